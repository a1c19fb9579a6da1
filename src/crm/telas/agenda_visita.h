// The visit and telemarketing agenda (`TAgendaVisita`, " Agenda de Visita",
// one instance `AgendaVisita`, freed when closed): the week board of the
// sellers' (or doctors') appointments with clients and potential clients,
// coloured by state, the appointment panel that books, changes, confirms,
// concludes and deletes a visit kept in step with its organizer activity,
// and the listing of a seller's open appointments.
//
// Thin: the week and the colours are crm/regras/agenda_visita.h, the reads
// and writes crm/dados/agenda_visita_dados.h. Every handler runs without a
// display; messages go through the system's message box.
#pragma once

#include <QDate>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <vector>

#include "crm/dados/agenda_visita_dados.h"
#include "shared/fim_da_janela.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QStatusBar;

class TAgendaVisita : public QWidget {
  Q_OBJECT
public:
  explicit TAgendaVisita(QWidget* parent = nullptr);
  ~TAgendaVisita() override;

  // The only entry: the sellers offered, the given seller (a full name)
  // chosen, today's week, the window shown maximised.
  void EditarCliente(const QString& vendedor);

  // --- the board ---------------------------------------------------------------
  void BtMontarClick();
  void MontaPrincipal();
  // The seven days shown, Monday first, and the board's rows.
  std::array<QDate, 7> Dias{};
  std::vector<TLinhaQuadro> Linhas;
  // Column of the board: 0 seller, 1 time, 2..8 Monday..Sunday.
  static constexpr int kColunaSegunda = 2;
  bool Medico() const;

  // --- the appointment panel -----------------------------------------------------
  // Opens the panel on the board's current cell (`porBotao`: "Escolher Vendedor").
  void DbgAgendaDblClick(bool porBotao = false);
  void BtEscolherVendedorClick() { DbgAgendaDblClick(true); }
  // "&Gravar" (false) or "&Incluir Novo" (true): true when saved.
  bool SigaDadosClick(bool incluirNovo = false);
  void BtConfirmadoClick();
  void BtExcluirClick();
  void DocumentoAssociadoClick();
  void DBEdit3DblClick();
  void SigaAndamentoClick();
  void SaidaDadosClick();
  // The document check: false (and told) when the document names a sale,
  // order or service order that does not exist.
  bool AntesGravar();
  // The appointment the panel holds (its edit copy).
  TVisita Copia;
  bool Alteracao() const;

  // --- the filter ------------------------------------------------------------------
  // "Filtro" shows the panel; "Siga" keeps its fields as the filter in force
  // and builds the board again with it; "Cancelar Filtro" drops it.
  void BtFiltroClick();
  bool SigaFiltroClick();
  void LimparCamposClick();
  void CancelaFiltroClick();
  TFiltroQuadro Filtro;

  // --- the listing -----------------------------------------------------------------
  void BtImprimirClick();
  void SigaImprimirClick();

  // --- controls --------------------------------------------------------------------
  QFrame* PNIconis = nullptr;
  QLabel *TituloAgenda = nullptr, *LbVendedor = nullptr, *LbSetor = nullptr;
  QLineEdit* DataInicial = nullptr;
  QComboBox *CbVendedor = nullptr, *CbSetor = nullptr;
  QPushButton *BtMontar = nullptr, *BtFiltro = nullptr, *BtEscolherVendedor = nullptr, *BtImprimir = nullptr,
              *BtRefresh = nullptr, *BtSaida = nullptr;
  QTableWidget* DbgAgenda = nullptr;
  QStatusBar* Status = nullptr;

  QFrame* PnDados = nullptr;
  QLabel* PnTitulo = nullptr;
  QLineEdit *EdCliente = nullptr, *EdClientePotencial = nullptr, *DbHoraInicio = nullptr, *DBEdit3 = nullptr,
            *DbDocumento = nullptr, *Marcou = nullptr, *Confirmou = nullptr, *DbValor = nullptr, *DbContato = nullptr,
            *DbLocal = nullptr;
  QLabel *LbCliente = nullptr, *LbClientePotencial = nullptr, *GbCliente = nullptr, *LbFim = nullptr,
         *LbEdVendedor = nullptr;
  QComboBox* EdVendedor = nullptr;
  QTabWidget* PgDados = nullptr;
  QWidget *PgComplemento = nullptr, *PgObservacao = nullptr, *PgConclusao = nullptr;
  QPlainTextEdit *EdObservacao = nullptr, *DbConclusao = nullptr;
  QPushButton *BtExcluir = nullptr, *BtIncluirNovo = nullptr, *BtConfirmado = nullptr, *BtGravar = nullptr,
              *BtSaidaDados = nullptr, *BtEditarDoc = nullptr;

  QFrame* PnAndamento = nullptr;
  QPlainTextEdit* DadosObservacao = nullptr;
  QPushButton *SigaAndamento = nullptr, *SaidaAndamento = nullptr;

  QFrame* PnFiltro = nullptr;
  QLineEdit *EdFiltroCliente = nullptr, *EdFiltroVendedor = nullptr, *EdFiltroAtividade = nullptr,
            *EdFiltroBairro = nullptr, *EdFiltroCidade = nullptr, *EdFiltroSituacao = nullptr,
            *EdAgendadoDe = nullptr, *EdAgendadoAte = nullptr, *EdVisitadoDe = nullptr, *EdVisitadoAte = nullptr;
  class QCheckBox* CkSemVendedor = nullptr;
  QPushButton *SigaFiltro = nullptr, *LimparCampos = nullptr, *CancelaFiltro = nullptr, *SaidaFiltro = nullptr;

  QFrame* PnImprimir = nullptr;
  QComboBox *CbTipoListagem = nullptr, *CbVendedorImpressao = nullptr;
  QPushButton *SigaImprimir = nullptr, *SaidaImprimir = nullptr;

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void showEvent(QShowEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;

private:
  QString m_subtitulo = QStringLiteral("Todo o Arquivo");
  bool m_mostrada = false;
  bool m_concluida = false;
  QDate m_diaEscolhido;
  void montarTela();
  void montarFiltro();
  void legendasMedicas();
  // Fills the customer box from the customer (or the prospect whose name
  // starts with `nome`); the name found, empty when none.
  QString mostrarCliente(const QString& nome, bool potencial);
  void copiaParaPainel();
  TVisita painelParaCopia() const;
  bool podeAlterar();
  TAgendaVisitaDados::TMarcacao marcacao() const;
  void pintarQuadro();
  // The fields' connections, ended before its base's end moves the focus
  // (a field left then would reach the half-ended window).
  TFimDaJanela m_fim;
};

extern QPointer<TAgendaVisita> AgendaVisita;
// The agenda window, created when it is not open.
TAgendaVisita* AbrirAgendaVisita();
// Who books, now, and the hub's numbering and activity for a booking or a
// change of a visit made by the user at the keyboard.
TAgendaVisitaDados::TMarcacao MarcacaoDoUsuario();
