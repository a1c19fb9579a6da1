// The counter station's scale and barcode reader port: the scale read at
// every tick of `TempoBalanca` by its model (the Filizola and Toledo
// libraries, the "C&F P15" frames on its serial port), the automatic
// weighing product taken with the weight, and the reader's text on
// `ComPort1` entered every second reception.
#include <QLabel>
#include <QLineEdit>
#include <QSerialPort>

#include "platform/balanca_emulada.h"
#include "platform/porta_serial.h"
#include "pos/regras/balanca_balcao.h"
#include "pos/regras/balanca_caixa.h"
#include "pos/regras/leitor_caixa.h"
#include "pos/telas/balanca_tela.h"
#include "pos/telas/caixa_balcao.h"
#include "shared/dados/configuracao.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"

namespace {

void avisoBalancaBalcao(const QString& texto) { MostrarMensagem(texto, kAtencao, QStringLiteral("OK")); }

bool filizolaLeituraBalcao(const QString& modelo) {
  return modelo == QLatin1String("Filizola BP15") || modelo == QLatin1String("Filizola MF-C 30");
}

// The weight format of the "Filizola BPS15", built at its first reading.
QString MascaraPesoBalcao;

}  // namespace

QString TCaixaBalcao::PesoBalanca(const QString&) { return LeituraFilizolaBalanca(0, AtalhosHub::apelido()); }

void TCaixaBalcao::TempoBalancaTimer() {
  const QString modelo = Balanca;
  if (filizolaLeituraBalcao(modelo)) {
    const qint64 gramas = RotinasNumero::TextoParaInteiro(PesoBalanca(modelo));
    if (gramas > 0) {
      // The weight taken is the one shown.
      PesoLiquido->setText(QuilosDeGramas(gramas));
      Button1Click();
    }
  } else if (modelo == QLatin1String("Toledo")) {
    if (AbrePorta(PortaBalanca, BalancaBaudrate, BalancaDataBits, BalancaParity) != 1)
      avisoBalancaBalcao(QStringLiteral("Falha na Abertura da Porta da Balança !!!"));
    QString buffer;
    if (PegaPeso(0, buffer, FormProceda->PastaPrograma() + QStringLiteral("/Txt/")) != 1) {
      PesoLiquido->setText(QStringLiteral("Erro!"));
      return;
    }
    const TLeituraToledoBalcao l = LeituraToledoBalcao(PesoLiquido->text(), m_ultimoPesoToledo, buffer);
    PesoLiquido->setText(l.Mostrar);
    if (l.Lancar) Button1Click();
  } else if (modelo == QLatin1String("Filizola BPS15")) {
    const QString texto = LeituraBps15Balanca(MascaraPesoBalcao);
    if (!texto.isEmpty()) PesoLiquido->setText(texto);
  } else if (modelo == QLatin1String("C&F P15")) {
    if (PesoLiquido->text() != QLatin1String("0,000")) Button1Click();
    PesoLiquido->setText(QStringLiteral("0,000"));
  }
}

void TCaixaBalcao::abrirPortaBalanca() {
  if (!CommBalanca) {
    CommBalanca = CriarPortaCeF(this);
    CommBalanca->OnRxChar = [this](TCustomComm*, int) {
      QByteArray lidos;
      if (LerPortaCeF(*CommBalanca, AtalhosHub::apelido(), lidos)) CommBalancaRxChar(lidos);
    };
    CommBalanca->OnError = [this](TCustomComm*, int erros) { CommBalancaError(erros); };
  }
  const QString falha = AbrirPortaCeF(*CommBalanca, PortaBalanca);
  if (!falha.isEmpty()) MostrarMensagem(falha, kAtencao, QStringLiteral("ERRO"));
}

void TCaixaBalcao::CommBalancaRxChar(const QByteArray& recebido) {
  // A frame of the net weight: the net, or the gross when the net is 0.
  for (const QString& quadro : QuadrosBalanca(m_quadroBalanca, recebido)) {
    const QString peso = PesoQuadroN0(quadro, &PesoQuadroBalcao);
    if (!peso.isEmpty()) PesoLiquido->setText(peso);
  }
}

void TCaixaBalcao::CommBalancaError(int erros) {
  const QString texto = TextoErroLinhaBalanca(erros);
  if (!texto.isEmpty()) avisoBalancaBalcao(AtalhosHub::apelido() + QStringLiteral(", ") + texto);
}

void TCaixaBalcao::ComPort1RxChar(const QString& recebido) {
  DEntrada->setText(RotinasTexto::TiraEspacos(TextoLidoLeitor(DEntrada->text() + recebido)));
  // Every second reception enters what was gathered.
  if (!m_meiaLeitura) {
    m_meiaLeitura = true;
    return;
  }
  m_meiaLeitura = false;
  QChar enter(QLatin1Char('\r'));
  DEntradaKeyPress(enter);
}

void TCaixaBalcao::abrirComPort1() {
  if (!ComPort1) {
    ComPort1 = new QSerialPort(this);
    ComPort1->setParity(QSerialPort::NoParity);
    ComPort1->setFlowControl(QSerialPort::NoFlowControl);
    connect(ComPort1, &QSerialPort::readyRead, this,
            [this] { ComPort1RxChar(QString::fromLatin1(ComPort1->readAll())); });
  }
  if (ComPort1->isOpen()) ComPort1->close();
  m_meiaLeitura = false;
  const TAjustesBalcao& a = m_ajustes;
  ComPort1->setPortName(CaminhoPortaSerial(a.LeitorPorta.trimmed().isEmpty() ? QStringLiteral("COM3") : a.LeitorPorta));
  ComPort1->setBaudRate(::VelocidadeLeitor(a.LeitorBaudrate, 9600));
  ComPort1->setDataBits(QSerialPort::DataBits(DataBitsLeitor(a.LeitorDataBits, 8)));
  ComPort1->setStopBits(QSerialPort::StopBits(StopBitsLeitor(a.LeitorStopBits, 1)));
  if (!ComPort1->open(QIODevice::ReadOnly))
    MostrarMensagem(QStringLiteral("Um outro programa já está usando a porta, ou a mesma não existe!"), kAtencao,
                    QStringLiteral("OK"));
}
