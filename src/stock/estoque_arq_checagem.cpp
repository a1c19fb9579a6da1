// The checks and computations before a document line is written: the line
// against the document, the product register and the configuration, the
// fields derived from others, the purchase cost of the product, the
// ICMS-substitution warnings and the size/colour distribution.
#include <cmath>

#include "platform/aplicacao.h"
#include "schema/carga_configuracao.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_data.h"
#include "shared/rotinas_numero.h"
#include "stock/estoque_arq.h"
#include "stock/regras/itens_movimento.h"
#include "stock/regras/linha_movimento.h"

namespace {
using AtalhosHub::hub;
using AtalhosHub::apelido;
const QString kIncorretaChecagem = QStringLiteral("Operação Incorreta !!!");
// Today is the date shown by the application and not the computer's clock, so lot validity and
// cost dates follow the displayed date.
QDate hojeChecagem() { return RotinasData::TextoParaData(hub().DataDisplay.Text); }
// Membership by substring, which suits one-letter codes: "6" is found in "0A1568", "2" is not. The
// empty test is needed because an empty string is contained in every string.
bool tipoNaListaChecagem(const QString& tipo, const char* codigos) {
  return !tipo.isEmpty() && QString::fromLatin1(codigos).contains(tipo);
}
QString textoQtdeChecagem(double v) { return RotinasNumero::TextoGeral(v); }
}  // namespace

// Returns false in every case, so a check can refuse and leave in one statement. An empty column
// name leaves the current selection alone.
bool TEstoqueArq::recusarColuna(const QString& coluna, const QString& texto, const QString& titulo,
                                const QString& tipo) {
  if (!coluna.isEmpty()) Form.SelecionarColunaItem(coluna);
  MostrarMensagem(texto, titulo, tipo, 0, CorMensagem::Vermelho);
  Form.FocarItens();
  return false;
}

