// Recording a finished register sale of 50 items, and one of 500, paid with
// cash and 3 instalments (header, items, stock, grid links, the cash row and
// the instalments, as one unit), in the ordinary edition and in the PAF
// edition (every fiscal row carrying its digest), each next to its
// necessary floor in the same run, sale by sale.
//
// The floor is the necessary sale written bare on connections of its own:
// the terminal's lines read (1) and their serial numbers (1, the scratch
// database), then in one transaction (begin and commit, 2) one read of what
// the write needs from the network (whether the sale is recorded already,
// the seller's commission, each product's indicators, ISS, PIS and COFINS
// codes, the lines with grid rows: 1), the header (1), the stock of every
// line in one relative update (1), the item rows in one insert (1), the
// payments as the closing gives them (a cash row and three instalments: 4),
// and the terminal's last-sale mark (1): 13 statements. In the PAF edition
// the same 13, each digest written by the statement that writes its row
// (the header's and the items' computed by their inserts from the values
// they store, the items' with the header's printer counters the write
// knows; the stock's assigned by its update after the balance): nothing is
// read back or stamped apart.
//
// Goals: within 1.5x of the floor at 50 and at 500 items, in both editions;
// 15 statements a sale: the floor's 13, the settling of the queue rows a
// recording interrupted after its commit left pending (one read of the
// local queue: a sale that ends between its commit and the release of its
// replication rows must find them at the next sale), and the server's clock,
// read at most once a second before the transaction opens (the month's log
// table must exist before it: creating it inside would commit the sale half
// way). The PAF sale sends the ordinary sale's statements. Each sale's own
// statements replayed bare are the second figure ("reproducao_",
// "paf_reproducao_"); every row of the PAF sales, the path's, the floor's
// and the replay's, is checked against its digest at the end, and every
// product sold against its stock.
#include <algorithm>
#include <functional>
#include <map>
#include <memory>

#include "bench_servidor.h"
#include "pos/gravacao_venda.h"
#include "schema/generico_db.h"
#include "shared/escrita_rede.h"
#include "shared/integridade_fiscal.h"

