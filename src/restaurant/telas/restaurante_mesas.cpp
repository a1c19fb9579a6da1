// The table map of the hall: the map of icons and its legend, the grid of
// the linear page with its colours, the table in focus, the page change and
// a table given to a customer.
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <optional>

#include "restaurant/dados/salao_dados.h"
#include "restaurant/melv_arq.h"
#include "restaurant/regras/melvora_regras.h"
#include "restaurant/telas/restaurante.h"
#include "shared/entrada_recusada.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/dados/configuracao.h"
#include "shared/variaveis.h"

using AtalhosHub::apelido;
using AtalhosHub::hub;

namespace {

// Both roles live on cells of the table grid: the state on column 1, the smoker flag on column 0.
// Qt::UserRole itself is taken: it holds the record number in the grid and the table's name on the
// map.
constexpr int kSituacaoMesa = Qt::UserRole + 1;
constexpr int kFumanteMesa = Qt::UserRole + 2;
// The icon an item of the map shows (-1: none).
constexpr int kIconeMapa = Qt::UserRole + 3;

// The smoker glyph on white (`Fumante`) or on the selection's yellow
// (`FumanteAmarelo`).
QPixmap glifoFumante(const QColor& fundo) {
  // The pixmap is opaque, so it is filled with the row's own background; otherwise the glyph would
  // show as a box on striped or selected rows.
  QPixmap p(22, 10);
  p.fill(fundo);
  QPainter pintor(&p);
  pintor.fillRect(QRect(1, 3, 15, 4), Qt::white);
  pintor.setPen(Qt::darkGray);
  pintor.drawRect(QRect(1, 3, 15, 4));
  pintor.fillRect(QRect(16, 3, 4, 5), QColor(230, 90, 0));
  return p;
}

// `DbgMesasDrawDataCell`: the state's colours, the even rows' background,
// the selection in yellow and the smoker glyph.
class TPinturaMesas : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // Draws the whole cell without calling the base class, so Qt's own selection and focus marks do
  // not appear. The state is read from column 1 whichever column is being painted, which gives the
  // row one colour throughout.
  void paint(QPainter* pintor, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override {
    const QString situacao = indice.siblingAtColumn(1).data(kSituacaoMesa).toString();
    QColor fundo = Qt::white, letra = Qt::black;
    if (situacao.startsWith(QLatin1Char('F')) || situacao.startsWith(QLatin1Char('D')))
      letra = CorBgr(0xFF0000);
    else if (situacao.startsWith(QLatin1Char('C')) && Variaveis)
      letra = Variaveis->CorSolida.Color;
    // Rows count from zero, so index 1, the second row shown, is the first striped one.
    if ((indice.row() + 1) % 2 == 0) fundo = CorBgr(0xFFEEDF);
    const bool selecionada = opcao.state & QStyle::State_Selected;
    // Tested last because the selection must win over both the state's letter colour and the
    // stripe.
    if (selecionada) {
      fundo = CorBgr(0xFFFF);
      letra = Qt::black;
    }
    pintor->fillRect(opcao.rect, fundo);
    if (indice.column() == 0) {
      if (indice.data(kFumanteMesa).toString() == QLatin1String("S")) {
        const QScreen* tela = QGuiApplication::primaryScreen();
        // The offset depends on the screen's width and may come back empty, in which case no glyph
        // is drawn even for a smoker's table.
        if (const auto desloca = RegrasSalao::DeslocamentoFumante(tela ? tela->size().width() : 0))
          pintor->drawPixmap(opcao.rect.left() + *desloca, opcao.rect.top() + 1, glifoFumante(fundo));
      }
      return;
    }
    pintor->setPen(letra);
    pintor->drawText(opcao.rect.adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft, indice.data().toString());
  }
};

}  // namespace

// ---------------------------------------------------------------------------
// The map

void TRestaurante::MontaMesa(QObject* chamador) { montarMapa(chamador, std::nullopt); }

// Passing the refresh timer as the caller makes the rebuild quiet; the pair lets the held rows be
// updated instead of read again.
void TRestaurante::MontaMesaComPedido(qint64 recnoMesa, const QDateTime& pedido) {
  montarMapa(&TempoRefresh, std::pair(recnoMesa, pedido));
}

