/*
 * Writes what follows the header and items of a sale, as one ordered run of steps led by
 * CompletarFechamento. Settings and values arrive in TFechamentoVenda, while the payment plan is
 * read from the scratch database and the returned goods from the local `itbalcao`. The statements
 * go through the TRotinasMovimento passed in or through the current EscritaRede, so a write must
 * already be open when these functions are called. Calls to TGravacaoVenda::Passo mark the steps,
 * and a new statement should have its own. Errors are not caught here: they travel up to whoever
 * opened the write.
 */
#include "pos/fechamento_venda.h"

#include "fiscal_printer/caixa_paf.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "payment/dados/caixa_dados.h"
#include "payment/dados/pagar_tmp_dados.h"
#include "pos/dados/consultas_venda.h"
#include "pos/gravacao_venda.h"
#include "shared/dinheiro_venda.h"
#include "shared/escrita_rede.h"
#include "shared/proceda.h"

// Held in a variable so that another function can take its place. The globals it uses are read
// when it is called, not when the variable is set up, so FormProceda only has to exist by the time
// a cash row is copied.
std::function<void(const QString&, const QString&, double)> CopiaCaixaPaf =
    [](const QString& forma, const QString& denominacao, double valor) {
      // With a fiscal printer layer present, the copy is left to it entirely; the row built below
      // is only for a station without one.
      if (GrImpFiscal) {
        GrImpFiscal->LancarCaixaPaf(forma, denominacao, valor);
        return;
      }
      TFormProceda& p = *FormProceda;
      TLinhaCaixaPaf l;
      l.Empresa = p.EmpresaPadrao.Text;
      // The issue date is the working date shown on the form, parsed as day/month/year, while the
      // time stamp comes from the computer's clock. The two can therefore fall on different days.
      // Text in another format gives an invalid QDate.
      l.DataEmissao = QDate::fromString(p.DataDisplay.Text, QStringLiteral("dd/MM/yyyy"));
      l.DataHoraEmissao = QDateTime::currentDateTime();
      l.FormaPagamento = forma;
      l.Valor = valor;
      l.Operador = p.ApelidoUsuario.Text;
      l.Denominacao = denominacao;
      InserirCaixaPaf(l);
    };

using namespace ConsultaVenda;

namespace {

// An invalid date gives a null that still has the date type, so the parameter is not left without
// a type.
QVariant data(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate)); }
QVariant dataHora(const QDateTime& d) { return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDateTime)); }

// A statement already complete with its values, inside the open write.
void executarTexto(const QString& sql) {
  // Looks up the write open at this moment and refuses to go on without one; otherwise the cash
  // row could not be part of the sale's recording unit.
  EscritaRede* escrita = EscritaRede::Atual();
  if (!escrita) throw ErroBanco(QStringLiteral("nenhuma gravação aberta"));
  escrita->Executar(sql);
}

}  // namespace

// TitulosDoPlano turns the `pagartmp` rows into titles and card fees before anything is inserted.
// The titles go first, then the fees, with the operator text worked out once for all the titles.
void LancarRecPag(TRotinasMovimento& r, const TFechamentoVenda& f) {
  const TTitulosVenda t =
      TitulosDoPlano(TPagarTmpDados(FormProceda->Tmp).Ler(), f.Numero, f.EnviarPagamentosAvista, f.CentroCartao);
  const QString operador = OperadorTitulo(f.Operador, f.NumeroCaixa);
  for (const TTituloVenda& l : t.Titulos) {
    Valores v{{QStringLiteral("Documento"), l.Documento},
              {QStringLiteral("Empresa"), f.Empresa},
              {QStringLiteral("DataDocumento"), data(f.Data)},
              {QStringLiteral("Cliente"), f.Cliente},
              {QStringLiteral("Tipo"), l.Tipo},
              {QStringLiteral("CustoPrincipal"), f.CustoPrincipal},
              {QStringLiteral("CustoSecundario"), f.CustoSecundario},
              {QStringLiteral("Historico"), l.Historico},
              {QStringLiteral("FormaPagamento"), l.Forma},
              {QStringLiteral("Datavencimento"), data(l.Vencimento)}};
    // Payment date and received amount are added only for a title already received. An open title
    // leaves both columns out of the insert instead of sending a zero or an empty date.
    if (l.Recebido) v.emplace_back(QStringLiteral("DataPagamento"), data(l.Pagamento));
    v.insert(v.end(), {{QStringLiteral("NumeroDocumento"), l.NumeroDocumento},
                       {QStringLiteral("TipoLancamento"), QStringLiteral("NORMAL")},
                       {QStringLiteral("Conciliado"), l.Conciliado},
                       {QStringLiteral("ClienteConta"), l.ClienteConta},
                       {QStringLiteral("ValorPrevisto"), l.ValorPrevisto},
                       {QStringLiteral("Operador"), operador},
                       {QStringLiteral("DataHoraAtualizado"), dataHora(f.Emissao)},
                       {QStringLiteral("ValorOriginal"), l.ValorOriginal}});
    if (l.Recebido) v.emplace_back(QStringLiteral("ValorReal"), l.ValorReal);
    TGravacaoVenda::Passo();
    r.Inserir(QStringLiteral("recpag"), v);
  }
  EscritaRede* escrita = EscritaRede::Atual();
  // The open write is demanded only when there are fees to record, since the loop below
  // dereferences the pointer. A plan without fees passes with no current write found here.
  if (!t.Taxas.empty() && !escrita) throw ErroBanco(QStringLiteral("nenhuma gravação aberta"));
  for (const TTaxaVenda& x : t.Taxas) {
    TGravacaoVenda::Passo();
    LancarTaxaCartao(*escrita, x.Documento, f.Empresa, f.Cliente, x.Forma, x.Vencimento, x.ClienteConta, x.Taxa,
                     x.ValorPrevisto, false);
  }
}

