// The rules of the ledger screen that need neither a window nor the
// database: what each kind of title shows and asks for, the listing's SQL
// condition and description built from the filter panel, the caption, the
// grid widths, the late charges and the commission entry checks.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "finance/regras/titulo.h"

namespace RegrasContas {

// One kind of title the ledger screen lists.
struct TTipoConta {
  const char* Codigo;         // `recpag.tipo`
  const char* Item;           // item of `CbTipoConta`
  const char* Direito;        // right that adds the item
  const char* Ordem;          // order asked for by the kind list
  const char* Lado;           // "D" expense, "R" revenue
  const char* Titulo;         // listing title of the printed listings
  const char* Condicao;       // kind condition
  const char* CondicaoHst;    // condition in the history view (empty: none)
  const char* RotuloCliente;  // label of the party column
  const char* RotuloDeposito; // caption of `LbDeposito`
  const char* Legenda;        // screen caption
  const char* ArquivoTxt;     // export file
  unsigned CorBarra;          // toolbar and footer colour (RGB)
  unsigned CorTag;            // colour of the kind tag `CorCpr`
};

// The seven kinds in code order ("1" to "6", "8").
const std::vector<TTipoConta>& Tipos();
const TTipoConta* TipoPorCodigo(const QString& codigo);
const TTipoConta* TipoPorItem(const QString& item);
// The kind list's items, in the list's order, each only with its right.
QStringList ItensTipoConta(const std::function<bool(const QString&)>& temDireito);
// Kinds with a history view ("3", "4", "6").
bool TemHistorico(const QString& codigo);

// The kind condition: the kind's (or, in the history view, its history)
// condition, limited to the user's own titles when he lacks the right to
// see everybody's.
QString FiltroBase(const QString& codigo, bool historico, bool verTodos, const QString& usuario);
// Whether moving from the previous kind condition to a kind keeps the
// filter fields (same family: 1/3, 2/4/8, 5/6).
bool MesmaFamilia(const QString& filtroAnterior, const QString& codigo);
// The order of the default-order flag.
QString OrdemPadrao(const QString& codigo, bool historico);

// Toolbar per kind: whether the kind shows a button, the right that must
// also be held for it to show, and the right that enables it.
struct TBotao {
  QString Nome;
  bool Visivel = false;
  QString DireitoVisivel;    // empty: no right needed
  QString DireitoHabilitar;  // empty: always enabled
};
std::vector<TBotao> BotoesDoTipo(const QString& codigo);
// The right that enables `Alterar`/`BtRealizar`, `Conciliar`, `ELancamento`
// and the editing of column `nf` ("" where the kind has none).
QString DireitoAlterar(const QString& codigo);
QString DireitoConciliar(const QString& codigo);
QString DireitoTipoLancamento(const QString& codigo);
QString DireitoNotaFiscal(const QString& codigo);
QString DireitoIncluir(const QString& codigo);
QString DireitoExcluir(const QString& codigo);
// Late-charge columns shown by the kind.
bool MostraDiasAtraso(const QString& codigo);
bool MostraCorrigido(const QString& codigo);
// The listings `CbTipoListagem` offers.
QStringList Listagens(const QString& codigo);

// The screen caption.
QString Legenda(const QString& codigo, bool historico, int quantidade, const QString& total, const QString& moeda,
                bool primeiros50);

// The grid's columns for a kind (field names), and their widths in percent.
// The invoice number `nf` closes every kind's row; the service e-invoice
// protocol `numeroprotocolo` follows the document in kinds "2" and "4" when
// `protocoloVisivel` (the option "contavisivelprotocolonfse").
QStringList ColunasGrade(const QString& codigo, bool empresaVisivel, bool protocoloVisivel = false);
std::vector<int> LargurasGrade(const QString& codigo, bool empresaVisivel, bool protocoloVisivel = false);
// Whether kind `codigo` shows the protocol column.
bool MostraProtocolo(const QString& codigo, bool opcaoProtocolo);
// The right that makes the protocol column editable ("" for the kinds
// without it): "cpralterarreceberprotocolo" in kind "2".
QString DireitoProtocolo(const QString& codigo);
// The column whose title is highlighted: the last column whose name occurs
// in the requested order (both in capitals); `atual` when none does.
int ColunaDaOrdem(const QStringList& colunas, const QString& nomeCampoOrdem, int atual);

// --- the filter panel --------------------------------------------------------

// What the filter panel holds. Dates are the masks' texts (empty or a blank
// first: not given); values are texts with a decimal comma.
struct TFiltroTela {
  QStringList Empresas;  // checked companies, in list order
  QString InicioAtualizado, FimAtualizado, Operador, Principal, Secundario, Cliente, Forma, Cheque, Conta,
      InicioPrevisto, FimPrevisto, InicioRealizado, FimRealizado, Historico, Documento, MenorValor, MaiorValor,
      InicioEmissao, FimEmissao, Atividade, Registro, NotaFiscal, Indicacao, VendedorVenda, VendedorCliente,
      DocAuxiliar;
  bool ConciliadoSim = false, ConciliadoNao = false, ChequeBranco = false, ChequePreenchido = false,
       Normal = false, Distribuido = false, Distribuidor = false;
  bool CkChequeBranco = false;
  bool CkRazao = false;
  // Fields shown only on some kinds.
  bool AtividadeVisivel = false, IndicacaoVisivel = true, VendedorVendaVisivel = true, VendedorClienteVisivel = true;
};

// A date text of the panel counts when its first character is not a blank.
bool DataPreenchida(const QString& texto);

// One date of the panel that must be checked before the filter is built.
struct TDataFiltro {
  QString Controle;  // the panel control
  QString Campo;     // the name its refusal gives
  QString Texto;
  bool ComHora = false;
};
std::vector<TDataFiltro> DatasDoFiltro(const TFiltroTela& f);

struct TFiltroMontado {
  QString Condicao;   // empty, or beginning with " and "
  QString Juncao;
  QString Descricao;  // "Todo o Arquivo" + one entry per criterion
};
// Builds the listing's condition. `fantasiasRazao`: the trade names of the
// customers whose legal name begins with the party text (read when
// `CkRazao` is ticked). Every typed text goes into the SQL escaped.
TFiltroMontado MontarFiltro(const TFiltroTela& f, const QString& codigo, bool historico, const QString& moeda,
                            const QStringList& fantasiasRazao = {});

// --- late charges ------------------------------------------------------------

// The rates of a customer (`cliente.multa`, `juros`, `diasjuros`).
struct TTaxas {
  double Multa = 0, Juros = 0;
  int Carencia = 0;
};
// The late charges of a listed title. While the listing is filtered (the
// screen shows its active-filter button): the customer's rates when he has
// any (fine + interest above 0), otherwise the company's; the grace days are
// the customer's (0 for a party that is not a customer), and fine and
// interest count only after them. Unfiltered: the company's rates, as for
// the print work rows. Either way a title paid on its due date is not late.
RegrasTitulo::TAtraso AtrasoListado(const TTitulo& t, const QDate& hoje, const std::optional<TTaxas>& cliente,
                                    double multaEmpresa, double jurosEmpresa, bool filtrado);
// The late charges of a print work row: the company's rates from the day
// after the due date; the days are negative for rows not yet due.
RegrasTitulo::TAtraso AtrasoImpressao(const TTitulo& t, const QDate& hoje, double multaEmpresa,
                                      double jurosEmpresa);

// --- commission entry -----------------------------------------------------------

struct TComissao {
  QString Conciliado;
  double ValorReal = 0, ValorPrevisto = 0;
  QDate DataPagamento, DataDocumento, DataVencimento;
  QString Conta, Funcionario, TipoLancamento, Forma, Secundario, Principal;
};
struct TRecusa {
  QString Mensagem;  // empty: accepted
  QString Foco;
};
// Every check runs; the last one that fails gives the message and focus.
TRecusa ConferirComissao(const TComissao& c, const QDate& hoje);
// The payment date typed on the commission panel: nullopt when it is not a
// date; an empty text for a blank mask; a two-digit year becomes 20yy.
std::optional<QString> DataPagamentoComissao(const QString& texto);

// The refusal of any value typed into a custody work row.
QString RecusaCustodia();

}  // namespace RegrasContas
