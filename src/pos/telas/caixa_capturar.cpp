/*
 * Copies a saved document into the sale being keyed at the register: a counter pre-sale, a quote
 * or pre-order, or a run of service orders. One dialog holds a panel for each kind and shows one
 * at a time; all of them share the query m_lista, whose records match the rows of the visible
 * grid. A typed number, Enter on a grid or a button leads to the capture routine of that kind,
 * which moves the query to the chosen row, reserves the document for this terminal, fills the sale
 * header and hands the lines to TBalcao::LancarLinhasCapturadas. The source document itself is not
 * closed here: its number is noted in the global CapturasVenda for when the sale is written. The
 * checks that can refuse a document run before its reservation, and the reservation before any
 * change to the sale.
 */
#include "pos/telas/caixa_capturar.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <map>

#include "platform/aplicacao.h"
#include "pos/caixa_db.h"
#include "pos/dados/consultas_venda.h"
#include "pos/regras/captura_caixa.h"
#include "pos/telas/balcao.h"
#include "shared/dados/configuracao.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/texto_like.h"

// Filled by the captures below: the reservation flag and company, the numbers of quotes,
// pre-orders and service orders, and the record numbers of receivables. The number lists grow with
// each capture, since one sale can take several documents; only the receivables are cleared here
// before being filled.
TCapturasDaVenda CapturasVenda;
// The date is kept as dd/MM/yyyy text and set by the quote, pre-order and service-order captures.
// The coupon text is set by the quote and pre-order capture alone, and a counter pre-sale touches
// neither.
QString DataCapturado, CupomCapturado;

namespace {

using AtalhosHub::apelido;
using AtalhosHub::hub;

const QString kFocoAmareloCaptura = QStringLiteral("background-color: #FFFF80;");

// The text is joined straight onto apelido(), which is why the texts passed in start with a comma
// and a blank.
void avisoCaptura(const QString& texto, const QString& titulo = kAtencao, const QString& tipo = QStringLiteral("OK")) {
  MostrarMensagem(apelido() + texto, titulo, tipo);
}

QString textoCaptura(const TConsulta& q, const char* nome) { return TCaixaDb::CampoTexto(q, nome); }
double numeroCaptura(const TConsulta& q, const char* nome) { return TCaixaDb::CampoNumero(q, nome); }

// A document total as the questions show it: thousands points, the
// company's decimals.
QString totalCaptura(double v) {
  return RotinasNumero::TextoAgrupado(v, TFormProceda::DecimaisConfigurados(), 7);
}

QString empresaCaptura() { return hub().EmpresaPadrao.Text; }

// An empty printer setting stands for no fiscal printer. The answer decides whether cancelled
// lines get their "imprimiu" mark here and whether the quantities of quotes and pre-orders are
// rounded.
bool comImpressoraCaptura() { return !ImpressoraFiscal.isEmpty(); }
bool pafCaptura() { return hub().VersaoEspecial.Text == QLatin1String("PAF"); }

// Whether the sale being keyed holds items.
bool itensPendentesCaptura() {
  try {
    // The answer is turned round: TabelaVazia tells that the item table is empty, the callers ask
    // whether something is in it. When the query fails the result is the same as for an empty
    // table.
    return !hub().TabelaVazia(QStringLiteral("itbalcao"), QStringLiteral("local"));
  } catch (const ErroBanco&) {
    return false;
  }
}

QToolButton* botaoCaptura(QWidget* pai, const char* nome, const QString& texto, const QString& dica,
                          const QString& figura) {
  auto* b = new QToolButton(pai);
  b->setObjectName(QString::fromLatin1(nome));
  b->setText(texto);
  b->setToolTip(dica);
  // A picture that cannot be loaded gives a null pixmap, and the button then stays with its text
  // alone.
  QPixmap p(hub().PastaPrograma() + QStringLiteral("/bmp/") + figura);
  if (!p.isNull()) {
    b->setIcon(QIcon(p));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  }
  // The buttons take no focus, so a click leaves it in the number field or the grid, where
  // eventFilter goes on receiving the keys.
  b->setFocusPolicy(Qt::NoFocus);
  b->setMinimumSize(96, 32);
  return b;
}

// The header of a document copied into the sale header: discount and
// observation, the sale discount percentage back to zero.
void copiarCabecalhoDocumento(TBalcao* caixa, double desconto, const QString& observacao) {
  TRegistroEditavel& cf = CaixaDb->CfBalcao;
  if (!cf.Ativo()) cf.Abrir(QStringLiteral("select * from cfbalcao"));
  // The sale header is handled as a single row: it is inserted when the table is empty and edited
  // otherwise, so a second capture overwrites the discount and observation of the first instead of
  // adding a header.
  if (cf.Vazio()) {
    cf.Inserir();
  } else {
    cf.Editar();
  }
  cf.DefinirValor(QStringLiteral("desconto"), desconto);
  cf.DefinirValor(QStringLiteral("observacoes"), observacao);
  cf.Gravar();
  caixa->DescontoPercentual->setText(QStringLiteral("0,00"));
}

// The stock row of a captured line's product (any company given).
struct ProdutoCaptura {
  // Stays false when the stock has no such row and when the query fails. The balance checks look
  // at it first, because a balance of 0 with no row found must not refuse the line as lacking
  // stock.
  bool Achou = false;
  QString Tipo;
  double Saldo = 0;
};
// Reads one product with a query of its own. A database error is logged and not raised, so one
// failed read does not stop the capture of the other lines.
ProdutoCaptura produtoCaptura(const QString& codigo, const QString& empresa) {
  ProdutoCaptura p;
  try {
    TConsulta q = ConsultaVenda::Abrir(
        hub().VarnelRede, QStringLiteral("select recno,tipoproduto,saldo from estoque where codigo=:c and empresa=:e "
                                         "limit 0,1"),
        {{QStringLiteral("c"), codigo}, {QStringLiteral("e"), empresa}});
    if (q.IsEmpty()) return p;
    p.Achou = true;
    p.Tipo = textoCaptura(q, "tipoproduto").trimmed();
    p.Saldo = numeroCaptura(q, "saldo");
  } catch (const ErroBanco& e) {
    hub().RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
  }
  return p;
}

// The lines of a pre-sale in table order, each with the stock rows of its
// code in the capture's company by record number (a code held twice gives
// its line twice; a code the stock lacks, once with no product): the lines'
// columns, the mark "produto_da_linha", then the products' columns.
const QString kLinhasComProdutos = QStringLiteral(
    "select t.*,1 as produto_da_linha,e.* from ittrans t left join estoque e on t.codigo<>'' and e.codigo=t.codigo "
    "and e.empresa=:ep where t.empresa=:e and t.numero=:n order by t.recno,e.recno");

// The stock rows of a document's lines, read with the lines for the capture
// (`kLinhasComProdutos`) into the sale's product dataset (`TCaixaDb::Estoque`):
// a line's product is found here as its own read by code and company would
// find it (the code compared as the database compares it, the first row by
// record number), and the posting of the line finds its product row there
// without reading it again. A code not found here, or of another company, is
// read on its own.
class ProdutosDaCaptura {
public:
  // `juntas`: the lines' columns, the mark at `marca`, then their products'
  // columns; `linhas`: the lines' side alone.
  ProdutosDaCaptura(TConsulta& linhas, const TConsulta& juntas, int marca, const QString& empresa)
      : m_empresa(empresa) {
    // The scan stops at the first line that has a code. When no line has one there is no product
    // to look up, and the register's product dataset is left untouched.
    bool comCodigo = false;
    for (linhas.First(); !linhas.Eof() && !comCodigo; linhas.Next())
      comCodigo = !textoCaptura(linhas, "codigo").isEmpty();
    // The scan moved the cursor, so the lines are put back on their first row before the
    // constructor can return.
    linhas.First();
    if (!comCodigo || !CaixaDb) return;
    TConsulta& estoque = CaixaDb->Estoque;
    // Everything after the mark belongs to the product. With 40 line columns, numbered 0 to 39,
    // the mark stands at 40 and the product's columns run from 41 to the last.
    estoque.TomarColunas(juntas, marca + 1, juntas.FieldCount(), QStringLiteral("recno"));
    // The rows are held twice because the posting of a line may put another product's rows in the
    // shared dataset; Posicionar restores them from this second set.
    m_lidas = estoque;
    m_lidos = true;
    for (estoque.First(); !estoque.Eof(); estoque.Next()) {
      ProdutoCaptura p;
      p.Achou = true;
      p.Tipo = textoCaptura(estoque, "tipoproduto").trimmed();
      p.Saldo = numeroCaptura(estoque, "saldo");
      // try_emplace leaves an existing entry alone, so a later stock row with the same key cannot
      // replace the type and balance of the earlier one. An assignment through [] would keep the
      // last row instead.
      m_produtos.try_emplace(chave(textoCaptura(estoque, "codigo")), p);
    }
  }
  // The product of a line of `empresa`.
  ProdutoCaptura Produto(const QString& codigo, const QString& empresa) const {
    // The map knows products of one company, so a line of another company must not be looked up in
    // it even if the code matches. Whatever is not in the map costs one query per call; with an
    // empty map, as when no line had a code, that is each lookup.
    const auto i = empresa == m_empresa ? m_produtos.find(chave(codigo)) : m_produtos.end();
    return i == m_produtos.end() ? produtoCaptura(codigo, empresa) : i->second;
  }
  // Before a line of `codigo` is posted for `empresa`: the product dataset
  // on its product's row (the rows read here back in it when the posting of
  // a code not among them read that one instead). Every row there is of the
  // capture's company, first by record number.
  void Posicionar(const QString& codigo, const QString& empresa) {
    // The rows held belong to the capture's company. For a line of another company, or when
    // nothing was read, the dataset is left for the posting to deal with.
    if (!m_lidos || empresa != m_empresa) return;
    TConsulta& estoque = CaixaDb->Estoque;
    const QString campo = QStringLiteral("codigo");
    // Locate also moves the cursor, so finding the code here is already the whole job.
    if (estoque.Active() && estoque.Locate(campo, codigo, false)) return;
    // The code is looked up in the kept rows before they are assigned. A code missing there too
    // leaves the dataset as the last posting left it.
    if (m_lidas.Locate(campo, codigo, false)) estoque = m_lidas;
  }

private:
  // A code as the database compares it: case and trailing blanks aside.
  static QString chave(QString codigo) {
    while (codigo.endsWith(QLatin1Char(' '))) codigo.chop(1);
    // For example, "ab12" followed by two blanks and "AB12" both become "AB12" and share one map
    // entry. Leading blanks are kept and make a different key.
    return codigo.toUpper();
  }
  QString m_empresa;
  TConsulta m_lidas;
  // Turns true once the product rows have been taken. While false, Posicionar does nothing and the
  // map is empty.
  bool m_lidos = false;
  std::map<QString, ProdutoCaptura> m_produtos;
};

// A product counts as sold by serial number when the serial table holds at least one row for its
// code in the terminal's company, whatever company the line names. A failed query is logged and
// answers false, so the line then goes on as an ordinary product.
bool vendidoPorSerieCaptura(const QString& codigo) {
  try {
    return !ConsultaVenda::Abrir(hub().VarnelRede,
                                 QStringLiteral("select recno from serie where codigo=:c and empresa=:e limit 0,1"),
                                 {{QStringLiteral("c"), codigo}, {QStringLiteral("e"), empresaCaptura()}})
                .IsEmpty();
  } catch (const ErroBanco& e) {
    hub().RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
    return false;
  }
}

// The first text has to end with an open bracket, because the description and the closing bracket
// are joined to it. This only tells the operator and writes the log; leaving the line out is done
// by the caller's continue.
void saldoInsuficienteCaptura(const QString& texto, const QString& operacao, const QString& descricao,
                              const QString& numero) {
  avisoCaptura(texto + descricao + QStringLiteral("] não será lançado na Venda !!!"));
  hub().RegistraLog(operacao, QStringLiteral("Informado ao Operador que Produto [") + descricao +
                                  QStringLiteral("] não foi lançado na venda por motivo de saldo insuficiente "
                                                 "documento número [") +
                                  numero + QStringLiteral("]!!!"));
}

// One line of a quote, pre-order or service order as an item row.
using ValoresItem = QList<QPair<QString, QVariant>>;
// The three sources share one item layout and differ in a few points. A pre-order has no measures,
// and a service order keeps its own total, its quantity unrounded and no base reduction.
enum class OrigemLinha { Orcamento, PrePedido, OrdemServico };
// Builds the column and value pairs of one item without writing anything. The product type comes
// from the caller, which has already read the stock row for its own checks.
ValoresItem itemDaLinha(const TConsulta& l, OrigemLinha origem, const QString& tipoProduto) {
  const auto t = [&](const char* n) { return textoCaptura(l, n); };
  const auto n = [&](const char* c) { return numeroCaptura(l, c); };
  const bool comMedidas = origem != OrigemLinha::PrePedido;
  double qtde = n("qtde");
  // The cut amounts go both into the item's columns and into its total, so the total can be worked
  // out again from what the row shows.
  const double vlDesconto = CapturaCaixa::Cortar2(n("vldesconto")), vlAcrescimo = CapturaCaixa::Cortar2(n("vlacrescimo"));
  // The item type is "C" for cancelled lines as well, matching the Tipo='C' selection with which
  // the item dataset is opened before the posting. That a line is cancelled travels beside these
  // values, in the flag of TLinhaCapturada.
  ValoresItem v{{QStringLiteral("codigo"), t("codigo")},
                {QStringLiteral("codigofornecedor"), t("codigofornecedor")},
                {QStringLiteral("descricao"), t("descricao")},
                {QStringLiteral("unidade"), t("unidade")},
                {QStringLiteral("icms"), n("icms")},
                {QStringLiteral("classificacaofiscal"), t("classificacaofiscal")},
                {QStringLiteral("sittrib"), t("sittrib")},
                {QStringLiteral("desconto"), n("desconto")},
                {QStringLiteral("acrescimo"), n("acrescimo")},
                {QStringLiteral("comissao"), n("comissao")},
                {QStringLiteral("vlcomissao"), n("vlcomissao")},
                {QStringLiteral("vendedor"), t("vendedor")},
                {QStringLiteral("numero"), t("numero")},
                {QStringLiteral("empresabaixa"), t("empresabaixa")},
                {QStringLiteral("detalhada"), t("detalhada")},
                {QStringLiteral("vldesconto"), vlDesconto},
                {QStringLiteral("vlacrescimo"), vlAcrescimo},
                {QStringLiteral("tipo"), QStringLiteral("C")},
                {QStringLiteral("tipoproduto"), tipoProduto}};
  if (origem != OrigemLinha::OrdemServico) v.append({QStringLiteral("reducaobase"), n("reducaobase")});
  double preco = n("precovenda");
  if (comMedidas) {
    // A piece sold by the square metre carries its unit price in the other column.
    const bool metro = origem == OrigemLinha::OrdemServico ? n("metroquadrado") != 0 : n("metroquadrado") > 0;
    // The two prices change places for such a piece. A line with precovenda 100, precounitario 50
    // and metroquadrado 2 gives an item with precovenda 50 and precounitario 100; with
    // metroquadrado 0 both stay where they were.
    preco = metro ? n("precounitario") : n("precovenda");
    v.append({QStringLiteral("precounitario"), metro ? n("precovenda") : n("precounitario")});
    v.append({QStringLiteral("altura"), n("altura")});
    v.append({QStringLiteral("largura"), n("largura")});
    v.append({QStringLiteral("metroquadrado"), n("metroquadrado")});
  }
  // Done before the total is worked out, so price times quantity uses the same quantity that is
  // stored in the item.
  if (origem != OrigemLinha::OrdemServico && comImpressoraCaptura() && MetodoAproximacao != QLatin1String("A"))
    qtde = RotinasNumero::Arredondar(3, qtde);
  // The total below starts from the line's own precovenda and not from the swapped price. A line
  // at 10.00 with discount 1.00, surcharge 0.50 and quantity 3 gives (10.00 - 1.00 + 0.50) * 3 =
  // 28.50.
  v.append({QStringLiteral("precovenda"), preco});
  v.append({QStringLiteral("qtde"), qtde});
  // A service order's item carries the line's own total; the others the
  // price less the cut discount plus the cut surcharge, times the quantity.
  v.append({QStringLiteral("total"), origem == OrigemLinha::OrdemServico
                                         ? n("total")
                                         : (n("precovenda") - vlDesconto + vlAcrescimo) * qtde});
  // "R" is the cancelled mark in the lines of quotes, pre-orders and service orders; a pre-sale
  // uses "E" for the same thing. With a fiscal printer no mark is set here, and the posting learns
  // of the cancellation from the flag passed with the line.
  if (t("tipo") == QLatin1String("R") && !comImpressoraCaptura()) v.append({QStringLiteral("imprimiu"), QStringLiteral("E")});
  return v;
}

}  // namespace

