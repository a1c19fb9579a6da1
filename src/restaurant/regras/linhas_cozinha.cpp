/*
 * Builds kitchen slips as lists of text lines, for one item, for a group of items and for
 * cancellations, with printer control bytes placed inside the lines as characters. A caller picks
 * a layout from the paper names with one of the Layout functions and passes it to the matching
 * Linhas function, which appends lines from top margin to bottom margin. The manager's
 * cancellation slip is the exception, with one fixed layout. BytesRaw turns finished lines into
 * bytes for a raw job. Nothing is kept between calls.
 */
#include "restaurant/regras/linhas_cozinha.h"

#include "restaurant/regras/melvora_regras.h"
#include "shared/regras/colunas_texto.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"

namespace RegrasCozinha {

namespace {

const QString kCondensado = QStringLiteral("\x0f");
const QString kExpandido = QStringLiteral("\x0e");
const QString kCondExpandido = QStringLiteral("\x0f\x0e");
const QString kSemExpandido = QStringLiteral("\x14");

// The columns of a layout.
struct TFormatoCozinha {
  // formatoCozinha fills this struct by position, so a field added, removed or moved here has to
  // change in each of its brace lists too.
  QString Abre, Meio, Fecha;  // rules
  QString P, S;               // heading and sector prefixes
  int G;                      // waiter characters
  QString DataAntes, HoraAntes;
  int O;                      // operator characters
  QString I;                  // item prefix
  int K;                      // description characters on the item line
  QString C;                  // continuation prefix
  int L;                      // characters of each continuation line
  int W;                      // note line width
  QString N;
  bool Senha;                 // the order number line
};

QString tracos(int n) { return QString(n, QLatin1Char('-')); }

// Simples leaves the switch for the return at the end, which would also serve a value outside the
// enum. Termica and Simples have no control bytes in their rules and prefixes, so their lines are
// plain text.
TFormatoCozinha formatoCozinha(TLayoutCozinha l) {
  const QString dataProcomp = kCondensado + QStringLiteral("Data: ");
  switch (l) {
    case TLayoutCozinha::Procomp:
      return {kCondensado + tracos(40), tracos(40), kCondensado + tracos(40), kCondExpandido, kExpandido, 20,
              dataProcomp, QStringLiteral("  Hora: "), 43, kCondExpandido, 19, kCondExpandido, 50, 24,
              kCondExpandido, true};
    case TLayoutCozinha::Pr100:
      return {kCondensado + tracos(31), tracos(31), kCondensado + tracos(31), kCondExpandido, kExpandido, 20,
              dataProcomp, QStringLiteral("  Hora: "), 43, kCondExpandido, 19, kCondExpandido, 50, 24,
              kCondExpandido, true};
    case TLayoutCozinha::Lx300:
      return {kCondensado + tracos(48), tracos(48), kCondensado + tracos(48), kCondExpandido, kExpandido, 9,
              kCondensado + QStringLiteral("Data    :"), QStringLiteral("  Hora : "), 43, kCondExpandido, 19,
              kCondExpandido, 50, 24, kCondExpandido, false};
    case TLayoutCozinha::Termica:
      return {tracos(31), tracos(31), tracos(35), QString(), QString(), 9, QStringLiteral("Data :"),
              QStringLiteral(" Hora: "), 22, QString(), 24, QString(), 31, 30, QString(), false};
    case TLayoutCozinha::Escape:
      return {kSemExpandido + tracos(48), tracos(48), kSemExpandido + tracos(48), kExpandido, kExpandido, 9,
              kSemExpandido + QStringLiteral("Data    :"), QStringLiteral("  Hora : "), 43, kExpandido, 19,
              kExpandido, 50, 24, kExpandido, false};
    case TLayoutCozinha::Simples:
      break;
  }
  return {tracos(40), tracos(40), tracos(40), QString(), QString(), 9, QStringLiteral("Data    :"),
          QStringLiteral("  Hora : "), 43, QString(), 19, QString(), 50, 24, QString(), false};
}

QString semAcento(const QString& texto) { return RotinasTexto::TirarAcento(texto); }

// A name in the columns its heading leaves: cut visibly.
QString nomeCozinha(const QString& nome, int largura) {
  return ColunasTexto::Cortar(nome, largura, ColunasTexto::Conteudo::Texto);
}

// A description on its item line (`primeira` characters) and then on lines
// of `continua` characters after `prefixo` until all of it is printed.
void descricaoCozinha(QStringList& l, const QString& inicio, const QString& prefixo, const QString& descricao,
                      int primeira, int continua) {
  // first() needs a non-empty list, so this relies on Fatiar returning one piece even for an empty
  // description. That piece shares its line with the quantity in inicio, so the loop starts at 1.
  const QStringList partes = ColunasTexto::Fatiar(descricao, primeira, continua);
  l << inicio + partes.first();
  for (qsizetype k = 1; k < partes.size(); ++k) l << prefixo + partes[k];
}

// A note on lines of `largura` after `prefixo`, broken at its blanks.
void notaCozinha(QStringList& l, const QString& prefixo, const QString& nota, int largura) {
  for (const QString& linha : ColunasTexto::Quebrar(nota, largura))
    if (!linha.trimmed().isEmpty()) l << prefixo + linha;
}

bool termica(const QString& papel) {
  return papel == QLatin1String("Bematech - MP4000TH") || papel == QLatin1String("Bematech - MP4200TH") ||
         papel == QLatin1String("Bematech - MP2100TH") || papel == QLatin1String("Bematech - MP20MI");
}

}  // namespace

// The first match wins. The workstation's paper stands in for the product's only when papel is
// empty: an empty papel with "Lx 300" at the workstation gives Lx300, while an unknown papel at
// the same workstation ends at Escape.
TLayoutCozinha LayoutCozinha(const QString& papel, const QString& precontaPapel) {
  const bool semPapel = papel.isEmpty();
  const auto escolhe = [&](const QString& nome) {
    return papel == nome || (semPapel && precontaPapel == nome);
  };
  if (escolhe(QStringLiteral("Procomp DOS"))) return TLayoutCozinha::Procomp;
  if (papel == QLatin1String("PR-100")) return TLayoutCozinha::Pr100;
  if (escolhe(QStringLiteral("Lx 300"))) return TLayoutCozinha::Lx300;
  if (termica(papel) || (semPapel && termica(precontaPapel))) return TLayoutCozinha::Termica;
  // This test ignores papel, so it has to stay below the others; placed first it would override a
  // product that names its own layout.
  if (precontaPapel == QStringLiteral("4200 Genérica")) return TLayoutCozinha::Simples;
  return TLayoutCozinha::Escape;
}

// Negative margins count as zero, so at least one line comes back: -3 gives one, 2 gives three.
QStringList LinhasMargem(int margem) { return QStringList(std::max(margem, 0) + 1, QStringLiteral(" ")); }

QStringList LinhasSlip(TLayoutCozinha layout, const TSlipItem& item) {
  const TFormatoCozinha f = formatoCozinha(layout);
  QStringList l = LinhasMargem(item.LinhasTopo);
  l << f.Abre;
  const QString garcomVenda = semAcento(item.GarcomVenda);
  const QString garcomItem = item.GarcomItem.isEmpty() ? garcomVenda : semAcento(item.GarcomItem);
  if (item.Delivery) {
    // On a delivery slip only Lx300 shows the item's waiter; the other layouts show the sale's.
    // The name gets 9 characters whatever f.G says.
    const QString motoBoy = layout == TLayoutCozinha::Lx300 ? garcomItem : garcomVenda;
    l << f.P + QStringLiteral("Pedido:") + item.Pedido + QStringLiteral(" MotoBoy:") + nomeCozinha(motoBoy, 9);
  } else {
    if (!item.Setor.isEmpty()) l << f.S + QStringLiteral("Setor:") + item.Setor;
    l << f.P + QStringLiteral("Mesa:") + item.Mesa + QStringLiteral(" Garcom:") + nomeCozinha(garcomItem, f.G);
    l << f.P + QStringLiteral("Pedido:") + item.Pedido;
  }
  if (f.Senha && item.SenhaPainel && item.Senha > 0) l << kCondExpandido + QStringLiteral("Senha:") + QString::number(item.Senha);
  l << f.DataAntes + item.Data + f.HoraAntes + item.Hora;
  l << QStringLiteral("Operador:") + nomeCozinha(semAcento(item.Operador.trimmed()), f.O);
  l << f.Meio;
  const QString descricao = semAcento(item.Descricao);
  // The description goes on, on lines of its own, until all of it is printed.
  descricaoCozinha(l, f.I + QLatin1Char(' ') + item.Quantidade + QStringLiteral(" - "), f.C, descricao, f.K, f.L);
  // Trimming first makes a note of blanks count as empty, so it adds neither the spacer line nor
  // any text.
  const QString nota = semAcento(item.Nota.trimmed());
  if (!nota.isEmpty()) {
    l << QStringLiteral(" ");
    notaCozinha(l, f.N, nota, f.W);
  }
  l << f.Fecha;
  l << LinhasMargem(item.LinhasRodape);
  return l;
}

// Latin-1 keeps the control bytes and the Portuguese accented letters at one byte each. The last
// line gets its LF CR too.
QByteArray BytesRaw(const QStringList& linhas) {
  QByteArray r;
  for (const QString& linha : linhas) r += linha.toLatin1() + "\n\r";
  return r;
}


// ---------------------------------------------------------------------------
// Group slips

namespace {

const QString kSi = QStringLiteral("\x0f");
const QString kSo = QStringLiteral("\x0e");
const QString kSiSo = QStringLiteral("\x0f\x0e");
const QString kDc4 = QStringLiteral("\x14");
const QString kFimExpandido = QStringLiteral("\x12\x14");

// Lines of a count and a text (nothing for a negative count).
QStringList linhasGrupo(int quantas, const QString& texto) {
  // Unlike LinhasMargem this adds no extra line, so 0 gives an empty list. The clamp keeps a
  // negative count from reaching the list's constructor.
  return QStringList(std::max(quantas, 0), texto);
}

// The test asks whether papel occurs anywhere in the list, so a fragment such as "MP20MI" matches
// as well. The empty check is needed because an empty string is contained in any text and would
// make an unnamed paper thermal.
bool termicaGrupo(const QString& papel, const QString& lista) { return !papel.isEmpty() && lista.contains(papel); }

// The description on the item line per layout and its continuation lines.
void itemGrupo(QStringList& l, const QString& prefixo, const TItemGrupo& item, int corte, int continua) {
  descricaoCozinha(l, prefixo + QLatin1Char(' ') + item.Quantidade + QStringLiteral(" - "), prefixo,
                   semAcento(item.Descricao), corte, continua);
}

}  // namespace

// papel is compared as it arrives, so it must already be in capitals. The workstation's paper is
// raised to capitals for the first two tests, which lets "Lx 300" match, but goes unchanged into
// the thermal test, whose second list is in mixed case.
TLayoutGrupo LayoutGrupoSalao(const QString& papel, const QString& precontaPapel) {
  const QString t = precontaPapel.toUpper();
  const bool vazio = papel.isEmpty();
  if (papel == QLatin1String("PROCOMP") || (vazio && t == QLatin1String("PROCOMP"))) return TLayoutGrupo::Procomp;
  if (papel == QLatin1String("LX 300") || (vazio && t == QLatin1String("LX 300"))) return TLayoutGrupo::Lx300;
  if (termicaGrupo(papel, QStringLiteral("BEMATECH - MP4000TH,BEMATECH - MP4200TH,BEMATECH - MP2100TH,"
                                         "BEMATECH - MP20MI,4200 GENÉRICA")) ||
      (vazio && termicaGrupo(precontaPapel, QStringLiteral("Bematech - MP4000TH,Bematech - MP4200TH,"
                                                           "Bematech - MP2100TH,Bematech - MP20MI,4200 Genérica"))))
    return TLayoutGrupo::Termica;
  return TLayoutGrupo::Generica;
}

TLayoutGrupo LayoutGrupoTerminal(const QString& papel) {
  if (papel == QLatin1String("Procomp DOS") || papel == QLatin1String("Procomp")) return TLayoutGrupo::Procomp;
  if (papel.toUpper() == QLatin1String("LX 300")) return TLayoutGrupo::Lx300;
  if (termicaGrupo(papel, QStringLiteral("Bematech - MP4000TH,Bematech - MP2100TH,Bematech - MP20MI,"
                                         "Bematech - MP4200TH,4200 Genérica")))
    return TLayoutGrupo::Termica;
  return TLayoutGrupo::Generica;
}

QString QuantidadeGrupoSalao(double qtde, bool fracaoPizza) {
  // Quantities of 1 or more skip the label. Below 1 the slash shows whether a label was found: 0.5
  // gives "1/2" and returns, while 0.4 gives plain "0,4" and falls through to the padded column.
  if (fracaoPizza && qtde < 1) {
    const QString fracao = RegrasMelvora::QuantidadeFracionada(qtde);
    if (fracao.contains(QLatin1Char('/'))) return fracao;
  }
  return ColunasTexto::Esquerda(RotinasNumero::TextoGeral(qtde), 4, ColunasTexto::Conteudo::Inteiro);
}

QString QuantidadeGrupoTerminal(double qtde) { return RegrasMelvora::QuantidadeFracionada(qtde); }

// Procomp demands the same name apart from outer blanks, so "COZINHA1" and "COZINHA2" get separate
// slips there and share one in the other layouts.
bool MesmaImpressoraGrupo(bool procomp, const QString& primeira, const QString& outra) {
  if (procomp) return outra.trimmed() == primeira.trimmed();
  return RotinasTexto::TiraNumeros(outra) == RotinasTexto::TiraNumeros(primeira);
}

// Lines go in printing order: margin, reprint banner, heading, items, closing rule, feed and cut.
// For Procomp and Termica the prefixes chosen below are empty, so their fixed parts hold no
// control bytes.
QStringList LinhasGrupoSalao(TLayoutGrupo layout, const TSlipGrupo& s) {
  using L = TLayoutGrupo;
  const bool procomp = layout == L::Procomp, lx = layout == L::Lx300, termica = layout == L::Termica,
             generica = layout == L::Generica;
  const int largura = procomp ? 48 : termica ? 31 : 42;
  // The rule's prefix and the prefix of the heading lines per layout.
  const QString regra = lx ? kSi : generica ? kDc4 : QString();
  const QString cab = lx ? kSiSo : generica ? kSo : QString();
  const QString fimCab = generica ? kFimExpandido : QString();
  const QString garcom = semAcento(s.Garcom);
  QStringList l;
  if (!procomp) l << LinhasMargem(s.LinhasTopo);
  if (termica) l << QString();
  if (s.Reimpressao) {
    l << regra + tracos(largura);
    l << (lx ? kSiSo : generica ? kSo : QString()) +
             (termica ? QStringLiteral("         REIMPRESSAO           ") : QStringLiteral("       REIMPRESSAO"));
  }
  l << regra + tracos(largura);
  // Lx300 uses the table heading even with an empty Mesa, so the ticket heading below is never
  // reached in that layout.
  const bool comMesa = !s.Mesa.isEmpty() || lx;
  if (s.Delivery) {
    l << cab + QStringLiteral("Pedido:") + s.Pedido + fimCab;
    l << cab + QStringLiteral("MotoBoy:") + nomeCozinha(garcom, termica ? 24 : 9) + fimCab;
  } else if (!comMesa) {
    QString atendente;
    if (s.Senha > 0)
      atendente = QStringLiteral("Senha:") + QString::number(s.Senha) + QStringLiteral(" Atendente:") +
                  nomeCozinha(garcom, termica ? 12 : 9);
    else
      atendente = (procomp ? QStringLiteral(" Atendente:") : QStringLiteral("Atendente:")) +
                  nomeCozinha(garcom, termica ? 22 : 9);
    l << cab + atendente + fimCab;
    l << cab + QStringLiteral("Pedido:") + s.Pedido;
  } else {
    if (!s.Setor.isEmpty()) l << cab + QStringLiteral("Setor:") + s.Setor;
    l << cab + QStringLiteral("Mesa:") + s.Mesa + QStringLiteral(" Garcom:") + nomeCozinha(garcom, termica ? 16 : 9) + fimCab;
    l << (lx ? kSo : cab) + QStringLiteral("Pedido:") + s.Pedido;
  }
  l << cab + QStringLiteral("Data :") + s.Data;
  l << cab + QStringLiteral("Hora :") + s.Hora;
  l << QStringLiteral("Operador:") + nomeCozinha(semAcento(s.Operador).trimmed(), termica ? 22 : 43);
  l << tracos(largura);
  const QString prefixoItem = lx ? kSiSo : generica ? kSo : QString();
  for (const TItemGrupo& item : s.Itens) {
    itemGrupo(l, prefixoItem, item, termica ? 25 : 19, 50);
    const QString nota = item.Nota.trimmed();
    // Each item takes one line here with or without a note, so a blank line follows an item that
    // has none. The note goes in whole, not wrapped as on the single-item slip.
    l << (nota.isEmpty() ? QStringLiteral(" ") : prefixoItem + item.Nota);
  }
  l << regra + tracos(largura);
  // Procomp feeds a fixed 6 lines and ignores LinhasRodape. For Lx300 and Generica the count is
  // capped at 20, so a setting of 50 gives 21 lines with the one LinhasMargem adds.
  if (procomp)
    l << linhasGrupo(6, QStringLiteral(" "));
  else
    l << LinhasMargem(termica ? s.LinhasRodape : std::min(s.LinhasRodape, 20));
  // The cut has to be the last line, so that the bottom margin is fed before the paper is cut.
  if (generica && s.Corte) l << QStringLiteral("\x1d\x56\x01");
  return l;
}

// Follows the same order as the hall's slip but reads neither Reimpressao, Senha nor Corte, so
// those settings have no effect here.
QStringList LinhasGrupoTerminal(TLayoutGrupo layout, const TSlipGrupo& s) {
  using L = TLayoutGrupo;
  const bool procomp = layout == L::Procomp, lx = layout == L::Lx300, termica = layout == L::Termica,
             generica = layout == L::Generica;
  const QString regra = lx ? kSi : generica ? kDc4 : QString();
  const QString cab = lx ? kSiSo : generica ? kSo : QString();
  const QString garcom = semAcento(s.Garcom);
  // A delivery whose Pedido starts with "VN" is printed with the table heading; only other
  // deliveries take the line with Pedido and MotoBoy.
  const bool vn = s.Pedido.startsWith(QLatin1String("VN"));
  QStringList l;
  if (procomp) {
    l << tracos(40) << linhasGrupo(3, QStringLiteral(" "));
  } else {
    // Termica uses empty strings for blank lines where the other two use a single blank. Its count
    // is LinhasTopo + 1 as well, but -1 gives none, while LinhasMargem would still give one.
    l << (termica ? linhasGrupo(s.LinhasTopo + 1, QString()) : LinhasMargem(s.LinhasTopo));
    l << regra + tracos(48);
  }
  if (s.Delivery && !vn) {
    l << cab + QStringLiteral("Pedido:") + s.Pedido + QStringLiteral(" MotoBoy:") + nomeCozinha(garcom, 9);
  } else {
    // Within this branch Delivery can be true only for a "VN" sale, and then Procomp leaves the
    // sector out.
    if (!s.Setor.isEmpty() && !(procomp && s.Delivery))
      l << cab + QStringLiteral("Setor:") + (procomp ? semAcento(s.Setor) : s.Setor);
    l << cab + QStringLiteral("Mesa:") + s.Mesa + QStringLiteral(" Garcom:") + nomeCozinha(garcom, procomp ? 9 : 8);
    l << cab + QStringLiteral("Pedido:") + s.Pedido;
  }
  if (procomp) {
    l << QStringLiteral("Data    :") + s.Data + QStringLiteral("  Hora : ") + s.Hora;
    l << QStringLiteral("Operador:") + nomeCozinha(semAcento(s.Operador).trimmed(), 33);
    l << tracos(40);
  } else {
    l << cab + QStringLiteral("Data :") + s.Data;
    l << cab + QStringLiteral("Hora :") + s.Hora;
    l << regra + QStringLiteral("Operador:") + nomeCozinha(semAcento(s.Operador).trimmed(), 43);
    l << tracos(48);
  }
  for (const TItemGrupo& item : s.Itens) {
    itemGrupo(l, cab, item, 19, 50);
    const QString nota = item.Nota.trimmed();
    // Procomp wraps the note at 24 characters and adds no line when there is none, since
    // notaCozinha drops blank pieces; the other layouts spend one line either way.
    if (procomp) {
      notaCozinha(l, QString(), item.Nota, 24);
    } else {
      l << (nota.isEmpty() ? QStringLiteral(" ") : cab + item.Nota);
    }
  }
  if (procomp) {
    l << tracos(40) << linhasGrupo(4, QStringLiteral(" "));
  } else {
    l << regra + tracos(48);
    l << LinhasMargem(s.LinhasRodape);
  }
  return l;
}

// ---------------------------------------------------------------------------
// Cancellation slips

std::optional<TLayoutCancelamento> LayoutCancelamento(const QString& papel) {
  // An empty paper still gets a slip, in the generic layout. An unknown one gives nullopt, so the
  // result must be tested before use. Names must match exactly: "Procomp DOS", accepted by
  // LayoutGrupoTerminal, is unknown here.
  if (papel.isEmpty() || papel == QStringLiteral("Genérica") || papel == QStringLiteral("4200 Genérica"))
    return TLayoutCancelamento::Generica;
  if (papel == QLatin1String("Procomp")) return TLayoutCancelamento::Procomp;
  if (termica(papel)) return TLayoutCancelamento::Termica;
  return std::nullopt;
}

namespace {

// "Produto:" and the description on lines of `largura`, under the caption.
void produtoCancelado(QStringList& l, const QString& descricao, int largura) {
  l << ColunasTexto::Rotulado(QStringLiteral("Produto:"), descricao, largura);
}

}  // namespace

QStringList LinhasCancelamentoItem(TLayoutCancelamento layout, int linhasTopo, int linhasRodape, const QString& mesa,
                                   const QString& descricao, const QString& qtde) {
  QStringList l;
  const QString quantidade = QStringLiteral("Qtde:") + qtde.trimmed();
  switch (layout) {
    case TLayoutCancelamento::Generica:
      l << LinhasMargem(linhasTopo) << kDc4 + tracos(48) << kSo + QStringLiteral("  Cancelamento Item ")
        << kDc4 + tracos(47) << kSo + QStringLiteral("Mesa:") + mesa << kSo + QStringLiteral("Produto:") + descricao
        << kSo + quantidade << tracos(48) << LinhasMargem(linhasRodape);
      break;
    case TLayoutCancelamento::Procomp:
      l << LinhasMargem(linhasTopo) << tracos(33) << QStringLiteral("      Cancelamento Item ") << tracos(33)
        << QStringLiteral("Mesa:") + mesa;
      produtoCancelado(l, descricao, 25);
      l << quantidade << tracos(33) << LinhasMargem(linhasRodape);
      break;
    case TLayoutCancelamento::Termica:
      l << linhasGrupo(linhasTopo + 1, QString()) << tracos(31) << QStringLiteral("      Cancelamento Item        ")
        << tracos(31) << QStringLiteral("Mesa:") + mesa;
      produtoCancelado(l, descricao, 22);
      l << quantidade << tracos(31) << linhasGrupo(linhasRodape + 1, QString());
      break;
  }
  return l;
}

// The columns add up to the 48 characters of the slip's rules: 18 + 4 + 11 + 12 and three blanks.
QString LinhaItemCancelado(const TCancelamentoItens& c) {
  // The test is on the text, so only an exact "0" asks for the whole item; "0,0" would be taken as
  // a quantity of its own.
  const bool inteiro = c.Qtde == QLatin1String("0");
  const QString qtde = inteiro ? c.QtdeItem : c.Qtde;
  // Every digit of the amounts (never rounded to the column's width).
  const QString preco = RotinasNumero::TextoAgrupado(c.Preco, 2, 18);
  // A partial amount is multiplied from the price as printed, read back from its two-decimal text,
  // so the row agrees with itself: 12,50 and "2" give 25,00. For the whole item TotalItem is used,
  // not recomputed.
  const double total =
      inteiro ? c.TotalItem
              : RotinasNumero::TextoParaValor(preco) * RotinasNumero::TextoParaValor(qtde);
  return ColunasTexto::Esquerda(semAcento(c.Descricao).trimmed(), 18, ColunasTexto::Conteudo::Texto) + QLatin1Char(' ') +
         ColunasTexto::Esquerda(qtde, 4, ColunasTexto::Conteudo::Inteiro) + QLatin1Char(' ') +
         ColunasTexto::Direita(preco, 11) + QLatin1Char(' ') +
         ColunasTexto::Direita(RotinasNumero::TextoAgrupado(total, 2, 18), 12);
}

// This slip holds one item, whose row comes from LinhaItemCancelado. kDc4 in front of the date
// ends the wide print that kSo starts for the table and the waiter.
QStringList LinhasCancelamentoItens(const TCancelamentoItens& c) {
  QStringList l = LinhasMargem(c.LinhasTopo);
  l << kSi + tracos(48) << QStringLiteral("              CANCELAMENTO DE ITENS             ") << tracos(48)
    << kSo + QStringLiteral("Mesa:") + c.Mesa << kSo + QStringLiteral("Garcom:") + nomeCozinha(semAcento(c.Garcom), 16)
    << kDc4 + QStringLiteral("Data:") + c.Data + QStringLiteral("  Hora: ") + c.Hora + QStringLiteral(" Caixa:") + c.Caixa
    << tracos(48) << QStringLiteral("DESCRICAO          QTDE     P.UNIT     R$ TOTAL") << tracos(48)
    << LinhaItemCancelado(c) << tracos(48) << linhasGrupo(3, QStringLiteral(" "))
    << QStringLiteral("  Assinatura Gerente:___________________________") << QStringLiteral(" ")
    << LinhasMargem(c.LinhasRodape);
  return l;
}

}  // namespace RegrasCozinha
