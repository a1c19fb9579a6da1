// What a table's payment turns into: the instalments with their documents,
// fees, days, dates and cheques; the cash entries and their fiscal payment
// records; the service charge a short payment takes down; the commission that
// follows the service; the exit stamp; and the receipt, voucher and ticket
// lines.
#include <gtest/gtest.h>

#include <QDateTime>

#include "restaurant/regras/efetivar_pagamento.h"

namespace {

using namespace EfetivarPagamento;

const QDate kHoje(2026, 3, 14);

TFormaMesa formaTeste(const QString& d) {
  if (d == "DINHEIRO") return {true, "CAIXA", 0, 0};
  if (d == "CARTAO") return {true, "BANCO", 30, 3};
  if (d == "CHEQUE") return {true, "BANCO", 0, 0};
  if (d == "PRAZO") return {true, "", 15, 3};
  return {};
}

TEntradaPlanoMesa entradaTeste(double total) {
  TEntradaPlanoMesa e;
  e.Numero = "VN-7";
  e.Total = total;
  e.Hoje = e.HojeComputador = kHoje;
  for (int i = 2; i <= 4; ++i) e.Contagem[i] = kHoje;
  return e;
}

// "documento|vencimento|previsto|pago|forma|numerodocumento"
QStringList linhasTeste(const TPlanoMesa& p) {
  QStringList l;
  for (const TParcela& t : p.Linhas)
    l << QStringLiteral("%1|%2|%3|%4|%5|%6")
             .arg(t.Documento, t.Vencimento.toString("dd/MM"), QString::number(t.ValorPrevisto),
                  t.Paga() ? QString::number(t.ValorReal) : QStringLiteral("aberto"), t.Forma, t.NumeroDocumento);
  return l;
}

TEST(EfetivarPagamento, Parcelas) {
  struct Caso {
    const char* nome;
    double total;
    std::vector<std::pair<QString, double>> formas;
    QStringList esperado;
    double troco;
  };
  const Caso casos[] = {
      {"dinheiro exato", 100, {{"DINHEIRO", 100}}, {"VN-7-F01|14/03|100|100|DINHEIRO|"}, 0},
      // The bill, not the money handed over.
      {"dinheiro com troco", 80, {{"DINHEIRO", 100}}, {"VN-7-F00|14/03|80|80|DINHEIRO|"}, 20},
      {"dinheiro e cartao",
       150,
       {{"DINHEIRO", 50}, {"CARTAO", 100}},
       {"VN-7-F01|14/03|50|50|DINHEIRO|", "VN-7-F02|13/04|97|aberto|CARTAO|"},
       0},
      // Cash giving change beside another form: cash less the change.
      {"troco ao lado de cartao",
       80,
       {{"DINHEIRO", 50}, {"CARTAO", 40}},
       {"VN-7-F00|14/03|40|40|DINHEIRO|", "VN-7-F01|13/04|38.8|aberto|CARTAO|"},
       10},
      // Forms 5 to 12 are always open and due today.
      {"sexta forma", 30, {{"DINHEIRO", 10}, {"", 0}, {"", 0}, {"", 0}, {"", 0}, {"CHEQUE", 20}},
       {"VN-7-F01|14/03|10|10|DINHEIRO|", "VN-7-F02|14/03|20|aberto|CHEQUE|"}, 0},
      // A bill of 0 still writes the first form.
      {"conta zero", 0, {{"DINHEIRO", 0}}, {"VN-7-F00|14/03|0|0|DINHEIRO|"}, 0},
  };
  for (const Caso& c : casos) {
    TEntradaPlanoMesa e = entradaTeste(c.total);
    for (int i = 0; i < int(c.formas.size()); ++i) {
      e.Forma[i + 1] = c.formas[i].first;
      e.Pagamento[i + 1] = c.formas[i].second;
    }
    const TPlanoMesa p = PlanoPagamentoMesa(e, formaTeste);
    EXPECT_EQ(linhasTeste(p), c.esperado) << c.nome;
    EXPECT_DOUBLE_EQ(p.Troco, c.troco) << c.nome;
    EXPECT_EQ(p.FormaAusente, 0) << c.nome;
  }
  // The change keeps the shop's decimals: a bill of 14,994 paid with 10,00
  // and 5,00 leaves 0,006 with three decimals, 0,01 with two.
  TEntradaPlanoMesa tres = entradaTeste(14.994);
  tres.Forma[1] = "DINHEIRO";
  tres.Pagamento[1] = 10;
  tres.Forma[2] = "CHEQUE";
  tres.Pagamento[2] = 5;
  tres.Decimais = 3;
  EXPECT_DOUBLE_EQ(PlanoPagamentoMesa(tres, formaTeste).Troco, 0.006);
  tres.Decimais = 2;
  EXPECT_DOUBLE_EQ(PlanoPagamentoMesa(tres, formaTeste).Troco, 0.01);
  // The change the run keeps (the receipt's, the cash row's) is the plan's.
  const struct {
    double dinheiro, cheque, repique, contraVale, total;
    int decimais;
    double troco;
  } trocos[] = {
      {10, 5, 0, 0, 14.994, 3, 0.006}, {10, 5, 0, 0, 14.994, 2, 0.01}, {20, 2.10, 0, 0, 12.10, 2, 10},
      {20, 0, 1, 0, 12.10, 2, 6.90},    {20, 0, 0, 5, 12.10, 2, 2.90},   {12.10, 0, 0, 0, 12.10, 2, 0},
      {20, 2.105, 0, 0, 12.10, 3, 10.005},
  };
  for (const auto& c : trocos) {
    double pagamento[13] = {};
    pagamento[1] = c.dinheiro;
    pagamento[2] = c.cheque;
    EXPECT_DOUBLE_EQ(TrocoMesa(pagamento, c.repique, c.contraVale, c.total, c.decimais), c.troco)
        << c.dinheiro << " + " << c.cheque << " on " << c.total << " with " << c.decimais;
  }
}

TEST(EfetivarPagamento, ParcelasDeChequesDatasEFormasAusentes) {
  // Two cheques from 1001 with bank and branch; a date typed ahead takes
  // the full amount, without the fee.
  TEntradaPlanoMesa e = entradaTeste(300);
  e.Forma[1] = "DINHEIRO";
  e.Pagamento[1] = 100;
  e.Forma[2] = e.Forma[3] = "CHEQUE";
  e.Pagamento[2] = e.Pagamento[3] = 50;
  e.Forma[4] = "CARTAO";
  e.Pagamento[4] = 100;
  e.Contagem[4] = kHoje.addDays(10);
  e.Doc = "1001";
  e.Banco = "341";
  e.Agencia = "0123";
  EXPECT_EQ(linhasTeste(PlanoPagamentoMesa(e, formaTeste)),
            QStringList({"VN-7-F01|14/03|100|100|DINHEIRO|1001", "VN-7-F02|14/03|50|50|CHEQUE|1001/341/0123",
                         "VN-7-F03|14/03|50|50|CHEQUE|1002/341/0123", "VN-7-F04|24/03|100|aberto|CARTAO|1003/341/0123"}));
  // The company's account wins over the form's; the card number without cheques.
  e.ContaVenda = "CONTA VENDAS";
  e.Doc.clear();
  e.NumeroCartao = "4444";
  const TPlanoMesa p = PlanoPagamentoMesa(e, formaTeste);
  for (const TParcela& t : p.Linhas) EXPECT_EQ(t.ClienteConta, "CONTA VENDAS");
  EXPECT_EQ(p.Linhas.back().NumeroDocumento, "4444");
  // A form missing from the table stops the plan at that form.
  e.Forma[3] = "VALE";
  EXPECT_EQ(PlanoPagamentoMesa(e, formaTeste).FormaAusente, 3);
  EXPECT_EQ(TextoFormaAusente(3, "VALE"), ", Forma de Pagamento [VALE] não encontrada na tabela de forma de pagamento !!!");
  EXPECT_EQ(TextoFormaAusente(2, "VALE"), ", Forma de Pagamento [VALE] não encontrada na Tabela de Forma de Pagamento !!!");
  TEntradaPlanoMesa zero = entradaTeste(0);
  EXPECT_EQ(PlanoPagamentoMesa(zero, formaTeste).FormaAusente, 1);
}

// "sufixo|forma|valor|paf"
QStringList caixaTeste(const std::vector<TLinhaCaixaMesa>& l) {
  QStringList r;
  for (const auto& x : l)
    r << QStringLiteral("%1|%2|%3|%4").arg(x.Sufixo, x.Forma, QString::number(x.Valor),
                                            x.Paf ? QString::number(*x.Paf) : QStringLiteral("-"));
  return r;
}

TEST(EfetivarPagamento, LancamentosDeCaixa) {
  struct Caso {
    const char* nome;
    bool food;
    double devido, troco, repique;
    std::vector<std::pair<QString, double>> formas;
    QStringList esperado;
  };
  const Caso casos[] = {
      {"exato", false, 50, 0, 0, {{"DINHEIRO", 50}}, {"-F01|DINHEIRO|50|50"}},
      {"troco fora", false, 50, 50, 0, {{"DINHEIRO", 100}}, {"-F01|DINHEIRO|50|50"}},
      {"troco no primeiro", false, 80, 10, 0, {{"DINHEIRO", 50}, {"CARTAO", 40}},
       {"-F01|DINHEIRO|40|40", "-F02|CARTAO|40|40"}},
      // A change of three decimals: the entry keeps them, the fiscal record
      // is to the centavo.
      {"troco de tres casas", false, 14.994, 0.006, 0, {{"DINHEIRO", 10}, {"CARTAO", 5}},
       {"-F01|DINHEIRO|9.994|9.99", "-F02|CARTAO|5|5"}},
      {"milesimo nao conta", false, 50, 0, 0, {{"DINHEIRO", 50}, {"CARTAO", 0.001}}, {"-F01|DINHEIRO|50|50"}},
      {"lacunas", false, 60, 0, 0, {{"DINHEIRO", 30}, {"", 0}, {"CHEQUE", 30}},
       {"-F01|DINHEIRO|30|30", "-F03|CHEQUE|30|30"}},
      // The tip: its own entry, no fiscal record.
      {"repique", false, 100, 17, 3, {{"DINHEIRO", 120}}, {"-F01|DINHEIRO|100|100", "-F00|REPIQUE|3|-"}},
      // Fast food: four forms and never a tip.
      {"fast food", true, 10, 0, 3, {{"DINHEIRO", 5}, {"", 0}, {"", 0}, {"", 0}, {"CHEQUE", 5}},
       {"-F01|DINHEIRO|5|5"}},
  };
  for (const Caso& c : casos) {
    TEntradaCaixaMesa e;
    e.Food = c.food;
    e.Devido = c.devido;
    e.Troco = c.troco;
    e.Repique = c.repique;
    for (int i = 0; i < int(c.formas.size()); ++i) {
      e.Forma[i + 1] = c.formas[i].first;
      e.Pagamento[i + 1] = c.formas[i].second;
    }
    EXPECT_EQ(caixaTeste(LinhasCaixaMesa(e)), c.esperado) << c.nome;
  }
}

TEST(EfetivarPagamento, ServicoComissaoESaida) {
  // 110,00 with a service of 10,00: 105,00 leaves 5,00; 95,00 is refused
  // (never a negative service row).
  EXPECT_EQ(ServicoAbatido(10, 110, 105), std::optional<double>(5));
  EXPECT_EQ(ServicoAbatido(10, 110, 100), std::optional<double>(0));
  EXPECT_EQ(ServicoAbatido(10, 110, 95), std::nullopt);
  // Items 100,00 and the sale 110,00: 10 %.
  EXPECT_EQ(ComissaoDoServico(110, 100), std::optional<double>(10));
  EXPECT_EQ(ComissaoDoServico(100, 100), std::nullopt);
  EXPECT_EQ(ComissaoDoServico(10, 0), std::nullopt);

  const QDateTime agora(QDate(2026, 3, 14), QTime(21, 30, 0));
  const TSaida s = CarimboSaida("Entrada:[14/03/2026 20:00:30]", agora);
  EXPECT_EQ(s.Observacao, "Entrada:[14/03/2026 20:00:30]Saida:[14/03/2026 21:30:00]");
  EXPECT_EQ(s.Minutos, std::optional<int>(89));
  // An earlier exit stamp replaced; a stamp later than now stays 0.
  EXPECT_EQ(CarimboSaida("Entrada:[14/03/2026 22:00:00]Saida:[x]", agora).Observacao,
            "Entrada:[14/03/2026 22:00:00]Saida:[14/03/2026 21:30:00]");
  EXPECT_EQ(CarimboSaida("Entrada:[14/03/2026 22:00:00]", agora).Minutos, std::optional<int>(0));
  EXPECT_EQ(CarimboSaida("delivery", agora).Minutos, std::nullopt);
}

TEST(EfetivarPagamento, Impressos) {
  TComprovante c;
  c.Topo = c.Rodape = 1;
  c.Data = "14/03/2026";
  c.Hora = "21:30";
  c.Mesa = "005";
  c.Garcom = "José da Silva Pereira Junior";
  c.Operador = "ANA";
  c.Numero = "VN-7";
  c.Total = "100,00";
  c.Lancamentos = {{"DINHEIRO", 60}, {"CARTAO DE CREDITO MUITO LONGO X", 40}, {"REPIQUE", 3}};
  c.Repique = 3;
  c.RepiqueTexto = "3,00";
  const QStringList l = LinhasComprovante(c);
  EXPECT_EQ(l.mid(0, 3), QStringList({"", "", ""}));
  EXPECT_EQ(l[5], "Mesa:005        Garcom:Jose da Silva Per>");
  EXPECT_TRUE(l.contains("DINHEIRO" + QString(23, ' ') + "60,00"));
  EXPECT_TRUE(l.contains("CARTAO DE CREDITO MUITO LONGO X 40,00"));
  EXPECT_TRUE(l.contains("REPIQUE" + QString(24, ' ') + "3,00"));
  const int repique = int(l.indexOf("Repique:3,00"));
  ASSERT_GT(repique, 0);
  EXPECT_EQ(l[repique - 1], QString(48, '-'));
  EXPECT_FALSE(l.join('\n').contains("Troco:"));
  EXPECT_EQ(l.mid(l.size() - 2), QStringList({"", ""}));

  // Raw: condensed on, the table in double width, each entry after DC4.
  const QStringList raw = LinhasComprovanteRaw(c, "15/03/2026");
  EXPECT_EQ(raw.mid(0, 4), QStringList({" ", " ", QString(QChar(15)) + " ", QString(48, '-')}));
  EXPECT_EQ(raw[4], QString(QChar(20)) + "Data    :15/03/2026  Hora : 21:30");
  EXPECT_EQ(raw[5], QString(QChar(14)) + "Mesa:005" + QChar(20) + "        Garcom:Jose da Silva Per>");
  EXPECT_EQ(raw[6], "Operador:ANA");
  EXPECT_EQ(raw[12], QString(QChar(20)) + "DINHEIRO" + QString(23, ' ') + "60,00");
  EXPECT_EQ(raw.mid(15, 3), QStringList({QString(48, '-'), "Repique:3,00", QString(48, '-')}));
  EXPECT_EQ(raw.mid(18), QStringList({" ", " "}));

  // "Procomp": the entries between empty lines, no margins, no control bytes.
  const QStringList procomp = LinhasComprovanteProcomp(c, "15/03/2026");
  EXPECT_EQ(procomp.mid(0, 3), QStringList({QString(48, '-'), "Data    :15/03/2026  Hora : 21:30",
                                            "Mesa:005        Garcom:Jose da Silva Per>"}));
  EXPECT_EQ(procomp[9], "");
  EXPECT_EQ(procomp[10], "DINHEIRO" + QString(23, ' ') + "60,00");
  EXPECT_EQ(procomp.mid(13), QStringList({"", QString(48, '-'), "Repique:3,00", QString(48, '-'), "", ""}));

  TContraVale v;
  v.Empresa = "Cantina São João";
  v.Endereco1 = "Rua A";
  v.Numero = "VN-7";
  v.Valor = 7.5;
  const QStringList cv = LinhasContraVale(v);
  EXPECT_TRUE(cv.contains(QString(QChar(14)) + "  Contra Vale R$ 7,50"));
  EXPECT_TRUE(cv.contains(QString(QChar(27)) + QChar(15) + QChar(27) + QChar(14) + "Cantina Sao Joao" + QChar(18) + QChar(20)));
  EXPECT_TRUE(cv.contains(QString(21, ' ') + "Rua A"));
  EXPECT_TRUE(ModeloBematechTermico("Bematech - MP4200TH"));
  EXPECT_FALSE(ModeloBematechTermico("Epson"));

  // Whole quantities only.
  const struct {
    double qtde;
    int tickets;
  } qt[] = {{3, 3}, {1.5, 0}, {2.5, 0}, {0, 0}, {-1, 0}, {1, 1}};
  for (const auto& q : qt) EXPECT_EQ(TicketsDaQuantidade(q.qtde), q.tickets) << q.qtde;
  TTicket t;
  t.Fiscal01 = QString(60, 'A');
  t.Fiscal02 = "Volte sempre";
  t.Descricao = "SHOW";
  const QStringList ing = LinhasIngresso(t);
  EXPECT_TRUE(ing.contains("|" + QString(46, 'A') + ">|"));  // cut visibly
  EXPECT_TRUE(ing.contains("|Volte sempre" + QString(35, ' ') + "|"));
  EXPECT_TRUE(LinhasTicketProduto(t).join('\n').contains("V A L E"));
}

}  // namespace
