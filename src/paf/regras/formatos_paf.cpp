#include "paf/regras/formatos_paf.h"

#include <cmath>

#include "shared/regras/cp1252.h"
#include "shared/rotinas_texto.h"

QString FormatarTextoPaf(const QString& texto, int largura) {
  return RotinasTexto::TextoMaiusculo(texto.left(largura)).leftJustified(largura, QLatin1Char(' '), true);
}

QString FormatarNumeroPaf(const QString& texto, int largura) {
  return texto.left(largura).rightJustified(largura, QLatin1Char('0'));
}

QString FormatarDataPaf(const QDateTime& dataHora) { return dataHora.date().toString(QStringLiteral("yyyyMMdd")); }

namespace {

// `valor`'s last `n` digits, zero-filled, written at `d`.
void digitosPaf(QChar* d, int valor, int n) {
  for (int i = n - 1; i >= 0; --i, valor /= 10) d[i] = QLatin1Char(char('0' + valor % 10));
}

}  // namespace

// The date and the time of day alone, digit by digit: a file writes one per
// record, and a local date-time made of each asks the system for its time
// zone (and the locale's formatter is far more than six digits need).
QString FormatarDataPaf(const QDate& data) {
  int ano = 0, mes = 0, dia = 0;
  data.getDate(&ano, &mes, &dia);
  if (!data.isValid() || ano < 1 || ano > 9999) return data.toString(QStringLiteral("yyyyMMdd"));
  QString r(8, Qt::Uninitialized);
  digitosPaf(r.data(), ano, 4);
  digitosPaf(r.data() + 4, mes, 2);
  digitosPaf(r.data() + 6, dia, 2);
  return r;
}

QString FormatarHoraPaf(const QTime& hora) {
  if (!hora.isValid()) return {};
  QString r(6, Qt::Uninitialized);
  digitosPaf(r.data(), hora.hour(), 2);
  digitosPaf(r.data() + 2, hora.minute(), 2);
  digitosPaf(r.data() + 4, hora.second(), 2);
  return r;
}

QString FormatarHoraPaf(const QDateTime& dataHora) { return dataHora.time().toString(QStringLiteral("HHmmss")); }

QString RetiraPontuacao(const QString& texto) {
  QString r = texto;
  r.remove(QLatin1Char(',')).remove(QLatin1Char('.'));
  return r;
}

QString CampoTextoPaf(const QString& texto, int largura, QChar preenchimento) {
  return texto.leftJustified(largura, preenchimento, true);
}

QString CampoValorPaf(const TCampoFixo& onde, double valor, int largura, int casas) {
  return CampoFixoValor(std::max(0.0, valor), largura, casas, onde);
}

QString CampoDigitosPaf(const TCampoFixo& onde, const QString& texto, int largura) {
  return CampoFixoDigitos(RotinasTexto::SoNumeros(texto), largura, onde);
}

namespace {

// CNPJ, IE or IM of the issuer records: the digits, or a text holding
// "ISENTO" whole, blank-filled to 14.
QString registroEmitentePaf(const QString& valor) {
  return CampoTextoPaf(RotinasTexto::SoNumeros(valor), 14);
}

}  // namespace

QString CabecalhoPaf(QChar letra, const TEmitentePaf& e, bool tabelaAlterada) {
  return QString(letra) + QLatin1Char('1') + registroEmitentePaf(e.Cnpj) + registroEmitentePaf(e.InscricaoEstadual) +
         registroEmitentePaf(e.InscricaoMunicipal) + CampoTextoPaf(e.RazaoSocial, 50, PreenchimentoPaf(tabelaAlterada));
}

QString RodapePaf(QChar letra, const TEmitentePaf& e, int registros) {
  const QString tipo = QString(letra) + QLatin1Char('9');
  return tipo + registroEmitentePaf(e.Cnpj) + registroEmitentePaf(e.InscricaoEstadual) +
         CampoFixoInteiro(registros, 6, {tipo, QStringLiteral("Total de registros")});
}

QByteArray ConteudoArquivoPaf(const QStringList& linhas) { return ArquivoCp1252(linhas); }
