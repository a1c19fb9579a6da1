// The full stock recount of the hub's stock-count window: before the balances
// are rebuilt it repairs what they depend on (document counters, kinds and
// dates of the lines, orphan lines, lookup tables, product flags), then
// recounts every balance, the serial numbers in stock and the fuel tanks, and
// ends with one closing message.
#include <QDateTime>
#include <QGuiApplication>
#include <QLocale>
#include <QProgressBar>

#include "schema/carga_configuracao.h"
#include "schema/contagem_estoque.h"
#include "schema/generico_db.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"

namespace {

// A line table, its header table and the extra column they share.
struct Pares {
  const char* linhas;
  const char* cabecalho;
  const char* extra;
};
const Pares kPares[] = {
    {"vendadet", "venda", nullptr}, {"dethst", "movihst", nullptr}, {"osdet", "os", nullptr},
    {"osdethst", "oshst", nullptr}, {"matprima", "produtos", "item"},
};
// The first four: lines that take their document's date.
constexpr int kParesComData = 4;

// Lookup tables fed from the values typed into the registers.
struct Consulta {
  const char* legenda;
  const char* origem;
  const char* coluna;
  const char* tabela;
};
const Consulta kConsultasAntesKit[] = {
    {"Montando Tabela de Extra 1", "estoque", "estoqueextra1", "extra1"},
    {"Montando Tabela de Extra 2", "estoque", "estoqueextra2", "extra2"},
    {"Montando Tabela de Extra 3", "estoque", "estoqueextra3", "extra3"},
    {"Montando Função em Vendedor", "vendedor", "tipo", "funcao"},
    {"Montando Grupo", "estoque", "grupo", "grupo"},
};
const Consulta kConsultasDepoisKit[] = {
    {"Montando Sub Grupo", "estoque", "subgrupo", "subgrupo"},
    {"Montando Unidade", "estoque", "unidade", "unidade"},
};

// Keeps the run's settings and restores them however it ends.
struct EstadoDaContagem {
  QString decimais;
  EstadoDaContagem() : decimais(FormProceda->Decimais.Text) {
    FormProceda->Decimais.Text = QStringLiteral("6");
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  }
  ~EstadoDaContagem() {
    FormProceda->Decimais.Text = decimais;
    QGuiApplication::restoreOverrideCursor();
  }
};

class ContagemGeral {
public:
  int Perdidos = 0;

  void Executar(TGenericoDb& db);

private:
  TFormProceda& p = *FormProceda;
  QSet<QString> m_presentes;

