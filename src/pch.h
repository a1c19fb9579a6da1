// Precompiled header for every library of the program.
#pragma once
#ifdef __cplusplus
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QDate>
#include <QDateTime>
#include <QByteArray>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>
#endif
