// Item entry at the hall: a product typed or scanned in the entry posted
// into the sale of the table in focus, the hall's keyboard map and field
// navigation, the product search, the waiter panel and the choice of a
// table on the map.
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "pos/regras/itens_caixa.h"
#include "restaurant/dados/entrada_salao_dados.h"
#include "restaurant/dados/salao_dados.h"
#include "restaurant/melv_arq.h"
#include "restaurant/regras/melvora_regras.h"
#include "restaurant/telas/restaurante.h"
#include "shared/janelas_comum.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"

using AtalhosHub::apelido;
using AtalhosHub::hub;

namespace {

bool ehEnterItens(const QKeyEvent* k) { return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter; }

}  // namespace

// ---------------------------------------------------------------------------
// The entry

bool TRestaurante::DEntradaKeyPress(QKeyEvent* k) {
  ReiniciarTempoFilme();
  if (k->key() == Qt::Key_Escape) {
    SairClick();
    return true;
  }
  TFormProceda& p = hub();
  // A customer and a waiter before anything is typed.
  if (NomeCliente().trimmed().isEmpty() && !m_ajustes.CaixaCliente.trimmed().isEmpty()) {
    DefinirNomeCliente(QLatin1Char(' ') + m_ajustes.CaixaCliente);
    ReservarMesa();
  }
  if (NomeCliente().trimmed().isEmpty() && Pagina() != TPagina::Delivery) {
    VerClienteClick();
    return true;
  }
  if (NomeVendedor->text().trimmed().isEmpty()) {
    const auto mesa = TSalaoDados(p.VarnelRede).LerMesa(MesaFocada(), p.EmpresaPadrao.Text);
    const QString garcom = mesa && !mesa->GarcomPadrao.trimmed().isEmpty() ? mesa->GarcomPadrao
                                                                            : m_ajustes.MotoBoyPadrao;
    DefinirNomeVendedor(garcom.trimmed());
    if (garcom.trimmed().isEmpty()) {
      // The waiter is asked first; the character typed stays in the entry
      // (an Enter launches nothing yet).
      const QString texto = k->text();
      if (!ehEnterItens(k) && texto.size() == 1)
        if (const auto tecla = RegrasSalao::TeclaEntrada(texto.at(0), DEntrada->text())) DEntrada->insert(QString(*tecla));
      VendedorClick();
      return true;
    }
  }
  if (ehEnterItens(k)) {
    LancarProduto();
    return true;
  }
  const QString texto = k->text();
  if (texto.size() != 1) return false;
  const auto tecla = RegrasSalao::TeclaEntrada(texto.at(0), DEntrada->text());
  if (tecla && *tecla == texto.at(0)) return false;
  if (tecla) DEntrada->insert(QString(*tecla));
  return true;
}

