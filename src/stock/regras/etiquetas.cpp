/*
 * Turns a queue of products into rows of label slots for printing, and builds the SQL pieces that
 * select products and documents. The label kind, a text read by `LerConfig`, steers the rest: it
 * picks the layout name, the slots in a row and whether prices are divided into instalments.
 * `MontarLinhas` repeats each product once per label and fills rows up to the limit from
 * `SlotsPorLinha`; `ColunasLinha` then flattens a row into column names and values. The functions
 * keep no state between calls, so everything travels in arguments and results.
 */
#include "stock/regras/etiquetas.h"

#include <QDate>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace {

// Decimals are cut towards zero, so "2,9" gives 2. Blank or unreadable text gives 0, the same as a
// typed zero.
int inteiroEtiqueta(const QString& texto) {
  bool ok = false;
  // Numbers come as the program shows them, with a decimal comma.
  const double v = QString(texto).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
  return ok ? int(v) : 0;
}

// Four decimals, as the slot table keeps its prices.
double quatroDecimaisEtiqueta(double v) { return std::round(v * 10000.0) / 10000.0; }

// Slot 0 gives "A" and slot 6, the last of a row, gives "G".
QString letraSlotEtiqueta(int k) { return QString(QChar(u'A' + k)); }

}  // namespace

