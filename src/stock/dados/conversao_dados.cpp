/*
 * Turns a stored document into one of another kind: it reads the source header and lines, writes
 * new ones under a new number, and carries along stock balances, serials, titles and product
 * costs. Converter drives the work from the path found by name, and hands consignment paths to
 * converterConsignacao, which renumbers the existing rows when no line is marked. Inserts and
 * updates go through m_rot, while the selects run on its connection. The order matters: refusals
 * come before the header where possible, balances are read before they are moved, and the document
 * total is summed once the new lines are stored. Nothing here opens or commits a transaction, so
 * the row lock and the undoing of a refused run rest on the caller's.
 */
#include "stock/dados/conversao_dados.h"

#include <QSet>
#include <cmath>
#include <utility>
#include <vector>

#include "shared/carimbo_fiscal.h"
#include "shared/rotinas_numero.h"
#include "shared/texto_like.h"
#include "stock/dados/consulta_dados.h"
#include "stock/dados/rotinas_movimento.h"
#include "stock/regras/conversao_movimento.h"

namespace {

using ValoresConversao = std::vector<std::pair<QString, QVariant>>;

// The columns a table has, in lower case.
QSet<QString> convColunas(TConexao& c, const QString& tabela) {
  // A select with limit 0 returns no rows but still carries the field list, which is all that is
  // wanted here. A table name cannot be bound as a parameter, so it goes through TabelaSegura
  // before it is joined to the text.
  TConsulta q(&c);
  q.SetSQL(QStringLiteral("select * from ") + TMovimentoDados::TabelaSegura(tabela) + QStringLiteral(" limit 0"));
  q.Open();
  QSet<QString> s;
  // Names are lowered here and again in convExistentes, so a field spelt `PrecoVenda` matches a
  // column called `precovenda`.
  for (const QString& n : q.FieldNames()) s.insert(n.toLower());
  return s;
}

// Only the values of the columns the table has.
ValoresConversao convExistentes(const QSet<QString>& colunas, const ValoresConversao& campos) {
  // A value whose column the table lacks is dropped without an error, which lets one field list
  // serve tables of different shapes. A misspelt name therefore disappears just as quietly. The
  // order of the fields is kept.
  ValoresConversao r;
  for (const auto& c : campos)
    if (colunas.contains(c.first.toLower())) r.push_back(c);
  return r;
}

// The mark is trimmed before the comparison, so "* " counts as marked; a null or a missing column
// reads as empty and does not.
bool convMarcada(const TConsulta& linha) { return LerTexto(linha, QStringLiteral("converte")).trimmed() == QLatin1String("*"); }

// Compared whole and without trimming: the kind must be exactly R.
bool convRemovida(const TConsulta& linha) { return LerTexto(linha, QStringLiteral("tipo")) == QLatin1String("R"); }

// `os` in upper or lower case leads to `osdet`; whatever other table is given leads to `vendadet`.
QString convItensDe(const QString& tabela) {
  return tabela.compare(QStringLiteral("os"), Qt::CaseInsensitive) == 0 ? QStringLiteral("osdet")
                                                                          : QStringLiteral("vendadet");
}

// Ordering by recno gives the lines a fixed order, and the new lines are inserted in that same
// order.
TConsulta convLinhas(TConexao& c, const QString& tabelaItens, const QString& empresa, const QString& numero) {
  return AbrirConsulta(c,
                       QStringLiteral("select * from ") + TMovimentoDados::TabelaSegura(tabelaItens) +
                           QStringLiteral(" where empresa=:e and numero=:n order by recno"),
                       {{QStringLiteral("e"), empresa}, {QStringLiteral("n"), numero}});
}

// The copied columns of a line, taken from the source line as they are.
const QStringList& convCamposLinha() {
  // Numero, Data, Qtde, Total, Tipo, maquina, LucroPresumido and converte are absent on purpose:
  // both callers set them themselves. Adding one of them here would put the same column into an
  // insert twice.
  static const QStringList campos = {
      QStringLiteral("Icms"),        QStringLiteral("Codigo"),           QStringLiteral("SitTrib"),
      QStringLiteral("Natureza"),    QStringLiteral("ClassificacaoFiscal"), QStringLiteral("Empresa"),
      QStringLiteral("Empresabaixa"), QStringLiteral("Ipi"),             QStringLiteral("PrecoVenda"),
      QStringLiteral("VlIpi"),       QStringLiteral("ReducaoBase"),      QStringLiteral("Descricao"),
      QStringLiteral("CodigoFornecedor"), QStringLiteral("IcmsSubstituicao"), QStringLiteral("Mva"),
      QStringLiteral("Desconto"),    QStringLiteral("VlDesconto"),       QStringLiteral("Acrescimo"),
      QStringLiteral("VlAcrescimo"), QStringLiteral("Unidade"),          QStringLiteral("Detalhada"),
      QStringLiteral("Comissao"),    QStringLiteral("Vendedor"),         QStringLiteral("VlComissao")};
  return campos;
}

}  // namespace

TConversaoDados::TConversaoDados(TRotinasMovimento& rotinas, TContextoConversao contexto)
    : m_rot(rotinas), m_ctx(std::move(contexto)) {}

// Adds up a document from its stored lines plus the header amounts passed in, so the lines must
// already be in `tabelaItens`. If the three item sums add up to 200, with a surcharge of 10, a
// discount of 5, no freight and 12 of `st`, the result is 200 + 10 - 5 + 12 = 217.
double TConversaoDados::CalcularTotalConversao(const QString& tabelaItens, const QString& empresa,
                                               const QString& numero, const QString& cliente, double acrescimo,
                                               double desconto, double frete) {
  TMovimentoDados dados(m_rot.Conexao());
  const SomasItens s = dados.Somas(tabelaItens, empresa, numero);
  double st = s.StItens;
  // IcmsRetido is an optional callback. Without it, the tax summed from the lines stands.
  if (m_ctx.IcmsRetido) {
    TCabecalhoMovimento c;
    c.Empresa = empresa;
    c.Numero = numero;
    c.Cliente = cliente;
    c.AcrescimoTotal = acrescimo;
    c.Frete = frete;
    c.DescontoTotal = desconto;
    const double retido = m_ctx.IcmsRetido(tabelaItens, c);
    // A positive result replaces the lines' sum and is not added to it; zero or a negative one
    // leaves the sum in place.
    if (retido > 0) st = retido;
  }
  return frete + s.I + s.Frete + s.P + acrescimo - desconto + st;
}

