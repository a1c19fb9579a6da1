/*
 * Keeps restaurant sales in the database: headers in venda, lines in vendadet and the table rows
 * in mesas that name the open sale. Statements are built by comando on the connection of one
 * shared write, m_escrita, so the reads made through Abrir see what the same write has already
 * changed. An order runs product, table, header, line, total and then stock; the total comes after
 * the line because it may be summed from the stored rows. Before such a sum recalcularServico
 * refreshes the TXSERVICO row, whose fee depends on the other items and the discount. Two stations
 * working on one table are kept apart by locking reads and by updates that repeat the expected old
 * value in their where clause. Cancellations copy headers and lines under a CV number and leave
 * removing the originals to the caller.
 */
#include "restaurant/dados/venda_mesa_dados.h"
#include <algorithm>
#include <cmath>
#include <optional>

#include <QStringList>

#include "restaurant/dados/salao_dados.h"
#include "restaurant/regras/melvora_regras.h"
#include "shared/escrita_rede.h"
#include "shared/dados/nucleo.h"
#include "shared/rotinas_data.h"
#include "shared/rotinas_numero.h"
#include "stock/dados/rotinas_movimento.h"
#include "stock/regras/grade_venda_regras.h"

namespace {

using ValoresMesa = std::vector<std::pair<QString, QVariant>>;

QString textoMesa(const TConsulta& q, const char* nome) { return TextoDaConsulta(q, nome); }
double numeroMesa(const TConsulta& q, const char* nome) { return NumeroDaConsulta(q, nome); }

// The columns of an insert, their `:v_` markers and the values bound to them.
void colunasInseridas(const ValoresMesa& campos, QStringList& nomes, QStringList& marcas, ValoresMesa& valores) {
  // The v_ prefix keeps the markers of the columns apart from those a statement adds itself, such
  // as :numero_novo in inserirVendaNumerada. The three lists grow in step, so the nth marker
  // belongs to the nth column.
  for (const auto& [nome, valor] : campos) {
    nomes << nome;
    marcas << QStringLiteral(":v_") + nome;
    valores.emplace_back(QStringLiteral("v_") + nome, valor);
  }
}

// The conflict a whole write runs again for.
[[noreturn]] void conflitoMesa(const QString& texto) { throw ErroBanco(texto, 1213); }

// The items of a sale that count in its total (a removed one does not; an
// item without a type is an ordinary one).
const char* const kItemContado = " and coalesce(tipo,'')<>'R'";
// A read a total is then written from: the rows as they stand, held to the
// write's end. A read of the write's snapshot may miss a line another
// station committed since, and the total written would leave it out; held,
// another station's line waits for this write and its total counts both.
const char* const kLinhasDaEscrita = " for update";

// The emptied headers of a company (`:ev`), first the oldest: kind "1", no
// plate and no line of their own date. Joined to their lines and kept where
// none joined (the server stops at a header's first line), which the server
// plans more cheaply than the same test as a subquery.
const char* const kCabecalhosVazios =
    "from venda v left join vendadet d on d.numero=coalesce(v.numero,'') and d.empresa=coalesce(v.empresa,'') and "
    "d.data=v.data where v.tipo='1' and (v.placa='' or v.placa is null) and coalesce(v.empresa,'')=:ev and d.recno "
    "is null order by v.recno";

// A value of whole centavos: added to a total of them, rounding it moves
// nothing.
bool emCentavos(double valor) { return std::abs(valor * 100 - std::round(valor * 100)) < 1e-6; }

}  // namespace

// A column the result does not have and a cursor past its last row both give an empty string, so
// callers can read from an empty result without testing it first. The price is that a misspelt or
// unselected column raises nothing here.
QString TextoDaConsulta(const TConsulta& q, const char* nome) {
  const auto c = q.FindField(QString::fromLatin1(nome));
  return c && !q.Eof() ? c->AsString() : QString();
}

// Same leniency as TextoDaConsulta, with 0 as the fallback: a result of 0 does not tell a stored
// zero from a missing row or column.
double NumeroDaConsulta(const TConsulta& q, const char* nome) {
  const auto c = q.FindField(QString::fromLatin1(nome));
  return c && !q.Eof() ? c->AsFloat() : 0;
}

// Reads the two tables in the order of their names, not in the order given, and returns them as
// origin and destination. A move from 007 to 003 and one from 003 to 007 both read 003 first, so
// where these reads lock, neither move holds the row the other is waiting for.
std::pair<std::optional<TMesaLida>, std::optional<TMesaLida>> TVendaMesaDados::lerDuasMesas(const QString& origem,
                                                                                           const QString& destino) {
  const auto ler = [&](const QString& mesa) {
    return DadosSalao::MesaDaConsulta(
        Abrir(DadosSalao::SqlMesa(true), {{QStringLiteral("m"), mesa}, {QStringLiteral("e"), m_ctx.Empresa}}));
  };
  std::optional<TMesaLida> o, d;
  if (origem < destino) {
    o = ler(origem);
    d = ler(destino);
  } else {
    d = ler(destino);
    o = ler(origem);
  }
  return {o, d};
}

// Builds the columns of a new table sale but leaves out numero, which each caller supplies its own
// way: inserirCabecalhoMesa from a number it was given, inserirCabecalhoNumerado from the counter.
ValoresMesa TVendaMesaDados::camposCabecalhoMesa(const QString& empresa, const QString& mesa, const QString& cliente,
                                                 const QString& garcom, const QVariant& pessoas, bool comEcf) {
  ValoresMesa campos = {{QStringLiteral("empresa"), empresa},
                        {QStringLiteral("operador"), m_ctx.Operador},
                        {QStringLiteral("tipo"), QStringLiteral("1")},
                        {QStringLiteral("data"), m_ctx.Hoje()},
                        {QStringLiteral("placa"), RegrasMelvora::PlacaMesa(mesa)},
                        {QStringLiteral("cliente"), cliente},
                        {QStringLiteral("vendedor"), garcom}};
  // The number of people is stored in the column frete. An invalid variant leaves the column out
  // of the insert altogether, which is different from writing a zero.
  if (pessoas.isValid()) campos.emplace_back(QStringLiteral("frete"), pessoas);
  campos.emplace_back(QStringLiteral("maquina"), m_ctx.Maquina);
  if (comEcf)
    for (const auto& [coluna, valor] : {std::pair{"NumeroFabricacao", &m_ctx.NumeroFabricacao},
                                        {"Numero_Usuario", &m_ctx.NumeroUsuario},
                                        {"mf_adicional", &m_ctx.MfAdicional},
                                        {"Modelo_Ecf", &m_ctx.ModeloEcf}})
      campos.emplace_back(QLatin1String(coluna), *valor);
  // DataHora formats the context's fixed moment, so the stamps taken within one context agree with
  // each other.
  campos.emplace_back(QStringLiteral("observacao"), RegrasMelvora::CarimboEntrada(m_ctx.DataHora()));
  return campos;
}

// For a caller that already holds a number. No check is made here that the number is free, unlike
// in inserirVendaNumerada.
void TVendaMesaDados::inserirCabecalhoMesa(const QString& empresa, const QString& numero, const QString& mesa,
                                           const QString& cliente, const QString& garcom, const QVariant& pessoas,
                                           bool comEcf) {
  ValoresMesa campos = camposCabecalhoMesa(empresa, mesa, cliente, garcom, pessoas, comEcf);
  campos.emplace_back(QStringLiteral("numero"), numero);
  inserir(QStringLiteral("venda"), campos);
}

// The new header's record number is not handed on; a caller that needs it calls
// inserirVendaNumerada directly.
QString TVendaMesaDados::inserirCabecalhoNumerado(const QString& empresa, const QString& mesa, const QString& cliente,
                                                  const QString& garcom, const QVariant& pessoas, bool comEcf,
                                                  std::optional<TConsulta>* cabecalho) {
  qint64 recno = 0;
  return inserirVendaNumerada(empresa, camposCabecalhoMesa(empresa, mesa, cliente, garcom, pessoas, comEcf), recno,
                              cabecalho);
}

// Inserts a header under the next free VN number. The insert selects from dual only when no venda
// row has that number, so a taken number writes 0 rows and the loop asks the counter again: if 100
// is already in use, the first pass writes nothing and the second tries 101. With an empty company
// the number must be free across the whole of venda; otherwise only within that company.
QString TVendaMesaDados::inserirVendaNumerada(const QString& empresa, const ValoresMesa& campos, qint64& recno,
                                              std::optional<TConsulta>* cabecalho) {
  QStringList nomes, marcas;
  ValoresMesa valores;
  colunasInseridas(campos, nomes, marcas, valores);
  // The look-up the counter would make, in the insert itself.
  const QString sql = QStringLiteral("insert into venda (") + nomes.join(QLatin1Char(',')) +
                      QStringLiteral(",numero) select ") + marcas.join(QLatin1Char(',')) +
                      QStringLiteral(",:numero_novo from dual where not exists (select 1 from venda where "
                                     "numero=:numero_novo") +
                      (empresa.isEmpty() ? QString() : QStringLiteral(" and empresa=:empresa_numero")) +
                      QStringLiteral(")");
  valores.emplace_back(QStringLiteral("empresa_numero"), empresa);
  // Has to stay the last entry, because the loop puts each new number in through valores.back().
  valores.emplace_back(QStringLiteral("numero_novo"), QString());
  QString anterior;
  for (;;) {
    // Takes a number on each pass, so a number found in use is skipped and not offered again by
    // this call.
    const QString n = numero(empresa, QStringLiteral("VN"));
    // A counter giving back a number it gave is not advancing.
    if (n == anterior)
      throw ErroBanco(QStringLiteral("Não foi possível obter o número do documento VN, nada foi gravado !!!"));
    // Remembered so that the next pass can tell a counter that stands still from one that moves
    // on. Without that test a stuck counter on a number in use would loop without end.
    anterior = n;
    valores.back().second = n;
    const TCarimboFiscal carimbo = TCarimboFiscal::Inseridos(QStringLiteral("venda"));
    // Filled only on the path that asks for the written row back. It is moved to the caller after
    // the insert is known to have written, so a rejected number does not touch the caller's
    // optional.
    std::optional<TConsulta> devolvido;
    const quint64 escritas = cabecalho ? m_escrita.ExecutarDevolvendo(comando(sql, valores).TextoFinal(), carimbo,
                                                                      devolvido)
                                       : Executar(sql, valores, carimbo);
    if (escritas == 1) {
      // Read before any other statement runs, since a later insert on the connection would change
      // the last id.
      recno = qint64(m_escrita.UltimoId());
      if (cabecalho) *cabecalho = std::move(devolvido);
      return n;
    }
  }
}

