// What the customer contract reads: the edition's contract settings
// (`configintegrax`: the three contracts' logos and texts and the heading
// kind of contract 1) and the contract's customer (`cliente` by its trade
// name, or the first customer). Failures throw ErroBanco.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <array>
#include <optional>

class TConexao;

struct TConfigContrato {
  std::array<QByteArray, 3> Logo;    // logocontrato1..3
  std::array<QString, 3> Modelo;     // modelocontrato1..3 (rich text)
  QString TipoCabecalho;             // contrato1tipocabecalho
};
TConfigContrato LerConfigContrato(TConexao& rede);

// The customer's columns by lower-case name; nothing when not found. An
// empty trade name reads the first customer.
std::optional<QMap<QString, QString>> LerClientePorFantasia(TConexao& rede, const QString& fantasia);
