// The HTML simple note a document is mailed as (heading, customer, items,
// vehicle, observation, payments, totals), and the direct message typed by
// the user. Every value put into the HTML is escaped; the lines are the
// note's, one element per line. Nothing here raises.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

struct TItemNotaEmail {
  QString Numero, Codigo, Detalhada, Unidade, Quantidade, Desconto, Lote;
  double PrecoVenda = 0, Total = 0;
};

// A ledger title of the document; `Pago` when its real value is set (0 too).
struct TTituloNotaEmail {
  bool Pago = false;
  double ValorReal = 0, ValorPrevisto = 0;
  QString FormaPagamento, Documento, Vencimento, Pagamento, NumeroDocumento;
};

// The vehicle of a workshop order: captions of the workshop settings and
// the vehicle's values.
struct TVeiculoNotaEmail {
  QString RotuloPlaca, RotuloMarca, RotuloModelo, RotuloAno, RotuloCor, RotuloChassi, RotuloDescricao;
  QString Placa, Marca, Modelo, Ano, Cor, Chassi, Descricao;
};

struct TNotaEmail {
  // Company heading: name and two address lines.
  QString Empresa, Endereco1, Endereco2;
  QString Titulo, Numero, Data;
  // Customer: trade and legal name (the short block when they are equal).
  QString Fantasia, Nome;
  QString Atencao, Observacao, Vendedor;
  QString Moeda = QStringLiteral("R$");
  int Decimais = 2;
  double Total = 0, DescontoTotal = 0;
  QList<TItemNotaEmail> Itens;
  std::optional<TVeiculoNotaEmail> Veiculo;
  QList<TTituloNotaEmail> Titulos;
};

// The item table of a document table ("venda" gives "vendadet", compared in
// lower case); empty for a table the note does not know.
QString TabelaItensNotaEmail(const QString& tabela);
// A money value of the note: thousands points and `decimais` decimals.
QString ValorNotaEmail(double valor, int decimais);
// A ledger title's line ("Pag Efetivado :..." or "Pag a Vencer  :...").
QString LinhaTituloNotaEmail(const TTituloNotaEmail& t, const QString& moeda, int decimais);
QStringList LinhasNotaEmail(const TNotaEmail& nota);
// The direct message: the text (its lines kept) in a one-cell table.
QStringList LinhasMensagemDireta(const QString& texto);
