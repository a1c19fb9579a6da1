#include "fiscal_printer/emulador/mp20fi32.h"

#include <QDir>
#include <QFile>
#include <cstring>

#include "fiscal_printer/emulador/ecf_emulada.h"
#include "fiscal_printer/emulador/fachada_ecf.h"

namespace {

QString g_pastaMp20;
bool g_portaMp20 = false;

constexpr int kMp20Ok = 0, kMp20SemResposta = 1, kMp20Recusa = 2;

int codigoMp20(bool ok) {
  const TEcfEmulada& e = EcfEmulada();
  if (e.SemResposta() || !e.Conectada() || !g_portaMp20) return kMp20SemResposta;
  return ok ? kMp20Ok : kMp20Recusa;
}

// The reply file's first line.
bool responderMp20(const QString& linha) {
  return FachadaEcf::gravarLinhas(QDir(Mp20fi32Pasta()).filePath(QStringLiteral("mp20fi.ret")), {linha});
}

// An amount of digits whose last two are the centavos; -1 when not one.
qint64 centavosMp20(const QString& digitos) {
  return FachadaEcf::DigitosEmCentavos(digitos.trimmed().toLatin1().constData(), 2);
}

// The printer takes a payment form by its description, programming it the
// first time it is named.
bool pagarMp20(const QString& forma, qint64 valor) {
  TEcfEmulada& e = EcfEmulada();
  if (forma.isEmpty() || valor <= 0) return false;
  if (!e.FormasPagamento().contains(forma, Qt::CaseInsensitive) && !e.ProgramarFormaPagamento(forma)) return false;
  if (e.Estado() == TEstadoCupom::Vendendo && !e.IniciarFechamento(0)) return false;
  return e.Pagar(forma, valor);
}

int itemMp20(const QStringList& p) {
  // code, description, rate, quantity, price, discount
  if (p.size() < 6) return kMp20Recusa;
  const QString q = p[3].trimmed();
  QString quantidade;
  if (q.size() == 4)
    quantidade = QString::number(q.toInt());
  else if (q.size() == 7)
    quantidade = QString::number(q.left(4).toInt()) + QLatin1Char(',') + q.mid(4);
  else
    return kMp20Recusa;
  TItemEcf item;
  const QByteArray c = p[0].trimmed().toLatin1(), d = p[1].trimmed().toLatin1(), a = p[2].trimmed().toLatin1(),
                   qt = quantidade.toLatin1(), v = p[4].trimmed().toLatin1();
  if (p[4].trimmed().size() != 8 || centavosMp20(p[5]) < 0 ||
      !FachadaEcf::ItemVendido(c.constData(), d.constData(), a.constData(), quantidade.contains(QLatin1Char(',')) ? "F" : "I",
                               qt.constData(), 2, v.constData(), item))
    return kMp20Recusa;
  item.Desconto = centavosMp20(p[5]);
  return codigoMp20(EcfEmulada().VenderItem(item));
}

// Dates ddmmyy, or reductions "00" + 4 digits.
int memoriaMp20(const QStringList& p) {
  if (p.size() < 3) return kMp20Recusa;
  const QString i = p[0].trimmed(), f = p[1].trimmed();
  const bool porData = !(i.size() == 6 && i.startsWith(QLatin1String("00")) && f.startsWith(QLatin1String("00")));
  const QByteArray a = (porData ? i : QString::number(i.toInt())).toLatin1(),
                   b = (porData ? f : QString::number(f.toInt())).toLatin1();
  if (porData && (!FachadaEcf::data(a.constData()).isValid() || !FachadaEcf::data(b.constData()).isValid()))
    return kMp20Recusa;
  return codigoMp20(!FachadaEcf::Memoria(a.constData(), b.constData(), porData).isEmpty());
}

}  // namespace

void Mp20fi32DefinirPasta(const QString& pasta) { g_pastaMp20 = pasta; }
QString Mp20fi32Pasta() { return g_pastaMp20.isEmpty() ? QDir::currentPath() : g_pastaMp20; }

QStringList& Mp20fi32Chamadas() {
  static QStringList chamadas;
  return chamadas;
}

int IniPortaStr(const char* porta) {
  Mp20fi32Chamadas() << QStringLiteral("IniPortaStr:") + QString::fromLatin1(porta);
  const QString p = QString::fromLatin1(porta).trimmed();
  if (p.isEmpty()) return 0;
  FachadaEcf::PortaConfigurada() = p;
  TEcfEmulada& e = EcfEmulada();
  g_portaMp20 = (e.Conectada() && e.Porta() == p) || e.Conectar(p);
  return g_portaMp20 ? 1 : 0;
}