// LinhasCaixaDaVenda decides how many rows the pass has; this function only writes them.
// CompletarFechamento calls it for the payment and again for the exchange voucher, and `e` tells
// the two apart, while the sale's identity comes from `f` in both.
void LancarCaixa(TRotinasMovimento& r, const TFechamentoVenda& f, const TEntradaCaixaVenda& e) {
  for (const TLinhaCaixaVenda& l : LinhasCaixaDaVenda(e)) {
    TGravacaoVenda::Passo();
    // The copy comes before the cash row and has its own step, so a failure in the copy stops the
    // row from being written.
    CopiaCaixaPaf(l.Forma, QStringLiteral("CC"), l.Valor);
    TLinhaCaixa c;
    c.NumeroCaixa = f.NumeroCaixa;
    // The document number column receives the kind of pass, not the sale's number; the sale's
    // number is in Documento, followed by the row's suffix. Sale "1000" with suffix "A" gives
    // "1000A", and with an empty suffix plain "1000".
    c.NumeroDocumento = e.Tipo;
    c.DataEmissao = f.Data;
    c.Empresa = f.Empresa;
    c.Cliente = f.Cliente;
    c.Documento = f.Numero + l.Sufixo;
    c.Valor = l.Valor;
    c.Operador = f.Operador;
    // Most of the closing shares the emission time in `f`, but a row flagged HoraDoComputador
    // takes the clock at the moment it is written. Relogio supplies that clock when set, otherwise
    // the system time is used.
    c.DataHoraEmissao = l.HoraDoComputador ? (f.Relogio ? f.Relogio() : QDateTime::currentDateTime()) : f.Emissao;
    c.FormaPagamento = l.Forma;
    c.Vendedor = l.ComVendedor ? f.Vendedor : QString();
    c.Desconto = l.Desconto;
    TGravacaoVenda::Passo();
    executarTexto(TCaixaDados(r.Conexao()).SqlInserir(c));
  }
}

