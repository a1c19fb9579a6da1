/*
 * Runs the login of the program: it reads and checks the user table, shows the modal password
 * window, and fills the shared hub FormProceda with the accepted user's data and rights. The free
 * functions near the top hold the rules on the table vendedor and report failures by their return
 * values, while the window's methods turn those answers into messages. Control goes from
 * AbrirEntradaSenha to EditarSenha, which prepares the menu and the list of names, and then, on
 * Enter or the button, through EntradaSenhaSiga to entrar. The flag EntradaFeita ties the steps
 * together: it must be true before the dialog is accepted, because closing the dialog without it
 * ends the program.
 */
#include "shell/senha_entrada.h"
#include "shared/rotinas_texto.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/aplicacao.h"
#include "platform/arquivos.h"
#include "platform/compartilhamento_rede.h"
#include "platform/dispositivos_restaurante.h"
#include "platform/impressora_sistema.h"
#include "schema/generico_db.h"
#include "shared/janelas_ajudas.h"
#include "shared/janelas_comum.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"
#include "shared/variaveis.h"

// The window now alive, or null. The constructor sets it and the destructor clears it only if it
// still points to that same window, so destroying an older window does not erase a newer one.
TSenhaEntrada* SenhaEntrada = nullptr;
// When set, EditarSenha calls this with the prepared window in place of exec(), so the caller
// drives the window itself. Empty means the normal modal dialog.
std::function<void(TSenhaEntrada&)> TSenhaEntrada::RoteiroExibir;

namespace {

// The fixed name stands in while Variaveis does not exist yet, so titles and statements still get
// a module name.
QString nomeModulo() { return Variaveis ? Variaveis->NomeModulo : QStringLiteral("VARNEL FISCAL"); }

// The hub's date-time as an SQL literal (now when the hub has none yet).
QString agoraSql() {
  // DataHoraSql answers the bare word null when the text holds no usable moment; this station's
  // clock is used then. Both results already carry their quotes, so callers join them into a
  // statement as they are.
  const QString texto = FormProceda->DataHoraDisplay.Text;
  const QString sql = RotinasData::DataHoraSql(texto);
  return sql == QLatin1String("null")
             ? QLatin1Char('\'') + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) +
                   QLatin1Char('\'')
             : sql;
}

// A message raised here can leave by EAbort: entrar catches that for a refused password, and
// EntradaSenhaSiga ends the attempt there. Keep both handlers when changing what is shown.
void mensagemSenha(const QString& texto, const QString& titulo, const QString& tipo, QWidget* foco = nullptr) {
  MostrarMensagem(texto, titulo, tipo, 0, CorMensagem::Vermelho, 0, 0, foco);
}

// Typing is turned to capitals here and entrar capitalizes the text again before checking, so the
// case in which a password is typed does not matter.
QLineEdit* campoSenha(QWidget* pai, const QString& nome) {
  auto* e = new QLineEdit(pai);
  e->setObjectName(nome);
  e->setEchoMode(QLineEdit::Password);
  DigitacaoEmMaiusculas(e);
  return e;
}

// NoInsert keeps a typed name from joining the items. entrar treats the items as the known users,
// so a name added by typing would pass that check.
QComboBox* comboNomes(QWidget* pai, const QString& nome) {
  auto* c = new QComboBox(pai);
  c->setObjectName(nome);
  c->setEditable(true);
  c->setInsertPolicy(QComboBox::NoInsert);
  DigitacaoEmMaiusculas(c->lineEdit());
  return c;
}

// The same text serves as caption and tooltip; the object name is separate, so the button can be
// found whatever its caption.
QPushButton* botao(QWidget* pai, const QString& nome, const QString& dica) {
  auto* b = new QPushButton(dica, pai);
  b->setObjectName(nome);
  b->setToolTip(dica);
  return b;
}

// A picture as a bitmap file's bytes; empty for none.
QByteArray bitmapDaFigura(const QPixmap& figura) {
  // Stays empty for a null picture and is emptied again when the encoding fails, so a half-written
  // bitmap never reaches salvarFigura.
  QByteArray dados;
  if (figura.isNull()) return dados;
  QBuffer buffer(&dados);
  buffer.open(QIODevice::WriteOnly);
  if (!figura.save(&buffer, "BMP")) dados.clear();
  return dados;
}

// A bitmap's bytes written as a file; a file that already holds them is left
// untouched. Whether the file was written.
bool salvarFigura(const QByteArray& dados, const QString& arquivo) {
  // No bytes means no picture: the file on disk is kept rather than replaced by an empty one.
  if (dados.isEmpty()) return false;
  const QFileInfo info(arquivo);
  // Sizes are compared first, so the old file is read only when they match. A missing file has
  // size 0, which differs from the non-empty data, and goes straight to writing.
  if (info.size() == dados.size()) {
    QFile atual(arquivo);
    if (atual.open(QIODevice::ReadOnly) && atual.readAll() == dados) return false;
  }
  QDir().mkpath(info.absolutePath());
  return GravarArquivoInteiro(arquivo, dados);
}

}  // namespace

// ---------------------------------------------------------------------------
// Rules

GanchosEntradaSenha& GanchosSenha() {
  // One set of hooks for the whole program, made on the first call. It is returned by reference,
  // so what a caller assigns here is what the login window later calls.
  static GanchosEntradaSenha ganchos;
  return ganchos;
}

// An unknown name and a failed read both come back with Encontrado false; only the failed read
// leaves an event in the log.
SenhaDoUsuario LerSenhaUsuario(const QString& apelido) {
  SenhaDoUsuario r;
  TConsulta q(&FormProceda->VarnelRede);
  // The bracketed test is 0 for a row with a password and 1 for one without, so among rows with
  // the same apelido one with a password comes first, then the lowest recno. With recno 3 blank
  // and recno 8 filled, row 8 is taken. carregarUsuario must keep the same order, or it would load
  // another row than the one checked.
  q.SetSQL(QStringLiteral("select recno,direitosenha from vendedor where apelido=:apelido "
                          "order by (direitosenha is null or direitosenha=''),recno limit 0,1"));
  q.ParamByName(QStringLiteral("apelido")) = apelido;
  try {
    q.Open();
  } catch (const ErroBanco& e) {
    FormProceda->RegistrarEvento(QStringLiteral("Senha"), e.Mensagem);
    return r;
  }
  if (q.IsEmpty()) return r;
  r.Encontrado = true;
  r.Recno = q.FieldByName(QStringLiteral("recno")).AsInteger();
  r.Armazenada = q.FieldByName(QStringLiteral("direitosenha")).AsString();
  return r;
}

