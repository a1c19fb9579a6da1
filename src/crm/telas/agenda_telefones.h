// The phone and contact book (`TAgenda`, "Agenda "): the names of one kind
// of party (customers, suppliers, employees, friends, prospects, referrers,
// resellers) with a search typed as a prefix, the current row's phones and
// address below (customers also their contacts and referrer), corrections
// saved under the kind's right, and the friends list kept here (include,
// rename by a supervisor only, delete with its log event). Callers create
// it and show it modally.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <vector>

#include "parties/regras/linha_cadastro.h"
#include "shared/fim_da_janela.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

class TAgenda : public QDialog {
  Q_OBJECT
public:
  explicit TAgenda(QWidget* parent = nullptr);

  // Rights read, the first kind the user may see opened, centred.
  void Preparar();
  // Opens a kind: "cliente", "fornec", "vendedor", "amigo", "clipot", "indicador", "revenda".
  void AbrirTipo(const QString& tipo);
  // The search as typed (the text of the box).
  void Pesquisar(const QString& texto);
  void SalvarClick();
  void IncluirClick();
  void ExcluirClick();
  void IrParaLinha(int linha);

  // A kind of party the book lists (table, name column, ...).
  struct TTipoAgenda;

  const QString& Tipo() const { return m_tipo; }
  const std::vector<TLinhaCadastro>& Linhas() const { return m_linhas; }
  int LinhaAtual() const { return m_linha; }

  QLineEdit* NomePesquisa = nullptr;
  QTableWidget *DbgLista = nullptr, *DbgContato = nullptr;
  QTabWidget* Paginas = nullptr;
  QWidget *PgDados = nullptr, *PgContato = nullptr, *PgIndicador = nullptr;
  QLineEdit* D[10] = {};
  QLabel* Rotulos[10] = {};
  QLineEdit *IndTelefone = nullptr, *IndEmail = nullptr, *IndAniversario = nullptr, *IndNome = nullptr;
  QLabel* LbIndNome = nullptr;
  QPushButton *BtCliente = nullptr, *BtFornecedor = nullptr, *BtFuncionarios = nullptr, *BtParceiros = nullptr,
              *BtPotencial = nullptr, *BtIndicador = nullptr, *BtRevendas = nullptr, *BtEmpresas = nullptr,
              *BtSalvar = nullptr, *BtIncluir = nullptr, *BtExcluir = nullptr, *BtSaida = nullptr;

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void showEvent(QShowEvent* evento) override;

private:
  const TTipoAgenda* tipoAtual() const;
  void abrir(const QString& sql, const QVariantList& valores = {});
  void preencherGrade();
  void mostrarDetalhes();
  void lerDetalhes();
  bool podeEditar(bool avisar);
  void abrirExtrasCliente();
  QString apelido() const;

  QString m_tipo;
  std::vector<TLinhaCadastro> m_linhas;
  int m_linha = -1;
  bool m_preenchendo = false;
  bool m_direitoVendedor = true, m_direitoCliente = true, m_direitoFornec = true;
  // The window's end: the connections to its grids' cells and models end
  // with it, before its base's end closes an open cell's editor.
  TFimDaJanela m_fim;
};
