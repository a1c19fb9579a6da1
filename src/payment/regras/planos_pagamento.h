// The instalment plans of the payment split: from the fields of the tab the
// user filled, the rows of the scratch table `pagartmp` (cash, customer
// account, pre-dated by count or by day offsets with interest, card with the
// network's fee and days), the checks every row passes before it is stored,
// and the document number a row added by hand takes. Pure rules: the dialog
// reads its fields into these values, writes the rows and shows the refusals.
#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

// One planned instalment (one row of `pagartmp`).
struct TParcela {
  qint64 Recno = 0;
  QString Cliente;
  QDate Vencimento;
  double ValorOriginal = 0;
  double ValorPrevisto = 0;
  QDate Pagamento;  // valid: the instalment is already paid
  double ValorReal = 0;
  QString Forma, Documento, ClienteConta, NumeroDocumento, Historico;
  QString Conciliado = QStringLiteral("NÃO");
  QString CustoSecundario, CustoPrincipal, TipoLancamento;
  double TaxaCartao = 0;
  QString Nf;
  bool Paga() const { return Pagamento.isValid(); }
};

// What every plan needs of the document and of the fields under the tabs.
struct TBasePlano {
  QString Numero;  // N, the document number
  double Total = 0;  // T, after any discount granted in the dialog
  QDate Hoje;  // the server date
  QString Cliente, Conta, Principal, Secundario, Nf;
};

// A refusal: the text after the user's nickname and the field that takes the
// focus. `CampoData`/`CampoNumero` name a field whose date or number was not
// readable (the hub's date and number checks tell it). `SoInforma` only
// informs and the plan goes on; `Esvaziar` empties the rows already built.
struct TRecusaPlano {
  QString Texto;
  QString Campo;
  QString CampoData, CampoNumero;
  bool SoInforma = false;
  bool Esvaziar = false;
};

struct TResultadoPlano {
  std::vector<TParcela> Linhas;  // kept even when a refusal follows them
  std::optional<TRecusaPlano> Recusa;
  std::vector<TRecusaPlano> Avisos;  // informative messages, shown in order
  double Juros = 0;  // percent per month to apply to the open rows after storing
};

// Fields of the cash ("F2 - A Vista") and customer-account tabs.
TResultadoPlano PlanoAVista(const TBasePlano& base, const QString& forma, const QString& chequeBanco);
TResultadoPlano PlanoContaCliente(const TBasePlano& base, const QString& forma, const QString& chequeBanco);

// Fields of the "F3 - A Prazo" tab, as typed.
struct TCamposPreDatado {
  QString DataEntrada, Entrada, FormaEntrada, DataContagem, QtdeParcelas, Frequencia, Juros, FormaParcela;
  bool IncrementarMes = false;
  QString P[6];
};
TResultadoPlano PlanoPreDatado(const TBasePlano& base, const TCamposPreDatado& c);

// The planned amount of an open row with monthly interest `juros` percent:
// by the days from today to its due date over the days of its due month.
double ValorComJuros(double valor, const QDate& vencimento, const QDate& hoje, double juros);

// A card network (a row of `formapag`): its fee in percent and the days
// until it pays.
struct TRedeCartao {
  double Administracao = 0;
  int Dias = 0;
};
using BuscaRede = std::function<std::optional<TRedeCartao>(const QString& descricao)>;

// Fields of the "F4 - Cartão a Vista / Pré-Datado" tab; the instalments count
// from the pre-dated tab's start date when one is not given on this tab.
struct TCamposCartao {
  QString DataEntrada, ValorEntrada, FormaEntrada, NomeCartao, NumeroCartao, DataContagem, DataContagemPre;
  QString P[6];
};
TResultadoPlano PlanoCartao(const TBasePlano& base, const TCamposCartao& c, const BuscaRede& rede);

// The checks before a row is stored, in order; they may fill the payment of
// a cash row due today or earlier and the card fee. `contaExiste` answers
// whether a bank account is registered; `rede` the row's payment method
// (only asked when `cartaoConfigurado`).
std::optional<TRecusaPlano> ConferirParcela(TParcela& linha, const QDate& hoje,
                                            const std::function<bool(const QString&)>& contaExiste,
                                            bool cartaoConfigurado, const BuscaRede& rede);

// The document of a row added by hand after a row of document `anterior`:
// its last character read as a number and replaced by that number + 1
// ("-F02" gives "-F03", "-F09" gives "-F010", nothing gives "1").
QString ProximoDocumentoParcela(const QString& anterior);

// A date typed in the dialog ("dd/mm/yyyy", also with a two-digit year); an
// invalid date when it is blank or not a date.
QDate LerDataCampo(const QString& texto);
bool CampoEmBranco(const QString& texto);

// The document discount of the split.
namespace RegrasDescontoDocumento {
// Whether a discount needs a supervisor's release: above zero, on a register
// sale, service order or pre-order ("VN", "OS", "PD", "PP"), with a limit
// above zero, and its share of the gross value (the items' discount
// included) above the limit.
bool ExigeLiberacao(const QString& numero, double desconto, double descontoItens, double totalBruto, double limite);
// That share in percent.
double Percentual(double desconto, double descontoItens, double totalBruto);
}  // namespace RegrasDescontoDocumento
