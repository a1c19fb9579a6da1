/*
 * Keeps one serial line to the terminals and sorts what arrives into a queue of records per
 * terminal. CommError and ReadFromTerm both drain the port through receber, which gathers bytes in
 * Entrada and has separarQuadros move whole frames into Registros. A failed read or write sets
 * Falhou, which stops traffic until StartCom or EndCom clears it. All of it shares one static
 * state without a lock, so the calls must not overlap.
 */
#include "platform/ca100.h"

#include <QFile>
#include <QSettings>
#include <cerrno>
#include <cstring>
#include <deque>
#include <map>
#include <memory>

#include "platform/porta_serial.h"
#include "platform/quadro_microterminal.h"

namespace {

struct TLinhaCa100 {
  QString Pasta;
  std::unique_ptr<TComm> Porta;
  int Terminais = 0;
  bool Falhou = false;
  QByteArray Entrada;
  std::map<int, std::deque<QByteArray>> Registros;
};

TLinhaCa100& linha() {
  static TLinhaCa100 l;
  return l;
}

// Order frames "P tt record" out of what came in.
void separarQuadros(TLinhaCa100& l) {
  QByteArray corpo;
  while (QuadroMicroterminal::Proximo(l.Entrada, corpo)) {
    // A frame must be exactly 3 + 250 = 253 bytes: "P07" and a record goes to the queue of
    // terminal 7. Others are dropped.
    if (corpo.size() != 3 + kTamanhoRegistroTr100 || corpo.at(0) != 'P') continue;
    bool ok = false;
    const int t = corpo.mid(1, 2).toInt(&ok);
    if (ok) l.Registros[t].push_back(corpo.mid(3, kTamanhoRegistroTr100));
  }
}

void receber(TLinhaCa100& l) {
  if (!l.Porta || !l.Porta->IsOpen() || l.Falhou) return;
  char buf[1024];
  try {
    for (;;) {
      const int n = l.Porta->Read(buf, sizeof buf);
      if (n <= 0) break;
      l.Entrada.append(buf, n);
    }
  } catch (const ECommError&) {
    l.Falhou = true;
  }
  if (l.Porta->Desligada()) l.Falhou = true;
  // Runs even after a failure, so frames received before it can still be read.
  separarQuadros(l);
}

}  // namespace

void DefinirPastaCa100(const QString& pasta) { linha().Pasta = pasta; }

int StartCom() {
  TLinhaCa100& l = linha();
  EndCom();
  const QString arquivo = l.Pasta + QStringLiteral("/Cf100.ini");
  if (!QFile::exists(arquivo)) return 2;
  QSettings cfg(arquivo, QSettings::IniFormat);
  const QString nome = cfg.value(QStringLiteral("Cf100/Porta")).toString().trimmed();
  if (nome.isEmpty() || !QFile::exists(CaminhoPortaSerial(nome))) return 2;
  auto porta = std::make_unique<TComm>();
  porta->SetDeviceName(nome);
  porta->SetMonitorEvents(0);
  porta->SetBaudRate(TBaudrate::br9600);
  porta->SetFlowControl(TFlowControl::fcNone);
  try {
    porta->Open();
  } catch (const ECommError& e) {
    if (e.ErrorCode == EBUSY) return 5;
    if (e.ErrorCode == ENOENT) return 2;
    return 1;
  }
  // Stored only once open, so a failed StartCom leaves Porta null and the line closed.
  l.Porta = std::move(porta);
  // A missing entry means one terminal; text that is not a number, or a negative one, gives 0.
  l.Terminais = std::max(0, cfg.value(QStringLiteral("Cf100/Terminais"), 1).toInt());
  l.Falhou = false;
  return 0;
}

int EndCom() {
  TLinhaCa100& l = linha();
  if (l.Porta) l.Porta->Close();
  l.Porta.reset();
  l.Terminais = 0;
  l.Entrada.clear();
  l.Registros.clear();
  l.Falhou = false;
  return 0;
}

int CommError() {
  TLinhaCa100& l = linha();
  receber(l);
  return l.Falhou ? 1 : 0;
}

int NTerm() { return linha().Porta ? linha().Terminais : 0; }

int ReadFromTerm(int terminal, char* registro) {
  TLinhaCa100& l = linha();
  receber(l);
  auto it = l.Registros.find(terminal);
  if (it == l.Registros.end() || it->second.empty()) return 0;
  const QByteArray r = it->second.front();
  it->second.pop_front();
  std::memcpy(registro, r.constData(), kTamanhoRegistroTr100);
  return kTamanhoRegistroTr100;
}

int SendToTerm(int terminal, const char* resposta) {
  TLinhaCa100& l = linha();
  // The frame has two digits for the terminal, hence 0 to 99: terminal 3 and the answer "OK" make
  // "A03OK".
  if (!l.Porta || l.Falhou || terminal < 0 || terminal > 99) return 0;
  const QByteArray quadro = QuadroMicroterminal::Montar(
      "A" + QByteArray::number(terminal).rightJustified(2, '0') + QByteArray(resposta));
  try {
    l.Porta->Write(quadro.constData(), int(quadro.size()));
  } catch (const ECommError&) {
    l.Falhou = true;
    return 0;
  }
  return 1;
}
