/*
 * Runs the dialog that decides where the program's data lives and keeps the answer as one line in
 * varnel.ini. Free functions turn the choice into that line and back, and build the SQL that
 * creates logins or loads seed scripts. Saving goes in a fixed order: optional preparation of the
 * central server, a test connection, the write of varnel.ini, the databases when the data is on
 * this machine, and last the login in talsql.ini, after which the program ends. A failed
 * preparation, test or file write shows a message and leaves the window open. The connections
 * belong to the hub object FormProceda, and the test borrows one of them and puts its settings
 * back.
 */
#include "shell/configuracao_mysql.h"
#include "shared/rotinas_texto.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QThread>
#include <QVBoxLayout>

#include "platform/aplicacao.h"
#include "platform/impressora_sistema.h"
#include "platform/servidor_privado.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"

// Becomes null by itself when the window is destroyed, which is how ConfigMySql knows that it must
// create a new one.
QPointer<TConfiguracaoMySql> ConfiguracaoMySql;

namespace {

const QString kSim = QStringLiteral("Sim");
const QString kNao = QStringLiteral("Não");
// LerLinhaLocalizacao cuts the address out by this prefix's length, so the text written and the
// text read must change together.
const QString kPrefixoRede = QStringLiteral("REDE IPSERVIDOR=");
// A login granted a moment ago, refused by the node that answered: tried
// again for up to 10 s (a cluster's nodes apply a grant within a second).
constexpr int kTentativasLoginNovo = 40;
// 40 attempts have 39 pauses between them, 9.75 s in all, plus the time the attempts themselves
// take.
constexpr int kPausaLoginNovoMs = 250;
// The server's refusal of a login's access to a database: the login exists
// on the node, its grant on the database not applied there yet.
constexpr unsigned kAcessoAoBancoNegado = 1044;

QString arquivoPrograma(const QString& nome) { return FormProceda->PastaPrograma() + QLatin1Char('/') + nome; }

// A file that cannot be opened gives the same empty text as an empty file, which
// LerLinhaLocalizacao answers with its defaults.
QString primeiraLinha(const QString& caminho) {
  QFile f(caminho);
  if (!f.open(QIODevice::ReadOnly)) return {};
  QByteArray l = f.readLine();
  while (l.endsWith('\n') || l.endsWith('\r')) l.chop(1);
  return QString::fromLatin1(l);
}

// Writes the lines whole or leaves the old file as it was (a new file is
// written beside it and put in its place). `privado`: readable by the
// program's user alone. The reason of a failure in `erro`.
bool gravarLinhas(const QString& caminho, const QStringList& linhas, bool privado, QString* erro) {
  // QSaveFile writes to a temporary file, and only commit() puts it in place of the old one, so a
  // failure before that point costs nothing.
  QSaveFile f(caminho);
  const QFileDevice::Permissions soDono = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
  bool ok = f.open(QIODevice::WriteOnly);
  // Narrowed while the temporary file is still empty, before the content goes into it.
  if (ok && privado) ok = f.setPermissions(soDono);
  QByteArray conteudo;
  // One byte per character, as primeiraLinha reads it back; a character outside Latin-1 does not
  // survive the write.
  for (const QString& l : linhas) conteudo += (l + kNl).toLatin1();
  // A short write, such as on a full disk, counts as a failure and leads to cancelWriting.
  if (ok) ok = f.write(conteudo) == conteudo.size();
  if (ok) ok = f.commit();
  else f.cancelWriting();
  if (ok && privado) ok = QFile::setPermissions(caminho, soDono);
  if (!ok && erro) *erro = f.errorString();
  return ok;
}

// The window stays open after a file it could not write.
void avisarFalhaGravacao(const QString& caminho, const QString& erro) {
  MostrarMensagem(FormProceda->ApelidoUsuario.Text + QStringLiteral(", não consegui gravar o arquivo ") + caminho +
                      QStringLiteral(" (") + erro + QStringLiteral("), nada foi alterado, verifique !!!"),
                  QStringLiteral("Atenção"), QStringLiteral("OK"));
}

// A database name as an identifier of a GRANT: in backquotes, with "_" and
// "%" taken literally (GRANT reads them as wildcards).
QString bancoDaConcessao(const QString& banco) {
  // The order matters little between the replacements, but all must come before the outer
  // backquotes: "loja_1" becomes `loja\_1`, which grants on that database and not also on
  // "lojaX1".
  QString b = banco;
  b.replace(QLatin1Char('`'), QStringLiteral("``"));
  b.replace(QLatin1Char('_'), QStringLiteral("\\_")).replace(QLatin1Char('%'), QStringLiteral("\\%"));
  return QLatin1Char('`') + b + QLatin1Char('`');
}

// For statements such as CREATE DATABASE, where "_" is an ordinary character; the backslash
// bancoDaConcessao adds would become part of the name here.
QString identificador(const QString& nome) {
  return QLatin1Char('`') + QString(nome).replace(QLatin1Char('`'), QStringLiteral("``")) + QLatin1Char('`');
}

// The program's own databases: network and local, each with its scratch twin.
QStringList bancosDoPrograma() {
  // Empty names are dropped and a name shared by two connections appears once, so callers can
  // issue one statement per entry.
  QStringList r;
  const TFormProceda& p = *FormProceda;
  for (const QString& b : {p.VarnelRede.Database, p.TmpRede.Database, p.VarnelLocal.Database, p.Tmp.Database})
    if (!b.isEmpty() && !r.contains(b)) r << b;
  return r;
}

// A connection to this machine's server without a database.
void apontarServidorLocal(TConexao& c) {
  // The database name is cleared because the server may not have that database yet, and connecting
  // with an unknown one is refused.
  c.CopiarDe(FormProceda->VarnelLocal);
  c.Database.clear();
}

// Runs a seed script into a database; the number of statements that failed.
int carregarScript(TConexao& conexao, const QString& arquivo) {
  // An unreadable file gives -1, not 0, so a caller that deletes the script after a clean load
  // keeps it.
  QFile f(arquivo);
  if (!f.open(QIODevice::ReadOnly)) return -1;
  int falhas = 0;
  // A failed statement is logged and counted, and the rest of the script still runs.
  for (const QString& comando : ComandosDoScript(QString::fromLatin1(f.readAll()))) {
    try {
      conexao.Executar(comando);
    } catch (const ErroBanco& e) {
      ++falhas;
      FormProceda->RegistrarEvento(QStringLiteral("Instalação MySql"), arquivo + kNl + e.Mensagem);
    }
  }
  return falhas;
}

}  // namespace

