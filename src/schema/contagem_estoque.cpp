// Stock balance recounts: the rebuild of the balances from the movement lines
// (`ContagemNova`), the one-product recount of the product register and the
// sale screens (`ContagemCodigo`), and the stock return of cancelled lines
// (`DevolverEstoque`, `EstornarEstoqueItem`).
//
// Every sum is computed by the server in temporary MyISAM work tables of the
// recount's own connection; the balances are then written in one joined
// update, so that no balance ever sits at zero while other terminals sell.
#include "schema/contagem_estoque.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHash>
#include <QLocale>
#include <QProgressBar>
#include <QSet>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

#include "schema/carga_configuracao.h"
#include "schema/generico_db.h"
#include "schema/regras_estoque.h"
#include "platform/aplicacao.h"
#include "shared/escrita_rede.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

namespace {

const QString kSemLimite = QStringLiteral("9999-12-30");

// The kinds that never count, as configured (the default before the first
// configuration load).
QString tiposSemEstoque() {
  return TiposSemEstoque.isEmpty() ? QString::fromLatin1(kTiposSemEstoquePadrao) : TiposSemEstoque;
}

// The tables of the network database among `nomes` (lower case). Once every
// one of them was seen in a database, that database is not asked again.
}  // namespace

QSet<QString> TabelasPresentes(TConexao& conexao, const QStringList& nomes) {
  static QHash<QString, QSet<QString>> vistas;
  QSet<QString>& conhecidas = vistas[conexao.HostName + QLatin1Char(':') + QString::number(conexao.Port) +
                                     QLatin1Char('/') + conexao.Database];
  bool todas = true;
  for (const QString& n : nomes) todas = todas && conhecidas.contains(n);
  if (todas) return conhecidas;
  QStringList lista;
  for (const QString& n : nomes) lista << TextoSql(n);
  TConsulta q(&conexao);
  if (FormProceda->AbreQuery(q, &conexao,
                             QStringLiteral("select lower(table_name) from information_schema.tables where "
                                            "table_schema=database() and table_name in (") +
                                 lista.join(QLatin1Char(',')) + QLatin1Char(')'),
                             false))
    for (; !q.Eof(); q.Next()) conhecidas.insert(q.Fields(0).AsString());
  return conhecidas;
}

