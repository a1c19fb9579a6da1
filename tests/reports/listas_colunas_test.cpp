// The column-list templates printed to PDF and read back (words and their
// boxes, the pages drawn): the flat list's packed columns, formats,
// heading, shading and sums; the grouped list's master boxes, packed cells
// and partial sums; the second engine's lists with captions, cells and
// separators where the caller placed the captions.
#include <QImage>
#include <QLabel>
#include <QSettings>
#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/impressora_desenho.h"
#include "platform/impressora_sistema.h"
#include "reports/generico01.h"
#include "reports/generico02.h"
#include "reports/generico05.h"
#include "reports/impgenerico01.h"
#include "reports/impgenerico02.h"
#include "reports/impgenerico03.h"
#include "reports/impgenerico04.h"
#include "shared/dados/configuracao.h"
#include "shared/proceda.h"
#include "support/conferencia_impressa.h"
#include "support/teste.h"

namespace {

constexpr double kMm = 96.0 / 25.4;  // report pixels (and pixels of the pages drawn at 96 dpi)
constexpr double kPt = 0.75;         // points per report pixel

class ListasColunasTeste : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    SistemaImpressao::ProgramaLpstat() = Pasta() + QStringLiteral("/sem-lpstat");
    QSettings(SistemaImpressao::ArquivoConfiguracao(), QSettings::IniFormat)
        .setValue(QStringLiteral("impressoras/LASER"), Pasta() + QStringLiteral("/laser.prn"));
    ImpressoraDesenho().Reiniciar();
    amarelo = ImprimeAmarelo;
    // The longest values the columns hold.
    Sql(QStringLiteral("create table itens (codigo int primary key, grupo varchar(20), "
                       "nome varchar(60), valor varchar(20), qtd double, dia date, hora time, momento datetime, "
                       "obs text)"),
        Nome());
    Sql(QStringLiteral(
            "insert into itens values "
            "(1,'A BEBIDAS','PRIMEIRO PRODUTO DA LISTA COM NOME MAIS LONGO','1234,5',2.5,'2024-03-05','14:07:09',"
            "'2024-03-05 14:07:09','<p><b>Observação</b> importante</p>'),"
            "(2,'A BEBIDAS','SEGUNDO','99999999,99',1.25,'2024-12-31','23:59:59','2024-12-31 23:59:59',''),"
            "(3,'C LIMPEZA','TERCEIRO','0,5',4,'2024-01-01','00:00:00','2024-01-01 00:00:00','')"),
        Nome());
    Sql(QStringLiteral("create table grupos (descricao varchar(20) primary key)"), Nome());
    Sql(QStringLiteral("insert into grupos values ('A BEBIDAS'),('B VAZIO'),('C LIMPEZA')"), Nome());
    q = std::make_unique<TConsulta>(&Proceda->VarnelRede);
    q->SetSQL(QStringLiteral("select * from itens order by codigo"));
    q->Open();
  }
  void TearDown() override {
    ImprimeAmarelo = amarelo;
    delete Generico01.data();
    delete Generico02.data();
    delete Generico05.data();
    delete ImpGenerico02.data();
    delete ImpGenerico03.data();
    delete ImpGenerico04.data();
    SistemaImpressao::ProgramaLpstat() = QStringLiteral("lpstat");
    q.reset();
    TesteComBanco::TearDown();
  }
  // Prints the report into a PDF and reads it back; the faults found (words
  // outside the page, overlapping, crossed by a rule or cut) are checked.
  // `imprimir`, when given, prints instead of the report's own print.
  TConferenciaImpressa Imprimir(TRelatorio& r, const QString& nome, const QStringList& inteiros = {},
                                const std::function<void()>& imprimir = {}) {
    const QString pdf = Pasta() + QLatin1Char('/') + nome + QStringLiteral(".pdf");
    ImpressoraDesenho().Reiniciar();
    ImpressoraDesenho().SaidaPdf(pdf);
    if (imprimir)
      imprimir();
    else
      EXPECT_TRUE(r.Print()) << ImpressoraDesenho().UltimoErro().toStdString();
    ImpressoraDesenho().Reiniciar();
    TConferenciaImpressa::GuardarPagina(pdf, nome);
    TConferenciaImpressa l(pdf);
    const QStringList falhas = l.Falhas(inteiros);
    EXPECT_TRUE(falhas.isEmpty()) << nome.toStdString() << ": " << falhas.join('\n').toStdString();
    return l;
  }
  static const TConferenciaImpressa::Palavra* Achar(const TConferenciaImpressa& l, const QString& texto, int n = 1) {
    for (const auto& p : l.Palavras)
      if (p.Texto == texto && --n == 0) return &p;
    return nullptr;
  }
  static int Contar(const TConferenciaImpressa& l, const QString& texto) {
    return int(std::count_if(l.Palavras.begin(), l.Palavras.end(), [&](const auto& p) { return p.Texto == texto; }));
  }
  // The vertical rules crossing the band y0..y1 (pixels of page 1): their x.
  static std::vector<int> Reguas(const TConferenciaImpressa& l, int y0, int y1) {
    const QImage& img = l.Folhas.at(0).Imagem;
    std::vector<int> r;
    for (int x = 0; x < img.width(); ++x) {
      bool toda = true;
      for (int y = y0; y <= y1 && toda; ++y) toda = img.constScanLine(y)[x] < 200;
      if (toda && (r.empty() || r.back() < x - 1)) r.push_back(x);
    }
    return r;
  }
  static int Cinza(const TConferenciaImpressa& l, double x, double y) {
    return l.Folhas.at(0).Imagem.constScanLine(int(y))[int(x)];
  }
  TGenerico01& Lista() {
    TGenerico01& g = CriarGenerico01();
    g.Limpar();
    g.TituloPrincipal->setText(QStringLiteral("Listagem Sintética de Produtos"));
    g.TituloSecundario->setText(QStringLiteral("COMERCIAL VARNEL DE PRODUTOS ALIMENTÍCIOS LTDA"));
    g.PrGenerico01->Dados = q.get();
    return g;
  }
  std::unique_ptr<TConsulta> q;
  bool amarelo = false;
};

