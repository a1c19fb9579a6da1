// The customer account prints: the carnet's leaf pairs in `impcarne`, the
// marked titles of this customer only, the booklets printed on another
// printer to PDF, the statement's bytes on a file printer, and the purchase
// history with its payments.
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QSettings>

#include "extrato_esperado.h"
#include "parties/telas/impressos_cliente.h"
#include "parties/telas/rel_vida_cliente.h"
#include "platform/impressora_desenho.h"
#include "platform/impressora_sistema.h"
#include "printing/pre_imprime.h"
#include "printing/pre_impressao_relatorio.h"
#include "printing/telas/pre_imprime_novo.h"
#include "schema/carga_configuracao.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"
#include "support/teste.h"

namespace {

// Drives the customer's carnet, statement and general movement report against a real test database
// and file printers, then reads back the work tables, the printed bytes or the PDF. SetUp builds
// the printers, the tables and the account `conta`. A test adds debts, mostly through Titulo,
// calls one print function and checks the outcome through V or Valor, Ler and the preview count
// `previas`. Hooks into the preview are process-wide and hold references to the fixture or to a
// test's locals, so TearDown clears them before the fixture goes.
class Impressos : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    SistemaImpressao::DefinirPasta(Pasta());
    // Both programs point at names inside the test's folder that nothing here creates, so no job
    // can reach a print queue of the machine. TearDown puts the usual names back for later tests.
    SistemaImpressao::ProgramaLp() = Pasta() + QStringLiteral("/sem-lp");
    SistemaImpressao::ProgramaLpstat() = Pasta() + QStringLiteral("/sem-lpstat");
    {
      // The inner block matters: QSettings writes its pending values when destroyed, so the file
      // is complete before Conectar runs. Two printers are defined, and `windows/device` makes
      // CAIXA the default, which decides later between previewing and printing directly.
      QSettings ini(SistemaImpressao::ArquivoConfiguracao(), QSettings::IniFormat);
      ini.setValue(QStringLiteral("impressoras/CAIXA"), QStringLiteral("caixa.prn"));
      ini.setValue(QStringLiteral("impressoras/CARNE"), QStringLiteral("carne.prn"));
      ini.setValue(QStringLiteral("windows/device"), QStringLiteral("CAIXA,ARQUIVO,caixa.prn"));
    }
    Conectar();
    {
      // The booklet's layout and work table of the workstation.
      TGenericoDb db;
      db.CriaLocConfigCarne();
      db.CriaLocImpCarne();
    }
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
    // The statement is expected to carry this date, and days late are counted up to it: a title
    // due on 02/12/2026 is ten days late whatever the machine's clock says.
    Proceda->DataDisplay.Text = QStringLiteral("12/12/2026");
    Proceda->NomeEmpresa.Text = QStringLiteral("PADARIA PÃO QUENTE");
    Proceda->EnderecoEmpresa1.Text = QStringLiteral("RUA DAS FLORES, 10");
    // Just the columns the carnet and statement tests fill. MovimentoGeralDoPeriodo needs payment
    // columns too and replaces this table with the full one.
    Sql("create table recpag (recno int auto_increment primary key, cliente varchar(60), documento varchar(30), "
        "empresa varchar(15), tipo varchar(1), anexado varchar(1), datadocumento date, datavencimento date, "
        "valorprevisto double)",
        Nome());
    Sql("create table venda (recno int auto_increment primary key, empresa varchar(15), numero varchar(20), "
        "total double)",
        Nome());
    // The sale's number is the title's document without its instalment suffix: VN-00000123/12-F01
    // belongs to VN-00000123/12. This row supplies the total looked for in `tot1`.
    Sql("insert into venda (empresa,numero,total) values ('LOJA','VN-00000123/12',500)", Nome());
    RelatorioMostrado() = [this](TRelatorio&) { ++previas; };
    conta.Fantasia = QStringLiteral("MARIA");
    conta.Codigo = QStringLiteral("15");
    conta.Endereco = QStringLiteral("RUA A, 10");
    conta.Bairro = QStringLiteral("CENTRO");
    // The limit is a number while the available balance is ready-made text. With 103,00 overdue,
    // 1000 - 103 gives the 897,00 that ends the expected statement.
    conta.LimiteCredito = 1000;
    conta.SaldoDisponivel = QStringLiteral("897,00");
    conta.Cidade = QStringLiteral("ARACAJU");
    conta.Cep = QStringLiteral("49000-000");
  }
  void TearDown() override {
    RelatorioMostrado() = nullptr;
    TRelatorio::Visualizador() = nullptr;
    // Preview windows are top-level and outlive the call that opened them, so they are deleted by
    // hand while the database is still there. Deleting a null PreImprime does nothing, so a test
    // that opened no window needs no check.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<TPreImprimeNovo*>(w)) delete w;
    delete PreImprime.data();
    Vizinhos().AbrirPreImprime = nullptr;
    Vizinhos().PreImprimeFormOrigem = nullptr;
    Vizinhos().ExecutarModeloRelatorio = nullptr;
    SistemaImpressao::ProgramaLp() = QStringLiteral("lp");
    SistemaImpressao::ProgramaLpstat() = QStringLiteral("lpstat");
    ImpressoraDesenho().Reiniciar();
    TesteComBanco::TearDown();
  }
  // Adds one debt of company LOJA. `anexado` set to "C" marks the title for printing; left out, it
  // is stored as an empty string and not as null.
  void Titulo(const char* cliente, const QString& documento, const char* tipo, const char* emissao,
              const char* vencimento, double valor, const char* anexado = "") {
    // The first arg call fills %1 to %6 in one pass, leaving %7 as the lowest marker for the
    // number in the second call.
    Sql(QStringLiteral("insert into recpag (cliente,documento,empresa,tipo,anexado,datadocumento,datavencimento,"
                       "valorprevisto) values ('%1','%2','LOJA','%3','%4','%5','%6',%7)")
            .arg(QLatin1String(cliente), documento, QLatin1String(tipo), QLatin1String(anexado),
                 QLatin1String(emissao), QLatin1String(vencimento))
            .arg(valor),
        Nome());
  }
  // A file that can't be opened reads as empty, so a print that produced nothing fails the
  // caller's comparison instead of stopping the test.
  QByteArray Ler(const char* arquivo) {
    QFile f(Pasta() + QLatin1Char('/') + QLatin1String(arquivo));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // Looks only in the main test database. The movement report's work rows live in a second one,
  // read with Valor directly.
  QString V(const QString& sql) { return Valor(sql, Nome()); }

  ContaClienteImpressao conta;
  // Tells a previewed print from one sent straight to a printer: the first raises it, the second
  // leaves it alone.
  int previas = 0;
};

