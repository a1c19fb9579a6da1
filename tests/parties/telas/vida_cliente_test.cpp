// The customer account screen driven offscreen end to end: search, the two
// Enters, the credit rules with their releases, marks, a single settlement,
// a card settlement, a distribution with the prolongation receipt on a file
// printer, a multiple settlement, and the rate release.
#include "support/teste.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QProgressBar>
#include <QRadioButton>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QComboBox>
#include <QRegularExpression>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QWindow>
#include <functional>
#include <map>
#include <thread>
#include <utility>

#include "parties/tabelas_vida.h"
#include "parties/telas/vida_cliente.h"
#include "platform/impressora_desenho.h"
#include "platform/impressora_relatorio.h"
#include "platform/impressora_sistema.h"
#include "printing/pre_impressao_relatorio.h"
#include "printing/telas/pre_imprime_novo.h"
#include "shared/mensagem.h"
#include "shared/vizinhos.h"
#include "shell/teclado_teste.h"

namespace {

class VidaClienteTela : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    PrepararVida(*Proceda);
    // Every message sets the hub's date from the server: the screen works on today.
    hoje = QDate::currentDate();
    Proceda->DataDisplay.Text = hoje.toString("dd/MM/yyyy");
    QStringList direitos{"geralestbaixarecebimento", "aeiincluircliente"};
    direitos.sort();
    Proceda->ListaDireitos = direitos;
    DefinirRoteiroMensagens([this](const MensagemMostrada& m) {
      textos << m.Texto;
      for (const auto& [trecho, resposta] : respostas)
        if (m.Texto.contains(trecho)) return resposta;
      return QStringLiteral("NAO");
    });
    anterior = Vizinhos().LiberacaoAutorizacao;
    Vizinhos().LiberacaoAutorizacao = [this](const QString& titulo, const QString& funcao, const QString& assunto,
                                             bool, int, double, const QString&) {
      liberacoes << titulo + "|" + funcao + "|" + assunto;
      return liberar;
    };
    chamadas.clear();
    Vizinhos().ChamarModulo = [this](const QString& entrada, const QStringList& a) {
      chamadas << entrada + ":" + a.join(",");
      return true;
    };
    Sql("insert into cliente (fantasia,nome,limitecredito,codigo,apelido,fonecomercial,formapagamento,vendedor,preco,"
        "atividade,vencimento,cpf) values ('MARIA','MARIA DA SILVA',500,'0000000007','MARI','3333-0000','DINHEIRO',"
        "'JOAO','2','VAREJO','5','123.456.789-09'),('MARCOS','MARCOS LTDA',-1,'0000000008','','','','','','','','')",
        Nome());
    tela = new TVidaCliente;
  }
  void TearDown() override {
    RelatorioMostrado() = nullptr;
    TRelatorio::Visualizador() = nullptr;
    delete PreImprimeNovo.data();
    delete tela;
    SistemaImpressao::ProgramaLp() = "lp";
    SistemaImpressao::ProgramaLpstat() = "lpstat";
    ImpressoraDesenho().Reiniciar();
    Vizinhos().LiberacaoAutorizacao = anterior;
    Vizinhos().ChamarModulo = nullptr;
    LimparConfiguracaoVida();
    TesteComBanco::TearDown();
  }
  QString V(const QString& sql) { return Valor(sql, Nome()); }
  void Titulo(const QString& documento, double valor, int diasAtraso, const QString& tipo = "2") {
    Sql(QStringLiteral("insert into recpag (empresa,tipo,documento,datadocumento,cliente,datavencimento,valorprevisto,"
                       "formapagamento,tipolancamento) values ('MATRIZ','%1','%2','2024-03-01','MARIA','%3',%4,"
                       "'DINHEIRO','NORMAL')")
            .arg(tipo, documento, hoje.addDays(-diasAtraso).toString(Qt::ISODate), QString::number(valor)),
        Nome());
  }
  void Enter(QWidget* campo) { tela->NomePesquisaClienteKeyPress(campo, Qt::Key_Return); }
  // Search by the trade name and show the account (the first Enter).
  void Mostrar(const QString& nome) {
    tela->Abrir(QString(), "MATRIZ");
    tela->NomePesquisaCliente->setText(nome);
    Enter(tela->NomePesquisaCliente);
    Enter(tela->DbgCliente);
    ASSERT_TRUE(tela->ContaVisivel()) << textos.join("\n").toStdString();
  }
  // Receipts go to the file printer "recibo.prn" of the test's folder.
  void ImpressoraRecibo() {
    SistemaImpressao::ProgramaLp() = Pasta() + "/sem-lp";
    SistemaImpressao::ProgramaLpstat() = Pasta() + "/sem-lpstat";
    QSettings ini(SistemaImpressao::ArquivoConfiguracao(), QSettings::IniFormat);
    ini.setValue("impressoras/RECIBO", "recibo.prn");
    ini.setValue("windows/device", "RECIBO,ARQUIVO,x");
  }
  QString Recibo() {
    QFile arquivo(Pasta() + "/recibo.prn");
    return arquivo.open(QIODevice::ReadOnly) ? QString::fromLatin1(arquivo.readAll()) : QString();
  }
  bool Mostrou(const QString& trecho) const {
    for (const QString& t : textos)
      if (t.contains(trecho)) return true;
    return false;
  }

  TVidaCliente* tela = nullptr;
  QDate hoje;
  QStringList textos, liberacoes, chamadas;
  std::map<QString, QString> respostas;
  bool liberar = false;
  std::function<bool(const QString&, const QString&, const QString&, bool, int, double, const QString&)> anterior;
};

