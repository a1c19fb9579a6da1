/*
 * Checks one Sintegra file held in memory and gathers its problems as Portuguese texts instead of
 * stopping at the first. A table of fields per record drives the work: each line is matched to its
 * layout, and each field goes through a test chosen by its kind. The lines are first split and
 * stored, then checked in file order, because record 10 supplies the period and identification
 * that later lines are compared with. Totals and product codes are settled last, once the whole
 * file has been counted. All of this state lives in one object created for a single run.
 */
#include "support/sintegra/verificador_sintegra.h"

#include <QDate>
#include <QFile>
#include <QSet>
#include <map>
#include <vector>

#include "support/efd/digitos_publicados.h"

namespace VerificadorSintegra {

namespace {

// Field kinds of the layout tables.
enum class Tipo {
  Numerico,   // N: digits only
  Livre,      // X: anything
  Branco,     // blanks
  Data,       // N 8 "yyyymmdd", a valid date inside the period
  // Used where the period cannot be applied: record 10's own two dates are tested before the
  // period is taken from them, and position 82 of record 71 is not held to it either.
  DataLivre,  // N 8, a valid date
  MesAno,     // N 6 "mmyyyy", a month of the period
  Cnpj,       // N 14: a CNPJ, "000" + a CPF, or zeros
  Inscricao,  // X 14: the state registration of the UF at `uf`
  Uf,         // X 2: a state abbreviation
  Produto,    // X 14: a product code (kept for record 75)
};

// One fixed-width field. {17, 14, T::Inscricao, 39} covers positions 17 to 30 and is checked by
// the rules of the state abbreviation found at positions 39 and 40.
struct Campo {
  int inicio;  // position, from 1
  int largura;
  Tipo tipo;
  int uf = 0;  // for Inscricao: the position of its UF field
};

// The layout of one record, found by the name registroDe() returns: two characters, or three for
// the subtypes of 60 and for 61R.
struct Leiaute {
  const char* registro;  // "50", "60M", ...
  std::vector<Campo> campos;
};

using T = Tipo;

// The type at positions 1 and 2, and the subtype letter at position 3 where there is one, are left
// out of the tables because they select the layout. The last field of a record ends at position
// 126, as 60M's {90, 37} does: 90 + 37 - 1 = 126. A new record needs an entry here and its
// two-character type in ordemSintegra().
const std::vector<Leiaute>& leiautesSintegra() {
  static const std::vector<Leiaute> l = {
      {"10",
       {{3, 14, T::Cnpj}, {17, 14, T::Inscricao, 96}, {31, 35, T::Livre}, {66, 30, T::Livre}, {96, 2, T::Uf},
        {98, 10, T::Numerico}, {108, 8, T::DataLivre}, {116, 8, T::DataLivre}, {124, 1, T::Livre},
        {125, 1, T::Livre}, {126, 1, T::Livre}}},
      {"11",
       {{3, 34, T::Livre}, {37, 5, T::Numerico}, {42, 22, T::Livre}, {64, 15, T::Livre}, {79, 8, T::Numerico},
        {87, 28, T::Livre}, {115, 12, T::Numerico}}},
      {"50",
       {{3, 14, T::Cnpj}, {17, 14, T::Inscricao, 39}, {31, 8, T::Data}, {39, 2, T::Uf}, {41, 2, T::Numerico},
        {43, 3, T::Livre}, {46, 6, T::Numerico}, {52, 4, T::Numerico}, {56, 1, T::Livre}, {57, 13, T::Numerico},
        {70, 13, T::Numerico}, {83, 13, T::Numerico}, {96, 13, T::Numerico}, {109, 13, T::Numerico},
        {122, 4, T::Numerico}, {126, 1, T::Livre}}},
      {"51",
       {{3, 14, T::Cnpj}, {17, 14, T::Inscricao, 39}, {31, 8, T::Data}, {39, 2, T::Uf}, {41, 3, T::Livre},
        {44, 6, T::Numerico}, {50, 4, T::Numerico}, {54, 13, T::Numerico}, {67, 13, T::Numerico},
        {80, 13, T::Numerico}, {93, 13, T::Numerico}, {106, 20, T::Branco}, {126, 1, T::Livre}}},
      {"53",
       {{3, 14, T::Cnpj}, {17, 14, T::Inscricao, 39}, {31, 8, T::Data}, {39, 2, T::Uf}, {41, 2, T::Numerico},
        {43, 3, T::Livre}, {46, 6, T::Numerico}, {52, 4, T::Numerico}, {56, 1, T::Livre}, {57, 13, T::Numerico},
        {70, 13, T::Numerico}, {83, 13, T::Numerico}, {96, 1, T::Livre}, {97, 1, T::Livre}, {98, 29, T::Branco}}},
      {"54",
       {{3, 14, T::Cnpj}, {17, 2, T::Numerico}, {19, 3, T::Livre}, {22, 6, T::Numerico}, {28, 4, T::Numerico},
        {32, 3, T::Livre}, {35, 3, T::Numerico}, {38, 14, T::Produto}, {52, 11, T::Numerico}, {63, 12, T::Numerico},
        {75, 12, T::Numerico}, {87, 12, T::Numerico}, {99, 12, T::Numerico}, {111, 12, T::Numerico},
        {123, 4, T::Numerico}}},
      {"60M",
       {{4, 8, T::Data}, {12, 20, T::Livre}, {32, 3, T::Numerico}, {35, 2, T::Livre}, {37, 6, T::Numerico},
        {43, 6, T::Numerico}, {49, 6, T::Numerico}, {55, 3, T::Numerico}, {58, 16, T::Numerico},
        {74, 16, T::Numerico}, {90, 37, T::Branco}}},
      {"60A", {{4, 8, T::Data}, {12, 20, T::Livre}, {32, 4, T::Livre}, {36, 12, T::Numerico}, {48, 79, T::Branco}}},
      {"60D",
       {{4, 8, T::Data}, {12, 20, T::Livre}, {32, 14, T::Produto}, {46, 13, T::Numerico}, {59, 16, T::Numerico},
        {75, 16, T::Numerico}, {91, 4, T::Livre}, {95, 13, T::Numerico}, {108, 19, T::Branco}}},
      {"60I",
       {{4, 8, T::Data}, {12, 20, T::Livre}, {32, 2, T::Livre}, {34, 6, T::Numerico}, {40, 3, T::Numerico},
        {43, 14, T::Produto}, {57, 13, T::Numerico}, {70, 13, T::Numerico}, {83, 12, T::Numerico}, {95, 4, T::Livre},
        {99, 12, T::Numerico}, {111, 16, T::Branco}}},
      {"60R",
       {{4, 6, T::MesAno}, {10, 14, T::Produto}, {24, 13, T::Numerico}, {37, 16, T::Numerico}, {53, 16, T::Numerico},
        {69, 4, T::Livre}, {73, 54, T::Branco}}},
      {"61",
       {{3, 14, T::Branco}, {17, 14, T::Branco}, {31, 8, T::Data}, {39, 2, T::Numerico}, {41, 3, T::Livre},
        {44, 2, T::Livre}, {46, 6, T::Numerico}, {52, 6, T::Numerico}, {58, 13, T::Numerico}, {71, 13, T::Numerico},
        {84, 12, T::Numerico}, {96, 13, T::Numerico}, {109, 13, T::Numerico}, {122, 4, T::Numerico},
        {126, 1, T::Branco}}},
      {"61R",
       {{4, 6, T::MesAno}, {10, 14, T::Produto}, {24, 13, T::Numerico}, {37, 16, T::Numerico}, {53, 16, T::Numerico},
        {69, 4, T::Numerico}, {73, 54, T::Branco}}},
      {"70",
       {{3, 14, T::Cnpj}, {17, 14, T::Inscricao, 39}, {31, 8, T::Data}, {39, 2, T::Uf}, {41, 2, T::Numerico},
        {43, 1, T::Livre}, {44, 2, T::Livre}, {46, 6, T::Numerico}, {52, 4, T::Numerico}, {56, 13, T::Numerico},
        {69, 14, T::Numerico}, {83, 14, T::Numerico}, {97, 14, T::Numerico}, {111, 14, T::Numerico},
        {125, 1, T::Numerico}, {126, 1, T::Livre}}},
      {"71",
       {{3, 14, T::Cnpj}, {17, 14, T::Inscricao, 39}, {31, 8, T::Data}, {39, 2, T::Uf}, {41, 2, T::Numerico},
        {43, 1, T::Livre}, {44, 2, T::Livre}, {46, 6, T::Numerico}, {52, 2, T::Uf}, {54, 14, T::Cnpj},
        {68, 14, T::Inscricao, 52}, {82, 8, T::DataLivre}, {90, 2, T::Livre}, {92, 3, T::Livre},
        {95, 6, T::Numerico}, {101, 14, T::Numerico}, {115, 12, T::Branco}}},
      {"74",
       {{3, 8, T::Data}, {11, 14, T::Produto}, {25, 13, T::Numerico}, {38, 13, T::Numerico}, {51, 1, T::Numerico},
        {52, 14, T::Cnpj}, {66, 14, T::Inscricao, 80}, {80, 2, T::Livre}, {82, 45, T::Branco}}},
      {"75",
       {{3, 8, T::Data}, {11, 8, T::Data}, {19, 14, T::Produto}, {33, 8, T::Livre}, {41, 53, T::Livre},
        {94, 6, T::Livre}, {100, 5, T::Numerico}, {105, 4, T::Numerico}, {109, 5, T::Numerico},
        {114, 13, T::Numerico}}},
  };
  return l;
}

// The order of the record types in the file.
const QStringList& ordemSintegra() {
  // A type's index here is its rank, so the sequence matters. Some types, such as 55 and 76, are
  // listed without having a layout: they are ranked and counted, then reported as having no known
  // layout.
  static const QStringList o = {"10", "11", "50", "51", "53", "54", "55", "56", "60", "61",
                                "70", "71", "74", "75", "76", "77", "85", "86", "88", "90"};
  return o;
}

// The state abbreviations plus "EX", which also exempts a registration from its check digits in
// verificarCampo().
const QSet<QString>& ufsSintegra() {
  static const QSet<QString> u = {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
                                  "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO", "EX"};
  return u;
}

// True for a non-empty run of ASCII digits. Empty counts as a failure so that a numeric field
// lying beyond the end of a short line is reported.
bool soDigitosSintegra(const QString& t) {
  if (t.isEmpty()) return false;
  for (const QChar c : t)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
  return true;
}

// Takes the full 14-character field. Fourteen zeros stand for no document and pass before any
// check digit is computed.
bool cnpjOuCpfValido(const QString& t) {
  if (!soDigitosSintegra(t) || t.size() != 14) return false;
  if (t == QString(14, QLatin1Char('0'))) return true;
  // A CPF has 11 digits, so in this field it carries three zeros in front; mid(3) drops them
  // before its check digits are tested.
  return DigitosPublicados::CnpjValido(t) || (t.startsWith(QLatin1String("000")) && DigitosPublicados::CpfValido(t.mid(3)));
}

// Holds the state of one file's check. executar() is meant to run once per object, since nothing
// resets the counters, flags and lists between runs.
class Verificacao {
public:
  QStringList problemas;