// Stores only the hash of the password. False means that nothing was changed, either because no
// hash could be made or because the update failed.
bool GravarSenhaUsuario(qint64 recno, const QString& senha) {
  const QString hash = GerarHashSenha(senha);
  if (hash.isEmpty()) return false;
  TConsulta q(&FormProceda->VarnelRede);
  q.SetSQL(QStringLiteral("update vendedor set direitosenha=:senha where recno=:recno"));
  q.ParamByName(QStringLiteral("senha")) = hash;
  q.ParamByName(QStringLiteral("recno")) = recno;
  try {
    q.ExecSQL();
  } catch (const ErroBanco& e) {
    FormProceda->RegistrarEvento(QStringLiteral("Senha"), e.Mensagem);
    return false;
  }
  return true;
}

// Nenhuma is the answer both for an unknown name and for a wrong password; a caller that must tell
// them apart passes `encontrado`.
FormaSenha ConferirSenhaUsuario(const QString& apelido, const QString& senha, AceitaSenha aceita, bool* encontrado) {
  const SenhaDoUsuario usuario = LerSenhaUsuario(apelido);
  if (encontrado) *encontrado = usuario.Encontrado;
  if (!usuario.Encontrado) return FormaSenha::Nenhuma;
  const FormaSenha forma = ConferirSenha(usuario.Armazenada, senha, aceita);
  // A password accepted in a form that needs renewal is stored again as a new hash while its text
  // is at hand. The result of the write is not used: if it fails, the entry still counts and the
  // next login tries again.
  if (PrecisaNovoHash(forma)) GravarSenhaUsuario(usuario.Recno, senha.trimmed());
  return forma;
}

// Tells an empty user table from one that could not be read. `erro` is written only when the read
// fails, so the caller should pass an empty text.
LeituraPrimeiroAcesso LerPrimeiroAcesso(QString* erro) {
  TConsulta q(&FormProceda->VarnelRede);
  // Rows of type MODELO and users without a password do not count as real users: a table holding
  // nothing else still means first access.
  q.SetSQL(QStringLiteral("select recno from vendedor where direitosenha<>'' and tipousuario<>'MODELO' and "
                          "direitosenha is not null limit 0,1"));
  try {
    q.Open();
  } catch (const ErroBanco& e) {
    if (erro) *erro = e.Mensagem;
    // Primeiro lets entrar make a supervisor of whatever name is typed, so of the errors only a
    // missing table may lead to it. A lost connection and the remaining errors have their own
    // answers, and both refuse the entry.
    switch (e.Codigo) {
      case CodigoErro::TabelaInexistente:
        return LeituraPrimeiroAcesso::Primeiro;  // no user table yet
      case CodigoErro::SemConexaoLocal:
      case CodigoErro::SemConexaoHost:
      case CodigoErro::ServidorSumiu:
      case CodigoErro::ConexaoPerdida:
        return LeituraPrimeiroAcesso::ServidorFora;
      default:
        return LeituraPrimeiroAcesso::Falhou;
    }
  }
  return q.IsEmpty() ? LeituraPrimeiroAcesso::Primeiro : LeituraPrimeiroAcesso::ComUsuarios;
}

// A failed read gives false here, the same as a table with users. Use LerPrimeiroAcesso where the
// difference matters.
bool PrimeiroAcesso() { return LerPrimeiroAcesso() == LeituraPrimeiroAcesso::Primeiro; }

// Grants the whole catalogue: each line that is not blank gets the mark "[T]" that LerDireitos
// looks for. "Ver {caixa}" becomes "Ver {caixa}[T]", which is later read as the granted key
// "caixa".
QString DireitosSupervisor(const QStringList& catalogo) {
  QStringList linhas;
  for (const QString& linha : catalogo)
    if (!linha.trimmed().isEmpty()) linhas << linha + QStringLiteral("[T]");
  return linhas.join(kNl);
}

// False means no supervisor was made, and entrar then stops. The hash is computed before the
// statement is built, so a failure there leaves the table untouched.
bool CriarPrimeiroSupervisor(const QString& apelido, const QString& senha) {
  TFormProceda& p = *FormProceda;
  const QString hash = GerarHashSenha(senha);
  if (hash.isEmpty()) return false;
  TConsulta q(&p.VarnelRede);
  // :apelido stands twice in the values, so the one parameter fills both the short name and the
  // full name.
  q.SetSQL(QStringLiteral("insert into vendedor (tipousuario,salario,apelido,direitos,nome,setor,sexo,direitosenha)  "
                          "VALUES ('SUPERVISOR','1',:apelido,:direitos,:apelido,:setor,'M',:senha)"));
  q.ParamByName(QStringLiteral("apelido")) = apelido;
  q.ParamByName(QStringLiteral("direitos")) = DireitosSupervisor(p.SenhaBase);
  q.ParamByName(QStringLiteral("setor")) = QStringLiteral("Administração");
  q.ParamByName(QStringLiteral("senha")) = hash;
  try {
    q.ExecSQL();
  } catch (const ErroBanco& e) {
    p.RegistrarEvento(QStringLiteral("Primeira Senha"), e.Mensagem);
    return false;
  }
  return true;
}

// `memo` gets one key per line of the text, blank ones included, so its positions follow the
// lines; `lista` gets only the keys of lines marked "[T]" and is sorted. Both are emptied first,
// so nothing of the previous user's rights remains.
void LerDireitos(const QString& direitos, QStringList& memo, QStringList& lista) {
  memo.clear();
  lista.clear();
  // "\r\n" comes first in the pattern so that this pair counts as one line end. Matched singly,
  // the two characters would add an empty key to `memo` and shift the positions after it.
  for (const QString& linha : direitos.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")))) {
    // In "Ver {caixa}[T]" the braces are at 4 and 10, so mid(5, 5) gives "caixa". A line without
    // braces, or with them in the wrong order, gives an empty key.
    const int a = linha.indexOf(QLatin1Char('{'));
    const int f = linha.indexOf(QLatin1Char('}'));
    const QString chave = a >= 0 && f > a ? linha.mid(a + 1, f - a - 1).toLower() : QString();
    memo << chave;
    if (linha.contains(QLatin1String("[T]"))) lista << chave;
  }
  // TemDireito looks keys up by binary search.
  lista.sort();
}

