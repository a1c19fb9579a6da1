#include "payment/telas/gr_tef.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include "payment/dados/tef_contador.h"
#include "payment/telas/gr_tef_interno.h"
#include "platform/aplicacao.h"
#include "platform/bloqueio_entrada.h"
#include "platform/tef_troca.h"
#include "schema/carga_configuracao.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"

using namespace TrocaTef;

TAjustesTef& AjustesTef() {
  static TAjustesTef ajustes;
  return ajustes;
}

QString& CancelamentoTef() {
  static QString cancelamento;
  return cancelamento;
}

// ---------------------------------------------------------------------------
// Helpers shared by the form's files

namespace TefInterno {

qint64 AgoraMs() {
  if (AjustesTef().RelogioMs) return AjustesTef().RelogioMs();
  static QElapsedTimer relogio;
  if (!relogio.isValid()) relogio.start();
  return relogio.elapsed();
}

// A pause with window messages running.
void PausarTef(int ms) {
  const qint64 inicio = AgoraMs();
  do {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (ms > 0) QThread::msleep(1);
  } while (AgoraMs() - inicio < ms);
}

QString Apelido() { return FormProceda ? FormProceda->ApelidoUsuario.Text : QString(); }

void Registrar(const QString& operacao, const QString& detalhe) {
  if (FormProceda) FormProceda->RegistraLog(operacao, detalhe);
}

void Aviso(const QString& texto) {
  if (FormProceda) FormProceda->Aviso(texto);
}

}  // namespace TefInterno

using namespace TefInterno;

namespace {

const QString kLocal = QStringLiteral("intpos.001");

QString pastaPrograma() { return FormProceda ? FormProceda->PastaPrograma() : QDir::currentPath(); }

bool processoAtivo(const QString& nome) {
  if (AjustesTef().ProcessoAtivo) return AjustesTef().ProcessoAtivo(nome);
  const QDir proc(QStringLiteral("/proc"));
  for (const QString& pid : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    if (!pid.at(0).isDigit()) continue;
    QFile f(proc.filePath(pid + QStringLiteral("/comm")));
    if (f.open(QIODevice::ReadOnly) && QString::fromLocal8Bit(f.readAll()).trimmed().compare(nome, Qt::CaseInsensitive) == 0)
      return true;
  }
  return false;
}

bool redeDiscada(const QString& rede) { return GrupoDaRede(rede) == TGrupoTef::Discado; }

// The last identification the run took: without the database's counter the
// exchange goes on with the next one.
qint64 ultimaIdentificacao = 0;

}  // namespace

// ---------------------------------------------------------------------------
// The form

TGrTef::TGrTef(QWidget* parent) : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint) {
  setWindowTitle(QStringLiteral("Rotinas Genéricas Fiscais"));
  TimerTef = new QTimer(this);
  TimerTef->setInterval(2000);
  connect(TimerTef, &QTimer::timeout, this, &TGrTef::TimerTefTimer);
  montarTela();
}

TGrTef::~TGrTef() {
  TimerTef->stop();
  if (m_bloqueio) BloqueiaEntrada(false);
}

