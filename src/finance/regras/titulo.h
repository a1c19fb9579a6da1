// A ledger title (one row of `recpag`) as a value, and the rules over its
// codes that need neither a window nor the database.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <utility>
#include <vector>

// Kind codes (`Tipo`).
namespace TipoTitulo {
inline const QString APagar = QStringLiteral("1");
inline const QString AReceber = QStringLiteral("2");
inline const QString Pago = QStringLiteral("3");
inline const QString Recebido = QStringLiteral("4");
inline const QString ComissaoAPagar = QStringLiteral("5");
inline const QString ComissaoPaga = QStringLiteral("6");
inline const QString FundoPerdido = QStringLiteral("8");
}  // namespace TipoTitulo

// Entry types (`TipoLancamento`).
namespace TipoLancamento {
inline const QString Normal = QStringLiteral("NORMAL");
inline const QString Distribuidor = QStringLiteral("DISTRIBUIDOR");
inline const QString Distribuido = QStringLiteral("DISTRIBUIDO");
}  // namespace TipoLancamento

inline const QString kConciliadoSim = QStringLiteral("SIM");
inline const QString kConciliadoNao = QStringLiteral("NÃO");
// Account of a row a distribution took out of the balances.
inline const QString kContaInexistente = QStringLiteral("XXX-XXX-XXX-XXX");

struct TTitulo {
  qint64 Recno = 0;  // 0 while the title is being appended
  QString Empresa, Tipo, CustoSecundario, CustoPrincipal, Historico, FormaPagamento, Documento;
  QDate DataDocumento;
  QString Cliente;
  QDate DataVencimento;
  double ValorPrevisto = 0;
  QDate DataPagamento;
  double ValorReal = 0;
  QString ClienteConta, NumeroDocumento, TipoLancamento, Conciliado, Anexado;
  QDateTime DataHoraAtualizado;
  QString Operador, Nf;
  double ValorOriginal = 0;
  QDate DataCompetencia;
  QString DocumentoAuxiliar, NumeroProtocolo;

  bool Conciliada() const { return Conciliado == kConciliadoSim; }
  // One of the two rows of a transfer between accounts.
  bool Transferencia() const { return DocumentoAuxiliar.startsWith(QLatin1String("DOC")); }
  // The payment row of a grouped settlement.
  bool PagamentoAgrupado() const { return DocumentoAuxiliar.startsWith(QLatin1String("DT")); }
  // A title settled by a grouped settlement.
  bool BaixaAgrupada() const { return DocumentoAuxiliar.contains(QLatin1String("{M}")); }
};

namespace RegrasTitulo {

// "D" (expense: 1, 3, 5, 6) or "R" (revenue: 2, 4, 8).
QString Lado(const QString& tipo);
bool TipoPagar(const QString& tipo);     // "1" or "3"
bool TipoReceber(const QString& tipo);   // "2" or "4"
bool TipoComissao(const QString& tipo);  // "5" or "6"
// The kind a save leaves: open kinds with a paid amount move to their settled
// kind ("8" paid goes to "4"), settled kinds without one move back.
QString TipoAposGravar(const QString& tipo, double valorReal);
// The partner kind of a transfer row: "4" for a "3" row, "3" otherwise.
QString TipoParceiroTransferencia(const QString& tipo);

// What a stored document is tied to, from its two-letter prefix.
enum class Vinculo { Nenhum, Movimento, OrdemServico, Atendimento, Producao, NotaFiscal };
struct TVinculoDocumento {
  Vinculo Tipo = Vinculo::Nenhum;
  QString Numero;  // the part before "-F"
};
// A document without "-F" is never linked.
TVinculoDocumento VinculoDocumento(const QString& documento);

// Columns still open on locked rows (the field names in lower case).
// Empty result: the field may change; otherwise the refusal's text.
struct TTravaCampo {
  bool Recusa = false;
  bool ConferirParceiro = false;  // transfer amount: the partner's reconcile flag decides
};
TTravaCampo TravaCampo(const TTitulo& t, const QString& campo);

// A date whose year differs from `hoje`'s asks for a confirmation, except in
// January and December.
bool PerguntaAno(const QDate& data, const QDate& hoje);
// Days that move a due date off the weekend to the Monday (0 on weekdays).
int DiasParaSegunda(const QDate& data);
// The expected amount after the form of payment's administration fee.
double ValorSemTaxa(double previsto, double percentual);

// The late days and corrected amount of a listed title (no rounding).
struct TAtraso {
  int Dias = 0;
  double Corrigido = 0;
};
TAtraso CalcularAtraso(const TTitulo& t, const QDate& hoje, double multa, double juros, int carencia);

// The hint of panel 3 for the current title on the screen's kind (empty when
// no rule applies).
QString Dica(const TTitulo& t, const QString& tipoTela, const QDate& hoje);

// The stored columns of a title with their values (empty dates and date-times
// as null), in the table's order; `Recno`, `nf` and `numeroprotocolo` are
// never written by the ledger.
std::vector<std::pair<QString, QVariant>> Colunas(const TTitulo& t);

// The lines of the change log between the stored and the new title.
QStringList Diferencas(const TTitulo& antigo, const TTitulo& novo);

// The before-edit snapshot, as texts.
QStringList Instantaneo(const TTitulo& t);

}  // namespace RegrasTitulo