// ---------------------------------------------------------------------------
// The window

TSenhaEntrada::TSenhaEntrada(QWidget* parent) : QDialog(parent) {
  setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
  montarTela();
  // The tablet window goes; the configuration load after the login makes it again.
  if (FormProceda && FormProceda->EhConfigLocal(QStringLiteral("caixatablet"))) LiberarFrmTablet();
  // The program's fixed formats (decimal comma, dates with "/") are the
  // routines' own; nothing to set here.
  SenhaEntrada = this;
}

TSenhaEntrada::~TSenhaEntrada() {
  if (SenhaEntrada == this) SenhaEntrada = nullptr;
}

// Builds the three panels, of which only the entry panel starts visible. Qt's default tab order
// follows the order in which the fields are created, and eventFilter walks it with focusNextChild,
// so moving a field here also changes where Enter leads.
void TSenhaEntrada::montarTela() {
  auto* layout = new QVBoxLayout(this);

  PnEntradaSenha = new QFrame(this);
  PnEntradaSenha->setObjectName(QStringLiteral("PnEntradaSenha"));
  auto* fe = new QFormLayout(PnEntradaSenha);
  ApelidoAcesso = comboNomes(PnEntradaSenha, QStringLiteral("ApelidoAcesso"));
  SenhaAcesso = campoSenha(PnEntradaSenha, QStringLiteral("SenhaAcesso"));
  fe->addRow(QStringLiteral("Usuário"), ApelidoAcesso);
  fe->addRow(QStringLiteral("Senha"), SenhaAcesso);
  auto* be = new QHBoxLayout;
  SigaSenha = botao(PnEntradaSenha, QStringLiteral("SigaSenha"), QStringLiteral("Executar"));
  SaidaControl = botao(PnEntradaSenha, QStringLiteral("SaidaControl"), QStringLiteral("Saída"));
  MudarSenha = botao(PnEntradaSenha, QStringLiteral("MudarSenha"), QStringLiteral("Alterar Senha"));
  Configurar = botao(PnEntradaSenha, QStringLiteral("Configurar"), QStringLiteral("Configurar Email de Resposta"));
  for (QPushButton* b : {SigaSenha, SaidaControl, MudarSenha, Configurar}) be->addWidget(b);
  fe->addRow(be);

  PnSenhaNova = new QFrame(this);
  PnSenhaNova->setObjectName(QStringLiteral("PnSenhaNova"));
  auto* fn = new QFormLayout(PnSenhaNova);
  ApelidoNovo = new QLineEdit(PnSenhaNova);
  ApelidoNovo->setObjectName(QStringLiteral("ApelidoNovo"));
  ApelidoNovo->setReadOnly(true);
  SenhaAntiga = campoSenha(PnSenhaNova, QStringLiteral("SenhaAntiga"));
  SenhaNova = campoSenha(PnSenhaNova, QStringLiteral("SenhaNova"));
  RepitaSenha = campoSenha(PnSenhaNova, QStringLiteral("RepitaSenha"));
  fn->addRow(QStringLiteral("Usuário"), ApelidoNovo);
  fn->addRow(QStringLiteral("Senha Antiga"), SenhaAntiga);
  fn->addRow(QStringLiteral("Senha Nova"), SenhaNova);
  fn->addRow(QStringLiteral("Repita Senha Nova"), RepitaSenha);
  auto* bn = new QHBoxLayout;
  GravarNova = botao(PnSenhaNova, QStringLiteral("GravarNova"), QStringLiteral("Executar"));
  SairNova = botao(PnSenhaNova, QStringLiteral("SairNova"), QStringLiteral("Saída"));
  bn->addWidget(GravarNova);
  bn->addWidget(SairNova);
  fn->addRow(bn);

  PnConfig = new QFrame(this);
  PnConfig->setObjectName(QStringLiteral("PnConfig"));
  auto* fc = new QFormLayout(PnConfig);
  ApelidoConfig = comboNomes(PnConfig, QStringLiteral("ApelidoConfig"));
  EmailAssinatura = new QLineEdit(PnConfig);
  EmailAssinatura->setObjectName(QStringLiteral("EmailAssinatura"));
  SenhaConfig = campoSenha(PnConfig, QStringLiteral("SenhaConfig"));
  fc->addRow(QStringLiteral("Usuário"), ApelidoConfig);
  fc->addRow(QStringLiteral("Email de Retorno de Mensagens"), EmailAssinatura);
  fc->addRow(QStringLiteral("Senha"), SenhaConfig);
  auto* bc = new QHBoxLayout;
  GravarEmail = botao(PnConfig, QStringLiteral("GravarEmail"), QStringLiteral("Executar"));
  SairEmail = botao(PnConfig, QStringLiteral("SairEmail"), QStringLiteral("Saída"));
  bc->addWidget(GravarEmail);
  bc->addWidget(SairEmail);
  fc->addRow(bc);

  for (QFrame* painel : {PnEntradaSenha, PnSenhaNova, PnConfig}) layout->addWidget(painel);
  PnSenhaNova->hide();
  PnConfig->hide();

  connect(SigaSenha, &QPushButton::clicked, this, &TSenhaEntrada::EntradaSenhaSiga);
  connect(SaidaControl, &QPushButton::clicked, this, &TSenhaEntrada::SaidaClick);
  connect(MudarSenha, &QPushButton::clicked, this, &TSenhaEntrada::MudarSenhaClick);
  connect(Configurar, &QPushButton::clicked, this, &TSenhaEntrada::ConfigurarClick);
  // The password panel and the e-mail panel share one handler for saving and one for leaving, so a
  // change in either handler affects both panels.
  for (QPushButton* b : {GravarNova, GravarEmail}) connect(b, &QPushButton::clicked, this, &TSenhaEntrada::GravarNovaClick);
  for (QPushButton* b : {SairNova, SairEmail}) connect(b, &QPushButton::clicked, this, &TSenhaEntrada::SairNovaClick);
  // Each input field reports its key presses to eventFilter; a field left out of this list would
  // lose the Enter and Escape handling.
  for (QWidget* w : std::initializer_list<QWidget*>{ApelidoAcesso, SenhaAcesso, ApelidoNovo, SenhaAntiga, SenhaNova,
                                                    RepitaSenha, ApelidoConfig, EmailAssinatura, SenhaConfig})
    w->installEventFilter(this);
  // The keys typed into an editable combo box arrive at its inner line edit, so that needs the
  // filter too; eventFilter maps it back to its combo box.
  ApelidoAcesso->lineEdit()->installEventFilter(this);
  ApelidoConfig->lineEdit()->installEventFilter(this);
}