void TGrTef::montarTela() {
  auto* raiz = new QVBoxLayout(this);
  const auto edit = [this](const char* nome) {
    auto* e = new QLineEdit(this);
    e->setObjectName(QLatin1String(nome));
    e->setReadOnly(true);
    return e;
  };
  EdNomeRede = edit("EdNomeRede");
  NCupom = edit("NCupom");
  ValorVenda = edit("ValorVenda");
  EdNumeroTransacao = edit("EdNumeroTransacao");
  msgoperador = new QPlainTextEdit(this);
  msgcliente = new QPlainTextEdit(this);
  for (QPlainTextEdit* m : {msgoperador, msgcliente}) {
    m->setReadOnly(true);
    m->setMaximumHeight(70);
    m->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  }
  moeda = new QComboBox(this);
  moeda->addItems({QStringLiteral("0 - Real"), QStringLiteral("1 - Dollar")});
  moeda->setEnabled(false);
  moeda->hide();

  // Card panel.
  PnVendaCartao = new QFrame(this);
  PnVendaCartao->setFrameShape(QFrame::Box);
  auto* cartao = new QVBoxLayout(PnVendaCartao);
  PnTitVendaCartao = new QLabel(QStringLiteral("Venda no Cartão"), PnVendaCartao);
  PnTitVendaCartao->setAlignment(Qt::AlignCenter);
  QFont titulo = PnTitVendaCartao->font();
  titulo.setPointSize(16);
  titulo.setBold(true);
  PnTitVendaCartao->setFont(titulo);
  PnTitVendaCartao->setAutoFillBackground(true);
  cartao->addWidget(PnTitVendaCartao);

  MensagemDados = new QFrame(PnVendaCartao);
  auto* grade = new QGridLayout(MensagemDados);
  LbDocumento = new QLabel(QStringLiteral("Doc. Nº:"), MensagemDados);
  LbRede = new QLabel(QStringLiteral("Rede:"), MensagemDados);
  LbTransacao = new QLabel(QStringLiteral("Transação Nº:"), MensagemDados);
  LbValorVenda = new QLabel(QStringLiteral("Valor:"), MensagemDados);
  const QList<QPair<QLabel*, QLineEdit*>> linhas{
      {LbDocumento, NCupom}, {LbRede, EdNomeRede}, {LbTransacao, EdNumeroTransacao}, {LbValorVenda, ValorVenda}};
  for (int i = 0; i < linhas.size(); ++i) {
    grade->addWidget(linhas[i].first, i, 0);
    linhas[i].second->setParent(MensagemDados);
    grade->addWidget(linhas[i].second, i, 1);
  }
  cartao->addWidget(MensagemDados);

  // A message panel: its caption over its memo.
  const auto mensagem = [&](const QString& titulo, QPlainTextEdit* memo, QLabel*& rotulo) {
    auto* painel = new QFrame(PnVendaCartao);
    auto* coluna = new QVBoxLayout(painel);
    rotulo = new QLabel(titulo, painel);
    memo->setParent(painel);
    coluna->addWidget(rotulo);
    coluna->addWidget(memo);
    cartao->addWidget(painel);
    return painel;
  };
  MensagemCliente = mensagem(QStringLiteral("Mensagem Cliente"), msgcliente, LbMensagemCliente);
  MensagemOperador = mensagem(QStringLiteral("Mensagem Operador"), msgoperador, LbMensagemOperador);

  PnBotoes = new QFrame(PnVendaCartao);
  auto* botoes = new QHBoxLayout(PnBotoes);
  ButOK = new QPushButton(QStringLiteral("&OK"), PnBotoes);
  botoes->addStretch();
  botoes->addWidget(ButOK);
  cartao->addWidget(PnBotoes);
  connect(ButOK, &QPushButton::clicked, this, &TGrTef::ButOKClick);
  raiz->addWidget(PnVendaCartao);
  PnVendaCartao->hide();

  // Administrative panels.
  const QIcon saida(QDir(pastaPrograma()).filePath(QStringLiteral("bmp/saida.bmp")));
  const auto botao = [](QWidget* pai, const QString& texto, const char* nome) {
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    return b;
  };
  PnAdmTEF = new QFrame(this);
  PnAdmTEF->setFrameShape(QFrame::Box);
  auto* adm = new QVBoxLayout(PnAdmTEF);
  auto* tituloAdm = new QLabel(QStringLiteral("Administrativas de TEF"), PnAdmTEF);
  tituloAdm->setFont(titulo);
  adm->addWidget(tituloAdm);
  AdminTEFTecBan = botao(PnAdmTEF, QStringLiteral("[Ctrl + F1] - Administrativas de TEF ( Visa, Amex, Redecard )  "),
                         "AdminTEFTecBan");
  AdminCancHiperTEF = botao(PnAdmTEF, QStringLiteral("[Ctrl + F2] - Administrativas de TEF ( HiperCard )   "),
                            "AdminCancHiperTEF");
  AdminTEF_Visa_RedeCard =
      botao(PnAdmTEF, QStringLiteral("[Ctrl + F3] - Administrativas de TEF ( TecBan )   "), "AdminTEF_Visa_RedeCard");
  SaidaTef = botao(PnAdmTEF, QStringLiteral("Esc"), "SaidaTef");
  SaidaTef->setToolTip(QStringLiteral("Saída "));
  SaidaTef->setIcon(saida);
  for (QPushButton* b : {AdminTEFTecBan, AdminCancHiperTEF, AdminTEF_Visa_RedeCard, SaidaTef}) adm->addWidget(b);
  connect(AdminTEFTecBan, &QPushButton::clicked, this, &TGrTef::AdminTEF_Visa_RedeCardClick);
  connect(AdminCancHiperTEF, &QPushButton::clicked, this, &TGrTef::AdminCancHiperTEFClick);
  connect(AdminTEF_Visa_RedeCard, &QPushButton::clicked, this, &TGrTef::actTecBanExecute);
  connect(SaidaTef, &QPushButton::clicked, this, &TGrTef::SaidaCupomClick);
  raiz->addWidget(PnAdmTEF);
  PnAdmTEF->hide();

  PnAdmTefSotech = new QFrame(this);
  PnAdmTefSotech->setFrameShape(QFrame::Box);
  auto* sotech = new QVBoxLayout(PnAdmTefSotech);
  auto* tituloSotech = new QLabel(QStringLiteral("ADM. TEF Sotech"), PnAdmTefSotech);
  tituloSotech->setFont(titulo);
  sotech->addWidget(tituloSotech);
  ReimpressaoSotech = botao(PnAdmTefSotech, QStringLiteral("Reimpressão"), "ReimpressaoSotech");
  ReimpressaoSotech->setEnabled(false);
  CancalamentoSotech = botao(PnAdmTefSotech, QStringLiteral("Cancelamento"), "CancalamentoSotech");
  SaidaSotech = botao(PnAdmTefSotech, QStringLiteral("Esc"), "SaidaSotech");
  SaidaSotech->setToolTip(QStringLiteral("Saída "));
  SaidaSotech->setIcon(saida);
  for (QPushButton* b : {ReimpressaoSotech, CancalamentoSotech, SaidaSotech}) sotech->addWidget(b);
  connect(ReimpressaoSotech, &QPushButton::clicked, this, &TGrTef::ReimpressaoSotechClick);
  connect(CancalamentoSotech, &QPushButton::clicked, this, &TGrTef::CancalamentoSotechClick);
  connect(SaidaSotech, &QPushButton::clicked, this, &TGrTef::SaidaCupomClick);
  raiz->addWidget(PnAdmTefSotech);
  PnAdmTefSotech->hide();
}

