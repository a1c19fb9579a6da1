// The lines of the municipal import files of the NFS-e: Manaus
// ("NotaServico.txt": header "1002", service lines "2" and "32", trailer
// "9") and Simões Filho ("envio_<CNPJ>_<date><time>.txt": records 1 to 5,
// 399 characters a line, a 104-character line after each record 5).
#pragma once

#include <QDate>
#include <QString>
#include <QTime>

#include "nfe/regras/nfse_regras.h"

// --- Manaus -------------------------------------------------------------------

QString CabecalhoManaus(const QString& inscricaoMunicipal, const QDate& inicio, const QDate& fim);

// The situation letter of a single document's record "2" by the option
// chosen (index 0 "T" ... 5 the option captioned "E - Suspenso").
QString SituacaoManaus(int opcao);

struct TRpsManaus {
  int TipoRps = 0;
  QString Serie, Rps;
  QDate Data;
  QString Situacao;  // "T", "I", "F", "C", "E", "S"
  double Valor = 0, Valor2 = 0;
  QString CodigoServico;
  // The ISS rate as stored; empty (or not above zero) writes "00000".
  QString Aliquota;
  bool IssRetido = false;
  TDestinatarioNfse Destinatario;
  QString Descricao;
};
QString RegistroManaus2(const TRpsManaus& r);

struct TCupomManaus {
  QString Serie, Rps;
  QDate Emissao;
  double Total = 0;
  QString Codigo;
  QString Aliquota;  // empty: "00000"
  bool ComCnpj = false;
  QString Cnpj;
  QString Descricao;
};
QString RegistroManaus32(const TCupomManaus& c);

QString RodapeManaus(int linhas, double soma, double soma2);

// --- Simões Filho ------------------------------------------------------------

// A(n) and N(n) of the file: capitals, accents folded, other signs blanked,
// fitted to the width (A left-aligned with blanks, N right-aligned with "0").
QString TextoSimoes(const QString& texto, int largura);
QString NumeroSimoes(const QString& texto, int largura);
// The RPS of a document number: its eight digits (characters 4 to 11) as a
// number, N(20).
QString RpsSimoes(const QString& numeroDocumento);
// A document's amount: "#,##0.00" digits, N(15). An item's: "0.00" without
// the comma, N(largura).
QString ValorDocumentoSimoes(double valor);
QString ValorItemSimoes(double valor, int largura);

QString ArquivoSimoes(const QString& cnpj, const QDateTime& quando);

QString CabecalhoSimoes(const QString& inscricaoMunicipal, const QString& cnpj, bool simplesNacional,
                        const QDate& inicio, const QDate& fim, int documentos, int sequencia);
QString RpsSimoesLinha(const QString& rps, const QDateTime& quando, bool tributado, const QString& codigoIbge,
                       double total, int sequencia);
// Record 3 from the customer row as stored (`Referencia` is the reference).
QString TomadorSimoes(const QString& rps, const TDestinatarioNfse& cliente, const QString& referencia,
                      int sequencia);
QString ObservacaoSimoes(const QString& rps, const QString& observacao, int sequencia);
// Record 5 of an item; its discount is quantity x discount per unit.
QString ItemSimoes(const QString& rps, const TItemNfse& item, int sequencia);
QString CurtaSimoes(int sequencia);
