// The fields the pre-printed invoice forms place: a label at its layout
// place, and a label showing a named value (kept apart from the text, so
// what the invoice holds prints as it is).
#pragma once

#include <QMap>
#include <QString>
#include <algorithm>

#include "printing/regras/layout_nota_fiscal.h"
#include "printing/regras/layout_relatorio.h"
#include "shared/rotinas_numero.h"

constexpr int kAlturaCampoNota = 14;

inline TCampoRelatorio CampoNota(const QString& nome, const QString& texto, int left, int top, int width,
                                 Qt::Alignment alinhamento = Qt::AlignLeft, int altura = kAlturaCampoNota) {
  TCampoRelatorio c;
  c.Tipo = TipoCampoRelatorio::Rotulo;
  c.Nome = nome;
  c.Texto = texto;
  c.Left = left;
  c.Top = top;
  c.Width = std::max(0, width);
  c.Height = altura;
  c.Alinhamento = alinhamento;
  return c;
}

inline TCampoRelatorio ValorCampoNota(QMap<QString, QString>& valores, const QString& nome, const QString& valor,
                                      int left, int top, int width, Qt::Alignment alinhamento = Qt::AlignLeft) {
  const QString chave = QStringLiteral("nf_") + nome;
  valores.insert(chave, valor);
  return CampoNota(nome, QLatin1Char('[') + chave + QLatin1Char(']'), left, top, width, alinhamento);
}

// An amount column of a work-table row in the invoices' money format
// (missing or blank: nothing). Rows read from the database hold fractions
// with a decimal comma.
inline QString MontanteNota(const QMap<QString, QString>& linha, const char* coluna) {
  const auto it = linha.constFind(QLatin1String(coluna));
  if (it == linha.cend() || it->trimmed().isEmpty()) return {};
  return ValorNota(RotinasNumero::TextoParaValor(*it), 2);
}

// Lays out an invoice whose footer covers its totals on every page but the
// last: once to count the pages, once more with the last page known (the
// covers change no band's height). `pagina` is counted by the report's page
// header; `total` holds the page count for the second pass.
inline int PrepararComUltimaPagina(TMotorRelatorio& motor, const TLayoutRelatorio& relatorio, TDadosRelatorio* dados,
                                   const QMap<QString, QString>& valores, int& pagina, int& total) {
  pagina = 0;
  total = 0;
  total = motor.Preparar(relatorio, dados, valores);
  pagina = 0;
  return motor.Preparar(relatorio, dados, valores);
}