void TRestaurante::LancarProduto() {
  TFormProceda& p = hub();
  TMelvoraDb& db = *MelvoraDb;
  const QString empresa = p.EmpresaPadrao.Text;
  // Every Enter ends here: the entry cleared, the focus where the next item
  // starts.
  const auto terminar = [&] {
    if (m_ajustes.ImpressaoAutomatica) {
      DbGarcomProduto->setCurrentIndex(-1);
      DbGarcomProduto->setEditText(QString());
      DefinirDbPessoas(QString());
    }
    DEntrada->clear();
    if (PnPizza->isVisible())
      FocarEntrada();
    else
      TFormProceda::FocaControle(m_ajustes.FocarMesa ? DbMesa : QtdeProdutos);
  };
  QString entrada = DEntrada->text();
  while (entrada.endsWith(QLatin1Char(' '))) entrada.chop(1);
  if (entrada.trimmed().isEmpty()) {
    FocarEntrada();
    return;
  }
  TSalaoDados salao(p.VarnelRede);
  const QString garcomItem = DbGarcomProduto->currentText().trimmed();
  // `garcomgeral`: the item's waiter becomes the sale's and the table's,
  // as the table stands (read).
  const bool garcomGeral = m_ajustes.GarcomGeral && !garcomItem.isEmpty();
  // The table typed (and the one in focus below), once for the item: as the
  // last item left it (the item's write checks it), else read.
  bool daUltimoItem = false;
  std::optional<TMesaLida> mesa;
  const bool mesaDigitada = DbMesa->isVisible();
  if (mesaDigitada) {
    mesa = mesaDoItem(DbMesa->text().trimmed(), !garcomGeral, daUltimoItem);
    if (!mesa) {
      MostrarMensagem(apelido() + QStringLiteral(", Mesa [") + DbMesa->text().trimmed() +
                          QStringLiteral("] não existe ou não está disponível em tela. Verifique !!!"),
                      kAtencao, QStringLiteral("ERRO"));
      FocarDbMesa();
      return;
    }
  }

  // The product: a scale label by its prefix, else the code as typed,
  // padded, or the supplier's.
  TEntradaSalaoDados dados(p.VarnelRede);
  const bool etiqueta = ComecaComPrefixoBalanca(entrada, m_ajustes.CodigoFilizola, m_ajustes.CodigoToledo);
  m_etiquetaBalanca = etiqueta ? entrada : QString();
  QString achado;
  std::optional<TProdutoEntrada> produto = dados.PrimeiroProduto(
      etiqueta ? RegrasSalao::BuscasEtiqueta(entrada) : RegrasSalao::BuscasCodigo(entrada), empresa, &achado);
  if (etiqueta && !produto)
    MostrarMensagem(apelido() + RegrasSalao::EtiquetaSemProduto(entrada), kAtencao, QStringLiteral("OK"));
  if (!produto) {
    DEntrada->clear();
    MostrarMensagem(apelido() + QStringLiteral(", Código do Produto não Encontrado !!!"), kAtencao,
                    QStringLiteral("OK"));
    terminar();
    return;
  }
  DEntrada->setText(achado);
  // Another company's stock: the same code in that company.
  if (!produto->EmpresaBaixa.isEmpty())
    if (auto outra = dados.Produto({"codigo", produto->Codigo}, produto->EmpresaBaixa)) produto = outra;

  // Checks.
  if (DbGarcomProduto->isVisible() && garcomItem.isEmpty() && m_ajustes.GarcomPorProdutoBranco) {
    MostrarMensagem(apelido() + QStringLiteral(", Defina o nome do Garçom !!!"), kAtencao, QStringLiteral("OK"));
    TFormProceda::FocaControle(DbGarcomProduto);
    return;
  }
  if (!produto->Observacao.trimmed().isEmpty())
    MostrarMensagem(produto->Observacao, QStringLiteral("Informativo"), QStringLiteral("OK"));
  double qtde = RotinasNumero::TextoParaValor(QtdeProdutos->text());
  // A weighable product weighs on the scale: its weight is the quantity.
  if (produto->Pesavel.trimmed() == QLatin1String("S"))
    if (const auto peso = PesoParaItem()) qtde = *peso;
  if (RegrasSalao::AvisaEstoqueMinimo(produto->Minimo, produto->Saldo, produto->TipoProduto,
                                      m_ajustes.AlertaSaldoNegativo))
    MostrarMensagem(apelido() + QStringLiteral(", Estoque abaixo do mínimo. Saldo [ ") +
                        RotinasNumero::TextoGeral(produto->Saldo) + QStringLiteral(" ] Estoque Mínimo [ ") +
                        RotinasNumero::TextoGeral(produto->Minimo) + QStringLiteral(" ]"),
                    kAtencao, QStringLiteral("OK"));
  const double preco = RegrasSalao::PrecoMesa(mesa && mesa->PrecoPromocao == QLatin1String("S"),
                                              produto->PrecoVenda, produto->PrecoPromocao);

  double total = qtde * preco;
  if (etiqueta)
    if (const auto valor = ValorEtiquetaBalanca(entrada)) {
      total = *valor;
      qtde = TFormProceda::QuantidadePorValor(total, preco);
    }
  std::optional<double> percentual;
  const bool delivery = Pagina() == TPagina::Delivery;
  std::optional<TMesaLida> focada;
  if (!delivery)
    focada = mesaDigitada && mesa && mesa->Mesa == MesaFocada() ? mesa
                                                                : mesaDoItem(MesaFocada(), !garcomGeral, daUltimoItem);
  TItemSalao item;
  std::optional<QDateTime> pedido;
  QString numero;
  for (;;) {
    // The sale of the table, the map's refresh held meanwhile: the one on
    // screen when the table holds it as it is.
    TempoRefresh.stop();
    const bool pedidoAberto = delivery && !NumeroVendaAtual().isEmpty() && !db.VendaX.Vazio();
    const bool naTela = !delivery && vendaDaMesaNaTela(focada);
    if (naTela) abrirVenda(focada->NumeroVenda, true, false);
    numero = pedidoAberto || naTela ? NumeroVendaAtual() : CriaVenda();
    if (TempoRefresh.property("Tag").toInt() == 1) TempoRefresh.start();
    if (numero.isEmpty()) return;
    if (!percentual) percentual = garcomItem.isEmpty() ? 0 : dados.PercentualGarcom(garcomItem);
    // The tip item takes the rate of the last product entered.
    UltimoIcms = aliquotaIcms(produto->Tributaria);
    item = TItemSalao{};
    item.Numero = numero;
    item.Empresa = empresa;
    item.Valores = {{QStringLiteral("empresa"), empresa},
                    {QStringLiteral("numero"), numero},
                    {QStringLiteral("maquina"), db.VendaX.Campo(QStringLiteral("maquina"))},
                    {QStringLiteral("data"), db.VendaX.Campo(QStringLiteral("data"))},
                    {QStringLiteral("codigo"), produto->Codigo},
                    {QStringLiteral("codigofornecedor"), produto->CodigoFornecedor},
                    {QStringLiteral("descricao"), produto->Descricao},
                    {QStringLiteral("unidade"), produto->Unidade},
                    {QStringLiteral("detalhada"), RegrasSalao::DetalhadaComNota(produto->Detalhada, EdObsCozinha())},
                    {QStringLiteral("icms"), UltimoIcms},
                    {QStringLiteral("sittrib"), produto->Tributaria},
                    {QStringLiteral("precovenda"), preco},
                    {QStringLiteral("qtde"), qtde},
                    {QStringLiteral("total"), total},
                    {QStringLiteral("tipo"), db.VendaX.Texto(QStringLiteral("tipo"))},
                    {QStringLiteral("vendedor"), garcomItem},
                    {QStringLiteral("comissao"), *percentual},
                    {QStringLiteral("vlcomissao"), RegrasMelvora::ComissaoItem(total, *percentual)},
                    {QStringLiteral("empresabaixa"), produto->Empresa}};
    item.Produto = produto->DoItem;
    const bool mesaNumerada = !delivery && RotinasNumero::TextoParaInteiro(MesaFocada()) > 0;
    // The table as it stands: opened just now, it is read again.
    const auto daMesa = naTela ? focada : salao.LerMesa(MesaFocada(), empresa);
    if (mesaNumerada && daMesa) item.RecnoMesa = daMesa->Recno;
    item.MesaDoUltimoItem = naTela && daUltimoItem;
    item.PromocaoDaMesa = daMesa ? daMesa->PrecoPromocao : QString();
    if (garcomGeral &&
        !(garcomItem == NomeVendedor->text().trimmed() && daMesa && garcomItem == daMesa->Garcom.trimmed()))
      item.GarcomGeral = garcomItem;
    bool mesaMudou = false;
    pedido = db.LancarItemSalao(item, &mesaMudou);
    lembrarMesaDoUltimoItem(pedido && item.RecnoMesa > 0, daMesa, MesaFocada(), item);
    if (!mesaMudou) break;
    // Another station changed the table since the last item: as it stands.
    focada = salao.LerMesa(MesaFocada(), empresa);
    daUltimoItem = false;
  }
  if (!pedido) {
    if (delivery)
      MontaDelivery(numero);
    else
      abrirVenda(numero);
    return;
  }
  if (!item.GarcomGeral.isEmpty()) DefinirNomeVendedor(item.GarcomGeral);
  QtdeProdutos->setText(QStringLiteral("1"));
  // The map quietly (as the refresh timer rebuilds it): a notice for every
  // item would only flicker. The table posted on moves in place (the timer
  // reads the map again).
  if (delivery) {
    // The order list again, on this order.
    MontaDelivery(numero);
  } else {
    if (item.RecnoMesa > 0)
      MontaMesaComPedido(item.RecnoMesa, *pedido);
    else
      MontaMesa(&TempoRefresh);
    // The item's save has just checked the items held against the sale's,
    // and the header held took what it stored. The grid on the item just
    // posted (the last by record number), moved there once: through the
    // first line, the grid would scroll to the top and back at every item.
    lerVenda(numero, true, !cabecalhoDaVenda(numero));
    db.VendaDet.Ultimo();
    mostrarVenda(true);
    if (const int ultima = DbgVenda->rowCount() - 1; ultima >= 0 && DbgVenda->currentRow() != ultima)
      DbgVenda->setCurrentCell(ultima, 0);
  }
  terminar();
}

