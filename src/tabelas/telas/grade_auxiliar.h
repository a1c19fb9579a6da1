// The register editor's auxiliary grid: the detail rows of the current row
// of the main table (the accounts of a result centre ...), with its own
// buttons Incluir, Alterar, Cancelar, Salvar and Excluir offered by rights.
// Enter walks the columns; on the last it posts and starts a new detail
// row; leaving a changed row posts it; F3 opens the search of its column.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

#include "tabelas/telas/grade_tabela.h"

class QTableWidget;
class QToolButton;
class TConexao;

class TGradeAuxiliar : public QWidget {
  Q_OBJECT
public:
  explicit TGradeAuxiliar(QWidget* pai = nullptr);

  QTableWidget* DbgQuery = nullptr;
  QToolButton *BtIncluirAux = nullptr, *BtAlterarAux = nullptr, *BtCancelarAux = nullptr, *BtSalvarAux = nullptr,
              *BtExcluirAux = nullptr;

  // The detail table, its column that holds the main row's key, and the
  // connection it is on; the rights of the three buttons.
  void Definir(const QString& tabela, const QString& colunaLigacao, TConexao* conexao, bool rede, bool incluir,
               bool excluir, bool alterar);
  // Lists the detail rows of the main row whose key is `chave`.
  void Abrir(const QString& chave);
  // Called before the user works here: posts the main row's pending change.
  std::function<bool()> AntesDeEntrar;

  enum class Estado { Navegando, Editando, Inserindo };
  Estado EstadoAtual() const { return m_estado; }
  int Linhas() const;
  QString Celula(int linha, const QString& coluna) const;
  int ColunaDe(const QString& coluna) const;

  void BtIncluirAuxClick();
  void BtAlterarAuxClick();
  void BtCancelarAuxClick();
  bool BtSalvarAuxClick();
  void BtExcluirAuxClick();
  void PesquisarF3();

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  void carregar(qint64 recnoAtual);
  void enter();
  bool editavel(int linha) const;
  qint64 recnoDaLinha(int linha) const;
  void fecharEditor();

  QString m_tabela, m_ligacao, m_chave;
  TConexao* m_conexao = nullptr;
  bool m_rede = true;
  std::vector<TColunaGrade> m_colunas;
  std::vector<QStringList> m_originais;
  Estado m_estado = Estado::Navegando;
  int m_linhaAtiva = -1;
  bool m_preenchendo = false;
};
