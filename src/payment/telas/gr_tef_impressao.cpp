// The card receipt on the fiscal printer, with the input block, and the
// trouble dialogues when the printer stops.
#include <QApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "fiscal_printer/gr_imp_fiscal.h"
#include "payment/telas/gr_tef.h"
#include "payment/telas/gr_tef_interno.h"
#include "platform/aplicacao.h"
#include "platform/bloqueio_entrada.h"
#include "schema/carga_configuracao.h"
#include "shared/mensagem.h"
#include "shared/rotinas_data.h"
#include "shared/rotinas_texto.h"

using namespace TefInterno;

// ---------------------------------------------------------------------------
// Input block

TGrTefBloqueio::TGrTefBloqueio(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setAttribute(Qt::WA_TranslucentBackground);
  setGeometry(-10, -10, 0, 0);
}

TGrTefBloqueio::~TGrTefBloqueio() = default;

void TGrTefBloqueio::keyPressEvent(QKeyEvent* evento) { evento->accept(); }
void TGrTefBloqueio::keyReleaseEvent(QKeyEvent* evento) { evento->accept(); }

void TGrTef::BloqueiaEntrada(bool Ativar) {
  if (Ativar) {
    m_bloqueio.reset();
    m_bloqueio = std::make_unique<TGrTefBloqueio>();
    m_bloqueio->show();
    BloquearEntradaSistema(true);
    return;
  }
  BloquearEntradaSistema(false);
  m_bloqueio.reset();
}

// ---------------------------------------------------------------------------
// Printing

