// The customer register's outputs driven offscreen: the column listings
// with what they list in the third title, the mailing labels for addressees
// and for the sender laid out from the workstation's settings, and the
// e-mail list file of the customers and their contacts.
#include "support/teste.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

#include "parties/tabelas_cliente.h"
#include "parties/telas/cadastro_cliente.h"
#include "printing/contrato_geral.h"
#include "printing/mala_direta.h"
#include "printing/pre_impressao_relatorio.h"
#include "printing/telas/pre_imprime_novo.h"
#include "reports/generico01.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"
#include "support/teclas_teste.h"

namespace {

class ListagensCliente : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    CriarTabelasDoCadastro();
    Db = std::make_unique<TGenericoDb>();
    Db->CriaContat();
    Db->CriaLocConfigGrL();
    Db->CriaTmpEtiqueta();
    Proceda->ListaDireitos = QStringList{"aeialterarcliente", "aeiexcluircliente", "aeiincluircliente",
                                         "movimentovendedorloginver"};
    Proceda->ApelidoUsuario.Text = "ANA";
    Proceda->MultiEmpresa.Text = "N";
    // Seven customers, five of them in SP, two in Campinas.
    for (int i = 1; i <= 7; ++i)
      Sql(QString("insert into cliente (fantasia,nome,endereco,bairro,cidade,uf,cep,apelido,email) values "
                  "('C0%1','CLIENTE %1','RUA %1','CENTRO','%2','%3','13010-00%1','%4','%5')")
              .arg(i)
              .arg(i <= 2 ? "CAMPINAS" : "SOROCABA", i <= 5 ? "SP" : "MG", i == 1 ? "" : "CONTATO",
                   i == 1 ? "a@x.com" : ""),
          Nome());
    Sql("insert into contat (fantasia,contato,email) values ('C01','JOAO','j@x.com'),('C01','ZE',''),"
        "('C02','MARIA','m@x.com')",
        Nome());
    Etiquetas("EtqColuna=3,EtqMargem=10,EtqComprimento=250,EtqDistLat=12,EtqAltura=96,EtqDistAlt=4,EtqTopo=20,"
              "EtqAlturaPapel=297,EtqLarguraPapel=0");
    Tela = new TCadastroCliente;
    Tela->EditarCliente();
  }
  void TearDown() override {
    RelatorioMostrado() = nullptr;
    delete PreImprimeNovo.data();
    delete Tela.data();
    Db.reset();
    TesteComBanco::TearDown();
  }
  void Etiquetas(const QString& valores) {
    ExecutaSqlLocal(QStringLiteral("update configgrl set ") + valores, true);
  }
  QString Tmp(const QString& sql) { return Proceda->ValorSql(sql, &Proceda->Tmp); }
  void Filtrar(const char* campo, const QString& texto) {
    Tela->CampoFiltro(QLatin1String(campo))->setText(texto);
    Tela->SigaFiltroClick();
  }
  // The label run from the panel with the keys a person uses.
  void GerarEtiquetas() {
    Tela->BtMalaDireta->click();
    ASSERT_TRUE(Tela->PnMalaDireta->isVisible());
    EXPECT_TRUE(QRect(QPoint(), Tela->size()).contains(Tela->PnMalaDireta->geometry()));
    ASSERT_EQ(Tela->focusWidget(), Tela->GerarMalaDireta);
    TeclaTeste(Tela->focusWidget(), Qt::Key_Space, " ");
  }
  std::unique_ptr<TGenericoDb> Db;
  QPointer<TCadastroCliente> Tela;
};

