// An independent checker of CNAB 240 remittance files, typed from
// FEBRABAN's published structure and from the tables of Banco do Brasil
// (001) and Caixa (104, layout 030 with batches 020). It shares no code with the program: it reads the file's bytes and
// lists every fault it finds (an empty list is a sound file).
//
// File: lines of exactly 240 bytes, each followed by CR LF, bytes 32 to 126.
// Every record begins with the bank (1-3), the batch (4-7) and the record
// type (8): file header "0" (batch 0000), then per batch a batch header "1",
// its details "3" numbered 1, 2, ... at 9-13 with the segment letter at 14,
// and a batch trailer "5" counting the batch's records (header, details and
// trailer) at 18-23; batches are numbered 0001, 0002, ...; the file trailer
// "9" (batch 9999) gives the number of batches (18-23) and of records of the
// whole file (24-29). A charging remittance sends segments P and Q in pairs.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "support/cnab400_conferencia.h"

namespace conferencia_cnab240 {

using conferencia_cnab400::brancos;
using conferencia_cnab400::campo;
using conferencia_cnab400::digitos;
using conferencia_cnab400::linhas;

inline bool data8(const std::string& s) {
  return s.size() == 8 && conferencia_cnab400::dataValida(s.substr(0, 4) + s.substr(6, 2)) &&
         (s.substr(4, 2) == "20" || s.substr(4, 2) == "19");
}

class Conferente {
public:
  std::vector<std::string> Faltas;

  void conferir(const std::string& arquivo) {
    if (arquivo.size() < 2 || arquivo.compare(arquivo.size() - 2, 2, "\r\n") != 0)
      falta(0, "the last line does not end in CR LF");
    const auto ls = linhas(arquivo);
    if (ls.size() < 4) {
      falta(0, "fewer than four records");
      return;
    }
    const std::string banco = campo(ls[0], 1, 3);
    m_caixa = banco == "104";
    int lote = 0, registrosLote = 0, detalhe = 0, lotes = 0;
    for (size_t i = 0; i < ls.size(); ++i) {
      const std::string& l = ls[i];
      m_linha = int(i) + 1;
      if (const std::string f = conferencia_cnab400::FaltaDoRegistro(l, 240); !f.empty()) {
        falta(m_linha, f);
        if (l.size() != 240) continue;
      }
      if (campo(l, 1, 3) != banco || !digitos(banco)) falta(m_linha, "bank " + campo(l, 1, 3));
      const std::string tipo = campo(l, 8, 8);
      const std::string numeroLote = campo(l, 4, 7);
      if (i == 0) {
        if (tipo != "0" || numeroLote != "0000") falta(m_linha, "not a file header");
        cabecalhoArquivo(l);
      } else if (i + 1 == ls.size()) {
        if (tipo != "9" || numeroLote != "9999") falta(m_linha, "not a file trailer");
        if (lote != 0) falta(m_linha, "batch " + std::to_string(lote) + " has no trailer");
        literal(l, 18, 23, zeros(lotes, 6));
        literal(l, 24, 29, zeros(int(ls.size()), 6));
        branco(l, 9, 17);
      } else if (tipo == "1") {
        if (lote != 0) falta(m_linha, "batch header inside a batch");
        lote = ++lotes;
        registrosLote = 1;
        detalhe = 0;
        if (numeroLote != zeros(lote, 4)) falta(m_linha, "batch number " + numeroLote);
        cabecalhoLote(l);
      } else if (tipo == "3") {
        ++registrosLote;
        ++detalhe;
        if (lote == 0 || numeroLote != zeros(lote, 4)) falta(m_linha, "detail outside its batch");
        literal(l, 9, 13, zeros(detalhe, 5));
        const std::string segmento = campo(l, 14, 14);
        if (segmento != (detalhe % 2 ? "P" : "Q")) falta(m_linha, "segment " + segmento + " out of its pair");
        if (segmento == "P") segmentoP(l);
        if (segmento == "Q") segmentoQ(l);
      } else if (tipo == "5") {
        ++registrosLote;
        if (lote == 0 || numeroLote != zeros(lote, 4)) falta(m_linha, "batch trailer outside its batch");
        if (detalhe % 2) falta(m_linha, "segment P without its Q");
        literal(l, 18, 23, zeros(registrosLote, 6));
        if (m_caixa) {
          numero(l, 24, 46);  // simple charging: titles and their sum
          branco(l, 47, 69);
          numero(l, 70, 92);  // discounted charging
          branco(l, 93, 240);
        } else {
          numero(l, 24, 115);
        }
        branco(l, 9, 17);
        lote = 0;
      } else {
        falta(m_linha, "record type " + tipo);
      }
    }
  }

private:
  int m_linha = 0;
  bool m_caixa = false;

