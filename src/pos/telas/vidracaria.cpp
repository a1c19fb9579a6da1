/*
 * Runs the glass-cutting window: rows typed in the grid live in `m_linhas`, are stored one at a
 * time in the scratch table `vidro`, and finally become sale items or document lines. An edited
 * cell goes through `DefinirCelula`, which updates the row, has `recalcular` work out the areas
 * and redraws everything with `mostrar`. `GravarLinha` checks the current row, sets its total and
 * writes it, and `transferir` calls it before moving the pieces. `Executar` must set the document
 * fields before the window is shown, because a non-empty `m_numero` decides where the pieces go.
 * The grid is a picture of `m_linhas`, redrawn after each change to the list.
 */
#include "pos/telas/vidracaria.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <algorithm>

#include "pos/dados/consultas_venda.h"
#include "pos/telas/lista_produtos_caixa.h"
#include "shared/escrita_rede.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"
#include "stock/dados/rotinas_movimento.h"
#include "stock/rotinas_estoque.h"

namespace {

using ConsultaVenda::Numero;
using ConsultaVenda::Texto;

// Column positions in the grid. The name, title and width arrays are indexed by the same numbers,
// so a new column needs its entry in each of them, in the same place, and in the texts `mostrar`
// builds. `cvColunas` stays last because it serves as the count.
enum ColunaVidro { cvCodigo, cvDescricao, cvQtde, cvAltura, cvLargura, cvCobrar, cvBase, cvTotal, cvColunas };
const char* const kColunasVidro[] = {"Codigo", "Descricao", "Qtde", "Altura", "Largura", "Cobrar", "Base", "Total"};
const char* const kTitulosVidro[] = {"Código [ F2 ]", "Descrição [ F2 ]", "Qtde",     "Altura",
                                     "Largura",       "M Quadrado",       "R$ Unitário", "R$ Total"};
// Counter items the glass window wrote carry this mark: a transfer replaces
// only them, never an item keyed by hand.
const QString kMarcaVidro = QStringLiteral("V");

// `campos` is joined into the SQL as it stands, so it has to be a column list written in the code;
// the code and the company go in as parameters. An unknown product gives an empty query, which the
// callers test with `IsEmpty`.
TConsulta produtoVidro(const QString& campos, const QString& codigo, const QString& empresa) {
  return ConsultaVenda::Abrir(AtalhosHub::hub().VarnelRede,
                              QStringLiteral("select ") + campos +
                                  QStringLiteral(" from estoque where codigo=:c and empresa=:e limit 0,1"),
                              {{QStringLiteral("c"), codigo}, {QStringLiteral("e"), empresa}});
}

QString medidaVidro(double v) { return RotinasNumero::TextoSimples(v, 2); }

}  // namespace

