// An independent checker of boleto barcodes and digitable lines, typed from
// FEBRABAN's published layout and from each bank's free-field table. It
// shares no code with the program: it rebuilds what a title's barcode must
// be, says what is wrong with a given barcode and line, and decodes
// Interleaved 2 of 5 bars measured on a printed page.
//
// Barcode (44): bank (3), currency "9", general digit (modulo 11, weights 2
// to 9 from the right over the other 43 digits, 11 - remainder, with 0, 10
// and 11 giving 1), due-date factor (4: days since 07/10/1997; from
// 22/02/2025 on it starts again at 1000), value in centavos (10), free
// field (25).
// Line (47): [bank+currency+free 1-5]+mod10 [free 6-15]+mod10
// [free 16-25]+mod10, general digit, factor+value; each of the first three
// fields split by a full stop after its fifth digit.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace conferencia_boleto {

// A title as the banks' tables read it.
struct Titulo {
  std::string Banco;  // "237"
  int Ano = 0, Mes = 0, Dia = 0;  // due date; 0: none
  std::int64_t Centavos = 0;
  std::string Agencia, Conta, DigitoConta, Carteira, NossoNumero, Convenio, Cedente, DigitoCedente;
};

inline std::string zeros(const std::string& s, size_t n) {
  if (s.size() >= n) return s.substr(s.size() - n);
  return std::string(n - s.size(), '0') + s;
}

inline int mod10(const std::string& d) {
  int soma = 0, peso = 2;
  for (size_t i = d.size(); i-- > 0;) {
    const int p = (d[i] - '0') * peso;
    soma += p / 10 + p % 10;
    peso = 3 - peso;
  }
  return (10 - soma % 10) % 10;
}

inline int soma11(const std::string& d, int pesoMaximo) {
  int soma = 0, peso = 2;
  for (size_t i = d.size(); i-- > 0;) {
    soma += (d[i] - '0') * peso;
    peso = peso == pesoMaximo ? 2 : peso + 1;
  }
  return soma;
}

// The usual nosso-número digit: 11 - remainder, 0 for 10 and 11.
inline int dv11(const std::string& d) {
  const int r = 11 - soma11(d, 9) % 11;
  return r > 9 ? 0 : r;
}

inline int dvGeral(const std::string& semDigito) {
  const int r = 11 - soma11(semDigito, 9) % 11;
  return (r == 0 || r == 10 || r == 11) ? 1 : r;
}

