// Reads and writes of the ledger's printed outputs: the text export of the
// listed titles, the work rows of the column listings (`recpagtp`, with the
// party's phone, address and CPF/CNPJ), the duplicates of a bill (`impdup`),
// the service line of an invoice (`servico`) and the movement a title was
// born from. Values are bound; failures throw ErroBanco.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "finance/regras/titulo.h"

class TConexao;

class TImpressaoContasDados {
public:
  // `rede`: network database; `tmp`: scratch; `local`: this station's own.
  TImpressaoContasDados(TConexao& rede, TConexao& tmp, TConexao& local) : m_rede(rede), m_tmp(tmp), m_local(local) {}

  // The lines of the text export of the titles (record numbers in listing
  // order) of `tabela` ("recpag" or "hstconta"): every stored column but the
  // text ones, in the table's order.
  QStringList LinhasTxt(const QString& tabela, const std::vector<qint64>& recnos);

  struct TLinhaTrabalho {
    TTitulo Titulo;
    int DiasAtraso = 0;
    double Corrigido = 0;
  };
  // Empties `recpagtp` and writes one work row per title, in order, with its
  // party's phone, address and CPF/CNPJ (each party read once).
  void GravarLinhas(const std::vector<TLinhaTrabalho>& linhas);

  // Empties `impdup` and writes one duplicate per title.
  void GravarDuplicatas(const std::vector<TTitulo>& titulos);
  // Whether a movement document `numero` exists (an empty number: no).
  bool ExisteMovimento(const QString& numero);
  // Empties `detalhe` and `servico` and writes the one service line.
  void GravarServico(const QString& descricao, double valor);

private:
  TConexao& m_rede;
  TConexao& m_tmp;
  TConexao& m_local;
};