  void executar(const QByteArray& arquivo) {
    if (arquivo.isEmpty()) {
      problemas << QStringLiteral("arquivo vazio");
      return;
    }
    if (!arquivo.endsWith("\r\n")) problemas << QStringLiteral("a última linha não termina em CR LF");
    // Splitting at LF leaves the CR at the end of each piece, and a file that ends in LF yields
    // one extra empty piece: "A\r\nB\r\n" gives "A\r", "B\r" and "".
    const QList<QByteArray> brutas = arquivo.split('\n');
    int n = 0;
    for (const QByteArray& b : brutas) {
      // Drops just that empty last piece. An empty piece in the middle of the file is still a line
      // and is reported for its missing CR.
      if (b.isEmpty() && n == brutas.size() - 1) break;
      ++n;
      if (!b.endsWith('\r')) {
        erro(n, QStringLiteral("a linha não termina em CR LF"));
        // A badly ended line is stored too, so that line n stays at linhas[n - 1] and the grand
        // total counts it.
        linhas << QString::fromLatin1(b);
        continue;
      }
      linhas << QString::fromLatin1(b.left(b.size() - 1));
    }
    for (int i = 0; i < linhas.size(); ++i) verificarLinha(i + 1, linhas[i]);
    verificarTotais();
    // Has to wait for the last line, because records 75 come after those that use the products. A
    // code without its 75 is reported at each line that uses it.
    for (const auto& [codigo, linha] : produtosUsados)
      if (!produtos75.contains(codigo))
        erro(linha, QStringLiteral("o produto [%1] não tem registro 75").arg(codigo));
  }

private:
  QStringList linhas;
  // Null until record 10 has been read; the period tests on later dates are skipped while `inicio`
  // is not valid.
  QDate inicio, fim;
  QString cnpj10, ie10;
  // Below the first index of ordemSintegra(), so the first known type is accepted whatever its
  // rank.
  int ultimaOrdem = -1;
  bool viu60R = false, viu61R = false, viu60M = false;
  // Date and equipment text of the latest 60M, which its detail lines must repeat.
  QString chave60M;
  std::map<QString, int> contagem;  // by the two-character type
  // Line numbers from 1; the totals are read from these lines after the counting is over.
  std::vector<int> linhas90;
  QSet<QString> produtos75;
  std::vector<std::pair<QString, int>> produtosUsados;