// Formats the stored Agora and does not ask the clock, so calling it twice gives the same text.
QString TContextoMelvora::DataHora() const { return RotinasData::DataHoraTexto(Agora); }

// The numbering function may be empty. Operations that need no number still work then, while
// numero throws as soon as one is asked for.
TVendaMesaDados::TVendaMesaDados(EscritaRede& escrita, const TContextoMelvora& contexto,
                                 std::function<QString(const QString&, const QString&)> numerar)
    : m_escrita(escrita), m_ctx(contexto), m_numerar(std::move(numerar)) {}

// Binds the values by marker name, so the order of the pairs does not matter to the SQL. The query
// belongs to the connection of the write; one opened on another connection would not see its
// uncommitted rows.
TConsulta TVendaMesaDados::comando(const QString& sql, const ValoresMesa& valores) {
  TConsulta q(&m_escrita.Conexao());
  q.SetSQL(sql);
  for (const auto& [nome, valor] : valores) q.ParamByName(nome) = valor;
  return q;
}

// The returned row count is part of the protocol here, not just information: callers compare it
// with 1 or 0 to learn whether a conditional update, insert or delete won against other stations.
quint64 TVendaMesaDados::Executar(const QString& sql, const ValoresMesa& valores, const TCarimboFiscal& carimbo) {
  TConsulta q = comando(sql, valores);
  return m_escrita.Executar(q, carimbo);
}

// Returns the query already open, on its first row or at Eof when nothing matched.
TConsulta TVendaMesaDados::Abrir(const QString& sql, const ValoresMesa& valores) {
  TConsulta q = comando(sql, valores);
  q.Open();
  return q;
}

// Inserts one row and returns its record number. Table and column names go into the text as they
// are, so they must come from code; only the values are bound.
qint64 TVendaMesaDados::inserir(const QString& tabela, const ValoresMesa& campos) {
  QStringList nomes, marcas;
  ValoresMesa valores;
  colunasInseridas(campos, nomes, marcas, valores);
  Executar(QStringLiteral("insert into ") + tabela + QStringLiteral(" (") + nomes.join(QLatin1Char(',')) +
               QStringLiteral(") values (") + marcas.join(QLatin1Char(',')) + QLatin1Char(')'),
           valores, TCarimboFiscal::Inseridos(tabela));
  return qint64(m_escrita.UltimoId());
}

// Asks the counter up to three times and takes the first answer that is not blank. With no
// numbering function the loop body never runs and the error comes at once. It throws instead of
// returning an empty text, so no caller writes a document without a number.
QString TVendaMesaDados::numero(const QString& empresa, const QString& tipo) {
  for (int vez = 0; vez < 3 && m_numerar; ++vez) {
    const QString n = m_numerar(empresa, tipo);
    if (!n.trimmed().isEmpty()) return n;
  }
  throw ErroBanco(QStringLiteral("Não foi possível obter o número do documento ") + tipo +
                  QStringLiteral(", nada foi gravado !!!"));
}

// Builds a column with three outcomes. It is null when the table already names a sale, empty when
// the table is free but no emptied header exists, and otherwise record number and sale number
// joined by a colon, such as 5120:000123. tomarCabecalhoVazio tells the three apart, so both must
// change together. A statement holding this column also needs :ev bound to the company.
QString TVendaMesaDados::ColunaCabecalhoVazio(const QString& numeroVenda) {
  return QStringLiteral("if(trim(coalesce(%1,''))='',coalesce((select concat(v.recno,':',coalesce(v.numero,'')) ")
             .arg(numeroVenda) +
         QLatin1String(kCabecalhosVazios) + QStringLiteral(" limit 1),''),null) as cabecalho_vazio");
}

// Slips the extra column in just before the from clause of the table read. It relies on SqlMesa
// containing the exact text " from mesas ", spaces included, so a change of layout there has to be
// carried over here.
QString TVendaMesaDados::SqlMesaParaAbrir() {
  QString sql = DadosSalao::SqlMesa(true);
  const qsizetype de = sql.indexOf(QLatin1String(" from mesas "));
  sql.insert(de, QLatin1Char(',') + ColunaCabecalhoVazio(QStringLiteral("numerovenda")));
  return sql;
}

// Gives an emptied header a new life with the values in novos and returns its sale number. Success
// is told by recno, which stays 0 when nothing was taken; the text is no proof, since a header may
// have a blank number. The values must include a plate that is not empty: filling it is what
// withdraws the header from other stations.
QString TVendaMesaDados::tomarCabecalhoVazio(const QString& empresa, const ValoresMesa& novos, qint64& recno,
                                             const TConsulta* mesa) {
  recno = 0;
  QStringList colunas;
  // Here the markers carry the bare column names, so the additional marker is called recno_vazio
  // to stay clear of them.
  for (const auto& [nome, valor] : novos) colunas << nome + QStringLiteral("=:") + nome;
  // Claimed by its empty plate: a header another device took meanwhile is
  // passed over.
  const auto tomar = [&](qint64 r) {
    ValoresMesa comRecno = novos;
    comRecno.emplace_back(QStringLiteral("recno_vazio"), r);
    if (Executar(QStringLiteral("update venda set ") + colunas.join(QLatin1Char(',')) +
                     QStringLiteral(" where recno=:recno_vazio and (placa='' or placa is null)"),
                 comRecno, TCarimboFiscal::Registros(QStringLiteral("venda"), {r})) != 1)
      return false;
    // Set only after the update has counted its one row, so a header lost to another station
    // leaves recno at 0 for the next candidate.
    recno = r;
    return true;
  };
  // The first one, as the table's read found it.
  const std::optional<TCampo> lida = mesa ? mesa->FindField(QStringLiteral("cabecalho_vazio")) : std::nullopt;
  // A null column means the table named a sale when it was read, so it says nothing about emptied
  // headers. That case, like a missing table row or column, goes on to the query below.
  if (lida && !mesa->Eof() && !lida->IsNull()) {
    const QString primeiro = lida->AsString();
    const qsizetype dois = primeiro.indexOf(QLatin1Char(':'));
    // No colon means the table's read looked for an emptied header and found none, so the second
    // search is spared. recno is still 0.
    if (dois < 0) return {};
    // For 5120:000123 this claims record 5120 and returns 000123. If another station filled the
    // plate since the read, the claim counts 0 rows and the full list below is tried.
    if (tomar(primeiro.left(dois).toLongLong())) return primeiro.mid(dois + 1);
  }
  // The whole list is read, not just its first row, because each candidate may be lost in turn.
  // The plate test inside tomar decides; this read only proposes.
  TConsulta candidatas = Abrir(QStringLiteral("select v.recno,v.numero ") + QLatin1String(kCabecalhosVazios),
                               {{QStringLiteral("ev"), empresa}});
  for (; !candidatas.Eof(); candidatas.Next())
    if (tomar(candidatas.FieldByName(QStringLiteral("recno")).AsInteger())) return textoMesa(candidatas, "numero");
  return {};
}

// Points the table at a sale on condition that it still holds the number the caller read, passed
// as lido. If two stations read a free table, the first turns it from empty to 000123 and the
// second, still expecting empty, matches no row and gets the conflict. When lido equals numero a
// count other than 1 is accepted, as the table is not changing sale and the update may simply have
// had nothing new to store.
void TVendaMesaDados::ocuparMesa(qint64 recnoMesa, const QString& mesa, const QString& lido, const QString& numero,
                                 const ValoresMesa& novos) {
  QString colunas;
  ValoresMesa valores = novos;
  for (const auto& [nome, valor] : novos) colunas += QLatin1Char(',') + nome + QStringLiteral("=:") + nome;
  valores.insert(valores.end(), {{QStringLiteral("numero_mesa"), numero},
                                 {QStringLiteral("lido_mesa"), lido},
                                 {QStringLiteral("recno_mesa"), recnoMesa}});
  if (Executar(QStringLiteral("update mesas set situacao='F',numerovenda=:numero_mesa") + colunas +
                   QStringLiteral(" where recno=:recno_mesa and coalesce(numerovenda,'')=:lido_mesa"),
               valores) != 1 &&
      lido != numero)
    conflitoMesa(QStringLiteral("A mesa ") + mesa + QStringLiteral(" foi aberta por outro terminal"));
}

