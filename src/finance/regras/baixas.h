// Rules of the ledger's finishing commands, as plain functions over values:
// where a difference between paid and expected amounts goes, which open
// titles a batch settlement selects and what it writes into them, the texts
// of a cheque, the payer block of a boleto and the colours of a listed title.
#pragma once

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>
#include <vector>

#include "finance/regras/titulo.h"

namespace RegrasBaixa {

// --- differences -------------------------------------------------------------

enum class DestinoDiferenca { APagar, AReceber, Pago, Recebido, ComissaoPagar, ComissaoPaga };

// The kind code a destination writes ("1", "2", "3", "4", "5", "6").
QString CodigoDestino(DestinoDiferenca d);
// "A Pagar", "A Receber" and "Comissão Pagar" post an open title.
bool DestinoAberto(DestinoDiferenca d);
// The title's document cut to 18 characters, trimmed, followed by "-D".
QString DocumentoDiferenca(const QString& documento);

// What the user chose on the difference panel.
struct TEscolhaDiferenca {
  DestinoDiferenca Destino = DestinoDiferenca::AReceber;
  QDate Vencimento;  // the open destinations
  QString TipoLancamento, Principal, Secundario;
};

// The result of posting a difference: the rows to insert, what changes on
// the title itself and the notice the user reads (empty: none).
struct TLancamentoDiferenca {
  double Diferenca = 0;
  std::vector<TTitulo> Novas;
  bool TituloDistribuidor = false;  // the title becomes "DISTRIBUIDOR" and moves to its settled kind
  QString Aviso;
};

// `tipoTela`: the listing's kind. The title is the one whose paid amount
// differs from its expected one.
TLancamentoDiferenca LancarDiferenca(const TTitulo& titulo, const QString& tipoTela, const TEscolhaDiferenca& escolha,
                                     const QString& usuario, const QDateTime& agora);
// The configuration keys that make the result centre and the chart account
// required for a listing kind (payables and commissions, receivables).
QString ChavePrincipalObrigatorio(const QString& tipoTela);
QString ChaveSecundarioObrigatorio(const QString& tipoTela);

// --- batch settlement ----------------------------------------------------------

struct TFiltroBaixa {
  QString Tipo;  // the listing kind: "1", "2" or "5"
  QDate VencimentoInicio, VencimentoFim;
  QString Documento, Cliente, FormaPagamento, Atividade, Empresa;
};
struct TCompletarBaixa {
  QDate Pagamento;  // invalid: each title's own due date
  QString Conta, TipoLancamento, Forma;
  bool Conciliado = false;
};
// A statement piece with its bound values.
struct TSqlBaixa {
  QString Juncao, Condicao;  // "inner join ..." (or empty) and the where clause
  QVariantMap Valores;
};
// The open kind a batch run of a listing kind selects, and the settled kind
// it writes: "1" → "3", "2" → "4", "5" → "6"; nothing for any other kind.
std::optional<std::pair<QString, QString>> TiposBaixa(const QString& tipoTela);
// The selection (open titles of the kind within the due dates, the filled
// filters bound).
TSqlBaixa SelecaoBaixa(const TFiltroBaixa& filtro);
// The "set ..." clause of every settled title, its values bound.
TSqlBaixa CompletarBaixa(const TCompletarBaixa& completar, const QString& tipoBaixado, const QString& usuario,
                         const QDateTime& agora);

// --- cheques -------------------------------------------------------------------

// "* 150,20 *".
QString ValorCheque(double valor);
// "( <amount in words> )x.x.x.x.x.x.x.x.x.x.x.x.x.x."
QString ExtensoCheque(double valor);
struct TDataCheque {
  QString Dia, Mes, Ano;
};
TDataCheque DataCheque(const QDate& data);
// The date line of the cheque form: day, 22 blanks, month, 13 blanks, year.
QString LinhaDataCheque(const TDataCheque& d);
// The amount a cheque pays for a title: its paid amount when above 0, else
// its expected amount.
inline double ValorPagoPeloCheque(const TTitulo& t) { return t.ValorReal > 0 ? t.ValorReal : t.ValorPrevisto; }

// --- boletos ---------------------------------------------------------------------

// A customer's register as the boleto's payer block reads it.
struct TSacado {
  QString Fantasia, Cgc, Nome, Cpf, EnderecoCob, BairroCob, CidadeCob, UfCob, CepCob, Endereco, Numero, Bairro,
      Cidade, Uf, Cep;
};
// The payer block (`COMPLEMENTO`): name with CNPJ or CPF, then the billing
// address or the ordinary one, lines ended by CR LF.
QString ComplementoBoleto(const TSacado& s);

// --- grid colours ------------------------------------------------------------------

struct TCoresLinha {
  std::optional<QColor> Fundo, Texto;  // nothing: the grid's own
};
// The colours of a listed title under the listing kind, against the working
// date; `marcado`: the title is among this station's marks.
TCoresLinha CoresTitulo(const TTitulo& t, const QString& tipoTela, const QDate& hoje, bool marcado);

}  // namespace RegrasBaixa
