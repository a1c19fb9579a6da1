/*
 * Builds the hub object that the rest of the program reaches through FormProceda, and brings the
 * program up to working database connections. The constructor sets the folder, timers and
 * callbacks; FormCreate then runs the start in a fixed order: pictures, machine data, local
 * server, connections, country profile and module catalogue. Two facts steer most of it: the
 * program folder, from which paths and database names are derived, and IpServidor, whose empty
 * text means that this machine has no separate server. A start that cannot connect ends by
 * exception, EAbort where the user has already been told.
 */
#include "shared/proceda.h"

#include "platform/volumes.h"
#include "shared/disco_caps.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QLocale>
#include <QMap>
#include <QTextStream>

#include "platform/aplicacao.h"
#include "shared/contador.h"
#include "platform/inicio_windows.h"
#include "platform/servidor_privado.h"
#include "shared/dados/notificador.h"
#include "shared/mensagem.h"
#include "shared/pastas_trabalho.h"
#include "shared/variaveis.h"
#include "shared/vizinhos.h"

// Set by the constructor and cleared by the destructor, so code that can run before or after the
// hub's life must test it.
TFormProceda* FormProceda = nullptr;
QString FiltroEmpresasVisiveis;

// A reference and not a copy: a value written through this name or through the session is seen by
// both.
double& DescontoPercentualUsuario = Sessao().DescontoPercentualUsuario;

namespace {

// Bare names; arquivoPrograma puts the program folder before them.
const QString kDataLocation = QStringLiteral("varnel.ini");
const QString kCredenciais = QStringLiteral("talsql.ini");
const QString kPerfil = QStringLiteral("Perfil.ini");
const QString kSite = QStringLiteral("sitevarnel.ini");

// The first lines of a small text file (Latin-1); empty when it can't be read.
QStringList lerLinhas(const QString& caminho, int maximo) {
  QStringList r;
  QFile f(caminho);
  if (!f.open(QIODevice::ReadOnly)) return r;
  // At most the requested number of lines is read. Callers fetch them with value(n), so a missing
  // file, an empty one and one that is too short all read as empty text.
  while (!f.atEnd() && r.size() < maximo) {
    QByteArray l = f.readLine();
    while (l.endsWith('\n') || l.endsWith('\r')) l.chop(1);
    r << QString::fromLatin1(l);
  }
  return r;
}

}  // namespace

TFormProceda::TFormProceda(const QString& pastaPrograma, QWidget* parent) : QWidget(parent) {
  setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool);
  FormProceda = this;
  // An empty argument means the folder of the executable; a given folder is made absolute, so that
  // paths built from it do not depend on the current folder.
  const QString pasta = pastaPrograma.isEmpty() ? PastaExecutavel() : QDir(pastaPrograma).absolutePath();
  // On this platform the "drive" part is empty and the folder is the whole path.
  DriveLocal.Text.clear();
  DiretorioPravelo.Text = pasta;
  NomePastaSistema = QFileInfo(pasta).fileName();
  // The program keeps the printer settings of this machine in its folder.
  SistemaImpressao::DefinirPasta(pasta);

  // Intervals in milliseconds: 25000 is 25 seconds and 300000 is 5 minutes. They are only set here
  // and each timer is left stopped, so whoever needs one has to start it.
  const struct {
    QTimer* timer;
    int intervalo;
  } timers[] = {{&TempoReplicacao, 25000}, {&Relogio, 60000},           {&BloqueioAtualizacao, 50000},
                {&TempoAlerta, 300000},    {&TimerQuorel, 3000},        {&TimerSaidaQuorellAlerta, 250000},
                {&TempoFilme, 100000000},  {&TempoInternet, 20000},     {&Ativador, 1000000}};
  for (const auto& t : timers) {
    t.timer->setInterval(t.intervalo);
    t.timer->stop();
  }
  // The data core's own declarations run under the hub, and what its
  // routines must show goes through the program's message box.
  m_contexto = this;
  IdFTP1 = std::make_unique<TTransferenciaFtp>();
  LigarNotificador();
  DefinirNomesBancos();
  ligarTimers();
}

// Gives the data core its ways to reach the user, so that it needs no window code of its own. Only
// Aviso captures this object, which is why the destructor clears that one.
void TFormProceda::LigarNotificador() {
  TNotificador& n = Notificador();
  n.Mensagem = [](const QString& texto, const QString& titulo, const QString& tipo, int cor) {
    return MostrarMensagem(texto, titulo, tipo, 0, cor);
  };
  n.Aviso = [this](const QString& texto) { Aviso(texto); };
  // Qt stacks override cursors, so each call with true needs one with false, or the wait cursor
  // stays on.
  n.Espera = [](bool ligada) {
    if (ligada)
      QApplication::setOverrideCursor(Qt::WaitCursor);
    else
      QApplication::restoreOverrideCursor();
  };
  n.Eventos = [] { QCoreApplication::processEvents(); };
}

