// The fiscal day on the emulated printer and the private server: the fiscal
// functions panel, the PAF cash row and the printer's days in `sint60a`.
#include "dia_fiscal_teste.h"
#include "fiscal_printer/emulador/dllg2.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

#include "fiscal_printer/dados/sint60a.h"
#include "fiscal_printer/daruma/daruma_imp.h"
#include "fiscal_printer/emulador/dll1efc3.h"
#include "fiscal_printer/emulador/dll32phi.h"
#include "fiscal_printer/emulador/ecfafrac.h"
#include "fiscal_printer/sweda/sweda_imp.h"
#include "fiscal_printer/ganchos_dia_fiscal.h"
#include "shared/escrita_rede.h"
#include "shared/vizinhos.h"

namespace {

class DiaFiscal : public TesteDiaFiscal {};

QString Md5(const QString& texto) {
  return QString::fromLatin1(QCryptographicHash::hash(texto.toLatin1(), QCryptographicHash::Md5).toHex());
}

TEST_F(DiaFiscal, PainelHabilitaAsTeclasPorModeloOpcaoEDireito) {
  Preparar(QStringLiteral("Bematech - MP4000 TH FI"));
  const struct {
    const char* modelo;
    bool f7f11, f9, f10;
  } casos[] = {
      {"Bematech - MP4000 TH FI", true, false, true},
      // An earlier showing's F9 and F10 stay; F7 and F11 follow the model.
      {"Elgin FIT", false, false, true},
      {"Daruma FS600", true, true, true},
      {"Schalter 5SFI 1E", false, true, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.modelo);
    IdentidadeEcf().ImpressoraFiscal = QLatin1String(c.modelo);
    camada->EditarFuncoesFiscais();
    for (QPushButton* b : {camada->CancelaFiscal, camada->CancelaCupomAberto, camada->BotaoLeituraX, camada->LeituraZ})
      EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_EQ(camada->SangriaImp->isEnabled(), c.f7f11);
    EXPECT_EQ(camada->AutenticaDocumento->isEnabled(), c.f7f11);
    EXPECT_EQ(camada->AbrirDiaFiscal->isEnabled(), c.f9);
    EXPECT_EQ(camada->ImprimeMemoriaFiscal->isEnabled(), c.f10);
    camada->SaidaCupomClick();
  }

  // F8 follows the drawer option at every showing; F12 needs a TEF provider
  // and the user's right.
  IdentidadeEcf().ImpressoraFiscal = QStringLiteral("Bematech - MP4000 TH FI");
  for (bool gaveta : {true, false}) {
    ExisteGaveta = gaveta;
    camada->EditarFuncoesFiscais();
    EXPECT_EQ(camada->AbrirGaveta->isEnabled(), gaveta);
    camada->SaidaCupomClick();
  }
  EXPECT_FALSE(camada->AdministraTEF->isEnabled());
  ConfiguracaoEcf().TipoTef = QStringLiteral("DIAL");
  Proceda->ListaDireitos = {QStringLiteral("caixaadministrativatef")};
  Proceda->ListaConfigLocal = {QStringLiteral("usecodigofabricante")};
  camada->EditarFuncoesFiscais();
  EXPECT_TRUE(camada->AdministraTEF->isEnabled());
  EXPECT_TRUE(usecodigofabricante);

  // The form: caption, panel size, captions of one width.
  QDialog* form = camada->Formulario();
  EXPECT_EQ(form->windowTitle(), "Rotinas Genéricas Fiscais");
  EXPECT_EQ(form->size(), QSize(442, 340));
  EXPECT_EQ(camada->LeituraZ->text(), QString("F6 - Emissão de Redução \"Z\"").leftJustified(49));
  EXPECT_EQ(camada->AdministraTEF->text().size(), camada->SangriaImp->text().size());

  // The exit image shows its hover picture only while the pointer is on it.
  camada->BotaoMove(camada->SaidaCupom);
  EXPECT_EQ(camada->SaidaCupom->property("Tag").toInt(), 1);
  camada->BotaoMove(camada->LeituraZ);
  EXPECT_EQ(camada->SaidaCupom->property("Tag").toInt(), 0);

  camada->SaidaCupomClick();
  EXPECT_FALSE(form->isVisible());

  // A button runs its operation: the X reading declined closes the panel.
  camada->EditarFuncoesFiscais();
  Roteiro.Responder("NAO");
  camada->BotaoLeituraX->click();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Deseja Imprimir Leitura X ?"));
  EXPECT_FALSE(form->isVisible());

  // The function keys, on the form or on a button: a disabled button's key
  // does nothing, an enabled one runs its operation, Esc closes.
  const auto tecla = [](QWidget* w, int codigo) {
    QKeyEvent e(QEvent::KeyPress, codigo, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  };
  ExisteGaveta = false;
  camada->EditarFuncoesFiscais();
  const size_t mensagens = Roteiro.Mensagens().size();
  tecla(camada->LeituraZ, Qt::Key_F8);
  EXPECT_FALSE(Bemafi32Chamadas().contains("AcionaGaveta:"));
  EXPECT_EQ(Roteiro.Mensagens().size(), mensagens);
  EXPECT_TRUE(form->isVisible());
  tecla(form, Qt::Key_Escape);
  EXPECT_FALSE(form->isVisible());
  camada->EditarFuncoesFiscais();
  Roteiro.Responder("NAO");
  tecla(camada->CancelaFiscal, Qt::Key_F5);
  EXPECT_EQ(Roteiro.Mensagens().size(), mensagens + 1);
  EXPECT_FALSE(form->isVisible());
}

TEST_F(DiaFiscal, LinhaDeCaixaPafComOsContadoresDaImpressora) {
  Preparar(QStringLiteral("Bematech - MP4000 TH FI"));
  Cupom(1250);
  camada->LancarCaixaPaf(QStringLiteral("DINHEIRO"), QStringLiteral("CC"), 12.5);
  const TEcfEmulada& e = EcfEmulada();
  EXPECT_EQ(V("select concat_ws('|',empresa,dataemissao,formapagamento,valor,operador,numerofabricacao,denominacao) "
              "from caixapaf"),
            "LOJA|2024-03-15|DINHEIRO|12.5000|ANA|" + e.NumeroFabricacao + "|CC");
  const QStringList contadores = V("select concat_ws('|',coo,ccf,gnf,cdc) from caixapaf").split('|');
  ASSERT_EQ(contadores.size(), 4);
  EXPECT_EQ(contadores[0].toInt(), e.Coo());
  EXPECT_EQ(contadores[1].toInt(), e.Ccf());
  EXPECT_EQ(contadores[2].toInt(), e.Gnf());
  EXPECT_EQ(contadores[3].toInt(), e.Cdc());
  EXPECT_EQ(V("select md5 from caixapaf"), Md5(e.NumeroFabricacao + contadores[0] + contadores[2] + contadores[3] +
                                               "CC" + "2024-03-15" + contadores[1]));

  // Outside the PAF edition the counters are not read again: the row keeps
  // those of the last one.
  Proceda->VersaoEspecial.Text.clear();
  Cupom(300);
  camada->LancarCaixaPaf(QStringLiteral("CHEQUE"), QStringLiteral("CC"), 3);
  EXPECT_EQ(V("select coo from caixapaf where formapagamento='CHEQUE'"), contadores[0]);
}

TEST_F(DiaFiscal, UmaLinhaPorImpressoraEDiaDeMovimento) {
  Preparar(QStringLiteral("Bematech - MP4000 TH FI"));
  const auto gravar = [&](const QDate& dia, double vendaBruta) {
    EscritaRede escrita;
    TSint60a dias(escrita);
    const qint64 recno = dias.GravarDia(
        NumeroSerieEcf, dia,
        {{"Empresa", "LOJA"}, {"VendaBruta", vendaBruta}, {"ContadorZ", "0001"}, {"Emissao", QDate(2024, 3, 15)}});
    escrita.Confirmar();
    return recno;
  };
  Sql("insert into sint60a (numeroserie) values ('')", Nome());  // a row without a printer goes
  const qint64 primeira = gravar(QDate(2024, 3, 14), 10);
  EXPECT_EQ(gravar(QDate(2024, 3, 14), 25.5), primeira);
  EXPECT_NE(gravar(QDate(2024, 3, 15), 1), primeira);
  EXPECT_EQ(V("select count(*) from sint60a"), "2");
  EXPECT_EQ(V("select vendabruta from sint60a where datamovimento='2024-03-14'"), "25,5");
  // The digest as the PAF checks compute it, in the database's own terms.
  EXPECT_EQ(V("select md5 from sint60a where datamovimento='2024-03-14'"), Md5DoBanco("datamovimento='2024-03-14'"));

  EscritaRede escrita;
  EXPECT_THROW(TSint60a(escrita).GravarDia(NumeroSerieEcf, QDate(2024, 3, 15), {{"recno=0,Imp5", 1}}), ErroBanco);
}

}  // namespace

// The fiscal day's answers: the supervisor releases granted unless a test
// says otherwise (outside the unnamed namespace: the parameterised fixtures
// below derive from it).
class DiaFiscalZ : public TesteDiaFiscal {
protected:
  void SetUp() override {
    TesteDiaFiscal::SetUp();
    vizinhosAntes = Vizinhos();
    Vizinhos().LiberacaoAutorizacao = [this](const QString& titulo, const QString& funcao, const QString&, bool, int,
                                             double, const QString&) {
      Liberacoes << titulo + '|' + funcao;
      return Liberar;
    };
    // The day's reports and the fuel remainder recorded instead of run:
    // what runs when is the subject here.
    ganchosAntes = GanchosDiaFiscal();
    GanchosDiaFiscal() = TGanchosDiaFiscal{
        [this] { Ganchos << QStringLiteral("ImprimirEncerrantes"); },
        [this] { Ganchos << QStringLiteral("RelatorioMesasAbertas"); },
        [this] { Ganchos << QStringLiteral("RelatorioDavEmitidos"); },
        [this](const QDate& dia) {
          Ganchos << QStringLiteral("EmitirRemanescente:") + dia.toString(QStringLiteral("dd/MM/yyyy"));
          return true;
        },
    };
  }
  void TearDown() override {
    GanchosDiaFiscal() = ganchosAntes;
    Vizinhos() = vizinhosAntes;
    TesteDiaFiscal::TearDown();
  }
  // The Z from the panel: the question and the fiscal-memory confirmation
  // answered "SIM".
  void Reduzir() {
    Roteiro.Responder("SIM");
    Roteiro.Responder("SIM");
    camada->EditarFuncoesFiscais();
    camada->LeituraZClick();
  }
  // The X reading from the panel, a supply of 100,00 and a withdrawal of
  // 30,00, each on the printer.
  void LeituraXSuprimentoESangria() {
    TEcfEmulada& e = EcfEmulada();
    Roteiro.Responder("SIM");
    camada->BotaoLeituraXClick();
    EXPECT_TRUE(e.Fita().contains("LEITURA X")) << Roteiro.Textos().toStdString();
    EXPECT_TRUE(camada->Suprimento("100,00", "Dinheiro", "TROCO")) << Roteiro.Textos().toStdString();
    EXPECT_TRUE(camada->Sangria("30,00", "Dinheiro", "BANCO")) << Roteiro.Textos().toStdString();
    EXPECT_EQ(e.SuprimentosDia(), 10000);
    EXPECT_EQ(e.SangriasDia(), 3000);
  }
  QString Log(const QString& condicao) {
    return V("select count(*) from " + TFormProceda::TabelaLogDoMes(agora_.date()) + " where " + condicao);
  }
  ServicosVizinhos vizinhosAntes;
  TGanchosDiaFiscal ganchosAntes;
  QStringList Ganchos;
  QStringList Liberacoes;
  bool Liberar = true;
};

namespace {

TEST_F(DiaFiscalZ, ReducaoZCapturaODiaELeAMemoriaFiscalUmaVezPorMes) {
  Preparar(QStringLiteral("Bematech - MP4000 TH FI"));
  Cupom(1250);
  Cupom(350, QStringLiteral("FF"));
  TEcfEmulada& e = EcfEmulada();
  Reduzir();
  EXPECT_EQ(Liberacoes, QStringList{"Imprime Redução Z|CaixaImprimeReducaoZ"});
  ASSERT_EQ(e.Crz(), 1) << Roteiro.Textos().toStdString();
  // The fiscal panel went out of sight by hiding, never moved off the screen.
  EXPECT_FALSE(camada->Formulario()->isVisible());
  EXPECT_GE(camada->Formulario()->x(), 0);
  LinhaIgualAMemoria(QDate(2024, 3, 15));
  // The month's automatic reading of February and the day's movement file.
  EXPECT_EQ(ChamadasMenuPaf(), (QStringList{"MemoriaFiscal:LMFS 01/02/2024 29/02/2024", "MovimentoPorEcf:Show",
                                            "MovimentoPorEcf:15/03/2024 15/03/2024 " + e.NumeroFabricacao}));
  EXPECT_EQ(Log("operacao='Fiscal' and detalhe like '%Redução Z'"), "1");
  EXPECT_EQ(Ganchos, QStringList{});
  EXPECT_FALSE(camada->Formulario()->isVisible());
  for (const char* copia : {"txt/analitico.txt", "txt/mestre.txt", "txt/resumo.txt"})
    EXPECT_TRUE(QFile::exists(Proceda->PastaPrograma() + "/" + copia)) << copia;
  EXPECT_FALSE(QFile::exists(Proceda->PastaPrograma() + "/retorno.txt"));

  // No coupon after the day's Z.
  EXPECT_FALSE(e.AbrirCupom());
  // A second capture edits the same row.
  camada->Sintegra60Click();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, captura de dados da impressora fiscal realizado com sucesso, tecle enter !!!"));
  LinhaIgualAMemoria(QDate(2024, 3, 15));

  // The next day's Z: a row of its own, and no second reading this month.
  DataDeTrabalho(QDateTime(QDate(2024, 3, 16), QTime(20, 0)));
  Cupom(990);
  ChamadasMenuPaf().clear();
  Reduzir();
  ASSERT_EQ(e.Crz(), 2);
  LinhaIgualAMemoria(QDate(2024, 3, 16));
  EXPECT_EQ(V("select count(*) from sint60a"), "2");
  EXPECT_FALSE(ChamadasMenuPaf().join(',').contains("MemoriaFiscal")) << ChamadasMenuPaf().join(',').toStdString();
}

TEST_F(DiaFiscalZ, LeituraAutomaticaDoAnoAnteriorEmJaneiro) {
  Preparar(QStringLiteral("Bematech - MP4000 TH FI"), QDateTime(QDate(2024, 1, 10), QTime(9, 0)));
  Roteiro.Responder("SIM");
  camada->MemoriaFiscalAutomatica();
  camada->MemoriaFiscalAutomatica();
  EXPECT_EQ(ChamadasMenuPaf(), QStringList{"MemoriaFiscal:LMFS 01/01/2023 31/12/2023"});
  EXPECT_EQ(Log("operacao='Memória Fiscal' and detalhe like '%" + NumeroSerieEcf + "%'"), "1");
  // A reading declined is asked again at the next Z.
  DataDeTrabalho(QDateTime(QDate(2024, 2, 1), QTime(9, 0)));
  Roteiro.Responder("NAO");
  camada->MemoriaFiscalAutomatica();
  Roteiro.Responder("SIM");
  camada->MemoriaFiscalAutomatica();
  EXPECT_EQ(ChamadasMenuPaf().last(), "MemoriaFiscal:LMFS 01/01/2024 31/01/2024");
  // F10: the form on today's date, after its release.
  camada->ImprimeMemoriaFiscalClick();
  EXPECT_EQ(Liberacoes.last(), "Memória Fiscal|CaixaImprimeMemoriaFiscal");
  EXPECT_EQ(ChamadasMenuPaf().last(), "MemoriaFiscal:ShowModal LMFS 01/02/2024 01/02/2024");
}

TEST_F(DiaFiscalZ, QuedaDeEnergiaDuranteAReducao) {
  Preparar(QStringLiteral("Bematech - MP4000 TH FI"));
  TEcfEmulada& e = EcfEmulada();

  // The printer lost power before it kept the Z: nothing reduced; the rerun
  // reduces and edits the day's one row.
  Cupom(1250);
  e.DefinirSemResposta(true);
  Reduzir();
  e.QuedaDeEnergia();
  e.DefinirSemResposta(false);
  EXPECT_EQ(e.Crz(), 0);
  EXPECT_EQ(Log("operacao='Fiscal' and detalhe like '%Redução Z'"), "1");
  Reduzir();
  ASSERT_EQ(e.Crz(), 1);
  LinhaIgualAMemoria(QDate(2024, 3, 15));

  // The next day the Z is kept but the program stops before its capture: the
  // rerun is refused by the printer (the day is closed) and captures the
  // day kept.
  DataDeTrabalho(QDateTime(QDate(2024, 3, 16), QTime(20, 0)));
  Cupom(700);
  ASSERT_TRUE(e.ReducaoZ());
  e.QuedaDeEnergia();
  const qsizetype mensagens = Roteiro.Mensagens().size();
  Reduzir();
  EXPECT_EQ(e.Crz(), 2);
  EXPECT_GT(Roteiro.Mensagens().size(), mensagens);
  LinhaIgualAMemoria(QDate(2024, 3, 16));
  EXPECT_EQ(V("select count(*) from sint60a"), "2");
}

TEST_F(DiaFiscalZ, ReducaoRecusadaSemDriverOuSemLiberacao) {
  Preparar(QStringLiteral("Bematech - MP4000 TH FI"));
  // A model whose reduction this terminal cannot send is refused before
  // anything happens.
  IdentidadeEcf().ImpressoraFiscal = QStringLiteral("Schalter 5SFI 1E");
  camada->LeituraZClick();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, esta impressora não foi configurada para emitir a Redução Z !!!"));
  EXPECT_TRUE(Liberacoes.isEmpty());
  IdentidadeEcf().ImpressoraFiscal = QStringLiteral("Bematech - MP4000 TH FI");
  // The release refused, and the question declined.
  Liberar = false;
  camada->LeituraZClick();
  Liberar = true;
  Roteiro.Responder("NAO");
  camada->LeituraZClick();
  EXPECT_EQ(EcfEmulada().Crz(), 0);
  EXPECT_EQ(Log("operacao='Fiscal' and detalhe like '%Redução Z'"), "0");
  EXPECT_EQ(V("select count(*) from sint60a"), "0");
}

TEST_F(DiaFiscalZ, TrabalhoDoDiaConformeOSistemaAtivo) {
  const struct {
    const char* sistema;
    bool pendente;
    QStringList chamadas;
  } casos[] = {
      {"Oficina", false, {"RelatorioDavEmitidos"}},
      {"Oficina", true, {}},
      {"Melvora", false, {"RelatorioMesasAbertas"}},
      {"Lume Negro", false, {"EmitirRemanescente:15/03/2024", "ImprimirEncerrantes"}},
      {"Lume Negro", true, {"ImprimirEncerrantes"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.sistema) + (c.pendente ? " pendente" : ""));
    Preparar(QStringLiteral("Bematech - MP4000 TH FI"));
    Variaveis->SistemaAtivo = QString::fromUtf8(c.sistema);
    TEcfEmulada& e = EcfEmulada();
    if (c.pendente) {
      DataDeTrabalho(QDateTime(QDate(2024, 3, 14), QTime(18, 0)));
      Cupom(100);
      DataDeTrabalho(QDateTime(QDate(2024, 3, 15), QTime(18, 0)));
    }
    Ganchos.clear();
    Reduzir();
    EXPECT_EQ(e.Crz(), 1);
    EXPECT_EQ(Ganchos, c.chamadas);
  }
  // The fuel remainder stops the Z when it cannot print.
  Preparar(QStringLiteral("Bematech - MP4000 TH FI"));
  Variaveis->SistemaAtivo = QStringLiteral("Lume Negro");
  GanchosDiaFiscal().EmitirRemanescente = [](const QDate&) { return false; };
  Reduzir();
  EXPECT_EQ(EcfEmulada().Crz(), 0);
  EXPECT_FALSE(camada->Formulario()->isVisible());
}

TEST_F(DiaFiscalZ, LeituraXEAberturaDoDia) {
  Preparar(QStringLiteral("Bematech - MP4000 TH FI"));
  TEcfEmulada& e = EcfEmulada();
  Proceda->LastBuy.Text = QStringLiteral("VN-00000009/24");
  Roteiro.Responder("SIM");
  camada->BotaoLeituraXClick();
  EXPECT_EQ(Liberacoes, QStringList{"Imprime Leitura X|CaixaImprimeLeituraX"});
  EXPECT_TRUE(e.Fita().contains("LEITURA X"));
  EXPECT_TRUE(Proceda->LastBuy.Text.isEmpty());
  EXPECT_EQ(Log("operacao='Fiscal' and detalhe like '%Leitura X'"), "1");
  // Refused at the release: nothing printed, nothing logged; with the
  // user's own right no release is asked.
  Liberar = false;
  Roteiro.Responder("SIM");
  camada->BotaoLeituraXClick();
  EXPECT_EQ(Log("operacao='Fiscal' and detalhe like '%Leitura X'"), "1");
  Proceda->ListaDireitos = {QStringLiteral("caixaimprimeleiturax")};
  Roteiro.Responder("SIM");
  camada->BotaoLeituraXClick();
  EXPECT_EQ(Liberacoes.size(), 2);
  EXPECT_EQ(Log("operacao='Fiscal' and detalhe like '%Leitura X'"), "2");

  // The day's opening on a day without movement yet.
  DataDeTrabalho(QDateTime(QDate(2024, 3, 16), QTime(8, 0)));
  Cupom(100);
  ASSERT_TRUE(e.ReducaoZ());
  DataDeTrabalho(QDateTime(QDate(2024, 3, 17), QTime(8, 0)));
  camada->AbrirDiaFiscalClick();
  EXPECT_TRUE(e.Fita().contains("ABERTURA DO DIA"));
  EXPECT_EQ(e.DataMovimento(), QDate(2024, 3, 17));
}

TEST_F(DiaFiscalZ, SangriaESuprimento) {
  Preparar(QStringLiteral("Bematech - MP4000 TH FI"));
  TEcfEmulada& e = EcfEmulada();
  Cupom(5000);
  const size_t mensagens = Roteiro.Mensagens().size();
  // A supply of nothing sends nothing.
  EXPECT_TRUE(camada->Suprimento("0,00", "DINHEIRO", "TROCO"));
  EXPECT_FALSE(Bemafi32Chamadas().join(',').contains("Suprimento")) << Bemafi32Chamadas().join(',').toStdString();
  const int gnf = e.Gnf();
  EXPECT_TRUE(camada->Suprimento("1.025,50", "DINHEIRO", "TROCO"));
  EXPECT_TRUE(camada->Sangria("30,00", "DINHEIRO", "BANCO"));
  EXPECT_EQ(e.SuprimentosDia(), 102550);
  EXPECT_EQ(e.SangriasDia(), 3000);
  EXPECT_EQ(e.Gnf(), gnf + 2);
  EXPECT_EQ(Roteiro.Mensagens().size(), mensagens) << Roteiro.Textos().toStdString();

  // Refused by the printer: the caller must not record it.
  e.DefinirPapel(TPapelEcf::Acabou);
  EXPECT_FALSE(camada->Sangria("10,00", "DINHEIRO", "BANCO"));
  EXPECT_TRUE(Roteiro.Mostrou("ANA, não foi possível imprimir a Sangria !!!"));
  EXPECT_FALSE(camada->Suprimento("10,00", "DINHEIRO", "TROCO"));
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Não foi possível Fazer Suprimento, Erro ao Inicializar Porta da Impressora !!!"));
  e.DefinirPapel(TPapelEcf::Ok);

  // Models the withdrawal is not made on.
  IdentidadeEcf().ImpressoraFiscal = QStringLiteral("Sweda IFS-7000 I");
  EXPECT_FALSE(camada->Sangria("10,00", "DINHEIRO", "BANCO"));
  EXPECT_TRUE(Roteiro.Mostrou("ANA, esta impressora não foi configurada para emitir sangria !!!"));
  IdentidadeEcf().ImpressoraFiscal = QStringLiteral("Elgin ECF IF 500 1E");
  EXPECT_TRUE(camada->Sangria("10,00", "DINHEIRO", "BANCO"));
  EXPECT_TRUE(Roteiro.Mostrou("ANA, A impressora não está configurada com a forma de pagamento de Sangria !!!"));
  EXPECT_EQ(e.SangriasDia(), 3000);

  // F7: the cash report of the payment module, the panel out of its way
  // meanwhile.
  IdentidadeEcf().ImpressoraFiscal = QStringLiteral("Bematech - MP4000 TH FI");
  QStringList modulos;
  QPoint durante;
  Vizinhos().ChamarModulo = [&](const QString& entrada, const QStringList&) {
    modulos << entrada;
    durante = camada->Formulario()->pos();
    return true;
  };
  camada->EditarFuncoesFiscais();
  const QPoint antes = camada->Formulario()->pos();
  camada->SangriaImpClick();
  EXPECT_EQ(modulos, QStringList{"TCaixaGeralRelatorio.executar"});
  EXPECT_LT(durante.x(), -1000);
  EXPECT_EQ(camada->Formulario()->pos(), antes);
  EXPECT_TRUE(camada->Formulario()->isVisible());
}

TEST_F(DiaFiscalZ, GavetaEAutenticacao) {
  Preparar(QStringLiteral("Bematech - MP4000 TH FI"));
  camada->AbrirGavetaClick();
  EXPECT_EQ(Liberacoes, QStringList{"Abrir Caixa Registradora|AbreCaixaRegistradora"});
  EXPECT_TRUE(Bemafi32Chamadas().contains("AcionaGaveta:"));
  Bemafi32Chamadas().clear();
  Liberar = false;
  camada->AbrirGavetaClick();
  EXPECT_FALSE(Bemafi32Chamadas().contains("AcionaGaveta:"));

  // The thermal models authenticate nothing: the prompt, and the form closes.
  Cupom(100);
  camada->EditarFuncoesFiscais();
  camada->AutenticaDocumentoClick();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Posicione o Documento para Autenticação e Tecle (Enter) !!!"));
  EXPECT_FALSE(Bemafi32Chamadas().contains("Autenticacao:"));
  EXPECT_FALSE(camada->Formulario()->isVisible());
  const QString autenticacoes = "operacao='Fiscal' and detalhe like '%Autenticação de Documento'";
  EXPECT_EQ(Log(autenticacoes), "0");
  // The MP-20 FI II does.
  IdentidadeEcf().ImpressoraFiscal = QStringLiteral("Bematech - MP20-FI 2");
  camada->AutenticaDocumentoClick();
  EXPECT_TRUE(EcfEmulada().Fita().last().startsWith("AUTENTICACAO"));
  EXPECT_EQ(Log(autenticacoes), "1");
}

TEST_F(DiaFiscalZ, DavComoRelatorioGerencial) {
  Preparar(QStringLiteral("Bematech - MP4000 TH FI"));
  db->CriaOs();
  db->CriaOsDet();
  db->CriaCliente();
  Sql("update configgeral set razaosocial='MERCADO BOM PRECO LTDA', cnpjempresa='11.222.333/0001-81'", Nome());
  if (V("select count(*) from configgeral") == "0")
    Sql("insert into configgeral (razaosocial,cnpjempresa) values ('MERCADO BOM PRECO LTDA','11.222.333/0001-81')",
        Nome());
  Sql("insert into cliente (fantasia,cpf,cgc) values ('MARIA','123.456.789-09','')", Nome());
  Sql("insert into os (empresa,numero,cliente,total) values ('LOJA','OS-00000012/24','MARIA',21)", Nome());
  Sql("insert into osdet (empresa,numero,tipo,descricao,qtde,precovenda,total,vldesconto,vlacrescimo) values "
      "('LOJA','OS-00000012/24','C','ARROZ TIPO 1 PACOTE 5KG',2,10.5,21,0.5,0),"
      "('LOJA','OS-00000012/24','r','FEIJAO CARIOCA 1KG',1,8,8,0,0)",
      Nome());
  camada->ImprimirDavFiscal(QString(), "select * from os where numero='OS-00000012/24'",
                            "select * from osdet where numero='OS-00000012/24' order by recno");
  const QStringList fita = EcfEmulada().Fita();
  EXPECT_TRUE(fita.contains("RELATORIO GERENCIAL"));
  EXPECT_TRUE(fita.contains("Numero DAV:0000001224"));
  EXPECT_TRUE(fita.contains("CNPJ/CPF: :12345678909"));
  EXPECT_TRUE(fita.contains("ARROZ TIPO 1 PAC 2 x      10,50          21,00"));
  EXPECT_TRUE(fita.contains("FEIJAO CARIOCA 1KG     1 x       8,00  ( Cancelado )"));
  EXPECT_EQ(V("select concat_ws('|',coo+0,numerofabricacao,modelo_ecf,numero_usuario,emissao) from os").toStdString(),
            (QString::number(EcfEmulada().Coo()) + "|" + NumeroSerieEcf + "|" + ModeloEcf + "|" + NumeroUsuarioEcf +
             "|2024-03-15 18:00:00")
                .toStdString());
}

}  // namespace

// The fiscal day on the Daruma and Sweda printers: the X reading, a supply
// and a withdrawal, a management report, the Z and its `sint60a` row equal
// to the fiscal memory, every counter of the PAF cash row.
class DiaFiscalMarca : public DiaFiscalZ, public ::testing::WithParamInterface<const char*> {};

TEST_P(DiaFiscalMarca, LeituraCaixaRelatorioEReducao) {
  Preparar(QLatin1String(GetParam()));
  TEcfEmulada& e = EcfEmulada();
  ASSERT_NE(camada->Driver(), nullptr);
  Cupom(1250);
  Cupom(350, QStringLiteral("FF"));
  LeituraXSuprimentoESangria();
  // A management report: the card receipts' on the Sweda printers, the
  // support memo's on the Daruma printers.
  const int grg = e.Grg();
  if (camada->DriverDe<TSwedaImp>()) {
    EXPECT_EQ(camada->RelatorioGerencialTef("RELATORIO DO DIA"), 1);
    camada->FechaRelatorioGerencial();
  } else {
    Proceda->MemoApoio = QStringList{"RESUMO", "TOTAL 16,00"};
    camada->ImprimirRelatorioGerencial();
  }
  EXPECT_EQ(e.Grg(), grg + 1);
  EXPECT_FALSE(e.RelatorioAberto());

  // The PAF cash row carries every counter of the printer.
  camada->LancarCaixaPaf("DINHEIRO", "CC", 16);
  const QStringList contadores = V("select concat_ws('|',coo,ccf,gnf,grg,cdc) from caixapaf").split('|');
  ASSERT_EQ(contadores.size(), 5);
  const int esperados[] = {e.Coo(), e.Ccf(), e.Gnf(), e.Grg(), e.Cdc()};
  for (int i = 0; i < 5; ++i) {
    EXPECT_FALSE(contadores[i].trimmed().isEmpty()) << i;
    EXPECT_EQ(contadores[i].toInt(), esperados[i]) << i;
  }

  Reduzir();
  ASSERT_EQ(e.Crz(), 1) << Roteiro.Textos().toStdString();
  LinhaIgualAMemoria(QDate(2024, 3, 15));
}

INSTANTIATE_TEST_SUITE_P(Marcas, DiaFiscalMarca, ::testing::Values("Daruma FS600", "Sweda IF ST200"));

// The fiscal day on the thermal Epson, Elgin FIT and Urano FIT printers: the
// X reading, a supply and a withdrawal, the support memo as a management
// report, a PAF cash row, the Z (the Urano's sent before its capture) and
// its `sint60a` row equal to the fiscal memory.
class DiaFiscalTermica : public DiaFiscalZ, public ::testing::WithParamInterface<const char*> {};

TEST_P(DiaFiscalTermica, LeituraCaixaRelatorioEReducao) {
  Preparar(QLatin1String(GetParam()));
  TEcfEmulada& e = EcfEmulada();
  ASSERT_NE(camada->Driver(), nullptr);
  Cupom(1250);
  Cupom(350, QStringLiteral("FF"));
  LeituraXSuprimentoESangria();
  const int grg = e.Grg();
  Proceda->MemoApoio = QStringList{"RESUMO", "TOTAL 16,00"};
  camada->ImprimirRelatorioGerencial();
  EXPECT_EQ(e.Grg(), grg + 1);
  EXPECT_TRUE(e.Fita().contains("TOTAL 16,00"));
  camada->LancarCaixaPaf("DINHEIRO", "CC", 16);
  EXPECT_EQ(V("select count(*) from caixapaf where valor=16"), "1");

  Dllg2Chamadas().clear();
  Reduzir();
  ASSERT_EQ(e.Crz(), 1) << Roteiro.Textos().toStdString();
  if (QLatin1String(GetParam()) == QLatin1String("Urano FIT")) {
    const QStringList comandos = Dllg2Chamadas();
    const auto reducao = comandos.indexOf(QRegularExpression("^EmiteReducaoZ:operador=ANA$"));
    const auto contador = comandos.indexOf(QRegularExpression("^LeInteiro:nomeinteiro=CRZ$"));
    ASSERT_GE(reducao, 0) << comandos.join('\n').toStdString();
    EXPECT_GT(contador, reducao);
  }
  const TReducaoEcf z = e.MemoriaFiscal().last();
  const QStringList l =
      V("select concat_ws('|',numeroserie,datamovimento,coalesce(contadorz,''),coalesce(contadorreinicio,''),"
        "coalesce(primeirocupom,''),coalesce(ultimocupom,''),round(coalesce(vendabruta,0)*100),"
        "round(coalesce(totalizadorgeral,0)*100),round(coalesce(imp17,0)*100),round(coalesce(impsubs,0)*100),"
        "round(coalesce(impcancelamento,0)*100),emissao) from sint60a")
          .split('|');
  ASSERT_EQ(l.size(), 12) << l.join('|').toStdString();
  EXPECT_EQ(l[0], e.NumeroSerie);
  EXPECT_EQ(l[1], z.DataMovimento.toString(Qt::ISODate));
  EXPECT_EQ(l[2].toInt(), z.Crz);
  EXPECT_EQ(l[3].toInt(), z.Cro);
  EXPECT_EQ(l[4].toInt(), z.CooInicial);
  EXPECT_EQ(l[5].toInt(), z.CooFinal);
  EXPECT_EQ(l[6].toLongLong(), z.VendaBruta);
  EXPECT_EQ(l[7].toLongLong(), z.GrandeTotal);
  EXPECT_EQ(l[8].toLongLong(), z.Totais.value("T1700"));
  EXPECT_EQ(l[9].toLongLong(), z.Totais.value("FF"));
  EXPECT_EQ(l[10].toLongLong(), z.Cancelamentos);
  EXPECT_EQ(l[11], agora_.date().toString(Qt::ISODate));
}

INSTANTIATE_TEST_SUITE_P(Termicas, DiaFiscalTermica,
                         ::testing::Values("Epson TM-T81FII", "Elgin FIT", "Urano FIT"));

// The calls of one ECFAFRAC function since the list was last cleared.
QStringList AfracDoDia(const QString& funcao) {
  return EcfafracChamadas().filter(QRegularExpression("^" + funcao + ":"));
}

// The Elgin IF 500's day through the panel: the open coupon cancelled, the
// drawer, the X reading, a supply with its purpose (its amount with a
// point), and the Z with today's date and no capture.
TEST_F(DiaFiscalZ, ElginIf500CancelaGavetaLeiturasESuprimento) {
  Preparar(QStringLiteral("Elgin ECF IF 500 1E"));
  TEcfEmulada& e = EcfEmulada();
  Cupom(1250);
  e.Conectar(QStringLiteral("Emul"));
  ASSERT_TRUE(e.AbrirCupom());
  ASSERT_TRUE(e.VenderItem(TItemEcf{"1", "ARROZ", "T1700", 1000, 700, 0, false}));
  EcfafracChamadas().clear();
  camada->CancelaCupomAbertoClick(nullptr);
  EXPECT_FALSE(e.CupomAberto()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(e.CancelamentosDia(), 700);

  camada->AbrirGavetaClick();
  Roteiro.Responder("SIM");
  camada->BotaoLeituraXClick();
  EXPECT_TRUE(e.Fita().contains("LEITURA X")) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(camada->Suprimento("100,00", "Dinheiro", "TROCO")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(e.SuprimentosDia(), 10000);
  EXPECT_EQ(AfracDoDia("AFRAC_CancelarCupom").size(), 1);
  EXPECT_EQ(AfracDoDia("AFRAC_AbrirGaveta").size(), 1);
  EXPECT_EQ(AfracDoDia("AFRAC_RegistrarNaoFiscal"), QStringList{"AFRAC_RegistrarNaoFiscal:16|100.00|TROCO"});
  // The supply releases the port it opened.
  EXPECT_TRUE(EcfafracChamadas().last().startsWith("AFRAC_FecharPorta")) << EcfafracChamadas().join('\n').toStdString();

  // A supply the printer refuses is not told done.
  e.DefinirPapel(TPapelEcf::Acabou);
  EXPECT_FALSE(camada->Suprimento("5,00", "Dinheiro", "TROCO"));
  EXPECT_EQ(e.SuprimentosDia(), 10000);
  e.DefinirPapel(TPapelEcf::Ok);

  // The printer checked against the installation (serial, date and time),
  // its port released after.
  EXPECT_TRUE(camada->VerificaImpressoraFiscal()) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(EcfafracChamadas().last().startsWith("AFRAC_FecharPorta"));
  const QString serie = IdentidadeEcf().NumeroSerieEcf;
  IdentidadeEcf().NumeroSerieEcf = QStringLiteral("OUTRA");
  EXPECT_FALSE(camada->VerificaImpressoraFiscal());
  EXPECT_TRUE(Roteiro.Mostrou("ANA, A Impressora Fiscal não é a mesma da Instalação !!!"));
  IdentidadeEcf().NumeroSerieEcf = serie;

  EcfafracChamadas().clear();
  Reduzir();
  EXPECT_EQ(e.Crz(), 1) << Roteiro.Textos().toStdString();
  EXPECT_EQ(AfracDoDia("AFRAC_ReducaoZ"),
            QStringList{"AFRAC_ReducaoZ:" + QDate::currentDate().toString("ddMMyyyy")});
  EXPECT_EQ(V("select count(*) from sint60a"), "0");
}

// The Urano 1EFC's day through the panel, on its library's direct calls:
// the drawer, a refused X reading shown in the library's words, the supply
// and the withdrawal, the Z without a capture.
TEST_F(DiaFiscalZ, Urano1EfcGavetaLeiturasECaixa) {
  Preparar(QStringLiteral("Urano 1EFC"));
  TEcfEmulada& e = EcfEmulada();
  Cupom(1250);
  Dll1efc3Chamadas().clear();
  camada->AbrirGavetaClick();
  EXPECT_EQ(Dll1efc3Chamadas().filter(QRegularExpression("^AbreGaveta:")).size(), 1);

  e.DefinirPapel(TPapelEcf::Acabou);
  Roteiro.Responder("SIM");
  camada->BotaoLeituraXClick();
  e.DefinirPapel(TPapelEcf::Ok);
  EXPECT_TRUE(Roteiro.Mostrou("Falta Papel")) << Roteiro.Textos().toStdString();
  LeituraXSuprimentoESangria();

  Reduzir();
  EXPECT_EQ(e.Crz(), 1) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select count(*) from sint60a"), "0");
}

// The Schalter's day through the panel, on its library's direct calls: the
// drawer, a refused X reading told by its number, the supply and the
// withdrawal in digits, the printer checked, the Z without a capture.
TEST_F(DiaFiscalZ, SchalterGavetaLeiturasECaixa) {
  Preparar(QStringLiteral("Schalter 5SFI 1E"));
  TEcfEmulada& e = EcfEmulada();
  Cupom(1250);
  Dll32phiChamadas().clear();
  camada->AbrirGavetaClick();
  EXPECT_EQ(Dll32phiChamadas().filter(QRegularExpression("^ecfAbreGaveta:")).size(), 1);

  e.DefinirPapel(TPapelEcf::Acabou);
  Roteiro.Responder("SIM");
  camada->BotaoLeituraXClick();
  e.DefinirPapel(TPapelEcf::Ok);
  EXPECT_TRUE(Roteiro.Mostrou("Retorno Emitindo Leitura (X): 4")) << Roteiro.Textos().toStdString();
  LeituraXSuprimentoESangria();
  EXPECT_EQ(Dll32phiChamadas().filter(QRegularExpression("^ecfVendaItem78:")),
            (QStringList{"ecfVendaItem78:TROCO|10000     |0", "ecfVendaItem78:BANCO|3000      |1"}));
  EXPECT_TRUE(camada->VerificaImpressoraFiscal()) << Roteiro.Textos().toStdString();

  Reduzir();
  EXPECT_EQ(e.Crz(), 1) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Dll32phiChamadas().filter(QRegularExpression("^ecfReducaoZ:")), QStringList{"ecfReducaoZ:ANA"});
  EXPECT_EQ(V("select count(*) from sint60a"), "0");
}

// The Epson's journey left open from the day before: the question, and on
// "SIM" that day's reduction at once; the check itself answers false.
TEST_F(DiaFiscalZ, EpsonReducaoPendenteDoDiaAnterior) {
  Preparar(QStringLiteral("Epson TM-T81FII"));
  TEcfEmulada& e = EcfEmulada();
  EXPECT_FALSE(camada->ReducaoZPendente());
  Cupom(1000);
  EXPECT_FALSE(camada->ReducaoZPendente());
  EXPECT_FALSE(Roteiro.Mostrou("Existe uma Redução Z pendente"));
  DataDeTrabalho(QDateTime(QDate(2024, 3, 16), QTime(9, 0)));
  Roteiro.Responder("SIM");
  EXPECT_FALSE(camada->ReducaoZPendente());
  EXPECT_TRUE(Roteiro.Mostrou("Existe uma Redução Z pendente para o dia anterior. Deseja emitir a redução Z agora?"));
  ASSERT_EQ(e.Crz(), 1);
  EXPECT_EQ(e.MemoriaFiscal().last().DataMovimento, QDate(2024, 3, 15));
}
