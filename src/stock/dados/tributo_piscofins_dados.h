// The PIS and COFINS columns of one item line (`vendadet`, `osdet` or
// `movdet`) read and saved by record number, and the rows of the
// tax-situation table `tribpiscofins`. Failures throw ErroBanco.
#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "platform/banco.h"
#include "shared/escrita_rede.h"
#include "stock/regras/tributo_piscofins.h"

struct TLinhaPisCofins {
  qint64 Recno = 0;
  QString PisCst, CofCst, NatBcCred, PisNatRetencao, CofinsNatRetencao;
  RegrasPisCofins::Grupo Pis, PisSt, Cofins, CofinsSt;
  std::optional<double> VlPisRet, VlCofinsRet;
  double Qtde = 0, Total = 0;
  bool operator==(const TLinhaPisCofins&) const = default;
};

// A row of `tribpiscofins` with both taxes' values.
struct TCodigoPisCofins {
  QString Codigo, Descricao, Isento;
  double ValorPis = 0, AliquotaPis = 0, ValorCofins = 0, AliquotaCofins = 0;
  RegrasPisCofins::CodigoTributo De(RegrasPisCofins::Tributo t) const;
};

class TTributoPisCofinsDados {
public:
  using Escritor = EscritorRede;
  explicit TTributoPisCofinsDados(TConexao& conexao, Escritor escrever = {})
      : m_conexao(conexao), m_escrever(std::move(escrever)) {}

  // The line of `tabela` ("vendadet", "osdet" or "movdet"); nullopt when none.
  std::optional<TLinhaPisCofins> Ler(const QString& tabela, qint64 recno);
  void Gravar(const QString& tabela, const TLinhaPisCofins& linha);
  std::optional<TCodigoPisCofins> Codigo(const QString& codigo);

private:
  TConexao& m_conexao;
  Escritor m_escrever;
};
