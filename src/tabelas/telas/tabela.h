// The register data module `TTabela` (global `Tabela`): one query for every
// register table the editor shows, declared by the catalogue
// (tabelas/regras/catalogo_tabela.h) and created on first use, and the
// dataset events that carry the editing of every register table: the
// insert and edit checks, the values a new row starts with, the key kept
// when an edit begins, the status bar, the detail lists under a master row.
//
// The per-table rules (field rules, save checks, renames after saving,
// delete refusals, calculated columns) are slots a query's name selects
// (`Regras`); a module registers its own with `RegistrarRegrasTabela`, so
// nothing here lists them. The events read the user's rights from the
// editor window the query is shown in.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "tabelas/dados/consulta_tabela.h"
#include "tabelas/regras/catalogo_tabela.h"

// The rules a query's name selects ("*": every query), run by the events
// after the module's own: each refuses with EAbort (after its message).
struct TRegrasConsulta {
  std::vector<TConsultaTabela::Evento> AntesGravar;   // before a post
  std::vector<TConsultaTabela::Evento> Gravado;       // after a post
  std::vector<TConsultaTabela::Evento> AntesExcluir;  // before a removal
  // Fills the calculated columns of the row being calculated
  // (`DefinirCalculado`).
  TConsultaTabela::Evento Calcular;
  // The rules of the query's fields, by lower-case name.
  std::map<QString, TConsultaTabela::TRegrasCampo> Campos;
};

class TTabela : public QObject {
  Q_OBJECT
public:
  explicit TTabela(QObject* pai = nullptr);
  ~TTabela() override;

  // A query by its catalogue name, created (not read) on first use; a name
  // the catalogue lacks throws std::out_of_range.
  TConsultaTabela& Consulta(const QString& nome);
  // A query already created, or null.
  TConsultaTabela* Criada(const QString& nome) const;
  // The query that edits a table (see `ConsultaDaTabela`), or null.
  TConsultaTabela* DaTabela(const QString& tabela);
  // A window going away: no query reads its buttons any more.
  void EsquecerJanela(TJanelaConsulta* janela);

  // --- module state ---------------------------------------------------------
  // The key text of the row when its edit began; emptied by an insert, a
  // cancel and the two after-delete bindings, kept after a save.
  QString ValorAnterior;
  QStringList PerfilBaseAnterior;
  TUltimosValores UltimosValores;

  // --- rule slots -----------------------------------------------------------
  TRegrasConsulta& Regras(const QString& consulta);

  // --- events (the dataset that raised them as argument) ---------------------
  void TabelaCreate();
  void AntesIncluir(TConsultaTabela& q);
  void Inserir(TConsultaTabela& q);
  void AborteInclusao(TConsultaTabela& q);
  void AntesEditar(TConsultaTabela& q);
  void Alterar(TConsultaTabela& q);
  void AntesGravar(TConsultaTabela& q);
  void Gravado(TConsultaTabela& q);
  void Cancel(TConsultaTabela& q);
  void AntesExcluir(TConsultaTabela& q);
  // Whether a table that names the row's key stops its removal (the
  // message shown).
  bool ExclusaoImpedida(TConsultaTabela& q);
  void Deletado(TConsultaTabela& q);
  // `antes`: the row is about to be left (the detail lists follow the row
  // moved to, so they are read after the move).
  void Scroll(TConsultaTabela* q, TJanelaConsulta* janela, bool antes = false);
  void AfterScroll(TConsultaTabela& q);
  void ScrollFigura(TConsultaTabela& q);
  void ScrollAux(TConsultaTabela& q);
  void AuxAntesIncluir(TConsultaTabela& q);
  void AuxDepoisIncluir(TConsultaTabela& q);
  void AuxkitPrimaAfterDelete(TConsultaTabela& q);
  void CalcFieldGenerico(TConsultaTabela& q);

  // The handler an event of a query runs (none: an empty one).
  TConsultaTabela::Evento Handler(Manipulador m, EventoConsulta e);

  // Opens the detail list of a master query's current row; its grid's
  // titles in the detail's colours.
  void AbrirDetalhe(TConsultaTabela& mestre);
  void ColorirDetalhe(TConsultaTabela& mestre);

private:
  void ligar(TConsultaTabela& q);
  void conectar(TConsultaTabela& q);
  const TRegrasConsulta* regrasDe(const QString& chave) const;
  void paginaHtml(TConsultaTabela& q, const QString& campo, const QString& arquivo);
  void numerarAta(TConsultaTabela& q);

  std::map<QString, std::unique_ptr<TConsultaTabela>> m_consultas;  // lower-case names
  std::map<QString, TRegrasConsulta> m_regras;
  bool m_ataPendente = false;
};

// The running data module (null until created).
extern TTabela* Tabela;
// The data module, created (with the hub as its owner) when missing.
TTabela& TabelaGarantida();

// Adds rules to every data module, the running one and those created later.
void RegistrarRegrasTabela(std::function<void(TTabela&)> registrar);
