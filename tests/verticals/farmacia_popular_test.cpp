// The pharmacy programme's authoriser on the private server against the
// emulated programme service (HTTPS on 127.0.0.1) and the emulated fiscal
// printer: the request typed by keys and sent, the request codes, a second
// "ABRIR", the confirmation's payment split, the receipt's linked receipt
// printed, the refund refused before any call and then made, giving up the
// open rows, and a service that does not answer.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>

#include "fiscal_printer/emulador_teste.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "platform/farmacia_emulada.h"
#include "platform/impressora_sistema.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"
#include "shell/teclado_teste.h"
#include "support/teclas_apressadas.h"
#include "support/teste.h"
#include "verticals/modulo_verticals.h"
#include "shared/dados/relogio_data_hora.h"
#include "verticals/telas/farmacia_popular.h"

namespace {

class FarmaciaPopularTeste : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
    Proceda->EmpresaPadrao.Text = QStringLiteral("LOJA");
    Proceda->NumeroCaixa.Text = QStringLiteral("01");
    // The shop's day, whatever the machine's date: the hub reads the
    // server's clock again as the sale goes on.
    RelogioServidor() = [] { return QDateTime(QDate(2026, 12, 14), QTime(10, 0)); };
    Proceda->DataDisplay.Text = QStringLiteral("14/12/2026");
    TGenericoDb g;
    QObject local;
    g.CriaFarmaciaPopular();
    g.CriaEmpresa();
    g.CriaVendedor();
    g.CriaCliente();
    g.CriaLocItBalcao();
    g.CriaLocCfBalcao();
    g.CriaLocFormaPag(&local);
    Rede(QStringLiteral("delete from empresa"));
    Rede(QStringLiteral("insert into empresa (descricao,cnpj,farmaciausuario,farmaciasenha,farmaciaambiente,"
                        "farmaciapagamento,farmaciahost,farmacianamespace,farmaciaca) values ('LOJA',"
                        "'11.222.333/0001-81','farm01','s3nha','Homologação','FARMACIA POPULAR','%1','%2','%3')")
             .arg(Servico.Host(), TFarmaciaEmulada::EspacoNomes(), Servico.ArquivoCA()));
    Rede("insert into vendedor (nome,apelido,cpf,farmaciasenha) values ('ANA PAULA','ANA','123.456.789-09','vend')");
    Rede("insert into cliente (nome,fantasia,cpf) values ('JOAO DA SILVA','JOAO','529.982.247-25')");
    Local("insert into cfbalcao (vendedor,cliente) values ('ANA','JOAO')");
    Local("insert into formapag (descricao,codigoformapagamento) values ('FARMACIA POPULAR','FARMACIA')");
    Local("insert into itbalcao (codigo,descricao,codigofornecedor,unidade,qtde,precovenda,total,imprimiu) values "
          "('1','LOSARTANA 50MG','7891234567895','CX',2,15,30,'N'),('2','METFORMINA 850MG','7890000000017','CX',1,20,20,'N'),"
          "('3','BALA','','UN',1,1,1,'E')");
  }
  void TearDown() override {
    RelogioServidor() = nullptr;
    DefinirRoteiroModal(nullptr);
    GrImpFiscal = nullptr;
    m_camada.reset();
    NumeroCupomFiscal.clear();
    EcfEmulada().UsarArquivo(QString());
    TesteComBanco::TearDown();
  }
  void Rede(const QString& sql) { Proceda->VarnelRede.Executar(sql); }
  void Local(const QString& sql) { Proceda->VarnelLocal.Executar(sql); }
  QString V(const QString& sql) { return Valor(sql, Nome()); }
  QString L(const QString& sql) {
    TConsulta q(&Proceda->VarnelLocal);
    q.SetSQL(sql);
    q.Open();
    return q.Eof() ? QString() : q.Fields(0).AsString();
  }
  // One call of the hook, as the counter and the register make it; the
  // window, when it opens, is handed to `naJanela`.
  int Acao(const QString& acao, const QString& numero, std::function<void(TformFarmacia&)> naJanela = {}) {
    int janelas = 0;
    DefinirRoteiroModal([&](QDialog& d) {
      ++janelas;
      auto* f = qobject_cast<TformFarmacia*>(&d);
      EXPECT_NE(f, nullptr);
      Ativar(&d);
      // The window fits the screen it opens on.
      const QRect tela = d.screen()->availableGeometry();
      EXPECT_LE(d.frameGeometry().width(), tela.width());
      EXPECT_LE(d.frameGeometry().height(), tela.height());
      if (f && naJanela) naJanela(*f);
      d.hide();
      return 0;
    });
    TformFarmacia farmacia;
    farmacia.ExecutarAcao(acao, numero);
    DefinirRoteiroModal(nullptr);
    return janelas;
  }
  // The request typed as the pharmacist types it: every row's prescription
  // date, CRM, state and quantities, Enter after each; then the button.
  void DigitarSolicitacao(TformFarmacia& f) {
    ASSERT_EQ(Focado(), f.Grade);
    for (int linha = 0; linha < f.Grade->rowCount(); ++linha) {
      for (const char* texto : {"10/12/2026 09:30:00", "12345", "sp", "2", "2"}) DigitarEnter(QString::fromUtf8(texto));
      if (linha + 1 < f.Grade->rowCount()) {
        Tecla(Qt::Key_Down);
        EXPECT_EQ(f.Grade->currentRow(), linha + 1);
      }
    }
  }
  // A closed coupon of 50,00 paid 30,00 by the programme and 20,00 in cash.
  void CupomPago() {
    PrepararImpressoraDeTeste(QStringLiteral("Bematech - MP4000 TH FI"), Proceda->PastaPrograma());
    m_camada = std::make_unique<TGrImpFiscal>();
    GrImpFiscal = m_camada.get();
    m_camada->InicializaImpressora();
    TEcfEmulada& e = EcfEmulada();
    e.Conectar("Emul");
    ASSERT_TRUE(e.ProgramarFormaPagamento("FARMACIA"));
    ASSERT_TRUE(e.AbrirCupom());
    ASSERT_TRUE(e.VenderItem(5000));
    ASSERT_TRUE(e.IniciarFechamento());
    ASSERT_TRUE(e.Pagar("FARMACIA", 3000));
    ASSERT_TRUE(e.Pagar("Dinheiro", 2000));
    ASSERT_TRUE(e.TerminarFechamento());
    NumeroCupomFiscal = QStringLiteral("%1").arg(e.Coo(), 6, 10, QLatin1Char('0'));
  }
  // The request sent and pre-authorised, then attached to the pre-sale as
  // the counter does.
  void PreAutorizar(const QString& numero) {
    Acao("ABRIR", QString(), [&](TformFarmacia& f) {
      DigitarSolicitacao(f);
      f.btEnviaSolicitacao->setFocus();
      Tecla(Qt::Key_Space, " ");
    });
    Rede(QStringLiteral("update farmaciapopular set numero='%1',cupomfiscal='' where status='Pré-Autorizado'").arg(numero));
  }
  TFarmaciaEmulada Servico;
  std::unique_ptr<TGrImpFiscal> m_camada;
};