// ---------------------------------------------------------------------------
// The window

TCaixaCapturar::TCaixaCapturar(TBalcao* caixa) : QDialog(caixa), m_caixa(caixa), m_lista(&hub().VarnelRede) {
  // All three panels are built up front and left hidden; mostrar later shows the one that was
  // asked for. Which panel is visible is also how showEvent knows the kind of capture.
  setObjectName(QStringLiteral("CaixaCapturar"));
  setWindowFlag(Qt::WindowStaysOnTopHint);
  // Closing the window must not destroy it, because its state is still there to be read once exec
  // has returned.
  setAttribute(Qt::WA_DeleteOnClose, false);
  auto* raiz = new QVBoxLayout(this);
  raiz->setContentsMargins(0, 0, 0, 0);
  // montarPainel assigns the field, grid, label and button pointers through references, so none of
  // them may be used before its call.
  PnCapturarBalcao =
      montarPainel("PnCapturarBalcao", BalcaoNumero, DbgCapturarBalcao, LbBalcao, CapturarBalcaoSiga,
                   CapturarBalcaoSaida, "CapturarBalcaoSiga", "CapturarBalcaoSaida",
                   {QStringLiteral("Número"), QStringLiteral("Cx"), QStringLiteral("Data"), QStringLiteral("Cliente"),
                    QStringLiteral("Vendedor"), QStringLiteral("Total")});
  BalcaoNumero->setObjectName(QStringLiteral("BalcaoNumero"));
  DbgCapturarBalcao->setObjectName(QStringLiteral("DbgCapturarBalcao"));
  LbBalcao->setText(QStringLiteral("Escolha a pré-venda de balcão para capturar e tecle ( enter )"));
  PnCapturarOrcamento =
      montarPainel("PnCapturarOrcamento", OrcamentoNumero, DbgCapturarOrcamento, LbOrcamento, CapturarOrcamentoSiga,
                   CapturarOrcamentoSaida, "CapturarOrcamentoSiga", "CapturarOrcamentoSaida",
                   {QStringLiteral("Número"), QStringLiteral("Cx"), QStringLiteral("Data"),
                    QStringLiteral("Nome do Cliente"), QStringLiteral("Vendedor"), QStringLiteral("Total")});
  OrcamentoNumero->setObjectName(QStringLiteral("OrcamentoNumero"));
  DbgCapturarOrcamento->setObjectName(QStringLiteral("DbgCapturarOrcamento"));
  LbOrcamento->setObjectName(QStringLiteral("LbOrcamento"));
  PnCapturarOrdemServico =
      montarPainel("PnCapturarOrdemServico", OrdemServicoNumero, DbgCapturarOrdemServico, LbOrdemServico, CapturarOS,
                   CapturarOSSaida, "CapturarOS", "CapturarOSSaida",
                   {QStringLiteral("Número"), QStringLiteral("Data"), QStringLiteral("Nome do Cliente"),
                    QStringLiteral("Vendedor"), QStringLiteral("Total")});
  OrdemServicoNumero->setObjectName(QStringLiteral("OrdemServicoNumero"));
  DbgCapturarOrdemServico->setObjectName(QStringLiteral("DbgCapturarOrdemServico"));
  LbOrdemServico->setText(QStringLiteral("Escolha a ordem de serviço e tecle ( enter )"));
  // Customer and period of the service-order panel, under its number.
  auto* filtro = new QHBoxLayout;
  OrdemServicoCliente = new QLineEdit(PnCapturarOrdemServico);
  OrdemServicoCliente->setObjectName(QStringLiteral("OrdemServicoCliente"));
  OrdemServicoInicio = new QLineEdit(PnCapturarOrdemServico);
  OrdemServicoInicio->setObjectName(QStringLiteral("OrdemServicoInicio"));
  OrdemServicoFim = new QLineEdit(PnCapturarOrdemServico);
  OrdemServicoFim->setObjectName(QStringLiteral("OrdemServicoFim"));
  for (QLineEdit* d : {OrdemServicoInicio, OrdemServicoFim}) {
    // With this mask the slashes are part of the text even when nothing was typed, so the field
    // never reads as an empty string. The search by period therefore judges emptiness by the day.
    d->setInputMask(QStringLiteral("99/99/9999;_"));
    d->setMaximumWidth(110);
  }
  filtro->addWidget(new QLabel(QStringLiteral("Cliente"), PnCapturarOrdemServico));
  filtro->addWidget(OrdemServicoCliente, 1);
  filtro->addWidget(new QLabel(QStringLiteral("Data Início"), PnCapturarOrdemServico));
  filtro->addWidget(OrdemServicoInicio);
  filtro->addWidget(new QLabel(QStringLiteral("Data Fim"), PnCapturarOrdemServico));
  filtro->addWidget(OrdemServicoFim);
  // Index 2 depends on the order in which montarPainel fills the layout: label at 0, number row at
  // 1, grid at 2. The filter row thus lands between the number and the grid, and a widget added
  // earlier there would shift it.
  static_cast<QVBoxLayout*>(PnCapturarOrdemServico->layout())->insertLayout(2, filtro);
  for (QFrame* p : {PnCapturarBalcao, PnCapturarOrcamento, PnCapturarOrdemServico}) {
    p->hide();
    raiz->addWidget(p);
  }
  // The keyboard handling of the window lives in eventFilter, so a field or grid missing from this
  // list would take neither part in the Enter sequence nor the focus colour.
  for (QWidget* w : std::initializer_list<QWidget*>{BalcaoNumero, OrcamentoNumero, OrdemServicoNumero, OrdemServicoCliente,
                                                    OrdemServicoInicio, OrdemServicoFim, DbgCapturarBalcao,
                                                    DbgCapturarOrcamento, DbgCapturarOrdemServico})
    w->installEventFilter(this);
  connect(CapturarBalcaoSiga, &QToolButton::clicked, this, [this] { CapturarBalcaoSigaClick(); });
  connect(CapturarOrcamentoSiga, &QToolButton::clicked, this, [this] { CapturarOrcamentoSigaClick(); });
  connect(CapturarOS, &QToolButton::clicked, this, [this] { CapturarOSClick(); });
  for (QToolButton* b : {CapturarBalcaoSaida, CapturarOrcamentoSaida, CapturarOSSaida})
    connect(b, &QToolButton::clicked, this, &QDialog::reject);
  connect(DbgCapturarBalcao, &QTableWidget::cellDoubleClicked, this, [this] { CapturarBalcaoSigaClick(); });
  connect(DbgCapturarOrcamento, &QTableWidget::cellDoubleClicked, this, [this] { CapturarOrcamentoSigaClick(); });
  // A double click captures at once in the other two grids. Here it only copies the order's number
  // into the number field, and the capture waits for Enter there.
  connect(DbgCapturarOrdemServico, &QTableWidget::cellDoubleClicked, this,
          [this] { DbgCapturarOrdemServicoDblClick(); });
  // The setting is read once, when the window is built. A "1" makes showEvent start one capture by
  // itself.
  m_automatico = m_caixa->CapIntegraCupom && m_caixa->CapIntegraCupom->text() == QLatin1String("1");
}

