#include "shell/libera_senha.h"
#include "shared/rotinas_texto.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QVBoxLayout>

#include "platform/aplicacao.h"
#include "platform/impressora_sistema.h"
#include "shared/expressao.h"
#include "shared/localizar.h"
#include "shared/janelas_comum.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/senha_segura.h"
#include "shared/variaveis.h"
#include "shell/senha_entrada.h"

std::function<void(TLiberaSenha&)> TLiberaSenha::RoteiroExibir;

namespace {

const QString kDemissao = QStringLiteral("(Demissao<'1867-10-01' or Demissao is null)");

QString corHtml(int cor) { return CorBgr(static_cast<unsigned>(cor)).name(); }

}  // namespace

QString SorteiaDesafio() {
  QString numero;
  for (int i = 0; i < 5; ++i) numero += QChar(u'1' + QRandomGenerator::global()->bounded(9));
  return numero;
}

QString RespostaDesafio(const QString& formula, const QString& desafio, TEditExp& avaliador) {
  QString texto = formula.toUpper();
  for (int n = 0; n < 5 && n < desafio.size(); ++n) texto.replace(QChar(u'A' + n), desafio.at(n));
  avaliador.setText(texto);
  return RotinasNumero::InteiroParaTexto(RotinasNumero::TextoParaInteiro(avaliador.ValorFormatado()));
}

QStringList UsuariosLiberadores(const QString& chave) {
  TConsulta q(&FormProceda->VarnelRede);
  if (chave.toUpper() == QLatin1String("SUPERVISOR")) {
    q.SetSQL(QStringLiteral("select distinct apelido from vendedor where tipousuario='supervisor' and ") + kDemissao +
             QStringLiteral(" order by apelido"));
  } else {
    const QString k = EscaparSql(chave.toLower());
    q.SetSQL(QStringLiteral("select apelido from vendedor where (direitos like '%{") + k +
             QStringLiteral("}[T]%' or direitos like '%{") + k + QStringLiteral("}#T[T]%' or direitos like '%{") + k +
             QStringLiteral("}#F[T]%') and ") + kDemissao);
  }
  QStringList nomes;
  try {
    q.Open();
  } catch (const ErroBanco& e) {
    FormProceda->RegistrarEvento(QStringLiteral("Libera Senha"), e.Mensagem);
    return nomes;
  }
  for (q.First(); !q.Eof(); q.Next()) nomes << q.Fields(0).AsString();
  return nomes;
}

double LimiteDescontoUsuario(const QString& apelido) {
  TConsulta q(&FormProceda->VarnelRede);
  q.SetSQL(QStringLiteral("select descontopercentual from vendedor where apelido=:apelido "
                          "order by (direitosenha is null or direitosenha=''),recno limit 0,1"));
  q.ParamByName(QStringLiteral("apelido")) = apelido;
  try {
    q.Open();
  } catch (const ErroBanco&) {
    return 0;
  }
  return q.IsEmpty() ? 0 : q.Fields(0).AsFloat();
}

