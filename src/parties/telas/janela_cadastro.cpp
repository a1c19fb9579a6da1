/*
 * Supplies the building blocks of the register windows: toolbar buttons, focus movement, grid
 * filling, the status bar, floating panels and the e-mail list. The functions keep no state of
 * their own; widgets they create belong to the window or panel passed in, and several hand them
 * back through reference parameters. A panel is built hidden by PainelFlutuante, receives its
 * controls and then its button row, and appears when CentrarPainel is called.
 * MontarPainelListaEmail follows that path, and GerarListaEmail writes the file named in its box.
 */
#include "parties/telas/janela_cadastro.h"

#include <QBoxLayout>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QHBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <algorithm>

#include "parties/regras/vendedor_filtro.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

QToolButton* BotaoBarra(QWidget* dono, QBoxLayout* barra, const char* nome, const QString& texto, const QString& dica,
                        const std::function<void()>& acao) {
  auto* b = new QToolButton(dono);
  b->setObjectName(QLatin1String(nome));
  b->setText(texto);
  b->setToolTip(dica);
  // Pressed by its key or the mouse, a toolbar button leaves the focus in
  // the field being typed (its key, "&Salvar", saves from any field and the
  // keys go on there).
  b->setFocusPolicy(Qt::NoFocus);
  // dono is the context of the connection, so the action is no longer called once the window is
  // destroyed. The action is copied into the lambda, so the caller's function object may go out of
  // scope.
  QObject::connect(b, &QToolButton::clicked, dono, [acao] { acao(); });
  barra->addWidget(b);
  return b;
}

// Climbs from the box through its parents until one is a page of abas, since the box may sit
// inside nested containers. The page is shown before the focus is requested, because a box on a
// hidden page cannot take the keyboard at once. A null box is ignored.
void FocarNaAba(QTabWidget* abas, QWidget* caixa) {
  if (!caixa) return;
  for (QWidget* w = caixa->parentWidget(); w; w = w->parentWidget())
    if (abas->indexOf(w) >= 0) abas->setCurrentWidget(w);
  caixa->setFocus();
}

// Rows are matched by Recno alone and the first match is overwritten in place, so the list keeps
// its order. With Recno 4, 7 and 9, saving 7 returns index 1, while saving 12 appends it and
// returns 3.
int LinhaGravada(std::vector<TLinhaCadastro>& linhas, const TLinhaCadastro& salvo) {
  auto it = std::find_if(linhas.begin(), linhas.end(),
                         [&salvo](const TLinhaCadastro& l) { return l.Recno == salvo.Recno; });
  if (it == linhas.end()) {
    linhas.push_back(salvo);
    return int(linhas.size()) - 1;
  }
  *it = salvo;
  return int(std::distance(linhas.begin(), it));
}

// setCurrentCell emits its signals before it returns, so the flag covers the window's handlers. It
// ends as false whatever it held before, so a caller with a longer silent stretch must set it
// again.
void MarcarCelula(QTableWidget* grade, bool& silencio, int linha, int coluna) {
  silencio = true;
  grade->setCurrentCell(linha, coluna);
  silencio = false;
}

QString PerguntaCadastro(const QString& texto) {
  return MostrarMensagem(texto, QStringLiteral("Responda-me"), QStringLiteral("?"), 0, CorMensagem::Amarelo);
}

bool ConfirmarEdicao(bool podeAlterar, const QString& apelido) {
  if (!podeAlterar) {
    MostrarMensagem(apelido + QStringLiteral(" Você não tem Direito a Alterar este arquivo, operação Abortada !!!"),
                    QStringLiteral("Atenção"), QStringLiteral("OK"), 0, CorMensagem::Vermelho);
    return false;
  }
  // Only the exact answer "SIM" allows the edit; closing the question with another result counts
  // as a refusal.
  return PerguntaCadastro(apelido + QStringLiteral(", Deseja Realmente alterar este Arquivo ?")) ==
         QLatin1String("SIM");
}