namespace {

int g_itens = 0;
const int kVendas = TamanhoBench(20, 4);
int g_numero = 0;
constexpr double kMetaComandosVenda = 15;

void PrepararItens() {
  TConexao& l = FormProceda->VarnelLocal;
  l.Executar(QStringLiteral("delete from itbalcao"));
  QStringList valores;
  for (int i = 0; i < g_itens; ++i)
    valores << QStringLiteral("('P%1','PRODUTO %1','Produto %1','UN',2.5,2,5,'C','*','LOJA','PEDRO')").arg(i);
  l.Executar(QStringLiteral("insert into itbalcao (codigo,descricao,detalhada,unidade,precovenda,qtde,total,tipo,"
                            "imprimiu,empresa,vendedor) values ") +
             valores.join(QLatin1Char(',')));
}

// The closing's rows: a cash row and three instalments.
struct Pagamento {
  const char* Tabela;
  const char* Sufixo;
  double Valor;
};
const Pagamento kPagamentos[] = {
    {"caixa", "-F01", 100}, {"recpag", "-F02", 50}, {"recpag", "-F03", 50}, {"recpag", "-F04", 50}};

void Pagamentos(TGravacaoVenda& u) {
  const TVendaGravar& v = u.Venda();
  for (const Pagamento& p : kPagamentos) {
    if (QLatin1String(p.Tabela) == QLatin1String("caixa"))
      u.Rotinas().Inserir(QStringLiteral("caixa"), {{QStringLiteral("documento"), v.Numero + QLatin1String(p.Sufixo)},
                                                    {QStringLiteral("empresa"), v.Empresa},
                                                    {QStringLiteral("valor"), p.Valor}});
    else
      u.Rotinas().Inserir(QStringLiteral("recpag"), {{QStringLiteral("documento"), v.Numero + QLatin1String(p.Sufixo)},
                                                     {QStringLiteral("cliente"), v.Cliente},
                                                     {QStringLiteral("empresa"), v.Empresa},
                                                     {QStringLiteral("valororiginal"), p.Valor}});
  }
}

struct Medida {
  double Segundos = 0;
  qint64 Comandos = 0;
};

// Every statement the server receives for `trabalho` (on every connection
// of the program), and its time.
Medida Medir(const std::function<void()>& trabalho) {
  TConexao& c = FormProceda->VarnelRede;
  const qint64 antes = ComandosRecebidos(c);
  Medida m;
  m.Segundos = MedirSegundos(trabalho);
  m.Comandos = ComandosRecebidos(c) - antes - 1;
  return m;
}

QString NovoNumero(const char* prefixo) {
  return QStringLiteral("%1-%2/26").arg(QLatin1String(prefixo)).arg(++g_numero, 8, 10, QLatin1Char('0'));
}

Medida Gravar(bool paf) {
  TFormProceda& p = *FormProceda;
  p.VersaoEspecial.Text = paf ? QStringLiteral("PAF") : QString();
  p.LastBuy.Text = NovoNumero(paf ? "VP" : "VN");
  TVendaGravar v = VendaDaSessao();
  v.Cliente = QStringLiteral("JOAO");
  v.Vendedor = QStringLiteral("PEDRO");
  bool gravada = false;
  const Medida m = Medir([&] { gravada = GravarVenda(v, Pagamentos); });
  if (!gravada) fprintf(stderr, "sale %s not recorded\n", qPrintable(v.Numero));
  return m;
}

// The necessary sale written bare (see the opening comment), on
// connections of its own to the terminal's, the scratch and the network
// databases, every value a literal escaped by the client library's rules.
class TPisoVenda {
public:
  TPisoVenda() {
    TFormProceda& p = *FormProceda;
    for (auto [c, origem] : {std::pair{&m_local, &p.VarnelLocal}, {&m_tmp, &p.Tmp}, {&m_rede, &p.VarnelRede}}) {
      c->CopiarDe(*origem);
      c->Connect();
    }
  }

