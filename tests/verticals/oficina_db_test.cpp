// The service-order data module against the private server, driven as the
// workshop's screen drives it (fields typed through the datasets, saves and
// deletions through the module) with the screen scripted: line amounts,
// the document's stored total and whole-order discount, what posting and
// removing a line does to the stock and serials, price tiers and the
// dollar rate, the balance checks, the overdue-customer release and the
// vehicle register.
#include <QStringList>
#include <memory>

#include "platform/sonda_banco.h"
#include "schema/generico_db.h"
#include "shared/dados/configuracao.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"
#include "support/teste.h"
#include "verticals/oficina_db.h"

namespace {

class FormOficinaTeste : public IFormOficina {
public:
  QString Numero, Nivel;
  QStringList Focos, Colunas;
  int Precos = 0, Buscas = 0;
  TOficinaDb* Db = nullptr;
  void FocarGrade() override { Focos << QStringLiteral("DbgVenda"); }
  void SelecionarColuna(const QString& c) override { Colunas << c; }
  void Focar(const QString& c) override { Focos << c; }
  QString NumeroMostrado() const override { return Numero; }
  void DefinirNumeroMostrado(const QString& n) override { Numero = n; }
  void BuscaClick() override {
    ++Buscas;
    Db->AbrirDocumento(Db->Os.Texto(QStringLiteral("empresa")), Numero);
  }
  void EscolherPreco() override { ++Precos; }
  QString PrecoCliente() const override { return Nivel; }
  void DefinirPrecoCliente(const QString& n) override { Nivel = n; }
};

class OficinaDbTeste : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
    Proceda->EmpresaPadrao.Text = QStringLiteral("LOJA");
    Proceda->NumeroCaixa.Text = QStringLiteral("01");
    TGenericoDb m;
    for (auto cria : {&TGenericoDb::CriaOs, &TGenericoDb::CriaOsDet, &TGenericoDb::CriaRecPag, &TGenericoDb::CriaHstConta,
                      &TGenericoDb::CriaEstoque, &TGenericoDb::CriaVendedor, &TGenericoDb::CriaCliente,
                      &TGenericoDb::CriaUnidade, &TGenericoDb::CriaSerie, &TGenericoDb::CriaSerieCp,
                      &TGenericoDb::CriaDolar, &TGenericoDb::CriaVeiculos, &TGenericoDb::CriaKit,
                      &TGenericoDb::CriaEstado, &TGenericoDb::CriaTributo, &TGenericoDb::CriaTribpiscofins,
                      &TGenericoDb::CriaOcorreu})
      (m.*cria)(nullptr);
    Rede("insert into unidade (descricao,relacao,unidade) values ('UN',1,'UN')");
    Rede("update unidade set relacao=12,unidade='UN' where descricao='CX'");
    Rede("insert into cliente (nome,fantasia) values ('JOAO DA SILVA','JOAO')");
    ConverterDolar = true;
    EstoqueNegativo = false;
    DescontoMaximo = 0;
    ObrigatorioLancarSerial = false;
    liberacaoAnterior = Vizinhos().LiberacaoAutorizacao;
    Vizinhos().LiberacaoAutorizacao = [this](const QString& titulo, const QString& funcao, const QString&, bool, int,
                                             double, const QString&) {
      Liberacoes << titulo + QLatin1Char('|') + funcao;
      return Liberar;
    };
    db = std::make_unique<TOficinaDb>(form);
    form.Db = db.get();
    db->CaixaDbCreate();
    db->OficinaOrdemServicoAlterar = db->OficinaOrcamentoAlterar = true;
  }
  void TearDown() override {
    db.reset();
    Vizinhos().LiberacaoAutorizacao = liberacaoAnterior;
    ConverterDolar = false;
    DescontoMaximo = 0;
    ObrigatorioLancarSerial = false;
    TesteComBanco::TearDown();
  }
  void Rede(const QString& sql) { Sql(sql, Nome()); }
  QString ValorRede(const QString& sql) { return Valor(sql, Nome()); }
  double NumeroRede(const QString& sql) {
    return ValorRede(sql).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
  }
  double Saldo(const QString& codigo) { return NumeroRede("select saldo from estoque where codigo='" + codigo + "'"); }
  void Produto(const QString& codigo, double saldo, const QString& tipo = QStringLiteral("Produto"),
               const QString& extra = QString()) {
    Rede("insert into estoque (codigo,empresa,descricao,unidade,saldo,tipoproduto,precovenda" +
         QString(extra.isEmpty() ? "" : ",") + extra.section('=', 0, 0) + ") values ('" + codigo +
         "','LOJA','PRODUTO " + codigo + "','UN'," + QString::number(saldo) + ",'" + tipo + "',10" +
         (extra.isEmpty() ? QString() : "," + extra.section('=', 1)) + ")");
  }
  // A new document saved through the module, loaded as the screen loads it.
  bool NovoDocumento(const QString& numero = QStringLiteral("OS000001"), const QString& tipo = QStringLiteral("0")) {
    if (!db->Os.Inserir()) return false;
    db->Os.DefinirValor(QStringLiteral("numero"), numero);
    db->Os.DefinirValor(QStringLiteral("tipo"), tipo);
    db->Os.DefinirValor(QStringLiteral("cliente"), QStringLiteral("JOAO"));
    form.Numero = numero;
    return db->GravarCabecalho();
  }
  // A line typed by its code and quantity, then saved.
  bool NovaLinha(const QString& codigo, const QString& qtde, const QString& unidade = QString()) {
    if (!db->OsDetalhe.Inserir()) return false;
    db->OsDetalhe.DefinirTexto(QStringLiteral("codigo"), codigo);
    if (!db->OsDetalhe.Editando()) return false;
    if (!unidade.isEmpty()) db->OsDetalhe.DefinirTexto(QStringLiteral("unidade"), unidade);
    db->OsDetalhe.DefinirTexto(QStringLiteral("qtde"), qtde);
    const bool ok = db->GravarLinha();
    if (!ok) db->OsDetalhe.Cancelar();
    return ok;
  }
  double Campo(const char* campo) { return db->OsDetalhe.Numero(QString::fromLatin1(campo)); }

  FormOficinaTeste form;
  std::unique_ptr<TOficinaDb> db;
  QStringList Liberacoes;
  bool Liberar = true;
  decltype(ServicosVizinhos::LiberacaoAutorizacao) liberacaoAnterior;
};

