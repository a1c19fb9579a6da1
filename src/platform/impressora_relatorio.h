// The report engines' small layer: a laid-out report (`TRelatorio`) that
// prints its page through the drawn printer or shows it in a print preview,
// and a report template (`TModeloRelatorio`) loaded from a file with the
// values the program hands to it. Report windows build on these.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <QWidget>

class QPainter;

class TRelatorio : public QWidget {
  Q_OBJECT
public:
  explicit TRelatorio(QWidget* parent = nullptr);

  // The page: paper, orientation and left margin (in the report's pixels).
  QPageSize TamanhoPapel{QPageSize::A4};
  QPageLayout::Orientation Orientacao = QPageLayout::Portrait;
  int MargemEsquerda = 0;
  // The page-footer band, when the report has one.
  QWidget* RodapePagina = nullptr;

  // Prints the report on the drawn printer; false when it was not printed.
  bool Print();
  // Shows the report in a print preview window (modal).
  void Preview();

  // Paints the report on one page of the painter's device.
  void PintarPagina(QPainter& pintor);

  // Reports that run over several pages lay their rows out for the painter's
  // page first (the number of pages) and then paint one page at a time; a
  // laid-out band report is one page.
  virtual int PrepararPaginas(QPainter& pintor);
  virtual void PintarFolha(QPainter& pintor, int pagina);
};

class TModeloRelatorio {
public:
  // Loads a template file. A missing or unreadable file is an error only
  // when `erroSeFaltar` is set (raised as std::runtime_error); otherwise the
  // result is false and the template stays empty.
  bool LoadFromFile(const QString& arquivo, bool erroSeFaltar = true);
  QString Arquivo;
  QByteArray Conteudo;
  // The values the program hands to the template, by data set name.
  QMap<QString, QString> Valores;
};
