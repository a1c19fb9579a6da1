/*
 * Decides whether the numbers in a fiscal document are well formed, by recomputing their check
 * digits or finding them in a fixed list. CNPJ, CPF, SUFRAMA, municipality and country codes each
 * have a weighted sum of their own. State registrations run through a rule table instead:
 * ValidarIE tries the rows of the state, regraAceitaIE lines the number up with a row's mask and
 * calcularDigitoIE works out each digit. RecusaInscricaoEstadual puts a cleaning step before that
 * path and turns a failure into a message. The tables are constant, so no call depends on an
 * earlier one.
 */
#include "nfe/regras/nfe_checagens.h"

#include <array>

#include "nfe/regras/nfe_chave.h"
#include "nfe/regras/nfe_texto.h"

namespace {

// The digit of character i (from 0); a non-digit raises.
int digitoFixoChecagem(const QString& t, qsizetype i) {
  const QChar c = t[i];
  if (!CaractereDigito(c)) throw ErroConversao("'" + t.toStdString() + "' is not a valid integer value");
  return c.unicode() - '0';
}

// 11 - (sum mod 11), or 0 for a remainder of 0 or 1.
int digitoModulo11Checagem(int soma) {
  // A sum of 102 leaves 3 and gives 8. Remainders 0 and 1 would give 11 and 10, which do not fit
  // in one digit, so both become 0.
  const int r = soma % 11;
  return r < 2 ? 0 : 11 - r;
}

// --- state registration rules ---------------------------------------------

struct DigitoIE {
  // One weight per position of the number padded to 14 digits. The position of the digit being
  // checked weighs 0, so a typed digit never feeds its own sum.
  std::array<int, 14> pesos;
  // Picks the formula of calcularDigitoIE: 'E' is the modulus minus the remainder, 'D' the
  // remainder itself, '0' the remainder of ten times the sum, '1' like 'E' after adding 4 * g + 5,
  // '2' like 'E' on the sum of reduced products.
  char operacao;   // 'E', 'D', '0', '1', '2'
  int modulo;
  // Tested on the leading digits of the number, not on the check digit: the first rule's prefix
  // goes with the first digit, the second rule's with the second.
  char prefixo;    // 'X' any, a digit, 'A' 0-5 or 8, 'B' 6, 7 or 9
};

// One format of registration in one state. A state may have several rows, and one accepting row is
// enough.
struct RegraIE {
  const char* uf;
  const char* mascara;  // '.' outside, 'N' data, 'X' first and 'Y' second check digit
  // The check digit to use when the formula comes to 11; operation '1' also works it into the sum.
  int g;
  DigitoIE primeiro;
  // When false, `segundo` is not looked at even if the mask has a 'Y', which is then plain data,
  // as in the RJ row.
  bool temSegundo;
  DigitoIE segundo;
  // Only for a registration written with a leading "P" (SP rural producers):
  // a plain twelve-digit number is always checked by both of its digits.
  bool soProdutorRural = false;
};

// Weights 2 to 9 counted from the right and starting over at 2, for a check digit in the last
// position.
constexpr std::array<int, 14> kPesosPadraoIE{6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2, 0};
// The same run moved one place to the left, so the last two positions stay out of the sum.
constexpr std::array<int, 14> kPesosCurtosIE{5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2, 0, 0};
constexpr DigitoIE kSemDigitoIE{{}, 'E', 11, 'X'};

// The GO rows differ only in g, so a sum divisible by 11 admits either 1 or 0 as the last digit.
// "A1" and "A2" are not states but ranges of AP numbers that ValidarIE selects. In the BA rows the
// last digit is worked out first and then enters the sum of the digit before it with weight 2.
const RegraIE kRegrasIE[] = {
    {"AC", ".....NNNNNNNNX", 0, {kPesosPadraoIE, 'E', 11, '0'}, false, kSemDigitoIE},
    {"AC", ".NNNNNNNNNNNXY", 0, {kPesosCurtosIE, 'E', 11, '0'}, true, {kPesosPadraoIE, 'E', 11, '1'}},
    {"AL", ".....NNNNNNNNX", 0, {kPesosPadraoIE, '0', 11, '2'}, false, kSemDigitoIE},
    {"A1", ".....NNNNNNNNX", 0, {kPesosPadraoIE, '1', 11, '0'}, false, kSemDigitoIE},
    {"AP", ".....NNNNNNNNX", 1, {kPesosPadraoIE, '1', 11, '0'}, false, kSemDigitoIE},
    {"A2", ".....NNNNNNNNX", 0, {kPesosPadraoIE, 'E', 11, '0'}, false, kSemDigitoIE},
    {"AM", ".....NNNNNNNNX", 0, {kPesosPadraoIE, 'E', 11, '0'}, false, kSemDigitoIE},
    {"BA", "......NNNNNNYX", 0, {kPesosCurtosIE, 'E', 10, 'A'}, true,
     {{6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 0, 2}, 'E', 10, 'X'}},
    {"BA", "......NNNNNNYX", 0, {kPesosCurtosIE, 'E', 11, 'B'}, true,
     {{6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 0, 2}, 'E', 11, 'X'}},
    {"CE", ".....NNNNNNNNX", 0, {kPesosPadraoIE, 'E', 11, '0'}, false, kSemDigitoIE},
    {"DF", ".NNNNNNNNNNNXY", 0, {kPesosCurtosIE, 'E', 11, '0'}, true, {kPesosPadraoIE, 'E', 11, '7'}},
    {"ES", ".....NNNNNNNNX", 0, {kPesosPadraoIE, 'E', 11, '0'}, false, kSemDigitoIE},
    {"GO", ".....NNNNNNNNX", 1, {kPesosPadraoIE, 'E', 11, '1'}, false, kSemDigitoIE},
    {"GO", ".....NNNNNNNNX", 0, {kPesosPadraoIE, 'E', 11, '1'}, false, kSemDigitoIE},
    {"MA", ".....NNNNNNNNX", 0, {kPesosPadraoIE, 'E', 11, '1'}, false, kSemDigitoIE},
    {"MT", "...NNNNNNNNNNX", 0, {kPesosPadraoIE, 'E', 11, 'X'}, false, kSemDigitoIE},
    {"MS", ".....NNNNNNNNX", 0, {kPesosPadraoIE, 'E', 11, '2'}, false, kSemDigitoIE},
    {"MG", ".NNNNNNNNNNNXY", 0, {{0, 1, 2, 1, 1, 2, 1, 2, 1, 2, 1, 2, 0, 0}, '2', 10, 'X'}, true,
     {{0, 3, 2, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 0}, 'E', 11, 'X'}},
    {"PA", ".....NNNNNNNNX", 0, {kPesosPadraoIE, 'E', 11, '1'}, false, kSemDigitoIE},
    {"PB", ".....NNNNNNNNX", 0, {kPesosPadraoIE, 'E', 11, '1'}, false, kSemDigitoIE},
    {"PR", "....NNNNNNNNXY", 0, {{7, 6, 5, 4, 3, 2, 7, 6, 5, 4, 3, 2, 0, 0}, 'E', 11, 'X'}, true,
     {{8, 7, 6, 5, 4, 3, 2, 7, 6, 5, 4, 3, 2, 0}, 'E', 11, 'X'}},
    {"PE", "NNNNNNNNNNNNNX", 1, {{5, 4, 3, 2, 1, 9, 8, 7, 6, 5, 4, 3, 2, 0}, 'E', 11, '1'}, false, kSemDigitoIE},
    {"PI", ".....NNNNNNNNX", 0, {kPesosPadraoIE, 'E', 11, '1'}, false, kSemDigitoIE},
    {"RJ", "......NNNNNNYX", 0, {{8, 7, 6, 5, 4, 3, 2, 7, 6, 5, 4, 3, 2, 0}, 'E', 11, 'X'}, false, kSemDigitoIE},
    {"RN", ".....NNNNNNNNX", 0, {kPesosPadraoIE, '0', 11, '2'}, false, kSemDigitoIE},
    {"RS", "....NNNNNNNNNX", 0, {kPesosPadraoIE, 'E', 11, 'X'}, false, kSemDigitoIE},
    {"RO", ".....NNNNNNNNX", 1, {{0, 0, 0, 0, 0, 0, 0, 0, 6, 5, 4, 3, 2, 0}, 'E', 11, 'X'}, false, kSemDigitoIE},
    {"RO", "NNNNNNNNNNNNNX", 1, {kPesosPadraoIE, 'E', 11, 'X'}, false, kSemDigitoIE},
    {"RR", ".....NNNNNNNNX", 0, {{0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 0}, 'D', 9, '2'}, false, kSemDigitoIE},
    {"SC", ".....NNNNNNNNX", 0, {kPesosPadraoIE, 'E', 11, 'X'}, false, kSemDigitoIE},
    {"SP", "..NNNNNNNNXNNY", 0, {{0, 0, 1, 3, 4, 5, 6, 7, 8, 10, 0, 0, 0, 0}, 'D', 11, 'X'}, true,
     {{0, 0, 3, 2, 10, 9, 8, 7, 6, 5, 4, 3, 2, 0}, 'D', 11, 'X'}},
    {"SP", "..NNNNNNNNXNNN", 0, {{0, 0, 1, 3, 4, 5, 6, 7, 8, 10, 0, 0, 0, 0}, 'D', 11, 'X'}, false, kSemDigitoIE,
     true},
    {"SE", ".....NNNNNNNNX", 0, {kPesosPadraoIE, 'E', 11, 'X'}, false, kSemDigitoIE},
    {"TO", "...NNNNNNNNNNX", 0, {{0, 0, 0, 9, 8, 0, 0, 7, 6, 5, 4, 3, 2, 0}, 'E', 11, '2'}, false, kSemDigitoIE},
    {"TO", ".....NNNNNNNNX", 0, {{0, 0, 0, 0, 0, 9, 8, 7, 6, 5, 4, 3, 2, 0}, 'E', 11, 'X'}, false, kSemDigitoIE},
    {"PE", ".....NNNNNNNXY", 0, {{0, 0, 0, 0, 0, 8, 7, 6, 5, 4, 3, 2, 0, 0}, 'E', 11, 'X'}, true,
     {{0, 0, 0, 0, 0, 9, 8, 7, 6, 5, 4, 3, 2, 0}, 'E', 11, 'X'}},
    {"RN", "....NNNNNNNNNX", 0, {{0, 0, 0, 0, 10, 9, 8, 7, 6, 5, 4, 3, 2, 0}, '0', 11, '2'}, false, kSemDigitoIE},
};

// A rule that is not one of the letters is itself the digit required: '7' accepts a 7 and nothing
// else.
bool prefixoAceitoIE(char regra, QChar c) {
  const int d = c.unicode() - '0';
  switch (regra) {
    case 'X': return true;
    case 'A': return (d >= 0 && d <= 5) || d == 8;
    case 'B': return d == 6 || d == 7 || d == 9;
    default: return d == regra - '0';
  }
}

// Needs exactly 14 digits, which regraAceitaIE provides by padding. For CE, 060000015 becomes
// 00000060000015: 6 * 8 + 1 * 2 = 50, 50 mod 11 = 6, and 11 - 6 = 5 is the last digit.
int calcularDigitoIE(const DigitoIE& regra, int g, const QString& numero14) {
  int s = 0, s2 = 0;
  for (int i = 0; i < 14; ++i) {
    const int p = (numero14[i].unicode() - '0') * regra.pesos[size_t(i)];
    s += p;
    // For a two-digit product up to 18, taking 9 off equals adding its digits: 14 becomes 5.
    // Operation '2' alone reads this sum.
    s2 += p > 9 ? p - 9 : p;
  }
  const int m = regra.modulo;
  int d = 0;
  switch (regra.operacao) {
    case 'E': d = m - s % m; break;
    case 'D': d = s % m; break;
    case '0': d = (s * 10) % m; break;
    case '1': d = m - (s + 4 * g + 5) % m; break;
    case '2': d = m - s2 % m; break;
  }
  // The SP number 110042490114 has a first sum of 164, which leaves 10, so its ninth digit is 0.
  if (d == 10) return 0;
  if (d == 11) return g;
  return d;
}

bool regraAceitaIE(const RegraIE& regra, const QString& ie, bool ignorarPrefixo) {
  if (regra.soProdutorRural && !ie.startsWith(QLatin1Char('P'))) return false;
  const QString mascara = QString::fromLatin1(regra.mascara);
  const int tamanho = int(14 - mascara.count(QLatin1Char('.')));
  QString digitos = SomenteNumeros(ie.left(30));
  // Too many digits are refused, but missing ones count as leading zeros lost in typing: 60000015
  // is checked as 060000015 under a nine-digit mask. The prefix test needs the number at the
  // state's own length, the weights need it at 14.
  if (digitos.size() > tamanho) return false;
  const QString significativos = QString(tamanho - digitos.size(), QLatin1Char('0')) + digitos;
  const QString numero = QString(14 - tamanho, QLatin1Char('0')) + significativos;
  for (int k = 0; k < (regra.temSegundo ? 2 : 1); ++k) {
    const DigitoIE& d = k == 0 ? regra.primeiro : regra.segundo;
    if (!ignorarPrefixo && !prefixoAceitoIE(d.prefixo, significativos[k])) return false;
    const qsizetype posicao = mascara.indexOf(QLatin1Char(k == 0 ? 'X' : 'Y'));
    if (calcularDigitoIE(d, regra.g, numero) != numero[posicao].unicode() - '0') return false;
  }
  return true;
}

// --- fixed lists ----------------------------------------------------------

const QString kMunicipiosExcecao = QStringLiteral("|2201919|2202251|2201988|2611533|3117836|3152131|4305871|5203939|5203962|");

// Items are stored without the dot and without a leading zero, so 1.01 is 101 and 14.01 is 1401.
const QString kItensListaServico = QStringLiteral(
    "|101|102|103|104|105|106|107|108|201|302|303||304|305|401|402|403|404|405|406|407|408|409||410|411|412|413|"
    "414|415|416|417|418|419|420||421|422|423|501|502|503|504|505|506|507|508||509|601|602|603|604|605|701|702|"
    "703|704|705||706|707|708|709|710|711|712|713|716|717|718||719|720|721|722|801|802|901|902|903||1001|1002|"
    "1003|1004|1005|1006|1007|1008|1009|1010|1101||1102|1103|1104|1201|1202|1203|1204|1205|1206|1207|1208||1209|"
    "1210|1211|1212|1213|1214|1215|1216|1217|1302|1303||1304|1305|1401|1402|1403|1404|1405|1406|1407|1408|1409||"
    "1410|1411|1412|1413|1501|1502|1503|1504|1505|1506|1507||1508|1509|1510|1511|1512|1513|1514|1515|1516|1517|"
    "1518||1601|1701|1702|1703|1704|1705|1706|1708|1709|1710|1711||1712|1713|1714|1715|1716|1717|1718|1719|1720|"
    "1721|1722||1723|1724|1801|1901|2001|2002|2003|2101|2201|2301|2401||2501|2502|2503|2504|2601|2701|2801|2901|"
    "3001|3101|3201||3301|3401|3501|3601|3701|3801|3901|4001|");

// Codes are kept at four digits with their leading zeros, which is why ValidarCodigoPais pads the
// number before looking it up.
const QString kPaises = QStringLiteral(
    "|0132|7560|0175|0230|0370|0400|0418|0434|0477|0531|0590|0639|0647|0655|0698|0728|0736|0779|0809|0817|0833|"
    "0850|0876|0884|2291|0906|0973|0981|1015|1058|1082|1112|0310|1155|1198|1279|1457|1414|1490|1511|1546|1376|"
    "1538|7889|1589|1600|1635|5118|7412|1651|1694|1732|1775|8885|1830|1872|1902|1937|1961|1988|1953|1996|2321|"
    "7838|2356|2402|6874|2445|2399|2437|2470|2461|2453|2496|2518|2534|2550|2593|8702|2674|2712|1619|2755|2810|"
    "2852|2895|2917|2933|2976|3018|3050|3093|3131|3174|1504|3379|3255|3298|3344|3310|3417|3450|3514|3557|3573|"
    "3611|3654|3727|3697|3751|3794|3832|3867|3913|3999|1508|3964|4030|4111|4200|4235|4260|4278|4316|4340|4383|"
    "4405|4421|4456|4472|4499|4502|4525|4553|4588|4618|4642|4677|3595|4723|4740|4766|4774|4855|4880|4936|0930|"
    "4995|4901|5053|4944|4952|4979|4985|5010|5070|5088|5177|5215|5258|5282|5312|5355|5380|5428|5487|5568|5665|"
    "5738|5754|5800|5452|5762|5860|5894|5932|5991|6033|6114|6076|6238|6254|6289|6408|6475|6602|6700|6750|6769|"
    "6858|6781|6777|6904|6912|6971|7102|7153|6955|7005|7056|7285|7358|7370|7315|7447|7480|7501|7544|7595|7641|"
    "7676|7706|7722|7765|7803|7919|7820|7951|8001|8109|8052|8150|8206|8230|8249|8273|8281|8311|8338|8451|8478|"
    "5517|8486|8508|8583|8630|8664|8737|8907|6653|");

// The bars on both sides force a match of a whole entry: "10" is not found inside "|101|".
bool naListaChecagem(const QString& lista, const QString& valor) {
  return lista.contains(QLatin1Char('|') + valor + QLatin1Char('|'));
}

}  // namespace