TEST_F(OficinaDbTeste, ValoresDaLinhaDigitados) {
  EXPECT_EQ(static_cast<const QString&>(Variaveis->SistemaAtivo), QStringLiteral("Oficina"));
  EXPECT_EQ(db->RotuloTotal, QStringLiteral("Total R$"));
  Produto("P1", 100);
  Produto("P0", 100);
  Rede("update estoque set precovenda=0 where codigo='P0'");
  ASSERT_TRUE(NovoDocumento()) << Roteiro.Textos().toStdString();
  ASSERT_TRUE(db->OsDetalhe.Inserir());
  db->OsDetalhe.DefinirTexto(QStringLiteral("codigo"), QStringLiteral("p1"));
  EXPECT_EQ(db->OsDetalhe.Texto(QStringLiteral("codigo")), QStringLiteral("P1"));
  EXPECT_EQ(db->OsDetalhe.Texto(QStringLiteral("descricao")), QStringLiteral("PRODUTO P1"));
  db->OsDetalhe.DefinirTexto(QStringLiteral("qtde"), QStringLiteral("2"));
  EXPECT_DOUBLE_EQ(Campo("total"), 20);
  db->OsDetalhe.DefinirTexto(QStringLiteral("desconto"), QStringLiteral("10"));
  EXPECT_DOUBLE_EQ(Campo("vldesconto"), 1);
  EXPECT_DOUBLE_EQ(Campo("total"), 18);
  Roteiro.Limpar();
  for (const char* recusado : {"99,5", "100"}) {
    db->OsDetalhe.DefinirTexto(QStringLiteral("desconto"), QString::fromLatin1(recusado));
    EXPECT_DOUBLE_EQ(Campo("desconto"), 10);
    EXPECT_DOUBLE_EQ(Campo("total"), 18);
  }
  db->OsDetalhe.DefinirTexto(QStringLiteral("vldesconto"), QStringLiteral("10,01"));
  EXPECT_DOUBLE_EQ(Campo("vldesconto"), 1);
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
  db->OsDetalhe.DefinirTexto(QStringLiteral("vldesconto"), QStringLiteral("10"));
  EXPECT_DOUBLE_EQ(Campo("desconto"), 100);
  EXPECT_DOUBLE_EQ(Campo("total"), 0);
  // Above the maximum a release is asked; refused, the line keeps its amounts.
  DescontoMaximo = 20;
  Liberar = false;
  db->OsDetalhe.DefinirTexto(QStringLiteral("desconto"), QStringLiteral("30"));
  EXPECT_DOUBLE_EQ(Campo("desconto"), 100);
  EXPECT_DOUBLE_EQ(Campo("vldesconto"), 10);
  EXPECT_DOUBLE_EQ(Campo("total"), 0);
  EXPECT_EQ(Liberacoes, QStringList{QStringLiteral("Liberação de Desconto|oficinaliberadesconto")});
  db->OsDetalhe.DefinirTexto(QStringLiteral("recno"), QStringLiteral("5"));
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("ANA os Campos em Cinza não podem ser Alterados !!!")));
  db->OsDetalhe.Cancelar();
  // A line without price has no base for a discount in value.
  ASSERT_TRUE(db->OsDetalhe.Inserir());
  db->OsDetalhe.DefinirTexto(QStringLiteral("codigo"), QStringLiteral("P0"));
  db->OsDetalhe.DefinirTexto(QStringLiteral("qtde"), QStringLiteral("1"));
  Roteiro.Limpar();
  db->OsDetalhe.DefinirTexto(QStringLiteral("vldesconto"), QStringLiteral("1"));
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("sem preço não aceita desconto em valor")));
  EXPECT_DOUBLE_EQ(Campo("vldesconto"), 0);
  EXPECT_DOUBLE_EQ(Campo("desconto"), 0);
  // Nor a commission in value a percentage of its total.
  db->OsDetalhe.DefinirTexto(QStringLiteral("vlcomissao"), QStringLiteral("5"));
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("comissão de um lançamento sem total")));
  EXPECT_DOUBLE_EQ(Campo("comissao"), 0);
  EXPECT_DOUBLE_EQ(Campo("vlcomissao"), 0);
}

