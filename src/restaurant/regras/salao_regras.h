// The hall screen's rules as plain functions over values: the settings the
// hall reads once when it is created (one typed value), the tables this
// workstation sees, the table typed in `DbMesa`, the map's icons, counters
// and idle rule, the kitchen note of an item, and the field rules of the
// payment, fast-food and pizza fields. No database, no widgets, nothing
// raises: the screen reads the values and calls these.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace RegrasSalao {

// --- the settings of the hall ----------------------------------------------------
// The tables a workstation sees: the default company's and the shared ones
// (empty company), of its sector (when it has one), or only its fixed table.
struct TFiltroMesas {
  QString Empresa, Setor, MesaFixa;
};

// Every setting and right the hall reads when it is created; the options'
// defaults are the catalogue's.
struct TAjustesSalao {
  // Workstation options.
  bool AtivarBalanca = false, ImpressoraGuilhotina = false, LancarAutomatico = true, GerarRelatorio = true,
       MouseVisivel = true, ComprovantePagamento = true, PreContaComissaoGarcon = true, PermitidoRepique = false,
       PrecontaDesconto = true;
  // "Não mostrar dados de complemento de Cheque no Pagamento da Conta": on
  // hides the cheque fields of the payment panel.
  bool OcultarDadosCheque = false;
  // Network options.
  bool ImpressaoAutomatica = false, FocarMesa = false, AbaterServico = false, FracaoPizza = true,
       DesativarServicoOpcional = false, ImprimePermanencia = true, ExibirMateriaPrima = true,
       MensagemServicoOpcional = true, QtdePessoasObrigatorio = true, GarcomGeral = false, ImpGrupoAutomatico = false,
       GarcomPorProduto = false, MaiorValorPizza = false, ImprimeCancelamento = false, FecharMesaSemPreConta = false,
       GarcomPorProdutoBranco = false, GarcomPadraoMesa = false;
  // Fast food: lines of total 0 may be launched; random order numbers.
  bool ExibirZeradoFast = false, FastPainelRandomica = true;
  // "Alerta saldo negativo" (workstation): on, no warning of a product
  // below its minimum stock.
  bool AlertaSaldoNegativo = false;
  // `configmelvora`: the idle limit in seconds (0: no idle rule) and the
  // blank lines above and below a printed slip (at least 1).
  qint64 LimiteOcioso = 0;
  int LinhasTopo = 1, LinhasRodape = 1;
  // `configgrl` of the workstation.
  QString CaixaCliente, CodigoFilizola, CodigoToledo, UltimaVenda, CodigoPesagemAutomatico, PortaImpressoraMp4000,
      FormaPagamentoAssinatura, PagamentoExcessao, MotoBoyPadrao, MesaPadrao, MesaFixa, Setor, BalcaoPapel,
      FastFoodPapel;
  int RefreshMesa = 0, TempoEntrega = 0, ViasDelivery = 0, ViasVenda = 0;
  // The shop profile ("Loja"): sellers instead of waiters, no service.
  bool PerfilLoja = false;
  // Rights of the logged user.
  bool VerPeriferica = false, VerLinear = false, VerDelivery = false, EfetivarPagamento = false, EmitirPreConta = false,
       AlterarPreco = false, AlterarQtde = false, Desconto = false, AlteraDescricao = false, RelatorioTela = false,
       ClienteVer = false;
  TFiltroMesas Filtro;
};

// The options and rights that fill the settings' flags, by key (as the
// catalogues write them): workstation options, network options, rights.
struct TChaveAjuste {
  const char* Chave;
  bool TAjustesSalao::*Campo;
};
const std::vector<TChaveAjuste>& OpcoesLocaisSalao();
const std::vector<TChaveAjuste>& OpcoesRedeSalao();
const std::vector<TChaveAjuste>& DireitosSalao();

// The idle limit in seconds from the minutes configured (0 or less: none).
qint64 LimiteOcioso(qint64 minutos);
// Blank lines of a slip: the number configured, at least 1 (0 and -2 give 1).
int LinhasEmBranco(qint64 configuradas);
// The table `DbMesa` shows for a fixed table: the fixed one, or the default
// table when the fixed one holds only blanks.
QString MesaDoCampo(const QString& mesaFixa, const QString& mesaPadrao);

// --- tables ---------------------------------------------------------------------
// The table as typed in `DbMesa`: "7" gives "007", "BLC" (the counter's)
// stays, blanks only give empty; any other text is read as a number ("ab"
// gives "000").
QString MesaDigitada(const QString& texto);
// A table in focus that a sale can be opened on: a number above 0, or "BLC".
bool MesaDefinida(const QString& mesa);
// The caption of the product area: "Mesa 007 &Produtos", or "&Produtos"
// without a table.
QString RotuloProdutos(const QString& mesaFocada);