// Runs the numbered steps from checks to writes. Refusals up to step 3 return before a number is
// drawn or a row inserted; the one in step 9 comes after both. The caller tells the outcome from
// Concluida, and from Recusa when it is false.
TResultadoConversao TConversaoDados::Converter(const TPedidoConversao& pedido) {
  const auto texto = [](const char* t) { return QString::fromUtf8(t); };
  TResultadoConversao r;
  const QString& P = pedido.Caminho;
  const RegrasConversao::CaminhoConversao* caminho = RegrasConversao::CaminhoPorNome(P);
  // Two cases are refused together: a name with no path, and a known path whose Tipo is empty
  // because it produces no document.
  if (!caminho || caminho->Tipo.isEmpty()) {
    r.Recusa = TMensagemConversao{texto(" a conversão [") + P +
                                  texto("] não gera documento algum, escolha outra conversão, nada foi feito !!!"),
                                  QStringLiteral("Atenção"), QStringLiteral("OK"), true};
    return r;
  }
  // Consignment leaves before anything is read, because it loads its own header and follows
  // different rules for lines and titles.
  if (caminho->Consignacao) return converterConsignacao(pedido, caminho->Tipo, caminho->Prefixo);

  TConexao& c = m_rot.Conexao();
  const QString tabelaOrigem = TMovimentoDados::TabelaSegura(pedido.Tabela);
  const QString itensOrigem = convItensDe(pedido.Tabela);
  // The source row locked: a second terminal converting it at the same
  // moment waits, then finds it converted (or gone).
  TConsulta cab = AbrirConsulta(c,
                                QStringLiteral("select * from ") + tabelaOrigem + QStringLiteral(" where recno=:r for update"),
                                {{QStringLiteral("r"), pedido.Recno}});
  // A terminal that waited on the lock arrives here with no row if the first one deleted the
  // source, and stops without writing.
  if (cab.IsEmpty()) {
    r.Recusa = TMensagemConversao{texto(" o documento a converter não foi encontrado, nada foi feito !!!")};
    return r;
  }
  const QString origem = LerTexto(cab, QStringLiteral("numero"));
  const QString empresa = LerTexto(cab, QStringLiteral("empresa"));
  const QString nfOrigem = LerTexto(cab, QStringLiteral("nf"));
  r.NumeroOrigem = origem;
  // Being a budget is decided by the legend, not by the path. It governs the use of `altura`, the
  // deletion in step 11 and the wording of the message.
  const bool orcamento = pedido.Legenda == texto("Orçamento");
  const QString tipo = caminho->Tipo;

  // 2. A pré-pedido converted once is not converted again into a single sale.
  if (P == texto("Pré-Pedido -> Venda Única") && nfOrigem.left(2) == QLatin1String("VN")) {
    // The mark of the earlier conversion is the start of the source's `nf`: a value such as VN123
    // is refused, while an empty one passes.
    r.Recusa = TMensagemConversao{texto(" este Pré-Pedido ja foi convertido !!!"), texto("Atenção !!!"),
                                  QStringLiteral("OK"), true};
    return r;
  }

  // This one result serves the three passes over the lines (selection, stock check, copying), each
  // of which rewinds it with First().
  TConsulta linhas = convLinhas(c, itensOrigem, empresa, origem);
  // The quantity a line gives: a budget's `altura` when above zero.
  const auto quantidade = [&](const TConsulta& l) {
    // For a budget line with qtde 10, an `altura` of 3 gives 3 and an `altura` of 0 gives 10. In
    // other documents `altura` is ignored.
    const double altura = LerNumero(l, QStringLiteral("altura"));
    return orcamento && altura > 0 ? altura : LerNumero(l, QStringLiteral("qtde"));
  };
  // One chosen line is enough to make the whole run selective. With three lines and one "*", that
  // line alone is converted; with no mark and no `altura`, all three are. Removed lines are left
  // out of this test, so a mark on one of them does not turn selection on.
  bool seletivo = false;
  for (linhas.First(); !linhas.Eof(); linhas.Next())
    if (!convRemovida(linhas) && (convMarcada(linhas) || (orcamento && LerNumero(linhas, QStringLiteral("altura")) > 0)))
      seletivo = true;
  // Does not look at whether the line was removed, so callers test convRemovida first. In a run
  // that is not selective, the last return accepts the line.
  const auto escolhida = [&](const TConsulta& l) {
    if (orcamento && LerNumero(l, QStringLiteral("altura")) > 0) return true;
    if (convMarcada(l)) return true;
    return !seletivo;
  };

  // 3. The whole document checked against the stock before anything is written.
  static const QStringList comChecagem = {texto("Orçamento -> Venda"), texto("Orçamento -> Saída Interna"),
                                          texto("Orçamento -> Pedido"), texto("Orçamento -> Consignação"),
                                          texto("Orçamento -> Ordem de Serviço")};
  if (comChecagem.contains(P) && !m_ctx.EstoqueNegativo) {
    // Here one short line refuses the whole document, unlike step 8.2, which leaves out the short
    // line and goes on.
    for (linhas.First(); !linhas.Eof(); linhas.Next()) {
      if (convRemovida(linhas) || (seletivo && !escolhida(linhas))) continue;
      const std::optional<TProdutoSaldo> p =
          LerProdutoSaldo(c, QString(), LerTexto(linhas, QStringLiteral("empresa")), QStringLiteral("codigo"),
                          LerTexto(linhas, QStringLiteral("codigo")));
      if (!p) {
        // A line whose product is not in stock records passes when the whole document is
        // converted, but refuses the run when the user picked lines.
        if (!seletivo) continue;
        r.Recusa = TMensagemConversao{texto("O ítem [") + LerTexto(linhas, QStringLiteral("descricao")) +
                                          texto("] não encontrado no arquivo de Estoque."),
                                      QStringLiteral("Atenção"), QStringLiteral("ERRO"), false};
        return r;
      }
      // Services have no balance to run short of.
      if (p->Servico()) continue;
      // A balance equal to the quantity is enough: 5 in stock covers a line of 5, while 4 refuses
      // it.
      if (p->Saldo < quantidade(linhas)) {
        r.Recusa = TMensagemConversao{texto("O ítem [") + p->Descricao +
                                          texto("] não tem saldo suficiente em estoque conversão abortada."),
                                      QStringLiteral("Atenção"), QStringLiteral("ERRO"), false};
        return r;
      }
    }
  }

  // 5. The new number.
  const bool paraOs = P == texto("Orçamento -> Ordem de Serviço");
  QString novo;
  // The number derived from the budget's is used only if no service order of this company has it.
  // Otherwise `novo` stays empty and the next number in sequence is drawn below.
  if (paraOs && m_ctx.NumeracaoSimilar) {
    const QString similar = RegrasConversao::NumeroOsSimilar(origem);
    if (TMovimentoDados(c).RecnoDoNumero(QStringLiteral("os"), empresa, similar) == 0) novo = similar;
  }
  if (novo.isEmpty()) novo = m_ctx.ProximoNumero(empresa, caminho->Prefixo, caminho->Tabela);
  r.NovoNumero = novo;

  // 6. The new header.
  bool manterPrePedido = pedido.ManterPrePedido;
  // A source that already has an `nf` cannot be kept: the request is overridden here, acted on in
  // step 15, and reported to the caller through PrePedidoForcado.
  if (pedido.ManterPrePedidoVisivel && !nfOrigem.trimmed().isEmpty()) {
    manterPrePedido = false;
    r.PrePedidoForcado = true;
  }
  // LerValor passes a null on as null, while LerNumero turns it into 0. The observation gains a
  // line naming the source, and on the path from pré-pedido to sale Placa holds the source number
  // in place of the copied value. Total starts at 0 because there are no lines to sum yet.
  ValoresConversao campos{
      {QStringLiteral("Data"), m_ctx.Hoje},
      {QStringLiteral("NF"), nfOrigem},
      {QStringLiteral("Tipo"), tipo},
      {QStringLiteral("Operador"), m_ctx.Usuario},
      {QStringLiteral("Empresa"), empresa},
      {QStringLiteral("Cliente"), LerValor(cab, QStringLiteral("cliente"))},
      {QStringLiteral("Observacao"), LerTexto(cab, QStringLiteral("observacao")) + QStringLiteral("\r\nconvertido de [") +
                                         origem + QStringLiteral("] em ") + m_ctx.DataHora},
      {QStringLiteral("Vendedor"), LerValor(cab, QStringLiteral("vendedor"))},
      {QStringLiteral("Comissao"), LerNumero(cab, QStringLiteral("comissao"))},
      {QStringLiteral("VlComissao"), LerNumero(cab, QStringLiteral("vlcomissao"))},
      {QStringLiteral("Maquina"), m_ctx.Maquina},
      {QStringLiteral("DescontoTotal"), LerNumero(cab, QStringLiteral("descontototal"))},
      {QStringLiteral("AcrescimoTotal"), LerNumero(cab, QStringLiteral("acrescimototal"))},
      {QStringLiteral("Placa"), P == texto("Pré-Pedido -> Venda") ? QVariant(origem) : LerValor(cab, QStringLiteral("placa"))},
      {QStringLiteral("Natureza"), LerValor(cab, QStringLiteral("natureza"))},
      {QStringLiteral("Numero"), novo},
      {QStringLiteral("Total"), 0.0}};
  // Fields that belong to service orders; one the source row lacks is passed as null, and one the
  // new table lacks is dropped by convExistentes.
  if (paraOs)
    for (const char* f : {"DefeitoReclamado", "previsaoservico", "tiposervico", "destinatario", "Km"})
      campos.emplace_back(QString::fromLatin1(f), LerValor(cab, QString::fromLatin1(f)));
  const QString tabelaNova = caminho->Tabela;
  const QString itensNovos = caminho->TabelaItens();
  // The key of the new row is kept because step 13 returns to it to write the total.
  const qint64 recnoNovo = m_rot.Inserir(tabelaNova, convExistentes(convColunas(c, tabelaNova), campos));
  // The item columns are read once, before the loop, to spare a query for each line.
  const QSet<QString> colunasItens = convColunas(c, itensNovos);

  // 8. The lines.
  int convertidas = 0, total = 0;
  // Gathers the cost of the items ordered from the supplier; step 13 writes it to that order's
  // header.
  double totalPedido = 0;
  const bool pedidoAutomatico = paraOs && m_ctx.PedidoFornecedorAutomatico;
  // Asked once for the whole run: with an empty `serie` table, the loop skips its serial deletes
  // altogether.
  bool haSeries = false;
  {
    TConsulta s = AbrirConsulta(c, QStringLiteral("select recno from serie limit 1"), {});
    haSeries = !s.IsEmpty();
  }
  for (linhas.First(); !linhas.Eof(); linhas.Next()) {
    // Counts removed and unchosen lines too. That lets step 9 tell a document whose lines were all
    // passed over, which is refused, from one with no lines, which goes on.
    ++total;
    if (convRemovida(linhas) || LerTexto(linhas, QStringLiteral("numero")) != origem) continue;
    if (!escolhida(linhas)) continue;
    const QString codigo = LerTexto(linhas, QStringLiteral("codigo"));
    const QString empresaLinha = LerTexto(linhas, QStringLiteral("empresa"));
    QString empresaBaixa = LerTexto(linhas, QStringLiteral("empresabaixa"));
    // `empresabaixa` names the company whose balance is moved; when blank, the line's own company
    // stands in.
    if (empresaBaixa.trimmed().isEmpty()) empresaBaixa = empresaLinha;
    const double qtde = quantidade(linhas);
    const double altura = LerNumero(linhas, QStringLiteral("altura"));
    const double preco = LerNumero(linhas, QStringLiteral("precovenda"));
    // 8.2 Lines the stock does not cover are left out.
    if (QStringLiteral("160A").contains(tipo) && !m_ctx.EstoqueNegativo) {
      // The test above is a substring search, so kinds 1, 6, 0 and A are checked, while 2 and 9
      // are not. The balance is read afresh for each line because AtualizaSaldo has run for the
      // lines before it: if a first line of 6 brings a balance of 10 down to 4, a second line of 6
      // is left out. Services and products not found go through.
      const std::optional<TProdutoSaldo> p =
          LerProdutoSaldo(c, QString(), empresaLinha, QStringLiteral("codigo"), codigo);
      if (p && !p->Servico() && p->Saldo < qtde) {
        m_rot.Log(texto("Conversão ") + P, QLatin1Char('[') + novo + texto("] Ítem ") + codigo +
                                               texto(" não foi convertido por falta de saldo !!!"));
        // The caller gets the descriptions of the lines left out, and they are not counted as
        // converted.
        r.SemSaldo << LerTexto(linhas, QStringLiteral("descricao"));
        continue;
      }
    }
    // From here on the line is converted. Its amounts follow `altura` when a budget has one: with
    // qtde 10, total 100 and price 10, an `altura` of 3 gives a new line with Qtde 3 and Total 30.
    // Otherwise the stored total is copied, not recomputed.
    ++convertidas;
    // 8.3 The new line.
    ValoresConversao l{{QStringLiteral("Numero"), novo},
                       {QStringLiteral("Data"), m_ctx.Hoje},
                       {QStringLiteral("Qtde"), qtde},
                       {QStringLiteral("Total"), orcamento && altura > 0 ? altura * preco
                                                                        : LerNumero(linhas, QStringLiteral("total"))},
                       {QStringLiteral("maquina"), m_ctx.Maquina},
                       {QStringLiteral("Tipo"), tipo},
                       {QStringLiteral("LucroPresumido"), QString()},
                       {QStringLiteral("converte"), convMarcada(linhas) ? QVariant(QString())
                                                                        : LerValor(linhas, QStringLiteral("converte"))}};
    // The "*" was cleared above, so the new line does not start out as chosen should its document
    // be converted in turn; other values of `converte` are carried over.
    for (const QString& f : convCamposLinha()) l.emplace_back(f, LerValor(linhas, f));
    // 8.4 The stock of the new kind, the balance before it kept for the supplier order.
    std::optional<TProdutoSaldo> antes;
    // Must come before AtualizaSaldo: read afterwards, the balance would already reflect this
    // line, and the shortage would be worked out from the wrong figure.
    if (pedidoAutomatico) antes = LerProdutoSaldo(c, QString(), empresaLinha, QStringLiteral("codigo"), codigo);
    m_rot.AtualizaSaldo(QString(), empresaBaixa, QStringLiteral("codigo"), codigo, qtde, tipo, false);
    // 8.5 What the service order lacks, ordered from the supplier.
    if (antes && !antes->TipoProduto.startsWith(QLatin1Char('S'))) {
      // `antes` is empty unless a service order with automatic ordering is being made and the
      // product was found, so other conversions never reach this point. A shortage of zero or less
      // orders nothing.
      const double falta = RegrasConversao::FaltaParaPedido(antes->Saldo, qtde);
      if (falta > 0) {
        TConsulta pr = AbrirConsulta(c, QStringLiteral("select precocompra from estoque where recno=:r"),
                                     {{QStringLiteral("r"), antes->Recno}});
        const double compra = LerNumero(pr, QStringLiteral("precocompra"));
        const double custo = compra * falta;
        totalPedido += custo;
        // The supplier order is created at the first shortage and reused for later ones, so a
        // conversion without shortages makes none. Its Placa holds the number of the service
        // order, and its Cliente is a text asking the user to fill in the supplier.
        if (r.NumeroPedidoFornecedor.isEmpty()) {
          TCabecalhoGravacao h;
          h.Empresa = empresa;
          h.Maquina = m_ctx.Maquina;
          h.Placa = novo;
          h.Cliente = QStringLiteral("Defina nome do Fornecedor");
          h.Operador = m_ctx.Usuario;
          h.Vendedor = m_ctx.Usuario;
          h.Tipo = QStringLiteral("9");
          h.Especie = QStringLiteral("PF");
          h.Observacao = texto("Lançamento automático Pedido de Fornecedor para atender a O.S. [") + novo +
                         QStringLiteral("] Empresa:") + empresa;
          r.NumeroPedidoFornecedor = m_rot.GravaCabecalho(h).Numero;
        }
        TItemGravacao i;
        i.Codigo = codigo;
        i.Descricao = LerTexto(linhas, QStringLiteral("descricao"));
        i.CodigoFornecedor = LerTexto(linhas, QStringLiteral("codigofornecedor"));
        i.Detalhada = LerTexto(linhas, QStringLiteral("detalhada"));
        i.Unidade = LerTexto(linhas, QStringLiteral("unidade"));
        i.Tipo = QStringLiteral("9");
        // The order is valued at the purchase price, not the line's selling price: 3 missing at 20
        // give a Total of 60.
        i.PrecoVenda = compra;
        i.Total = custo;
        i.Qtde = falta;
        i.Totalizador = RotinasNumero::NumeroSql(custo);
        i.Converte = antes->TipoProduto.left(1);
        m_rot.GravaItem(QStringLiteral("vendadet"), empresaLinha, r.NumeroPedidoFornecedor, i, false, false);
      }
    }
    // 8.6 The line itself.
    m_rot.Inserir(itensNovos, convExistentes(colunasItens, l));
    // 8.7 A purchase updates the product's costs.
    if (tipo == QLatin1String("2")) atualizarCustoCompra(cab, pedido.Tabela, pedido.Recno, linhas, qtde);
    // 8.8 The serial sold leaves the stock of serials.
    const QString serial = LerTexto(linhas, QStringLiteral("codigofornecedor"));
    // The serial is read from `codigofornecedor`. Both ends are tested: it is kept when the new
    // document is of kind 2 or 4, or when the source line is of kind 4, 2 or 9.
    const QString tipoLinha = LerTexto(linhas, QStringLiteral("tipo"));
    if (tipo != QLatin1String("2") && tipo != QLatin1String("4") && !serial.trimmed().isEmpty() &&
        !QStringList{QStringLiteral("4"), QStringLiteral("2"), QStringLiteral("9")}.contains(tipoLinha) && haSeries) {
      // With no company on the line, the serial is deleted wherever it is found; otherwise just in
      // that company.
      if (empresaLinha.trimmed().isEmpty())
        m_rot.Executar(QStringLiteral("delete from serie where codigobarra=:s"), {{QStringLiteral("s"), serial}});
      else
        m_rot.Executar(QStringLiteral("delete from serie where codigobarra=:s and empresa=:e"),
                       {{QStringLiteral("s"), serial}, {QStringLiteral("e"), empresaLinha}});
    }
    // 8.9 The budget keeps what was not converted.
    if (tipo != QLatin1String("9") && orcamento && altura > 0 && altura != LerNumero(linhas, QStringLiteral("qtde")))
      m_rot.Executar(QStringLiteral("update ") + TMovimentoDados::TabelaSegura(itensOrigem) +
                         QStringLiteral(" set qtde=qtde-:a,altura=0 where recno=:r"),
                     {{QStringLiteral("a"), altura}, {QStringLiteral("r"), LerValor(linhas, QStringLiteral("recno"))}});
  }
  // 9. Nothing converted: nothing is kept.
  if (convertidas == 0 && total > 0) {
    // The new header is already inserted and a number drawn by now, so keeping nothing depends on
    // the caller undoing its transaction when Concluida is still false.
    r.Recusa = TMensagemConversao{
        texto(" nenhum ítem atendeu ao processo de conversão, operação não foi executada !!!"), QStringLiteral("Atenção"),
        QStringLiteral("OK"), true};
    return r;
  }
  // 10. The titles follow the new number.
  carregarTitulos(origem, empresa, novo, nfOrigem);
  // 11. The budget goes unless lines were chosen or it is kept.
  if (!seletivo && P.contains(texto("Orçamento -")) && !pedido.ManterOrcamento && orcamento) {
    // A budget converted in part does not get here, since an `altura` above zero makes the run
    // selective. For kinds other than 9, step 8.9 has already reduced its line: 3 taken out of 10
    // leave a qtde of 7 and an `altura` of 0.
    const ValoresConversao chave{{QStringLiteral("e"), empresa}, {QStringLiteral("n"), origem}};
    m_rot.Executar(QStringLiteral("delete from ") + TMovimentoDados::TabelaSegura(itensOrigem) +
                       QStringLiteral(" where empresa=:e and numero=:n"),
                   chave);
    m_rot.Executar(QStringLiteral("delete from ") + tabelaOrigem + QStringLiteral(" where empresa=:e and numero=:n"), chave);
  }
  // Set once all the refusals are behind.
  r.Concluida = true;
  // 13. The total of the new document, and of the supplier order.
  const double totalNovo = CalcularTotalConversao(itensNovos, empresa, novo, LerTexto(cab, QStringLiteral("cliente")),
                                                  LerNumero(cab, QStringLiteral("acrescimototal")),
                                                  LerNumero(cab, QStringLiteral("descontototal")), 0);
  // Replaces the 0 the header was inserted with, now that its lines can be summed. Freight goes in
  // as 0, so just the freight stored on the lines counts.
  m_rot.Executar(QStringLiteral("update ") + TMovimentoDados::TabelaSegura(tabelaNova) +
                     QStringLiteral(" set total=:t where recno=:r"),
                 {{QStringLiteral("t"), totalNovo}, {QStringLiteral("r"), recnoNovo}},
                 TCarimboFiscal::Registros(TMovimentoDados::TabelaSegura(tabelaNova), {recnoNovo}));
  if (!r.NumeroPedidoFornecedor.isEmpty()) {
    QString sql = QStringLiteral("update venda set total=:t where numero=:n");
    TCarimboFiscal::Colunas chave = {{QStringLiteral("numero"), r.NumeroPedidoFornecedor}};
    // With several companies the number alone may not single out the order, so the company is
    // added to both the statement and the stamp's key. The two must change together, or the stamp
    // would name other rows than the update touched.
    if (m_ctx.MultiEmpresa) {
      sql += QStringLiteral(" and empresa=:e");
      chave.emplace_back(QStringLiteral("empresa"), empresa);
    }
    m_rot.Executar(sql,
                   {{QStringLiteral("t"), totalPedido},
                    {QStringLiteral("n"), r.NumeroPedidoFornecedor},
                    {QStringLiteral("e"), empresa}},
                   TCarimboFiscal::Chave(QStringLiteral("venda"), chave));
  }
  // 14. The message.
  if (P == texto("Venda -> Simples Remessa"))
    r.Sucesso = QStringLiteral("Venda (") + origem + QStringLiteral(") convertido para (") + novo + QLatin1Char(')');
  else if (P == texto("Pedido Fornecedor -> Compra") || P == texto("Pedido Fornecedor -> Entrada Interna"))
    r.Sucesso = QStringLiteral("Pedido para Fornecedor (") + origem + QStringLiteral(") convertido para (") + novo +
                QLatin1Char(')');
  else if (orcamento)
    r.Sucesso = texto("Orçamento (") + origem + QStringLiteral(") convertido para (") + novo + QLatin1Char(')');
  // 15. Pré-pedidos and supplier orders go unless kept.
  if ((pedido.ManterPrePedidoVisivel && !manterPrePedido) ||
      (pedido.ManterPedidoFornecedorVisivel && !pedido.ManterPedidoFornecedor)) {
    // An option that was not visible deletes nothing, whatever its value. manterPrePedido is the
    // local copy, which step 6 may have turned off against the request.
    const ValoresConversao chave{{QStringLiteral("e"), empresa}, {QStringLiteral("n"), origem}};
    m_rot.Executar(QStringLiteral("delete from vendadet where empresa=:e and numero=:n"), chave);
    m_rot.Executar(QStringLiteral("delete from venda where empresa=:e and numero=:n"), chave);
  }
  return r;
}

