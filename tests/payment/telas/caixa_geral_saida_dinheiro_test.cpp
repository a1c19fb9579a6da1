// The withdrawal: the drawer's balance by payment form, the refusals, the
// bleed's two ledger titles written with the cash row as one write, the
// receipt and the fiscal printer taking the withdrawal before any row.
#include "support/teste.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

#include "fiscal_printer/emulador_teste.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "payment/telas/caixa_geral_saida_dinheiro.h"
#include "schema/carga_configuracao.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"
#include "shared/vizinhos.h"
#include "payment/teste_pagamento.h"

namespace {

// Every test starts from the same five drawer rows and shares process-wide state: Proceda,
// Variaveis, VendaContaCliente and the printer globals. What a test changes there outlives its
// dialogs, so TearDown has to put back the globals it set.
class SaidaDinheiro : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    PrepararCaixa(*Proceda, QStringLiteral("12:30:00"));
    Proceda->AcertarDataHora();
    TGenericoDb db;
    db.CriaCaixa();
    db.CriaRecPag();
    db.CriaContador();
    db.CriaLocConfigGrL();
    // The bleed account is read through the capture connection.
    Proceda->VarnelCaptura.Database = Proceda->VarnelLocal.Database;
    // Emptying the table first leaves COFRE as the one configured bleed account, which the second
    // ledger title is expected to carry.
    Proceda->VarnelLocal.Executar(QStringLiteral("delete from configgrl"));
    Proceda->VarnelLocal.Executar(QStringLiteral("insert into configgrl (contasangria) values ('COFRE')"));
    VendaContaCliente = QStringLiteral("VENDAS");
    Proceda->NomeEmpresa.Text = QStringLiteral("LOJA ÁGUIA");
    Variaveis->SistemaAtivo = QStringLiteral("Frente de Caixa");
    // The callback captures this fixture, so TearDown must clear it before the object is
    // destroyed. Each entry is joined as operation|detail, the shape the tests compare.
    Proceda->AoRegistrarEvento = [this](const QString& operacao, const QString& detalhe) {
      Eventos << operacao + '|' + detalhe;
    };
    // The working date is the server's (every message box sets the hub's
    // clock). The drawer: an opening of 100,00, a cash sale of 50,00, an exchange
    // credit, rows of another register and of another company.
    Gaveta("' CAIXA INICIAL','DINHEIRO',100,'01','MATRIZ','ANA'");
    Gaveta("'DINHEIRO','JOAO',50,'01','MATRIZ','ANA'");
    Gaveta("'( # ) Troca de Mercadoria','',30,'01','MATRIZ','ANA'");
    Gaveta("'DINHEIRO','JOAO',70,'02','MATRIZ','ANA'");
    Gaveta("'DINHEIRO','JOAO',9,null,'FILIAL','ANA'");
  }
  void TearDown() override {
    // The printer test points this global at an object on its own stack, which is already gone
    // when TearDown runs.
    GrImpFiscal = nullptr;
    EcfEmulada().UsarArquivo(QString());
    ImpressoraFiscal.clear();
    SangriaFiscal() = nullptr;
    VendaContaCliente.clear();
    Proceda->AoRegistrarEvento = nullptr;
    TesteComBanco::TearDown();
  }
  void Gaveta(const QString& valores) {
    // The argument is pasted in as raw SQL, so it needs its own quotes and exactly six values in
    // this column order. The date is the server's current one.
    Sql("insert into caixa (FormaPagamento,Vendedor,Valor,NumeroCaixa,Empresa,Operador,DataEmissao) values (" +
            valores + ",curdate())",
        Nome());
  }
  QString V(const QString& sql) { return Valor(sql, Nome()); }
  QStringList Eventos;
  QString Retiradas() {
    // Withdrawals are recognised by their negative value. With no such row group_concat yields
    // NULL, which the tests read as an empty string; concat_ws skips NULL columns, so a missing
    // field would shift the text instead of leaving a gap.
    return V("select group_concat(concat_ws('|',formapagamento,valor,vendedor,cliente,numerocaixa,operador) "
             "order by recno separator ';') from caixa where valor<0");
  }
  // Fills the dialog and runs Siga, answering the confirmation with `resposta`.
  bool Retirar(TCaixaGeralSaidaDinheiro& d, const QString& valor, const QString& forma, const QString& finalidade,
               const char* resposta = "SIM") {
    d.EdCaixa->setText("01");
    d.ValorRetirada->setText(valor);
    d.FormaRetirada->setText(forma);
    d.FinalidadeRetirada->setText(finalidade);
    // The answer has to be set before the click, because the confirmation comes up inside
    // BtSigaClick and the call returns only after it is answered.
    Roteiro.Responder(resposta);
    return d.BtSigaClick(d.BtSiga);
  }
};

