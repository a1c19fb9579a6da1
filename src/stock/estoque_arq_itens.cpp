// The item lines of a movement document: the defaults of a new line, the
// guards before a saved line is changed, and the save of a line with
// everything it moves (stock balance and lot, serials, the product row of an
// entry, the document's taxes, totals and commission), as one write.
#include <cmath>

#include "platform/aplicacao.h"
#include "platform/banco.h"
#include "schema/carga_configuracao.h"
#include "shared/escrita_rede.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_data.h"
#include "shared/rotinas_numero.h"
#include "shared/variaveis.h"
#include "stock/estoque_arq.h"
#include "stock/regras/itens_movimento.h"
#include <utility>

namespace {
using AtalhosHub::hub;
using AtalhosHub::apelido;
QDate hojeItens() { return RotinasData::TextoParaData(hub().DataDisplay.Text); }
const QString kPagamentosItens = QStringLiteral(
    " não é possível alterar uma Nota que já tenha pagamentos associados a ela, para tal é necessário excluir todos os "
    "pagamentos referentes a [");
}  // namespace

bool TEstoqueArq::recusarItem(const QString& texto, const QString& titulo, const QString& tipo) {
  recusar(texto, titulo, tipo);
  Form.FocarItens();
  return false;
}

QList<TItemMovimento> TEstoqueArq::Itens() {
  if (Venda.Numero.isEmpty()) return {};
  try {
    return TItensDados(hub().VarnelRede).Listar(tabelaItens(), Venda.Empresa, Venda.Numero);
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, QStringLiteral("Atenção"), QStringLiteral("ERRO"));
    return {};
  }
}

// --- a new line -----------------------------------------------------------

bool TEstoqueArq::VendaDetAfterInsert() {
  if (!AntesIncluir(true)) return false;
  // 1. Documents with payments.
  if (!RecPag.isEmpty() && !hub().TemDireito(QStringLiteral("VendaMudaVendaPaga"))) {
    recusar(kPagamentosItens + Venda.Numero + QStringLiteral("] no Módulo Financeiro."));
    CancelarItem();
    return false;
  }
  const QString l = legenda();
  TItemMovimento novo;
  try {
    TItensDados dados(hub().VarnelRede);
    // 2. The customer's price table, read once for the customer's lines: as
    // a price table found stays with the screen until it moves to another
    // document, so does a customer found without one (the next document of
    // the same customer does not ask again).
    if (hub().PrecoCliente.Text.isEmpty() && m_precoLidoDe != Venda.Cliente) {
      hub().PrecoCliente.Text = dados.PrecoDoCliente(Venda.Cliente);
      m_precoLidoDe = Venda.Cliente;
    }
    // 3.
    if (Form.PainelVendaVisivel()) {
      Form.MostrarStatus(QStringLiteral("Inclusão"));
      novo.Data = Venda.Data;
      novo.Numero = Venda.Numero;
      QtdeAnterior = 0;
    }
    // 4.
    novo.Vendedor = UltimoVendedorItem;
    novo.Empresa = Venda.Empresa;
    novo.Maquina = Venda.Maquina;
    novo.Tipo = Venda.Tipo;
    // 5. A rental starts today at midnight.
    if (l == QStringLiteral("Venda Consignada") || l == QStringLiteral("Locação"))
      novo.InicioServico = QDateTime(hojeItens(), QTime(0, 0));
    // 6. Commission: the product last chosen and the document's seller.
    novo.Comissao = ComissaoNovaLinha(ComissaoProdutoEscolhido, novo.Vendedor, UltimaComissaoItem,
                                      Venda.Vendedor.isEmpty() ? 0 : dados.PercentualVendedor(Venda.Vendedor));
    // 7. Item number of quotes and pre-orders.
    if ((l == QStringLiteral("Orçamento") || l == QStringLiteral("Pré-Pedido") || l == QStringLiteral("Nova Versão")) &&
        !Venda.Numero.isEmpty()) {
      novo.LucroPresumido = ProximoNumeroItem(dados.MaiorItem(tabelaItens(), Venda.Numero, Venda.Empresa),
                                              dados.PrimeiroItem(tabelaItens(), Venda.Numero, Venda.Empresa));
    } else if (l == QStringLiteral("Orçamento") || l == QStringLiteral("Pré-Pedido") ||
               l == QStringLiteral("Nova Versão")) {
      novo.LucroPresumido = 1;
    }
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, QStringLiteral("Atenção"), QStringLiteral("ERRO"));
    return false;
  }
  novo.Numero = Venda.Numero;
  Item = novo;
  ItemInserindo = ItemEditando = true;
  CodigoAnterior.clear();
  CodigoFornecedorAnterior.clear();
  DescricaoAnterior.clear();
  return true;
}

