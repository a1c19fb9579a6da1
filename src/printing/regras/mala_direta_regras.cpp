/*
 * Turns label settings into a sheet geometry and fills the rows of label text printed on it.
 * Settings go from a column-value map through LerConfig into a TConfigMalaDireta, which Layout and
 * PapelEtiquetas read. The text builders make single labels, which LinhasEtiquetas or
 * LinhasRemetente spread over fixed six-slot rows. Nothing is shared between calls, so the same
 * column count must go to Layout and to the row builders.
 */
#include "printing/regras/mala_direta_regras.h"

#include <algorithm>

namespace RegrasMalaDireta {

QString ColunasConfig() {
  return QStringLiteral("ETQLARGURAPAPEL,ETQALTURAPAPEL,ETQMARGEM,ETQTOPO,ETQCOLUNA,ETQALTURA,ETQCOMPRIMENTO,ETQDISTLAT,"
                        "ETQDISTALT");
}

TConfigMalaDireta LerConfig(const QMap<QString, double>& colunas) {
  const auto numero = [&colunas](const char* nome) { return colunas.value(QLatin1String(nome)); };
  // Fractions are dropped toward zero: 37.8 becomes 37.
  const auto inteiro = [&numero](const char* nome) { return int(numero(nome)); };
  TConfigMalaDireta c;
  c.LarguraPapel = numero("etqlargurapapel");
  c.AlturaPapel = numero("etqalturapapel");
  c.Margem = inteiro("etqmargem");
  c.Topo = inteiro("etqtopo");
  c.Colunas = inteiro("etqcoluna");
  c.Altura = inteiro("etqaltura");
  c.Comprimento = inteiro("etqcomprimento");
  c.DistLat = inteiro("etqdistlat");
  c.DistAlt = inteiro("etqdistalt");
  return c;
}

TLayoutMalaDireta Layout(const TConfigMalaDireta& c) {
  TLayoutMalaDireta l;
  // The height alone decides here, while PapelEtiquetas weighs each side separately.
  if (c.AlturaPapel > 0) l.PapelMm = QSizeF(c.LarguraPapel, c.AlturaPapel);
  l.MargemSuperior = c.Topo;
  l.AlturaBanda = c.Altura;
  l.EntreLinhas = c.DistAlt;
  l.Colunas = std::clamp(c.Colunas, 1, kMaximoColunas);
  // All six rectangles are set, even those past Colunas. With margin 10, length 200 and gap 5, k =
  // 2 starts at 10 + 2 * 205 = 420.
  for (int k = 0; k < kMaximoColunas; ++k)
    l.Etiquetas[size_t(k)] = QRect(c.Margem + k * (c.Comprimento + c.DistLat), 0, c.Comprimento, c.Altura);
  return l;
}

QString TextoEtiqueta(const QString& nome, const QString& endereco, const QString& bairro, const QString& cidade,
                      const QString& uf, const QString& cep) {
  const QChar cr = QLatin1Char('\r');
  return nome + cr + endereco + cr + bairro + cr + cidade + QStringLiteral(" - ") + uf + cr + QStringLiteral("Cep:") +
         cep;
}

std::vector<std::array<QString, kMaximoColunas>> LinhasEtiquetas(const QStringList& etiquetas, int colunas) {
  // Also keeps the modulo below from dividing by zero.
  colunas = std::clamp(colunas, 1, kMaximoColunas);
  std::vector<std::array<QString, kMaximoColunas>> linhas;
  for (int i = 0; i < etiquetas.size(); ++i) {
    // Seven labels three across open rows at 0, 3 and 6; an empty list opens none.
    if (i % colunas == 0) linhas.emplace_back();
    linhas.back()[size_t(i % colunas)] = etiquetas[i];
  }
  return linhas;
}

QString TextoEtiquetaCliente(const QString& nome, const QString& endereco, const QString& bairro, const QString& cep,
                             const QString& cidade, const QString& uf, bool comContato, const QString& contato) {
  const QChar cr = QLatin1Char('\r');
  return nome + cr + endereco + cr + bairro + cr + QStringLiteral("Cep:") + cep + QLatin1Char(' ') + cidade +
         QStringLiteral(" - ") + uf + cr + (comContato ? QStringLiteral("Atenção de:") + contato : QString());
}

std::vector<std::array<QString, kMaximoColunas>> LinhasRemetente(const QString& etiqueta, int colunas, int quantidade) {
  colunas = std::clamp(colunas, 1, kMaximoColunas);
  // A negative count must become 0 before the cast, or size_t would wrap to a huge size.
  std::vector<std::array<QString, kMaximoColunas>> linhas(size_t(std::max(0, quantidade)));
  for (auto& l : linhas)
    for (int k = 0; k < colunas; ++k) l[size_t(k)] = etiqueta;
  return linhas;
}

QSizeF PapelEtiquetas(const TConfigMalaDireta& c, const QSizeF& atual) {
  if (c.AlturaPapel <= 0 && c.LarguraPapel <= 0) return {};
  // With 100 x 0 set and a 210 x 297 printer sheet, the result is 100 x 297.
  return QSizeF(c.LarguraPapel > 0 ? c.LarguraPapel : atual.width(), c.AlturaPapel > 0 ? c.AlturaPapel : atual.height());
}

}  // namespace RegrasMalaDireta
