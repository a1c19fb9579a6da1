// The hall screen over the data module: its first start and settings, the
// table map with its counters and idle rule, the table typed, a table's
// sale opened (new, reused header, pre-bill, people, numbers, two
// stations), freed and cleared, a customer given to a table, and the field
// rules the panels' fields share.
#include "salao_teste.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>

#include "platform/antes_do_comando.h"
#include "platform/sonda_banco.h"
#include "support/linhas_teste.h"
#include "support/painel_mensageiro_teste.h"

namespace {

class SalaoRestaurante : public TesteSalao {};

TEST_F(SalaoRestaurante, PrimeiraAberturaEAjustes) {
  Local("update configgrl set refreshmesa=0");
  Rede("delete from configmelvora");
  Rede(
      "insert into configmelvora (melvoraqtdelinhastopo,melvoraqtdelinhasrodape,melvoratemposempedido) values "
      "(0,-2,2)");
  TRestaurante* r = Abrir();
  EXPECT_EQ(V("select count(*) from estoque where codigo in ('TXSERVICO','COUVERT')"), "2");
  EXPECT_EQ(V("select concat_ws('|',descricao,unidade,ativo,tipoproduto) from estoque where codigo='TXSERVICO'"),
            "TAXA DE SERVIÇOS|UND|S|Serviço");
  EXPECT_EQ(Mesa("BLC", "situacao"), "L");
  EXPECT_EQ(r->QtMesaLivre->text(), "Livre=100");
  EXPECT_EQ(r->Arvore->count(), 100);
  EXPECT_EQ(r->Pagina_->currentWidget(), r->PgPeriferica);
  EXPECT_EQ(r->MesaFocada(), "001");
  EXPECT_FALSE(r->TempoRefresh.isActive());
  EXPECT_EQ(r->TempoRefresh.property("Tag").toInt(), 0);
  EXPECT_EQ(r->Ajustes().LinhasTopo, 1);
  EXPECT_EQ(r->Ajustes().LinhasRodape, 1);
  EXPECT_EQ(r->Ajustes().LimiteOcioso, 120);
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();

  // A second start creates nothing; refresh every 15 s, a fixed table.
  Local("update configgrl set refreshmesa=15,melvoramesafixa='012',mesapadrao=''");
  r = Abrir();
  EXPECT_EQ(V("select count(*) from estoque where codigo in ('TXSERVICO','COUVERT')"), "2");
  EXPECT_EQ(V("select count(*) from mesas where mesa='BLC'"), "1");
  EXPECT_TRUE(r->TempoRefresh.isActive());
  EXPECT_EQ(r->TempoRefresh.interval(), 15000);
  EXPECT_EQ(r->TempoRefresh.property("Tag").toInt(), 1);
  EXPECT_EQ(r->DbMesa->text(), "012");
  EXPECT_TRUE(r->DbMesa->isReadOnly());
  EXPECT_TRUE(r->DbMesa->styleSheet().contains("#C0C0C0"));
  EXPECT_EQ(r->Arvore->count(), 1);

  // Without a right to any view of the tables: the counter's picture.
  Local("update configgrl set melvoramesafixa=''");
  for (const char* d : {"melvoraperifericaver", "melvoralinearver", "melvoradeliveryver"})
    Proceda->ListaDireitos.removeAll(QString::fromLatin1(d));
  r = Abrir();
  EXPECT_TRUE(r->PnBalcao->isVisible());
  EXPECT_FALSE(r->Pagina_->isVisible());
}

// The messenger's side panel (a stand-in of its place at the screen's right
// edge) is put away while the hall is open and comes back on closing (that
// the keys go back to the menu then, not to the panel, only a window manager
// shows: the restaurant's real-display road checks it).
TEST_F(SalaoRestaurante, PainelDoMensageiroGuardadoComOSalaoAberto) {
  TPainelMensageiroTeste mensageiro;
  TRestaurante* r = Abrir();
  EXPECT_FALSE(mensageiro.isVisible());
  r->close();
  EXPECT_TRUE(mensageiro.isVisible());
}

TEST_F(SalaoRestaurante, MesasOciosasEContadores) {
  Rede("delete from configmelvora");
  Rede("insert into configmelvora (melvoratemposempedido) values (1)");
  Rede("update mesas set situacao='F',numerovenda='VN-1',ultimopedido='2025-03-14 12:29:00' where mesa='005'");
  Rede("update mesas set situacao='F',numerovenda='VN-2',ultimopedido='2025-03-14 12:28:59' where mesa='006'");
  Rede("update mesas set situacao='C',ultimopedido='2025-03-14 10:00:00' where mesa='007'");
  Rede("update mesas set situacao='A' where mesa='008'");
  TRestaurante* r = Abrir();
  // 60 s stays open, 61 s turns idle and counts in both; the old code "A"
  // is open again.
  EXPECT_EQ(Mesa("005", "situacao"), "F");
  EXPECT_EQ(Mesa("006", "situacao"), "D");
  EXPECT_EQ(Mesa("007", "situacao"), "C");
  EXPECT_EQ(Mesa("008", "situacao"), "F");
  EXPECT_EQ(r->QtAtivas->text(), "Ativo=3");
  EXPECT_EQ(r->QtSemconsumo->text(), "Inativo=1");
  EXPECT_EQ(r->QtPreConta->text(), "Conta=1");
  EXPECT_EQ(r->QtMesaLivre->text(), "Livre=96");
  // The first table with a sale is in focus.
  EXPECT_EQ(r->MesaFocada(), "005");
  // The quiet rebuild of the timer: the same counters, the idle one now "D".
  r->MontaMesa(&r->TempoRefresh);
  EXPECT_EQ(r->QtAtivas->text(), "Ativo=2");
  EXPECT_EQ(r->QtSemconsumo->text(), "Inativo=1");

  // Without a limit nothing turns idle.
  Rede("update configmelvora set melvoratemposempedido=0");
  Rede("update mesas set situacao='F' where mesa='006'");
  r = Abrir();
  EXPECT_EQ(Mesa("006", "situacao"), "F");
  EXPECT_EQ(r->QtSemconsumo->text(), "Inativo=0");
}

TEST_F(SalaoRestaurante, MesaDigitada) {
  TRestaurante* r = Abrir();
  DigitarMesa(r, "7");
  EXPECT_EQ(r->DbMesa->text(), "007");
  EXPECT_EQ(r->MesaFocada(), "007");
  EXPECT_EQ(r->MesaFocadaRotulo->text(), "007");
  DigitarMesa(r, "BLC");
  EXPECT_EQ(r->MesaFocada(), "BLC");
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
  r->DbPessoas_->setFocus();
  DigitarMesa(r, "999");
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Mesa [999] não existe ou não está disponível em tela. Verifique !!!"));
  EXPECT_EQ(Roteiro.Mensagens().back().Titulo, "Atenção");
  EXPECT_EQ(r->MesaFocada(), "BLC");
  EXPECT_EQ(QApplication::focusWidget(), r->DbMesa);
}

TEST_F(SalaoRestaurante, VendaDaMesaLivreECabecalhoReusado) {
  TRestaurante* r = Abrir();
  r->SetaMesaPerifericaNovo("007");
  r->DefinirNomeVendedor("JOAO");
  r->DefinirDbPessoas("3");
  const QString n = r->CriaVenda();
  ASSERT_TRUE(n.startsWith("VN-")) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(QRegularExpression("^VN-\\d{8}/\\d{2}$").match(n).hasMatch()) << n.toStdString();
  EXPECT_EQ(V("select concat_ws('|',tipo,placa,frete,vendedor,cliente,maquina,operador,observacao,data) from venda"),
            "1|Mesa 007|3.0000|JOAO|CONSUMIDOR|01|ANA|Entrada:[14/03/2025 12:30:00]|2025-03-14");
  EXPECT_EQ(Mesa("007", "situacao,numerovenda,garcom,abertura"), "F|" + n + "|JOAO|2025-03-14 12:30:00");
  EXPECT_EQ(r->NumeroVendaAtual(), n);
  EXPECT_EQ(r->NumeroVenda->text(), n);
  // Again on the open table: its sale, the people stored.
  r->DefinirDbPessoas("4");
  EXPECT_EQ(r->CriaVenda(), n);
  EXPECT_EQ(V("select concat_ws('|',count(*),max(frete)) from venda"), "1|4.0000");

  // An emptied header with no items of its date is taken over.
  Rede("insert into venda (numero,tipo,empresa,placa,data) values ('VN-00000077/25','1','','','2025-03-10')");
  r->SetaMesaPerifericaNovo("008");
  r->DefinirDbPessoas("4");
  EXPECT_EQ(r->CriaVenda(), "VN-00000077/25");
  EXPECT_EQ(V("select concat_ws('|',placa,data,frete) from venda where numero='VN-00000077/25'"),
            "Mesa 008|2025-03-14|4.0000");
  EXPECT_EQ(V("select count(*) from venda"), "2");
}

// A free table's sale opened sends what the write needs: in one
// transaction the table read and held with the first emptied header beside
// it, that header claimed, or else a number drawn and its header written
// while no sale holds that number, and the table claimed while it is free;
// then the header and its items read for the screen, unless the insert that
// wrote it answered with it. A number a sale holds already is passed over
// for the next. The screen holds the header as the table holds it. 6
// statements for a new number (7 while the emptied headers were looked for
// in a statement of their own; 11 when the screen read the table before the
// write and the number drawn was looked for among the sales first, 10 for an
// emptied header looked for item by item, 9 while the header written was
// read after it).
TEST_F(SalaoRestaurante, VendaDaMesaNosComandosDaEscrita) {
  TRestaurante* r = Abrir();
  const struct {
    const char* mesa;
    const char* antes;  // the rows as they stand before ("%1": the counter's year)
    const char* numero;
    int cabecalhos;  // headers more than before
    int comandos;
  } casos[] = {
      {"007", "update contador set venda=500", "VN-00000501/%1", 1, 6},
      {"008", "insert into venda (numero,tipo,empresa,placa,data) values ('VN-00000077/25','1','','','2025-03-10')",
       "VN-00000077/25", 0, 7},
      {"009", "insert into venda (numero,tipo,empresa,placa,data) values ('VN-00000502/%1','1','','Mesa 090','2025-03-10')",
       "VN-00000503/%1", 1, 8},
  };
  const auto comAno = [this](const char* texto) {
    return QString::fromLatin1(texto).replace("%1", Proceda->DataDisplay.Text.right(2));
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.mesa);
    Rede(comAno(c.antes));
    const int vendas = V("select count(*) from venda").toInt();
    r->SetaMesaPerifericaNovo(QString::fromLatin1(c.mesa));
    r->DefinirDbPessoas("3");
    SondaDoBanco() = SondaBanco{};
    const QString n = r->CriaVenda();
    const qint64 comandos = SondaDoBanco().Comandos;
    EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
    EXPECT_EQ(n, comAno(c.numero));
    EXPECT_EQ(r->NumeroVendaAtual(), n);
    EXPECT_EQ(Mesa(c.mesa, "situacao,numerovenda"), "F|" + n);
    EXPECT_EQ(V("select count(*) from venda").toInt(), vendas + c.cabecalhos);
    EXPECT_EQ(V("select concat_ws('|',tipo,placa,frete,cliente,operador,observacao,data) from venda where numero='" +
                n + "'"),
              QStringLiteral("1|Mesa %1|3.0000|CONSUMIDOR|ANA|Entrada:[14/03/2025 12:30:00]|2025-03-14").arg(c.mesa));
    EXPECT_EQ(comandos, c.comandos);
    TConsulta cabecalho(&Proceda->VarnelRede);
    cabecalho.SetSQL("select * from venda where numero='" + n + "'");
    cabecalho.Open();
    EXPECT_EQ(LinhasDaConsulta(MelvoraDb->VendaX.Consulta), LinhasDaConsulta(cabecalho));
  }
}