namespace {

// A movement source of the recount: its line table, the header table the
// fiscal mode looks at (none for raw materials and production) and how its
// lines count.
enum class Origem { MateriaPrima, Servico, Movimento, Producao };
struct Fonte {
  const char* linhas;
  const char* cabecalho;
  Origem origem;
};
const Fonte kFontes[] = {
    {"matphst", nullptr, Origem::MateriaPrima}, {"matprima", nullptr, Origem::MateriaPrima},
    {"osdethst", "oshst", Origem::Servico},     {"osdet", "os", Origem::Servico},
    {"dethst", "movihst", Origem::Movimento},   {"vendadet", "venda", Origem::Movimento},
    {"prodthst", nullptr, Origem::Producao},    {"produtos", nullptr, Origem::Producao},
};

// The quoted kind lists of a rule, worked out once per setting of the kinds
// that never count.
QString tiposSql(int (*efeito)(const QString&, const QString&), int valor, const QString& semEstoque) {
  static QHash<QString, QString> feitas;
  const QString chave = QString::number(quintptr(efeito)) + QLatin1Char('/') + QString::number(valor) +
                        QLatin1Char('/') + semEstoque;
  auto i = feitas.constFind(chave);
  if (i == feitas.constEnd()) i = feitas.insert(chave, TiposSql(efeito, valor, semEstoque));
  return *i;
}

// One source's counted lines (its line table `d`): the stock company a line
// moves, its signed quantity, whether its alternative unit converts, its
// batch and whether batches count, and the condition that picks the lines.
// Empty when no kind of that source counts.
struct LinhasDaFonte {
  QString Empresa, Q, Conv, Lote, Lotes, Tabela, Condicao;
  bool Vazia() const { return Tabela.isEmpty(); }
  // In the columns of the line work table: code, stock company, document
  // company, unit, batch, signed quantity, conversion, batches.
  QString Selecao() const {
    return QStringLiteral("select d.codigo as codigo,%1 as empresa,d.empresa as empresadoc,d.unidade as unidade,%2 as "
                          "lote,%3 as q,%4 as conv,%5 as lotes from %6 d where %7")
        .arg(Empresa, Lote, Q, Conv, Lotes, Tabela, Condicao);
  }
  // The same lines summed by code, stock company, unit and conversion (by
  // position: a name there would be the table's column, not the line's),
  // for the sums that need no batch: the server groups them as it reads
  // them instead of keeping every line for a grouping after the union.
  QString SelecaoSomada() const {
    return QStringLiteral("select d.codigo as codigo,%1 as empresa,d.unidade as unidade,%2 as conv,sum(%3) as q from %4 "
                          "d where %5 group by 1,2,3,4")
        .arg(Empresa, Conv, Q, Tabela, Condicao);
  }
};

LinhasDaFonte linhasDaFonte(const Fonte& f, const TRecontagem& r) {
  const QString semEstoque = tiposSemEstoque();
  LinhasDaFonte l;
  if (f.origem == Origem::MateriaPrima || f.origem == Origem::Servico) {
    const QString saem = tiposSql(&EfeitoNaRecontagemServico, -1, semEstoque);
    if (saem.isEmpty()) return {};
    l.Empresa = QStringLiteral("d.empresa");
    l.Q = f.origem == Origem::Servico
              ? QStringLiteral("-(case when d.metroquadrado>0 then d.metroquadrado*d.qtde else d.qtde end)")
              : QStringLiteral("-d.qtde");
    l.Conv = f.origem == Origem::Servico ? QStringLiteral("1") : QStringLiteral("0");
    l.Lote = QStringLiteral("''");
    l.Lotes = QStringLiteral("0");
    l.Condicao = QStringLiteral("d.tipo in (") + saem + QLatin1Char(')');
  } else {
    const QString somam = tiposSql(&EfeitoNaRecontagem, 1, semEstoque);
    const QString saem = tiposSql(&EfeitoNaRecontagem, -1, semEstoque);
    if (somam.isEmpty() && saem.isEmpty()) return {};
    const QString todos = somam.isEmpty() ? saem : saem.isEmpty() ? somam : somam + QLatin1Char(',') + saem;
    const QString emSaida = saem.isEmpty() ? QStringLiteral("false") : QStringLiteral("d.tipo in (") + saem + QLatin1Char(')');
    // A line that takes another company's stock lowers that company, in its
    // own unit, without conversion.
    const QString deOutra = QLatin1Char('(') + emSaida + QStringLiteral(" and trim(coalesce(d.empresabaixa,''))<>'')");
    l.Empresa = QStringLiteral("if(%1,d.empresabaixa,d.empresa)").arg(deOutra);
    l.Q = QStringLiteral("if(%1,-d.qtde,d.qtde)").arg(emSaida);
    l.Conv = QStringLiteral("if(%1,0,1)").arg(deOutra);
    l.Lote = QStringLiteral("coalesce(d.lote,'')");
    l.Lotes = QStringLiteral("1");
    l.Condicao = QStringLiteral("d.tipo in (") + todos + QLatin1Char(')');
    // An unfinished production item adds nothing yet.
    if (f.origem == Origem::Producao)
      l.Condicao += QStringLiteral(" and (") + emSaida + QStringLiteral(" or d.dataconclusao is not null)");
  }
  l.Tabela = QString::fromLatin1(f.linhas);
  l.Condicao += QStringLiteral(" and d.data<=") + TextoSql(r.Limite);
  if (!r.Codigo.isEmpty()) l.Condicao += QStringLiteral(" and d.codigo=") + TextoSql(r.Codigo);
  if (r.PorEmpresa) {
    const bool temBaixa = f.origem == Origem::Movimento || f.origem == Origem::Producao;
    l.Condicao += temBaixa ? QStringLiteral(" and (d.empresa=%1 or d.empresabaixa=%1)").arg(TextoSql(r.Empresa))
                           : QStringLiteral(" and d.empresa=") + TextoSql(r.Empresa);
  }
  if (!r.Condicao.isEmpty()) l.Condicao += QStringLiteral(" and ") + r.Condicao;
  if (r.Fiscal && f.cabecalho)
    l.Condicao += QStringLiteral(" and exists (select 1 from %1 h where h.numero=d.numero and h.empresa=d.empresa and "
                                 "(coalesce(h.nf,'')<>'' or coalesce(h.cupomfiscal,'')<>''))")
                      .arg(QLatin1String(f.cabecalho));
  return l;
}

}  // namespace

// Captions and steps show only while the stock-count window is up: a sale
// screen's recount of one product never stops for the window system.
static bool janelaDeContagem() {
  return FormProceda && FormProceda->PnContagemEstoque && FormProceda->PnContagemEstoque->isVisible();
}

void PassoContagem() {
  if (!janelaDeContagem()) return;
  TFormProceda& p = *FormProceda;
  if (p.EtapaContagem->value() < p.EtapaContagem->maximum()) p.EtapaContagem->setValue(p.EtapaContagem->value() + 1);
}

// ---------------------------------------------------------------------------

TConexao& ConexaoDaContagem() {
  // Kept open between recounts (a sale screen's recount must not pay for a
  // new connection); it follows the network connection when that changes.
  static TConexao* conexao = new TConexao(QStringLiteral("ConexaoContagem"));
  const TConexao& rede = FormProceda->VarnelRede;
  if (conexao->HostName != rede.HostName || conexao->Database != rede.Database || conexao->Port != rede.Port ||
      conexao->User != rede.User || conexao->Password != rede.Password) {
    conexao->Disconnect();
    FormProceda->CopiarConexaoRede(*conexao);
  }
  return *conexao;
}

void LegendaContagem(const QString& legenda) {
  if (!janelaDeContagem()) return;
  FormProceda->setWindowTitle(legenda);
  QCoreApplication::processEvents();
}

