/*
 * Turns what two windows hold into plain values: an SQL condition with its caption and bound
 * values for the orders' list, colours and column widths for that list, and completed numbers and
 * refusals for prescriptions. Condicao gathers the parts, SqlPendentes wraps them into a query,
 * and the caller then has to bind Valores under the names the condition uses. Today and the
 * current moment come in as arguments, so no function reads the clock. Apart from constant tables
 * and patterns built on first use, nothing is kept between calls.
 */
#include "verticals/regras/pendentes_os.h"

#include <algorithm>

#include <QRegularExpression>

#include "shared/rotinas_numero.h"

namespace RegrasPendentesOs {

namespace {

// Writes through a reference into the object Condicao is building, so it must not outlive that
// object. A part that names a placeholder needs a matching call to valor; a fixed part needs none.
struct MontagemPendentes {
  CondicaoPendentes& c;
  // The connector goes in only when a part is already there, so the text never starts with " and
  // ". Leaving out descricao adds a part that the caption does not show, as the date limit does.
  void parte(const QString& condicao, const QString& descricao = QString()) {
    if (!c.Condicao.isEmpty()) c.Condicao += QStringLiteral(" and ");
    c.Condicao += condicao;
    c.Descricao += descricao;
  }
  // The name is stored without the colon that the condition writes before it.
  void valor(const char* nome, const QVariant& v) { c.Valores.emplace_back(QString::fromLatin1(nome), v); }
};

// A mask left blank still holds its separators, as in "  /  /  ", so isEmpty alone would take it
// for a typed date.
bool pendentesPreenchido(const QString& t) { return !t.isEmpty() && !t.at(0).isSpace(); }

}  // namespace

// The pattern checks the shape and QDate the calendar: "31/02/26" matches but gives nothing, since
// that day does not exist. A three-digit year fails the pattern.
std::optional<QDate> DataDigitada(const QString& texto) {
  static const QRegularExpression forma(QStringLiteral("^\\s*(\\d{1,2})/(\\d{1,2})/(\\d{2}|\\d{4})\\s*$"));
  const QRegularExpressionMatch m = forma.match(texto);
  if (!m.hasMatch()) return std::nullopt;
  int ano = m.captured(3).toInt();
  // Two digits mean 2000 to 2099: "14/12/26" is 2026-12-14.
  if (m.captured(3).size() == 2) ano += 2000;
  const QDate d(ano, m.captured(2).toInt(), m.captured(1).toInt());
  if (!d.isValid()) return std::nullopt;
  return d;
}

// The text is cut at its first blank, the left part going to DataDigitada. One unreadable half
// refuses the whole.
std::optional<QDateTime> DataHoraDigitada(const QString& texto) {
  const QString t = texto.trimmed();
  const std::optional<QDate> d = DataDigitada(t.section(QLatin1Char(' '), 0, 0));
  if (!d) return std::nullopt;
  const QString h = t.section(QLatin1Char(' '), 1).trimmed();
  QTime hora(0, 0);
  // A time of nothing but blanks and colons is an unfilled mask and keeps midnight, while
  // "14/12/26 25:00" is refused.
  if (!h.isEmpty() && !h.contains(QRegularExpression(QStringLiteral("^[\\s:]*$")))) {
    hora = QTime::fromString(h, QStringLiteral("h:mm"));
    if (!hora.isValid()) return std::nullopt;
  }
  return QDateTime(*d, hora);
}

// The order of the tests is the order of both the condition and the caption. Servico and Orcamento
// have four combinations, and the four tests on them exclude each other, so exactly one part on
// Tipo is added.
CondicaoPendentes Condicao(const FiltroPendentes& f) {
  CondicaoPendentes c;
  MontagemPendentes m{c};
  // Preventiva takes the place of the date limit, so preventive orders dated in the future are
  // listed too.
  if (f.Preventiva) {
    m.parte(QStringLiteral("operador='Kelvar'"), QStringLiteral("(Preventiva)"));
  } else {
    // Orders dated in the future stay out.
    // The date comes from the session, never typed: written as a literal.
    m.parte(QStringLiteral("Data<='") + f.Hoje.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('\''));
  }
  if (f.Servico && !f.Orcamento) m.parte(QStringLiteral("Tipo='0'"), QStringLiteral("(OS)"));
  if (pendentesPreenchido(f.Data)) {
    m.parte(QStringLiteral("Data=:data"), QStringLiteral("(Data=") + f.Data + QLatin1Char(')'));
    const std::optional<QDate> d = DataDigitada(f.Data);
    // A filled but impossible date binds a null. In SQL a comparison with null holds for no row,
    // so the list comes out empty instead of unfiltered.
    m.valor("data", d ? QVariant(*d) : QVariant());
  }
  const auto prefixo = [&](const QString& texto, const char* coluna, const char* nome, const QString& legenda) {
    if (texto.trimmed().isEmpty()) return;
    m.parte(QString::fromLatin1(coluna) + QStringLiteral(" like :") + QString::fromLatin1(nome),
            QLatin1Char('(') + legenda + QLatin1Char('=') + texto + QLatin1Char(')'));
    QString escapado = texto;
    // Makes typed wildcards literal, so "A_1%" is bound as "A\_1\%%" and only the last % is a
    // wildcard. The backslash must be doubled first, or the ones added for % and _ would be
    // doubled as well.
    escapado.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('%'), QStringLiteral("\\%"))
        .replace(QLatin1Char('_'), QStringLiteral("\\_"));
    m.valor(nome, escapado + QLatin1Char('%'));
  };
  prefixo(f.Funcionario, "vendedor", "funcionario", QStringLiteral("Funcionário"));
  prefixo(f.Situacao, "TipoServico", "situacao", QStringLiteral("Situação"));
  if (!f.Empresa.trimmed().isEmpty()) {
    m.parte(QStringLiteral("Empresa=:empresa"), QStringLiteral("(Empresa=") + f.Empresa + QLatin1Char(')'));
    m.valor("empresa", f.Empresa);
  } else if (f.EmpresaVisivel) {
    // With no company typed but the field visible, orders without a company stay out; the caption
    // does not mention it.
    m.parte(QStringLiteral("Empresa<>''"));
  }
  prefixo(f.Placa, "Placa", "placa", f.LegendaPlaca);
  prefixo(f.NotaFiscal, "NF", "nf", QStringLiteral("Nota Fiscal"));
  prefixo(f.Cliente, "Cliente", "cliente", QStringLiteral("Cliente"));
  // Pendente and Executado both on mean the same as both off: neither part is added.
  if (f.Pendente && !f.Executado)
    m.parte(QStringLiteral(" (ConclusaoServico is null or ConclusaoServico='')"), QStringLiteral("(Pendente Conclusão)"));
  if (f.Executado && !f.Pendente)
    m.parte(QStringLiteral("ConclusaoServico>'1900-01-01 00:01'"), QStringLiteral("(Concluído)"));
  if (f.Atrasado) {
    m.parte(QStringLiteral("( previsaoservico<:atraso and conclusaoservico is null)"), QStringLiteral("(Atrazado)"));
    // Only the date is bound, so an order forecast for today is not yet late here, whereas
    // CorDaOrdem compares the full moment.
    m.valor("atraso", f.Agora.date());
  }
  if (f.Orcamento && !f.Servico) m.parte(QStringLiteral("Tipo='3'"), QStringLiteral("(Orçamento)"));
  if (f.Orcamento && f.Servico) m.parte(QStringLiteral("(Tipo='3' or Tipo='0')"), QStringLiteral("(Orçamento e Serviço)"));
  if (!f.Orcamento && !f.Servico) m.parte(QStringLiteral("Tipo='Z'"));
  if (pendentesPreenchido(f.Inicio)) {
    m.parte(QStringLiteral("ConclusaoServico>=:inicio"), QStringLiteral("(Conclusão>=") + f.Inicio + QLatin1Char(')'));
    const std::optional<QDateTime> d = DataHoraDigitada(f.Inicio);
    m.valor("inicio", d ? QVariant(*d) : QVariant());
  }
  if (pendentesPreenchido(f.Fim)) {
    m.parte(QStringLiteral("ConclusaoServico<=:fim"), QStringLiteral("(Conclusão<=") + f.Fim + QLatin1Char(')'));
    const std::optional<QDateTime> d = DataHoraDigitada(f.Fim);
    m.valor("fim", d ? QVariant(*d) : QVariant());
  }
  return c;
}

