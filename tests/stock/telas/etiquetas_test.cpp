// Barcode labels offscreen on databases of the test's own: the label
// window's queue and generation, the label pages read back by an
// independent decoder (zbarimg) and measured against the published bar
// patterns, the settings window, and the register's label batch.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>

#include "platform/folha_relatorio.h"
#include "printing/pre_impressao_relatorio.h"
#include "printing/regras/saida_relatorio.h"
#include "printing/telas/pre_imprime_novo.h"
#include "stock/dados/etiquetas_dados.h"
#include "stock/telas/cadastro_estoque_teste.h"
#include "stock/telas/codigo_barra.h"
#include "stock/telas/estoque_config_etiqueta.h"
#include "stock/telas/imp_codigo_barra.h"
#include "support/boleto_conferencia.h"

namespace {


class EtiquetasTela : public CadastroEstoqueTela {
protected:
  void SetUp() override {
    CadastroEstoqueTela::SetUp();
    TGenericoDb db;
    db.CriaLocConfigGrL();
    db.CriaTmpDetalhe();
    db.CriaTmpCodBarra();
    db.CriaVenda();
    db.CriaSerieCp();
    db.CriaGrade();
    db.CriaGradeDesc1();
    db.CriaGradeDesc2();
    db.CriaGradeMovimento();
    Proceda->NomeEmpresa.Text = QStringLiteral("Loja Modelo");
    TCodigoBarra::MostrarModal() = [](TCodigoBarra& j) {
      linhasMostradas = j.DbgCpEtiqueta->rowCount();
      aoMostrar(j);
    };
    linhasMostradas = -1;
    aoMostrar = [](TCodigoBarra&) {};
  }
  void TearDown() override {
    TCodigoBarra::MostrarModal() = [](TCodigoBarra& j) { j.exec(); };
    delete PreImprimeNovo.data();
    CadastroEstoqueTela::TearDown();
  }
  void Local(const QString& sql) { Sql(sql, Proceda->VarnelLocal.Database); }
  void Tmp(const QString& sql) { Sql(sql, Nome() + QStringLiteral("tmp")); }
  QString ValorTmp(const QString& sql) { return Valor(sql, Nome() + QStringLiteral("tmp")); }
  void Config(const QString& atribuicoes) { Local(QStringLiteral("update configgrl set ") + atribuicoes); }
  // A queue row as the movement documents leave it.
  void Fila(const QString& codigo, const QString& descricao, double qtde, double preco = 10,
            const QString& fab = QString()) {
    Tmp(QStringLiteral("insert into detalhe (codigo,codigofornecedor,descricao,qtde,precovenda) values (%1,%2,%3,%4,%5)")
            .arg(TextoSql(codigo), TextoSql(fab), TextoSql(descricao), QString::number(qtde), QString::number(preco)));
  }
  // The window over the queue, "Siga" pressed; the report previewed.
  TImpCodigoBarra* Gerar(const std::function<void(TCodigoBarra&)>& opcoes = {}) {
    janela = std::make_unique<TCodigoBarra>();
    janela->Preparar();
    if (opcoes) opcoes(*janela);
    janela->BtEtiquetaSigaClick();
    return janela->Relatorio();
  }
  int LinhasSlot() { return ValorTmp(QStringLiteral("select count(*) from codbarra")).toInt(); }
  QStringList Textos(TImpCodigoBarra* r) {
    QStringList t;
    for (const auto& folha : r->Paginas().Folhas)
      for (const auto& texto : LerConteudo(*folha).Textos) t << texto.Texto;
    return t;
  }
  // Page 1 drawn at three times the report's resolution (288 dpi).
  static QImage Imagem(TImpCodigoBarra* r, int pagina = 1) {
    const TFolhaRelatorio* f = r->Paginas().Pagina(pagina);
    QImage img(f->Tamanho() * 3, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.scale(3, 3);
    f->Pintar(&p);
    return img;
  }
  // What zbarimg reads on a picture, one symbol per line, sorted.
  QStringList Decodificar(const QImage& img) {
    const QString arquivo = Pasta() + QStringLiteral("/etiquetas.png");
    EXPECT_TRUE(img.save(arquivo));
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), arquivo});
    EXPECT_TRUE(zbar.waitForFinished(60000));
    QStringList r = QString::fromLatin1(zbar.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    r.sort();
    return r;
  }
  // The widths of the black and white runs across a row of the picture,
  // from the first black pixel after `x0` to the last before `x1`.
  static std::vector<int> Larguras(const QImage& img, int y, int x0, int x1) {
    std::vector<int> r;
    int x = x0;
    while (x < x1 && qGray(img.pixel(x, y)) >= 128) ++x;
    int fim = x1;
    while (fim > x && qGray(img.pixel(fim - 1, y)) >= 128) --fim;
    while (x < fim) {
      const bool preto = qGray(img.pixel(x, y)) < 128;
      int n = 0;
      while (x < fim && (qGray(img.pixel(x, y)) < 128) == preto) ++x, ++n;
      r.push_back(n);
    }
    return r;
  }

