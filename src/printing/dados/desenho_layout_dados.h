// What the layout designers read and write beside their layout row: the
// products-per-page setting of the company configuration and the sample
// lines of their test prints. Failures throw ErroBanco.
#pragma once

#include <QMap>
#include <QString>
#include <QVariant>
#include <vector>

class TConexao;

// `NotaFiscalQtdeItens` of the first `configgeral` row (no row: record 0).
struct TQtdeItensNota {
  qint64 Recno = 0;
  int Valor = 0;
};
TQtdeItensNota LerQtdeItensNota(TConexao& rede);
// Writes it in one transaction, queued for replication.
void GravarQtdeItensNota(const TQtdeItensNota& qtde);

// `quantidade` identical sample item lines ("Descrição do Produto", quantity
// 10 at 20), the description in `colunaDescricao`, the line total `total`.
std::vector<QMap<QString, QVariant>> LinhasTesteNota(int quantidade, double total, const QString& colunaDescricao);