  void erro(int linha, const QString& texto) { problemas << QStringLiteral("linha %1: %2").arg(linha).arg(texto); }

  // Converts the layout's positions from 1 into string indexes: campo(l, 3, 14) reads indexes 2 to
  // 15. On a short line the result is shorter or empty, never an access past the end.
  QString campo(const QString& l, int inicioCampo, int largura) const { return l.mid(inicioCampo - 1, largura); }

  // Type 60 is always named with its third character, so an unknown subtype can be reported. Type
  // 61 takes it just for "R", since a plain 61 has a blank there.
  static QString registroDe(const QString& l) {
    const QString t = l.left(2);
    if (t == QLatin1String("60") || (t == QLatin1String("61") && l.mid(2, 1) == QLatin1String("R"))) return l.left(3);
    return t;
  }

  // Runs once per line, in file order. A wrong length is reported but does not end the check, so
  // the fields that can be read are still tested.
  void verificarLinha(int n, const QString& l) {
    if (l.size() != 126) erro(n, QStringLiteral("%1 caracteres em vez de 126").arg(l.size()));
    const QString tipo = l.left(2);
    const int ordem = int(ordemSintegra().indexOf(tipo));
    // An unknown type has no rank and no layout, so it leaves here, before the per-type count; the
    // grand total still includes it.
    if (ordem < 0) {
      erro(n, QStringLiteral("tipo de registro desconhecido [%1]").arg(tipo));
      return;
    }
    if (ordem < ultimaOrdem) erro(n, QStringLiteral("registro %1 fora da ordem").arg(tipo));
    // Keeps the highest rank seen, so one misplaced line does not lower the bar: in 50, 70, 50, 54
    // both the second 50 and the 54 are reported. Equal ranks pass, as a type may fill many lines.
    ultimaOrdem = std::max(ultimaOrdem, ordem);
    if (n == 1 && tipo != QLatin1String("10")) erro(n, QStringLiteral("o arquivo não começa pelo registro 10"));
    if (n == 2 && tipo != QLatin1String("11")) erro(n, QStringLiteral("o segundo registro não é o 11"));
    if (n > 2 && (tipo == QLatin1String("10") || tipo == QLatin1String("11")))
      erro(n, QStringLiteral("registro %1 repetido").arg(tipo));
    ++contagem[tipo];
    // Set aside for verificarTotais(), because the totals can be compared only after all lines are
    // counted.
    if (tipo == QLatin1String("90")) {
      linhas90.push_back(n);
      return;
    }
    if (!linhas90.empty()) erro(n, QStringLiteral("registro depois do 90"));
    const QString registro = registroDe(l);
    verificarSubtipos(n, l, registro);
    const Leiaute* leiaute = nullptr;
    for (const Leiaute& c : leiautesSintegra())
      if (registro == QLatin1String(c.registro)) leiaute = &c;
    if (!leiaute) {
      erro(n, QStringLiteral("registro %1 sem leiaute conhecido").arg(registro));
      return;
    }
    for (const Campo& c : leiaute->campos) verificarCampo(n, l, registro, c);
    // Done after the field loop, so the period and identification kept here serve the records that
    // follow.
    if (registro == QLatin1String("10")) {
      inicio = QDate::fromString(campo(l, 108, 8), QStringLiteral("yyyyMMdd"));
      fim = QDate::fromString(campo(l, 116, 8), QStringLiteral("yyyyMMdd"));
      if (inicio.isValid() && fim.isValid() && inicio > fim) erro(n, QStringLiteral("período invertido"));
      cnpj10 = campo(l, 3, 14);
      ie10 = campo(l, 17, 14);
      // The convention's codes: agreement 1-3, nature of the operations 1-3,
      // purpose of the file 1, 2, 3 or 5.
      if (!QStringLiteral("123").contains(campo(l, 124, 1)) || campo(l, 124, 1).trimmed().isEmpty())
        erro(n, QStringLiteral("código do convênio [%1] fora da tabela").arg(campo(l, 124, 1)));
      // contains() is true for an empty string, which is what a short line yields here, so the
      // second condition is needed to report a missing code.
      if (!QStringLiteral("123").contains(campo(l, 125, 1)) || campo(l, 125, 1).trimmed().isEmpty())
        erro(n, QStringLiteral("natureza das operações [%1] fora da tabela").arg(campo(l, 125, 1)));
      if (!QStringLiteral("1235").contains(campo(l, 126, 1)) || campo(l, 126, 1).trimmed().isEmpty())
        erro(n, QStringLiteral("finalidade do arquivo [%1] fora da tabela").arg(campo(l, 126, 1)));
    }
    if (registro == QLatin1String("75")) {
      // Stored with its padding, exactly as the using records store theirs: the 14 characters must
      // be identical, trailing blanks included.
      produtos75.insert(campo(l, 19, 14));
      if (campo(l, 3, 8) != inicio.toString(QStringLiteral("yyyyMMdd")) ||
          campo(l, 11, 8) != fim.toString(QStringLiteral("yyyyMMdd")))
        erro(n, QStringLiteral("datas do registro 75 diferentes do período"));
    }
  }

