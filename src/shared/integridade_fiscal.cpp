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
  // The row the digest also reads, by its table and the condition that
  // finds it (none: empty).
  const char* tabelaJuncao;
  const char* condicaoJuncao;
  std::vector<const char*> valores;
};

// The values of each table's digest, in order.
const Digesto kDigestos[] = {
    {"estoque", "", "",
     {"estoque.codigo", "estoque.descricao", "estoque.saldo", "estoque.atualizado", "estoque.tributaria",
      "estoque.icms", "estoque.precovenda"}},
    {"estimgpaf", "", "",
     {"estimgpaf.codigo", "estimgpaf.descricao", "estimgpaf.saldo", "estimgpaf.atualizado", "estimgpaf.tributaria",
      "estimgpaf.icms", "estimgpaf.precovenda"}},
    {"venda", "", "", {"venda.numerofabricacao", "venda.ccf_cvc_cbp", "venda.coo", "venda.total", "venda.tipo"}},
    {"vendadet", "venda", "venda.numero=vendadet.numero and venda.empresa=vendadet.empresa",
     {"vendadet.indicador_cancelado", "venda.coo", "venda.numerofabricacao", "vendadet.numero", "vendadet.total",
      "vendadet.codigo", "vendadet.descricao", "vendadet.qtde", "vendadet.unidade", "vendadet.precovenda",
      "vendadet.vldesconto", "vendadet.desconto", "vendadet.acrescimo", "vendadet.vlacrescimo"}},
    {"os", "cliente", "cliente.fantasia=os.cliente and cliente.empresa=os.empresa",
     {"os.cupomfiscal", "os.numero", "os.cliente", "os.data", "os.total",
      "if(trim(coalesce(cliente.cgc,''))<>'',cliente.cgc,cliente.cpf)", "os.numerofabricacao", "os.tipo",
      "os.numero_usuario", "os.coo"}},
    {"osdet", "", "",
     {"osdet.numero", "osdet.data", "osdet.total", "osdet.codigo", "osdet.descricao", "osdet.qtde", "osdet.unidade",
      "osdet.precovenda", "osdet.vldesconto", "osdet.desconto", "osdet.acrescimo", "osdet.vlacrescimo",
      "osdet.totalizador", "osdet.indicador_cancelado", "osdet.icms", "osdet.sittrib", "osdet.lucropresumido"}},
    {"sint60a", "", "",
     {"if(coalesce(sint60a.empresa,'')<>'',(select empresa.cnpj from empresa where "
      "empresa.descricao=sint60a.empresa limit 0,1),(select configgeral.cnpjempresa from configgeral limit 0,1))",
      "sint60a.contadorz", "sint60a.numerofabricacao", "sint60a.ultimocupom", "sint60a.contadorreinicio",
      "sint60a.datamovimento", "sint60a.emissao", "sint60a.emissaohora", "sint60a.vendabruta",
      "sint60a.totalizadorgeral", "sint60a.imp5", "sint60a.imp7", "sint60a.imp12", "sint60a.imp13", "sint60a.imp17",
      "sint60a.imp18", "sint60a.imp19", "sint60a.imp25", "sint60a.imp27", "sint60a.impsubs", "sint60a.impisento",
      "sint60a.impnaoincidente", "sint60a.impdesconto", "sint60a.impiss", "sint60a.impcancelamento"}},
    {"moviment", "", "",
     {"moviment.tanque", "moviment.bomba", "moviment.iniciolitros", "moviment.fimlitros",
      "moviment.statusabastecimento", "moviment.total", "moviment.totallitros",
      "(select bomba.bombamecanica from bomba where bomba.nome=moviment.bomba limit 0,1)",
      "moviment.numerofabricacao"}},
    {"caixapaf", "", "",
     {"caixapaf.numerofabricacao", "caixapaf.coo", "caixapaf.gnf", "caixapaf.cdc", "caixapaf.denominacao",
      "caixapaf.dataemissao", "caixapaf.ccf"}},
};

const Digesto* digestoDe(const QString& tabela) {
  const QString t = tabela.trimmed().toLower();
  for (const Digesto& d : kDigestos)
    if (t == QLatin1String(d.tabela)) return &d;
  return nullptr;
}


// The stamp of a table's digest, without its condition. A row whose join
// finds nothing (an item before its sale's header, an order of a customer
// of no company) is stamped too, the missing values taken as empty, as a
// null value is: no row written goes without its digest.
// The terminal's fiscal identification, for the table whose digest ends
// with it (the stock snapshot); empty for the others.
QString identificacaoDe(const QString& t) {
  return t == QLatin1String("estimgpaf") ? NucleoDados->ValorSqlSeguro(
                                               QStringLiteral("select identificacaofiscal from configgrl limit 0,1"),
                                               &NucleoDados->VarnelLocal)
                                         : QString();
}

