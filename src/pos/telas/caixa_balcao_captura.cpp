// The counter's captures: F7 takes back a quote or DAV waiting in `os`, F9
// a pre-sale a counter sent to the register. The lines are copied into the
// local sale (those the stock or serial rules refuse are told and logged),
// and the document then leaves the server in one write: a document never
// lives on the server and on a screen at once. When that removal fails, or
// another station took the document first, the copies leave the screen
// again and the user is told.
#include <QLabel>
#include <QLineEdit>
#include <QPair>
#include <QToolButton>

#include "fiscal_printer/cupom_fiscal.h"
#include "pos/caixa_db.h"
#include "pos/dados/orcamento_balcao_dados.h"
#include "pos/dados/transito_balcao.h"
#include "pos/regras/orcamento_balcao.h"
#include "pos/telas/balcao_capturar.h"
#include "pos/telas/caixa_balcao.h"
#include "shared/dados/configuracao.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "shared/variaveis.h"

namespace {



// The highest record number of the local items (0: none).
qint64 ultimoItemCapturaBalcao(TFormProceda& p) {
  // The number serves both captures as a mark taken before their first insert. If the capture
  // fails, rows with a higher `recno` are deleted: with 12 as the mark, the copies from 13 on go
  // and the lines up to 12 stay.
  TConsulta q(&p.VarnelLocal);
  // `coalesce` turns the null maximum of an empty table into 0, so a mark of 0 covers every row
  // inserted afterwards.
  q.SetSQL(QStringLiteral("select coalesce(max(recno),0) from itbalcao"));
  q.Open();
  return q.Eof() ? 0 : q.Fields(0).AsInteger();
}

// The product of a line: whether it exists, its kind's first letter and
// its balance.
struct ProdutoCapturaBalcao {
  // Stays false when `estoque` has no row for the code. The callers refuse a line on balance or
  // serial grounds only when this is true, so a line with an unknown code is still copied.
  bool Existe = false;
  // The kind used when the product is missing or its kind is blank.
  QString Tipo = QStringLiteral("P");
  double Saldo = 0;
};
// Reads the product from the network database, not the local one. An unknown code is no error: the
// defaults of the structure come back with `Existe` false.
ProdutoCapturaBalcao produtoCapturaBalcao(TFormProceda& p, const QString& codigo, const QString& empresa) {
  ProdutoCapturaBalcao r;
  TConsulta q(&p.VarnelRede);
  q.SetSQL(QStringLiteral("select tipoproduto,saldo from estoque where codigo=:c and empresa=:e limit 0,1"));
  q.ParamByName(QStringLiteral("c")) = codigo;
  q.ParamByName(QStringLiteral("e")) = empresa;
  q.Open();
  if (q.Eof()) return r;
  r.Existe = true;
  const QString tipo = TextoLinhaBalcao(q, "tipoproduto");
  // Only the first letter is kept, and a blank kind leaves the default in place.
  if (!tipo.isEmpty()) r.Tipo = tipo.left(1);
  r.Saldo = NumeroLinhaBalcao(q, "saldo");
  return r;
}

// Tells whether the company has at least one row in `serie` for the code. The content of that row
// is not looked at, which is why the query selects a constant and stops at the first hit.
bool temSerialCapturaBalcao(TFormProceda& p, const QString& codigo, const QString& empresa) {
  TConsulta q(&p.VarnelRede);
  q.SetSQL(QStringLiteral("select 1 from serie where codigo=:c and empresa=:e limit 1"));
  q.ParamByName(QStringLiteral("c")) = codigo;
  q.ParamByName(QStringLiteral("e")) = empresa;
  q.Open();
  return !q.Eof();
}

// Only tells the user and writes the log; it changes no data. Leaving the line out is the caller's
// part, done by the `continue` after each call.
void saldoInsuficienteCapturaBalcao(TFormProceda& p, const QString& evento, const QString& descricao,
                                    const QString& numero) {
  MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", Saldo insuficiente no Produto [") + descricao +
                      QStringLiteral("] não será lançado na Venda !!!"),
                  kAtencao, QStringLiteral("OK"));
  p.RegistraLog(evento, QStringLiteral("Informado ao Operador que Produto [") + descricao +
                            QStringLiteral("] não foi lançado na venda por motivo de saldo insuficiente documento "
                                           "número [") +
                            numero + QStringLiteral("]!!!"));
}

}  // namespace

