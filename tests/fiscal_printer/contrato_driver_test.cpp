// The contract every fiscal printer brand driver keeps, run on the emulated
// printer through the driver's vendor facade. A new brand joins with one
// `Impressora<>` specialisation and one name in `Drivers`.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "chaves_teste.h"
#include "fiscal_printer/bematech/yanco_imp.h"
#include "fiscal_printer/daruma/daruma_imp.h"
#include "fiscal_printer/elgin/elgin_imp.h"
#include "fiscal_printer/elgin/elgin_termica_imp.h"
#include "fiscal_printer/epson/epson_imp.h"
#include "fiscal_printer/emulador/bemafi32.h"
#include "fiscal_printer/emulador/convecf.h"
#include "fiscal_printer/emulador/daruma32.h"
#include "fiscal_printer/emulador/dll1efc3.h"
#include "fiscal_printer/emulador/dllg2.h"
#include "fiscal_printer/emulador/ecfafrac.h"
#include "fiscal_printer/emulador/ecf_emulada.h"
#include "fiscal_printer/emulador/elgin_dll.h"
#include "fiscal_printer/emulador/interface_epson.h"
#include "fiscal_printer/emulador/sign_bema.h"
#include "fiscal_printer/schalter/schalter_imp.h"
#include "fiscal_printer/sweda/sweda_imp.h"
#include "fiscal_printer/urano/urano_imp.h"
#include "fiscal_printer/urano/urano_termica_imp.h"
#include "support/teste.h"

