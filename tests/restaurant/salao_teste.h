// The hall screen over the data module for its tests: the hall's tables
// and settings rows, the user's rights to every view, people not required,
// the pointer shown, and the hall opened as the main menu opens it.
#pragma once

#include "melvora_teste.h"

#include <QApplication>
#include <QLineEdit>

#include "restaurant/telas/restaurante.h"

class TesteSalao : public TesteMelvora {
 protected:
  void SetUp() override {
    TesteMelvora::SetUp();
    Db->CriaConfigMelvora();
    Db->CriaLocFormaPag(nullptr);
    Db->CriaLocFormaPag(Db.get());
    MelvoraDb = Melvora.get();
    for (const auto& c : RegrasSalao::DireitosSalao()) Proceda->ListaDireitos << QString::fromLatin1(c.Chave);
    Proceda->ListaDireitos.sort();
    Proceda->ListaConfigRede = QStringList{"qtdepessoasobrigatorio"};
    Proceda->ListaConfigLocal = QStringList{"mousevisivel"};
  }
  void TearDown() override {
    delete Restaurante;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Proceda->ListaDireitos.clear();
    Proceda->ListaConfigRede.clear();
    Proceda->ListaConfigLocal.clear();
    TesteMelvora::TearDown();
  }
  // The hall opened in table mode, as the main menu opens it.
  TRestaurante* Abrir() {
    delete Restaurante;
    TRestaurante* r = TRestaurante::AbrirMesas();
    EXPECT_NE(r, nullptr);
    // At the front, taking the keys.
    r->activateWindow();
    QApplication::setActiveWindow(r);
    QCoreApplication::processEvents();
    return r;
  }
  // A hall opened by one of its entries, at a size, at the front taking the keys.
  TRestaurante* Ativar(TRestaurante* r, QSize tamanho = {1366, 768}) {
    EXPECT_NE(r, nullptr);
    if (!r) return r;
    r->resize(tamanho);
    r->activateWindow();
    QApplication::setActiveWindow(r);
    QCoreApplication::processEvents();
    return r;
  }
  void Local(const QString& sql) { Proceda->VarnelLocal.Executar(sql); }
  // The tables a table's payment writes beside the sale's.
  void CriarTabelasDoPagamento() {
    Db->CriaCaixaPaf();
    Db->CriaPagamentoMesa();
    Db->CriaTmpPagarTmp();
  }
  // A table typed in `DbMesa` and left.
  void DigitarMesa(TRestaurante* r, const QString& mesa) {
    r->DbMesa->setText(mesa);
    r->CorSaida(r->DbMesa);
  }
  QString Mesa(const QString& mesa, const QString& colunas) {
    return V("select concat_ws('|'," + colunas + ") from mesas where mesa='" + mesa + "'");
  }
};
