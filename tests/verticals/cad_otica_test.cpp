// The optical register on the private server: the customer list (every
// customer at opening, the 100-row limit after a sort, the filter bound as
// typed), the uses that stop a customer's removal (sales, titles,
// prescriptions) and his contracts removed with him, a prescription typed
// by keys with its doctor chosen by F3 (refused without one), and the
// printed history read back from its PDF.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>

#include "platform/impressora_desenho.h"
#include "printing/pre_imprime.h"
#include "printing/regras/layout_relatorio.h"
#include "printing/relatorio_layout.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"
#include "shell/teclado_teste.h"
#include "support/conferencia_impressa.h"
#include "support/mesmo_servidor.h"
#include "support/teste.h"
#include "verticals/dados/otica_dados.h"
#include "verticals/regras/otica_regras.h"
#include "verticals/telas/cad_otica.h"
#include "verticals/telas/tabela_dentista.h"

namespace {

void oticaFoto(QWidget* janela, const QString& arquivo) {
  const QImage imagem = janela->grab().toImage();
  ASSERT_FALSE(imagem.isNull());
  const QString pasta = QString::fromLocal8Bit(qgetenv("VARNEL_CAPTURA"));
  if (!pasta.isEmpty()) { EXPECT_TRUE(imagem.save(QDir(pasta).filePath(arquivo))); }
}

class CadOticaTeste : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
    Proceda->DataDisplay.Text = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    TGenericoDb m;
    for (auto cria : {&TGenericoDb::CriaCliente, &TGenericoDb::CriaOtica, &TGenericoDb::CriaDentista,
                      &TGenericoDb::CriaVenda, &TGenericoDb::CriaRecPag, &TGenericoDb::CriaCep,
                      &TGenericoDb::CriaBairro, &TGenericoDb::CriaLogradouro, &TGenericoDb::CriaEstado})
      (m.*cria)(nullptr);
    Rede("delete from cliente");
    Rede("delete from dentista");
    Rede("insert into dentista (nome) values ('DR OLHO BOM')");
    m_vizinhos = Vizinhos();
  }
  void TearDown() override {
    delete CadOtica.data();
    delete TabelaDentista.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Vizinhos() = m_vizinhos;
    TesteComBanco::TearDown();
  }
  void Rede(const QString& sql) { Sql(sql, Nome()); }
  std::string V(const QString& sql) { return Valor(sql, Nome()).toStdString(); }
  // Customers CLIENTE 001 .. CLIENTE n, inserted in the reverse order.
  void Clientes(int n) {
    QStringList linhas;
    for (int i = n; i >= 1; --i) linhas << QStringLiteral("('CLIENTE %1','RAZAO %1')").arg(i, 3, 10, QLatin1Char('0'));
    Rede("insert into cliente (fantasia,nome) values " + linhas.join(','));
  }
  TCadOtica* Abrir(const QStringList& direitos) {
    Proceda->ListaDireitos = direitos;
    Proceda->ListaDireitos.sort();
    auto* t = new TCadOtica;
    t->Editar();
    Ativar(t);
    return t;
  }
  QString Celula(TCadOtica* t, int linha, int coluna = 0) {
    return t->Clientes->index(linha, coluna).data().toString();
  }
  ServicosVizinhos m_vizinhos;
};

