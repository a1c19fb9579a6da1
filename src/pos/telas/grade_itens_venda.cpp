#include "pos/telas/grade_itens_venda.h"

#include <QTableWidget>

#include "shared/registro_editavel.h"

void AtualizarGradeItens(QTableWidget* grade, TRegistroEditavel& itens, quint64& geracao, bool soAMudanca,
                         const std::function<void(int)>& preencher,
                         const std::function<void(int linha, int passo)>& linhas) {
  TConsulta& q = itens.Consulta;
  const int antes = grade->rowCount();
  using Tipo = TRegistroEditavel::TMudanca::TTipo;
  const TRegistroEditavel::TMudanca& mudanca = itens.UltimaMudanca();
  const int linhaMudada = mudanca.Linha - 1;
  const int esperadas = antes + (mudanca.Tipo == Tipo::Insercao ? 1 : mudanca.Tipo == Tipo::Exclusao ? -1 : 0);
  if (soAMudanca && geracao != 0 && geracao == mudanca.Anterior && mudanca.Tipo != Tipo::Leitura &&
      esperadas == q.RecordCount() && linhaMudada >= 0 && linhaMudada <= antes) {
    if (mudanca.Tipo == Tipo::Exclusao) {
      grade->removeRow(linhaMudada);
      if (linhas) linhas(linhaMudada, -1);
    } else {
      if (mudanca.Tipo == Tipo::Insercao) {
        grade->insertRow(linhaMudada);
        if (linhas) linhas(linhaMudada, 1);
      }
      q.SetRecNo(linhaMudada + 1);
      preencher(linhaMudada);
    }
  } else {
    grade->setRowCount(q.RecordCount());
    if (linhas) linhas(-1, q.RecordCount());
    int linha = 0;
    for (q.First(); !q.Eof(); q.Next(), ++linha) preencher(linha);
  }
  geracao = itens.Geracao();
}
