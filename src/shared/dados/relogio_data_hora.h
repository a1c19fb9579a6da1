// The monotonic clock of the hub's readings of the server's date and time,
// in milliseconds: the process's own unless set (a test moves a clock of its
// own instead of waiting for a second to pass).
#pragma once

#include <QtGlobal>
#include <functional>

std::function<qint64()>& RelogioDataHoraMs();
