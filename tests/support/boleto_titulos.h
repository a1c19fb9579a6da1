// Boleto titles for the tests: one description (the checker's) fills the
// program's title, and a set of titles covering the ten banks' rules.
#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <vector>

#include "finance/regras/boleto.h"
#include "support/boleto_conferencia.h"

inline void preencherTituloBoleto(TRLBTitulo& t, const conferencia_boleto::Titulo& d) {
  t.Cedente.ContaBancaria.Banco.SetCodigo(QString::fromStdString(d.Banco));
  t.Cedente.ContaBancaria.CodigoAgencia = QString::fromStdString(d.Agencia);
  t.Cedente.ContaBancaria.NumeroConta = QString::fromStdString(d.Conta);
  t.Cedente.ContaBancaria.DigitoConta = QString::fromStdString(d.DigitoConta);
  t.Cedente.ContaBancaria.Convenio = QString::fromStdString(d.Convenio);
  t.Cedente.CodigoCedente = QString::fromStdString(d.Cedente);
  t.Cedente.DigitoCodigoCedente = QString::fromStdString(d.DigitoCedente);
  t.Carteira = QString::fromStdString(d.Carteira);
  t.NossoNumero = QString::fromStdString(d.NossoNumero);
  t.DataVencimento = d.Ano ? QDate(d.Ano, d.Mes, d.Dia) : QDate();
  t.ValorDocumento = double(d.Centavos) / 100.0;
}

// Titles of every bank, the edge cases of their rules among them; the first
// of each bank comes first, in the order 001 104 237 275 341 356 399 409 453 033.
inline std::vector<conferencia_boleto::Titulo> TitulosBoletoTeste() {
  return {
      {"001", 2024, 5, 10, 25050, "1234", "99999", "1", "18", "12345", "1234567", "", ""},
      {"104", 2025, 6, 30, 73055, "0987", "123", "4", "SR", "8200000001", "", "12345678901", "2"},
      {"237", 2024, 5, 10, 10000, "1234", "56789", "0", "09", "2", "", "1234567", "8"},
      {"275", 2025, 8, 1, 5000, "1234", "1234567", "5", "1", "123456789012345", "", "", ""},
      {"341", 2024, 1, 15, 9999, "0057", "12345", "7", "175", "12345678", "", "12345", "7"},
      {"356", 2026, 1, 1, 20000, "0123", "7654321", "0", "20", "5544", "", "", ""},
      {"399", 2025, 2, 1, 4500, "1234", "1", "", "CNR", "12345", "", "7654321", ""},
      {"409", 2025, 3, 31, 30000, "0010", "1", "", "20", "998877", "", "1234567", "8"},
      {"453", 2024, 10, 10, 15000, "0001", "1", "", "18", "321", "1234567", "", "5"},
      {"033", 2025, 5, 10, 10000, "1234", "1", "", "101", "6", "", "1234567", ""},
      {"001", 2026, 3, 2, 1, "3210", "12", "7", "17", "88", "12345", "", ""},
      {"001", 2025, 2, 21, 999999999, "0001", "12", "7", "16", "4321", "123", "", ""},
      {"001", 2025, 2, 22, 100, "0452", "12", "7", "11", "98765432109", "123456", "87654321", "3"},
      {"237", 2031, 12, 31, 123456, "0001", "1", "0", "06", "12345678901", "", "1", "1"},
      {"399", 2027, 7, 7, 4500, "1234", "1", "", "CNR", "123456789012", "", "7654321", ""},
      {"033", 2029, 4, 4, 7777, "1234", "1", "", "102", "1234567", "", "7654321", ""},
  };
}

// The message of the ErroBoleto a step raises; empty when it raises none.
inline QString ErroBoletoDe(const std::function<void()>& passo) {
  try {
    passo();
  } catch (const ErroBoleto& e) {
    return e.Texto();
  }
  return QString();
}
