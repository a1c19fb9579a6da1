#include "finance/dados/contas_bancarias_dados.h"

#include <QHash>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>

#include "finance/dados/titulos_dados.h"
#include "platform/banco.h"
#include "shared/escrita_rede.h"
#include "shared/dados/tabela_trabalho.h"

namespace {

using RegrasContaBancaria::TSaldoConta;

// An account name as the server compares it (case and outer blanks aside).
QString chaveContaBancaria(const QString& conta) { return conta.trimmed().toUpper(); }

// A summed column: absent when no title counted.
std::optional<double> somaContaBancaria(const TConsulta& q, int coluna) {
  const TCampo f = q.Fields(coluna);
  if (f.IsNull()) return std::nullopt;
  return f.AsFloat();
}

// The columns of `saldo` a rebuild writes, in the order of `valoresSaldoConta`.
const char* const kColunasSaldoConta =
    "ClienteConta,Empresa,limite,lastro,Entrada,Saida,EntradaConciliada,SaidaConciliada,EntradaNaoConciliada,"
    "SaidaNaoConciliada,Saldo,SaldoRealizado,SaldoNaoConciliado,SaldoRealComLimite,SaldoFuturoComLimite,"
    "SaldoRealComLastro,SaldoFuturoComLastro,Recebervencido,Pagarvencido";

std::vector<double> valoresSaldoConta(const TSaldoConta& s) {
  return {s.Limite,
          s.Lastro,
          s.Entrada,
          s.Saida,
          s.EntradaConciliada,
          s.SaidaConciliada,
          s.EntradaNaoConciliada,
          s.SaidaNaoConciliada,
          s.Saldo,
          s.SaldoRealizado,
          s.SaldoNaoConciliado,
          s.SaldoRealComLimite,
          s.SaldoFuturoComLimite,
          s.SaldoRealComLastro,
          s.SaldoFuturoComLastro,
          s.ReceberVencido,
          s.PagarVencido};
}

// The pieces of a line of `extrat` in an insert's values: the record
// number, texts escaped, amounts with the four decimals of their columns.
void anexarNumeroExtrato(QString& sql, size_t n) {
  char b[24];
  const auto r = std::to_chars(b, b + sizeof b, n);
  sql += QLatin1StringView(b, r.ptr - b);
}
void anexarTextoExtrato(QString& sql, const QString& texto) {
  sql += QLatin1StringView(",'");
  sql += EscaparSql(texto);
  sql += QLatin1Char('\'');
}
void anexarValorExtrato(QString& sql, double v) {
  if (v == 0) v = 0;  // a negative zero is written as zero
  char b[64];
  b[0] = ',';
  const auto r = std::to_chars(b + 1, b + sizeof b, v, std::chars_format::fixed, 4);
  sql += QLatin1StringView(b, r.ptr - b);
}

}  // namespace

std::pair<qint64, qint64> TContasBancariasDados::GravarTransferencia(const std::pair<TTitulo, TTitulo>& linhas) {
  return RepetirEscrita([&](EscritaRede& escrita) {
    TTitulosDados titulos(escrita.Conexao());
    escrita.Executar(titulos.SqlInserir(linhas.first));
    const auto saque = qint64(escrita.UltimoId());
    escrita.Executar(titulos.SqlInserir(linhas.second));
    const auto deposito = qint64(escrita.UltimoId());
    return std::pair<qint64, qint64>{saque, deposito};
  });
}

TContasBancariasDados::TDadosConta TContasBancariasDados::Conta(const QString& conta) {
  TDadosConta d;
  TConsulta q(&m_rede);
  q.SetSQL(QStringLiteral("select NumeroConta,NomeBanco,Agencia,limite from conta where clienteconta=:c limit 1"));
  q.ParamByName(QStringLiteral("c")) = conta;
  q.Open();
  if (q.Eof()) return d;
  d.Existe = true;
  d.NumeroConta = q.Fields(0).AsString();
  d.NomeBanco = q.Fields(1).AsString();
  d.Agencia = q.Fields(2).AsString();
  d.Limite = q.Fields(3).AsFloat();
  return d;
}

bool TContasBancariasDados::LedgerVazio() {
  TConsulta q(&m_rede);
  q.SetSQL(QStringLiteral("select recno from recpag limit 1"));
  q.Open();
  return q.Eof();
}

