// The item grid of the sale screens: a line posted, changed or taken out
// repaints its line and those under it, never the lines above, and the
// screen then shows what a whole repaint shows; brought up to the rows held,
// it fills only the lines the rows' changes since touched.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QPaintEvent>
#include <QRegion>
#include <QStyledItemDelegate>
#include <set>

#include "pos/telas/grade_itens_venda.h"
#include "celulas_pintadas_teste.h"
#include "shared/proceda.h"
#include "shared/registro_editavel.h"
#include "support/teste.h"

namespace {

constexpr int kColunas = 6;

void PreencherLinha(QTableWidget& g, int linha, const QString& texto) {
  for (int c = 0; c < kColunas; ++c) {
    auto* item = new QTableWidgetItem(QStringLiteral("%1 %2").arg(texto).arg(c));
    item->setBackground(linha % 2 ? QColor(0, 0, 215) : QColor(0x57, 0x57, 0x57));
    item->setForeground(Qt::white);
    g.setItem(linha, c, item);
  }
}

// A line typed at the end, the grid following it down as the screens do.
void Acrescentar(QTableWidget& g, const QString& texto) {
  const int linha = g.rowCount();
  g.insertRow(linha);
  PreencherLinha(g, linha, texto);
  g.scrollToBottom();
}

// The part of a widget its paint events covered.
class AreaPintada : public QObject {
public:
  explicit AreaPintada(QWidget* w) { w->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) Area += static_cast<QPaintEvent*>(e)->region();
    return false;
  }
  QRegion Area;
};

// The grid ended with lines, alone and inside the window it sits in: its
// base's end deletes its model, which empties itself on the way out, and
// none of the model's signals reaches the grid then. The sanitized build
// checks the type of every call: a signal that reached the half-ended grid
// was a report there.
TEST(GradeItensVenda, DestruidaComLinhas) {
  for (const bool naJanela : {false, true}) {
    SCOPED_TRACE(naJanela ? "in a window" : "alone");
    QWidget* janela = naJanela ? new QWidget : nullptr;
    auto* g = new TGradeItensVenda(0, kColunas, janela);
    for (int i = 0; i < 3; ++i) Acrescentar(*g, QStringLiteral("ITEM %1").arg(i));
    QWidget* topo = janela ? janela : g;
    topo->show();
    QApplication::processEvents();
    delete topo;
    QApplication::processEvents();
  }
}

TEST(GradeItensVenda, CadaLinhaPintaSoASuaELinhasAbaixo) {
  for (const QSize tamanho : {QSize(1024, 300), QSize(1366, 300)}) {
    SCOPED_TRACE(tamanho.width());
    TGradeItensVenda g(0, kColunas);
    g.verticalHeader()->hide();
    g.resize(tamanho);
    g.show();
    QApplication::processEvents();
    CelulasPintadas celulas(&g);
    AreaPintada area(g.viewport());
    // Past the grid's height: the first lines fill it, the later ones
    // scroll it. Each paints its own line (after the first, which the
    // grid's first layout paints whole, not the empty strip below it); the
    // scroll bar's coming narrows the lines, the one time the grid is
    // painted whole.
    int inteiras = 0;
    for (int i = 0; i < 40; ++i) {
      SCOPED_TRACE(i);
      Acrescentar(g, QStringLiteral("ITEM %1").arg(i));
      area.Area = QRegion();
      const int pintadas = celulas.DoProximoDesenho();
      if (pintadas > kColunas) ++inteiras;
      const int fim = g.rowViewportPosition(i) + g.rowHeight(i);
      if (i > 0 && pintadas <= kColunas && fim < g.viewport()->height()) {
        EXPECT_LE(area.Area.boundingRect().bottom(), fim) << "the empty strip below the lines was painted";
      }
      ASSERT_TRUE(TelaIgualAoDesenhoInteiro(&g));
    }
    EXPECT_LE(inteiras, 1);
    const int visiveis = g.viewport()->height() / g.rowHeight(0) + 2;
    const struct {
      const char* caso;
      std::function<void()> mudar;
      int maximo;  // cells painted at most
    } casos[] = {
        {"a line changed in view", [&] { PreencherLinha(g, 35, "TROCADO"); }, kColunas},
        {"a line changed out of view", [&] { PreencherLinha(g, 2, "TROCADO"); }, 0},
        {"a line taken out in view, the lines under it moved", [&] { g.removeRow(36); }, 5 * kColunas},
        {"the last line taken out", [&] { g.removeRow(g.rowCount() - 1); }, visiveis * kColunas},
        {"scrolled to the top", [&] { g.scrollToTop(); }, visiveis * kColunas},
        {"a line put in at the top", [&] { g.insertRow(0); PreencherLinha(g, 0, "TOPO"); }, visiveis * kColunas},
        {"a column hidden: the whole grid", [&] { g.setColumnHidden(1, true); }, visiveis * kColunas},
        {"every line again", [&] { g.setRowCount(0); for (int i = 0; i < 20; ++i) Acrescentar(g, "DE NOVO"); },
         visiveis * kColunas},
    };
    for (const auto& c : casos) {
      SCOPED_TRACE(c.caso);
      c.mudar();
      EXPECT_LE(celulas.DoProximoDesenho(), c.maximo);
      EXPECT_TRUE(TelaIgualAoDesenhoInteiro(&g));
    }
  }
}