TEST_F(OficinaDbTeste, TotalDoDocumentoDescontoEAcrescimo) {
  ASSERT_TRUE(NovoDocumento()) << Roteiro.Textos().toStdString();
  Produto("A", 0, "Serviço");
  Produto("M", 0, "Matéria Prima");
  const char* linhas[] = {"('LOJA','OS000001','A','0',100)", "('LOJA','OS000001','A','0',50)",
                          "('LOJA','OS000001','A','R',30)", "('LOJA','OS000001','M','0',20)"};
  for (const char* l : linhas) Rede(QStringLiteral("insert into osdet (empresa,numero,codigo,tipo,total) values ") + l);
  Rede("update os set comissao=10");
  db->CarregarDocumento(QStringLiteral("LOJA"), QStringLiteral("OS000001"));
  ASSERT_TRUE(db->OsacrescimototalSetText(QStringLiteral("5")));
  ASSERT_TRUE(db->OSDescontoTotalSetText(QStringLiteral("15")));
  EXPECT_DOUBLE_EQ(NumeroRede("select total from os"), 140);
  EXPECT_DOUBLE_EQ(NumeroRede("select vlcomissao from os"), 14);
  EXPECT_DOUBLE_EQ(db->Os.Numero(QStringLiteral("total")), 140);
  EXPECT_TRUE(Liberacoes.isEmpty());
  // The share of the gross (the lines' totals, 200): 10 % passes at a 10 %
  // maximum, more asks the release; refused, nothing changes.
  DescontoMaximo = 10;
  ASSERT_TRUE(db->OSDescontoTotalSetText(QStringLiteral("20")));
  EXPECT_TRUE(Liberacoes.isEmpty());
  EXPECT_DOUBLE_EQ(NumeroRede("select total from os"), 135);
  Liberar = false;
  EXPECT_FALSE(db->OSDescontoTotalSetText(QStringLiteral("20,02")));
  EXPECT_EQ(Liberacoes, QStringList{QStringLiteral("Liberação de Desconto|oficinaliberadesconto")});
  EXPECT_DOUBLE_EQ(NumeroRede("select descontototal from os"), 20);
  // A line posted, edited or removed moves the stored total and commission
  // by its own amount, the discount and surcharge kept; a raw material's
  // line adds nothing.
  Liberar = true;
  ASSERT_TRUE(NovaLinha("A", "2")) << Roteiro.Textos().toStdString();
  EXPECT_DOUBLE_EQ(NumeroRede("select total from os"), 155);
  EXPECT_DOUBLE_EQ(NumeroRede("select vlcomissao from os"), 15.5);
  Produto("M2", 10, "Matéria Prima");
  ASSERT_TRUE(NovaLinha("M2", "1")) << Roteiro.Textos().toStdString();
  EXPECT_DOUBLE_EQ(NumeroRede("select total from os"), 155);
  ASSERT_TRUE(db->OsDetalhe.IrPara(NumeroRede("select recno from osdet where codigo='A' and qtde=2")));
  ASSERT_TRUE(db->OsDetalhe.Editar());
  db->OsDetalhe.DefinirTexto(QStringLiteral("qtde"), QStringLiteral("3"));
  ASSERT_TRUE(db->GravarLinha()) << Roteiro.Textos().toStdString();
  EXPECT_DOUBLE_EQ(NumeroRede("select total from os"), 165);
  ASSERT_TRUE(db->ExcluirLinha()) << Roteiro.Textos().toStdString();
  EXPECT_DOUBLE_EQ(NumeroRede("select total from os"), 135);
  EXPECT_DOUBLE_EQ(NumeroRede("select vlcomissao from os"), 13.5);
  EXPECT_DOUBLE_EQ(NumeroRede("select descontototal from os"), 20);
  EXPECT_DOUBLE_EQ(NumeroRede("select acrescimototal from os"), 5);
  Liberar = false;
  EXPECT_FALSE(db->OsacrescimototalSetText(QStringLiteral("-1")));
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("não são permitidos valores negativos")));
  // A document without lines has nothing to take a discount.
  ASSERT_TRUE(NovoDocumento(QStringLiteral("OS000002")));
  Roteiro.Limpar();
  EXPECT_FALSE(db->OSDescontoTotalSetText(QStringLiteral("5")));
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("não tem ítens para receber desconto")));
  EXPECT_DOUBLE_EQ(NumeroRede("select total from os where numero='OS000002'"), 0);
}

