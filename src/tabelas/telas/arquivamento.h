// The archiving window ("Enviar para Histórico" / "Trazer do Histórico"):
// a period, optionally a company, and on the page of an area the kinds of
// records to move between the live tables and their history twins. "&Siga"
// checks the period, asks, and moves everything chosen in one write.
#pragma once

#include <QDateTime>
#include <QDialog>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QTabWidget;
class QToolButton;

class TArquivamento : public QDialog {
  Q_OBJECT
public:
  explicit TArquivamento(QWidget* pai = nullptr);

  // Places the window (`deslocamento` pixels to the right of centre),
  // captions it with the direction and shows it modally.
  void MostraArquivarAtivar(int deslocamento, const QString& legenda);

  QGroupBox* PeriodoHistorico = nullptr;
  QLineEdit *HistoricoInicio = nullptr, *HistoricoFim = nullptr;
  QComboBox* CbEmpresaHst = nullptr;
  QTabWidget* PageArquivar = nullptr;
  QListWidget *CkContas = nullptr, *CkMovimento = nullptr, *CkCaixa = nullptr, *CkProducao = nullptr,
              *CkDental = nullptr;
  QToolButton *SigaHistorico = nullptr, *SaidaHistorico = nullptr;

  void SigaHistoricoClick();

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  QListWidget* lista(const QStringList& itens, const char* nome);
};
