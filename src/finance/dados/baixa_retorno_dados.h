// Settling receivables from a bank return file: every paid title the file
// names is settled on the chosen account, with the bank's tariff and the
// customer's interest posted as rows of their own, all in one transaction.
// A key matches a title whose nosso número, without leading zeros, is the
// key; a line settles at most one title; a title settled meanwhile is left
// alone (the settling statement itself requires it open).
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include "finance/regras/baixa_retorno.h"

class TConexao;

class TBaixaRetornoDados {
public:
  struct TPedido {
    RegrasRetorno::Banco Banco = RegrasRetorno::Banco::Brasil;
    QStringList Linhas;  // the file's lines
    QString NomeArquivo;  // as the window shows it, for the event log
    QString Conta;        // recpag.clienteconta of the titles that may be settled
    QString TarifaCentro, TarifaPlano, JurosCentro, JurosPlano;
    QString Usuario;
    QDate Hoje;
    QDateTime Agora;
  };
  struct TResultado {
    QStringList Relatorio;  // the report lines, in file order
    int Baixados = 0;
  };

  explicit TBaixaRetornoDados(TConexao& rede) : m_rede(rede) {}

  // The file's lines; false when it cannot be read.
  static bool LerArquivo(const QString& caminho, QStringList& linhas);

  // Settles the file in one transaction and, when the report holds any
  // line, writes the event-log entry "Baixa Banco Automática". Throws
  // ErroBanco after undoing everything.
  TResultado Baixar(const TPedido& pedido);

private:
  TConexao& m_rede;
};