// Locks the header until the transaction ends, so what is decided from these columns still holds
// when the sale is written. The column list goes into the SQL as text and must come from code.
TConsulta TVendaMesaDados::vendaDaMesaTravada(const QString& colunas, const QString& numero, const QString& empresa) {
  return Abrir(QStringLiteral("select ") + colunas +
                   QStringLiteral(" from venda where empresa=:e and numero=:n limit 0,1 for update"),
               {{QStringLiteral("e"), empresa}, {QStringLiteral("n"), numero}});
}

// Does nothing when there is no NucleoDados or it returns an empty command. Otherwise the log
// entry goes through m_escrita, like the data it describes.
void TVendaMesaDados::Log(const QString& operacao, const QString& detalhe) {
  if (!NucleoDados) return;
  const QString comando = NucleoDados->ComandoLog(operacao, detalhe);
  if (!comando.isEmpty()) m_escrita.Executar(comando);
}

// ---------------------------------------------------------------------------
// Terminal orders

TItemLancado TVendaMesaDados::LancarVendaTerminal(const TPedidoTerminal& p) {
  // The blank test trims, but the company is then used exactly as the order gave it.
  const QString empresa = p.Empresa.trimmed().isEmpty() ? m_ctx.Empresa : p.Empresa;
  TItemLancado r;
  // The product first: without it nothing is written. Read with it, in one
  // statement: its tax row's rate and the waiter's commission.
  const QString colunasProduto =
      QStringLiteral(
      "select e.recno,e.saldo,e.tipoproduto,e.detalhada,e.empresa,e.unidade,e.precovenda,e.tributaria,e.codigo,"
      "e.codigofornecedor,e.descricao,t.codigo is not null as tem_tributo,t.icms as icms_tributo,t.reducao as "
      "reducao_tributo,(select v.percentual from vendedor v where v.nome=:g limit 0,1) as percentual_garcom") +
      // With one company the stock moved is the code's row whatever its
      // company: this one, when it is the code's only row.
      (m_ctx.MultiEmpresa ? QString()
                          : QStringLiteral(",(select count(*) from estoque s where s.codigo=e.codigo) as linhas_codigo")) +
      QStringLiteral(" from estoque e left join tributo t on t.codigo=coalesce(e.tributaria,'') where e.empresa=:e and ");
  // Both product look-ups share these values, including the waiter's name that the commission
  // subquery needs.
  const ValoresMesa chaveProduto = {
      {QStringLiteral("e"), empresa}, {QStringLiteral("c"), p.Produto}, {QStringLiteral("g"), p.Garcom}};
  // Remembers which key found the product. A match by supplier code does not allow the stock step
  // at the end to reuse this row, because stock is looked up by codigo.
  bool porCodigo = true;
  TConsulta produto = Abrir(colunasProduto + QStringLiteral("e.codigo=:c limit 0,1"), chaveProduto);
  if (produto.IsEmpty()) {
    porCodigo = false;
    // The supplier code is tried only after the product code has found nothing, so a product's own
    // code wins when the same text is also another product's supplier code.
    produto = Abrir(colunasProduto + QStringLiteral("e.codigofornecedor=:c limit 0,1"), chaveProduto);
  }
  // No line, header or table has been touched yet, so the caller gets back the result as it was
  // created.
  if (produto.IsEmpty()) return r;
  // tem_tributo separates a product without a tax row, which gets 0 here, from one whose tax row
  // goes through AliquotaIcms.
  const double icms = produto.FieldByName(QStringLiteral("tem_tributo")).AsInteger() != 0
                          ? RegrasMelvora::AliquotaIcms(numeroMesa(produto, "icms_tributo"),
                                                        numeroMesa(produto, "reducao_tributo"))
                          : 0;
  const double precoProduto = RotinasNumero::Arredonda2(numeroMesa(produto, "precovenda"));
  const double qtde = RotinasNumero::TextoParaValor(p.Quantidade);
  QString detalhada = textoMesa(produto, "detalhada");
  // The order's note is added in braces after the product's own text: Suco with the note sem gelo
  // becomes "Suco { sem gelo }".
  if (!p.Observacao.isEmpty()) detalhada += QStringLiteral(" { ") + p.Observacao + QStringLiteral(" }");
  // The columns that delivery and table orders share. Price, total, number, date, company and
  // machine are added by each branch, since they are settled differently.
  ValoresMesa item = {{QStringLiteral("codigo"), textoMesa(produto, "codigo")},
                      {QStringLiteral("codigofornecedor"), textoMesa(produto, "codigofornecedor")},
                      {QStringLiteral("descricao"), textoMesa(produto, "descricao")},
                      {QStringLiteral("inicioservico"), m_ctx.Agora},
                      {QStringLiteral("icms"), icms},
                      {QStringLiteral("qtde"), qtde},
                      {QStringLiteral("sittrib"), textoMesa(produto, "tributaria")},
                      {QStringLiteral("unidade"), textoMesa(produto, "unidade")},
                      {QStringLiteral("tipo"), QStringLiteral("1")},
                      {QStringLiteral("vendedor"), p.Garcom},
                      {QStringLiteral("empresabaixa"), textoMesa(produto, "empresa")},
                      {QStringLiteral("detalhada"), detalhada}};

  // Here p.Mesa carries the order's number, not a table's name, and becomes the line's numero. The
  // branch returns before any header, total or stock step. Its price with MaiorValorPizza is the
  // higher of the two: 42.50 against a product price of 39.90 gives 42.50.
  if (p.Mesa.startsWith(QLatin1String("PD"))) {
    // A delivery order: its item only.
    const double preco = p.MaiorValorPizza ? RotinasNumero::Arredonda2(std::max(p.ValorPizza, precoProduto))
                                           : precoProduto;
    item.insert(item.end(), {{QStringLiteral("maquina"), p.Maquina},
                             {QStringLiteral("empresa"), empresa},
                             {QStringLiteral("numero"), p.Mesa},
                             {QStringLiteral("data"), m_ctx.Hoje()},
                             {QStringLiteral("precovenda"), preco},
                             {QStringLiteral("total"), RegrasMelvora::TotalItem(qtde, preco, 0, 0, m_ctx.ModoTotal)}});
    r.Recno = inserir(QStringLiteral("vendadet"), item);
    r.Numero = p.Mesa;
    r.Lancado = true;
    return r;
  }

  // The table and the header of the sale it names, held until the write
  // ends: a second device ordering for it waits here and then finds the
  // sale this one opened.
  const TConsulta mesa = Abrir(SqlMesaComVenda(), {{QStringLiteral("m"), p.Mesa}, {QStringLiteral("e"), empresa}});
  // The name is compared again in code because the server's text comparison can be looser, for
  // instance about upper and lower case. Leaving here still means nothing was written.
  if (mesa.IsEmpty() || textoMesa(mesa, "mesa") != p.Mesa) return r;
  // Trimmed so that a number made only of spaces counts as a free table, in line with the trim in
  // the join of SqlMesaComVenda.
  const QString vendaDaMesa = textoMesa(mesa, "numerovenda").trimmed();
  const QString entrada = RegrasMelvora::CarimboEntrada(m_ctx.DataHora());
  const QString placa = RegrasMelvora::PlacaMesa(p.Mesa);
  // 0 stands for no header yet. It stays 0 when the table names a sale that venda does not hold
  // for this company and when no emptied header could be taken; both cases lead to the insert
  // further down.
  qint64 recnoVenda = 0;
  // Whether the sale's sums are read for a service row (below).
  bool lerServico = true;
  // Starts as the order's waiter and gives way to the header's if it has one. This value goes to
  // the table row, while the new line keeps p.Garcom, so commission follows whoever took the
  // order.
  QString numeroVenda, vendedor = p.Garcom;
  QDate data = m_ctx.Hoje();
  if (!vendaDaMesa.isEmpty()) {
    // Its header's defaults (the order's waiter and customer where it has
    // none, the entry note) go with its total below.
    if (!mesa.FieldByName(QStringLiteral("venda_recno")).IsNull()) {
      // The header was locked together with the table, so it can be used without a second read.
      recnoVenda = mesa.FieldByName(QStringLiteral("venda_recno")).AsInteger();
      numeroVenda = vendaDaMesa;
      lerServico = mesa.FieldByName(QStringLiteral("venda_servico")).AsInteger() != 0;
      if (!textoMesa(mesa, "venda_vendedor").trimmed().isEmpty()) vendedor = textoMesa(mesa, "venda_vendedor");
      // A line added after midnight to a sale opened the day before takes the header's date. Lines
      // and headers are joined by date as well as number in kCabecalhosVazios, so a line with
      // another date would not count as the header's.
      if (mesa.FieldByName(QStringLiteral("venda_data")).AsDate().isValid())
        data = mesa.FieldByName(QStringLiteral("venda_data")).AsDate();
    }
  } else {
    // An emptied header is reused, with its number.
    numeroVenda = tomarCabecalhoVazio(empresa,
                                      {{QStringLiteral("placa"), placa},
                                       {QStringLiteral("data"), m_ctx.Hoje()},
                                       {QStringLiteral("cliente"), m_ctx.ClientePadrao},
                                       {QStringLiteral("vendedor"), p.Garcom},
                                       {QStringLiteral("operador"), m_ctx.Operador},
                                       {QStringLiteral("observacao"), entrada}},
                                      recnoVenda);
  }
  // Covers a free table with no header to reuse and a table whose sale has no header. In the
  // second case the table passes from the old number to the new one, which ocuparMesa checks
  // against the old.
  if (recnoVenda == 0) {
    numeroVenda = inserirVendaNumerada(empresa, {{QStringLiteral("maquina"), p.Maquina},
                                                   {QStringLiteral("operador"), m_ctx.Operador},
                                                   {QStringLiteral("tipo"), QStringLiteral("1")},
                                                   {QStringLiteral("empresa"), empresa},
                                                   {QStringLiteral("data"), m_ctx.Hoje()},
                                                   {QStringLiteral("placa"), placa},
                                                   {QStringLiteral("cliente"), m_ctx.ClientePadrao},
                                                   {QStringLiteral("vendedor"), p.Garcom},
                                                   {QStringLiteral("observacao"), entrada}},
                                       recnoVenda);
  }
  // The table occupied by this sale, while it still holds what was read.
  ocuparMesa(mesa.FieldByName(QStringLiteral("recno")).AsInteger(), p.Mesa, vendaDaMesa, numeroVenda,
             {{QStringLiteral("garcom"), vendedor}, {QStringLiteral("ultimopedido"), m_ctx.Agora}});

  // The waiter's commission.
  const double comissao = p.Garcom.isEmpty() ? 0 : numeroMesa(produto, "percentual_garcom");
  // Unlike the delivery branch, this takes the order's price as given, without comparing it with
  // the product's. With MaiorValorPizza set and a price of 0 it falls back to the product's
  // rounded price.
  const double preco = p.MaiorValorPizza && p.Preco > 0 ? p.Preco : precoProduto;
  const double total = RegrasMelvora::TotalItem(qtde, preco, 0, 0, m_ctx.ModoTotal);
  // Uses the header's number and date settled above. The commission amount is worked out on the
  // line's total, not on its unit price.
  item.insert(item.end(), {{QStringLiteral("maquina"), p.Maquina},
                           {QStringLiteral("empresa"), empresa},
                           {QStringLiteral("numero"), numeroVenda},
                           {QStringLiteral("data"), data},
                           {QStringLiteral("precovenda"), preco},
                           {QStringLiteral("total"), total},
                           {QStringLiteral("comissao"), comissao},
                           {QStringLiteral("vlcomissao"), RegrasMelvora::ComissaoItem(total, comissao)}});
  // Has to come before the total below: when the sale is summed again, the sum finds this line
  // only if it is already stored.
  r.Recno = inserir(QStringLiteral("vendadet"), item);
  r.Numero = numeroVenda;
  r.Lancado = true;

  // The terminal item's after-post rule: the total (with the header's
  // defaults), then the stock. The sale read with the table told whether it
  // holds a service row; one just opened or reused is read for it, and so is
  // a sale a service row is ordered for.
  if (textoMesa(produto, "codigo") == QLatin1String("TXSERVICO")) lerServico = true;
  // The sale read with the table holds its total as its other items make
  // it: raised by this one's.
  SomaTotalTerminal(numeroVenda, empresa, TPadroesCabecalho{p.Garcom, m_ctx.ClientePadrao, entrada}, lerServico,
                    lerServico ? std::nullopt : std::optional(total));
  // The stock row moved is the one read above when that read named the same
  // row (by its code, of this company; with one company, the code's only
  // row); otherwise it is looked for.
  const bool mesmaLinha =
      porCodigo && (m_ctx.MultiEmpresa ? empresa == m_ctx.Empresa
                                       : produto.FieldByName(QStringLiteral("linhas_codigo")).AsInteger() == 1);
  // With several companies the stock row is the one of the context's company, even when the order
  // named a different one. That is why mesmaLinha also requires the two companies to be equal.
  const QString daEmpresa = m_ctx.MultiEmpresa ? QStringLiteral(" and empresa=:e") : QString();
  // Stays empty when the product row can serve again. It is read only in the opposite case, so it
  // always has a value where it is dereferenced.
  std::optional<TConsulta> lida;
  if (!mesmaLinha)
    lida = Abrir(QStringLiteral("select recno,tipoproduto from estoque where codigo=:c") + daEmpresa +
                     QStringLiteral(" limit 0,1"),
                 {{QStringLiteral("c"), textoMesa(produto, "codigo")}, {QStringLiteral("e"), m_ctx.Empresa}});
  const TConsulta& estoque = mesmaLinha ? produto : *lida;
  // Products of type Serviço have no balance to move, and a code with no stock row is passed over
  // without an error. The line and the total stay in both cases.
  if (!estoque.IsEmpty() && textoMesa(estoque, "tipoproduto") != QStringLiteral("Serviço")) {
    TRotinasMovimento rotinas(m_escrita, m_ctx.Hoje(), p.Maquina);
    // The quantity sold leaves the stock, hence the minus; ApagarItensTerminal gives it back with
    // a plus.
    rotinas.MoverSaldo(estoque.FieldByName(QStringLiteral("recno")).AsInteger(), -qtde);
  }
  return r;
}

