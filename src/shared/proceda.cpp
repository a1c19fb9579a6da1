#include "shared/proceda.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include "platform/aplicacao.h"
#include "platform/servidor_privado.h"
#include "shared/mensagem.h"
#include "shared/pastas_trabalho.h"
#include "shared/variaveis.h"
#include "shared/vizinhos.h"

TFormProceda* FormProceda = nullptr;
QString MoedaSingular = QStringLiteral("REAL");
QString MoedaPlural = QStringLiteral("REAIS");

namespace {

const QString kDataLocation = QStringLiteral("varnel.ini");
const QString kCredenciais = QStringLiteral("talsql.ini");
const QString kPerfil = QStringLiteral("Perfil.ini");
const QString kSite = QStringLiteral("sitevarnel.ini");

// The first lines of a small text file (Latin-1); empty when it can't be read.
QStringList lerLinhas(const QString& caminho, int maximo) {
  QStringList r;
  QFile f(caminho);
  if (!f.open(QIODevice::ReadOnly)) return r;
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
  const QString pasta = pastaPrograma.isEmpty() ? PastaExecutavel() : QDir(pastaPrograma).absolutePath();
  // On this platform the "drive" part is empty and the folder is the whole path.
  DriveLocal.Text.clear();
  DiretorioPravelo.Text = pasta;
  NomePastaSistema = QFileInfo(pasta).fileName();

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
  ArqImTablet.SetSQL(QStringLiteral("select * from kit"));
  VarnelCaptura.Database = QStringLiteral("captura");
  VarnelCaptura.ReadOnly = true;
  VarnelRede.AfterConnect = [this] { VarnelRedeAfterConnect(); };
  DefinirNomesBancos();
}

TFormProceda::~TFormProceda() {
  if (FormProceda == this) FormProceda = nullptr;
}

QString TFormProceda::arquivoPrograma(const QString& nome) const { return PastaPrograma() + QLatin1Char('/') + nome; }

QString TFormProceda::NomeBanco(int maximo) const {
  QString pasta = DiretorioPravelo.Text;
  while (pasta.endsWith(QLatin1Char('/')) || pasta.endsWith(QLatin1Char('\\'))) pasta.chop(1);
  const int barra = int(std::max(pasta.lastIndexOf(QLatin1Char('/')), pasta.lastIndexOf(QLatin1Char('\\'))));
  return pasta.mid(barra + 1).left(maximo).toLower();
}

void TFormProceda::DefinirNomesBancos() {
  const QString local = NomeBancoLocal();
  const QString rede = NomeBancoRede();
  VarnelLocal.Database = local;
  Tmp.Database = local + QStringLiteral("tmp");
  VarnelRede.Database = rede;
  TmpRede.Database = rede + QStringLiteral("tmp");
  // Our own databases on our own server are created on first use.
  VarnelLocal.CriarBanco = Tmp.CriarBanco = true;
  VarnelRede.CriarBanco = TmpRede.CriarBanco = IpServidor.Text.trimmed().isEmpty();
  for (TConexao* c : {&VarnelLocal, &Tmp, &zCriar, &ZComparador}) c->HostName = QStringLiteral("localhost");
}

// ---------------------------------------------------------------------------
// Credentials and connections

QString TFormProceda::CodificaTexto(const QString& texto) {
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
  for (int i = 0; i + 3 <= texto.size(); i += 3) {
    bool ok = false;
    const int codigo = texto.mid(i, 3).toInt(&ok);
    if (!ok || codigo < 0 || codigo > 255) break;  // not our form: what was read so far
    r += QChar(codigo);
  }
  return r;
}

void TFormProceda::LerConfiguracaoServidor() {
  UsuarioRede.Text = QStringLiteral("root");
  UsuarioLocal.Text = QStringLiteral("root");
  QString senha;
  QString usuario = QStringLiteral("root");

  const QString arquivo = arquivoPrograma(kCredenciais);
  if (QFileInfo::exists(arquivo)) {
    const QStringList linhas = lerLinhas(arquivo, 2);
    const QString primeira = linhas.value(0);
    auto valorApos = [](const QString& linha) {
      const int p = int(linha.indexOf(QLatin1Char(':')));
      return DecodificaTexto(linha.mid(p + 1).left(200).trimmed()).trimmed();
    };
    if (!primeira.contains(QLatin1String("senha"))) {
      senha = DecodificaTexto(primeira).trimmed();
    } else {
      senha = valorApos(primeira);
      usuario = linhas.size() > 1 ? valorApos(linhas[1]) : QString();
    }
    UsuarioRede.Text = usuario.isEmpty() ? QStringLiteral("root") : usuario;
    if (TipoMicro.Text == QLatin1String("UNICO") || TipoMicro.Text == QLatin1String("SERVIDOR"))
      UsuarioLocal.Text = UsuarioRede.Text;
  }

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

bool TFormProceda::IniciarServidorLocal() {
  // The program's own server lives in the program folder; a server named by
  // the environment (a shared one) is not ours to start.
  if (!qEnvironmentVariableIsEmpty("VARNEL_DB_SOCKET")) return false;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  ServidorPrivado servidor(PastaPrograma() + QStringLiteral("/mysql"));
  QString erro;
  const bool ok = servidor.Iniciar(&erro);
  DefinirServidorLocal(servidor.Endereco());
  QApplication::restoreOverrideCursor();
  return ok;
}

void TFormProceda::PrepararConexoes() {
  QString linha;
  const QString arquivo = arquivoPrograma(kDataLocation);
  if (QFileInfo::exists(arquivo)) {
    linha = lerLinhas(arquivo, 1).value(0);
    if (linha.contains(QLatin1String("SERVIDOR IP"))) IpServidor.Text = IpLocal.Text;
    if (linha.contains(QLatin1String("IPSERVIDOR"))) {
      const int fim = int(linha.indexOf(QLatin1String("IPLOCAL")));
      IpServidor.Text = (fim < 0 ? linha.mid(16) : linha.mid(16, fim - 16)).trimmed();
    }
  }
  if (IpServidor.Text.trimmed() != IpLocal.Text.trimmed() && !IpServidor.Text.isEmpty() &&
      !linha.contains(QLatin1String("LOCAL IP"))) {
    TipoMicro.Text = QStringLiteral("ESTACAO");
  } else {
    IpServidor.Text.clear();
    TipoMicro.Text = QStringLiteral("SERVIDOR");
  }
  DefinirNomesBancos();
  LerConfiguracaoServidor();

  VarnelLocal.Database = NomeBancoLocal();
  const QString senhaLocal = VarnelLocal.Password;
  VarnelLocal.User = QStringLiteral("root");
  auto conectar = [this](QString* erro) {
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

  if (!VarnelRede.Password.isEmpty()) {
    VarnelLocal.User = UsuarioLocal.Text;
    VarnelLocal.Password = senhaLocal;
    if (conectar(&erro)) return;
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
                                     "Instalado o My-Sql, por favor verifique e Reentre !!!"),
                  QStringLiteral("Atenção (03) !!!"), QStringLiteral("OK"));
  throw EAbort{};
}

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
  QString erro;
  try {
    VarnelRede.Connect();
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
  if (resposta != QLatin1String("SIM")) {
    close();
    EncerrarPrograma(0);
    throw EAbort{};
  }
  if (Vizinhos().ConfigMySql) Vizinhos().ConfigMySql(0, QStringLiteral("EDICAO"));
  throw EAbort{};
}

bool TFormProceda::ExecutarSemReplicar(const QString& sql) {
  try {
    VarnelRede.Executar(sql);
    return true;
  } catch (const ErroBanco&) {
    return false;
  }
}

QString TFormProceda::ConsultaServidor(TConexao& conexao, const QString& tipo, const QString& condicao) {
  const QString k = tipo.toLower();
  QString sql;
  if (k == QLatin1String("datahora") || k == QLatin1String("hora") || k == QLatin1String("data"))
    sql = QStringLiteral("select localtimestamp");
  else if (k == QLatin1String("versao"))
    sql = QStringLiteral("select version()");
  else if (k == QLatin1String("contagem"))
    sql = QStringLiteral("select count(recno) ") + condicao;
  TConsulta q(&conexao);
  q.SetSQL(sql);
  QString resultado;
  auto fechar = [this] { ExecutarSemReplicar(QStringLiteral("flush hosts")); };
  try {
    q.Open();
    if (!q.Eof() && q.FieldCount() > 0) resultado = q.Fields(0).AsString();
  } catch (const ErroBanco&) {
    IniciarServidorLocal();
    try {
      q.Open();
    } catch (...) {
      fechar();
      throw;
    }
  }
  fechar();
  return resultado;
}

QString TFormProceda::AcertarDataHora() {
  // The program's formats are fixed: "." thousands, "," decimals, "/" dates,
  // "dd/MM/yyyy" short dates (the routines rely on them, not on the locale).
  QString resposta;
  try {
    resposta = ConsultaServidor(VarnelRede, QStringLiteral("datahora"));
  } catch (const ErroBanco&) {
  }
  const QDateTime dh = QDateTime::fromString(resposta.trimmed(), QStringLiteral("dd/MM/yyyy hh:mm:ss"));
  const QString texto = dh.isValid() ? dh.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) : QString();
  const QString data = texto.section(QLatin1Char(' '), 0, 0).trimmed();
  if (!texto.isEmpty() && dh.date() > QDate(1900, 1, 1)) {
    DataDisplay.Text = data;
    DataHoraDisplay.Text = texto;
    HoraDisplay.Text = texto.mid(texto.indexOf(QLatin1Char(' ')) + 1, 5);
  }
  return data;
}

void TFormProceda::CopiarConexaoRede(TConexao& conexao) const { conexao.CopiarDe(VarnelRede); }

void TFormProceda::CarregaPerfilPais() {
  const QStringList site = lerLinhas(arquivoPrograma(kSite), 1);
  if (!site.value(0).trimmed().isEmpty()) EnderecoSite = site.value(0).trimmed();

  const QString perfil = arquivoPrograma(kPerfil);
  if (!QFileInfo::exists(perfil)) GravaPerfilPais(QStringLiteral("BRASIL"));
  const QString linha = lerLinhas(perfil, 1).value(0);
  if (linha.contains(QLatin1String("Pais=("))) {
    GlobalPais.Text = linha.mid(linha.indexOf(QLatin1Char('(')) + 1).left(30).remove(QLatin1Char(')')).trimmed();
  }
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
    Moeda.Text = QString(QChar(165));
    MoedaSingular = QStringLiteral("YEN");
    MoedaPlural = QStringLiteral("YENS");
  }
}

