// The stock transfer's reads and its posting on the network database: the
// lists of the capture panel, the suggestion read from both companies'
// products (kept by the window, so each workstation has its own and no
// shared table is dropped or emptied), and the posting of an internal
// entry in the destination and an internal exit in the origin, cross
// numbered, with both balances moved, as one business write. Values are
// bound; failures throw ErroBanco.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "exchange/regras/transferencia_regras.h"

class EscritaRede;
class TConexao;

// The capture's filters: empty lists take everything.
struct TFiltroTransferencia {
  QString Origem, Destino;
  QStringList Fornecedores, Grupos, SubGrupos;
};

class TTransferenciaEmpresasDados {
public:
  explicit TTransferenciaEmpresasDados(TConexao& rede) : m_c(rede) {}

  // Distinct non-empty values of a register column, sorted: ("empresa",
  // "descricao"), ("grupo", "descricao"), ("subgrupo", "descricao"),
  // ("fornec", "fantasia").
  QStringList Lista(const char* tabela, const char* coluna);
  // The suggestion of the filter's origin products for its destination.
  std::vector<TLinhaTransfere> Sugerir(const TFiltroTransferencia& filtro);

private:
  TConexao& m_c;
};

struct TDocumentosTransferencia {
  QString Entrada, Saida;  // the EI number (destination) and the SI number (origin)
  double Total = 0;
};

// What the posting needs besides the rows.
struct TParametrosTransferencia {
  QString Origem, Destino, Operador, Maquina;
  QDate Data;
  QDateTime Agora;  // written in each header's note
};

// Posts the rows marked "S" with a quantity above zero inside the write:
// the two headers ("AJUSTE DE ESTOQUE", seller "Varnel"; each `placa` the
// other's number), one entry and one exit line per row (price = cost,
// total = quantity x cost) and the balances moved by relative statements;
// each header's total the sum of its lines. None, and nothing written,
// when no row is to go.
std::optional<TDocumentosTransferencia> PostarTransferencia(EscritaRede& escrita,
                                                            const std::vector<TLinhaTransfere>& linhas,
                                                            const TParametrosTransferencia& p);