// Builds the insert from the pairs, using each name both as column and as parameter: `codigo` and
// `qtde` give `insert into itbalcao (codigo,qtde) values (:codigo,:qtde)`. The names become part
// of the SQL text, so they must be column names fixed in the code and appear once per list; the
// values go through parameters. An `ErroBanco` raised here ends in the capture's own catch, which
// removes the lines copied so far.
void TCaixaBalcao::inserirItemCapturado(const QList<QPair<const char*, QVariant>>& valores) {
  QStringList colunas, marcas;
  for (const auto& v : valores) {
    colunas << QString::fromLatin1(v.first);
    marcas << QLatin1Char(':') + QString::fromLatin1(v.first);
  }
  TConsulta c(&FormProceda->VarnelLocal);
  c.SetSQL(QStringLiteral("insert into itbalcao (") + colunas.join(QLatin1Char(',')) + QStringLiteral(") values (") +
           marcas.join(QLatin1Char(',')) + QLatin1Char(')'));
  for (const auto& v : valores) c.ParamByName(QString::fromLatin1(v.first)) = v.second;
  c.ExecSQL();
}

// ---------------------------------------------------------------------------
// F7: quotes and DAV

void TCaixaBalcao::BtDavClick() {
  // Prepares the list of quotes and opens the window to choose from; `capturarOrcamento` is what
  // copies one of them. The ways out before the window opens leave the sale on the screen as it
  // was.
  TFormProceda& p = *FormProceda;
  // 1, 2. A replicating terminal reloads the quotes from the replication
  // server first, while it answers.
  RelogioTimer();
  if (ReplicacaoAtiva == QLatin1String("1")) {
    // `Variaveis` is tested because it may be null; the host name is then empty and the server
    // test decides what follows.
    const QString host = Variaveis ? Variaveis->ReplicacaoHostName : QString();
    if (p.TestarServidorReplicacao(host)) {
      // Names the header and line tables to reload. It has to run before the list is read below,
      // or the list would not hold what the reload brings.
      p.CargaDadosServidor(QStringLiteral(" os osdet "));
    } else {
      MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", o servidor de replicação está fora de serviço, não é "
                                                              "possível fazer carga dos Orçamentos/Davs, verifique !!!"),
                      kAtencao, QStringLiteral("OK"));
      // Without an answer from the replication server the capture stops here, rather than offering
      // quotes that were not reloaded.
      TFormProceda::FocaControle(DEntrada);
      return;
    }
  }
  const QString empresa = p.EmpresaPadrao.Text;
  std::vector<TDocumentoCaptura> lista;
  try {
    TOrcamentoBalcaoDados dados(p.VarnelLocal, p.VarnelRede);
    // 3.
    const auto daEmpresa = dados.Orcamentos(empresa, true);
    // This first reading serves the test for pending quotes. It is used again as the list itself
    // when `MultiEmpresa` is "S"; otherwise a second reading, with the flag false, supplies the
    // list.
    if (daEmpresa.empty()) {
      MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", não existe nenhum orçamento pendente para capturar !!!"),
                      kAtencao, QStringLiteral("OK"));
      TFormProceda::FocaControle(DEntrada);
      return;
    }
    // 4.
    lista = p.MultiEmpresa.Text == QLatin1String("S") ? daEmpresa : dados.Orcamentos(empresa, false);
  } catch (const ErroBanco& erro) {
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", não foi possível ler os orçamentos: ") + erro.Mensagem,
                    kAtencao, QStringLiteral("ERRO"));
    return;
  }
  // 5.
  {
    // The list is moved into the window, so `lista` must not be read after this line. The inner
    // block destroys the window before the screen is set up again.
    TBalcaoCapturar janela(this, std::move(lista));
    janela.LbOrcamento->setText(QStringLiteral("Escolha o Orçamento a Capturar e Tecle ( Enter )"));
    janela.CapturarOrcamento(QStringLiteral("Orçamento"), p.EhConfigLocal(QStringLiteral("BalcaoVerOrcamentoCapturar")));
  }
  // 6.
  MontaTela();
  TFormProceda::FocaControle(DEntrada);
}

