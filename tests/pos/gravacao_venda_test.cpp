// The recording of a finished register sale on the private server: serial
// lines as rows of one unit, exchange rows, the transfers of another
// company's goods, texts stored as typed, the PAF edition's cancelled rows
// and digests, a failure that leaves nothing behind, and a recording killed
// at every statement boundary that is found whole or absent and recorded
// once when tried again.
#include "caixa_teste.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>

#include "platform/sonda_banco.h"
#include "pos/gravacao_venda.h"
#include "shared/dados/relogio_data_hora.h"
#include "shared/escrita_rede.h"
#include "shared/integridade_fiscal.h"
#include "shared/integridade_registro.h"
#include "support/mesmo_servidor.h"

namespace {

const QString kVendaGravacao = QStringLiteral("VN-00000042/26");

// The session of the terminal that records (the test and its child process).
void PrepararSessao(TFormProceda& p, bool multiEmpresa) {
  p.ApelidoUsuario.Text = QStringLiteral("ANA");
  p.NumeroCaixa.Text = QStringLiteral("07");
  p.EmpresaPadrao.Text = QStringLiteral("01");
  p.MultiEmpresa.Text = multiEmpresa ? QStringLiteral("S") : QStringLiteral("N");
  p.LastBuy.Text = kVendaGravacao;
  p.CupomFiscal.Text = QStringLiteral("000123");
  p.ReplicacaoLigada = true;
}

TVendaGravar Venda(const QString& cliente = QStringLiteral(" D'Avila")) {
  TVendaGravar v = VendaDaSessao();
  v.Cliente = cliente;
  v.Vendedor = QStringLiteral(" PEDRO");
  return v;
}

// The instalments the closing adds to the same unit.
void Parcelas(TGravacaoVenda& u) {
  for (int i = 1; i <= 3; ++i)
    u.Rotinas().Inserir(QStringLiteral("recpag"), {{QStringLiteral("documento"), kVendaGravacao + QStringLiteral("-F0%1").arg(i)},
                                                   {QStringLiteral("cliente"), u.Venda().Cliente.trimmed()},
                                                   {QStringLiteral("empresa"), u.Venda().Empresa},
                                                   {QStringLiteral("valororiginal"), 10.0}});
}

class GravacaoVendaTeste : public TesteCaixa {
protected:
  void SetUp() override {
    TesteCaixa::SetUp();
    for (auto cria : {&TGenericoDb::CriaVenda, &TGenericoDb::CriaVendaDet, &TGenericoDb::CriaContador,
                      &TGenericoDb::CriaVendedor, &TGenericoDb::CriaRecPag, &TGenericoDb::CriaSincronia})
      (Db.get()->*cria)(nullptr);
    PrepararSessao(*Proceda, false);
    TGravacaoVenda::AntesDoPasso = {};
  }
  void TearDown() override {
    TGravacaoVenda::AntesDoPasso = {};
    TesteCaixa::TearDown();
  }
  double N(const QString& sql) { return V(sql).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); }
  double Saldo(const char* codigo, const char* empresa = "01") {
    return N(QStringLiteral("select saldo from estoque where codigo='%1' and empresa='%2'")
                 .arg(QLatin1String(codigo), QLatin1String(empresa)));
  }
  void Produto(const char* codigo, const char* empresa, double saldo, const char* tipo = "Produto") {
    Local(QStringLiteral("insert into estoque (codigo,empresa,descricao,saldo,tipoproduto) values ('%1','%2','PROD %1',"
                         "%3,'%4')")
              .arg(QLatin1String(codigo), QLatin1String(empresa))
              .arg(saldo)
              .arg(QString::fromUtf8(tipo)));
  }
  // A line of the sale; its record number follows the order of the calls.
  void Linha(const char* codigo, double qtde, double preco, const char* tipo = "C", const char* empresa = "01",
             const char* imprimiu = "*") {
    Local(QStringLiteral("insert into itbalcao (codigo,descricao,detalhada,unidade,precovenda,qtde,total,tipo,empresa,"
                         "imprimiu,vendedor,comissao,vlcomissao) values ('%1','PROD %1','Prod %1 longa','UN',%2,%3,%4,"
                         "'%5','%6','%7','PEDRO',2,0.5)")
              .arg(QLatin1String(codigo))
              .arg(preco)
              .arg(qtde)
              .arg(preco * qtde)
              .arg(QLatin1String(tipo), QLatin1String(empresa), QLatin1String(imprimiu)));
  }
  int Fila() { return V("select count(*) from sincronia where escreveuservidor is null").toInt(); }
  // A grid row of `codigo` posted with the line `onde` picks, waiting for
  // its item row (the terminal's number and the line's record number).
  void GradeDaLinha(const char* codigo, const char* onde) {
    Local(QStringLiteral("insert into grademovimento (empresa,codigo,id_vendadet) values ('01','%1','07%2')")
              .arg(QLatin1String(codigo), V(QStringLiteral("select recno from itbalcao where %1").arg(QLatin1String(onde)))));
  }
  // A serial number kept for the (first) line of `codigo`, by the record
  // number the server gave the line.
  void Serial(const char* codigo, const char* serial) {
    Tmp(QStringLiteral("insert into serialtmp (codigo,registro,codigofornecedor) select '%1',%2,'%3'")
            .arg(QLatin1String(codigo), V(QStringLiteral("select min(recno) from itbalcao where codigo='%1'")
                                              .arg(QLatin1String(codigo))),
                 QLatin1String(serial)));
  }
};