TEST_F(OficinaDbTeste, EstoqueDasLinhas) {
  Produto("P", 100);
  ASSERT_TRUE(NovoDocumento()) << Roteiro.Textos().toStdString();
  ASSERT_TRUE(NovaLinha("P", "2")) << Roteiro.Textos().toStdString();
  EXPECT_DOUBLE_EQ(Saldo("P"), 98);
  EXPECT_DOUBLE_EQ(NumeroRede("select total from os"), 20);
  ASSERT_TRUE(db->OsDetalhe.Editar());
  db->OsDetalhe.DefinirTexto(QStringLiteral("qtde"), QStringLiteral("5"));
  ASSERT_TRUE(db->GravarLinha()) << Roteiro.Textos().toStdString();
  EXPECT_DOUBLE_EQ(Saldo("P"), 95);
  EXPECT_DOUBLE_EQ(NumeroRede("select total from os"), 50);
  // A box of twelve: the converted quantity, and all of it back on removal.
  ASSERT_TRUE(NovaLinha("P", "2", "CX")) << Roteiro.Textos().toStdString();
  EXPECT_DOUBLE_EQ(Saldo("P"), 71);
  ASSERT_TRUE(db->OsDetalhe.Editar());
  db->OsDetalhe.DefinirTexto(QStringLiteral("qtde"), QStringLiteral("3"));
  ASSERT_TRUE(db->GravarLinha());
  EXPECT_DOUBLE_EQ(Saldo("P"), 59);
  ASSERT_TRUE(db->ExcluirLinha());
  EXPECT_DOUBLE_EQ(Saldo("P"), 95);
  EXPECT_DOUBLE_EQ(NumeroRede("select total from os"), 50);
  // A unit that is not registered: nothing of the line is saved.
  EXPECT_FALSE(NovaLinha("P", "1", "ZZ"));
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("ANA unidade não cadastrada !!!")));
  EXPECT_DOUBLE_EQ(Saldo("P"), 95);
  EXPECT_EQ(ValorRede("select count(*) from osdet"), "1");
  // A failure in the middle of a save leaves the balance and the lines.
  Rede("rename table os to os_fora");
  ASSERT_TRUE(db->OsDetalhe.Inserir());
  db->OsDetalhe.DefinirTexto(QStringLiteral("codigo"), QStringLiteral("P"));
  db->OsDetalhe.DefinirTexto(QStringLiteral("qtde"), QStringLiteral("1"));
  EXPECT_FALSE(db->GravarLinha());
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("não foi possível gravar o ítem, nada foi alterado")));
  EXPECT_TRUE(db->OsDetalhe.Novo());
  db->OsDetalhe.Cancelar();
  Rede("rename table os_fora to os");
  EXPECT_DOUBLE_EQ(Saldo("P"), 95);
  EXPECT_EQ(ValorRede("select count(*) from osdet"), "1");
  // The fiscal edition keeps a removed line, out of the total.
  Proceda->VersaoEspecial.Text = QStringLiteral("PAF");
  ASSERT_TRUE(db->ExcluirLinha()) << Roteiro.Textos().toStdString();
  Proceda->VersaoEspecial.Text.clear();
  EXPECT_DOUBLE_EQ(Saldo("P"), 100);
  EXPECT_EQ(ValorRede("select tipo from osdet"), "R");
  EXPECT_DOUBLE_EQ(NumeroRede("select total from os"), 0);
  EXPECT_FALSE(db->ExcluirLinha());
  EXPECT_DOUBLE_EQ(Saldo("P"), 100);
  // A quote moves nothing.
  ASSERT_TRUE(NovoDocumento(QStringLiteral("OR000001"), QStringLiteral("3")));
  ASSERT_TRUE(NovaLinha("P", "4")) << Roteiro.Textos().toStdString();
  EXPECT_DOUBLE_EQ(Saldo("P"), 100);
  ASSERT_TRUE(db->ExcluirLinha());
  EXPECT_DOUBLE_EQ(Saldo("P"), 100);
}