// Copies one quote into the local sale and returns true only when every step up to the removal
// went through. The order matters: pending lines are refused first, then header and lines are
// copied, then the server's document is removed, and the marks of the capture are set last. `tipo`
// is just the word shown in messages and in the log.
bool TCaixaBalcao::capturarOrcamento(const TDocumentoCaptura& d, const QString& tipo) {
  TFormProceda& p = *FormProceda;
  TCaixaDb& db = *CaixaDb;
  TEstadoBalcao& e = EstadoBalcao();
  // 3. A sale keyed on the screen comes first.
  if (!p.TabelaVazia(QStringLiteral("itbalcao"), QStringLiteral("local"))) {
    // The refusal has to come before anything is written, because the steps below overwrite the
    // discount and notes in `cfbalcao`, which would otherwise change the sale already on the
    // screen.
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", não é possivel capturar este ") + tipo +
                        QStringLiteral(" pois existem Itens Pendentes na Tela.") +
                        QStringLiteral(" Conclua primeiro a venda ou exclua os itens pendentes e então volte a "
                                       "capturar o Orçamento."),
                    QStringLiteral("Operação Incorreta !!!"), QStringLiteral("OK"));
    return false;
  }
  // When this setting is on, the quote stays on the server after the copy and can be captured
  // again; the removal and its check are then skipped.
  const bool mantem = p.EhConfigLocal(QStringLiteral("convorcsemapagar"));
  // The table has just been found empty, so the mark is normally 0 and a failed capture deletes
  // every line it inserted.
  const qint64 antes = ultimoItemCapturaBalcao(p);
  try {
    // 7. The header's discount and notes.
    db.CfBalcao.Abrir(QStringLiteral("select * from cfbalcao"));
    db.CfBalcao.DefinirValor(QStringLiteral("desconto"), d.Desconto);
    db.CfBalcao.DefinirValor(QStringLiteral("observacoes"), d.Observacao);
    db.CfBalcao.Gravar();
    PreviaDescontoPercentual->setText(QStringLiteral("0,00"));
    // 9, 10. The lines, in their order.
    TConsulta linhas(&p.VarnelRede);
    // Reading by `recno` keeps the quote's order, since the copies are inserted one by one and the
    // local table is later shown by its own `recno`.
    linhas.SetSQL(QStringLiteral("select * from osdet where Numero=:n and Empresa=:e order by recno"));
    linhas.ParamByName(QStringLiteral("n")) = d.Numero;
    linhas.ParamByName(QStringLiteral("e")) = d.Empresa;
    linhas.Open();
    // This option picks which of two rules a line must pass in the loop below: when on, the serial
    // rule; when off, the balance rule.
    const bool semSaldo = p.OpcaoAtiva(QStringLiteral("EstoqueNegativoOrcamento"));
    const bool semSerial = p.OpcaoAtiva(QStringLiteral("caixavendasemserial"));
    // Quantities are rounded only when a fiscal printer is configured and the rounding method is
    // not "A".
    const bool arredondar = !ImpressoraFiscal.isEmpty() && MetodoAproximacao != QLatin1String("A");
    for (linhas.First(); !linhas.Eof(); linhas.Next()) {
      const QString codigo = TextoLinhaBalcao(linhas, "codigo");
      const QString descricao = TextoLinhaBalcao(linhas, "descricao");
      const double q = NumeroLinhaBalcao(linhas, "qtde");
      const double preco = NumeroLinhaBalcao(linhas, "precovenda");
      // The discount per unit goes through `TruncarValor` before it enters both the total and the
      // stored column, so the two agree. The surcharge below is treated the same way.
      const double vlDesconto = RotinasNumero::TruncarValor(2, NumeroLinhaBalcao(linhas, "vldesconto"));
      const double vlAcrescimo = RotinasNumero::TruncarValor(2, NumeroLinhaBalcao(linhas, "vlacrescimo"));
      // The product is looked up under the company of the line, since the list may hold quotes of
      // several companies.
      const ProdutoCapturaBalcao produto = produtoCapturaBalcao(p, codigo, TextoLinhaBalcao(linhas, "empresa"));
      // With the option on the balance is not compared at all: a line of 3 units with a balance of
      // 2 is copied. With it off the same line is refused, while a balance of exactly 3 passes.
      if (semSaldo) {
        // The order of the tests spares the query on `serie` when the product is unknown or the
        // register may sell without serial.
        if (produto.Existe && !semSerial && temSerialCapturaBalcao(p, codigo, p.EmpresaPadrao.Text)) {
          MostrarMensagem(AtalhosHub::apelido() +
                              QStringLiteral(", Este produto só pode ser lançado pelo código de Serial, não será "
                                             "lançado automáticamente, faça o lançamento pelo Número de Série pela "
                                             "tela do caixa !!!"),
                          kAtencao, QStringLiteral("OK"));
          // Refusing a line does not stop the capture. The other lines are still copied and the
          // quote still leaves the server afterwards.
          continue;
        }
      } else if (produto.Existe && produto.Saldo < q) {
        saldoInsuficienteCapturaBalcao(p, QStringLiteral("Captura ") + tipo, descricao, d.Numero);
        continue;
      }
      // A line with a square metre value has its two prices exchanged when stored: `precovenda` 50
      // and `precounitario` 20 are saved as 20 and 50. The total below still uses the 50.
      const bool metro = NumeroLinhaBalcao(linhas, "metroquadrado") > 0;
      const double unitario = NumeroLinhaBalcao(linhas, "precounitario");
      // The total is worked out again from the price per unit: price 50, discount 2, no surcharge
      // and quantity 3 give (50 - 2 + 0) x 3 = 144. It uses the quantity as read; rounding touches
      // only the stored `qtde`. The fixed `tipo` "B" is one of the three kinds that the query at
      // the end of the method selects.
      QList<QPair<const char*, QVariant>> v = {
          {"codigo", codigo},
          {"codigofornecedor", TextoLinhaBalcao(linhas, "codigofornecedor")},
          {"descricao", descricao},
          {"detalhada", TextoLinhaBalcao(linhas, "detalhada")},
          {"unidade", TextoLinhaBalcao(linhas, "unidade")},
          {"icms", NumeroLinhaBalcao(linhas, "icms")},
          {"classificacaofiscal", TextoLinhaBalcao(linhas, "classificacaofiscal")},
          {"sittrib", TextoLinhaBalcao(linhas, "sittrib")},
          {"desconto", NumeroLinhaBalcao(linhas, "desconto")},
          {"acrescimo", NumeroLinhaBalcao(linhas, "acrescimo")},
          {"comissao", NumeroLinhaBalcao(linhas, "comissao")},
          {"reducaobase", NumeroLinhaBalcao(linhas, "reducaobase")},
          {"vlcomissao", NumeroLinhaBalcao(linhas, "vlcomissao")},
          {"vendedor", TextoLinhaBalcao(linhas, "vendedor")},
          {"numero", TextoLinhaBalcao(linhas, "numero")},
          {"empresabaixa", TextoLinhaBalcao(linhas, "empresabaixa")},
          {"total", (preco - vlDesconto + vlAcrescimo) * q},
          {"vldesconto", vlDesconto},
          {"vlacrescimo", vlAcrescimo},
          {"precovenda", metro ? unitario : preco},
          {"precounitario", metro ? preco : unitario},
          {"altura", NumeroLinhaBalcao(linhas, "altura")},
          {"largura", NumeroLinhaBalcao(linhas, "largura")},
          {"metroquadrado", NumeroLinhaBalcao(linhas, "metroquadrado")},
          {"qtde", arredondar ? RotinasNumero::Arredondar(3, q) : q},
          {"tipo", QStringLiteral("B")},
          {"tipoproduto", produto.Tipo},
          {"imprimiu", TextoLinhaBalcao(linhas, "tipo") == QLatin1String("R") ? QStringLiteral("E")
                                                                              : QStringLiteral("N")},
      };
      inserirItemCapturado(v);
    }
    // 11. The quote leaves the server unless the terminal keeps it.
    if (!mantem && !TOrcamentoBalcaoDados(p.VarnelLocal, p.VarnelRede).ExcluirOrcamento(d.Recno, d.Numero, d.Empresa))
      throw ErroBanco(QStringLiteral("o documento já foi capturado em outra estação"));
  } catch (const ErroBanco& erro) {
    // Both a database error and a document already taken end here, because a removal that returns
    // false is turned into an `ErroBanco` inside the same `try`.
    p.RegistraLog(QStringLiteral("Captura ") + tipo, d.Numero + QLatin1Char('\n') + erro.Mensagem);
    // Local and network data are on separate connections, so the copies are taken back by an
    // explicit delete above the mark.
    ExecutaSqlLocal(QStringLiteral("delete from itbalcao where recno>") + QString::number(antes));
    // The delete went round the open record set, so it must be reopened and the total worked out
    // again before the message is shown.
    db.AbrirItens(QStringLiteral("recno"));
    SomaTotal();
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", não foi possível capturar o ") + tipo + QStringLiteral(" [") +
                        d.Numero + QStringLiteral("], nada foi capturado: ") + erro.Mensagem,
                    kAtencao, QStringLiteral("ERRO"));
    return false;
  }
  // 2, 5, 6. The marks of the capture.
  p.NumeroOrcamento.Text = d.Numero;
  // The marks are set after the `try` has ended without error, so a failed capture never leaves
  // its number on the sale.
  e.NumeroDocumentoBalcao = d.Numero;
  // The name is shown with a leading space. Code that compares it must trim it first, as
  // `capturarPreVenda` does.
  NomeCliente->setText(QLatin1Char(' ') + d.Cliente);
  NomeVendedor->setText(QLatin1Char(' ') + d.Vendedor);
  NumeroDavCapturado = d.Numero;
  p.RegistraLog(QStringLiteral("Captura ") + tipo, tipo + QStringLiteral(" Número = ") + d.Numero);
  // Customer and seller are written to the header in a second save, once the capture is certain.
  db.CfBalcao.DefinirValor(QStringLiteral("cliente"), d.Cliente);
  db.CfBalcao.DefinirValor(QStringLiteral("vendedor"), d.Vendedor);
  db.CfBalcao.Gravar();
  // 12.
  db.ItBalcao.Abrir(QStringLiteral("select * from itbalcao where Tipo='C' or Tipo='B' or Tipo='D' order by recno"));
  SomaTotal();
  return true;
}

