// Typing an item line: the product by its code or description and the fill
// of the line (price by kind and party, fiscal fields, ICMS, seller, last
// price), the quantity with its stock checks, the discounts with the
// supervisor release past the maximum, increase, import value, typed price,
// unit, IPI, and the calculated columns of consigned and rented lines.
#include <QColor>
#include <QScopeGuard>

#include "platform/aplicacao.h"
#include "schema/carga_configuracao.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"
#include "shared/vizinhos.h"
#include "stock/estoque_arq.h"
#include "stock/produto_venda.h"
#include "stock/regras/itens_movimento.h"
#include "stock/regras/linha_movimento.h"

using RegrasLinha::ErroDesconto;

namespace {
TFormProceda& ProcedaEntrada() { return *FormProceda; }
QString usuarioEntrada() { return ProcedaEntrada().ApelidoUsuario.Text; }
// A negative setting is clamped to 0, so the callers never pass a negative number of decimals to
// the price rules or to the money format.
int decimaisEntrada() { return std::max(0, int(RotinasNumero::TextoParaInteiro(ProcedaEntrada().Decimais.Text))); }
QString numeroEntrada(double v) { return RotinasNumero::TextoGeral(v); }
QString dinheiroEntrada(double v, int decimais) { return RotinasNumero::TextoAgrupado(v, decimais, 15).trimmed(); }
const QString kAtencaoEntrada = QStringLiteral("Atenção");
const QString kLiberacaoDesconto = QStringLiteral("Liberação de Desconto !!!");
const QString kLiberacaoTitulo = QStringLiteral("Liberação de Desconto");
const QString kLiberacaoDireito = QStringLiteral("liberadescontomovimentosuperior");

void avisarEntrada(const QString& texto, const QString& titulo = kAtencaoEntrada, int cor = CorMensagem::Vermelho) {
  MostrarMensagem(texto, titulo, QStringLiteral("OK"), 0, cor);
}

// A lookup of the rules: a database error counts as nothing found.
template <class T, class F>
T buscarEntrada(F&& f, T nada) {
  // Builds a new TEntradaItemDados for the call, so a caller with several reads can group them in
  // one function, as Icms does. T is deduced from the fallback, and the result of f converts to
  // it. ErroBanco is the one exception caught here; others pass through. The fallback must read as
  // "not found" to the caller: an empty optional, false or 0.
  try {
    TEntradaItemDados d(ProcedaEntrada().VarnelRede);
    return f(d);
  } catch (const ErroBanco&) {
    return nada;
  }
}

bool consignadaOuLocacao(const QString& l) {
  return l == QStringLiteral("Venda Consignada") || l == QStringLiteral("Locação");
}
}  // namespace

// Warns and hands back false so that a caller can refuse in a single return. It does not cancel
// the line: a refusal through here leaves the item in editing, and a path that must drop the line
// calls CancelarItem itself.
bool TEstoqueArq::entradaTerminada(const QString& texto, const QString& titulo) {
  avisarEntrada(texto, titulo);
  return false;
}

// Replaces ProdutoAtual even when nothing is found, so after a false result the optional is empty
// and must not be dereferenced. The party goes into the lookup as well, because precoDoCliente
// later relies on the price data read for that party.
bool TEstoqueArq::carregarProduto(const QString& codigo, const QString& empresa) {
  ProdutoAtual = buscarEntrada([&](TEntradaItemDados& d) { return d.ProdutoPorCodigo(codigo, empresa, Venda.Cliente); },
                               std::optional<TProdutoMovimento>());
  return ProdutoAtual.has_value();
}

// Uses the price data that came with the product only if it was read for the same code, company
// and party as the line has now. If one of them has changed since, or the prices were not read,
// PrecoVendaCliente is asked instead, so a price of another party does not slip into the line.
double TEstoqueArq::precoDoCliente(double padrao) {
  const std::optional<TProdutoMovimento>& p = ProdutoAtual;
  if (p && p->PrecoLido && p->Codigo == Item.Codigo && p->EmpresaLida == Item.Empresa &&
      p->ClienteLido == Venda.Cliente.trimmed())
    return PrecoVendaClienteLido(p->PrecoTabelaCliente, p->PromocaoInicio, p->PromocaoFim, p->PrecoPromocao, padrao);
  return PrecoVendaCliente(Venda.Cliente, Item.Codigo, Item.Empresa, padrao);
}

