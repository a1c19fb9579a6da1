// The PAF files and reports the fiscal menu builds from the database: the
// product and technical index tables, the record filter, the stock file
// (driven by keys), the DAVs issued, the means of payment, the sales of the
// period, the pump meters and the pump maintenance. Every file is read back
// against the published layout and its signature checked with openssl.
#include "paf_teste.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "paf/arquivo_paf.h"
#include "paf/telas/estoque_paf.h"
#include "paf/telas/formularios_paf.h"
#include "paf/telas/menu_fiscal_paf.h"
#include "paf/telas/tabelas_produto_paf.h"
#include "shell/teclado_teste.h"

namespace {

// Helpers shared by the tests below. PrepararArquivos comes first in each of them; Produtos
// follows where products are needed, and edits to estimgpaf come after it, because Produtos builds
// that snapshot from estoque.
class ArquivosPaf : public TestePaf {
protected:
  void PrepararArquivos() {
    PrepararPaf("Bematech - MP4000 TH FI");
    // Emptied first so that the row inserted next is the single one, and the CNPJ and legal name
    // checked in the headers can come from no other.
    Sql("delete from configgeral", Nome());
    Sql("insert into configgeral (CNPJEmpresa,InscricaoEstadualEmpresa,SiglaEstado,RazaoSocial,InscricaoMunicipal) values "
        "('11.222.333/0001-81','110.042.490.114','SP','Loja do Centro','')",
        Nome());
    // A second company with its own CNPJ and name, so that a header built for FILIAL can be told
    // from one built for LOJA.
    Sql("insert into empresa (descricao,cnpj,inscricaoestadual,razaosocial) values "
        "('FILIAL','44.555.666/0001-77','987654','Filial da Praia')",
        Nome());
    // Differs on purpose from the "Loja do Centro" of configgeral: the suffix SA shows which table
    // a header took its name from.
    Sql("update empresa set razaosocial='Loja do Centro SA' where descricao='LOJA'", Nome());
    PastaTxtPaf();
  }
  // Products of the register and the snapshot the printer layer takes of
  // them at the day's first start.
  void Produtos() {
    db->CriaEstoque();
    db->CriaTributo();
    Sql("insert into tributo (codigo,icms,codigofiscal) values ('17',17.5,'T')", Nome());
    Sql("delete from estoque", Nome());
    // A1, B2 and C3 are what a file of LOJA must hold. D4 is inactive, TXSERVICO is left out by
    // its code and Z9 belongs to FILIAL. A1 has a negative balance and B2 a description of 60
    // letters, longer than its field.
    Sql("insert into estoque (empresa,codigo,descricao,unidade,precovenda,saldo,cobraricms,cobraricmssubstituicao,"
        "tributaria,ativo,indic_arredondamento,indic_producao) values "
        "('LOJA','A1','ARROZ','KG',10.5,-12.5,'T','F','17','S','T','P'),"
        "('LOJA','B2','" + QString(60, 'B') + "','UN',3,4,'F','F','','S','',''),"
        "('LOJA','C3','CAFE','PC',7,1,'T','T','17','S','',''),"
        "('LOJA','D4','DESATIVADO','UN',1,1,'T','F','17','N','',''),"
        "('LOJA','TXSERVICO','TAXA','UN',1,1,'F','F','','S','',''),"
        "('FILIAL','Z9','OUTRA LOJA','UN',1,1,'F','F','','S','','')",
        Nome());
    // Has to run after the inserts, since the snapshot is taken from the rows present now.
    ASSERT_TRUE(camada->ReconstruirImagemEstoque());
  }
  // Keeps the file's order, so an index into the result is the position of the record among those
  // of its type. No match gives an empty list.
  QList<QStringList> Registros(const QString& arquivo, const QString& tipo) {
    QList<QStringList> r;
    for (const QString& l : LinhasDe(arquivo))
      if (l.startsWith(tipo)) r << ConferenciaPaf::Campos(l);
    return r;
  }
  // The first two characters of each line, in file order, which lets a test check the sequence and
  // the count of the records in one comparison.
  QStringList Tipos(const QString& arquivo) {
    QStringList r;
    for (const QString& l : LinhasDe(arquivo)) r << l.left(2);
    return r;
  }
  // A menu of the edition whose sub-forms run `rodar` instead of their own
  // loop.
  std::unique_ptr<TMenuFiscalPAF> Menu(const QString& sistema, std::function<void(QDialog&)> rodar) {
    // Set before the menu is built, so that its construction and Executar both see the edition.
    Variaveis->SistemaAtivo = sistema;
    auto m = std::make_unique<TMenuFiscalPAF>();
    // Returns at once instead of waiting for a user, so the test keeps control after Executar. The
    // raw pointer stays valid because the menu itself holds this function.
    m->MostrarModal = [p = m.get()] {
      Ativar(p);
      return 0;
    };
    // The function is copied in, so it outlives this call; what it captures by reference must
    // still live when a sub-form opens. It runs with the form already active, as the keyboard
    // tests need.
    m->MostrarSubFormulario = [rodar](QDialog& d) {
      Ativar(&d);
      rodar(d);
      return 0;
    };
    // Called last, once both replacements are in place; otherwise the menu could enter its own
    // modal loop and the test would hang.
    m->Executar("x");
    return m;
  }
};

TEST_F(ArquivosPaf, TabelaDeProdutosDaEmpresa) {
  PrepararArquivos();
  Produtos();
  // A file left by an earlier run under the other name: a refusal must leave it alone, and an
  // accepted run must remove it although the new file is called PDLOJA.txt.
  EscreverArquivo("txt/PRODUTO.txt", "antigo");
  Sql("update estimgpaf set descricao='ALTERADA' where codigo='C3'", Nome());  // outside the program
  auto m = Menu("", [](QDialog&) {});
  // Answers are queued before the click, because the question is asked and answered inside it.
  Roteiro.Responder("NAO");
  m->Button1Click();
  EXPECT_TRUE(QFile::exists(PastaTxt() + "PRODUTO.txt"));
  Roteiro.Responder("SIM");
  m->Button1Click();
  const QString arquivo = PastaTxt() + "PDLOJA.txt";
  EXPECT_EQ(FalhasArquivo(arquivo), QStringList{}) << Roteiro.Textos().toStdString();
  EXPECT_FALSE(QFile::exists(PastaTxt() + "PRODUTO.txt"));
  EXPECT_TRUE(Roteiro.Mostrou("Arquivo (PDLOJA.txt) Gerado no Diretório")) << Roteiro.Textos().toStdString();
  // One header, the three products of LOJA and one trailer, in this order.
  EXPECT_EQ(Tipos(arquivo), (QStringList{"P1", "P2", "P2", "P2", "P9"}));
  const auto p1 = Registros(arquivo, "P1")[0];
  // The CNPJ is written without its punctuation, and the name is that of configgeral, without the
  // SA stored in empresa.
  EXPECT_EQ(p1[1] + "|" + p1[4].trimmed(), "11222333000181|Loja do Centro");
  // The altered product marks its own record and not this header.
  EXPECT_FALSE(p1[4].contains('?'));
  QStringList p2;
  for (const auto& r : Registros(arquivo, "P2"))
    p2 << r[2].trimmed() + "|" + r[4] + "|" + r[5] + r[6] + r[7] + "|" + r[8] + "|" + r[9];
  EXPECT_EQ(p2, (QStringList{"A1|KG    |TPT|1750|000000001050", "B2|UN    |  I|0000|000000000300",
                             "C3|PC????|  F|0000|000000000700"}));
}

TEST_F(ArquivosPaf, TabelaSemEmpresaPadraoEIndiceTecnico) {
  PrepararArquivos();
  Produtos();
  // With no default company the file is named PRODUTO.txt instead of PD plus the company.
  Proceda->EmpresaPadrao.Text.clear();
  Roteiro.Responder("SIM");
  GerarTabelaProdutosPaf();
  EXPECT_EQ(FalhasArquivo(PastaTxt() + "PRODUTO.txt"), QStringList{}) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(Roteiro.Mostrou("Arquivo (PRODUTO.txt) Gerado no Diretório"));
  // Every company's active products.
  EXPECT_EQ(Registros(PastaTxt() + "PRODUTO.txt", "P2").size(), 4);

  db->CriaKitPrima();
  // C3 is made of three components. Z9 is registered as a product of FILIAL alone, though the kit
  // row belongs to LOJA.
  Sql("insert into kitprima (empresa,codigoproduto,codigo,qtde) values ('LOJA','C3','A1',2),('LOJA','C3','B2',0.5),"
      "('LOJA','C3','Z9',1)",
      Nome());
  // This edition is refused with a message. The absence of the file is checked before the next
  // call, which writes it under the same name.
  Variaveis->SistemaAtivo = "Oficina";
  GerarIndiceTecnicoPaf();
  EXPECT_TRUE(Roteiro.Mostrou("não executa funções de baixa de estoque"));
  EXPECT_FALSE(QFile::exists(PastaTxt() + "indicetecnico.txt"));
  Variaveis->SistemaAtivo = "Melvora";
  GerarIndiceTecnicoPaf();
  QStringList falhas;
  QFile f(PastaTxt() + "indicetecnico.txt");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // Kept as raw bytes, since the signature covers the exact content, line ends included.
  const QByteArray bytes = f.readAll();
  const QStringList l = ConferenciaPaf::Linhas(bytes, falhas);
  EXPECT_EQ(ConferenciaPaf::FalhasEad(bytes, ConfiguracaoEcf().ChaveEadPublica), QStringList{});
  // Four heading lines, five for the kit (the product at index 4, its three components, a blank at
  // index 8), two closing lines and the signature.
  ASSERT_EQ(l.size(), 4 + 5 + 2 + 1);  // with the signature line
  EXPECT_EQ(l[4], " Produto(CAFE)");
  EXPECT_TRUE(l[5].startsWith("   ARROZ")) << l[5].toStdString();
  EXPECT_EQ(l[8], " ");
  EXPECT_TRUE(Roteiro.Mostrou("Tabela gerada em"));
}

TEST_F(ArquivosPaf, FiltroDosRegistrosDaLeitura) {
  PrepararArquivos();
  const QByteArray leitura = "E01abc\r\nE03def\r\nE14ghi\r\nE25jkl\r\n";
  const struct {
    const char* tipo;
    QByteArray depois;
  } casos[] = {{"LMFC", "E01abc\r\nE03def\r\n"}, {"Arq.MFD", "E01abc\r\nE14ghi\r\n"}, {"LMFS", leitura}};
  // LMFC keeps E01 and E03, Arq.MFD keeps E01 and E14, and LMFS leaves the text whole.
  for (const auto& c : casos) {
    // Written again for each case because the filter changes the file in place; the second case
    // would otherwise start without its E14 line.
    EscreverArquivo("txt/leitura.txt", leitura);
    EXPECT_TRUE(FiltrarArquivoCotepe(PastaTxt() + "leitura.txt", c.tipo));
    QFile f(PastaTxt() + "leitura.txt");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), c.depois) << c.tipo;
  }
  // A file that is not there is told; nothing is made in its place.
  EXPECT_FALSE(FiltrarArquivoCotepe(PastaTxt() + "ausente.txt", "LMFC"));
  EXPECT_TRUE(Roteiro.Mostrou("Não foi possível filtrar o arquivo"));
  EXPECT_FALSE(QFile::exists(PastaTxt() + "ausente.txt"));
}