// A line typed and posted reads its product once while typed, and its
// write reads it again with the line as stored: 10 statements whatever the
// line (the read, the write's six and its two reads, the header read back).
// The next line of the same product reads it anew; a product with PIS and
// COFINS gets them in the same write and the row shown carries them.
TEST_F(OficinaDbTeste, LinhaLeSeuProdutoUmaVez) {
  Produto("P", 2);
  Produto("T", 50, "Produto", "piscst,cofcst='01','02'");
  Rede("update estoque set precovenda=3.33 where codigo='T'");
  Rede("delete from tribpiscofins");
  Rede("insert into tribpiscofins (codigo,isento,valorpis,aliquotapis,valorcofins,aliquotacofins) values "
       "('01','N',0,1.65,0,0),('02','N',0,0,0.5,0)");
  ASSERT_TRUE(NovoDocumento()) << Roteiro.Textos().toStdString();
  QStringList enviados;
  SondaDoBanco().AoEnviar = [&](const TConexao&, const QByteArray& sql) { enviados << QString::fromLatin1(sql); };
  const bool gravou = NovaLinha("P", "2");
  SondaDoBanco().AoEnviar = nullptr;
  ASSERT_TRUE(gravou) << Roteiro.Textos().toStdString();
  EXPECT_EQ(enviados.size(), 10) << enviados.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(enviados.filter(QStringLiteral("from estoque")).size(), 2) << enviados.join(QLatin1Char('\n')).toStdString();
  EXPECT_DOUBLE_EQ(Saldo("P"), 0);
  // The balance the next line of it finds is the one the last line left.
  Roteiro.Limpar();
  ASSERT_TRUE(db->OsDetalhe.Inserir());
  db->OsDetalhe.DefinirTexto(QStringLiteral("codigo"), QStringLiteral("P"));
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("ANA, produto com saldo insuficiente = 0 !!!")));
  db->OsDetalhe.Cancelar();
  // Three at 3,33: the line's 9,99 added to the order's 20, to the centavo.
  ASSERT_TRUE(NovaLinha("T", "3")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(ValorRede("select format(total,2) from os"), QStringLiteral("29.99"));
  EXPECT_EQ(ValorRede("select format(sum(total),2) from osdet"), QStringLiteral("29.99"));
  EXPECT_EQ(ValorRede("select concat_ws('|',piscst,format(pisvpis,2),cofcst,format(cofvcofins,2)) from osdet "
                      "where codigo='T'"),
            QStringLiteral("01|0.16|02|1.50"));
  EXPECT_EQ(db->OsDetalhe.Texto(QStringLiteral("codigo")), QStringLiteral("T"));
  EXPECT_EQ(db->OsDetalhe.Texto(QStringLiteral("piscst")), QStringLiteral("01"));
  EXPECT_DOUBLE_EQ(db->Os.Numero(QStringLiteral("total")), 29.99);
  EXPECT_DOUBLE_EQ(Saldo("T"), 47);
}

