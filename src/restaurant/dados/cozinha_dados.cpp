/*
 * Reads and writes the kitchen's data in SQL, for the order slips and for the display table
 * `cozinha`. The slip readers funnel their rows through one mapper that finds columns by name, so
 * queries with differing sources fill the same struct. A sale's items are read as pending, then
 * marked by record number so that the next read leaves them out. The display works in cycles:
 * feeding upserts rows from the open tables and flags the vanished ones, listing returns them in
 * display order, concluding stamps the finish time, and purging drops old concluded rows.
 */
#include "restaurant/dados/cozinha_dados.h"

#include <QMap>

#include "platform/banco.h"
#include "restaurant/regras/salao_regras.h"
#include "shared/escrita_rede.h"
#include "shared/rotinas_numero.h"

namespace DadosCozinha {

namespace {

QString textoCozinha(const TConsulta& q, const char* campo) {
  return q.FieldByName(QString::fromLatin1(campo)).AsString();
}

// A list of record numbers for "in (...)".
QString listaRecnos(const std::vector<qint64>& recnos) {
  // Record numbers 3 and 7 give "3,7". An empty list gives no text, and "in ()" is not valid
  // MySQL, so callers must return before using it.
  QStringList l;
  l.reserve(qsizetype(recnos.size()));
  for (const qint64 r : recnos) l << QString::number(r);
  return l.join(QLatin1Char(','));
}

// Expects all eleven columns under exactly these names. A query whose table lacks one selects a
// literal under that alias, such as `0 as qtde`, so a new field here needs a column or alias in
// each query that uses this mapper.
TItemPendente itemPendente(const TConsulta& q) {
  TItemPendente i;
  i.Recno = q.FieldByName(QStringLiteral("recno")).AsInteger();
  i.Codigo = textoCozinha(q, "codigo");
  i.Empresa = textoCozinha(q, "empresa");
  i.Descricao = textoCozinha(q, "descricao");
  i.Detalhada = textoCozinha(q, "detalhada");
  i.Vendedor = textoCozinha(q, "vendedor");
  i.Qtde = q.FieldByName(QStringLiteral("qtde")).AsFloat();
  i.Impressora = textoCozinha(q, "impressoramelvora").trimmed();
  i.ImpressoraRede = textoCozinha(q, "impressoramelvorarede").trimmed();
  i.Papel = textoCozinha(q, "impressoramelvorapapel").trimmed();
  // A positive number in `lote` marks a flavour: "152" gives true, "0" gives false.
  i.Sabor = RotinasNumero::TextoParaInteiro(textoCozinha(q, "lote")) > 0;
  return i;
}

}  // namespace

std::vector<TItemPendente> ItensPendentes(TConexao& rede, const QString& numero, const QString& empresa) {
  TConsulta q(&rede);
  // The left join keeps an item whose product no longer exists. Each `<>` is paired with `is null`
  // because in SQL null<>'C' is not true, and rows never marked would otherwise be dropped. The
  // coalesce pairs let a null company match a blank one.
  q.SetSQL(QStringLiteral(
      "select d.recno,d.codigo,d.empresa,d.descricao,d.detalhada,d.vendedor,d.qtde,d.lote,e.impressoramelvora,"
      "e.impressoramelvorarede,e.impressoramelvorapapel from vendadet d left join estoque e on e.codigo=d.codigo "
      "and coalesce(e.empresa,'')=coalesce(d.empresa,'') where d.numero=:n and coalesce(d.empresa,'')=:e "
      "and (d.lote<>'Master' or d.lote is null) and (d.tipo<>'R' or d.tipo is null) "
      "and (d.converte<>'C' or d.converte is null) order by d.recno"));
  q.ParamByName(QStringLiteral("n")) = numero;
  q.ParamByName(QStringLiteral("e")) = empresa;
  q.Open();
  std::vector<TItemPendente> itens;
  itens.reserve(size_t(q.RecordCount()));
  for (q.First(); !q.Eof(); q.Next()) itens.push_back(itemPendente(q));
  return itens;
}

// The items and the products are read over different connections, so they are not joined in SQL:
// the local items come first, then their products in one query, and the two are matched in memory.
std::vector<TItemPendente> ItensFastFood(TConexao& local, TConexao& rede) {
  TConsulta q(&local);
  q.SetSQL(QStringLiteral("select recno,codigo,empresa,descricao,detalhada,vendedor,qtde,'' as lote,'' as impressoramelvora,"
                          "'' as impressoramelvorarede,'' as impressoramelvorapapel from itbalcao "
                          "where imprimiu<>'E' or imprimiu is null order by recno"));
  q.Open();
  std::vector<TItemPendente> itens;
  QStringList codigos;
  for (q.First(); !q.Eof(); q.Next()) {
    const TItemPendente i = itemPendente(q);
    itens.push_back(i);
    codigos << TextoSql(i.Codigo);
  }
  // Without items the product query would end in "in ()", a syntax error.
  if (itens.empty()) return itens;
  TConsulta p(&rede);
  p.SetSQL(QStringLiteral("select recno,codigo,coalesce(empresa,'') as empresa,descricao,detalhada,'' as vendedor,"
                          "0 as qtde,'' as lote,impressoramelvora,impressoramelvorarede,impressoramelvorapapel from estoque "
                          "where codigo in (") +
           codigos.join(QLatin1Char(',')) + QLatin1Char(')'));
  p.Open();
  QMap<QString, TItemPendente> produtos;
  for (p.First(); !p.Eof(); p.Next()) {
    // The separator keeps code and company apart: "1" with "23" and "12" with "3" would otherwise
    // both become "123".
    const QString chave = textoCozinha(p, "codigo") + QLatin1Char('\n') + textoCozinha(p, "empresa");
    // The first product row read for a key wins; later duplicates are ignored.
    if (!produtos.contains(chave)) produtos.insert(chave, itemPendente(p));
  }
  for (TItemPendente& i : itens) {
    const auto it = produtos.constFind(i.Codigo + QLatin1Char('\n') + i.Empresa);
    // An unmatched item stays in the list with the blank printers its own query gave it.
    if (it == produtos.constEnd()) continue;
    // Only the printers are taken from the product; description, note and quantity stay as they
    // were sold.
    i.Impressora = it->Impressora;
    i.ImpressoraRede = it->ImpressoraRede;
    i.Papel = it->Papel;
  }
  return itens;
}

// Waiter and quantity are placeholders here (blank and 0), since a product has neither.
std::optional<TItemPendente> ProdutoCozinha(TConexao& rede, const QString& codigo, const QString& empresa) {
  TConsulta q(&rede);
  q.SetSQL(QStringLiteral("select recno,codigo,empresa,descricao,detalhada,'' as vendedor,0 as qtde,'' as lote,impressoramelvora,"
                          "impressoramelvorarede,impressoramelvorapapel from estoque where codigo=:c and "
                          "coalesce(empresa,'')=:e limit 0,1"));
  q.ParamByName(QStringLiteral("c")) = codigo;
  q.ParamByName(QStringLiteral("e")) = empresa;
  q.Open();
  if (q.Eof()) return std::nullopt;
  return itemPendente(q);
}

std::optional<TItemCancelado> ItemCancelado(TConexao& rede, qint64 recno) {
  TConsulta q(&rede);
  q.SetSQL(QStringLiteral("select vendedor,qtde,precovenda,total,descricao from vendadet where recno=:r"));
  q.ParamByName(QStringLiteral("r")) = recno;
  q.Open();
  if (q.Eof()) return std::nullopt;
  // The struct is filled by position, description second, while the select lists it last; hence
  // index 4 before 1. Reordering either side must be matched in the other.
  return TItemCancelado{q.Fields(0).AsString(), q.Fields(4).AsString(), q.Fields(1).AsFloat(), q.Fields(2).AsFloat(),
                        q.Fields(3).AsFloat()};
}

QString GarcomVenda(TConexao& rede, const QString& numero, const QString& empresa) {
  TConsulta q(&rede);
  q.SetSQL(QStringLiteral("select vendedor from venda where numero=:n and coalesce(empresa,'')=:e limit 0,1"));
  q.ParamByName(QStringLiteral("n")) = numero;
  q.ParamByName(QStringLiteral("e")) = empresa;
  q.Open();
  return q.Eof() ? QString() : q.Fields(0).AsString().trimmed();
}

TMesaAberta MesaAberta(TConexao& rede, const QString& mesa, const QString& empresa) {
  TConsulta q(&rede);
  q.SetSQL(QStringLiteral("select numerovenda,setor from mesas where mesa=:m and coalesce(empresa,'')=:e limit 0,1"));
  q.ParamByName(QStringLiteral("m")) = mesa;
  q.ParamByName(QStringLiteral("e")) = empresa;
  q.Open();
  // A caller cannot tell a table that is not registered from one registered without a sale: both
  // give an empty sale number.
  if (q.Eof()) return {};
  return {q.Fields(0).AsString().trimmed(), q.Fields(1).AsString().trimmed()};
}

QString SetorDaVenda(TConexao& rede, const QString& numero, const QString& mesa, const QString& empresa,
                     bool procomp) {
  TConsulta q(&rede);
  q.SetSQL(procomp ? QStringLiteral("select setor from mesas where numerovenda=:n and mesa=:m limit 0,1")
                   : QStringLiteral("select setor from mesas where coalesce(empresa,'')=:e and numerovenda=:n "
                                    "limit 0,1"));
  q.ParamByName(QStringLiteral("n")) = numero;
  // Each variant of the query has its own second placeholder, so only the one present in the
  // chosen text is bound.
  if (procomp)
    q.ParamByName(QStringLiteral("m")) = mesa;
  else
    q.ParamByName(QStringLiteral("e")) = empresa;
  q.Open();
  return q.Eof() ? QString() : q.Fields(0).AsString().trimmed();
}

// 'C' is the value ItensPendentes filters out, so a marked item is not returned again. Marking
// before the slip is printed would lose the item if printing failed.
void MarcarEnviados(EscritaRede& e, const std::vector<qint64>& recnos) {
  if (recnos.empty()) return;
  e.Executar(QStringLiteral("update vendadet set converte='C' where recno in (") + listaRecnos(recnos) +
             QLatin1Char(')'));
}

// Unlike the mark on a sale's items, 'P' does not hide an item from ItensFastFood, which leaves
// out only 'E'.
void MarcarColetadosFast(TConexao& local, const std::vector<qint64>& recnos) {
  if (recnos.empty()) return;
  local.Executar(QStringLiteral("update itbalcao set imprimiu='P' where recno in (") + listaRecnos(recnos) +
                 QLatin1Char(')'));
}

// ---------------------------------------------------------------------------
// The kitchen display

namespace {

// Returns a complete SQL operand, already quoted or the bare word NULL, so callers splice it in
// without adding quotes.
QString dataHoraCozinha(const QDateTime& d) {
  return d.isValid() ? TextoSql(d.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))) : QStringLiteral("NULL");
}

