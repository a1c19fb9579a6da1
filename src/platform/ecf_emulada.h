// The fiscal printer (ECF) as this platform reaches it: an emulated printer
// that keeps the state a real one reports (connected port, coupon open or
// closed, coupon and reduction counters, grand total) and records every call
// it receives. Drivers talk to it as they would to the printer on a serial
// port; the fiscal memory, the printed paper and the signatures are not
// emulated.
#pragma once

#include <QString>
#include <QStringList>

class TEcfEmulada {
public:
  // The printer's identity as it reports it.
  QString Marca = QStringLiteral("EMULADOR"), Modelo = QStringLiteral("ECF EMULADA"),
          Tipo = QStringLiteral("ECF-IF"), NumeroFabricacao = QStringLiteral("EM000000000000000001"),
          NumeroUsuario = QStringLiteral("1"), MfAdicional;

  // Every call, in order: "<operation>" or "<operation>:<argument>".
  QStringList Chamadas;

  // Opens the port ("Emul" or "COMn"); false when already connected elsewhere.
  bool Conectar(const QString& porta);
  void Desconectar();
  bool Conectada() const { return !m_porta.isEmpty(); }
  QString Porta() const { return m_porta; }

  // A sale coupon: open, items, close (or cancel the open one, which then
  // adds nothing to the grand total). Each answers false, and
  // changes nothing, when the printer is not connected or the coupon is not
  // in the state the operation needs.
  bool AbrirCupom();
  bool VenderItem(double valor);
  bool FecharCupom();
  bool CancelarCupom();
  bool CupomAberto() const { return m_cupomAberto; }
  // Coupon order counter (COO), reductions (CRZ), the open coupon's total and
  // the grand total.
  int Coo() const { return m_coo; }
  int Crz() const { return m_crz; }
  double TotalCupom() const { return m_totalCupom; }
  double GrandeTotal() const { return m_grandeTotal; }

  // X reading and Z reduction (refused with a coupon open).
  bool LeituraX();
  bool ReducaoZ();

private:
  QString m_porta;
  bool m_cupomAberto = false;
  int m_coo = 0, m_crz = 0;
  double m_totalCupom = 0, m_grandeTotal = 0;
  bool anotar(const QString& chamada, bool ok);
};

// The printer of this machine (one for the whole run).
TEcfEmulada& EcfEmulada();
