// Rules of the recording of a finished register sale: the totals, the
// header's observation, discount, total and commission, the coupon number,
// and the type, long description, seller and commission of each item row.
// Plain functions over values; the recording reads the lines and writes.
#pragma once

#include <QString>
#include <QStringList>

// One line of the sale being keyed (`itbalcao`), as the recording reads it.
struct TLinhaVenda {
  qint64 Recno = 0;
  QString Codigo, Descricao, CodigoFornecedor, Detalhada, ClassificacaoFiscal, SitTrib, Unidade, Vendedor,
      Totalizador, IndicadorCancelado, TipoProduto, Empresa, Imprimiu, Tipo;
  double PrecoVenda = 0, Total = 0, Icms = 0, ReducaoBase = 0, Qtde = 0, Desconto = 0, Acrescimo = 0, VlDesconto = 0,
         VlAcrescimo = 0, Comissao = 0, VlComissao = 0, QtdCancelado = 0, ValorCancelado = 0, CancAcresItem = 0;
  bool Cancelada() const { return Imprimiu == QStringLiteral("E"); }
  bool Devolvida() const { return Tipo == QStringLiteral("D"); }
};

struct TotaisVenda {
  double Itens = 0;  // lines neither cancelled nor handed back
  double Troca = 0;  // lines handed back in an exchange
};
TotaisVenda SomarLinhas(const QList<TLinhaVenda>& linhas);

// The header's discount and total: the discount never above the items, the
// total never below 0.
struct ValoresCabecalhoVenda {
  double DescontoTotal = 0, Total = 0;
};
ValoresCabecalhoVenda ValoresDoCabecalho(const TotaisVenda& t, double descontoVenda);

// The header observation before cleaning. `serieEcf` is the fiscal
// printer's serial number (empty without one); `envelope` the envelope
// number typed when the terminal asks for one; `notaCupom` the coupon note
// typed on the screen, used when no note came with a captured document
// (`notaCapturada`).
QString ObservacaoDaVenda(const QString& serieEcf, const QString& envelope, bool envelopeObrigatorio,
                          const QString& notaCupom, const QString& notaCapturada, double totalTroca,
                          const QString& moeda, int decimais);

// The header's commission: `percentual` of the seller, `base` the header
// total, `arredondar` the company's money rounding.
struct ComissaoVenda {
  double Percentual = 0, Valor = 0;
};
ComissaoVenda ComissaoDaVenda(double base, double percentual, bool houveTroca, bool comissaoPorProduto,
                              double (*arredondar)(double));

// The coupon number of the header: the captured document's, else the
// printer's when it is a number above 0, else empty.
QString CupomDaVenda(const QString& cupomCapturado, const QString& cupomFiscal);

// Type and long description of a line's item row.
struct TipoItemVenda {
  QString Tipo, Detalhada;
};
TipoItemVenda TipoDoItem(const TLinhaVenda& l, const QString& empresaVenda);

// Seller and commission of a line's item row.
struct VendedorItem {
  QString Vendedor;
  double Comissao = 0, VlComissao = 0;
};
VendedorItem VendedorDoItem(const TLinhaVenda& l, const QString& vendedorVenda, bool houveTroca,
                            bool comissaoPorProduto);

// Whether a line leaves an item row: cancelled lines only in the PAF edition,
// and only lines of the selling company (compared in capitals).
bool LinhaVendaGravada(const TLinhaVenda& l, const QString& empresaVenda, bool paf);
// Whether a line lowers stock when recorded.
inline bool LinhaBaixaEstoque(const TLinhaVenda& l) { return !l.Cancelada() && !l.Devolvida(); }

// The other companies owning live lines of the sale, in ascending code.
QStringList EmpresasTransferidas(const QList<TLinhaVenda>& linhas, const QString& empresaVenda);