TEST_F(SaidaDinheiro, SaldoDaFormaNaGavetaDoOperador) {
  TCaixaGeralSaidaDinheiro d;
  // A single-company installation counts the other company's row (9,00).
  EXPECT_FALSE(Retirar(d, "159,01", "DINHEIRO", "PAGAMENTO FRETE"));
  // 100 + 50 + 9 = 159, so the request is one cent too much. The 70 of register 02 and the 30
  // exchange credit stay out, while the 9 counts although its register is null.
  EXPECT_TRUE(Roteiro.Mostrou("ANA, o valor solicitado é maior que o contido no Caixa [01 ANA] que é de [159,00]"))
      << Roteiro.Textos().toStdString();
  // With several companies the FILIAL row drops out and 159 becomes 150.
  Proceda->MultiEmpresa.Text = QStringLiteral("S");
  EXPECT_FALSE(Retirar(d, "150,01", "DINHEIRO", "PAGAMENTO FRETE"));
  EXPECT_TRUE(Roteiro.Mostrou("que é de [150,00]"));
  // The form compares exactly.
  EXPECT_FALSE(Retirar(d, "1", "Dinheiro", "PAGAMENTO FRETE"));
  // No row holds the form in this spelling, so the balance is zero and even 1,00 is refused.
  EXPECT_TRUE(Roteiro.Mostrou("que é de [0,00]"));
  EXPECT_EQ(Retiradas(), "");

  // 150,00 passes; only the cash row for a purpose without SANGRIA.
  ASSERT_TRUE(Retirar(d, "150", "DINHEIRO", "PAGAMENTO FRETE")) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, confirma retira de (150,00) finalidade (PAGAMENTO FRETE) ?"));
  // The row puts the purpose, after a "( - ) " prefix, in formapagamento and the payment form in
  // vendedor, the same layout as the opening.
  EXPECT_EQ(Retiradas(), "( - ) PAGAMENTO FRETE|-150.0000|DINHEIRO|Integrax|01|ANA");
  EXPECT_EQ(V("select count(*) from recpag"), "0");
  // The earlier withdrawal lowers the balance.
  TCaixaGeralSaidaDinheiro d2;
  EXPECT_FALSE(Retirar(d2, "0,01", "DINHEIRO", "PAGAMENTO FRETE"));
  EXPECT_TRUE(Roteiro.Mostrou("que é de [0,00]"));

  // With `mostravalorretirada` there is no check.
  Proceda->ListaConfigLocal = {QStringLiteral("mostravalorretirada")};
  // The drawer has no CHEQUE row, so a balance check would have refused this; success shows it was
  // skipped.
  EXPECT_TRUE(Retirar(d2, "10", "CHEQUE", "TROCO"));
}

TEST_F(SaidaDinheiro, RecusasEZeroSemPergunta) {
  // Each case spoils a single field and keeps the others acceptable, so its message can come only
  // from that field. A lone space counts as blank.
  struct Caso {
    const char *Valor, *Forma, *Finalidade, *Mensagem;
  } casos[] = {
      {"-1", "DINHEIRO", "X", "ANA, valor não pode ser menor que zero !!!"},
      {"1", "DINHEIRO", "D'AVILA", "ANA não é permitido usar [ ' ] por favor verifique !!!"},
      {"1", " ", "X", "ANA, você deve especificar qual a Forma de Pagamento da Retirada."},
      {"1", "DINHEIRO", " ", "ANA, você deve especificar qual a finalidade da Retirada."},
  };
  for (const Caso& c : casos) {
    TCaixaGeralSaidaDinheiro d;
    EXPECT_FALSE(Retirar(d, c.Valor, c.Forma, c.Finalidade, "NAO"));
    // The NAO answer alone would also make Retirar return false, so it is the message that proves
    // the refusal came from the field check.
    EXPECT_TRUE(Roteiro.Mostrou(QString::fromUtf8(c.Mensagem))) << c.Mensagem;
  }
  // A refused confirmation writes nothing.
  TCaixaGeralSaidaDinheiro d;
  // 10 is within the 159 in the drawer, so this attempt gets as far as the confirmation.
  EXPECT_FALSE(Retirar(d, "10", "DINHEIRO", "TROCO", "NAO"));
  const size_t mostradas = Roteiro.Mensagens().size();
  // "0,00": the dialog closes, no question.
  TCaixaGeralSaidaDinheiro zero;
  // The dialog must be visible beforehand, otherwise the isVisible check below would hold even if
  // nothing had closed it.
  zero.show();
  EXPECT_FALSE(Retirar(zero, "0,00", "DINHEIRO", "TROCO"));
  EXPECT_EQ(Roteiro.Mensagens().size(), mostradas);
  EXPECT_EQ(zero.result(), int(QDialog::Rejected));
  EXPECT_FALSE(zero.isVisible());
  EXPECT_EQ(Retiradas(), "");
  // A right click opens the help on the control.
  QStringList topicos;
  // The replacement refers to the local topicos, so the previous handler is saved and put back
  // before that list goes away. sendEvent delivers at once, so the topic is already recorded by
  // then.
  const auto ajuda = Vizinhos().MontaHelp;
  Vizinhos().MontaHelp = [&](const QString& topico) { topicos << topico; };
  QContextMenuEvent direito(QContextMenuEvent::Mouse, QPoint(1, 1), zero.FinalidadeRetirada->mapToGlobal(QPoint(1, 1)));
  QCoreApplication::sendEvent(zero.FinalidadeRetirada, &direito);
  Vizinhos().MontaHelp = ajuda;
  EXPECT_EQ(topicos, QStringList{"FinalidadeRetirada"});
}