namespace {

// The tables a recount may read: every source's, the units and the batches.
QStringList tabelasDaRecontagem() {
  QStringList nomes{QStringLiteral("unidade"), QStringLiteral("validade")};
  for (const Fonte& f : kFontes) {
    nomes << QString::fromLatin1(f.linhas);
    if (f.cabecalho) nomes << QString::fromLatin1(f.cabecalho);
  }
  return nomes;
}

// The counted lines' selects of the sources the database holds: every
// source's, and those of the sources whose lines carry batches.
struct SelecoesDaRecontagem {
  QStringList Todas, DeLotes;
  std::vector<LinhasDaFonte> Fontes;  // the parts of each of `Todas`
};
SelecoesDaRecontagem selecoesDasFontes(const TRecontagem& r, const QSet<QString>& presentes) {
  SelecoesDaRecontagem s;
  for (const Fonte& f : kFontes) {
    if (!presentes.contains(QString::fromLatin1(f.linhas))) continue;
    if (r.Fiscal && f.cabecalho && !presentes.contains(QString::fromLatin1(f.cabecalho))) continue;
    const LinhasDaFonte linhas = linhasDaFonte(f, r);
    if (linhas.Vazia()) continue;
    const QString sql = linhas.Selecao();
    s.Fontes.push_back(linhas);
    s.Todas << sql;
    // (Only the lines of a batch: the others are no batch's.)
    if (f.origem == Origem::Movimento || f.origem == Origem::Producao)
      s.DeLotes << sql + QStringLiteral(" and coalesce(d.lote,'')<>''");
  }
  return s;
}

// The selects as one derived table `l`.
QString linhasUnidas(const QStringList& l) {
  return QLatin1Char('(') +
         (l.isEmpty() ? QStringLiteral("select '' as codigo,'' as empresa,'' as empresadoc,'' as unidade,"
                                       "'' as lote,0.0 as q,0 as conv,0 as lotes from dual where false")
                      : l.join(QStringLiteral(" union all "))) +
         QStringLiteral(") l");
}

// How many units of the product (its unit the SQL `produto`) one unit of
// the line (its `unidade` and `conv`, those of the work row `l` unless
// given) holds: the product's own unit counts as it is, an
// alternative unit of `unidade` converts by its relation toward the
// product's unit, any other unit does not count.
QString fatorDaLinha(const QSet<QString>& presentes, const QString& produto,
                     const QString& unidade = QStringLiteral("l.unidade"), const QString& conv = QStringLiteral("l.conv")) {
  const QString relacao = presentes.contains(QStringLiteral("unidade"))
                              ? QStringLiteral("coalesce((select max(u.relacao) from unidade u where "
                                               "u.descricao=%1 and u.unidade=%2),0)")
                                    .arg(unidade, produto)
                              : QStringLiteral("0");
  return QStringLiteral("case when %1=%2 then 1 when %3=1 then %4 else 0 end").arg(unidade, produto, conv, relacao);
}

// The rewrite of the batch balances of the scope from the lines `fonte`
// (of the document's company).
QString atualizacaoDosLotes(const QString& fonte, const TRecontagem& r) {
  QString escopo = QStringLiteral(" where 1=1");
  if (!r.Codigo.isEmpty()) escopo += QStringLiteral(" and v.codigo=") + TextoSql(r.Codigo);
  if (r.PorEmpresa) escopo += QStringLiteral(" and v.empresa=") + TextoSql(r.Empresa);
  return QStringLiteral("update validade v left join (select codigo,empresadoc,lote,sum(q) as q from %1 where "
                        "lotes=1 and lote<>'' group by codigo,empresadoc,lote) b on b.codigo=v.codigo and "
                        "b.empresadoc=v.empresa and b.lote=v.lote set v.saldo=coalesce(b.q,0)")
             .arg(fonte) +
         escopo;
}

// The balance each product row of `alvo` under `escopo` (" where ...") takes
// from the counted lines `fonte` (a work table or the sources' union, as
// `l`), each line by its unit's factor: one select of the row's code and
// company and its balance (scodigo, sempresa, ssaldo), by names of their
// own so that a statement joining it keeps the target's names.
QString somasDaRecontagem(const QSet<QString>& presentes, const QString& fonte, const QString& alvo,
                          const QString& escopo) {
  return QStringLiteral("select l.codigo as scodigo,l.empresa as sempresa,sum(l.q*%1) as ssaldo from (select "
                        "codigo,empresa,unidade,conv,sum(q) as q from %2 group by codigo,empresa,unidade,conv) l inner "
                        "join (select distinct codigo,empresa,unidade from %3%4) p on p.codigo=l.codigo and "
                        "p.empresa=l.empresa group by l.codigo,l.empresa")
      .arg(fatorDaLinha(presentes, QStringLiteral("p.unidade")), fonte, alvo, escopo);
}

}  // namespace

