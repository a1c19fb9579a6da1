// The emulated fiscal printer: coupon states, counters in centavos, the
// fiscal memory, the clock, the paper, the faults and the state file that
// survives restarts.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "fiscal_printer/emulador/ato_cotepe_ecf.h"
#include "fiscal_printer/emulador/ecf_emulada.h"

namespace {

TEST(EcfEmulada, CupomContadoresERecusas) {
  TEcfEmulada ecf;
  EXPECT_FALSE(ecf.AbrirCupom());  // not connected
  ASSERT_TRUE(ecf.Conectar("Emul"));
  EXPECT_FALSE(ecf.Conectar("COM2"));

  const struct {
    bool (*operacao)(TEcfEmulada&);
    bool aceita, aberto;
    int coo, crz;
    qint64 total, grandeTotal;
  } passos[] = {
      {[](TEcfEmulada& e) { return e.FecharCupom(); }, false, false, 0, 0, 0, 0},
      {[](TEcfEmulada& e) { return e.AbrirCupom(); }, true, true, 1, 0, 0, 0},
      {[](TEcfEmulada& e) { return e.AbrirCupom(); }, false, true, 1, 0, 0, 0},
      {[](TEcfEmulada& e) { return e.ReducaoZ(); }, false, true, 1, 0, 0, 0},
      {nullptr, true, true, 1, 0, 1250, 0},  // an item of 12.50
      {[](TEcfEmulada& e) { return e.FecharCupom(); }, true, false, 1, 0, 1250, 1250},
      {[](TEcfEmulada& e) { return e.AbrirCupom(); }, true, true, 2, 0, 0, 1250},
      {nullptr, true, true, 2, 0, 1250, 1250},
      {[](TEcfEmulada& e) { return e.CancelarCupom(); }, true, false, 2, 0, 0, 1250},
      {[](TEcfEmulada& e) { return e.LeituraX(); }, true, false, 3, 0, 0, 1250},
      {[](TEcfEmulada& e) { return e.ReducaoZ(); }, true, false, 4, 1, 0, 1250},
  };
  int i = 0;
  for (const auto& p : passos) {
    SCOPED_TRACE(i++);
    EXPECT_EQ(p.operacao ? p.operacao(ecf) : ecf.VenderItem(1250), p.aceita);
    EXPECT_EQ(ecf.CupomAberto(), p.aberto);
    EXPECT_EQ(ecf.Coo(), p.coo);
    EXPECT_EQ(ecf.Crz(), p.crz);
    EXPECT_EQ(ecf.TotalCupom(), p.total);
    EXPECT_EQ(ecf.GrandeTotal(), p.grandeTotal);
  }
  EXPECT_FALSE(ecf.VenderItem(0));
  EXPECT_TRUE(ecf.Chamadas.contains("VenderItem:12,50"));
  // The day's Z closes the day: no coupon until tomorrow.
  EXPECT_FALSE(ecf.AbrirCupom());
}

TEST(EcfEmulada, EstadosDoCupomVinculadoERelatorio) {
  TEcfEmulada ecf;
  ecf.Conectar("Emul");
  ASSERT_TRUE(ecf.AbrirCupom("12345678909"));
  EXPECT_EQ(ecf.Ccf(), 1);
  EXPECT_FALSE(ecf.VenderItem(TItemEcf{"1", "ARROZ", "T0400", 1000, 500, 0, false}));  // rate not programmed
  EXPECT_TRUE(ecf.St2() & StatusEcf::AliquotaNaoProgramada);
  ASSERT_TRUE(ecf.VenderItem(TItemEcf{"1", "ARROZ", "T1700", 2500, 400, 0, false}));  // 2.5 x 4.00
  ASSERT_TRUE(ecf.VenderItem(TItemEcf{"2", "PAO", "FF", 1000, 300, 0, false}));
  EXPECT_TRUE(ecf.CancelarItem(2));
  EXPECT_FALSE(ecf.CancelarItem(2));
  EXPECT_EQ(ecf.TotalCupom(), 1000);
  EXPECT_FALSE(ecf.Pagar("Dinheiro", 1000));  // not totalised yet
  ASSERT_TRUE(ecf.IniciarFechamento(100));
  EXPECT_EQ(ecf.Estado(), TEstadoCupom::Totalizando);
  EXPECT_FALSE(ecf.Pagar("Vale", 500));  // payment form not programmed
  ASSERT_TRUE(ecf.Pagar("Cartao", 500));
  EXPECT_EQ(ecf.Estado(), TEstadoCupom::Pagando);
  ASSERT_TRUE(ecf.Pagar("Dinheiro", 500));
  EXPECT_EQ(ecf.Estado(), TEstadoCupom::Rodape);
  ASSERT_TRUE(ecf.TerminarFechamento("Obrigado"));
  // The gross sale holds what was registered, the cancelled bread too.
  EXPECT_EQ(ecf.GrandeTotal(), 1300);
  EXPECT_EQ(ecf.VendaBrutaDia(), 1300);

  // A linked receipt of the coupon's card payment, then a management report.
  EXPECT_FALSE(ecf.AbrirVinculado("Cheque", 500));
  ASSERT_TRUE(ecf.AbrirVinculado("Cartao", 500));
  EXPECT_FALSE(ecf.AbrirCupom());
  EXPECT_TRUE(ecf.UsarVinculado("VIA DO CLIENTE"));
  EXPECT_TRUE(ecf.FecharVinculado());
  ASSERT_TRUE(ecf.RelatorioGerencial("LINHA 1"));
  EXPECT_TRUE(ecf.RelatorioGerencial("LINHA 2"));
  EXPECT_TRUE(ecf.FecharRelatorioGerencial());
  EXPECT_EQ(ecf.Coo(), 3);
  EXPECT_EQ(ecf.Gnf(), 2);
  EXPECT_EQ(ecf.Cdc(), 1);
  EXPECT_EQ(ecf.Grg(), 1);
  EXPECT_EQ(ecf.Cer(), 1);
  EXPECT_TRUE(ecf.Fita().contains("VIA DO CLIENTE"));
  EXPECT_TRUE(ecf.Fita().contains("LINHA 2"));
  EXPECT_TRUE(ecf.Fita().contains("Obrigado"));

  // The Z keeps the day in the fiscal memory.
  ASSERT_TRUE(ecf.ReducaoZ());
  ASSERT_EQ(ecf.MemoriaFiscal().size(), 1);
  const TReducaoEcf z = ecf.MemoriaFiscal().first();
  EXPECT_EQ(z.Crz, 1);
  EXPECT_EQ(z.GrandeTotal, 1300);
  EXPECT_EQ(z.VendaBruta, 1300);
  EXPECT_EQ(z.Descontos, 100);
  EXPECT_EQ(z.Cancelamentos, 300);
  // The rate holds the coupon's 9,00: the gross is the rates, the
  // cancellations and the discounts.
  EXPECT_EQ(z.Totais.value("T1700"), 900);
  EXPECT_EQ(z.CooInicial, 1);
  EXPECT_EQ(z.CooFinal, 4);
  const QStringList leitura = ecf.LeituraMemoriaFiscal(1, 1);
  ASSERT_FALSE(leitura.isEmpty());
  EXPECT_TRUE(leitura.first().startsWith("LEITURA DA MEMORIA FISCAL"));
  EXPECT_TRUE(leitura.contains("VENDA BRUTA: 13,00")) << leitura.join('\n').toStdString();
}

// The fiscal memory reading names the printer, its user and the period; the
// complete one each reduction with its rates, the simplified one the
// period's totals alone; a period without reduction says so. The mirror of
// the MFD holds every document in the order printed.
TEST(EcfEmulada, LeituraDaMemoriaEEspelho) {
  TEcfEmulada ecf;
  QDateTime agora(QDate(2027, 1, 4), QTime(9, 0));
  ecf.Relogio = [&] { return agora; };
  ecf.Conectar("Emul");
  ecf.NumeroFabricacao = "BE0000000000000001";
  ecf.Cnpj = "11222333000181";
  ecf.Ie = "111111110110";
  ecf.Marca = "BEMATECH";
  ecf.Modelo = "MP-2100 TH FI";
  ASSERT_TRUE(ecf.LeituraX());
  ASSERT_TRUE(ecf.AbrirCupom());
  ASSERT_TRUE(ecf.VenderItem(TItemEcf{"1", "CAMISETA", "T1800", 1000, 3990, 0, false}));
  ASSERT_TRUE(ecf.FecharCupom());
  ASSERT_TRUE(ecf.ReducaoZ());
  const QString z = "04/01/2027 09:00:00 CRZ:0001";
  const struct {
    const char* tipo;
    QDate inicio, fim;
    QStringList tem, naoTem;
  } casos[] = {
      {"c", QDate(2027, 1, 4), QDate(2027, 1, 4),
       {"LEITURA DA MEMORIA FISCAL COMPLETA", "PERIODO: 04/01/2027 A 04/01/2027", "  T1800: 39,90",
        "VENDA BRUTA: 39,90", "GT: 39,90"},
       {"NAO HOUVE REDUCAO Z NO PERIODO"}},
      {"s", QDate(2027, 1, 1), QDate(2027, 1, 31),
       {"LEITURA DA MEMORIA FISCAL SIMPLIFICADA", "PERIODO: 01/01/2027 A 31/01/2027",
        "TOTAL DO PERIODO  REDUCOES:0001", "  T1800: 39,90", "VENDA BRUTA: 39,90"},
       {}},
      {"s", QDate(2027, 1, 5), QDate(2027, 1, 5),
       {"LEITURA DA MEMORIA FISCAL SIMPLIFICADA", "NAO HOUVE REDUCAO Z NO PERIODO", "GT: 39,90"},
       {"VENDA BRUTA: 39,90"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.tipo) + " " + c.inicio.toString("dd/MM").toStdString());
    const QStringList l = ecf.LeituraMemoriaFiscal(c.inicio, c.fim, QString::fromLatin1(c.tipo));
    const QString texto = l.join('\n');
    for (const QString& t : c.tem + QStringList{"FAB:BE0000000000000001", "CNPJ:11222333000181  IE:111111110110"})
      EXPECT_TRUE(l.contains(t) || texto.contains(t)) << t.toStdString() << "\n" << texto.toStdString();
    for (const QString& t : c.naoTem) EXPECT_FALSE(texto.contains(t)) << t.toStdString();
    // A reduction's own line only in the complete reading.
    EXPECT_EQ(texto.contains(z), QString::fromLatin1(c.tipo) == "c") << texto.toStdString();
  }

  const QString espelho = FachadaEcf::EspelhoMfdEcf(ecf.Fita()).join('\n');
  qsizetype antes = -1;
  for (const char* documento : {"LEITURA X", "COO:000002", "REDUCAO Z  CRZ:0001", "LEITURA DA MEMORIA FISCAL COMPLETA",
                                "LEITURA DA MEMORIA FISCAL SIMPLIFICADA"}) {
    const qsizetype aqui = espelho.indexOf(QLatin1String(documento), antes + 1);
    EXPECT_GT(aqui, antes) << documento << "\n" << espelho.toStdString();
    antes = std::max(antes, aqui);
  }
  // The printer's name that heads the coupon on the journal is the
  // coupon's, not a line of the reading before it.
  EXPECT_FALSE(espelho.contains(ecf.Marca + ' ' + ecf.Modelo + "\nCCF:")) << espelho.toStdString();
}

// A discount on an item, given with the item or just after it: printed under
// the item, taken from its amount, in the day's discounts, and kept across a
// restart of the open coupon.
TEST(EcfEmulada, DescontoNoItem) {
  QTemporaryDir pasta;
  const QString arquivo = pasta.filePath("ecf.json");
  TEcfEmulada ecf;
  ecf.UsarArquivo(arquivo);
  ecf.Conectar("Emul");
  ASSERT_TRUE(ecf.AbrirCupom());
  TItemEcf pastilha{"1", "PASTILHA", "T1700", 2000, 12000, 0, false};
  // Negative, the whole item, more than the item: refused.
  for (const qint64 desconto : {qint64(-100), qint64(24000), qint64(24001)}) {
    SCOPED_TRACE(desconto);
    pastilha.Desconto = desconto;
    EXPECT_FALSE(ecf.VenderItem(pastilha));
  }
  EXPECT_TRUE(ecf.Itens().isEmpty());
  pastilha.Desconto = 2400;
  ASSERT_TRUE(ecf.VenderItem(pastilha));
  EXPECT_EQ(ecf.Fita().last(), "DESCONTO ITEM 001 -24,00");
  EXPECT_TRUE(ecf.Chamadas.contains("VenderItem:120,00-24,00"));
  EXPECT_FALSE(ecf.DescontarItem(100));  // discounted already
  ASSERT_TRUE(ecf.VenderItem(TItemEcf{"2", "MAO DE OBRA", "T1700", 1000, 12000, 0, false}));
  EXPECT_FALSE(ecf.DescontarItem(12000));  // the whole item
  ASSERT_TRUE(ecf.DescontarItem(1000));
  EXPECT_EQ(ecf.Fita().last(), "DESCONTO ITEM 002 -10,00");
  EXPECT_EQ(ecf.TotalCupom(), 21600 + 11000);

  TEcfEmulada depois;
  depois.UsarArquivo(arquivo);
  ASSERT_EQ(depois.Itens().size(), 2);
  EXPECT_EQ(depois.Itens()[0].Desconto, 2400);
  EXPECT_EQ(depois.Itens()[0].Total, 21600);
  EXPECT_EQ(depois.TotalCupom(), 32600);
  depois.Conectar("Emul");
  // A cancelled item's discount leaves the day's discounts with it.
  ASSERT_TRUE(depois.CancelarItem(2));
  EXPECT_FALSE(depois.DescontarItem(100));
  ASSERT_TRUE(depois.FecharCupom());
  // The gross sale: the item kept before its discount and the one
  // cancelled, which is in the cancellations.
  EXPECT_EQ(depois.GrandeTotal(), 24000 + 11000);
  EXPECT_EQ(depois.VendaBrutaDia(), 24000 + 11000);
  EXPECT_EQ(depois.CancelamentosDia(), 11000);
  EXPECT_EQ(depois.DescontosDia(), 2400);
  EXPECT_EQ(depois.TotaisDia().value("T1700"), 21600);
}

// A day's totals as the printer keeps them for its Z: a coupon of two rates
// with a subtotal discount and an item cancelled, a coupon cancelled once
// closed (the printer restarted in between), and one cancelled open. Each
// rate holds what its coupons kept, net of the discount; the gross sale is
// the rates, the cancellations and the discounts; a cancelled coupon is in
// the cancellations alone.
TEST(EcfEmulada, TotaisDoDiaSomamAVendaBruta) {
  QTemporaryDir pasta;
  const QString arquivo = pasta.filePath("ecfemulada.json");
  {
    TEcfEmulada ecf;
    ecf.UsarArquivo(arquivo);
    ecf.Conectar("Emul");
    ASSERT_TRUE(ecf.AbrirCupom());
    ASSERT_TRUE(ecf.VenderItem(TItemEcf{"1", "CAMISETA", "T1800", 1000, 3990, 0, false}));
    ASSERT_TRUE(ecf.VenderItem(TItemEcf{"2", "MEIA", "T1700", 2000, 1000, 0, false}));
    ASSERT_TRUE(ecf.VenderItem(TItemEcf{"3", "BONE", "FF", 1000, 2500, 0, false}));
    ASSERT_TRUE(ecf.CancelarItem(3));
    // 1,00 off 59,90: 0,33 of it the socks' (20,00 / 59,90, cut), the rest the T-shirt's.
    ASSERT_TRUE(ecf.IniciarFechamento(100));
    ASSERT_TRUE(ecf.Pagar("Dinheiro", 5890));
    ASSERT_TRUE(ecf.TerminarFechamento(""));
    // The next coupon, cancelled once closed.
    ASSERT_TRUE(ecf.AbrirCupom());
    ASSERT_TRUE(ecf.VenderItem(TItemEcf{"1", "CAMISETA", "T1800", 1000, 3990, 0, false}));
    ASSERT_TRUE(ecf.FecharCupom());
  }
  TEcfEmulada ecf;
  ecf.UsarArquivo(arquivo);
  ecf.Conectar("Emul");
  ASSERT_TRUE(ecf.CancelarCupom());
  EXPECT_FALSE(ecf.CancelarCupom());
  // One left open and cancelled.
  ASSERT_TRUE(ecf.AbrirCupom());
  ASSERT_TRUE(ecf.VenderItem(TItemEcf{"1", "MEIA", "T1700", 1000, 1000, 0, false}));
  ASSERT_TRUE(ecf.CancelarCupom());

  const QMap<QString, qint64> totais = ecf.TotaisDia();
  EXPECT_EQ(totais.value("T1800"), 3990 - 67);
  EXPECT_EQ(totais.value("T1700"), 2000 - 33);
  EXPECT_EQ(totais.value("FF"), 0);
  EXPECT_EQ(ecf.DescontosDia(), 100);
  EXPECT_EQ(ecf.CancelamentosDia(), 2500 + 3990 + 1000);
  EXPECT_EQ(ecf.VendaBrutaDia(), 3990 + 2000 + 2500 + 3990 + 1000);
  qint64 aliquotas = 0;
  for (const qint64 v : totais) aliquotas += v;
  EXPECT_EQ(aliquotas + ecf.CancelamentosDia() + ecf.DescontosDia(), ecf.VendaBrutaDia());
  // What the day kept: the first coupon's 58,90.
  EXPECT_EQ(ecf.VendaBrutaDia() - ecf.CancelamentosDia() - ecf.DescontosDia(), 5890);
  ASSERT_TRUE(ecf.ReducaoZ());
  const TReducaoEcf z = ecf.MemoriaFiscal().last();
  // The grand total moves with the coupons closed, the cancelled one too;
  // the coupon cancelled open is in the gross sale alone.
  EXPECT_EQ(ecf.GrandeTotal(), 3990 + 2000 + 2500 + 3990);
  EXPECT_EQ(z.VendaBruta, ecf.GrandeTotal() + 1000);
  EXPECT_EQ(z.Totais, totais);
  EXPECT_EQ(z.Cancelamentos, 7490);
}

TEST(EcfEmulada, RelogioPapelEFalhas) {
  TEcfEmulada ecf;
  const QDateTime base(QDate(2026, 3, 10), QTime(22, 0));
  ecf.Relogio = [&] { return base; };
  ecf.Conectar("Emul");
  ecf.DefinirDefasagem(15 * 60);
  EXPECT_EQ(ecf.Agora(), base.addSecs(900));

  // A movement not closed by its Z before midnight blocks the next day.
  ASSERT_TRUE(ecf.AbrirCupom());
  ASSERT_TRUE(ecf.FecharCupom() == false);  // no item: cannot totalise
  ASSERT_TRUE(ecf.CancelarCupom());
  ecf.DefinirDefasagem(3 * 3600);
  EXPECT_TRUE(ecf.ReducaoPendente());
  EXPECT_FALSE(ecf.AbrirCupom());
  ASSERT_TRUE(ecf.ReducaoZ());
  EXPECT_EQ(ecf.MemoriaFiscal().last().DataMovimento, base.date());
  EXPECT_TRUE(ecf.AbrirCupom());  // a past day's Z does not close today
  ecf.CancelarCupom();

  ecf.DefinirPapel(TPapelEcf::Pouco);
  EXPECT_TRUE(ecf.St1() & StatusEcf::PoucoPapel);
  EXPECT_TRUE(ecf.LeituraX());
  ecf.DefinirPapel(TPapelEcf::Acabou);
  EXPECT_FALSE(ecf.LeituraX());
  EXPECT_TRUE(ecf.St1() & StatusEcf::FimDePapel);
  ecf.DefinirPapel(TPapelEcf::Ok);

  ecf.DefinirSemResposta(true);
  const int coo = ecf.Coo();
  EXPECT_FALSE(ecf.LeituraX());
  EXPECT_FALSE(ecf.Perguntar("NumeroCupom"));
  ecf.DefinirSemResposta(false);
  EXPECT_EQ(ecf.Coo(), coo);

  ecf.FalharNaChamada(2, -27);
  EXPECT_TRUE(ecf.LeituraX());
  EXPECT_EQ(ecf.CodigoForcado(), 0);
  EXPECT_FALSE(ecf.LeituraX());
  EXPECT_EQ(ecf.CodigoForcado(), -27);
  EXPECT_TRUE(ecf.LeituraX());
  EXPECT_EQ(ecf.Coo(), coo + 2);
}

// Two printers of one model carry two serials: the unit number fills what
// the model's prefix leaves of its width; each program folder has its own.
TEST(EcfEmulada, NumeroDeSerieDaUnidade) {
  struct Caso {
    const char* modelo;
    quint32 unidade;
    const char* serie;
  } casos[] = {
      {"Bematech - MP4000 TH FI", 1, "BE032101000000000001"},
      {"Bematech - MP4000 TH FI", 4711, "BE032101000000004711"},
      {"Daruma FS600", 987654, "DR0808060987654"},
      {"Schalter 5SFI 1E", 123456, "SC0523456"},
      {"Schalter 5SFI 1E", 100000, "SC0500001"},
      {"", 32, "EM000000000000000032"},
  };
  for (const Caso& c : casos) {
    TEcfEmulada ecf;
    ecf.DefinirModelo(QString::fromLatin1(c.modelo), c.unidade);
    EXPECT_EQ(ecf.NumeroSerie, QString::fromLatin1(c.serie)) << c.modelo << ' ' << c.unidade;
    EXPECT_EQ(ecf.NumeroFabricacao, ecf.NumeroSerie);
  }
  QTemporaryDir a, b;
  const quint32 ua = TEcfEmulada::UnidadeDaPasta(a.path()), ub = TEcfEmulada::UnidadeDaPasta(b.path());
  EXPECT_NE(ua, ub);
  EXPECT_EQ(TEcfEmulada::UnidadeDaPasta(a.path() + "/"), ua);
  for (const quint32 u : {ua, ub}) {
    EXPECT_GE(u, 1u);
    EXPECT_LE(u, 999999u);
  }
}

TEST(EcfEmulada, EstadoSobreviveAoReinicio) {
  QTemporaryDir pasta;
  const QString arquivo = pasta.filePath("ecfemulada.json");
  QStringList fita;
  {
    TEcfEmulada ecf;
    ecf.UsarArquivo(arquivo);
    ecf.DefinirModelo("Bematech - MP4000 TH FI");
    ecf.Conectar("Emul");
    ASSERT_TRUE(ecf.ProgramarAliquota("0400"));
    ASSERT_TRUE(ecf.AbrirCupom());
    ASSERT_TRUE(ecf.VenderItem(TItemEcf{"1", "ARROZ 5\\KG", "T0400", 1000, 990, 0, false}));
    ASSERT_TRUE(ecf.FecharCupom());
    ASSERT_TRUE(ecf.ReducaoZ());
    ecf.DefinirDefasagem(86400);  // the next day
    ASSERT_TRUE(ecf.AbrirCupom(""));  // a coupon left open by a crash
    ASSERT_TRUE(ecf.VenderItem(250));
    fita = ecf.Fita();
  }
  TEcfEmulada depois;
  depois.UsarArquivo(arquivo);
  EXPECT_EQ(depois.Fita(), fita);
  EXPECT_TRUE(fita.join('\n').contains("ARROZ 5\\KG"));
  EXPECT_EQ(depois.Modelo, "MP-4000 TH FI");
  EXPECT_EQ(depois.NumeroSerie.size(), 20);
  EXPECT_EQ(depois.Coo(), 3);
  EXPECT_EQ(depois.Ccf(), 2);
  EXPECT_EQ(depois.Crz(), 1);
  EXPECT_EQ(depois.GrandeTotal(), 990);
  EXPECT_TRUE(depois.Aliquotas().contains("0400"));
  ASSERT_EQ(depois.MemoriaFiscal().size(), 1);
  EXPECT_EQ(depois.MemoriaFiscal().first().Totais.value("T0400"), 990);
  EXPECT_EQ(depois.Estado(), TEstadoCupom::Vendendo);
  EXPECT_EQ(depois.TotalCupom(), 250);

  // A power loss between commands: the device comes back as its file left it.
  depois.Conectar("Emul");
  ASSERT_TRUE(depois.CancelarCupom());
  depois.QuedaDeEnergia();
  EXPECT_FALSE(depois.CupomAberto());
  EXPECT_EQ(depois.Coo(), 3);
  EXPECT_TRUE(depois.Fita().contains("CUPOM CANCELADO"));
}

// A program killed at any moment (here while it sells item after item)
// leaves the printer as its last whole command left it: the open coupon,
// its items and the journal agree, and the coupon closes.
TEST(EcfEmulada, ProgramaMortoDeixaOCupomRecuperavel) {
  for (int rodada = 1; rodada <= 4; ++rodada) {
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("ecfemulada.json");
    int canal[2];
    ASSERT_EQ(::pipe(canal), 0);
    const pid_t filho = ::fork();
    ASSERT_GE(filho, 0);
    if (filho == 0) {
      ::close(canal[0]);
      TEcfEmulada ecf;
      ecf.UsarArquivo(arquivo);
      ecf.DefinirModelo("Bematech - MP4000 TH FI");
      ecf.Conectar("Emul");
      ecf.AbrirCupom();
      for (qint64 i = 1;; ++i) {
        ecf.VenderItem(100 + i);
        // The parent kills it somewhere among the items that follow.
        if (i == 5 * rodada && ::write(canal[1], "x", 1) != 1) ::_exit(1);
      }
    }
    ::close(canal[1]);
    char c = 0;
    ASSERT_EQ(::read(canal[0], &c, 1), 1);
    ::kill(filho, SIGKILL);
    ::waitpid(filho, nullptr, 0);
    ::close(canal[0]);

    TEcfEmulada depois;
    depois.UsarArquivo(arquivo);
    ASSERT_EQ(depois.Estado(), TEstadoCupom::Vendendo) << rodada;
    const QList<TItemEcf> itens = depois.Itens();
    ASSERT_GE(itens.size(), 5 * rodada);
    qint64 total = 0;
    for (qsizetype i = 0; i < itens.size(); ++i) {
      EXPECT_EQ(itens[i].Unitario, 101 + i);
      total += itens[i].Total;
    }
    EXPECT_EQ(depois.TotalCupom(), total);
    const QStringList linhasDeItem = depois.Fita().filter(QRegularExpression("^\\d{3} "));
    EXPECT_EQ(linhasDeItem.size(), itens.size());
    depois.Conectar("Emul");
    ASSERT_TRUE(depois.FecharCupom());
    EXPECT_EQ(depois.GrandeTotal(), total);
    depois.Religar();
    EXPECT_EQ(depois.GrandeTotal(), total);
    EXPECT_EQ(depois.Fita().filter(QRegularExpression("^\\d{3} ")).size(), itens.size());
  }
}

// Killed after the journal's new lines were written and before the state
// that counts them: the lines are not the printer's, and the next command
// writes over them.
TEST(EcfEmulada, LinhasDaFitaSemEstadoNaoContam) {
  QTemporaryDir pasta;
  TEcfEmulada ecf;
  ecf.UsarArquivo(pasta.filePath("ecfemulada.json"));
  ecf.Conectar("Emul");
  ASSERT_TRUE(ecf.LeituraX());
  const QStringList fita = ecf.Fita();
  {
    QFile f(ecf.Arquivo() + ".fita");
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("LINHA PERDIDA\n001 ITEM");
  }
  ecf.Religar();
  EXPECT_EQ(ecf.Fita(), fita);
  ASSERT_TRUE(ecf.LeituraX());
  const QStringList depois = ecf.Fita();
  ecf.Religar();
  EXPECT_EQ(ecf.Fita(), depois);
  EXPECT_FALSE(depois.join('\n').contains("PERDIDA"));
  EXPECT_EQ(depois.size(), 2 * fita.size());
}

}  // namespace
