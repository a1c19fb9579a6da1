// The product register's own tools driven offscreen: the built-in price
// calculations, the custom formulas saved, tried and applied, the clone
// panel's four operations, and the serial-number and alternate-code
// windows.
#include "stock/telas/cadastro_estoque_teste.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QListWidget>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTabWidget>
#include <QToolButton>

#include "shared/dados/configuracao.h"
#include "shared/mkt_filme.h"
#include "shared/vizinhos.h"
#include "stock/telas/estoque_codigos.h"

namespace {

class FerramentasCadastroEstoque : public CadastroEstoqueTela {
protected:
  void SetUp() override {
    CadastroEstoqueTela::SetUp();
    TGenericoDb db;
    db.CriaConfigGeral();
    db.CriaGrade();
    Rede("delete from configgeral");
    Rede("insert into configgeral (FormulaCalculo) values ('')");
    FormulaCalculo.clear();
    FormulaCalculoPro.clear();
    FormulaCalculoProRev.clear();
  }
  void Clonar(const char* opcao, const QString& codigo, const QString& quantidade, const QString& empresa = {}) {
    Tela->BtEstoqueClonar->click();
    Tela->PnClonar->findChild<QRadioButton*>(opcao)->setChecked(true);
    Tela->EdCodigoClone->setText(codigo);
    Tela->EdClone->setText(quantidade);
    Tela->CbEmpresaClone->setEditText(empresa);
    Tela->CbEmpresaPreco->setCurrentText(empresa);
    Tela->SigaClone->click();
  }
  QString Codigos(const QString& empresa) {
    return V("select group_concat(codigo order by codigo) from estoque where empresa='" + empresa + "'");
  }
};

TEST_F(FerramentasCadastroEstoque, CalculosEmbutidos) {
  const struct {
    const char* botao;
    const char* valores;
    const char* venda;
    const char* revenda;
    const char* tela;
  } casos[] = {
      {"CalcularPreco1", "PrecoCusto=100,CustoOperacional=10,MargemLucro=30,MargemLucroRevenda=20", "166.66", "142.85",
       "166,66"},
      {"CalcularPreco2", "PrecoCusto=100,CustoOperacional=10,CustoFrete=5,MargemLucro=20,PrecoRevenda=7", "138.6", "7",
       "138,60"},
  };
  for (const auto& c : casos) {
    Rede("delete from estoque");
    Produto("00001", "LOJA", c.valores);
    Abrir();
    const size_t antes = Roteiro.Mensagens().size();
    Tela->findChild<QPushButton*>(c.botao)->click();
    // No edit question; calculation 2 does not run the after-save step
    // (whose propagation asks about the other companies).
    EXPECT_FALSE(Roteiro.Mostrou("Deseja realmente alterar")) << c.botao;
    if (QString(c.botao) == "CalcularPreco2") { EXPECT_EQ(Roteiro.Mensagens().size(), antes); }
    EXPECT_EQ(V("select concat(round(precovenda,2)+0e0,' ',round(precorevenda,2)+0e0) from estoque"),
              QString(c.venda) + " " + c.revenda)
        << c.botao;
    EXPECT_EQ(Tela->findChild<QLineEdit*>("DbVendaCalculo")->text(), c.tela);
    delete Tela;
  }
  // The explanation names the currency.
  Produto("00002");
  Abrir();
  Tela->BtFormula->click();
  ASSERT_FALSE(Roteiro.Mensagens().empty());
  EXPECT_TRUE(Ultima().startsWith("(VL Frete = R$ de Custo * Custo Frete) / 100 \r\n"));
  EXPECT_EQ(Ultima().count("\r\n"), 24);
}

TEST_F(FerramentasCadastroEstoque, FormulasPersonalizadas) {
  Produto("00001", "LOJA", "PrecoCusto=12.5,PrecoVenda=1,PrecoRevenda=2");
  Abrir();
  Ir("00001");
  // Tested by its own button: saved without blanks, in upper case.
  Tela->MemoFormula->setPlainText(" v = c*2 ; r=c*1.5");
  Tela->MemoFormulaPro->setPlainText("x=c*0.9");
  Tela->TestarFormula->click();
  EXPECT_EQ(V("select FormulaCalculo from configgeral"), "V=C*2;R=C*1.5");
  EXPECT_EQ(V("select FormulaCalculoPro from configgeral"), "X=C*0.9");
  EXPECT_EQ(FormulaCalculo, "V=C*2;R=C*1.5");
  EXPECT_EQ(Tela->MemoFormula->toPlainText(), "V=C*2;R=C*1.5");
  EXPECT_EQ(Tela->Transformado->toPlainText(), "V=12.50*2;R=12.50*1.5");
  EXPECT_EQ(Tela->ResultadoVenda->text(), "25,00");
  EXPECT_EQ(Tela->ResultadoRevenda->text(), "18,75");

  // "Fórmula Person." runs the saved formulas, not the memo being edited.
  Tela->MemoFormula->setPlainText("V=C*9");
  Tela->FormulaPersonalizada->click();
  EXPECT_EQ(V("select concat(precovenda+0e0,' ',precorevenda+0e0,' ',precopromocao+0e0) from estoque"), "25 18.75 11.25");
  EXPECT_EQ(V("select FormulaCalculo from configgeral"), "V=C*2;R=C*1.5");

  // A sale part alone leaves the resale result as it was.
  Tela->MemoFormula->setPlainText("V=C*2");
  Tela->TestarFormula->click();
  EXPECT_EQ(Tela->ResultadoRevenda->text(), "18,75");

  // An unbalanced formula gives 0 and writes nothing; one holding a quote
  // is stored as typed.
  Rede("update estoque set precovenda=3,precorevenda=4,precopromocao=5");
  for (const char* formula : {"V=(C*2", "V=C*2'"}) {
    Tela->MemoFormula->setPlainText(formula);
    Tela->MemoFormulaPro->setPlainText("");
    Tela->TestarFormula->click();
    EXPECT_EQ(Tela->ResultadoVenda->text(), "0,00") << formula;
    EXPECT_EQ(V("select FormulaCalculo from configgeral"), formula);
    Tela->FormulaPersonalizada->click();
    EXPECT_EQ(V("select concat(precovenda+0e0,' ',precorevenda+0e0,' ',precopromocao+0e0) from estoque"), "3 4 5")
        << formula;
  }
}

TEST_F(FerramentasCadastroEstoque, ClonesNaEmpresaDoProduto) {
  Produto("00001", "LOJA", "Saldo=8");
  Produto("0021", "LOJA");
  const QString id = V("select recno from estoque where codigo='00001'");
  Rede("insert into grade (id_estoque,id_GradeDesc1,id_GradeDesc2) values (" + id + ",1,1)," + "(" + id + ",1,2)");
  Abrir();
  Ir("00001");
  Clonar("CkClonarUnico", "0007", "3");
  Ir("00001");
  Clonar("CkClonarUnico", "ABC", "2");
  Ir("00001");
  Clonar("CkClonarUnico", "ABC", "1");
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
  // A series whose second code exists: one message, the others copied.
  Ir("00001");
  Clonar("CkClonarUnico", "0020", "3");
  ASSERT_EQ(Roteiro.Mensagens().size(), 1u);
  EXPECT_EQ(Ultima(), "ANA, Código 0021 já existe !!!");
  EXPECT_EQ(Codigos("LOJA"), "000,00001,0007,0008,0009,001,0020,0021,0022,ABC");
  // Zero balance, the same cells, each copy under its own record number.
  EXPECT_EQ(V("select count(*) from estoque where codigo<>'00001' and saldo<>0"), "0");
  EXPECT_EQ(V("select count(*) from grade g join estoque e on e.recno=g.id_estoque where e.codigo='0008'"), "2");
  EXPECT_EQ(V("select count(*) from grade"), QString::number(2 * 9));

  // The five refusals write nothing.
  Ir("00001");
  Clonar("CkClonarUnico", "0009", "1");
  EXPECT_EQ(Ultima(), "ANA, Código 0009 já existe !!!");
  Clonar("CkClonarUnico", "  ", "1");
  EXPECT_EQ(Ultima(), "ANA, informe o código destino !!!");
  Clonar("CkClonarUnico", "0100", "0");
  EXPECT_EQ(Ultima(), "ANA, a quantidade de clones tem que ser maior que 0 !!!");
  Clonar("CkClonarEmpresa", "", "1", "");
  EXPECT_EQ(Ultima(), "ANA, para clonar uma empresa é necessário definir o nome da empresa destino !!!");
  Clonar("CkIgualarPreco", "", "1", "");
  EXPECT_EQ(Ultima(), "ANA, para igualar preço é necessário definir o nome da empresa origem !!!");
  EXPECT_EQ(V("select count(*) from estoque"), "10");
}

TEST_F(FerramentasCadastroEstoque, ClonesEntreEmpresasEAlinhamento) {
  Produto("0001", "LOJA", "PrecoVenda=11,Grupo='BEBIDAS'");
  Produto("0002", "LOJA", "PrecoVenda=12");
  Produto("0003", "LOJA", "PrecoVenda=13");
  Produto("0002", "FILIAL", "PrecoVenda=99");
  Produto("0009", "FILIAL", "PrecoVenda=9");
  const QString id = V("select recno from estoque where codigo='0001'");
  Rede("insert into grade (id_estoque,id_GradeDesc1,id_GradeDesc2) values (" + id + ",3,4)");
  Abrir();
  // Every listed product into FILIAL: the codes it lacks, with their cells.
  Clonar("CkClonarEmpresa", "", "1", "FILIAL");
  EXPECT_EQ(Ultima(), "ANA, clonagem concluída com sucesso !!!");
  EXPECT_EQ(Codigos("FILIAL"), "0001,0002,0003,0009");
  EXPECT_EQ(V("select concat(g.id_GradeDesc1,g.id_GradeDesc2) from grade g join estoque e on e.recno=g.id_estoque "
              "where e.empresa='FILIAL'"),
            "34");
  // The product in focus into every other company.
  Rede("update estoque set PrecoVenda=55 where codigo='0009'");
  Ir("0009", "FILIAL");
  Clonar("CkClonarTodas", "", "0");
  EXPECT_EQ(Codigos("LOJA"), "0001,0002,0003,0009");
  // Alignment on LOJA: a code LOJA lacks stays as it is.
  Rede("insert into estoque (Empresa,Codigo,Descricao,PrecoVenda) values ('FILIAL','0077','X',7)");
  Rede("update estoque set PrecoVenda=1,Grupo='' where empresa='FILIAL' and codigo='0001'");
  Clonar("CkIgualarPreco", "", "1", "LOJA");
  EXPECT_EQ(V("select concat(precovenda+0e0,grupo) from estoque where empresa='FILIAL' and codigo='0001'"), "11BEBIDAS");
  EXPECT_EQ(V("select precovenda+0e0 from estoque where empresa='FILIAL' and codigo='0002'"), "12");
  EXPECT_EQ(V("select precovenda+0e0 from estoque where empresa='FILIAL' and codigo='0077'"), "7");
  EXPECT_TRUE(Tela->PnClonar->isHidden());
}

// The copies leave no record number unused (the fiscal check of the
// product table reads a gap as a deleted row): each copy, of a company's
// batch or one at a time, takes the number that follows the one before it
// on its connection's server (a cluster's node numbers with a step of its
// own). Every value is copied as it was: quotes, backslashes, NULLs, the
// decimals and the dates.
TEST_F(FerramentasCadastroEstoque, ClonesSemLacunaNaNumeracao) {
  Produtos(9);
  Rede("update estoque set Descricao='D''agua \\\\ 1',Grupo=NULL,PrecoVenda=1234.5678,Atualizado='2025-12-31',"
       "Saldo=7 where codigo='00002'");
  Abrir();
  Clonar("CkClonarEmpresa", "", "1", "FILIAL");
  EXPECT_EQ(Ultima(), "ANA, clonagem concluída com sucesso !!!");
  EXPECT_EQ(V("select count(*) from estoque o join estoque c on c.codigo=o.codigo and c.empresa='FILIAL' where "
              "o.empresa='LOJA' and o.Descricao<=>c.Descricao and o.Grupo<=>c.Grupo and o.PrecoVenda<=>c.PrecoVenda "
              "and o.Atualizado<=>c.Atualizado and o.Unidade<=>c.Unidade and c.Saldo=0"),
            "9");
  EXPECT_EQ(V("select concat(Descricao,'|',isnull(Grupo),'|',PrecoVenda) from estoque where empresa='FILIAL' and "
              "codigo='00002'"),
            "D'agua \\ 1|1|1234.5678");
  Ir("00003");
  Clonar("CkClonarUnico", "0100", "3");
  // The batch's nine, then the three single copies, each a step after the
  // one before.
  EXPECT_EQ(V("select group_concat(distinct recno-lag order by recno) from (select recno,lag(recno) over (order by "
              "recno) as lag from estoque where empresa='FILIAL' or codigo in ('0100','0101','0102')) x where lag is "
              "not null"),
            V("select @@auto_increment_increment"));
}

TEST_F(FerramentasCadastroEstoque, SeriesEReferencias) {
  TGenericoDb db;
  db.CriaSerie();
  db.CriaEstoqueReferencia();
  Produto("00001");
  Produto("00002", "FILIAL", "CodigoFornecedor='FORN-9'");
  Rede("insert into serie (Empresa,Codigo,CodigoBarra,Numero) values ('LOJA','00001','SN-B','CP-1'),"
       "('LOJA','00001','SN-A','CP-2'),('FILIAL','00001','SN-C','CP-3')");
  TEstoqueSerial serial;
  serial.Preencher("LOJA", "00001");
  ASSERT_EQ(serial.DbgSerie->rowCount(), 2);
  EXPECT_EQ(serial.DbgSerie->item(0, 0)->text(), "SN-A");
  EXPECT_EQ(serial.DbgSerie->item(0, 1)->text(), "CP-2");
  EXPECT_EQ(serial.PnDisplay->text(), "Produtos associados = 2");
  serial.Preencher("LOJA", "00009");
  EXPECT_EQ(serial.PnDisplay->text(), "Produtos associados = 0");

  Direitos({"estreferenciaincluir"});
  const QString id = V("select recno from estoque where codigo='00001'");
  TEstoqueReferencia referencia;
  EXPECT_FALSE(referencia.BtExcluir->isEnabled());
  referencia.Preencher(id, "Produto 00001");
  EXPECT_EQ(referencia.windowTitle(), " Referência associada a Produto 00001");
  EXPECT_EQ(referencia.EdtQtde->text(), "0");
  const struct {
    const char* codigo;
    const char* recusa;
  } casos[] = {
      {"", "ANA, código não pode ficar em branco !!!"},
      {"00002", "ANA, código já existe no cadastro de estoque impossivel incluir !!!"},
      {"FORN-9", "ANA, já existe um código de fornecedor cadastrado no estoque impossivel incluir !!!"},
      {"789'01", nullptr},
      {"789'01", "ANA, código já existe !!!"},
  };
  for (const auto& c : casos) {
    referencia.IncluirClick();
    referencia.Dbg->currentItem()->setText(c.codigo);
    const size_t antes = Roteiro.Mensagens().size();
    EXPECT_EQ(referencia.SalvarClick(), c.recusa == nullptr) << c.codigo;
    if (c.recusa) {
      EXPECT_EQ(Ultima(), c.recusa);
    } else {
      EXPECT_EQ(Roteiro.Mensagens().size(), antes);
    }
  }
  EXPECT_EQ(V("select concat(id_estoque,' ',codigobarra) from estoquereferencia"), id + " 789'01");
  // The saved row saved again unchanged is not its own duplicate.
  referencia.Preencher(id, "Produto 00001");
  referencia.Dbg->setCurrentCell(0, 0);
  EXPECT_TRUE(referencia.SalvarClick());
  // Deleting asks first.
  Direitos({"estreferenciaexcluir"});
  TEstoqueReferencia exclusao;
  exclusao.Preencher(id, "Produto 00001");
  exclusao.Dbg->setCurrentCell(0, 0);
  Roteiro.Responder("SIM");
  exclusao.ExcluirClick();
  EXPECT_EQ(Ultima(), "ANA, deseja excluir [789'01] ?");
  EXPECT_EQ(V("select count(*) from estoquereferencia"), "0");
  EXPECT_EQ(exclusao.EdtQtde->text(), "0");
}

TEST_F(FerramentasCadastroEstoque, Fotos) {
  Produto("123", "LOJA", "Descricao='Cafe',LocalFotoProduto='/nao/existe/cafe.jpg'");
  // The photo folder setting holds 40 characters.
  QTemporaryDir curta(QStringLiteral("/tmp/fXXXXXX"));
  const QString pasta = curta.path() + "/";
  Rede("update configgeral set CaminhoFotoEstoque='" + pasta + "'");
  Abrir();
  Ir("123");
  // A photo file that cannot be read: the replacement picture, and the
  // product named; the path stays.
  Tela->AbrirAbaPorNome("PgFoto");
  EXPECT_EQ(Ultima(), "Arquivo ilegível foto do produto [LOJA 123 ] danificada ou fora de padrão");
  EXPECT_EQ(Tela->ArquivoFotoMostrado, Proceda->PastaPrograma() + "/bmp/foto.bmp");
  EXPECT_EQ(Tela->DbLocalFoto->text(), "/nao/existe/cafe.jpg");

  // A clipboard photo as the photo file: the folder + company + code.
  QImage imagem(40, 30, QImage::Format_RGB32);
  imagem.fill(Qt::red);
  QGuiApplication::clipboard()->setImage(imagem);
  Tela->findChild<QPushButton*>("ImLocArq")->click();
  EXPECT_TRUE(QFileInfo::exists(pasta + "LOJA123.bmp"));
  EXPECT_EQ(V("select concat(localfotoproduto,'|',isnull(fotoproduto)) from estoque"), pasta + "LOJA123.bmp|1");
  EXPECT_EQ(Tela->ArquivoFotoMostrado, pasta + "LOJA123.bmp");
  // Its viewer: the description as caption.
  QString legenda;
  const auto modal = TEstoqueCadastro::MostrarModal;
  TEstoqueCadastro::MostrarModal = [&](QDialog& d) { legenda = d.windowTitle(); };
  Tela->ImFotoProdutoClick();
  TEstoqueCadastro::MostrarModal = modal;
  EXPECT_EQ(legenda, "Cafe");

  // Stored photos from files: a JPEG as it is, a bitmap (any case) through
  // the JPEG work file.
  const QString jpeg = Pasta() + "/foto.JPEG", bmp = Pasta() + "/foto.Bmp";
  imagem.save(jpeg, "JPEG");
  imagem.save(bmp, "BMP");
  const auto escolher = TEstoqueCadastro::EscolherArquivoFoto;
  for (const QString& arquivo : {jpeg, bmp}) {
    Rede("update estoque set fotoproduto=null,imgtablet=null");
    TEstoqueCadastro::EscolherArquivoFoto = [arquivo] { return arquivo; };
    Tela->findChild<QPushButton*>("CapturarFoto")->click();
    EXPECT_EQ(V("select isnull(fotoproduto) from estoque"), "0") << arquivo.toStdString();
    EXPECT_FALSE(Tela->ImLogo->pixmap().isNull());
  }
  EXPECT_TRUE(QFileInfo::exists(Proceda->PastaPrograma() + "/bmp/foto.jpg"));
  Tela->AbrirAbaPorNome("PgTablet");
  Tela->findChild<QPushButton*>("CapturarFoto1")->click();
  EXPECT_EQ(V("select isnull(imgtablet) from estoque"), "0");
  Tela->findChild<QPushButton*>("LimparImagem1")->click();
  EXPECT_EQ(V("select isnull(imgtablet) from estoque"), "1");
  TEstoqueCadastro::EscolherArquivoFoto = escolher;
}

TEST_F(FerramentasCadastroEstoque, ImagemFastFood) {
  const auto imagens = TEstoqueCadastro::ImagensFastFood;
  TEstoqueCadastro::ImagensFastFood = [] {
    QList<QPixmap> r;
    for (const auto cor : {Qt::red, Qt::green, Qt::blue}) {
      QPixmap p(16, 16);
      p.fill(cor);
      r << p;
    }
    return r;
  };
  Produto("00001", "LOJA", "imfast=-1");
  Abrir();
  Ir("00001");
  ASSERT_EQ(Tela->ImagemFast->count(), 3);
  EXPECT_EQ(Tela->ImagemFast->item(2)->text(), "2");
  Tela->AbrirAbaPorNome("PgMelvora");
  Roteiro.Responder("SIM");
  Tela->ImagemFastClick(2);
  EXPECT_EQ(Ultima(), "ANA, deseja alterar a imagem do fast food deste produto ?");
  EXPECT_EQ(V("select imfast from estoque"), "2");
  EXPECT_EQ(Tela->ImagemFastAtual->property("imagem").toInt(), 2);
  // The picture shown asks nothing; "Limpar" stores -1.
  const size_t antes = Roteiro.Mensagens().size();
  Tela->ImagemFastClick(2);
  EXPECT_EQ(Roteiro.Mensagens().size(), antes);
  Tela->findChild<QPushButton*>("BtLimparImagem")->click();
  EXPECT_EQ(V("select imfast from estoque"), "-1");
  TEstoqueCadastro::ImagensFastFood = imagens;
}

// A kitchen printer typed into the product's list (not picked from it) is
// stored once the field is left, by Tab as by Enter.
TEST_F(FerramentasCadastroEstoque, ImpressoraDaCozinhaDigitada) {
  Produto("00001", "LOJA");
  Abrir();
  Ir("00001");
  Tela->show();
  Tela->activateWindow();
  QApplication::setActiveWindow(Tela);
  Tela->AbrirAbaPorNome("PgMelvora");
  struct Caso {
    int tecla;
    const char* impressora;
  } casos[] = {{Qt::Key_Tab, "COZINHA"}, {Qt::Key_Return, "BAR"}};
  for (const Caso& c : casos) {
    QComboBox* lista = Tela->ImpressoraMelvora;
    lista->setFocus();
    lista->lineEdit()->selectAll();
    // The change is confirmed when the row starts being edited.
    Roteiro.Responder("SIM");
    for (const QChar ch : QString::fromLatin1(c.impressora)) {
      QKeyEvent e(QEvent::KeyPress, ch.unicode(), Qt::NoModifier, QString(ch));
      QApplication::sendEvent(lista->lineEdit(), &e);
    }
    QKeyEvent saida(QEvent::KeyPress, c.tecla, Qt::NoModifier, c.tecla == Qt::Key_Return ? "\r" : "");
    QApplication::sendEvent(lista->lineEdit(), &saida);
    // Leaving the field: the focus goes on.
    ASSERT_NE(Tela->Campo("precovenda"), nullptr);
    Tela->Campo("precovenda")->setFocus();
    ASSERT_TRUE(Tela->GravarClick()) << Roteiro.Textos().toStdString();
    EXPECT_EQ(V("select coalesce(impressoramelvora,'<null>') from estoque"), c.impressora) << c.tecla;
  }
  // A new product: its own empty printer, not the text of the one before
  // (what is typed then is the new product's alone), on the first tab.
  Tela->IncluirClick();
  EXPECT_EQ(Tela->ImpressoraMelvora->currentText(), "");
  EXPECT_EQ(Tela->Pagina->currentIndex(), 0);
}

TEST_F(FerramentasCadastroEstoque, Teclado) {
  Produto("00001", "LOJA", "PrecoVenda=10");
  Direitos({"estalterarestoque", "estalterarpreco", "estincluirestoque", "vercustos"});
  QStringList topicos;
  const ServicosVizinhos antes = Vizinhos();
  Vizinhos().MontaHelp = [&](const QString& t) { topicos << t; };
  Abrir();
  Ir("00001");
  const auto tecla = [](QWidget* w, int k, Qt::KeyboardModifiers m = Qt::NoModifier, const QString& texto = {}) {
    QKeyEvent e(QEvent::KeyPress, k, m, texto);
    QApplication::sendEvent(w, &e);
  };
  // Without the delete right Alt+E does nothing; Ctrl+Delete on the list
  // deletes nothing and asks nothing.
  EXPECT_TRUE(Tela->BtExcluir->isHidden());
  tecla(Tela->DbgEstoque, Qt::Key_E, Qt::AltModifier);
  tecla(Tela->DbgEstoque, Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(V("select count(*) from estoque"), "1");
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
  // The decimal point of a price is the decimal comma.
  auto* venda = qobject_cast<QLineEdit*>(Tela->Campo("precovenda"));
  venda->clear();
  for (const char* c : {"1", "2", ".", "5"}) tecla(venda, c[0] == '.' ? Qt::Key_Period : Qt::Key_0 + (c[0] - '0'),
                                                    Qt::NoModifier, QString::fromLatin1(c));
  EXPECT_EQ(venda->text(), "12,5");
  // And in the grid's minimum: the key that opens the cell, and in its editor.
  Tela->DbgEstoque->setCurrentCell(0, 5);
  tecla(Tela->DbgEstoque, Qt::Key_Period, Qt::NoModifier, ".");
  auto* celula = Tela->DbgEstoque->viewport()->findChild<QLineEdit*>();
  ASSERT_TRUE(celula);
  tecla(celula, Qt::Key_5, Qt::NoModifier, "5");
  tecla(celula, Qt::Key_Period, Qt::NoModifier, ".");
  EXPECT_EQ(celula->text(), ",5,");
  // Alt+3 and Alt+6 open the price and formula tabs; F1 and a right click
  // open help topics.
  tecla(Tela->DbgEstoque, Qt::Key_3, Qt::AltModifier);
  EXPECT_EQ(Tela->Pagina->currentWidget()->objectName(), "PgCalcularPreco");
  tecla(Tela->DbgEstoque, Qt::Key_6, Qt::AltModifier);
  EXPECT_EQ(Tela->Pagina->currentWidget()->objectName(), "PgFormula");
  tecla(Tela->DbgEstoque, Qt::Key_F1);
  QMouseEvent direito(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
  QApplication::sendEvent(Tela->BtGravar, &direito);
  Vizinhos() = antes;
  EXPECT_EQ(topicos, (QStringList{"COMOUSAR", "BtGravar"}));
  // Restored from the taskbar, the window comes back maximised.
  Tela->showMinimized();
  QApplication::processEvents();
  Tela->showNormal();
  QApplication::processEvents();
  EXPECT_TRUE(Tela->isMaximized());
}

// The formula tab and the clone panel as a shop sees them; pictures are
// saved where the environment asks.
TEST_F(FerramentasCadastroEstoque, Retrato) {
  Produto("00001", "LOJA",
          "PrecoCusto=12.5,PrecoCompra=10,CustoOperacional=10,CustoFrete=5,MargemLucro=30,MargemLucroRevenda=20");
  Produto("00002", "LOJA", "Descricao='Cafe em graos 1kg'");
  Produto("00002", "FILIAL", "Descricao='Cafe em graos 1kg'");
  Abrir();
  Tela->showNormal();
  Tela->resize(1366, 740);
  Ir("00001");
  const auto retrato = [this](const char* variavel) {
    QApplication::processEvents();
    const QString destino = qEnvironmentVariable(variavel);
    if (!destino.isEmpty()) Tela->grab().save(destino);
  };
  Tela->AbrirAbaPorNome("PgCalcularPreco");
  retrato("VARNEL_RETRATO_PRECO");
  Tela->AbrirAbaPorNome("PgFoto");
  retrato("VARNEL_RETRATO_FOTO");
  Tela->AbrirAbaPorNome("PgMelvora");
  retrato("VARNEL_RETRATO_MELVORA");
  Tela->AbrirAbaPorNome("PgFormula");
  Tela->MemoFormula->setPlainText("V=C+(C*O/100)+(C*F/100)+C*M/100;R=C*1.5");
  Tela->TestarFormula->click();
  retrato("VARNEL_RETRATO_FORMULA");
  Tela->BtEstoqueClonar->click();
  EXPECT_FALSE(Tela->PnClonar->isHidden());
  Tela->EdCodigoClone->setText("0007");
  retrato("VARNEL_RETRATO_CLONAR");
  EXPECT_EQ(Tela->ResultadoVenda->text(), "18,13");
}

}  // namespace