// A leaf holds two instalments, each in a pair of equal columns (doc1 and doc2, doc3 and doc4), so
// five instalments need three leaves and the last is half filled. The three extra titles each miss
// one filter: document prefix, issue date or customer.
TEST_F(Impressos, CarneDeCincoParcelasEmTresFolhas) {
  // Instalments F01 to F05 fall due on the 10th of January to May 2027. The bytes behind constData
  // live until the whole statement ends, long enough for Titulo to use them.
  for (int i = 1; i <= 5; ++i)
    Titulo("MARIA", QStringLiteral("VN-00000123/12-F%1").arg(i, 2, 10, QLatin1Char('0')), "2", "2026-12-01",
           QDate(2027, i, 10).toString("yyyy-MM-dd").toLatin1().constData(), 100);
  Titulo("MARIA", "VN-00000200/12-F01", "2", "2026-12-01", "2027-01-10", 70);  // another sale
  Titulo("MARIA", "VN-00000123/12-F06", "2", "2026-11-30", "2027-06-10", 100);  // another day
  Titulo("JOAO", "VN-00000123/12-F01", "2", "2026-12-01", "2027-01-10", 100);   // another customer

  ASSERT_TRUE(SigaImprimeCarne(conta, QDate(2026, 12, 1), "VN-00000123", EstiloCarne::Configuravel, QString()))
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(previas, 1);
  EXPECT_EQ(V("select count(*) from impcarne"), "3");
  EXPECT_EQ(V("select concat_ws('|',doc1,doc2,doc3,doc4,cli1,end1) from impcarne order by recno limit 1"),
            "VN-00000123/12-F01|VN-00000123/12-F01|VN-00000123/12-F02|VN-00000123/12-F02|MARIA|RUA A, 10 CENTRO");
  // concat_ws skips nulls, so coalesce is needed to make the empty half of the last leaf show as
  // dashes.
  EXPECT_EQ(V("select concat_ws('|',doc1,doc2,coalesce(doc3,'-'),coalesce(doc4,'-')) from impcarne order by recno "
              "desc limit 1"),
            "VN-00000123/12-F05|VN-00000123/12-F05|-|-");
  // 500 is the total in the `venda` row; the five titles of 100 add up to the same amount.
  EXPECT_DOUBLE_EQ(V("select tot1 from impcarne order by recno limit 1").toDouble(), 500);

  // No title issued that day: the message, nothing printed.
  EXPECT_FALSE(SigaImprimeCarne(conta, QDate(2026, 12, 2), "VN", EstiloCarne::Configuravel, QString()));
  EXPECT_TRUE(Roteiro.Mostrou("não existem Pagamentos em aberto com data de Emissão [02/12/2026]"));
  EXPECT_EQ(previas, 1);
  // Without an emission date the titles the screen lists are taken.
  conta.Titulos = {{"MARIA", "AVULSO-1", "LOJA", QDate(2026, 12, 1), QDate(2027, 1, 10), 40}};
  ASSERT_TRUE(SigaImprimeCarne(conta, QDate(), "", EstiloCarne::Configuravel, QString()));
  // A count of 1 also shows that the three leaves of the first carnet were removed from `impcarne`
  // before the new one was written.
  EXPECT_EQ(V("select concat_ws('|',count(*),doc1,round(val1)) from impcarne"), "1|AVULSO-1|40");
}