void Recontar(TConexao& c, const TRecontagem& r) {
  TFormProceda& p = *FormProceda;
  const bool direto = r.Alvo.compare(QLatin1String("estoque"), Qt::CaseInsensitive) == 0;
  // A recount of many products of the live table sums each source's lines
  // as the server reads them; a work copy's takes them from a work table.
  const bool somadas = direto && r.Codigo.isEmpty();
  const bool emTabela = r.Codigo.isEmpty() && !somadas;
  const QString linhas = emTabela ? p.NomeTabelaTmp() : QString();
  const QString somas = direto ? QString() : p.NomeTabelaTmp() + QLatin1Char('s');
  auto executar = [&](const QString& sql) { return ExecutaSqlSemReplicacao(sql, &c); };

  // The scope of the target rows the run rewrites.
  QString escopo = QStringLiteral(" where 1=1");
  if (!r.Codigo.isEmpty()) escopo += QStringLiteral(" and codigo=") + TextoSql(r.Codigo);
  if (r.PorEmpresa) escopo += QStringLiteral(" and empresa=") + TextoSql(r.Empresa);
  if (!r.Condicao.isEmpty()) escopo += QStringLiteral(" and ") + r.Condicao;

  LegendaContagem(QStringLiteral("Contando Estoque"));
  if (r.Arredondar) {
    // One pass over every product: the production marks of a product that
    // has none, and the prices rounded. (The rounding mark is set before the
    // production mark its condition reads.)
    const QString d = QString::number(qMax(0, p.Decimais.Text.toInt()));
    executar(QStringLiteral("update estoque set indic_arredondamento=if(indic_producao is null,'T',"
                            "indic_arredondamento),indic_producao=coalesce(indic_producao,'T'),precovenda=round("
                            "precovenda,%1),precopromocao=round(precopromocao,%1),precorevenda=round(precorevenda,%1),"
                            "precopromocaorevenda=round(precopromocaorevenda,%1)")
                 .arg(d));
  } else if (direto) {
    // The live rows recounted are marked; a work copy's recount (of a
    // report) leaves the live table alone.
    executar(QStringLiteral("update estoque set indic_producao='T',indic_arredondamento='T'") + escopo +
             QStringLiteral(" and indic_producao is null"));
  }
  PassoContagem();

  // Every counted line of every source.
  const QSet<QString> presentes = TabelasPresentes(c, tabelasDaRecontagem());
  const SelecoesDaRecontagem selecoes = selecoesDasFontes(r, presentes);
  // A recount of many products of a work copy copies the lines into a work
  // table first, read by its sums and its batches; that of the live table
  // sums each source's lines straight from its table (the server groups them
  // as it reads them, copying none), its batches from the lines of a batch.
  // The few lines of one product are read straight from their tables
  // (through the product and company index) by the two statements that
  // write, which costs less than making and dropping a work table.
  QStringList somadasDasFontes;
  if (somadas)
    for (const LinhasDaFonte& f : selecoes.Fontes) somadasDasFontes << f.SelecaoSomada();
  const QString uniao = linhasUnidas(somadas ? somadasDasFontes : selecoes.Todas);
  if (emTabela)
    executar(QStringLiteral("create temporary table %1 (codigo varchar(11),empresa varchar(15),empresadoc varchar(15),"
                            "unidade varchar(3),lote varchar(10),q double,conv tinyint,lotes tinyint) engine=MyISAM "
                            "select * from ")
                 .arg(linhas) +
             uniao);
  const QString fonte = emTabela ? linhas + QStringLiteral(" l") : uniao;
  PassoContagem();

  // Sums per product row, each line by its unit's factor.
  const QString somasSql = somasDaRecontagem(presentes, fonte, r.Alvo, escopo);
  // The live stock table takes its sums straight from the statement that
  // writes them; a work copy (possibly a temporary table, which a statement
  // cannot open twice) takes them from a work table of their own.
  if (!direto)
    executar(QStringLiteral("create temporary table %1 (key (scodigo,sempresa)) engine=MyISAM ").arg(somas) + somasSql);
  PassoContagem();

  // One joined update writes every balance of the scope (the sums' columns
  // have names of their own, so the scope's names are the target's); services
  // carry no stock.
  executar(QStringLiteral("update %1 e left join %2 s on s.scodigo=e.codigo and s.sempresa=e.empresa set "
                          "e.saldo=if(e.tipoproduto='Serviço',0,coalesce(s.ssaldo,0))")
               .arg(r.Alvo, direto ? QLatin1Char('(') + somasSql + QLatin1Char(')') : somas) +
           escopo);
  PassoContagem();

  // Batch balances of the scope, from the lines of the document's company.
  if (r.Lotes && presentes.contains(QStringLiteral("validade")))
    executar(atualizacaoDosLotes(emTabela ? fonte : linhasUnidas(selecoes.DeLotes), r));
  QStringList trabalho;
  if (emTabela) trabalho << linhas;
  if (!direto) trabalho << somas;
  if (!trabalho.isEmpty())
    executar(QStringLiteral("drop temporary table if exists ") + trabalho.join(QLatin1Char(',')));
  PassoContagem();
}

// ---------------------------------------------------------------------------

