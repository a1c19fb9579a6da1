// The pictures of the register tables and the colours of the editor's grid
// cells: which file is read as a bitmap, the scratch name of a fast-food
// picture, the symbol tables of the dental register and the colour rule of
// each cell. Plain rules; colours are 0x00BBGGRR values, -1 for the grid's
// own.
#pragma once

#include <QString>

// Whether a chosen picture is read as a bitmap: its name, in capitals,
// holds ".BMP" ("foto.Bmp" and "a.bmp.jpg" are bitmaps).
bool EhBitmap(const QString& arquivo);

// The scratch file name of fast-food picture `numero`: "007".
QString NomeFiguraRapida(int numero);

// The tables whose rows carry a dental symbol (SIMBOLO), any letter case.
bool TabelaDeSimboloDental(const QString& tabela);

// The picture chooser of a table: a dental symbol's title for the dental
// symbol tables, the record's picture for any other (a group's); the files
// offered are PNG, JPEG and bitmaps.
QString TituloEscolhaFigura(const QString& tabela);
QString FiltroEscolhaFigura();

// The tables whose fast-food picture number (imfast) the editor sets:
// "grupo" and "kit", any letter case.
bool TabelaDeImagemRapida(const QString& tabela);

// The balance columns of the bank-balance table painted by their sign.
bool ColunaDeSaldo(const QString& coluna);

// What a cell of the grid is.
struct TCelulaTabela {
  int Linha = 0;                    // 0 for the first row
  bool SelecionadaComFoco = false;  // the current cell of the focused grid
  bool SomenteLeitura = false;      // its column is read-only
  QString Tabela;                   // the grid's table ("saldo")
  QString Coluna;                   // the cell's column
  double SaldoDaLinha = 0;          // the row's SALDO (the balance table)
  double Valor = 0;                 // the cell's own value, when a balance column
};

struct TCorCelula {
  int Fundo = -1;
  int Texto = -1;
};

// The cell's colours: even rows (the second, the fourth ...) pale blue, the
// current cell yellow on black, read-only cells grey on black; in the
// balance table every text green when the row's balance is not negative,
// each balance column green or red by its own sign, the current cell's
// text black again.
TCorCelula CoresDaCelula(const TCelulaTabela& celula);

inline constexpr int kCorLinhaPar = 0x00FFEFDF;
inline constexpr int kCorSelecionada = 0x0000FFFF;
inline constexpr int kCorSomenteLeitura = 0x00C8C8C8;
inline constexpr int kCorPreta = 0;
inline constexpr int kCorVerde = 0x00008000;
inline constexpr int kCorVermelha = 0x000000FF;
