/*
 * Answers the hall screen's questions about tables, sales, products and settings, and keeps a
 * loaded map in step with an order without reading it again. The DadosSalao functions build the
 * statements and convert rows; the TSalaoDados methods run them on the network connection, or on a
 * connection passed in for the workstation's settings and payment forms. Where a company's own row
 * and a shared one may both exist, the look-ups of a single row sort the company's first and take
 * one. The map's statement, MesasDoMapa and PedidoNoMapa depend on the same columns and sort
 * order, so they must change together.
 */
#include "restaurant/dados/salao_dados.h"

#include <algorithm>

#include "platform/banco.h"
#include "shared/rotinas_numero.h"

namespace {

// An absent column and an empty result both read as empty text, so callers can fill a whole record
// without first checking that there is a row.
QString textoSalao(const TConsulta& q, const char* nome) {
  const auto c = q.FindField(QString::fromLatin1(nome));
  return c && !q.Eof() ? c->AsString() : QString();
}

// Converts from the column's text, so a numeric setting kept in a text column is read the same
// way; no column or no row gives 0.
qint64 inteiroSalao(const TConsulta& q, const char* nome) {
  const auto c = q.FindField(QString::fromLatin1(nome));
  return c && !q.Eof() ? RotinasNumero::TextoParaInteiro(c->AsString()) : 0;
}

}  // namespace

