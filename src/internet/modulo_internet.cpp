#include "internet/modulo_internet.h"

#include <QComboBox>
#include <QLineEdit>

#include "internet/telas/form_internet.h"
#include "internet/telas/web_varnel.h"
#include "shared/proceda.h"

void RegistrarModuloInternet(const DefinirEntradaInternet& definir) {
  // The print previews' "Enviar Email": (the exported HTML file).
  definir(QStringLiteral("TFormInternet.CriarEmailUnico"), [](const QStringList& a) {
    if (!FormProceda) return false;
    (new TFormInternet)->CriarEmailUnico(a.value(0));
    return true;
  });
  // A document's note or a direct message: the eleven arguments (table,
  // company, number, order column, title, attention, customer, kind, seller,
  // extra condition, plate); a caller's bare address for the suggestions
  // may follow as a twelfth, and the subject as a thirteenth (then fixed).
  definir(QStringLiteral("TFormInternet.CriarEmail"), [](const QStringList& a) {
    if (!FormProceda) return false;
    auto* f = new TFormInternet;
    if (!a.value(11).isEmpty()) {
      f->ListaDestino->addItem(a.value(11));
      f->ListaDestino->setCurrentIndex(-1);
    }
    if (!a.value(12).isEmpty()) {
      f->Assunto->setText(a.value(12));
      f->Assunto->setEnabled(false);
    }
    f->CriarEmail(a.value(0), a.value(1), a.value(2), a.value(3), a.value(4), a.value(5), a.value(6), a.value(7),
                  a.value(8), a.value(9), a.value(10));
    return true;
  });
  // The main menu's "Browser e Email".
  definir(QStringLiteral("TWebVarnel"), [](const QStringList&) {
    if (!FormProceda) return false;
    TWebVarnel::Mostrar();
    return true;
  });
}
