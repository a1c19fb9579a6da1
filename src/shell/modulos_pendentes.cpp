/*
 * Opens program windows by entry name, through a table that maps each name to a function.
 * Modulos() builds the one shared table on first use by letting the modules register their
 * entries, and also sets the hooks that lead back into it. Chamar first looks for a window already
 * open, then runs the registered function, and shows a placeholder window when the name has none.
 * Windows are recognised by their object name, which has to equal the part of the entry name
 * before the first dot.
 */
#include "shell/modulos_pendentes.h"
#include "shell/senha_entrada.h"

#include "crm/modulo_crm.h"
#include "exchange/modulo_exchange.h"
#include "finance/modulo_finance.h"
#include "fiscal_files/modulo_fiscal_files.h"
#include "fiscal_printer/modulo_fiscal_printer.h"
#include "fuel/modulo_fuel.h"
#include "nfe/modulo_nfe.h"
#include "paf/modulo_paf.h"
#include "parties/modulo_parties.h"
#include "pos/ganchos_itens_caixa.h"
#include "stock/modulo_stock.h"
#include "payment/modulo_payment.h"
#include "pos/modulo_pos.h"
#include "printing/modulo_printing.h"
#include "reports/modulo_reports.h"
#include "restaurant/modulo_restaurant.h"
#include "shell/modulo_ferramentas.h"
#include "tabelas/modulo_tabelas.h"
#include "verticals/modulo_verticals.h"
#include "shared/proceda.h"
#include "shell/procedimento_operacional.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// "TCadastroLog.EditarLog" gives "TCadastroLog"; a name without a dot, such as "TFormSql", comes
// back whole. Entries that share this prefix therefore share one window in the search for an open
// one.
QString JanelaDe(const QString& entrada) { return entrada.section(QLatin1Char('.'), 0, 0); }

}  // namespace

// The window deletes itself on closing, so it must be created with new, as Chamar does. Its object
// name is the window name, which lets Aberta find it like a real window. The title is read from
// TituloPendente here, so the menu has to set that before calling Chamar.
TModuloPendente::TModuloPendente(const QString& janela, const QString& entrada, const QStringList& argumentos)
    : QWidget(nullptr, Qt::Window), Janela(janela) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(janela);
  // The user sees the title of the menu entry; the internal names of the
  // entry stay in the window's properties.
  const QString titulo = Modulos().TituloPendente.isEmpty() ? QStringLiteral("Módulo") : Modulos().TituloPendente;
  setWindowTitle(titulo);
  setProperty("Entrada", entrada);
  setProperty("Argumentos", argumentos);
  auto* layout = new QVBoxLayout(this);
  auto* rotulo = new QLabel(QStringLiteral("\"%1\" ainda não está disponível nesta versão do sistema.").arg(titulo), this);
  rotulo->setObjectName(QStringLiteral("Texto"));
  rotulo->setWordWrap(true);
  layout->addWidget(rotulo, 1);
  auto* fechar = new QPushButton(QStringLiteral("Fechar"), this);
  fechar->setObjectName(QStringLiteral("Fechar"));
  fechar->setDefault(true);
  connect(fechar, &QPushButton::clicked, this, &QWidget::close);
  layout->addWidget(fechar, 0, Qt::AlignRight);
  resize(QSize(460, 140).expandedTo(minimumSizeHint()));
  // Centred on the screen.
  if (const QScreen* tela = QGuiApplication::primaryScreen())
    move(tela->availableGeometry().center() - rect().center());
  setFocusProxy(fechar);
}

// A plain QWidget, unlike a QDialog, gives Esc and Enter no closing role, so they are handled
// here. Other keys go on to the base class.
void TModuloPendente::keyPressEvent(QKeyEvent* evento) {
  switch (evento->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      close();
      return;
    default:
      QWidget::keyPressEvent(evento);
  }
}

// A later definition replaces an earlier one of the same name. An empty function removes the
// entry, after which Chamar shows the placeholder for it again.
void TModulos::Definir(const QString& entrada, EntradaModulo funcao) {
  if (funcao)
    m_entradas[entrada] = std::move(funcao);
  else
    m_entradas.erase(entrada);
}

// Hidden windows don't count: one that was closed but still exists must not stop a new one from
// opening.
QWidget* TModulos::Aberta(const QString& janela) const {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == janela && w->isVisible())
      return w;
  return nullptr;
}

// The result is the registered function's own answer. It is false when an open window was only
// brought forward or when the placeholder was shown.
bool TModulos::Chamar(const QString& entrada, const QStringList& argumentos, ModoAbertura modo) {
  const QString janela = JanelaDe(entrada);
  // Only these two modes reuse an open window in place of running the entry. The arguments are
  // then not passed on, and the call is not added to m_chamadas.
  if (modo == ModoAbertura::Abrir || modo == ModoAbertura::AbrirMaximizada) {
    if (QWidget* aberta = Aberta(janela)) {
      aberta->setWindowState(modo == ModoAbertura::AbrirMaximizada ? Qt::WindowMaximized : Qt::WindowNoState);
      aberta->raise();
      aberta->activateWindow();
      return false;
    }
  }
  m_chamadas.push_back({entrada, argumentos});
  const auto achada = m_entradas.find(entrada);
  if (achada != m_entradas.end()) return achada->second(argumentos);

  // Nova gets a fresh placeholder on each call; the other modes bring forward a visible window of
  // that name if there is one.
  QWidget* aberta = modo == ModoAbertura::Nova ? nullptr : Aberta(janela);
  if (!aberta) {
    aberta = new TModuloPendente(janela, entrada, argumentos);
    aberta->show();
  }
  aberta->raise();
  return false;
}