TVidracaria::TVidracaria(QWidget* parent)
    : TJanelaManutencao(QStringLiteral("Vidracaria"), QStringLiteral(" Corte de Vidro"), QStringLiteral("Corte de Vidro"),
                        parent) {
  DbgVidro = new QTableWidget(0, cvColunas, this);
  DbgVidro->setObjectName(QStringLiteral("DbgVidro"));
  QStringList titulos;
  for (const char* t : kTitulosVidro) titulos << QString::fromUtf8(t);
  DbgVidro->setHorizontalHeaderLabels(titulos);
  const int larguras[] = {80, 180, 52, 62, 62, 92, 86, 80};
  for (int c = 0; c < cvColunas; ++c) DbgVidro->setColumnWidth(c, larguras[c]);
  DbgVidro->horizontalHeader()->setSectionResizeMode(cvDescricao, QHeaderView::Stretch);
  DbgVidro->setMinimumSize(740, 260);
  // Sends the grid's key presses to `eventFilter` first, where Insert, Esc, F2, Alt+D and Enter
  // get their meaning in this window.
  DbgVidro->installEventFilter(this);
  Corpo->addWidget(DbgVidro);
  auto* linha = new QHBoxLayout;
  linha->addWidget(new QLabel(QStringLiteral("Centro"), this));
  EdCentro = new QLineEdit(QStringLiteral("0,00"), this);
  EdCentro->setObjectName(QStringLiteral("EdCentro"));
  EdCentro->setReadOnly(true);
  EdCentro->setMaximumWidth(90);
  linha->addWidget(EdCentro);
  auto* rotulo = new QLabel(QStringLiteral("&Data da entrega"), this);
  VidroDataEntrega = new QLineEdit(this);
  VidroDataEntrega->setObjectName(QStringLiteral("VidroDataEntrega"));
  VidroDataEntrega->setInputMask(QStringLiteral("99/99/99 99:99;_"));
  VidroDataEntrega->setMaximumWidth(140);
  rotulo->setBuddy(VidroDataEntrega);
  Vigiar(VidroDataEntrega);
  linha->addWidget(rotulo);
  linha->addWidget(VidroDataEntrega);
  linha->addStretch();
  Corpo->addLayout(linha);
  auto* botoes = new QHBoxLayout;
  VidroExcluir = Botao(QStringLiteral("VidroExcluir"), QStringLiteral("Excluir"), QString(), QStringLiteral("excluir.bmp"));
  VidroIncluir = Botao(QStringLiteral("VidroIncluir"), QStringLiteral("Incluir"), QString(), QStringLiteral("incluir.bmp"));
  VidroImprimir = Botao(QStringLiteral("VidroImprimir"), QStringLiteral("Imprimir"), QString(), QStringLiteral("print.bmp"));
  VidroLimpar = Botao(QStringLiteral("VidroLimpar"), QStringLiteral("&Limpar"), QString(), QStringLiteral("del.bmp"));
  VidroTransferir = Botao(QStringLiteral("VidroTransferir"), QStringLiteral("&Cortar"),
                          QStringLiteral("Transferir dados Para a Venda"), QStringLiteral("siga.bmp"));
  BtOrcar = Botao(QStringLiteral("BtOrcar"), QStringLiteral("&Orçamento"), QStringLiteral("Transferir dados Para Orçamento"),
                  QStringLiteral("siga.bmp"));
  VidroSaida = Botao(QStringLiteral("VidroSaida"), QStringLiteral("Esc"), QString(), QStringLiteral("saida.bmp"));
  for (QPushButton* b : {VidroExcluir, VidroIncluir, VidroImprimir, VidroLimpar, VidroTransferir, BtOrcar, VidroSaida})
    botoes->addWidget(b);
  Corpo->addLayout(botoes);
  connect(VidroExcluir, &QPushButton::clicked, this, [this] { VidroExcluirClick(); });
  connect(VidroIncluir, &QPushButton::clicked, this, [this] { IncluirLinha(); });
  connect(VidroImprimir, &QPushButton::clicked, this, [this] { VidroImprimirClick(); });
  connect(VidroLimpar, &QPushButton::clicked, this, [this] { VidroLimparClick(); });
  connect(VidroTransferir, &QPushButton::clicked, this, [this] { VidroTransferirClick(); });
  connect(BtOrcar, &QPushButton::clicked, this, [this] { BtOrcarClick(); });
  connect(VidroSaida, &QPushButton::clicked, this, &QDialog::reject);
  // Takes a finished cell edit into the row. `itemChanged` also fires when `mostrar` fills the
  // grid, so `m_mostrando` has to block it there, or each redraw would start another edit and
  // another redraw. Edits outside the current row are dropped because `DefinirCelula` writes to
  // the current row alone.
  connect(DbgVidro, &QTableWidget::itemChanged, m_fim.Contexto(), [this](QTableWidgetItem* item) {
    if (m_mostrando || item->row() != atual()) return;
    const int c = item->column();
    // The remaining columns are calculated or come from the product, so a change in them is not an
    // entry by the user.
    if (c == cvCodigo || c == cvQtde || c == cvAltura || c == cvLargura)
      DefinirCelula(QString::fromLatin1(kColunasVidro[c]), item->text());
  });
}

void TVidracaria::Executar(const QString& vendedor, const QString& modo, const QString& tipo, const QString& maquina,
                           const QString& numero, const QString& empresa) {
  m_vendedor = vendedor;
  m_modo = modo;
  m_tipo = tipo;
  m_maquina = maquina;
  m_numero = numero;
  m_empresa = empresa;
  // Pieces left in the scratch table by an earlier use come back here, ready to be edited or
  // transferred.
  Abrir();
  VidroDataEntrega->clear();
  // A movement document has one way to transfer, so the quote button goes away.
  if (m_modo == QLatin1String("M")) {
    BtOrcar->hide();
    BtOrcar->setEnabled(false);
  }
  DbgVidro->setFocus();
  MostrarModal();
}

