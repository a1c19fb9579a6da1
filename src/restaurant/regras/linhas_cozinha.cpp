#include "restaurant/regras/linhas_cozinha.h"

#include "shared/rotinas_texto.h"

namespace RegrasCozinha {

namespace {

const QString kCondensado = QStringLiteral("\x0f");
const QString kExpandido = QStringLiteral("\x0e");
const QString kCondExpandido = QStringLiteral("\x0f\x0e");
const QString kSemExpandido = QStringLiteral("\x14");

// The columns of a layout.
struct TFormatoCozinha {
  QString Abre, Meio, Fecha;  // rules
  QString P, S;               // heading and sector prefixes
  int G;                      // waiter characters
  QString DataAntes, HoraAntes;
  int O;                      // operator characters
  QString I;                  // item prefix
  int K;                      // description characters on the item line
  int ContinuaDe, ContinuaTam;  // the continuation test: characters from ContinuaDe (1-based), how many
  QString C;
  int L;                      // continuation characters
  int W;                      // note slice
  QString N;
  bool Senha;                 // the order number line
};

QString tracos(int n) { return QString(n, QLatin1Char('-')); }

TFormatoCozinha formatoCozinha(TLayoutCozinha l) {
  const QString dataProcomp = kCondensado + QStringLiteral("Data: ");
  switch (l) {
    case TLayoutCozinha::Procomp:
      return {kCondensado + tracos(40), tracos(40), kCondensado + tracos(40), kCondExpandido, kExpandido, 20,
              dataProcomp, QStringLiteral("  Hora: "), 43, kCondExpandido, 19, 20, 5, kCondExpandido, 50, 24,
              kCondExpandido, true};
    case TLayoutCozinha::Pr100:
      return {kCondensado + tracos(31), tracos(31), kCondensado + tracos(31), kCondExpandido, kExpandido, 20,
              dataProcomp, QStringLiteral("  Hora: "), 43, kCondExpandido, 19, 20, 5, kCondExpandido, 50, 24,
              kCondExpandido, true};
    case TLayoutCozinha::Lx300:
      return {kCondensado + tracos(48), tracos(48), kCondensado + tracos(48), kCondExpandido, kExpandido, 9,
              kCondensado + QStringLiteral("Data    :"), QStringLiteral("  Hora : "), 43, kCondExpandido, 19, 20, 5,
              kCondExpandido, 50, 24, kCondExpandido, false};
    case TLayoutCozinha::Termica:
      return {tracos(31), tracos(31), tracos(35), QString(), QString(), 9, QStringLiteral("Data :"),
              QStringLiteral(" Hora: "), 22, QString(), 24, 25, 1, QString(), 31, 30, QString(), false};
    case TLayoutCozinha::Escape:
      return {kSemExpandido + tracos(48), tracos(48), kSemExpandido + tracos(48), kExpandido, kExpandido, 9,
              kSemExpandido + QStringLiteral("Data    :"), QStringLiteral("  Hora : "), 43, kExpandido, 19, 20, 1,
              kExpandido, 50, 24, kExpandido, false};
    case TLayoutCozinha::Simples:
      break;
  }
  return {tracos(40), tracos(40), tracos(40), QString(), QString(), 9, QStringLiteral("Data    :"),
          QStringLiteral("  Hora : "), 43, QString(), 19, 20, 1, QString(), 50, 24, QString(), false};
}

QString semAcento(const QString& texto) { return RotinasTexto::TirarAcento(texto); }

bool termica(const QString& papel) {
  return papel == QLatin1String("Bematech - MP4000TH") || papel == QLatin1String("Bematech - MP4200TH") ||
         papel == QLatin1String("Bematech - MP2100TH") || papel == QLatin1String("Bematech - MP20MI");
}

}  // namespace

TLayoutCozinha LayoutCozinha(const QString& papel, const QString& precontaPapel) {
  const bool semPapel = papel.isEmpty();
  const auto escolhe = [&](const QString& nome) {
    return papel == nome || (semPapel && precontaPapel == nome);
  };
  if (escolhe(QStringLiteral("Procomp DOS"))) return TLayoutCozinha::Procomp;
  if (papel == QLatin1String("PR-100")) return TLayoutCozinha::Pr100;
  if (escolhe(QStringLiteral("Lx 300"))) return TLayoutCozinha::Lx300;
  if (termica(papel) || (semPapel && termica(precontaPapel))) return TLayoutCozinha::Termica;
  if (precontaPapel == QStringLiteral("4200 Genérica")) return TLayoutCozinha::Simples;
  return TLayoutCozinha::Escape;
}

QStringList LinhasMargem(int margem) { return QStringList(std::max(margem, 0) + 1, QStringLiteral(" ")); }

QStringList LinhasSlip(TLayoutCozinha layout, const TSlipItem& item) {
  const TFormatoCozinha f = formatoCozinha(layout);
  QStringList l = LinhasMargem(item.LinhasTopo);
  l << f.Abre;
  const QString garcomVenda = semAcento(item.GarcomVenda);
  const QString garcomItem = item.GarcomItem.isEmpty() ? garcomVenda : semAcento(item.GarcomItem);
  if (item.Delivery) {
    const QString motoBoy = layout == TLayoutCozinha::Lx300 ? garcomItem : garcomVenda;
    l << f.P + QStringLiteral("Pedido:") + item.Pedido + QStringLiteral(" MotoBoy:") + motoBoy.left(9);
  } else {
    if (!item.Setor.isEmpty()) l << f.S + QStringLiteral("Setor:") + item.Setor;
    l << f.P + QStringLiteral("Mesa:") + item.Mesa + QStringLiteral(" Garcom:") + garcomItem.left(f.G);
    l << f.P + QStringLiteral("Pedido:") + item.Pedido;
  }
  if (f.Senha && item.SenhaPainel && item.Senha > 0) l << kCondExpandido + QStringLiteral("Senha:") + QString::number(item.Senha);
  l << f.DataAntes + item.Data + f.HoraAntes + item.Hora;
  l << QStringLiteral("Operador:") + semAcento(item.Operador.trimmed()).left(f.O);
  l << f.Meio;
  const QString descricao = semAcento(item.Descricao);
  l << f.I + QLatin1Char(' ') + item.Quantidade.left(4) + QStringLiteral(" - ") + descricao.left(f.K);
  // The description goes on where its layout looks for more of it.
  if (!descricao.mid(f.ContinuaDe - 1, f.ContinuaTam).trimmed().isEmpty())
    l << f.C + descricao.mid(f.K, f.L);
  const QString nota = semAcento(item.Nota.trimmed());
  if (!nota.isEmpty()) {
    l << QStringLiteral(" ");
    for (int i = 0; i < 6; ++i) {
      const QString fatia = nota.mid(i * f.W, f.W);
      if (!fatia.isEmpty() && fatia.at(0) != QLatin1Char(' ')) l << f.N + fatia;
    }
  }
  l << f.Fecha;
  l << LinhasMargem(item.LinhasRodape);
  return l;
}

QByteArray BytesRaw(const QStringList& linhas) {
  QByteArray r;
  for (const QString& linha : linhas) r += linha.toLatin1() + "\n\r";
  return r;
}

}  // namespace RegrasCozinha