QString comandoDigesto(const QString& t) {
  const QString identificacao = identificacaoDe(t);
  QString juncao = JuncaoDigesto(t);
  juncao.replace(QLatin1String(" inner join "), QLatin1String(" left join "));
  return QStringLiteral("update ") + t + juncao + QStringLiteral(" set ") + t + QStringLiteral(".md5=") +
         ExpressaoDigesto(t, identificacao);
}

QString listaRecnos(TConsulta& q) {
  QStringList r;
  for (q.First(); !q.Eof(); q.Next()) r << QString::number(q.Fields(0).AsInteger());
  return r.join(QLatin1Char(','));
}

}  // namespace

bool TabelaComDigesto(const QString& tabela) { return digestoDe(tabela) != nullptr; }

bool CarimbaTabela(const QString& tabela) {
  return NucleoDados && NucleoDados->VersaoEspecial.Text == QLatin1String("PAF") && TabelaComDigesto(tabela);
}

bool ColunaDoCarimbo(const QString& tabela, const QString& coluna) {
  return coluna.trimmed().compare(QLatin1String("md5"), Qt::CaseInsensitive) == 0 && CarimbaTabela(tabela);
}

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
  if (!d || !*d->tabelaJuncao) return {};
  return QStringLiteral(" inner join ") + QLatin1String(d->tabelaJuncao) + QStringLiteral(" on ") +
         QLatin1String(d->condicaoJuncao);
}

namespace {
// The digest of a row over its own columns; the joined row's values either
// read by one subquery by its condition (no row found reads as empty, as
// the join that finds none) or, with `juncao`, given as literals.
QString digestoDaLinha(const QString& tabela, const std::vector<std::pair<QString, QVariant>>* juncao) {
  const Digesto* d = digestoDe(tabela);
  if (!d) return {};
  const QString t = QLatin1String(d->tabela);
  const QString tabelaJuncao = QLatin1String(d->tabelaJuncao);
  QStringList partes, daJuncao;
  const auto lerJuncao = [&] {
    if (daJuncao.isEmpty()) return;
    partes << QStringLiteral("coalesce((select concat(") + daJuncao.join(QLatin1Char(',')) + QStringLiteral(") from ") +
                  tabelaJuncao + QStringLiteral(" where ") + QLatin1String(d->condicaoJuncao) +
                  QStringLiteral(" limit 0,1),'')");
    daJuncao.clear();
  };
  for (const char* valor : d->valores) {
    const QString v = QStringLiteral("coalesce(%1,'')").arg(QLatin1String(valor));
    if (!tabelaJuncao.isEmpty() && v.contains(tabelaJuncao + QLatin1Char('.'))) {
      if (!juncao) {
        daJuncao << v;
        continue;
      }
      QVariant dado;
      for (const auto& [coluna, conhecido] : *juncao)
        if (coluna.compare(QLatin1String(valor), Qt::CaseInsensitive) == 0) dado = conhecido;
      partes << TextoSql(dado.isNull() ? QString() : dado.toString());
      continue;
    }
    lerJuncao();
    partes << v;
  }
  lerJuncao();
  if (t == QLatin1String("estimgpaf")) partes << TextoSql(identificacaoDe(t));
  return QStringLiteral("md5(concat(") + partes.join(QLatin1Char(',')) + QStringLiteral("))");
}
}  // namespace

QString ExpressaoDigestoDaLinha(const QString& tabela) { return digestoDaLinha(tabela, nullptr); }

QString ExpressaoDigestoDaLinha(const QString& tabela, const std::vector<std::pair<QString, QVariant>>& juncao) {
  return digestoDaLinha(tabela, &juncao);
}

QString AtribuicaoDigesto(const QString& tabela) {
  const QString t = tabela.trimmed().toLower();
  return CarimbaTabela(t) ? QLatin1Char(',') + t + QStringLiteral(".md5=") + ExpressaoDigestoDaLinha(t) : QString();
}

// ---------------------------------------------------------------------------
// The rows a write names

namespace {
QString colunaDe(const QString& tabela, const QString& coluna) {
  return coluna.contains(QLatin1Char('.')) ? coluna : tabela + QLatin1Char('.') + coluna;
}
}  // namespace