TEST_F(FarmaciaPopularTeste, SolicitacaoDigitadaEPreAutorizada) {
  // Any case opens the request; another word does nothing.
  EXPECT_EQ(Acao("XYZ", QString()), 0);
  EXPECT_EQ(V("select count(*) from farmaciapopular"), "0");
  QString codigo;
  EXPECT_EQ(Acao("abrir", QString(),
                 [&](TformFarmacia& f) {
                   ASSERT_EQ(f.Grade->rowCount(), 2);
                   EXPECT_TRUE(f.btEnviaSolicitacao->isVisible());
                   EXPECT_FALSE(f.btEstorno->isVisible());
                   EXPECT_FALSE(f.FiltroOff->isVisible());
                   codigo = f.Linhas().first().CodigoSolicitacao;
                   DigitarSolicitacao(f);
                   EXPECT_EQ(V("select concat(crm,'|',crmuf,'|',format(qtdesolicitada,0),'|',date_format(datareceita,'%d/%m/%Y %H:%i')) "
                               "from farmaciapopular order by recno limit 1"),
                             "12345|SP|2|10/12/2026 09:30");
                   // With VARNEL_CAPTURA naming a folder, the typed request is kept there.
                   if (const QString c = qEnvironmentVariable("VARNEL_CAPTURA"); !c.isEmpty())
                     f.grab().save(QDir(c).filePath("farmacia-popular.png"));
                   // Sent by its key, from the list.
                   Tecla(Qt::Key_E, QString(), Qt::AltModifier);
                 }),
            1);
  EXPECT_EQ(codigo, "00000001");
  EXPECT_TRUE(Roteiro.Mostrou("Codigo retornado : 00S - Mensagem : Solicitação autorizada - Nr. autorizacao : "))
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(Roteiro.Mensagens().back().Titulo, "SUCESSO");
  // Every row pre-authorised with the authorisation's digits, at the counter.
  const QString autorizacao = Servico.Requisicoes().isEmpty() ? QString() : V("select codigoautsus from farmaciapopular limit 1");
  EXPECT_EQ(autorizacao.size(), 10);
  EXPECT_EQ(V("select count(*) from farmaciapopular where status='Pré-Autorizado' and cupomfiscal='BALCÃO' and "
              "codigoautsus=" + autorizacao + " and mensagem like 'Fase 1 - Solicitação autorizada%'"),
            "2");
  EXPECT_EQ(V("select count(*) from farmaciapopular where cpfcli='52998224725' and ambiente='Homologação' and "
              "vendedor='ANA' and datasolicitacao='2026-12-14'"),
            "2");
  // The homologation path, the pharmacy's and the seller's credentials.
  ASSERT_EQ(Servico.Requisicoes().size(), 1);
  EXPECT_EQ(Servico.Requisicoes().front().Caminho, "/farmaciahomologa/services/ServicoSolicitacaoWS");
  EXPECT_TRUE(Servico.Requisicoes().front().Corpo.contains(">12345678909<"));

  // A second "ABRIR" shows the pending request and adds nothing.
  EXPECT_EQ(Acao("ABRIR", QString(), [&](TformFarmacia& f) { EXPECT_EQ(f.Grade->rowCount(), 2); }), 1);
  EXPECT_EQ(V("select count(*) from farmaciapopular"), "2");
  // Attached to a sale, the next request takes the next code.
  Rede("update farmaciapopular set numero='PV-00000001'");
  Acao("ABRIR", QString(), [&](TformFarmacia& f) {
    ASSERT_EQ(f.Grade->rowCount(), 2);
    EXPECT_EQ(f.Linhas().first().CodigoSolicitacao, "00000002");
    EXPECT_EQ(f.ProximoCodigoSolicitacao(), "00000003");
    Roteiro.Responder("SIM");
    Tecla(Qt::Key_Escape);
  });
  EXPECT_TRUE(Roteiro.Mostrou("ANA deseja desistir dos lançamentos ?"));
  EXPECT_EQ(V("select count(*) from farmaciapopular where status='Aberto'"), "0");
  EXPECT_EQ(V("select count(*) from farmaciapopular"), "2");
}