void TVidracaria::Abrir() {
  TFormProceda& p = AtalhosHub::hub();
  // The list is emptied before the read, so when the query cannot be opened the window shows no
  // rows instead of old ones.
  m_linhas.clear();
  TConsulta q(&p.Tmp);
  if (p.AbreQueryReparando(q, &p.Tmp, QStringLiteral("select * from vidro order by codigo"), false)) {
    for (; !q.Eof(); q.Next()) {
      Linha l;
      // The row's key in `vidro`. `GravarLinha` updates by it and the delete button deletes by it;
      // a value other than 0 marks the row as stored.
      l.Recno = q.FieldByName(QStringLiteral("recno")).AsInteger();
      l.Peca.Codigo = Texto(q, "codigo");
      l.Peca.Descricao = Texto(q, "descricao");
      l.Peca.Qtde = Numero(q, "qtde");
      l.Peca.Altura = Numero(q, "altura");
      l.Peca.Largura = Numero(q, "largura");
      l.Peca.Cobrar = Numero(q, "cobrar");
      l.Peca.Unitario = Numero(q, "unitario");
      l.Peca.Total = Numero(q, "total");
      l.Cortar = Numero(q, "cortar");
      l.Base = Numero(q, "base");
      m_linhas.push_back(l);
    }
  }
  mostrar();
}

// Index of the row that edits and buttons act on. With no valid selection it falls back to the
// last row, and with an empty list it gives -1, so callers must make sure there is a row before
// indexing. With 3 rows and nothing selected it gives 2.
int TVidracaria::atual() const {
  const int r = DbgVidro->currentRow();
  return r >= 0 && r < int(m_linhas.size()) ? r : int(m_linhas.size()) - 1;
}

// Rebuilds each cell from `m_linhas`. The items are replaced, so a pointer to a grid item taken
// before this call must not be used after it.
void TVidracaria::mostrar() {
  m_mostrando = true;
  const int linha = DbgVidro->currentRow();
  DbgVidro->setRowCount(int(m_linhas.size()));
  // Prices and totals follow the configured number of decimals, while measures are shown with 3
  // and the charged area with 2. This is display only: the values in `m_linhas` are not rounded
  // here.
  const int decimais = RotinasNumero::DecimaisConfigurados();
  for (int r = 0; r < int(m_linhas.size()); ++r) {
    const Linha& l = m_linhas[size_t(r)];
    const QString textos[] = {l.Peca.Codigo,
                              l.Peca.Descricao,
                              RotinasNumero::TextoGeral(l.Peca.Qtde),
                              RotinasNumero::TextoSimples(l.Peca.Altura, 3),
                              RotinasNumero::TextoSimples(l.Peca.Largura, 3),
                              RotinasNumero::TextoAgrupado(l.Peca.Cobrar, 2, 15),
                              RotinasNumero::TextoAgrupado(l.Base, decimais, 15),
                              RotinasNumero::TextoAgrupado(l.Peca.Total, decimais, 15)};
    for (int c = 0; c < cvColunas; ++c) {
      auto* item = new QTableWidgetItem(textos[c]);
      // Description and the columns from the charged area on are grey and read-only. The others
      // stay editable and get a light blue when the row key is even, which includes new rows,
      // whose key is 0.
      if (c == cvDescricao || c >= cvCobrar) {
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        item->setBackground(QColor(0xC8, 0xC8, 0xC8));
      } else if (l.Recno % 2 == 0) {
        item->setBackground(QColor(0xDF, 0xEF, 0xFF));
      }
      DbgVidro->setItem(r, c, item);
    }
  }
  // Puts the selection back only if that row still exists, as the list may have become shorter
  // since the last drawing.
  if (linha >= 0 && linha < int(m_linhas.size())) DbgVidro->setCurrentCell(linha, DbgVidro->currentColumn());
  m_mostrando = false;
}

void TVidracaria::IncluirLinha() {
  Linha l;
  l.Peca.Qtde = 1;
  // The row must be in the list before `DefinirCelula` is called below. That method calls this one
  // when the list is empty, so without the row the two would call each other.
  m_linhas.push_back(l);
  mostrar();
  const int r = int(m_linhas.size()) - 1;
  // Selecting the new row makes it the one `atual` returns, so the repeated code lands in it and
  // not in the row edited before.
  DbgVidro->setCurrentCell(r, cvCodigo);
  // The code of the row stored last comes in as if typed.
  if (!m_ultimoCodigo.isEmpty() && DefinirCelula(QStringLiteral("Codigo"), m_ultimoCodigo))
    DbgVidro->setCurrentCell(r, cvQtde);
}

