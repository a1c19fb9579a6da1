// Kits, serial numbers and the merchandise exchange at the register: a kit
// keyed as its components, a range of serials keyed one by one, the serial
// panel that lists scanned serials and turns them into items, and the
// exchange window's checks around the goods brought back.
#include <QApplication>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "fiscal_printer/cupom_fiscal.h"
#include "pos/caixa_db.h"
#include "pos/dados/consultas_venda.h"
#include "pos/ganchos_itens_caixa.h"
#include "pos/regras/kit_caixa.h"
#include "pos/regras/plano_caixa.h"
#include "pos/telas/balcao.h"
#include "pos/telas/kit_tmp.h"
#include "shared/dados/configuracao.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "shared/sql_valores.h"
#include "shared/variaveis.h"
#include "shared/vizinhos.h"

namespace {

// The keys of the serial panel's fields and list.
class TeclasDaSerie : public TFiltroDaJanela<TBalcao> {
public:
  using TFiltroDaJanela::TFiltroDaJanela;

protected:
  // One filter serves the fields and the list alike. Enter and Esc are handed to
  // CodigoSerialKeyPress and swallowed by returning true, so the focused widget never sees them;
  // other keys return false and reach the widget as usual.
  bool eventFilter(QObject*, QEvent* evento) override {
    if (evento->type() != QEvent::KeyPress || !Janela()) return false;
    QChar c = TBalcao::CaractereDaTecla(static_cast<QKeyEvent*>(evento));
    if (c != QLatin1Char('\r') && c != QChar(0x1b)) return false;
    // CodigoSerialKeyPress takes its key by reference and blanks it once used, which is why a
    // local variable is passed here and its final value ignored.
    Janela()->CodigoSerialKeyPress(c);
    return true;
  }
};


// The record number of the last item of the sale (0: none).
qint64 ultimoItemSerie() {
  // Goes by the highest recno, whatever order the items are shown in. The text of an empty result
  // converts to 0, and real items are expected to have a recno above that.
  return hub().ValorSqlSeguro(QStringLiteral("select recno from itbalcao order by recno desc limit 0,1"),
                              &hub().VarnelLocal)
      .toLongLong();
}

QToolButton* botaoSerie(QWidget* pai, const char* nome, const QString& texto) {
  auto* b = new QToolButton(pai);
  b->setObjectName(QString::fromLatin1(nome));
  b->setText(texto);
  b->setToolButtonStyle(Qt::ToolButtonTextOnly);
  b->setMinimumSize(90, 30);
  return b;
}

}  // namespace

// ---------------------------------------------------------------------------
// Kits

void TBalcao::KitClick() {
  // isHidden looks at the button's own hidden flag, so a register with the kit button hidden
  // ignores this call wherever it comes from.
  if (BtKit->isHidden()) return;
  TFormProceda& p = hub();
  // Produto.Text is how the kit window's result comes back here. It is emptied first, otherwise a
  // product left from an earlier operation would be keyed after a window closed without a choice.
  p.Produto.Text.clear();
  auto* janela = new TKitTmpForm(this);
  janela->MontarKit(p.EmpresaPadrao.Text, QString(), QString(), QString(), QString());
  // The window is destroyed later by the event loop, not at once, so events still queued for it
  // find a live object.
  janela->deleteLater();
  if (!p.Produto.Text.isEmpty()) LancarTexto(p.Produto.Text);
}

