// The devices of the register: the serial barcode reader (the port
// component `ComPort1` or the reader thread of the "Symbol LS7708" model)
// and the scale of the terminal's model, read by its library or, for the
// "C&F P15", by the register itself over the serial port `CommBalanca`.
#include <QLabel>
#include <QLineEdit>
#include <QSerialPort>

#include "platform/balanca_emulada.h"
#include "platform/leitor_serial.h"
#include "platform/porta_serial.h"
#include "pos/regras/balanca_caixa.h"
#include "pos/regras/leitor_caixa.h"
#include "pos/telas/balanca_tela.h"
#include "pos/telas/balcao.h"
#include "pos/telas/porta_leitor.h"
#include "shared/dados/configuracao.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"

namespace {

const QString kModeloLeitorThread = QStringLiteral("Symbol LS7708");

// The scale state of the program run: the Filizola library's handle and the
// weight format of the "Filizola BPS15" (built at its first reading).
std::uint32_t HandleBalancaFilizola = 0;
QString MascaraPeso;

void avisoBalanca(const QString& texto) { MostrarMensagem(texto, QStringLiteral("Atenção"), QStringLiteral("OK")); }

// These models are read through the handle that `AttachScale` fills. "Filizola BPS15" is left out
// on purpose: it goes through `InicializaLeitura` and `ObtemInformacao` instead.
bool filizolaAttach(const QString& modelo) {
  return modelo == QLatin1String("Filizola BP15") || modelo == QLatin1String("Filizola MF-C 30");
}


}  // namespace

// ---------------------------------------------------------------------------
// Barcode reader

bool TBalcao::AbrirPortaLeitorSerial(const QString& porta) {
  // Created at the first opening and kept, so later openings reuse the same object and its
  // hand-over callback.
  if (!LeitorSerialThread)
    LeitorSerialThread = new TMultlinha(
        [this](const QString& texto) {
          // The hand-over: the field takes what was gathered and Enter is
          // pressed on the control that has the focus.
          DEntrada->setText(texto);
          PostarEnter(DEntrada);
        },
        this);
  if (LeitorSerialThread->Abrir(porta)) return true;
  MostrarMensagem(apelido() + QStringLiteral(", Um outro programa já está usando a porta, ou a mesma não existe"),
                  QStringLiteral("Atenção"), QStringLiteral("OK"));
  TFormProceda::FocaControle(DEntrada);
  return false;
}

void TBalcao::FecharPortaLeitorSerial() {
  if (LeitorSerialThread) LeitorSerialThread->Fechar();
}

bool TBalcao::ConfigurarComPort1() {
  const TAjustesTerminalCaixa& a = m_config.Ajustes;
  ComPort1 = AjustarPortaLeitor(ComPort1, this, a.LeitorPorta, a.LeitorBaudrate, a.LeitorDataBits, a.LeitorStopBits,
                                [this] { ComPort1RxChar(); });
  // The next receive event counts as the first of a pair, whatever the port received before it was
  // set up again.
  m_marcaParLeitor = false;
  // The reader thread's model is read by the thread alone.
  if (a.LeitorSerial.trimmed().isEmpty() || a.LeitorSerial == kModeloLeitorThread) return true;
  if (ComPort1->open(QIODevice::ReadOnly)) return true;
  MostrarMensagem(apelido() + QStringLiteral(", não foi possível abrir a porta [") + a.LeitorPorta +
                      QStringLiteral("]: ") + ComPort1->errorString(),
                  QStringLiteral("Atenção"), QStringLiteral("ERRO"));
  return false;
}

void TBalcao::ComPort1RxChar() {
  // Each event appends to what the field already holds, because one code can arrive in pieces:
  // "7891" followed by "0003" is joined as "78910003" before the clean-up.
  if (!ComPort1) return;
  const QString lido = QString::fromLatin1(ComPort1->readAll());
  DEntrada->setText(RotinasTexto::TiraEspacos(TextoLidoLeitor(DEntrada->text() + lido)));
  // Every second receive event enters the field.
  if (!m_marcaParLeitor) {
    // The first event of a pair only leaves its text in the field; the Enter waits for the second.
    m_marcaParLeitor = true;
    return;
  }
  m_marcaParLeitor = false;
  QChar enter(QLatin1Char('\r'));
  // The key handler is called directly here, whereas the reader thread posts an Enter.
  DEntradaKeyPress(DEntrada, enter);
}