// The emptied header the table's read found is taken by another terminal
// before this one claims it: the next emptied header is taken, and the
// other terminal's stays as it wrote it.
TEST_F(SalaoRestaurante, CabecalhoVazioTomadoPorOutroTerminalAntes) {
  TRestaurante* r = Abrir();
  Rede("insert into venda (numero,tipo,empresa,placa,data) values ('VN-00000077/25','1','','','2025-03-10'),"
       "('VN-00000078/25','1','','','2025-03-11')");
  TConexao outra;
  Proceda->CopiarConexaoRede(outra);
  bool tomado = false;
  SondaDoBanco().AoEnviar = [&](const TConexao& c, const QByteArray& sql) {
    if (&c == &outra || tomado || !sql.startsWith("update venda set placa=")) return;
    tomado = true;
    outra.Executar("update venda set placa='Mesa 020' where numero='VN-00000077/25'");
  };
  r->SetaMesaPerifericaNovo("008");
  r->DefinirDbPessoas("2");
  const QString n = r->CriaVenda();
  SondaDoBanco().AoEnviar = nullptr;
  EXPECT_TRUE(tomado);
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(n, "VN-00000078/25");
  EXPECT_EQ(V("select group_concat(concat_ws('|',numero,placa) order by numero) from venda"),
            "VN-00000077/25|Mesa 020,VN-00000078/25|Mesa 008");
  EXPECT_EQ(Mesa("008", "situacao,numerovenda"), "F|VN-00000078/25");
}