// Keys each component through LancarTexto as if typed, then lets PrecificarComponenteKit correct
// the item that entry created. The item handlers are set aside meanwhile, and with a fiscal
// printer the items are posted again at the end with the handlers back in place.
void TBalcao::LancarKit(const QString& kit, const QString& empresa) {
  TFormProceda& p = hub();
  TCaixaDb& db = *CaixaDb;
  const bool fiscal = !ImpressoraFiscal.isEmpty();
  double kits = RotinasNumero::TextoParaValor(QtdeDisplay->text());
  // A blank, zero or negative quantity on the display counts as one kit, so components are never
  // multiplied by nothing.
  if (kits <= 0) kits = 1;
  QList<ComponenteKit> componentes;
  try {
    // The components are read before the flag and the handlers are touched, so the early return on
    // a database error has nothing to restore.
    componentes = ComponentesDoKit(p.VarnelRede, kit, empresa);
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
    return;
  }
  // Stays set while the components are keyed and must be cleared on the way out. A new return
  // placed between here and the reset below would leave the register in kit mode.
  LancandoKitSerial = true;
  TRegistroEditavel& it = db.ItBalcao;
  // Copies of the save handlers, kept so that they can be put back after the loop. Leaving the
  // function without restoring them would leave later items saved without their handlers.
  const auto antesGravar = it.AntesGravar;
  const auto depoisGravar = it.DepoisGravar;
  for (const ComponenteKit& c : componentes) {
    // Cleared for each component, so that a price chosen for the previous one is not there when
    // the next is keyed.
    p.PrecoEscolhido.Text.clear();
    it.AntesGravar = nullptr;
    it.DepoisGravar = nullptr;
    // The last recno is taken before and after the entry to tell whether a new item came of it.
    // With 7 before and 8 after, item 8 is priced; with 7 both times the component was refused and
    // item 7, which belongs to something else, is left alone.
    const qint64 antes = ultimoItemSerie();
    LancarTexto(c.Codigo);
    const qint64 item = ultimoItemSerie();
    // A component the entry refused leaves no item of its own to correct.
    if (item != antes && item > 0) PrecificarComponenteKit(c, kits, fiscal, empresa, item);
    // Reopens the items and moves to the last one, so the next component starts from the rows as
    // they now stand in the table.
    db.AbrirItens(m_ordemItens);
    it.Ultimo();
  }
  // The handlers must be back before the fiscal pass below, because that pass depends on what a
  // normal save does.
  it.AntesGravar = antesGravar;
  it.DepoisGravar = depoisGravar;
  LancandoKitSerial = false;
  // With a fiscal printer every item not yet on the coupon is posted again,
  // which prints it.
  if (fiscal) {
    QList<qint64> aImprimir;
    try {
      TConsulta q(&p.VarnelLocal);
      // The null test is needed on its own: in SQL a null compared with "not in" is neither true
      // nor false, so items with nothing in imprimiu would be left out.
      q.SetSQL(QStringLiteral("select recno from itbalcao where imprimiu is null or imprimiu not in ('*','E') order by recno"));
      q.Open();
      // The record numbers are collected first and the saves done after, so the query is not being
      // walked while the same table is changed.
      for (; !q.Eof(); q.Next()) aImprimir << q.Fields(0).AsInteger();
    } catch (const ErroBanco& e) {
      p.RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
    }
    // An item that cannot be reached or put into edit is skipped, and the loop goes on with the
    // next one.
    for (qint64 recno : aImprimir)
      if (it.IrPara(recno) && it.Editar()) it.Gravar();
  }
  SomaTotal();
}

// ---------------------------------------------------------------------------
// Serial numbers

void TBalcao::LancarSerial(const QString& primeiro, const QString& ultimo) {
  // Tells the entry code that the lines come from a kit or serial run; it is cleared again once
  // the range is done.
  LancandoKitSerial = true;
  const qint64 a = RotinasNumero::TextoParaInteiro(primeiro), z = RotinasNumero::TextoParaInteiro(ultimo);
  // Both ends are included, and the width of the first serial sets the zero padding. From "0098"
  // to "0101" the loop keys 0098, 0099, 0100 and 0101. A number wider than the first is not cut,
  // so "98" to "101" ends in 100 and 101, and a last serial below the first keys nothing.
  for (qint64 n = a; n <= z; ++n)
    LancarTexto(QString::number(n).rightJustified(primeiro.size(), QLatin1Char('0')));
  LancandoKitSerial = false;
  DEntrada->clear();
  SomaTotal();
}