// Refreshes cut area, charged area and base price from the product's rounding rule, read again
// from stock on each call. If the read fails or finds no product, the row keeps its earlier
// figures. `mudou` names the edited column and only matters for the centre measure. The total is
// left alone; `GravarLinha` sets it.
void TVidracaria::recalcular(Linha& l, const QString& mudou) {
  TConsulta q;
  try {
    q = produtoVidro(QStringLiteral("estoqueextra3"), l.Peca.Codigo, AtalhosHub::hub().EmpresaPadrao.Text);
  } catch (const ErroBanco&) {
    return;
  }
  if (q.IsEmpty()) return;
  const ArredondamentoVidro regra = RegraVidro(Texto(q, "estoqueextra3"));
  const AreaVidro a = CalcularVidro(regra, l.Peca.Altura, l.Peca.Largura, l.Peca.Qtde, l.Peca.Unitario);
  l.Cortar = a.Cortar;
  l.Peca.Cobrar = a.Cobrar;
  l.Base = a.Base;
  // The centre box shows the measure for the side just typed, so typing the height and then the
  // width leaves the width's value there. A call with an empty `mudou`, as when storing, does not
  // touch it.
  if (mudou == QLatin1String("Altura")) EdCentro->setText(medidaVidro(MedidaCentroVidro(regra, l.Peca.Altura)));
  if (mudou == QLatin1String("Largura")) EdCentro->setText(medidaVidro(MedidaCentroVidro(regra, l.Peca.Largura)));
}

bool TVidracaria::DefinirCelula(const QString& coluna, const QString& texto) {
  // Done before the reference below is taken, since adding a row can move the vector's elements
  // and leave an earlier reference dangling.
  if (m_linhas.empty()) IncluirLinha();
  const int r = atual();
  Linha& l = m_linhas[size_t(r)];
  if (coluna == QLatin1String("Codigo")) {
    TFormProceda& p = AtalhosHub::hub();
    TConsulta q;
    try {
      q = produtoVidro(QStringLiteral("descricao,recno"), texto.trimmed(), p.EmpresaPadrao.Text);
    } catch (const ErroBanco&) {
    }
    if (q.IsEmpty()) {
      // A row never stored is dropped when its code is refused. A stored row stays, and the redraw
      // brings back its previous code in place of the text typed.
      if (l.Recno == 0) m_linhas.erase(m_linhas.begin() + r);
      mostrar();
      MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", produto não encontrado !!!"), QStringLiteral("Alerta"),
                      QStringLiteral("ERRO"));
      TFormProceda::FocaControle(DbgVidro);
      return false;
    }
    l.Peca.Codigo = texto.trimmed();
    l.Peca.Descricao = Texto(q, "descricao");
    // `EscolherPreco` leaves its answer in the hub's `PrecoEscolhido`, so the price has to be read
    // right after it. The price is taken when the code is set; changing quantity or measures later
    // keeps it.
    p.EscolherPreco(Texto(q, "recno"), QString());
    l.Peca.Unitario = RotinasNumero::TextoParaValor(p.PrecoEscolhido.Text);
  } else {
    // A point is turned into a decimal comma before parsing, so "1.25" and "1,25" are read alike.
    const double v = RotinasNumero::TextoParaValor(QString(texto).replace(QLatin1Char('.'), QLatin1Char(',')));
    if (coluna == QLatin1String("Qtde")) l.Peca.Qtde = v;
    else if (coluna == QLatin1String("Altura")) l.Peca.Altura = v;
    else if (coluna == QLatin1String("Largura")) l.Peca.Largura = v;
  }
  recalcular(l, coluna);
  mostrar();
  return true;
}