  static std::string zeros(int n, size_t largura) { return conferencia_boleto::zeros(std::to_string(n), largura); }
  void falta(int linha, const std::string& texto) {
    Faltas.push_back("line " + std::to_string(linha) + ": " + texto);
  }
  std::string onde(int de, int ate) const { return std::to_string(de) + "-" + std::to_string(ate); }
  void literal(const std::string& l, int de, int ate, const std::string& esperado) {
    if (campo(l, de, ate) != esperado) falta(m_linha, onde(de, ate) + " not '" + esperado + "': '" + campo(l, de, ate) + "'");
  }
  void numero(const std::string& l, int de, int ate) {
    if (!digitos(campo(l, de, ate))) falta(m_linha, onde(de, ate) + " not digits");
  }
  void branco(const std::string& l, int de, int ate) {
    if (!brancos(campo(l, de, ate))) falta(m_linha, onde(de, ate) + " not blank");
  }
  void data(const std::string& l, int de) {
    if (!data8(campo(l, de, de + 7))) falta(m_linha, std::to_string(de) + " not a date: " + campo(l, de, de + 7));
  }
  void dataOuZeros(const std::string& l, int de) {
    if (campo(l, de, de + 7) != "00000000") data(l, de);
  }
  void umDe(const std::string& l, int de, int ate, const std::set<std::string>& valores) {
    if (!valores.count(campo(l, de, ate))) falta(m_linha, onde(de, ate) + " unknown code " + campo(l, de, ate));
  }

  // Segment P from the discount group (142) to the currency (228-229): the
  // discount code, its date and amount, IOF and rebate, the protest and
  // write-off codes with their days, and the currency "09" (real).
  void descontoAteMoeda(const std::string& l, const std::set<std::string>& codigosDesconto) {
    umDe(l, 142, 142, codigosDesconto);
    if (campo(l, 142, 142) == "0") literal(l, 143, 165, std::string(23, '0'));
    dataOuZeros(l, 143);
    numero(l, 151, 195);
    umDe(l, 221, 221, {"1", "3"});
    numero(l, 222, 223);
    if (campo(l, 221, 221) == "3") literal(l, 222, 223, "00");
    umDe(l, 224, 224, {"1", "2"});
    numero(l, 225, 227);
    if (campo(l, 224, 224) == "2") literal(l, 225, 227, "000");
    literal(l, 228, 229, "09");
  }

  // Caixa's agency-and-account digit: modulo 11, weights 2 to 9 from the
  // right, over the agency (5) and the account (12); a remainder of 0 or 1
  // gives 0.
  void digitoAgenciaConta(const std::string& l, int agencia, int conta, int digito) {
    const std::string numeros = campo(l, agencia, agencia + 4) + campo(l, conta, conta + 11);
    if (!digitos(numeros)) return;
    const int resto = conferencia_boleto::soma11(numeros, 9) % 11;
    const std::string dv = std::to_string(resto < 2 ? 0 : 11 - resto);
    if (campo(l, digito, digito) != dv) falta(m_linha, "agency-account digit " + campo(l, digito, digito) + " expected " + dv);
  }

  void cabecalhoArquivoCaixa(const std::string& l) {
    branco(l, 9, 17);
    umDe(l, 18, 18, {"1", "2", "3"});
    numero(l, 19, 48);  // inscription (14) and assignor code (16)
    branco(l, 49, 52);
    numero(l, 53, 72);
    digitoAgenciaConta(l, 53, 59, 72);
    literal(l, 103, 132, "CAIXA ECONOMICA FEDERAL       ");
    branco(l, 133, 142);
    literal(l, 143, 143, "1");
    data(l, 144);
    numero(l, 152, 163);
    if (digitos(campo(l, 152, 157)) && (std::stoi(campo(l, 152, 153)) > 23 || std::stoi(campo(l, 154, 155)) > 59 ||
                                        std::stoi(campo(l, 156, 157)) > 59))
      falta(m_linha, "152-157 not a time of day");
    literal(l, 164, 171, "03000000");
    branco(l, 172, 191);
    if (campo(l, 192, 211) != "REMESSA-TESTE       ") branco(l, 192, 211);
    branco(l, 212, 240);
  }

  void cabecalhoLoteCaixa(const std::string& l) {
    literal(l, 9, 17, "R0100020 ");
    umDe(l, 18, 18, {"1", "2", "3"});
    numero(l, 19, 49);
    branco(l, 50, 53);
    numero(l, 54, 73);
    digitoAgenciaConta(l, 54, 60, 73);
    branco(l, 104, 183);
    numero(l, 184, 191);
    data(l, 192);
    branco(l, 200, 240);
  }

