// Raw and drawn printing on this system: file printers, CUPS queues through
// the CUPS client programs, the default printer kept by the program.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "platform/impressora_desenho.h"
#include "platform/impressora_raw.h"
#include "platform/impressora_relatorio.h"
#include "platform/impressora_sistema.h"
#include "support/pdf_lido.h"

namespace {

QByteArray ler(const QString& caminho) {
  QFile f(caminho);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void escrever(const QString& caminho, const QByteArray& conteudo) {
  QFile f(caminho);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(conteudo);
}

// A settings folder of its own with two file printers, CAIXA the default,
// and CUPS programs that are not there.
class Impressoras : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(m_pasta.isValid());
    SistemaImpressao::DefinirPasta(m_pasta.path());
    SistemaImpressao::ProgramaLp() = m_pasta.filePath(QStringLiteral("sem-lp"));
    SistemaImpressao::ProgramaLpstat() = m_pasta.filePath(QStringLiteral("sem-lpstat"));
    QSettings ini(SistemaImpressao::ArquivoConfiguracao(), QSettings::IniFormat);
    ini.setValue(QStringLiteral("impressoras/CAIXA"), QStringLiteral("caixa.prn"));
    ini.setValue(QStringLiteral("impressoras/COZINHA"), QStringLiteral("cozinha.prn"));
    ini.setValue(QStringLiteral("windows/device"), QStringLiteral("  CAIXA,ARQUIVO,caixa.prn"));
  }
  void TearDown() override {
    SistemaImpressao::ProgramaLp() = QStringLiteral("lp");
    SistemaImpressao::ProgramaLpstat() = QStringLiteral("lpstat");
    ImpressoraDesenho().Reiniciar();
  }
  QString Arquivo(const char* nome) const { return m_pasta.filePath(QString::fromLatin1(nome)); }
  QTemporaryDir m_pasta;
};

TEST_F(Impressoras, ReciboChegaByteAByteNaImpressoraPadrao) {
  TRAWPrinter p;
  ASSERT_TRUE(p.BeginDoc());
  EXPECT_EQ(p.PrinterName, QStringLiteral("CAIXA"));  // leading blanks and the rest after the comma dropped
  EXPECT_TRUE(p.WriteLn(QStringLiteral("ABC")));
  EXPECT_TRUE(p.WriteLn(QStringLiteral("AÇÚCAR 1KG   R$ 4,50")));
  EXPECT_TRUE(p.Write(QStringLiteral("\x1b" "m")));  // a cut command passes untouched
  EXPECT_EQ(p.WriteBuffer("\0\xff", 2), 2);
  // Nothing reaches the printer before the document ends.
  EXPECT_FALSE(QFile::exists(Arquivo("caixa.prn")));
  ASSERT_TRUE(p.EndDoc());
  EXPECT_EQ(p.Estado(), 0);
  const QByteArray esperado = QByteArray("ABC\n\r") + "A\xC7\xDA" "CAR 1KG   R$ 4,50\n\r" + "\x1bm" + QByteArray("\0\xff", 2);
  EXPECT_EQ(ler(Arquivo("caixa.prn")), esperado);

  // A second job follows the first; a named printer takes its own.
  ASSERT_TRUE(p.BeginDoc());
  p.WriteLn(QStringLiteral("2"));
  ASSERT_TRUE(p.EndDoc());
  EXPECT_EQ(ler(Arquivo("caixa.prn")), esperado + "2\n\r");
  p.PrinterName = QStringLiteral("COZINHA");
  ASSERT_TRUE(p.BeginDoc());
  p.WriteLn(QStringLiteral("MESA 4"));
  ASSERT_TRUE(p.EndDoc());
  EXPECT_EQ(ler(Arquivo("cozinha.prn")), QByteArray("MESA 4\n\r"));
}