TEST_F(ListasColunasTeste, ColunasUsadasSeJuntamComUmSeparador) {
  TGenerico01& g = Lista();
  g.DefinirColuna(1, QStringLiteral("Código"), 60, QStringLiteral("codigo"), Qt::AlignRight);
  g.DefinirColuna(2, QStringLiteral("Valor"), 100, QStringLiteral("valor"), Qt::AlignRight);
  g.DefinirColuna(4, QStringLiteral("Descrição"), 340, QStringLiteral("nome"));
  EXPECT_EQ(g.Lb(4)->x(), 60 + 5 + 100 + 5);  // column 03 takes no room
  TConferenciaImpressa l = Imprimir(*g.PrGenerico01, QStringLiteral("tres"),
                                     {QStringLiteral("PRIMEIRO PRODUTO DA LISTA COM NOME MAIS LONGO")});
  const auto* nome = Achar(l, QStringLiteral("PRIMEIRO"));
  ASSERT_TRUE(nome);
  EXPECT_NEAR(nome->Caixa.left(), (8 * kMm + 170 + 2) * kPt, 1.5);
  // The caption strip of a heading without a third title: 58 to 80.
  const int topo = int(5 * kMm + 58);
  EXPECT_EQ(Reguas(l, topo + 3, topo + 19).size(), 2u);

  // One column: at the left edge, no separator.
  g.Db(2)->setToolTip(QString());
  g.Db(4)->setToolTip(QString());
  g.Empacotar();
  EXPECT_EQ(g.Lb(1)->x(), 0);
  l = Imprimir(*g.PrGenerico01, QStringLiteral("uma"));
  EXPECT_TRUE(Reguas(l, topo + 3, topo + 19).empty());
  EXPECT_FALSE(Achar(l, QStringLiteral("Descrição")));
}

// Amounts are never cut: in a column narrower than their value they shrink
// and are narrowed across, whole; those a column cannot hold even so are
// told as soon as the list is laid out (its pages are painted when first
// shown or printed).
TEST_F(ListasColunasTeste, ValoresNuncaCortadosNaColunaEstreita) {
  TGenerico01& g = Lista();
  g.DefinirColuna(1, QStringLiteral("Valor"), 40, QStringLiteral("valor"), Qt::AlignRight);
  g.DefinirColuna(2, QStringLiteral("Descrição"), 340, QStringLiteral("nome"));
  TConferenciaImpressa l = Imprimir(*g.PrGenerico01, QStringLiteral("estreita"), {QStringLiteral("99999999,99")});
  EXPECT_TRUE(g.PrGenerico01->NaoImpressos.isEmpty()) << g.PrGenerico01->NaoImpressos.join(' ').toStdString();
  EXPECT_TRUE(Achar(l, QStringLiteral("PRIMEIRO")));

  g.DefinirColuna(1, QStringLiteral("Valor"), 12, QStringLiteral("valor"), Qt::AlignRight);
  g.PrGenerico01->Prepare();
  EXPECT_EQ(g.PrGenerico01->NaoImpressos, QStringList({QStringLiteral("1234,5"), QStringLiteral("99999999,99")}));
}

// A free text wider than its column, and a title wider than the heading,
// shrink and are then cut visibly; a sum its place cannot hold even
// narrowed across prints whole and is told when the list is laid out.
TEST_F(ListasColunasTeste, TextosCortadosVisiveisESomaSemLugarDita) {
  TGenerico01& g = Lista();
  const QString titulo = QString(8, QLatin1Char(' ')).replace(QLatin1Char(' '), QStringLiteral("LISTAGEM DE PRODUTOS "));
  g.TituloSecundario->setText(titulo);
  g.DefinirColuna(1, QStringLiteral("Descrição"), 60, QStringLiteral("nome"));
  g.DefinirColuna(2, QStringLiteral("Quantidade"), 120, QStringLiteral("qtd"), Qt::AlignRight);
  g.Soma1->DataField = QStringLiteral("qtd");
  g.Soma1->setGeometry(g.Lb(2)->x(), g.Soma1->y(), 6, g.Soma1->height());
  g.SomaLabel1->setText(QStringLiteral("Total:"));
  g.PrGenerico01->Prepare();
  EXPECT_EQ(g.PrGenerico01->NaoImpressos, QStringList{QStringLiteral("7,75")});
  const QString pdf = Pasta() + QStringLiteral("/cortados.pdf");
  ImpressoraDesenho().Reiniciar();
  ImpressoraDesenho().SaidaPdf(pdf);
  ASSERT_TRUE(g.PrGenerico01->Print());
  ImpressoraDesenho().Reiniciar();
  const TConferenciaImpressa l(pdf);
  const QStringList falhas =
      l.Falhas({QStringLiteral("7,75")}, {titulo, QStringLiteral("PRIMEIRO PRODUTO DA LISTA COM NOME MAIS LONGO")});
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join('\n').toStdString();
  const QString texto = l.Texto(1);
  EXPECT_TRUE(texto.contains(QStringLiteral("PRIMEIRO")) && texto.contains(QChar(0x2026))) << texto.toStdString();
  EXPECT_FALSE(texto.contains(QStringLiteral("LONGO"))) << texto.toStdString();
  // The title prints from its start, cut before its end.
  const auto vezes = texto.count(QStringLiteral("LISTAGEM"));
  EXPECT_TRUE(vezes > 0 && vezes < 8) << texto.toStdString();
}