QString TSenhaEntrada::tituloEntrada() const {
  QString t = QStringLiteral(" Acesso ao ") + RotinasTexto::PrimeiraMaiuscula(nomeModulo());
  if (!FormProceda->VersaoEspecial.Text.isEmpty()) t += QStringLiteral(" - ") + FormProceda->VersaoEspecial.Text;
  return t;
}

// Gives Enter and Escape their meaning in each field. Both are consumed here, so Enter does not go
// on to QDialog, which could press a default button, and Escape does not close the dialog by its
// own route.
bool TSenhaEntrada::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() != QEvent::KeyPress) return QDialog::eventFilter(objeto, evento);
  const int tecla = static_cast<QKeyEvent*>(evento)->key();
  ReiniciarTempoFilme();
  if (tecla == Qt::Key_Escape) {
    SaidaClick();
    return true;
  }
  if (tecla != Qt::Key_Return && tecla != Qt::Key_Enter) return QDialog::eventFilter(objeto, evento);
  QWidget* w = qobject_cast<QWidget*>(objeto);
  // The inner line edits stand for their combo boxes, so the tests below need to name only the
  // combo box.
  if (w == ApelidoAcesso->lineEdit()) w = ApelidoAcesso;
  if (w == ApelidoConfig->lineEdit()) w = ApelidoConfig;
  // A refusal ends a handler with EAbort. It stops here, since Qt does not support exceptions
  // passing through its event handling, and the key still counts as handled.
  try {
    if (w == ApelidoAcesso) {
      // With an empty name the focus stays where it is; the password fields below hold back in the
      // same way.
      if (!ApelidoAcesso->currentText().isEmpty()) SenhaAcesso->setFocus();
    } else if (w == SenhaAcesso) {
      if (!SenhaAcesso->text().isEmpty()) EntradaSenhaSiga();
    } else if (w == SenhaAntiga || w == SenhaNova) {
      if (!static_cast<QLineEdit*>(w)->text().isEmpty()) focusNextChild();
    } else if (w == RepitaSenha) {
      // Enter on an empty repetition goes back to the new password, so both can be typed again;
      // otherwise it saves.
      if (RepitaSenha->text().isEmpty())
        SenhaNova->setFocus();
      else
        GravarNovaClick();
    } else if (w == SenhaConfig) {
      SenhaConfigEnter();
    } else {
      focusNextChild();
    }
  } catch (const EAbort&) {
  }
  return true;
}

// Runs each time the window is shown, so a result left from an earlier showing is dropped before
// the user can act.
void TSenhaEntrada::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  EntradaFeita = false;
  if (FormProceda) FormProceda->TempoFilme.stop();
  if (m_menu.NomeUsaurio) m_menu.NomeUsaurio->clear();
  // EditarSenha has set " Primeira Senha" for a first access, and that title is kept. In the other
  // cases the version is added to a freshly built title, so repeated showings do not pile it up.
  if (!windowTitle().contains(QLatin1String("Primeira"))) setWindowTitle(tituloEntrada() + QStringLiteral(" - ") + m_versao);
  raise();
  ApelidoAcesso->setFocus();
}

void TSenhaEntrada::SaidaClick() {
  EntradaFeita = false;
  reject();
}

// QDialog brings both accept() and reject() through here, so this one place decides whether the
// program goes on. That is why entrar sets EntradaFeita before it calls accept().
void TSenhaEntrada::done(int resultado) {
  QDialog::done(resultado);
  if (EntradaFeita || !FormProceda) return;
  // Leaving without an entry ends the program, also at a change of user.
  TFormProceda& p = *FormProceda;
  // The timers stop before the session is closed, and the block that EditarSenha put on closing
  // the menu is lifted before the program is told to end.
  p.DesligaTimers();
  GanchosSenha().BloquearFechamentoMenu(false);
  p.EncerrarSessao();
  EncerrarPrograma(0);
}

// ---------------------------------------------------------------------------
// Preparing the login

void TSenhaEntrada::prepararLogo() {
  // Takes the company's picture from configgeral, or bmp/lg.bmp when there is none, and spreads it
  // to the hub, the menu and the bitmap files. It also keeps the network address that
  // carregarUsuario needs later.
  TFormProceda& p = *FormProceda;
  const QString bmp = p.PastaPrograma() + QStringLiteral("/bmp/");
  TConsulta q(&p.VarnelRede);
  const bool aberta = p.AbreQuery(
      q, &p.VarnelRede,
      QStringLiteral("select logomarca,logodefinida,EnderecoServidorLoginRede from configgeral limit 0,1"), false);
  QPixmap logo;
  QString definida;
  if (aberta && !q.IsEmpty()) {
    m_enderecoRede = q.FieldByName(QStringLiteral("EnderecoServidorLoginRede")).AsString();
    // Empty or unreadable bytes leave the picture null, which counts below as having no logo.
    logo.loadFromData(q.FieldByName(QStringLiteral("logomarca")).AsBytes());
    definida = q.FieldByName(QStringLiteral("logodefinida")).AsString();
  }
  // Whether the company has its logo, written when the row says otherwise.
  const QString marca = logo.isNull() ? QStringLiteral("N") : QStringLiteral("S");
  // Written only when the stored mark differs, so an ordinary login does not touch the row.
  if (aberta && !q.IsEmpty() && definida != marca)
    p.ExecutaSqlSemReplicar(QStringLiteral("update configgeral set logodefinida='") + marca + QLatin1Char('\''),
                            &p.VarnelRede, false, true);
  // The default picture is loaded only after the mark has been worked out; loaded earlier, it
  // would be recorded as the company's own logo.
  if (logo.isNull()) logo.load(bmp + QStringLiteral("lg.bmp"));
  p.LogoEmpresa = logo;
  // The JPEG copy is made again only when its bitmap changed or it is gone.
  // Encoded once for its three files.
  const QByteArray dados = bitmapDaFigura(logo);
  // salvarFigura stands first because it also writes the bitmap that BmpParaJpg then reads. With
  // unchanged bytes it answers false, and the conversion runs only if the JPEG is missing. When
  // the row was read but there is no picture at all, the whole step is skipped.
  if ((!aberta || !logo.isNull()) && (salvarFigura(dados, bmp + QStringLiteral("logotipo.bmp")) ||
                                      !QFileInfo::exists(bmp + QStringLiteral("logotipo.jpg"))))
    p.BmpParaJpg(bmp + QStringLiteral("logotipo.bmp"));
  if (m_menu.LogoCliente && !logo.isNull()) m_menu.LogoCliente->setPixmap(logo);
  salvarFigura(dados, bmp + QStringLiteral("logoboleto.bmp"));
  salvarFigura(dados, p.PastaPrograma() + QStringLiteral("/logoboleto.bmp"));
}