// A placeholder cannot stand for a column name, so campo enters the text as given and must be a
// real column of os.
QString SqlPendentes(const CondicaoPendentes& c, const QString& campo, bool ascendente) {
  return QStringLiteral("Select * from os ") + (c.Condicao.isEmpty() ? QString() : QStringLiteral(" where ") + c.Condicao) +
         QStringLiteral(" order by ") + campo + (ascendente ? QStringLiteral(" ") : QStringLiteral(" desc "));
}

// No wildcard is added here, so a search by beginning needs the % inside the value bound to
// :documento.
QString SqlPagamentosDaOrdem() {
  return QStringLiteral("Select * from recpag where Empresa=:empresa and Documento like :documento and "
                        "(tipo=2 or tipo=4) Order by Documento ");
}

// Each test overwrites the one before, so their order is the priority: an order finished after its
// forecast shows Executado, not Atrasado. An invalid date skips its test.
CorPendente CorDaOrdem(const QDateTime& previsao, const QDateTime& conclusao, const QString& operador,
                       const QDateTime& agora) {
  CorPendente c = CorPendente::Normal;
  if (previsao.isValid() && agora > previsao) c = CorPendente::Atrasado;
  if (conclusao.isValid()) c = CorPendente::Executado;
  if (operador.toUpper() == QLatin1String("KELVAR")) c = CorPendente::Preventiva;
  return c;
}

