// Devices of the restaurant and field-sales modules that this platform does
// not drive yet: the handheld exchanges' rounds (until their module sets
// them) and the tablet exchange form. Each stand-in records every call in
// ChamadasDispositivos(), so the screens that start and stop them can be
// followed; none of them talks to a device.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// Every call, in order, as "<device>.<operation>".
QStringList& ChamadasDispositivos();

// One round of the older handheld exchange and of the Android one: the
// round the restaurant module sets at start-up (unset: only recorded).
// False when the round failed (the user was told).
bool ProcessarArquivosPocket();
bool ProcessarArquivosAndroid();
std::function<bool()>& RodadaPocket();
std::function<bool()>& RodadaAndroid();

// The field-sales tablet exchange form; creating it starts its polling.
// The exchange module sets the two entries below at start-up; the calls are
// recorded whether set or not.
void CriarFrmTablet();
// Frees the tablet form (the login window opens); nothing when none exists.
void LiberarFrmTablet();
std::function<void()>& CriacaoFrmTablet();
std::function<void()>& LiberacaoFrmTablet();

// Forgets every state and call (a new run).
void ReiniciarDispositivos();
