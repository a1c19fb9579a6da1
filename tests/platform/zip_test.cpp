// Zip packages: round trips and damaged or unsafe archives.
#include <gtest/gtest.h>
#include <zip.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <sys/resource.h>

#include <vector>

#include "platform/zip.h"

namespace {

// Exercises ZipAdicionar, ZipGravar and ZipExtrair on real files in a temporary folder of each
// test. Where a test needs an archive of a special shape, or a look inside one, it uses libzip
// directly. The failing cases share one pattern: the call returns false, fills erro, and the files
// on disk are then compared with what was there before.
void gravar(const QString& caminho, const QByteArray& dados) {
  QFile f(caminho);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(dados);
}

// The marker tells a missing file from an empty one; without it, an empty entry that was never
// extracted would pass as correct.
QByteArray lerZip(const QString& caminho) {
  QFile f(caminho);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
}

// The fixed seed gives the same bytes on every run. Random bytes hardly compress, so an archive of
// them stays about as large as its input.
QByteArray aleatorio(int tamanho) {
  QRandomGenerator g(42);
  QByteArray r(tamanho, Qt::Uninitialized);
  for (char& c : r) c = char(g.bounded(256));
  return r;
}

class Zip : public ::testing::Test {
protected:
  QTemporaryDir dir;
  // Only builds the path; folders below dir have to be created by the test.
  QString Em(const QString& nome) const { return dir.filePath(nome); }
};

TEST_F(Zip, IdaEVoltaDeVariosArquivos) {
  const struct {
    const char* nome;
    QByteArray dados;
  } arquivos[] = {{"vazio.txt", QByteArray()},
                  {"texto.txt", QByteArray("linha 1\r\nlinha 2 com acentuação\r\n").repeated(200)},
                  {"dados.bin", aleatorio(100000)}};
  QDir().mkpath(Em(QStringLiteral("origem")));
  for (const auto& a : arquivos) {
    const QString caminho = Em(QStringLiteral("origem/") + QString::fromLatin1(a.nome));
    gravar(caminho, a.dados);
    // The first turn creates the package and the next ones add to it.
    ASSERT_TRUE(ZipAdicionar(Em(QStringLiteral("pacote.zip")), caminho));
  }
  // Adding a file of the same name replaces its entry.
  gravar(Em(QStringLiteral("origem/texto.txt")), "novo");
  ASSERT_TRUE(ZipAdicionar(Em(QStringLiteral("pacote.zip")), Em(QStringLiteral("origem/texto.txt"))));

  // Existing files of the target are overwritten.
  QDir().mkpath(Em(QStringLiteral("destino")));
  gravar(Em(QStringLiteral("destino/dados.bin")), "antigo");
  QString erro;
  ASSERT_TRUE(ZipExtrair(Em(QStringLiteral("pacote.zip")), Em(QStringLiteral("destino")), &erro))
      << erro.toStdString();
  // Four additions leave three files, as the second texto.txt replaced the first. Hidden files are
  // counted so that a leftover temporary one would show.
  EXPECT_EQ(QDir(Em(QStringLiteral("destino"))).entryList(QDir::Files | QDir::Hidden).size(), 3);
  EXPECT_EQ(lerZip(Em(QStringLiteral("destino/vazio.txt"))), QByteArray());
  EXPECT_EQ(lerZip(Em(QStringLiteral("destino/texto.txt"))), QByteArray("novo"));
  EXPECT_EQ(lerZip(Em(QStringLiteral("destino/dados.bin"))), arquivos[2].dados);
}

// An archive written whole from memory: its entries in order, any file of
// its name replaced (a damaged one too); refused without entries or without
// its folder, leaving nothing.
TEST_F(Zip, PacoteGravadoInteiroDaMemoria) {
  // The names are not in alphabetical order, so the check below can tell the order given from a
  // sorted one.
  const std::vector<std::pair<QString, QByteArray>> entradas = {
      {QStringLiteral("vazio.txt"), QByteArray()},
      {QStringLiteral("acentuação.txt"), QByteArray("linha 1\r\nlinha 2\r\n").repeated(300)},
      {QStringLiteral("dados.bin"), aleatorio(70000)}};
  const QString pacote = Em(QStringLiteral("pacote.zip"));
  // ZipGravar replaces this broken package, while ZipAdicionar refuses the same bytes in a later
  // test because it has to build on what is there.
  gravar(pacote, "PK\x03\x04 lixo");
  QString erro;
  ASSERT_TRUE(ZipGravar(pacote, entradas, &erro)) << erro.toStdString();
  {
    int codigo = 0;
    // ZIP_CHECKCONS asks libzip for stricter consistency checks on opening.
    zip_t* z = zip_open(QFile::encodeName(pacote).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &codigo);
    ASSERT_NE(z, nullptr);
    ASSERT_EQ(zip_get_num_entries(z, 0), zip_int64_t(entradas.size()));
    for (zip_uint64_t i = 0; i < entradas.size(); ++i)
      EXPECT_EQ(QString::fromUtf8(zip_get_name(z, i, ZIP_FL_ENC_GUESS)), entradas[i].first);
    zip_discard(z);
  }
  QDir().mkpath(Em(QStringLiteral("destino")));
  ASSERT_TRUE(ZipExtrair(pacote, Em(QStringLiteral("destino")), &erro)) << erro.toStdString();
  for (const auto& [nome, dados] : entradas) EXPECT_EQ(lerZip(Em(QStringLiteral("destino/") + nome)), dados);

  for (const QString& recusado : {Em(QStringLiteral("vazio.zip")), Em(QStringLiteral("sem/pasta/p.zip"))}) {
    SCOPED_TRACE(recusado.toStdString());
    // Cleared so that the text of the previous turn can't satisfy the check below.
    erro.clear();
    // The name picks the case: vazio.zip has a folder but no entries, the other has entries but no
    // folder.
    EXPECT_FALSE(ZipGravar(recusado, recusado.contains(QLatin1String("vazio")) ? decltype(entradas){} : entradas, &erro));
    EXPECT_FALSE(erro.isEmpty());
    EXPECT_FALSE(QFile::exists(recusado));
  }
}

// Each damaged or unsafe archive is refused and leaves the target as it was.
TEST_F(Zip, PacoteDanificadoNaoMudaODestino) {
  const QString origem = Em(QStringLiteral("dados.bin"));
  gravar(origem, aleatorio(50000));
  ASSERT_TRUE(ZipAdicionar(Em(QStringLiteral("bom.zip")), origem));
  const QByteArray bom = lerZip(Em(QStringLiteral("bom.zip")));

  QByteArray corrompido = bom;  // bytes changed inside the compressed data
  // The entry starts with a 30-byte header and the 9 bytes of its name, so bytes 200 to 215 fall
  // in its data. The size and the directory at the end stay intact, and the damage shows only when
  // the content is read.
  for (int i = 0; i < 16; ++i) corrompido[200 + i] = char(corrompido[200 + i] ^ 0x5a);
  gravar(Em(QStringLiteral("corrompido.zip")), corrompido);
  // A zip keeps its directory at the end, so half a file has lost it.
  gravar(Em(QStringLiteral("truncado.zip")), bom.left(bom.size() / 2));
  gravar(Em(QStringLiteral("texto.zip")), "isto não é um pacote");
  {
    // An entry that would land outside the target folder.
    int codigo = 0;
    zip_t* z = zip_open(QFile::encodeName(Em(QStringLiteral("fuga.zip"))).constData(), ZIP_CREATE, &codigo);
    ASSERT_NE(z, nullptr);
    static const char conteudo[] = "fora";
    // The good entry comes first, so an extraction that wrote files before checking all the names
    // would leave bom.txt behind. The array is static because libzip reads it only in zip_close,
    // and the last 0 keeps libzip from freeing it.
    zip_file_add(z, "bom.txt", zip_source_buffer(z, conteudo, 4, 0), 0);
    zip_file_add(z, "../fora.txt", zip_source_buffer(z, conteudo, 4, 0), 0);
    ASSERT_EQ(zip_close(z), 0);
  }
  for (const char* pacote : {"corrompido.zip", "truncado.zip", "texto.zip", "inexistente.zip", "fuga.zip"}) {
    SCOPED_TRACE(pacote);
    const QString destino = Em(QStringLiteral("destino_") + QString::fromLatin1(pacote));
    QDir().mkpath(destino);
    // Has the name of the entry in the damaged packages, so even a partial overwrite would be
    // noticed.
    gravar(destino + QStringLiteral("/dados.bin"), "antes");
    QString erro;
    EXPECT_FALSE(ZipExtrair(Em(QString::fromLatin1(pacote)), destino, &erro));
    EXPECT_FALSE(erro.isEmpty());
    EXPECT_EQ(QDir(destino).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("dados.bin")});
    EXPECT_EQ(lerZip(destino + QStringLiteral("/dados.bin")), QByteArray("antes"));
  }
  // From destino_fuga.zip, "../fora.txt" leads to the test's own folder, which is where it would
  // appear.
  EXPECT_FALSE(QFile::exists(Em(QStringLiteral("fora.txt"))));
}