// An empty list counts as success, since there is nothing to refuse. Otherwise the row needs a
// code and both measures before it is written, and it stays in the list with its values when a
// measure is missing or the write fails.
bool TVidracaria::GravarLinha() {
  if (m_linhas.empty()) return true;
  const int r = atual();
  Linha& l = m_linhas[size_t(r)];
  const QString apelido = AtalhosHub::apelido();
  if (l.Peca.Codigo.isEmpty()) {
    // A new row without a code is removed, while a stored one whose code is blank stays in the
    // list to be corrected.
    if (l.Recno == 0) m_linhas.erase(m_linhas.begin() + r);
    mostrar();
    MostrarMensagem(apelido + QStringLiteral(", código do produto não pode ficar em branco !!!"),
                    QStringLiteral("Alerta"), QStringLiteral("ERRO"));
    TFormProceda::FocaControle(DbgVidro);
    return false;
  }
  if (l.Peca.Altura == 0 || l.Peca.Largura == 0) {
    // When both measures are zero the height is reported first; the width gets its turn on the
    // next attempt. The cursor goes to the cell that needs a value.
    const bool altura = l.Peca.Altura == 0;
    DbgVidro->setCurrentCell(r, altura ? cvAltura : cvLargura);
    MostrarMensagem(apelido + (altura ? QStringLiteral(", Altura não pode ficar zerada !!!")
                                      : QStringLiteral(", Largura não pode ficar zerada !!!")),
                    kAtencao, QStringLiteral("ERRO"));
    TFormProceda::FocaControle(DbgVidro);
    return false;
  }
  recalcular(l, QString());
  // The total is charged area times unit price, so it must follow `recalcular`. A charged area of
  // 0.75 at 200.00 gives 150.00. The quantity is not multiplied in again here, as it already went
  // into `CalcularVidro`.
  l.Peca.Total = l.Peca.Cobrar * l.Peca.Unitario;
  TFormProceda& p = AtalhosHub::hub();
  const ConsultaVenda::Valores v{{QStringLiteral("codigo"), l.Peca.Codigo},  {QStringLiteral("descricao"), l.Peca.Descricao},
                                 {QStringLiteral("qtde"), l.Peca.Qtde},      {QStringLiteral("altura"), l.Peca.Altura},
                                 {QStringLiteral("largura"), l.Peca.Largura}, {QStringLiteral("cortar"), l.Cortar},
                                 {QStringLiteral("cobrar"), l.Peca.Cobrar},  {QStringLiteral("unitario"), l.Peca.Unitario},
                                 {QStringLiteral("base"), l.Base},           {QStringLiteral("total"), l.Peca.Total},
                                 {QStringLiteral("recno"), l.Recno}};
  try {
    if (l.Recno == 0) {
      TConsulta novo(&p.Tmp);
      novo.SetSQL(QStringLiteral("insert into vidro (codigo,descricao,qtde,altura,largura,cortar,cobrar,unitario,base,"
                                 "total) values (:codigo,:descricao,:qtde,:altura,:largura,:cortar,:cobrar,:unitario,"
                                 ":base,:total)"));
      for (const auto& [nome, valor] : v) novo.ParamByName(nome) = valor;
      p.Tmp.Executar(novo.TextoFinal());
      // Taking the new key turns the row into a stored one. Without it the next save would insert
      // the same piece a second time.
      l.Recno = qint64(p.Tmp.LastInsertId());
    } else {
      ConsultaVenda::Executar(p.Tmp, QStringLiteral("update vidro set codigo=:codigo,descricao=:descricao,qtde=:qtde,"
                                                    "altura=:altura,largura=:largura,cortar=:cortar,cobrar=:cobrar,"
                                                    "unitario=:unitario,base=:base,total=:total where recno=:recno"),
                              v);
    }
  } catch (const ErroBanco& e) {
    MostrarMensagem(apelido + QStringLiteral(", não foi possível gravar a peça: ") + e.Mensagem, kAtencao,
                    QStringLiteral("ERRO"));
    return false;
  }
  // Remembered only after the write went through, so `IncluirLinha` repeats a code that was really
  // stored.
  m_ultimoCodigo = l.Peca.Codigo;
  m_ultimaDescricao = l.Peca.Descricao;
  mostrar();
  return true;
}

void TVidracaria::VidroExcluirClick() {
  if (m_linhas.empty()) return;
  const int r = atual();
  // A copy, so the code and key asked about stay the same while the question is open and after the
  // row leaves the list.
  const Linha l = m_linhas[size_t(r)];
  if (MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", deseja excluir [") + l.Peca.Codigo + QStringLiteral("] ?"),
                      kResponda, QStringLiteral("?")) != QLatin1String("SIM"))
    return;
  // The table is changed before the list: if the delete fails, the row stays visible. A row with
  // key 0 has nothing in the table and is just removed from the list.
  if (l.Recno != 0 &&
      !ExecutaSqlSemReplicacao(QStringLiteral("delete from vidro where recno=") + QString::number(l.Recno),
                               &AtalhosHub::hub().Tmp))
    return;
  m_linhas.erase(m_linhas.begin() + r);
  mostrar();
}

