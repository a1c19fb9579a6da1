/*
 * Ties the restaurant windows to the shell and manages the life of the one shared data module,
 * `MelvoraDb`. RegistrarModuloRestaurant stores a callback under a text name for each window; the
 * shell later runs it with a list of strings and gets back a bool. The item transfer and
 * cancellation first go through GarantirMelvoraDb, which builds the module over `FormProceda`,
 * connects its print callbacks and arranges its release when the hub closes. The micro-terminal
 * drivers stand apart from this: they are opened and closed by window name, through one global
 * pointer for each driver.
 */
#include "restaurant/modulo_restaurant.h"

#include <memory>

#include "platform/dispositivos_restaurante.h"
#include "restaurant/handheld/troca_handheld.h"
#include "restaurant/melv_arq.h"
#include "restaurant/telas/melvora_cancela_item.h"
#include "restaurant/telas/melvora_obs_cozinha.h"
#include "restaurant/telas/melvora_preconta.h"
#include "restaurant/telas/melvora_relatorio.h"
#include "restaurant/telas/melvora_transfere_item.h"
#include "restaurant/telas/melvora_troco.h"
#include "restaurant/telas/microterminal_gertec.h"
#include "restaurant/telas/microterminal_rodiri.h"
#include "restaurant/telas/microterminal_tr100.h"
#include "restaurant/telas/restaurante.h"
#include "restaurant/telas/vr_display_cozinha.h"
#include "shared/proceda.h"

// `FormProceda` is dereferenced here without a test, so it must already exist; the entries below
// that call this check it first. The reference returned is good only until LiberarMelvoraDb runs,
// so fetch it again rather than keep it.
TMelvoraDb& GarantirMelvoraDb() {
  if (!MelvoraDb) {
    MelvoraDb = new TMelvoraDb(*FormProceda);
    // Connected straight after creation, so that no caller gets a module whose print callbacks are
    // still unset.
    LigarImpressoesMelvora(*MelvoraDb);
    // It reads and writes through the hub: it goes with it (unless let go
    // before and another put in its place).
    FormProceda->AoEncerrar([feito = MelvoraDb] {
      // Only the addresses are compared: `feito` may already have been deleted by then and must
      // not be dereferenced.
      if (MelvoraDb == feito) LiberarMelvoraDb();
    });
  }
  return *MelvoraDb;
}

namespace {

// Null has two meanings here: a known driver that is not open, or a name that is not known.
// AbrirMicroTerminal tells them apart by trying the names again; FecharMicroTerminal treats both
// as nothing to close.
QWidget* microTerminalAberto(const QString& janela) {
  if (janela == QLatin1String("ROdiriTcpIp")) return ROdiriTcpIp.data();
  if (janela == QLatin1String("MicroTerminal485")) return MicroTerminal485.data();
  if (janela == QLatin1String("MicroterminalTr100")) return MicroterminalTr100.data();
  if (janela == QLatin1String("MicroTerminalGertec")) return MicroTerminalGertec.data();
  return nullptr;
}

}  // namespace

// True means the name is known, not that the driver runs: a start that threw an exception also
// ends in true.
bool AbrirMicroTerminal(const QString& janela) {
  if (QWidget* aberto = microTerminalAberto(janela)) {
    // The Gertec server's form is never shown: it is only brought forward.
    if (aberto == MicroTerminalGertec.data())
      aberto->raise();
    else
      aberto->showMinimized();
    return true;
  }
  // The new objects are not kept in a variable here; a later call finds a driver only through the
  // globals read by microTerminalAberto. When a constructor throws, the language itself frees the
  // memory of that `new`.
  try {
    if (janela == QLatin1String("ROdiriTcpIp"))
      (new TROdiriTcpIp)->showMinimized();
    else if (janela == QLatin1String("MicroTerminal485"))
      (new TMicroTerminal485)->showMinimized();
    else if (janela == QLatin1String("MicroterminalTr100"))
      (new TMicroterminalTr100)->showMinimized();
    else if (janela == QLatin1String("MicroTerminalGertec"))
      new TMicroTerminalGertec;
    else
      return false;
  } catch (const std::exception&) {
    // A driver that could not start leaves the workstation as it was.
  }
  return true;
}

bool FecharMicroTerminal(const QString& janela) {
  QWidget* aberto = microTerminalAberto(janela);
  if (!aberto) return false;
  // The answer of `close()` is not looked at, so true says that an open window was asked to close.
  aberto->close();
  return true;
}

// May be called at any time, even twice, since deleting a null pointer does nothing. Resetting the
// pointer lets the next GarantirMelvoraDb build a new module.
void LiberarMelvoraDb() {
  delete MelvoraDb;
  MelvoraDb = nullptr;
}

