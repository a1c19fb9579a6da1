#include "parties/telas/janela_cadastro.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <algorithm>

#include "shared/mensagem.h"

QToolButton* BotaoBarra(QWidget* dono, QBoxLayout* barra, const char* nome, const QString& texto, const QString& dica,
                        const std::function<void()>& acao) {
  auto* b = new QToolButton(dono);
  b->setObjectName(QLatin1String(nome));
  b->setText(texto);
  b->setToolTip(dica);
  QObject::connect(b, &QToolButton::clicked, dono, [acao] { acao(); });
  barra->addWidget(b);
  return b;
}

void FocarNaAba(QTabWidget* abas, QWidget* caixa) {
  if (!caixa) return;
  for (QWidget* w = caixa->parentWidget(); w; w = w->parentWidget())
    if (abas->indexOf(w) >= 0) abas->setCurrentWidget(w);
  caixa->setFocus();
}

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
  return PerguntaCadastro(apelido + QStringLiteral(", Deseja Realmente alterar este Arquivo ?")) ==
         QLatin1String("SIM");
}

void FocarProximo(QWidget* controle) {
  if (!controle) return;
  for (QWidget* w = controle->nextInFocusChain(); w && w != controle; w = w->nextInFocusChain())
    if (w->isVisibleTo(controle->window()) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
        !qobject_cast<QTabBar*>(w)) {
      w->setFocus();
      return;
    }
}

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