  // A window as shown, saved into the folder VARNEL_CAPTURA names.
  static void Fotografar(QWidget* w, const QString& arquivo) {
    const QString pasta = QString::fromLocal8Bit(qgetenv("VARNEL_CAPTURA"));
    if (!pasta.isEmpty()) { EXPECT_TRUE(w->grab().save(pasta + QLatin1Char('/') + arquivo)); }
  }

  std::unique_ptr<TCodigoBarra> janela;
  // The rows the label window showed when it opened last.
  static inline int linhasMostradas = -1;
  static inline std::function<void(TCodigoBarra&)> aoMostrar;
};

TEST_F(EtiquetasTela, NovaLinhaDeConfiguracaoEAJanelaDeAjustes) {
  // A new terminal row: 3 across, barcode 43 x 250, gap 15, label 94, margins
  // 12/10 mm, no type (prints as "Genérica"), prices and names off, Code 39.
  EXPECT_EQ(V("select concat_ws('|',qtdecolunas,alturabarra,comprimentobarra,distanciabarras,alturaetiqueta,topobarra,"
              "leftbarra,ifnull(impressorabarra,''),ifnull(imprimepreco,''),ifnull(tipoeancodbarra,'')) from configgrl"),
            QStringLiteral("3|43|250|15|94|12|10|||"));
  TEstoqueConfigEtiqueta w;
  w.FormShow();
  EXPECT_EQ(w.DbQtde->text(), QStringLiteral("3"));
  EXPECT_FALSE(w.CbTipoEANcodbarra->isVisibleTo(&w));
  w.CbTermica->setCurrentText(RegrasEtiquetas::kJet3Linhas);
  EXPECT_FALSE(w.DbComprimentoBarra->isVisibleTo(&w));
  EXPECT_FALSE(w.CkPreco->isVisibleTo(&w));
  EXPECT_TRUE(w.DbTopo->isVisibleTo(&w));
  w.CbTermica->setCurrentText(RegrasEtiquetas::kGenerica);
  EXPECT_TRUE(w.DbComprimentoBarra->isVisibleTo(&w));
  w.show();
  Fotografar(&w, QStringLiteral("etiquetas-configuracao.png"));
  EXPECT_TRUE(w.CbTipoEANcodbarra->isVisibleTo(&w));
  w.CbTipoEANcodbarra->setCurrentText(RegrasEtiquetas::kCode39);
  EXPECT_TRUE(Roteiro.Mensagens().empty());
  w.CbTipoEANcodbarra->setCurrentText(RegrasEtiquetas::kI25);
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("ANA, Para este tipo de código de barra o sistema somente aceitará números")));
  // Saving stores the row and hands the barcode size to the hub at once.
  w.DbAlturaBarra->setText(QStringLiteral("50"));
  w.DbComprimentoBarra->setText(QStringLiteral("200"));
  w.CkPreco->setChecked(true);
  ASSERT_TRUE(w.BtGravarClick()) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("ANA, dados gravados !!!")));
  EXPECT_EQ(Proceda->AlturaCodigoBarra.Text, QStringLiteral("50"));
  EXPECT_EQ(Proceda->LarguraCodigoBarra.Text, QStringLiteral("200"));
  EXPECT_EQ(V("select concat_ws('|',alturabarra,comprimentobarra,imprimepreco,impressorabarra,tipoeancodbarra) from configgrl"),
            QStringLiteral("50|200|T|") + RegrasEtiquetas::kGenerica + QStringLiteral("|") + RegrasEtiquetas::kI25);
  // The test print saves the screen first and shows the sample sheet.
  w.DbQtde->setText(QStringLiteral("2"));
  Tmp("insert into detalhe (codigo,descricao,qtde) values ('1','x',1)");
  aoMostrar = [](TCodigoBarra& j) { j.BtEtiquetaSigaClick(); };
  w.GeraCodigoTesteClick();
  EXPECT_EQ(V("select qtdecolunas from configgrl"), QStringLiteral("2"));
  EXPECT_EQ(ValorTmp("select count(*) from detalhe"), QStringLiteral("0"));
  EXPECT_EQ(LinhasSlot(), 7);
  EXPECT_EQ(ValorTmp("select Descricao3 from codbarra limit 1"), QStringLiteral("DESCRIÇÃO DO PRODUTO EM DUAS LINHAS"));
}

