// The rules of the collection of overdue receivables that need neither a
// window nor the database: the selection built from the filter panel, the
// ageing buckets, the colours of the title grid, the late days and corrected
// amount of a listed title, the checks of a contact, the instalment plan of a
// renegotiation and the texts of the dunning letters.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "finance/regras/contas_tela.h"
#include "finance/regras/titulo.h"

namespace RegrasCobranca {

// --- the selection -------------------------------------------------------------

// What the filter panel holds (dates as the masks' texts, values with a
// decimal comma). The dates and values were checked before.
struct TFiltroCobranca {
  QString Cliente, Registro, Cheque, Principal, Secundario, InicioPrevisto, FimPrevisto, InicioRealizado,
      FimRealizado, Historico, FormaPag, Documento, MenorValor, MaiorValor, InicioEmissao, FimEmissao, Vendedor,
      DataRetorno, DataContato;
  int Dias = 5;                 // "Atraso maior"
  bool Perdido = false;         // "Fundos Perdidos"
  bool Vencido = true;          // "Lançamentos Vencidos"
  bool NaoCobrado = false;      // "Não Cobrado"
  bool EmpresaVisivel = false;  // multi-company mode
  QStringList Empresas;         // the checked companies, in list order
  int TotalEmpresas = 0;        // the companies in the list
};

struct TSelecao {
  QString Juncao;    // the joins written after "from recpag"
  QString Condicao;  // the conditions joined by " and " (never empty)
  QString Descricao = QStringLiteral("Todo o Arquivo");
  QString DescricaoEmpresas;
  // "from recpag" + joins + " where " + conditions.
  QString Cauda() const;
};

// The dates of the panel that must be checked before the selection is built
// (control name, the field name its refusal gives, the text).
std::vector<RegrasContas::TDataFiltro> DatasDoFiltro(const TFiltroCobranca& f);
// The selection of the listing on day `hoje`. "Atraso maior" below 1 counts
// as 1. Every typed text goes into the SQL escaped.
TSelecao MontarSelecao(const TFiltroCobranca& f, const QDate& hoje);

// The four ageing buckets of day `hoje` ("Até 30", "Maior 30", "Maior 60",
// "Maior 90"): each a due-date condition over `recpag.datavencimento`.
std::array<QString, 4> CondicoesFaixas(const QDate& hoje);
// The bucket (0 to 3) of a due date on day `hoje`.
int Faixa(const QDate& vencimento, const QDate& hoje);
// The captions of the bucket labels.
QString RotuloFaixa(int faixa, double soma);
// The screen caption after a listing.
QString Legenda(int quantidade, double total);

// --- the title grid ---------------------------------------------------------------

// Widths in percent of the grid width, by mode.
std::vector<int> LargurasTitulos(bool multiEmpresa);
// The contact grid's first five columns; the document takes the rest.
std::vector<int> LargurasContatos();

// The colours of a row of the title grid (RGB); `dias` = today − due date.
struct TCores {
  unsigned Fundo = 0xFFFFFF;
  unsigned Texto = 0x000000;
};
TCores CorLinha(int dias, bool marcado, bool selecionado);

// The late days and corrected amount of a listed title: the ledger's rule
// with the customer's rates and grace days when he has rates, the company's
// otherwise; the days are the plain days since the due date.
RegrasTitulo::TAtraso Atraso(const TTitulo& t, const QDate& hoje, const std::optional<RegrasContas::TTaxas>& cliente,
                             double multaEmpresa, double jurosEmpresa);

// --- the contact log ---------------------------------------------------------------

struct TContato {
  QString Ocorrencia;
  bool OcorrenciaCadastrada = false;  // found in table `taboco`
  QDateTime Retornar;                 // invalid: not given
};
// The first check that fails: the message (after the user's name) and the
// field whose column is selected; an empty message when the contact may be
// stored.
RegrasContas::TRecusa ConferirContato(const TContato& c, const QDateTime& agora, bool retornoObrigatorio);

// --- renegotiation -------------------------------------------------------------

// The corrected debt with the collection charges (percent) and a discount,
// to the centavo.
double CorrigidoComEncargos(double totalCorrigido, double encargos, double desconto);

struct TPedidoPlano {
  double Corrigido = 0;  // the corrected debt ("R$ Corrigido")
  double Original = 0;   // the debt less the discount
  double Entrada = 0;    // the down payment
  QDate DataEntrada;
  int Parcelas = 0;
  double JurosDia = 0;   // percent per day
  QDate Primeira;        // the first instalment's due date
  QDate Hoje;
};
struct TParcela {
  QString Documento;  // "NP-01/4"; "NP-00/4" for the down payment
  QDate Vencimento;
  double Valor = 0;
  double ValorSemEncargos = 0;
  QString Cheque, Banco;
  bool Entrada() const { return Documento.startsWith(QLatin1String("NP-00/")); }
};
// The plan: the down payment (when above 0) and the instalments. Each
// instalment is the debt less the down payment split in equal parts cut to
// the centavo, the last one taking the remainder, plus simple daily interest
// from `Hoje` to its due date. Instalments fall on the first one's day of
// each following month, or on the month's last day when it is shorter.
std::vector<TParcela> MontarPlano(const TPedidoPlano& p);
// The plan's total, to the centavo.
double TotalPlano(const std::vector<TParcela>& plano);
// The due date of the month `meses` after `primeira`, on its day or on the
// month's last day.
QDate VencimentoDoMes(const QDate& primeira, int meses);
// `PLANO` of the register: "01/4" for "NP-01/4".
QString PlanoDoDocumento(const QString& documento);
// `OCORRENCIA` of the register: "Liquidado" for the received down payment.
QString OcorrenciaBordero(bool recebida);
// The register's party: "trade name/name" when they differ.
QString ClienteBordero(const QString& fantasia, const QString& nome);
// The archive's history of a replaced title.
QString HistoricoArquivo(const QString& primeiroDocumento, const QDate& hoje);

// --- dunning letters ---------------------------------------------------------------

struct TCarta {
  QString Texto1, Texto2, Legenda;
  bool ComTabela = true;  // letter 4 lists no titles
};
// Letter 1 to 5 with the office's address and the free paragraph.
TCarta Carta(int numero, const QString& endereco, const QString& mensagem);
// The letter number of a print-list entry ("Carta de Cobrança tipo ( 3 )"
// gives 3); 0 when the entry is no letter.
int NumeroCarta(const QString& entrada);

// The receipt's memo lines for a title's history and amount.
QStringList LinhasRecibo(const QString& historico, double valor);

}  // namespace RegrasCobranca
