// The fields the pre-printed invoice forms place: a label at its layout
// place, and a label showing a named value (kept apart from the text, so
// what the invoice holds prints as it is).
#pragma once

#include <QMap>
#include <QString>
#include <algorithm>

#include "printing/dados/nota_fiscal_dados.h"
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

// A named value placed by a layout prefix's Left, Top and Width columns.
inline TCampoRelatorio CampoLayoutNota(const TLayoutNotaFiscal& l, QMap<QString, QString>& valores,
                                       const QString& nome, const QString& prefixo, const QString& valor,
                                       Qt::Alignment alinhamento = Qt::AlignLeft) {
  return ValorCampoNota(valores, nome, valor, l.Inteiro(prefixo + QStringLiteral("Left")),
                        l.Inteiro(prefixo + QStringLiteral("Top")), l.Inteiro(prefixo + QStringLiteral("Width")),
                        alinhamento);
}

// The texts of each service line of the service invoices: code,
// description, unit, quantity, the unit price with its surcharge, and the
// total at that price (at the line's own unit price when it has one), in
// `decimais` decimals.
inline std::vector<QStringList> CorpoServicoNota(const std::vector<TLinhaTrabalhoNota>& linhas, int decimais) {
  std::vector<QStringList> dados;
  for (const TLinhaTrabalhoNota& linha : linhas) {
    const TItemNota& i = linha.Item;
    const QString unitario = ValorNota(PrecoComAcrescimo(i), decimais);
    const double total =
        i.PrecoUnitario > 0 ? i.Qtde * i.PrecoUnitario : i.Qtde * RotinasNumero::TextoParaValor(unitario);
    dados.push_back({i.Codigo, i.Descricao, i.Unidade, RotinasNumero::TextoGeral(i.Qtde), unitario,
                     ValorNota(total, decimais)});
  }
  return dados;
}
