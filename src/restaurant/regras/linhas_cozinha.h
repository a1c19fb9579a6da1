// The kitchen order slip of one item as lines and bytes: the printer layout
// a product's layout name and the workstation's pre-bill paper choose, and
// the slip's lines in that layout (its margins, rules, the table or
// delivery heading, the item cut where its layout cuts it, the kitchen
// note in slices). Texts go without accents; a raw job ends every line with
// LF CR. No database, no widgets, nothing raises. The kitchen's other
// slips (groups, cancellations) are written with the same pieces.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace RegrasCozinha {

// The layouts of a kitchen slip. `Termica` is drawn on the printer
// (Courier New), every other one is a raw job.
enum class TLayoutCozinha { Procomp, Pr100, Lx300, Termica, Escape, Simples };

// The layout of a product's slip (`papel`: the product's layout name) on a
// workstation whose pre-bill paper is `precontaPapel`: "Procomp DOS",
// "PR-100", "Lx 300", the four Bematech thermal models (the product's, or
// the workstation's when the product names none), "4200 Genérica" at the
// workstation for any other product name, else the escape layout.
TLayoutCozinha LayoutCozinha(const QString& papel, const QString& precontaPapel);

// What one item's slip shows.
struct TSlipItem {
  // Blank lines above and below (the configured counts; one more is added).
  int LinhasTopo = 1, LinhasRodape = 1;
  bool Delivery = false;
  // The order (delivery) or the sale number, the table in focus and its
  // sector, the sale's and the item's waiters.
  QString Pedido, Mesa, Setor, GarcomVenda, GarcomItem;
  // The fast-food order number ("Senha"), printed when above 0 and the
  // random panel numbers are on.
  int Senha = 0;
  bool SenhaPainel = false;
  QString Data, Hora, Operador;
  QString Quantidade, Descricao, Nota;
};

// The slip's lines in a layout (escape bytes as characters 0x0E, 0x0F, 0x14).
QStringList LinhasSlip(TLayoutCozinha layout, const TSlipItem& item);
// `margem` blank lines and one more (a blank line is " ").
QStringList LinhasMargem(int margem);
// A raw job: every line in Latin-1 followed by LF CR.
QByteArray BytesRaw(const QStringList& linhas);

}  // namespace RegrasCozinha
