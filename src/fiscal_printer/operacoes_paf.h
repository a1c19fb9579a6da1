// What the PAF-ECF fiscal menu asks of each brand's driver, in one table of
// slots: the X reading of each row of the menu's table (by the row's name:
// "Mp20", "Urano1Efc", "UranoFit", "Elgin", "ElginFit", "Daruma",
// "Schalter", "Sweda", "Yanco", "Epson"), the management report of each
// driver that prints one ("Daruma", "Yanco", "Epson", "ElginFit",
// "Sweda"), and the printer's rate table. Each slot is filled from the
// brand's driver here; a slot whose driver is not the configured printer's
// answers like a printer without the function (`NaoSuportado`).
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <map>

#include "fiscal_printer/driver_ecf.h"

struct TOperacoesPaf {
  std::map<QString, std::function<TRespostaEcf()>> LeituraX;
  std::map<QString, std::function<TRespostaEcf(const QStringList& linhas)>> RelatorioGerencial;
  // The ICMS and ISS rates programmed in the printer, in its order
  // ("1700", "S0500" ...).
  std::function<QStringList()> Aliquotas;
  // The fiscal-memory and MFD operations of each brand, by "<row>.<driver
  // operation>" ("Daruma.GerarCotep1704", "Sweda.GerarCotep1704",
  // "Yanco.MemoriaFiscalArqData" ...), the arguments as texts in the
  // operation's order; the vendor's code (operations that return none: 1).
  // The files they write go where the vendor library writes them (the
  // program folder). A slot whose driver is not the configured printer's
  // answers 0 and writes nothing.
  std::map<QString, std::function<int(const QStringList& argumentos)>> Memoria;

  // The slot of a row; a row without one answers `NaoSuportado`.
  TRespostaEcf LerX(const QString& rota) const;
  TRespostaEcf Relatorio(const QString& rota, const QStringList& linhas) const;
  // The slot of an operation; an unknown one answers 0.
  int ChamarMemoria(const QString& operacao, const QStringList& argumentos = {}) const;
};

TOperacoesPaf& OperacoesPaf();

// The driver of the management report of a printer (the first matching
// row): brand "25" "Daruma", brand "03" "Yanco", model "Epson TM-T81FII"
// "Epson", models "Elgin FIT" and "Elgin K" "ElginFit", brand "07"
// "Sweda"; empty: none (nothing is printed).
QString RotaRelatorioGerencialPaf(const QString& modelo, const QString& marca);