TEST_F(CadOticaTeste, ListaOrdenadaFiltradaELimitada) {
  Clientes(97);
  Rede("insert into cliente (fantasia,nome) values ('SILVA E FILHOS','ZE'),('SILVANA','ANA'),('JOAO SILVA','SILVA J'),"
       "('D''ÁVILA ÓTICA','DAVILA')");
  TCadOtica* t = Abrir({});
  // All at opening, in the table's order.
  EXPECT_EQ(t->Clientes->rowCount(), 101);
  EXPECT_EQ(Celula(t, 0), "CLIENTE 097");
  EXPECT_TRUE(t->DbgCliente->isColumnHidden(1));
  // A sort by the trade name: the caption and the limit.
  t->DbgClienteTitleClick(0);
  EXPECT_EQ(t->windowTitle(), "101 Cliente(s) Mostrado apenas 100 - Use Filtro");
  EXPECT_EQ(t->Clientes->rowCount(), 100);
  EXPECT_EQ(Celula(t, 0), "CLIENTE 001");
  // The filter panel by keys: "Cliente" on the trade name's beginning.
  t->BtFiltroClick();
  ASSERT_EQ(NomeFocado(), "EdFiltroCliente");
  EXPECT_FALSE(t->BtSalvar->isEnabled());
  Digitar("silva");
  t->FiltrarClick();
  EXPECT_EQ(t->windowTitle(), "2 Cliente(s)");
  EXPECT_EQ(Celula(t, 0) + "|" + Celula(t, 1), "SILVA E FILHOS|SILVANA");
  EXPECT_EQ(t->BtFiltro->text(), "&Filtro Ativo");
  EXPECT_TRUE(t->BtSalvar->isEnabled());
  // "Animal" replaces it, on the legal name; an apostrophe as typed.
  t->BtFiltroClick();
  t->EdFiltroCliente->clear();
  t->EdFiltroAnimal->setText("silva");
  t->FiltrarClick();
  EXPECT_EQ(t->Clientes->rowCount(), 1);
  EXPECT_EQ(Celula(t, 0), "JOAO SILVA");
  t->BtFiltroClick();
  t->EdFiltroAnimal->clear();
  t->EdFiltroCliente->setText("d'ávila");
  t->FiltrarClick();
  EXPECT_EQ(t->Clientes->rowCount(), 1);
  EXPECT_EQ(Celula(t, 0), "D'ÁVILA ÓTICA");
  // "Cancelar" lists everybody in order, no limit.
  t->BtFiltroClick();
  t->CancelarFiltroClick();
  EXPECT_EQ(t->Clientes->rowCount(), 101);
  EXPECT_EQ(t->windowTitle(), "101 Cliente(s)");
  EXPECT_EQ(t->BtFiltro->text(), "&Filtro");
  // A title of the prescription grid leaves the customer list alone.
  t->DbgClienteTitleClick(7);
  EXPECT_EQ(t->Clientes->rowCount(), 101);
  EXPECT_FALSE(t->DbgReceita->horizontalHeader()->sectionsClickable());
}

TEST_F(CadOticaTeste, ExclusaoRecusadaPeloUso) {
  Rede("insert into cliente (fantasia,nome) values ('VENDE','V'),('PAGO','P'),('RECEITA','R'),('LIVRE','L')");
  Rede("insert into venda (numero,cliente) values ('VN-1','VENDE')");
  Rede("insert into recpag (cliente,tipo) values ('VENDE','2'),('VENDE','2'),('PAGO','3'),('PAGO','4'),('PAGO','3')");
  Rede("insert into otica (cliente,medico,data) select recno,1,curdate() from cliente where fantasia='RECEITA'");
  Rede("create table software (recno int auto_increment primary key, nome varchar(20))");
  Rede("insert into software (nome) values ('X')");
  Rede("create table clicont (recno int auto_increment primary key, cliente varchar(60))");
  Rede("insert into clicont (cliente) values ('LIVRE'),('LIVRE'),('VENDE')");
  TOticaDados d(Proceda->VarnelRede);
  const auto recno = [this](const char* f) { return std::stoll(V(QStringLiteral("select recno from cliente where fantasia='%1'").arg(f))); };
  EXPECT_EQ(d.ExcluirCliente(recno("VENDE"), "VENDE"),
            "Impossível Excluir. Registro Usado em Movimentação de Estoque(Contas a Receber) !!!");
  EXPECT_EQ(d.ExcluirCliente(recno("PAGO"), "PAGO"),
            "Impossível Excluir. Registro Usado em (Contas Pagas)(Contas Recebidas) !!!");
  EXPECT_EQ(d.ExcluirCliente(recno("RECEITA"), "RECEITA"),
            "Impossível Excluir. Registro Usado em (Receitas de Ótica) !!!");
  EXPECT_EQ(V("select count(*) from cliente"), "4");
  // Through the window: asked first with the option on.
  Proceda->ListaConfigRede = QStringList{"confirmaexclusao"};
  TCadOtica* t = Abrir({"aeiexcluircliente"});
  t->DbgCliente->setFocus();
  t->DbgCliente->setCurrentIndex(t->Clientes->index(3, 0));
  ASSERT_FALSE(t->ReceitasAtivas());
  Roteiro.Responder("SIM");
  t->BtExcluirClick();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Deseja Excluir este Registro ?")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select group_concat(fantasia order by recno) from cliente"), "VENDE,PAGO,RECEITA");
  EXPECT_EQ(V("select group_concat(cliente) from clicont"), "VENDE");
  t->DbgCliente->setCurrentIndex(t->Clientes->index(2, 0));
  Roteiro.Responder("SIM");
  t->BtExcluirClick();
  EXPECT_TRUE(Roteiro.Mostrou("Impossível Excluir. Registro Usado em (Receitas de Ótica) !!!"));
  EXPECT_EQ(V("select count(*) from otica"), "1");
}

