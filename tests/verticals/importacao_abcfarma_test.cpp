// The medicines price import on the private server: the window walked by
// keys (rate, cost price, "&Siga"), prices at the chosen rate, B zero falling
// back to A, a new barcode registered with the next code and updated on the
// next run, a name with an apostrophe, a multi-company installation, an
// empty file, and a failed statement that stops the import with its message.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "shell/teclado_teste.h"
#include "support/abcfarma_teste.h"
#include "support/teste.h"
#include "verticals/telas/rel_import_farmacia.h"

namespace {

class ImportacaoAbcFarmaTeste : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
    TGenericoDb g;
    g.CriaEstoque();
    g.CriaEmpresa();
    Rede("insert into estoque (empresa,codigo,descricao,codigofornecedor,precovenda,precocusto) values "
         "('LOJA','00007','DIPIRONA','7891234567895',1,1),('LOJA','00008','LOSARTANA','7890000000017',2,2),"
         "('LOJA','ABC','SERVICO','',3,3)");
    m_escolher = TRelImportFarmacia::EscolherArquivo;
  }
  void TearDown() override {
    TRelImportFarmacia::EscolherArquivo = m_escolher;
    Proceda->MultiEmpresa.Text = QStringLiteral("N");
    TesteComBanco::TearDown();
  }
  void Rede(const QString& sql) { Proceda->VarnelRede.Executar(sql); }
  QString V(const QString& sql) { return Valor(sql, Nome()); }
  QString Arquivo(const QStringList& linhas) {
    const QString nome = Pasta() + QStringLiteral("/abcfarma.txt");
    QFile f(nome);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (const QString& l : linhas) f.write(l.toLatin1() + "\r\n");
    return nome;
  }
  std::function<QString(QWidget*)> m_escolher;
};

const QStringList kListaAbcFarma = {
    // Known: 12,34 at 12 % (B at 225), cost 5,00.
    LinhaAbcFarmaTeste("123", "DIPIRONA", "7891234567895", {{203, "00000001000"}, {214, "00000000500"}, {225, "00000001234"}}),
    // Known, B zero: A.
    LinhaAbcFarmaTeste("124", "LOSARTANA", "7890000000017", {{203, "00000002000"}, {214, "00000000000"}}),
    // Unknown, with an apostrophe.
    LinhaAbcFarmaTeste("125", "D'AGUA OXIGENADA", "7899999999994", {{203, "00000000300"}, {214, "00000000150"}, {225, "00000000450"}}),
};

TEST_F(ImportacaoAbcFarmaTeste, JanelaPeloTecladoEPrecosDaAliquota) {
  const QString arquivo = Arquivo(kListaAbcFarma);
  int escolhas = 0;
  TRelImportFarmacia::EscolherArquivo = [&](QWidget*) {
    ++escolhas;
    return arquivo;
  };
  TRelImportFarmacia janela;
  Ativar(&janela);
  EXPECT_LE(janela.frameGeometry().width(), janela.screen()->availableGeometry().width());
  EXPECT_EQ(janela.windowTitle(), "Importção dados ABCFarma");
  EXPECT_TRUE(janela.Aliquota19->isChecked());
  EXPECT_FALSE(janela.Empresa->isVisible());
  EXPECT_FALSE(janela.BtMenuPaf->isVisible());
  // The rate by keys: the radio group takes the arrows.
  janela.Aliquota19->setFocus();
  for (int i = 0; i < 3; ++i) Tecla(Qt::Key_Down);
  EXPECT_TRUE(janela.Aliquota12->isChecked());
  janela.AtualizarCusto->setFocus();
  Tecla(Qt::Key_Space, " ");
  EXPECT_TRUE(janela.AtualizarCusto->isChecked());
  if (const QString c = qEnvironmentVariable("VARNEL_CAPTURA"); !c.isEmpty())
    janela.grab().save(QDir(c).filePath("importacao-abcfarma.png"));
  Tecla(Qt::Key_S, "s", Qt::AltModifier);
  EXPECT_EQ(escolhas, 1);
  EXPECT_TRUE(Roteiro.Mostrou("Processo realizado com sucesso!")) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(janela.BtnSiga->isEnabled());
  EXPECT_FALSE(janela.Progresso->isVisible());
  EXPECT_EQ(V("select concat(format(precovenda,2),'|',format(precocusto,2)) from estoque where codigofornecedor='7891234567895'"), "12.34|5.00");
  EXPECT_EQ(V("select concat(format(precovenda,2),'|',format(precocusto,2)) from estoque where codigofornecedor='7890000000017'"), "20.00|2.00");
  // The new one: the next code, the list's code, unit, kind, active.
  EXPECT_EQ(V("select concat(codigo,'|',descricao,'|',detalhada,'|',unidade,'|',tipoproduto,'|',ativo,'|',estoqueextra1,"
              "'|',format(precovenda,2),'|',format(precocusto,2),'|',empresa) from estoque where codigofornecedor='7899999999994'"),
            "00009|D'AGUA OXIGENADA 500MG CX 20 COMP|D'AGUA OXIGENADA 500MG CX 20 COMP|UND|Produto|S|125|4.50|1.50|");
  // Run again: updated, not registered twice.
  Rede("update estoque set precovenda=0 where codigofornecedor='7899999999994'");
  janela.Aliquota19->setChecked(false);
  EXPECT_TRUE(janela.ImportarArquivo(arquivo));
  EXPECT_EQ(V("select count(*) from estoque where codigofornecedor='7899999999994'"), "1");
  EXPECT_EQ(V("select format(precovenda,2) from estoque where codigofornecedor='7899999999994'"), "4.50");
  // Cost not ticked: the cost stays.
  Rede("update estoque set precocusto=9 where codigofornecedor='7891234567895'");
  janela.AtualizarCusto->setChecked(false);
  EXPECT_TRUE(janela.ImportarArquivo(arquivo));
  EXPECT_EQ(V("select format(precocusto,2) from estoque where codigofornecedor='7891234567895'"), "9.00");
}