void TRestaurante::lembrarMesaDoUltimoItem(bool lancado, const std::optional<TMesaLida>& mesa,
                                           const QString& mostrada, const TItemSalao& item) {
  if (!lancado || !mesa) {
    m_mesaDoUltimoItem.reset();
    return;
  }
  m_mesaDoUltimoItem = *mesa;
  m_mesaDoUltimoItem->Mesa = mostrada;
  m_mesaDoUltimoItem->NumeroVenda = item.Numero;
  m_mesaDoUltimoItem->Situacao = QStringLiteral("F");
  if (!item.GarcomGeral.isEmpty()) m_mesaDoUltimoItem->Garcom = item.GarcomGeral;
}

std::optional<TMesaLida> TRestaurante::mesaDoItem(const QString& mesa, bool podeSerDoUltimo, bool& daUltimoItem) {
  daUltimoItem = podeSerDoUltimo && m_mesaDoUltimoItem && m_mesaDoUltimoItem->Mesa == mesa &&
                 m_mesaDoUltimoItem->NumeroVenda == NumeroVendaAtual();
  if (daUltimoItem) return m_mesaDoUltimoItem;
  TFormProceda& p = hub();
  return TSalaoDados(p.VarnelRede).LerMesa(mesa, p.EmpresaPadrao.Text);
}