TCarimboFiscal TCarimboFiscal::Inseridos(const QString& tabela) {
  TCarimboFiscal c;
  c.m_tipo = TTipo::Inseridos;
  c.m_tabela = tabela.trimmed().toLower();
  return c;
}

TCarimboFiscal TCarimboFiscal::Chave(const QString& tabela, const Colunas& colunas) {
  TCarimboFiscal c;
  c.m_tabela = tabela.trimmed().toLower();
  if (colunas.empty()) return {};
  QStringList partes;
  for (const auto& [coluna, valor] : colunas) {
    const QString nome = colunaDe(c.m_tabela, coluna.trimmed().toLower());
    partes << (valor.isNull() || !valor.isValid() ? nome + QStringLiteral(" is null")
                                                   : nome + QLatin1Char('=') + LiteralSql(valor));
  }
  c.m_tipo = TTipo::Depois;
  c.m_condicao = partes.join(QStringLiteral(" and "));
  return c;
}

TCarimboFiscal TCarimboFiscal::Registros(const QString& tabela, const QList<qint64>& recnos) {
  if (recnos.isEmpty()) return {};
  TCarimboFiscal c;
  c.m_tipo = TTipo::Depois;
  c.m_tabela = tabela.trimmed().toLower();
  QStringList numeros;
  for (qint64 r : recnos) numeros << QString::number(r);
  c.m_condicao = c.m_tabela + (recnos.size() == 1 ? QStringLiteral(".recno=") + numeros.first()
                                                  : QStringLiteral(".recno in (") + numeros.join(QLatin1Char(',')) +
                                                        QLatin1Char(')'));
  return c;
}

TCarimboFiscal TCarimboFiscal::Antes(const QString& tabela, const QString& condicao, const Colunas& valores) {
  if (condicao.trimmed().isEmpty()) return {};
  TCarimboFiscal c;
  c.m_tipo = TTipo::Antes;
  c.m_tabela = tabela.trimmed().toLower();
  TConsulta q;
  q.SetSQL(condicao);
  for (const auto& [nome, valor] : valores) q.ParamByName(nome) = valor;
  c.m_condicao = q.TextoFinal();
  return c;
}

TCarimboFiscal CarimboDocumento(const QString& tabela, const QString& numero, const QString& empresa) {
  return TCarimboFiscal::Chave(tabela, {{QStringLiteral("numero"), numero}, {QStringLiteral("empresa"), empresa}});
}

// ---------------------------------------------------------------------------
// Stamping

namespace {
[[noreturn]] void semCarimbo(const QString& tabela, const QString& motivo) {
  throw ErroBanco(QStringLiteral("O registro de integridade fiscal (md5) de ") + tabela +
                  QStringLiteral(" não pôde ser gravado: ") + motivo + QStringLiteral("; nada desta gravação foi mantido"));
}
}  // namespace

TLinhasFiscais::TLinhasFiscais(const TCarimboFiscal& carimbo, TConexao& conexao)
    : m_conexao(conexao), m_carimbo(carimbo) {
  if (carimbo.Vazio() || !CarimbaTabela(carimbo.Tabela())) return;
  m_tabela = carimbo.Tabela();
  if (carimbo.Tipo() != TCarimboFiscal::TTipo::Antes) return;
  // The rows the statement is about to change, by record number: the
  // condition may no longer name them once their values changed. Read
  // locking, as the statement will: another terminal's row committed
  // meanwhile is the statement's too.
  TConsulta q(&m_conexao);
  q.SetSQL(QStringLiteral("select recno from ") + m_tabela + QStringLiteral(" where ") + carimbo.Condicao() +
           QStringLiteral(" for update"));
  q.Open();
  m_recnosAntes = listaRecnos(q);
}

QString TLinhasFiscais::ComandoRemotoAntes() const {
  if (!Ativo() || m_carimbo.Tipo() != TCarimboFiscal::TTipo::Antes) return {};
  const QString de =
      QStringLiteral(" from ") + m_tabela + QStringLiteral(" where ") + m_carimbo.Condicao() + QLatin1Char(')');
  return QStringLiteral("set @varnel_md5=(select group_concat(recno)") + de +
         QStringLiteral(",@varnel_md5_min=(select min(recno)") + de + QStringLiteral(",@varnel_md5_max=(select max(recno)") +
         de;
}

void TLinhasFiscais::Executou(quint64 afetadas) {
  // Any later statement on the connection (the queueing reads the server's
  // clock through it) would leave no generated number to read.
  m_primeiro = m_conexao.LastInsertId();
  m_afetadas = afetadas;
  m_executou = true;
}