  void segmentoPCaixa(const std::string& l) {
    branco(l, 15, 15);
    movimento(l);
    numero(l, 18, 37);
    digitoAgenciaConta(l, 18, 24, 37);
    branco(l, 38, 46);
    numero(l, 47, 57);
    literal(l, 58, 58, "1");  // simple charging
    umDe(l, 59, 60, {"11", "12", "21", "22"});
    umDe(l, 61, 62, {"11", "22", "41", "52"});
    numero(l, 63, 73);
    branco(l, 74, 77);
    data(l, 78);
    numero(l, 86, 105);
    branco(l, 106, 106);
    umDe(l, 107, 108, {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12", "13", "14", "15",
                       "16", "17", "18", "19", "20", "21", "22", "99"});
    umDe(l, 109, 109, {"A", "N"});
    data(l, 110);
    umDe(l, 118, 118, {"1", "2", "3", "4"});
    if (campo(l, 118, 118) == "3" || campo(l, 118, 118) == "4") literal(l, 119, 141, std::string(23, '0'));
    dataOuZeros(l, 119);
    numero(l, 127, 141);
    descontoAteMoeda(l, {"0", "1", "2"});
    branco(l, 230, 240);
  }

  void segmentoQCaixa(const std::string& l) {
    branco(l, 15, 15);
    movimento(l);
    umDe(l, 18, 18, {"1", "2", "9"});
    numero(l, 19, 33);
    numero(l, 129, 136);
    literal(l, 154, 169, std::string(16, '0'));  // no guarantor
    branco(l, 170, 240);
  }

  void cabecalhoArquivo(const std::string& l) {
    if (m_caixa) return cabecalhoArquivoCaixa(l);
    branco(l, 9, 17);
    umDe(l, 18, 18, {"1", "2", "3"});
    numero(l, 19, 32);
    numero(l, 53, 57);  // agency and account; their check digits may be letters
    numero(l, 59, 70);
    literal(l, 143, 143, "1");  // remittance
    data(l, 144);
    numero(l, 152, 171);
    literal(l, 164, 166, "030");
  }

  void cabecalhoLote(const std::string& l) {
    if (m_caixa) return cabecalhoLoteCaixa(l);
    literal(l, 9, 17, "R0100020 ");  // charging remittance, layout 020
    umDe(l, 18, 18, {"1", "2", "3"});
    numero(l, 19, 33);
    numero(l, 54, 58);
    numero(l, 60, 71);
    numero(l, 184, 191);
    data(l, 192);
    numero(l, 200, 207);
    branco(l, 208, 240);
  }

  // The movement codes of the remittance (the same for 001 and 104).
  void movimento(const std::string& l) { umDe(l, 16, 17, {"01", "02", "04", "05", "06", "07", "08", "09", "10", "31"}); }

  void segmentoP(const std::string& l) {
    if (m_caixa) return segmentoPCaixa(l);
    branco(l, 15, 15);
    movimento(l);
    numero(l, 18, 22);
    numero(l, 24, 35);
    numero(l, 38, 54);  // agreement (7) and nosso número (10)
    branco(l, 55, 57);
    literal(l, 58, 60, "412");
    umDe(l, 61, 62, {"11", "22", "41", "52"});
    data(l, 78);
    numero(l, 86, 105);
    umDe(l, 107, 108, {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12", "13", "14", "15",
                       "16", "17", "18", "19", "21", "22", "99"});
    umDe(l, 109, 109, {"A", "N"});
    data(l, 110);
    umDe(l, 118, 118, {"1", "3"});
    if (campo(l, 118, 118) == "3") literal(l, 119, 141, std::string(23, '0'));
    dataOuZeros(l, 119);
    numero(l, 127, 141);
    descontoAteMoeda(l, {"0", "1"});
    numero(l, 230, 239);
    branco(l, 240, 240);
  }

  void segmentoQ(const std::string& l) {
    if (m_caixa) return segmentoQCaixa(l);
    branco(l, 15, 15);
    movimento(l);
    umDe(l, 18, 18, {"1", "2", "9"});
    numero(l, 19, 33);
    numero(l, 129, 136);
    literal(l, 154, 169, std::string(16, '0'));
    branco(l, 170, 209);
    literal(l, 210, 212, "000");
    branco(l, 213, 240);
  }
};

// The faults of a CNAB 240 remittance file.
inline std::vector<std::string> Conferir(const std::string& arquivo) {
  Conferente c;
  c.conferir(arquivo);
  return c.Faltas;
}

}  // namespace conferencia_cnab240
