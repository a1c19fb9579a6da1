// The messenger's test fixture: the organizer's, with the users' presence,
// the conversations, the workstation's alerts and ranking tables, the
// messenger switched on and the sounds heard.
#pragma once

#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <QTreeWidget>

#include "crm/telas/mensageiro.h"
#include "organizador_teste.h"
#include "platform/sistema_windows.h"

// Runs each messenger test on a fresh set of tables and users, with the sounds recorded instead of
// judged by ear. Painel logs a user in and shows the panel; Lista and Notificacao then read back
// what the panel and its notices display. TearDown deletes the windows and drops the sound
// listener before the base fixture goes.
class Mensageiro : public Organizador {
protected:
  void SetUp() override {
    Organizador::SetUp();
    for (auto cria : {&TGenericoDb::CriaUsuario, &TGenericoDb::CriaConversa, &TGenericoDb::CriaConversaHst,
                      &TGenericoDb::CriaLocQuorelAlerta, &TGenericoDb::CriaTmpVelocidade})
      ((*m_db).*cria)(nullptr);
    // BIA's stamp is 10 s behind the tests' 10:00:00, within the 60 s that keep a user on line; a
    // null stamp lists as off line.
    Rede("insert into usuario (usuario,dataatividade,sexo) values ('ANA','2025-03-05 10:00:00','F'),"
         "('BIA','2025-03-05 09:59:50','F'),('BETO',null,'M'),('KELVAR1',null,'')");
    Proceda->QuorelAtivo = true;
    Proceda->TipoMicro.Text = QStringLiteral("UNICO");
    OuvinteSom() = [this](const QString& arquivo) { m_sons << QFileInfo(arquivo).fileName(); };
    EscreverArquivo("som1.wav", "RIFF");
    EscreverArquivo("som2.wav", "RIFF");
    LigarMensageiro();
  }
  void TearDown() override {
    // topLevelWidgets() returns its own list, so deleting windows does not upset the loop.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<TQuorelDialogo*>(w) || qobject_cast<TQuorelDisplay*>(w)) delete w;
    delete QuorellUsuario.data();
    // The listener captured this fixture and must not outlive it.
    OuvinteSom() = nullptr;
    Organizador::TearDown();
  }
  // The user's panel after a login.
  TQuorellUsuario* Painel(const QString& usuario) {
    // The name goes in first because the list leaves the logged user out.
    Proceda->ApelidoUsuario.Text = usuario;
    TQuorellUsuario* painel = PainelMensageiro();
    painel->show();
    return painel;
  }
  // One "name:picture" per row in list order, such as "Ana:3" while Ana has a message unread and
  // "Ana:5" once it is read.
  static QStringList Lista(const TQuorellUsuario* p) {
    QStringList l;
    for (int i = 0; i < p->Tree->topLevelItemCount(); ++i)
      l << QStringLiteral("%1:%2").arg(p->Tree->topLevelItem(i)->text(0)).arg(TQuorellUsuario::Icone(p->Tree->topLevelItem(i)));
    return l;
  }
  // Null when no notice is visible; a hidden one does not count.
  static TQuorelDisplay* Notificacao() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<TQuorelDisplay*>(w); d && d->isVisible()) return d;
    return nullptr;
  }
  QStringList m_sons;
};

