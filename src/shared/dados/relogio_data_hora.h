// The clocks of the hub's readings of the server's date and time: the
// monotonic one, in milliseconds (the process's own unless set: a test moves
// a clock of its own instead of waiting for a second to pass), and the
// server's date and time themselves (the server's unless set: a test sets
// the shop's day back to make an earlier day's sale through the windows).
#pragma once

#include <QDateTime>
#include <QtGlobal>
#include <functional>

std::function<qint64()>& RelogioDataHoraMs();
std::function<QDateTime()>& RelogioServidor();
