// The filter pages of the register tables: for each table that can be
// narrowed, the fields of its page and the condition a filled field gives,
// and the statement the table is reopened with. Typed values enter the
// statement escaped (a quote typed in a field is a quote searched for).
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The shape of one field's condition.
enum class FormaFiltro {
  Prefixo,       // column like 'v%'
  Contem,        // column like '%v%'
  Igual,         // column='v'
  DataIgual,     // column='yyyy-mm-dd' from "dd/mm/yyyy"
  DataDesde,     // column>='yyyy-mm-dd'
  DataAte,       // column<='yyyy-mm-dd'
  Marcado,       // a ticked box: column<>''
  Alternativas,  // (a like 'v%' or b like 'v%' ...): the columns split by ";"
  Modelo,        // the column is a whole condition, %1 the escaped text ("nota<='%1'")
  DiaDesde,      // column>='yyyy-mm-dd 00:00:00' from a date
  DiaAte,        // column<'yyyy-mm-dd 00:00:00' of the day after
  DiaInteiro,    // both, from one date field
  DataHoraDesde, // column>='yyyy-mm-dd hh:mm:00' from "dd/mm/yyyy hh:mm"
  DataHoraAte,   // column<='yyyy-mm-dd hh:mm:00'
  CaixaUnica,    // a box whose condition (the column) counts only when no other such box is ticked
};

struct TCampoFiltro {
  const char* Nome;    // the field ("FtCidadeCodigo")
  const char* Rotulo;  // its label ("Código")
  FormaFiltro Forma;
  const char* Coluna;  // the column, or the columns of `Alternativas` split by ";"
  const char* Inicial = "";  // the text the field starts with
  const char* Lista = "";    // a drop-down list's entries, split by ";"
};

// Whether a field takes a date ("99/99/9999") or a date and time
// ("99/99/9999 99:99"), and its mask; empty for a plain field.
QString MascaraFiltro(FormaFiltro forma);

// How the filtered table is read.
enum class SqlFiltro {
  Ordenado,       // "select * from <table> <clause> order by <sort column>"
  SemOrdem,       // "select * from <table> <clause>"
  SoComClausula,  // as Ordenado, and nothing is reopened without a condition
  NaoFiltra,      // the page's fields filter nothing: the panel just closes
};

struct TPaginaFiltro {
  const char* Tabela;   // "cidade"
  const char* Pagina;   // its page ("PgCidade")
  const char* Legenda;  // the page's caption ("Cidade")
  const char* Prefixo;  // the window caption before the row count ("Cidades - ")
  SqlFiltro Sql = SqlFiltro::Ordenado;
  std::vector<TCampoFiltro> Campos;
  const char* Agrupar = "";   // follows the condition ("group by tabelacodigo")
  const char* Ordem = "";     // a fixed order in place of the sort column
  bool Painel = true;         // "&Filtro" shows it (false: the button only recolours)
  bool SoOPrimeiro = false;   // only the first filled field counts
};

// The page of a table (by its name, any case); null when it has none. The
// name field of the referrals (indica) stands on the Sintegra page, whose
// other fields its filter hides.
const TPaginaFiltro* PaginaFiltro(const QString& tabela);
// Every page, in the panel's order.
const std::vector<TPaginaFiltro>& PaginasFiltro();

// Whether a field's text counts as filled: a date when its day reads as a
// number above 0 (an untouched mask is empty), a box when "S", a drop-down
// list when not "Ambos", any other field when not empty.
bool CampoPreenchido(const TCampoFiltro& campo, const QString& texto);

// The condition of a page's filled fields (`textos` in the page's order):
// empty when none is filled, else " where " and the conditions joined by
// " and ". `invalido` gets the index of a date field whose text is no
// date (-1 when all are); the clause is then empty.
QString ClausulaFiltro(const TPaginaFiltro& pagina, const QStringList& textos, int* invalido = nullptr);

// The statement the table is reopened with; empty when the page reads
// nothing without a condition and the clause is empty.
QString SqlDoFiltro(const TPaginaFiltro& pagina, const QString& clausula, const QString& ordem);

// The window caption after a filter: the page's prefix, the count and
// " Registro(s)" (a page without a prefix leaves the caption as it was:
// empty here).
QString LegendaDoFiltro(const TPaginaFiltro& pagina, int linhas);
