// The statements of the search-and-pick window, the drop-down lookup list and
// the help window, built from the caller's table, columns and condition. The
// table, the columns and the condition come from the program's own code; the
// text the user types is always escaped here before it enters a statement.
#pragma once

#include <QString>

// A LIKE pattern literal for a typed prefix: the text with its quotes,
// backslashes, "%" and "_" escaped (so they are found as typed), followed by
// "%", between quotes: 'O\'BRIEN%'.
QString PadraoComecaCom(const QString& digitado);
// The same for a text looked up anywhere: '%text%'.
QString PadraoContem(const QString& digitado);

// True when the condition holds a word, compared without regard to case.
bool CondicaoTem(const QString& condicao, const QString& palavra);

// The statements of the search-and-pick window.
struct ComandosPesquisaF3 {
  QString Lista;  // the select list L
  QString S1, S2, S3;
};
// `retorno`, the column whose value the pick returns, joins every select
// list when it is none of the listed columns ("Nome" returning "recno":
// "Nome,recno"), so the pick reads it from the row chosen.
ComandosPesquisaF3 MontarComandosF3(const QString& tabela, const QString& c1, const QString& c2, const QString& c3,
                                    const QString& extra, const QString& condicao, const QString& retorno = {});
// Whether the return column is a column of its own, not one of those shown.
bool RetornoOcultoF3(const QString& retorno, const QStringList& colunas);
// The reload while the user types into the field of column `coluna`: the
// typed text narrows the list; an empty text (Backspace on an empty field)
// lists the first rows ordered by the column. A condition's own "order by"
// gives way to the column's order and its "group by" stays after the filter.
QString ComandoDigitacaoF3(const QString& lista, const QString& tabela, const QString& condicao,
                           const QString& coluna, const QString& digitado, bool vazio);

// The statements of the drop-down lookup list.
QString ComandoAberturaCombo(const QString& tabela, const QString& coluna, const QString& condicao, bool distinto);
// The reload while typing; `vazio` is Backspace on an empty field. In the
// union form both '%' search spots take the typed text.
QString ComandoDigitacaoCombo(const QString& tabela, const QString& coluna, const QString& condicao, bool distinto,
                              const QString& digitado, bool vazio);

// The help window's topic queries; `modulo` "LUME NEGRO" adds the register's
// topics.
QString ComandoTopicoAjuda(const QString& contexto, const QString& modulo);
QString ComandoTopicosModulo(const QString& modulo);
QString ComandoTopicoMestre(const QString& mestre);
QString ComandoBuscaAjuda(const QString& digitado);
// Topic authoring: the list sorted by a column ("Tudo": the module's rows;
// "Geral": the module's and the general titled ones), the search in one
// column and the topics offered as cross references. `campo` must be a
// column name of `dicas` chosen by the program, never typed text.
QString ComandoMontagemOrdenada(const QString& modulo, const QString& campo, bool geral);
QString ComandoMontagemColuna(const QString& campo, const QString& digitado);
QString ComandoAssuntosVejaTambem(const QString& digitado);
