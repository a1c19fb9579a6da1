/*
 * Changes closings under row locks, rebuilds the daily consolidation from the operator lines, and
 * reads the rows that closings are made of. Each write is a lambda given to RepetirEscrita: it
 * locks and tests the rows first, then updates them on the same connection, because a lock taken
 * elsewhere would not cover the update. Reads go through LerRegistros, whose lower-case keys are
 * the ones the rest of the code looks up, whatever the spelling in the SQL.
 */
#include "payment/dados/fechamento_dados.h"

#include "payment/regras/fechamento_caixa.h"
#include "shared/dados/nucleo.h"
#include "shared/escrita_rede.h"

namespace {

// A row counts as supervised when the column is neither null nor empty. The parentheses matter
// because statements put `not` in front: without them it would negate the null test alone.
const QString kSupervisionadoMae = QStringLiteral("(Supervisao is not null and Supervisao<>'')");

void LigarParametrosFechamento(TConsulta& c, const QVariantMap& parametros) {
  for (auto i = parametros.cbegin(); i != parametros.cend(); ++i) c.ParamByName(i.key()) = i.value();
}

// "coluna=:coluna,..." of the values to write.
QString AtribuicoesFechamento(const QVariantMap& valores, const QString& prefixo) {
  // The prefix goes on the column only: `Valor` with prefix `l.` gives `l.Valor=:Valor`. The
  // parameter keeps the bare key, so LigarParametrosFechamento can bind the same map. The map
  // needs at least one entry, since an empty one would leave `set` with nothing after it.
  QStringList partes;
  for (auto i = valores.cbegin(); i != valores.cend(); ++i)
    partes << prefixo + i.key() + QStringLiteral("=:") + i.key();
  return partes.join(QLatin1Char(','));
}

// Updates the row named by `onde` (with `:recno_registro`) when it is there;
// false when it is not (supervised meanwhile, or gone). The row is locked
// first: another supervisor's write of it waits, then finds what this wrote.
bool AtualizarFechamento(const QString& tabela, const QString& atribuicoes, const QString& onde, qint64 recno,
                         const QVariantMap& valores) {
  return RepetirEscrita([&](EscritaRede& escrita) {
    // The locking select knows just this one parameter; the column values belong to the update
    // alone and are bound there.
    QVariantMap chave{{QStringLiteral("recno_registro"), recno}};
    if (LerRegistros(escrita.Conexao(),
                     QStringLiteral("select 1 from ") + tabela + QStringLiteral(" where ") + onde +
                         QStringLiteral(" for update"),
                     chave)
            .empty())
      return false;
    TConsulta c(&escrita.Conexao());
    c.SetSQL(QStringLiteral("update ") + tabela + QStringLiteral(" set ") + atribuicoes + QStringLiteral(" where ") +
             onde);
    LigarParametrosFechamento(c, valores);
    c.ParamByName(QStringLiteral("recno_registro")) = recno;
    escrita.Executar(c);
    // True means that the row was found under the lock, not that a value in it changed.
    return true;
  });
}

// Reads a closing's header locked and says why it may not be changed:
// supervised, or (when `fechando`) closed since the screen read `lido`.
// False with nothing in `recusa` when the row is gone.
bool FechamentoLivre(TConexao& c, const QString& tabela, qint64 recno, bool fechando, const QVariant& lido,
                     TRecusaFechamento* recusa) {
  // The closing columns are read for `apurado` alone. For another table `fechando` and `lido` have
  // no effect, and supervision is the one ground for refusal.
  const bool operador = tabela.compare(QLatin1String("apurado"), Qt::CaseInsensitive) == 0;
  const auto h = LerRegistros(c,
                              QStringLiteral("select Supervisao,OperadorSupervisor") +
                                  (operador ? QStringLiteral(",Fechamento,OperadorFechamento") : QString()) +
                                  QStringLiteral(" from ") + tabela + QStringLiteral(" where recno=:r for update"),
                              {{QStringLiteral("r"), recno}});
  // `recusa` is left untouched here, so a caller must pass a fresh one to tell a missing row from
  // a refused one.
  if (h.empty()) return false;
  TRecusaFechamento r;
  const QVariant supervisao = h.front().value(QStringLiteral("supervisao"));
  if (!supervisao.isNull() && !supervisao.toString().trimmed().isEmpty()) {
    r = {true, h.front().value(QStringLiteral("operadorsupervisor")).toString(), supervisao.toDateTime()};
  } else if (operador && fechando) {
    const QVariant fechamento = h.front().value(QStringLiteral("fechamento"));
    const bool fechado = !fechamento.isNull() && fechamento.toDateTime().isValid();
    // A drawer already closed passes only if the screen showed that same closing. With 18:00
    // stored, a `lido` of 18:00 may be written over, while a null `lido` or 17:00 is refused. A
    // stored value that gives no valid date and time counts as open.
    if (!fechado || (!lido.isNull() && lido.toDateTime() == fechamento.toDateTime())) return true;
    r = {false, h.front().value(QStringLiteral("operadorfechamento")).toString(), fechamento.toDateTime()};
  } else {
    return true;
  }
  if (recusa) *recusa = r;
  return false;
}

// Adds the lines of the operator closings of a date (and company) into the
// consolidation lines of `empresaMae`, and sets its header's balances.
void SomarLinhasMae(EscritaRede& escrita, const QString& empresaMae, const QDate& data, const QString& empresa,
                    const QDateTime& agora) {
  // An empty company drops the filter, so the sums run over every company of the date and are
  // stored under `empresaMae`.
  const QString onde = empresa.isEmpty() ? QStringLiteral("Data=:data") : QStringLiteral("Data=:data and Empresa=:empresa");
  TConsulta linhas(&escrita.Conexao());
  // This only inserts: the previous lines of the same company and date must already be deleted, or
  // the day would hold two sets.
  linhas.SetSQL(QStringLiteral("insert into apuradomaedet (Empresa,Data,FormaPagamento,QtdeSistema,ValorSistema) "
                               "select :mae,:data,FormaPagamento,sum(QtdeSistema),sum(ValorSistema) from apuradodet "
                               "where ") +
                onde + QStringLiteral(" group by FormaPagamento"));
  TConsulta cabecalho(&escrita.Conexao());
  // SaldoSistema adds the amounts with their signs, while ApuradoValor adds the absolute values of
  // the "( - )" forms: lines of 200, -50 and -30 give 120 and 80. With no group by, the select
  // yields one row even when no line matches, and coalesce then makes both figures 0.
  cabecalho.SetSQL(QStringLiteral("insert into apuradomae (Empresa,Data,Abertura,SaldoSistema,ApuradoValor) "
                                  "select :mae,:data,:agora,coalesce(sum(ValorSistema),0),"
                                  "coalesce(sum(if(FormaPagamento like '%( - )%',abs(ValorSistema),0)),0) "
                                  "from apuradodet where ") +
                   onde);
  // Both statements take the same parameters, except `:agora`, which exists in the header's text
  // alone. `:empresa` is bound under the same test that put it into `onde`.
  for (TConsulta* c : {&linhas, &cabecalho}) {
    c->ParamByName(QStringLiteral("mae")) = empresaMae;
    c->ParamByName(QStringLiteral("data")) = data;
    if (!empresa.isEmpty()) c->ParamByName(QStringLiteral("empresa")) = empresa;
  }
  cabecalho.ParamByName(QStringLiteral("agora")) = agora;
  escrita.Executar(linhas);
  escrita.Executar(cabecalho);
}

}  // namespace

