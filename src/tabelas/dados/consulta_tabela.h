// A query of the register data module: the rows of one register table read
// on its connection, the current row, the row being edited or inserted, and
// the dataset events the data module hangs its rules on (before and after
// scroll, insert, edit, post, cancel and delete, and the calculation of the
// calculated columns). Values are held as the grid shows them ("12,5",
// "14/12/2026"); a post writes the columns that changed as the database
// takes them, in one write on the query's connection (queued for
// replication on the network database), and takes the row written back as
// the server stores it.
//
// An event refuses by throwing EAbort (after its own message, if any): the
// operation stops and the query stays as the event left it. A failed read or
// write throws ErroBanco from the call that ran it; the query keeps its rows
// and its state.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "platform/banco.h"
#include "tabelas/dados/gravacao_tabela.h"
#include "tabelas/regras/catalogo_tabela.h"

class TConsultaTabela;

// What a query reads of the editor window it is shown in (the window that
// bound it last): the buttons that stand for the user's rights, the status
// bar, the grids and pages the data module's rules look at or drive.
class TJanelaConsulta {
public:
  virtual ~TJanelaConsulta() = default;
  enum class Botao { Incluir, Alterar, Excluir, IncluirAux, AlterarAux };
  // The button is both visible and enabled.
  virtual bool Oferecido(Botao botao) const = 0;
  // A panel of the status bar (0: the editing state; 3: a second message).
  virtual void MostrarStatus(int painel, const QString& texto) = 0;
  virtual void CancelarClick() = 0;
  // A rule refused the row: the message shown with the field selected.
  virtual void Recusar(TConsultaTabela& consulta, const QString& campo, const QString& mensagem,
                       const QString& tipo) = 0;
  // The same under the box's caption `titulo`.
  virtual void RecusarComTitulo(TConsultaTabela& consulta, const QString& campo, const QString& mensagem,
                                const QString& tipo, const QString& titulo) {
    (void)titulo;
    Recusar(consulta, campo, mensagem, tipo);
  }
  // The query of the main grid and of the auxiliary grid (null: none).
  virtual TConsultaTabela* ConsultaDaGrade() const = 0;
  virtual TConsultaTabela* ConsultaAuxiliar() const = 0;
  virtual bool AuxiliarVisivel() const = 0;
  // Gives the keys to the first formatted-text page.
  virtual void FocarTextoPrincipal() = 0;
  // The titles of the auxiliary grid, in two colours (0x00BBGGRR), the
  // first column marked.
  virtual void ColorirAuxiliar(int corTitulo, int corFonte) = 0;
  // The picture page of the fast-food images is the one in front; the image
  // numbered `numero` shown there; the current row's picture loaded.
  virtual bool PaginaImagensAtiva() const { return false; }
  virtual void ColocaImagem(int numero) { (void)numero; }
  virtual void CarregarFigura() {}
  // The page's browser shows a file.
  virtual void Navegar(const QString& arquivo) { (void)arquivo; }
};

// A field of the query: a column of the rows read or a calculated one.
struct TCampoTabela {
  QString Nome;
  TipoColuna Tipo = TipoColuna::Texto;
  int Tamanho = 0;
  QString Rotulo;
  bool Visivel = true;
  bool SomenteLeitura = false;
  bool Calculado = false;
  bool Centralizado = false;
  QString Formato;
  QStringList Lista;  // the pick list of its grid column
  int Coluna = -1;    // its column in the rows read; -1 when calculated
};

enum class EstadoConsulta { Fechada, Navegando, Editando, Inserindo };

class TConsultaTabela {
public:
  TConsultaTabela(const TConsultaCatalogo& catalogo, TConexao* conexao);
  ~TConsultaTabela();
  TConsultaTabela(const TConsultaTabela&) = delete;
  TConsultaTabela& operator=(const TConsultaTabela&) = delete;