// The caller has two roles: the refresh timer means a quiet rebuild, with no notice and no focus
// change, while a widget receives the focus at the end. The icons are built on the map page, or
// once from whichever page comes first; the linear page then only has its current row placed.
void TRestaurante::montarMapa(QObject* chamador, std::optional<std::pair<qint64, QDateTime>> pedido) {
  TFormProceda& p = hub();
  const bool quieto = chamador == &TempoRefresh;
  const QString garcom = m_ajustes.PerfilLoja ? QStringLiteral("Vendedor") : QStringLiteral("Garçom");
  if (Pagina_->currentWidget() == PgPeriferica || !m_mapaMontado) {
    // The selection handler stays out of the rebuild.
    const QSignalBlocker semSelecao(Arvore);
    // The map is built under the program's notice, which leaves the hall
    // the keys: what the waiter types meanwhile is held for the hall's
    // field, not lost on the notice.
    std::optional<TOcupadaSobAviso> ocupado;
    // Declared after the signal blocker and kept to the end of this block, so it outlives the
    // notice and the focus change below.
    if (!quieto && isVisible()) ocupado.emplace(this, &p);
    if (!quieto) {
      p.Aviso(QStringLiteral("Montando Mesas"));
      QApplication::setOverrideCursor(Qt::WaitCursor);
      // Held off so the list does not repaint icon by icon; it must be switched on again before
      // the block ends.
      Arvore->setUpdatesEnabled(false);
      PnGarcon->setText(garcom);
    }
    std::vector<TMesaMapa>& mesas = m_mesasMapa;
    // Before the first build, -1 is passed as the count shown; it matches no list size, so a full
    // read is forced.
    lerMesasDoMapa(mesas, m_mapaMontado ? Arvore->count() : -1, ModoBalcao, pedido);
    // The icons kept in place: a rebuild changes only what changed.
    while (Arvore->count() > int(mesas.size())) delete Arvore->takeItem(Arvore->count() - 1);
    m_contagem = {};
    // With no idle limit the time stays null. Otherwise the clock offered by MelvoraDb is
    // preferred to the station's own.
    const QDateTime agora = m_ajustes.LimiteOcioso <= 0       ? QDateTime()
                            : MelvoraDb && MelvoraDb->Relogio ? MelvoraDb->Relogio()
                                                              : QDateTime::currentDateTime();
    for (int i = 0; i < int(mesas.size()); ++i) {
      TMesaMapa& m = mesas[size_t(i)];
      int icone = RegrasSalao::IconeMesa(m.Situacao);
      m_contagem.Contar(icone);
      // An open table without orders for too long turns idle (it was
      // counted active already).
      if (RegrasSalao::MesaFicaOciosa(m.Situacao, m.UltimoPedido, agora, m_ajustes.LimiteOcioso) && MelvoraDb &&
          MelvoraDb->MarcarOciosa(m.Recno)) {
        // Reached only when the idle mark was accepted; if it is refused, the table keeps its
        // icon. The held row is changed too, since the next rebuild may use it without reading the
        // database.
        icone = 3;
        m_contagem.Contar(icone);
        DadosSalao::OciosaNoMapa(m);
      }
      // The index rises from zero with no gaps, so an icon that has to be appended lands exactly
      // at its own row.
      QListWidgetItem* item = ItemDaLista(Arvore, i, m.Mesa, icone);
      // The table in focus stays the map's current one.
      if (m.Mesa == MesaFocada() && Arvore->currentItem() != item) Arvore->setCurrentItem(item);
    }
    m_mapaMontado = true;
    const auto legendas = m_contagem.Legendas();
    QtAtivas->setText(legendas[0]);
    QtPreConta->setText(legendas[1]);
    QtMesaLivre->setText(legendas[2]);
    QtSemconsumo->setText(legendas[3]);
    if (!quieto) {
      Arvore->setUpdatesEnabled(true);
      p.Aviso(QString());
      QApplication::restoreOverrideCursor();
      // A null caller, or one that is not a widget, leaves the focus where it is.
      if (auto* w = qobject_cast<QWidget*>(chamador)) TFormProceda::FocaControle(w);
    }
  }
  if (Pagina_->currentWidget() != PgLinear || !MelvoraDb) return;
  PnGarcon->setText(garcom);
  TRegistroEditavel& mesas = MelvoraDb->Mesasx;
  if (mesas.Vazio()) return;
  qint64 recno = 0;
  // Only a table in focus with a number above zero is searched for; with none, or none found,
  // recno stays 0 and the first record is taken.
  if (RotinasNumero::TextoParaInteiro(MesaFocada()) > 0) {
    TConsulta& q = mesas.Consulta;
    for (q.First(); !q.Eof(); q.Next())
      if (q.FieldByName(QStringLiteral("mesa")).AsString().compare(MesaFocada(), Qt::CaseInsensitive) == 0) {
        recno = q.FieldByName(QStringLiteral("recno")).AsInteger();
        break;
      }
  }
  if (recno > 0)
    mesas.IrPara(recno);
  else
    mesas.Primeiro();
  {
    // The grid follows the record just placed, matched by the record number in column 1. Signals
    // are blocked so this move is not taken for a row chosen by the user.
    const QSignalBlocker semLinha(DbgMesas);
    for (int i = 0; i < DbgMesas->rowCount(); ++i)
      if (DbgMesas->item(i, 1) && DbgMesas->item(i, 1)->data(Qt::UserRole).toLongLong() == mesas.Recno())
        DbgMesas->setCurrentCell(i, 1);
  }
  MelvoraDb->Scroll();
}