QString TGrTef::ArquivoTroca(const char* relativo) const {
  const QString raiz = AjustesTef().Raiz.isEmpty() ? pastaPrograma() : AjustesTef().Raiz;
  return QDir(raiz).filePath(QString::fromLatin1(relativo));
}

QString TGrTef::ArquivoLocal(const QString& nome) const { return QDir(pastaPrograma()).filePath(nome); }

TDadosRequisicaoTef TGrTef::dados() const {
  const TEstadoTef& e = Estado;
  TDadosRequisicaoTef d;
  d.Identificacao = e.IdentificacaoTef;
  d.Documento = NCupom->text();
  QString valor = ValorVenda->text().trimmed();
  valor.remove(QLatin1Char('.'));
  d.Valor = valor.remove(QLatin1Char(',')).trimmed();
  d.Rede = EdNomeRede->text();
  d.Nsu = e.Resposta.Nsu;
  d.Data = e.Resposta.Data;
  d.Hora = e.Resposta.Hora;
  d.Finalizacao = e.Resposta.Finalizacao;
  return d;
}

void TGrTef::ligarTimer() { TimerTef->start(qMax(1, AjustesTef().IntervaloConsultaMs)); }

void TGrTef::gravarMarcador() {
  GravarArquivo(ArquivoLocal(kMarcador), Conteudo({QStringLiteral("Espera TEF")}));
}

void TGrTef::esperarMarcador(int limiteMs) {
  const qint64 inicio = AgoraMs();
  while (QFile::exists(ArquivoLocal(kMarcador))) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(1);
    if (limiteMs > 0 && AgoraMs() - inicio >= limiteMs) {
      // No answer within the time set: the transaction ends unanswered.
      TimerTef->stop();
      QFile::remove(ArquivoLocal(kMarcador));
      Estado.Resposta.Status.clear();
      Registrar(QStringLiteral("TEF sem resposta"),
                QStringLiteral("Sem resposta do cliente TEF em %1 ms, rede ").arg(limiteMs) + EdNomeRede->text());
      return;
    }
  }
}

void TGrTef::novaIdentificacao() {
  try {
    if (!FormProceda) throw ErroBanco(QStringLiteral("sem conexão"));
    TContadorTef contador(FormProceda->VarnelRede);
    ultimaIdentificacao = contador.Proximo();
  } catch (const ErroBanco& erro) {
    // The exchange goes on with the next number this run knows.
    Registrar(QStringLiteral("TEF identificação"), erro.Mensagem);
    ++ultimaIdentificacao;
  }
  Estado.IdentificacaoTef = QString::number(ultimaIdentificacao);
}

bool TGrTef::identificacaoDifere() const {
  const TEstadoTef& e = Estado;
  return e.Resposta.Identificacao.trimmed().toLongLong() != e.IdentificacaoTef.trimmed().toLongLong();
}

bool TGrTef::gravarRequisicao(const QStringList& linhas, const char* destino, bool substituir, bool apagarLocal) {
  const QString local = ArquivoLocal(kLocal);
  const QByteArray conteudo = Conteudo(linhas);
  GravarArquivo(local, conteudo);
  const QString alvo = ArquivoTroca(destino);
  bool copiado = false;
  if (substituir || !QFile::exists(alvo)) copiado = GravarArquivo(alvo, conteudo);
  if (apagarLocal) QFile::remove(local);
  return copiado;
}

// ---------------------------------------------------------------------------
// Manager check

