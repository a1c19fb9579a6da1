// The one exception of the NF-e component: a fixed Portuguese text.
#pragma once

#include <QString>
#include <stdexcept>

class EVnlNFeException : public std::runtime_error {
public:
  explicit EVnlNFeException(const QString& mensagem)
      : std::runtime_error(mensagem.toStdString()), m_mensagem(mensagem) {}
  const QString& Mensagem() const { return m_mensagem; }

private:
  QString m_mensagem;
};
