// The label settings window (`TEstoqueConfigEtiqueta`, global
// `EstoqueConfigEtiqueta`, "Definição do Código de Barra  Unidade em (mm)
// ( Micro Local )"): the label columns of this workstation's terminal row,
// saved by "Gravar" and by the test print, which then runs the label window
// on a sample sheet.
#pragma once

#include <QDialog>
#include <QMap>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TEstoqueConfigEtiqueta : public QDialog {
  Q_OBJECT
public:
  explicit TEstoqueConfigEtiqueta(QWidget* parent = nullptr);
  ~TEstoqueConfigEtiqueta() override;

  // Reads the row into the controls and applies the visibility rule.
  void FormShow();
  void CbTermicaChange();
  void CbTipoEANcodbarraChange();
  // Saves the row; with `avisar` the user is told. False when not saved.
  bool BtGravarClick(bool avisar = true);
  void GeraCodigoTesteClick();

  QLineEdit *DbQtde = nullptr, *DbAlturaBarra = nullptr, *DbComprimentoBarra = nullptr, *DbDistanciaBarra = nullptr,
            *DbAlturaPagina = nullptr, *DbTopo = nullptr, *DbMargem = nullptr, *DbDistancia = nullptr,
            *DbAlturaEtiqueta = nullptr, *DbMargemInferior = nullptr, *DBEdit14 = nullptr, *DBEdit15 = nullptr;
  QComboBox *CbTermica = nullptr, *CbTipoEANcodbarra = nullptr;
  QCheckBox *CkPreco = nullptr, *CkPrecoAcima = nullptr, *CkPrecoAbaixo = nullptr, *CkNomeBarra = nullptr,
            *CkPrecoLado = nullptr;
  QPushButton *BtGravar = nullptr, *BtSaida = nullptr, *GeraCodigoTeste = nullptr;
  QLabel* LbSimbologia = nullptr;

  // The edits and check boxes by column (lower case), and their captions.
  QMap<QString, QLineEdit*> Edits;
  QMap<QString, QCheckBox*> Marcas;
  QMap<QWidget*, QLabel*> Rotulos;

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void showEvent(QShowEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;

private:
  QMap<QString, QString> valores() const;
  bool m_lendo = false, m_mostrada = false;
};

extern TEstoqueConfigEtiqueta* EstoqueConfigEtiqueta;

// The module entry "TEstoqueConfigEtiqueta": the window, modally.
bool EntradaEstoqueConfigEtiqueta(const QStringList& argumentos);
