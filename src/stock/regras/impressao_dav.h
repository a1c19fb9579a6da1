// The DAV (sales-support document, a quote or pre-sale handed to the
// customer) as the prints lay it out: which medium prints it, the numbers
// and notes of the A4 forms, and the 80-column text of the dot-matrix
// printer.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace RegrasImpressaoDav {

enum class MeioDav { Fiscal, A4, Matricial, Nenhum };
// "SC" with a fiscal printer model: the fiscal printer; else by the
// terminal's DAV model: "A4 - jato de tinta e laser" or empty A4, "Carta -
// matricial" the dot-matrix text, any other nothing.
MeioDav Meio(const QString& siglaEstado, const QString& impressoraFiscal, const QString& modeloDav);

// The sum of the quantities of the items not cancelled (type "R").
struct TQuantidadeItem {
  QString Tipo;
  double Qtde = 0;
};
double QuantidadeItensA4(const QList<TQuantidadeItem>& itens);

// The DAV-OS's main number: a DAV number that says "DAV-OS" as it is;
// otherwise its digits, filled with blanks to 13, or the header's number
// when it has none, with "DAV-OS" in front unless it is already there.
QString NumeroDavOs(const QString& numeroDav, const QString& numeroCabecalho);

// A ledger row in the notes of the A4 forms.
struct TPagamentoDav {
  QString Nf, Documento, Vencimento, Pagamento, FormaPagamento, NumeroDocumento;
  double ValorReal = 0;
  QString ValorFormatado;  // the amount through the card fee, as printed
};
// The document text: the invoice followed by the instalment suffix ("-F01")
// when the row has an invoice, else the document.
QString DocumentoPagamentoDav(const QString& nf, const QString& documento);
// "Pag Efetivado :..." for a paid row (ValorReal above 0), "Pag a Vencer
// :..." for an open one.
QString LinhaPagamentoDav(const TPagamentoDav& p, const QString& moeda);

// The dot-matrix DAV.
struct TItemDavMatricial {
  QString Tipo, Codigo, Descricao, Unidade;
  double Qtde = 0, PrecoVenda = 0, VlDesconto = 0, Total = 0;
  QString Referencia, Marca, Localizacao;
};
struct TDavMatricial {
  // The issuer (the session's company fields).
  QString Fantasia, Telefone, RazaoSocial, Cnpj, InscricaoEstadual, Endereco, Bairro, Numero, Cep;
  // The addressee (`cliente` or `clipot` row).
  QString Cliente, FoneResidencial, FoneComercial, CgcCliente, CpfCliente, InscricaoCliente, EnderecoCliente,
      BairroCliente, NumeroCliente, CepCliente;
  QString Data, Hora, NumeroDav, Vendedor;
  int Decimais = 2;
  bool Adicional = false;  // the reference, brand and location line per item
  QList<TItemDavMatricial> Itens;
};
// The lines between the job's opening and closing empty lines; texts from
// the data without accents, items of types "R" and "E" left out.
QStringList LinhasDavMatricial(const TDavMatricial& dav);

}  // namespace RegrasImpressaoDav
