// The scripted TEF client of the tests: a request a client took and did not
// finish, because it went down with the program it runs in, is taken up by
// the next client over the same folders, so the journal keeps every request
// the program handed over, as the card networks' own clients (processes of
// their own) keep theirs.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/tef_cliente_emulado.h"
#include "platform/tef_troca.h"

using namespace TrocaTef;

namespace {

QByteArray requisicao(const QString& tipo, const QString& id) {
  return Conteudo({Linha(QStringLiteral("000"), tipo), Linha(QStringLiteral("001"), id),
                   QStringLiteral("999-999 = 0")});
}

TEST(ClienteTefEmulado, RequisicaoTomadaPorUmClienteParadoVaiAoDiarioUmaVez) {
  QTemporaryDir raiz;
  ASSERT_TRUE(raiz.isValid());
  const QString pedido = QDir(raiz.path()).filePath(QString::fromLatin1(DialReq));
  const QString resposta = QDir(raiz.path()).filePath(QString::fromLatin1(DialResp));
  ASSERT_TRUE(QDir().mkpath(QFileInfo(pedido).path()));
  ASSERT_TRUE(QDir().mkpath(QFileInfo(resposta).path()));
  const struct {
    const char* tipo;
    bool respondida;  // a card request is answered; a confirmation is not
  } casos[] = {{"CNF", false}, {"CRT", true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tipo);
    TClienteTefEmulado::LimparDiario(raiz.path());
    QFile::remove(resposta);
    // The client that stopped had moved the request out of the folder and
    // written nothing else; the program wrote the next one meanwhile.
    ASSERT_TRUE(GravarArquivo(pedido + QStringLiteral(".tomado"), requisicao(QString::fromLatin1(c.tipo), "7")));
    ASSERT_TRUE(GravarArquivo(pedido, requisicao(QStringLiteral("ATV"), "8")));
    TClienteTefEmulado cliente(raiz.path());
    cliente.Processar();
    EXPECT_EQ(TClienteTefEmulado::Diario(raiz.path()), QStringList{QString::fromLatin1(c.tipo)});
    EXPECT_FALSE(QFile::exists(pedido + QStringLiteral(".tomado")));
    EXPECT_TRUE(QFile::exists(pedido));
    EXPECT_EQ(QFile::exists(resposta), c.respondida);
    // The later request is taken on the next pass, and nothing twice.
    cliente.Processar();
    cliente.Processar();
    EXPECT_EQ(TClienteTefEmulado::Diario(raiz.path()), (QStringList{QString::fromLatin1(c.tipo), QStringLiteral("ATV")}));
    EXPECT_FALSE(QFile::exists(pedido));
  }
}

}  // namespace