namespace {

bool grupoA(const QString& rede) {
  return rede == QLatin1String("AMEX") || rede == QLatin1String("VISANET") || rede == QLatin1String("VISA") ||
         rede == QLatin1String("REDECARD");
}

bool grupoB(const QString& rede) {
  return rede == QLatin1String("TECBAN") || rede == QLatin1String("HCARD") || rede == QLatin1String("HIPERCARD");
}

QString agoraTexto() { return QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")); }

// Waits until the printer answers without paper end (up to the time set).
void esperarImpressora(TGrImpFiscal* f) {
  const qint64 inicio = AgoraMs();
  const int limite = AjustesTef().LimiteImpressoraMs;
  while (!f->VerificaImpressoraLigada() || f->FimDePapel()) {
    Aviso(QStringLiteral("Aguardando impressora ser ligada!"));
    if (limite > 0 && AgoraMs() - inicio >= limite) break;
    PausarTef(qMin(AjustesTef().PausaLongaMs, limite > 0 ? limite : AjustesTef().PausaLongaMs));
  }
  Aviso(QString());
}

}  // namespace

void TGrTef::imprimirTexto(const QString& texto, bool vinculado) {
  if (vinculado) GrImpFiscal->UsaComprovanteNaoFiscalVinculado(texto);
  else GrImpFiscal->RelatorioGerencialTef(texto);
}

bool TGrTef::dialogoA(bool vinculado, bool ManterAberto, bool& resultado) {
  TGrImpFiscal* f = GrImpFiscal;
  BloqueiaEntrada(false);
  const QString resposta = MostrarMensagem(QStringLiteral("Impressora não responde, tentar novamente ? SIM ou NÃO"),
                                           QStringLiteral("Final de Papel"), QStringLiteral("?"), 0,
                                           CorMensagem::Amarelo);
  if (resposta == QLatin1String("SIM")) {
    BloqueiaEntrada(true);
    for (int n = 5; n >= 0 && !f->VerificaImpressoraLigada(); --n) {
      Aviso(QStringLiteral("Aguardando impressora ser ligada, Tentativas de Comunicação [%1]").arg(n));
      PausarTef(AjustesTef().PausaLongaMs);
    }
    Aviso(QString());
    if (f->CupomNaoFiscalAberto()) {
      if (vinculado) {
        if (!ManterAberto) f->FechaComprovanteNaoFiscalVinculado();
      } else {
        f->FechaRelatorioGerencial();
      }
    }
    return true;
  }
  PnVendaCartao->hide();
  GeraNaoConfirmacao();
  LerRespostaTEF();
  MostrarMensagem(MensagemCancelamentoTef(EdNomeRede->text(), EdNumeroTransacao->text(), ValorVenda->text()),
                  QStringLiteral("Atenção!"), QStringLiteral("ERRO"));
  resultado = false;
  esperarImpressora(f);
  if (f->CupomNaoFiscalAberto()) {
    if (!vinculado) f->FechaRelatorioGerencial();
    else if (!ManterAberto) f->FechaComprovanteNaoFiscalVinculado();
  }
  m_abandonado = true;
  return false;
}

bool TGrTef::dialogoB(bool ManterAberto, bool& resultado) {
  TGrImpFiscal* f = GrImpFiscal;
  const QString pergunta =
      f->FimDePapel()
          ? QStringLiteral("FIM DE PAPEL NA IMPRESSORA FISCAL. FAVOR TROCAR BOBINA E CONTINUAR. TENTAR NOVAMENTE? SIM "
                           "ou NÃO")
          : QStringLiteral("IMPRESSORA NÃO RESPONDE, TENTAR NOVAMENTE? SIM ou NÃO");
  // The question needs the keyboard; the blocking form and the hidden cursor stay.
  BloquearEntradaSistema(false);
  const QString resposta =
      MostrarMensagem(pergunta, QStringLiteral("FINAL DE PAPEL"), QStringLiteral("?"), 0, CorMensagem::Amarelo);
  if (resposta == QLatin1String("SIM")) {
    BloquearEntradaSistema(true);
    if (f->VerificaStatusComprovanteVinculado() == 1 && !ManterAberto) f->FechaComprovanteNaoFiscalVinculado();
    return true;
  }
  BloqueiaEntrada(true);
  GeraNaoConfirmacao();
  MostrarMensagem(MensagemCancelamentoTef(EdNomeRede->text(), EdNumeroTransacao->text(), ValorVenda->text()),
                  QStringLiteral("Atenção!"), QStringLiteral("ERRO"));
  resultado = false;
  m_abandonado = true;
  return false;
}

bool TGrTef::imprimirLinha(const QString& linha, bool vinculado, bool ManterAberto, bool Abrir, const QString& forma,
                           const QString& cupom, double valor, bool& resultado) {
  TGrImpFiscal* f = GrImpFiscal;
  const QString rede = EdNomeRede->text().toUpper();
  if (grupoA(rede)) {
    while ((!f->VerificaImpressoraLigada() && !m_abandonado) || f->FimDePapel()) {
      if (dialogoA(vinculado, ManterAberto, resultado)) return true;
      if (m_abandonado) break;
    }
    if (m_abandonado) return false;
    if (vinculado) {
      Registrar(QStringLiteral("tef"), QStringLiteral("inicio da impressão = ") + agoraTexto());
      f->UsaComprovanteNaoFiscalVinculado(linha);
      Registrar(QStringLiteral("tef"), QStringLiteral("fim da impressão = ") + agoraTexto());
    } else {
      f->RelatorioGerencialTef(linha);
    }
    return false;
  }
  if (grupoB(rede)) {
    if (f->VerificaErroImpressora()) {
      if (f->VerificaStatusComprovanteVinculado() == 0 && Abrir)
        f->AbreComprovanteNaoFiscalVinculado(forma, cupom, QStringLiteral("A3"), valor);
      f->UsaComprovanteNaoFiscalVinculado(linha);
      return false;
    }
    return dialogoB(ManterAberto, resultado);
  }
  if (TipoTef == QLatin1String("Sotech") && linha.contains(QLatin1String("\\/\\/\\/\\/\\/\\/\\/\\/\\/\\/\\/\\/\\/\\/\\/\\/\\/\\/\\/")))
    for (int i = 0; i < 6; ++i) f->UsaComprovanteNaoFiscalVinculado(QStringLiteral("  "));
  return false;
}

bool TGrTef::ImprimeImagemTEF(const QString& FormaPagamento, const QString&, const QString& Cupom, double Valor,
                              bool NaoAbrir, bool ManterAberto, bool Abrir, const QString& Tipo) {
  TEstadoTef& e = Estado;
  const QDateTime inicio = QDateTime::currentDateTime();
  BloqueiaEntrada(true);
  AtivaPnVendaCartao(QStringLiteral("CRT"));
  show();
  QCoreApplication::processEvents();
  ButOK->hide();
  m_abandonado = false;
  m_rodapeImpresso = false;
  bool resultado = false;
  const bool vinculado = Tipo == QLatin1String("vinculado");
  const QString forma = RotinasTexto::TirarAcento(FormaPagamento);
  TGrImpFiscal* f = GrImpFiscal;

  const auto concluir = [&] {
    if (!m_abandonado) GeraConfirmacao();
    BloqueiaEntrada(false);
  };
  try {
    if (e.QtdeLinhasTef > 0 && f) {
      BloqueiaEntrada(true);
      resultado = true;
      ComprovanteVinculadoAberto = true;
      bool abriu = true;
      if (!NaoAbrir && Abrir && vinculado) {
        try {
          f->AbreComprovanteNaoFiscalVinculado(forma, Cupom, QStringLiteral("A1"), Valor);
        } catch (const EAbort&) {
        }
        abriu = ComprovanteVinculadoAberto;
      }
      if (!abriu) {
        // The layer has answered the transaction with its recovery.
        m_abandonado = true;
        resultado = false;
      } else {
        const QStringList linhas = e.LinhasComprovanteTef;
        int copia = 1, indice = 0;
        while (!m_abandonado && copia <= ViaTef) {
          if (indice < linhas.size()) {
            if (imprimirLinha(linhas.at(indice), vinculado, ManterAberto, Abrir, forma, Cupom, Valor, resultado)) {
              // The whole receipt again, in a receipt of its own.
              copia = 1;
              indice = 0;
              m_rodapeImpresso = false;
              if (vinculado && Abrir && f->VerificaStatusComprovanteVinculado() == 0)
                f->AbreComprovanteNaoFiscalVinculado(forma, Cupom, QStringLiteral("A3"), Valor);
            } else {
              ++indice;
            }
            continue;
          }
          if (!m_rodapeImpresso) {
            for (int i = 0; i < 5; ++i) imprimirTexto(QStringLiteral("  "), vinculado);
            f->AcionaGuilhotina();
            m_rodapeImpresso = true;
          }
          indice = 0;
          ++copia;
        }
        if (!m_abandonado) {
          if (vinculado) {
            if (f->VerificaStatusComprovanteVinculado() == 1 && !ManterAberto) f->FechaComprovanteNaoFiscalVinculado();
          } else {
            f->FechaRelatorioGerencial();
          }
        }
      }
      BloqueiaEntrada(true);
      // A receipt printed keeps its answer until the confirmation is
      // written (GeraConfirmacao, below), so that a stop in between is
      // confirmed at the next opening and not undone.
      if (m_abandonado) TefDeletaArqTef();
      PnVendaCartao->hide();
      Registrar(QStringLiteral("Tef Tempo"),
                QStringLiteral("Tempo de impressão = ") + RotinasData::TempoDecorridoDesde(inicio));
    }
  } catch (...) {
    concluir();
    throw;
  }
  concluir();
  return resultado;
}