  bool tem(const QString& tabela) const { return m_presentes.contains(tabela); }
  static QString semNumero(const QString& cabecalho) {
    return QStringLiteral("delete from %1 where numero is null or numero=''").arg(cabecalho);
  }
  // A line's document: the same number and company (and item).
  static QString juncao(const Pares& par) {
    QString junta = QStringLiteral("h.numero=l.numero and h.empresa=l.empresa");
    if (par.extra) junta += QStringLiteral(" and h.%1=l.%1").arg(QLatin1String(par.extra));
    return junta;
  }
  // The lost mark: '1' on a line without its document.
  static QString marca() { return QStringLiteral("if(h.recno is null,'1',' ')"); }
  static void sql(const QString& texto) { ExecutaSqlSemReplicacao(texto); }
  void tabelasDeConsulta(const Consulta& c);
  void custosDeKit();
  void registrarPerdidos(const QStringList& detalhes, const QString& legenda);
  void linhasPerdidas();
  void seriais(TGenericoDb& db);
  int seriaisPerdidos(const QString& tabela, const QString& rotulo);
};

void ContagemGeral::tabelasDeConsulta(const Consulta& c) {
  LegendaContagem(QString::fromUtf8(c.legenda));
  const QString tabela = QString::fromLatin1(c.tabela);
  if (!tem(tabela)) {
    p.RegistraLog(QStringLiteral("Contagem"), QStringLiteral("Tabela ") + tabela + QStringLiteral(" inexistente, não montada"));
    return;
  }
  // Each distinct value once, as typed (an apostrophe included).
  sql(QStringLiteral("insert into %1 (descricao) select distinct s.v from (select %2 as v from %3 where "
                     "trim(coalesce(%2,''))<>'') s where not exists (select 1 from %1 x where x.descricao=s.v)")
          .arg(tabela, QLatin1String(c.coluna), QLatin1String(c.origem)));
  PassoContagem();
}

void ContagemGeral::custosDeKit() {
  const QString porEmpresa = QStringLiteral(
      "update kitprima inner join estoque on kitprima.empresabaixa=estoque.empresa and kitprima.codigo=estoque.codigo "
      "set kitprima.precocusto=kitprima.qtde*estoque.precocusto");
  if (ProducaoAlteraCustoEstoque) {
    sql(p.MultiEmpresa.Text == QLatin1String("S")
            ? porEmpresa
            : QStringLiteral("update kitprima inner join estoque on kitprima.codigo=estoque.codigo set "
                             "kitprima.precocusto=kitprima.qtde*estoque.precocusto"));
  } else if ((Variaveis && Variaveis->NomeModulo == QLatin1String("MELVORA")) ||
             p.VersaoEspecial.Text == QLatin1String("PAF")) {
    sql(porEmpresa);
  }
}

// Logs a table's lost records as "Fragmento" events, a batch of them a
// statement, the caption counting them as the batches go.
void ContagemGeral::registrarPerdidos(const QStringList& detalhes, const QString& legenda) {
  constexpr int kLote = 500;
  for (qsizetype i = 0; i < detalhes.size(); i += kLote) {
    const QStringList lote = detalhes.mid(i, kLote);
    p.RegistraLogs(QStringLiteral("Fragmento"), lote);
    Perdidos += int(lote.size());
    LegendaContagem(legenda + QLatin1Char('=') + QString::number(Perdidos));
  }
}

void ContagemGeral::linhasPerdidas() {
  const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
  const int decimais = p.Decimais.Text.toInt();
  for (int i = 0; i < int(std::size(kPares)); ++i) {
    const Pares& par = kPares[i];
    const QString l = QString::fromLatin1(par.linhas), h = QString::fromLatin1(par.cabecalho);
    if (!tem(l) || !tem(h)) continue;
    // The dates' pass has marked the lines of the first four tables.
    if (i >= kParesComData) {
      sql(semNumero(h));
      sql(QStringLiteral("update %1 l left join %2 h on %3 set l.contagem=%4").arg(l, h, juncao(par), marca()));
    }
    TConsulta q;
    if (!p.AbreQuery(q, &p.VarnelRede,
                     QStringLiteral("select codigo,empresa,numero,qtde,precovenda from %1 where contagem='1'").arg(l),
                     false) ||
        q.Eof())
      continue;
    QStringList detalhes;
    for (; !q.Eof(); q.Next()) {
      const QString empresa = q.Fields(1).AsString();
      detalhes << QStringLiteral("Cod:") + q.Fields(0).AsString() +
                      (empresa.isEmpty() ? QString() : QStringLiteral("  Empresa:") + empresa) +
                      QStringLiteral("   Numero:") + q.Fields(2).AsString() + QStringLiteral("  Qtde:") +
                      q.Fields(3).AsString() + QStringLiteral("  Valor Unitario:") +
                      brasil.toString(q.Fields(4).AsFloat(), 'f', decimais);
    }
    registrarPerdidos(detalhes, QStringLiteral("Produtos sem Movimento ") + l);
    sql(QStringLiteral("delete from %1 where contagem='1'").arg(l));
  }
}

int ContagemGeral::seriaisPerdidos(const QString& tabela, const QString& rotulo) {
  TConsulta q;
  if (!p.AbreQuery(q, &p.VarnelRede,
                   QStringLiteral("select codigobarra,codigo,empresa,numero from %1 where contagem='0'").arg(tabela),
                   false) ||
      q.Eof())
    return 0;
  const QString nl = QStringLiteral("\r\n");
  QStringList detalhes;
  for (; !q.Eof(); q.Next())
    detalhes << rotulo + q.Fields(0).AsString() + nl + QStringLiteral(" Código:") + q.Fields(1).AsString() + nl +
                    QStringLiteral(" Empresa:") + q.Fields(2).AsString() + nl + QStringLiteral(" Número:") +
                    q.Fields(3).AsString() + nl;
  registrarPerdidos(detalhes, QStringLiteral("Serial sem Movimento ") + tabela);
  sql(QStringLiteral("delete from %1 where contagem='0'").arg(tabela));
  return int(detalhes.size());
}

void ContagemGeral::seriais(TGenericoDb& db) {
  if (!tem(QStringLiteral("seriecp")) || !tem(QStringLiteral("serie")) ||
      p.ConsultaVazia(QStringLiteral("seriecp"), QStringLiteral("recno"), QString()))
    return;
  LegendaContagem(QStringLiteral("Contagem de Número de Série Compra"));
  db.CriaSerieVn();
  db.CriaSerieCp();
  // Serials bought or sold on a document that is gone are logged and
  // removed first, so that a lost purchase never puts its serial in stock.
  for (const char* t : {"serievn", "seriecp"})
    sql(QStringLiteral("update %1 s left join (select distinct numero,empresa,codigo from vendadet) d on "
                       "d.numero=s.numero and d.empresa=s.empresa and d.codigo=s.codigo set "
                       "s.contagem=if(d.numero is null,'0','1')")
            .arg(QLatin1String(t)));
  seriaisPerdidos(QStringLiteral("serievn"), QStringLiteral(" Serial Saída:"));
  seriaisPerdidos(QStringLiteral("seriecp"), QStringLiteral(" Serial Entrada:"));
  sql(QStringLiteral("delete from serie"));
  sql(QStringLiteral("insert into serie select ") + p.ListaCamposTabela(QStringLiteral("serie"), QStringLiteral("Rede")) +
      QStringLiteral(" from seriecp"));
  // Serials typed on the lines: exits leave stock, returns and entries come in.
  for (const char* t : {"vendadet", "dethst", "osdet", "osdethst"}) {
    const QString l = QString::fromLatin1(t);
    if (!tem(l)) continue;
    LegendaContagem(QStringLiteral("Contagem de número de série [") + l + QLatin1Char(']'));
    sql(QStringLiteral("delete s from serie s inner join %1 d on s.empresa=d.empresa and s.codigo=d.codigo and "
                       "s.codigobarra=d.codigofornecedor where trim(coalesce(d.codigofornecedor,''))<>'' and "
                       "d.tipo in ('1','6','5','8','A')")
            .arg(l));
    sql(QStringLiteral("insert into serie (empresa,codigo,codigobarra,numero) select empresa,codigo,codigofornecedor,"
                       "numero from %1 where trim(coalesce(codigofornecedor,''))<>'' and tipo in ('7','B','4')")
            .arg(l));
  }
  // A serial sold never stays in stock.
  sql(QStringLiteral("delete s from serie s inner join serievn v on s.codigo=v.codigo and s.empresa=v.empresa and "
                     "s.codigobarra=v.codigobarra"));
}

void ContagemGeral::Executar(TGenericoDb& db) {
  const QDateTime inicio = QDateTime::currentDateTime();
  p.RegistraLog(QStringLiteral("Contagem"), QStringLiteral("Contagem de Estoque"));
  p.MontaPaineis();
  p.EtapaContagem->setMaximum(75);
  p.EtapaContagem->setValue(0);
  QStringList nomes{QStringLiteral("funcao"),   QStringLiteral("extra1"),  QStringLiteral("extra2"),
                    QStringLiteral("extra3"),   QStringLiteral("grupo"),   QStringLiteral("subgrupo"),
                    QStringLiteral("unidade"),  QStringLiteral("serie"),   QStringLiteral("seriecp"),
                    QStringLiteral("serievn"),  QStringLiteral("moviment")};
  for (const Pares& par : kPares) nomes << QString::fromLatin1(par.linhas) << QString::fromLatin1(par.cabecalho);
  m_presentes = TabelasPresentes(p.VarnelRede, nomes);

  db.DefinindoNumeracao();
  db.AjustandoTessara();

  LegendaContagem(QStringLiteral("Zerando Saldo de Validade"));
  sql(QStringLiteral("update validade set Saldo=0"));
  PassoContagem();

  // Only the lines whose kind differs from their document's are written: the
  // server buffers every line a joined update sets before it writes them, the
  // unchanged ones too.
  for (const char* s : {
           "update vendadet inner join venda on vendadet.numero=venda.numero and vendadet.empresa=venda.empresa set "
           "vendadet.tipo=venda.tipo where vendadet.tipo<>'R' and vendadet.tipo<>'X' and not(binary vendadet.tipo<=>"
           "binary venda.tipo)",
           "update os set Tipo=0 where numero like 'OS%'",
           "update osdet set Tipo=0 where numero like 'OS%' and osdet.tipo<>'R'",
           "update vendadet set Tipo=1 where tipo<>'7' and tipo<>'X' and numero like 'VN%' and vendadet.tipo<>'R'",
           "update vendadet set Tipo=2 where numero like 'CP%' and vendadet.tipo<>'R'",
           "update vendadet set Tipo=4 where numero like 'EI%' and vendadet.tipo<>'R'",
           "update vendadet set Tipo=5 where numero like 'SI%' and vendadet.tipo<>'R'",
       }) {
    sql(QString::fromLatin1(s));
    PassoContagem();
  }

  for (const Consulta& c : kConsultasAntesKit) tabelasDeConsulta(c);
  custosDeKit();
  for (const Consulta& c : kConsultasDepoisKit) tabelasDeConsulta(c);

  // Every line takes the date of its document, and a line without one none
  // and the lost mark, in one pass over the lines that writes only those that
  // change (a line never goes without a date while the run goes on). Documents
  // without a number are removed first: their lines are lost lines.
  const char* fragmentos[] = {"Analisando Registros Fragmentados Venda ", "Analisando Registros Fragmentados Venda Histórico",
                              "Analisando Registros Fragmentados Ordem de Serviço",
                              "Analisando Registros Fragmentados Ordem de Serviço Histórico"};
  const char* datas[] = {"Colocando Data Produtos Venda ", "Colocando Data Produtos Venda Histórico",
                         "Colocando Data Produtos Ordem de Serviço", "Colocando Data Produtos Ordem de Serviço Histórico"};
  for (int i = 0; i < kParesComData; ++i) {
    LegendaContagem(QString::fromUtf8(fragmentos[i]));
    const QString h = QString::fromLatin1(kPares[i].cabecalho);
    if (tem(h)) sql(semNumero(h));
    PassoContagem();
  }
  for (int i = 0; i < kParesComData; ++i) {
    LegendaContagem(QString::fromUtf8(datas[i]));
    const Pares& par = kPares[i];
    const QString l = QString::fromLatin1(par.linhas), h = QString::fromLatin1(par.cabecalho);
    if (tem(l) && tem(h))
      sql(QStringLiteral("update %1 l left join %2 h on %3 set l.data=h.data,l.contagem=%4 where not(l.data<=>h.data) "
                         "or not(binary l.contagem<=>binary %4)")
              .arg(l, h, juncao(par), marca()));
    else if (tem(l))
      sql(QStringLiteral("update %1 set data=null").arg(l));
    PassoContagem();
  }

  linhasPerdidas();

  // The products' tax flags and active mark, in one pass over the table that
  // writes only the rows it changes: a flag left empty is "F", a product
  // taxed by ICMS without a tax code takes "000".
  sql(QStringLiteral(
      "update estoque set CobrarIcms=if(coalesce(CobrarIcms,'')='','F',CobrarIcms),TributarApenasSaida=if(coalesce("
      "TributarApenasSaida,'')='','F',TributarApenasSaida),CobrarIcmsSubstituicao=if(coalesce(CobrarIcmsSubstituicao,"
      "'')='','F',CobrarIcmsSubstituicao),Tributaria=if(CobrarIcms='T' and coalesce(Tributaria,'')='','000',"
      "Tributaria),Ativo=if(coalesce(Ativo,'')='','S',Ativo) where coalesce(CobrarIcms,'')='' or coalesce("
      "TributarApenasSaida,'')='' or coalesce(CobrarIcmsSubstituicao,'')='' or (CobrarIcms='T' and coalesce("
      "Tributaria,'')='') or coalesce(Ativo,'')=''"));
  PassoContagem();

  db.ContagemNova(QStringLiteral("estoque"), QStringLiteral("9999-12-30"), QString(), QString(), QString(),
                  &ConexaoDaContagem());

  seriais(db);

  const QString duracao = RotinasData::TempoDecorridoDesde(inicio);
  p.RegistraLog(QStringLiteral("Contagem"), QStringLiteral("Duração da Contagem = ") + duracao);
  if (tem(QStringLiteral("moviment")) && !p.ConsultaVazia(QStringLiteral("moviment"), QStringLiteral("recno"), QString()))
    db.ContagemLumeNegroNova(QStringLiteral("estoque"));
  LegendaContagem(QStringLiteral("Contagem de Estoque"));
}

}  // namespace

