/*
 * Stores the label sheet measures in the first row of `configgrl` on the local connection, and
 * draws one text from `biblia` on the network connection by counting the rows and then reading one
 * by position.
 */
#include "exchange/dados/autoria_dados.h"

#include <QRandomGenerator>

#include "platform/banco.h"

void GravarConfigEtiqueta(TConexao& local, const RegrasMalaDireta::TConfigMalaDireta& c) {
  // The possible insert and the update share this transaction and are confirmed together at the
  // end.
  TTransacao t(local);
  TConsulta conta(&local);
  conta.SetSQL(QStringLiteral("select count(*) from configgrl"));
  conta.Open();
  // The update needs a row to work on; the value 1 is only a start and is overwritten just below.
  if (conta.Fields(0).AsInteger() == 0) local.Executar(QStringLiteral("insert into configgrl (etqcoluna) values (1)"));
  TConsulta u(&local);
  u.SetSQL(QStringLiteral("update configgrl set etqcoluna=:coluna,etqaltura=:altura,etqcomprimento=:comprimento,"
                          "etqdistlat=:distlat,etqdistalt=:distalt,etqtopo=:topo,etqmargem=:margem,"
                          "etqalturapapel=:alturapapel,etqlargurapapel=:largurapapel order by recno limit 1"));
  u.ParamByName(QStringLiteral("coluna")) = c.Colunas;
  u.ParamByName(QStringLiteral("altura")) = c.Altura;
  u.ParamByName(QStringLiteral("comprimento")) = c.Comprimento;
  u.ParamByName(QStringLiteral("distlat")) = c.DistLat;
  u.ParamByName(QStringLiteral("distalt")) = c.DistAlt;
  u.ParamByName(QStringLiteral("topo")) = c.Topo;
  u.ParamByName(QStringLiteral("margem")) = c.Margem;
  u.ParamByName(QStringLiteral("alturapapel")) = c.AlturaPapel;
  u.ParamByName(QStringLiteral("largurapapel")) = c.LarguraPapel;
  u.ExecSQL();
  t.Confirmar();
}

QString MensagemAoAcaso(TConexao& rede, const std::function<int(int)>& sorteio) {
  TConsulta conta(&rede);
  conta.SetSQL(QStringLiteral("select count(*) from biblia"));
  conta.Open();
  const int n = int(conta.Fields(0).AsInteger());
  if (n <= 0) return {};
  int escolhida = sorteio ? sorteio(n) : int(QRandomGenerator::global()->bounded(n));
  // A caller's sorteio may return any number, so it is kept within 0 to n-1: with 5 rows, 9
  // becomes 4.
  escolhida = std::clamp(escolhida, 0, n - 1);
  TConsulta q(&rede);
  q.SetSQL(QStringLiteral("select descricao from biblia order by recno limit :n,1"));
  q.ParamByName(QStringLiteral("n")) = escolhida;
  q.Open();
  // The table may have shrunk since the count, in which case no row comes back and the text is
  // empty.
  return q.Eof() ? QString() : q.Fields(0).AsString();
}
