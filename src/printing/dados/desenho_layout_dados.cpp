/*
 * Loads and stores the products-per-page setting and makes sample lines for test prints. The Recno
 * that the read returns must be passed back to the write, which finds its row by it.
 */
#include "printing/dados/desenho_layout_dados.h"

#include <algorithm>

#include "platform/banco.h"
#include "shared/escrita_rede.h"

TQtdeItensNota LerQtdeItensNota(TConexao& rede) {
  TQtdeItensNota r;
  TConsulta q(&rede);
  q.SetSQL(QStringLiteral("select recno, NotaFiscalQtdeItens from configgeral limit 0,1"));
  q.Open();
  if (q.Eof()) return r;
  r.Recno = q.Fields(0).AsInteger();
  // A NULL setting reads as 0 while Recno still names the row, so it can be written later.
  r.Valor = q.Fields(1).IsNull() ? 0 : int(q.Fields(1).AsInteger());
  return r;
}

void GravarQtdeItensNota(const TQtdeItensNota& qtde) {
  // Recno 0 means the read found no row, so there is nothing to update.
  if (qtde.Recno <= 0) return;
  RepetirEscrita([&](EscritaRede& escrita) {
    TConsulta q(&escrita.Conexao());
    q.SetSQL(QStringLiteral("update configgeral set NotaFiscalQtdeItens=:qtde where recno=:recno"));
    q.ParamByName(QStringLiteral("qtde")) = qtde.Valor;
    q.ParamByName(QStringLiteral("recno")) = qtde.Recno;
    escrita.Executar(q);
  });
}

std::vector<QMap<QString, QVariant>> LinhasTesteNota(int quantidade, double total, const QString& colunaDescricao) {
  QMap<QString, QVariant> linha{{QStringLiteral("codigo"), QStringLiteral("00000000")},
                                {colunaDescricao, QStringLiteral("Descrição do Produto")},
                                {QStringLiteral("sittrib"), QStringLiteral("Trib")},
                                {QStringLiteral("unidade"), QStringLiteral("CX")},
                                {QStringLiteral("qtde"), 10},
                                {QStringLiteral("precovenda"), 20},
                                {QStringLiteral("total"), total},
                                {QStringLiteral("icms"), 12}};
  // A negative count is raised to 0 before the cast, since -1 as size_t would ask for a huge
  // vector.
  return std::vector<QMap<QString, QVariant>>(size_t(std::max(0, quantidade)), linha);
}