TCaixaCapturar::~TCaixaCapturar() {
  // `FormClose`: the register's item list back on its first row; the
  // queries of the capture closed.
  if (m_caixa->DbgVenda) {
    // Runs whether or not something was captured, so the register's item list is usable again
    // after a refusal too.
    m_caixa->DbgVenda->setEnabled(true);
    if (m_caixa->DbgVenda->rowCount() > 0) m_caixa->DbgVenda->setCurrentCell(0, 0);
  }
  m_lista.Close();
}

// Builds one panel and hands its parts back through the reference parameters. Each part has the
// panel as its parent, which deletes it. The order label, number row, grid is relied upon by the
// constructor when it inserts the filter of the service orders.
QFrame* TCaixaCapturar::montarPainel(const char* nome, QLineEdit*& numero, QTableWidget*& grade, QLabel*& rotulo,
                                     QToolButton*& siga, QToolButton*& saida, const char* nomeSiga,
                                     const char* nomeSaida, const QStringList& titulos) {
  auto* p = new QFrame(this);
  p->setObjectName(QString::fromLatin1(nome));
  p->setFrameShape(QFrame::Panel);
  auto* v = new QVBoxLayout(p);
  rotulo = new QLabel(p);
  QFont f = rotulo->font();
  f.setBold(true);
  rotulo->setFont(f);
  v->addWidget(rotulo);
  auto* linha = new QHBoxLayout;
  linha->addWidget(new QLabel(QStringLiteral("Número"), p));
  numero = new QLineEdit(p);
  numero->setMaximumWidth(220);
  linha->addWidget(numero);
  linha->addStretch(1);
  siga = botaoCaptura(p, nomeSiga, QStringLiteral("Enter"), QStringLiteral("Capturar Agora"), QStringLiteral("siga.bmp"));
  saida = botaoCaptura(p, nomeSaida, QStringLiteral("Esc"), QStringLiteral("Saída "), QStringLiteral("saida.bmp"));
  linha->addWidget(siga);
  linha->addWidget(saida);
  v->addLayout(linha);
  grade = new QTableWidget(0, int(titulos.size()), p);
  grade->setHorizontalHeaderLabels(titulos);
  grade->setSelectionBehavior(QAbstractItemView::SelectRows);
  grade->setSelectionMode(QAbstractItemView::SingleSelection);
  // The grid only shows the list. An edit would change the cell and not the record from which the
  // capture reads.
  grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grade->verticalHeader()->hide();
  grade->horizontalHeader()->setStretchLastSection(true);
  v->addWidget(grade, 1);
  // mostrar derives the window's size from this one, after lowering the height when the grid stays
  // hidden.
  p->setFixedSize(760, 420);
  return p;
}

// There is one list for all panels, so opening it takes away the records behind the rows still on
// screen. Whoever calls this must fill the grid again before a row is used. An error is shown to
// the operator and answered with false.
bool TCaixaCapturar::AbrirLista(const QString& sql) {
  try {
    m_lista.SetSQL(sql);
    m_lista.Open();
    return true;
  } catch (const ErroBanco& e) {
    MostrarMensagem(apelido() + QStringLiteral(", ") + e.Mensagem, kAtencao, QStringLiteral("ERRO"));
    return false;
  }
}

