/*
 * Decides from a one-character kind which way a line moves stock, and reads counters out of
 * document numbers. The recount and cancelling rules turn away malformed kinds first and answer 0
 * when nothing matches. TiposSql runs a recount rule over each candidate kind, which turns that
 * same rule into an SQL list.
 */
#include "schema/regras_estoque.h"

#include <QStringList>

namespace {

// One character of a kind; an empty or longer text is no kind.
bool umTipo(const QString& tipo) { return tipo.size() == 1 && !tipo.at(0).isSpace(); }

// An empty tipo would match any list, so callers check umTipo first.
bool contem(const char* lista, const QString& tipo) {
  return QLatin1String(lista).contains(tipo, Qt::CaseInsensitive);
}

}  // namespace

int EfeitoNaRecontagem(const QString& tipo, const QString& tiposSemEstoque) {
  // The exclusion list wins: with "2" in it, kind 2 gives 0 although it normally adds.
  if (!umTipo(tipo) || tiposSemEstoque.contains(tipo, Qt::CaseInsensitive)) return 0;
  if (contem(kTiposQueSomam, tipo)) return 1;
  if (contem(kTiposQueSubtraem, tipo)) return -1;
  return 0;
}

int EfeitoNaRecontagemServico(const QString& tipo, const QString& tiposSemEstoque) {
  if (!umTipo(tipo) || tiposSemEstoque.contains(tipo, Qt::CaseInsensitive)) return 0;
  return tipo == QLatin1String("0") ? -1 : 0;
}

int EfeitoNoEstorno(const QString& tipo) {
  if (!umTipo(tipo)) return 0;
  if (contem("06158PALU", tipo)) return 1;
  if (contem(kTiposQueSomam, tipo)) return -1;
  return 0;
}

int EfeitoNoSaldo(const QString& tipo) { return !tipo.isEmpty() && QStringLiteral("27BZF").contains(tipo) ? 1 : -1; }

double VariacaoDoSaldo(const QString& tipo, double quantidade, double fator) {
  return EfeitoNoSaldo(tipo) * quantidade * fator;
}

bool MargemAbaixoDoGrupo(double precoUnitario, double custo, double margemGrupo) {
  if (!(margemGrupo > 0) || !(custo > 0)) return false;
  // Cost 80 and price 100 make 25 percent: below a group margin of 30, but not below one of 25.
  return (precoUnitario - custo) / custo * 100 < margemGrupo;
}

QString TiposSql(int (*efeito)(const QString&, const QString&), int valor, const QString& tiposSemEstoque) {
  static const QString todos = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  QStringList lista;
  for (QChar c : todos)
    if (efeito(QString(c), tiposSemEstoque) == valor) lista << QLatin1Char('\'') + c + QLatin1Char('\'');
  return lista.join(QLatin1Char(','));
}

qint64 NumeroDoDocumento(const QString& numero, int largura) {
  // Text of three characters or fewer leaves no digits here and ends as -1, which keeps 0 usable
  // as a real number.
  const QString digitos = numero.mid(3, largura).trimmed();
  bool ok = false;
  const qint64 n = digitos.toLongLong(&ok);
  return ok && n >= 0 ? n : -1;
}
