// An editable record set for the register screens: the rows of one table read
// by a query, the current row edited or a new one inserted, with the steps a
// screen hangs its rules on (before and after insert, edit, save, cancel,
// delete and scroll), a text rule and a check per field, and the save written
// with bound values: an update by `recno`, or an insert whose new `recno` is
// the connection's insert id (never the table's highest number, which another
// workstation may just have taken), unless the new row was given its own.
//
// A "before" step that returns false stops the operation; the record set then
// stays as it was. The rows live in the query `Consulta`, named after the
// table, so the hub's change log (`RegistrarAlteracao`) reads the new values
// of an edited row from it.
#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "platform/banco.h"

class TRegistroEditavel {
public:
  enum class TEstado { Navegacao, Edicao, Insercao };

  TRegistroEditavel(TConexao* conexao, const QString& tabela);

  TConsulta Consulta;
  QString Tabela;

  // Steps. "Antes" steps may refuse (false); a missing step accepts.
  std::function<bool()> AntesInserir, AntesEditar, AntesGravar, AntesExcluir;
  std::function<void()> DepoisInserir, DepoisEditar, DepoisGravar, DepoisCancelar, DepoisExcluir, DepoisRolar;
  // Text rule of a field: receives what was typed and stores it (or not)
  // through DefinirValor. Without a rule the text is stored as it is.
  std::map<QString, std::function<void(const QString&)>> RegraTexto;
  // Check of a field, run after its value changed (also when another rule
  // set it); false puts the previous value back.
  std::map<QString, std::function<bool()>> Verificacao;

  // Opens the rows of a statement (bound parameters as `Consulta` takes them)
  // and runs the after-scroll step on the first.
  void Abrir(const QString& sql);
  // `Abrir`, unless the rows held were opened by this same statement and
  // are kept by their saves (`ConferirAposGravar`): then the first row is
  // made current, with its after-scroll step, and the rows are not read
  // again (a save finds out whether another route changed them).
  void AbrirSeOutra(const QString& sql);
  // `Abrir` of a statement whose rows are known to be none (the items of a
  // sale under a number just drawn), taken without a read when the rows
  // held are of the same table's columns ("select * from <table> where
  // ..."); otherwise read as `Abrir` reads it.
  void AbrirSemLinhas(const QString& sql);
  // `Abrir` of a statement whose one row the caller has just written and
  // holds as the server returned it (the current row of `linha`, over the
  // statement's columns): taken without a read as `AbrirSemLinhas` takes
  // its rows; otherwise (columns that differ among them) read.
  void AbrirComLinha(const QString& sql, const TConsulta& linha);
  void Fechar();
  bool Ativo() const { return Consulta.Active(); }
  TEstado Estado() const { return m_estado; }
  bool Editando() const { return m_estado != TEstado::Navegacao; }
  bool Novo() const { return m_estado == TEstado::Insercao; }
  bool Vazio() const { return !Consulta.Active() || Consulta.IsEmpty(); }
  int Quantidade() const { return Consulta.Active() ? Consulta.RecordCount() : 0; }

  // Moving (each runs the after-scroll step); refused while editing.
  void Primeiro();
  void Proximo();
  void Ultimo();
  bool IrPara(qint64 recno);

  // Values of the current row (the new row while inserting); field names in
  // any case. An unknown field reads as empty.
  QVariant Campo(const QString& nome) const;
  QString Texto(const QString& nome) const;
  double Numero(const QString& nome) const;
  qint64 Recno() const;
  // Stores a value and runs the field's check; false when the check refused
  // it (the previous value stays). Starts an edit when browsing.
  bool DefinirValor(const QString& nome, const QVariant& valor);
  // What a user typed: through the field's text rule.
  void DefinirTexto(const QString& nome, const QString& texto);

