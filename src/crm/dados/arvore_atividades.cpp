#include "crm/dados/arvore_atividades.h"

#include "crm/dados/consultas_crm.h"
#include "platform/banco.h"

namespace {

// numero, inicio, cliente, prazo, privado, fim from column `primeira` on;
// late when the deadline is before `limite` (a moment of the same clock).
TAtividadeArvore atividadeArvore(const TConsulta& q, int primeira, const QDateTime& limite) {
  TAtividadeArvore a;
  a.Numero = q.Fields(primeira).AsString();
  a.Inicio = ConsultasCrm::MomentoDeParede(q.Fields(primeira + 1));
  a.Cliente = q.Fields(primeira + 2).AsString();
  const QDateTime prazo = ConsultasCrm::MomentoDeParede(q.Fields(primeira + 3));
  a.Vencida = prazo.isValid() && prazo < limite;
  a.Privada = q.Fields(primeira + 4).AsString().trimmed() == QLatin1String("T");
  a.Concluida = ConsultasCrm::MomentoDeParede(q.Fields(primeira + 5)).isValid();
  return a;
}

}  // namespace

TArvoreAtividades MontarArvoreAtividades(TConexao& conexao, const QString& tabela, const QString& condicao,
                                         const QDateTime& agora) {
  // The filtered rows as the filter gives them (the distinct select
  // collapses the rows a follow-up join repeats; a limit of the filter
  // stays inside), each with its sector's and responsible's rank and its
  // number among the rows that are the same activity to the tree.
  TConsulta q(&conexao);
  q.SetSQL(QStringLiteral("select setor,responsavel,numero,inicio,cliente,prazoconclusao,privado,fim,"
                          "dense_rank() over (order by setor),dense_rank() over (order by responsavel),"
                          "row_number() over (partition by responsavel,numero,inicio,cliente,prazoconclusao,privado,"
                          "fim,setor) from (select distinct %1.setor,%1.recno,%1.fim,responsavel,%1.numero,%1.inicio,"
                          "privado,prazoconclusao,resumoproblema,cliente from %1 ")
               .arg(tabela) +
           condicao + QStringLiteral(") w order by inicio"));
  q.Open();

  TArvoreAtividades arvore;
  struct TGrupoResponsavel {
    QString Nome;
    size_t Setor = 0;
    int Quantidade = 0;
    std::vector<TAtividadeArvore> Atividades;
  };
  std::vector<TGrupoResponsavel> responsaveis;
  const auto grupo = [](auto& grupos, qint64 posto) -> auto& {
    if (grupos.size() < size_t(posto)) grupos.resize(size_t(posto));
    return grupos[size_t(posto) - 1];
  };
  // Every activity once, by opening: under its responsible, and under its
  // sector's late node when its deadline passed. A group takes the name
  // and, for a responsible, the sector of its first row.
  const QDateTime limite(agora.date(), agora.time(), Qt::UTC);
  for (q.First(); !q.Eof(); q.Next()) {
    TSetorArvore& setor = grupo(arvore.Setores, q.Fields(8).AsInteger());
    if (setor.Quantidade++ == 0) setor.Setor = q.Fields(0).AsString();
    TGrupoResponsavel& responsavel = grupo(responsaveis, q.Fields(9).AsInteger());
    if (responsavel.Quantidade++ == 0) {
      responsavel.Nome = q.Fields(1).AsString();
      responsavel.Setor = size_t(q.Fields(8).AsInteger()) - 1;
    }
    ++arvore.Total;
    if (q.Fields(10).AsInteger() != 1) continue;
    const TAtividadeArvore a = atividadeArvore(q, 2, limite);
    if (a.Vencida) setor.Atrasadas.push_back(a);
    responsavel.Atividades.push_back(a);
  }
  // Each responsible under one of their sectors, by name.
  for (TGrupoResponsavel& r : responsaveis)
    arvore.Setores[r.Setor].Responsaveis.push_back({r.Nome, r.Quantidade, std::move(r.Atividades)});
  return arvore;
}
