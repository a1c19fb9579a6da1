// The product register's label batch panel `PnCodigoBarra`: the label
// counts set from the purchases and internal entries of a period or one for
// every product of the list, the queue of the listed products with a count
// (one row per grid cell in grid mode), then the label window.
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <algorithm>

#include "shared/escrita_rede.h"
#include "shared/janelas_ajudas.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "stock/dados/etiquetas_dados.h"
#include "stock/dados/grade_dados.h"
#include "stock/regras/cadastro_estoque.h"
#include "stock/regras/etiquetas.h"
#include "stock/telas/codigo_barra.h"
#include "stock/telas/estoque_cadastro.h"

// Builds the panel as a hidden child of the register and leaves its widgets in members.
// CodigoBarraClick shows it, SigaCodigoBarraClick reads the ticks and dates from it, and
// SaidaBarraClick hides it.
void TEstoqueCadastro::montarCodigoBarra() {
  PnCodigoBarra = new QFrame(this);
  PnCodigoBarra->setObjectName(QStringLiteral("PnCodigoBarra"));
  PnCodigoBarra->setFrameShape(QFrame::Panel);
  PnCodigoBarra->setAutoFillBackground(true);
  auto* g = new QGridLayout(PnCodigoBarra);
  auto* titulo = new QLabel(QStringLiteral("Geração de Código de Barras"), PnCodigoBarra);
  titulo->setStyleSheet(QStringLiteral("font-weight:bold; color:white; background-color: rgb(128,64,0); padding:3px;"));
  g->addWidget(titulo, 0, 0, 1, 2);
  CodigoInterno = new QRadioButton(QStringLiteral("Em Função do Código Interno"), PnCodigoBarra);
  CodigoInterno->setObjectName(QStringLiteral("CodigoInterno"));
  CodigoFabrica = new QRadioButton(QStringLiteral("Em Função do Código Fábrica"), PnCodigoBarra);
  CodigoFabrica->setObjectName(QStringLiteral("CodigoFabrica"));
  // Radio buttons with the same parent exclude one another, so with this default one of the two is
  // chosen from the start and the run only has to ask CodigoFabrica.
  CodigoInterno->setChecked(true);
  g->addWidget(CodigoInterno, 1, 0, 1, 2);
  g->addWidget(CodigoFabrica, 2, 0, 1, 2);
  // The pointer comes in by reference, so the lambda fills the member itself.
  const auto marca = [&](QCheckBox*& c, const char* nome, const char* texto, int linha) {
    c = new QCheckBox(QString::fromUtf8(texto), PnCodigoBarra);
    c->setObjectName(QString::fromLatin1(nome));
    g->addWidget(c, linha, 0, 1, 2);
  };
  marca(Zerar, "Zerar", "Zerar a quantidade de etiquetas no estoque depois da Geração", 3);
  marca(CkUmaEtiqueta, "CkUmaEtiqueta", "Gerar (1) uma etiqueta para cada Produto", 4);
  marca(CkGerarCompra, "CkGerarCompra", "Gerar em Função das Compras", 5);
  marca(CkGerarEntradaInterna, "CkGerarEntradaInterna", "Gerar em Função das Entradas Internas", 6);
  marca(CkGerarPorGrade, "CkGerarPorGrade", "Gerar por grade", 7);
  // Hidden until CodigoBarraClick has read the configured label type.
  CkGerarPorGrade->hide();
  auto* periodo = new QGroupBox(QStringLiteral(" Período da Compra / Entrada Interna "), PnCodigoBarra);
  auto* pg = new QHBoxLayout(periodo);
  const auto data = [&](QLineEdit*& e, QToolButton*& b, const char* nome, const char* botao, const char* rotulo) {
    pg->addWidget(new QLabel(QString::fromUtf8(rotulo), periodo));
    e = new QLineEdit(periodo);
    e->setObjectName(QString::fromLatin1(nome));
    // With this mask the slashes stay in text() when no digit is typed, so a blank date does not
    // read as an empty string.
    e->setInputMask(QStringLiteral("99/99/9999"));
    e->setMaximumWidth(90);
    e->installEventFilter(this);
    pg->addWidget(e);
    b = new QToolButton(periodo);
    b->setObjectName(QString::fromLatin1(botao));
    b->setToolTip(QStringLiteral("Calendário"));
    b->setIcon(QIcon(FiguraBmp(QStringLiteral("data22.bmp"))));
    b->setAutoRaise(true);
    // Clicking the calendar button leaves the focus in the date field and keeps the button out of
    // the tab order.
    b->setFocusPolicy(Qt::NoFocus);
    // The click handler outlives this lambda, so it keeps copies of the two pointers instead of
    // the reference parameters.
    QLineEdit* campo = e;
    QToolButton* origem = b;
    connect(b, &QToolButton::clicked, this, [this, campo, origem] { CalendarioFiltro(campo, origem); });
    pg->addWidget(b);
  };
  data(InicioCompra, ImInicioCompra, "InicioCompra", "ImInicioCompra", "Início");
  data(FimCompra, ImFimCompra, "FimCompra", "ImFimCompra", "Fim");
  g->addWidget(periodo, 8, 0, 1, 2);
  PnProcesso = new QFrame(PnCodigoBarra);
  PnProcesso->setObjectName(QStringLiteral("PnProcesso"));
  auto* pp = new QHBoxLayout(PnProcesso);
  pp->setContentsMargins(0, 0, 0, 0);
  Progresso = new QProgressBar(PnProcesso);
  Progresso->setObjectName(QStringLiteral("Progresso"));
  pp->addWidget(Progresso);
  g->addWidget(PnProcesso, 9, 0, 1, 2);
  auto* botoes = new QHBoxLayout;
  SigaCodigoBarra = new QPushButton(QStringLiteral("Siga"), PnCodigoBarra);
  SigaCodigoBarra->setObjectName(QStringLiteral("SigaCodigoBarra"));
  SigaCodigoBarra->setToolTip(QStringLiteral("Executar"));
  SigaCodigoBarra->setIcon(QIcon(FiguraBmp(QStringLiteral("siga.bmp"))));
  connect(SigaCodigoBarra, &QPushButton::clicked, this, [this] { SigaCodigoBarraClick(); });
  SaidaBarra = new QPushButton(QStringLiteral("Saída"), PnCodigoBarra);
  SaidaBarra->setObjectName(QStringLiteral("SaidaBarra"));
  SaidaBarra->setToolTip(QStringLiteral("Saída"));
  SaidaBarra->setIcon(QIcon(FiguraBmp(QStringLiteral("saida.bmp"))));
  connect(SaidaBarra, &QPushButton::clicked, this, [this] { SaidaBarraClick(); });
  botoes->addStretch();
  botoes->addWidget(SigaCodigoBarra);
  botoes->addWidget(SaidaBarra);
  g->addLayout(botoes, 10, 0, 1, 2);
  PnCodigoBarra->hide();
}