// ---------------------------------------------------------------------------
// Keys

bool TRestaurante::DEntradaKeyDown(QWidget* campo, QKeyEvent* k) {
  ReiniciarTempoFilme();
  const Qt::KeyboardModifiers m = k->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::ShiftModifier);
  if (m == Qt::ControlModifier && k->key() == Qt::Key_Delete) return true;
  if (m == Qt::AltModifier) {
    switch (k->key()) {
      case Qt::Key_I:
        BtTransferenciaItemClick();
        break;
      case Qt::Key_T:
        BtTransferenciaMesaClick();
        break;
      case Qt::Key_R:
        if (BtRelatorioRestaurante->isVisible()) BtRelatorioRestauranteClick();
        break;
      case Qt::Key_E:
        if (BtReimpressaoCozinha->isVisible()) BtImpClick(BtReimpressaoCozinha);
        break;
      case Qt::Key_P:
        FocarDbgVenda();
        break;
      case Qt::Key_C:
        FocarEntrada();
        break;
      case Qt::Key_M:
        FocarDbMesa();
        break;
      case Qt::Key_D:
        ObservacaoCozinhaAltD();
        break;
      case Qt::Key_O:
        FocarDbPessoas();
        break;
      case Qt::Key_G:
        TFormProceda::FocaControle(DbGarcomProduto);
        break;
      case Qt::Key_Q:
        if (!MelvoraDb || MelvoraDb->VendaDet.Vazio()) {
          TFormProceda::FocaControle(QtdeProdutos);
        } else {
          FocarDbgVenda();
          DbgVenda->setCurrentCell(std::max(DbgVenda->currentRow(), 0), 4);
        }
        break;
      default:
        // Other Alt keys reach the labels' shortcuts.
        return false;
    }
    return true;
  }
  if (k->key() == Qt::Key_Insert) return true;
  if (m != Qt::NoModifier || k->key() < Qt::Key_F2 || k->key() > Qt::Key_F12) return false;
  switch (k->key()) {
    case Qt::Key_F2:
      if (BtRestauranteProduto->isVisible()) EstokClick();
      break;
    case Qt::Key_F3:
      if (BtRestauranteCliente->isVisible()) VerClienteClick();
      break;
    case Qt::Key_F4:
      if (BtRestauranteExcluir->isVisible()) ExcluirClick();
      break;
    case Qt::Key_F5:
      if (BtRestaurantePagar->isVisible()) ComoPagarClick();
      break;
    case Qt::Key_F6:
      if (ImpDelivery->isVisible())
        ImpDeliveryClick();
      else if (BtPreConta->isVisible())
        PreContaClick();
      break;
    case Qt::Key_F7:
      CalcularClick();
      break;
    case Qt::Key_F8:
      VendedorClick();
      break;
    case Qt::Key_F9:
      BtPizzaClick();
      break;
    case Qt::Key_F10:
      if (BtRestauranteDesconto->isVisible()) DescontoClick();
      break;
    case Qt::Key_F11:
      UtilClick();
      break;
    case Qt::Key_F12:
      BtImpClick(BtImp);
      break;
    default:
      break;
  }
  Q_UNUSED(campo);
  return true;
}