// Builds the panel's widgets inside PnSerie and wires the buttons. It fills the pointers that the
// other serial methods use, so it has to run before the panel is opened.
void TBalcao::montarPainelSerie() {
  auto* teclas = new TeclasDaSerie(this, m_fim);
  PnSerie->setFrameShape(QFrame::Box);
  PnSerie->setAutoFillBackground(true);
  auto* l = new QVBoxLayout(PnSerie);
  auto* titulo = new QLabel(QStringLiteral("Lançamento de Serial"), PnSerie);
  QFont negrito = titulo->font();
  negrito.setBold(true);
  titulo->setFont(negrito);
  l->addWidget(titulo);
  SerialProduto = new QLabel(PnSerie);
  SerialProduto->setObjectName(QStringLiteral("SerialProduto"));
  l->addWidget(SerialProduto);
  auto* linha = new QHBoxLayout;
  linha->addWidget(new QLabel(QStringLiteral("Sérial"), PnSerie));
  CodigoSerial = new QLineEdit(PnSerie);
  CodigoSerial->setObjectName(QStringLiteral("CodigoSerial"));
  // The limit also holds for scanned text: anything past 22 characters is dropped by the field
  // before the search sees it.
  CodigoSerial->setMaxLength(22);
  linha->addWidget(CodigoSerial, 1);
  l->addLayout(linha);
  // The two counters share a frame of their own so that BtSerieClick can show or hide them
  // together.
  PnSerialRestante = new QFrame(PnSerie);
  PnSerialRestante->setObjectName(QStringLiteral("PnSerialRestante"));
  auto* contadores = new QHBoxLayout(PnSerialRestante);
  contadores->setContentsMargins(0, 0, 0, 0);
  contadores->addWidget(new QLabel(QStringLiteral("Total a Lançar"), PnSerialRestante));
  SerialTotal = new QLineEdit(PnSerialRestante);
  SerialTotal->setObjectName(QStringLiteral("SerialTotal"));
  contadores->addWidget(SerialTotal);
  contadores->addWidget(new QLabel(QStringLiteral("Falta Lançar"), PnSerialRestante));
  SerialLancar = new QLineEdit(PnSerialRestante);
  SerialLancar->setObjectName(QStringLiteral("SerialLancar"));
  contadores->addWidget(SerialLancar);
  for (QLineEdit* e : {SerialTotal, SerialLancar}) {
    e->setReadOnly(true);
    e->setMaximumWidth(70);
  }
  l->addWidget(PnSerialRestante);
  // The column order is fixed here and repeated in mostrarListaSerie, which fills serial, code and
  // description by position. SerieExcluirClick also reads the serial from column 0, so a change of
  // order has to be made in all three.
  DbgSerie = new QTableWidget(0, 3, PnSerie);
  DbgSerie->setObjectName(QStringLiteral("DbgSerie"));
  DbgSerie->setHorizontalHeaderLabels({QStringLiteral("Sérial"), QStringLiteral("Código"), QStringLiteral("Descrição")});
  DbgSerie->setSelectionBehavior(QAbstractItemView::SelectRows);
  DbgSerie->setEditTriggers(QAbstractItemView::NoEditTriggers);
  DbgSerie->verticalHeader()->hide();
  DbgSerie->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
  DbgSerie->setColumnWidth(0, 170);
  DbgSerie->setColumnWidth(1, 90);
  l->addWidget(DbgSerie, 1);
  auto* botoes = new QHBoxLayout;
  SigaSerial = botaoSerie(PnSerie, "SigaSerial", QStringLiteral("Efetivar"));
  SigaSerial->setToolTip(QStringLiteral("Efetivar Utilização de Serial"));
  SerieExcluir = botaoSerie(PnSerie, "SerieExcluir", QStringLiteral("Excluir"));
  SerieSair = botaoSerie(PnSerie, "SerieSair", QStringLiteral("Esc"));
  botoes->addStretch();
  for (QToolButton* b : {SigaSerial, SerieExcluir, SerieSair}) botoes->addWidget(b);
  l->addLayout(botoes);
  // The filter goes on the read-only counters and the list too, so Enter and Esc work wherever the
  // focus is within these controls. The explicit list type is needed because the widgets are of
  // different classes.
  for (QWidget* w : std::initializer_list<QWidget*>{CodigoSerial, SerialTotal, SerialLancar, DbgSerie})
    w->installEventFilter(teclas);
  connect(SigaSerial, &QToolButton::clicked, this, [this] { SigaSerialClick(); });
  connect(SerieExcluir, &QToolButton::clicked, this, [this] { SerieExcluirClick(); });
  connect(SerieSair, &QToolButton::clicked, this, [this] { SerieSairClick(); });
  // The kit, serial and exchange buttons sit outside the panel but are connected here as well, so
  // this method must run once only or a click would act twice.
  connect(BtKit, &QToolButton::clicked, this, [this] { KitClick(); });
  connect(BtNumeroSerie, &QToolButton::clicked, this, [this] {
    if (BtNumeroSerie->isVisible()) BtSerieClick();
  });
  // The exchange goes through the item hooks, not straight to BtTrocaClick, so whatever is
  // installed there decides what happens.
  connect(BtTroca, &QToolButton::clicked, this, [this] { GanchosDosItens().Troca(this); });
}

