// The employee register's side tools offscreen: photos judged by their JPEG
// size, the observation log newest first, activities refused when repeated
// (the row itself not counting), the accessible companies and their rows
// following a new nickname.
#include "support/teste.h"

#include <QApplication>
#include <QBuffer>
#include <QMouseEvent>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QTableWidget>

#include "parties/tabelas_pessoas.h"
#include "parties/telas/cadastro_vendedor.h"
#include "schema/generico_db.h"
#include "shared/dados/configuracao.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"
#include "support/teclas_teste.h"

namespace {

// Drives the register's side tools through their click handlers, then checks both the window and
// the rows read back by SQL. SetUp prepares the tables, the rights and a new window; a test
// usually calls Ana() next, which stores one person and opens the register on her. Outside windows
// are replaced by hooks: the file chooser belongs to the window, while the F3 search and the
// calendar are shared through Vizinhos(). Roteiro supplies the answer to a question and keeps the
// messages shown, so an answer is queued before the step that asks.
class FerramentasVendedor : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    CriarTabelasDePessoas();
    TGenericoDb db;
    db.CriaIcAtividade();
    db.CriaVendedorAtividade();
    // The activity test inserts its own records 1 and 2, so whatever the table holds after its
    // creation is removed first; a row with the same recno could clash.
    ExecutaSqlSemReplicacao(QStringLiteral("delete from icatividade"));
    // Listed in alphabetical order, the order the main register test gets by sorting its own list.
    // A right added here goes in its place.
    Proceda->ListaDireitos = QStringList{"vendedoralterar", "vendedoratividadealterar", "vendedoratividadeexcluir",
                                         "vendedoratividadeincluir", "vendedorincluir"};
    Proceda->ApelidoUsuario.Text = "JO";
    // The delete clicks that end two of the tests have no answer queued for them, so they count on
    // this being off.
    ConfirmaExclusao = false;
    Tela = new TCadastroVendedor;
  }
  void TearDown() override {
    // The hooks capture locals of the test body, which are gone by now. They are cleared before
    // the window is destroyed so that nothing can call them afterwards.
    Vizinhos().PesquisaF3 = nullptr;
    Vizinhos().Calendario = nullptr;
    delete Tela.data();
    TesteComBanco::TearDown();
  }
  QString V(const QString& sql) { return Valor(sql, Nome()); }
  // The row goes in before EditarFuncionario, which loads the list, so Ana is the current person
  // when it returns.
  void Ana() {
    Sql("insert into vendedor (nome,apelido,sexo,tipo) values ('Ana Lima','ANA','F','CAIXA')", Nome());
    Tela->EditarFuncionario();
  }
  // A picture file of exactly `tamanho` bytes: a small JPEG, padded after its end.
  QString Jpeg(const QString& nome, int tamanho) {
    QImage imagem(100, 100, QImage::Format_RGB32);
    imagem.fill(Qt::darkBlue);
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    imagem.save(&b, "JPG", 90);
    // The zeros land after the JPEG's end marker, so the picture still decodes and just the file
    // grows. `tamanho` must not be below the encoded length: nothing would be appended and the
    // file would come out larger than asked.
    bytes.append(QByteArray(tamanho - bytes.size(), '\0'));
    const QString caminho = Pasta() + "/" + nome;
    QFile f(caminho);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return caminho;
  }
  // At three bytes a pixel or more, 400 by 400 makes at least 480,000 bytes on disk with or
  // without noise. What `ruido` changes is the JPEG made from it: random pixels hardly compress,
  // plain white shrinks to very little.
  QString Bmp(const QString& nome, bool ruido) {
    QImage imagem(400, 400, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    if (ruido)
      for (int y = 0; y < imagem.height(); ++y)
        for (int x = 0; x < imagem.width(); ++x) imagem.setPixel(x, y, QRandomGenerator::global()->generate());
    const QString caminho = Pasta() + "/" + nome;
    imagem.save(caminho, "BMP");
    return caminho;
  }
  QPointer<TCadastroVendedor> Tela;
};

