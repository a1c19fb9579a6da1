/*
 * Steps used when a sale screen opens or starts over, each working through the hub's databases.
 * The header reset fills the open row with empty values and saves it once at the end; the rate
 * lookup asks the network database; the company step warns the user and then updates the local
 * settings. In the first two a database error goes to the log and the caller carries on.
 */
#include "pos/abertura_balcao.h"

#include <QVariant>

#include "platform/banco.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/registro_editavel.h"

void LimparCabecalhoVenda(TFormProceda& p, TRegistroEditavel& cf) {
  for (const char* c : {"tipovenda", "observacoes", "forma2", "forma3", "forma4", "obs", "numero", "banco",
                        "agencia", "numerocartao"})
    cf.DefinirValor(QString::fromUtf8(c), QString());
  // A null that still carries its type (Int here, QDate below) empties the column, where a plain 0
  // would read as a value entered.
  for (int i = 1; i <= 6; ++i) cf.DefinirValor(QStringLiteral("p%1").arg(i), QVariant(QMetaType(QMetaType::Int)));
  for (const char* c : {"data2", "data3", "data4"})
    cf.DefinirValor(QString::fromUtf8(c), QVariant(QMetaType(QMetaType::QDate)));
  cf.DefinirValor(QStringLiteral("numerocheque"), QVariant(QMetaType(QMetaType::Int)));
  for (const char* c : {"desconto", "total", "pagamento1", "pagamento2", "pagamento3", "pagamento4"})
    cf.DefinirValor(QString::fromUtf8(c), 0.0);
  for (const char* c : {"q2", "q3", "q4"}) cf.DefinirValor(QString::fromUtf8(c), 1);
  try {
    cf.Gravar();
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("Executa Sql Local"), e.Mensagem);
  }
}

double IcmsDoClientePadrao(TFormProceda& p, const QString& cliente) {
  if (cliente.isEmpty()) return 0;
  try {
    TConsulta q(&p.VarnelRede);
    q.SetSQL(QStringLiteral("select e.icmsvenda from cliente c join estado e on e.codigo=c.uf where c.fantasia=:c "
                            "and c.uf<>'' and c.cgc<>'' and c.inscricaoestadual<>'' limit 0,1"));
    // The name is bound as a parameter, so quotes in it cannot break the statement. No row, a
    // failed query or an empty name all give 0, the same as a state whose rate is 0.
    q.ParamByName(QStringLiteral("c")) = cliente;
    q.Open();
    if (!q.Eof()) return q.Fields(0).AsFloat();
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
  }
  return 0;
}

void ApagarEmpresaSemTabela(TFormProceda& p) {
  if (p.MultiEmpresa.Text != QLatin1String("N") || p.EmpresaPadrao.Text.isEmpty()) return;
  MostrarMensagem(p.ApelidoUsuario.Text +
                      QStringLiteral(", Você estava usando o Sistema no modo Multi-Empresa porém aparentemente a "
                                     "Tabela de Empresa está vazia Verifique ") +
                      QStringLiteral("com o Supervisor se isto está correto. Pois foi encontrado no Arquivo de "
                                     "Configuração a Empresa de Nome [") +
                      p.EmpresaPadrao.Text + QStringLiteral("] ") +
                      QStringLiteral("o sistema irá apagar está informação já que a tabela de Empresa está Vazia."),
                  QStringLiteral("Atenção"), QStringLiteral("OK"));
  // Runs after the message, which names the company about to be erased.
  ExecutaSqlLocal(QStringLiteral("update configgrl set empresalocal=''"));
}