// Works in this order: number, lines, header, cash row, link on the sale. The total builds up over
// the lines, so the header and the cash row can only be written after the loop. The return and the
// sale point to each other through `placa`: the return holds the sale's number, and the sale
// receives the return's.
double LancarDevolucao(TRotinasMovimento& r, const TFechamentoVenda& f) {
  TFormProceda& p = *FormProceda;
  // OrdemItens is joined to the statement as text, not bound, so it must be a usable ordering and
  // never empty: a bare "order by" would fail. Its default is "recno".
  TConsulta linhas =
      Abrir(p.VarnelLocal, QStringLiteral("select * from itbalcao where Tipo='D' order by ") + f.OrdemItens);
  // Leaves before a number is requested, so a sale without returned goods does not use up a "DV"
  // number. The -1 sets this case apart from a return whose total is 0.
  if (linhas.IsEmpty()) return -1;
  const QString dv = p.ProximoNumero(f.Empresa, QStringLiteral("DV"), QStringLiteral("venda"));
  // Asked once before the loop: when `grade` has no rows, the grid update is skipped for every
  // line.
  const bool comGrade = !Abrir(r.Conexao(), QStringLiteral("select recno from grade limit 0,1")).IsEmpty();
  double total = 0;
  for (linhas.First(); !linhas.Eof(); linhas.Next()) {
    total += Numero(linhas, "total");
    const QString baixa = Texto(linhas, "empresabaixa").trimmed();
    // Stock goes back to the company it was taken from. In a sale of company "01", a line with
    // empresabaixa "02" raises the stock of "02", while its `vendadet` row has "01" as Empresa and
    // "02" as EmpresaBaixa. A blank empresabaixa means the sale's own company.
    const QString empresa = baixa.isEmpty() ? f.Empresa : baixa;
    const QString codigo = Texto(linhas, "codigo");
    const double qtde = Numero(linhas, "qtde");
    // The goods come back by a relative update, so sales at other
    // terminals in between are kept.
    TConsulta produto = Abrir(r.Conexao(),
                              QStringLiteral("select tipoproduto,recno from estoque where empresa=:e and "
                                             "codigo=:c limit 0,1"),
                              {{QStringLiteral("e"), empresa}, {QStringLiteral("c"), codigo}});
    // Only the two listed kinds move stock. The separate test for empty text is needed because
    // contains() is true for an empty string, which would let a product without a kind through. A
    // code not found in the stock table moves nothing, yet its line is still recorded below.
    if (!produto.IsEmpty() &&
        QStringLiteral("Produto,Matéria Prima").contains(Texto(produto, "tipoproduto").trimmed()) &&
        !Texto(produto, "tipoproduto").trimmed().isEmpty()) {
      TGravacaoVenda::Passo();
      r.MoverSaldo(qint64(Numero(produto, "recno")), qtde);
    }
    const QString codigoFornecedor = Texto(linhas, "codigofornecedor");
    TGravacaoVenda::Passo();
    // The record number returned by the insert is kept because the grid rows below need it as
    // their final link.
    const qint64 recno = r.Inserir(QStringLiteral("vendadet"),
                                   {{QStringLiteral("Numero"), dv},
                                    {QStringLiteral("maquina"), f.NumeroCaixa},
                                    {QStringLiteral("Empresa"), f.Empresa},
                                    {QStringLiteral("Data"), data(f.Data)},
                                    {QStringLiteral("Codigo"), codigo},
                                    {QStringLiteral("Tipo"), QStringLiteral("7")},
                                    {QStringLiteral("Descricao"), Texto(linhas, "descricao")},
                                    {QStringLiteral("CodigoFornecedor"), codigoFornecedor},
                                    {QStringLiteral("Detalhada"), Texto(linhas, "descricao")},
                                    {QStringLiteral("ClassificacaoFiscal"), Texto(linhas, "classificacaofiscal")},
                                    {QStringLiteral("PrecoVenda"), Numero(linhas, "precovenda")},
                                    {QStringLiteral("Total"), Numero(linhas, "total")},
                                    {QStringLiteral("Icms"), Numero(linhas, "icms")},
                                    {QStringLiteral("reducaobase"), Numero(linhas, "reducaobase")},
                                    {QStringLiteral("Qtde"), qtde},
                                    {QStringLiteral("Desconto"), Numero(linhas, "desconto")},
                                    {QStringLiteral("Acrescimo"), Numero(linhas, "acrescimo")},
                                    {QStringLiteral("VlDesconto"), Numero(linhas, "vldesconto")},
                                    {QStringLiteral("VlAcrescimo"), Numero(linhas, "vlacrescimo")},
                                    {QStringLiteral("SitTrib"), Texto(linhas, "sittrib")},
                                    {QStringLiteral("Unidade"), Texto(linhas, "unidade")},
                                    {QStringLiteral("Vendedor"), f.Vendedor},
                                    {QStringLiteral("indic_arrend_truc"), QStringLiteral("T")},
                                    {QStringLiteral("indic_producao"), QStringLiteral("P")},
                                    {QStringLiteral("EmpresaBaixa"), baixa == f.Empresa ? QString() : empresa}});
    // The grid rows keyed with the line now belong to the return item, found
    // by the number the server gave it.
    if (comGrade) {
      // Until now the grid rows were linked by a provisional key: the register number followed by
      // the local line's recno, as text. Register "003" and recno 12 give "00312". The key must be
      // built here exactly as it was when the rows were keyed, or the update finds nothing.
      TGravacaoVenda::Passo();
      r.Executar(QStringLiteral("update grademovimento set id_vendadet=:novo,numero=:n where id_vendadet=:provisorio"),
                 {{QStringLiteral("novo"), QString::number(recno)},
                  {QStringLiteral("n"), dv},
                  {QStringLiteral("provisorio"), f.NumeroCaixa + Texto(linhas, "recno")}});
    }
    // The serial is found through the line's supplier code, matched against codigobarra, so a line
    // without that code has nothing to look up.
    if (f.ExisteSerie && !codigoFornecedor.isEmpty()) {
      TGravacaoVenda::Passo();
      r.Executar(QStringLiteral("update serie set numero=:n where empresa=:e and codigo=:c and codigobarra=:b"),
                 {{QStringLiteral("n"), dv},
                  {QStringLiteral("e"), f.Empresa},
                  {QStringLiteral("c"), codigo},
                  {QStringLiteral("b"), codigoFornecedor}});
    }
  }
  // The header comes last because `total` is complete only now: lines of 10.00 and 5.50 give
  // 15.50.
  TGravacaoVenda::Passo();
  r.Inserir(QStringLiteral("venda"), {{QStringLiteral("Numero"), dv},
                                      {QStringLiteral("maquina"), f.NumeroCaixa},
                                      {QStringLiteral("Empresa"), f.Empresa},
                                      {QStringLiteral("Cliente"), f.Cliente},
                                      {QStringLiteral("Data"), data(f.Data)},
                                      {QStringLiteral("Tipo"), QStringLiteral("7")},
                                      {QStringLiteral("Operador"), f.Operador.trimmed()},
                                      {QStringLiteral("Total"), total},
                                      {QStringLiteral("placa"), f.Numero},
                                      {QStringLiteral("Vendedor"), f.Vendedor}});
  TLinhaCaixa c;
  c.NumeroCaixa = f.NumeroCaixa;
  c.DataEmissao = f.Data;
  c.Empresa = f.Empresa;
  // The cash row is booked to a fixed movement code instead of the sale's customer, and its form
  // is the goods exchange code, not one of the customer's payment forms.
  c.Cliente = CodigoCaixa::ClienteMovimento;
  c.Documento = dv;
  c.Valor = total;
  c.Operador = f.Operador;
  c.DataHoraEmissao = f.Emissao;
  c.FormaPagamento = CodigoCaixa::TrocaMercadoria;
  TGravacaoVenda::Passo();
  executarTexto(TCaixaDados(r.Conexao()).SqlInserir(c));
  TGravacaoVenda::Passo();
  // Completes the link from the sale's side. The sale's header must already be in `venda`, or the
  // update has no row to change.
  r.Executar(QStringLiteral("update venda set placa=:dv where empresa=:e and numero=:n"),
             {{QStringLiteral("dv"), dv}, {QStringLiteral("e"), f.Empresa}, {QStringLiteral("n"), f.Numero}});
  return total;
}