void TModulos::FecharPendentes() {
  // topLevelWidgets() returns a list of its own, and delete-on-close defers the deletion, so
  // closing windows inside the loop is sound. The cast leaves the real module windows open.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<TModuloPendente*>(w)) w->close();
}

// The table and its registration are function statics, so both are set up once, on the first call,
// in this order.
TModulos& Modulos() {
  static TModulos modulos;
  // The modules built so far replace their placeholders.
  static const bool registrados = [] {
    // The registrations use `modulos` directly: calling Modulos() here would re-enter the
    // initialisation of `registrados` while it is still running, which is undefined. The hooks
    // below may call it because their bodies run later.
    RegistrarModuloParties([](const QString& e, EntradaModulo f) { modulos.Definir(e, std::move(f)); });
    RegistrarModuloStock([](const QString& e, EntradaModulo f) { modulos.Definir(e, std::move(f)); });
    RegistrarModuloFinance([](const QString& e, EntradaModulo f) { modulos.Definir(e, std::move(f)); });
    RegistrarModuloPayment([](const QString& e, EntradaModulo f) { modulos.Definir(e, std::move(f)); });
    RegistrarModuloPos([](const QString& e, EntradaModulo f) { modulos.Definir(e, std::move(f)); });
    RegistrarFerramentasShell([](const QString& e, EntradaModulo f) { modulos.Definir(e, std::move(f)); });
    RegistrarModuloFiscal([](const QString& e, EntradaModulo f) { modulos.Definir(e, std::move(f)); });
    RegistrarModuloNfe([](const QString& e, EntradaModulo f) { modulos.Definir(e, std::move(f)); });
    RegistrarModuloArquivosFiscais([](const QString& e, EntradaModulo f) { modulos.Definir(e, std::move(f)); });
    RegistrarModuloPrinting([](const QString& e, EntradaModulo f) { modulos.Definir(e, std::move(f)); });
    RegistrarModuloPaf([](const QString& e, EntradaModulo f) { modulos.Definir(e, std::move(f)); });
    RegistrarModuloTabelas([](const QString& e, EntradaModulo f) { modulos.Definir(e, std::move(f)); });
    RegistrarModuloVerticals([](const QString& e, EntradaModulo f) { modulos.Definir(e, std::move(f)); });
    RegistrarModuloFuel([](const QString& e, EntradaModulo f) { modulos.Definir(e, std::move(f)); });
    RegistrarModuloCrm([](const QString& e, EntradaModulo f) { modulos.Definir(e, std::move(f)); });
    RegistrarModuloExchange([](const QString& e, EntradaModulo f) { modulos.Definir(e, std::move(f)); });
    RegistrarModuloRestaurant([](const QString& e, EntradaModulo f) { modulos.Definir(e, std::move(f)); });
    RegistrarModuloReports([](const QString& e, EntradaModulo f) { modulos.Definir(e, std::move(f)); });
    // The message of the day of a user with the right, after login.
    GanchosSenha().Versiculo = [](int topo) {
      // Arguments travel as text, so an offset of 40 is passed as "40". Nova runs the entry even
      // if its window is already open.
      Modulos().Chamar(QStringLiteral("TAutoria.DefineProverbios"), {QString::number(topo)}, ModoAbertura::Nova);
    };
    // The register's fiscal menu button.
    GanchosDosItens().MenuFiscal = [](TBalcao*) {
      Modulos().Chamar(QStringLiteral("TMenuFiscalPAF.Executar"), {QStringLiteral("x")}, ModoAbertura::Nova);
    };
    // The register tables by name (table, text argument, right, extra
    // argument); the control that asked is the one holding the focus.
    // The operating-procedure window on the record the opener names.
    modulos.Definir(QStringLiteral("TProcedimento"), [](const QStringList& a) { return AbrirProcedimentoOperacional(a.value(0)); });
    // value() gives an empty string for an argument the caller left out, so shorter lists are
    // accepted. The focus is read at the moment of the call, before a table window can take it.
    modulos.Definir(QStringLiteral("TTabelasAdmin.EditarTabelaPorNome"), [](const QStringList& a) {
      EditarTabelaPorNome(a.value(0), a.value(1), a.value(2), QApplication::focusWidget(), a.value(3));
      return true;
    });
    return true;
  }();
  (void)registrados;
  return modulos;
}

// The list is static so that the returned reference stays valid after the call.
const QStringList& ModulosNaoConstruidos() {
  // Every window the menus and screens open is built: none is listed.
  static const QStringList modulos;
  return modulos;
}