// --- opening a saved line ---------------------------------------------------

bool TEstoqueArq::VendaDetBeforeEdit(const TItemMovimento& linha) {
  // 1 to 4.
  if (linha.Tipo == QStringLiteral("R"))
    return recusarItem(QStringLiteral(" não é possível alterar uma ítem excluído !!!"));
  if (Venda.CupomFiscal.trimmed().toLongLong() > 0)
    return recusarItem(QStringLiteral(" não é possível alterar um movimento com Cupom Fiscal associado !!!"));
  if (!Venda.Nf.trimmed().isEmpty() && NaFamilia(Venda.Tipo, FamiliaTipo::SemItemComNota))
    return recusarItem(QStringLiteral(" não é possível alterar um movimento com nota fiscal associado !!!"));
  if (linha.Detalhada.contains(QStringLiteral("[Troca]")))
    return recusarItem(QStringLiteral(" não é possível alterar esse ítem ele é uma troca ver referência em devolução do "
                                      "cliente [") +
                       Venda.Placa + QStringLiteral("] !!!"));
  // 5. Documents with payments.
  if (!RecPag.isEmpty() && !hub().TemDireito(QStringLiteral("VendaMudaVendaPaga")))
    return recusarItem(kPagamentosItens + Venda.Numero + QStringLiteral("] no Módulo Financeiro."));
  // 6. The change right (or the value right on the price column).
  if (!Form.PodeAlterar() && !(Form.PodeAlterarValor() && Form.ColunaItem().toUpper() == QStringLiteral("PRECOVENDA"))) {
    recusar(QStringLiteral(" você não tem direito a alterar esta tabela, operação abortada !!!"),
            QStringLiteral("Operação Incorreta !!!"), QStringLiteral("OK"));
    CancelarItem();
    Form.FocarItens();
    return false;
  }
  // 7. A consignment return.
  if (legenda() == QStringLiteral("Devolução Venda Consignada")) {
    if (Venda.Placa.contains(QStringLiteral("VN")))
      return recusarItem(QStringLiteral(" não é possível alterar uma devolução que já foi convertida !!!"));
    if (hub().TipoUsuario.Text != QStringLiteral("SUPERVISOR")) {
      bool convertida = false;
      try {
        convertida = TItensDados(hub().VarnelRede).OutraVendaComPlaca(Venda.Empresa, Venda.Placa, Venda.Recno);
      } catch (const ErroBanco&) {
        convertida = false;
      }
      if (convertida) {
        MostrarMensagem(apelido() + QStringLiteral(" Não é possível alterar mais este Devolução de Consignação pois a "
                                                   "Venda Consignada já foi convertida em Venda !!!"),
                        QStringLiteral("Atenção !!!"), QStringLiteral("OK"), 0, CorMensagem::Vermelho);
        CancelarItem();
        return false;
      }
    }
  }
  // The edit starts: the line as it was.
  Item = linha;
  ItemInserindo = false;
  ItemEditando = true;
  Form.MostrarStatus(QStringLiteral("Alteração"));
  CodigoAnterior = linha.Codigo;
  CodigoFornecedorAnterior = linha.CodigoFornecedor;
  DescricaoAnterior = linha.Descricao;
  QtdeAnterior = linha.Qtde;
  EmpresaAnterior = Venda.Empresa;
  if (!Inserindo) VendedorAnterior = Venda.Vendedor;
  return true;
}

