// The configuration window's test fixture: a connected hub with the
// configuration tables, the logged user "ANA", and helpers to type into the
// window's edits and find option nodes.
#pragma once

#include <QLineEdit>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "shell/configuracao_global.h"
#include "shell/modulos_pendentes.h"
#include "usuarios_teste.h"

class ConfiguracaoGeral : public TesteUsuarios {
protected:
  void SetUp() override {
    TesteUsuarios::SetUp();
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
    Db->CriaLocConfigGrL();
    Db->CriaConfigGeral();
    Db->CriaConfigSped();
    Db->CriaConfigKelvar();
    Db->CriaConfigIntegrax();
    Db->CriaConfigMelvora();
    Db->CriaConfigLumeNegro();
    Db->CriaConfigProducao();
    Db->CriaConfigOficina();
    Db->CriaConfigTablet();
    Db->CriaContador();
    Db->CriaEstoque();
    Db->CriaEmpresa();
  }
  void TearDown() override {
    Modulos().Definir(QStringLiteral("TConfiguracaoGlobal.MontaTela"), {});
    TesteUsuarios::TearDown();
  }
  QString Local(const QString& sql) { return Valor(sql, Proceda->VarnelLocal.Database); }
  void Digitar(TConfiguracaoGlobal& j, const QString& controle, const QString& texto) {
    auto* e = j.findChild<QLineEdit*>(controle);
    ASSERT_NE(e, nullptr) << controle.toStdString();
    e->setText(texto);
    emit e->editingFinished();
  }
  QTreeWidgetItem* No(QTreeWidget* arvore, const QString& texto) {
    for (QTreeWidgetItemIterator it(arvore); *it; ++it)
      if ((*it)->text(0) == texto) return *it;
    return nullptr;
  }
};