std::vector<TRegistro> LerRegistros(TConexao& conexao, const QString& sql, const QVariantMap& parametros) {
  TConsulta c(&conexao);
  c.SetSQL(sql);
  LigarParametrosFechamento(c, parametros);
  c.Open();
  std::vector<TRegistro> registros;
  const QStringList nomes = c.FieldNames();
  for (; !c.Eof(); c.Next()) {
    TRegistro r;
    // Keys are lowered here because a QVariantMap lookup is case-sensitive. If two columns share a
    // name once lowered, the later one replaces the earlier.
    for (int i = 0; i < nomes.size(); ++i) r.insert(nomes[i].toLower(), c.Fields(i).Value());
    registros.push_back(r);
  }
  return registros;
}

QString TextoRecusaFechamento(const TRecusaFechamento& recusa, bool mae) {
  QString quem;
  // Each piece brings its own leading space, so a missing name or date leaves no gap in the
  // sentence.
  if (!recusa.Quem.trimmed().isEmpty()) quem += QLatin1Char(' ') + recusa.Quem.trimmed();
  if (recusa.Quando.isValid()) quem += QStringLiteral(" em ") + recusa.Quando.toString(QStringLiteral("dd/MM/yyyy hh:mm"));
  if (recusa.Supervisionado)
    return (mae ? QStringLiteral(" este Caixa Mãe já foi fechado pelo supervisor")
                : QStringLiteral(" este caixa já foi fechado pelo supervisor")) +
           quem + QStringLiteral(", impossível fazer alterações !!!");
  // " por" is added only when a name follows it: with ANA the text runs "fechado por ANA em
  // 01/03/2024 18:00;", and without a name "fechado em 01/03/2024 18:00;". `mae` plays no part in
  // this message.
  return QStringLiteral(" este caixa acabou de ser fechado") + (recusa.Quem.trimmed().isEmpty() ? QString() : QStringLiteral(" por")) +
         quem + QStringLiteral("; o seu fechamento não foi gravado, confira os valores !!!");
}

