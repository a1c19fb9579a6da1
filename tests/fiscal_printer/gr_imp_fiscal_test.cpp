// The fiscal printer layer as the terminal configuration starts it.
#include "support/teste.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>

#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/emulador/ecf_emulada.h"
#include "fiscal_printer/emulador/sign_bema.h"
#include "fiscal_printer/identidade_ecf.h"
#include "schema/carga_configuracao.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"

namespace {

TEST_F(TesteComBanco, ImpressoraFiscalIniciadaNaEdicaoPaf) {
  Conectar();
  EcfEmulada().UsarArquivo(QString());
  EcfEmulada().Zerar();
  EcfEmulada().Desconectar();
  LigarCamadaFiscal();
  TGenericoDb modulo;
  Sql("create table configgrl (recno int auto_increment primary key, PortaFiscal varchar(5), "
      "ImpressoraFiscal varchar(40))",
      Proceda->VarnelLocal.Database);
  Sql("insert into configgrl (PortaFiscal,ImpressoraFiscal) values ('-1','Bematech - MP4000 TH FI')",
      Proceda->VarnelLocal.Database);

  // Another edition: the model is not even read.
  ImpressoraFiscal.clear();
  modulo.SetConfiguracaoLocal();
  EXPECT_EQ(GrImpFiscal, nullptr);
  EXPECT_TRUE(ImpressoraFiscal.isEmpty());

  Proceda->VersaoEspecial.Text = "PAF";
  modulo.SetConfiguracaoLocal();
  ASSERT_NE(GrImpFiscal, nullptr);
  EXPECT_EQ(ImpressoraFiscal, "Bematech - MP4000 TH FI");
  EXPECT_EQ(IdentidadeEcf().ImpressoraFiscal, ImpressoraFiscal);
  EXPECT_EQ(IdentidadeEcf().PortaEcf, "Emul");
  EXPECT_EQ(ConexaoFormaPagamento, &Proceda->VarnelLocal);
  EXPECT_EQ(Proceda->TabelasSemReplicacao, TFormProceda::ListaTabelasSemReplicacao(true));
  EXPECT_EQ(EcfEmulada().Porta(), "Emul");
  EXPECT_EQ(MarcaEcf, EcfEmulada().Marca);
  EXPECT_EQ(NumeroFabricacaoEcf, EcfEmulada().NumeroFabricacao);
  // The emulated printer keeps its state in the program folder.
  EXPECT_EQ(EcfEmulada().Arquivo(), QDir(Proceda->PastaPrograma()).filePath("ecfemulada.json"));
  // Its serial is this installation's own: the model's prefix and the
  // folder's unit number (another register's folder, another serial).
  const QString unidade = QString::number(TEcfEmulada::UnidadeDaPasta(Proceda->PastaPrograma()));
  EXPECT_TRUE(EcfEmulada().NumeroSerie.startsWith("BE032101")) << EcfEmulada().NumeroSerie.toStdString();
  EXPECT_TRUE(EcfEmulada().NumeroSerie.endsWith(unidade)) << EcfEmulada().NumeroSerie.toStdString();
  EXPECT_EQ(EcfEmulada().NumeroSerie.size(), 20);

  // Each load makes the layer again.
  QPointer<TGrImpFiscal> primeiro = GrImpFiscal;
  modulo.SetConfiguracaoLocal();
  EXPECT_TRUE(primeiro.isNull());
  EXPECT_NE(GrImpFiscal, nullptr);
  EXPECT_TRUE(QFileInfo::exists(QDir(Proceda->PastaPrograma()).filePath("ArqMD5.txt")));
  EXPECT_FALSE(Roteiro.Textos().contains("ArqMD5")) << Roteiro.Textos().toStdString();
  // Signed with the installation's own key pair.
  EXPECT_TRUE(VerificarEAD(QDir(Proceda->PastaPrograma()).filePath("ArqMD5.txt"), ChaveEadPublica));

  // A printer that does not answer leaves the identity empty.
  EcfEmulada().DefinirSemResposta(true);
  modulo.SetConfiguracaoLocal();
  EXPECT_TRUE(MarcaEcf.isEmpty());
  EXPECT_TRUE(NumeroFabricacaoEcf.isEmpty());
  EcfEmulada().DefinirSemResposta(false);
  EcfEmulada().Desconectar();
  EcfEmulada().UsarArquivo(QString());
  delete GrImpFiscal;
}

}  // namespace
