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
       "(Tipo=3 or Tipo=6) and Conciliado='SIM' and DataPagamento>='2026-01-01' and DataPagamento<='2026-01-31' and "
       "Empresa='LOJA'",
       "recpag>hstconta"},
      // Back from history also the unpaid instalments of the kinds chosen.
      {P::Financeiro, true, {"Contas Recebidas", "Apenas Conciliado"}, "",
       "((Tipo=4 or Tipo=2)) and (DataPagamento>='2026-01-01' and DataPagamento<='2026-01-31' or DataPagamento is "
       "null)",
       "hstconta>recpag"},
      {P::Estoque, false, {"Venda", "Ordem de Serviço"}, "",
       "(Tipo=0 or Tipo=1) and Data>='2026-01-01' and Data<='2026-01-31'", "os>oshst osdet>osdethst venda>movihst "
                                                                           "vendadet>dethst"},
      {P::Estoque, true, {"Ordem de Serviço"}, "", "(Tipo=0) and Data>='2026-01-01' and Data<='2026-01-31'",
       "oshst>os osdethst>osdet"},
      {P::Estoque, true, {"Expedição"}, "D'OR",
       "(Tipo='E') and Data>='2026-01-01' and Data<='2026-01-31' and Empresa='D\\'OR'",
       "movihst>venda dethst>vendadet"},
      {P::Caixa, false, {"Movimento de Caixa"}, "", "DataEmissao>='2026-01-01' and DataEmissao<='2026-01-31'",
       "caixa>caixahst"},
      // The orders of kind Z; every step's rows by the order's own.
      {P::Producao, false, {}, "", "Tipo='Z' and Data>='2026-01-01' and Data<='2026-01-31'",
       "matprima>matphst processo>prochst produtos>prodthst producao>prodhst"},
      {P::Producao, true, {}, "", "Tipo='Z' and Data>='2026-01-01' and Data<='2026-01-31'",
       "matphst>matprima prochst>processo prodthst>produtos prodhst>producao"},
      // Treatments and reports concluded in the period, with their lines.
      {P::Dental, false, {"Tratamentos", "Laudo"}, "",
       "((Tipo=2) or (Tipo=4)) and Data>='2026-01-01' and Data<='2026-01-31' and conclusao>='2026-01-01 00:00:01' "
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
            "matprima.Empresa is null) and o.Tipo='Z' and o.Data>='2026-01-01' and o.Data<='2026-01-01' and "
            "o.Empresa='F1')");
  EXPECT_TRUE(producao.Passos[3].Condicao.isEmpty());
  // Back from history each appointment goes to its weekday's table.
  const TPlanoArquivo agenda = PlanoArquivamento(PaginaArquivo::Dental, true, {"Agenda Concluída"}, d, d, "");
  EXPECT_EQ(agenda.Passos[1].Condicao,
            "Data>='2026-01-01 00:00:01' and Data<='2026-01-01 23:59:59' and dayofweek(data)=2");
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

}  // namespace