TEST_F(ListagensCliente, ListagensDizemOQueListam) {
  ASSERT_EQ(Tela->Linhas().size(), 7u) << Roteiro.Textos().toStdString();
  QString principal, terciario;
  int linhas = -1;
  QStringList colunas;
  RelatorioMostrado() = [&](TRelatorio&) {
    principal = Generico01->TituloPrincipal->text();
    terciario = Generico01->TituloTerciario->text();
    linhas = Generico01->PrGenerico01->Dados ? Generico01->PrGenerico01->Dados->RecordCount() : -1;
    colunas.clear();
    for (const auto& c : Generico01->Colunas()) colunas << c.Campo;
  };
  for (QSize tamanho : {QSize(1024, 768), QSize(1366, 768)}) {
    Tela->resize(tamanho);
    Tela->BtImprimir->click();
    ASSERT_TRUE(Tela->PnImprimir->isVisible());
    EXPECT_TRUE(QRect(QPoint(), Tela->size()).contains(Tela->PnImprimir->geometry()));
    ASSERT_EQ(Tela->focusWidget(), Tela->CbTipoListagem);
    EXPECT_FALSE(Tela->BtGravar->isEnabled());
    // Down to the synthetic listing (the second time the last choice is
    // still there).
    for (int i = 0; i < 9 && Tela->CbTipoListagem->currentText() != "Listagem Sintética de Clientes"; ++i)
      TeclaTeste(Tela->CbTipoListagem, Qt::Key_Down);
    ASSERT_EQ(Tela->CbTipoListagem->currentText(), "Listagem Sintética de Clientes");
    Tela->SigaImprimir->click();
    EXPECT_EQ(principal, "Cadastro de Clientes Sintético");
    EXPECT_EQ(terciario, "Todo o Arquivo, Total de Clientes 7");
    EXPECT_EQ(linhas, 7);
    EXPECT_EQ(colunas, (QStringList{"Fantasia", "Cidade", "UF", "Apelido", "FoneComercial", "FoneResidencial", "email"}));
    // The panel stays open until its Esc.
    EXPECT_TRUE(Tela->PnImprimir->isVisible());
    TeclaTeste(Tela, Qt::Key_Escape);
    EXPECT_FALSE(Tela->PnImprimir->isVisible());
    EXPECT_TRUE(Tela->BtGravar->isEnabled());
  }
  // Filtered by a city: the filter's description and the rows listed.
  Filtrar("EdCidade", "CAMPINAS");
  ASSERT_EQ(Tela->Linhas().size(), 2u);
  Tela->BtImprimir->click();
  Tela->CbTipoListagem->setCurrentIndex(1);
  Tela->SigaImprimir->click();
  EXPECT_EQ(principal, "Cadastro de Clientes com Data de Nascimento");
  EXPECT_EQ(terciario, Tela->FiltroDescricao + ", Total de Clientes 2");
  EXPECT_TRUE(terciario.startsWith("(")) << terciario.toStdString();
  EXPECT_TRUE(terciario.contains("CAMPINAS")) << terciario.toStdString();
  EXPECT_EQ(linhas, 2);
}

TEST_F(ListagensCliente, EtiquetasParaDestinatarioERemetente) {
  int colunas = 0, linhas = -1;
  std::array<QRect, 6> lugares;
  QSizeF papel;
  RelatorioMostrado() = [&](TRelatorio& r) {
    auto* m = qobject_cast<TMalaDireta*>(&r);
    ASSERT_TRUE(m);
    colunas = m->Colunas;
    lugares = m->Etiquetas;
    linhas = m->Etiqueta ? m->Etiqueta->RecordCount() : -1;
    papel = m->TamanhoPapel.size(QPageSize::Millimeter);
  };
  // Five customers (those of SP), three across: two rows, the last two slots
  // empty.
  Filtrar("EdUF", "SP");
  ASSERT_EQ(Tela->Linhas().size(), 5u);
  Tela->resize(1366, 768);
  GerarEtiquetas();
  EXPECT_FALSE(Tela->PnMalaDireta->isVisible());
  EXPECT_EQ(colunas, 3);
  EXPECT_EQ(linhas, 2);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(lugares[size_t(k - 1)], QRect(10 + (k - 1) * (250 + 12), 0, 250, 96)) << k;
  // Only the paper's length is the labels' own; the width is the design
  // sheet's.
  EXPECT_NEAR(papel.width(), 215.9, 0.5);
  EXPECT_NEAR(papel.height(), 297, 0.5);
  EXPECT_EQ(Tmp("select Etiqueta1 from etiqueta order by recno limit 1"),
            "CLIENTE 1\rRUA 1\rCENTRO\rCep:13010-001 CAMPINAS - SP\r");
  EXPECT_EQ(Tmp("select concat(Etiqueta2,'|',Etiqueta3) from etiqueta order by recno desc limit 1"),
            "CLIENTE 5\rRUA 5\rCENTRO\rCep:13010-005 SOROCABA - SP\r|");

  // The sender needs a quantity and one customer listed.
  Tela->BtMalaDireta->click();
  Tela->ParaRemetente->setChecked(true);
  Tela->GerarMalaDireta->click();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, é necessário informar a quantidade de etiquetas a emitir !!!"));
  EXPECT_EQ(Tela->focusWidget(), Tela->QtdeEtiqueta);
  DigitarTeste(Tela->QtdeEtiqueta, "4");
  Tela->GerarMalaDireta->click();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Para emitir etiqueta de remetente é necessário que apenas um registro"));
  EXPECT_TRUE(Tela->PnMalaDireta->isVisible());
  TeclaTeste(Tela, Qt::Key_Escape);
  EXPECT_FALSE(Tela->PnMalaDireta->isVisible());

  // One customer, four rows of three identical labels, with its (empty)
  // contact's line.
  Filtrar("EdNomeCliente", "C01");
  ASSERT_EQ(Tela->Linhas().size(), 1u);
  Tela->ColocarContato->setChecked(true);
  GerarEtiquetas();
  EXPECT_EQ(linhas, 4);
  EXPECT_EQ(Tmp("select count(*) from etiqueta where Etiqueta1=Etiqueta2 and Etiqueta2=Etiqueta3 and Etiqueta4=''"),
            "4");
  EXPECT_EQ(Tmp("select Etiqueta1 from etiqueta limit 1"),
            "CLIENTE 1\rRUA 1\rCENTRO\rCep:13010-001 CAMPINAS - SP\rAtenção de:");
  const QString pasta = qEnvironmentVariable("VARNEL_CAPTURA");
  if (!pasta.isEmpty()) {
    Tela->BtMalaDireta->click();
    Tela->show();
    QApplication::processEvents();
    Tela->grab().save(pasta + "/cliente-etiquetas.png");
    Tela->MalaDiretaSaidaClick();
  }

  // More labels across than the work table holds: refused, nothing laid out.
  Etiquetas("EtqColuna=7");
  linhas = -1;
  Tela->BtMalaDireta->click();
  Tela->GerarMalaDireta->click();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, a configuração de etiquetas pede 7 etiquetas por linha, o máximo é 6 !!!"));
  EXPECT_EQ(linhas, -1);
}