// The request typed without waiting for the window (a slow server holds it
// while a row is saved, and the keys typed meanwhile are read all together):
// each value stays in its own cell, and the send key typed right after the
// last quantity sends the row as typed and leaves nothing to save after it.
TEST_F(FarmaciaPopularTeste, SolicitacaoDigitadaAdianteDaJanela) {
  const struct {
    int Rodadas;
    const char* Crm;
  } casos[] = {{0, "11111"}, {1, "22222"}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.Rodadas);
    Roteiro.Limpar();
    QString codigo;
    Acao("ABRIR", QString(), [&](TformFarmacia& f) {
      ASSERT_EQ(Focado(), f.Grade);
      codigo = f.Linhas().first().CodigoSolicitacao;
      for (int linha = 0; linha < f.Grade->rowCount(); ++linha) {
        for (const QString& texto : {QStringLiteral("10/12/2026 09:30:00"), QString::fromLatin1(caso.Crm),
                                     QStringLiteral("sp"), QString::number(3 + linha), QString::number(2 + linha)})
          DigitarEnterApressado(texto, caso.Rodadas);
        if (linha + 1 < f.Grade->rowCount()) TeclaApressada(Qt::Key_Down, QString(), caso.Rodadas);
      }
      TeclaApressada(Qt::Key_E, QStringLiteral("e"), caso.Rodadas, Qt::AltModifier);
      EsperarBotao(&f);
    });
    ASSERT_FALSE(codigo.isEmpty());
    ASSERT_FALSE(Roteiro.Mensagens().empty());
    EXPECT_EQ(Roteiro.Mensagens().back().Titulo, "SUCESSO") << Roteiro.Textos().toStdString();
    EXPECT_EQ(Roteiro.Mensagens().size(), 1u) << Roteiro.Textos().toStdString();
    EXPECT_EQ(V("select group_concat(concat_ws('|',crm,crmuf,format(qtdeprescrita,0),format(qtdesolicitada,0),"
                "date_format(datareceita,'%d/%m/%Y %H:%i'),status) order by recno separator ';') from farmaciapopular "
                "where codigosolicitafarmacia='" + codigo + "'"),
              QStringLiteral("%1|SP|3|2|10/12/2026 09:30|Pré-Autorizado;%1|SP|4|3|10/12/2026 09:30|Pré-Autorizado")
                  .arg(QLatin1String(caso.Crm)));
    // Attached to a sale, so the next case asks for a new request.
    Rede("update farmaciapopular set numero='PV-00000001'");
  }
}

