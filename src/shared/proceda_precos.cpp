// The hub's price choice, the card's gross value, the dollar amount and the
// quantity for a wanted amount.
#include <QApplication>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>

#include "platform/nome_sql.h"
#include "shared/dinheiro_venda.h"
#include "shared/janelas_comum.h"
#include "shared/localizar.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

namespace {

constexpr int kLarguraPreco = 264, kAlturaPreco = 168, kAlturaTitulo = 22;

// Hands the grid's keys to the hub's key handler.
class TeclasPreco : public QObject {
public:
  using QObject::QObject;

protected:
  // The keys handed over are consumed, so the table does not act on them as well; the rest, such
  // as the arrows, still move through the rows. Digits are taken from the key's text, so the
  // numeric pad works too.
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() != QEvent::KeyPress || !FormProceda) return QObject::eventFilter(objeto, evento);
    const auto* k = static_cast<QKeyEvent*>(evento);
    QChar tecla;
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
      tecla = QLatin1Char('\r');
    else if (k->key() == Qt::Key_Escape)
      tecla = QChar(0x1b);
    else if (k->text().size() == 1 && k->text() >= QLatin1String("1") && k->text() <= QLatin1String("4"))
      tecla = k->text().at(0);
    else
      return QObject::eventFilter(objeto, evento);
    FormProceda->DbgPrecoKeyPress(tecla);
    return true;
  }
};

QString textoPreco(double preco) {
  return RotinasNumero::TextoAgrupado(preco, RotinasNumero::DecimaisConfigurados(), 15);
}

}  // namespace

void TFormProceda::MontaPainelPreco() {
  if (PnPreco) return;
  PnPreco = new QFrame(this);
  PnPreco->setObjectName(QStringLiteral("PnPreco"));
  PnPreco->setFrameShape(QFrame::Panel);
  PnPreco->setFrameShadow(QFrame::Raised);
  PnPreco->setLineWidth(3);
  PnPreco->setGeometry(0, 0, kLarguraPreco, kAlturaPreco);
  PnPreco->hide();

  TituloPreco = new QLabel(QStringLiteral("     Escolha o Preço"), PnPreco);
  TituloPreco->setObjectName(QStringLiteral("TituloPreco"));
  TituloPreco->setGeometry(3, 3, kLarguraPreco - 6, kAlturaTitulo);
  TituloPreco->setAutoFillBackground(true);
  TituloPreco->setFont(QFont(QStringLiteral("Arial"), 9, QFont::Bold));

  SaidaPreco = new QPushButton(QStringLiteral("Esc"), TituloPreco);
  SaidaPreco->setObjectName(QStringLiteral("SaidaPreco"));
  SaidaPreco->setToolTip(QStringLiteral("Saída"));
  SaidaPreco->setGeometry(TituloPreco->width() - 36, 1, 34, kAlturaTitulo - 2);
  // The button, a double click and the keyboard all end in DbgPrecoKeyPress, so the rules for
  // accepting a price are kept in one place.
  connect(SaidaPreco, &QPushButton::clicked, this, [this] { DbgPrecoKeyPress(QChar(0x1b)); });

  DbgPreco = new QTableWidget(0, 3, PnPreco);
  DbgPreco->setObjectName(QStringLiteral("DbgPreco"));
  // Leaves the 3-pixel frame free: the table starts at 3 + 22 = 25 and is 168 - 22 - 6 = 140 high,
  // ending 3 pixels above the bottom.
  DbgPreco->setGeometry(3, 3 + kAlturaTitulo, kLarguraPreco - 6, kAlturaPreco - kAlturaTitulo - 6);
  QFont fixa(QStringLiteral("Fixedsys"));
  fixa.setStyleHint(QFont::Monospace);
  DbgPreco->setFont(fixa);
  DbgPreco->setSelectionBehavior(QAbstractItemView::SelectRows);
  DbgPreco->setSelectionMode(QAbstractItemView::SingleSelection);
  DbgPreco->setEditTriggers(QAbstractItemView::NoEditTriggers);
  DbgPreco->verticalHeader()->hide();
  DbgPreco->setHorizontalHeaderLabels({QStringLiteral("Tipo"), QStringLiteral("Nome"), QStringLiteral("Preço")});
  DbgPreco->setSortingEnabled(true);
  DbgPreco->installEventFilter(new TeclasPreco(DbgPreco));
  connect(DbgPreco, &QTableWidget::cellDoubleClicked, this, [this] { DbgPrecoKeyPress(QLatin1Char('\r')); });
}

