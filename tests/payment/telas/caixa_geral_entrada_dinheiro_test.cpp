// The opening balance and cash in: asked once per operator, register and
// working date; the cash rows, the refusals, the receipt (drawn on the
// Bematech thermal printers, raw on the others) and the supply on the
// fiscal printer before anything is written.
#include "support/teste.h"

#include <QApplication>
#include <QFile>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

#include "fiscal_printer/emulador_teste.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "payment/telas/caixa_geral_entrada_dinheiro.h"
#include "platform/impressora_desenho.h"
#include "platform/impressora_sistema.h"
#include "schema/carga_configuracao.h"
#include "schema/generico_db.h"
#include "shared/dados/configuracao.h"
#include "shared/print_dos.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"
#include "payment/teste_pagamento.h"

namespace {

class EntradaDinheiro : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    PrepararCaixa(*Proceda, QStringLiteral("09:15:00"));
    TGenericoDb db;
    db.CriaCaixa();
  }
  void TearDown() override {
    GrImpFiscal = nullptr;
    EcfEmulada().UsarArquivo(QString());
    ImpressoraFiscal.clear();
    SuprimentoFiscal() = nullptr;
    Vizinhos().PesquisaCombo = nullptr;
    TesteComBanco::TearDown();
  }
  QString V(const QString& sql) { return Valor(sql, Nome()); }
  QString Hoje() { return RotinasData::TextoParaData(Proceda->DataDisplay.Text).toString(Qt::ISODate); }
  QString Caixas() {
    return V("select group_concat(concat_ws('|',operador,formapagamento,valor,vendedor,cliente,numerocaixa,"
             "dataemissao,empresa) order by recno separator ';') from caixa");
  }
  // The cash row cannot be written: the failure is told and nothing printed.
  void LinhaRecusada(TCaixaGeralEntradaDinheiro& d) {
    Sql("rename table caixa to caixa_fora", Nome());
    Proceda->MemoApoio.clear();
    Roteiro.Responder("SIM");
    EXPECT_FALSE(d.BtSigaClick(d.BtSiga));
    EXPECT_TRUE(Roteiro.Mostrou("ANA, não foi possível gravar o recebimento no caixa"));
    EXPECT_TRUE(Proceda->MemoApoio.isEmpty());
    Sql("rename table caixa_fora to caixa", Nome());
  }
  // Runs the opening check at a time of day; `digitar` plays the operator in
  // the dialog when it is shown.
  void Abrir(const QString& operador, const QTime& hora, std::function<void(TCaixaGeralEntradaDinheiro&)> digitar = {}) {
    Proceda->ApelidoUsuario.Text = operador;
    TCaixaGeralEntradaDinheiro d;
    d.Relogio = [hora] { return hora; };
    d.MostrarModal = [&] {
      if (digitar) digitar(d);
    };
    d.SaldoInicial();
  }
};

TEST_F(EntradaDinheiro, SaldoInicialUmaVezPorOperadorEDia) {
  // "NAO": an opening row of zero without a payment form.
  Abrir("ANA", QTime(5, 59));
  ASSERT_EQ(Roteiro.Mensagens().size(), 1u);
  EXPECT_EQ(Roteiro.Mensagens()[0].Titulo, QStringLiteral("Saldo Inicial do Caixa"));
  EXPECT_TRUE(Roteiro.Mensagens()[0].Texto.startsWith(
      QStringLiteral("ANA, Boa Noite, você está abrindo o Caixa (01) pela Primeira vez hoje e pode informar")));
  // The working date is the server's (every message box sets the hub's clock).
  EXPECT_EQ(Caixas(), "ANA| CAIXA INICIAL|0.0000||Integrax|01|" + Hoje() + "|MATRIZ");
  // The same operator is not asked again that day.
  Abrir("ANA", QTime(6, 0));
  EXPECT_EQ(Roteiro.Mensagens().size(), 1u);

  // A second operator: "SIM", the amount typed and confirmed.
  Roteiro.Responder("SIM");
  Roteiro.Responder("SIM");
  Abrir("BETO", QTime(12, 0), [](TCaixaGeralEntradaDinheiro& d) {
    EXPECT_EQ(d.FinalidadeReceber->text(), "CAIXA INICIAL");
    EXPECT_TRUE(d.FinalidadeReceber->isReadOnly());
    d.ValorReceber->setText("150,5");
    EXPECT_TRUE(d.BtSigaClick(d.BtSiga));
  });
  EXPECT_TRUE(Roteiro.Mostrou("BETO, Boa Tarde, você está abrindo"));
  EXPECT_TRUE(Roteiro.Mostrou("BETO, Confirma Recebimento de (150,50) Finalidade (CAIXA INICIAL) ?"));
  EXPECT_EQ(V("select concat_ws('|',formapagamento,valor,vendedor) from caixa where operador='BETO'"),
            " CAIXA INICIAL|150.5000|DINHEIRO");

  // A third leaves the dialog with Esc: nothing written, asked again next time.
  Roteiro.Responder("SIM");
  Abrir("CARLOS", QTime(18, 0), [](TCaixaGeralEntradaDinheiro& d) { d.BtSairClick(); });
  EXPECT_TRUE(Roteiro.Mostrou("CARLOS, Boa Noite"));
  EXPECT_EQ(V("select count(*) from caixa where operador='CARLOS'"), "0");
  const size_t antes = Roteiro.Mensagens().size();
  Abrir("CARLOS", QTime(18, 5));
  EXPECT_EQ(Roteiro.Mensagens().size(), antes + 1);
  EXPECT_EQ(V("select count(*) from caixa where operador='CARLOS'"), "1");
}

