// Reads and writes of completing a service invoice: the document or the
// ledger titles it is printed for, the company's retention rates, the
// invoice-bill texts of the workstation's layout, the document's
// instalments, and the one write that numbers the invoice. Failures throw
// ErroBanco.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

#include "printing/regras/nota_servico_regras.h"

class TConexao;

// The document (a row of `venda`, `os` or their history tables).
struct TDocumentoServico {
  bool Achado = false;
  QString Tabela;
  qint64 Recno = 0;
  QString Numero, Empresa, Cliente, Vendedor, Natureza, NF, Observacao;
  double Total = 0, DescontoTotal = 0, IcmsFrete = 0;
};
// `empresa` empty: the first document of that number of any company.
TDocumentoServico LerDocumentoServico(TConexao& rede, const QString& tabela, const QString& numero,
                                      const QString& empresa);

// A line of the document as the document shows it (numbers as their texts).
struct TLinhaDocumentoServico {
  QString Codigo, Qtde, Total, Detalhada, Unidade, PrecoVenda, SitTrib;
};
// The lines of the document, the removed ("R") ones left out.
std::vector<TLinhaDocumentoServico> LerLinhasServico(TConexao& rede, const QString& tabelaItens,
                                                     const QString& numero, const QString& empresa);

// A marked ledger title.
struct TTituloNotaServico {
  qint64 Recno = 0;
  QString Documento, Cliente, Historico;
  double Valor = 0;
};
// The titles of the records, in record order; by company when given.
std::vector<TTituloNotaServico> LerTitulosNotaServico(TConexao& rede, const std::vector<qint64>& recnos,
                                                      const QString& empresa);

// The company's federal retention rates (first `configgeral` row).
struct TRetencoesServico {
  double Inss = 0, Pis = 0, Cofins = 0, Irrf = 0, Csll = 0;
};
TRetencoesServico LerRetencoesServico(TConexao& rede);

// The invoice-bill texts kept in the layout row `confignsf`.
struct TTextosNotaFatura {
  QString NomeServico;
  QStringList Obs = QStringList(6);
  double JurosAtraso = 0;
};
TTextosNotaFatura LerTextosNotaFatura(TConexao& local);
// Written into the row (a table without one gets it).
void GravarTextosNotaFatura(TConexao& local, const TTextosNotaFatura& textos);

// The document's receivable titles of the customer and company named after
// the document or the invoice number, by due date; the archived titles
// (`hstconta`) when none is open.
std::vector<TParcelaServico> LerParcelasServico(TConexao& rede, const QString& cliente, const QString& empresa,
                                                const QString& numero, const QString& nf);

// Everything a service invoice writes on the network database, as one
// transaction with its replication held until the commit.
struct TGravacaoNotaServico {
  // The counter the typed number moves (empty: none).
  QString ContadorColuna;
  qint64 Contador = 0;
  // The document's `NF` and `emissao`, written only while its `NF` is empty.
  TDocumentoServico Documento;
  QString NF;
  QDateTime Emissao;
};
void GravarNotaServico(const TGravacaoNotaServico& g);
