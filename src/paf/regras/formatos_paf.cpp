#include "paf/regras/formatos_paf.h"

#include <cmath>

#include "shared/rotinas_texto.h"

QString FormatarTextoPaf(const QString& texto, int largura) {
  return RotinasTexto::TextoMaiusculo(texto.left(largura)).leftJustified(largura, QLatin1Char(' '), true);
}

QString FormatarNumeroPaf(const QString& texto, int largura) {
  return texto.left(largura).rightJustified(largura, QLatin1Char('0'));
}

QString FormatarDataPaf(const QDateTime& dataHora) { return dataHora.date().toString(QStringLiteral("yyyyMMdd")); }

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

namespace {

// The characters Windows-1252 puts at 0x80-0x9F (0 where it has none).
const char16_t kCp1252Altos[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                   0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                   0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                   0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char byteCp1252(QChar c) {
  const char16_t u = c.unicode();
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return char(u);
  for (int i = 0; i < 32; ++i)
    if (kCp1252Altos[i] && kCp1252Altos[i] == u) return char(0x80 + i);
  return '?';
}

}  // namespace

QByteArray ConteudoArquivoPaf(const QStringList& linhas) {
  QByteArray r;
  for (const QString& l : linhas) {
    for (QChar c : l) r += byteCp1252(c);
    r += "\r\n";
  }
  return r;
}