// For 11222333000181 the first sum is 102, giving 8, and the second is 120, giving 1. The length
// is tested first, so a text of another size returns false without raising.
bool ValidarCNPJ(const QString& cnpj) {
  if (cnpj.size() != 14) return false;
  static constexpr int pesos[13] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
  int s1 = 0, s2 = 0;
  for (int i = 0; i < 12; ++i) s1 += digitoFixoChecagem(cnpj, i) * pesos[i + 1];
  // The thirteenth digit enters as typed, not as computed. If it is wrong the comparison below
  // fails anyway.
  for (int i = 0; i < 13; ++i) s2 += digitoFixoChecagem(cnpj, i) * pesos[i];
  const int d1 = digitoModulo11Checagem(s1);
  const int d2 = digitoModulo11Checagem(s2);
  return digitoFixoChecagem(cnpj, 12) * 10 + digitoFixoChecagem(cnpj, 13) == d1 * 10 + d2;
}

bool ValidarCPF(const QString& cpf) {
  if (cpf.size() != 11) return false;
  int s1 = 0, s2 = 0;
  for (int i = 0; i < 9; ++i) {
    s1 += digitoFixoChecagem(cpf, i) * (10 - i);
    s2 += digitoFixoChecagem(cpf, i) * (11 - i);
  }
  const int d1 = digitoModulo11Checagem(s1);
  // The loop gives weights 11 to 3, and the computed first digit adds weight 2. For 111444777 the
  // first sum is 162, giving 3; the second is 198 + 6 = 204, giving 5.
  const int d2 = digitoModulo11Checagem(s2 + 2 * d1);
  return digitoFixoChecagem(cpf, 9) * 10 + digitoFixoChecagem(cpf, 10) == d1 * 10 + d2;
}