TEST_F(ListasColunasTeste, FormatosPorPalavraEPeloCampo) {
  // The list's query gives its fields their print formats.
  q->SetOrigin(QStringLiteral("valor"), QStringLiteral("#,##0.00"));
  q->SetOrigin(QStringLiteral("dia"), QStringLiteral("DD/MM/AA"));
  q->SetOrigin(QStringLiteral("hora"), QStringLiteral("hh:mm"));
  TGenerico01& g = Lista();
  g.DefinirColuna(1, QStringLiteral("Momento"), 100, QStringLiteral("momento"));
  g.Db(1)->HelpKeyword = QStringLiteral("dd/mm/yy hh:mm");
  g.DefinirColuna(2, QStringLiteral("Dia"), 60, QStringLiteral("dia"));
  g.DefinirColuna(3, QStringLiteral("Valor"), 90, QStringLiteral("valor"), Qt::AlignRight);
  g.DefinirColuna(4, QStringLiteral("Data"), 70, QStringLiteral("dia"));  // 04: the field's format does not count
  g.DefinirColuna(5, QStringLiteral("Qtde"), 60, QStringLiteral("qtd"), Qt::AlignRight);
  g.Db(5)->HelpKeyword = QStringLiteral("#,##0.000");
  g.Lb(6)->setText(QStringLiteral("Dobro"));
  g.Lb(6)->setFixedWidth(60);
  g.Db(6)->setFixedWidth(60);
  g.Db(6)->DataFormula = QStringLiteral("if(qtd>2,qtd*2,0)");
  g.Db(6)->DisplayMask = QStringLiteral("#,##0.00");
  g.Db(6)->setAlignment(Qt::AlignRight);
  g.DefinirColuna(8, QStringLiteral("Hora"), 50, QStringLiteral("hora"));
  g.DefinirColuna(12, QStringLiteral("Vencimento"), 80, QStringLiteral("dia"));
  g.Db(12)->HelpKeyword = QStringLiteral("DD/MM/AA");
  g.TituloTerciario->setText(QStringLiteral("Todo o Arquivo Ordenado por Código"));
  const TConferenciaImpressa l = Imprimir(*g.PrGenerico01, QStringLiteral("formatos"),
                                          {QStringLiteral("99.999.999,99"), QStringLiteral("31/12/24 23:59")});
  // The first row, left to right.
  const auto* primeiro = Achar(l, QStringLiteral("1.234,50"));
  ASSERT_TRUE(primeiro);
  std::vector<const TConferenciaImpressa::Palavra*> linha;
  for (const auto& p : l.Palavras)
    if (std::abs(p.Caixa.center().y() - primeiro->Caixa.center().y()) < 3) linha.push_back(&p);
  std::sort(linha.begin(), linha.end(), [](auto* a, auto* b) { return a->Caixa.left() < b->Caixa.left(); });
  QStringList textos;
  for (auto* p : linha) textos << p->Texto;
  EXPECT_EQ(textos.join(QLatin1Char(' ')),
            QStringLiteral("05/03/24 14:07 05/03/24 1.234,50 05/03/2024 2,500 5,00 14:07 05/03/2024"));
  EXPECT_TRUE(Achar(l, QStringLiteral("0,00")));  // the formula's other branch
  // With the third title the heading is 98 high; without, 80.
  const double comTerciario = primeiro->Caixa.top();
  g.TituloTerciario->clear();
  const TConferenciaImpressa sem = Imprimir(*g.PrGenerico01, QStringLiteral("formatos80"));
  ASSERT_TRUE(Achar(sem, QStringLiteral("1.234,50")));
  EXPECT_NEAR(comTerciario - Achar(sem, QStringLiteral("1.234,50"))->Caixa.top(), 18 * kPt, 0.5);
  EXPECT_TRUE(Achar(l, QStringLiteral("Ordenado")));
}

TEST_F(ListasColunasTeste, LinhasAlternadasSoComImpressaoEmCores) {
  TGenerico01& g = Lista();
  g.DefinirColuna(1, QStringLiteral("Código"), 60, QStringLiteral("codigo"), Qt::AlignRight);
  const double primeira = 5 * kMm + 80 + 8;  // the middle of the first row
  for (bool cores : {true, false}) {
    ImprimeAmarelo = cores;
    const TConferenciaImpressa l = Imprimir(*g.PrGenerico01, cores ? QStringLiteral("cores") : QStringLiteral("branco"));
    const int linhas[] = {Cinza(l, 700, primeira), Cinza(l, 700, primeira + 16), Cinza(l, 700, primeira + 32)};
    if (cores) {
      EXPECT_NE(linhas[0], linhas[1]);
      EXPECT_EQ(linhas[0], linhas[2]);
      EXPECT_LT(std::min(linhas[0], linhas[1]), 254);  // light yellow
    } else {
      for (int c : linhas) EXPECT_EQ(c, 255);
    }
  }
}

