// An independent checker of CNAB 400 remittance files of banks 275 (Real),
// 356 (Real ABN AMRO), 033 (Santander), 001 (Banco do Brasil), 453 (Banco
// Rural, in the CNAB 400 layout it shares with 001 and in its own "CD0V01"
// layout), 237 (Bradesco), 341 (Itaú), 104 (Caixa) and 409 (Unibanco),
// typed from the banks' published record layouts. It shares no code with the program: it reads the file's
// bytes and lists every fault it finds (an empty list is a sound file).
//
// File: lines of exactly 400 bytes, each followed by CR LF, bytes 32 to 126.
// Header "0" (sequence 1), one detail "1" per title (sequence 2, 3, ...),
// trailer "9" with the last sequence; the Real banks' trailer also gives the
// number of details and the sum of their values.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "support/boleto_conferencia.h"

namespace conferencia_cnab400 {

// Positions counted from 1, both ends included.
inline std::string campo(const std::string& linha, int de, int ate) {
  // A range that falls outside the line gives an empty string instead of an exception. Position 1
  // is index 0, so 395-400 becomes substr(394, 6).
  if (de < 1 || ate > int(linha.size()) || ate < de) return std::string();
  return linha.substr(size_t(de - 1), size_t(ate - de + 1));
}

// An empty string is not a number here. Callers use this as the guard before std::stoi and
// std::stoll, which throw on text without digits.
inline bool digitos(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// An empty string counts as blank, unlike in digitos, where it fails.
inline bool brancos(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

// Takes ddmmyy and places the year in 2000 to 2099. The size and digit tests come first because
// the std::stoi calls below need two digits each.
inline bool dataValida(const std::string& s) {
  if (s.size() != 6 || !digitos(s)) return false;
  const int d = std::stoi(s.substr(0, 2)), m = std::stoi(s.substr(2, 2)), a = 2000 + std::stoi(s.substr(4, 2));
  static const int dias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month must be known to be 1 to 12 before it indexes dias below.
  if (m < 1 || m > 12 || d < 1) return false;
  const bool bissexto = (a % 4 == 0 && a % 100 != 0) || a % 400 == 0;
  // February gains a day in leap years: 290224 gives a = 2024 and a limit of 28 + 1, so it passes,
  // while 290223 fails.
  return d <= dias[m - 1] + ((m == 2 && bissexto) ? 1 : 0);
}

// Splits only at the CR LF pair, so a lone CR or LF stays inside its line and FaltaDoRegistro
// reports it as a byte below 32. A final CR LF adds no empty line, because the loop ends once
// inicio reaches the end of the file.
inline std::vector<std::string> linhas(const std::string& arquivo) {
  std::vector<std::string> r;
  size_t inicio = 0;
  while (inicio < arquivo.size()) {
    const size_t fim = arquivo.find("\r\n", inicio);
    if (fim == std::string::npos) {
      // Text after the last CR LF still becomes a line. The missing ending is therefore not
      // visible in the result, and conferir tests for it on its own.
      r.push_back(arquivo.substr(inicio));
      break;
    }
    r.push_back(arquivo.substr(inicio, fim - inicio));
    inicio = fim + 2;
  }
  return r;
}

// What is wrong with a record's width and bytes (empty: nothing).
inline std::string FaltaDoRegistro(const std::string& l, size_t largura) {
  // Reports one fault at most, with the width first. conferir relies on the empty string meaning
  // that the record passed.
  if (l.size() != largura) return "length " + std::to_string(l.size());
  for (unsigned char c : l)
    if (c < 32 || c > 126) return "byte outside 32-126";
  return std::string();
}

// Walks one file line by line and gathers faults as text instead of stopping at the first. Faltas
// is not cleared by conferir, so a second call on the same object adds to the first call's list;
// Conferir makes a new object for each file.
class Conferente {
public:
  explicit Conferente(std::string banco) : m_banco(std::move(banco)) {}
  std::vector<std::string> Faltas;

  void conferir(const std::string& arquivo) {
    if (arquivo.size() < 2 || arquivo.compare(arquivo.size() - 2, 2, "\r\n") != 0)
      falta(0, "the last line does not end in CR LF");
    const auto ls = linhas(arquivo);
    // A header and a trailer are the least a file can have, and the steps below take the first and
    // last lines as those two.
    if (ls.size() < 2) {
      falta(0, "fewer than two records");
      return;
    }
    std::int64_t soma = 0;
    for (size_t i = 0; i < ls.size(); ++i) {
      const std::string& l = ls[i];
      // Set before any check of the line, since the helpers below put m_linha in their messages.
      // It is also the sequence number expected at 395-400.
      m_linha = int(i) + 1;
      if (const std::string f = FaltaDoRegistro(l, 400); !f.empty()) {
        falta(m_linha, f);
        // A bad byte leaves the columns in place, so the checks go on. A wrong width shifts them,
        // so the line is skipped. A skipped detail adds nothing to soma but still counts in the
        // number passed to trailer.
        if (l.size() != 400) continue;
      }
      const std::string seq = campo(l, 395, 400);
      // digitos runs first so that std::stoi is reached only with six digits, which fit an int.
      if (!digitos(seq) || std::stoi(seq) != m_linha) falta(m_linha, "sequence " + seq);
      // Bank 453 has two layouts, and only the header tells which one is used. The choice is made
      // before cabecalhoBanco runs and holds for the details that follow.
      if (i == 0)
        m_rural = m_banco == "453" && campo(l, 110, 115) == "CD0V01";
      // The place of a line, not its first character, decides which check it gets: first is
      // header, last is trailer, the rest are details. A file that ends in a detail is thus
      // reported by the trailer check as 1-1 not '9'.
      if (!real()) {
        if (i == 0)
          cabecalhoBanco(l);
        else if (i + 1 == ls.size())
          trailerBanco(l);
        else
          detalheBanco(l);
      } else if (i == 0)
        cabecalho(l);
      else if (i + 1 == ls.size())
        trailer(l, int(ls.size()) - 2, soma);
      else {
        detalhe(l);
        // The values are whole numbers of 13 digits, which is why soma has 64 bits. A value that
        // is not all digits is left out of the sum; detalhe has already reported it.
        if (digitos(campo(l, 127, 139))) soma += std::stoll(campo(l, 127, 139));
      }
    }
  }

private:
  std::string m_banco;
  int m_linha = 0;
  // True while the file is in bank 453's "CD0V01" layout; it has to be tested before m_banco,
  // which is "453" in both layouts.
  bool m_rural = false;

  // These three banks share cabecalho, detalhe and trailer; other codes go to the methods ending
  // in Banco.
  bool real() const { return m_banco == "275" || m_banco == "356" || m_banco == "033"; }

  void falta(int linha, const std::string& texto) {
    Faltas.push_back("line " + std::to_string(linha) + ": " + texto);
  }
  // The expected text must be exactly ate - de + 1 characters long, trailing blanks included, or
  // the comparison can never succeed.
  void literal(const std::string& l, int de, int ate, const std::string& esperado) {
    if (campo(l, de, ate) != esperado) falta(m_linha, std::to_string(de) + "-" + std::to_string(ate) + " not '" + esperado + "'");
  }
  void numero(const std::string& l, int de, int ate) {
    if (!digitos(campo(l, de, ate))) falta(m_linha, std::to_string(de) + "-" + std::to_string(ate) + " not digits");
  }
  void branco(const std::string& l, int de, int ate) {
    if (!brancos(campo(l, de, ate))) falta(m_linha, std::to_string(de) + "-" + std::to_string(ate) + " not blank");
  }
  void data(const std::string& l, int de) {
    if (!dataValida(campo(l, de, de + 5))) falta(m_linha, std::to_string(de) + " not a date: " + campo(l, de, de + 5));
  }
  // The codes are compared as text, so "1" does not match "01" and each code must fill the range.
  void umDe(const std::string& l, int de, int ate, const std::set<std::string>& valores) {
    if (!valores.count(campo(l, de, ate))) falta(m_linha, std::to_string(de) + "-" + std::to_string(ate) + " unknown code");
  }

  // Positions 47-76 and 80-94 are left unchecked, and 395-400 is covered by conferir.
  void cabecalho(const std::string& l) {
    literal(l, 1, 1, "0");
    literal(l, 2, 26, "1REMESSA01COBRANCA       ");
    literal(l, 27, 27, "0");
    numero(l, 28, 31);
    literal(l, 32, 32, "0");
    numero(l, 33, 39);
    branco(l, 40, 46);
    literal(l, 77, 79, m_banco);
    data(l, 95);
    literal(l, 101, 108, "01600BPI");
    branco(l, 109, 394);
  }

  void detalhe(const std::string& l) {
    literal(l, 1, 1, "1");
    umDe(l, 2, 3, {"01", "02", "03"});
    numero(l, 4, 17);
    // With code 01 the fourteen digits are nine, then three zeros, then two. An eleven-digit
    // number such as 12345678909 is expected as 12345678900009.
    if (campo(l, 2, 3) == "01") literal(l, 13, 15, "000");
    literal(l, 18, 18, "0");
    numero(l, 19, 22);
    literal(l, 23, 23, "0");
    numero(l, 24, 30);
    branco(l, 31, 37);
    literal(l, 63, 64, "00");
    numero(l, 65, 71);
    literal(l, 72, 88, std::string(17, '0'));
    branco(l, 89, 95);
    literal(l, 96, 104, std::string(9, '0'));
    // The one place where bank 275's details differ from those of 356 and 033, apart from the
    // bank's own code at 140-142.
    literal(l, 105, 107, m_banco == "275" ? "   " : " 20");
    numero(l, 108, 108);
    umDe(l, 109, 110, {"01", "02", "04", "05", "06", "07", "09", "10", "17"});
    data(l, 121);
    numero(l, 127, 139);
    literal(l, 140, 142, m_banco);
    literal(l, 143, 147, "00000");
    umDe(l, 148, 149, {"01", "02", "03", "05", "08", "99"});
    umDe(l, 150, 150, {"A", "N"});
    data(l, 151);
    const std::string protesto = campo(l, 157, 158);
    // A single digit is written on the left with a blank after it, and only 4 to 9 are accepted.
    // So "5 " passes, while "3 " and " 5" do not.
    const bool umDigito = protesto[1] == ' ' && protesto[0] >= '4' && protesto[0] <= '9';
    // Besides "00" and the one-digit form, two digits count from 10 up: "15" passes, but "05" is a
    // fault since its value is 5. digitos keeps std::stoi away from other text.
    if (protesto != "00" && !umDigito && !(digitos(protesto) && std::stoi(protesto) >= 10))
      falta(m_linha, "protest days '" + protesto + "'");
    branco(l, 159, 160);
    literal(l, 161, 161, "0");
    numero(l, 162, 173);
    // 999999 is accepted in place of a date; data would reject it, as there is no month 99.
    if (campo(l, 174, 179) != "999999") data(l, 174);
    numero(l, 180, 218);
    umDe(l, 219, 220, {"01", "02", "03"});
    numero(l, 221, 234);
    // The same nine, three and two split as at 4-17, here for the number at 221-234.
    if (campo(l, 219, 220) == "01") literal(l, 230, 232, "000");
    branco(l, 352, 391);
    literal(l, 392, 394, "007");
  }

  // Digits, or blanks in front of digits (a right-aligned field filled with blanks).
  void numeroOuBrancos(const std::string& l, int de, int ate) {
    const std::string c = campo(l, de, ate);
    const size_t p = c.find_first_not_of(' ');
    // "  12" passes and so does a field that is all blank, but "12  " fails because the part from
    // the first digit on must be digits to the end.
    if (p != std::string::npos && !digitos(c.substr(p))) falta(m_linha, std::to_string(de) + "-" + std::to_string(ate) + " not digits");
  }
  void dataOuZeros(const std::string& l, int de) {
    // Zeros mean no date is given. They need this exception because dataValida refuses day and
    // month 0.
    if (campo(l, de, de + 5) != "000000") data(l, de);
  }

  // Acceptance, dates, amounts and the payer's inscription, at the same
  // places in the details of 001, 453 and 341.
  void aceiteAtePagador(const std::string& l) {
      // Bank 453's "CD0V01" details keep these fields at other positions and do not come through
      // here.
      umDe(l, 150, 150, {"A", "N"});
      data(l, 151);
      literal(l, 157, 160, "0000");
      numero(l, 161, 173);
      dataOuZeros(l, 174);
      numero(l, 180, 218);
      umDe(l, 219, 220, {"01", "02", "03"});
      numero(l, 221, 234);
  }

  void cabecalhoBanco(const std::string& l) {
    // Tested first because m_banco is "453" here too, and the next branch would otherwise take the
    // file. The text at 110-115 needs no check, having selected this layout.
    if (m_rural) {
      literal(l, 1, 26, "09REMESSA01COBRANCA       ");
      numero(l, 27, 40);
      branco(l, 41, 46);
      literal(l, 77, 84, "453RURAL");
      branco(l, 85, 109);
      branco(l, 116, 394);
    } else if (m_banco == "001" || m_banco == "453") {
      literal(l, 1, 19, "01REMESSA01COBRANCA");
      branco(l, 20, 26);
      numeroOuBrancos(l, 27, 30);
      numeroOuBrancos(l, 31, 31);
      // Both names are padded to the 18 characters of 77-94.
      literal(l, 77, 94, m_banco == "001" ? "001BANCO DO BRASIL" : "453BANCO RURAL    ");
      data(l, 95);
      numero(l, 101, 107);
      branco(l, 108, 394);
    } else if (m_banco == "237") {
      literal(l, 1, 26, "01REMESSA01COBRANCA       ");
      numero(l, 27, 46);
      literal(l, 77, 94, "237BRADESCO       ");
      data(l, 95);
      branco(l, 101, 108);
      literal(l, 109, 110, "MX");
      numero(l, 111, 117);
      branco(l, 118, 394);
    } else if (m_banco == "341") {
      literal(l, 1, 26, "01REMESSA01COBRANCA       ");
      numero(l, 27, 30);
      literal(l, 31, 32, "00");
      numero(l, 33, 37);
      // Position 38, between the account and the blanks, is left unchecked; so are 42 for bank 104
      // and 37 for bank 409.
      branco(l, 39, 46);
      literal(l, 77, 94, "341BANCO ITAU S.A.");
      data(l, 95);
      branco(l, 101, 394);
    } else if (m_banco == "104") {
      literal(l, 1, 26, "01REMESSA01COBRANCA       ");
      numero(l, 27, 41);  // agency (4) and account (11)
      branco(l, 43, 46);
      literal(l, 77, 94, "104C ECON FEDERAL ");
      data(l, 95);
      branco(l, 101, 389);
      numero(l, 390, 394);  // the remittance's number
    } else if (m_banco == "409") {
      literal(l, 1, 26, "01REMESSA01COBRANCA       ");
      numero(l, 27, 36);  // agency (3), its digit, account (6)
      literal(l, 38, 46, std::string(9, '0'));
      literal(l, 77, 94, "409UNIBANCO       ");
      data(l, 95);
      literal(l, 101, 108, "01600BPI");
      // This bank fills the rest of its header with zeros where the others use blanks; 109 to 394
      // is 286 positions.
      literal(l, 109, 394, std::string(286, '0'));
    } else {
      // A bank without a table is reported once, from the header. In detalheBanco it matches no
      // branch, so its details get only the record type check.
      falta(m_linha, "no table for bank " + m_banco);
    }
  }

  void detalheBanco(const std::string& l) {
    literal(l, 1, 1, "1");
    if (m_rural) {
      branco(l, 2, 17);
      numero(l, 18, 33);
      literal(l, 34, 36, "002");
      branco(l, 37, 62);
      literal(l, 63, 64, "00");
      numero(l, 70, 85);
      // Overlaps the check before it: 70-85 must be digits and the last ten of them zeros, which
      // leaves 70-75 free to vary. The pair at 132-151 and 145-151 works the same way and leaves
      // 13 free digits.
      literal(l, 76, 85, std::string(10, '0'));
      branco(l, 86, 87);
      literal(l, 88, 103, std::string(16, '0'));
      branco(l, 104, 112);
      literal(l, 113, 115, "101");
      data(l, 126);
      numero(l, 132, 151);
      literal(l, 145, 151, "0000000");
      branco(l, 152, 152);
      literal(l, 153, 155, "01A");
      data(l, 156);
      literal(l, 162, 165, "0000");
      numero(l, 166, 178);
      literal(l, 179, 223, std::string(45, '0'));
      umDe(l, 224, 225, {"01", "02", "03"});
      numero(l, 226, 239);
      numero(l, 332, 339);
      literal(l, 357, 357, "1");
      branco(l, 358, 394);
    } else if (m_banco == "001" || m_banco == "453") {
      umDe(l, 2, 3, {"01", "02", "03"});
      numero(l, 4, 22);
      branco(l, 79, 82);
      literal(l, 83, 101, "AI 0190000000000000");
      branco(l, 102, 106);
      umDe(l, 109, 110, {"01", "02", "03", "04", "05", "06", "07", "09", "10", "11", "12"});
      data(l, 121);
      numero(l, 127, 139);
      literal(l, 140, 142, m_banco);
      literal(l, 143, 147, "00000");
      umDe(l, 148, 149, {"01", "02", "03", "05", "08", "09", "10", "12", "13", "15", "25", "26", "27", "99"});
      aceiteAtePagador(l);
      branco(l, 272, 274);
      branco(l, 312, 326);
      numero(l, 327, 334);
      branco(l, 352, 394);
    } else if (m_banco == "237") {
      literal(l, 2, 21, std::string(20, '0'));
      numero(l, 22, 36);
      branco(l, 38, 62);
      literal(l, 63, 65, "000");
      umDe(l, 66, 66, {"0", "2"});
      numero(l, 67, 70);
      // Position 66 governs the next four: with "0" they must be zeros, with "2" they may be any
      // digits.
      if (campo(l, 66, 66) == "0") literal(l, 67, 70, "0000");
      numero(l, 71, 81);
      // The nosso-número digit: modulo 11, weights 2 to 7, over the
      // portfolio's last two digits and the eleven of the number.
      if (digitos(campo(l, 23, 24)) && digitos(campo(l, 71, 81))) {
        // Portfolio 19 with number 00000000002 gives 2x2 + 9x7 + 1x2 = 69, remainder 3 and digit
        // 8. Number 00000000001 gives 67, remainder 1, and the letter P, since 11 - 1 would need
        // two characters. Remainder 0 gives 0.
        const int r = conferencia_boleto::soma11(campo(l, 23, 24) + campo(l, 71, 81), 7) % 11;
        const std::string dv = r == 1 ? "P" : std::to_string(r == 0 ? 0 : 11 - r);
        if (campo(l, 82, 82) != dv) falta(m_linha, "nosso-numero digit " + campo(l, 82, 82) + " expected " + dv);
      }
      literal(l, 83, 94, std::string(10, '0') + "2N");
      branco(l, 95, 105);
      literal(l, 106, 106, "2");
      branco(l, 107, 108);
      literal(l, 109, 110, "01");
      data(l, 121);
      numero(l, 127, 139);
      literal(l, 140, 150, "0000000001N");
      data(l, 151);
      literal(l, 157, 160, "0000");
      numero(l, 161, 173);
      literal(l, 174, 218, std::string(45, '0'));
      umDe(l, 219, 220, {"01", "02", "03"});
      numero(l, 221, 234);
      branco(l, 315, 326);
      numero(l, 327, 334);
    } else if (m_banco == "341") {
      umDe(l, 2, 3, {"01", "02", "03"});
      numero(l, 4, 21);
      literal(l, 22, 23, "00");
      numero(l, 24, 28);
      branco(l, 30, 37);
      numero(l, 63, 70);
      literal(l, 71, 83, std::string(13, '0'));
      numero(l, 84, 86);
      branco(l, 87, 107);
      literal(l, 108, 108, "I");
      umDe(l, 109, 110, {"01", "02", "04", "05", "06", "09", "18", "47"});
      data(l, 121);
      numero(l, 127, 139);
      literal(l, 140, 147, "34100000");
      umDe(l, 148, 149, {"01", "02", "03", "04", "05", "06", "07", "08", "09", "13", "99"});
      aceiteAtePagador(l);
      branco(l, 265, 274);
      numero(l, 327, 334);
      branco(l, 352, 385);
      literal(l, 386, 394, "00000000 ");
    } else if (m_banco == "104") {
      umDe(l, 2, 3, {"01", "02", "03"});
      numero(l, 4, 32);
      branco(l, 34, 35);
      literal(l, 36, 37, "00");
      // Covers the ten digits of the number and its check digit at 73, which is compared below.
      numero(l, 63, 73);
      // The nosso-número digit: modulo 11, weights 2 to 9, over its ten
      // digits; 10 and 11 give 0.
      if (digitos(campo(l, 63, 72))) {
        // Number 0000000001 sums to 2 and gives 11 - 2 = 9. Number 0000000006 sums to 12,
        // remainder 1, and the resulting 10 becomes 0, so this bank has no letter digit.
        const std::string dv = std::to_string(conferencia_boleto::dv11(campo(l, 63, 72)));
        if (campo(l, 73, 73) != dv) falta(m_linha, "nosso-numero digit " + campo(l, 73, 73) + " expected " + dv);
      }
      branco(l, 74, 76);
      numero(l, 107, 108);
      literal(l, 109, 110, "01");
      data(l, 121);
      numero(l, 127, 139);
      literal(l, 140, 150, "1040000009N");  // bank, agency 0, kind 09, not accepted
      data(l, 151);
      branco(l, 157, 160);
      literal(l, 161, 218, std::string(58, '0'));
      umDe(l, 219, 220, {"01", "02", "03"});
      numero(l, 221, 234);
      numero(l, 327, 334);
      literal(l, 352, 367, std::string(16, '0'));
      branco(l, 368, 389);
      literal(l, 390, 394, "00001");
    } else if (m_banco == "409") {
      umDe(l, 2, 3, {"01", "02", "03"});
      numero(l, 4, 27);
      literal(l, 29, 37, std::string(9, '0'));
      numero(l, 63, 73);
      literal(l, 104, 107, "R$14");
      umDe(l, 109, 110, {"01", "02", "04", "06", "09"});
      data(l, 121);
      numero(l, 127, 139);
      literal(l, 140, 147, "40900000");
      umDe(l, 148, 149, {"01", "02", "05", "10", "11", "99"});
      umDe(l, 150, 150, {"A", "N"});
      data(l, 151);
      // This value is why aceiteAtePagador is not used for this bank: it demands zeros at 157-160,
      // though its other checks are the same as those around this line.
      literal(l, 157, 160, "0100");  // interest per day, no discount code
      numero(l, 161, 173);
      dataOuZeros(l, 174);
      numero(l, 180, 218);
      umDe(l, 219, 220, {"01", "02", "03"});
      numero(l, 221, 234);
      literal(l, 265, 274, std::string(10, '0'));
      numero(l, 327, 334);
      branco(l, 352, 381);
      literal(l, 382, 394, std::string(13, '0'));
    }
  }

  // These trailers carry no count or total to compare, unlike the one checked by trailer, so only
  // their fixed content is tested.
  void trailerBanco(const std::string& l) {
    literal(l, 1, 1, "9");
    if (m_banco == "409") {
      literal(l, 2, 391, std::string(390, '0'));
      numero(l, 392, 394);  // the remittance's number
    } else {
      branco(l, 2, 394);
    }
  }

  // titulos is the number of lines less header and trailer, so a file of five lines must carry
  // 000003 at 2-7. soma is what conferir added up from 127-139 of the details.
  void trailer(const std::string& l, int titulos, std::int64_t soma) {
    literal(l, 1, 1, "9");
    numero(l, 2, 7);
    numero(l, 8, 20);
    // The digit test avoids a second report, and an exception from std::stoi, for a field that
    // numero has already faulted.
    if (digitos(campo(l, 2, 7)) && std::stoi(campo(l, 2, 7)) != titulos) falta(m_linha, "count differs from details");
    if (digitos(campo(l, 8, 20)) && std::stoll(campo(l, 8, 20)) != soma) falta(m_linha, "sum differs from details");
    branco(l, 21, 394);
  }
};

// The faults of a remittance file of `banco` ("275", "356", "033", "001",
// "453", "237", "341", "104", "409").
inline std::vector<std::string> Conferir(const std::string& arquivo, const std::string& banco) {
  Conferente c(banco);
  c.conferir(arquivo);
  return c.Faltas;
}

}  // namespace conferencia_cnab400
