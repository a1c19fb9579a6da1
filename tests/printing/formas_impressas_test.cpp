// The small printed forms others fill and print: the DAV notes (a cancelled
// item struck out, the IPI row only with IPI), the customer contract's
// company heading (CPF or CNPJ by the digits of the CGC) and the mailing
// labels shaped by the workstation's label settings. Printed to PDF and read
// back word by word.
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>

#include "printing/contrato_geral.h"
#include "printing/fatura_especial.h"
#include "printing/dados/fatura_movimento_dados.h"
#include "printing/dados/nota_promissoria_dados.h"
#include "printing/nota_promissoria.h"
#include "printing/pre_imprime.h"
#include "printing/vr_nota_servico.h"
#include "shared/vizinhos.h"
#include "printing/impressao_teste.h"
#include "printing/mala_direta.h"
#include "printing/nota_simples_dav.h"
#include "printing/pre_impressao_relatorio.h"
#include "printing/regras/saida_relatorio.h"
#include "printing/telas/nota_locacao.h"
#include "printing/telas/nota_simples_a4_foto.h"
#include "printing/telas/nota_simples_a5.h"
#include "printing/telas/notas_simples.h"
#include "printing/telas/pre_imprime_novo.h"
#include "schema/generico_db.h"
#include "shared/dados/configuracao.h"
#include "shared/proceda.h"