TEST_F(VidaClienteTela, PesquisaPrimeiroEnterMostraSegundoDevolve) {
  Titulo("VN-00000001/24", 100, 10);
  tela->Abrir(QString(), "MATRIZ");
  EXPECT_EQ(tela->windowTitle(), " Vida do Cliente com a Empresa");
  EXPECT_EQ(tela->Clientes().size(), 2u);
  EXPECT_FALSE(tela->ContaVisivel());
  // Razão social typed key by key narrows the list; Enter there keeps it.
  for (const QChar c : QStringLiteral("MARIA D")) tela->NomePesquisaClienteKeyPress(tela->RazaoSocialCliente, 0, c);
  ASSERT_EQ(tela->Clientes().size(), 1u);
  Enter(tela->RazaoSocialCliente);
  EXPECT_EQ(tela->Clientes().size(), 1u);
  // A CPF starting with 0 is not searched; an unknown code says so.
  tela->CpfCliente->setText("0123");
  Enter(tela->CpfCliente);
  tela->CodigoCliente->setText("99");
  Enter(tela->CodigoCliente);
  EXPECT_TRUE(Mostrou("ANA, Código [0000000099] não encontrado."));
  tela->CodigoCliente->setText("7");
  Enter(tela->CodigoCliente);
  ASSERT_EQ(tela->Clientes().size(), 1u);
  EXPECT_EQ(tela->Clientes()[0].Valor("fantasia"), "MARIA");

  // First Enter shows the account and the balance panel.
  Enter(tela->DbgCliente);
  ASSERT_TRUE(tela->ContaVisivel());
  EXPECT_EQ(tela->Page->tabText(0), "&1 - Pagamentos em Aberto ( Barra de Espaço Seleciona )");
  EXPECT_EQ(tela->Saldo->text(), "100,00 ");
  EXPECT_EQ(tela->DbgDebitos->item(0, 5)->text(), "Vencido");
  EXPECT_TRUE(tela->isVisible());
  // The second hands the customer back.
  Enter(tela->DbgCliente);
  EXPECT_FALSE(tela->isVisible());
  EXPECT_EQ(Proceda->ClienteLiberado.Text, "T");
  EXPECT_EQ(Proceda->VidaCliente.Text, "MARIA");
  EXPECT_EQ(Proceda->ClienteCodigo.Text, "0000000007");
  EXPECT_EQ(Proceda->Contato.Text, "MARI");
  EXPECT_EQ(Proceda->PrecoCliente.Text, "2");
  EXPECT_EQ(Proceda->VencimentoFidelidade.Text, "05");
  EXPECT_EQ(Proceda->LimiteDisponivel.Text, "400,00 ");
}

// By keys, as a clerk sent here for a customer works it: the window says how
// a customer is chosen; "Selecionar" (Alt+S) marks the account's titles and
// chooses no one; Esc leaves without a customer; the name and Enter list,
// Enter shows the account and Enter again chooses, as the window says.
TEST_F(VidaClienteTela, EscolhaPeloTecladoSelecionarEEsc) {
  Titulo("VN-00000001/24", 100, 10);
  for (const bool escolhe : {false, true}) {
    SCOPED_TRACE(escolhe ? "Enter, Enter" : "Alt+S, Esc");
    Proceda->VidaCliente.Text = QStringLiteral("ANTES");
    tela->Abrir(QString(), "MATRIZ");
    Ativar(tela);
    ASSERT_TRUE(tela->LbComoEscolher->isVisible());
    EXPECT_TRUE(tela->LbComoEscolher->text().contains(
        "o nome + [Enter] lista, [Enter] mostra a conta, [Enter] outra vez escolhe"))
        << tela->LbComoEscolher->text().toStdString();
    EXPECT_TRUE(tela->LbComoEscolher->text().contains("[Esc] sai sem cliente"));
    ASSERT_EQ(Focado(), tela->NomePesquisaCliente) << NomeFocado().toStdString();
    tela->NomePesquisaCliente->clear();
    DigitarEnter("MARI");
    ASSERT_EQ(Focado(), tela->DbgCliente) << NomeFocado().toStdString();
    Tecla(Qt::Key_Return, "\r");
    ASSERT_TRUE(tela->ContaVisivel()) << textos.join("\n").toStdString();
    if (escolhe) {
      Tecla(Qt::Key_Return, "\r");
      EXPECT_FALSE(tela->isVisible());
      EXPECT_EQ(Proceda->VidaCliente.Text, "MARIA");
      continue;
    }
    Tecla(Qt::Key_S, QString(), Qt::AltModifier);
    EXPECT_EQ(tela->Selecionar->text(), "De&Selecionar");
    EXPECT_EQ(tela->Marcados().size(), 1);
    EXPECT_TRUE(tela->isVisible());
    Tecla(Qt::Key_Escape);
    EXPECT_FALSE(tela->isVisible());
    EXPECT_EQ(Proceda->VidaCliente.Text, "");
  }
}