// Recomputes the total from the fields of the line, so it has to run after a change to price,
// quantity, increase, discount value or import value. The days of the service period count for
// consigned and rented documents; other kinds pass an empty text. When the rule gives no total,
// the previous one stays.
void TEstoqueArq::TotalizarLinha() {
  const QString dias =
      consignadaOuLocacao(legenda()) ? RegrasLinha::DiasDoPeriodo(Item.InicioServico, Item.TerminoServico) : QString();
  if (const auto total = RegrasLinha::TotalDaLinha(Item.PrecoVenda, Item.Acrescimo, Item.VlDesconto, dias, Item.Qtde,
                                                   Item.ValorImportacao))
    Item.Total = *total;
}

// --- the product by code -----------------------------------------------------

bool TEstoqueArq::VendaDetCODIGOSetText(const QString& texto) {
  if (!ItemEditando) return false;
  const QString l = legenda();
  // 1. A consigned sale's return takes its lines from the sale's list.
  if (l == QStringLiteral("Devolução Venda Consignada")) {
    Form.BuscarItensConsignados();
    return false;
  }
  const QString codigo = RotinasTexto::TextoMaiusculo(texto);
  // The company of the line comes before that of the document. The two can differ, which matters
  // below when the description step decides whether it must read the product again.
  const QString empresa = Item.Empresa.isEmpty() ? Venda.Empresa : Item.Empresa;
  // 2 to 6.
  if (carregarProduto(codigo, empresa)) {
    // A copy, not a reference: the description validation called further down may load the product
    // again and replace ProdutoAtual while p is still needed for the ISS and IPI at the end.
    const TProdutoMovimento p = *ProdutoAtual;
    // Tells VendaDetDESCRICAOValidate that this product has just been read, which saves a second
    // query when the line and the document have the same company. The guard clears the mark on
    // every way out, so a later validation does not work on an old balance.
    m_produtoRecemLido = QPair<QString, QString>(p.Codigo, empresa);
    const auto esquecer = qScopeGuard([this] { m_produtoRecemLido.reset(); });
    if (p.Ativo == QStringLiteral("N"))
      return entradaTerminada(usuarioEntrada() + QStringLiteral(", Produto [") + p.Codigo +
                              QStringLiteral("] Inativo. Verifique no Cadastro de Estoque !!!"));
    const bool entrada = RegrasLinha::EntradaSemSaldo(l);
    // An exit needs a positive balance unless negative stock is allowed, the kind accepts none, or
    // the product is a service. With a balance of 0 and none of these exceptions the code is
    // refused; with 0.5 it passes here, and the quantity step judges the amount.
    if (!entrada && !(p.Saldo > 0 || EstoqueNegativo || RegrasLinha::AceitaSemSaldo(l) || p.Servico()))
      return entradaTerminada(QStringLiteral("Produto com Saldo Insuficiente = ") + numeroEntrada(p.Saldo) +
                              QStringLiteral(" !!!"));
    // The product's own code, also when typed without its leading zeros.
    Item.Codigo = p.Codigo;
    // The validation reads Item.Codigo, so the code must be stored first. This call with true
    // includes the search for the same product in the document; the next one, made for the
    // supplier's code, passes false and repeats just the test for a posted line, so the user is
    // not asked twice about a duplicate.
    if (!VendaDetCODIGOValidate(true)) return false;
    Item.CodigoFornecedor = p.CodigoFornecedor;
    if (!VendaDetCODIGOValidate(false)) return false;
    Item.Descricao = p.Descricao;
    // This validation is also the fill: prices, fiscal fields, ICMS and commission are set inside
    // it. The ISS and IPI come after it, so they are written just for a line that was accepted,
    // and the entry's IPI is set whatever Venda.Tipo is.
    if (!VendaDetDESCRICAOValidate()) return false;
    if (p.Servico())
      Item.Iss = IssDoServico(p.Iss, RotinasNumero::TextoParaValor(IssPadrao));
    else if (entrada)
      Item.Ipi = p.Ipi;
    return true;
  }
  // 7. A kit of the document's company.
  const bool kit = buscarEntrada([&](TEntradaItemDados& d) { return d.KitExiste(texto, Venda.Empresa); }, false);
  if (!kit) return entradaTerminada(QStringLiteral("Código de Produto não Existe !!!"));
  // These three kinds of entry take no kit and leave without a message, although the kit exists.
  if (l == QStringLiteral("Transferência Entrada") || l == QStringLiteral("Entrada Interna") ||
      l == QStringLiteral("Compra Consignada"))
    return false;
  // The kit is built by another module through a hook that may be empty, hence the test before the
  // call. The hook gets the keys of the document and the text as typed, not the uppercase code.
  const bool montado = Vizinhos().ChamarModulo &&
                       Vizinhos().ChamarModulo(QStringLiteral("TKitTmpForm.MontarKit"),
                                               {Venda.Empresa, Venda.Numero, Venda.Tipo, Venda.Maquina, texto});
  // Once the kit is built, the line being typed is dropped and a document already saved has its
  // header read again. The result is still false, because no product was put in this line and the
  // caller has nothing to go on with.
  if (montado) {
    CancelarItem();
    if (Venda.Recno > 0) RelerCabecalho();
  }
  return false;
}