QString TLinhasFiscais::Carimbar() {
  if (!Ativo()) return {};
  const QString recno = m_tabela + QStringLiteral(".recno");
  QString local, remota;
  bool remotaInteira = false;  // the remote stamp is a statement of its own
  switch (m_carimbo.Tipo()) {
    case TCarimboFiscal::TTipo::Inseridos: {
      if (!m_executou) semCarimbo(m_tabela, QStringLiteral("a gravação não disse quais linhas inseriu"));
      if (m_afetadas == 0) return {};
      if (m_primeiro == 0) semCarimbo(m_tabela, QStringLiteral("o servidor não informou o número do registro inserido"));
      // The numbers the server generated: from the first, a step apart (a
      // cluster's nodes number with a step of their count, each from its own
      // offset), and not all of them this write's: a bulk insert on a cluster
      // node takes its numbers one by one, interleaved with another
      // terminal's concurrent insert. That terminal's rows were stamped
      // before they were committed; only this write's rows have no digest
      // yet, and the first `afetadas` of them from the first number are
      // this write's.
      const QString daEscrita =
          QStringLiteral("%1>=%2 and mod(%1-%2,@@auto_increment_increment)=0 and (%3.md5 is null or %3.md5='')");
      if (m_afetadas == 1) {
        // The one number generated is the row's, whatever it carries.
        local = recno + QLatin1Char('=') + QString::number(m_primeiro);
        remota = recno + QStringLiteral("=last_insert_id()");
        break;
      }
      {
        // The first `afetadas` of them.
        TConsulta q(&m_conexao);
        q.SetSQL(QStringLiteral("select recno from ") + m_tabela + QStringLiteral(" where ") +
                 daEscrita.arg(recno, QString::number(m_primeiro), m_tabela) +
                 QStringLiteral(" order by recno limit ") + QString::number(m_afetadas));
        q.Open();
        const QString recnos = listaRecnos(q);
        const qsizetype achadas = recnos.count(QLatin1Char(',')) + (recnos.isEmpty() ? 0 : 1);
        if (quint64(achadas) < m_afetadas)
          semCarimbo(m_tabela, QStringLiteral("o comando inseriu %1 linhas e só %2 delas foram encontradas sem carimbo")
                                   .arg(m_afetadas)
                                   .arg(achadas));
        local = recno + QStringLiteral(" in (") + recnos + QLatin1Char(')');
      }
      // On the remote server the insert just replayed on the same connection
      // numbered its own rows there, the same way; an insert that failed
      // there stops the replay before its stamp. A single-table update, which
      // takes an order and a limit.
      remota = QStringLiteral("update ") + m_tabela + QStringLiteral(" set ") + m_tabela + QStringLiteral(".md5=") +
               ExpressaoDigestoDaLinha(m_tabela) + QStringLiteral(" where ") +
               daEscrita.arg(recno, QStringLiteral("last_insert_id()"), m_tabela) + QStringLiteral(" order by ") +
               recno + QStringLiteral(" limit ") + QString::number(m_afetadas);
      remotaInteira = true;
      break;
    }
    case TCarimboFiscal::TTipo::Depois:
      if (m_executou && m_afetadas == 0) return {};
      local = remota = m_carimbo.Condicao();
      break;
    case TCarimboFiscal::TTipo::Antes:
      if (m_recnosAntes.isEmpty() || (m_executou && m_afetadas == 0)) return {};
      local = recno + QStringLiteral(" in (") + m_recnosAntes + QLatin1Char(')');
      // The rows named there before the statement ran (ComandoRemotoAntes).
      remota = QStringLiteral("%1 between @varnel_md5_min and @varnel_md5_max and find_in_set(%1,@varnel_md5)").arg(recno);
      break;
    case TCarimboFiscal::TTipo::Nenhum:
      return {};
  }
  const QString comando = comandoDigesto(m_tabela) + QStringLiteral(" where ");
  // Through the query class, which leaves the connection's last generated
  // number to the statement's caller. Counted by rows found, not changed: a
  // row the statement left as it was keeps its digest and still counts.
  TConsulta carimbo(&m_conexao);
  carimbo.SetSQL(comando + local);
  if (carimbo.ExecSQL() == 0 && m_executou)
    semCarimbo(m_tabela, QStringLiteral("as linhas gravadas não foram encontradas pela chave da gravação (") +
                             m_carimbo.Condicao() + QLatin1Char(')'));
  return remotaInteira ? remota : comando + remota;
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
