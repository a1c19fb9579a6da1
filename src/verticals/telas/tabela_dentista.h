// The dentist register (`TTabelaDentista`, global `TabelaDentista`), which
// the optical store uses as its register of prescribing doctors: the grid of
// dentists ("n Doutores"), their complementary data, the weekly schedule of
// 21 shifts, the agenda of each weekday and the generation of free slots
// for a period ("Montar Agenda"). Modeless, freed when closed; entered
// through `EditarDentista` under the rights `DentistaVer` or `doutorver`.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <map>
#include <vector>

#include "verticals/dados/dentista_dados.h"
#include "shared/fim_da_janela.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QTabWidget;
class QTableWidget;
class QToolButton;

class TTabelaDentista : public QWidget {
  Q_OBJECT
public:
  explicit TTabelaDentista(QWidget* parent = nullptr);

  void EditarDentista();

  void BtIncluirClick();
  void BtAlterarClick();
  void BtSalvarClick();
  void BtCancelarClick();
  void BtExcluirClick();
  void BtPesquisarClick();
  void MontarClick();
  void SigaMontagemClick();
  void BtImprimirClick();
  void SigaImpressaoClick();
  void ExcluirAgendaClick();
  // The agenda grid reloaded for the weekday tab shown.
  void SemanaChange();

  enum class Estado { Navegacao, Edicao, Insercao };
  Estado EstadoDentista() const { return m_estado; }
  QString Status() const;

  QToolButton *BtIncluir = nullptr, *BtAlterar = nullptr, *BtSalvar = nullptr, *BtCancelar = nullptr,
              *BtExcluir = nullptr, *BtPesquisar = nullptr, *BtMontar = nullptr, *BtImprimir = nullptr,
              *BtSaida = nullptr;
  QTableWidget* DbgDentista = nullptr;
  QTabWidget *Paginas = nullptr, *Semana = nullptr;
  // The fields of the pages by the column they show ("Identidade",
  // "SegManIni", "SegManInt" ...).
  std::map<QString, QLineEdit*> Campos;
  std::map<QString, QComboBox*> Listas;  // the states and the intervals
  std::array<QTableWidget*, 7> GradesAgenda{};
  std::array<QToolButton*, 7> BtExcluirAgenda{};
  QFrame *PnPesquisa = nullptr, *PnMontar = nullptr, *PnImprimir = nullptr;
  QLineEdit *EdPesquisa = nullptr, *EdInicio = nullptr, *EdFim = nullptr;
  QLabel *LbDentista = nullptr, *BarraStatus = nullptr;
  QToolButton *BtSigaMontagem = nullptr, *BtSigaImpressao = nullptr;
  QListWidget* ListaImpressao = nullptr;

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;

private:
  TDentistasDados m_dados;
  std::vector<TDentista> m_dentistas;
  std::vector<TLinhaAgenda> m_agenda;
  Estado m_estado = Estado::Navegacao;
  bool m_carregando = false;
  int m_linha = -1;
  QString m_nomeAntigo;
  // The dentist in edit as read at the start of the edit (its columns), for
  // the save's check of another station's change.
  std::vector<std::pair<QString, QVariant>> m_lidos;

  void carregar(qint64 recno = 0);
  void mostrarDentista();
  TDentista dentistaDaTela() const;
  AgendaDentista::TSemana semanaDaTela() const;
  bool iniciarEdicao();
  void status(const QString& texto);
  void linhaMudou(int linha);
  void celulaMudou(int linha, int coluna);
  void enterNaGrade();
  void horaDigitada(const QString& coluna);
  void dataDigitada(QLineEdit* campo);
  void focarColuna(const QString& coluna);
  void fecharPaineis();
  void abrirPainel(QFrame* painel, QWidget* foco);
  void pesquisarEspecialidade();
  void pesquisar();
  QWidget* montarDados();
  QWidget* montarHorario();
  QWidget* montarAgenda();
  void montarPaineis();
  // The fields' connections, ended before its base's end moves the focus
  // (a field left then would reach the half-ended window).
  TFimDaJanela m_fim;
};

extern QPointer<TTabelaDentista> TabelaDentista;

// The entry the customer register and the optical register call: the open
// window brought to the front, or a new one. Asked from a window (`dona`),
// it opens over it, modal to it (and on top when the asker stays on top),
// and gives the keys back to it when it closes.
void AbrirTabelaDentista(QWidget* dona = nullptr);