bool GravarFechamento(const QString& tabela, qint64 recno, const QVariantMap& valores, TRecusaFechamento* recusa,
                      const QVariant& fechamentoLido) {
  const QString atribuicoes = AtribuicoesFechamento(valores, QString());
  // The lookup is case-sensitive, so the key must be spelled exactly `Fechamento` for the
  // closed-meanwhile test to apply.
  const bool fechando = valores.contains(QStringLiteral("Fechamento"));
  return RepetirEscrita([&](EscritaRede& escrita) {
    // Locked first: another supervisor's write of the same row waits for
    // this one and then finds what it wrote.
    if (!FechamentoLivre(escrita.Conexao(), tabela, recno, fechando, fechamentoLido, recusa)) return false;
    TConsulta c(&escrita.Conexao());
    // The supervision test is repeated in the statement itself, so the rule also stands in the
    // update and not just in the check before it.
    c.SetSQL(QStringLiteral("update ") + tabela + QStringLiteral(" set ") + atribuicoes +
             QStringLiteral(" where recno=:recno_registro and not ") + kSupervisionadoMae);
    LigarParametrosFechamento(c, valores);
    c.ParamByName(QStringLiteral("recno_registro")) = recno;
    escrita.Executar(c);
    return true;
  });
}

bool GravarLinhaFechamento(const QString& tabela, qint64 recno, const QVariantMap& valores) {
  // A table other than `apuradodet` is taken as consolidation lines, and its header is then looked
  // up in `apuradomae`.
  const bool operador = tabela.compare(QLatin1String("apuradodet"), Qt::CaseInsensitive) == 0;
  // These columns lead from a line to its header. An operator's line also needs register and
  // operator, because one company has several drawers on a date; without them, one supervised
  // drawer would block the lines of the others.
  QString junta = QStringLiteral("h.Empresa=l.Empresa and h.Data=l.Data");
  if (operador) junta += QStringLiteral(" and h.NumeroCaixa=l.NumeroCaixa and h.Operador=l.Operador");
  // The alias `l` is part of the table text, so the same condition serves the locking select and
  // the update, and the columns to set need the `l.` prefix.
  return AtualizarFechamento(
      tabela + QStringLiteral(" l"), AtribuicoesFechamento(valores, QStringLiteral("l.")),
      QStringLiteral("l.recno=:recno_registro and not exists (select 1 from ") +
          (operador ? QStringLiteral("apurado") : QStringLiteral("apuradomae")) + QStringLiteral(" h where ") + junta +
          QStringLiteral(" and h.Supervisao is not null and h.Supervisao<>'')"),
      recno, valores);
}

bool FecharCaixaOperadora(qint64 recnoApurado, double saldoOperadora, const QDateTime& agora, const QString& quem,
                          TRecusaFechamento* recusa) {
  return RepetirEscrita([&](EscritaRede& escrita) {
    TConexao& c = escrita.Conexao();
    // Her closing finds the drawer open: a supervisor who closed or
    // stamped it meanwhile is named.
    if (!FechamentoLivre(c, QStringLiteral("apurado"), recnoApurado, true, QVariant(), recusa)) return false;
    // front() relies on FechamentoLivre having just found and locked this row in the same
    // transaction. The header is read again because that check returns no row, and its key columns
    // are needed to find the lines.
    const auto cabecalho =
        LerRegistros(c, QStringLiteral("select * from apurado where recno=:r"), {{QStringLiteral("r"), recnoApurado}});
    const TRegistro& h = cabecalho.front();
    const auto linhas = LerRegistros(c,
                                     QStringLiteral("select * from apuradodet where Empresa=:e and NumeroCaixa=:n and "
                                                    "Operador=:o and Data=:d order by formapagamento"),
                                     {{QStringLiteral("e"), h.value(QStringLiteral("empresa"))},
                                      {QStringLiteral("n"), h.value(QStringLiteral("numerocaixa"))},
                                      {QStringLiteral("o"), h.value(QStringLiteral("operador"))},
                                      {QStringLiteral("d"), h.value(QStringLiteral("data"))}});
    TConsulta linha(&c);
    // One statement serves all the lines, with both parameters bound again before each execution.
    linha.SetSQL(QStringLiteral("update apuradodet set ValorDiferenca=:v where recno=:r"));
    for (const TRegistro& l : linhas) {
      linha.ParamByName(QStringLiteral("v")) = RegrasFechamento::DiferencaLinha(
          l.value(QStringLiteral("formapagamento")).toString(), l.value(QStringLiteral("valorsistema")).toDouble(),
          l.value(QStringLiteral("valoroperadora")).toDouble());
      linha.ParamByName(QStringLiteral("r")) = l.value(QStringLiteral("recno"));
      escrita.Executar(linha);
    }
    TConsulta fecha(&c);
    fecha.SetSQL(QStringLiteral("update apurado set SaldoOperadora=:s,DiferencaValor=:d,Fechamento=:f,"
                                "OperadorFechamento=:q where recno=:r"));
    fecha.ParamByName(QStringLiteral("s")) = saldoOperadora;
    // The system balance is the one stored in the header, not a new sum of the lines, so it must
    // be up to date before the drawer is closed.
    fecha.ParamByName(QStringLiteral("d")) =
        RegrasFechamento::DiferencaSaldo(h.value(QStringLiteral("saldosistema")).toDouble(), saldoOperadora);
    fecha.ParamByName(QStringLiteral("f")) = agora;
    // Without a given name, the drawer's own operator is recorded as the one who closed it.
    fecha.ParamByName(QStringLiteral("q")) = quem.isEmpty() ? h.value(QStringLiteral("operador")).toString() : quem;
    fecha.ParamByName(QStringLiteral("r")) = recnoApurado;
    escrita.Executar(fecha);
    return true;
  });
}