// Writes one grid row per record, in the order of the list. irParaLinha counts on this match, so
// sorting the grid or leaving a record out would make it read another document than the one
// chosen.
void TCaixaCapturar::preencher(QTableWidget* grade, const QList<const char*>& colunas) {
  grade->setRowCount(m_lista.RecordCount());
  // Filling the grid walks through the whole list, so the current record is remembered and set
  // again after the loop.
  const int atual = m_lista.RecNo();
  int linha = 0;
  for (m_lista.First(); !m_lista.Eof(); m_lista.Next(), ++linha) {
    for (int c = 0; c < colunas.size(); ++c) {
      const QString campo = QString::fromLatin1(colunas[c]);
      QString texto = textoCaptura(m_lista, colunas[c]);
      if (campo == QLatin1String("total")) texto = totalCaptura(numeroCaptura(m_lista, "total"));
      if (campo == QLatin1String("data")) {
        // The date and the total replace the raw text of the field, so these two columns show the
        // same form whatever text the database gives.
        texto = m_lista.FieldByName(campo).AsDate().toString(QStringLiteral("dd/MM/yyyy"));
      }
      auto* item = new QTableWidgetItem(texto);
      if (campo == QLatin1String("total")) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      grade->setItem(linha, c, item);
    }
  }
  m_lista.SetRecNo(atual);
  // The total takes what the other columns leave.
  const int larguras[] = {140, 36, 90, 220, 130};
  // The widths are laid out for six columns. The service-order grid has five, without the register
  // column, so from its second column on it uses the next width: 140, 90, 220 + 40 = 260 and 130.
  // With six columns the widths are 140, 36, 90, 220 and 130.
  for (int c = 0; c + 1 < grade->columnCount(); ++c)
    grade->setColumnWidth(c, colunas.size() == 5 && c > 0 ? larguras[c + 1] + (c == 2 ? 40 : 0) : larguras[c]);
}

// Grid rows count from 0 and records from 1, so row 0 is record 1. With no current row (-1) the
// list stays on the record it was on.
void TCaixaCapturar::irParaLinha(QTableWidget* grade) {
  const int r = grade->currentRow();
  if (r >= 0) m_lista.SetRecNo(r + 1);
}

// Shows one panel and waits until the window closes. The result is Accepted when a capture went
// through and Rejected when the operator left.
int TCaixaCapturar::mostrar(QFrame* painel, QTableWidget* grade, bool verLista, bool ultimaLinha) {
  // Kept for confirmarNumero, which can only ask the operator to choose among several results when
  // the grid is on screen.
  m_verLista = verLista;
  // A row is chosen even when the grid is hidden, because the capture takes its record from the
  // grid's current row.
  if (grade->rowCount() > 0) grade->setCurrentCell(ultimaLinha ? grade->rowCount() - 1 : 0, 0);
  grade->setVisible(verLista);
  if (!verLista) painel->setFixedHeight(155);
  // The window takes the panel's size (20 pixels more in height), centred.
  setFixedSize(painel->width(), painel->height() + 20);
  if (const QScreen* tela = QGuiApplication::primaryScreen()) {
    const QSize s = tela->size();
    move((s.width() - width()) / 2, (s.height() - height()) / 2);
  }
  painel->show();
  return exec();
}

// Opens its own list, limited to the pre-sales that LivresPara admits for this terminal. If the
// query fails, its error has been shown already and the window is not opened.
int TCaixaCapturar::CapturarBalcao(bool verLista) {
  if (!AbrirLista(QStringLiteral("select * from transito where empresa=") + TextoSql(empresaCaptura()) +
                  QStringLiteral(" and ") +
                  TCapturaDados::LivresPara(QStringLiteral("transito"), hub().NumeroCaixa.Text) +
                  QStringLiteral(" order by recno")))
    return QDialog::Rejected;
  setWindowTitle(QStringLiteral("Capturar Balcão"));
  preencher(DbgCapturarBalcao, {"numero", "maquina", "data", "cliente", "vendedor", "total"});
  return mostrar(PnCapturarBalcao, DbgCapturarBalcao, verLista, false);
}

// The list is not opened here: the caller must have opened it with AbrirLista for the right table.
// The kind matters beyond the title, since m_tipo chooses the table for typed numbers and the
// capture looks for "Orçamento" in the title to choose the line table.
int TCaixaCapturar::CapturarOrcamento(const QString& tipo, bool verLista) {
  m_tipo = tipo;
  setWindowTitle(QStringLiteral("Capturar ") + tipo);
  preencher(DbgCapturarOrcamento, {"numero", "maquina", "data", "cliente", "vendedor", "total"});
  return mostrar(PnCapturarOrcamento, DbgCapturarOrcamento, verLista, true);
}

// Works on a list opened beforehand, as the quotes do. The grid is always shown, and it starts on
// the last order.
int TCaixaCapturar::CapturarOrdemServico() {
  setWindowTitle(QStringLiteral("Capturar Ordem de Serviço"));
  preencher(DbgCapturarOrdemServico, {"numero", "data", "cliente", "vendedor", "total"});
  return mostrar(PnCapturarOrdemServico, DbgCapturarOrdemServico, true, true);
}

void TCaixaCapturar::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  activateWindow();
  // One panel is visible at most, so only one of these calls moves the focus.
  if (PnCapturarBalcao->isVisible()) TFormProceda::FocaControle(BalcaoNumero);
  if (PnCapturarOrcamento->isVisible()) TFormProceda::FocaControle(OrcamentoNumero);
  if (PnCapturarOrdemServico->isVisible()) TFormProceda::FocaControle(OrdemServicoNumero);
  // Unattended: the current document is captured without a key.
  if (m_automatico && !PnCapturarOrdemServico->isVisible())
    QTimer::singleShot(0, this, [this] {
      // The call waits for the event loop, so the window is fully shown before the capture starts.
      // By then it may have been closed, hence the second look at both conditions.
      if (!m_automatico || !isVisible()) return;
      // Cleared before the capture, so another show event cannot start a second one.
      m_automatico = false;
      if (PnCapturarBalcao->isVisible())
        CapturarBalcaoSigaClick();
      else
        CapturarOrcamentoSigaClick();
      // A successful capture has closed the window through accept. If it is still open the
      // document was refused or the list was empty, and with nobody at the keyboard it has to
      // close itself.
      if (isVisible()) reject();
    });
}

// Handles the keys of the fields and grids before they do. Returning true consumes the key; what
// is not dealt with here goes on to QDialog.
bool TCaixaCapturar::eventFilter(QObject* objeto, QEvent* evento) {
  if (auto* e = qobject_cast<QLineEdit*>(objeto)) {
    if (evento->type() == QEvent::FocusIn) e->setStyleSheet(kFocoAmareloCaptura);
    if (evento->type() == QEvent::FocusOut) e->setStyleSheet(QString());
  }
  if (evento->type() != QEvent::KeyPress) return QDialog::eventFilter(objeto, evento);
  // Each key pressed in these controls starts the timer again, as a sign that the operator is
  // active.
  ReiniciarTimer(hub().TempoFilme);
  const auto* k = static_cast<QKeyEvent*>(evento);
  const int tecla = k->key();
  const bool enter = tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
  if (tecla == Qt::Key_Escape) {
    reject();
    return true;
  }
  // Swallows Delete and each key pressed together with Ctrl, so shortcuts such as Ctrl+V do
  // nothing in these fields.
  if (tecla == Qt::Key_Delete || tecla == Qt::Key_Control || (k->modifiers() & Qt::ControlModifier)) return true;
  struct Painel {
    QLineEdit* Numero;
    QTableWidget* Grade;
  };
  const Painel paineis[] = {{BalcaoNumero, DbgCapturarBalcao},
                            {OrcamentoNumero, DbgCapturarOrcamento},
                            {OrdemServicoNumero, DbgCapturarOrdemServico}};
  for (const Painel& p : paineis) {
    if (objeto == p.Numero && tecla == Qt::Key_Down && p.Grade->isVisible()) {
      p.Grade->setFocus();
      // With no current row, -1 becomes 0, so the arrow always enters the grid on a valid row.
      p.Grade->setCurrentCell(std::max(p.Grade->currentRow(), 0), 0);
      return true;
    }
    // Up on the first row leaves the grid for the number field, the way back from the Down key
    // above. On the other rows the grid moves by itself.
    if (objeto == p.Grade && tecla == Qt::Key_Up && p.Grade->currentRow() <= 0) {
      TFormProceda::FocaControle(p.Numero);
      return true;
    }
    // On the last row Down is consumed and the selection stays put.
    if (objeto == p.Grade && tecla == Qt::Key_Down && p.Grade->currentRow() >= p.Grade->rowCount() - 1) return true;
  }
  // From here on only Enter is left. Each control has its own step, and the fields of the
  // service-order panel form a chain: customer, start date, end date, search.
  if (!enter) return QDialog::eventFilter(objeto, evento);
  if (objeto == DbgCapturarBalcao) {
    CapturarBalcaoSigaClick();
  } else if (objeto == DbgCapturarOrcamento) {
    CapturarOrcamentoSigaClick();
  } else if (objeto == BalcaoNumero) {
    balcaoNumeroEnter();
  } else if (objeto == OrcamentoNumero) {
    orcamentoNumeroEnter();
  } else if (objeto == DbgCapturarOrdemServico) {
    DbgCapturarOrdemServicoDblClick();
    // The order's number has just been copied into this field, so a second Enter captures it.
    TFormProceda::FocaControle(OrdemServicoNumero);
  } else if (objeto == OrdemServicoNumero) {
    ordemServicoNumeroEnter();
  } else if (objeto == OrdemServicoCliente) {
    TFormProceda::FocaControle(OrdemServicoInicio);
  } else if (objeto == OrdemServicoInicio) {
    TFormProceda::FocaControle(OrdemServicoFim);
  } else if (objeto == OrdemServicoFim) {
    ordemServicoPorClienteEData();
  } else {
    return QDialog::eventFilter(objeto, evento);
  }
  return true;
}