// The road of a person who writes the partial stock file by codes, with the
// keys, on the screen the run gives (1024x768 and 1366x768).
TEST_F(ArquivosPaf, EstoqueParcialPeloTeclado) {
  PrepararArquivos();
  Produtos();
  db->CriaOs();
  Sql("update estimgpaf set saldo=99 where codigo='C3'", Nome());  // outside the program
  const QRect tela = QGuiApplication::primaryScreen()->geometry();
  // Shows that the sub-form did open. Without it, a menu that opened nothing would skip the checks
  // inside the function.
  bool aberto = false;
  auto m = Menu("", [&](QDialog& d) {
    aberto = true;
    ASSERT_EQ(d.objectName(), "TMenuPafEstoque");
    // Focus and Enter stand in for a click, so the road uses the keys alone.
    d.findChild<QPushButton*>("BtEstoqueParcial")->setFocus();
    Tecla(Qt::Key_Return, "\r");
    EXPECT_EQ(NomeFocado(), "MeEstoqueCodigo");
    EXPECT_TRUE(tela.contains(d.frameGeometry())) << d.width() << "x" << d.height();
    Digitar("A1");
    // Enter in this field starts a new line rather than pressing a button, so A1 and C3 become two
    // codes.
    Tecla(Qt::Key_Return, "\r");
    Digitar("C3");
    if (const QByteArray destino = qgetenv("VARNEL_TELA_ESTOQUE_PAF"); !destino.isEmpty())
      d.grab().save(QString::fromLocal8Bit(destino));
    // Tab has to leave the field instead of typing a tab into it. What is typed in the next field
    // must not change the file, which still holds just the two codes.
    Tecla(Qt::Key_Tab);
    Digitar("ignorada");
    Tecla(Qt::Key_Tab);
    EXPECT_EQ(NomeFocado(), "BtEstoqueGerar");
    // Queued before Enter, because the confirmation comes up while that key is handled.
    Roteiro.Responder("SIM");
    Tecla(Qt::Key_Return, "\r");
    EXPECT_FALSE(d.isVisible());
  });
  m->BtEstoque->setFocus();
  Tecla(Qt::Key_Return, "\r");
  ASSERT_TRUE(aberto);
  const QString arquivo = PastaTxt() + "ESLOJA.txt";
  EXPECT_EQ(FalhasArquivo(arquivo), QStringList{}) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(Roteiro.Mostrou("Arquivo (ESLOJA.txt) Gerado no Diretório"));
  const auto e2 = Registros(arquivo, "E2");
  ASSERT_EQ(e2.size(), 2);
  // The balance -12.5 is written as a sign and nine digits in hundredths: 12.50 gives 000001250.
  EXPECT_EQ(e2[0][2].trimmed() + "|" + e2[0][4] + "|" + e2[0][5] + e2[0][6], "A1|KG    |-000001250");
  // The altered row marks its own unit and the printer model.
  EXPECT_EQ(e2[1][2].trimmed() + "|" + e2[1][4], "C3|PC????");
  const auto e1 = Registros(arquivo, "E1")[0];
  EXPECT_TRUE(e1[9].endsWith('?')) << e1[9].toStdString();
  // At most 19 characters are compared, which leaves out the end of the field, where the mark
  // stands.
  EXPECT_EQ(e1[9].left(ModeloEcf.trimmed().left(19).size()), ModeloEcf.trimmed().left(19));
  // No document today: the hub's date.
  EXPECT_EQ(e1[10], "20240315");
}