TEST_F(EntradaDinheiro, EntradaRecusasComprovanteEFiscal) {
  Variaveis->SistemaAtivo = QStringLiteral("Frente de Caixa");
  Proceda->ListaConfigLocal = {QStringLiteral("imprimirnotaretiradacaixa")};
  Proceda->NomeEmpresa.Text = QStringLiteral("LOJA ÁGUIA");
  TCaixaGeralEntradaDinheiro d;
  d.Relogio = [] { return QTime(14, 5, 9); };
  d.EdCaixa->setText("01");
  d.FormaReceber->setText("DINHEIRO");

  d.ValorReceber->setText("-0,01");
  EXPECT_FALSE(d.BtSigaClick(d.BtSiga));
  EXPECT_TRUE(Roteiro.Mostrou("ANA, valor não pode ser menor que zero !!!"));
  d.ValorReceber->setText("25");
  d.FinalidadeReceber->setText("TROCO D'AGUA");
  EXPECT_FALSE(d.BtSigaClick(d.BtSiga));
  EXPECT_TRUE(Roteiro.Mostrou("ANA não é permitido usar [ ' ] por favor verifique !!!"));
  d.FinalidadeReceber->setText("  ");
  EXPECT_FALSE(d.BtSigaClick(d.BtSiga));
  EXPECT_TRUE(Roteiro.Mostrou("ANA, você deve especificar qual a finalidade do Recebimento."));
  const QString finalidade = QStringLiteral("FUNDO DE TROCO PARA O SEGUNDO TURNO DA TARDE");
  d.FinalidadeReceber->setText(finalidade);
  EXPECT_FALSE(d.BtSigaClick(d.BtSiga));  // the confirmation answered "NAO"
  EXPECT_EQ(V("select count(*) from caixa"), "0");

  // The fiscal printer registers the supply first; refused, nothing is written.
  ImpressoraFiscal = QStringLiteral("Bematech - MP4000 TH FI");
  Roteiro.Responder("SIM");
  EXPECT_FALSE(d.BtSigaClick(d.BtSiga));
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Não foi possível Fazer Suprimento"));
  QStringList suprimentos;
  SuprimentoFiscal() = [&](const QString& valor, const QString& forma, const QString& motivo) {
    suprimentos << valor + '|' + forma + '|' + motivo;
    return suprimentos.size() > 1;
  };
  Roteiro.Responder("SIM");
  EXPECT_FALSE(d.BtSigaClick(d.BtSiga));
  EXPECT_EQ(V("select count(*) from caixa"), "0");

  // A failing insert is told and prints nothing.
  LinhaRecusada(d);

  Proceda->Documento.Text = QStringLiteral("VN-00000001/24");
  Roteiro.Responder("SIM");
  ASSERT_TRUE(d.BtSigaClick(d.BtSiga)) << Roteiro.Textos().toStdString();
  EXPECT_EQ(suprimentos.last(), "25,00|DINHEIRO|" + finalidade);
  EXPECT_EQ(V("select concat_ws('|',formapagamento,valor,vendedor,cliente,numerodocumento,date(datahoraemissao)) "
              "from caixa"),
            "( + ) " + finalidade.left(34) + "|25.0000|DINHEIRO|Integrax|VN-00000001/24|" + Hoje());
  EXPECT_TRUE(V("select documento from caixa").startsWith("14:05:09"));
  EXPECT_TRUE(Proceda->Documento.Text.isEmpty());
  ASSERT_EQ(Proceda->MemoApoio.size(), 25);
  EXPECT_EQ(Proceda->MemoApoio[5], QString(21, ' ') + "LOJA AGUIA");
  EXPECT_EQ(Proceda->MemoApoio[12], "Motivo  :" + finalidade);
}

