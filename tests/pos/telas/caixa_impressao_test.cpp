// The note printer on a stored sale: the 48-column roll note as the printer
// receives it, the copies and the layout names, the voucher copy with its
// pause, and the A4 note's instalments, rates and weight.
#include "support/impressora_arquivo.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QProcess>

#include "pos/dados/nota_venda_dados.h"
#include "pos/telas/caixa_impressao.h"
#include "printing/pre_impressao_relatorio.h"
#include "printing/telas/notas_simples.h"
#include "schema/generico_db.h"
#include "shared/dados/configuracao.h"

namespace {

// Prints stored sales and compares what comes out with the expected note: raw bytes in the
// printer's file, reports caught before they are shown, or the text of a PDF. SetUp builds the
// tables, one settings row, one scratch header and a first sale, and a test adds its own rows
// before it calls Imprimir. CaixaPapel, set beforehand, picks the layout, and the sale is then
// read back from the two databases. CaixaPapel, VendaMemo and TituloCaixa are globals that outlive
// a test, so TearDown empties them.
class CaixaImpressaoTeste : public TesteComImpressoraArquivo {
protected:
  void SetUp() override {
    TesteComImpressoraArquivo::SetUp();
    // The tables must exist before the deletes and inserts below can run.
    TGenericoDb db;
    db.CriaVenda();
    db.CriaVendaDet();
    db.CriaCliente();
    db.CriaRecPag();
    db.CriaEstoque();
    db.CriaLocFormaPag();
    db.CriaLocCfBalcao();
    db.CriaLocConfigGrL();
    Local("delete from cfbalcao");
    // The customer starts blank, so a name found here after printing can only have been written by
    // the printing.
    Local("insert into cfbalcao (cliente,pagamento1) values ('',0)");
    Local("delete from configgrl");
    // The title the register's notes read from the settings row.
    Local("insert into configgrl (caixaviasvenda,TituloCaixa) values (null,'NOTA DE VENDA')");
    Rede("insert into cliente (fantasia,nome,cpf,cgc) values ('MARIA','MARIA DA SILVA','111.222.333-44','')");
    // The total agrees with the two items: 1 x 12345 + 2 x 1.5 = 12348.
    Venda("VN-00000001/24", "MARIA", 12348, 0);
    Item("VN-00000001/24", "1", "ABCDEFGHIJKLMNOPQRSTUVWXY", 1, 12345);
    Item("VN-00000001/24", "2", "PAO", 2, 1.5);
    // The second instalment belongs to another sale; its 55 must not reach the note of the first.
    Rede("insert into recpag (documento,empresa,cliente,formapagamento,valorprevisto,valorreal,datavencimento) "
         "values ('VN-00000001/24-F01','MATRIZ','MARIA','CREDIARIO',12348,0,'2024-04-01'),"
         "('VN-00000002/24-F01','MATRIZ','MARIA','CREDIARIO',55,0,'2024-04-01')");
    CaixaPapel = QStringLiteral("BOBINA 7 cm");
    // The list keeps bare addresses and owns no report, so a test looks at them before it deletes
    // the preview.
    RelatorioMostrado() = [this](TRelatorio& r) { Mostrados.push_back(&r); };
    // Both connections are open: the clock read from the server stays put.
    TFormProceda& p = *Proceda;
    p.NomeEmpresa.Text = QStringLiteral("LOJA TESTE");
    p.EnderecoEmpresa1.Text = QStringLiteral("RUA A, 1");
    p.EnderecoEmpresa2.Text = QStringLiteral("CENTRO");
    // The date and time are printed on the note, so they are fixed for the byte comparison to
    // hold.
    p.DataDisplay.Text = QStringLiteral("01/03/2024");
    p.HoraDisplay.Text = QStringLiteral("10:00:00");
    p.EmpresaPadrao.Text = QStringLiteral("MATRIZ");
  }
  void TearDown() override {
    // The hook captures this fixture and must not outlast it.
    RelatorioMostrado() = nullptr;
    CaixaPapel.clear();
    VendaMemo.clear();
    TituloCaixa.clear();
    TesteComImpressoraArquivo::TearDown();
  }
  void Rede(const QString& sql) { Proceda->VarnelRede.Executar(sql); }
  void Local(const QString& sql) { Proceda->VarnelLocal.Executar(sql); }
  // The values are bound as parameters, so a customer such as D'Avila needs no escaping here.
  void Venda(const QString& numero, const QString& cliente, double total, double desconto) {
    TConsulta q(&Proceda->VarnelRede);
    q.SetSQL("insert into venda (numero,empresa,tipo,cliente,vendedor,total,descontototal,data) values "
             "(:n,'MATRIZ','1',:c,'JOAO',:t,:d,'2024-03-01')");
    q.ParamByName("n") = numero;
    q.ParamByName("c") = cliente;
    q.ParamByName("t") = total;
    q.ParamByName("d") = desconto;
    q.ExecSQL();
  }
  // The texts are pasted into the SQL, so they must not contain an apostrophe. The first arg fills
  // %1 to %3 at once and the later ones take the lowest marker left. A double is written with six
  // significant digits, so 3 x 13.333333 is stored as a total of 40.
  void Item(const QString& numero, const QString& codigo, const QString& descricao, double qtde, double preco) {
    Rede(QStringLiteral("insert into vendadet (numero,empresa,tipo,codigo,descricao,unidade,qtde,precovenda,"
                        "vldesconto,total) values ('%1','MATRIZ','1','%2','%3','UN',%4,%5,0,%6)")
             .arg(numero, codigo, descricao)
             .arg(qtde)
             .arg(preco)
             .arg(qtde * preco));
  }
  // With tipo "P" the A4 note goes to the printer and with "V" it reaches RelatorioMostrado; the
  // roll layouts write to the printer's file with either.
  void Imprimir(const QString& numero, const QString& tipo = QStringLiteral("P")) {
    (new TCaixaImpressao)->NotaVenda("Venda", "VendaDet", tipo, numero, "MATRIZ");
  }
  // A missing file reads as empty, so a layout that prints nothing needs no special case. The
  // whole file is read at each call, so notes printed one after another add up.
  QByteArray Impresso() {
    QFile f(Pasta() + "/laser.prn");
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  QString ClienteCfBalcao() {
    TConsulta q(&Proceda->VarnelLocal);
    q.SetSQL("select cliente from cfbalcao");
    q.Open();
    return q.FieldByName("cliente").AsString();
  }
  std::vector<TRelatorio*> Mostrados;
};

TEST_F(CaixaImpressaoTeste, Nota48ColunasByteAByte) {
  Proceda->LastBuy.Text.clear();  // after an X reading: not a filter of the instalments
  Imprimir("VN-00000001/24");
  // Headings are centred in 48 columns with the odd blank dropped: "LOJA TESTE" has 10 characters,
  // (48 - 10) / 2 = 19 blanks, and "NOTA DE VENDA" has 13, giving 17. The leading \x12 does not
  // count as a column. The wide amount has 9 characters, hence 39 blanks before it on its own
  // line.
  const QStringList linhas = {
      "",
      " ",
      " ",
      " ",
      "\x12" + QString(19, ' ') + "LOJA TESTE",
      QString(20, ' ') + "RUA A, 1",
      QString(21, ' ') + "CENTRO",
      " ",
      QString(17, ' ') + "NOTA DE VENDA",
      " ",
      QString(48, '-'),
      "Data   : 01/03/2024  Hora : 10:00:00",
      "Numero :VN-00000001/24 Vendedor:JOAO",
      "Cliente:MARIA",
      QString(48, '-'),
      "Qtde| Cod |     Descricao      |Uni R$ |Valor R$",
      QString(48, '-'),
      // An amount wider than its column: the line breaks at the column's
      // bar and the amount keeps to the paper's right edge; the description
      // longer than its column goes on in it on the next line.
      "1   |1    |ABCDEFGHIJKLMNOPQRST|12.345,00|",
      QString(39, ' ') + "12.345,00",
      "    |     |UVWXY               |         |",
      "2   |2    |PAO                 |   1,50|    3,00",
      QString(48, '-'),
      "                    Total a Pagar: 12.348,00",
      " Venc:01/04/2024  Em CREDIARIO R$:12.348,00",
      "",
      "       Este Cupom nao tem validade Fiscal       ",
      "",
      QString(48, '*'),
      "", "", "", "", "", "", "", ""};
  // Each line, the last one included, ends in line feed and then carriage return, in that order.
  // Latin-1 keeps one byte per character.
  QByteArray esperado;
  for (const QString& l : linhas) esperado += l.toLatin1() + "\n\r";
  EXPECT_EQ(Impresso(), esperado) << Impresso().toStdString();
  EXPECT_EQ(ClienteCfBalcao(), "MARIA");
}

TEST_F(CaixaImpressaoTeste, ViasENomesDoLayout) {
  // A null, zero or negative number of copies still prints one. Blanks around a roll name are
  // ignored, but " A5" is not taken for "A5" and gives nothing. The number of copies does not
  // multiply the drawn A5 note: 3 still shows one.
  const struct {
    const char* vias;
    const char* papel;
    int notas, desenhos;
  } casos[] = {
      {"null", "BOBINA 7 cm", 1, 0}, {"0", "BOBINA 7 cm", 1, 0}, {"-1", "BOBINA 7 cm", 1, 0},
      {"3", "  BOBINA 7 cm  ", 3, 0}, {"3", "A5", 0, 1},       {"3", " A5", 0, 0},
      {"3", "NOTA FISCAL", 0, 0},   {"2", "BOBINA", 2, 0},    {"1", "BOBINA 12 cm", 1, 0},
  };
  // The cases share one fixture, so the file, the list and the scratch customer are reset each
  // time; otherwise the counts would add up and an old "MARIA" would pass the last check.
  for (const auto& c : casos) {
    QFile::remove(Pasta() + "/laser.prn");
    Mostrados.clear();
    // The value goes in unquoted, so "null" becomes an SQL null and not a text.
    Local(QStringLiteral("update configgrl set caixaviasvenda=") + c.vias);
    Local("update cfbalcao set cliente=''");
    CaixaPapel = QString::fromUtf8(c.papel);
    Imprimir("VN-00000001/24", "V");
    const QByteArray impresso = Impresso();
    EXPECT_EQ(int(impresso.count("Este Cupom n")), c.notas) << c.vias << " " << c.papel;
    EXPECT_EQ(int(Mostrados.size()), c.desenhos) << c.vias << " " << c.papel;
    // Whatever is printed, the register's scratch header gets the customer.
    EXPECT_EQ(ClienteCfBalcao(), "MARIA") << c.papel;
    // The preview must be gone before the next case; deleting a null pointer does nothing.
    delete PreImprimeNovo.data();
  }
}

// A customer with an apostrophe reaches the scratch header as typed.
TEST_F(CaixaImpressaoTeste, ClienteComApostrofo) {
  TConsulta q(&Proceda->VarnelRede);
  q.SetSQL("insert into cliente (fantasia) values (:f)");
  q.ParamByName("f") = QStringLiteral("D'Avila");
  q.ExecSQL();
  Venda("VN-00000003/24", "D'Avila", 10, 0);
  // This layout prints nothing, which shows that the header is written even without a note.
  CaixaPapel = QStringLiteral("NOTA FISCAL");
  Imprimir("VN-00000003/24");
  EXPECT_EQ(ClienteCfBalcao(), "D'Avila");
  EXPECT_TRUE(Impresso().isEmpty());
}

// Two copies of the 48-column raw note whose second payment form needs a
// voucher: four notes, the pause after the first and the third.
TEST_F(CaixaImpressaoTeste, ViaDoComprovanteComPausa) {
  Venda("VN-00000004/24", "MARIA", 10, 0);
  Item("VN-00000004/24", "1", "PRODUTO", 1, 10);
  // The whole 10 is paid by the second form. The first is zero, so its "Em Dinheiro" line must not
  // appear.
  Local("update cfbalcao set pagamento1=0,pagamento2=10,forma2='VALE'");
  // The forms that need a voucher are separated by semicolons. VALE is among them, so each of the
  // 2 copies prints twice, 4 notes in all.
  Local("update configgrl set caixaviasvenda=2,FormaPagamentoComprovante='VALE;TICKET'");
  CaixaPapel = QStringLiteral("BEMATECH - MP20MI");
  std::vector<int> notasNaPausa;
  // The printer's file is read while the pause message is up, which proves the order and not just
  // the final count. Each message is answered with OK so that printing goes on.
  DefinirRoteiroMensagens([&](const MensagemMostrada& m) {
    if (m.Texto == QStringLiteral("Pausa para Retirar Documento !!!"))
      notasNaPausa.push_back(int(Impresso().count("Este Cupom nao tem validade Fiscal")));
    return QStringLiteral("OK");
  });
  Imprimir("VN-00000004/24");
  EXPECT_EQ(Impresso().count("Este Cupom nao tem validade Fiscal"), 4);
  EXPECT_EQ(notasNaPausa, (std::vector<int>{1, 3}));
  EXPECT_TRUE(Impresso().contains("  Em Dinheiro") == false);
  EXPECT_TRUE(Impresso().contains("  Em VALE R$: 10,00"));
}

// The A4 note: the instalment at the payment form's rate, the weight of a
// custom layout, the discount captions hidden without a discount.
TEST_F(CaixaImpressaoTeste, NotaA4) {
  // The total matches the items: 3 x 20 = 60 plus 40.
  Venda("VN-00000005/24", "MARIA", 100, 0);
  Item("VN-00000005/24", "P1", "PARAFUSO", 3, 20);
  Item("VN-00000005/24", "P2", "PORCA", 3, 13.333333);
  // Weight is per unit: 3 x 0.5 + 3 x 0.5 = 3, the figure expected on the note.
  Rede("insert into estoque (empresa,codigo,descricao,peso) values ('MATRIZ','P1','PARAFUSO',0.5),"
       "('MATRIZ','P2','PORCA',0.5)");
  Rede("delete from formapag");
  // The rates cover three paths: 5 raises the instalment to 100 / (1 - 0.05) = 105,26, 0 leaves it
  // at 100,00, and 100, which would make the divisor zero, leaves it at 100,00 too.
  Rede("insert into formapag (descricao,administracao) values ('CARTAO',5),('TUDO',100),('DINHEIRO',0)");
  Rede("insert into recpag (documento,empresa,cliente,formapagamento,valorprevisto,valorreal,datavencimento,"
       "numerodocumento) values ('VN-00000005/24-F01','MATRIZ','MARIA','CARTAO',100,0,'2024-04-01','77'),"
       "('VN-00000005/24-F02','MATRIZ','MARIA','DINHEIRO',100,0,'2024-05-01','78'),"
       "('VN-00000005/24-F03','MATRIZ','MARIA','TUDO',100,0,'2024-06-01','79')");
  VendaMemo = QStringLiteral("Obrigado pela preferência");
  TituloCaixa = QStringLiteral("Nota de Venda");
  CaixaPapel = QStringLiteral("PERSONALIZADO");
  Imprimir("VN-00000005/24", "V");
  ASSERT_EQ(Mostrados.size(), 1u);
  auto* a4 = dynamic_cast<TCaixaSimplesA4*>(Mostrados.front());
  ASSERT_NE(a4, nullptr);
  const QStringList memo = a4->QrMemo1->text().split(kNl);
  // Three instalments and then VendaMemo on the last line. The forms with a rate are labelled
  // "Doc.:" and the one without "Doc:".
  ASSERT_EQ(memo.size(), 4) << a4->QrMemo1->text().toStdString();
  EXPECT_EQ(memo[0], "Doc:VN-00000005/24-F01  Venc:01/04/2024  R$:105,26  CARTAO  Doc.:77");
  EXPECT_EQ(memo[1], "Doc:VN-00000005/24-F02  Venc:01/05/2024  R$:100,00  DINHEIRO  Doc:78");
  EXPECT_EQ(memo[2], "Doc:VN-00000005/24-F03  Venc:01/06/2024  R$:100,00  TUDO  Doc.:79");
  EXPECT_EQ(memo[3], "Obrigado pela preferência");
  // This is the sum of the quantities, 3 + 3, not the number of item rows.
  EXPECT_EQ(a4->QtdeItens->text(), "6");
  // The customer has a CPF and a blank CGC, so the CPF is the one shown.
  EXPECT_EQ(a4->CpfCnpj->text(), "111.222.333-44");
  EXPECT_EQ(a4->QrNumero->text(), "VN-00000005/24");
  EXPECT_EQ(a4->QrTipoNota->text(), "Nota de Venda");
  EXPECT_TRUE(a4->QrPEso->isEnabled());
  EXPECT_EQ(a4->QrPEso->text(), "3");
  EXPECT_EQ(a4->Soma->text(), "100,00");
  EXPECT_TRUE(a4->Desconto->isHidden() && a4->LbOutrosDescontos->isHidden());
  EXPECT_TRUE(a4->QrRsocial->isHidden());  // the company-name option is off
  delete PreImprimeNovo.data();

  // Printed: the page goes to the drawn printer (a PDF on the file printer).
  Proceda->NomeEmpresa.Text = QStringLiteral("Loja Teste Materiais de Construção");
  Imprimir("VN-00000005/24", "P");
  QFile pdf(Pasta() + "/laser.prn.pdf");
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  ASSERT_TRUE(pdf.readAll().startsWith("%PDF-"));
  QProcess texto;
  // pdftotext must be installed: the "-" sends the text to standard output, and without the tool
  // the text is empty and the check below fails.
  texto.start("pdftotext", {"-layout", pdf.fileName(), "-"});
  texto.waitForFinished();
  const QString conteudo = QString::fromUtf8(texto.readAllStandardOutput());
  EXPECT_TRUE(conteudo.contains("PARAFUSO") && conteudo.contains("105,26") && conteudo.contains("Peso: 3"))
      << conteudo.toStdString();
  // The picture is only for looking at: it is made when the variable names a folder, and its
  // result is not checked.
  const QString pasta = QString::fromLocal8Bit(qgetenv("VARNEL_CAPTURA"));
  if (!pasta.isEmpty()) {
    QProcess png;
    png.start("pdftoppm", {"-png", "-r", "80", "-singlefile", pdf.fileName(), pasta + "/nota-a4"});
    png.waitForFinished();
  }
}

// The counter's document read by number: transit items in the counter's
// order with their shelf location (16 blanks without a stock row), the
// header's customer, the scratch items and discount; the location note
// counts item rows and shows the price before the item discount.
TEST_F(CaixaImpressaoTeste, DocumentoDoBalcao) {
  TGenericoDb db;
  db.CriaTransito();
  db.CriaItTrans();
  db.CriaLocItBalcao();
  Rede("insert into transito (numero,cliente,total,descontototal) values ('OR-00000009/24','MARIA',25,5)");
  // B2 is inserted before A1 so that the expected order cannot come from insertion. Its discount
  // is per unit: 2 x (10 - 1) = 18. The row of document 10 must be left out.
  Rede("insert into ittrans (numero,empresa,codigo,codigofornecedor,descricao,unidade,qtde,precovenda,vldesconto,"
       "total) values ('OR-00000009/24','MATRIZ','B2','F2','BROCA','UN',2,10,1,18),"
       "('OR-00000009/24','MATRIZ','A1','F1','ARRUELA','UN',1,12,0,12),"
       "('OR-00000010/24','MATRIZ','C3','F3','OUTRA','UN',1,1,0,1)");
  // Only A1 gets a stock row, so B2 shows the blank location.
  Rede("insert into estoque (empresa,codigo,descricao,localizacao) values ('MATRIZ','A1','ARRUELA','PRAT 3')");
  // The row of type D must not be read, and AÇO must come before ZINCO although it is inserted
  // after it.
  Local("insert into itbalcao (tipo,codigo,descricao,qtde,precovenda,total) values ('B','Z','ZINCO',1,3,3),"
        "('B','Y','AÇO',2,1,2),('D','X','DEVOLVIDO',1,1,1)");
  // The scratch discount of 1.5 is kept apart from the document's own 5.
  Local("update cfbalcao set desconto=1.5,observacoes='ENTREGAR'");
  NotasVenda::TNotaBalcao n;
  TNotaVendaDados(Proceda->VarnelRede, Proceda->VarnelLocal)
      .LerBalcao("OR-00000009/24", QStringLiteral("CÓDIGO INTERNO"), QStringLiteral("DESCRIÇÃO"), n);
  ASSERT_EQ(n.Itens.size(), 2u);
  EXPECT_EQ(n.Itens[0].Codigo, "A1");
  EXPECT_EQ(n.Itens[0].Localizacao, "PRAT 3");
  EXPECT_EQ(n.Itens[1].Localizacao, QString(16, ' '));
  EXPECT_EQ(n.DadosCliente.Cpf, "111.222.333-44");
  EXPECT_EQ(n.Total, 25);
  EXPECT_EQ(n.DescontoTotal, 5);
  ASSERT_EQ(n.ItensBalcao.size(), 2u);
  EXPECT_EQ(n.ItensBalcao[0].Descricao, "AÇO");
  EXPECT_EQ(n.DescontoBalcao, 1.5);
  EXPECT_EQ(n.Observacoes, "ENTREGAR");
  const QStringList l = NotasVenda::BalcaoBobinaLocalizacao(n);
  // B2 shows the unit price 10,00 beside the discounted total 18,00. The count is 2 rows, although
  // the quantities add up to 3.
  EXPECT_TRUE(l.contains("B2    |F2            |                |2     |  10,00|      18,00")) << l.join("\n").toStdString();
  EXPECT_TRUE(l.contains("                                            Qtde Itens: 2"));
}

}  // namespace
