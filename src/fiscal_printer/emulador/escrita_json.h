#pragma once
// JSON text written straight into bytes, for the emulated devices that save
// their whole state after every command: a document object built key by key
// costs far more than the command itself. Read back with QJsonDocument.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <string>

class TObjetoJson {
 public:
  TObjetoJson() : m_texto("{") {}

  void insert(const QString& chave, const QString& valor) { texto(chave), textoJson(valor); }
  void insert(const QString& chave, bool valor) { texto(chave), m_texto += valor ? "true" : "false"; }
  void insert(const QString& chave, int valor) { texto(chave), m_texto += std::to_string(valor); }
  void insert(const QString& chave, const QStringList& valores) {
    texto(chave);
    m_texto += '[';
    for (qsizetype i = 0; i < valores.size(); ++i) {
      if (i) m_texto += ',';
      textoJson(valores[i]);
    }
    m_texto += ']';
  }
  void insert(const QString& chave, const TObjetoJson& objeto) { texto(chave), objeto.acrescentarEm(m_texto); }
  void insert(const QString& chave, const QList<TObjetoJson>& objetos) {
    texto(chave);
    m_texto += '[';
    for (qsizetype i = 0; i < objetos.size(); ++i) {
      if (i) m_texto += ',';
      objetos[i].acrescentarEm(m_texto);
    }
    m_texto += ']';
  }

  QByteArray Texto() const {
    QByteArray b;
    b.reserve(qsizetype(m_texto.size()) + 1);
    b.append(m_texto.data(), qsizetype(m_texto.size()));
    b.append('}');
    return b;
  }

 private:
  std::string m_texto;

  void acrescentarEm(std::string& destino) const {
    destino += m_texto;
    destino += '}';
  }
  // The key, after the comma that separates it from the one before.
  void texto(const QString& chave) {
    if (m_texto.size() > 1) m_texto += ',';
    textoJson(chave);
    m_texto += ':';
  }
  void textoJson(const QString& s) {
    m_texto += '"';
    const QChar* p = s.constData();
    const qsizetype n = s.size();
    qsizetype i = 0;
    while (i < n && p[i].unicode() >= 0x20 && p[i].unicode() < 0x80 && p[i] != u'"' && p[i] != u'\\') ++i;
    if (i == n) {
      // Plain ASCII, as almost every value is: copied as it stands.
      const size_t em = m_texto.size();
      m_texto.resize(em + size_t(n));
      char* d = m_texto.data() + em;
      for (qsizetype k = 0; k < n; ++k) d[k] = char(p[k].unicode());
    } else {
      // UTF-8 bytes of a character beyond ASCII are all above 0x7f: only
      // the quote, the backslash and the control characters need escaping.
      for (const char c : s.toUtf8()) {
        const auto b = static_cast<unsigned char>(c);
        if (b == '"' || b == '\\') {
          m_texto += '\\';
          m_texto += c;
        } else if (b < 0x20) {
          m_texto += "\\u00";
          m_texto += "0123456789abcdef"[b >> 4];
          m_texto += "0123456789abcdef"[b & 15];
        } else {
          m_texto += c;
        }
      }
    }
    m_texto += '"';
  }
};