TEST_F(GravacaoVendaTeste, SerialTrocaETextosComoDigitados) {
  Produto("S", "01", 10);
  Produto("T", "01", 0);
  Produto("P", "01", 10);
  Linha("S", 3, 5);
  Linha("T", 1, 1234.5, "D");
  Linha("P", 1, 2000);
  for (const char* s : {"SN3", "SN1", "SN2"}) {
    Serial("S", s);
    Local(QStringLiteral("insert into serie (empresa,codigo,codigobarra) values ('01','S','%1')").arg(QLatin1String(s)));
  }
  Local("insert into serie (empresa,codigo,codigobarra) values ('01','S','SN9')");
  GradeDaLinha("P", "codigo='P'");
  TVendaGravar v = Venda();
  ASSERT_TRUE(GravarVenda(v)) << Roteiro.Textos().toStdString();

  // Three rows of one unit at the unit price, serials in order, the balance
  // lowered once by 3, the serials out of stock and of the scratch table.
  EXPECT_EQ(V("select group_concat(concat(codigofornecedor,':',format(qtde,0),':',format(total,0)) order by recno) from vendadet where "
              "codigo='S'"),
            "SN1:1:5,SN2:1:5,SN3:1:5");
  EXPECT_DOUBLE_EQ(Saldo("S"), 7);
  EXPECT_EQ(V("select group_concat(codigobarra) from serie"), "SN9");
  EXPECT_EQ(Valor("select count(*) from serialtmp", Nome() + "tmp"), "0");
  // The goods handed back: an "X" row, no stock; with an exchange no row
  // carries a seller or a commission.
  EXPECT_EQ(V("select concat(tipo,'|',detalhada) from vendadet where codigo='T'"), "X|[Troca] Prod T longa");
  EXPECT_DOUBLE_EQ(Saldo("T"), 0);
  EXPECT_DOUBLE_EQ(Saldo("P"), 9);
  EXPECT_EQ(V("select count(*) from vendadet where vendedor<>'' or comissao<>0 or vlcomissao<>0"), "0");
  EXPECT_EQ(V("select observacao from venda"), "Houve Troca de R$ 1.234,50 (Comissão Sobre Saldo).");
  EXPECT_DOUBLE_EQ(N("select total from venda"), 2015 - 1234.5);
  EXPECT_DOUBLE_EQ(N("select descontototal from venda"), 1234.5);
  // Texts stored as typed; the coupon, the terminal's last sale, the grid link.
  EXPECT_EQ(V("select concat(cliente,'|',vendedor,'|',cupomfiscal,'|',modelo) from venda"), "D'Avila|PEDRO|000123|2D");
  EXPECT_EQ(V("select ultimavenda from configgrl"), kVendaGravacao);
  EXPECT_EQ(V("select concat(id_vendadet,'|',numero) from grademovimento"),
            V("select recno from vendadet where codigo='P'") + "|" + kVendaGravacao);
  // The queue holds every statement once, none pending.
  EXPECT_GT(Fila(), 5);
  EXPECT_EQ(V("select count(*) from sincronia"), QString::number(Fila()));
  // Recording again finds the sale and writes nothing.
  const int fila = Fila();
  TVendaGravar outra = Venda();
  ASSERT_TRUE(GravarVenda(outra));
  EXPECT_EQ(V("select count(*) from venda"), "1");
  EXPECT_EQ(Fila(), fila);
}