bool TGrTef::TefNoAr() {
  if (TipoTef == QLatin1String("Discado")) {
    // A request just written (the confirmation of the card before, on a
    // coupon paid with several) is first left to the manager to take.
    for (const qint64 escrito = AgoraMs();
         QFile::exists(ArquivoTroca(DialReq)) && AgoraMs() - escrito < AjustesTef().LimiteGerenciadorMs;)
      QThread::msleep(2);
    const bool pendente = QFile::exists(ArquivoTroca(DialReq));
    if (pendente) QFile::remove(ArquivoTroca(DialReqSts));
    // A status left in the folder answers an earlier request (the card's
    // own, whose response was read without it): never this check's.
    QFile::remove(ArquivoTroca(DialSts));
    const QString id = QString::number(QRandomGenerator::global()->bounded(99999));
    const bool escrito = gravarRequisicao(RequisicaoAtv(id.toInt()), DialReq, false, false);
    // The status of this check names its identification; taken for another
    // request's, it would leave this check in the folder for the next
    // request to be written over while the manager reads it. With the
    // earlier request still in the folder (not replaced), its status is the
    // manager's answer.
    const auto respondido = [&] {
      if (!QFile::exists(ArquivoTroca(DialSts))) return false;
      if (!escrito) return true;
      const QStringList linhas = LerArquivo(ArquivoTroca(DialSts));
      for (const QString& l : linhas)
        if (LerLinha(l).Campo == QLatin1String("001")) return LerLinha(l).Valor.trimmed() == id;
      return !linhas.isEmpty();
    };
    const qint64 inicio = AgoraMs();
    // The manager answers at once when it runs: no window messages meanwhile.
    while (!respondido() && AgoraMs() - inicio < AjustesTef().LimiteGerenciadorMs) QThread::msleep(2);
    if (respondido()) {
      QFile::remove(ArquivoTroca(DialSts));
      return true;
    }
    BloqueiaEntrada(false);
    MostrarMensagem(QStringLiteral("Gerenciador padrão NÃO está Ativo!"), QStringLiteral("Atenção"),
                    QStringLiteral("ERRO"));
    QCoreApplication::processEvents();
    PausarTef(AjustesTef().PausaGerenciadorMs);
    return false;
  }
  if (TipoTef == QLatin1String("Sotech")) {
    if (processoAtivo(QStringLiteral("javaw.exe"))) return true;
    BloqueiaEntrada(false);
    MostrarMensagem(QStringLiteral("Gerenciador Padrão não está Ativo!"), QStringLiteral("Atenção"),
                    QStringLiteral("ERRO"));
    PausarTef(AjustesTef().PausaSotechMs);
    return false;
  }
  return true;
}

bool TGrTef::TefNoArRepetido() {
  for (int vez = 1;; ++vez) {
    if (TefNoAr()) return true;
    if (AjustesTef().RepeticoesGerenciador > 0 && vez >= AjustesTef().RepeticoesGerenciador) return false;
  }
}

// ---------------------------------------------------------------------------
// Requests

void TGrTef::GeraTransacaoCRT() {
  TefDeletaArqTef();
  const TGrupoTef grupo = GrupoDaRede(EdNomeRede->text());
  const TDadosRequisicaoTef d = dados();
  if (grupo == TGrupoTef::Discado) {
    gravarRequisicao(RequisicaoCrt(grupo, d), DialReq, true, true);
  } else if (grupo == TGrupoTef::TecBan) {
    gravarRequisicao(RequisicaoCrt(grupo, d), TecBanReq, true, true);
  } else if (grupo == TGrupoTef::HiperTef) {
    PausarTef(AjustesTef().PausaLongaMs);
    gravarRequisicao(RequisicaoCrt(grupo, d), HiperReq, true, true);
    PausarTef(AjustesTef().PausaLongaMs);
  }
  ligarTimer();
}

void TGrTef::ConsultarChequeRedeCard() {
  if (!TefNoArRepetido()) return;
  TefDeletaArqTef();
  gravarRequisicao(RequisicaoChequeDiscado(dados()), DialReq, true, true);
  ligarTimer();
}

void TGrTef::ConsultarChequeTECBAN() {
  if (!TefNoArRepetido()) return;
  novaIdentificacao();
  TefDeletaArqTef();
  PausarTef(AjustesTef().PausaMediaMs);
  gravarRequisicao(RequisicaoChequeTecBan(dados()), TecBanReq, false, true);
  ligarTimer();
}

void TGrTef::GeraRespostaTEF() {
  if (!TefNoArRepetido()) return;
  PausarTef(AjustesTef().PausaMediaMs);
  const bool tecban = EdNomeRede->text() == QLatin1String("TECBAN");
  TEFBuffer = LerArquivo(ArquivoTroca(tecban ? TecBanResp : HiperResp));
  gravarRequisicao(RequisicaoCnfDaResposta(TEFBuffer), tecban ? TecBanReq : HiperReq, true, false);
}