// Deletes the lines that were not yet sent, returns their quantities to stock and reports how many
// went. Lines that are missing, already sent or marked R are skipped without an error, so the
// count can be lower than the list's length.
int TVendaMesaDados::ApagarItensTerminal(const QList<qint64>& recnos) {
  // Each sale is noted once, so three deleted lines of which two belong to one sale lead to two
  // recalculations, not three.
  std::vector<std::pair<QString, QString>> vendas;
  int apagados = 0;
  for (const qint64 recno : recnos) {
    // Code and quantity must be read before the delete, since the stock and total steps need them
    // when the row is gone.
    const TConsulta item = Abrir(QStringLiteral("select numero,empresa,codigo,qtde from vendadet where recno=:r and "
                                                "(converte='' or converte is null) and coalesce(tipo,'')<>'R'"),
                                 {{QStringLiteral("r"), recno}});
    // A record number listed twice ends here the second time, so its quantity is not returned
    // twice.
    if (item.IsEmpty()) continue;
    // Still unsent when deleted: a slip printed meanwhile keeps its item.
    if (Executar(QStringLiteral("delete from vendadet where recno=:r and (converte='' or converte is null)"),
                 {{QStringLiteral("r"), recno}}) == 0)
      continue;
    // Reached only when the delete itself removed the row, so counting, stock and total follow the
    // deletion and not the earlier read.
    ++apagados;
    const QString numero = textoMesa(item, "numero"), empresa = textoMesa(item, "empresa");
    if (std::find(vendas.begin(), vendas.end(), std::make_pair(numero, empresa)) == vendas.end())
      vendas.emplace_back(numero, empresa);
    const QString daEmpresa = m_ctx.MultiEmpresa ? QStringLiteral(" and empresa=:e") : QString();
    const TConsulta estoque = Abrir(QStringLiteral("select recno,tipoproduto from estoque where codigo=:c") +
                                        daEmpresa + QStringLiteral(" limit 0,1"),
                                    {{QStringLiteral("c"), textoMesa(item, "codigo")}, {QStringLiteral("e"), empresa}});
    // The same exclusion as when the item was ordered: what took nothing from the stock gives
    // nothing back.
    if (!estoque.IsEmpty() && textoMesa(estoque, "tipoproduto") != QStringLiteral("Serviço")) {
      TRotinasMovimento rotinas(m_escrita, m_ctx.Hoje(), m_ctx.Maquina);
      rotinas.MoverSaldo(estoque.FieldByName(QStringLiteral("recno")).AsInteger(),
                         item.FieldByName(QStringLiteral("qtde")).AsFloat());
    }
  }
  // Runs after the last delete, so each total is worked out on the final set of lines.
  for (const auto& [numero, empresa] : vendas) SomaTotalTerminal(numero, empresa);
  return apagados;
}

// Brings the fee in the TXSERVICO row into line with the items and returns what the same read
// learnt about the sale. A discount passed in replaces the stored one for the fee alone; it is not
// saved here. If Escreveu comes back true, Itens was summed before the new fee was written and
// must not be used as the sale's sum.
TVendaMesaDados::TLeituraServico TVendaMesaDados::recalcularServico(const QString& numero, const QString& empresa,
                                                                    std::optional<double> desconto) {
  const ValoresMesa chave = {{QStringLiteral("n"), numero}, {QStringLiteral("e"), empresa}};
  // The sale's rows gone over once: its service rows, the items the
  // service follows, the counted items, and its rows of the company (how
  // many, the highest record number), as they stand and held to the
  // write's end.
  const TConsulta q = Abrir(
      QStringLiteral("select coalesce(sum(codigo='TXSERVICO'),0),coalesce(sum(if(coalesce(tipo,'')<>'R' and "
                     "coalesce(codigo,'') not in ('TXSERVICO','REPIQUE'),total,0)),0),(select "
                     "coalesce(descontototal,0) from venda where numero=:n and empresa=:e limit 0,1),(select tipo from "
                     "venda where numero=:n and empresa=:e limit 0,1),coalesce(sum(if(coalesce(tipo,'')<>'R',total,0)),"
                     "0),coalesce(sum(empresa=:e),0),coalesce(max(if(empresa=:e,recno,null)),0),coalesce(min(if(codigo="
                     "'TXSERVICO' and empresa=:e,recno,null)),min(if(codigo='TXSERVICO',recno,null)),0) from vendadet "
                     "where numero=:n and (empresa=:e or empresa is null)") +
          QLatin1String(kLinhasDaEscrita),
      chave);
  TLeituraServico r;
  if (q.IsEmpty()) return r;
  // The columns are read by position: 0 service rows, 1 sum the fee is based on, 2 stored
  // discount, 3 header type, 4 sum of counted lines, 5 and 6 count and highest record of the
  // company, 7 the service row to fill. A column inserted in the select shifts all those after it.
  r.Itens = q.Fields(4).AsFloat();
  // The stored discount, even when the caller passed another one for the fee.
  r.Desconto = q.Fields(2).AsFloat();
  r.Linhas = q.Fields(5).AsInteger();
  r.UltimoRecno = q.Fields(6).AsInteger();
  // A delivery order's service row is its fee, a price of its own: it does
  // not follow the items.
  if (q.Fields(0).AsInteger() == 0 || q.Fields(3).AsString() == QLatin1String("6")) return r;
  ValoresMesa valores = chave;
  // The base leaves out TXSERVICO and REPIQUE lines, so the fee is not charged on itself and
  // repeating the call on unchanged lines gives the same base.
  valores.emplace_back(QStringLiteral("s"),
                       TaxaServico(q.Fields(1).AsFloat(), desconto.value_or(q.Fields(2).AsFloat())));
  // One row takes the fee (the company's first); another service row of the
  // sale (one of no company) is left at zero, or the bill would charge it twice.
  valores.emplace_back(QStringLiteral("r"), q.Fields(7).AsInteger());
  // One condition serves both the update and its stamp, so the two cannot come to speak of
  // different rows.
  const QString linhas = QStringLiteral("codigo='TXSERVICO' and numero=:n and (empresa=:e or empresa is null)");
  // With record 50 of the company, record 61 of no company and a fee of 8.00, record 50 gets 8.00
  // as price and total and record 61 gets 0 in both.
  Executar(QStringLiteral("update vendadet set precovenda=if(recno=:r,:s,0),total=if(recno=:r,:s,0) where ") + linhas,
           valores,
           TCarimboFiscal::Antes(QStringLiteral("vendadet"), linhas, chave));
  r.Escreveu = true;
  return r;
}