// A prescription typed by keys (run at 1024x768 and 1366x768): today's
// date and the customer, refused without a doctor, the doctor by F3, the
// measures, saved; the history printed and read back.
TEST_F(CadOticaTeste, ReceitaPeloTeclado) {
  Rede("insert into cliente (fantasia,nome,cpf,foneresidencial) values ('MARIA DAS DORES','MARIA D','111.444.777-35',"
       "'(11) 5555-1234'),('SEM RECEITA','S','','')");
  const QString medico = QString::fromStdString(V("select recno from dentista"));
  // The search opens over the optical window and returns the doctor's
  // record (the search window reads the return column from the row picked,
  // test_shell's PesquisaF3.RetornoDeColunaNaoListada).
  QWidget* dono = nullptr;
  Vizinhos().PesquisaF3 = [medico, &dono](const ArgumentosPesquisaF3& a) {
    EXPECT_EQ(a.Tabela, "dentista");
    EXPECT_EQ(a.Titulo, "Tabela de Médicos");
    EXPECT_EQ(a.ColunaRetorno, "recno");
    dono = a.Dono;
    if (a.Resultado) *a.Resultado = medico;
  };
  TCadOtica* t = Abrir({"aeiincluircliente", "aeiimprimircliente", "dentistaver"});
  const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_TRUE(tela.contains(t->frameGeometry())) << tela.width() << "x" << tela.height();
  EXPECT_EQ(t->windowTitle(), "Ótica - Cadastro de médições");
  EXPECT_EQ(t->Paginas->currentIndex(), 0);
  EXPECT_TRUE(t->BtMedico->isEnabled());
  ASSERT_EQ(NomeFocado(), "DbgCliente");
  // Into the prescriptions: Include appends today's.
  t->DbgReceita->setFocus();
  ASSERT_TRUE(t->ReceitasAtivas());
  Tecla(Qt::Key_Insert);
  ASSERT_EQ(t->Receitas().size(), 1u);
  EXPECT_EQ(t->Receitas()[0].Cliente, std::stoll(V("select recno from cliente where fantasia='MARIA DAS DORES'")));
  EXPECT_EQ(t->DbgReceita->item(0, 0)->text(), QDate::currentDate().toString("dd/MM/yyyy"));
  // The far right eye by keys, then the near left addition.
  t->Medidas.at("olhodirlongeesferico")->setFocus();
  for (const char* v : {"+1,25", "-0,50", "180"}) DigitarEnter(QString::fromLatin1(v));
  ASSERT_EQ(NomeFocado(), "olhodirlongednp");
  t->Medidas.at("olhoesqpertoadicao")->setFocus();
  Digitar("+2,00 MUITO LONGO");
  EXPECT_EQ(t->Medidas.at("olhoesqpertoadicao")->text(), "+2,00 MUITO LO");
  // Saved without a doctor: refused on its page.
  t->Paginas->setCurrentIndex(1);
  t->BtSalvarClick();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Nome do Médico não pode ficar em branco !!!"));
  EXPECT_EQ(t->Paginas->currentIndex(), 0);
  EXPECT_EQ(V("select count(*) from otica"), "0");
  // F3 on the doctor's column, then saved.
  t->DbgReceita->setFocus();
  t->DbgReceita->setCurrentCell(0, 1);
  Tecla(Qt::Key_F3);
  EXPECT_EQ(dono, t);
  EXPECT_EQ(t->DbgReceita->item(0, 1)->text(), "DR OLHO BOM");
  Tecla(Qt::Key_S, "s", Qt::AltModifier);
  EXPECT_EQ(t->Status(), "Gravado") << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select concat_ws('|',medico,data=curdate(),olhodirlongeesferico,olhodirlongecilindrico,olhodirlongeeixo,"
              "olhoesqpertoadicao) from otica"),
            (medico + "|1|+1,25|-0,50|180|+2,00 MUITO LO").toStdString());
  oticaFoto(t, QStringLiteral("otica.png"));

  // The history: the template run over the customer's prescriptions.
  QStringList arquivos;
  QString texto;
  Vizinhos().ExecutarModeloRelatorio = [&](const QString& arquivo, const QMap<QString, QString>& valores) {
    arquivos << QFileInfo(arquivo).fileName();
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    TRelatorioLayout r;
    r.Layout = LerLayoutRelatorio(QString::fromUtf8(f.readAll()));
    r.Dados = ConjuntoModeloRelatorio();
    r.Conjuntos = ConjuntosModeloRelatorio();
    r.Valores = valores;
    const QString pdf = Pasta() + QStringLiteral("/historico.pdf");
    ImpressoraDesenho().SaidaPdf(pdf);
    EXPECT_TRUE(r.Print()) << ImpressoraDesenho().UltimoErro().toStdString();
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(30000));
    texto = QString::fromUtf8(p.readAllStandardOutput());
  };
  t->BtPreviewClick();
  ASSERT_EQ(NomeFocado(), "ListaImpressao");
  EXPECT_EQ(t->ListaImpressao->count(), 4);
  Tecla(Qt::Key_Return, "\r");
  ASSERT_EQ(arquivos, QStringList{"ListOticaRegistrosDeReceita.fr3"}) << Roteiro.Textos().toStdString();
  for (const char* trecho : {"Histórico de medições oculares", "MARIA DAS DORES", "DR OLHO BOM", "+1,25", "-0,50",
                             "180", "+2,00 MUITO LO", "111.444.777-35"})
    EXPECT_TRUE(texto.contains(QString::fromUtf8(trecho))) << trecho << "\n" << texto.toStdString();
  EXPECT_FALSE(t->PnImpressao->isVisible());
  // Without prescriptions: told, the panel stays.
  t->DbgCliente->setFocus();
  t->DbgCliente->setCurrentIndex(t->Clientes->index(1, 0));
  ASSERT_TRUE(t->Receitas().empty());
  t->BtPreviewClick();
  Roteiro.Limpar();
  t->SigaImpressaoClick();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, não existe dados de registro de receita para ser impresso !!!"));
  EXPECT_TRUE(t->PnImpressao->isVisible());
  EXPECT_EQ(arquivos.size(), 1);
  Tecla(Qt::Key_Escape);
  EXPECT_FALSE(t->PnImpressao->isVisible());
  // The doctor button opens the dentist register.
  t->BtMedicoClick();
  ASSERT_FALSE(TabelaDentista.isNull());
  EXPECT_EQ(TabelaDentista->windowTitle(), "1 Doutor");
}