  // Checks the sequence inside types 60 and 61, which the rank cannot see because it compares two
  // characters. A 60M opens a group, its 60A, 60D and 60I lines follow it, and the 60R lines come
  // after all groups.
  void verificarSubtipos(int n, const QString& l, const QString& registro) {
    if (registro.startsWith(QLatin1String("60"))) {
      if (registro == QLatin1String("60M")) {
        if (viu60R) erro(n, QStringLiteral("60M depois do 60R"));
        viu60M = true;
        // Positions 4 to 31: the 8 characters of the date and the 20 after it, laid out alike in
        // 60M, 60A, 60D and 60I.
        chave60M = campo(l, 4, 28);
      } else if (registro == QLatin1String("60A") || registro == QLatin1String("60D") || registro == QLatin1String("60I")) {
        if (!viu60M || viu60R) erro(n, QStringLiteral("%1 fora de um 60M").arg(registro));
        else if (campo(l, 4, 28) != chave60M) erro(n, QStringLiteral("%1 de outro dia ou equipamento que o 60M").arg(registro));
      } else if (registro == QLatin1String("60R")) {
        viu60R = true;
      } else {
        erro(n, QStringLiteral("subtipo de 60 desconhecido [%1]").arg(registro));
      }
    }
    if (registro == QLatin1String("61R")) viu61R = true;
    else if (registro == QLatin1String("61") && viu61R) erro(n, QStringLiteral("61 depois do 61R"));
  }

