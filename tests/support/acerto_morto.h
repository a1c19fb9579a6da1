// The settlement of a stop stopped in its turn, the same run for every sale
// screen's kill test: the screen's payment is stopped once at each point in
// order until a first point of each kind of sale it can leave behind (its
// coupon open, its coupon closed and not recorded, ...) is known; then, for
// each kind, the payment stopped at that point and the screen's opening
// stopped at every statement of its settlement (before and after each), and
// the test looks at what the third opening and the next payment leave.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "support/fabrica_de_filhos.h"
#include "support/filho_de_morte.h"

// The child `corpo` forked from `filhos`, told its point through the
// environment variable `variavel`; true when it was killed.
inline std::function<bool(int, QString*)> FilhoNoPonto(TFabricaDeFilhos& filhos, const char* variavel,
                                                       void (*corpo)()) {
  return [&filhos, variavel, corpo](int ponto, QString* saida) {
    qputenv(variavel, QByteArray::number(ponto));
    const bool morto = filhos.Filho(corpo, saida);
    qunsetenv(variavel);
    return morto;
  };
}

// The emulated printer read again from the state file a child left in the
// program folder `pasta`.
inline void EcfComoOFilhoDeixou(const QString& pasta) {
  EcfEmulada().UsarArquivo(QString());
  EcfEmulada().UsarArquivo(QDir(pasta).filePath(QStringLiteral("ecfemulada.json")));
}

struct TAcertoMorto {
  // The kinds of sale a first stop leaves, by name.
  QStringList Tipos;
  // The screen's sale back to where it is about to be paid, before each first stop.
  std::function<void()> Semear;
  // The payment's child killed at `ponto`; true when it was killed.
  std::function<bool(int ponto, QString* saida)> Pagar;
  // The opening's child, its settlement killed at `ponto` (0: never; it
  // prints how many statements the settlement had).
  std::function<bool(int ponto, QString* saida)> Abrir;
  // After a first stop: the kind of sale it left, by its index in `Tipos`
  // (-1: none of them).
  std::function<int()> Deixado;
  // After the second stop: the third opening, the sale paid again when it is
  // still owed, and what the test counts.
  std::function<void()> Conferir;
  // What the run found: the first point of each kind, the points tried.
  QList<int> Primeiras;
  int Tentados = 0;

  // `passos`: the statements of the whole payment.
  void Rodar(int passos) {
    QString saida;
    Primeiras = QList<int>(Tipos.size(), 0);
    for (int ponto = 1; ponto <= 2 * passos && Primeiras.contains(0); ++ponto) {
      Semear();
      if (!Pagar(ponto, &saida)) continue;
      const int tipo = Deixado();
      if (tipo >= 0 && !Primeiras[tipo]) Primeiras[tipo] = ponto;
    }
    for (int tipo = 0; tipo < Tipos.size(); ++tipo) {
      SCOPED_TRACE(Tipos[tipo].toStdString());
      ASSERT_GT(Primeiras[tipo], 0) << Tipos[tipo].toStdString();
      const auto duasMortes = [&](int ponto) {
        Semear();
        EXPECT_TRUE(Pagar(Primeiras[tipo], &saida)) << saida.toStdString();
        return Abrir(ponto, &saida);
      };
      EXPECT_FALSE(duasMortes(0)) << saida.toStdString();
      const int acerto = PassosDoFilho(saida);
      ASSERT_GT(acerto, 0) << saida.toStdString();
      for (int ponto = 1; ponto <= 2 * acerto; ++ponto) {
        SCOPED_TRACE(ponto);
        ++Tentados;
        duasMortes(ponto);
        Conferir();
      }
    }
  }
  // "9, 25, 2".
  QString TextoDasPrimeiras() const {
    QStringList l;
    for (int p : Primeiras) l << QString::number(p);
    return l.join(QStringLiteral(", "));
  }
};