// Due today, or without a due date, stays Preto. Payment overrides the due date, and tipo "8"
// overrides even payment.
CorParcela CorDaParcela(const QDate& vencimento, const QDate& pagamento, const QString& tipo, const QDate& hoje) {
  CorParcela c = CorParcela::Preto;
  if (vencimento.isValid() && vencimento < hoje) c = CorParcela::Vermelho;
  if (vencimento.isValid() && vencimento > hoje) c = CorParcela::Verde;
  if (pagamento.isValid()) c = CorParcela::Azul;
  if (tipo.trimmed() == QLatin1String("8")) c = CorParcela::Roxo;
  return c;
}

// Shares 50/50 of 400 with minimums of 100, beside an own width of 100, start as 200, 200 and 100.
// The excess is 100 and the slack 200, so each share gives up 50 and the result is 150, 150 and
// 100.
std::vector<int> LargurasQueCabem(const std::vector<LarguraColuna>& colunas, int largura) {
  std::vector<int> larguras;
  int total = 0, folga = 0;
  for (const LarguraColuna& c : colunas) {
    const int l = c.Percentual > 0 ? std::max(largura * c.Percentual / 100, c.Minimo) : c.Propria;
    larguras.push_back(l);
    total += l;
    if (c.Percentual > 0) folga += l - c.Minimo;
  }
  const int excesso = total - largura;
  // The test on folga also guards the division below from zero.
  if (excesso <= 0 || folga <= 0) return larguras;
  // Each share gives up its part of the excess, rounded up so the sum fits.
  const int cortado = std::min(excesso, folga);
  for (size_t i = 0; i < colunas.size(); ++i) {
    if (colunas[i].Percentual <= 0) continue;
    const int acima = larguras[i] - colunas[i].Minimo;
    larguras[i] -= std::min(acima, (acima * cortado + folga - 1) / folga);
  }
  return larguras;
}

}  // namespace RegrasPendentesOs