QString TFormProceda::NomeModuloAtivo() const { return Variaveis ? Variaveis->NomeModulo : QString(); }

// The registered closing routines run first, in reverse order, while the members and FormProceda
// still exist; the global pointer is cleared only after them.
TFormProceda::~TFormProceda() {
  // The last made goes first.
  for (auto a = m_aoEncerrar.rbegin(); a != m_aoEncerrar.rend(); ++a) (*a)();
  // The program ended normally: its running marker goes.
  QFile::remove(ArquivoMarcador());
  // Cleared only when it still points here, so that destroying an older hub does not take away a
  // newer one.
  if (FormProceda == this) FormProceda = nullptr;
  Notificador().Aviso = nullptr;
}

QString TFormProceda::arquivoPrograma(const QString& nome) const { return PastaPrograma() + QLatin1Char('/') + nome; }

// The database name is the last folder of the program path, cut to the given length and
// lower-cased: "/opt/Varnel/" with a maximum of 4 gives "varn". Trailing separators go first, as
// otherwise the last part would be empty. Without any separator lastIndexOf gives -1 and the whole
// text is used.
QString TFormProceda::NomeBanco(int maximo) const {
  QString pasta = DiretorioPravelo.Text;
  while (pasta.endsWith(QLatin1Char('/')) || pasta.endsWith(QLatin1Char('\\'))) pasta.chop(1);
  const int barra = int(std::max(pasta.lastIndexOf(QLatin1Char('/')), pasta.lastIndexOf(QLatin1Char('\\'))));
  return pasta.mid(barra + 1).left(maximo).toLower();
}

// Derives the names and flags of the connections from the program folder and IpServidor. It has to
// run again after either changes, which is why the start calls it more than once. The work
// database is the main name plus "tmp": "varnel" goes with "varneltmp".
void TFormProceda::DefinirNomesBancos() {
  const QString local = NomeBancoLocal();
  const QString rede = NomeBancoRede();
  VarnelLocal.Database = local;
  Tmp.Database = local + QStringLiteral("tmp");
  VarnelRede.Database = rede;
  TmpRede.Database = rede + QStringLiteral("tmp");
  // Our own databases on our own server are created on first use.
  VarnelLocal.CriarBanco = Tmp.CriarBanco = true;
  // With a server address filled in, the network databases belong to another machine and are not
  // created from here.
  VarnelRede.CriarBanco = TmpRede.CriarBanco = IpServidor.Text.trimmed().isEmpty();
  // A workstation dials its server's address as written, even "127.0.0.1".
  VarnelRede.UsarServidorLocal = TmpRede.UsarServidorLocal = IpServidor.Text.trimmed().isEmpty();
  for (TConexao* c : {&VarnelLocal, &Tmp, &zCriar, &ZComparador}) c->HostName = QStringLiteral("localhost");
}

// ---------------------------------------------------------------------------
// Credentials and connections

QString TFormProceda::CodificaTexto(const QString& texto) {
  // Each character becomes its code in exactly three decimal digits, so the text can be cut back
  // without separators: "Az" gives "065122". A character above 255 does not fit and is stored as a
  // question mark, "063".
  QString r;
  r.reserve(texto.size() * 3);
  for (QChar c : texto) {
    const int codigo = c.unicode() > 255 ? int('?') : int(c.unicode());
    r += QStringLiteral("%1").arg(codigo, 3, 10, QLatin1Char('0'));
  }
  return r;
}

QString TFormProceda::DecodificaTexto(const QString& texto) {
  QString r;
  // Reads whole groups of three: "065122" gives "Az", and one or two digits left over at the end
  // are ignored.
  for (int i = 0; i + 3 <= texto.size(); i += 3) {
    bool ok = false;
    const int codigo = texto.mid(i, 3).toInt(&ok);
    if (!ok || codigo < 0 || codigo > 255) break;  // not our form: what was read so far
    r += QChar(codigo);
  }
  return r;
}

