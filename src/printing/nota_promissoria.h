// The promissory notes of a movement document (`TRelNotaPromissoria`): one
// note per instalment, run through the report template
// "relgennotapromissoria.fr3" of the report folder (its built-in design is
// written there when missing) over the data set
// "frxDBRelZizNotaPromissoria". The rows live in a temporary table of the
// network connection, dropped after the print.
#pragma once

#include <QString>
#include <QStringList>

class TRelNotaPromissoria {
public:
  TRelNotaPromissoria() = default;
  ~TRelNotaPromissoria();
  TRelNotaPromissoria(const TRelNotaPromissoria&) = delete;
  TRelNotaPromissoria& operator=(const TRelNotaPromissoria&) = delete;

  static const QString Arquivo;
  // Builds the notes of the document's instalments (`empresa` the document's
  // company, empty for a single company); false, after telling the user,
  // when the database refused.
  bool MontaNotaPromissoria(const QString& empresa, const QString& documento);
  // Shows the notes in the template preview (modal) and drops the rows.
  bool ImprimeNotaPromissoria();
  // Writes the built-in template into the report folder when it is missing.
  static bool GarantirModelo();
  // The built-in template's text.
  static QString Modelo();
  QString Tabela() const { return m_tabela; }

private:
  void Descartar();
  QString m_tabela;
};

// The entry "TRelNotaPromissoria" (company, document number).
bool ImprimirNotasPromissorias(const QStringList& argumentos);
