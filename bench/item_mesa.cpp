// Items of a restaurant table on a private database server of its own:
// 30,000 products, 200,000 sale headers (40 of them emptied restaurant
// headers waiting to be reused), 60 open tables of 5 items and 40 free ones.
// Every series is judged line by line on the medians of its 40 lines, each
// line a round of the pair (the path, then its floor), and reports the
// statements a line sent (the server's count around it) beside its floor's.
// The server's commits do not wait for the disk, for the path and the floors
// alike; what a floor wrote is taken out after it, untimed. Every floor
// writes the line the path wrote, of the same values column by column (but
// for the times), which is checked after each: a floor that wrote another
// line stops its benchmark.
// - ItensDaMesa/0 and /1: terminal orders (`LancarVendaTerminal`) to a free
//   table (line 1 opens its sale on an emptied header) and to an occupied
//   one. Floor, the necessary work written bare: the table read with its
//   sale's date (a line takes its sale's), the product read by its code
//   with its tax code's ICMS rate and the waiter's commission, then in one
//   transaction the line written of those values, the sale's total raised
//   with the order's seller, customer and entry time where it has none,
//   the product's stock moved and the table stamped with its waiter while
//   it holds the sale (8 statements; before, the floor wrote a line of
//   fixed values, today's date on an earlier day's sale among them, and
//   read neither the rate nor the commission). Goals: within 1.5x, the
//   floor's 8 statements a line (the sale's header is read with the
//   table, under its lock, with whether the sale holds a service row, and
//   given its defaults with its total; the sale's sums are read for its
//   service row only where it holds one, or on the line that opens it).
// - ItensDaMesa/2: items posted in the hall through the data module
//   (`GravarItem`, the product's code given). Floor: the product read (for
//   its stock kind, printers and taxes), then in one transaction the line
//   written of the values the screen gave, the sale's total raised and the
//   stock moved (6 statements).
//   Goals: within 1.5x, the floor's 6 statements (the sale's total is
//   raised from the one the screen holds, in the statement that checks the
//   header still holds it and the sale no service row; its rows are read
//   only where another station moved it).
//   For the three, the line's own statements replayed bare are the second
//   figure (`reproducao_x_piso`).
// - ItensDigitadosNoSalao: items typed at the hall screen (the code in the
//   entry and Enter, then the event loop's turn that paints them). Floor:
//   the product read by its code, then in one transaction the line written
//   of its values (its tax code's ICMS rate as the screen keeps the rates,
//   read once), the sale's total raised, the product's stock moved and the
//   table's last order stamped (7 statements), the line drawn into a grid
//   of the screen's columns and size, made its current line and followed
//   down as the screen's grid follows it, and the total into a label. Goals: within
//   1.5x, the floor's 7 statements an item (the sale's total raised as for
//   ItensDaMesa/2, the grid's rows checked only where another station moved
//   it; the product comes with its PIS and COFINS rules and, on the table
//   the last item left, the table is not read but checked by its stamp,
//   first in the write), line 40 within 1.2x of line 1. The
//   replay of its own statements plus the map's select and a plain list of
//   100 captioned icons is the second figure (`reproducao_x_piso`).
// - LinhasNoFastMesas: lines launched on the fast-food panel's "Mesas" page
//   (a product chosen, "Lançar") on a free table, against the same floor
//   (the line at the price the panel gives) and goals; the second figure
//   over the panel's table list.
// For these two also the program's own time of a line (outside the
// server's answers) and its processor time, against the floor's.
#include <benchmark/benchmark.h>

#include <QDate>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <algorithm>
#include <map>
#include <optional>

#include "bench_servidor.h"
#include "fast_mesas_bench.h"
#include "salao_bench.h"
#include "platform/sonda_banco.h"
#include "restaurant/melv_arq.h"
#include "restaurant/dados/salao_dados.h"
#include "restaurant/regras/melvora_regras.h"
#include "restaurant/regras/salao_regras.h"
#include "restaurant/telas/form_restaurante.h"
#include "restaurant/telas/restaurante.h"
#include "schema/generico_db.h"
#include "tabelas_venda_bench.h"

