// The stock listings window offscreen on a database of the test's own: the
// company choice, the listings run into the preview and the pages checked by
// the rows each holds and the texts drawn.
#include <QLabel>
#include <QListWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QApplication>
#include <QKeyEvent>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "platform/sonda_banco.h"
#include "platform/aplicacao.h"
#include "platform/banco.h"
#include "printing/pre_impressao_relatorio.h"
#include "printing/pre_imprime.h"
#include "printing/regras/saida_relatorio.h"
#include "printing/telas/pre_imprime_novo.h"
#include "reports/generico01.h"
#include "reports/generico02.h"
#include "reports/generico05.h"
#include "reports/impgenerico02.h"
#include "reports/impgenerico03.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "stock/dados/listagens_dados.h"
#include "stock/telas/estoque_impressao.h"
#include "support/teste.h"

namespace {

class EstoqueImpressaoTela : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    TGenericoDb db;
    db.CriaEstoque();
    db.CriaTributo();
    db.CriaSerie();
    db.CriaValidade();
    db.CriaTmpMoviment();
    db.CriaTmpMoviTot();
    db.CriaTmpVendaDet();
    db.CriaTmpEmpresaV();
    Rede("delete from estoque");
    Proceda->ApelidoUsuario.Text = "ANA";
    Proceda->MultiEmpresa.Text = "N";
    RelatorioMostrado() = [this](TRelatorio& r) { mostrado = &r; };
  }
  void TearDown() override {
    RelatorioMostrado() = nullptr;
    janela.reset();
    delete PreImprimeNovo.data();
    delete Generico01.data();
    delete Generico02.data();
    delete Generico05.data();
    delete ImpGenerico02.data();
    delete ImpGenerico03.data();
    TesteComBanco::TearDown();
  }
  void Rede(const QString& sql) { Sql(sql, Nome()); }
  void Tmp(const QString& sql) { Sql(sql, Nome() + QStringLiteral("tmp")); }
  // A product of company LOJA: code, then column=value pairs.
  void Produto(const QString& codigo, const QString& colunas = QString(), const QString& valores = QString()) {
    Rede(QStringLiteral("insert into estoque (Empresa,Codigo,Descricao,Unidade%1) values ('LOJA','%2','Produto %2','UN'%3)")
             .arg(colunas.isEmpty() ? QString() : "," + colunas, codigo, valores.isEmpty() ? QString() : "," + valores));
  }
  // Runs listing `tipo` over the statement; the texts drawn on every page.
  QStringList Listar(int tipo, const QString& sql = QStringLiteral("select * from estoque order by Codigo")) {
    janela = std::make_unique<TEstoqueImpressao>();
    mostrado = nullptr;
    janela->Preparar(sql, QString(), QStringLiteral("Codigo"));
    janela->CbTipoListagem->setCurrentRow(tipo - 1);
    EXPECT_THROW(janela->BtSigaClick(), EAbort);
    return Textos();
  }
  QStringList Textos() {
    QStringList t;
    if (!mostrado) return t;
    const TPaginasRelatorio& paginas = mostrado->Paginas();
    for (const auto& folha : paginas.Folhas)
      for (const auto& texto : LerConteudo(*folha).Textos) t << texto.Texto;
    return t;
  }
  // The rows the pages hold: products, and the section headings of the
  // grouped listings.
  int LinhasListadas() const {
    int n = 0;
    if (const auto* lista = qobject_cast<TRelatorioLista*>(mostrado))
      for (const auto& f : lista->Folhas()) n += int(f.size());
    if (const auto* secoes = qobject_cast<TRelatorioSecoes*>(mostrado))
      for (const auto& f : secoes->Folhas()) n += int(f.size());
    return n;
  }
  void Tecla(QWidget* w, int tecla) {
    QKeyEvent e(QEvent::KeyPress, tecla, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  }
  std::unique_ptr<TEstoqueImpressao> janela;
  QPointer<TRelatorio> mostrado;  // the report the last listing previewed
};