// Returns true when the line may be written. It changes Item on the way, so a refusal in a late
// step, such as the minimum price, leaves the values derived earlier in the line. Steps that use
// derived values must stay after those that compute them: the price check needs the final total,
// the purchase cost needs discount and IPI.
bool TEstoqueArq::VendaDetBeforePost() {
  // Cleared before the first possible refusal, so that the cost and the product of the previous
  // line cannot be taken for those of this one.
  m_custoLinha.reset();
  m_produtoChecado.reset();
  const QString l = legenda();
  // A reference and not a copy: what the steps assign to i lands in the line that will be written.
  TItemMovimento& i = Item;
  // 1. History is read-only: nothing of the line is kept.
  if (Form.HistoricoVisivel()) {
    MostrarMensagem(QStringLiteral("Não é Permitido alterar Histórico !!!"), kIncorretaChecagem, QStringLiteral("OK"), 0,
                    CorMensagem::Vermelho);
    CancelarItem();
    return false;
  }
  try {
    TChecagemItemDados dados(hub().VarnelRede);
    TItensDados itens(hub().VarnelRede);
    // The line's own company, or the document's when it has none. It is kept apart because step 24
    // overwrites i.Empresa, and step 29 still needs to know which company the line came with.
    const QString empresa = i.Empresa.isEmpty() ? Venda.Empresa : i.Empresa;
    // 2. A serialised product leaves with its serial.
    if (ObrigatorioLancarSerial && tipoNaListaChecagem(Venda.Tipo, "0A1568") && i.CodigoFornecedor.trimmed().isEmpty() &&
        dados.SerieDoProduto(empresa, i.Codigo))
      return recusarColuna(QStringLiteral("CodigoFornecedor"),
                           apelido() + QStringLiteral(", esse código deve ter o número do serial informado no campo "
                                                      "código fábrica !!!"),
                           QStringLiteral("Atenção !!!"));
    // 3. A posted line keeps its product.
    if (!i.Codigo.trimmed().isEmpty() && i.Codigo != CodigoAnterior && !ItemInserindo) {
      CancelarItem();
      return recusarColuna(QString(),
                           apelido() + QStringLiteral(" não é permitido alterar um código digitado !!! exclua o registro "
                                                      "e inclua outro."),
                           kIncorretaChecagem);
    }
    // 4. An MVA typed as a percent is only questioned.
    if (i.Mva > 0.99 &&
        MostrarMensagem(apelido() + QStringLiteral(" o valor do Mva nao pode ser maior que 1, se por exemplo for 35% "
                                                   "represente como 0,35 , mas se você tem certeza do valor responda (sim)"),
                        QStringLiteral("Responda-me !!!"), QStringLiteral("?"), 0, CorMensagem::Amarelo) !=
            QStringLiteral("SIM"))
      Form.SelecionarColunaItem(QStringLiteral("mva"));
    // 5. Ceiling of a return against the customer's last sale.
    if (PercentualDevolucaoConsignacao != 0 &&
        (l == QStringLiteral("Devolução Venda Consignada") || l == QStringLiteral("Devolução do Cliente"))) {
      // A customer with no earlier sale, or with one of zero value, has no ceiling.
      if (const auto ultima = dados.UltimaVenda(Venda.Cliente); ultima && ultima->first > 0) {
        const double outras = dados.SomaOutrasLinhas(tabelaItens(), Venda.Numero, Venda.Empresa, i.Recno);
        // Compared in centavos: 30 % of 100 is 30,00 exactly.
        const qint64 pedido = std::llround((outras + i.Total) * 100);
        // Percent times reais already gives centavos, so there is no factor of 100 here. With 30 %
        // and a last sale of 100,00 the ceiling is 3000; other lines of 20,00 plus this one of
        // 10,00 pass, while 10,01 gives 3001 and is refused.
        const qint64 teto = std::llround(PercentualDevolucaoConsignacao * ultima->first);
        if (pedido > teto)
          return recusarColuna(QString(),
                               QStringLiteral("O total da Devolução não pode exceder ") +
                                   RotinasNumero::TextoGeral(PercentualDevolucaoConsignacao) +
                                   QStringLiteral(" % da última venda ") + ultima->second + QStringLiteral(" R$ ") +
                                   RotinasNumero::TextoAgrupado(ultima->first, 2, 15).trimmed(),
                               QStringLiteral("Atenção !!!"));
      }
    }
    // 6, 7. A posted line keeps its supplier code and description.
    if (!i.CodigoFornecedor.trimmed().isEmpty() && i.CodigoFornecedor != CodigoFornecedorAnterior && !ItemInserindo)
      return recusarColuna(QString(), QStringLiteral("Não é Permitido alterar um Código Digitado !!! Exclua o Registro e "
                                                     "inclua Outro."));
    // A blank description gets past this test and is refused in step 14 with its own message.
    if (!i.Descricao.trimmed().isEmpty() && i.Descricao != DescricaoAnterior && !ItemInserindo)
      return recusarColuna(QString(), QStringLiteral("Não é Permitido alterar uma Descrição já Digitado !!! Exclua o "
                                                     "Registro e inclua Outro."));
    // 8. Lots required.
    if (MovimentoExigirLote) {
      // A typed lot must exist for the product and company. A blank one is refused just when the
      // product has a valid lot as of today, so products without such lots can still be moved.
      if (!i.Lote.trimmed().isEmpty()) {
        if (!itens.LoteExiste(empresa, i.Codigo, i.Lote.trimmed()))
          return recusarColuna(QString(), QStringLiteral("lote não encontrado para esse código [") + i.Codigo +
                                              QStringLiteral("] e empresa [") + empresa +
                                              QStringLiteral("] use F3 para escolher !!!"));
      } else if (dados.LoteValido(empresa, i.Codigo, hojeChecagem())) {
        return recusarColuna(QString(), QStringLiteral("Foi definido na configuração que o lote do produto tem que ser "
                                                       "obrigatório e existem lotes com validade use F3 para escolher !!!"));
      }
    }
    // 9. Quantity.
    if (!(i.Qtde > 0))
      return recusarColuna(QStringLiteral("Qtde"), QStringLiteral("Quantidade do Produto tem que ser Maior ou Igual a 1 !!!"));
    // 10 to 13. Operation nature and tax codes.
    if (hub().SistemaStatus.Text == QStringLiteral("PAD") && i.Natureza.trimmed().isEmpty() &&
        Venda.Natureza.trimmed().isEmpty())
      return recusarColuna(QStringLiteral("natureza"), QStringLiteral("A Natureza não pode ficar em Branco !!!"),
                           QStringLiteral("Atenção"), QStringLiteral("ERRO"));
    // A nature that is typed must exist. A blank one passes here, because step 10 has already
    // refused the case in which line and document are both blank where that matters.
    if (!i.Natureza.trimmed().isEmpty() && !TMovimentoDados(hub().VarnelRede).NaturezaExiste(i.Natureza.trimmed()))
      return recusarColuna(QString(), apelido() + QStringLiteral(", Natureza da Operação não existe, verifique !!!"),
                           QStringLiteral("Atenção"));
    // The two tax codes follow the same pattern: blank is accepted, and a filled code is looked up
    // without its outer spaces.
    if (!i.IpiCst.trimmed().isEmpty() && !dados.IpiExiste(i.IpiCst.trimmed()))
      return recusarColuna(QString(), apelido() + QStringLiteral(", código situação tributária do Ipi [ ") + i.IpiCst +
                                          QStringLiteral(" ] não existe, verifique !!!"),
                           QStringLiteral("Atenção"));
    if (!i.SitTrib.trimmed().isEmpty() && !dados.TributoExiste(i.SitTrib.trimmed()))
      return recusarColuna(QString(), apelido() + QStringLiteral(", código situação tributária [ ") + i.SitTrib +
                                          QStringLiteral(" ] não existe, verifique !!!"),
                           QStringLiteral("Atenção"));
    // 14, 15. Description and code of a product of the document's company.
    if (i.Descricao.trimmed().isEmpty())
      return recusarColuna(QStringLiteral("Descricao"), QStringLiteral("Descrição do Produto não pode Ficar em Branco !!!"));
    // The line's own product answers for its description when they match.
    // With it, what the steps below and the line's write read of the
    // registers: the company's tax options, and the customer of a document
    // sold on credit (step 18).
    const bool aCredito = tipoNaListaChecagem(Venda.Tipo, "061D");
    // Gathers what should be read together with the product, so that later steps take it from the
    // same result instead of querying again.
    TJuntoDoProduto junto;
    if (!Venda.Empresa.isEmpty()) junto.OpcoesEmpresa = OpcoesIcmsDaLinha();
    // Filled just for documents sold on credit; step 18 then uses the customer that came with the
    // product.
    if (aCredito) junto.Cliente = Venda.Cliente;
    // With a blank code there is no lookup and produto stays empty. The description is then judged
    // by DescricaoExiste alone, so a line with an unknown description and no code is told about
    // the description first.
    const std::optional<TProdutoChecado> produto =
        i.Codigo.trimmed().isEmpty() ? std::nullopt : dados.Produto(i.Codigo, Venda.Empresa, i.Unidade, true, junto);
    if (!(produto && produto->Descricao == i.Descricao) && !dados.DescricaoExiste(i.Descricao, Venda.Empresa))
      return recusarColuna(QStringLiteral("Descricao"), QStringLiteral("Descrição de Produto não Existe !!!"));
    if (i.Codigo.trimmed().isEmpty())
      return recusarColuna(QStringLiteral("Codigo"), QStringLiteral("Código do Produto não pode Ficar em Branco !!!"));
    // From here on produto holds a value, and the steps below dereference it without testing.
    if (!produto) return recusarColuna(QStringLiteral("Codigo"), QStringLiteral("Código de Produto não Existe !!!"));
    // Kept with the code, company and unit it was read for, so that a later user can tell whether
    // it still matches the line.
    m_produtoChecado = ProdutoDaChecagem{i.Codigo, Venda.Empresa, i.Unidade, *produto};
    // 16. A consigned line is not lowered below what was returned of it.
    if ((l == QStringLiteral("Venda Consignada") || l == QStringLiteral("Locação")) && i.Recno > 0) {
      const QString devolucao = QString(Venda.Destinatario).remove(QLatin1Char('[')).remove(QLatin1Char(']')).trimmed();
      if (!devolucao.isEmpty())
        if (const auto devolvida = dados.QtdeDevolvida(QString::number(i.Recno), devolucao);
            devolvida && *devolvida > 0 && *devolvida > i.Qtde)
          return recusarColuna(QString(), apelido() + QStringLiteral(" quantidade [") + textoQtdeChecagem(i.Qtde) +
                                              QStringLiteral("] não pode ser menor que o devolvido [") +
                                              textoQtdeChecagem(*devolvida) + QStringLiteral("] !!!"));
    }
    // 17. Detailed description.
    if (i.Detalhada.trimmed().isEmpty()) {
      // Reached when the detailed text is blank; a typed one is kept. With the barcode option on,
      // a product detailed as "Cabo" with supplier code 789 becomes "Cabo (789)"; otherwise the
      // plain description is used.
      if (!i.CodigoFornecedor.trimmed().isEmpty() && NotaFiscalCodigoBarra)
        i.Detalhada = produto->Detalhada.trimmed() + QStringLiteral(" (") + i.CodigoFornecedor + QLatin1Char(')');
      else
        i.Detalhada = i.Descricao.trimmed();
    }
    // 18. Credit limit of the documents sold on credit: the document's other
    // lines are summed only for a customer whose limit weighs them.
    if (aCredito) {
      // A function and not a number: the query that sums the other lines runs when the credit
      // check asks for the value. The current line is added from memory because its new total is
      // not stored yet.
      const auto valor = [&] {
        return dados.SomaOutrasLinhas(tabelaItens(), Venda.Numero, Venda.Empresa, i.Recno) + i.Total;
      };
      if (!Ganchos().VerificarLimiteCredito(Venda.Cliente, valor, produto->Cliente)) {
        CancelarItem();
        // Over the limit the edit of the header is abandoned too, but a document still being
        // inserted stays open.
        if (Editando && !Inserindo) Cancelar();
        Form.FocarItens();
        return false;
      }
    }
    // 19. The line's seller.
    if (Form.VendedorItemVisivel() && !i.Vendedor.trimmed().isEmpty() && !dados.VendedorOuRevenda(i.Vendedor))
      return recusarColuna(QStringLiteral("Vendedor"), QStringLiteral("Funcionário não Cadastrado !!!"));
    // 20. The unit, and its conversion to the product's.
    if (!produto->UnidadeAchada)
      return recusarColuna(QStringLiteral("Unidade"), QStringLiteral("Unidade não Cadastrada !!!"));
    // A unit other than the product's is accepted when it converts to it. For a product kept in
    // UN, a line in CX passes if CX is related to UN and is refused if CX is related to KG.
    if (i.Unidade != produto->Unidade && produto->UnidadeRelacionada != produto->Unidade)
      return recusarColuna(QStringLiteral("Unidade"),
                           QStringLiteral("A Unidade Relacionada na Tabela de Unidades é [") + produto->UnidadeRelacionada +
                               QStringLiteral("] e está diferente da Unidade Padrão do Arquivo de Estoque que é [") +
                               produto->Unidade + QStringLiteral("] Corrija este Conflito !!!"));

    // 21. Commission of the line's seller.
    if (!i.Vendedor.trimmed().isEmpty()) {
      // The product's percentage applies when the line's seller is not the document's seller;
      // otherwise the percentage already in the line stays.
      if (produto->ComissaoProduto > 0 && i.Vendedor != Venda.Vendedor) i.Comissao = produto->ComissaoProduto;
      // A fixed commission per unit prevails over the percentage, which is recalculated from it:
      // 5,00 on 3 units is 15,00, and on a total of 300,00 that is 5 %. A zero total skips the
      // division.
      if (produto->ComissaoValorProduto > 0) {
        i.VlComissao = produto->ComissaoValorProduto * i.Qtde;
        if (i.Total > 0) i.Comissao = i.VlComissao * 100 / i.Total;
      }
    }
    // 22, 23. Discount and increase, percent and value.
    if (i.VlDesconto > 0 && i.PrecoVenda > 0)
      i.Desconto = i.VlDesconto * 100 / i.PrecoVenda;
    else if (i.PrecoVenda > 0)
      i.VlDesconto = i.PrecoVenda * i.Desconto / 100;
    // The increase is derived in one direction, from percent to value, unlike the discount: a
    // price of 200,00 with 5 % gives 10,00, and a value typed by hand is replaced.
    i.VlAcrescimo = i.PrecoVenda * i.Acrescimo / 100;
    // 24.
    i.Empresa = Venda.Empresa;
    // Type and company come from the document, whatever the line held before; the size/colour step
    // below reads them from the line.
    i.Tipo = Venda.Tipo;
    // 25. The line total, unless it was typed.
    if (!TotalDigitado) {
      // Typed days prevail. For consigned sales and rentals a blank entry is filled from the start
      // and end of the service; for other movements it stays blank.
      QString dias = DiasItem;
      if (dias.trimmed().isEmpty() && (l == QStringLiteral("Venda Consignada") || l == QStringLiteral("Locação")))
        dias = RegrasLinha::DiasDoPeriodo(i.InicioServico, i.TerminoServico);
      // When the rule yields no total, the one already in the line is kept.
      if (const auto total = RegrasLinha::TotalDaLinha(i.PrecoVenda, i.Acrescimo, i.VlDesconto, dias, i.Qtde,
                                                       i.ValorImportacao))
        i.Total = *total;
    }
    // 26. IPI.
    if (i.Ipi > 0)
      i.VlIpi = i.Total * i.Ipi / 100;
    else if (i.VlIpi > 0 && i.Total > 0)
      i.Ipi = i.VlIpi / i.Total * 100;
    else
      i.VlIpi = 0;
    // 27.
    if (i.Comissao > 0) i.VlComissao = i.Total * i.Comissao / 100;
    // 28. The product's minimum price.
    if (tipoNaListaChecagem(Venda.Tipo, "0136AD") && produto->PrecoMinimo > 0 && i.Qtde > 0 &&
        produto->PrecoMinimo > RotinasNumero::TruncaDecimais(i.Total / i.Qtde))
      return recusarColuna(QStringLiteral("PRECOVENDA"),
                           QStringLiteral("O Valor unitário do Produto [") +
                               RotinasNumero::TextoAgrupado(i.Total / i.Qtde, 4, 15).trimmed() +
                               QStringLiteral("] está menor que o mínimo definido no Cadastro de Estoque que é [") +
                               RotinasNumero::TextoAgrupado(produto->PrecoMinimo, RotinasNumero::DecimaisConfigurados(), 15)
                                   .trimmed() +
                               QStringLiteral("] !!!"),
                           QStringLiteral("Atenção !!!"));
    // The line's PIS and COFINS are filled after the write only where the
    // product has their tax situations.
    m_semPisCofins = produto->SemPisCofins(Venda.Tipo == QStringLiteral("2"));
    // 29. The purchase cost, written with the line.
    if (CustoMudaValor && Venda.Tipo == QStringLiteral("2") && i.PrecoVenda > 0) {
      // The product checked above belongs to the document's company. If the line came with another
      // company, the product is read again for that one, since costs and balance are taken from
      // it.
      const std::optional<TProdutoChecado> compra =
          empresa == Venda.Empresa ? produto : dados.Produto(i.Codigo, empresa, i.Unidade);
      // The cost is computed here but not stored; gravarCustoLinha writes it later. Services get
      // none.
      if (compra && !compra->Servico()) m_custoLinha = custoDaCompra(*compra);
    }
    // 30. Substitution data missing: warnings only.
    if ((Venda.Tipo == QStringLiteral("1") ||
         (Venda.Tipo == QStringLiteral("2") && hub().OpcaoAtiva(QStringLiteral("metodocalculoicmssubstituicao")))) &&
        produto->CobrarIcmsSubstituicao == QStringLiteral("T"))
      avisosSubstituicao(dados);
    // 31. The size/colour distribution of a product with cells.
    if (tipoNaListaChecagem(i.Tipo, "0158U6AP2F47MI") && !produto->Servico() &&
        produto->TemGrade.value_or(false)) {
      // The window receives the quantity to distribute and answers with a key; "0" stops the line.
      const QString chave = Form.AbrirCamposGrade(i.Recno, i.Codigo, i.Tipo, i.Qtde, i.Numero, i.Empresa);
      if (chave == QStringLiteral("0")) {
        // The line will not be written, so its purchase cost must not be left waiting for
        // gravarCustoLinha.
        m_custoLinha.reset();
        return false;
      }
      // A new line has no record number yet to tie its cells to, so the key is kept for it; an
      // existing line does not need this.
      if (i.Recno <= 0) m_chaveGradeNova = chave;
    }
  } catch (const ErroBanco& e) {
    m_custoLinha.reset();
    MostrarMensagem(e.Mensagem, QStringLiteral("Atenção"), QStringLiteral("ERRO"));
    return false;
  }
  return true;
}

