// The fixed-width text imports on the private server: the layouts as the
// configuration writes them, product codes padded with zeros and found
// again by a second import, discard prefixes, every line taken and
// counted, customers updated in place, the messages of a missing layout or
// file, and a layout column the table lacks leaving nothing written.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "exchange/dados/importacao_txt_dados.h"
#include "exchange/regras/importacao_txt.h"
#include "exchange/telas/importar_txt.h"
#include "platform/sonda_banco.h"
#include "schema/generico_db.h"
#include "shared/regras/lotes_sql.h"
#include "shared/proceda.h"
#include "support/teclas_teste.h"
#include "support/teste.h"

namespace {

// A layout line as the configuration writes it.
QString definicao(const QString& coluna, int inicio, int tamanho) {
  return ("(" + coluna + ")").leftJustified(24, ' ') + QStringLiteral("[Ini=%1 Fim=%2]")
                                                          .arg(inicio, 3, 10, QLatin1Char('0'))
                                                          .arg(tamanho, 3, 10, QLatin1Char('0'));
}

TEST(ImportacaoTxtRegras, LayoutCampoEDescarte) {
  const TLayoutTxt l = LerLayoutTxt("descartar[Pag., Total]\n" + definicao("codigo", 1, 6) + "\r\n" +
                                    definicao("Descricao", 7, 10) + "\n" + definicao("precovenda", 17, 8));
  ASSERT_EQ(l.Campos.size(), 3u);
  EXPECT_EQ(l.Campos[1].Coluna, "descricao");
  EXPECT_EQ(l.Campos[1].Inicio, 7);
  EXPECT_EQ(l.Campos[1].Tamanho, 10);
  EXPECT_EQ(l.Descartes, (QStringList{"Pag.", "Total"}));
  EXPECT_EQ(l.Campo("CODIGO"), &l.Campos[0]);
  EXPECT_EQ(l.Campo("fantasia"), nullptr);
  const struct {
    const char *linha, *campo;
  } cortes[] = {{" 1234 CANETA AZUL  1.234,50", " 1234 "}, {" 12", " 12"}, {"", ""}};
  for (const auto& c : cortes) EXPECT_EQ(CortarCampo(c.linha, l.Campos[0]), c.campo);
  EXPECT_EQ(CortarCampo(" 1234 CANETA AZUL  1.234,50", l.Campos[1]), "CANETA AZU");
  const struct {
    const char *campo, *codigo;
  } codigos[] = {{" 1234", "01234"}, {"ACME ", "ACME0"}, {"A 1  ", "A0100"}, {"123456789012345", "12345678901"},
                 {"", ""}};
  for (const auto& c : codigos) EXPECT_EQ(CodigoProdutoTxt(c.campo), c.codigo) << c.campo;
  EXPECT_EQ(SemBrancos("A 1 "), "A010");
  EXPECT_EQ(SemBrancosAoFim(" AB  "), " AB");
  EXPECT_TRUE(LinhaDescartada("Pag. 2", l.Descartes));
  EXPECT_TRUE(LinhaDescartada("Total geral", l.Descartes));
  EXPECT_FALSE(LinhaDescartada(" Pag.", l.Descartes));
  EXPECT_TRUE(LerLayoutTxt("").Vazio());
}

class ImportarTxt : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    TGenericoDb db;
    db.CriaMigraTxt();
    db.CriaEstoque();
    db.CriaCliente();
    db.CriaFornec();
    for (const char* t : {"migratxt", "estoque", "cliente", "fornec"}) Rede(QStringLiteral("delete from ") + t);
    Proceda->RegistraLog("Teste", QString());
  }
  void Rede(const QString& sql) { Proceda->VarnelRede.Executar(sql); }
  QString V(const QString& sql) { return Proceda->ValorSql(sql); }
  void Layout(const char* coluna, const QString& texto) {
    if (V("select count(*) from migratxt") == "0") Rede("insert into migratxt (estoque) values (null)");
    TConsulta u(&Proceda->VarnelRede);
    u.SetSQL(QStringLiteral("update migratxt set %1=:t").arg(coluna));
    u.ParamByName("t") = texto;
    u.ExecSQL();
  }
  void Arquivo(const QString& nome, const QByteArray& conteudo) {
    QDir().mkpath(Pasta() + "/TXT");
    QFile f(Pasta() + "/TXT/" + nome);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(conteudo);
  }
  // Ticks the kinds and presses Enter in the list.
  TImportarTxt* Importar(std::initializer_list<int> tipos) {
    auto* j = new TImportarTxt;
    j->show();
    QApplication::setActiveWindow(j);
    j->BoxFilial->setFocus();
    for (int k : tipos) {
      j->BoxFilial->setCurrentRow(k);
      TeclaTeste(j->BoxFilial, Qt::Key_Space, " ");
    }
    TeclaTeste(j->BoxFilial, Qt::Key_Return, "\r");
    return j;
  }
};

