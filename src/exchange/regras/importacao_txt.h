// The fixed-width text imports of products, customers and suppliers,
// without a database: the three kinds (layout column, file, table, key,
// defaults of a new row, messages), the layout text the company
// configuration stores ("descartar[Pag.,Total]" and lines
// "(codigo)                [Ini=001 Fim=011]", "Fim" being a length), how a
// field is cut out of a line, which lines are skipped, and how a product
// code is written. Nothing here raises.
#pragma once

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

struct TTipoImportacao {
  const char* Nome;         // "Estoque", "Cliente", "Fornecedor": the list's item
  const char* ColunaLayout;  // column of `migratxt`
  const char* Arquivo;      // file name in the "txt" folder
  const char* ArquivoMensagem;  // as the missing-file message names it
  const char* Tabela;
  const char* Chave;
  std::vector<std::pair<const char*, const char*>> Padroes;  // columns of a new row
  const char* MensagemSemLayout;
  bool Produto() const { return QLatin1String(Tabela) == QLatin1String("estoque"); }
};
// In the order they run: products, customers, suppliers.
const std::vector<TTipoImportacao>& TiposImportacao();

// "Não foi encontrado o arquivo [Estoque.txt] na pasta <pasta>\txt impossível fazer importação !!!"
QString MensagemArquivoAusente(const TTipoImportacao& tipo, const QString& pasta);

struct TCampoTxt {
  QString Coluna;  // lower case
  int Inicio = 0;  // 1 = first character
  int Tamanho = 0;
};
struct TLayoutTxt {
  std::vector<TCampoTxt> Campos;
  QStringList Descartes;
  bool Vazio() const { return Campos.empty(); }
  // The definition of the key column; none (nullptr) when the layout has none.
  const TCampoTxt* Campo(const QString& coluna) const;
};
// At most 101 lines are read, and at most 101 discard prefixes.
TLayoutTxt LerLayoutTxt(const QString& texto);

// The field of a line: `Tamanho` characters from `Inicio`, shorter or empty
// where the line ends, as it stands ("  AB  " stays "  AB  "): a text
// column takes it unchanged.
QString CortarCampo(const QString& linha, const TCampoTxt& campo);
// A text without the blanks that pad it at the end: how the server compares
// a customer's or supplier's key ("ACME  " finds the row "ACME").
QString SemBrancosAoFim(const QString& texto);
// True when the line begins with one of the prefixes (compared exactly).
bool LinhaDescartada(const QString& linha, const QStringList& prefixos);
// A product code as stored: its first 11 characters, each blank a "0", those
// at the end too (" 1234" -> "01234", "ACME " -> "ACME0").
QString CodigoProdutoTxt(const QString& campo);
// Every blank of a text a "0" (the factory code of a product: "A 1 " -> "A010").
QString SemBrancos(const QString& texto);
