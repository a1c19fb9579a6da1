// A small shop ready for its first day at the register, as its owner and
// the technician leave it: the owner logged in (the installation's first
// user, its supervisor), the terminal set up in the configuration window
// (register 07, the cashier sells under her own name, the TEF client, the
// Filizola scale labels, the fiscal printer's port), and what the
// technician's program and the shop's registers hold: the printer's model,
// the tax code the printer knows, the card network of VISA, three products
// (one weighed). Everything here can also be typed in the program's
// windows.
#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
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
#include "shell/menu_modulos.h"
#include "shell/modulos_pendentes.h"
#include "shell/senha_entrada.h"
#include "support/teste.h"

// The terminal's settings through the configuration window: `sql` runs a
// statement on the shop's network database. True when the window saved.
inline bool MontarLojaDeTeste(TMenuModulos* menu, const QString& modelo, const std::function<void(const QString&)>& sql) {
  sql(QStringLiteral("update configgrl set impressorafiscal='%1'").arg(modelo));
  sql(QStringLiteral("insert into tributo (codigo,codigofiscal) values ('01','1700')"));
  sql(QStringLiteral("update formapag set codigoformapagamento='Dinheiro' where descricao='DINHEIRO'"));
  sql(QStringLiteral("update formapag set codigoformapagamento='Cartao',tefredecartao='REDECARD' where descricao='VISA'"));
  for (const char* produto : {"'100','ACHOCOLATADO',10,'N','7891000315507'", "'00123','ARROZ',10,'N',''",
                              "'20012','QUEIJO KG',4.99,'S',''"})
    sql(QStringLiteral("insert into estoque (empresa,codigo,descricao,precovenda,pesavel,codigofornecedor,"
                       "tipoproduto,saldo,unidade,tributaria,ativo) values ('',%1,'Produto',100,'UN','01','S')")
            .arg(QLatin1String(produto)));
  bool configurou = false;
  const auto digitar = [](TConfiguracaoGlobal& j, const char* controle, const QString& texto) {
    auto* e = j.findChild<QLineEdit*>(QLatin1String(controle));
    if (!e) return;
    e->setText(texto);
    emit e->editingFinished();
  };
  TConfiguracaoGlobal::RoteiroExibir = [&](TConfiguracaoGlobal& j) {
    j.treeChange(QStringLiteral("Micro Local"));
    j.DbMaquina->setCurrentText("07");
    j.DbMaquinaChange("07");
    for (QTreeWidgetItemIterator it(j.TreeDirLocal); *it; ++it)
      if ((*it)->text(0) == QStringLiteral("Caixa operador vendedor")) j.TreeDirLocalDblClick(*it);
    j.treeChange(QStringLiteral("Balança"));
    digitar(j, "Dbcodigofilizola", "2");
    j.treeChange(QStringLiteral("TEF"));
    if (auto* c = j.findChild<QComboBox*>(QStringLiteral("Dbtipotef"))) c->setCurrentText("Discado");
    if (auto* c = j.findChild<QComboBox*>(QStringLiteral("Dbviatef"))) c->setCurrentText("1");
    j.treeChange(QStringLiteral("Impressora Fiscal"));
    digitar(j, "Dbportafiscal", "-1");
    j.GravarConfigClick();
    configurou = true;
  };
  const bool aberto = menu->Despacho.Clicar("BtMenuConfig");
  TConfiguracaoGlobal::RoteiroExibir = nullptr;
  return aberto && configurou;
}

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
    TesteComBanco::TearDown();
  }
  QString V(const QString& sql) { return Valor(sql, Nome()); }
  std::unique_ptr<TClienteTefEmulado> cliente;
};