// Reads the database login and hands it to the connections. TipoMicro and IpServidor must be
// settled before, since they decide which connections receive it. Without a credentials file the
// user is root with an empty password.
void TFormProceda::LerConfiguracaoServidor() {
  UsuarioRede.Text = QStringLiteral("root");
  UsuarioLocal.Text = QStringLiteral("root");
  QString senha;
  QString usuario = QStringLiteral("root");

  const QString arquivo = arquivoPrograma(kCredenciais);
  if (QFileInfo::exists(arquivo)) {
    const QStringList linhas = lerLinhas(arquivo, 2);
    const QString primeira = linhas.value(0);
    // Decodes what follows the colon: "senha: 065066" gives "AB". Without a colon indexOf returns
    // -1, so the decoding starts at the first character of the line.
    auto valorApos = [](const QString& linha) {
      const int p = int(linha.indexOf(QLatin1Char(':')));
      return DecodificaTexto(linha.mid(p + 1).left(200).trimmed()).trimmed();
    };
    // Two layouts are accepted. A first line without the word "senha" is the encoded password
    // alone and the user stays root; otherwise the password and the user stand on two labelled
    // lines. A missing or empty user falls back to root below.
    if (!primeira.contains(QLatin1String("senha"))) {
      senha = DecodificaTexto(primeira).trimmed();
    } else {
      senha = valorApos(primeira);
      usuario = linhas.size() > 1 ? valorApos(linhas[1]) : QString();
    }
    UsuarioRede.Text = usuario.isEmpty() ? QStringLiteral("root") : usuario;
    // Only a machine that holds the data itself uses the stored user for its local connections
    // too; a workstation keeps root there.
    if (TipoMicro.Text == QLatin1String("UNICO") || TipoMicro.Text == QLatin1String("SERVIDOR"))
      UsuarioLocal.Text = UsuarioRede.Text;
  }

  // With a separate server the login goes to the two network connections alone, and the local ones
  // keep what they had. In the other case the seven connections below share one password and the
  // local user.
  if (!IpServidor.Text.isEmpty() && IpServidor.Text != IpLocal.Text) {
    for (TConexao* c : {&VarnelRede, &TmpRede}) {
      c->User = UsuarioRede.Text;
      c->Password = senha;
    }
    return;
  }
  for (TConexao* c : {&VarnelCaptura, &VarnelRede, &TmpRede, &VarnelLocal, &Tmp, &ZComparador, &zCriar}) {
    c->Password = senha;
    c->User = UsuarioLocal.Text;
  }
}

// Starts the server in the program folder and returns whether it is running. False also comes
// back, without an error text, when the environment names a server; the same two variables are
// tested in FormCreate, and both places must agree.
bool TFormProceda::IniciarServidorLocal() {
  // The program's own server lives in the program folder; a server named by
  // the environment (a shared one) is not ours to start.
  if (!qEnvironmentVariableIsEmpty("VARNEL_DB_SOCKET") || qEnvironmentVariableIntValue("VARNEL_DB_PORT") > 0)
    return false;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  ServidorPrivado servidor(PastaPrograma() + QStringLiteral("/mysql"));
  // The server of a shop network listens on the network; any other machine
  // on its socket alone.
  const unsigned porta = PortaServidorDaLinha(lerLinhas(arquivoPrograma(kDataLocation), 1).value(0));
  servidor.Rede = porta != 0;
  servidor.PortaRede = porta;
  QString erro;
  const bool ok = servidor.Iniciar(&erro);
  // Kept for the last message of PrepararConexoes, which adds it to tell the user why the server
  // did not start.
  if (!ok) m_erroServidorLocal = erro;
  // The address is set even after a failed start, so later attempts still look for the program's
  // own server.
  DefinirServidorLocal(servidor.Endereco());
  QApplication::restoreOverrideCursor();
  return ok;
}

