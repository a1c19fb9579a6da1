// What the movement document's labels and bills read and write: the
// customers of the listed documents in one read, the label rows of the
// scratch table `etiqueta`, and the duplicates of the document's titles in
// the workstation's work table `impdup` (emptied and filled as one write).
// Failures throw ErroBanco.
#pragma once

#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>
#include <vector>

#include "printing/regras/fatura_movimento_regras.h"

class TConexao;

// The customers of these trade names, by trade name (those not found are
// missing), read in one statement.
QMap<QString, RegrasFaturaMovimento::TClienteEtiqueta> LerClientesEtiqueta(TConexao& rede, const QStringList& fantasias);
// The movement documents' mailing labels: the customers of the listed
// documents (one trade name per document, in list order) read by
// `LerClientesEtiqueta`, each customer's label made once, packed into rows
// of the workstation's label columns (`LinhasEtiquetasMovimento`) and
// written into `etiqueta` (`TMalaDiretaDados::Gravar`).
void GravarEtiquetasMovimento(TConexao& rede, TConexao& tmp, TConexao& local, const QStringList& clientes);

struct TTituloDuplicata {
  QString Documento, Cliente;
  double Valor = 0;
  QDate Emissao, Vencimento;
};
// The titles of these record numbers, in record order.
std::vector<TTituloDuplicata> LerTitulosDuplicata(TConexao& rede, const QList<qint64>& recnos);
// One `impdup` row per title, its customer found by trade name.
void GravarDuplicatasMovimento(TConexao& local, TConexao& rede, const std::vector<TTituloDuplicata>& titulos);