// With `Marcados` above zero the marks choose the titles: DOC3 has the right customer and date but
// no mark and stays out, while JOAO's marked DOC9 is not touched. Types 2 and 8 are both accepted.
TEST_F(Impressos, CarneDosTitulosMarcadosSoDoCliente) {
  Titulo("MARIA", "DOC1", "2", "2026-12-01", "2027-01-10", 100, "C");
  Titulo("MARIA", "DOC2", "8", "2026-12-01", "2027-02-10", 100, "C");
  Titulo("MARIA", "DOC3", "2", "2026-12-01", "2027-03-10", 100);
  Titulo("JOAO", "DOC9", "2", "2026-12-01", "2027-01-10", 100, "C");
  conta.Marcados = 2;
  ASSERT_TRUE(SigaImprimeCarne(conta, QDate(2026, 12, 1), "", EstiloCarne::Configuravel, QString()));
  EXPECT_EQ(V("select concat_ws('|',doc1,doc3) from impcarne"), "DOC1|DOC2");
  // A title without an instalment suffix has no sale total.
  EXPECT_EQ(V("select coalesce(tot1,'-') from impcarne"), "-");
  // Printing uses up the marks: the counter returns to zero and MARIA's titles lose their "C". The
  // one left must be JOAO's, as clearing is limited to this customer.
  EXPECT_EQ(conta.Marcados, 0);
  EXPECT_EQ(V("select count(*) from recpag where anexado='C'"), "1");
  EXPECT_EQ(V("select cliente from recpag where anexado='C'"), "JOAO");
}