bool TRestaurante::DbgVendaKeyPress(QWidget* campo, QKeyEvent* k) {
  ReiniciarTempoFilme();
  if (k->key() == Qt::Key_Escape) {
    SairClick();
    return true;
  }
  if (campo == QtdeProdutos && k->text() == QLatin1String(".")) {
    QtdeProdutos->insert(QStringLiteral(","));
    return true;
  }
  if (campo == DbMesa && m_ajustes.ImpGrupoAutomatico && !DbMesa->isReadOnly() && !k->text().isEmpty() &&
      k->text().at(0).isPrint()) {
    // Another table being typed: the kitchen gets what is still pending on
    // the table in focus before the hall moves away from it.
    QString mesa = DbMesa->text();
    if (DbMesa->hasSelectedText())
      mesa.replace(DbMesa->selectionStart(), DbMesa->selectedText().size(), k->text());
    else
      mesa.insert(DbMesa->cursorPosition(), k->text());
    // The print runs as the key's own does without a sender, but the focus
    // stays here: leaving would take the half-typed number as the table.
    // Once per table typed: the key that first makes it another table.
    const QString antes = DbMesa->text(), focada = MesaFocada();
    const bool jaOutra = antes.size() >= 2 && antes != focada;
    if (mesa.size() >= 2 && !focada.isEmpty() && mesa != focada && !jaOutra) ImprimirPendentes();
    return false;
  }
  if (!ehEnterItens(k)) return false;
  if (campo == DbPessoas_) {
    if (!DbMesa->text().trimmed().isEmpty())
      TFormProceda::FocaControle(QtdeProdutos);
    else
      FocarDbMesa();
  } else if (campo == DbMesa) {
    focusNextChild();
  } else if (campo == QtdeProdutos) {
    FocarEntrada();
  } else if (campo == DbGarcomProduto) {
    const QString garcom = DbGarcomProduto->currentText().trimmed();
    if (NomeVendedor->text().trimmed().isEmpty()) DefinirNomeVendedor(garcom);
    if (garcom.isEmpty()) return true;
    if (DEntrada->text().trimmed().isEmpty())
      TFormProceda::FocaControle(QtdeProdutos);
    else
      FocarEntrada();
  } else if (campo == DbgVenda) {
    const int coluna = DbgVenda->currentColumn();
    if (coluna + 1 < DbgVenda->columnCount())
      DbgVenda->setCurrentCell(DbgVenda->currentRow(), coluna + 1);
    else
      FocarDbMesa();
  } else {
    return false;
  }
  return true;
}

// ---------------------------------------------------------------------------
// Product search, customer, waiter

void TRestaurante::EstokClick() {
  TFormProceda& p = hub();
  if (RotinasNumero::TextoParaValor(QtdeProdutos->text()) <= 0) QtdeProdutos->setText(QStringLiteral("1"));
  p.Produto.Text.clear();
  if (Vizinhos().ChamarModulo)
    Vizinhos().ChamarModulo(QStringLiteral("TListaProdutosCaixa.Mostrar"),
                            {p.EmpresaPadrao.Text, QStringLiteral("TRestaurante"), QStringLiteral("N"),
                             m_ajustes.ExibirMateriaPrima ? QString()
                                                          : QStringLiteral("TipoProduto<>'Matéria Prima'")});
  const QString codigo = p.Produto.Text.trimmed();
  if (codigo.isEmpty()) return;
  DEntrada->setText(codigo);
  LancarProduto();
}

void TRestaurante::VendedorClick() {
  TFormProceda& p = hub();
  LbVendedor->setText(QStringLiteral(" Definição do ") + PnGarcon->text());
  TEntradaSalaoDados dados(p.VarnelRede);
  QStringList nomes = dados.Garcons(p.EmpresaPadrao.Text, false);
  if (nomes.isEmpty()) {
    MostrarMensagem(apelido() + QStringLiteral(", não existe nenhum funcionário cadastrado como Garçom na tabela de "
                                               "Vendedor/Funcionário será exibido todos os existentes !!!"),
                    QStringLiteral("Operação Incorreta"), QStringLiteral("OK"));
    nomes = dados.Garcons(p.EmpresaPadrao.Text, true);
  }
  ListaVendedores->clear();
  ListaVendedores->addItems(nomes);
  // None chosen beforehand (the cursor on the first, unmarked): the arrows
  // choose one the waiter sees marked.
  ListaVendedores->clearSelection();
  if (!nomes.isEmpty()) ListaVendedores->setCurrentRow(0, QItemSelectionModel::NoUpdate);
  TempoRefresh.stop();
  PnVendedor->raise();
  TFormProceda::CentralizaPainel(PnVendedor, ListaVendedores, width(), height(), true);
}