// The flags in `f` switch steps on and off, but the order is fixed. The result is what
// LancarDevolucao returned, so a negative value tells the caller that no goods came back.
double CompletarFechamento(TRotinasMovimento& r, const TFechamentoVenda& f) {
  // Runs one statement with its step mark and an optional fiscal stamp. It is also handed to
  // ConcluirCapturas, so the statements run there through it pass through the same step and the
  // same write.
  const auto executar = [&r](const QString& sql, const Valores& v, const TCarimboFiscal& carimbo = {}) {
    TGravacaoVenda::Passo();
    r.Executar(sql, v, carimbo);
  };
  // Receivables.
  if (f.LancarRecPag) LancarRecPag(r, f);
  // The captured pre-sale or quote leaves the transit tables.
  if (!f.PreVenda.isEmpty()) {
    executar(QStringLiteral("delete from transito where numero=:n"), {{QStringLiteral("n"), f.PreVenda}});
    executar(QStringLiteral("delete from ittrans where numero=:n"), {{QStringLiteral("n"), f.PreVenda}});
  }
  // Raw materials of the products sold.
  if (!f.OrdemServico) {
    TConsulta cab =
        Abrir(r.Conexao(), QStringLiteral("select recno from venda where empresa=:e and numero=:n limit 0,1"),
              {{QStringLiteral("e"), f.Empresa}, {QStringLiteral("n"), f.Numero}});
    // The raw material routine needs the record number of the sale's header, so the row is looked
    // up first. A service order skips this block.
    if (!cab.IsEmpty()) {
      TGravacaoVenda::Passo();
      r.BaixaMateriaPrima(QStringLiteral("venda"), qint64(Numero(cab, "recno")), f.Operador);
    }
  }
  // The cash rows of the payment.
  if (f.LancarCaixa) LancarCaixa(r, f, f.Caixa);
  // The coupon number on the documents: the captured quote or DAV, the sale
  // (by its number and company) and the history of its titles.
  if (f.CarimbarCupom) {
    // A captured quote or DAV is found by number and by the station it was captured from, with a
    // null `maquina` compared as empty text. A service order skips this, as its own `os` row is
    // stamped further down.
    if (!f.NumeroDavCupom.isEmpty() && !f.OrdemServico) {
      executar(QStringLiteral("update os set cupomfiscal=:c,tipo='V',Numero_Usuario=:u where Numero=:n and "
                              "coalesce(maquina,'')=:m"),
               {{QStringLiteral("c"), f.Cupom},
                {QStringLiteral("u"), f.UsuarioEcf},
                {QStringLiteral("n"), f.NumeroDavCupom},
                {QStringLiteral("m"), f.MaquinaCapturado}},
               TCarimboFiscal::Antes(QStringLiteral("os"), QStringLiteral("Numero=:n and coalesce(maquina,'')=:m"),
                                     {{QStringLiteral("n"), f.NumeroDavCupom}, {QStringLiteral("m"), f.MaquinaCapturado}}));
      // The header has just become type "V", and its lines follow. The filter on "3" limits the
      // change to lines that are still of the quote type.
      executar(QStringLiteral("update osdet set tipo='V' where Numero=:n and tipo='3' and coalesce(maquina,'')=:m"),
               {{QStringLiteral("n"), f.NumeroDavCupom}, {QStringLiteral("m"), f.MaquinaCapturado}});
    }
    // The coupon is in a service order's digest, not in a sale's.
    executar(QStringLiteral("update ") + (f.OrdemServico ? QStringLiteral("os") : QStringLiteral("venda")) +
                 QStringLiteral(" set cupomfiscal=:c where numero=:n and empresa=:e"),
             {{QStringLiteral("c"), f.Cupom}, {QStringLiteral("n"), f.Numero}, {QStringLiteral("e"), f.Empresa}},
             f.OrdemServico ? CarimboDocumento(QStringLiteral("os"), f.Numero, f.Empresa) : TCarimboFiscal());
    // "OK" is not a real coupon number, so it is kept out of the titles' history. For a real one,
    // coalesce turns a null history into empty text before the join: a null history and coupon
    // "000123" give " CP=000123". The company filter is added only on a multi-company
    // installation.
    if (f.Cupom != QLatin1String("OK"))
      executar(QStringLiteral("update recpag set historico=concat(coalesce(historico,''),' CP=',:c) where Documento "
                              "like :d") +
                   (f.MultiEmpresa ? QStringLiteral(" and empresa=:e") : QString()),
               {{QStringLiteral("c"), f.Cupom},
                {QStringLiteral("d"), f.Numero + QLatin1Char('%')},
                {QStringLiteral("e"), f.Empresa}});
  }
  // The documents brought in from other stations leave their lists (after
  // the coupon number, which an order keeps when it has one).
  if (f.Capturas.Reservou || !f.Capturas.Vazio()) ConcluirCapturas(executar, f.Capturas, f.NumeroCaixa);
  if (!f.Envelope.isEmpty())
    executar(QStringLiteral("update envelope set numerovenda=:v where numero=:n"),
             {{QStringLiteral("v"), f.Numero}, {QStringLiteral("n"), f.Envelope}});
  // Goods taken back, then the voucher for what they are worth above the sale.
  const double troca = LancarDevolucao(r, f);
  if (f.Caixa.ValorValeTroca > 0) {
    // Works on a copy, since `f` is constant and the payment pass used the original values. The
    // kind and the amount change, and the other fields stay as the payment had them.
    TEntradaCaixaVenda vale = f.Caixa;
    vale.Tipo = PassoCaixa::ValeTroca;
    vale.Valor = f.Caixa.ValorValeTroca;
    vale.Desconto = 0;  // the payment pass carried it
    LancarCaixa(r, f, vale);
  }
  return troca;
}