TEST_F(ListagensCliente, ListaDeEmailDosClientesEDosContatos) {
  const QString txt = Proceda->PastaPrograma() + "/txt/";
  const auto ler = [&txt](const QString& arquivo) {
    QFile f(txt + arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<sem arquivo>");
  };
  Tela->resize(1024, 768);
  Tela->ListaEmail->click();
  ASSERT_TRUE(Tela->PnListaEmail->isVisible());
  EXPECT_TRUE(QRect(QPoint(), Tela->size()).contains(Tela->PnListaEmail->geometry()));
  ASSERT_EQ(Tela->focusWidget(), Tela->NomeLista);
  TeclaTeste(Tela->NomeLista, Qt::Key_Return, "\r");
  EXPECT_TRUE(Roteiro.Mostrou("ANA, você deve colocar um nome da Lista que será Gerada !!!"));
  DigitarTeste(Tela->NomeLista, "clientes");
  TeclaTeste(Tela->NomeLista, Qt::Key_Return, "\r");
  // The customers without an address are left out with their contacts, and
  // so are the contacts without one.
  EXPECT_EQ(ler("clientes.txt"), "C01<a@x.com>;C01 + JOAO<j@x.com>;");
  EXPECT_FALSE(Tela->PnListaEmail->isVisible());
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Arquivo [clientes.txt] Gerado na Pasta ["));

  // One per line, a name that holds ".txt" kept as typed.
  Tela->ListaEmail->click();
  Tela->NomeLista->clear();
  DigitarTeste(Tela->NomeLista, "a.txt.bak");
  Tela->UmPorLinha->setChecked(true);
  TeclaTeste(Tela->NomeLista, Qt::Key_Return, "\r");
  EXPECT_EQ(ler("a.txt.bak"), "C01<a@x.com>;\r\nC01 + JOAO<j@x.com>;\r\n");

  // From the contacts page: the current customer's contacts, refused when it
  // has none.
  Tela->Pagina->setCurrentWidget(Tela->PgContatos);
  Filtrar("EdNomeCliente", "C03");
  Tela->BtListaEmail->click();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, não existem contatos para gerar arquivo para email !!!"));
  EXPECT_FALSE(Tela->PnListaEmail->isVisible());
  Filtrar("EdNomeCliente", "C02");
  Tela->BtListaEmail->click();
  ASSERT_TRUE(Tela->PnListaEmail->isVisible());
  EXPECT_EQ(Tela->ListaEmailOrigem, "Contato");
  Tela->NomeLista->clear();
  DigitarTeste(Tela->NomeLista, "contatos");
  Tela->UmPorLinha->setChecked(false);
  TeclaTeste(Tela->NomeLista, Qt::Key_Return, "\r");
  EXPECT_EQ(ler("contatos.txt"), "MARIA<m@x.com>;");
}

}  // namespace

namespace {

TEST_F(ListagensCliente, ContratoDoClienteAtualComSeuCabecalho) {
  Db->CriaConfigIntegrax();
  Sql("delete from configintegrax", Nome());
  Sql("insert into configintegrax (contrato1nome,contrato3nome,modelocontrato1,contrato1tipocabecalho) values "
      "('Locação','Serviço','Contrato de locação','2')",
      Nome());
  QList<int> cabecalhos;
  QString cliente;
  RelatorioMostrado() = [&](TRelatorio& r) {
    if (auto* c = qobject_cast<TContratoGeral*>(&r)) {
      cabecalhos << c->Cabecalho;
      cliente = c->Cliente.value("fantasia");
    }
  };
  Filtrar("EdNomeCliente", "C02");
  Tela->BtImprimir->click();
  ASSERT_EQ(Tela->CbTipoListagem->count(), 9);
  EXPECT_EQ(Tela->CbTipoListagem->itemText(6), "Contrato 1 - Locação");
  for (int i : {6, 7, 8}) {
    Tela->CbTipoListagem->setCurrentIndex(i);
    Tela->SigaImprimir->click();
  }
  // Contract 1 follows its heading setting, 2 the full record, 3 the
  // company heading.
  EXPECT_EQ(cabecalhos, (QList<int>{2, 1, 3}));
  EXPECT_EQ(cliente, "C02");
}

}  // namespace