TEST_F(ArquivosPaf, EstoqueTotalPosicaoEDescricoes) {
  PrepararArquivos();
  Produtos();
  db->CriaOs();
  TMenuPafEstoque f;
  // Generates the whole stock file and reads its E1 record again, so each call shows the date and
  // time for the rows present at that moment.
  const auto gerar = [&] {
    Roteiro.Responder("SIM");
    // The button passed as sender tells the two kinds of file apart: BtEstoqueTotal ignores the
    // typed filters, BtEstoqueGerar uses them.
    f.BtEstoqueTotalClick(f.BtEstoqueTotal);
    return Registros(PastaTxt() + "ESLOJA.txt", "E1")[0];
  };
  auto e1 = gerar();
  const auto e2 = Registros(PastaTxt() + "ESLOJA.txt", "E2");
  ASSERT_EQ(e2.size(), 3);
  // The description of 60 letters is cut to the 50 of its field.
  EXPECT_EQ(e2[1][3], QString(50, 'B'));
  EXPECT_FALSE(e1[9].contains('?'));
  EXPECT_EQ(FalhasArquivo(PastaTxt() + "ESLOJA.txt"), QStringList{});
  // Coupons only: the last coupon; coupons and service documents: the later.
  Sql("insert into venda (numero,empresa,tipo,data,emissao,cupomfiscal) values "
      "('VN-1','LOJA','1','2024-03-15','2024-03-15 09:10:11','5'),('VN-2','LOJA','1','2024-03-15',"
      "'2024-03-15 10:11:12','6'),('VN-3','LOJA','1','2024-03-15','2024-03-15 17:00:00','')",
      Nome());
  e1 = gerar();
  // VN-2 at 10:11:12 wins over VN-3 at 17:00:00, because VN-3 has no coupon number.
  EXPECT_EQ(e1[10] + e1[11], "20240315101112");
  Sql("insert into os (numero,empresa,tipo,data,emissao,cupomfiscal) values "
      "('DAV1','LOJA','3','2024-03-15','2024-03-15 11:00:01','7')",
      Nome());
  e1 = gerar();
  // The service document of 11:00:01 is later than the coupon of 10:11:12, so it takes its place.
  EXPECT_EQ(e1[10] + e1[11], "20240315110001");

  // By description, and nothing typed: refused before any file.
  f.BtEstoqueParcialClick();
  Roteiro.Responder("SIM");
  f.BtEstoqueTotalClick(f.BtEstoqueGerar);
  EXPECT_TRUE(Roteiro.Mostrou("necessário definir o código ou a descrição"));
  // The line end leaves an empty last line, which must not match the other products: one record is
  // expected.
  f.MeEstoqueDescricao->setPlainText("CAFE\n");
  Roteiro.Responder("SIM");
  f.BtEstoqueTotalClick(f.BtEstoqueGerar);
  const auto parcial = Registros(PastaTxt() + "ESLOJA.txt", "E2");
  ASSERT_EQ(parcial.size(), 1);
  EXPECT_EQ(parcial[0][2].trimmed(), "C3");
}

