// The nozzle calibration booked as a sale: the figures written once the
// coupon came back, and nothing left behind when the coupon was refused.
#include "fiscal_printer/cupom_fiscal.h"
#include "fiscal_printer/emulador_teste.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "fuel/telas/lume_afere.h"
#include "schema/generico_db.h"
#include "shared/dados/configuracao.h"
#include "shared/proceda.h"
#include "shell/afericao_bico.h"
#include "support/cupons_jornal.h"
#include "support/teste.h"

#include <QLineEdit>
#include <QTimer>

namespace {

// Seeds a test database with one calibration row, two nozzle rows that share the name B1 on tanks
// T1 and T2, and one product held by two companies, then books the calibration and reads the
// tables back. The coupon step is a replaceable global function: the tests on the base fixture put
// a lambda there, while the derived fixture leaves the original in place and sets an emulated
// printer behind it. A coupon number coming back means the sale is booked, an empty string means
// it was refused. SetUp keeps the original functions and TearDown puts them back, so one test's
// lambda does not reach the next.
class Afericao : public TesteComBanco {
protected:
  // The user, company and register set here come back in the expected rows: ANA as operador, POSTO
  // as empresa and 01 as maquina. The tables have to exist before the inserts below can run.
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    Db = std::make_unique<TGenericoDb>();
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
    Proceda->EmpresaPadrao.Text = QStringLiteral("POSTO");
    Proceda->NumeroCaixa.Text = QStringLiteral("01");
    Proceda->DataDisplay.Text = QStringLiteral("12/12/2026");
    Db->CriaContador();
    Db->CriaVenda();
    Db->CriaVendaDet();
    Db->CriaMoviment();
    Db->CriaAfere();
    Db->CriaBomba();
    Db->CriaTanque();
    Db->CriaEstoque();
    Db->CriaLocCfBalcao();
    // The name carries outer blanks, a quote and an accent on purpose: the tests expect it trimmed
    // and otherwise intact, and fromUtf8 keeps the accent. SOBRA is a payment row left from an
    // earlier sale, which the booking has to clear before it writes its own.
    for (const char* s : {
             "insert into afere (empresa,bomba,litros,nominterv) values ('POSTO','B1',20,'  JOSE D''ÁVILA  ')",
             "insert into bomba (nome,tanque,preco,encerrantefinal,encerranteinicial,bombamecanica) values "
             "('B1','T1',5.5,1000,400,'3'),('B1','T2',9,5000,100,'4')",
             "insert into tanque (empresa,nome,codigo,ocupacao) values ('POSTO','T1','GAS01',4955),"
             "('POSTO','T2','DIE01',800)",
             "insert into estoque (empresa,codigo,codigofornecedor,descricao,unidade,saldo) values "
             "('POSTO','GAS01','789','GASOLINA COMUM','LT',500),('OUTRO','GAS01','789','GASOLINA','LT',300)",
             "insert into cfbalcao (cliente) values ('SOBRA')"})
      Sql(QString::fromUtf8(s), Nome());
    // The calibration row's number as the server gave it (a cluster steps them).
    Afere = V("select recno from afere");
    m_emitir = EmitirCupomAfericao;
    m_lancar = LancarAfere;
  }
  // The replaced functions go first, because their lambdas hold references to locals of a test
  // body that has already ended. The global pointer is cleared once its object is gone and before
  // the base fixture closes down.
  void TearDown() override {
    EmitirCupomAfericao = m_emitir;
    LancarAfere = m_lancar;
    Db.reset();
    GenericoDb = nullptr;
    TesteComBanco::TearDown();
  }
  QString V(const QString& sql) { return Valor(sql, Nome()); }
  // A number as the database gives it (decimal comma).
  double N(const char* sql) { return TFormProceda::TextoParaValor(V(QString::fromLatin1(sql))); }

  std::unique_ptr<TGenericoDb> Db;
  QString Afere;
  // The functions found at SetUp, kept so that TearDown can restore them.
  std::function<QString(const CupomAfericao&)> m_emitir;
  std::function<QString()> m_lancar;
};

