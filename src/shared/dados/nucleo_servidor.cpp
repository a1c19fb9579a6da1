// The hub and the database server of a shop network: the listening mode of
// this machine's own server, the outage of the network server (told once,
// events kept in the local database meanwhile) and "flush hosts" only where
// the login may run it.
#include "shared/dados/notificador.h"
#include "shared/dados/nucleo.h"

namespace {

const QString kPendentes = QStringLiteral("lgpendente");

}  // namespace

unsigned TNucleoDados::PortaServidorDaLinha(const QString& linha) {
  const QString marca = QStringLiteral("SERVIDOR IP");
  const int p = int(linha.indexOf(marca));
  if (p < 0) return 0;
  // "SERVIDOR IP", "SERVIDOR IP:3307" or "SERVIDOR IP192.168.0.10:3307".
  const QString resto = linha.mid(p + marca.size()).trimmed();
  const int doisPontos = int(resto.lastIndexOf(QLatin1Char(':')));
  if (doisPontos < 0) return 3306;
  const EnderecoRede e = SepararEndereco(QStringLiteral("x") + resto.mid(doisPontos));
  return e.Valido ? e.Porta : 3306;
}

void TNucleoDados::VarnelRedeAfterConnect() {
  const bool primeira = !m_redeJaConectou;
  const bool voltou = m_servidorForaDoAr;
  m_redeJaConectou = true;
  m_servidorForaDoAr = m_foraDoArAvisado = false;
  m_flushNestaConexao = false;
  m_dataHoraServidor = QDateTime();  // read the clock again
  AcertarDataHora();
  if (voltou || (primeira && TipoMicro.Text == QLatin1String("ESTACAO"))) enviarEventosGuardados();
}

void TNucleoDados::AvisarServidorForaDoAr(const ErroBanco& erro) {
  // Start-up has messages of its own; during an outage one is enough.
  if (!m_redeJaConectou || m_servidorForaDoAr) return;
  m_servidorForaDoAr = true;
  // Lost inside a write: the write tells what it did not keep, or keeps it
  // when it runs again on a new connection.
  if (VarnelRede.EmTransacao() || TmpRede.EmTransacao() || EscritasQueRetomam > 0) return;
  m_foraDoArAvisado = true;
  m_servidorAvisado = erro.Servidor;
  Notificar(ApelidoUsuario.Text + QStringLiteral(", ") + erro.Mensagem, QStringLiteral("Atenção (02X) !!!"),
                  QStringLiteral("OK"));
}

void TNucleoDados::FlushHosts(bool umaVezPorConexao) {
  // A flush commits the open transaction: never inside a business write.
  if (m_semDireitoFlush || ServidorForaDoAr() || VarnelRede.EmTransacao() || !VarnelRede.Connected()) return;
  if (umaVezPorConexao && m_flushNestaConexao) return;
  try {
    VarnelRede.Executar(QStringLiteral("flush hosts"));
    m_flushNestaConexao = true;
  } catch (const ErroBanco& e) {
    // 1227: the login lacks the RELOAD right (a workstation's own login).
    if (e.Codigo == 1227 || e.Codigo == 1044 || e.Codigo == CodigoErro::AcessoNegado) m_semDireitoFlush = true;
  }
}

void TNucleoDados::guardarEventoLocal(const QString& sql) {
  try {
    VarnelLocal.Executar(QStringLiteral("create table if not exists ") + kPendentes +
                         QStringLiteral(" (recno int not null auto_increment primary key, comando mediumtext)"));
    VarnelLocal.Executar(QStringLiteral("insert into ") + kPendentes + QStringLiteral(" (comando) values (") +
                         TextoSql(sql) + QLatin1Char(')'));
  } catch (const ErroBanco&) {
    // Nowhere to keep it: the event is lost, the work goes on.
  }
}

void TNucleoDados::enviarEventosGuardados() {
  try {
    TConsulta q(&VarnelLocal);
    q.SetSQL(QStringLiteral("select recno,comando from ") + kPendentes + QStringLiteral(" order by recno"));
    q.Open();
    for (; !q.Eof(); q.Next()) {
      const QString sql = q.FieldByName(QStringLiteral("comando")).AsString();
      try {
        VarnelRede.Executar(sql);
      } catch (const ErroBanco& e) {
        if (ErroDeConexao(e.Codigo)) return;  // out again: the rest waits
        if (e.Codigo == CodigoErro::TabelaInexistente) {
          // The month's table of the event was never created on the server.
          RecriarTabela(QStringLiteral("lg"), nullptr);
          try {
            VarnelRede.Executar(sql);
          } catch (const ErroBanco&) {
          }
        }
      }
      VarnelLocal.Executar(QStringLiteral("delete from ") + kPendentes + QStringLiteral(" where recno=") +
                           QString::number(q.FieldByName(QStringLiteral("recno")).AsInteger()));
    }
  } catch (const ErroBanco&) {
    // No waiting events (the table is created with the first one).
  }
}