// --- the map ---------------------------------------------------------------------------
// The icon of a state by its first letter: 0 "F" active, 1 "C" pre-bill, 2
// "L" free, 3 "D" idle; -1 for anything else (no icon, no count).
int IconeMesa(const QString& situacao);
// An open table turns idle when its last order is older than the limit
// (seconds by the hub's approximate count; "exactly the limit" stays): only
// an "F" table with a time (its last order, else its opening), and never
// with a limit of 0.
bool MesaFicaOciosa(const QString& situacao, const QDateTime& ultimoPedido, const QDateTime& agora, qint64 limite);

// A table's place on the map, as the server orders the map's rows: by
// state, then by last order (none first), then by table, the texts compared
// as the database's collation does (case and trailing spaces aside).
struct TLugarNoMapa {
  QString Situacao;
  QDateTime UltimoPedido;
  QString Mesa;
};
// Whether `a` comes before `b`: "F" 12:00 "005" before "F" 12:01 "003",
// "F" without an order before "F" 08:00, "f" 12:00 "005" after "F" 12:00 "004".
bool AntesNoMapa(const TLugarNoMapa& a, const TLugarNoMapa& b);

// The legend's four counters.
struct TContagemMesas {
  int Ativas = 0, PreConta = 0, Livres = 0, Inativas = 0;
  // Counts a table by its icon (see IconeMesa).
  void Contar(int icone);
  // "Ativo=n", "Conta=n", "Livre=n", "Inativo=n".
  std::array<QString, 4> Legendas() const;
};

// The smoker glyph's distance from the cell's left edge: 3 pixels on a
// 640-pixel-wide screen, 10 from 800 on; none on other widths.
std::optional<int> DeslocamentoFumante(int larguraTela);

// --- the item grid -------------------------------------------------------------------------
// The kitchen note an item's detail holds: the text after the first "{",
// at most 500 characters, every "}" removed, trimmed; empty without "{".
QString NotaCozinha(const QString& detalhada);
// Column widths of the item grid, in percent of its width.
inline constexpr std::array<int, 8> kLargurasVenda = {10, 37, 6, 6, 7, 8, 10, 10};
// Column widths of the table grid (picture, table, state).
inline constexpr std::array<int, 3> kLargurasMesas = {30, 25, 30};

// --- field rules -----------------------------------------------------------------------------
// A quantity typed in `QtdeProdutos` is accepted above 0.
bool QuantidadeAceita(double qtde);
// A voucher is accepted up to the payment total (both at 2 decimals).
bool ContraValeAceito(double valor, double total);
// The number of people typed in `DbPessoas`: the integer part ("3,5" gives 3).
int PessoasDigitadas(const QString& texto);

// The table payment's twelve values after leaving field `k`: 1 is `Forma1`
// (value 2 := the total less value 1 and the tip), 2 to 11 are
// `ValorPagamento<k>` (only when value k is above 0: value k+1 := the total
// less values 1..k and the tip). Never below 0; values 2 to 4 at 2
// decimals; a next value under 0,001 becomes 0. Other `k` change nothing.
// (Total 100, value 1 60: value 2 40.)
std::array<double, 12> CascataPagamento(double total, std::array<double, 12> valores, double repique, int k);

// The fast-food discount: refused when it reaches the total; else the first
// payment is the total less the discount (never below 0), 2 decimals.
struct TDescontoFast {
  bool Recusado = false;
  double Desconto = 0, Pagamento1 = 0;
};
TDescontoFast DescontoFast(double total, double desconto);
// The same from a percentage: refused at 100 or more; else the discount is
// the percentage of the total at 2 decimals (10 of 55,00 gives 5,50 and
// 49,50).
TDescontoFast PercentualFast(double total, double percentual);
// The fast-food payment's four values after leaving `Valor<campo>` (1 to 3):
// each suggests the next as the total less the discount and the values
// before it, 2 decimals, never below 0 (2 and 3 only when their value is
// above 0).
std::array<double, 4> CascataFast(double total, double desconto, std::array<double, 4> pagamentos, int campo);

// The codes a pizza flavour is looked up by, in order: as typed, then with
// one to five leading zeros ("12", "012", ..., "0000012").
QStringList CodigosPizza(const QString& codigo);

}  // namespace RegrasSalao