QString TGenericoDb::SaldosRecontados(const QString& dataLimite, const QString& filtro, const QString& modo,
                                      TConexao* conexao) {
  TRecontagem r;
  r.Limite = dataLimite.isEmpty() ? kSemLimite : dataLimite;
  r.Fiscal = modo.compare(QLatin1String("FISCAL"), Qt::CaseInsensitive) == 0;
  const QSet<QString> presentes = TabelasPresentes(conexao ? *conexao : ConexaoDaContagem(), tabelasDaRecontagem());
  // Each source's lines are summed straight from its table and the sums
  // joined: nothing is copied into a work table and nothing is written.
  QStringList somadas;
  for (const LinhasDaFonte& f : selecoesDasFontes(r, presentes).Fontes) somadas << f.SelecaoSomada();
  return somasDaRecontagem(presentes, linhasUnidas(somadas), QStringLiteral("estoque"),
                           filtro.isEmpty() ? QStringLiteral(" where 1=1") : filtro);
}

void TGenericoDb::ContagemNova(const QString& alvo, const QString& dataLimite, const QString& codigo,
                               const QString& condicao, const QString& modo, TConexao* conexao) {
  TRecontagem r;
  r.Alvo = alvo;
  r.Limite = dataLimite.isEmpty() ? kSemLimite : dataLimite;
  r.Codigo = codigo;
  r.Condicao = condicao;
  r.Fiscal = modo.compare(QLatin1String("FISCAL"), Qt::CaseInsensitive) == 0;
  const bool estoqueInteiro =
      alvo.compare(QLatin1String("estoque"), Qt::CaseInsensitive) == 0 && codigo.isEmpty() && condicao.isEmpty();
  // Prices are rounded only when the whole live stock is recounted; batch
  // balances are rebuilt only by a recount of every line up to today.
  r.Arredondar = estoqueInteiro;
  r.Lotes = r.Limite == kSemLimite && !r.Fiscal;
  Recontar(conexao ? *conexao : ConexaoDaContagem(), r);
}