// A value too wide for its field on the first product stops the file while
// its rows are still coming: nothing is written, the earlier file stays,
// and the next file reads the connection afresh.
TEST_F(ArquivosPaf, ValorQueNaoCabeInterrompeOArquivo) {
  PrepararArquivos();
  Produtos();
  db->CriaOs();
  TMenuPafEstoque estoque;
  auto m = Menu("", [](QDialog&) {});
  // Each case gives the column to spoil, the value that is too wide, the value to put back, the
  // field named in the message, the file and the record to count.
  const struct {
    const char* coluna;
    const char *valor, *antes;
    const char* campo;
    const char* arquivo;
    const char* registro;
    std::function<void()> gerar;
  } casos[] = {
      {"saldo", "12345678", "-12.5", "Quantidade em Estoque", "ESLOJA.txt", "E2",
       [&] { estoque.BtEstoqueTotalClick(estoque.BtEstoqueTotal); }},
      {"precovenda", "99999999999", "10.5", "Valor Unitário", "PDLOJA.txt", "P2", [&] { m->Button1Click(); }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.arquivo);
    // Known content, so that a file emptied, cut short or replaced by the stopped run would be
    // noticed.
    EscreverArquivo(QStringLiteral("txt/") + c.arquivo, "anterior\r\n");
    Sql(QStringLiteral("update estimgpaf set %1=%2 where codigo='A1'").arg(c.coluna, c.valor), Nome());
    Roteiro.Responder("SIM");
    c.gerar();
    EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("não cabe no campo ") + c.campo)) << Roteiro.Textos().toStdString();
    QFile anterior(PastaTxt() + c.arquivo);
    ASSERT_TRUE(anterior.open(QIODevice::ReadOnly));
    EXPECT_EQ(anterior.readAll(), QByteArray("anterior\r\n"));
    // Closed before the second run, which has to replace this file.
    anterior.close();
    // Puts the earlier value back, so the second run on the same form succeeds unless the stopped
    // one left something behind.
    Sql(QStringLiteral("update estimgpaf set %1=%2 where codigo='A1'").arg(c.coluna, c.antes), Nome());
    Roteiro.Responder("SIM");
    c.gerar();
    EXPECT_EQ(FalhasArquivo(PastaTxt() + c.arquivo), QStringList{}) << Roteiro.Textos().toStdString();
    EXPECT_EQ(Registros(PastaTxt() + c.arquivo, c.registro).size(), 3);
  }
}

