// The fuel sale screen's data module with a screen that only records: the
// typed quantity, price and total of a scratch line, the 99999 limit of a
// fiscal printer, the line total on saving, negative values and discounts
// on promotion prices, the zero-total refusal, a saved header's number and
// plate, and the pending sales of a nozzle.
#include "fuel/lume_teste.h"

#include "fuel/dados/lume_cx_db.h"

namespace {

class TelaGravada : public TTelaLumeCx {
public:
  QStringList Mensagens;
  QString Valor;
  bool Saldo = true, Liberar = false;
  int Somas = 0;
  QString Venda;
  double Total = -1;
  QString Avisar(const QString& texto, const QString&, const QString&, int) override {
    Mensagens << texto;
    return QStringLiteral("NAO");
  }
  QString ValorDigitado() const override { return Valor; }
  bool PainelItemAberto() const override { return false; }
  bool LancandoKit() const override { return false; }
  bool SaldoDisponivel(const QString&, qint64, double) override { return Saldo; }
  void SomaTotal() override { ++Somas; }
  void HabilitarItens() override {}
  void FocarQuantidadeDoItem() override {}
  void MostrarQuantidade(const QString&) override {}
  void MostrarVendaPendente(const QString& numero, const QString&, const QString&, double total) override {
    Venda = numero;
    Total = total;
  }
  void MostrarTotal(double total) override { Total = total; }
  void UltimaVenda(const QString& numero) override { Venda = numero; }
  bool PedirLiberacao(const QString&, const QString&, const QString& texto) override {
    Mensagens << texto;
    return Liberar;
  }
  bool QuantidadeInteira(const QString&, const QString&, const QString&) override { return true; }
  void MargemDoGrupo(const QString&, const QString&, double) override {}
  void PisCofinsDoItem(qint64) override {}
  QString ProximoNumero(const QString& empresa, const QString& tipo, const QString& tabela) override {
    return FormProceda->ProximoNumero(empresa, tipo, tabela);
  }
};

class LumeCxDb : public TesteLume {
protected:
  void SetUp() override {
    TesteLume::SetUp();
    db = std::make_unique<TLumeCxDb>(Proceda->VarnelRede, Proceda->VarnelLocal, Proceda->Tmp, tela);
    db->Ajustes.Apelido = QStringLiteral("ANA");
    db->LigarRegrasItens(true);
  }
  void TearDown() override {
    db.reset();
    TesteLume::TearDown();
  }
  // A scratch line of product 0012 at `preco` and `qtde`, then its rows read.
  void Linha(double preco, double qtde, const QString& extra = QString()) {
    Local("delete from itbalcao");
    Local(QStringLiteral("insert into itbalcao (codigo,descricao,precovenda,qtde,total,imprimiu,tipo,empresa) values "
                         "('0012','OLEO',%1,%2,%3,'N','C','')")
              .arg(preco)
              .arg(qtde)
              .arg(preco * qtde));
    if (!extra.isEmpty()) Local("update itbalcao set " + extra);
    db->ItBalcao.Abrir(QStringLiteral("select * from itbalcao order by recno"));
  }
  double Campo(const char* c) { return db->ItBalcao.Numero(QString::fromLatin1(c)); }