TLiberaSenha::TLiberaSenha(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Libera Senha"));
  setWindowFlag(Qt::WindowStaysOnTopHint);
  auto* layout = new QVBoxLayout(this);
  PnNumeroRandomico = new QLabel(this);
  PnNumeroRandomico->setObjectName(QStringLiteral("PnNumeroRandomico"));
  ApelidoAutorizacaoSenha = new QComboBox(this);
  ApelidoAutorizacaoSenha->setEditable(false);
  SenhaAutorizacaoSenha = new QLineEdit(this);
  SenhaAutorizacaoSenha->setEchoMode(QLineEdit::Password);
  connect(SenhaAutorizacaoSenha, &QLineEdit::textEdited, this, [this](const QString& t) {
    if (t != t.toUpper()) SenhaAutorizacaoSenha->setText(t.toUpper());
  });
  PnMotivoLiberacao = new QFrame(this);
  auto* motivo = new QVBoxLayout(PnMotivoLiberacao);
  motivo->addWidget(new QLabel(QStringLiteral("Motivo da Liberação"), PnMotivoLiberacao));
  MemoLiberacao = new QPlainTextEdit(PnMotivoLiberacao);
  // Tab leaves the reason for the buttons (and Shift+Tab goes back to the
  // password and the user), as in every other field.
  MemoLiberacao->setTabChangesFocus(true);
  motivo->addWidget(MemoLiberacao);
  PnMotivoLiberacao->hide();
  AutorizacaoSenhaSiga = new QPushButton(QStringLiteral("Enter"), this);
  AutorizacaoSenhaSiga->setToolTip(QStringLiteral("Siga"));
  AutorizacaoSenhaSaida = new QPushButton(QStringLiteral("Esc"), this);
  AutorizacaoSenhaSaida->setToolTip(QStringLiteral("Saída "));
  Transformado = new TEditExp(this);
  Transformado->hide();
  // The challenge, the releaser and the password, each with its caption,
  // in the order Tab walks them.
  auto* campos = new QFormLayout;
  campos->addRow(QStringLiteral("Número"), PnNumeroRandomico);
  campos->addRow(QStringLiteral("Usuário"), ApelidoAutorizacaoSenha);
  campos->addRow(QStringLiteral("Senha"), SenhaAutorizacaoSenha);
  layout->addLayout(campos);
  for (QWidget* w : std::initializer_list<QWidget*>{PnMotivoLiberacao, AutorizacaoSenhaSiga, AutorizacaoSenhaSaida})
    layout->addWidget(w);
  setTabOrder(ApelidoAutorizacaoSenha, SenhaAutorizacaoSenha);
  setTabOrder(SenhaAutorizacaoSenha, MemoLiberacao);
  connect(AutorizacaoSenhaSiga, &QPushButton::clicked, this, &TLiberaSenha::AutorizacaoSenhaSigaClick);
  connect(AutorizacaoSenhaSaida, &QPushButton::clicked, this, &TLiberaSenha::AutorizacaoSenhaSaidaClick);
  for (QWidget* w : std::initializer_list<QWidget*>{ApelidoAutorizacaoSenha, SenhaAutorizacaoSenha, MemoLiberacao})
    w->installEventFilter(this);

  TFormProceda::TipoVideo(this);
  FormProceda->UsuarioLiberadorSenha.Text.clear();
  PnNumeroRandomico->setText(SorteiaDesafio());
  const QString bmp = FormProceda->PastaPrograma() + QStringLiteral("/bmp/");
  AutorizacaoSenhaSiga->setIcon(QIcon(bmp + QStringLiteral("siga.bmp")));
  AutorizacaoSenhaSaida->setIcon(QIcon(bmp + QStringLiteral("saida.bmp")));
}

bool TLiberaSenha::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() != QEvent::KeyPress) return QDialog::eventFilter(objeto, evento);
  ReiniciarTempoFilme();
  const int tecla = static_cast<QKeyEvent*>(evento)->key();
  if (tecla == Qt::Key_Escape) {
    AutorizacaoSenhaSaidaClick();
    return true;
  }
  if (tecla != Qt::Key_Return && tecla != Qt::Key_Enter) return QDialog::eventFilter(objeto, evento);
  if (objeto == ApelidoAutorizacaoSenha)
    SenhaAutorizacaoSenha->setFocus();
  else if (objeto == SenhaAutorizacaoSenha && !PnMotivoLiberacao->isHidden() && !MemoLiberacao->isReadOnly())
    MemoLiberacao->setFocus();
  else
    AutorizacaoSenhaSigaClick();
  return true;  // Enter never reaches the field
}

void TLiberaSenha::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  // The keys start on the list of the users who may release.
  ApelidoAutorizacaoSenha->setFocus(Qt::TabFocusReason);
}

void TLiberaSenha::done(int resultado) {
  if (!MemoLiberacao->toPlainText().isEmpty())
    FormProceda->MemoApoio = MemoLiberacao->toPlainText().split(QLatin1Char('\n'));
  QDialog::done(resultado);
}

void TLiberaSenha::AutorizacaoSenhaSaidaClick() { reject(); }

void TLiberaSenha::AutorizacaoSenhaSigaClick() {
  try {
    conferir();
  } catch (const EAbort&) {
  }
}