TEST_F(EtiquetasTela, GeracaoEmLinhasDeSlots) {
  Config("impressorabarra='Genérica',qtdecolunas=3,imprimenomebarra='T',imprimepreco='T'");
  Fila("000123", "Copo d'água \\ 300ml", 5, 7.5);
  Fila("000456", "Prato", 2.9);
  TImpCodigoBarra* r = Gerar();
  ASSERT_NE(r, nullptr);
  // Five labels three across: two rows, the second with two slots.
  EXPECT_EQ(LinhasSlot(), 2);
  EXPECT_EQ(ValorTmp("select concat(Cod1,'|',Cod2,'|',Cod3) from codbarra where Cod3=''"), QStringLiteral("000123|000123|"));
  EXPECT_EQ(ValorTmp("select Descricao1 from codbarra limit 1"), QStringLiteral("Copo d'água \\ 300ml"));
  EXPECT_EQ(ValorTmp("select FantasiaC from codbarra limit 1"), QStringLiteral("Loja Modelo"));
  const QStringList t = Textos(r);
  EXPECT_EQ(t.count(QStringLiteral("R$7,50")), 5) << t.join("|").toStdString();
  EXPECT_TRUE(t.contains(QStringLiteral("Copo d'água \\ 300ml")));
  EXPECT_FALSE(t.contains(QStringLiteral("Prato")));  // 2,9 labels: none
  // Seven across, seven labels: one row.
  Config("qtdecolunas=7,comprimentobarra=95,distanciabarras=10");
  Tmp("update detalhe set qtde=7 where codigo='000123'");
  Gerar();
  EXPECT_EQ(LinhasSlot(), 1);
  // A type typed by hand prints nothing.
  Config("impressorabarra='Minha'");
  EXPECT_EQ(Gerar(), nullptr);
}

