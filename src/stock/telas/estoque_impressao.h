// The stock listings window (`TEstoqueImpressao`, "Estoque Impressão"): the
// product register hands over its product statement, its filter description
// and its sort column; the user picks one of the 43 listings (and, with
// several companies, the company) and runs it into the report preview.
#pragma once

#include <QDialog>
#include <memory>

#include "stock/regras/listagens_estoque.h"

class QComboBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QWidget;
class TConsulta;

class TEstoqueImpressao : public QDialog {
  Q_OBJECT
public:
  explicit TEstoqueImpressao(QWidget* parent = nullptr);
  ~TEstoqueImpressao() override;

  // Keeps the three texts and shows the window modally, centred.
  void Executar(const QString& sqlProdutos, const QString& filtro, const QString& campoOrdem);
  // Keeps the three texts without showing the window.
  void Preparar(const QString& sqlProdutos, const QString& filtro, const QString& campoOrdem);

  // Runs the selected listing into the preview. With a preview up the
  // calling operation ends silently (EAbort), as every preview route does.
  void BtSigaClick();
  void BtSairClick() { close(); }
  // The detail rows of one section of the work tables (by group, or by
  // supplier for the supplier listing), the key bound as text.
  void ScrollTipo11(const QString& secao);
  void ScrollTipoX(const QString& secao);

  QListWidget* CbTipoListagem = nullptr;
  QComboBox* CbEmpresaPreview = nullptr;
  QLabel* LbEmpresa = nullptr;
  QLabel* ImTitulo = nullptr;
  QProgressBar* ProgressoImpressao = nullptr;
  QPushButton *BtSiga = nullptr, *BtSair = nullptr;
  QWidget* PnEstoque = nullptr;

  std::unique_ptr<TConsulta> Estoque, Moviment, MoviTot;
  ListagensEstoque::Rotulos Rotulos;

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  QString m_sql, m_filtro, m_ordem, m_empresa;
  void FormCreate();
  void montarImpressao(int tipo, const QString& sql);
  // The grouped listings on their master/detail templates.
  void montarImpressao02(int tipo);
  // The analytic card (type 01) on the caption/value template.
  void montarImpressao03();
  void progresso(int n);
};

// The module entry "TEstoqueImpressao.Executar" (product statement, filter
// description, sort column).
bool EntradaEstoqueImpressao(const QStringList& argumentos);