// Days from 1 January 1970 (proleptic Gregorian).
inline std::int64_t diaCivil(int a, int m, int d) {
  a -= m <= 2;
  const std::int64_t era = (a >= 0 ? a : a - 399) / 400;
  const unsigned ano = unsigned(a - era * 400);
  const unsigned doy = unsigned((153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1);
  const unsigned doe = ano * 365 + ano / 4 - ano / 100 + doy;
  return era * 146097 + std::int64_t(doe) - 719468;
}

inline const std::int64_t kBase = diaCivil(1997, 10, 7);
inline const std::int64_t kReinicio = diaCivil(2025, 2, 22);  // factor 1000 again

inline std::string fator(const Titulo& t) {
  if (t.Ano == 0) return "0000";
  const std::int64_t dia = diaCivil(t.Ano, t.Mes, t.Dia);
  const std::int64_t f = dia < kReinicio ? dia - kBase : 1000 + (dia - kReinicio) % 9000;
  return zeros(std::to_string(f), 4);
}

// The due dates a factor may stand for, the one nearest a reference day.
inline std::int64_t diaDoFator(int f, std::int64_t referencia) {
  std::int64_t melhor = kBase + f;
  for (std::int64_t ciclo = 0; ciclo < 4; ++ciclo) {
    const std::int64_t dia = kReinicio + (f - 1000) + ciclo * 9000;
    if (f >= 1000 && std::llabs(dia - referencia) < std::llabs(melhor - referencia)) melhor = dia;
  }
  return melhor;
}

inline std::string dvNossoNumero(const Titulo& t) {
  const std::string& b = t.Banco;
  if (b == "001") return std::to_string(dv11(zeros(t.NossoNumero, 11)));
  if (b == "104") return std::to_string(dv11(zeros(t.NossoNumero, 10)));
  if (b == "409") return std::to_string(dv11(zeros(t.NossoNumero, 14)));
  if (b == "033") return std::to_string(dv11(zeros(t.NossoNumero, 12)));
  if (b == "453") return t.DigitoCedente;
  if (b == "237") {
    const int r = soma11(zeros(t.Carteira, 2) + zeros(t.NossoNumero, 11), 7) % 11;
    return r == 1 ? "P" : std::to_string(r == 0 ? 0 : 11 - r);
  }
  if (b == "275" || b == "356")
    return std::to_string(mod10(zeros(t.NossoNumero, 15) + zeros(t.Agencia, 4) + zeros(t.Conta, 7)));
  if (b == "341")
    return std::to_string(
        mod10(zeros(t.Agencia, 4) + zeros(t.Conta, 5) + zeros(t.Carteira, 3) + zeros(t.NossoNumero, 8)));
  if (b == "399") {
    const std::string nn = zeros(t.NossoNumero, 13);
    const std::string d1 = std::to_string(dv11(nn));
    const bool comData = t.Ano != 0;
    std::int64_t x = std::stoll(nn + d1 + (comData ? "4" : "5")) + std::stoll(zeros(t.Cedente, 7));
    if (comData) x += t.Dia * 10000LL + t.Mes * 100LL + t.Ano % 100;
    return d1 + (comData ? "4" : "5") + std::to_string(dv11(std::to_string(x)));
  }
  return "?";
}

inline std::string campoLivre(const Titulo& t) {
  const std::string& b = t.Banco;
  const std::string dv = dvNossoNumero(t);
  if (b == "001" || b == "453") {
    const std::string c = (t.Carteira + "  ").substr(0, 2);
    const bool numeroConvenio = c == "16" || c == "17" || c == "18";
    const size_t l = t.Convenio.size();
    if (l == 7 && numeroConvenio) return "000000" + t.Convenio + zeros(t.NossoNumero, 10) + c;
    std::string numero = zeros(t.NossoNumero, 11);
    if (numeroConvenio && l <= 4) numero = zeros(t.Convenio, 4) + zeros(t.NossoNumero, 7);
    if (numeroConvenio && (l == 5 || l == 6)) numero = zeros(t.Convenio, 6) + zeros(t.NossoNumero, 5);
    return numero + zeros(t.Agencia, 4) + zeros(t.Cedente, 8) + c;
  }
  if (b == "104") return zeros(t.NossoNumero, 10) + zeros(t.Agencia, 4) + zeros(t.Cedente, 11);
  if (b == "237")
    return zeros(t.Agencia, 4) + zeros(t.Carteira, 2) + zeros(t.NossoNumero, 11) + zeros(t.Conta, 7) + "0";
  if (b == "275") return zeros(t.Agencia, 4) + zeros(t.Conta, 7) + zeros(t.DigitoConta, 1) + zeros(t.NossoNumero, 13);
  if (b == "356") return zeros(t.Agencia, 4) + zeros(t.Conta, 7) + dv + zeros(t.NossoNumero, 13);
  if (b == "341") {
    const std::string agConta = zeros(t.Agencia, 4) + zeros(t.Conta, 5);
    return zeros(t.Carteira, 3) + zeros(t.NossoNumero, 8) + dv + agConta + std::to_string(mod10(agConta)) + "000";
  }
  if (b == "399") {
    std::string juliana = "0000";
    if (t.Ano != 0) {
      const std::int64_t dia = diaCivil(t.Ano, t.Mes, t.Dia) - diaCivil(t.Ano, 1, 1) + 1;
      juliana = zeros(std::to_string(dia), 3) + std::to_string(t.Ano % 10);
    }
    return zeros(t.Cedente, 7) + zeros(t.NossoNumero, 13) + juliana + "2";
  }
  if (b == "409") return "5" + zeros(t.Cedente + t.DigitoCedente, 7) + "00" + zeros(t.NossoNumero + dv, 15);
  if (b == "033") {
    // Santander's barcode carries the nosso-número digit as (sum x 10) mod
    // 11, with 0 and 10 giving 1: it differs from the printed digit for the
    // remainders 0 and 1.
    const int r = soma11(t.NossoNumero, 9) * 10 % 11;
    const std::string dvBarras = std::to_string(r == 0 || r == 10 ? 1 : r);
    return "9" + t.Cedente.substr(0, 7) + zeros(t.NossoNumero + dvBarras, 13) + "0" + zeros(t.Carteira, 3);
  }
  return "";
}

inline std::string codigoBarras(const Titulo& t) {
  const std::string semDigito = t.Banco + "9" + fator(t) + zeros(std::to_string(t.Centavos), 10) + campoLivre(t);
  return semDigito.substr(0, 4) + std::to_string(dvGeral(semDigito)) + semDigito.substr(4);
}

inline std::string linhaDigitavel(const std::string& b) {
  auto campo = [](const std::string& d) {
    const std::string c = d + std::to_string(mod10(d));
    return c.substr(0, 5) + "." + c.substr(5);
  };
  return campo(b.substr(0, 4) + b.substr(19, 5)) + " " + campo(b.substr(24, 10)) + " " + campo(b.substr(34, 10)) +
         " " + b.substr(4, 1) + " " + b.substr(5, 14);
}

inline bool digitos(const std::string& s) {
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// What is wrong with a title's barcode and digitable line (empty: nothing).
inline std::vector<std::string> Conferir(const std::string& barras, const std::string& linha, const Titulo& t) {
  std::vector<std::string> erros;
  if (barras.size() != 44 || !digitos(barras)) return {"barcode is not 44 digits: " + barras};
  if (barras.substr(0, 3) != t.Banco) erros.push_back("bank " + barras.substr(0, 3));
  if (barras[3] != '9') erros.push_back("currency is not 9");
  const std::string semDigito = barras.substr(0, 4) + barras.substr(5);
  if (barras[4] - '0' != dvGeral(semDigito)) erros.push_back("general digit " + barras.substr(4, 1));
  if (barras.substr(5, 4) != fator(t)) erros.push_back("factor " + barras.substr(5, 4) + " expected " + fator(t));
  if (t.Ano != 0) {
    const std::int64_t vencimento = diaCivil(t.Ano, t.Mes, t.Dia);
    if (diaDoFator(std::stoi(barras.substr(5, 4)), vencimento) != vencimento)
      erros.push_back("factor does not give the due date");
  }
  if (std::stoll(barras.substr(9, 10)) != t.Centavos) erros.push_back("value " + barras.substr(9, 10));
  if (barras.substr(19) != campoLivre(t)) erros.push_back("free field " + barras.substr(19) + " expected " + campoLivre(t));
  // The line: its layout, its three field digits, and what it repeats.
  static const std::string forma = "99999.99999 99999.999999 99999.999999 9 99999999999999";
  bool formaOk = linha.size() == forma.size();
  for (size_t i = 0; formaOk && i < forma.size(); ++i)
    formaOk = forma[i] == '9' ? (linha[i] >= '0' && linha[i] <= '9') : linha[i] == forma[i];
  if (!formaOk) {
    erros.push_back("line layout: " + linha);
    return erros;
  }
  const std::string c1 = linha.substr(0, 5) + linha.substr(6, 5);
  const std::string c2 = linha.substr(12, 5) + linha.substr(18, 6);
  const std::string c3 = linha.substr(25, 5) + linha.substr(31, 6);
  for (const std::string& c : {c1, c2, c3})
    if (c.back() - '0' != mod10(c.substr(0, c.size() - 1))) erros.push_back("line field digit of " + c);
  if (c1.substr(0, 9) != barras.substr(0, 4) + barras.substr(19, 5) || c2.substr(0, 10) != barras.substr(24, 10) ||
      c3.substr(0, 10) != barras.substr(34, 10))
    erros.push_back("line fields differ from the barcode");
  if (linha.substr(38, 1) != barras.substr(4, 1)) erros.push_back("line general digit");
  if (linha.substr(40) != barras.substr(5, 14)) erros.push_back("line factor and value");
  return erros;
}

// Digits read from Interleaved 2 of 5 bars: the widths of the elements, bars
// and spaces alternating from the first bar. Empty when they are no ITF code.
inline std::string DecodificarItf(const std::vector<int>& larguras) {
  if (larguras.size() < 7 || (larguras.size() - 7) % 10 != 0) return "";
  int estreito = larguras[0], largo = larguras[0];
  for (int w : larguras) {
    estreito = std::min(estreito, w);
    largo = std::max(largo, w);
  }
  if (largo < 2 * estreito) return "";
  std::string e;
  for (int w : larguras) e += 2 * w > estreito + largo ? '1' : '0';
  if (e.substr(0, 4) != "0000" || e.substr(e.size() - 3) != "100") return "";
  static const char* const tabela[10] = {"00110", "10001", "01001", "11000", "00101",
                                         "10100", "01100", "00011", "10010", "01010"};
  auto digito = [](const std::string& p) {
    for (int d = 0; d < 10; ++d)
      if (p == tabela[d]) return char('0' + d);
    return '?';
  };
  std::string r;
  for (size_t i = 4; i + 3 < e.size(); i += 10) {
    std::string barras, espacos;
    for (size_t k = 0; k < 10; k += 2) {
      barras += e[i + k];
      espacos += e[i + k + 1];
    }
    r += digito(barras);
    r += digito(espacos);
  }
  return r.find('?') == std::string::npos ? r : "";
}

}  // namespace conferencia_boleto
