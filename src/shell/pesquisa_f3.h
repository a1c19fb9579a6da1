// The search-and-pick window: a modal list of at most 50 rows of a table,
// narrowed by every key typed into up to three search fields, whose chosen
// row's value goes into the caller's edit control or field.
#pragma once

#include <QDialog>
#include <QPointer>
#include <functional>

#include "platform/banco.h"
#include "shared/vizinhos.h"
#include "shell/pesquisa_sql.h"

class QLabel;
class TBarraTitulo;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QFrame;

class TF3AjudaSql : public QDialog {
  Q_OBJECT
public:
  explicit TF3AjudaSql(QWidget* parent = nullptr);
  ~TF3AjudaSql() override;

  // Prepares, shows the window modally and, once it closes, gives the picked
  // value (empty when the user left without picking).
  QString VerTabelaNovoSql(const ArgumentosPesquisaF3& argumentos);

  // Replaces the modal run in the tests: drives the shown window.
  static std::function<void(TF3AjudaSql&)> RoteiroExibir;

  // --- controls ------------------------------------------------------------
  QFrame* Painel;
  QLabel* Titulo;
  QPushButton* Fechar;
  TBarraTitulo* BarraTitulo;
  QLabel* RotuloBusca[3];
  QLineEdit* Busca[3];
  QTableWidget* Grade;
  QPushButton *BtEnter, *BtAceite, *BtEditar, *BtEsc;

  // --- handlers --------------------------------------------------------------
  // A key typed into search field i (0..2); `texto` is the typed character.
  void TeclaBusca(int i, int tecla, const QString& texto = QString(), Qt::KeyboardModifiers mod = {});
  // Entering search field i.
  void EntrarBusca(int i);
  void GradeClick(int linha);
  void GradeDuploClique();
  void EnterClick();
  void AceiteClick();
  void EditarClick();
  void EscClick();

  // What the window holds, for the callers and the tests.
  QString Resultado() const { return m_resultado; }
  const ComandosPesquisaF3& Comandos() const { return m_cmd; }
  QString ComandoAtual() const { return m_consulta.SQL(); }
  int Linhas() const { return m_consulta.RecordCount(); }
  int ColunaDestacada() const { return m_destaque; }
  bool DuploCliquePermitido() const { return m_args.DuploClique; }

  // Closes the window; the keys typed on meanwhile go to the window it goes
  // back to, once that one has the keys.
  void done(int resultado) override;

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void showEvent(QShowEvent* evento) override;

private:
  ArgumentosPesquisaF3 m_args;
  // The window that had the keys before this one.
  QPointer<QWidget> m_anterior;
  ComandosPesquisaF3 m_cmd;
  TConsulta m_consulta;
  TConexao* m_conexao = nullptr;
  QString m_resultado;
  bool m_aceitaDigitado = false;
  int m_destaque = 0;

  QString coluna(int i) const;
  void posicionarNoDigitado();
  void abrir(const QString& sql);
  void preencherGrade();
  void montarLayout(int destaque);
  void escolher();
};

// Installs the window behind the hub's search routine.
void RegistrarPesquisaF3();