  const TConsultaCatalogo& Catalogo;
  QString Nome() const { return Catalogo.Nome; }
  QString Tabela() const { return Catalogo.Tabela; }
  // The connection rows are read and written on; writes on the network
  // database (`Rede`) are replicated.
  TConexao* Conexao = nullptr;
  bool Rede = true;
  // The statement the query opens with (its own unless a caller set one).
  QString Sql;
  // The window that bound the query last: the rights and the status bar
  // of the events are that window's.
  TJanelaConsulta* Janela = nullptr;
  // Extra values a post and a removal write with: the columns of other
  // tables that follow a renamed key (the old and the new text) and those
  // that stop a removal while they hold the key; the column whose rows go
  // together when one is removed. The before-post and before-delete rules
  // set them; each write uses them once.
  struct TEscrita {
    std::vector<TColunaReferencia> Renomear;
    QString Antigo, Novo;
    bool RenomearSempre = false;  // also when the key did not change
    // Where the renames run when it is not the query's own connection (the
    // workstation's copy of a table whose key the network tables keep).
    TConexao* ConexaoRenomear = nullptr;
    std::vector<TColunaReferencia> Impede;
    QString Chave;
    QString ColunaGrupo;
  } Escrita;
  // Shows the notice of a long write ("" hides it).
  std::function<void(const QString& texto)> AoAvisar;

  // --- events ---------------------------------------------------------------
  using Evento = std::function<void(TConsultaTabela&)>;
  std::array<Evento, kEventosConsulta> Eventos{};
  // The rules of a field: the typed text stored through `AoDefinirTexto`
  // (which stores it with `GuardarTexto`, or refuses with EAbort);
  // `AoValidar` runs after a value changed and refuses the same way (the
  // previous value is put back); `AoMudar` after it stayed.
  struct TRegrasCampo {
    std::function<void(TConsultaTabela&, const QString& texto)> AoDefinirTexto;
    Evento AoValidar, AoMudar;
  };
  // The rules of a field by its name (null: none), asked at each change.
  std::function<const TRegrasCampo*(const QString& campo)> RegrasDoCampo;

  // --- reading ----------------------------------------------------------------
  // Reads the rows of `Sql` followed by `complemento` through the hub's
  // query routine (a missing table created, failures shown when
  // `mostrarErro`); false when it could not be read (the query is closed).
  bool Abrir(const QString& complemento = QString(), bool mostrarErro = true);
  // Reads `Sql` straight on the connection; throws ErroBanco (closed).
  void AbrirDireto();
  // The statement last read.
  QString SqlAberto() const { return m_sqlAberto; }
  void Fechar();
  // Reads the rows again, back on the row of the same record number.
  bool Atualizar();
  bool Ativa() const { return m_estado != EstadoConsulta::Fechada; }
  EstadoConsulta Estado() const { return m_estado; }
  bool Editando() const { return m_estado == EstadoConsulta::Editando || m_estado == EstadoConsulta::Inserindo; }
  // The qualifier of the table (a remote database's name and a dot).
  QString Prefixo;

  // --- fields -------------------------------------------------------------------
  const std::vector<TCampoTabela>& Campos() const { return m_campos; }
  int IndiceCampo(const QString& nome) const;  // -1 when absent
  const TCampoTabela* Campo(const QString& nome) const;
  // Marks kept across readings.
  void DefinirRotulo(const QString& campo, const QString& rotulo);
  void DefinirVisivel(const QString& campo, bool visivel);
  void DefinirSomenteLeitura(const QString& campo, bool somenteLeitura);
  void DefinirLista(const QString& campo, const QStringList& lista);
  // The visible fields, in order: the grid's columns.
  std::vector<int> CamposVisiveis() const;

  // --- rows ---------------------------------------------------------------------
  // The rows, the new one being inserted included.
  int Quantidade() const;
  bool Vazia() const { return Quantidade() == 0; }
  // The current row (0-based), -1 when there is none.
  int Linha() const { return m_linha; }
  // Moves to a row: a change pending is posted first (a new row left
  // untouched is dropped), then the scroll events run. False when it did
  // not move.
  bool IrPara(int linha);
  bool Localizar(const QString& campo, const QString& valor);
  qint64 Recno() const;