bool ValidarIE(const QString& ie, const QString& uf, bool ignorarPrefixo) {
  const QString t = ie.toUpper().trimmed();
  if (t == QLatin1String("ISENTO") || t == QLatin1String("EM ANDAMENTO")) return true;
  // A filled number of a foreign party goes on to the table, which has no "EX" row, and so is
  // refused.
  if (uf == QLatin1String("EX") && (t.isEmpty() || t == QLatin1String("00000000000000"))) return true;
  if (t.isEmpty()) return false;
  QString estado = uf;
  if (estado == QLatin1String("AP")) {
    bool ok = false;
    // The number is compared as a whole, check digit included, so an AP registration still
    // carrying mask marks raises here.
    const qint64 n = t.toLongLong(&ok);
    if (!ok) throw ErroConversao("'" + t.toStdString() + "' is not a valid integer value");
    // Three ranges with rules of their own.
    if (n <= 30170009) estado = QStringLiteral("A1");
    else if (n >= 30190230) estado = QStringLiteral("A2");
  }
  for (const RegraIE& regra : kRegrasIE)
    if (estado == QLatin1String(regra.uf) && regraAceitaIE(regra, t, ignorarPrefixo)) return true;
  return false;
}

QString RecusaInscricaoEstadual(const QString& ie, const QString& uf) {
  const QString t = ie.trimmed();
  QString numero = t.toUpper();
  const bool semNumero = numero == QLatin1String("ISENTO") || numero == QLatin1String("EM ANDAMENTO");
  // Blank and exempt texts are accepted before the state is looked at, so they pass even with no
  // state filled in.
  if (t.isEmpty() || semNumero) return QString();
  const QString estado = uf.trimmed().toUpper();
  if (estado.isEmpty())
    return QStringLiteral(", a Inscrição Estadual [") + t +
           QStringLiteral("] só pode ser conferida com a sigla do estado preenchida. Verifique !!!");
  const QString recusa = QStringLiteral(", Inscrição Estadual [") + t + QStringLiteral("] inválida para o estado ") +
                         estado + QStringLiteral(": confira os números e o dígito verificador, ou use ISENTO. Verifique !!!");
  // The number is checked on its digits (and the leading "P" of a rural
  // producer of SP); besides them only the marks of a state's mask.
  const QString digitado = numero;
  // Rebuilt without marks, since ValidarIE would raise on them for AP. A "P" survives only as the
  // first character for SP.
  numero.clear();
  for (qsizetype i = 0; i < digitado.size(); ++i) {
    const QChar c = digitado[i];
    if (CaractereDigito(c) || (i == 0 && c == QLatin1Char('P') && estado == QLatin1String("SP")))
      numero += c;
    else if (!QStringLiteral(".-/ ").contains(c))
      return recusa;
  }
  // Zeros alone pass the check digits of every state, yet are no number.
  bool soZeros = true;
  // A text made of marks alone leaves `numero` empty and is refused here too.
  for (QChar c : numero) soZeros = soZeros && (c == QLatin1Char('0') || c == QLatin1Char('P'));
  if (soZeros) return recusa;
  // Only digits reach ValidarIE for AP, but a run too long for 64 bits still raises, and it
  // becomes the ordinary refusal.
  try {
    if (ValidarIE(numero, estado)) return QString();
  } catch (const ErroConversao&) {
    // Not a number of that state.
  }
  return recusa;
}

