// The companies a user may see and the company-choice window.
//
// After each login the schema module's `EmpresaAcesso` rebuilds the lists of
// the hub (every company of the group, the visible ones), the scratch table
// `empresav` and the condition `FiltroEmpresasVisiveis`. A user without rows
// in `visiemp` sees every company.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>

class QComboBox;
class QPushButton;

// The condition limiting a query to the given companies:
// (Empresa='A' or Empresa='B'); empty for an empty list. Names are escaped.
QString MontarFiltroEmpresas(const QStringList& empresas);

class TFrmEscolherEmpresa : public QDialog {
  Q_OBJECT
public:
  explicit TFrmEscolherEmpresa(QWidget* parent = nullptr);

  QComboBox* CbNovaEmpresa = nullptr;
  QPushButton *BtSiga = nullptr, *BtSaida = nullptr;

  // Offers the visible companies with `empresaAlvo` selected. With at most one
  // company it answers at once. With a document table and number the choice
  // stands only when every item of the document exists in the chosen
  // company; the caller then moves the items' stock and the header in one
  // write. The chosen company, empty when the user left or the choice was
  // refused.
  QString AtivarEmpresa(const QString& empresaAntiga, const QString& empresaAlvo, QString& escolhida,
                        const QString& tabela = QString(), const QString& numero = QString());

  void BtSigaClick();
  void BtSaidaClick();

  // Tests: runs instead of the modal show.
  static std::function<void(TFrmEscolherEmpresa&)> RoteiroExibir;

protected:
  void keyPressEvent(QKeyEvent* evento) override;

private:
  QString m_tabela, m_alvo, m_antesEmpresa, m_antesNumero, m_resultado;
  bool itensNaEmpresa();
};