// Reads the label type again at each opening, so a changed setting shows the next time. A database
// error is only logged: the panel still opens, with an empty type.
void TEstoqueCadastro::CodigoBarraClick() {
  TFormProceda& p = AtalhosHub::hub();
  QString tipo;
  try {
    tipo = TEtiquetasDados(p.VarnelLocal, p.Tmp, p.VarnelRede).LerConfig().value(QStringLiteral("impressorabarra"));
  } catch (const ErroBanco& erro) {
    p.RegistraLog(QStringLiteral("Cadastro de Estoque"), erro.Mensagem);
  }
  // Grid mode belongs to the grid label types: a tick left from one of them
  // counts only while it is offered.
  CkGerarPorGrade->setVisible(RegrasEtiquetas::TipoDeGrade(tipo));
  Progresso->setValue(0);
  // The size must be settled before the centring below uses it. A register 700 wide and a panel
  // 300 wide give x = 200; a panel wider than the register would give a negative x, which becomes
  // 0.
  PnCodigoBarra->adjustSize();
  PnCodigoBarra->move(std::max(0, (width() - PnCodigoBarra->width()) / 2),
                      std::max(0, (height() - PnCodigoBarra->height()) / 2));
  PnCodigoBarra->show();
  // The panel shares its parent with the register's other widgets and could otherwise sit beneath
  // them.
  PnCodigoBarra->raise();
  PnCodigoBarra->repaint();
  SigaCodigoBarra->setFocus();
}

