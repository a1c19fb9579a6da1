// The report preview ("Visualizador de Relatório"): pages and zoom, the
// print panel, the save panel (text, PDF, web page) and mailing. Not modal;
// it frees itself when closed.
#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/folha_relatorio.h"

class QLabel;
class QLineEdit;
class QToolButton;
class TPainelGravar;
class TPainelImpressao;
class TRelatorio;
class TVisorPaginas;

class TPreImprimeNovo : public QWidget {
  Q_OBJECT
public:
  explicit TPreImprimeNovo(QWidget* parent = nullptr);
  ~TPreImprimeNovo() override;

  // The report, its calling form, the return record and its pages.
  void Mostrar(TRelatorio* relatorio, QWidget* form, const QString& registroRetorno,
               const TPaginasRelatorio& paginas);

  QWidget* PnTopx;
  QWidget* pnlTop;
  QToolButton *ImprimirPreImpressao, *BtEmail, *BtVarias, *BtMsDos, *BtPdf, *BtHtml, *BtCalcular, *BtPrimeira,
      *BtUltima, *BtCima, *BtBaixo, *BtAnterior, *BtProxima, *BtZoomMenus, *BtZoomMais, *BtSair;
  QLineEdit* spZoom;
  QLabel* LblPreviewPage;
  TVisorPaginas* rlViewer;
  TPainelImpressao* EscolherImpressora;
  TPainelGravar* PnGravar;

  void ImprimirPreImpressaoClick();
  void SigaImpressaoClick();
  void CancelaImpressaoClick();
  void GravarClick(QToolButton* botao);
  void BtGravarClick();
  void BtCancelarClick();
  void BtEmailClick();
  void BtVariasClick();
  void BtZoomMaisClick();
  void BtZoomMenusClick();
  void spZoomChange();
  void rlViewerChangeView();
  void BtSairClick() { close(); }

protected:
  void keyPressEvent(QKeyEvent* evento) override;
  bool eventFilter(QObject* alvo, QEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;

private:
  bool navegar(int tecla);
  void mensagemFaixa(QLineEdit* foco);
  bool gravarArquivo(const QString& tipo, const QString& arquivo, int de, int ate, QString* erro);
  TPaginasRelatorio m_paginas;
  QPointer<TRelatorio> m_relatorio;
  QPointer<QWidget> m_form;
  QString m_registroRetorno;
  bool m_variasAtivo = false;
};

extern QPointer<TPreImprimeNovo> PreImprimeNovo;