void TLiberaSenha::conferir() {
  TFormProceda& p = *FormProceda;
  auto recusar = [&p](const QString& texto, QWidget* foco) {
    MostrarMensagem(p.ApelidoUsuario.Text + texto, kAtencao, QStringLiteral("OK"), 0, CorMensagem::Vermelho, 0, 0,
                    foco);
  };
  if (!PnMotivoLiberacao->isHidden() && MemoLiberacao->toPlainText().isEmpty())
    recusar(QStringLiteral(", tem que preencher o motivo !!!."), MemoLiberacao);
  const QString usuario = ApelidoAutorizacaoSenha->currentText().trimmed();
  if (usuario.isEmpty())
    recusar(QStringLiteral(", usuário não pode ficar em branco !!! por favor verifique."), ApelidoAutorizacaoSenha);
  const QString senha = SenhaAutorizacaoSenha->text();
  if (senha.trimmed().isEmpty())
    recusar(QStringLiteral(", senha não pode ficar em Branco !!! por favor verifique."), SenhaAutorizacaoSenha);

  TConsulta q(&p.VarnelRede);
  q.SetSQL(QStringLiteral("select recno,algoritimo,direitosenha,tipousuario from vendedor where Apelido=:apelido "
                          "order by (direitosenha is null or direitosenha=''),recno limit 0,1"));
  q.ParamByName(QStringLiteral("apelido")) = usuario;
  try {
    q.Open();
  } catch (const ErroBanco& e) {
    p.RegistrarEvento(QStringLiteral("Libera Senha"), e.Mensagem);
  }
  if (!q.Active() || q.IsEmpty())
    recusar(QStringLiteral(", Usuário Incorreto !!! por favor verifique."), ApelidoAutorizacaoSenha);

  const QString formula = q.FieldByName(QStringLiteral("algoritimo")).AsString().trimmed();
  if (!formula.isEmpty()) {
    // A personal formula: only the challenge's answer releases.
    if (RespostaDesafio(formula, PnNumeroRandomico->text(), *Transformado) != senha)
      recusar(QStringLiteral(", senha incorreta !!! por favor verifique."), SenhaAutorizacaoSenha);
  } else {
    const FormaSenha forma =
        ConferirSenha(q.FieldByName(QStringLiteral("direitosenha")).AsString(), senha, AceitaSenha::Atuais);
    if (forma == FormaSenha::Nenhuma)
      recusar(QStringLiteral(", senha incorreta !!! por favor verifique."), ApelidoAutorizacaoSenha);
    if (PrecisaNovoHash(forma)) GravarSenhaUsuario(q.FieldByName(QStringLiteral("recno")).AsInteger(), senha.trimmed());
    if (CampoSenha.toUpper() == QLatin1String("SUPERVISOR") &&
        q.FieldByName(QStringLiteral("tipousuario")).AsString().trimmed().toUpper() != QLatin1String("SUPERVISOR"))
      recusar(QStringLiteral(", este usuário não é supervisor, apenas este poderá liberar a função !!! por favor "
                             "verifique."),
              ApelidoAutorizacaoSenha);
  }
  Liberado = true;
  accept();
}