TEST_F(EstoqueImpressaoTela, EmpresaEscolhidaEntraAntesDaOrdem) {
  Proceda->MultiEmpresa.Text = "S";
  Proceda->EmpresaPadrao.Text = "LOJA";
  Tmp("insert into empresav (Descricao) values ('FILIAL')");
  {
    TEstoqueImpressao so;
    EXPECT_EQ(so.CbEmpresaPreview->currentText(), QStringLiteral("FILIAL"));  // the only one
    EXPECT_EQ(so.CbTipoListagem->count(), 43);
  }
  Tmp("insert into empresav (Descricao) values ('LOJA')");
  Produto("001");
  Rede("insert into estoque (Empresa,Codigo,Descricao) values ('FILIAL','002','Outro')");
  const QStringList t = Listar(26);
  EXPECT_EQ(janela->CbEmpresaPreview->currentText(), QStringLiteral("LOJA"));  // the default one
  EXPECT_EQ(LinhasListadas(), 1);
  EXPECT_TRUE(t.contains(QStringLiteral("Produto 001")));
  EXPECT_FALSE(t.contains(QStringLiteral("Outro")));
  // No company chosen: the user is told and nothing is listed.
  janela->CbEmpresaPreview->setCurrentIndex(-1);
  janela->BtSigaClick();
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("ANA, você esta usando o Sistema como Multi Empresa")));
}

TEST_F(EstoqueImpressaoTela, ListasDeColunas) {
  Rede("insert into tributo (codigo,descricao,icms,CodigoFiscal) values ('T18','Tributado',18,'F1')");
  Produto("001", "PrecoCusto,PrecoVenda,PrecoRevenda,Minimo,Saldo,Localizacao,Grupo,Tributaria",
          "0,10,10,2,5,'A1','G','T18'");
  Produto("002", "PrecoCusto,PrecoVenda,PrecoRevenda,Icms,Tributaria,ClassificacaoFiscal,Ncm",
          "5,10,10,12,'T18','CF9','22021000'");
  Produto("003", "PrecoCusto,PrecoVenda,PrecoRevenda,Icms,Tributaria", "5,10,10,0,'T18'");
  const struct {
    int tipo;
    std::vector<const char*> presentes;
  } casos[] = {
      {2, {"Margem de Lucro por Produto", "0,00", "100,00"}},  // cost 0: margin 0
      {3, {"-3,00"}},                                          // minimum 2, balance 5
      {4, {"Produto 001 (A1)", "Produto 002", "Saldo Contagem"}},
      {29, {"18,00", "12,00", "0,00", "T18", "CF9", "22021000"}},
  };
  for (const auto& c : casos) {
    const QStringList t = Listar(c.tipo);
    EXPECT_EQ(LinhasListadas(), 3) << c.tipo;
    for (const char* p : c.presentes)
      EXPECT_TRUE(t.contains(QString::fromUtf8(p))) << c.tipo << " " << p << "\n" << t.join('|').toStdString();
  }
}

