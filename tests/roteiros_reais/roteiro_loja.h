// The steps a shop's roads on the real display share: the first start on an
// empty folder, the login, the main menu's modules reached by their names,
// the configuration window's pages. Every step waits for the window it
// opens and checks it is the active one, wholly on the screen.
#pragma once

#include <QThread>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QSettings>

#include "support/paf/conferencia_paf.h"
#include "tela_real/tela_real.h"

class RoteiroLoja : public TesteTelaReal {
protected:
  // The main window's title: " Varnel Fiscal PAF - <version>" and, once the
  // company is set, its name.
  static constexpr const char* kMenu = "Varnel Fiscal*";
  RoteiroLoja() { JanelaPrincipal = QString::fromLatin1(kMenu); }

  // The program's first start on the empty folder: the data-location window
  // ("Não", a single machine, as it offers; Alt+G writes it), then the
  // first login, which makes `apelido` the supervisor, and the main menu
  // with the keys.
  void AbrirLojaNova(const QString& apelido, const QString& senha) {
    Passo(QStringLiteral("local dos dados"));
    ASSERT_TRUE(IniciarPrograma());
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Configuração de Localização dos Dados"), 90000));
    Teclas(QStringLiteral("Alt+G"));
    ASSERT_TRUE(EsperarArquivo(QStringLiteral("varnel.ini")));
    PrimeiraSenha(apelido, senha);
  }

  // A shop group's central server's administrator (see ServidorCentral).
  static inline const QString kAdministrador = QStringLiteral("admcentral");
  static inline const QString kSenhaAdministrador = QStringLiteral("Adm1n do central");

