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
  Nenhuma,    // nothing is printed
  Grade,      // the table's rows
  LadoALado,  // the rows copied into imptab, `PorLinha` per printed row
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
};

// The columns of a listing by its key (compared exactly); empty for a key
// that has no layout. `moeda` goes into the captions that name it.
std::vector<TColunaListagem> ColunasDaListagem(const QString& chave, const QString& moeda);
