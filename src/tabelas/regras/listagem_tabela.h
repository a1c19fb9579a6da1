// What the "&Preview" of a register table prints: nothing, the table's rows
// as they stand (with whatever filter is in force), or its rows laid side
// by side into the print work table (two or four source rows per printed
// row, so that a one-column table fills the page width); and the columns
// of each listing by its key.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

enum class FonteListagem {
  Nenhuma,       // nothing is printed
  Grade,         // the table's rows
  LadoALado,     // the rows copied into imptab, `PorLinha` per printed row
  Paisagem,      // the table's rows on the landscape listing
  Kit,           // the kit lines with their products and prices (imptab)
  TabelaPrecos,  // each price table with its items (imptab)
  Ata,           // the minutes on their report-designer template
  Intervencao,   // the fiscal-printer intervention certificate
  Receita,       // the raw-material kits' recipes (imptab)
};

// A source row's field by name (the text as stored: numbers with a
// decimal point, dates as yyyy-mm-dd).
using CampoDaLinha = std::function<QString(const char* campo)>;

struct TImpressaoTabela {
  QString Chave;  // the listing's key ("CustoSecundario")
  FonteListagem Fonte = FonteListagem::Nenhuma;
  int PorLinha = 0;  // 2 or 4 for LadoALado
};

// The printout of a table by its name (any case).
TImpressaoTabela ImpressaoDaTabela(const QString& tabela);

// The slot texts of one source row of a side-by-side table: one text for
// four per printed row, two (a pair of columns) for two per printed row.
// Numbers are written with thousands dots, a decimal comma and `casas`
// decimals; `moeda` follows the dollar's value.
QStringList TextosLadoALado(const QString& tabela, const CampoDaLinha& campo, int casas, const QString& moeda);

// The rows of imptab's four text columns from the source rows' slot texts,
// `porLinha` source rows to a printed row; the last row may end in empty
// slots.
std::vector<std::array<QString, 4>> LinhasLadoALado(const std::vector<QStringList>& textos, int porLinha);

// One column of a listing.
struct TColunaListagem {
  QString Titulo;
  int Largura = 0;  // report pixels at 96 per inch
  QString Campo;
  char Alinhamento = 'L';  // 'L', 'R' or 'C'
  QString Formato;         // "#,##0.00" for an amount printed so
  bool Cresce = false;     // the text grows with its content
  int Fonte = 0;           // the data's font size (0: the report's)
  int Altura = 0;          // the data's height (0: the band's)
  QString Formula;         // computed from the row's fields instead of a field
};

// Where a listing's rows come from: the grid's rows (with the filter in
// force), the print work table imptab, or the grid's own data directly.
enum class OrigemListagem { Grade, ImpTab, GradeDireta };

// A total of a listing: the sum of a field under column `Coluna`, moved
// `Deslocamento` pixels to the right.
struct TSomaListagem {
  QString Campo;
  int Coluna = 0;
  int Deslocamento = 0;
};

// The whole layout of a listing key.
struct TListagemTabela {
  std::vector<TColunaListagem> Colunas;
  OrigemListagem Origem = OrigemListagem::Grade;
  QString TituloPrincipal;  // empty: the table's title
  int TamanhoFonte = 8;
  int FonteBanda = 0;       // data and totals bands' font (0: the report's)
  int AlturaBanda = 0;      // data band's height (0: the template's)
  int FonteTerciario = 0;   // the third title's font (0: the report's)
  QString Detalhe;          // plain text printed under each row
  QString DetalheRico;      // rich text printed under each row
  int FonteDetalheRico = 0;
  std::vector<TSomaListagem> Somas;
  QString RotuloTotal;      // "Total...:" ending at the first sum
};

// The layout of a listing by its key (compared exactly); no columns for a
// key that has none. `moeda` goes into the captions that name it. The kit
// table's key prints the procedure kits of the dental edition from the grid
// (`procedimentos`), the product kits from imptab otherwise.
TListagemTabela ListagemDaChave(const QString& chave, const QString& moeda, bool procedimentos = false);
// Its columns.
std::vector<TColunaListagem> ColunasDaListagem(const QString& chave, const QString& moeda);

// The third titles of the special listings.
QString TerciarioSint60A(const QString& inicio, const QString& fim);
QString TerciarioReceita(bool multiEmpresa, const QString& empresa, const QString& produto, const QString& descricao);
QString TerciarioPrefeituraLocal(const QString& predio, const QString& sala);
// The label of the single recipe's totals: cost, sale and profit.
QString RotuloReceitaUnica(double custo, double venda);
// The net of the fiscal totals: (gross − discount) − cancelled, to the centavo.
double LiquidoSint60A(double bruto, double desconto, double cancelamento);

// The price a kit line prints: its own `valor` when above zero, else the
// product's price of the kind its `tipopreco` begins with ('1' sale, '2'
// promotion, '3' resale, '4' resale promotion, in `precos` in that order);
// zero for a line of any other kind.
double PrecoDaLinhaDoKit(double valor, const QString& tipoPreco, const std::array<double, 4>& precos);

// What a print kind (as the list shows it, compared exactly) prints for a
// table: a portrait or landscape listing by its key, the record's text on
// the letterhead (from its first or second text page), the recipes, or
// nothing.
enum class FormaImpressao { Nada, Retrato, Paisagem, Timbrado, Receita };
struct TImpressaoTipo {
  FormaImpressao Forma = FormaImpressao::Nada;
  QString Chave;
  int PaginaTexto = 0;  // 1 or 2 for the letterhead
};
TImpressaoTipo ImpressaoDoTipo(const QString& tabela, const QString& tipo);

// The landscape listing of a key: its columns (title, field, width, an
// amount printed with the shop's decimals, alignment, grown to its text),
// the field printed under each row (as rich text or plain) and whether the
// count and the sum of `valor` close it.
struct TColunaPaisagem {
  QString Titulo;
  QString Campo;
  int Largura = 0;
  bool Valor = false;
  char Alinhamento = 'L';
  bool AutoTamanho = false;
};
struct TListagemPaisagem {
  std::vector<TColunaPaisagem> Colunas;
  QString Detalhe;
  bool DetalheRico = false;
  bool Totaliza = false;
};
// `rotulo` gives a field's display label (the salary table's captions are
// its fields' own).
TListagemPaisagem ListagemPaisagem(const QString& chave, const std::function<QString(const QString& campo)>& rotulo);
// The closing line of a totalled landscape listing: "Qtde= 3 Total = 1.234,50".
QString TextoTotalPaisagem(qint64 linhas, double soma);