  // Tests one field by its kind. The message names the record and starting position, which
  // identify the entry in the layout table.
  void verificarCampo(int n, const QString& l, const QString& registro, const Campo& c) {
    const QString v = campo(l, c.inicio, c.largura);
    const QString nome = QStringLiteral("registro %1, posição %2").arg(registro).arg(c.inicio);
    switch (c.tipo) {
      case T::Livre:
        break;
      case T::Numerico:
        if (!soDigitosSintegra(v)) erro(n, nome + QStringLiteral(": numérico com [%1]").arg(v));
        break;
      case T::Branco:
        if (!v.trimmed().isEmpty()) erro(n, nome + QStringLiteral(": devia estar em branco"));
        break;
      case T::Data:
      case T::DataLivre: {
        const QDate d = QDate::fromString(v, QStringLiteral("yyyyMMdd"));
        if (!soDigitosSintegra(v) || !d.isValid()) erro(n, nome + QStringLiteral(": data inválida [%1]").arg(v));
        else if (c.tipo == T::Data && inicio.isValid() && (d < inicio || d > fim))
          erro(n, nome + QStringLiteral(": data fora do período [%1]").arg(v));
        break;
      }
      // Accepts a month that overlaps the period, even partly. For 15/03 to 14/04, "03" gives
      // 01/03, whose next month starts after 15/03, and passes; "02" ends before the period, and
      // "05" starts after it.
      case T::MesAno: {
        const QDate d = QDate::fromString(QStringLiteral("01") + v, QStringLiteral("ddMMyyyy"));
        if (!soDigitosSintegra(v) || !d.isValid()) erro(n, nome + QStringLiteral(": mês inválido [%1]").arg(v));
        else if (inicio.isValid() && (d > fim || d.addMonths(1) <= inicio))
          erro(n, nome + QStringLiteral(": mês fora do período [%1]").arg(v));
        break;
      }
      case T::Cnpj:
        if (!cnpjOuCpfValido(v)) erro(n, nome + QStringLiteral(": CNPJ/CPF inválido [%1]").arg(v));
        break;
      case T::Uf:
        if (!ufsSintegra().contains(v)) erro(n, nome + QStringLiteral(": UF inválida [%1]").arg(v));
        break;
      case T::Produto:
        // A filled code is noted with its line for the later search among records 75; a blank one
        // is reported here and not searched.
        if (v.trimmed().isEmpty()) erro(n, nome + QStringLiteral(": código do produto em branco"));
        else produtosUsados.emplace_back(v, n);
        break;
      case T::Inscricao: {
        const QString ie = v.trimmed();
        const QString uf = campo(l, c.uf, 2);
        // The CNPJ field sits just before the registration in every record.
        const QString documento = campo(l, c.inicio - 14, 14);
        // An exempt or foreign party has no state registration to compute, so this comes before
        // the blank, alignment and check digit tests.
        if (ie.compare(QLatin1String("ISENTO"), Qt::CaseInsensitive) == 0 || uf == QLatin1String("EX")) break;
        if (ie.isEmpty()) {
          // A blank registration is accepted only when the document before it is blank or all
          // zeros, that is, when no party is identified.
          if (documento.trimmed().isEmpty() || documento == QString(14, QLatin1Char('0'))) break;
          erro(n, nome + QStringLiteral(": inscrição estadual em branco"));
          break;
        }
        // Rebuilds the field as it should be, text first and blanks after, so leading blanks are
        // caught. The check digits are then tested on the trimmed text, apart from the alignment.
        if (v != ie.leftJustified(14, QLatin1Char(' ')))
          erro(n, nome + QStringLiteral(": inscrição não alinhada à esquerda [%1]").arg(v));
        if (!DigitosPublicados::IeValida(uf, ie))
          erro(n, nome + QStringLiteral(": inscrição estadual inválida para %1 [%2]").arg(uf, ie));
        break;
      }
    }
  }

