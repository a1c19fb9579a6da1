/*
 * Turns the text lines of a printer's analytic and master reports into named column values.
 * FamiliaCaptura maps the model to a report family, the family selects a table of labels, and ler
 * tests every line against every label, cuts the value out at a fixed column and stores it as the
 * label's reading says. A later match for the same column replaces an earlier one, so line order
 * matters. LerAnalitico also stores dates from its context, while LerMestre works without one.
 */
#include "fiscal_printer/regras/captura_reducao.h"

#include "fiscal_printer/catalogo_ecf.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"

namespace {

// How a label's value goes into its column.
enum class TLeitura {
  Valor,        // a number
  Texto,        // the trimmed text
  SemPontos,    // the trimmed text without its points
  Fabricacao,   // the printer's fabrication number (asked, not read)
  Emissao,      // the capture's date and time
  Equipamento,  // the trimmed text; four characters keep their last three
};

// Where the label is looked for.
enum class TBusca { Linha, Maiusculas, SemAcentoMaiusculas };

// A value starts at column 28 by default, counted from 1: a filled label takes 26 characters plus
// the colon, 27 in all. Labels whose value sits elsewhere give their own start and length.
struct TRotulo {
  QString rotulo;
  const char* coluna;
  TLeitura leitura = TLeitura::Valor;
  int inicio = 28, tamanho = 100;
  TBusca busca = TBusca::Linha;
};

// The exempt, substitution and non-taxed totals and the rate totals of an
// analytic report, each family writing the totalizers' names its way.
using TNomeRotulo = std::function<QString(const QString&)>;
// The two functions turn a bare name into the label as the family prints it, since totalizers and
// rates can be written differently. The rate codes are hundredths of a percent: "1700" is 17% and
// goes to Imp17.
QList<TRotulo> totalizadores(const TNomeRotulo& totalizador, const TNomeRotulo& aliquota) {
  static const char* const aliquotas[][2] = {{"0500", "Imp5"},   {"0700", "Imp7"},   {"1200", "Imp12"},
                                             {"1300", "Imp13"},  {"1700", "Imp17"},  {"1800", "Imp18"},
                                             {"1900", "Imp19"},  {"2500", "Imp25"},  {"2700", "Imp27"}};
  QList<TRotulo> r{{totalizador(QStringLiteral("I")), "ImpIsento"},
                   {totalizador(QStringLiteral("F")), "ImpSubs"},
                   {totalizador(QStringLiteral("N")), "ImpNaoIncidente"}};
  for (const auto& a : aliquotas) r << TRotulo{aliquota(QLatin1String(a[0])), a[1]};
  return r;
}

// A Sweda or Elgin label: the name filled to column 26 and ":".
TNomeRotulo preenchido(QChar enche) {
  // "Descontos" has 9 characters, so it gets 17 fill characters and the colon. The fill also
  // separates similar names: the filled "ISS" label is not found in the line of "Cancelamentos
  // ISS", where fewer spaces follow.
  return [enche](const QString& nome) { return nome.leftJustified(26, enche) + QLatin1Char(':'); };
}

QList<TRotulo> rotulosAnalitico(TFamiliaCaptura f) {
  const QString numeroSerie = QStringLiteral("Número de série");
  switch (f) {
    case TFamiliaCaptura::Sweda: {
      const auto r = preenchido(QLatin1Char('.'));
      return QList<TRotulo>{{r(QStringLiteral("Descontos")), "ImpDesconto"},
                            {r(QStringLiteral("Cancelamentos")), "ImpCancelamento"},
                            {r(QStringLiteral("ISS")), "ImpISS"},
                            {r(numeroSerie), "NumeroFabricacao", TLeitura::Fabricacao}} +
             totalizadores(r, r);
    }
    case TFamiliaCaptura::ElginTermica: {
      const auto r = preenchido(QLatin1Char(' '));
      return QList<TRotulo>{{r(QStringLiteral("Numero de serie")), "NumeroFabricacao", TLeitura::Texto},
                            {r(QStringLiteral("Data de emissao")), "Emissao", TLeitura::Emissao},
                            {r(QStringLiteral("Descontos")), "ImpDesconto"},
                            {r(QStringLiteral("Cancelamentos ICMS")), "ImpCancelamento"},
                            {r(QStringLiteral("Cancelamentos ISS")), "ImpISS"}} +
             totalizadores(r, r) + QList<TRotulo>{{r(QStringLiteral("ISS")), "ImpISS"}};
    }
    case TFamiliaCaptura::Bematech:
    case TFamiliaCaptura::Daruma: {
      // The Bematech rates end in a point; the Daruma ones do not.
      const QString ponto = f == TFamiliaCaptura::Bematech ? QStringLiteral(".") : QString();
      return QList<TRotulo>{{numeroSerie, "NumeroFabricacao", TLeitura::Texto},
                            {QStringLiteral("Descontos"), "ImpDesconto"},
                            {QStringLiteral("Cancelamentos"), "ImpCancelamento"}} +
             totalizadores([](const QString& t) { return t + QStringLiteral("...."); },
                           [ponto](const QString& a) { return a + ponto; }) +
             QList<TRotulo>{{QStringLiteral("ISS"), "ImpISS"}};
    }
    case TFamiliaCaptura::Nenhuma: break;
  }
  return {};
}

// Labels of the master report. None of them uses the Fabricacao or Emissao readings, which is why
// LerMestre can pass no context; a label added here with either would store nothing.
QList<TRotulo> rotulosMestre(TFamiliaCaptura f) {
  switch (f) {
    case TFamiliaCaptura::Sweda: {
      const auto r = preenchido(QLatin1Char('.'));
      return {{r(QStringLiteral("Totalizador geral")), "TotalizadorGeral"},
              {r(QStringLiteral("Venda Bruta")), "VendaBruta"},
              {r(QStringLiteral("Contador de reduções")), "ContadorZ", TLeitura::SemPontos},
              {r(QStringLiteral("Reinicio de Operacao")), "ContadorReinicio", TLeitura::Texto},
              {r(QStringLiteral("COO inicial")), "PrimeiroCupom", TLeitura::Texto},
              {r(QStringLiteral("COO final")), "UltimoCupom", TLeitura::Texto},
              {r(QStringLiteral("Número do equipamento")), "NumeroSequencial", TLeitura::Texto}};
    }
    // The comparison respects case and accents, so "Contador de reducoes" and "COO Final" here
    // cannot be shared with Sweda's "Contador de reduções" and "COO final".
    case TFamiliaCaptura::ElginTermica: {
      const auto r = preenchido(QLatin1Char(' '));
      return {{r(QStringLiteral("Totalizador geral")), "TotalizadorGeral"},
              {r(QStringLiteral("Venda Bruta")), "VendaBruta"},
              {r(QStringLiteral("Contador de reducoes")), "ContadorZ", TLeitura::SemPontos},
              {r(QStringLiteral("Reinicio de Operacao")), "ContadorReinicio", TLeitura::Texto},
              {r(QStringLiteral("COO Inicial")), "PrimeiroCupom", TLeitura::Texto},
              {r(QStringLiteral("COO Final")), "UltimoCupom", TLeitura::Texto},
              {r(QStringLiteral("Número do equipamento")), "NumeroSequencial", TLeitura::Equipamento}};
    }
    // The labels in capitals go with the searches that fold the line. The equipment number is read
    // from column 50, not 28.
    case TFamiliaCaptura::Bematech:
      return {{QStringLiteral("Totalizador geral"), "TotalizadorGeral"},
              {QStringLiteral("Venda Bruta"), "VendaBruta"},
              {QStringLiteral("Contador de reduções"), "ContadorZ", TLeitura::SemPontos},
              {QStringLiteral("Reinicio de Operação"), "ContadorReinicio", TLeitura::Texto},
              {QStringLiteral("COO INICIAL"), "PrimeiroCupom", TLeitura::Texto, 28, 100, TBusca::Maiusculas},
              {QStringLiteral("COO FINAL"), "UltimoCupom", TLeitura::Texto, 28, 100, TBusca::Maiusculas},
              {QStringLiteral("NUMERO DO EQUIPAMENTO"), "NumeroSequencial", TLeitura::Texto, 50, 100,
               TBusca::SemAcentoMaiusculas}};
    // The gross sale is read from columns 40 to 59 and both COO values from 45 to 59. This list
    // fills no NumeroSequencial.
    case TFamiliaCaptura::Daruma:
      return {{QStringLiteral("Totalizador geral"), "TotalizadorGeral"},
              {QStringLiteral("Venda Bruta"), "VendaBruta", TLeitura::Valor, 40, 20},
              {QStringLiteral("Contador de reduções"), "ContadorZ", TLeitura::SemPontos},
              {QStringLiteral("Reinicio de Operacao"), "ContadorReinicio", TLeitura::Texto},
              {QStringLiteral("COO INICIAL"), "PrimeiroCupom", TLeitura::Texto, 45, 15, TBusca::Maiusculas},
              {QStringLiteral("COO FINAL"), "UltimoCupom", TLeitura::Texto, 45, 15, TBusca::Maiusculas}};
    case TFamiliaCaptura::Nenhuma: break;
  }
  return {};
}

// Only the line is folded, never the label: a label searched with Maiusculas must be written in
// capitals, and one with SemAcentoMaiusculas also without accents, or it never matches.
bool temRotulo(const QString& linha, const TRotulo& r) {
  switch (r.busca) {
    case TBusca::Maiusculas: return linha.toUpper().contains(r.rotulo);
    case TBusca::SemAcentoMaiusculas: return RotinasTexto::TirarAcento(linha).toUpper().contains(r.rotulo);
    case TBusca::Linha: break;
  }
  return linha.contains(r.rotulo);
}

// Columns whose label is not found keep what the map already held. A null contexto is allowed and
// makes the Fabricacao and Emissao readings do nothing.
void ler(const QList<TRotulo>& rotulos, const QStringList& linhas, const TContextoCaptura* contexto,
         TColunasSint60& c) {
  for (const QString& linha : linhas) {
    for (const TRotulo& r : rotulos) {
      // The loop does not stop at the first match, so one line can fill several columns.
      if (!temRotulo(linha, r)) continue;
      // Cut from the line as printed, not from the folded copy used for the search, so the column
      // positions are those of the report.
      const QString valor = ValorDaLinha(linha, r.inicio, r.tamanho);
      const QString coluna = QLatin1String(r.coluna);
      switch (r.leitura) {
        case TLeitura::Valor: c[coluna] = NumeroDoTexto(valor); break;
        case TLeitura::Texto: c[coluna] = valor.trimmed(); break;
        // A counter printed as "1.234" is stored as the text "1234".
        case TLeitura::SemPontos: c[coluna] = valor.trimmed().remove(QLatin1Char('.')); break;
        case TLeitura::Equipamento: {
          const QString t = valor.trimmed();
          // "0001" becomes "001"; a text of any other length is kept whole.
          c[coluna] = t.size() == 4 ? t.right(3) : t;
          break;
        }
        case TLeitura::Fabricacao:
          // The matching line only triggers the call and its own text is not used. Without a
          // callback the column is left untouched.
          if (contexto && contexto->NumeroFabricacao) c[coluna] = contexto->NumeroFabricacao();
          break;
        case TLeitura::Emissao:
          if (contexto) {
            c[QStringLiteral("Emissao")] = contexto->Emissao;
            c[QStringLiteral("EmissaoHora")] = contexto->EmissaoHora;
          }
          break;
      }
    }
  }
}

// Returns an invalid date when neither form can be read; the caller replaces it with today.
QDate dataCurtaOuLonga(const QString& texto) {
  const QString t = texto.trimmed();
  // The four-digit year has to be tried first: the first eight characters of "05/03/2024" are
  // "05/03/20", which the short form would take as 2020.
  QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
  if (d.isValid()) return d;
  d = QDate::fromString(t.left(8), QStringLiteral("dd/MM/yy"));
  // Qt places a two-digit year in the 1900s, so "05/03/24" is read as 1924 and moved to 2024.
  return d.isValid() ? d.addYears(100) : QDate();
}

}  // namespace

