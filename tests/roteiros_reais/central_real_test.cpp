// A shop group's central server (a database server that runs no program of
// ours) with two workstations on the real display, set up as the network
// guide says, by keys: the first workstation prepares the server with its
// administrator, the second only names it and the program's login; both
// open the same customer and save a field each, and neither change is lost;
// a field both change is told to the one that saves it second; and so with
// a product of the stock register. The shop's
// data copied and restored by the supervisor on a workstation, as the
// back-office guide says, each table as it was copied; a month of sales
// archived and brought back; a seller's tablet answered by a workstation;
// a branch's package merged once at the head office.
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <thread>

#include "roteiros_reais/roteiro_loja.h"
#include "support/servidor_ftp.h"

namespace {

class CentralReal : public RoteiroLoja {
protected:
  // The central server and its first workstation set up by the network
  // guide (see EstacaoDoCentral): it prepares the server, and its first
  // start makes the shop's tables and ANA the supervisor; on the main menu.
  void PrimeiraEstacao() {
    ASSERT_TRUE(ServidorCentral(kAdministrador, kSenhaAdministrador));
    EstacaoDoCentral(true);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(IniciarPrograma());
    PrimeiraSenha(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
  }

  // The central server and two workstations (see PrimeiraEstacao): the
  // second logs her in. The second's number; it is the one in use, on the
  // main menu.
  void DuasEstacoes(int* segunda) {
    PrimeiraEstacao();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(NovaEstacao(segunda));
    ASSERT_TRUE(MudarDeEstacao(*segunda));
    EstacaoDoCentral(false);
    ASSERT_FALSE(HasFatalFailure());
    Passo(QStringLiteral("login da segunda estacao"));
    ASSERT_TRUE(IniciarPrograma());
    Entrar(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
  }

  // The workstation's machine number (see NumeroDoCaixa), kept in its own
  // database.
  void NumeroDaEstacao(const QString& numero) {
    LeiturasNaEstacao naEstacao(*this);
    NumeroDoCaixa(numero);
  }

  // The workstation's machine number (see NumeroDaEstacao), a customer
  // (see ClienteNovo) and a sale to her (see VendaDoProdutoDaLoja), the
  // movement window closed.
  void VendaNaEstacao(const QString& numero) {
    NumeroDaEstacao(numero);
    ASSERT_FALSE(HasFatalFailure());
    ClienteNovo(QStringLiteral("Padaria Sol"));
    ASSERT_FALSE(HasFatalFailure());
    VendaDoProdutoDaLoja(QStringLiteral("PADARIA SOL"));
    ASSERT_FALSE(HasFatalFailure());
    FecharMovimento();
  }

  // Every table of the shop's database on the central server (those whose
  // names match `quais`): its rows' count and the sum of their checksums,
  // each column as stored (NULL told apart), with `semNumero` but the row
  // number, which a table gives anew to a row it takes in. The month's
  // event logs aside: they take the restore's own messages.
  QMap<QString, QString> TabelasDaLoja(const QString& quais = QStringLiteral("."), bool semNumero = false) {
    const QString limite = QStringLiteral("set statement group_concat_max_len=1000000 for ");
    QMap<QString, QString> tabelas;
    const QStringList nomes =
        Valor(limite + QStringLiteral("select group_concat(table_name order by table_name) from information_schema.tables "
                                      "where table_schema=database() and table_type='BASE TABLE' and table_name not "
                                      "regexp '^lg[0-9]{6}$' and table_name regexp '%1'")
                  .arg(quais))
            .split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& t : nomes) {
      const QString colunas = Valor(
          limite + QStringLiteral("select group_concat(concat('quote(`',column_name,'`)') order by ordinal_position) "
                                  "from information_schema.columns where table_schema=database() and table_name='%1'%2")
                       .arg(t, semNumero ? QStringLiteral(" and column_name<>'recno'") : QString()));
      tabelas[t] = Valor(QStringLiteral("select concat(count(*),'/',ifnull(sum(crc32(concat_ws('|',%1))),0)) from `%2`")
                             .arg(colunas, t));
    }
    return tabelas;
  }

  // Both workstations (see DuasEstacoes), the first in use, where the
  // customer "Padaria Sol" has just been registered (see ClienteNovo).
  void DuasEstacoesComCliente(int* segunda) {
    DuasEstacoes(segunda);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(MudarDeEstacao(0));
    ClienteNovo(QStringLiteral("Padaria Sol"));
  }

  // Tables, "Tabela de cliente" (the panel's third tile), on the list of
  // customers.
  void TabelaDeCliente() {
    AbrirNoModulo(Modulo::Tabelas, QStringList(2, QStringLiteral("Right")));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("*Cliente*")));
  }