void TRestaurante::VendedorSigaClick() {
  // Only a waiter shown marked is taken: an Enter on the list before any was
  // chosen marks the one under the cursor.
  const QList<QListWidgetItem*> marcados = ListaVendedores->selectedItems();
  if (marcados.isEmpty()) {
    if (QListWidgetItem* atual = ListaVendedores->currentItem()) atual->setSelected(true);
    return;
  }
  QListWidgetItem* escolhido = marcados.first();
  const QString nome = escolhido->text();
  TFormProceda& p = hub();
  PnVendedor->hide();
  if (TempoRefresh.property("Tag").toInt() == 1) TempoRefresh.start();
  DefinirNomeVendedor(nome);
  if (Pagina() == TPagina::Delivery) {
    // The open order takes the delivery man; with none a new order starts.
    TMelvoraDb& db = *MelvoraDb;
    if (!NumeroVendaAtual().isEmpty() && !db.VendaX.Vazio() && !NomeCliente().trimmed().isEmpty()) {
      if (db.GravarGarcomMesa(0, NumeroVendaAtual(), nome, false)) MontaDelivery(NumeroVendaAtual());
    } else {
      BtIncluirDeliveryClick();
    }
    return;
  }
  const auto mesa = TSalaoDados(p.VarnelRede).LerMesa(MesaFocada(), p.EmpresaPadrao.Text);
  if (mesa && MelvoraDb->GravarGarcomMesa(mesa->Recno, mesa->NumeroVenda, nome, m_ajustes.GarcomPadraoMesa))
    MelvoraDb->Scroll();
  FocarEntrada();
  // What was typed before the waiter was asked goes on being typed.
  if (!DEntrada->text().isEmpty()) {
    DEntrada->deselect();
    DEntrada->end(false);
  }
}

void TRestaurante::VendedorSaidaClick() {
  PnVendedor->hide();
  if (TempoRefresh.property("Tag").toInt() == 1) TempoRefresh.start();
  if (DbMesa->isVisible())
    FocarDbMesa();
  else
    FocarEntrada();
}

void TRestaurante::montarPainelVendedor() {
  PnVendedor = new QFrame(this);
  PnVendedor->setObjectName(QStringLiteral("PnVendedor"));
  PnVendedor->setFrameShape(QFrame::Box);
  PnVendedor->setAutoFillBackground(true);
  auto* l = new QVBoxLayout(PnVendedor);
  LbVendedor = new QLabel(PnVendedor);
  LbVendedor->setObjectName(QStringLiteral("LbVendedor"));
  l->addWidget(LbVendedor);
  ListaVendedores = new QListWidget(PnVendedor);
  ListaVendedores->setObjectName(QStringLiteral("ListaVendedores"));
  ListaVendedores->installEventFilter(this);
  connect(ListaVendedores, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem*) { rodar([this] { VendedorSigaClick(); }); });
  l->addWidget(ListaVendedores);
  PnVendedor->resize(360, 300);
  PnVendedor->hide();
}

bool TRestaurante::ListaVendedoresKeyPress(QKeyEvent* k) {
  if (ehEnterItens(k)) {
    VendedorSigaClick();
    return true;
  }
  if (k->key() == Qt::Key_Escape) {
    VendedorSaidaClick();
    return true;
  }
  return false;
}

// ---------------------------------------------------------------------------
// A table chosen on the map

void TRestaurante::ArvoreItem(QListWidgetItem* item) {
  if (!item || !MelvoraDb) return;
  const QString mesa = item->data(Qt::UserRole).toString();
  if (mesa == MesaFocada()) return;
  m_mesaDoUltimoItem.reset();
  TFormProceda& p = hub();
  DefinirMesaFocada(mesa);
  const auto lida = TSalaoDados(p.VarnelRede).LerMesa(mesa, p.EmpresaPadrao.Text);
  EdEmpresaFocada->setText(lida && !lida->Empresa.isEmpty() ? lida->Empresa : p.EmpresaPadrao.Text);
  if (!m_ajustes.MesaFixa.trimmed().isEmpty()) DbMesa->setText(m_ajustes.MesaFixa);
  MelvoraDb->Scroll();
  DefineBotaoServico(mesa);
  if (!NumeroVendaAtual().isEmpty() && MelvoraDb->VendaX.Numero(QStringLiteral("total")) == 0) {
    MelvoraDb->SomaTotal(NumeroVendaAtual(), QString(), QString(), &MelvoraDb->VendaX);
    MelvoraDb->Scroll();
  }
}