// The list passed in also holds the rows of the previous build. They are reused only while their
// count equals the icons shown and the order's table is found among them; otherwise everything is
// read.
void TRestaurante::lerMesasDoMapa(std::vector<TMesaMapa>& mesas, int mostradas, bool balcao,
                                  const std::optional<std::pair<qint64, QDateTime>>& pedido) {
  // An item's table moved in the rows held (the only change its write made
  // to the list); else every row read.
  if (pedido && mostradas == int(mesas.size()) && DadosSalao::PedidoNoMapa(mesas, pedido->first, pedido->second))
    return;
  mesas.clear();
  try {
    mesas = TSalaoDados(hub().VarnelRede).MesasDoMapa(m_ajustes.Filtro, balcao);
  } catch (const ErroBanco& e) {
    // After a database error the list stays empty, so the map loses its icons until a later read
    // succeeds; the error goes to the log only.
    hub().RegistraLog(QStringLiteral("Melvora"), e.Mensagem);
  }
}

// Text and icon are written only when they differ, so a rebuild with nothing new leaves the item
// untouched.
QListWidgetItem* TRestaurante::ItemDaLista(QListWidget* lista, int linha, const QString& mesa, int icone) {
  QListWidgetItem* item = lista->item(linha);
  if (!item) {
    item = new QListWidgetItem;
    // -2 is neither an icon nor the -1 for none, so the comparison below always sets the icon of a
    // new item.
    item->setData(kIconeMapa, -2);
    lista->addItem(item);
  }
  if (item->text() != mesa) {
    item->setText(mesa);
    // ArvoreItem takes the chosen table from this role, so it has to change together with the
    // text.
    item->setData(Qt::UserRole, mesa);
  }
  if (item->data(kIconeMapa).toInt() != icone) {
    // The test keeps -1 from being used as an index into the icons.
    item->setIcon(icone >= 0 ? m_iconesMesa[icone] : QIcon());
    item->setData(kIconeMapa, icone);
  }
  return item;
}

// Empty while the map has no icons; PaginaChange then keeps the table in focus as it was.
QString TRestaurante::PrimeiraMesaDoMapa() const {
  return Arvore->count() > 0 ? Arvore->item(0)->data(Qt::UserRole).toString() : QString();
}