TEST_F(EtiquetasTela, PaginasLidasPorOutroLeitor) {
  Config("impressorabarra='Genérica',qtdecolunas=2,imprimenomebarra='T'");
  Fila("000123", "Caneta", 1);
  Fila("000456", "Borracha", 1);
  Fila("98765", "Lápis", 1);
  TImpCodigoBarra* r = Gerar();
  ASSERT_NE(r, nullptr);
  QImage img = Imagem(r);
  // (The reader reports a code printed twice once.)
  EXPECT_EQ(Decodificar(img), (QStringList{"000123", "000456", "98765"}));
  // The first label's bars, read across its middle, are the published
  // Code 39 patterns of "*000123*": bars in the 2-of-5 shape of the digit,
  // the wide space second (ISO/IEC 16388).
  RegrasEtiquetas::TFolhaEtiqueta f = r->Folha;
  const RegrasEtiquetas::TElementoEtiqueta* barra = f.Elemento(QStringLiteral("Barra1"));
  const int y = 3 * (f.MargemTopo + barra->Top + barra->Height / 2);
  const std::vector<int> w = Larguras(img, y, 3 * (f.MargemEsquerda + barra->Left), 3 * (f.MargemEsquerda + barra->Left + barra->Width));
  const char* const doisDeCinco[10] = {"00110", "10001", "01001", "11000", "00101",
                                       "10100", "01100", "00011", "10010", "01010"};
  const auto simbolo = [&](const char* barras, const char* espacos) {
    std::string s;
    for (int i = 0; i < 5; ++i) s += std::string(1, barras[i]) + (i < 4 ? std::string(1, espacos[i]) : std::string());
    return s;
  };
  std::string esperado = simbolo("00110", "1000");  // "*"
  for (char d : std::string("000123")) esperado += "0" + simbolo(doisDeCinco[d - '0'], "0100");
  esperado += "0" + simbolo("00110", "1000");
  ASSERT_EQ(w.size(), esperado.size());
  const int estreito = *std::min_element(w.begin(), w.end()), largo = *std::max_element(w.begin(), w.end());
  std::string lido;
  for (int x : w) lido += 2 * x > estreito + largo ? '1' : '0';
  EXPECT_EQ(lido, esperado);

  // Interleaved 2 of 5: digits only, an odd count led by a zero; a code
  // with a letter prints its text and no bars.
  Config("tipoeancodbarra='bcCode2OF5Interleaved'");
  Tmp("delete from detalhe");
  Fila("12345", "Borracha", 1);
  Fila("12A45", "Régua", 1);
  r = Gerar();
  img = Imagem(r);
  EXPECT_EQ(Decodificar(img), QStringList{"012345"});
  EXPECT_TRUE(Textos(r).contains(QStringLiteral("12A45")));
  const std::vector<int> i25 = Larguras(img, y, 3 * (f.MargemEsquerda + barra->Left), 3 * (f.MargemEsquerda + barra->Left + barra->Width));
  EXPECT_EQ(conferencia_boleto::DecodificarItf(i25), "012345");
}

TEST_F(EtiquetasTela, FolhasFixasLidasPeloLeitor) {
  // Every "JetForm" sheet draws readable barcodes of its slots' codes.
  Fila("000123", "Caneta", 1);
  Fila("000456", "Lápis", 1);
  for (const QString& tipo : {RegrasEtiquetas::kJet3Linhas, RegrasEtiquetas::kJet2Linhas, RegrasEtiquetas::kJet3LinhasII,
                              RegrasEtiquetas::kJet3LinhasGrade, RegrasEtiquetas::kJet3BarrasGrade, RegrasEtiquetas::kJet2Colunas}) {
    Config("impressorabarra=" + TextoSql(tipo) + ",qtdecolunas=2");
    TImpCodigoBarra* r = Gerar();
    ASSERT_NE(r, nullptr) << tipo.toStdString();
    EXPECT_EQ(r->objectName(), RegrasEtiquetas::LayoutDoTipo(tipo));
    EXPECT_EQ(Decodificar(Imagem(r)), (QStringList{"000123", "000456"})) << tipo.toStdString();
  }
}