// Rebuilds the list from serialtmp each time, which keeps no link between old table rows and
// records. Callers use it after any change to that table.
void TBalcao::mostrarListaSerie() {
  TRegistroEditavel& s = CaixaDb->SerialTmp;
  s.Abrir(QStringLiteral("select * from serialtmp order by codigofornecedor"));
  DbgSerie->setRowCount(0);
  // The loop has no condition on the end of the data: it leaves by the break when the record
  // position reaches the row count. With three rows it stops after drawing the third, and with
  // none it is never entered.
  for (s.Primeiro(); s.Quantidade() > 0;) {
    const int r = DbgSerie->rowCount();
    DbgSerie->insertRow(r);
    // Only "S" counts as already in the sale, the value SerieSairClick writes; null or empty means
    // still pending.
    const bool lancado = s.Texto(QStringLiteral("lancado")) == QLatin1String("S");
    const QString valores[] = {s.Texto(QStringLiteral("codigofornecedor")), s.Texto(QStringLiteral("codigo")),
                               s.Texto(QStringLiteral("descricao"))};
    for (int c = 0; c < 3; ++c) {
      auto* item = new QTableWidgetItem(valores[c]);
      // The cell carries its record number and, one role further, the flag for a serial already in
      // the sale. SerieExcluirClick relies on both to find the record and to refuse the removal.
      item->setData(Qt::UserRole, s.Recno());
      item->setData(Qt::UserRole + 1, lancado);
      // `DbgSerieDrawColumnCell`: serials already in the sale in bold
      // italic blue, the others black, on white.
      QFont f = DbgSerie->font();
      f.setBold(lancado);
      f.setItalic(lancado);
      item->setFont(f);
      item->setForeground(lancado ? QColor(0, 0, 255) : QColor(Qt::black));
      item->setBackground(Qt::white);
      DbgSerie->setItem(r, c, item);
    }
    if (s.Consulta.RecNo() >= s.Quantidade()) break;
    s.Proximo();
  }
  // The row selected is the last in serial order, not necessarily the one just scanned. It matters
  // because Excluir acts on the current row.
  if (DbgSerie->rowCount() > 0) DbgSerie->setCurrentCell(DbgSerie->rowCount() - 1, 0);
}

// Opens the panel only when the sale has a customer and a seller. Whichever is missing is asked
// for first, and the method then returns, so the button has to be used again afterwards.
void TBalcao::BtSerieClick() {
  if (BtNumeroSerie->isHidden() || !CaixaDb) return;
  // The counters compare the serials with the quantity of one item, and are hidden when the system
  // is "Frente de Caixa".
  PnSerialRestante->setVisible(m_sistema != QLatin1String("Frente de Caixa"));
  if (NomeCliente->text().trimmed().isEmpty()) {
    GanchosDosItens().VerCliente(this);
    return;
  }
  if (NomeVendedor->text().trimmed().isEmpty()) {
    GanchosDosItens().Vendedor(this);
    return;
  }
  // Lets the database object ask for the counters to be redone without knowing this window. The
  // callback holds a plain pointer to the window, so it must not be called after the window is
  // gone.
  CaixaDb->RecalculaSerial = [this] { TotalSerial(); };
  mostrarListaSerie();
  CodigoSerial->clear();
  SerialProduto->setText(CaixaDb->ItBalcao.Vazio() ? QString()
                                                   : CaixaDb->ItBalcao.Texto(QStringLiteral("descricao")));
  // The panel is at most 620 by 420 and keeps 10 pixels free on each side in a smaller window. A
  // 1024 by 768 window gives the full size at position 202,174; one of 600 by 400 gives 580 by 380
  // at 10,10.
  const QSize tamanho(qMin(width() - 20, 620), qMin(height() - 20, 420));
  PnSerie->setGeometry(QRect(QPoint((width() - tamanho.width()) / 2, (height() - tamanho.height()) / 2), tamanho));
  PnSerie->raise();
  PnSerie->show();
  TFormProceda::FocaControle(CodigoSerial);
  TotalSerial();
}