void TEstoqueCadastro::SaidaBarraClick() {
  PnCodigoBarra->hide();
  SaidaObjetosClick();
}

// Runs in order: store the counts on the listed products, reopen the list, build the queue from
// its rows, then show the label window. A database error in the counting or the queue step goes
// through falha and ends the run.
void TEstoqueCadastro::SigaCodigoBarraClick() {
  TFormProceda& p = AtalhosHub::hub();
  TEtiquetasDados dados(p.VarnelLocal, p.Tmp, p.VarnelRede);
  TConsulta& c = Modulo->Estoque.Consulta;
  // Taken before abrirLista below reopens the list: both the condition for the counts and the new
  // list are derived from this text.
  const QString anterior = c.SQL();
  const QString condicao = RegrasEtiquetas::CondicaoLista(anterior);
  const auto falha = [&](const ErroBanco& erro) {
    // Writes confirmed before the error are still handed on, and the list is emptied so that they
    // are not handed on twice.
    EscritaRede::EnfileirarConfirmados(dados.Escritos);
    dados.Escritos.clear();
    p.RegistraLog(QStringLiteral("Etiquetas"), erro.Mensagem);
    // Restored before the message, so the dialog does not appear under the wait cursor. It pairs
    // with the single setOverrideCursor below.
    QApplication::restoreOverrideCursor();
    mensagem(apelido() + QStringLiteral(", ") + erro.Mensagem + QStringLiteral(" !!!"), QStringLiteral("ERRO"));
  };
  QApplication::setOverrideCursor(Qt::WaitCursor);
  Progresso->setValue(0);
  try {
    // The queue and its lines are emptied first, so labels from an earlier run do not mix with
    // these.
    dados.LimparFila();
    dados.LimparLinhas();
    // The counts of the listed products, from their documents or one each.
    const QString documentos = RegrasEtiquetas::CondicaoDocumentos(CkGerarCompra->isChecked(), CkGerarEntradaInterna->isChecked(),
                                                      InicioCompra->text(), FimCompra->text());
    // An empty condition means there are no documents to count from, and this step is skipped. If
    // one label each is also ticked, that step runs second over the same products.
    if (!documentos.isEmpty()) dados.ContarDocumentos(condicao, documentos);
    if (CkUmaEtiqueta->isChecked()) dados.UmaEtiquetaCada(condicao);
  } catch (const ErroBanco& erro) {
    falha(erro);
    return;
  }
  // The same dados goes on to write the queue, so the list is cleared here and the hand-over at
  // the end covers only the later writes.
  EscritaRede::EnfileirarConfirmados(dados.Escritos);
  dados.Escritos.clear();

  // Reopened after the counts are written, so that the loop reads the new values from codbarra.
  abrirLista(RegrasEtiquetas::SqlProdutosEtiqueta(anterior, RegrasCadastroEstoque::ListaColunas()));
  const bool porGrade = CkGerarPorGrade->isVisible() && CkGerarPorGrade->isChecked();
  const bool fabrica = CodigoFabrica->isChecked();
  std::vector<TLinhaFilaEtiqueta> fila;
  QList<qint64> rotulados;
  TGradeDados grade(p.VarnelRede);
  const int total = linhasVisiveis();
  // At least 1, because a QProgressBar with minimum and maximum both 0 shows a busy animation
  // instead of progress.
  Progresso->setMaximum(std::max(1, total));
  int feito = 0;
  try {
    // Follows the grid's own row order. Entries of 0 or less are skipped, and the others are used
    // as record numbers of the query.
    for (int linha : m_linhasGrade) {
      if (linha <= 0) continue;
      c.SetRecNo(linha);
      // Reads from whichever record the query stands on, so it depends on the SetRecNo just above.
      const auto t = [&](const char* coluna) { return c.FieldByName(QString::fromLatin1(coluna)).AsString(); };
      TLinhaFilaEtiqueta l;
      l.Fantasia = p.NomeEmpresa.Text;
      RegrasEtiquetas::TItemEtiqueta& i = l.Item;
      i.CodigoFornecedor = t("codigofornecedor");
      // With the factory option the supplier's code takes the place of the product code, which is
      // why CodigoFornecedor is filled first.
      i.Codigo = fabrica ? i.CodigoFornecedor : t("codigo");
      // A label description made only of spaces counts as missing and the normal description is
      // used; the chosen text itself is not trimmed.
      i.Descricao = t("descricaoetiqueta").trimmed().isEmpty() ? t("descricao") : t("descricaoetiqueta");
      i.Local = t("localizacao");
      i.Extra1 = t("estoqueextra1");
      i.Extra2 = t("estoqueextra2");
      i.Extra3 = t("estoqueextra3");
      i.Grupo = t("grupo");
      i.Precos[0] = c.FieldByName(QStringLiteral("precovenda")).AsFloat();
      const qint64 quantidade = c.FieldByName(QStringLiteral("codbarra")).AsInteger();
      if (porGrade) {
        // A product without cells adds no row in this mode. The stable sort keeps cells with equal
        // Descricao in the order they were read.
        QList<TCelulaGrade> celulas = grade.Celulas(t("recno"));
        std::stable_sort(celulas.begin(), celulas.end(),
                         [](const TCelulaGrade& a, const TCelulaGrade& b) { return a.Descricao < b.Descricao; });
        for (const TCelulaGrade& celula : celulas) {
          TLinhaFilaEtiqueta g = l;
          g.Item.GradeDesc1 = celula.Descricao;
          g.Item.GradeDesc2 = celula.Descricao2;
          // The cell's balance sets the number of labels here, not codbarra: a balance of 5 gives
          // 5 labels, while 0 or -2 gives 1.
          g.Item.Qtde = celula.Saldo > 0 ? double(celula.Saldo) : 1;
          fila.push_back(g);
        }
      } else {
        i.Qtde = double(quantidade);
        fila.push_back(l);
      }
      // Only products with a positive count are collected, so those already at zero are not
      // written again.
      if (Zerar->isChecked() && quantidade > 0) rotulados << c.FieldByName(QStringLiteral("recno")).AsInteger();
      Progresso->setValue(++feito);
    }
    // The queue goes in before the counts are cleared: if the insert throws, Zerar is not reached
    // and the counts remain for another try.
    dados.InserirVarias(fila);
    dados.Zerar(rotulados);
  } catch (const ErroBanco& erro) {
    falha(erro);
    return;
  }
  EscritaRede::EnfileirarConfirmados(dados.Escritos);
  // The loop moved the list's query, so it returns to the first record unless the list is empty.
  if (c.RecordCount() > 0) c.First();
  {
    // The window lives only in this block and is destroyed before the cursor and titles are put
    // back. The factory choice passes to it through its own radio button.
    TCodigoBarra janela(this);
    if (fabrica) janela.CodigoFabrica->setChecked(true);
    janela.MostraCpEtiqueta();
  }
  QApplication::restoreOverrideCursor();
  Progresso->setValue(0);
  destacarTitulos();
  m_confirmacao = QStringLiteral("0");
}
