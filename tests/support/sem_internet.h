// The hub's internet test pointed at a loopback port nobody listens on, with
// the option that makes every check test it: the internet is "down".
#pragma once

#include <QTcpServer>

#include "shared/proceda.h"

inline void DesligarInternetTeste(TFormProceda& hub) {
  QTcpServer fechado;
  fechado.listen(QHostAddress::LocalHost);
  hub.SiteInternet = QStringLiteral("127.0.0.1");
  hub.PortaSiteInternet = fechado.serverPort();
  fechado.close();
  hub.ListaConfigRede = QStringList{QStringLiteral("testeinternetligada")};
}