// Moves the titles of the source document to the new number, leaving the new kind, document and
// dates of each one to TituloConvertido.
void TConversaoDados::carregarTitulos(const QString& origem, const QString& empresa, const QString& novo,
                                      const QString& nfOrigem) {
  // The source number decides which titles are taken: one containing PF- selects kinds 1 and 3,
  // any other selects 0, 2 and 4.
  const bool pedidoFornecedor = origem.contains(QStringLiteral("PF-"));
  // The search is by prefix because a title's document is the number followed by an instalment
  // suffix. EscaparLike keeps a % or _ inside the number from acting as a wildcard.
  TConsulta t = AbrirConsulta(
      m_rot.Conexao(),
      QStringLiteral("select recno,datavencimento,datapagamento,tipo,datadocumento,documento from recpag where "
                     "documento like :d and empresa=:e and tipo in (") +
          (pedidoFornecedor ? QStringLiteral("'1','3'") : QStringLiteral("'0','2','4'")) + QStringLiteral(")"),
      {{QStringLiteral("d"), EscaparLike(origem) + QLatin1Char('%')}, {QStringLiteral("e"), empresa}});
  for (t.First(); !t.Eof(); t.Next()) {
    RegrasConversao::TituloConversao antes;
    antes.Tipo = LerTexto(t, QStringLiteral("tipo"));
    antes.Documento = LerTexto(t, QStringLiteral("documento"));
    antes.Vencimento = LerData(t, QStringLiteral("datavencimento"));
    antes.Pagamento = LerData(t, QStringLiteral("datapagamento"));
    antes.DataDocumento = LerData(t, QStringLiteral("datadocumento"));
    const RegrasConversao::TituloConversao depois =
        RegrasConversao::TituloConvertido(antes, novo, m_ctx.Hoje, pedidoFornecedor);
    // A missing date is bound as a null value, so a title without a payment date does not gain one
    // here by accident.
    const auto data = [](const std::optional<QDate>& d) { return d ? QVariant(*d) : QVariant(); };
    QString sql = QStringLiteral(
        "update recpag set tipo=:t,documento=:d,datavencimento=:v,datapagamento=:p,datadocumento=:dd,maquina=:m,"
        "operador=:o,datahoraatualizado=now()");
    // The title's `nf` is blanked when the source had none; otherwise the column is left out of
    // the update and keeps its value.
    if (nfOrigem.trimmed().isEmpty()) sql += QStringLiteral(",nf=''");
    m_rot.Executar(sql + QStringLiteral(" where recno=:r"), {{QStringLiteral("t"), depois.Tipo},
                                                            {QStringLiteral("d"), depois.Documento},
                                                            {QStringLiteral("v"), data(depois.Vencimento)},
                                                            {QStringLiteral("p"), data(depois.Pagamento)},
                                                            {QStringLiteral("dd"), data(depois.DataDocumento)},
                                                            {QStringLiteral("m"), m_ctx.Maquina},
                                                            {QStringLiteral("o"), m_ctx.Usuario},
                                                            {QStringLiteral("r"), LerValor(t, QStringLiteral("recno"))}});
  }
}