  // The current row's text of a field, as the grid shows it; as it was
  // read, before the edit.
  QString Texto(const QString& campo) const;
  QString TextoOriginal(const QString& campo) const;
  // The value a field's text stands for (null for an empty number or date).
  QVariant Valor(const QString& campo) const;
  // Any row's text of a field by its index (the grid's cells).
  QString TextoNaLinha(int linha, int campo) const;
  // What a user typed: an edit begins first (its events may refuse), then
  // the field's text rule stores it.
  void DefinirTexto(const QString& campo, const QString& texto);
  // Stores a text in the row being edited (the rules' own writes); the
  // field's checks run.
  void GuardarTexto(const QString& campo, const QString& texto);
  // A calculated field's value for the row being calculated.
  void DefinirCalculado(const QString& campo, const QString& texto);
  // The fields whose text changed since the edit began.
  bool Modificada() const;
  // A new row's values so far are what the insert filled in itself (a
  // detail's link to its master): saved with nothing more typed, the row is
  // dropped, as an untouched new row is.
  void FixarPadroes();
  // The first field whose text is no value of its kind, or -1.
  int CampoInvalido() const;

  // --- operations -----------------------------------------------------------------
  void Inserir();
  void Editar();
  // Writes the row. Throws ErroBanco when the server refused it (the row
  // stays in edit or insert state); an event's EAbort refuses it.
  void Gravar();
  void Cancelar();
  // Removes the current row. False when it was not there any more, or a
  // row of `Escrita.Impede` held its key at that moment.
  bool Excluir();

  // Runs an event's handler, when one is bound.
  void Disparar(EventoConsulta evento);

  // --- watchers -------------------------------------------------------------------
  // `Removendo` comes before a row goes, `Removida` once it went.
  enum class Mudanca { Lidas, Linha, Inserida, Removendo, Removida, Atual, Estado, Campos, Destruida };
  using Observador = std::function<void(Mudanca, int linha)>;
  int Observar(Observador observador);
  void Esquecer(int id);

private:
  void lerCampos(const TConsulta& consulta);
  void depoisDeLer();
  void avisar(Mudanca mudanca, int linha);
  void aplicarMarca(TCampoTabela& campo) const;
  QString textoLido(int linha, int campo) const;
  void calcular(int linha) const;
  void guardar(int indice, const QString& texto);
  ValoresLinha valoresAGravar() const;
  // Inside the save's write, the row locked: a column this save writes that
  // another station changed since the row was read (neither as read nor as
  // typed) refuses the save with the field and what is stored now; the
  // next save then writes what was typed. A row removed meanwhile refuses
  // it too.
  void conferirOutraEstacao(const QString& tabela, qint64 recno, const ValoresLinha& valores);
  void releLinha(qint64 recno, bool nova);

  mutable TConsulta m_linhas;
  QString m_sqlAberto;
  bool m_padroesFixados = false;
  std::vector<TCampoTabela> m_campos;
  struct TMarca {
    std::optional<QString> Rotulo;
    std::optional<bool> Visivel, SomenteLeitura;
    std::optional<QStringList> Lista;
  };
  std::map<QString, TMarca> m_marcas;
  EstadoConsulta m_estado = EstadoConsulta::Fechada;
  int m_linha = -1;
  int m_linhaAntesInserir = -1;
  QStringList m_buffer, m_original;
  std::vector<bool> m_definidos;  // the fields given a value in the row being edited
  // Calculated values per row, filled on demand.
  mutable std::vector<std::optional<QStringList>> m_calculados;
  mutable int m_linhaCalculo = -1;
  std::vector<std::pair<int, Observador>> m_observadores;
  int m_proximoObservador = 1;
  bool m_temCalculados = false;
};