// ---------------------------------------------------------------------------
// Rules

QString LinhaLocalizacao(bool usaRede, bool esteMicroServidor, const QString& ipServidor, const QString& ipLocal) {
  // Three forms: "LOCAL IP" alone, "SERVIDOR IP" with an optional suffix such as ":3307", or "REDE
  // IPSERVIDOR=srv  IPLOCAL=pc7" for a workstation. LerLinhaLocalizacao tells them apart by these
  // very words.
  if (!usaRede) return QStringLiteral("LOCAL IP");
  if (esteMicroServidor) return QStringLiteral("SERVIDOR IP") + ipServidor;
  return kPrefixoRede + ipServidor + QStringLiteral("  IPLOCAL=") + ipLocal;
}

// The inverse of LinhaLocalizacao, but told this machine's present address, so the role is judged
// anew at each reading. A blank line returns the struct's defaults, with TipoMicro left for the
// caller to ignore when empty.
LocalizacaoDados LerLinhaLocalizacao(const QString& linha, const QString& ipLocal) {
  LocalizacaoDados d;
  if (linha.trimmed().isEmpty()) return d;
  if (linha.contains(QLatin1String("SERVIDOR IP"))) {
    d.UsaRede = true;
    d.EsteMicroServidor = true;
    d.IpServidor = ipLocal;
  } else if (linha.contains(QLatin1String("IPSERVIDOR"))) {
    d.UsaRede = true;
    d.EsteMicroServidor = false;
    // In "REDE IPSERVIDOR=srv  IPLOCAL=pc7" the prefix takes 16 characters and "IPLOCAL" starts at
    // 21, so the 5 characters "srv  " are taken and trimmed to "srv". Without "IPLOCAL" the rest
    // of the line is the address.
    const int fim = int(linha.indexOf(QLatin1String("IPLOCAL")));
    const int inicio = int(kPrefixoRede.size());
    d.IpServidor = (fim < 0 ? linha.mid(inicio) : linha.mid(inicio, fim - inicio)).trimmed();
  }
  // A server line gets here because its address was set to ipLocal above. A workstation line that
  // names this machine's own address gets here too, and becomes a server with UsaRede still true.
  if (d.IpServidor == ipLocal || linha.contains(QLatin1String("LOCAL IP"))) {
    // This machine holds the data: alone, or as the server of the network.
    d.IpServidor.clear();
    d.EsteMicroServidor = true;
    d.TipoMicro = QStringLiteral("SERVIDOR");
  } else {
    d.TipoMicro = QStringLiteral("ESTACAO");
  }
  return d;
}

// The statements are meant to run in the order given, since a GRANT needs its account to exist.
// Each host gives two account statements and one GRANT per database: two databases make 2 x (2 +
// 2) = 8. They can be run again after a partial failure.
QStringList ComandosConcessao(const QString& login, const QString& senha, const QStringList& bancos) {
  QStringList r;
  // MySQL treats the two hosts as separate accounts, and a local connection matches "localhost"
  // before "%", so both need the same password and grants.
  for (const char* host : {"localhost", "%"}) {
    const QString conta = TextoSql(login) + QLatin1Char('@') + TextoSql(QString::fromLatin1(host));
    r << QStringLiteral("CREATE USER IF NOT EXISTS ") + conta + QStringLiteral(" IDENTIFIED BY ") + TextoSql(senha);
    // CREATE USER IF NOT EXISTS leaves an existing account's password as it was; this statement is
    // what sets the new one.
    r << QStringLiteral("ALTER USER ") + conta + QStringLiteral(" IDENTIFIED BY ") + TextoSql(senha);
    for (const QString& banco : bancos)
      r << QStringLiteral("GRANT ALL PRIVILEGES ON ") + bancoDaConcessao(banco) + QStringLiteral(".* TO ") + conta;
  }
  return r;
}

