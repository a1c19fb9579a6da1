// The program started on an empty folder for a day of the shop: the
// emulated printer fresh from the factory, the TEF client answering from its
// folders. `TesteLojaDoInicio` leaves the shop to the test; `DiaDeLoja` is
// the shop set up through its windows by keys (support/primeiro_dia.h).
#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPointer>
#include <QTimer>
#include <QLineEdit>
#include <functional>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <memory>

#include "fiscal_printer/emulador_teste.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "payment/telas/tef_teste.h"
#include "platform/impressora_sistema.h"
#include "platform/tef_cliente_emulado.h"
#include "pos/telas/balcao.h"
#include "shell/configuracao_global.h"
#include "shell/inicio.h"
#include "shell/janelas_consulta.h"
#include "shell/libera_senha.h"
#include "shell/ligacao_shell.h"
#include "shell/menu_modulos.h"
#include "shell/menu_principal.h"
#include "shell/modulos_pendentes.h"
#include "shell/pesquisa_combo.h"
#include "shell/senha_entrada.h"
#include "shell/teclado_teste.h"
#include "support/impressora_arquivo.h"
#include "support/primeiro_dia.h"
#include "support/teste.h"

// The program started on an empty folder by the test (the start-up makes
// its own hub): the emulated printer fresh from the factory, its waits at 0,
// the TEF client installed and answering from its folders; everything the
// day leaves (windows, register, fiscal layer, settings) gone at the end.
class TesteLojaDoInicio : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Proceda.reset();
    TEcfEmulada& e = EcfEmulada();
    e.UsarArquivo(QString());
    e.Zerar();
    e.Desconectar();
    e.Relogio = nullptr;
    EsperaItemCupomMs = EsperaDataHoraMs = 0;
    AjustarTefDeTeste(QDir(Pasta()).filePath("troca"));
    cliente = std::make_unique<TClienteTefEmulado>(AjustesTef().Raiz);
    cliente->Iniciar(2);
  }
  void TearDown() override {
    cliente.reset();
    DefinirRoteiroModal(nullptr);
    TSenhaEntrada::RoteiroExibir = nullptr;
    TConfiguracaoGlobal::RoteiroExibir = nullptr;
    TLiberaSenha::RoteiroExibir = nullptr;
    Modulos().Definir(QStringLiteral("TConfiguracaoGlobal.MontaTela"), {});
    delete Balcao;
    Modulos().FecharPendentes();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible()) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete GrImpFiscal;
    GrImpFiscal = nullptr;
    ImpressoraFiscal.clear();
    TipoTef.clear();
    ViaTef = 0;
    CodigoFilizola.clear();
    AjustesTef() = TAjustesTef{};
    EcfEmulada().UsarArquivo(QString());
    RestaurarImpressoras();
    TesteComBanco::TearDown();
  }
  QString V(const QString& sql) { return Valor(sql, Nome()); }
  // A number of the shop's database (shown with a decimal comma).
  double N(const QString& sql) { return V(sql).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); }

  std::unique_ptr<TClienteTefEmulado> cliente;
};

// A day of the shop at the register and in the back office, at the screen
// the test program is given, on a shop set up through its windows.
class DiaDeLoja : public LojaDoDia {};
