// An independent checker of CNAB 400 remittance files of banks 275 (Real),
// 356 (Real ABN AMRO) and 033 (Santander), typed from the banks' published
// record layout. It shares no code with the program: it reads the file's
// bytes and lists every fault it finds (an empty list is a sound file).
//
// File: lines of exactly 400 bytes, each followed by CR LF, bytes 32 to 126.
// Header "0" (sequence 1), one detail "1" per title (sequence 2, 3, ...),
// trailer "9" with the number of details, the sum of their values and the
// last sequence.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace conferencia_cnab400 {

// Positions counted from 1, both ends included.
inline std::string campo(const std::string& linha, int de, int ate) {
  if (de < 1 || ate > int(linha.size()) || ate < de) return std::string();
  return linha.substr(size_t(de - 1), size_t(ate - de + 1));
}

inline bool digitos(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

inline bool brancos(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

inline bool dataValida(const std::string& s) {
  if (s.size() != 6 || !digitos(s)) return false;
  const int d = std::stoi(s.substr(0, 2)), m = std::stoi(s.substr(2, 2)), a = 2000 + std::stoi(s.substr(4, 2));
  static const int dias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (m < 1 || m > 12 || d < 1) return false;
  const bool bissexto = (a % 4 == 0 && a % 100 != 0) || a % 400 == 0;
  return d <= dias[m - 1] + ((m == 2 && bissexto) ? 1 : 0);
}

inline std::vector<std::string> linhas(const std::string& arquivo) {
  std::vector<std::string> r;
  size_t inicio = 0;
  while (inicio < arquivo.size()) {
    const size_t fim = arquivo.find("\r\n", inicio);
    if (fim == std::string::npos) {
      r.push_back(arquivo.substr(inicio));
      break;
    }
    r.push_back(arquivo.substr(inicio, fim - inicio));
    inicio = fim + 2;
  }
  return r;
}

class Conferente {
public:
  explicit Conferente(std::string banco) : m_banco(std::move(banco)) {}
  std::vector<std::string> Faltas;

  void conferir(const std::string& arquivo) {
    if (arquivo.size() < 2 || arquivo.compare(arquivo.size() - 2, 2, "\r\n") != 0)
      falta(0, "the last line does not end in CR LF");
    const auto ls = linhas(arquivo);
    if (ls.size() < 2) {
      falta(0, "fewer than two records");
      return;
    }
    std::int64_t soma = 0;
    for (size_t i = 0; i < ls.size(); ++i) {
      const std::string& l = ls[i];
      m_linha = int(i) + 1;
      if (l.size() != 400) {
        falta(m_linha, "length " + std::to_string(l.size()));
        continue;
      }
      for (unsigned char c : l)
        if (c < 32 || c > 126) {
          falta(m_linha, "byte outside 32-126");
          break;
        }
      const std::string seq = campo(l, 395, 400);
      if (!digitos(seq) || std::stoi(seq) != m_linha) falta(m_linha, "sequence " + seq);
      if (i == 0)
        cabecalho(l);
      else if (i + 1 == ls.size())
        trailer(l, int(ls.size()) - 2, soma);
      else {
        detalhe(l);
        if (digitos(campo(l, 127, 139))) soma += std::stoll(campo(l, 127, 139));
      }
    }
  }

private:
  std::string m_banco;
  int m_linha = 0;

  void falta(int linha, const std::string& texto) {
    Faltas.push_back("line " + std::to_string(linha) + ": " + texto);
  }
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
  void umDe(const std::string& l, int de, int ate, const std::set<std::string>& valores) {
    if (!valores.count(campo(l, de, ate))) falta(m_linha, std::to_string(de) + "-" + std::to_string(ate) + " unknown code");
  }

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
    const bool umDigito = protesto[1] == ' ' && protesto[0] >= '4' && protesto[0] <= '9';
    if (protesto != "00" && !umDigito && !(digitos(protesto) && std::stoi(protesto) >= 10))
      falta(m_linha, "protest days '" + protesto + "'");
    branco(l, 159, 160);
    literal(l, 161, 161, "0");
    numero(l, 162, 173);
    if (campo(l, 174, 179) != "999999") data(l, 174);
    numero(l, 180, 218);
    umDe(l, 219, 220, {"01", "02", "03"});
    numero(l, 221, 234);
    if (campo(l, 219, 220) == "01") literal(l, 230, 232, "000");
    branco(l, 352, 391);
    literal(l, 392, 394, "007");
  }

  void trailer(const std::string& l, int titulos, std::int64_t soma) {
    literal(l, 1, 1, "9");
    numero(l, 2, 7);
    numero(l, 8, 20);
    if (digitos(campo(l, 2, 7)) && std::stoi(campo(l, 2, 7)) != titulos) falta(m_linha, "count differs from details");
    if (digitos(campo(l, 8, 20)) && std::stoll(campo(l, 8, 20)) != soma) falta(m_linha, "sum differs from details");
    branco(l, 21, 394);
  }
};

// The faults of a remittance file of `banco` ("275", "356", "033").
inline std::vector<std::string> Conferir(const std::string& arquivo, const std::string& banco) {
  Conferente c(banco);
  c.conferir(arquivo);
  return c.Faltas;
}

}  // namespace conferencia_cnab400
