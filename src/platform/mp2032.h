// The Bematech MP-2100 TH thermal printer's maker library (MP2032.DLL), as
// the entry ticket drives it: a stand-in of our own that records each call
// with its arguments and sends the text, the CODE 39 barcode and the cut as
// ESC/POS bytes to the raw printer named by the port (on Linux the port is
// a printer of the system, a file printer in tests). The pictures are
// recorded only. `FalharModelo` makes the model call fail, as a library
// that is missing or of another version does.
#pragma once

#include <QString>
#include <QStringList>

class TMp2032 {
public:
  // 1 when the model was taken, 0 when it failed.
  int ConfiguraModeloImpressora(int modelo);
  int IniciaPorta(const QString& porta);
  int FechaPorta();
  int FormataTX(const QString& texto, int tipoLetra, int italico, int sublinhado, int expandido, int negrito);
  int ImprimeBmpEspecial(const QString& arquivo, int escalaX, int escalaY, int angulo);
  int ConfiguraCodigoBarras(int altura, int largura, int posicaoTexto, int fonte, int margem);
  int ImprimeCodigoBarrasCODE39(const QString& codigo);
  int AcionaGuilhotina(int modo);
  // The pause between tickets (the paper settles after a cut); recorded, and
  // waited only when `Esperar` is on.
  void Pausa(int milissegundos);

  // Every call, "Nome(arg1,arg2,...)", in order.
  QStringList Chamadas;
  bool FalharModelo = false;
  bool Esperar = true;

private:
  QString m_porta;
  bool m_aberta = false;
  int m_alturaBarras = 162, m_larguraBarras = 3, m_posicaoTexto = 0;
  void enviar(const QByteArray& bytes);
};

// The program's one instance.
TMp2032& Mp2032();