TEST_F(ImportarTxt, ProdutosClientesEFornecedoresPeloTeclado) {
  Layout("estoque", "descartar[Pag.,Total]\n" + definicao("codigo", 1, 5) + "\n" + definicao("descricao", 7, 12) +
                        "\n" + definicao("precovenda", 19, 9) + "\n" + definicao("codigofornecedor", 28, 5));
  // Every line is a record (no filler lines): six products, two discarded,
  // one blank.
  const auto produto = [](const char* codigo, const char* descricao, const char* preco, const char* fabrica = "") {
    return (QString(codigo).rightJustified(5) + " " + QString::fromUtf8(descricao).leftJustified(12, ' ', true) +
            QString(preco).rightJustified(9) + fabrica)
               .toLatin1() +
           "\r\n";
  };
  Arquivo("Estoque.TXT", produto("1234", "CANETA AZUL", "1.234,50", "A 1  ") + produto("99", "LAPIS HB", "0,75") +
                             "Pag. 1 do relatorio\r\n" + produto("777", "BORRACHA", "2,00") + "\r\n" +
                             produto("500", "RÉGUA 30CM", "3,10") + "Total 4 itens\r\n" +
                             produto("501", "COLA BRANCA", "4,00") + produto("502", "TESOURA", "9,90"));
  TImportarTxt* j = Importar({0});
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(j->LbImportar->text(), "Qtde Importado = 9");
  if (qEnvironmentVariableIsSet("VARNEL_CAPTURAS"))
    j->grab().save(qEnvironmentVariable("VARNEL_CAPTURAS") + "/importar-txt.png");
  EXPECT_EQ(V("select count(*) from estoque"), "6");
  EXPECT_EQ(V("select concat(descricao,'|',format(precovenda,2),'|',codigofornecedor,'|',unidade,'|',ativo,'|',"
              "tipoproduto) from estoque where codigo='01234'"),
            "CANETA AZUL |1,234.50|A0100|UND|S|Produto");  // the text field as it stands
  EXPECT_EQ(V("select descricao from estoque where codigo='00500'"), QString::fromUtf8("RÉGUA 30CM  "));
  EXPECT_EQ(V("select count(*) from estoque where codigo='' or codigo is null"), "0");
  delete j;

  // A second import finds the codes again: updated, not doubled.
  Arquivo("Estoque.TXT", produto("1234", "CANETA PRETA", "1,00"));
  j = Importar({0});
  EXPECT_EQ(j->LbImportar->text(), "Qtde Importado = 1");
  EXPECT_EQ(V("select count(*) from estoque"), "6");
  EXPECT_EQ(V("select concat(descricao,'|',format(precovenda,2)) from estoque where codigo='01234'"),
            "CANETA PRETA|1.00");
  delete j;

  // Customers: an existing one updated in place, its kind kept; then the
  // suppliers have no layout: the run stops with the message.
  Rede("insert into cliente (fantasia,tipocli,cidade) values ('PADARIA SOL','RUIM','X')");
  Layout("cliente", definicao("fantasia", 1, 15) + "\n" + definicao("cidade", 16, 10));
  Arquivo("cliente.txt", QByteArray("PADARIA SOL    CAMPINAS\r\nMERCADO LUA    SANTOS\r\n"));
  j = Importar({1, 2});
  EXPECT_TRUE(Roteiro.Mostrou(QString::fromUtf8(
      "Não existe definição dos campos para importação de fornecedor, defina isso em Configuração Global !!!")));
  EXPECT_EQ(V("select concat(tipocli,'|',cidade) from cliente where fantasia='PADARIA SOL'"), "RUIM|CAMPINAS");
  EXPECT_EQ(V("select tipocli from cliente where fantasia='MERCADO LUA'"), "BOM");
  delete j;

  // The suppliers' file is missing.
  Roteiro.Limpar();
  Layout("fornecedor", definicao("fantasia", 1, 15));
  j = Importar({2});
  EXPECT_TRUE(Roteiro.Mostrou(QString::fromUtf8("Não foi encontrado o arquivo [fornecedor.txt] na pasta ")));
  delete j;

  // A layout column the table lacks: the file's import leaves nothing.
  Roteiro.Limpar();
  Layout("fornecedor", definicao("fantasia", 1, 15) + "\n" + definicao("naoexiste", 16, 5));
  Arquivo("fornecedor.txt", QByteArray("ACME LTDA      XXXXX\r\n"));
  j = Importar({2});
  EXPECT_TRUE(Roteiro.Mostrou("naoexiste")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select count(*) from fornec"), "0");
  delete j;
}

// A key seen again after the rows waiting with it were written (a flush)
// updates its row, whichever key comes back; a product code's blanks are
// zeros, those at the end too ("ACME " is a new product "ACME0", "ACME"
// stays as it was); a text field, a customer's key included, keeps its own
// blanks, and the key padded finds the customer it names.
TEST_F(ImportarTxt, ChaveRepetidaDepoisDaGravacaoNaoDuplica) {
  Rede("insert into estoque (codigo,descricao) values ('ACME','ANTIGA')");
  Layout("estoque", definicao("codigo", 1, 5) + "\n" + definicao("descricao", 6, 8));
  Arquivo("Estoque.TXT", QByteArray("A1234PRIMEIRA\r\nB2345SEGUNDA \r\nA1234TERCEIRA\r\nB2345QUARTA  \r\n"
                                    "ACME NOVA    \r\n"));
  TImportarTxt* j = Importar({0});
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select group_concat(concat(codigo,'=',descricao,'|') order by codigo separator '') from estoque"),
            "A1234=TERCEIRA|ACME=ANTIGA|ACME0=NOVA    |B2345=QUARTA  |");
  delete j;

  Rede("insert into cliente (fantasia,cidade) values ('LUA','X')");
  Layout("cliente", definicao("fantasia", 1, 6) + "\n" + definicao("cidade", 7, 8));
  Arquivo("cliente.txt", QByteArray("SOL   SANTOS  \r\nLUA   CAMPINAS\r\nSOL   ITU     \r\n"));
  j = Importar({1});
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select group_concat(concat('[',fantasia,']=[',cidade,']') order by fantasia separator '|') from cliente"),
            "[LUA   ]=[CAMPINAS]|[SOL   ]=[ITU     ]");
  delete j;
}