namespace DadosSalao {

// The values are written into the text as escaped literals, so the condition needs no parameters
// and can be joined to any select from `mesas`. That table must not be given an alias, because the
// inner query refers to `mesas.mesa`. For company "A" with its own table 5, the shared table 5 is
// dropped while a shared table 6 stays.
QString CondicaoFiltro(const RegrasSalao::TFiltroMesas& f) {
  const QString empresa = TextoSql(f.Empresa);
  QString c = QStringLiteral("(empresa is null or empresa='' or empresa=") + empresa + QLatin1Char(')');
  // A shared table the company also has as its own row is shown once, as
  // the company's.
  if (!f.Empresa.isEmpty())
    c += QStringLiteral(
             " and (coalesce(empresa,'')<>'' or not exists (select 1 from mesas propria where "
             "propria.mesa=mesas.mesa and propria.empresa=") +
         empresa + QStringLiteral("))");
  // Tables without a sector belong to all of them, so they stay visible whichever sector is
  // chosen.
  if (!f.Setor.trimmed().isEmpty())
    c += QStringLiteral(" and (setor is null or setor='' or setor=") + TextoSql(f.Setor) + QLatin1Char(')');
  if (!f.MesaFixa.trimmed().isEmpty()) c += QStringLiteral(" and mesa=") + TextoSql(f.MesaFixa);
  // The text already opens the where clause; callers extend it with " and ...", never with a
  // second where.
  return QStringLiteral(" where ") + c;
}

// MesasDoMapa reads these columns by position. The fourth is the time shown, which falls back to
// the opening; the fifth is the bare last order, the one the rows are sorted by.
QString SqlMapa(const RegrasSalao::TFiltroMesas& filtro, bool balcao) {
  // A table opened without orders yet counts from its opening.
  return QStringLiteral("select recno,situacao,mesa,coalesce(ultimopedido,abertura),ultimopedido from mesas") +
         CondicaoFiltro(filtro) + (balcao ? QStringLiteral(" and mesa='BLC'") : QStringLiteral(" and mesa<>'BLC'")) +
         QStringLiteral(" order by situacao,ultimopedido,Mesa");
}

// The comparison in the order by gives 1 for the company's own row and 0 for a shared one, so
// descending order puts the own row first and the limit keeps just that. With `travar` the lock
// lasts until the surrounding transaction ends, so it is of use only inside one.
QString SqlMesa(bool travar) {
  return QStringLiteral(
             "select recno,mesa,situacao,numerovenda,garcom,garcompadrao,cliente,empresa,precopromocao,cobrarservicos,"
             "semcomissaotmp from mesas "
             "where mesa=:m "
             "and (empresa=:e or empresa='' or empresa is null) order by coalesce(empresa,'')=:e desc "
             "limit 0,1") +
         (travar ? QStringLiteral(" for update") : QString());
}

bool PedidoNoMapa(std::vector<TMesaMapa>& mesas, qint64 recno, const QDateTime& pedido) {
  const auto mesa = std::find_if(mesas.begin(), mesas.end(), [recno](const TMesaMapa& m) { return m.Recno == recno; });
  if (mesa == mesas.end()) return false;
  TMesaMapa m = *mesa;
  // The row is taken out before its new place is searched for, so that it is not compared with its
  // own old position.
  mesas.erase(mesa);
  // As the column stores it: whole seconds.
  const QDateTime t = pedido.addMSecs(-pedido.time().msec());
  m.Situacao = QStringLiteral("F");
  // Both times are set: the first is the one the map shows for an open table, the second is the
  // key of its order.
  m.UltimoPedido = t;
  m.Pedido = t;
  const auto lugar = [](const TMesaMapa& x) { return RegrasSalao::TLugarNoMapa{x.Situacao, x.Pedido, x.Mesa}; };
  // The others keep the server's order: the table goes before the first
  // that comes after it.
  const auto depois = std::find_if(mesas.begin(), mesas.end(), [&](const TMesaMapa& x) {
    return RegrasSalao::AntesNoMapa(lugar(m), lugar(x));
  });
  // When no row comes after the table, `depois` is the end and the table goes last.
  mesas.insert(depois, std::move(m));
  return true;
}

// The last order in `Pedido` is left as it is; only the state and the displayed time change, and
// the row does not move.
void OciosaNoMapa(TMesaMapa& mesa) {
  mesa.Situacao = QStringLiteral("D");
  mesa.UltimoPedido = QDateTime();
}

// A query that was never opened counts as no row, the same as an empty result.
std::optional<TMesaLida> MesaDaConsulta(const TConsulta& q) {
  if (!q.Active() || q.Eof()) return std::nullopt;
  TMesaLida m;
  m.Recno = inteiroSalao(q, "recno");
  m.Mesa = textoSalao(q, "mesa");
  m.Situacao = textoSalao(q, "situacao");
  // Trimmed so that a number made only of spaces is seen as no sale.
  m.NumeroVenda = textoSalao(q, "numerovenda").trimmed();
  m.Garcom = textoSalao(q, "garcom");
  m.GarcomPadrao = textoSalao(q, "garcompadrao");
  m.Cliente = textoSalao(q, "cliente");
  m.Empresa = textoSalao(q, "empresa");
  m.PrecoPromocao = textoSalao(q, "precopromocao");
  m.CobrarServicos = textoSalao(q, "cobrarservicos");
  m.SemComissao = textoSalao(q, "semcomissaotmp");
  return m;
}

}  // namespace DadosSalao

std::vector<TMesaMapa> TSalaoDados::MesasDoMapa(const RegrasSalao::TFiltroMesas& filtro, bool balcao) {
  TConsulta q(&m_rede);
  q.SetSQL(DadosSalao::SqlMapa(filtro, balcao));
  q.Open();
  std::vector<TMesaMapa> r;
  r.reserve(size_t(q.RecordCount()));
  for (; !q.Eof(); q.Next()) {
    TMesaMapa m{q.Fields(0).AsInteger(), q.Fields(1).AsString(), q.Fields(2).AsString(), {}, {}};
    // Only an open table's time is ever compared.
    if (m.Situacao.startsWith(QLatin1Char('F'))) m.UltimoPedido = q.Fields(3).AsDateTime();
    // A null last order stays an invalid time instead of taking the opening's. A table opened at
    // 19:00 without orders has 19:00 as its displayed time and none as its sort key, just as the
    // server sorted it.
    if (!q.Fields(4).IsNull()) m.Pedido = q.Fields(4).AsDateTime();
    r.push_back(std::move(m));
  }
  return r;
}