void TEstoqueArq::CancelarItem() {
  Item = TItemMovimento{};
  ItemInserindo = ItemEditando = false;
  Form.MostrarStatus(QString());
  VendedorAntesEdicao.clear();
  VendedorAnterior.clear();
  NotaFiscalAnterior.clear();
  ClienteAnterior.clear();
  EmpresaAnterior.clear();
}

// --- saving a line ----------------------------------------------------------

void TEstoqueArq::descartarGradeNova() {
  const QString chave = std::exchange(m_chaveGradeNova, QString());
  if (chave.isEmpty()) return;
  try {
    EscritaRede escrita;
    escrita.Executar(QStringLiteral("delete from grademovimento where id_vendadet=") + TextoSql(chave) +
                     QStringLiteral(" and codigo=") + TextoSql(Item.Codigo));
    escrita.Confirmar();
  } catch (const ErroBanco& e) {
    hub().RegistraLog(QStringLiteral("Grade lançamento"), e.Mensagem);
  }
}

bool TEstoqueArq::GravarItem() {
  if (!ItemEditando) return false;
  m_chaveGradeNova.clear();
  // The line's checks come first: a refused line writes nothing.
  if (!VendaDetBeforePost()) return false;
  // A line belongs to a saved document: a new or changed header is saved
  // (and a new one numbered) first, with its checks.
  if (Venda.Recno <= 0 || Inserindo || Editando) {
    if (!Gravar()) {
      m_custoLinha.reset();
      descartarGradeNova();
      return false;
    }
  }
  Item.Numero = Venda.Numero;
  if (Item.Empresa.isEmpty()) Item.Empresa = Venda.Empresa;
  if (Item.Data.isNull()) Item.Data = Venda.Data;
  const TCabecalhoMovimento antes = Venda;
  const TItemMovimento linhaAntes = Item;
  const QStringList avisosAntes = m_avisos;
  try {
    const bool gravou = RepetirEscrita([&](EscritaRede& escrita) {
      // Run again after a conflict, from what the screen held.
      Venda = antes;
      m_somasDaPostagem.reset();
      m_parteDaLinha.reset();
      Item = linhaAntes;
      m_avisos = avisosAntes;
      const auto escrever = EscritorDe(escrita);
      TItensDados itens(escrita.Conexao(), escrever);
      TMovimentoDados dados(escrita.Conexao(), escrever);
      // The purchase cost the checks found, before the line.
      TChecagemItemDados checagem(escrita.Conexao(), EscritorDe(escrita));
      gravarCustoLinha(checagem);
      if (ItemInserindo) {
        // A new line of a document whose sums the last post kept: its share
        // of them comes back with its insert, as the table stores it.
        std::optional<TConsulta> resposta;
        if (somasGuardadasDoDocumento())
          Item.Recno = itens.InserirDevolvendo(tabelaItens(), Item, escrita,
                                               TMovimentoDados::ColunasDaParte(Venda.Empresa), resposta);
        else
          Item.Recno = itens.Inserir(tabelaItens(), Item);
        if (resposta && !resposta->IsEmpty()) m_parteDaLinha = TMovimentoDados::ParteDaResposta(*resposta);
        // The fiscal edition stamps the row's digest after the insert: the
        // record number is the one the write kept from the insert itself.
        if (const quint64 id = escrita.UltimoId()) Item.Recno = qint64(id);
        // The size/colour rows written before the line had its number (and
        // the document its own) now carry both.
        if (!m_chaveGradeNova.isEmpty())
          escrita.Executar(QStringLiteral("update grademovimento set id_vendadet=") +
                           TextoSql(QString::number(Item.Recno)) + QStringLiteral(",numero=") + TextoSql(Item.Numero) +
                           QStringLiteral(" where id_vendadet=") + TextoSql(m_chaveGradeNova) +
                           QStringLiteral(" and codigo=") + TextoSql(Item.Codigo));
      } else
        itens.Atualizar(tabelaItens(), Item);
      if (!VendaDetAfterPost(itens, dados)) {
        escrita.Desistir();
        Venda = antes;
        Item = linhaAntes;
        return false;
      }
      return true;
    });
    if (!gravou) {
      // Undone outside the abandoned write, so the delete is kept.
      descartarGradeNova();
      return false;
    }
    // The document's sums as this post committed them (a write joined to
    // an open one is not committed yet); a failed post leaves them as they
    // were, and so are the lines.
    m_somasDocumento = EscritaRede::Atual() ? std::nullopt : std::exchange(m_somasDaPostagem, std::nullopt);
    cabecalhoGuardado();
    m_chaveGradeNova.clear();
  } catch (const ErroBanco& e) {
    Venda = antes;
    Item = linhaAntes;
    descartarGradeNova();
    m_avisos.clear();
    MostrarMensagem(apelido() + QStringLiteral(", não foi possível gravar o ítem, nada foi alterado: ") + e.Mensagem,
                    QStringLiteral("Atenção"), QStringLiteral("ERRO"));
    return false;
  } catch (const UnidadeAusente&) {
    // Told once the write is undone (the message box writes the event log).
    Venda = antes;
    Item = linhaAntes;
    descartarGradeNova();
    m_avisos.clear();
    unidadeNaoCadastrada();
    return false;
  }
  mostrarAvisos();
  const TItemMovimento gravado = Item;
  ItemInserindo = ItemEditando = false;
  ItemPorSerie = false;
  m_relacaoFeita.clear();
  QtdeAnterior = gravado.Qtde;
  Form.MostrarStatus(QStringLiteral("Gravado"));
  const QString l = legenda();
  // 7.6. Sale price by formula after a purchase line (the form runs it when
  // its option `compracalculavenda` is on).
  if (l == QStringLiteral("Compra")) Form.CalcularPrecoClick();
  // 10. A lot without expiry date.
  if (!gravado.Lote.trimmed().isEmpty() && l != QStringLiteral("Pré-Pedido") && l != QStringLiteral("Nova Versão") &&
      l != QStringLiteral("Orçamento")) {
    static const QStringList semPrompt = {"Ordem de Serviço", "Adesão", "Orçamento", "Pedido para Fornecedor",
                                          "Pré-Pedido", "Nova Versão"};
    QDate validade;
    try {
      validade = TItensDados(hub().VarnelRede).ValidadeDoLote(gravado.Empresa, gravado.Codigo, gravado.Lote.trimmed());
    } catch (const ErroBanco&) {
      validade = QDate();
    }
    if (validade.isNull() && !semPrompt.contains(l)) Form.BtValidadeClick();
  }
  ParcelasDoNovoTotal(antes.Total);
  // 11. Margin of a sold line.
  static const QStringList comMargem = {"Venda",   "Venda Consignada", "Locação",          "Orçamento",
                                        "Pedido Cliente", "Desenvolvimento", "Ordem de Serviço", "Adesão"};
  if (comMargem.contains(l) && hub().OpcaoAtiva(QStringLiteral("vendaexibirmargemabaixo")) && gravado.Qtde != 0)
    Ganchos().VerificarMargemGrupo(gravado.Codigo, Venda.Empresa, gravado.Total / gravado.Qtde);
  // 12.
  Form.FocarItens();
  return true;
}