// Rows per statement of the feeding.
constexpr int kLoteCozinha = 400;

}  // namespace

// The upsert relies on a unique key of `cozinha` covering inserted columns; without one, each
// cycle would add the same dishes again. `agora` is turned into text once, so the select and the
// update count minutes to the same instant.
void Alimentar(EscritaRede& e, const QString& subgrupo, const QDateTime& agora) {
  const QString agoraSql = dataHoraCozinha(agora);
  TConsulta q(&e.Conexao());
  // The entry and its minutes come from the server as the update below counts
  // them; the sale's waiter is looked up only for an item without its own,
  // by the sale's key (company, number).
  q.SetSQL(QStringLiteral(
               "select m.mesa,m.numerovenda,coalesce(m.empresa,'') as empresa,d.recno,d.qtde,d.descricao,"
               "d.detalhada,date_format(d.inicioservico,'%Y-%m-%d %H:%i:%s') as entrada,"
               "timestampdiff(MINUTE,d.inicioservico,") +
           agoraSql +
           QStringLiteral(
               ") as minutos,d.vendedor,"
               "case when trim(coalesce(d.vendedor,''))='' then coalesce((select v.vendedor from venda v where "
               "v.empresa=d.empresa and v.numero=d.numero limit 1),(select v.vendedor from venda v where "
               "coalesce(d.empresa,'')='' and (v.empresa='' or v.empresa is null) and v.numero=d.numero limit 1)) "
               "end as garcomvenda,p.tempopreparo "
               "from mesas m join vendadet d on d.numero=m.numerovenda and coalesce(d.empresa,'')=coalesce(m.empresa,'') "
               "join estoque p on p.codigo=d.codigo and coalesce(p.empresa,'')=coalesce(d.empresa,'') "
               "where m.numerovenda<>'' and m.numerovenda is not null and p.tempopreparo>0 "
               "and (d.tipo<>'R' or d.tipo is null)") +
           (subgrupo.isEmpty() ? QString() : QStringLiteral(" and p.subgrupo=:s")));
  if (!subgrupo.isEmpty()) q.ParamByName(QStringLiteral("s")) = subgrupo;
  q.Open();
  // The row builder below appends its values in exactly this column order.
  const QString inicio = QStringLiteral(
      "insert into cozinha (mesa,descricao,obs,entrada,qtde,garcom,tempopreparo,duracao,atraso,numero,empresa,"
      "recnovendadet) values ");
  // An item shown already keeps its entry, its preparation time and its
  // conclusion; minutes and delay count from its own entry.
  const QString fim = QStringLiteral(
                          " on duplicate key update duracao=timestampdiff(MINUTE,entrada,coalesce(saida,") +
                      agoraSql +
                      QStringLiteral(")),atraso=timestampdiff(MINUTE,entrada,coalesce(saida,") + agoraSql +
                      QStringLiteral("))-values(tempopreparo),garcom=values(garcom),obs=values(obs)");
  QStringList linhas;
  // Clearing the list starts the next batch. The empty check matters for the last call, when no
  // rows are left over and the insert would have no values.
  const auto gravar = [&] {
    if (linhas.isEmpty()) return;
    e.Executar(inicio + linhas.join(QLatin1Char(',')) + fim);
    linhas.clear();
  };
  // The columns by their place in the select above.
  enum { cMesa, cNumero, cEmpresa, cRecno, cQtde, cDescricao, cDetalhada, cEntrada, cMinutos, cVendedor, cGarcomVenda, cTempo };
  // Appends a trailing comma, so it fits any column but the last, which is the record number added
  // as a plain number.
  const auto texto = [](QString& linha, const QString& valor) {
    linha += QLatin1Char('\'');
    linha += EscaparSql(valor);
    linha += QStringLiteral("',");
  };
  for (q.First(); !q.Eof(); q.Next()) {
    const int tempo = int(q.Fields(cTempo).AsInteger());
    QString garcom = q.Fields(cVendedor).AsString().trimmed();
    if (garcom.isEmpty()) garcom = q.Fields(cGarcomVenda).AsString().trimmed();
    // An entry the server cannot count from (none, or a zero date) is none.
    const TCampo minutos = q.Fields(cMinutos);
    QString linha;
    linha.reserve(200);
    linha += QLatin1Char('(');
    // Text is cut before it is escaped; cutting afterwards could split an escape sequence and
    // break the statement.
    texto(linha, q.Fields(cMesa).AsString().left(4));
    texto(linha, q.Fields(cDescricao).AsString().left(60));
    texto(linha, RegrasSalao::NotaCozinha(q.Fields(cDetalhada).AsString()).left(60));
    if (minutos.IsNull())
      linha += QStringLiteral("NULL,");
    else
      texto(linha, q.Fields(cEntrada).AsString());
    linha += LiteralSql(q.Fields(cQtde).AsFloat());
    linha += QLatin1Char(',');
    texto(linha, garcom.left(40));
    linha += QString::number(tempo);
    linha += QLatin1Char(',');
    if (minutos.IsNull()) {
      linha += QStringLiteral("NULL,NULL");
    } else {
      linha += QString::number(minutos.AsInteger());
      linha += QLatin1Char(',');
      // Negative while there is time left: 12 minutes gone of 20 gives -8.
      linha += QString::number(minutos.AsInteger() - tempo);
    }
    linha += QLatin1Char(',');
    texto(linha, q.Fields(cNumero).AsString().left(20));
    texto(linha, q.Fields(cEmpresa).AsString().left(15));
    linha += QString::number(q.Fields(cRecno).AsInteger());
    linha += QLatin1Char(')');
    linhas << linha;
    if (linhas.size() >= kLoteCozinha) gravar();
  }
  gravar();
  // Dishes whose item was deleted or removed while in preparation.
  e.Executar(QStringLiteral(
      "update cozinha c left join vendadet d on d.recno=c.recnovendadet set c.obs='Cancelado',c.atraso=-9999 "
      "where c.saida is null and (d.recno is null or d.tipo='R') and (c.obs<>'Cancelado' or c.obs is null "
      "or c.atraso<>-9999 or c.atraso is null)"));
}

