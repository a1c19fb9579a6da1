// The reseller register on the test server: the e-mail list file, the
// rename carried into every table in one transaction (and nothing when a
// step fails), the deletion refused while a commission title names the
// reseller, the filter's birthday range over the year end, and the window
// walked by keys.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTableWidget>
#include <QToolButton>

#include "crm/regras/revenda_regras.h"
#include "platform/sonda_banco.h"
#include "crm/dados/revenda_dados.h"
#include "crm/telas/varnel_revenda.h"
#include "parties/tabelas_pessoas.h"
#include "schema/generico_db.h"
#include "shared/dados/configuracao.h"
#include "shared/proceda.h"
#include "shell/teclado_teste.h"
#include "support/teste.h"

namespace {

// Runs the reseller register against a real database, mostly through its window and once through
// TRevendasDados alone. A test puts its rows in with Rede before Abrir, because the list is
// checked as soon as the window opens, then calls click handlers or sends keys and reads the
// result back with V. Roteiro links the tests to the message boxes: answers are queued before the
// call that asks, and the texts shown are looked up afterwards. SetUp leaves revenda empty, so
// selects without a where clause see just the rows of the running test.
class Revendas : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    CriarTabelasDePessoas();
    TGenericoDb db;
    db.CriaRevenda();
    db.CriaAgenda();
    db.CriaCliPot();
    db.CriaSetor();
    Rede("delete from revenda");
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
    Proceda->MultiEmpresa.Text = QStringLiteral("N");
    Proceda->GlobalPais.Text = QStringLiteral("BRASIL");
    Proceda->ListaDireitos = {"revendaalterar", "revendaexcluir", "revendaimprimir", "revendaincluir"};
  }
  // The tests leave their window open, so it is deleted here, before the base class tears down.
  // The check covers tests that open none, such as the rename test.
  void TearDown() override {
    if (VarnelRevenda) delete VarnelRevenda.data();
    TesteComBanco::TearDown();
  }
  void Rede(const QString& sql) { Sql(sql, Nome()); }
  QString V(const QString& sql) { return Valor(sql, Nome()); }
  TVarnelRevenda* Abrir() {
    auto* r = new TVarnelRevenda;
    r->EditarRevenda();
    return r;
  }
  // A missing file yields a marker text instead of an empty string, so a failed comparison tells
  // "not written" apart from "written empty".
  QString LerArquivo(const QString& nome) {
    QFile f(Proceda->PastaPrograma() + "/txt/" + nome);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QStringLiteral("(sem arquivo)");
  }
};

