// The Bematech driver's readings, fiscal day, cash documents, receipts,
// management reports, the Sintegra reports and the DAV on the emulated
// printer, with the hub's working date.
#include "support/teste.h"

#include <QDir>
#include <QFile>

#include "fiscal_printer/bematech/yanco_imp.h"
#include "fiscal_printer/cupom_fiscal.h"
#include "fiscal_printer/emulador/bemafi32.h"
#include "fiscal_printer/emulador/ecf_emulada.h"
#include "fiscal_printer/emulador_teste.h"
#include "shared/proceda.h"

namespace {

class YancoLeituras : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
    Proceda->DataDisplay.Text = QStringLiteral("01/03/2024");
    Preparar(QStringLiteral("Bematech - MP4000 TH FI"));
  }
  void TearDown() override {
    yanco.reset();
    EcfEmulada().Relogio = nullptr;
    EcfEmulada().UsarArquivo(QString());
    TesteComBanco::TearDown();
  }
  void Preparar(const QString& modelo) {
    PrepararImpressoraDeTeste(modelo, Proceda->PastaPrograma());
    EcfEmulada().Relogio = [this] { return agora; };
    yanco = std::make_unique<TYancoImp>(modelo);
    Bemafi32Chamadas().clear();
  }
  // A coupon of two items (17% and exempt) paid in cash, on the printer.
  void Cupom() {
    TEcfEmulada& e = EcfEmulada();
    e.Conectar("Emul");
    ASSERT_TRUE(e.AbrirCupom());
    ASSERT_TRUE(e.VenderItem(TItemEcf{"1", "ARROZ", "T1700", 2000, 1050, 0, false}));
    ASSERT_TRUE(e.VenderItem(TItemEcf{"2", "LEITE", "II", 1000, 499, 0, false}));
    ASSERT_TRUE(e.FecharCupom());
  }
  QStringList Chamadas(const QString& funcao) const {
    QStringList r;
    for (const QString& c : Bemafi32Chamadas())
      if (c.startsWith(funcao + QLatin1Char(':'))) r << c.mid(funcao.size() + 1);
    return r;
  }
  QStringList Retorno() const {
    QFile f(QDir(Proceda->PastaPrograma()).filePath("retorno.txt"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromLatin1(f.readAll()).split("\r\n", Qt::SkipEmptyParts);
  }
  // The value of the report line holding `rotulo`, from column `coluna`.
  static QString ValorDe(const QStringList& linhas, const QString& rotulo, int coluna = 28) {
    for (const QString& l : linhas)
      if (l.contains(rotulo)) return l.mid(coluna - 1).trimmed();
    return QStringLiteral("<sem linha>");
  }

  QDateTime agora{QDate(2024, 3, 1), QTime(9, 0)};
  std::unique_ptr<TYancoImp> yanco;
};

TEST_F(YancoLeituras, ZPendenteSoParaMovimentoDeDiaAnterior) {
  // No movement: nothing pending.
  EXPECT_FALSE(yanco->YancoZpendente());
  EXPECT_FALSE(yanco->dataBemaMovimentoZ().isValid());
  ASSERT_TRUE(yanco->AbrirDiaFiscal());
  EXPECT_EQ(yanco->dataBemaMovimentoZ(), QDate(2024, 3, 1));

  const struct {
    const char* dataDeTrabalho;
    bool pendente;
  } casos[] = {{"01/03/2024", false}, {"02/03/2024", true}, {"29/02/2024", false}, {"", true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.dataDeTrabalho);
    Proceda->DataDisplay.Text = QLatin1String(c.dataDeTrabalho);
    EXPECT_EQ(yanco->YancoZpendente(), c.pendente);  // "" is today, after the movement
  }
  Proceda->DataDisplay.Text = QStringLiteral("02/03/2024");
  ASSERT_TRUE(yanco->ReducaoZ().Ok());
  EXPECT_EQ(Chamadas("ReducaoZ"), QStringList({"|"}));  // the printer's own clock: no date sent
  EXPECT_FALSE(yanco->YancoZpendente());
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();

  // A second opening of the day is refused with the printer's message.
  agora = agora.addDays(1);
  ASSERT_TRUE(yanco->AbrirDiaFiscal());
  EXPECT_FALSE(yanco->AbrirDiaFiscal());
  EXPECT_TRUE(Roteiro.Mostrou("Status da impressora diferente de 6,0,0"));
  EXPECT_TRUE(yanco->LeituraX().Ok());
}

TEST_F(YancoLeituras, CaixaGavetaEAutenticacao) {
  TEcfEmulada& e = EcfEmulada();
  ASSERT_TRUE(yanco->Suprimento("100,00", "Dinheiro"));
  ASSERT_TRUE(yanco->Sangria("25,50"));
  EXPECT_EQ(e.SuprimentosDia(), 10000);
  EXPECT_EQ(e.SangriasDia(), 2550);
  EXPECT_EQ(e.Gnf(), 2);
  EXPECT_EQ(yanco->AbrirGaveta(), 1);
  EXPECT_TRUE(yanco->AutenticaDocumento());

  // Refused while a coupon is open: false, no message of their own.
  ASSERT_TRUE(e.AbrirCupom());
  EXPECT_FALSE(yanco->Sangria("1,00"));
  EXPECT_FALSE(yanco->Suprimento("1,00", "Dinheiro"));
  EXPECT_TRUE(Roteiro.Mensagens().empty());
  EXPECT_FALSE(yanco->AutenticaDocumento());
  EXPECT_TRUE(Roteiro.Mostrou("Status da impressora diferente de 6,0,0"));
  EXPECT_EQ(e.SangriasDia(), 2550);

  // A printer that does not answer.
  ASSERT_TRUE(e.CancelarCupom());
  e.DefinirSemResposta(true);
  EXPECT_FALSE(yanco->Sangria("1,00"));
  EXPECT_EQ(yanco->AbrirGaveta(), 0);
  e.DefinirSemResposta(false);
}

TEST_F(YancoLeituras, ReciboVinculadoERelatoriosGerenciais) {
  TEcfEmulada& e = EcfEmulada();
  e.Conectar("Emul");
  ASSERT_TRUE(e.AbrirCupom());
  ASSERT_TRUE(e.VenderItem(2000));
  ASSERT_TRUE(e.IniciarFechamento());
  ASSERT_TRUE(e.Pagar("Cartao", 2000));
  ASSERT_TRUE(e.TerminarFechamento());
  const QString coo = QStringLiteral("%1").arg(e.Coo(), 6, 10, QLatin1Char('0'));

  ASSERT_TRUE(yanco->AbreComprovanteNaoFiscalVinculado("Cartao", "20,00", coo));
  EXPECT_TRUE(yanco->VerificaStatusComprovanteNaoFiscalVinculado());
  // A text of 300 characters is printed as its first 255.
  const QString longo = QString(100, 'A') + QString(100, 'B') + QString(100, 'C');
  EXPECT_EQ(yanco->UsaComprovanteNaoFiscalVinculado(longo), 1);
  EXPECT_EQ(Chamadas("UsaComprovanteNaoFiscalVinculado"), QStringList({longo.left(255) + "\r\n"}));
  EXPECT_EQ(e.Fita().last(), longo.left(255));
  EXPECT_EQ(yanco->FechaComprovanteNaoFiscalVinculado(), 1);
  EXPECT_FALSE(yanco->VinculadoAberto);

  // A refused opening still counts as open for the driver.
  EXPECT_FALSE(yanco->AbreComprovanteNaoFiscalVinculado("Cartao", "20,00", "000999"));
  EXPECT_TRUE(yanco->VinculadoAberto);
  yanco->FechaComprovanteNaoFiscalVinculado();

  // Every text given to RelatorioGerencial is a report of its own.
  const int grg = e.Grg();
  yanco->RelatorioGerencial("PRIMEIRO");
  yanco->RelatorioGerencial("SEGUNDO");
  EXPECT_EQ(e.Grg(), grg + 2);
  EXPECT_EQ(e.Fita().count("RELATORIO GERENCIAL"), 2);
  EXPECT_FALSE(e.RelatorioAberto());
  EXPECT_FALSE(yanco->VerificaStatusRelatorioGerencial());

  // The card-receipt report.
  EXPECT_EQ(yanco->RelatorioGerencialTef("COMPROVANTE TEF"), 1);
  EXPECT_EQ(Chamadas("RelatorioGerencialTEF"), QStringList({"COMPROVANTE TEF\r\n"}));
  yanco->FechaRelatorioGerencial();
  EXPECT_EQ(e.Grg(), grg + 3);

  // The MFD TH models open a report with their own command; the MP-6000
  // sends nothing and still counts it open.
  yanco->AbreRelatorioGerencial();
  EXPECT_EQ(Chamadas("AbreRelatorioGerencialMFD"), QStringList({"1"}));
  EXPECT_TRUE(yanco->VerificaStatusRelatorioGerencial());
  yanco->FechaRelatorioGerencial();
  Preparar(QStringLiteral("Bematech - MP6000 TH FI"));
  yanco->AbreRelatorioGerencial();
  EXPECT_TRUE(yanco->VerificaStatusRelatorioGerencial());
  EXPECT_TRUE(Bemafi32Chamadas().isEmpty());
  EXPECT_FALSE(EcfEmulada().RelatorioAberto());
}

TEST_F(YancoLeituras, RelatorioCompletoDoMemo) {
  TEcfEmulada& e = EcfEmulada();
  // An empty memo still opens and closes a report.
  yanco->RelatorioCompleto({});
  EXPECT_EQ(e.Grg(), 1);
  EXPECT_FALSE(e.RelatorioAberto());
  EXPECT_EQ(NumeroCupomFiscal, "000001");
  yanco->RelatorioCompleto({"LINHA 1", "LINHA 2"});
  EXPECT_EQ(e.Grg(), 2);
  EXPECT_EQ(NumeroCupomFiscal, "000002");
  EXPECT_EQ(Proceda->CupomFiscal.Text, "000002");
  EXPECT_EQ(e.Fita().mid(e.Fita().size() - 3), QStringList({"RELATORIO GERENCIAL", "LINHA 1", "LINHA 2"}));
  EXPECT_EQ(Chamadas("RelatorioGerencial"), QStringList({"LINHA 1\r\n", "LINHA 2\r\n"}));
  // The model string does not matter: the MP-6000 opens it the same way.
  Preparar(QStringLiteral("Bematech - MP6000 TH FI"));
  yanco->RelatorioCompleto({"X"});
  EXPECT_EQ(Chamadas("AbreRelatorioGerencialMFD"), QStringList({"1"}));
}

TEST_F(YancoLeituras, RelatoriosTipo60DaUltimaReducao) {
  Cupom();
  TEcfEmulada& e = EcfEmulada();
  ASSERT_TRUE(e.CancelarCupom());  // the last coupon: 25,99 cancelled
  Cupom();
  ASSERT_TRUE(yanco->ReducaoZ().Ok());
  const TReducaoEcf z = e.MemoriaFiscal().last();

  ASSERT_EQ(yanco->RelatorioTipo60Analitico(), 1);
  const QStringList analitico = Retorno();
  EXPECT_EQ(ValorDe(analitico, "Data de emissão"), "01/03/2024");
  EXPECT_EQ(ValorDe(analitico, "Número de série"), e.NumeroFabricacao);
  // The cancelled coupon is in the cancellations alone, not in its rates.
  EXPECT_EQ(ValorDe(analitico, "1700."), "21,00");
  EXPECT_EQ(ValorDe(analitico, "I...."), "4,99");
  EXPECT_EQ(ValorDe(analitico, "F...."), "0,00");
  EXPECT_EQ(ValorDe(analitico, "Cancelamentos"), "25,99");
  EXPECT_EQ(ValorDe(analitico, "ISS"), "0,00");

  ASSERT_EQ(yanco->RelatorioTipo60Mestre(), 1);
  const QStringList mestre = Retorno();
  // The cancelled coupon stays in the gross sale and the grand total.
  EXPECT_EQ(ValorDe(mestre, "Totalizador geral"), "51,98");
  EXPECT_EQ(ValorDe(mestre, "Venda Bruta"), "51,98");
  EXPECT_EQ(ValorDe(mestre, "Contador de reduções"), "0001");
  EXPECT_EQ(ValorDe(mestre, "COO inicial"), QStringLiteral("%1").arg(z.CooInicial, 6, 10, QLatin1Char('0')));
  EXPECT_EQ(ValorDe(mestre, "COO final"), QStringLiteral("%1").arg(z.CooFinal, 6, 10, QLatin1Char('0')));
  EXPECT_EQ(ValorDe(mestre, "Número do equipamento", 50), "001");

  ASSERT_EQ(yanco->MapaResumoMFD(), 1);
  EXPECT_EQ(ValorDe(Retorno(), "CRZ"), "0001");
  e.DefinirSemResposta(true);
  EXPECT_EQ(yanco->RelatorioTipo60Mestre(), 0);
}

TEST_F(YancoLeituras, DocumentoAuxiliarDeVenda) {
  Sql("create table configgeral (razaosocial varchar(60), cnpjempresa varchar(20))", Nome());
  Sql("insert into configgeral values ('MERCADO BOM PRECO COMERCIO DE ALIMENTOS LTDA', '11.222.333/0001-81')", Nome());
  Sql("create table cliente (fantasia varchar(40), cpf varchar(14), cgc varchar(18))", Nome());
  Sql("insert into cliente values ('JOSE DA SILVA', '123.456.789-09', '')", Nome());
  Sql("create table os (numero varchar(20), cliente varchar(40), total double)", Nome());
  Sql("insert into os values ('OS-00000123/24', 'JOSE DA SILVA', 15.5)", Nome());
  Sql("create table osdet (numero varchar(20), descricao varchar(60), precovenda double, total double)", Nome());
  Sql("insert into osdet values ('OS-00000123/24', 'OLEO DE MOTOR SINTETICO 5W30', 10.25, 10.25), "
      "('OS-00000123/24', 'FILTRO', 5.25, 5.25)",
      Nome());

  ASSERT_TRUE(yanco->ImpressaoDavBematech("0001", "select * from os", "select * from osdet"));
  EXPECT_EQ(Chamadas("AbreDocumentoAuxiliarVenda"),
            QStringList({"2|0001|12324|MERCADO BOM PRECO COMERCIO DE|11.222.333/0001-81|JOSE DA SILVA|12345678909"}));
  EXPECT_EQ(Chamadas("UsaDocumentoAuxiliarVenda"),
            QStringList({"OLEO DE MOTOR SINTET|10,25|10,25", "FILTRO|5,25|5,25"}));
  EXPECT_EQ(Chamadas("FechaDocumentoAuxiliarVenda"), QStringList({"15,50"}));
  const QStringList fita = EcfEmulada().Fita();
  EXPECT_TRUE(fita.contains("DOCUMENTO AUXILIAR DE VENDA"));
  EXPECT_TRUE(fita.contains("TOTAL R$ 15,50"));
  EXPECT_FALSE(EcfEmulada().RelatorioAberto());

  // The printer silent: false.
  EcfEmulada().DefinirSemResposta(true);
  EXPECT_FALSE(yanco->ImpressaoDavBematech("0002", "select * from os", "select * from osdet"));
  EcfEmulada().DefinirSemResposta(false);
}

}  // namespace