namespace {

// One stock row of a product as its recount reads it: the balance it holds
// (none when null) and the balance its lines make.
struct SaldoRecontado {
  QString Recno;
  std::optional<double> Saldo;
  double Novo = 0;
  bool SemIndicacao = false;  // never marked for production and rounding
};
struct LeituraRecontagem {
  bool Lida = false;
  std::vector<SaldoRecontado> Linhas;
  bool Lotes = false;  // the product has batch rows in the scope
  // The sum of the balances the rows hold, or of the new ones.
  std::optional<double> Soma(bool novos) const {
    std::optional<double> soma;
    for (const SaldoRecontado& l : Linhas)
      if (novos || l.Saldo) soma = soma.value_or(0) + (novos ? l.Novo : *l.Saldo);
    return soma;
  }
};

// The statements that read a product's rows with the balances their lines
// make (services none), each source summed apart straight from its table
// through its index (a union of them would be copied into a work table
// first). Nearly every product's lines are all in its own unit: the first
// read gives each source's sum without the units' relations (their lookup
// in every source costs the server more than the sums), none where a line is
// in any other unit, or in none; only then the second converts each line of
// those sources by its unit's relation.
struct LeiturasDaRecontagem {
  QString Colunas;                     // the row's columns before the sums
  QString Linhas;                      // " from estoque e where ..."
  QStringList NaUnidade, Convertidas;  // each source's sum, in the same order
};
LeiturasDaRecontagem leiturasDaRecontagem(const TRecontagem& r, const QSet<QString>& presentes) {
  LeiturasDaRecontagem l;
  QString lotes = QStringLiteral("0");
  if (presentes.contains(QStringLiteral("validade"))) {
    lotes = QStringLiteral("exists(select 1 from validade v where v.codigo=") + TextoSql(r.Codigo);
    if (r.PorEmpresa) lotes += QStringLiteral(" and v.empresa=") + TextoSql(r.Empresa);
    lotes += QLatin1Char(')');
  }
  for (const LinhasDaFonte& f : selecoesDasFontes(r, presentes).Fontes) {
    l.NaUnidade << QStringLiteral(
                       "(select if(max(coalesce(d.unidade<>e.unidade,1)),null,coalesce(sum(%1),0)) from "
                       "%2 d where %3 and %4=e.empresa)")
                       .arg(f.Q, f.Tabela, f.Condicao, f.Empresa);
    l.Convertidas << QStringLiteral("coalesce((select sum(%1*%2) from %3 d where %4 and %5=e.empresa),0)")
                         .arg(f.Q,
                              fatorDaLinha(presentes, QStringLiteral("e.unidade"), QStringLiteral("d.unidade"), f.Conv),
                              f.Tabela, f.Condicao, f.Empresa);
  }
  l.Colunas = QStringLiteral("select e.recno,e.saldo,e.indic_producao is null,%1,e.tipoproduto='Serviço'").arg(lotes);
  l.Linhas = QStringLiteral(" from estoque e where e.codigo=") + TextoSql(r.Codigo);
  if (r.PorEmpresa) l.Linhas += QStringLiteral(" and e.empresa=") + TextoSql(r.Empresa);
  return l;
}

// The rows with the balance their lines make: each source's sum as the first
// read gives it, or as the second converts it where the first gave none,
// added in the sources' order and rounded to 4 places as the server rounds a
// double (to the nearest, half to even).
LeituraRecontagem lerRecontagem(TConexao& c, const LeiturasDaRecontagem& leituras) {
  LeituraRecontagem leitura;
  constexpr int kSomas = 5;  // the first sum's column
  const auto abrir = [&](TConsulta& q, const QStringList& somas) {
    return FormProceda->AbreQuery(q, &c,
                                  leituras.Colunas +
                                      (somas.isEmpty() ? QString() : QLatin1Char(',') + somas.join(QLatin1Char(','))) +
                                      leituras.Linhas,
                                  false);
  };
  TConsulta q;
  if (!abrir(q, leituras.NaUnidade)) return leitura;
  // Each row's sums, and the sources some row needs converted.
  std::vector<std::vector<double>> somas;
  std::vector<bool> servicos;
  std::vector<bool> converter(size_t(leituras.NaUnidade.size()), false);
  for (; !q.Eof(); q.Next()) {
    SaldoRecontado l;
    l.Recno = q.Fields(0).AsString();
    if (!q.Fields(1).IsNull()) l.Saldo = q.Fields(1).AsFloat();
    l.SemIndicacao = q.Fields(2).AsInteger() != 0;
    leitura.Lotes = q.Fields(3).AsInteger() != 0;
    servicos.push_back(q.Fields(4).AsInteger() != 0);
    std::vector<double>& daLinha = somas.emplace_back();
    for (int i = 0; i < leituras.NaUnidade.size(); ++i) {
      if (q.Fields(kSomas + i).IsNull()) converter[size_t(i)] = true;
      daLinha.push_back(q.Fields(kSomas + i).AsFloat());
    }
    leitura.Linhas.push_back(l);
  }
  QStringList convertidas;
  for (size_t i = 0; i < converter.size(); ++i)
    if (converter[i]) convertidas << leituras.Convertidas[qsizetype(i)];
  if (!convertidas.isEmpty()) {
    TConsulta segunda;
    if (!abrir(segunda, convertidas)) return leitura;
    std::map<QString, std::vector<double>> porRecno;
    for (; !segunda.Eof(); segunda.Next()) {
      std::vector<double>& v = porRecno[segunda.Fields(0).AsString()];
      for (int i = 0; i < convertidas.size(); ++i) v.push_back(segunda.Fields(kSomas + i).AsFloat());
    }
    for (size_t n = 0; n < leitura.Linhas.size(); ++n) {
      const auto lida = porRecno.find(leitura.Linhas[n].Recno);
      if (lida == porRecno.end()) return leitura;  // the row went meanwhile: not read
      for (size_t i = 0, k = 0; i < converter.size(); ++i)
        if (converter[i]) somas[n][i] = lida->second[k++];
    }
  }
  for (size_t n = 0; n < leitura.Linhas.size(); ++n) {
    double soma = 0;
    for (double s : somas[n]) soma += s;
    leitura.Linhas[n].Novo = servicos[n] ? 0 : std::rint(soma * 10000.0) / 10000.0;
  }
  leitura.Lida = true;
  return leitura;
}

// A double as the server reads it back to the same value.
QString numeroExato(double v) { return QString::number(v, 'g', 17); }

// Writes the rows whose balance changed (or that were never marked), each
// only if it still holds the balance read: false when another terminal moved
// one of them meanwhile (the rows written stay right), or a statement failed
// (`falhou`).
bool gravarRecontagem(TConexao& c, const LeituraRecontagem& leitura, bool& falhou) {
  for (const SaldoRecontado& l : leitura.Linhas) {
    if (l.Saldo && *l.Saldo == l.Novo && !l.SemIndicacao) continue;
    const QString sql =
        QStringLiteral("update estoque set indic_arredondamento=if(indic_producao is null,'T',indic_arredondamento),"
                       "indic_producao=coalesce(indic_producao,'T'),saldo=%1 where recno=%2 and saldo")
            .arg(numeroExato(l.Novo), TextoSql(l.Recno)) +
        (l.Saldo ? QLatin1Char('=') + numeroExato(*l.Saldo) : QStringLiteral(" is null"));
    quint64 afetadas = 0;
    try {
      afetadas = c.Executar(sql);
    } catch (const ErroBanco& e) {
      FormProceda->RegistrarEvento(QStringLiteral("Sql sem repl Temporary"), sql + QLatin1Char('\n') + e.Mensagem);
      falhou = true;
      return false;
    }
    if (afetadas == 0) return false;
  }
  return true;
}

// A balance as the user reads it ("12,5"); empty for none.
QString saldoLegivel(const std::optional<double>& v) {
  return v ? QLocale(QLocale::Portuguese, QLocale::Brazil).toString(*v, 'g', 15) : QString();
}

}  // namespace