void FocarProximo(QWidget* controle) {
  if (!controle) return;
  // The focus chain is a ring, so the search ends on coming back to controle, and the focus then
  // stays where it was. isVisibleTo ignores whether the window itself is shown yet, but still
  // skips boxes on tabs that are not current. The toolbar buttons of BotaoBarra are passed over
  // because they have no tab focus.
  for (QWidget* w = controle->nextInFocusChain(); w && w != controle; w = w->nextInFocusChain())
    if (w->isVisibleTo(controle->window()) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
        !qobject_cast<QTabBar*>(w)) {
      // As Tab does: a line box arrived at has its text selected, so what
      // is typed replaces a value the window filled in (the legal name
      // copied from the trade name) instead of being added to it.
      w->setFocus(Qt::TabFocusReason);
      // Selected also when the window has not the keys at this moment (a
      // notice over it): its focus then comes with the activation, which
      // selects nothing.
      if (auto* e = qobject_cast<QLineEdit*>(w); e && e->inputMask().isEmpty()) e->selectAll();
      return;
    }
}

// Sets the number of rows but not of columns, so the grid must already have at least colunas of
// them. The grid owns each new item and deletes the one it replaces, so filling it again does not
// leak.
void PreencherGrade(QTableWidget* grade, int linhas, int colunas, const std::function<QString(int, int)>& texto) {
  grade->setRowCount(linhas);
  for (int i = 0; i < linhas; ++i)
    for (int c = 0; c < colunas; ++c) grade->setItem(i, c, new QTableWidgetItem(texto(i, c)));
}

void BarraStatus(QWidget* dono, QBoxLayout* raiz, QLabel*& status, QLabel*& maiusculas, QLabel*& numerico) {
  auto* barra = new QHBoxLayout;
  status = new QLabel(dono);
  status->setObjectName(QStringLiteral("Status"));
  maiusculas = new QLabel(dono);
  numerico = new QLabel(dono);
  for (QLabel* l : {status, maiusculas, numerico}) {
    l->setFrameShape(QFrame::StyledPanel);
    l->setMinimumWidth(100);
    barra->addWidget(l);
  }
  barra->addStretch();
  raiz->addLayout(barra);
}

void CentrarPainel(QWidget* dono, QFrame* painel) {
  painel->resize(painel->sizeHint());
  // Positions are relative to dono. A panel 300 wide in a window 800 wide goes to x = 250; one 900
  // wide would give -50 and is held at 0, so its title and left edge stay reachable.
  painel->move(std::max(0, (dono->width() - painel->width()) / 2),
               std::max(0, (dono->height() - painel->height()) / 2));
  painel->show();
  painel->raise();
}

QFrame* PainelFlutuante(QWidget* dono, const char* nome, const QString& titulo, QVBoxLayout*& layout) {
  auto* painel = new QFrame(dono);
  painel->setObjectName(QLatin1String(nome));
  painel->setFrameShape(QFrame::Panel);
  // A child frame does not paint its own background by default, so the window's controls would
  // show through the panel.
  painel->setAutoFillBackground(true);
  layout = new QVBoxLayout(painel);
  auto* barra = new QLabel(titulo, painel);
  barra->setStyleSheet(QStringLiteral("background:#0054A8;color:white;font-weight:bold;"));
  layout->addWidget(barra);
  painel->hide();
  return painel;
}

// The row goes below whatever the layout already holds, so call this after adding the panel's
// other controls.
TBotoesPainel BotoesSigaEsc(QFrame* painel, QVBoxLayout* layout, const char* nomeSiga, const char* nomeSaida,
                            const std::function<void()>& seguir, const std::function<void()>& sair) {
  TBotoesPainel b;
  auto* linha = new QHBoxLayout;
  b.Siga = new QPushButton(QStringLiteral("Siga"), painel);
  b.Siga->setObjectName(QLatin1String(nomeSiga));
  b.Saida = new QPushButton(QStringLiteral("Esc"), painel);
  b.Saida->setObjectName(QLatin1String(nomeSaida));
  b.Saida->setToolTip(QStringLiteral("Saída"));
  linha->addWidget(b.Siga);
  linha->addWidget(b.Saida);
  layout->addLayout(linha);
  QObject::connect(b.Siga, &QPushButton::clicked, painel, [seguir] { seguir(); });
  QObject::connect(b.Saida, &QPushButton::clicked, painel, [sair] { sair(); });
  return b;
}