// Runs `quando` as the key `tecla` reaches `alvo`, before its handler.
class TDepoisDaTecla : public QObject {
public:
  TDepoisDaTecla(QWidget* alvo, int tecla, std::function<void()> quando)
      : m_alvo(alvo), m_tecla(tecla), m_quando(std::move(quando)) {
    m_alvo->installEventFilter(this);
  }
  ~TDepoisDaTecla() override { m_alvo->removeEventFilter(this); }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == m_tecla && m_quando)
      std::exchange(m_quando, nullptr)();
    return false;
  }

private:
  QWidget* m_alvo;
  int m_tecla;
  std::function<void()> m_quando;
};

// At a clerk's pace the keys after the Enter that shows the account (Tab
// down to the titles, Alt+X on the first) are typed while its titles are
// read under the hub's notice, which pumps events: they wait for the titles
// and open the first one's settlement (run inside the read, Alt+X found no
// titles and the keys were lost). The read here takes as long as on a busy
// network: another session holds the titles' table for a moment, longer
// than the button's press lasts.
TEST_F(VidaClienteTela, TeclasDigitadasDuranteALeituraDosTitulos) {
  Titulo("VN-00000001/24", 100, 10);
  tela->Abrir(QString(), "MATRIZ");
  Ativar(tela);
  tela->NomePesquisaCliente->clear();
  DigitarEnter("MARIA");
  ASSERT_EQ(Focado(), tela->DbgCliente) << NomeFocado().toStdString();
  // Typed right after the Enter, they reach the program while Enter's
  // handler runs: queued as it starts.
  TDepoisDaTecla depois(tela->DbgCliente, Qt::Key_Return, [this] {
    QCoreApplication::postEvent(tela->DbgCliente, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, "\t"));
    QCoreApplication::postEvent(tela->DbgCliente, new QKeyEvent(QEvent::KeyPress, Qt::Key_X, Qt::AltModifier, "x"));
  });
  TConexao outra;
  outra.Database = Nome();
  outra.Executar(QStringLiteral("lock tables recpag write"));
  std::thread solta([&outra] {
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    outra.Executar(QStringLiteral("unlock tables"));
  });
  Tecla(Qt::Key_Return, "\r");
  solta.join();
  for (int i = 0; i < 100 && !tela->PnBaixa->isVisible(); ++i) {
    QEventLoop laco;  // the program waiting for input, where held keys are read
    QTimer::singleShot(10, &laco, &QEventLoop::quit);
    laco.exec();
  }
  ASSERT_TRUE(tela->PnBaixa->isVisible()) << NomeFocado().toStdString() << textos.join("\n").toStdString();
  EXPECT_EQ(tela->DbDataVencimento->text(), hoje.addDays(-10).toString("dd/MM/yyyy"));
  EXPECT_EQ(Focado(), tela->DbDataPagamento) << NomeFocado().toStdString();
}

// The hub's notice shown while the chosen customer's titles are read takes
// no keyboard (it shows without activating): activated, it had the window
// manager give the keys back to the account only later, and the first key
// typed in the window the account is closed into (the workshop's plate)
// went to the window the focus was leaving.
TEST_F(VidaClienteTela, AvisoDaLeituraDosTitulosNaoTomaOTeclado) {
  struct Espia : QObject {
    QStringList ativando;  // each showing of the notice that activates it
    int vezes = 0;
    bool eventFilter(QObject* o, QEvent* e) override {
      if (e->type() == QEvent::Show) {
        ++vezes;
        if (!static_cast<QWidget*>(o)->testAttribute(Qt::WA_ShowWithoutActivating))
          ativando << static_cast<QWidget*>(o)->objectName();
      }
      return false;
    }
  } espia;
  Titulo("VN-00000001/24", 100, 10);
  tela->Abrir(QString(), "MATRIZ");
  Ativar(tela);
  tela->NomePesquisaCliente->clear();
  DigitarEnter("MARIA");
  ASSERT_EQ(Focado(), tela->DbgCliente) << NomeFocado().toStdString();
  Proceda->installEventFilter(&espia);
  Tecla(Qt::Key_Return, "\r");
  Proceda->removeEventFilter(&espia);
  ASSERT_TRUE(tela->ContaVisivel()) << textos.join("\n").toStdString();
  EXPECT_GT(espia.vezes, 0);  // the notice was shown
  EXPECT_TRUE(espia.ativando.isEmpty()) << espia.ativando.join(", ").toStdString();
  EXPECT_FALSE(Proceda->testAttribute(Qt::WA_ShowWithoutActivating));  // as before, after the read
}