TEST_F(ListasColunasTeste, SomasMemoETextoAposOsTotais) {
  TGenerico01& g = Lista();
  g.DefinirColuna(1, QStringLiteral("Código"), 60, QStringLiteral("codigo"), Qt::AlignRight);
  g.DefinirColuna(2, QStringLiteral("Quantidade"), 120, QStringLiteral("qtd"), Qt::AlignRight);
  g.Db(2)->HelpKeyword = QStringLiteral("#,##0.00");
  // A sum in Soma2 alone, the band left hidden: no totals.
  g.Soma2->DataField = QStringLiteral("qtd");
  g.SomaLabel2->setText(QStringLiteral("Quantidade:"));
  TConferenciaImpressa l = Imprimir(*g.PrGenerico01, QStringLiteral("semtotais"));
  EXPECT_FALSE(Achar(l, QStringLiteral("7,75")));
  EXPECT_FALSE(Achar(l, QStringLiteral("Quantidade:")));

  // Soma1 shows the band: under its column, with its label; a blank label
  // and an untouched one stay hidden.
  g.Soma2->DataField.clear();
  g.Soma1->DataField = QStringLiteral("qtd");
  g.Soma1->setGeometry(g.Lb(2)->x(), g.Soma1->y(), g.Lb(2)->width(), g.Soma1->height());
  g.SomaLabel1->setText(QStringLiteral("Total:"));
  g.SomaLabel2->setText(QStringLiteral("   "));
  g.MbDetalhada->DataField = QStringLiteral("obs");
  g.MbDetalhada->setToolTip(QStringLiteral("help"));
  g.QrMemo1 << QStringLiteral("Conferido por ______________________");
  l = Imprimir(*g.PrGenerico01, QStringLiteral("totais"), {QStringLiteral("7,75")});
  const auto* total = Achar(l, QStringLiteral("7,75"));
  const auto* valor = Achar(l, QStringLiteral("4,00"));
  ASSERT_TRUE(total && valor);
  EXPECT_NEAR(total->Caixa.right(), valor->Caixa.right(), 1.0);
  EXPECT_TRUE(Achar(l, QStringLiteral("Total:")));
  EXPECT_FALSE(Achar(l, QStringLiteral("SomaLabel3")));
  // The memo as rich text under its row; the free text after the totals.
  const auto* memo = Achar(l, QStringLiteral("Observação"));
  ASSERT_TRUE(memo);
  EXPECT_FALSE(l.Texto(1).contains(QStringLiteral("<b>")));
  EXPECT_GT(memo->Caixa.top(), Achar(l, QStringLiteral("2,50"))->Caixa.top());
  EXPECT_LT(memo->Caixa.top(), Achar(l, QStringLiteral("1,25"))->Caixa.top());
  const auto* conferido = Achar(l, QStringLiteral("Conferido"));
  ASSERT_TRUE(conferido);
  EXPECT_GT(conferido->Caixa.top(), total->Caixa.bottom());
}

TEST_F(ListasColunasTeste, PaisagemComColunasEmBranco) {
  TGenerico05& g = CriarGenerico05();
  g.Limpar();
  g.PrGenerico01->Dados = q.get();
  g.TituloPrincipal->setText(QStringLiteral("Listagem para Contagem de Estoque Mensal"));
  g.DefinirColuna(1, QStringLiteral("Código"), 60, QStringLiteral("codigo"));
  g.DefinirColuna(2, QStringLiteral("Descrição do Produto"), 340, QStringLiteral("nome"));
  g.DefinirColuna(3, QStringLiteral("Jan"), 40, QStringLiteral("xx"));
  g.DefinirColuna(4, QStringLiteral("Fev"), 40, QStringLiteral("xx"));
  g.DefinirColuna(12, QStringLiteral("Venc."), 70, QStringLiteral("dia"));
  g.Db(12)->HelpKeyword = QStringLiteral("DD/MM/AA");
  const TConferenciaImpressa l = Imprimir(*g.PrGenerico01, QStringLiteral("paisagem"));
  ASSERT_EQ(l.Paginas(), 1);
  EXPECT_GT(l.Folhas[0].Largura, l.Folhas[0].Altura);
  EXPECT_TRUE(Achar(l, QStringLiteral("Fev")));
  EXPECT_TRUE(Achar(l, QStringLiteral("31/12/2024")));
  // Four separators between five columns, ruled down the rows too.
  EXPECT_EQ(Reguas(l, int(5 * kMm + 80 + 2), int(5 * kMm + 80 + 14)).size(), 4u);
}