// ---------------------------------------------------------------------------
// F9: pre-sales sent to the register

void TCaixaBalcao::CapturarBalcaoClick() {
  // Lists the pre-sales, lets the window handle the choice and then takes the document number from
  // whatever lines are on the local sale.
  TFormProceda& p = *FormProceda;
  TEstadoBalcao& e = EstadoBalcao();
  // 1, 2.
  TFormProceda::FocaControle(DEntrada);
  std::vector<TDocumentoCaptura> lista;
  try {
    lista = TOrcamentoBalcaoDados(p.VarnelLocal, p.VarnelRede)
                .PreVendas(p.EmpresaPadrao.Text, p.MultiEmpresa.Text == QLatin1String("S"));
  } catch (const ErroBanco& erro) {
    // A failed reading is logged and leaves the list empty, so it ends in the same message as
    // having no pre-sale pending.
    p.RegistraLog(QStringLiteral("localizar free"), erro.Mensagem);
  }
  if (lista.empty()) {
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", Não existe Nenhuma Nota de Balcão Pendente para Capturar !!!"),
                    kAtencao, QStringLiteral("OK"));
    return;
  }
  // 3.
  {
    TBalcaoCapturar janela(this, std::move(lista));
    janela.CapturarBalcao(p.EhConfigLocal(QStringLiteral("BalcaoVerOrcamentoCapturar")));
  }
  // 4. The number of the captured pre-sale goes with its next sending.
  QString numero;
  try {
    TConsulta q(&p.VarnelLocal);
    // The number comes from the first local line, not from the window's result. If the window was
    // closed without a capture, lines already pending supply it; with no lines it stays empty.
    q.SetSQL(QStringLiteral("select numero from itbalcao order by recno limit 1"));
    q.Open();
    if (!q.Eof()) numero = q.Fields(0).AsString();
  } catch (const ErroBanco& erro) {
    p.RegistraLog(QStringLiteral("localizar free"), erro.Mensagem);
  }
  PnNumeroVenda->setText(numero);
  e.NumeroDocumentoBalcao = numero;
  // The label is hidden when there is no number to show, so an earlier one does not remain on the
  // screen.
  PnNumeroVenda->setVisible(!numero.trimmed().isEmpty());
  TFormProceda::FocaControle(DEntrada);
}