bool TEstoqueArq::VendaDetCODIGOValidate(bool codigoProprio) {
  // 1. A posted line's product is not changed.
  if (!Form.FaturamentoVisivel() && ItemEditando && !ItemInserindo) {
    CancelarItem();
    MostrarMensagem(usuarioEntrada() + QStringLiteral(", não é possível alterar um ítem já digitado será necessário "
                                                      "excluir e depois incluir outra vez."),
                    QStringLiteral("Operação Incorreta !!!"), QStringLiteral("ERRO"), 0, CorMensagem::Vermelho);
    Form.FocarItens();
    return false;
  }
  // 2. The product already in the document.
  if (!codigoProprio || tabelaItens().startsWith(QLatin1String("os")) ||
      !ProcedaEntrada().OpcaoAtiva(QStringLiteral("movimentoitemjalancado")) || Item.Numero.isEmpty())
    return true;
  // Reached when the code itself is being validated, the item table does not begin with "os", the
  // option is on and Item.Numero is filled. A database error counts as "not there yet", so a
  // failed query lets the product in without a question.
  const QString empresa = Item.Empresa.isEmpty() ? Venda.Empresa : Item.Empresa;
  const bool lancado = buscarEntrada(
      [&](TEntradaItemDados& d) { return d.ItemLancado(tabelaItens(), empresa, Item.Numero, Item.Codigo); }, false);
  if (!lancado) return true;
  // A repeated product is allowed if the user confirms it. A "no" cancels the whole line, so
  // callers must stop on false and not write to the item.
  if (perguntar(QStringLiteral(", código [") + Item.Codigo + QStringLiteral("] já lançado, deseja lançar outra vez ?")))
    return true;
  CancelarItem();
  return false;
}

// --- the product by description and the fill -----------------------------------

bool TEstoqueArq::VendaDetDESCRICAOSetText(const QString& texto) {
  if (!ItemEditando) return false;
  const QString descricao = RotinasTexto::TextoMaiusculo(texto);
  const bool existe =
      buscarEntrada([&](TEntradaItemDados& d) { return d.DescricaoExiste(descricao, Venda.Empresa); }, false);
  if (!existe)
    return entradaTerminada(usuarioEntrada() + QStringLiteral(", Descrição de Produto não Existe !!!"),
                            QStringLiteral("Operação Incorreta !!!"));
  Item.Descricao = descricao;
  return VendaDetDESCRICAOValidate();
}

