// The credit, overdue-debt and low-profit checks on the ledger and the
// products, with the supervisor releases they ask for.
#include <QHash>
#include <QWidget>

#include "schema/carga_configuracao.h"
#include "schema/credito_cliente.h"
#include "schema/generico_db.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"

namespace {

// The session's solid colour as the release window takes it (0x00BBGGRR).
int corSolida() {
  // Falls back to a fixed grey while Variaveis does not exist.
  const QColor c = Variaveis ? Variaveis->CorSolida.Color : CorBgr(0x575757);
  // Blue goes in the high byte: red 0x10, green 0x20 and blue 0x30 give 0x302010.
  return (c.blue() << 16) | (c.green() << 8) | c.red();
}

// The number of the customer's ledger titles that meet a condition.
bool temTitulos(const QString& cliente, const QString& condicao) {
  // Answers whether there is at least one such title, not how many; a query that cannot be read
  // gives false, the same as none. The condition enters the statement as it stands, and both
  // callers pass fixed text, at most with a formatted date.
  TFormProceda& p = *FormProceda;
  TConsulta q;
  return p.AbreQuery(
             q, &p.VarnelRede,
             QStringLiteral("select count(*) from recpag where Cliente=%1 and ").arg(TextoSql(cliente)) + condicao,
             false) &&
         !q.Eof() && q.Fields(0).AsInteger() > 0;
}

// The release window with the given control moved out of sight meanwhile.
bool liberarSemControle(QWidget* controle, const QString& titulo, const QString& chave, const QString& detalhe) {
  // The control is moved, not hidden, and only its height changes, so putting back the saved y
  // restores it. A null control skips both moves.
  const int topo = controle ? controle->y() : 0;
  if (controle) controle->move(controle->x(), -10000);
  const bool liberado = PedirLiberacao(titulo, chave, detalhe, true, corSolida(), 0, QString());
  if (controle) controle->move(controle->x(), topo);
  return liberado;
}

// The working day is the one shown in DataDisplay; the system date serves only when that text
// gives no valid date or a year of 1900 or earlier.
QDate hoje() {
  TFormProceda& p = *FormProceda;
  const QDate data = p.TextoParaData(p.DataDisplay.Text);
  return data.isValid() && data.year() > 1900 ? data : QDate::currentDate();
}

}  // namespace

// Returns true when the sale may go on. A caller that has already read the customer's row passes
// it in lido and saves the query. The sale's value comes as a function because it is asked for
// only when the limit is above 0.
bool TGenericoDb::VerificarLimiteCredito(const QString& cliente, const std::function<double()>& valorVenda,
                                         const std::optional<CadastroCredito>& lido) {
  TFormProceda& p = *FormProceda;
  CadastroCredito cadastro;
  if (lido) {
    cadastro = *lido;
  } else {
    TConsulta q;
    if (p.AbreQuery(q, &p.VarnelRede,
                    QStringLiteral("select recno,preco,limitecredito from cliente where Fantasia=%1 limit 0,1")
                        .arg(TextoSql(cliente)),
                    false) &&
        !q.Eof())
      cadastro = CadastroCredito{true, q.Fields(1).AsString(), q.Fields(2).AsFloat()};
  }
  // A customer who is not in the register has no limit to check, and PrecoCliente keeps its former
  // text.
  if (!cadastro.Achado) return true;
  // Set before the verdict, so it changes even when the sale is then refused.
  p.PrecoCliente.Text = cadastro.Preco;
  const double limite = cadastro.Limite;
  double divida = 0;
  TConsulta aberto;
  if (limite != 0 &&
      p.AbreQuery(aberto, &p.VarnelRede,
                  QStringLiteral("select sum(ValorPrevisto) from recpag where Cliente=%1 and Tipo in ('2','8')")
                      .arg(TextoSql(cliente)),
                  false) &&
      !aberto.Eof())
    divida = aberto.Fields(0).AsFloat();
  // Without a limit above 0 the sale's value decides nothing.
  switch (AvaliarLimiteCredito(limite, divida, limite > 0 ? valorVenda() : 0)) {
    case SituacaoCredito::Livre:
      return true;
    // With a limit of 1000 and 900 open, a sale of 100 passes and one of 100.01 ends here. There
    // is no release to ask for: the answer is a plain refusal.
    case SituacaoCredito::Estourado:
      MostrarMensagem(p.ApelidoUsuario.Text +
                          QStringLiteral(", este cliente está com Limite de Crédito Estourado Será necessário quitar "
                                         "os débitos ou aumentar o Limite !!!"),
                      QStringLiteral("Operação Cancelada..."), QStringLiteral("OK"));
      return false;
    case SituacaoCredito::Negativo:
      MostrarMensagem(p.ApelidoUsuario.Text + QStringLiteral(" este cliente está com Limite de Negativo, Será "
                                                             "necessário regularizar isso Primeiro !!!"),
                      QStringLiteral("Operação Cancelada..."), QStringLiteral("OK"));
      return false;
  }
  // Reached only by a value outside the enumeration, since each case returns; it counts as a
  // refusal.
  return false;
}