namespace {

constexpr int kProdutosMesa = 30000;
constexpr int kVendasMesa = 200000;
constexpr int kLinhasMesa = 40;
QString g_pastaMesa;
TGenericoDb* g_dbMesa = nullptr;

// The hall as the benchmark drives it: the focused table only.
class TSalaoBench : public IFormRestaurante {
public:
  QString Mesa, Numero;
  QString MesaFocada() const override { return Mesa; }
  void DefinirMesaFocada(const QString& m) override { Mesa = m; }
  QString NumeroVendaAtual() const override { return Numero; }
  void DefinirNumeroVenda(const QString& n) override { Numero = n; }
};

void criarTabelasMesa() {
  TFormProceda& p = *FormProceda;
  g_dbMesa = new TGenericoDb;
  CriarTabelasVendaBench(*g_dbMesa, QStringLiteral("(caixacliente) values ('CONSUMIDOR')"));
  g_dbMesa->CriaVenda();
  g_dbMesa->CriaVendaDet();
  g_dbMesa->CriaMesas();
  g_dbMesa->CriaCaixa();
  g_dbMesa->CriaContador();
  g_dbMesa->CriaKitPrima();
  g_dbMesa->CriaTributo();
  g_dbMesa->CriaTribpiscofins();
  g_dbMesa->CriaConfigMelvora();
  g_dbMesa->CriaLocFormaPag(nullptr);
  p.VarnelLocal.Executar(QStringLiteral("update configgrl set refreshmesa=0,motoboypadrao='JOAO'"));
  for (const auto& c : RegrasSalao::DireitosSalao()) p.ListaDireitos << QString::fromLatin1(c.Chave);
  p.ListaDireitos.sort();
  p.ListaConfigRede = QStringList{QStringLiteral("qtdepessoasobrigatorio")};
  InserirProdutosBench(kProdutosMesa);
  // Closed sales of earlier days, the emptied headers and the open tables'.
  for (int inicio = 1; inicio <= kVendasMesa; inicio += 5000) {
    QStringList linhas;
    for (int i = inicio; i < inicio + 5000 && i <= kVendasMesa; ++i) {
      const bool vazia = i > kVendasMesa - 100 && i <= kVendasMesa - 60;
      const bool aberta = i > kVendasMesa - 60;
      linhas << QStringLiteral("('VN-%1/25','1','LOJA','%2','2025-01-%3',%4)")
                    .arg(i, 8, 10, QLatin1Char('0'))
                    .arg(vazia ? QString() : QStringLiteral("Mesa %1").arg(aberta ? i - (kVendasMesa - 60) : i % 100 + 1, 3, 10, QLatin1Char('0')))
                    .arg(i % 28 + 1, 2, 10, QLatin1Char('0'))
                    .arg(vazia ? 0 : 50);
    }
    p.VarnelRede.Executar(QStringLiteral("insert into venda (numero,tipo,empresa,placa,data,total) values ") +
                          linhas.join(QLatin1Char(',')));
  }
  QStringList itens;
  for (int m = 1; m <= 60; ++m) {
    const QString numero = QStringLiteral("VN-%1/25").arg(kVendasMesa - 60 + m, 8, 10, QLatin1Char('0'));
    p.VarnelRede.Executar(QStringLiteral("update mesas set situacao='F',numerovenda='%1',garcom='JOAO' where mesa='%2'")
                              .arg(numero)
                              .arg(m, 3, 10, QLatin1Char('0')));
    for (int k = 1; k <= 5; ++k)
      itens << QStringLiteral("('LOJA','%1','%2','PRODUTO %2',1,10,10,'1','2025-01-01')")
                   .arg(numero)
                   .arg(k * 100 + m, 6, 10, QLatin1Char('0'));
  }
  p.VarnelRede.Executar(QStringLiteral("insert into vendadet (empresa,numero,codigo,descricao,qtde,precovenda,total,"
                                       "tipo,data) values ") +
                        itens.join(QLatin1Char(',')));
  // The counter's numbers go on after the headers.
  p.VarnelRede.Executar(QStringLiteral("update contador set venda=%1").arg(kVendasMesa + 1000));
}

// One line: ours, its statements replayed bare, and its necessary work
// written bare.
struct MedidaLinha {
  double Nosso = 0, Piso = 0;
  // The necessary work bare, and its part spent waiting for the server.
  double Necessario = 0, NecessarioNoServidor = 0;
  // The part of each spent waiting for the server's answers.
  double NossoNoServidor = 0, PisoNoServidor = 0;
  // The processor time of each (this thread's).
  double NossoCpu = 0, NecessarioCpu = 0;
  // The statements the line sent, and its necessary work's (the server's
  // count around each).
  double Comandos = 0, ComandosNecessarios = 0;
  // Whether the necessary work wrote the line ours did (checked after
  // each floor).
  bool MesmaLinha = true;
};

// The statements a line sent, replayed as they were sent by a bare
// connection (a statement the server refuses is passed over, as ours was).
void repetirComandos(TConexao& bare, const QList<QByteArray>& gravados) {
  for (const QByteArray& sql : gravados) {
    try {
      bare.ExecutarLatin1(sql);
    } catch (const ErroBanco&) {
    }
  }
}

// The floor `piso` timed (`noServidor`: the part spent waiting for the
// server; `comandos`: the statements it sent); then, untimed, `conferir`
// given the highest record number before it, and the item rows it added
// deleted.
double medirPiso(TConexao& bare, const std::function<void()>& piso, double* noServidor = nullptr, double* cpu = nullptr,
                 double* comandos = nullptr, const std::function<void(qint64)>& conferir = {}) {
  TConsulta q(&bare);
  q.SetSQL(QStringLiteral("select coalesce(max(recno),0) from vendadet"));
  q.Open();
  const qint64 ultimo = q.Fields(0).AsInteger();
  EsvaziarEventosBench();
  const TPassoContado passo = MedirContando(FormProceda->VarnelRede, [&] {
    const double servidor = SondaDoBanco().Segundos;
    const double cpuAntes = SegundosCpuDaThread();
    piso();
    if (cpu) *cpu = SegundosCpuDaThread() - cpuAntes;
    if (noServidor) *noServidor = SondaDoBanco().Segundos - servidor;
  });
  if (comandos) *comandos = passo.Comandos;
  if (conferir) conferir(ultimo);
  bare.Executar(QStringLiteral("delete from vendadet where recno>%1").arg(ultimo));
  return passo.Segundos;
}

// A line (`linha`, painted within it when it draws), timed with its
// statements counted and recorded; then the floors: its statements
// replayed (`replay`, the recorded statements given) and the necessary
// work (`necessario`).
MedidaLinha medirLinha(const std::function<void()>& linha,
                       const std::function<void(const QList<QByteArray>&, MedidaLinha&)>& replay,
                       const std::function<void(MedidaLinha&)>& necessario) {
  QList<QByteArray> gravados;
  MedidaLinha m;
  EsvaziarEventosBench();
  SondaDoBanco().AoEnviar = [&gravados](const TConexao&, const QByteArray& sql) { gravados.append(sql); };
  static int linhas = 0;
  const bool vigiar = ++linhas % kLinhasMesa == 20;
  const TPassoContado passo = MedirContando(FormProceda->VarnelRede, [&] {
    TPinturasDoPasso pinturas(vigiar);
    const double servidor = SondaDoBanco().Segundos;
    const double cpu = SegundosCpuDaThread();
    linha();
    m.NossoCpu = SegundosCpuDaThread() - cpu;
    m.NossoNoServidor = SondaDoBanco().Segundos - servidor;
  });
  m.Nosso = passo.Segundos;
  m.Comandos = passo.Comandos;
  SondaDoBanco().AoEnviar = nullptr;
  // The statements counted and recorded: the count's own read is none of them.
  while (!gravados.isEmpty() && gravados.last().startsWith("show global status")) gravados.removeLast();
  while (!gravados.isEmpty() && gravados.first().startsWith("show global status")) gravados.removeFirst();
  if (qEnvironmentVariableIsSet("VARNEL_BENCH_COMANDOS"))
    for (const QByteArray& sql : gravados) fprintf(stderr, "SQL %s\n", sql.left(200).constData());
  replay(gravados, m);
  necessario(m);
  return m;
}

// What a line's necessary work moved, given back untimed: the sale's total
// and the product's stock.
void desfazerNecessario(TConexao& bare, const QString& numero, const QString& codigo, double total) {
  const QString e = QStringLiteral("'LOJA'"), num = TextoSql(numero), cod = TextoSql(codigo);
  bare.Executar(QStringLiteral("update venda set total=total-%1 where numero=").arg(total) + num +
                QStringLiteral(" and empresa=") + e);
  bare.Executar(QStringLiteral("update estoque set saldo=saldo+1 where codigo=") + cod + QStringLiteral(" and empresa=") + e);
}

// A line's columns beyond its company, sale and code, each with its value
// as an SQL literal, and its total.
struct LinhaBare {
  std::vector<std::pair<QString, QString>> Colunas;
  double Total = 0;
};

// The line the hall's data module writes of what the screen gave.
LinhaBare linhaDoSalaoBare() {
  return {{{QStringLiteral("descricao"), QStringLiteral("'PRODUTO'")},
           {QStringLiteral("precovenda"), QStringLiteral("5")},
           {QStringLiteral("qtde"), QStringLiteral("1")},
           {QStringLiteral("tipo"), QStringLiteral("'1'")},
           {QStringLiteral("total"), QStringLiteral("5")}},
          5};
}

// The line of a product at a price, one of it, as the sales write it: the
// product's own columns, the ICMS rate `icms`, the waiter `garcom` with his
// commission `comissao` (a percentage) and the line's date `data` (today
// when invalid).
LinhaBare linhaDoProduto(const TConsulta& q, double preco, double icms, const QString& garcom, double comissao,
                         const QDate& data) {
  const double total = RegrasMelvora::TotalItem(1, preco, 0, 0);
  const auto texto = [&q](const char* c) { return TextoSql(q.FieldByName(QLatin1String(c)).AsString()); };
  return {{{QStringLiteral("codigofornecedor"), texto("codigofornecedor")},
           {QStringLiteral("descricao"), texto("descricao")},
           {QStringLiteral("unidade"), texto("unidade")},
           {QStringLiteral("sittrib"), texto("tributaria")},
           {QStringLiteral("empresabaixa"), texto("empresa")},
           {QStringLiteral("detalhada"), texto("detalhada")},
           {QStringLiteral("qtde"), QStringLiteral("1")},
           {QStringLiteral("precovenda"), LiteralSql(preco)},
           {QStringLiteral("total"), LiteralSql(total)},
           {QStringLiteral("tipo"), QStringLiteral("'1'")},
           {QStringLiteral("icms"), LiteralSql(icms)},
           {QStringLiteral("vendedor"), TextoSql(garcom)},
           {QStringLiteral("comissao"), LiteralSql(comissao)},
           {QStringLiteral("vlcomissao"), LiteralSql(RegrasMelvora::ComissaoItem(total, comissao))},
           {QStringLiteral("data"),
            data.isValid() ? TextoSql(data.toString(QStringLiteral("yyyy-MM-dd"))) : QStringLiteral("curdate()")},
           {QStringLiteral("inicioservico"), QStringLiteral("now()")}},
          total};
}

// The product `codigo` read whole by its code, bare (for its stock kind,
// printers and taxes); with `linha`, the line the hall's screens write of
// it at `preco` (the product's own where none is given), the ICMS rate of
// its tax code from `aliquotas` (the screens read each code's once), no
// waiter chosen.
void lerProdutoBare(TConexao& bare, const QString& codigo, LinhaBare* linha = nullptr, std::optional<double> preco = {},
                    const std::map<QString, double>* aliquotas = nullptr) {
  TConsulta q(&bare);
  q.SetSQL(QStringLiteral("select * from estoque where codigo=") + TextoSql(codigo) +
           QStringLiteral(" and empresa='LOJA' limit 0,1"));
  q.Open();
  if (!linha || q.Eof()) return;
  double icms = 0;
  if (aliquotas)
    if (const auto a = aliquotas->find(q.FieldByName(QStringLiteral("tributaria")).AsString()); a != aliquotas->end())
      icms = a->second;
  *linha = linhaDoProduto(
      q, preco.value_or(RotinasNumero::Arredonda2(q.FieldByName(QStringLiteral("precovenda")).AsFloat())), icms,
      QString(), 0, QDate());
}

// The ICMS rate of every tax code, as the hall's screens keep them.
std::map<QString, double> aliquotasBare(TConexao& bare) {
  std::map<QString, double> r;
  TConsulta q(&bare);
  q.SetSQL(QStringLiteral("select codigo,icms,reducao from tributo"));
  q.Open();
  for (; !q.Eof(); q.Next())
    r.emplace(q.Fields(0).AsString(), RegrasMelvora::AliquotaIcms(q.Fields(1).AsFloat(), q.Fields(2).AsFloat()));
  return r;
}

// A terminal order's product read bare by its code with what its line
// takes, in one statement: its own columns, its tax code's ICMS rate and
// the waiter `garcom`'s commission; the line of it on a sale dated `data`.
LinhaBare lerProdutoDoPedidoBare(TConexao& bare, const QString& codigo, const QString& garcom, const QDate& data) {
  TConsulta q(&bare);
  q.SetSQL(QStringLiteral("select e.codigofornecedor,e.descricao,e.unidade,e.tributaria,e.empresa,e.detalhada,"
                          "e.precovenda,t.icms as icms_tributo,t.reducao as reducao_tributo,v.percentual as "
                          "percentual_garcom from estoque e left join tributo t on t.codigo=e.tributaria left join "
                          "vendedor v on v.nome=") +
           TextoSql(garcom) + QStringLiteral(" where e.codigo=") + TextoSql(codigo) +
           QStringLiteral(" and e.empresa='LOJA' limit 0,1"));
  q.Open();
  if (q.Eof()) return {};
  const TCampo icms = q.FieldByName(QStringLiteral("icms_tributo"));
  return linhaDoProduto(q, RotinasNumero::Arredonda2(q.FieldByName(QStringLiteral("precovenda")).AsFloat()),
                        icms.IsNull() ? 0
                                      : RegrasMelvora::AliquotaIcms(
                                            icms.AsFloat(), q.FieldByName(QStringLiteral("reducao_tributo")).AsFloat()),
                        garcom, q.FieldByName(QStringLiteral("percentual_garcom")).AsFloat(), data);
}

// A line's write bare, in one transaction: the line `linha` on sale
// `numero`, the sale's total raised by it (a terminal order's, `doPedido`,
// also giving the header the order's seller, customer and entry time where
// it has none), the product's stock moved and, with `recnoMesa`, the table
// stamped while it holds the sale (a terminal order's also with its
// waiter).
void escreverLinhaBare(TConexao& bare, const QString& numero, const QString& codigo, const LinhaBare& linha,
                       bool doPedido, qint64 recnoMesa) {
  const QString e = QStringLiteral("'LOJA'"), num = TextoSql(numero), cod = TextoSql(codigo);
  QStringList colunas{QStringLiteral("empresa"), QStringLiteral("numero"), QStringLiteral("codigo")},
      valores{e, num, cod};
  for (const auto& [coluna, valor] : linha.Colunas) {
    colunas << coluna;
    valores << valor;
  }
  bare.Executar(QStringLiteral("start transaction"));
  bare.Executar(QStringLiteral("insert into vendadet (") + colunas.join(QLatin1Char(',')) +
                QStringLiteral(") values (") + valores.join(QLatin1Char(',')) + QLatin1Char(')'));
  bare.Executar(QStringLiteral("update venda set total=total+") + LiteralSql(linha.Total) +
                (doPedido ? QStringLiteral(",vendedor=if(coalesce(vendedor,'')='','JOAO',vendedor),cliente=if("
                                           "coalesce(cliente,'')='','CONSUMIDOR',cliente),observacao=if(coalesce("
                                           "observacao,'') like '%Entrada%',observacao,concat('Entrada:[',date_format("
                                           "now(),'%d/%m/%Y %H:%i:%s'),']'))")
                          : QString()) +
                QStringLiteral(" where numero=") + num + QStringLiteral(" and empresa=") + e);
  bare.Executar(QStringLiteral("update estoque set saldo=saldo-1 where codigo=") + cod + QStringLiteral(" and empresa=") + e);
  if (recnoMesa > 0)
    bare.Executar(QStringLiteral("update mesas set ultimopedido=now(),situacao='F'") +
                  (doPedido ? QStringLiteral(",garcom='JOAO'") : QString()) + QStringLiteral(" where recno=") +
                  QString::number(recnoMesa) + QStringLiteral(" and numerovenda=") + num);
  bare.Executar(QStringLiteral("commit"));
}

// Whether the line the floor wrote (above record number `ultimo`) holds
// what ours wrote for the same product on the same sale (the last such
// line up to it), column by column but for the times.
bool mesmaLinhaBare(TConexao& bare, const QString& numero, const QString& codigo, qint64 ultimo) {
  const QString colunas = QStringLiteral(
      "concat_ws('|',empresa,numero,codigo,codigofornecedor,descricao,unidade,qtde,precovenda,total,tipo,vendedor,"
      "data,icms,sittrib,empresabaixa,detalhada,maquina,comissao,vlcomissao)");
  const QString linha = QStringLiteral(" from vendadet where numero=") + TextoSql(numero) +
                        QStringLiteral(" and codigo=") + TextoSql(codigo) + QStringLiteral(" and recno");
  TConsulta q(&bare);
  q.SetSQL(QStringLiteral("select (select ") + colunas + linha + QStringLiteral(">%1 limit 0,1),(select ").arg(ultimo) +
           colunas + linha + QStringLiteral("<=%1 order by recno desc limit 0,1)").arg(ultimo));
  q.Open();
  if (!q.Fields(0).IsNull() && q.Fields(0).AsString() == q.Fields(1).AsString()) return true;
  fprintf(stderr, "floor's line: %s\nours:         %s\n", qPrintable(q.Fields(0).AsString()),
          qPrintable(q.Fields(1).AsString()));
  return false;
}

// The necessary work of a line on sale `numero` bare, the line ours wrote
// (`comMesa`: a terminal order, which reads the table with its sale's
// date, the product with its tax's rate and the waiter's commission,
// writes the line of those values and stamps the table; without it the
// hall's data module, the product read for its stock kind, printers and
// taxes and the line of the values the screen gave).
constexpr int kComandosNecessariosTerminal = 8, kComandosNecessariosGravar = 6;
void pisoNecessarioLinha(TConexao& bare, const QString& mesa, const QString& numero, const QString& codigo,
                         bool comMesa, MedidaLinha& m) {
  LinhaBare linha;
  m.Necessario = medirPiso(
      bare,
      [&] {
        if (!comMesa) {
          lerProdutoBare(bare, codigo);
          linha = linhaDoSalaoBare();
          escreverLinhaBare(bare, numero, codigo, linha, false, 0);
          return;
        }
        TConsulta q(&bare);
        q.SetSQL(QStringLiteral("select m.recno,m.numerovenda,m.situacao,v.data from mesas m left join venda v on "
                                "v.empresa='LOJA' and v.numero=m.numerovenda where m.mesa=") +
                 TextoSql(mesa) +
                 QStringLiteral(" and (m.empresa='LOJA' or m.empresa='' or m.empresa is null) limit 0,1"));
        q.Open();
        linha = lerProdutoDoPedidoBare(bare, codigo, QStringLiteral("JOAO"), q.Fields(3).AsDate());
        linha.Colunas.emplace_back(QStringLiteral("maquina"), QStringLiteral("'01'"));
        escreverLinhaBare(bare, numero, codigo, linha, true, q.Fields(0).AsInteger());
      },
      &m.NecessarioNoServidor, &m.NecessarioCpu, &m.ComandosNecessarios,
      [&](qint64 ultimo) { m.MesmaLinha = mesmaLinhaBare(bare, numero, codigo, ultimo); });
  desfazerNecessario(bare, numero, codigo, linha.Total);
}

// The series `serie` (0 free table, 1 occupied table, 2 hall) of an
// iteration on table `mesa`.
std::vector<MedidaLinha> rodarSerie(TMelvoraDb& db, TSalaoBench& salao, TConexao& bare, int serie, const QString& mesa) {
  std::vector<MedidaLinha> linhas;
  if (serie == 2) {
    salao.Mesa = mesa;
    db.Scroll();
  }
  const QString numeroMesa = QStringLiteral("select numerovenda from mesas where mesa=") + TextoSql(mesa);
  for (int i = 0; i < kLinhasMesa; ++i) {
    const QString codigo = QStringLiteral("%1").arg(1000 + i * 613 % 28000, 6, 10, QLatin1Char('0'));
    linhas.push_back(medirLinha(
        [&] {
          if (serie < 2) {
            db.LancarVendaTerminal(QStringLiteral("JOAO"), mesa, codigo, QStringLiteral("1"), QString(), QString(),
                                   QStringLiteral("01"), 0);
            return;
          }
          TRegistroEditavel& d = db.VendaDet;
          d.Inserir();
          d.DefinirValor(QStringLiteral("empresa"), QStringLiteral("LOJA"));
          d.DefinirValor(QStringLiteral("numero"), salao.Numero);
          d.DefinirValor(QStringLiteral("codigo"), codigo);
          d.DefinirValor(QStringLiteral("descricao"), QStringLiteral("PRODUTO"));
          d.DefinirValor(QStringLiteral("qtde"), 1);
          d.DefinirValor(QStringLiteral("precovenda"), 5);
          d.DefinirValor(QStringLiteral("tipo"), QStringLiteral("1"));
          db.GravarItem();
        },
        [&](const QList<QByteArray>& gravados, MedidaLinha& m) {
          m.Piso = medirPiso(bare, [&] { repetirComandos(bare, gravados); }, &m.PisoNoServidor);
        },
        [&](MedidaLinha& m) {
          const QString numero = serie == 2 ? salao.Numero : FormProceda->ValorSql(numeroMesa);
          pisoNecessarioLinha(bare, mesa, numero, codigo, serie < 2, m);
        }));
  }
  return linhas;
}

void ItensDaMesa(benchmark::State& state) {
  TFormProceda& p = *FormProceda;
  const int serie = int(state.range(0));
  TSalaoBench salao;
  TMelvoraDb db(p);
  db.DefinirForm(&salao);
  TConexao bare;
  p.CopiarConexaoRede(bare);
  int iteracao = 0;
  std::vector<double> primeiras, ultimas, proprio, pisoProprio, comandos, comandosPiso;
  TParPiso par, reproducao;
  for (auto _ : state) {
    // A free table (61..), an open one (1..) or an open one in the hall (21..).
    const int numeroMesa = serie == 0 ? 61 + iteracao : serie == 1 ? 1 + iteracao : 21 + iteracao;
    const QString mesa = QStringLiteral("%1").arg(numeroMesa, 3, 10, QLatin1Char('0'));
    ++iteracao;
    const std::vector<MedidaLinha> linhas = rodarSerie(db, salao, bare, serie, mesa);
    if (std::any_of(linhas.begin(), linhas.end(), [](const MedidaLinha& m) { return !m.MesmaLinha; })) {
      state.SkipWithError("the floor's line is not the order's");
      break;
    }
    double n = 0;
    for (const MedidaLinha& m : linhas) {
      n += m.Nosso;
      par.Adicionar(m.Nosso, m.Necessario);
      reproducao.Adicionar(m.Nosso, m.Piso);
      proprio.push_back(m.Nosso - m.NossoNoServidor);
      pisoProprio.push_back(m.Necessario - m.NecessarioNoServidor);
      comandos.push_back(m.Comandos);
      comandosPiso.push_back(m.ComandosNecessarios);
    }
    for (int i = 0; i < 3; ++i) {
      primeiras.push_back(linhas[size_t(i)].Nosso);
      ultimas.push_back(linhas[linhas.size() - 1 - size_t(i)].Nosso);
    }
    state.SetIterationTime(n);
  }
  par.Relatar(state);
  reproducao.Relatar(state, "reproducao_");
  // Time of a line outside the server's answers: the program's own, and
  // the necessary work's.
  state.counters["ms_proprio"] = Mediana(proprio) * 1000;
  state.counters["piso_ms_proprio"] = Mediana(pisoProprio) * 1000;
  state.counters["linha40_sobre_linha1"] = Mediana(primeiras) > 0 ? Mediana(ultimas) / Mediana(primeiras) : 0;
  RelatarMetas(state, 1.5, serie < 2 ? kComandosNecessariosTerminal : kComandosNecessariosGravar,
               Mediana(comandos), Mediana(comandosPiso));
  const QString linhasVenda = p.ValorSql(QStringLiteral("select count(*) from vendadet"));
  state.SetLabel(QStringLiteral("%1 itens na base").arg(linhasVenda).toStdString());
}

// The statements a line sent replayed by a bare connection, then the table
// list's select and a plain list of its captioned icons, painted.
void pisoComLista(TConexao& bare, const QList<QByteArray>& gravados, QListWidget& lista, const QIcon& icone,
                  MedidaLinha& m) {
  const RegrasSalao::TFiltroMesas filtro{QStringLiteral("LOJA"), QString(), QString()};
  m.Piso = medirPiso(
      bare,
      [&] {
        repetirComandos(bare, gravados);
        TConsulta q(&bare);
        q.SetSQL(DadosSalao::SqlMapa(filtro, false));
        q.Open();
        lista.clear();
        for (; !q.Eof(); q.Next()) lista.addItem(new QListWidgetItem(icone, q.Fields(2).AsString()));
        PintarPendentesBench();
      },
      &m.PisoNoServidor);
}

// A line on a table's sale as it must be, bare: the product `codigo` read,
// then in one transaction the line ours wrote (at `preco`, the product's
// own where none is given; the ICMS rate from `aliquotas`, as the screen
// keeps them) written on sale `numero`, its total raised, the product's
// stock moved and table `recnoMesa` stamped with its last order; the line
// drawn into `grade` and the sale's total into `total`. Then, untimed, all
// of it undone.
constexpr int kComandosNecessariosMesa = 7;
void pisoNecessarioMesa(TConexao& bare, const QString& numero, const QString& codigo, qint64 recnoMesa,
                        std::optional<double> preco, const std::map<QString, double>& aliquotas, TGradeTelaPiso& grade,
                        QLabel& total, double& totalVenda, MedidaLinha& m) {
  LinhaBare linha;
  m.Necessario = medirPiso(
      bare,
      [&] {
        lerProdutoBare(bare, codigo, &linha, preco, &aliquotas);
        escreverLinhaBare(bare, numero, codigo, linha, false, recnoMesa);
        DesenharLinhaTela(grade, grade.rowCount(), &total, totalVenda + linha.Total, true);
      },
      &m.NecessarioNoServidor, &m.NecessarioCpu, &m.ComandosNecessarios,
      [&](qint64 ultimo) { m.MesmaLinha = mesmaLinhaBare(bare, numero, codigo, ultimo); });
  totalVenda += linha.Total;
  desfazerNecessario(bare, numero, codigo, linha.Total);
}

// The lines of a screen's series: the pair, the statements, line 40 over
// line 1, and the program's own share of a line (outside the server's
// answers) by wall and by processor time, against the floor's.
class TLinhasNaTela {
public:
  void Adicionar(const MedidaLinha& m, bool primeira, bool ultima) {
    m_par.Adicionar(m.Nosso, m.Necessario);
    m_replay.Adicionar(m.Nosso, m.Piso);
    m_comandos.push_back(m.Comandos);
    m_comandosPiso.push_back(m.ComandosNecessarios);
    m_proprio.push_back(m.Nosso - m.NossoNoServidor);
    m_pisoProprio.push_back(m.Necessario - m.NecessarioNoServidor);
    m_cpu.push_back(m.NossoCpu);
    m_pisoCpu.push_back(m.NecessarioCpu);
    if (primeira) m_primeiras.push_back(m.Nosso);
    if (ultima) m_ultimas.push_back(m.Nosso);
  }
  void Relatar(benchmark::State& state) const {
    m_par.Relatar(state);
    m_replay.Relatar(state, "reproducao_");
    state.counters["linha40_sobre_linha1"] =
        Mediana(m_primeiras) > 0 ? Mediana(m_ultimas) / Mediana(m_primeiras) : 0;
    RelatarMetas(state, 1.5, kComandosNecessariosMesa, Mediana(m_comandos), Mediana(m_comandosPiso));
    state.counters["ms_proprio"] = Mediana(m_proprio) * 1000;
    state.counters["piso_ms_proprio"] = Mediana(m_pisoProprio) * 1000;
    state.counters["cpu_ms"] = Mediana(m_cpu) * 1000;
    state.counters["piso_cpu_ms"] = Mediana(m_pisoCpu) * 1000;
  }

private:
  TParPiso m_par, m_replay;
  std::vector<double> m_comandos, m_comandosPiso, m_proprio, m_pisoProprio, m_cpu, m_pisoCpu, m_primeiras, m_ultimas;
};

// The hall screen: 40 items typed on a free table (81..), each the code and
// Enter and the event loop's turn that paints it.
void ItensDigitadosNoSalao(benchmark::State& state) {
  TFormProceda& p = *FormProceda;
  if (!Restaurante) TRestaurante::AbrirMesas();
  TRestaurante& salao = *Restaurante;
  salao.show();
  TConexao bare;
  p.CopiarConexaoRede(bare);
  QListWidget lista;
  lista.setViewMode(QListView::IconMode);
  lista.resize(salao.Arvore->size());
  JanelaDoPisoBench(lista);
  lista.show();
  ExigirPisoNaTela(lista, "list");
  QPixmap figura(40, 40);
  figura.fill(Qt::green);
  const QIcon icone(figura);
  TGradeTelaPiso grade;
  QLabel total;
  total.resize(salao.TotalDisplayRotulo->size());
  PrepararGradeTela(grade, *salao.DbgVenda, &total);
  const std::map<QString, double> aliquotas = aliquotasBare(bare);
  int iteracao = 0;
  TLinhasNaTela linhas;
  for (auto _ : state) {
    const QString mesa = QStringLiteral("%1").arg(81 + iteracao++, 3, 10, QLatin1Char('0'));
    salao.SetaMesaPerifericaNovo(mesa);
    const qint64 recnoMesa = p.ValorSql(QStringLiteral("select recno from mesas where mesa=") + TextoSql(mesa)).toLongLong();
    grade.setRowCount(0);
    double n = 0, totalPiso = 0;
    for (int i = 0; i < kLinhasMesa; ++i) {
      const QString codigo = QStringLiteral("%1").arg(2000 + i * 409 % 26000, 6, 10, QLatin1Char('0'));
      salao.DEntrada->setText(codigo);
      const MedidaLinha m = medirLinha(
          [&] {
            salao.LancarProduto();
            PintarPendentesBench();
          },
          [&](const QList<QByteArray>& gravados, MedidaLinha& l) { pisoComLista(bare, gravados, lista, icone, l); },
          [&](MedidaLinha& l) {
            pisoNecessarioMesa(bare, salao.NumeroVendaAtual(), codigo, recnoMesa, std::nullopt, aliquotas, grade, total,
                               totalPiso, l);
          });
      if (!m.MesmaLinha) {
        state.SkipWithError("the floor's line is not the screen's");
        return;
      }
      linhas.Adicionar(m, i == 0, i == kLinhasMesa - 1);
      n += m.Nosso;
    }
    state.SetIterationTime(n);
  }
  linhas.Relatar(state);
  state.SetLabel(QStringLiteral("%1 mesas no mapa").arg(salao.Arvore->count()).toStdString());
}

// The fast-food panel's "Mesas" page: 40 lines launched on a free table
// (91..), each a product chosen and "Lançar" and the event loop's turn.
void LinhasNoFastMesas(benchmark::State& state) {
  TFormProceda& p = *FormProceda;
  TRestaurante& salao = FastNaPaginaMesas(state);
  salao.show();
  TConexao bare;
  p.CopiarConexaoRede(bare);
  // The floor's list is on the screen as the panel's is, at its size.
  QListWidget lista;
  const QIcon icone = ListaDoPiso(lista, *salao.MesasFast);
  TGradeTelaPiso grade;
  QLabel total;
  total.resize(salao.LbFastTotal->size());
  PrepararGradeTela(grade, *salao.DbgProdutos, &total);
  const std::map<QString, double> aliquotas = aliquotasBare(bare);
  int iteracao = 0;
  TLinhasNaTela linhas;
  for (auto _ : state) {
    const QString mesa = QStringLiteral("%1").arg(91 + iteracao++, 3, 10, QLatin1Char('0'));
    salao.FastMesa->setText(mesa);
    const qint64 recnoMesa = p.ValorSql(QStringLiteral("select recno from mesas where mesa=") + TextoSql(mesa)).toLongLong();
    grade.setRowCount(0);
    double n = 0, totalPiso = 0;
    for (int i = 0; i < kLinhasMesa; ++i) {
      salao.CodigoFast = QStringLiteral("%1").arg(3000 + i * 211 % 25000, 6, 10, QLatin1Char('0'));
      salao.PrecoFast = 7.5;
      salao.QtdeFast->setText(QStringLiteral("1"));
      const QString codigo = salao.CodigoFast;
      const double preco = salao.PrecoFast;
      const MedidaLinha m = medirLinha(
          [&] {
            salao.BtFastLancarClick();
            PintarPendentesBench();
          },
          [&](const QList<QByteArray>& gravados, MedidaLinha& l) { pisoComLista(bare, gravados, lista, icone, l); },
          [&](MedidaLinha& l) {
            pisoNecessarioMesa(bare, salao.NumeroVendaAtual(), codigo, recnoMesa, preco, aliquotas, grade, total,
                               totalPiso, l);
          });
      if (!m.MesmaLinha) {
        state.SkipWithError("the floor's line is not the panel's");
        return;
      }
      linhas.Adicionar(m, i == 0, i == kLinhasMesa - 1);
      n += m.Nosso;
    }
    state.SetIterationTime(n);
  }
  linhas.Relatar(state);
  const QString total2 = p.ValorSql(QStringLiteral("select count(*) from vendadet where numero=") +
                                    TextoSql(salao.NumeroVendaAtual()));
  if (total2 != QString::number(kLinhasMesa)) state.SkipWithError("as linhas não foram todas lançadas");
  state.SetLabel(QStringLiteral("%1 linhas na última mesa").arg(total2).toStdString());
}

BENCHMARK(ItensDaMesa)->Arg(0)->Arg(1)->Arg(2)->Iterations(VezesBench(3))->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ItensDigitadosNoSalao)->Iterations(VezesBench(3))->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(LinhasNoFastMesas)->Iterations(VezesBench(3))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("benchmesa"), g_pastaMesa, [](TFormProceda& p) {
    p.ApelidoUsuario.Text = QStringLiteral("BENCH");
    p.NumeroCaixa.Text = QStringLiteral("01");
    p.MultiEmpresa.Text = QStringLiteral("S");
    p.EmpresaPadrao.Text = QStringLiteral("LOJA");
    p.DataDisplay.Text = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    // Commits that do not wait for the disk, for ours and the floor alike.
    CommitsDoServidorBench(p.VarnelRede, 2);
    criarTabelasMesa();
    DefinirRoteiroMensagens([](const MensagemMostrada& m) {
      fprintf(stderr, "%s\n", qPrintable(m.Texto));
      return QStringLiteral("NAO");
    });
  });
}