// A sale of many lines costs a few statements, whatever its size: the
// products read once, the stock of every line moved by one statement (two
// lines of one product both count), the rows written together in the lines'
// order with the product's indicators, ISS and PIS/COFINS, and a line with
// grid rows alone so that they point at its row.
TEST_F(GravacaoVendaTeste, MuitasLinhasEmPoucosComandosComImpostosEGrade) {
  Proceda->ReplicacaoLigada = false;
  Db->CriaTribpiscofins(nullptr);
  Local("delete from tribpiscofins");
  Local("insert into tribpiscofins (codigo,isento,valorpis,aliquotapis,valorcofins,aliquotacofins) values "
        "('01','N',0,1.65,0,0),('02','N',0,0,0.5,0)");
  Produto("P", "01", 100);
  Produto("Q", "01", 100);
  Local("update estoque set piscst='01',cofcst='02',iss=2,indic_arredondamento='Arred',indic_producao='Prop' "
        "where codigo='P'");
  QStringList ordem;
  for (int i = 1; i <= 12; ++i) {
    Linha(i % 2 ? "P" : "Q", i, 3);
    ordem << (i % 2 ? "P" : "Q");
  }
  GradeDaLinha("P", "qtde=3");
  TVendaGravar v = Venda();
  SondaDoBanco() = SondaBanco{};
  ASSERT_TRUE(GravarVenda(v, Parcelas)) << Roteiro.Textos().toStdString();
  EXPECT_LE(SondaDoBanco().Comandos, 25);
  EXPECT_EQ(V("select group_concat(codigo order by recno) from vendadet"), ordem.join(','));
  EXPECT_DOUBLE_EQ(Saldo("P"), 100 - (1 + 3 + 5 + 7 + 9 + 11));
  EXPECT_DOUBLE_EQ(Saldo("Q"), 100 - (2 + 4 + 6 + 8 + 10 + 12));
  // Line 5: 5 x 3,00.
  EXPECT_EQ(V("select concat_ws('|',indic_arrend_truc,indic_producao,format(iss,2),piscst,tipodecalculopis,"
              "format(pisvpis,4),cofcst,tipodecalculocofins,format(cofvcofins,2)) from vendadet where qtde=5"),
            "A|P|2.00|01|Percentual|0.2500|02|Em Valor|2.50");
  EXPECT_EQ(V("select concat(ifnull(piscst,'-'),ifnull(indic_arrend_truc,'-'),format(iss,0)) from vendadet "
              "where qtde=2"),
            "-0");
  EXPECT_EQ(V("select concat(id_vendadet,'|',numero) from grademovimento"),
            V("select recno from vendadet where qtde=3") + "|" + kVendaGravacao);
}

// A line more costs the sale no statement: 4 lines and 40 send the same
// few (the terminal's lines, their serials, the queue's pending rows, one
// read of what the write needs from the network, the header, the stock of
// every line, the item rows, the instalments, the commit and the last-sale
// mark). Every product's stock goes down by its lines, a product of no kind
// too (only a service stays), and two lines whose codes the server takes
// for one product both count.
TEST_F(GravacaoVendaTeste, UmaLinhaAMaisNaoCustaComando) {
  Proceda->ReplicacaoLigada = false;
  RelogioServidor() = [] { return QDateTime(QDate::currentDate(), QTime(10, 0)); };
  const auto relogio = qScopeGuard([] { RelogioServidor() = nullptr; });
  Local("insert into vendedor (nome,empresa,percentual) values ('PEDRO','01',5)");
  const auto vender = [this](int linhas) {
    Local("delete from itbalcao");
    Local("delete from estoque");
    Produto("N", "01", 1000);
    Local("update estoque set tipoproduto=null where codigo='N'");
    Produto("SV", "01", 0, "Serviço");
    for (int i = 0; i < linhas - 3; ++i) {
      const QByteArray codigo = "P" + QByteArray::number(i);
      Produto(codigo.constData(), "01", 100);
      Linha(codigo.constData(), 2, 1.5);
    }
    Linha("N", 1, 2);
    Linha("n ", 2, 2);
    Linha("SV", 1, 10);
    Proceda->LastBuy.Text = QStringLiteral("VN-%1/26").arg(linhas + Proceda->LastBuy.Text.mid(3, 8).toInt() + 1, 8,
                                                            10, QLatin1Char('0'));
    TVendaGravar v = Venda();
    SondaDoBanco() = SondaBanco{};
    const bool gravada = GravarVenda(v, Parcelas);
    EXPECT_TRUE(gravada) << Roteiro.Textos().toStdString();
    return SondaDoBanco().Comandos;
  };
  vender(40);  // the month's log table seen once
  const qint64 quatro = vender(4), quarenta = vender(40);
  EXPECT_EQ(quatro, 13);
  EXPECT_EQ(quarenta, quatro);
  EXPECT_DOUBLE_EQ(Saldo("P0"), 98);
  EXPECT_DOUBLE_EQ(Saldo("P36"), 98);
  EXPECT_DOUBLE_EQ(Saldo("N"), 997);
  EXPECT_DOUBLE_EQ(Saldo("SV"), 0);
  EXPECT_EQ(V("select count(*) from vendadet where numero='" + Proceda->LastBuy.Text + "'"), "40");
}