TEST_F(EtiquetasTela, VariosPrecosEmParcelas) {
  Config("impressorabarra='Vários Preços',qtdecolunas=3,imprimenomebarra='T',alturaetiqueta=200");
  Fila("000123", "Televisor", 1, 100);
  TImpCodigoBarra* r = Gerar([](TCodigoBarra& j) {
    j.Qt1->setText(QStringLiteral("3"));
    j.Qt2->setText(QStringLiteral("0"));
  });
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(ValorTmp("select format(Preco1,4) from codbarra"), QStringLiteral("33.3333"));
  const QStringList t = Textos(r);
  EXPECT_TRUE(t.contains(QStringLiteral("R$33,33")));
  EXPECT_TRUE(t.contains(QStringLiteral("Preço de Venda")));
  EXPECT_FALSE(t.contains(QStringLiteral("Preço Promoção")));  // row 2 removed
  EXPECT_TRUE(t.contains(QStringLiteral("Preço de Revenda")));
  EXPECT_EQ(Decodificar(Imagem(r)), QStringList{"000123"});
}

TEST_F(EtiquetasTela, FilaEditadaNaJanela) {
  Produto("000777", "LOJA", "codigofornecedor='FAB-7',precovenda=12.5");
  Fila("000123", "Caneta", 1);
  Fila("000124", "", 1);  // no description: dropped at opening
  janela = std::make_unique<TCodigoBarra>();
  janela->Preparar();
  ASSERT_EQ(janela->DbgCpEtiqueta->rowCount(), 1);
  EXPECT_EQ(ValorTmp("select count(*) from detalhe"), QStringLiteral("1"));
  // A typed code brings its product; an unknown one is refused.
  janela->BtEtiquetaIncluirClick();
  janela->DbgCpEtiqueta->item(1, 0)->setText(QStringLiteral("999"));
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("ANA código não encontrado !!!")));
  EXPECT_EQ(janela->DbgCpEtiqueta->item(1, 0)->text(), QString());
  janela->DbgCpEtiqueta->item(1, 1)->setText(QStringLiteral("FAB-7"));
  EXPECT_EQ(ValorTmp("select concat(codigo,'|',descricao,'|',cast(qtde as signed),'|',format(precovenda,2)) from detalhe where codigofornecedor='FAB-7'"),
            QStringLiteral("000777|Produto 000777|1|12.50"));
  // A quantity of 0 is not saved.
  janela->DbgCpEtiqueta->setCurrentCell(1, 3);
  janela->DbgCpEtiqueta->item(1, 3)->setText(QStringLiteral("0"));
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("ANA, quantidade não pode ser menor ou igual a zero !!!")));
  EXPECT_EQ(ValorTmp("select cast(qtde as signed) from detalhe where codigo='000777'"), QStringLiteral("1"));
  // Ordered by a column title; "Apagar Tudo" only on "SIM".
  janela->TituloClick(2);
  EXPECT_EQ(janela->DbgCpEtiqueta->item(0, 2)->text(), QStringLiteral("Caneta"));
  janela->BtEtiquetaLimparClick();
  EXPECT_EQ(janela->DbgCpEtiqueta->rowCount(), 2);
  Roteiro.Responder(QStringLiteral("SIM"));
  janela->BtEtiquetaLimparClick();
  EXPECT_EQ(janela->DbgCpEtiqueta->rowCount(), 0);
}

TEST_F(EtiquetasTela, SeriesDoDocumento) {
  Produto("000123", "LOJA", "precovenda=99");
  Produto("000200");
  Tmp("insert into detalhe (numero,empresa,codigo,codigofornecedor,descricao,qtde,precovenda) values "
      "('CP-00000001/26','LOJA','000123','','Celular',2,99),('CP-00000001/26','LOJA','000200','','Capa',1,10),"
      "('','LOJA','000300','','Avulso',1,10)");
  Rede("insert into seriecp (numero,empresa,codigo,codigobarra) values ('CP-00000001/26','LOJA','000123','SN111'),"
       "('CP-00000001/26','LOJA','000123','SN222'),('CP-00000002/26','LOJA','000123','SN333')");
  janela = std::make_unique<TCodigoBarra>();
  janela->Preparar();
  janela->BtEtiquetaSerialClick();
  // The serial-numbered product became one label per serial; the others stay.
  EXPECT_EQ(ValorTmp("select group_concat(concat(codigo,':',codigofornecedor,':',ifnull(lote,''),':',cast(qtde as signed)) order by codigo) from detalhe"),
            QStringLiteral("000200:::1,000300:::1,SN111:SN111:Serie:1,SN222:SN222:Serie:1"));
  EXPECT_EQ(janela->DbgCpEtiqueta->rowCount(), 4);
}