double TGenericoDb::ContagemCodigo(const QString& codigo, const QString& empresa, bool perguntar, bool mostrar) {
  TFormProceda& p = *FormProceda;
  if (perguntar &&
      MostrarMensagem(p.ApelidoUsuario.Text + QStringLiteral(", deseja que reconte o código [") + codigo +
                          QStringLiteral("] ?"),
                      QStringLiteral("Responda-me"), QStringLiteral("?")) != QLatin1String("SIM"))
    throw EAbort();
  if (mostrar) p.Aviso(QStringLiteral("Recontando Produto código=") + codigo);

  TRecontagem r;
  r.Alvo = QStringLiteral("estoque");
  r.Codigo = codigo;
  // Without a company every company's row of the code is recounted, each
  // from the lines of its own company.
  r.PorEmpresa = !empresa.isEmpty();
  r.Empresa = empresa;
  r.Lotes = true;
  TConexao& c = ConexaoDaContagem();
  const QSet<QString> presentes = TabelasPresentes(c, tabelasDaRecontagem());
  const LeiturasDaRecontagem leituras = leiturasDaRecontagem(r, presentes);
  // The rows and their lines' balances read at once, and each changed
  // balance written only if its row still holds what was read, so that a
  // sale on another terminal meanwhile is never lost: then it is read again.
  // Under a stream of sales the balances are rebuilt in the statements that
  // write them instead.
  LeituraRecontagem leitura;
  std::optional<double> antes;
  bool falhou = false, gravou = false;
  for (int tentativa = 0; tentativa < 3 && !falhou && !gravou; ++tentativa) {
    leitura = lerRecontagem(c, leituras);
    if (!leitura.Lida) falhou = true;
    if (tentativa == 0) antes = leitura.Soma(false);
    if (!falhou) gravou = gravarRecontagem(c, leitura, falhou);
  }
  if (!falhou && !gravou) {
    Recontar(c, r);
    leitura = lerRecontagem(c, leituras);
    falhou = !leitura.Lida;
    for (SaldoRecontado& l : leitura.Linhas) l.Novo = l.Saldo.value_or(0);
  } else if (gravou &&
             (leitura.Lotes || (leitura.Linhas.empty() && presentes.contains(QStringLiteral("validade"))))) {
    // (A code with no stock row tells nothing of its batches: they are
    // rebuilt as they would be with one.)
    falhou = !ExecutaSqlSemReplicacao(atualizacaoDosLotes(linhasUnidas(selecoesDasFontes(r, presentes).DeLotes), r), &c);
  }
  if (mostrar) p.Aviso(QString());
  if (falhou) {
    // (The statement that failed is in the event log.)
    if (mostrar)
      MostrarMensagem(p.ApelidoUsuario.Text + QStringLiteral(", não foi possível recontar o código [") + codigo +
                          QStringLiteral("]: o servidor recusou a contagem."),
                      QStringLiteral("Atenção"), QStringLiteral("ERRO"));
    return 0;
  }
  const QString textoAntes = saldoLegivel(antes);
  const QString depois = saldoLegivel(leitura.Linhas.empty() ? std::nullopt : leitura.Soma(true));
  const bool mudou = textoAntes != depois;
  p.RegistraLog(mudou ? QStringLiteral("contagem de produto") : QStringLiteral("contagem correta"),
                QStringLiteral("código:") + codigo + QStringLiteral("  ") + empresa + QStringLiteral(" cadastro=") +
                    textoAntes + QStringLiteral(" saldo depois=") + depois);
  if (mostrar)
    MostrarMensagem(p.ApelidoUsuario.Text +
                        (mudou ? QStringLiteral(", a contagem do produto foi concluída o novo saldo do produto é ") +
                                     depois + QStringLiteral(" o saldo anterior era [") + textoAntes +
                                     QStringLiteral("].")
                               : QStringLiteral(", a contagem do produto estava correta não houve alteração no saldo.")),
                    QStringLiteral("Atenção"), QStringLiteral("ERRO"));
  return QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(depois);
}

// ---------------------------------------------------------------------------
// Stock return

namespace {

// The stock row of a company and code that carries stock (services carry
// none): its record number and unit. An empty record number when there is none.
struct Produto {
  QString recno, unidade;
};
Produto produtoComEstoque(const QString& empresa, const QString& codigo) {
  TFormProceda& p = *FormProceda;
  TConsulta q;
  if (!p.AbreQuery(q, &p.VarnelRede,
                   QStringLiteral("select recno,tipoproduto,unidade from estoque where empresa=%1 and codigo=%2 "
                                  "limit 0,1")
                       .arg(TextoSql(empresa), TextoSql(codigo)),
                   false) ||
      q.Eof())
    return {};
  if (RotinasTexto::TextoMaiusculo(q.Fields(1).AsString().trimmed()) == QStringLiteral("SERVIÇO")) return {};
  return {q.Fields(0).AsString(), q.Fields(2).AsString()};
}

// How many product units one unit of the line holds: 1 in the product's own
// unit or in a unit not listed with a positive relation; else the relation
// of the listed unit, the one toward the product's unit first.
double fatorDaUnidade(const QString& unidade, const Produto& produto) {
  if (unidade.compare(produto.unidade, Qt::CaseInsensitive) == 0) return 1;
  TFormProceda& p = *FormProceda;
  TConsulta q;
  if (!p.AbreQuery(q, &p.VarnelRede,
                   QStringLiteral("select relacao from unidade where descricao=%1 and relacao>0 order by unidade=%2 "
                                  "desc limit 0,1")
                       .arg(TextoSql(unidade), TextoSql(produto.unidade)),
                   false) ||
      q.Eof())
    return 1;
  return q.Fields(0).AsFloat();
}

}  // namespace