// Prepares a login from start to end: the previous user leaves, the menu is filled, the list of
// names is read, then the window runs. The caller reads the outcome from EntradaFeita.
void TSenhaEntrada::EditarSenha(const QString& sistema, const ControlesMenuSenha& controles, int deslocamento,
                                const QString& versao) {
  TFormProceda& p = *FormProceda;
  m_sistema = sistema;
  m_versao = versao;
  m_menu = controles;
  p.Aviso(QString());
  if (m_menu.Mascote) m_menu.Mascote->hide();
  p.DesligaTimers();
  EntradaFeita = false;
  GanchosSenha().BloquearFechamentoMenu(true);
  // With an offset of 100 this holds "125"; entrar hands the number to the Versiculo hook.
  p.Altura.Text = QString::number(deslocamento + 25);
  TFormProceda::FormularioAberto(QStringLiteral("Quorel"), Qt::WindowNoState, true);

  // A copy, because the hub's field is emptied further down while this name still decides whether
  // a departure is logged.
  const QString anterior = p.ApelidoUsuario.Text;
  if (!anterior.isEmpty()) {
    // A change of user: the previous one leaves normally.
    p.ExecutaSqlSemReplicar(QStringLiteral("update usuario set dataatividade=null where usuario=") + TextoSql(anterior),
                            &p.VarnelRede, false, true);
    // Without this, marcarUso would find the marker at the next entry and report a change of user
    // as an improper end.
    QFile::remove(p.ArquivoMarcador());
  }

  // Override cursors are stacked in Qt, so each way out of the preparation has to restore this one
  // exactly once; both branches of the first-access test do so.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  p.VersaoModulo.Text = versao;
  // The first four characters: "5.12.3" becomes "5.12".
  p.VersaoResumida.Text = versao.left(4);
  // Compared without regard to case. When no entry matches, the short name keeps its earlier
  // value.
  for (const auto& modulo : p.CatalogoModulos)
    if (modulo.first.compare(nomeModulo(), Qt::CaseInsensitive) == 0) p.NomeModuloResumido.Text = modulo.second;
  prepararLogo();

  if (m_menu.ImagemIP) m_menu.ImagemIP->setPixmap(QPixmap(p.PastaPrograma() + QStringLiteral("/bmp/ip.bmp")));
  if (m_menu.VersaoSistema) m_menu.VersaoSistema->setText(versao);
  if (m_menu.Plataforma) m_menu.Plataforma->setPixmap(p.Plataforma);
  if (m_menu.IpServidor) {
    m_menu.IpServidor->setVisible(!p.IpServidor.Text.isEmpty());
    m_menu.IpServidor->setText(p.IpServidor.Text.trimmed());
  }
  if (m_menu.IpCliente) m_menu.IpCliente->setText(p.IpLocal.Text);
  if (m_menu.NumeroSerie) m_menu.NumeroSerie->setText(p.InfoMaquina.Text);

  TConsulta grl(&p.VarnelLocal);
  if (p.AbreQuery(grl, &p.VarnelLocal,
                  QStringLiteral("select RevendaNome,RevendaFone,UltimoBackup,BackupProgramado from configgrl"),
                  false) &&
      !grl.IsEmpty()) {
    const QString revenda = grl.FieldByName(QStringLiteral("RevendaNome")).AsString();
    // Without a dealer's name the site address takes its place, and the phone label is left alone
    // so that no number stands beside it.
    if (m_menu.NomeRevenda)
      m_menu.NomeRevenda->setText(revenda.isEmpty() ? p.EnderecoSite : revenda);
    if (m_menu.TelefoneRevenda && !revenda.isEmpty())
      m_menu.TelefoneRevenda->setText(grl.FieldByName(QStringLiteral("RevendaFone")).AsString());
    p.DataHoraUltimoBackup.Text = grl.FieldByName(QStringLiteral("UltimoBackup")).AsString();
    const QString programado = grl.FieldByName(QStringLiteral("BackupProgramado")).AsString();
    // With nothing programmed, the backup hour and its hint keep the values they had.
    if (!programado.isEmpty()) {
      p.HoraBackup.Text = programado;
      p.HoraHint.Text = QStringLiteral("( Backup Programado ") + programado + QStringLiteral(" ) ");
    }
  }
  p.Relogio.start();

  if (!anterior.isEmpty()) {
    p.ApelidoUsuario.Text.clear();
    p.TipoUsuario.Text.clear();
    p.EmailAssinatura.Text.clear();
    p.RegistraLog(QStringLiteral("Saída"), QStringLiteral("Saída do Sistema ") + sistema);
  }

  setWindowTitle(tituloEntrada());
  SenhaNova->clear();
  RepitaSenha->clear();
  // Places the window near the right edge: on a screen 1920 wide, a window 400 wide and an offset
  // of 100 give x = 1920 - 400 - 35 = 1485 and y = 135.
  if (const QScreen* tela = QGuiApplication::primaryScreen())
    move(tela->geometry().width() - width() - 35, deslocamento + 35);

  // A missing table also counts as first access, so its creation is requested here, before entrar
  // inserts the supervisor. An unreachable server takes the other branch, and entrar tells the
  // user about it.
  if (PrimeiroAcesso()) {
    if (GenericoDb) GenericoDb->CriaVendedor();
    QApplication::restoreOverrideCursor();
    // showEvent looks for the word "Primeira" in this title to leave it unchanged; alter both
    // together.
    setWindowTitle(QStringLiteral(" Primeira Senha"));
    GanchosSenha().AvisoPrimeiroAcesso();
  } else {
    QApplication::restoreOverrideCursor();
  }

  lerUsuarios();
  // Qt selects the first item when an empty combo box is filled, so the selection and the text are
  // cleared; otherwise some user's name would already stand there.
  ApelidoAcesso->setCurrentIndex(-1);
  ApelidoAcesso->setEditText(QString());
  p.Aviso(QString());

  if (!m_menu.Plataforma) {
    EntradaFeita = true;
    return;
  }
  if (RoteiroExibir)
    RoteiroExibir(*this);
  else
    exec();
  // The main window the user came to has the keys after the login, not the
  // messenger's panel shown on top of it meanwhile.
  if (EntradaFeita) RetomarTeclas(m_menu.Plataforma->window());
}