// Has to succeed before the sale is touched. The captures call it after their own refusals, so a
// document turned down for pending items is not left reserved. False means the operator has been
// told the reason and the caller has only to stop.
bool TCaixaCapturar::reservar(const QString& tabela, const QString& empresa, const QString& numero) {
  const QString maquina = hub().NumeroCaixa.Text;
  QString dono;
  try {
    dono = TCapturaDados(hub().VarnelRede).Reservar(tabela, empresa, numero, maquina);
  } catch (const ErroBanco& e) {
    avisoCaptura(QStringLiteral(", não foi possível reservar o documento [") + numero +
                     QStringLiteral("] para este caixa: ") + e.Mensagem,
                 kAtencao, QStringLiteral("ERRO"));
    return false;
  }
  // Reservar answers with the register that holds the document. An empty answer means that it is
  // now this terminal's.
  if (!dono.isEmpty()) {
    avisoCaptura(QStringLiteral(", o documento [") + numero + QStringLiteral("] já está sendo vendido no caixa ") + dono +
                     QStringLiteral(", não é possível capturá-lo !!!"),
                 QStringLiteral("Operação Incorreta !!!"));
    return false;
  }
  // Noted only after the reservation was obtained. The company kept is the terminal's, not the one
  // of the document passed in.
  CapturasVenda.Reservou = true;
  CapturasVenda.Empresa = empresaCaptura();
  return true;
}

// ---------------------------------------------------------------------------
// Typed numbers

void TCaixaCapturar::balcaoNumeroEnter() {
  const QString digitado = BalcaoNumero->text().trimmed();
  // Nothing typed: Enter takes the pre-sale the list shows chosen, as the
  // label asks ("Escolha a pré-venda ... e tecle ( enter )").
  if (digitado.isEmpty() && DbgCapturarBalcao->isVisible() && DbgCapturarBalcao->currentRow() >= 0) {
    CapturarBalcaoSigaClick();
    return;
  }
  const QString empresa = empresaCaptura();
  // One typed text can stand for several stored numbers. They are tried in order and the first
  // that exists is taken, so the order of the candidates decides between two matches.
  const QStringList candidatos = CapturaCaixa::CandidatosPreVenda(digitado);
  QString achado;
  try {
    for (const QString& c : candidatos) {
      if (!ConsultaVenda::Abrir(hub().VarnelRede,
                                QStringLiteral("select recno from transito where empresa=:e and numero=:n limit 0,1"),
                                {{QStringLiteral("e"), empresa}, {QStringLiteral("n"), c}})
               .IsEmpty()) {
        achado = c;
        break;
      }
    }
  } catch (const ErroBanco& e) {
    // A database error is only logged; the search then ends like one without a result, with the
    // message below.
    hub().RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
  }
  if (achado.isEmpty()) {
    // A single candidate equal to the typed text means that nothing was added to it, so the
    // message names the number itself instead of the [OR] and [PV] forms that were tried.
    if (candidatos.size() == 1 && candidatos.front() == digitado)
      avisoCaptura(QStringLiteral(", Número: ") + digitado + QStringLiteral(" não foi encontrado !!!"));
    else
      avisoCaptura(QStringLiteral(", não foi encontrado nenhum [OR] nem [PV] referente a [") + digitado +
                   QStringLiteral("] verifique !!!"));
    TFormProceda::FocaControle(BalcaoNumero);
    return;
  }
  BalcaoNumero->setText(achado);
  // This query replaces the list with the one number, without the LivresPara condition used when
  // the window opened. A pre-sale held by another register can therefore get this far and is
  // refused by reservar.
  if (confirmarNumero(QStringLiteral("select * from transito where numero=") + TextoSql(achado) +
                          QStringLiteral(" and empresa=") + TextoSql(empresa),
                      BalcaoNumero, DbgCapturarBalcao, QStringLiteral(", a nota de Balcão a ser capturada Pertence a [")))
    CapturarBalcaoSigaClick();
}

// Narrows the list to the typed number and asks the operator to confirm customer and total. True
// means that the list and the grid both stand on the document to capture. After a refusal the grid
// keeps showing the narrowed result.
bool TCaixaCapturar::confirmarNumero(const QString& sql, QLineEdit* campo, QTableWidget* grade,
                                     const QString& pergunta) {
  if (!AbrirLista(sql)) return false;
  preencher(grade, {"numero", "maquina", "data", "cliente", "vendedor", "total"});
  m_lista.First();
  // Several documents with one number can only be told apart in the grid. When the grid is hidden
  // there is no choice to offer, and the question is about the first record.
  if (m_lista.RecordCount() > 1 && m_verLista) {
    avisoCaptura(QStringLiteral(", foram encontrados mais de 1 resultado na pesquisa duplo click sobre o número "
                                "desejado para continuar."));
    TFormProceda::FocaControle(grade);
    return false;
  }
  if (MostrarMensagem(apelido() + pergunta + textoCaptura(m_lista, "cliente") + QStringLiteral("] no valor de [") +
                          totalCaptura(numeroCaptura(m_lista, "total")) + QStringLiteral("] ?"),
                      kResponda, QStringLiteral("?")) != QLatin1String("SIM")) {
    TFormProceda::FocaControle(campo);
    return false;
  }
  // The capture that follows takes its record from the current row, so row 0 has to be chosen to
  // reach the record just confirmed.
  grade->setCurrentCell(0, 0);
  return true;
}

void TCaixaCapturar::orcamentoNumeroEnter() {
  const QString digitado = OrcamentoNumero->text().trimmed();
  const QString empresa = empresaCaptura();
  const bool paf = pafCaptura();
  const QString numero = paf ? CapturaCaixa::NumeroDav(digitado) : digitado;
  // Each kind other than "Pré-Pedido" is read from the os table. The same test picks the pending
  // mark below, so table and mark always agree.
  const bool orcamento = m_tipo != QStringLiteral("Pré-Pedido");
  const QString tabela = orcamento ? QStringLiteral("os") : QStringLiteral("venda");
  // Only a document still pending is sold: a quote or DAV ("3"), a
  // pre-order ("D").
  const QString pendente = orcamento ? QStringLiteral(" and Tipo='3'") : QStringLiteral(" and Tipo='D'");
  bool achou = false;
  try {
    achou = !ConsultaVenda::Abrir(hub().VarnelRede,
                                  QStringLiteral("select recno from ") + tabela +
                                      QStringLiteral(" where empresa=:e and numero=:n") + pendente +
                                      QStringLiteral(" limit 0,1"),
                                  {{QStringLiteral("e"), empresa}, {QStringLiteral("n"), numero}})
                 .IsEmpty();
  } catch (const ErroBanco& e) {
    hub().RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
  }
  // Reached with nothing found and also after a logged database error; the message is the same for
  // both.
  if (!achou) {
    if (paf)
      avisoCaptura(QStringLiteral(", não foi encontrado nenhum [DAV] referente a [") + digitado +
                   QStringLiteral("] verifique !!!"));
    else
      avisoCaptura(QStringLiteral(", Número: ") + digitado + QStringLiteral(" não foi encontrado !!!"));
    TFormProceda::FocaControle(OrcamentoNumero);
    return;
  }
  // In the PAF version the number may differ from what was typed, so the field shows the one that
  // is really searched.
  OrcamentoNumero->setText(numero);
  // The pending condition is repeated here, so the list cannot bring in a document with the same
  // number that is no longer open for sale.
  if (confirmarNumero(QStringLiteral("select * from ") + tabela + QStringLiteral(" where numero=") + TextoSql(numero) +
                          QStringLiteral(" and empresa=") + TextoSql(empresa) + pendente,
                      OrcamentoNumero, DbgCapturarOrcamento,
                      QStringLiteral(", o documento a ser capturada Pertence a [")))
    CapturarOrcamentoSigaClick();
}

// ---------------------------------------------------------------------------
// Counter pre-sale

void TCaixaCapturar::CapturarBalcaoSigaClick() {
  // On an empty list there is no record to read. When the capture is refused the window stays
  // open, so that another document can be chosen.
  if (m_lista.IsEmpty()) return;
  irParaLinha(DbgCapturarBalcao);
  if (efetivarCapturarBalcao()) {
    m_capturou = true;
    accept();
  }
}