TEST_F(EstoqueImpressaoTela, TotaisSobSuasColunas) {
  // Three products at a sale price of 10,00 with balances 1, 2 and 4.
  for (const char* p : {"001", "002", "004"})
    Produto(QString::fromLatin1(p), "PrecoVenda,PrecoRevenda,PrecoCusto,CustoMedio,PrecoCompra,Peso,Minimo,Saldo",
            QStringLiteral("10,4,2,3,1,0.5,0,%1").arg(QString::fromLatin1(p).toInt()));
  const struct {
    int tipo;
    const char* rotulo;
    std::vector<const char*> somas;
  } casos[] = {
      {27, "Total...:", {"30,00", "12,00", "6,00", "9,00"}},  // unit prices, whatever the balances
      {3, "Total...:", {"7,00", "-7,00", "3,50"}},
      {5, "Total...:", {"7,00", "70,00"}},
      {6, "Total...:", {"7,00", "14,00", "21,00"}},
      {32, "Total...:", {"7,00", "14,00", "70,00"}},
      {36, "Total...:", {"7,00", "14,00", "70,00"}},
      {39, "Total...:", {"7,00", "14,00", "70,00"}},
      {40, "Total ..:", {"7,00"}},
  };
  for (const auto& c : casos) {
    const QStringList t = Listar(c.tipo);
    EXPECT_EQ(LinhasListadas(), 3) << c.tipo;
    EXPECT_TRUE(t.contains(QString::fromLatin1(c.rotulo))) << c.tipo << "\n" << t.join('|').toStdString();
    for (const char* p : c.somas)
      EXPECT_TRUE(t.contains(QString::fromLatin1(p))) << c.tipo << " " << p << "\n" << t.join('|').toStdString();
  }
  // The sale price's sum ends where its column's values end, also when the
  // columns are shrunk to fit the page.
  for (int tipo : {27, 39}) {
    Listar(tipo);
    const TConteudoFolha folha = LerConteudo(*mostrado->Paginas().Folhas.back());
    auto direita = [&folha](const char* texto) {
      for (const auto& x : folha.Textos)
        if (x.Texto == QString::fromLatin1(texto)) return x.Posicao.x() + x.Largura;
      return -1.0;
    };
    const char* soma = tipo == 27 ? "30,00" : "70,00";
    ASSERT_GT(direita("10,00"), 0) << tipo;
    EXPECT_NEAR(direita(soma), direita("10,00"), 1.0) << tipo;
  }
  EXPECT_FALSE(Listar(26).contains(QStringLiteral("Total...:")));
  // The product list's total shows the shop's money decimals.
  const QString decimais = AtalhosHub::hub().Decimais.Text;
  AtalhosHub::hub().Decimais.Text = QStringLiteral("3");
  const QStringList tres = Listar(40);
  AtalhosHub::hub().Decimais.Text = decimais;
  EXPECT_TRUE(tres.contains(QStringLiteral("7,000"))) << tres.join('|').toStdString();
}

TEST_F(EstoqueImpressaoTela, FotosGuardadasOuDeArquivosPequenos) {
  QTemporaryDir pasta;
  QImage figura(16, 12, QImage::Format_RGB32);
  figura.fill(Qt::blue);
  QByteArray jpeg;
  QBuffer b(&jpeg);
  b.open(QIODevice::WriteOnly);
  figura.save(&b, "JPEG");
  auto arquivo = [&](const char* nome, const QByteArray& conteudo) {
    const QString caminho = pasta.filePath(QString::fromLatin1(nome));
    QFile f(caminho);
    f.open(QIODevice::WriteOnly);
    f.write(conteudo);
    return caminho;
  };
  const QString bom = arquivo("bom.jpg", jpeg);
  const QString grande = arquivo("grande.jpg", jpeg + QByteArray(50001 - jpeg.size(), '\0'));
  const QString ruim = arquivo("ruim.jpg", QByteArray("nada de jpeg aqui"));
  const struct {
    const char* codigo;
    QString local;
    bool guardada, comFoto;
  } casos[] = {
      {"001", ruim, true, true},    // the stored photo; its file never read
      {"002", grande, false, false},  // 50,001 bytes: skipped
      {"003", ruim, false, false},  // damaged: told, and no photo
      {"004", bom, false, true},
  };
  for (const auto& c : casos)
    Produto(QString::fromLatin1(c.codigo), "Saldo,PrecoVenda,localfotoproduto,fotoproduto",
            QStringLiteral("3,10,'%1',%2").arg(c.local, c.guardada ? "0x" + QString::fromLatin1(jpeg.toHex()) : "null"));
  const QStringList t = Listar(41);
  EXPECT_EQ(LinhasListadas(), 4);
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral(" foto do produto [LOJA 003 ] danificada ou fora de padrão")));
  EXPECT_FALSE(Roteiro.Mostrou(QStringLiteral("[LOJA 001 ]")));
  TConsulta q(&Proceda->Tmp);
  q.SetSQL(QStringLiteral("select Codigo, FotoProduto is not null from vendadet order by Codigo"));
  q.Open();
  for (const auto& c : casos) {
    ASSERT_FALSE(q.Eof());
    EXPECT_EQ(q.Fields(1).AsInteger() == 1, c.comFoto) << c.codigo;
    q.Next();
  }
  size_t figuras = 0;
  for (const auto& folha : mostrado->Paginas().Folhas) figuras += LerConteudo(*folha).Imagens.size();
  EXPECT_EQ(figuras, 2u);
  EXPECT_TRUE(t.contains(QStringLiteral("Listagem de Saldo")));
}