// ---------------------------------------------------------------------------
// The entry check

void TSenhaEntrada::lerUsuarios() {
  // clear() also wipes the typed text, which entrar therefore saves and puts back. If the list
  // ends up empty, entrar skips the check against it and leaves the answer to the table.
  ApelidoAcesso->clear();
  if (!Variaveis) return;
  Variaveis->MontaUsuarios();
  for (const QString& nome : Variaveis->LbxUsuariosAtivos) ApelidoAcesso->addItem(nome.toUpper());
}

// The button's slot: a refused attempt arrives as EAbort and ends quietly here, with the window
// still open for another try.
void TSenhaEntrada::EntradaSenhaSiga() {
  try {
    entrar();
  } catch (const EAbort&) {
  }
}

// The whole check in order: refusals first, then the user's data, then the work that depends on
// them, and accept() near the end. EntradaFeita stays false until then, so an attempt broken off
// midway never counts as an entry.
void TSenhaEntrada::entrar() {
  TFormProceda& p = *FormProceda;
  try {
    // "5.7.1-beta" is passed on as "5.7.1". If the version cannot be read the hook is not called
    // and the login goes on.
    GanchosSenha().VersaoMySql(p.ConsultaServidor(p.VarnelLocal, QStringLiteral("versao")).remove(QStringLiteral("-beta")));
  } catch (const ErroBanco&) {
  }
  EntradaFeita = false;
  p.AcertarDataHora();

  // The month's event table.
  try {
    TConsulta log(&p.VarnelRede);
    // "limit 0,0" brings no rows: opening it only proves that the month's table and these two
    // columns exist. A failure leads to the creation of the table below.
    log.SetSQL(QStringLiteral("select sistema,empresa from ") + TGenericoDb::NomeTabelaLog(p.DataDisplay.Text) +
               QStringLiteral(" limit 0,0"));
    log.Open();
  } catch (const ErroBanco&) {
    // A server out of reach is told below, when the users are read.
    try {
      if (GenericoDb) GenericoDb->CriaLog();
    } catch (const ErroBanco&) {
    }
  }

  const QString nome = ApelidoAcesso->currentText().toUpper().trimmed();
  const QString senha = SenhaAcesso->text().toUpper();
  if (nome.isEmpty()) mensagemSenha(QStringLiteral("defina primeiro o nome do usuário !!!"), kAtencao, QStringLiteral("OK"), ApelidoAcesso);
  {
    // The lock lives in `usuario`, the table where registrarPresenca notes who is present, and not
    // with the password in `vendedor`. A name without a row there is not locked.
    TConsulta bloqueio(&p.VarnelRede);
    bloqueio.SetSQL(QStringLiteral("select recno from usuario where usuario=:u and bloqueio='S' limit 0,1"));
    bloqueio.ParamByName(QStringLiteral("u")) = nome;
    bool bloqueado = false;
    try {
      bloqueio.Open();
      bloqueado = !bloqueio.IsEmpty();
    } catch (const ErroBanco&) {
    }
    if (bloqueado)
      mensagemSenha(nome + QStringLiteral(", este usuário foi bloqueado pelo Supervisor, provavelmente por motivo de "
                                     "atualização de versão do Sistema, entre em contato com o supervisor. ") +
                   QStringLiteral("O sistema será desligado automaticamente !!!"),
               QStringLiteral("Atenção !!!"), QStringLiteral("ERRO"), ApelidoAcesso);
  }
  // With no real user yet any name may become the supervisor; a user table
  // that cannot be read refuses the entry.
  QString erroLeitura;
  // Read again although EditarSenha already asked: another station may have created the first user
  // while this window stood open.
  const LeituraPrimeiroAcesso leitura = LerPrimeiroAcesso(&erroLeitura);
  if (leitura == LeituraPrimeiroAcesso::ServidorFora || leitura == LeituraPrimeiroAcesso::Falhou) {
    p.RegistrarEvento(QStringLiteral("Senha"), QStringLiteral("Entrada recusada de ") + nome +
                                                   QStringLiteral(", usuários não lidos: ") + erroLeitura);
    mensagemSenha(leitura == LeituraPrimeiroAcesso::ServidorFora
                 ? nome + QStringLiteral(", o servidor de dados está fora de alcance e os usuários não puderam ser "
                                         "conferidos. Verifique a rede e o servidor e tente novamente.")
                 : nome + QStringLiteral(", a tabela de usuários não pôde ser lida, a entrada foi recusada. "
                                         "Fale com o suporte.") +
                       kNl + erroLeitura,
             QStringLiteral("Atenção !!!"), QStringLiteral("ERRO"), ApelidoAcesso);
    return;
  }
  const bool primeiro = leitura == LeituraPrimeiroAcesso::Primeiro;
  // A user made since the window opened (here or at another station) is
  // looked for in the table again before the name is refused.
  const auto naLista = [&] { return ApelidoAcesso->findText(nome, Qt::MatchFixedString) >= 0; };
  // The search ignores case. An empty list proves nothing about a name, so it does not cause a
  // refusal here.
  if (!primeiro && ApelidoAcesso->count() > 0 && !naLista()) {
    // Saved because lerUsuarios clears the box, text included.
    const QString digitado = ApelidoAcesso->currentText();
    QStringList antes;
    for (int i = 0; i < ApelidoAcesso->count(); ++i) antes << ApelidoAcesso->itemText(i);
    lerUsuarios();
    // A list that could not be read again stays as it was.
    if (ApelidoAcesso->count() == 0) ApelidoAcesso->addItems(antes);
    ApelidoAcesso->setEditText(digitado);
  }
  if (!primeiro && ApelidoAcesso->count() > 0 && !naLista())
    mensagemSenha(nome + QStringLiteral(", usuário não encontrado !!!"), QStringLiteral("Atenção !!!"), QStringLiteral("ERRO"),
             ApelidoAcesso);

  if (primeiro) {
    // The first password is chosen right here, so a blank one is refused before it could be
    // stored.
    if (senha.trimmed().isEmpty())
      mensagemSenha(QStringLiteral("Sua senha não pode ficar em Branco. Verifique !!!"), QStringLiteral(" Atenção"),
               QStringLiteral("OK"), SenhaAcesso);
    // On success the code goes on to the ordinary check, so the new supervisor enters by the same
    // path as other users and the stored hash is tested at once.
    if (!CriarPrimeiroSupervisor(nome, senha.trimmed())) return;
  }

  bool encontrado = false;
  // The older password forms are accepted here too; ConferirSenhaUsuario then replaces them with a
  // new hash where that is needed.
  const FormaSenha forma = ConferirSenhaUsuario(nome, senha, AceitaSenha::TodasAntigas, &encontrado);
  if (!encontrado) {
    p.RegistraLog(QStringLiteral("Senha"), QStringLiteral("Usuário Incorreto"));
    mensagemSenha(QStringLiteral("Nome de Usuário não Encontrado"), kAtencao, QStringLiteral("OK"), ApelidoAcesso);
  }
  if (forma == FormaSenha::Nenhuma) {
    p.RegistraLog(QStringLiteral("Senha"), QStringLiteral("Senha Incorreta"));
    // The refused password is selected, ready to be typed again.
    try {
      mensagemSenha(nome + QStringLiteral(" Sua senha não confere, Fale com seu Gerente."), kAtencao, QStringLiteral("OK"),
               SenhaAcesso);
    } catch (const EAbort&) {
      // The exception has to go on after the text is selected: swallowed here, the code would run
      // on to carregarUsuario with a refused password.
      SenhaAcesso->selectAll();
      throw;
    }
  }

  // Comes before the steps below because they read the user's name, sector and rights from the
  // hub.
  carregarUsuario(nome, senha.trimmed());
  // The notice of an improper end of the previous use is read with the login
  // window still on the screen; only then does the window move out of sight.
  marcarUso();
  move(x(), -1000);
  GanchosSenha().SetConfiguracaoGlobal();
  p.Relogio.start();
  registrarPresenca();
  // The right is tested first, so users without it cost no query. An answer that is not a number
  // counts as 0.
  if (p.ListaDireitos.contains(QStringLiteral("biblia")) &&
      p.ValorSqlSeguro(QStringLiteral("select count(*) from biblia"), &p.VarnelRede).toInt() > 0)
    GanchosSenha().Versiculo(p.Altura.Text.toInt());
  p.RegistraLog(QStringLiteral("Senha"), (primeiro ? QStringLiteral("Inclusão de Primeira Senha [")
                                                   : QStringLiteral("Acesso ao Sistema [")) +
                                             nomeModulo() + QLatin1Char(']'));
  if (GenericoDb) GenericoDb->EmpresaAcesso();
  if (m_menu.NomeUsaurio) m_menu.NomeUsaurio->setText(QLatin1Char(' ') + p.ApelidoUsuario.Text);
  p.Ativador.start();
  // The messenger's panel is shown afresh for this user, unless the
  // messenger is off or this is the maker's own module.
  Vizinhos().MostrarPainelMensageiro(p.QuorelAtivo && !nomeModulo().toUpper().startsWith(QLatin1String("KELVAR")));
  if (p.QuorelAtivo) avisarMensageiro();
  // Has to precede accept(): done() reads the flag and would end the program if it were still
  // false.
  EntradaFeita = true;
  accept();
  // accept() hides the window, but exec() returns only after this method has finished, so the load
  // completes before EditarSenha goes on.
  cargaServidor();
}