// The separators rule each run of rows through and leave the text under a
// row uncrossed; a value repeated down a column too narrow for it shrinks
// alike on every row.
TEST_F(ListasColunasTeste, SeparadoresPorTrechoEValorRepetidoAjustado) {
  TGenerico05& g = CriarGenerico05();
  g.Limpar();
  g.PrGenerico01->Dados = q.get();
  g.TituloPrincipal->setText(QStringLiteral("Produtos por Grupo"));
  g.DefinirColuna(1, QStringLiteral("Código"), 60, QStringLiteral("codigo"), Qt::AlignRight);
  g.DefinirColuna(2, QStringLiteral("Grupo"), 50, QStringLiteral("grupo"));
  g.DefinirColuna(3, QStringLiteral("Descrição"), 340, QStringLiteral("nome"));
  g.DbTexto->setToolTip(QStringLiteral("obs"));
  const TConferenciaImpressa l = Imprimir(*g.PrGenerico01, QStringLiteral("trechos"));
  const auto* obs = Achar(l, QStringLiteral("Observação"));
  const auto* segundo = Achar(l, QStringLiteral("SEGUNDO"));
  const auto* terceiro = Achar(l, QStringLiteral("TERCEIRO"));
  ASSERT_TRUE(obs && segundo && terceiro);
  EXPECT_EQ(Reguas(l, int(5 * kMm + 80 + 2), int(5 * kMm + 80 + 14)).size(), 2u);
  EXPECT_TRUE(Reguas(l, int(obs->Caixa.top() / kPt), int(obs->Caixa.bottom() / kPt)).empty());
  EXPECT_EQ(Reguas(l, int(segundo->Caixa.top() / kPt), int(terceiro->Caixa.bottom() / kPt)).size(), 2u);
  ASSERT_EQ(Contar(l, QStringLiteral("BEBIDAS")), 2);
  const auto* primeiro = Achar(l, QStringLiteral("BEBIDAS"));
  const auto* repetido = Achar(l, QStringLiteral("BEBIDAS"), 2);
  EXPECT_NEAR(primeiro->Caixa.height(), repetido->Caixa.height(), 0.01);
  EXPECT_LT(primeiro->Caixa.height(), segundo->Caixa.height());
  EXPECT_TRUE(Achar(l, QStringLiteral("LIMPEZA")));
}

TEST_F(ListasColunasTeste, MestreSemLinhasSoComSuaCaixa) {
  TConsulta grupos(&Proceda->VarnelRede);
  grupos.SetSQL(QStringLiteral("select * from grupos order by descricao"));
  grupos.Open();
  TGenerico02& g = CriarGenerico02();
  TRelatorioSecoes& r = *g.PrGenerico02;
  r.Limpar();
  g.TituloPrincipal->setText(QStringLiteral("Listagem por Grupo"));
  g.MasterLabel->setText(QStringLiteral("Grupo:"));
  g.MasterDb->setToolTip(QStringLiteral("descricao"));
  r.DefinirColuna(1, QStringLiteral("Código"), 60, QStringLiteral("codigo"), Qt::AlignRight);
  r.DefinirColuna(2, QStringLiteral("Nome"), 250, QStringLiteral("nome"));
  r.DefinirColuna(5, QStringLiteral("Valor"), 90, QStringLiteral("valor"), Qt::AlignRight);
  r.Mestre = &grupos;
  r.Detalhe = q.get();
  r.DetalheSecao = QStringLiteral("grupo");
  r.MestreSecao = QStringLiteral("descricao");
  // A partial sum in SomaParcial4 alone prints no partial totals.
  g.SomaParcial4->DataField = QStringLiteral("qtd");
  TConferenciaImpressa l = Imprimir(r, QStringLiteral("grupos"), {QStringLiteral("99999999,99")});
  EXPECT_FALSE(Achar(l, QStringLiteral("3,75")));
  // Captions under the masters with rows only.
  EXPECT_EQ(Contar(l, QStringLiteral("Código")), 2);
  const auto* vazio = Achar(l, QStringLiteral("VAZIO"));
  const auto* limpeza = Achar(l, QStringLiteral("LIMPEZA"));
  ASSERT_TRUE(vazio && limpeza);
  EXPECT_NEAR(limpeza->Caixa.top() - vazio->Caixa.top(), 21 * kPt, 1.0);  // the box alone
  // Cells 01, 02, 05 packed with a separator after 01 and after 02.
  const double esquerda = 7 * kMm, caixa = 5 * kMm + 79;
  const auto reguas = Reguas(l, int(caixa + 24), int(caixa + 38));
  ASSERT_EQ(reguas.size(), 2u);
  EXPECT_NEAR(reguas[0], esquerda + 60 + 2.5, 1.5);
  EXPECT_NEAR(reguas[1], esquerda + 60 + 5 + 250 + 2.5, 1.5);

  // Partial sums under each master with rows, and the grand sum.
  g.SomaParcial1->DataField = QStringLiteral("qtd");
  g.SomaParcialLabel1->setText(QStringLiteral("Total do Grupo:"));
  g.Soma1->DataFormula = QStringLiteral("qtd*2");
  g.Soma1->DataSource = q.get();
  g.SomaLabel1->setText(QStringLiteral("Total Geral:"));
  l = Imprimir(r, QStringLiteral("gruposomas"));
  EXPECT_TRUE(Achar(l, QStringLiteral("3,75")));   // A BEBIDAS
  EXPECT_TRUE(Achar(l, QStringLiteral("4,00")));   // C LIMPEZA
  EXPECT_TRUE(Achar(l, QStringLiteral("15,50")));  // the grand sum
  EXPECT_EQ(Contar(l, QStringLiteral("Grupo:")), 3 + 2);  // three masters, two partial labels
}