TEST_F(EstoqueImpressaoTela, SeriaisSoDosProdutosQueOsTem) {
  Produto("001");
  Produto("002");
  Rede("insert into serie (empresa,codigo,codigobarra) values ('LOJA','001','S1'),('LOJA','001','S2')");
  Rede("insert into validade (numeroserie,validade) values ('S1','2027-10-31')");
  const QStringList t = Listar(31);
  EXPECT_EQ(LinhasListadas(), 1);
  EXPECT_TRUE(t.join(' ').contains(QStringLiteral("(S1 31/10/2027) (S2)"))) << t.join('|').toStdString();
  EXPECT_FALSE(t.contains(QStringLiteral("Produto 002")));
}

TEST_F(EstoqueImpressaoTela, GruposSemDiferencaDeCaixa) {
  Produto("001", "Grupo,Saldo,PrecoVenda,CustoMedio", "'Bebidas',2,10,4");
  Produto("002", "Grupo,Saldo,PrecoVenda", "'BEBIDAS',1,10");
  Produto("003", "Grupo,Saldo,PrecoVenda", "'D''Água',1,5");
  Produto("004", "Saldo", "1");
  QStringList t = Listar(11);
  EXPECT_EQ(t.filter(QStringLiteral("Grupo Bebidas")).size() + t.filter(QStringLiteral("Grupo BEBIDAS")).size(), 1);
  EXPECT_TRUE(t.contains(QStringLiteral("Grupo D'Água")));
  EXPECT_FALSE(t.contains(QStringLiteral("Produto 004")));
  for (const char* p : {"Inventário", "Est.Valor Venda:", "Lucro Bruto Previsto:", "Produto 003"})
    EXPECT_TRUE(t.contains(QString::fromUtf8(p))) << p;
  EXPECT_TRUE(t.contains(QStringLiteral("27,00"))) << t.join('|').toStdString();  // profit: 35 of sales less 8 of average cost
  janela->ScrollTipo11(QStringLiteral("D'Água"));
  EXPECT_EQ(janela->Moviment->RecordCount(), 1);

  t = Listar(24);
  EXPECT_EQ(t.filter(QStringLiteral("Produto 004")).size(), 1);  // once, under an empty heading
  EXPECT_EQ(LinhasListadas(), 3 + 4);                          // three sections, four products
}

// The work rows of a long listing go in statements as large as any server
// takes, not a few hundred rows each.
TEST_F(EstoqueImpressaoTela, LinhasDeTrabalhoEmPoucosComandos) {
  Rede("insert into estoque (Empresa,Codigo,Descricao,Unidade,Grupo,Saldo,PrecoVenda) select 'LOJA',lpad(seq,5,'0'),"
       "concat('Produto ',seq),'UN',concat('G',seq mod 10),1,2 from seq_1_to_1500");
  int insercoes = 0;
  SondaDoBanco().AoEnviar = [&insercoes](const TConexao&, const QByteArray& sql) {
    if (sql.startsWith("insert into moviment")) ++insercoes;
  };
  Listar(11);
  SondaDoBanco().AoEnviar = nullptr;
  EXPECT_EQ(insercoes, 1);
  EXPECT_EQ(LinhasListadas(), 10 + 1500);
}

