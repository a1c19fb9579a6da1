#include "shared/dados/notificador.h"

TNotificador& Notificador() {
  static TNotificador notificador;
  return notificador;
}

QString Notificar(const QString& texto, const QString& titulo, const QString& tipo, int cor) {
  const TNotificador& n = Notificador();
  return n.Mensagem ? n.Mensagem(texto, titulo, tipo, cor) : QStringLiteral("NAO");
}

void NotificarAviso(const QString& texto) {
  if (Notificador().Aviso) Notificador().Aviso(texto);
}

void NotificarEspera(bool ligada) {
  if (Notificador().Espera) Notificador().Espera(ligada);
}

void ProcessarEventosPendentes() {
  if (Notificador().Eventos) Notificador().Eventos();
}
