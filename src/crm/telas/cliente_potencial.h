// The potential-client register (`TClientePotencial`, "Cliente Potencial",
// one instance `ClientePotencial`, freed when closed): the list of prospects
// (the first hundred, or every row of a filter) and the record's pages: its
// data, its scheduled visits and its e-mail confirmation. Saves with the
// register's checks and the rename reaching every document that names the
// prospect, deletes with its tests, moves a prospect to the stand-by list or
// converts it into a customer, and opens the visit agenda.
//
// Thin: the checks are crm/regras/cliente_potencial.h, the reads and writes
// crm/dados/cliente_potencial_dados.h. The filter, listing and mailing panels
// (`Paineis`, crm/telas/clipot_paineis.h) lie over the window and reload the
// list through `Condicao` and `MontaPrincipal`.
#pragma once

#include <QMap>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "crm/dados/agenda_visita_dados.h"
#include "crm/dados/cliente_potencial_dados.h"
#include "shared/fim_da_janela.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QTableWidget;
class TPaineisClientePotencial;

class TClientePotencial : public QWidget {
  Q_OBJECT
public:
  using TCampos = RegrasClientePotencial::TCampos;
  explicit TClientePotencial(QWidget* parent = nullptr);
  ~TClientePotencial() override;

  // The only entry: (opening mode, prospect name), both possibly empty;
  // shown modally when the mode is not empty.
  void EditarCliente(const QString& modo, const QString& nome);
  // Loads the list: 'i' the first hundred of the condition, any other kind
  // every row of it; the caption tells the count.
  void MontaPrincipal(QChar tipo);

  // --- state ----------------------------------------------------------------------
  enum class TEstado { Navegando, Inserindo, Editando };
  TEstado Estado = TEstado::Navegando;
  // The filter in force (" where ..." with its values), the seller lock's
  // part included; empty when none.
  QString Condicao;
  TClientePotencialDados::TValores ValoresCondicao;
  QString DescricaoFiltro;
  // The seller lock: the user's nickname when the user may not see other
  // sellers' prospects (right movimentovendedorloginver), else empty.
  QString VendedorTravado;
  QString Ordem = QStringLiteral("Inclusao");
  int ColunaOrdem = 0;
  QString NomeAntigo;
  QString Modo;
  qint64 Quantidade = 0;
  // The prospects listed and the one on the data page.
  std::vector<TCampos> Lista;
  qint64 RecnoAtual() const;
  TCampos Atual() const;
  // The visits of the current prospect.
  std::vector<TVisita> Visitas;

  // The filter, listing, e-mail list and e-mail panels over this window,
  // behind "&Filtro", "&Preview", "Lista Email" and "Email".
  TPaineisClientePotencial* Paineis = nullptr;

  // --- handlers -----------------------------------------------------------------------
  void IncluirClick();
  // "&Salvar": true when saved (or nothing to save).
  bool GravarClick();
  void CancelarClick();
  void ExcluirClick();
  void RefreshClick();
  void StandByClick();
  void ConverterClick();
  void BtAgendaVisitaClick();
  // Editing begins: the right and the question; false when refused.
  bool CliPotBeforeEdit();
  // The row of the list on the data page and its visits.
  void Scroll();
  void DbgCliPotTitleClick(int coluna);
  // A postal code typed: the address from the table, or the warnings.
  void CliPotCEPSetText();
  // The pick list of a field (qualification, seller, activity, health
  // plan, referral, medium, situation) dropped under it.
  void AbrirListaCampo(QLineEdit* campo);
  // A link label: the field's register table, then the field.
  void AbrirTabelaDoCampo(const QString& coluna);
  // F3: the company of the prospect, and the seller of the visit in front.
  void EmpresaF3();
  void VendedorDaVisitaF3();
  // A double click on the notes: the whole data page, or back in place.
  void HistoricoDuploClique();
  bool HistoricoAmpliado() const { return m_historicoAmpliado; }

  // --- controls -----------------------------------------------------------------------
  QPushButton *Saida = nullptr, *Incluir = nullptr, *Gravar = nullptr, *Cancelar = nullptr, *Excluir = nullptr,
              *Refresh = nullptr, *FiltroOff = nullptr, *FiltroOn = nullptr, *Imprimir = nullptr,
              *ListaEmail = nullptr, *BtEmail = nullptr, *StandBy = nullptr, *Converter = nullptr,
              *BtAgendaVisita = nullptr;
  QTableWidget *DbgCliPot = nullptr, *DbgAgenda = nullptr;
  QTabWidget* PgCliente = nullptr;
  QWidget *PgDados = nullptr, *PgVisitas = nullptr, *PgInternet = nullptr;
  QPlainTextEdit *EdHistorico = nullptr, *AgendaObservacao = nullptr;
  QStatusBar* Status = nullptr;
  QLabel *LbExtra1 = nullptr, *LbExtra2 = nullptr;
  // The data edits by column; country and state are editable combos.
  QMap<QString, QWidget*> Campos;
  QLineEdit* Edit(const QString& coluna) const;
  QComboBox* Combo(const QString& coluna) const;

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;
  void showEvent(QShowEvent* evento) override;

private:
  bool m_carregando = false;
  bool m_mostrada = false;
  bool m_limitada = true;
  void montarPaineis();
  // A panel button's click: the filter's, the listing's or the e-mail
  // list's panel opened once a record being edited is saved (or closed when
  // it is not). Through a member, not a pointer to the panel's function held
  // by the button's closure: the sanitized build's code for that call read
  // the window from a slot of the call's stack gone out of scope.
  void abrirPainel(QPushButton* botao);
  // The listing and the panels read the condition the list was loaded with
  // (a name asked for or the seller lock included).
  void passarCondicao();
  int m_linha = -1;
  void montarTela();
  void encherListas();
  void carregarLista(bool limitada);
  void mostrarLinha();
  void encherGrade();
  TCampos camposDaTela() const;
  void campoEditado();
  void focarCampo(const QString& coluna);
  bool postarPendente();
  void legenda(bool limitada, qint64 total);
  bool clinica() const;
  // The current prospect exists (else the user is told); the gone one
  // leaves the list and the count.
  bool prospectoEscolhido();
  void tirarDaLista();
  QMap<QLineEdit*, QString> m_listas;  // the pick-list fields and their columns
  QMap<QObject*, QString> m_ligacoes;  // the link labels and pictures, by field
  class QGridLayout* m_gradeDados = nullptr;
  int m_lugarHistorico = 0;
  bool m_historicoAmpliado = false;
  // The fields' connections, ended before its base's end moves the focus
  // (a field left then would reach the half-ended window).
  TFimDaJanela m_fim;
};

extern QPointer<TClientePotencial> ClientePotencial;
TClientePotencial* AbrirClientePotencial();