// Returns false only for a refusal made before anything was changed. Once the document is reserved
// the answer is true, even if reading the lines fails, because the header has been copied by then.
bool TCaixaCapturar::efetivarCapturarBalcao() {
  TFormProceda& p = hub();
  TCaixaDb& db = *CaixaDb;
  const TConsulta& t = m_lista;
  const QString numero = textoCaptura(t, "numero"), empresa = textoCaptura(t, "empresa"),
                cliente = textoCaptura(t, "cliente");
  // 1. Another customer's pre-sale is not mixed with the items on screen.
  const QString naTela = m_caixa->NomeCliente->text().trimmed();
  // An empty name on screen, or the same customer, lets the pre-sale join the items already there.
  // The names are compared trimmed because the captures write the name with a blank in front.
  if (!naTela.isEmpty() && naTela != cliente.trimmed() && itensPendentesCaptura()) {
    avisoCaptura(QStringLiteral(", não é possivel capturar este balcão pois existem Itens Pendentes no seu Caixa e "
                                "estes são para outro Cliente. Conclua primeiro a venda em seu caixa e então volte a "
                                "capturar o Balcão."),
                 QStringLiteral("Operação Incorreta !!!"));
    TFormProceda::FocaControle(DbgCapturarBalcao);
    return false;
  }
  if (!reservar(QStringLiteral("transito"), empresa, numero)) return false;
  // 2. - 4.
  move(x(), 30000);
  // The window is moved far below the screen and not closed, so it is out of the way while the
  // lines are posted and exec still returns normally.
  NumeroPreVendaCupom = numero;
  MaquinaCapturado = textoCaptura(t, "maquina");
  p.RegistraLog(QStringLiteral("Capturar Balcão"), QStringLiteral("ORÇAMENTO NÚMERO = ") + numero);
  // 5. The header.
  TRegistroEditavel& cf = db.CfBalcao;
  if (!cf.Ativo()) cf.Abrir(QStringLiteral("select * from cfbalcao"));
  cf.Vazio() ? cf.Inserir() : cf.Editar();
  for (const char* c : {"tipovenda", "observacoes", "desconto", "forma2", "forma3", "forma4", "pagamento1",
                        "pagamento2", "pagamento3", "pagamento4", "q2", "q3", "q4", "data2", "data3", "data4",
                        "banco", "agencia", "numerocheque", "numerocartao", "p1", "p2", "p3", "p4", "p5", "p6",
                        "p7", "p8", "p9", "p10"}) {
    const QString nome = QString::fromLatin1(c);
    // A column missing from the pre-sale table is passed over, and the header keeps what it had
    // there.
    if (t.FindField(nome)) cf.DefinirValor(nome, t.FieldByName(nome).Value());
  }
  cf.Gravar();
  m_caixa->NomeCliente->setText(QLatin1Char(' ') + cliente);
  m_caixa->NomeVendedor->setText(QLatin1Char(' ') + textoCaptura(t, "vendedor"));
  m_caixa->PnMemoBalcao->setPlainText(textoCaptura(t, "formapagamento"));
  // 6. The lines, in table order, read with their products.
  TConsulta juntas(&p.VarnelRede), linhas(&p.VarnelRede);
  int marca = -1;
  try {
    juntas = ConsultaVenda::Abrir(p.VarnelRede, kLinhasComProdutos,
                                  {{QStringLiteral("e"), empresa},
                                   {QStringLiteral("n"), numero},
                                   {QStringLiteral("ep"), empresaCaptura()}});
    // Both sides of the join can have columns with the same name, such as codigo and empresa, so
    // they are told apart by position: what comes before the mark is the line, what comes after it
    // the product.
    marca = juntas.FieldNames().indexOf(QStringLiteral("produto_da_linha"));
    linhas.TomarColunas(juntas, 0, marca, QStringLiteral("recno"));
  } catch (const ErroBanco& e) {
    MostrarMensagem(apelido() + QStringLiteral(", ") + e.Mensagem, kAtencao, QStringLiteral("ERRO"));
    return true;
  }
  const bool fiscal = comImpressoraCaptura();
  // Fills the register's product dataset as well, so it must be built before the lines are posted.
  // It also has to outlive the call to LancarLinhasCapturadas, because the steps stored in the
  // list refer to it.
  ProdutosDaCaptura produtos(linhas, juntas, marca, empresaCaptura());
  QList<TBalcao::TLinhaCapturada> lancar;
  for (linhas.First(); !linhas.Eof(); linhas.Next()) {
    const auto l = [&](const char* n) { return textoCaptura(linhas, n); };
    const auto n = [&](const char* c) { return numeroCaptura(linhas, c); };
    const QString descricao = l("descricao"), tipoLinha = l("tipo");
    if (!EstoqueNegativo) {
      const ProdutoCaptura prod = produtos.Produto(l("codigo"), empresaCaptura());
      // The full word is compared because the type is not shortened here, as it is for quotes. A
      // balance of 2 against a quantity of 3 leaves the line out and the loop goes on with the
      // next; services and codes unknown to the stock are not held to a balance.
      if (prod.Achou && prod.Tipo != QStringLiteral("Serviço") && prod.Saldo < n("qtde")) {
        saldoInsuficienteCaptura(QStringLiteral(", Saldo insuficiente no Produto ["), QStringLiteral("CAPTURA BALCÃO"),
                                 descricao, l("numero"));
        continue;
      }
    }
    QList<QPair<QString, QVariant>> v;
    // These columns are copied unchanged, the total included; it is not worked out again as it is
    // for quotes. The columns that need another name or a cut value are added after them.
    for (const char* c : {"numero", "codigo", "codigofornecedor", "descricao", "detalhada", "unidade", "icms",
                          "precovenda", "classificacaofiscal", "qtde", "sittrib", "acrescimo", "comissao",
                          "vlcomissao", "vendedor", "tipoproduto", "empresabaixa", "formapagamento", "empresa",
                          "total"}) {
      const QString nome = QString::fromLatin1(c);
      if (linhas.FindField(nome)) v.append({nome, linhas.FieldByName(nome).Value()});
    }
    // The pre-sale line calls this column basereducao, the item reducaobase, so the copy by name
    // above cannot cover it.
    v.append({QStringLiteral("reducaobase"), n("basereducao")});
    v.append({QStringLiteral("vldesconto"), CapturaCaixa::Cortar2(n("vldesconto"))});
    v.append({QStringLiteral("vlacrescimo"), CapturaCaixa::Cortar2(n("vlacrescimo"))});
    v.append({QStringLiteral("desconto"), CapturaCaixa::Cortar2(n("desconto"))});
    v.append({QStringLiteral("tipo"), CapturaCaixa::TipoItemDoTransito(tipoLinha)});
    const bool cancelada = tipoLinha == QLatin1String("E");
    if (cancelada && !fiscal) v.append({QStringLiteral("imprimiu"), QStringLiteral("E")});
    // The posting reads the product by the row's company, the terminal's
    // when the line has none.
    const QString codigo = l("codigo"), daLinha = l("empresa").isEmpty() ? hub().EmpresaPadrao.Text : l("empresa");
    // This step is run later by the posting, when the loop has moved on. The code and the company
    // are therefore copied into it, and only the products are held by reference.
    lancar.append({v, cancelada, [&produtos, codigo, daLinha] { produtos.Posicionar(codigo, daLinha); }});
  }
  // The answer tells whether the item rows in memory were kept through the posting; it decides
  // below if the table must be read again.
  const bool mantidas = m_caixa->LancarLinhasCapturadas(lancar);
  // 7. The rows read again, unless those held are the table as written.
  if (!mantidas || !db.ItBalcao.LinhasDaTabela() || db.ItBalcao.Vazio()) db.AbrirItens(m_caixa->OrdemItens());
  m_caixa->MontaTela();
  return true;
}

// ---------------------------------------------------------------------------
// Quote, DAV or pre-order

void TCaixaCapturar::CapturarOrcamentoSigaClick() {
  if (m_lista.IsEmpty()) return;
  irParaLinha(DbgCapturarOrcamento);
  if (efetivarCapturarOrcamento()) {
    m_capturou = true;
    accept();
  }
}