// The sale's commission is money: rounded in the company's decimals (here
// 3) with a final 5 rounding up, 5 % of 24,69 giving 1,236.
TEST_F(GravacaoVendaTeste, ComissaoArredondadaNasDecimaisDaEmpresa) {
  Proceda->Decimais.Text = "3";
  Local("insert into vendedor (nome,empresa,percentual) values ('PEDRO','01',5)");
  Produto("P", "01", 10);
  Linha("P", 1, 24.69);
  TVendaGravar v = Venda();
  const bool gravou = GravarVenda(v);
  Proceda->Decimais.Text = "2";
  ASSERT_TRUE(gravou) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select concat(format(comissao,2),' ',format(vlcomissao,4)) from venda"), "5.00 1.2360");
}

TEST_F(GravacaoVendaTeste, OutrasEmpresasTransferidasAntesDaVenda) {
  PrepararSessao(*Proceda, true);
  Produto("A", "01", 5);
  Produto("A", "02", 10);
  Produto("B", "01", 5);
  Produto("B", "03", 10);
  Produto("C", "01", 10);
  Linha("B", 1, 7, "C", "03");
  Linha("A", 2, 10, "C", "02");
  Linha("B", 1, 100, "C", "03", "E");  // cancelled: neither moved nor counted
  Linha("C", 1, 4);
  TVendaGravar v = Venda();
  ASSERT_TRUE(GravarVenda(v)) << Roteiro.Textos().toStdString();
  // One entry/exit pair per company, 02 first, each of that company's total.
  EXPECT_EQ(V("select group_concat(concat(left(numero,2),':',empresa,':',tipo,':',format(total,0),':',placa) order by recno) from "
              "venda where tipo in ('4','5')"),
            "EI:01:4:20:" + kVendaGravacao + ",SI:02:5:20:" + kVendaGravacao + ",EI:01:4:7:" + kVendaGravacao + ",SI:03:5:7:" + kVendaGravacao);
  EXPECT_TRUE(V("select observacao from venda where tipo='5' limit 1")
                  .startsWith("Lançamento automático saída interna de produto transferência entre empresas, referente a "
                              "venda número:" + kVendaGravacao + " Empresa:01"));
  EXPECT_EQ(V("select count(*) from vendadet where tipo in ('4','5')"), "4");
  // The sale's own rows all belong to the selling company.
  EXPECT_EQ(V("select group_concat(concat(codigo,':',empresa) order by recno) from vendadet where numero='" + kVendaGravacao + "'"),
            "B:01,A:01,C:01");
  // Out at 02 and 03, in and out again at 01.
  EXPECT_DOUBLE_EQ(Saldo("A", "02"), 8);
  EXPECT_DOUBLE_EQ(Saldo("B", "03"), 9);
  EXPECT_DOUBLE_EQ(Saldo("A"), 5);
  EXPECT_DOUBLE_EQ(Saldo("B"), 5);
  EXPECT_DOUBLE_EQ(Saldo("C"), 9);
  EXPECT_EQ(V("select count(*) from itbalcao where empresa<>'01' and imprimiu<>'E'"), "0");
}

TEST_F(GravacaoVendaTeste, OutraEmpresaSemMultiEmpresaNaoEGravada) {
  Produto("A", "01", 5);
  Produto("A", "02", 5);
  Linha("A", 1, 10, "C", "02");
  Linha("A", 2, 10, "C", "01", "E");
  TVendaGravar v = Venda();
  ASSERT_TRUE(GravarVenda(v));
  EXPECT_EQ(V("select count(*) from vendadet"), "0");
  EXPECT_DOUBLE_EQ(Saldo("A"), 5);
  EXPECT_DOUBLE_EQ(Saldo("A", "02"), 5);
}