// Returns true when the customer may go on, either with nothing pending or by a release. Without a
// tolerance only titles in lost funds stop the customer, whatever their due date; with one, open
// titles of kinds 2 and 8 count once they are older than the cut-off.
bool TGenericoDb::BloqueioCliente(const QString& cliente, const QString& chaveDireito, QWidget* controle,
                                  const QString& dias) {
  TFormProceda& p = *FormProceda;
  const int tolerancia = ToleranciaAtraso(int(RotinasNumero::TextoParaInteiro(dias)), DiasAtrasoBloqueio);
  bool liberado = true;
  if (tolerancia <= 0) {
    if (!temTitulos(cliente, QStringLiteral("Tipo='8'"))) return true;
    MostrarMensagem(p.ApelidoUsuario.Text +
                        QStringLiteral(" Cliente com pendência Financeira em Fundos Perdidos . Será necessário entrar "
                                       "com a Senha do Supervisor ou desistir da Operação. Tecle (Enter) !!!"),
                    QStringLiteral("Cliente em Débito !!!"), QStringLiteral("OK"));
    // This branch asks for the fixed key "Supervisor"; chaveDireito is used only in the overdue
    // branch.
    liberado = liberarSemControle(controle, QStringLiteral("Liberação de Cliente"), QStringLiteral("Supervisor"),
                                  QStringLiteral("Liberada Venda / Pedido para o Cliente(a) ") + cliente +
                                      QStringLiteral(" Fundos Perdidos !!!"));
  } else {
    // On the 20th with a tolerance of 10 the cut-off is the 10th: a title due on the 10th still
    // passes and one due on the 9th stops the customer.
    const QDate limite = LimiteVencimento(hoje(), tolerancia);
    if (!temTitulos(cliente, QStringLiteral("Tipo in ('2','8') and DataVencimento<'%1'")
                                 .arg(limite.toString(QStringLiteral("yyyy-MM-dd")))))
      return true;
    // Chooses only the wording of the message; the release below receives the key as the caller
    // gave it.
    const bool supervisor = chaveDireito.toUpper() == QLatin1String("SUPERVISOR");
    MostrarMensagem(p.ApelidoUsuario.Text +
                        QStringLiteral(" Cliente com pendência Financeira em aberto maior que a qtde de dias "
                                       "Suportavel que é = ") +
                        QString::number(tolerancia) +
                        (supervisor ? QStringLiteral(". Será necessário entrar com a Senha do Supervisor ou desistir "
                                                     "da Operação. Tecle (Enter) !!!")
                                    : QStringLiteral(". Será necessário entrar com a Senha de liberação ou desistir da "
                                                     "Operação. Tecle (Enter) !!!")),
                    QStringLiteral("Cliente em Débito !!!"), QStringLiteral("OK"));
    liberado = liberarSemControle(controle, QStringLiteral("Liberação de Cliente"), chaveDireito,
                                  QStringLiteral("Liberada Negociação para o Cliente(a) ") + cliente);
  }
  // Written only on a refusal. Nothing here sets the field back, so an earlier "F" survives a
  // later approval.
  if (!liberado) p.ClienteLiberado.Text = QStringLiteral("F");
  return liberado;
}

// Returns true when the average mark-up reaches LucroMinimoVenda or the release is granted. The
// number "itbalcao" is no document: it selects the lines in the local table of that name, read
// without a filter by number or company.
bool TGenericoDb::LiberarLucroBaixo(const QString& cliente, const QString& numero, const QString& empresa) {
  TFormProceda& p = *FormProceda;
  TConsulta itens;
  const bool terminal = numero == QLatin1String("itbalcao");
  const bool lidos =
      terminal ? p.AbreQuery(itens, &p.VarnelLocal, QStringLiteral("select codigo,total,qtde from itbalcao"), false)
               : p.AbreQuery(itens, &p.VarnelRede,
                             QStringLiteral("select codigo,total,qtde from vendadet where Numero=%1 and Empresa=%2")
                                 .arg(TextoSql(numero), TextoSql(empresa)),
                             false);
  QList<LinhaMargem> linhas;
  QHash<QString, std::optional<double>> custos;
  // A failed query leaves the list empty, which gives an average of 0 and is still compared with
  // the minimum.
  for (itens.First(); lidos && !itens.Eof(); itens.Next()) {
    const QString codigo = itens.Fields(0).AsString();
    // Each code is looked up once per sale. Codes that were not found are stored too, so contains
    // is what tells "not asked yet" from "asked and missing".
    if (!custos.contains(codigo)) {
      TConsulta produto;
      const bool achou =
          p.AbreQuery(produto, &p.VarnelRede,
                      QStringLiteral("select precocompra from estoque where Codigo=%1 and Empresa=%2 limit 0,1")
                          .arg(TextoSql(codigo), TextoSql(empresa)),
                      false) &&
          !produto.Eof();
      // A missing product is kept without a cost, not with a cost of 0; MargemMedia leaves both
      // out of the average.
      custos.insert(codigo, achou ? std::optional<double>(produto.Fields(0).AsFloat()) : std::nullopt);
    }
    linhas << LinhaMargem{itens.Fields(1).AsFloat(), itens.Fields(2).AsFloat(), custos.value(codigo)};
  }
  const double media = MargemMedia(linhas);
  // The average decides, not the single line: mark-ups of 50 and -20 average 15, which passes a
  // minimum of 15 and asks for a release with one of 20.
  if (media >= LucroMinimoVenda) return true;
  return PedirLiberacao(QStringLiteral("Liberação de Venda Lucro Baixo"), QStringLiteral("liberavendalucroabaixo"),
                        DetalheLucroBaixo(cliente, numero, media), true, corSolida(), 0, QString());
}