namespace {

// How each driver's printer is set up: its model and its library's folder.
template <class Driver>
struct Impressora;

template <>
struct Impressora<TYancoImp> {
  static constexpr const char* Modelo = "Bematech - MP4000 TH FI";
  static std::unique_ptr<TDriverEcf> Criar(const QString& pasta) {
    Bemafi32DefinirPasta(pasta);
    Bemafi32DefinirPorta(QStringLiteral("Emul"));
    return std::make_unique<TYancoImp>(QLatin1String(Modelo));
  }
  // Where the library writes a fiscal memory reading.
  static QString ArquivoDeLeitura(const QString& pasta) { return QDir(pasta).filePath("retorno.txt"); }
};

template <>
struct Impressora<TDarumaImp> {
  static constexpr const char* Modelo = "Daruma FS600";
  static std::unique_ptr<TDriverEcf> Criar(const QString& pasta) {
    Daruma32DefinirPasta(pasta);
    return std::make_unique<TDarumaImp>(QLatin1String(Modelo));
  }
  static QString ArquivoDeLeitura(const QString& pasta) { return QDir(pasta).filePath("retorno.txt"); }
};

template <>
struct Impressora<TSwedaImp> {
  static constexpr const char* Modelo = "Sweda IF ST200";
  static std::unique_ptr<TDriverEcf> Criar(const QString& pasta) {
    ConvecfDefinirPasta(pasta);
    return std::make_unique<TSwedaImp>(QLatin1String(Modelo));
  }
  static QString ArquivoDeLeitura(const QString& pasta) { return QDir(pasta).filePath("RETORNO.TXT"); }
};

template <>
struct Impressora<TEpsonTermicaImp> {
  static constexpr const char* Modelo = "Epson TM-T81FII";
  static std::unique_ptr<TDriverEcf> Criar(const QString& pasta) {
    InterfaceEpsonDefinirPasta(pasta);
    return std::make_unique<TEpsonTermicaImp>();
  }
  static QString ArquivoDeLeitura(const QString& pasta) { return QDir(pasta).filePath("retorno.txt"); }
};

template <>
struct Impressora<TElginTermicaImp> {
  static constexpr const char* Modelo = "Elgin FIT";
  static std::unique_ptr<TDriverEcf> Criar(const QString& pasta) {
    ElginDllDefinirPasta(pasta);
    return std::make_unique<TElginTermicaImp>(QLatin1String(Modelo));
  }
  static QString ArquivoDeLeitura(const QString& pasta) { return QDir(pasta).filePath("retorno.txt"); }
};

template <>
struct Impressora<TElginImp> {
  static constexpr const char* Modelo = "Elgin ECF IF 500 1E";
  static std::unique_ptr<TDriverEcf> Criar(const QString& pasta) {
    EcfafracDefinirPasta(pasta);
    return std::make_unique<TElginImp>();
  }
  static QString ArquivoDeLeitura(const QString& pasta) { return QDir(pasta).filePath("retorno.txt"); }
};

template <>
struct Impressora<TUranoTermicaImp> {
  static constexpr const char* Modelo = "Urano FIT";
  static std::unique_ptr<TDriverEcf> Criar(const QString& pasta) {
    Dllg2DefinirPasta(pasta);
    return std::make_unique<TUranoTermicaImp>();
  }
  static QString ArquivoDeLeitura(const QString& pasta) { return QDir(pasta).filePath("retorno.txt"); }
};

template <>
struct Impressora<TUranoImp> {
  static constexpr const char* Modelo = "Urano 1EFC";
  static std::unique_ptr<TDriverEcf> Criar(const QString& pasta) {
    Dll1efc3DefinirPasta(pasta);
    return std::make_unique<TUranoImp>();
  }
  static QString ArquivoDeLeitura(const QString& pasta) { return QDir(pasta).filePath("retorno.txt"); }
};

template <>
struct Impressora<TSchalterImp> {
  static constexpr const char* Modelo = "Schalter 5SFI 1E";
  static std::unique_ptr<TDriverEcf> Criar(const QString&) { return std::make_unique<TSchalterImp>(); }
  static QString ArquivoDeLeitura(const QString& pasta) { return QDir(pasta).filePath("retorno.txt"); }
};

using Drivers = ::testing::Types<TYancoImp, TDarumaImp, TSwedaImp, TEpsonTermicaImp, TElginTermicaImp,
                                 TUranoTermicaImp, TElginImp, TUranoImp, TSchalterImp>;

template <class Driver>
class ContratoDriverEcf : public ::testing::Test {
protected:
  void SetUp() override {
    TEcfEmulada& e = Ecf();
    e.UsarArquivo(QString());
    e.Zerar();
    e.Desconectar();
    e.DefinirModelo(QLatin1String(Impressora<Driver>::Modelo));
    e.Relogio = [] { return QDateTime(QDate(2026, 5, 4), QTime(10, 20, 30)); };
    UsarChavesDeTeste();
    driver = Impressora<Driver>::Criar(pasta.path());
    ASSERT_TRUE(driver->AbrePorta(QStringLiteral("Emul")).Ok());
  }
  void TearDown() override { Ecf().Relogio = nullptr; }
  static TEcfEmulada& Ecf() { return EcfEmulada(); }
  // A coupon of one item of 12.34 paid in cash.
  void Cupom() {
    ASSERT_TRUE(driver->AbrirCupom(QString()).Ok());
    ASSERT_TRUE(driver->VenderItem("7891", "CAFE", "1700", 1000, 1234).Ok());
    ASSERT_TRUE(driver->FecharCupom("Dinheiro", 2000, "Volte sempre").Ok());
  }