TEST_F(GravacaoVendaTeste, EdicaoPafGravaCanceladoComoRComDigestos) {
  Proceda->VersaoEspecial.Text = QStringLiteral("PAF");
  Produto("P", "01", 10);
  Produto("SV", "01", 0, "Serviço");
  Linha("P", 1, 3);
  Linha("P", 2, 3, "C", "01", "E");
  Linha("SV", 1, 50);
  TVendaGravar v = Venda();
  // The digests go in with the statements that write the rows: no row is
  // read back by number nor written a second time for its digest.
  QStringList carimbos;
  static const QRegularExpression releitura(QStringLiteral("^(select recno from \\w+ where (recno>=|.* for update$)|update \\w+( left join .*)? set \\w+\\.md5=)"),
                                            QRegularExpression::CaseInsensitiveOption);
  SondaDoBanco().AoEnviar = [&](const TConexao&, const QByteArray& sql) {
    const QString s = QString::fromLatin1(sql).simplified();
    if (releitura.match(s).hasMatch()) carimbos << s.left(120);
  };
  const bool gravada = GravarVenda(v);
  SondaDoBanco().AoEnviar = nullptr;
  ASSERT_TRUE(gravada) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(carimbos.isEmpty()) << carimbos.join('\n').toStdString();
  EXPECT_EQ(V("select group_concat(tipo order by recno) from vendadet"), "1,R,1");
  EXPECT_DOUBLE_EQ(Saldo("P"), 9);
  EXPECT_DOUBLE_EQ(Saldo("SV"), 0);  // a service is written but never moved
  // Every row written carries its digest.
  TConsulta q(&Proceda->VarnelRede);
  q.SetSQL("select 'venda',recno from venda union all select 'vendadet',recno from vendadet union all "
           "select 'estoque',recno from estoque where codigo='P'");
  q.Open();
  ASSERT_EQ(q.RecordCount(), 5);
  for (q.First(); !q.Eof(); q.Next()) {
    QString marcador = "x";
    VerificaIntegridadeRegistro(q.Fields(0).AsString(), QString(), q.Fields(1).AsInteger(), marcador);
    EXPECT_EQ(marcador, "") << q.Fields(0).AsString().toStdString() << q.Fields(1).AsInteger();
  }
}

