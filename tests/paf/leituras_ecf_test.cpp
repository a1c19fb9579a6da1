// The readings taken from the fiscal printer: the fiscal-memory reading
// (LMFC/LMFS) by model, the MFD file and its mirror, the CAT-52 dialog and
// the rebuild of sales' items from the printer's detail tape, each over the
// emulated printer and the files its libraries leave in the program folder.
#include "paf_teste.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include "fiscal_printer/emulador/dll1efc3.h"
#include "fiscal_printer/emulador/dll32phi.h"
#include "fiscal_printer/urano/urano_imp.h"
#include "fiscal_printer/operacoes_paf.h"
#include "paf/telas/arquivos_mfd_paf.h"
#include "paf/telas/cat52_paf.h"
#include "paf/dados/fita_detalhe_dados.h"
#include "paf/telas/fita_detalhe_paf.h"
#include "paf/telas/memoria_fiscal_paf.h"
#include "paf/telas/menu_fiscal_paf.h"
#include "platform/sonda_banco.h"
#include "shell/teclado_teste.h"
#include "shared/integridade_fiscal.h"

namespace {

class LeiturasEcf : public TestePaf {
protected:
  void TearDown() override {
    // The slots a test replaced go back to the drivers' own.
    for (const auto& [nome, slot] : slotsOriginais) OperacoesPaf().Memoria[nome] = slot;
    TestePaf::TearDown();
  }
  // A slot of the fiscal menu replaced for the test.
  void TrocarSlot(const QString& nome, std::function<int(const QStringList&)> f) {
    if (!slotsOriginais.count(nome)) slotsOriginais[nome] = OperacoesPaf().Memoria[nome];
    OperacoesPaf().Memoria[nome] = std::move(f);
  }
  std::function<int(const QStringList&)> Original(const QString& nome) { return OperacoesPaf().Memoria[nome]; }

