// Rules of the item lines of a movement document: which way a line moves the
// stock balance and by how much, the serial a sold line takes out of stock,
// the item number of a new quote line, the commission of a new line and of a
// discounted document, and the texts typed into a header. Plain functions
// over values; the movement data module reads the rows and calls these.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

// +1 when the kind's lines add to the balance, -1 when they take out of it,
// 0 when they do not move it ("Orçamento" included).
int DirecaoEstoque(const QString& legenda);
// Whether the kind's lines are handled as exits (serial taken out of the
// stock of serials): the exits and "Orçamento".
bool TratadoComoSaida(const QString& legenda);

// What a saved line does to its product's balance, in the product's unit.
struct LinhaEstoque {
  QString Legenda;                 // kind caption
  double Qtde = 0, QtdeAnterior = 0;
  QString UnidadeLinha, UnidadeProduto;
  std::optional<double> Relacao;   // of the line's unit; nullopt when the unit is not registered
  bool Servico = false;
};
enum class ResultadoEstoque { Move, NaoMove, UnidadeNaoCadastrada };
struct MovimentoEstoque {
  ResultadoEstoque Resultado = ResultadoEstoque::NaoMove;
  double Delta = 0;  // signed change of `saldo`
};
// The change of the balance: relation × (quantity − quantity before), signed
// by the kind; the relation counts only when the line's unit is not the
// product's. Services and kinds without direction do not move; a missing unit
// row refuses (only when the stock would move).
MovimentoEstoque MovimentoDaLinha(const LinhaEstoque& l);
// The same for removing a whole line (the reverse of its save).
MovimentoEstoque EstornoDaLinha(const LinhaEstoque& l);

// The serial a sold line takes out of `serie`: the supplier code, or its text
// after the first `descartar` characters (at most 30); empty when none.
QString SerialDaLinha(const QString& codigoFornecedor, int descartar);

// Item number of a new quote line: after the highest number, the next whole
// number, or the next tenth of a sub-item (2,5 → 2,6); with no numbered line
// yet, 1 more than the first line's number.
double ProximoNumeroItem(double maior, double primeiro);

// The commission of a new line: 0 for a product with a negative commission;
// else, with a seller, the last that applies of: the last line's commission,
// the seller's percent, the product's commission (each when above zero).
double ComissaoNovaLinha(double comissaoProduto, const QString& vendedor, double ultimaComissao,
                         double percentualVendedor);

// The header commission after the document discount: percent and amount.
struct ComissaoCabecalho {
  double Comissao = 0, VlComissao = 0;
};
ComissaoCabecalho ComissaoComDesconto(double comissao, double vlComissao, double descontoTotal, double total,
                                      double ipi, bool abateDesconto);

// The product's costs after a consigned purchase line in the video-rental
// edition: the cost becomes the sale price less the margin (cut to the
// configured decimals). The cost before is kept (with the day) once a day,
// when none was kept yet or the cost changes; with `custoMudaValor` the cost
// is written, with `compraMudaValor` the purchase price follows the cost.
struct CustoLocadora {
  std::optional<double> PrecoCustoAntigo, PrecoCusto, PrecoCompra;
  std::optional<QDate> Atualizado;
};
CustoLocadora CustoCompraConsignadaLocadora(double precoVenda, double margemLucro, double precoCusto,
                                            double precoCustoAntigo, const QDate& atualizado, const QDate& hoje,
                                            bool custoMudaValor, bool compraMudaValor);

// The ISS rate of a service chosen for a line: the product's when above 0,
// none when negative, the company's default when 0.
double IssDoServico(double issProduto, double issPadrao);

// The document numbers a text holds in brackets ("[CD-1/25][CD-2/25]"); a
// text without brackets is one number.
QStringList NumerosEntreColchetes(const QString& texto);

// A typed text as stored: trimmed, without ' % ; " \ and `.
QString TextoLimpo(const QString& texto);

// The open instalments of a document whose total changed, taking the new
// total less what was already paid, each in its part of the open amount
// (the centavos left over to the last): nullopt when nothing is open or
// an instalment would be left with nothing to pay.
std::optional<QList<double>> ParcelasNoNovoTotal(const QList<double>& abertas, double pagas, double total);
