// Mailing labels of a list of people: the workstation's label settings
// (`configgrl` columns "Etq..."), the sheet laid out from them, the text of
// one label and the label rows of the scratch table `etiqueta`, up to six
// labels across.
#pragma once

#include <QMap>
#include <QRect>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace RegrasMalaDireta {

inline constexpr int kMaximoColunas = 6;

// The settings, numbers in report pixels (96 per inch) but the paper, in
// millimetres.
struct TConfigMalaDireta {
  double LarguraPapel = 0, AlturaPapel = 0;
  int Margem = 0, Topo = 0, Colunas = 1, Altura = 0, Comprimento = 0, DistLat = 0, DistAlt = 0;
};
// The columns read, in the statement's order.
QString ColunasConfig();
// From the columns' values by lower-case name (a missing one counts 0).
TConfigMalaDireta LerConfig(const QMap<QString, double>& colunas);

struct TLayoutMalaDireta {
  QSizeF PapelMm;  // empty: the printer's paper
  int MargemSuperior = 0, AlturaBanda = 0, EntreLinhas = 0;
  int Colunas = 1;  // labels printed across
  std::array<QRect, kMaximoColunas> Etiquetas;
};
// Labels across outside 1 to 6 are held to that range (the scratch table has
// six label columns); label column k sits at
// Margem + (k - 1) * (Comprimento + DistLat).
TLayoutMalaDireta Layout(const TConfigMalaDireta& c);

// A label: name, address, district, "city - UF", "Cep:<cep>", each on its
// own line (carriage returns).
QString TextoEtiqueta(const QString& nome, const QString& endereco, const QString& bairro, const QString& cidade,
                      const QString& uf, const QString& cep);
// The label rows of `colunas` labels across; the last row's unused slots
// stay empty.
std::vector<std::array<QString, kMaximoColunas>> LinhasEtiquetas(const QStringList& etiquetas, int colunas);

// The customer register's label: name, address, district, "Cep:<cep> <city>
// - <state>", then "Atenção de:<contact>" when the contact is asked for
// (also an empty one), else an empty last line; carriage returns between.
QString TextoEtiquetaCliente(const QString& nome, const QString& endereco, const QString& bairro, const QString& cep,
                             const QString& cidade, const QString& uf, bool comContato, const QString& contato);
// The sender's labels: `quantidade` rows of `colunas` copies of one label.
std::vector<std::array<QString, kMaximoColunas>> LinhasRemetente(const QString& etiqueta, int colunas, int quantidade);
// The paper of the label report: a length or width of 0 keeps that side of
// the printer's paper `atual`; both 0 give an empty size (the printer's
// paper).
QSizeF PapelEtiquetas(const TConfigMalaDireta& c, const QSizeF& atual);

}  // namespace RegrasMalaDireta