  void Gravar(const QString& numero, bool paf) {
    const QString empresa = QStringLiteral("LOJA"), maquina = QStringLiteral("01"), cliente = QStringLiteral("JOAO"),
                  vendedor = QStringLiteral("PEDRO");
    const QDateTime emissao = QDateTime::currentDateTime();
    const QDate data = emissao.date();
    // The lines, and their serial numbers.
    struct Linha {
      qint64 Recno;
      QString Codigo, Descricao, Detalhada, Unidade, Vendedor;
      double Preco, Qtde, Total;
    };
    std::vector<Linha> linhas;
    {
      TConsulta q(&m_local);
      q.SetSQL(QStringLiteral("select * from itbalcao order by recno"));
      q.Open();
      for (q.First(); !q.Eof(); q.Next())
        linhas.push_back({q.FieldByName(QStringLiteral("recno")).AsInteger(), q.FieldByName(QStringLiteral("codigo")).AsString(),
                          q.FieldByName(QStringLiteral("descricao")).AsString(),
                          q.FieldByName(QStringLiteral("detalhada")).AsString(),
                          q.FieldByName(QStringLiteral("unidade")).AsString(),
                          q.FieldByName(QStringLiteral("vendedor")).AsString(),
                          q.FieldByName(QStringLiteral("precovenda")).AsFloat(),
                          q.FieldByName(QStringLiteral("qtde")).AsFloat(), q.FieldByName(QStringLiteral("total")).AsFloat()});
    }
    QByteArray sql = "select registro,codigofornecedor from serialtmp where ";
    for (size_t i = 0; i < linhas.size(); ++i) {
      sql += i ? " or (codigo=" : "(codigo=";
      AnexarTextoSql(sql, linhas[i].Codigo);
      sql += " and registro=" + QByteArray::number(linhas[i].Recno) + ')';
    }
    m_tmp.ExecutarLatin1(sql + " order by codigofornecedor");

    m_rede.ExecutarLatin1("start transaction");
    // What the write needs of the network, in one read.
    QByteArray codigos, grades, fatias;
    for (size_t i = 0; i < linhas.size(); ++i) {
      if (i) {
        codigos += ',';
        grades += ',';
      }
      AnexarTextoSql(codigos, linhas[i].Codigo);
      AnexarTextoSql(grades, maquina + QString::number(linhas[i].Recno));
    }
    sql = QStringLiteral("(select 0,recno,null,null,null,null,null from venda where empresa=%1 and numero=%2 limit "
                         "0,1) union all (select 1,percentual,null,null,null,null,null from vendedor where nome=%3 and "
                         "empresa=%1 limit 0,1) union all (select 2,codigo,indic_arredondamento,indic_producao,iss,"
                         "piscst,cofcst from estoque where empresa=%1 and codigo in (%4)) union all (select 3,"
                         "id_vendadet,null,null,null,null,null from grademovimento where id_vendadet in (%5))")
              .arg(TextoSql(empresa), TextoSql(numero), TextoSql(vendedor), QString::fromLatin1(codigos),
                   QString::fromLatin1(grades))
              .toLatin1();
    double percentual = 0;
    std::map<QString, std::pair<QString, QString>> produtos;  // code: rounding and production indicators
    {
      TConsulta q(&m_rede);
      q.SetSQL(QString::fromLatin1(sql));
      q.Open();
      for (q.First(); !q.Eof(); q.Next()) {
        const qint64 k = q.Fields(0).AsInteger();
        if (k == 1) percentual = q.Fields(1).AsFloat();
        if (k == 2) produtos[q.Fields(1).AsString()] = {q.Fields(2).AsString().left(1), q.Fields(3).AsString().left(1)};
      }
    }
    double total = 0;
    for (const Linha& l : linhas) total += l.Total;
    const double vlComissao = std::round(total * percentual) / 100;

    // The header.
    sql = QStringLiteral("insert into venda (Numero,emissao,modelo,serie,Empresa,maquina,Cliente,Data,Tipo,Operador,"
                         "descontototal,Total,comissao,vlcomissao,NumeroFabricacao,Numero_Usuario,mf_adicional,"
                         "Modelo_Ecf,observacao,placa,CupomFiscal,ccf_cvc_cbp,coo,Vendedor%1) values (%2,'%3','2D','',"
                         "%4,%5,%6,'%7','1','ANA',0,%8,%9,%10,'','','','','','','','','',%11")
              .arg(paf ? QStringLiteral(",md5") : QString(), TextoSql(numero),
                   emissao.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")), TextoSql(empresa), TextoSql(maquina),
                   TextoSql(cliente), data.toString(QStringLiteral("yyyy-MM-dd")), LiteralSql(total),
                   LiteralSql(percentual))
              .arg(LiteralSql(vlComissao), TextoSql(vendedor))
              .toLatin1();
    if (paf) sql += ',' + ExpressaoDigesto(QStringLiteral("venda")).toLatin1();
    m_rede.ExecutarLatin1(sql + ')');

    // The stock of every code sold, in one relative update.
    std::map<QString, double> baixas;
    for (const Linha& l : linhas) baixas[l.Codigo] += l.Qtde;
    QByteArray lista, quantidades;
    for (const auto& [codigo, qtde] : baixas) {
      if (!lista.isEmpty()) {
        lista += ',';
        quantidades += ',';
      }
      AnexarTextoSql(lista, codigo);
      AnexarLiteralSql(quantidades, qtde);
    }
    sql = "update estoque set saldo=coalesce(saldo,0)-elt(field(codigo," + lista + ")," + quantidades + ')';
    if (paf) sql += ",estoque.md5=" + ExpressaoDigesto(QStringLiteral("estoque")).toLatin1();
    m_rede.ExecutarLatin1(sql + " where codigo in (" + lista + ") and coalesce(tipoproduto,'')<>'Serviço'");

    // The item rows in one insert, each with its digest (the header's
    // counters as the header was written: empty here).
    QByteArray digesto;
    if (paf) {
      digesto = ExpressaoDigesto(QStringLiteral("vendadet")).toLatin1();
      digesto.replace("coalesce(venda.coo,''),coalesce(venda.numerofabricacao,'')", "''");
    }
    sql = "insert into vendadet (Numero,Empresa,Maquina,Data,Codigo,Tipo,Descricao,CodigoFornecedor,Detalhada,"
          "ClassificacaoFiscal,PrecoVenda,Total,Icms,ReducaoBase,Qtde,Desconto,Acrescimo,VlDesconto,VlAcrescimo,"
          "SitTrib,Unidade,Vendedor,totalizador,indicador_cancelado,qtd_cancelado,valor_cancelado,canc_acres_item,"
          "iss,indic_arrend_truc,indic_producao,Comissao,VlComissao";
    sql += paf ? ",md5) values " : ") values ";
    for (size_t i = 0; i < linhas.size(); ++i) {
      const Linha& l = linhas[i];
      const auto produto = produtos[l.Codigo];
      sql += i ? ",(" : "(";
      for (const QString& t : {numero, empresa, maquina}) {
        AnexarTextoSql(sql, t);
        sql += ',';
      }
      AnexarLiteralSql(sql, data);
      sql += ',';
      AnexarTextoSql(sql, l.Codigo);
      sql += ",'1',";
      AnexarTextoSql(sql, l.Descricao);
      sql += ",'',";
      AnexarTextoSql(sql, l.Detalhada);
      sql += ",'',";
      AnexarLiteralSql(sql, l.Preco);
      sql += ',';
      AnexarLiteralSql(sql, l.Total);
      sql += ",0,0,";
      AnexarLiteralSql(sql, l.Qtde);
      sql += ",0,0,0,0,'',";
      AnexarTextoSql(sql, l.Unidade);
      sql += ',';
      AnexarTextoSql(sql, l.Vendedor);
      sql += ",'','',0,0,0,0,";
      AnexarTextoSql(sql, produto.first);
      sql += ',';
      AnexarTextoSql(sql, produto.second);
      sql += ",0,0";
      if (paf) sql += ',' + digesto;
      sql += ')';
    }
    m_rede.ExecutarLatin1(sql);

    // The payments, as the closing writes them.
    for (const Pagamento& p : kPagamentos) {
      const bool caixa = QLatin1String(p.Tabela) == QLatin1String("caixa");
      sql = caixa ? "insert into caixa (documento,empresa,valor) values ("
                  : "insert into recpag (documento,cliente,empresa,valororiginal) values (";
      AnexarTextoSql(sql, numero + QLatin1String(p.Sufixo));
      sql += ',';
      if (!caixa) {
        AnexarTextoSql(sql, cliente);
        sql += ',';
      }
      AnexarTextoSql(sql, empresa);
      sql += ',';
      AnexarLiteralSql(sql, p.Valor);
      m_rede.ExecutarLatin1(sql + ')');
    }
    m_rede.ExecutarLatin1("commit");

    sql = "update configgrl set ultimavenda=";
    AnexarTextoSql(sql, numero);
    m_local.ExecutarLatin1(sql);
  }

private:
  TConexao m_local, m_tmp, m_rede;
};

// Whether the floor's sale `piso` holds what the recording wrote for sale
// `nosso`: its header, its lines and its payments, column by column but
// for their record numbers, the sale's number, the digests (which seal the
// number) and the header's time of issue.
bool MesmaVenda(const QString& piso, const QString& nosso) {
  TConexao& c = FormProceda->VarnelRede;
  const QStringList fora{QStringLiteral("recno"), QStringLiteral("numero"), QStringLiteral("md5"),
                         QStringLiteral("emissao"), QStringLiteral("documento")};
  const auto linhas = [&](const char* tabela, const QString& numero) {
    const bool pagamento =
        QLatin1String(tabela) == QLatin1String("caixa") || QLatin1String(tabela) == QLatin1String("recpag");
    return LinhasComoTexto(c, QString::fromLatin1(tabela),
                           pagamento ? QStringLiteral("documento like ") + TextoSql(numero + QLatin1String("-%"))
                                     : QStringLiteral("numero=") + TextoSql(numero),
                           pagamento ? QStringLiteral("documento") : QStringLiteral("recno"), fora);
  };
  for (const char* tabela : {"venda", "vendadet", "caixa", "recpag"})
    if (!MesmasLinhas(linhas(tabela, piso), linhas(tabela, nosso), tabela)) return false;
  return true;
}

// How many rows a statement counts.
qint64 Contar(const QString& sql) {
  TConsulta q(&FormProceda->VarnelRede);
  q.SetSQL(sql);
  q.Open();
  return q.Fields(0).AsInteger();
}

// The fiscal rows of the sales numbered from `prefixos` whose digest does
// not verify, and the sold products' stock rows likewise.
qint64 DigestosErrados(const QStringList& prefixos) {
  QStringList numeros;
  for (const QString& p : prefixos) numeros << QStringLiteral("numero like ") + TextoSql(p + QLatin1Char('%'));
  const QString venda = QLatin1Char('(') + numeros.join(QStringLiteral(" or ")) + QLatin1Char(')');
  return Contar(QStringLiteral("select count(*) from venda where %1 and coalesce(md5,'')<>%2")
                    .arg(venda, ExpressaoDigesto(QStringLiteral("venda")))) +
         Contar(QStringLiteral("select count(*) from vendadet") + JuncaoDigesto(QStringLiteral("vendadet")) +
                QStringLiteral(" where %1 and coalesce(vendadet.md5,'')<>%2")
                    .arg(QString(venda).replace(QStringLiteral("numero"), QStringLiteral("vendadet.numero")),
                         ExpressaoDigesto(QStringLiteral("vendadet")))) +
         Contar(QStringLiteral("select count(*) from estoque where saldo<1000000 and coalesce(md5,'')<>%1")
                    .arg(ExpressaoDigesto(QStringLiteral("estoque"))));
}

void GravarVenda(benchmark::State& state) {
  TConexao& c = FormProceda->VarnelRede;
  // The products of the largest sale, once.
  static int produtosCriados = 0;
  g_itens = int(state.range(0));
  QStringList produtos;
  for (int i = produtosCriados; i < g_itens; ++i) produtos << QStringLiteral("('P%1','LOJA','PRODUTO %1','UN',1000000)").arg(i);
  if (!produtos.isEmpty())
    c.Executar(QStringLiteral("insert into estoque (codigo,empresa,descricao,unidade,saldo) values ") +
               produtos.join(QLatin1Char(',')));
  produtosCriados = std::max(produtosCriados, g_itens);
  PrepararItens();
  TPisoVenda piso;
  TParPiso comum, paf, reproducao, reproducaoPaf;
  double comandos = 0, comandosPiso = 0, comandosPaf = 0, comandosPisoPaf = 0, comandosReproducao = 0,
         comandosReproducaoPaf = 0;
  int vendas = 0;
  // The connections of the floor and of the replays opened, and the
  // server's caches warmed, by a first sale of each kind before the rounds
  // measured.
  TComandosDoPasso passo, passoPaf;
  piso.Gravar(NovoNumero("PS"), false);
  piso.Gravar(NovoNumero("PP"), true);
  passo.Gravar([] { Gravar(false); });
  passo.Conectar();
  passoPaf.Gravar([] { Gravar(true); });
  passoPaf.Conectar();
  for (auto _ : state) {
    // By turns, so that all of them meet the same load on the machine: the
    // floor, the sale, its own statements replayed bare with its number
    // changed for a new one; the same in the PAF edition.
    const auto umaVenda = [&](bool edicaoPaf, TParPiso& par, TParPiso& parReproducao, TComandosDoPasso& registro,
                              double& cmd, double& cmdPiso, double& cmdReproducao) {
      const QString numeroPiso = NovoNumero(edicaoPaf ? "PP" : "PS");
      const Medida m = Medir([&] { piso.Gravar(numeroPiso, edicaoPaf); });
      Medida venda;
      registro.Gravar([&] { venda = Gravar(edicaoPaf); });
      const QByteArray numero = FormProceda->LastBuy.Text.toLatin1();
      const QByteArray outro = NovoNumero(edicaoPaf ? "RQ" : "RP").toLatin1();
      const Medida r = Medir([&] {
        registro.Reproduzir([&](const QByteArray& sql) { return QByteArray(sql).replace(numero, outro); });
      });
      if (!MesmaVenda(numeroPiso, QString::fromLatin1(numero))) {
        state.SkipWithError("the floor wrote another sale than the recording's");
        return false;
      }
      par.Adicionar(venda.Segundos, m.Segundos);
      parReproducao.Adicionar(venda.Segundos, r.Segundos);
      cmd += double(venda.Comandos);
      cmdPiso += double(m.Comandos);
      cmdReproducao += double(r.Comandos);
      return true;
    };
    bool iguais = true;
    for (int n = 0; n < kVendas && iguais; ++n, ++vendas)
      iguais = umaVenda(false, comum, reproducao, passo, comandos, comandosPiso, comandosReproducao) &&
               umaVenda(true, paf, reproducaoPaf, passoPaf, comandosPaf, comandosPisoPaf, comandosReproducaoPaf);
    if (!iguais) return;
    state.SetIterationTime(comum.Caminho());
  }
  // The PAF sales' rows, the path's, the floor's and the replay's, carry
  // digests that verify, and so does the stock they lowered last.
  if (DigestosErrados({QStringLiteral("VP"), QStringLiteral("PP"), QStringLiteral("RQ")}) > 0)
    state.SkipWithError("a PAF sale's row carries a digest that does not verify");
  // Every product sold went down in stock.
  if (Contar(QStringLiteral("select count(*) from estoque where codigo like 'P%' and saldo>=1000000")) > 0)
    state.SkipWithError("a product sold kept its stock");
  comum.Relatar(state);
  paf.Relatar(state, "paf_");
  reproducao.Relatar(state, "reproducao_");
  reproducaoPaf.Relatar(state, "paf_reproducao_");
  RelatarMetas(state, 1.5, kMetaComandosVenda, comandos / vendas, comandosPiso / vendas);
  RelatarMetas(state, 1.5, kMetaComandosVenda, comandosPaf / vendas, comandosPisoPaf / vendas, "paf_");
  state.counters["reproducao_comandos"] = comandosReproducao / vendas;
  state.counters["paf_reproducao_comandos"] = comandosReproducaoPaf / vendas;
}

BENCHMARK(GravarVenda)->Arg(TamanhoBench(50, 10))->Arg(TamanhoBench(500, 20))->Iterations(VezesBench(1))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QString pasta;
  std::unique_ptr<TGenericoDb> modulo;
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("bench_gravacao_venda"), pasta, [&](TFormProceda& p) {
    p.ApelidoUsuario.Text = QStringLiteral("ANA");
    p.NumeroCaixa.Text = QStringLiteral("01");
    modulo = std::make_unique<TGenericoDb>();
    for (auto cria : {&TGenericoDb::CriaContador, &TGenericoDb::CriaVenda, &TGenericoDb::CriaVendaDet,
                      &TGenericoDb::CriaEstoque, &TGenericoDb::CriaSerie, &TGenericoDb::CriaGradeMovimento,
                      &TGenericoDb::CriaRecPag, &TGenericoDb::CriaCaixa, &TGenericoDb::CriaVendedor,
                      &TGenericoDb::CriaLocItBalcao, &TGenericoDb::CriaLocConfigGrL, &TGenericoDb::CriaTmpSerialTmp})
      (modulo.get()->*cria)(nullptr);
  });
}