void TGrTef::GeraConfirmacao() {
  const QString rede = EdNomeRede->text();
  const char* pedido = nullptr;
  if (rede == QLatin1String("BANESE")) {
    GravarArquivo(ArquivoTroca(BanesePergunta), Conteudo({ConfirmacaoBanese()}));
    pedido = BanesePergunta;
  } else {
    const QString maiuscula = rede.toUpper();
    const TGrupoTef grupo = GrupoDaRede(maiuscula);
    if (grupo == TGrupoTef::Discado) {
      gravarRequisicao(RequisicaoCnf(dados()), DialReq, true, true);
      pedido = DialReq;
    } else if (grupo == TGrupoTef::HiperTef || grupo == TGrupoTef::TecBan) {
      pedido = grupo == TGrupoTef::TecBan ? TecBanReq : HiperReq;
      // The confirmation goes to the group's own request folder.
      if (!gravarRequisicao(RequisicaoCnf(dados()), pedido, true, true))
        Registrar(QStringLiteral("TEF Confirmação"),
                  QStringLiteral("Não foi possível copiar arquivo de retorno ") +
                      (FormProceda ? FormProceda->LastBuy.Text : QString()));
    }
  }
  Registrar(QStringLiteral("TEF fim confirmacao"), QStringLiteral("fim confirmacao "));
  // The kept answer goes only now: a stop before the confirmation was
  // written leaves it for the next opening to confirm (ConfirmarPendenteTEF);
  // a second confirmation of the same transaction changes nothing.
  TefDeletaArqTef(pedido);
}

void TGrTef::GeraNaoConfirmacao() {
  if (!TefNoArRepetido()) return;
  BloqueiaEntrada(false);
  const QString rede = EdNomeRede->text();
  if (rede == QLatin1String("BANESE")) {
    GravarArquivo(ArquivoTroca(BanesePergunta), Conteudo({NaoConfirmacaoBanese()}));
    return;
  }
  const TGrupoTef grupo = GrupoDaRede(rede, true);
  if (grupo == TGrupoTef::Discado) {
    TefDeletaArqTef();
    gravarRequisicao(RequisicaoNcn(grupo, dados()), DialReq, true, true);
  } else if (grupo == TGrupoTef::HiperTef || grupo == TGrupoTef::TecBan) {
    TefDeletaArqTef();
    gravarRequisicao(RequisicaoNcn(grupo, dados()), grupo == TGrupoTef::TecBan ? TecBanReq : HiperReq, true, true);
  }
}

void TGrTef::TefDeletaArqTef(const char* manter) {
  Estado.LinhasComprovanteTef.clear();
  TEFBuffer.clear();
  TEFCupom.clear();
  for (const char* f : {DialSts, DialResp}) QFile::remove(ArquivoTroca(f));
  QFile::remove(ArquivoLocal(kCopiaDiscado));
  for (const char* f : {BaneseResposta, BaneseStatus, BanesePergunta, HiperReq, HiperSts, HiperResp, HiperLinkReq,
                        HiperLinkSts, HiperLinkResp, TecBanReq, TecBanSts, TecBanResp, TecBanSubReq, TecBanSubSts,
                        TecBanSubResp})
    if (qstrcmp(f, manter) != 0) QFile::remove(ArquivoTroca(f));
}

void TGrTef::LimpaVariaveisTef() {
  msgoperador->clear();
  msgcliente->clear();
  EdNumeroTransacao->clear();
  NCupom->clear();
  ValorVenda->clear();
  Estado.ValorResposta.clear();
}

// ---------------------------------------------------------------------------
// Response

bool TGrTef::LerRespostaTEF(const QString&) {
  TEstadoTef& e = Estado;
  e.QtdeLinhasTef = 0;
  m_copiaFeita = false;
  const QString rede = EdNomeRede->text();
  QStringList linhas;
  TLeituraTef leitura = TLeituraTef::DiscadoDireto;
  const auto carregar = [&](const char* relativo) {
    if (QFile::exists(ArquivoTroca(relativo))) linhas = LerArquivo(ArquivoTroca(relativo));
  };
  if (rede == QLatin1String("HIPERCARD")) {
    leitura = TLeituraTef::HiperTef;
    carregar(HiperLinkResp);
    carregar(HiperResp);
  } else if (rede == QLatin1String("HCARD")) {
    return true;
  } else if (rede == QLatin1String("TECBAN")) {
    leitura = TLeituraTef::TecBan;
    carregar(TecBanResp);
    carregar(TecBanSubResp);
  } else if (QFile::exists(ArquivoTroca(DialResp))) {
    // The copy marks the answered transaction until it is confirmed.
    if (!QFile::exists(ArquivoLocal(kCopiaDiscado)))
      m_copiaFeita = QFile::copy(ArquivoTroca(DialResp), ArquivoLocal(kCopiaDiscado));
    carregar(DialResp);
  } else if (QFile::exists(ArquivoLocal(kCopiaDiscado))) {
    leitura = TLeituraTef::DiscadoCopia;
    linhas = LerArquivo(ArquivoLocal(kCopiaDiscado));
  }
  if (linhas.isEmpty()) return true;
  TEFBuffer = linhas;
  const TRespostaTef r = LerRespostaTef(linhas, leitura);
  e.Resposta = r;
  e.QtdeLinhasTef = r.QtdeLinhas;
  if (!r.Valor.trimmed().isEmpty()) {
    ValorVenda->setText(ValorTextoTef(r.Valor.trimmed().toLongLong() / 100.0));
    e.ValorResposta = ValorVenda->text();
  }
  if (!r.Rede.isEmpty()) EdNomeRede->setText(r.Rede);
  if (!r.Nsu.isEmpty()) EdNumeroTransacao->setText(r.Nsu);
  if (r.ComContagem && r.Completa) TEFCupom = r.Comprovante;
  if (!r.MensagemOperador.isEmpty()) msgoperador->setPlainText(r.MensagemOperador);
  if (!r.MensagemCliente.isEmpty()) msgcliente->setPlainText(r.MensagemCliente);
  return true;
}