// A PAF sale of many lines sends the statements of the same sale in the
// ordinary edition, each row's digest written by the statement that writes
// the row, and its rows pass the period's integrity check: on a server that
// numbers rows one apart and on a cluster's node numbering them a step apart.
// A cluster's node keeps its own step whatever a session asks: the rows are
// read by the step the server really numbers with.
TEST_F(GravacaoVendaTeste, VendaPafDeMuitasLinhasComOsComandosDaComumEIntegra) {
  Proceda->ReplicacaoLigada = false;
  const auto numerar = [this](int passo, int inicio) {
    Proceda->VarnelRede.Executar(
        QStringLiteral("set auto_increment_increment=%1, auto_increment_offset=%2").arg(passo).arg(inicio));
    TConsulta dado(&Proceda->VarnelRede);
    dado.SetSQL(QStringLiteral("select @@auto_increment_increment"));
    dado.Open();
    return int(dado.Fields(0).AsInteger());
  };
  // The server's clock stands still: a recording that outlasts the reading
  // kept of it would read it again, a statement neither edition asked for.
  RelogioServidor() = [] { return QDateTime(QDate::currentDate(), QTime(10, 0)); };
  const auto semPasso = qScopeGuard([&] {
    numerar(1, 1);
    RelogioServidor() = nullptr;
  });
  const struct {
    const char* nome;
    int passo, inicio;
  } servidores[] = {{"one apart", 1, 1}, {"a cluster's node", 3, 2}};
  int venda = 42;
  for (const auto& s : servidores) {
    SCOPED_TRACE(s.nome);
    const int passo = numerar(s.passo, s.inicio);
    Local("delete from itbalcao");
    for (const char* t : {"venda", "vendadet", "estoque", "grademovimento"}) Local(QStringLiteral("delete from ") + t);
    Produto("P", "01", 1000);
    Produto("Q", "01", 1000);
    Produto("SV", "01", 0, "Serviço");
    for (int i = 1; i <= 60; ++i) Linha(i % 3 ? "P" : "Q", i, 1.25);
    Linha("Q", 2, 3, "C", "01", "E");  // cancelled: an "R" row in the PAF edition
    Linha("SV", 1, 40);
    Linha("P", 3, 2);  // with grid rows: written alone
    // The same sale in each edition, the PAF one last; the line with grid
    // rows has them again for it.
    qint64 comandos[2] = {0, 0};
    for (const bool paf : {false, true}) {
      Proceda->VersaoEspecial.Text = paf ? QStringLiteral("PAF") : QString();
      Proceda->LastBuy.Text = QStringLiteral("VN-%1/26").arg(++venda, 8, 10, QLatin1Char('0'));
      GradeDaLinha("P", "qtde=3 and precovenda=2");
      TVendaGravar v = Venda();
      // Counters longer than the header's columns: stored cut, and the
      // items' digests read them as stored.
      v.Ecf.Coo = QStringLiteral("123456789012");
      v.Ecf.Fabricacao = QStringLiteral("BE0910101000112233445566");
      SondaDoBanco() = SondaBanco{};
      const bool gravada = GravarVenda(v);
      comandos[paf] = SondaDoBanco().Comandos;
      ASSERT_TRUE(gravada) << Roteiro.Textos().toStdString();
    }
    Proceda->VersaoEspecial.Text = QStringLiteral("PAF");
    EXPECT_EQ(comandos[1], comandos[0]);
    // The ordinary sale's rows carry no digest: only the PAF sale is checked.
    const QString comum = QStringLiteral("VN-%1/26").arg(venda - 1, 8, 10, QLatin1Char('0'));
    Local("delete from vendadet where numero='" + comum + "'");
    Local("delete from venda where numero='" + comum + "'");
    // Its rows a step apart, one of them the cancelled line's.
    EXPECT_EQ(V(QStringLiteral("select concat(count(*),'/',(max(recno)-min(recno)) div %1+1,'/',sum(tipo='R')) from "
                               "vendadet")
                    .arg(passo)),
              "63/63/1");
    EXPECT_EQ(V("select concat(coo,'|',numerofabricacao) from venda"), "1234567890|BE091010100011223344");
    const QString dia = V("select date_format(data,'%d/%m/%Y') from venda");
    for (const char* tabela : {"venda", "vendadet"})
      EXPECT_TRUE(Proceda->VerificarIntegridadePaf(QLatin1String(tabela), dia, dia)) << tabela;
    // Each item against its sale's header, each product moved against its
    // balance as changed.
    for (const char* tabela : {"vendadet", "estoque"})
      EXPECT_EQ(V(QStringLiteral("select count(*) from %1%2 where (%1.md5 is null or %1.md5<>%3)%4")
                      .arg(QLatin1String(tabela), JuncaoDigesto(QLatin1String(tabela)),
                           ExpressaoDigesto(QLatin1String(tabela)),
                           QLatin1String(tabela) == QLatin1String("estoque") ? QStringLiteral(" and codigo<>'SV'")
                                                                              : QString())),
                "0")
          << tabela;
  }
}

TEST_F(GravacaoVendaTeste, FalhaNoMeioNaoDeixaNadaEOCaixaTentaDeNovo) {
  Produto("P", "01", 10);
  Produto("Q", "01", 10);
  Linha("P", 1, 3);
  Linha("Q", 1, 3);
  Local("insert into serie (empresa,codigo,codigobarra) values ('01','P','SN1')");
  Serial("P", "SN1");
  // The grid link of the second line fails.
  Local("alter table grademovimento rename to grademovimento_fora");
  TVendaGravar v = Venda();
  EXPECT_FALSE(GravarVenda(v, Parcelas));
  EXPECT_TRUE(Roteiro.Mostrou("não foi gravada")) << Roteiro.Textos().toStdString();
  for (const char* t : {"venda", "vendadet", "recpag", "sincronia"})
    EXPECT_EQ(V(QStringLiteral("select count(*) from ") + t), "0") << t;
  EXPECT_DOUBLE_EQ(Saldo("P"), 10);
  EXPECT_EQ(V("select count(*) from serie"), "1");
  EXPECT_EQ(Valor("select count(*) from serialtmp", Nome() + "tmp"), "1");
  EXPECT_EQ(V("select ultimavenda from configgrl"), "");
  // Put right, the same sale records whole.
  Local("alter table grademovimento_fora rename to grademovimento");
  ASSERT_TRUE(GravarVenda(v, Parcelas)) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select count(*) from venda"), "1");
  EXPECT_EQ(V("select count(*) from recpag"), "3");
  EXPECT_DOUBLE_EQ(Saldo("P"), 9);
  EXPECT_EQ(V("select count(*) from serie"), "0");
}