  // From the list of customers (the new database's own first, hers
  // second: Down) on the page "Dados Complementares": End and Enter past
  // the list's last column onto "Qualificação", whose pick list drops (Esc
  // closes it), then `voltas` Shift+Tabs back (1: "Fax", 9: "Fone
  // Residencial"), and the field typed over (see DigitarNoCampo).
  void AlterarCampo(int voltas, const QString& texto) {
    Teclas(QStringLiteral("Down"));
    Teclas(QStringLiteral("End"));
    Teclas(QStringLiteral("Return"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Lista de tipocli")));
    Teclas(QStringLiteral("Esc"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("*Cliente*")));
    for (int i = 0; i < voltas; ++i) Teclas(QStringLiteral("Shift+Tab"));
    DigitarNoCampo(texto);
  }

  // The receivables' footer, from the grid's last column: its lists drop
  // over their fields in turn and take the value typed (the result centre,
  // the plan of accounts, the payment form from the central server's forms,
  // the deposit account); a new title then gets its history and the
  // cheque's (or card's, bank's, slip's) number, which a new shop requires;
  // Tab on to the kind of posting, whose Enter saves.
  void RodapeDoTitulo(bool novo) {
    for (const char* valor : {"VENDAS", "VENDA DE PRODUTOS", "DINHEIRO", "CAIXA"}) {
      ASSERT_TRUE(JanelaAtiva(QStringLiteral("Lista de *")));
      DigitarEnter(QString::fromLatin1(valor));
    }
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Contas a Receber*")));
    if (novo) Digitar(QStringLiteral("RECEBIDO NO BALCAO"));
    Teclas(QStringLiteral("Tab"));
    if (novo) Digitar(QStringLiteral("1"));
    Teclas(QStringLiteral("Tab"));
    Teclas(QStringLiteral("Return"));
    // The title falls due today: on a Saturday or a Sunday each save
    // offers to move it to the Monday ("... ficou definida para um
    // Sábado. Gostaria que eu mudasse para a Segunda ?"): "Não" keeps it.
    if (Hoje().dayOfWeek() >= Qt::Saturday) {
      ASSERT_TRUE(JanelaAtiva(QStringLiteral("Responda-me")));
      Teclas(QStringLiteral("Alt+N"));
    }
  }

  // Stock, "Cadastro de Produtos" (the panel's second tile), on the list
  // of products, the shop's own first.
  void CadastroDeEstoque() {
    AbrirNoPainel(QStringLiteral("Estoque"), {"Right"});
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Cadastro de Estoque*")));
  }

  // On the list's current product, the cell `voltas` columns back from the
  // last ("Saldo"; 4: "Cód Fáb / N.Série", 5: the description), its change
  // begun by "Alterar" (Alt+A), typed over; not yet saved.
  void CelulaDoProduto(int voltas, const QString& texto) {
    Teclas(QStringLiteral("End"));
    for (int i = 0; i < voltas; ++i) Teclas(QStringLiteral("Left"));
    Teclas(QStringLiteral("Alt+A"));
    Digitar(texto);
  }

  // The field with the keys typed over (Ctrl+A): the first key asks
  // "Deseja Realmente alterar este Arquivo ?" ("Sim"), the rest follows.
  void DigitarNoCampo(const QString& texto) {
    Teclas(QStringLiteral("Ctrl+A"));
    Digitar(texto.left(1));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Responda-me")));
    Teclas(QStringLiteral("Alt+S"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("*Cliente*")));
    Digitar(texto.mid(1));
  }
};

// A table of the central server held by another station for `ms` from its
// start (a write lock, as a slow round trip or a long write there holds the
// program's statement on it), then let go. The hold has begun when it is
// made; it ends by then or when it goes.
class TabelaPresa {
public:
  TabelaPresa(const QString& banco, const QString& tabela, int ms) {
    m_fio = std::thread([this, banco, tabela, ms] {
      try {
        TConexao c;
        c.Database = banco;
        c.Executar(QStringLiteral("lock tables `%1` write").arg(tabela));
        m_presa = true;
        for (int i = 0; i < ms / 10 && !m_soltar; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        c.Executar(QStringLiteral("unlock tables"));
      } catch (const ErroBanco& e) {
        m_erro = e.Mensagem;
      }
      m_pronta = true;
    });
    while (!m_presa && !m_pronta) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ~TabelaPresa() {
    m_soltar = true;
    m_fio.join();
  }
  TabelaPresa(const TabelaPresa&) = delete;
  TabelaPresa& operator=(const TabelaPresa&) = delete;
  // Why it could not hold the table ("" when it did).
  QString Erro() const { return m_pronta && !m_presa ? m_erro : QString(); }

private:
  std::thread m_fio;
  std::atomic<bool> m_presa{false}, m_pronta{false}, m_soltar{false};
  QString m_erro;
};

TEST_F(CentralReal, DuasEstacoesNoMesmoCliente) {
  // The first registers the customer; both open her, the second types her
  // fax, the first her home phone; the first saves, then the second.
  int segunda = 0;
  DuasEstacoesComCliente(&segunda);
  ASSERT_FALSE(HasFatalFailure());
  Passo(QStringLiteral("cliente nas duas estacoes"));
  TabelaDeCliente();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(MudarDeEstacao(segunda));
  TabelaDeCliente();
  ASSERT_FALSE(HasFatalFailure());
  AlterarCampo(1, QStringLiteral("3322-9900"));
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(MudarDeEstacao(0));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("*Cliente*")));
  AlterarCampo(9, QStringLiteral("3322-1100"));
  ASSERT_FALSE(HasFatalFailure());
  Passo(QStringLiteral("gravado nas duas estacoes"));
  const QString fones = QStringLiteral("select concat(foneresidencial,'/',fax) from cliente where fantasia='PADARIA SOL'");
  Teclas(QStringLiteral("Alt+S"));
  ASSERT_TRUE(EsperarValor(fones, QStringLiteral("3322-1100/")));
  ASSERT_TRUE(MudarDeEstacao(segunda));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("*Cliente*")));
  Teclas(QStringLiteral("Alt+S"));
  ASSERT_TRUE(EsperarValor(fones, QStringLiteral("3322-1100/3322-9900")));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("*Cliente*")));

  // Both change the fax: the second saves first; the first, whose window
  // read the fax before, is told which field and what is stored now, and
  // nothing is written until it saves again.
  Passo(QStringLiteral("fax mudado nas duas estacoes"));
  DigitarNoCampo(QStringLiteral("1111-0000"));
  ASSERT_FALSE(HasFatalFailure());
  Teclas(QStringLiteral("Alt+S"));
  ASSERT_TRUE(EsperarValor(fones, QStringLiteral("3322-1100/1111-0000")));
  ASSERT_TRUE(MudarDeEstacao(0));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("*Cliente*")));
  // From "Fone Residencial" on to "Fax".
  for (int i = 0; i < 8; ++i) Teclas(QStringLiteral("Tab"));
  DigitarNoCampo(QStringLiteral("2222-0000"));
  ASSERT_FALSE(HasFatalFailure());
  Teclas(QStringLiteral("Alt+S"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Atenção")));
  EXPECT_EQ(Valor(QStringLiteral("select count(*) from lg%1 where operacao like 'msg:%' and detalhe like "
                                 "'%alterado em outra esta__o enquanto voc_ o editava: fax [1111-0000]%'")
                      .arg(Hoje().toString(QStringLiteral("MMyyyy")))),
            QStringLiteral("1"));
  Teclas(QStringLiteral("Return"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("*Cliente*")));
  EXPECT_EQ(Valor(fones), QStringLiteral("3322-1100/1111-0000"));
  Teclas(QStringLiteral("Alt+S"));
  ASSERT_TRUE(EsperarValor(fones, QStringLiteral("3322-1100/2222-0000")));
  Teclas(QStringLiteral("Esc"));
  ASSERT_TRUE(JanelaFechada(QStringLiteral("*Cliente*")));

  // Both on the shop's product in "Cadastro de Estoque": the second types
  // its "Cód Fáb / N.Série", the first its description and saves, then the
  // second saves: both kept. Then both its description: the first, whose
  // window read it before the second saved, is told which field and what
  // is stored now, and nothing is written until it saves again.
  Passo(QStringLiteral("produto nas duas estacoes"));
  const QString produto = QStringLiteral(
      "select concat(descricao,'|',ifnull(codigofornecedor,'')) from estoque order by recno limit 1");
  const QString descricao = Valor(QStringLiteral("select descricao from estoque order by recno limit 1"));
  ASSERT_TRUE(MudarDeEstacao(segunda));
  Teclas(QStringLiteral("Esc"));
  ASSERT_TRUE(JanelaFechada(QStringLiteral("*Cliente*")));
  CadastroDeEstoque();
  ASSERT_FALSE(HasFatalFailure());
  CelulaDoProduto(4, QStringLiteral("FAB1"));
  ASSERT_TRUE(MudarDeEstacao(0));
  CadastroDeEstoque();
  ASSERT_FALSE(HasFatalFailure());
  CelulaDoProduto(5, QStringLiteral("PAO DE SAL"));
  Teclas(QStringLiteral("Alt+S"));
  ASSERT_TRUE(EsperarValor(produto, QStringLiteral("PAO DE SAL|")));
  ASSERT_TRUE(MudarDeEstacao(segunda));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Cadastro de Estoque*")));
  Teclas(QStringLiteral("Alt+S"));
  ASSERT_TRUE(EsperarValor(produto, QStringLiteral("PAO DE SAL|FAB1")));
  CelulaDoProduto(5, QStringLiteral("PAO FRANCES"));
  Teclas(QStringLiteral("Alt+S"));
  ASSERT_TRUE(EsperarValor(produto, QStringLiteral("PAO FRANCES|FAB1")));
  ASSERT_TRUE(MudarDeEstacao(0));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Cadastro de Estoque*")));
  CelulaDoProduto(5, QStringLiteral("PAO DOCE"));
  Teclas(QStringLiteral("Alt+S"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Atenção")));
  EXPECT_EQ(Valor(QStringLiteral("select count(*) from lg%1 where operacao like 'msg:%' and detalhe like "
                                 "'%alterado em outra esta__o enquanto voc_ o editava: descricao [PAO FRANCES]%'")
                      .arg(Hoje().toString(QStringLiteral("MMyyyy")))),
            QStringLiteral("1"));
  Teclas(QStringLiteral("Return"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Cadastro de Estoque*")));
  EXPECT_EQ(Valor(produto), QStringLiteral("PAO FRANCES|FAB1"));
  Teclas(QStringLiteral("Alt+S"));
  ASSERT_TRUE(EsperarValor(produto, QStringLiteral("PAO DOCE|FAB1")));
  Teclas(QStringLiteral("Esc"));
  ASSERT_TRUE(JanelaFechada(QStringLiteral("Cadastro de Estoque*")));
  ASSERT_TRUE(MudarDeEstacao(segunda));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Cadastro de Estoque*")));
  Teclas(QStringLiteral("Esc"));
  ASSERT_TRUE(JanelaFechada(QStringLiteral("Cadastro de Estoque*")));
  EXPECT_NE(descricao, QStringLiteral("PAO DOCE"));
  // The window manager may hand the keys to the first workstation's menu
  // then: the second's is clicked.
  ASSERT_TRUE(MudarDeEstacao(segunda));

  // The second workstation's receivables (Financeiro, "Contas a Receber",
  // the panel's fifth tile) read the payment forms on the central server:
  // once the workstation has its machine number (Utilities, Configuration,
  // "Frente de Caixa", kept in its own database: "Alterações Gravadas !!!"
  // told), the window opens with no message.
  Passo(QStringLiteral("contas a receber da segunda estacao"));
  NumeroDaEstacao(QStringLiteral("02"));
  ASSERT_FALSE(HasFatalFailure());
  // Messages shown, but the weekend's question on the due date (see
  // RodapeDoTitulo).
  const QString mensagens = QStringLiteral("select count(*) from lg%1 where operacao like 'msg:%' and detalhe not "
                                           "like '%Vencimento ficou definida para um%'")
                                .arg(Hoje().toString(QStringLiteral("MMyyyy")));
  const QString antes = Valor(mensagens);
  AbrirNoModulo(Modulo::Financeiro, QStringList(4, QStringLiteral("Right")));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Contas a Receber*")));
  EXPECT_EQ(Valor(mensagens), antes);

  // A title of hers, posted open and then settled, by keys: Insert, her
  // name in the list's first column, Tab on to "Previsto" (150,40) and on
  // past the last column onto the footer (see RodapeDoTitulo): stored open
  // on the central server. Then, on her row again (the save leaves the keys
  // on its document), Tab on to "Pagamento" (today) and "Pago" (150,40), and
  // the footer again: stored received, for what was paid.
  Passo(QStringLiteral("titulo lancado na segunda estacao"));
  const QString titulo = QStringLiteral(
      "select concat_ws('|',tipo,cliente,format(valorprevisto,2),format(valorreal,2),ifnull(datapagamento,'-'),"
      "formapagamento,clienteconta,historico,numerodocumento) from recpag");
  Teclas(QStringLiteral("Insert"));
  Digitar(QStringLiteral("PADARIA SOL"));
  for (int i = 0; i < 4; ++i) Teclas(QStringLiteral("Tab"));
  Digitar(QStringLiteral("150,40"));
  for (int i = 0; i < 8; ++i) Teclas(QStringLiteral("Tab"));
  RodapeDoTitulo(true);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(EsperarValor(titulo, QStringLiteral("2|PADARIA SOL|150.40|0.00|-|DINHEIRO|CAIXA|RECEBIDO NO BALCAO|1")));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Contas a Receber*")));
  Passo(QStringLiteral("titulo baixado na segunda estacao"));
  for (int i = 0; i < 4; ++i) Teclas(QStringLiteral("Tab"));
  Digitar(Hoje().toString(QStringLiteral("dd/MM/yyyy")));
  Teclas(QStringLiteral("Tab"));
  Digitar(QStringLiteral("150,40"));
  for (int i = 0; i < 6; ++i) Teclas(QStringLiteral("Tab"));
  RodapeDoTitulo(false);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(EsperarValor(titulo, QStringLiteral("4|PADARIA SOL|150.40|150.40|") + Hoje().toString(Qt::ISODate) +
                                       QStringLiteral("|DINHEIRO|CAIXA|RECEBIDO NO BALCAO|1")));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Contas a Receber*")));
  EXPECT_EQ(Valor(mensagens), antes);
  Teclas(QStringLiteral("Esc"));
  ASSERT_TRUE(MenuAtivo());

}

// The shop's data copied and restored the way the back-office guide names
// for a central server that runs no program of ours: by the supervisor, on
// a workstation. The second workstation registers a city and a customer and
// copies the day (see CopiaDoDia: the shop's tables with its own); the first
// then registers another city, changes the customer's fax and leaves the
// system (see FecharPrograma); the second restores the day's copy (see
// RestaurarCopiaDoDia). Every table of the shop on the central server is
// then as it was copied, row for row, and both workstations start again on
// it.
TEST_F(CentralReal, DadosDaLojaRestauradosNaEstacao) {
  int segunda = 0;
  DuasEstacoes(&segunda);
  ASSERT_FALSE(HasFatalFailure());
  Passo(QStringLiteral("antes da copia"));
  CidadeRegistrada(QStringLiteral("CAMPINAS"), QStringLiteral("3509502"));
  ASSERT_FALSE(HasFatalFailure());
  ClienteNovo(QStringLiteral("Padaria Sol"));
  ASSERT_FALSE(HasFatalFailure());
  Passo(QStringLiteral("copia na estacao"));
  CopiaDoDia(QStringLiteral("cliente"));
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(EsperarArquivoDoDia([](const QDate& d) {
    return QStringLiteral("backup/%1/configgrl.zip").arg(d.toString(QStringLiteral("yyyyMMdd")));
  }));
  const QMap<QString, QString> copiadas = TabelasDaLoja();
  ASSERT_TRUE(copiadas.contains(QStringLiteral("cidade")));

  Passo(QStringLiteral("depois da copia"));
  ASSERT_TRUE(MudarDeEstacao(0));
  CidadeRegistrada(QStringLiteral("JUNDIAI"), QStringLiteral("3525904"));
  ASSERT_FALSE(HasFatalFailure());
  TabelaDeCliente();
  ASSERT_FALSE(HasFatalFailure());
  AlterarCampo(1, QStringLiteral("3322-9900"));
  ASSERT_FALSE(HasFatalFailure());
  Teclas(QStringLiteral("Alt+S"));
  const QString fax = QStringLiteral("select fax from cliente where fantasia='PADARIA SOL'");
  ASSERT_TRUE(EsperarValor(fax, QStringLiteral("3322-9900")));
  Teclas(QStringLiteral("Esc"));
  ASSERT_TRUE(JanelaFechada(QStringLiteral("*Cliente*")));
  ASSERT_NE(TabelasDaLoja(), copiadas);
  FecharPrograma();
  ASSERT_FALSE(HasFatalFailure());

  Passo(QStringLiteral("restauro na estacao"));
  ASSERT_TRUE(MudarDeEstacao(segunda));
  RestaurarCopiaDoDia();
  ASSERT_FALSE(HasFatalFailure());
  const QMap<QString, QString> restauradas = TabelasDaLoja();
  for (auto t = copiadas.cbegin(); t != copiadas.cend(); ++t)
    EXPECT_EQ(restauradas.value(t.key()), t.value()) << t.key().toStdString();
  EXPECT_EQ(restauradas.keys(), copiadas.keys());

  Passo(QStringLiteral("de volta nas duas estacoes"));
  for (const int estacao : {segunda, 0}) {
    ASSERT_TRUE(MudarDeEstacao(estacao));
    ASSERT_TRUE(IniciarPrograma());
    Entrar(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
    ASSERT_FALSE(HasFatalFailure());
  }
  EXPECT_EQ(Valor(QStringLiteral("select group_concat(cidade order by cidade) from cidade where cidade in "
                                 "('CAMPINAS','JUNDIAI')")),
            QStringLiteral("CAMPINAS"));
  EXPECT_EQ(Valor(fax), QString());
}

// Archiving a month of movement on the central server: the second
// workstation sells (see VendaNaEstacao); the first sends the month's sales
// to the history (see ArquivarPeriodo, from the month's first day to
// today): none is live any more, the history holds
// the sale and its line; brought back, the sales and their lines are as
// they were, row for row, each column but the row number.
TEST_F(CentralReal, MesArquivadoETrazidoDeVolta) {
  int segunda = 0;
  DuasEstacoes(&segunda);
  ASSERT_FALSE(HasFatalFailure());
  Passo(QStringLiteral("venda na segunda estacao"));
  // The month the sale is made in, before midnight or after.
  const QDate diaDaVenda = Hoje();
  VendaNaEstacao(QStringLiteral("02"));
  ASSERT_FALSE(HasFatalFailure());
  const QString vendas = QStringLiteral("^venda(det)?$");
  const QMap<QString, QString> antes = TabelasDaLoja(vendas, true);
  ASSERT_EQ(antes.keys(), (QStringList{QStringLiteral("venda"), QStringLiteral("vendadet")}));
  const QString onde = QStringLiteral(
      "select concat_ws('|',(select count(*) from venda),(select count(*) from vendadet),(select count(*) from "
      "movihst where cliente='PADARIA SOL'),(select count(*) from dethst where codigo='00001'))");
  ASSERT_EQ(Valor(onde), QStringLiteral("1|1|0|0"));
  ASSERT_TRUE(MudarDeEstacao(0));
  const QDate inicio(diaDaVenda.year(), diaDaVenda.month(), 1), hoje = Hoje();
  ArquivarPeriodo(false, inicio, hoje);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(Valor(onde), QStringLiteral("0|0|1|1"));
  ArquivarPeriodo(true, inicio, hoje);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(Valor(onde), QStringLiteral("1|1|0|0"));
  EXPECT_EQ(TabelasDaLoja(vendas, true), antes);
}

// A seller's tablet answered by a workstation of the central server, set
// as the devices guide says: the tablets' account in the workstation's
// ftp.ini (see ContaDosTablets; the workstation started again on it), the
// machine set to answer the tablets (see TabletNaMaquina). The tablets'
// folder, not on the FTP server beforehand, is made by the window's first
// round; the tablet's load holds the customer the first workstation
// registered on the central server.
TEST_F(CentralReal, CargaDoTabletNaEstacao) {
  QTemporaryDir raiz;
  ServidorFtpTeste ftp(raiz.path(), QStringLiteral("tablet"), QStringLiteral("segredo"));
  ASSERT_FALSE(ftp.Endereco().isEmpty());
  int segunda = 0;
  DuasEstacoesComCliente(&segunda);
  ASSERT_FALSE(HasFatalFailure());

  Passo(QStringLiteral("conta dos tablets na segunda estacao"));
  ASSERT_TRUE(MudarDeEstacao(segunda));
  FecharPrograma();
  ASSERT_FALSE(HasFatalFailure());
  ContaDosTablets(ftp.Endereco());
  ASSERT_TRUE(IniciarPrograma());
  Entrar(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
  ASSERT_FALSE(HasFatalFailure());
  TabletNaMaquina();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(Esperar([&] { return QFileInfo(raiz.filePath(QStringLiteral("tablet"))).isDir(); },
                      QStringLiteral("the tablets' folder on the FTP server"), 60000));
  CargaDoTablet(ftp.Endereco(), QStringLiteral("PADARIA SOL"));
  ASSERT_FALSE(HasFatalFailure());
}

// A branch's movement merged once at the head office of a central server,
// the package carried by the shops' FTP server (a loopback one) and the
// exchange program each installation keeps in its program folder. The head
// office's two workstations (see DuasEstacoes); the branch a machine of its
// own with a shop of its own on the same central server, set up by the
// network guide with the server's administrator. The branch sells (see
// VendaNaEstacao), becomes "LOJA01" of the group and sends its movement
// (see FilialEnviaODia); the head office's second workstation, "MATRIZ" of
// the same group (see MatrizDoGrupo), receives it (see ReceberDasFiliais): the sale, its line and its customer once on the
// central database, the package taken off the server. The same package put
// back on the server is refused, after a new login, as merged already. The
// head office's package goes the other way, merged once at the branch.
TEST_F(CentralReal, PacoteDaFilialIncorporadoNoCentral) {
  QTemporaryDir raiz;
  ServidorFtpTeste ftp(raiz.path(), QStringLiteral("troca"), QStringLiteral("segredo"));
  ASSERT_FALSE(ftp.Endereco().isEmpty());
  const QString pacote = raiz.filePath(QStringLiteral("LOJA01.zip"));
  int segunda = 0;
  DuasEstacoes(&segunda);
  ASSERT_FALSE(HasFatalFailure());

  Passo(QStringLiteral("filial"));
  int filial = 0;
  ASSERT_TRUE(NovaEstacao(&filial));
  ASSERT_TRUE(MudarDeEstacao(filial));
  ASSERT_TRUE(MudarDeLoja(QStringLiteral("fl")));
  OndaraNaPasta();
  EstacaoDoCentral(true);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(IniciarPrograma());
  PrimeiraSenha(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
  ASSERT_FALSE(HasFatalFailure());
  VendaNaEstacao(QStringLiteral("03"));
  ASSERT_FALSE(HasFatalFailure());
  const QString copia = raiz.filePath(QStringLiteral("primeiro.zip"));
  FilialEnviaODia(ftp.Endereco(), raiz.path(), copia);
  ASSERT_FALSE(HasFatalFailure());

  Passo(QStringLiteral("matriz"));
  ASSERT_TRUE(MudarDeEstacao(segunda));
  OndaraNaPasta();
  MatrizDoGrupoRecebeODia(ftp.Endereco(), pacote);
  ASSERT_FALSE(HasFatalFailure());
  const QString naMatriz = QString::fromLatin1(kDaFilialNaMatriz);

  Passo(QStringLiteral("o mesmo pacote outra vez"));
  ASSERT_TRUE(QFile::copy(copia, pacote));
  FecharPrograma();
  ASSERT_FALSE(HasFatalFailure());
  Reabrir(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
  ASSERT_FALSE(HasFatalFailure());
  ReceberDasFiliais(QStringLiteral("foi incorporado e n%o ser%"));
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(Valor(naMatriz), QStringLiteral("1|00001=2.000|1|1"));

  // And back: the head office sends its files (see EnviarParaFiliais); the
  // branch merges its package once (see ReceberDaMatriz) and refuses it,
  // after a new login, as merged already: its own sale stays once.
  EnviarParaFiliais(raiz.path());
  ASSERT_FALSE(HasFatalFailure());
  Passo(QStringLiteral("a filial recebe da matriz"));
  ASSERT_TRUE(MudarDeEstacao(filial));
  const QString naFilial = QStringLiteral(
      "select concat_ws('|',(select count(*) from venda where cliente='PADARIA SOL'),(select count(*) from vendadet),"
      "(select count(*) from pacoterecebido))");
  ASSERT_EQ(Valor(naFilial), QStringLiteral("1|1|0"));
  ReceberDaMatriz(QStringLiteral("Sucesso na Recep%o dos Arquivos Vindo da Matriz"));
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(Valor(naFilial), QStringLiteral("1|1|1"));
  FecharPrograma();
  ASSERT_FALSE(HasFatalFailure());
  Reabrir(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
  ASSERT_FALSE(HasFatalFailure());
  ReceberDaMatriz(QStringLiteral("foi incorporado e n%o ser%"));
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(Valor(naFilial), QStringLiteral("1|1|1"));
}

// Cities typed one after another in «Tabelas › Tabela de cidades» of a
// workstation at 80 ms a key, as a person types a list of them: a city's
// name, Enter, its code and the post, then at once Insert and the next. In
// each round the first city's post is held on the central server (see
// TabelaPresa), as a slow round trip holds it, while the next two cities are
// typed, the second posted by Enter on its code; the server is free again
// while the third's code is typed, and Enter posts it. The round's first city is posted each of
// the ways a person posts a row (Enter on the code, Down, Insert). The keys
// typed while a post runs wait for it: every city is stored with its own
// name and code, none typed over another nor cut.
TEST_F(CentralReal, CidadesDigitadasEnquantoGrava) {
  PrimeiraEstacao();
  ASSERT_FALSE(HasFatalFailure());
  AbrirNoModulo(Modulo::Tabelas, QStringList(9, QStringLiteral("Right")));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("*Cidades*")));
  Tela.PausaEntreTeclas = 80;
  struct Rodada {
    const char* postagem;
    std::pair<const char*, const char*> cidades[3];
  };
  const Rodada rodadas[] = {
      {"Return", {{"VILA NOVA", "3556701"}, {"AMERICANA", "3501608"}, {"ERICA", "3515004"}}},
      {"Down", {{"ARARAS", "3503307"}, {"BAURU", "3506003"}, {"CAMPINAS", "3509502"}}},
      {"Insert", {{"JUNDIAI", "3525904"}, {"LIMEIRA", "3526902"}, {"MARILIA", "3529005"}}}};
  const QString guardadas =
      QStringLiteral("select group_concat(concat(cidade,'=',ifnull(cidadecodigo,'-')) order by recno) from cidade");
  QStringList esperadas{QStringLiteral("SAO PAULO=-")};
  const auto digitar = [this](const std::pair<const char*, const char*>& cidade) {
    Teclas(QStringLiteral("Insert"));
    DigitarEnter(QString::fromLatin1(cidade.first));
    Digitar(QString::fromLatin1(cidade.second));
  };
  for (const Rodada& r : rodadas) {
    const QString postagem = QString::fromLatin1(r.postagem);
    Passo(QStringLiteral("cidade postada por ") + postagem);
    digitar(r.cidades[0]);
    {
      const TabelaPresa presa(NomeDoBanco(), QStringLiteral("cidade"), 20000);
      ASSERT_EQ(presa.Erro(), QString());
      // Insert posts the row and begins the next, which the next Insert,
      // nothing typed in it yet, takes over.
      Teclas(postagem);
      digitar(r.cidades[1]);
      Teclas(QStringLiteral("Return"));
      Teclas(QStringLiteral("Insert"));
      DigitarEnter(QString::fromLatin1(r.cidades[2].first));
      Digitar(QString::fromLatin1(r.cidades[2].second).left(1));
    }
    DigitarEnter(QString::fromLatin1(r.cidades[2].second).mid(1));
    for (const auto& [cidade, codigo] : r.cidades)
      esperadas << QStringLiteral("%1=%2").arg(QString::fromLatin1(cidade), QString::fromLatin1(codigo));
    ASSERT_TRUE(EsperarValor(guardadas, esperadas.join(QLatin1Char(','))));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("*Cidades*")));
  }
  Teclas(QStringLiteral("Esc"));
  ASSERT_TRUE(JanelaFechada(QStringLiteral("*Cidades*")));
}

// The central server's first day: its first workstation, which made the
// shop's tables (see PrimeiraEstacao), saves an employee at once (her
// function by the list, see FuncaoPelasSetas): a single company, nothing
// asks for one ("empresa não pode ficar em branco, você está em ambiente
// Multi-Empresa").
TEST_F(CentralReal, FuncionariaGravadaNoPrimeiroDia) {
  PrimeiraEstacao();
  ASSERT_FALSE(HasFatalFailure());
  Passo(QStringLiteral("funcionaria no primeiro dia"));
  FuncaoPelasSetas(0, QStringLiteral("select ifnull(tipo,'') from vendedor where apelido='ANA'"),
                   QString::fromUtf8("GARÇOM"));
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(Valor(QStringLiteral("select count(*) from lg%1 where detalhe like '%Multi-Empresa%'")
                      .arg(Hoje().toString(QStringLiteral("MMyyyy")))),
            QStringLiteral("0"));
}

}  // namespace
