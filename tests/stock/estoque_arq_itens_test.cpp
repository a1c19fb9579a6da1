// Document lines against the private server: what posting a line does to the
// stock balance, lots, serials and the header; the defaults of a new line and
// the guards before a saved line is changed; two terminals posting lines of
// one product at once.
#include <thread>

#include "movimento_teste.h"
#include "platform/sonda_banco.h"
#include "shared/dados/nucleo.h"
#include "shared/escrita_rede.h"
#include "shared/rotinas_data.h"
#include "stock/dados/itens_dados.h"
#include "stock/dados/movimento_dados.h"
#include "support/outra_estacao.h"

namespace {

class ItensNoBanco : public MovimentoTeste {};

struct CasoSaldo {
  const char* legenda;
  const char* unidade;  // of the line; the product is kept in "UN"
  bool servico;
  bool outraEmpresa;    // the line moves the stock of company "02"
  double qtde;
  double esperadoLoja, esperado02;
};

TEST_F(ItensNoBanco, SaldoPorTipoUnidadeServicoEEmpresa) {
  Rede("update unidade set relacao=12,unidade='UN' where descricao='CX'");
  const CasoSaldo casos[] = {
      {"Venda", "UN", false, false, 5, 95, 100},
      {"Venda", "CX", false, false, 2, 76, 100},
      {"Compra", "CX", false, false, 2, 124, 100},
      {"Compra", "UN", false, false, 10, 110, 100},
      {"Devolução do Cliente", "UN", false, false, 3, 103, 100},
      {"Perdas", "UN", false, false, 1, 99, 100},
      {"Venda", "UN", true, false, 5, 100, 100},
      {"Compra", "UN", true, false, 5, 100, 100},
      {"Orçamento", "UN", false, false, 5, 100, 100},
      {"Frete / Remessa", "UN", false, false, 5, 100, 100},
      {"Pedido para Fornecedor", "UN", false, false, 5, 100, 100},
      {"Pré-Pedido", "UN", false, false, 5, 100, 100},
      {"Expedição", "UN", false, false, 5, 100, 100},
      {"Venda", "UN", false, true, 5, 100, 95},
  };
  int n = 0;
  for (const CasoSaldo& c : casos) {
    SCOPED_TRACE(std::string(c.legenda) + " " + c.unidade);
    const QString codigo = QStringLiteral("P%1").arg(++n);
    const QString tipo = c.servico ? QStringLiteral("Serviço") : QStringLiteral("Produto");
    Produto(codigo, 100, "UN", "LOJA", tipo);
    Produto(codigo, 100, "UN", "02", tipo);
    form.Legenda = QString::fromUtf8(c.legenda);
    form.Tabela = TabelaDoCabecalho(form.Legenda);
    form.Itens = form.Tabela + "det";
    NovoDocumento();
    ASSERT_TRUE(arq->VendaDetAfterInsert());
    arq->Item.Codigo = codigo;
    arq->Item.Descricao = "PRODUTO " + codigo;
    arq->Item.Unidade = c.unidade;
    arq->Item.Qtde = c.qtde;
    arq->Item.PrecoVenda = 10;
    arq->Item.Total = 10 * c.qtde;
    if (c.outraEmpresa) arq->Item.EmpresaBaixa = "02";
    ASSERT_TRUE(arq->GravarItem()) << Roteiro.Textos().toStdString();
    EXPECT_DOUBLE_EQ(Saldo(codigo), c.esperadoLoja);
    EXPECT_DOUBLE_EQ(Saldo(codigo, "02"), c.esperado02);
    EXPECT_EQ(form.Status, "Gravado");
  }
  if (::testing::Test::HasFailure()) return;
  // A service's purchase changes nothing in its product row either.
  EXPECT_EQ(ValorRede("select count(*) from estoque where codigo='P8' and validade is not null"), "0");
  EXPECT_EQ(ValorRede("select count(*) from estoque where codigo='P3' and empresa='LOJA' and validade is not null"),
            "1");
}

TEST_F(ItensNoBanco, EdicaoMoveSoADiferencaEOTotalSegue) {
  Rede("update unidade set relacao=12,unidade='UN' where descricao='CX'");
  Produto("A", 50);
  Produto("B", 0);
  NovoDocumento();
  ASSERT_TRUE(NovaLinha("A", 5));
  const qint64 linha = arq->Item.Recno;
  EXPECT_DOUBLE_EQ(Saldo("A"), 45);
  ASSERT_TRUE(MudarQtde(linha, 3));
  EXPECT_DOUBLE_EQ(Saldo("A"), 47);
  EXPECT_DOUBLE_EQ(NumeroRede("select total from venda where recno=" + QString::number(arq->Venda.Recno)), 30);
  EXPECT_DOUBLE_EQ(arq->Venda.Total, 30);
  EXPECT_EQ(arq->UltimoVendedorItem, "");

  // A purchase in boxes of 12, then one box more.
  form.Legenda = "Compra";
  NovoDocumento("FORNECEDOR");
  ASSERT_TRUE(NovaLinha("B", 2, "CX", 120));
  EXPECT_DOUBLE_EQ(Saldo("B"), 24);
  ASSERT_TRUE(MudarQtde(arq->Item.Recno, 3));
  EXPECT_DOUBLE_EQ(Saldo("B"), 36);
  // The purchase price of the product's unit: 120 a box is 10 a unit.
  EXPECT_DOUBLE_EQ(NumeroRede("select precocompra from estoque where codigo='B'"), 10);

  // A unit not registered: told, and nothing of the line is written.
  const QString linhas = ValorRede("select count(*) from vendadet");
  EXPECT_FALSE(NovaLinha("B", 1, "PC"));
  EXPECT_TRUE(Roteiro.Mostrou("Unidade não Cadastrada !!!"));
  EXPECT_EQ(ValorRede("select count(*) from vendadet"), linhas);
  EXPECT_DOUBLE_EQ(Saldo("B"), 36);
}

// A purchase paid in two payables of 190,00, edited: ten of A at 20,00 become
// twelve and the document 420,00. Asked, the open payables follow (210,00
// each); answered "NÃO", they stay as they were, the difference told in the
// question; with one paid, the open one takes the rest; with none open, the
// user is told to set them in the ledger.
TEST_F(ItensNoBanco, ParcelasSeguemONovoTotalDoDocumento) {
  Direitos({"VendaMudaVendaPaga"});
  form.Legenda = "Compra";
  Produto("A", 0);
  Produto("B", 0);
  NovoDocumento("FORNECEDOR");
  ASSERT_TRUE(NovaLinha("A", 10, "UN", 20));
  const qint64 linha = arq->Item.Recno;
  ASSERT_TRUE(NovaLinha("B", 4, "UN", 45));
  ASSERT_DOUBLE_EQ(arq->Venda.Total, 380);
  const QString numero = arq->Venda.Numero;
  for (const char* f : {"-F01", "-F02"})
    Rede("insert into recpag (documento,empresa,maquina,tipo,cliente,valorprevisto,datavencimento) values ('" + numero +
         f + "','LOJA'," + (arq->Venda.Maquina.isEmpty() ? QString("null") : "'" + arq->Venda.Maquina + "'") +
         ",'1','FORNECEDOR',190,'2027-03-01')");
  const auto parcelas = [&] {
    return ValorRede("select group_concat(concat(tipo,' ',format(valorprevisto,2)) order by documento) from recpag");
  };
  arq->Debitos(QString());
  ASSERT_EQ(arq->RecPag.size(), 2);

  Roteiro.Responder("SIM");
  ASSERT_TRUE(MudarQtde(linha, 12)) << Roteiro.Textos().toStdString();
  EXPECT_DOUBLE_EQ(arq->Venda.Total, 420);
  EXPECT_TRUE(Roteiro.Mostrou("ANA, o total do documento [" + numero + "] passou a [420,00] e as suas parcelas somam "
                              "[380,00], deseja ajustar as parcelas em aberto ao novo total ?"))
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(parcelas(), "1 210.00,1 210.00");
  ASSERT_EQ(arq->RecPag.size(), 2);
  EXPECT_DOUBLE_EQ(arq->RecPag[0].ValorPrevisto + arq->RecPag[1].ValorPrevisto, 420);

  // "NÃO": they stay, as the question said.
  Roteiro.Limpar();
  Roteiro.Responder("NAO");
  ASSERT_TRUE(MudarQtde(linha, 11));
  EXPECT_TRUE(Roteiro.Mostrou("passou a [400,00] e as suas parcelas somam [420,00]")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(parcelas(), "1 210.00,1 210.00");

  // The first paid: the second takes what is left to pay.
  Rede("update recpag set tipo='3',datapagamento='2027-01-15',valorreal=210 where documento='" + numero + "-F01'");
  arq->Debitos(QString());
  Roteiro.Responder("SIM");
  ASSERT_TRUE(MudarQtde(linha, 10));
  EXPECT_EQ(parcelas(), "3 210.00,1 170.00") << Roteiro.Textos().toStdString();

  // Both paid: nothing open to follow, told.
  Rede("update recpag set tipo='3',datapagamento='2027-01-15',valorreal=170 where documento='" + numero + "-F02'");
  arq->Debitos(QString());
  Roteiro.Limpar();
  ASSERT_TRUE(MudarQtde(linha, 9));
  EXPECT_TRUE(Roteiro.Mostrou("passou a [360,00] e as suas parcelas somam [380,00], acerte as parcelas no Módulo "
                              "Financeiro !!!"))
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(parcelas(), "3 210.00,3 170.00");
}

TEST_F(ItensNoBanco, LinhaDeVendaEmSeisComandosQualquerQueSejaODocumento) {
  // From the second line on, a sold line costs the same statements whatever
  // the document's length and the line's unit: the product read by the
  // checks (with the unit's relation and the company's tax options), then
  // the write (the line, answered with its share of the document's sums;
  // the balance; the header, while it holds the total those sums were kept
  // with). The customer's price table is read once. (With the size/colour
  // register, which the checks read with the product.)
  modulo->CriaGrade();
  Rede("update unidade set relacao=12,unidade='UN' where descricao='CX'");
  Produto("A", 1000);
  NovoDocumento();
  QList<qint64> comandos;
  for (int i = 0; i < 12; ++i) {
    SondaDoBanco() = SondaBanco{};
    ASSERT_TRUE(NovaLinha("A", 1, i % 2 ? "CX" : "UN")) << Roteiro.Textos().toStdString();
    comandos << SondaDoBanco().Comandos;
  }
  SondaDoBanco() = SondaBanco{};
  EXPECT_EQ(comandos.mid(1), QList<qint64>(11, 6));
  EXPECT_EQ(comandos.first(), 8);
  EXPECT_DOUBLE_EQ(Saldo("A"), 1000 - 6 - 6 * 12);
  EXPECT_DOUBLE_EQ(NumeroRede("select total from venda where recno=" + QString::number(arq->Venda.Recno)), 120);
  EXPECT_EQ(ValorRede("select count(*) from vendadet"), "12");
  // The next document of the same customer, who has no price table, does
  // not ask for it again; another customer's first line does.
  QList<qint64> primeiras;
  for (const char* cliente : {"JOAO", "MARIA"}) {
    NovoDocumento(cliente);
    SondaDoBanco() = SondaBanco{};
    ASSERT_TRUE(NovaLinha("A", 1)) << Roteiro.Textos().toStdString();
    primeiras << SondaDoBanco().Comandos;
  }
  SondaDoBanco() = SondaBanco{};
  EXPECT_EQ(primeiras, (QList<qint64>{7, 8}));
}

// A document's sums are kept from one line to the next: a new line adds its
// own share (read back as written, to four places), and the header comes out
// as a sum over all its lines gives it, ST and odd values included. A line
// another terminal adds (its post rewrites the header's total) counts at the
// next line, and so does a line changed.
TEST_F(ItensNoBanco, SomasGuardadasDeLinhaEmLinhaSaoAsDeTodasAsLinhas) {
  modulo->CriaTributo();
  Rede("insert into tributo (codigo) values ('010'),('060')");
  Produto("A", 1000);
  NovoDocumento();
  const auto postar = [](TEstoqueArq& a, double qtde, double preco, double vlipi, double vldesconto, double st,
                         double mva, const char* sittrib) {
    if (!a.VendaDetAfterInsert()) return false;
    a.Item.Codigo = "A";
    a.Item.Descricao = "PRODUTO A";
    a.Item.Unidade = "UN";
    a.Item.Qtde = qtde;
    a.Item.PrecoVenda = preco;
    a.Item.Total = qtde * preco;
    a.Item.VlIpi = vlipi;
    a.Item.VlDesconto = vldesconto;
    a.Item.IcmsSubstituicao = st;
    a.Item.Mva = mva;
    a.Item.SitTrib = sittrib;
    return a.GravarItem();
  };
  const auto comoTodas = [this](const char* passo) {
    const SomasItens s = TMovimentoDados(AtalhosHub::hub().VarnelRede).Somas("vendadet", "LOJA", arq->Venda.Numero);
    const TCabecalhoMovimento& v = arq->Venda;
    EXPECT_DOUBLE_EQ(arq->Venda.Total, TotalDesconto("Venda", s, {v.Importacao, v.AcrescimoTotal, v.DescontoTotal,
                                                                   v.Frete}, 0, s.StSem060, false))
        << passo;
    EXPECT_NEAR(NumeroRede("select total from venda where recno=" + QString::number(v.Recno)), v.Total, 0.00005)
        << passo;
  };
  const struct {
    double qtde, preco, vlipi, vldesconto, st, mva;
    const char* sittrib;
  } linhas[] = {{3, 3.33333, 0.1, 0, 17, 0.4, "010"},        {1, 0.1, 0, 0.05, 0, 0, "060"},
                {7, 1.0 / 3, 1.25, 0.33333, 18, 0.35, " 060"}, {2, 19.99, 0, 0, 12, 0, "010"},
                {0.125, 8.888888, 0.00004, 0, 4.5, 1.25, ""},  {1, 0, 0, 0, 0, 0, "010"}};
  for (const auto& l : linhas)
    ASSERT_TRUE(postar(*arq, l.qtde, l.preco, l.vlipi, l.vldesconto, l.st, l.mva, l.sittrib))
        << Roteiro.Textos().toStdString();
  comoTodas("linhas novas");

  // Another terminal adds a line to the same document.
  TEstoqueArq outro(form);
  outro.EstoqueArqCreate();
  ASSERT_TRUE(outro.Posicionar(arq->Venda.Recno));
  ASSERT_TRUE(postar(outro, 2, 5.55, 0, 0, 17, 0.4, "010")) << Roteiro.Textos().toStdString();
  ASSERT_TRUE(postar(*arq, 1, 2, 0, 0, 0, 0, "010")) << Roteiro.Textos().toStdString();
  comoTodas("linha de outro terminal");
  EXPECT_EQ(ValorRede("select count(*) from vendadet"), "8");

  // A line changed, then a new one.
  ASSERT_TRUE(MudarQtde(arq->Itens().first().Recno, 10));
  ASSERT_TRUE(postar(*arq, 4, 0.25, 0.5, 0, 17, 0.4, "010")) << Roteiro.Textos().toStdString();
  comoTodas("linha alterada");
}

// Another station posts a line on the same document (its line and its raise
// of the header's total committed) while this one's post is under way: just
// before the first line's write reads the document's sums (all the lines
// summed), and just before a later line's write puts the header's total
// from the sums kept and its line's share (written only while the header
// holds the total they were kept with; then all the lines are summed). The
// header's total is then its lines' (before, the sums were read from the
// write's snapshot and the other station's line was written out of the
// total).
TEST_F(ItensNoBanco, LinhaDeOutraEstacaoDuranteAPostagemEntraNoTotal) {
  Produto("A", 1000);
  const struct {
    const char* leitura;  // the statement the other station posts before
    int linhasAntes;      // this document's lines posted before
  } casos[] = {{"select coalesce(sum(", 0}, {"update venda set", 2}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.leitura);
    NovoDocumento();
    for (int i = 0; i < c.linhasAntes; ++i) ASSERT_TRUE(NovaLinha("A", 1)) << Roteiro.Textos().toStdString();
    const QString numero = arq->Venda.Numero, recno = QString::number(arq->Venda.Recno);
    TOutraEstacao outra(AtalhosHub::hub().VarnelRede);
    ASSERT_FALSE(HasFatalFailure());
    outra.EnviarAntesDe(c.leitura,
                        {"insert into vendadet (numero,empresa,codigo,descricao,unidade,qtde,precovenda,total,tipo) "
                         "values ('" +
                             numero + "','LOJA','A','PRODUTO A','UN',5,10,50,'1')",
                         "update venda set total=total+50 where recno=" + recno});
    EXPECT_TRUE(NovaLinha("A", 1)) << Roteiro.Textos().toStdString();
    ASSERT_TRUE(outra.Concluiu());
    EXPECT_DOUBLE_EQ(NumeroRede("select sum(total) from vendadet where numero='" + numero + "'"),
                     10.0 * (c.linhasAntes + 1) + 50);
    EXPECT_DOUBLE_EQ(NumeroRede("select total from venda where recno=" + recno), 10.0 * (c.linhasAntes + 1) + 50);
  }
}

// Another station posts a line on a document (its line and its raise of the
// header's total) while this screen holds the header, read before: a save
// of the header writes what this screen changed and leaves the rest as that
// station left it. A total this screen worked out from the lines it read
// (a discount typed) is refused, told and read again; typed again, it is
// saved. Before, every save wrote the whole header from the screen's copy:
// the total lost the other station's line, and a line's post put back a
// note changed meanwhile.
TEST_F(ItensNoBanco, CabecalhoSalvoNaoDesfazOQueOutraEstacaoGravou) {
  Produto("A", 1000);
  NovoDocumento();
  for (int i = 0; i < 2; ++i) ASSERT_TRUE(NovaLinha("A", 1)) << Roteiro.Textos().toStdString();
  const QString numero = arq->Venda.Numero, recno = QString::number(arq->Venda.Recno);
  // The customer changed: the other station's line and note stay.
  arq->RelerCabecalho();
  arq->Editar();
  OutraEstacaoPosta(numero, recno, "DA OUTRA");
  arq->Venda.Cliente = "MARIA";
  ASSERT_TRUE(arq->Gravar()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(CabecalhoGravado(recno), "70.00|0.00|MARIA|DA OUTRA");

  // A discount worked out from 70 while the document went to 120: refused.
  arq->RelerCabecalho();
  arq->Editar();
  ASSERT_TRUE(arq->VendaDescontoTotalSetText("5")) << Roteiro.Textos().toStdString();
  EXPECT_DOUBLE_EQ(arq->Venda.Total, 65);
  OutraEstacaoPosta(numero, recno, "DE NOVO");
  EXPECT_FALSE(arq->Gravar());
  EXPECT_TRUE(Roteiro.Mostrou("ANA, o documento foi alterado por outro terminal, verifique !!!"));
  EXPECT_EQ(CabecalhoGravado(recno), "120.00|0.00|MARIA|DE NOVO");
  EXPECT_DOUBLE_EQ(arq->Venda.Total, 120);
  EXPECT_FALSE(arq->Editando);
  // Typed again over the document as it stands, once more another
  // station's line come after the editing started but before the typing:
  // the discount is worked from it, and saved.
  arq->RelerCabecalho();
  arq->Editar();
  OutraEstacaoPosta(numero, recno, "TERCEIRA");
  ASSERT_TRUE(arq->VendaDescontoTotalSetText("5"));
  ASSERT_TRUE(arq->Gravar()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(CabecalhoGravado(recno), "165.00|5.00|MARIA|TERCEIRA");

  // A line posted here after another station changed the note: the note
  // stays, the total is the lines' less the discount.
  Rede("update venda set observacao='NOTA NOVA' where recno=" + recno);
  ASSERT_TRUE(NovaLinha("A", 1)) << Roteiro.Textos().toStdString();
  EXPECT_EQ(CabecalhoGravado(recno), "175.00|5.00|MARIA|NOTA NOVA");
  EXPECT_DOUBLE_EQ(NumeroRede("select sum(total) from vendadet where numero='" + numero + "'"), 180);

  // Gone meanwhile: the save is told it wrote nothing (before, "Gravado").
  arq->RelerCabecalho();
  arq->Editar();
  Rede("delete from venda where recno=" + recno);
  arq->Venda.Cliente = "JOANA";
  EXPECT_FALSE(arq->Gravar());
  EXPECT_TRUE(Roteiro.Mostrou("ANA, não foi possível gravar o documento: o documento foi excluído por outro terminal"));
}

// A tax calculation refused (told by the calculation itself, as with custom
// formulas and no operation nature on the first line) stops the line's
// save: no line, no stock moved, no total.
TEST_F(ItensNoBanco, CalculoDeImpostoRecusadoNaoGravaNada) {
  Produto("A", 50);
  Rede("update empresa set usarformulapersonalizadaicm='T'");
  NovoDocumento();
  const QString recno = QString::number(arq->Venda.Recno);
  Ganchos().CalcularIcms = [](const QString&, const TCabecalhoMovimento&) {
    TotaisIcms t;
    t.Calculado = false;
    return t;
  };
  EXPECT_FALSE(NovaLinha("A", 5));
  EXPECT_EQ(ValorRede("select count(*) from vendadet"), "0");
  EXPECT_DOUBLE_EQ(Saldo("A"), 50);
  EXPECT_DOUBLE_EQ(NumeroRede("select coalesce(total,0) from venda where recno=" + recno), 0);
  EXPECT_FALSE(Proceda->VarnelRede.EmTransacao());
}

// The document's taxes are computed once a line, and only where they count:
// under the custom formulas (which may refuse), where the company takes the
// retained ST computed (it then replaces the lines' own in the total), and for
// a return to the supplier (which adds it whole).
TEST_F(ItensNoBanco, ImpostosDoDocumentoUmaVezOndeContam) {
  const struct {
    const char* legenda;
    const char* formula;
    const char* retido;
    int calculos;
    double total;
  } casos[] = {
      {"Venda", "F", "F", 0, 50},
      {"Venda", "T", "F", 1, 50},
      {"Venda", "F", "T", 1, 57},
      {"Devolução para Fornecedor", "F", "F", 1, 57},
  };
  Produto("A", 100);
  int calculos = 0;
  Ganchos().CalcularIcms = [&calculos](const QString&, const TCabecalhoMovimento&) {
    ++calculos;
    TotaisIcms t;
    t.ValorIcmsSt = 7;
    return t;
  };
  for (const auto& c : casos) {
    const QString caso = QString::fromUtf8(c.legenda) + QLatin1Char(' ') + QLatin1String(c.formula) + c.retido;
    Rede(QStringLiteral("update empresa set usarformulapersonalizadaicm='%1',calcularicmsretido='%2'")
             .arg(QLatin1String(c.formula), QLatin1String(c.retido)));
    form.Legenda = QString::fromUtf8(c.legenda);
    NovoDocumento();
    calculos = 0;
    ASSERT_TRUE(NovaLinha("A", 5)) << caso.toStdString() << Roteiro.Textos().toStdString();
    EXPECT_EQ(calculos, c.calculos) << caso.toStdString();
    EXPECT_DOUBLE_EQ(NumeroRede("select total from venda where recno=" + QString::number(arq->Venda.Recno)), c.total)
        << caso.toStdString();
  }
}

TEST_F(ItensNoBanco, LoteSerialComissaoEExpedicao) {
  Produto("L", 10);
  // A purchase creates its lot, which moves by the line's change (never set to
  // the product's whole balance) and asks for the missing expiry date.
  form.Legenda = "Compra";
  NovoDocumento("FORNECEDOR");
  ASSERT_TRUE(NovaLinha("L", 4, "UN", 5, "LT1"));
  EXPECT_DOUBLE_EQ(NumeroRede("select saldo from validade where codigo='L' and lote='LT1'"), 4);
  EXPECT_DOUBLE_EQ(Saldo("L"), 14);
  EXPECT_EQ(form.Validades, 1);
  Rede("update validade set validade='2027-01-31'");
  form.Legenda = "Venda";
  NovoDocumento();
  ASSERT_TRUE(NovaLinha("L", 1, "UN", 5, "LT1"));
  EXPECT_DOUBLE_EQ(NumeroRede("select saldo from validade where codigo='L' and lote='LT1'"), 3);
  EXPECT_EQ(form.Validades, 1);
  // A lot with no row: told, the line loses its lot, the product still moves.
  ASSERT_TRUE(NovaLinha("L", 1, "UN", 5, "NAOHA"));
  EXPECT_TRUE(Roteiro.Mostrou("ANA Não foi encontrado o Registro de Validade para [LOJA,L,NAOHA] !!!"));
  EXPECT_EQ(ValorRede("select count(*) from vendadet where lote='NAOHA'"), "0");
  EXPECT_DOUBLE_EQ(Saldo("L"), 12);

  // A sold serial leaves the stock of serials, with the scanner's digits dropped.
  DescartarDigitos = 3;
  Rede("insert into serie (empresa,codigo,codigobarra) values ('LOJA','L','123456')");
  ASSERT_TRUE(arq->VendaDetAfterInsert());
  arq->Item.Codigo = "L";
  arq->Item.Descricao = "PRODUTO L";
  arq->Item.Unidade = "UN";
  arq->Item.Qtde = 1;
  arq->Item.CodigoFornecedor = "ABC123456";
  ASSERT_TRUE(arq->GravarItem());
  EXPECT_EQ(ValorRede("select count(*) from serie"), "0");
  // A quote moves no balance, yet takes the serial out.
  DescartarDigitos = 0;
  Rede("insert into serie (empresa,codigo,codigobarra) values ('LOJA','L','S9')");
  form.Legenda = "Orçamento";
  form.Tabela = "os";
  form.Itens = "osdet";
  NovoDocumento();
  const double antes = Saldo("L");
  ASSERT_TRUE(arq->VendaDetAfterInsert());
  arq->Item.Codigo = "L";
  arq->Item.Descricao = "PRODUTO L";
  arq->Item.Unidade = "UN";
  arq->Item.Qtde = 2;
  arq->Item.CodigoFornecedor = "S9";
  ASSERT_TRUE(arq->GravarItem());
  EXPECT_DOUBLE_EQ(Saldo("L"), antes);
  EXPECT_EQ(ValorRede("select count(*) from serie"), "0");

  // The document discount lowers the header commission (total 110 after a
  // discount of 10, IPI 10).
  form.Legenda = "Venda";
  form.Tabela = "venda";
  form.Itens = "vendadet";
  NovoDocumento();
  arq->Editar();
  arq->Venda.Comissao = 5;
  arq->Venda.DescontoTotal = 10;
  ASSERT_TRUE(arq->Gravar());
  ASSERT_TRUE(arq->VendaDetAfterInsert());
  arq->Item.Codigo = "L";
  arq->Item.Descricao = "PRODUTO L";
  arq->Item.Unidade = "UN";
  arq->Item.Qtde = 1;
  arq->Item.PrecoVenda = 120;
  arq->Item.Total = 120;
  arq->Item.VlIpi = 10;
  arq->Item.Vendedor = "PEDRO";
  arq->Item.Comissao = 3;
  Rede("insert into vendedor (nome) values ('PEDRO')");
  ASSERT_TRUE(arq->GravarItem()) << Roteiro.Textos().toStdString();
  EXPECT_DOUBLE_EQ(arq->Venda.Comissao, 4.5);
  EXPECT_DOUBLE_EQ(arq->Venda.VlComissao, 4.5);
  EXPECT_FALSE(Proceda->VarnelRede.EmTransacao());
  EXPECT_DOUBLE_EQ(NumeroRede("select comissao from venda where recno=" + QString::number(arq->Venda.Recno)), 4.5);
  EXPECT_EQ(arq->UltimoVendedorItem, "PEDRO");
  EXPECT_DOUBLE_EQ(arq->UltimaComissaoItem, 3);
  // The next line starts with that seller and commission.
  ASSERT_TRUE(arq->VendaDetAfterInsert());
  EXPECT_EQ(arq->Item.Vendedor, "PEDRO");
  EXPECT_DOUBLE_EQ(arq->Item.Comissao, 3);
  arq->CancelarItem();

  // A dispatch is marked "OK" after any line.
  form.Legenda = "Expedição";
  NovoDocumento();
  ASSERT_TRUE(NovaLinha("L", 1));
  EXPECT_EQ(ValorRede("select serie from venda where recno=" + QString::number(arq->Venda.Recno)), "OK");
}

TEST_F(ItensNoBanco, CompraConsignadaDaLocadoraSegueOPrecoEAMargem) {
  // Rental price 10 and margin 30: the title costs 7; the cost before (5) is
  // kept with the day, once a day.
  const auto titulo = [this](const QString& codigo) {
    Produto(codigo, 0);
    Rede("update estoque set precovenda=10,margemlucro=30,precocusto=5,precocustoantigo=0,precocompra=1,"
         "atualizado='2020-01-01' where codigo='" + codigo + "'");
  };
  const auto campo = [this](const QString& codigo, const QString& coluna) {
    return NumeroRede("select " + coluna + " from estoque where codigo='" + codigo + "'");
  };
  titulo("F1");
  titulo("F2");
  form.Legenda = "Compra Consignada";
  NovoDocumento("DISTRIBUIDORA");
  // Outside the video-rental edition the costs stay.
  ASSERT_TRUE(NovaLinha("F1", 2, "UN", 4));
  EXPECT_DOUBLE_EQ(campo("F1", "precocusto"), 5);
  EXPECT_DOUBLE_EQ(campo("F1", "precocompra"), 1);
  EXPECT_DOUBLE_EQ(Saldo("F1"), 2);

  Variaveis->NomeModulo = "CINELOR";
  ASSERT_TRUE(NovaLinha("F2", 2, "UN", 4));
  EXPECT_DOUBLE_EQ(campo("F2", "precocusto"), 7);
  EXPECT_DOUBLE_EQ(campo("F2", "precocustoantigo"), 5);
  EXPECT_DOUBLE_EQ(campo("F2", "precocompra"), 7);
  EXPECT_EQ(ValorRede("select atualizado from estoque where codigo='F2'"), Proceda->DataDisplay.Text);
  // The same day again: the cost before is not taken a second time.
  Rede("update estoque set precovenda=20 where codigo='F2'");
  ASSERT_TRUE(NovaLinha("F2", 1, "UN", 4));
  EXPECT_DOUBLE_EQ(campo("F2", "precocusto"), 14);
  EXPECT_DOUBLE_EQ(campo("F2", "precocustoantigo"), 5);
  // Without the cost option only the purchase price follows the cost there is.
  CustoMudaValor = false;
  Rede("update estoque set precovenda=30,atualizado='2020-01-01' where codigo='F2'");
  ASSERT_TRUE(NovaLinha("F2", 1, "UN", 4));
  EXPECT_DOUBLE_EQ(campo("F2", "precocusto"), 14);
  EXPECT_DOUBLE_EQ(campo("F2", "precocustoantigo"), 14);
  EXPECT_DOUBLE_EQ(campo("F2", "precocompra"), 14);
  EXPECT_DOUBLE_EQ(Saldo("F2"), 4);
}

TEST_F(ItensNoBanco, NumeroDoItemDeOrcamentoEInicioDaLocacao) {
  Produto("Q", 10);
  form.Legenda = "Orçamento";
  form.Tabela = "os";
  form.Itens = "osdet";
  NovoDocumento();
  for (int esperado = 1; esperado <= 3; ++esperado) {
    ASSERT_TRUE(NovaLinha("Q", 1));
    EXPECT_DOUBLE_EQ(arq->Item.LucroPresumido, esperado);
  }
  Rede("update osdet set lucropresumido=2.5 where lucropresumido=3");
  ASSERT_TRUE(arq->VendaDetAfterInsert());
  EXPECT_DOUBLE_EQ(arq->Item.LucroPresumido, 2.6);
  arq->CancelarItem();

  form.Legenda = "Locação";
  form.Tabela = "venda";
  form.Itens = "vendadet";
  NovoDocumento();
  ASSERT_TRUE(arq->VendaDetAfterInsert());
  EXPECT_EQ(arq->Item.InicioServico, QDateTime(RotinasData::TextoParaData(Proceda->DataDisplay.Text), QTime(0, 0)));
  EXPECT_EQ(arq->Item.Empresa, "LOJA");
  EXPECT_EQ(arq->Item.Numero, arq->Venda.Numero);
  EXPECT_EQ(form.Status, "Inclusão");
}

TEST_F(ItensNoBanco, GuardasAntesDeAlterarUmaLinha) {
  Produto("G", 10);
  NovoDocumento();
  ASSERT_TRUE(NovaLinha("G", 1));
  TItemMovimento linha = arq->Itens().first();
  struct Caso {
    std::function<void()> preparar;
    const char* mensagem;
  };
  const TCabecalhoMovimento original = arq->Venda;
  const Caso casos[] = {
      {[&] { linha.Tipo = "R"; }, "ANA não é possível alterar uma ítem excluído !!!"},
      {[&] { arq->Venda.CupomFiscal = "000123"; }, "ANA não é possível alterar um movimento com Cupom Fiscal associado !!!"},
      {[&] { arq->Venda.Nf = "55"; }, "ANA não é possível alterar um movimento com nota fiscal associado !!!"},
      {[&] {
         linha.Detalhada = "troca [Troca]";
         arq->Venda.Placa = "DV-1";
       },
       "ANA não é possível alterar esse ítem ele é uma troca ver referência em devolução do cliente [DV-1] !!!"},
      {[&] { arq->RecPag = {TParcelaMovimento{1, "VN-1-F01", "", "JOAO", "LOJA", 10}}; },
       "ANA não é possível alterar uma Nota que já tenha pagamentos associados a ela, para tal é necessário excluir "
       "todos os pagamentos referentes a ["},
      {[&] { form.Alterar = false; }, "ANA você não tem direito a alterar esta tabela, operação abortada !!!"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensagem);
    linha = arq->Itens().first();
    arq->Venda = original;
    arq->RecPag.clear();
    form.Alterar = true;
    c.preparar();
    EXPECT_FALSE(arq->VendaDetBeforeEdit(linha));
    EXPECT_TRUE(Roteiro.Mostrou(QString::fromUtf8(c.mensagem)));
  }
  arq->Venda = original;
  arq->RecPag.clear();
  form.Alterar = true;
  // An invoiced purchase may still be changed; the value right opens the price column only.
  linha = arq->Itens().first();
  arq->Venda.Nf = "55";
  arq->Venda.Tipo = "2";
  EXPECT_TRUE(arq->VendaDetBeforeEdit(linha));
  arq->CancelarItem();
  arq->Venda = original;
  form.Alterar = false;
  form.AlterarValor = true;
  form.ColunaDoItem = "PRECOVENDA";
  EXPECT_TRUE(arq->VendaDetBeforeEdit(linha));
  arq->CancelarItem();
  form.ColunaDoItem = "QTDE";
  EXPECT_FALSE(arq->VendaDetBeforeEdit(linha));
  // With "VendaMudaVendaPaga" a paid document takes new lines.
  form.Alterar = true;
  arq->RecPag = {TParcelaMovimento{1, "X-F01", "", "JOAO", "LOJA", 10}};
  EXPECT_FALSE(arq->VendaDetAfterInsert());
  Direitos({"VendaMudaVendaPaga"});
  EXPECT_TRUE(arq->VendaDetAfterInsert());
  arq->CancelarItem();
  // A converted consignment return.
  form.Legenda = "Devolução Venda Consignada";
  arq->RecPag.clear();
  arq->Venda.Placa = "VN-00000001/26";
  EXPECT_FALSE(arq->VendaDetBeforeEdit(linha));
  EXPECT_TRUE(Roteiro.Mostrou("ANA não é possível alterar uma devolução que já foi convertida !!!"));
}

TEST_F(ItensNoBanco, DuasConexoesMovendoOMesmoProdutoNaoPerdemNada) {
  Produto("C", 1000);
  const qint64 recno = ValorRede("select recno from estoque where codigo='C'").toLongLong();
  constexpr int kLinhas = 60;
  const auto terminal = [&](double quantidade) {
    TConexao conexao;
    conexao.Database = Nome();
    conexao.Connect();
    for (int i = 0; i < kLinhas; ++i) {
      // Each line is one write, run again whole after a conflict (on a
      // cluster the other terminal's node refuses it at the commit).
      RepetirTransacao(conexao, [&](TTransacao&) {
        TItensDados dados(conexao);
        TItemMovimento linha;
        linha.Numero = "T";
        linha.Empresa = "LOJA";
        linha.Codigo = "C";
        linha.Qtde = quantidade;
        dados.Inserir("vendadet", linha);
        dados.MoverSaldo(recno, -quantidade);
      });
    }
  };
  // A conflict is logged through the hub's one connection, which the two
  // threads must not share: each terminal is a program of its own in a shop.
  TNucleoDados* const nucleo = NucleoDados;
  NucleoDados = nullptr;
  std::thread a(terminal, 1.0), b(terminal, 2.0);
  a.join();
  b.join();
  NucleoDados = nucleo;
  EXPECT_DOUBLE_EQ(Saldo("C"), 1000 - kLinhas * 3);
  EXPECT_EQ(ValorRede("select count(*) from vendadet where numero='T'"), QString::number(2 * kLinhas));
}

}  // namespace

namespace {

// The lines' sums the header is totalled from, summed on the server, are the
// sums a loop over the same rows gives: the ST only from lines with a
// percentage, "060" left out of the second ST, empty values counted 0, the
// removed ("R") lines and other companies' lines left out.
TEST_F(ItensNoBanco, SomasDasLinhasComoUmLacoSobreElas) {
  Rede("insert into vendadet (empresa,numero,codigo,total,valorfrete,vlipi,vldesconto,icmssubstituicao,mva,sittrib,tipo) "
       "values ('LOJA','S1','A',10.1,0.3,1.25,0.5,17,40,'010',null),('LOJA','S1','B',0.2,null,null,0.1,18,null,'060',''),"
       "('','S1','C',33.3333,1.1,0,0,12,35.5,' 060',null),(null,'S1','D',null,2,0.7,null,null,20,null,null),"
       "('LOJA','S1','E',99,9,9,9,9,9,'010','R'),('02','S1','F',50,5,5,5,5,5,'010',null),"
       "('LOJA','S2','G',70,7,7,7,7,7,'010',null)");
  TConsulta q(&AtalhosHub::hub().VarnelRede);
  q.SetSQL(QStringLiteral("select total,valorfrete,vlipi,vldesconto,icmssubstituicao,mva,sittrib from vendadet where "
                          "numero='S1' and (empresa='LOJA' or empresa='' or empresa is null) and (tipo<>'R' or tipo is null)"));
  q.Open();
  SomasItens laco;
  for (q.First(); !q.Eof(); q.Next()) {
    const auto f = [&q](const char* c) { return q.FieldByName(QString::fromLatin1(c)).AsFloat(); };
    const double total = f("total"), frete = f("valorfrete");
    const double st = f("icmssubstituicao") * (total + frete + f("mva") * total) / 100;
    laco.I += total;
    laco.Frete += frete;
    laco.P += f("vlipi");
    laco.DI += f("vldesconto");
    laco.StItens += st;
    if (q.FieldByName(QStringLiteral("sittrib")).AsString().trimmed() != QLatin1String("060")) laco.StSem060 += st;
  }
  const SomasItens s = TMovimentoDados(AtalhosHub::hub().VarnelRede).Somas(QStringLiteral("vendadet"), QStringLiteral("LOJA"),
                                                              QStringLiteral("S1"));
  EXPECT_NEAR(s.I, 43.6333, 1e-9);
  EXPECT_NEAR(s.StSem060, 17 * (10.1 + 0.3 + 40 * 10.1) / 100, 1e-9);
  EXPECT_DOUBLE_EQ(s.I, laco.I);
  EXPECT_DOUBLE_EQ(s.Frete, laco.Frete);
  EXPECT_DOUBLE_EQ(s.P, laco.P);
  EXPECT_DOUBLE_EQ(s.DI, laco.DI);
  EXPECT_DOUBLE_EQ(s.StItens, laco.StItens);
  EXPECT_DOUBLE_EQ(s.StSem060, laco.StSem060);
  EXPECT_EQ(TMovimentoDados(AtalhosHub::hub().VarnelRede).Somas(QStringLiteral("vendadet"), QStringLiteral("LOJA"),
                                                    QStringLiteral("S9")).I, 0);
}

// A new line's share of the document's sums, read from the answer of its
// own insert, is what the sums over that line alone give: the company as the
// table compares it, removed lines and other companies' lines out, empty
// values 0, "060" out of the second ST whatever its spaces, values as stored.
TEST_F(ItensNoBanco, ParteDaLinhaNaRespostaDoInsertComoAsSomas) {
  const char* linhas[] = {
      "'LOJA',10.12345,0.3,1.25,0.5,17,40,'010',null",
      "'loja',0.2,null,null,0.1,18,null,' 060 ',''",
      "'',33.3333,1.1,0,0,12,35.5,'060',null",
      "null,null,2,0.7,null,null,20,null,null",
      "'LOJA',99,9,9,9,9,9,'010','R'",
      "'02',50,5,5,5,5,5,'010',null",
      "'LOJA',7,0,0,0,4.5,1.25,'0600',null",
  };
  TConexao& c = AtalhosHub::hub().VarnelRede;
  int n = 0;
  for (const char* valores : linhas) {
    const QString numero = QStringLiteral("P%1").arg(++n);
    TConsulta q(&c);
    q.SetSQL(QStringLiteral("insert into vendadet (numero,empresa,total,valorfrete,vlipi,vldesconto,icmssubstituicao,"
                            "mva,sittrib,tipo) values ('") +
             numero + QStringLiteral("',") + QLatin1String(valores) + QStringLiteral(") returning ") +
             TMovimentoDados::ColunasDaParte(QStringLiteral("LOJA")));
    q.Open();
    ASSERT_FALSE(q.IsEmpty()) << valores;
    const SomasItens parte = TMovimentoDados::ParteDaResposta(q);
    const SomasItens s = TMovimentoDados(c).Somas(QStringLiteral("vendadet"), QStringLiteral("LOJA"), numero);
    EXPECT_EQ(q.FieldByName(QStringLiteral("recno")).AsInteger(),
              ValorRede("select recno from vendadet where numero='" + numero + "'").toLongLong())
        << valores;
    for (auto [nome, a, b] :
         {std::tuple{"i", parte.I, s.I}, std::tuple{"f", parte.Frete, s.Frete}, std::tuple{"p", parte.P, s.P},
          std::tuple{"di", parte.DI, s.DI}, std::tuple{"st", parte.StItens, s.StItens},
          std::tuple{"st060", parte.StSem060, s.StSem060}})
      EXPECT_DOUBLE_EQ(a, b) << valores << ' ' << nome;
  }
}

}  // namespace