// Compares the current item's quantity with the number of rows in serialtmp. With a quantity of 5
// and 2 serials listed the fields show 5 and 3. Rows already marked as in the sale count too, and
// without an item the quantity is 0, so the remainder can go below zero.
void TBalcao::TotalSerial() {
  if (!CaixaDb || !SerialTotal) return;
  const double qtde = CaixaDb->ItBalcao.Vazio() ? 0 : CaixaDb->ItBalcao.Numero(QStringLiteral("qtde"));
  SerialTotal->setText(QString::number(qtde));
  SerialLancar->setText(QString::number(qtde - CaixaDb->SerialTmp.Quantidade()));
}

// Esc leaves the panel through SerieSairClick, and Enter looks the serial up and adds it to the
// list. The key is blanked when used, and other keys return unchanged.
void TBalcao::CodigoSerialKeyPress(QChar& tecla) {
  ReiniciarTimer(hub().TempoFilme);
  if (tecla == QChar(0x1b)) {
    tecla = QChar();
    SerieSairClick();
    return;
  }
  if (tecla != QLatin1Char('\r')) return;
  tecla = QChar();
  TFormProceda& p = hub();
  const QString serial = CodigoSerial->text().trimmed();
  if (serial.isEmpty()) return;
  const QString empresa = p.EmpresaPadrao.Text;
  try {
    // Looks for the serial in the panel's own list before going to the network. Rows already sent
    // to the sale are found too, so the same serial cannot be scanned again while its row is
    // there.
    TConsulta lista(&p.Tmp);
    lista.SetSQL(QStringLiteral("select recno from serialtmp where codigofornecedor=:s limit 0,1"));
    lista.ParamByName(QStringLiteral("s")) = serial;
    lista.Open();
    if (!lista.Eof()) {
      MostrarMensagem(apelido() + QStringLiteral(", Sérial já foi Lançado, Verifique !!!"), QStringLiteral("Atenção"),
                      QStringLiteral("OK"));
      CodigoSerial->clear();
      TFormProceda::FocaControle(CodigoSerial);
      return;
    }
    // The serial must be registered for the default company. When it is not, the text stays in the
    // field for correction, whereas a repeated serial is cleared.
    TConsulta serie(&p.VarnelRede);
    serie.SetSQL(QStringLiteral("select codigo from serie where empresa=:e and codigobarra=:s limit 0,1"));
    serie.ParamByName(QStringLiteral("e")) = empresa;
    serie.ParamByName(QStringLiteral("s")) = serial;
    serie.Open();
    if (serie.Eof()) {
      MostrarMensagem(apelido() + QStringLiteral(", Serial não encontrado, Verifique !!!"), QStringLiteral("Atenção"),
                      QStringLiteral("OK"));
      TFormProceda::FocaControle(CodigoSerial);
      return;
    }
    // The serial record gives only the product code; the description and unit for the list come
    // from the stock table, again within the company.
    TConsulta produto(&p.VarnelRede);
    produto.SetSQL(QStringLiteral("select codigo,descricao,unidade from estoque where codigo=:c and empresa=:e "
                                  "limit 0,1"));
    produto.ParamByName(QStringLiteral("c")) = serie.Fields(0).AsString();
    produto.ParamByName(QStringLiteral("e")) = empresa;
    produto.Open();
    if (!produto.Eof()) {
      TRegistroEditavel& s = CaixaDb->SerialTmp;
      if (!s.Ativo()) s.Abrir(QStringLiteral("select * from serialtmp order by codigofornecedor"));
      s.Inserir();
      s.DefinirValor(QStringLiteral("codigofornecedor"), serial);
      s.DefinirValor(QStringLiteral("codigo"), produto.Fields(0).AsString());
      s.DefinirValor(QStringLiteral("descricao"), produto.Fields(1).AsString());
      s.DefinirValor(QStringLiteral("unidade"), produto.Fields(2).AsString());
      // Each row stands for one unit. SerieSairClick sums this column to get the quantity of each
      // product.
      s.DefinirValor(QStringLiteral("qtde"), 1);
      s.Gravar();
      // The list is redrawn before the counters are updated, since it reopens serialtmp and
      // TotalSerial takes its row count from that same record set.
      mostrarListaSerie();
      TotalSerial();
    }
    CodigoSerial->clear();
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
  }
  TFormProceda::FocaControle(CodigoSerial);
}