// Two stations on one prescription: a measure the other saved stays beside
// the one typed here; one both changed is refused with what is stored,
// nothing written, and the next save writes what was typed here.
TEST_F(CadOticaTeste, DuasEstacoesNaMesmaReceita) {
  Rede("insert into cliente (fantasia,nome) values ('MARIA DAS DORES','MARIA D')");
  Rede("insert into otica (cliente,medico,data,olhodirlongeesferico) select c.recno,d.recno,curdate(),'+1,00' "
       "from cliente c, dentista d");
  TConexao outra;
  outra.Database = Nome();
  AbrirNoMesmoServidor(outra, Proceda->VarnelRede);
  TCadOtica* t = Abrir({"aeiincluircliente", "aeiimprimircliente", "dentistaver"});
  ASSERT_EQ(t->Receitas().size(), 1u);
  const QString linha = QStringLiteral("select concat_ws('|',olhodirlongeesferico,olhoesqlongeesferico) from otica");
  const auto medida = [&](const QString& valor) {
    t->Medidas.at("olhodirlongeesferico")->setFocus();
    Tecla(Qt::Key_End);
    for (int i = 0; i < 8; ++i) Tecla(Qt::Key_Backspace);
    Digitar(valor);
  };
  medida(QStringLiteral("+1,50"));
  outra.Executar(QStringLiteral("update otica set olhoesqlongeesferico='-0,25'"));
  t->BtSalvarClick();
  EXPECT_EQ(t->Status(), "Gravado") << Roteiro.Textos().toStdString();
  EXPECT_EQ(V(linha), "+1,50|-0,25");

  medida(QStringLiteral("+2,00"));
  outra.Executar(QStringLiteral("update otica set olhodirlongeesferico='+3,00'"));
  Roteiro.Limpar();
  t->BtSalvarClick();
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral(
      "o registro foi alterado em outra estação enquanto você o editava: olhodirlongeesferico [+3,00]")))
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(V(linha), "+3,00|-0,25");
  t->BtSalvarClick();
  EXPECT_EQ(V(linha), "+2,00|-0,25") << Roteiro.Textos().toStdString();
}