// The first test that matches decides. Bematech is recognised by its name anywhere in the model,
// the two Elgin models only by their exact names. A model that no test matches gets Nenhuma, whose
// label tables are empty, so nothing is captured for it.
TFamiliaCaptura FamiliaCaptura(const QString& modelo) {
  if (MembroDaLista(modelo, ListasEcf::Sweda4)) return TFamiliaCaptura::Sweda;
  if (modelo == QLatin1String("Elgin FIT") || modelo == QLatin1String("Elgin K")) return TFamiliaCaptura::ElginTermica;
  if (modelo.contains(QLatin1String("Bematech"))) return TFamiliaCaptura::Bematech;
  if (MembroDaLista(modelo, ListasEcf::Daruma)) return TFamiliaCaptura::Daruma;
  return TFamiliaCaptura::Nenhuma;
}

// Columns count from 1 while mid counts from 0, so column 28 is index 27. A line shorter than that
// gives an empty text.
QString ValorDaLinha(const QString& linha, int coluna, int tamanho) { return linha.mid(coluna - 1, tamanho); }

double NumeroDoTexto(const QString& texto) { return RotinasNumero::TextoParaValor(RotinasNumero::SoValor(texto)); }

// When several lines carry the label, the last one decides, and an unreadable date there brings
// the result back to hoje even if an earlier line gave a good one.
QDate DataMovimentoDoAnalitico(TFamiliaCaptura familia, const QStringList& analitico, const QDate& hoje) {
  const char* rotulo = familia == TFamiliaCaptura::Sweda          ? "Data de emissão...........:"
                       : familia == TFamiliaCaptura::ElginTermica ? "Data de emissao           :"
                       : familia == TFamiliaCaptura::Bematech     ? "Data de emissão"
                                                                  : nullptr;
  // Daruma and Nenhuma have no date label, so their movement date is the day passed in.
  if (!rotulo) return hoje;
  QDate data = hoje;
  for (const QString& linha : analitico) {
    // The label is a plain char literal with accents, hence the explicit UTF-8 conversion before
    // comparing.
    if (!linha.contains(QString::fromUtf8(rotulo))) continue;
    const QString texto = ValorDaLinha(linha).trimmed();
    // A printer without movement reports the empty date.
    if (familia == TFamiliaCaptura::Bematech && texto.startsWith(QLatin1String("00/00/00"))) {
      data = hoje;
      continue;
    }
    const QDate lida = dataCurtaOuLonga(texto);
    data = lida.isValid() ? lida : hoje;
  }
  return data;
}