// Leaving the panel is also what sends the scanned serials to the sale. Pending rows are grouped
// by product, keyed as quantity and code, then marked with the item they became.
void TBalcao::SerieSairClick() {
  TFormProceda& p = hub();
  QList<QPair<QString, QString>> produtos;  // code, quantity of serials not yet in the sale
  try {
    TConsulta q(&p.Tmp);
    // One entry per product, in the order in which its first serial was scanned. Two serials of
    // product 10 and one of product 20 give the pairs 10 with 2 and 20 with 1. Rows marked as in
    // the sale are left out, so they are not sold twice.
    q.SetSQL(QStringLiteral("select codigo,sum(qtde) as qtde from serialtmp where lancado is null or lancado='' "
                            "group by codigo,registro order by min(recno)"));
    q.Open();
    for (; !q.Eof(); q.Next()) produtos << qMakePair(q.Fields(0).AsString(), q.Fields(1).AsString());
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
  }
  if (!produtos.isEmpty()) {
    // Any answer other than "SIM" keeps the panel open with the serials still pending. With
    // nothing pending there is no question and the panel is simply left.
    if (MostrarMensagem(apelido() + QStringLiteral(", os seriais serão lançados na venda agora concorda ?"),
                        QStringLiteral("Responda-me"), QStringLiteral("?")) != QLatin1String("SIM")) {
      TFormProceda::FocaControle(CodigoSerial);
      return;
    }
    for (const auto& [codigo, qtde] : produtos) {
      // The quantity, then the product, typed with the panel as the origin
      // (a product sold by its serials is taken from here).
      for (const QString& texto : {QStringLiteral("*") + QString::number(RotinasNumero::TextoParaValor(qtde)), codigo}) {
        // For product 10 with two serials this types "*2" and then "10", each followed by Enter.
        // The quantity has to go first, as it applies to the product keyed next. The key is made
        // anew each time because the handler receives it by reference.
        DEntrada->setText(texto);
        QChar enter(QLatin1Char('\r'));
        DEntradaKeyPress(CodigoSerial, enter);
      }
      TConsulta marca(&p.Tmp);
      // Runs after the product is keyed, because only then does ultimoItemSerie give the new
      // item's number. That number ties the serials to the item, and the test for a null registro
      // keeps serials of earlier items with the same product out of it.
      marca.SetSQL(QStringLiteral("update serialtmp set lancado='S',registro=:r where codigo=:c and registro is null"));
      marca.ParamByName(QStringLiteral("r")) = QString::number(ultimoItemSerie());
      marca.ParamByName(QStringLiteral("c")) = codigo;
      try {
        marca.ExecSQL();
      } catch (const ErroBanco& e) {
        p.RegistraLog(QStringLiteral("Executa Sql Tmp"), e.Mensagem);
      }
    }
    // The items are reopened after the entries so that the current row and the total reflect what
    // was just keyed.
    CaixaDb->AbrirItens(m_ordemItens);
    CaixaDb->ItBalcao.Ultimo();
    SomaTotal();
  }
  SaidaClick();
}

