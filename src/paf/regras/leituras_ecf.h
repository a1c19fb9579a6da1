// What the readings taken from the fiscal printer decide without a
// printer: the model groups of the fiscal menu's readings, the name of the
// files they leave in the txt folder, and the date cuts the vendor
// libraries take.
#pragma once

#include <QDateTime>
#include <QString>

// The seven models the Bematech driver reads the fiscal memory and the MFD
// of ("Yanco 8000", "Bematech - MP2000 TH FI", "Bematech - MP3000 TH FI",
// "Bematech - MP20-FI 2", "Bematech - MP25-FI 2", "Bematech - MP2100 TH
// FI", "Bematech - MP6000 TH FI").
bool ModeloBematechLeituraPaf(const QString& modelo);
// A model of the Sweda list ("Sweda IF ST200", "Sweda IF ST100", "Sweda IF
// ST120", "Sweda IF ST1000", "Sweda IFS-7000 I"; a part of one counts, an
// empty model does not). `soSt` leaves "Sweda IFS-7000 I" out.
bool ModeloSwedaLeituraPaf(const QString& modelo, bool soSt = false);
// A model (or, for the Daruma FS600/FS700, its brand code "25") whose
// library reads the fiscal memory (LMFC, LMFS). The reading on any other
// model is refused with its reason instead of doing nothing.
bool ModeloComLeituraMemoriaPaf(const QString& modelo, const QString& marca);
// A model whose library gives the mirror of the MFD: the Bematech reading
// models and the three Daruma.
bool ModeloComEspelhoMfdPaf(const QString& modelo);

// "<prefixo><serial>_<yyyymmdd>_<hhmmss>.txt" ("MF", "MFD").
QString NomeArquivoLeituraPaf(const QString& prefixo, const QString& serial, const QDateTime& momento);

// Of a "dd/mm/yyyy" text: "ddmmyy" (characters 1-2, 4-5 and 9-10) and
// "ddmmyyyy" (1-2, 4-5 and 7-10).
QString DataCurtaLeituraPaf(const QString& data);
QString DataLongaLeituraPaf(const QString& data);
// The digits of a text, trimmed (at most what was typed: "01/02/2024" gives
// "01022024").
QString DigitosLeituraPaf(const QString& texto);
