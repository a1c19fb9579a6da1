// "Movimento de Caixa" (`TApuracaoCaixa`): the cash rows as a plain grid,
// the 50 newest by default, a filter over every row, sorting by any column,
// and for supervisors corrections, new rows and deletions, each logged. The
// grid reads its rows a page at a time, so a filter over the whole table
// keeps only a few pages in memory. "Histórico" lists the archive
// (`caixahst`), "Ativo" the active rows again.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <memory>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class ModeloMovimentoCaixa;

class TApuracaoCaixa : public QDialog {
  Q_OBJECT
public:
  explicit TApuracaoCaixa(QWidget* parent = nullptr);
  ~TApuracaoCaixa() override;

  // Lists "Caixa" (active rows) or "caixahst" (the archive); the first call
  // shows the window modally.
  void EditarCaixa(const QString& tabela);

  // The filter condition built last; it lives for the whole run.
  static QString& Filtro();

  void GravarClick();
  void CancelarClick();
  void IncluirClick();
  void ExcluirClick();
  void FiltroClick();
  void SigaFiltroClick();
  void CancelaFiltroClick();
  void TituloClick(int coluna);

  // The modal show (tests replace it).
  std::function<void()> MostrarModal;

  QFrame *PnIconis = nullptr, *PnForma = nullptr, *PnFiltro = nullptr;
  QPushButton *Sair = nullptr, *Gravar = nullptr, *Excluir = nullptr, *Incluir = nullptr, *Calendario = nullptr,
              *Cancelar = nullptr, *FiltroOff = nullptr, *FiltroOn = nullptr, *Historico = nullptr,
              *Ativo = nullptr;
  QTableView* Grid1 = nullptr;
  QLabel *LbForma = nullptr, *LbMaiusculas = nullptr, *LbNumerico = nullptr;
  QComboBox* CbForma = nullptr;
  QLineEdit *FtEmpresa = nullptr, *FtDocumento = nullptr, *FtDataEmissao = nullptr, *FtForma = nullptr,
            *FtOperador = nullptr, *FtNumeroCaixa = nullptr;
  QPushButton *SigaFiltro = nullptr, *SaidaFiltrar = nullptr, *CancelaFiltro = nullptr;

  // The rows listed and a field of one (tests read them).
  int Quantidade() const;
  QString Texto(int linha, const QString& campo) const;

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;

private:
  std::unique_ptr<ModeloMovimentoCaixa> m_modelo;
  QString m_tabela = QStringLiteral("caixa");
  bool m_supervisor = false;

  void abrir(const QString& tabela, const QString& condicao, const QString& ordem, int limite);
  void legenda(const QString& texto);
  void mostrarForma();
  // Saves the pending row; false when refused or not written (the value returns).
  bool salvar();
  void enterGrade();
  void marcarTitulo(int coluna);
};