TEST_F(Zip, CompactarFalhaSemMudarOPacote) {
  const QString arquivo = Em(QStringLiteral("a.txt"));
  gravar(arquivo, "abc");
  gravar(Em(QStringLiteral("danificado.zip")), "PK\x03\x04 lixo");
  const struct {
    QString pacote, arquivo;
  } casos[] = {{Em(QStringLiteral("sem/pasta/p.zip")), arquivo},
               {Em(QStringLiteral("p.zip")), Em(QStringLiteral("inexistente.txt"))},
               {Em(QStringLiteral("danificado.zip")), arquivo}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.pacote.toStdString());
    QString erro;
    EXPECT_FALSE(ZipAdicionar(c.pacote, c.arquivo, &erro));
    EXPECT_FALSE(erro.isEmpty());
  }
  // A missing source file must not leave a new, empty package.
  EXPECT_FALSE(QFile::exists(Em(QStringLiteral("p.zip"))));
  EXPECT_EQ(lerZip(Em(QStringLiteral("danificado.zip"))), QByteArray("PK\x03\x04 lixo"));
}

TEST_F(Zip, PacoteComMaisEntradasQueArquivosAbertos) {
  // A package of more entries than this process may hold open files.
  constexpr int kEntradas = 300;
  int codigo = 0;
  zip_t* z = zip_open(QFile::encodeName(Em(QStringLiteral("grande.zip"))).constData(), ZIP_CREATE, &codigo);
  ASSERT_NE(z, nullptr);
  std::vector<QByteArray> conteudos;
  conteudos.reserve(kEntradas);
  for (int i = 0; i < kEntradas; ++i) {
    // The buffers have to live until zip_close, which is when libzip reads them; hence the vector
    // outside the loop.
    conteudos.push_back(QByteArray::number(i).repeated(10));
    zip_source_t* fonte = zip_source_buffer(z, conteudos.back().constData(), zip_uint64_t(conteudos.back().size()), 0);
    ASSERT_GE(zip_file_add(z, QStringLiteral("pasta/arq%1.txt").arg(i).toUtf8().constData(), fonte, 0), 0);
  }
  ASSERT_EQ(zip_close(z), 0);

  rlimit antes{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &antes), 0);
  rlimit baixo = antes;
  // Only the soft limit is lowered, to 128 against 300 entries; the hard limit stays, so the old
  // value can be set again without privileges.
  baixo.rlim_cur = 128;
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &baixo), 0);
  QString erro;
  // Neither saida nor its subfolder pasta exists yet, so the extraction has to create both.
  const bool ok = ZipExtrair(Em(QStringLiteral("grande.zip")), Em(QStringLiteral("saida")), &erro);
  // Restored before the result is asserted: a failing ASSERT leaves the test at once and would
  // keep the low limit for the rest of the process.
  setrlimit(RLIMIT_NOFILE, &antes);
  ASSERT_TRUE(ok) << erro.toStdString();
  // First, middle and last entry stand for the contents, for example "150" ten times over in
  // arq150.txt; the count below covers the rest.
  for (int i : {0, 150, kEntradas - 1})
    EXPECT_EQ(lerZip(Em(QStringLiteral("saida/pasta/arq%1.txt").arg(i))), QByteArray::number(i).repeated(10));
  EXPECT_EQ(QDir(Em(QStringLiteral("saida/pasta"))).entryList(QDir::Files | QDir::Hidden).size(), kEntradas);
}

}  // namespace