TEST_F(FarmaciaPopularTeste, ConferenciasAntesDoEnvio) {
  Acao("ABRIR", QString(), [&](TformFarmacia& f) {
    // Without the prescription date: refused, nothing sent.
    f.btEnviaSolicitacao->click();
    EXPECT_TRUE(Roteiro.Mostrou("Preencha a data da receita !"));
    // A medicine without its quantities.
    for (const char* texto : {"10/12/2026 09:30:00", "12345", "SP", "2", "2"}) DigitarEnter(QString::fromUtf8(texto));
    f.Grade->setCurrentCell(0, 0);
    f.btEnviaSolicitacao->click();
    EXPECT_TRUE(Roteiro.Mostrou("No medicamento[METFORMINA 850MG] a quantidade solicitada ou prescrita!"))
        << Roteiro.Textos().toStdString();
    // Closing with open rows, answered "NAO": the window stays.
    f.BtSaida->click();
    EXPECT_TRUE(f.isVisible());
    Roteiro.Responder("SIM");
    f.BtSaida->click();
  });
  EXPECT_TRUE(Servico.Requisicoes().isEmpty());
  EXPECT_EQ(V("select count(*) from farmaciapopular"), "0");
  // No medicine keyed: the window does not open.
  Local("update itbalcao set imprimiu='E'");
  EXPECT_EQ(Acao("ABRIR", QString()), 0);
  EXPECT_TRUE(Roteiro.Mostrou("Lançe o medicamento antes de solicitar!"));
}

TEST_F(FarmaciaPopularTeste, ConfirmacaoDivideOPagamentoEVinculadoImprime) {
  PreAutorizar("PV-00000007");
  CupomPago();
  EXPECT_EQ(Acao("confirmar", "PV-00000007"), 0);
  EXPECT_EQ(L("select concat(forma2,'|',format(pagamento2,2),'|',format(pagamento1,2)) from cfbalcao"), "FARMACIA POPULAR|30.00|20.00");
  EXPECT_EQ(V("select count(*) from farmaciapopular where status='Aguardando Fechamento' and cupomfiscal='" +
              NumeroCupomFiscal + "' and dataconfirmacao='2026-12-14'"),
            "2");
  EXPECT_EQ(V("select concat(format(sum(vlsus),2),'|',format(sum(vlpaciente),2),'|',format(sum(qtdeautorizada),0)) from farmaciapopular"), "30.00|20.00|4");
  EXPECT_EQ(Roteiro.Mensagens().back().Contagem, 15);
  // Confirmed again: the rows already wait for the coupon, nothing is sent.
  const auto enviadas = Servico.Requisicoes().size();
  Acao("CONFIRMAR", "PV-00000007");
  EXPECT_EQ(Servico.Requisicoes().size(), enviadas);

  // The receipt: the linked receipt's lines before the last "@" printed.
  TFarmaciaEmulada::Comportamento c;
  c.CupomVinculado = "A@B@C";
  Servico.DefinirComportamento(c);
  Roteiro.Limpar();
  Acao("VINCULADO", "PV-00000007");
  EXPECT_TRUE(Roteiro.Mostrou("RECEBIDO")) << Roteiro.Textos().toStdString();
  const QStringList fita = EcfEmulada().Fita();
  EXPECT_TRUE(fita.contains("A") && fita.indexOf("A") < fita.lastIndexOf("B")) << fita.join("|").toStdString();
  EXPECT_FALSE(fita.contains("C"));
  EXPECT_FALSE(EcfEmulada().VinculadoAberto());
  EXPECT_EQ(V("select count(*) from farmaciapopular where status='Venda Fechada' and mensagem like '%Fase 3 - Confirmado "
              "Venda: Recebimento confirmado - RECEBIDO'"),
            "2");
  EXPECT_TRUE(QFile::exists(QDir(Proceda->PastaPrograma()).filePath("cupomvinculado.txt")));
  EXPECT_TRUE(V("select vinccupom from farmaciapopular limit 1").startsWith("A\r\nB"));
  // A sale without authorised rows: nothing shown, nothing printed.
  Roteiro.Limpar();
  Acao("VINCULADO", "PV-00000099");
  EXPECT_TRUE(Roteiro.Mensagens().empty());
  EXPECT_EQ(EcfEmulada().Fita(), fita);
}