// Works in two parts: the cost fields, which depend on settings and on a cost that can be
// computed, and then the purchase price and supplier, which do not depend on that cost. Converter
// calls it after AtualizaSaldo, so the balance read here, and used for the average cost, is the
// one that movement left.
void TConversaoDados::atualizarCustoCompra(const TConsulta& cab, const QString& tabela, qint64 recnoOrigem,
                                           const TConsulta& linha, double qtde) {
  TConexao& c = m_rot.Conexao();
  const QString codigo = LerTexto(linha, QStringLiteral("codigo"));
  const QString empresaLinha = LerTexto(linha, QStringLiteral("empresa"));
  const double preco = LerNumero(linha, QStringLiteral("precovenda"));
  if (m_ctx.CustoMudaValor && preco > 0) {
    // Read again as a TCabecalhoMovimento because CustoItem takes that type, not a query row. If
    // it is not found, the cost fields stay as they are.
    const std::optional<TCabecalhoMovimento> pedido = TMovimentoDados(c).Ler(tabela, recnoOrigem);
    // Services are excluded by the condition, and so is a product with a null `tipoproduto`, since
    // in SQL a comparison with null is not true.
    TConsulta p = AbrirConsulta(
        c,
        QStringLiteral("select recno,unidade,precocompra,precocusto,customedio,saldo,precocustoantigo,atualizado,pis,"
                       "cofins from estoque where codigo=:c and empresa=:e and tipoproduto<>:s"),
        {{QStringLiteral("c"), codigo}, {QStringLiteral("e"), empresaLinha}, {QStringLiteral("s"), QString::fromUtf8("Serviço")}});
    if (pedido && !p.IsEmpty()) {
      // A copy of the values before any update below; the later tests compare against these, not
      // against what has been written since.
      TProdutoCusto produto;
      produto.Recno = p.FieldByName(QStringLiteral("recno")).AsInteger();
      produto.Unidade = LerTexto(p, QStringLiteral("unidade"));
      produto.PrecoCompra = LerNumero(p, QStringLiteral("precocompra"));
      produto.PrecoCusto = LerNumero(p, QStringLiteral("precocusto"));
      produto.CustoMedio = LerNumero(p, QStringLiteral("customedio"));
      produto.Saldo = LerNumero(p, QStringLiteral("saldo"));
      produto.PrecoCustoAntigo = LerNumero(p, QStringLiteral("precocustoantigo"));
      produto.Atualizado = LerData(p, QStringLiteral("atualizado")).value_or(QDate());
      produto.Pis = LerNumero(p, QStringLiteral("pis"));
      produto.Cofins = LerNumero(p, QStringLiteral("cofins"));
      TItemCompra item;
      item.Codigo = codigo;
      item.Empresa = empresaLinha;
      item.Unidade = LerTexto(linha, QStringLiteral("unidade"));
      item.Qtde = qtde;
      item.PrecoVenda = preco;
      item.Mva = LerNumero(linha, QStringLiteral("mva"));
      item.Data = LerData(linha, QStringLiteral("data")).value_or(QDate());
      item.Total = LerNumero(linha, QStringLiteral("total"));
      item.Ipi = LerNumero(linha, QStringLiteral("ipi"));
      item.Icms = LerNumero(linha, QStringLiteral("icms"));
      item.IcmsSubstituicao = LerNumero(linha, QStringLiteral("icmssubstituicao"));
      item.VlDesconto = LerNumero(linha, QStringLiteral("vldesconto"));
      item.VlAcrescimo = LerNumero(linha, QStringLiteral("vlacrescimo"));
      // A unit other than the product's is counted in stock units; without
      // its relation there is no landed cost, and the costs stay.
      std::optional<double> relacao;
      bool semRelacao = false;
      // The comparison is exact, so a difference in case or spacing also counts as another unit.
      // With equal units `relacao` stays empty and the cost is still computed.
      if (item.Unidade != produto.Unidade) {
        relacao = TMovimentoDados(c).RelacaoUnidade(item.Unidade);
        semRelacao = !relacao.has_value();
      }
      // No relation and no callback both give 0, which the next test takes as "leave the costs
      // alone".
      const double custo = semRelacao || !m_ctx.CustoItem ? 0 : m_ctx.CustoItem(*pedido, item, produto, qtde, relacao);
      // The first test also rejects a NaN, which compares false with everything; isfinite is there
      // for an infinite result, such as one from a division by zero.
      if (custo > 0 && std::isfinite(custo)) {
        const ValoresConversao recno{{QStringLiteral("r"), produto.Recno}};
        if (const std::optional<double> medio = RegrasConversao::CustoMedioConvertido(
                {produto.PrecoCusto, produto.CustoMedio, produto.Saldo}, custo, qtde, m_ctx.CustoMedioPonderado,
                item.Data == m_ctx.Hoje))
          m_rot.Executar(QStringLiteral("update estoque set customedio=:c where recno=:r"),
                         {{QStringLiteral("c"), *medio}, {QStringLiteral("r"), produto.Recno}});
        // Must run before `precocusto` is overwritten below, as it copies the column's current
        // value. The date limits it to once a day: a cost of 10 replaced by 12 is kept as the old
        // cost, and a second purchase that day at 13 still leaves 10 there.
        if ((produto.PrecoCustoAntigo == 0 || produto.PrecoCusto != custo) && produto.Atualizado != m_ctx.Hoje)
          m_rot.Executar(QStringLiteral("update estoque set PrecoCustoAntigo=precocusto,atualizado=:h where recno=:r"),
                         {{QStringLiteral("h"), m_ctx.Hoje}, {QStringLiteral("r"), produto.Recno}},
                         TCarimboFiscal::Registros(QStringLiteral("estoque"), {produto.Recno}));
        // The optional kit callback gets the new cost as text and runs before the product's own
        // cost is written.
        if (m_ctx.CustoKit) m_ctx.CustoKit(empresaLinha, codigo, RotinasNumero::NumeroSql(custo));
        m_rot.Executar(QStringLiteral("update estoque set precocusto=:c where recno=:r"),
                       {{QStringLiteral("c"), custo}, {QStringLiteral("r"), produto.Recno}});
      }
    }
  }
  // Every converted line: the purchase price and, when asked, the supplier.
  QString empresaBaixa = LerTexto(linha, QStringLiteral("empresabaixa"));
  // The same fallback as in Converter, so the product updated from here on is the one whose
  // balance was moved. It may be a different row from the one whose costs changed above.
  if (empresaBaixa.trimmed().isEmpty()) empresaBaixa = empresaLinha;
  const std::optional<TProdutoSaldo> produto =
      LerProdutoSaldo(c, QString(), empresaBaixa, QStringLiteral("codigo"), codigo);
  // Without a product in that company there is no price or supplier to write; the cost updates
  // already made stay.
  if (!produto) return;
  const QString fornecedor = LerTexto(cab, QStringLiteral("cliente"));
  // The supplier is the `cliente` of the source document; a blank one never replaces the name
  // already stored.
  if (m_ctx.CompraAlteraFornecedor && !fornecedor.trimmed().isEmpty())
    m_rot.Executar(QStringLiteral("update estoque set fornecedor=:f where recno=:r"),
                   {{QStringLiteral("f"), fornecedor}, {QStringLiteral("r"), produto->Recno}});
  m_rot.Executar(QStringLiteral("update estoque set PrecoCompra=:p,atualizado=:h,validade=:h where recno=:r"),
                 {{QStringLiteral("p"), preco}, {QStringLiteral("h"), m_ctx.Hoje}, {QStringLiteral("r"), produto->Recno}},
                 TCarimboFiscal::Registros(QStringLiteral("estoque"), {produto->Recno}));
}