// The grid brought up to a set of rows after several changes of single rows
// (a row marked sold after its post and the next row posted, as a captured
// document's lines go in): only the lines they touched are filled, and the
// grid and what the caller keeps per line then show what a whole fill shows.
// A reading of the rows, or more changes than the set keeps, fills them all.
class GradeDasLinhas : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    Rede(QStringLiteral("create table linha (recno int auto_increment primary key, nome varchar(20), marca varchar(1))"));
    Rede(QStringLiteral("insert into linha (nome,marca) values ('A',''),('B',''),('C',''),('D',''),('E','')"));
  }

public:
  void Rede(const QString& sql) { Sql(sql, Nome()); }
  qint64 Numero(const char* nome) {
    return Valor(QStringLiteral("select recno from linha where nome='%1'").arg(QLatin1String(nome)), Nome()).toLongLong();
  }
  // The row `nome` marked by a statement of the caller's own and taken in.
  void Marcar(TRegistroEditavel& r, const char* nome) {
    Rede(QStringLiteral("update linha set marca='*' where nome='%1'").arg(QLatin1String(nome)));
    ASSERT_TRUE(r.IrPara(Numero(nome)));
    ASSERT_TRUE(r.TomarValor(QStringLiteral("marca"), QStringLiteral("*")));
  }
  void Postar(TRegistroEditavel& r, const char* nome) {
    ASSERT_TRUE(r.Inserir());
    r.DefinirValor(QStringLiteral("nome"), QString::fromLatin1(nome));
    r.DefinirValor(QStringLiteral("marca"), QString());
    ASSERT_TRUE(r.Gravar());
  }
};

