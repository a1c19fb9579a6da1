// The card networks' administrative functions (printed as a management
// report) and the recovery of a card transaction left pending.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTime>
#include <QTimer>

#include "fiscal_printer/cupom_fiscal.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "payment/telas/gr_tef.h"
#include "payment/telas/gr_tef_interno.h"
#include "platform/tef_troca.h"
#include "schema/carga_configuracao.h"
#include "shared/janelas_comum.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

using namespace TefInterno;
using namespace TrocaTef;

std::function<void()> LimparVendaTef;

namespace {

QString centavosSemVirgula(const QString& valor) {
  QString v = valor.trimmed();
  v.remove(QLatin1Char('.'));
  return v.remove(QLatin1Char(',')).trimmed();
}

}  // namespace

int TGrTef::executar() {
  PnVendaCartao->hide();
  PnAdmTefSotech->hide();
  PnAdmTEF->show();
  adjustSize();
  if (const QScreen* tela = QGuiApplication::primaryScreen())
    move(tela->availableGeometry().center() - rect().center());
  if (MostrarModal) MostrarModal();
  else ExecutarJanelaModal(this);
  return 1;
}

void TGrTef::GeraAdministrativa() {
  if (!TefNoArRepetido()) return;
  const QString rede = EdNomeRede->text();
  const QStringList linhas =
      RequisicaoAdm(Estado.IdentificacaoTef, CancelamentoTef() == QLatin1String("CANC"));
  const TGrupoTef grupo = GrupoDaRede(rede);
  if (grupo == TGrupoTef::Discado) {
    gravarRequisicao(linhas, DialReq, true, true);
  } else if (grupo == TGrupoTef::TecBan) {
    PausarTef(AjustesTef().PausaMediaMs);
    gravarRequisicao(linhas, TecBanReq, false, true);
  } else if (grupo == TGrupoTef::HiperTef) {
    PausarTef(AjustesTef().PausaMediaMs);
    gravarRequisicao(linhas, HiperLinkReq, false, true);
  } else {
    return;
  }
  ligarTimer();
}

void TGrTef::GeraCancelamentoTEF(const QString& Identificacao, const QString& Documento, const QString& Rede,
                                 const QString& Nsu, const QString& Data, const QString&, double Valor) {
  if (!TefNoArRepetido()) return;
  const QString rede = EdNomeRede->text();
  const TGrupoTef grupo = GrupoDaRede(rede, true);
  TDadosRequisicaoTef d;
  if (grupo == TGrupoTef::Discado) {
    TefDeletaArqTef();
    d.Identificacao = Identificacao;
    d.Documento = Documento;
    d.Valor = centavosSemVirgula(ValorTextoTef(Valor));
    d.Rede = Rede;
    d.Nsu = Nsu;
    d.Data = Data;
    d.Hora = QTime::currentTime().toString(QStringLiteral("HHmmss"));
    gravarRequisicao(RequisicaoCnc(d), DialReq, true, true);
  } else if (grupo == TGrupoTef::HiperTef || grupo == TGrupoTef::TecBan) {
    TefDeletaArqTef();
    const TEstadoTef& e = Estado;
    d.Identificacao = e.IdentificacaoTef;
    d.Documento = NCupom->text();
    d.Valor = centavosSemVirgula(ValorVenda->text());
    d.Rede = rede;
    d.Nsu = e.Resposta.Nsu;
    d.Data = e.Resposta.Data;
    d.Hora = e.Resposta.Hora;
    gravarRequisicao(RequisicaoCnc(d), grupo == TGrupoTef::TecBan ? TecBanReq : HiperReq, true, true);
  }
}

// ---------------------------------------------------------------------------
// Panels and keys

void TGrTef::SaidaCupomClick() {
  PnAdmTEF->hide();
  PnAdmTefSotech->hide();
  close();
}

namespace {

void mostrarSotech(TGrTef* f, const QString& modo) {
  f->PnAdmTefSotech->hide();
  f->PnAdmTefSotech->show();
  f->adjustSize();
  f->ModoSotech = modo;
}

}  // namespace

void TGrTef::AdminTEF_Visa_RedeCardClick() {
  if (TipoTef == QLatin1String("Sotech")) return mostrarSotech(this, QStringLiteral("TipoVisa"));
  AdminCancTEFClick();
}

void TGrTef::AdminCancHiperTEFClick() {
  if (TipoTef == QLatin1String("Sotech")) return mostrarSotech(this, QStringLiteral("TipoHiper"));
  AdminCancTEFHiperClick();
}

void TGrTef::actTecBanExecute() {
  if (TipoTef == QLatin1String("Sotech")) return mostrarSotech(this, QStringLiteral("TipoTecBan"));
  AdminCancTEFTecBanClick();
}

void TGrTef::ReimpressaoSotechClick() {
  if (ModoSotech == QLatin1String("TipoVisa")) AdminCancTEFClick();
  else if (ModoSotech == QLatin1String("TipoHiper")) AdminCancTEFHiperClick();
  else if (ModoSotech == QLatin1String("TipoTecBan")) AdminCancTEFTecBanClick();
}

void TGrTef::CancalamentoSotechClick() {
  CancelamentoTef() = QStringLiteral("CANC");
  ReimpressaoSotechClick();
}

// ---------------------------------------------------------------------------
// Administrative functions