// Decides from the data-location file whether this machine is a workstation or the server, then
// connects VarnelLocal, starting the local server when needed. It reports failures as it goes and
// throws EAbort when the attempts run out.
void TFormProceda::PrepararConexoes() {
  QString linha;
  const QString arquivo = arquivoPrograma(kDataLocation);
  if (QFileInfo::exists(arquivo)) {
    linha = lerLinhas(arquivo, 1).value(0);
    // The local address taken as the server's makes the comparison below come out equal, so the
    // machine is treated as the server.
    if (linha.contains(QLatin1String("SERVIDOR IP"))) IpServidor.Text = IpLocal.Text;
    if (linha.contains(QLatin1String("IPSERVIDOR"))) {
      const int fim = int(linha.indexOf(QLatin1String("IPLOCAL")));
      // The address starts at position 16, counted from 0, and runs up to "IPLOCAL", or to the end
      // of the line when that word is absent.
      IpServidor.Text = (fim < 0 ? linha.mid(16) : linha.mid(16, fim - 16)).trimmed();
    }
  }
  if (IpServidor.Text.trimmed() != IpLocal.Text.trimmed() && !IpServidor.Text.isEmpty() &&
      !linha.contains(QLatin1String("LOCAL IP"))) {
    TipoMicro.Text = QStringLiteral("ESTACAO");
  } else {
    // Emptying the address is what marks a machine without a separate server: DefinirNomesBancos,
    // LerConfiguracaoServidor, ConectarServidor and FormCreate all test for it. The names and the
    // login are therefore worked out only after this choice.
    IpServidor.Text.clear();
    TipoMicro.Text = QStringLiteral("SERVIDOR");
  }
  DefinirNomesBancos();
  LerConfiguracaoServidor();

  VarnelLocal.Database = NomeBancoLocal();
  const QString senhaLocal = VarnelLocal.Password;
  // The stored login first (root only where no login was set), so that a
  // login of the program's own does not meet "Access denied for root".
  VarnelLocal.User = UsuarioLocal.Text;
  // One attempt: true when the connection is up, otherwise false with the server's message in
  // erro. ErroBanco is caught here so that the steps below can simply try again.
  auto conectar = [this](QString* erro) {
    // The connection the server check opened serves when it went where this
    // one goes.
    if (VarnelLocal.ConectadaComoEsta()) return true;
    try {
      VarnelLocal.Connect();
      return true;
    } catch (const ErroBanco& e) {
      if (erro) *erro = e.Mensagem;
      return false;
    }
  };
  QString erro;
  if (conectar(&erro)) return;
  MostrarMensagem(QStringLiteral("MySql Retornou :") + erro, QStringLiteral("Atenção (03) !!!"), QStringLiteral("OK"));

  // With a stored password the login is tried once more before the server is started; without one
  // the server start comes first. Both ways start it at most twice, with an attempt after each
  // start.
  if (!VarnelRede.Password.isEmpty()) {
    VarnelLocal.User = UsuarioLocal.Text;
    VarnelLocal.Password = senhaLocal;
    if (conectar(&erro)) return;
    // Returns without a local connection and without an exception, so the caller cannot take a
    // normal return as proof that VarnelLocal is connected.
    if (PlataformaNome.Text == QLatin1String("LINUX")) return;
    // The server start waits until the server answers or gives up; a second
    // start is the second chance the Windows package gave its other server program.
    IniciarServidorLocal();
    if (conectar(&erro)) return;
    IniciarServidorLocal();
    if (conectar(&erro)) return;
    MostrarMensagem(ApelidoUsuario.Text + QStringLiteral(", ") + erro, QStringLiteral("Atenção (02Z) !!!"),
                    QStringLiteral("OK"));
    throw EAbort{};
  }
  IniciarServidorLocal();
  if (conectar(&erro)) return;
  MostrarMensagem(erro, QStringLiteral("Atenção (03) !!!"), QStringLiteral("OK"));
  IniciarServidorLocal();
  if (conectar(&erro)) return;
  MostrarMensagem(ApelidoUsuario.Text + QStringLiteral(", não encontrei o Programa ") + DriveLocal.Text +
                      QStringLiteral("/mysql/bin/mariadbd , para Ativar o MY-SQL é ") +
                      QStringLiteral("necessário que você faça a Instalação do Sistema nesta Máquina, para o ser "
                                     "Instalado o My-Sql, por favor verifique e Reentre !!!") +
                      (m_erroServidorLocal.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + m_erroServidorLocal),
                  QStringLiteral("Atenção (03) !!!"), QStringLiteral("OK"));
  throw EAbort{};
}

