// The stock adjustment window: the worksheet of this workstation (one row per
// product with the balance the system holds, the balance found, their
// difference and its value at the sale price) typed on the page "Padrão",
// scanned a unit at a time on the page "Concumitante", captured from the
// product register or imported from a count file; saving a grid product's
// row opens the grid entry window to spread the difference over its cells.
// "Executar" posts the worksheet as internal entry and exit documents in one
// business write; three listings print it.
#pragma once

#include <QDialog>
#include <QString>
#include <optional>
#include <utility>

#include "shared/fim_da_janela.h"
#include "shared/registro_editavel.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QAbstractButton;
class TBotaoImagem;
class QTabWidget;
class QTableWidget;
class QWidget;

class TEstoqueAjuste : public QDialog {
public:
  explicit TEstoqueAjuste(QWidget* parent = nullptr);
  ~TEstoqueAjuste() override;

  // --- components ------------------------------------------------------------
  QFrame* PnAjuste = nullptr;
  QTabWidget* Pg = nullptr;
  QWidget *PgPadrao = nullptr, *PgEspecial = nullptr;
  QTableWidget *DbgAjuste = nullptr, *DbgEspecial = nullptr;
  QLineEdit* EdCodigo = nullptr;
  QLabel *OrelhaEmpresa = nullptr, *PnRodape = nullptr;
  QComboBox* CbEmpresa = nullptr;
  QAbstractButton *Incluir = nullptr, *Gravar = nullptr, *Cancelar = nullptr, *Excluir = nullptr, *Limpar = nullptr,
              *Importar = nullptr, *Captura = nullptr, *BtConfig = nullptr, *Busca = nullptr, *AjusteSiga = nullptr,
              *Preview = nullptr, *AjusteSaida = nullptr;
  // Capture from the product register.
  QFrame* PnCaptura = nullptr;
  QLineEdit *CapturaGrupo = nullptr, *CapturaSubGrupo = nullptr, *CapturaDescricao = nullptr,
            *CapturaFornecedor = nullptr;
  QAbstractButton *CapturaSiga = nullptr, *CapturaSaida = nullptr;
  // Search.
  QFrame* PnBusca = nullptr;
  QLineEdit *BuscaCodigo = nullptr, *BuscaNumero = nullptr, *BuscaItemInicial = nullptr, *BuscaItemFinal = nullptr,
            *BuscaDescricao = nullptr;
  QAbstractButton *BuscaSiga = nullptr, *BuscaSaida = nullptr;
  // Listings.
  QFrame* PnImprimir = nullptr;
  QComboBox* CbTipoListagem = nullptr;
  QAbstractButton *ImpressaoSiga = nullptr, *ImpressaoSaida = nullptr;
  // Count-file positions.
  QFrame* PnConfig = nullptr;
  QLineEdit *DbCodigoPosicao = nullptr, *DbCodigoComprimento = nullptr, *DbQtdePosicao = nullptr,
            *DbQtdeComprimento = nullptr;
  QAbstractButton *ImConfigSalvar = nullptr, *ImConfigSaida = nullptr;
  QList<TBotaoImagem*> m_figuras;  // the picture buttons, lit under the mouse

  // The worksheet (local table `ajuste`).
  TRegistroEditavel Ajuste;

  // --- entry ------------------------------------------------------------------------
  // Asks about counting first, prepares the worksheet and shows the window
  // modally.
  void MostraAjuste();
  // The preparation of MostraAjuste without showing the window.
  void Preparar();

  // --- what the user does -----------------------------------------------------------
  void IncluirClick();
  // Posts the pending row; false when refused.
  bool GravarClick();
  void CancelarClick();
  void ExcluirClick();
  void LimparClick();
  void ImportarClick();
  void CapturaClick();
  void CapturaSigaClick();
  void CapturaSaidaClick();
  void BtConfigClick();
  void ImConfigSalvarClick();
  void ImConfigSaidaClick();
  void BuscaClick();
  void BuscaSigaClick();
  void BuscaSaidaClick();
  void PreviewClick();
  void ImpressaoSigaClick();
  void ImpressaoSaidaClick();
  void AjusteSigaClick();
  void AjusteSaidaClick();
  void CbEmpresaChange();
  // Enter in EdCodigo: one unit of the scanned product.
  void EdCodigoEnter();
  // F3 on the description column: the product search.
  void DescricaoF3();
  // A click on a column title sorts by it.
  void TituloClick(int coluna);
  // What was typed into a column (field name) of the current row.
  void Digitar(const QString& campo, const QString& texto);
  // Enter on the worksheet grid.
  void TeclaEnter();

  // The item range of the last search (empty ends: open).
  QString ItemInicial() const { return m_itemInicial; }
  QString ItemFinal() const { return m_itemFinal; }

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;

private:
  QString m_sql, m_itemInicial, m_itemFinal;
  int m_colunaOrdem = 0;
  bool m_preenchendo = false, m_recusou = false;
  // The field and text a cell's editor committed, applied when it closes.
  std::optional<std::pair<QString, QString>> m_digitado;

  void instalarRegras();
  bool antesInserir();
  void depoisInserir();
  bool antesGravar();
  void regraCodigo(const QString& texto);
  void regraCodigoFornecedor(const QString& texto);
  void abrir(const QString& sql);
  void mostrar();
  void mostrarEspecial();
  QTableWidget* gradeAtual() const;
  void centralizar(QWidget* painel);
  QString empresa() const;
  bool multiEmpresa() const;
  QString tabelaTerminal() const;
  void limparBusca(QLineEdit* origem);
  void gravarOuCancelarPendente();
  void focarGrade();
  // A rule refused what was typed: the grid keeps the focus and the cursor.
  void recusar();
  // The window's end: the connections to its grids' cells and models end
  // with it, before its base's end closes an open cell's editor.
  TFimDaJanela m_fim;
};

extern TEstoqueAjuste* EstoqueAjuste;

// The module entry "TEstoqueAjuste.MostraAjuste".
bool EntradaEstoqueAjuste(const QStringList& argumentos);
