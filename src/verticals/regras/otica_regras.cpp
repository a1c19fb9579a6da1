/*
 * Supplies the optical shop's screens with their column names and captions, the search clause, and
 * the checks made before a customer or prescription is saved or a customer deleted. The column and
 * caption lists are parallel and matched by position, so they must change together. The checks
 * stop at the first problem and return it, and an empty result means that nothing was found
 * against the record.
 */
#include "verticals/regras/otica_regras.h"

namespace RegrasOtica {

// Built once, on the first call: 4 groups of 7 measures make 28 names. Position 9 is group 1,
// measure 2, so "olhoesqlongeeixo"; its caption is TitulosMedidas at 9 % 7 = 2, "Eixo Fixo".
const QStringList& ColunasMedidas() {
  static const QStringList c = [] {
    QStringList l;
    for (const char* grupo : {"dirlonge", "esqlonge", "dirperto", "esqperto"})
      for (const char* medida : {"esferico", "cilindrico", "eixo", "dnp", "pelicula", "alturapupilar", "adicao"})
        l << QStringLiteral("olho") + QLatin1String(grupo) + QLatin1String(medida);
    return l;
  }();
  return c;
}

const QStringList& TitulosMedidas() {
  static const QStringList t{QStringLiteral("Esférico"), QStringLiteral("Cilindro"),
                             QStringLiteral("Eixo Fixo"), QStringLiteral("Distância Naso Pupilar"),
                             QStringLiteral("Película"), QStringLiteral("Altura Pupilar"),
                             QStringLiteral("Adição")};
  return t;
}

// The animal wins when both are given, since it overwrites the same clause and the same bound
// value. "Mar" is bound as "Mar%", a match on the start of the name; the typed text stays out of
// the SQL. With both empty the clause is returned as constructed.
RegrasCliente::TClausula Filtro(const QString& cliente, const QString& animal) {
  RegrasCliente::TClausula c;
  if (!cliente.isEmpty()) {
    c.Sql = QStringLiteral("Fantasia like :filtro_otica");
    c.Valores[QStringLiteral("filtro_otica")] = cliente + QLatin1Char('%');
    c.Descricao = QStringLiteral("Cliente: ") + cliente;
  }
  if (!animal.isEmpty()) {
    c.Sql = QStringLiteral("nome like :filtro_otica");
    c.Valores[QStringLiteral("filtro_otica")] = animal + QLatin1Char('%');
    c.Descricao = QStringLiteral("Animal: ") + animal;
  }
  return c;
}

const QStringList& ColunasGrade() {
  static const QStringList c{QStringLiteral("fantasia"), QStringLiteral("empresa"), QStringLiteral("fonecomercial"),
                             QStringLiteral("foneresidencial"), QStringLiteral("fax")};
  return c;
}

const QStringList& TitulosGrade() {
  static const QStringList t{QStringLiteral("Nome Fantasia"), QStringLiteral("Empresa (F3)"),
                             QStringLiteral("Fone Comercial"), QStringLiteral("Fone Residencial"),
                             QStringLiteral("Fax")};
  return t;
}

// Gives back one of the grid's own names or nothing, so other text cannot reach the ordering: "
// Fantasia " gives "fantasia". The match is case-sensitive after lowering, so names in
// ColunasGrade must stay lower-case.
QString CampoOrdem(const QString& coluna) {
  const QString c = coluna.trimmed().toLower();
  return ColunasGrade().contains(c) ? c : QString();
}

// The order decides which message is shown when several rules fail. An empty callback skips its
// check.
std::optional<TRecusaOtica> ChecarCliente(const TClienteOtica& c, const TOpcoesOtica& opcoes,
                                          const std::function<bool(const QString&)>& especial,
                                          const std::function<bool(const QString&, qint64)>& fantasiaDeOutro) {
  const QString empresa = QStringLiteral("empresa");
  if (opcoes.MultiEmpresa) {
    std::optional<TRecusaOtica> r;
    if (c.Empresa.trimmed().isEmpty())
      r = TRecusaOtica{QStringLiteral("Empresa não Pode Ficar em branco, você está em ambiente Multi-Empresa !!!"),
                       empresa, true};
    else if (!opcoes.EmpresasVisiveis.contains(c.Empresa, Qt::CaseInsensitive))
      r = TRecusaOtica{QStringLiteral(", Empresa [") + c.Empresa +
                           QStringLiteral("] não Cadastrada na Tabela de Empresas. Verifique !!!"),
                       empresa};
    if (r) return r;
  }
  if (especial && especial(c.Nome))
    return TRecusaOtica{QStringLiteral(", não é permitido Apóstrofo na Razão Social !!!"), QStringLiteral("nome")};
  if (especial && especial(c.Fantasia))
    return TRecusaOtica{QStringLiteral(", não é permitido Apóstrofo no Nome Fantasia do Cliente."),
                        QStringLiteral("fantasia")};
  if (fantasiaDeOutro && fantasiaDeOutro(c.Fantasia, c.Recno))
    return TRecusaOtica{QStringLiteral(", Existe cliente com esse nome Fantasia !!!"), QStringLiteral("fantasia")};
  // In multi-company mode the company has already passed this same test, so this refuses just
  // outside it, and a blank company is accepted here.
  if (opcoes.ColunaEmpresa && !c.Empresa.trimmed().isEmpty() &&
      !opcoes.EmpresasVisiveis.contains(c.Empresa, Qt::CaseInsensitive))
    return TRecusaOtica{QStringLiteral(", Empresa não disponível !!!"), empresa};
  return std::nullopt;
}

// The uses are joined without a separator of their own, and an empty list of uses returns an empty
// text, which lets the deletion go ahead.
QString RecusaExclusao(bool vendas, const QStringList& tiposTitulos, bool receitas) {
  QString usos = vendas ? QStringLiteral("Movimentação de Estoque") : QString();
  usos += RegrasCliente::RotulosTitulos(tiposTitulos);
  if (receitas) usos += QStringLiteral("(Receitas de Ótica)");
  return usos.isEmpty() ? QString() : QStringLiteral("Impossível Excluir. Registro Usado em ") + usos + QStringLiteral(" !!!");
}

// A name of spaces counts as blank, and a doctor number of zero or less as no doctor. The
// customer's refusal alone sets the second field to true.
std::optional<TRecusaReceita> ChecarReceita(const QString& fantasia, qint64 medico, bool temData) {
  if (fantasia.trimmed().isEmpty())
    return TRecusaReceita{QStringLiteral(", Nome do cliente não pode ficar em branco !!!"), true};
  if (medico <= 0) return TRecusaReceita{QStringLiteral(", Nome do Médico não pode ficar em branco !!!")};
  if (!temData) return TRecusaReceita{QStringLiteral(", data não pode ficar em branco !!!")};
  return std::nullopt;
}

}  // namespace RegrasOtica