TEST_F(FerramentasVendedor, FotosPeloTamanhoDoJpeg) {
  // The register is still empty here, so there is no person to hold a photo and the menu is
  // refused. A new window then starts over with Ana stored.
  Tela->EditarFuncionario();
  EXPECT_FALSE(Tela->AbrirMenuFoto(0));
  EXPECT_TRUE(Roteiro.Mostrou("JO, arquivo vazio. Verifique !!!"));
  delete Tela.data();
  Tela = new TCadastroVendedor;
  Ana();
  const QString foto = "select length(foto) from vendedor";
  struct Caso {
    QString arquivo;
    bool aceita;
  };
  // The limit itself is accepted: 200000 passes and 200001 does not. The padded files also show
  // that a JPEG is judged by its bytes as they stand, since encoding this small blue square again
  // would drop the padding and let both through.
  const Caso casos[] = {
      {Jpeg("grande.jpg", 200001), false},
      {Jpeg("limite.jpg", 200000), true},
      {Bmp("ruido.bmp", true), false},  // its JPEG is larger than the limit
      {Bmp("liso.bmp", false), true},   // a large file whose JPEG is small
  };
  for (const Caso& c : casos) {
    ASSERT_GT(QFile(c.arquivo).size(), 0);
    // The last hook, for liso.bmp, stays in place after the loop and supplies the picture for slot
    // 1 further down.
    Tela->EscolherArquivoFoto = [&c] { return c.arquivo; };
    Roteiro.Limpar();
    // Each case starts without a photo. Otherwise the picture accepted from limite.jpg would still
    // be stored when ruido.bmp is refused, and the column check would fail.
    Sql("update vendedor set foto=null", Nome());
    ASSERT_TRUE(Tela->AbrirMenuFoto(0));
    Tela->CapturarFotoClick();
    EXPECT_EQ(Roteiro.Mostrou("Foto muito grande para ser gravada no banco de dados, o tamanho limite para "
                              "armazenamento = 200 K !!!"),
              !c.aceita)
        << c.arquivo.toStdString();
    EXPECT_EQ(V(foto) != "", c.aceita) << c.arquivo.toStdString();
  }
  // Stored as a bitmap; the slot shows it; "Limpar Imagem" empties the slot's column only.
  EXPECT_EQ(V("select left(foto,2) from vendedor"), "BM");
  EXPECT_FALSE(Tela->Fotos[0]->pixmap().isNull());
  ASSERT_TRUE(Tela->AbrirMenuFoto(1));
  Tela->CapturarFotoClick();
  Tela->LimparImagemClick();
  // Two flags side by side: 1, foto48x48 (slot 1) is null; 0, foto (slot 0) still holds its
  // picture.
  EXPECT_EQ(V("select concat(foto48x48 is null,foto is null) from vendedor"), "10");
  // A dialog closed without a file changes nothing.
  Tela->EscolherArquivoFoto = [] { return QString(); };
  ASSERT_TRUE(Tela->AbrirMenuFoto(0));
  Tela->CapturarFotoClick();
  EXPECT_NE(V(foto), "");
}

TEST_F(FerramentasVendedor, ObservacoesMaisRecentePrimeiro) {
  Ana();
  for (const char* texto : {"primeira nota", "   ", "segunda nota"}) {
    // On the third turn the panel is still open from the blank note, and the click must work there
    // too, leaving none of those blanks in the line stored.
    Tela->BtIncluirObs->click();
    ASSERT_TRUE(Tela->PnObs->isVisible());
    EXPECT_EQ(Tela->focusWidget(), Tela->DbObs);
    DigitarTeste(Tela->DbObs, QString::fromLatin1(texto));
    Roteiro.Responder("SIM");  // the edit question
    TeclaTeste(Tela->DbObs, Qt::Key_Return, "\r");
    // Blanks only: ignored, the panel stays open.
    EXPECT_EQ(Tela->PnObs->isVisible(), QString::fromLatin1(texto).trimmed().isEmpty());
    Roteiro.Limpar();
  }
  const QStringList linhas = V("select observacao from vendedor").split("\r\n");
  // Asserted rather than expected, because linhas[1] is read below. Two lines also prove that the
  // blank note added none.
  ASSERT_EQ(linhas.size(), 2) << V("select observacao from vendedor").toStdString();
  EXPECT_TRUE(linhas[0].endsWith(" JO - segunda nota")) << linhas[0].toStdString();
  EXPECT_TRUE(linhas[1].endsWith(" JO - primeira nota")) << linhas[1].toStdString();
  EXPECT_TRUE(Tela->DbObservacao->toPlainText().startsWith(linhas[0]));
}