TEST_F(GradeDasLinhas, SoAsLinhasTocadasDesdeAGeracaoMostrada) {
  const struct {
    const char* caso;
    std::function<void(GradeDasLinhas&, TRegistroEditavel&)> mudar;
    int preenchidas;  // -1: every line
  } casos[] = {
      {"a row marked, then the next one posted",
       [](GradeDasLinhas& t, TRegistroEditavel& r) { t.Marcar(r, "E"); t.Postar(r, "F"); }, 2},
      {"three rows posted and marked in turn",
       [](GradeDasLinhas& t, TRegistroEditavel& r) {
         for (const char* n : {"F", "G", "H"}) {
           t.Postar(r, n);
           t.Marcar(r, n);
         }
       },
       3},
      {"a row posted, then a row above it marked",
       [](GradeDasLinhas& t, TRegistroEditavel& r) { t.Postar(r, "F"); t.Marcar(r, "B"); }, 2},
      {"a row marked, then a row above it taken out (the marked line moves up)",
       [](GradeDasLinhas& t, TRegistroEditavel& r) {
         t.Marcar(r, "D");
         ASSERT_TRUE(r.IrPara(t.Numero("B")));
         ASSERT_TRUE(r.Excluir());
       },
       1},
      {"a row taken out, then the row that took its line marked",
       [](GradeDasLinhas& t, TRegistroEditavel& r) {
         ASSERT_TRUE(r.IrPara(t.Numero("B")));
         ASSERT_TRUE(r.Excluir());
         t.Marcar(r, "C");
       },
       1},
      {"a row marked, then taken out", [](GradeDasLinhas& t, TRegistroEditavel& r) {
         t.Marcar(r, "C");
         ASSERT_TRUE(r.Excluir());
       },
       0},
      {"a row marked, then the rows read again",
       [](GradeDasLinhas& t, TRegistroEditavel& r) { t.Marcar(r, "C"); r.Abrir(QStringLiteral("select * from linha order by recno")); },
       -1},
      {"more changes than the set keeps",
       [](GradeDasLinhas& t, TRegistroEditavel& r) {
         for (int i = 0; i <= TRegistroEditavel::kMudancasGuardadas; ++i) t.Marcar(r, "A");
       },
       -1},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    Rede(QStringLiteral("truncate table linha"));
    Rede(QStringLiteral("insert into linha (nome,marca) values ('A',''),('B',''),('C',''),('D',''),('E','')"));
    TRegistroEditavel r(&Proceda->VarnelRede, QStringLiteral("linha"));
    r.SoEscritaPorAqui = true;
    r.Abrir(QStringLiteral("select * from linha order by recno"));
    QTableWidget grade(0, 2);
    quint64 geracao = 0;
    int preenchidas = 0;
    std::vector<QString> porLinha;
    const auto preencher = [&](int linha) {
      ++preenchidas;
      const QString nome = r.Consulta.FieldByName(QStringLiteral("nome")).AsString();
      grade.setItem(linha, 0, new QTableWidgetItem(nome));
      grade.setItem(linha, 1, new QTableWidgetItem(r.Consulta.FieldByName(QStringLiteral("marca")).AsString()));
      porLinha[size_t(linha)] = nome;
    };
    const auto linhas = [&](int linha, int passo) { SeguirLinhasDaGrade(porLinha, linha, passo); };
    AtualizarGradeItens(&grade, r, geracao, true, preencher, linhas);
    ASSERT_EQ(preenchidas, 5);
    preenchidas = 0;
    c.mudar(*this, r);
    AtualizarGradeItens(&grade, r, geracao, true, preencher, linhas);
    EXPECT_EQ(preenchidas, c.preenchidas < 0 ? r.Quantidade() : c.preenchidas);
    EXPECT_EQ(geracao, r.Geracao());
    TConsulta tabela(&Proceda->VarnelRede);
    tabela.SetSQL(QStringLiteral("select nome,marca from linha order by recno"));
    tabela.Open();
    QStringList esperado, mostrado, guardado;
    for (; !tabela.Eof(); tabela.Next()) esperado << tabela.Fields(0).AsString() + '|' + tabela.Fields(1).AsString();
    for (int l = 0; l < grade.rowCount(); ++l) {
      mostrado << grade.item(l, 0)->text() + '|' + grade.item(l, 1)->text();
      guardado << porLinha[size_t(l)];
    }
    EXPECT_EQ(mostrado, esperado);
    EXPECT_EQ(porLinha.size(), size_t(grade.rowCount()));
    QStringList nomes;
    for (const QString& e : esperado) nomes << e.section('|', 0, 0);
    EXPECT_EQ(guardado, nomes);
  }
}

}  // namespace