void MontarPainelListaEmail(QWidget* dono, QFrame*& painel, QLineEdit*& nomeLista, QPushButton*& siga,
                            QPushButton*& saida, const std::function<void()>& seguir,
                            const std::function<void()>& sair) {
  QVBoxLayout* f = nullptr;
  painel = PainelFlutuante(dono, "PnListaEmail", QStringLiteral(" Nome do Arquivo Para Gravar"), f);
  nomeLista = new QLineEdit(painel);
  nomeLista->setObjectName(QStringLiteral("NomeLista"));
  nomeLista->setMinimumWidth(260);
  // The lambdas below capture this local pointer by value; nomeLista is a reference to the
  // caller's variable and should not be relied on after this function returns.
  QLineEdit* nome = nomeLista;
  // textEdited is emitted for the user's typing and not for setText, so the correction does not
  // call itself. setText sends the cursor to the end, so its position is saved: typing "A" as the
  // third letter of a name leaves the cursor at 3.
  QObject::connect(nome, &QLineEdit::textEdited, nome, [nome](const QString& texto) {
    const QString minusculo = texto.toLower();
    if (minusculo == texto) return;
    const int cursor = nome->cursorPosition();
    nome->setText(minusculo);
    nome->setCursorPosition(cursor);
  });
  QObject::connect(nome, &QLineEdit::returnPressed, nome, [seguir] { seguir(); });
  f->addWidget(nomeLista);
  const TBotoesPainel b = BotoesSigaEsc(painel, f, "SigaListaEmail", "SaidaListaEmail", seguir, sair);
  b.Siga->setToolTip(QStringLiteral("Gerar Email"));
  siga = b.Siga;
  saida = b.Saida;
}

bool GerarListaEmail(QLineEdit* nomeLista, const std::vector<std::pair<QString, QString>>& nomesEmails,
                     bool umPorLinha) {
  const QString apelido = AtalhosHub::apelido();
  if (nomeLista->text().trimmed().isEmpty()) {
    MostrarMensagem(apelido + QStringLiteral(", você deve colocar um nome da Lista que será Gerada !!!"), kAtencao,
                    QStringLiteral("OK"), 0, CorMensagem::Vermelho);
    nomeLista->setFocus();
    return false;
  }
  const QString arquivo = RegrasListaEmail::NomeArquivo(nomeLista->text());
  // Without FormProceda the list goes under the current directory. If mkpath cannot create the
  // folder, the open below fails and the user gets that message.
  const QString pasta = FormProceda ? FormProceda->PastaPrograma() : QDir::currentPath();
  QDir().mkpath(pasta + QStringLiteral("/txt"));
  // Written under a temporary name and put in place only when complete, so
  // a failed run never leaves half a list where the old one was.
  QSaveFile f(pasta + QStringLiteral("/txt/") + arquivo);
  const QByteArray texto = RegrasListaEmail::Texto(nomesEmails, umPorLinha).toLatin1();
  // The tests run in order and stop at the first failure, so commit is reached only after all
  // bytes were accepted. An uncommitted QSaveFile drops its temporary file when destroyed.
  if (!f.open(QIODevice::WriteOnly) || f.write(texto) != texto.size() || !f.commit()) {
    MostrarMensagem(apelido + QStringLiteral(", não foi possível gravar o arquivo [") + arquivo + QStringLiteral("] !!!"),
                    kAtencao, QStringLiteral("ERRO"), 0, CorMensagem::Vermelho);
    nomeLista->setFocus();
    return false;
  }
  MostrarMensagem(apelido + QStringLiteral(", Arquivo [") + arquivo + QStringLiteral("] Gerado na Pasta [") + pasta +
                      QStringLiteral("/txt] !!!"),
                  kAtencao, QStringLiteral("OK"), 0, CorMensagem::Verde);
  return true;
}
