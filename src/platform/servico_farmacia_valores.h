// The pharmacy service's message classes to and from the SOAP value tree:
// for the client (servico_farmacia.cpp) and the emulated service alone.
#pragma once

#include <QLocale>

#include "platform/servico_farmacia.h"
#include "platform/soap_rpc.h"

namespace servico_farmacia {

inline QString TextoDataHora(const QDateTime& d) { return d.toString(Qt::ISODateWithMs); }
QDateTime LerDataHora(const QString& texto);

// Declared ahead because Escritor's list overload calls it, while its definition below needs
// Escritor complete.
template <class T>
TValorSoap ParaValor(const T& dto);

// Visitor handed to a class's Visitar, which calls it with a name and a field; the field's C++
// type picks the overload and so the SOAP type.
struct Escritor {
  TValorSoap& Objeto;
  void operator()(const char* nome, const QString& v) { Escalar(nome, TValorSoap::Cadeia, v); }
  void operator()(const char* nome, const double& v) {
    // At most 15 significant digits hide binary rounding: 0.1 + 0.2 goes out as 0.3. From 1e15 up
    // the text takes exponent form.
    Escalar(nome, TValorSoap::Numero, QString::number(v, 'g', 15));
  }
  void operator()(const char* nome, const int& v) { Escalar(nome, TValorSoap::Inteiro, QString::number(v)); }
  void operator()(const char* nome, const QDateTime& v) {
    if (v.isValid())
      Escalar(nome, TValorSoap::DataHora, TextoDataHora(v));
    else
      Objeto.Adicionar(QLatin1String(nome), TValorSoap{});
  }
  template <class T>
  void operator()(const char* nome, const QList<T>& itens) {
    TValorSoap vetor;
    vetor.Tipo_ = TValorSoap::Vetor;
    // Set from the element type, so an empty list carries its class too.
    vetor.Classe = QLatin1String(T::Classe);
    for (const T& item : itens) vetor.Filhos.push_back(ParaValor(item));
    Objeto.Adicionar(QLatin1String(nome), std::move(vetor));
  }
  void Escalar(const char* nome, TValorSoap::Tipo tipo, const QString& texto) {
    TValorSoap v;
    v.Tipo_ = tipo;
    v.Texto = texto;
    Objeto.Adicionar(QLatin1String(nome), std::move(v));
  }
};

template <class T>
void DeValor(const TValorSoap& valor, T& dto);

struct Leitor {
  const TValorSoap& Objeto;
  void operator()(const char* nome, QString& v) { v = Objeto.Campo(QLatin1String(nome)).Texto; }
  // Text that is empty or not a number reads as 0, with no error raised.
  void operator()(const char* nome, double& v) { v = Objeto.Campo(QLatin1String(nome)).Texto.trimmed().toDouble(); }
  void operator()(const char* nome, int& v) { v = Objeto.Campo(QLatin1String(nome)).Texto.trimmed().toInt(); }
  void operator()(const char* nome, QDateTime& v) { v = LerDataHora(Objeto.Campo(QLatin1String(nome)).Texto); }
  template <class T>
  void operator()(const char* nome, QList<T>& itens) {
    // Emptied first, so reading into a used object replaces its items instead of adding to them.
    itens.clear();
    for (const TValorSoap& item : Objeto.Campo(QLatin1String(nome)).Filhos) {
      T dto;
      DeValor(item, dto);
      itens.append(dto);
    }
  }
};

template <class T>
TValorSoap ParaValor(const T& dto) {
  TValorSoap v;
  v.Tipo_ = TValorSoap::Objeto;
  v.Classe = QLatin1String(T::Classe);
  Escritor e{v};
  // Visitar serves both directions and Leitor needs writable fields, hence the cast; Escritor
  // takes each field by const reference and changes none.
  const_cast<T&>(dto).Visitar(e);
  return v;
}

template <class T>
void DeValor(const TValorSoap& valor, T& dto) {
  Leitor l{valor};
  dto.Visitar(l);
}

}  // namespace servico_farmacia