// A sale whose connection was lost while the register was idle (its cluster
// node gone), or whose new connection cannot be opened at first (the proxy
// sent it to a node that is down), is recorded on a new one, once, with
// nothing shown. A sale left unrecorded tells its cashier once which sale
// was not kept, with no box of the lost connection beside it.
TEST_F(GravacaoVendaTeste, ConexaoPerdidaGravaSemAvisoOuDizQualVendaNaoFicou) {
  TConexao& rede = Proceda->VarnelRede;
  const QString endereco = rede.HostName;
  const bool servidorLocal = rede.UsarServidorLocal;
  // The server out of reach: nothing listens where the connection dials.
  const auto alcancavel = [&](bool sim) {
    rede.Disconnect();
    rede.HostName = sim ? endereco : QStringLiteral("127.0.0.1:1");
    rede.UsarServidorLocal = sim && servidorLocal;
  };
  int foraDoAr = 0;
  Proceda->AoRegistrarEvento = [&](const QString& operacao, const QString& detalhe) {
    if (operacao == QLatin1String("Escrita Repetida") && detalhe.contains(QStringLiteral("conexão perdida")) &&
        --foraDoAr == 0)
      alcancavel(true);
  };
  DefinirPausaEscrita([](int, int) {});
  const auto repor = qScopeGuard([&] {
    DefinirPausaEscrita(nullptr);
    Proceda->AoRegistrarEvento = {};
    alcancavel(true);
  });
  const struct {
    const char* nome;
    bool derrubada;  // dropped by the server while idle
    int tentativasForaDoAr;
    bool gravada;
  } casos[] = {
      {"dropped while idle", true, 0, true},
      {"out of reach at the first attempt", false, 1, true},
      {"out of reach at every attempt", false, 99, false},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    Local("delete from venda");
    Local("delete from vendadet");
    Local("delete from estoque");
    Local("delete from itbalcao");
    Produto("P", "01", 10);
    Linha("P", 2, 3);
    // Connected once: from now on a lost server is the program's to tell.
    rede.Connect();
    Roteiro.Limpar();
    if (caso.derrubada) DerrubarConexao(rede.Handle(), Proceda->VarnelLocal);
    foraDoAr = caso.tentativasForaDoAr;
    if (foraDoAr > 0) alcancavel(false);
    TVendaGravar v = Venda();
    EXPECT_EQ(GravarVenda(v), caso.gravada) << Roteiro.Textos().toStdString();
    alcancavel(true);
    if (caso.gravada) {
      EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
    } else {
      ASSERT_EQ(Roteiro.Mensagens().size(), 1u) << Roteiro.Textos().toStdString();
      EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("a venda ") + kVendaGravacao +
                                  QStringLiteral(" não foi gravada, nada dela ficou no servidor")))
          << Roteiro.Textos().toStdString();
    }
    EXPECT_EQ(V("select count(*) from venda"), caso.gravada ? "1" : "0");
    EXPECT_EQ(V("select count(*) from vendadet"), caso.gravada ? "1" : "0");
    EXPECT_DOUBLE_EQ(Saldo("P"), caso.gravada ? 8 : 10);
    EXPECT_EQ(Proceda->EscritasQueRetomam, 0);
  }
}

// --- a recording killed at each statement boundary --------------------------

const char* const kPassoGravacao = "VARNEL_GRAVACAO_PASSO";

// The child, in the program started on the parent's databases
// (`IniciarFilho`): records the sale and is killed at the boundary it was
// told (0: never; it then prints how many there were).
void GravarAteMorrer() {
  TFilhoDeMorte& filho = *FilhoIniciado();
  filho.Reabrir();
  PrepararSessao(*filho.Proceda, true);
  filho.MorrerNoPasso(TGravacaoVenda::AntesDoPasso, qEnvironmentVariableIntValue(kPassoGravacao));
  TVendaGravar v = Venda();
  ASSERT_TRUE(GravarVenda(v, Parcelas));
  filho.ContarPassos();
}

// The children are forked from a process made with the fixture, before it connects.
class GravacaoVendaMorta : public GravacaoVendaTeste {
 protected:
  TFabricaDeFilhos Filhos;
};