// ---------------------------------------------------------------------------
// Polling

void TGrTef::TimerTefTimer() {
  Registrar(QStringLiteral("Timer inicio"), QStringLiteral("fim impressao "));
  PnVendaCartao->update();
  TEstadoTef& e = Estado;
  const QString rede = EdNomeRede->text();
  if (rede == QLatin1String("HIPERCARD") || rede == QLatin1String("TECBAN")) {
    const bool hiper = rede == QLatin1String("HIPERCARD");
    if (!QFile::exists(ArquivoTroca(hiper ? HiperResp : TecBanResp)) &&
        !QFile::exists(ArquivoTroca(hiper ? HiperLinkResp : TecBanSubResp)))
      return;
    TimerTef->stop();
    LerRespostaTEF();
    // An answer not whole yet, or to an earlier transaction: the wait goes on.
    if (!e.ModoAdministrativoTef && (!e.Resposta.Completa || identificacaoDifere())) {
      ligarTimer();
      return;
    }
    if (!e.Resposta.NaoConcluida()) {
      QFile::remove(ArquivoLocal(kMarcador));
      if (!e.ModoAdministrativoTef) AtivaPnVendaCartao(QString());
      PnVendaCartao->update();
      ButOK->setFocus();
      return;
    }
    const QString operador = msgoperador->toPlainText();
    MostrarMensagem(operador.trimmed().isEmpty()
                        ? Apelido() + QStringLiteral(", não foi concluída a Transação, Verifique !!!")
                        : operador,
                    QStringLiteral("Atenção"), QStringLiteral("OK"));
    QFile::remove(ArquivoTroca(DialReq));
    TefDeletaArqTef();
    // The waiting transaction ends, not approved.
    QFile::remove(ArquivoLocal(kMarcador));
    return;
  }
  if (!QFile::exists(ArquivoTroca(DialResp))) return;
  TimerTef->stop();
  LerRespostaTEF();
  if (e.ModoAdministrativoTef) {
    if (!msgoperador->toPlainText().isEmpty()) {
      PnAdmTEF->hide();
      close();
    }
  } else if (!e.Resposta.Completa) {
    // Not a whole answer (the client cut short or still writing): as if none
    // had come, the wait goes on and nothing of it is kept as pending.
    ligarTimer();
    if (m_copiaFeita) QFile::remove(ArquivoLocal(kCopiaDiscado));
    return;
  } else if (identificacaoDifere()) {
    // An answer to an earlier transaction: thrown away, the wait goes on.
    ligarTimer();
    if (m_copiaFeita) QFile::remove(ArquivoLocal(kCopiaDiscado));
    if (redeDiscada(rede)) QFile::remove(ArquivoTroca(DialResp));
    return;
  }
  QFile::remove(ArquivoLocal(kMarcador));
  if (!e.ModoAdministrativoTef) AtivaPnVendaCartao(QString());
  PnVendaCartao->update();
}

// ---------------------------------------------------------------------------
// Card panel

