// Reads and writes of completing a product invoice: the document by origin,
// the header entry `dadosnf`, the number checks, the party, the instalments,
// the invoice row `impnf`, and the one write that numbers the invoice.
// Failures throw ErroBanco.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <vector>

class TConexao;

// The document an invoice is printed for (from `venda`, `os`, `moviment` or
// `producao` by origin).
struct TDocumentoNota {
  bool Achado = false;
  QString Tabela;
  qint64 Recno = 0;
  QString Numero, Empresa, Cliente, Tipo, NF, Natureza, Observacao;
  QDate Emissao;
  double Total = 0, DescontoTotal = 0, Frete = 0;
};
TDocumentoNota LerDocumentoNota(TConexao& rede, const QString& origem, const QString& numero, const QString& empresa);

// The header entry: the one row of `dadosnf`, by lower-case column (dates
// dd/mm/yyyy), and its save (every column given).
QMap<QString, QString> LerDadosNota(TConexao& local);
void GravarDadosNota(TConexao& local, const QMap<QString, QVariant>& valores);

// Natures of operation and carriers.
QStringList DescricoesNatureza(TConexao& rede);
QString DescricaoDaNatureza(TConexao& rede, const QString& codigo);  // empty: none
QString CodigoDaNatureza(TConexao& rede, const QString& descricao);  // empty: none
QStringList NomesTransportadoras(TConexao& rede);
QMap<QString, QString> LerTransportadora(TConexao& rede, const QString& nome);

// The scratch lines: the sums of `total`.
double SomaDetalheNota(TConexao& tmp);
struct TServicosNota {
  double ComIss = 0, SemIss = 0, Todos = 0;
};
TServicosNota SomaServicosNota(TConexao& tmp);

// The counter `NumNotaFiscal` as stored (empty without a row).
QString ContadorNotaFiscal(TConexao& rede);
// The number of another document of the company carrying the invoice number
// (sales first, then service orders); empty without one. The document
// itself (its table and record) is not a clash.
QString DocumentoComMesmaNota(TConexao& rede, const QString& nf, const QString& empresa, const TDocumentoNota& doc);
bool NotaJaImpressa(TConexao& rede, const QString& chave);

// A customer (`cliente`) or supplier (`fornec`) by trade name, by lower-case
// column; empty when none.
QMap<QString, QString> LerParteNota(TConexao& rede, const QString& tabela, const QString& fantasia);

// The ledger titles of a document (number followed by anything), by company
// when several share the database.
struct TTituloNota {
  qint64 Recno = 0;
  QString Documento;
};
std::vector<TTituloNota> TitulosDaNota(TConexao& rede, const QString& numero, const QString& empresa,
                                       bool porEmpresa);

// The six instalment slots of the invoice: slot n is the first title of the
// customer named after the document number or the invoice number with "-Fn"
// or "-F0n"; its value grossed up by its payment form's card fee (read on `bancoFormas`,
// the payment forms' database).
struct TParcelaNota {
  bool Preenchida = false;
  QString Fatura;
  QDate Vencimento;
  double Valor = 0;
};
std::array<TParcelaNota, 6> LerParcelasNota(TConexao& rede, TConexao& bancoFormas, const TDocumentoNota& doc);

// The invoice row: `impnf` emptied and the one row written.
void GravarImpNota(TConexao& local, const QMap<QString, QVariant>& linha);

// Everything a print writes on the network database, as one transaction
// with its replication held until the commit.
struct TGravacaoNota {
  QString NumeroNota;  // 6 digits
  bool AtualizarContador = false;
  TDocumentoNota Documento;
  bool GravarNumeroDocumento = false;  // its `NF` and `emissao` (only while its `NF` is empty)
  QDateTime Emissao;
  bool GravarNatureza = false;  // its `natureza` (only while empty)
  QString Cfop;
  // The titles of the document: each takes the invoice number; with
  // `Ocorrencias` the occurrence rows of each title, with `RenomearTitulos`
  // the title itself, take the invoice number followed by the title's suffix.
  std::vector<TTituloNota> Titulos;
  bool Ocorrencias = false, RenomearTitulos = false;
  // The titles named after the document take the invoice number; for a
  // ledger print, the title whose record number is the document's number.
  bool NumeroNosTitulos = false, TituloDoLivro = false;
  QString ChaveReimpressao;  // empty: already in `nfimp`
};
void GravarNotaFiscal(const TGravacaoNota& g);
