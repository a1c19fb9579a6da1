// The text imports' reads and writes on the network database: a kind's
// layout (first row of `migratxt`) and the import of a file's lines into
// its table as one transaction: each line's row found by its key (loaded
// once) and updated, or added with the kind's defaults (many to a
// statement), text columns taken as cut, numeric columns as Brazilian
// numbers, date columns as dates; rows left without a key removed at the
// end. Values are bound; a failure (a layout column the table lacks
// included) throws ErroBanco and nothing of the file stays.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "exchange/regras/importacao_txt.h"

class TConexao;

class TImportacaoTxtDados {
public:
  explicit TImportacaoTxtDados(TConexao& rede) : m_c(rede) {}

  QString Layout(const TTipoImportacao& tipo);
  // Imports every line; `andamento` is told the count after each line
  // taken (skipped ones too). Returns the lines taken.
  int Importar(const TTipoImportacao& tipo, const TLayoutTxt& layout, const QStringList& linhas,
               const std::function<void(int)>& andamento = {});

private:
  TConexao& m_c;
};