TEST_F(SaidaDinheiro, SangriaComTitulosNaMesmaGravacao) {
  Proceda->ListaConfigLocal = {QStringLiteral("imprimirnotaretiradacaixa")};
  Proceda->NomeEmpresa.Text = QStringLiteral("LOJA ÁGUIA");
  // Longer than the 34 characters the cash row keeps, so the row ends in "COFRE D" while the
  // receipt shows the full text.
  const QString finalidade = QStringLiteral("SANGRIA DO MEIO-DIA PARA O COFRE DA GERENCIA");  // 44
  TCaixaGeralSaidaDinheiro d;
  // Runs only when the variable names a folder: it saves a picture of the filled dialog. Retirar
  // then sets the same fields again, so the checks do not depend on it.
  if (const QString pasta = qEnvironmentVariable("VARNEL_RETRATO_CAIXA"); !pasta.isEmpty()) {
    d.EdCaixa->setText("01");
    d.ValorRetirada->setText("120,00");
    d.FormaRetirada->setText("DINHEIRO");
    d.FinalidadeRetirada->setText(finalidade);
    d.adjustSize();
    d.show();
    d.grab().save(pasta + "/retirada-caixa.png");
  }
  ASSERT_TRUE(Retirar(d, "120", "DINHEIRO", finalidade)) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Retiradas(), "( - ) " + finalidade.left(34) + "|-120.0000|DINHEIRO|Integrax|01|ANA");
  // The year comes from the database, like the dates in the rows. Document numbers are an
  // eight-digit counter, a slash and the two-digit year, taken consecutively for the pair.
  const QString ano = V("select date_format(curdate(),'%y')");
  const QString dc1 = "DC-00000001/" + ano, dc2 = "DC-00000002/" + ano;
  // The history names the date and time of the write.
  const QString historico = "Caixa = 01 Operadora =ANA Data Hora:" + Proceda->DataDisplay.Text;
  // The two date comparisons come back as 1 when true. The history is cut at 46 characters, 36 of
  // fixed text plus a ten-character date, so the time that follows cannot make the test unstable.
  // Type 3 leaves VENDAS and type 4 enters COFRE.
  EXPECT_EQ(V("select group_concat(concat_ws('|',documento,tipo,valorprevisto,valorreal,formapagamento,clienteconta,"
              "custoprincipal,custosecundario,tipolancamento,conciliado,operador,datapagamento=curdate(),"
              "datavencimento=datadocumento and datapagamento=datadocumento,left(historico,46)) "
              "order by recno separator ';') from recpag"),
            dc1 + "|3|120.0000|120.0000|DINHEIRO|VENDAS|SANGRIA|SANGRIA|DISTRIBUIDOR|SIM|ANA(01)|1|1|" + historico +
                ";" + dc2 + "|4|120.0000|120.0000|DINHEIRO|COFRE|SANGRIA|SANGRIA|DISTRIBUIDOR|SIM|ANA(01)|1|1|" +
                historico);
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Sangria Efetivada, Doc Financeiro Saída = " + dc1 + " Doc Entrada = " + dc2));
  EXPECT_TRUE(Eventos.contains("SANGRIA|Sangria Caixa = 01 Operadora=ANA Valor = 120,00 Doc Saída = " + dc1 +
                               " Doc Entrada = " + dc2))
      << Eventos.join('\n').toStdString();
  // The receipt: condensed print before the centred company, the purpose whole.
  const QStringList& r = Proceda->MemoApoio;
  ASSERT_EQ(r.size(), 25);
  EXPECT_EQ(r[3], QString(52, '-'));
  // The name is centred in 52 columns: (52 - 10) / 2 = 21 spaces, not counting the control
  // character. The accent is dropped. The 23-character title below gets 14, rounded down.
  EXPECT_EQ(r[4], QChar(15) + QString(21, ' ') + "LOJA AGUIA");
  EXPECT_EQ(r[6], QString(14, ' ') + "Comprovante de Retirada");
  EXPECT_TRUE(r[8].startsWith("Data    :" + Proceda->DataDisplay.Text + "  Hora :  ")) << r[8].toStdString();
  // 9 for the label, 10 for the date, 10 for the hour label and 5 for the time make 34.
  EXPECT_EQ(r[8].size(), 34);
  EXPECT_EQ(r[9], "Valor   :120,00  Caixa:01");
  EXPECT_EQ(r[12], "Motivo  :" + finalidade);

  // The database fails on the second title: no row, no title, the user told.
  Sql("create trigger recusa_entrada before insert on recpag for each row begin if new.tipo='4' then "
      "signal sqlstate '45000' set message_text='recusado'; end if; end",
      Nome());
  // The trigger lets the type 3 title in and fails on type 4, so the failure comes midway through
  // the write. The counts below, 1 and 2, are those of the earlier bleed.
  TCaixaGeralSaidaDinheiro d2;
  EXPECT_FALSE(Retirar(d2, "10", "DINHEIRO", "SANGRIA"));
  EXPECT_TRUE(Roteiro.Mostrou("ANA, não foi possível gravar a retirada no caixa, nada foi lançado"));
  EXPECT_EQ(V("select count(*) from caixa where valor<0"), "1");
  EXPECT_EQ(V("select count(*) from recpag"), "2");
}

