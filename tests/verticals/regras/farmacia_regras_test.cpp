// The pharmacy programme's rules and the ABCFarma price list's rules, with
// no database: the hook's words, the request codes, the checks of a request
// row in their order, the linked receipt's lines, the payment split, the
// list's fixed positions and prices, and the next product code.
#include <gtest/gtest.h>

#include "support/abcfarma_teste.h"
#include "verticals/regras/farmacia_regras.h"
#include "verticals/regras/importacao_abcfarma.h"

namespace {

TEST(FarmaciaRegras, PalavrasDoGanchoSemDiferencaDeCaixa) {
  const struct {
    const char* palavra;
    AcaoFarmacia acao;
  } casos[] = {{"abrir", AcaoFarmacia::Abrir},         {"Abrir", AcaoFarmacia::Abrir},
               {"ABRIR", AcaoFarmacia::Abrir},         {"confirmar", AcaoFarmacia::Confirmar},
               {"Vinculado", AcaoFarmacia::Vinculado}, {"CANCELAR", AcaoFarmacia::Cancelar},
               {"XYZ", AcaoFarmacia::Nenhuma},         {"", AcaoFarmacia::Nenhuma}};
  for (const auto& c : casos) EXPECT_EQ(LerAcaoFarmacia(c.palavra), c.acao) << c.palavra;
}

TEST(FarmaciaRegras, CodigoDaSolicitacaoSeguinte) {
  EXPECT_EQ(CodigoSolicitacaoSeguinte(""), "00000001");
  EXPECT_EQ(CodigoSolicitacaoSeguinte("0"), "00000001");
  EXPECT_EQ(CodigoSolicitacaoSeguinte("00000001"), "00000002");
  EXPECT_EQ(CodigoSolicitacaoSeguinte("00000099"), "00000100");
}

TEST(FarmaciaRegras, ConferenciasDaSolicitacaoNaOrdem) {
  TLinhaFarmacia ok;
  ok.DataSolicitacao = QDate(2026, 12, 14);
  ok.DataReceita = QDateTime(QDate(2026, 12, 10), QTime(9, 30));
  ok.CpfCli = "52998224725";
  ok.Crm = "12345";
  ok.CrmUf = "SP";
  EXPECT_EQ(RecusaSolicitacao(ok, "11222333000181"), "");
  struct Caso {
    std::function<void(TLinhaFarmacia&)> mudar;
    QString cnpj;
    const char* inicio;
  };
  const Caso casos[] = {
      {[](TLinhaFarmacia& l) { l.CodigoCanSus = "1"; l.CodigoAutSus = "2"; }, "1", "Este movimento foi cancelado"},
      {[](TLinhaFarmacia& l) { l.CodigoAutSus = "2026000001"; }, "1", "Já foi enviado a solicitação, este(s) registro(s) já está pré autorizado[2026000001]"},
      {[](TLinhaFarmacia& l) { l.CodigoAutSus = "2"; l.CupomFiscal = "000123"; }, "1", "já foi iniciado a operação com cupom fiscal"},
      {[](TLinhaFarmacia& l) { l.DataSolicitacao = {}; l.DataReceita = {}; }, "1", "Preencha a data da solicitação !"},
      {[](TLinhaFarmacia& l) { l.DataReceita = {}; l.CpfCli.clear(); }, "", "Preencha a data da receita !"},
      {[](TLinhaFarmacia& l) { l.CpfCli.clear(); }, "  ", "No cadastro da empresa está faltando o CNPJ!"},
      {[](TLinhaFarmacia& l) { l.CpfCli.clear(); l.Crm.clear(); }, "1", "O CPF do cliente está em branco!"},
      {[](TLinhaFarmacia& l) { l.CrmUf.clear(); }, "1", "Os dados CRM ou UF do médico estão faltando!"},
  };
  for (const Caso& c : casos) {
    TLinhaFarmacia l = ok;
    c.mudar(l);
    EXPECT_TRUE(RecusaSolicitacao(l, c.cnpj).startsWith(QString::fromUtf8(c.inicio))) << c.inicio;
  }
  TLinhaFarmacia m;
  m.Descricao = "DIPIRONA";
  EXPECT_EQ(RecusaMedicamento(m), "No cadastro do medicamento[DIPIRONA] está faltando o Código de Barras (Código Fornecedor)!");
  m.CodigoFornecedor = "789";
  m.QtdeSolicitada = 1;
  EXPECT_EQ(RecusaMedicamento(m), "No medicamento[DIPIRONA] a quantidade solicitada ou prescrita!");
  m.QtdePrescrita = 1;
  EXPECT_EQ(RecusaMedicamento(m), "No medicamento[DIPIRONA] faltando o preço de venda!");
  m.PrecoVenda = 9.9;
  EXPECT_EQ(RecusaMedicamento(m), "");
}

// The programme's answers are paired with the request's rows by their own
// barcode, not by their order.
TEST(FarmaciaRegras, RespostaPelaBarra) {
  QList<TLinhaFarmacia> linhas;
  for (const char* b : {"7891111111111", "7892222222222 ", "7893333333333"}) {
    TLinhaFarmacia l;
    l.CodigoFornecedor = QString::fromLatin1(b);
    linhas << l;
  }
  EXPECT_EQ(LinhaDaRespostaFarmacia(linhas, "7893333333333"), 2);
  EXPECT_EQ(LinhaDaRespostaFarmacia(linhas, "7891111111111"), 0);
  EXPECT_EQ(LinhaDaRespostaFarmacia(linhas, " 7892222222222"), 1);
  EXPECT_EQ(LinhaDaRespostaFarmacia(linhas, "7899999999999"), -1);
  EXPECT_EQ(LinhaDaRespostaFarmacia(linhas, ""), -1);
  EXPECT_EQ(LinhaDaRespostaFarmacia({}, "7891111111111"), -1);
}

TEST(FarmaciaRegras, HistoricoCupomVinculadoEDivisao) {
  EXPECT_EQ(HistoricoFase1("Autorizada 'ok'; 100%"), "Fase 1 - Autorizada ok 100\r");
  EXPECT_EQ(HistoricoFase2("Confirmada", "CONFIRMADA"), "Fase 2 -Confirmada - Status Confirmação: CONFIRMADA\r");
  EXPECT_EQ(HistoricoFase3("Recebido", "RECEBIDO"), "Fase 3 - Confirmado Venda: Recebido - RECEBIDO");
  EXPECT_EQ(HistoricoEstorno(QDateTime(QDate(2026, 12, 14), QTime(10, 5, 30)), "ESTORNADO"),
            " - Estorno(Cancelamento) : 14/12/2026 10:05:30 : ESTORNADO");
  EXPECT_EQ(MontaCupomVinculado("A@B@C"), QStringList({"A", "B"}));
  EXPECT_EQ(MontaCupomVinculado("LINHA 1@LINHA 2@"), QStringList({"LINHA 1", "LINHA 2"}));
  EXPECT_EQ(MontaCupomVinculado("SEM ARROBA"), QStringList());
  EXPECT_EQ(MontaCupomVinculado("@"), QStringList({""}));
  const TDivisaoFarmacia d = DividirPagamentoFarmacia(30.0, 50.0);
  EXPECT_DOUBLE_EQ(d.Programa, 30.0);
  EXPECT_DOUBLE_EQ(d.Dinheiro, 20.0);
  const TDivisaoFarmacia c = DividirPagamentoFarmacia(0.1 + 0.2, 10.0);
  EXPECT_DOUBLE_EQ(c.Programa + c.Dinheiro, 10.0);
  EXPECT_DOUBLE_EQ(c.Dinheiro, 9.7);
}

TEST(AbcFarmaRegras, PosicoesEPrecos) {
  EXPECT_EQ(PosicaoAliquotaAbcFarma(19), 400);
  EXPECT_EQ(PosicaoAliquotaAbcFarma(18), 137);
  EXPECT_EQ(PosicaoAliquotaAbcFarma(17), 170);
  EXPECT_EQ(PosicaoAliquotaAbcFarma(12), 203);
  EXPECT_DOUBLE_EQ(PrecoAbcFarma("00000001234"), 12.34);
  EXPECT_DOUBLE_EQ(PrecoAbcFarma("00000000000"), 0);
  EXPECT_DOUBLE_EQ(PrecoAbcFarma("ABCDEFGHIJK"), 0);
  EXPECT_DOUBLE_EQ(PrecoAbcFarma("123"), 0);
  // At 12 % the prices are read at 203, 214 and 225.
  const QString l = LinhaAbcFarmaTeste("123", "DIPIRONA", "7891234567895",
                                  {{203, "00000001000"}, {214, "00000000500"}, {225, "00000001234"}, {400, "00000009999"}});
  const TMedicamentoAbcFarma m = LerLinhaAbcFarma(l, PosicaoAliquotaAbcFarma(12));
  EXPECT_EQ(m.Codigo, "123");
  EXPECT_EQ(m.Barra, "7891234567895");
  EXPECT_EQ(m.Descricao, "DIPIRONA 500MG CX 20 COMP");
  EXPECT_DOUBLE_EQ(m.Venda, 12.34);
  EXPECT_DOUBLE_EQ(m.Custo, 5.00);
  // B zero: the sale price is A.
  const QString semB = LinhaAbcFarmaTeste("124", "X", "7890000000017", {{137, "00000002000"}, {159, "00000000000"}});
  EXPECT_DOUBLE_EQ(LerLinhaAbcFarma(semB, 137).Venda, 20.00);
  EXPECT_DOUBLE_EQ(LerLinhaAbcFarma(semB, 170).Venda, 0);
}

// A line must hold every field the price group reads: cut inside the
// barcode, the description or price B it is not a medicine of the list.
TEST(AbcFarmaRegras, LinhaCortadaRecusada) {
  EXPECT_EQ(TamanhoLinhaAbcFarma(137), 398);
  EXPECT_EQ(TamanhoLinhaAbcFarma(203), 398);
  EXPECT_EQ(TamanhoLinhaAbcFarma(400), 432);
  const QString l = LinhaAbcFarmaTeste("123", "DIPIRONA", "7891234567895",
                                       {{137, "00000001000"}, {159, "00000001234"}, {400, "00000009999"},
                                        {422, "00000008888"}});
  const struct {
    int posicao, corte;
    bool completa;
  } casos[] = {
      {137, 440, true}, {137, 398, true}, {137, 397, false},  // inside the description's second part
      {137, 260, false},                                      // inside the barcode
      {137, 165, false},                                      // inside price B
      {400, 432, true}, {400, 431, false}, {400, 425, false},  // inside price B of the group at 400
      {203, 0, false},
  };
  for (const auto& c : casos)
    EXPECT_EQ(LerLinhaAbcFarma(l.left(c.corte), c.posicao).Completa, c.completa) << c.posicao << " " << c.corte;
  EXPECT_EQ(TextoLinhasRecusadasAbcFarma({}, 398), "");
  EXPECT_EQ(TextoLinhasRecusadasAbcFarma({2, 5}, 398),
            "2 linha(s) recusada(s) por ter(em) menos de 398 caracteres (linha cortada, fora do layout): linha 2, 5. "
            "Nenhum produto dessas linhas foi alterado.");
}

TEST(AbcFarmaRegras, ProximoCodigoDeProduto) {
  const auto nenhum = [](const QString&) { return false; };
  EXPECT_EQ(ProximoCodigoProduto({}, nenhum), "00001");
  EXPECT_EQ(ProximoCodigoProduto({"00001", "00002"}, nenhum), "00003");
  EXPECT_EQ(ProximoCodigoProduto({"1", "2", "9"}, nenhum), "00010");
  // The last code is not numeric: one above the last numeric, in its width.
  EXPECT_EQ(ProximoCodigoProduto({"00007", "00008", "ABCDE"}, nenhum), "00009");
  // That candidate already taken: the last code plus one as a number.
  EXPECT_EQ(ProximoCodigoProduto({"00007", "00008", "ABCDE"}, [](const QString& c) { return c == "00009"; }), "00001");
  // The candidate is written in the last code's width before it is looked for.
  QStringList vistos;
  ProximoCodigoProduto({"7", "8", "ABC"}, [&](const QString& c) { vistos << c; return false; });
  EXPECT_EQ(vistos, QStringList({"009"}));
  EXPECT_EQ(ProximoCodigoProduto({"1234567"}, nenhum), "1234568");
}

}  // namespace
