/*
 * Works the messenger's tables through SQL on the connection it is given and keeps no state
 * between calls. A message starts as a row of `conversa` written by `Enviar`, and the reads treat
 * it as unread while `datahorarecebido` is null. `LerPainel` finds who has written, `NaoLidas`
 * fetches that partner's rows, and `Receber` takes their record numbers and moves them to
 * `conversahst`. Presence lives apart from this, as a stamp in `usuario`.
 */
#include "crm/dados/mensageiro_dados.h"

#include <QStringList>

#include "platform/banco.h"
#include "shared/escrita_rede.h"

namespace MensageiroDados {

namespace {

// The numbers go into the SQL text, not bound: 7 and 12 give "7,12". An empty list would give `in
// ()`, which the server rejects, so the caller must rule it out first.
QString listaRecnos(const QList<qint64>& recnos) {
  QStringList l;
  for (qint64 r : recnos) l << QString::number(r);
  return l.join(QLatin1Char(','));
}

// Confirms the write, queued for replication or not.
void confirmar(EscritaRede& escrita, bool replicar) {
  if (replicar)
    escrita.Confirmar();
  else
    escrita.ConfirmarSemFila();
}

}  // namespace

void LimparPresencaVencida(TConexao& conexao, const QDateTime& limite) {
  TConsulta q(&conexao);
  // A stamp equal to the limit stays, since the comparison is strict.
  q.SetSQL(QStringLiteral(
      "update usuario set dataatividade=null where dataatividade is not null and dataatividade<:limite"));
  q.ParamByName(QStringLiteral("limite")) = limite;
  q.ExecSQL();
}

std::vector<TUsuarioPresenca> Usuarios(TConexao& conexao, const QString& apelido) {
  TConsulta q(&conexao);
  // MySQL sorts nulls last in descending order, which puts the users without a stamp after those
  // on line.
  q.SetSQL(QStringLiteral("select usuario,dataatividade,sexo from usuario where usuario<>:apelido "
                          "order by dataatividade desc,usuario"));
  q.ParamByName(QStringLiteral("apelido")) = apelido;
  q.Open();
  std::vector<TUsuarioPresenca> r;
  // A stamp of whatever age counts as on line here; it takes `LimparPresencaVencida` to turn an
  // old one into null.
  for (; !q.Eof(); q.Next())
    r.push_back({q.Fields(0).AsString(), q.Fields(2).AsString(), !q.Fields(1).AsString().trimmed().isEmpty()});
  return r;
}

TLeituraPainel LerPainel(TConexao& conexao, const QString& apelido) {
  TLeituraPainel r;
  r.Usuarios = Usuarios(conexao, apelido);
  TConsulta q(&conexao);
  q.SetSQL(QStringLiteral("select recno,usuarioorigem from conversa where usuariodestino=:apelido and "
                          "datahorarecebido is null limit 0,1"));
  q.ParamByName(QStringLiteral("apelido")) = apelido;
  q.Open();
  // `Remetente` stays unset when nothing is unread.
  if (!q.Eof()) r.Remetente = q.Fields(1).AsString();
  return r;
}

std::vector<TMensagemConversa> NaoLidas(TConexao& conexao, const QString& destino, const QString& origem) {
  TConsulta q(&conexao);
  q.SetSQL(QStringLiteral("select recno,usuarioorigem,assunto,datahoraenviado from conversa where "
                          "usuariodestino=:destino and usuarioorigem=:origem and datahorarecebido is null "
                          "order by datahoraenviado,recno"));
  q.ParamByName(QStringLiteral("destino")) = destino;
  q.ParamByName(QStringLiteral("origem")) = origem;
  q.Open();
  std::vector<TMensagemConversa> r;
  for (; !q.Eof(); q.Next())
    r.push_back({q.Fields(0).AsInteger(), q.Fields(1).AsString(), q.Fields(2).AsString(), q.Fields(3).AsDateTime()});
  return r;
}

int Receber(const QList<qint64>& recnos, const QDateTime& agora, bool replicar) {
  if (recnos.isEmpty()) return 0;
  const QString lista = listaRecnos(recnos);
  return RepetirEscrita([&](EscritaRede& escrita) {
    TConsulta carimbo(&escrita.Conexao());
    // The null test keeps the earlier time of a row that was already stamped.
    carimbo.SetSQL(QStringLiteral("update conversa set datahorarecebido=:agora where recno in (%1) and "
                                  "datahorarecebido is null")
                       .arg(lista));
    carimbo.ParamByName(QStringLiteral("agora")) = agora;
    escrita.Executar(carimbo);
    // The copy has to run between the stamp and the deletion: it reads the received time just
    // written, from rows about to go.
    escrita.Executar(QStringLiteral("insert into conversahst (usuarioorigem,usuariodestino,DataHoraEnviado,"
                                    "DataHoraRecebido,assunto) select usuarioorigem,usuariodestino,DataHoraEnviado,"
                                    "DataHoraRecebido,assunto from conversa where recno in (%1) and datahorarecebido "
                                    "is not null order by DataHoraEnviado,recno")
                         .arg(lista));
    // The result counts deleted rows, not requested ones: for 7, 8 and 9 with 8 already gone, it
    // is 2.
    const int movidas = int(escrita.Executar(
        QStringLiteral("delete from conversa where recno in (%1) and datahorarecebido is not null").arg(lista)));
    confirmar(escrita, replicar);
    return movidas;
  });
}

void Enviar(const QString& origem, const QString& destino, const QDateTime& agora, const QString& texto,
            bool replicar) {
  RepetirEscrita([&](EscritaRede& escrita) {
    TConsulta q(&escrita.Conexao());
    q.SetSQL(QStringLiteral("insert into conversa (usuarioorigem,usuariodestino,datahoraenviado,assunto) values "
                            "(:origem,:destino,:agora,:texto)"));
    q.ParamByName(QStringLiteral("origem")) = origem;
    q.ParamByName(QStringLiteral("destino")) = destino;
    q.ParamByName(QStringLiteral("agora")) = agora;
    q.ParamByName(QStringLiteral("texto")) = texto;
    escrita.Executar(q);
    confirmar(escrita, replicar);
  });
}

}  // namespace MensageiroDados