  // Operations; false when a step refused or there was nothing to do.
  bool Inserir();
  bool Editar();
  // Writes the row: a new row whole, an edited one's columns changed since
  // the edit began. Throws ErroBanco when the server refuses it (the row
  // stays in edit or insert state), and also when the row was removed since
  // it was read, or another station changed since then a column this save
  // writes ("o registro foi alterado em outra estação enquanto você o
  // editava: <campo> [<valor guardado>]"): nothing is written, and the next
  // save writes what was typed over what that station stored. A column
  // another station changed that this save does not write keeps its change;
  // one it changed to the value typed here is no clash.
  bool Gravar();
  void Cancelar();
  // The columns of the row in edit whose values changed since the edit
  // began (none while browsing or inserting).
  QStringList Mudadas() const;
  // For a route that writes the row in edit by a statement of its own (the
  // columns `Mudadas`), inside that route's write on `conexao`: the row
  // read locked and checked as a save checks it when it meets another
  // station's change (see Gravar), throwing ErroBanco the same way; the row
  // stays in edit, and the next check lets what was typed be written.
  void ConferirOutraEstacao(TConexao& conexao);
  // New rows written together. While a batch is open (`IniciarLote`), the
  // save of a new row on a set that holds the whole table (`LinhasDaTabela`,
  // a table no fiscal stamp covers) runs its before-save step and keeps the
  // row; any other save is written at once, as without a batch.
  // `GravarLote` writes the rows kept in the order they were saved, one
  // statement for each run of rows with the same columns, each checked
  // against the rows held as one save checks its row (`ConferirNaInsercao`).
  // Then, row by row in that order, it takes each into the rows held as the
  // server returned it and runs the after-save step with it current, as the
  // save of that row alone would: a row that the reading of an earlier
  // row's step already brought in is taken as read, and one that reading no
  // longer finds gets no step. Closes the batch and returns the record
  // numbers written; throws ErroBanco when the server refused a run (the
  // rows of that run and after it are not written; the batch is closed).
  void IniciarLote();
  QList<qint64> GravarLote();
  bool EmLote() const { return m_emLote; }
  int LinhasNoLote() const { return int(m_lote.size()); }
  // Deletes the current row by `recno` after the before-delete step; the
  // statement runs through `ExcluirLinha` when set (the screen's own route,
  // for example with replication), else on the connection with a bound value.
  bool Excluir();
  std::function<void(qint64 recno)> ExcluirLinha;
  // Reads the rows again and returns to the row of that record number.
  void Atualizar();

  // The table is written through this set (a table of this terminal's
  // own), and a route that writes it by a statement of its own reads the
  // rows again (`Atualizar`, `ConferirLinhas`): a save takes the row it
  // wrote, as the server returns it with the insert, into the rows held, and
  // a deletion takes its row out, instead of reading every row again. Only
  // while the set holds the whole table in record-number order ("select *
  // from <table> order by recno"); otherwise every row is read again as
  // without it.
  bool SoEscritaPorAqui = false;
  // Whether the rows held are the whole table as it stands, kept so by each
  // save (the case above).
  bool LinhasDaTabela() const;
  // With `SoEscritaPorAqui`: a new row is written only while the table
  // still holds the rows held (as many, up to the same record number), the
  // check made by the insert itself, so that no read before it is needed to
  // find a row another route added or removed. When the table has changed
  // the rows are read again, a record number given to the new row that is
  // no longer above the highest follows the new highest, and the row is
  // written then (as without the check).
  bool ConferirNaInsercao = false;
  // The rows held are those of the table under a condition of literal
  // values, in record-number order ("select * from <table> where
  // <condition> order by recno"): a save takes the row it wrote into them
  // (as above), then reads just how many rows the condition holds and the
  // highest record number; when those differ from the rows held (a row
  // another route added or removed) every row is read again, as without it.
  bool ConferirAposGravar = false;
  // With `ConferirAposGravar`: the save sends nothing to count the rows;
  // its after-save step reads the count and the highest record number of
  // the same condition within a read of its own and hands them to
  // `ConferirLinhas`.
  bool ContagemDepoisDeGravar = false;
  // The rows held checked against the row count and highest record number
  // of the table (or of the condition of `ConferirAposGravar`), as a read of
  // the caller's own has just found them: when they differ (a row added or
  // removed by another route) every row is read again, the current row kept.
  // True when they were read again; nothing happens while editing or when
  // the rows held are neither the whole table nor under such a condition.
  bool ConferirLinhas(qint64 quantidade, qint64 ultimoRecno);

