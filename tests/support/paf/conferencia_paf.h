// An independent reader of the PAF-ECF text files (ER-PAF-ECF, Ato
// COTEPE/ICMS 06/08), shared by the tests of every PAF file: each record
// against the published layout of its type (typed here from the published
// tables, not from the writer), the bytes (Windows-1252, CR LF), the
// trailer counts and the signature line "EAD" checked with the openssl
// command by the published rule.
#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QTime>

namespace ConferenciaPaf {

// A field of a published layout: width and kind ('X' text, 'N' digits,
// 'D' date AAAAMMDD, 'H' time HHMMSS).
struct Campo {
  int largura;
  char tipo;
};

inline const QMap<QString, QList<Campo>>& Leiautes() {
  static const QMap<QString, QList<Campo>> l{
      {"R01", {{3, 'X'}, {20, 'X'}, {1, 'X'}, {7, 'X'}, {20, 'X'}, {20, 'X'}, {10, 'X'}, {8, 'D'}, {6, 'H'},
               {3, 'N'}, {14, 'N'}, {14, 'X'}, {14, 'N'}, {14, 'X'}, {14, 'X'}, {40, 'X'}, {40, 'X'}, {10, 'X'},
               {32, 'X'}, {8, 'D'}, {8, 'D'}, {4, 'N'}}},
      {"R02", {{3, 'X'}, {20, 'X'}, {1, 'X'}, {20, 'X'}, {2, 'N'}, {6, 'N'}, {6, 'N'}, {6, 'N'}, {8, 'D'}, {8, 'D'},
               {6, 'H'}, {14, 'N'}, {1, 'X'}}},
      {"R03", {{3, 'X'}, {20, 'X'}, {1, 'X'}, {20, 'X'}, {2, 'N'}, {6, 'N'}, {7, 'X'}, {13, 'N'}}},
      {"R04", {{3, 'X'}, {20, 'X'}, {1, 'X'}, {20, 'X'}, {2, 'N'}, {6, 'N'}, {6, 'N'}, {8, 'D'}, {14, 'N'},
               {13, 'N'}, {1, 'X'}, {13, 'N'}, {1, 'X'}, {14, 'N'}, {1, 'X'}, {13, 'N'}, {1, 'X'}, {40, 'X'},
               {14, 'N'}}},
      {"R05", {{3, 'X'}, {20, 'X'}, {1, 'X'}, {20, 'X'}, {2, 'N'}, {6, 'N'}, {6, 'N'}, {3, 'N'}, {14, 'X'},
               {100, 'X'}, {7, 'N'}, {3, 'X'}, {8, 'N'}, {8, 'N'}, {8, 'N'}, {14, 'N'}, {7, 'X'}, {1, 'X'},
               {7, 'N'}, {13, 'N'}, {13, 'N'}, {1, 'X'}, {1, 'X'}, {1, 'N'}, {1, 'N'}}},
      {"R06", {{3, 'X'}, {20, 'X'}, {1, 'X'}, {20, 'X'}, {2, 'N'}, {6, 'N'}, {6, 'N'}, {6, 'N'}, {4, 'N'},
               {2, 'X'}, {8, 'D'}, {6, 'H'}}},
      {"R07", {{3, 'X'}, {20, 'X'}, {1, 'X'}, {20, 'X'}, {2, 'N'}, {6, 'N'}, {6, 'N'}, {6, 'N'}, {15, 'X'},
               {13, 'N'}, {1, 'X'}, {13, 'N'}}},
      {"N1", {{2, 'X'}, {14, 'N'}, {14, 'X'}, {14, 'X'}, {50, 'X'}}},
      {"N2", {{2, 'X'}, {10, 'X'}, {50, 'X'}, {10, 'X'}}},
      {"N3", {{2, 'X'}, {50, 'X'}, {32, 'X'}}},
      {"N9", {{2, 'X'}, {14, 'N'}, {14, 'X'}, {6, 'N'}}},
      // Product table.
      {"P1", {{2, 'X'}, {14, 'N'}, {14, 'X'}, {14, 'X'}, {50, 'X'}}},
      {"P2", {{2, 'X'}, {14, 'N'}, {14, 'X'}, {50, 'X'}, {6, 'X'}, {1, 'X'}, {1, 'X'}, {1, 'X'}, {4, 'N'},
              {12, 'N'}}},
      {"P9", {{2, 'X'}, {14, 'N'}, {14, 'X'}, {6, 'N'}}},
      // Stock.
      {"E1", {{2, 'X'}, {14, 'N'}, {14, 'X'}, {14, 'X'}, {50, 'X'}, {20, 'X'}, {1, 'X'}, {7, 'X'}, {20, 'X'},
              {20, 'X'}, {8, 'D'}, {6, 'H'}}},
      {"E2", {{2, 'X'}, {14, 'N'}, {14, 'X'}, {50, 'X'}, {6, 'X'}, {1, 'X'}, {9, 'N'}}},
      {"E9", {{2, 'X'}, {14, 'N'}, {14, 'X'}, {6, 'N'}}},
      // DAVs issued.
      {"D1", {{2, 'X'}, {14, 'N'}, {14, 'X'}, {14, 'X'}, {50, 'X'}}},
      {"D2", {{2, 'X'}, {14, 'N'}, {20, 'X'}, {1, 'X'}, {7, 'X'}, {20, 'X'}, {20, 'X'}, {6, 'N'}, {13, 'X'},
              {8, 'D'}, {30, 'X'}, {8, 'N'}, {6, 'N'}, {3, 'N'}, {40, 'X'}, {14, 'N'}}},
      {"D3", {{2, 'X'}, {13, 'X'}, {8, 'D'}, {3, 'N'}, {14, 'X'}, {100, 'X'}, {7, 'N'}, {3, 'X'}, {8, 'N'},
              {8, 'N'}, {8, 'N'}, {14, 'N'}, {1, 'X'}, {4, 'N'}, {1, 'X'}, {1, 'N'}, {1, 'N'}}},
      {"D9", {{2, 'X'}, {14, 'N'}, {14, 'X'}, {6, 'N'}, {6, 'N'}}},
      // Pump meters.
      {"C1", {{2, 'X'}, {14, 'N'}, {14, 'X'}, {14, 'X'}, {50, 'X'}}},
      {"C2", {{2, 'X'}, {14, 'N'}, {15, 'X'}, {3, 'X'}, {3, 'X'}, {3, 'X'}, {20, 'X'}, {8, 'D'}, {6, 'H'},
              {15, 'N'}, {15, 'N'}, {10, 'X'}, {20, 'X'}, {8, 'D'}, {6, 'H'}, {6, 'N'}, {6, 'N'}, {10, 'N'}}},
      {"C9", {{2, 'X'}, {14, 'N'}, {14, 'X'}, {6, 'N'}}},
      // Pump maintenance.
      {"B1", {{2, 'X'}, {14, 'N'}, {14, 'X'}, {14, 'X'}, {50, 'X'}}},
      {"B2", {{2, 'X'}, {14, 'N'}, {3, 'N'}, {3, 'N'}, {8, 'D'}, {6, 'H'}, {50, 'X'}, {14, 'N'}, {11, 'N'},
              {15, 'X'}, {15, 'X'}, {15, 'N'}, {15, 'N'}}},
      {"B9", {{2, 'X'}, {14, 'N'}, {14, 'X'}, {6, 'N'}}},
  };
  return l;
}

// The fields of a record (after its type is known), split by its layout.
inline QStringList Campos(const QString& linha) {
  const auto& l = Leiautes();
  const QString tipo = l.contains(linha.left(3)) ? linha.left(3) : linha.left(2);
  QStringList r;
  int p = 0;
  for (const Campo& c : l.value(tipo)) {
    r << linha.mid(p, c.largura);
    p += c.largura;
  }
  return r;
}

// The faults of one record against its layout (empty: none).
inline QStringList FalhasRegistro(const QString& linha, int numero) {
  const auto& l = Leiautes();
  const QString tipo = l.contains(linha.left(3)) ? linha.left(3) : linha.left(2);
  const QString onde = QStringLiteral("linha %1 (%2): ").arg(numero).arg(tipo);
  if (!l.contains(tipo)) return {onde + QStringLiteral("tipo desconhecido")};
  int total = 0;
  for (const Campo& c : l.value(tipo)) total += c.largura;
  if (linha.size() != total) return {onde + QStringLiteral("tamanho %1, esperado %2").arg(linha.size()).arg(total)};
  QStringList falhas;
  int p = 0, n = 1;
  for (const Campo& c : l.value(tipo)) {
    const QString v = linha.mid(p, c.largura);
    bool ok = true;
    if (c.tipo == 'N' || c.tipo == 'D' || c.tipo == 'H')
      for (QChar ch : v) ok = ok && ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
    if (ok && c.tipo == 'D') ok = QDate::fromString(v, QStringLiteral("yyyyMMdd")).isValid();
    if (ok && c.tipo == 'H') ok = QTime::fromString(v, QStringLiteral("HHmmss")).isValid();
    if (!ok) falhas << onde + QStringLiteral("campo %1 '%2' não é %3").arg(n).arg(v).arg(QLatin1Char(c.tipo));
    p += c.largura;
    ++n;
  }
  return falhas;
}

// The lines of a file's bytes without the EAD line, after checking the
// line ends and the code page; faults go to `falhas`.
inline QStringList Linhas(const QByteArray& bytes, QStringList& falhas, QByteArray* ead = nullptr) {
  if (!bytes.endsWith("\r\n")) falhas << QStringLiteral("o arquivo não termina em CR LF");
  for (int i = 0; i < bytes.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(bytes[i]);
    if (c == '\n' && (i == 0 || bytes[i - 1] != '\r')) falhas << QStringLiteral("LF sem CR no byte %1").arg(i);
    if (c == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n'))
      falhas << QStringLiteral("CR sem LF no byte %1").arg(i);
    // Windows-1252 leaves these five undefined.
    if (c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D)
      falhas << QStringLiteral("byte %1 fora do Windows-1252").arg(i);
  }
  QList<QByteArray> partes = bytes.split('\n');
  if (!partes.isEmpty() && partes.last().isEmpty()) partes.removeLast();
  QStringList r;
  for (QByteArray p : partes) {
    if (p.endsWith('\r')) p.chop(1);
    r << QString::fromLatin1(p);
  }
  if (ead) {
    if (r.isEmpty() || !r.last().startsWith(QLatin1String("EAD"))) {
      falhas << QStringLiteral("falta a linha EAD");
    } else {
      *ead = r.takeLast().toLatin1();
      const QByteArray hex = ead->mid(3);
      bool hexa = hex.size() == 256;
      for (char c : hex) hexa = hexa && QByteArray("0123456789abcdefABCDEF").contains(c);
      if (!hexa) falhas << QStringLiteral("a linha EAD não tem 256 dígitos hexadecimais");
    }
  }
  return r;
}

// Runs the openssl command; its output, or empty with the fault noted.
inline QByteArray Openssl(const QStringList& argumentos, QStringList& falhas) {
  QProcess p;
  p.start(QStringLiteral("openssl"), argumentos);
  if (!p.waitForFinished(30000) || p.exitCode() != 0) {
    falhas << QStringLiteral("openssl %1: %2").arg(argumentos.join(' '), QString::fromLocal8Bit(p.readAllStandardError()));
    return {};
  }
  return p.readAllStandardOutput();
}

// The EAD of a file by the published rule: with the public key of the
// modulus and exponent 65537, the signature recovered with no padding is
// the 128-byte block 0x10, the MD5 of the bytes before the EAD line, the
// free bytes.
inline QStringList FalhasEad(const QByteArray& bytes, const QString& modulo) {
  QStringList falhas;
  // The last line (its hexadecimal digits may hold "EAD" themselves).
  const qsizetype fim = bytes.endsWith("\r\n") ? bytes.size() - 2 : bytes.size();
  const qsizetype inicio = bytes.lastIndexOf('\n', fim - 1) + 1;
  if (!bytes.mid(inicio).startsWith("EAD")) return {QStringLiteral("falta a linha EAD")};
  const QByteArray corpo = bytes.left(inicio);
  QByteArray assinatura = QByteArray::fromHex(bytes.mid(inicio + 3, 256));
  QTemporaryDir pasta;
  const auto caminho = [&](const char* n) { return QDir(pasta.path()).filePath(QLatin1String(n)); };
  {
    QFile conf(caminho("chave.conf"));
    conf.open(QIODevice::WriteOnly);
    conf.write("asn1=SEQUENCE:chave\n[chave]\nn=INTEGER:0x" + modulo.toLatin1() + "\ne=INTEGER:65537\n");
    QFile sig(caminho("ead.bin"));
    sig.open(QIODevice::WriteOnly);
    sig.write(assinatura);
  }
  Openssl({"asn1parse", "-genconf", caminho("chave.conf"), "-out", caminho("chave.der"), "-noout"}, falhas);
  Openssl({"rsa", "-RSAPublicKey_in", "-inform", "DER", "-in", caminho("chave.der"), "-pubout", "-out",
           caminho("chave.pem")},
          falhas);
  Openssl({"pkeyutl", "-verifyrecover", "-pubin", "-inkey", caminho("chave.pem"), "-pkeyopt",
           "rsa_padding_mode:none", "-in", caminho("ead.bin"), "-out", caminho("bloco.bin")},
          falhas);
  if (!falhas.isEmpty()) return falhas;
  QFile bloco(caminho("bloco.bin"));
  bloco.open(QIODevice::ReadOnly);
  const QByteArray b = bloco.readAll();
  const QByteArray esperado = QByteArray(1, '\x10') + QCryptographicHash::hash(corpo, QCryptographicHash::Md5);
  if (b.size() != 128) falhas << QStringLiteral("bloco recuperado de %1 bytes").arg(b.size());
  else if (b.left(17) != esperado) falhas << QStringLiteral("o EAD não confere com o conteúdo");
  return falhas;
}

// Every fault of a signed PAF file: bytes, records, trailer counts ("X9"
// records against the detail records of the file's letter) and the EAD.
inline QStringList Falhas(const QString& arquivo, const QString& modulo) {
  QFile f(arquivo);
  if (!f.open(QIODevice::ReadOnly)) return {QStringLiteral("arquivo ausente: ") + arquivo};
  const QByteArray bytes = f.readAll();
  QStringList falhas;
  QByteArray ead;
  const QStringList linhas = Linhas(bytes, falhas, &ead);
  QMap<QString, int> porTipo;
  for (int i = 0; i < linhas.size(); ++i) {
    falhas << FalhasRegistro(linhas[i], i + 1);
    porTipo[linhas[i].left(2)]++;
  }
  for (const QString& l : linhas)
    if (l.left(2) == QLatin1String("D9") && l.size() == 42) {
      // The DAVs' trailer counts the DAVs (D2) and their items (D3).
      for (const auto& [tipo, contados] : {std::pair{QStringLiteral("D2"), l.mid(30, 6).toInt()},
                                          std::pair{QStringLiteral("D3"), l.right(6).toInt()}})
        if (contados != porTipo.value(tipo))
          falhas << QStringLiteral("D9 conta %1 %2, o arquivo tem %3").arg(contados).arg(tipo).arg(porTipo.value(tipo));
    } else if (l.size() >= 2 && l[1] == QLatin1Char('9') && l.size() >= 6) {
      const int contados = l.right(6).toInt();
      // The published trailers count the detail records: N3 in the list of
      // authenticated files, the letter's "2" records elsewhere.
      const int detalhes = porTipo.value(l.left(1) + (l[0] == QLatin1Char('N') ? QLatin1Char('3') : QLatin1Char('2')));
      if (contados != detalhes) falhas << QStringLiteral("%1 conta %2, o arquivo tem %3").arg(l.left(2)).arg(contados).arg(detalhes);
    }
  if (ead.size()) falhas << FalhasEad(bytes, modulo);
  return falhas;
}

}  // namespace ConferenciaPaf