void LerAnalitico(TFamiliaCaptura familia, const QStringList& linhas, const TContextoCaptura& contexto,
                  TColunasSint60& colunas) {
  // An empty report leaves the map as it was, without even the dates, so a failed reading does not
  // look like a capture.
  if (linhas.isEmpty()) return;
  // What every line of the family sets.
  if (familia == TFamiliaCaptura::Sweda || familia == TFamiliaCaptura::Bematech) {
    colunas[QStringLiteral("Emissao")] = contexto.Emissao;
    colunas[QStringLiteral("EmissaoHora")] = contexto.EmissaoHora;
  }
  // Daruma gets the date without the time and no movement date. ElginTermica gets its Emissao pair
  // in ler, only when the "Data de emissao" line is present.
  if (familia == TFamiliaCaptura::Daruma) colunas[QStringLiteral("Emissao")] = contexto.Emissao;
  if (familia == TFamiliaCaptura::Sweda || familia == TFamiliaCaptura::Bematech ||
      familia == TFamiliaCaptura::ElginTermica)
    colunas[QStringLiteral("dataMovimento")] = contexto.DataMovimento;
  ler(rotulosAnalitico(familia), linhas, &contexto, colunas);
}

// Fills columns that no analytic label writes, so both readings can share one map in either order.
void LerMestre(TFamiliaCaptura familia, const QStringList& linhas, TColunasSint60& colunas) {
  ler(rotulosMestre(familia), linhas, nullptr, colunas);
}
