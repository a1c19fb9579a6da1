// An independent reader of the exchange packages, written from the package's
// description alone (it shares no code with the program's writer): the zip
// read through libzip, each member's lines and escapes parsed here, the
// manifest's row counts and SHA-256 digests checked.
#pragma once

#include <zip.h>

#include <QByteArray>
#include <QCryptographicHash>
#include <QMap>
#include <QString>
#include <QStringList>

struct MembroPacoteLido {
  QStringList Colunas;
  QList<QStringList> Linhas;  // null values read as "<null>"
  QString Valor(int linha, const QString& coluna) const {
    int i = -1;  // column names without regard to case, as the server takes them
    for (int k = 0; k < Colunas.size() && i < 0; ++k)
      if (Colunas[k].compare(coluna, Qt::CaseInsensitive) == 0) i = k;
    return i < 0 ? QString() : Linhas.value(linha).value(i);
  }
  QStringList Coluna(const QString& coluna) const {
    QStringList l;
    for (int i = 0; i < Linhas.size(); ++i) l << Valor(i, coluna);
    return l;
  }
};

struct PacoteLido {
  QString Erro;             // empty when the package is sound
  QStringList Ordem;        // member names in the archive's order
  QMap<QString, QString> Manifesto;
  QMap<QString, MembroPacoteLido> Membros;  // by lower-case name
};

inline QString leitorTrocaValor(const QByteArray& campo) {
  if (campo == "\\N") return QStringLiteral("<null>");
  QByteArray v;
  for (int i = 0; i < campo.size(); ++i) {
    if (campo[i] == '\\' && i + 1 < campo.size()) {
      const char c = campo[++i];
      v += c == 't' ? '\t' : c == 'n' ? '\n' : c == 'r' ? '\r' : c;
    } else {
      v += campo[i];
    }
  }
  return QString::fromLatin1(v);
}

inline PacoteLido LerPacoteTroca(const QString& arquivo) {
  PacoteLido p;
  int codigo = 0;
  zip_t* z = zip_open(arquivo.toLocal8Bit().constData(), ZIP_RDONLY, &codigo);
  if (!z) {
    p.Erro = QStringLiteral("não abriu");
    return p;
  }
  QMap<QString, QByteArray> bytes;
  const zip_int64_t n = zip_get_num_entries(z, 0);
  for (zip_int64_t i = 0; i < n; ++i) {
    zip_stat_t st;
    zip_stat_index(z, zip_uint64_t(i), 0, &st);
    zip_file_t* f = zip_fopen_index(z, zip_uint64_t(i), 0);
    QByteArray b(qsizetype(st.size), '\0');
    if (!f || zip_fread(f, b.data(), st.size) != zip_int64_t(st.size)) p.Erro = QStringLiteral("membro ilegível");
    if (f) zip_fclose(f);
    const QString nome = QString::fromUtf8(st.name);
    p.Ordem << nome;
    bytes[nome.toLower()] = b;
  }
  zip_close(z);
  QList<QStringList> membros;
  for (const QByteArray& linha : bytes.value(QStringLiteral("manifesto.txt")).split('\n')) {
    const int igual = linha.indexOf('=');
    if (igual < 0) continue;
    const QString chave = QString::fromUtf8(linha.left(igual)), valor = QString::fromUtf8(linha.mid(igual + 1));
    if (chave == QLatin1String("membro")) membros << valor.split(' ');
    else p.Manifesto[chave] = valor;
  }
  for (const QStringList& m : membros) {
    const QByteArray b = bytes.value(m.value(0).toLower());
    if (QCryptographicHash::hash(b, QCryptographicHash::Sha256).toHex() != m.value(2).toLatin1())
      p.Erro = QStringLiteral("digesto de ") + m.value(0);
    MembroPacoteLido membro;
    QList<QByteArray> linhas = b.split('\n');
    if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
    for (const QByteArray& c : linhas.value(0).split('\t')) membro.Colunas << QString::fromLatin1(c);
    for (int i = 1; i < linhas.size(); ++i) {
      QStringList valores;
      for (const QByteArray& c : linhas[i].split('\t')) valores << leitorTrocaValor(c);
      if (valores.size() != membro.Colunas.size()) p.Erro = QStringLiteral("linha torta em ") + m.value(0);
      membro.Linhas << valores;
    }
    if (QString::number(membro.Linhas.size()) != m.value(1)) p.Erro = QStringLiteral("linhas de ") + m.value(0);
    p.Membros[m.value(0).toLower()] = membro;
  }
  return p;
}