void TVidracaria::VidroLimparClick() {
  if (MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", deseja apagar todos os registros ?"), kResponda,
                      QStringLiteral("?")) != QLatin1String("SIM"))
    return;
  AtalhosHub::hub().LimparTabela(QStringLiteral("vidro"), QStringLiteral("tmp"));
  m_linhas.clear();
  mostrar();
}

QStringList TVidracaria::VidroImprimirClick() {
  TFormProceda& p = AtalhosHub::hub();
  // The pieces stored (a row still being typed is not one yet).
  std::vector<PecaVidro> pecas;
  for (const Linha& l : m_linhas)
    if (l.Recno != 0) pecas.push_back(l.Peca);
  // The input mask keeps its slashes and colon in the text even when nothing was typed, so an
  // empty test would not do. A digit shows that a delivery date was entered.
  const bool comEntrega = VidroDataEntrega->text().contains(QRegularExpression(QStringLiteral("\\d")));
  const QStringList linhas = ListaCorteVidro(p.NomeEmpresa.Text, comEntrega ? VidroDataEntrega->text() : QString(), pecas,
                                             RotinasNumero::DecimaisConfigurados());
  TRAWPrinter& impressora = p.PrintDos;
  impressora.SetDefaultPrinter();
  // The list is returned even when the printer does not start a document, so the caller gets the
  // lines either way.
  if (impressora.BeginDoc()) {
    for (const QString& linha : linhas) impressora.WriteLn(linha);
    impressora.EndDoc();
  }
  return linhas;
}

bool TVidracaria::VidroTransferirClick() { return transferir(true); }
bool TVidracaria::BtOrcarClick() { return transferir(false); }