  QTemporaryDir pasta;
  std::unique_ptr<TDriverEcf> driver;
  // The drivers that tell the user of a failure.
  RoteiroDeTeste roteiro;
};

TYPED_TEST_SUITE(ContratoDriverEcf, Drivers);

TYPED_TEST(ContratoDriverEcf, IdentidadeERelogio) {
  TEcfEmulada& e = this->Ecf();
  EXPECT_EQ(this->driver->PegaNumeroSerie(), e.NumeroSerie);
  EXPECT_EQ(this->driver->RetornaInformacao("NUMFAB").trimmed(), e.NumeroFabricacao.left(20));
  EXPECT_EQ(this->driver->RetornaInformacao("marcaecf").trimmed(), e.Marca);
  EXPECT_EQ(this->driver->RetornaInformacao("modeloecf").trimmed(), e.Modelo);
  EXPECT_EQ(this->driver->RetornaInformacao("tipoecf").trimmed(), e.Tipo);
  EXPECT_EQ(this->driver->RetornaInformacao("numerousuario").toInt(), e.NumeroUsuario.toInt());
  EXPECT_EQ(this->driver->RetornaInformacao("chave que nao existe"), "");
  EXPECT_EQ(this->driver->DataHora(), e.Agora());
  const TStatusEcf s = this->driver->Status();
  EXPECT_TRUE(s.Responde);
  EXPECT_FALSE(s.CupomAberto || s.FimDePapel || s.Erro);
}

TYPED_TEST(ContratoDriverEcf, ContadoresIguaisAosDaImpressora) {
  this->Cupom();
  ASSERT_TRUE(this->driver->LeituraX().Ok());
  this->Cupom();
  TEcfEmulada& e = this->Ecf();
  const struct {
    const char* chave;
    int valor;
  } contadores[] = {{"coo", e.Coo()}, {"ccf", e.Ccf()}, {"gnf", e.Gnf()},
                    {"cdc", e.Cdc()}, {"cro", e.Cro()}, {"cer", e.Cer()}};
  for (const auto& c : contadores) {
    SCOPED_TRACE(c.chave);
    EXPECT_EQ(this->driver->RetornaInformacao(c.chave).trimmed().toInt(), c.valor);
  }
  EXPECT_EQ(e.Coo(), 3);
  EXPECT_EQ(this->driver->RetornaInformacao("gt").toLongLong(), 2468);
  EXPECT_EQ(e.GrandeTotal(), 2468);
  ASSERT_TRUE(this->driver->ReducaoZ().Ok());
  EXPECT_EQ(this->driver->RetornaInformacao("crz").toInt(), 1);
  EXPECT_EQ(e.MemoriaFiscal().size(), 1);
}

// Registered, then cancelled open: in the day's cancellations and gross
// sale, not in the grand total.
TYPED_TEST(ContratoDriverEcf, CupomCanceladoNaoSomaAoGrandeTotal) {
  ASSERT_TRUE(this->driver->AbrirCupom("12345678909").Ok());
  ASSERT_TRUE(this->driver->VenderItem("1", "ARROZ 5KG", "1700", 2000, 1999).Ok());
  EXPECT_TRUE(this->driver->Status().CupomAberto);
  EXPECT_EQ(this->driver->AbrirCupom(QString()).Resultado, TResultadoEcf::Recusado);
  ASSERT_TRUE(this->driver->CancelarCupom().Ok());
  EXPECT_EQ(this->Ecf().GrandeTotal(), 0);
  EXPECT_EQ(this->Ecf().CancelamentosDia(), 3998);
  EXPECT_EQ(this->Ecf().VendaBrutaDia(), 3998);
  EXPECT_EQ(this->driver->VenderItem("1", "ARROZ", "1700", 1000, 100).Resultado, TResultadoEcf::Recusado);
}

// An item sold with its discount: the coupon is the document's total, the
// discount printed under its item, the gross in the grand total and the
// discount in the day's.
TYPED_TEST(ContratoDriverEcf, DescontoNoItem) {
  TEcfEmulada& e = this->Ecf();
  TDriverEcf& d = *this->driver;
  ASSERT_TRUE(d.AbrirCupom(QString()).Ok());
  ASSERT_TRUE(d.VenderItem("1", "PASTILHA DE FREIO", "1700", 2000, 12000, 2400).Ok());
  ASSERT_TRUE(d.VenderItem("2", "MAO DE OBRA", "1700", 1000, 12000).Ok());
  ASSERT_EQ(e.Itens().size(), 2);
  EXPECT_EQ(e.Itens()[0].Desconto, 2400);
  EXPECT_EQ(e.Itens()[1].Desconto, 0);
  EXPECT_EQ(e.TotalCupom(), 33600);
  EXPECT_TRUE(e.Fita().contains("DESCONTO ITEM 001 -24,00"));
  ASSERT_TRUE(d.FecharCupom("Dinheiro", 33600, QString()).Ok());
  EXPECT_FALSE(e.CupomAberto());
  EXPECT_EQ(e.PagoNaForma("Dinheiro"), 33600);
  EXPECT_EQ(e.GrandeTotal(), 36000);
  EXPECT_EQ(e.DescontosDia(), 2400);
}

TYPED_TEST(ContratoDriverEcf, FalhasDaImpressora) {
  TEcfEmulada& e = this->Ecf();
  e.DefinirSemResposta(true);
  EXPECT_EQ(this->driver->AbrirCupom(QString()).Resultado, TResultadoEcf::SemResposta);
  EXPECT_EQ(this->driver->PegaNumeroSerie(), "");
  EXPECT_EQ(this->driver->RetornaInformacao("coo"), "");
  EXPECT_FALSE(this->driver->DataHora().isValid());
  EXPECT_FALSE(this->driver->Status().Responde);
  e.DefinirSemResposta(false);

  e.DefinirPapel(TPapelEcf::Acabou);
  EXPECT_EQ(this->driver->AbrirCupom(QString()).Resultado, TResultadoEcf::Recusado);
  EXPECT_TRUE(this->driver->Status().FimDePapel);
  e.DefinirPapel(TPapelEcf::Ok);

  // A failure on the n-th call: the coupon stays as the printer left it.
  ASSERT_TRUE(this->driver->AbrirCupom(QString()).Ok());
  e.FalharNaChamada(1, -27);
  EXPECT_FALSE(this->driver->VenderItem("1", "ARROZ", "1700", 1000, 100).Ok());
  EXPECT_EQ(this->driver->UltimoCodigo(), -27);
  EXPECT_TRUE(this->driver->VenderItem("1", "ARROZ", "1700", 1000, 100).Ok());
  EXPECT_EQ(e.Itens().size(), 1);
}

TYPED_TEST(ContratoDriverEcf, MemoriaFiscalEAssinatura) {
  this->Cupom();
  ASSERT_TRUE(this->driver->ReducaoZ().Ok());
  // A library that only prints the reading says so for the file.
  const TRespostaEcf emArquivo = this->driver->MemoriaFiscalReducao("1", "1", "c", true);
  if (emArquivo.Resultado == TResultadoEcf::NaoSuportado) {
    EXPECT_TRUE(this->driver->MemoriaFiscalReducao("1", "1", "c", false).Ok());
  } else {
    ASSERT_TRUE(emArquivo.Ok());
    QFile leitura(Impressora<TypeParam>::ArquivoDeLeitura(this->pasta.path()));
    ASSERT_TRUE(leitura.open(QIODevice::ReadOnly));
    EXPECT_TRUE(leitura.readAll().contains("CRZ:0001"));
  }
  EXPECT_TRUE(this->driver->MemoriaFiscalData("04/05/2026", "04/05/2026", "s", false).Ok());
  EXPECT_EQ(this->driver->MemoriaFiscalReducao("2", "1", "c", false).Resultado, TResultadoEcf::ParametroInvalido);

  const QString arquivo = this->pasta.filePath("paf.txt");
  QFile f(arquivo);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("N1LINHA\r\nN9FIM\r\n");
  f.close();
  ASSERT_TRUE(this->driver->AssinarArquivo(arquivo).Ok());
  EXPECT_TRUE(VerificarEAD(arquivo, ConfiguracaoEcf().ChaveEadPublica));
  // Any change to the signed text breaks the signature.
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  f.seek(2);
  f.write("X");
  f.close();
  EXPECT_FALSE(VerificarEAD(arquivo, ConfiguracaoEcf().ChaveEadPublica));
}

TYPED_TEST(ContratoDriverEcf, DiaCaixaEDocumentosNaoFiscais) {
  TEcfEmulada& e = this->Ecf();
  TDriverEcf& d = *this->driver;
  const QDate hoje(2026, 5, 4);
  EXPECT_FALSE(d.DataMovimento().isValid());
  // A brand without a day's opening of its own opens the day with its first
  // document, and prints nothing for the opening.
  const int linhas = int(e.Fita().size());
  const TRespostaEcf abertura = d.AberturaDoDia();
  if (abertura.Resultado == TResultadoEcf::NaoSuportado) {
    EXPECT_EQ(e.Fita().size(), linhas);
  } else {
    ASSERT_TRUE(abertura.Ok());
    EXPECT_EQ(d.DataMovimento(), hoje);
    EXPECT_EQ(d.AberturaDoDia().Resultado, TResultadoEcf::Recusado);  // already open
  }
  ASSERT_TRUE(d.ReforcoCaixa(10000, "Dinheiro").Ok());
  EXPECT_EQ(d.DataMovimento(), hoje);
  // A model without a withdrawal says so and prints nothing.
  const int antesDaRetirada = int(e.Fita().size());
  const TRespostaEcf retirada = d.RetiradaCaixa(2550);
  const bool semRetirada = retirada.Resultado == TResultadoEcf::NaoSuportado;
  if (semRetirada) {
    EXPECT_EQ(e.Fita().size(), antesDaRetirada);
  } else {
    ASSERT_TRUE(retirada.Ok());
    EXPECT_EQ(d.RetiradaCaixa(0).Resultado, TResultadoEcf::ParametroInvalido);
  }
  EXPECT_EQ(e.SuprimentosDia(), 10000);
  EXPECT_EQ(e.SangriasDia(), semRetirada ? 0 : 2550);
  // A model without a drawer says so.
  const TRespostaEcf gaveta = d.AcionarGaveta();
  EXPECT_TRUE(gaveta.Ok() || (gaveta.Resultado == TResultadoEcf::NaoSuportado && d.Marca() == "Urano"));
  const int antes = int(e.Fita().size());
  const TRespostaEcf autenticacao = d.Autenticar();
  EXPECT_TRUE(autenticacao.Ok() || (autenticacao.Resultado == TResultadoEcf::NaoSuportado && e.Fita().size() == antes));

  // A card coupon and the receipt linked to its card payment.
  ASSERT_TRUE(d.AbrirCupom(QString()).Ok());
  ASSERT_TRUE(d.VenderItem("7891", "CAFE", "1700", 1000, 1234).Ok());
  ASSERT_TRUE(d.FecharCupom("Cartao", 1234, QString()).Ok());
  const QString coo = QStringLiteral("%1").arg(e.Coo(), 6, 10, QLatin1Char('0'));
  const int antesDosNaoFiscais = int(e.Fita().size());
  const TRespostaEcf maisQuePago = d.AbrirVinculado("Cartao", 1235, coo);
  if (maisQuePago.Resultado == TResultadoEcf::NaoSuportado) {
    // A model without non-fiscal documents prints none of them.
    EXPECT_EQ(d.ImprimirVinculado("VIA DO CLIENTE").Resultado, TResultadoEcf::NaoSuportado);
    EXPECT_EQ(d.ImprimirGerencial("LINHA 1").Resultado, TResultadoEcf::NaoSuportado);
    EXPECT_EQ(d.FecharGerencial().Resultado, TResultadoEcf::NaoSuportado);
    EXPECT_EQ(e.Fita().size(), antesDosNaoFiscais);
  } else {
    EXPECT_FALSE(maisQuePago.Ok());  // more than paid by card
    EXPECT_FALSE(d.AbrirVinculado("Cartao", 1234, "000001").Ok());  // not this coupon
    ASSERT_TRUE(d.AbrirVinculado("Cartao", 1234, coo).Ok());
    EXPECT_TRUE(d.ImprimirVinculado("VIA DO CLIENTE").Ok());
    EXPECT_TRUE(d.FecharVinculado().Ok());
    EXPECT_FALSE(e.VinculadoAberto());

    // Two texts of one management report.
    const int grg = e.Grg();
    ASSERT_TRUE(d.ImprimirGerencial("LINHA 1").Ok());
    ASSERT_TRUE(d.ImprimirGerencial("LINHA 2").Ok());
    ASSERT_TRUE(d.FecharGerencial().Ok());
    EXPECT_EQ(e.Grg(), grg + 1);
    EXPECT_TRUE(e.Fita().contains("LINHA 2"));
    // Nothing more can be linked to the coupon once another document came.
    EXPECT_FALSE(d.AbrirVinculado("Cartao", 1234, coo).Ok());
  }

  ASSERT_TRUE(d.ReducaoZ().Ok());
  EXPECT_FALSE(d.DataMovimento().isValid());
  EXPECT_EQ(d.RetiradaCaixa(100).Resultado,
            semRetirada ? TResultadoEcf::NaoSuportado : TResultadoEcf::Recusado);  // the day is closed
  EXPECT_EQ(e.SangriasDia(), 0);
}

}  // namespace