// The label window walked by keys: a row added, its code and quantity
// typed, "Siga" pressed.
TEST_F(EtiquetasTela, JanelaPeloTeclado) {
  Config("impressorabarra='Genérica',qtdecolunas=3,comprimentobarra=220,imprimenomebarra='T',imprimepreco='T'");
  Produto("000555");
  janela = std::make_unique<TCodigoBarra>();
  janela->Preparar();
  janela->show();
  janela->activateWindow();
  QApplication::setActiveWindow(janela.get());
  janela->DbgCpEtiqueta->setFocus();
  const auto tecla = [&](int k, const QString& texto = {}) {
    QWidget* alvo = QApplication::focusWidget();
    ASSERT_NE(alvo, nullptr);
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, texto);
    QApplication::sendEvent(alvo, &press);
    QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier, texto);
    QApplication::sendEvent(alvo, &release);
    // What the grid's editor posts (its commit on Enter) runs as in the loop.
    QCoreApplication::processEvents();
  };
  const auto ate = [&](QWidget* destino) {
    for (int i = 0; i < 40 && QApplication::focusWidget() != destino; ++i) tecla(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), destino);
  };
  ate(janela->BtEtiquetaIncluir);
  tecla(Qt::Key_Space, QStringLiteral(" "));
  ASSERT_EQ(janela->DbgCpEtiqueta->rowCount(), 1);
  for (QChar c : QStringLiteral("000555")) tecla(0, QString(c));
  tecla(Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_EQ(janela->DbgCpEtiqueta->item(0, 2)->text(), QStringLiteral("Produto 000555"));
  for (int i = 0; i < 3; ++i) tecla(Qt::Key_Right);
  tecla(0, QStringLiteral("4"));
  tecla(Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_EQ(ValorTmp("select cast(qtde as signed) from detalhe where codigo='000555'"), QStringLiteral("4"));
  ate(janela->BtEtiquetaSiga);
  tecla(Qt::Key_Space, QStringLiteral(" "));
  ASSERT_NE(janela->Relatorio(), nullptr);
  EXPECT_EQ(LinhasSlot(), 2);
  // The whole window within the screens it is made for (1024x768 and up).
  const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
  if (tela.width() >= 1024) {
    EXPECT_TRUE(tela.contains(janela->frameGeometry())) << janela->frameGeometry().width() << "x"
                                                         << janela->frameGeometry().height();
  }
  Fotografar(janela.get(), QStringLiteral("etiquetas-fila.png"));
  const QString pasta = QString::fromLocal8Bit(qgetenv("VARNEL_CAPTURA"));
  if (!pasta.isEmpty()) {
    EXPECT_TRUE(Imagem(janela->Relatorio()).scaled(794 * 3 / 2, 1123 * 3 / 2, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                    .save(pasta + QStringLiteral("/etiquetas-generica.png")));
  }
  tecla(Qt::Key_Escape);
}

// The register's label batch over its list.
class LoteEtiquetas : public EtiquetasTela {
protected:
  void Documento(const QString& numero, const QString& tipo, const QString& data,
                 const std::vector<std::pair<QString, double>>& linhas, const QString& empresa = "LOJA") {
    Rede(QStringLiteral("insert into venda (numero,empresa,tipo,data) values ('%1','%2','%3','%4')").arg(numero, empresa, tipo, data));
    for (const auto& [codigo, qtde] : linhas)
      Rede(QStringLiteral("insert into vendadet (numero,empresa,codigo,qtde) values ('%1','%2','%3',%4)")
               .arg(numero, empresa, codigo, QString::number(qtde)));
  }
  QString Contagens() { return V("select group_concat(concat(empresa,codigo,'=',codbarra) order by empresa,codigo) from estoque"); }
  QString FilaGerada() {
    return ValorTmp("select group_concat(concat(codigo,'x',cast(qtde as signed)) order by codigo,gradedesc1,qtde) from detalhe");
  }
  void Rodar() {
    Tela->CodigoBarraClick();
    ASSERT_TRUE(Tela->PnCodigoBarra->isVisible());
    Fotografar(Tela, QStringLiteral("etiquetas-lote.png"));
    Tela->SigaCodigoBarraClick();
  }
};

TEST_F(LoteEtiquetas, ContagensDasComprasDoPeriodo) {
  for (const char* c : {"001", "002", "003", "004"}) Produto(c);
  Produto("001", "FILIAL");
  Rede("update estoque set codbarra=9 where codigo='004'");
  Documento("CP-1", "2", "2026-03-02", {{"001", 2}, {"002", 2.5}});
  Documento("CP-2", "2", "2026-03-05", {{"001", 5}});
  Documento("EI-1", "4", "2026-03-06", {{"003", 1}});
  Documento("CP-3", "2", "2026-01-01", {{"003", 4}});
  Documento("CP-4", "2", "2026-03-03", {{"001", 3}}, "FILIAL");
  Abrir();
  Tela->CkGerarCompra->setChecked(true);
  Tela->InicioCompra->setText(QStringLiteral("01/03/2026"));
  Tela->FimCompra->setText(QStringLiteral("31/03/2026"));
  Rodar();
  // Summed per product and company; a fraction still gets its label; not
  // bought: none.
  EXPECT_EQ(Contagens(), QStringLiteral("FILIAL001=3,LOJA001=7,LOJA002=2,LOJA003=0,LOJA004=0"));
  EXPECT_EQ(FilaGerada(), QStringLiteral("001x3,001x7,002x2"));
  EXPECT_EQ(linhasMostradas, 3);
  // Internal entries too, over every date, on the whole list again.
  Tela->CancelaFiltroClick();
  Tela->CkGerarEntradaInterna->setChecked(true);
  Tela->InicioCompra->clear();
  Tela->FimCompra->clear();
  Rodar();
  EXPECT_EQ(Contagens(), QStringLiteral("FILIAL001=3,LOJA001=7,LOJA002=2,LOJA003=5,LOJA004=0"));
}

// The counting alone: a purchase whose number stands twice in the headers
// counts its lines once, a number the other company uses for another kind
// of document keeps that document's lines out, and only the products under
// the list's condition change.
TEST_F(LoteEtiquetas, ContagemDeNumeroRepetidoSoNosListados) {
  Produto("001", "LOJA", "grupo='A'");
  Produto("002", "LOJA", "grupo='A',codbarra=4");
  Produto("003", "LOJA", "grupo='B',codbarra=9");
  Produto("001", "FILIAL", "grupo='A'");
  Documento("CP-1", "2", "2026-03-02", {{"001", 2}, {"003", 1}});
  Rede("insert into venda (numero,empresa,tipo,data) values ('CP-1','LOJA','2','2026-03-02')");
  Documento("CP-1", "2", "2026-03-02", {{"001", 3}}, "FILIAL");
  Documento("CP-2", "2", "2026-03-03", {{"002", 1}});
  Documento("CP-2", "4", "2026-03-03", {{"001", 5}}, "FILIAL");
  TEtiquetasDados dados(Proceda->VarnelLocal, Proceda->Tmp, Proceda->VarnelRede);
  dados.ContarDocumentos(QStringLiteral("grupo='A'"), RegrasEtiquetas::CondicaoDocumentos(true, false, QString(), QString()));
  EXPECT_EQ(Contagens(), QStringLiteral("FILIAL001=3,LOJA001=2,LOJA002=1,LOJA003=9"));
  // One statement, kept for the other servers.
  EXPECT_EQ(dados.Escritos.size(), 1);
}

TEST_F(LoteEtiquetas, UmaEtiquetaEZerarSoNosListados) {
  for (const char* c : {"001", "002", "003"}) Produto(c, "LOJA", "grupo='A'");
  Produto("009", "LOJA", "grupo='B',codbarra=4");
  Produto("001", "FILIAL", "grupo='B',codbarra=2");
  Rede("update estoque set descricaoetiqueta='Etq 002' where codigo='002'");
  Abrir();
  Tela->GrupoFiltro->setText(QStringLiteral("A"));
  Tela->FiltroSigaClick(true);
  ASSERT_EQ(Tela->DbgEstoque->rowCount(), 3);
  Tela->CkUmaEtiqueta->setChecked(true);
  Tela->Zerar->setChecked(true);
  Rodar();
  EXPECT_EQ(FilaGerada(), QStringLiteral("001x1,002x1,003x1"));
  EXPECT_EQ(ValorTmp("select descricao from detalhe where codigo='002'"), QStringLiteral("Etq 002"));
  EXPECT_EQ(ValorTmp("select fantasia from detalhe limit 1"), QStringLiteral("Loja Modelo"));
  // The listed products end at 0; the others keep their counts.
  EXPECT_EQ(Contagens(), QStringLiteral("FILIAL001=2,LOJA001=0,LOJA002=0,LOJA003=0,LOJA009=4"));
}

TEST_F(LoteEtiquetas, CodigoFabricaEGrade) {
  Produto("001", "LOJA", "codigofornecedor='F-1',codbarra=2");
  Produto("002", "LOJA", "codbarra=1");
  Abrir();
  Tela->CodigoFabrica->setChecked(true);
  aoMostrar = [](TCodigoBarra& j) { EXPECT_TRUE(j.CodigoFabrica->isChecked()); };
  Rodar();
  EXPECT_EQ(ValorTmp("select group_concat(concat(codigo,'/',codigofornecedor,'x',cast(qtde as signed)) order by qtde) from detalhe"),
            QStringLiteral("/x1,F-1/F-1x2"));
  // Grid mode under a grid label type: one row per cell, its balance (at
  // least one) as the count, in the order of the first description.
  Config("impressorabarra='JetForm - 3 Linhas Grade'");
  Tela->CodigoInterno->setChecked(true);
  aoMostrar = [](TCodigoBarra&) {};
  const QString recno = V("select recno from estoque where codigo='001'");
  Rede("insert into gradedesc1 (recno,gradedesc1) values (1,'P'),(2,'M')");
  Rede("insert into gradedesc2 (recno,gradedesc2) values (1,'Azul')");
  Rede("insert into grade (recno,id_estoque,id_gradedesc1,id_gradedesc2) values (10," + recno + ",1,1),(11," + recno + ",2,1)");
  Rede("insert into grademovimento (id_grade,tipo,qtde) values (10,'2',5),(10,'M',2),(11,'1',1)");
  Tela->CodigoBarraClick();
  ASSERT_TRUE(Tela->CkGerarPorGrade->isVisible());
  Tela->CkGerarPorGrade->setChecked(true);
  Tela->SigaCodigoBarraClick();
  EXPECT_EQ(ValorTmp("select group_concat(concat(codigo,gradedesc1,gradedesc2,'x',cast(qtde as signed)) order by recno) from detalhe"),
            QStringLiteral("001MAzulx1,001PAzulx3"));
}

}  // namespace
