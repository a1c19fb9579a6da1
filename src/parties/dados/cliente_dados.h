// Reads and writes of the customer register on the network connection:
// the row by `recno` with bound values, the list, the references that stop
// a delete, the rename cascade and the clone (each one transaction), the
// postcode lookup and the pictures. Failures throw `ErroBanco`; nothing here
// shows a window.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "parties/regras/cliente_regras.h"
#include "parties/regras/linha_cadastro.h"

class TConexao;

struct TCep {
  QString Cep, Bairro, TipoLogradouro, Logradouro, Uf, Cidade;
};

// What the save of an edited customer did: the statements written (none
// when nothing changed), or, when another station changed since the window
// read the row a column this save changes, those columns (`Choques`) with
// the row as stored now (`Gravado`), and nothing written.
struct TGravacaoCliente {
  QStringList Escritos;
  QStringList Choques;
  RegrasCliente::TCliente Gravado;
};

class TClientesDados {
public:
  explicit TClientesDados(TConexao& conexao) : m_conexao(conexao) {}

  std::optional<RegrasCliente::TCliente> Ler(qint64 recno);
  std::optional<RegrasCliente::TCliente> LerPorFantasia(const QString& fantasia);
  // Inserts the row; its number is the insert id. The statement written
  // (with its values) is returned in `escrito` for replication.
  qint64 Inserir(const RegrasCliente::TCliente& cliente, QString* escrito = nullptr);
  // Writes, in one transaction, the columns `cliente` changes from `lido`
  // (the row as the window read it), the row locked while the stored values
  // are compared; "atualizado" is written and never compared. A row another
  // station removed is an `ErroBanco`.
  TGravacaoCliente Atualizar(const RegrasCliente::TCliente& lido, const RegrasCliente::TCliente& cliente);
  void Excluir(qint64 recno, QString* escrito = nullptr);

  std::optional<QString> FantasiaDeOutro(const QString& coluna, const QString& valor, qint64 exceto);
  bool Existe(const QString& tabela, const QString& coluna, const QString& valor);
  bool TabelaVazia(const QString& tabela);
  // Highest stored participant code of customers and suppliers, plus one,
  // past the codes already in use.
  QString ProximoCodigoParticipante();
  qint64 ProximoIdCliente();

  int Contar();
  // The rows of the list (no pictures), the clause's values bound.
  std::vector<RegrasCliente::TCliente> Listar(const RegrasCliente::TClausula& filtro, const QString& ordem,
                                              int limite);

  // Empty when the customer may be deleted; otherwise the refusal text.
  QString RecusaExclusao(const QString& fantasia);

  // Renames the customer in every table that names it, all or nothing.
  // `aviso` is told each step's notice. Returns the statements written,
  // for replication after the commit.
  QStringList RenomearEmCascata(const QString& antigo, const QString& novo, bool edicaoContrato,
                                const std::function<void(const QString&)>& aviso = {});
  // Saves the edited row as `Atualizar` does and carries its new fantasia
  // into every table, in one transaction: the row and all the tables
  // renamed, or nothing (also when the save meets another station's change).
  TGravacaoCliente AtualizarERenomear(const RegrasCliente::TCliente& lido, const RegrasCliente::TCliente& cliente,
                                      const QString& antigo, bool edicaoContrato,
                                      const std::function<void(const QString&)>& aviso = {});
  // Copies the row under the placeholder fantasia, customer since today.
  qint64 Clonar(qint64 recno, QStringList* escritos = nullptr);

  std::optional<TCep> BuscarCep(const QString& cep);
  // Adds the district or street type when missing; true when added.
  bool GarantirValor(const QString& tabela, const QString& coluna, const QString& valor);

  // The customer's contacts, by name; a contact written (an insert when its
  // `recno` is 0: its number is the insert id) or removed, the statement
  // written returned for replication.
  std::vector<TLinhaCadastro> ListarContatos(const QString& fantasia);
  // Given the contact as the window read it (`lido`), a change writes only
  // its columns changed since (nothing, and no statement returned, when
  // none), refused as the customer's own save is when another station
  // changed one of them meanwhile, or removed the contact.
  qint64 GravarContato(const TLinhaCadastro& contato, QString* escrito = nullptr, const TLinhaCadastro* lido = nullptr);
  void ExcluirContato(qint64 recno, QString* escrito = nullptr);
  // The people (`vendedor` rows) who work for the customer, by name.
  std::vector<TLinhaCadastro> ListarFuncionarios(const QString& fantasia);
  // The description of a product price table; empty when it has none.
  QString DescricaoTabelaPreco(const QString& codigo);

  QByteArray LerImagem(qint64 recno, const QString& coluna);
  void GravarImagem(qint64 recno, const QString& coluna, const QByteArray& jpeg);

private:
  // The row's changed columns written unless they meet another station's
  // change, within the caller's transaction; false on a clash.
  bool atualizarMudadas(const RegrasCliente::TCliente& lido, const RegrasCliente::TCliente& cliente,
                        TGravacaoCliente& gravacao);
  void cascata(const QString& antigo, const QString& novo, bool edicaoContrato,
               const std::function<void(const QString&)>& aviso, QStringList& escritos);
  TConexao& m_conexao;
};