TEST_F(VidaClienteTela, RegrasDeCredito) {
  // A negative limit always refuses.
  Mostrar("MARCOS");
  Enter(tela->DbgCliente);
  EXPECT_EQ(Proceda->ClienteLiberado.Text, "F");
  EXPECT_TRUE(Mostrou("ANA, não é possível fazer Vendas para este Nome Fantasia pois ele está com limite de Crédito "
                      "Negativo !!!"));
  EXPECT_TRUE(tela->isVisible());

  // Tolerance 5: a title exactly 5 days overdue passes; 6 days asks the release.
  DiasAtrasoBloqueio = 5;
  Proceda->CampoSenhaLiberacao.Text = "SUPERVISOR";
  Titulo("VN-00000002/24", 50, 5);
  Mostrar("MARIA");
  Enter(tela->DbgCliente);
  EXPECT_EQ(Proceda->ClienteLiberado.Text, "T");
  EXPECT_TRUE(liberacoes.isEmpty());
  Titulo("VN-00000003/24", 50, 6);
  Mostrar("MARIA");
  Enter(tela->DbgCliente);
  EXPECT_EQ(Proceda->ClienteLiberado.Text, "F");
  ASSERT_EQ(liberacoes.size(), 1);
  EXPECT_EQ(liberacoes[0], "Liberação de Cliente|SUPERVISOR|Liberada Venda / Pedido para o Cliente(a) MARIA");
  EXPECT_TRUE(Mostrou("dias Suportavel que é = 5. Será necessário entrar com a Senha do Supervisor"));
  // Released, with the limit exceeded: a warning only.
  liberar = true;
  Sql("update cliente set limitecredito=60 where fantasia='MARIA'", Nome());
  Mostrar("MARIA");
  EXPECT_TRUE(tela->Rejeitado->isEnabled());
  Enter(tela->DbgCliente);
  EXPECT_EQ(Proceda->ClienteLiberado.Text, "T");
  EXPECT_TRUE(Mostrou("com Limite de Crédito Estourado !!! Para Resolver aumente o Limite"));
  // Without any tolerance only written-off titles ask.
  DiasAtrasoBloqueio = 0;
  liberar = false;
  Titulo("VN-00000004/24", 10, 0, "8");
  Mostrar("MARIA");
  EXPECT_EQ(tela->DbgDebitos->item(2, 5)->text(), "Lista Negra");
  Enter(tela->DbgCliente);
  EXPECT_EQ(Proceda->ClienteLiberado.Text, "F");
  EXPECT_TRUE(liberacoes.last().startsWith("Liberação de Cliente|Supervisor|"));
  // A blocked activity hands back "F".
  liberar = true;
  AtividadeBloqueio = "VAREJO";
  Mostrar("MARIA");
  Enter(tela->DbgCliente);
  EXPECT_EQ(Proceda->ClienteLiberado.Text, "F");
  EXPECT_TRUE(Mostrou("este cliente está com Atividade Bloqueada"));
}

TEST_F(VidaClienteTela, ClienteNovoCadastradoERelido) {
  tela->CadastrarCliente = [this](const QString& nome, const QString&, const QString&) {
    Sql("insert into cliente (fantasia,nome,codigo) values ('" + nome + "','NOVO LTDA','0000000042')", Nome());
  };
  respostas["Deseja Cadastra-lo ?"] = "SIM";
  tela->Abrir(QString(), "MATRIZ");
  tela->NomePesquisaCliente->setText("ZECA");
  Enter(tela->NomePesquisaCliente);
  EXPECT_EQ(Proceda->VidaCliente.Text, "ZECA");
  EXPECT_EQ(Proceda->ClienteCodigo.Text, "0000000042");
  EXPECT_EQ(Proceda->ClienteLiberado.Text, "T");
}

TEST_F(VidaClienteTela, MarcasETaxas) {
  Titulo("VN-00000005/24", 100, 10);
  Titulo("VN-00000006/24", 80, -3);
  Mostrar("MARIA");
  tela->IrParaTitulo(1);
  tela->MarcarTitulo();
  EXPECT_EQ(V("select anexado from recpag where documento='VN-00000006/24'"), "C");
  EXPECT_EQ(tela->Marcados().size(), 1);
  tela->MarcarTitulo();
  EXPECT_EQ(V("select trim(anexado) from recpag where documento='VN-00000006/24'"), "");
  EXPECT_TRUE(tela->Marcados().isEmpty());
  // A double click marks for settlement only.
  tela->DbgDebitosDblClick();
  EXPECT_EQ(tela->Marcados().size(), 1);
  EXPECT_EQ(V("select trim(anexado) from recpag where documento='VN-00000006/24'"), "");

  // A changed interest rate needs the release; refused, the old rate returns.
  tela->EdJurosEnter();
  tela->EdJuros->setText("0,33");
  tela->EdJurosExit();
  EXPECT_TRUE(Mostrou("ANA, Juros não foi alterado !!!"));
  EXPECT_EQ(tela->EdJuros->text(), "0,00");
  liberar = true;
  tela->EdMultaEnter();
  tela->EdMulta->setText("2,00");
  tela->EdMultaExit();
  tela->EdJurosEnter();
  tela->EdJuros->setText("0,33");
  tela->EdJurosExit();
  EXPECT_EQ(liberacoes.last(), "Liberação de Juros|LiberaJuros|Alteração do % de Juros de [0,00] para [0,33] Cliente MARIA");
  EXPECT_EQ(tela->SaldoCorrigidoLb->text(), "185,30 ");
  EXPECT_EQ(tela->EdJuros->text(), "0,33");
}