// Transfers the pending serials to the sale one by one: each moves from serie to serievn under the
// sale's number, is keyed as a product and leaves the list. It does nothing unless the system is
// "Frente de Caixa".
void TBalcao::SigaSerialClick() {
  if (m_sistema != QLatin1String("Frente de Caixa")) return;
  TFormProceda& p = hub();
  const QString empresa = p.EmpresaPadrao.Text;
  struct Serial {
    qint64 Recno;
    QString Serie, Codigo;
  };
  QList<Serial> seriais;
  try {
    TConsulta q(&p.Tmp);
    q.SetSQL(QStringLiteral("select recno,codigofornecedor,codigo from serialtmp where lancado is null or "
                            "lancado='' order by codigofornecedor"));
    q.Open();
    // Copied to memory before the work starts, since the loop below deletes rows from the very
    // table this query reads.
    for (; !q.Eof(); q.Next()) seriais << Serial{q.Fields(0).AsInteger(), q.Fields(1).AsString(), q.Fields(2).AsString()};
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
  }
  if (seriais.isEmpty()) {
    MostrarMensagem(apelido() + QStringLiteral(", não existem seriais para transferir, Verifique !!!"),
                    QStringLiteral("Atenção"), QStringLiteral("OK"));
    TFormProceda::FocaControle(CodigoSerial);
    return;
  }
  // A number is drawn only when the sale has none yet. Keeping it in PnNumeroVenda makes all
  // serials, and a later run within the same sale, use the same number.
  if (PnNumeroVenda->text().trimmed().isEmpty())
    PnNumeroVenda->setText(p.ProximoNumero(empresa, QStringLiteral("VN"), QStringLiteral("venda")));
  const QString numero = PnNumeroVenda->text().trimmed();
  for (const Serial& s : seriais) {
    ExecutaSqlValores(QStringLiteral("insert into serievn (Numero,Empresa,codigo,codigobarra) values (:n,:e,:c,:s)"),
                      {{QStringLiteral("n"), numero},
                       {QStringLiteral("e"), empresa},
                       {QStringLiteral("c"), s.Codigo},
                       {QStringLiteral("s"), s.Serie}});
    ExecutaSqlValores(QStringLiteral("delete from serie where codigo=:c and codigobarra=:s"),
                      {{QStringLiteral("c"), s.Codigo}, {QStringLiteral("s"), s.Serie}});
    // The code is keyed once per serial with no quantity before it, unlike SerieSairClick, so
    // three serials of a product mean three entries.
    DEntrada->setText(s.Codigo);
    QChar enter(QLatin1Char('\r'));
    DEntradaKeyPress(CodigoSerial, enter);
    // Each row is removed by its record number as soon as its product has been keyed. A failure
    // here is logged and does not stop the remaining serials.
    TConsulta apaga(&p.Tmp);
    apaga.SetSQL(QStringLiteral("delete from serialtmp where recno=:r"));
    apaga.ParamByName(QStringLiteral("r")) = s.Recno;
    try {
      apaga.ExecSQL();
    } catch (const ErroBanco& e) {
      p.RegistraLog(QStringLiteral("Executa Sql Tmp"), e.Mensagem);
    }
  }
  // Empties the list completely, including rows marked as in the sale that the query above had
  // left out.
  p.ExecutaSqlTmp(QStringLiteral("delete from serialtmp"));
  SomaTotal();
  SaidaClick();
}