const QStringList& TEstoqueArq::OpcoesIcmsDaLinha() {
  static const QStringList opcoes = {QStringLiteral("usarformulapersonalizadaicm"),
                                     QStringLiteral("CalcularIcmsRetido")};
  return opcoes;
}

bool TEstoqueArq::VendaDetAfterPost(TItensDados& itens, TMovimentoDados& dados) {
  const QString l = legenda();
  const TItemMovimento& linha = Item;
  const QString empresaEstoque = linha.EmpresaEstoque();
  const QString lote = linha.Lote.trimmed();
  // 1, 2.
  TotalDigitado = false;
  if (!std::exchange(m_semPisCofins, false)) Ganchos().CalculaPisCofinsItem(linha.Recno, linha.Tipo);
  // 3. Taxes and totals of the document (the totals see this line: same
  // write). The taxes are computed once, where they count; a calculation
  // refused (and told) stops the save: nothing written.
  // The options as the line's checks read them with its product, just
  // before this write; read here when they did not.
  const QList<bool> opcoesIcms =
      m_produtoChecado && m_produtoChecado->Empresa == Venda.Empresa && m_produtoChecado->Produto.OpcoesEmpresa
          ? *m_produtoChecado->Produto.OpcoesEmpresa
          : hub().OpcoesAtivas(OpcoesIcmsDaLinha(), Venda.Empresa);
  const bool icmsRetido = opcoesIcms[1];
  TotaisIcms icms;
  const bool impostos = ImpostosContamNaLinha(l, opcoesIcms[0], icmsRetido);
  if (impostos) {
    icms = Ganchos().CalcularIcms(tabelaItens(), Venda);
    if (!icms.Calculado) return false;
  }
  // The lines' sums serve the header twice below; the header's row is
  // written once, at the end, with its total.
  SomasItens somas = somasComALinha(dados, impostos);
  Venda.Total = TotalMovimento(l, somas.I, {Venda.Importacao, Venda.AcrescimoTotal, Venda.DescontoTotal, Venda.Frete});
  bool linhaReescrita = false;
  // 4.
  UltimoVendedorItem = linha.Vendedor;
  UltimaComissaoItem = linha.Comissao;
  // 5. A new lot of a purchase.
  if (!lote.isEmpty() && (l == QStringLiteral("Compra") || l == QStringLiteral("Compra Consignada")) &&
      !itens.LoteExiste(empresaEstoque, linha.Codigo, lote))
    itens.CriarLote(empresaEstoque, linha.Codigo, lote);

  const int direcao = DirecaoEstoque(l);
  // The product and unit the line's checks read, when they read this line's.
  const ProdutoDaChecagem* checado =
      m_produtoChecado && m_produtoChecado->Codigo == linha.Codigo && m_produtoChecado->Empresa == empresaEstoque &&
              m_produtoChecado->UnidadeLinha == linha.Unidade
          ? &*m_produtoChecado
          : nullptr;
  const auto relacao = [&]() -> std::optional<double> {
    if (!checado) return itens.Relacao(linha.Unidade);
    return checado->Produto.UnidadeAchada ? std::optional<double>(checado->Produto.Relacao) : std::nullopt;
  };
  const auto moverEstoque = [&](const TProdutoLinha& produto) {
    LinhaEstoque e;
    e.Legenda = l;
    e.Qtde = linha.Qtde;
    e.QtdeAnterior = QtdeAnterior;
    e.UnidadeLinha = linha.Unidade;
    e.UnidadeProduto = produto.Unidade;
    e.Servico = produto.Servico();
    e.Relacao = linha.Unidade == produto.Unidade ? std::optional<double>(1.0) : relacao();
    const MovimentoEstoque m = MovimentoDaLinha(e);
    if (m.Resultado == ResultadoEstoque::UnidadeNaoCadastrada) throw UnidadeAusente{};
    if (m.Resultado != ResultadoEstoque::Move) return;
    // The lot moves by the same change as the product, on the server.
    if (!SaldoValidade(itens, m.Delta >= 0 ? QStringLiteral("+") : QStringLiteral("-"), empresaEstoque,
                       std::fabs(m.Delta), produto.TipoProduto, lote, linha.Codigo)) {
      Item.Lote.clear();
      itens.Atualizar(tabelaItens(), Item);
      linhaReescrita = true;
    }
    itens.MoverSaldo(produto.Recno, m.Delta);
  };

  if (direcao > 0) {
    // 7. Entries.
    if (l == QStringLiteral("Compra") && CompraAlteraEstoqueFornecedor)
      itens.FornecedorDoProduto(linha.Codigo, Venda.Cliente, hojeItens(),
                                hub().MultiEmpresa.Text == QStringLiteral("S") ? hub().EmpresaVisivel : QStringList());
    if (l == QStringLiteral("Devolução Venda Consignada") && !linha.CodigoFornecedor.trimmed().isEmpty())
      itens.DevolverSerie(empresaEstoque, linha.Codigo, linha.CodigoFornecedor);
    if (const std::optional<TProdutoLinha> produto = itens.Produto(linha.Codigo, empresaEstoque);
        produto && !produto->Servico()) {
      TItensDados::ProdutoEntrada campos;
      if (l == QStringLiteral("Compra")) campos.Validade = Venda.Data;
      if (linha.Ipi > 0) campos.Ipi = linha.Ipi;
      if (CompraMudaValor && (l == QStringLiteral("Compra") || l == QStringLiteral("Entrada Interna") ||
                              l == QStringLiteral("Transferência Entrada"))) {
        const double liquido = linha.PrecoVenda - linha.PrecoVenda * linha.Desconto / 100;
        std::optional<double> relacao;
        if (linha.Unidade == produto->Unidade)
          relacao = 1.0;
        else
          relacao = itens.Relacao(linha.Unidade);
        if (relacao && *relacao != 0)
          campos.PrecoCompra = RotinasNumero::Arredondar(std::max(0, hub().Decimais.Text.toInt()), liquido / *relacao);
      }
      // The video-rental edition: a consigned title's cost follows its rental
      // price and margin.
      if (l == QStringLiteral("Compra Consignada") && Variaveis && Variaveis->NomeModulo == QStringLiteral("CINELOR")) {
        const CustoLocadora custo = CustoCompraConsignadaLocadora(
            produto->PrecoVenda, produto->MargemLucro, produto->PrecoCusto, produto->PrecoCustoAntigo,
            produto->Atualizado, hojeItens(), CustoMudaValor, CompraMudaValor);
        campos.PrecoCustoAntigo = custo.PrecoCustoAntigo;
        campos.Atualizado = custo.Atualizado;
        campos.PrecoCusto = custo.PrecoCusto;
        if (custo.PrecoCompra) campos.PrecoCompra = custo.PrecoCompra;
      }
      itens.AtualizarProdutoEntrada(produto->Recno, campos);
      moverEstoque(*produto);
    }
  } else if (TratadoComoSaida(l)) {
    // 8. Exits and quotes: the product as the checks read it (an exit
    // writes nothing on the product before its balance).
    std::optional<TProdutoLinha> produto;
    if (checado) {
      produto.emplace();
      produto->Recno = checado->Produto.Recno;
      produto->Unidade = checado->Produto.Unidade;
      produto->TipoProduto = checado->Produto.TipoProduto;
      produto->Descricao = checado->Produto.Descricao;
      produto->Saldo = checado->Produto.Saldo;
      produto->ComissaoProduto = checado->Produto.ComissaoProduto;
    } else {
      produto = itens.Produto(linha.Codigo, empresaEstoque);
    }
    if (produto) {
      const QString serial = SerialDaLinha(linha.CodigoFornecedor, DescartarDigitos);
      if (!serial.isEmpty()) itens.ExcluirSerie(empresaEstoque, serial);
      if (direcao < 0) moverEstoque(*produto);
    }
  }
  // 9. The header: commission after the discount, dispatch mark, discount
  // again, from the document's sums.
  const double comissao = Venda.Comissao, vlComissao = Venda.VlComissao;
  const auto cabecalhoDasSomas = [&](const SomasItens& s) {
    Venda.Total = TotalMovimento(l, s.I, {Venda.Importacao, Venda.AcrescimoTotal, Venda.DescontoTotal, Venda.Frete});
    // The lines' IPI counts only where the discount is taken off a commission.
    const bool abateComissao = Venda.DescontoTotal > 0 && AbateDescontoComissao && comissao > 0;
    const double ipiItens = abateComissao ? itens.SomaIpi(tabelaItens(), linha.Numero, linha.Empresa) : 0;
    const ComissaoCabecalho c =
        ComissaoComDesconto(comissao, vlComissao, Venda.DescontoTotal, Venda.Total, ipiItens, AbateDescontoComissao);
    Venda.Comissao = c.Comissao;
    Venda.VlComissao = c.VlComissao;
    // The document discount applied again: the one typed and accepted
    // before, so no maximum is asked again (no question inside the write).
    // Nothing the taxes read has changed since they were computed.
    const double stCalculado = icms.ValorIcmsSt;
    const double stLinhas = stCalculado > 0 && icmsRetido ? stCalculado : s.StSem060;
    Venda.Total = TotalDesconto(l, s, {Venda.Importacao, Venda.AcrescimoTotal, Venda.DescontoTotal, Venda.Frete},
                                stCalculado, stLinhas, false);
  };
  if (l == QStringLiteral("Expedição")) Venda.Serie = QStringLiteral("OK");
  if (linhaReescrita) {
    somas = dados.Somas(tabelaItens(), Venda.Empresa, Venda.Numero);
    m_totalDasSomas.reset();
  }
  cabecalhoDasSomas(somas);
  if (!dados.Atualizar(Form.TabelaMovimento(), Venda, guardado(), TMovimentoDados::TotalDoCabecalho::DaEscrita,
                       m_totalDasSomas)) {
    // Another station's post changed the document after its sums were
    // kept: all its lines are summed, as they stand.
    somas = dados.Somas(tabelaItens(), Venda.Empresa, Venda.Numero);
    cabecalhoDasSomas(somas);
    dados.Atualizar(Form.TabelaMovimento(), Venda, guardado(), TMovimentoDados::TotalDoCabecalho::DaEscrita);
  }
  m_somasDaPostagem = SomasDoDocumento{tabelaItens(), Venda.Empresa, Venda.Numero, Venda.Recno, somas, Venda.Total};
  return true;
}