bool TEstoqueArq::VendaDetDESCRICAOValidate() {
  const QString l = legenda();
  // 1.
  if (l == QStringLiteral("Devolução Venda Consignada") || Form.FaturamentoVisivel()) return true;
  // 2.
  if (ItemEditando && !ItemInserindo) {
    CancelarItem();
    MostrarMensagem(QStringLiteral("Não é possível alterar um Ítem já digitado será necessário excluir e depois "
                                   "incluir outra vez."),
                    QStringLiteral("Operação Incorreta !!!"), QStringLiteral("ERRO"), 0, CorMensagem::Vermelho);
    return false;
  }
  // 3. Lookup (the product the code's fill has just read is the one).
  if (Item.Descricao.trimmed().isEmpty() || !Item.Codigo.isEmpty()) {
    // The mark is empty outside VendaDetCODIGOSetText, and an empty optional is unequal to every
    // pair, so in that case the product is read again. A code on the line takes precedence over
    // its description; the search by description runs for a line that has a description and no
    // code.
    const bool lido = ProdutoAtual && m_produtoRecemLido == QPair<QString, QString>(Item.Codigo, Venda.Empresa);
    // A product that is not found ends the step with true and without a fill. True therefore does
    // not prove that price and fiscal fields were set.
    if (!lido && !carregarProduto(Item.Codigo, Venda.Empresa)) return true;
    if (Item.Descricao.trimmed().isEmpty()) Item.Descricao = ProdutoAtual->Descricao;
  } else {
    ProdutoAtual =
        buscarEntrada([&](TEntradaItemDados& d) { return d.ProdutoPorDescricao(Item.Descricao, Venda.Empresa); },
                      std::optional<TProdutoMovimento>());
    if (!ProdutoAtual) return true;
    Item.Codigo = ProdutoAtual->Codigo;
    // On this path the code has just come from the description, so the duplicate test could not
    // run earlier. When the user starts from the code, VendaDetCODIGOSetText has already made it.
    if (!VendaDetCODIGOValidate(true)) return false;
    if (!ItemPorSerie) Item.CodigoFornecedor = ProdutoAtual->CodigoFornecedor;
  }
  const TProdutoMovimento p = *ProdutoAtual;
  // 4.
  if (!p.Observacao.trimmed().isEmpty())
    avisarEntrada(p.Observacao.trimmed(), QStringLiteral("Informativo"), CorMensagem::Amarelo);
  const int decimais = decimaisEntrada();
  // 5. Exits.
  if (RegrasLinha::SaidaNoPreenchimento(l)) {
    // The balance is tested here too because a line filled by its description did not pass the
    // test of the code step. Unlike that one, this refusal cancels the line.
    if (p.Saldo <= 0 && !EstoqueNegativo && !p.Servico() && !RegrasLinha::SemTesteDeSaldo(l)) {
      avisarEntrada(QStringLiteral("Produto com Saldo Insuficiente = ") + numeroEntrada(p.Saldo) +
                    QStringLiteral(" !!!"));
      CancelarItem();
      return false;
    }
    // A product with no minimum (0) has none to fall below: a balance gone
    // negative on it warns of nothing, and the warning's OK would take the
    // key the user meant for the line.
    if (p.Minimo > 0 && p.Minimo > p.Saldo && EstoqueAvisoAbaixoMinimo && !p.Servico())
      avisarEntrada(QStringLiteral("Produto com saldo abaixo do mínimo definido !!!"));
    if (RegrasLinha::SaidaInterna(l)) {
      Item.PrecoVenda = RegrasLinha::PrecoSaidaInterna({p.PrecoCusto, p.PrecoVenda, p.CustoMedio, p.PrecoCompra},
                                                       SaidaInternaPrecoCusto, SaidaInternaPrecoVenda, decimais);
    } else if (ConverterDolar) {
      Item.PrecoVenda = precoDoCliente(p.PrecoVenda);
    } else {
      // Without ConverterDolar the sale price is multiplied by the rate for the document's date:
      // 10 at a rate of 5.2 gives 52. No rate means no price, so the fill stops; a database error
      // ends the same way.
      const std::optional<double> dolar =
          buscarEntrada([&](TEntradaItemDados& d) { return d.Dolar(Venda.Data); }, std::optional<double>());
      if (!dolar)
        return entradaTerminada(usuarioEntrada() + QStringLiteral(" não foi encontrada a Data [") +
                                Venda.Data.toString(QStringLiteral("dd/MM/yyyy")) +
                                QStringLiteral("] na Tabela de Conversão do Dolar Operação Abortada !!!"));
      Item.PrecoVenda = p.PrecoVenda * *dolar;
    }
    Item.ClassificacaoFiscal = p.ClassificacaoFiscal;
  }
  // 6. Entries.
  if (l == QStringLiteral("Devolução do Cliente")) {
    Item.PrecoVenda = precoDoCliente(p.PrecoVenda);
  } else if (QStringList{"Compra", "Frete / Remessa", "Pedido para Fornecedor", "Entrada Interna",
                         "Transferência Entrada", "Devolução para Fornecedor"}
                 .contains(l)) {
    Item.PrecoVenda = p.PrecoCompra;
    if (l == QStringLiteral("Compra")) Item.ClassificacaoFiscal = p.ClassificacaoFiscal;
  }
  // 7. Detailed description.
  Item.Detalhada = p.Detalhada.trimmed();
  if (!Item.CodigoFornecedor.isEmpty() && NotaFiscalCodigoBarra)
    Item.Detalhada += QStringLiteral(" (") + Item.CodigoFornecedor + QLatin1Char(')');
  // This option rebuilds the text from the product and does not add to the previous step. With
  // both active, "CABO (A1)" becomes "CABO (XYZ)", where A1 is the supplier's code and XYZ the
  // supplier.
  if (ProcedaEntrada().OpcaoAtiva(QStringLiteral("incluirfornecedorvenda")))
    Item.Detalhada = p.Detalhada.trimmed() + QStringLiteral(" (") + p.Fornecedor + QLatin1Char(')');
  // 8. Fiscal fields.
  Item.Natureza = RegrasLinha::NaturezaDeEntrada(l) ? p.NaturezaEntrada : p.Natureza;
  // The product's own reduction is the starting value. Icms runs further down and may replace it,
  // so this assignment must stay before that call.
  Item.ReducaoBase = p.ReducaoBase;
  Item.Unidade = p.Unidade;
  Item.SitTrib = p.Tributaria;
  if (Venda.Tipo == QStringLiteral("2") || Venda.Tipo == QStringLiteral("9")) Item.Ipi = p.Ipi;
  // 9.
  Item.Qtde = 0;
  if (!ItemPorSerie && p.CodigoFornecedor.isEmpty()) Item.CodigoFornecedor.clear();
  // 10, 11.
  Icms(Item.Empresa.isEmpty() ? Venda.Empresa : Item.Empresa);
  TotalizarLinha();
  // 12. The price choice of a product with other prices.
  if (RegrasLinha::EscolhePreco(l) && (p.PrecoPromocaoRevenda > 0 || p.PrecoPromocao > 0 || p.PrecoRevenda > 0) &&
      precoDoCliente(0) == 0) {
    // The price window answers through this shared field. It is set to 0 first so that an earlier
    // choice is not taken for a new one; if it is still 0 afterwards, no price was chosen and the
    // line is cancelled. The window opens just for a party without a price of its own, which the
    // default of 0 reveals.
    ProcedaEntrada().PrecoEscolhido.Text = QStringLiteral("0");
    EscolherPrecoItem(QString::number(p.Recno), QString(), Venda.Data.toString(QStringLiteral("dd/MM/yyyy")));
    const double escolhido = RotinasNumero::TextoParaValor(ProcedaEntrada().PrecoEscolhido.Text);
    if (escolhido <= 0) {
      CancelarItem();
      return false;
    }
    Item.PrecoVenda = escolhido;
  }
  // 13. Seller and commission.
  ComissaoProdutoEscolhido = p.ComissaoProduto;
  // The new line starts with the seller of the previous one, while the percentage below belongs to
  // the seller of the document, or is 0 when there is none. The commission is computed if the
  // product's value is negative or the line has a seller.
  Item.Vendedor = UltimoVendedorItem;
  const double percentual = Venda.Vendedor.isEmpty() ? 0
                                                     : buscarEntrada(
                                                           [&](TEntradaItemDados& d) {
                                                             const auto v = d.Vendedor(Venda.Vendedor);
                                                             return v ? v->Percentual : 0.0;
                                                           },
                                                           0.0);
  if (p.ComissaoProduto < 0 || !Item.Vendedor.isEmpty())
    Item.Comissao = ComissaoNovaLinha(p.ComissaoProduto, Item.Vendedor, UltimaComissaoItem, percentual);
  // 14. The last price charged to the party.
  if (UltimoPrecoVenda && RegrasLinha::OfereceUltimoPreco(l)) {
    const std::optional<double> ultimo = buscarEntrada(
        [&](TEntradaItemDados& d) { return d.UltimoPreco(Venda.Cliente, Item.Codigo); }, std::optional<double>());
    // The last price is compared with the product's sale price, not with the price now on the
    // line. Accepting it overrides what the earlier steps put there, including a price from the
    // window, so the total is computed again afterwards.
    if (ultimo && *ultimo > 0 && *ultimo != p.PrecoVenda &&
        perguntar(QStringLiteral(", o último preço de Venda para ") + Venda.Cliente + QStringLiteral(" foi ") +
                  dinheiroEntrada(*ultimo, decimais) + QStringLiteral(" deseja usar este ?")))
      Item.PrecoVenda = *ultimo;
  }
  TotalizarLinha();
  return true;
}