TEST_F(OficinaDbTeste, ExclusaoDoDocumento) {
  Produto("P", 100);
  ASSERT_TRUE(NovoDocumento());
  ASSERT_TRUE(NovaLinha("P", "2")) << Roteiro.Textos().toStdString();
  ASSERT_TRUE(NovaLinha("P", "1", "CX")) << Roteiro.Textos().toStdString();
  EXPECT_DOUBLE_EQ(Saldo("P"), 86);
  Rede("insert into recpag (empresa,cliente,documento,tipo,valorprevisto) values ('LOJA','JOAO','OS000001-1','2',50)");
  db->CarregarDocumento(QStringLiteral("LOJA"), QStringLiteral("OS000001"));
  // With a payment the document's lines are locked.
  EXPECT_FALSE(db->OsDetalhe.Inserir());
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("que já tenha pagamentos associados a ela")));
  // One question names the receivables; not confirmed, nothing goes.
  Roteiro.Limpar();
  EXPECT_FALSE(db->ExcluirDocumento());
  ASSERT_EQ(Roteiro.Mensagens().size(), 1u);
  EXPECT_TRUE(Roteiro.Mensagens()[0].Texto.contains(QStringLiteral(" ( Documento:OS000001-1 Valor: 50,00 ) ")));
  EXPECT_EQ(ValorRede("select count(*) from osdet"), "2");
  Roteiro.Responder(QStringLiteral("SIM"));
  ASSERT_TRUE(db->ExcluirDocumento()) << Roteiro.Textos().toStdString();
  EXPECT_DOUBLE_EQ(Saldo("P"), 100);
  EXPECT_EQ(ValorRede("select (select count(*) from os)+(select count(*) from osdet)+(select count(*) from recpag)"),
            "0");
  EXPECT_EQ(form.Focos.last(), QStringLiteral("EdNumero"));
}

TEST_F(OficinaDbTeste, PrecoPorNivelEDolar) {
  Produto("P", 100, "Produto", "precorevenda=7");
  ASSERT_TRUE(NovoDocumento());
  const struct {
    const char* nivel;
    double preco;
  } casos[] = {{"3", 7}, {"7", 0}, {"", 10}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nivel);
    form.Nivel = QString::fromLatin1(c.nivel);
    form.Precos = 0;
    ASSERT_TRUE(db->OsDetalhe.Inserir());
    db->OsDetalhe.DefinirTexto(QStringLiteral("codigo"), QStringLiteral("P"));
    EXPECT_DOUBLE_EQ(Campo("precovenda"), c.preco);
    // Without a tier the screen's chooser opens for a product with other prices.
    EXPECT_EQ(form.Precos, form.Nivel.isEmpty() ? 1 : 0);
    db->OsDetalhe.Cancelar();
  }
  // Prices in dollars: the rate of the document's date, none without it.
  ConverterDolar = false;
  form.Nivel.clear();
  ASSERT_TRUE(db->OsDetalhe.Inserir());
  db->OsDetalhe.DefinirTexto(QStringLiteral("codigo"), QStringLiteral("P"));
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("na Tabela de Conversão do Dolar Operação Abortada")));
  EXPECT_TRUE(db->OsDetalhe.Texto(QStringLiteral("descricao")).isEmpty());
  db->OsDetalhe.Cancelar();
  Rede("insert into dolar (data,valor) select data,5 from os");
  ASSERT_TRUE(db->OsDetalhe.Inserir());
  db->OsDetalhe.DefinirTexto(QStringLiteral("codigo"), QStringLiteral("P"));
  EXPECT_DOUBLE_EQ(Campo("precovenda"), 50);
}