TEST_F(ImportacaoAbcFarmaTeste, NovosProdutosComCodigosSeguidosEmpresaEFalha) {
  TRelImportFarmacia janela;
  janela.Aliquota12->setChecked(true);
  // An empty file: success, nothing changed.
  const QString produtos = V("select count(*) from estoque");
  EXPECT_TRUE(janela.ImportarArquivo(Arquivo({})));
  EXPECT_TRUE(Roteiro.Mostrou("Processo realizado com sucesso!"));
  EXPECT_EQ(V("select count(*) from estoque"), produtos);
  // Two new ones take codes one after the other.
  EXPECT_TRUE(janela.ImportarArquivo(
      Arquivo({LinhaAbcFarmaTeste("1", "A", "7000000000001", {{203, "00000000100"}}),
               LinhaAbcFarmaTeste("2", "B", "7000000000002", {{203, "00000000200"}})})));
  EXPECT_EQ(V("select group_concat(codigo order by codigo) from estoque where codigofornecedor like '7000%'"),
            "00009,00010");

  // Lines cut short are refused and named: no product with a partial
  // barcode, no price B read as price A; the whole lines still go in.
  Roteiro.Limpar();
  const QString inteira = LinhaAbcFarmaTeste("5", "E", "7000000000005", {{203, "00000000500"}, {225, "00000000700"}});
  const QString cortadaNaBarra = LinhaAbcFarmaTeste("6", "F", "7000000000006", {{203, "00000000600"}}).left(258);
  const QString cortadaNoPreco =
      LinhaAbcFarmaTeste("1", "A", "7000000000001", {{203, "00000000100"}, {225, "00000000900"}}).left(230);
  EXPECT_FALSE(janela.ImportarArquivo(Arquivo({cortadaNaBarra, inteira, cortadaNoPreco})));
  EXPECT_TRUE(Roteiro.Mostrou("2 linha(s) recusada(s) por ter(em) menos de 398 caracteres")) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(Roteiro.Mostrou("linha 1, 3.")) << Roteiro.Textos().toStdString();
  EXPECT_FALSE(Roteiro.Mostrou("sucesso"));
  EXPECT_EQ(V("select count(*) from estoque where codigofornecedor like '70000%' and length(codigofornecedor)<13"), "0");
  EXPECT_EQ(V("select format(precovenda,2) from estoque where codigofornecedor='7000000000001'"), "1.00");
  EXPECT_EQ(V("select format(precovenda,2) from estoque where codigofornecedor='7000000000005'"), "7.00");

  // Multi-company: a barcode registered only in another company is new here.
  Rede("insert into empresa (descricao) values ('LOJA'),('FILIAL')");
  Proceda->MultiEmpresa.Text = QStringLiteral("S");
  TRelImportFarmacia multi;
  Roteiro.Limpar();
  multi.Empresa->setCurrentIndex(-1);
  EXPECT_FALSE(multi.ImportarArquivo(Arquivo({kListaAbcFarma[0]})));
  EXPECT_TRUE(Roteiro.Mostrou("ANA , informe o nome da empresa, a ser analisada!")) << Roteiro.Textos().toStdString();
  multi.Empresa->setCurrentIndex(multi.Empresa->findText("FILIAL"));
  multi.Aliquota12->setChecked(true);
  EXPECT_TRUE(multi.ImportarArquivo(Arquivo({kListaAbcFarma[0]})));
  EXPECT_EQ(V("select concat(codigo,'|',format(precovenda,2)) from estoque where empresa='FILIAL'"), "00001|12.34");
  EXPECT_EQ(V("select format(precovenda,2) from estoque where empresa='LOJA' and codigofornecedor='7891234567895'"), "1.00");

  // A statement that fails stops the import with its message, never "sucesso".
  Proceda->MultiEmpresa.Text = QStringLiteral("N");
  Rede("alter table estoque drop column estoqueextra1");
  Roteiro.Limpar();
  EXPECT_FALSE(janela.ImportarArquivo(Arquivo({LinhaAbcFarmaTeste("9", "C", "7000000000009", {{203, "00000000100"}})})));
  EXPECT_TRUE(Roteiro.Mostrou("ANA ,erro no momento de importar dados verifique a mensagem: ")) << Roteiro.Textos().toStdString();
  EXPECT_FALSE(Roteiro.Mostrou("sucesso"));
  EXPECT_FALSE(janela.Progresso->isVisible());
}

}  // namespace