// --- ICMS and IPI --------------------------------------------------------------------

void TEstoqueArq::Icms(const QString& empresa) {
  if (!Form.IcmsVisivel() || !ProdutoAtual) return;
  const QString l = legenda();
  const TProdutoMovimento& p = *ProdutoAtual;
  RegrasLinha::EntradaIcms e;
  // The reads share one data object. They write straight into e and EstadoParte, and the returned
  // flag is not used: if the database fails halfway, the values read so far remain and the
  // calculation goes on with them.
  buscarEntrada(
      [&](TEntradaItemDados& d) {
        // 1. The party's state (a customer's read with its rates).
        bool estadoLido = false;
        if (RegrasLinha::ParteClienteNoIcms(l)) {
          if (const auto c = d.ClienteComEstado(Venda.Cliente)) {
            // A customer comes with the row of its state, so the separate read by EstadoParte is
            // needed just for suppliers and for a customer not found. Reading the customer also
            // puts its price kind in PrecoCliente.
            EstadoParte = c->Cliente.Estado;
            ProcedaEntrada().PrecoCliente.Text = c->Cliente.Preco;
            e.DoEstado = c->Estado;
            estadoLido = true;
          }
        } else if (const auto estado = d.EstadoFornecedor(Venda.Cliente)) {
          EstadoParte = *estado;
        }
        if (!estadoLido) e.DoEstado = d.Estado(EstadoParte);
        e.TemTributo = !p.Tributaria.isEmpty();
        if (e.TemTributo)
          if (const auto t = d.TributoDe(p.Tributaria)) {
            e.IcmsTributo = t->Icms;
            e.ReducaoTributo = t->Reducao;
          }
        return true;
      },
      false);
  e.Legenda = l;
  e.Usuario = usuarioEntrada();
  e.Estado = EstadoParte;
  e.EstadoEmpresa = ProcedaEntrada().EstadoEmpresa.Text;
  e.CobraIcms = p.CobraIcms == QStringLiteral("T");
  e.IcmsProduto = p.Icms;
  e.MvaProduto = p.Mva;
  e.ReducaoProduto = p.ReducaoBase;
  e.SubstituicaoVisivel = Form.IcmsSubstituicaoVisivel();
  // The company's option, read once for the document's lines.
  const QString chave = empresa + QLatin1Char('\n') + Venda.Numero;
  // The key joins company and document number, so the option is read again when either changes. A
  // change to the option itself shows up only after that.
  if (!m_icmsEstadoCliente || m_icmsEstadoCliente->first != chave)
    m_icmsEstadoCliente =
        QPair<QString, bool>(chave, ProcedaEntrada().OpcaoAtiva(QStringLiteral("icmsvendaestadocliente"), empresa));
  e.EstadoPrimeiro = m_icmsEstadoCliente->second;
  e.IcmsLinha = Item.Icms;
  const RegrasLinha::ResultadoIcms r = RegrasLinha::CalcularIcmsLinha(e);
  for (const QString& aviso : r.Avisos) avisarEntrada(aviso);
  // The rule returns just the fields it decided. A missing value leaves the line's field alone, so
  // a rate or reduction set earlier is not wiped with 0.
  if (r.Icms) Item.Icms = *r.Icms;
  if (r.IcmsSubstituicao) Item.IcmsSubstituicao = *r.IcmsSubstituicao;
  if (r.LucroPresumido) Item.LucroPresumido = *r.LucroPresumido;
  if (r.Mva) Item.Mva = *r.Mva;
  if (r.ReducaoBase) Item.ReducaoBase = RotinasNumero::TextoParaValor(*r.ReducaoBase);
}

