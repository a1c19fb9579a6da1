// The rules the schema module keeps on products, customers and the ledger.
#include "schema/generico_db.h"
#include "schema/verificacoes_dados.h"
#include "shared/escrita_rede.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

// Moves the balance inside a transaction that may run more than once, so the callback should hold
// nothing but the move itself. A database error that still comes out is logged and not passed on:
// the caller gets no sign that the balance stayed as it was.
void TGenericoDb::ContarEstoque(const QString& empresa, const QString& codigo, const QString& tipo,
                                const QString& unidade, const QString& quantidade) {
  TFormProceda& p = *FormProceda;
  try {
    // Run again when another terminal's move of the same product undid it
    // (a deadlock, or a cluster node's certification conflict); the row's
    // digest is stamped inside the same write.
    RepetirTransacao(p.VarnelRede, [&](TTransacao&) {
      return MoverSaldoEstoque(p.VarnelRede, empresa, codigo, tipo, unidade, RotinasNumero::TextoParaValor(quantidade));
    });
  } catch (const ErroBanco& e) {
    p.RegistrarEvento(QStringLiteral("Contar Estoque"), empresa + QLatin1Char(' ') + codigo + QStringLiteral("\r\n") +
                                                            e.Mensagem);
  }
}

// An empty answer can also mean that the read failed; only the event log tells the two apart.
QString TGenericoDb::ChecaDebito(const QString& cliente) {
  TFormProceda& p = *FormProceda;
  try {
    return DebitoDoCliente(p.VarnelRede, cliente);
  } catch (const ErroBanco& e) {
    p.RegistrarEvento(QStringLiteral("Checa Debito"), cliente + QStringLiteral("\r\n") + e.Mensagem);
    return QString();
  }
}

// Warns without blocking: nothing is returned, so the caller carries on with the price either way.
// When the margin cannot be read, abaixo stays false and no message appears.
void TGenericoDb::VerificarMargemGrupo(const QString& codigo, const QString& empresa, double precoUnitario) {
  TFormProceda& p = *FormProceda;
  bool abaixo = false;
  try {
    abaixo = MargemDoGrupoNaoAlcancada(p.VarnelRede, codigo, empresa, precoUnitario);
  } catch (const ErroBanco& e) {
    p.RegistrarEvento(QStringLiteral("Margem do Grupo"), codigo + QStringLiteral("\r\n") + e.Mensagem);
  }
  if (abaixo)
    MostrarMensagem(p.ApelidoUsuario.Text +
                        QStringLiteral(", a margem de lucro desse produto está inferior a margem definida na tabela "
                                       "de grupo !!!"),
                    QStringLiteral("Atenção !!!"), QStringLiteral("OK"));
}

// Adds one to the highest stored code and pads it to ten digits: "0000000041" leads to
// "0000000042", and an empty table to "0000000001". The padding makes codes compared as text sort
// in numeric order, which the descending select needs if the column holds text.
QString TGenericoDb::ProximoCodigoCliente() {
  TFormProceda& p = *FormProceda;
  TConsulta q;
  qint64 ultimo = 0;
  if (p.AbreQuery(q, &p.VarnelRede, QStringLiteral("select codigo from cliente order by codigo desc limit 0,1"),
                  false) &&
      !q.Eof())
    ultimo = RotinasNumero::TextoParaInteiro(q.Fields(0).AsString());
  return RotinasNumero::ZerosEsquerda(ultimo + 1, 10);
}