// Leaves the result in PrecoEscolhido. A lone price or a valid type is settled without a window;
// otherwise the list is shown. With an empty recno, or when LocalizarFree returns false,
// PrecoEscolhido keeps its former text, so the caller must not take it as new.
void TFormProceda::EscolherPreco(const QString& recno, const QString& tipoPreco) {
  if (recno.trimmed().isEmpty()) return;
  TConsulta produto(&VarnelRede);
  if (!LocalizarFree(produto, VarnelRede, QStringLiteral("estoque"), QStringLiteral("recno"), recno.trimmed(),
                     QStringLiteral("PrecoVenda,PrecoPromocao,PrecoRevenda,PrecoPromocaoRevenda"), QString(),
                     QString(), false))
    return;
  // Every price is shown cut (not rounded) to the configured decimals.
  double lidos[4], precos[4];
  for (int i = 0; i < 4; ++i) {
    // Both values are kept: the raw one decides whether a price exists, the cut one is what is
    // shown. With two decimals a raw 0.004 counts as a price but shows as zero.
    lidos[i] = produto.Fields(i).AsFloat();
    precos[i] = TruncaDecimais(lidos[i]);
  }
  MontaPainelPreco();

  // With the other three at zero the sale price is taken without asking, even if it is zero
  // itself.
  if (lidos[1] + lidos[2] + lidos[3] == 0) {
    PrecoEscolhido.Text = textoPreco(precos[0]);
    return;
  }
  // Types 1 to 4 follow the order of the columns read above, so 2 gives PrecoPromocao even when it
  // is zero. Above 4 nothing is chosen; 0 or less goes on to the list.
  const qint64 tipo = TextoParaInteiro(tipoPreco);
  if (tipo >= 1 && tipo <= 4) {
    PrecoEscolhido.Text = textoPreco(precos[tipo - 1]);
    return;
  }
  if (tipo > 4) return;

  // The list of the prices above zero, numbered from 1.
  DbgPreco->setSortingEnabled(false);
  DbgPreco->setRowCount(0);
  const QColor titulo = Vizinhos().CorSolida();
  DbgPreco->horizontalHeader()->setStyleSheet(
      QStringLiteral("QHeaderView::section { background-color: %1; color: white; }").arg(titulo.name()));
  QPalette pt = TituloPreco->palette();
  pt.setColor(QPalette::Window, titulo);
  pt.setColor(QPalette::WindowText, Qt::white);
  TituloPreco->setPalette(pt);
  // The name column takes what the panel leaves, so the price is never cut.
  DbgPreco->setColumnWidth(0, 50);
  DbgPreco->setColumnWidth(2, 100);
  DbgPreco->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  for (int i = 0; i < 4; ++i) {
    if (!(lidos[i] > 0)) continue;
    const int linha = DbgPreco->rowCount();
    DbgPreco->insertRow(linha);
    // Numbers count the rows listed, not the price types: if only the first and third prices are
    // above zero they appear as 1 and 2, and key 2 picks the third.
    DbgPreco->setItem(linha, 0, new QTableWidgetItem(QString::number(linha + 1)));
    DbgPreco->setItem(linha, 1, new QTableWidgetItem(NomePreco(i + 1)));
    auto* preco = new QTableWidgetItem(textoPreco(precos[i]).rightJustified(10, QLatin1Char(' ')));
    preco->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    DbgPreco->setItem(linha, 2, preco);
  }
  // Sorting stays off while the rows are filled, because setting an item in the sorted column
  // could move its row and send the next items to another one.
  DbgPreco->setSortingEnabled(true);
  // Compared as text, which gives the right order since the numbers never go beyond 4.
  DbgPreco->sortItems(0, Qt::AscendingOrder);
  if (DbgPreco->rowCount() == 1) {
    // A single price needs no choosing: it is the price.
    PrecoEscolhido.Text = DbgPreco->item(0, 2)->text().trimmed();
    return;
  }
  // Reached with no rows when the other prices are not zero but none is positive; PrecoEscolhido
  // is then left as it was.
  if (DbgPreco->rowCount() < 2) return;
  // Makes the first row current, so Return pressed straight away has a row to take.
  DbgPreco->selectRow(0);
  const QScreen* tela = QGuiApplication::primaryScreen();
  const QSize t = tela ? tela->geometry().size() : QSize(800, 600);
  mostrarPainel(PnPreco, false, QString(), kLarguraPreco, kAlturaPreco, (t.height() - kAlturaPreco) / 2,
                (t.width() - kLarguraPreco) / 2);
  // Queued before the modal call so that it runs in a later turn of the event loop, when the panel
  // is up; FormShow gives the focus only to a visible panel.
  QTimer::singleShot(0, this, [this] { FormShow(); });
  ExecutarJanelaModal(this);
}

void TFormProceda::FormShow() {
  if (PnPreco && PnPreco->isVisible()) DbgPreco->setFocus();
}

