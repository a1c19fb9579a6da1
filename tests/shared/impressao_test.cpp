// The hub's printing: text jobs to a file or raw to the default printer, the
// thermal buffer, the printer list and the default printer, templates and
// reports.
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QTemporaryDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>

#include "platform/impressora_desenho.h"
#include "platform/impressora_relatorio.h"
#include "shared/print_dos.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"
#include "support/teste.h"

namespace {

// A file that is missing or cannot be opened reads as empty, so a check for empty output also
// covers a file that was never written.
QByteArray ler(const QString& caminho) {
  QFile f(caminho);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The hub over a program folder with the file printers given (the first is
// the default), no CUPS, and the current folder inside the program folder.
class Impressao : public TesteComBanco {
protected:
  // The base runs first because the paths below are built from Pasta(). The two program names are
  // settings shared by the whole process and point at files this fixture does not create; TearDown
  // has to put them back. The current folder is trabalho, apart from txt, so a test can tell a
  // file left in the working folder from one delivered to the program folder.
  void SetUp() override {
    TesteComBanco::SetUp();
    m_atual = QDir::currentPath();
    SistemaImpressao::ProgramaLp() = Pasta() + QStringLiteral("/sem-lp");
    SistemaImpressao::ProgramaLpstat() = Pasta() + QStringLiteral("/sem-lpstat");
    ImpressoraDesenho().Reiniciar();
    QDir(Pasta()).mkpath(QStringLiteral("txt"));
    QDir(Pasta()).mkpath(QStringLiteral("trabalho"));
    QDir::setCurrent(Pasta() + QStringLiteral("/trabalho"));
  }
  // Leaves the program folder before the base tears down. The hooks are cleared here because tests
  // install lambdas that hold references to their own locals; one left in place would point at
  // dead variables, also when an ASSERT ended the test early.
  void TearDown() override {
    QDir::setCurrent(m_atual);
    SistemaImpressao::ProgramaLp() = QStringLiteral("lp");
    SistemaImpressao::ProgramaLpstat() = QStringLiteral("lpstat");
    DefinirRoteiroModal(nullptr);
    Vizinhos().ExecutarModeloRelatorio = nullptr;
    Vizinhos().InternetReceber = nullptr;
    ImpressoraDesenho().Reiniciar();
    TesteComBanco::TearDown();
  }
  // Adds to the printers already in the configuration, without removing any, and makes the first
  // name the default. Each printer writes to its name in lower case plus .prn, so CAIXA goes to
  // caixa.prn, the name Saida reads back. The settings object goes out of scope on return, which
  // writes the values to the file.
  void Instalar(const QStringList& nomes) {
    QSettings ini(SistemaImpressao::ArquivoConfiguracao(), QSettings::IniFormat);
    for (const QString& n : nomes) ini.setValue(QStringLiteral("impressoras/") + n, n.toLower() + QStringLiteral(".prn"));
    if (!nomes.isEmpty())
      ini.setValue(QStringLiteral("windows/device"), nomes.first() + QStringLiteral(",ARQUIVO,x"));
  }
  // Reads the configuration again through a new settings object at each call, so a test sees what
  // the hub wrote. The text has the form name,ARQUIVO,path, and is empty when no default was set.
  QString Padrao() const {
    return QSettings(SistemaImpressao::ArquivoConfiguracao(), QSettings::IniFormat)
        .value(QStringLiteral("windows/device"))
        .toString();
  }
  QByteArray Saida(const QString& impressora) const {
    return ler(Pasta() + QLatin1Char('/') + impressora.toLower() + QStringLiteral(".prn"));
  }
  // Prints one whole job: a call that opens it, one call for each line, and a call that closes it.
  // The last two flags mark the opening and the closing. Both of those calls carry an empty text,
  // so a job of n lines makes n + 2 writes.
  void Job(const QString& modo, const QStringList& linhas, const QString& arquivo = QString()) {
    ImprimirDos(modo, QString(), nullptr, false, arquivo, true, false);
    for (const QString& l : linhas) ImprimirDos(modo, l, nullptr, false, arquivo, false, false);
    ImprimirDos(modo, QString(), nullptr, false, arquivo, false, true);
  }
  // The folder that was current before the test, restored by TearDown.
  QString m_atual;
};

TEST_F(Impressao, CupomEmModoRawVaiAImpressoraPadraoComLfCr) {
  Instalar({QStringLiteral("CAIXA"), QStringLiteral("BALCAO")});
  // PrinterName names a printer other than the default, and the output must still go to the
  // default, CAIXA.
  Proceda->PrintDos.PrinterName = QStringLiteral("BALCAO");
  // Five calls give five line ends, each LF then CR: an empty opening line, the three texts and an
  // empty closing line. The accented letters go out as one Latin-1 byte each, Ã as C3 and Ê as CA.
  Job(QStringLiteral("R"), {QStringLiteral("CUPOM NÃO FISCAL"), QStringLiteral("1 PÃO FRANCÊS  0,50"),
                           QStringLiteral("TOTAL R$ 0,50")});
  // The opening and closing calls write their empty lines too.
  EXPECT_EQ(Saida(QStringLiteral("CAIXA")),
            QByteArray("\n\rCUPOM N\xC3O FISCAL\n\r1 P\xC3O FRANC\xCAS  0,50\n\rTOTAL R$ 0,50\n\r\n\r"));
  EXPECT_TRUE(Saida(QStringLiteral("BALCAO")).isEmpty());
  // State 0 means the closing call left no job open behind it.
  EXPECT_EQ(Proceda->PrintDos.Estado(), 0);
  EXPECT_TRUE(Roteiro.Mensagens().empty());
}

TEST_F(Impressao, TextoEmArquivoFicaNaPastaTxt) {
  // A file name of blanks only falls back to PrintDos.txt. In this mode the lines end in CR LF,
  // not in the LF CR of raw printing.
  Job(QStringLiteral("F"), {QStringLiteral("RELAÇÃO"), QStringLiteral("fim")}, QStringLiteral("  "));
  EXPECT_EQ(ler(Pasta() + QStringLiteral("/txt/PrintDos.txt")), QByteArray("\r\nRELA\xC7\xC3O\r\nfim\r\n\r\n"));
  // A relative name, so this looks in the working folder: no copy of the job may stay there.
  EXPECT_FALSE(QFile::exists(QStringLiteral("PrintDos.txt")));

  // The viewer is asked for the copied file.
  QString mostrado;
  Vizinhos().MostrarMemo = [&](QWidget*, const QString& a, const QString&, const QString&) { mostrado = a; };
  // Opening and closing in the same call writes its text just once, with no empty lines around it.
  // The fourth argument asks for the viewer.
  ImprimirDos(QStringLiteral("F"), QStringLiteral("x"), nullptr, true, QStringLiteral("lista.txt"), true, true);
  Vizinhos().MostrarMemo = nullptr;
  EXPECT_EQ(mostrado, QStringLiteral("lista.txt"));
  EXPECT_EQ(ler(Pasta() + QStringLiteral("/txt/lista.txt")), QByteArray("x\r\n"));
  EXPECT_TRUE(Roteiro.Mensagens().empty());

  // The process's current folder moved elsewhere (another window's copy),
  // even gone: the job is the program folder's all the same.
  {
    // The temporary folder is deleted at the end of this block while it is still the current one,
    // so the job that follows runs with a current folder that no longer exists.
    QTemporaryDir outra;
    QDir::setCurrent(outra.path());
  }
  Job(QStringLiteral("F"), {QStringLiteral("depois")}, QStringLiteral("depois.txt"));
  EXPECT_EQ(ler(Pasta() + QStringLiteral("/txt/depois.txt")), QByteArray("\r\ndepois\r\n\r\n"));
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
}

TEST_F(Impressao, FalhaDeGravacaoAvisaENaoDeixaArquivoPelaMetade) {
  // The cases share one program folder and their order matters: the second removes the txt folder,
  // and only then can the third create a plain file under that name.
  struct Caso {
    const char* nome;
    const char* arquivo;
    std::function<void(const QString&)> preparar;
  } casos[] = {
      {"pasta do arquivo inexistente", "falta/relatorio.txt", [](const QString&) {}},
      {"pasta txt inexistente", "relatorio.txt", [](const QString& p) { QDir(p).rmdir(QStringLiteral("txt")); }},
      {"txt é um arquivo", "relatorio.txt",
       [](const QString& p) {
         // Opening for writing is enough to create the empty file; it closes when f goes out of
         // scope.
         QFile f(p + QStringLiteral("/txt"));
         f.open(QIODevice::WriteOnly);
       }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    c.preparar(Pasta());
    // Messages pile up over the cases, so each one is measured against the count before it. A job
    // makes three calls but may show only one error.
    const size_t antes = Roteiro.Mensagens().size();
    Job(QStringLiteral("F"), {QStringLiteral("linha")}, QString::fromLatin1(c.arquivo));
    ASSERT_EQ(Roteiro.Mensagens().size(), antes + 1);
    EXPECT_EQ(Roteiro.Mensagens().back().Tipo, QStringLiteral("ERRO"));
    EXPECT_TRUE(Roteiro.Mensagens().back().Texto.contains(QLatin1String("relatorio.txt")));
    // Checked in both places, the working folder and txt: a failed job leaves no file in either.
    EXPECT_FALSE(QFile::exists(QString::fromLatin1(c.arquivo)));
    EXPECT_FALSE(QFile::exists(Pasta() + QStringLiteral("/txt/relatorio.txt")));
  }
  // Raw printing without any printer: told, and the next job starts clean.
  Job(QStringLiteral("R"), {QStringLiteral("linha")});
  // This test installs no printer, so the raw job has no default to go to. State 0 afterwards
  // shows that the failure closed the job.
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("Não foi possível imprimir")));
  EXPECT_EQ(Proceda->PrintDos.Estado(), 0);
}

TEST_F(Impressao, TermicaDesenhaModelosListadosEImprimeOsOutrosCru) {
  Instalar({QStringLiteral("TERMICA")});
  // The thermal buffer: ImprimirTermica takes its lines from MemoApoio, which stays filled from
  // one model to the next.
  for (int i = 1; i <= 100; ++i) Proceda->MemoApoio << QStringLiteral("linha %1").arg(i);
  // None of these names is taken as a listed model, the empty one included, so each prints raw
  // with one LF CR for each of the 100 lines.
  for (const char* modelo : {"", "Epson - TM-T20", "Daruma DR700", "Bematech - MP4200"}) {
    SCOPED_TRACE(modelo);
    // Removed before each model so that the count of 100 belongs to this pass alone.
    QFile::remove(Pasta() + QStringLiteral("/termica.prn"));
    Proceda->PrintDos.PrinterName.clear();
    ImprimirTermica(QString::fromLatin1(modelo));
    const QByteArray raw = Saida(QStringLiteral("TERMICA"));
    EXPECT_EQ(raw.count("\n\r"), 100);
    EXPECT_TRUE(raw.startsWith("linha 1\n\rlinha 2\n\r"));
  }
  // A listed model: Courier New 7 bold drawn, as many lines as the page holds.
  EsperaTermicaMs = 0;
  ImprimirTermica(QStringLiteral("Bematech - MP4000TH"));
  // The wait is shared by the process, so it is put back before the first ASSERT, which would
  // leave the test at once on failure.
  EsperaTermicaMs = 1000;
  const QByteArray pdf = ler(Pasta() + QStringLiteral("/termica.prn.pdf"));
  ASSERT_TRUE(pdf.startsWith("%PDF-"));
  // Counts page objects; the lookahead keeps the /Pages tree node out. The 100 lines take two
  // pages.
  EXPECT_EQ(QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b(?!s)"))), 2);
  EXPECT_TRUE(Roteiro.Mensagens().empty());
}

TEST_F(Impressao, ListaEImpressoraPadrao) {
  // No printer at all.
  EXPECT_FALSE(Proceda->ExisteImpressora());
  ASSERT_TRUE(Roteiro.Mostrou(QStringLiteral("Não existe impressora definida")));
  EXPECT_EQ(Roteiro.Mensagens().back().Titulo, QStringLiteral("Atenção"));

  QSettings(SistemaImpressao::ArquivoConfiguracao(), QSettings::IniFormat)
      .setValue(QStringLiteral("impressoras/laser sala "), QStringLiteral("laser.prn"));
  // Runs after the entry above and keeps it, so three printers are installed and CAIXA is the
  // default. The name stored as "laser sala " is listed trimmed and in upper case.
  Instalar({QStringLiteral("CAIXA"), QStringLiteral("COZINHA")});
  Proceda->ListarImpressoras();
  EXPECT_EQ(Proceda->NomeImpressora.Items, (QStringList{"CAIXA", "COZINHA", "LASER SALA"}));
  EXPECT_TRUE(Proceda->ExisteImpressora());
  // Position of the default in the list, counted from 0.
  EXPECT_EQ(Proceda->ImpressoraAtual.Text, QStringLiteral("0"));

  Proceda->GuardarImpressoraPadrao();
  EXPECT_EQ(Proceda->NomeImpressoraPadrao.Text, QStringLiteral("CAIXA"));
  // The last field now holds the full path of the printer's file, where Instalar had written only
  // x.
  EXPECT_EQ(Padrao(), QStringLiteral("CAIXA,ARQUIVO,") + Pasta() + QStringLiteral("/caixa.prn"));

  // Choosing by name: a listed printer becomes the default, another name
  // writes the default back unchanged.
  int avisos = 0;
  // Counts only the notices for the windows section, the one that holds the default printer.
  QObject::connect(&SistemaImpressao::Avisos(), &SistemaImpressao::Aviso::ConfiguracaoMudou, Proceda.get(),
                   [&](const QString& s) { avisos += s == QLatin1String("windows"); });
  // The name is matched without regard to case or outer blanks, but the default is written as the
  // configuration spells it, with its trailing blank before the comma.
  Proceda->SelecionarImpressora(QStringLiteral(" Laser Sala"));
  EXPECT_TRUE(Padrao().startsWith(QLatin1String("laser sala ,")));
  EXPECT_EQ(Proceda->NomeImpressoraPadraoAtual(), QStringLiteral("LASER SALA"));
  Proceda->SelecionarImpressora(QStringLiteral("NAO INSTALADA"));
  EXPECT_TRUE(Padrao().startsWith(QLatin1String("laser sala ,")));
  EXPECT_GT(avisos, 0);

  // The default of start-up comes back before a preview prints.
  Proceda->NomeImpressoraPadrao.Text = QStringLiteral("cozinha");
  // The name is given in lower case and still finds COZINHA, at position 1 of the list, which both
  // position fields then show.
  Proceda->PrepararImpressoras();
  EXPECT_TRUE(Padrao().startsWith(QLatin1String("COZINHA,")));
  EXPECT_EQ(Proceda->ImpressoraNova.Text, QStringLiteral("1"));
  EXPECT_EQ(Proceda->ImpressoraAtual.Text, QStringLiteral("1"));

  // The choice window: "Siga" takes the chosen entry, "Esc" changes nothing.
  for (const char* botao : {"SaidaDefineImpressora", "SigaDefineImpressora"}) {
    QString titulo;
    // Takes the place of the user: the script receives the dialog, picks the first entry, CAIXA,
    // presses one button and returns the result that button set. Both passes pick the same entry,
    // so only the button differs.
    DefinirRoteiroModal([&](QDialog& d) {
      titulo = d.windowTitle();
      d.findChild<QComboBox*>(QStringLiteral("NomeImpressora"))->setCurrentIndex(0);
      d.findChild<QPushButton*>(QString::fromLatin1(botao))->click();
      return d.result();
    });
    Proceda->MostrarEscolhaImpressora();
    EXPECT_EQ(titulo, QStringLiteral("Define Impressora"));
  }
  // Before the window the default was COZINHA; confirming the entry made it CAIXA, at position 0.
  EXPECT_TRUE(Padrao().startsWith(QLatin1String("CAIXA,")));
  EXPECT_EQ(Proceda->ImpressoraNova.Text, QStringLiteral("0"));

  Proceda->LeTamanhoPapel();
  EXPECT_EQ(Proceda->ComprimentoPapelImpressora.Text, QStringLiteral("2100"));
  EXPECT_EQ(Proceda->AlturaPapelImpressora.Text, QStringLiteral("2970"));
}

TEST_F(Impressao, VerificarImpressoraAvisaSoQuandoPedido) {
  Instalar({QStringLiteral("CAIXA")});
  Proceda->ListarImpressoras();
  Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
  // Blanks and case do not matter here either. The second argument decides whether a missing
  // printer is reported: with "N" the answer is just false, with "S" the message is shown as well.
  EXPECT_TRUE(Proceda->VerificarImpressora(QStringLiteral(" caixa"), QStringLiteral("S")));
  EXPECT_FALSE(Proceda->VerificarImpressora(QStringLiteral("Laser"), QStringLiteral("N")));
  EXPECT_TRUE(Roteiro.Mensagens().empty());
  EXPECT_FALSE(Proceda->VerificarImpressora(QStringLiteral("Laser"), QStringLiteral("S")));
  ASSERT_EQ(Roteiro.Mensagens().size(), 1u);
  const MensagemMostrada& m = Roteiro.Mensagens().front();
  EXPECT_EQ(m.Texto, QStringLiteral("ANA, a impressora [Laser] não foi encontrada na lista de impressoras "
                                    "disponiveis não será possível Imprimir !!!"));
  EXPECT_EQ(m.Contagem, 5);
}

TEST_F(Impressao, ArquivoFaltandoEModeloDeRelatorio) {
  QStringList baixados;
  // Only records the request, as local path, a < sign and remote folder, and creates no file. That
  // is why GarantirArquivo still answers false after its download.
  Vizinhos().InternetReceber = [&](const QString& pasta, const QString& remoto, const QString& arquivo) {
    baixados << pasta + arquivo + QLatin1Char('<') + remoto;
  };
  QMap<QString, QString> entregues;
  Vizinhos().ExecutarModeloRelatorio = [&](const QString&, const QMap<QString, QString>& v) { entregues = v; };
  const QString frp = Pasta() + QStringLiteral("/frp/");

  // Missing: "S" downloads without a question; otherwise the question decides.
  EXPECT_FALSE(GarantirArquivo(frp, QStringLiteral("/r/"), QStringLiteral("a.fr3"), QStringLiteral("S")));
  EXPECT_TRUE(Roteiro.Mensagens().empty());
  // The question ends without a download: the list below still holds only a.fr3, and the template
  // hook received nothing.
  EXPECT_FALSE(ImprimirFastReport(QStringLiteral("vendas.fr3"), QStringLiteral("T1"), QString(), QString(), nullptr));
  ASSERT_EQ(Roteiro.Mensagens().size(), 1u);
  EXPECT_EQ(Roteiro.Mensagens().front().Titulo, QStringLiteral("Falta de Arquivo"));
  EXPECT_TRUE(Roteiro.Mensagens().front().Texto.contains(frp + QStringLiteral("vendas.fr3 ]")));
  EXPECT_EQ(baixados, QStringList{frp + QStringLiteral("a.fr3</r/")});
  EXPECT_TRUE(entregues.isEmpty());

  // Present: no question, and the template gets its six values.
  QDir(Pasta()).mkpath(QStringLiteral("frp"));
  // The file only has to exist: the hook replaces the report engine, so its content is not
  // interpreted.
  EscreverArquivo(QStringLiteral("frp/vendas.fr3"), "<modelo/>");
  Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
  Proceda->VersaoModulo.Text = QStringLiteral("4.60");
  EXPECT_TRUE(ImprimirFastReport(QStringLiteral("vendas.fr3"), QStringLiteral("Vendas"), QStringLiteral("Maio"),
                                 QStringLiteral("Loja 1"), nullptr));
  // Still the one message from the missing file above.
  EXPECT_EQ(Roteiro.Mensagens().size(), 1u);
  EXPECT_EQ(entregues.value(QStringLiteral("TituloPrincipal")), QStringLiteral("Vendas"));
  EXPECT_EQ(entregues.value(QStringLiteral("TituloTerciario")), QStringLiteral("Loja 1"));
  EXPECT_EQ(entregues.value(QStringLiteral("Operador")), QStringLiteral("ANA"));
  EXPECT_EQ(entregues.value(QStringLiteral("versaosistema")), QStringLiteral("4.60"));
  EXPECT_EQ(entregues.value(QStringLiteral("LogoTipo")), Pasta() + QStringLiteral("/bmp/logotipo.bmp"));
}

TEST_F(Impressao, PrepararRelatorioPorModo) {
  Instalar({QStringLiteral("LASER")});
  // The NF modes shift the whole report and leave the title at 0; the others keep the margin at 0
  // and centre the title. With the sizes below, (401 - 298) / 2 rounds down to 51 and (401 - 99) /
  // 2 is 151.
  struct Caso {
    const char* modo;
    bool previa;
    int margem;
    int tituloX;
  } casos[] = {{"VNF", true, 51, 0}, {"PNF", false, 51, 0}, {"V", true, 0, 151}, {"P", false, 0, 151}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.modo);
    // Without this, the PDF printed by PNF would still be there when the preview mode V checks
    // that nothing was printed.
    QFile::remove(Pasta() + QStringLiteral("/laser.prn.pdf"));
    TRelatorio relatorio;
    relatorio.resize(401, 300);
    // Declared after its parent, so it is destroyed first and leaves the report's child list; the
    // report never tries to delete an object on the stack. The same holds for titulo.
    QWidget rodape(&relatorio);
    rodape.resize(298, 20);
    relatorio.RodapePagina = &rodape;
    QLabel titulo(QStringLiteral("Vendas"), &relatorio);
    titulo.setGeometry(0, 10, 99, 20);
    bool previa = false;
    // The preview hook is shared by all reports and refers to a local of this pass, so it is set
    // anew each time and cleared after the loop.
    TRelatorio::Visualizador() = [&](TRelatorio&) { previa = true; };
    Proceda->PrepararRelatorio(nullptr, &relatorio, &titulo, nullptr, nullptr, QString::fromLatin1(c.modo));
    EXPECT_EQ(previa, c.previa);
    EXPECT_EQ(relatorio.MargemEsquerda, c.margem);
    EXPECT_EQ(titulo.x(), c.tituloX);
    // Preview and printing exclude each other: a PDF exists exactly when no preview was asked for.
    EXPECT_EQ(ler(Pasta() + QStringLiteral("/laser.prn.pdf")).startsWith("%PDF-"), !c.previa);
  }
  TRelatorio::Visualizador() = nullptr;
  EXPECT_TRUE(Roteiro.Mensagens().empty());
}

}  // namespace