// Tests the network server. A return with an address set means that the test passed; a failure
// ends in EAbort whatever the user answers. With no address there is nothing to test.
void TFormProceda::ConectarServidor() {
  if (IpServidor.Text.isEmpty()) return;
  LerConfiguracaoServidor();
  VarnelRede.HostName = IpServidor.Text.trimmed();
  VarnelRede.Database = NomeBancoRede();
  VarnelRede.User = UsuarioRede.Text;
  VarnelRede.CriarBanco = false;
  TmpRede.HostName = VarnelRede.HostName;
  TmpRede.Database = NomeBancoRede() + QStringLiteral("tmp");
  TmpRede.User = UsuarioRede.Text;
  TmpRede.CriarBanco = false;
  VarnelRede.UsarServidorLocal = TmpRede.UsarServidorLocal = false;
  QString erro;
  try {
    VarnelRede.Connect();
    // The connection was opened only as a test and is closed again, so the caller has to connect
    // VarnelRede itself, as FormCreate does.
    VarnelRede.Disconnect();
    m_servidorTestado = true;
    return;
  } catch (const ErroBanco& e) {
    erro = e.Mensagem;
  }
  MostrarMensagem(ApelidoUsuario.Text + QStringLiteral(", ") + erro, QStringLiteral("Atenção (02X) !!!"),
                  QStringLiteral("OK"));
  const QString ip = IpServidor.Text;
  const QString nl = QStringLiteral("\r\n");
  const QString texto =
      QStringLiteral("Não consigo Acessar o Servidor de Endereço IP = [") + ip +
      QStringLiteral("], para resolver este problema execute os seguintes passos:") + nl + nl +
      QStringLiteral(" 1 - Verifique se o Servidor ativo") + nl +
      QStringLiteral(" 2 - Se estiver tente se logar outra vez na rede") + nl +
      QStringLiteral(" 3 - Verifique se o Programa já foi ativado no Servidor") + nl +
      QStringLiteral(" 4 - Verifique se FireWall bloqueando o acesso ao IP do servidor de dados ") + nl +
      QStringLiteral(" 5 - Verifique o Service Pack do Windows XP ") + nl +
      QStringLiteral(" 6 - Confirme se o IP do Servidor está Correto [") + ip + QStringLiteral("]") + nl + nl +
      QStringLiteral(" Este é um problema da sua rede local, se você quiser voltar a usar o sistema Local ") +
      QStringLiteral(" será necessário excluir redefinir os parâmetros de Configuração. Vou abrir a Tela de "
                     "Configuração se ") +
      QStringLiteral(" você não sabe executar tal operação click em (não) caso você seja administrador do "
                     "Sistema click em (Sim)");
  const QString resposta = MostrarMensagem(texto, QStringLiteral("Erro de Acesso a Rede (01) !!!"),
                                           QStringLiteral("?"), 0, CorMensagem::Amarelo);
  // Any answer other than "SIM", a closed box included, ends the program. The exception is still
  // needed to unwind the start that is running.
  if (resposta != QLatin1String("SIM")) {
    close();
    EncerrarPrograma(0);
    throw EAbort{};
  }
  if (Vizinhos().ConfigMySql) Vizinhos().ConfigMySql(0, QStringLiteral("EDICAO"));
  // Thrown after the settings window as well: this start was built on the old address and does not
  // go on.
  throw EAbort{};
}

void TFormProceda::CopiarConexaoRede(TConexao& conexao) const { conexao.CopiarDe(VarnelRede); }

// Loads the site address, the file-transfer accounts and the country with its currency. The site
// address is read first because an account without a server of its own falls back to it.
void TFormProceda::CarregaPerfilPais() {
  const QStringList site = lerLinhas(arquivoPrograma(kSite), 1);
  if (!site.value(0).trimmed().isEmpty()) EnderecoSite = site.value(0).trimmed();
  {
    const QSettings contas(arquivoPrograma(QStringLiteral("ftp.ini")), QSettings::IniFormat);
    const auto conta = [&](const QString& secao, QString& servidor, QString& usuario, QString& senha) {
      servidor = contas.value(secao + QStringLiteral("/servidor")).toString().trimmed();
      if (servidor.isEmpty()) servidor = EnderecoSite;
      usuario = contas.value(secao + QStringLiteral("/usuario")).toString();
      senha = contas.value(secao + QStringLiteral("/senha")).toString();
    };
    conta(QStringLiteral("arquivos"), ServidorArquivos, UsuarioServidorArquivos, SenhaServidorArquivos);
    conta(QStringLiteral("tablet"), ServidorTablet, UsuarioTablet, SenhaTablet);
  }

  const QString perfil = arquivoPrograma(kPerfil);
  // A missing profile is written with BRASIL and then read back like any other, so both cases
  // share one path.
  if (!QFileInfo::exists(perfil)) GravaPerfilPais(QStringLiteral("BRASIL"));
  const QString linha = lerLinhas(perfil, 1).value(0);
  if (linha.contains(QLatin1String("Pais=("))) {
    // "Pais=(ANGOLA)" gives "ANGOLA": up to 30 characters after the first parenthesis, with the
    // closing one removed. A line without the mark leaves GlobalPais as it was.
    GlobalPais.Text = linha.mid(linha.indexOf(QLatin1Char('(')) + 1).left(30).remove(QLatin1Char(')')).trimmed();
  }
  // A country not listed here keeps the currency fields as they were.
  const QString pais = GlobalPais.Text;
  if (pais == QLatin1String("BRASIL")) {
    Moeda.Text = QStringLiteral("R$");
    MoedaSingular = QStringLiteral("REAL");
    MoedaPlural = QStringLiteral("REAIS");
  } else if (pais == QLatin1String("ANGOLA")) {
    Moeda.Text = QStringLiteral("Kz");
    MoedaSingular = QStringLiteral("KWANZA");
    MoedaPlural = QStringLiteral("KWANZAS");
  } else if (pais == QStringLiteral("JAPÃO")) {
    // Character 165 is the yen sign in Latin-1 and Unicode.
    Moeda.Text = QString(QChar(165));
    MoedaSingular = QStringLiteral("YEN");
    MoedaPlural = QStringLiteral("YENS");
  }
}

