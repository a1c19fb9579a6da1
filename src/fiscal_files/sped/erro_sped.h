// The exception of the SPED writer: a parent register missing, the file not
// named, the generation not started, or the output file refused.
#pragma once

#include <QString>
#include <stdexcept>

class ErroSped : public std::runtime_error {
public:
  explicit ErroSped(const QString& texto)
      : std::runtime_error(texto.toStdString()), texto_(texto) {}
  const QString& Texto() const { return texto_; }

private:
  QString texto_;
};
