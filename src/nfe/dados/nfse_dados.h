// Reads and writes of the NFS-e form: the document (header, items and
// weights), the issuer and the recipient, and the RPS, batch, protocol,
// emission and invoice numbers written back to the header row. Table names
// come only from TabelasNfse; every value is bound. Failures throw ErroBanco.
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include "nfe/regras/nfse_regras.h"

class TConexao;

struct TCabecalhoNfse {
  bool Lido = false;
  QString Recno, Serie, Rps, Empresa, Numero, Natureza, Nf, CupomFiscal, Emissao, Observacao, Protocolo, Cliente;
  double AcrescimoTotal = 0, Total = 0;
  // The date part of `emissao` (before its first blank).
  QString DataEmissao() const;
};

// A document of a period for the import files.
struct TDocumentoNfse {
  QString Recno, Numero, Empresa, Cliente, Natureza, CupomFiscal, Observacao;
  double Total = 0;
};

namespace NfseDados {

// The document's items: the sum of the quantities, and of the weights
// (`peso` x `qtde`, or the quantity when the product is not in `estoque`).
void SomarPesos(TConexao& rede, const QString& tabelaItens, const QString& empresa, const QString& numero,
                double& quantidade, double& peso);
// Into the local invoice work row (gross and net weight alike).
void GravarPesos(TConexao& local, double quantidade, double peso);

TCabecalhoNfse LerCabecalho(TConexao& rede, const QString& tabela, const QString& empresa, const QString& numero);
// The header row by record number (its protocol and RPS as they are now).
TCabecalhoNfse LerCabecalhoPorRecno(TConexao& rede, const QString& tabela, const QString& recno);

// The issuer of a single-company installation from the older one-row
// settings `configgr` while it holds its row, else from `configgeral` (where
// the upgrade carried it); of a company from its `empresa` row. Values
// filtered as the form shows them. False when no row was found.
bool LerEmitente(TConexao& rede, bool multiEmpresa, const QString& empresa, TEmitenteNfse& emitente);
// The recipient by short name, from `fornec` or `cliente`. False when not
// found (the fields stay empty).
bool LerDestinatario(TConexao& rede, bool fornecedor, const QString& fantasia, TDestinatarioNfse& destinatario);
// `cidadecodigo` of the city of that name; empty when none.
QString CodigoCidade(TConexao& rede, const QString& cidade);

// The document's items in the order column (letters, digits and "_" only;
// else "codigo"), each with the service code of its product in `estoque`
// for the document's company.
QList<TItemNfse> LerItens(TConexao& rede, const QString& tabelaItens, const QString& empresa, const QString& numero,
                          const QString& ordem);
// How many header rows the document has.
int ContarCabecalhos(TConexao& rede, const QString& tabela, const QString& empresa, const QString& numero);

// The new RPS number on the row (and as its batch number when asked).
void GravarRps(const QString& tabela, const QString& recno, const QString& rps, bool comoLote);
// An accepted batch in one write: protocol and batch number, and the
// emission date-time with `tiponota` "E" only where the row has no
// emission yet.
void GravarLoteAceito(const QString& tabela, const QString& recno, const QString& protocolo, const QString& lote,
                      const QDateTime& emissao);
void GravarNumeroNfse(const QString& tabela, const QString& recno, const QString& numero);

// The documents of a company dated in the period, in the table's order;
// with `servicosNaoEmitidos` only service orders (`tipo` 0) not issued yet
// (`tiponota` other than "E", or none).
QList<TDocumentoNfse> LerDocumentosPeriodo(TConexao& rede, const QString& tabela, const QString& empresa,
                                           const QDate& inicio, const QDate& fim, bool servicosNaoEmitidos);
// The service order of that number and company (none or one).
QList<TDocumentoNfse> LerOrdemServico(TConexao& rede, const QString& tabela, const QString& empresa,
                                      const QString& numero);
// The customer by short name with its values as stored (`TipoEndereco` is
// its street type); false when not found.
bool LerClienteArquivo(TConexao& rede, const QString& fantasia, TDestinatarioNfse& cliente, QString& referencia);
// The documents issued in one write: emission date-time and `tiponota` "E".
void MarcarEmitidos(const QString& tabela, const QStringList& recnos, const QDateTime& quando);

}  // namespace NfseDados