// Writes the sale's total in one of two ways: summed again from the lines, or raised by acrescimo.
// The second is cheaper but trusts the stored total to match the other lines. The header defaults
// go in the same update, saving a second write to the row.
void TVendaMesaDados::SomaTotalTerminal(const QString& numero, const QString& empresa,
                                        const std::optional<TPadroesCabecalho>& padroes, bool servico,
                                        std::optional<double> acrescimo) {
  // Before the sum, because the fee is one of the lines it adds up.
  if (servico) recalcularServico(numero, empresa);
  ValoresMesa valores = {{QStringLiteral("n"), numero}, {QStringLiteral("e"), empresa}};
  if (padroes)
    valores.insert(valores.end(), {{QStringLiteral("g"), padroes->Garcom},
                                   {QStringLiteral("c"), padroes->Cliente},
                                   {QStringLiteral("o"), padroes->Entrada}});
  // Asking for the service forces a fresh sum even when an increase is given, since a changed fee
  // is not part of that increase.
  const bool somar = servico || !acrescimo;
  if (!somar) valores.emplace_back(QStringLiteral("a"), *acrescimo);
  // Summing takes the discount off: lines of 62.50 with 5.00 off store 57.50. Raising does not, as
  // the stored total is already net: 45.00 plus a line of 12.50 also gives 57.50. The defaults
  // fill only a blank waiter or customer, and the note is replaced unless it already contains
  // Entrada.
  Executar((somar ? QStringLiteral("update venda set total=round((select coalesce(sum(d.total),0) from vendadet d "
                                   "where d.numero=:n and (d.empresa=:e or d.empresa is null) and coalesce(d.tipo,'')"
                                   "<>'R'),2)-round(coalesce(descontototal,0),2)")
                  : QStringLiteral("update venda set total=round(coalesce(total,0)+:a,2)")) +
               (padroes ? QStringLiteral(",vendedor=if(coalesce(vendedor,'')='',:g,vendedor),cliente=if(coalesce("
                                         "cliente,'')='',:c,cliente),observacao=if(coalesce(observacao,'') like "
                                         "'%Entrada%',observacao,:o)")
                        : QString()) +
               QStringLiteral(" where numero=:n and empresa=:e"),
           valores, CarimboDocumento(QStringLiteral("venda"), numero, empresa));
}

// Takes :m and :e and returns at most one row. A row of the company itself sorts ahead of one with
// no company. The left join keeps the table when it has no sale, leaving the venda_ columns null
// except venda_servico, which is 0 then. The for update locks the table row and the header
// together, which is what makes a second order for the table wait.
QString TVendaMesaDados::SqlMesaComVenda() {
  return QStringLiteral(
      "select m.recno,m.mesa,m.situacao,m.numerovenda,m.garcom,m.garcompadrao,m.cliente,m.empresa,m.precopromocao,"
      "m.cobrarservicos,m.semcomissaotmp,v.recno as venda_recno,v.vendedor as venda_vendedor,v.data as venda_data,"
      "exists(select 1 from vendadet d where d.numero=v.numero and (d.empresa=:e or d.empresa is null) and "
      "d.codigo='TXSERVICO') as venda_servico from mesas m left join venda v on v.empresa=:e and "
      "v.numero=trim(m.numerovenda) and trim(m.numerovenda)<>'' "
      "where m.mesa=:m and (m.empresa=:e or m.empresa='' or m.empresa is null) order by coalesce(m.empresa,'')=:e "
      "desc limit 0,1 for update");
}

// ---------------------------------------------------------------------------
// The hall

double TVendaMesaDados::SomaTotal(const QString& numero, const QString& empresaDada, const QString& desconto) {
  // The discount comes as text with three meanings: exactly "0" clears it, a value other than zero
  // replaces it, and any other text that reads as zero keeps the stored one. gravarTotal applies
  // the same reading.
  const QString empresa = empresaDada.isEmpty() ? m_ctx.Empresa : empresaDada;
  const ValoresMesa chave = {{QStringLiteral("n"), numero}, {QStringLiteral("e"), empresa}};
  // The service follows the discount this total is about to take (a
  // discount given or cleared here, or the one the sale holds).
  const double descontoDado = desconto == QLatin1String("0") ? 0 : RotinasNumero::TextoParaValor(desconto);
  // An empty optional tells recalcularServico to use the stored discount. A plain 0 would compute
  // the fee as if the sale had none, so the cleared and the kept discount have to be passed
  // differently.
  recalcularServico(numero, empresa,
                    desconto == QLatin1String("0") || descontoDado != 0 ? std::optional(descontoDado) : std::nullopt);
  // Read after the fee was written, so this sum already includes it.
  const TConsulta soma = Abrir(QStringLiteral("select coalesce(sum(total),0) from vendadet where numero=:n and "
                                              "(empresa=:e or empresa is null)") +
                                   QLatin1String(kItemContado) + QLatin1String(kLinhasDaEscrita),
                               chave);
  return gravarTotal(numero, empresa, desconto, soma.Fields(0).AsFloat());
}

