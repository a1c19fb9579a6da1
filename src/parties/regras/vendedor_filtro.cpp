#include "parties/regras/vendedor_filtro.h"

#include <QDate>
#include <QStringList>
#include <algorithm>

namespace RegrasVendedor {

int DiaMesDigitado(const QString& texto) {
  if (texto.size() < 5 || texto.contains(QLatin1Char(' '))) return 0;
  bool okDia = false, okMes = false;
  const int dia = texto.left(2).toInt(&okDia), mes = texto.mid(3, 2).toInt(&okMes);
  if (!okDia || !okMes || mes < 1 || mes > 12 || dia < 1 || dia > 31) return 0;
  return mes * 100 + dia;
}

RegrasCliente::TClausula MontarFiltroVendedor(const TFiltroVendedor& f) {
  RegrasCliente::TClausula c;
  int n = 0;
  const auto juntar = [&c](const QString& condicao, const QString& rotulo) {
    if (!c.Sql.isEmpty()) c.Sql += QStringLiteral(" and ");
    c.Sql += condicao;
    c.Descricao += rotulo;
  };
  const auto valor = [&c, &n](const QVariant& v) {
    const QString nome = QStringLiteral("f%1").arg(++n);
    c.Valores[nome] = v;
    return QLatin1Char(':') + nome;
  };
  const auto comeca = [&](const QString& texto, const char* coluna, const char* rotulo) {
    const QString t = texto.trimmed();
    if (t.isEmpty()) return;
    juntar(QLatin1String(coluna) + QStringLiteral(" like concat(") + valor(t) + QStringLiteral(",'%')"),
           QStringLiteral("(") + QString::fromUtf8(rotulo) + QLatin1Char('=') + t + QLatin1Char(')'));
  };
  const auto data = [&](const QString& texto, const char* operador, const char* rotulo) {
    if (texto.isEmpty() || texto.at(0) == QLatin1Char(' ')) return;
    const QDate d = QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) return;
    juntar(QStringLiteral("admissao") + QLatin1String(operador) + valor(d),
           QStringLiteral("(") + QString::fromUtf8(rotulo) + texto.trimmed() + QLatin1Char(')'));
  };

  comeca(f.Nome, "Nome", "Nome");
  if (f.Demitido && !f.Ativo)
    juntar(QStringLiteral("(demissao is not null and demissao<>'')"), QStringLiteral("(Demitidos)"));
  if (f.Salario) juntar(QStringLiteral("salario>0"), QStringLiteral("(salário>0)"));
  if (f.Ativo && !f.Demitido) juntar(QLatin1String(kFiltroAtivos), QStringLiteral("(Ativos)"));
  const int de = DiaMesDigitado(f.AniversarioInicio), ate = DiaMesDigitado(f.AniversarioFim);
  if (de && ate) {
    const QString diaMes = QStringLiteral("(month(aniversario)*100+dayofmonth(aniversario))");
    const QString a = valor(de), b = valor(ate);
    juntar(de <= ate ? QStringLiteral("(%1>=%2 and %1<=%3)").arg(diaMes, a, b)
                     : QStringLiteral("(%1>=%2 or %1<=%3)").arg(diaMes, a, b),
           QStringLiteral("(Aniversário>=") + f.AniversarioInicio + QStringLiteral(")(Aniversario<=") +
               f.AniversarioFim + QLatin1Char(')'));
  }
  comeca(f.Setor, "setor", "Setor");
  comeca(f.Funcao, "Tipo", "Função");
  comeca(f.Apelido, "apelido", "Apelido");
  comeca(f.Empresa, "empresa", "Empresa");
  const QString identidade = f.Identidade.trimmed();
  if (!identidade.isEmpty())
    juntar(QStringLiteral("Identidade=") + valor(identidade), QStringLiteral("(Identidade=") + identidade + ")");
  data(f.AdmissaoInicio, ">=", "Admissão=");
  const QString mes = f.MesContratacao.trimmed();
  if (!mes.isEmpty())
    juntar(QStringLiteral("month(admissao)=") + valor(mes.toInt()), QStringLiteral("(Mês Admissão<=") + mes + ")");
  data(f.AdmissaoFim, "<=", "Admissão<=");
  return c;
}

QString CondicaoLegivel(const QString& condicao, const QMap<QString, QVariant>& valores) {
  QString texto = condicao;
  // The longest names first, so ":f1" does not take the start of ":f10".
  QStringList nomes = valores.keys();
  std::sort(nomes.begin(), nomes.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
  for (const QString& nome : nomes) {
    const QVariant& v = valores.value(nome);
    const QString legivel = v.typeId() == QMetaType::QDate ? v.toDate().toString(QStringLiteral("yyyy-MM-dd"))
                                                           : v.toString();
    texto.replace(QLatin1Char(':') + nome, QLatin1Char('\'') + legivel + QLatin1Char('\''));
  }
  return texto;
}

}  // namespace RegrasVendedor

namespace RegrasListaEmail {

QString NomeArquivo(const QString& digitado) {
  const QString nome = digitado.trimmed();
  return nome.contains(QLatin1String(".txt")) ? nome : nome + QStringLiteral(".txt");
}

QString Texto(const std::vector<std::pair<QString, QString>>& nomesEmails, bool umPorLinha) {
  QString texto;
  for (const auto& [nome, email] : nomesEmails)
    if (!email.trimmed().isEmpty())
      texto += nome + QLatin1Char('<') + email.trimmed() + QStringLiteral(">;") +
               (umPorLinha ? QStringLiteral("\r\n") : QString());
  return texto;
}

}  // namespace RegrasListaEmail