TEST_F(ArquivosPaf, DavsEmitidos) {
  PrepararArquivos();
  Produtos();
  db->CriaOs();
  db->CriaOsDet();
  // A CNPJ kept as its empty mask is no CNPJ: the CPF is written.
  Sql("insert into cliente (empresa,fantasia,cpf,cgc) values ('LOJA','MARIA','123.456.789-09','  .   .   /    -  ')",
      Nome());
  // The first DAV has a coupon and the second has none. The OS row carries its printed number in
  // numeropaf, and the DAV of 20 March lies outside the period asked for.
  Sql("insert into os (numero,numeropaf,empresa,tipo,data,total,cliente,cupomfiscal,coo,numero_usuario) values "
      "('DAV0000000123','','LOJA','3','2024-03-15',25,'MARIA','77','77','1'),"
      "('DAV0000000124','','LOJA','3','2024-03-15',7,'MARIA','','','1'),"
      "('OS-00000001/24','OSP0000000009','LOJA','0','2024-03-15',3,'MARIA','','',''),"
      "('DAV0000000200','','LOJA','3','2024-03-20',1,'MARIA','','','')",
      Nome());
  Sql("insert into osdet (numero,empresa,data,codigo,descricao,qtde,unidade,precovenda,total,icms,sittrib,tipo) "
      "values ('DAV0000000123','LOJA','2024-03-15','A1','ARROZ',2,'KG',10.5,21,17.5,'17','3'),"
      "('DAV0000000123','LOJA','2024-03-15','B2','FEIJAO',1,'UN',4,4,0,'','R'),"
      "('DAV0000000124','LOJA','2024-03-15','C3','CAFE',1,'PC',7,7,17.5,'17','3'),"
      "('OS-00000001/24','LOJA','2024-03-15','B2','SERVICO',1,'UN',3,3,0,'','0')",
      Nome());
  // The rows are stamped after the inserts and before the edit below, so the edited line alone
  // differs from its stamp.
  Carimbar("os");
  Carimbar("osdet");
  Sql("update osdet set descricao='MEXIDA' where codigo='C3'", Nome());  // outside the program
  // Shared by the two runs: true writes the file, false sends the report to the printer. The cast
  // relies on BtnRelDavClick opening this form and no other.
  const auto periodo = [](QDialog& d, bool arquivo) {
    d.findChild<QLineEdit*>("InicioPerDavEmitido")->setText("15/03/2024");
    d.findChild<QLineEdit*>("FinalPerDavEmitido")->setText("15/03/2024");
    d.findChild<QCheckBox*>("CkDavArquivo")->setChecked(arquivo);
    static_cast<TMenuPafDavEmitidos&>(d).BtnGerarDavEmitidoSigaClick();
    EXPECT_FALSE(d.isVisible());
  };
  auto m = Menu("", [&](QDialog& d) { periodo(d, true); });
  m->BtnRelDavClick();
  const QString arquivo = PastaTxt() + "ArqDavEmitidosPaf.txt";
  EXPECT_EQ(FalhasArquivo(arquivo), QStringList{}) << Roteiro.Textos().toStdString();
  // One header, three documents, their four items grouped after them, and one trailer.
  EXPECT_EQ(Tipos(arquivo), (QStringList{"D1", "D2", "D2", "D2", "D3", "D3", "D3", "D3", "D9"}));
  EXPECT_FALSE(QFile::exists(Proceda->PastaPrograma() + "/ArqDavEmitidosPaf.txt"));
  // This header has the name in capitals, while the product table keeps it as it was stored.
  EXPECT_EQ(Registros(arquivo, "D1")[0][4].trimmed(), "LOJA DO CENTRO");
  const auto d2 = Registros(arquivo, "D2");
  // The digits of DAV0000000123 are padded to thirteen. With a coupon, the printer's serial number
  // is written, and 77 and user 1 give 000077001. The CPF fills its fourteen positions with
  // leading zeros.
  EXPECT_EQ(d2[0][8] + "|" + d2[0][2].trimmed() + "|" + d2[0][7] + d2[0][13] + "|" + d2[0][15],
            "0000000000123|" + NumeroFabricacaoEcf.trimmed() + "|000077001|00012345678909");
  // The same user number is stored here, but without a coupon the serial number is blank and the
  // numbers are zeros.
  EXPECT_EQ(d2[1][8] + "|" + d2[1][2] + "|" + d2[1][7] + d2[1][13], "0000000000124|" + QString(20, ' ') + "|000000000");
  // The OS is identified by numeropaf, so OSP0000000009 gives the number and not OS-00000001/24.
  EXPECT_EQ(d2[2][8] + "|" + d2[2][10].trimmed(), "0000000000009|OS");
  QStringList d3;
  for (const auto& r : Registros(arquivo, "D3"))
    d3 << r[1] + "/" + r[3] + "/" + r[4].trimmed() + "/" + r[12] + "/" + r[14] + "/" + (r[5].contains('?') ? "?" : "");
  // The item stored with type R is the one that gives S in the fifth part. The mark at the end
  // appears on C3 alone, the item edited after stamping.
  EXPECT_EQ(d3, (QStringList{"0000000000123/001/A1/T/N/", "0000000000123/002/B2/I/S/", "0000000000124/001/C3/T/N/?",
                             "0000000000009/001/B2/I/N/"}));

  // The report on the printer.
  m = Menu("", [&](QDialog& d) { periodo(d, false); });
  // Clears the calls recorded so far, so the check at the end can be met by this report alone.
  Bemafi32Chamadas().clear();
  m->BtnRelDavClick();
  const QStringList& memo = Proceda->MemoApoio;
  // Three lines before the documents, then one for each: title at index 1, documents at 3 to 5.
  ASSERT_EQ(memo.size(), 6);
  EXPECT_EQ(memo[1].trimmed(), "DAV EMITIDOS");
  EXPECT_EQ(memo[3], "DAV0000000123 15/03/2024 ORCAMENTO 25,00 77 77 ");
  EXPECT_EQ(memo[5], "OSP0000000009 15/03/2024 OS        3,00  ");
  EXPECT_FALSE(Bemafi32Chamadas().filter("Gerencial").isEmpty());
}