namespace {

// Reports reach the tests in two ways. Those opened through a preview function arrive at the
// RelatorioMostrado hook, which prints them and leaves their words in Palavras; the others are
// built in the test and passed straight to Imprimir, with the words kept in a local variable.
class FormasImpressas : public TesteImpressao {
protected:
  void SetUp() override {
    TesteImpressao::SetUp();
    Conectar();
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
    Proceda->Moeda.Text = QStringLiteral("R$");
    // Takes the place of the preview on screen: the report is printed to PDF during the call, so
    // the words are ready when the function that shows it returns.
    RelatorioMostrado() = [this](TRelatorio& r) { Palavras = Imprimir(r, QStringLiteral("previa")); };
  }
  void TearDown() override {
    // The hook holds `this`, or a test's local variables, and would outlive them. Left in place,
    // the next report shown would write into a destroyed object.
    RelatorioMostrado() = nullptr;
    // Removes a preview window the test left open, before the base class takes down what it set
    // up. When there is none the pointer is null and delete does nothing.
    delete PreImprimeNovo.data();
    TesteImpressao::TearDown();
  }
  // Whether a horizontal stroke crosses the middle of the gap between two
  // words of a printed line (a struck-out line is crossed from end to end).
  static bool Riscado(TRelatorio& r, const PalavraPdf& antes, const PalavraPdf& depois) {
    // Works on the painted page and not on the PDF words, because a stroke is not text. The gap
    // between two words holds no letters, so a dark pixel there can be taken for the strike-out
    // line.
    const TFolhaRelatorio* folha = r.Paginas().Pagina(1);
    QImage imagem(folha->Tamanho(), QImage::Format_RGB32);
    // A new QImage has undefined pixels; without the white fill, leftover values could pass for a
    // stroke.
    imagem.fill(Qt::white);
    {
      // The inner block ends the painter before the pixels are read, so the painting is finished
      // and the image is no longer in use by it.
      QPainter p(&imagem);
      folha->Pintar(&p);
    }
    // PDF words are measured in points, 72 to the inch, and the page image in units of 96 to the
    // inch: a word at 72 points lies at pixel 96.
    const double k = 96.0 / 72;
    const int x = int((antes.x1 + depois.x0) / 2 * k);
    // Goes down one pixel column, over the height of the first word alone, so a rule above or
    // below the line is not counted. A gray under 128 of 255 is taken as ink.
    for (int y = int(antes.y0 * k); y <= int(antes.y1 * k); ++y)
      if (qGray(imagem.pixel(x, y)) < 128) return true;
    return false;
  }
  // The words of the last report previewed. They stay until the next preview, so a test that
  // previews more than once clears them or replaces them in its own hook.
  std::vector<PalavraPdf> Palavras;
};

// Builds an item of one unit at 10,00. The type is what the test varies: "R" gives the cancelled
// item and an empty text a normal one.
TItemDav itemDav(const QString& tipo, const QString& codigo, const QString& descricao) {
  TItemDav i;
  i.Tipo = tipo;
  i.Codigo = codigo;
  i.Detalhada = descricao;
  i.Qtde = QStringLiteral("1");
  i.PrecoVenda = i.Total = QStringLiteral("10,00");
  return i;
}

TEST_F(FormasImpressas, DavRiscaItemCanceladoESoMostraIpiComIpi) {
  // `linhasIpi` counts the word "Ipi", which belongs to the tax row; "IPI" in capitals is another
  // word, printed once on the plain note and not at all on the service order one. The comparison
  // has to keep the case for the two to be told apart.
  struct Caso {
    bool os;
    const char* ipi;
    int linhasIpi;
  } casos[] = {{false, "0,00", 0}, {false, "3,50", 1}, {true, "0", 0}};
  for (const Caso& c : casos) {
    std::unique_ptr<TNotaSimplesDav> dav =
        c.os ? std::make_unique<TNotaSimplesDavOs>() : std::make_unique<TNotaSimplesDav>();
    dav->QrNumero = QStringLiteral("OR-00000012/25");
    dav->QrDestinatarioNome = QStringLiteral("MARIA [VIP]");
    dav->Ipi = QString::fromLatin1(c.ipi);
    dav->Soma = dav->Liquido = QStringLiteral("30,00");
    // The cancelled item stands between two normal ones, so a strike-out that spilled onto the
    // following line would be caught by the check on ARRUELA LISA.
    dav->OsDet = {itemDav("", "1", "MARTELO UNHA"), itemDav("R", "2", "PARAFUSO SEXTAVADO"),
                  itemDav("", "3", "ARRUELA LISA")};
    const auto w = Imprimir(*dav, QStringLiteral("dav"));
    EXPECT_EQ(Contar(w, 1, QStringLiteral("Ipi")), c.linhasIpi) << c.ipi;
    EXPECT_EQ(Contar(w, 1, QStringLiteral("IPI")), c.os ? 0 : 1);
    EXPECT_EQ(Contar(w, 1, QStringLiteral("[VIP]")), 1);
    const PalavraPdf* cancelado = Achar(w, 1, QStringLiteral("Cancelado"));
    const PalavraPdf* parafuso = Achar(w, 1, QStringLiteral("PARAFUSO"));
    // The pointers are dereferenced below, so the test has to stop here if either is null. The
    // lambda runs only on failure and lists the words that were printed.
    ASSERT_TRUE(cancelado && parafuso) << [&w] {
      std::string t;
      for (const auto& p : w) t += p.texto.toStdString() + " ";
      return t;
    }();
    // "Cancelado" must share the line of the item's description, within one point, and stand to
    // its left.
    EXPECT_NEAR(cancelado->y0, parafuso->y0, 1);
    EXPECT_LT(cancelado->x0, parafuso->x0);
    EXPECT_EQ(Contar(w, 1, QStringLiteral("Cancelado")), 1);
    const PalavraPdf* sextavado = Achar(w, 1, QStringLiteral("SEXTAVADO"));
    const PalavraPdf* arruela = Achar(w, 1, QStringLiteral("ARRUELA"));
    const PalavraPdf* lisa = Achar(w, 1, QStringLiteral("LISA"));
    ASSERT_TRUE(sextavado && arruela && lisa);
    EXPECT_TRUE(Riscado(*dav, *parafuso, *sextavado));
    EXPECT_FALSE(Riscado(*dav, *arruela, *lisa));
  }
}

// Whether the page draws a bar (rule) at `r` (report units), to half a unit.
bool temBarraForma(const TConteudoFolha& c, const QRectF& r) {
  // Position and size are both compared, so a rule in the right place with another length does not
  // match: 475 wide is not accepted for 516.
  return std::any_of(c.Barras.begin(), c.Barras.end(), [&r](const QRectF& b) {
    return std::abs(b.left() - r.left()) <= 0.5 && std::abs(b.top() - r.top()) <= 0.5 &&
           std::abs(b.width() - r.width()) <= 0.5 && std::abs(b.height() - r.height()) <= 0.5;
  });
}

TEST_F(FormasImpressas, RegrasEMoldurasDasNotasNoLugar) {
  // Each note's rules at their place on the page: the band's place plus the
  // page margin (left 19 and top 38 on the A4 notes, left 20 and top 30 on
  // the half-sheet ones); some rules a variant leaves out.
  struct Caso {
    const char* nota;
    // A function and not a ready note, so each report is built when its turn comes in the loop and
    // destroyed before the next one.
    std::function<std::unique_ptr<TRelatorio>()> criar;
    // `ausentes` proves that a variant really drops a rule. The plain DAV must have none at 38 +
    // 180 = 218, where the service order one must have it.
    std::vector<QRectF> presentes, ausentes;
  };
  const auto dav = [](bool os) {
    // `os` is captured by value because the inner lambda is called long after the outer one has
    // returned. The declared return type lets the pointer to the note convert to one to the base
    // report.
    return [os]() -> std::unique_ptr<TRelatorio> {
      std::unique_ptr<TNotaSimplesDav> d = os ? std::make_unique<TNotaSimplesDavOs>() : std::make_unique<TNotaSimplesDav>();
      d->OsDet = {itemDav("", "1", "MARTELO")};
      return d;
    };
  };
  // The sums keep margin and band place apart: 38 + 189 is a rule 189 units below the top margin,
  // at 227 on the page. If a margin changes, only the first term changes with it.
  const std::vector<Caso> casos = {
      {"dav", dav(false),
       {QRectF(19, 38, 756, 1), QRectF(19, 38 + 189, 756, 1), QRectF(19 + 124, 38 + 26, 632, 1),
        QRectF(19 + 195, 38 + 147, 1, 22), QRectF(19 + 527, 38 + 170, 1, 20), QRectF(19 + 668, 38 + 170, 1, 20)},
       {QRectF(19, 38 + 180, 756, 1)}},
      {"dav-os", dav(true),
       {QRectF(19, 38 + 180, 756, 1), QRectF(19, 38 + 249, 756, 1), QRectF(19 + 495, 38 + 229, 1, 20)},
       {QRectF(19 + 527, 38 + 229, 1, 20)}},
      {"caixa-a4", [] { return std::make_unique<TCaixaSimplesA4>(); },
       {QRectF(19, 38 + 1, 756, 1), QRectF(19 + 100, 38 + 1, 1, 75), QRectF(19 + 557, 38 + 42, 199, 1),
        QRectF(19 + 682, 38 + 169, 1, 21)},
       {}},
      {"nsimples-a5", [] { return std::make_unique<TNSimplesA5>(); },
       {QRectF(20, 30 + 188, 516, 1), QRectF(20 + 356, 30 + 1, 1, 20), QRectF(20 + 450, 30 + 171, 1, 18)},
       {}},
      {"nota-a5", [] { return std::make_unique<TNotaSimplesA5>(); },
       {QRectF(20, 30, 516, 1), QRectF(20 + 154, 30, 1, 72), QRectF(20 + 416, 30 + 172, 1, 17),
        QRectF(20 + 458, 30 + 172, 1, 17)},
       {}},
      {"nota-a5-letter", [] { return std::make_unique<TNotaSimplesA5>(nullptr, true); },
       {QRectF(20, 30, 475, 1), QRectF(20 + 416, 30 + 172, 1, 17)},
       {QRectF(20 + 458, 30 + 172, 1, 17)}},
      {"locacao", [] { return std::make_unique<TNotaLocacao>(); },
       {QRectF(19, 38 + 75, 756, 1), QRectF(19 + 557, 38 + 42, 190, 1), QRectF(19 + 62, 38 + 171, 3, 19)},
       {}},
      {"foto", [] { return std::make_unique<TNotaSimplesA4Foto>(); },
       {QRectF(19 + 124, 38, 1, 75), QRectF(19, 38 + 193, 756, 1), QRectF(19 + 668, 38 + 173, 1, 20)},
       {}},
  };
  for (const Caso& c : casos) {
    std::unique_ptr<TRelatorio> r = c.criar();
    // The rules are read from the report's first page directly, without going through a PDF, so
    // they keep report units and need no conversion.
    const TConteudoFolha conteudo = LerConteudo(*r->Paginas().Pagina(1));
    for (const QRectF& b : c.presentes) EXPECT_TRUE(temBarraForma(conteudo, b)) << c.nota << " " << b.x() << "," << b.y();
    for (const QRectF& b : c.ausentes) EXPECT_FALSE(temBarraForma(conteudo, b)) << c.nota << " " << b.x() << "," << b.y();
  }
}

TEST_F(FormasImpressas, ContratoMostraCpfQuandoCgcNaoTemDigito) {
  TGenericoDb db;
  db.CriaCliente(Proceda.get());
  db.CriaConfigIntegrax(Proceda.get());
  // Leaves the row inserted next as the only configuration, so the contract text and the heading
  // type can come from nowhere else.
  Proceda->VarnelRede.Executar(QStringLiteral("delete from configintegrax"));
  Proceda->VarnelRede.Executar(
      QStringLiteral("insert into configintegrax (modelocontrato3,contrato1tipocabecalho) values "
                     "('<p>CLAUSULA PRIMEIRA do objeto.</p><p>CLAUSULA SEGUNDA do prazo.</p>','1')"));
  // The first CGC holds just the punctuation of a mask, so it is not empty and yet has no digit;
  // the heading must then fall back to the CPF. Both cases store the same CPF, so the second also
  // shows that a CGC with digits wins.
  struct Caso {
    const char* cgc;
    const char* rotulo;
    const char* valor;
  } casos[] = {{"./-", "CPF", "123.456.789-09"}, {"12.345.678/0001-95", "CNPJ:", "12.345.678/0001-95"}};
  for (const Caso& c : casos) {
    Proceda->VarnelRede.Executar(QStringLiteral("delete from cliente"));
    TConsulta q(&Proceda->VarnelRede);
    q.SetSQL(QStringLiteral("insert into cliente (fantasia,nome,cgc,cpf,cidade) values ('JOAO','JOAO DA SILVA',:g,"
                            "'123.456.789-09','Salvador')"));
    q.ParamByName(QStringLiteral("g")) = QString::fromLatin1(c.cgc);
    q.ExecSQL();
    // Without this, a second contract that failed to reach the preview would be checked against
    // the words of the first.
    Palavras.clear();
    // The 3 goes with the column modelocontrato3, the one filled above; its two clauses are looked
    // for further down.
    ASSERT_TRUE(MostrarContratoGeral(nullptr, 3, TOrigemContrato::Movimento, QStringLiteral("JOAO"),
                                     QStringLiteral("VN-00000007/25")));
    EXPECT_EQ(Contar(Palavras, 1, QString::fromLatin1(c.rotulo)), 1) << c.cgc;
    EXPECT_EQ(Contar(Palavras, 1, QString::fromLatin1(c.valor)), 1) << c.cgc;
    EXPECT_EQ(Contar(Palavras, 1, QStringLiteral("VN-00000007/25")), 1);
    // The two paragraphs of the stored HTML must stay separate: the second clause has to be
    // printed lower than the first.
    const PalavraPdf* primeira = Achar(Palavras, 1, QStringLiteral("PRIMEIRA"));
    const PalavraPdf* segunda = Achar(Palavras, 1, QStringLiteral("SEGUNDA"));
    ASSERT_TRUE(primeira && segunda);
    EXPECT_GT(segunda->y0, primeira->y0);
    // Closes this case's preview, so the next one starts without the window of the previous
    // contract.
    delete PreImprimeNovo.data();
  }
}

TEST_F(FormasImpressas, EtiquetasPelasConfiguracoes) {
  TGenericoDb db;
  db.CriaLocConfigGrL();
  db.CriaTmpEtiqueta();
  // Defaults of the label settings: margin 60, width 250, gap 15.
  struct Caso {
    int colunas;
    int rotulosPorLinha;
  } casos[] = {{3, 3}, {1, 1}, {0, 1}};
  for (const Caso& c : casos) {
    // The paper height is set to 0 with a width of 100, and the page is still expected in Letter
    // size, 215.9 by 279.4 mm, as checked below.
    ExecutaSqlLocal(QStringLiteral("update configgrl set EtqColuna=%1,EtqMargem=60,EtqComprimento=250,EtqDistLat=15,"
                                   "EtqAltura=80,EtqDistAlt=10,EtqTopo=5,EtqAlturaPapel=0,EtqLarguraPapel=100")
                        .arg(c.colunas),
                    true);
    Proceda->Tmp.Executar(QStringLiteral("delete from etiqueta"));
    // Each table row carries three labels side by side, and arg() replaces every %1, so row 2
    // gives L2A, L2B and L2C. With fewer columns the labels to the right are left out, not moved
    // to another line.
    for (int linha = 1; linha <= 2; ++linha)
      Proceda->Tmp.Executar(QStringLiteral("insert into etiqueta (etiqueta1,etiqueta2,etiqueta3) values "
                                           "('L%1A','L%1B','L%1C')")
                                .arg(linha));
    QSizeF papel;
    // Replaces the fixture's hook in order to catch the paper size too. It refers to `papel`,
    // which lives for one case, so each case installs its own.
    RelatorioMostrado() = [&](TRelatorio& r) {
      papel = r.TamanhoPapel.size(QPageSize::Millimeter);
      Palavras = Imprimir(r, QStringLiteral("etiquetas"));
    };
    ASSERT_TRUE(MostrarMalaDireta(nullptr));
    EXPECT_NEAR(papel.width(), 215.9, 0.1);
    EXPECT_NEAR(papel.height(), 279.4, 0.1);
    const char* nomes[] = {"L1A", "L1B", "L1C"};
    // Left edges in units of 96 to the inch: the margin of 60, then steps of width plus gap, 250 +
    // 15 = 265, giving 60, 325 and 590.
    const double esquerdas[] = {60, 325, 590};
    for (int k = 0; k < 3; ++k) {
      const PalavraPdf* p = Achar(Palavras, 1, QString::fromLatin1(nomes[k]));
      if (k >= c.rotulosPorLinha) {
        EXPECT_FALSE(p) << c.colunas << nomes[k];
        continue;
      }
      ASSERT_TRUE(p) << c.colunas << nomes[k];
      EXPECT_NEAR(p->x0 * 96 / 72, esquerdas[k], 2) << nomes[k];
    }
    const PalavraPdf* l1 = Achar(Palavras, 1, QStringLiteral("L1A"));
    const PalavraPdf* l2 = Achar(Palavras, 1, QStringLiteral("L2A"));
    ASSERT_TRUE(l1 && l2);
    // From one row to the next the step is the label's height plus the distance between labels, 80
    // + 10 = 90.
    EXPECT_NEAR((l2->y0 - l1->y0) * 96 / 72, 90, 2);
    delete PreImprimeNovo.data();
  }
}

TEST_F(FormasImpressas, NotasPromissoriasUmaPorParcelaSemTabelaNaRede) {
  TGenericoDb db;
  db.CriaRecPag(Proceda.get());
  db.CriaCliente(Proceda.get());
  db.CriaConfigGeral(Proceda.get());
  Proceda->VarnelRede.Executar(QStringLiteral("update configgeral set razaosocial='LOJA MODELO LTDA'"));
  Proceda->VarnelRede.Executar(
      QStringLiteral("insert into cliente (fantasia,endereco,cgc,cpf) values ('JOAO','Rua A 1','','123.456.789-09')"));
  // Two installments of one document and one of VN-00000011/25, whose number differs by a single
  // digit and must not be picked up with them.
  for (const char* l : {"('VN-00000001/25-F01',100,'JOAO','2025-02-01','2025-03-05')",
                        "('VN-00000001/25-F02',250.5,'JOAO','2025-02-01','2025-04-05')",
                        "('VN-00000011/25-F01',9,'JOAO','2025-02-01','2025-04-05')"})
    Proceda->VarnelRede.Executar(
        QStringLiteral("insert into recpag (documento,valorprevisto,cliente,datadocumento,datavencimento) values ") +
        QString::fromLatin1(l));
  // Counts the tables of the network database. Taken before the notes are assembled and again
  // after printing, it shows that no work table is left behind.
  const auto tabelas = [this] { return Valor(QStringLiteral("select count(*) from information_schema.tables where "
                                                            "table_schema=database()"),
                                             Proceda->VarnelRede.Database); };
  const QString antes = tabelas();
  TRelNotaPromissoria rel;
  ASSERT_TRUE(rel.MontaNotaPromissoria(QString(), QStringLiteral("VN-00000001/25")));
  // The rows have to be read before printing, because ImprimeNotaPromissoria leaves Tabela()
  // empty.
  const auto linhas = TNotaPromissoriaDados(Proceda->VarnelRede).Ler(rel.Tabela());
  ASSERT_EQ(linhas.size(), 2u);
  const QStringList c = TNotaPromissoriaDados::Colunas();
  // No row order is assumed: the installment F01 is found by the end of its document number, in
  // the first column.
  const QStringList& primeira = linhas[0][0].endsWith(QLatin1String("F01")) ? linhas[0] : linhas[1];
  // The due date 2025-03-05 is split into three cells, with the day keeping its zero and the month
  // written in Portuguese: "05", "Março" and "2025".
  EXPECT_EQ(primeira[int(c.indexOf("diavencimento"))], "05");
  EXPECT_EQ(primeira[int(c.indexOf("mesvencimento"))], "Março");
  EXPECT_EQ(primeira[int(c.indexOf("anovencimento"))], "2025");
  // The client's CGC is empty, so the CPF is what identifies the issuer.
  EXPECT_EQ(primeira[int(c.indexOf("emitentecpf"))], "123.456.789-09");
  EXPECT_EQ(primeira[int(c.indexOf("empresanome"))], "LOJA MODELO LTDA");
  EXPECT_FALSE(primeira[int(c.indexOf("valorextenso"))].isEmpty());
  // The template runs over the notes, titled as promissory notes.
  QString titulo;
  int paginas = 0;
  std::vector<PalavraPdf> palavras;
  // Receives the template in place of the application's report runner and prints it at once. An
  // ASSERT in here leaves just the lambda; the test then goes on with no words and fails at the
  // counts below.
  Vizinhos().ExecutarModeloRelatorio = [&](const QString& arquivo, const QMap<QString, QString>& valores) {
    titulo = valores.value(QStringLiteral("TituloPrincipal"));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    TRelatorioLayout r;
    r.Layout = LerLayoutRelatorio(QString::fromUtf8(f.readAll()));
    r.Dados = ConjuntoModeloRelatorio();
    r.Valores = valores;
    palavras = Imprimir(r, QStringLiteral("promissorias"), &paginas);
  };
  // Kept as an EXPECT so that a failure still reaches the next line, which removes a hook holding
  // references to this test's variables.
  EXPECT_TRUE(rel.ImprimeNotaPromissoria());
  Vizinhos().ExecutarModeloRelatorio = nullptr;
  EXPECT_EQ(titulo, QStringLiteral("Notas Promissórias"));
  // Both come from the note due in March, since the other falls due in April; one installment must
  // not take the date of the other.
  EXPECT_EQ(Contar(palavras, 1, QStringLiteral("Março")), 2);
  EXPECT_EQ(Contar(palavras, 1, QStringLiteral("250,50")), 1);
  EXPECT_EQ(Contar(palavras, 1, QStringLiteral("VN-00000011/25-F01")), 0);
  EXPECT_EQ(tabelas(), antes);
  EXPECT_TRUE(rel.Tabela().isEmpty());
}

TEST_F(FormasImpressas, DuplicatasDoMovimentoComEnderecoDeCobranca) {
  TGenericoDb db;
  db.CriaCliente(Proceda.get());
  db.CriaLocImpDup(Proceda.get());
  // The client has a billing address different from its main one, and a name with an apostrophe,
  // doubled here for SQL. The name reaches GravarDuplicatasMovimento with a single one, so the
  // lookup must cope with it.
  Proceda->VarnelRede.Executar(QStringLiteral(
      "insert into cliente (fantasia,nome,endereco,numero,bairro,cidade,uf,cep,enderecocob,bairrocob,cidadecob,ufcob,"
      "cepcob,cgc,cpf) values ('ZE D''AGUA','JOSE DA AGUA','Rua A','1','Centro','Salvador','BA','40000-000','Av B 2',"
      "'Barra','Ilheus','BA','45650-000','','123.456.789-09')"));
  // The first document ends in an installment suffix and belongs to a registered client; the
  // second has neither suffix nor registration.
  GravarDuplicatasMovimento(Proceda->VarnelLocal, Proceda->VarnelRede,
                            {{QStringLiteral("VN-00000012/25-F02"), QStringLiteral("ZE D'AGUA"), 150.5,
                              QDate(2025, 2, 1), QDate(2025, 3, 5)},
                             {QStringLiteral("VN-00000013/25"), QStringLiteral("SEM CADASTRO"), 10, QDate(2025, 2, 1),
                              QDate(2025, 3, 5)}});
  TConsulta q(&Proceda->VarnelLocal);
  q.SetSQL(QStringLiteral("select Fatura,Duplicata,Cliente,Endereco,Municipio,CPFCGC,ValorFatura from impdup order by "
                          "Duplicata"));
  q.Open();
  ASSERT_EQ(q.RecordCount(), 2);
  // The invoice number is the title's without its suffix, "-F02" being cut from
  // VN-00000012/25-F02. Street and city are the billing ones, and the empty CGC gives way to the
  // CPF.
  const QStringList primeira = {"VN-00000012/25", "VN-00000012/25-F02", "JOSE DA AGUA", "Av B 2", "Ilheus",
                                "123.456.789-09"};
  for (int i = 0; i < primeira.size(); ++i) EXPECT_EQ(q.Fields(i).AsString(), primeira[i]) << i;
  EXPECT_DOUBLE_EQ(q.Fields(6).AsFloat(), 150.5);
  q.Next();
  // With no suffix to cut, invoice and title are the same number. An unregistered client is
  // printed under the name that came with the title.
  EXPECT_EQ(q.Fields(0).AsString(), "VN-00000013/25");
  EXPECT_EQ(q.Fields(1).AsString(), "VN-00000013/25");
  EXPECT_EQ(q.Fields(2).AsString(), "SEM CADASTRO");
}

TEST_F(FormasImpressas, NotaA4DaVendaPeloPais) {
  TGenericoDb db;
  db.CriaDolar(Proceda.get());
  // The rate has the date of the sale below. At 5 to the dollar, 1.000,00 becomes the 200,00
  // expected on the Angolan note.
  Proceda->VarnelRede.Executar(QStringLiteral("insert into dolar (data,valor) values ('2025-03-05',5)"));
  struct Caso {
    const char* pais;
    bool angola;
  } casos[] = {{"BRASIL", false}, {"ANGOLA", true}};
  for (const Caso& c : casos) {
    Proceda->GlobalPais.Text = QString::fromLatin1(c.pais);
    TCaixaSimplesA4 nota;
    nota.Cliente = QStringLiteral("JOAO");
    nota.Vendedor = QStringLiteral("CARLOS");
    // The state registration is given in both cases and must be printed for Brazil alone.
    nota.ClienteX = {{QStringLiteral("inscricaoestadual"), QStringLiteral("123456789")}};
    nota.DataVenda->setText(QStringLiteral("05/03/2025"));
    nota.Liquido->setText(QStringLiteral("1.000,00"));
    nota.DefinirItens({{QStringLiteral("1"), QString(), QStringLiteral("MARTELO"), QStringLiteral("UN"),
                        QStringLiteral("1"), QStringLiteral("1.000,00"), QString(), QString(),
                        QStringLiteral("1.000,00")}});
    const auto w = Imprimir(nota, QStringLiteral("a4"));
    EXPECT_EQ(Contar(w, 1, QStringLiteral("CARLOS")), 1) << c.pais;
    EXPECT_EQ(Contar(w, 1, QStringLiteral("123456789")), c.angola ? 0 : 1) << c.pais;
    EXPECT_EQ(Contar(w, 1, QStringLiteral("C.P.")), c.angola ? 1 : 0) << c.pais;
    EXPECT_EQ(Contar(w, 1, QStringLiteral("NIF")), c.angola ? 1 : 0) << c.pais;
    EXPECT_EQ(Contar(w, 1, QStringLiteral("US$:")), c.angola ? 1 : 0) << c.pais;
    if (c.angola) { EXPECT_EQ(Contar(w, 1, QStringLiteral("200,00")), 1); }
  }
  // SetUp sets no country, so without this line ANGOLA, the loop's last value, would remain in
  // Proceda.
  Proceda->GlobalPais.Text = QStringLiteral("BRASIL");
}

TEST_F(FormasImpressas, NotaA5LogoFixo) {
  TNSimplesA5 nota;
  // A 3 to 1 picture, unlike the logo's space. Keeping its proportions would make it about 30 high
  // at a width of 91, so the height check proves that it is stretched.
  QPixmap logo(300, 100);
  logo.fill(Qt::black);
  nota.Imagem->setPixmap(logo);
  nota.Numero = QStringLiteral("PV-00000001/25");
  nota.DefinirItens({{QStringLiteral("1"), QString(), QStringLiteral("MARTELO"), QStringLiteral("UN"),
                      QStringLiteral("2"), QStringLiteral("5,00"), QString(), QString(), QStringLiteral("10,00")}});
  const auto w = Imprimir(nota, QStringLiteral("a5"));
  EXPECT_EQ(Contar(w, 1, QStringLiteral("PV-00000001/25")), 1);
  EXPECT_EQ(Contar(w, 1, QStringLiteral("MARTELO")), 1);
  // The logo: 91 x 65 at (4, 6) of the header, whatever the picture's size.
  const TFolhaRelatorio* folha = nota.Paginas().Pagina(1);
  QImage imagem(folha->Tamanho(), QImage::Format_RGB32);
  imagem.fill(Qt::white);
  {
    QPainter p(&imagem);
    folha->Pintar(&p);
  }
  // The longest dark run across and down the logo's middle.
  const auto corrida = [&imagem](bool horizontal, int fixo, int ate) {
    int maior = 0, atual = 0;
    for (int i = 0; i < ate; ++i) {
      const bool escuro = qGray(horizontal ? imagem.pixel(i, fixo) : imagem.pixel(fixo, i)) < 64;
      atual = escuro ? atual + 1 : 0;
      maior = std::max(maior, atual);
    }
    return maior;
  };
  // Row 66 is the top margin 30, the logo's top 6 and 30 more inside it; column 64 below is 20 + 4
  // + 40. Both pass well within the picture, and the limits keep the search to its part of the
  // page.
  const int largura = corrida(true, 30 + 6 + 30, imagem.width() / 2);
  const int altura = corrida(false, 20 + 4 + 40, 200);
  EXPECT_NEAR(largura, 91, 2);
  EXPECT_NEAR(altura, 65, 2);
}

TEST_F(FormasImpressas, FaturaCompletaUmaPorTituloSemImpostosEmAngola) {
  struct Caso {
    const char* pais;
    int linhasCsll;
    const char* liquido;
  } casos[] = {{"BRASIL", 1, "953,50"}, {"ANGOLA", 0, "1.000,00"}};
  for (const Caso& c : casos) {
    Proceda->GlobalPais.Text = QString::fromLatin1(c.pais);
    TFaturaEspecial f;
    // The net amount is the title's less its deductions: 1.000,00 - 0,00 - 10,00 - 6,50 - 30,00 =
    // 953,50. Angola has no such taxes, so there the net must be the full 1.000,00.
    const TTituloFaturaEspecial t{"VN-00000001/25-F01", "VN-00000001/25", "05/03/2025", "1.000,00", "MIL REAIS",
                                  "0,00", "10,00", "6,50", "30,00", "953,50"};
    // Two equal titles must give two pages, each with the whole service list; INSTALACAO is
    // therefore looked for on the second.
    f.Titulos = {t, t};
    f.Itens = {{QStringLiteral("INSTALACAO"), QStringLiteral("1.000,00")}};
    int paginas = 0;
    const auto w = Imprimir(f, QStringLiteral("fatura"), &paginas);
    EXPECT_EQ(paginas, 2) << c.pais;
    EXPECT_EQ(Contar(w, 1, QStringLiteral("C.S.L.L.")), c.linhasCsll) << c.pais;
    EXPECT_EQ(Contar(w, 2, QStringLiteral("INSTALACAO")), 1) << c.pais;
    // In Angola the net equals the title's amount and the service's price, so 1.000,00 is found
    // three times; in Brazil 953,50 appears once, as the net.
    EXPECT_EQ(Contar(w, 1, QString::fromLatin1(c.liquido)), c.linhasCsll ? 1 : 3) << c.pais;
  }
  // Puts the country back, since the loop ends with ANGOLA.
  Proceda->GlobalPais.Text = QStringLiteral("BRASIL");
}

TEST_F(FormasImpressas, NotaServicoDuasViasIguais) {
  TVrNotaServico nota;
  nota.EmpresaVenda = QStringLiteral("LOJA MODELO");
  nota.QrNumero = QStringLiteral("AT-00000042/25");
  nota.QrFantasia = QStringLiteral("JOAO");
  nota.QrProblema = QStringLiteral("Impressora sem conexao");
  nota.QrValor = QStringLiteral("R$ 150,00");
  int paginas = 0;
  const auto w = Imprimir(nota, QStringLiteral("servico"), &paginas);
  EXPECT_EQ(paginas, 1);
  EXPECT_EQ(Contar(w, 1, QStringLiteral("AT-00000042/25")), 2);
  EXPECT_EQ(Contar(w, 1, QStringLiteral("conexao")), 2);
  const PalavraPdf* a = Achar(w, 1, QStringLiteral("AT-00000042/25"));
  // Stays at zero if no copy lies below the first, which makes the distance check fail.
  double segunda = 0;
  for (const auto& p : w)
    if (p.texto == QLatin1String("AT-00000042/25") && p.y0 > a->y0) segunda = p.y0;
  // The second copy starts 504 units below the first, that is 378 points in the PDF, with two
  // units of tolerance.
  EXPECT_NEAR((segunda - a->y0) * 96 / 72, 504, 2);
}

}  // namespace
