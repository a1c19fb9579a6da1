// The hub's file routines: text files, copies and renames, zip packages,
// pictures, the NF-e backup lookup and the failures of bad input.
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <csignal>

#include "platform/aplicacao.h"
#include "shared/proceda.h"
#include "support/teste.h"

namespace {

// The helpers all resolve names through Em, so a test names files relative to the folder Pasta()
// gives. Ler and Conteudo look at the disk through Qt and not through Proceda, so a routine is
// judged by the bytes and names it left behind.
class Arquivos : public TesteComBanco {
protected:
  QString Em(const QString& nome) const { return Pasta() + QLatin1Char('/') + nome; }
  // Reads without the text flag, so CR LF pairs stay visible in the result. A file that cannot be
  // opened gives a marker and not an empty array, so a missing file cannot pass for an empty one.
  QByteArray Ler(const QString& nome) const {
    QFile f(Em(nome));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
  }
  // Takes the write bit from the owner as well. On POSIX a rename over a file depends on the
  // folder's permissions and not on the file's, so a routine that replaces files that way must
  // look at this bit itself to refuse.
  void SomenteLeitura(const QString& nome) {
    QFile::setPermissions(Em(nome), QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
  }
  // Nothing but the named files in the folder (no temporary left behind).
  QStringList Conteudo(const QString& pasta = QString()) const {
    // Hidden entries are included so that a temporary whose name starts with a dot would show too.
    // Folders are not listed, and a folder that does not exist gives an empty list.
    return QDir(Em(pasta)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
  }
};

TEST_F(Arquivos, TextosGravadosLidosEReescritos) {
  Proceda->EscreveTxt(Em(QStringLiteral("a.txt")), QStringLiteral("ação"));
  // Text is stored as Latin-1 with a line end added: the four characters become four bytes (ç is
  // E7, ã is E3), followed by CR LF. In UTF-8 each accented letter would take two bytes.
  EXPECT_EQ(Ler(QStringLiteral("a.txt")), QByteArray("a\xe7\xe3o\r\n"));
  EXPECT_EQ(Proceda->LerTxt(Em(QStringLiteral("a.txt"))), QStringLiteral("ação"));

  Proceda->MemoApoio = QStringList{QStringLiteral("um"), QStringLiteral("dois"), QStringLiteral("três")};
  Proceda->EscreveTxtMemoApoio(Em(QStringLiteral("m.txt")));
  // MemoApoio is both the source of the write and the place LerTxt fills. Emptying it here means
  // the three lines counted below can only have come from the file.
  Proceda->MemoApoio.clear();
  // For the same three-line file, "N" answers with the last line and "S" with the first.
  EXPECT_EQ(Proceda->LerTxt(Em(QStringLiteral("m.txt")), QStringLiteral("N")), QStringLiteral("três"));
  EXPECT_EQ(Proceda->MemoApoio.size(), 3);
  EXPECT_EQ(Proceda->LerTxt(Em(QStringLiteral("m.txt")), QStringLiteral("S")), QStringLiteral("um"));
  // A missing file reads as empty text and shows nothing; the message check at the end of the test
  // covers this call too.
  EXPECT_EQ(Proceda->LerTxt(Em(QStringLiteral("inexistente.txt")), QStringLiteral("N")), QString());

  // Both rewriting routines append the two texts to the last line, after removing the blanks
  // around it, and turn bare LF into CR LF. In the first row "  linha 3  " becomes "linha 3", then
  // "linha 3EADassinatura". An empty file has no last line to extend and stays empty.
  const struct {
    const char* antes;
    const char* texto1;
    const char* texto2;
    // True picks ReEscreveTxtSemFinal, whose result has no CR LF after the last line.
    bool semFinal;
    const char* depois;
  } casos[] = {
      {"linha 1\r\nlinha 2\r\n  linha 3  \r\n", "EAD", "assinatura", false,
       "linha 1\r\nlinha 2\r\nlinha 3EADassinatura\r\n"},
      {"linha 1\nlinha 2", "EAD", "x", true, "linha 1\r\nlinha 2EADx"},
      {"linha 1\r\n fim \r\n", "", "", true, "linha 1\r\nfim"},
      {"", "EAD", "x", false, ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.antes);
    // Each round writes the file afresh, since the previous round has changed it.
    EscreverArquivo(QStringLiteral("r.txt"), c.antes);
    const QString arquivo = Em(QStringLiteral("r.txt"));
    const QString t1 = QString::fromLatin1(c.texto1), t2 = QString::fromLatin1(c.texto2);
    if (c.semFinal)
      Proceda->ReEscreveTxtSemFinal(arquivo, t1, t2);
    else
      Proceda->ReEscreveTxt(arquivo, t1, t2);
    EXPECT_EQ(Ler(QStringLiteral("r.txt")), QByteArray(c.depois));
  }
  EXPECT_FALSE(QFile::exists(Em(QStringLiteral("txt/tmpass.txt"))));
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
}

TEST_F(Arquivos, CopiarRenomearApagarEMedir) {
  EscreverArquivo(QStringLiteral("origem.txt"), "origem");
  EscreverArquivo(QStringLiteral("alvo.txt"), "alvo antigo");
  EXPECT_TRUE(Proceda->CopiaArquivo(Em(QStringLiteral("origem.txt")), Em(QStringLiteral("copia.txt"))));
  // The target already exists with other content: it is replaced, and the source name is gone
  // afterwards.
  EXPECT_TRUE(Proceda->RenomeiaArquivo(Em(QStringLiteral("copia.txt")), Em(QStringLiteral("alvo.txt")), "S"));
  EXPECT_EQ(Ler(QStringLiteral("alvo.txt")), QByteArray("origem"));
  EXPECT_FALSE(QFile::exists(Em(QStringLiteral("copia.txt"))));
  // A relative name is taken in the program folder.
  QDir::setCurrent(QDir::tempPath());
  // The working folder has just been moved elsewhere, so this passes only if both names are
  // resolved against the program folder.
  EXPECT_TRUE(Proceda->CopiaArquivo(QStringLiteral("origem.txt"), QStringLiteral("relativo.txt")));
  EXPECT_EQ(Ler(QStringLiteral("relativo.txt")), QByteArray("origem"));

  EscreverArquivo(QStringLiteral("vazio.txt"), "");
  EXPECT_EQ(Proceda->TamanhoArquivo(Em(QStringLiteral("vazio.txt"))), 0);
  EXPECT_EQ(Proceda->TamanhoArquivo(Em(QStringLiteral("origem.txt"))), 6);
  // A missing file measures 50 and not 0, so a caller cannot read zero as "not there".
  EXPECT_EQ(Proceda->TamanhoArquivo(Em(QStringLiteral("inexistente.txt"))), 50);

  EscreverArquivo(QStringLiteral("x1.tmp"), "");
  EscreverArquivo(QStringLiteral("X2.TMP"), "");
  // The lower-case mask must also take X2.TMP, even where the file system tells upper from lower
  // case; the listing below would show it otherwise.
  Proceda->ApagaArquivos(Em(QStringLiteral("*.tmp")));
  Proceda->ApagaArquivo(Em(QStringLiteral("vazio.txt")));
  EXPECT_EQ(Conteudo(), (QStringList{QStringLiteral("alvo.txt"), QStringLiteral("origem.txt"),
                                     QStringLiteral("relativo.txt")}));

  // Folders below the program folder are kept in lower case.
  Proceda->CriaPasta(Em(QStringLiteral("Som/TesPendente")));
  EXPECT_TRUE(QDir(Em(QStringLiteral("som/tespendente"))).exists());
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
}

// Every failure returns false or ends the operation, shows the system's
// message, and leaves the files that were there as they were.
TEST_F(Arquivos, EntradasRuinsFalhamSemEstragarArquivos) {
  EscreverArquivo(QStringLiteral("origem.txt"), "origem");
  EscreverArquivo(QStringLiteral("protegido.txt"), "protegido");
  SomenteLeitura(QStringLiteral("protegido.txt"));
  const QString origem = Em(QStringLiteral("origem.txt")), protegido = Em(QStringLiteral("protegido.txt"));
  // Neither folder of this path is ever created, so a write to it has nowhere to go.
  const QString semPasta = Em(QStringLiteral("sem/pasta/a.txt"));

  // Copies and renames report failure by returning false, the text routines by throwing EAbort.
  // Each row's lambda turns its own kind into one bool, so a single loop can check the result, the
  // message and its type.
  const struct {
    const char* nome;
    std::function<bool()> chamada;  // true when it failed as it should
    const char* mensagem;           // empty: no message
  } casos[] = {
      {"copia de arquivo inexistente", [&] { return !Proceda->CopiaArquivo(Em("nada.txt"), Em("b.txt")); },
       "Não foi possível fazer a cópia do arquivo ("},
      {"copia para pasta inexistente", [&] { return !Proceda->CopiaArquivo(origem, semPasta); },
       "Não foi possível fazer a cópia do arquivo ("},
      {"copia sobre arquivo protegido", [&] { return !Proceda->CopiaArquivo(origem, protegido); },
       "Não foi possível fazer a cópia do arquivo ("},
      {"renomear sobre protegido, avisando", [&] { return !Proceda->RenomeiaArquivo(origem, protegido, "S"); },
       "Não foi possível Renomear o arquivo ("},
      {"renomear inexistente, sem aviso", [&] { return !Proceda->RenomeiaArquivo(Em("nada.txt"), origem, "N"); },
       ""},
      {"texto em pasta inexistente",
       [&] {
         // Only EAbort counts as the expected failure: a normal return gives false, and an
         // exception of another type leaves the lambda and fails the test.
         try {
           Proceda->EscreveTxt(semPasta, "x");
         } catch (const EAbort&) {
           return true;
         }
         return false;
       },
       "Não foi possível gravar o arquivo ("},
      {"texto sobre protegido",
       [&] {
         try {
           Proceda->EscreveTxt(protegido, "x");
         } catch (const EAbort&) {
           return true;
         }
         return false;
       },
       "Não foi possível gravar o arquivo ("},
      {"reescrever inexistente",
       [&] {
         // The rewrite reads before it writes, so a missing file is reported as a reading failure.
         // The protected file in the next row can be read, so there the failure comes at the
         // writing step and has the other text.
         try {
           Proceda->ReEscreveTxt(Em("nada.txt"), "EAD", "x");
         } catch (const EAbort&) {
           return true;
         }
         return false;
       },
       "Não foi possível ler o arquivo ("},
      {"reescrever protegido",
       [&] {
         try {
           Proceda->ReEscreveTxt(protegido, "EAD", "x");
         } catch (const EAbort&) {
           return true;
         }
         return false;
       },
       "Não foi possível gravar o arquivo ("},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    // Messages pile up over the rows, so each row is judged by how many it adds and not by the
    // total.
    const auto antes = Roteiro.Mensagens().size();
    EXPECT_TRUE(c.chamada());
    const QString esperada = QString::fromUtf8(c.mensagem);
    if (esperada.isEmpty()) {
      EXPECT_EQ(Roteiro.Mensagens().size(), antes);
    } else {
      // Must stop the test when it fails, because the checks below use the last message, and
      // back() on an empty list is undefined.
      ASSERT_EQ(Roteiro.Mensagens().size(), antes + 1);
      // Only the fixed start is compared; what follows the parenthesis varies with the case.
      EXPECT_TRUE(Roteiro.Mensagens().back().Texto.startsWith(esperada)) << Roteiro.Textos().toStdString();
      EXPECT_EQ(Roteiro.Mensagens().back().Tipo, QStringLiteral("ERRO"));
    }
  }
  EXPECT_EQ(Ler(QStringLiteral("origem.txt")), QByteArray("origem"));
  EXPECT_EQ(Ler(QStringLiteral("protegido.txt")), QByteArray("protegido"));
  // Checked once after all the rows: no b.txt, no partial copy and no temporary may remain.
  EXPECT_EQ(Conteudo(), (QStringList{QStringLiteral("origem.txt"), QStringLiteral("protegido.txt")}));
}

// A full disk (here: a file-size limit) fails the write and keeps the old file.
TEST_F(Arquivos, DiscoCheioMantemOArquivoAnterior) {
  EscreverArquivo(QStringLiteral("grande.txt"), "conteúdo anterior");
  // Both files are written before the limit is lowered, since it would stop the test's own 200000
  // bytes as well.
  EscreverArquivo(QStringLiteral("origem.bin"), QByteArray(200000, 'x'));
  // Writing past the limit raises SIGXFSZ, which by default ends the process. Once ignored, the
  // write fails with an error instead, which is what the routines have to handle.
  const auto tratador = std::signal(SIGXFSZ, SIG_IGN);
  rlimit antes{};
  getrlimit(RLIMIT_FSIZE, &antes);
  rlimit limite = antes;
  // Only the soft limit goes down. The hard one is kept, so an ordinary process may raise the soft
  // limit again afterwards.
  limite.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
  bool abortou = false;
  try {
    Proceda->EscreveTxt(Em(QStringLiteral("grande.txt")), QString(100000, QLatin1Char('y')));
  } catch (const EAbort&) {
    abortou = true;
  }
  // Aims at the same target as the text write, so one comparison at the end shows that neither
  // failure touched the old content.
  const bool copiou = Proceda->CopiaArquivo(Em(QStringLiteral("origem.bin")), Em(QStringLiteral("grande.txt")));
  // The limit and the signal handler go back before any check, so that test output and later tests
  // are not held to 4096 bytes.
  setrlimit(RLIMIT_FSIZE, &antes);
  std::signal(SIGXFSZ, tratador);

  EXPECT_TRUE(abortou);
  EXPECT_FALSE(copiou);
  EXPECT_EQ(Roteiro.Mensagens().size(), 2u) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Ler(QStringLiteral("grande.txt")), QByteArray("conteúdo anterior"));
  EXPECT_EQ(Conteudo(), (QStringList{QStringLiteral("grande.txt"), QStringLiteral("origem.bin")}));
}

TEST_F(Arquivos, PacotesPeloHub) {
  EscreverArquivo(QStringLiteral("nota.xml"), "<nfe/>");
  ASSERT_TRUE(QDir().mkpath(Em(QStringLiteral("internet"))));
  ASSERT_TRUE(Proceda->CompactaArquivo(Em(QStringLiteral("nota.xml")), Em(QStringLiteral("internet/p.zip"))));
  const auto mensagens = Roteiro.Mensagens().size();

  // The timers are stopped while unpacking and come back as they were.
  Proceda->Relogio.start();
  // One timer runs and one stands still, so unpacking that simply restarted all of them would fail
  // the checks below.
  Proceda->TimerQuorel.stop();
  // The destination folder is not created by the test; unpacking has to make it.
  EXPECT_TRUE(Proceda->DescompactarArquivo(Em(QStringLiteral("internet/")), QStringLiteral("p.zip"),
                                           Em(QStringLiteral("internet/recebido"))));
  EXPECT_EQ(Ler(QStringLiteral("internet/recebido/nota.xml")), QByteArray("<nfe/>"));
  EXPECT_TRUE(Proceda->Relogio.isActive());
  EXPECT_FALSE(Proceda->TimerQuorel.isActive());
  EXPECT_FALSE(Proceda->Ativador.isActive());
  EXPECT_EQ(Roteiro.Mensagens().size(), mensagens);

  // A damaged package is a failure the user is told about, not a success.
  EscreverArquivo(QStringLiteral("internet/ruim.zip"), "PK\x03\x04 danificado");
  // The file starts with a zip entry's signature but holds no readable entry after it, so a look
  // at the first bytes alone would accept it.
  EXPECT_FALSE(Proceda->DescompactarArquivo(Em(QStringLiteral("internet")), QStringLiteral("ruim.zip"),
                                            Em(QStringLiteral("internet/local"))));
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("Não foi possível descompactar o arquivo (")));
  EXPECT_TRUE(Conteudo(QStringLiteral("internet/local")).isEmpty());
}