// Copies one pre-sale into the local sale. Unlike a quote, it may join lines already pending, as
// long as they are for the same customer or no customer name is shown. The return value and the
// order of copy, removal and marks follow `capturarOrcamento`.
bool TCaixaBalcao::capturarPreVenda(const TDocumentoCaptura& d) {
  TFormProceda& p = *FormProceda;
  TCaixaDb& db = *CaixaDb;
  // 1. Pending lines of another customer stay alone on the screen.
  const QString cliente = NomeCliente->text().trimmed();
  // All three conditions are needed to refuse: a name on the screen, a different customer in the
  // document, and lines pending. The table is queried last, only when the names differ.
  if (!cliente.isEmpty() && cliente != d.Cliente && !p.TabelaVazia(QStringLiteral("itbalcao"), QStringLiteral("local"))) {
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", não é possivel capturar este balcão ") +
                        QStringLiteral("pois existem Itens Pendentes no seu Caixa e estes são para outro Cliente. ") +
                        QStringLiteral("Conclua primeiro a venda em seu caixa e então volte a capturar o Balcão."),
                    QStringLiteral("Operação Incorreta !!!"), QStringLiteral("OK"));
    return false;
  }
  // Here the mark protects lines that were on the screen before: with 7 as the highest number, a
  // failure deletes from 8 on and leaves the first seven.
  const qint64 antes = ultimoItemCapturaBalcao(p);
  try {
    // 3. The header of the pre-sale.
    TConsulta cab(&p.VarnelRede);
    // The header is read again by its record number, because the list entry does not supply the
    // payment columns copied below.
    cab.SetSQL(QStringLiteral("select * from transito where recno=:r"));
    cab.ParamByName(QStringLiteral("r")) = d.Recno;
    cab.Open();
    db.CfBalcao.Abrir(QStringLiteral("select * from cfbalcao"));
    static const char* const copiados[] = {"observacoes", "tipovenda", "desconto", "forma2", "forma3", "forma4",
                                           "pagamento1", "pagamento2", "pagamento3", "pagamento4", "q2", "q3", "q4",
                                           "data2", "data3", "data4", "banco", "agencia", "numerocheque",
                                           "numerocartao", "p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8", "p9", "p10"};
    for (const char* c : copiados) {
      // A column that `transito` does not have is skipped, and so is everything when the header
      // row is no longer there. In that case the removal further down decides whether the capture
      // stands.
      const auto campo = cab.FindField(QString::fromLatin1(c));
      if (campo && !cab.Eof()) db.CfBalcao.DefinirValor(QString::fromLatin1(c), campo->Value());
    }
    // The payment form changes its name on the way: `formapagamento` in the pre-sale becomes `obs`
    // in the local header.
    db.CfBalcao.DefinirValor(QStringLiteral("obs"), TextoLinhaBalcao(cab, "formapagamento"));
    db.CfBalcao.DefinirValor(QStringLiteral("cliente"), d.Cliente);
    db.CfBalcao.DefinirValor(QStringLiteral("vendedor"), d.Vendedor);
    db.CfBalcao.Gravar();
    // 4, 5. The lines, those without stock told and left.
    TConsulta linhas(&p.VarnelRede);
    linhas.SetSQL(QStringLiteral("select * from ittrans where Numero=:n order by recno"));
    linhas.ParamByName(QStringLiteral("n")) = d.Numero;
    linhas.Open();
    const bool negativo = p.OpcaoAtiva(QStringLiteral("EstoqueNegativo"));
    for (linhas.First(); !linhas.Eof(); linhas.Next()) {
      const QString codigo = TextoLinhaBalcao(linhas, "codigo");
      const QString descricao = TextoLinhaBalcao(linhas, "descricao");
      if (!negativo) {
        // The product is read only when negative stock is not allowed, and under the default
        // company instead of the company of the line. An unknown product passes, as does a balance
        // equal to the quantity.
        const ProdutoCapturaBalcao produto = produtoCapturaBalcao(p, codigo, p.EmpresaPadrao.Text);
        if (produto.Existe && produto.Saldo < NumeroLinhaBalcao(linhas, "qtde")) {
          saldoInsuficienteCapturaBalcao(p, QStringLiteral("CAPTURA BALCÃO"), descricao, d.Numero);
          continue;
        }
      }
      const QString tipo = TextoLinhaBalcao(linhas, "tipo");
      QList<QPair<const char*, QVariant>> v;
      // Columns with the same name on both sides are copied by list, the texts here and the
      // numbers in the next loop. The total is among them: it is taken as stored, not worked out
      // again as for a quote.
      for (const char* c : {"numero", "codigo", "codigofornecedor", "descricao", "detalhada", "unidade",
                            "classificacaofiscal", "sittrib", "vendedor", "tipoproduto", "empresabaixa",
                            "formapagamento", "empresa"})
        v.append({c, TextoLinhaBalcao(linhas, c)});
      for (const char* c : {"icms", "precovenda", "qtde", "acrescimo", "comissao", "vlcomissao", "total"})
        v.append({c, NumeroLinhaBalcao(linhas, c)});
      // The source column is `basereducao` and the local one `reducaobase`, which is why it stays
      // out of the list above.
      v.append({"reducaobase", NumeroLinhaBalcao(linhas, "basereducao")});
      v.append({"vldesconto", RotinasNumero::TruncarValor(2, NumeroLinhaBalcao(linhas, "vldesconto"))});
      v.append({"desconto", RotinasNumero::TruncarValor(2, NumeroLinhaBalcao(linhas, "desconto"))});
      v.append({"vlacrescimo", RotinasNumero::TruncarValor(2, NumeroLinhaBalcao(linhas, "vlacrescimo"))});
      // The line's original kind is used twice: converted by `TipoItemCapturado` for `tipo`, and
      // unchanged in `imprimiu`.
      v.append({"tipo", TipoItemCapturado(tipo)});
      v.append({"imprimiu", tipo});
      inserirItemCapturado(v);
    }
    // 6. The pre-sale leaves the server.
    if (!TOrcamentoBalcaoDados(p.VarnelLocal, p.VarnelRede).ExcluirPreVenda(d.Recno, d.Numero))
      throw ErroBanco(QStringLiteral("o documento já foi capturado em outra estação"));
  } catch (const ErroBanco& erro) {
    // Reached by a database error as well as by a pre-sale that another station took first,
    // through the exception thrown after the removal.
    p.RegistraLog(QStringLiteral("Capturar Balcão"), d.Numero + QLatin1Char('\n') + erro.Mensagem);
    // Only the copies of this pre-sale go; lines up to the mark belong to the sale that was
    // already open.
    ExecutaSqlLocal(QStringLiteral("delete from itbalcao where recno>") + QString::number(antes));
    db.AbrirItens(QStringLiteral("recno"));
    SomaTotal();
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", não foi possível capturar o balcão [") + d.Numero +
                        QStringLiteral("], nada foi capturado: ") + erro.Mensagem,
                    kAtencao, QStringLiteral("ERRO"));
    return false;
  }
  // 2, 3. The marks of the capture.
  NumeroPreVendaCapturada = d.Numero;
  p.RegistraLog(QStringLiteral("Capturar Balcão"), QStringLiteral("ORÇAMENTO NÚMERO = ") + d.Numero);
  p.ClienteFormaPagamento.Text.clear();
  NomeCliente->setText(QLatin1Char(' ') + d.Cliente);
  NomeVendedor->setText(QLatin1Char(' ') + d.Vendedor);
  // 7.
  db.ItBalcao.Abrir(QStringLiteral("select * from itbalcao where Tipo='B' or Tipo='C' or Tipo='D' order by recno"));
  SomaTotal();
  MontaTela();
  return true;
}