// A grid's "does this cell still fit its column" answers as the text's
// measure as drawn would, at every width around that measure, in the
// screens' fonts: figures, kerned capitals, accents, long descriptions and
// texts of other scripts.
TEST(GradeItensVenda, TextoCabeNaColunaComoMedidoAoDesenhar) {
  QFont negrito = QApplication::font();
  negrito.setBold(true);
  QFont grande = QApplication::font();
  grande.setPointSize(18);
  QFont espacada = QApplication::font();
  espacada.setLetterSpacing(QFont::AbsoluteSpacing, 2);
  const QString textos[] = {
      QStringLiteral("1.234.567,89"), QStringLiteral("AVATAR WAVE TOYOTA"), QStringLiteral("Ação café pão"),
      QStringLiteral("GASOLINA COMUM ADITIVADA PETROBRAS PODIUM 95 OCTANAS"), QStringLiteral("ffi fl Wwy"),
      QStringLiteral("Café\u0301"), QStringLiteral("Кофе ☕ 咖啡"), QString(), QStringLiteral(" "),
  };
  for (const QFont& fonte : {QApplication::font(), negrito, grande, espacada})
    for (const QString& texto : textos)
      for (const int margem : {0, 4}) {
        const int medida = QFontMetrics(fonte).horizontalAdvance(texto);
        for (int largura = medida + 2 * margem - 8; largura <= medida + 2 * margem + 8; ++largura)
          EXPECT_EQ(TextoCabeNaColuna(fonte, texto, margem, largura), medida + 2 * margem <= largura + 1)
              << texto.toStdString() << " " << fonte.toString().toStdString() << " " << largura;
      }
}

namespace {

// A grid of the cells a sale shows, drawn by `desenho`, as the screen shows
// it (window active or not).
QImage DesenhoDaGrade(QTableWidget& g, QAbstractItemDelegate* desenho) {
  QAbstractItemDelegate* antes = g.itemDelegate();
  g.setItemDelegate(desenho);
  g.viewport()->repaint();
  const QImage imagem = g.viewport()->grab().toImage();
  g.setItemDelegate(antes);
  return imagem;
}

}  // namespace