TEST_F(SalaoRestaurante, PreContaPessoasENumeros) {
  Produto("10", "PRATO", 30);
  ASSERT_TRUE(Pedir("005", "10"));
  const QString n = V("select numerovenda from mesas where mesa='005'");
  Rede("insert into vendadet (numero,empresa,codigo,descricao,qtde,precovenda,total,tipo,data) values ('" + n +
       "','','TXSERVICO','TAXA DE SERVIÇOS',1,3,3,'G','2025-03-14')");
  Rede("update venda set total=33,descontototal=0 where numero='" + n + "'");
  Rede("update mesas set situacao='C' where mesa='005'");
  TRestaurante* r = Abrir();
  r->SetaMesaPerifericaNovo("005");
  // "NAO": the table stays in pre-bill.
  Roteiro.Responder("NAO");
  EXPECT_EQ(r->CriaVenda(), "");
  EXPECT_TRUE(Roteiro.Mostrou("ANA, a mesa [005] já está em Pré-Conta deseja tornar a Mesa Ativa outra vez ?"));
  EXPECT_EQ(Mesa("005", "situacao"), "C");
  // "SIM": active again, the service item gone, the total recomputed.
  Roteiro.Responder("SIM");
  EXPECT_EQ(r->CriaVenda(), n);
  EXPECT_EQ(Mesa("005", "situacao"), "F");
  EXPECT_EQ(V("select count(*) from vendadet where codigo='TXSERVICO'"), "0");
  EXPECT_EQ(N("select total from venda where numero='" + n + "'"), 30);

  // People required and none typed: told, nothing written.
  Proceda->ListaConfigRede.clear();
  r = Abrir();
  r->SetaMesaPerifericaNovo("009");
  r->DefinirDbPessoas("");
  EXPECT_EQ(r->CriaVenda(), "");
  EXPECT_TRUE(
      Roteiro.Mostrou("ANA, preencha a quantidade de pessoas por Mesa, definido como obrigatório na "
                      "configuração !!!"));
  EXPECT_EQ(QApplication::focusWidget(), r->DbPessoas_);
  EXPECT_EQ(Mesa("009", "situacao"), "L");
  EXPECT_EQ(V("select count(*) from venda"), "1");

  // No number: asked three times, then told; nothing written.
  Proceda->ListaConfigRede = QStringList{"qtdepessoasobrigatorio"};
  int pedidos = 0;
  Melvora->Numerar = [&](const QString&, const QString&) {
    ++pedidos;
    return QString();
  };
  Roteiro.Limpar();
  r->DefinirDbPessoas("2");
  EXPECT_EQ(r->CriaVenda(), "");
  EXPECT_EQ(pedidos, 3);
  EXPECT_TRUE(Roteiro.Mostrou("nada foi alterado")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Mesa("009", "situacao"), "L");
  EXPECT_EQ(V("select count(*) from venda"), "1");
}