// Moves the pieces to their destination and closes the window on success. `somar` matters only for
// counter items, where it merges the pieces of one product. A failure in the database is reported
// and leaves the window open with its rows.
bool TVidracaria::transferir(bool somar) {
  TFormProceda& p = AtalhosHub::hub();
  const QString apelido = AtalhosHub::apelido();
  // A new row left untouched goes; the row being edited is stored first.
  if (!m_linhas.empty()) {
    const int r = atual();
    const Linha& l = m_linhas[size_t(r)];
    // Only the measures are looked at: a new row that had its code filled in by `IncluirLinha`
    // still counts as untouched while height and width are zero. This is the row Enter adds after
    // each stored piece.
    if (l.Recno == 0 && l.Peca.Altura == 0 && l.Peca.Largura == 0) {
      m_linhas.erase(m_linhas.begin() + r);
      mostrar();
    } else if (!GravarLinha()) {
      return false;
    }
  }
  if (m_linhas.empty()) {
    MostrarMensagem(apelido + QStringLiteral(", não existem produtos para Transferir !!!"), kAtencao,
                    QStringLiteral("ERRO"));
    TFormProceda::FocaControle(DbgVidro);
    return false;
  }
  std::vector<PecaVidro> pecas;
  for (const Linha& l : m_linhas) pecas.push_back(l.Peca);
  // Puts pieces of one product together, and the stable sort keeps their grid order within it.
  // Codes B, A, B come out as A, first B, second B.
  std::stable_sort(pecas.begin(), pecas.end(), [](const PecaVidro& a, const PecaVidro& b) { return a.Codigo < b.Codigo; });
  const int decimais = RotinasNumero::DecimaisConfigurados();
  const QString hoje = p.DataDisplay.Text;
  try {
    // The branch depends on the document number, not on `m_modo`: with a number the pieces go to
    // that document, without one to the counter.
    if (!m_numero.isEmpty()) {
      // A movement document: its lines and their stock in one write.
      p.VarnelRede.Garantir();
      RepetirEscrita([&](EscritaRede& escrita) {
        TRotinasMovimento mov(escrita, QDate::fromString(hoje, QStringLiteral("dd/MM/yyyy")), m_maquina,
                              ListasTipoAtuais());
        for (const PecaVidro& peca : pecas) {
          const TConsulta q = ConsultaVenda::Abrir(
              escrita.Conexao(),
              QStringLiteral("select descricao,codigofornecedor,unidade,tributaria,classificacaofiscal,reducaobase,icms,"
                             "detalhada from estoque where codigo=:c and empresa=:e limit 0,1"),
              {{QStringLiteral("c"), peca.Codigo}, {QStringLiteral("e"), m_empresa}});
          const QString texto = TextoPecaVidro(peca);
          // The part of the piece's text after the product description. It is added to the
          // product's detailed description too, so both texts carry the same ending.
          const QString sufixo = texto.mid(peca.Descricao.size());
          // `Qtde` receives the charged area, not the number of pieces, so that quantity times
          // `PrecoVenda` gives the line's total. The stock below moves by the same figure.
          mov.Inserir(QStringLiteral("vendadet"),
                      {{QStringLiteral("Numero"), m_numero},
                       {QStringLiteral("Empresa"), m_empresa},
                       {QStringLiteral("maquina"), m_maquina},
                       {QStringLiteral("Data"), QDate::fromString(hoje, QStringLiteral("dd/MM/yyyy"))},
                       {QStringLiteral("Codigo"), peca.Codigo},
                       {QStringLiteral("Tipo"), m_tipo},
                       {QStringLiteral("Descricao"), texto},
                       {QStringLiteral("CodigoFornecedor"), Texto(q, "codigofornecedor")},
                       {QStringLiteral("detalhada"), Texto(q, "detalhada") + sufixo},
                       {QStringLiteral("ClassificacaoFiscal"), Texto(q, "classificacaofiscal")},
                       {QStringLiteral("PrecoVenda"), peca.Unitario},
                       {QStringLiteral("Total"), peca.Unitario * peca.Cobrar},
                       {QStringLiteral("Icms"), Numero(q, "icms")},
                       {QStringLiteral("ReducaoBase"), Numero(q, "reducaobase")},
                       {QStringLiteral("Qtde"), peca.Cobrar},
                       {QStringLiteral("desconto"), 0.0},
                       {QStringLiteral("acrescimo"), 0.0},
                       {QStringLiteral("vldesconto"), 0.0},
                       {QStringLiteral("vlacrescimo"), 0.0},
                       {QStringLiteral("sittrib"), Texto(q, "tributaria")},
                       {QStringLiteral("unidade"), Texto(q, "unidade")}});
          mov.AtualizaSaldo(QString(), m_empresa, QStringLiteral("codigo"), peca.Codigo, peca.Cobrar, m_tipo, false);
        }
      });
      // Reached only after the write has ended without an error. If it throws, the scratch rows
      // are still there for another try.
      p.LimparTabela(QStringLiteral("vidro"), QStringLiteral("tmp"));
      m_linhas.clear();
    } else {
      // The counter's items, in one local transaction. Every product is read
      // before the first item changes: the items table keeps no
      // transaction of its own, and a read that fails leaves it as it was.
      TConexao& local = p.VarnelLocal;
      std::vector<TConsulta> produtos;
      for (const PecaVidro& peca : pecas)
        produtos.push_back(ConsultaVenda::Abrir(
            p.VarnelRede,
            QStringLiteral("select descricao,codigofornecedor,unidade,tributaria from estoque where codigo=:c and "
                           "empresa=:e limit 0,1"),
            {{QStringLiteral("c"), peca.Codigo}, {QStringLiteral("e"), p.EmpresaPadrao.Text}}));
      TTransacao transacao(local);
      // Removes one marked item per piece, oldest first. Three pieces of one product remove up to
      // three items, which covers an earlier transfer made with one item per piece as well as a
      // merged one. All deletes must come before the first insert, or they would take away items
      // just written.
      for (const PecaVidro& peca : pecas)
        ConsultaVenda::Executar(local,
                                QStringLiteral("delete from itbalcao where codigo=:c and checado=:m order by recno "
                                               "limit 1"),
                                {{QStringLiteral("c"), peca.Codigo}, {QStringLiteral("m"), kMarcaVidro}});
      for (size_t n = 0; n < pecas.size(); ++n) {
        const PecaVidro& peca = pecas[n];
        const TConsulta& q = produtos[n];
        // The price is rounded before it is multiplied, so the item's total agrees with the price
        // stored beside it.
        const double preco = RotinasNumero::Arredondar(decimais, peca.Unitario);
        if (somar) {
          const TConsulta j = ConsultaVenda::Abrir(
              local, QStringLiteral("select recno,precovenda from itbalcao where codigo=:c and checado=:m limit 0,1"),
              {{QStringLiteral("c"), peca.Codigo}, {QStringLiteral("m"), kMarcaVidro}});
          // A marked item found here takes in this piece. At a price of 100.00, pieces of 0.50 and
          // 0.25 give one item: the first is inserted with 0.50 and 50.00, and the second adds
          // 0.25 and 25.00, making 0.75 and 75.00. The added value uses the price stored in the
          // item.
          if (!j.IsEmpty()) {
            const double mais = RotinasNumero::Arredondar(decimais, peca.Cobrar * Numero(j, "precovenda"));
            ConsultaVenda::Executar(local,
                                    QStringLiteral("update itbalcao set total=total+:t, qtde=round(qtde+:q,3) where "
                                                   "recno=:r"),
                                    {{QStringLiteral("t"), mais},
                                     {QStringLiteral("q"), peca.Cobrar},
                                     {QStringLiteral("r"), j.FieldByName(QStringLiteral("recno")).AsInteger()}});
            continue;
          }
        }
        const QString texto = TextoPecaVidro(peca);
        // Inserts the first piece of a product, or each piece when not summing. The mark in
        // `checado` is what lets the next transfer find and replace this item. An empty mode is
        // stored as "B".
        ConsultaVenda::Executar(
            local,
            QStringLiteral("insert into itbalcao (codigo,codigofornecedor,descricao,detalhada,precovenda,sittrib,"
                           "unidade,imprimiu,tipo,comissao,vlcomissao,vendedor,total,qtde,checado) values (:codigo,"
                           ":cf,:texto,:texto,:preco,:sittrib,:unidade,' ',:tipo,0,0,:vendedor,:total,:qtde,:m)"),
            {{QStringLiteral("codigo"), peca.Codigo},
             {QStringLiteral("cf"), Texto(q, "codigofornecedor")},
             {QStringLiteral("texto"), texto},
             {QStringLiteral("preco"), preco},
             {QStringLiteral("sittrib"), Texto(q, "tributaria")},
             {QStringLiteral("unidade"), Texto(q, "unidade")},
             {QStringLiteral("tipo"), m_modo.isEmpty() ? QStringLiteral("B") : m_modo},
             {QStringLiteral("vendedor"), m_vendedor},
             {QStringLiteral("total"), RotinasNumero::Arredondar(decimais, peca.Cobrar * preco)},
             {QStringLiteral("qtde"), RotinasNumero::Arredonda3(peca.Cobrar)},
             {QStringLiteral("m"), kMarcaVidro}});
      }
      // Confirmed once, after the last piece, so the deletes and the new items take effect
      // together.
      transacao.Confirmar();
    }
  } catch (const ErroBanco& e) {
    MostrarMensagem(apelido + QStringLiteral(", não foi possível transferir os cortes, nada foi gravado: ") +
                        e.Mensagem,
                    kAtencao, QStringLiteral("ERRO"));
    return false;
  }
  accept();
  return true;
}