bool ValidarCodigoMunicipio(int codigo) {
  if (codigo == 9999999) return true;
  const QString t = QString::number(codigo);
  // The listed municipalities carry a digit that the formula does not give. For 220191 the sum is
  // 19 and the formula gives 1, yet the accepted code is 2201919, so the list decides alone.
  if (kMunicipiosExcecao.contains(QLatin1Char('|') + t.left(6))) return naListaChecagem(kMunicipiosExcecao, t);
  if (t.size() != 7 || !ValidarCodigoUF(t.left(2).toInt()) || t.mid(2, 4) == QLatin1String("0000")) return false;
  static constexpr int pesos[7] = {1, 2, 1, 2, 1, 2, 0};
  int soma = 0;
  for (int i = 0; i < 7; ++i) {
    const int p = (t[i].unicode() - '0') * pesos[i];
    // Products of two digits count as the sum of their digits. For 3550308 the sum is 3 + 1 + 5 +
    // 0 + 3 + 0 = 12, and 10 - 2 = 8 is the last digit.
    soma += p >= 10 ? p / 10 + p % 10 : p;
  }
  const int r = soma % 10;
  return (r == 0 ? 0 : 10 - r) == t[6].unicode() - '0';
}

bool ValidarCodigoPais(int codigo) {
  const QString t = NumeroComZeros(codigo, 4);
  // The list goes first because some of its codes fail the formula: 1504 would need a final 3. A
  // code outside the list still passes when its digit is right, as 1058 would by 4 + 10 = 14,
  // remainder 3, digit 8.
  if (naListaChecagem(kPaises, t)) return true;
  if (!TodosDigitos(t)) return false;
  auto d = [&t](int i) { return t[i].unicode() - '0'; };
  const int r = (4 * d(0) + 3 * d(1) + 2 * d(2)) % 11;
  return (r < 2 ? 0 : 11 - r) == d(3);
}

bool ValidarSUFRAMA(const QString& suframa) {
  const QString d = SomenteNumeros(suframa);
  if (d.size() < 9) return false;
  int soma = 0;
  // Weights 9 down to 2: 10000000 sums 9 and takes the digit 2. Results 10 and 11 become 0.
  for (int i = 0; i < 8; ++i) soma += (d[i].unicode() - '0') * (9 - i);
  int esperado = 11 - soma % 11;
  if (esperado >= 10) esperado = 0;
  return esperado == d[8].unicode() - '0';
}

bool ValidarItemListaServico(int codigo) { return naListaChecagem(kItensListaServico, QString::number(codigo)); }

bool ValidarModeloReferenciado(int modelo) { return modelo == 1; }

// Any year is accepted; "1213" fails on its month.
bool ValidarAnoMes(const QString& anoMes) {
  if (anoMes.size() != 4 || !TodosDigitos(anoMes)) return false;
  const int mes = anoMes.mid(2, 2).toInt();
  return mes >= 1 && mes <= 12;
}