void LigarImpressoesMelvora(TMelvoraDb& db) {
  db.Impressoes.PreContaGenerica = [](const QString& mesa, const QString& pessoas, const QString& origem,
                                      const QString& impressora, const QString& papel, const QString& garcom) {
    // A form of its own for the print, not shown.
    const auto forma = std::make_unique<TMelvoraPreconta>();
    // The order differs from the callback's own: waiter and origin come before the people, and
    // printer and paper go last. The three empty strings hold the places of values a terminal does
    // not supply.
    forma->ImprimirPreContaGenerica(mesa, QString(), garcom, origem, pessoas, QString(), QString(), impressora, papel);
  };
  // The callbacks below keep this raw pointer and are stored in the same module's `Impressoes`.
  // They must not be copied to a place that outlives the module.
  TMelvoraDb* modulo = &db;
  db.Impressoes.CriaGrupoImpressao = [modulo](const QString& tipo, const QString& mesa, const QString& numero) {
    modulo->CriaGrupoImpressaoSalao(tipo, mesa, numero);
  };
  db.Impressoes.ImprimeCancelamento = [modulo](const QString& mesa, qint64 recno, const QString& codigo,
                                               const QString& qtde) {
    modulo->ImprimirCancelamento(mesa, QString::number(recno), codigo, qtde);
  };
  // Unlike the other three, this callback hands a result back to its caller.
  db.Impressoes.CancelamentoCozinha = [modulo](const QString& mesa, const QString& codigo, const QString& qtde) {
    return modulo->CancelarProdutoCozinhaTerminal(mesa, codigo, qtde);
  };
}

// The entries read their arguments with `value(i)`, which gives an empty string past the end of
// the list, so a caller may leave out trailing arguments.
void RegistrarModuloRestaurant(const DefinirEntrada& definir) {
  // The main menu's timers run the handheld rounds.
  RodadaPocket() = [] { return TTrocaHandheld(TTrocaHandheld::TVariante::Pocket).Rodada(); };
  // A new object is made for each round, so nothing held in the object itself carries over to the
  // next one.
  RodadaAndroid() = [] { return TTrocaHandheld(TTrocaHandheld::TVariante::Tablet).Rodada(); };
  definir(QStringLiteral("TMelvoraPreconta.Executar"), [](const QStringList& a) {
    if (!FormProceda) return false;
    auto* forma = new TMelvoraPreconta;
    // The true that follows says only that the dialog was run, not what the user did in it.
    forma->Executar(a.value(0), a.value(1), a.value(2), a.value(3), a.value(4), a.value(5), a.value(6));
    return true;
  });
  definir(QStringLiteral("TMelvoraTroco.Executar"), [](const QStringList& a) {
    if (!FormProceda) return false;
    (new TMelvoraTroco)->Executar(a.value(0));
    return true;
  });
  definir(QStringLiteral("TMelvoraRelatorio.Executar"), [](const QStringList& a) {
    if (!FormProceda) return false;
    (new TMelvoraRelatorio)->Executar(a.value(0), a.value(1), a.value(2));
    return true;
  });
  definir(QStringLiteral("TMelvoraObsCozinha.Executar"), [](const QStringList& a) {
    if (!FormProceda) return false;
    (new TMelvoraObsCozinha)->Executar(a.value(0));
    return true;
  });
  // The hall's item transfer: table, company, sale, record number,
  // quantity, description, code, waiter, client, mode ("salao", "fast").
  // True when the item moved (the destination in
  // `TMelvoraTransfereItem::UltimoDestino`).
  definir(QStringLiteral("TMelvoraTransfereItem.Executar"), [](const QStringList& a) {
    if (!FormProceda) return false;
    GarantirMelvoraDb();
    // Cleared first, so that a transfer given up does not leave the destination of an earlier one
    // to be read.
    TMelvoraTransfereItem::UltimoDestino.clear();
    // Executar fills this in, and any text at all counts as moved. Its argument order is not the
    // entry's: after the table and a blank come entries 6, 5, 4, 9, 8, 7, 3, 2 and 1.
    QString resultado;
    (new TMelvoraTransfereItem)
        ->Executar(a.value(0), QString(), a.value(6), a.value(5), a.value(4), a.value(9), a.value(8), a.value(7),
                   a.value(3), a.value(2), a.value(1), resultado);
    return !resultado.isEmpty();
  });
  // The hall's item cancellation: table (empty for a delivery order),
  // sale, quantity, description, record number, company. True ("ok") when
  // the dialog was shown.
  definir(QStringLiteral("TMelvoraCancelaItem.Executar"), [](const QStringList& a) {
    if (!FormProceda) return false;
    GarantirMelvoraDb();
    QString resultado;
    (new TMelvoraCancelaItem)
        ->Executar(a.value(0), a.value(1), a.value(5), a.value(4), a.value(3), a.value(2), resultado);
    // Stricter than the transfer: only the exact text "ok" gives true.
    return resultado == QLatin1String("ok");
  });
  definir(QStringLiteral("TVrDisplayCozinha"), [](const QStringList&) {
    if (!FormProceda) return false;
    return TVrDisplayCozinha::Abrir() != nullptr;
  });
  // This entry and the three after it ignore their arguments; whether a window came back decides
  // the answer.
  definir(QStringLiteral("TRestaurante.AtendimentoMesas"),
          [](const QStringList&) { return TRestaurante::AbrirMesas() != nullptr; });
  definir(QStringLiteral("TRestaurante.AtendimentoBalcao"),
          [](const QStringList&) { return TRestaurante::AbrirBalcao() != nullptr; });
  definir(QStringLiteral("TRestaurante.AtendimentoDelivery"),
          [](const QStringList&) { return TRestaurante::AbrirDelivery() != nullptr; });
  definir(QStringLiteral("TRestaurante.AtendimentoFastFood"),
          [](const QStringList&) { return TRestaurante::AbrirFastFood() != nullptr; });
}