// The item grids' cells are drawn as the style draws them, pixel for pixel,
// whatever they hold: texts that fit, elided or wrapped, of two lines, in
// Hebrew and of other scripts, in each alignment and in columns of three
// widths, in the fonts and colours of a sale's lines (a cancelled line in
// italics struck through), selected, focused, under the register's and the
// counter's style sheets, in a disabled grid, right to left, its window
// active or not.
TEST(GradeItensVenda, CelulasDesenhadasComoOEstiloAsDesenha) {
  const QString textos[] = {
      QString(),
      QStringLiteral("1"),
      QStringLiteral("PARAFUSO SEXTAVADO 1/4"),
      QStringLiteral("Ação café pão Ç"),
      QStringLiteral("GASOLINA COMUM ADITIVADA PETROBRAS PODIUM 95 OCTANAS"),
      QStringLiteral("1.234,56"),
      QStringLiteral("0,00"),
      QStringLiteral("78912345678951234"),
      QStringLiteral("duas\nlinhas"),
      QStringLiteral("שלום עולם"),
      QStringLiteral("Кофе ☕ 咖啡"),
  };
  QFont negrito = QApplication::font();
  negrito.setBold(true);
  QFont cancelado = negrito;
  cancelado.setItalic(true);
  cancelado.setStrikeOut(true);
  QFont grande = negrito;
  grande.setPointSize(16);
  const QFont fontes[] = {QFont(), negrito, cancelado, grande};
  const Qt::Alignment alinhamentos[] = {
      Qt::AlignLeft | Qt::AlignVCenter,
      Qt::AlignRight | Qt::AlignVCenter,
      Qt::AlignHCenter | Qt::AlignVCenter,
      Qt::AlignLeft | Qt::AlignTop,
      Qt::AlignRight | Qt::AlignBottom,
      Qt::AlignCenter,
      Qt::AlignRight,
      Qt::AlignLeading | Qt::AlignVCenter,
  };
  // Each alignment in a wide column, a narrow one and one a figure barely
  // fits.
  const int larguras[] = {260, 70, 30};
  const int kLargas = int(std::size(larguras));
  const int colunas = int(std::size(alinhamentos)) * kLargas;
  QTableWidget g(int(std::size(textos) * std::size(fontes)), colunas);
  for (int c = 0; c < colunas; ++c) g.setColumnWidth(c, larguras[c % kLargas]);
  for (int r = 0; r < g.rowCount(); ++r) {
    const QFont& fonte = fontes[r % std::size(fontes)];
    for (int c = 0; c < colunas; ++c) {
      auto* item = new QTableWidgetItem(textos[r / std::size(fontes)]);
      item->setTextAlignment(alinhamentos[c / kLargas]);
      if (!(fonte == QFont())) item->setFont(fonte);
      // Lines on the theme's colours, on the grid's own, and one with only
      // its letters coloured.
      if (r % 3 == 0) {
        item->setBackground(r % 2 ? QColor(0, 0, 215) : QColor(0x57, 0x57, 0x57));
        item->setForeground(r % 2 ? QColor(Qt::white) : QColor(0xC0, 0xC0, 0xC0));
      } else if (r % 3 == 1) {
        item->setForeground(QColor(0, 255, 0));
      }
      g.setItem(r, c, item);
    }
  }
  g.setSelectionBehavior(QAbstractItemView::SelectRows);
  // Every cell in view.
  g.resize(g.verticalHeader()->sizeHint().width() + g.horizontalHeader()->length() + 2 * g.frameWidth(),
           g.horizontalHeader()->sizeHint().height() + g.verticalHeader()->length() + 2 * g.frameWidth());
  g.show();
  QApplication::processEvents();
  // Another window, made the active one when the grid's is not.
  QWidget outra;
  outra.setGeometry(g.geometry().right() + 10, 0, 100, 100);
  outra.show();
  QStyledItemDelegate doEstilo;
  TDesenhoCelulasItens desenho;
  const QString folhas[] = {
      QString(),
      QStringLiteral("QTableWidget::item:selected { background-color: yellow; color: black; }"),
      QStringLiteral("QTableWidget { selection-background-color: #FFFF00; selection-color: black; }"),
  };
  for (const QString& folha : folhas)
    for (const bool habilitada : {true, false})
      for (const Qt::LayoutDirection direcao : {Qt::LeftToRight, Qt::RightToLeft})
        for (const bool ativa : {true, false}) {
          SCOPED_TRACE(folha.toStdString());
          SCOPED_TRACE(testing::Message() << habilitada << " " << direcao << " " << ativa);
          g.setStyleSheet(folha);
          g.setEnabled(habilitada);
          g.setLayoutDirection(direcao);
          QWidget* janela = ativa ? static_cast<QWidget*>(&g) : &outra;
          janela->activateWindow();
          g.setFocus();
          g.setCurrentCell(5, 3);
          QApplication::processEvents();
          ASSERT_EQ(g.isActiveWindow(), ativa);
          const QImage esperado = DesenhoDaGrade(g, &doEstilo);
          const QImage desenhado = DesenhoDaGrade(g, &desenho);
          ASSERT_EQ(esperado.size(), desenhado.size());
          // The cells (line, column) drawn otherwise.
          std::set<std::pair<int, int>> diferentes;
          for (int y = 0; y < esperado.height(); ++y)
            for (int x = 0; x < esperado.width(); ++x)
              if (esperado.pixel(x, y) != desenhado.pixel(x, y)) diferentes.insert({g.rowAt(y), g.columnAt(x)});
          EXPECT_THAT(diferentes, testing::IsEmpty());
        }
}
