#include "pos/telas/grade_itens_venda.h"

#include <QTableWidget>

#include "shared/registro_editavel.h"

void AtualizarGradeItens(QTableWidget* grade, TRegistroEditavel& itens, quint64& geracao, bool soAMudanca,
                         const std::function<void(int)>& preencher) {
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
    } else {
      if (mudanca.Tipo == Tipo::Insercao) grade->insertRow(linhaMudada);
      q.SetRecNo(linhaMudada + 1);
      preencher(linhaMudada);
    }
  } else {
    grade->setRowCount(q.RecordCount());
    int linha = 0;
    for (q.First(); !q.Eof(); q.Next(), ++linha) preencher(linha);
  }
  geracao = itens.Geracao();
}