// The work tables are emptied by a truncate before the listing's own
// transaction, and the server's statement size is asked once for the run; a
// listing written inside a transaction already open on the scratch
// connection deletes its old rows in it instead (a truncate would commit it)
// and leaves its end to whoever opened it.
TEST_F(EstoqueImpressaoTela, TabelasDeTrabalhoEsvaziadasSemFecharTransacaoAberta) {
  Produto("001", "Grupo,Saldo,PrecoVenda", "'G',1,2");
  Produto("002", "Grupo,Saldo,PrecoVenda", "'H',1,3");
  Listar(11);
  QStringList enviados;
  SondaDoBanco().AoEnviar = [&enviados](const TConexao&, const QByteArray& sql) {
    enviados << QString::fromLatin1(sql.left(40));
  };
  Listar(33);
  SondaDoBanco().AoEnviar = nullptr;
  EXPECT_EQ(enviados.filter(QStringLiteral("max_allowed_packet")).size(), 0) << enviados.join('|').toStdString();
  EXPECT_EQ(enviados.filter(QStringLiteral("truncate table")).size(), 2) << enviados.join('|').toStdString();
  EXPECT_EQ(enviados.filter(QStringLiteral("delete from")).size(), 0) << enviados.join('|').toStdString();
  EXPECT_EQ(Valor("select count(*) from movitot", Nome() + "tmp"), QStringLiteral("1"));  // one subgroup, empty

  TConexao& tmp = Proceda->Tmp;
  TConsulta produtos(&Proceda->VarnelRede);
  produtos.SetSQL(QStringLiteral("select * from estoque where Codigo='002'"));
  produtos.Open();
  {
    TTransacao aberta(tmp);
    ListagensEstoqueDados::PreencherGrupos(tmp, produtos, 11, {});
    EXPECT_TRUE(tmp.EmTransacao());
    TConsulta q(&tmp);
    q.SetSQL(QStringLiteral("select group_concat(Codigo) from moviment"));
    q.Open();
    EXPECT_EQ(q.Fields(0).AsString(), QStringLiteral("002"));
  }  // not confirmed: the old rows come back
  EXPECT_EQ(Valor("select group_concat(Codigo order by Codigo) from moviment", Nome() + "tmp"), QStringLiteral("001,002"));
}

TEST_F(EstoqueImpressaoTela, SecoesEmOrdemEListaDePrecoUmGrupoPorPagina) {
  Produto("001", "Grupo,PrecoVenda", "'Bebidas',10");
  Produto("002", "Grupo,PrecoVenda", "'Adegas',20");
  Produto("003", "Grupo,PrecoVenda", "'Adegas',30");
  for (int tipo : {24, 23}) {
    const QStringList t = Listar(tipo);
    const auto* secoes = qobject_cast<TRelatorioSecoes*>(mostrado);
    ASSERT_TRUE(secoes) << tipo;
    EXPECT_LT(t.indexOf(QStringLiteral("Grupo: Adegas")), t.indexOf(QStringLiteral("Grupo: Bebidas"))) << tipo;
    EXPECT_LT(t.indexOf(QStringLiteral("Produto 002")), t.indexOf(QStringLiteral("Produto 003"))) << tipo;
    // 24 runs on; 23 starts each group on a page of its own.
    std::vector<size_t> porFolha;
    for (const auto& f : secoes->Folhas()) porFolha.push_back(f.size());
    EXPECT_EQ(porFolha, (tipo == 24 ? std::vector<size_t>{5} : std::vector<size_t>{3, 2})) << tipo;
  }
}

TEST_F(EstoqueImpressaoTela, PesosPorSubGrupoEFornecedorObrigatorio) {
  Produto("001", "SubGrupo,Grupo,Fornecedor,Peso,Saldo", "'S','G','ACME',2,10");
  Produto("002", "SubGrupo,Grupo,Peso,Saldo", "'S','G',2,5");
  QStringList t = Listar(37);
  EXPECT_TRUE(t.contains(QStringLiteral("Peso Total:")));
  EXPECT_EQ(t.filter(QStringLiteral("4,00")).size(), 2) << t.join('|').toStdString();  // the section's and the whole
  t = Listar(30);
  EXPECT_TRUE(t.contains(QStringLiteral("Produto 001")));
  EXPECT_FALSE(t.contains(QStringLiteral("Produto 002")));  // no supplier
}