void TGrTef::AtivaPnVendaCartao(const QString& Modo) {
  TEstadoTef& e = Estado;
  MensagemDados->hide();
  MensagemOperador->hide();
  MensagemCliente->hide();
  PnVendaCartao->hide();
  for (QWidget* w : std::initializer_list<QWidget*>{LbDocumento, LbRede, LbTransacao, LbValorVenda, NCupom, EdNomeRede,
                                                    EdNumeroTransacao, ValorVenda})
    w->hide();
  if (e.ModoAdministrativoTef) {
    TimerTef->stop();
    for (int vez = 0; vez < 50 && QFile::exists(ArquivoTroca(DialReq)); ++vez) QFile::remove(ArquivoTroca(DialReq));
    QFile::remove(ArquivoLocal(kMarcador));
    NCupom->clear();
    EdNumeroTransacao->clear();
    ValorVenda->clear();
    e.ModoAdministrativoTef = false;
  }
  const auto cor = [this](const QColor& c) {
    QPalette p = PnTitVendaCartao->palette();
    p.setColor(QPalette::WindowText, c);
    PnTitVendaCartao->setPalette(p);
    MensagemDados->setPalette(p);
  };
  const auto mostrar = [](QLabel* rotulo, QLineEdit* campo) {
    rotulo->show();
    campo->show();
  };
  const auto valorNaoZero = [this] { return RotinasNumero::TextoParaValor(ValorVenda->text().trimmed()) != 0.0; };
  if (Modo == QLatin1String("CRT")) {
    PnTitVendaCartao->setText(QStringLiteral("Venda no Cartão"));
    cor(QColor(Qt::darkBlue));
  } else if (Modo == QLatin1String("NCN")) {
    PnTitVendaCartao->setText(QStringLiteral("Transação Cancelada"));
    cor(QColor(Qt::red));
    if (valorNaoZero()) {
      mostrar(LbValorVenda, ValorVenda);
      if (!EdNumeroTransacao->text().trimmed().isEmpty()) mostrar(LbTransacao, EdNumeroTransacao);
    }
    if (!EdNomeRede->text().trimmed().isEmpty()) {
      mostrar(LbRede, EdNomeRede);
      MensagemDados->show();
    }
    ButOK->setFocus();
  } else if (Modo == QLatin1String("ADM")) {
    PnTitVendaCartao->setText(QStringLiteral("Operação Administrativa"));
    cor(QColor(Qt::blue));
    setWindowState(Qt::WindowNoState);
    if (EdNumeroTransacao->text().trimmed().isEmpty())
      EdNumeroTransacao->setText(!e.Resposta.Nsu.isEmpty() ? e.Resposta.Nsu : e.Resposta.Nsu025);
    if (ValorVenda->text().trimmed().isEmpty()) ValorVenda->setText(e.ValorResposta);
    if (!EdNomeRede->text().trimmed().isEmpty()) mostrar(LbRede, EdNomeRede);
    if (!ValorVenda->text().trimmed().isEmpty()) {
      mostrar(LbValorVenda, ValorVenda);
      if (!EdNumeroTransacao->text().trimmed().isEmpty()) mostrar(LbTransacao, EdNumeroTransacao);
    }
    if (!EdNomeRede->text().isEmpty()) MensagemDados->show();
  } else if (!EdNomeRede->text().trimmed().isEmpty()) {
    mostrar(LbRede, EdNomeRede);
    MensagemDados->show();
  }
  if (!msgcliente->toPlainText().trimmed().isEmpty()) MensagemCliente->show();
  if (!msgoperador->toPlainText().trimmed().isEmpty()) MensagemOperador->show();
  move(20, 20);
  PnVendaCartao->show();
  adjustSize();
  ButOK->setFocus();
}

void TGrTef::ButOKClick() {
  PnVendaCartao->hide();
  Estado.ModoAdministrativoTef = false;
}

void TGrTef::keyPressEvent(QKeyEvent* evento) {
  if (evento->modifiers() == Qt::ControlModifier) {
    if (evento->key() == Qt::Key_F1) return AdminTEF_Visa_RedeCardClick();
    if (evento->key() == Qt::Key_F2) return AdminCancHiperTEFClick();
    if (evento->key() == Qt::Key_F3) return actTecBanExecute();
  }
  if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier &&
      (PnAdmTEF->isVisible() || PnAdmTefSotech->isVisible()))
    return SaidaCupomClick();
  QWidget::keyPressEvent(evento);
}

// ---------------------------------------------------------------------------
// The card transaction

bool TGrTef::trocaBanese(double valor, QWidget* forma) {
  const QString pergunta = ArquivoLocal(QStringLiteral("pergunta.txt"));
  GravarArquivo(pergunta, Conteudo({PerguntaBanese(valor)}));
  const qint64 inicio = AgoraMs();
  const int limite = AjustesTef().LimiteRespostaMs;
  const auto esgotado = [&] { return limite > 0 && AgoraMs() - inicio >= limite; };
  const auto esperarArquivo = [&](const char* relativo) {
    while (!QFile::exists(ArquivoTroca(relativo)) && !esgotado()) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
      QThread::msleep(1);
    }
    return QFile::exists(ArquivoTroca(relativo));
  };
  for (;;) {
    TefDeletaArqTef();
    GravarArquivo(ArquivoTroca(BanesePergunta), Conteudo(LerArquivo(pergunta)));
    Aviso(QStringLiteral("Conectando com o Banese"));
    bool respondeu = esperarArquivo(BaneseStatus);
    if (respondeu) {
      const QString status = LerArquivo(ArquivoTroca(BaneseStatus)).value(0);
      QFile::remove(ArquivoTroca(BaneseStatus));
      if (status != QLatin1String("00")) continue;
      respondeu = esperarArquivo(BaneseResposta);
    }
    Aviso(QString());
    const QString resposta = respondeu ? LerArquivo(ArquivoTroca(BaneseResposta)).value(0) : QString();
    if (respondeu && RespostaBaneseAprovada(resposta)) {
      const QStringList linhas = ComprovanteBanese(resposta);
      GravarArquivo(ArquivoLocal(QStringLiteral("banese.txt")), Conteudo(linhas));
      GravarArquivo(ArquivoLocal(QStringLiteral("txt/banese.txt")), Conteudo(linhas));
      QFile::remove(ArquivoTroca(BaneseResposta));
      GeraConfirmacao();
      Estado.LinhasComprovanteTef = linhas;
      Estado.QtdeLinhasTef = int(linhas.size());
      return !linhas.isEmpty();
    }
    if (MostrarMensagem(Apelido() + QStringLiteral(", Não consegui receber dados do Banese deseja Tentar outra Vez ?"),
                        QStringLiteral("Responda-me"), QStringLiteral("?"), 0, CorMensagem::Amarelo) !=
        QLatin1String("SIM")) {
      if (forma) forma->setFocus();
      return false;
    }
  }
}

