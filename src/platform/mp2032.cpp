#include "platform/mp2032.h"

#include <QThread>
#include <algorithm>

#include "platform/impressora_raw.h"

namespace {

QString argumentosMp(std::initializer_list<QString> a) { return QStringList(a).join(QLatin1Char(',')); }

TRAWPrinter& impressoraMp() {
  static TRAWPrinter r;
  return r;
}

}  // namespace

TMp2032& Mp2032() {
  static TMp2032 mp;
  return mp;
}

void TMp2032::enviar(const QByteArray& bytes) {
  if (!m_aberta) return;
  impressoraMp().WriteBuffer(bytes.constData(), int(bytes.size()));
}

int TMp2032::ConfiguraModeloImpressora(int modelo) {
  Chamadas << QStringLiteral("ConfiguraModeloImpressora(%1)").arg(modelo);
  return FalharModelo ? 0 : 1;
}

int TMp2032::IniciaPorta(const QString& porta) {
  Chamadas << QStringLiteral("IniciaPorta(") + porta + QLatin1Char(')');
  m_porta = porta;
  TRAWPrinter& r = impressoraMp();
  r.PrinterName = porta.trimmed();
  if (r.PrinterName.isEmpty()) r.SetDefaultPrinter();
  m_aberta = r.BeginDoc();
  // ESC @: the printer reset.
  enviar(QByteArray("\x1b\x40", 2));
  return m_aberta ? 1 : 0;
}

int TMp2032::FechaPorta() {
  Chamadas << QStringLiteral("FechaPorta()");
  if (m_aberta) impressoraMp().EndDoc();
  m_aberta = false;
  return 1;
}

int TMp2032::FormataTX(const QString& texto, int tipoLetra, int italico, int sublinhado, int expandido, int negrito) {
  QString visivel = texto;
  visivel.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
  Chamadas << QStringLiteral("FormataTX(") + visivel + QLatin1Char(',') +
                  argumentosMp({QString::number(tipoLetra), QString::number(italico), QString::number(sublinhado),
                                QString::number(expandido), QString::number(negrito)}) +
                  QLatin1Char(')');
  QByteArray b;
  // ESC ! n: condensed (type 1), normal (2) or elite (3); bold 8; double width 32.
  char modo = tipoLetra == 1 ? 1 : 0;
  if (negrito) modo |= 8;
  if (expandido) modo |= 32;
  b.append("\x1b!", 2).append(modo);
  b.append(texto.toLatin1());
  enviar(b);
  return 1;
}

int TMp2032::ImprimeBmpEspecial(const QString& arquivo, int escalaX, int escalaY, int angulo) {
  Chamadas << QStringLiteral("ImprimeBmpEspecial(") + arquivo + QLatin1Char(',') +
                  argumentosMp({QString::number(escalaX), QString::number(escalaY), QString::number(angulo)}) +
                  QLatin1Char(')');
  return 1;
}

int TMp2032::ConfiguraCodigoBarras(int altura, int largura, int posicaoTexto, int fonte, int margem) {
  Chamadas << QStringLiteral("ConfiguraCodigoBarras(") +
                  argumentosMp({QString::number(altura), QString::number(largura), QString::number(posicaoTexto),
                                QString::number(fonte), QString::number(margem)}) +
                  QLatin1Char(')');
  m_alturaBarras = altura;
  m_larguraBarras = largura;
  m_posicaoTexto = posicaoTexto;
  return 1;
}

int TMp2032::ImprimeCodigoBarrasCODE39(const QString& codigo) {
  Chamadas << QStringLiteral("ImprimeCodigoBarrasCODE39(") + codigo + QLatin1Char(')');
  QByteArray b;
  // GS h, GS w, GS H, then GS k 4 (CODE 39) with the data ended by NUL.
  b.append("\x1dh", 2).append(char(m_alturaBarras));
  b.append("\x1dw", 2).append(char(std::max(2, m_larguraBarras + 1)));
  b.append("\x1dH", 2).append(char(m_posicaoTexto));
  b.append("\x1dk\x04", 3).append(codigo.toLatin1()).append('\0');
  enviar(b);
  return 1;
}

int TMp2032::AcionaGuilhotina(int modo) {
  Chamadas << QStringLiteral("AcionaGuilhotina(%1)").arg(modo);
  // ESC w: full cut (1), ESC m: partial.
  enviar(modo == 1 ? QByteArray("\x1bw", 2) : QByteArray("\x1bm", 2));
  return 1;
}

void TMp2032::Pausa(int milissegundos) {
  Chamadas << QStringLiteral("Pausa(%1)").arg(milissegundos);
  if (Esperar) QThread::msleep(ulong(milissegundos));
}