// Reads without a lock, so the row may change right after; a write that depends on it needs the
// locking form of the statement.
std::optional<TMesaLida> TSalaoDados::LerMesa(const QString& mesa, const QString& empresa) {
  TConsulta q(&m_rede);
  q.SetSQL(DadosSalao::SqlMesa(false));
  q.ParamByName(QStringLiteral("m")) = mesa;
  q.ParamByName(QStringLiteral("e")) = empresa;
  q.Open();
  return DadosSalao::MesaDaConsulta(q);
}

// The coalesce keeps two cases apart: an empty text is a row without a type, no value is a row
// that does not exist.
std::optional<QString> TSalaoDados::TipoDoItem(qint64 recno) {
  TConsulta q(&m_rede);
  q.SetSQL(QStringLiteral("select coalesce(tipo,'') from vendadet where recno=:r"));
  q.ParamByName(QStringLiteral("r")) = recno;
  q.Open();
  if (q.Eof()) return std::nullopt;
  return q.Fields(0).AsString();
}

// Only existence matters, so one row is enough. The company must match exactly; lines with an
// empty company are not counted.
bool TSalaoDados::VendaTemItens(const QString& numero, const QString& empresa) {
  TConsulta q(&m_rede);
  q.SetSQL(QStringLiteral("select recno from vendadet where numero=:n and empresa=:e limit 0,1"));
  q.ParamByName(QStringLiteral("n")) = numero;
  q.ParamByName(QStringLiteral("e")) = empresa;
  q.Open();
  return !q.Eof();
}

// Uses the map's own condition, so both agree on what is visible. With a fixed table "7" in the
// filter, asking for "9" requires both numbers at once and finds nothing.
bool TSalaoDados::MesaVisivel(const RegrasSalao::TFiltroMesas& filtro, const QString& mesa) {
  TConsulta q(&m_rede);
  q.SetSQL(QStringLiteral("select recno from mesas") + DadosSalao::CondicaoFiltro(filtro) +
           QStringLiteral(" and mesa=") + TextoSql(mesa) + QStringLiteral(" limit 0,1"));
  q.Open();
  return !q.Eof();
}

// Takes only the company's own product row; there is no fallback to a shared one, unlike the
// delivery fee below.
std::optional<TProdutoSalao> TSalaoDados::Produto(const QString& codigo, const QString& empresa) {
  TConsulta q(&m_rede);
  q.SetSQL(
      QStringLiteral("select codigo,descricao,subgrupo,precovenda from estoque where codigo=:c and empresa=:e "
                     "limit 0,1"));
  q.ParamByName(QStringLiteral("c")) = codigo;
  q.ParamByName(QStringLiteral("e")) = empresa;
  q.Open();
  if (q.Eof()) return std::nullopt;
  return TProdutoSalao{q.Fields(0).AsString(), q.Fields(1).AsString(), q.Fields(2).AsString(), q.Fields(3).AsFloat()};
}

double TSalaoDados::PrecoTaxaDeEntrega(const QString& empresa) {
  TConsulta q(&m_rede);
  q.SetSQL(QStringLiteral("select precovenda from estoque where codigo='TXSERVICO' and (empresa=:e or empresa='' or "
                          "empresa is null) order by coalesce(empresa,'')=:e desc limit 0,1"));
  q.ParamByName(QStringLiteral("e")) = empresa;
  q.Open();
  return q.Eof() ? 0 : q.Fields(0).AsFloat();
}

// Returns an empty text both when no table holds the sale and when the table has no sector.
QString TSalaoDados::SetorDaVenda(const QString& numero, const QString& empresa) {
  TConsulta q(&m_rede);
  q.SetSQL(QStringLiteral("select setor from mesas where numerovenda=:n and (empresa=:e or empresa='' or empresa is "
                          "null) order by coalesce(empresa,'')=:e desc limit 0,1"));
  q.ParamByName(QStringLiteral("n")) = numero;
  q.ParamByName(QStringLiteral("e")) = empresa;
  q.Open();
  return q.Eof() ? QString() : q.Fields(0).AsString().trimmed();
}

