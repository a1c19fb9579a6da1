// The working folder tree and the picture library written at start-up.
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QFile>
#include <QColor>
#include <QImage>
#include <QImageReader>

#include <fcntl.h>
#include <sys/stat.h>
#include <ctime>

#include "shared/pastas_trabalho.h"
#include "shared/proceda.h"
#include "support/teste.h"

namespace {

class PastasTrabalho : public TesteComBanco {
protected:
  void Iniciar() {
    TApoioProceda apoio;
    apoio.CriaIcones();
  }
  QString Em(const QString& nome) const { return Pasta() + QLatin1Char('/') + nome; }
  QByteArray Ler(const QString& nome) const {
    QFile f(Em(nome));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
  }
  QStringList Bitmaps() const {
    return QDir(Em(QStringLiteral("bmp"))).entryList({QStringLiteral("*.bmp")}, QDir::Files);
  }
};

TEST_F(PastasTrabalho, PrimeiroInicioCriaPastasEFiguras) {
  Proceda->FormCreate();  // the hub's first start-up writes them, in an empty folder

  for (const char* pasta : {"banco", "txt", "adr", "xml", "xml/contabilidade", "txt/ponto", "htm", "pdf", "xls",
                            "bmp", "frp", "rav", "jpg", "som", "swf", "nfe", "nfe/xmlcompra", "nfe/backup", "foto",
                            "curso", "som/tespendente", "som/tesconcluido", "internet", "internet/enviar",
                            "internet/recebido", "internet/local", "png", "png/grupo", "png/kit", "png/estoque",
                            "imagem"})
    EXPECT_TRUE(QDir(Em(QString::fromLatin1(pasta))).exists()) << pasta;

  // 269 bitmaps: one in "imagem", the rest in "bmp", named as the library
  // names them; and the logo also as a JPEG.
  EXPECT_EQ(Bitmaps().size(), 268);
  for (const char* nome : {"LogomarcaParceiro.bmp", "Tessara.bmp", "Unidade.bmp", "ocorrencia.bmp", "semdireito80.bmp"})
    EXPECT_TRUE(Bitmaps().contains(QString::fromLatin1(nome))) << nome;
  EXPECT_TRUE(QFile::exists(Em(QStringLiteral("imagem/logodental.bmp"))));
  EXPECT_EQ(QImageReader(Em(QStringLiteral("bmp/logotipo.jpg"))).format(), QByteArray("jpeg"));

  // Files written from the same picture or glyph are the same image.
  const struct {
    const char *a, *b;
  } iguais[] = {{"oficina.bmp", "carro.bmp"},
                {"help.bmp", "novo.bmp"},
                {"lg.bmp", "logotipo.bmp"},
                {"Tessara.bmp", "tessaraorganizer32.bmp"}};
  for (const auto& p : iguais)
    EXPECT_EQ(Ler(QStringLiteral("bmp/") + QString::fromLatin1(p.a)),
              Ler(QStringLiteral("bmp/") + QString::fromLatin1(p.b)))
        << p.a;
  EXPECT_EQ(Ler(QStringLiteral("imagem/logodental.bmp")), Ler(QStringLiteral("bmp/logotipo.bmp")));
  EXPECT_NE(Ler(QStringLiteral("bmp/imtrue.bmp")), Ler(QStringLiteral("bmp/imfalse.bmp")));

  const struct {
    const char* nome;
    int largura, altura;
  } tamanhos[] = {{"carro.bmp", 32, 32},     {"grafico48.bmp", 48, 48},    {"relogio19.bmp", 19, 19},
                  {"micro22.bmp", 22, 22},   {"semdireito80.bmp", 80, 80}, {"logotipo.bmp", 320, 120},
                  {"vertical.bmp", 120, 320}, {"impressora.bmp", 96, 96}};
  for (const auto& t : tamanhos) {
    const QImage imagem(Em(QStringLiteral("bmp/") + QString::fromLatin1(t.nome)), "BMP");
    EXPECT_EQ(imagem.size(), QSize(t.largura, t.altura)) << t.nome;
  }
  // The missing right's sign: a red ring and bar on the white ground the
  // menu cuts out, so the picture under it still shows.
  const QImage sinal(Em(QStringLiteral("bmp/semdireito80.bmp")), "BMP");
  EXPECT_EQ(sinal.pixelColor(2, 2), QColor(Qt::white));
  EXPECT_EQ(sinal.pixelColor(40, 40).red(), 0xc6);   // the bar through the middle
  EXPECT_EQ(sinal.pixelColor(40, 9).red(), 0xc6);   // the ring's top
  EXPECT_EQ(sinal.pixelColor(24, 56), QColor(Qt::white));
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
}

TEST_F(PastasTrabalho, ProximoInicioGuardaAsFigurasDoUsuario) {
  Iniciar();
  const QByteArray carro = Ler(QStringLiteral("bmp/carro.bmp"));
  const QByteArray agenda = Ler(QStringLiteral("bmp/agenda.bmp"));
  QImage empresa(200, 80, QImage::Format_RGB32);
  empresa.fill(Qt::darkGreen);
  // The company's logo pair, a replaced logo and an edited workshop glyph.
  ASSERT_TRUE(empresa.save(Em(QStringLiteral("bmp/logotipo.bmp")), "BMP"));
  ASSERT_TRUE(empresa.save(Em(QStringLiteral("bmp/logotipo.jpg")), "JPEG"));
  ASSERT_TRUE(empresa.save(Em(QStringLiteral("bmp/lg.bmp")), "BMP"));
  ASSERT_TRUE(empresa.save(Em(QStringLiteral("bmp/oficina.bmp")), "BMP"));
  const QByteArray logoBmp = Ler(QStringLiteral("bmp/logotipo.bmp")), logoJpg = Ler(QStringLiteral("bmp/logotipo.jpg")),
                   lg = Ler(QStringLiteral("bmp/lg.bmp")), oficina = Ler(QStringLiteral("bmp/oficina.bmp"));
  // Pictures the program wrote: one deleted, one from an older version of it.
  QFile::remove(Em(QStringLiteral("bmp/carro.bmp")));
  const QByteArray antiga = "BM imagem de uma versão anterior";
  EscreverArquivo(QStringLiteral("bmp/agenda.bmp"), antiga);
  {
    QFile registro(Em(QStringLiteral("bmp/.figuras")));
    ASSERT_TRUE(registro.open(QIODevice::Append));
    registro.write("agenda.bmp\t" + QCryptographicHash::hash(antiga, QCryptographicHash::Md5).toHex() + "\n");
  }

  Iniciar();
  EXPECT_EQ(Ler(QStringLiteral("bmp/logotipo.bmp")), logoBmp);
  EXPECT_EQ(Ler(QStringLiteral("bmp/logotipo.jpg")), logoJpg);
  EXPECT_EQ(Ler(QStringLiteral("bmp/lg.bmp")), lg);
  EXPECT_EQ(Ler(QStringLiteral("bmp/oficina.bmp")), oficina);
  EXPECT_EQ(Ler(QStringLiteral("bmp/carro.bmp")), carro);
  EXPECT_EQ(Ler(QStringLiteral("bmp/agenda.bmp")), agenda);
  EXPECT_EQ(Bitmaps().size(), 268);

  // Without its workshop glyph the next start draws it again from the car.
  QFile::remove(Em(QStringLiteral("bmp/oficina.bmp")));
  Iniciar();
  EXPECT_EQ(Ler(QStringLiteral("bmp/oficina.bmp")), carro);
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
}

// A start of the program in a new process draws only the pictures whose
// files are not as it left them; a start by another program (another
// build, another toolkit) draws them all once, and writes none it finds.
TEST_F(PastasTrabalho, InicioDoMesmoProgramaDesenhaSoAsFigurasMudadas) {
  Iniciar();
  const QString marcas = Em(QStringLiteral("bmp/.figuras.marcas"));
  const QStringList todas = Bitmaps();
  QMap<QString, QByteArray> conteudos;
  for (const QString& nome : todas) conteudos.insert(nome, Ler(QStringLiteral("bmp/") + nome));
  QMap<QString, QDateTime> horas;
  for (const QString& nome : todas) horas.insert(nome, QFileInfo(Em(QStringLiteral("bmp/") + nome)).lastModified());
  // The drawings a start made in a process of its own.
  const auto desenhadas = [&] {
    TApoioProceda::EsquecerFiguras();
    const int antes = TApoioProceda::FigurasDesenhadas();
    Iniciar();
    return TApoioProceda::FigurasDesenhadas() - antes;
  };
  const auto linhaDaGeracao = [&] {
    for (const QByteArray& linha : Ler(QStringLiteral("bmp/.figuras.marcas")).split('\n'))
      if (linha.startsWith("#geracao\t")) return linha;
    return QByteArray();
  };
  ASSERT_FALSE(linhaDaGeracao().isEmpty());

  EXPECT_EQ(desenhadas(), 0);
  // One picture gone, one the user put in place of the program's.
  QFile::remove(Em(QStringLiteral("bmp/carro.bmp")));
  QImage usuario(40, 40, QImage::Format_RGB32);
  usuario.fill(Qt::darkBlue);
  ASSERT_TRUE(usuario.save(Em(QStringLiteral("bmp/agenda.bmp")), "BMP"));
  const QByteArray agendaDoUsuario = Ler(QStringLiteral("bmp/agenda.bmp"));
  EXPECT_EQ(desenhadas(), 2);
  EXPECT_EQ(Ler(QStringLiteral("bmp/carro.bmp")), conteudos.value(QStringLiteral("carro.bmp")));
  EXPECT_EQ(Ler(QStringLiteral("bmp/agenda.bmp")), agendaDoUsuario);

  // Marks another program left, and marks of the older kind, without the
  // line naming what drew them.
  std::vector<int> todasDesenhadas;
  for (const QByteArray& outra : {QByteArray("#geracao\toutro programa\n"), QByteArray()}) {
    QByteArray texto = Ler(QStringLiteral("bmp/.figuras.marcas"));
    texto.replace(linhaDaGeracao() + '\n', outra);
    EscreverArquivo(QStringLiteral("bmp/.figuras.marcas"), texto);
    todasDesenhadas.push_back(desenhadas());
    EXPECT_EQ(desenhadas(), 1) << "the user's picture alone, compared again";
  }
  EXPECT_GT(todasDesenhadas[0], 250);
  EXPECT_EQ(todasDesenhadas[1], todasDesenhadas[0]);
  for (const QString& nome : todas) {
    if (nome == QLatin1String("agenda.bmp")) continue;
    EXPECT_EQ(Ler(QStringLiteral("bmp/") + nome), conteudos.value(nome)) << nome.toStdString();
    if (nome != QLatin1String("carro.bmp")) {
      EXPECT_EQ(QFileInfo(Em(QStringLiteral("bmp/") + nome)).lastModified(), horas.value(nome)) << nome.toStdString();
    }
  }
  EXPECT_TRUE(QFileInfo::exists(marcas));
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
}

// A start that finds the library's folders, the record and the marks as the
// last start that went over every picture left them looks at no picture
// file. A picture removed, or the marks changed even in place, has the next
// start go over them all; one the user edited in place is kept either way.
TEST_F(PastasTrabalho, PastasComoOUltimoInicioAsDeixouNaoSaoRevistas) {
  const auto revistas = [&] {
    const int antes = TApoioProceda::FigurasConferidas();
    Iniciar();
    return TApoioProceda::FigurasConferidas() - antes;
  };
  const int todas = revistas();
  ASSERT_GT(todas, 250);
  // The times of the folders and of the record's files put back (to a
  // whole second: an older file system's), then a start that records them.
  const auto assentar = [&](int segundos, long nanos) {
    const timespec hora[2] = {{::time(nullptr) - segundos, nanos}, {::time(nullptr) - segundos, nanos}};
    for (const char* c : {"bmp", "imagem", "bmp/.figuras", "bmp/.figuras.marcas"})
      ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(Em(QString::fromLatin1(c))).constData(), hora, 0), 0) << c;
    EXPECT_EQ(revistas(), todas);
  };
  assentar(3600, 500);
  EXPECT_EQ(revistas(), 0);
  const auto emLugar = [&](const char* nome, const QByteArray& conteudo) {
    QFile f(Em(QString::fromLatin1(nome)));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.resize(0);
    f.write(conteudo);
  };
  emLugar("bmp/agenda.bmp", "BM a agenda do usuário");
  EXPECT_EQ(revistas(), 0);
  EXPECT_EQ(Ler(QStringLiteral("bmp/agenda.bmp")), QByteArray("BM a agenda do usuário"));

  const QByteArray carro = Ler(QStringLiteral("bmp/carro.bmp"));
  QFile::remove(Em(QStringLiteral("bmp/carro.bmp")));
  EXPECT_EQ(revistas(), todas);
  EXPECT_EQ(Ler(QStringLiteral("bmp/carro.bmp")), carro);
  EXPECT_EQ(Ler(QStringLiteral("bmp/agenda.bmp")), QByteArray("BM a agenda do usuário"));

  // Times of whole seconds a second before the record: too recent to count
  // on (a change in the same second would not show).
  assentar(1, 0);
  EXPECT_EQ(revistas(), todas);
  assentar(3600, 0);
  EXPECT_EQ(revistas(), 0);
  emLugar("bmp/.figuras.marcas", Ler(QStringLiteral("bmp/.figuras.marcas")) + "\n");
  EXPECT_EQ(revistas(), todas);
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
}

TEST_F(PastasTrabalho, PastaDeFigurasInacessivelAvisaSemParar) {
  EscreverArquivo(QStringLiteral("bmp"), "um arquivo no lugar da pasta");
  Iniciar();
  ASSERT_EQ(Roteiro.Mensagens().size(), 1u) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(Roteiro.Mensagens()[0].Texto.startsWith(QStringLiteral("Não foi possível gravar o arquivo (")));
  EXPECT_TRUE(QDir(Em(QStringLiteral("png/estoque"))).exists());
  EXPECT_TRUE(QFile::exists(Em(QStringLiteral("imagem/logodental.bmp"))));
}

TEST_F(PastasTrabalho, FigurasDosComponentes) {
  TApoioProceda apoio;
  EXPECT_EQ(apoio.Figura(QStringLiteral("LogomarcaParceiro")).size(), QSize(320, 120));
  EXPECT_EQ(apoio.Figura(QStringLiteral("Relatorio")).size(), QSize(32, 32));
  EXPECT_TRUE(apoio.Figura(QStringLiteral("inexistente")).isNull());
}

}  // namespace