TEST_F(OficinaDbTeste, SaldoNaEntradaEHorasDoServico) {
  Produto("Z", 0);
  Produto("S", 0, "Serviço");
  ASSERT_TRUE(NovoDocumento());
  ASSERT_TRUE(db->OsDetalhe.Inserir());
  db->OsDetalhe.DefinirTexto(QStringLiteral("codigo"), QStringLiteral("Z"));
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("ANA, produto com saldo insuficiente = 0 !!!")));
  EXPECT_TRUE(db->OsDetalhe.Texto(QStringLiteral("codigo")).isEmpty());
  db->OsDetalhe.Cancelar();
  // A service is never held to its balance; with hours the quantity follows them.
  db->CalculeQtde = true;
  ASSERT_TRUE(db->OsDetalhe.Inserir());
  db->OsDetalhe.DefinirTexto(QStringLiteral("codigo"), QStringLiteral("S"));
  db->OsDetalhe.DefinirTexto(QStringLiteral("qtde"), QStringLiteral("1"));
  db->OsDetalhe.DefinirTexto(QStringLiteral("inicioservico"), QStringLiteral("05/03/2024 08:00"));
  db->OsDetalhe.DefinirTexto(QStringLiteral("terminoservico"), QStringLiteral("05/03/2024 10:30"));
  ASSERT_TRUE(db->GravarLinha()) << Roteiro.Textos().toStdString();
  EXPECT_DOUBLE_EQ(NumeroRede("select qtde from osdet"), 2.5);
  EXPECT_DOUBLE_EQ(NumeroRede("select total from osdet"), 25);
  // A kit's code: the kit window writes its components as lines, the line
  // typed gives way to them and the total follows.
  Rede("insert into kit (kitcodigo,empresa,codigoproduto) values ('K1','LOJA','S')");
  const auto modulo = Vizinhos().ChamarModulo;
  QStringList kits;
  Vizinhos().ChamarModulo = [&](const QString& entrada, const QStringList& a) {
    kits << entrada + QLatin1Char(' ') + a.join(QLatin1Char(','));
    Rede("insert into osdet (empresa,numero,maquina,codigo,tipo,qtde,total) values ('LOJA','OS000001','01','S','0',1,40)");
    return true;
  };
  ASSERT_TRUE(db->OsDetalhe.Inserir());
  db->OsDetalhe.DefinirTexto(QStringLiteral("codigo"), QStringLiteral("K1"));
  Vizinhos().ChamarModulo = modulo;
  EXPECT_EQ(kits, QStringList{QStringLiteral("TKitTmpForm.MontarKit LOJA,OS000001,0,01,K1")});
  EXPECT_FALSE(db->OsDetalhe.Editando());
  EXPECT_EQ(db->OsDetalhe.Quantidade(), 2);
  EXPECT_DOUBLE_EQ(NumeroRede("select total from os"), 65);
  // In a quote the product without balance is taken.
  ASSERT_TRUE(NovoDocumento(QStringLiteral("OR000001"), QStringLiteral("3")));
  ASSERT_TRUE(NovaLinha("Z", "2")) << Roteiro.Textos().toStdString();
  EXPECT_DOUBLE_EQ(Saldo("Z"), 0);
}

