// The pages under the register editor's grid that some tables use: the
// "Dados Complementares" page (columns laid out as labelled fields in five
// rows), memo pages and formatted-text pages on one column each. Plain
// values per entry, and the layout rules of the complementary page.
#pragma once

#include <QString>
#include <utility>
#include <vector>

struct TMemoEntrada {
  int Pagina;  // 0 for the first memo page, 1 to 4 for the others
  const char* Legenda;
  const char* Coluna;
};

// The detail rows shown in the auxiliary grid: the data module's detail
// query (the catalogue links it to the main row), the page's caption and
// the rights of its Incluir, Excluir and Alterar.
struct TAuxiliarEntrada {
  const char* Consulta = "";
  const char* Legenda = "";
  const char* Incluir = "";
  const char* Excluir = "";
  const char* Alterar = "";
  const char* ColunaMemo = "";  // the detail row's memo page (PgAux1)
  const char* ColunaTexto = "";  // its formatted-text page (PgAux2)
  // The row the two pages show, when not the detail row itself: a query of
  // the data module that follows it; the pages' captions and the rights
  // that let a user change each ("" : the detail's own rights).
  const char* ConsultaTextos = "";
  const char* LegendaMemo = "";
  const char* LegendaTexto = "";
  const char* DireitoMemo = "";
  const char* DireitoTexto = "";
  int PercentualTextos = 0;  // the pages' share of the detail page's height
};

struct TPaginasEntrada {
  const char* Entrada;
  std::vector<std::pair<int, const char*>> Complementares{};  // slot (0-51), column
  std::vector<TMemoEntrada> Memos{};
  std::vector<const char*> Textos{};  // formatted-text pages 1 to 4, their columns
  bool PaginasDireita = false;      // the pages beside the grid instead of under it
  int Percentual = 0;               // their share of the window (0: the layout's own)
  bool ComplementoAtivo = false;    // opens on "Dados Complementares"
  TAuxiliarEntrada Auxiliar = {};   // the detail rows of the current row
  int Sites = 0;                    // pages showing the row's web page (0 to 2)
  // The right each formatted-text page needs to be changed ("": none);
  // without it the page refuses a change and keeps the stored text.
  std::vector<const char*> DireitosTextos{};
  // Complementary slots that stay read-only without a right.
  std::vector<std::pair<int, const char*>> DireitosComplementares{};
  std::vector<const char*> Listagens{};  // the listing kinds the preview offers
  bool TextosPrimeiro = false;           // the formatted-text pages lead the page area
  int LugarPrimeiroTexto = -1;           // the first formatted-text page's place among all pages
};

// The pages of an entry; null when it uses none.
const TPaginasEntrada* PaginasDaEntrada(const QString& entrada);

// The row (0 to 4) of a complementary slot, and a row's first slot.
int LinhaComplementar(int slot);
int PrimeiroSlotDaLinha(int linha);
inline constexpr int kSlotsComplementares = 52;

// One row of the complementary page: from the display widths of its fields
// (in order) and the row's width, each field's left edge and width.
struct TPosicaoCampo {
  int Esquerda, Largura;
};
std::vector<TPosicaoCampo> PosicoesComplementares(const std::vector<int>& larguras, int larguraLinha);

// The height of the page area: 30% of the window plus the rows 2 to 4
// shown, or six rows when the fifth is shown.
int AlturaComplementar(int alturaJanela, const bool linhasVisiveis[5], int alturaLinha);

// The glyph file of a formatted-text page's zoom button by its hint (the
// first match wins): "para cima" "paracima.bmp", "para baixo"
// "parabaixo.bmp", "expandir" "paraesquerda.bmp", "retrair"
// "paradireita.bmp"; empty for any other hint.
QString GlifoDoZoom(const QString& dica);