// The bare date compares as midnight: with today the 10th, rows concluded up to the end of the 7th
// go and the 8th stays. Dishes in preparation have a null `saida`, which no comparison matches, so
// they are kept.
void Purgar(EscritaRede& e, const QDate& hoje) {
  e.Executar(QStringLiteral("delete from cozinha where saida<") +
             TextoSql(hoje.addDays(-2).toString(QStringLiteral("yyyy-MM-dd"))));
}

std::vector<TLinhaCozinha> Linhas(TConexao& rede) {
  TConsulta q(&rede);
  // MySQL sorts nulls first in ascending order, which is what brings unconcluded dishes to the
  // top. The fields below are read by position in this list.
  q.SetSQL(QStringLiteral("select recno,recnovendadet,mesa,descricao,obs,garcom,entrada,saida,duracao,atraso,"
                          "tempopreparo,qtde,numero,empresa from cozinha order by saida,atraso desc,mesa,recno"));
  q.Open();
  std::vector<TLinhaCozinha> linhas;
  linhas.reserve(size_t(q.RecordCount()));
  for (q.First(); !q.Eof(); q.Next()) {
    TLinhaCozinha l;
    l.Recno = q.Fields(0).AsInteger();
    l.RecnoVendaDet = q.Fields(1).AsInteger();
    l.Mesa = q.Fields(2).AsString();
    l.Descricao = q.Fields(3).AsString();
    l.Obs = q.Fields(4).AsString();
    l.Garcom = q.Fields(5).AsString();
    // A null leaves the member unset, so a dish without a known entry is distinguishable from one
    // with zero minutes.
    if (!q.Fields(6).IsNull()) l.Entrada = q.Fields(6).AsDateTime();
    if (!q.Fields(7).IsNull()) l.Saida = q.Fields(7).AsDateTime();
    if (!q.Fields(8).IsNull()) l.Duracao = int(q.Fields(8).AsInteger());
    if (!q.Fields(9).IsNull()) l.Atraso = int(q.Fields(9).AsInteger());
    l.TempoPreparo = int(q.Fields(10).AsInteger());
    l.Qtde = q.Fields(11).AsFloat();
    l.Numero = q.Fields(12).AsString();
    l.Empresa = q.Fields(13).AsString();
    linhas.push_back(l);
  }
  return linhas;
}

bool Concluir(EscritaRede& e, qint64 recno, qint64 recnoVendaDet, const QDateTime& agora) {
  const QString quando = dataHoraCozinha(agora);
  // The `saida is null` condition makes the update itself the check: if two displays conclude the
  // same dish, the second changes no row, gets false and leaves the first time intact.
  if (e.Executar(QStringLiteral("update cozinha set saida=") + quando + QStringLiteral(" where recno=") +
                 QString::number(recno) + QStringLiteral(" and saida is null")) == 0)
    return false;
  // Reached only by the call that concluded the row, so both tables carry the same time. An item
  // deleted meanwhile matches nothing here, and the result is still true.
  e.Executar(QStringLiteral("update vendadet set terminoservico=") + quando + QStringLiteral(" where recno=") +
             QString::number(recnoVendaDet));
  return true;
}

}  // namespace DadosCozinha