// ---------------------------------------------------------------------------
// Scale

void TBalcao::InicializaBalanca() {
  const QString modelo = m_config.Ajustes.Balanca;
  if (filizolaAttach(modelo)) {
    // A negative result is a failure and is only reported; zero or more leaves the handle ready
    // for `PesoBalanca`.
    const int r = AttachScale(&HandleBalancaFilizola, PortaBalanca, 2400, 7, 2, 2);
    if (r < 0) avisoBalanca(apelido() + TextoErroConexaoBalanca(r));
  } else if (modelo == QLatin1String("Filizola BPS15")) {
    InicializaLeitura(0);
    TempoBalanca.start();
    // `ObtemConfiguracoes`: the scale's parameters and name are asked.
    int modeloBalanca = 0, capacidade = 0, divisao = 0;
    // The name is asked by the model number that the first call fills in, so it is skipped when
    // the parameters could not be read.
    if (ObtemParametrosBalanca(0, modeloBalanca, capacidade, divisao)) ObtemNomeBalanca(modeloBalanca);
  } else if (modelo == QLatin1String("Toledo")) {
    // A result of 1 means open. The Toledo readings call `AbrePorta` again before each weight, so
    // a failure here does not stop later attempts.
    if (AbrePorta(PortaBalanca, BalancaBaudrate, BalancaDataBits, BalancaParity) != 1)
      avisoBalanca(QStringLiteral("Falha na Abertura da Porta da Balança!!!"));
  } else if (modelo == QLatin1String("C&F P15")) {
    // The port and its handlers are made once; a repeated call only opens the port again. An empty
    // text from `AbrirPortaCeF` means success.
    if (!CommBalanca) {
      CommBalanca = CriarPortaCeF(this);
      CommBalanca->OnRxChar = [this](TCustomComm*, int n) { CommBalancaRxChar(n); };
      CommBalanca->OnError = [this](TCustomComm*, int erros) { CommBalancaError(erros); };
    }
    const QString falha = AbrirPortaCeF(*CommBalanca, PortaBalanca);
    if (!falha.isEmpty()) recusar(falha, QStringLiteral("Atenção"), QStringLiteral("ERRO"));
  }
}

QString TBalcao::PesoBalanca(const QString&) { return LeituraFilizolaBalanca(HandleBalancaFilizola, apelido()); }

// Gives the weight in kilograms from a reading in grams, so 1250 becomes 1.25; 0 stands for no
// usable weight. "C&F P15" falls through to 0, since its weight arrives by serial events and is
// kept in `PesoLiquido`.
double TBalcao::PesoDaEntrada(const QString& modelo) {
  if (filizolaAttach(modelo)) {
    if (RotinasNumero::TextoParaInteiro(PesoBalanca(modelo)) <= 0) return 0;
    return double(RotinasNumero::TextoParaInteiro(PesoBalanca(modelo))) / 1000.0;
  }
  if (modelo == QLatin1String("Filizola BPS15")) return double(ObtemInformacao(0, 1)) / 1000.0;
  if (modelo == QLatin1String("Toledo")) {
    if (AbrePorta(PortaBalanca, BalancaBaudrate, BalancaDataBits, BalancaParity) != 1) {
      avisoBalanca(QStringLiteral("Falha na Abertura da Porta da Balança !!!"));
      return 0;
    }
    QString buffer;
    if (PegaPeso(0, buffer, hub().PastaPrograma() + QStringLiteral("/Txt/")) != 1) {
      // The failure is shown in the label while the caller just receives 0, as with an empty
      // scale.
      PesoLiquido->setText(QStringLiteral("Erro!"));
      return 0;
    }
    PesoLiquido->setText(buffer);
    const qint64 gramas = RotinasNumero::TextoParaInteiro(buffer);
    return gramas > 0 ? double(gramas) / 1000.0 : 0;
  }
  return 0;
}