// Rebuilds the grid from the Mesasx query. The walk moves the query's cursor, so its position is
// saved first and put back afterwards.
void TRestaurante::MontaGradeMesas() {
  // A table widget starts with a default delegate, so the type is checked, not just its presence.
  // The grid is the parent of the new one, which is installed once.
  if (!DbgMesas->itemDelegate() || !dynamic_cast<TPinturaMesas*>(DbgMesas->itemDelegate()))
    DbgMesas->setItemDelegate(new TPinturaMesas(DbgMesas));
  const QSignalBlocker semLinha(DbgMesas);
  DbgMesas->setRowCount(0);
  if (!MelvoraDb || MelvoraDb->Mesasx.Vazio()) return;
  TConsulta& q = MelvoraDb->Mesasx.Consulta;
  const int atual = q.RecNo();
  // The rows must exist before setItem can fill them.
  DbgMesas->setRowCount(q.RecordCount());
  int linha = 0;
  for (q.First(); !q.Eof(); q.Next(), ++linha) {
    const QString situacao = q.FieldByName(QStringLiteral("situacao")).AsString();
    auto* imagem = new QTableWidgetItem;
    imagem->setData(kFumanteMesa, q.FieldByName(QStringLiteral("fumante")).AsString());
    auto* mesa = new QTableWidgetItem(q.FieldByName(QStringLiteral("mesa")).AsString());
    mesa->setData(Qt::UserRole, q.FieldByName(QStringLiteral("recno")).AsInteger());
    // The raw state stays here for the painting; column 2 shows only its readable form.
    mesa->setData(kSituacaoMesa, situacao);
    DbgMesas->setItem(linha, 0, imagem);
    DbgMesas->setItem(linha, 1, mesa);
    DbgMesas->setItem(linha, 2, new QTableWidgetItem(RegrasMelvora::StatusMesa(situacao)));
  }
  q.SetRecNo(atual);
  const int largura = DbgMesas->viewport()->width();
  // The widths are percentages of the visible area in whole pixels: a share of 33 in 250 pixels
  // gives 82.
  for (int c = 0; c < 3; ++c) DbgMesas->setColumnWidth(c, largura * RegrasSalao::kLargurasMesas[size_t(c)] / 100);
}

// ---------------------------------------------------------------------------
// The table in focus

void TRestaurante::SetaMesaPerifericaNovo(const QString& mesa) {
  // Forgotten before the focus moves, so the next item reads its table again instead of using the
  // copy left by the last one.
  m_mesaDoUltimoItem.reset();
  DefinirMesaFocada(mesa);
  if (MelvoraDb) MelvoraDb->Scroll();
  DefineBotaoServico(mesa);
}

void TRestaurante::DbMesaEnter() {
  if (!DbMesa->isReadOnly()) DbMesa->setStyleSheet(QStringLiteral("background-color: #FFFF80;"));
  DbMesa->selectAll();
  // Both calls are needed: when the index is already -1, setting it again would leave a typed name
  // in the box.
  DbGarcomProduto->setCurrentIndex(-1);
  DbGarcomProduto->setEditText(QString());
  MudaTituloProdutos();
  if (MelvoraDb) DefinirDbPessoas(MelvoraDb->VendaX.Texto(QStringLiteral("frete")));
}

// Returns false only when the table is refused, with the focus sent back to the field. An empty
// field is accepted and leaves the table in focus unchanged.
bool TRestaurante::DbMesaSaida() {
  const QString digitado = DbMesa->text().trimmed();
  if (digitado.isEmpty()) return true;
  const QString mesa = RegrasSalao::MesaDigitada(digitado);
  if (!DbMesa->isReadOnly()) DbMesa->setText(mesa);
  // The check applies the hall's filter, so a table that exists but is filtered out is refused as
  // well.
  if (!TSalaoDados(hub().VarnelRede).MesaVisivel(m_ajustes.Filtro, mesa)) {
    MostrarMensagem(apelido() + QStringLiteral(", Mesa [") + mesa +
                        QStringLiteral("] não existe ou não está disponível em tela. Verifique !!!"),
                    kAtencao, QStringLiteral("ERRO"));
    FocarDbMesa();
    return false;
  }
  m_mesaDoUltimoItem.reset();
  DefinirMesaFocada(mesa);
  MelvoraDb->Scroll();
  DefineBotaoServico(mesa);
  // Only a sale whose total reads zero is summed again; any other keeps the total it has.
  if (!NumeroVendaAtual().isEmpty() && MelvoraDb->VendaX.Numero(QStringLiteral("total")) == 0)
    MelvoraDb->SomaTotal(NumeroVendaAtual(), QString(), QString(), &MelvoraDb->VendaX);
  return true;
}