// A customer edited here: asked first, his new trade name carried into his
// sales and titles; a trade name another customer has is refused.
// The window ended with the keys in it (on the customer grid, on the CPF
// field of "Dados do cliente"): its base's end takes the keys away, and
// neither the application's focus change nor the field's leaving reaches
// the window then. The sanitized build checks the type of every call: a
// handler that reached the half-ended window was a report there.
TEST_F(CadOticaTeste, FechadaComAsTeclasNela) {
  Rede("insert into cliente (fantasia,nome) values ('JOSE','JOSE S')");
  for (const QString campo : {"DbgCliente", "cpf"}) {
    SCOPED_TRACE(campo.toStdString());
    TCadOtica* t = Abrir({});
    if (campo == "cpf") {
      t->Paginas->setCurrentIndex(1);
      t->CamposCliente.at("cpf")->setFocus();
      QCoreApplication::processEvents();
    }
    ASSERT_EQ(NomeFocado(), campo);
    delete t;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(CadOtica.isNull());
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
  }
}

TEST_F(CadOticaTeste, ClienteAlteradoNaJanela) {
  Rede("insert into cliente (fantasia,nome) values ('JOSE','JOSE S'),('MARIA','MARIA S')");
  Rede("insert into venda (numero,cliente,tipo) values ('VN-2','JOSE','1')");
  Rede("insert into recpag (cliente,tipo) values ('JOSE','2')");
  TCadOtica* t = Abrir({"aeialterarcliente", "clientealterarcampos"});
  // Typed on the grid's trade name: it goes to the field on "Dados do cliente".
  ASSERT_EQ(NomeFocado(), "DbgCliente");
  Roteiro.Responder("SIM");
  Digitar("jose da silva");
  EXPECT_EQ(t->Paginas->currentIndex(), 1);
  EXPECT_EQ(NomeFocado(), "fantasia");
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Deseja Realmente alterar este Arquivo ?"));
  EXPECT_EQ(t->Status(), "Alteração");
  t->BtSalvarClick();
  EXPECT_EQ(t->Status(), "Gravado") << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select concat_ws('|',(select fantasia from cliente where nome='JOSE S'),(select cliente from venda),"
              "(select cliente from recpag))"),
            "JOSE DA SILVA|JOSE DA SILVA|JOSE DA SILVA");
  // MARIA's trade name taken: refused.
  t->CamposCliente.at("fantasia")->setFocus();
  t->CamposCliente.at("fantasia")->selectAll();
  Roteiro.Responder("SIM");
  Digitar("maria");
  Roteiro.Limpar();
  t->BtSalvarClick();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Existe cliente com esse nome Fantasia !!!")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select count(*) from cliente where fantasia='MARIA'"), "1");
  // Without the right to change the trade name: refused, value kept.
  t->BtCancelarClick();
  t->DbgCliente->setFocus();
  t->BtCancelarClick();
  Proceda->ListaDireitos = QStringList{"aeialterarcliente"};
  t->Paginas->setCurrentIndex(1);
  t->CamposCliente.at("fantasia")->setFocus();
  Roteiro.Responder("SIM");
  Digitar("X");
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Você não direito de Alterar este campo !!!"));
}

}  // namespace

namespace {

// The postcode typed on the customer's page: found, it fills an empty
// address and adds its district; not found, told and kept. An empty list
// takes its first customer in the window.
TEST_F(CadOticaTeste, CepEPrimeiroCliente) {
  TCadOtica* t = Abrir({"aeialterarcliente", "aeiincluircliente"});
  ASSERT_TRUE(t->Clientes->Vazio());
  t->Paginas->setCurrentIndex(1);
  t->CamposCliente.at("fantasia")->setFocus();
  ASSERT_FALSE(t->ReceitasAtivas());
  t->BtIncluirClick();
  EXPECT_EQ(t->Status(), "Inclusão");
  ASSERT_EQ(NomeFocado(), "fantasia");
  Digitar("ana paula");
  t->BtSalvarClick();
  EXPECT_EQ(t->Status(), "Gravado") << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select concat_ws('|',fantasia,nome,tipocli,contribuinte,clientedesde=curdate()) from cliente"),
            "ANA PAULA|ANA PAULA|BOM|T|1");