TEST_F(SalaoRestaurante, DuasEstacoesNaMesmaMesaUmaVenda) {
  TRestaurante* r = Abrir();
  r->SetaMesaPerifericaNovo("005");
  // The other station opens the table on its own connection just before.
  TConexao outra;
  Proceda->CopiarConexaoRede(outra);
  AntesDoProximoComando([&] {
    outra.Executar(
        "insert into venda (numero,tipo,empresa,placa,data) values ('VN-00000900/25','1','','Mesa 005',"
        "'2025-03-14')");
    outra.Executar("update mesas set situacao='F',numerovenda='VN-00000900/25' where mesa='005'");
  });
  EXPECT_EQ(r->CriaVenda(), "VN-00000900/25");
  EXPECT_EQ(V("select count(*) from venda"), "1");
}

// A company's own table comes before the shared one of the same number.
TEST_F(SalaoRestaurante, MesaDaEmpresaAntesDaCompartilhada) {
  Proceda->EmpresaPadrao.Text = "LOJA";
  Rede("insert into mesas (mesa,situacao,empresa,fumante) values ('005','L','LOJA','N')");
  TRestaurante* r = Abrir();
  EXPECT_EQ(r->Arvore->count(), 100);
  r->SetaMesaPerifericaNovo("005");
  r->DefinirDbPessoas("2");
  const QString n = r->CriaVenda();
  ASSERT_FALSE(n.isEmpty()) << Roteiro.Textos().toStdString();
  const QString estados = "select group_concat(concat(empresa,'=',situacao) order by empresa) from mesas where mesa='005'";
  EXPECT_EQ(V(estados), "=L,LOJA=F");
  EXPECT_EQ(V("select empresa from venda where numero='" + n + "'"), "LOJA");
  r->LiberarMesa("005");
  EXPECT_EQ(V(estados), "=L,LOJA=L");
}

