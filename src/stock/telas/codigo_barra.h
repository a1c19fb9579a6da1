// The label window (`TCodigoBarra`, global `CodigoBarra`): the label queue
// `detalhe` in the grid `DbgCpEtiqueta`, reviewed and edited, replaced by the
// serial numbers of its document, and turned by "Siga" into rows of label
// slots (`codbarra`) previewed on the layout of the workstation's label
// type. The product register's batch, the movement documents and the label
// settings' test sheet open it.
#pragma once

#include <QDialog>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "shared/fim_da_janela.h"
#include "stock/dados/etiquetas_dados.h"
#include "stock/regras/etiquetas_layout.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QTableWidgetItem;
class ErroBanco;
class TImpCodigoBarra;

class TCodigoBarra : public QDialog {
  Q_OBJECT
public:
  explicit TCodigoBarra(QWidget* parent = nullptr);
  ~TCodigoBarra() override;

  // Reads the settings and the queue and shows the window modally; returns
  // when it closes.
  void MostraCpEtiqueta();
  // The opening without the modal showing (settings, queue, focus).
  void Preparar();
  // How the window is shown modally (tests replace it).
  static std::function<void(TCodigoBarra&)>& MostrarModal();

  // The settings' columns into the window's options.
  void CargaConfiguracaoEtiqueta();
  // "Siga": the generation and its preview; the test sheet when bound to it.
  void BtEtiquetaSigaClick();
  void SigaCpTeste();
  // "Siga" runs the settings' sample sheet instead of the generation.
  bool SigaTeste = false;
  void BtEtiquetaIncluirClick();
  void BtEtiquetaExcluirClick();
  void BtEtiquetaSalvarClick();
  void BtEtiquetaSerialClick();
  void BtEtiquetaLimparClick();
  // A code or factory code typed in the current row.
  void CpEtiquetacodigoSetText(const QString& texto);
  void CpEtiquetacodigofornecedorSetText(const QString& texto);
  // Saves the current row (refused, with a message, for a quantity of 0 or
  // less); false when not saved.
  bool CpEtiquetaBeforePost();
  // A click on a column title: the queue in that column's order.
  void TituloClick(int coluna);

  // The options the layouts read.
  RegrasEtiquetas::TOpcoesEtiqueta Opcoes() const;
  const RegrasEtiquetas::TConfigEtiqueta& Config() const { return m_config; }
  // The last report previewed.
  TImpCodigoBarra* Relatorio() const { return m_relatorio.get(); }
  const std::vector<TLinhaFilaEtiqueta>& Fila() const { return m_fila; }

  QTableWidget* DbgCpEtiqueta = nullptr;
  QLineEdit *EdImpressoraBarra = nullptr, *FontSize = nullptr, *FontPreco = nullptr, *EdPrecoVenda = nullptr,
            *EdPrecoPromocao = nullptr, *EdPrecoRevenda = nullptr, *EdPromocaoRevenda = nullptr;
  // The instalment counts of prices 1 to 4.
  QLineEdit *Qt1 = nullptr, *Qt2 = nullptr, *Qt3 = nullptr, *Qt4 = nullptr;
  QRadioButton *CodigoInterno = nullptr, *CodigoFabrica = nullptr;
  QCheckBox *CkCodigoFabrica = nullptr, *CkLocal = nullptr, *CkLinha = nullptr, *CkSemPreco = nullptr,
            *CkImprimaPrecoAcima = nullptr, *CkImprimaPrecoAbaixo = nullptr, *CKMostrarExtra = nullptr;
  QPushButton *BtEtiquetaSiga = nullptr, *BtEtiquetaIncluir = nullptr, *BtEtiquetaExcluir = nullptr,
              *BtEtiquetaSalvar = nullptr, *BtEtiquetaSerial = nullptr, *BtEtiquetaLimpar = nullptr,
              *BtEtiquetaSaida = nullptr;
  QTabWidget* PgOpcoes = nullptr;

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;

private:
  std::unique_ptr<TEtiquetasDados> m_dados;
  RegrasEtiquetas::TConfigEtiqueta m_config;
  std::vector<TLinhaFilaEtiqueta> m_fila;
  std::unique_ptr<TImpCodigoBarra> m_relatorio;
  // The preview of the last report; it goes with the window.
  QPointer<QWidget> m_previa;
  QString m_ordem = QStringLiteral("numero");
  bool m_preenchendo = false;
  void montarTela();
  std::array<QLineEdit*, 4> parcelas() const { return {Qt1, Qt2, Qt3, Qt4}; }
  void lerFila(const QString& ordem);
  void preencherGrade();
  void preencherLinha(int linha);
  void celulaAlterada(QTableWidgetItem* item);
  // A typed code (or factory code) looked up and taken into the current row.
  void digitarCodigo(const QString& texto, bool porFabrica);
  // Shows the slot rows on the type's layout; false for a type no layout knows.
  bool visualizar(const QString& tipo, const RegrasEtiquetas::TOpcoesEtiqueta& opcoes);
  bool falhou(const ErroBanco& erro);
  // The window's end: the connections to its grids' cells and models end
  // with it, before its base's end closes an open cell's editor.
  TFimDaJanela m_fim;
};

extern TCodigoBarra* CodigoBarra;

// The module entry "TCodigoBarra.MostraCpEtiqueta": the label window over
// the queue its caller filled.
bool EntradaCodigoBarra(const QStringList& argumentos);