bool TVidracaria::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto != DbgVidro || evento->type() != QEvent::KeyPress) return TJanelaManutencao::eventFilter(objeto, evento);
  // The base class sees the key first, but its answer is ignored: the switch below decides whether
  // the key goes on to the grid. Returning false lets the grid handle it, which is how ordinary
  // typing still reaches the cells.
  TJanelaManutencao::eventFilter(objeto, evento);
  auto* k = static_cast<QKeyEvent*>(evento);
  switch (k->key()) {
    case Qt::Key_Insert:
      IncluirLinha();
      return true;
    case Qt::Key_Escape:
      reject();
      return true;
    case Qt::Key_D:
      if (k->modifiers() & Qt::AltModifier) {
        VidroDataEntrega->setFocus();
        return true;
      }
      return false;
    case Qt::Key_F2: {
      TFormProceda& p = AtalhosHub::hub();
      // Cleared first, so that closing the list without choosing leaves it empty and the row keeps
      // its code instead of taking an older choice.
      p.Produto.Text.clear();
      MostrarListaProdutosCaixa(this, p.EmpresaPadrao.Text, Variaveis ? Variaveis->NomeModulo : QString(), QString(),
                                QStringLiteral("tipoproduto<>'Patrimônio' and tipoproduto<>'Consumo'"),
                                p.EhConfigLocal(QStringLiteral("PagamentoPrecoPercentual")));
      if (!p.Produto.Text.trimmed().isEmpty()) DefinirCelula(QStringLiteral("Codigo"), p.Produto.Text.trimmed());
      return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter: {
      const int c = DbgVidro->currentColumn();
      // Enter walks code, quantity, height, width, skipping the read-only description. From the
      // width on it stores the row and opens the next one; when the row is refused, no new one is
      // added.
      if (c >= cvLargura) {
        if (GravarLinha()) IncluirLinha();
      } else {
        DbgVidro->setCurrentCell(DbgVidro->currentRow(), c == cvCodigo ? cvQtde : c + 1);
      }
      return true;
    }
    default:
      return false;
  }
}
