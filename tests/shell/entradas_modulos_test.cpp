// Every module entry the program's code opens is registered by its module or
// listed among the modules not built yet: no name opens the placeholder by
// mistake (an entry misspelt, or registered under another name).
#include "support/teste.h"

#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>

#include "shell/janelas_consulta.h"
#include "shell/modulos_pendentes.h"

namespace {

// The entry names written in the sources, each with a file that opens it.
QMap<QString, QString> EntradasAbertasNasFontes(const QString& pasta) {
  // The ways the code opens an entry: the module calls, the menu's tables
  // (their table editors are entries of "TTabelasAdmin"), the document
  // opener's labels and the product register's tools.
  static const struct {
    QRegularExpression forma;
    const char* prefixo;
  } formas[] = {
      {QRegularExpression(QStringLiteral(
           R"re(\bChamar(?:Modulo)?\(\s*(?:QStringLiteral|QString::fromUtf8|QLatin1String)?\(?\s*"([^"]+)")re")),
       ""},
      {QRegularExpression(QStringLiteral(R"re(\b(?:Abrir|Entrada)\(\s*"[^"]*",\s*"[^"]*",\s*"[^"]*",\s*"([^"]+)")re")),
       ""},
      {QRegularExpression(QStringLiteral(R"re(\bEditor\(\s*"[^"]*",\s*"[^"]*",\s*"[^"]*",\s*"([^"]+)")re")),
       "TTabelasAdmin."},
      {QRegularExpression(QStringLiteral(R"re("(T[A-Za-z0-9_]+\.EditarDocumento)")re")), ""},
      {QRegularExpression(QStringLiteral(R"re(\bFerramenta\(\s*QStringLiteral\("([^"]+)")re")), ""},
  };
  QMap<QString, QString> entradas;
  QDirIterator it(pasta, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString arquivo = it.next();
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) continue;
    const QString texto = QString::fromUtf8(f.readAll());
    for (const auto& forma : formas) {
      for (QRegularExpressionMatchIterator m = forma.forma.globalMatch(texto); m.hasNext();) {
        const QString entrada = QString::fromLatin1(forma.prefixo) + m.next().captured(1);
        // A name completed at run time ("TTabelasAdmin." + ...) is not one.
        if (!entrada.endsWith(QLatin1Char('.'))) entradas.insert(entrada, arquivo.mid(pasta.size() + 1));
      }
    }
  }
  return entradas;
}

TEST(EntradasModulos, TodaEntradaAbertaEstaRegistradaOuPendente) {
  RegistrarJanelasConsulta();  // as the program does at start-up
  const QMap<QString, QString> abertas = EntradasAbertasNasFontes(QStringLiteral(VARNEL_PASTA_FONTES));
  ASSERT_GT(abertas.size(), 50);  // the walk found the sources
  const QStringList& pendentes = ModulosNaoConstruidos();
  QStringList soltas;
  for (auto i = abertas.cbegin(); i != abertas.cend(); ++i) {
    const QString janela = i.key().section(QLatin1Char('.'), 0, 0);
    if (Modulos().Definida(i.key()) || pendentes.contains(i.key()) || pendentes.contains(janela)) continue;
    soltas << i.key() + QStringLiteral(" (") + i.value() + QLatin1Char(')');
  }
  EXPECT_TRUE(soltas.isEmpty()) << "neither registered nor a module not built yet:\n"
                                << soltas.join(QLatin1Char('\n')).toStdString();
  // The list holds only what is not built: nothing of it is registered.
  for (const QString& p : pendentes) {
    EXPECT_FALSE(Modulos().Definida(p)) << p.toStdString();
    for (auto i = abertas.cbegin(); i != abertas.cend(); ++i)
      if (!p.contains(QLatin1Char('.')) && i.key().section(QLatin1Char('.'), 0, 0) == p) {
        EXPECT_FALSE(Modulos().Definida(i.key())) << i.key().toStdString() << " is registered; " << p.toStdString()
                                                  << " is listed as not built";
      }
  }
}

}  // namespace