int FechaPorta() {
  Mp20fi32Chamadas() << QStringLiteral("FechaPorta");
  const bool estava = g_portaMp20;
  g_portaMp20 = false;
  return estava ? 1 : 0;
}

int Status_Mp20FI(int& ack, int& st1, int& st2, int& st3) {
  const TEcfEmulada& e = EcfEmulada();
  const bool responde = g_portaMp20 && !e.SemResposta();
  ack = responde ? 6 : 0;
  st1 = responde ? e.St1(true) : 0;
  st2 = responde ? e.St2() : 0;
  st3 = 0;
  return responde ? 1 : 0;
}

int Le_Variaveis(char* buffer) {
  const TEcfEmulada& e = EcfEmulada();
  // The counters the library keeps after each command.
  const QString v = FachadaEcf::zeros(e.Coo(), 6) + FachadaEcf::zeros(e.Gnf(), 6) + FachadaEcf::zeros(e.Crz(), 4);
  std::memcpy(buffer, v.toLatin1().constData(), size_t(v.size()));
  return g_portaMp20 ? 1 : 0;
}

int FormataTX(const char* comando) {
  QString c = QString::fromLatin1(comando);
  Mp20fi32Chamadas() << QString(c).remove(QChar(27));
  // ESC "|nn|" ... ESC
  if (c.size() < 6 || c.front() != QChar(27) || c.back() != QChar(27)) return kMp20Recusa;
  c = c.mid(1, c.size() - 2);
  if (!c.startsWith(QLatin1Char('|'))) return kMp20Recusa;
  QStringList p = c.mid(1).split(QLatin1Char('|'));
  const QString n = p.takeFirst();
  if (!p.isEmpty() && p.last().isEmpty()) p.removeLast();
  TEcfEmulada& e = EcfEmulada();
  // The library opens the port it was given on its first command.
  if (!g_portaMp20) g_portaMp20 = FachadaEcf::porta();
  if (!g_portaMp20 || e.SemResposta() || !e.Conectada()) return kMp20SemResposta;
  if (e.CodigoForcado() || !e.Perguntar(QStringLiteral("FormataTX|") + n)) return codigoMp20(false);
  const QString a0 = p.value(0), a1 = p.value(1);
  switch (n.toInt()) {
    case 0: return codigoMp20(e.AbrirCupom());
    case 9: return itemMp20(p);
    case 31: return codigoMp20(a0.size() == 4 && e.CancelarItem(a0.toInt()));
    case 14: return codigoMp20(e.CancelarCupom());
    case 32: {
      const qint64 v = centavosMp20(a1);
      return codigoMp20(a0 == QLatin1String("d") && v >= 0 && e.IniciarFechamento(v));
    }
    case 33: return codigoMp20(pagarMp20(a0.trimmed(), centavosMp20(a1)));
    case 34: {
      QStringList linhas = c.mid(4).chopped(1).split(QStringLiteral("\r\n"));
      for (QString& l : linhas) l = l.trimmed();
      return codigoMp20(e.TerminarFechamento(linhas.join(QLatin1Char('\n')).trimmed()));
    }
    case 6: return codigoMp20(e.LeituraX());
    case 5: return codigoMp20(e.ReducaoZ());
    case 8: return memoriaMp20(p);
    case 25: {
      const qint64 v = centavosMp20(a1);
      if (v <= 0) return kMp20Recusa;
      if (a0 == QLatin1String("SA")) return codigoMp20(e.Sangria(v));
      if (a0 == QLatin1String("SU")) return codigoMp20(e.Suprimento(v, p.value(2).trimmed()));
      return kMp20Recusa;
    }
    case 22: return codigoMp20(a0 == QLatin1String("200"));
    case 16: return codigoMp20(e.Autenticar());
    case 66: {
      const QString forma = c.mid(4).trimmed();
      return codigoMp20(e.AbrirVinculado(forma, e.PagoNaForma(forma), QString()));
    }
    case 67: return codigoMp20(e.UsarVinculado(c.mid(4).remove(QLatin1Char('\n')).remove(QLatin1Char('\r'))));
    case 20: return codigoMp20(e.RelatorioGerencial(a0.trimmed()));
    case 21:
      if (e.VinculadoAberto()) return codigoMp20(e.FecharVinculado());
      return codigoMp20(e.RelatorioAberto() && e.FecharRelatorioGerencial());
    case 30: return codigoMp20(responderMp20(FachadaEcf::zeros(e.Coo(), 6)));
    case 35:
      if (a0 == QLatin1String("00")) return codigoMp20(responderMp20(e.NumeroSerie));
      if (a0 == QLatin1String("23")) return codigoMp20(responderMp20(e.Agora().toString(QStringLiteral("ddMMyyhhmm"))));
      return kMp20Recusa;
    default: return kMp20Recusa;
  }
}