// Converts in one of two ways: renumbering the existing rows, or inserting a copy and leaving the
// originals. In both, the titles are renamed by one statement that joins the new number to the
// four characters starting at position 15 of the old document: after a 14-character number, a
// suffix /001 is carried over as it is.
TResultadoConversao TConversaoDados::converterConsignacao(const TPedidoConversao& pedido, const QString& tipo,
                                                          const QString& prefixo) {
  TResultadoConversao r;
  TConexao& c = m_rot.Conexao();
  // The lines as the form shows them: a copy when one of them is marked.
  TConsulta cabOrigem = AbrirConsulta(c, QStringLiteral("select * from ") + TMovimentoDados::TabelaSegura(pedido.Tabela) +
                                             QStringLiteral(" where recno=:r"),
                                      {{QStringLiteral("r"), pedido.Recno}});
  if (cabOrigem.IsEmpty()) {
    r.Recusa = TMensagemConversao{QString::fromUtf8(" o documento a converter não foi encontrado, nada foi feito !!!")};
    return r;
  }
  const QString empresa = LerTexto(cabOrigem, QStringLiteral("empresa"));
  const QString antigo = LerTexto(cabOrigem, QStringLiteral("numero"));
  TConsulta linhas = convLinhas(c, QStringLiteral("vendadet"), empresa, antigo);
  bool copia = false;
  // The mark chooses between the two ways and nothing more: the copying loop below does not filter
  // the lines by it.
  for (linhas.First(); !linhas.Eof(); linhas.Next())
    if (!convRemovida(linhas) && convMarcada(linhas)) copia = true;
  // The copy takes its header from `venda`, where it will also be inserted; the renumbering keeps
  // the row already read from the requested table.
  TConsulta cab = copia ? AbrirConsulta(c, QStringLiteral("select * from venda where recno=:r"),
                                        {{QStringLiteral("r"), pedido.Recno}})
                        : cabOrigem;
  if (cab.IsEmpty()) {
    r.Recusa = TMensagemConversao{QString::fromUtf8(" o documento a converter não foi encontrado, nada foi feito !!!")};
    return r;
  }
  // Drawn after both checks, so a refused conversion does not use up a number.
  const QString novo = m_ctx.ProximoNumero(empresa, prefixo, QStringLiteral("venda"));
  r.NumeroOrigem = antigo;
  r.NovoNumero = novo;
  if (!copia) {
    // In place: the same row becomes the sale (or order), its old number kept in `placa`.
    m_rot.Executar(QStringLiteral("update ") + TMovimentoDados::TabelaSegura(pedido.Tabela) +
                       QStringLiteral(" set placa=numero,tipo=:t,numero=:n where recno=:r"),
                   {{QStringLiteral("t"), tipo}, {QStringLiteral("n"), novo}, {QStringLiteral("r"), pedido.Recno}},
                   TCarimboFiscal::Registros(TMovimentoDados::TabelaSegura(pedido.Tabela), {pedido.Recno}));
    // The update changes the very number its condition searches for. The rows to stamp are
    // therefore described by the old key through Antes, since after the statement that key would
    // no longer find them.
    m_rot.Executar(QStringLiteral("update vendadet set tipo=:t,numero=:n where empresa=:e and numero=:a"),
                   {{QStringLiteral("t"), tipo}, {QStringLiteral("n"), novo}, {QStringLiteral("e"), empresa},
                    {QStringLiteral("a"), antigo}},
                   TCarimboFiscal::Antes(QStringLiteral("vendadet"), QStringLiteral("empresa=:e and numero=:a"),
                                         {{QStringLiteral("e"), empresa}, {QStringLiteral("a"), antigo}}));
  } else {
    // As when renumbering, `placa` holds the old number, which links the copy to its source.
    ValoresConversao h{{QStringLiteral("Data"), m_ctx.Hoje}, {QStringLiteral("tipo"), tipo},
                       {QStringLiteral("placa"), antigo}, {QStringLiteral("numero"), novo}};
    for (const char* f : {"nf", "empresa", "cliente", "vendedor", "natureza", "observacao", "comissao", "vlcomissao",
                          "descontototal", "acrescimototal"})
      h.emplace_back(QString::fromLatin1(f), LerValor(cab, QString::fromLatin1(f)));
    m_rot.Inserir(QStringLiteral("venda"), convExistentes(convColunas(c, QStringLiteral("venda")), h));
    const QSet<QString> colunas = convColunas(c, QStringLiteral("vendadet"));
    for (linhas.First(); !linhas.Eof(); linhas.Next()) {
      // Quantity and total are copied as stored; `altura` plays no part in consignments. The mark
      // is cleared on the new line.
      ValoresConversao l{{QStringLiteral("Numero"), novo},
                         {QStringLiteral("Data"), m_ctx.Hoje},
                         {QStringLiteral("Qtde"), LerValor(linhas, QStringLiteral("qtde"))},
                         {QStringLiteral("Total"), LerValor(linhas, QStringLiteral("total"))},
                         {QStringLiteral("maquina"), m_ctx.Maquina},
                         {QStringLiteral("Tipo"), tipo},
                         {QStringLiteral("LucroPresumido"), QString()},
                         {QStringLiteral("Converte"), QString()}};
      // The shared field list is used here without ReducaoBase, which Converter does copy.
      for (const QString& f : convCamposLinha())
        if (f.compare(QStringLiteral("ReducaoBase"), Qt::CaseInsensitive) != 0) l.emplace_back(f, LerValor(linhas, f));
      m_rot.Inserir(QStringLiteral("vendadet"), convExistentes(colunas, l));
    }
  }
  // The titles carry the new number with their instalment suffix.
  m_rot.Executar(QStringLiteral("update recpag set documento=concat(:n,substring(documento,15,4)) where documento like :a"),
                 {{QStringLiteral("n"), novo}, {QStringLiteral("a"), EscaparLike(antigo) + QLatin1Char('%')}});
  // Kind 1 is announced as a sale, and whatever other kind the path gives as an order.
  r.Sucesso = (tipo == QLatin1String("1") ? QStringLiteral("Gerado Venda Número (") : QStringLiteral("Gerado Pedido Número (")) +
              novo + QStringLiteral(") ");
  r.Concluida = true;
  return r;
}
