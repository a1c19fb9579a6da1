/*
 * Holds small independent decisions for the movement form: choosing and numbering serials, reading
 * document and address numbers, and colouring grid cells. The functions work only on their
 * arguments and can be called in any order, though ProximoSerial yields the start and width that
 * SeriaisEmSequencia takes. The two colour functions apply their rules from weakest to strongest,
 * a later match painting over an earlier one.
 */
#include "stock/regras/repasses_movimento.h"

#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"

namespace RegrasRepasses {

// The match is on the exact caption, so "Compra Consignada" gives "serievn".
QString TabelaSerieDoTipo(const QString& legenda) {
  static const QStringList entradas = {QStringLiteral("Compra"), QStringLiteral("Entrada Interna"),
                                       QStringLiteral("Devolução do Cliente"), QStringLiteral("Transferência Entrada")};
  return entradas.contains(legenda) ? QStringLiteral("seriecp") : QStringLiteral("serievn");
}

// The width of the last code is kept: "0099" gives width 4 and "0100".
SugestaoSerial ProximoSerial(const std::optional<QString>& maiorCodigo) {
  if (!maiorCodigo) return {6, RotinasNumero::ZerosEsquerda(1, 6)};
  const QString codigo = maiorCodigo->trimmed();
  const int tamanho = int(codigo.size());
  return {tamanho, RotinasNumero::ZerosEsquerda(RotinasNumero::TextoParaInteiro(codigo) + 1, tamanho)};
}

// "0098" with qtde 3 and tamanho 4 gives 0098, 0099 and 0100; a qtde of 0 or less gives an empty
// list.
QStringList SeriaisEmSequencia(const QString& inicial, int qtde, int tamanho) {
  const qint64 primeiro = RotinasNumero::TextoParaInteiro(inicial);
  QStringList seriais;
  for (int k = 0; k < qtde; ++k)
    seriais << (tamanho > 0 ? RotinasNumero::ZerosEsquerda(primeiro + k, tamanho) : QString::number(primeiro + k));
  return seriais;
}

// Case counts, and a number shorter than two characters never matches.
bool DocumentoDeFornecedor(const QString& numero) {
  static const QStringList prefixos = QStringLiteral("DF,CP,FR,EI,CC").split(QLatin1Char(','));
  return prefixos.contains(numero.left(2));
}

std::optional<QString> NumeroTextoNfe(const QString& vendaNf, bool comSerie) {
  const QString digitos = RotinasTexto::SoNumeros(vendaNf).trimmed();
  // More digits than a number holds, or none, is not an invoice number.
  if (digitos.isEmpty() || digitos.size() > 18) return std::nullopt;
  QString texto = RotinasNumero::ZerosEsquerda(RotinasNumero::TextoParaInteiro(digitos), 8);
  // Dropping the slash makes "123/A" and "123A" give the same text.
  if (comSerie) texto += RotinasTexto::TiraNumeros(vendaNf).remove(QLatin1Char('/')).trimmed();
  return texto;
}

bool NumeroEnderecoFornecedorAceito(const QString& numero) {
  const QString n = numero.trimmed();
  if (n.startsWith(QLatin1Char('S'), Qt::CaseInsensitive)) return true;
  return RotinasNumero::TextoParaInteiro(n) != 0;
}

bool NumeroEnderecoClienteAceito(const QString& numero) { return !numero.trimmed().isEmpty(); }

// The order of the tests is their priority, with selection last. pintar changes colours only, so a
// line of Tipo "R" stays bold, italic and struck through even when selected.
CoresCelula CorItem(const CelulaItem& c) {
  CoresCelula r;
  const auto pintar = [&r](Cor fundo, Cor texto) {
    r.Fundo = fundo;
    r.Texto = texto;
  };
  if (c.Tipo == QStringLiteral("R")) {
    pintar(Cor::Branco, Cor::Vermelho);
    r.Negrito = r.Italico = r.Riscado = true;
  }
  if (c.Converte == QStringLiteral("M")) pintar(Cor::Branco, Cor::Vermelho);
  if (c.Converte == QStringLiteral("S")) pintar(Cor::Branco, Cor::Azul);
  if (c.Converte == QStringLiteral("*") || c.Tipo == QStringLiteral("X") || c.Detalhada.contains(QStringLiteral("[Troca]")))
    pintar(Cor::Aqua, Cor::Preto);
  if (c.Converte == QStringLiteral("G")) pintar(Cor::Branco, Cor::Verde);
  if (c.Converte == QStringLiteral("R")) pintar(Cor::Branco, Cor::Vermelho);
  if (c.SomenteLeitura || c.Historico) pintar(Cor::Prata, Cor::Preto);
  if (c.Selecionada) pintar(Cor::Amarelo, Cor::Preto);
  return r;
}

CoresCelula CorParcela(const CelulaParcela& c, const QDate& hoje) {
  CoresCelula r;
  r.Fundo = c.Historico ? Cor::Prata : Cor::Branco;
  // The isValid tests are needed because an invalid date sorts before every valid one and would
  // show as overdue. A parcel due today meets neither test and stays black.
  if (c.Vencimento.isValid() && hoje > c.Vencimento) r.Texto = Cor::Vermelho;
  if (c.Vencimento.isValid() && hoje < c.Vencimento) r.Texto = Cor::Verde;
  // Payment overrides the due date: an overdue parcel turns from red to blue once it has a payment
  // date.
  if (c.Pagamento.isValid()) r.Texto = Cor::Azul;
  if (c.Tipo == QStringLiteral("8")) {
    r.Fundo = Cor::Preto;
    r.Texto = Cor::Branco;
  }
  // Changes the text only, so the history background remains, unlike the cases that set both
  // colours.
  if (c.Tipo == QStringLiteral("0")) r.Texto = Cor::Magenta;
  if ((c.Tipo == QStringLiteral("2") || c.Tipo == QStringLiteral("4")) && c.Marcada) {
    r.Fundo = Cor::Amarelo;
    r.Texto = Cor::Preto;
  }
  if (c.Selecionada) {
    r.Fundo = Cor::Amarelo;
    r.Texto = Cor::Preto;
  }
  return r;
}

}  // namespace RegrasRepasses
