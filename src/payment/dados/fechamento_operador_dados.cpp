/*
 * Recomputes the system side of an operator's closing as one write, leaving the counted columns
 * alone. The drawer rows are locked and read, a closed or empty drawer ends the run before
 * anything changes, and the old system figures are cleared. The rows are then totalled per group
 * in memory, and each total goes into its line. The header comes last because its balance is
 * summed from the stored lines, so it depends on both the clearing and the line updates.
 */
#include "payment/dados/fechamento_operador_dados.h"

#include <QDateTime>
#include <map>

#include "payment/dados/fechamento_dados.h"
#include "payment/regras/fechamento_caixa.h"
#include "shared/escrita_rede.h"

namespace {

// What the drawer rows add to one line of the closing.
struct TSomaLinhaOperador {
  double Valor = 0;
  int Qtde = 0;
};

// Empty text counts as missing too, so that an opening time read as "" is stored as null.
bool vazioFechamentoOperador(const QVariant& v) { return v.isNull() || !v.isValid() || v.toString().isEmpty(); }

}  // namespace

ResultadoFechamentoOperador ApurarCaixaOperador(const TFechamentoOperador& f,
                                                const std::function<void(int, int)>& progresso) {
  return RepetirEscrita([&](EscritaRede& escrita) {
    TConexao& c = escrita.Conexao();
    // The keys are the parameter names shared by the statements below, so one map can be bound to
    // each of them.
    const QVariantMap chave{{QStringLiteral("d"), f.Data}, {QStringLiteral("o"), f.Operador},
                            {QStringLiteral("c"), f.NumeroCaixa}};
    const QString doFechamento = QStringLiteral(" where Data=:d and Operador=:o and NumeroCaixa=:c");
    // The drawer rows first: a second terminal closing the same drawer waits
    // here until this write is done.
    const std::vector<TRegistro> linhas = LerRegistros(
        c,
        QStringLiteral("select FormaPagamento,Vendedor,Valor,DataHoraEmissao from caixa where DataEmissao between :d "
                       "and :d and Operador=:o and NumeroCaixa=:c and coalesce(FormaPagamento,'')<>'( # ) Troca de "
                       "Mercadoria' order by recno for update"),
        chave);
    // A null Fechamento fails the comparison, as does a date up to the start of 1980, so both
    // count as open. This test precedes the one for no rows: a closed drawer without movements
    // reports JaFechado.
    if (!LerRegistros(c,
                      QStringLiteral("select recno from apurado") + doFechamento +
                          QStringLiteral(" and Fechamento>'1980-01-01' for update"),
                      chave)
             .empty())
      return ResultadoFechamentoOperador::JaFechado;
    if (linhas.empty()) return ResultadoFechamentoOperador::SemLancamentos;

    // 3. The lines lose their system figures; a line nobody counted goes.
    TConsulta apagar(&c);
    // A line goes only when both counts are null, so a typed 0 keeps it. The kept lines are then
    // zeroed; if no drawer row falls in such a line's group any more, it stays with system figures
    // of 0.
    apagar.SetSQL(QStringLiteral("delete from apuradodet") + doFechamento +
                  QStringLiteral(" and ValorOperadora is null and QtdeOperadora is null"));
    TConsulta zerar(&c);
    zerar.SetSQL(QStringLiteral("update apuradodet set ValorSistema=0,QtdeSistema=0") + doFechamento);
    for (TConsulta* q : {&apagar, &zerar}) {
      for (auto i = chave.cbegin(); i != chave.cend(); ++i) q->ParamByName(i.key()) = i.value();
      escrita.Executar(*q);
    }

    // 4. The drawer rows per line.
    std::map<QString, TSomaLinhaOperador> somas;
    QVariant abertura;
    for (size_t i = 0; i < linhas.size(); ++i) {
      const TRegistro& r = linhas[i];
      const QString forma = r.value(QStringLiteral("formapagamento")).toString();
      // With several opening rows the last one by recno gives the time. An opening row is also
      // added into the sums like the others.
      if (RegrasFechamento::AberturaFechamentoOperador(forma)) abertura = r.value(QStringLiteral("datahoraemissao"));
      // The first row of a group creates its entry with zero totals.
      TSomaLinhaOperador& s =
          somas[RegrasFechamento::GrupoFechamentoOperador(forma, r.value(QStringLiteral("vendedor")).toString())];
      s.Valor += r.value(QStringLiteral("valor")).toDouble();
      ++s.Qtde;
      if (progresso) progresso(int(i) + 1, int(linhas.size()));
    }
    // Read after the delete, so these are only the lines with a count. Should two share a form,
    // the search below takes the one with the lowest recno.
    const std::vector<TRegistro> existentes = LerRegistros(
        c, QStringLiteral("select recno,FormaPagamento,QtdeOperadora,ValorOperadora from apuradodet") + doFechamento +
               QStringLiteral(" order by recno for update"),
        chave);
    for (const auto& [grupo, soma] : somas) {
      const TRegistro* achada = nullptr;
      for (const TRegistro& e : existentes)
        if (e.value(QStringLiteral("formapagamento")).toString() == grupo) {
          achada = &e;
          break;
        }
      TConsulta q(&c);
      if (!achada) {
        q.SetSQL(QStringLiteral("insert into apuradodet (Empresa,Data,NumeroCaixa,Operador,ValorSistema,QtdeSistema,"
                                "FormaPagamento) values (:e,:d,:c,:o,:v,:q,:f)"));
        q.ParamByName(QStringLiteral("e")) = f.Empresa;
        q.ParamByName(QStringLiteral("d")) = f.Data;
        q.ParamByName(QStringLiteral("c")) = f.NumeroCaixa;
        q.ParamByName(QStringLiteral("o")) = f.Operador;
        q.ParamByName(QStringLiteral("f")) = grupo;
      } else {
        QString sql = QStringLiteral("update apuradodet set ValorSistema=:v,QtdeSistema=:q");
        QVariantMap diferencas;
        // A null count reads as 0, and the tests for more than 0 then skip its difference.
        const double qtdeOperadora = achada->value(QStringLiteral("qtdeoperadora")).toDouble();
        const double valorOperadora = achada->value(QStringLiteral("valoroperadora")).toDouble();
        // Differences are system minus counted: 5 rows against 4 counted give 1.
        if (qtdeOperadora > 0) {
          sql += QStringLiteral(",QtdeDiferenca=:difqtde");
          diferencas.insert(QStringLiteral("difqtde"), soma.Qtde - qtdeOperadora);
        }
        // Withdrawals are compared by absolute value, so the signs may differ: -150 in the system
        // against 150 counted gives 0. They also get a difference with nothing counted, -150
        // against null giving 150, unlike the other groups.
        if (grupo.contains(QLatin1String("SANGRIA")))
          diferencas.insert(QStringLiteral("difvalor"), std::abs(soma.Valor) - std::abs(valorOperadora));
        else if (valorOperadora > 0)
          diferencas.insert(QStringLiteral("difvalor"), soma.Valor - valorOperadora);
        // The text names the parameter only when the map holds it, so the binding loop below finds
        // each of its names in the statement.
        if (diferencas.contains(QStringLiteral("difvalor"))) sql += QStringLiteral(",ValorDiferenca=:difvalor");
        q.SetSQL(sql + QStringLiteral(" where recno=:r"));
        for (auto i = diferencas.cbegin(); i != diferencas.cend(); ++i) q.ParamByName(i.key()) = i.value();
        q.ParamByName(QStringLiteral("r")) = achada->value(QStringLiteral("recno"));
      }
      // Both the insert and the update use `:v` and `:q`, so they are bound once here.
      q.ParamByName(QStringLiteral("v")) = soma.Valor;
      q.ParamByName(QStringLiteral("q")) = soma.Qtde;
      escrita.Executar(q);
    }

    // 5. The closing's balance and withdrawals.
    const std::vector<TRegistro> total = LerRegistros(
        c,
        QStringLiteral("select count(*) as linhas,coalesce(sum(ValorSistema),0) as total,"
                       "coalesce(sum(if(FormaPagamento='( - ) SANGRIA',ValorSistema,0)),0) as sangria from apuradodet") +
            doFechamento,
        chave);
    // The count tells a closing without lines, which gets no header write, from one whose lines
    // add up to 0.
    if (!total.empty() && total.front().value(QStringLiteral("linhas")).toLongLong() > 0) {
      const double saldo = total.front().value(QStringLiteral("total")).toDouble();
      const double sangria = total.front().value(QStringLiteral("sangria")).toDouble();
      TConsulta q(&c);
      if (LerRegistros(c, QStringLiteral("select recno from apurado") + doFechamento + QStringLiteral(" for update"),
                       chave)
              .empty()) {
        // Abertura is set only when the header is created; a later run changes just the two totals
        // and leaves the first opening time.
        q.SetSQL(QStringLiteral("insert into apurado (Empresa,Data,Operador,NumeroCaixa,Abertura,SaldoSistema,"
                                "ApuradoValor) values (:e,:d,:o,:c,:a,:s,:ap)"));
        q.ParamByName(QStringLiteral("e")) = f.Empresa;
        q.ParamByName(QStringLiteral("a")) = vazioFechamentoOperador(abertura) ? QVariant() : abertura;
      } else {
        q.SetSQL(QStringLiteral("update apurado set SaldoSistema=:s,ApuradoValor=:ap") + doFechamento);
      }
      for (auto i = chave.cbegin(); i != chave.cend(); ++i) q.ParamByName(i.key()) = i.value();
      q.ParamByName(QStringLiteral("s")) = saldo;
      // The withdrawal total is stored with its sign turned, -150 becoming 150. Zero is handled
      // apart because negating it would give -0.0.
      q.ParamByName(QStringLiteral("ap")) = sangria != 0 ? -sangria : 0.0;
      escrita.Executar(q);
    }
    return ResultadoFechamentoOperador::Apurado;
  });
}