bool TGrTef::Transacao(const QString& Documento, QWidget* Forma, double Valor, const QString& Descricao,
                       const QString& Rede, const QString& Tipo) {
  TEstadoTef& e = Estado;
  bool numero = false;
  int documento = Documento.trimmed().toInt(&numero);
  if (!numero) documento = 0;
  if (!TefNoAr()) return false;
  EdNomeRede->setText(Rede);
  LimpaVariaveisTef();
  TefDeletaArqTef();
  const TGrupoTef grupo = GrupoDaRede(Rede);
  const bool administrativo = e.ModoAdministrativoTef;
  bool aprovado = false, resultado = false;
  const auto preparar = [&] {
    gravarMarcador();
    NCupom->setText(DocumentoTef(documento));
    ValorVenda->setText(ValorTextoTef(Valor));
  };
  const auto decidir = [&] {
    aprovado = e.Resposta.Aprovada();
    if (!aprovado && e.Resposta.Tipo != QLatin1String("ADM")) AtivaPnVendaCartao(QStringLiteral("NCN"));
  };
  if (grupo == TGrupoTef::Banese) {
    aprovado = trocaBanese(Valor, Forma);
    resultado = aprovado;
  } else if (grupo == TGrupoTef::Discado) {
    preparar();
    novaIdentificacao();
    if (administrativo) {
      GeraAdministrativa();
    } else if (DescricaoCheque(Descricao)) {
      ConsultarChequeRedeCard();
    } else {
      AtivaPnVendaCartao(QStringLiteral("CRT"));
      GeraTransacaoCRT();
    }
    e.Resposta.Status = QStringLiteral("0");
    PausarTef(AjustesTef().PausaCurtaMs);
    esperarMarcador(AjustesTef().LimiteRespostaMs);
    if (administrativo) AtivaPnVendaCartao(QStringLiteral("ADM"));
    decidir();
    if (!aprovado && e.QtdeLinhasTef > 0) Aviso(msgoperador->toPlainText());
  } else if (grupo == TGrupoTef::TecBan || grupo == TGrupoTef::HiperTef) {
    novaIdentificacao();
    preparar();
    if (grupo == TGrupoTef::HiperTef) PausarTef(AjustesTef().PausaLongaMs);
    if (administrativo) {
      GeraAdministrativa();
    } else if (grupo == TGrupoTef::TecBan && DescricaoCheque(Descricao)) {
      ConsultarChequeTECBAN();
    } else {
      AtivaPnVendaCartao(QStringLiteral("CRT"));
      GeraTransacaoCRT();
    }
    PausarTef(AjustesTef().PausaMediaMs);
    esperarMarcador(AjustesTef().LimiteRespostaMs);
    if (!administrativo) GeraRespostaTEF();
    else AtivaPnVendaCartao(QStringLiteral("ADM"));
    decidir();
  }
  if (grupo != TGrupoTef::Banese) {
    e.LinhasComprovanteTef = TEFCupom.isEmpty() && grupo == TGrupoTef::Discado ? TEFBuffer : TEFCupom;
    resultado = aprovado && !e.LinhasComprovanteTef.isEmpty() && !TEFCupom.isEmpty();
  }

  if (Tipo == QLatin1String("Pagamento") && !EdNomeRede->text().isEmpty()) {
    PausarTef(AjustesTef().PausaPagamentoMs);
    if (resultado) {
      BloqueiaEntrada(true);
      return true;
    }
    QCoreApplication::processEvents();
    QFile::remove(ArquivoTroca(DialReq));
    e.ModoAdministrativoTef = false;
    AtivaPnVendaCartao(QStringLiteral("ADM"));
    for (QWidget* w : std::initializer_list<QWidget*>{LbTransacao, EdNumeroTransacao, LbValorVenda, ValorVenda}) w->hide();
    show();
    if (!msgoperador->toPlainText().trimmed().isEmpty())
      MostrarMensagem(msgoperador->toPlainText(), QStringLiteral("Atenção"), QStringLiteral("OK"));
    TefDeletaArqTef();
    throw EAbort{};
  }
  return resultado;
}
