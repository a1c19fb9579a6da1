/*
 * Answers the calls of three scale libraries from one shared TBalancaEmulada, so a weight or state
 * set there shows through all of them at once. The attaching, opening and weight-reading calls
 * also add a line to Chamadas, in call order; the ObtemInformacao queries leave no trace. No call
 * depends on an earlier one: a weight can be read without a port opened.
 */
#include "platform/balanca_emulada.h"

TBalancaEmulada& BalancaEmulada() {
  static TBalancaEmulada b;
  return b;
}

int AttachScale(std::uint32_t* handle, int porta, int velocidade, int bits, int paridade, int paradas) {
  TBalancaEmulada& b = BalancaEmulada();
  b.Chamadas << QStringLiteral("AttachScale(%1,%2,%3,%4,%5)").arg(porta).arg(velocidade).arg(bits).arg(paridade).arg(paradas);
  // On an error the handle keeps what the caller had in it.
  if (b.ErroConexao < 0) return b.ErroConexao;
  if (handle) *handle = std::uint32_t(porta);
  return 0;
}

int ReadScale(std::uint32_t, int, QString& peso, QString& tara, QString& preco, QString& estado) {
  TBalancaEmulada& b = BalancaEmulada();
  b.Chamadas << QStringLiteral("ReadScale");
  // Nine digits padded with zeros: 1250 grams become "000001250".
  peso = QStringLiteral("%1").arg(b.Gramas, 9, 10, QLatin1Char('0'));
  tara = QString(9, QLatin1Char('0'));
  preco = QString(9, QLatin1Char('0'));
  estado = QStringLiteral("000");
  switch (b.Situacao) {
    // The weight is zeroed here, while an oscillating or overloaded scale still hands over its
    // grams beside the code.
    case TBalancaEmulada::Estado::SemResposta: peso = QString(9, QLatin1Char('0')); return 0;
    case TBalancaEmulada::Estado::Oscilando: return 1;
    case TBalancaEmulada::Estado::Sobrecarga: return 3;
    case TBalancaEmulada::Estado::Estavel: return 2;
  }
  return 0;
}

void InicializaLeitura(int canal) { BalancaEmulada().Chamadas << QStringLiteral("InicializaLeitura(%1)").arg(canal); }

int ObtemInformacao(int, int codigo) {
  const TBalancaEmulada& b = BalancaEmulada();
  switch (codigo) {
    case 0:
      switch (b.Situacao) {
        case TBalancaEmulada::Estado::SemResposta: return 0;
        case TBalancaEmulada::Estado::Oscilando: return 1;
        case TBalancaEmulada::Estado::Estavel: return 2;
        case TBalancaEmulada::Estado::Sobrecarga: return 3;
      }
      return 0;
    // Zero is also an empty platform's weight; code 0 tells the two apart.
    case 1: return b.Situacao == TBalancaEmulada::Estado::SemResposta ? 0 : b.Gramas;
    case 8: return b.Decimais;
    default: return 0;
  }
}

bool ObtemParametrosBalanca(int, int& modelo, int& capacidade, int& divisao) {
  const TBalancaEmulada& b = BalancaEmulada();
  if (b.Situacao == TBalancaEmulada::Estado::SemResposta) return false;
  modelo = 15;
  capacidade = 15000;
  divisao = 5;
  return true;
}

QString ObtemNomeBalanca(int) { return BalancaEmulada().Nome; }

int AbrePorta(int porta, int velocidade, int bits, int paridade) {
  TBalancaEmulada& b = BalancaEmulada();
  b.Chamadas << QStringLiteral("AbrePorta(%1,%2,%3,%4)").arg(porta).arg(velocidade).arg(bits).arg(paridade);
  return b.PortaAbre ? 1 : 0;
}

int PegaPeso(int, QString& peso, const QString&) {
  TBalancaEmulada& b = BalancaEmulada();
  b.Chamadas << QStringLiteral("PegaPeso");
  // Only SemResposta fails, leaving `peso` unchanged; an oscillating or overloaded scale still
  // answers 1.
  if (b.Situacao == TBalancaEmulada::Estado::SemResposta) return 0;
  // Plain digits without padding, unlike ReadScale: 1250 grams give "1250".
  peso = QString::number(b.Gramas);
  return 1;
}
