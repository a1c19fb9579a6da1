// Reading the day's totals of a Z reduction from the type-60 report files
// the printer libraries write (analitico.txt, mestre.txt), into the columns
// of the printer's `sint60a` row. A report line carries a label and a value;
// each printer family has labels of its own, and the value is read from
// column 28 on (up to 100 characters) unless the label says otherwise.
// Numbers read with "." as thousands point and "," as decimal comma; a text
// that is not a number reads 0. A line may carry several labels, and a later
// line overwrites what an earlier one set.
#pragma once

#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

// The families whose report files the capture reads.
enum class TFamiliaCaptura { Nenhuma, Sweda, ElginTermica, Bematech, Daruma };

// The family of a configured model: the four Sweda IF ST models, the Elgin
// FIT and K, the models whose name holds "Bematech", the three Daruma FS;
// every other model (the "Yanco 8000" included) has no report files.
TFamiliaCaptura FamiliaCaptura(const QString& modelo);

// The columns of a `sint60a` row the capture sets, by their names in the
// table: numbers as double, texts as QString, dates as QDate.
using TColunasSint60 = QMap<QString, QVariant>;

// What the analytic report sets besides its labels.
struct TContextoCaptura {
  QDate Emissao;            // the capture's date (the hub's working date)
  QString EmissaoHora;      // the capture's time (the hub's working time)
  QDate DataMovimento;      // the movement date the reduction closed
  // The printer's fabrication number, asked only where a family's label
  // names it instead of giving it.
  std::function<QString()> NumeroFabricacao;
};

// A report line's value text: from column `coluna` (1-based), `tamanho`
// characters.
QString ValorDaLinha(const QString& linha, int coluna = 28, int tamanho = 100);
// The number a value text stands for (0 when it is none).
double NumeroDoTexto(const QString& texto);

// The movement date of the reduction: the date on the analytic report's
// date line ("dd/mm/yy" or "dd/mm/yyyy"); `hoje` when the family has no
// such line, the file has none, or the Bematech date reads "00/00/00".
QDate DataMovimentoDoAnalitico(TFamiliaCaptura familia, const QStringList& analitico, const QDate& hoje);

// The analytic report: rate totals, exempt, substitution, non-taxed, ISS,
// discounts, cancellations, fabrication number, and the dates of the family.
void LerAnalitico(TFamiliaCaptura familia, const QStringList& linhas, const TContextoCaptura& contexto,
                  TColunasSint60& colunas);
// The master report: grand total, gross sale, reduction and restart
// counters, first and last operation counters, equipment number.
void LerMestre(TFamiliaCaptura familia, const QStringList& linhas, TColunasSint60& colunas);