namespace RegrasReceitaRetida {

const QStringList& TiposReceita() {
  static const QStringList tipos{QStringLiteral("Receita Simples"),
                                 QStringLiteral("Receituário de Controle Especial"),
                                 QStringLiteral("Receita Azul ou Receita B"),
                                 QStringLiteral("Receita Amarela ou Receita A"),
                                 QStringLiteral("Notificação de Receita Especial de Retinoides"),
                                 QStringLiteral("Notificação Especial para Talidomida, lista C3"),
                                 QStringLiteral("Substâncias Anti-retrovirais, lista C4"),
                                 QStringLiteral("Receita Médica Renovável")};
  return tipos;
}

// A prefix or year that was typed is kept: "ab 42/23" gives "AB-00000042/23". Digits too long for
// 64 bits convert to 0.
QString NumeroVenda(const QString& digitado, int ano) {
  static const QRegularExpression forma(
      QStringLiteral("^\\s*(?:([A-Za-z]{2})\\s*-?\\s*)?(\\d+)\\s*(?:/\\s*(\\d{2}))?\\s*$"));
  const QRegularExpressionMatch m = forma.match(digitado);
  QString prefixo = QStringLiteral("VN"), sufixo = QStringLiteral("%1").arg(ano % 100, 2, 10, QLatin1Char('0'));
  qint64 numero = 0;
  if (m.hasMatch()) {
    if (!m.captured(1).isEmpty()) prefixo = m.captured(1).toUpper();
    numero = m.captured(2).toLongLong();
    if (!m.captured(3).isEmpty()) sufixo = m.captured(3);
  } else {
    QString digitos;
    // Eleven characters cover the prefix, the dash and eight digits. "VN-00000042/2024" misses the
    // pattern by its four-digit year, yet still yields 42 because the year is cut off.
    for (const QChar ch : digitado.left(11))
      if (ch.isDigit()) digitos += ch;
    numero = digitos.toLongLong();
  }
  return prefixo + QLatin1Char('-') + RotinasNumero::ZerosEsquerda(numero, 8) + QLatin1Char('/') + sufixo;
}

// Stops at the first gap, so the order of the tests decides which column takes the focus. Text of
// blanks counts as missing, and the company is asked for only with multiEmpresa.
std::optional<Recusa> CampoFaltando(const ReceitaDigitada& r, bool multiEmpresa) {
  const auto vazio = [](const QString& t) { return t.trimmed().isEmpty(); };
  if (multiEmpresa && vazio(r.Empresa)) return Recusa{QStringLiteral(" preencha a empresa!"), QStringLiteral("empresa")};
  if (vazio(r.Medico)) return Recusa{QStringLiteral(" informe o nome do médico!"), QStringLiteral("medico")};
  if (vazio(r.Numero))
    return Recusa{QStringLiteral(" informe o número do movimento a associado esta receita!"), QStringLiteral("numero")};
  if (!r.DataValida)
    return Recusa{QStringLiteral(" informe uma data valida para a prescrição!"), QStringLiteral("dataprescricao")};
  if (vazio(r.Registro)) return Recusa{QStringLiteral(" informe o número do Registro!"), QStringLiteral("registro")};
  if (vazio(r.TipoReceita)) return Recusa{QStringLiteral(" informe o tipo da receita!"), QStringLiteral("tiporeceita")};
  if (vazio(r.Conselho))
    return Recusa{QStringLiteral(" informe qual o conselho do registro do médico!"), QStringLiteral("conselho")};
  if (vazio(r.ConselhoUf))
    return Recusa{QStringLiteral(" Informe a UF do conselho do médico!"), QStringLiteral("conselhouf")};
  return std::nullopt;
}

QString DocumentoFiscal(const QString& nf, const QString& cupomFiscal) {
  return nf.trimmed().isEmpty() ? cupomFiscal.trimmed() : nf.trimmed();
}

}  // namespace RegrasReceitaRetida
