// The text writer under every block of the SPED Fiscal file: field
// formatting, the line buffer, the appends to the output file and the
// validation messages. Lines are written in Latin-1 and end with CR LF;
// numbers always use the decimal comma, whatever the workstation's locale.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

#include "nfe/regras/nfe_tipos.h"

// Receives every validation message of the writer.
using TErrorEvent = std::function<void(const QString& MsnError)>;
// A hook that may change (or empty) a register line, or give a line of its
// own when called with an empty text.
using TWriteRegistroEvent = std::function<void(QString& ALinha)>;

class TVnlTXTClass {
public:
  virtual ~TVnlTXTClass() = default;

  // The line trimmed, closed by the delimiter when `fechar`, buffered; its
  // index in the buffer, or -1 for a blank line (nothing added). Appends the
  // buffer to the file when it reaches `LinhasBuffer` lines.
  int AdicionarLinha(QString linha, bool fechar = true);
  // Appends the buffer to `NomeArquivo` (created when missing); with
  // `LinhasBuffer` above 0 the buffer is emptied afterwards.
  void GravarConteudo();
  // Empties the buffer and deletes the file.
  void ApagarArquivo();

  // Field operations: each gives the delimiter followed by the value. A
  // size fills the value on the left; a value longer than its size does
  // not fit and is refused with its register (CampoFixo).
  QString CampoTexto(const QString& valor, int tamanho = 0, QChar preencher = QLatin1Char('0')) const;
  QString CampoInteiro(qint64 valor, int tamanho = 0, bool nulo = false,
                       QChar preencher = QLatin1Char('0')) const;
  QString CampoDecimal(double valor, int decimais, bool nulo = false) const;
  // Under a mask (`mascara`, else `CurMascara`) the amount as the mask
  // writes it; without one an implied-decimal integer field.
  QString CampoMoeda(TMoeda valor, int tamanho = 0, int decimais = 2, bool nulo = false,
                     QChar preencher = QLatin1Char('0'), const QString& mascara = QString()) const;
  // Empty for a null date; "ddmmyyyy" gives day, month and year run together.
  QString CampoData(const QDate& valor, const QString& mascara = QStringLiteral("ddmmyyyy")) const;

  void Verificar(bool condicao, const QString& mensagem) const;
  // Each "%s" of the format takes the next argument.
  void VerificarFmt(bool condicao, const QString& formato, const QStringList& argumentos) const;
  void RegistrarErro(const QString& mensagem) const;

  int LinhasBuffer() const { return linhasBuffer_; }
  void SetLinhasBuffer(int valor) { linhasBuffer_ = valor > 0 ? valor : 0; }
  const QString& NomeArquivo() const { return nomeArquivo_; }
  void SetNomeArquivo(const QString& nome) { nomeArquivo_ = nome; }
  const TErrorEvent& OnError() const { return onError_; }
  virtual void SetOnError(const TErrorEvent& evento) { onError_ = evento; }
  const QString& Delimitador() const { return delimitador_; }
  virtual void SetDelimitador(const QString& d) { delimitador_ = d; }
  bool TrimString() const { return trimString_; }
  virtual void SetTrimString(bool t) { trimString_ = t; }
  const QString& CurMascara() const { return curMascara_; }
  virtual void SetCurMascara(const QString& m) { curMascara_ = m; }
  QStringList& Conteudo() { return conteudo_; }
  const QStringList& Conteudo() const { return conteudo_; }

private:
  int linhasBuffer_ = 0;
  QString nomeArquivo_;
  TErrorEvent onError_;
  QString delimitador_;
  bool trimString_ = false;
  QString curMascara_;
  QStringList conteudo_;
};

// A register's line written field by field into one text, each field as
// the TVnlTXTClass operation of the same name writes it (without a text of
// its own for each field): for the registers a month writes by the
// thousand.
class TLinhaCamposSped {
public:
  explicit TLinhaCamposSped(const TVnlTXTClass& formato) : formato_(formato) { linha_.reserve(256); }
  TLinhaCamposSped& Texto(const QString& valor, int tamanho = 0);
  TLinhaCamposSped& Inteiro(qint64 valor);
  TLinhaCamposSped& Decimal(double valor, int decimais, bool nulo = false);
  TLinhaCamposSped& Moeda(TMoeda valor, bool nulo = false);
  // "ddmmyyyy"; empty for a null date.
  TLinhaCamposSped& Data(const QDate& valor);
  // A field as an operation of the writer gave it (its delimiter first).
  TLinhaCamposSped& Campo(const QString& campo) {
    linha_ += campo;
    return *this;
  }
  QString Linha() { return std::move(linha_); }

private:
  const TVnlTXTClass& formato_;
  QString linha_;
};

// A number with `decimais` decimals, decimal comma, no thousands separator,
// rounded half away from zero; no separator when `decimais` is 0.
QString SpedNumero(double valor, int decimais);
// An amount under a mask of the "#0.00" kind: the zeros after the point give
// the decimals.
QString SpedMoedaMascara(TMoeda valor, const QString& mascara);

// The period and written flag every block carries.
class TVnlSPED : public TVnlTXTClass {
public:
  QDate DT_INI;
  QDate DT_FIN;
  bool Gravado = false;
};
