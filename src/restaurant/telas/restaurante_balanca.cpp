// The hall's scale: opened by its model at the configuration load, read at
// every tick of `TempoBalanca` (the Filizola and Toledo libraries, the
// "C&F P15" frames on its serial port), and the weight posted with the
// automatic weighing product on the table in focus.
#include <QLabel>
#include <QLineEdit>

#include "platform/balanca_emulada.h"
#include "platform/porta_serial.h"
#include "pos/regras/balanca_balcao.h"
#include "pos/regras/balanca_caixa.h"
#include "pos/telas/balanca_tela.h"
#include "restaurant/telas/restaurante.h"
#include "shared/dados/configuracao.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"

using AtalhosHub::apelido;
using AtalhosHub::hub;

namespace {

bool filizolaSalao(const QString& modelo) {
  return modelo == QLatin1String("Filizola BP15") || modelo == QLatin1String("Filizola MF-C 30");
}

void avisoBalancaSalao(const QString& texto) { MostrarMensagem(texto, kAtencao, QStringLiteral("OK")); }

}  // namespace

void TRestaurante::AbrirBalanca() {
  const auto& t = Configuracao().Terminal;
  if (filizolaSalao(t.Balanca)) {
    const int r = AttachScale(&m_handleBalanca, t.PortaBalanca, 2400, 7, 2, 2);
    if (r < 0) avisoBalancaSalao(apelido() + TextoErroConexaoBalanca(r));
  } else if (t.Balanca == QLatin1String("C&F P15")) {
    if (!CommBalanca) {
      CommBalanca = CriarPortaCeF(this);
      CommBalanca->OnRxChar = [this](TCustomComm*, int) {
        QByteArray lidos;
        if (LerPortaCeF(*CommBalanca, apelido(), lidos)) CommBalancaRxChar(lidos);
      };
      CommBalanca->OnError = [this](TCustomComm*, int erros) { CommBalancaError(erros); };
    }
    const QString falha = AbrirPortaCeF(*CommBalanca, t.PortaBalanca);
    if (!falha.isEmpty()) avisoBalancaSalao(falha);
  }
}

QString TRestaurante::PesoBalanca(const QString&) { return LeituraFilizolaBalanca(m_handleBalanca, apelido()); }

void TRestaurante::TempoBalancaTimer(QObject* chamador) {
  const auto& t = Configuracao().Terminal;
  const bool doTimer = chamador == &TempoBalanca;
  if (filizolaSalao(t.Balanca)) {
    const qint64 gramas = RotinasNumero::TextoParaInteiro(PesoBalanca(t.Balanca));
    if (gramas <= 0) return;
    // The reading reaches the weight panel, so the posting takes this weight.
    PesoLiquido->setText(RotinasNumero::TextoSimples(double(gramas) / 1000.0, 3));
    if (doTimer) PesoConstante();
  } else if (t.Balanca == QLatin1String("Toledo")) {
    if (AbrePorta(t.PortaBalanca, t.BalancaBaudrate, t.BalancaDataBits, t.BalancaParity) != 1)
      avisoBalancaSalao(QStringLiteral("Falha na Abertura da Porta da Balança !!!"));
    QString buffer;
    if (PegaPeso(0, buffer, hub().PastaPrograma() + QStringLiteral("/Txt/")) != 1) {
      PesoLiquido->setText(QStringLiteral("Erro!"));
      return;
    }
    const TLeituraToledoBalcao l = LeituraToledoBalcao(PesoLiquido->text(), m_ultimoPesoToledo, buffer);
    PesoLiquido->setText(l.Mostrar);
    if (l.Lancar && doTimer) PesoConstante();
  } else if (t.Balanca == QLatin1String("C&F P15")) {
    if (PesoLiquido->text() != QLatin1String("0,000")) PesoConstante();
    PesoLiquido->setText(QStringLiteral("0,000"));
  }
}

QString TRestaurante::GetPeso(const QString& quadro, QChar letra) { return PesoDoQuadro(quadro, letra); }

void TRestaurante::CommBalancaRxChar(const QByteArray& recebido) {
  for (const QString& quadro : QuadrosBalanca(m_quadroBalanca, recebido)) {
    const QString peso = PesoQuadroN0(quadro, &TRestaurante::GetPeso);
    if (!peso.isEmpty()) PesoLiquido->setText(peso);
  }
}

void TRestaurante::CommBalancaError(int erros) {
  for (const QString& texto : TextosErroLinhaBalanca(erros)) avisoBalancaSalao(texto);
}

void TRestaurante::PesoConstante() {
  if (m_ajustes.AtivarBalanca && !ModoBalcao) {
    if (MesaFocada().trimmed().isEmpty()) {
      DbMesa->setText(QStringLiteral("001"));
      if (!DbMesaSaida()) return;
    } else {
      DbMesa->setText(MesaFocada());
    }
    DefinirDbPessoas(QStringLiteral("1"));
    QtdeProdutos->setText(PesoLiquido->text());
    DEntrada->setText(m_ajustes.CodigoPesagemAutomatico);
    LancarProduto();
  } else {
    QtdeProdutos->setText(PesoLiquido->text());
  }
}

std::optional<double> TRestaurante::PesoParaItem() {
  const QString modelo = Configuracao().Terminal.Balanca.trimmed();
  if (modelo.isEmpty()) return std::nullopt;
  double peso = 0;
  if (modelo == QLatin1String("C&F P15")) {
    // The serial scale's weight is the last frame shown; the item takes it.
    peso = RotinasNumero::TextoParaValor(PesoLiquido->text());
    if (peso > 0) PesoLiquido->setText(QStringLiteral("0,000"));
  } else {
    // A Filizola reading of nothing leaves the panel as it was: no earlier
    // weight is taken for this one.
    if (filizolaSalao(modelo)) PesoLiquido->setText(QStringLiteral("0,000"));
    TempoBalancaTimer(nullptr);
    peso = RotinasNumero::TextoParaValor(PesoLiquido->text());
  }
  if (peso > 0) return peso;
  return std::nullopt;
}