// Each tick shows the current weight and offers it to `m_pesagemAutomatica`, which decides whether
// an item is launched. The label must be written before `BotaoBalanca` runs, because the quantity
// is read back from it. "Filizola BPS15" is only displayed.
void TBalcao::TempoBalancaTimer() {
  const QString modelo = m_config.Ajustes.Balanca;
  if (filizolaAttach(modelo)) {
    const qint64 gramas = RotinasNumero::TextoParaInteiro(PesoBalanca(modelo));
    // A zero or negative reading leaves the last weight on the label but is still passed to
    // `Lancar` below.
    if (gramas > 0) PesoLiquido->setText(QuilosDeGramas(gramas));
    if (m_pesagemAutomatica.Lancar(double(gramas) / 1000.0)) BotaoBalanca();
  } else if (modelo == QLatin1String("Toledo")) {
    if (AbrePorta(PortaBalanca, BalancaBaudrate, BalancaDataBits, BalancaParity) != 1) {
      avisoBalanca(QStringLiteral("Falha na Abertura da Porta da Balança !!!"));
      return;
    }
    QString buffer;
    if (PegaPeso(0, buffer, hub().PastaPrograma() + QStringLiteral("/Txt/")) != 1) {
      PesoLiquido->setText(QStringLiteral("Erro!"));
      // A failed reading leaves before `Lancar`, so an error is never taken for an emptied scale.
      return;
    }
    const qint64 gramas = RotinasNumero::TextoParaInteiro(buffer);
    PesoLiquido->setText(gramas > 0 ? QuilosDeGramas(gramas) : buffer);
    // One item per weight put on the scale, armed again at zero.
    if (m_pesagemAutomatica.Lancar(double(gramas) / 1000.0)) BotaoBalanca();
  } else if (modelo == QLatin1String("Filizola BPS15")) {
    const QString texto = LeituraBps15Balanca(MascaraPeso);
    // An empty text means nothing new to show, and the previous weight stays.
    if (!texto.isEmpty()) PesoLiquido->setText(texto);
  } else if (modelo == QLatin1String("C&F P15")) {
    // Here the label is the hand-over between the serial handler, which writes the weight, and
    // this timer, which consumes it. Zero is not offered to `Lancar`; the rearming comes from a
    // zero frame in `CommBalancaRxChar`.
    if (PesoLiquido->text() != QLatin1String("0,000") &&
        m_pesagemAutomatica.Lancar(RotinasNumero::TextoParaValor(PesoLiquido->text())))
      BotaoBalanca();
    // Reset at each tick, so a weight counts only if a frame brought it since the previous one.
    PesoLiquido->setText(QStringLiteral("0,000"));
  }
}

void TBalcao::BotaoBalanca() {
  // The label's text becomes the quantity, "1,250" giving 1.25, and has to be set before the
  // configured code is launched.
  QtdeMultiplicar = RotinasNumero::TextoParaValor(PesoLiquido->text());
  LancarTexto(m_config.Ajustes.CodigoPesagemAutomatico);
}

// Bytes gather in `m_quadroBalanca` until a carriage return ends the frame. The buffer is a member
// because a frame may be split over several events, and one event may also carry more than one
// frame.
void TBalcao::CommBalancaRxChar(int) {
  if (!CommBalanca) return;
  QByteArray lidos;
  if (!LerPortaCeF(*CommBalanca, apelido(), lidos)) return;
  for (const char c : lidos) {
    // Skipping the line feed keeps a CR LF ending from putting a stray character at the start of
    // the next frame.
    if (c == 0 || c == '\n') continue;
    if (c != '\r') {
      m_quadroBalanca += QChar::fromLatin1(c);
      continue;
    }
    // Only frames containing "N0" change the weight; others are dropped by the clear below.
    if (m_quadroBalanca.contains(QLatin1String("N0"))) {
      // The 'L' value is preferred, with 'B' as the fallback when it reads zero. The automatic
      // weighing is therefore rearmed only when both are zero.
      QString peso = PesoDoQuadro(m_quadroBalanca, QLatin1Char('L'));
      if (RotinasNumero::TextoParaValor(peso) == 0) peso = PesoDoQuadro(m_quadroBalanca, QLatin1Char('B'));
      PesoLiquido->setText(peso);
      if (RotinasNumero::TextoParaValor(peso) == 0) m_pesagemAutomatica.Rearmar();
    }
    m_quadroBalanca.clear();
  }
}

// Line errors are only reported; the port stays as it is and a partly received frame is kept.
void TBalcao::CommBalancaError(int erros) {
  avisoBalanca(apelido() + QStringLiteral(", ") + TextoErroLinhaBalanca(erros));
}