// A DAV whose total does not fit the eight positions of its field: the
// operator is told the record, the field and the value, and no file is
// written (the one of an earlier run stays as it was).
TEST_F(ArquivosPaf, DavComTotalMaiorQueOCampo) {
  PrepararArquivos();
  db->CriaEstoque();
  db->CriaTributo();
  db->CriaOs();
  db->CriaOsDet();
  // In hundredths 1234567.89 is 123456789, nine digits for a field of eight.
  Sql("insert into os (numero,numeropaf,empresa,tipo,data,total,cliente,cupomfiscal,coo,numero_usuario) values "
      "('DAV0000000300','','LOJA','3','2024-03-15',1234567.89,'MARIA','','','1')",
      Nome());
  EscreverArquivo("txt/ArqDavEmitidosPaf.txt", "anterior\r\n");
  auto m = Menu("", [&](QDialog& d) {
    d.findChild<QLineEdit*>("InicioPerDavEmitido")->setText("15/03/2024");
    d.findChild<QLineEdit*>("FinalPerDavEmitido")->setText("15/03/2024");
    d.findChild<QCheckBox*>("CkDavArquivo")->setChecked(true);
    static_cast<TMenuPafDavEmitidos&>(d).BtnGerarDavEmitidoSigaClick();
  });
  m->BtnRelDavClick();
  EXPECT_TRUE(Roteiro.Mostrou("O valor 1.234.567,89 não cabe no campo Valor Total do DAV (8 posições) do registro D2: "
                              "o arquivo não foi gravado."))
      << Roteiro.Textos().toStdString();
  // The refusal must not be followed by the message of success.
  EXPECT_FALSE(Roteiro.Mostrou("Gerado no Diretório"));
  QFile anterior(PastaTxt() + "ArqDavEmitidosPaf.txt");
  ASSERT_TRUE(anterior.open(QIODevice::ReadOnly));
  EXPECT_EQ(anterior.readAll(), QByteArray("anterior\r\n"));
}

TEST_F(ArquivosPaf, MeiosDePagamento) {
  PrepararArquivos();
  // The two CC rows of LOJA add up to 15.50, and the RV row brings the day to 17.50. The 100 of
  // FILIAL would show in the sums if the company were ignored.
  Sql("insert into caixapaf (empresa,dataemissao,denominacao,formapagamento,valor) values "
      "('LOJA','2024-03-15','CC','DINHEIRO',10),('LOJA','2024-03-15','CC','DINHEIRO',5.5),"
      "('LOJA','2024-03-15','RV','DINHEIRO',2),('FILIAL','2024-03-15','CC','DINHEIRO',100)",
      Nome());
  Proceda->MultiEmpresa.Text = "S";
  // A new form for each run, so dates typed before do not carry over. The lines are returned as a
  // copy, which a later run does not change.
  const auto rodar = [this](const QString& de, const QString& ate) {
    TMenuPafMeiosPagamentos f;
    f.InicioRelFormaPag->setText(de);
    f.FinalRelFormaPag->setText(ate);
    f.BtnPafFormaPagamentoSigaClick();
    return Proceda->MemoApoio;
  };
  QStringList l = rodar("15/03/2024", "15/03/2024");
  ASSERT_EQ(l.size(), 8) << l.join('\n').toStdString();
  EXPECT_TRUE(l[0].startsWith("15/03/2024 - DINHEIRO     Comprovant")) << l[0].toStdString();
  EXPECT_TRUE(l[1].endsWith(" 15,50"));
  EXPECT_TRUE(l[2].endsWith(" 17,50"));
  EXPECT_EQ(l[6], " SOMA TOTAL =      17,50");
  l = rodar("16/03/2024", "20/03/2024");
  // A period without payments still gives the heading and a zero total.
  EXPECT_EQ(l, (QStringList{QString::fromUtf8("TOTAL DO PERÍODO SOLICITADO:"), " SOMA TOTAL =       0,00", " "}));
  // A date that is not one: told, nothing printed.
  Bemafi32Chamadas().clear();
  rodar("32/03/2024", "20/03/2024");
  EXPECT_TRUE(Roteiro.Mostrou("está Incorreta"));
  EXPECT_TRUE(Bemafi32Chamadas().filter("Gerencial").isEmpty());
}