// The test against an empty text also leaves out null sale numbers, since a comparison with null
// is never true in SQL.
QString TSalaoDados::PrimeiraMesaComVenda(const QString& empresa) {
  TConsulta q(&m_rede);
  q.SetSQL(
      QStringLiteral("select mesa from mesas where numerovenda<>'' and (empresa=:e or empresa='' or empresa is "
                     "null) order by mesa limit 0,1"));
  q.ParamByName(QStringLiteral("e")) = empresa;
  q.Open();
  return q.Eof() ? QString() : q.Fields(0).AsString();
}

// With no settings row the three values are read as 0 and still pass through the RegrasSalao
// functions, so those decide what a missing setting means.
void TSalaoDados::LerConfigMelvora(RegrasSalao::TAjustesSalao& a) {
  TConsulta q(&m_rede);
  q.SetSQL(QStringLiteral(
      "select melvoraqtdelinhastopo,melvoratemposempedido,melvoraqtdelinhasrodape from configmelvora limit 0,1"));
  q.Open();
  a.LimiteOcioso = RegrasSalao::LimiteOcioso(inteiroSalao(q, "melvoratemposempedido"));
  a.LinhasTopo = RegrasSalao::LinhasEmBranco(inteiroSalao(q, "melvoraqtdelinhastopo"));
  a.LinhasRodape = RegrasSalao::LinhasEmBranco(inteiroSalao(q, "melvoraqtdelinhasrodape"));
}

// Each field named here is overwritten, with an empty text or 0 when the row is missing, so values
// set earlier do not survive the call. The limits from LerConfigMelvora are not touched, and the
// two can run in either order.
void TSalaoDados::LerConfigGrl(TConexao& local, RegrasSalao::TAjustesSalao& a) {
  TConsulta q(&local);
  q.SetSQL(QStringLiteral(
      "select caixacliente,codigofilizola,codigotoledo,refreshmesa,ultimavenda,TempoEntrega,codigopesagemautomatico,"
      "portaimpressoramp4000,FormaPagamentoAssinatura,PagamentoExcessao,MotoBoyPadrao,mesapadrao,melvoramesafixa,"
      "MelvoraSetor,melvoraviasdelivery,melvorabalcaopapel,caixaviasvenda,melvorafastfoodpapel from configgrl "
      "limit 0,1"));
  q.Open();
  a.CaixaCliente = textoSalao(q, "caixacliente");
  a.CodigoFilizola = textoSalao(q, "codigofilizola");
  a.CodigoToledo = textoSalao(q, "codigotoledo");
  a.RefreshMesa = int(inteiroSalao(q, "refreshmesa"));
  a.UltimaVenda = textoSalao(q, "ultimavenda");
  a.TempoEntrega = int(inteiroSalao(q, "TempoEntrega"));
  a.CodigoPesagemAutomatico = textoSalao(q, "codigopesagemautomatico");
  a.PortaImpressoraMp4000 = textoSalao(q, "portaimpressoramp4000");
  a.FormaPagamentoAssinatura = textoSalao(q, "FormaPagamentoAssinatura");
  a.PagamentoExcessao = textoSalao(q, "PagamentoExcessao");
  a.MotoBoyPadrao = textoSalao(q, "MotoBoyPadrao");
  a.MesaPadrao = textoSalao(q, "mesapadrao");
  a.MesaFixa = textoSalao(q, "melvoramesafixa");
  a.Setor = textoSalao(q, "MelvoraSetor");
  a.ViasDelivery = int(inteiroSalao(q, "melvoraviasdelivery"));
  a.BalcaoPapel = textoSalao(q, "melvorabalcaopapel");
  a.ViasVenda = int(inteiroSalao(q, "caixaviasvenda"));
  a.FastFoodPapel = textoSalao(q, "melvorafastfoodpapel");
}

// Static and given its connection, so the caller chooses in which database the payment form is
// looked for.
bool TSalaoDados::ExisteForma(TConexao& conexao, const QString& descricao) {
  TConsulta q(&conexao);
  q.SetSQL(QStringLiteral("select descricao from formapag where descricao=:d limit 0,1"));
  q.ParamByName(QStringLiteral("d")) = descricao;
  q.Open();
  return !q.Eof();
}
