// Rules of importing a supplier's NF-e file as a purchase: the supplier
// party of the note and how it is searched, the product search modes, and
// the rows of the purchase (header, lines, payables) out of the note. Plain
// functions over values; the import window reads the file and writes the
// rows in one write.
#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include "nfe/regras/nfe_modelo.h"

namespace NfeEntradaXml {

// The supplier of the note: its issuer, or its recipient for an import
// ("IMPORTACAO" as the nature of operation).
struct TFornecedorXml {
  bool Cpf = false;
  QString Coluna;     // "cpf" or "cgc"
  QString Documento;  // "123.456.789-09" or "12345678/0001-95"
  QString DocumentoPontuado;  // the CNPJ as the register also keeps it, "12.345.678/0001-95"
  QString Nome, Ie, Fone, Cep, Logradouro, Numero, Bairro, Municipio, Uf, Pais;
};
TFornecedorXml FornecedorDoXml(const TNFe& nfe);

// The four ways of finding an item's product: the XML value (`cProd` or
// `cEAN`) against the `estoque` column (`codigo` or `codigofornecedor`).
QString ColunaDaBusca(int modo);
QString ValorDaBusca(int modo, const TProd& prod);

// The item's long description without the characters that break a
// statement or a file (apostrophes, percent signs, semicolons, double
// quotes, backslashes and backticks).
QString LimparDetalhada(const QString& texto);

// The product an item was found as.
struct TProdutoEntrada {
  qint64 Recno = 0;
  QString Codigo, CodigoFornecedor, Descricao;
  bool Servico = false;
};

// The purchase to write.
struct TItemCompra {
  qint64 RecnoProduto = 0;
  bool Servico = false;
  QString Codigo, CodigoFornecedor, Descricao, Detalhada, Unidade, SitTrib;
  double Qtde = 0, PrecoVenda = 0, Icms = 0, IcmsSubstituicao = 0, Ipi = 0, VlIpi = 0, Mva = 0, Total = 0;
};
struct TParcelaCompra {
  QString Documento, Historico;
  QDate Vencimento;
  double Valor = 0;
};
struct TCompraXml {
  QString Empresa, Numero, Fornecedor, Operador, Nf, Observacao;
  QDate Data;
  double Desconto = 0, Importacao = 0, Acrescimo = 0, Frete = 0, Total = 0;
  QList<TItemCompra> Itens;
  QList<TParcelaCompra> Parcelas;
};

// The header and lines of the purchase `numero` from the note; `produtos`
// holds each item's product, in order. Payables only when `comParcelas`.
TCompraXml MontarCompra(const TNFe& nfe, const QList<TProdutoEntrada>& produtos, const QString& empresa,
                        const QString& numero, const QString& fornecedor, const QString& operador,
                        const QDate& hoje, bool comParcelas);

}  // namespace NfeEntradaXml
