// The terminal ordering interface of the data module: the items micro-
// terminals, handhelds and the hall's pizza post into a table's sale, the
// pizza composed on a terminal, the terminal pre-bill and its request file.
#include "restaurant/melv_arq.h"

#include <QDir>
#include <QFile>
#include <QStringConverter>

#include "restaurant/regras/melvora_regras.h"
#include "restaurant/telas/form_restaurante.h"
#include "shared/dados/configuracao.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

// Serves orders coming from terminals: it posts items into a table's sale, keeps the slices of a
// pizza being composed, and produces the pre-bill. Sales and tables are written through the data
// module's write helpers, while pizza slices stay in a temporary table keyed by terminal. The
// pocket methods share the ProdutoPocket and VendaPocket datasets, so AbrirVendaPocket has to load
// a sale before its total can be recalculated. The pre-bill goes either to the print handler or,
// as a request, to a text file.
bool TMelvoraDb::LancarVendaTerminal(const QString& garcom, const QString& mesa, const QString& produto,
                                     const QString& quantidade, const QString& observacao, const QString& empresa,
                                     const QString& maquina, double preco) {
  TPedidoTerminal pedido{garcom, mesa, produto, quantidade, observacao, empresa, maquina, preco,
                         m_form->Opcoes().MaiorValorPizza, m_form->PizzaValor()};
  TItemLancado lancado;
  // Its commit's answer lost, the item is on the server when its row is.
  const auto guardado = [&] {
    TConsulta q(&m_p.VarnelRede);
    q.SetSQL(QStringLiteral("select recno from vendadet where recno=%1").arg(lancado.Recno));
    q.Open();
    // A record number of 0 means no item was created, so it cannot count as stored whatever the
    // query finds.
    return lancado.Recno > 0 && !q.Eof();
  };
  if (!escreverNumerandoAntes([&](TVendaMesaDados& d) { lancado = d.LancarVendaTerminal(pedido); }, guardado) ||
      !lancado.Lancado)
    return false;
  // Reached only when the item was both written and accepted; a refusal or failure leaves the
  // previous record number in place.
  m_p.RecnoMelvora.Text = QString::number(lancado.Recno);
  return true;
}

// Returns the number of items deleted, 0 for an empty list without any write, or -1 when the write
// failed, so callers can tell a failure from nothing deleted.
int TMelvoraDb::ApagarItensTerminal(const QList<qint64>& recnos) {
  int apagados = 0;
  if (recnos.isEmpty()) return 0;
  if (!escrever([&](TVendaMesaDados& d) { apagados = d.ApagarItensTerminal(recnos); })) return -1;
  return apagados;
}

void TMelvoraDb::AbrirVendaPocket(const QString& numero) {
  ProdutoPocket.Abrir(QStringLiteral("select * from vendadet where numero=") + TextoSql(numero));
  VendaPocket.Abrir(QStringLiteral("select * from venda where numero=") + TextoSql(numero));
}

void TMelvoraDb::SomaTotalTerminal() {
  const QString numero = VendaPocket.Texto(QStringLiteral("numero"));
  const QString empresa = VendaPocket.Texto(QStringLiteral("empresa"));
  // With no sale loaded in VendaPocket there is nothing to total, and the write is skipped.
  if (numero.isEmpty()) return;
  escrever([&](TVendaMesaDados& d) { d.SomaTotalTerminal(numero, empresa); });
}

// Posting an item leads to two separate writes, first the sale's total and then the stock
// movement, so the stock write does not depend on the first one succeeding.
void TMelvoraDb::ProdutoPocketAfterPost() {
  SomaTotalTerminal();
  const QString codigo = ProdutoPocket.Texto(QStringLiteral("codigo"));
  const double qtde = ProdutoPocket.Numero(QStringLiteral("qtde"));
  // The stock movement names a company only in multi-company mode; otherwise it receives an empty
  // one.
  const QString empresa = m_p.MultiEmpresa.Text == QLatin1String("S") ? m_p.EmpresaPadrao.Text : QString();
  escrever([&](TVendaMesaDados& d) { d.MoverEstoque(codigo, empresa, qtde); });
}

// Adds slices to a terminal's pizza if they fit. With a total of 8 and 5 stored, asking for 3
// gives 8 and inserts the row; asking for 4 gives 9 and inserts nothing.
void TMelvoraDb::LancarFatiasPizzaTerminal(const QString& terminal, const QString& codigo, const QString& totalFatias,
                                           const QString& fatias, QString& fatiasAgora) {
  TConsulta soma(&m_p.Tmp);
  // Stays 0 when the query fails, so the request is then measured against the total on its own.
  qint64 tomadas = 0;
  if (m_p.AbreQuery(soma, &m_p.Tmp, QStringLiteral("select sum(fatias) as total from pizzaterm where terminal = ") +
                                        TextoSql(terminal),
                    false) &&
      !soma.Eof())
    tomadas = soma.Fields(0).AsInteger();
  const qint64 agora = RotinasNumero::TextoParaInteiro(fatias) + tomadas;
  if (RotinasNumero::TextoParaInteiro(totalFatias) >= agora)
    m_p.ExecutaSqlTmp(QStringLiteral("insert into pizzaterm (terminal,codigo,totalfatias,fatias) values (") +
                      TextoSql(terminal) + QLatin1Char(',') + TextoSql(codigo) + QLatin1Char(',') +
                      QString::number(RotinasNumero::TextoParaInteiro(totalFatias)) + QLatin1Char(',') +
                      QString::number(RotinasNumero::TextoParaInteiro(fatias)) + QLatin1Char(')'));
  // Set even when the slices were not stored: a number above the total is how the caller learns of
  // the refusal.
  fatiasAgora = QString::number(agora);
}

