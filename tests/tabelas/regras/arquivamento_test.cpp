// The moves between live and history tables: the rows' condition and the
// tables each area and direction copies.
#include <gtest/gtest.h>

#include "tabelas/regras/arquivamento.h"

namespace {

QString passosArquivo(const TPlanoArquivo& p) {
  QStringList l;
  for (const TPassoArquivo& s : p.Passos) l << s.Origem + ">" + s.Destino;
  return l.join(' ');
}

TEST(Arquivamento, CondicaoEPassos) {
  using P = PaginaArquivo;
  const QDate i(2026, 1, 1), f(2026, 1, 31);
  const struct {
    P pagina;
    bool trazer;
    QStringList marcados;
    const char* empresa;
    const char* condicao;
    const char* passos;
  } casos[] = {
      {P::Financeiro, false, {"Contas Pagas", "Comissões Pagas", "Apenas Conciliado"}, "LOJA",
       "(Tipo=3 or Tipo=6) and Conciliado='SIM' and DataPagamento>='2026-01-01' and DataPagamento<'2026-02-01' and "
       "Empresa='LOJA'",
       "recpag>hstconta"},
      // Back from history also the unpaid instalments of the kinds chosen.
      {P::Financeiro, true, {"Contas Recebidas", "Apenas Conciliado"}, "",
       "((Tipo=4 or Tipo=2)) and (DataPagamento>='2026-01-01' and DataPagamento<'2026-02-01' or DataPagamento is "
       "null)",
       "hstconta>recpag"},
      {P::Estoque, false, {"Venda", "Ordem de Serviço"}, "",
       "(Tipo=0 or Tipo=1) and Data>='2026-01-01' and Data<'2026-02-01'", "os>oshst osdet>osdethst venda>movihst "
                                                                           "vendadet>dethst"},
      {P::Estoque, true, {"Ordem de Serviço"}, "", "(Tipo=0) and Data>='2026-01-01' and Data<'2026-02-01'",
       "oshst>os osdethst>osdet"},
      {P::Estoque, true, {"Expedição"}, "D'OR",
       "(Tipo='E') and Data>='2026-01-01' and Data<'2026-02-01' and Empresa='D\\'OR'",
       "movihst>venda dethst>vendadet"},
      {P::Caixa, false, {"Movimento de Caixa"}, "", "DataEmissao>='2026-01-01' and DataEmissao<'2026-02-01'",
       "caixa>caixahst"},
      // The orders of kind Z; every step's rows by the order's own.
      {P::Producao, false, {}, "", "Tipo='Z' and Data>='2026-01-01' and Data<'2026-02-01'",
       "matprima>matphst processo>prochst produtos>prodthst producao>prodhst"},
      {P::Producao, true, {}, "", "Tipo='Z' and Data>='2026-01-01' and Data<'2026-02-01'",
       "matphst>matprima prochst>processo prodthst>produtos prodhst>producao"},
      // Treatments and reports concluded in the period, with their lines.
      {P::Dental, false, {"Tratamentos", "Laudo"}, "",
       "((Tipo=2) or (Tipo=4)) and Data>='2026-01-01' and Data<'2026-02-01' and conclusao>='2026-01-01 00:00:01' "
       "and conclusao<='2026-01-31 23:59:59'",
       "radiogdt>radiogdthst fotorad>fotoradhst radiog>radioghst"},
      // The agenda of every weekday table into one history.
      {P::Dental, false, {"Agenda Concluída"}, "", "Data>='2026-01-01 00:00:01' and Data<='2026-01-31 23:59:59'",
       "domingo>agnhst segunda>agnhst terca>agnhst quarta>agnhst quinta>agnhst sexta>agnhst sabado>agnhst"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.condicao);
    const TPlanoArquivo p = PlanoArquivamento(c.pagina, c.trazer, c.marcados, i, f, c.empresa);
    EXPECT_TRUE(p.Recusa.isEmpty());
    EXPECT_EQ(p.Condicao, QString::fromUtf8(c.condicao));
    EXPECT_EQ(passosArquivo(p), c.passos);
    EXPECT_EQ(p.Operacao, c.trazer ? "Ativamento" : "Arquivamento");
  }
}

TEST(Arquivamento, SemTipoMarcadoNadaCorre) {
  const QDate d(2026, 1, 1);
  EXPECT_EQ(PlanoArquivamento(PaginaArquivo::Financeiro, false, {"Apenas Conciliado"}, d, d, "").Recusa,
            "Defina primeiro o tipo de dados a Enviar para o Histórico (Pagas, Recebidas, Comissão), Operação Abortada "
            "!!!");
  EXPECT_EQ(PlanoArquivamento(PaginaArquivo::Estoque, true, {}, d, d, "").Recusa,
            "Defina primeiro o tipo de dados (Venda, Compra, Pedido), Operação Abortada !!!");
  // The raw materials of an order go by the order's number and company.
  const TPlanoArquivo producao = PlanoArquivamento(PaginaArquivo::Producao, false, {}, d, d, "F1");
  EXPECT_EQ(producao.Passos[0].Condicao,
            "exists (select 1 from producao o where o.Numero=matprima.Numero and (o.Empresa=matprima.Empresa or "
            "matprima.Empresa is null) and o.Tipo='Z' and o.Data>='2026-01-01' and o.Data<'2026-01-02' and "
            "o.Empresa='F1')");
  EXPECT_TRUE(producao.Passos[3].Condicao.isEmpty());
  // Back from history each appointment goes to its weekday's table.
  const TPlanoArquivo agenda = PlanoArquivamento(PaginaArquivo::Dental, true, {"Agenda Concluída"}, d, d, "");
  EXPECT_EQ(agenda.Passos[1].Condicao,
            "Data>='2026-01-01 00:00:01' and Data<='2026-01-01 23:59:59' and dayofweek(data)=2");
  // A later slice of the period starts at its own day's first second; the
  // agenda and the records are two parts of the run, each logged.
  EXPECT_EQ(PlanoArquivamento(PaginaArquivo::Dental, false, {"Agenda Concluída"}, d.addDays(3), d.addDays(5), "", d)
                .Condicao,
            "Data>='2026-01-04 00:00:00' and Data<='2026-01-06 23:59:59'");
  const TPlanoArquivo ambos =
      PlanoArquivamento(PaginaArquivo::Dental, false, {"Agenda Concluída", "Laudo"}, d, d, "");
  ASSERT_EQ(ambos.Partes.size(), 2u);
  EXPECT_EQ(ambos.Partes[0].Inicio, "Começo do Arquivamento de Agendamento.");
  EXPECT_EQ(ambos.Partes[0].Condicao, "Data>='2026-01-01 00:00:01' and Data<='2026-01-01 23:59:59'");
  EXPECT_EQ(ambos.Partes[1].Inicio, "Começo do Arquivamento de Tratamento.");
  EXPECT_EQ(PlanoArquivamento(PaginaArquivo::Caixa, false, {"Movimento de Caixa"}, d, d, "").Partes.size(), 1u);
  EXPECT_EQ(agenda.Passos[1].Destino, "segunda");
  EXPECT_EQ(PlanoArquivamento(PaginaArquivo::Dental, true, {}, d, d, "").Recusa,
            "Defina primeiro o tipo de dados a Arquivar (Agenda, Tratamento, Laudo ou Odontograma), Operação Abortada "
            "!!!");
  const TPlanoArquivo caixa = PlanoArquivamento(PaginaArquivo::Caixa, true, {}, d, d, "");
  EXPECT_EQ(caixa.Recusa, "Defina primeiro o tipo de dados para Trazer do Histórico de Caixa, Operação Abortada !!!");
  EXPECT_TRUE(caixa.Passos.empty());
  EXPECT_EQ(TiposArquivo(PaginaArquivo::Estoque).size(), 13);
  EXPECT_EQ(TiposArquivo(PaginaArquivo::Estoque).first(), "Compra");
}

// A period cut into slices of whole days of about the limit's rows; the
// slices cover the period without gap.
TEST(Arquivamento, FatiasDoPeriodo) {
  const QDate i(2024, 1, 1), f(2024, 1, 31);
  const auto fatias = [&](const std::vector<std::pair<QDate, qint64>>& dias, qint64 limite) {
    QStringList l;
    for (const TFatiaArquivo& x : FatiasDoPeriodo(i, f, dias, limite))
      l << x.Inicio.toString("dd") + "-" + x.Fim.toString("dd");
    return l.join(' ');
  };
  EXPECT_EQ(fatias({}, 10), "01-31");
  EXPECT_EQ(fatias({{QDate(2024, 1, 5), 6}, {QDate(2024, 1, 9), 5}, {QDate(2024, 1, 20), 4}}, 10), "01-08 09-31");
  // A day above the limit is a slice of its own; days outside the period
  // count for nothing; a day read twice (two tables) adds up.
  EXPECT_EQ(fatias({{QDate(2024, 1, 3), 25}, {QDate(2024, 1, 4), 1}, {QDate(2023, 12, 31), 99}, {QDate(2024, 1, 4), 9}}, 10),
            "01-03 04-31");
  EXPECT_EQ(fatias({{QDate(2024, 1, 2), 10}, {QDate(2024, 1, 3), 10}, {QDate(2024, 1, 31), 1}}, 10), "01-02 03-30 31-31");
  // The agenda alone leaves the window open; records with it do not.
  EXPECT_TRUE(PlanoArquivamento(PaginaArquivo::Dental, false, {"Agenda Concluída"}, i, f, "").SoAgenda);
  EXPECT_FALSE(PlanoArquivamento(PaginaArquivo::Dental, false, {"Agenda Concluída", "Laudo"}, i, f, "").SoAgenda);
  // Documents come back tolerating an older layout; nothing else does.
  EXPECT_TRUE(PlanoArquivamento(PaginaArquivo::Estoque, true, {"Venda"}, i, f, "").Passos[0].Tolerante);
  EXPECT_FALSE(PlanoArquivamento(PaginaArquivo::Estoque, false, {"Venda"}, i, f, "").Passos[0].Tolerante);
  EXPECT_FALSE(PlanoArquivamento(PaginaArquivo::Caixa, true, {"Movimento de Caixa"}, i, f, "").Passos[0].Tolerante);
}

}  // namespace
