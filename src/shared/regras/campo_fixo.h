// The fields of fixed width of the files written for the authorities and
// the banks (PAF-ECF, Sintegra, SPED, CNAB). A number (an amount, a
// quantity, a count, a document number) that does not fit its field is
// refused, never cut: the message names the record, the field and the
// value, and the file that was to hold it is not written. (Texts are cut
// where the layouts say so, by each writer.)
#pragma once

#include <QString>
#include <stdexcept>
#include <vector>

// A field as the layout names it: its record, and its name ("Valor Total"),
// number ("05") or place ("da posição 57").
struct TCampoFixo {
  QString Registro, Campo;
};

class ErroCampoFixo : public std::runtime_error {
public:
  ErroCampoFixo(TCampoFixo onde, QString valor, int largura);
  TCampoFixo Onde;
  QString Valor;  // as the message shows it
  int Largura;
  // "O valor 1.234.567,89 não cabe no campo Valor Total (8 posições) do
  // registro D2: o arquivo não foi gravado."
  QString Mensagem() const;
};

// The one fitter of the fixed-width fields that must not be cut: `valor`
// right-aligned in `largura`, filled on the left with `preenchimento`. A
// longer value raises ErroCampoFixo naming `onde` (`mostrado` is the value
// told, `valor` itself when empty) or, while a TLinhasCampoFixo is open
// and `onde` names no field, is kept whole for that writer to refuse the
// line it lands in.
QString CampoFixo(const QString& valor, int largura, QChar preenchimento, const TCampoFixo& onde = {},
                  const QString& mostrado = QString());
// Digits zero-filled on the left.
QString CampoFixoDigitos(const QString& digitos, int largura, const TCampoFixo& onde = {},
                         const QString& mostrado = QString());
// A whole number (a count, a sequence, a counter); a negative one is
// written as its absolute value.
QString CampoFixoInteiro(qint64 valor, int largura, const TCampoFixo& onde = {});
// An amount or quantity with `casas` implied decimals, rounded half away
// from zero, without sign (the sign is a field of its own where the layout
// has one).
QString CampoFixoValor(double valor, int largura, int casas, const TCampoFixo& onde = {});

// The writers that know a field by where it lands (a Sintegra or CNAB line
// by the position, a SPED line by the number of the field) open one of
// these for a file and check each line they write: the first value that
// did not fit its field is refused with the line's record and the field's
// place. One per thread at a time; they nest.
class TLinhasCampoFixo {
public:
  TLinhasCampoFixo();
  ~TLinhasCampoFixo();
  TLinhasCampoFixo(const TLinhasCampoFixo&) = delete;
  TLinhasCampoFixo& operator=(const TLinhasCampoFixo&) = delete;

  // A fixed-width line that holds a value that did not fit: refused, the
  // field named by its first position (from 1).
  static void ConferirPosicao(const QString& registro, const QString& linha);
  // A delimited line: the field named by its number, the record's code
  // being field 01.
  static void ConferirDelimitada(const QString& registro, const QString& linha, QChar delimitador);
  // At the end of the file: a value that did not fit and was found in no
  // line checked is refused all the same.
  void Concluir();

private:
  friend QString CampoFixo(const QString&, int, QChar, const TCampoFixo&, const QString&);
  struct Excesso {
    QString Texto, Mostrado;
    int Largura;
  };
  static void conferir(const QString& registro, const QString& linha, QChar delimitador);
  std::vector<Excesso> m_excessos;
  TLinhasCampoFixo* m_anterior;
};
