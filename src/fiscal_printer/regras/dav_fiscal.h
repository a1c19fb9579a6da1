// The DAV (sales-support document) as printed in a management report of
// the fiscal printer: a header, one 48-column line per item with its
// discount and increase lines, and the total.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The text cut to `largura`; a shorter one filled with `preenchimento` behind
// it for "Direita", in front of it for any other alignment.
QString AlinharCampo(const QString& texto, const QString& alinhamento, QChar preenchimento, int largura);

struct TItemDavFiscal {
  QString Tipo;       // "R" (any case): a cancelled item
  QString Descricao;
  QString Qtde;       // the quantity as the document shows it
  double PrecoVenda = 0, Total = 0, VlDesconto = 0, VlAcrescimo = 0;
};

struct TDavFiscal {
  QString Numero;          // the DAV's number ("OS-00000012/24")
  QString Emitente, CnpjEmitente;
  QString Destinatario;
  QString DocumentoDestinatario;  // CPF or CNPJ digits; may be empty
  QList<TItemDavFiscal> Itens;
  double Total = 0;
};

// The customer's document: the CPF's digits when it has any, else the
// CNPJ's.
QString DocumentoDoCliente(const QString& cpf, const QString& cnpj);
// The report's lines.
QStringList LinhasDavFiscal(const TDavFiscal& dav);