// The work row each grouped type writes for a product, column by column.
TEST_F(EstoqueImpressaoTela, LinhaDeTrabalhoDeCadaTipoAgrupado) {
  Rede("insert into tributo (codigo,descricao,icms,CodigoFiscal) values ('T12','T',12,'F')");
  Produto("001", "Grupo,SubGrupo,Fornecedor,Tributaria,Saldo,PrecoVenda,CustoMedio,PrecoCusto,Peso,"
          "PrecoPromocao,PrecoRevenda",
          "'D''Água','Sub','ACME','T12',2.5,10.125,4,3.5,1.25,9,11");
  const QString colunas = QStringLiteral(
      "concat_ws('|',coalesce(Grupo,'-'),coalesce(CodigoFornecedor,'-'),Codigo,Descricao,coalesce(Unidade,'-'),"
      "Saldo,PrecoVenda,coalesce(PrecoCustoMedio,'-'),PrecoCusto,coalesce(TotalVenda,'-'),"
      "coalesce(ValorSaida,'-'),coalesce(QtdeSaida,'-'),coalesce(PrecoCompra,'-'),coalesce(Empresa,'-'))");
  const std::pair<int, const char*> casos[] = {
      {11, "D'Água|-|001|Produto 001|-|2.5000|10.1250|4.0000|3.5000|25.3125|-|-|-|-"},
      {22, "-|ACME|001|Produto 001|UN|2.5000|10.1250|-|3.5000|25.3125|-|-|-|-"},
      {30, "D'Água|-|001|Produto 001|UN|2.5000|10.1250|9.0000|3.5000|9.0000|-|-|12.0000|T12"},
      {33, "Sub|-|001|Produto 001|-|2.5000|10.1250|4.0000|3.5000|8.7500|11.0000|1.2500|-|-"},
      {37, "Sub|-|001|Produto 001|-|2.5000|10.1250|4.0000|3.5000|-|11.0000|1.2500|-|-"},
  };
  for (const auto& [tipo, linha] : casos) {
    Listar(tipo);
    EXPECT_EQ(Valor("select " + colunas + " from moviment", Nome() + "tmp"), QString::fromUtf8(linha)) << tipo;
  }
}

TEST_F(EstoqueImpressaoTela, ListaVaziaImprimeRelatorioVazio) {
  for (int tipo : {11, 26, 28}) {
    Listar(tipo);
    EXPECT_EQ(LinhasListadas(), 0) << tipo;
  }
}

TEST_F(EstoqueImpressaoTela, FolhaMensalSemValoresNosMeses) {
  Produto("001", "Saldo,PrecoVenda", "7,3");
  const QStringList t = Listar(28);
  EXPECT_EQ(LinhasListadas(), 1);
  for (const char* mes : {"Jan", "Jun", "Dez"}) EXPECT_TRUE(t.contains(QString::fromLatin1(mes)));
  EXPECT_FALSE(t.join(' ').contains(QStringLiteral("7,00")));
  ASSERT_TRUE(Generico05);
  EXPECT_EQ(mostrado, Generico05->PrGenerico01);
  EXPECT_EQ(Generico05->PrGenerico01->Orientacao, QPageLayout::Landscape);
}

TEST_F(EstoqueImpressaoTela, CartaoAnaliticoOrdenado) {
  Produto("001", "Grupo,Fornecedor,PrecoCusto", "'G','ACME',2.5");
  const QStringList t = Listar(1);
  EXPECT_TRUE(t.contains(QStringLiteral("Todo o Arquivo Ordenado por Codigo")));
  EXPECT_TRUE(t.join(' ').contains(QStringLiteral("Fornec ACME"))) << t.join('|').toStdString();
  EXPECT_TRUE(t.join(' ').contains(QStringLiteral("R$ Custo: 2,50"))) << t.join('|').toStdString();
}

TEST_F(EstoqueImpressaoTela, EnterRodaEEscFecha) {
  Produto("001");
  janela = std::make_unique<TEstoqueImpressao>();
  janela->Preparar(QStringLiteral("select * from estoque order by Codigo"), QString(), QStringLiteral("Codigo"));
  janela->show();
  janela->CbTipoListagem->setCurrentRow(25);
  // With VARNEL_CAPTURA naming a folder the window is kept there as a picture.
  if (const QString captura = qEnvironmentVariable("VARNEL_CAPTURA"); !captura.isEmpty()) {
    QCoreApplication::processEvents();
    janela->grab().save(captura + QStringLiteral("/estoque-listagens.png"));
  }
  Tecla(janela->CbTipoListagem, Qt::Key_Return);
  ASSERT_TRUE(Generico01);
  EXPECT_TRUE(Textos().contains(QStringLiteral("Produto 001")));
  Tecla(janela->CbTipoListagem, Qt::Key_Escape);
  EXPECT_FALSE(janela->isVisible());
}

}  // namespace
