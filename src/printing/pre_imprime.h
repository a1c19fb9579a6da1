// The previews of the hub's report set-up and of report templates:
// `TPreImprime` ("Pré Impressão": pages as they arrive, zoom, print panel,
// help on right click; not modal) and `TPreImprimeFast` (a template from
// "frp" with the six heading values; zoom factor, print, PDF, JPEG, mailing;
// modal).
#pragma once

#include <QDialog>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "platform/impressora_relatorio.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QToolButton;
class TPainelGravar;
class TPainelImpressao;
class TVisorPaginas;

class TPreImprime : public QWidget {
  Q_OBJECT
public:
  explicit TPreImprime(QWidget* parent = nullptr);
  // The calling form and the report about to be previewed.
  void FormOrigem(QWidget* form, TRelatorio* relatorio);
  // Shows the report's pages as they arrive (not modal).
  void Mostrar(const TPaginasRelatorio& paginas);

  QWidget* PnImpressao;
  QWidget* Icones;
  QToolButton *Calcular, *ImprimirPreImpressao, *ZoomMais, *ZoomMenus, *Help, *Primeira, *Anterior, *Proxima, *Fim,
      *Cima, *Baixo, *Sair;
  QLabel* PaginaAtual;
  QLabel* TotalPagina;
  QWidget* PnProgresso = nullptr;
  QProgressBar* ProgressoPreview = nullptr;
  TVisorPaginas* MyPrevForm;
  TPainelImpressao* EscolherImpressora;
  QPointer<QWidget> Origem;
  QPointer<TRelatorio> Relatorio;

  void MyPrevFormPageAvailable(int pagina);
  void MyPrevFormProgressUpdate(int percentual);
  void ImprimirPreImpressaoClick();
  void SigaImpressaoClick();
  void CancelaImpressaoClick();

protected:
  void keyPressEvent(QKeyEvent* evento) override;
  bool eventFilter(QObject* alvo, QEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;

private:
  bool navegar(int tecla);
  TPaginasRelatorio m_paginas;
  int m_total = 0;  // the report's last page, which the pages count up to
};

// The hub's report set-up hands the pages of a report to the preview.
void PreImpressaoQuickRep(const TPaginasRelatorio& paginas);

// The rows of the data set a template runs over (its detail band), set by
// the caller for one run and cleared afterwards; none: the detail prints once.
class TDadosRelatorio;
TDadosRelatorio*& ConjuntoModeloRelatorio();
// The named data sets a template binds by name (its "[Conjunto."campo"]"
// texts and the detail bands that name them), set for one run and emptied
// afterwards.
QMap<QString, TDadosRelatorio*>& ConjuntosModeloRelatorio();

// The values handed to report templates, set before a template is loaded.
extern QString TituloPrincipal, TituloSecundario, TituloTerciario, Operador, VersaoSistema, LogoTipo;

class TPreImprimeFast : public QDialog {
  Q_OBJECT
public:
  explicit TPreImprimeFast(QWidget* parent = nullptr);
  ~TPreImprimeFast() override;
  TModeloRelatorio* frxReport1 = nullptr;
  // The value a template reads from the named user data set.
  static QString ValorUsuario(const QString& conjunto);
  // Prepares the loaded template at zoom 1 and shows it modally.
  int ShowModal();

  QToolButton *ImprimirPreImpressao, *BtEmail, *BtMsDos, *BtPdf, *BtHtml, *BtCalcular, *BtProxima, *BtAnterior,
      *BtPrimeira, *BtUltima, *BtZoomMenus, *BtZoomMais, *BtSair, *jpg;
  QLineEdit* spZoom;
  TVisorPaginas* frxPreview1;
  TPainelGravar* PnGravar;
  double FatorZoom() const { return m_fator; }
  const TPaginasRelatorio& Paginas() const { return m_paginas; }

  void FormShow();
  void ImprimirPreImpressaoClick();
  void BtPdfClick();
  void BtGravarClick();
  void Gravar();
  void BtEmailClick();
  void DefinirFator(double fator);

protected:
  bool eventFilter(QObject* alvo, QEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;

private:
  TPaginasRelatorio m_paginas;
  double m_fator = 1;
};

extern QPointer<TPreImprime> PreImprime;
extern QPointer<TPreImprimeFast> PreImprimeFast;

// Puts these windows at the hub's disposal (called once at start-up).
void RegistrarJanelasImpressao();