bool TLiberaSenha::LiberacaoAutorizacao(const QString& titulo, const QString& chave, const QString& aviso,
                                        double desconto, int cor, bool motivo, const QString& detalhe) {
  TFormProceda& p = *FormProceda;
  p.Ativador.stop();
  const QString funcao = chave.toLower();
  TLiberaSenha janela;
  const QString logado = p.ApelidoUsuario.Text;
  const bool supervisor = funcao.toUpper() == QLatin1String("SUPERVISOR");
  if (supervisor) {
    janela.ApelidoAutorizacaoSenha->addItems(UsuariosLiberadores(funcao));
    janela.setWindowTitle(titulo + QStringLiteral(" [ SUPERVISOR ]"));
  } else if (!aviso.isEmpty()) {
    janela.MemoLiberacao->setPlainText(aviso);
    janela.MemoLiberacao->setReadOnly(true);
    janela.MemoLiberacao->setStyleSheet(QStringLiteral("background:%1;color:white").arg(corHtml(cor)));
    janela.ApelidoAutorizacaoSenha->addItem(logado);
    janela.ApelidoAutorizacaoSenha->setCurrentIndex(0);
    janela.setWindowTitle(titulo);
  } else {
    janela.ApelidoAutorizacaoSenha->addItems(UsuariosLiberadores(funcao));
    janela.setWindowTitle(titulo);
  }
  janela.Liberado = false;
  const QString operacao = janela.windowTitle().trimmed();

  if (janela.ApelidoAutorizacaoSenha->count() == 0) {
    MostrarMensagem(logado + QStringLiteral(", Nenhum usuário tem direito a liberar [") + titulo +
                        QStringLiteral("] fale com o supervisor !!!"),
                    kAtencao, QStringLiteral("OK"));
    return false;
  }
  // A user who holds the right releases his own operation at once, unless a
  // written reason is asked: the right is what lets him past the discount
  // limit, so the limits are weighed only for a releaser in the window.
  if (!motivo && janela.ApelidoAutorizacaoSenha->findText(logado, Qt::MatchFixedString) >= 0) {
    p.RegistraLog(operacao, detalhe + kNl + QStringLiteral("Usuário Logado:") + logado);
    return true;
  }

  janela.PnNumeroRandomico->setStyleSheet(QStringLiteral("background:%1").arg(corHtml(cor)));
  janela.CampoSenha = funcao;
  janela.PnMotivoLiberacao->setVisible(motivo);
  janela.ApelidoAutorizacaoSenha->setCurrentIndex(aviso.isEmpty() || supervisor ? -1 : 0);
  // The window opens on its first field to fill: the releaser when none is
  // chosen yet (the arrows and the first letters pick one), else the
  // password; the reason comes after them.
  if (janela.ApelidoAutorizacaoSenha->currentIndex() < 0)
    janela.ApelidoAutorizacaoSenha->setFocus();
  else
    janela.SenhaAutorizacaoSenha->setFocus();
  const QPointer<QWidget> anterior = QApplication::activeWindow();
  if (RoteiroExibir)
    RoteiroExibir(janela);
  else
    // Over the window that asked, in its layer when it stays on top (the
    // register's fiscal functions do): shown plainly, the release went
    // under them and the keys typed for it reached them instead.
    ExecutarJanelaModal(&janela);
  DevolverTeclas(anterior, janela);

  if (!janela.Liberado) {
    p.RegistraLog(QStringLiteral("Desconto Liberação"),
                  QStringLiteral("Foi feita Tentativa com Senha Errada de Liberação de desconto para:") + detalhe);
    return false;
  }
  const QString liberador = janela.ApelidoAutorizacaoSenha->currentText().trimmed();
  const QString justificativa = motivo ? QStringLiteral("Justificativa:") + janela.MemoLiberacao->toPlainText() + kNl
                                       : QString();
  if (desconto > 0) {
    const double limite = LimiteDescontoUsuario(liberador);
    if (limite > 0 && limite < desconto) {
      p.RegistraLog(QStringLiteral("Desconto Liberação"),
                    QStringLiteral("Foi feita Tentativa Liberação de desconto para:") + detalhe +
                        QStringLiteral(", valor de desconto no usuário insuficiente"),
                    liberador);
      MostrarMensagem(logado + QStringLiteral(", Valor do desconto da senha do liberador insuficiente !!!"), kAtencao,
                      QStringLiteral("OK"));
      return false;
    }
    if (limite > 0) {
      p.RegistraLog(operacao, detalhe + kNl + justificativa + QStringLiteral("Usuário Logado:") + logado, liberador);
      return true;
    }
  }
  p.UsuarioLiberadorSenha.Text = liberador;
  p.RegistraLog(operacao, detalhe + kNl + justificativa + QStringLiteral("Liberador:") + liberador);
  return true;
}

void RegistrarLiberaSenha() {
  Vizinhos().LiberacaoAutorizacao = [](const QString& titulo, const QString& funcao, const QString& assunto,
                                       bool justificar, int cor, double desconto, const QString& textoMemo) {
    return TLiberaSenha::LiberacaoAutorizacao(titulo, funcao, textoMemo, desconto, cor, justificar, assunto);
  };
}
