// Rules of the movement form's hand-offs and item tools: which table holds
// the serials of a kind, the next serial number and a run of them, the NF-e
// number handed to the invoice form, the supplier-side documents, the
// address-number checks, and the colours
// of the item and ledger grids. Plain values; no database, no widgets.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace RegrasRepasses {

// "seriecp" for the entry kinds ("Compra", "Entrada Interna", "Devolução do
// Cliente", "Transferência Entrada"), "serievn" for every other kind.
QString TabelaSerieDoTipo(const QString& legenda);

// The next serial proposed from the greatest code recorded (none: width 6,
// start 000001; otherwise its trimmed width and its number plus one).
struct SugestaoSerial {
  int Tamanho = 0;
  QString CodigoInicial;
};
SugestaoSerial ProximoSerial(const std::optional<QString>& maiorCodigo);

// A run of `qtde` serials from `inicial` (read as a number) counting up,
// padded with zeros to `tamanho` digits when that is above 0.
QStringList SeriaisEmSequencia(const QString& inicial, int qtde, int tamanho);

// A document whose number begins with "DF", "CP", "FR", "EI" or "CC".
bool DocumentoDeFornecedor(const QString& numero);

// The NF-e number text of an invoice number: its digits as an eight-digit
// number followed by its series letters ("123A" gives "00000123A"); nullopt
// when the digits cannot be read as a number.
std::optional<QString> NumeroTextoNfe(const QString& vendaNf, bool comSerie = true);

// The supplier's address number passes when it begins with "S" ("S/N") or
// reads as a number other than 0; the customer's when not blank.
bool NumeroEnderecoFornecedorAceito(const QString& numero);
bool NumeroEnderecoClienteAceito(const QString& numero);

// --- grid colours ---------------------------------------------------------------

enum class Cor { Branco, Preto, Vermelho, Azul, Verde, Aqua, Prata, Amarelo, Magenta };

struct CoresCelula {
  Cor Fundo = Cor::Branco;
  Cor Texto = Cor::Preto;
  bool Negrito = false, Italico = false, Riscado = false;
  bool operator==(const CoresCelula&) const = default;
};

// A line of the item grid: its `tipo`, `Converte` and `detalhada`, whether
// the cell's column is read-only, whether the form is in history mode and
// whether the cell is the focused selected one.
struct CelulaItem {
  QString Tipo, Converte, Detalhada;
  bool SomenteLeitura = false, Historico = false, Selecionada = false;
};
CoresCelula CorItem(const CelulaItem& c);

// A ledger row of the party's grid.
struct CelulaParcela {
  bool Historico = false;
  QDate Vencimento, Pagamento;
  QString Tipo;
  bool Marcada = false, Selecionada = false;
};
CoresCelula CorParcela(const CelulaParcela& c, const QDate& hoje);

}  // namespace RegrasRepasses
