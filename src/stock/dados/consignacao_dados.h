// The relation between a consignment sale (or a rental) and the documents
// that return its goods: the work table `detx` of the scratch database, one
// row per line of the sale with the quantity still with the customer, and on
// the network database each sale line's `reducaobase` (that quantity), the
// value returned, the returns' numbers and the total still due on the sale's
// header. Values are bound; the network writes go through the writer given
// (the caller's transaction). Failures throw ErroBanco.
#pragma once

#include <QString>
#include <functional>

#include "platform/banco.h"
#include "shared/escrita_rede.h"
#include "stock/dados/movimento_dados.h"

struct TRelacaoConsignacao {
  bool Existe = false;  // the sale was found
  double Devolvido = 0;  // value of the lines returned
  double Total = 0;      // what the customer still owes
  QString Devolucoes;    // "[CD-00000001/25][CD-00000002/25]"
};

class TConsignacaoDados {
public:
  using Escritor = EscritorRede;
  TConsignacaoDados(TConexao& rede, TConexao& tmp, Escritor escrever = {})
      : m_rede(rede), m_tmp(tmp), m_escrever(std::move(escrever)) {}

  // `detx` made again, empty, with the structure of the scratch `detalhe`.
  void RecriarTrabalho();
  // Rebuilds the relation of the sale `numero` of the company; `icmsSt`
  // gives the ST total of the sale's taxes, which the total due carries.
  TRelacaoConsignacao Relacionar(const QString& empresa, const QString& numero,
                                 const std::function<double(const TCabecalhoMovimento&)>& icmsSt);

private:
  TConexao& m_rede;
  TConexao& m_tmp;
  Escritor m_escrever;
  // The fiscal rows `carimbo` names are stamped right after the statement.
  void escrever(TConsulta& q, const TCarimboFiscal& carimbo = {});
};