TEST_F(Revendas, ListaDeEmailNumaLinhaSoComQuemTemEndereco) {
  Rede("insert into revenda (fantasia,email) values ('A','a@x'),('B',''),('C','c@y')");
  TVarnelRevenda* r = Abrir();
  ASSERT_EQ(r->Linhas().size(), 3u);
  // Both spellings must end in the same file: the extension is added to "lista" and not doubled
  // for "lista.txt". The second pass also proves that the file is replaced, since appending would
  // give the two entries twice.
  for (const char* nome : {"lista", "lista.txt"}) {
    r->ListaEmailClick();
    ASSERT_TRUE(r->PnListaEmail->isVisible());
    r->NomeLista->setText(QLatin1String(nome));
    r->SigaListaEmailClick();
    EXPECT_FALSE(r->PnListaEmail->isVisible());
    // B has an empty address and is skipped. Each entry ends with a semicolon, the last one too,
    // and there is no line break.
    EXPECT_EQ(LerArquivo("lista.txt"), "A<a@x>;C<c@y>;") << nome;
  }
  EXPECT_FALSE(QFile::exists(Proceda->PastaPrograma() + "/txt/lista.txt.txt"));
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Arquivo [lista.txt] Gerado na Pasta ["));
  // A blank name is refused.
  Roteiro.Limpar();
  r->ListaEmailClick();
  r->NomeLista->setText("  ");
  r->SigaListaEmailClick();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, você deve colocar um nome da Lista que será Gerada !!!"));
}

TEST_F(Revendas, RenomeiaEmTodasAsTabelasOuEmNenhuma) {
  // JOAOZINHO starts with JOAO, so an update matching by prefix would turn the expected counts of
  // 1 into 2.
  Rede("insert into revenda (fantasia) values ('JOAO'),('JOAOZINHO')");
  for (const char* t : {"venda", "vendadet", "os", "osdet", "movihst", "dethst", "oshst", "osdethst"})
    Rede(QStringLiteral("insert into %1 (numero,vendedor) values ('D1','JOAO'),('D2','JOAOZINHO')").arg(t));
  Rede("insert into cliente (fantasia,nome,vendedor) values ('X','X','JOAO')");
  Rede("insert into agenda (vendedor,fantasia) values ('JOAO','X')");
  Rede("insert into clipot (fantasia,vendedor) values ('P','JOAO')");
  Rede("insert into vendedorcom (codigo,nome) values ('1','JOAO')");
  // Types 5 and 6 are renamed and type 2 is not. The hstconta rows below follow the same idea: of
  // types 5 and 1, one row changes.
  Rede("insert into recpag (cliente,tipo,documento) values ('JOAO','5','C1'),('JOAO','6','C2'),('JOAO','2','R1')");
  Rede("insert into hstconta (cliente,tipo) values ('JOAO','5'),('JOAO','1')");
  TRevendasDados dados(Proceda->VarnelRede);
  TLinhaCadastro r = dados.Listar("fantasia='JOAO'", {}, "", 0).front();
  // This changes the row in memory only. Gravar gets the old name as its second argument, since
  // the row no longer holds it and the other tables are still filed under it.
  r.Definir("fantasia", "JOAO S");
  // A step that fails undoes everything before it.
  Rede("create trigger falha before update on clipot for each row signal sqlstate '45000' set message_text='x'");
  // The trigger works per row, so it fires only because clipot holds a row for JOAO. The counts
  // below must still find the old name in the register and in the other tables.
  EXPECT_THROW(dados.Gravar(r, "JOAO"), ErroBanco);
  EXPECT_EQ(V("select count(*) from revenda where fantasia='JOAO'"), "1");
  EXPECT_EQ(V("select count(*) from venda where vendedor='JOAO'"), "1");
  EXPECT_EQ(V("select count(*) from agenda where vendedor='JOAO'"), "1");
  Rede("drop trigger falha");
  QStringList avisos;
  // The register's row, which tables there are (one read), one update a table.
  SondaDoBanco() = SondaBanco{};
  dados.Gravar(r, "JOAO", [&](const QString& a) { avisos << a; });
  // The probe is reset just before the save, so it counts this save alone. The expected number
  // grows with the rename list by itself, while one extra query per table would break it.
  EXPECT_EQ(SondaDoBanco().Comandos, qint64(RegrasRevenda::Renomeacoes().size()) + 4);
  for (const char* sql :
       {"select count(*) from venda where vendedor='JOAO S'", "select count(*) from vendadet where vendedor='JOAO S'",
        "select count(*) from os where vendedor='JOAO S'", "select count(*) from osdet where vendedor='JOAO S'",
        "select count(*) from movihst where vendedor='JOAO S'", "select count(*) from dethst where vendedor='JOAO S'",
        "select count(*) from oshst where vendedor='JOAO S'", "select count(*) from osdethst where vendedor='JOAO S'",
        "select count(*) from cliente where vendedor='JOAO S'", "select count(*) from agenda where vendedor='JOAO S'",
        "select count(*) from clipot where vendedor='JOAO S'", "select count(*) from vendedorcom where nome='JOAO S'",
        "select count(*) from hstconta where cliente='JOAO S'", "select count(*) from revenda where fantasia='JOAO S'"})
    EXPECT_EQ(V(sql), "1") << sql;
  // Commission titles only; a namesake that merely begins alike keeps its name.
  EXPECT_EQ(V("select group_concat(documento order by documento) from recpag where cliente='JOAO S'"), "C1,C2");
  EXPECT_EQ(V("select count(*) from recpag where cliente='JOAO' and tipo='2'"), "1");
  EXPECT_EQ(V("select count(*) from venda where vendedor='JOAOZINHO'"), "1");
  EXPECT_TRUE(avisos.contains("Alterando Revenda em Comissões. Aguarde um Instante !!!"));
  // The last notice is empty, so a label fed by this callback ends up blank.
  EXPECT_EQ(avisos.last(), "");
  // The same name saved again renames nothing.
  avisos.clear();
  dados.Gravar(r, "JOAO S", [&](const QString& a) { avisos << a; });
  EXPECT_TRUE(avisos.isEmpty());
}

TEST_F(Revendas, ExclusaoRecusadaPelaComissaoEDepoisFeita) {
  Rede("insert into revenda (fantasia) values ('ZECA'),('LIVRE')");
  Rede("insert into recpag (cliente,tipo,documento) values ('ZECA','5','CM-77'),('LIVRE','2','R-1')");
  ConfirmaExclusao = false;
  TVarnelRevenda* r = Abrir();
  ASSERT_EQ(r->Linhas().size(), 2u);
  // The list is in name order, not insertion order: LIVRE is row 0 and ZECA row 1.
  r->IrParaLinha(1);
  ASSERT_EQ(r->Atual().Valor("fantasia"), "ZECA");
  r->ExcluirClick();
  EXPECT_TRUE(Roteiro.Mostrou("Este Registro está sendo Utilizado em Comissões Pagar / Pagas [CM-77]"));
  EXPECT_EQ(V("select count(*) from revenda"), "2");
  // LIVRE also has a title, but of type 2, which does not block the deletion.
  r->IrParaLinha(0);
  r->ExcluirClick();
  EXPECT_EQ(V("select group_concat(fantasia) from revenda"), "ZECA");
  EXPECT_EQ(r->Linhas().size(), 1u);
}

TEST_F(Revendas, FiltroDeAniversarioNaViradaEAtivos) {
  Rede("insert into revenda (fantasia,aniversario,demissao) values ('NATAL','1980-12-25',null),"
       "('ANO','1990-01-05',null),('MEIO','1985-06-10',null),('SAIU','1970-12-28','2024-01-01')");
  TVarnelRevenda* r = Abrir();
  // Four rows exist, but the opening list hides SAIU, who has a dismissal date.
  EXPECT_EQ(r->Linhas().size(), 3u);
  EXPECT_EQ(r->windowTitle(), "3 Revendedor(es)");
  r->FiltroClick();
  // The start falls after the end, so the range wraps: from 25/12 to the year's end, or up to
  // 05/01. The birth year is ignored, so 1980-12-25, 1970-12-28 and 1990-01-05 match and
  // 1985-06-10 does not. SAIU appears because this filter does not ask for active resellers.
  r->FtAniversarioInicio->setText("25/12");
  r->FtAniversarioFim->setText("05/01");
  r->SigaFiltrarVendedorClick();
  QStringList nomes;
  for (const auto& l : r->Linhas()) nomes << l.Valor("fantasia");
  EXPECT_EQ(nomes.join(","), "ANO,NATAL,SAIU");
  EXPECT_TRUE(r->FiltroOn->isVisibleTo(r));
  EXPECT_FALSE(r->FiltroOff->isVisibleTo(r));
  // The birthday limits are not typed again: they stay from the first filter, as the description
  // checked below shows.
  r->FiltroClick();
  r->CkAtivo->setChecked(true);
  r->SigaFiltrarVendedorClick();
  nomes.clear();
  for (const auto& l : r->Linhas()) nomes << l.Valor("fantasia");
  EXPECT_EQ(nomes.join(","), "ANO,NATAL");
  EXPECT_EQ(r->FiltroDescricao, "(Ativos)(Aniversário>=25/12)(Aniversario<=05/01)");
  // Cancelling the filter does not return to the opening list: all four rows appear, SAIU
  // included, and the title changes its wording.
  r->CancelaFiltroVendedorClick();
  EXPECT_EQ(r->Linhas().size(), 4u);
  EXPECT_EQ(r->windowTitle(), "4 Revendas");
  // The dismissed reseller is painted red.
  for (int i = 0; i < int(r->Linhas().size()); ++i)
    if (r->Linhas()[size_t(i)].Valor("fantasia") == "SAIU") {
      EXPECT_EQ(r->DbgRevenda->item(i, 1)->background().color(), QColor(255, 0, 0));
    }
}

TEST_F(Revendas, CepPerguntaAntesDeTrocarORuaEFotoEmJpeg) {
  Rede("insert into cep (cep,tipologradouro,logradouro,bairro,uf,cidade) values "
       "('20000000','RUA','RUA NOVA','CENTRO','RJ','RIO DE JANEIRO')");
  Rede("insert into revenda (fantasia,endereco) values ('ZECA','RUA VELHA')");
  TVarnelRevenda* r = Abrir();
  ASSERT_EQ(r->Linhas().size(), 1u);
  // The change is asked first, then the street's replacement.
  Roteiro.Responder("SIM");
  Roteiro.Responder("SIM");
  r->CepSetText("20000000");
  EXPECT_TRUE(Roteiro.Mostrou("ANA, já existe um endereço cadastrado [RUA VELHA] deseja substitur por [RUA NOVA] ?"));
  // The table holds type RUA and street RUA NOVA; the type is not repeated, so the field does not
  // become RUA RUA NOVA.
  EXPECT_EQ(r->Campo("endereco")->text(), "RUA NOVA");
  EXPECT_EQ(r->Campo("cidade")->text(), "RIO DE JANEIRO");
  ASSERT_TRUE(r->SalvarClick());
  EXPECT_EQ(V("select concat(cep,'|',endereco,'|',bairro,'|',uf,'|',cidade) from revenda"),
            "20000000|RUA NOVA|CENTRO|RJ|RIO DE JANEIRO");
  EXPECT_EQ(V("select count(*) from bairro where bairro='CENTRO'"), "1");
  // An unknown postal code is stored and told.
  Roteiro.Limpar();
  // One answer is enough here: an unknown code brings no street, so no replacement is asked and
  // the old street stays.
  Roteiro.Responder("SIM");
  r->CepSetText("99999999");
  EXPECT_TRUE(Roteiro.Mostrou("ANA, não encontrei o CEP [99999999] na tabela de CEP"));
  r->SalvarClick();
  EXPECT_EQ(V("select concat(cep,'|',endereco) from revenda"), "99999999|RUA NOVA");
  // A bitmap photo is kept as a JPEG.
  QImage foto(40, 30, QImage::Format_RGB32);
  foto.fill(Qt::red);
  const QString arquivo = Pasta() + "/foto.bmp";
  ASSERT_TRUE(foto.save(arquivo, "BMP"));
  // Replaces the file chooser, which would otherwise wait for a user.
  r->EscolherArquivoFoto = [arquivo] { return arquivo; };
  Roteiro.Responder("SIM");
  r->PegarFotoArquivoClick();
  // FFD8 opens a JPEG, while a bitmap starts with 424D. The photo is in the table without a call
  // to SalvarClick.
  EXPECT_EQ(V("select hex(left(foto,2)) from revenda"), "FFD8");
  EXPECT_FALSE(r->Foto->pixmap().isNull());
  Roteiro.Responder("SIM");
  r->ApagarFotoClick();
  EXPECT_EQ(V("select foto is null from revenda"), "1");
}

TEST_F(Revendas, IncluiAlteraEAnotaPeloTeclado) {
  TVarnelRevenda* r = Abrir();
  Ativar(r);
  const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
  if (tela.width() >= 1024) { EXPECT_LE(r->frameGeometry().width(), tela.width()); }
  EXPECT_EQ(NomeFocado(), "DbgRevenda");
  Tecla(Qt::Key_Insert);
  EXPECT_EQ(r->Status->text(), "Inclusão");
  EXPECT_EQ(NomeFocado(), "fantasia");
  // Typed in lower case with an apostrophe, the name is stored as DAVILA REVENDAS; the e-mail
  // below keeps its lower case.
  Digitar("d'avila revendas");
  Tecla(Qt::Key_Return);
  EXPECT_EQ(NomeFocado(), "razaosocial");
  Digitar("DAVILA LTDA");
  // The business phone saves on leaving.
  r->Campo("email")->setFocus();
  Digitar("vendas@davila.com");
  r->Campo("fonecomercial")->setFocus();
  Digitar("2133334444");
  Tecla(Qt::Key_Tab);
  EXPECT_EQ(r->Status->text(), "Gravado") << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select concat(fantasia,'|',razaosocial,'|',email,'|',fonecomercial) from revenda"),
            "DAVILA REVENDAS|DAVILA LTDA|vendas@davila.com|2133334444");
  // A note: the change is asked first.
  Roteiro.Responder("SIM");
  r->IncluirObsClick();
  EXPECT_EQ(NomeFocado(), "MemoObs");
  Digitar("ligar segunda");
  Tecla(Qt::Key_Return, "\r");
  // The expected stamp comes from the shared display text, not from the clock, so the note must
  // use that same text.
  EXPECT_EQ(V("select historico from revenda"), Proceda->DataHoraDisplay.Text + " ANA - ligar segunda");
  // Search by keys.
  r->PesquisarClick();
  EXPECT_EQ(NomeFocado(), "Pesquisa");
  // Three lower-case letters are enough: the search ignores case and accepts the beginning of a
  // name.
  DigitarEnter("dav");
  EXPECT_FALSE(r->PnPesquisar->isVisible());
  EXPECT_EQ(r->Atual().Valor("fantasia"), "DAVILA REVENDAS");
  // Screenshots for the documentation, when asked (the folder in VARNEL_CAPTURAS).
  if (qEnvironmentVariableIsSet("VARNEL_CAPTURAS") && tela.width() == 1366)
    r->grab().save(qEnvironmentVariable("VARNEL_CAPTURAS") + "/revendas.png");
  // Escape may hide the window or destroy it. The guarded pointer turns null in the second case,
  // whereas r would dangle, so r must not be used after the key.
  const QPointer<TVarnelRevenda> janela(r);
  Tecla(Qt::Key_Escape);
  EXPECT_TRUE(!janela || !janela->isVisible());
}

}  // namespace
