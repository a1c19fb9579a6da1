// A producer of CNAB 400 return files as banks 001, 453, 237 and 341 write
// them, typed from their published return layouts. It shares no code with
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
  std::string Motivos;          // rejection: two characters (001, 453, 237) or four codes (341)
  std::string DataOcorrencia;   // ddmmyy
  std::string DataCredito;      // ddmmyy; empty: none
  std::string Vencimento;       // ddmmyy; empty: none (341)
  std::string Especie;          // two digits (341)
  std::string Carteira;
  std::string Pagador;
  std::int64_t Centavos = 0, Juros = 0, Desconto = 0, Abatimento = 0, Tarifa = 0;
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

}  // namespace retorno_cnab