TEST_F(SaidaDinheiro, ImpressoraFiscalAntesDaLinha) {
  PrepararImpressoraDeTeste(QStringLiteral("Bematech - MP4000 TH FI"), Proceda->PastaPrograma());
  ImpressoraFiscal = IdentidadeEcf().ImpressoraFiscal;
  TGrImpFiscal camada;
  GrImpFiscal = &camada;
  ASSERT_TRUE(camada.InicializaImpressora());
  LigarSangriaFiscal();
  TEcfEmulada& e = EcfEmulada();
  // The emulator counts in cents, so this is 100,00.
  ASSERT_TRUE(e.Suprimento(10000));
  // The printer refuses: nothing is written.
  e.DefinirPapel(TPapelEcf::Acabou);
  TCaixaGeralSaidaDinheiro d;
  EXPECT_FALSE(Retirar(d, "25", "DINHEIRO", "SANGRIA"));
  EXPECT_TRUE(Roteiro.Mostrou("ANA, não foi possível imprimir a Sangria !!!")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(e.SangriasDia(), 0);
  EXPECT_EQ(Retiradas(), "");
  EXPECT_EQ(V("select count(*) from recpag"), "0");
  e.DefinirPapel(TPapelEcf::Ok);

  // The same dialog is used again, showing that a printer refusal leaves it able to retry.
  ASSERT_TRUE(Retirar(d, "25", "DINHEIRO", "SANGRIA")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(e.SangriasDia(), 2500);
  EXPECT_EQ(V("select count(*) from recpag"), "2");

  // The printer took it but the row cannot be written: told and logged.
  Sql("create trigger recusa_caixa before insert on caixa for each row signal sqlstate '45000' set "
      "message_text='recusado'",
      Nome());
  // The trigger now rejects every cash row, but the printer is asked first and accepts.
  TCaixaGeralSaidaDinheiro d2;
  EXPECT_FALSE(Retirar(d2, "5", "DINHEIRO", "PAGAMENTO FRETE"));
  // 2500 + 500: the printer's total keeps the withdrawal although the drawer has no row for it,
  // which is why the operator is told and the event logged. A purpose without SANGRIA goes through
  // the printer too.
  EXPECT_EQ(e.SangriasDia(), 3000);
  EXPECT_TRUE(Roteiro.Mostrou("ANA, a retirada foi registrada na impressora fiscal mas não foi possível gravá-la"))
      << Roteiro.Textos().toStdString();
  EXPECT_TRUE(Eventos.last().startsWith(
      "SANGRIA|Retirada registrada na impressora fiscal e não gravada no caixa: Caixa = 01"))
      << Eventos.join('\n').toStdString();
}

}  // namespace