// One pass over the text, with `aspas` holding the open quote character or null outside quotes. A
// ";" ends a statement only outside quotes, so "insert into t values ('a;b');" is one statement.
// Quotes and escapes are copied unchanged for the server to read.
QStringList ComandosDoScript(const QString& script) {
  QStringList r;
  QString atual;
  QChar aspas;
  bool inicioLinha = true;
  for (int i = 0; i < script.size(); ++i) {
    const QChar c = script[i];
    if (aspas.isNull()) {
      // A comment is recognised only where nothing but blanks precedes it on its line; a "#" or
      // "--" after code stays in the statement text.
      if (inicioLinha && (c == QLatin1Char('#') || script.mid(i, 2) == QLatin1String("--"))) {
        while (i < script.size() && script[i] != QLatin1Char('\n')) ++i;
        // `i` now rests on the newline and the loop's ++i passes it. `inicioLinha` stays true, so
        // a comment on the next line is seen as well.
        continue;
      }
      if (c == QLatin1Char(';')) {
        if (!atual.trimmed().isEmpty()) r << atual.trimmed();
        atual.clear();
        inicioLinha = false;
        continue;
      }
      // Only the same character closes the quote, so an apostrophe inside double quotes is plain
      // text.
      if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`')) aspas = c;
    } else if (c == QLatin1Char('\\') && i + 1 < script.size()) {
      // The backslash and the character after it are copied together, so the quote in \' does not
      // end the string.
      atual += c;
      atual += script[++i];
      continue;
    } else if (c == aspas) {
      aspas = QChar();
    }
    atual += c;
    if (c == QLatin1Char('\n')) inicioLinha = true;
    else if (!c.isSpace()) inicioLinha = false;
  }
  // The last statement may come without its ";".
  if (!atual.trimmed().isEmpty()) r << atual.trimmed();
  return r;
}

// ---------------------------------------------------------------------------
// The window

TConfiguracaoMySql::TConfiguracaoMySql(QWidget* parent) : QDialog(parent) {
  // The window destroys itself when closed; ConfigMySql switches this off for the modal run.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  auto* raiz = new QVBoxLayout(this);
  LogoSql = new QLabel(this);
  raiz->addWidget(LogoSql);

  // Puts a label and its control in a row of their own and returns that row, so that hiding it
  // hides both. Without `destino` the row goes to the window's main layout.
  auto linha = [&](const QString& rotulo, QWidget* controle, QBoxLayout* destino = nullptr) {
    auto* w = new QWidget(this);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    auto* r = new QLabel(rotulo, w);
    r->setMinimumWidth(300);
    l->addWidget(r);
    controle->setParent(w);
    l->addWidget(controle, 1);
    (destino ? destino : raiz)->addWidget(w);
    return w;
  };
  NomeMicro = new QLineEdit;
  NomeMicro->setReadOnly(true);
  IpLocal = new QLineEdit;
  IpLocal->setReadOnly(true);
  UsaRede = new QComboBox;
  UsaRede->addItems({kSim, kNao});
  EsteMicroServidor = new QComboBox;
  EsteMicroServidor->addItems({kSim, kNao});
  IpServidor = new QLineEdit;
  linha(QStringLiteral("  Nome deste Micro na Rede =====>"), NomeMicro);
  linha(QStringLiteral("  Endereço IP deste Micro =======>"), IpLocal);
  linha(QStringLiteral("  Você está Instalando o Sistema em Rede ?"), UsaRede);
  LinhaServidor = linha(QStringLiteral("  Este micro será o Servidor ?"), EsteMicroServidor);
  LinhaIpServidor = linha(QStringLiteral("  Qual o Endereço IP do Servidor ?"), IpServidor);

  auto* nota = new QPlainTextEdit(this);
  nota->setReadOnly(true);
  // Read only: Tab goes past it, from the server's address to the login.
  nota->setFocusPolicy(Qt::NoFocus);
  nota->setMaximumHeight(70);
  nota->setPlainText(QStringLiteral(
      "A senha do banco de dados é opcional e deve ser definida somente por um técnico; ela é gravada "
      "criptografada."));
  raiz->addWidget(nota);
  loginBd = new QLineEdit;
  SenhaBD = new QLineEdit;
  SenhaBD->setEchoMode(QLineEdit::Password);
  linha(QStringLiteral("Login MySql"), loginBd);
  linha(QStringLiteral("Senha MySql"), SenhaBD);
  // Shown with the server's address: a central server is prepared once by
  // its administrator.
  LinhaAdmin = new QWidget(this);
  {
    // Both administrator rows go into this inner layout, so showing or hiding LinhaAdmin handles
    // them together.
    auto* l = new QVBoxLayout(LinhaAdmin);
    l->setContentsMargins(0, 0, 0, 0);
    loginAdmin = new QLineEdit;
    SenhaAdmin = new QLineEdit;
    SenhaAdmin->setEchoMode(QLineEdit::Password);
    linha(QStringLiteral("Administrador do Servidor (opcional)"), loginAdmin, l);
    linha(QStringLiteral("Senha do Administrador"), SenhaAdmin, l);
    raiz->addWidget(LinhaAdmin);
  }

  auto* botoes = new QHBoxLayout;
  GravarRede = new QPushButton(QStringLiteral("&Gravar"), this);
  GravarRede->setToolTip(QStringLiteral("Executar"));
  SaidaRede = new QPushButton(QStringLiteral("Esc"), this);
  SaidaRede->setToolTip(QStringLiteral("Saída"));
  SaidaRede->setShortcut(Qt::Key_Escape);
  botoes->addStretch();
  botoes->addWidget(GravarRede);
  botoes->addWidget(SaidaRede);
  raiz->addLayout(botoes);

  // Connected after the items were added: filling an empty combo box changes its current index and
  // would already call the handlers.
  connect(UsaRede, &QComboBox::currentIndexChanged, this, [this] { UsaRedeChange(); });
  connect(EsteMicroServidor, &QComboBox::currentIndexChanged, this, [this] { EsteMicroServidorChange(); });
  connect(GravarRede, &QPushButton::clicked, this, [this] {
    // An EAbort ends the save quietly. It must be caught in the slot, as Qt does not carry
    // exceptions through its event loop.
    try {
      GravarRedeClick();
    } catch (const EAbort&) {
    }
  });
  connect(SaidaRede, &QPushButton::clicked, this, [this] { SaidaRedeClick(); });
}

// The text shown is the state, so the items and each setCurrentText must use kSim and kNao; a text
// that is not in the list would change nothing.
bool TConfiguracaoMySql::usaRede() const { return UsaRede->currentText() == kSim; }
bool TConfiguracaoMySql::esteMicroServidor() const { return EsteMicroServidor->currentText() == kSim; }

// Brings the window to the state of varnel.ini, or to "alone on this machine" when there is no
// file. It also fills the hub's machine name, address and role, so it has an effect even when the
// window is not shown.
void TConfiguracaoMySql::Preparar() {
  TFormProceda& p = *FormProceda;
  NomeMicro->setText(NomeDestaMaquina());
  IpLocal->setText(EnderecoDestaMaquina());
  p.NomeMicro.Text = NomeMicro->text();
  p.IpLocal.Text = IpLocal->text();

  // The handlers would query the database, move the focus and clear fields while the values are
  // loaded. With signals blocked, the rows have to be shown or hidden by hand below.
  const QSignalBlocker b1(UsaRede), b2(EsteMicroServidor);
  UsaRede->setCurrentText(kNao);
  EsteMicroServidor->setCurrentText(kSim);
  IpServidor->clear();
  LinhaServidor->hide();
  LinhaIpServidor->hide();
  LinhaAdmin->hide();
  loginAdmin->clear();
  SenhaAdmin->clear();
  const QPixmap logo(p.PastaPrograma() + QStringLiteral("/bmp/lgreg.bmp"));
  if (!logo.isNull()) LogoSql->setPixmap(logo);
  setWindowTitle(QStringLiteral("Configuração de Localização dos Dados"));

  const QString arquivo = arquivoPrograma(QStringLiteral("varnel.ini"));
  // Reset first, so a port read at an earlier opening is not written again.
  m_portaServidor = 0;
  if (QFileInfo::exists(arquivo)) {
    const QString linha = primeiraLinha(arquivo);
    // The port has to be remembered here: for a server, LerLinhaLocalizacao leaves the address
    // field empty, and GravarRedeClick would otherwise lose it.
    m_portaServidor = TFormProceda::PortaServidorDaLinha(linha);
    const LocalizacaoDados d = LerLinhaLocalizacao(linha, IpLocal->text());
    UsaRede->setCurrentText(d.UsaRede ? kSim : kNao);
    EsteMicroServidor->setCurrentText(d.EsteMicroServidor ? kSim : kNao);
    IpServidor->setText(d.IpServidor);
    // The server question needs a network; the address and administrator rows need a network and a
    // machine that is not its server.
    LinhaServidor->setHidden(!d.UsaRede);
    LinhaIpServidor->setHidden(!d.UsaRede || d.EsteMicroServidor);
    LinhaAdmin->setHidden(LinhaIpServidor->isHidden());
    if (!d.TipoMicro.isEmpty()) p.TipoMicro.Text = d.TipoMicro;
  }
  // The size must be settled before the window is centred by its own rectangle.
  adjustSize();
  if (const QScreen* tela = QApplication::primaryScreen())
    move(tela->availableGeometry().center() - rect().center());
}

// With "EDICAO" the window opens in any case. With another mode it opens only while varnel.ini is
// missing; otherwise the stored location is used and the connection made at once.
void TConfiguracaoMySql::ConfigMySql(const QString& modo) {
  if (!ConfiguracaoMySql) ConfiguracaoMySql = new TConfiguracaoMySql;
  TConfiguracaoMySql* janela = ConfiguracaoMySql;
  janela->Preparar();
  if (modo != QLatin1String("EDICAO") && QFileInfo::exists(arquivoPrograma(QStringLiteral("varnel.ini")))) {
    janela->close();
    FormProceda->ConectarServidor();
    return;
  }
  // The window goes once its modal run has ended (not while it closes).
  janela->setAttribute(Qt::WA_DeleteOnClose, false);
  ExecutarModal(*janela);
  janela->deleteLater();
}

void TConfiguracaoMySql::UsaRedeChange() {
  if (usaRede()) {
    bool replicando = false;
    try {
      TConsulta q(&FormProceda->VarnelLocal);
      q.SetSQL(QStringLiteral("select recno from ipsincronia limit 0,1"));
      q.Open();
      // One row in the table is enough to count as replicating; a query that fails counts as not
      // replicating.
      replicando = !q.Eof();
    } catch (const ErroBanco&) {
    }
    if (replicando) {
      {
        const QSignalBlocker b(UsaRede);
        UsaRede->setCurrentText(kNao);
      }
      MostrarMensagem(FormProceda->ApelidoUsuario.Text +
                          QStringLiteral(", não é possível colocar em rede porque este micro este definido pra "
                                         "trabalhar replicando, será necessário excluir a informação ") +
                          QStringLiteral("do IP de replicação  na configuracção !!!"),
                      QStringLiteral("Muita Atenção"), QStringLiteral("?"));
    }
    LinhaServidor->show();
    TFormProceda::FocaControle(EsteMicroServidor);
    return;
  }
  LinhaServidor->hide();
  // Hiding this row does more than tidy the window: GravarRedeClick takes a hidden address row to
  // mean that the data is on this machine.
  LinhaIpServidor->hide();
  LinhaAdmin->hide();
  // Unblocked, the change to "Não" would run EsteMicroServidorChange, which shows again the two
  // rows just hidden.
  const QSignalBlocker b(EsteMicroServidor);
  EsteMicroServidor->setCurrentText(kNao);
  IpServidor->clear();
}

void TConfiguracaoMySql::EsteMicroServidorChange() {
  if (!esteMicroServidor()) {
    LinhaIpServidor->show();
    LinhaAdmin->show();
    TFormProceda::FocaControle(IpServidor);
    return;
  }
  LinhaIpServidor->hide();
  LinhaAdmin->hide();
  // An empty address makes GravarRedeClick skip the preparation and the connection test.
  IpServidor->clear();
}

// Tries the address on the hub's own network connection, with its settings saved before and
// restored after. A malformed address returns false with m_erroTeste still empty, so the message
// then carries no server text.
bool TConfiguracaoMySql::testarServidor(const QString& endereco, bool recemPreparado) {
  TFormProceda& p = *FormProceda;
  if (!SepararEndereco(endereco).Valido) return false;
  p.LerConfiguracaoServidor();
  TConexao& rede = p.VarnelRede;
  // Each setting changed below needs its copy here and its line in the restore; one left out would
  // stay with the hub after the test.
  const QString host = rede.HostName, banco = rede.Database, usuario = rede.User, senha = rede.Password;
  const bool criar = rede.CriarBanco, servidorLocal = rede.UsarServidorLocal;
  rede.Disconnect();
  // The server is tested with the login typed here, when there is one: a
  // workstation is set up without copying the credentials file by hand.
  if (!loginBd->text().isEmpty()) {
    rede.User = loginBd->text();
    rede.Password = SenhaBD->text();
  }
  rede.HostName = endereco;
  rede.Database = p.NomeBanco(20);
  rede.CriarBanco = false;
  rede.UsarServidorLocal = false;
  bool ok = true;
  QStringList esperas;
  for (int tentativa = 1;; ++tentativa) {
    try {
      rede.Connect();
      break;
    } catch (const ErroBanco& e) {
      // Only these refusals can pass by themselves, and only just after the login was created. A
      // wrong address or a stopped server therefore fails on the first attempt.
      const bool aindaNaoAplicado =
          recemPreparado && (e.Codigo == CodigoErro::AcessoNegado || e.Codigo == kAcessoAoBancoNegado ||
                             e.Codigo == CodigoErro::BancoDesconhecido);
      if (!aindaNaoAplicado || tentativa >= kTentativasLoginNovo) {
        m_erroTeste = e.Mensagem;
        ok = false;
        break;
      }
      // Collected and not logged at once, because the hub's connection still carries the test
      // settings.
      esperas << QStringLiteral("tentativa %1 de %2: o servidor que atendeu ainda não tinha aplicado o login criado "
                                "agora (%3)")
                     .arg(tentativa)
                     .arg(kTentativasLoginNovo)
                     .arg(e.Mensagem);
      QThread::msleep(kPausaLoginNovoMs);
    }
  }
  // The test leaves the hub's connection as it found it.
  rede.Disconnect();
  rede.HostName = host;
  rede.Database = banco;
  rede.User = usuario;
  rede.Password = senha;
  rede.CriarBanco = criar;
  rede.UsarServidorLocal = servidorLocal;
  // Logged once the hub's connection is its own again.
  for (const QString& espera : esperas) p.RegistrarEvento(QStringLiteral("Preparação do Servidor"), espera);
  return ok;
}

void TConfiguracaoMySql::GravarRedeClick() {
  TFormProceda& p = *FormProceda;
  // Empty for a machine that holds its own data, which then needs neither preparation nor test.
  const QString ip = IpServidor->text().trimmed();
  // root is the database server's administrator: never the program's login.
  if (loginBd->text().trimmed().compare(QLatin1String("root"), Qt::CaseInsensitive) == 0) {
    MostrarMensagem(p.ApelidoUsuario.Text +
                        QStringLiteral(", o login \"root\" é o do administrador do banco de dados e não pode ser o "
                                       "login do sistema, escolha outro login !!!"),
                    QStringLiteral("Muita Atenção"), QStringLiteral("OK"));
    TFormProceda::FocaControle(loginBd);
    return;
  }
  m_erroTeste.clear();
  bool preparado = false;
  // isHidden() tells whether the row itself was hidden, whatever the state of the window around
  // it.
  if (!LinhaIpServidor->isHidden() && ip.isEmpty()) {
    MostrarMensagem(QStringLiteral("É Necessário colocar o Endereço IP do Servidor"), QApplication::applicationName(),
                    QStringLiteral("OK"));
    TFormProceda::FocaControle(IpServidor);
    return;
  }
  // Preparation is optional: a blank administrator login goes straight to the test, with a server
  // already set up.
  if (!ip.isEmpty() && !LinhaAdmin->isHidden() && !loginAdmin->text().trimmed().isEmpty()) {
    if (loginBd->text().trimmed().isEmpty() || SenhaBD->text().isEmpty()) {
      MostrarMensagem(p.ApelidoUsuario.Text +
                          QStringLiteral(", para preparar o servidor informe também o login e a senha do sistema !!!"),
                      QStringLiteral("Muita Atenção"), QStringLiteral("OK"));
      TFormProceda::FocaControle(loginBd);
      return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    p.Aviso(QStringLiteral("Preparando o Servidor"));
    const QString falha = prepararServidorCentral(ip);
    p.Aviso(QString());
    QApplication::restoreOverrideCursor();
    // The administrator's password is not kept, not even in the window.
    SenhaAdmin->clear();
    if (!falha.isEmpty()) {
      MostrarMensagem(p.ApelidoUsuario.Text + QStringLiteral(", não consegui preparar o servidor [") + ip +
                          QStringLiteral("]: ") + falha,
                      QStringLiteral("Atenção"), QStringLiteral("OK"));
      TFormProceda::FocaControle(loginAdmin);
      return;
    }
    // Lets testarServidor wait for the new login instead of failing at the first refusal.
    preparado = true;
  }
  if (!ip.isEmpty() && !testarServidor(ip, preparado)) {
    MostrarMensagem(QStringLiteral("Não consigo Acessar o Servidor de Endereço IP = [") + ip +
                        QStringLiteral("], para resolver este problema execute os seguintes passos:") + kNl + kNl +
                        QStringLiteral(" 1 - Verifique se o Servidor está ativo") + kNl +
                        QStringLiteral(" 2 - Se estiver tente se logar outra vez na rede") + kNl +
                        QStringLiteral(" 3 - Confirme se o IP do Servidor está Correto [") + ip +
                        QStringLiteral("]") + kNl + kNl +
                        QStringLiteral(" 4 - Você deve Instalar e executar o Sistema Primeiro no Servidor.") +
                        (m_erroTeste.isEmpty() ? QString() : kNl + kNl + m_erroTeste),
                    QStringLiteral("Erro de Acesso a Rede (02C)!!!"), QStringLiteral("OK"));
    TFormProceda::FocaControle(IpServidor);
    return;
  }

  const QString arquivo = arquivoPrograma(QStringLiteral("varnel.ini"));
  // Must be read before the write below, after which the file exists in any case.
  const bool existia = QFileInfo::exists(arquivo);
  p.ConectarServidor();

  // With a stored port 3307 the server line becomes "SERVIDOR IP:3307". Port 3306, MySQL's
  // default, and 0, none stored, add nothing, which leaves "SERVIDOR IP".
  const bool rede = usaRede(), servidor = esteMicroServidor();
  // The server keeps the port an earlier line named ("SERVIDOR IP:3307").
  const QString campo = rede && servidor && m_portaServidor != 0 && m_portaServidor != 3306
                            ? QStringLiteral(":") + QString::number(m_portaServidor)
                            : IpServidor->text();
  QString erro;
  if (!gravarLinhas(arquivo, {LinhaLocalizacao(rede, servidor, campo, IpLocal->text())}, false, &erro)) {
    avisarFalhaGravacao(arquivo, erro);
    return;
  }
  if (rede && servidor) IpServidor->setText(IpLocal->text());
  // True both for a machine working alone and for the server of a network.
  const bool dadosNesteMicro = LinhaIpServidor->isHidden();
  p.TipoMicro.Text = dadosNesteMicro ? QStringLiteral("SERVIDOR") : QStringLiteral("ESTACAO");
  // The machine that holds the data gets the program's databases.
  if (dadosNesteMicro) InstalarMySql5(true);

  // With a login typed, the save ends in gravarCredenciais, which closes the program itself or
  // leaves the window open after a refusal.
  if (!loginBd->text().isEmpty()) {
    gravarCredenciais(dadosNesteMicro);
    return;
  }
  // A first set-up simply closes the window; a changed location, with a user named, ends the
  // program so that it starts again on the new data.
  if (existia && !p.ApelidoUsuario.Text.isEmpty()) {
    MostrarMensagem(p.ApelidoUsuario.Text + QStringLiteral(", Será necessário reiniciar o sistema !!!"),
                    QStringLiteral("Atenção"), QStringLiteral("OK"));
    EncerrarPrograma(0);
  }
  close();
}

// By now varnel.ini is written, so a return from here keeps the new location and only the login is
// left out. On the machine with the data the order is grant, file, server stop; a workstation only
// writes the file.
void TConfiguracaoMySql::gravarCredenciais(bool dadosNesteMicro) {
  TFormProceda& p = *FormProceda;
  const QString login = loginBd->text(), senha = SenhaBD->text();
  if (senha.isEmpty()) {
    MostrarMensagem(p.ApelidoUsuario.Text + QStringLiteral(", a senha nao pode ficar em Branco !!!"),
                    QStringLiteral("Muita Atenção"), QStringLiteral("?"));
    TFormProceda::FocaControle(SenhaBD);
    return;
  }
  if (MostrarMensagem(p.ApelidoUsuario.Text +
                          QStringLiteral(" - Tem certeza que quer colocar senha no seu Banco de Dados, o Sistema "
                                         "desligará Automaticamente ao final da Tarefa ?"),
                      QStringLiteral("Muita Atenção"), QStringLiteral("?")) != QLatin1String("SIM"))
    return;
  if (dadosNesteMicro) {
    // The login is granted before it is written: a login the server does not
    // know never reaches the credentials file.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    p.Aviso(QStringLiteral("Grant"));
    const QString falha = concederLogin(login, senha);
    p.Aviso(QString());
    QApplication::restoreOverrideCursor();
    if (!falha.isEmpty()) {
      MostrarMensagem(p.ApelidoUsuario.Text + QStringLiteral(", não consegui dar acesso ao login [") + login +
                          QStringLiteral("] no banco de dados: ") + falha +
                          QStringLiteral(", o login não foi gravado !!!"),
                      QStringLiteral("Atenção"), QStringLiteral("OK"));
      TFormProceda::FocaControle(loginBd);
      return;
    }
  }
  const QString arquivo = arquivoPrograma(QStringLiteral("talsql.ini"));
  QString erro;
  // Both values pass through CodificaTexto, and the file is written as private to its owner.
  if (!gravarLinhas(arquivo,
                    {QStringLiteral("senha:") + TFormProceda::CodificaTexto(senha),
                     QStringLiteral("usuario:") + TFormProceda::CodificaTexto(login)},
                    true, &erro)) {
    avisarFalhaGravacao(arquivo, erro);
    return;
  }
  if (dadosNesteMicro) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    p.Aviso(QStringLiteral("Stop no Banco de Dados"));
    // Only the program's own server is stopped; a server named by the
    // environment belongs to someone else.
    if (qEnvironmentVariableIsEmpty("VARNEL_DB_SOCKET") && qEnvironmentVariableIntValue("VARNEL_DB_PORT") <= 0)
      ServidorPrivado(p.PastaPrograma() + QStringLiteral("/mysql")).Parar();
    p.Aviso(QString());
    QApplication::restoreOverrideCursor();
  }
  EncerrarPrograma(0);
  close();
}

// Returns an empty text on success, else the message of the first statement refused. Those before
// it stay in force, and a new attempt repeats them without harm.
QString TConfiguracaoMySql::concederLogin(const QString& login, const QString& senha) {
  TFormProceda& p = *FormProceda;
  // As root through this machine's socket: the program's own login may lack
  // the right to grant.
  TConexao admin;
  apontarServidorLocal(admin);
  admin.User = QStringLiteral("root");
  admin.Password.clear();
  for (const QString& comando : ComandosConcessao(login, senha, bancosDoPrograma())) {
    try {
      admin.Executar(comando);
    } catch (const ErroBanco& e) {
      // The event log never sees the password.
      p.RegistrarEvento(QStringLiteral("Executa Sql Local"), SemSenhas(comando) + kNl + e.Mensagem);
      return e.Mensagem;
    }
  }
  return {};
}

// Run on the server named by the user with the administrator's login: it creates the network
// database and its scratch twin, then the program's login with rights on both. An empty answer
// means success, as in concederLogin.
QString TConfiguracaoMySql::prepararServidorCentral(const QString& endereco) {
  TFormProceda& p = *FormProceda;
  if (!SepararEndereco(endereco).Valido) return QStringLiteral("endereço inválido");
  p.LerConfiguracaoServidor();
  TConexao admin;
  admin.HostName = endereco;
  admin.UsarServidorLocal = false;
  admin.User = loginAdmin->text().trimmed();
  admin.Password = SenhaAdmin->text();
  // The network database a workstation names when it tests the server.
  const QString rede = p.NomeBanco(20);
  QStringList comandos;
  // The scratch database is the network name with "tmp" added; the list given to ComandosConcessao
  // must name the same two.
  for (const QString& banco : {rede, rede + QStringLiteral("tmp")})
    comandos << QStringLiteral("CREATE DATABASE IF NOT EXISTS ") + identificador(banco) +
                    QStringLiteral(" CHARACTER SET latin1");
  comandos << ComandosConcessao(loginBd->text().trimmed(), SenhaBD->text(), {rede, rede + QStringLiteral("tmp")});
  // Stops at the first refusal without undoing earlier statements; IF NOT EXISTS lets the next
  // attempt pass over what is already there.
  for (const QString& comando : comandos) {
    try {
      admin.Executar(comando);
    } catch (const ErroBanco& e) {
      p.RegistrarEvento(QStringLiteral("Preparação do Servidor"), SemSenhas(comando) + kNl + e.Mensagem);
      return e.Mensagem;
    }
  }
  return {};
}

void TConfiguracaoMySql::SaidaRedeClick() { close(); }

// Prepares this machine's server in order: start it, create the databases, then load the seed
// tables. Its failures go to the event log and not to the caller, so GravarRedeClick carries on
// with the login.
void TConfiguracaoMySql::InstalarMySql5(bool) {
  TFormProceda& p = *FormProceda;
  p.Aviso(QStringLiteral("Verificando MySql"));
  // Started, or started again in the listening mode the data location asks
  // (the server of a network listens on the network).
  p.IniciarServidorLocal();
  // Connected without a database, since those it is about to create may not exist yet.
  TConexao servidor;
  apontarServidorLocal(servidor);
  try {
    for (const QString& banco : bancosDoPrograma())
      servidor.Executar(QStringLiteral("CREATE DATABASE IF NOT EXISTS ") + identificador(banco) +
                        QStringLiteral(" CHARACTER SET latin1"));
  } catch (const ErroBanco& e) {
    // Without the databases there is nowhere to load the scripts, so the work ends here.
    p.RegistrarEvento(QStringLiteral("Instalação MySql"), e.Mensagem);
    p.Aviso(QString());
    return;
  }

  // A second connection, with the network database selected, so the scripts' table names need no
  // prefix.
  TConexao rede;
  apontarServidorLocal(rede);
  rede.Database = p.VarnelRede.Database;
  // "limit 0" fetches no rows; the query only shows whether the server knows the table.
  const auto existe = [&](const QString& tabela) {
    return p.TabelaExiste(rede, QStringLiteral("select * from ") + tabela + QStringLiteral(" limit 0"));
  };
  // Cities and countries are loaded once; their scripts go once loaded.
  for (const QString& tabela : {QStringLiteral("cidade"), QStringLiteral("pais")}) {
    const QString script = arquivoPrograma(tabela + QStringLiteral(".sql"));
    // An existing table is left alone, together with its script file.
    if (existe(tabela) || !QFileInfo::exists(script)) continue;
    // Removed only after a load without failures: 3 failed statements, or -1 for an unreadable
    // file, keep the script on disk.
    if (carregarScript(rede, script) == 0) QFile::remove(script);
  }
  // The bible verses and the tips are refreshed at every set-up.
  for (const QString& tabela : {QStringLiteral("biblia"), QStringLiteral("dicas")}) {
    const QString script = arquivoPrograma(tabela + QStringLiteral(".sql"));
    // Checked before the drop, so a set-up without the script keeps the table it already has.
    if (!QFileInfo::exists(script)) continue;
    try {
      rede.Executar(QStringLiteral("drop table if exists ") + tabela);
    } catch (const ErroBanco&) {
    }
    // The count is not used: failures are already in the log, and the file stays for the next
    // set-up.
    carregarScript(rede, script);
  }
  p.Aviso(QString());
}

// Puts ConfigMySql into the shared table of calls, so other parts can open this window without
// knowing its class. It must run before the entry is first used; the integer argument is ignored.
void RegistrarConfiguracaoMySql() {
  Vizinhos().ConfigMySql = [](int, const QString& modo) { TConfiguracaoMySql::ConfigMySql(modo); };
}
