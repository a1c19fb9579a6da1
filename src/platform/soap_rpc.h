// SOAP 1.1 in remote-procedure style with SOAP encoding, as the older Java
// web services speak it: a call is an element named after the operation
// whose parts (`in0`, `in1`, ...) refer to multi-reference elements placed
// in the body, each typed (xsi:type) with its class name in the service's
// namespace; arrays are SOAP-ENC:Array with their item type and count.
// Values travel as a small tree (`TValorSoap`); the writer and the reader
// here are the only places that know the XML.
//
// Nothing here raises: `LerChamadaRpc` returns false (and says why) for a
// body that is not such a call or answer.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

struct TValorSoap {
  enum Tipo { Nulo, Cadeia, Numero, Inteiro, DataHora, Objeto, Vetor };
  Tipo Tipo_ = Nulo;
  // An object's class, or an array's item class ("MedicamentoDTO").
  QString Classe;
  // A scalar as written on the wire ("12.5", "2026-12-14T10:00:00.000").
  QString Texto;
  // An object's fields in order (names and values side by side); an
  // array's items in `Filhos` alone.
  std::vector<QString> Nomes;
  std::vector<TValorSoap> Filhos;

  // The field of that name, or a null value.
  const TValorSoap& Campo(const QString& nome) const;
  void Adicionar(const QString& nome, TValorSoap valor);
};

struct TParteSoap {
  QString Nome;  // "in0"
  TValorSoap Valor;
};

// The envelope of a call (`operacao` "executarSolicitacao") or of an answer
// (`operacao` "executarSolicitacaoResponse", one part "executarSolicitacaoReturn"),
// UTF-8, objects as multi-reference elements in the body.
QByteArray EscreverChamadaRpc(const QString& espacoNomes, const QString& operacao, const std::vector<TParteSoap>& partes);
// A SOAP 1.1 fault envelope.
QByteArray EscreverFalhaSoap(const QString& codigo, const QString& texto);

struct TChamadaSoap {
  QString Operacao;  // the local name of the call or answer element
  QString EspacoNomes;
  std::vector<TParteSoap> Partes;
  bool Falha = false;
  QString TextoFalha;  // faultstring
};
// Reads a call or answer, references resolved; a fault comes back with
// `Falha` set. False, with `erro`, when the body is not SOAP.
bool LerChamadaRpc(const QByteArray& corpo, TChamadaSoap& chamada, QString& erro);
