// Fiscal row digests: their formulas, the re-stamp after each statement that
// writes a fiscal row, and the integrity check run before the fiscal files
// are written.
#include "shared/integridade_fiscal.h"
#include "shared/rotinas_texto.h"

#include <QRegularExpression>
#include <vector>

#include "shared/dados/notificador.h"
#include "shared/dados/nucleo.h"
#include "shared/rotinas_data.h"

namespace {

struct Digesto {
  const char* tabela;
  const char* juncao;
  std::vector<const char*> valores;
};

// The values of each table's digest, in order.
const Digesto kDigestos[] = {
    {"estoque", "",
     {"estoque.codigo", "estoque.descricao", "estoque.saldo", "estoque.atualizado", "estoque.tributaria",
      "estoque.icms", "estoque.precovenda"}},
    {"estimgpaf", "",
     {"estimgpaf.codigo", "estimgpaf.descricao", "estimgpaf.saldo", "estimgpaf.atualizado", "estimgpaf.tributaria",
      "estimgpaf.icms", "estimgpaf.precovenda"}},
    {"venda", "", {"venda.numerofabricacao", "venda.ccf_cvc_cbp", "venda.coo", "venda.total", "venda.tipo"}},
    {"vendadet", " inner join venda on venda.numero=vendadet.numero and venda.empresa=vendadet.empresa",
     {"vendadet.indicador_cancelado", "venda.coo", "venda.numerofabricacao", "vendadet.numero", "vendadet.total",
      "vendadet.codigo", "vendadet.descricao", "vendadet.qtde", "vendadet.unidade", "vendadet.precovenda",
      "vendadet.vldesconto", "vendadet.desconto", "vendadet.acrescimo", "vendadet.vlacrescimo"}},
    {"os", " inner join cliente on cliente.fantasia=os.cliente and cliente.empresa=os.empresa",
     {"os.cupomfiscal", "os.numero", "os.cliente", "os.data", "os.total",
      "if(trim(coalesce(cliente.cgc,''))<>'',cliente.cgc,cliente.cpf)", "os.numerofabricacao", "os.tipo",
      "os.numero_usuario", "os.coo"}},
    {"osdet", "",
     {"osdet.numero", "osdet.data", "osdet.total", "osdet.codigo", "osdet.descricao", "osdet.qtde", "osdet.unidade",
      "osdet.precovenda", "osdet.vldesconto", "osdet.desconto", "osdet.acrescimo", "osdet.vlacrescimo",
      "osdet.totalizador", "osdet.indicador_cancelado", "osdet.icms", "osdet.sittrib", "osdet.lucropresumido"}},
    {"sint60a", "",
     {"if(coalesce(sint60a.empresa,'')<>'',(select empresa.cnpj from empresa where "
      "empresa.descricao=sint60a.empresa limit 0,1),(select configgeral.cnpjempresa from configgeral limit 0,1))",
      "sint60a.contadorz", "sint60a.numerofabricacao", "sint60a.ultimocupom", "sint60a.contadorreinicio",
      "sint60a.datamovimento", "sint60a.emissao", "sint60a.emissaohora", "sint60a.vendabruta",
      "sint60a.totalizadorgeral", "sint60a.imp5", "sint60a.imp7", "sint60a.imp12", "sint60a.imp13", "sint60a.imp17",
      "sint60a.imp18", "sint60a.imp19", "sint60a.imp25", "sint60a.imp27", "sint60a.impsubs", "sint60a.impisento",
      "sint60a.impnaoincidente", "sint60a.impdesconto", "sint60a.impiss", "sint60a.impcancelamento"}},
    {"moviment", "",
     {"moviment.tanque", "moviment.bomba", "moviment.iniciolitros", "moviment.fimlitros",
      "moviment.statusabastecimento", "moviment.total", "moviment.totallitros",
      "(select bomba.bombamecanica from bomba where bomba.nome=moviment.bomba limit 0,1)",
      "moviment.numerofabricacao"}},
    {"caixapaf", "",
     {"caixapaf.numerofabricacao", "caixapaf.coo", "caixapaf.gnf", "caixapaf.cdc", "caixapaf.denominacao",
      "caixapaf.dataemissao", "caixapaf.ccf"}},
};

const Digesto* digestoDe(const QString& tabela) {
  const QString t = tabela.trimmed().toLower();
  for (const Digesto& d : kDigestos)
    if (t == QLatin1String(d.tabela)) return &d;
  return nullptr;
}


// The table a statement writes: the name after "insert into" or "update".
QString tabelaDoComando(const QString& sql, const QString& operacao) {
  static const QRegularExpression insercao(QStringLiteral("^\\s*insert\\s+(?:ignore\\s+)?into\\s+`?(\\w+)"),
                                           QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression atualizacao(QStringLiteral("^\\s*update\\s+`?(\\w+)"),
                                              QRegularExpression::CaseInsensitiveOption);
  const auto m = (operacao == QLatin1String("insert") ? insercao : atualizacao).match(sql);
  return m.hasMatch() ? m.captured(1).toLower() : QString();
}

// The stamp of a table's digest, without its condition.
QString comandoDigesto(const QString& t) {
  const QString identificacao = t == QLatin1String("estimgpaf")
                                    ? NucleoDados->ValorSqlSeguro(
                                          QStringLiteral("select identificacaofiscal from configgrl limit 0,1"),
                                          &NucleoDados->VarnelLocal)
                                    : QString();
  return QStringLiteral("update ") + t + JuncaoDigesto(t) + QStringLiteral(" set ") + t + QStringLiteral(".md5=") +
         ExpressaoDigesto(t, identificacao);
}

QString listaRecnos(TConsulta& q) {
  QStringList r;
  for (q.First(); !q.Eof(); q.Next()) r << QString::number(q.Fields(0).AsInteger());
  return r.join(QLatin1Char(','));
}

}  // namespace

bool TabelaComDigesto(const QString& tabela) { return digestoDe(tabela) != nullptr; }

QString ExpressaoDigesto(const QString& tabela, const QString& identificacaoFiscal) {
  const Digesto* d = digestoDe(tabela);
  if (!d) return {};
  QStringList partes;
  for (const char* v : d->valores) partes << QStringLiteral("coalesce(%1,'')").arg(QLatin1String(v));
  if (QLatin1String(d->tabela) == QLatin1String("estimgpaf")) partes << TextoSql(identificacaoFiscal);
  return QStringLiteral("md5(concat(") + partes.join(QLatin1Char(',')) + QStringLiteral("))");
}

QString JuncaoDigesto(const QString& tabela) {
  const Digesto* d = digestoDe(tabela);
  return d ? QString::fromLatin1(d->juncao) : QString();
}

// ---------------------------------------------------------------------------
// Re-stamping

TLinhasFiscais::TLinhasFiscais(const QString& sql, TConexao& conexao) : m_conexao(conexao) {
  const QString inicio = sql.trimmed().left(6).toLower();
  if (inicio != QLatin1String("insert") && inicio != QLatin1String("update")) return;
  m_tabela = tabelaDoComando(sql, inicio);
  if (!TabelaComDigesto(m_tabela)) return;
  if (inicio == QLatin1String("insert")) {
    m_operacao = inicio;
    // Record numbers written by the statement itself are the same on the
    // remote server: no column list, or one that names recno.
    static const QRegularExpression colunas(QStringLiteral("^\\s*insert\\s+(?:ignore\\s+)?into\\s+`?\\w+`?\\s*\\(([^)]*)\\)"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression recno(QStringLiteral("\\brecno\\b"), QRegularExpression::CaseInsensitiveOption);
    const auto m = colunas.match(sql);
    m_recnoExplicito = !m.hasMatch() || recno.match(m.captured(1)).hasMatch();
    return;
  }
  const qsizetype onde = sql.indexOf(QLatin1String("where"), 0, Qt::CaseInsensitive);
  if (onde < 0) return;
  m_condicaoOriginal = sql.mid(onde);
  // The rows the update is about to change, by record number: its condition
  // may no longer find them once their values changed.
  TConsulta q(&m_conexao);
  q.SetSQL(QStringLiteral("select recno from ") + m_tabela + QLatin1Char(' ') + sql.mid(onde));
  try {
    q.Open();
  } catch (const ErroBanco& e) {
    NucleoDados->RegistrarEvento(QStringLiteral("Md5 Paf"), q.SQL() + kNl + e.Mensagem);
    return;
  }
  if (q.Eof()) return;
  m_operacao = inicio;
  m_condicao = QStringLiteral(" where recno in (") + listaRecnos(q) + QLatin1Char(')');
}

QString TLinhasFiscais::ComandoRemotoAntes() const {
  if (m_operacao != QLatin1String("update") || m_condicaoOriginal.isEmpty()) return {};
  const QString de = QStringLiteral(" from ") + m_tabela + QLatin1Char(' ') + m_condicaoOriginal + QLatin1Char(')');
  return QStringLiteral("set @varnel_md5=(select group_concat(recno)") + de +
         QStringLiteral(",@varnel_md5_min=(select min(recno)") + de + QStringLiteral(",@varnel_md5_max=(select max(recno)") +
         de;
}

void TLinhasFiscais::Executou() {
  // Any later statement on the connection (the queueing reads the server's
  // clock through it) would leave no generated number to read.
  m_primeiro = m_conexao.LastInsertId();
  m_executou = true;
}

void TLinhasFiscais::Carimbar(quint64 afetadas, QStringList* retidos) {
  if (m_operacao.isEmpty()) return;
  const QString recno = m_tabela + QStringLiteral(".recno");
  QString remota;
  if (m_operacao == QLatin1String("insert")) {
    const quint64 primeiro = m_executou ? m_primeiro : m_conexao.LastInsertId();
    if (primeiro == 0 || afetadas == 0) return;
    if (m_recnoExplicito) {
      // Numbers the statement wrote itself are the same on the remote server.
      m_condicao = QStringLiteral(" where recno between %1 and %2").arg(primeiro).arg(primeiro + afetadas - 1);
      remota = QStringLiteral(" where %1 between %2 and %3").arg(recno).arg(primeiro).arg(primeiro + afetadas - 1);
    } else {
      // The numbers the server generated: from the first, one per row, a
      // step apart (a cluster's nodes number with a step of their count,
      // each from its own offset), never assumed to follow each other: the
      // first `afetadas` of that step from the first one, as this
      // transaction sees them.
      m_condicao = QStringLiteral(" where recno>=%1 and mod(recno-%1,@@auto_increment_increment)=0 order by recno "
                                  "limit %2")
                       .arg(primeiro)
                       .arg(afetadas);
      // On the remote server the insert just replayed on the same connection
      // numbered its own rows; an insert that failed there stamps nothing.
      remota = QStringLiteral(" where %1 between last_insert_id() and "
                              "last_insert_id()+(row_count()-1)*@@auto_increment_increment and "
                              "mod(%1-last_insert_id(),@@auto_increment_increment)=0")
                   .arg(recno);
    }
  } else {
    // The rows named there before the update ran (ComandoRemotoAntes).
    remota = QStringLiteral(" where %1 between @varnel_md5_min and @varnel_md5_max and find_in_set(%1,@varnel_md5)")
                 .arg(recno);
  }
  NucleoDados->AtualizarDigestoFiscal(m_tabela, m_operacao, m_condicao);
  // The remote server's rows get the same stamp when the queue replays it,
  // right after the statement that wrote them.
  if (retidos)
    *retidos << comandoDigesto(m_tabela) + remota;
  else if (NucleoDados->ReplicacaoLigada)
    NucleoDados->EnfileirarReplicacao(comandoDigesto(m_tabela) + remota, m_tabela);
}

void TNucleoDados::AtualizarDigestoFiscal(const QString& tabela, const QString& operacao, const QString& condicao) {
  const QString t = tabela.trimmed().toLower();
  if (!TabelaComDigesto(t) || condicao.trimmed().isEmpty()) return;
  TConsulta q;
  if (!AbreQueryReparando(q, &VarnelRede, QStringLiteral("select recno from ") + t + QLatin1Char(' ') + condicao,
                          false) ||
      q.Eof())
    return;
  // A failing stamp is logged; the row keeps its previous digest and the
  // next check flags it.
  if (!ExecutaSqlSemReplicar(comandoDigesto(t) + QStringLiteral(" where ") + t + QStringLiteral(".recno in (") +
                                 listaRecnos(q) + QLatin1Char(')'),
                             &VarnelRede, false, true))
    RegistrarEvento(QStringLiteral("Md5 Paf"), t + QLatin1Char(' ') + operacao + condicao);
}

// ---------------------------------------------------------------------------
// Integrity check

namespace {

class TVerificacao {
public:
  TVerificacao(TNucleoDados& p, const QString& inicio, const QString& fim)
      : m_p(p),
        m_periodo(QStringLiteral(" between ") + RotinasData::DataSql(inicio) + QStringLiteral(" and ") +
                  RotinasData::DataSql(fim)),
        m_empresa(TextoSql(p.EmpresaPadrao.Text)) {
    for (QChar c : p.NumeroCaixa.Text)
      if (c.isLetterOrNumber()) m_terminal += c;
  }

  const QString& periodo() const { return m_periodo; }
  const QString& empresa() const { return m_empresa; }
  const QString& terminal() const { return m_terminal; }

  // Runs a query on the network database; a failing one is logged and
  // counts as a failed test.
  bool abrir(TConsulta& q, const QString& sql) {
    q.Connection = &m_p.VarnelRede;
    q.SetSQL(sql);
    try {
      q.Open();
      return true;
    } catch (const ErroBanco& e) {
      m_p.RegistrarEvento(QStringLiteral("Integridade Paf"), sql + kNl + e.Mensagem);
      return false;
    }
  }
  bool executar(const QString& sql) {
    try {
      m_p.VarnelRede.Executar(sql);
      return true;
    } catch (const ErroBanco& e) {
      m_p.RegistrarEvento(QStringLiteral("Integridade Paf"), sql + kNl + e.Mensagem);
      return false;
    }
  }
  // The query ran and found no row.
  bool nenhuma(const QString& sql) {
    TConsulta q;
    return abrir(q, sql) && q.Eof();
  }
  // No row was ever deleted: every number the server handed out is still
  // there. A server numbers with a step (`auto_increment_increment`: a
  // cluster's nodes with a step of their count, each from its own offset),
  // so the rows of one offset are the numbers of that step from the first
  // one up to the highest, and the next number follows the highest. Rows
  // numbered by several nodes of a cluster leave gaps no deletion made:
  // there the test cannot tell, and says so in the event log.
  bool semExclusao(const QString& tabela) {
    TConsulta linhas, proximo;
    if (!abrir(linhas, QStringLiteral("select count(*),coalesce(max(recno),0),"
                                      "count(distinct mod(recno,@@auto_increment_increment)),"
                                      "coalesce(min(mod(recno,@@auto_increment_increment)),0),"
                                      "@@auto_increment_increment from ") +
                           tabela) ||
        !abrir(proximo, QStringLiteral("select AUTO_INCREMENT from information_schema.TABLES where "
                                       "TABLE_SCHEMA=%1 and TABLE_NAME=%2")
                            .arg(TextoSql(m_p.VarnelRede.Database), TextoSql(tabela))) ||
        linhas.Eof() || proximo.Eof() || proximo.Fields(0).IsNull())
      return false;
    const qint64 total = linhas.Fields(0).AsInteger(), maior = linhas.Fields(1).AsInteger();
    const qint64 passo = qMax<qint64>(1, linhas.Fields(4).AsInteger()), seguinte = proximo.Fields(0).AsInteger();
    if (total == 0) return seguinte <= passo;
    if (linhas.Fields(2).AsInteger() > 1) {
      m_p.RegistrarEvento(QStringLiteral("Integridade Paf"),
                          tabela + QStringLiteral(": numerada por vários servidores; exclusões não verificáveis"));
      return true;
    }
    const qint64 resto = linhas.Fields(3).AsInteger();
    const qint64 primeiro = resto == 0 ? passo : resto;
    return (maior - primeiro) / passo + 1 == total && seguinte > maior && seguinte <= maior + passo;
  }
  // No row whose total differs from the sum of its items other than "R".
  bool totaisConferem(const QString& cabecalho, const QString& itens) {
    return nenhuma(QStringLiteral("select *from( select numero,total,       (select sum(%2.total) from %2 where "
                                  "%2.tipo<>'R' and %2.numero=%1.numero and %2.empresa=%1.empresa) as total2     "
                                  "from %1 where data%3 and empresa=%4            ) as x where "
                                  "round(total,4)<>round(total2,4) ")
                       .arg(cabecalho, itens, m_periodo, m_empresa));
  }
  // No row (of the company, when given) without its digest or with a wrong one.
  bool digestosConferem(const QString& tabela, const QString& filtro) {
    return nenhuma(QStringLiteral("select %1.recno from %1%2 where (%1.md5 is null or %1.md5='' or %1.md5<>%3)%4")
                       .arg(tabela, JuncaoDigesto(tabela), ExpressaoDigesto(tabela), filtro));
  }
  // The highest number of the period's rows is the DAV counter.
  bool ultimoDav(const QString& tabela) {
    TConsulta q, contador;
    if (!abrir(q, QStringLiteral("select recno,numero from %1 where data%2 and empresa=%3 order by numero")
                      .arg(tabela, m_periodo, m_empresa)))
      return false;
    if (q.Eof()) return true;
    q.Last();
    if (!abrir(contador, QStringLiteral("select dav from contador limit 0,1")) || contador.Eof()) return false;
    return RotinasTexto::SoNumeros(q.FieldByName(QStringLiteral("numero")).AsString()).toLongLong() ==
           contador.Fields(0).AsInteger();
  }

private:
  TNucleoDados& m_p;
  QString m_periodo, m_empresa, m_terminal;
};

}  // namespace

bool TNucleoDados::VerificarIntegridadePaf(const QString& tabela, const QString& dataInicial,
                                           const QString& dataFinal) {
  // The notice the caller left up closes however the check ends.
  struct Encerrar {
    ~Encerrar() { NotificarAviso(QString()); }
  } encerrar;
  if (!ValorSqlSeguro(QStringLiteral("select otm from configgrl limit 0,1"), &VarnelLocal).trimmed().isEmpty())
    return true;
  TVerificacao v(*this, dataInicial, dataFinal);
  const QString t = tabela.trimmed().toLower();
  const QString daEmpresa = QStringLiteral(" and empresa=") + v.empresa();

  if (t == QLatin1String("os"))
    return v.totaisConferem(QStringLiteral("os"), QStringLiteral("osdet")) &&
           v.nenhuma(QStringLiteral("select recno from os where md5='' or md5 is null")) && v.semExclusao(t) &&
           v.ultimoDav(t);
  if (t == QLatin1String("osdet"))
    return v.nenhuma(QStringLiteral("select *from (select recno,( select recno from os where os.numero=osdet.numero "
                                    "and os.empresa=osdet.empresa ) as recno2       from osdet where data%1%2) "
                                    "  as x where recno2 is null ")
                         .arg(v.periodo(), daEmpresa)) &&
           v.digestosConferem(t, QStringLiteral(" and osdet.empresa=") + v.empresa()) && v.semExclusao(t) &&
           v.ultimoDav(t);
  if (t == QLatin1String("venda")) {
    const QString trabalho = QStringLiteral("vendaintegridade") + v.terminal();
    return v.executar(QStringLiteral("drop table if exists ") + trabalho) &&
           v.executar(QStringLiteral("create table %1 select substring(numero,4,8) as numero,md5 from venda where "
                                     "tipo = 1 and maquina=%2 and data%3%4")
                          .arg(trabalho, TextoSql(v.terminal()), v.periodo(), daEmpresa)) &&
           v.nenhuma(QStringLiteral("select start, stop from (  select m.numero + 1 as start,    (select min(numero) "
                                    "- 1 from %1 as x where x.numero > m.numero) as stop   from %1 as m     left "
                                    "outer join %1 as r on m.numero = r.numero - 1   where r.numero is null ) as x "
                                    "where stop is not null")
                         .arg(trabalho)) &&
           v.digestosConferem(t, QString()) && v.totaisConferem(QStringLiteral("venda"), QStringLiteral("vendadet"));
  }
  if (t == QLatin1String("vendadet")) {
    const QString trabalho = QStringLiteral("vendadetintegridade") + v.terminal();
    return v.executar(QStringLiteral("drop table if exists ") + trabalho) &&
           v.executar(QStringLiteral("create table %1 select length(md5) as md5,numero,(select numero from venda as v "
                                     "where v.numero=vd.numero and v.empresa=vd.empresa limit 0,1) as numero2       "
                                     "from vendadet as vd where vd.empresa=%2")
                          .arg(trabalho, v.empresa())) &&
           v.nenhuma(QStringLiteral("select numero from %1 where numero2 is null or numero2='' or md5 is null or md5=0")
                         .arg(trabalho));
  }
  if (t == QLatin1String("estoque"))
    return v.semExclusao(t) &&
           v.nenhuma(QStringLiteral("select recno from estoque where ((md5<>%1) ) or(md5='' or md5 is null) and "
                                    "empresa =%2")
                         .arg(ExpressaoDigesto(t), v.empresa()));
  if (t == QLatin1String("moviment") || t == QLatin1String("sint60a") || t == QLatin1String("caixapaf"))
    return v.semExclusao(t) && v.digestosConferem(t, QStringLiteral(" and %1.empresa=%2").arg(t, v.empresa()));
  return true;
}