TEST_F(Impressos, CarnesFixosEmOutraImpressoraViramPdf) {
  for (int i = 1; i <= 5; ++i)
    Titulo("MARIA", QStringLiteral("VN-00000123/12-F%1").arg(i), "2", "2026-12-01",
           QDate(2027, i, 10).toString("yyyy-MM-dd").toLatin1().constData(), 100);
  // Straight to the chosen printer, no preview: one standard coupon per
  // form, four plain-paper coupons to a page.
  for (const auto& [estilo, paginas] : {std::pair{EstiloCarne::PadraoVarnel, 5}, std::pair{EstiloCarne::Completo, 2}}) {
    // Without removing the PDF of the previous style, the check below could pass on the old file.
    QFile::remove(Pasta() + "/carne.prn.pdf");
    ASSERT_TRUE(SigaImprimeCarne(conta, QDate(2026, 12, 1), "VN", estilo, "CARNE")) << Roteiro.Textos().toStdString();
    EXPECT_EQ(previas, 0);
    EXPECT_TRUE(Ler("carne.prn.pdf").startsWith("%PDF-"));
    // Five coupons take five forms at one each, but two pages at four each (4 + 1).
    EXPECT_EQ(ImpressoraDesenho().Paginas(), paginas);
    // Printing on CARNE must leave the default printer as it was, or later prints would go to the
    // wrong place.
    EXPECT_EQ(Proceda->NomeImpressoraPadraoAtual(), "CAIXA");
  }
  // On the default printer they are previewed.
  ASSERT_TRUE(SigaImprimeCarne(conta, QDate(2026, 12, 1), "VN", EstiloCarne::Completo, "CAIXA"));
  EXPECT_EQ(previas, 1);
}

// The first title, 100,00 and ten days late, gains 2,00 of fine and 1,00 of interest (0.1% x 10
// days), giving 103,00. The second is due the day after the print and stays at 50,00, for a
// balance of 153,00. Type 3 and another customer's title must not appear.
TEST_F(Impressos, ExtratoNaImpressoraPadrao) {
  Titulo("MARIA", "VN-00000123/12-F01", "2", "2026-11-02", "2026-12-02", 100);
  Titulo("MARIA", "DOCUMENTO-MUITO-LONGO-123", "8", "2026-11-20", "2026-12-13", 50);
  Titulo("MARIA", "PAGO", "3", "2026-11-01", "2026-12-01", 80);
  Titulo("JOAO", "OUTRO", "2", "2026-11-01", "2026-12-01", 80);
  ASSERT_TRUE(ImprimirExtratoCliente(conta, {2, 0.1, false})) << Roteiro.Textos().toStdString();
  QByteArray impresso = Ler("caixa.prn");
  // The time of the print is the machine's; the golden lines carry 10:30:00.
  const int hora = impresso.indexOf("Hora  : ");
  ASSERT_GT(hora, 0);
  // The label is eight characters long and so is the time after it, so the swap keeps the length.
  // The size check at the end of the test relies on that.
  impresso.replace(hora + 8, 8, "10:30:00");
  EXPECT_EQ(impresso, ExtratoEsperado());

  // Without a customer, or without debts: the message, nothing printed.
  conta.DebitosVisiveis = false;
  EXPECT_FALSE(ImprimirExtratoCliente(conta, {}));
  EXPECT_TRUE(Roteiro.Mostrou("ANA, defina Primeiro o Nome Fantasia pressionando (Enter) sobre o nome !!!"));
  conta.DebitosVisiveis = true;
  conta.Fantasia = "SEM DEBITOS";
  EXPECT_FALSE(ImprimirExtratoCliente(conta, {}));
  EXPECT_TRUE(Roteiro.Mostrou("ANA, não existem débitos para este Nome Fantasia !!!"));
  // An unchanged size shows the two refused calls neither added to the printer's file nor emptied
  // it.
  EXPECT_EQ(Ler("caixa.prn").size(), impresso.size());
}