// Replaces the whole file. It writes Latin-1 because lerLinhas reads it so; another encoding would
// break the comparison with "JAPÃO". When the file cannot be opened nothing is written and nobody
// is told.
void TFormProceda::GravaPerfilPais(const QString& pais) {
  QFile f(arquivoPrograma(kPerfil));
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
  f.write((QStringLiteral("Pais=(") + pais + QStringLiteral(")\r\n")).toLatin1());
}

// ---------------------------------------------------------------------------
// Creation

namespace {

// Module folders below the install folder: started from one of them, the
// program folder is its parent.
const char* const kSubpastasModulo[] = {"varnel/frente", "varnel/restaurante", "varnel/posto",
                                         "varnel/oficina", "varnel/otica",      "varnel/clinica"};

// The module catalogue: module name and its short code.
const char* const kModulos[][2] = {
    {"ESTOQUE", "EST"},         {"FRENTE DE CAIXA", "FCX"}, {"BALCAO", "BAL"},       {"OFICINA", "OFI"},
    {"RESTAURANTE", "RES"},     {"POSTO", "PST"},           {"OTICA", "OTC"},        {"ODONTO", "ODO"},
    {"FARMACIA", "FAR"},        {"FINANCEIRO", "FIN"},      {"NFE", "NFE"},          {"SPED", "SPD"},
    {"SINTEGRA", "SIN"},        {"SPEDPISCOFINS", "SPC"},   {"RELATO", "REL"},       {"GRAFICO", "GRF"},
    {"QUORELL", "QRL"},         {"KELVAR", "KLV"},          {"TESSARA", "TSS"},      {"MELVORA", "MLV"},
    {"PRODUCAO", "PRD"},        {"SINDICATO", "SND"},       {"LOCACAO", "LOC"},      {"PAF", "PAF"}};

}  // namespace

// Cuts off the module part when the path ends in one of the listed folders: "/x/varnel/frente"
// loses 7 characters, the name and its slash, and gives "/x/varnel". cleanPath has removed a
// trailing slash by then, so the comparison at the end of the path holds. Other paths come back
// merely cleaned.
QString TFormProceda::PastaProgramaDe(const QString& pastaInicial) {
  QString pasta = QDir::cleanPath(pastaInicial);
  for (const char* sub : kSubpastasModulo) {
    const QString caminho = QString::fromLatin1(sub);
    const QString modulo = caminho.section(QLatin1Char('/'), 1);
    if (pasta.endsWith(QLatin1Char('/') + caminho, Qt::CaseInsensitive))
      return pasta.left(pasta.size() - modulo.size() - 1);
  }
  return pasta;
}

// The position in CatalogoModulos, searched over the first 23 entries. The answer 23 serves both
// for PAF, the last of the 24 in the table, and for a name not found; it is also what comes back
// before FormCreate has filled the catalogue.
int TFormProceda::IndiceModulo(const QString& modulo) const {
  const QString nome = TiraNumeros(modulo.toUpper());
  for (int i = 0; i < std::min<int>(23, int(CatalogoModulos.size())); ++i)
    if (CatalogoModulos[i].first == nome) return i;
  return 23;
}

// Joins the decimal codes without padding: "A1" gives "6549". Unlike CodificaTexto, the result
// cannot be cut back into characters reliably.
QString TFormProceda::CodigoMaquina(const QString& texto) {
  QString r;
  for (QChar c : texto) r += QString::number(c.unicode());
  return r;
}

void TFormProceda::passoSplash() { Vizinhos().PassoSplash(); }