TEST_F(ListasColunasTeste, SegundoMotorSeparadoresSobAsLegendas) {
  TImpGenerico01 r;
  r.TituloPrincipal->setText(QStringLiteral("Apuração de Caixa"));
  r.Dados = q.get();
  r.DefinirColuna(1, QStringLiteral("Código"), 4, 70, QStringLiteral("codigo"), Qt::AlignRight);
  r.DefinirColuna(2, QStringLiteral("Descrição"), 80, 340, QStringLiteral("nome"));
  r.DefinirColuna(3, QStringLiteral("Quantidade"), 426, 100, QStringLiteral("qtd"), Qt::AlignRight);
  r.DefinirSoma(1, QStringLiteral("SUM(Itens.qtd)"), 3);
  r.SomaLabel(1)->move(200, r.SomaLabel(1)->y());
  for (int n : {2, 3}) r.SomaLabel(n)->clear();  // the others keep "Total....:" unless cleared
  r.Arrumar();
  EXPECT_FALSE(r.Db(4)->isEnabled());
  EXPECT_FALSE(r.Lb(4)->isEnabled());
  EXPECT_TRUE(r.Sh(1)->isEnabled() && r.Sh(2)->isEnabled());
  EXPECT_FALSE(r.Sh(3)->isEnabled());
  EXPECT_EQ(r.Sh(2)->x(), 426 - 5);
  TConferenciaImpressa l = Imprimir(r, QStringLiteral("imp01"), {QStringLiteral("7,75")});
  const double esquerda = 10 * kMm, faixa = 2.6 * kMm + 78;
  auto reguas = Reguas(l, int(faixa + 3), int(faixa + 19));
  ASSERT_EQ(reguas.size(), 2u);
  EXPECT_NEAR(reguas[0], esquerda + 75, 1.5);
  EXPECT_NEAR(reguas[1], esquerda + 421, 1.5);
  // The label left as it came prints as it came.
  EXPECT_TRUE(Achar(l, QStringLiteral("Total....:")));

  // One column: the first separator still prints before the second caption's place.
  for (int n : {2, 3}) r.Db(n)->DataField.clear();
  r.SomaLabel(1)->clear();
  r.Rodape->setEnabled(true);
  r.Observacao << QString() << QStringLiteral("Supervisor _____________________         Caixa / Operador ___________________");
  // Printed as its callers print it: fitted to the printer, titles centred.
  l = Imprimir(r, QStringLiteral("imp01uma"), {}, [&] {
    Proceda->PrepararRelatorio(nullptr, &r, r.TituloPrincipal, nullptr, r.TituloTerciario, QStringLiteral("P"));
  });
  reguas = Reguas(l, int(faixa + 3), int(faixa + 19));
  ASSERT_EQ(reguas.size(), 1u);
  EXPECT_NEAR(reguas[0], esquerda + 80 - 5, 1.5);
  EXPECT_FALSE(Achar(l, QStringLiteral("Total....:")));
  EXPECT_TRUE(Achar(l, QStringLiteral("Supervisor")));
}

// A column's own data font, a column whose text grows with its content
// (printed whole, wrapped, the row taller) and a sum moved 5 pixels left of
// its column, read back from the PDF.
TEST_F(ListasColunasTeste, FonteDaColunaTextoQueCresceESomaDeslocada) {
  TGenerico01& g = Lista();
  g.DefinirColuna(1, QStringLiteral("Nome"), 90, QStringLiteral("nome"));
  g.Db(1)->Cresce = true;
  g.DefinirColuna(2, QStringLiteral("Qtd"), 60, QStringLiteral("qtd"), Qt::AlignRight);
  g.Db(2)->TamanhoFonte = 14;
  g.DefinirColuna(3, QStringLiteral("Código"), 60, QStringLiteral("codigo"), Qt::AlignRight);
  TGenerico01::Soma qtd, codigo;
  qtd.Rotulo = QStringLiteral("Total...:");
  qtd.ColunaRotulo = 1;
  qtd.Campo = QStringLiteral("qtd");
  qtd.ColunaSoma = 2;
  codigo.Campo = QStringLiteral("codigo");
  codigo.ColunaSoma = 3;
  codigo.Deslocamento = -5;
  g.Somas = {qtd, codigo};
  TConferenciaImpressa l = Imprimir(*g.PrGenerico01, QStringLiteral("crescefonte"), {QStringLiteral("7,75")});
  // The long name whole, on more than one line, the next row under it.
  const auto* primeiro = Achar(l, QStringLiteral("PRIMEIRO"));
  const auto* longo = Achar(l, QStringLiteral("LONGO"));
  const auto* segundo = Achar(l, QStringLiteral("SEGUNDO"));
  ASSERT_TRUE(primeiro && longo && segundo);
  EXPECT_GT(longo->Caixa.top(), primeiro->Caixa.bottom() - 1);
  EXPECT_GT(segundo->Caixa.top(), longo->Caixa.bottom() - 1);
  // The quantity in its own larger font, the code in the list's.
  const auto* quantidade = Achar(l, QStringLiteral("4,00"));
  const auto* tres = Achar(l, QStringLiteral("3"));
  ASSERT_TRUE(quantidade && tres);
  EXPECT_GT(quantidade->Caixa.height(), tres->Caixa.height() * 1.4);
  // The code's sum 5 pixels left of the column's values; the other under its column.
  const auto* somaCodigo = Achar(l, QStringLiteral("6,00"));
  const auto* somaQtd = Achar(l, QStringLiteral("7,75"));
  ASSERT_TRUE(somaCodigo && somaQtd);
  EXPECT_NEAR(somaCodigo->Caixa.right(), tres->Caixa.right() - 5 * kPt, 1.0);
  EXPECT_NEAR(somaQtd->Caixa.right(), quantidade->Caixa.right(), 1.0);
  EXPECT_TRUE(Achar(l, QStringLiteral("Total...:")));
}