void TEstoqueArq::VendaDetIPISetText(const QString& texto) {
  // Percent and value are set together from the current total, and a part the rule does not give
  // becomes 0. A later change of the total does not update them here.
  const RegrasLinha::ParIpi par = RegrasLinha::IpiDoPercentual(RotinasNumero::TextoParaValor(texto), Item.Total);
  Item.Ipi = par.Ipi.value_or(0);
  Item.VlIpi = par.VlIpi.value_or(0);
}

void TEstoqueArq::VendaDetVLIPISetText(const QString& texto) {
  const double valor = RotinasNumero::TextoParaValor(texto);
  // The typed value is stored in either case. If no percent can be derived from the total, the old
  // percent stays.
  if (const auto percentual = RegrasLinha::PercentualDoValorIpi(valor, Item.Total)) Item.Ipi = *percentual;
  Item.VlIpi = valor;
}

// --- quantity ---------------------------------------------------------------------------

bool TEstoqueArq::VendaDetQTDESetText(const QString& texto) {
  const QString l = legenda();
  const double q = RegrasLinha::LerQuantidade(texto);
  bool gravou = false;
  if (q <= 0) {
    // Nothing stored.
  } else if (l == QStringLiteral("Devolução Venda Consignada")) {
    // On a consigned return, ClassificacaoFiscal carries the key by which the consigned quantity
    // is found, not a fiscal class.
    const std::optional<double> consignada = buscarEntrada(
        [&](TEntradaItemDados& d) { return d.QtdeConsignada(Item.ClassificacaoFiscal); }, std::optional<double>());
    if (consignada && *consignada < q) {
      avisarEntrada(QStringLiteral("Quantidade Devolvida maior que a Quantidade Consignada=") +
                    numeroEntrada(*consignada) + QStringLiteral(" !!!"));
      // The line takes the consigned quantity but the method reports false: with 5 consigned and 8
      // typed, 5 is stored and the caller learns that the entry was not accepted as typed. When no
      // consigned quantity is found, the typed one is stored.
      Item.Qtde = *consignada;
    } else {
      Item.Qtde = q;
      gravou = true;
    }
  } else if (carregarProduto(Item.Codigo, Venda.Empresa)) {
    // The product was read again just now, so the decision uses the present balance and not the
    // one from the fill. A new line and its earlier quantity are passed too. If DecidirQtde
    // refuses, Item.Qtde keeps its value, and the warnings are shown in both cases.
    const TProdutoMovimento& p = *ProdutoAtual;
    RegrasLinha::EntradaQtde e;
    e.Legenda = l;
    e.Digitada = q;
    e.Atual = Item.Qtde;
    e.LinhaNova = ItemInserindo;
    e.Servico = p.Servico();
    e.Saldo = p.Saldo;
    e.Minimo = p.Minimo;
    e.PrecoVenda = p.PrecoVenda;
    e.PrecoPromocao = p.PrecoPromocao;
    e.EstoqueNegativo = EstoqueNegativo;
    e.AvisoAbaixoMinimo = EstoqueAvisoAbaixoMinimo;
    e.AvisoSaldo = EstoqueAvisoSaldo;
    e.Decimais = decimaisEntrada();
    const RegrasLinha::DecisaoQtde d = RegrasLinha::DecidirQtde(e);
    for (const QString& aviso : d.Avisos) avisarEntrada(aviso);
    if (d.Grava) Item.Qtde = q;
    gravou = d.Grava;
  }
  TotalizarLinha();
  return gravou;
}