namespace {

// The titles a statement lists (parameters :conta, :s and :e).
QString condicaoExtrato(RegrasContaBancaria::TipoExtrato tipo) {
  using RegrasContaBancaria::TipoExtrato;
  QString pagos = QStringLiteral("DataPagamento>=:s and DataPagamento<=:e and ValorReal>0");
  if (tipo == TipoExtrato::Conciliado) pagos += QStringLiteral(" and Conciliado='SIM'");
  QString condicao = QStringLiteral("(") + pagos + QLatin1Char(')');
  if (tipo == TipoExtrato::Futuro)
    condicao = QStringLiteral("(") + condicao +
               QStringLiteral(" or (DataVencimento>=:s and DataVencimento<=:e and DataPagamento is null))");
  return QStringLiteral("coalesce(TipoLancamento,'')<>'DISTRIBUIDO' and Tipo<>'0' and ClienteConta=:conta and ") +
         condicao;
}

// A database name quoted for a statement.
QString nomeBancoExtrato(const QString& nome) {
  return QLatin1Char('`') + QString(nome).replace(QLatin1Char('`'), QStringLiteral("``")) + QLatin1Char('`');
}

}  // namespace

std::vector<TTitulo> TContasBancariasDados::TitulosExtrato(const QString& conta, RegrasContaBancaria::TipoExtrato tipo,
                                                           const QDate& inicio, const QDate& fim) {
  // Only the columns a statement line shows, read by position.
  TConsulta q(&m_rede);
  // Dates come as the numbers yyyymmdd: a statement reads two per line and
  // the general date parsing would cost more than the query.
  q.SetSQL(QStringLiteral("select Recno,Empresa,Tipo,CustoPrincipal,CustoSecundario,Historico,FormaPagamento,"
                          "DataVencimento+0,ValorPrevisto,DataPagamento+0,ValorReal,NumeroDocumento,Conciliado "
                          "from recpag where ") +
           condicaoExtrato(tipo) + QStringLiteral(" order by recno"));
  q.ParamByName(QStringLiteral("conta")) = conta;
  q.ParamByName(QStringLiteral("s")) = inicio;
  q.ParamByName(QStringLiteral("e")) = fim;
  q.Open();
  std::vector<TTitulo> titulos;
  titulos.reserve(size_t(q.RecordCount()));
  const auto data = [&q](int i) {
    if (q.Fields(i).IsNull()) return QDate();
    const qint64 n = q.Fields(i).AsInteger();
    return QDate(int(n / 10000), int(n / 100 % 100), int(n % 100));
  };
  for (q.First(); !q.Eof(); q.Next()) {
    TTitulo t;
    t.Recno = q.Fields(0).AsInteger();
    t.Empresa = q.Fields(1).AsString();
    t.Tipo = q.Fields(2).AsString();
    t.CustoPrincipal = q.Fields(3).AsString();
    t.CustoSecundario = q.Fields(4).AsString();
    t.Historico = q.Fields(5).AsString();
    t.FormaPagamento = q.Fields(6).AsString();
    t.DataVencimento = data(7);
    t.ValorPrevisto = q.Fields(8).AsFloat();
    t.DataPagamento = data(9);
    t.ValorReal = q.Fields(10).AsFloat();
    t.NumeroDocumento = q.Fields(11).AsString();
    t.Conciliado = q.Fields(12).AsString();
    titulos.push_back(std::move(t));
  }
  return titulos;
}

void TContasBancariasDados::GravarExtrato(const std::vector<RegrasContaBancaria::TLinhaExtrato>& linhas) {
  ReescreverTrabalho(m_tmp, QStringLiteral("extrat"), [&] {
    TConsulta c(&m_tmp);
    // Rows in batches of a couple of thousand lines (a year of an account is
    // one statement, well under the server's packet limit), texts escaped.
    constexpr size_t kLote = 2000;
    for (size_t inicio = 0; inicio < linhas.size(); inicio += kLote) {
      const size_t fim = std::min(linhas.size(), inicio + kLote);
      QString sql = QStringLiteral("insert into extrat (Recno,Empresa,Data,CustoPrincipal,CustoSecundario,Historico,"
                                   "NumeroDocumento,Entrada,Saida,Valor,Conciliado,Saldo) values ");
      sql.reserve(sql.size() + qsizetype(fim - inicio) * 200);
      for (size_t i = inicio; i < fim; ++i) {
        const auto& l = linhas[i];
        if (i > inicio) sql += QLatin1Char(',');
        sql += QLatin1Char('(');
        anexarNumeroExtrato(sql, i + 1);
        anexarTextoExtrato(sql, l.Empresa);
        if (l.Data.isValid()) {
          char d[16];
          std::snprintf(d, sizeof d, ",'%04d-%02d-%02d'", l.Data.year(), l.Data.month(), l.Data.day());
          sql += QLatin1StringView(d);
        } else {
          sql += QLatin1StringView(",null");
        }
        for (const QString* t : {&l.CustoPrincipal, &l.CustoSecundario, &l.Historico, &l.NumeroDocumento})
          anexarTextoExtrato(sql, *t);
        for (double v : {l.Entrada, l.Saida, l.Valor}) anexarValorExtrato(sql, v);
        anexarTextoExtrato(sql, l.Conciliado);
        anexarValorExtrato(sql, l.Saldo);
        sql += QLatin1Char(')');
      }
      c.SetSQL(sql);
      c.ExecSQL();
    }
  });
}