TEST_F(ArquivosPaf, VendasDoPeriodo) {
  PrepararArquivos();
  ConfiguracaoEcf().LaudoPaf = "ABC1234567";
  TMenuPafVendasDoPeriodo f;
  // A fixed clock makes the file name known in advance: ABC1234567, then 20240315, then 180102.
  f.Relogio = [] { return QDateTime(QDate(2024, 3, 15), QTime(18, 1, 2)); };
  const QString nome = "ABC123456720240315180102.txt";
  EXPECT_EQ(TMenuPafVendasDoPeriodo::NomeArquivo("ABC1234567", f.Relogio()), nome);
  f.InicioVdSintegra->setText("01/03/2024");
  f.FimVdSintegra->setText("15/03/2024");
  // Generators not built: nothing is written, and the operator is told.
  Roteiro.Responder("SIM");
  f.BtnVendasPeriodoSigaClick();
  EXPECT_TRUE(Modulos.contains("TFrmRelSintegraAtual.GerarSintegra|01/03/2024,15/03/2024,15/03/2024,LOJA," + nome))
      << Modulos.join('\n').toStdString();
  EXPECT_TRUE(Roteiro.Mostrou("Arquivo não pode ser gerado !!!"));
  // A generator that writes the file: it is signed.
  Vizinhos().ChamarModulo = [this](const QString& e, const QStringList& a) {
    Modulos << e + '|' + a.join(',');
    EscreverArquivo("txt/" + a.value(e.contains("Sped") ? 0 : 4), "|0000|SPED|\r\n");
    return true;
  };
  f.iniciospedfiscal->setText("01/03/2024");
  f.FimSpedFiscal->setText("15/03/2024");
  Roteiro.Responder("SIM");
  f.btnspeedfiscalClick();
  EXPECT_EQ(Modulos.last(), "TFrmSpedFiscal.GerarSpedPaf|" + nome + ",S,15/03/2024,15/03/2024,01/03/2024");
  QFile arquivo(PastaTxt() + nome);
  ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
  EXPECT_EQ(ConferenciaPaf::FalhasEad(arquivo.readAll(), ConfiguracaoEcf().ChaveEadPublica), QStringList{});
  // Two clicks so far, the Sintegra one that could not be generated and the Sped one: both are
  // logged.
  EXPECT_EQ(V("select count(*) from " + TFormProceda::TabelaLogDoMes(QDate(2024, 3, 15)) +
              " where operacao='Vendas do Periodo'"),
            "2");
  // Each file is told done once signed, and only then (its generator tells
  // nothing from the menu).
  const QString dito = "Arquivo (" + nome + ") Gerado no Diretório";
  EXPECT_EQ(Roteiro.Textos().count(dito), 1) << Roteiro.Textos().toStdString();
  // Forgets the earlier messages, so the count of one belongs to the next click.
  Roteiro.Limpar();
  Roteiro.Responder("SIM");
  f.BtnVendasPeriodoSigaClick();
  EXPECT_EQ(Roteiro.Textos().count(dito), 1) << Roteiro.Textos().toStdString();
  // The clock has not moved, so the second file has the same name and replaces the first. Opening
  // it again reads the new content from its start.
  arquivo.close();
  ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
  EXPECT_EQ(ConferenciaPaf::FalhasEad(arquivo.readAll(), ConfiguracaoEcf().ChaveEadPublica), QStringList{});
}

TEST_F(ArquivosPaf, EncerrantesRelatorioEArquivo) {
  PrepararArquivos();
  db->CriaBomba();
  db->CriaTanque();
  db->CriaMoviment();
  // The spaces around GASOLINA are kept in the printed report and trimmed in the file.
  Sql("insert into tanque (nome,material) values ('T1',' GASOLINA '),('T2','DIESEL')", Nome());
  Sql("insert into bomba (nome,tanque,bombamecanica,serie,encerranteinicial,encerrantefinal,marcalitros) values "
      "('02','T1','1','SB1',1234,1300,66),('01','T2','1','SB1',10,20,10)",
      Nome());
  // Rows 1 and 2 are to be written. Row 3 has another type and row 4 belongs to FILIAL, so each
  // must stay out of the file.
  Sql("insert into moviment (numero,bomba,tanque,data,emissao,iniciolitros,fimlitros,totallitros,tipo,empresa,"
      "cupom,nf,statusabastecimento,numerofabricacao) values "
      "('1','02','T1','2024-03-15','2024-03-15 08:30:05',12345.678,12380.878,35.2,'1','LOJA','77','','EMITIDO CF',"
      "'BE01'),('2','01','T2','2024-03-14','2024-03-14 07:00:00',10,20,10,'1','LOJA','','','PENDENTE',''),"
      "('3','01','T2','2024-03-14','2024-03-14 07:00:00',10,20,10,'2','LOJA','','','',''),"
      "('4','01','T2','2024-03-14','2024-03-14 07:00:00',10,20,10,'1','FILIAL','','','','')",
      Nome());
  // Stamped before the edit, so the new total of 36 no longer agrees with the stamp of row 1.
  Carimbar("moviment");
  Sql("update moviment set totallitros=36 where numero='1'", Nome());  // outside the program
  TMenuPafEncerrantes f;
  Roteiro.Responder("SIM");
  f.btEncerranteSigaClick();
  // The report comes in the order of the nozzles, 01 before 02, though they were inserted the
  // other way round. Its readings are those of bomba, without decimals.
  EXPECT_EQ(Proceda->MemoApoio.mid(3, 2),
            (QStringList{"Tanque=T2 Bomba=1 Bico=01 DIESEL  EI=00000010 EF=00000020 Vol=10litros",
                         "Tanque=T1 Bomba=1 Bico=02  GASOLINA   EI=00001234 EF=00001300 Vol=66litros"}));
  f.rbArquivo->setChecked(true);
  Proceda->MultiEmpresa.Text = "S";
  f.btEncerranteSigaClick();
  const QString arquivo = PastaTxt() + "Encerrante.txt";
  EXPECT_EQ(FalhasArquivo(arquivo), QStringList{}) << Roteiro.Textos().toStdString();
  // The table altered outside the program marks the legal name too.
  EXPECT_EQ(Registros(arquivo, "C1")[0][4], "Loja do Centro SA" + QString(33, '?'));
  const auto c2 = Registros(arquivo, "C2");
  ASSERT_EQ(c2.size(), 2);
  EXPECT_EQ(c2[0][5].trimmed() + "|" + c2[0][6].trimmed(), "01|DIESEL");
  // The reading 12345.678 is rounded to hundredths, giving 1234568 after the zeros, while the
  // volume 36 has three decimals and gives 36000. GASOLINA and twelve marks fill twenty positions.
  EXPECT_EQ(c2[1][2].trimmed() + "|" + c2[1][9] + "|" + c2[1][17] + "|" + c2[1][6], "SB1|000000001234568|0000036000|GASOLINA????????????");
}