void TFormProceda::DbgPrecoKeyPress(QChar tecla) {
  ReiniciarTempoFilme();
  if (!DbgPreco) return;
  // The price of the row numbered `numero` (0 when there is none).
  const auto precoDaLinha = [this](int numero) -> QString {
    // Searched by the number in the first column, not by position, because a click on a header
    // sorts the rows differently.
    for (int r = 0; r < DbgPreco->rowCount(); ++r)
      if (DbgPreco->item(r, 0) && DbgPreco->item(r, 0)->text().toInt() == numero)
        return DbgPreco->item(r, 2)->text().trimmed();
    return QStringLiteral("0");
  };
  QString preco;
  if (tecla == QChar(0x1b)) {
    // Leaving is still a choice: Esc takes the price numbered 1, and skips the check for zero made
    // below.
    PrecoEscolhido.Text = precoDaLinha(1);
    close();
    return;
  }
  if (tecla == QLatin1Char('\r')) {
    const int r = DbgPreco->currentRow();
    preco = r >= 0 && DbgPreco->item(r, 2) ? DbgPreco->item(r, 2)->text().trimmed() : QStringLiteral("0");
  } else if (tecla >= QLatin1Char('1') && tecla <= QLatin1Char('4')) {
    // A digit beyond the list, such as 4 with two rows, finds no row and gives 0, which is refused
    // below with the window still open.
    preco = precoDaLinha(tecla.digitValue());
  } else {
    return;
  }
  if (TextoParaValor(preco) == 0) {
    MostrarMensagem(ApelidoUsuario.Text + QStringLiteral(" Valor escolhido não é válido !!!"), QStringLiteral("Atenção"),
                    QStringLiteral("OK"), 0, CorMensagem::Vermelho);
    DbgPreco->setFocus();
    return;
  }
  PrecoEscolhido.Text = preco;
  close();
}

// Returns an amount, not the rate: the gross value for the net one given. With no rate, or when
// reading it fails, the net value comes back unchanged; errors in the second query fall back to
// the computed gross.
double TFormProceda::TaxaAdministracao(const QString& forma, const QString& recno, double liquido,
                                       const QString& sqlTitulos) {
  TConexao& formas = ConexaoFormas();
  double taxa = 0;
  try {
    TConsulta q(&formas);
    q.SetSQL(QStringLiteral("select Administracao from formapag where Descricao=:forma limit 0,1"));
    q.ParamByName(QStringLiteral("forma")) = forma;
    q.Open();
    if (!q.Eof()) taxa = q.Fields(0).AsFloat();
  } catch (const ErroBanco& e) {
    RegistrarEvento(QStringLiteral("Taxa Administração"), e.Mensagem);
  }
  if (!(taxa > 0)) return liquido;
  // At 100 % or more the fee would take the whole gross value, so none can yield the net one.
  if (taxa >= 100) {
    RegistrarEvento(QStringLiteral("Taxa Administração"),
                QStringLiteral("taxa de %1 % da forma %2 não permite calcular o valor bruto; usado o líquido")
                    .arg(TextoGeral(taxa), forma));
    return liquido;
  }
  const double bruto = ValorBrutoCartao(liquido, taxa);
  const QString tabela = NomeTabelaSql(sqlTitulos).trimmed();
  // A table name cannot be bound as a parameter and is joined into the SQL text, so it must pass
  // this test first; recno is bound.
  if (!NomeSqlSimples(tabela)) return bruto;
  try {
    TConsulta t(&VarnelRede);
    t.SetSQL(QStringLiteral("select valororiginal,valorprevisto,valorreal from ") + tabela +
             QStringLiteral(" where recno=:recno"));
    t.ParamByName(QStringLiteral("recno")) = recno;
    t.Open();
    if (t.Eof()) return bruto;
    const double original = t.Fields(0).AsFloat();
    if (!(original > 0)) return bruto;
    // Once a real value is recorded, the original one is used only if real and expected read the
    // same. With original 100 and expected 97, a real 97 gives 100, while 95 gives the computed
    // gross.
    if (t.Fields(2).AsFloat() > 0) return t.Fields(2).AsString() == t.Fields(1).AsString() ? original : bruto;
    return original;
  } catch (const ErroBanco&) {
    return bruto;
  }
}

// Uses the latest rate dated on or before the day: with rates of the 1st and the 5th, the 3rd uses
// that of the 1st, and 100 at a rate of 5 gives 20. No rate, a rate not above zero and a database
// error all give 0.
double TFormProceda::ValorEmDolar(const QString& data, double valor) {
  try {
    TConsulta q(&VarnelRede);
    q.SetSQL(QStringLiteral("select Valor from dolar where Data<=:data order by data desc limit 0,1"));
    q.ParamByName(QStringLiteral("data")) = TextoParaData(data);
    q.Open();
    if (q.Eof()) return 0;
    const double taxa = q.Fields(0).AsFloat();
    return taxa > 0 ? valor / taxa : 0;
  } catch (const ErroBanco&) {
    return 0;
  }
}

double TFormProceda::QuantidadePorValor(double valor, double preco) { return QuantidadeParaValor(valor, preco); }
