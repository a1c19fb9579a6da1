// A producer of CNAB 400 return files as banks 001, 453, 237, 341, 104 and
// 409 write them, and of the CNAB 240 returns of Caixa (104) and Banco do
// Brasil (001), typed from their published return layouts. It shares no code with
// the program: a test describes what the bank did with each title and gets
// the file's lines (400 columns each).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/boleto_conferencia.h"

namespace retorno_cnab {

// What the bank tells of one title.
struct Titulo {
  std::string NossoNumero;      // digits
  std::string SeuNumero;        // the company's own number
  std::string NumeroDocumento;
  std::string Ocorrencia;       // two digits
  std::string Motivos;          // rejection: two characters (001, 453, 237, 104 CNAB 240, 409), three (104
                                // CNAB 400) or four codes (341)
  std::string DataOcorrencia;   // ddmmyy
  std::string DataCredito;      // ddmmyy; empty: none
  std::string Vencimento;       // ddmmyy; empty: none (341)
  std::string Especie;          // two digits (341)
  std::string Carteira;
  std::string Pagador;
  std::int64_t Centavos = 0, Juros = 0, Desconto = 0, Abatimento = 0, Tarifa = 0;
  std::int64_t Pago = 0;  // the amount paid (254-266 of CNAB 400); 0: the field left zero
};

struct Arquivo {
  std::string Banco;    // "001", "453", "237", "341"
  std::string Cedente;  // assignor's name
  std::string Data;     // ddmmyy
  int Numero = 0;       // the file's number
  std::string Cnpj = "12345678000195";
  std::string Agencia = "1234", Conta = "7654321", DigitoConta = "0";
};

// Writes `texto` at positions `de` (from 1) on.
inline void pos(std::string& l, int de, const std::string& texto) { l.replace(size_t(de - 1), texto.size(), texto); }
inline std::string n(const std::string& s, size_t largura) { return conferencia_boleto::zeros(s, largura); }
inline std::string a(const std::string& s, size_t largura) { return (s + std::string(largura, ' ')).substr(0, largura); }
inline std::string v13(std::int64_t centavos) { return n(std::to_string(centavos), 13); }

inline std::vector<std::string> Retorno(const Arquivo& arq, const std::vector<Titulo>& titulos) {
  const bool bb = arq.Banco == "001" || arq.Banco == "453";
  std::vector<std::string> r;
  std::string h(400, ' ');
  pos(h, 1, "02RETORNO01COBRANCA");
  pos(h, 47, a(arq.Cedente, 30));
  pos(h, 77, arq.Banco);
  pos(h, 95, arq.Data);
  if (bb)
    pos(h, 101, n(std::to_string(arq.Numero), 7));
  else if (arq.Banco == "104")
    pos(h, 390, n(std::to_string(arq.Numero), 5));
  else if (arq.Banco == "409")
    pos(h, 392, n(std::to_string(arq.Numero), 3));
  else
    pos(h, 109, n(std::to_string(arq.Numero), 5));
  pos(h, 395, "000001");
  r.push_back(h);
  for (const Titulo& t : titulos) {
    std::string l(400, ' ');
    pos(l, 1, "102");
    pos(l, 4, arq.Cnpj);
    pos(l, 109, t.Ocorrencia);
    pos(l, 111, t.DataOcorrencia);
    pos(l, 153, v13(t.Centavos));
    pos(l, 176, v13(t.Tarifa));
    pos(l, 189, v13(0));
    for (int de : {215, 228, 241, 254, 267, 280}) pos(l, de, v13(0));
    pos(l, 228, v13(t.Abatimento));
    pos(l, 241, v13(t.Desconto));
    pos(l, 254, v13(t.Pago));
    pos(l, 267, v13(t.Juros));
    if (bb) {
      pos(l, 18, n(arq.Agencia, 4));
      pos(l, 22, arq.DigitoConta);
      pos(l, 38, a(t.SeuNumero, 25));
      pos(l, 63, n(t.NossoNumero, 11));
      pos(l, 81, t.Motivos.empty() ? "00" : t.Motivos);
      pos(l, 107, a(t.Carteira, 2));
      pos(l, 117, a(t.NumeroDocumento, 10));
      pos(l, 189, v13(t.Tarifa));
      pos(l, 347, a(t.Pagador, 30));
    } else if (arq.Banco == "237") {
      pos(l, 22, n(t.Carteira, 3));
      pos(l, 25, n(arq.Agencia, 5));
      pos(l, 30, n(arq.Conta, 7));
      pos(l, 37, arq.DigitoConta);
      pos(l, 38, a(t.NumeroDocumento, 25));
      pos(l, 71, n(t.NossoNumero, 11));
      pos(l, 108, t.Carteira.empty() ? " " : t.Carteira.substr(t.Carteira.size() - 1));
      pos(l, 296, t.DataCredito.empty() ? "000000" : t.DataCredito);
      pos(l, 319, t.Motivos.empty() ? "00" : t.Motivos);
    } else if (arq.Banco == "104") {
      pos(l, 18, n(arq.Agencia, 4));
      pos(l, 22, n(arq.Conta, 11));
      pos(l, 33, arq.DigitoConta);
      pos(l, 38, a(t.NumeroDocumento, 25));
      pos(l, 63, n(t.NossoNumero, 10));
      pos(l, 80, t.Motivos.empty() ? "000" : t.Motivos);
      pos(l, 107, n(t.Carteira, 2));
      pos(l, 294, t.DataCredito.empty() ? "000000" : t.DataCredito);
    } else if (arq.Banco == "409") {
      pos(l, 18, n(arq.Agencia, 4));
      pos(l, 22, n(arq.Conta, 6));
      pos(l, 28, arq.DigitoConta);
      pos(l, 38, a(t.SeuNumero, 25));
      pos(l, 63, n(t.NossoNumero, 10));
      pos(l, 108, a(t.Carteira, 1));
      pos(l, 117, a(t.NumeroDocumento, 10));
      pos(l, 347, a(t.Pagador, 30));
      pos(l, 380, t.Motivos.empty() ? "  " : t.Motivos);
    } else {  // 341
      pos(l, 18, n(arq.Agencia, 4));
      pos(l, 22, "00");
      pos(l, 24, n(arq.Conta, 5));
      pos(l, 29, arq.DigitoConta);
      pos(l, 38, a(t.SeuNumero, 25));
      pos(l, 63, n(t.NossoNumero, 8));
      pos(l, 86, n(t.NossoNumero, 8));
      pos(l, 108, a(t.Carteira, 1));
      pos(l, 147, t.Vencimento.empty() ? "000000" : t.Vencimento);
      pos(l, 174, a(t.Especie, 2));
      pos(l, 296, a(t.DataCredito, 6));
      pos(l, 325, a(t.Pagador, 30));
      pos(l, 378, a(t.Motivos, 8));
    }
    pos(l, 395, n(std::to_string(r.size() + 1), 6));
    r.push_back(l);
  }
  std::string trailer(400, ' ');
  pos(trailer, 1, "9201" + arq.Banco);
  pos(trailer, 395, n(std::to_string(r.size() + 1), 6));
  r.push_back(trailer);
  return r;
}

// A CNAB 240 return as Caixa (104) and Banco do Brasil (001) write it: file
// header, batch header "T01", a segment T and a segment U per title (a
// title with `SemU` has its T alone), batch trailer and file trailer. The
// nosso número is Caixa's ten digits at 47-56, or Banco do Brasil's
// agreement (7) and sequence (10) at 38-54. The dates are ddmmyy, written
// as ddmmyyyy in the 2000s.
struct Titulo240 : Titulo {
  bool SemU = false;
  std::int64_t Desconto = 0, Iof = 0, OutrasDespesas = 0, OutrosCreditos = 0;
};

inline std::string data8(const std::string& ddmmyy) {
  return ddmmyy.empty() ? "00000000" : ddmmyy.substr(0, 4) + "20" + ddmmyy.substr(4, 2);
}

inline std::vector<std::string> Retorno240(const Arquivo& arq, const std::vector<Titulo240>& titulos) {
  const bool caixa = arq.Banco == "104";
  std::vector<std::string> r;
  std::string h(240, ' ');
  pos(h, 1, arq.Banco + "00000");
  pos(h, 18, "2" + arq.Cnpj);
  pos(h, 33, n("123456", 15) + "7");
  pos(h, 53, n(arq.Agencia, 5) + "0" + n(arq.Conta, 12) + arq.DigitoConta + "0");
  pos(h, 73, a(arq.Cedente, 30));
  pos(h, 103, a(caixa ? "CAIXA ECONOMICA FEDERAL" : "BANCO DO BRASIL", 30));
  pos(h, 143, "2" + data8(arq.Data) + "101500" + n(std::to_string(arq.Numero), 6) + "030");
  r.push_back(h);
  std::string lote(240, ' ');
  pos(lote, 1, arq.Banco + "00011T0100020 2");
  pos(lote, 19, n(arq.Cnpj, 15));
  pos(lote, 74, a(arq.Cedente, 30));
  pos(lote, 184, n(std::to_string(arq.Numero), 8) + (arq.Data.empty() ? std::string(10, '0') : data8(arq.Data) + "00"));
  r.push_back(lote);
  int registro = 0;
  for (const Titulo240& t : titulos) {
    std::string tl(240, ' ');
    pos(tl, 1, arq.Banco + "00013" + n(std::to_string(++registro), 5) + "T " + t.Ocorrencia);
    pos(tl, 18, n(arq.Agencia, 5) + "0" + n(arq.Conta, 12) + arq.DigitoConta);
    if (caixa)
      pos(tl, 47, n(t.NossoNumero, 10));
    else
      pos(tl, 38, "1234567" + n(t.NossoNumero, 10) + "   ");
    pos(tl, 58, "1");
    pos(tl, 59, a(t.SeuNumero, 11));
    pos(tl, 74, data8(t.Vencimento) + n(std::to_string(t.Centavos), 15));
    pos(tl, 133, "1");
    pos(tl, 135, n("12345678909", 14));
    pos(tl, 149, a(t.Pagador, 40));
    pos(tl, 199, n(std::to_string(t.Tarifa), 15));
    pos(tl, 214, t.Motivos.empty() ? "00" : t.Motivos);
    r.push_back(tl);
    if (t.SemU) continue;
    std::string ul(240, ' ');
    pos(ul, 1, arq.Banco + "00013" + n(std::to_string(++registro), 5) + "U " + t.Ocorrencia);
    pos(ul, 18, n(std::to_string(t.Juros), 15) + n(std::to_string(t.Desconto), 15) +
                    n(std::to_string(t.Abatimento), 15) + n(std::to_string(t.Iof), 15));
    pos(ul, 78, n(std::to_string(t.Centavos), 15) + n(std::to_string(t.Centavos), 15));  // paid, credited
    pos(ul, 108, n(std::to_string(t.OutrasDespesas), 15) + n(std::to_string(t.OutrosCreditos), 15));
    pos(ul, 138, data8(t.DataOcorrencia) + data8(t.DataCredito));
    r.push_back(ul);
  }
  std::string trailer(240, ' ');
  pos(trailer, 1, arq.Banco + "00015");
  pos(trailer, 18, n(std::to_string(r.size()), 6));
  r.push_back(trailer);
  std::string fim(240, ' ');
  pos(fim, 1, arq.Banco + "99999");
  pos(fim, 18, "000001" + n(std::to_string(r.size() + 1), 6));
  r.push_back(fim);
  return r;
}

}  // namespace retorno_cnab
