// The fiscal printer layer as the terminal configuration starts it.
#include "support/teste.h"

#include <QPointer>

#include "fiscal_printer/gr_imp_fiscal.h"
#include "platform/ecf_emulada.h"
#include "schema/carga_configuracao.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"

namespace {

TEST_F(TesteComBanco, ImpressoraFiscalIniciadaNaEdicaoPaf) {
  Conectar();
  LigarCamadaFiscal();
  TGenericoDb modulo;
  Sql("create table configgrl (recno int auto_increment primary key, PortaFiscal varchar(5), "
      "ImpressoraFiscal varchar(40))",
      Proceda->VarnelLocal.Database);
  Sql("insert into configgrl (PortaFiscal,ImpressoraFiscal) values ('-1','Bematech MP-4000 TH FI')",
      Proceda->VarnelLocal.Database);

  // Another edition: the model is not even read.
  ImpressoraFiscal.clear();
  modulo.SetConfiguracaoLocal();
  EXPECT_EQ(GrImpFiscal, nullptr);
  EXPECT_TRUE(ImpressoraFiscal.isEmpty());

  Proceda->VersaoEspecial.Text = "PAF";
  modulo.SetConfiguracaoLocal();
  ASSERT_NE(GrImpFiscal, nullptr);
  EXPECT_EQ(ImpressoraFiscal, "Bematech MP-4000 TH FI");
  EXPECT_EQ(ConexaoFormaPagamento, &Proceda->VarnelLocal);
  EXPECT_EQ(Proceda->TabelasSemReplicacao, TFormProceda::ListaTabelasSemReplicacao(true));
  EXPECT_EQ(EcfEmulada().Porta(), "Emul");
  EXPECT_EQ(MarcaEcf, EcfEmulada().Marca);
  EXPECT_EQ(NumeroFabricacao, EcfEmulada().NumeroFabricacao);

  // Each load makes the layer again.
  QPointer<TGrImpFiscal> primeiro = GrImpFiscal;
  modulo.SetConfiguracaoLocal();
  EXPECT_TRUE(primeiro.isNull());
  EXPECT_NE(GrImpFiscal, nullptr);
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();

  // A printer on another port does not answer: the user is told.
  EcfEmulada().Desconectar();
  EcfEmulada().Conectar("COM1");
  Sql("update configgrl set PortaFiscal='2'", Proceda->VarnelLocal.Database);
  modulo.SetConfiguracaoLocal();
  EXPECT_TRUE(Roteiro.Mostrou("COM2"));
  EXPECT_TRUE(MarcaEcf.isEmpty());
  EcfEmulada().Desconectar();
  delete GrImpFiscal;
}

}  // namespace
