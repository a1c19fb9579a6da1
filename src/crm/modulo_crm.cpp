#include "crm/modulo_crm.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTreeWidget>

#include "crm/telas/agenda_visita.h"
#include "crm/telas/cliente_potencial.h"
#include "crm/telas/agenda_telefones.h"
#include "crm/telas/organizador.h"
#include "crm/telas/telefones_varnel.h"
#include "crm/telas/varnel_revenda.h"
#include "platform/impressora_sistema.h"
#include "crm/telas/mensageiro.h"
#include "crm/telas/velocidade.h"
#include "shared/proceda.h"

namespace {

// The organizer shown on the filter as the caller set it, its tree opened.
bool mostrarOrganizador(const std::function<void(TTessaraOrganizerGestaoAtividade&)>& preparar, bool expandir) {
  if (!FormProceda) return false;
  TTessaraOrganizerGestaoAtividade* o = AbrirOrganizador();
  preparar(*o);
  o->MostraTela();
  if (expandir) o->TreeAtividade->expandAll();
  return true;
}

}  // namespace

void RegistrarModuloCrm(const DefinirEntradaCrm& definir) {
  // From the menu and the workshop: (record, follow-up user), a record "0"
  // or empty selecting none; from the collection screen: (client).
  definir(QStringLiteral("TTessaraOrganizerGestaoAtividade.MostraTela"), [](const QStringList& a) {
    const bool cliente = a.size() == 1;
    return mostrarOrganizador(
        [&a, cliente](TTessaraOrganizerGestaoAtividade& o) {
          if (cliente) {
            o.FtCliente->setText(a.value(0));
            return;
          }
          if (a.value(0).toLongLong() > 0) o.FtRecno->setText(a.value(0));
          if (!a.value(1).isEmpty()) o.FtAcompanhamento->setCurrentText(a.value(1));
        },
        cliente);
  });
  definir(QStringLiteral("TTessaraOrganizerGestaoAtividade.IncluirClick"), [](const QStringList&) {
    if (!FormProceda) return false;
    TTessaraOrganizerGestaoAtividade* o = AbrirOrganizador();
    if (!o->isVisible()) o->MostraTela();
    o->IncluirClick();
    return true;
  });
  // The visit agenda on the seller's own row (a full name, possibly empty).
  definir(QStringLiteral("TAgendaVisita.EditarCliente"), [](const QStringList& a) {
    if (!FormProceda) return false;
    AbrirAgendaVisita()->EditarCliente(a.value(0));
    return true;
  });
  // The potential clients: (mode, name), "Modal" from the customer account.
  definir(QStringLiteral("TClientePotencial.EditarCliente"), [](const QStringList& a) {
    if (!FormProceda) return false;
    AbrirClientePotencial()->EditarCliente(a.value(0), a.value(1));
    return true;
  });
  // The messenger's user panel, brought back from the menus and the screens
  // that hide it. Asked for, it takes the keys on its list of users (shown
  // at login it leaves them where the user is typing).
  const auto restaurarPainel = [](const QStringList&) {
    if (!FormProceda) return false;
    TQuorellUsuario* painel = PainelMensageiro();
    painel->AceitarTeclas();
    painel->showNormal();
    painel->raise();
    painel->activateWindow();
    painel->Tree->setFocus(Qt::OtherFocusReason);
    return true;
  };
  definir(QStringLiteral("QuorellUsuario"), restaurarPainel);
  definir(QStringLiteral("QuorellUsuario.Restaurar"), restaurarPainel);
  // The service-desk statistics, from the organizer's "Rapidez".
  definir(QStringLiteral("TVrVelocidade"), [](const QStringList&) {
    if (!FormProceda) return false;
    if (!TFormProceda::FormAberto(VrVelocidade, Qt::WindowMaximized)) (new TVrVelocidade)->show();
    return true;
  });
  // The hub's opener of a document's activity: the activity by its record...
  definir(QStringLiteral("TTessaraOrganizerGestaoAtividade.MostrarAtividade"), [](const QStringList& a) {
    return mostrarOrganizador([&a](TTessaraOrganizerGestaoAtividade& o) { o.FtRecno->setText(a.value(0)); }, true);
  });
  // ... or a new one for the document (document, client).
  definir(QStringLiteral("TTessaraOrganizerGestaoAtividade.IncluirAtividade"), [](const QStringList& a) {
    if (!mostrarOrganizador([](TTessaraOrganizerGestaoAtividade&) {}, true)) return false;
    TTessaraOrganizerGestaoAtividade* o = TessaraOrganizerGestaoAtividade;
    o->IncluirClick();
    o->IncluirDocumento->setText(a.value(0));
    o->IncluirCliente->setText(a.value(1));
    TFormProceda::FocaControle(o->IncluirCliente);
    return true;
  });
  // The reseller register: (trade name), the open window brought forward.
  definir(QStringLiteral("TVarnelRevenda.EditarRevenda"), EntradaEditarRevenda);
  // The maker's contact list, a new window each time, given the main window.
  definir(QStringLiteral("TFrmTelefonesVarnel.AtivarTelefone"), [](const QStringList&) {
    if (!FormProceda) return false;
    QWidget* menu = QApplication::activeWindow();
    (new TFrmTelefonesVarnel)->AtivarTelefone(menu);
    return true;
  });
  // The phone and contact book, modal, from the menu, the organizer and the workshop.
  const auto agenda = [](const QStringList&) {
    if (!FormProceda) return false;
    TAgenda janela;
    janela.Preparar();
    ExecutarModal(janela);
    return true;
  };
  definir(QStringLiteral("TAgenda.ShowModal"), agenda);
  definir(QStringLiteral("TAgenda"), agenda);
}