  TelaGravada tela;
  std::unique_ptr<TLumeCxDb> db;
};

TEST_F(LumeCxDb, TotalQuantidadeEPrecoDigitados) {
  db->Ajustes.PrecoLivre = true;
  db->AplicarDireitos();
  Local("update estoque set precovenda=4 where codigo='0012'");
  // A total of 50 at 4,00 buys 12,5; at 3,00 16,667; the list price comes back.
  Linha(4, 1);
  db->ItBalcao.DefinirTexto("total", "50");
  EXPECT_EQ(Campo("qtde"), 12.5);
  EXPECT_EQ(Campo("total"), 50);
  EXPECT_EQ(Campo("precovenda"), 4);
  Linha(3, 1);
  db->ItBalcao.DefinirTexto("total", "50");
  EXPECT_EQ(Campo("qtde"), 16.667);
  EXPECT_EQ(Campo("precovenda"), 4);
  // A quantity recomputes the total.
  Linha(3, 1);
  db->ItBalcao.DefinirTexto("qtde", "2,5");
  EXPECT_EQ(Campo("total"), 7.5);
  // Without the right the price stays.
  db->Ajustes.PrecoLivre = false;
  db->AplicarDireitos();
  db->ItBalcao.DefinirTexto("precovenda", "1");
  EXPECT_EQ(Campo("precovenda"), 3);
  EXPECT_TRUE(tela.Mensagens.isEmpty()) << tela.Mensagens.join('\n').toStdString();
  // A box of 12: the list price times 12, once however often it is chosen.
  Local("delete from unidade");
  Local("insert into unidade (descricao,relacao,unidade) values ('CX',12,'UN'),('KG',1,'KG')");
  Linha(4, 1);
  db->ItBalcao.DefinirTexto("unidade", "cx");
  db->ItBalcao.DefinirTexto("unidade", "cx");
  EXPECT_EQ(db->ItBalcao.Texto("unidade"), "CX") << tela.Mensagens.join('\n').toStdString();
  EXPECT_EQ(Campo("precovenda"), 48);
  db->ItBalcao.DefinirTexto("unidade", "kg");
  EXPECT_TRUE(tela.Mensagens.value(0).startsWith("A Unidade Relacionada na Tabela de Unidade é [KG]"));
  EXPECT_EQ(db->ItBalcao.Texto("unidade"), "CX");
  tela.Mensagens.clear();

  // A price more than 10 % off the list is refused with nothing changed.
  db->Ajustes.PrecoLivre = true;
  db->Ajustes.DescontoMaximo = 10;
  db->AplicarDireitos();
  Linha(4, 2);
  db->ItBalcao.DefinirTexto("precovenda", "3,2");
  EXPECT_EQ(Campo("precovenda"), 4);
  EXPECT_EQ(Campo("total"), 8);
  EXPECT_EQ(tela.Mensagens.value(0), "ANA, Não é possível dar um desconto acima do Permitido !!!");
  db->Ajustes.DescontoMaximo = 0;
  db->ItBalcao.DefinirTexto("precovenda", "3,2");
  EXPECT_EQ(Campo("total"), 6.4);
}

TEST_F(LumeCxDb, LimiteDaImpressoraENegativos) {
  db->Ajustes.PrecoLivre = true;
  db->Ajustes.ImpressoraFiscal = QStringLiteral("Daruma FS600");
  db->AplicarDireitos();
  const struct {
    const char* campo;
    const char* texto;
    const char* mensagem;  // empty: accepted
  } casos[] = {
      {"qtde", "100000", "ANA, Esta impressora Fiscal só está preparada para emitir até 99999 ítens, texte quebrar a venda !!!"},
      {"precovenda", "100000", "ANA, Esta impressora Fiscal só está preparada para emitir até 99999 ítens, texte quebrar a venda !!!"},
      {"qtde", "99999", ""},
      {"qtde", "-1", "ANA, não são permitidos valores negativos !!!"},
      {"vldesconto", "-1", "ANA, não são permitidos valores negativos !!!"},
      {"vlacrescimo", "-0,5", "ANA, não são permitidos valores negativos !!!"},
  };
  for (const auto& c : casos) {
    Linha(2, 1);
    tela.Mensagens.clear();
    db->ItBalcao.DefinirTexto(QString::fromLatin1(c.campo), QString::fromLatin1(c.texto));
    EXPECT_EQ(tela.Mensagens.value(0), QString::fromUtf8(c.mensagem)) << c.campo << c.texto;
    if (*c.mensagem) { EXPECT_FALSE(db->ItBalcao.Editando()) << c.campo << c.texto; }
  }
  // A printed line is not changed.
  Linha(2, 1, "imprimiu='*'");
  tela.Mensagens.clear();
  db->ItBalcao.DefinirTexto("qtde", "3");
  EXPECT_TRUE(tela.Mensagens.value(0).contains("já foi impresso"));
  EXPECT_EQ(Campo("qtde"), 1);
  // Discounts on a promotion or resale price, with the option on.
  db->Ajustes.PromocaoDesconto = true;
  for (const char* tipo : {"P", "R", "N"}) {
    Linha(2, 1, QStringLiteral("tipopreco='%1'").arg(QLatin1String(tipo)));
    tela.Mensagens.clear();
    db->ItBalcao.DefinirTexto("vldesconto", "0,5");
    const bool recusado = QLatin1String(tipo) != QLatin1String("N");
    EXPECT_EQ(tela.Mensagens.isEmpty(), !recusado) << tipo;
    EXPECT_EQ(Campo("vldesconto"), recusado ? 0 : 0.5) << tipo;
  }
}

TEST_F(LumeCxDb, TotalAoGravarEZerado) {
  // With a printer and "T": 1,5 x 1,333 is 1,99; otherwise 2,00.
  const struct {
    const char* impressora;
    const char* metodo;
    double total;
  } casos[] = {{"Daruma FS600", "T", 1.99}, {"Daruma FS600", "A", 2.00}, {"", "T", 2.00}};
  for (const auto& c : casos) {
    db->Ajustes.ImpressoraFiscal = QString::fromLatin1(c.impressora);
    db->Ajustes.MetodoAproximacao = QString::fromLatin1(c.metodo);
    Linha(1.333, 1.5);
    db->ItBalcao.DefinirValor("comissao", 10.0);
    ASSERT_TRUE(db->ItBalcao.Gravar()) << tela.Mensagens.join('\n').toStdString();
    EXPECT_EQ(N("select total from itbalcao"), c.total) << c.impressora << c.metodo;
    EXPECT_EQ(N("select vlcomissao from itbalcao"), c.total == 1.99 ? 0.2 : 0.2) << c.impressora;
  }
  // A fuelling typed by value keeps the total it was given.
  db->Ajustes.ImpressoraFiscal.clear();
  tela.Valor = QStringLiteral("50");
  Linha(4, 12.5);
  db->ItBalcao.DefinirValor("total", 49.99);
  ASSERT_TRUE(db->ItBalcao.Gravar());
  EXPECT_EQ(N("select total from itbalcao"), 49.99);
  tela.Valor.clear();
  // A zero total: refused without a printer; with one, only on a line not
  // cancelled ("E") or taken ("T").
  Linha(0, 1);
  tela.Mensagens.clear();
  db->ItBalcao.DefinirValor("descricao", "X");
  EXPECT_FALSE(db->ItBalcao.Gravar());
  EXPECT_EQ(tela.Mensagens.value(0), "ANA, não é possível Total Zerado !!!");
  db->Ajustes.ImpressoraFiscal = QStringLiteral("Daruma FS600");
  Linha(0, 1, "imprimiu='E'");
  db->ItBalcao.DefinirValor("descricao", "X");
  EXPECT_TRUE(db->ItBalcao.Gravar());
  // Below the product's minimum: a release is asked; refused, not saved.
  db->Ajustes.ImpressoraFiscal.clear();
  Local("update estoque set precominimo=5 where codigo='0012'");
  Linha(4, 1);
  db->ItBalcao.DefinirValor("vendedor", "JOAO");
  tela.Mensagens.clear();
  EXPECT_FALSE(db->ItBalcao.Gravar());
  EXPECT_EQ(tela.Mensagens.value(0), "Preço de Venda do Produto [0012 OLEO] Menor Preço [5,00] Preço de Venda [4,00]");
}

TEST_F(LumeCxDb, NumeracaoDoCabecalhoEVendasDoBico) {
  db->VendaX.Abrir("select * from venda where recno=0");
  db->VendaX.Inserir();
  db->VendaX.DefinirValor("tipo", "1");
  db->VendaX.DefinirValor("empresa", "");
  ASSERT_TRUE(db->VendaX.Gravar());
  const QString numero = V("select numero from venda");
  EXPECT_TRUE(numero.startsWith("VN-")) << numero.toStdString();
  EXPECT_EQ(V("select placa from venda"), numero);
  EXPECT_EQ(tela.Venda, numero);
  // A Minas Gerais company: "OR" numbers lose the zero after the prefix.
  db->Ajustes.EstadoEmpresa = QStringLiteral("MINAS GERAIS");
  db->VendaX.Inserir();
  db->VendaX.DefinirValor("tipo", "9");
  db->VendaX.DefinirValor("numero", "OR-00000042/26");
  ASSERT_TRUE(db->VendaX.Gravar());
  EXPECT_EQ(V("select placa from venda where numero='OR-00000042/26'"), "OR-0000042/26");

  // The pending sales of nozzle 01: not paid, no receivable of its number.
  Local("delete from venda");
  std::vector<QString> numeros;
  for (int i = 0; i < 3; ++i) numeros.push_back(TLancamentoLume::Lancar(Pedido("01", "manual", 1, 5.5, "100")).Numero);
  TLancamentoLume::Lancar(Pedido("02", "manual", 1, 5.5, "100"));
  Local("update venda set cupomfiscal='000009' where numero='" + numeros[1] + "'");
  Local("insert into recpag (documento,tipo,valorprevisto) values ('" + numeros[2] + "-F01','2',5.5)");
  db->AbrirVendasDoBico("01");
  EXPECT_EQ(db->VendaBico.Quantidade(), 1);
  EXPECT_EQ(tela.Venda, numeros[0]);
  EXPECT_EQ(tela.Total, 5.5);
  EXPECT_EQ(db->VendaDetX.Quantidade(), 1);
  db->AbrirVendasDoBico("03");
  EXPECT_TRUE(tela.Venda.isEmpty());
}

}  // namespace