// Empties only this terminal's slices, so pizzas being composed on other terminals are untouched.
// Until this runs, stored slices keep counting against the terminal's next pizza.
void TMelvoraDb::ApagarFatiasPizzaTerminal(const QString& terminal) {
  m_p.ExecutaSqlTmp(QStringLiteral("delete from pizzaterm where terminal=") + TextoSql(terminal));
}

bool TMelvoraDb::CriarPreContaTerminal(const QString& mesa, int pessoas, const QString& impressora,
                                       const QString& papel, const QString& garcom) {
  TPreContaGravada gravada;
  const bool semServico = m_p.OpcaoAtiva(QStringLiteral("desativarservicoopcional"));
  // The pre-bill is recorded before anything is printed. On failure the method stops here, so no
  // paper goes out for a bill that was not stored.
  if (!escrever([&](TVendaMesaDados& d) { gravada = d.CriarPreContaTerminal(mesa, semServico); })) return false;
  // A blank printer or layout from the terminal falls back on the module's default.
  const QString destino = impressora.trimmed().isEmpty() ? ImpressoraPadraoPreConta : impressora;
  const QString layout = papel.trimmed().isEmpty() ? PreContaPapel : papel;
  const QString nPessoas = QString::number(pessoas);
  // True from this method means the pre-bill was stored and its printing called or requested, not
  // that paper came out.
  if (Impressoes.PreContaGenerica)
    Impressoes.PreContaGenerica(gravada.Mesa, nPessoas, QStringLiteral("P"), destino, layout, garcom);
  else
    pedirImpressao(QStringLiteral("PreContaGenerica"), {gravada.Mesa, nPessoas, QStringLiteral("P"), destino, layout});
  return true;
}

// Writes the terminal's pre-bill request as one line in a file under the program's txt folder. It
// returns true only if the whole line was accepted for writing.
bool TMelvoraDb::CriaArqPreContaTerminal(const QString& terminal, const QString& mesa, const QString& pessoas,
                                         const QString& impressora, const QString& papel) {
  QString garcom;
  // The waiter's name is optional here: a failed lookup is logged and the file is still written
  // with that name empty.
  try {
    TConsulta q(&m_p.VarnelRede);
    q.SetSQL(QStringLiteral("select garcom from mesas where mesa=:m and (empresa=:e or empresa='' or empresa is null) "
                            "limit 0,1"));
    // Tables are looked up by a number padded to three digits, so "7" becomes "007". The line in
    // the file carries mesa as it was received.
    q.ParamByName(QStringLiteral("m")) = RotinasNumero::ZerosEsquerda(RotinasNumero::TextoParaInteiro(mesa), 3);
    q.ParamByName(QStringLiteral("e")) = m_p.EmpresaPadrao.Text;
    q.Open();
    if (!q.Eof()) garcom = q.Fields(0).AsString();
  } catch (const ErroBanco& e) {
    m_p.RegistraLog(QStringLiteral("Melvora"), e.Mensagem);
  }
  const QString pasta = m_p.PastaPrograma() + QStringLiteral("/txt");
  QDir().mkpath(pasta);
  const QString arquivo = pasta + QLatin1Char('/') + RegrasMelvora::ArquivoPreContaTerminal(terminal);
  // The terminal's previous request is removed first, so that it is not taken for the new one if
  // the file cannot be opened.
  QFile::remove(arquivo);
  QFile f(arquivo);
  if (!f.open(QIODevice::WriteOnly)) {
    m_p.RegistraLog(QStringLiteral("Melvora"), QStringLiteral("Pré conta terminal: ") + arquivo + QStringLiteral(" ") +
                                                   f.errorString());
    return false;
  }
  // Windows-1252, which holds every Latin-1 letter of a name.
  QStringEncoder codificador("windows-1252");
  // Whether Qt offers windows-1252 depends on how it was built; Latin-1 is built in and takes over
  // when the named encoder is not valid.
  if (!codificador.isValid()) codificador = QStringEncoder(QStringEncoder::Latin1);
  const QString linha = RegrasMelvora::LinhaPreContaTerminal(mesa, garcom, pessoas, impressora, papel) +
                        QStringLiteral("\r\n");
  const QByteArray bytes = codificador.encode(linha);
  // Compared with the encoded size, not the text's length, so a partial write counts as failure.
  return f.write(bytes) == bytes.size();
}