TEST_F(VidaClienteTela, BaixaUnicaTotalEParcial) {
  Titulo("VN-00000007/24", 100, 10);
  Sql("update cliente set multa=2,juros=0.33 where fantasia='MARIA'", Nome());
  // No account to receive into: the settlement does not open, and the
  // message names the setting's page and field.
  VendaContaCliente.clear();
  Mostrar("MARIA");
  tela->BaixaClick();
  EXPECT_FALSE(tela->PnBaixa->isVisible());
  EXPECT_TRUE(Mostrou("ANA, não existe Conta Corrente definida para onde vai o Recebimento, Verifique na Configuração "
                      "deste Módulo: página \"Pagamento\", campo \"Conta de Depósito\"."))
      << textos.join("\n").toStdString();
  VendaContaCliente = "CAIXA";
  Mostrar("MARIA");
  tela->BaixaClick();
  ASSERT_TRUE(tela->PnBaixa->isVisible()) << textos.join("\n").toStdString();
  EXPECT_EQ(tela->DbValorReal->text(), "105,30");
  // Paying the title's own value is partial: the difference group asks its form and date.
  tela->DbValorReal->setText("100,00");
  tela->SigaBaixaClick();
  EXPECT_TRUE(tela->GrDiferenca->isVisible());
  EXPECT_EQ(tela->GrDiferenca->title(), " Pagamento da Diferença = 5,30 ");
  tela->DbDataPagamentoDiferenca->setText(hoje.addDays(10).toString("dd/MM/yyyy"));
  tela->SigaBaixaClick();
  EXPECT_FALSE(tela->PnBaixa->isVisible()) << textos.join("\n").toStdString();
  EXPECT_EQ(V("select concat(tipo,'/',valorreal) from recpag where documento='VN-00000007/24'"), "4/100.0000");
  EXPECT_EQ(V("select concat(tipo,'/',round(valorprevisto,2),'/',datavencimento) from recpag where "
              "documento='VN-00000007/24D'"),
            "2/5.30/" + hoje.addDays(10).toString(Qt::ISODate));
  EXPECT_EQ(V("select count(*) from caixa"), "1");
  EXPECT_TRUE(Mostrou("ANA, Deseja Imprimir Recibo de Pagamento ?  "));
  // The remaining title is settled in full with the card in three.
  ASSERT_EQ(tela->Titulos().size(), 1u);
  tela->BaixaClick();
  tela->EdForma->setText("CARTAO 3X");
  tela->EdQtde->setText("3");
  tela->SigaBaixaClick();
  EXPECT_EQ(V("select count(*) from recpag where tipo='2'"), "0");
  EXPECT_EQ(tela->Page->tabText(0), "&1 - Nenhuma Pendência ( Barra de Espaço Seleciona )");
  // With no printer the receipt asked for is not printed, and the user is
  // told so.
  SistemaImpressao::ProgramaLp() = Pasta() + "/sem-lp";
  SistemaImpressao::ProgramaLpstat() = Pasta() + "/sem-lpstat";
  respostas["Deseja Imprimir Recibo de Pagamento"] = "SIM";
  Titulo("VN-00000006/24", 10, 0);
  Mostrar("MARIA");
  tela->BaixaClick();
  tela->SigaBaixaClick();
  EXPECT_EQ(V("select tipo from recpag where documento='VN-00000006/24'"), "4");
  EXPECT_TRUE(Mostrou("ANA, não foi possível imprimir o recibo: ")) << textos.join("\n").toStdString();
  // The payment receipt goes to the raw printer, two copies.
  ImpressoraRecibo();
  Titulo("VN-00000008/24", 10, 0);
  Mostrar("MARIA");
  tela->BaixaClick();
  tela->SigaBaixaClick();
  EXPECT_EQ(Recibo().count("Recibo de Pagamento de Faturas"), 2);
  EXPECT_FALSE(tela->ContaVisivel());
}

TEST_F(VidaClienteTela, DistribuicaoComReciboDeProrrogacao) {
  ImpressoraRecibo();
  Titulo("VN-00000009/24", 300, 0);
  Mostrar("MARIA");
  tela->BaixaClick();
  tela->DistribuirClick();
  ASSERT_TRUE(tela->PnDistribuir->isVisible());
  EXPECT_EQ(tela->DtValorDistribuir->text(), "300,00");
  tela->IncluirClick();
  tela->LnValor->setText("100,00");
  tela->LnRecebido->setText("100,00");
  tela->LnConta->setText("CAIXA");
  ASSERT_TRUE(tela->GravarClick()) << textos.join("\n").toStdString();
  EXPECT_EQ(tela->DtValorDistribuir->text(), "200,00");
  EXPECT_FALSE(tela->SigaDistribuir->isEnabled());
  EXPECT_EQ(Valor("select count(*) from pagartmp", Nome() + "tmp"), "1");
  respostas["Deseja distribuir os valores agora"] = "SIM";
  respostas["Recibo de Prorrogação"] = "SIM";
  tela->IncluirClick();
  tela->LnVencimento->setText(hoje.addDays(30).toString("dd/MM/yyyy"));
  ASSERT_TRUE(tela->GravarClick()) << textos.join("\n").toStdString();
  // Nothing left: the distribution ran by itself.
  EXPECT_FALSE(tela->PnDistribuir->isVisible());
  EXPECT_EQ(V("select group_concat(concat(documento,'/',tipo) order by documento) from recpag"),
            "VN-00000009/24D01/4,VN-00000009/24D02/2");
  EXPECT_EQ(V("select count(*) from caixa"), "2");
  QFile arquivo(Pasta() + "/recibo.prn");
  ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
  const QString impresso = QString::fromLatin1(arquivo.readAll());
  EXPECT_TRUE(impresso.contains("Recibo de Prorrogacao de Pagamento"));
  EXPECT_EQ(impresso.count("Documento do Pagamento"), 2);
  EXPECT_TRUE(impresso.contains(" VN-00000009/24D02 " + hoje.toString("dd/MM/yy") + " " +
                               hoje.addDays(30).toString("dd/MM/yy") + "   200,00"));
  EXPECT_EQ(Valor("select count(*) from recpagtp", Nome() + "tmp"), "0");
}