TEST_F(Afericao, FigurasGravadasComOCupom) {
  CupomAfericao recebido;
  QString pagamento;
  // The lambda looks at the database in the middle of the booking, so the test also checks the
  // order of the steps and not just the final state.
  EmitirCupomAfericao = [&](const CupomAfericao& c) {
    recebido = c;
    // The stored sale and the payment row are there when the coupon prints.
    pagamento = V("select concat(count(*),'|',max(pagamento1)) from cfbalcao");
    // Both the sale and the movement must carry this text as returned, leading zeros included.
    return QStringLiteral("000321");
  };
  EXPECT_EQ(LancaAfericaoMovimento(Afere), ResultadoAfericao::Gravada) << Roteiro.Textos().toStdString();
  // The sale number is generated during the run, so it is taken from the coupon and then compared
  // with the item and movement rows, which ties the three together.
  const QString numero = recebido.Numero;
  EXPECT_TRUE(numero.startsWith("VN-")) << numero.toStdString();
  // 3 is the nozzle's bombamecanica, 1000 its last reading before the booking, and 1020 that
  // reading plus the 20 litres.
  EXPECT_EQ(recebido.Mensagem, "Bomba:3 Bico:B1 EI:1000 EF:1020");
  EXPECT_EQ(recebido.Cliente, "JOSE D'ÁVILA");
  // A count of 1 shows that SOBRA was already gone and only the technician's row was there; 110 is
  // 20 x 5.5. The prefix match leaves the decimals free.
  EXPECT_TRUE(pagamento.startsWith("1|110")) << pagamento.toStdString();

  // concat_ws skips nulls, so a column left null shortens the text and fails the comparison.
  EXPECT_EQ(V("select concat_ws('|',empresa,cliente,tipo,modelo,maquina,cupomfiscal) from venda"),
            "POSTO|JOSE D'ÁVILA|1|2D|01|000321");
  EXPECT_EQ(V("select concat_ws('|',numero,codigo,descricao) from vendadet"), numero + "|GAS01|GASOLINA COMUM");
  EXPECT_EQ(V("select concat_ws('|',numero,statusabastecimento,cupom,bomba,tanque,operador) from moviment"),
            numero + "|AFERIÇÃO|000321|B1|T1|ANA");
  // The figures: 20 litres at 5.5 from a last reading of 1000 over an initial 400.
  struct {
    const char* sql;
    double valor;
  } const figuras[] = {
      {"select total from venda", 110},
      {"select qtde from vendadet", 20},
      {"select precovenda from vendadet", 5.5},
      {"select total from vendadet", 110},
      {"select iniciolitros from moviment", 1000},
      {"select fimlitros from moviment", 1020},
      {"select totallitros from moviment", 20},
      {"select total from moviment", 110},
      {"select encerrantefinal from bomba where tanque='T1'", 1020},
      {"select marcalitros from bomba where tanque='T1'", 620},
      // Only the nozzle of the calibrated tank moves on.
      {"select encerrantefinal from bomba where tanque='T2'", 5000},
      {"select saldo from estoque where empresa='POSTO'", 480},
      {"select saldo from estoque where empresa='OUTRO'", 280},
      // The calibrated tank's level with the stock; the other tank's stays.
      {"select ocupacao from tanque where nome='T1'", 4935},
      {"select ocupacao from tanque where nome='T2'", 800},
  };
  // The derived figures: marcalitros is 1020 - 400 = 620, the tank goes from 4955 to 4935, and the
  // stock from 500 to 480 and from 300 to 280. Both companies' stock drops here because this test
  // does not turn MultiEmpresa on.
  for (const auto& f : figuras) EXPECT_DOUBLE_EQ(N(f.sql), f.valor) << f.sql;
  // The technician's payment row does not stay for the register's next sales.
  EXPECT_EQ(V("select count(*) from cfbalcao"), "0");
}

TEST_F(Afericao, EmpresaUnicaOuVarias) {
  // Has to be set before the booking runs. With the same seed, the other company's stock stays at
  // 300 instead of falling to 280.
  Proceda->MultiEmpresa.Text = QStringLiteral("S");
  EmitirCupomAfericao = [](const CupomAfericao&) { return QStringLiteral("000322"); };
  EXPECT_EQ(LancaAfericaoMovimento(Afere), ResultadoAfericao::Gravada);
  // With several companies only the product row of its company leaves stock.
  EXPECT_DOUBLE_EQ(N("select saldo from estoque where empresa='POSTO'"), 480);
  EXPECT_DOUBLE_EQ(N("select saldo from estoque where empresa='OUTRO'"), 300);
}

