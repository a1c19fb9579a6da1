// The register data module's catalogue: one query per register table the
// editor can show (its name, the table it reads, the connection it lives on,
// the order or filter of its statement) and the handlers each dataset event
// of the query runs; the calculated columns and the label and visibility
// marks a query adds to its table's own columns; the detail lists shown
// under a master row; the key column a rename follows; and the values a new
// row starts with. Plain values and rules, no database: what they need of
// the world comes in as arguments.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "tabelas/regras/valores_tabela.h"

// Where a query reads and writes.
enum class ConexaoConsulta {
  Rede,    // the network database
  Tmp,     // the workstation's scratch database
  Local,   // the workstation's own database
  Remota,  // the publisher's site database
};

// The events of a dataset, in the order the binding table names them.
enum class EventoConsulta {
  BeforeScroll,
  AfterScroll,
  BeforeInsert,
  AfterInsert,
  BeforeEdit,
  AfterEdit,
  BeforePost,
  AfterPost,
  BeforeCancel,
  AfterCancel,
  BeforeDelete,
  AfterDelete,
  OnCalcFields,
};
inline constexpr int kEventosConsulta = 13;

// The handlers of the data module an event can run.
enum class Manipulador {
  Nenhum,
  Scroll,
  AfterScroll,
  ScrollFigura,
  ScrollAux,
  AntesIncluir,
  AborteInclusao,
  AuxAntesIncluir,
  Inserir,
  AuxDepoisIncluir,
  AntesEditar,
  Alterar,
  AntesGravar,
  Gravado,
  Cancel,
  AntesExcluir,
  Deletado,
  AuxkitPrimaAfterDelete,
  CalcFieldGenerico,
};

using TEventosConsulta = std::array<Manipulador, kEventosConsulta>;

struct TConsultaCatalogo {
  QString Nome;         // "Unidade", "AuxPrisec"
  QString Tabela;       // "unidade", "prisec"
  QString Complemento;  // "order by descricao", "" ...
  ConexaoConsulta Conexao = ConexaoConsulta::Rede;
  bool SomenteLeitura = false;
  TEventosConsulta Eventos{};

  Manipulador Evento(EventoConsulta e) const { return Eventos[size_t(e)]; }
  // "select * from <table>" and the complement, as the query opens;
  // `prefixo` qualifies the table (a remote database's name and a dot).
  QString Sql(const QString& prefixo = QString()) const;
  // A detail list of a master row ("Aux" queries).
  bool Detalhe() const { return Nome.startsWith(QLatin1String("Aux")); }
};

// Every query, in declaration order.
const std::vector<TConsultaCatalogo>& CatalogoTabela();
// A query by its name (any letter case); null when there is none.
const TConsultaCatalogo* ConsultaDoCatalogo(const QString& nome);
// The query that edits a table (the first declared on it that is not a
// detail list); null when none reads it.
const TConsultaCatalogo* ConsultaDaTabela(const QString& tabela);

// --- columns -----------------------------------------------------------------

// A column a query declares beyond its table's, or a mark on one of its
// table's columns.
struct TCampoCatalogo {
  QString Consulta;     // the query ("Setor")
  QString Campo;        // the column ("responsavel")
  QString Rotulo{};     // the grid title ("" keeps the column's own)
  bool Calculado = false;
  TipoColuna Tipo = TipoColuna::Texto;
  int Tamanho = 0;
  bool SomenteLeitura = false;
  QString Formato{};    // "#,##0.00" for amounts
  bool Centralizado = false;
};
// The columns of a query (any letter case of its name): its calculated
// columns and its label marks, in declaration order.
std::vector<TCampoCatalogo> CamposDaConsulta(const QString& consulta);
// The order a query shows its columns in, where it is not its table's:
// the columns named come first, in this order, the others after them.
QStringList OrdemDaConsulta(const QString& consulta);
// The company columns, shown only where several companies keep their data
// in one database: query and column.
const std::vector<std::pair<QString, QString>>& ColunasDeEmpresa();
// The grid title of a table's column: its name with a capital first letter.
QString RotuloDaColuna(const QString& coluna);

// --- detail lists --------------------------------------------------------------

// A master query and the detail list shown under its current row.
struct TDetalheCatalogo {
  QString Mestre;          // "ccustop"
  QString Detalhe;         // "AuxPrisec"
  QString ColunaDetalhe;   // "principal"
  QString ColunaMestre;    // "DESCRICAO"
  bool MostrarErro = false;  // a failed read shows the error box
  enum class Cor { Solida, AzulChumbo, AzulChumboVisivel } CorTitulos = Cor::Solida;
};
const std::vector<TDetalheCatalogo>& DetalhesDoCatalogo();
// The detail list of a master query; null when it has none.
const TDetalheCatalogo* DetalheDoMestre(const QString& mestre);
// The statement of the detail list of the master row whose columns `valor`
// reads; values are quoted and escaped. With several companies the raw
// materials of a kit are the kit's company's.
QString SqlDoDetalhe(const TDetalheCatalogo& detalhe, const std::function<QString(const QString& coluna)>& valor,
                     bool multiEmpresa);

// --- editing -------------------------------------------------------------------

// The column whose value, when an edit begins, is the key a rename follows
// ("DESCRICAO" of "Grupo"); empty for a query that keeps none.
QString ColunaValorAnterior(const QString& consulta);
// The seven texts of a profile row kept when its edit begins.
const QStringList& ColunasPerfilBaseAnterior();

// The values of the last saved rows that a new row starts with.
struct TUltimosValores {
  QString KitCodigo, KitDescricao, KitEmpresa;
  QString PerfilBaseModulo;
  QString RateioConta, RateioEmpresa;
  QString KitPrimaEmpresa;
  QString AuxKitPrimaEmpresaBaixa;
};

// What a new row's values depend on.
struct TContextoInsercao {
  QString Agora;        // the hub's date and time text, "dd/mm/yyyy hh:mm:ss"
  QString Hoje;         // the hub's date text, "dd/mm/yyyy"
  QDateTime Relogio;    // the machine's clock
  QString Usuario;      // the logged user's nickname
  TUltimosValores Ultimos;
  // The share of an account already apportioned (percent).
  std::function<double(const QString& conta)> RateioDaConta;
  // The kit's price-type column's pick list.
  QStringList ListaTipoPreco;
  // The record number of the current union health-and-safety row.
  QString RecnoDsst;
};
// The values a new row of a query starts with, in order; the first
// matching query decides. A text value "" empties the column.
std::vector<std::pair<QString, QVariant>> ValoresAoInserir(const QString& consulta, const TContextoInsercao& contexto);

// The number of a meeting's minutes: the sequence in three digits, "/" and
// the year's last two digits ("008/26").
QString NumeroAta(qint64 sequencia, int ano);

// --- pick lists ------------------------------------------------------------------

// What the pick lists read from outside.
struct TFontesPickup {
  QStringList Modulos;     // the suite's module names (first 28 used)
  QStringList Categorias;  // the rental categories, in order
  QStringList NomesPreco;  // the four price tiers' names
};
// The pick list of a query's column; empty when it has none.
QStringList ListaDoCampo(const QString& consulta, const QString& campo, const TFontesPickup& fontes);
// The columns of a query that have a pick list.
QStringList CamposComLista(const QString& consulta);
// The suite's module names of the news and fault lists, "Todos" among them.
const QStringList& ModulosDaSuite();
