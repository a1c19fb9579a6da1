#include "platform/ecf_emulada.h"

bool TEcfEmulada::anotar(const QString& chamada, bool ok) {
  Chamadas << chamada;
  return ok;
}

bool TEcfEmulada::Conectar(const QString& porta) {
  if (Conectada() && m_porta != porta) return anotar(QStringLiteral("Conectar:") + porta, false);
  m_porta = porta;
  return anotar(QStringLiteral("Conectar:") + porta, !porta.isEmpty());
}

void TEcfEmulada::Desconectar() {
  anotar(QStringLiteral("Desconectar"), true);
  m_porta.clear();
}

bool TEcfEmulada::AbrirCupom() {
  if (!Conectada() || m_cupomAberto) return anotar(QStringLiteral("AbrirCupom"), false);
  m_cupomAberto = true;
  m_totalCupom = 0;
  ++m_coo;
  return anotar(QStringLiteral("AbrirCupom"), true);
}

bool TEcfEmulada::VenderItem(double valor) {
  const QString chamada = QStringLiteral("VenderItem:") + QString::number(valor, 'f', 2);
  if (!m_cupomAberto || valor <= 0) return anotar(chamada, false);
  m_totalCupom += valor;
  return anotar(chamada, true);
}

bool TEcfEmulada::FecharCupom() {
  if (!m_cupomAberto) return anotar(QStringLiteral("FecharCupom"), false);
  m_cupomAberto = false;
  m_grandeTotal += m_totalCupom;
  return anotar(QStringLiteral("FecharCupom"), true);
}

bool TEcfEmulada::CancelarCupom() {
  if (!m_cupomAberto) return anotar(QStringLiteral("CancelarCupom"), false);
  m_cupomAberto = false;
  m_totalCupom = 0;
  return anotar(QStringLiteral("CancelarCupom"), true);
}

bool TEcfEmulada::LeituraX() {
  if (!Conectada() || m_cupomAberto) return anotar(QStringLiteral("LeituraX"), false);
  ++m_coo;
  return anotar(QStringLiteral("LeituraX"), true);
}

bool TEcfEmulada::ReducaoZ() {
  if (!Conectada() || m_cupomAberto) return anotar(QStringLiteral("ReducaoZ"), false);
  ++m_coo;
  ++m_crz;
  return anotar(QStringLiteral("ReducaoZ"), true);
}

TEcfEmulada& EcfEmulada() {
  static TEcfEmulada ecf;
  return ecf;
}