TEST_F(Afericao, CupomRecusadoNaoDeixaDocumento) {
  // An empty coupon number is the refusal.
  EmitirCupomAfericao = [](const CupomAfericao&) { return QString(); };
  EXPECT_EQ(LancaAfericaoMovimento(Afere), ResultadoAfericao::CupomRecusado);
  EXPECT_TRUE(Roteiro.Mostrou("o cupom fiscal da aferição não foi emitido, nada foi gravado"));
  // The sale is stored before the coupon prints, so empty tables here mean it was taken out again.
  // The calibration row and the leftover payment are gone as well.
  for (const char* t : {"venda", "vendadet", "moviment", "cfbalcao", "afere"})
    EXPECT_EQ(V(QStringLiteral("select count(*) from ") + QLatin1String(t)), "0") << t;
  // The reading and the stock keep their seeded values, since they move only after the coupon is
  // accepted.
  EXPECT_DOUBLE_EQ(N("select encerrantefinal from bomba where tanque='T1'"), 1000);
  EXPECT_DOUBLE_EQ(N("select saldo from estoque where empresa='POSTO'"), 500);
}

TEST_F(Afericao, SemLinhaDeAfericaoNadaAcontece) {
  bool chamou = false;
  EmitirCupomAfericao = [&](const CupomAfericao&) {
    chamou = true;
    return QStringLiteral("1");
  };
  // No calibration row has this number. The booking stops before the coupon and before the payment
  // table is cleared, which is why SOBRA survives.
  EXPECT_EQ(LancaAfericaoMovimento("99"), ResultadoAfericao::SemAfericao);
  EXPECT_FALSE(chamou);
  EXPECT_EQ(V("select cliente from cfbalcao"), "SOBRA");
  // The dialog answering "-1" books nothing either.
  LancarAfere = [] { return QStringLiteral("-1"); };
  EXPECT_FALSE(ImAfericaoClick());
  EXPECT_FALSE(chamou);
}

