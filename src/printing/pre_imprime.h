// The shared print previews: the pre-printed-form and report preview window
// (`TPreImprime`) and the report template preview window (`TPreImprimeFast`).
#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>

#include "platform/impressora_relatorio.h"

class QProgressBar;

class TPreImprime : public QDialog {
  Q_OBJECT
public:
  explicit TPreImprime(QWidget* parent = nullptr);
  // The calling form and the report about to be previewed, for the window's
  // own print and close buttons.
  void FormOrigem(QWidget* form, TRelatorio* relatorio);
  QWidget* PnProgresso = nullptr;
  QProgressBar* ProgressoPreview = nullptr;
  QPointer<QWidget> Origem;
  QPointer<TRelatorio> Relatorio;
};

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
  // Shows the loaded template modally.
  int ShowModal();
};

extern QPointer<TPreImprime> PreImprime;
extern QPointer<TPreImprimeFast> PreImprimeFast;

// Puts these windows at the hub's disposal (called once at start-up).
void RegistrarJanelasImpressao();
