/*
 * Pads numbers to their field and stops a file when one is too wide. CampoFixo decides for the
 * other fitters: it throws at once or, with a TLinhasCampoFixo open and no field named, records
 * the value and returns it whole. The writer then passes each finished line to a Conferir method,
 * which looks for the recorded texts and throws with the record and place, and ends with Concluir.
 * The state they share is a pointer per thread to the innermost open object.
 */
#include "shared/regras/campo_fixo.h"

#include <cmath>
#include <cstdlib>

#include "shared/rotinas_numero.h"

namespace {

thread_local TLinhasCampoFixo* linhasCampoFixoAtuais = nullptr;

QString mensagemCampoFixo(const TCampoFixo& onde, const QString& valor, int largura) {
  const QString campo = onde.Campo.isEmpty() ? QStringLiteral("em %1 posições").arg(largura)
                                             : QStringLiteral("no campo %1 (%2 posições)").arg(onde.Campo).arg(largura);
  return QStringLiteral("O valor %1 não cabe %2 do registro %3: o arquivo não foi gravado.")
      .arg(valor, campo, onde.Registro.isEmpty() ? QStringLiteral("?") : onde.Registro);
}

}  // namespace

// The base is built first, so the message reads `onde` and `valor` before the members take them by
// move.
ErroCampoFixo::ErroCampoFixo(TCampoFixo onde, QString valor, int largura)
    : std::runtime_error(mensagemCampoFixo(onde, valor, largura).toStdString()), Onde(std::move(onde)),
      Valor(std::move(valor)), Largura(largura) {}

QString ErroCampoFixo::Mensagem() const { return mensagemCampoFixo(Onde, Valor, Largura); }

QString CampoFixo(const QString& valor, int largura, QChar preenchimento, const TCampoFixo& onde,
                  const QString& mostrado) {
  if (valor.size() <= largura) return valor.rightJustified(largura, preenchimento);
  const QString contado = mostrado.isEmpty() ? valor : mostrado;
  TLinhasCampoFixo* linhas = linhasCampoFixoAtuais;
  if (!linhas || !onde.Campo.isEmpty()) throw ErroCampoFixo(onde, contado, largura);
  linhas->m_excessos.push_back({valor, contado, largura});
  return valor;
}

QString CampoFixoDigitos(const QString& digitos, int largura, const TCampoFixo& onde, const QString& mostrado) {
  return CampoFixo(digitos, largura, QLatin1Char('0'), onde, mostrado);
}

QString CampoFixoInteiro(qint64 valor, int largura, const TCampoFixo& onde) {
  const QString digitos = QString::number(std::llabs(valor));
  // The signed value shown is only for the message of one that does not fit.
  if (digitos.size() <= largura) return digitos.rightJustified(largura, QLatin1Char('0'));
  return CampoFixoDigitos(digitos, largura, onde, QString::number(valor));
}

// 1234.56 with 2 decimals in 8 places: 123456 units, written "00123456".
QString CampoFixoValor(double valor, int largura, int casas, const TCampoFixo& onde) {
  static constexpr double kEscalas[] = {1, 10, 100, 1000, 10000};
  const double escala = casas >= 0 && casas < 5 ? kEscalas[casas] : std::pow(10.0, casas);
  const qint64 unidades = std::llround(std::fabs(valor) * escala);
  QString digitos = QString::number(unidades);
  // The value as the user reads it is only for the message of one that does
  // not fit: a file writes hundreds of thousands of values.
  if (digitos.size() <= largura) return digitos.rightJustified(largura, QLatin1Char('0'));
  return CampoFixoDigitos(digitos, largura, onde, RotinasNumero::TextoAgrupado(valor, casas, 18));
}

// Each object links back to the one open before it, so they must close in reverse order, as locals
// do, also when an exception unwinds them.
TLinhasCampoFixo::TLinhasCampoFixo() : m_anterior(linhasCampoFixoAtuais) { linhasCampoFixoAtuais = this; }

TLinhasCampoFixo::~TLinhasCampoFixo() { linhasCampoFixoAtuais = m_anterior; }

void TLinhasCampoFixo::ConferirPosicao(const QString& registro, const QString& linha) {
  conferir(registro, linha, QChar());
}

void TLinhasCampoFixo::ConferirDelimitada(const QString& registro, const QString& linha, QChar delimitador) {
  conferir(registro, linha, delimitador);
}

void TLinhasCampoFixo::conferir(const QString& registro, const QString& linha, QChar delimitador) {
  TLinhasCampoFixo* linhas = linhasCampoFixoAtuais;
  if (!linhas) return;
  // The first in the line: the fields before it stand where the layout
  // puts them, so its place is the published one.
  const Excesso* primeiro = nullptr;
  qsizetype onde = -1;
  // The order of recording need not be that of the line, so all are searched and the leftmost
  // wins.
  for (const Excesso& e : linhas->m_excessos) {
    const qsizetype i = linha.indexOf(e.Texto);
    if (i >= 0 && (onde < 0 || i < onde)) {
      onde = i;
      primeiro = &e;
    }
  }
  if (!primeiro) return;
  // With a leading delimiter the count before a value is its field number: after "|C100|" there
  // are two, so "02".
  const QString campo = delimitador.isNull()
                            ? QStringLiteral("da posição %1").arg(onde + 1)
                            : QStringLiteral("%1").arg(linha.left(onde).count(delimitador), 2, 10, QLatin1Char('0'));
  // Copied because `primeiro` points into the list cleared next.
  const Excesso achado = *primeiro;
  linhas->m_excessos.clear();
  throw ErroCampoFixo({registro, campo}, achado.Mostrado, achado.Largura);
}

// The destructor reports nothing, so the writer must call this for a value found in no line; with
// no place known, the message shows "?" for the record.
void TLinhasCampoFixo::Concluir() {
  if (m_excessos.empty()) return;
  const Excesso e = m_excessos.front();
  m_excessos.clear();
  throw ErroCampoFixo({}, e.Mostrado, e.Largura);
}
