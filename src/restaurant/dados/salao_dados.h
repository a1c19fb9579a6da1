// What the hall screen reads of the network and workstation databases: the
// tables this workstation sees (the map's rows, a table by its number), the
// first table with a sale, and the hall's settings rows. A table of a
// company is its own `mesas` row, else the shared row with an empty company
// (the hundred tables a new database gets): every read and write of a table
// by its number takes the row this rule names. Failures throw ErroBanco;
// nothing here shows a window. The hall's writes are the data module's
// (TVendaMesaDados, one business write each).
#pragma once

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

#include "restaurant/regras/salao_regras.h"

class TConexao;
class TConsulta;

// One icon of the map (the time only of an open table: its last order,
// else its opening), and its last order as the map's order takes it.
struct TMesaMapa {
  qint64 Recno = 0;
  QString Situacao, Mesa;
  QDateTime UltimoPedido, Pedido;
};

// A table row as the hall's checks read it.
struct TMesaLida {
  qint64 Recno = 0;
  QString Mesa, Situacao, NumeroVenda, Garcom, GarcomPadrao, Cliente, Empresa, PrecoPromocao;
  // The service switches: "N" never charges it; "S" off for the current bill.
  QString CobrarServicos, SemComissao;
};

// A product as the pizza panel shows a flavour.
struct TProdutoSalao {
  QString Codigo, Descricao, SubGrupo;
  double PrecoVenda = 0;
};

namespace DadosSalao {

// `FiltroMesas`: " where " and the condition limiting the tables to the
// filter's (values escaped). A shared row is left out where the company
// has its own row of that number.
QString CondicaoFiltro(const RegrasSalao::TFiltroMesas& filtro);
// The map's statement: the five columns of the visible tables (the time
// of the last order, else of the opening; the last order), the
// counter's table left out (or, in counter mode, only it), by state, last
// order and number.
QString SqlMapa(const RegrasSalao::TFiltroMesas& filtro, bool balcao);
// The map's rows as an item posted at `pedido` on table `recno` leaves
// them: the table open, with its last order then, in its place by the
// map's order (`RegrasSalao::AntesNoMapa`). False, and nothing changed,
// when the rows do not hold that table.
bool PedidoNoMapa(std::vector<TMesaMapa>& mesas, qint64 recno, const QDateTime& pedido);
// A map's row as turning the table idle leaves it: state "D", no time (its
// place is the server's at the next read).
void OciosaNoMapa(TMesaMapa& mesa);
// The statement of a table by number for a company (`:m`, `:e`), its own
// row first; `travar` holds the row until the write ends.
QString SqlMesa(bool travar);
// The row the statement above left the query on (none when it is empty).
std::optional<TMesaLida> MesaDaConsulta(const TConsulta& q);

}  // namespace DadosSalao

class TSalaoDados {
 public:
  explicit TSalaoDados(TConexao& rede) : m_rede(rede) {}

  std::vector<TMesaMapa> MesasDoMapa(const RegrasSalao::TFiltroMesas& filtro, bool balcao);
  std::optional<TMesaLida> LerMesa(const QString& mesa, const QString& empresa);
  // Whether the table is one of those the filter shows.
  bool MesaVisivel(const RegrasSalao::TFiltroMesas& filtro, const QString& mesa);
  // A product of the company by its code.
  std::optional<TProdutoSalao> Produto(const QString& codigo, const QString& empresa);
  // The sale price of the service product "TXSERVICO", the delivery fee
  // (the company's own row first, else the one every company shares; 0
  // when there is none).
  double PrecoTaxaDeEntrega(const QString& empresa);
  // The type of an item row ("1", "R"...); none when the row is gone.
  std::optional<QString> TipoDoItem(qint64 recno);
  // Whether a sale of a company has any item row.
  bool VendaTemItens(const QString& numero, const QString& empresa);
  // The sector of the table holding a sale (empty when none).
  QString SetorDaVenda(const QString& numero, const QString& empresa);
  // The first table by number of the company with a sale; empty when none.
  QString PrimeiraMesaComVenda(const QString& empresa);
  // `configmelvora` into the settings: idle limit, slip lines.
  void LerConfigMelvora(RegrasSalao::TAjustesSalao& a);
  // The workstation's `configgrl` row (on the workstation's connection).
  static void LerConfigGrl(TConexao& local, RegrasSalao::TAjustesSalao& a);
  // Whether a payment form of that name exists on the connection.
  static bool ExisteForma(TConexao& conexao, const QString& descricao);

 private:
  TConexao& m_rede;
};
