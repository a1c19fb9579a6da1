// F3 in the register editor's grid: the columns whose value comes from
// another table, and how the search window is opened for each (the table
// searched, its columns, condition and title, the column returned and the
// column that receives it, the right that offers the search's Editar).
#pragma once

#include <QString>
#include <functional>

struct TRegraF3 {
  const char* Tabelas;  // the register tables, separated by ","
  const char* Colunas;  // their columns, separated by ","
  const char* Busca;    // the table searched
  const char* Coluna1;  // searched and ordered by
  const char* Coluna2;
  const char* Coluna3;
  const char* Condicao;  // "{coluna}" stands for the row's value, quoted
  const char* Titulo;
  const char* Retorno = "";  // the column returned (empty: Coluna1)
  const char* Destino = "";  // the column that receives it (empty: the one selected)
  const char* Direito = "";  // the right that offers the search's Editar
  const char* Rotulo = "";   // the table the Editar opens
  const char* Banco = "VarnelRede";
  const char* Exige = "";          // a column that must be filled first
  const char* MensagemExige = "";  // told when it is empty
  int Empresas = 0;  // 1: only where several companies share the data; -1: only with one
  bool SemEditar = false;      // the search writes the value without beginning an edit
  bool ProximaColuna = false;  // afterwards the grid moves to the next column
};

// The rule of a register table's column; null when F3 does nothing there.
// `multiEmpresa`: several companies share the data.
const TRegraF3* RegraF3(const QString& tabela, const QString& coluna, bool multiEmpresa = false);

// The product column of a kit: the procedures of the dental kits (their
// column labelled otherwise), or the products; their condition from the
// kinds the options show and the kit's company: " where (tipoproduto=
// 'Serviço' or  tipoproduto='produto') and empresa='X'".
const TRegraF3& RegraF3Kit(bool procedimentos);
QString CondicaoF3Kit(bool servico, bool produto, bool materiaPrima, bool locacao, const QString& empresa);
// The destination account of an apportionment: among the accounts of the
// destination centre when it has them, else the whole chart.
const TRegraF3& RegraF3Rateio(bool daPrincipal);

// The condition with the row's values in place, each escaped and quoted.
QString CondicaoF3(const TRegraF3& regra, const std::function<QString(const QString& coluna)>& valor);