// Refreshes a sale after one line was added, trying the cheapest way first: a raise checked
// against the screen's figures, then a raise followed by a look at the rows, then a full sum. The
// new line must already be in vendadet, as the last way finds it only there.
TVendaMesaDados::TTotalDoItem TVendaMesaDados::SomaTotalDoItem(const QString& numero, const QString& empresaVenda,
                                                                std::optional<double> linhaNova,
                                                                std::optional<TTotalGuardado> guardado) {
  const QString empresa = empresaVenda.isEmpty() ? m_ctx.Empresa : empresaVenda;
  TTotalDoItem r;
  // Raising rounds at each step, summing rounds once. Two lines of 10.004 sum to 20.01, but raised
  // one at a time they give 10.00 and then 20.00. Lines with fractions of a centavo therefore take
  // the full sum. An empty empresaVenda does so too, unless the context's company is empty as
  // well.
  if (linhaNova && empresaVenda == empresa && emCentavos(*linhaNova)) {
    // The total raised by the item (a discount of none stored as 0, as a
    // sum written leaves it).
    const ValoresMesa chave = {{QStringLiteral("n"), numero}, {QStringLiteral("e"), empresa}};
    ValoresMesa valores = chave;
    valores.emplace_back(QStringLiteral("x"), *linhaNova);
    const QString elevar = QStringLiteral("update venda set total=round(coalesce(total,0)+:x,2),serie=if(coalesce("
                                          "descontototal,0)=0,'',serie),descontototal=coalesce(descontototal,0) "
                                          "where empresa=:e and numero=:n");
    if (guardado) {
      // While the header holds the total and discount the screen holds, and
      // the sale no service row the items' sum would move, that is all: the
      // total stored is known, and no other station has moved the sale.
      ValoresMesa conferidos = valores;
      // Both figures are compared with a small tolerance, because they come back as floating-point
      // numbers and may not equal the stored decimals exactly.
      conferidos.insert(conferidos.end(),
                        {{QStringLiteral("t"), guardado->Total}, {QStringLiteral("d"), guardado->Desconto}});
      if (Executar(elevar + QStringLiteral(" and abs(coalesce(total,0)-:t)<0.00005 and abs(coalesce(descontototal,0)-"
                                           ":d)<0.00005 and (coalesce(tipo,'')='6' or not exists(select 1 from "
                                           "vendadet d where d.numero=:n and (d.empresa=:e or d.empresa is null) "
                                           "and d.codigo='TXSERVICO'))"),
                   conferidos, CarimboDocumento(QStringLiteral("venda"), numero, empresa)) == 1) {
        // Worked out without another read, as the update has just confirmed the old figures. With
        // 95.00 stored, 5.00 of discount and a line of 12.00, the total is 107.00 and the items
        // come to 112.00.
        r.Total = RotinasNumero::Arredonda2(guardado->Total + *linhaNova);
        r.Desconto = guardado->Desconto;
        r.Itens = RotinasNumero::Arredonda2(r.Total + r.Desconto);
        // Tells the caller that the row count and the highest record number were not read on this
        // path.
        r.LinhasLidas = false;
        return r;
      }
    }
    // Otherwise the header as this write left it, read with the sale's rows
    // as they stand, from their index alone: whether it holds a service
    // row, and its rows of the company. Only a sale holding one has its
    // lines summed.
    if (Executar(elevar, valores, CarimboDocumento(QStringLiteral("venda"), numero, empresa)) == 1) {
      // Reached when no figures were given or the checked raise matched no row, so the line has
      // been added to the total only once. The left join returns the header even without lines,
      // with both counts at 0.
      const TConsulta q = Abrir(
          QStringLiteral("select coalesce(sum(d.empresa=:e),0),coalesce(max(if(d.empresa=:e,d.recno,null)),0),"
                         "coalesce(sum(d.codigo='TXSERVICO'),0),v.total,v.descontototal,v.tipo from venda v left "
                         "join vendadet d on d.numero=:n and (d.empresa=:e or d.empresa is null) where v.empresa=:e "
                         "and v.numero=:n group by v.recno lock in share mode"),
          chave);
      // A delivery order's service row is its fee, a price of its own.
      if (q.Fields(2).AsInteger() == 0 || q.Fields(5).AsString() == QLatin1String("6")) {
        r.Linhas = q.Fields(0).AsInteger();
        r.UltimoRecno = q.Fields(1).AsInteger();
        r.Total = q.Fields(3).AsFloat();
        r.Desconto = q.Fields(4).AsFloat();
        // Total and discount come from the row as stored after the raise; adding them gives the
        // items back without summing the lines.
        r.Itens = RotinasNumero::Arredonda2(r.Total + r.Desconto);
        return r;
      }
    }
  }
  // A sale with a service row comes here after having been raised. That does no harm, because
  // gravarTotal below sets the total outright and does not add to it.
  const TLeituraServico lida = recalcularServico(numero, empresa);
  r.Linhas = lida.Linhas;
  r.UltimoRecno = lida.UltimoRecno;
  if (!lida.Escreveu && empresaVenda == empresa) {
    // No service row to follow the items: the sum and the discount its
    // read found are the sale's.
    r.Itens = lida.Itens;
    r.Desconto = lida.Desconto;
  } else {
    // The fee has just changed, or the company was left to the context, so the figures from the
    // earlier read no longer serve and the lines are summed again.
    const TConsulta soma = Abrir(QStringLiteral("select coalesce(sum(total),0),(select v.descontototal from venda v "
                                                "where v.empresa=:ev and v.numero=:n limit 0,1) from vendadet where "
                                                "numero=:n and (empresa=:e or empresa is null)") +
                                     QLatin1String(kItemContado) + QLatin1String(kLinhasDaEscrita),
                                 {{QStringLiteral("n"), numero}, {QStringLiteral("e"), empresa}, {QStringLiteral("ev"), empresaVenda}});
    r.Itens = soma.Fields(0).AsFloat();
    r.Desconto = soma.Fields(1).AsFloat();
  }
  // The discount goes over as text because gravarTotal chooses its branch by the text.
  r.Total = gravarTotal(numero, empresa, RotinasNumero::TextoGeral(r.Desconto), r.Itens);
  return r;
}

// Sets the header's total from a sum of lines the caller has already made and returns what was
// stored. The text "0" removes the discount; see the branches for the rest.
double TVendaMesaDados::gravarTotal(const QString& numero, const QString& empresa, const QString& desconto,
                                    double itens) {
  const ValoresMesa chave = {{QStringLiteral("n"), numero}, {QStringLiteral("e"), empresa}};
  ValoresMesa valores = chave;
  if (desconto == QLatin1String("0")) {
    // With the discount gone the total is the rounded sum itself, and serie is emptied in the same
    // update.
    const double total = RotinasNumero::Arredonda2(itens);
    valores.emplace_back(QStringLiteral("t"), total);
    Executar(QStringLiteral("update venda set descontototal=0,serie='',total=:t where empresa=:e and numero=:n"),
             valores, CarimboDocumento(QStringLiteral("venda"), numero, empresa));
    return total;
  }
  double d = RotinasNumero::TextoParaValor(desconto);
  // No new discount was given, so the stored one applies. It is read with a lock, which keeps
  // another station from changing it between this read and the update that writes it back.
  if (d == 0) {
    const TConsulta venda = Abrir(
        QStringLiteral("select descontototal from venda where empresa=:e and numero=:n limit 0,1") +
            QLatin1String(kLinhasDaEscrita),
        chave);
    d = numeroMesa(venda, "descontototal");
  }
  // Lines of 112.00 with a discount of 5.00 give 107.00. Nothing here stops a discount larger than
  // the items from giving a negative total.
  const double total = RotinasNumero::Arredonda2(itens - d);
  valores.emplace_back(QStringLiteral("d"), d);
  valores.emplace_back(QStringLiteral("t"), total);
  Executar(QStringLiteral("update venda set descontototal=:d,total=:t where empresa=:e and numero=:n"), valores,
           CarimboDocumento(QStringLiteral("venda"), numero, empresa));
  return total;
}

// Stores the plain sum of the counted lines as the total, after the fee has been refreshed. Unlike
// SomaTotal it neither takes the discount off nor changes descontototal. The company is used as
// given, without falling back to the context's.
double TVendaMesaDados::TotalSemRemovidos(const QString& numero, const QString& empresa) {
  const ValoresMesa chave = {{QStringLiteral("n"), numero}, {QStringLiteral("e"), empresa}};
  recalcularServico(numero, empresa);
  const double soma = RotinasNumero::Arredonda2(
      Abrir(QStringLiteral("select coalesce(sum(total),0) from vendadet where numero=:n and (empresa=:e or empresa "
                           "is null)") +
                QLatin1String(kItemContado) + QLatin1String(kLinhasDaEscrita),
            chave)
          .Fields(0)
          .AsFloat());
  ValoresMesa valores = chave;
  valores.emplace_back(QStringLiteral("t"), soma);
  Executar(QStringLiteral("update venda set total=:t where empresa=:e and numero=:n"), valores,
           CarimboDocumento(QStringLiteral("venda"), numero, empresa));
  return soma;
}

// The sign is the caller's: the quantity is passed on unchanged. A quantity of 0 ends before any
// statement runs.
void TVendaMesaDados::MoverEstoque(const QString& codigo, const QString& empresa, double qtde) {
  if (qtde == 0) return;
  TRotinasMovimento rotinas(m_escrita, m_ctx.Hoje(), m_ctx.Maquina);
  rotinas.AtualizaSaldo(QString(), empresa, QStringLiteral("codigo"), codigo, qtde, QStringLiteral("1"), false);
}

namespace {

// Two of the printer columns are trimmed and put in upper case, so later comparisons do not depend
// on how they were typed; impressoramelvorapapel is kept as stored.
TProdutoItemSalao produtoItemSalao(const TConsulta& q) {
  return TProdutoItemSalao{textoMesa(q, "tipoproduto"),
                           textoMesa(q, "impressoramelvora").trimmed().toUpper(),
                           textoMesa(q, "impressoramelvorarede").trimmed().toUpper(),
                           textoMesa(q, "impressoramelvorapapel"),
                           textoMesa(q, "PISCST"),
                           textoMesa(q, "COFCST")};
}

// Must list each column produtoItemSalao reads. One missing here would not raise an error there,
// because textoMesa turns an absent column into an empty text.
const char kColunasItemSalao[] = "tipoproduto,impressoramelvora,impressoramelvorarede,impressoramelvorapapel,PISCST,COFCST";

}  // namespace

// The e. prefix ties the list to a statement that calls estoque e and also joins the tables of
// JuncaoRegrasPisCofins, as LerProdutoDoItemSalao does. The static is initialised once, even when
// several threads arrive together.
QString ColunasProdutoDoItemSalao() {
  // Written once: every item reads its product by it.
  static const QString lista = [] {
    QStringList colunas;
    for (const QString& c :
         (QStringLiteral("recno,codigo,empresa,descricao,ativo,saldo,") + QLatin1String(kColunasItemSalao))
             .split(QLatin1Char(',')))
      colunas << QStringLiteral("e.") + c;
    return colunas.join(QLatin1Char(',')) + ColunasRegrasPisCofins();
  }();
  return lista;
}

// The query must stand on a row. Codigo and Empresa keep what was asked for, while Saldo holds
// what the row has stored; the two can differ where the server's comparison is loose. The tax
// rules are read last because they need the two CST values filled just before.
TProdutoDoItemSalao ProdutoDoItemSalaoDaConsulta(const TConsulta& q, const QString& codigo, const QString& empresa) {
  TProdutoDoItemSalao r;
  r.Codigo = codigo;
  r.Empresa = empresa;
  r.Saldo.Recno = q.FieldByName(QStringLiteral("recno")).AsInteger();
  r.Saldo.Codigo = textoMesa(q, "codigo");
  r.Saldo.Empresa = textoMesa(q, "empresa");
  r.Saldo.Descricao = textoMesa(q, "descricao");
  r.Saldo.TipoProduto = textoMesa(q, "tipoproduto");
  r.Saldo.Ativo = textoMesa(q, "ativo");
  r.Saldo.Saldo = numeroMesa(q, "saldo");
  r.Produto = produtoItemSalao(q);
  r.RegrasPisCofins = RegrasPisCofinsDaConsulta(q, r.Produto.PisCst, r.Produto.CofinsCst);
  return r;
}