bool TEstoqueArq::somasGuardadasDoDocumento() const {
  const std::optional<SomasDoDocumento>& k = m_somasDocumento;
  return k && k->Tabela == tabelaItens() && k->Empresa == Venda.Empresa && k->Numero == Venda.Numero &&
         k->Cabecalho == Venda.Recno;
}

SomasItens TEstoqueArq::somasComALinha(TMovimentoDados& dados, bool impostosCalculados) {
  m_totalDasSomas.reset();
  // A new line of the document whose sums the last post kept, the taxes
  // (which read every line) not computed: those sums and the line's share.
  const std::optional<SomasDoDocumento>& k = m_somasDocumento;
  if (ItemInserindo && !impostosCalculados && somasGuardadasDoDocumento()) {
    // The share its insert answered: whether another station's post changed
    // the document since is told by the header's total as it is written.
    if (m_parteDaLinha) {
      SomasItens somas = k->Somas;
      somas += *m_parteDaLinha;
      m_totalDasSomas = k->Total;
      return somas;
    }
    const TMovimentoDados::ParteDaLinha p =
        dados.SomasDaLinha(tabelaItens(), Item.Recno, Venda.Empresa, Form.TabelaMovimento(), Venda.Recno);
    // The header keeps its total to four places.
    if (p.Cabecalho && std::fabs(p.TotalCabecalho - k->Total) <= 0.00005001) {
      SomasItens somas = k->Somas;
      somas += p.Parte;
      return somas;
    }
  }
  return dados.Somas(tabelaItens(), Venda.Empresa, Venda.Numero);
}