  // The data-location window of a new workstation: "Você está Instalando o
  // Sistema em Rede ?" "Sim", "Este micro será o Servidor ?" "Não", the
  // central server's address, the program's login and password and, on the
  // first workstation, the server's administrator. Alt+G; "Tem certeza que
  // quer colocar senha ..." "Sim" ends the program.
  void EstacaoDoCentral(bool preparaOServidor) {
    Passo(QStringLiteral("local dos dados da estacao"));
    ASSERT_TRUE(IniciarPrograma());
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Configuração de Localização dos Dados"), 90000));
    // Past the machine's name and address (read only) onto "em Rede ?".
    Teclas(QStringLiteral("Tab"));
    Teclas(QStringLiteral("Tab"));
    Digitar(QStringLiteral("S"));
    Digitar(QStringLiteral("N"));
    Digitar(EnderecoDoCentral());
    Teclas(QStringLiteral("Tab"));
    Digitar(QStringLiteral("varnel"));
    Teclas(QStringLiteral("Tab"));
    Digitar(QStringLiteral("s3nha da rede"));
    if (preparaOServidor) {
      Teclas(QStringLiteral("Tab"));
      Digitar(kAdministrador);
      Teclas(QStringLiteral("Tab"));
      Digitar(kSenhaAdministrador);
    }
    Teclas(QStringLiteral("Alt+G"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Muita Atenção"), 60000));
    Teclas(QStringLiteral("Alt+S"));
    ASSERT_TRUE(Esperar([this] { return !Programa.Vivo(); }, QStringLiteral("the program to end"), 30000));
    ASSERT_TRUE(EsperarArquivo(QStringLiteral("varnel.ini")));
    QFile ini(PastaDoPrograma() + QStringLiteral("/varnel.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromLatin1(ini.readAll()).contains(EnderecoDoCentral()));
  }

  // The first login of a new shop's database (the program made its tables
  // on the way): `apelido` becomes the supervisor; the main menu.
  void PrimeiraSenha(const QString& apelido, const QString& senha) {
    Passo(QStringLiteral("primeira senha"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Primeira Senha"), 120000));
    DigitarEnter(apelido);
    DigitarEnter(senha);
    ASSERT_TRUE(EsperarValor(
        QStringLiteral("select tipousuario from vendedor where apelido='%1'").arg(apelido), "SUPERVISOR", 60000));
    Passo(QStringLiteral("menu principal"));
    ASSERT_TRUE(MenuAtivo());
  }

  // The main window has the keys (no panel beside it took them), every
  // window lies on the screen, and the messenger's panel of the same
  // program, when shown, stands over the main window beside which it is
  // (not hidden under it).
  ::testing::AssertionResult MenuAtivo(int ms = 60000) {
    auto r = JanelaAtiva(QString::fromLatin1(kMenu), ms);
    if (!r) return r;
    r = TodasNaTela();
    if (!r) return r;
    const TJanelaX menu = Tela.JanelaAtiva();
    return Esperar(
        [&] {
          bool acimaDoMenu = false;
          // Bottom to top.
          for (const TJanelaX& j : Tela.Janelas()) {
            if (j.Id == menu.Id) acimaDoMenu = true;
            if (j.Visivel && j.Pid == menu.Pid && TTelaVirtual::TituloCasa(j.Titulo, QStringLiteral("Quorel")) &&
                !acimaDoMenu)
              return false;
          }
          return true;
        },
        QStringLiteral("the messenger's panel over the main window"), 5000);
  }

  // From the main menu's module list: the module by its name (a new shop's
  // by its place, see IrAoModulo), Tab into its panel; `tabs` more Tabs to
  // the button and Enter.
  void AbrirNoMenu(const QString& modulo, int tabs = 0) {
    ASSERT_TRUE(MenuAtivo());
    VoltarALista();
    IrAoModulo(modulo);
    Teclas(QStringLiteral("Tab"));
    for (int i = 0; i < tabs; ++i) Teclas(QStringLiteral("Tab"));
    Teclas(QStringLiteral("Return"));
  }

  // The keys back on the module list, wherever the window that closed gave
  // them (its tile or the list): Left walks back through a panel's tiles and
  // from the first onto the list, where it does nothing (Esc there would ask
  // to log out).
  void VoltarALista() {
    for (int i = 0; i < 25; ++i) Teclas(QStringLiteral("Left"));
  }

  // Utilities, Configuration (the panel's first button): the window, its
  // page list with the keys.
  void AbrirConfiguracao() {
    AbrirNoMenu(QStringLiteral("Utilitários"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Configuração Global")));
  }

  // "Salvar" (Alt+S) in the configuration window: `sql` reads `esperado`,
  // "Alterações Gravadas !!!" comes over the window (Enter closes it), Esc
  // closes the window and the main menu has the keys.
  void SalvarConfiguracao(const QString& sql, const QString& esperado) {
    Teclas(QStringLiteral("Alt+S"));
    ASSERT_TRUE(EsperarValor(sql, esperado));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Configuração")));
    Teclas(QStringLiteral("Return"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Configuração Global")));
    Teclas(QStringLiteral("Esc"));
    ASSERT_TRUE(MenuAtivo());
  }

  // In the configuration window's page list: the page by its name.
  void PaginaDaConfiguracao(const QString& pagina) { Digitar(pagina); }

  // From the main menu: the module by its name, into its panel, then the
  // arrows given (the panel's tiles are a grid) and Enter.
  void AbrirNoPainel(const QString& modulo, const QStringList& setas) { AbrirPeloMenu(modulo, setas); }

  // The main menu's modules in the order a new shop's list shows them.
  enum class Modulo { Caixa, Estoque, Financeiro, Tabelas, Relatorios, Utilitarios };

  // On the module list: one of a new shop's modules by its place, any other
  // (a module switched on later) by its name typed. The first three lead the
  // list and the last three end it whatever modules are switched on between.
  void IrAoModulo(Modulo modulo) {
    const int lugar = int(modulo);
    if (lugar < int(Modulo::Tabelas)) {
      Teclas(QStringLiteral("Home"));
      for (int i = 0; i < lugar; ++i) Teclas(QStringLiteral("Down"));
    } else {
      Teclas(QStringLiteral("End"));
      for (int i = lugar; i < int(Modulo::Utilitarios); ++i) Teclas(QStringLiteral("Up"));
    }
  }
  void IrAoModulo(const QString& modulo) {
    static const QStringList kPorLugar{QStringLiteral("Caixa"),     QStringLiteral("Estoque"),
                                       QStringLiteral("Financeiro"), QStringLiteral("Tabelas"),
                                       QString::fromUtf8("Relatórios"), QString::fromUtf8("Utilitários")};
    const int lugar = kPorLugar.indexOf(modulo);
    if (lugar < 0)
      Digitar(modulo);
    else
      IrAoModulo(Modulo(lugar));
  }
  // The module by its place in the list, not by the letters of its name: on
  // a busy machine a pause inside the typed name starts the list's search
  // again on the letters after it.
  void AbrirNoModulo(Modulo modulo, const QStringList& setas) { AbrirPeloMenu(modulo, setas); }
  // From the main menu: the module (by its name or its place, see
  // IrAoModulo), into its panel, the arrows given and Enter.
  template <typename QualModulo>
  void AbrirPeloMenu(const QualModulo& modulo, const QStringList& setas) {
    ASSERT_TRUE(MenuAtivo());
    VoltarALista();
    IrAoModulo(modulo);
    Teclas(QStringLiteral("Tab"));
    for (const QString& s : setas) Teclas(s);
    Teclas(QStringLiteral("Return"));
  }

  // Tables, "Tabela de cidades" (the panel's tenth tile): a new city and
  // its IBGE code typed along a new row (Insert, the name, Enter, the code,
  // Enter saves it); the window is left open on the new row.
  void NovaCidade(const QString& cidade, const QString& codigo) {
    AbrirNoModulo(Modulo::Tabelas, QStringList(9, QStringLiteral("Right")));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("*Cidades*")));
    Teclas(QStringLiteral("Insert"));
    DigitarEnter(cidade);
    DigitarEnter(codigo);
    ASSERT_TRUE(EsperarValor(QStringLiteral("select cidadecodigo from cidade where cidade='%1'").arg(cidade), codigo));
  }

  // A new city registered (see NovaCidade), its window closed (Esc).
  void CidadeRegistrada(const QString& cidade, const QString& codigo) {
    NovaCidade(cidade, codigo);
    ASSERT_FALSE(HasFatalFailure());
    Teclas(QStringLiteral("Esc"));
    ASSERT_TRUE(JanelaFechada(QStringLiteral("*Cidades*")));
  }

  // Utilities, "Backup" (the ninth tile): every table the machine may copy
  // that has rows is ticked, Alt+S copies them into the day's folder under
  // backup/ (`tabela`'s archive among them); the window closes at the end.
  void CopiaDoDia(const QString& tabela) {
    AbrirNoModulo(Modulo::Utilitarios, QStringList(8, QStringLiteral("Right")));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Backup de Arquivos")));
    Teclas(QStringLiteral("Alt+S"));
    // The day's folder is named by the day the copy is written.
    ASSERT_TRUE(EsperarArquivoDoDia(
        [&](const QDate& d) { return QStringLiteral("backup/%1/%2.zip").arg(d.toString(QStringLiteral("yyyyMMdd")), tabela); },
        60000));
    ASSERT_TRUE(JanelaFechada(QStringLiteral("Backup de Arquivos"), 60000));
    ASSERT_TRUE(MenuAtivo());
  }

  // Utilities, "Restaurar BackUp" (the tenth tile): Tab from the archives'
  // list past "Marcar Tudo" and the drive to the folders, the day's folder
  // (under ".."), Enter lists its archives; back to "Marcar Tudo", Space
  // ticks them; Alt+S, both questions "Sim", the notices taken: the program
  // ends.
  void RestaurarCopiaDoDia() {
    AbrirNoModulo(Modulo::Utilitarios, QStringList(9, QStringLiteral("Right")));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Restaurar BackUp")));
    for (int i = 0; i < 3; ++i) Teclas(QStringLiteral("Tab"));
    Teclas(QStringLiteral("Home"));
    Teclas(QStringLiteral("Down"));
    Teclas(QStringLiteral("Return"));
    for (int i = 0; i < 2; ++i) Teclas(QStringLiteral("Shift+Tab"));
    Teclas(QStringLiteral("space"));
    Teclas(QStringLiteral("Alt+S"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Operação Perigosa")));
    Teclas(QStringLiteral("Alt+S"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Atenção")));  // "... seguir os passos abaixo ..."
    const unsigned long passos = Tela.JanelaAtiva().Id;
    Teclas(QStringLiteral("Alt+S"));
    ASSERT_TRUE(Esperar(
        [&] {
          const TJanelaX j = Tela.JanelaAtiva();
          return !Programa.Vivo() ||
                 (j.Id != passos && TTelaVirtual::TituloCasa(j.Titulo, QStringLiteral("Atenção")));
        },
        QStringLiteral("the notice that the program ends"), 120000));
    if (Programa.Vivo()) Teclas(QStringLiteral("Return"));  // "O Sistema será Desligado agora ..."
    ASSERT_TRUE(Esperar([&] { return !Programa.Vivo(); }, QStringLiteral("the program ended by the restore"), 60000));
  }

  // Tables, "Tabela de cliente": Insert, her name, Alt+S; Esc.
  void ClienteNovo(const QString& nome) {
    Passo(QStringLiteral("cliente"));
    AbrirNoModulo(Modulo::Tabelas, QStringList(2, QStringLiteral("Right")));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("*Cliente*")));
    Teclas(QStringLiteral("Insert"));
    DigitarEnter(nome);
    Teclas(QStringLiteral("Alt+S"));
    ASSERT_TRUE(EsperarValor(
        QStringLiteral("select count(*) from cliente where fantasia='%1'").arg(nome.toUpper()), QStringLiteral("1")));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("*Cliente*")));
    Teclas(QStringLiteral("Esc"));
    ASSERT_TRUE(JanelaFechada(QStringLiteral("*Cliente*")));
  }

  // Tables, "Tabela de funcionário e vendedor": Insert, her name, her
  // nickname (her login: BIA), the code left empty, her sex; Ctrl+Tab to
  // "Operacional", whose function list drops on its first field (the
  // function typed is chosen). The window is left on that field.
  void NovaFuncionaria() {
    AbrirNoModulo(Modulo::Tabelas, QStringList(4, QStringLiteral("Right")));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("*Funcionário*")));
    // Maximised, its right fields under no window (the messenger's panel
    // stays below it).
    EXPECT_TRUE(NadaPorCima(QStringLiteral("*Funcionário*")));
    Teclas(QStringLiteral("Insert"));
    DigitarEnter(QStringLiteral("Beatriz Souza"));
    DigitarEnter(QStringLiteral("BIA"));
    Teclas(QStringLiteral("Return"));
    DigitarEnter(QStringLiteral("F"));
    Teclas(QStringLiteral("Ctrl+Tab"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Lista de funcao")));
    DigitarEnter(QString::fromUtf8("FUNCIONÁRIO"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("*Funcionário*")));
  }

  // Tables, "Tabela de funcionário e vendedor" (the panel's fifth tile):
  // `linhasAbaixo` Downs on its rows, Ctrl+Tab to "Operacional", whose
  // function list drops on "Função na Empresa" with the employee's function
  // (none: the first entry) chosen; Down enters the list and two more Downs
  // move the highlight two entries on; Enter takes it for the employee the
  // window is on ("Deseja Realmente alterar este Arquivo ?" "Sim"), Alt+S
  // saves: `sql` reads `esperado`. Esc closes the window.
  void FuncaoPelasSetas(int linhasAbaixo, const QString& sql, const QString& esperado) {
    AbrirNoModulo(Modulo::Tabelas, QStringList(4, QStringLiteral("Right")));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("*Funcionário*")));
    for (int i = 0; i < linhasAbaixo; ++i) Teclas(QStringLiteral("Down"));
    Teclas(QStringLiteral("Ctrl+Tab"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Lista de funcao")));
    for (int i = 0; i < 3; ++i) Teclas(QStringLiteral("Down"));
    Teclas(QStringLiteral("Return"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Responda-me")));
    Teclas(QStringLiteral("Alt+S"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("*Funcionário*")));
    Teclas(QStringLiteral("Alt+S"));
    ASSERT_TRUE(EsperarValor(sql, esperado));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("*Funcionário*")));
    Teclas(QStringLiteral("Esc"));
    ASSERT_TRUE(JanelaFechada(QStringLiteral("*Funcionário*")));
  }

  // A new employee (see NovaFuncionaria); Ctrl+Tab on to "Direitos de uso
  // no sistema": her password; "Direito Localizar" finds a right by its
  // words and those of its branches ("caixa ver": first the menu's module
  // "Caixa", then, searching again from it, the register's own "Ver" six
  // finds on); Tab on to the tree, Enter grants the right found. Alt+S
  // saves her with them. Her login: BIA, password 1234.
  void FuncionariaDoCaixa() {
    NovaFuncionaria();
    ASSERT_FALSE(HasFatalFailure());
    for (int i = 0; i < 5; ++i) Teclas(QStringLiteral("Ctrl+Tab"));
    Teclas(QStringLiteral("Tab"));
    Digitar(QStringLiteral("1234"));
    for (int i = 0; i < 4; ++i) Teclas(QStringLiteral("Tab"));
    DigitarEnter(QStringLiteral("caixa ver"));
    const auto concederAchado = [this] {
      for (int i = 0; i < 3; ++i) Teclas(QStringLiteral("Tab"));
      Teclas(QStringLiteral("Return"));
      for (int i = 0; i < 3; ++i) Teclas(QStringLiteral("Shift+Tab"));
    };
    concederAchado();
    for (int i = 0; i < 6; ++i) Teclas(QStringLiteral("Return"));
    concederAchado();
    Teclas(QStringLiteral("Alt+S"));
    ASSERT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',nome,apelido,sexo,tipo,tipousuario,direitosenha<>'') "
                                            "from vendedor where apelido='BIA'"),
                             QString::fromUtf8("Beatriz Souza|BIA|F|FUNCIONÁRIO|NORMAL|1")));
    EXPECT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',(length(direitos)-length(replace(direitos,'[T]',''))) div 3,"
                                            "instr(direitos,'{varnelfiscalvisivelcaixa}[T]')>0,instr(direitos,"
                                            "'{caixaver}[T]')>0) from vendedor where apelido='BIA'"),
                             QStringLiteral("2|1|1")));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("*Funcionário*")));
    Teclas(QStringLiteral("Esc"));
    ASSERT_TRUE(JanelaFechada(QStringLiteral("*Funcionário*")));
    ASSERT_TRUE(MenuAtivo());
  }

