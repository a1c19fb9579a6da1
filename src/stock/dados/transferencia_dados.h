// Moving the goods of a movement document to another company of the group:
// an internal entry in the receiving company and, when the goods first leave
// the document's own company, an internal exit there; the lines with their
// size/colour grid rows mapped to the receiving product's cells, serials,
// costs and balances; the source linked to the first new document. The
// checks run before anything is written, and the whole transfer is one
// business write of the routines given (a refusal returns unconfirmed, a
// failure throws ErroBanco).
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "stock/dados/conversao_dados.h"

class TRotinasMovimento;

struct TContextoTransferencia {
  QString Usuario, Maquina, DataHora;
  QDate Hoje;
  QString TituloGrade1, TituloGrade2;  // the company's grid titles
  std::function<QString(const QString& empresa, const QString& prefixo, const QString& tabela)> ProximoNumero;
  std::function<void(const QString& empresa, const QString& codigo, const QString& custo)> CustoKit;
};

struct TPedidoTransferencia {
  bool Entrada = false;  // an entry kind: an exit in the own company, then the entry
  qint64 Recno = 0;      // the source header (`venda`)
  QString EmpresaTransfere, EmpresaEntrada, ClienteSaida, FornecedorEntrada, Cfop;
};

struct TResultadoTransferencia {
  std::optional<TMensagemConversao> Recusa;
  QString Foco;           // the field a refusal puts the focus on ("EdClienteSaida" ...)
  bool Fechar = false;    // the refusal closes the dialog
  QString Saida, Entrada;  // the numbers written
  QString Sucesso;
};

class TTransferenciaDados {
public:
  TTransferenciaDados(TRotinasMovimento& rotinas, TContextoTransferencia contexto);
  TResultadoTransferencia Transferir(const TPedidoTransferencia& pedido);

private:
  TRotinasMovimento& m_rot;
  TContextoTransferencia m_ctx;
  // The receiving product's cell with the descriptions of a cell; 0: none.
  qint64 celulaDestino(qint64 idGrade, qint64 produtoDestino);
  std::optional<qint64> produto(const QString& codigo, const QString& empresa);
};
