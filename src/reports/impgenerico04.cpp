#include "reports/impgenerico04.h"

#include <QLabel>
#include <QStringList>

#include "platform/banco.h"
#include "reports/generico01.h"

QPointer<TImpGenerico04> ImpGenerico04;

TImpGenerico04& CriarImpGenerico04() {
  if (!ImpGenerico04) ImpGenerico04 = new TImpGenerico04;
  return *ImpGenerico04;
}

TImpGenerico04::TImpGenerico04(QWidget* parent) : TRelatorioSecoes(parent) {
  setObjectName(QStringLiteral("ImpGenerico04"));
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 2; ++j) {
      m_mestre[i][j] = new QLabel(this);
      m_mestre[i][j]->setObjectName((j == 0 ? QStringLiteral("MLb0") : QStringLiteral("MDb0")) + QString::number(i + 1));
    }
}

QLabel* TImpGenerico04::MLb(int n) { return m_mestre[qBound(1, n, 3) - 1][0]; }
QLabel* TImpGenerico04::MDb(int n) { return m_mestre[qBound(1, n, 3) - 1][1]; }

void TImpGenerico04::DefinirMestre(int n, const QString& rotulo, const QString& campo) {
  MLb(n)->setText(rotulo);
  MDb(n)->setToolTip(campo);
}

void TImpGenerico04::DefinirSoma(const QString& rotulo, const QString& expressao) {
  Somas.push_back({rotulo, expressao, QStringLiteral("#,##0.00")});
}

void TImpGenerico04::LimparMestre() {
  Limpar();
  for (auto& par : m_mestre) {
    par[0]->clear();
    par[1]->setToolTip(QString());
  }
}

QString TImpGenerico04::TextoSecao(const QString& chave) const {
  QStringList partes;
  for (const auto& par : m_mestre) {
    const QString campo = par[1]->toolTip();
    if (campo.isEmpty() || !Mestre) continue;
    partes << (par[0]->text() + QLatin1Char(' ') + TextoCampoRelatorio(*Mestre, campo)).trimmed();
  }
  return partes.isEmpty() ? TRelatorioSecoes::TextoSecao(chave) : partes.join(QStringLiteral("     "));
}