void TGenericoDb::ContagemEstoque() {
  TFormProceda& p = *FormProceda;
  ContagemGeral run;
  const QDateTime inicio = QDateTime::currentDateTime();
  {
    EstadoDaContagem estado;
    run.Executar(*this);
  }
  const QString duracao = RotinasData::TempoDecorridoDesde(inicio);
  // Before the first login there is no user's name to put in front.
  const QString quem = p.ApelidoUsuario.Text.trimmed();
  const auto dirigida = [&quem](const QString& texto) {
    return quem.isEmpty() ? texto.left(1).toUpper() + texto.mid(1) : quem + QStringLiteral(", ") + texto;
  };
  if (run.Perdidos == 0)
    MostrarMensagem(dirigida(QStringLiteral("contagem concluída com sucesso !!! duração da contagem = ") + duracao),
                    QStringLiteral("Informação"), QStringLiteral("OK"), 0, CorMensagem::Verde);
  else
    MostrarMensagem(dirigida(QStringLiteral("foram detectados registros perdidos em seus arquivos, estes registros "
                                            "foram colocados no arquivo de Log, Qtde=") +
                             QString::number(run.Perdidos) + QStringLiteral(" !!! Duração da Contagem = ") + duracao),
                    QStringLiteral("Atenção"), QStringLiteral("OK"));
  p.SaidaGeral(nullptr);
}