bool TCaixaCapturar::efetivarCapturarOrcamento() {
  TFormProceda& p = hub();
  const TConsulta& d = m_lista;
  // 1.
  const bool orcamento = windowTitle().contains(QStringLiteral("Orçamento"));
  const QString tipo = orcamento ? QStringLiteral("Orçamento") : QStringLiteral("Pré-Pedido");
  const QString tabelaLinhas = orcamento ? QStringLiteral("osdet") : QStringLiteral("vendadet");
  const QString numero = textoCaptura(d, "numero"), empresa = textoCaptura(d, "empresa");
  // 3.
  if (itensPendentesCaptura()) {
    // Stricter than the pre-sale: pending items stop the capture even when they belong to the same
    // customer.
    avisoCaptura(QStringLiteral(", não é possivel capturar este ") + tipo +
                     QStringLiteral(" pois existem Itens Pendentes na Tela. Conclua primeiro ou exclua os itens "
                                    "pendentes e então volte a capturar o Orçamento."),
                 QStringLiteral("Operação Incorreta !!!"));
    return false;
  }
  if (!reservar(orcamento ? QStringLiteral("os") : QStringLiteral("venda"), empresa, numero)) return false;
  // 2., 4.
  NumeroCapturado = numero;
  DataCapturado = d.FieldByName(QStringLiteral("data")).AsDate().toString(QStringLiteral("dd/MM/yyyy"));
  move(x(), 30000);
  m_caixa->NomeCliente->setText(QLatin1Char(' ') + textoCaptura(d, "cliente"));
  m_caixa->NomeVendedor->setText(QLatin1Char(' ') + textoCaptura(d, "vendedor"));
  CupomCapturado = textoCaptura(d, "cupomfiscal");
  // The sale's coupon observation comes from the document's placa column; the observacao column
  // goes to the sale header instead.
  ObservacaoCupomVenda = textoCaptura(d, "placa");
  NumeroDavCupom = NumeroCapturado;
  MaquinaCapturado = textoCaptura(d, "maquina");
  // 5.
  p.RegistraLog(QStringLiteral("Captura ") + tipo,
                tipo + QStringLiteral(" Número = ") + numero + QStringLiteral(" máquina = ") + MaquinaCapturado);
  // 6.
  copiarCabecalhoDocumento(m_caixa, numeroCaptura(d, "descontototal"), textoCaptura(d, "observacao"));
  // 7. The lines, the cancelled ones ("R") last.
  const OrigemLinha origem = orcamento ? OrigemLinha::Orcamento : OrigemLinha::PrePedido;
  // Two passes give the order: first the lines whose type is not "R", then those that are.
  // coalesce turns a null type into an empty text; without it a null would satisfy neither
  // comparison and the line would be lost.
  for (const char* operador : {"<>", "="}) {
    CaixaDb->ItBalcao.Abrir(QStringLiteral("select * from itbalcao where Tipo='C' order by recno"));
    TConsulta linhas(&p.VarnelRede);
    QList<TBalcao::TLinhaCapturada> lancar;
    try {
      linhas = ConsultaVenda::Abrir(p.VarnelRede,
                                    QStringLiteral("select * from ") + tabelaLinhas +
                                        QStringLiteral(" where Numero=:n and Empresa=:e and coalesce(tipo,'')") +
                                        QString::fromLatin1(operador) + QStringLiteral("'R' order by recno"),
                                    {{QStringLiteral("n"), numero}, {QStringLiteral("e"), empresa}});
    } catch (const ErroBanco& e) {
      MostrarMensagem(apelido() + QStringLiteral(", ") + e.Mensagem, kAtencao, QStringLiteral("ERRO"));
      // Ends this pass only. If the first query fails, the cancelled lines are still read and
      // posted.
      continue;
    }
    for (linhas.First(); !linhas.Eof(); linhas.Next()) {
      const QString codigo = textoCaptura(linhas, "codigo"), descricao = textoCaptura(linhas, "descricao");
      const double qtde = numeroCaptura(linhas, "qtde");
      // Used when the code is not in the stock, as for a free-text line.
      QString tipoProduto = QStringLiteral("P");
      // The product is looked up in the company of the line itself, not in the terminal's as for a
      // pre-sale.
      const ProdutoCaptura prod = produtoCaptura(codigo, textoCaptura(linhas, "empresa"));
      if (prod.Achou) {
        // Only the first letter is kept, so "Serviço" becomes "S", the form that is stored in the
        // item and tested below.
        tipoProduto = prod.Tipo.left(1);
        // The setting is tested first, so the serial table is not queried for each line when
        // selling without a serial number is allowed.
        if (!m_caixa->Configuracao().Rede.caixavendasemserial && vendidoPorSerieCaptura(codigo)) {
          avisoCaptura(QStringLiteral(", Este produto só pode ser lançado pelo código de Serial, não será lançado "
                                      "automáticamente, faça o lançamento pelo Número de Série pela tela do caixa !!!"));
          continue;
        }
        if (!EstoqueNegativo && tipoProduto != QLatin1String("S") && prod.Saldo < qtde) {
          saldoInsuficienteCaptura(QStringLiteral(", saldo insuficiente no Produto ["), QStringLiteral("Captura ") + tipo,
                                   descricao, textoCaptura(linhas, "numero"));
          continue;
        }
      }
      // The empty last part means that no step runs before the posting of this line: the products
      // were read one by one here, not into the shared dataset.
      lancar.append({itemDaLinha(linhas, origem, tipoProduto), textoCaptura(linhas, "tipo") == QLatin1String("R"), {}});
    }
    // Posted inside the loop, so the rows of the first pass are handed over before the cancelled
    // ones are read.
    m_caixa->LancarLinhasCapturadas(lancar);
  }
  // 8. What becomes of the document is written with the sale.
  if (orcamento && !pafCaptura() && ApagaOrcamentoCapturado) CapturasVenda.OrcamentosApagar << numero;
  // The number is only listed here, and not at all when convorcsemapagarprepedido is on. A quote
  // is listed above only outside the PAF version and with ApagaOrcamentoCapturado on.
  if (!orcamento && !m_caixa->Configuracao().Terminal.convorcsemapagarprepedido)
    CapturasVenda.PrePedidosApagar << numero;
  // 9.
  CaixaDb->AbrirItens(m_caixa->OrdemItens());
  return true;
}

// ---------------------------------------------------------------------------
// Service orders

void TCaixaCapturar::DbgCapturarOrdemServicoDblClick() {
  // With no current row item gives null, and the field keeps its text.
  if (const QTableWidgetItem* i = DbgCapturarOrdemServico->item(DbgCapturarOrdemServico->currentRow(), 0))
    OrdemServicoNumero->setText(i->text());
}

void TCaixaCapturar::CapturarOSClick() {
  // The button itself captures nothing. It sends the operator back to the number field, since the
  // search starts from Enter in the fields.
  avisoCaptura(QStringLiteral(", Tecle Enter até o último campo Data Fim !!!"));
  TFormProceda::FocaControle(OrdemServicoNumero);
}

// Completes the typed number, looks for the order and captures it once confirmed. A blank field is
// not an error: it leads on to the search by customer and period.
void TCaixaCapturar::ordemServicoNumeroEnter() {
  const QString digitado = OrdemServicoNumero->text().trimmed();
  if (digitado.isEmpty()) {
    TFormProceda::FocaControle(OrdemServicoCliente);
    return;
  }
  // The suffix depends on the register number and on the date shown in the main window. If that
  // text is not a valid date, the computer's date is used.
  const QString sufixo = CapturaCaixa::SufixoDoTerminal(
      m_caixa->NumCaixa ? m_caixa->NumCaixa->text() : QString(),
      QDate::fromString(hub().DataDisplay.Text, QStringLiteral("dd/MM/yyyy")).isValid()
          ? QDate::fromString(hub().DataDisplay.Text, QStringLiteral("dd/MM/yyyy"))
          : QDate::currentDate());
  const QString numero = CapturaCaixa::NumeroOrdemServico(digitado, sufixo);
  OrdemServicoNumero->setText(numero);
  // In the query below the null test is needed beside the comparison, because in SQL a null
  // compared with <>'OK' is not true and an order without a coupon mark would not be found.
  const QString empresa = empresaCaptura();
  // An order already paid is not sold again.
  if (!AbrirLista(QStringLiteral("select * from os where Empresa=") + TextoSql(empresa) +
                  QStringLiteral(" and Numero=") + TextoSql(numero) +
                  QStringLiteral(" and Tipo='0' and (CupomFiscal is null or CupomFiscal<>'OK')")))
    return;
  preencher(DbgCapturarOrdemServico, {"numero", "data", "cliente", "vendedor", "total"});
  if (m_lista.IsEmpty()) {
    avisoCaptura(QStringLiteral(", Número: ") + empresa + QLatin1Char(' ') + numero +
                 QStringLiteral(" não foi Encontrado !!!"));
    TFormProceda::FocaControle(OrdemServicoNumero);
    return;
  }
  m_lista.First();
  if (MostrarMensagem(apelido() + QStringLiteral(", a Ordem de Serviço a ser capturada pertence a [") +
                          textoCaptura(m_lista, "cliente") + QStringLiteral("] no valor de [") +
                          totalCaptura(numeroCaptura(m_lista, "total")) + QStringLiteral("] ?"),
                      kResponda, QStringLiteral("?")) != QLatin1String("SIM")) {
    TFormProceda::FocaControle(OrdemServicoNumero);
    // Answering no closes the window here, while on the other two panels it only returns to the
    // number field.
    reject();
    return;
  }
  DbgCapturarOrdemServico->setCurrentCell(0, 0);
  CapturarOrdemServicoClick();
}

// Last step of the Enter chain. It captures all the orders that fit the customer and period
// without a further question, so the conditions gathered here decide exactly what enters the sale.
void TCaixaCapturar::ordemServicoPorClienteEData() {
  const QString cliente = OrdemServicoCliente->text().trimmed();
  // The dates only narrow a search; without a number or a customer they are not accepted by
  // themselves.
  if (OrdemServicoNumero->text().trimmed().isEmpty() && cliente.isEmpty()) {
    avisoCaptura(QStringLiteral(", é necessário definir um Número ou o Nome do Cliente !!!"));
    TFormProceda::FocaControle(OrdemServicoNumero);
    return;
  }
  // The list's own conditions always hold: the company's pending orders.
  QString condicao = QStringLiteral("Empresa=") + TextoSql(empresaCaptura()) +
                     QStringLiteral(" and Tipo='0' and (CupomFiscal is null or CupomFiscal='')");
  // The name matches from its beginning. Escaping makes a typed % or _ count as that character, so
  // the only wildcard is the one added at the end.
  if (!cliente.isEmpty())
    condicao += QStringLiteral(" and cliente like ") + TextoSql(EscaparLike(cliente) + QLatin1Char('%'));
  // Ties each date field to its name in messages and to its side of the period. Both limits are
  // inclusive.
  struct Limite {
    QLineEdit* Campo;
    const char* Nome;
    const char* Operador;
  };
  for (const Limite& l : {Limite{OrdemServicoInicio, "a data Início", " and data>="},
                          Limite{OrdemServicoFim, "a data Fim", " and data<="}}) {
    const QString texto = l.Campo->text();
    // An untouched field holds only the slashes of its mask, and its first two characters read as
    // 0, so that limit is left out. A text starting with 05 reads as 5 and is checked as a date.
    if (texto.left(2).trimmed().toInt() <= 0) continue;
    try {
      RotinasValidacao::VerificaData(texto, QString::fromUtf8(l.Nome), l.Campo);
    } catch (const EAbort&) {
      // A date that fails the check ends the search before the query, so the list and the grid
      // stay as they were.
      return;
    }
    const QDate data = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
    // The screen's day-first order is turned into year, month, day for the comparison in SQL.
    condicao += QString::fromLatin1(l.Operador) + TextoSql(data.toString(QStringLiteral("yyyy-MM-dd")));
  }
  if (!AbrirLista(QStringLiteral("select * from os where ") + condicao + QStringLiteral(" order by numero"))) return;
  preencher(DbgCapturarOrdemServico, {"numero", "data", "cliente", "vendedor", "total"});
  if (m_lista.IsEmpty()) {
    avisoCaptura(QStringLiteral(", Não existe Nenhum Ordem de Serviço Pendente de Impressão de Cupom Fiscal para "
                                "Capturar !!!"));
    TFormProceda::FocaControle(OrdemServicoNumero);
    return;
  }
  // The capture starts at the current row and goes to the end of the list, so standing on row 0
  // takes in each order found.
  DbgCapturarOrdemServico->setCurrentCell(0, 0);
  CapturarOrdemServicoClick();
}