// The local server check: ask its version; without an answer start the
// program's own server and ask again.
void TFormProceda::verificarServidorLocal() {
  // An empty answer stands for no connection. When the second question fails too, the user is told
  // but the start goes on, and PrepararConexoes makes its own attempts later.
  QString versao = ConsultaServidor(VarnelLocal, QStringLiteral("versao"));
  if (versao.isEmpty()) {
    IniciarServidorLocal();
    versao = ConsultaServidor(VarnelLocal, QStringLiteral("versao"));
  }
  if (!versao.isEmpty()) {
    SubstituirServidorAntigo(versao);
    return;
  }
  MostrarMensagem(QStringLiteral("Não consegui ativar o MySql e não encontrei a pasta ") + PastaPrograma() +
                      QStringLiteral("/mysql para proceder a reinstalação verifique !!!"),
                  QStringLiteral("Atenção"), QStringLiteral("OK"));
}

// Runs the start in an order its steps depend on: the final program folder before the database
// names, the server address before any connection, and the connections before the parts that
// follow them. EAbort from the connection steps and some ErroBanco errors pass out to the caller.
void TFormProceda::FormCreate() {
  // The program's number and date formats are fixed (the routines format
  // their own texts; nothing reads the locale's separators).
  QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
  LimparDefinicoes();
  passoSplash();
  // The working folders and the picture library (a failure is ignored).
  try {
    TApoioProceda apoio;
    apoio.CriaIcones();
  } catch (...) {
  }
  passoSplash();

  // The serial number of the program's drive.
  DefinirPastaUnidadeC(PastaPrograma());
  // Created only once, even if this runs again, and owned by the hub as its Qt parent.
  if (!NumeroSerie) NumeroSerie = new TDiskCaps(this);
  InfoMaquina.Text = CodigoMaquina(NumeroSerie->DiskSerial + QString::number(RevisaoMaisTipoProcessador()));
  DataBase.Text = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
  // Started from a module folder, the program moves up to the install folder. This has to come
  // before DefinirNomesBancos, since the database names are taken from the folder.
  const QString pasta = PastaProgramaDe(PastaPrograma());
  if (pasta != PastaPrograma()) {
    DiretorioPravelo.Text = pasta;
    NomePastaSistema = QFileInfo(pasta).fileName();
  }
  passoSplash();
  // The server's folder; its databases are created by the server itself.
  // Every path is built from the program folder, so the process's current
  // folder is left as it is.
  QDir().mkpath(PastaPrograma() + QStringLiteral("/mysql"));
  TipoVideo(this);
  DefinirNomesBancos();
  const QString segundaLinhaCredenciais = lerLinhas(arquivoPrograma(kCredenciais), 2).value(1);
  passoSplash();
  LogoSql.load(PastaPrograma() + QStringLiteral("/bmp/lgreg.bmp"));

  // Where the local connections find the server: a server named by the
  // environment (its socket, or its port on this machine's loopback),
  // otherwise the program's own in its folder.
  const QByteArray socket = qgetenv("VARNEL_DB_SOCKET");
  // A socket or a positive port is enough to choose the environment's server; with a socket alone
  // the port is passed as 0.
  if (!socket.isEmpty() || qEnvironmentVariableIntValue("VARNEL_DB_PORT") > 0) {
    DefinirServidorLocal({QString::fromLocal8Bit(socket), qEnvironmentVariableIntValue("VARNEL_DB_PORT") > 0
                                                              ? unsigned(qEnvironmentVariableIntValue("VARNEL_DB_PORT"))
                                                              : 0u});
  } else {
    DefinirServidorLocal(ServidorPrivado(PastaPrograma() + QStringLiteral("/mysql")).Endereco());
  }
  verificarServidorLocal();
  passoSplash();
  DefinirNomesBancos();

  if (Vizinhos().ConfigMySql) Vizinhos().ConfigMySql(0, QStringLiteral("CRIACAO"));
  PrepararConexoes();
  passoSplash();

  try {
    Tmp.Connect();
  } catch (const ErroBanco&) {
    for (TConexao* c : {&Tmp, &ZComparador, &zCriar, &VarnelCaptura, &VarnelLocal})
      c->Password = segundaLinhaCredenciais;
    // A second failure is not caught here, so ErroBanco leaves FormCreate.
    Tmp.Connect();
  }
  passoSplash();
  if (!IpServidor.Text.isEmpty()) {
    VarnelRede.HostName = IpServidor.Text;
    TmpRede.HostName = IpServidor.Text;
  }
  // Closed first, so that the connection below is opened with the host name just set.
  VarnelRede.Disconnect();
  try {
    VarnelRede.Connect();
  } catch (const ErroBanco&) {
    // The server of the network does not answer: the test of the server
    // connection tells the user what to check and offers the data-location
    // window (it abandons the creation when the server still fails).
    if (IpServidor.Text.isEmpty()) throw;
    ConectarServidor();
    // Reached only when the test in ConectarServidor passed, as it throws otherwise. The test
    // closed its connection, so it is opened again here.
    VarnelRede.Connect();
  }
  passoSplash();
  CarregaPerfilPais();
  passoSplash();
  NomePastaSistema = QFileInfo(PastaPrograma()).fileName();
  passoSplash();

  // Emptied first so that a second run does not double it. The order of the table matters, because
  // IndiceModulo returns positions.
  CatalogoModulos.clear();
  for (const auto& m : kModulos) CatalogoModulos.append({QString::fromLatin1(m[0]), QString::fromLatin1(m[1])});

  Vizinhos().MudarLegendaSplash(QStringLiteral("Verificando Impressoras Instaladas"));
  GuardarImpressoraPadrao();
  Vizinhos().MudarLegendaSplash(QStringLiteral("Verificação Concluída"));
  passoSplash();

  if (!BibliotecaClienteBancoPresente()) {
    MostrarMensagem(ApelidoUsuario.Text +
                        QStringLiteral(", está faltando o arquivo DLL (Libmysql41.dll) não será possível continuar, "
                                       "por favor Verifique."),
                    QStringLiteral("Atenção"), QStringLiteral("OK"));
    EncerrarPrograma(0);
  }
}

