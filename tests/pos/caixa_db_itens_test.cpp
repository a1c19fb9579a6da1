// The posting, change and deletion rules of the register's item rows
// against the private server: the kinds never sold, the line total of each
// rounding mode, the quantity limit of the fiscal printer, and what a
// deletion gives back (serial number, grid movement).
#include "caixa_teste.h"

#include <QDir>
#include <QFileInfo>

#include "platform/tef_troca.h"
#include "pos/caixa_db.h"

namespace {

class LancamentoTeste : public TesteCaixa {
protected:
  void SetUp() override {
    TesteCaixa::SetUp();
    Local("insert into estoque (empresa,codigo,descricao,precovenda,tipoproduto,saldo) values "
          "('','100','BALA',0.333,'Produto',1000)");
    db = std::make_unique<TCaixaDb>(*Proceda, QStringLiteral("Frente de Caixa"));
    db->InstalarRegrasLancamento();
    db->ItBalcao.Abrir("select * from itbalcao order by recno");
  }
  void TearDown() override {
    db.reset();
    MetodoAproximacao.clear();
    ImpressoraFiscal.clear();
    ExisteSerie = false;
    TesteCaixa::TearDown();
  }
  // Appends and posts an item of product 100; false when it was refused.
  bool Lancar(double qtde, double preco, const QString& imprimiu = "N", const QString& serial = QString()) {
    TRegistroEditavel& it = db->ItBalcao;
    it.Inserir();
    it.DefinirValor("codigo", "100");
    it.DefinirValor("descricao", "BALA");
    it.DefinirValor("qtde", qtde);
    it.DefinirValor("precovenda", preco);
    it.DefinirValor("tipo", "C");
    it.DefinirValor("imprimiu", imprimiu);
    it.DefinirValor("codigofornecedor", serial);
    return it.Gravar();
  }
  double N(const QString& sql) { return V(sql).replace(',', '.').toDouble(); }
  std::unique_ptr<TCaixaDb> db;
};

// The card-payment exchange folders are made under the program folder, where
// the card payment writes its requests and reads its answers.
TEST_F(LancamentoTeste, PastasDoTefNaPastaDoPrograma) {
  const QDir programa(Proceda->PastaPrograma());
  for (const char* arquivo : {TrocaTef::DialReq, TrocaTef::DialResp, TrocaTef::HiperReq, TrocaTef::HiperLinkResp,
                              TrocaTef::TecBanSubReq, TrocaTef::BanesePergunta, TrocaTef::BaneseResposta})
    EXPECT_TRUE(QFileInfo(programa.filePath(QString::fromLatin1(arquivo))).dir().exists()) << arquivo;
  for (const char* pasta : {"disktef/dir_soli", "disktef/dir_resp", "bcard/req", "bcard/resp"})
    EXPECT_TRUE(programa.exists(QString::fromLatin1(pasta))) << pasta;
}

TEST_F(LancamentoTeste, TiposQueNuncaSeVendem) {
  for (const char* tipo : {"Consumo", "Patrimônio", "Locação"}) {
    Local(QStringLiteral("update estoque set tipoproduto='%1'").arg(QString::fromUtf8(tipo)));
    db->Estoque.Close();
    EXPECT_FALSE(Lancar(1, 5)) << tipo;
    EXPECT_EQ(Roteiro.Mensagens().back().Texto,
              QStringLiteral("ANA, não é possível lançar ítem do tipo [ %1 ] para comercializar !!!").arg(QString::fromUtf8(tipo)));
    EXPECT_EQ(V("select count(*) from itbalcao"), "0");
  }
  Local("update estoque set tipoproduto='Serviço'");
  db->Estoque.Close();
  EXPECT_TRUE(Lancar(1, 5));
  // A total of zero is never posted.
  EXPECT_FALSE(Lancar(1, 0));
  EXPECT_EQ(Roteiro.Mensagens().back().Texto, "ANA, não é possível Total Zerado !!!");
}

TEST_F(LancamentoTeste, QuantidadeNoCupomPelasLinhasComoNaTabela) {
  // The quantity of a code already on the sale, from the rows held, is the
  // table's own after every kind of change of the rows: rows read, an item
  // added at the end, an item's quantity changed, an item deleted. The
  // rows are held as the register's screen holds them: an item posted is
  // taken into them, not read again.
  TRegistroEditavel& it = db->ItBalcao;
  it.SoEscritaPorAqui = true;
  it.ConferirNaInsercao = true;
  const auto daTabela = [&](const QString& codigo, const std::optional<QString>& empresa) {
    TConsulta q(&Proceda->VarnelLocal);
    q.SetSQL(QStringLiteral("select ") + TCaixaDb::SqlNoCupom(empresa.has_value()));
    q.ParamByName(QStringLiteral("c")) = codigo;
    q.ParamByName(QStringLiteral("x")) = 0;
    if (empresa) q.ParamByName(QStringLiteral("e")) = *empresa;
    q.Open();
    return q.Fields(0).AsFloat();
  };
  const auto conferir = [&](const char* passo) {
    SCOPED_TRACE(passo);
    for (const char* codigo : {"100", "100 ", "ABC", "abc", "200"})
      for (const std::optional<QString>& empresa :
           {std::optional<QString>(), std::optional<QString>("LOJA"), std::optional<QString>("loja "),
            std::optional<QString>("OUTRA"), std::optional<QString>("")})
        EXPECT_DOUBLE_EQ(db->NoCupomDasLinhas(codigo, empresa, 0), daTabela(codigo, empresa))
            << codigo << " / " << empresa.value_or("(qualquer)").toStdString();
  };
  conferir("nenhuma linha");
  // Sold, taken back, removed from the sale and of another company, in
  // another case and with trailing blanks.
  Local("insert into itbalcao (codigo,qtde,total,tipo,imprimiu,empresa) values ('abc ',2,2,'C','N','LOJA'),"
        "('ABC',3,3,'D','N','LOJA'),('Abc',4,4,'C','E','LOJA'),('ABC',5,5,'C','N','OUTRA'),"
        "('ABC',0.25,1,'C',null,null)");
  it.Atualizar();
  conferir("linhas lidas");
  conferir("linhas lidas, de novo");
  ASSERT_TRUE(Lancar(2, 5));
  conferir("item lancado no fim");
  ASSERT_TRUE(Lancar(1.5, 5));
  conferir("outro item lancado no fim");
  ASSERT_TRUE(it.IrPara(V("select min(recno) from itbalcao where codigo='100'").toLongLong()));
  ASSERT_TRUE(it.Editar());
  it.DefinirValor("qtde", 7);
  ASSERT_TRUE(it.Gravar());
  conferir("quantidade mudada");
  ASSERT_TRUE(it.IrPara(V("select min(recno) from itbalcao where codigo='ABC' and tipo='D'").toLongLong()));
  ASSERT_TRUE(it.Excluir());
  conferir("linha excluida");
  ASSERT_TRUE(Lancar(3, 5));
  conferir("mais um item no fim");
  // The printer's marks, written by the register's own statement and taken
  // into the row: sold ('*') leaves the sums as they were, then the next
  // item adds its own; removed ('E') takes the row out of them.
  const auto marcar = [&](const char* marca) {
    const qint64 recno = it.Recno();
    Local(QStringLiteral("update itbalcao set imprimiu='%1' where recno=%2").arg(QLatin1String(marca)).arg(recno));
    ASSERT_TRUE(it.IrPara(recno));
    ASSERT_TRUE(it.TomarValor(QStringLiteral("imprimiu"), QString::fromLatin1(marca)));
  };
  marcar("*");
  conferir("item marcado vendido");
  ASSERT_TRUE(Lancar(2, 5));
  marcar("*");
  ASSERT_TRUE(Lancar(1, 5));
  conferir("itens marcados e lancados em seguida");
  marcar("E");
  conferir("item marcado fora da venda");
  ASSERT_TRUE(Lancar(4, 5));
  conferir("item no fim depois da marca");
}

TEST_F(LancamentoTeste, TotalPorModoDeAproximacao) {
  const struct {
    const char* metodo;
    bool paf;
    double total;
  } casos[] = {{"T", false, 0.99}, {"", false, 1.00}, {"", true, 0.99}};
  for (const auto& c : casos) {
    MetodoAproximacao = c.metodo;
    ImpressoraFiscal = c.paf ? "Bematech - MP4000 TH FI" : "";
    // Rows exempt from printing: the PAF total without a printer.
    ASSERT_TRUE(Lancar(3, 0.333, "T")) << Roteiro.Textos().toStdString();
    EXPECT_DOUBLE_EQ(N("select total from itbalcao order by recno desc limit 1"), c.total) << c.metodo << c.paf;
  }
}

TEST_F(LancamentoTeste, QuantidadeNaGradeDeItens) {
  ImpressoraFiscal = "Bematech - MP4000 TH FI";
  ASSERT_TRUE(Lancar(1, 2, "T"));
  TRegistroEditavel& it = db->ItBalcao;
  it.DefinirTexto("qtde", "100000");
  EXPECT_EQ(Roteiro.Mensagens().back().Texto,
            "ANA, Esta impressora Fiscal só está preparada para emitir até 99999 ítens, texte quebrar a venda !!!");
  EXPECT_FALSE(it.Editando());
  it.DefinirTexto("qtde", "99999");
  ASSERT_TRUE(it.Gravar());
  EXPECT_DOUBLE_EQ(N("select qtde from itbalcao"), 99999);
  EXPECT_DOUBLE_EQ(N("select total from itbalcao"), 199998);
  it.DefinirTexto("qtde", "-1");
  EXPECT_EQ(Roteiro.Mensagens().back().Texto, "ANA, não são permitidos valores negativos !!!");
  EXPECT_DOUBLE_EQ(N("select qtde from itbalcao"), 99999);
}

TEST_F(LancamentoTeste, ExclusaoDevolveSerialEGrade) {
  ExisteSerie = true;
  Local("insert into seriecp (empresa,codigobarra,codigo,numero) values ('','SN5','100','CP-9')");
  ASSERT_TRUE(Lancar(1, 2, "N", "SN5"));
  const QString chave = "07" + QString::number(db->ItBalcao.Recno());
  Local("insert into grademovimento (id_vendadet,codigo) values ('" + chave + "','100'),('0799','100')");
  ASSERT_TRUE(db->ItBalcao.Excluir());
  EXPECT_EQ(V("select concat(codigo,'/',numero) from serie where codigobarra='SN5'"), "100/CP-9");
  EXPECT_EQ(V("select group_concat(id_vendadet) from grademovimento"), "0799");
  // A serial still in stock is not written twice.
  ASSERT_TRUE(Lancar(1, 2, "N", "SN5"));
  ASSERT_TRUE(db->ItBalcao.Excluir());
  EXPECT_EQ(V("select count(*) from serie where codigobarra='SN5'"), "1");
}

}  // namespace