// ---------------------------------------------------------------------------
// Pages

void TRestaurante::ocultarControlesDasMesas() {
  for (QWidget* w : std::initializer_list<QWidget*>{PnPeso, LbPessoas, DbPessoas_, CkMesa, DbMesa,
                                                    BtTransferenciaItem, BtTransferenciaMesa})
    w->hide();
}

// Sets the state common to all pages first, then what the current page needs. The order matters:
// controls shown in the common part are hidden again for delivery.
void TRestaurante::PaginaChange() {
  const RegrasSalao::TAjustesSalao& a = m_ajustes;
  BtServicoGeral->setEnabled(!a.DesativarServicoOpcional);
  if (MelvoraDb) MelvoraDb->VendaX.DepoisRolar = nullptr;
  PgComplemento->setTabVisible(PgComplemento->indexOf(PgPerfil), false);
  ImpDelivery->hide();
  BtPreConta->setVisible(!a.PerfilLoja);
  for (QWidget* w : std::initializer_list<QWidget*>{CkMesa, DbMesa, PgComplemento}) w->show();
  // Acts only when the waiter per product is switched off; when it is on, the panel shown above
  // stays.
  const auto garcomPorProduto = [&] {
    if (a.GarcomPorProduto) return;
    PgComplemento->setTabVisible(PgComplemento->indexOf(PgGarcom), false);
    PgComplemento->hide();
  };
  const auto pesoEPessoas = [&] {
    // Either the setting or a scale configured for this terminal is enough to show the weight
    // panel.
    PnPeso->setVisible(a.AtivarBalanca || !Configuracao().Terminal.Balanca.isEmpty());
    LbPessoas->show();
    DbPessoas_->show();
    BtTransferenciaItem->show();
    BtTransferenciaMesa->show();
  };
  QWidget* pagina = Pagina_->currentWidget();
  if (pagina == PgPeriferica) {
    garcomPorProduto();
    pesoEPessoas();
    const QString primeira = PrimeiraMesaDoMapa();
    // The focus is set before the map is rebuilt, so the rebuild marks this table as the current
    // icon. Passing DbMesa below makes that rebuild a visible one that ends with the focus in the
    // table field.
    if (!primeira.isEmpty()) SetaMesaPerifericaNovo(primeira);
    MontaMesa(DbMesa);
  } else if (pagina == PgLinear) {
    garcomPorProduto();
    if (MelvoraDb) {
      // The query is refreshed before the grid is filled from it; one that is not active is left
      // alone.
      if (MelvoraDb->Mesasx.Ativo()) MelvoraDb->Mesasx.Atualizar();
      MontaGradeMesas();
    }
    pesoEPessoas();
    if (MelvoraDb && !MelvoraDb->Mesasx.Vazio()) {
      MelvoraDb->Mesasx.Primeiro();
      const QSignalBlocker semLinha(DbgMesas);
      // Record and grid row are both put on the first table, keeping them in step while the grid's
      // signals are blocked.
      DbgMesas->setCurrentCell(0, 1);
    }
  } else if (pagina == PgDelivery) {
    LbProdutos->setText(QStringLiteral("Delivery Produtos"));
    ocultarControlesDasMesas();
    MontaDelivery(QString());
    TFormProceda::FocaControle(QtdeProdutos);
  }
}

// ---------------------------------------------------------------------------
// A customer for the table

void TRestaurante::ReservarMesa() {
  // Delivery orders have no table to reserve.
  if (!MelvoraDb || Pagina() == TPagina::Delivery) return;
  const QString garcom =
      MelvoraDb->ReservarMesa(MesaFocada(), NomeCliente().trimmed(), m_ajustes.MotoBoyPadrao, NumeroVendaAtual());
  // An empty name means no waiter came back from the reservation, so the one on screen and the map
  // are left as they are.
  if (!garcom.isEmpty()) {
    DefinirNomeVendedor(garcom);
    // Quietly, as the refresh timer rebuilds it: the reservation is made by
    // the first key typed in "Código", and the notice's window and its
    // event loop would take the keys typed after it (an Enter ran before
    // the key that reserved was in the entry) and the focus to the table.
    MontaMesa(&TempoRefresh);
  }
  MelvoraDb->Scroll();
}