// Drops leftover work tables from the tmp and local databases, and needs both connections ready.
// The splash caption is saved here and put back at the end.
void TFormProceda::ApagarTemporarios() {
  const QString legenda = Vizinhos().LegendaSplash();
  Vizinhos().MudarLegendaSplash(QStringLiteral("Apagando arquivos temporários"));
  passoSplash();
  // The work tables ("tmp..." names) an earlier run left in the tmp and the
  // local databases, read from the server's own catalogue at once: one read
  // where both databases live on the same server, and one drop a database.
  const bool mesmoServidor = Tmp.EnderecoDestino() == VarnelLocal.EnderecoDestino();
  // Groups the table names by database as the server spells it, so the later lookups need the same
  // spelling in Database. When the catalogue cannot be read, the names read so far, perhaps none,
  // are returned and the start is not disturbed.
  auto tabelasTmp = [](TConexao& c, const QStringList& bancos) {
    QMap<QString, QStringList> nomes;
    QStringList literais;
    for (const QString& b : bancos) literais << TextoSql(b);
    TConsulta q(&c);
    q.SetSQL(QStringLiteral("select table_schema, table_name from information_schema.tables where table_schema in (") +
             literais.join(QLatin1Char(',')) + QStringLiteral(") and table_name like 'tmp%'"));
    try {
      q.Open();
      for (; !q.Eof(); q.Next()) nomes[q.Fields(0).AsString()] << q.Fields(1).AsString();
    } catch (const ErroBanco&) {
    }
    return nomes;
  };
  QMap<QString, QStringList> deixadas = tabelasTmp(Tmp, mesmoServidor ? QStringList{Tmp.Database, VarnelLocal.Database}
                                                                       : QStringList{Tmp.Database});
  if (!mesmoServidor) deixadas.insert(VarnelLocal.Database, tabelasTmp(VarnelLocal, {VarnelLocal.Database}).value(VarnelLocal.Database));
  // Quotes a name for SQL; a backtick inside it is doubled, since a single one would end the name
  // early.
  auto nomeSql = [](QString nome) { return QLatin1Char('`') + nome.replace(QLatin1Char('`'), QStringLiteral("``")) + QLatin1Char('`'); };
  auto comandoDrop = [&](const QString& banco) {
    QStringList nomes;
    for (const QString& t : deixadas.value(banco)) nomes << nomeSql(t);
    // No tables gives an empty command, which the callers below test, so that no incomplete drop
    // statement is sent.
    return nomes.isEmpty() ? QString() : QStringLiteral("drop table if exists ") + nomes.join(QLatin1Char(','));
  };
  if (const QString sql = comandoDrop(Tmp.Database); !sql.isEmpty()) ExecutaSqlTmp(sql, false);
  // When both connections name the same database, the first drop has already covered it.
  if (VarnelLocal.Database != Tmp.Database)
    if (const QString sql = comandoDrop(VarnelLocal.Database); !sql.isEmpty()) ExecutaSqlLocal(sql, false, true);
  Vizinhos().MudarLegendaSplash(legenda);
}