// From the menu: the calibration typed in the dialog is booked as a sale.
TEST_F(Afericao, DoMenuADialogoEAVenda) {
  QString cliente;
  EmitirCupomAfericao = [&](const CupomAfericao& c) {
    cliente = c.Cliente;
    return QStringLiteral("000323");
  };
  // Queued before the menu call, because the dialog blocks inside it: the timer fires in the
  // dialog's own event loop, fills the fields and confirms.
  QTimer::singleShot(0, [] {
    ASSERT_TRUE(LumeAfere);
    TLumeAfere* d = LumeAfere;
    // Every listed field gets a filler value first; the ones that matter, such as the nozzle, are
    // overwritten below.
    for (QLineEdit* e : {d->EdtMotivo, d->EdtCnpj, d->EdtCpf, d->EdtBico, d->EdtAbertura, d->EdtFechamento,
                         d->EdtVenda, d->EdtNumInterv})
      e->setText(QStringLiteral("1"));
    d->EdtNome->setText(QStringLiteral("MARIA"));
    d->EdtBico->setText(QStringLiteral("B1"));
    d->EdtLitros->setText(QStringLiteral("10"));
    d->BtIncluirItenGradeClick();
  });
  EXPECT_TRUE(ImAfericaoClick()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(cliente, "MARIA");
  EXPECT_EQ(V("select concat_ws('|',cliente,cupomfiscal) from venda"), "MARIA|000323");
  // 1000 + 10 litres typed in the dialog. The seeded 20-litre row is not the one booked.
  EXPECT_DOUBLE_EQ(N("select encerrantefinal from bomba where tanque='T1'"), 1010);
}

// The same calibration printed on an emulated fiscal printer.
class AfericaoNaImpressora : public Afericao {
protected:
  // Adds the tables and settings the real coupon path reads, then starts the emulated printer. A
  // failed ASSERT here keeps the test body from running.
  void SetUp() override {
    Afericao::SetUp();
    Proceda->VersaoEspecial.Text = QStringLiteral("PAF");
    Db->CriaImpFiscal();
    Db->CriaSint60A();
    for (const char* s :
         {"create table configgrl (recno int auto_increment primary key, IdentificacaoFiscal varchar(20), "
          "Tipo_Ecf varchar(7), Marca_Ecf varchar(20), Numero_Usuario varchar(20), mf_adicional varchar(1), "
          "Modelo_Ecf varchar(20), otm varchar(5), ultimavenda varchar(20))",
          "insert into configgrl (otm,ultimavenda) values ('','')",
          "create table tributo (codigo varchar(3), codigofiscal varchar(5))",
          "create table formapag (Descricao varchar(30), CodigoFormaPagamento varchar(16))",
          "create table cliente (recno int auto_increment primary key, fantasia varchar(40), cpf varchar(14), "
          "cgc varchar(20), endereco varchar(60), numero varchar(10), bairro varchar(30), cidade varchar(30), "
          "uf varchar(2))",
          "create table configgeral (siglaestado varchar(2), cnpjempresa varchar(20))",
          "insert into configgeral values ('SP','11.222.333/0001-81')",
          "create table grademovimento (id_vendadet varchar(20))"})
      Sql(QString::fromLatin1(s), Nome());
    PrepararImpressoraDeTeste(QStringLiteral("Bematech - MP4000 TH FI"), Proceda->PastaPrograma());
    EsperaItemCupomMs = 0;
    EsperaDataHoraMs = 0;
    camada = std::make_unique<TGrImpFiscal>();
    // The global only borrows the object; camada owns it, so TearDown clears the global before
    // destroying it.
    GrImpFiscal = camada.get();
    ASSERT_TRUE(camada->InicializaImpressora()) << Roteiro.Textos().toStdString();
  }
  void TearDown() override {
    GrImpFiscal = nullptr;
    camada.reset();
    ImpressoraFiscal.clear();
    EcfEmulada().UsarArquivo(QString());
    Afericao::TearDown();
  }
  std::unique_ptr<TGrImpFiscal> camada;
};

TEST_F(AfericaoNaImpressora, CupomImpressoEFigurasGravadas) {
  TEcfEmulada& e = EcfEmulada();
  ASSERT_EQ(LancaAfericaoMovimento(Afere), ResultadoAfericao::Gravada) << Roteiro.Textos().toStdString();
  EXPECT_FALSE(e.CupomAberto());
  // The printer counts in cents: 20 x 5.50 = 110.00, or 11000.
  EXPECT_EQ(e.GrandeTotal(), 11000);  // 20 litres at 5,50
  // The number is stored with six digits, so a counter of 7 would be expected as 000007.
  const QString coo = QStringLiteral("%1").arg(e.Coo(), 6, 10, QLatin1Char('0'));
  EXPECT_EQ(V("select cupomfiscal from venda"), coo);
  EXPECT_EQ(V("select cupom from moviment"), coo);
  EXPECT_DOUBLE_EQ(N("select encerrantefinal from bomba where tanque='T1'"), 1020);
  EXPECT_DOUBLE_EQ(N("select marcalitros from bomba where tanque='T1'"), 620);
  EXPECT_TRUE(e.Fita().join('\n').contains("GASOLINA COMUM"));
}

// A coupon a stop left open on the printer, nothing paid on it: cancelled
// before the calibration's, the clerk told, and the calibration's coupon
// printed and recorded with its own number.
TEST_F(AfericaoNaImpressora, CupomDeixadoAbertoCanceladoAntesDaAfericao) {
  TEcfEmulada& e = EcfEmulada();
  ImpressoraFiscal = QStringLiteral("Bematech - MP4000 TH FI");
  // Opened straight on the printer layer, with no item and no payment, to leave the state the
  // booking must clear up first.
  ASSERT_TRUE(camada->AbrirCupom(QString(), QStringLiteral("N")));
  ASSERT_TRUE(e.CupomAberto());
  ASSERT_EQ(LancaAfericaoMovimento(Afere), ResultadoAfericao::Gravada) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(Roteiro.Mostrou("ficou aberto na impressora sem ser pago e foi cancelado")) << Roteiro.Textos().toStdString();
  EXPECT_FALSE(e.CupomAberto());
  const QList<TCupomJornal> jornal = CuponsDoJornal(e.Fita());
  ASSERT_EQ(jornal.size(), 2);
  EXPECT_TRUE(jornal[0].Cancelado);
  EXPECT_FALSE(jornal[1].Cancelado);
  EXPECT_EQ(jornal[1].Total, 11000);
  // The cast drops the leading zeros, so the stored text compares with the journal's plain number.
  EXPECT_EQ(V("select cast(cupomfiscal as unsigned) from venda"), QString::number(jornal[1].Coo));
}

TEST_F(AfericaoNaImpressora, ImpressoraMudaRecusaOCupomENadaFica) {
  // Silenced only after SetUp has initialised the printer, so the failure falls on the coupon
  // itself.
  EcfEmulada().DefinirSemResposta(true);
  EXPECT_EQ(LancaAfericaoMovimento(Afere), ResultadoAfericao::CupomRecusado);
  EXPECT_EQ(EcfEmulada().GrandeTotal(), 0);
  for (const char* t : {"venda", "vendadet", "moviment", "afere"})
    EXPECT_EQ(V(QStringLiteral("select count(*) from ") + QLatin1String(t)), "0") << t;
  EXPECT_DOUBLE_EQ(N("select encerrantefinal from bomba where tanque='T1'"), 1000);
}

}  // namespace
