// The fixture of the NFS-e form's tests: the tables a service document
// reads, the user at the keyboard, and the forms left open closed.
#pragma once

#include <QApplication>

#include "nfe/telas/nfse_servico_eletronica.h"
#include "platform/banco.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "support/teste.h"

class NfseTesteBase : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    TGenericoDb db;
    db.CriaLocDadosNF(Proceda.get());
    db.CriaOs();
    db.CriaOsDet();
    db.CriaVenda();
    db.CriaVendaDet();
    db.CriaEstoque();
    db.CriaCliente();
    db.CriaFornec();
    db.CriaConfigGeral();
    db.CriaCidade();
    db.CriaContador();
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
    Proceda->DataDisplay.Text = QStringLiteral("13/12/2026");
    Rede("delete from configgeral");
  }
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* t = qobject_cast<TNFServicoEletronica*>(w)) delete t;
    TesteComBanco::TearDown();
  }
  void Rede(const char* sql) { Proceda->VarnelRede.Executar(QString::fromUtf8(sql)); }
  // Shows the loaded form as the movement form does, active.
  static TNFServicoEletronica* Mostrar(TNFServicoEletronica* t) {
    t->show();
    t->activateWindow();
    QApplication::processEvents();
    return t;
  }
};