namespace {
// Declared ahead so that ConsolidarCaixas, which stands outside the unnamed namespace, can call it
// before its definition.
void ConsolidarCaixasNaEscrita(EscritaRede& escrita, const QDate& inicio, const QDate& fim, const QDateTime& agora);
}  // namespace

void ConsolidarCaixas(const QDate& inicio, const QDate& fim, const QDateTime& agora) {
  RepetirEscrita([&](EscritaRede& escrita) { ConsolidarCaixasNaEscrita(escrita, inicio, fim, agora); });
}

namespace {

void ConsolidarCaixasNaEscrita(EscritaRede& escrita, const QDate& inicio, const QDate& fim, const QDateTime& agora) {
  TConexao& c = escrita.Conexao();
  // The range's closings locked, in one order: a second consolidation of
  // the same days waits here, then rebuilds the same rows.
  const QVariantMap periodo{{QStringLiteral("i"), inicio}, {QStringLiteral("f"), fim}};
  // The result is dropped on purpose: the select is run for its locks. Ordering by recno makes
  // concurrent runs take them in the same sequence, which lowers the risk of a deadlock.
  LerRegistros(c, QStringLiteral("select recno from apurado where Data>=:i and Data<=:f order by recno for update"),
               periodo);
  // Only dates with at least one operator closing appear here, so a day without any is neither
  // deleted nor rebuilt. The order by Data is what lets the loop below notice the end of a day.
  const auto dias = LerRegistros(c,
                                 QStringLiteral("select distinct Data,Empresa from apurado where Data>=:i and Data<=:f "
                                                "order by Data,Empresa"),
                                 periodo);
  // Each statement passed in must use exactly the parameters `:d` and `:e`.
  const auto apagar = [&](const QString& sql, const QDate& data, const QString& empresa) {
    TConsulta d(&c);
    d.SetSQL(sql);
    d.ParamByName(QStringLiteral("d")) = data;
    d.ParamByName(QStringLiteral("e")) = empresa;
    escrita.Executar(d);
  };
  // A day (of a company, or its "TOTAL") is rebuilt unless supervised; its
  // lines go with it.
  const auto reabrir = [&](const QDate& data, const QString& empresa) {
    // The lines carry no supervision mark of their own, so the delete asks their header and keeps
    // them when it is supervised.
    apagar(QStringLiteral("delete from apuradomaedet where Data=:d and Empresa=:e and not exists (select 1 from "
                          "apuradomae h where h.Data=:d and h.Empresa=:e and h.Supervisao is not null and "
                          "h.Supervisao<>'')"),
           data, empresa);
    apagar(QStringLiteral("delete from apuradomae where Data=:d and Empresa=:e and not ") + kSupervisionadoMae, data,
           empresa);
    // A header still present after the delete is a supervised one, so nothing is inserted beside
    // it. "TOTAL" is handed on as an empty company, which removes the company filter from the
    // sums.
    if (LerRegistros(c, QStringLiteral("select recno from apuradomae where Data=:d and Empresa=:e"),
                     {{QStringLiteral("d"), data}, {QStringLiteral("e"), empresa}})
            .empty())
      SomarLinhasMae(escrita, empresa, data, empresa == QLatin1String("TOTAL") ? QString() : empresa, agora);
  };
  // For the rows (1st, A), (1st, B), (2nd, A) the order is 1st A, 1st B, 2nd A, then the TOTAL of
  // the 1st, and after the loop the TOTAL of the 2nd. That a TOTAL comes after the next day's
  // first company does no harm, as it is summed from `apuradodet` and not from the consolidated
  // lines.
  QDate anterior;
  for (const TRegistro& dia : dias) {
    const QDate data = dia.value(QStringLiteral("data")).toDate();
    reabrir(data, dia.value(QStringLiteral("empresa")).toString());
    // The day's "TOTAL" once the last company of the date was done.
    if (data != anterior && anterior.isValid()) reabrir(anterior, QStringLiteral("TOTAL"));
    anterior = data;
  }
  // The loop writes a TOTAL when the date changes, so the last date is still due. `anterior` stays
  // invalid when the range had no closings.
  if (anterior.isValid()) reabrir(anterior, QStringLiteral("TOTAL"));
}

}  // namespace