TEST_F(ListasColunasTeste, SegundoMotorMestreDetalheNasBordasDoChamador) {
  TConsulta grupos(&Proceda->VarnelRede);
  grupos.SetSQL(QStringLiteral("select * from grupos order by descricao"));
  grupos.Open();
  TImpGenerico02& r = CriarImpGenerico02();
  r.Limpar();
  r.TituloPrincipal->setText(QStringLiteral("Listagem por Grupo com Custo"));
  r.MasterLabel->setText(QStringLiteral("Grupo"));
  r.MasterDb->setToolTip(QStringLiteral("descricao"));
  r.DefinirColuna(1, QStringLiteral("Código"), 10, 60, QStringLiteral("codigo"));
  r.DefinirColuna(2, QStringLiteral("Nome"), 200, 250, QStringLiteral("nome"));
  r.DefinirColuna(3, QStringLiteral("Valor"), 500, 90, QStringLiteral("valor"), Qt::AlignRight);
  r.Mestre = &grupos;
  r.Detalhe = q.get();
  r.DetalheSecao = QStringLiteral("grupo");
  r.MestreSecao = QStringLiteral("descricao");
  r.RotuloParcial = QStringLiteral("Total:");
  r.CampoParcial = QStringLiteral("qtd");
  r.ColunaParcial = 3;
  const double esquerda = 10 * kMm, linha1 = 2.6 * kMm + 79 + 42;
  TConferenciaImpressa l = Imprimir(r, QStringLiteral("imp02"), {QStringLiteral("99999999,99")});
  // Nothing moved: each cell at its caption's left edge, a separator 5
  // pixels before the second and third captions, none after the third.
  const auto* nome = Achar(l, QStringLiteral("PRIMEIRO"));
  const auto* codigo = Achar(l, QStringLiteral("Código"));
  ASSERT_TRUE(nome && codigo);
  EXPECT_NEAR(nome->Caixa.left(), (esquerda + 200) * kPt, 2.5);
  EXPECT_NEAR((codigo->Caixa.left() + codigo->Caixa.right()) / 2, (esquerda + 10 + 30) * kPt, 2.5);
  auto reguas = Reguas(l, int(linha1 + 3), int(linha1 + 15));
  ASSERT_EQ(reguas.size(), 2u);
  EXPECT_NEAR(reguas[0], esquerda + 195, 1.5);
  EXPECT_NEAR(reguas[1], esquerda + 495, 1.5);
  // The section sum under the column it sums, its caption before it.
  const auto* soma = Achar(l, QStringLiteral("3,75"));
  ASSERT_TRUE(soma);
  EXPECT_NEAR(soma->Caixa.right(), (esquerda + 589) * kPt, 2.5);
  EXPECT_LT(Achar(l, QStringLiteral("Total:"))->Caixa.right(), soma->Caixa.left());
  EXPECT_TRUE(r.NaoImpressos.isEmpty());

  // One column: the first separator still stands before the second caption's place.
  r.Db(2)->setToolTip(QString());
  r.Db(3)->setToolTip(QString());
  r.ColunaParcial = 1;
  l = Imprimir(r, QStringLiteral("imp02uma"));
  reguas = Reguas(l, int(linha1 + 3), int(linha1 + 15));
  ASSERT_EQ(reguas.size(), 1u);
  EXPECT_NEAR(reguas[0], esquerda + 195, 1.5);

  // A caller's column too narrow for an amount: kept whole and told.
  r.DefinirColuna(3, QStringLiteral("Valor"), 500, 30, QStringLiteral("valor"), Qt::AlignRight);
  r.Prepare();
  EXPECT_EQ(r.NaoImpressos, QStringList{QStringLiteral("99999999,99")});
}

