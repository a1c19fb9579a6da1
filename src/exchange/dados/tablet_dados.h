// The tablets' reads and writes on the network database: the seven loads
// (lines ready for the answer file), the customer, prospect and stock-query
// requests, and the quote, sale and internal exit.
//
// A document request is one business write (EscritaRede, run again whole
// after a conflict): its items, its header and its organizer activity, and
// the request recorded in `tabletpedido` under a unique key (its file name
// and a digest of its lines). A request found there already made its
// document: the same number is answered and nothing is written again, so a
// request the server would not delete never becomes a second sale.
//
// Text from the tablet only travels as bound values. Failures throw
// ErroBanco with everything of the write undone.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "exchange/regras/tablet_protocolo.h"

class TConexao;
class EscritaRede;

// The request table (made when missing, before any write).
void CriarTabelaPedidosTablet(TConexao& rede);

// What a document write asks of the hub.
struct TContextoTablet {
  QString Data;  // the working date, "dd/mm/yyyy"
  // The next number of a kind for a company and counter table (inside the write).
  std::function<QString(const QString& empresa, const QString& especie, const QString& tabela)> ProximoNumero;
  // Opens the organizer activity of a document inside the write; false
  // fails the write.
  std::function<bool(EscritaRede& escrita, const QString& numeroAtividade, const QString& atividade,
                     const QString& empresa, const QString& descricao, const QString& cliente)>
      GerarAtividade;
  // An installation option by key (the obligation options).
  std::function<bool(const QString& opcao)> Opcao;
  QString EmpresaPadrao;
};

struct TDocumentoTabletGerado {
  QString Numero;        // "" when the request had no item line
  bool JaGerado = false; // made by an earlier poll: nothing written now
};

struct TRespostaCadastroTablet {
  QString Linha;     // the answer's one tag line
  QString Erro;      // the error text ("" on success)
  QString Faltas;    // the missing obligatory fields alone (for the status)
  bool Incluido = false;
};

class TTabletDados {
public:
  TTabletDados(TConexao& rede, TContextoTablet contexto);

  // --- loads ----------------------------------------------------------------
  QStringList CargaClientes();
  // Active priced products of a company (all companies when empty); empty
  // when there is none.
  QStringList CargaProdutos(const QString& empresa);
  QStringList CargaFuncionarios();
  // The stored values of `atividad`, `ciente` or `indica` (by request kind).
  QStringList CargaTabela(TPedidoTabletTipo tipo);

  // --- requests ---------------------------------------------------------------
  // A customer from the tags of a request's first line.
  TRespostaCadastroTablet IncluirCliente(const QString& primeiraLinha);
  TRespostaCadastroTablet IncluirPotencial(const QString& primeiraLinha);
  // The stock query: the found line, or nothing.
  std::optional<QString> SaldoProduto(const QString& empresa, const QString& codigo);
  // A quote, sale or internal exit from the request `arquivo`'s lines.
  TDocumentoTabletGerado GerarDocumento(TPedidoTabletTipo tipo, const QString& arquivo, const QStringList& linhas);

  // A sale's header total set to the sum of its items.
  static void SomaProdutos(EscritaRede& escrita, const QString& numero);

private:
  bool existe(TConexao& c, const QString& sql, const QString& valor);
  TConexao& m_rede;
  TContextoTablet m_ctx;
};
