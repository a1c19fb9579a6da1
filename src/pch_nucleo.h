// Precompiled header of the cores (rules and data classes): no widgets here.
#pragma once
#ifdef __cplusplus
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QDate>
#include <QDateTime>
#include <QByteArray>
#include <functional>
#include <memory>
#include <vector>
#endif
