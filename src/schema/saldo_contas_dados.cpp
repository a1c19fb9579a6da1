// Account balances from the ledger: the archived titles (`hstconta`) and the
// live ones paid up to a date (`recpag`), summed per account by one grouped
// select each and kept in the scratch table `saldo`.
#include "schema/generico_db.h"
#include "schema/saldo_contas.h"
#include "shared/proceda.h"

namespace {

// The conditions every sum shares: the account (when given), reconciled
// titles only with the flag "SIM", and no distributed entries.
QString condicaoComum(const QString& conta, const QString& soConciliados) {
  QString c = QStringLiteral(" and coalesce(TipoLancamento,'')<>'DISTRIBUIDO'");
  if (soConciliados == QLatin1String("SIM")) c += QStringLiteral(" and conciliado='SIM'");
  if (!conta.isEmpty()) c += QStringLiteral(" and clienteconta=") + TextoSql(conta);
  return c;
}

// Money in (kind 4) and out (kinds 3 and 6) per account of a ledger table,
// in one grouped select on the network connection. A failing statement is
// logged and leaves the sums it could not read out.
QList<MovimentoConta> somasPorConta(const QString& tabela, const QString& condicao) {
  TFormProceda& p = *FormProceda;
  QList<MovimentoConta> somas;
  try {
    TConsulta q(&p.VarnelRede);
    q.SetSQL(QStringLiteral("select clienteconta,sum(if(tipo='4',valorreal,0)),sum(if(tipo in ('3','6'),valorreal,0)) "
                            "from %1 where tipo in ('3','4','6')%2 group by clienteconta order by clienteconta")
                 .arg(tabela, condicao));
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
      somas << MovimentoConta{q.Fields(0).AsString(), q.Fields(1).AsFloat(), q.Fields(2).AsFloat()};
  } catch (const ErroBanco& erro) {
    p.RegistrarEvento(QStringLiteral("Saldo de Contas"), tabela + QStringLiteral("\r\n") + erro.Mensagem);
  }
  return somas;
}

// Rewrites the scratch table with the rows; the columns this calculation
// does not fill are 0.
void gravarSaldos(const QList<SaldoConta>& saldos) {
  TFormProceda& p = *FormProceda;
  p.LimparTabela(QStringLiteral("saldo"), QStringLiteral("Tmp"));
  if (saldos.isEmpty()) return;
  QStringList linhas;
  for (const SaldoConta& s : saldos) {
    const QString e = RotinasNumero::NumeroSql(s.Entrada), sa = RotinasNumero::NumeroSql(s.Saida);
    linhas << QStringLiteral("(%1,%2,%2,%3,%3,%4,0,0,0,0,0,0,0,0,0,0,0,0)")
                  .arg(TextoSql(s.Conta), e, sa, RotinasNumero::NumeroSql(s.Saldo));
  }
  p.ExecutaSqlTmp(QStringLiteral("insert into saldo (clienteconta,entradaconciliada,entradanaoconciliada,"
                                 "saidaconciliada,saidanaoconciliada,saldo,limite,lastro,entrada,saida,"
                                 "SaldoRealComLimite,SaldoRealComLastro,SaldoFuturoComLastro,SaldoFuturoComLimite,"
                                 "recebervencido,pagarvencido,SaldoRealizado,saldonaoconciliado) values ") +
                  linhas.join(QLatin1Char(',')));
}

double somaDaTabela() {
  TFormProceda& p = *FormProceda;
  TConsulta q;
  if (!p.AbreQuery(q, &p.Tmp, QStringLiteral("select sum(saldo) from saldo"), false) || q.Eof()) return 0;
  return q.Fields(0).AsFloat();
}

// The archived titles, whatever their date.
QList<SaldoConta> saldosHistoricos(const QString& conta, const QString& soConciliados) {
  QList<SaldoConta> saldos;
  SomarMovimentos(saldos, somasPorConta(QStringLiteral("hstconta"), condicaoComum(conta, soConciliados)));
  TotalizarSaldos(saldos);
  return saldos;
}

}  // namespace

double TGenericoDb::SaldoHistorico(const QString& conta, const QString&, const QString& soConciliados) {
  TFormProceda& p = *FormProceda;
  p.Aviso(QStringLiteral("Calculando Saldo de Histórico, Aguarde um Instante..."));
  gravarSaldos(saldosHistoricos(conta, soConciliados));
  p.Aviso(QString());
  return somaDaTabela();
}

double TGenericoDb::SaldoAnterior(const QString& conta, const QString& data, const QString& soConciliados) {
  TFormProceda& p = *FormProceda;
  p.Aviso(QStringLiteral("Calculando Saldo de Histórico, Aguarde um Instante..."));
  QList<SaldoConta> saldos = saldosHistoricos(conta, soConciliados);
  // Live titles paid up to the day before the date.
  const QDate limite = p.TextoParaData(data).addDays(-1);
  p.Aviso(QStringLiteral("Calculando Saldo Anterior a Data de [ ") + limite.toString(QStringLiteral("dd/MM/yyyy")) +
          QStringLiteral(" ] aguarde um Instante..."));
  SomarMovimentos(saldos, somasPorConta(QStringLiteral("recpag"),
                                        QStringLiteral(" and DataPagamento<=%1 and "
                                                       "coalesce(clienteconta,'')<>'XXX-XXX-XXX-XXX'")
                                                .arg(TextoSql(limite.toString(QStringLiteral("yyyy-MM-dd")))) +
                                            condicaoComum(conta, soConciliados)));
  p.Aviso(QString());
  double resultado = 0;
  if (!conta.isEmpty()) {
    // One account: its row's balance; the row's `saldo` keeps the archived one.
    if (!saldos.isEmpty()) resultado = saldos.first().Entrada + saldos.first().Saida;
    gravarSaldos(saldos);
    return resultado;
  }
  TotalizarSaldos(saldos);
  gravarSaldos(saldos);
  return somaDaTabela();
}