// Turns the line and the product into the inputs of the cost calculation and prepares what
// gravarCustoLinha will write. An empty result means that the product's cost stays as it is.
std::optional<TEstoqueArq::CustoCompraLinha> TEstoqueArq::custoDaCompra(const TProdutoChecado& produto) {
  const TItemMovimento& i = Item;
  std::optional<double> relacao;
  // Left empty when the line is in the product's own unit, which tells the calculation that there
  // is nothing to convert.
  if (i.Unidade != produto.Unidade && produto.UnidadeAchada) relacao = produto.Relacao;
  // Copied after steps 22 to 26, so the calculation sees the settled discount, increase, total and
  // IPI.
  TItemCompra item;
  item.Codigo = i.Codigo;
  item.Empresa = i.Empresa;
  item.Unidade = i.Unidade;
  item.Qtde = i.Qtde;
  item.PrecoVenda = i.PrecoVenda;
  item.Mva = i.Mva;
  item.Total = i.Total;
  item.Ipi = i.Ipi;
  item.Icms = i.Icms;
  item.IcmsSubstituicao = i.IcmsSubstituicao;
  item.VlDesconto = i.VlDesconto;
  item.VlAcrescimo = i.VlAcrescimo;
  item.Data = i.Data;
  TProdutoCusto p;
  p.Recno = produto.Recno;
  p.Unidade = produto.Unidade;
  p.PrecoCompra = produto.PrecoCompra;
  p.PrecoCusto = produto.PrecoCusto;
  p.CustoMedio = produto.CustoMedio;
  p.Saldo = produto.Saldo;
  p.PrecoCustoAntigo = produto.PrecoCustoAntigo;
  p.Atualizado = produto.Atualizado;
  p.Pis = produto.Pis;
  p.Cofins = produto.Cofins;
  const double c = Ganchos().CalculaCustoItem(Venda, item, p, i.Qtde, relacao);
  // A cost that could not be computed is not written over the product's.
  if (!(c > 0) || !std::isfinite(c)) return std::nullopt;
  CustoCompraLinha r;
  r.Recno = produto.Recno;
  r.Custo = c;
  // The cost goes to the company that holds the stock of the line, which may differ from the
  // company of the line itself.
  r.Empresa = produto.Codigo.isEmpty() ? i.Empresa : i.EmpresaEstoque();
  r.Codigo = i.Codigo;
  // The quantity entering the average: the line's, or what an edit adds.
  const double q = ItemInserindo ? i.Qtde : i.Qtde - QtdeAnterior;
  ContextoCustoSimples contexto;
  contexto.LinhaDeHojeRateando = i.Data == hojeChecagem() && Form.RateandoDesconto();
  // The average moves by the quantity that is new to it. Inserting 10 counts 10; editing a line
  // from 10 to 12 counts 2, and from 12 to 10 counts -2. Passing the full quantity on an edit
  // would weigh the same goods twice.
  r.CustoMedio = CustoMedioDaLinha({produto.PrecoCusto, produto.CustoMedio, produto.Saldo}, c, q,
                                   MetodoCalculoCustoMedio, contexto);
  // The old cost is kept when there is none yet or when the cost changes, but not if the product
  // was already updated today. With a cost of 10,00 becoming 12,00 the first purchase of the day
  // keeps it; a second one at 13,00 does not.
  r.GuardarAntigo = (produto.PrecoCustoAntigo == 0 || produto.PrecoCusto != c) && produto.Atualizado != hojeChecagem();
  return r;
}