TEST_F(Arquivos, BackupDeNfePeloNumeroNaChaveDeAcesso) {
  // Access key: UF(2) AAMM(4) CNPJ(14) modelo(2) série(3) número(9) ...
  const auto chave = [](const char* numero) {
    // The fixed head has 2+4+14+2+3 = 25 digits, so the nine-digit number fills digits 26 to 34,
    // and the ten that follow bring the key to 44.
    return QStringLiteral("3524011234567800019055001") + QString::fromLatin1(numero) + QStringLiteral("1000012345");
  };
  QDir().mkpath(Em(QStringLiteral("nfe/backup")));
  for (const QString& nome : {chave("000000123") + QStringLiteral("-nfe.xml"),
                              chave("000001234") + QStringLiteral("-nfe.xml"),
                              chave("000000099") + QStringLiteral("-nfe.txt")})
    EscreverArquivo(QStringLiteral("nfe/backup/") + nome, "<nfeProc/>");
  EXPECT_EQ(chave("000000123").size(), 44);

  // The number is compared whole, after dropping blanks and thousands dots: " 1.234 " finds
  // 000001234. "12" finds nothing, although its digits occur inside both stored XML names, and
  // text without digits finds nothing either.
  const struct {
    const char* numero;
    QString arquivo;
  } casos[] = {{"123", chave("000000123") + QStringLiteral("-nfe.xml")},
               {" 1.234 ", chave("000001234") + QStringLiteral("-nfe.xml")},
               {"99", QString()},  // only XML files count
               {"12", QString()},
               {"abc", QString()}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.numero);
    EXPECT_EQ(Proceda->BackupXmlNfe(QString::fromLatin1(c.numero)).toStdString(), c.arquivo.toStdString());
  }
  // No backup folder at all.
  QDir(Em(QStringLiteral("nfe"))).removeRecursively();
  EXPECT_EQ(Proceda->BackupXmlNfe(QStringLiteral("123")), QString());
}

