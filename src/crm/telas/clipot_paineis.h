// The prospect register's tools over its list, as parts of that window:
// the filter panel (twenty criteria, the condition with its readable
// description, "&Filtrar", "Cancelar", "Esc"), the print panel (the flat
// synthetic listing of the rows shown), the e-mail list panel (the file
// "txt/<name>.txt") and the e-mail to the current prospect ("Direto").
//
// The register makes one `TPaineisClientePotencial` over itself, hands it
// its "&Filtro" buttons, its "Gravar" and its list loader, and calls the
// entries below from its own buttons: `FiltroClick`, `ImprimirClick`,
// `ListaEmailClick`, `BtEmailClick`.
#pragma once

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <functional>
#include <utility>
#include <vector>

class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
class TConsulta;

class TPaineisClientePotencial : public QObject {
  Q_OBJECT
public:
  // The panels are hidden parts of `janela` (the register).
  explicit TPaineisClientePotencial(QWidget* janela);

  // --- what the register hands over --------------------------------------
  QPointer<QWidget> FiltroOff, FiltroOn, Gravar, Grade;
  // Reloads the register's list with the condition (" where ..." or empty)
  // and its bound values: "f" without a row limit, "i" the first 100.
  std::function<void(const QString& condicao, const QMap<QString, QVariant>& valores, const QString& modo)>
      MontaPrincipal;
  // The rows the register shows: (trade name, e-mail) in its order; read
  // from the table with the condition in force when not given.
  std::function<std::vector<std::pair<QString, QString>>()> NomesEmails;
  // The seller's nickname when the register's seller edit is locked (empty otherwise).
  QString VendedorTravado;

  // --- entries -------------------------------------------------------------
  void FiltroClick();
  void SigaFiltroClick();
  void CancelaFiltroClick();
  void SaidaFiltrarClick();
  void ImprimirClick();
  void SigaImprimirClick();
  void SaidaImprimirClick();
  void ListaEmailClick();
  void SigaListaEmailClick();
  void SaidaListaEmailClick();
  // The e-mail to the prospect (trade name, address): asks for the text and
  // opens the composer addressed to it, subject "(Retorno) <name>".
  void BtEmailClick(const QString& fantasia, const QString& email);

  // The filter in force: " where " and the criteria (empty: none), its bound
  // values and its description.
  QString Condicao;
  QMap<QString, QVariant> Valores;
  QString Descricao;
  // The row limit of the register's last load by these panels (0: none).
  int Limite = 100;

  // Panels and their controls.
  QFrame *PnFiltro = nullptr, *PnImprimir = nullptr, *PnListaEmail = nullptr;
  QLineEdit *EdNomeCliente = nullptr, *EdTipoCliente = nullptr, *EdRazaoSocial = nullptr, *EdContato = nullptr,
            *EdIndicador = nullptr, *FtObservacao = nullptr, *EdCPF = nullptr, *EdEmpresa = nullptr,
            *FtPlanoSaude = nullptr, *EdEmail = nullptr, *EdCGC = nullptr, *FiltroBairro = nullptr,
            *EdVendedor = nullptr, *EdAtividade = nullptr, *EdCidade = nullptr, *InicioInclusao = nullptr,
            *FimInclusao = nullptr, *EdUF = nullptr, *InicioFiltro = nullptr, *FimFiltro = nullptr,
            *NomeLista = nullptr;
  QComboBox* FtTipoPessoa = nullptr;
  QRadioButton* CkSintetico = nullptr;
  QPushButton *SigaFiltro = nullptr, *CancelaFiltro = nullptr, *SaidaFiltrar = nullptr, *SigaImprimir = nullptr,
              *SaidaImprimir = nullptr, *SigaListaEmail = nullptr, *SaidaListaEmail = nullptr;

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  void montarFiltro();
  void fecharFiltro();
  void recarregar(const QString& modo);
  void abrirLista(TConsulta& q);
  std::vector<std::pair<QString, QString>> nomesEmails();
  QWidget* m_janela;
  QList<QLineEdit*> m_ordem;  // the filter edits in their Enter order
};