TEST_F(Impressoras, FalhasDeixamOEstadoOndeParouENadaPelaMetade) {
  TRAWPrinter p;
  // No open page: nothing is written.
  EXPECT_EQ(p.WriteBuffer("x", 1), 0);
  EXPECT_FALSE(p.Write(QStringLiteral("x")));
  // A printer that is not installed.
  p.PrinterName = QStringLiteral("NAO EXISTE");
  EXPECT_FALSE(p.BeginDoc());
  EXPECT_EQ(p.Estado(), 0);

  // A printer file in a missing folder: the document cannot end, the job is
  // then abandoned and no file appears.
  QSettings(SistemaImpressao::ArquivoConfiguracao(), QSettings::IniFormat)
      .setValue(QStringLiteral("impressoras/PERDIDA"), QStringLiteral("falta/perdida.prn"));
  p.PrinterName = QStringLiteral("PERDIDA");
  ASSERT_TRUE(p.BeginDoc());
  p.WriteLn(QStringLiteral("ABC"));
  EXPECT_FALSE(p.EndDoc());
  EXPECT_EQ(p.Estado(), 2);
  EXPECT_FALSE(p.UltimoErro().isEmpty());
  EXPECT_TRUE(p.Abort());
  EXPECT_FALSE(QFile::exists(Arquivo("falta/perdida.prn")));

  // Freeing the printer with a page open abandons the job.
  {
    TRAWPrinter q;
    ASSERT_TRUE(q.BeginDoc());
    q.WriteLn(QStringLiteral("ABANDONADO"));
  }
  EXPECT_FALSE(QFile::exists(Arquivo("caixa.prn")));
}