// Works on a plain connection, outside any write, and returns nothing when the product does not
// exist for the company. With perguntarKits the same statement also asks about kits, saving a
// round trip.
std::optional<TProdutoDoItemSalao> LerProdutoDoItemSalao(TConexao& conexao, const QString& codigo,
                                                         const QString& empresa, bool perguntarKits) {
  // The kits question is whether kitprima holds any row at all, not whether this product has a
  // kit, so the answer is the same for every product.
  const auto ler = [&](bool comKits) {
    TConsulta q(&conexao);
    q.SetSQL(QStringLiteral("select ") + ColunasProdutoDoItemSalao() +
             (comKits ? QStringLiteral(",exists(select 1 from kitprima) as temkitprima") : QString()) +
             QStringLiteral(" from estoque e") + JuncaoRegrasPisCofins(QStringLiteral("e")) +
             QStringLiteral(" where e.codigo=:c and e.empresa=:e limit 0,1"));
    q.ParamByName(QStringLiteral("c")) = codigo;
    q.ParamByName(QStringLiteral("e")) = empresa;
    q.Open();
    std::optional<TProdutoDoItemSalao> r;
    if (q.IsEmpty()) return r;
    r = ProdutoDoItemSalaoDaConsulta(q, codigo, empresa);
    if (comKits) r->TemKitPrima = q.FieldByName(QStringLiteral("temkitprima")).AsInteger() != 0;
    return r;
  };
  if (!perguntarKits) return ler(false);
  // Only a missing table leads to the second attempt; other database errors go on to the caller.
  // TemKitPrima then keeps its initial value.
  try {
    return ler(true);
  } catch (const ErroBanco& e) {
    // Without the kits' table the product alone (its question asked apart).
    if (e.Codigo != CodigoErro::TabelaInexistente) throw;
    return ler(false);
  }
}

// The short form of the product read, inside the current write. The absence of a row is reported
// as nullopt, so it cannot be mistaken for a product with blank fields.
std::optional<TProdutoItemSalao> TVendaMesaDados::ProdutoItemSalao(const QString& codigo, const QString& empresa) {
  const TConsulta q = Abrir(QStringLiteral("select ") + QLatin1String(kColunasItemSalao) +
                                QStringLiteral(" from estoque where codigo=:c and empresa=:e limit 0,1"),
                            {{QStringLiteral("c"), codigo}, {QStringLiteral("e"), empresa}});
  if (q.IsEmpty()) return std::nullopt;
  return produtoItemSalao(q);
}

// For callers that have read the product already: its type is handed over, where the other
// overload passes an empty text in that place.
void TVendaMesaDados::MoverEstoque(const TProdutoItemSalao& produto, const QString& codigo, const QString& empresa,
                                   double qtde) {
  if (qtde == 0) return;
  TRotinasMovimento rotinas(m_escrita, m_ctx.Hoje(), m_ctx.Maquina);
  rotinas.AtualizaSaldoLido(produto.TipoProduto, empresa, QStringLiteral("codigo"), codigo, qtde, QStringLiteral("1"),
                            false);
}

// ---------------------------------------------------------------------------
// The terminal pre-bill

QString TVendaMesaDados::GarcomDaMesa(const QString& mesa) {
  // The table's name is first brought to three digits. An unknown table gives an empty text, the
  // same as a table without a waiter.
  return textoMesa(Abrir(QStringLiteral("select garcom from mesas where mesa=:m and (empresa=:e or empresa='' or "
                                        "empresa is null) limit 0,1"),
                         {{QStringLiteral("m"), RegrasMelvora::MesaTresDigitos(mesa)},
                          {QStringLiteral("e"), m_ctx.Empresa}}),
                   "garcom");
}

TPreContaGravada TVendaMesaDados::CriarPreContaTerminal(const QString& mesa, bool semServico) {
  // Replaces the sale's service row, recomputes the total and marks the table. The result is
  // filled along the way and its amounts are read again at the end, so it reports what was stored,
  // not what was first estimated.
  TPreContaGravada r;
  r.Mesa = RegrasMelvora::MesaTresDigitos(mesa);
  const QString& e = m_ctx.Empresa;
  Log(QStringLiteral("Melvora"), QStringLiteral("Pocket Pré Conta Terminal ") + r.Mesa);
  r.Numero = textoMesa(Abrir(QStringLiteral("select numerovenda from mesas where mesa=:m and (empresa=:e or "
                                            "empresa='' or empresa is null) limit 0,1"),
                             {{QStringLiteral("m"), r.Mesa}, {QStringLiteral("e"), e}}),
                       "numerovenda");
  const ValoresMesa chave = {{QStringLiteral("n"), r.Numero}, {QStringLiteral("e"), e}};
  // Removing the earlier service row first means that asking for the pre-bill twice leaves one
  // row, and that the total read below does not contain an old fee.
  Executar(QStringLiteral("delete from vendadet where numero=:n and codigo='TXSERVICO' and empresa=:e"), chave);
  Executar(QStringLiteral("update venda set total=(select coalesce(sum(d.total),0) from vendadet d where "
                          "d.numero=:n and d.empresa=:e and coalesce(d.tipo,'')<>'R') where numero=:n and empresa=:e"),
           chave, CarimboDocumento(QStringLiteral("venda"), r.Numero, e));
  // Besides the total, this supplies the date, waiter and machine that the service row copies from
  // its header.
  const TConsulta venda = Abrir(QStringLiteral("select recno,data,vendedor,maquina,total from venda where numero=:n "
                                               "and empresa=:e limit 0,1"),
                                chave);
  r.Total = numeroMesa(venda, "total");
  if (!semServico && !venda.IsEmpty()) {
    // A first amount, based on the total without service. SomaTotalTerminal may replace it
    // afterwards, which is why Taxa is read again below.
    r.Taxa = RegrasMelvora::TaxaServicoTerminal(r.Total);
    const TConsulta taxa = Abrir(QStringLiteral("select tributaria,icms from estoque where codigo='TXSERVICO' and "
                                                "empresa=:e limit 0,1"),
                                 {{QStringLiteral("e"), e}});
    // Taking the header's date keeps the row joined to its sale where date is part of the match.
    // If estoque has no TXSERVICO product, sittrib is left empty and icms is 0.
    inserir(QStringLiteral("vendadet"), {{QStringLiteral("numero"), r.Numero},
                                         {QStringLiteral("empresa"), e},
                                         {QStringLiteral("codigo"), QStringLiteral("TXSERVICO")},
                                         {QStringLiteral("codigofornecedor"), QStringLiteral("TXSERVICO")},
                                         {QStringLiteral("descricao"), QStringLiteral("TAXA DE SERVIÇOS")},
                                         {QStringLiteral("detalhada"), QStringLiteral("TAXA DE SERVIÇOS")},
                                         {QStringLiteral("qtde"), 1},
                                         {QStringLiteral("unidade"), QStringLiteral("UND")},
                                         {QStringLiteral("tipo"), QStringLiteral("G")},
                                         {QStringLiteral("precovenda"), r.Taxa},
                                         {QStringLiteral("total"), r.Taxa},
                                         {QStringLiteral("sittrib"), textoMesa(taxa, "tributaria")},
                                         {QStringLiteral("icms"), numeroMesa(taxa, "icms")},
                                         {QStringLiteral("data"), venda.FieldByName(QStringLiteral("data")).Value()},
                                         {QStringLiteral("maquina"), textoMesa(venda, "maquina")},
                                         {QStringLiteral("vendedor"), textoMesa(venda, "vendedor")}});
  }
  // The service and the total as the pre-bill prints them: the service on
  // the items less the sale's discount, the discount taken off the total.
  if (!venda.IsEmpty()) {
    SomaTotalTerminal(r.Numero, e);
    // With semServico no row was inserted after the delete, so this sum comes to 0.
    r.Taxa = numeroMesa(Abrir(QStringLiteral("select coalesce(sum(total),0) as total from vendadet where numero=:n and "
                                             "empresa=:e and codigo='TXSERVICO'"),
                              chave),
                        "total");
    r.Total = numeroMesa(Abrir(QStringLiteral("select total from venda where numero=:n and empresa=:e limit 0,1"),
                               chave),
                         "total");
  }
  Executar(QStringLiteral("update mesas set situacao='C' where mesa=:m and (empresa=:e or empresa='' or empresa is "
                          "null)"),
           {{QStringLiteral("m"), mesa}, {QStringLiteral("e"), e}});
  return r;
}

// ---------------------------------------------------------------------------
// Cancellations