TEST_F(VidaClienteTela, ReciboDePagamentoDuasViasNaImpressoraDeArquivo) {
  ImpressoraRecibo();
  Proceda->NomeEmpresa.Text = "LOJA MODELO";
  Proceda->EnderecoEmpresa1.Text = "RUA DAS FLORES, 10";
  Proceda->CidadePadrao.Text = "Campinas";
  Proceda->Moeda.Text = "R$";
  Titulo("VN-00000030/24", 50, 0);  // still owed after the payment
  Mostrar("MARIA");
  // The settled title (a 16-character document) and the payment document.
  Sql(QStringLiteral("insert into recpagtp (documento,datadocumento,datavencimento,valorprevisto,tipolancamento) "
                     "values ('VN-00000029/24-F','2024-03-01','%1',100,'NORMAL'),"
                     "('DINHEIRO','%1','%1',100,'DISTRIBUIDOR')")
          .arg(hoje.toString(Qt::ISODate)),
      Nome() + "tmp");
  tela->ImprimirReciboTotal(100);
  const QString d = hoje.toString("dd/MM/yyyy"), c = hoje.toString("dd/MM/yy");
  const QStringList via{" ",
                        " ",
                        "                  LOJA MODELO",
                        "               RUA DAS FLORES, 10",
                        "  ==============================================",
                        "         Recibo de Pagamento de Faturas",
                        "  ----------------------------------------------",
                        "  Caixa...:ANA (01)",
                        "  Emissao : " + d + "      Hora  : 00:00:00",
                        "  Cliente : MARIA",
                        "  ==============================================",
                        "  Valor Pago : 100,00",
                        " ",
                        "    Recebemos do cliente acima citado a Impor-",
                        "  tancia de R$ 100,00, referente ao Pagamento de",
                        "  faturas descriminadas abaixo.",
                        "    Pelo que dou plena e total quitacao do refe-",
                        "  rido pagamento.",
                        "",
                        "    Ficando ainda pendente um saldo devedor de",
                        "  R$ 50,00",
                        "",
                        "   Campinas  " + d,
                        "",
                        "",
                        "",
                        "     ---------------------------------------  ",
                        "    ANA",
                        "",
                        "  ----------------------------------------------",
                        "  Limite de Credito...........: 500,00",
                        "  ----------------------------------------------",
                        "                Parcelas Baixadas               ",
                        "  ----------------------------------------------",
                        "  Fatura             Emissao  Vencto.    Valor  ",
                        "  ----------------------------------------------",
                        " VN-00000029/24-F 01/03/24 " + c + "   100,00",
                        "  ----------------------------------------------",
                        "              Documento do Pagamento            ",
                        "  ----------------------------------------------",
                        "  Fatura             Emissao  Vencto.    Valor  ",
                        "  ----------------------------------------------",
                        " DINHEIRO        " + c + " " + c + "   100,00",
                        "  ----------------------------------------------",
                        "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""};
  QString esperado;
  for (int copia = 0; copia < 2; ++copia)
    for (const QString& l : via) esperado += l + "\n\r";
  QString impresso = Recibo();
  impresso.replace(QRegularExpression("Hora  : \\d\\d:\\d\\d:\\d\\d"), "Hora  : 00:00:00");
  EXPECT_EQ(impresso, esperado);
  EXPECT_FALSE(tela->ContaVisivel());
  EXPECT_EQ(Valor("select count(*) from recpagtp", Nome() + "tmp"), "0");
}

TEST_F(VidaClienteTela, BoletosDosTitulosListadosOuMarcados) {
  TGenericoDb().CriaTmpBoleto();
  tela->Abrir(QString(), "MATRIZ");
  tela->BtBoleto->setEnabled(true);
  tela->BtBoletoClick();
  EXPECT_TRUE(Mostrou("ANA, defina Primeiro o Nome Fantasia pressionando (Enter) sobre o nome !!!"));
  Titulo("VN-00000040/24-F01", 100, 0);
  Titulo("VN-00000040/24-F02", 100, -30);
  Mostrar("MARIA");
  chamadas.clear();
  tela->BtBoletoClick();
  EXPECT_EQ(chamadas, QStringList{"TBoletoBancario:"});
  const QString tmp = Nome() + "tmp";
  EXPECT_EQ(Valor("select group_concat(documento order by documento) from boleto", tmp),
            "VN-00000040/24-F01,VN-00000040/24-F02");
  EXPECT_EQ(Valor("select complemento from boleto limit 1", tmp).left(24), "MARIA DA SILVA   CPF:123");
  // Only the marked title once one is marked.
  tela->IrParaTitulo(1);
  tela->DbgDebitosDblClick();
  tela->BtBoletoClick();
  EXPECT_EQ(Valor("select group_concat(documento) from boleto", tmp), "VN-00000040/24-F02");
}

TEST_F(VidaClienteTela, BaixaMultiplaEEscLimpaOTotal) {
  Titulo("VN-00000010/24", 100, 0);
  Titulo("VN-00000011/24", 50, 0);
  Mostrar("MARIA");
  tela->SelecionarClick();
  EXPECT_EQ(tela->Marcados().size(), 2);
  tela->BaixaClick();
  ASSERT_TRUE(tela->PnDistribuir->isVisible());
  EXPECT_DOUBLE_EQ(tela->TotalMultiplo(), 150);
  // Esc leaves the panel and clears the total.
  tela->SaidaDistribuirClick();
  EXPECT_DOUBLE_EQ(tela->TotalMultiplo(), 0);
  tela->BaixaClick();
  EXPECT_DOUBLE_EQ(tela->TotalMultiplo(), 150);
  respostas["Deseja distribuir os valores agora"] = "SIM";
  tela->IncluirClick();
  tela->LnForma->setText("DINHEIRO");
  tela->LnConta->setText("CAIXA");
  ASSERT_TRUE(tela->GravarClick()) << textos.join("\n").toStdString();
  EXPECT_EQ(V("select group_concat(concat(documento,'/',tipo,'/',tipolancamento) order by documento) from recpag"),
            "VN-00000010/24/4/DISTRIBUIDO,VN-00000011/24/4/DISTRIBUIDO,VN-00000011/24D01/4/DISTRIBUIDOR");
  EXPECT_DOUBLE_EQ(tela->TotalMultiplo(), 0);
}

TEST_F(VidaClienteTela, FormaEContaDaLinhaPorF3) {
  ArgumentosPesquisaF3 pedido;
  Vizinhos().PesquisaF3 = [&pedido](const ArgumentosPesquisaF3& a) {
    pedido = a;
    if (a.Resultado) *a.Resultado = a.Tabela == "FormaPag" ? QStringLiteral("DINHEIRO") : QStringLiteral("BANCO");
  };
  Titulo("VN-00000015/24", 300, 0);
  Mostrar("MARIA");
  tela->BaixaClick();
  tela->DistribuirClick();
  tela->IncluirClick();
  const auto tecla = [](QWidget* w, int k, const QString& texto = QString()) {
    QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier, texto);
    QApplication::sendEvent(w, &e);
  };
  tela->LnForma->clear();
  tecla(tela->LnForma, Qt::Key_F3);
  EXPECT_EQ(pedido.Tabela, "FormaPag");
  EXPECT_EQ(pedido.Titulo, "Formas de Pagamento");
  EXPECT_EQ(tela->LnForma->text(), "DINHEIRO");
  EXPECT_EQ(tela->LnConta->text(), "CAIXA");  // the form's own account
  // Typed text is refused: only F3 changes these columns.
  tecla(tela->LnConta, Qt::Key_X, "x");
  EXPECT_TRUE(Mostrou("ANA, para alterar este campo use [ F3 ] !!!"));
  EXPECT_EQ(tela->LnConta->text(), "CAIXA");
  tecla(tela->LnConta, Qt::Key_F3);
  EXPECT_EQ(pedido.Tabela, "Conta");
  EXPECT_EQ(pedido.Titulo, "Conta Depósito");
  EXPECT_EQ(tela->LnConta->text(), "BANCO");
  Vizinhos().PesquisaF3 = nullptr;
}