bool TEstoqueArq::SaldoValidade(TItensDados& itens, const QString& operacao, const QString& empresa, double valor,
                                const QString& tipoProduto, const QString& lote, const QString& codigo) {
  const QString l = lote.trimmed();
  if (tipoProduto == QStringLiteral("Locação") || l.isEmpty() || itens.ValidadeVazia()) return true;
  if (itens.MoverLote(operacao, empresa, codigo, l, valor)) return true;
  m_avisos << apelido() + QStringLiteral(" Não foi encontrado o Registro de Validade para [") + empresa +
                  QLatin1Char(',') + codigo + QLatin1Char(',') + l + QStringLiteral("] !!!");
  return false;
}

void TEstoqueArq::mostrarAvisos() {
  const QStringList avisos = std::exchange(m_avisos, {});
  for (const QString& a : avisos)
    MostrarMensagem(a, QStringLiteral("Atenção"), QStringLiteral("OK"), 0, CorMensagem::Vermelho);
}

void TEstoqueArq::unidadeNaoCadastrada() {
  MostrarMensagem(apelido() + QStringLiteral(" Unidade não Cadastrada !!!"), QStringLiteral("Atenção"),
                  QStringLiteral("OK"), 0, CorMensagem::Vermelho);
}

// The reverse of a saved line's stock effect, for a line that goes with its
// document.
void TEstoqueArq::estornarLinha(TItensDados& itens, const TItemMovimento& linha) {
  const QString l = legenda();
  if (DirecaoEstoque(l) == 0) return;
  const std::optional<TProdutoLinha> produto = itens.Produto(linha.Codigo, linha.EmpresaEstoque());
  if (!produto || produto->Servico()) return;
  LinhaEstoque e;
  e.Legenda = l;
  e.Qtde = linha.Qtde;
  e.UnidadeLinha = linha.Unidade;
  e.UnidadeProduto = produto->Unidade;
  e.Relacao = linha.Unidade == produto->Unidade ? std::optional<double>(1.0) : itens.Relacao(linha.Unidade);
  const MovimentoEstoque m = EstornoDaLinha(e);
  if (m.Resultado == ResultadoEstoque::UnidadeNaoCadastrada) throw UnidadeAusente{};
  if (m.Resultado != ResultadoEstoque::Move) return;
  SaldoValidade(itens, m.Delta >= 0 ? QStringLiteral("+") : QStringLiteral("-"), linha.EmpresaEstoque(),
                std::fabs(m.Delta), produto->TipoProduto, linha.Lote, linha.Codigo);
  itens.MoverSaldo(produto->Recno, m.Delta);
}

