// The item tax detail dialog `TFormDetalheItem` ("Tributo PIS / COFINS"):
// the PIS and COFINS data of one item line of a movement document, a budget
// or service order, or a fuel purchase. A tax-situation code typed fills the
// calculation from `tribpiscofins`; the calculation type decides which
// fields are typed. Nothing is written but by "&Gravar" or the "SIM" of the
// closing question.
#pragma once

#include <QDialog>

#include "stock/dados/tributo_piscofins_dados.h"
#include "shared/fim_da_janela.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

class TFormDetalheItem : public QDialog {
  Q_OBJECT
public:
  using Tributo = RegrasPisCofins::Tributo;
  explicit TFormDetalheItem(QWidget* parent = nullptr);

  // Loads the line (its kind chooses the table: "0" and "3" budgets and
  // service orders, "lumenegrocompra" a fuel purchase, others the movement
  // lines) and shows the dialog modally; it frees itself when closed.
  void CarregarDetalhe(qint64 recno, const QString& tipo, const QString& texto);
  // The loading alone (the dialog not shown); false when the line is not found.
  bool Carregar(qint64 recno, const QString& tipo, const QString& texto);

  bool BtSalvarClick();
  void BtSairClick();
  // A code typed for PIS or COFINS (`piscst` / `cofcst`).
  void VendaDetpiscstValidate(Tributo t);
  // The type box of a group changed.
  void CbTipoChange(Tributo t);
  void LbPisClick();
  void LbCodigoCreditoClick();
  void LbCodigoRetencaoClick();

  // The line as edited, and whether it is being edited (changed, not saved).
  const TLinhaPisCofins& Linha() const { return m_linha; }
  bool Editando() const { return m_editando; }

  QLabel *LbSelecao = nullptr, *LbDescricaoPis = nullptr, *LbDescricaoCOFINS = nullptr, *LbPis = nullptr,
         *LbCofins = nullptr, *LbCodigoCredito = nullptr, *LbCodigoRetencao = nullptr, *LbCodigoRetencaoCofins = nullptr;
  QTabWidget* Paginas = nullptr;
  QLineEdit *DBEditpiscst = nullptr, *DBEditcofcst = nullptr, *EdQtde = nullptr, *EdNatBcCred = nullptr,
            *EdPisNatRetencao = nullptr, *EdCofinsNatRetencao = nullptr, *EdPisRetido = nullptr,
            *EdCofinsRetido = nullptr;
  // Per group (PIS, COFINS, PIS ST, COFINS ST): type box and the four values.
  struct Campos {
    QComboBox* Tipo = nullptr;
    QLineEdit *Base = nullptr, *Aliquota = nullptr, *PorUnidade = nullptr, *Valor = nullptr;
  };
  Campos Grupos[4];
  QPushButton *BtSalvar = nullptr, *BtSair = nullptr;

protected:
  void closeEvent(QCloseEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  QString m_tabela;
  TLinhaPisCofins m_linha;
  bool m_editando = false, m_fechando = false, m_fechado = false;
  RegrasPisCofins::Grupo& grupo(Tributo t);
  void mostrarGrupo(Tributo t);
  void travar(QWidget* campo, bool livre);
  void aplicarCampos(Tributo t, const RegrasPisCofins::Campos& c);
  void lerCampos();
  bool gravar();
  bool fecharPermitido();
  // The fields' connections, ended before its base's end moves the focus
  // (a field left then would reach the half-ended window).
  TFimDaJanela m_fim;
};
