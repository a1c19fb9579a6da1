// The card-payment tests' terminal: register 01 of company MATRIZ with a
// dial TEF client answered by the scripted client, its exchange folders in
// the program folder, no pauses, and an emulated MP-4000 initialised by the
// fiscal layer.
#pragma once

#include <QDir>
#include <memory>

#include "fiscal_printer/emulador_teste.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/identidade_ecf.h"
#include "payment/telas/gr_tef.h"
#include "payment/teste_pagamento.h"
#include "platform/tef_cliente_emulado.h"
#include "schema/carga_configuracao.h"
#include "shared/proceda.h"
#include "support/teste.h"

// The TEF settings of a test terminal: the exchange folders under `raiz`, no
// pauses, limits generous for a loaded machine (the client answers in
// milliseconds), and no cancellation mode.
inline void AjustarTefDeTeste(const QString& raiz) {
  TAjustesTef& a = AjustesTef();
  a = TAjustesTef{};
  a.Raiz = raiz;
  a.IntervaloConsultaMs = 5;
  a.PausaPagamentoMs = a.PausaCurtaMs = a.PausaMediaMs = a.PausaLongaMs = 0;
  a.PausaGerenciadorMs = a.PausaSotechMs = 0;
  a.LimiteGerenciadorMs = 1500;
  a.LimiteRespostaMs = 30000;
  a.LimiteNaoConfirmacaoMs = 200;
  a.LimiteImpressoraMs = 200;
  a.RepeticoesGerenciador = 2;
  CancelamentoTef().clear();
}

// The requests of a kind the client took (those still in the folders are
// taken first: nothing waits for the answer to a confirmation).
inline QList<TRequisicaoTef> PedidosTef(TClienteTefEmulado& cliente, const QString& tipo) {
  cliente.Processar();
  QList<TRequisicaoTef> r;
  for (const TRequisicaoTef& p : cliente.Recebidas())
    if (p.Tipo == tipo) r << p;
  return r;
}

class TesteTef : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    PrepararCaixa(*Proceda, QStringLiteral("10:00:00"));
    Sql("create table contador (recno int auto_increment primary key, Tef int)", Nome());
    Sql("insert into contador (Tef) values (41)", Nome());

    raiz = QDir(Proceda->PastaPrograma()).filePath("troca");
    AjustarTefDeTeste(raiz);
    TipoTef = QStringLiteral("Discado");
    ViaTef = 2;

    PrepararImpressoraDeTeste(QStringLiteral("Bematech - MP4000 TH FI"), Proceda->PastaPrograma());
    IdentidadeEcf().NumeroSerieEcf = EcfEmulada().NumeroSerie;
    camada = std::make_unique<TGrImpFiscal>();
    GrImpFiscal = camada.get();
    ASSERT_TRUE(camada->InicializaImpressora());

    cliente = std::make_unique<TClienteTefEmulado>(raiz);
    cliente->Iniciar(2);
    tef = std::make_unique<TGrTef>();
  }
  void TearDown() override {
    cliente.reset();
    tef.reset();
    GrImpFiscal = nullptr;
    camada.reset();
    EcfEmulada().UsarArquivo(QString());
    TipoTef.clear();
    ViaTef = 0;
    LimparVendaTef = nullptr;
    AjustesTef() = TAjustesTef{};
    CancelamentoTef().clear();
    TesteComBanco::TearDown();
  }
  // The requests of a kind the client took.
  QList<TRequisicaoTef> Pedidos(const QString& tipo) const { return PedidosTef(*cliente, tipo); }

  QString raiz;
  std::unique_ptr<TGrImpFiscal> camada;
  std::unique_ptr<TClienteTefEmulado> cliente;
  std::unique_ptr<TGrTef> tef;
};