// Copies the user's row into the hub. If it cannot be read, the fields become empty texts, so
// nothing of a previous user stays behind.
void TSenhaEntrada::carregarUsuario(const QString& apelido, const QString& senha) {
  TFormProceda& p = *FormProceda;
  p.SenhaUsuario.Text = senha;
  p.Aviso(QStringLiteral("Coletando dados do Usuário"));
  TConsulta q(&p.VarnelRede);
  // The same order as in LerSenhaUsuario, so with repeated names the data come from the row whose
  // password was checked.
  q.SetSQL(QStringLiteral("select recno,TipoUsuario,Apelido,nome,emailusuario,emailsenha,EmailAssinatura,setor,sexo,"
                          "direitos,loginrede,senharede,descontopercentual from vendedor where Apelido=:apelido "
                          "order by (direitosenha is null or direitosenha=''),recno limit 0,1"));
  q.ParamByName(QStringLiteral("apelido")) = apelido;
  try {
    q.Open();
  } catch (const ErroBanco&) {
    // One repair attempt: the table is created or completed and the query opened again. A second
    // failure is only logged, and the fields below then read as empty.
    if (GenericoDb) GenericoDb->CriaVendedor();
    try {
      q.Open();
    } catch (const ErroBanco& e) {
      p.RegistrarEvento(QStringLiteral("Senha"), e.Mensagem);
    }
  }
  // Answers an empty text when the query is closed or has no row, so each field can be read
  // without a test of its own.
  auto campo = [&q](const char* nome) { return q.Active() && !q.Eof() ? q.FieldByName(QLatin1String(nome)).AsString() : QString(); };
  p.ApelidoUsuario.Text = campo("Apelido");
  p.IdUsuario.Text = campo("recno");
  p.TipoUsuario.Text = campo("TipoUsuario");
  p.NomeUsuarioCompleto.Text = campo("nome");
  p.UsuarioSetor.Text = campo("setor");
  p.SexoUsuario.Text = campo("sexo");
  p.EmailAssinatura.Text = campo("EmailAssinatura");
  p.EmailUsuario.Text = campo("emailusuario");
  p.EmailSenha.Text = campo("emailsenha");
  DescontoPercentualUsuario = RotinasNumero::TextoParaValor(campo("descontopercentual"));

  const QString login = campo("loginrede"), senhaRede = campo("senharede");
  // Tried only when both the network name and its password are filled in, using the address kept
  // by prepararLogo. A failure is noted in the log and does not stop the entry.
  if (!login.isEmpty() && !senhaRede.isEmpty() && !ConectarCompartilhamentoRede(m_enderecoRede, login, senhaRede))
    p.RegistrarEvento(QStringLiteral("Rede"), QStringLiteral("Conexão da pasta de rede ") + m_enderecoRede +
                                                   QStringLiteral(" não se aplica nesta plataforma"));

  p.Aviso(QStringLiteral("Assimilando Direitos do Usuário"));
  LerDireitos(campo("direitos"), p.MemoDireitos, p.ListaDireitos);
  if (Variaveis) Variaveis->MontaUsuarios();
  p.Aviso(QString());
}