TEST_F(SalaoRestaurante, LiberarLimparEReservar) {
  Produto("10", "PRATO", 30);
  ASSERT_TRUE(Pedir("003", "10"));
  ASSERT_TRUE(Pedir("005", "10"));
  TRestaurante* r = Abrir();
  // From the payment: no message, the first table with a sale in focus.
  r->LiberarMesa("005");
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Mesa("005", "situacao,numerovenda,cliente,garcom,total,semcomissaotmp"), "L||||0.0000|N");
  EXPECT_EQ(V("select count(*) from mesas where mesa='005' and abertura is null and ultimopedido is null"), "1");
  EXPECT_EQ(r->MesaFocada(), "003");
  // The table in focus: told.
  r->LiberarMesa();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Mesa número [ 003 ] Liberada !!!"));
  EXPECT_EQ(r->MesaFocada(), "001");

  // The payment's scratch row cleared, its fixed columns kept.
  Local(
      "insert into cfbalcao (pagamento1,pagamento12,q2,q3,q4,forma2,p1,p7,cliente) values "
      "(10,5,3,3,3,'CHEQUE',1,7,'BIA')");
  r->LimparDados();
  EXPECT_EQ(Valor("select concat_ws('|',pagamento1,pagamento12,q2,q3,q4,forma2,coalesce(p1,'-'),p7,cliente) from "
                  "cfbalcao",
                  Proceda->VarnelLocal.Database),
            "0.0000|0.0000|1|1|1||-|7|BIA");
  EXPECT_EQ(r->TotalDisplay(), "0,00");

  // A customer with a quote in the name is given to a free table as typed.
  Local("update configgrl set motoboypadrao='PEDRO'");
  r = Abrir();
  r->SetaMesaPerifericaNovo("010");
  r->DefinirNomeCliente(" D'Ávila");
  r->ReservarMesa();
  EXPECT_EQ(Mesa("010", "situacao,cliente,garcom"), "F|D'Ávila|PEDRO");
}

TEST_F(SalaoRestaurante, RegrasDosCampos) {
  Produto("10", "PRATO", 30);
  ASSERT_TRUE(Pedir("005", "10", "1", "SEM CEBOLA"));
  TRestaurante* r = Abrir();
  r->SetaMesaPerifericaNovo("005");
  // A quantity of 0 is refused with the focus kept.
  r->QtdeProdutos->setText("0");
  EXPECT_FALSE(r->CorSaida(r->QtdeProdutos));
  EXPECT_TRUE(Roteiro.Mostrou("ANA, quantidade errada !!!"));
  EXPECT_EQ(QApplication::focusWidget(), r->QtdeProdutos);
  // The people of the shown sale.
  r->DbPessoas_->setText("2");
  r->CorSaida(r->DbPessoas_);
  EXPECT_EQ(V("select frete from venda"), "2");
  // The kitchen note of an item.
  r->DbgVendaDblClick();
  EXPECT_TRUE(r->PnObservacaoCozinha->isVisible());
  EXPECT_EQ(r->EdObsCozinha(), "SEM CEBOLA");

  // A panel's payment fields bound to the rules: value 2 suggested from
  // the first form and the sale's total.
  Proceda->VarnelLocal.Executar("insert into cfbalcao (pagamento1) values (12)");
  MelvoraDb->CfBalcao.Abrir("select * from cfbalcao");
  auto* forma1 = new QLineEdit(r);
  forma1->setObjectName("Forma1");
  auto* valor2 = new QLineEdit(r);
  valor2->setObjectName("ValorPagamento2");
  r->LigarCampo(forma1);
  r->CorEntrada(forma1);
  r->CorSaida(forma1);
  EXPECT_EQ(valor2->text(), "18,00");
  EXPECT_EQ(Valor("select pagamento2 from cfbalcao", Proceda->VarnelLocal.Database), "18");
}

}  // namespace
