// The non-fiscal sale note in text mode: the register's notes of a stored
// sale and the counter's notes of its document, line by line, for roll
// printers (42 to 80 columns) and letter-size dot-matrix printers (80 and 135
// columns), and the choice of layout from the workstation's paper setting.
//
// Every routine here is a plain function over the values the note shows; the
// lines are sent unchanged to the raw printer, each followed by LF CR. An
// empty text is an empty line; " " is a single blank. SI (byte 15) at the
// start of a line switches condensed print on, DC2 (byte 18) off.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace NotasVenda {

inline const QChar kSI = QChar(15);
inline const QChar kDC2 = QChar(18);

// --- fitting conventions ----------------------------------------------------
// The text in w columns, filled with blanks: a free text longer is cut
// visibly, a value (one word holding a digit) never (shared column rules).
QString Esquerda(const QString& texto, int w);
// Blanks (w − length) followed by the whole text: never cut.
QString Direita(const QString& texto, int w);
// (W − length) div 2 blanks (none when longer) followed by the text.
QString Centro(const QString& texto, int largura);
// The text without accents (and without its leading blanks).
QString Simples(const QString& texto);
// Plain, centred on `largura`: a longer text on several centred lines.
QStringList Centradas(const QString& texto, int largura);
// The text followed by blanks up to 3 (never cut).
QString Unidade(const QString& texto);
// Number format: "." thousands, "," decimals, `decimais` decimals, at most
// `digitos` significant digits.
QString Numero(double valor, int decimais, int digitos);
// "0" ... "2,5": the text a quantity field gives (no thousands separator,
// only the decimals it has).
QString TextoQuantidade(double qtde);
// Whole number of copies of a register text note: below 1 (or not a
// number) counts as 1.
int Vias(const QString& caixaViasVenda);

// The paper's width of a text note and the note fitted to it (the shared
// line fitting of the raw printers' jobs, `ColunasTexto::CaberNaLargura`):
// a line wider than the paper breaks under its margin, nothing lost or cut.
int LarguraPapel(const QStringList& linhas);
QStringList CaberNaLargura(const QStringList& linhas);

// --- values of a note --------------------------------------------------------
struct TEmpresaNota {
  QString Nome, Endereco1, Endereco2, Data, Hora, Moeda = QStringLiteral("R$");
  int Decimais = 2;
};

struct TItemNota {
  double Qtde = 0, PrecoVenda = 0, VlDesconto = 0, Total = 0;
  QString QtdeTexto;  // the field's text
  QString Codigo, CodigoFornecedor, Descricao, Detalhada, Unidade, Empresa, Localizacao;
  // The price after the item's discount.
  double PrecoLiquido() const { return PrecoVenda - VlDesconto; }
};

struct TParcelaNota {
  QString Documento, DataVencimento, DataPagamento, FormaPagamento, NumeroDocumento;
  double ValorPrevisto = 0, ValorReal = 0, ValorOriginal = 0;
};

struct TClienteNota {
  QString Fantasia, Nome, Cpf, Cgc, Endereco, Numero, Referencia, Bairro, Cidade, Estado, FoneResidencial,
      FoneComercial, Apelido;
};

// The register's scratch header of the sale just keyed: the cash amount and
// the amounts and names of the second to fourth payment forms.
struct TPagamentosNota {
  double Valor[5] = {};  // 1: cash; 2..4: the other forms
  QString Forma[5];      // 2..4
};

// A stored sale as the register's notes print it.
struct TNotaCaixa {
  TEmpresaNota Empresa;
  QString Titulo, Numero, Cliente, Vendedor, Nf;
  double DescontoTotal = 0, Total = 0;
  std::vector<TItemNota> Itens;
  std::vector<TParcelaNota> Parcelas;
  TPagamentosNota Pagamentos;
  // Read from the register screen and the note form by the raw layouts.
  QString NumeroItens, VendedorTela, ClienteTela, ClientePainel;
  TClienteNota DadosCliente;
  QString FormaPagamentoComprovante;
  bool ImprimeDadosClienteMI = false;
};

// The register's roll notes.
QStringList Bobina7cm(const TNotaCaixa& n);
QStringList Bobina(const TNotaCaixa& n);
QStringList Bobina12cm(const TNotaCaixa& n);
QStringList Bobina12cmSemBarraCI(const TNotaCaixa& n);
// One list per copy: two when the second payment form is one that needs a
// voucher copy (the operator tears the first off before the second).
std::vector<QStringList> Bobina12cmSemBarraMI(const TNotaCaixa& n);

// The counter's document as its notes print it.
struct TNotaBalcao {
  TEmpresaNota Empresa;
  QString Titulo, Numero, NumeroVenda, Documento, Hora, Vendedor, Cliente, TotalDisplay, ObsOrcamento, VendaMemo;
  QStringList Previa;  // the payments memo, line by line
  double Total = 0, DescontoTotal = 0;  // the transit header
  std::vector<TItemNota> Itens;         // transit items
  std::vector<TItemNota> ItensBalcao;   // the counter's scratch items
  double DescontoBalcao = 0;
  QString Observacoes;
  TClienteNota DadosCliente;
  bool ImprimeDadosClienteMI = false, ImprimeAssinatura = false;
};

QStringList BalcaoBobina12cm(const TNotaBalcao& n);
QStringList BalcaoBobinaLocalizacao(const TNotaBalcao& n);
QStringList BalcaoBobina12cmSemBarra(const TNotaBalcao& n);
QStringList BalcaoBobinaMI(const TNotaBalcao& n);
QStringList BalcaoBobina7cm(const TNotaBalcao& n);
QStringList BalcaoBobina16(const TNotaBalcao& n);
QStringList BalcaoBobina(const TNotaBalcao& n);
QStringList BalcaoCartaRapido(const TNotaBalcao& n);
QStringList BalcaoCartaRapidoComprimida(const TNotaBalcao& n);

// --- choice of layout ---------------------------------------------------------
enum class LayoutNota {
  Nenhum,
  A5,
  A4,
  A4Peso,  // "PERSONALIZADO": the A4 note with the weight line
  Bobina,
  Bobina16,
  Bobina12cm,
  Bobina12cmLocalizacao,
  SemBarra,    // counter: 79 columns without barcode
  SemBarraCI,  // register: 79 columns
  SemBarraMI,  // register: 48 columns; counter: 52 columns
  Bobina7cm,
  CartaRapido,
  CartaRapidoComprimida,
};
// The five drawn names are compared as stored, the others without outer
// blanks; an unknown name prints nothing.
LayoutNota LayoutCaixa(const QString& papel);
LayoutNota LayoutBalcao(const QString& papel);
bool LayoutDesenhado(LayoutNota l);

// --- the drawn notes ------------------------------------------------------------
// The A5 note's instalment line.
QString LinhaParcelaA5(const TParcelaNota& p, const QString& moeda, int decimais);
// The A4 note's instalment line, with the payment form's administration rate
// (in percent): the amount shown is what the customer pays before the rate;
// a rate of 100 or more shows the planned amount.
QString LinhaParcelaA4(const TParcelaNota& p, double taxa, const QString& moeda, int decimais);
// The CPF unless it is empty or only its mask, else the CNPJ (A4 note).
QString DocumentoClienteA4(const TClienteNota& c);
// The CNPJ when it holds a digit, else the CPF (A5 note).
QString DocumentoClienteA5(const TClienteNota& c);

}  // namespace NotasVenda