void TEstoqueArq::gravarCustoLinha(TChecagemItemDados& dados) {
  if (!m_custoLinha) return;
  // The member is emptied before the write, so one check yields at most one cost update, even if
  // the write below throws. The test above makes the dereference valid.
  const CustoCompraLinha c = *std::exchange(m_custoLinha, std::nullopt);
  // The date is passed just when the old cost has to be kept; without it the call receives an
  // empty optional.
  dados.GravarCustoCompra(c.Recno, c.Custo, c.CustoMedio, c.GuardarAntigo ? std::optional<QDate>(hojeChecagem())
                                                                          : std::nullopt);
  // Runs after the product's own cost has been written. The value goes as number text in SQL form,
  // not in the format shown on screen.
  Ganchos().AtualizaCustoKitPrima(c.Empresa, c.Codigo, RotinasNumero::NumeroSql(c.Custo));
}

// Tells the user which data the substitution calculation will lack. It returns nothing and does
// not stop the line, so the caller goes on whatever is found.
void TEstoqueArq::avisosSubstituicao(TChecagemItemDados& dados) {
  const bool compra = Venda.Tipo == QStringLiteral("2");
  // Read even when the company's state is known, because it is kept in a member as well as used as
  // the fallback below.
  EstadoParte = dados.EstadoDaParte(compra, Venda.Cliente);
  const QString estadoEmpresa = hub().EstadoEmpresa.Text;
  const auto aviso = [](const QString& texto) {
    MostrarMensagem(apelido() + texto, QStringLiteral("Atenção"), QStringLiteral("OK"), 0, CorMensagem::Amarelo);
  };
  if (estadoEmpresa.trimmed().isEmpty())
    aviso(QStringLiteral(" o estado da sua empresa está em branco, entre na função de configuração e defina, ") +
          (compra ? QStringLiteral("vou assumir o estado do fornecedor [ ") : QStringLiteral("vou assumir o estado do cliente [ ")) +
          EstadoParte + QStringLiteral(" ] !!!"));
  // The company's state comes first and the other party's is the substitute: a company in SP is
  // looked up as SP, while a blank one buying from a supplier in RJ is looked up as RJ.
  const QString estado = estadoEmpresa.trimmed().isEmpty() ? EstadoParte : estadoEmpresa;
  const auto linha = dados.Estado(estado);
  if (!linha) {
    aviso(QStringLiteral(" o estado [") + estado +
          QStringLiteral("] não foi encontrado na tabela de estados não será possível calcular o icms substituição !!!"));
    // Without a state row there are no rates to test, and the lines below would dereference an
    // empty result.
    return;
  }
  // The two rates are tested independently, so a state with both at zero produces two warnings.
  if (linha->Mva == 0)
    aviso(QStringLiteral(" o valor do MVA para o estado [") + estado +
          QStringLiteral("] está zerado não será possível calcular o icms substituição !!!"));
  if (linha->IcmsCompra == 0)
    aviso(QStringLiteral(" o valor do Icms compra para o estado [") + estado +
          QStringLiteral("] está zerado não será possível calcular o icms substituição !!!"));
}