TEST_F(FerramentasVendedor, AtividadesSemRepeticao) {
  Sql("insert into icatividade (recno,NomeAtividade,DescricaoAtividade) values (1,'Abrir a loja','Às 8h'),"
      "(2,'Fechar o caixa','Às 18h')",
      Nome());
  Ana();
  Tela->PgVendedor->setCurrentWidget(Tela->PgAtividade);
  QString escolha;
  // `escolha` is captured by reference and read when F3 is pressed, so a test sets it just before
  // the key.
  Vizinhos().PesquisaF3 = [&](const ArgumentosPesquisaF3& a) {
    EXPECT_EQ(a.Tabela + "/" + a.Coluna1 + "/" + a.Titulo, "icatividade/NomeAtividade/Relação de Atividades");
    *a.Resultado = escolha;
  };
  const auto incluir = [&](const QString& id) {
    Tela->BtAtividadeIncluirClick();
    EXPECT_EQ(Tela->focusWidget(), Tela->DbgAtividade);
    escolha = id;
    TeclaTeste(Tela->DbgAtividade, Qt::Key_F3);
    return Tela->BtAtividadeSalvarClick();
  };
  EXPECT_TRUE(incluir("1"));
  EXPECT_EQ(Tela->DBMemo2->toPlainText(), "Às 8h");
  EXPECT_FALSE(incluir("1"));
  EXPECT_TRUE(Roteiro.Mostrou("JO, já existe essa atividade associada a este funcionário verifique !!!"));
  // Nothing chosen: nothing stored, without a word.
  Roteiro.Limpar();
  EXPECT_FALSE(incluir(""));
  EXPECT_TRUE(Roteiro.Mensagens().empty());
  // group_concat joins the ids of all rows, so a bare "1" shows that neither the repeated nor the
  // blank activity was stored.
  EXPECT_EQ(V("select group_concat(id_atividade) from vendedoratividade"), "1");
  // An unchanged row saves; changed into another activity it saves too.
  Tela->DbgAtividade->setCurrentCell(0, 0);
  Tela->BtAtividadeAlterarClick();
  EXPECT_TRUE(Tela->BtAtividadeSalvarClick()) << Roteiro.Textos().toStdString();
  // No second click on Alterar: the choice made by F3 is enough for the saved row to be taken as
  // changed. The result "2", not "1,2", shows that the row was updated in place.
  escolha = "2";
  TeclaTeste(Tela->DbgAtividade, Qt::Key_F3);
  EXPECT_TRUE(Tela->BtAtividadeSalvarClick());
  EXPECT_EQ(V("select group_concat(id_atividade) from vendedoratividade"), "2");
  Tela->BtAtividadeExcluirClick();
  EXPECT_EQ(V("select count(*) from vendedoratividade"), "0");
}

TEST_F(FerramentasVendedor, EmpresasAcessiveisSeguemOApelido) {
  Ana();
  Tela->PgVendedor->setCurrentWidget(Tela->PgEmpresa);
  EXPECT_TRUE(Tela->LbTodasEmpresas->isVisibleTo(Tela));
  // An empty company is refused.
  Tela->BtEmpresaIncluirClick();
  EXPECT_FALSE(Tela->BtEmpresaSalvarClick());
  EXPECT_TRUE(Roteiro.Mostrou("Nome da Empresa não pode ficar em Branco !!! !!!"));
  Vizinhos().PesquisaF3 = [](const ArgumentosPesquisaF3& a) {
    EXPECT_EQ(a.Tabela + "/" + a.Titulo, "Empresa/Empresas do Grupo");
    *a.Resultado = "FILIAL";
  };
  // The refused row is still open, so F3 fills that same row and no new inclusion is needed.
  TeclaTeste(Tela->DbgEmpresa, Qt::Key_F3);
  EXPECT_TRUE(Tela->BtEmpresaSalvarClick());
  EXPECT_EQ(V("select concat(apelido,'/',descricao) from visiemp"), "ANA/FILIAL");
  // The label for all companies shows while the person has no row in visiemp and hides once one is
  // saved.
  EXPECT_FALSE(Tela->LbTodasEmpresas->isVisibleTo(Tela));
  // A new nickname takes the user's companies with it.
  Tela->AlterarClick();
  Tela->Campo("apelido")->setText("ANINHA");
  ASSERT_TRUE(Tela->SalvarClick()) << Roteiro.Textos().toStdString();
  // upper() leaves the letter case of the stored nickname open. A row left under the old one would
  // show as a second name in the list.
  EXPECT_EQ(V("select upper(group_concat(apelido)) from visiemp"), "ANINHA");
  Tela->BtEmpresaExcluirClick();
  EXPECT_EQ(V("select count(*) from visiemp"), "0");
}

TEST_F(FerramentasVendedor, PausaDoOrganizadorPeloRotuloEFotoPeloMouse) {
  Ana();
  int calendarios = 0;
  Vizinhos().Calendario = [&calendarios](const std::function<QPoint(const QSize&)>&) { ++calendarios; };
  Roteiro.Responder("SIM");  // the edit question
  // sendEvent delivers at once and does not take ownership, so one event on the stack can serve
  // both the label and the photo caption.
  QMouseEvent clique(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
  QApplication::sendEvent(Tela->Rotulo("tessarafimdesativar"), &clique);
  EXPECT_EQ(calendarios, 1);
  // ControleData points at the field whose label was pressed, which ties the calendar to that
  // field.
  EXPECT_EQ(Proceda->ControleData, Tela->Campo("tessarafimdesativar"));
  EXPECT_EQ(Tela->EstadoAtual(), TCadastroVendedor::Estado::Editando);
  Tela->CancelarClick();
  // A press on a photo's caption bar opens the menu over the slot under it.
  QApplication::sendEvent(Tela->TitulosFoto[2], &clique);
  EXPECT_EQ(Tela->FotoClicada, 2);
  EXPECT_TRUE(Tela->FotoBotaoDireito->isVisible());
  // The menu is closed here so that it is not left open while TearDown destroys the window.
  Tela->FotoBotaoDireito->hide();
}

}  // namespace
