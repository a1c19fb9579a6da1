// The values the NF-e component hands to the screens across calls: the
// errors of the last schema check or sending (one entry per error), the
// duplicate flag of the last batch and the Id of the note signed last.
//
// The component lives in the NF-e core, without windows: it writes here, and
// the module binds the change handler to the session variables the screens
// read.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class TRepasseNFe {
public:
  enum class TValor { Erros, Duplicidade, NumeroDanfe };

  const QStringList& NfeErroZ() const { return m_erros; }
  // The entries joined by line ends, as a memo shows them.
  QString TextoErros() const { return m_erros.join(QStringLiteral("\r\n")); }
  const QString& NfeDuplicidadeZ() const { return m_duplicidade; }
  const QString& NumeroDanfeZ() const { return m_numeroDanfe; }

  void LimparErros();
  void AdicionarErro(const QString& entrada);
  void DefinirDuplicidade(const QString& valor);
  void DefinirNumeroDanfe(const QString& valor);

  // Runs after every change, with the value changed.
  std::function<void(TValor)> AoMudar;

private:
  void Mudou(TValor valor) {
    if (AoMudar) AoMudar(valor);
  }
  QStringList m_erros;
  QString m_duplicidade;
  QString m_numeroDanfe;
};

// The process's one set of hand-over values.
TRepasseNFe& RepasseNFe();
