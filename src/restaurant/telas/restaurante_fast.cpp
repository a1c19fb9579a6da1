// The fast-food picture lists of the hall: groups, the products of the group
// chosen and the kits, each an icon with its caption; choosing a product
// shows its name and prices, a double click or a kit posts through the
// fast-food posting.
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QVBoxLayout>

#include "restaurant/dados/entrada_salao_dados.h"
#include "restaurant/dados/fast_salao_dados.h"
#include "restaurant/regras/entrada_salao.h"
#include "restaurant/telas/restaurante.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "stock/telas/estoque_cadastro.h"

using AtalhosHub::apelido;
using AtalhosHub::hub;

namespace {

// The list belongs to pai through Qt's parent link, so callers keep the pointer without deleting
// it. Static movement keeps a drag from pulling a picture out of its place.
QListWidget* listaFast(QWidget* pai, const char* nome) {
  auto* l = new QListWidget(pai);
  l->setObjectName(QString::fromLatin1(nome));
  l->setViewMode(QListView::IconMode);
  l->setResizeMode(QListView::Adjust);
  l->setMovement(QListView::Static);
  l->setIconSize(QSize(48, 48));
  l->setWordWrap(true);
  return l;
}

// The lists' pictures, looked up once per filling.
void encherListaFast(QListWidget* lista, const std::vector<TFiguraFast>& figuras) {
  // ImagensFastFood is a hook that may be unset; the image list is then empty, the index test
  // below fails for an index of zero or more, and the lists show captions alone.
  const QList<QPixmap> imagens =
      TEstoqueCadastro::ImagensFastFood ? TEstoqueCadastro::ImagensFastFood() : QList<QPixmap>();
  lista->clear();
  for (const TFiguraFast& f : figuras) {
    auto* item = new QListWidgetItem(f.Legenda, lista);
    // The description travels with the item because the group and kit click handlers look their
    // data up by it, not by the caption shown.
    item->setData(Qt::UserRole, f.Descricao);
    if (f.Imagem < imagens.size()) item->setIcon(QIcon(imagens.at(f.Imagem)));
  }
}

}  // namespace

void TRestaurante::montarListasFast() {
  // The fast-food face shows them; they wait hidden on the hall.
  ListGrupo = listaFast(this, "ListGrupo");
  ListProduto = listaFast(this, "ListProduto");
  PnKit = new QFrame(this);
  PnKit->setObjectName(QStringLiteral("PnKit"));
  auto* l = new QVBoxLayout(PnKit);
  ListKit = listaFast(PnKit, "ListKit");
  l->addWidget(ListKit);
  LbFastDescricao = new QLabel(this);
  LbFastUnitario = new QLabel(this);
  LbFastTotal = new QLabel(this);
  QtdeFast = new QLineEdit(QStringLiteral("1"), this);
  QtdeFast->setObjectName(QStringLiteral("QtdeFast"));
  for (QWidget* w : std::initializer_list<QWidget*>{ListGrupo, ListProduto, PnKit, LbFastDescricao, LbFastUnitario,
                                                    LbFastTotal, QtdeFast})
    w->hide();
  connect(ListGrupo, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* i) { MontaProduto(i->data(Qt::UserRole).toString()); });
  // Refilling the list can report row -1, meaning no current row, which must not reach the product
  // lookup. A valid row is the index into CodigosFast.
  connect(ListProduto, &QListWidget::currentRowChanged, this, [this](int linha) {
    if (linha >= 0) EscolheProduto(linha);
  });
  // No product is passed on: selecting the row has already run EscolheProduto, and
  // BtFastLancarClick works from the fields it left.
  connect(ListProduto, &QListWidget::itemDoubleClicked, this, [this] { BtFastLancarClick(); });
  connect(ListKit, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* i) { EscolheKit(i->data(Qt::UserRole).toString()); });
}

// Fills the group list and goes straight on to the products of the first group, so the product
// list has content before anything is tapped.
void TRestaurante::MontaGrupo() {
  const auto grupos = TFastDados(hub().VarnelRede).Grupos();
  encherListaFast(ListGrupo, grupos);
  if (!grupos.empty()) {
    MontaProduto(grupos.front().Descricao);
    return;
  }
  // No group at all: told, and every product of the register offered, as
  // for a group without products.
  TFormProceda& p = hub();
  MostrarMensagem(apelido() + QStringLiteral(", não existe nenhum Grupo de Produtos cadastrado, serão exibidos todos "
                                             "os itens do cadastro !!!"),
                  kAtencao, QStringLiteral("OK"));
  const bool materiaPrima = p.OpcaoAtiva(QStringLiteral("exibirmatprimafast"));
  mostrarProdutosFast(TFastDados(p.VarnelRede).Produtos(QString(), p.EmpresaPadrao.Text, materiaPrima, true));
}

// Asks for the group's own products first. An empty answer is told to the operator, and the same
// query is repeated with its last argument true, which lifts the limit to the group.
void TRestaurante::MontaProduto(const QString& grupo) {
  TFormProceda& p = hub();
  TFastDados dados(p.VarnelRede);
  const bool materiaPrima = p.OpcaoAtiva(QStringLiteral("exibirmatprimafast"));
  auto produtos = dados.Produtos(grupo, p.EmpresaPadrao.Text, materiaPrima, false);
  if (produtos.empty()) {
    MostrarMensagem(apelido() + QStringLiteral(", não existem produtos relacionados ao Grupo [") + grupo +
                        QStringLiteral("] serão exibidos todos os itens do cadastro !!!"),
                    kAtencao, QStringLiteral("OK"));
    produtos = dados.Produtos(grupo, p.EmpresaPadrao.Text, materiaPrima, true);
  }
  mostrarProdutosFast(produtos);
}

