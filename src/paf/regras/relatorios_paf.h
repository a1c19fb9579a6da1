// The lines of the PAF-ECF reports printed on the fiscal printer as a
// management report: the program's identification and its configuration
// parameters; and which X reading rows of the fiscal menu a printer runs.
#pragma once

#include <QString>
#include <QStringList>

struct TIdentificacaoPaf {
  QString Laudo, VersaoModulo, Md5Arquivos, NumeroFabricacao;
  // The serial numbers of the registered printers, in the query's order.
  QStringList SeriesRegistradas;
};
QStringList LinhasIdentificacaoPaf(const TIdentificacaoPaf& i);
// The 103 lines of the configuration parameters report.
QStringList LinhasParametrosPaf(const QString& versaoModulo);

// The rows of the X reading that a printer runs, in order (each test of
// the table is made; more than one may match): "Mp20", "Urano1Efc",
// "UranoFit", "Elgin", "ElginFit", "Daruma", "Schalter", "Sweda", "Yanco",
// "Epson", "Encerrantes".
QStringList RotasLeituraXPaf(const QString& modelo, const QString& marca, const QString& sistema);