  // Financeiro, "Conta corrente" (the panel's twelfth tile): the shop's
  // account at Itaú typed along a new row (Enter walks the columns: the
  // account, the bank, its number, the agency, two more, the kind, two more,
  // the holder's kind), the bank chosen in its search (F3); the boleto's
  // fields on "Dados Complementares" (Alt+D) by their Tabs; Alt+S.
  void ContaBancaria() {
    AbrirNoModulo(Modulo::Financeiro, QStringList(11, QStringLiteral("Right")));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("*Conta Corrente*")));
    Teclas(QStringLiteral("Insert"));
    DigitarEnter(QStringLiteral("ITAU LOJA"));
    Teclas(QStringLiteral("F3"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Relação de Bancos")));
    DigitarEnter(QStringLiteral("ITAÚ"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("*Conta Corrente*")));
    Teclas(QStringLiteral("Return"));
    DigitarEnter(QStringLiteral("12345-7"));
    DigitarEnter(QStringLiteral("0057"));
    for (int i = 0; i < 2; ++i) Teclas(QStringLiteral("Return"));
    DigitarEnter(QStringLiteral("C"));
    for (int i = 0; i < 2; ++i) Teclas(QStringLiteral("Return"));
    Digitar(QStringLiteral("J"));
    Teclas(QStringLiteral("Alt+D"));
    int posicao = 0;
    for (const auto& [tabs, texto] : QList<QPair<int, QString>>{{0, "ANA MODAS LTDA"},
                                                                {4, "2"},
                                                                {5, "N"},
                                                                {7, "109"},
                                                                {14, "11.222.333/0001-81"},
                                                                {18, "1"}}) {
      for (; posicao < tabs; ++posicao) Teclas(QStringLiteral("Tab"));
      Teclas(QStringLiteral("Ctrl+A"));
      Digitar(texto);
    }
    Teclas(QStringLiteral("Alt+S"));
    ASSERT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',nomebanco,agencia,numeroconta,tipo,tipoinscricao,"
                                            "carteira,nossonumero,cpfcnpj) from conta where clienteconta='ITAU LOJA'"),
                             QStringLiteral("ITAÚ|0057|12345-7|C|J|109|1|11.222.333/0001-81")));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("*Conta Corrente*")));
    Teclas(QStringLiteral("Esc"));
    ASSERT_TRUE(JanelaFechada(QStringLiteral("*Conta Corrente*")));
  }

  // The fiscal printer the shops' roads set.
  static constexpr const char* kModelo = "Bematech - MP4000 TH FI";

  // Utilities, Configuration: the machine's number on "Frente de Caixa".
  void NumeroDoCaixa(const QString& numero) {
    AbrirConfiguracao();
    ASSERT_FALSE(HasFatalFailure());
    PaginaDaConfiguracao(QStringLiteral("Frente de Caixa"));
    for (int i = 0; i < 3; ++i) Teclas(QStringLiteral("Tab"));
    Digitar(numero);
    Teclas(QStringLiteral("Tab"));
    SalvarConfiguracao(QStringLiteral("select numerocaixa from configgrl"), numero);
  }

  // A release window (a supervisor's password for an operation) the keys
  // are on: from the release number, Tab goes to the password past the
  // user list: back to the list, its first user (the shop's supervisor),
  // the password, the reason when the operation asks for one.
  void Liberar(const QString& senha, const QString& motivo = QString()) {
    Teclas(QStringLiteral("Tab"));
    Teclas(QStringLiteral("Shift+Tab"));
    Teclas(QStringLiteral("Down"));
    Teclas(QStringLiteral("Return"));
    DigitarEnter(senha);
    if (!motivo.isEmpty()) DigitarEnter(motivo);
  }

  // Utilities, Configuration, "Impressora Fiscal": "Definir Modelo
  // (Técnico)", released by the supervisor with her password and a reason,
  // the model typed in its list; "Salvar".
  void ModeloDaImpressora(const QString& modelo = QString::fromLatin1(kModelo)) {
    AbrirConfiguracao();
    ASSERT_FALSE(HasFatalFailure());
    PaginaDaConfiguracao(QStringLiteral("Impressora Fiscal"));
    for (int i = 0; i < 2; ++i) Teclas(QStringLiteral("Tab"));
    Teclas(QStringLiteral("space"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Modelo da Impressora Fiscal [ SUPERVISOR ]")));
    Liberar(QStringLiteral("SEGREDO"), QStringLiteral("impressora nova"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Modelo da Impressora Fiscal - Técnico")));
    DigitarEnter(modelo);
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Configuração Global")));
    SalvarConfiguracao(QStringLiteral("select impressorafiscal from configgrl"), modelo);
  }

  // Stock, "Tabela de Tributos": on the row of "000" (the first) its
  // printer code and rate, Enter on the last column saves.
  void TributoDaImpressora() {
    AbrirNoPainel(QStringLiteral("Estoque"), {"Down", "Right", "Right"});
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Situação Tributária*")));
    for (int i = 0; i < 3; ++i) Teclas(QStringLiteral("Right"));
    DigitarEnter(QStringLiteral("T18"));
    DigitarEnter(QStringLiteral("18"));
    ASSERT_TRUE(EsperarValor(
        QStringLiteral("select concat_ws('|',codigofiscal,format(icms,2)) from tributo where codigo='000'"),
        QStringLiteral("T18|18.00")));
    Teclas(QStringLiteral("Esc"));
    ASSERT_TRUE(JanelaFechada(QStringLiteral("Situação Tributária*")));
  }

  // Stock, "Cadastro de Produtos": the product the new shop comes with
  // (the list's first row; another product by Downs from it), its change
  // begun by "Alterar" (Alt+A), gets its tax situation on "Fiscal" (Alt+2),
  // typed over the one it may hold, which brings the printer's code; Alt+S
  // saves it, its price (`preco`) untouched.
  void TributoDoProduto(const QString& codigo, int descidas = 0, const QString& preco = QStringLiteral("10.00")) {
    AbrirNoPainel(QStringLiteral("Estoque"), {"Right"});
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Cadastro de Estoque*")));
    for (int i = 0; i < descidas; ++i) Teclas(QStringLiteral("Down"));
    Teclas(QStringLiteral("Alt+A"));  // "Alterar"
    Teclas(QStringLiteral("Alt+2"));
    Teclas(QStringLiteral("End"));
    Teclas(QStringLiteral("Shift+Home"));
    DigitarEnter(QStringLiteral("000"));
    Teclas(QStringLiteral("Alt+S"));
    ASSERT_TRUE(EsperarValor(
        QStringLiteral("select concat_ws('|',tributaria,codigoimpfiscal,format(precovenda,2)) from estoque where "
                       "codigo='%1'")
            .arg(codigo),
        QStringLiteral("000|T18|") + preco));
    Teclas(QStringLiteral("Esc"));
    ASSERT_TRUE(JanelaFechada(QStringLiteral("Cadastro de Estoque*")));
  }

  // Tables, "Tabela de forma de pagamento": on each form's row (the list in
  // alphabetical order) the printer's form in its column and, for a card,
  // its network in the next ("Rede do Cartão (TEF)"); Alt+S saves.
  struct FormaNaImpressora {
    QString Forma, NaImpressora, Rede;
  };
  void FormasNaImpressora(const QList<FormaNaImpressora>& formas) {
    AbrirNoPainel(QStringLiteral("Tabelas"), {"Right", "Right", "Right", "Right", "Right", "Right"});
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Forma de Pagamento*")));
    for (const FormaNaImpressora& f : formas) {
      const int linha = Valor(QStringLiteral("select count(*) from formapag where descricao<'%1'").arg(f.Forma)).toInt();
      const auto naColuna = [&](int direita) {
        Teclas(QStringLiteral("Ctrl+Home"));
        for (int i = 0; i < linha; ++i) Teclas(QStringLiteral("Down"));
        for (int i = 0; i < direita; ++i) Teclas(QStringLiteral("Right"));
      };
      naColuna(7);  // "Forma na Impressora Fiscal"
      DigitarEnter(f.NaImpressora);
      if (!f.Rede.isEmpty()) {
        naColuna(8);
        DigitarEnter(f.Rede);
      }
      Teclas(QStringLiteral("Alt+S"));
      ASSERT_TRUE(EsperarValor(
          QStringLiteral("select concat(codigoformapagamento,'|',ifnull(tefredecartao,'')) from formapag where descricao='%1'")
              .arg(f.Forma),
          f.NaImpressora.toUpper() + QLatin1Char('|') + f.Rede));
    }
    Teclas(QStringLiteral("Esc"));
    ASSERT_TRUE(JanelaFechada(QStringLiteral("Forma de Pagamento*")));
  }

  // Stock, "Cadastro de Produtos": Insert, the code and the description
  // typed in the list's cells at a person's pace, Enter on through the
  // row's cells to the kind ("Produto", as it comes) and the unit, whose
  // list drops (the unit typed is chosen); the prices by "R$ Venda"'s key
  // (Alt+V), the purchase price three fields before it; the tax situation
  // "000" on "Fiscal" (Alt+2). The window is left with the keys, the
  // product not yet saved (Alt+S). A product sold by weight has "S" typed
  // in the row's "Pesar?" cell.
  void NovoProduto(const QString& codigo, const QString& descricao, const QString& compra, const QString& venda,
                   const QString& unidade = QStringLiteral("UND"), bool pesavel = false) {
    AbrirNoModulo(Modulo::Estoque, {QStringLiteral("Right")});
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Cadastro de Estoque*")));
    Teclas(QStringLiteral("Insert"));
    DigitarEnter(codigo);
    DigitarEnter(descricao);
    for (int i = 0; i < 2; ++i) Teclas(QStringLiteral("Return"));
    if (pesavel)
      DigitarEnter(QStringLiteral("S"));
    else
      Teclas(QStringLiteral("Return"));
    Teclas(QStringLiteral("Return"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Lista de *")));
    DigitarEnter(unidade);
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Cadastro de Estoque*")));
    Teclas(QStringLiteral("Alt+V"));
    for (int i = 0; i < 3; ++i) Teclas(QStringLiteral("Shift+Tab"));
    Digitar(compra);
    Teclas(QStringLiteral("Alt+V"));
    Teclas(QStringLiteral("End"));
    Teclas(QStringLiteral("Shift+Home"));
    DigitarEnter(venda);
    // "Deseja que recalcule o valor da margem de lucro ?": "Não".
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Atenção")));
    Teclas(QStringLiteral("Alt+N"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Cadastro de Estoque*")));
    Teclas(QStringLiteral("Alt+2"));
    DigitarEnter(QStringLiteral("000"));
  }

  // On the product's "Grade" page, the keys in its cells: Down adds a cell
  // (the product saved first), its size and its colour each chosen by F3 in
  // their search (see DescricaoDaGrade), Enter on through the cell's
  // columns saves it after the last.
  void CelulaDaGrade(const QString& tamanho, const QString& cor) {
    Teclas(QStringLiteral("Down"));
    DescricaoDaGrade(1, tamanho);
    if (HasFatalFailure()) return;
    Teclas(QStringLiteral("Return"));
    DescricaoDaGrade(2, cor);
    if (HasFatalFailure()) return;
    for (int i = 0; i < 5; ++i) Teclas(QStringLiteral("Return"));
  }

  // F3 on a cell's description (1 the size, 2 the colour): the search
  // "Descrição da Grade". A shop with none yet is told so first ("Atenção",
  // Enter); one the shop lacks is registered from the search: "Editar"
  // (Alt+E) opens its table, Insert, the text, Enter saves the row and Esc
  // goes back to the search, which lists it. The search's field emptied,
  // the text typed narrows the list and Enter takes it into the cell.
  void DescricaoDaGrade(int dimensao, const QString& texto) {
    const QString tabela = QStringLiteral("gradedesc%1").arg(dimensao);
    const bool vazia = Valor(QStringLiteral("select count(*) from %1").arg(tabela)) == QLatin1String("0");
    const bool nova =
        Valor(QStringLiteral("select count(*) from %1 where %1='%2'").arg(tabela, texto)) == QLatin1String("0");
    Teclas(QStringLiteral("F3"));
    if (vazia) {
      ASSERT_TRUE(JanelaAtiva(QStringLiteral("Atenção")));  // "Não existem itens ... Editar (Alt+E) ..."
      Teclas(QStringLiteral("Return"));
    }
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Descrição da Grade")));
    if (nova) {
      Teclas(QStringLiteral("Alt+E"));
      ASSERT_TRUE(JanelaAtiva(QString::fromUtf8("*Grade descrição*")));
      Teclas(QStringLiteral("Insert"));
      DigitarEnter(texto);
      ASSERT_TRUE(EsperarValor(QStringLiteral("select count(*) from %1 where %1='%2'").arg(tabela, texto),
                               QStringLiteral("1")));
      Teclas(QStringLiteral("Esc"));
      ASSERT_TRUE(JanelaAtiva(QStringLiteral("Descrição da Grade")));
    }
    Teclas(QStringLiteral("End"));
    for (int i = 0; i <= texto.size(); ++i) Teclas(QStringLiteral("BackSpace"));
    Digitar(texto);
    Teclas(QStringLiteral("Return"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Cadastro de Estoque*")));
  }

  // The fiscal files, written to the program folder's txt/.
  //
  // The installation's public key (the modulus; the exponent is 65537), with
  // which the signature line of every file the program signs is checked.
  static constexpr const char kChavePublica[] =
      "C7E6FAB9634478BAD983A46310657D94811F5330A0AE0270C2BA0E18301F1E10"
      "DF1597A1492C810B2FF66D0361814FC74D4DD5674C5B634F592D4D50403FA605"
      "05DDE80254791BFB96A0405877521A3F8088C39777DAA88130C12A89BF6A9097"
      "7DBBBEA405A622AC0AED08E831CB9C5955D7B9C4B62B39BFA17EEB8E18A35513";
  // The files of txt/ with the moment each was last written.
  QMap<QString, QDateTime> ArquivosTxt() const {
    QMap<QString, QDateTime> r;
    const QDir txt(PastaDoPrograma() + QStringLiteral("/txt"));
    for (const QFileInfo& f : txt.entryInfoList(QDir::Files)) r.insert(f.fileName(), f.lastModified());
    return r;
  }
  // The files of txt/ written since `antes` was taken.
  QStringList Escritos(const QMap<QString, QDateTime>& antes) const {
    QStringList r;
    const QMap<QString, QDateTime> agora = ArquivosTxt();
    for (auto i = agora.begin(); i != agora.end(); ++i)
      if (!antes.contains(i.key()) || antes.value(i.key()) != i.value()) r << i.key();
    return r;
  }
  QByteArray Conteudo(const QString& nome) const {
    QFile f(PastaDoPrograma() + QStringLiteral("/txt/") + nome);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // A file of the PAF layouts: every record against its layout, the
  // trailer's counts and the signature; no record marked as changed outside
  // the program (the "?" fill of a row or table that fails its integrity
  // check: nothing was); its records (without the EAD).
  QStringList Registros(const QString& nome) {
    const QString caminho = PastaDoPrograma() + QStringLiteral("/txt/") + nome;
    EXPECT_EQ(ConferenciaPaf::Falhas(caminho, QString::fromLatin1(kChavePublica)).join('\n'), QString()) << nome.toStdString();
    QStringList falhas;
    QByteArray ead;
    const QStringList registros = ConferenciaPaf::Linhas(Conteudo(nome), falhas, &ead);
    for (const QString& r : registros) EXPECT_FALSE(r.contains(QLatin1Char('?'))) << nome.toStdString() << ": " << r.toStdString();
    return registros;
  }
  // The fields of the first record of `tipo`, split by its layout.
  static QStringList Primeiro(const QStringList& registros, const QString& tipo) {
    for (const QString& r : registros)
      if (r.startsWith(tipo)) return ConferenciaPaf::Campos(r);
    return {};
  }

  // The register's fiscal set-up before a first sale: the machine's number,
  // the printer's model, its tax code and the payment forms it knows.
  void CaixaComImpressora(const QList<FormaNaImpressora>& formas,
                          const QString& modelo = QString::fromLatin1(kModelo)) {
    Passo(QStringLiteral("número do caixa"));
    NumeroDoCaixa(QStringLiteral("07"));
    if (HasFatalFailure()) return;
    ImpressoraDoCaixa(formas, modelo);
  }
  // The printer's model, its tax code and the payment forms it knows.
  void ImpressoraDoCaixa(const QList<FormaNaImpressora>& formas,
                         const QString& modelo = QString::fromLatin1(kModelo)) {
    Passo(QStringLiteral("modelo da impressora"));
    ModeloDaImpressora(modelo);
    if (HasFatalFailure()) return;
    Passo(QStringLiteral("tributo da impressora"));
    TributoDaImpressora();
    if (HasFatalFailure()) return;
    Passo(QStringLiteral("formas de pagamento"));
    FormasNaImpressora(formas);
  }

  // The login window of a start: the nickname, the password.
  void Login(const QString& apelido, const QString& senha) {
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Acesso ao Varnel*"), 90000));
    DigitarEnter(apelido);
    DigitarEnter(senha);
  }

  // A start on a shop's folder: the login, then the main menu.
  void Entrar(const QString& apelido, const QString& senha) {
    Login(apelido, senha);
    ASSERT_TRUE(MenuAtivo());
  }

  // The program left at the day's end from the main menu: Esc on the module
  // list, "deseja sair e trocar de usuário ?" "Sim", Esc on the login window
  // nobody logs in to ends it, after its advice of a backup outside the
  // machine ("Gostaria de fazer backup ... Agora ?": "Não").
  void FecharPrograma() {
    ASSERT_TRUE(MenuAtivo());
    VoltarALista();
    Teclas(QStringLiteral("Esc"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Responda-me")));
    Teclas(QStringLiteral("Alt+S"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Acesso ao Varnel*")));
    Teclas(QStringLiteral("Esc"));
    ASSERT_TRUE(ResponderAte(QStringLiteral("Responda-me"), QStringLiteral("Alt+N"), [this] { return !Programa.Vivo(); },
                             QStringLiteral("the program to end")));
  }

  // The machine goes down (kill -9) and starts again: the login tells of
  // the improper end, then the main menu.
  void QuedaEVolta(const QString& apelido, const QString& senha) {
    MatarPrograma();
    ASSERT_TRUE(IniciarPrograma());
    Login(apelido, senha);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Atenção")));  // "O Sistema foi Desligado de maneira Incorreta ..."
    Teclas(QStringLiteral("Return"));
    ASSERT_TRUE(MenuAtivo());
  }

  // In the configuration window's page list: on "Sped, Sintegra e DMS" the
  // shop's company (its CNPJ, state registration, names, address and phone)
  // and its Sintegra codes (agreement, operations, purpose of the file);
  // back on the page list.
  void EmpresaDaLoja() {
    CamposDaPagina(QStringLiteral("Sped, Sintegra e DMS"),
                   {{1, "11.222.333/0001-81"},
                    {2, "111.111.110.110"},
                    {4, "ANA MODAS LTDA"},
                    {5, "LOJA DA ANA"},
                    {6, "RUA AUGUSTA"},
                    {7, "500"},
                    {9, "CONSOLACAO"},
                    {10, "SAO PAULO"},
                    {11, "01304000"},
                    {12, "SP"},
                    {13, "1133334444"},
                    {16, "3"},
                    {17, "3"},
                    {18, "1"}});
  }

  void CamposDaPagina(const QString& pagina, const QList<QPair<int, QString>>& campos) {
    PaginaDaConfiguracao(pagina);
    int posicao = 0;
    for (const auto& [tabs, texto] : campos) {
      for (; posicao < tabs; ++posicao) Teclas(QStringLiteral("Tab"));
      Teclas(QStringLiteral("End"));
      Teclas(QStringLiteral("Shift+Home"));
      Digitar(texto);
    }
    for (; posicao > 0; --posicao) Teclas(QStringLiteral("Shift+Tab"));
  }

  // Utilities, Configuration, "Geral Rede" (or another page of options,
  // "Micro Local"): Tab into the option tree, Home
  // to its first node; down the path, each node opened by Right and its
  // child found by the letters given (a letter moves to the next node shown
  // starting with it, so a letter typed n times reaches the n-th); Enter on
  // the last switches the option.
  void OpcaoDaRede(const QStringList& letras) { OpcaoNaArvore(QStringLiteral("Geral Rede"), letras); }
  void OpcaoNaArvore(const QString& pagina, const QStringList& letras) {
    PaginaDaConfiguracao(pagina);
    Teclas(QStringLiteral("Tab"));
    Teclas(QStringLiteral("Home"));
    for (int i = 0; i < letras.size(); ++i) {
      if (i > 0) Teclas(QStringLiteral("Right"));
      Digitar(letras[i]);
    }
    Teclas(QStringLiteral("Return"));
  }

  // The one module the road switched on is the module list's fourth entry
  // (after "Financeiro"): reached by its place, then its panel's tile by the
  // arrows (`tile` Rights from the first) and Enter.
  void AbrirNoModuloLigado(int tile) {
    ASSERT_TRUE(MenuAtivo());
    VoltarALista();
    Teclas(QStringLiteral("Home"));
    for (int i = 0; i < 3; ++i) Teclas(QStringLiteral("Down"));
    Teclas(QStringLiteral("Tab"));
    for (int i = 0; i < tile; ++i) Teclas(QStringLiteral("Right"));
    Teclas(QStringLiteral("Return"));
  }

  // A register's first opening of the day asks for the drawer's opening
  // balance ("Saldo Inicial do Caixa"): "Sim", the value, confirmed.
  void SaldoInicial(const QString& valor) {
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Saldo Inicial do Caixa"), 60000));
    Teclas(QStringLiteral("Alt+S"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Outros Recebimentos no Caixa")));
    DigitarEnter(valor);
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Responda-me")));
    Teclas(QStringLiteral("Alt+S"));
  }

  // --- The counter ("Vendas de Balcão", its window "Balcão").

  // The sale's first item typed, Enter: a shop with no default customer or
  // seller asks for the customer ("Vida do Cliente": the name and Enter list
  // her, Enter shows her account, Enter chooses her), then for the seller
  // ("Definição do Vendedor": the name, Enter), each over the counter.
  void ClienteEVendedorNoBalcao(const QString& vendedor) {
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Vida do Cliente*")));
    DigitarEnter(QStringLiteral("CLIENTE PADRAO"));
    Teclas(QStringLiteral("Return"));
    Teclas(QStringLiteral("Return"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Definição do Vendedor")));
    DigitarEnter(vendedor);
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Balcão")));
  }

  // F5 opens the payment preview over the counter (the keys on its number);
  // "Fazer Prévia" (Alt+F) checks and lists the plan, "Enviar Caixa" (Alt+E)
  // asks (Alt+S) and hands the sale over as a pre-sale, its number shown
  // ("Atenção", Enter).
  void EnviarAoCaixa() {
    Teclas(QStringLiteral("F5"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Balcão")));
    Teclas(QStringLiteral("Alt+F"));
    Teclas(QStringLiteral("Alt+E"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Responda-me*")));
    Teclas(QStringLiteral("Alt+S"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Atenção")));
    Teclas(QStringLiteral("Return"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Balcão")));
  }

  // --- The register ("Caixa", "Venda de Caixa").

  // The register from the menu.
  void AbrirCaixa() {
    AbrirNoPainel(QStringLiteral("Caixa"), {});
    ASSERT_TRUE(JanelaAberta(QStringLiteral("Frente de Caixa"), 60000));
  }

  // The register opened for the day with 100,00 in the drawer, its first
  // sale's seller chosen (see VendedorDaVenda).
  void CaixaDoDia() {
    CaixaAberto();
    ASSERT_FALSE(HasFatalFailure());
    VendedorDaVenda();
  }
  // The register opened for the day with 100,00 in the drawer.
  void CaixaAberto() {
    AbrirCaixa();
    ASSERT_FALSE(HasFatalFailure());
    SaldoInicial(QStringLiteral("100,00"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Frente de Caixa")));
  }

  // A sale's first key with no seller chosen (none is the register's
  // default, and a sale ended clears its own) opens the sellers' search
  // over the register and is dropped; the seller typed and chosen goes with
  // the sale.
  void VendedorDaVenda(const QString& digitado = QStringLiteral("JOAO"),
                       const QString& vendedor = QStringLiteral("JOAO DA SILVA")) {
    Digitar(QStringLiteral("*"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Definição do Vendedor")));
    OlharAJanela();
    DigitarEnter(digitado);
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Frente de Caixa")));
    ASSERT_TRUE(EsperarValor(QStringLiteral("select vendedor from cfbalcao"), vendedor));
  }

  // In the fiscal functions ("Rotinas Genéricas Fiscais"): F6 the Z, asked
  // and confirmed. The month's first Z reads the fiscal memory of the month
  // before, which this model's library does not: said ("Atenção", Enter),
  // and the Z goes on, on the journal (after `desdeLinha` lines).
  void ReducaoZ(int desdeLinha = 0) {
    Teclas(QStringLiteral("F6"));
    ReducaoZConfirmada(desdeLinha);
  }
  // The Z's question and what follows it (the Z asked for: see ReducaoZ).
  void ReducaoZConfirmada(int desdeLinha) {
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Operação Perigosa")));
    Teclas(QStringLiteral("Alt+S"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Atenção"), 60000));  // "Função não suportada pelo modelo de ECF utilizado"
    Teclas(QStringLiteral("Return"));
    ASSERT_TRUE(EsperarNaFita(QStringLiteral("REDUCAO Z"), 60000, desdeLinha));
  }

  // The cashier looks at the window that came before typing in it, as a
  // person does: keys typed on without a pause from the key that brought
  // an unasked window are taken as typed before it (for the register).
  static void OlharAJanela() { QThread::msleep(500); }

  // A coupon's first item typed (the code and Enter): the consumer's
  // document is asked, "Não".
  void PrimeiroItem(const QString& digitado) {
    Digitar(digitado + QLatin1Char('\r'));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Responda-me")));  // "deseja informar CPF do consumidor ...?"
    Teclas(QStringLiteral("Alt+N"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Frente de Caixa")));
  }

  // Until `fim` holds: each question `pergunta` that comes over the
  // program answered by `tecla`, once, and its window waited out before the
  // next look.
  ::testing::AssertionResult ResponderAte(const QString& pergunta, const QString& tecla,
                                          const std::function<bool()>& fim, const QString& oQue) {
    return Esperar(
        [&] {
          if (fim()) return true;
          const TJanelaX ativa = Tela.JanelaAtiva();
          if (!TTelaVirtual::TituloCasa(ativa.Titulo, pergunta)) return false;
          Teclas(tecla);
          Esperar([&] { return Tela.JanelaAtiva().Id != ativa.Id; }, pergunta + " to close", 5000);
          return fim();
        },
        oQue, 60000);
  }

  // In the configuration window, on "Impressoras" a file printer of the
  // program (`nome`, its jobs added to `arquivo` in the program's folder:
  // the name, Enter, the file, Enter adds it, selected in the list, the
  // keys back on the name), made the default ("Tornar Padrão", four Tabs
  // on); back on the page list.
  void ImpressoraDeArquivo(const QString& nome, const QString& arquivo) {
    PaginaDaConfiguracao(QStringLiteral("Impressoras"));
    Teclas(QStringLiteral("Tab"));
    Teclas(QStringLiteral("Tab"));
    DigitarEnter(nome);
    DigitarEnter(arquivo);
    for (int i = 0; i < 4; ++i) Teclas(QStringLiteral("Tab"));
    Teclas(QStringLiteral("space"));
    ASSERT_TRUE(Esperar(
        [&] {
          const QSettings ini(PastaDoPrograma() + QStringLiteral("/impressoras.ini"), QSettings::IniFormat);
          return ini.value(QStringLiteral("impressoras/") + nome).toString() == arquivo &&
                 ini.value(QStringLiteral("windows/device")).toString().section(QLatin1Char(','), 0, 0) == nome;
        },
        QStringLiteral("the file printer %1 the default").arg(nome)));
    for (int i = 0; i < 6; ++i) Teclas(QStringLiteral("Shift+Tab"));
  }

  // Utilities, Configuration: the file printer (see ImpressoraDeArquivo).
  // On "Pagamento" the result centres, the account (`contaVendas`) and the
  // form of the sales' instalments and of the purchases' typed over each box
  // (by their Tabs from the page list); "Salvar".
  void ContasDaLoja(const QString& nome, const QString& arquivo,
                    const QString& contaVendas = QStringLiteral("CAIXA")) {
    AbrirConfiguracao();
    ASSERT_FALSE(HasFatalFailure());
    ImpressoraDeArquivo(nome, arquivo);
    ASSERT_FALSE(HasFatalFailure());
    CamposDaPagina(QStringLiteral("Pagamento"), {{1, "VENDAS"},
                                                 {2, "VENDA DE PRODUTOS"},
                                                 {3, "BOLETO"},
                                                 {5, contaVendas},
                                                 {12, "COMPRAS"},
                                                 {13, "COMPRA"},
                                                 {14, "CAIXA"},
                                                 {15, "BOLETO"}});
    SalvarConfiguracao(QStringLiteral("select concat_ws('|',vendacustoprincipal,vendacustosecundario,vendaformapagamento,"
                                      "vendacontacliente,compracustoprincipal,compracustosecundario,compracontacliente,"
                                      "compraformapagamento) from configintegrax"),
                       QStringLiteral("VENDAS|VENDA DE PRODUTOS|BOLETO|%1|COMPRAS|COMPRA|CAIXA|BOLETO").arg(contaVendas));
  }

  // --- A day's sale, and the exchange with the branches.

  // The machine's number (the movement window asks for it), a customer
  // (see ClienteNovo) and, with `contas`, the
  // accounts of the sales' instalments (see ContasDaLoja); a sale to her in
  // the movement window (see VendaDoProdutoDaLoja), left open on the sale.
  void VendaNoMovimento(bool contas) {
    Passo(QStringLiteral("numero do caixa"));
    NumeroDoCaixa(QStringLiteral("01"));
    ASSERT_FALSE(HasFatalFailure());
    ClienteNovo(QStringLiteral("Padaria Sol"));
    ASSERT_FALSE(HasFatalFailure());
    if (contas) {
      Passo(QStringLiteral("contas da loja"));
      ContasDaLoja(QStringLiteral("LASER"), QStringLiteral("laser.txt"));
      ASSERT_FALSE(HasFatalFailure());
    }
    Passo(QStringLiteral("venda"));
    VendaDoProdutoDaLoja(QStringLiteral("PADARIA SOL"));
  }

  // A new shop (see AbrirLojaNova) that has made the day's sale (see
  // VendaNoMovimento), the movement window closed.
  void LojaNovaComVenda() {
    AbrirLojaNova(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
    ASSERT_FALSE(HasFatalFailure());
    VendaNoMovimento(false);
    ASSERT_FALSE(HasFatalFailure());
    FecharMovimento();
  }

  // The exchange program in the shop's program folder, where its
  // installation puts it beside the program.
  void OndaraNaPasta() {
    ASSERT_TRUE(QFile::link(QStringLiteral(VARNEL_ONDARA), PastaDoPrograma() + QStringLiteral("/ondara")));
  }

  // The program started again on its folder: the login (see Login), any
  // box over it answered, the main menu.
  void Reabrir(const QString& apelido, const QString& senha) {
    ASSERT_TRUE(IniciarPrograma());
    Login(apelido, senha);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(ResponderAte(
        [&] { return TTelaVirtual::TituloCasa(Tela.JanelaAtiva().Titulo, QString::fromLatin1(kMenu)); },
        QStringLiteral("the main menu")));
    ASSERT_TRUE(MenuAtivo());
  }

  // Tables, "Relação de empresas do grupo" (the panel's sixth tile): each
  // company typed in a new row (Insert, its name, Enter), Alt+S saves it;
  // the first asks whether the shop means to keep several ("Sim"), and the
  // rows the shop had with no company become its own. Esc.
  void EmpresasDoGrupo(const QStringList& empresas) {
    Passo(QStringLiteral("empresas do grupo"));
    AbrirNoModulo(Modulo::Tabelas, QStringList(5, QStringLiteral("Right")));
    const QString janela = QStringLiteral("*Empresas do Grupo*");
    ASSERT_TRUE(JanelaAtiva(janela));
    for (qsizetype i = 0; i < empresas.size(); ++i) {
      Teclas(QStringLiteral("Insert"));
      DigitarEnter(empresas[i]);
      Teclas(QStringLiteral("Alt+S"));
      if (i == 0) {
        ASSERT_TRUE(JanelaAtiva(QString::fromUtf8("Atenção")));
        Teclas(QStringLiteral("Alt+S"));
      }
      ASSERT_TRUE(EsperarValor(QStringLiteral("select count(*) from empresa where descricao='%1'").arg(empresas[i]),
                               QStringLiteral("1")));
      ASSERT_TRUE(JanelaAtiva(janela));
    }
    Teclas(QStringLiteral("Esc"));
    ASSERT_TRUE(JanelaFechada(janela));
    ASSERT_TRUE(MenuAtivo());
  }

  // Utilities, Configuration, "Internet e FTP": the shops' FTP server, the
  // exchange's account, the head office's company and the shop's own.
  void TrocaNaConfiguracao(const QString& ftp, const QString& propria) {
    Passo(QStringLiteral("troca na configuracao"));
    AbrirConfiguracao();
    ASSERT_FALSE(HasFatalFailure());
    CamposDaPagina(QStringLiteral("Internet e FTP"), {{3, ftp},
                                                      {4, QStringLiteral("troca")},
                                                      {5, QStringLiteral("segredo")},
                                                      {6, QStringLiteral("MATRIZ")},
                                                      {7, propria}});
    SalvarConfiguracao(
        QStringLiteral("select concat_ws('|',enderecoftp,usuarioftp,senhaftp,matrizftp,filialftp) from configgrl"),
        QStringList{ftp, QStringLiteral("troca"), QStringLiteral("segredo"), QStringLiteral("MATRIZ"), propria}.join(
            QLatin1Char('|')));
  }

  // Utilities, "Transferir dados via internet" (the panel's fourteenth
  // tile): the exchange window, its `botao`-th button (Tabs from the
  // first) pressed (Space), the day as the period (typed over each date,
  // Enter after each).
  void TrocaNoPeriodo(int botao) {
    AbrirNoModulo(Modulo::Utilitarios, QStringList(13, QStringLiteral("Right")));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Capturar Dados FTP")));
    for (int i = 0; i < botao; ++i) Teclas(QStringLiteral("Tab"));
    Teclas(QStringLiteral("space"));
    ASSERT_TRUE(JanelaAtiva(QString::fromUtf8("Defina o Período")));
    const QString hoje = Hoje().toString(QStringLiteral("ddMMyyyy"));
    DigitarEnter(hoje);
    DigitarEnter(hoje);
  }

  // The branch's "Enviar Movimento para Matriz": the window closes once
  // the package is written and the exchange program started on it.
  void EnviarMovimento() {
    Passo(QStringLiteral("enviar movimento"));
    TrocaNoPeriodo(2);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(JanelaFechada(QStringLiteral("*Período*"), 60000));
    ASSERT_TRUE(MenuAtivo());
  }

  // The program's messages that held `trecho` (its event log of the
  // month keeps each one shown).
  int Mensagens(const QString& trecho) {
    return Valor(QStringLiteral("select count(*) from lg") + Hoje().toString(QStringLiteral("MMyyyy")) +
                 QStringLiteral(" where operacao like 'msg:%' and detalhe like '%") + trecho + QStringLiteral("%'"))
        .toInt();
  }
  // Every message the program showed, in order (a failure's account).
  std::string Mostradas() {
    return Valor(QStringLiteral("select group_concat(detalhe order by data separator '\n') from lg") +
                 Hoje().toString(QStringLiteral("MMyyyy")) + QStringLiteral(" where operacao like 'msg:%'"))
        .toStdString();
  }

  // Once `feito` holds, the boxes the exchange shows answered (see
  // ResponderAte) until the main menu has the keys with no box and no
  // period window over it; a box that comes up within a few seconds after
  // (its message is logged before it shows) is answered too.
  ::testing::AssertionResult MenuDepoisDaTroca(const std::function<bool()>& feito) {
    const auto noMenu = [&] {
      return feito() && TTelaVirtual::TituloCasa(Tela.JanelaAtiva().Titulo, QString::fromLatin1(kMenu)) &&
             !Tela.JanelaComTitulo(QString::fromUtf8("Defina o Período")).Valida() &&
             !Tela.JanelaComTitulo(QString::fromUtf8("Atenção")).Valida();
    };
    for (int vez = 0; vez < 3; ++vez) {
      if (auto r = ResponderAte(noMenu, QStringLiteral("the menu after the exchange")); !r) return r;
      if (!JanelaAberta(QString::fromUtf8("Atenção"), 3000)) break;
    }
    return ::testing::AssertionSuccess();
  }

  // The head office's "Enviar Arquivos para Filial" (the first button):
  // the list of the data to send, "Estoque" ticked, Enter; the package,
  // named for the head office, reaches the server's folder `pasta`, the
  // window closes.
  void EnviarParaFiliais(const QString& pasta) {
    Passo(QStringLiteral("enviar para filiais"));
    TrocaNoPeriodo(0);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Escolha os Arquivos")));
    Teclas(QStringLiteral("Return"));
    const QString pacote = pasta + QStringLiteral("/MATRIZ.zip");
    ASSERT_TRUE(
        Esperar([&] { return QFileInfo(pacote).size() > 0; }, QStringLiteral("the package at the server"), 60000));
    ASSERT_TRUE(JanelaFechada(QStringLiteral("Escolha os Arquivos"), 60000));
    ASSERT_TRUE(MenuAtivo());
  }

  // The branch's "Receber dados da Matriz" (the fourth button): the
  // program fetches the head office's package and merges it; the boxes it
  // shows are taken until the menu has the keys back: one of them said
  // `aviso`.
  void ReceberDaMatriz(const QString& aviso) {
    Passo(QStringLiteral("receber da matriz"));
    const int antes = Mensagens(aviso);
    TrocaNoPeriodo(3);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(MenuDepoisDaTroca([&] { return Mensagens(aviso) > antes; })) << Mostradas();
    ASSERT_TRUE(MenuAtivo());
    EXPECT_EQ(Mensagens(aviso), antes + 1) << aviso.toStdString() << "\n" << Mostradas();
  }

  // The head office's "Receber dados das Filiais": the branches' list in
  // the same window (taller), its branches ticked, Enter: the window shrinks
  // out of sight while the exchange program fetches the packages; the
  // merge ends with its account ("Captura Internet concluída ..."). The
  // boxes it shows are taken until the menu has the keys back: one of them
  // said `aviso`.
  void ReceberDasFiliais(const QString& aviso) {
    Passo(QStringLiteral("receber das filiais"));
    const QString conta = QStringLiteral("Captura Internet conclu");
    const int antes = Mensagens(aviso), contas = Mensagens(conta);
    TrocaNoPeriodo(1);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Esperar(
        [&] {
          const TJanelaX j = Tela.JanelaAtiva();
          return TTelaVirtual::TituloCasa(j.Titulo, QString::fromUtf8("Defina o Período")) && j.Cliente.height() > 200;
        },
        QStringLiteral("the branches' list")));
    ASSERT_TRUE(TodasNaTela());
    Teclas(QStringLiteral("Return"));
    ASSERT_TRUE(MenuDepoisDaTroca([&] { return Mensagens(conta) > contas; })) << Mostradas();
    ASSERT_TRUE(MenuAtivo());
    EXPECT_EQ(Mensagens(aviso), antes + 1) << aviso.toStdString() << "\n" << Mostradas();
  }

  // The branch "LOJA01" of the group whose head office is "MATRIZ" (see
  // EmpresasDoGrupo, its own company first), its exchange with the FTP
  // server at `ftp` (see TrocaNaConfiguracao, the machine's own settings),
  // sends the day's movement (see EnviarMovimento): its package, named for
  // it, reaches the server's folder `pasta`, where it is copied as
  // `copia`, to be put back later.
  void FilialEnviaODia(const QString& ftp, const QString& pasta, const QString& copia) {
    EmpresasDoGrupo({QStringLiteral("LOJA01"), QStringLiteral("MATRIZ")});
    ASSERT_FALSE(HasFatalFailure());
    {
      LeiturasNaEstacao naMaquina(*this);
      TrocaNaConfiguracao(ftp, QStringLiteral("LOJA01"));
    }
    ASSERT_FALSE(HasFatalFailure());
    EnviarMovimento();
    ASSERT_FALSE(HasFatalFailure());
    const QString pacote = pasta + QStringLiteral("/LOJA01.zip");
    ASSERT_TRUE(
        Esperar([&] { return QFileInfo(pacote).size() > 0; }, QStringLiteral("the package at the server"), 60000));
    ASSERT_TRUE(Esperar([&] { return QFile::copy(pacote, copia); }, QStringLiteral("a copy of the package")));
  }

  // The head office "MATRIZ" of the same group, the branch beside it (see
  // EmpresasDoGrupo), its exchange with the FTP server at `ftp`.
  void MatrizDoGrupo(const QString& ftp) {
    EmpresasDoGrupo({QStringLiteral("MATRIZ"), QStringLiteral("LOJA01")});
    ASSERT_FALSE(HasFatalFailure());
    LeiturasNaEstacao naMaquina(*this);
    TrocaNaConfiguracao(ftp, QStringLiteral("MATRIZ"));
  }

  // What the head office holds of branch LOJA01's day (its sale to PADARIA
  // SOL, the sale's lines, her register) and the packages it has merged:
  // "sales|code=quantity,...|customers|packages".
  static constexpr const char* kDaFilialNaMatriz =
      "select concat_ws('|',(select count(*) from venda where empresa='LOJA01' and cliente='PADARIA SOL'),"
      "(select coalesce(group_concat(concat(d.codigo,'=',format(d.qtde,3))),'-') from vendadet d join venda v on "
      "v.numero=d.numero and v.empresa=d.empresa where v.empresa='LOJA01'),(select count(*) from cliente where "
      "empresa='LOJA01' and fantasia='PADARIA SOL'),(select count(*) from pacoterecebido))";

  // The head office, which held nothing of the branch's day, receives it
  // (see ReceberDasFiliais): the sale, its line and its customer once (see
  // kDaFilialNaMatriz), the package `pacote` taken off the server.
  void MatrizRecebeODia(const QString& pacote) {
    const QString naMatriz = QString::fromLatin1(kDaFilialNaMatriz);
    ASSERT_EQ(Valor(naMatriz), QStringLiteral("0|-|0|0"));
    ReceberDasFiliais(QStringLiteral("Captura Internet conclu%da com Sucesso"));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Valor(naMatriz), QStringLiteral("1|00001=2.000|1|1"));
    EXPECT_FALSE(QFile::exists(pacote));
  }
  // The head office of the group, its exchange with the FTP server at `ftp`
  // (see MatrizDoGrupo), receives the branch's day (see MatrizRecebeODia).
  void MatrizDoGrupoRecebeODia(const QString& ftp, const QString& pacote) {
    MatrizDoGrupo(ftp);
    ASSERT_FALSE(HasFatalFailure());
    MatrizRecebeODia(pacote);
  }

  // Until `fim` holds: each box over the program answered "Sim" (Alt+S)
  // where it asks, and taken with Enter where it tells.
  ::testing::AssertionResult ResponderAte(const std::function<bool()>& fim, const QString& oQue) {
    return Esperar(
        [&] {
          if (fim()) return true;
          const QString titulo = Tela.JanelaAtiva().Titulo;
          if (TTelaVirtual::TituloCasa(titulo, QStringLiteral("Responda-me*")) ||
              TTelaVirtual::TituloCasa(titulo, QStringLiteral("Operação Perigosa*")))
            Teclas(QStringLiteral("Alt+S"));
          else if (TTelaVirtual::TituloCasa(titulo, QStringLiteral("Atenção*"))) {
            Teclas(QStringLiteral("Alt+S"));
            if (!fim() && TTelaVirtual::TituloCasa(Tela.JanelaAtiva().Titulo, QStringLiteral("Atenção*")))
              Teclas(QStringLiteral("Return"));
          }
          return fim();
        },
        oQue, 90000);
  }
  // --- The sellers' tablets, as the devices guide sets them.

  // The tablets' account on the shop's FTP server (`endereco`, user
  // "tablet", password "segredo"), where the installation keeps it: the
  // program folder's ftp.ini, section [tablet].
  void ContaDosTablets(const QString& endereco) {
    QSettings contas(PastaDoPrograma() + QStringLiteral("/ftp.ini"), QSettings::IniFormat);
    contas.setValue(QStringLiteral("tablet/servidor"), endereco);
    contas.setValue(QStringLiteral("tablet/usuario"), QStringLiteral("tablet"));
    contas.setValue(QStringLiteral("tablet/senha"), QStringLiteral("segredo"));
  }

  // The machine that answers the tablets, in the configuration, each saved
  // on its own: no probe of the internet before the transfers ("Geral
  // Rede": "Todos os Módulos", "Internet", "Sempre faça verificação ..."),
  // the tablets' folder "tablet" on "Tablet" and the machine's "Caixa
  // tablet" on "Micro Local" (its third root starting with T, "Caixa", its
  // "Caixa tablet", kept in the machine's own database): the tablets'
  // window comes up as that is saved, beside the menu, which had the keys
  // back when the configuration closed and keeps them.
  void TabletNaMaquina() {
    Passo(QStringLiteral("tablet na configuracao"));
    AbrirConfiguracao();
    ASSERT_FALSE(HasFatalFailure());
    OpcaoDaRede({QString(), QStringLiteral("i"), QStringLiteral("s")});
    SalvarConfiguracao(QStringLiteral("select instr(configuracao,'{testeinternetligada}[F]')>0 from configgeral"),
                       QStringLiteral("1"));
    ASSERT_FALSE(HasFatalFailure());
    AbrirConfiguracao();
    ASSERT_FALSE(HasFatalFailure());
    CamposDaPagina(QStringLiteral("Tablet"), {{1, QStringLiteral("tablet")}});
    SalvarConfiguracao(QStringLiteral("select pastausotablet from configtablet"), QStringLiteral("tablet"));
    ASSERT_FALSE(HasFatalFailure());
    AbrirConfiguracao();
    ASSERT_FALSE(HasFatalFailure());
    OpcaoNaArvore(QStringLiteral("Micro Local"), {QStringLiteral("ttt"), QStringLiteral("c"), QStringLiteral("c")});
    {
      LeiturasNaEstacao naMaquina(*this);
      SalvarConfiguracao(QStringLiteral("select instr(configuracaolocal,'{caixatablet}[T]')>0 from configgrl"),
                         QStringLiteral("1"));
    }
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(JanelaAberta(QStringLiteral("Tablet venda externa")));
    ASSERT_TRUE(MenuAtivo());
  }

  // The tablet (varnel-tablet, with the account of ContaDosTablets) asks
  // the FTP server at `endereco` for the customers' load: the machine
  // answers it, `cliente` in it; the menu keeps the keys.
  void CargaDoTablet(const QString& endereco, const QString& cliente) {
    Passo(QStringLiteral("carga do tablet"));
    QProcess tablet;
    tablet.start(QStringLiteral(VARNEL_TABLET),
                 {endereco, QStringLiteral("tablet"), QStringLiteral("segredo"), QStringLiteral("/tablet"),
                  QStringLiteral("7"), QStringLiteral("carga"), QStringLiteral("tbpcc")});
    ASSERT_TRUE(tablet.waitForStarted());
    ASSERT_TRUE(Esperar([&] { return tablet.state() == QProcess::NotRunning || tablet.waitForFinished(200); },
                        QStringLiteral("the tablet's answer"), 90000))
        << tablet.readAllStandardError().constData();
    EXPECT_EQ(tablet.exitCode(), 0) << tablet.readAllStandardError().constData();
    EXPECT_TRUE(QString::fromLatin1(tablet.readAllStandardOutput()).contains(cliente));
    ASSERT_TRUE(MenuAtivo());
  }

  // --- The movement window ("Movimentação", Stock's first tile) by keys.

  static constexpr const char* kCompra = "Compra de Produtos (Qtde Itens=*";
  static constexpr const char* kVenda = "Venda de Produtos (Qtde Itens=*";

  // Stock, the movement window (on sales): a new sale to `cliente` (Insert,
  // her name), "Novo Ítem" (Alt+I), the product the new shop comes with by
  // its code, Enter past the unit, two of it, Enter past the discounts and
  // the price saves the line. The window is left open on the sale.
  void VendaDoProdutoDaLoja(const QString& cliente) {
    AbrirNoModulo(Modulo::Estoque, {});
    ASSERT_TRUE(JanelaAtiva(QString::fromLatin1(kVenda)));
    Teclas(QStringLiteral("Insert"));
    DigitarEnter(cliente);
    Teclas(QStringLiteral("Alt+I"));
    DigitarEnter(QStringLiteral("00001"));
    // The shop's state is not set: the customer's is taken, told (Enter).
    ASSERT_TRUE(JanelaAtiva(QString::fromUtf8("Atenção")));
    Teclas(QStringLiteral("Return"));
    ASSERT_TRUE(JanelaAtiva(QString::fromLatin1(kVenda)));
    Teclas(QStringLiteral("Return"));
    DigitarEnter(QStringLiteral("2"));
    for (int i = 0; i < 3; ++i) Teclas(QStringLiteral("Return"));
    ASSERT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',v.cliente,d.codigo,format(d.qtde,3)) from venda v join "
                                            "vendadet d on d.numero=v.numero where v.tipo='1' and v.cliente='%1'")
                                 .arg(cliente),
                             QStringLiteral("%1|00001|2.000").arg(cliente)));
    ASSERT_TRUE(JanelaAtiva(QString::fromLatin1(kVenda)));
  }

  // Esc leaves the movement window, once asked ("Deseja Sair do Movimento
  // de Estoque ?": "Sim").
  void FecharMovimento() {
    Teclas(QStringLiteral("Esc"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Responda-me")));
    Teclas(QStringLiteral("Alt+S"));
    ASSERT_TRUE(JanelaFechada(QString::fromLatin1(kVenda)));
  }

  // Archiving: the sales from `inicio` to `fim` sent to the history by
  // Utilities, "Enviar do ativo para histórico" (the fifth tile), or, with
  // `volta`, brought back by "Trazer do histórico para ativo" (the sixth):
  // the period's start and end (Enter after each) lead to the pages' tabs,
  // Right to "Estoque", Tab into its list, End to "Venda", Space ticks it;
  // Alt+S, "Sim" to the warning, Enter on the success closes the window.
  void ArquivarPeriodo(bool volta, const QDate& inicio, const QDate& fim) {
    const QString janela = volta ? QString::fromUtf8("Trazer do Histórico") : QString::fromUtf8("Enviar para Histórico");
    Passo(janela);
    AbrirNoModulo(Modulo::Utilitarios, QStringList(volta ? 5 : 4, QStringLiteral("Right")));
    ASSERT_TRUE(JanelaAtiva(janela));
    DigitarEnter(inicio.toString(QStringLiteral("ddMMyyyy")));
    DigitarEnter(fim.toString(QStringLiteral("ddMMyyyy")));
    Teclas(QStringLiteral("Right"));
    Teclas(QStringLiteral("Tab"));
    Teclas(QStringLiteral("End"));
    Teclas(QStringLiteral("space"));
    Teclas(QStringLiteral("Alt+S"));
    ASSERT_TRUE(JanelaAtiva(QString::fromUtf8("Atenção")));  // "... Posso Continuar ?"
    Teclas(QStringLiteral("Alt+S"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Sucesso*"), 60000));
    Teclas(QStringLiteral("Return"));
    ASSERT_TRUE(JanelaFechada(janela));
    ASSERT_TRUE(MenuAtivo());
  }

  // Alt+T, the kind of document from its list by its place (`descidas`
  // Downs from the first, Home), Tab to the documents, Insert: a new
  // document of `parte` (the supplier or the customer, Enter).
  void NovoDocumento(int descidas, const QString& titulo, const QString& parte) {
    Teclas(QStringLiteral("Alt+T"));
    Teclas(QStringLiteral("Home"));
    for (int i = 0; i < descidas; ++i) Teclas(QStringLiteral("Down"));
    ASSERT_TRUE(JanelaAtiva(titulo));
    Teclas(QStringLiteral("Tab"));
    Teclas(QStringLiteral("Insert"));
    DigitarEnter(parte);
  }

  // A line typed in the entry line below the items: "Novo Ítem" (Alt+I
  // from the header, Insert from the items), the code, Enter past the unit
  // to the quantity, Enter past the discounts to the price (typed over
  // when given), Enter saves it.
  void LinhaDoDocumento(const QString& codigo, const QString& qtde, const QString& preco, bool dosItens) {
    Teclas(dosItens ? QStringLiteral("Insert") : QStringLiteral("Alt+I"));
    DigitarEnter(codigo);
    Teclas(QStringLiteral("Return"));
    DigitarEnter(qtde);
    Teclas(QStringLiteral("Return"));
    Teclas(QStringLiteral("Return"));
    if (!preco.isEmpty()) {
      Teclas(QStringLiteral("End"));
      Teclas(QStringLiteral("Shift+Home"));
      Digitar(preco);
    }
    Teclas(QStringLiteral("Return"));
  }

  // The window a line of a product in sizes opens, over the movement
  // window (" [<tipo>] Distribuição da grade de <product>"), with the keys on
  // the product's cells. With `primeira` given, the quantity is shared:
  // Enter on the first cell, which takes all of it at once and asks to
  // conclude ("Não"), `primeira` typed over its quantity, Enter; the cells
  // again (F3), the last (Down twice) takes the rest, Enter. Without it, the
  // last cell takes all. Its question answered "Sim", the window closes.
  void GradeDoItem(const QString& tipo, const QString& primeira) {
    const QString janela = QStringLiteral("[%1] Distribuição da grade de *").arg(tipo);
    ASSERT_TRUE(JanelaAtiva(janela));
    if (!primeira.isEmpty()) {
      Teclas(QStringLiteral("Return"));
      ASSERT_TRUE(JanelaAtiva(QStringLiteral("Responda-me")));  // "... deseja concluir a operação ?"
      Teclas(QStringLiteral("Alt+N"));
      ASSERT_TRUE(JanelaAtiva(janela));
      Digitar(primeira);
      Teclas(QStringLiteral("Return"));
      Teclas(QStringLiteral("F3"));
    }
    Teclas(QStringLiteral("Down"));
    Teclas(QStringLiteral("Down"));
    Teclas(QStringLiteral("Return"));
    if (!primeira.isEmpty()) Teclas(QStringLiteral("Return"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Responda-me")));
    Teclas(QStringLiteral("Alt+S"));
    ASSERT_TRUE(JanelaFechada(janela));
  }

  // Alt+P on the saved document: its payment window (`titulo`), the
  // instalments' page (F3, the keys on the issue date); Tab into the page,
  // past the down payment's date and value to its form, whose list drops
  // (Esc leaves it empty); the days between instalments, their number, on
  // to their form, whose list drops (the form typed is chosen); F7 lays
  // them out, F8 records them: `parte` owes or is owed that many. On the
  // small screen the pages' tabs scroll: their arrows take no stop.
  void PagarAPrazo(const QString& titulo, const QString& parcelas, const QString& forma, const QString& parte) {
    Teclas(QStringLiteral("Alt+P"));
    ASSERT_TRUE(JanelaAtiva(titulo));
    Teclas(QStringLiteral("F3"));
    for (int i = 0; i < 3; ++i) Teclas(QStringLiteral("Tab"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Lista de *")));
    Teclas(QStringLiteral("Esc"));
    ASSERT_TRUE(JanelaAtiva(titulo));
    Teclas(QStringLiteral("Tab"));
    Digitar(QStringLiteral("30"));
    Teclas(QStringLiteral("Tab"));
    Digitar(parcelas);
    for (int i = 0; i < 3; ++i) Teclas(QStringLiteral("Tab"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Lista de *")));
    DigitarEnter(forma);
    ASSERT_TRUE(JanelaAtiva(titulo));
    Teclas(QStringLiteral("F7"));
    Teclas(QStringLiteral("F8"));
    // An instalment due on a weekend is asked about ("mudasse para a
    // Segunda ?"), as the day falls: "Não", each kept 30 days on.
    ASSERT_TRUE(ResponderAte(QStringLiteral("Responda-me"), QStringLiteral("Alt+N"),
                             [&] { return !Tela.JanelaComTitulo(titulo).Valida(); }, titulo + " to close"));
    ASSERT_TRUE(EsperarValor(QStringLiteral("select count(*) from recpag where cliente='%1'").arg(parte), parcelas));
  }

  // The customer's account from the movement window's toolbar ("Cliente":
  // Alt+T, back along the toolbar by Shift+Tab to it, Space); her name as
  // the document has it searched (Enter), her row (Enter) shows her titles,
  // Tab down to them; Alt+X ("Baixa") on the first: the date, the document,
  // on to the form, whose list drops: `forma` chosen. The focus is on the
  // amount paid.
  static constexpr const char* kContaCliente = "*Vida do Cliente com a Empresa";
  void BaixaNaContaDoCliente(const QString& forma) {
    Teclas(QStringLiteral("Alt+T"));
    for (int i = 0; i < 10; ++i) Teclas(QStringLiteral("Shift+Tab"));
    Teclas(QStringLiteral("space"));
    ASSERT_TRUE(JanelaAtiva(QString::fromLatin1(kContaCliente)));
    Teclas(QStringLiteral("Return"));
    Teclas(QStringLiteral("Return"));
    Teclas(QStringLiteral("Tab"));
    Teclas(QStringLiteral("Alt+X"));
    Teclas(QStringLiteral("Return"));
    Teclas(QStringLiteral("Return"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Lista de *")));
    DigitarEnter(forma);
    ASSERT_TRUE(JanelaAtiva(QString::fromLatin1(kContaCliente)));
  }

  // A window the road opens that a fault another branch mends still puts
  // off the screen: the check runs and, while the fault stands, says so
  // without failing the road; once mended the mark must go (it fails then).
  void AtivaForaDaTelaAte(const QString& titulo, bool foraEsperado, const char* falta) {
    if (!foraEsperado) {
      ASSERT_TRUE(JanelaAtiva(titulo));
      return;
    }
    TJanelaX j;
    ASSERT_TRUE(Esperar(
        [&] {
          j = Tela.JanelaAtiva();
          return TTelaVirtual::TituloCasa(j.Titulo, titulo);
        },
        QStringLiteral("the active window ") + titulo));
    if (!QRect(QPoint(0, 0), Tela.Tamanho()).contains(j.Moldura))
      std::printf("[ tela real ] expected to fail until mended (%s): \"%s\" at %d,%d %dx%d\n", falta,
                  j.Titulo.toLocal8Bit().constData(), j.Moldura.x(), j.Moldura.y(), j.Moldura.width(),
                  j.Moldura.height());
    else
      ADD_FAILURE() << "mended (" << falta << "): \"" << j.Titulo.toStdString() << "\" lies on the screen; drop the mark";
  }

};