TEST_F(ListasColunasTeste, SegundoMotorValoresDoMestreSoComCampo) {
  TConsulta grupos(&Proceda->VarnelRede);
  grupos.SetSQL(QStringLiteral("select descricao, concat('REF ', descricao) as referencia from grupos order by descricao"));
  grupos.Open();
  TImpGenerico04& r = CriarImpGenerico04();
  r.LimparMestre();
  r.TituloPrincipal->setText(QStringLiteral("Listagem Analítica"));
  r.DefinirMestre(1, QStringLiteral("Grupo:"), 4, 50, QStringLiteral("descricao"), 56, 200);
  r.DefinirMestre(2, QStringLiteral("Referência:"), 300, 80, QString(), 382, 200);
  r.DefinirColuna(1, QStringLiteral("Nome"), 4, 300, QStringLiteral("nome"));
  r.DefinirColuna(2, QStringLiteral("Valor"), 320, 100, QStringLiteral("valor"), Qt::AlignRight);
  r.DefinirSoma(QStringLiteral("Total....:"), QStringLiteral("SUM(grupos.descricao)"));
  r.Mestre = &grupos;
  r.Detalhe = q.get();
  r.DetalheSecao = QStringLiteral("grupo");
  r.MestreSecao = QStringLiteral("descricao");
  TConferenciaImpressa l = Imprimir(r, QStringLiteral("imp04"), {QStringLiteral("99999999,99")});
  EXPECT_FALSE(Achar(l, QStringLiteral("Referência:")));
  const auto* grupo = Achar(l, QStringLiteral("Grupo:"));
  ASSERT_TRUE(grupo);
  EXPECT_NEAR(grupo->Caixa.left(), (10 * kMm + 4) * kPt, 2.5);
  EXPECT_TRUE(Achar(l, QStringLiteral("Total....:")));
  // With a field the second pair prints, at its places.
  r.DefinirMestre(2, QStringLiteral("Referência:"), 300, 80, QStringLiteral("referencia"), 382, 200);
  l = Imprimir(r, QStringLiteral("imp04mdb02"));
  const auto* rotulo = Achar(l, QStringLiteral("Referência:"));
  const auto* ref = Achar(l, QStringLiteral("REF"));
  ASSERT_TRUE(rotulo && ref);
  EXPECT_NEAR(rotulo->Caixa.left(), (10 * kMm + 300) * kPt, 2.5);
  EXPECT_NEAR(ref->Caixa.left(), (10 * kMm + 382) * kPt, 2.5);
  EXPECT_EQ(Contar(l, QStringLiteral("Referência:")), 3);  // every master, with rows or not
}

// The record-card list: A4 portrait, the second engine's heading on every
// page, each record's pairs at the caller's places under it, a dash-dot
// line along the bottom of each block and the summary's sums where placed.
TEST_F(ListasColunasTeste, SegundoMotorFichaEmRetratoComCabecalho) {
  TImpGenerico03& r = CriarImpGenerico03();
  r.Limpar();
  EXPECT_EQ(r.Lb(1)->text(), QStringLiteral("Cli/For"));  // the design's first caption until a caller sets it
  r.TituloPrincipal->setText(QStringLiteral("Listagem de Produtos"));
  r.AlturaBanda = 40;
  r.DefinirPares({{"Nome:", 5, 30, "nome", 60, 400, 2}, {"Dia:", 480, 30, "dia", 520, 80, 2},
                  {"Valor:", 5, 35, "valor", 60, 120, 20}});
  r.Sumario = true;
  r.Totais = {{QStringLiteral("Total:"), 500, {}, 60}, {{}, 600, QStringLiteral("qtd"), 120}};
  r.Dados = q.get();
  TConferenciaImpressa l = Imprimir(r, QStringLiteral("imp03"), {QStringLiteral("99999999,99")});
  r.Dados = nullptr;
  ASSERT_EQ(l.Paginas(), 1);
  EXPECT_NEAR(l.Folhas[0].Largura, 595.3, 1);
  EXPECT_NEAR(l.Folhas[0].Altura, 841.9, 1);
  for (const char* t : {"Página:", "Data:", "Hora:", "Versão:", "Listagem"}) EXPECT_TRUE(Achar(l, QString::fromUtf8(t))) << t;
  const double esquerda = 10 * kMm, topo = 2.6 * kMm + 80;
  const auto* rotulo = Achar(l, QStringLiteral("Nome:"));
  const auto* nome = Achar(l, QStringLiteral("PRIMEIRO"));
  const auto* dia = Achar(l, QStringLiteral("05/03/2024"));
  ASSERT_TRUE(rotulo && nome && dia);
  EXPECT_NEAR(rotulo->Caixa.left(), (esquerda + 5) * kPt, 2.5);
  EXPECT_NEAR(nome->Caixa.left(), (esquerda + 60) * kPt, 2.5);
  EXPECT_NEAR(dia->Caixa.left(), (esquerda + 520) * kPt, 2.5);
  EXPECT_GT(rotulo->Caixa.top(), topo * kPt);
  EXPECT_LT(rotulo->Caixa.top(), (topo + 20) * kPt);
  // The second record one block lower.
  const auto* segundo = Achar(l, QStringLiteral("SEGUNDO"));
  ASSERT_TRUE(segundo);
  EXPECT_NEAR(segundo->Caixa.top() - nome->Caixa.top(), 40 * kPt, 1);
  // Dash-dot along the first block's bottom: dark and light by turns.
  const QImage& img = l.Folhas.at(0).Imagem;
  int escuros = 0, claros = 0;
  for (int y = int(topo + 37); y <= int(topo + 40); ++y) {
    int e = 0;
    for (int x = int(esquerda + 20); x < int(esquerda + 600); ++x) e += img.constScanLine(y)[x] < 200;
    if (e > escuros) escuros = e;
  }
  claros = 580 - escuros;
  EXPECT_GT(escuros, 100);
  EXPECT_GT(claros, 60);
  // The sum under the last block, right-aligned to its place.
  const auto* soma = Achar(l, QStringLiteral("7,75"));
  ASSERT_TRUE(soma);
  EXPECT_NEAR(soma->Caixa.right(), (esquerda + 720) * kPt, 2.5);
  EXPECT_GT(soma->Caixa.top(), (topo + 3 * 40) * kPt);
}

}  // namespace