void TFormProceda::GravaPerfilPais(const QString& pais) {
  QFile f(arquivoPrograma(kPerfil));
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
  f.write((QStringLiteral("Pais=(") + pais + QStringLiteral(")\r\n")).toLatin1());
}

// ---------------------------------------------------------------------------
// Creation

void TFormProceda::FormCreate() {
  DataBase.Text = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
  QDir().mkpath(PastaPrograma() + QStringLiteral("/mysql/data"));
  DefinirNomesBancos();
  // The working folders and the picture library (a failure is ignored).
  try {
    TApoioProceda apoio;
    apoio.CriaIcones();
  } catch (...) {
  }
  // Where the local connections find the server: a server named by the
  // environment, otherwise the program's own in its folder.
  const QByteArray socket = qgetenv("VARNEL_DB_SOCKET");
  if (!socket.isEmpty()) {
    DefinirServidorLocal({QString::fromLocal8Bit(socket), qEnvironmentVariableIntValue("VARNEL_DB_PORT") > 0
                                                              ? unsigned(qEnvironmentVariableIntValue("VARNEL_DB_PORT"))
                                                              : 0u});
  } else {
    DefinirServidorLocal(ServidorPrivado(PastaPrograma() + QStringLiteral("/mysql")).Endereco());
  }

  // Local server check: ask its version, start it when there is no answer.
  QString versao;
  try {
    versao = ConsultaServidor(VarnelLocal, QStringLiteral("versao"));
  } catch (const ErroBanco&) {
  }
  if (versao.isEmpty()) IniciarServidorLocal();

  if (Vizinhos().ConfigMySql) Vizinhos().ConfigMySql(0, QStringLiteral("CRIACAO"));
  PrepararConexoes();
  Tmp.Connect();
  if (!IpServidor.Text.isEmpty()) {
    VarnelRede.HostName = IpServidor.Text;
    TmpRede.HostName = IpServidor.Text;
  }
  VarnelRede.Disconnect();
  VarnelRede.Connect();
  CarregaPerfilPais();
}