// The receipt goes to the receipt printer: drawn in Courier New on the
// listed Bematech thermal printers, raw in 42 columns for the Melvora's
// "4200 Genérica" (one file printer stands for the machine's printer).
TEST_F(EntradaDinheiro, ComprovanteDesenhadoNaTermicaOuCru) {
  SistemaImpressao::ProgramaLp() = Pasta() + QStringLiteral("/sem-lp");
  SistemaImpressao::ProgramaLpstat() = Pasta() + QStringLiteral("/sem-lpstat");
  {
    QSettings ini(SistemaImpressao::ArquivoConfiguracao(), QSettings::IniFormat);
    ini.setValue(QStringLiteral("impressoras/TERMICA"), QStringLiteral("termica.prn"));
    ini.setValue(QStringLiteral("windows/device"), QStringLiteral("TERMICA,ARQUIVO,x"));
  }
  ImpressoraDesenho().Reiniciar();
  EsperaTermicaMs = 0;
  Proceda->ListaConfigLocal = {QStringLiteral("imprimirnotaretiradacaixa"), QStringLiteral("imprimirnotaretiradamelvora")};
  Proceda->NomeEmpresa.Text = QStringLiteral("LOJA");
  const auto receber = [&](const char* sistema, const char* papel) {
    Variaveis->SistemaAtivo = QString::fromUtf8(sistema);
    PreContaPapel = QString::fromUtf8(papel);
    TCaixaGeralEntradaDinheiro d;
    d.EdCaixa->setText("01");
    d.ValorReceber->setText("10");
    d.FormaReceber->setText("DINHEIRO");
    d.FinalidadeReceber->setText("TROCO");
    Roteiro.Responder("SIM");
    EXPECT_TRUE(d.BtSigaClick(d.BtSiga)) << Roteiro.Textos().toStdString();
  };
  const auto ler = [this](const char* nome) {
    QFile f(Pasta() + QLatin1Char('/') + QLatin1String(nome));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  receber("Frente de Caixa", "Bematech - MP4200TH");
  EXPECT_TRUE(ler("termica.prn.pdf").startsWith("%PDF-"));
  EXPECT_TRUE(ler("termica.prn").isEmpty());
  receber("Melvora", "4200 Genérica");
  const QByteArray cru = ler("termica.prn");
  EXPECT_TRUE(cru.contains("\n\r" + QByteArray(42, '-') + "\n\r")) << cru.toStdString();
  EXPECT_TRUE(cru.contains("\n\r          Comprovante de Entrada\n\r"));
  EXPECT_EQ(V("select count(*) from caixa"), "2");
  EXPECT_TRUE(Roteiro.Mensagens().size() == 2u) << Roteiro.Textos().toStdString();
  // The terminal's own printer set (listed before the default one): the
  // receipt there, the default printer untouched, drawn or raw.
  {
    QSettings ini(SistemaImpressao::ArquivoConfiguracao(), QSettings::IniFormat);
    ini.setValue(QStringLiteral("impressoras/ACAIXA"), QStringLiteral("acaixa.prn"));
  }
  Proceda->ListarImpressoras();
  ImpressoraPadraoLocal = QStringLiteral("ACAIXA");
  receber("Melvora", "4200 Genérica");
  EXPECT_TRUE(ler("acaixa.prn").contains("\n\r          Comprovante de Entrada\n\r"));
  EXPECT_EQ(ler("termica.prn"), cru);
  receber("Frente de Caixa", "Bematech - MP4200TH");
  EXPECT_TRUE(ler("acaixa.prn.pdf").startsWith("%PDF-"));
  EXPECT_EQ(ImpressoraDesenho().Selecionada().Nome, "TERMICA");
  ImpressoraPadraoLocal.clear();
  EsperaTermicaMs = 1000;
  PreContaPapel.clear();
  SistemaImpressao::ProgramaLp() = QStringLiteral("lp");
  SistemaImpressao::ProgramaLpstat() = QStringLiteral("lpstat");
  ImpressoraDesenho().Reiniciar();
}

TEST_F(EntradaDinheiro, ListaDeFormasSemTrocaNemSangria) {
  Sql("create table formapag (recno int auto_increment primary key, descricao varchar(30))", Nome());
  Sql("insert into formapag (descricao) values ('DINHEIRO'),('TROCA'),('SANGRIA BANCO'),('CHEQUE')", Nome());
  ArgumentosPesquisaCombo pedido;
  Vizinhos().PesquisaCombo = [&](const ArgumentosPesquisaCombo& a) { pedido = a; };
  TCaixaGeralEntradaDinheiro d;
  QFocusEvent foco(QEvent::FocusIn);
  QApplication::sendEvent(d.FormaReceber, &foco);
  ASSERT_EQ(pedido.Tabela, "formapag");
  // Outside the PAF edition with a fiscal printer, the shop's forms.
  EXPECT_EQ(pedido.Banco, "VarnelRede");
  EXPECT_EQ(pedido.ProximoControle, d.FinalidadeReceber);
  EXPECT_EQ(V("select group_concat(descricao order by descricao) from formapag " + pedido.Condicao),
            "CHEQUE,DINHEIRO");
  // With a fiscal printer in the PAF edition, the register's own.
  ConexaoFormaPagamento = &Proceda->VarnelLocal;
  pedido = {};
  QApplication::sendEvent(d.FormaReceber, &foco);
  ConexaoFormaPagamento = nullptr;
  EXPECT_EQ(pedido.Banco, "VarnelLocal");
}


TEST_F(EntradaDinheiro, SuprimentoNaImpressoraFiscalAntesDaLinha) {
  Variaveis->SistemaAtivo = QStringLiteral("Frente de Caixa");
  Proceda->ListaConfigLocal = {QStringLiteral("imprimirnotaretiradacaixa")};
  PrepararImpressoraDeTeste(QStringLiteral("Bematech - MP4000 TH FI"), Proceda->PastaPrograma());
  ImpressoraFiscal = IdentidadeEcf().ImpressoraFiscal;
  TGrImpFiscal camada;
  GrImpFiscal = &camada;
  ASSERT_TRUE(camada.InicializaImpressora());
  LigarSuprimentoFiscal();
  TEcfEmulada& e = EcfEmulada();
  TCaixaGeralEntradaDinheiro d;
  d.EdCaixa->setText("01");
  d.FormaReceber->setText("DINHEIRO");
  d.FinalidadeReceber->setText("TROCO");
  d.ValorReceber->setText("25");

  // The printer refuses: nothing written, nothing printed.
  e.DefinirPapel(TPapelEcf::Acabou);
  Proceda->MemoApoio.clear();
  Roteiro.Responder("SIM");
  EXPECT_FALSE(d.BtSigaClick(d.BtSiga));
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Não foi possível Fazer Suprimento, Erro ao Inicializar Porta da Impressora !!!"));
  EXPECT_EQ(V("select count(*) from caixa"), "0");
  EXPECT_TRUE(Proceda->MemoApoio.isEmpty());
  EXPECT_EQ(e.SuprimentosDia(), 0);
  e.DefinirPapel(TPapelEcf::Ok);

  // The supply on the printer, then the row and the receipt.
  Roteiro.Responder("SIM");
  ASSERT_TRUE(d.BtSigaClick(d.BtSiga)) << Roteiro.Textos().toStdString();
  EXPECT_EQ(e.SuprimentosDia(), 2500);
  EXPECT_TRUE(e.Fita().contains("SUPRIMENTO DINHEIRO 25,00")) << e.Fita().join('|').toStdString();
  EXPECT_EQ(V("select count(*) from caixa"), "1");
  EXPECT_FALSE(Proceda->MemoApoio.isEmpty());

  // The row that cannot be written after the printer took the supply: told,
  // and the receipt is not printed.
  LinhaRecusada(d);
  EXPECT_EQ(e.SuprimentosDia(), 5000);

  // Nothing for the printer in a supply of nothing; the row is written.
  d.ValorReceber->setText("0");
  Roteiro.Responder("SIM");
  EXPECT_TRUE(d.BtSigaClick(d.BtSiga));
  EXPECT_EQ(e.SuprimentosDia(), 5000);
  EXPECT_EQ(V("select count(*) from caixa"), "2");
}

}  // namespace
