// The picture panel of the sale screens (register and counter): the default
// logo, and the current item's photo, its subgroup's or group's picture, or
// a group picture drawn at random.
#pragma once

#include <QString>

class QLabel;

struct TFiguraVenda {
  QLabel* ImLogo = nullptr;  // the stored picture (product photo, group picture)
  QLabel* Figura = nullptr;  // the logo or a picture file
  // The counter shows this picture file where the register's draw keeps the
  // logo (empty on the register).
  QString ArquivoSorteio;
};

// `MostraRarurevi`: the stored picture hidden, the logo shown.
void MostrarLogoVenda(const TFiguraVenda& f);

// `MostraFigura` for the item of `codigo` (its line's company `empresaLinha`,
// the default company when empty): the logo first; with `fotoProduto` the
// product's own photo (stored, else its file); else with `figuraRandomica` a
// group picture drawn at random; else now and then the logo (or the draw's
// file), otherwise the picture of the product's subgroup, else of its group.
void MostrarFiguraVenda(const TFiguraVenda& f, const QString& codigo, const QString& empresaLinha, bool fotoProduto,
                        bool figuraRandomica);

// The replication indicator of a sale screen: the replication server tested,
// its picture on or off and its `Tag` property 1 or 0 (read by the captures).
void MostrarReplicacaoVenda(QLabel* indicador);