// Captures the orders from the chosen row to the last one into a single sale. A problem with one
// order ends the run with break, not return, so that the orders already taken in are still
// completed below.
void TCaixaCapturar::CapturarOrdemServicoClick() {
  TFormProceda& p = hub();
  if (m_lista.IsEmpty()) return;
  irParaLinha(DbgCapturarOrdemServico);
  // Declared outside the loop because the search for receivables after it needs the customer, the
  // number and the nf.
  QString empresa, cliente, numero, nf;
  bool algum = false;
  for (; !m_lista.Eof(); m_lista.Next()) {
    numero = textoCaptura(m_lista, "numero");
    empresa = textoCaptura(m_lista, "empresa");
    // 1.
    TConsulta linhas(&p.VarnelRede);
    try {
      linhas = ConsultaVenda::Abrir(p.VarnelRede,
                                    QStringLiteral("select recno from osdet where Numero=:n and Empresa=:e limit 0,1"),
                                    {{QStringLiteral("n"), numero}, {QStringLiteral("e"), empresa}});
    } catch (const ErroBanco& e) {
      MostrarMensagem(apelido() + QStringLiteral(", ") + e.Mensagem, kAtencao, QStringLiteral("ERRO"));
      break;
    }
    // An order without lines ends the run before it is reserved or noted for the sale.
    if (linhas.IsEmpty()) {
      avisoCaptura(QStringLiteral(", não existem itens na Ordem de Serviço Número = [") + numero +
                       QStringLiteral("] !!!"),
                   QStringLiteral("Atenção !!!"));
      break;
    }
    // 3.
    if (itensPendentesCaptura() && OrdemServicoCliente->text().trimmed().isEmpty()) {
      // A customer typed in the panel means a run over several orders, where the items of the
      // first are already pending when the second comes. Pending items are therefore refused only
      // when the capture was not made by customer.
      avisoCaptura(QStringLiteral(", não é possivel capturar esta ordem de Serviço pois existem Itens Pendentes na "
                                  "Tela. Conclua primeiro a venda ou exclua os itens pendentes e então volte a "
                                  "capturar a Ordem de Serviço."),
                   QStringLiteral("Operação Incorreta !!!"));
      break;
    }
    // An order held by another register ends the run at this point; the orders before it stay in
    // the sale.
    if (!reservar(QStringLiteral("os"), empresa, numero)) break;
    // 2., 4.
    NumeroCapturado = numero;
    DataCapturado =
        m_lista.FieldByName(QStringLiteral("data")).AsDate().toString(QStringLiteral("dd/MM/yyyy"));
    cliente = textoCaptura(m_lista, "cliente");
    nf = textoCaptura(m_lista, "nf");
    m_caixa->NomeCliente->setText(QLatin1Char(' ') + cliente);
    m_caixa->NomeVendedor->setText(QLatin1Char(' ') + textoCaptura(m_lista, "vendedor"));
    move(x(), 30000);
    // 5.
    p.RegistraLog(QStringLiteral("CAPTURA OS"), QStringLiteral("ORDEM DE SERVIÇO NÚMERO = ") + numero);
    // 6.
    copiarCabecalhoDocumento(m_caixa, numeroCaptura(m_lista, "descontototal"), textoCaptura(m_lista, "observacao"));
    // 7.
    for (const char* operador : {"<>", "="}) {
      // Same two passes as for a quote: the uncancelled lines first, then the "R" ones, with the
      // item dataset opened again before each.
      CaixaDb->ItBalcao.Abrir(QStringLiteral("select * from itbalcao where Tipo='C' order by recno"));
      TConsulta l(&p.VarnelRede);
      QList<TBalcao::TLinhaCapturada> lancar;
      try {
        l = ConsultaVenda::Abrir(p.VarnelRede,
                                 QStringLiteral("select * from osdet where Numero=:n and Empresa=:e and "
                                                "coalesce(tipo,'')") +
                                     QString::fromLatin1(operador) + QStringLiteral("'R' order by recno"),
                                 {{QStringLiteral("n"), numero}, {QStringLiteral("e"), empresa}});
      } catch (const ErroBanco& e) {
        MostrarMensagem(apelido() + QStringLiteral(", ") + e.Mensagem, kAtencao, QStringLiteral("ERRO"));
        continue;
      }
      for (l.First(); !l.Eof(); l.Next()) {
        const QString codigo = textoCaptura(l, "codigo"), descricao = textoCaptura(l, "descricao");
        QString tipoProduto = QStringLiteral("P");
        const ProdutoCaptura prod = produtoCaptura(codigo, textoCaptura(l, "empresa"));
        if (prod.Achou) tipoProduto = prod.Tipo.left(1);
        // Here the balance is checked only for lines whose number starts with "OR", and services
        // are exempt. A line with another prefix is handed over whatever the balance.
        if (!EstoqueNegativo && prod.Achou && textoCaptura(l, "numero").startsWith(QLatin1String("OR")) &&
            tipoProduto != QLatin1String("S") && prod.Saldo < numeroCaptura(l, "qtde")) {
          saldoInsuficienteCaptura(QStringLiteral(", Saldo insuficiente no Produto ["),
                                   QStringLiteral("Captura Ordem Serviço"), descricao, numero);
          continue;
        }
        lancar.append({itemDaLinha(l, OrigemLinha::OrdemServico, tipoProduto), textoCaptura(l, "tipo") == QLatin1String("R"),
                       {}});
      }
      m_caixa->LancarLinhasCapturadas(lancar);
    }
    // 8. Marked done with the sale.
    if (!CapturasVenda.OrdensServico.contains(numero)) CapturasVenda.OrdensServico << numero;
    algum = true;
  }
  // When not one order was taken in, the window stays open and the payment memo and the noted
  // receivables are left alone.
  if (!algum) return;
  // After the last order: the sale comes from service orders.
  m_caixa->BtCapturarOrdemServico->setToolTip(QStringLiteral("Capturando OS"));
  // Opened again with the types "B" and "D" beside "C", a wider selection than the one the lines
  // were posted with.
  CaixaDb->ItBalcao.Abrir(QStringLiteral("select * from itbalcao where Tipo='C' or Tipo='B' or Tipo='D' order by recno"));
  // The receivables of the last order move into the payment memo.
  m_caixa->PnMemoBalcao->clear();
  // Cleared together with the memo, so the record numbers noted always belong to the receivables
  // listed there.
  CapturasVenda.RecebiveisApagar.clear();
  try {
    // The bracket opened here must close after the optional nf condition. Without it the or would
    // stand apart from company and customer and bring in other customers' receivables. Documents
    // match from their beginning, so number X also finds X/1 and X/2.
    QString sql = QStringLiteral("select * from recpag where Empresa=:e and Cliente=:c and (Documento like :n");
    ConsultaVenda::Valores valores{{QStringLiteral("e"), empresa},
                                   {QStringLiteral("c"), cliente},
                                   {QStringLiteral("n"), EscaparLike(numero) + QLatin1Char('%')}};
    // A blank nf has to be left out: as a pattern it would be a bare %, which matches each
    // document of the customer.
    if (!nf.trimmed().isEmpty()) {
      sql += QStringLiteral(" or Documento like :nf");
      valores.emplace_back(QStringLiteral("nf"), EscaparLike(nf) + QLatin1Char('%'));
    }
    sql += QStringLiteral(") order by Documento");
    TConsulta r = ConsultaVenda::Abrir(p.VarnelRede, sql, valores);
    for (r.First(); !r.Eof(); r.Next()) {
      m_caixa->PnMemoBalcao->appendPlainText(CapturaCaixa::LinhaMemoRecebivel(
          textoCaptura(r, "formapagamento"), numeroCaptura(r, "valorreal"), numeroCaptura(r, "valorprevisto"),
          r.FieldByName(QStringLiteral("datavencimento")).AsDate(), TFormProceda::DecimaisConfigurados()));
      // Noted in the same turn as the memo line, so both hold the same receivables in the same
      // order.
      CapturasVenda.RecebiveisApagar << qint64(numeroCaptura(r, "recno"));
    }
  } catch (const ErroBanco& e) {
    // A failure here is shown but does not undo the capture: the orders are already in the sale,
    // so the window still closes as accepted.
    MostrarMensagem(apelido() + QStringLiteral(", ") + e.Mensagem, kAtencao, QStringLiteral("ERRO"));
  }
  m_capturou = true;
  accept();
}