// Removes the selected serial after confirmation, as long as it is not in the sale yet. With no
// row selected it only returns the focus to the field.
void TBalcao::SerieExcluirClick() {
  const int linha = DbgSerie->currentRow();
  if (linha < 0 || !DbgSerie->item(linha, 0) || !CaixaDb) {
    TFormProceda::FocaControle(CodigoSerial);
    return;
  }
  const QTableWidgetItem* item = DbgSerie->item(linha, 0);
  if (item->data(Qt::UserRole + 1).toBool()) {
    MostrarMensagem(QStringLiteral("Não é possível excluir um Serial já lançado na Venda, será necessário fazer a "
                                   "exclusão do ítem na Venda !!!"),
                    QStringLiteral("Atenção"), QStringLiteral("ERRO"));
  } else if (MostrarMensagem(apelido() + QStringLiteral(", deseja realmente excluir o Serial [ ") + item->text() +
                                 QStringLiteral(" ] ?"),
                             QStringLiteral("Responda-me"), QStringLiteral("?")) == QLatin1String("SIM")) {
    TRegistroEditavel& s = CaixaDb->SerialTmp;
    // The record is found again by its number, not by its place in the list. If it is no longer
    // there nothing is deleted, and the list is redrawn either way.
    if (s.IrPara(item->data(Qt::UserRole).toLongLong())) s.Excluir();
    mostrarListaSerie();
    TotalSerial();
  }
  TFormProceda::FocaControle(CodigoSerial);
}

// ---------------------------------------------------------------------------
// Merchandise exchange

void TBalcao::BtTrocaClick() {
  TFormProceda& p = hub();
  // With a fiscal printer an exchange needs a payment form configured for it, so it is refused
  // here before anything else is done.
  if (!ImpressoraFiscal.isEmpty() && FormaPagamentoTroca.trimmed().isEmpty()) {
    MostrarMensagem(apelido() + QStringLiteral(", forma de pagamento troca não configurada !!!"),
                    QStringLiteral("Atenção"), QStringLiteral("OK"));
    TFormProceda::FocaControle(DbgVenda);
    return;
  }
  // The sum comes back as the fields' text, with a decimal comma.
  const double vendido = TFormProceda::TextoParaValor(
      p.ValorSqlSeguro(QStringLiteral("select sum(total) from itbalcao where tipo<>'D' and (imprimiu is null or "
                                      "imprimiu<>'E')"),
                       &p.VarnelLocal));
  // Returned goods, type 'D', are outside this sum, so a sale holding nothing but returns is
  // refused as well. The comparison is made in cents because a sum held as a double should not be
  // tested directly against zero.
  if (Centavos(vendido) == 0) {
    MostrarMensagem(apelido() + QStringLiteral(", faça a saída do produto primeiro, depois lance o produto devolvido !!!"),
                    QStringLiteral("Operação Incorreta"), QStringLiteral("OK"));
    TFormProceda::FocaControle(DEntrada);
    return;
  }
  // The exchange window is reached through a hook. When none is installed the call is skipped, and
  // the rest of the method still reloads the items.
  if (Vizinhos().ChamarModulo)
    Vizinhos().ChamarModulo(QStringLiteral("TCxTrocarProduto.executar"),
                            {NomeCliente->text().trimmed(), NomeVendedor->text().trimmed(),
                             QString::number(CbTipoPreco->currentIndex())});
  // The items may have changed in the table behind the open record set, so they are reopened
  // before the total is redone. It is used after the exchange and again after an item is taken
  // back out.
  const auto recalcular = [this] {
    CaixaDb->AbrirItens(m_ordemItens);
    CaixaDb->ItBalcao.Ultimo();
    SomaTotal();
  };
  recalcular();
  // Depends on the totals just redone. Under "PAF", items of 50.00 against an exchange of 80.00
  // give -30.00 and are not accepted, while 80.00 against 80.00 gives zero and passes.
  if (p.VersaoEspecial.Text == QLatin1String("PAF") && Centavos(TotalItensVenda - TotalTroca) < 0) {
    // Takes out the item with the highest record number, the last one entered, and the totals are
    // then redone before the message appears.
    ExecutaSqlLocalValores(QStringLiteral("delete from itbalcao where recno=:r"),
                           {{QStringLiteral("r"), ultimoItemSerie()}});
    recalcular();
    MostrarMensagem(apelido() +
                        QStringLiteral(", o valor do produto trocado faz com que o total da venda fique negativo e "
                                       "isso não é permitido pelo PAF, lance ") +
                        QStringLiteral(" produtos na venda para tornar o valor positivo ou zerado !!!"),
                    QStringLiteral("Atenção"), QStringLiteral("OK"));
  }
  TFormProceda::FocaControle(DEntrada);
}