TEST_F(FarmaciaPopularTeste, EstornoPedeQuantidadeDevolvida) {
  PreAutorizar("PV-00000008");
  CupomPago();
  Acao("CONFIRMAR", "PV-00000008");
  Acao("VINCULADO", "PV-00000008");
  const auto enviadas = Servico.Requisicoes().size();
  Roteiro.Limpar();
  Acao("CANCELAR", QString(), [&](TformFarmacia& f) {
    ASSERT_EQ(f.Grade->rowCount(), 1);
    EXPECT_FALSE(f.btEnviaSolicitacao->isVisible());
    EXPECT_TRUE(f.btEstorno->isVisible());
    // No returned quantity: refused before the service is called.
    f.btEstorno->click();
    EXPECT_TRUE(Roteiro.Mostrou("ANA, precisa preencher pelo menos um medicamento com sua quantidade a ser devolvida!"));
    EXPECT_EQ(Servico.Requisicoes().size(), enviadas);
    // "Editar medicamento": the request's medicines, the returned quantity typed.
    Roteiro.Responder("SIM");
    f.BtAlterar->click();
    ASSERT_EQ(f.Grade->rowCount(), 2);
    f.Grade->setFocus();
    DigitarEnter("1");
    f.btEstorno->click();
  });
  EXPECT_EQ(Servico.Requisicoes().size(), enviadas + 1);
  EXPECT_TRUE(Roteiro.Mostrou("Estorno realizado - ESTORNADO - EST00000001")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select count(*) from farmaciapopular where status='Cancelado' and codigocansus='00000001' and mensagem like "
              "'% - Estorno(Cancelamento) : % : ESTORNADO'"),
            "2");
  // A cancelled row cannot be edited.
  Roteiro.Limpar();
  Acao("CANCELAR", QString(), [&](TformFarmacia& f) { f.BtAlterar->click(); });
  EXPECT_TRUE(Roteiro.Mostrou("Não é possivél alterar registro com este status[Cancelado]!"));
}

TEST_F(FarmaciaPopularTeste, ServicoForaDoAr) {
  TFarmaciaEmulada::Comportamento c;
  c.Fora = true;
  Servico.DefinirComportamento(c);
  Acao("ABRIR", QString(), [&](TformFarmacia& f) {
    DigitarSolicitacao(f);
    f.btEnviaSolicitacao->click();
    EXPECT_TRUE(f.isVisible());
  });
  // The refusal with an empty code, then the failure itself; nothing written.
  QStringList textos;
  for (const MensagemMostrada& m : Roteiro.Mensagens()) textos << m.Texto;
  const qsizetype recusa = textos.indexOf("Codigo retornado :  - Mensagem :  - Nr. autorizacao : ");
  ASSERT_GE(recusa, 0) << Roteiro.Textos().toStdString();
  ASSERT_GT(textos.size(), recusa + 1);
  EXPECT_TRUE(textos[recusa + 1].startsWith("Falha na comunicação com o servidor do programa Farmácia Popular"));
  EXPECT_EQ(V("select count(*) from farmaciapopular where codigoautsus<>'' or status<>'Aberto'"), "0");
  EXPECT_EQ(V("select count(*) from farmaciapopular"), "2");
}

}  // namespace