TEST_F(ArquivosPaf, ManutencaoDeBomba) {
  PrepararArquivos();
  db->CriaRegSubstPlBomba();
  // The first two rows sit on the edges of the period, midnight of its first day and the last
  // second of its last. The third is one second too late, and the last belongs to LOJA.
  Sql("insert into regsubstplbomba (empresa,bomba,bico,data,motinterv,cnpjinterv,cpfinterv,numlacrerem,numlacrenov,"
      "encerraantsub,encerraapossub) values "
      "('FILIAL','2','5','2024-03-01 00:00:00','TROCA','12345678000195','12345678909','L1','L2','1234','1240'),"
      "('FILIAL','3','1','2024-03-15 23:59:59','AJUSTE','12345678000195','12345678909','L3','L4','7','8'),"
      "('FILIAL','3','1','2024-03-16 00:00:00','FORA','','','','','',''),"
      "('LOJA','1','1','2024-03-05 10:00:00','OUTRA EMPRESA','','','','','','')",
      Nome());
  Proceda->MultiEmpresa.Text = "S";
  // The company chosen here filters the rows, fills the header and ends the file name.
  Proceda->EmpresaPadrao.Text = "FILIAL";
  bool aberto = false;
  auto m = Menu("Lume Negro", [&](QDialog& d) {
    aberto = true;
    d.findChild<QLineEdit*>("InicioManutBomba")->setText("01/03/2024");
    d.findChild<QLineEdit*>("FinalManutBomba")->setText("15/03/2024");
    d.findChild<QPushButton*>("BtnGerar")->click();
    EXPECT_FALSE(d.isVisible());
  });
  // Noted before the sub-form opens, to check below that the menu is back in its place when the
  // form closes.
  const int x = m->x();
  m->BtnBombaClick();
  EXPECT_TRUE(aberto);
  EXPECT_EQ(m->x(), x);
  const QString arquivo = PastaTxt() + "ManutencaoBombaCombustFILIAL.txt";
  EXPECT_EQ(FalhasArquivo(arquivo), QStringList{}) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(Roteiro.Mostrou("Arquivo Gerado (")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Registros(arquivo, "B1")[0][1] + "|" + Registros(arquivo, "B1")[0][4].trimmed(),
            "44555666000177|Filial da Praia");
  const auto b2 = Registros(arquivo, "B2");
  ASSERT_EQ(b2.size(), 2);
  // Pump 2 and nozzle 5 become 002 and 005, and the reading 1234 is padded to fifteen digits
  // without decimals.
  EXPECT_EQ(b2[0][2] + b2[0][3] + "|" + b2[0][4] + b2[0][5] + "|" + b2[0][8] + "|" + b2[0][11],
            "002005|20240301000000|12345678909|000000000001234");
  // The last second of the final day is kept, so the end date covers its whole day.
  EXPECT_EQ(b2[1][4] + b2[1][5], "20240315235959");
}

}  // namespace

namespace {

// Every form of these files fits the screen the run gives, each control
// whole inside it; with VARNEL_TELAS_PAF set, their pictures are saved in
// that folder.
TEST_F(ArquivosPaf, FormulariosCabemNaTela) {
  PrepararArquivos();
  const QRect tela = QGuiApplication::primaryScreen()->geometry();
  // An unset variable gives an empty string, and then no picture is saved.
  const QString pasta = QString::fromLocal8Bit(qgetenv("VARNEL_TELAS_PAF"));
  TMenuPafEstoque estoque;
  TMenuPafDavEmitidos dav;
  TMenuPafMeiosPagamentos meios;
  TMenuPafVendasDoPeriodo vendas;
  TMenuPafEncerrantes encerrantes;
  TMenuPafManutencaoBombaCombust bomba;
  // The element type is spelled out because the addresses are of six different classes, from which
  // a common one would not be deduced.
  for (QDialog* d : std::initializer_list<QDialog*>{&estoque, &dav, &meios, &vendas, &encerrantes, &bomba}) {
    // Shown before measuring, since a form not yet shown has no frame and its layout may not have
    // placed the controls.
    Ativar(d);
    EXPECT_TRUE(tela.contains(d->frameGeometry())) << d->objectName().toStdString();
    // Goes through nested children too. Hidden controls and those of no size are passed over, so a
    // panel that starts hidden is not measured here.
    for (QWidget* w : d->findChildren<QWidget*>())
      if (w->isVisible() && !w->rect().isEmpty()) {
        // A control's position is relative to its parent, so it is mapped to the form before the
        // comparison.
        EXPECT_TRUE(d->rect().contains(QRect(w->mapTo(d, QPoint(0, 0)), w->size())))
            << d->objectName().toStdString() << " " << w->objectName().toStdString();
      }
    if (!pasta.isEmpty()) d->grab().save(pasta + "/" + d->objectName() + ".png");
    // Closed before the next one opens, so that one form at a time is on the screen.
    d->close();
  }
}

}  // namespace