  // Compares what the type-90 lines declare with what was counted. It reads all those lines before
  // comparing, since the totals may be spread over several of them.
  void verificarTotais() {
    if (linhas90.empty()) {
      problemas << QStringLiteral("o arquivo não tem registro 90");
      return;
    }
    std::map<QString, int> declarados;
    // Stays at -1 when no "99" total is read, a value no file can match, so its absence is
    // reported.
    int total = -1;
    const int qtd90 = int(linhas90.size());
    for (int n : linhas90) {
      const QString& l = linhas[n - 1];
      // The length was already reported, and the fixed positions below would not be reliable on
      // such a line.
      if (l.size() != 126) continue;
      if (campo(l, 3, 14) != cnpj10) erro(n, QStringLiteral("CNPJ do 90 diferente do 10"));
      if (campo(l, 17, 14) != ie10) erro(n, QStringLiteral("inscrição do 90 diferente do 10"));
      if (campo(l, 126, 1) != QString::number(qtd90))
        erro(n, QStringLiteral("a posição 126 diz %1 linhas 90, há %2").arg(campo(l, 126, 1)).arg(qtd90));
      // Nine totals of 10 characters, starting at positions 31, 41 and so on up to 111, which ends
      // at 120.
      for (int p = 31; p + 10 <= 126; p += 10) {
        const QString par = campo(l, p, 10);
        if (par.trimmed().isEmpty()) {
          // The first blank total ends the list, so whatever is left up to position 120 must be
          // blank as well.
          if (!campo(l, p, 121 - p).trimmed().isEmpty()) erro(n, QStringLiteral("totais do 90 com brancos no meio"));
          break;
        }
        // Two characters of type and eight of quantity: "5000000012" declares 12 lines of type 50.
        const QString tipo = par.left(2);
        const QString qtd = par.mid(2);
        if (!soDigitosSintegra(tipo) || !soDigitosSintegra(qtd)) {
          erro(n, QStringLiteral("total do 90 inválido [%1]").arg(par));
          continue;
        }
        if (tipo == QLatin1String("99")) {
          if (n != linhas90.back()) erro(n, QStringLiteral("o total geral \"99\" não está na última linha 90"));
          total = qtd.toInt();
        } else {
          if (declarados.count(tipo)) erro(n, QStringLiteral("tipo %1 totalizado duas vezes").arg(tipo));
          declarados[tipo] = qtd.toInt();
        }
      }
      if (!campo(l, 121, 5).trimmed().isEmpty())
        erro(n, QStringLiteral("posições 121 a 125 do 90 devem estar em branco"));
    }
    // The grand total covers the whole file, with records 10, 11 and the type-90 lines themselves
    // included.
    if (total != linhas.size())
      problemas << QStringLiteral("o 90 totaliza %1 linhas, o arquivo tem %2").arg(total).arg(linhas.size());
    for (const auto& [tipo, qtd] : contagem) {
      // These three need no total of their own; they enter through the grand total.
      if (tipo == QLatin1String("10") || tipo == QLatin1String("11") || tipo == QLatin1String("90")) continue;
      const auto d = declarados.find(tipo);
      if (d == declarados.end()) problemas << QStringLiteral("o tipo %1 tem %2 linhas e não está no 90").arg(tipo).arg(qtd);
      else if (d->second != qtd)
        problemas << QStringLiteral("o 90 dá %1 linhas do tipo %2, o arquivo tem %3").arg(d->second).arg(tipo).arg(qtd);
    }
    // The reverse comparison: a total for a type with no line in the file is reported, even when
    // it declares zero.
    for (const auto& [tipo, qtd] : declarados)
      if (!contagem.count(tipo)) problemas << QStringLiteral("o 90 totaliza o tipo %1 que o arquivo não tem").arg(tipo);
  }
};

}  // namespace

QStringList Verificar(const QByteArray& arquivo) {
  Verificacao v;
  v.executar(arquivo);
  return v.problemas;
}

QStringList VerificarArquivo(const QString& caminho) {
  QFile f(caminho);
  // An unreadable file gives one problem and not an empty list, which would read as a file that
  // follows the layout.
  if (!f.open(QIODevice::ReadOnly)) return {QStringLiteral("arquivo não encontrado: ") + caminho};
  return Verificar(f.readAll());
}

}  // namespace VerificadorSintegra