void TGenericoDb::DevolverEstoque(const QString& tabela, const QString& recno) {
  TFormProceda& p = *FormProceda;
  TConsulta linha;
  if (!p.AbreQuery(linha, &p.VarnelRede,
                   QStringLiteral("select * from ") + tabela + QStringLiteral(" where recno=") + TextoSql(recno), false) ||
      linha.Eof())
    return;
  // Item tables without a unit or a stock company take the document's own.
  auto campo = [&](const char* nome) {
    const std::optional<TCampo> c = linha.FindField(QLatin1String(nome));
    return c ? c->AsString() : QString();
  };
  const QString empresa = campo("empresa"), numero = campo("numero"), codigo = campo("codigo");
  // Inside a business write (a cancellation) the statements are the write's:
  // a failure undoes all of it instead of being logged and passed over.
  const auto executar = [](const QString& sql, const TCarimboFiscal& carimbo = {}) {
    if (EscritaRede* escrita = EscritaRede::Atual())
      escrita->Executar(sql, carimbo);
    else
      ExecutaSql(sql, carimbo);
  };
  executar(QStringLiteral("delete from serievn where empresa=%1 and numero=%2 and codigo=%3")
               .arg(TextoSql(empresa), TextoSql(numero), TextoSql(codigo)));
  const QString baixa = campo("empresabaixa").trimmed();
  const Produto produto = produtoComEstoque(baixa.isEmpty() ? empresa : baixa, codigo);
  if (produto.recno.isEmpty()) return;
  // One relative update, so that a sale on another terminal is never lost;
  // the quantity is converted by the line's alternative unit.
  const std::optional<TCampo> qtde = linha.FindField(QStringLiteral("qtde"));
  const double q = (qtde ? qtde->AsFloat() : 0.0) * fatorDaUnidade(campo("unidade"), produto);
  executar(QStringLiteral("update estoque set saldo=coalesce(saldo,0)+") + RotinasNumero::NumeroSql(q) +
               QStringLiteral(" where recno=") + produto.recno,
           TCarimboFiscal::Registros(QStringLiteral("estoque"), {produto.recno.toLongLong()}));
}

int TGenericoDb::EstornarEstoqueItem(const QString& tabela, const QString& numero, const QString& empresa,
                                     int selecao) {
  const QString t = tabela.toLower();
  if (selecao != -1 || (t != QLatin1String("vendadet") && t != QLatin1String("osdet"))) return 1;
  TFormProceda& p = *FormProceda;
  TConsulta linhas;
  if (!p.AbreQuery(linhas, &p.VarnelRede,
                   QStringLiteral("select codigo,empresa,numero,recno,unidade,qtde,tipo,lote,codigofornecedor,"
                                  "empresabaixa from %1 where empresa=%2 and numero=%3 order by recno")
                       .arg(t, TextoSql(empresa), TextoSql(numero)),
                   false) ||
      linhas.Eof())
    return 1;
  ExecutaSql(QStringLiteral("delete from grademovimento where numero=%1 and empresa=%2")
                 .arg(TextoSql(numero), TextoSql(empresa)));
  for (; !linhas.Eof(); linhas.Next()) {
    const int efeito = EfeitoNoEstorno(linhas.FieldByName(QStringLiteral("tipo")).AsString().trimmed());
    if (efeito == 0) continue;
    const QString dono = RotinasTexto::TextoOuPadrao(linhas.FieldByName(QStringLiteral("empresabaixa")).AsString().trimmed(),
                                                     linhas.FieldByName(QStringLiteral("empresa")).AsString());
    const Produto produto = produtoComEstoque(dono, linhas.FieldByName(QStringLiteral("codigo")).AsString());
    if (produto.recno.isEmpty()) continue;
    const double q = linhas.FieldByName(QStringLiteral("qtde")).AsFloat() *
                     fatorDaUnidade(linhas.FieldByName(QStringLiteral("unidade")).AsString(), produto);
    ExecutaSql(QStringLiteral("update estoque set saldo=coalesce(saldo,0)") + (efeito > 0 ? QLatin1Char('+') : QLatin1Char('-')) +
                   RotinasNumero::NumeroSql(q) + QStringLiteral(" where recno=") + produto.recno,
               TCarimboFiscal::Registros(QStringLiteral("estoque"), {produto.recno.toLongLong()}));
  }
  return 1;
}