TEST_F(Impressos, MovimentoGeralDoPeriodo) {
  TGenericoDb db;
  for (auto cria : {&TGenericoDb::CriaTmpSangria, &TGenericoDb::CriaTmpMoviment, &TGenericoDb::CriaTmpFPagar,
                    &TGenericoDb::CriaTmpReceTmp, &TGenericoDb::CriaHstConta, &TGenericoDb::CriaLocFormaPag})
    (db.*cria)(nullptr);
  // The fixture's narrow tables lack columns this report needs, such as the sale's date and the
  // title's payment form, so they make way for fuller ones.
  Sql("drop table venda", Nome());
  Sql("drop table recpag", Nome());
  db.CriaRecPag(nullptr);
  for (const char* cab : {"venda", "os"})
    Sql(QStringLiteral("create table %1 (recno int auto_increment primary key, empresa varchar(15), numero varchar(20), "
                       "nf varchar(10), cliente varchar(60), data date, tipo varchar(1), total double, "
                       "descontototal double, acrescimototal double, vendedor varchar(40), cupomfiscal varchar(10), "
                       "serie varchar(5))")
            .arg(QLatin1String(cab)),
        Nome());
  Sql("create table vendadet (empresa varchar(15), numero varchar(20), codigo varchar(20), descricao varchar(60), "
      "qtde double, precovenda double, total double, desconto double, acrescimo double)",
      Nome());
  Sql("create table osdet like vendadet", Nome());
  QStringList dentes;
  // Sixteen tooth columns, dente0 to dente15. The treatment line below marks two of them, hence
  // its expected quantity of 2.
  for (int i = 0; i <= 15; ++i) dentes << QStringLiteral("dente%1 varchar(5)").arg(i);
  Sql("create table radiog (numero varchar(20), cliente varchar(60), data date, tipo varchar(1), total double, "
      "descontototal double, dentista varchar(40), empresa varchar(15))",
      Nome());
  Sql("create table radiogdt (numero varchar(20), planosaude varchar(20), ocorrencia varchar(60), total double, "
      "desconto double, " + dentes.join(',') + ")",
      Nome());
  // VN-1 and VN-2 are reported. VN-3 is dated before the period, and OR-4 is inside it but of type
  // 3 and stays out. VN-2, of type 7, is listed yet does not count in the sales total, which
  // remains 90,00 and not 120,00.
  Sql("insert into venda (empresa,numero,cliente,data,tipo,total,descontototal,acrescimototal,vendedor,nf) values "
      "('LOJA','VN-1','MARIA','2026-12-05','1',90,0,0,'JOAO','000777'),('LOJA','VN-2','MARIA','2026-12-06','7',30,0,0,"
      "'',''),('LOJA','VN-3','MARIA','2026-11-01','1',500,0,0,'',''),('LOJA','OR-4','MARIA','2026-12-05','3',70,0,0,"
      "'','')",
      Nome());
  // Ten units at 10 with a 10% discount: 1,00 off each unit, so 10 x 9 = 90.
  Sql("insert into vendadet values ('LOJA','VN-1','P1','PAO',10,10,90,10,0)", Nome());
  Sql("insert into os (empresa,numero,cliente,data,tipo,total) values ('LOJA','OS-1','MARIA','2026-12-07','0',200)",
      Nome());
  Sql("insert into radiog values ('DT-1','MARIA','2026-12-08','2',150,0,'DRA LU','LOJA')", Nome());
  Sql("insert into radiogdt (numero,planosaude,ocorrencia,total,desconto,dente3,dente11) values "
      "('DT-1','UNIMED','RESTAURACAO',150,10,'X','X')",
      Nome());
  Sql("drop table if exists movihst", Nome());
  // VN-1: a card title received at 97,00 net of a 3 % fee (listed at 100,00),
  // a title of its invoice number still open, and another customer's title;
  // OS-1's titles were archived.
  Sql("insert into formapag (descricao,administracao) values ('CARTAO',3),('DINHEIRO',0)", Nome());
  // The received 97 is net of the card's 3% fee, and 97 / 0.97 restores 100. The second title is
  // tied to VN-1 only by the invoice number 000777 in its document. JOAO's title repeats a
  // document of VN-1, so matching must look at the customer as well.
  Sql("insert into recpag (empresa,cliente,documento,tipo,formapagamento,clienteconta,datavencimento,valorprevisto,"
      "datapagamento,valorreal,valororiginal) values "
      "('LOJA','MARIA','VN-1-F01','4','CARTAO','BANCO','2026-12-05',97,'2026-12-05',97,0),"
      "('LOJA','MARIA','000777-F02','2','DINHEIRO','CAIXA','2027-01-05',20,null,0,0),"
      "('LOJA','JOAO','VN-1-F01','2','DINHEIRO','CAIXA','2027-01-05',99,null,0,0)",
      Nome());
  Sql("insert into hstconta (empresa,cliente,documento,tipo,formapagamento,datavencimento,valorprevisto,datapagamento,"
      "valorreal) values ('LOJA','MARIA','OS-1-F01','4','DINHEIRO','2026-12-07',200,'2026-12-07',200)",
      Nome());

  // The report is checked and printed to PDF while its preview is open.
  RegistrarJanelasImpressao();
  TRelatorio* aberto = nullptr;
  Vizinhos().PreImprimeFormOrigem = [&](QWidget*, TRelatorio* r) { aberto = r; };
  int paginas = 0;
  QStringList impresso;
  QString vendas, tratamentos, subtitulo;
  QColor cor;
  // Runs while the report is still alive, so texts and colour are copied into locals here; the
  // checks after the call can no longer reach the report itself.
  TRelatorio::Visualizador() = [&](TRelatorio&) {
    ++previas;
    auto* rel = dynamic_cast<TRelVidaCliente*>(aberto);
    if (!rel) return;
    vendas = rel->QrVendas->text();
    tratamentos = rel->QrTratamento->text();
    subtitulo = rel->SubTitulo->text();
    cor = rel->CorPagamentos;
    // The PDF must be chosen before Print, and pages and printed texts are read only after it.
    ImpressoraDesenho().SaidaPdf(Pasta() + "/historico.pdf");
    rel->Print();
    paginas = ImpressoraDesenho().Paginas();
    impresso = rel->TextosImpressos();
    // With VARNEL_CAPTURA naming a folder, the first page is kept there as a picture.
    if (const QString captura = qEnvironmentVariable("VARNEL_CAPTURA"); !captura.isEmpty()) {
      QImage pagina(QSize(816, 1056), QImage::Format_RGB32);
      pagina.fill(Qt::white);
      QPainter pintor(&pagina);
      rel->PrepararPaginas(pintor);
      rel->PintarFolha(pintor, 0);
      pintor.end();
      pagina.save(captura + "/historico.png");
    }
  };
  // The flag is read during the call, so it can be turned off straight after and the yellow still
  // shows in the colour saved by the preview hook.
  ImprimeAmarelo = true;
  std::vector<int> etapas;
  ASSERT_TRUE(RelMovimentoGeralAnalitico(conta, QDate(2026, 12, 1), QDate(2026, 12, 31), nullptr,
                                         [&](int etapa, int, int) { etapas.push_back(etapa); }))
      << Roteiro.Textos().toStdString();
  ImprimeAmarelo = false;
  EXPECT_EQ(previas, 1);
  EXPECT_EQ(etapas.back(), 0);  // the gauges are zeroed at the end
  const QString tmp = Nome() + "tmp";
  EXPECT_EQ(Valor("select group_concat(documento order by recno) from sangria", tmp), "DT-1,VN-1,VN-2,OS-1");
  // The item discount is a percentage of the price; the tooth count of a treatment line.
  EXPECT_DOUBLE_EQ(Valor("select descontos from sangria where documento='VN-1'", tmp).toDouble(), 1);
  EXPECT_DOUBLE_EQ(Valor("select qtdeentrada from moviment where documento='DT-1'", tmp).toDouble(), 2);
  // The treatment's total of 150 plus its discount of 10 gives the gross 160.
  EXPECT_DOUBLE_EQ(Valor("select valorentrada from moviment where documento='DT-1'", tmp).toDouble(), 160);
  // Payments: the card title grossed up to 100,00, the invoice's title, the archive.
  EXPECT_EQ(Valor("select group_concat(concat(custoprincipal,'/',formapagamento,'/',round(valorprevisto,2),'/',"
                  "coalesce(round(valorreal,2),'-')) order by recno) from recetmp",
                  tmp),
            "VN-1/CARTAO/100.00/100.00,VN-1/DINHEIRO/20.00/-,OS-1/DINHEIRO/200.00/200.00");
  // VN-1 expects 100 + 20 = 120 and has received 100. The open title has a null received value in
  // `recetmp`, not zero, and adds nothing to that sum.
  EXPECT_EQ(Valor("select concat(round(totalpagamentosprevisto,2),'/',round(totalpagamentosrealizado,2)) from sangria "
                  "where documento='VN-1'",
                  tmp),
            "120.00/100.00");
  // A document without titles has no payment lines and zero totals.
  EXPECT_EQ(Valor("select concat(round(totalpagamentosprevisto,2),'/',round(totalpagamentosrealizado,2)) from sangria "
                  "where documento='VN-2'",
                  tmp),
            "0.00/0.00");
  // DINHEIRO joins the open 20 of VN-1 with the archived 200 of OS-1: 220 expected, 200 received.
  // The closing row adds CARTAO's 100 to both, giving 320 and 300.
  EXPECT_EQ(Valor("select group_concat(concat(formapagamento,'/',round(entrada,2),'/',round(saida,2)) order by recno) "
                  "from fpagar",
                  tmp),
            "CARTAO/100.00/100.00,DINHEIRO/220.00/200.00,Total Geral/320.00/300.00");
  // The report's totals, subtitle and pages.
  EXPECT_EQ(vendas, "90,00");
  EXPECT_EQ(tratamentos, "150,00");
  EXPECT_EQ(subtitulo, "(Cliente=MARIA)(Venda)(O.S.)(Ped.Cli.)(Data>=01/12/2026)(Data<=31/12/2026)");
  EXPECT_EQ(cor, QColor(255, 255, 242));  // printed in yellow
  EXPECT_GE(paginas, 1);
  EXPECT_TRUE(Ler("historico.pdf").startsWith("%PDF-"));
  EXPECT_TRUE(impresso.contains("P1|PAO|10|10,00|1,00|0,00|90,00")) << impresso.join("\n").toStdString();
  EXPECT_TRUE(impresso.contains("CARTAO|BANCO|05/12/2026|100,00|05/12/2026|100,00"));
  EXPECT_TRUE(impresso.contains("Forma:|Total Geral|Previsto R$:|320,00|Realizado R$:|300,00"));
  EXPECT_TRUE(impresso.last().startsWith("Vendas:|90,00|Ordem de Serviço:|200,00"));

  // Without yellow printing the payment bands are white (read from the new
  // report, not the first one, which is gone).
  aberto = nullptr;
  ASSERT_TRUE(RelMovimentoGeralAnalitico(conta, QDate(2026, 12, 1), QDate(2026, 12, 31)));
  Vizinhos().PreImprimeFormOrigem = nullptr;
  EXPECT_EQ(previas, 2);
  // The saved colour still holds the first run's yellow until the hook finds a new report, so
  // white proves the second preview was really read.
  EXPECT_EQ(cor, QColor(Qt::white));
}

}  // namespace