namespace RegrasEtiquetas {

// The blank text stands at both ends of the list, and `LayoutDoTipo` gives it the same layout as
// `kGenerica`.
QStringList ItensTipoEtiqueta() {
  return {QString(),     kJet2Colunas, kJet3Linhas, kJet3LinhasII, kJet2Linhas, kJet3LinhasGrade, kJet3BarrasGrade,
          kGenerica,     kVariosPrecos, QString()};
}

// These are the kinds for which `SlotsPorLinha` returns a fixed number and ignores the configured
// columns.
bool SemTamanhos(const QString& tipo) {
  return tipo == kJet3Linhas || tipo == kJet3LinhasGrade || tipo == kJet3BarrasGrade;
}

bool MostraSimbologia(const QString& tipo) { return tipo == kGenerica; }

bool TipoDeGrade(const QString& tipo) { return tipo == kJet3LinhasGrade || tipo == kJet3BarrasGrade; }

// Kinds are compared exactly, capitals and blanks included. A text that matches none gives a null
// string, so the caller must be ready for no layout.
QString LayoutDoTipo(const QString& tipo) {
  if (tipo.isEmpty() || tipo == kGenerica) return QStringLiteral("TImpCodigoBarra");
  if (tipo == kJet2Linhas || tipo == kJet3Linhas) return QStringLiteral("TImpCodigoBarra1");
  if (tipo == kJet2Colunas) return QStringLiteral("TImpCodigoBarra2");
  if (tipo == kVariosPrecos) return QStringLiteral("TImpCodigoBarra3");
  if (tipo == kJet3LinhasII) return QStringLiteral("TImpCodigoBarra4");
  if (tipo == kJet3LinhasGrade) return QStringLiteral("TImpCodigoBarra5");
  if (tipo == kJet3BarrasGrade) return QStringLiteral("TImpCodigoBarra6");
  return {};
}

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid. A new setting needs its name here and its own read in `LerConfig`.
const QStringList& ColunasConfig() {
  static const QStringList c = {
      QStringLiteral("QtdeColunas"),       QStringLiteral("AlturaBarra"),       QStringLiteral("ComprimentoBarra"),
      QStringLiteral("DistanciaBarras"),   QStringLiteral("AlturaPapelBarra"),  QStringLiteral("TopoBarra"),
      QStringLiteral("LeftBarra"),         QStringLiteral("DistanciaLinhas"),   QStringLiteral("AlturaEtiqueta"),
      QStringLiteral("AlturaRodape"),      QStringLiteral("ImpressoraBarra"),   QStringLiteral("ImprimePreco"),
      QStringLiteral("ImprimePrecoacima"), QStringLiteral("ImprimePrecoabaixo"), QStringLiteral("ImprimeNomeBarra"),
      QStringLiteral("ImprimePrecoDireitaBarra"), QStringLiteral("tipoeancodbarra"), QStringLiteral("etqfontepreco"),
      QStringLiteral("etqfonte"),          QStringLiteral("ImprimeDesc2Linhas")};
  return c;
}

// The map must be keyed by lower-case names, because each name is lowered before the lookup. A
// missing column reads as blank text: 0 for numbers, off for the flags compared with "T".
TConfigEtiqueta LerConfig(const QMap<QString, QString>& colunas) {
  const auto t = [&](const char* nome) { return colunas.value(QString::fromLatin1(nome).toLower()).trimmed(); };
  const auto i = [&](const char* nome) { return inteiroEtiqueta(t(nome)); };
  TConfigEtiqueta c;
  // The kind is taken as stored, without the trimming the other texts get.
  c.Tipo = colunas.value(QStringLiteral("impressorabarra"));
  c.QtdeColunas = i("QtdeColunas");
  c.AlturaBarra = i("AlturaBarra");
  c.ComprimentoBarra = i("ComprimentoBarra");
  c.DistanciaBarras = i("DistanciaBarras");
  c.TopoBarra = i("TopoBarra");
  c.LeftBarra = i("LeftBarra");
  c.DistanciaLinhas = i("DistanciaLinhas");
  c.AlturaEtiqueta = i("AlturaEtiqueta");
  c.AlturaRodape = i("AlturaRodape");
  c.AlturaPapelBarra = t("AlturaPapelBarra").replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
  c.ImprimePreco = t("ImprimePreco") == QLatin1String("T");
  c.ImprimeNomeBarra = t("ImprimeNomeBarra") == QLatin1String("T");
  c.ImprimePrecoDireitaBarra = t("ImprimePrecoDireitaBarra") == QLatin1String("T");
  // These two flags are on unless the column holds "F", so a blank or missing value prints the
  // price; the three above need an explicit "T".
  c.ImprimePrecoAcima = t("ImprimePrecoacima") != QLatin1String("F");
  c.ImprimePrecoAbaixo = t("ImprimePrecoabaixo") != QLatin1String("F");
  c.FontePreco = t("etqfontepreco");
  c.Fonte = t("etqfonte");
  c.TipoEan = t("tipoeancodbarra");
  return c;
}

// The negated test also catches NaN. A fractional quantity gives no labels instead of being
// rounded: 3 gives 3, 2.5 gives 0. The upper bound keeps the conversion within int.
int QuantidadeEtiquetas(double qtde) {
  if (!(qtde > 0) || std::floor(qtde) != qtde || qtde > 1e9) return 0;
  return int(qtde);
}

// The result is at least 1 and at most 7, whatever the setting holds. `MontarLinhas` relies on
// this to index the slots of a row.
int SlotsPorLinha(const QString& tipo, int qtdeColunas) {
  if (tipo == kJet3Linhas) return 4;
  if (tipo == kJet3LinhasGrade || tipo == kJet3BarrasGrade) return 2;
  // "JetForm - 2 colunas" prints two labels a row whatever the columns set,
  // as "2 Linhas" does: a third slot would never print.
  if (tipo == kJet2Linhas || tipo == kJet3LinhasII || tipo == kJet2Colunas) return std::max(1, std::min(2, qtdeColunas));
  // "Vários Preços" lays out six labels a row.
  if (tipo == kVariosPrecos) return std::clamp(qtdeColunas, 1, 6);
  return std::clamp(qtdeColunas, 1, 7);
}

// Rows run on across products, so one row may mix several. Five labels at two a row give three
// rows, the last with `Usados` 1. Items whose quantity yields no labels are skipped.
std::vector<TLinhaEtiquetas> MontarLinhas(const std::vector<TItemEtiqueta>& fila, const QString& tipo,
                                          int qtdeColunas, const QString& fantasia,
                                          const std::array<int, 4>& parcelas) {
  const int porLinha = SlotsPorLinha(tipo, qtdeColunas);
  const bool variosPrecos = tipo == kVariosPrecos;
  std::vector<TLinhaEtiquetas> linhas;
  TLinhaEtiquetas atual;
  atual.Fantasia = fantasia;
  for (const TItemEtiqueta& item : fila) {
    for (int n = QuantidadeEtiquetas(item.Qtde); n > 0; --n) {
      const int k = atual.Usados;
      TSlotEtiqueta& s = atual.Slots[size_t(k)];
      s.Cod = item.Codigo;
      s.Fab = item.CodigoFornecedor;
      s.Descricao = item.Descricao;
      s.Local = item.Local;
      s.Extra1 = item.Extra1;
      s.Extra2 = item.Extra2;
      s.Precos[0] = item.Precos[0];
      // The three further prices exist for the first six slots only, matching the columns that
      // `ColunasLinha` writes.
      if (k < 6)
        for (int p = 1; p < 4; ++p) s.Precos[size_t(p)] = item.Precos[size_t(p)];
      if (k < 2) {
        s.Extra3 = item.Extra3;
        s.Grupo = item.Grupo;
        s.GradeDesc1 = item.GradeDesc1;
        s.GradeDesc2 = item.GradeDesc2;
      }
      // Each price is divided by its own instalment count: 100 in 3 gives 33.3333. A count of zero
      // or less leaves the price whole, which also avoids dividing by zero. The division works on
      // the slot's copy, so the next label of the same item starts again from the full price.
      if (variosPrecos && k < 6)
        for (int p = 0; p < 4; ++p)
          if (parcelas[size_t(p)] > 0) s.Precos[size_t(p)] = quatroDecimaisEtiqueta(s.Precos[size_t(p)] / parcelas[size_t(p)]);
      if (++atual.Usados >= porLinha) {
        linhas.push_back(atual);
        // A fresh row clears the slots and the count; the company name must be set again, since
        // the reset wipes it too.
        atual = TLinhaEtiquetas{};
        atual.Fantasia = fantasia;
      }
    }
  }
  // The last row is kept even when only partly filled; an empty queue gives no rows.
  if (atual.Usados > 0) linhas.push_back(atual);
  return linhas;
}

// All seven slots are written whatever `Usados` says, so each row yields the same columns in the
// same order. Names end in a number or a letter by field: the second slot gives "Cod2", "Preco2",
// "Preco2a" to "Preco2c" and "FantasiaB".
std::vector<std::pair<QString, QVariant>> ColunasLinha(const TLinhaEtiquetas& linha) {
  std::vector<std::pair<QString, QVariant>> r;
  const auto col = [&](const QString& nome, const QVariant& v) { r.emplace_back(nome, v); };
  for (int k = 0; k < 7; ++k) {
    const TSlotEtiqueta& s = linha.Slots[size_t(k)];
    const QString n = QString::number(k + 1), x = letraSlotEtiqueta(k);
    col(QStringLiteral("Cod") + n, s.Cod);
    col(QStringLiteral("Descricao") + n, s.Descricao);
    col(QStringLiteral("Preco") + n, s.Precos[0]);
    if (k < 6)
      for (int p = 1; p < 4; ++p) col(QStringLiteral("Preco") + n + QChar(u'a' + p - 1), s.Precos[size_t(p)]);
    col(QStringLiteral("Fab") + n, s.Fab);
    col(QStringLiteral("Local") + n, s.Local);
    col(QStringLiteral("Fantasia") + x, linha.Fantasia);
    col(QStringLiteral("extra1") + x, s.Extra1);
    col(QStringLiteral("extra2") + x, s.Extra2);
    if (k < 4) {
      col(QStringLiteral("extra3") + x, s.Extra3);
      col(QStringLiteral("grupo") + x, s.Grupo);
      col(QStringLiteral("gradeDesc1") + x, s.GradeDesc1);
      col(QStringLiteral("gradeDesc2") + x, s.GradeDesc2);
    }
  }
  return r;
}

// Seven full sample rows. The generator is called twice per slot, first for the code and then for
// `Fab`. The price grows with the row, 30.45 on the first and 60.90 on the second, so rows can be
// told apart.
std::vector<TLinhaEtiquetas> LinhasTeste(const std::function<qint64()>& aleatorio) {
  static const int deslocamento[7] = {345, 456, 123, 578, 985, 134, 467};
  std::vector<TLinhaEtiquetas> linhas;
  for (int r = 1; r <= 7; ++r) {
    TLinhaEtiquetas l;
    l.Fantasia = QStringLiteral("Nome da Empresa");
    l.Usados = 7;
    for (int k = 0; k < 7; ++k) {
      TSlotEtiqueta& s = l.Slots[size_t(k)];
      s.Cod = QString::number(aleatorio() + deslocamento[k]);
      s.Descricao = QStringLiteral("DESCRIÇÃO DO PRODUTO EM DUAS LINHAS");
      s.Precos[0] = r * 30.45;
      s.Fab = QString::number(aleatorio() + 345);
      s.Local = QStringLiteral("Local");
      s.Extra1 = QStringLiteral("Extra 1");
      s.Extra2 = QStringLiteral("Extra 2");
    }
    linhas.push_back(l);
  }
  return linhas;
}

// The cut falls at 25 characters even inside a word, and anything past the fiftieth is dropped. A
// short description leaves the second line empty.
std::pair<QString, QString> LinhasDescricao(const QString& descricao) {
  return {descricao.left(25), descricao.mid(25, 25).trimmed()};
}

namespace {

struct TPartesLista {
  QString Inicio, Condicao, Ordem;
};

// "select ... from estoque" / condition / " order by ..." (the row limit dropped).
TPartesLista partesLista(const QString& sql) {
  // The word boundaries keep longer names from matching: a field called "limite" is not taken for
  // the row limit.
  static const QRegularExpression onde(QStringLiteral("\\bwhere\\b"), QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression ordem(QStringLiteral("\\border\\s+by\\b"), QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression limite(QStringLiteral("\\blimit\\b"), QRegularExpression::CaseInsensitiveOption);
  TPartesLista p;
  QString resto = sql;
  // The row limit ends the statement.
  const qsizetype l = resto.lastIndexOf(limite);
  if (l >= 0) resto = resto.left(l);
  // The ordering is cut off before the condition is sought, because the condition is everything
  // after the first "where".
  const qsizetype o = resto.lastIndexOf(ordem);
  if (o >= 0) {
    p.Ordem = QLatin1Char(' ') + resto.mid(o).trimmed();
    resto = resto.left(o);
  }
  const QRegularExpressionMatch m = onde.match(resto);
  if (m.hasMatch()) {
    p.Inicio = resto.left(m.capturedStart()).trimmed();
    p.Condicao = resto.mid(m.capturedEnd()).trimmed();
  } else {
    p.Inicio = resto.trimmed();
  }
  return p;
}

}  // namespace

QString CondicaoLista(const QString& anterior) { return partesLista(anterior).Condicao; }

// The parentheses keep an "or" in the earlier condition from bypassing the barcode test. With
// "where a=1 or b=2 order by Nome limit 50" the result ends in "where CodBarra>0 and (a=1 or b=2)
// order by Nome".
QString SqlProdutosEtiqueta(const QString& anterior, const QString& colunas) {
  const TPartesLista p = partesLista(anterior);
  QString sql = QStringLiteral("select ") + colunas + QStringLiteral(" from estoque where CodBarra>0");
  if (!p.Condicao.isEmpty()) sql += QStringLiteral(" and (") + p.Condicao + QLatin1Char(')');
  return sql + p.Ordem;
}

// With neither kind chosen the result is empty and the dates are ignored, so the caller must treat
// empty as its own case. The statement that takes the condition must name the documents table `v`.
QString CondicaoDocumentos(bool compras, bool entradasInternas, const QString& inicio, const QString& fim) {
  if (!compras && !entradasInternas) return {};
  QString c = compras && entradasInternas ? QStringLiteral("v.Tipo in ('2','4')")
              : compras                   ? QStringLiteral("v.Tipo='2'")
                                          : QStringLiteral("v.Tipo='4'");
  // A blank or invalid date simply leaves that side of the period open; both limits are inclusive.
  // The SQL receives the parsed date written anew, not the typed text.
  const auto data = [](const QString& t) { return QDate::fromString(t.trimmed(), QStringLiteral("dd/MM/yyyy")); };
  if (const QDate d = data(inicio); d.isValid())
    c += QStringLiteral(" and v.Data>='") + d.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('\'');
  if (const QDate d = data(fim); d.isValid())
    c += QStringLiteral(" and v.Data<='") + d.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('\'');
  return c;
}

// At least one label always results: 12.7 gives 12, while 0.4, zero and NaN give 1. A sum of 1e9
// or more also gives 1.
int EtiquetasDaCompra(double somaQtde) {
  if (!(somaQtde < 1e9)) return 1;
  return std::max(1, int(std::floor(somaQtde)));
}

}  // namespace RegrasEtiquetas