QString TVendaMesaDados::CancelaVendaNovo(const QString& numeroVenda, qint64 recnoItem, double qtde) {
  // Records the cancellation of one item, whole or in part, as three rows: a caixa entry, a header
  // of type C and a copy of the line. The original line and its stock are left as they were; that
  // is for the caller to settle.
  const TConsulta venda = Abrir(QStringLiteral("select placa,empresa,cliente,vendedor,nf,observacao,cupomfiscal,"
                                               "serie,modelo,tipo from venda where numero=:n limit 0,1"),
                                {{QStringLiteral("n"), numeroVenda}});
  const TConsulta item = Abrir(QStringLiteral("select * from vendadet where recno=:r"), {{QStringLiteral("r"), recnoItem}});
  // Checked before a CV number is taken, so a missing item uses up no number. The caller sees this
  // as an empty return.
  if (item.IsEmpty()) return {};
  const QString cv = numero(m_ctx.Empresa, QStringLiteral("CV"));
  // Needed for the proportion: cancelling 1 of 4 units worth 50.00 records 50.00 * 1 / 4 = 12.50.
  // An item with quantity 0 cannot be divided that way and its whole total is used.
  const double qtdeItem = numeroMesa(item, "qtde");
  // The cancelled quantity's share of the item's total.
  const double total = qtdeItem == 0 ? numeroMesa(item, "total")
                                     : RotinasNumero::Arredonda2(numeroMesa(item, "total") * qtde / qtdeItem);
  const QString placa = textoMesa(venda, "placa");
  // In this row valor holds the cancelled quantity, not money, and formapagamento holds the item's
  // description. Documento ties it to the sale, as in CV(000123).
  inserir(QStringLiteral("caixa"), {{QStringLiteral("Empresa"), m_ctx.Empresa},
                                    {QStringLiteral("cliente"), textoMesa(venda, "cliente")},
                                    {QStringLiteral("NumeroCaixa"), m_ctx.Maquina},
                                    {QStringLiteral("NumeroDocumento"), RegrasMelvora::MesaDaPlaca(placa)},
                                    {QStringLiteral("DataEmissao"), m_ctx.Hoje()},
                                    {QStringLiteral("DataHoraEmissao"), m_ctx.Agora},
                                    {QStringLiteral("Documento"), QStringLiteral("CV(") + numeroVenda + QLatin1Char(')')},
                                    {QStringLiteral("valor"), qtde},
                                    {QStringLiteral("formapagamento"), textoMesa(item, "descricao")},
                                    {QStringLiteral("vendedor"), textoMesa(item, "vendedor")},
                                    {QStringLiteral("operador"), m_ctx.Operador}});
  // A sale whose number begins with PD is recorded under that number in placa; other sales keep
  // the plate of their table.
  inserir(QStringLiteral("venda"),
          {{QStringLiteral("numero"), cv},
           {QStringLiteral("operador"), m_ctx.Operador},
           {QStringLiteral("empresa"), textoMesa(venda, "empresa")},
           {QStringLiteral("placa"), numeroVenda.startsWith(QLatin1String("PD")) ? numeroVenda : placa},
           {QStringLiteral("cliente"), textoMesa(venda, "cliente")},
           {QStringLiteral("data"), m_ctx.Hoje()},
           {QStringLiteral("vendedor"), textoMesa(venda, "vendedor")},
           {QStringLiteral("nf"), textoMesa(venda, "nf")},
           {QStringLiteral("cupomfiscal"), textoMesa(venda, "cupomfiscal")},
           {QStringLiteral("serie"), textoMesa(venda, "serie")},
           {QStringLiteral("Modelo"), textoMesa(venda, "modelo")},
           {QStringLiteral("observacao"), textoMesa(venda, "observacao")},
           {QStringLiteral("tipo"), QStringLiteral("C")},
           {QStringLiteral("maquina"), m_ctx.Maquina},
           {QStringLiteral("total"), total}});
  // The values are copied as stored, without passing through text. Quantity and total are left out
  // of the list because they are the cancelled share and are added below.
  ValoresMesa copia;
  for (const char* c : {"codigo", "codigofornecedor", "sittrib", "unidade", "vendedor", "empresa", "detalhada",
                        "descricao", "precovenda", "icms", "desconto", "vldesconto", "acrescimo", "vlacrescimo",
                        "comissao", "vlcomissao"})
    copia.emplace_back(QString::fromLatin1(c), item.FieldByName(QString::fromLatin1(c)).Value());
  copia.insert(copia.end(), {{QStringLiteral("numero"), cv},
                             {QStringLiteral("data"), m_ctx.Hoje()},
                             {QStringLiteral("tipo"), QStringLiteral("C")},
                             {QStringLiteral("maquina"), m_ctx.Maquina},
                             {QStringLiteral("qtde"), qtde},
                             {QStringLiteral("total"), total},
                             {QStringLiteral("indic_arrend_truc"), QStringLiteral("T")},
                             {QStringLiteral("indic_producao"), QStringLiteral("P")}});
  inserir(QStringLiteral("vendadet"), copia);
  return cv;
}

// Copies a whole line as cancelled, quantity and total included. numeroCv goes in and out: empty
// on the first call, it receives a new number, and the following calls add their lines to the same
// document. A missing line leaves it unchanged. No header is written here.
void TVendaMesaDados::CancelaVendaDetalhe(QString& numeroCv, qint64 recnoItem) {
  const TConsulta item = Abrir(QStringLiteral("select * from vendadet where recno=:r"), {{QStringLiteral("r"), recnoItem}});
  if (item.IsEmpty()) return;
  if (numeroCv.isEmpty()) numeroCv = numero(textoMesa(item, "empresa"), QStringLiteral("CV"));
  ValoresMesa copia;
  for (const char* c : {"codigo", "codigofornecedor", "sittrib", "unidade", "vendedor", "empresa", "detalhada",
                        "descricao", "precovenda", "icms", "qtde", "desconto", "vldesconto", "acrescimo",
                        "vlacrescimo", "total", "comissao", "vlcomissao"})
    copia.emplace_back(QString::fromLatin1(c), item.FieldByName(QString::fromLatin1(c)).Value());
  copia.insert(copia.end(), {{QStringLiteral("numero"), numeroCv},
                             {QStringLiteral("data"), m_ctx.Hoje()},
                             {QStringLiteral("tipo"), QStringLiteral("C")},
                             {QStringLiteral("maquina"), m_ctx.Maquina},
                             {QStringLiteral("indic_arrend_truc"), QStringLiteral("T")},
                             {QStringLiteral("indic_producao"), QStringLiteral("P")}});
  inserir(QStringLiteral("vendadet"), copia);
}

// Writes the header for a deleted sale and returns the text that describes it. It shares numeroCv
// with CancelaVendaDetalhe, and whichever runs first with an empty number takes one, so header and
// lines end up in the same document in either order. If the sale is not found, the text is empty
// and no number is taken.
QString TVendaMesaDados::CabecalhoVendaExcluida(QString& numeroCv, qint64 recnoVenda, const QString& motivo,
                                                const std::vector<std::pair<QString, QString>>& identidadeEcf) {
  const TConsulta venda = Abrir(QStringLiteral("select * from venda where recno=:r"), {{QStringLiteral("r"), recnoVenda}});
  if (venda.IsEmpty()) return {};
  if (numeroCv.isEmpty()) numeroCv = numero(textoMesa(venda, "empresa"), QStringLiteral("CV"));
  // The deleted sale's own number is kept in Placa, since Numero now holds the CV number.
  ValoresMesa cabecalho = {{QStringLiteral("Numero"), numeroCv},
                           {QStringLiteral("operador"), m_ctx.Operador},
                           {QStringLiteral("Placa"), textoMesa(venda, "numero")},
                           {QStringLiteral("Data"), m_ctx.Hoje()},
                           {QStringLiteral("Observacao"), motivo},
                           {QStringLiteral("Tipo"), QStringLiteral("C")}};
  for (const char* c : {"Empresa", "Cliente", "Vendedor", "NF", "CupomFiscal", "Serie", "Total", "DescontoTotal"})
    cabecalho.emplace_back(QString::fromLatin1(c), venda.FieldByName(QString::fromLatin1(c)).Value());
  // Added after the fixed columns, so the caller's names must not repeat any of those already
  // listed.
  for (const auto& [coluna, valor] : identidadeEcf) cabecalho.emplace_back(coluna, valor);
  inserir(QStringLiteral("venda"), cabecalho);
  // The lines of the returned text are separated by a carriage return alone, with no line feed.
  const QString nl = QStringLiteral("\r");
  return QStringLiteral("Excluída Venda ==>") + textoMesa(venda, "numero") + nl + QStringLiteral("Data   ==>") +
         venda.FieldByName(QStringLiteral("data")).AsDate().toString(QStringLiteral("dd/MM/yyyy")) + nl +
         QStringLiteral("Cliente==>") + textoMesa(venda, "cliente") + nl + QStringLiteral("Vendedor=>") +
         textoMesa(venda, "vendedor") + nl + QStringLiteral("N.Fiscal=>") + textoMesa(venda, "nf") + nl +
         QStringLiteral("Total====>") + RotinasNumero::TextoSimples(numeroMesa(venda, "total"), 2);
}

// Passes the record number on as text, together with the context's company and not the item's.
void TVendaMesaDados::ExcluirVendasGeradas(qint64 recnoItem) {
  TRotinasMovimento rotinas(m_escrita, m_ctx.Hoje(), m_ctx.Maquina);
  rotinas.ExcluirVendasGeradas(QString::number(recnoItem), m_ctx.Empresa);
}

// Uses the same caixa layout as CancelaVendaNovo, with the quantity in valor and the description
// in formapagamento. No sale or CV number is involved, so Documento is a fixed text and the
// operator also stands as vendedor.
void TVendaMesaDados::MarcadorFastFood(const QString& cliente, double qtde, const QString& descricao) {
  inserir(QStringLiteral("caixa"), {{QStringLiteral("Empresa"), m_ctx.Empresa},
                                    {QStringLiteral("cliente"), cliente.trimmed()},
                                    {QStringLiteral("NumeroCaixa"), m_ctx.Maquina},
                                    {QStringLiteral("NumeroDocumento"), QStringLiteral("Fast")},
                                    {QStringLiteral("DataEmissao"), m_ctx.Hoje()},
                                    {QStringLiteral("DataHoraEmissao"), m_ctx.Agora},
                                    {QStringLiteral("Documento"), QStringLiteral("CV - Fast Food")},
                                    {QStringLiteral("valor"), qtde},
                                    {QStringLiteral("formapagamento"), descricao},
                                    {QStringLiteral("vendedor"), m_ctx.Operador},
                                    {QStringLiteral("operador"), m_ctx.Operador}});
}