TEST_F(VidaClienteTela, CamposExtrasEInatividade) {
  delete tela;
  ClienteExtra1 = "Convênio";
  ClienteExtra2 = "Matrícula";
  tela = new TVidaCliente;
  ClienteExtra1.clear();
  ClienteExtra2.clear();
  EXPECT_EQ(tela->LbExtra1->text(), " Convênio:");
  EXPECT_EQ(tela->LbExtra2->text(), " Matrícula:");
  EXPECT_TRUE(tela->LbExtra2->isVisibleTo(tela));
  Sql("update cliente set extra1='UNIMED',extra2='42' where fantasia='MARIA'", Nome());
  Mostrar("MARIA");
  EXPECT_EQ(tela->Extra1->text(), "UNIMED");
  EXPECT_EQ(tela->Extra2->text(), "42");
  // A mouse move anywhere on the screen restarts the inactivity timer.
  Proceda->TempoFilme.setInterval(60000);
  Proceda->TempoFilme.stop();
  QMouseEvent movimento(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(tela->DbgDebitos->viewport(), &movimento);
  EXPECT_TRUE(Proceda->TempoFilme.isActive());
  Proceda->TempoFilme.stop();
}

TEST_F(VidaClienteTela, CarneRelatorioEExtratoDaTela) {
  ImpressoraRecibo();
  ImpressoraDesenho().Reiniciar();
  {
    TGenericoDb db;
    for (auto cria : {&TGenericoDb::CriaLocConfigCarne, &TGenericoDb::CriaLocImpCarne, &TGenericoDb::CriaTmpSangria,
                      &TGenericoDb::CriaTmpMoviment, &TGenericoDb::CriaTmpFPagar, &TGenericoDb::CriaTmpReceTmp})
      (db.*cria)(nullptr);
  }
  Sql("create table venda (recno int auto_increment primary key, empresa varchar(15), numero varchar(20), "
      "nf varchar(10), cliente varchar(60), data date, tipo varchar(1), total double, descontototal double, "
      "acrescimototal double, vendedor varchar(40), cupomfiscal varchar(10), serie varchar(5))",
      Nome());
  int previas = 0;
  // The booklet goes through the report preview, the account report through the hub's.
  RelatorioMostrado() = [&previas](TRelatorio&) { ++previas; };
  TRelatorio::Visualizador() = [&previas](TRelatorio&) { ++previas; };
  // Nothing before a customer's account is shown.
  tela->Abrir(QString(), "MATRIZ");
  tela->BtCarneClick();
  EXPECT_TRUE(Mostrou("ANA, defina Primeiro o Nome Fantasia pressionando (Enter) sobre o nome !!!"));
  EXPECT_FALSE(tela->PnTipoCarne->isVisible());

  for (int i = 1; i <= 3; ++i)
    Sql(QStringLiteral("insert into recpag (empresa,tipo,documento,datadocumento,cliente,datavencimento,valorprevisto,"
                       "formapagamento) values ('MATRIZ','2','VN-00000020/24-F0%1','%2','MARIA','%3',100,'DINHEIRO')")
            .arg(i)
            .arg(hoje.toString(Qt::ISODate), hoje.addMonths(i).toString(Qt::ISODate)),
        Nome());
  Mostrar("MARIA");
  tela->BtCarneClick();
  ASSERT_TRUE(tela->PnTipoCarne->isVisible());
  EXPECT_EQ(tela->CarneVenda->text(), "VN-00000020/24");
  EXPECT_EQ(tela->CarneEmissao->text(), hoje.toString("dd/MM/yyyy"));
  EXPECT_EQ(tela->NomeImpressora->currentText(), "RECIBO");
  tela->CkCarneConfigurado->setChecked(true);
  tela->SigaImprimeCarneClick();
  EXPECT_FALSE(tela->PnTipoCarne->isVisible()) << textos.join("\n").toStdString();
  EXPECT_EQ(previas, 1);
  EXPECT_EQ(V("select count(*) from impcarne"), "2");

  // The report panel starts on the month; a wrong date stops at its field.
  tela->RelatoClick();
  ASSERT_TRUE(tela->PnRelatorio->isVisible());
  EXPECT_EQ(tela->InicioRelato->text(), QDate(hoje.year(), hoje.month(), 1).toString("dd/MM/yyyy"));
  tela->InicioRelato->setText("31/02/2024");
  tela->RelatoSigaClick();
  EXPECT_TRUE(Mostrou("Início do Relatório está Incorreta"));
  EXPECT_TRUE(tela->PnRelatorio->isVisible());
  tela->InicioRelato->setText("01/01/2024");
  tela->RelatoSigaClick();
  EXPECT_FALSE(tela->PnRelatorio->isVisible());
  EXPECT_EQ(previas, 2);
  EXPECT_EQ(tela->Etapa->value(), 0);

  // The statement goes to the default raw printer.
  tela->BtExtratoClick();
  QFile arquivo(Pasta() + "/recibo.prn");
  ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly)) << textos.join("\n").toStdString();
  const QString impresso = QString::fromLatin1(arquivo.readAll());
  EXPECT_TRUE(impresso.contains("Extrato de Contas Pendentes de Cliente"));
  EXPECT_TRUE(impresso.contains("  VN-00000020/24-F01"));
  DefinirRoteiroModal(nullptr);
}

TEST_F(VidaClienteTela, Retrato) {
  delete tela;
  ClienteExtra1 = "Convênio";
  Proceda->ListaDireitos << "vidagerarboleto" << "vidagerarcarne" << "vidagerarextrato" << "vidagerarrelatorio";
  Proceda->ListaDireitos.sort();
  tela = new TVidaCliente;
  ClienteExtra1.clear();
  Sql("update cliente set extra1='UNIMED' where fantasia='MARIA'", Nome());
  Titulo("VN-00000012/24", 100, 10);
  Titulo("VN-00000013/24", 250, 0);
  Titulo("VN-00000014/24", 80, -20);
  Mostrar("MARIA");
  const QString destino = qEnvironmentVariable("VARNEL_RETRATO");
  if (!destino.isEmpty()) tela->grab().save(destino);
  EXPECT_FALSE(tela->grab().isNull());
}

}  // namespace