  // A row written by a route of the caller's own, as the server returns it
  // (the current row of `origem`, over the same columns), taken into the
  // rows held as a save takes its own: in place of the row with its record
  // number, else as a new row in record-number order; it becomes the
  // current row and the change is recorded (`UltimaMudanca`). Only for rows
  // held in record-number order. False, and nothing changed, when it could
  // not be taken (the caller then reads the rows again).
  bool TomarLinha(const TConsulta& origem);
  // The row `outro` has just saved (its current row), taken in the same way
  // by this set, which holds the same rows: read by the same statement,
  // which `outro` keeps by its saves (`ConferirAposGravar`). True when this
  // set then holds as many rows as `outro`, up to the same record number
  // (as `outro`'s save checked them against the table); false otherwise,
  // and the caller reads the rows again.
  bool TomarGravadaPor(TRegistroEditavel& outro);
  // A value the caller has just written into the current row's table row by
  // a statement of its own, taken into the row held as a save of that row
  // would take it (the change is recorded as an edit of that row: a screen
  // that showed the rows before updates just that line). False, and nothing
  // changed, while editing or on no row.
  bool TomarValor(const QString& nome, const QVariant& valor);

  // What changed in the rows held: each change gives a new generation. A
  // change of one row kept in memory names its kind and its place (1-based)
  // and the generation it was made on; any other (rows read) is a reading.
  // A screen that showed the generation before updates just that row.
  struct TMudanca {
    enum class TTipo { Leitura, Insercao, Edicao, Exclusao };
    TTipo Tipo = TTipo::Leitura;
    int Linha = 0;
    quint64 Anterior = 0;
  };
  quint64 Geracao() const { return m_geracao; }
  const TMudanca& UltimaMudanca() const { return m_mudanca; }
  // The changes of single rows made since generation `geracao`, oldest
  // first, when every one of them is still held (the last `kMudancasGuardadas`)
  // and none was a reading; nothing otherwise. Empty when `geracao` is the
  // current one.
  static constexpr int kMudancasGuardadas = 16;
  std::optional<std::vector<TMudanca>> MudancasDesde(quint64 geracao) const;

private:
  TEstado m_estado = TEstado::Navegacao;
  QString m_sql;
  // The row being edited or inserted (lower-case names) and its values at
  // the start of the edit.
  std::map<QString, QVariant> m_linha, m_original;
  // The rows a batch keeps: the values of each new row that are not null.
  bool m_emLote = false;
  std::vector<std::map<QString, QVariant>> m_lote;
  // One run of kept rows with the same columns written and its rows'
  // after-save steps run; their record numbers join `escritas`.
  void gravarCorrida(const std::vector<std::map<QString, QVariant>>& corrida, QList<qint64>& escritas);
  quint64 m_geracao = 1;
  // Readings of the rows so far (a batch's rows after one are taken as read).
  quint64 m_leituras = 0;
  TMudanca m_mudanca;
  // The last changes, by their generation before them (`Anterior`) modulo
  // their number.
  std::array<TMudanca, kMudancasGuardadas> m_mudancas{};
  void mudou(TMudanca::TTipo tipo, int linha);
  void rolar();
  void lerDeNovo(qint64 recno);
  // The rows of the statement held read again (the query's own statement
  // is the one before an `AbrirSemLinhas`).
  void lerLinhas();
  // The rows held given up for the statement `sql` without a read, as
  // `AbrirSemLinhas` takes them; false, nothing changed, when it cannot be.
  bool esvaziarSemLer(const QString& sql);
  QString nomeCampo(const QString& nome) const;
  static QString textoDoValor(const QVariant& valor);
  // An update of the current row found it changed since the edit began
  // (its columns `mudadas` no longer as read) or gone: read again, locked,
  // inside the write on `conexao`. A row removed refuses the save,
  // and so does a column of these another station changed (stored neither
  // as read nor as typed), told with what is stored now (the shared text of
  // the clash); the clashing columns' values at the start of the edit then
  // become the stored ones, so that the next save writes what was typed.
  // Returns when the update may be written by the record number alone.
  void conferir(TConexao& conexao, qint64 recno, const QStringList& mudadas);
  // Whether a value typed is the one stored, whatever its form.
  static bool mesmoValor(const QVariant& guardado, const QVariant& valor);
  void carregarLinha();
  // The condition of the statement when the case of `ConferirAposGravar`
  // applies; empty otherwise.
  QString condicaoConferivel() const;
  QString condicaoDoSql(const QString& sql) const;
  mutable QString m_sqlDaCondicao, m_condicao;
  // Whether the rows held still match the count and the highest record
  // number of `condicao` as the server has them now.
  bool linhasConferem(const QString& condicao);
  // The record number of the last row held (0 with none); the current row stays.
  qint64 ultimoRecnoGuardado();
};
