// The service invoice print form, printed to PDF and read back: the totals
// covered on every page but the last, the line values, the instalment vagas
// of both groups and the layout's tolerant and strict readings.
#include "platform/banco.h"
#include "printing/impressao_teste.h"
#include "printing/telas/nota_servico.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"

namespace {

// The fixture fills the invoice row and leaves detalhe empty, so a test must insert its own
// service lines before it calls Monta.
class NotaServico : public TesteImpressao {
protected:
  void SetUp() override {
    TesteImpressao::SetUp();
    Conectar();
    TGenericoDb db;
    // Member function pointers let one loop run the five creation routines; the tables have to
    // exist before the insert below.
    for (auto cria : {&TGenericoDb::CriaLocConfigNF, &TGenericoDb::CriaLocConfigNS, &TGenericoDb::CriaLocImpNFS,
                      &TGenericoDb::CriaLocTstNF, &TGenericoDb::CriaTmpDetalhe})
      (db.*cria)(Proceda.get());
    Proceda->Decimais.Text = QStringLiteral("2");
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
    // The instalment amounts tell group and place apart: 101 is the first fatura, 203 the third
    // duplicata.
    Proceda->VarnelLocal.Executar(QStringLiteral(
        "insert into impnfs (cliente,emissao,iss,irrf,valorservicos,valortotal,fatura1,valorfatura1,fatura2,"
        "valorfatura2,fatura3,valorfatura3,duplicata1,valorduplicata1,duplicata2,valorduplicata2,duplicata3,"
        "valorduplicata3,issaliquota,retido) values ('OFICINA MODELO','2026-12-10',12.34,5.67,1000.5,1234.56,"
        "'FAT-1',101,'FAT-2',102,'FAT-3',103,'DUP-1',201,'DUP-2',202,'DUP-3',203,5,7.5)"));
  }
  void Linhas(int n) {
    // Quantity 1 at 10 totals 10 on each line, and the word SERVICO appears once a line, so
    // counting it counts the lines printed.
    for (int i = 1; i <= n; ++i)
      Proceda->Tmp.Executar(QStringLiteral("insert into detalhe (codigo,detalhada,unidade,qtde,precovenda,total) "
                                           "values ('S%1','SERVICO %1','HR',1,10,10)")
                                .arg(i));
  }
  // There is no where clause, so the change reaches every row of configns and stays until a later
  // call in the same test replaces it. The text goes into the statement as it is, so string values
  // bring their own quotes.
  void Layout(const QString& atribuicoes) {
    Proceda->VarnelLocal.Executar(QStringLiteral("update configns set ") + atribuicoes);
  }
};

TEST_F(NotaServico, TotaisCobertosAteAUltimaPagina) {
  Linhas(30);
  TQrNotaServico nota;
  // Two labels receive the same number, which is why each page is expected to hold it twice.
  nota.QrNumeroNota = nota.QrNumeroNota2 = QStringLiteral("000077");
  ASSERT_TRUE(nota.Monta());
  int paginas = 0;
  const auto w = Imprimir(nota, QStringLiteral("tres"), &paginas);
  ASSERT_EQ(paginas, 3);
  for (int p = 1; p <= 3; ++p) {
    SCOPED_TRACE(p);
    // The header and footer repeat on every page.
    EXPECT_EQ(Contar(w, p, QStringLiteral("000077")), 2);
    EXPECT_EQ(Contar(w, p, QStringLiteral("MODELO")), 1);
    // Four masks stand for the four totals checked below: pages 1 and 2 show four masks and no
    // amounts, page 3 the reverse.
    EXPECT_EQ(Contar(w, p, QStringLiteral("XXXXXXX")), p < 3 ? 4 : 0);
    for (const char* valor : {"12,34", "5,67", "1.000,50", "1.234,56"})
      EXPECT_EQ(Contar(w, p, QLatin1String(valor)), p < 3 ? 0 : 1) << valor;
    // The retention block prints on every page.
    EXPECT_EQ(Contar(w, p, QStringLiteral("7,50")), 1);
    EXPECT_EQ(Contar(w, p, QStringLiteral("5,00")), 1);
  }
  EXPECT_EQ(Contar(w, 1, QStringLiteral("SERVICO")) + Contar(w, 2, QStringLiteral("SERVICO")) +
                Contar(w, 3, QStringLiteral("SERVICO")),
            30);
  // One page: the totals print, the services value in the company's decimals.
  Proceda->Tmp.Executar(QStringLiteral("delete from detalhe"));
  Linhas(1);
  // With three decimals 1000.5 prints as 1.000,500, while the invoice total keeps two and stays
  // 1.234,56.
  Proceda->Decimais.Text = QStringLiteral("3");
  TQrNotaServico uma;
  ASSERT_TRUE(uma.Monta());
  const auto u = Imprimir(uma, QStringLiteral("uma"), &paginas);
  ASSERT_EQ(paginas, 1);
  EXPECT_EQ(Contar(u, 1, QStringLiteral("XXXXXXX")), 0);
  EXPECT_EQ(Contar(u, 1, QStringLiteral("1.000,500")), 1);
  EXPECT_EQ(Contar(u, 1, QStringLiteral("1.234,56")), 1);
}

TEST_F(NotaServico, LinhaComAcrescimoEPrecoProprio) {
  // Both rows store a total of 0, so the printed totals must be worked out. S1 is 100 + 10 = 110,
  // times 2 = 220. S2 has its own price of 50, so 3 times 50 = 150 and not 330.
  Proceda->Tmp.Executar(QStringLiteral(
      "insert into detalhe (codigo,detalhada,unidade,qtde,precovenda,acrescimo,total,precounitario) values "
      "('S1','REVISAO','HR',2,100,10,0,null),('S2','TROCA','UN',3,100,10,0,50)"));
  TQrNotaServico nota;
  ASSERT_TRUE(nota.Monta());
  const auto w = Imprimir(nota, QStringLiteral("linhas"));
  const PalavraPdf* revisao = Achar(w, 1, QStringLiteral("REVISAO"));
  const PalavraPdf* troca = Achar(w, 1, QStringLiteral("TROCA"));
  ASSERT_TRUE(revisao && troca);
  // Two words count as being on one printed line when their y1 differ by less than 3.
  const auto naLinha = [&w](const PalavraPdf* linha, const QString& texto) {
    return std::any_of(w.begin(), w.end(), [&](const PalavraPdf& p) {
      return p.texto == texto && std::abs(p.y1 - linha->y1) < 3;
    });
  };
  EXPECT_TRUE(naLinha(revisao, QStringLiteral("110,00")));
  EXPECT_TRUE(naLinha(revisao, QStringLiteral("220,00")));
  // A line with its own unit price totals at that price.
  EXPECT_TRUE(naLinha(troca, QStringLiteral("110,00")));
  EXPECT_TRUE(naLinha(troca, QStringLiteral("150,00")));
}

TEST_F(NotaServico, SlotsDeFaturasPelaQuantidadeDoLayout) {
  Linhas(1);
  // The counts are quoted text, as the column is read. '4' asks for more than the three places the
  // form has and yields 3.
  const struct {
    const char* qtde;
    int vagas;
  } casos[] = {{"'2'", 2}, {"'0'", 0}, {"'4'", 3}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.qtde);
    Layout(QStringLiteral("qtdefaturas=") + QLatin1String(c.qtde));
    TQrNotaServico nota;
    ASSERT_TRUE(nota.Monta());
    const auto w = Imprimir(nota, QStringLiteral("vagas%1").arg(c.vagas));
    for (int n = 1; n <= 3; ++n) {
      EXPECT_EQ(Contar(w, 1, QStringLiteral("FAT-%1").arg(n)), n <= c.vagas ? 1 : 0) << n;
      EXPECT_EQ(Contar(w, 1, QStringLiteral("DUP-%1").arg(n)), n <= c.vagas ? 1 : 0) << n;
    }
  }
  // A NULL place is 0, never a failure; a count that is no whole number stops
  // the print with a message.
  Layout(QStringLiteral("qtdefaturas='4', clileft=null, clitop=null"));
  TQrNotaServico nulo;
  ASSERT_TRUE(nulo.Monta());
  const TBandaRelatorio& cabecalho = nulo.LayoutRelatorio().Bandas.front();
  const auto cliente = std::find_if(cabecalho.Campos.begin(), cabecalho.Campos.end(),
                                    [](const TCampoRelatorio& c) { return c.Nome == QLatin1String("QrCliente"); });
  ASSERT_NE(cliente, cabecalho.Campos.end());
  // Both NULL coordinates read as 0, while the width of 490 shows that the rest of the field is
  // left alone.
  EXPECT_EQ(QPoint(cliente->Left, cliente->Top), QPoint(0, 0));
  EXPECT_EQ(cliente->Width, 490);
  Layout(QStringLiteral("qtdefaturas='X'"));
  TQrNotaServico errado;
  EXPECT_FALSE(errado.Monta());
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("não é um número inteiro"))) << Roteiro.Textos().toStdString();
}

}  // namespace
