/*
 * Turns the filled criteria of the panel into one SQL condition, the values it binds and a
 * readable description. Small lambdas share the clause and a counter: one appends a condition with
 * its description, one stores a value under a new name, and the criterion helpers combine the two.
 * The calls run in a fixed order, which sets both the bind numbers and the order of the
 * description.
 */
#include "crm/regras/clipot_filtro.h"

#include <QDateTime>

namespace RegrasClipot {

RegrasCliente::TClausula MontarFiltro(const TFiltroClipot& f) {
  RegrasCliente::TClausula c;
  int n = 0;
  const auto juntar = [&c](const QString& condicao, const QString& descricao) {
    if (!c.Sql.isEmpty()) c.Sql += QStringLiteral(" and ");
    c.Sql += condicao;
    c.Descricao += descricao;
  };
  // Returns the placeholder for the stored value: the first call stores c1 and gives ":c1". Each
  // call takes a new number, so two criteria never share a name.
  const auto valor = [&c, &n](const QVariant& v) {
    const QString nome = QStringLiteral("c%1").arg(++n);
    c.Valores[nome] = v;
    return QLatin1Char(':') + nome;
  };
  // A text criterion: the column begins with the value (or holds it anywhere).
  const auto texto = [&](const QString& digitado, const char* coluna, const char* rotulo, bool qualquerParte = false) {
    // A blank criterion leaves before valor is called and uses up no number. With Nome "ana" and
    // Cgc "12" the result is "Fantasia like concat(:c1,'%') and CGC like concat(:c2,'%')".
    const QString t = digitado.trimmed();
    if (t.isEmpty()) return;
    const QString padrao = qualquerParte ? QStringLiteral("concat('%',") + valor(t) + QStringLiteral(",'%')")
                                         : QStringLiteral("concat(") + valor(t) + QStringLiteral(",'%')");
    juntar(QLatin1String(coluna) + QStringLiteral(" like ") + padrao,
           QStringLiteral("(") + QString::fromUtf8(rotulo) + QLatin1Char('=') + t + QLatin1Char(')'));
  };
  texto(f.Nome, "Fantasia", "Nome");
  texto(f.TipoCliente, "TipoCli", "Tipo Cliente");
  texto(f.RazaoSocial, "nome", "Raz Soc");
  texto(f.Contato, "contato", "Contato");
  texto(f.Indicador, "Indicacao", "Tipo Indicação");
  texto(f.Observacao, "historico", "Obs", true);
  texto(f.Cpf, "Cpf", "CPF");
  texto(f.Empresa, "Empresa", "Empresa");
  texto(f.PlanoSaude, "PlanoSaude", "Convênio");
  texto(f.Email, "Email", "Email");
  texto(f.Cgc, "CGC", "CGC");
  texto(f.Bairro, "Bairro", "Bairro");
  texto(f.Vendedor, "Vendedor", "Vendedor");
  texto(f.Atividade, "Atividade", "Atividade");
  texto(f.Cidade, "Cidade", "Cidade");
  // The inclusion period counts when the day is above zero.
  const auto inclusao = [&](const QString& digitado, const char* operador) {
    // An untouched date mask starts with blanks, which convert to 0 and drop the criterion.
    if (digitado.left(2).toInt() <= 0) return;
    // The full date and time is tried first; a text holding only the date, such as "05/03/2024",
    // falls back to 00:00 of that day. If neither form parses, the criterion is left out.
    const QDateTime dh = QDateTime::fromString(digitado.trimmed(), QStringLiteral("dd/MM/yyyy hh:mm"));
    const QDate d = QDate::fromString(digitado.left(10), QStringLiteral("dd/MM/yyyy"));
    if (!dh.isValid() && !d.isValid()) return;
    juntar(QStringLiteral("Inclusao") + QLatin1String(operador) + valor(dh.isValid() ? dh : QDateTime(d, QTime(0, 0))),
           QStringLiteral("(Inclusão") + QLatin1String(operador) + digitado + QLatin1Char(')'));
  };
  inclusao(f.InclusaoInicio, ">=");
  inclusao(f.InclusaoFim, "<=");
  const QString uf = f.Uf.trimmed();
  if (!uf.isEmpty()) juntar(QStringLiteral("UF=") + valor(uf), QStringLiteral("(UF=") + uf + QLatin1Char(')'));
  // The compared values are the panel's own spellings, "Juridica" without its accent; another text
  // adds no condition. Nulls need naming only in the first case, since CGC<>'' is not true for a
  // null.
  if (f.TipoPessoa == QStringLiteral("Física"))
    juntar(QStringLiteral("(CGC='' or cgc is null)"), QStringLiteral("(Pessoa Física)"));
  else if (f.TipoPessoa == QStringLiteral("Juridica"))
    juntar(QStringLiteral("CGC<>''"), QStringLiteral("(Pessoa Jurídica)"));
  const QString dias = RegrasCliente::TermosAniversario(f.AniversarioInicio, f.AniversarioFim);
  if (!dias.isEmpty()) c.Sql += (c.Sql.isEmpty() ? QStringLiteral("(") : QStringLiteral("and(")) + dias + QLatin1Char(')');
  return c;
}

QString TituloListagem(const QString& descricao, int total) {
  return (descricao.isEmpty() ? QStringLiteral("Todo o Arquivo") : descricao) + QStringLiteral(", Total de Clientes ") +
         QString::number(total);
}

}  // namespace RegrasClipot