QString LinhaMaeSemConferencia(TConexao& conexao, const QString& empresa, const QDate& data) {
  // Only a null amount counts as missing; a typed 0 is a count.
  const auto linhas = LerRegistros(conexao,
                                   QStringLiteral("select formapagamento from apuradomaedet where empresa=:e and "
                                                  "data=:d and valoroperadora is null order by formapagamento limit 1"),
                                   {{QStringLiteral("e"), empresa}, {QStringLiteral("d"), data}});
  return linhas.empty() ? QString() : linhas.front().value(QStringLiteral("formapagamento")).toString();
}

namespace {

// The rows of a closing's drawer: by operator and register, or by company
// (a consolidated day), or of the date alone ("TOTAL").
QString CondicaoGaveta(const TGavetaFechamento& g, QVariantMap& p) {
  // The text and the map grow together, so each parameter named in the condition has its value in
  // `p`. The caller may add its own, under other names.
  QString onde = QStringLiteral("DataEmissao=:data");
  p.insert(QStringLiteral("data"), g.Data);
  // The operator decides first: once one is given, the rows are picked by operator and register,
  // and Empresa is not looked at. NumeroCaixa in turn has no effect without an operator.
  if (!g.Operador.isEmpty()) {
    onde += QStringLiteral(" and Operador=:operador and NumeroCaixa=:caixa");
    p.insert(QStringLiteral("operador"), g.Operador);
    p.insert(QStringLiteral("caixa"), g.NumeroCaixa);
  } else if (!g.Empresa.isEmpty()) {
    onde += QStringLiteral(" and Empresa=:empresa");
    p.insert(QStringLiteral("empresa"), g.Empresa);
  }
  return onde;
}

}  // namespace

std::vector<TRegistro> LerMovimentos(TConexao& conexao, const TGavetaFechamento& g, const QString& codigo,
                                     const QString& forma) {
  QVariantMap p;
  QString onde = CondicaoGaveta(g, p);
  // A given code wins and `forma` is then ignored. The code matches as a prefix: "( - )" becomes
  // `( - )%` and finds "( - ) SANGRIA", whereas a form must match whole.
  if (codigo.isEmpty()) {
    onde += QStringLiteral(" and Formapagamento=:forma");
    p.insert(QStringLiteral("forma"), forma);
  } else {
    onde += QStringLiteral(" and Formapagamento like :codigo");
    p.insert(QStringLiteral("codigo"), codigo + QLatin1Char('%'));
  }
  return LerRegistros(conexao, QStringLiteral("select * from caixa where ") + onde + QStringLiteral(" order by valor"), p);
}

// The grouping uses position 1, the computed form, because the name `formapagamento` also belongs
// to a column of the table. A "( - ) SANGRIA" row of -50 with DINHEIRO in Vendedor and a DINHEIRO
// row of 200 thus give one row, DINHEIRO 150.
std::vector<TRegistro> SaldoPorForma(TConexao& conexao, const TGavetaFechamento& g) {
  QVariantMap p;
  const QString onde = CondicaoGaveta(g, p);
  // A movement ("(" or a blank first) counts under the form in `Vendedor`.
  return LerRegistros(conexao,
                      QStringLiteral("select if(substring(formapagamento,1,1) in ('(',' '),vendedor,formapagamento) "
                                     "as formapagamento,sum(valor) as valor from caixa where ") +
                          onde + QStringLiteral(" group by 1 order by valor"),
                      p);
}