int TContasBancariasDados::MontarExtrato(const TPedidoExtrato& p) {
  using namespace RegrasContaBancaria;
  const bool umServidor = p.NoServidor && m_rede.EnderecoDestino() == m_tmp.EnderecoDestino() &&
                          m_rede.NoServidorLocal() == m_tmp.NoServidorLocal() && m_rede.User == m_tmp.User &&
                          !m_rede.Database.isEmpty();
  if (!umServidor) {
    std::vector<TLinhaExtrato> linhas;
    for (const TTitulo& t : TitulosExtrato(p.Conta, p.Tipo, p.Inicio, p.Fim)) linhas.push_back(LinhaExtrato(t));
    OrdenarEAcumular(linhas, p.PorCheque, p.SaldoAnterior);
    GravarExtrato(linhas);
    return int(linhas.size());
  }
  // The same line in SQL, worked out from the title's columns in the one
  // select that numbers and sums the lines (a nested select would have the
  // server reach each column through one more step per row): dated by the
  // payment when paid; texts cut to their columns; the history simplified
  // (blanks, tabs, line breaks, NEL and no-break spaces run together, none
  // at the ends; the pattern only runs on a history that has any of them)
  // and cut keeping its " [Forma=...]" (the history shortened to what the
  // suffix leaves, nothing when the suffix alone fills the column, then
  // cast to the column, which also cuts a suffix longer than it); the
  // amount moved by kind; ordered stably (by record number among equals);
  // the balance rounded to centavos. Cast to its column, the history the
  // server sorts is no long text (the ledger's history is a blob, which
  // would keep the rows out of memory).
  // The amount by kind: entries and exits, each with the value it takes;
  // the amount moved (entry less exit) is one choice over both.
  const QString entradas =
      QStringLiteral(" when Tipo in ('2') then coalesce(ValorPrevisto,0) when Tipo='4' then coalesce(ValorReal,0)");
  const QString saidas = QStringLiteral(
      " when Tipo in ('3','6') then %1coalesce(ValorReal,0) when Tipo in ('1','5') then %1coalesce(ValorPrevisto,0)");
  const auto escolha = [](const QString& casos) { return QStringLiteral("case") + casos + QStringLiteral(" else 0 end"); };
  const QString entrada = escolha(entradas), saida = escolha(saidas.arg(QString()));
  const QString valor = escolha(entradas + saidas.arg(QStringLiteral("0-")));
  const QString forma = QStringLiteral("coalesce(FormaPagamento,'')");
  const QString texto = QStringLiteral(
      "if(Historico regexp '[\\\\t\\\\n\\\\x0B\\\\f\\\\r\\\\x85\\\\xA0]|  |^ | $',"
      "trim(regexp_replace(Historico,'[\\\\t\\\\n\\\\x0B\\\\f\\\\r \\\\x85\\\\xA0]+',' ')),coalesce(Historico,''))");
  const int largura = kLarguraHistoricoExtrato;
  const QString historico = QStringLiteral("cast(concat(left(%1,%2-char_length(%3)),' [Forma=',%3,']') as char(%4))")
                                .arg(texto)
                                .arg(largura - int(QStringLiteral(" [Forma=]").size()))
                                .arg(forma)
                                .arg(largura);
  // Only "Futuro" lists open titles, at their due dates: the others' lines
  // are payments made in the period, dated by them.
  const QString data =
      p.Tipo == TipoExtrato::Futuro
          ? QStringLiteral("nullif(if(coalesce(ValorReal,0)>0,DataPagamento,DataVencimento),'0000-00-00')")
          : QStringLiteral("DataPagamento");
  const QString ordem = p.PorCheque ? QStringLiteral("cast(lower(NumeroDocumento) as binary),Recno")
                                    : data + QStringLiteral(",Recno");
  int linhas = 0;
  ReescreverTrabalho(m_tmp, QStringLiteral("extrat"), [&] {
    // The ledger is read as a plain select reads it (this one statement
    // read committed), without the shared lock on every title read that a
    // copy into a table takes otherwise: a statement only lists what is
    // there. Inside a caller's transaction the level cannot change.
    if (!m_tmp.EmTransacao()) m_tmp.Executar(QStringLiteral("set transaction isolation level read committed"));
    TConsulta c(&m_tmp);
    c.SetSQL(QStringLiteral("insert into extrat (Recno,Empresa,Data,CustoPrincipal,CustoSecundario,Historico,"
                            "NumeroDocumento,Entrada,Saida,Valor,Conciliado,Saldo) select row_number() over w,"
                            "left(coalesce(Empresa,''),15),") +
             data +
             QStringLiteral(",left(coalesce(CustoPrincipal,''),30),left(coalesce(CustoSecundario,''),30),") +
             historico + QStringLiteral(",left(coalesce(NumeroDocumento,''),30),") + entrada + QLatin1Char(',') +
             saida + QLatin1Char(',') + valor + QStringLiteral(",left(coalesce(Conciliado,''),3),round(:anterior+sum(") +
             valor + QStringLiteral(") over (w rows between unbounded preceding and current row),2)+0 from ") +
             nomeBancoExtrato(m_rede.Database) + QStringLiteral(".recpag where ") + condicaoExtrato(p.Tipo) +
             QStringLiteral(" window w as (order by ") + ordem + QLatin1Char(')'));
    c.ParamByName(QStringLiteral("conta")) = p.Conta;
    c.ParamByName(QStringLiteral("s")) = p.Inicio;
    c.ParamByName(QStringLiteral("e")) = p.Fim;
    c.ParamByName(QStringLiteral("anterior")) = p.SaldoAnterior;
    linhas = int(c.ExecSQL());
  });
  return linhas;
}