TEST_F(Impressoras, ImpressoraDeArquivoSoEntraComUmArquivoQueSePossaEscrever) {
  ASSERT_TRUE(QDir(m_pasta.path()).mkpath(QStringLiteral("cupons")));
  struct Caso {
    const char *nome, *arquivo, *motivo;  // motivo empty: taken
  };
  const QString ausente = QDir::toNativeSeparators(Arquivo("falta"));
  const std::string recusaPasta = "a pasta [" + ausente.toStdString() + "] do arquivo da impressora não existe";
  const Caso casos[] = {
      {"BALCAO", "cupons/balcao.prn", ""},
      {"ETIQUETA", "etiqueta.prn", ""},
      {"", "x.prn", "o nome da impressora não pode ficar em branco"},
      {"A", "  ", "o arquivo da impressora não pode ficar em branco"},
      {"A,B", "x.prn", "o nome da impressora não pode ter [,]"},
      {"PERDIDA", "falta/perdida.prn", recusaPasta.c_str()},
      {"PASTA", "cupons", "[cupons] é uma pasta, não um arquivo"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    QString erro;
    const bool aceita = SistemaImpressao::GravarImpressoraArquivo(QString::fromUtf8(c.nome), QString::fromUtf8(c.arquivo), &erro);
    EXPECT_EQ(aceita, !*c.motivo);
    EXPECT_EQ(erro.toStdString(), c.motivo);
    EXPECT_EQ(SistemaImpressao::Procurar(QString::fromUtf8(c.nome)).Nome.isEmpty(), !aceita);
  }
  // An absolute file in a missing folder is refused as well; the one taken
  // receives its job.
  QString erro;
  EXPECT_FALSE(SistemaImpressao::GravarImpressoraArquivo(QStringLiteral("FORA"), Arquivo("falta/fora.prn"), &erro));
  EXPECT_EQ(erro.toStdString(), recusaPasta);
  TRAWPrinter p;
  p.PrinterName = QStringLiteral("BALCAO");
  ASSERT_TRUE(p.BeginDoc());
  p.WriteLn(QStringLiteral("OK"));
  ASSERT_TRUE(p.EndDoc());
  EXPECT_EQ(ler(Arquivo("cupons/balcao.prn")), QByteArray("OK\n\r"));
}

TEST_F(Impressoras, FilaCupsRecebeOsBytesCrusPeloLp) {
  // CUPS programs that answer as the real ones do and keep what lp was given.
  escrever(Arquivo("lpstat"),
           "#!/bin/sh\n"
           "case \"$1\" in -e) printf 'FILA_TERMICA\\nLaser\\n';; -d) echo 'system default destination: Laser';; esac\n");
  escrever(Arquivo("lp"), QStringLiteral("#!/bin/sh\necho \"$@\" > '%1'\ncat > '%2'\n")
                              .arg(Arquivo("lp.args"), Arquivo("lp.dados"))
                              .toUtf8());
  for (const char* s : {"lp", "lpstat"})
    QFile::setPermissions(Arquivo(s), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  SistemaImpressao::ProgramaLp() = Arquivo("lp");
  SistemaImpressao::ProgramaLpstat() = Arquivo("lpstat");

  QStringList nomes;
  for (const auto& i : SistemaImpressao::Instaladas()) nomes << i.Nome;
  EXPECT_EQ(nomes, (QStringList{"FILA_TERMICA", "Laser", "CAIXA", "COZINHA"}));

  // Without an entry of the program's own, the CUPS default is the default.
  QSettings(SistemaImpressao::ArquivoConfiguracao(), QSettings::IniFormat).remove(QStringLiteral("windows"));
  TRAWPrinter p;
  ASSERT_TRUE(p.SetDefaultPrinter());
  EXPECT_EQ(p.PrinterName, QStringLiteral("Laser"));

  p.PrinterName = QStringLiteral("FILA_TERMICA");
  ASSERT_TRUE(p.BeginDoc());
  p.WriteLn(QStringLiteral("PÃO"));
  ASSERT_TRUE(p.EndDoc());
  EXPECT_EQ(ler(Arquivo("lp.args")).trimmed(), QByteArray("-d FILA_TERMICA -o raw"));
  EXPECT_EQ(ler(Arquivo("lp.dados")), QByteArray("P\xC3O\n\r"));

  // A queue that refuses the job: the document does not end.
  escrever(Arquivo("lp"), "#!/bin/sh\ncat >/dev/null\necho 'lp: recusado' >&2\nexit 1\n");
  ASSERT_TRUE(p.BeginDoc());
  p.WriteLn(QStringLiteral("X"));
  EXPECT_FALSE(p.EndDoc());
  EXPECT_EQ(p.UltimoErro(), QStringLiteral("lp: recusado"));
  p.Abort();
}

TEST_F(Impressoras, PaginaDesenhadaViraPdf) {
  // A report printed on a file printer becomes a PDF beside the printer's file.
  TRelatorio relatorio;
  relatorio.resize(400, 300);
  ASSERT_TRUE(relatorio.Print());
  EXPECT_TRUE(ler(Arquivo("caixa.prn.pdf")).startsWith("%PDF-"));
  EXPECT_FALSE(QFile::exists(Arquivo("caixa.prn.pdf.parcial")));

  // Each job of the file printer is kept, in the order printed: the latest
  // beside the printer's file, the earlier ones under their numbers.
  TImpressoraDesenho& p = ImpressoraDesenho();
  for (const char* texto : {"SEGUNDO TRABALHO", "TERCEIRO TRABALHO"}) {
    ASSERT_TRUE(p.BeginDoc());
    p.Canvas().drawText(100, 100, QString::fromLatin1(texto));
    ASSERT_TRUE(p.EndDoc()) << p.UltimoErro().toStdString();
  }
  const QStringList trabalhos = PdfsDaImpressora(Arquivo("caixa.prn.pdf"));
  ASSERT_EQ(trabalhos, (QStringList{Arquivo("caixa.prn.1.pdf"), Arquivo("caixa.prn.2.pdf"), Arquivo("caixa.prn.pdf")}));
  EXPECT_TRUE(ler(trabalhos[0]).startsWith("%PDF-"));  // the report drawn first
  EXPECT_EQ(TextoDoPdf(trabalhos[1]).trimmed(), QStringLiteral("SEGUNDO TRABALHO"));
  EXPECT_EQ(TextoDoPdf(trabalhos[2]).trimmed(), QStringLiteral("TERCEIRO TRABALHO"));
  // A kept job taken away leaves the numbers after it going on.
  QFile::remove(trabalhos[0]);
  EXPECT_EQ(ProximoPdfGuardado(Arquivo("caixa.prn.pdf")), Arquivo("caixa.prn.3.pdf"));

  // Or to a PDF file named for the job, replaced by the next one sent there;
  // a missing folder fails with no file.
  p.SaidaPdf(Arquivo("pagina.pdf"));
  ASSERT_TRUE(p.BeginDoc());
  p.Canvas().drawText(100, 100, QStringLiteral("Página"));
  ASSERT_TRUE(p.EndDoc());
  EXPECT_TRUE(ler(Arquivo("pagina.pdf")).startsWith("%PDF-"));
  EXPECT_EQ(PdfsDaImpressora(Arquivo("pagina.pdf")), QStringList{Arquivo("pagina.pdf")});
  p.SaidaPdf(Arquivo("pagina.pdf"));
  ASSERT_TRUE(p.BeginDoc());
  ASSERT_TRUE(p.EndDoc());
  EXPECT_EQ(PdfsDaImpressora(Arquivo("pagina.pdf")), QStringList{Arquivo("pagina.pdf")});
  p.SaidaPdf(Arquivo("falta/pagina.pdf"));
  EXPECT_FALSE(p.BeginDoc() && p.EndDoc());
  EXPECT_FALSE(QFile::exists(Arquivo("falta/pagina.pdf")));
}

}  // namespace