void TGrTef::AdminCancTEFClick() {
  TEstadoTef& e = Estado;
  move(-5000, y());
  if (!TefNoArRepetido()) return;
  TefDeletaArqTef();
  QFile::remove(ArquivoTroca(DialResp));
  QFile::remove(ArquivoTroca(DialReq));
  msgoperador->clear();
  msgcliente->clear();
  for (QLineEdit* c : {EdNumeroTransacao, NCupom, ValorVenda, EdNomeRede}) c->clear();
  e.ValorResposta.clear();
  e.ModoAdministrativoTef = true;
  if (Transacao(QStringLiteral("ADM"), nullptr, 0, QString(), QStringLiteral("REDECARD"), QStringLiteral("ADM"))) {
    LerRespostaTEF();
    ImprimeImagemTEF(QString(), QString(), QString(), 0, true, true, false, QStringLiteral("gerencial"));
    PausarTef(AjustesTef().PausaPagamentoMs);
    e.ModoAdministrativoTef = false;
    return;
  }
  QCoreApplication::processEvents();
  QFile::remove(ArquivoTroca(DialReq));
  e.ModoAdministrativoTef = false;
  if (!msgoperador->toPlainText().trimmed().isEmpty()) {
    for (QWidget* w : std::initializer_list<QWidget*>{LbTransacao, EdNumeroTransacao, LbValorVenda, ValorVenda}) w->hide();
    MostrarMensagem(msgoperador->toPlainText(), QStringLiteral("Atenção"), QStringLiteral("OK"));
  }
  TefDeletaArqTef();
}

namespace {

void administrativaDoGrupo(TGrTef* f, const QString& rede, const char* requisicao) {
  TEstadoTef& e = f->Estado;
  f->TefDeletaArqTef();
  f->msgoperador->clear();
  f->msgcliente->clear();
  for (QLineEdit* c : {f->EdNumeroTransacao, f->NCupom, f->ValorVenda}) c->clear();
  e.ModoAdministrativoTef = true;
  if (f->Transacao(QStringLiteral("ADM"), nullptr, 0, QString(), rede, QStringLiteral("ADM"))) {
    if (rede == QLatin1String("TECBAN")) PausarTef(AjustesTef().PausaLongaMs);
    f->ImprimeImagemTEF(QString(), QString(), QString(), 0, true, true, false, QStringLiteral("gerencial"));
    e.ModoAdministrativoTef = false;
    return;
  }
  QFile::remove(f->ArquivoTroca(requisicao));
  e.ModoAdministrativoTef = false;
  f->TefDeletaArqTef();
}

}  // namespace

void TGrTef::AdminCancTEFHiperClick() { administrativaDoGrupo(this, QStringLiteral("HIPERCARD"), HiperReq); }

void TGrTef::AdminCancTEFTecBanClick() { administrativaDoGrupo(this, QStringLiteral("TECBAN"), TecBanReq); }

// ---------------------------------------------------------------------------
// Recovery of a pending transaction

bool TGrTef::verificarcancelamentoTEF(bool LimparVenda) {
  try {
    BloqueiaEntrada(false);
    if (!TefNoArRepetido()) return false;
    if (!QFile::exists(ArquivoTroca(DialResp)) && !QFile::exists(ArquivoLocal(kCopiaDiscado))) return true;
    GeraNaoConfirmacao();
    LerRespostaTEF();
    MostrarMensagem(MensagemCancelamentoTef(EdNomeRede->text(), EdNumeroTransacao->text(), ValorVenda->text()),
                    QStringLiteral("Atenção!"), QStringLiteral("ERRO"));
    EfetuarNaoConfirmacaoTEF();
    if (LimparVenda && LimparVendaTef) LimparVendaTef();
    return true;
  } catch (...) {
    if (GrImpFiscal) {
      GrImpFiscal->FechaRelatorioGerencial();
      GrImpFiscal->FechaComprovanteNaoFiscalVinculado();
    }
    return false;
  }
}

bool TGrTef::ConfirmarPendenteTEF() {
  try {
    BloqueiaEntrada(false);
    if (!QFile::exists(ArquivoTroca(DialResp)) && !QFile::exists(ArquivoLocal(kCopiaDiscado))) return true;
    LerRespostaTEF();
    // The confirmation names the transaction of the kept answer.
    Estado.IdentificacaoTef = Estado.Resposta.Identificacao;
    GeraConfirmacao();
    return true;
  } catch (...) {
    return false;
  }
}

void TGrTef::EfetuarNaoConfirmacaoTEF() {
  if (!TefNoAr()) return;
  if (GrImpFiscal && GrImpFiscal->VerificaStatusComprovanteVinculado() == 1)
    GrImpFiscal->FechaComprovanteNaoFiscalVinculado();
  gravarMarcador();
  ligarTimer();
  PausarTef(AjustesTef().PausaCurtaMs);
  if (!QFile::exists(ArquivoLocal(kCopiaDiscado))) esperarMarcador(AjustesTef().LimiteNaoConfirmacaoMs);
  PausarTef(AjustesTef().PausaCurtaMs);
  AtivaPnVendaCartao(QStringLiteral("NCN"));
  LerRespostaTEF();
  if (NCupom->text().trimmed().isEmpty()) NCupom->setText(Estado.Resposta.Documento);
  novaIdentificacao();
  GeraNaoConfirmacao();
  // Nothing more is awaited for this transaction.
  TimerTef->stop();
  QFile::remove(ArquivoLocal(kMarcador));
}

void LigarRecuperacaoTef() {
  VerificarCancelamentoTef = [](int limparVenda) {
    TGrTef propria;
    propria.verificarcancelamentoTEF(limparVenda != 0);
  };
}