TEST_F(OficinaDbTeste, PendenciaDoClienteEVeiculoNovo) {
  db->LiberaPendenciaFin = true;
  Rede("insert into recpag (cliente,tipo,datavencimento,documento,empresa) values "
       "('JOAO','2','2001-01-01','VN-1','LOJA')");
  ASSERT_TRUE(db->Os.Inserir());
  db->Os.DefinirValor(QStringLiteral("numero"), QStringLiteral("OS000001"));
  db->Os.DefinirValor(QStringLiteral("tipo"), QStringLiteral("0"));
  db->Os.DefinirValor(QStringLiteral("cliente"), QStringLiteral("JOAO"));
  db->Os.DefinirValor(QStringLiteral("placa"), QStringLiteral("ABC1234"));
  form.Numero = QStringLiteral("OS000001");
  // Not answered "SIM": the header is not saved.
  EXPECT_FALSE(db->GravarCabecalho());
  EXPECT_EQ(ValorRede("select count(*) from os"), "0");
  Roteiro.Responder(QStringLiteral("SIM"));  // the release
  Roteiro.Responder(QStringLiteral("SIM"));  // the unknown plate
  ASSERT_TRUE(db->GravarCabecalho()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Liberacoes, QStringList{QStringLiteral("Liberação de Pendência|LiberaPendenciaFinanceira")});
  EXPECT_EQ(ValorRede("select cliente from veiculos where placa='ABC1234'"), "JOAO");
  EXPECT_EQ(form.Buscas, 1);
  // Released once for the document open; loaded again, it asks again.
  ASSERT_TRUE(db->Os.Editar());
  db->Os.DefinirValor(QStringLiteral("defeitoreclamado"), QStringLiteral("FREIO"));
  ASSERT_TRUE(db->GravarCabecalho()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Liberacoes.size(), 1);
  db->CarregarDocumento(QStringLiteral("LOJA"), QStringLiteral("OS000001"));
  ASSERT_TRUE(db->Os.Editar());
  db->Os.DefinirValor(QStringLiteral("defeitoreclamado"), QStringLiteral("FREIO E EMBREAGEM"));
  EXPECT_FALSE(db->GravarCabecalho());
  Roteiro.Responder(QStringLiteral("SIM"));
  ASSERT_TRUE(db->GravarCabecalho());
  EXPECT_EQ(Liberacoes.size(), 2);
  EXPECT_EQ(ValorRede("select defeitoreclamado from os"), "FREIO E EMBREAGEM");
  // A plate refused by the user is taken off the document.
  ASSERT_TRUE(db->Os.Editar());
  db->Os.DefinirValor(QStringLiteral("placa"), QStringLiteral("XYZ9999"));
  ASSERT_TRUE(db->GravarCabecalho());
  EXPECT_EQ(ValorRede("select count(*) from veiculos"), "1");
  EXPECT_EQ(ValorRede("select coalesce(placa,'') from os"), "");
}

TEST_F(OficinaDbTeste, SerialObrigatorio) {
  ObrigatorioLancarSerial = true;
  Produto("S1", 5);
  Rede("insert into seriecp (empresa,codigo,codigobarra,numero) values ('LOJA','S1','SN001','CP-1')");
  Rede("insert into serie (empresa,codigo,codigobarra,numero) values ('LOJA','S1','SN001','CP-1')");
  ASSERT_TRUE(NovoDocumento());
  EXPECT_FALSE(NovaLinha("S1", "1"));
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("esse código deve ter o número do serial informado no campo Cód Forn")));
  // The serial typed finds its product; a unit at a time.
  ASSERT_TRUE(db->OsDetalhe.Inserir());
  db->OsDetalhe.DefinirTexto(QStringLiteral("codigofornecedor"), QStringLiteral("sn001"));
  EXPECT_EQ(db->OsDetalhe.Texto(QStringLiteral("codigo")), QStringLiteral("S1"));
  EXPECT_EQ(db->OsDetalhe.Texto(QStringLiteral("codigofornecedor")), QStringLiteral("SN001"));
  db->OsDetalhe.DefinirTexto(QStringLiteral("qtde"), QStringLiteral("2"));
  EXPECT_FALSE(db->GravarLinha());
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("Número de Série só pode ser = 1")));
  db->OsDetalhe.DefinirTexto(QStringLiteral("qtde"), QStringLiteral("1"));
  ASSERT_TRUE(db->GravarLinha()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(ValorRede("select count(*) from serie"), "0");
  EXPECT_DOUBLE_EQ(Saldo("S1"), 4);
  // Removed, the unit and its serial are back in stock.
  ASSERT_TRUE(db->ExcluirLinha());
  EXPECT_EQ(ValorRede("select codigo from serie where codigobarra='SN001'"), "S1");
  EXPECT_DOUBLE_EQ(Saldo("S1"), 5);
}

}  // namespace