TEST_F(GravacaoVendaMorta, EmCadaPassoFicaInteiraOuAusente) {
  PrepararSessao(*Proceda, true);
  const auto semear = [&] {
    for (const char* t : {"venda", "vendadet", "recpag", "sincronia", "estoque", "serie", "itbalcao", "grademovimento"})
      Local(QStringLiteral("delete from ") + t);
    Tmp("delete from serialtmp");
    Local("update configgrl set ultimavenda=''");
    Produto("S", "01", 10);
    Produto("T", "01", 0);
    Produto("A", "01", 5);
    Produto("A", "02", 10);
    Local("alter table itbalcao auto_increment=1");
    Linha("S", 2, 5);                // serial line
    Linha("T", 1, 4, "D");           // goods handed back
    Linha("A", 1, 20, "C", "02");    // another company's goods
    for (const char* s : {"SN1", "SN2"}) {
      Serial("S", s);
      Local(QStringLiteral("insert into serie (empresa,codigo,codigobarra) values ('01','S','%1')").arg(QLatin1String(s)));
    }
  };
  const auto filho = [&](int passo, QString* saida) {
    qputenv(kPassoGravacao, QByteArray::number(passo));
    return Filhos.Filho(GravarAteMorrer, saida);
  };
  // A whole recording: how many boundaries it has and what it leaves.
  semear();
  ASSERT_TRUE(IniciarFilhos(Filhos, Pasta()));
  QString saida;
  ASSERT_FALSE(filho(0, &saida)) << saida.toStdString();
  const int passos = PassosDoFilho(saida);
  ASSERT_GT(passos, 20) << saida.toStdString();
  const int filaInteira = Fila();
  const QString linhas = V("select count(*) from vendadet"), documentos = V("select count(*) from venda");
  ASSERT_EQ(documentos, "3");

  int inteiras = 0;
  for (int n = 1; n <= passos; ++n) {
    semear();
    ASSERT_TRUE(filho(n, nullptr)) << "boundary " << n;
    TGravacaoVenda::ResolverFilaPendente(*Proceda);
    const bool gravada = V("select count(*) from venda where numero='" + kVendaGravacao + "'") == "1";
    inteiras += gravada;
    // Whole or absent: documents, rows, instalments, stock, serials, queue.
    EXPECT_EQ(V("select count(*) from venda"), gravada ? documentos : "0") << n;
    EXPECT_EQ(V("select count(*) from vendadet"), gravada ? linhas : "0") << n;
    EXPECT_EQ(V("select count(*) from recpag"), gravada ? "3" : "0") << n;
    EXPECT_DOUBLE_EQ(Saldo("S"), gravada ? 8 : 10) << n;
    EXPECT_DOUBLE_EQ(Saldo("A", "02"), gravada ? 9 : 10) << n;
    EXPECT_DOUBLE_EQ(Saldo("A"), 5) << n;
    EXPECT_EQ(V("select count(*) from serie"), gravada ? "0" : "2") << n;
    EXPECT_EQ(V("select count(*) from vendadet d left join venda v on v.numero=d.numero and v.empresa=d.empresa "
                "where v.recno is null"),
              "0")
        << n;
    EXPECT_EQ(V("select count(*) from sincronia"), QString::number(gravada ? filaInteira : 0)) << n;
    EXPECT_EQ(Fila(), gravada ? filaInteira : 0) << n;
    // Recording again records it once.
    TVendaGravar v = Venda();
    ASSERT_TRUE(GravarVenda(v, Parcelas)) << n << Roteiro.Textos().toStdString();
    EXPECT_EQ(V("select count(*) from venda"), documentos) << n;
    EXPECT_EQ(V("select count(*) from vendadet"), linhas) << n;
    EXPECT_EQ(V("select count(*) from recpag"), "3") << n;
    EXPECT_DOUBLE_EQ(Saldo("S"), 8) << n;
    EXPECT_DOUBLE_EQ(Saldo("A", "02"), 9) << n;
    EXPECT_EQ(Fila(), filaInteira) << n;
    EXPECT_EQ(V("select count(*) from sincronia"), QString::number(filaInteira)) << n;
    EXPECT_EQ(Valor("select count(*) from serialtmp", Nome() + "tmp"), "0") << n;
    EXPECT_EQ(V("select ultimavenda from configgrl"), kVendaGravacao) << n;
  }
  // Killed before its commit the sale is absent, after it whole.
  EXPECT_GT(inteiras, 0);
  EXPECT_LT(inteiras, passos);
}

}  // namespace
