/*
 * Adds a heading of three caption/value pairs to the section report. The labels hold the setup:
 * DefinirMestre writes captions, field hints and places into them, and ParesMestre turns them into
 * text and areas for the current master row. The page measures are set once in the constructor,
 * while LimparMestre returns the pairs to their starting state between uses.
 */
#include "reports/impgenerico04.h"

#include <QLabel>

#include "platform/banco.h"
#include "reports/generico01.h"

QPointer<TImpGenerico04> ImpGenerico04;

TImpGenerico04& CriarImpGenerico04() {
  if (!ImpGenerico04) ImpGenerico04 = new TImpGenerico04;
  return *ImpGenerico04;
}

namespace {
// The pairs' first places: caption left and width, value left and width.
constexpr int kLugaresMestre[3][4] = {{4, 60, 66, 300}, {372, 76, 450, 90}, {546, 44, 592, 140}};
}  // namespace

TImpGenerico04::TImpGenerico04(QWidget* parent) : TRelatorioSecoes(parent) {
  setObjectName(QStringLiteral("ImpGenerico04"));
  // Letter paper, the master band 41 high, rows of 19, captions on light
  // yellow, the summary too.
  TamanhoPapel = QPageSize(QPageSize::Letter);
  Folha.Esquerda = 10;
  Folha.Direita = 7.9;
  Folha.Topo = 5.3;
  Folha.Base = 17.2;
  Folha.Cabecalho = 83;
  Folha.Mestre = 41;
  Folha.Detalhe = 19;
  Folha.FundoLegendas = QColor(255, 255, 230);
  Folha.FundoResumo = QColor(255, 255, 242);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 2; ++j) {
      m_mestre[i][j] = new QLabel(this);
      m_mestre[i][j]->setObjectName((j == 0 ? QStringLiteral("MLb0") : QStringLiteral("MDb0")) + QString::number(i + 1));
    }
  // Runs last because it writes to all six labels, which must exist by then.
  LimparMestre();
}

// Numbers outside 1 to 3 are clamped, so 0 reaches pair 1 and 7 reaches pair 3.
QLabel* TImpGenerico04::MLb(int n) { return m_mestre[qBound(1, n, 3) - 1][0]; }
QLabel* TImpGenerico04::MDb(int n) { return m_mestre[qBound(1, n, 3) - 1][1]; }

void TImpGenerico04::DefinirMestre(int n, const QString& rotulo, const QString& campo) {
  MLb(n)->setText(rotulo);
  MDb(n)->setToolTip(campo);
}

void TImpGenerico04::DefinirMestre(int n, const QString& rotulo, int esquerdaRotulo, int larguraRotulo,
                                   const QString& campo, int esquerdaCampo, int larguraCampo) {
  DefinirMestre(n, rotulo, campo);
  MLb(n)->setGeometry(esquerdaRotulo, 1, larguraRotulo, 17);
  MDb(n)->setGeometry(esquerdaCampo, 1, larguraCampo, 17);
}

void TImpGenerico04::DefinirSoma(const QString& rotulo, const QString& expressao) {
  // Appends, so a second call adds another sum instead of replacing the first.
  Somas.push_back({rotulo, expressao, QStringLiteral("#,##0.00")});
}

void TImpGenerico04::LimparMestre() {
  Limpar();
  for (int i = 0; i < 3; ++i) {
    m_mestre[i][0]->clear();
    // Clearing the hint is what switches off pairs 2 and 3, since ParesMestre tests it and not the
    // caption.
    m_mestre[i][1]->setToolTip(QString());
    m_mestre[i][0]->setGeometry(kLugaresMestre[i][0], 1, kLugaresMestre[i][1], 17);
    m_mestre[i][1]->setGeometry(kLugaresMestre[i][2], 1, kLugaresMestre[i][3], 17);
  }
}

std::vector<TRelatorioSecoes::ParMestre> TImpGenerico04::ParesMestre(const QString& chave) const {
  std::vector<ParMestre> pares;
  for (int i = 0; i < 3; ++i) {
    const QString campo = m_mestre[i][1]->toolTip();
    // The first pair always prints; the second and third only with a field.
    if (i > 0 && campo.isEmpty()) continue;
    ParMestre par;
    par.Rotulo = m_mestre[i][0]->text();
    // Only the first pair can get here without a field, and it then shows the section key `chave`.
    // With a field, the value comes from the master query; if that is missing, closed or past its
    // end, the text is empty but the caption still goes out.
    par.Texto = campo.isEmpty() ? chave : Mestre && Mestre->Active() && !Mestre->Eof() ? TextoCampoRelatorio(*Mestre, campo)
                                                                                      : QString();
    par.AreaRotulo = QRectF(m_mestre[i][0]->geometry());
    par.AreaTexto = QRectF(m_mestre[i][1]->geometry());
    pares.push_back(par);
  }
  return pares;
}