// --- discounts, increase, import value, price, unit ----------------------------------------

bool TEstoqueArq::liberar(const QString& titulo, const QString& direito, const QString& motivo) {
  // The colour is packed with blue in the high byte and red in the low one: red 255, green 128,
  // blue 0 gives 128 * 256 + 255 = 33023. Without the hook the default colour gives 0.
  const QColor c = Vizinhos().CorSolida ? Vizinhos().CorSolida() : QColor();
  return PedirLiberacao(titulo, direito, motivo, false, (c.blue() << 16) | (c.green() << 8) | c.red(), 0, QString());
}

bool TEstoqueArq::VendaDetDESCONTOSetText(const QString& texto) {
  const QString t = texto.trimmed().isEmpty() ? QStringLiteral("0") : texto;
  // A blank counts as 0. The accepted percent is turned into a value on the price and handed to
  // the value rule as text: 10 percent of a price of 50 arrives there as 5.
  const double percentual = RotinasNumero::TextoParaValor(t);
  // 2. Outside 0 to 100: refused silently, the line as it was.
  if (percentual < 0 || percentual > 100) return false;
  // 1, 3, 4.
  Item.VlDesconto = 0;
  if (RegrasLinha::LimitaDescontoPercentual(legenda()) &&
      RegrasLinha::PedeLiberacaoDesconto(DescontoMaximo, percentual)) {
    avisarEntrada(usuarioEntrada() +
                      QStringLiteral(" Desconto superior ao Máximo permitido na configuração que é de (") +
                      dinheiroEntrada(DescontoMaximo, 2) +
                      QStringLiteral(" %). Será necessário entrar com a Senha de liberação se você não tiver direito a "
                                     "fornecer desconto acima do máximo permitido. Tecle (Enter) !!!"),
                  kLiberacaoDesconto);
    const bool liberado =
        liberar(kLiberacaoTitulo, kLiberacaoDireito,
                QStringLiteral("Liberado desconto superior ao configurado para Cliente(a) ") + Venda.Cliente +
                    QStringLiteral(" Número:") + Venda.Numero + QStringLiteral(" Produto:") + Item.Codigo +
                    QStringLiteral(" valor original = ") + dinheiroEntrada(Item.PrecoVenda, 2) +
                    QStringLiteral(" desconto percentual de ") + t.trimmed() + QLatin1Char('.'));
    Item.Desconto = liberado ? percentual : 0;
  } else {
    Item.Desconto = percentual;
  }
  // 5. The value rule stores the value and the percent again.
  return VendaDetVLDESCONTOSetText(numeroEntrada(percentual / 100 * Item.PrecoVenda));
}

