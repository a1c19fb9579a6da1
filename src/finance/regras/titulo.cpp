/*
 * Decides, from a title's codes, amounts and dates, which kind it takes after a save, which fields
 * may still change, how late it is and which hint it shows. Colunas is the central list of stored
 * columns: Diferencas walks two of those lists side by side to write the change log. The functions
 * work on the values passed in and keep no state, and today's date is a parameter wherever it
 * matters. Codes outside the known ones fall to a default branch instead of failing.
 */
#include "finance/regras/titulo.h"

#include <utility>
#include <vector>

#include "shared/rotinas_numero.h"

namespace RegrasTitulo {

namespace {

// The comparison is exact and case-sensitive, so TravaCampo lowers the field name before calling
// it.
bool umDe(const QString& valor, std::initializer_list<const char*> lista) {
  for (const char* item : lista)
    if (valor == QLatin1String(item)) return true;
  return false;
}

QString textoData(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }
QString textoValor(double v) { return RotinasNumero::TextoGeral(v); }

// Picks the text by the stored type, so that log lines show dates as dd/MM/yyyy and amounts
// through textoValor. A null value, such as the one `data` makes from an empty date, becomes an
// empty text.
QString texto(const QVariant& v) {
  if (v.typeId() == QMetaType::QDate) return textoData(v.toDate());
  if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
  if (v.typeId() == QMetaType::Double) return textoValor(v.toDouble());
  return v.toString();
}

// An invalid date becomes a null variant, so that an empty date is stored as null and not as some
// date value.
QVariant data(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }

}  // namespace

// Diferencas pairs two of these lists by index, so the order and number of entries must not depend
// on the title. The names are also printed in the change log as spelled here.
std::vector<std::pair<QString, QVariant>> Colunas(const TTitulo& t) {
  return {{QStringLiteral("Empresa"), t.Empresa},
          {QStringLiteral("Tipo"), t.Tipo},
          {QStringLiteral("CustoSecundario"), t.CustoSecundario},
          {QStringLiteral("CustoPrincipal"), t.CustoPrincipal},
          {QStringLiteral("Historico"), t.Historico},
          {QStringLiteral("FormaPagamento"), t.FormaPagamento},
          {QStringLiteral("Documento"), t.Documento},
          {QStringLiteral("DataDocumento"), data(t.DataDocumento)},
          {QStringLiteral("Cliente"), t.Cliente},
          {QStringLiteral("DaTaVencimento"), data(t.DataVencimento)},
          {QStringLiteral("ValorPrevisto"), t.ValorPrevisto},
          {QStringLiteral("DataPagamento"), data(t.DataPagamento)},
          {QStringLiteral("ValorReal"), t.ValorReal},
          {QStringLiteral("ClienteConta"), t.ClienteConta},
          {QStringLiteral("NumeroDocumento"), t.NumeroDocumento},
          {QStringLiteral("TipoLancamento"), t.TipoLancamento},
          {QStringLiteral("Conciliado"), t.Conciliado},
          {QStringLiteral("Anexado"), t.Anexado},
          {QStringLiteral("DataHoraAtualizado"),
           t.DataHoraAtualizado.isValid() ? QVariant(t.DataHoraAtualizado) : QVariant()},
          {QStringLiteral("Operador"), t.Operador},
          {QStringLiteral("ValorOriginal"), t.ValorOriginal},
          {QStringLiteral("DataCompetencia"), data(t.DataCompetencia)},
          {QStringLiteral("DocumentoAuxiliar"), t.DocumentoAuxiliar}};
}

// Whatever is not listed counts as revenue, an empty or unknown code included.
QString Lado(const QString& tipo) {
  return umDe(tipo, {"1", "3", "5", "6"}) ? QStringLiteral("D") : QStringLiteral("R");
}
bool TipoPagar(const QString& tipo) { return umDe(tipo, {"1", "3"}); }
bool TipoReceber(const QString& tipo) { return umDe(tipo, {"2", "4"}); }
bool TipoComissao(const QString& tipo) { return umDe(tipo, {"5", "6"}); }

QString TipoAposGravar(const QString& tipo, double valorReal) {
  if (valorReal > 0) {
    if (tipo == TipoTitulo::APagar) return TipoTitulo::Pago;
    if (tipo == TipoTitulo::AReceber || tipo == TipoTitulo::FundoPerdido) return TipoTitulo::Recebido;
    if (tipo == TipoTitulo::ComissaoAPagar) return TipoTitulo::ComissaoPaga;
  } else if (valorReal == 0) {
    if (tipo == TipoTitulo::Pago) return TipoTitulo::APagar;
    if (tipo == TipoTitulo::Recebido) return TipoTitulo::AReceber;
    if (tipo == TipoTitulo::ComissaoPaga) return TipoTitulo::ComissaoAPagar;
  }
  return tipo;
}

QString TipoParceiroTransferencia(const QString& tipo) {
  return tipo == TipoTitulo::Pago ? TipoTitulo::Recebido : TipoTitulo::Pago;
}

// The prefix is looked at after "-F" is found. "OS-15-F2" gives OrdemServico with number "OS-15";
// a prefix in none of the lists, as in "1234-F1", counts as NotaFiscal with number "1234".
TVinculoDocumento VinculoDocumento(const QString& documento) {
  const int f = documento.indexOf(QLatin1String("-F"));
  if (f < 0) return {};
  TVinculoDocumento v;
  v.Numero = documento.left(f);
  const QString prefixo = documento.left(2);
  if (umDe(prefixo, {"VC", "FR", "PP", "EI", "PD", "SI", "VN", "CP"}))
    v.Tipo = Vinculo::Movimento;
  else if (prefixo == QLatin1String("OS"))
    v.Tipo = Vinculo::OrdemServico;
  else if (prefixo == QLatin1String("AT"))
    v.Tipo = Vinculo::Atendimento;
  else if (prefixo == QLatin1String("OP"))
    v.Tipo = Vinculo::Producao;
  else
    v.Tipo = Vinculo::NotaFiscal;
  return v;
}

// The order of the tests matters. The amounts of an unreconciled transfer return first, with the
// decision left to the partner row. A text that starts with "DOC" cannot start with "DT", but
// "{M}" may stand anywhere in it, so the last test can still refuse a field that the earlier ones
// let through.
TTravaCampo TravaCampo(const TTitulo& t, const QString& campo) {
  TTravaCampo r;
  const QString f = campo.toLower();
  if (t.Transferencia() && !t.Conciliada() && umDe(f, {"valorreal", "valorprevisto"})) {
    r.ConferirParceiro = true;
    return r;
  }
  if (t.Transferencia() && !umDe(f, {"clienteconta", "conciliado", "valorreal", "valorprevisto"}))
    r.Recusa = true;
  else if (t.PagamentoAgrupado() && !t.Conciliada() &&
           !umDe(f, {"clienteconta", "formapagamento", "historico", "numerodocumento", "datapagamento", "valorreal",
                     "datavencimento"}))
    r.Recusa = true;
  else if (t.BaixaAgrupada() && !umDe(f, {"clienteconta", "formapagamento", "historico"}))
    r.Recusa = true;
  return r;
}

// On 15/06/2024 a date in 2025 asks for confirmation; on 10/12/2024 it does not, since dates
// across the turn of the year are usual then. An invalid date does not ask.
bool PerguntaAno(const QDate& data, const QDate& hoje) {
  return data.isValid() && data.year() != hoje.year() && hoje.month() != 1 && hoje.month() != 12;
}

// The result is meant to be added to the date: Saturday 15/06/2024 plus 2 is Monday the 17th.
int DiasParaSegunda(const QDate& data) {
  if (!data.isValid()) return 0;
  if (data.dayOfWeek() == Qt::Sunday) return 1;
  if (data.dayOfWeek() == Qt::Saturday) return 2;
  return 0;
}

// The fee is a percentage of the expected amount: 200 at 2.5 gives 195.
double ValorSemTaxa(double previsto, double percentual) { return previsto - previsto * percentual / 100; }

// `Dias` stays negative for a title not yet due (-3 means three days ahead) and becomes 0 within
// the grace period. In both cases the corrected amount is the expected one.
TAtraso CalcularAtraso(const TTitulo& t, const QDate& hoje, double multa, double juros, int carencia) {
  TAtraso a;
  const double e = t.ValorPrevisto;
  a.Dias = t.DataVencimento.isValid() ? int(t.DataVencimento.daysTo(hoje)) : 0;
  if (a.Dias < 0 || a.Dias <= carencia) {
    if (a.Dias >= 0) a.Dias = 0;
    a.Corrigido = e;
    return a;
  }
  // One fine plus simple interest per day. With 1000 expected, multa 2, juros 0.1, 10 days late
  // and carencia 5: 20 + 1000 + 10 = 1030. Once the grace period is exceeded, its days count for
  // interest too.
  a.Corrigido = e * multa / 100 + e + juros * e * a.Dias / 100;
  return a;
}

// Each later rule overwrites the hint of an earlier one, so the order of the tests is their
// priority: kind change, then due date, then lost funds. Without a positive expected amount there
// is no hint.
QString Dica(const TTitulo& t, const QString& tipoTela, const QDate& hoje) {
  if (!(t.ValorPrevisto > 0)) return {};
  QString dica;
  const bool pago = t.ValorReal > 0;
  const bool zero = t.ValorReal == 0;
  if (tipoTela == TipoTitulo::APagar && pago) dica = QStringLiteral("Documento Será Transferido para Contas Pagas.");
  if (tipoTela == TipoTitulo::AReceber && pago)
    dica = QStringLiteral("Documento Será Transferido para Contas Recebidas.");
  if (tipoTela == TipoTitulo::Pago && zero) dica = QStringLiteral("Documento Será Transferido para Contas a Pagar.");
  if (tipoTela == TipoTitulo::Recebido && zero)
    dica = QStringLiteral("Documento Será Transferido para Contas a Receber.");
  if (tipoTela == TipoTitulo::ComissaoAPagar && pago)
    dica = QStringLiteral("Documento Será Transferido para Comissões Pagas.");
  if (tipoTela == TipoTitulo::ComissaoPaga && zero)
    dica = QStringLiteral("Documento Será Transferido para Comissões a Pagar.");
  const bool aberto = !t.DataPagamento.isValid();
  // Due-date warnings apply to titles without a payment date. The three tests exclude each other,
  // and a title due in exactly 30 days triggers none of them.
  if (aberto && t.DataVencimento.isValid()) {
    if (t.DataVencimento < hoje) dica = QStringLiteral("Atenção. Documento Está com Atraso na Execução !!!");
    if (t.DataVencimento == hoje) dica = QStringLiteral("Atenção. Documento Vence Hoje !!!");
    if (hoje.daysTo(t.DataVencimento) > 30) dica = QStringLiteral("Documento a Vencer com mais de 30 dias !!!");
  }
  // Stands last so that the move to lost funds wins over a late or due-today warning.
  if (tipoTela == TipoTitulo::AReceber && t.Tipo == TipoTitulo::FundoPerdido)
    dica = QStringLiteral("Documento Será Transferido para Fundos Perdidos.");
  return dica;
}

// Compares the printed texts, not the raw values, so a difference that the text does not show
// leaves no line. A changed history logs "Campo [Historico] (old) ==>  (new)".
QStringList Diferencas(const TTitulo& antigo, const TTitulo& novo) {
  QStringList linhas;
  const auto a = Colunas(antigo);
  const auto n = Colunas(novo);
  for (size_t i = 0; i < a.size(); ++i) {
    const QString de = texto(a[i].second), para = texto(n[i].second);
    if (de != para)
      linhas << QStringLiteral("Campo [") + n[i].first + QStringLiteral("] (") + de + QStringLiteral(") ==>  (") + para +
                    QLatin1Char(')');
  }
  return linhas;
}

// Fourteen texts without names, so the position alone tells which field each one is. The order is
// not that of Colunas, and the two lists cannot be compared index by index.
QStringList Instantaneo(const TTitulo& t) {
  return {t.Empresa,        t.Cliente,         t.Documento,      textoData(t.DataVencimento),
          textoValor(t.ValorPrevisto), textoData(t.DataPagamento), textoValor(t.ValorReal), t.FormaPagamento,
          t.ClienteConta,   t.TipoLancamento,  t.Historico,      t.CustoPrincipal,
          t.CustoSecundario, t.NumeroDocumento};
}

}  // namespace RegrasTitulo
