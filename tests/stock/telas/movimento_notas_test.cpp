// The movement form's labels and bill duplicates: the customers of every
// listed document on label rows of the configured width, and one duplicate
// per title of the document with the bill number before "-F"; no titles,
// no bill.
#include <QApplication>
#include <QTableWidget>

#include "platform/impressora_relatorio.h"
#include "printing/fatura_especial.h"
#include "printing/pre_impressao_relatorio.h"
#include "printing/telas/pre_imprime_novo.h"
#include "schema/generico_db.h"
#include "shared/dados/configuracao.h"
#include "stock/movimento_teste.h"
#include "stock/telas/grade_documentos.h"
#include "stock/telas/estoque_saida.h"
#include "stock/telas/grade_documentos.h"

namespace {

// Runs the movement form against seeded sales and checks what it prints. Each test inserts its
// rows first and then opens the form, so the document grid is filled from them. Reports reach the
// hook set in SetUp, which keeps their names and, for a bill, its titles and page count. The tests
// compare these captures with the work tables that the printing fills.
class NotasMovimento : public MovimentoTeste {
protected:
  void SetUp() override {
    MovimentoTeste::SetUp();
    modulo->CriaLocConfigGrL();
    modulo->CriaTmpEtiqueta();
    modulo->CriaLocImpDup();
    modulo->CriaLocConfigDp();
    Direitos({"vendaver", "VendaIncluir", "vendaalterar", "VendaValor", "movimentooutrosver",
              "movimentovendedorloginver"});
    // The hook captures this fixture, so TearDown has to clear it before the object goes away. The
    // cast gives null for reports other than the bill, which then leave Faturas and PaginasFatura
    // untouched; a later bill overwrites both.
    RelatorioMostrado() = [this](TRelatorio& r) {
      Mostrados << r.objectName();
      if (auto* f = qobject_cast<TFaturaEspecial*>(&r)) {
        Faturas = f->Titulos;
        PaginasFatura = r.Paginas().Quantidade();
      }
    };
  }
  void TearDown() override {
    RelatorioMostrado() = nullptr;
    // Deleting null does nothing, so this also holds for tests that never opened the preview or
    // the form.
    delete PreImprimeNovo.data();
    delete janela;
    MovimentoTeste::TearDown();
  }
  // Call it once per test: a second call would overwrite janela and leak the first form.
  void Abrir() {
    janela = new TEstoqueSaida;
    janela->resize(1280, 760);
    janela->show();
    QApplication::processEvents();
  }
  TEstoqueSaida* janela = nullptr;
  QStringList Mostrados;
  std::vector<TTituloFaturaEspecial> Faturas;
  int PaginasFatura = 0;
};

TEST_F(NotasMovimento, EtiquetasDosDocumentosListados) {
  ExecutaSqlLocal(QStringLiteral("update configgrl set EtqColuna=3"), true);
  for (int i = 1; i <= 6; ++i) {
    Rede(QStringLiteral("insert into cliente (fantasia,nome,endereco,bairro,cidade,uf,cep) values "
                        "('C%1','CLIENTE %1','Rua %1','Centro','Salvador','BA','40000-000')")
             .arg(i));
    // arg() replaces every %1 in the text, so document VN-00000003/26 belongs to customer C3.
    Rede(QStringLiteral("insert into venda (empresa,numero,maquina,cliente,data,tipo,total) values "
                        "('LOJA','VN-0000000%1/26','01','C%1',curdate(),'1',10)")
             .arg(i));
  }
  Abrir();
  ASSERT_EQ(janela->DbgVenda->rowCount() >= 6, true);
  ASSERT_TRUE(janela->MontaEtiqueta());
  EXPECT_EQ(Mostrados, QStringList{QStringLiteral("MalaDireta")});
  // Six customers at three labels a row fill exactly two rows.
  EXPECT_EQ(Proceda->ValorSql(QStringLiteral("select count(*) from etiqueta"), &Proceda->Tmp), "2");
  EXPECT_EQ(Proceda->ValorSql(QStringLiteral("select count(*) from etiqueta where etiqueta3<>'' and etiqueta4=''"),
                              &Proceda->Tmp),
            "2");
}

TEST_F(NotasMovimento, DuplicatasDasParcelasDoDocumento) {
  Rede("insert into cliente (fantasia,nome,endereco,cidade,uf) values ('JOAO','JOAO DA SILVA','Rua A','Salvador','BA')");
  Rede("insert into venda (empresa,numero,maquina,cliente,data,tipo,total) values "
       "('LOJA','VN-00000001/26','01','JOAO',curdate(),'1',1000)");
  Rede("insert into venda (empresa,numero,maquina,cliente,data,tipo,total) values "
       "('LOJA','VN-00000002/26','01','JOAO',curdate(),'1',30)");
  // A title is tied to its sale by the document number before "-F"; VN-00000002/26 gets none.
  for (const char* d : {"VN-00000001/26-F01", "VN-00000001/26-F02"})
    Rede(QStringLiteral("insert into recpag (empresa,maquina,documento,cliente,valorprevisto,tipo,datavencimento,"
                        "datadocumento) values ('LOJA','01','%1','JOAO',15,'2',curdate(),curdate())")
             .arg(QLatin1String(d)));
  Abrir();
  int comTitulos = -1, semTitulos = -1;
  for (int i = 0; i < janela->DbgVenda->rowCount(); ++i) {
    // Selecting a document reloads the titles grid, so its row count tells the two sales apart
    // without relying on the list order.
    ASSERT_TRUE(janela->SelecionarDocumento(i));
    (janela->DbgRecPag->rowCount() > 0 ? comTitulos : semTitulos) = i;
  }
  ASSERT_GE(semTitulos, 0);
  ASSERT_GE(comTitulos, 0);
  // The scan leaves its last row selected, so the wanted document is selected again.
  ASSERT_TRUE(janela->SelecionarDocumento(semTitulos));
  EXPECT_FALSE(janela->BtFaturaClick());
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral(", Não existe Pagamentos Associados Impossível Imprimir Fatura.")));
  ASSERT_TRUE(janela->SelecionarDocumento(comTitulos));
  // The complete bill: one per title, the retained taxes on the total.
  EXPECT_TRUE(janela->FaturaCompleta(1, 0.65, 3, QStringLiteral("V")));
  // Stops here on a wrong count, since the loop below would pass on an empty list.
  ASSERT_EQ(Faturas.size(), 2u);
  EXPECT_EQ(PaginasFatura, 2);
  for (const TTituloFaturaEspecial& f : Faturas) {
    // The rates apply to the sale's total of 1000, not to the titles of 15: 1% is 10,00, 0.65% is
    // 6,50 and 3% is 30,00, leaving 953,50.
    EXPECT_EQ(f.QrCSLL, "10,00");
    EXPECT_EQ(f.QrPIS, "6,50");
    EXPECT_EQ(f.QrCOFINS, "30,00");
    EXPECT_EQ(f.QrLiquido, "953,50");
    EXPECT_EQ(f.QrFatura, "VN-00000001/26");
  }
  EXPECT_TRUE(janela->BtFaturaClick());
  EXPECT_EQ(Proceda->ValorSql(QStringLiteral("select count(*) from impdup"), &Proceda->VarnelLocal), "2");
  // In LIKE the underscore matches one character, covering F01 and F02; Cliente holds the
  // customer's nome, not the fantasia JOAO.
  EXPECT_EQ(Proceda->ValorSql(QStringLiteral("select count(*) from impdup where Fatura='VN-00000001/26' and "
                                             "Duplicata like 'VN-00000001/26-F0_' and Cliente='JOAO DA SILVA'"),
                              &Proceda->VarnelLocal),
            "2");
}

}  // namespace
