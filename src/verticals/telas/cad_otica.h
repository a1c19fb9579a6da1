// The optical register (`TCadOtica`, global `CadOtica`, "Ótica - Cadastro
// de médições"): the customer list with its sort, filter and 100-row limit,
// the customer's data with this window's rules, and for the current customer
// the eyeglass prescriptions (date, doctor from the dentist register, notes
// and 28 measures) with their printed history. Modeless, on top, freed when
// closed; entered through `Editar`.
#pragma once

#include <QAbstractTableModel>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <map>
#include <memory>
#include <vector>

#include "parties/regras/cliente_regras.h"
#include "shared/fim_da_janela.h"
#include "verticals/dados/otica_dados.h"

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QTabWidget;
class QTableView;
class QTableWidget;
class TConsulta;
class QToolButton;

// The customer list as the grid shows it.
class TModeloClientesOtica : public QAbstractTableModel {
  Q_OBJECT
public:
  using QAbstractTableModel::QAbstractTableModel;
  void Definir(std::shared_ptr<TConsulta> lista);
  TLinhaClienteOtica Linha(int i) const;
  bool Vazio() const { return rowCount() == 0; }
  int rowCount(const QModelIndex& pai = QModelIndex()) const override;
  int columnCount(const QModelIndex& pai = QModelIndex()) const override;
  QVariant data(const QModelIndex& indice, int papel) const override;
  QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override;

private:
  std::shared_ptr<TConsulta> m_lista;
};

class TCadOtica : public QWidget {
  Q_OBJECT
public:
  explicit TCadOtica(QWidget* parent = nullptr);
  ~TCadOtica() override;

  void Editar();

  void BtFiltroClick();
  void FiltrarClick();
  void CancelarFiltroClick();
  void BtExcluirClick();
  void BtCancelarClick();
  void BtIncluirClick();
  void BtSalvarClick();
  void BtPreviewClick();
  void SigaImpressaoClick();
  void BtRefreshClick();
  void BtMedicoClick();
  // A click on a title of the customer grid.
  void DbgClienteTitleClick(int coluna);
  // The doctor of the current prescription by the F3 search.
  void PesquisarMedico();

  enum class Estado { Navegacao, Edicao, Insercao };
  Estado EstadoCliente() const { return m_estadoCliente; }
  Estado EstadoReceita() const { return m_estadoReceita; }
  bool ReceitasAtivas() const { return m_receitasAtivas; }
  QString Status() const;
  const std::vector<TReceita>& Receitas() const { return m_receitas; }
  int LinhaCliente() const;

  QToolButton *BtFiltro = nullptr, *BtExcluir = nullptr, *BtCancelar = nullptr, *BtIncluir = nullptr,
              *BtSalvar = nullptr, *BtPreview = nullptr, *BtRefresh = nullptr, *BtSaida = nullptr,
              *BtMedico = nullptr, *ImPaf = nullptr;
  QTableView* DbgCliente = nullptr;
  TModeloClientesOtica* Clientes = nullptr;
  QTableWidget* DbgReceita = nullptr;
  QTabWidget* Paginas = nullptr;
  QPlainTextEdit *MemoObs = nullptr, *MemoHistorico = nullptr;
  std::map<QString, QLineEdit*> Medidas;        // by `otica` column
  std::map<QString, QLineEdit*> CamposCliente;  // by `cliente` column
  QFrame *PnFiltro = nullptr, *PnImpressao = nullptr;
  QLineEdit *EdFiltroCliente = nullptr, *EdFiltroAnimal = nullptr, *EdAnivInicio = nullptr, *EdAnivFim = nullptr;
  QToolButton *BtFiltrar = nullptr, *BtCancelarFiltro = nullptr, *BtSiga = nullptr;
  QListWidget* ListaImpressao = nullptr;
  QLabel* BarraStatus = nullptr;

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;

private:
  // Its filters and its connections (the application's focus, its grids'
  // selections), ended before its base's end moves the focus.
  TFimDaJanela m_fim;
  TOticaDados m_dados;
  std::vector<TReceita> m_receitas;
  // The prescription in edit as read at the start of the edit (its
  // columns), for the save's check of another station's change.
  std::vector<std::pair<QString, QVariant>> m_receitaLida;
  RegrasCliente::TCliente m_cliente;
  // The customer as read, which a save compares with what it writes.
  RegrasCliente::TCliente m_clienteLido;
  RegrasCliente::TClausula m_filtro;
  QString m_ordem = QStringLiteral("fantasia"), m_fantasiaAntiga;
  Estado m_estadoCliente = Estado::Navegacao, m_estadoReceita = Estado::Navegacao;
  bool m_receitasAtivas = true, m_carregando = false;
  int m_linhaReceita = -1;

  void lerClientes(std::shared_ptr<TConsulta> lista, qint64 recno = 0);
  void recarregarOrdenado(qint64 recno = 0);
  void clienteMudou();
  void mostrarCliente();
  void carregarReceitas(qint64 recno = 0);
  void mostrarReceita();
  bool iniciarEdicaoCliente();
  bool iniciarEdicaoReceita();
  void campoClienteEditado(const QString& coluna);
  void cpfDigitado();
  void cepDigitado();
  void dataDigitada();
  bool gravarCliente();
  bool gravarReceita();
  void lerReceitaDaTela(TReceita& r) const;
  void status(const QString& texto);
  void fecharPaineis();
  void abrirPainel(QFrame* painel, QWidget* foco);
  void focoMudou(QWidget* novo);
  qint64 recnoAtual() const;
  QWidget* montarReceitas();
  QWidget* montarDadosCliente();
  void montarPaineis();
};

extern QPointer<TCadOtica> CadOtica;

// The entry of the counter station and the menu: the open window brought
// to the front, or a new one.
void AbrirCadOtica();