  // The fiscal-memory form of a kind, shown as the menu shows it.
  std::unique_ptr<TJanelaMemoriaFiscal> Memoria(const QString& tipo, const QString& inicio = "01/03/2024",
                                                const QString& fim = "15/03/2024") {
    auto f = std::make_unique<TJanelaMemoriaFiscal>();
    f->DefinirTipoLeitura(tipo);
    f->MostrarModal = [p = f.get()] {
      Ativar(p);
      return 0;
    };
    f->InicioMemoria = inicio;
    f->FimMemoria = fim;
    f->ShowModal();
    return f;
  }
  // Two days of movement: one coupon closed by its Z on the 14th of March,
  // one more sold on the 15th.
  void Movimento() {
    DataDeTrabalho(QDateTime(QDate(2024, 3, 14), QTime(10, 0)));
    Cupom(1250);
    ASSERT_TRUE(EcfEmulada().ReducaoZ());
    DataDeTrabalho(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
    Cupom(990);
  }
  QString Log(const QString& operacao) {
    return V("select count(*) from " + TFormProceda::TabelaLogDoMes(QDate(2024, 3, 15)) + " where operacao='" +
             operacao + "'");
  }
  // The detail of the last row of an operation, without the version and
  // machine line the log puts first.
  QString DetalheLog(const QString& operacao) {
    return V("select detalhe from " + TFormProceda::TabelaLogDoMes(QDate(2024, 3, 15)) + " where operacao='" +
             operacao + "' order by recno desc limit 1")
        .section('\n', -1);
  }
  QByteArray Bytes(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  QStringList FalhasEad(const QString& caminho) {
    return ConferenciaPaf::FalhasEad(Bytes(caminho), ConfiguracaoEcf().ChaveEadPublica);
  }
  // The record types of a file's lines.
  QStringList Tipos(const QString& caminho) {
    QStringList t;
    for (const QString& l : LinhasDe(caminho))
      if (!t.contains(l.left(3))) t << l.left(3);
    return t;
  }
  QString Raiz() const { return Proceda->PastaPrograma() + "/"; }
  // A dialog shown by its entry method as its opener shows it, without a
  // loop of its own.
  template <class D>
  static std::unique_ptr<D> Aberto(int (D::*abrir)()) {
    auto d = std::make_unique<D>();
    d->MostrarModal = [p = d.get()] {
      Ativar(p);
      return 0;
    };
    ((*d).*abrir)();
    return d;
  }
  std::unique_ptr<TCaixaGeralNotaPaulistaCat52> Cat52() { return Aberto(&TCaixaGeralNotaPaulistaCat52::executar); }

  std::map<QString, std::function<int(const QStringList&)>> slotsOriginais;
};

// ---------------------------------------------------------------------------
// Fiscal memory

TEST_F(LeiturasEcf, LmfcAtoCotepeBematechGeraArquivoMfAssinado) {
  PrepararPaf("Bematech - MP2100 TH FI");
  Movimento();
  auto f = Memoria("LMFC");
  // LMFC: both "Completa" boxes ticked and locked; the Ato Cotepe box shown.
  EXPECT_TRUE(f->chkCompletaData->isChecked() && !f->chkCompletaData->isEnabled());
  EXPECT_TRUE(f->chkCompletaReducao->isChecked() && !f->chkCompletaReducao->isEnabled());
  EXPECT_TRUE(f->ckCompletaAto1704Data->isVisible());
  f->Relogio = [] { return QDateTime(QDate(2024, 3, 15), QTime(18, 30, 5)); };
  f->ckCompletaAto1704Data->setChecked(true);
  Roteiro.Responder("SIM");
  f->BtMemoriaFiscalSiga->click();

  const QString nome = "MF" + NumeroFabricacaoEcf + "_20240315_183005.txt";
  EXPECT_EQ(NomeArquivoPaf, nome);
  // The vendor's file, named by the serial and the range, copied and kept
  // to the fiscal-memory records.
  EXPECT_TRUE(QFile::exists(Raiz() + NumeroFabricacaoEcf + "_01032024_15032024.TXT"));
  EXPECT_EQ(Tipos(PastaTxt() + nome), (QStringList{"E01", "E02", "E12", "E13"})) << Roteiro.Textos().toStdString();
  EXPECT_EQ(FalhasEad(PastaTxt() + nome), QStringList{});
  EXPECT_TRUE(Roteiro.Mostrou("Arquivo (" + nome + ") Gerado na Pasta (")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Roteiro.Mensagens().back().Titulo, "Sucesso");
  EXPECT_EQ(DetalheLog("Memória Fiscal"),
            "Relatório de Memória Fiscal por data de 01/03/2024 até 15/03/2024 " + NumeroFabricacaoEcf);
  EXPECT_FALSE(f->isVisible());
}

TEST_F(LeiturasEcf, LmfsTravaAsCaixasENaoSaiSemSim) {
  PrepararPaf("Bematech - MP2100 TH FI");
  auto f = Memoria("LMFS");
  EXPECT_EQ(TJanelaMemoriaFiscal::LerTipoLeitura(), "LMFS");
  for (QCheckBox* c : {f->chkCompletaData, f->chkCompletaReducao}) {
    EXPECT_FALSE(c->isChecked());
    EXPECT_FALSE(c->isEnabled());
  }
  EXPECT_FALSE(f->ckCompletaAto1704Data->isVisible());
  EXPECT_FALSE(f->CkSerialDataArquivo->isChecked());
  // "NAO": nothing logged, nothing read, the form closed.
  Roteiro.Responder("NAO");
  f->BtMemoriaFiscalSiga->click();
  EXPECT_EQ(Log("Memória Fiscal"), "0");
  EXPECT_FALSE(f->isVisible());
  // A date that is not one stops with the form open.
  auto g = Memoria("LMFS", "31/02/2024");
  g->BtMemoriaFiscalSiga->click();
  EXPECT_TRUE(Roteiro.Mostrou("ANA a data Início da Memória Fiscal está Incorreta, por favor Verifique."));
  EXPECT_TRUE(g->isVisible());
}

TEST_F(LeiturasEcf, LeituraMensalDaCamadaNadaPerguntaERegistraASerie) {
  PrepararPaf("Bematech - MP2100 TH FI");
  Movimento();
  Roteiro.Limpar();
  camada->MemoriaFiscalAutomatica();
  for (const MensagemMostrada& m : Roteiro.Mensagens()) EXPECT_NE(m.Tipo, "?") << m.Texto.toStdString();
  EXPECT_EQ(DetalheLog("Memória Fiscal"),
            "Relatório de Memória Fiscal por data de 01/02/2024 até 29/02/2024 " + NumeroFabricacaoEcf);
  // The month's reading is found: no second one.
  camada->MemoriaFiscalAutomatica();
  EXPECT_EQ(Log("Memória Fiscal"), "1");
}

TEST_F(LeiturasEcf, Urano1EfcSoMostraOTextoDeUmaFalha) {
  PrepararPaf("Urano 1EFC");
  Movimento();
  for (const int falha : {0, 12}) {
    Roteiro.Limpar();
    Dll1efc3Chamadas().clear();
    // The library's answer to the reading itself (the printer check before
    // it answers as the printer does).
    if (falha) TrocarSlot("Urano1Efc.LeituraMF", [falha](const QStringList&) { return falha; });
    auto f = Memoria("LMFS");
    f->MemoriaFiscalSigaClick();
    if (!falha) { EXPECT_EQ(Dll1efc3Chamadas().filter("LeituraMF").value(0), "LeituraMF:010324|150324"); }
    EXPECT_EQ(RetornoEcf, falha ? falha : 33);
    QString texto;
    TUranoImp::TrataRetornoECF(falha ? falha : 33, texto);
    EXPECT_EQ(Roteiro.Mostrou(texto), falha != 0) << Roteiro.Textos().toStdString();
    EXPECT_FALSE(f->isVisible());
  }
}

TEST_F(LeiturasEcf, SchalterPorDataEPorReducao) {
  PrepararPaf("Schalter 5SFI 1E");
  Movimento();
  Dll32phiChamadas().clear();
  auto f = Memoria("LMFS");
  f->MemoriaFiscalSigaClick();
  auto g = Memoria("LMFS");
  g->InicioReducao->setText("1");
  g->FimReducao->setText("0010");
  Roteiro.Responder("SIM");
  g->btnMemoriaReduClick();
  // Each reading after the printer was checked (serial, clock).
  EXPECT_EQ(Dll32phiChamadas().filter(QRegularExpression("^ecfLeitMemFisc:")),
            (QStringList{"ecfLeitMemFisc:010324|150324", "ecfLeitMemFisc:1|10"}));
  EXPECT_FALSE(Roteiro.Mostrou("ecfLeitMemFisc retornou")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(DetalheLog("Memoria Fiscal por Redução"), "Relatório de Memória Fiscal de 01/03/2024 até 15/03/2024");
  EXPECT_FALSE(g->isVisible());
}

TEST_F(LeiturasEcf, SlotsDasOutrasMarcas) {
  // Daruma: the generator's file filtered to the fiscal-memory records and signed.
  PrepararPaf("Daruma FS700");
  QStringList argumentos;
  TrocarSlot("Daruma.GerarCotep1704", [&](const QStringList& a) {
    argumentos = a;
    QFile f(Raiz() + "ATOCOTEPE_DARUMA.TXT");
    f.open(QIODevice::WriteOnly);
    f.write("E01DARUMA\r\nE02X\r\nE12Z\r\nE13T\r\nE14CUPOM\r\nE15ITEM\r\nE21PAGTO\r\n");
    return 1;
  });
  auto f = Memoria("LMFC");
  f->ckCompletaAto1704Data->setChecked(true);
  Roteiro.Responder("SIM");
  f->BtMemoriaFiscalSiga->click();
  EXPECT_EQ(argumentos, (QStringList{"01032024", "15032024"}));
  ASSERT_TRUE(NomeArquivoPaf.startsWith("MF" + camada->RetornaInformacao("numfab") + "_"));
  EXPECT_EQ(LinhasDe(PastaTxt() + NomeArquivoPaf), (QStringList{"E01DARUMA", "E02X", "E12Z", "E13T"}));
  EXPECT_EQ(FalhasEad(PastaTxt() + NomeArquivoPaf), QStringList{});

  // Sweda without movement in the range: told, nothing copied, the form closes.
  PrepararPaf("Sweda IF ST200");
  TrocarSlot("Sweda.GerarCotep1704", [](const QStringList&) { return -3; });
  QFile::remove(PastaTxt() + "LMFC.txt");
  auto g = Memoria("LMFC");
  g->ckCompletaAto1704Data->setChecked(true);
  Roteiro.Responder("SIM");
  g->BtMemoriaFiscalSiga->click();
  EXPECT_TRUE(Roteiro.Mostrou("Não Existe Movimentação para este periodo"));
  EXPECT_FALSE(QFile::exists(PastaTxt() + "LMFC.txt"));
  EXPECT_FALSE(g->isVisible());

  // A failed copy stops with its message: nothing signed, no success.
  PrepararPaf("Bematech - MP2100 TH FI");
  TrocarSlot("Yanco.MemoriaFiscalSerialData", [](const QStringList&) { return 1; });
  QFile::remove(Raiz() + "retorno.txt");
  auto h = Memoria("LMFS");
  h->CkSerialDataArquivo->setChecked(true);
  Roteiro.Limpar();
  Roteiro.Responder("SIM");
  h->BtMemoriaFiscalSiga->click();
  EXPECT_TRUE(Roteiro.Mostrou("Não foi possível fazer a cópia do arquivo")) << Roteiro.Textos().toStdString();
  EXPECT_FALSE(Roteiro.Mostrou("Gerado na Pasta"));
  EXPECT_TRUE(h->isVisible());
}

// The operator's road: the menu's LMFC button, the dates typed, the Ato
// Cotepe box ticked with the space bar and Enter on the form's button.
TEST_F(LeiturasEcf, LmfcPeloMenuComOTeclado) {
  PrepararPaf("Bematech - MP2100 TH FI");
  Movimento();
  std::map<QString, std::function<bool(const QStringList&)>> entradas;
  RegistrarModuloPaf([&](const QString& e, std::function<bool(const QStringList&)> f) { entradas[e] = f; });
  Vizinhos().ChamarModulo = [&](const QString& e, const QStringList& a) { return entradas.count(e) && entradas[e](a); };
  TMenuFiscalPAF menu;
  menu.MostrarModal = [&] {
    Ativar(&menu);
    return 0;
  };
  menu.Executar("x");
  EXPECT_EQ(NomeFocado(), "BtnPafLeituraX");
  Tecla(Qt::Key_Down);
  ASSERT_EQ(NomeFocado(), "BtnPafLmfc");
  bool aberta = false;
  int tentativas = 0;
  // The form, once its modal loop runs.
  std::function<void()> dirigir = [&] {
    auto* f = qobject_cast<TJanelaMemoriaFiscal*>(QApplication::activeModalWidget());
    if (!f) {
      if (++tentativas < 200) QTimer::singleShot(0, dirigir);
      return;
    }
    aberta = true;
    const QRect tela = QGuiApplication::primaryScreen()->geometry();
    EXPECT_TRUE(tela.contains(f->frameGeometry())) << f->width() << "x" << f->height();
    if (const QByteArray destino = qgetenv("VARNEL_TELA_MEMORIA_FISCAL"); !destino.isEmpty())
      f->grab().save(QString::fromLocal8Bit(destino));
    f->EdInicioMemoria->setFocus();
    Tecla(Qt::Key_Home);
    DigitarEnter("01032024");
    Tecla(Qt::Key_Home);
    DigitarEnter("15032024");
    EXPECT_EQ(NomeFocado(), "CkSerialDataArquivo");
    Tecla(Qt::Key_Tab);
    EXPECT_EQ(NomeFocado(), "ckCompletaAto1704Data");
    Tecla(Qt::Key_Space, " ");
    Tecla(Qt::Key_Tab);
    EXPECT_EQ(NomeFocado(), "MemoriaFiscalSiga");
    Roteiro.Responder("SIM");
    Tecla(Qt::Key_Return, "\r");
    if (f->isVisible()) f->close();
  };
  QTimer::singleShot(0, dirigir);
  Tecla(Qt::Key_Return, "\r");
  EXPECT_TRUE(aberta);
  ASSERT_FALSE(NomeArquivoPaf.isEmpty()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(FalhasEad(PastaTxt() + NomeArquivoPaf), QStringList{});
}

// A model whose library reads no fiscal memory: the reading is refused
// with its reason before anything is asked, the form stays.
TEST_F(LeiturasEcf, MemoriaFiscalRecusaOsModelosSemLeitura) {
  for (const char* modelo : {"Bematech - MP4000 TH FI", "Daruma FS345"}) {
    PrepararPaf(modelo);
    Roteiro.Limpar();
    auto f = Memoria("LMFC");
    f->BtMemoriaFiscalSiga->click();
    EXPECT_TRUE(Roteiro.Mostrou("Função não suportada pelo modelo de ECF utilizado")) << modelo << " "
                                                                                     << Roteiro.Textos().toStdString();
    EXPECT_FALSE(Roteiro.Mostrou("Deseja Realmente Emitir")) << modelo;
    EXPECT_TRUE(NomeArquivoPaf.isEmpty()) << modelo;
    EXPECT_TRUE(f->isVisible()) << modelo;
  }
}

// ---------------------------------------------------------------------------
// MFD file and mirror

TEST_F(LeiturasEcf, ArquivoMfdPorDataEPorCoo) {
  PrepararPaf("Bematech - MP2100 TH FI");
  DataDeTrabalho(QDateTime(QDate(2024, 2, 10), QTime(10, 0)));
  Cupom(700);
  ASSERT_TRUE(EcfEmulada().ReducaoZ());
  DataDeTrabalho(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
  TMenuPafArqMFD f;
  Ativar(&f);
  f.Relogio = [] { return QDateTime(QDate(2024, 3, 15), QTime(9, 1, 2)); };
  // Empty dates stop at the start date, the form open.
  Roteiro.Responder("SIM");
  f.BtnMFDsiga->click();
  EXPECT_TRUE(Roteiro.Mostrou("ANA a data Início da Memória Fiscal está Incorreta"));
  EXPECT_TRUE(f.isVisible());

  f.InicioMFD->setText("01/02/2024");
  f.FimMFD->setText("29/02/2024");
  Roteiro.Responder("SIM");
  f.BtnMFDsiga->click();
  const QString serial = camada->RetornaInformacao("numfab");
  EXPECT_EQ(NomeArquivoMfdPaf, "MFD" + serial + "_20240315_090102.txt");
  EXPECT_TRUE(QFile::exists(Raiz() + NumeroFabricacaoEcf + "_01022024_29022024.TXT"));
  EXPECT_EQ(Tipos(PastaTxt() + NomeArquivoMfdPaf), (QStringList{"E01", "E02", "E12", "E13", "E14", "E15"}));
  EXPECT_EQ(FalhasEad(PastaTxt() + NomeArquivoMfdPaf), QStringList{});
  EXPECT_EQ(DetalheLog("Arq.MFD"), "Arquivo MFD por data de 01/02/2024 até 29/02/2024 " + NumeroFabricacaoEcf);
  EXPECT_FALSE(f.isVisible());

  // By COO the numbers go as typed, unchecked.
  TMenuPafArqMFD g;
  Ativar(&g);
  g.Relogio = f.Relogio;
  Roteiro.Responder("SIM");
  g.btnMFDSigacoo->click();
  EXPECT_TRUE(QFile::exists(Raiz() + NumeroFabricacaoEcf + "_000001_000050.TXT"));
  EXPECT_EQ(FalhasEad(PastaTxt() + NomeArquivoMfdPaf), QStringList{});
  EXPECT_EQ(DetalheLog("Memoria Fiscal por Redução"), "Relatório de Memória Fiscal de 000001 até 000050");

  // The dates typed by keys, as a clerk types them: the year whole or in
  // two digits, the same file of the same period; a period that ends
  // before it starts is refused, the form open on its end.
  const struct {
    const char *inicio, *fim;
    bool gerado;
  } casos[] = {{"01022024", "29022024", true}, {"010224", "290224", true}, {"29022024", "01022024", false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.inicio) + "-" + c.fim);
    QFile::remove(Raiz() + NumeroFabricacaoEcf + "_01022024_29022024.TXT");
    NomeArquivoMfdPaf.clear();
    Roteiro.Limpar();
    TMenuPafArqMFD d;
    d.Relogio = f.Relogio;
    Ativar(&d);
    for (QLineEdit* e : {d.InicioMFD, d.FimMFD}) {
      e->setFocus();
      Tecla(Qt::Key_Home);
      Digitar(QString::fromLatin1(e == d.InicioMFD ? c.inicio : c.fim));
    }
    Roteiro.Responder("SIM");
    d.BtnMFDsiga->click();
    EXPECT_EQ(QFile::exists(Raiz() + NumeroFabricacaoEcf + "_01022024_29022024.TXT"), c.gerado);
    EXPECT_EQ(Roteiro.Mostrou("Ocorreu um erro"), false) << Roteiro.Textos().toStdString();
    if (c.gerado) {
      EXPECT_EQ(FalhasEad(PastaTxt() + NomeArquivoMfdPaf), QStringList{});
      EXPECT_FALSE(d.isVisible());
    } else {
      EXPECT_TRUE(Roteiro.Mostrou("ANA, a data Fim é anterior à data Início")) << Roteiro.Textos().toStdString();
      EXPECT_TRUE(NomeArquivoMfdPaf.isEmpty());
      EXPECT_TRUE(d.isVisible());
    }
  }

  // Daruma FS345 (brand "26") produces nothing.
  PrepararPaf("Daruma FS345");
  TMenuPafArqMFD h;
  Ativar(&h);
  h.InicioMFD->setText("01/02/2024");
  h.FimMFD->setText("29/02/2024");
  Roteiro.Limpar();
  Roteiro.Responder("SIM");
  h.BtnMFDsiga->click();
  EXPECT_TRUE(NomeArquivoMfdPaf.isEmpty());
  EXPECT_FALSE(Roteiro.Mostrou("Arquivo ("));
  EXPECT_FALSE(h.isVisible());
}

TEST_F(LeiturasEcf, EspelhoRecusaOsModelosSemMfd) {
  for (const char* modelo : {"Urano 1EFC", "Epson TM-T81FII", "Elgin FIT", "Urano FIT", "Sweda IF ST200",
                             "Sweda IFS-7000 I", "Elgin ECF IF 500 1E", "Bematech - MP20-FI",
                             "Bematech - MP4000 TH FI"}) {
    PrepararPaf(modelo);
    Roteiro.Limpar();
    TMenuPafEspelhoMFD f;
    Ativar(&f);
    f.edtDataInicioEspMFD->setText("01/02/24");
    f.edtDataFimEspMFD->setText("29/02/24");
    Roteiro.Responder("SIM");
    f.EspelhoMfdSiga->click();
    EXPECT_TRUE(Roteiro.Mostrou("Função não suportada pelo modelo de ECF utilizado")) << modelo << " "
                                                                                     << Roteiro.Textos().toStdString();
    EXPECT_TRUE(f.isVisible()) << modelo;
  }
}

// The mirror's dates keep their two-digit year: typed with it, or with the
// whole year as a clerk types the date elsewhere, the field holds the same
// day, never the year cut to its century ("01/01/20" for 2027).
TEST_F(LeiturasEcf, EspelhoComAnoDeDoisOuQuatroDigitos) {
  PrepararPaf("Bematech - MP2100 TH FI");
  TMenuPafEspelhoMFD f;
  Ativar(&f);
  const struct {
    const char* digitado;
    const char* campo;
  } casos[] = {
      {"01012027", "01/01/27"}, {"010127", "01/01/27"}, {"31121999", "31/12/99"},
      {"15032020", "15/03/20"}, {"150320", "15/03/20"},  {"0101274", "01/01/27"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.digitado);
    f.edtDataInicioEspMFD->setFocus();
    Tecla(Qt::Key_Home);
    Digitar(QString::fromLatin1(c.digitado));
    EXPECT_EQ(f.edtDataInicioEspMFD->text(), QString::fromLatin1(c.campo));
  }
  // Typed over: Home, the day again, the year whole.
  Tecla(Qt::Key_Home);
  Digitar("0202");
  EXPECT_EQ(f.edtDataInicioEspMFD->text(), "02/02/27");
  Digitar("2028");
  EXPECT_EQ(f.edtDataInicioEspMFD->text(), "02/02/28");
}

TEST_F(LeiturasEcf, EspelhoBematechEDarumaPorCoo) {
  PrepararPaf("Bematech - MP2100 TH FI");
  Movimento();
  QStringList argumentos;
  TrocarSlot("Yanco.BemaEspelhoMFD", [&, original = Original("Yanco.BemaEspelhoMFD")](const QStringList& a) {
    argumentos = a;
    return original(a);
  });
  TMenuPafEspelhoMFD f;
  Ativar(&f);
  f.edtDataInicioEspMFD->setText("01/02/24");
  f.edtDataFimEspMFD->setText("29/02/24");
  Roteiro.Responder("SIM");
  f.EspelhoMfdSiga->click();
  EXPECT_EQ(argumentos.mid(0, 3), (QStringList{"01/02/2024", "29/02/2024", "D"}));
  EXPECT_EQ(FalhasEad(PastaTxt() + "EspelhoData.txt"), QStringList{});
  EXPECT_TRUE(Roteiro.Mostrou("Arquivo (EspelhoData.txt) Gerado no Diretório (")) << Roteiro.Textos().toStdString();
  EXPECT_FALSE(f.isVisible());

  // Daruma by COO: an earlier run's "retorno.txt" is never taken for the
  // mirror when the library writes none.
  PrepararPaf("Daruma FS700");
  EscreverArquivo("retorno.txt", "ESPELHO ANTIGO\r\n");
  QFile::remove(PastaTxt() + "EspelhoCoo.txt");
  TrocarSlot("Daruma.DownloadEspelhoMFD", [](const QStringList&) { return 1; });
  TMenuPafEspelhoMFD g;
  Ativar(&g);
  Roteiro.Responder("SIM");
  g.EspelhoMFDSigaCooClick();
  EXPECT_TRUE(Roteiro.Mostrou("Ocorreu um erro ao gerar o arquivo na ECF"));
  EXPECT_FALSE(QFile::exists(PastaTxt() + "EspelhoCoo.txt"));
  // With the library's file: copied, ended, signed.
  OperacoesPaf().Memoria["Daruma.DownloadEspelhoMFD"] = slotsOriginais["Daruma.DownloadEspelhoMFD"];
  Movimento();
  TMenuPafEspelhoMFD h;
  Ativar(&h);
  Roteiro.Responder("SIM");
  h.EspelhoMFDSigaCooClick();
  EXPECT_EQ(FalhasEad(PastaTxt() + "EspelhoCoo.txt"), QStringList{}) << Roteiro.Textos().toStdString();
}

// ---------------------------------------------------------------------------
// CAT-52

TEST_F(LeiturasEcf, Cat52DatasPorModelo) {
  const struct {
    const char* modelo;
    bool fimVisivel;
  } casos[] = {{"Sweda IF ST200", false}, {"Sweda IFS-7000 I", true}};
  for (const auto& c : casos) {
    PrepararPaf(c.modelo);
    auto d = Cat52();
    EXPECT_EQ(d->edtDataFinal->isVisible(), c.fimVisivel) << c.modelo;
    EXPECT_EQ(d->LbFimCat->isVisible(), c.fimVisivel) << c.modelo;
    // The working date itself is refused.
    d->edtDataInicio->setText("15/03/2024");
    d->BtSigaClick();
    EXPECT_TRUE(Roteiro.Mostrou("ANA, a data início não pode ser >= a data de hoje !!!")) << c.modelo;
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(Log("Fiscal"), "0");
  }

  // Bematech: the day's CAT-52 records, logged, closed.
  PrepararPaf("Bematech - MP2100 TH FI");
  Movimento();
  auto d = Cat52();
  d->edtDataInicio->setFocus();
  Tecla(Qt::Key_Home);
  DigitarEnter("14032024");
  d->BtSigaClick();
  EXPECT_TRUE(QFile::exists(Raiz() + "CAT52.txt"));
  EXPECT_EQ(DetalheLog("Fiscal"), "Cat52");
  EXPECT_FALSE(d->isVisible());

  // Esc in an edit closes without producing.
  auto e = Cat52();
  e->edtPathCat52->setFocus();
  Digitar("c:/cat");
  EXPECT_EQ(e->edtPathCat52->text(), "C:/CAT");
  Tecla(Qt::Key_Escape);
  EXPECT_FALSE(e->isVisible());
  EXPECT_EQ(Log("Fiscal"), "1");
}

// ---------------------------------------------------------------------------
// Detail tape

class FitaDetalhe : public LeiturasEcf {
protected:
  void PrepararFita() {
    PrepararPaf("Bematech - MP2100 TH FI");
    db->CriaEstoque();
    Sql("delete from estoque", Nome());
    // "111" is product A's code and product B's supplier code: B is taken.
    Sql("insert into estoque (empresa,codigo,codigofornecedor,descricao,detalhada,unidade,tributaria) values "
        "('LOJA','111','A-FORN','PRODUTO A','A DETALHADO','UN','00'),"
        "('LOJA','B1','111','PRODUTO B','B DETALHADO','KG','00'),"
        "('LOJA','222','','PRODUTO C','','UN','00'),"
        "('LOJA','333','','PRODUTO D','','LT','60')",
        Nome());
    TEcfEmulada& e = EcfEmulada();
    e.Conectar("Emul");
    // Coupon 1: three items, the second cancelled, the third of 1,5.
    ASSERT_TRUE(e.AbrirCupom());
    ASSERT_TRUE(e.VenderItem(TItemEcf{"111", "PRODUTO B", "T1700", 2000, 350, 0, false}));
    ASSERT_TRUE(e.VenderItem(TItemEcf{"222", "PRODUTO C", "T1700", 1000, 1000, 0, false}));
    ASSERT_TRUE(e.CancelarItem(2));
    ASSERT_TRUE(e.VenderItem(TItemEcf{"333", "PRODUTO D", "T1700", 1500, 300, 0, false}));
    ASSERT_TRUE(e.FecharCupom());
    cooUm = e.Coo();
    // Coupon 2: its sale was recorded with its items.
    Cupom(500);
    cooDois = e.Coo();
    const QString serie = NumeroFabricacaoEcf;
    Sql(QString("insert into venda (numero,tipo,empresa,cupomfiscal,data,observacao) values "
                "('VN-00000001/24','1','LOJA','%1','2024-03-15','ECF %3'),"
                "('VN-00000002/24','1','LOJA','%2','2024-03-15','ECF %3')")
            .arg(cooUm, 6, 10, QChar('0'))
            .arg(cooDois, 6, 10, QChar('0'))
            .arg(serie),
        Nome());
    Sql("insert into vendadet (numero,codigo,qtde,total) values ('VN-00000002/24','1',1,5)", Nome());
  }
  // The dialog as the utilities window opens it, its mirror written.
  std::unique_ptr<TCaixaGeralCapturarFitaDetalhe> Dialogo() {
    auto d = Aberto(&TCaixaGeralCapturarFitaDetalhe::Executar);
    d->DialogFitadetalhe = [this] { return PastaTxt() + "EspelhodaMFD-PAF.txt"; };
    return d;
  }
  QString Itens(const QString& numero) {
    return V("select group_concat(concat_ws('|',classificacaofiscal,codigo,codigofornecedor,descricao,detalhada,"
             "unidade,sittrib,tipo,empresa,data,qtde,precovenda,total) order by classificacaofiscal) from "
             "vendadet where numero='" +
             numero + "'");
  }
  int cooUm = 0, cooDois = 0;
};

TEST_F(FitaDetalhe, EspelhoECapturaReconstroemOsItens) {
  PrepararFita();
  auto d = Dialogo();
  EXPECT_TRUE(d->RadioButton6->isChecked());
  d->EdtCooInicio->setText("000001");
  d->EdtCooFim->setText("000099");
  d->CapturaMdfClick();
  EXPECT_TRUE(Roteiro.Mostrou("Fim da Captura ! Arquivo gerado na pasta ")) << Roteiro.Textos().toStdString();
  ASSERT_TRUE(QFile::exists(PastaTxt() + "EspelhodaMFD-PAF.txt"));
  if (const QByteArray destino = qgetenv("VARNEL_TELA_FITA_DETALHE"); !destino.isEmpty())
    d->grab().save(QString::fromLocal8Bit(destino));

  // A missing serial is refused before anything.
  d->IniciaCapturaFitaClick();
  EXPECT_TRUE(Roteiro.Mostrou("Para continuar, preencha o número de série da impressora !"));
  // A file choice cancelled leaves the dialog idle.
  d->EdtSerieImp->setText(NumeroFabricacaoEcf);
  d->DialogFitadetalhe = [] { return QString(); };
  d->IniciaCapturaFitaClick();
  EXPECT_FALSE(d->IniciaCapturaFita->isHidden());
  EXPECT_TRUE(d->CancelaCapturaFita->isHidden());
  EXPECT_FALSE(d->EdtSerieImp->isReadOnly());
  EXPECT_FALSE(d->Rodando());

  d->DialogFitadetalhe = [this] { return PastaTxt() + "EspelhodaMFD-PAF.txt"; };
  Roteiro.Limpar();
  d->IniciaCapturaFitaClick();
  // Three rows written, the cancelled one removed: 2. The code "111" is
  // product B's supplier code; the 1,5 item took two lines.
  EXPECT_EQ(Itens("VN-00000001/24"),
            "001|B1|111|PRODUTO B|B DETALHADO|KG|00|1|LOJA|2024-03-15|2.0000|3.5000|7.0000,"
            "003|333||PRODUTO D||LT|60|1|LOJA|2024-03-15|1.5000|3.0000|4.5000")
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(Itens("VN-00000002/24"), "1|1.0000|5.0000");
  EXPECT_TRUE(Roteiro.Mostrou("Total de itens capturados 2")) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(DetalheLog("Captura Fita Detalhe").endsWith("Foi incluido 2 Registros no VendaDet!"));
  EXPECT_FALSE(d->IniciaCapturaFita->isHidden());
  EXPECT_FALSE(d->EdtSerieImp->isReadOnly());

  // Once more: every sale now has its items; nothing is written.
  Roteiro.Limpar();
  d->IniciaCapturaFitaClick();
  EXPECT_TRUE(Roteiro.Mostrou("Total de itens capturados 0")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select count(*) from vendadet"), "3");
}

// A coupon's items go in one statement whatever their number: the sale
// found, the check that it has none yet and the insert in one transaction,
// each product read once by code and by supplier code; an item the tape
// shows cancelled is never written.
TEST_F(FitaDetalhe, CupomEmUmComandoPorEscrita) {
  PrepararFita();
  TCupomFitaPaf cupom;
  cupom.Coo = QStringLiteral("%1").arg(cooUm, 6, 10, QChar('0'));
  for (int i = 1; i <= 8; ++i)
    cupom.Lancamentos << TLancamentoFitaPaf{false, QStringLiteral("%1").arg(i, 3, 10, QChar('0')),
                                            i % 2 ? QStringLiteral("111") : QStringLiteral("333"), 1, 2, 2};
  cupom.Lancamentos << TLancamentoFitaPaf{true, QStringLiteral("004"), QString(), 0, 0, 0};
  TFitaDetalheDados dados(Proceda->VarnelRede);
  SondaDoBanco() = SondaBanco{};
  const TResultadoFitaPaf r = dados.Capturar(NumeroFabricacaoEcf, cupom);
  EXPECT_TRUE(r.Capturado);
  EXPECT_EQ(r.Inseridos, 8);
  EXPECT_EQ(r.Cancelados, 1);
  EXPECT_EQ(SondaDoBanco().Comandos, 5 + 4);
  EXPECT_EQ(V("select group_concat(classificacaofiscal order by recno) from vendadet where numero='VN-00000001/24'"),
            "001,002,003,005,006,007,008");
  // Each row's digest, written by the insert, verifies against its sale.
  EXPECT_EQ(V("select count(*) from vendadet" + JuncaoDigesto("vendadet") +
              " where vendadet.numero='VN-00000001/24' and (vendadet.md5 is null or vendadet.md5<>" +
              ExpressaoDigesto("vendadet") + ")"),
            "0");
}

// The operator's road: the serial typed, Tab to the capture, Enter.
TEST_F(FitaDetalhe, CapturaPeloTeclado) {
  PrepararFita();
  auto d = Dialogo();
  const QRect tela = QGuiApplication::primaryScreen()->geometry();
  EXPECT_TRUE(tela.contains(d->frameGeometry())) << d->width() << "x" << d->height();
  d->CapturaMdfClick();
  d->EdtSerieImp->setFocus();
  Digitar(NumeroFabricacaoEcf);
  Tecla(Qt::Key_Tab);
  ASSERT_EQ(NomeFocado(), "IniciaCapturaFita");
  Roteiro.Limpar();
  Tecla(Qt::Key_Return, "\r");
  EXPECT_TRUE(Roteiro.Mostrou("Total de itens capturados 2")) << Roteiro.Textos().toStdString();
  Tecla(Qt::Key_Escape);
  EXPECT_FALSE(d->isVisible());
}

TEST_F(FitaDetalhe, EspelhoRecusaAMp20) {
  PrepararPaf("Bematech - MP20-FI");
  auto d = Dialogo();
  d->CapturaMdfClick();
  EXPECT_TRUE(Roteiro.Mostrou("Este modelo de impressora não da suporte a este comando!")) << Roteiro.Textos().toStdString();
  EXPECT_FALSE(QFile::exists(PastaTxt() + "EspelhodaMFD-PAF.txt"));
}

}  // namespace
