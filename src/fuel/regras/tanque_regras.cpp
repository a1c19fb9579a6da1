#include "fuel/regras/tanque_regras.h"

#include <algorithm>
#include <cmath>

QString LegendaTanques(const QString& titulo, int quantidade) {
  return titulo + QStringLiteral(" - ") + QString::number(quantidade) + QStringLiteral(" Itens");
}

MedidorTanque MedidorDoTanque(double capacidade, double ocupacao) {
  MedidorTanque m;
  m.Maximo = std::max(0, int(capacidade));
  m.Posicao = std::clamp(int(ocupacao), 0, m.Maximo);
  return m;
}

bool TanqueRenomeado(const QString& antigo, const QString& novo) {
  return !antigo.trimmed().isEmpty() && !novo.trimmed().isEmpty() && antigo != novo;
}

QList<PassoRenomeTanque> PassosRenomeTanque() {
  return {{QStringLiteral("moviment"), QStringLiteral("Alterando Tanque no Movimento. Aguarde um Instante !!!")},
          {QStringLiteral("bomba"), QStringLiteral("Alterando Tanque no Cadastro de Bicos. Aguarde um Instante !!!")},
          {QStringLiteral("encerratanque"),
           QStringLiteral("Alterando Tanque no Encerrante do Tanque. Aguarde um Instante !!!")},
          {QStringLiteral("movdet"),
           QStringLiteral("Alterando Tanque no Detalhe do Movimento. Aguarde um Instante !!!")}};
}