// A file larger than one statement holds: its new rows go in statements the
// replication queue keeps whole, every line's row written once with its
// values as cut (quotes and backslashes too), a default the layout also
// fills taking the line's value, and a key met again after its row went out
// in an earlier statement updating that row.
TEST_F(ImportarTxt, ArquivoDeVariosComandos) {
  const TLayoutTxt layout = LerLayoutTxt(definicao("codigo", 1, 6) + "\n" + definicao("descricao", 7, 40) + "\n" +
                                         definicao("precovenda", 47, 8) + "\n" + definicao("unidade", 55, 2));
  QStringList linhas;
  for (int i = 0; i < 1500; ++i)
    linhas << QString::number(i).rightJustified(6, QLatin1Char('0')) +
                  QStringLiteral("D'%1\\X").arg(i).leftJustified(40) + QStringLiteral("%1,25").arg(i).rightJustified(8) +
                  QStringLiteral("CX");
  linhas << QStringLiteral("000003") + QStringLiteral("DE NOVO").leftJustified(40) + QStringLiteral("7,00").rightJustified(8) +
                QStringLiteral("KG");
  QStringList escritos;
  SondaDoBanco().AoEnviar = [&](const TConexao&, const QByteArray& sql) {
    if (sql.startsWith("insert into estoque")) escritos << QString::fromLatin1(sql);
  };
  const int lidas = TImportacaoTxtDados(Proceda->VarnelRede).Importar(TiposImportacao().front(), layout, linhas);
  SondaDoBanco().AoEnviar = nullptr;
  EXPECT_EQ(lidas, 1501);
  EXPECT_GT(escritos.size(), 1);
  for (const QString& sql : escritos) EXPECT_LE(sql.size(), kTamanhoLoteReplicado);
  EXPECT_EQ(V("select concat(count(*),'|',count(distinct codigo),'|',round(sum(precovenda),2),'|',min(unidade),'|',"
              "max(unidade),'|',min(tipoproduto)) from estoque"),
            "1500|1500|1124628.75|CX|KG|Produto");
  EXPECT_EQ(V("select trim(descricao) from estoque where codigo='001499'"), "D'1499\\X");
  EXPECT_EQ(V("select concat(trim(descricao),'|',precovenda+0e0,'|',unidade) from estoque where codigo='000003'"),
            "DE NOVO|7|KG");
}

}  // namespace
