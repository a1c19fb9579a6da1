// What the restaurant's kill tests share: the session both sides of a test
// give the hall (user, desk, settings lists, the emulated printer's model)
// and the child's printer on the parent's emulated printer state.
#pragma once

#include "salao_teste.h"

#include <QDir>
#include <cstdio>
#include <functional>
#include <memory>

#include "fiscal_printer/emulador_teste.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "pos/caixa_teste.h"
#include "fiscal_printer/dados/fechamento_pendente.h"
#include "pos/morte_no_comando.h"
#include "support/fabrica_de_filhos.h"
#include "restaurant/telas/restaurante.h"
#include "restaurant/regras/salao_regras.h"
#include "shared/dados/configuracao.h"

inline const char* const kModeloMesaMorta = "Bematech - MP4000 TH FI";

inline void SessaoDaMesa(TFormProceda& p) {
  p.ApelidoUsuario.Text = "ANA";
  p.NumeroCaixa.Text = "01";
  p.EmpresaPadrao.Text.clear();
  p.MultiEmpresa.Text = "N";
  p.VersaoEspecial.Text.clear();
  p.DataDisplay.Text = "14/03/2025";
  p.ListaDireitos.clear();
  for (const auto& c : RegrasSalao::DireitosSalao()) p.ListaDireitos << QString::fromLatin1(c.Chave);
  p.ListaDireitos.sort();
  p.ListaConfigRede = QStringList{"qtdepessoasobrigatorio"};
  p.ListaConfigLocal = QStringList{"lancarautomatico", "mousevisivel"};
  ImpressoraFiscal = QString::fromLatin1(kModeloMesaMorta);
  EsperaItemCupomMs = 0;
}

// The child's printer layer on the state file the parent's emulated
// printer keeps in the program folder.
inline bool LigarEcfDoFilho(TFormProceda& p, TGrImpFiscal& camada) {
  UsarEcfDoPai(p, QString::fromLatin1(kModeloMesaMorta));
  GrImpFiscal = &camada;
  return camada.InicializaImpressora();
}

// A kill test's child, in the program started on the parent's databases
// and printer (`IniciarFilho`): the hall's session, printer and data
// module, and `corpo` run on them; it prints how many statements were
// counted.
inline void NaMesaDoFilho(const std::function<void()>& corpo) {
  TFilhoDeMorte& filho = *FilhoIniciado();
  filho.Reabrir();
  TFormProceda& p = *filho.Proceda;
  SessaoDaMesa(p);
  TGrImpFiscal camada;
  ASSERT_TRUE(LigarEcfDoFilho(p, camada));
  TMelvoraDb melvora(p);
  MelvoraDb = &melvora;
  corpo();
  MorteNoComando::Desarmar();
  // A child that failed tells no count: the parent sees the failure.
  if (!::testing::Test::HasFailure()) std::printf("PASSOS=%d\n", MorteNoComando::Contados());
  std::fflush(stdout);
  MelvoraDb = nullptr;
  GrImpFiscal = nullptr;
}

// The child's side of a kill test: `preparar` opens the screen and brings
// the payment up to its last step, `efetivar` takes it, killed at the point
// in `variavelPonto` counted from the terminal's pending mark to the mark
// cleared (0: never).
inline void PagarAteMorrer(const char* variavelPonto, const std::function<TRestaurante*()>& preparar,
                           const std::function<void(TRestaurante*)>& efetivar) {
  RoteiroDeTeste roteiro;
  NaMesaDoFilho([&] {
    TRestaurante* r = preparar();
    ASSERT_NE(r, nullptr);
    MorteNoComando::ArmarEntre(qEnvironmentVariableIntValue(variavelPonto), "update cfbalcao set numero='",
                               "update cfbalcao set numero=''");
    efetivar(r);
    MorteNoComando::Desarmar();
    delete r;
  });
}

// The child of a second stop: the screen `abrir` opens after a first stop,
// its settlement killed at the point in `variavelPonto` counted from its
// first reading of the terminal's mark to the mark cleared (0: never).
inline void AbrirAteMorrer(const char* variavelPonto, const std::function<TRestaurante*()>& abrir) {
  RoteiroDeTeste roteiro;
  NaMesaDoFilho([&] {
    MorteNoComando::ArmarEntre(qEnvironmentVariableIntValue(variavelPonto),
                               "select numero,coo,cupomfechado,fechamento from cfbalcao",
                               "update cfbalcao set numero=''");
    TRestaurante* r = abrir();
    MorteNoComando::Desarmar();
    delete r;
  });
}

// The parent of a kill test: a fresh printer and no payment before each
// child, and the printer taken up again as a child left it. The children
// are forked from a process made with the fixture, before it connects.
class TesteSalaoMorto : public TesteSalao {
 protected:
  TFabricaDeFilhos Filhos;
  void TearDown() override {
    GrImpFiscal = nullptr;
    camada.reset();
    ImpressoraFiscal.clear();
    EcfEmulada().UsarArquivo(QString());
    TesteSalao::TearDown();
  }
  // No sale, no payment, no mark; a printer as it leaves the factory.
  void SemPagamentos() {
    for (const char* t : {"caixa", "recpag", "caixapaf", "pagamentomesa", "venda", "vendadet"})
      Rede(QStringLiteral("delete from ") + t);
    FechamentoPendente::Limpar(Proceda->VarnelLocal);
    PrepararImpressoraDeTeste(QString::fromLatin1(kModeloMesaMorta), Proceda->PastaPrograma());
    camada = std::make_unique<TGrImpFiscal>();
    GrImpFiscal = camada.get();
    ASSERT_TRUE(camada->InicializaImpressora());
    GrImpFiscal = nullptr;
    camada.reset();
  }
  // The program started again with the printer as the child left it;
  // false when the printer does not start.
  bool ReligarEcf() {
    SessaoDaMesa(*Proceda);
    EcfEmulada().UsarArquivo(QString());
    EcfEmulada().UsarArquivo(QDir(Proceda->PastaPrograma()).filePath(QStringLiteral("ecfemulada.json")));
    camada = std::make_unique<TGrImpFiscal>();
    GrImpFiscal = camada.get();
    return camada->InicializaImpressora();
  }
  std::unique_ptr<TGrImpFiscal> camada;
};