std::vector<TSaldoConta> TContasBancariasDados::RecalcularSaldos(const TPedidoSaldo& p) {
  using namespace RegrasContaBancaria;
  // The rows the archived balances left, in account order.
  std::map<QString, TSaldoConta> linhas;
  {
    TConsulta q(&m_tmp);
    q.SetSQL(QStringLiteral("select ClienteConta,Empresa,EntradaConciliada,SaidaConciliada,EntradaNaoConciliada,"
                            "SaidaNaoConciliada from saldo"));
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
      TSaldoConta s;
      s.ClienteConta = q.Fields(0).AsString();
      s.Empresa = q.Fields(1).AsString();
      s.EntradaConciliada = q.Fields(2).AsFloat();
      s.SaidaConciliada = q.Fields(3).AsFloat();
      s.EntradaNaoConciliada = q.Fields(4).AsFloat();
      s.SaidaNaoConciliada = q.Fields(5).AsFloat();
      linhas[chaveContaBancaria(s.ClienteConta)] = s;
    }
  }
  // The register: every account (for the closing), the active ones get a row.
  QHash<QString, TContaCadastro> cadastro;
  {
    TConsulta q(&m_rede);
    q.SetSQL(QStringLiteral("select clienteconta,empresa,limite,lastro,tipo,ativa from conta order by recno"));
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
      const QString nome = q.Fields(0).AsString();
      const QString chave = chaveContaBancaria(nome);
      if (cadastro.contains(chave)) continue;
      const TContaCadastro c{q.Fields(1).AsString(), q.Fields(4).AsString(), q.Fields(5).AsString(),
                             q.Fields(2).AsFloat(), q.Fields(3).AsFloat()};
      cadastro.insert(chave, c);
      if (c.Ativa == QLatin1String("N")) continue;
      auto [it, nova] = linhas.try_emplace(chave);
      if (nova) {
        it->second.ClienteConta = nome;
        it->second.Empresa = c.Empresa;
      }
      it->second.Limite = c.Limite;
      it->second.Lastro = c.Lastro;
    }
  }
  // The period's sums of the live titles, all in one pass over the ledger.
  {
    TConsulta q(&m_rede);
    const QString saidas = QStringLiteral("tipo in ('1','3','5','6')"), entradas = QStringLiteral("tipo in ('2','4')");
    const auto soma = [](const QString& condicao, const char* valor) {
      return QStringLiteral("sum(case when ") + condicao + QStringLiteral(" then ") + QString::fromLatin1(valor) +
             QStringLiteral(" end)");
    };
    const QString periodo = QStringLiteral(" and datapagamento>=:s and datapagamento<=:e");
    const QString ate = QStringLiteral(" and datapagamento<=:e");
    const QString conc = QStringLiteral(" and conciliado='SIM'");
    const QString aberto = QStringLiteral(" and datavencimento<=:e and conciliado=:nao");
    const QString vencido = aberto + QStringLiteral(" and datavencimento<:hoje");
    const QString receber = QStringLiteral("tipo='2'"), pagar = QStringLiteral("tipo in ('1','5')");
    QStringList colunas{soma(entradas + periodo, "valorreal"),      soma(saidas + periodo, "valorreal"),
                        soma(saidas + ate + conc, "valorreal"),     soma(entradas + ate + conc, "valorreal"),
                        soma(saidas + ate, "valorreal"),            soma(entradas + ate, "valorreal"),
                        soma(receber + aberto, "valorprevisto"),    soma(pagar + aberto, "valorprevisto"),
                        soma(receber + vencido, "valorprevisto"),   soma(pagar + vencido, "valorprevisto")};
    QString sql = QStringLiteral("select clienteconta,") + colunas.join(QLatin1Char(',')) +
                  QStringLiteral(" from recpag where coalesce(TipoLancamento,'')<>'DISTRIBUIDO'");
    if (!p.Conta.trimmed().isEmpty()) sql += QStringLiteral(" and ClienteConta=:conta");
    q.SetSQL(sql + QStringLiteral(" group by clienteconta"));
    q.ParamByName(QStringLiteral("s")) = p.Inicio;
    q.ParamByName(QStringLiteral("e")) = p.Fim;
    q.ParamByName(QStringLiteral("hoje")) = p.Hoje;
    q.ParamByName(QStringLiteral("nao")) = kConciliadoNao;
    if (!p.Conta.trimmed().isEmpty()) q.ParamByName(QStringLiteral("conta")) = p.Conta.trimmed();
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
      const auto it = linhas.find(chaveContaBancaria(q.Fields(0).AsString()));
      if (it == linhas.end()) continue;  // an account without a row is not shown
      TSomasConta m;
      std::optional<double>* destinos[] = {&m.Entrada,        &m.Saida,           &m.SaidaConciliada,
                                           &m.EntradaConciliada, &m.SaidaNaoConciliada, &m.EntradaNaoConciliada,
                                           &m.ReceberAberto,  &m.PagarAberto,     &m.ReceberVencido,
                                           &m.PagarVencido};
      for (int i = 0; i < 10; ++i) *destinos[i] = somaContaBancaria(q, i + 1);
      AplicarSomas(it->second, m);
    }
  }
  // Closing and cleaning.
  std::vector<TSaldoConta> resultado;
  for (auto& [chave, s] : linhas) {
    const auto c = cadastro.constFind(chave);
    if (!FecharSaldo(s, c == cadastro.cend() ? std::nullopt : std::optional<TContaCadastro>(*c), p.Filtro))
      continue;
    if (s.ClienteConta == kContaInexistente) continue;
    if (!p.ContasZeradas && (std::round(s.SaldoFuturoComLimite * 100) == 0 || s.ClienteConta.trimmed().isEmpty()))
      continue;
    resultado.push_back(s);
  }
  resultado.push_back(TotalSaldos(resultado));

  TTransacao transacao(m_tmp);
  TConsulta c(&m_tmp);
  c.SetSQL(QStringLiteral("delete from saldo"));
  c.ExecSQL();
  QStringList valores;
  for (const TSaldoConta& s : resultado) {
    TConsulta linha(&m_tmp);
    QStringList nomes{QStringLiteral(":conta"), QStringLiteral(":empresa")};
    const std::vector<double> v = valoresSaldoConta(s);
    for (size_t i = 0; i < v.size(); ++i) nomes << QStringLiteral(":v%1").arg(i);
    linha.SetSQL(QStringLiteral("(") + nomes.join(QLatin1Char(',')) + QLatin1Char(')'));
    linha.ParamByName(QStringLiteral("conta")) = s.ClienteConta;
    linha.ParamByName(QStringLiteral("empresa")) = s.Empresa;
    for (size_t i = 0; i < v.size(); ++i) linha.ParamByName(QStringLiteral("v%1").arg(i)) = v[i];
    valores << linha.TextoFinal();
  }
  c.SetSQL(QStringLiteral("insert into saldo (") + QString::fromLatin1(kColunasSaldoConta) +
           QStringLiteral(") values ") + valores.join(QLatin1Char(',')));
  c.ExecSQL();
  transacao.ConfirmarSemFila();
  return resultado;
}