bool TEstoqueArq::VendaDetVLDESCONTOSetText(const QString& texto) {
  const QString t = texto.trimmed().isEmpty() ? QStringLiteral("0") : texto;
  Item.Desconto = 0;
  const RegrasLinha::DescontoValor d =
      RegrasLinha::AvaliarDescontoValor(RotinasNumero::TextoParaValor(t), Item.Qtde, Item.PrecoVenda);
  switch (d.Erro) {
    // This error and the negative one show their message and leave the switch, not the method. The
    // value and percent returned by the rule are then stored, and the last line reports false.
    case ErroDesconto::MaiorQueTotal:
      avisarEntrada(usuarioEntrada() + QStringLiteral(" desconto não pode ser maior que o total. Tecle (Enter) !!!"),
                    kLiberacaoDesconto);
      break;
    case ErroDesconto::Negativo:
      avisarEntrada(usuarioEntrada() + QStringLiteral(" desconto não pode ser negativo. Tecle (Enter) !!!"),
                    kLiberacaoDesconto);
      break;
    case ErroDesconto::SemPreco:
      // No percent stands for a value on a line without price: both stay empty.
      avisarEntrada(usuarioEntrada() + QStringLiteral(" não há preço no ítem para dar desconto. Tecle (Enter) !!!"),
                    kLiberacaoDesconto);
      Item.VlDesconto = 0;
      return false;
    case ErroDesconto::Nenhum:
      break;
  }
  // The maximum is a percentage, so a typed value is measured by the percent the rule derived from
  // it.
  if (RegrasLinha::LimitaDescontoValor(legenda()) && RegrasLinha::PedeLiberacaoDesconto(DescontoMaximo, d.Percentual)) {
    avisarEntrada(
        usuarioEntrada() + QStringLiteral(" desconto superior ao máximo permitido na configuração que é de (") +
            dinheiroEntrada(DescontoMaximo, 2) +
            QStringLiteral(" %). Será necessário entrar com a senha do supervisor ou desistir da Operação, se "
                           "sua senha tem direito a esse privilégio não será solicitado senha. Tecle (Enter) "
                           "!!!"),
        kLiberacaoDesconto);
    if (!liberar(kLiberacaoTitulo, kLiberacaoDireito,
                 QStringLiteral("Liberada Desconto superior ao Configurado o Cliente(a) ") + Venda.Cliente +
                     QStringLiteral(" Número:") + Venda.Numero + QStringLiteral(" Produto:") + Item.Codigo +
                     QStringLiteral(" Desconto de ") + t.trimmed())) {
      // Refused: the line keeps no discount and its total as it was.
      Item.VlDesconto = 0;
      Item.Desconto = 0;
      return false;
    }
  }
  Item.VlDesconto = d.Valor;
  Item.Desconto = d.Percentual;
  TotalizarLinha();
  return d.Erro == ErroDesconto::Nenhum;
}

bool TEstoqueArq::VendaDetACRESCIMOSetText(const QString& texto) {
  // A blank clears the increase. A negative one is refused before anything is written, so the line
  // and its total stay as they were.
  const double v = RotinasNumero::TextoParaValor(texto.trimmed().isEmpty() ? QStringLiteral("0") : texto);
  if (v < 0) return false;
  Item.Acrescimo = v;
  TotalizarLinha();
  return true;
}

void TEstoqueArq::VendaDetvalorimportacaoSetText(const QString& texto) {
  Item.ValorImportacao = RotinasNumero::TextoParaValor(texto);
  TotalizarLinha();
}

void TEstoqueArq::TotalProduto(const QString& texto) {
  // The typed price replaces the one from the fill without a range test. The discount value
  // already on the line is kept and enters the new total as it stands.
  Item.PrecoVenda = RotinasNumero::TextoParaValor(texto);
  TotalizarLinha();
}

bool TEstoqueArq::VendaDetUNIDADESetText(const QString& texto) {
  if (ItemInserindo) {
    Item.Unidade = RotinasTexto::TextoMaiusculo(texto);
    return true;
  }
  MostrarMensagem(usuarioEntrada() + QStringLiteral(" não é permitido alterar a unidade depois do registro ter sido "
                                                    "gravado. Exclua e Inclua outra Vez !!!"),
                  kAtencaoEntrada, QStringLiteral("Operação Incorreta !!!"), 0, CorMensagem::Vermelho);
  return false;
}

// --- calculated columns ------------------------------------------------------------------

void TEstoqueArq::RelacaoDoDocumento() {
  // The separator keeps keys apart that would otherwise run together: company 1 with number 23 and
  // company 12 with number 3 would both give 123.
  const QString chave = Venda.Empresa + QLatin1Char('\x1f') + Venda.Numero;
  if (m_relacaoFeita == chave) return;
  // The key is stored before the relation is built, so a nested call for the same document returns
  // at once. The calculated columns are asked for line by line, and this keeps the work to one run
  // until the document changes.
  m_relacaoFeita = chave;
  Form.CriaRelacaoDevolucaoConsignacao(Venda.Empresa, Venda.Numero, QStringLiteral("x"));
}

std::optional<TEstoqueArq::CamposCalculados> TEstoqueArq::VendaDetCalcFields(const TItemMovimento& linha) {
  if (!consignadaOuLocacao(legenda())) return std::nullopt;
  RelacaoDoDocumento();
  CamposCalculados c;
  // On consigned and rented lines ReducaoBase holds the quantity still out, not a tax reduction.
  // With Qtde 10 and ReducaoBase 4, 6 were returned; at a price of 50 less 10 percent the current
  // total is 45 * 4 = 180. Neither the increase nor the days enter this total.
  c.QtdeAtual = linha.ReducaoBase;
  c.QtdeDev = linha.Qtde - c.QtdeAtual;
  c.TotalAtual = (linha.PrecoVenda - linha.PrecoVenda * linha.Desconto / 100) * c.QtdeAtual;
  c.Dias = RegrasLinha::DiasDoPeriodo(linha.InicioServico, linha.TerminoServico);
  return c;
}