TEST_F(Arquivos, ConversaoDeFiguras) {
  // Width and height differ so that swapped sides would be noticed. Only sizes are compared later,
  // as JPEG does not keep exact colours.
  QImage figura(10, 8, QImage::Format_RGB32);
  figura.fill(Qt::red);
  ASSERT_TRUE(figura.save(Em(QStringLiteral("logo.bmp")), "BMP"));
  // The target name is not passed: it is the source's with the extension changed to jpg.
  EXPECT_TRUE(Proceda->BmpParaJpg(Em(QStringLiteral("logo.bmp"))));
  EXPECT_EQ(QImage(Em(QStringLiteral("logo.jpg"))).size(), figura.size());
  EXPECT_TRUE(Proceda->ConverterImagem(Em(QStringLiteral("logo.jpg")), Em(QStringLiteral("saida.bmp"))));
  // The call asked for saida.bmp, yet the picture is found as saida.png: ConverterImagem puts its
  // own extension on the target name.
  EXPECT_EQ(QImage(Em(QStringLiteral("saida.png")), "PNG").size(), figura.size());
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();

  Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
  EscreverArquivo(QStringLiteral("animacao.gif"), "GIF89a");
  EXPECT_FALSE(Proceda->ConverterImagem(Em(QStringLiteral("animacao.gif")), Em(QStringLiteral("animacao.png"))));
  ASSERT_EQ(Roteiro.Mensagens().size(), 1u);
  EXPECT_EQ(Roteiro.Mensagens()[0].Texto, QStringLiteral("ANA ,Imagem não suportada pela função "));
  // An unsupported format is told as a plain "OK" notice, unlike the "ERRO" type of the failed
  // file operations.
  EXPECT_EQ(Roteiro.Mensagens()[0].Tipo, QStringLiteral("OK"));
  EXPECT_FALSE(QFile::exists(Em(QStringLiteral("animacao.png"))));

  // A damaged bitmap is reported and writes nothing.
  EscreverArquivo(QStringLiteral("ruim.bmp"), "BM lixo");
  EXPECT_FALSE(Proceda->BmpParaJpg(Em(QStringLiteral("ruim.bmp"))));
  EXPECT_FALSE(QFile::exists(Em(QStringLiteral("ruim.jpg"))));
  EXPECT_EQ(Roteiro.Mensagens().size(), 2u);
}

}  // namespace