  Rede("insert into cep (cep,bairro,tipologradouro,logradouro,uf,cidade) values "
       "('01310-100','BELA VISTA','AVENIDA','PAULISTA','SP','SAO PAULO')");
  t->CamposCliente.at("cep")->setFocus();
  Roteiro.Responder("SIM");
  Digitar("01310100");
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Deseja Realmente alterar este Arquivo ?"));
  t->CamposCliente.at("numero")->setFocus();
  EXPECT_EQ(t->CamposCliente.at("endereco")->text(), "PAULISTA");
  EXPECT_EQ(t->CamposCliente.at("bairro")->text(), "BELA VISTA");
  EXPECT_EQ(t->CamposCliente.at("cidade")->text(), "SAO PAULO");
  EXPECT_EQ(V("select count(*) from bairro where bairro='BELA VISTA'"), "1");
  t->CamposCliente.at("cep")->setFocus();
  Digitar("99999999");
  Roteiro.Limpar();
  t->CamposCliente.at("numero")->setFocus();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, não encontrei o CEP [99999-999] na tabela de CEP")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(t->CamposCliente.at("endereco")->text(), "PAULISTA");
  t->BtSalvarClick();
  EXPECT_EQ(V("select concat_ws('|',cep,endereco,uf) from cliente"), "99999-999|PAULISTA|SP");
}

}  // namespace

namespace {

// The history printed with the longest values its fields hold (a trade name
// of 60, a doctor of 50, 28 measures of 14 characters, two prescriptions)
// and read back from the PDF: nothing out of its cell, overlapping or cut
// where it must print whole.
TEST_F(CadOticaTeste, HistoricoComValoresLongos) {
  const QString cliente = QString(QStringLiteral("MARIA APARECIDA DOS SANTOS ")).leftJustified(60, QLatin1Char('W'));
  const QString medico = QString(QStringLiteral("DR JOAQUIM ")).leftJustified(50, QLatin1Char('M'));
  Rede("update dentista set nome='" + medico + "'");
  Rede("insert into cliente (fantasia,nome,cpf) values ('" + cliente + "','X','111.444.777-35')");
  QStringList medidas, valores;
  for (int i = 0; i < 28; ++i) {
    const QString v = QStringLiteral("-%1,75 +0,25X").arg(10 + i);
    valores << v;
    medidas << RegrasOtica::ColunasMedidas()[i] + "='" + v + "'";
  }
  for (const char* data : {"2026-01-05", "2026-06-30"})
    Rede("insert into otica (cliente,medico,data,obs) select c.recno,d.recno,'" + QString::fromLatin1(data) +
         "','" + QString(90, QLatin1Char('O')) + "' from cliente c, dentista d");
  Rede("update otica set " + medidas.join(','));
  QStringList falhas{QStringLiteral("não impresso")};
  Vizinhos().ExecutarModeloRelatorio = [&](const QString& arquivo, const QMap<QString, QString>& v) {
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    TRelatorioLayout r;
    r.Layout = LerLayoutRelatorio(QString::fromUtf8(f.readAll()));
    r.Dados = ConjuntoModeloRelatorio();
    r.Conjuntos = ConjuntosModeloRelatorio();
    r.Valores = v;
    falhas = TConferenciaImpressa::Imprimir(r, ImpressoraDesenho(), Pasta() + QStringLiteral("/historico-otica.pdf"),
                                            valores + QStringList{"05/01/2026", "30/06/2026", "111.444.777-35"},
                                            {cliente, medico, QString(90, QLatin1Char('O'))});
  };
  TCadOtica* t = Abrir({"aeiimprimircliente"});
  ASSERT_EQ(t->Receitas().size(), 2u);
  t->BtPreviewClick();
  t->SigaImpressaoClick();
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join('\n').toStdString();
}

}  // namespace
