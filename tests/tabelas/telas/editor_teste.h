// The register-table editor's windows over a test's own database: the hub
// connected, ANA logged, and every editor window the test opened closed at
// its end.
#pragma once

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

#include "platform/impressora_sistema.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"
#include "shell/teclado_teste.h"
#include "support/teste.h"
#include "tabelas/regras/entradas_tabelas.h"
#include "tabelas/telas/tabelas_admin.h"

class TesteEditorTabelas : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
  }
  void TearDown() override {
    DefinirRoteiroModal(nullptr);
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<TTabelasAdmin*>(w)) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TesteComBanco::TearDown();
  }
  // A fresh editor on an entry, at the front.
  TTabelasAdmin* Abrir(const TEntradaTabela& entrada) {
    auto* t = new TTabelasAdmin;
    t->Editar(entrada, QString());
    Ativar(t);
    return t;
  }
  // A fresh editor on an entry by its name with the caller's argument.
  TTabelasAdmin* AbrirEntrada(const char* nome, const QString& argumento = QString()) {
    auto* t = new TTabelasAdmin;
    t->Editar(*EntradaDoEditor(QLatin1String(nome)), argumento);
    Ativar(t);
    return t;
  }
  QString V(const QString& sql) { return Valor(sql, Nome()); }
  // The tests by keys run on the screens every window must fit.
  static bool TelaPequena() {
    const QSize tela = QGuiApplication::primaryScreen()->availableGeometry().size();
    return tela.width() < 1024 || tela.height() < 768;
  }
  // Tables the publisher's own module keeps (its site's among them).
  void CriarDoPublicador(std::initializer_list<void (TGenericoDb::*)(QObject*)> tabelas) {
    const QString modulo = Variaveis->NomeModulo;
    Variaveis->NomeModulo = QStringLiteral("TALCOR");
    TGenericoDb db;
    db.InternetLigada = [] { return true; };
    for (auto criar : tabelas) (db.*criar)(nullptr);
    Variaveis->NomeModulo = modulo;
  }
};