void TEstoqueArq::ParcelasDoNovoTotal(double totalAntes) {
  const auto centavos = [](double v) { return qint64(std::llround(v * 100)); };
  if (RecPag.isEmpty() || centavos(Venda.Total) == centavos(totalAntes)) return;
  // The instalments of the document itself (a freight payable is not one);
  // the open ones are those still to be paid or received.
  QList<const TParcelaMovimento*> abertas;
  QList<double> valores;
  double pagas = 0, soma = 0;
  for (const TParcelaMovimento& p : RecPag) {
    if (p.Documento.endsWith(QStringLiteral("-FR"))) continue;
    soma += p.ValorPrevisto;
    if ((p.Tipo == QStringLiteral("1") || p.Tipo == QStringLiteral("2")) && p.Pagamento.isNull()) {
      abertas << &p;
      valores << p.ValorPrevisto;
    } else {
      pagas += p.ValorPrevisto;
    }
  }
  if (centavos(soma) == centavos(Venda.Total)) return;
  const QString texto = QStringLiteral(", o total do documento [") + Venda.Numero + QStringLiteral("] passou a [") +
                        RotinasNumero::TextoAgrupado(Venda.Total, 2, 15) + QStringLiteral("] e as suas parcelas somam [") +
                        RotinasNumero::TextoAgrupado(soma, 2, 15) + QLatin1Char(']');
  const std::optional<QList<double>> novas = ParcelasNoNovoTotal(valores, pagas, Venda.Total);
  if (!novas) {
    MostrarMensagem(apelido() + texto + QStringLiteral(", acerte as parcelas no Módulo Financeiro !!!"),
                    QStringLiteral("Atenção"), QStringLiteral("ERRO"));
    return;
  }
  if (!perguntar(texto + QStringLiteral(", deseja ajustar as parcelas em aberto ao novo total ?"))) return;
  QList<QPair<qint64, QPair<double, double>>> mudancas;
  for (int i = 0; i < abertas.size(); ++i) mudancas << qMakePair(abertas[i]->Recno, qMakePair(valores[i], novas->at(i)));
  bool ajustou = false;
  try {
    ajustou = escreverDocumento([&](EscritaRede& escrita) {
      // Each instalment as it was read: one paid or changed meanwhile
      // leaves them all as they were.
      if (TMovimentoDados(escrita.Conexao(), EscritorDe(escrita)).AjustarParcelas(mudancas)) return true;
      escrita.Desistir();
      return false;
    });
  } catch (const ErroBanco& e) {
    MostrarMensagem(apelido() + QStringLiteral(", não foi possível ajustar as parcelas, nada foi alterado: ") +
                        e.Mensagem,
                    QStringLiteral("Atenção"), QStringLiteral("ERRO"));
    return;
  }
  if (!ajustou)
    MostrarMensagem(apelido() + QStringLiteral(", as parcelas do documento [") + Venda.Numero +
                        QStringLiteral("] mudaram no Módulo Financeiro, nada foi alterado, acerte-as lá !!!"),
                    QStringLiteral("Atenção"), QStringLiteral("ERRO"));
  Debitos(Form.ColunaDebitos());
}
