// A report form's report laid out by a layout of bands (see
// regras/layout_relatorio.h): the report the print forms hand to the shared
// print and preview entry. Its page follows the report's paper (the current
// printer's, set by the entry).
#pragma once

#include <QMap>
#include <memory>

#include "platform/impressora_relatorio.h"
#include "printing/regras/layout_relatorio.h"

class QPixmap;
class QTemporaryDir;

class TRelatorioLayout : public TRelatorio {
  Q_OBJECT
public:
  explicit TRelatorioLayout(QWidget* parent = nullptr);
  ~TRelatorioLayout() override;
  TLayoutRelatorio Layout;
  // The rows of the detail band (none: the detail prints once).
  TDadosRelatorio* Dados = nullptr;
  // The values the layout's expressions name.
  QMap<QString, QString> Valores;
  // The named data sets the layout binds (see regras/layout_relatorio.h).
  QMap<QString, TDadosRelatorio*> Conjuntos;

  int PrepararPaginas(QPainter&) override {
    Layout.Papel = TamanhoPapel;
    Layout.Orientacao = Orientacao;
    return m_motor.Preparar(Layout, Dados, Valores, Conjuntos);
  }
  void PintarFolha(QPainter& pintor, int pagina) override {
    m_motor.Pintar(pintor, pagina, NaoImpressos);
  }

  // A picture for an image field: written into the report's own folder; the
  // file's full name (empty for an empty picture).
  QString ArquivoFigura(const QString& nome, const QPixmap& figura);

private:
  TMotorRelatorio m_motor;
  std::unique_ptr<QTemporaryDir> m_pastaFiguras;
};