// The messenger at entry: with open organizer activities the task alerts of
// this workstation start afresh and the alert poll runs once at once.
void TSenhaEntrada::avisarMensageiro() {
  TFormProceda& p = *FormProceda;
  p.TempoAlerta.start();
  if (!p.ValorSqlSeguro(QStringLiteral("select recno from atendcli limit 0,1"), &p.VarnelRede).isEmpty()) {
    // The old alerts go before the two calls below, which run the timers' work directly instead of
    // waiting for their first interval.
    ExecutaSqlLocal(QStringLiteral("delete from quorelalerta"), false, true);
    p.AtivadorTimer();
    p.TempoAlertaTimer();
  }
  ReiniciarTempoFilme();
}

// The running marker: found at entry, the previous use did not end normally.
void TSenhaEntrada::marcarUso() {
  TFormProceda& p = *FormProceda;
  const QString marcador = p.ArquivoMarcador();
  // A normal change of user removes the marker in EditarSenha, so one found here was left by a use
  // that did not get that far.
  if (QFile::exists(marcador)) {
    p.DesligadoAnormal.Text = QStringLiteral("S");
    MostrarMensagem(QStringLiteral("O Sistema foi Desligado de maneira Incorreta por motivo de queda de energia ou "
                                   "Travamento do micro, este tipo de evento poderá causar danos ao Banco de Dados e "
                                   "ao sistema Operacional do seu Micro. Se o problema Persistir será necessário "
                                   "comprar um No-Break !!!"),
                    QStringLiteral(" Atenção"), QStringLiteral("OK"));
    p.RegistraLog(QStringLiteral("ERRO"),
                  QStringLiteral("Desligamento Anormal do Sistema por queda de energia ou travamento de micro, se "
                                 "continuar será necessário instalar um NoBreak para evitar perda de dados.") +
                      kNl + QStringLiteral("Micro [") + p.InfoMaquina.Text + QLatin1Char(']') + kNl +
                      QStringLiteral("Nome [") + p.NomeMicro.Text + QLatin1Char(']'));
    // The marker found stays on disk and serves this use as well, so there is no need to write it
    // again.
    return;
  }
  // Only the existence of the file matters, so it is created empty and closed at once.
  QFile arquivo(marcador);
  if (arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate)) arquivo.close();
}

// Notes the user as present by giving `dataatividade` the current moment; EditarSenha sets it back
// to null at a change of user.
void TSenhaEntrada::registrarPresenca() {
  TFormProceda& p = *FormProceda;
  p.Aviso(QStringLiteral("Fazendo Carga de Usuários Ativos"));
  const QString apelido = p.ApelidoUsuario.Text;
  const QString agora = agoraSql();
  TConsulta presente(&p.VarnelRede);
  presente.SetSQL(QStringLiteral("select recno from usuario where usuario=:u limit 0,1"));
  presente.ParamByName(QStringLiteral("u")) = apelido;
  // Stays false when the read fails, so a row is then inserted instead of updated.
  bool temLinha = false;
  try {
    presente.Open();
    temLinha = !presente.IsEmpty();
  } catch (const ErroBanco&) {
  }
  if (temLinha) {
    // The moment goes in without TextoSql because agoraSql already returned it quoted; quoting it
    // again would break the statement.
    ExecutaSqlSemReplicacao(QStringLiteral("update usuario set sexo=") + TextoSql(p.SexoUsuario.Text) +
                            QStringLiteral(",dataatividade=") + agora + QStringLiteral(",data=") + agora +
                            QStringLiteral(" where usuario=") + TextoSql(apelido));
  } else {
    ExecutaSql(QStringLiteral("insert into usuario  (usuario,micro,data,dataatividade,setor,sexo,sistema)  VALUES (") +
               TextoSql(apelido) + QLatin1Char(',') + TextoSql(p.NomeMicro.Text) + QLatin1Char(',') + agora +
               QLatin1Char(',') + agora + QLatin1Char(',') + TextoSql(p.UsuarioSetor.Text) + QLatin1Char(',') +
               TextoSql(p.SexoUsuario.Text) + QLatin1Char(',') + TextoSql(nomeModulo()) + QLatin1Char(')'));
  }
  p.Aviso(QString());
}

// With replication configured and the terminal option on, the local data is
// reloaded from the replication server at each login.
void TSenhaEntrada::cargaServidor() {
  TFormProceda& p = *FormProceda;
  // Without a row in ipsincronia there is no replication: neither the load nor the replication
  // timer starts.
  if (p.ValorSqlSeguro(QStringLiteral("select count(*) from ipsincronia"), &p.VarnelLocal).toInt() <= 0) return;
  const QString endereco =
      p.ValorSqlSeguro(QStringLiteral("select ipservidor from ipsincronia limit 0,1"), &p.VarnelLocal).trimmed();
  if (p.EhConfigLocal(QStringLiteral("replicacaocargasenha"))) {
    p.RegistraLog(QStringLiteral("Carga servidor auto"), QStringLiteral("Carga servidor auto"));
    p.Aviso(QStringLiteral("Fazendo carga de dados do servidor..."));
    bool alcancado = false;
    // Up to three tries, ending at the first that succeeds: a failure followed by a success makes
    // two calls.
    for (int tentativa = 0; tentativa < 3 && !alcancado; ++tentativa) alcancado = p.TestarServidorReplicacao(endereco);
    if (alcancado) {
      // The moment of the load is recorded only when it succeeded, so a failed one does not pass
      // for the latest.
      if (p.CargaDadosServidor(QString()))
        p.ExecutaSqlSemReplicar(QStringLiteral("update configgrl set ultimacarga=") + agoraSql(), &p.VarnelLocal,
                                false, true);
    } else {
      MostrarMensagem(p.ApelidoUsuario.Text + QStringLiteral(", não foi possível estabelecer conexão com o IP [") +
                          endereco + QStringLiteral("] verifique !!!"),
                      kAtencao, QStringLiteral("ERRO"));
    }
  }
  // Starts whenever replication is configured, also when the load option is off or the server did
  // not answer.
  p.TempoReplicacao.start();
  p.Aviso(QString());
}

// The window lives only during this call, and its destructor resets SenhaEntrada. True means that
// the login was completed.
bool AbrirEntradaSenha(const ControlesMenuSenha& controles, const QString& versao) {
  TSenhaEntrada janela;
  janela.EditarSenha(QStringLiteral("Varnel Fiscal"), controles, 100, versao);
  return janela.EntradaFeita;
}
