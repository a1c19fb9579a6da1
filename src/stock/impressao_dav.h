// The DAV prints (the quote or pre-sale document handed to the customer):
// on the fiscal printer for a company of Santa Catarina with a fiscal
// printer, else on A4 paper or as 80-column text on a dot-matrix printer,
// as the terminal's DAV model says; and the service-order DAV (DAV-OS) on
// A4. The documents come as query texts of the network database (a header
// row of `venda` or `os` and its item rows, and optionally the ledger rows
// of its payments). Plain routines: the counter, the movement document and
// the workshop call them.
#pragma once

#include <QString>

class QWidget;

// `modo` "P" prints at once, "V" shows the preview first; `foco` receives
// the focus afterwards.
void ImprimirDav(const QString& sqlCabecalho, const QString& sqlItens, const QString& modo,
                 const QString& sqlPagamentos, const QString& extra, QWidget* foco);
void ImprimirDavA4(const QString& sqlCabecalho, const QString& sqlItens, const QString& modo,
                   const QString& sqlPagamentos, const QString& extra);
// The 80-column text through the raw printer (the further arguments of the
// callers are not used).
void ImprimirDavMatricial(const QString& sqlCabecalho, const QString& sqlItens, const QString& modo = QString(),
                          const QString& sqlPagamentos = QString(), const QString& extra = QString());
// The DAV-OS with the vehicle's texts, each passed with its own caption.
struct TVeiculoDavOs {
  QString Placa, Marca, Modelo, Ano, Cor, Chassi, Observacao, Defeito;
};
void ImprimirDavOs(const QString& sqlCabecalho, const QString& sqlItens, const QString& modo,
                   const QString& sqlPagamentos, const QString& extra, QWidget* foco, const QString& numeroDav,
                   const TVeiculoDavOs& veiculo);