void TRestaurante::mostrarProdutosFast(const std::vector<TFiguraFast>& produtos) {
  if (produtos.empty())
    MostrarMensagem(apelido() + QStringLiteral(", não existe nenhum produto cadastrado para o Fast Food: cadastre os "
                                               "produtos no Cadastro de Estoque !!!"),
                    kAtencao, QStringLiteral("OK"));
  // The codes grow with the list: a group may hold any number of products.
  CodigosFast.clear();
  QStringList semImagem;
  for (const TFiguraFast& f : produtos) {
    CodigosFast << f.Codigo;
    if (f.SemImagem) semImagem << f.Descricao;
  }
  encherListaFast(ListProduto, produtos);
  if (!semImagem.isEmpty())
    MostrarMensagem(apelido() + QStringLiteral(", existem produtos sem imagem relacionada essa mensagem aparecerá "
                                               "enquanto o problema não for solucionado, entre no cadastro de "
                                               "estoque e defina as imagens nos produtos, a seguir alguns produtos "
                                               "sem imagem ...\n") +
                        RegrasSalao::ProdutosSemImagem(semImagem),
                    kAtencao, QStringLiteral("OK"));
}

void TRestaurante::MontaKit() {
  const auto kits = TFastDados(hub().VarnelRede).Kits();
  encherListaFast(ListKit, kits);
  // No kit: the groups take the kit panel's room.
  PnKit->setVisible(!kits.empty() && ListGrupo->isVisible());
  // The panel's own visibility, set just above, also asks whether ListGrupo is really on screen.
  // MontaKit therefore has to run after the fast-food panel is shown, or the kits stay hidden.
  ListKit->setVisible(!kits.empty());
}

// Leaves the product in CodigoFast, PrecoFast and AliquotaFast for BtFastLancarClick, and shows
// name, unit price and price times quantity. A price of 4.50 with "2" in QtdeFast shows a total of
// 9.00. A product not found leaves the earlier choice as it was.
void TRestaurante::EscolheProduto(int posicao) {
  TFormProceda& p = hub();
  if (posicao < 0 || posicao >= CodigosFast.size()) return;
  const auto produto = TFastDados(p.VarnelRede).Produto(CodigosFast.at(posicao), p.EmpresaPadrao.Text);
  if (!produto) {
    MostrarMensagem(apelido() + QStringLiteral(", Produto não localizado !!!"), kAtencao, QStringLiteral("OK"));
    return;
  }
  CodigoFast = produto->Codigo;
  PrecoFast = produto->PrecoVenda;
  AliquotaFast = TEntradaSalaoDados(p.VarnelRede).AliquotaIcms(produto->Tributaria);
  LbFastDescricao->setText(produto->Descricao);
  LbFastUnitario->setText(RotinasNumero::TextoSimples(PrecoFast, 2));
  LbFastTotal->setText(
      RotinasNumero::TextoSimples(PrecoFast * RotinasNumero::TextoParaValor(QtdeFast->text()), 2));
}

// Posts a kit as separate lines, one for each component found. Every round fills the same fields a
// tapped product would and then calls BtFastLancarClick, so a kit follows the posting rules of
// single products and goes to the order or the table according to the page shown.
void TRestaurante::EscolheKit(const QString& descricao) {
  TFormProceda& p = hub();
  TFastDados dados(p.VarnelRede);
  const auto itens = dados.ItensKit(p.EmpresaPadrao.Text, descricao);
  if (itens.empty()) {
    MostrarMensagem(apelido() + QStringLiteral(", código do kit [") + descricao + QStringLiteral("] não localizado !!!"),
                    kAtencao, QStringLiteral("OK"));
    return;
  }
  for (const TItemKit& item : itens) {
    const auto produto = dados.Produto(item.CodigoProduto, p.EmpresaPadrao.Text);
    if (!produto) {
      MostrarMensagem(apelido() + QStringLiteral(", Produto [") + item.CodigoProduto +
                          QStringLiteral("] não localizado !!!"),
                      kAtencao, QStringLiteral("OK"));
      // A missing component is told and passed over; the remaining ones are still launched.
      continue;
    }
    // The quantity goes through the edit field because BtFastLancarClick reads it from there. It
    // has to be set again in each round, as a launch puts the field back to "1".
    QtdeFast->setText(RotinasNumero::TextoSimples(item.Qtde, 0));
    CodigoFast = produto->Codigo;
    // The kit line's price type and value, together with the product's four prices, decide the
    // unit price, so it may differ from the sale price EscolheProduto would use.
    PrecoFast = RegrasSalao::PrecoDoKit(item.TipoPreco, item.Valor, produto->PrecoVenda, produto->PrecoPromocao,
                                        produto->PrecoRevenda, produto->PrecoPromocaoRevenda);
    AliquotaFast = TEntradaSalaoDados(p.VarnelRede).AliquotaIcms(produto->Tributaria);
    BtFastLancarClick();
  }
}
