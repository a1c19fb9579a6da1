#include "exchange/telas/transferir.h"

#include <QApplication>
#include <QTime>
#include <algorithm>
#include <climits>
#include <QCloseEvent>
#include <QDir>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "exchange/telas/painel_transferencia.h"
#include "platform/transferencia.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

std::function<std::unique_ptr<TTransferencia>()>& TTransferir::FabricaCliente() {
  static std::function<std::unique_ptr<TTransferencia>()> f;
  return f;
}

TTransferir::TTransferir(QWidget* pai) : QWidget(pai, Qt::Window | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("TTransferir"));
  setWindowTitle(QStringLiteral("Transferência "));
  auto* l = new QVBoxLayout(this);
  Painel = new TPainelTransferencia(this);
  l->addWidget(Painel);
  if (FabricaCliente()) Painel->TrocarCliente(FabricaCliente()());
  connect(Painel->CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
  Painel->AoParar = [this] { close(); };
  InternetLigada = [] { return FormProceda && FormProceda->InternetLigada(false); };
  TFormProceda::TipoVideo(this);
  m_pastaInicial = QDir::currentPath();
  resize(520, 230);
}

void TTransferir::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  Painel->PedidoParada = false;
  Painel->Progresso->setValue(0);
  if (const QScreen* s = screen()) {
    const QRect r = s->availableGeometry();
    move(r.left(), r.bottom() - height() - 30);
  }
}

void TTransferir::closeEvent(QCloseEvent* e) {
  Painel->PedidoParada = true;
  if (!m_pastaInicial.isEmpty()) QDir::setCurrent(m_pastaInicial);
  QWidget::closeEvent(e);
}

void TTransferir::CancelBtnClick() { Painel->PedidoParada = true; }

void TTransferir::InternetReceber(QString pasta, QString caminho, QString arquivo, const QString&, QString host,
                                  QString login, QString senha, const QString& chave) {
  TFormProceda* p = FormProceda;
  if (InternetLigada && !InternetLigada()) {
    MostrarMensagem((p ? p->ApelidoUsuario.Text : QString()) +
                        QStringLiteral(", você não está conectado a internet !!!"),
                    kAtencao, QStringLiteral("ERRO"), 0, CorMensagem::Amarelo);
    close();
    return;
  }
  if (!chave.isEmpty() && p) {
    TConsulta q(&p->VarnelRede);
    q.SetSQL(QStringLiteral("select destinolocal,destinohost,destinouser,destinosenha,destinocaminho,"
                            "destinonomearquivo from tabupload where objeto=:objeto limit 1"));
    q.ParamByName(QStringLiteral("objeto")) = chave;
    try {
      q.Open();
    } catch (const ErroBanco&) {
      // No destination table: the arguments stand.
    }
    if (q.Active() && !q.Eof()) {
      pasta = q.Fields(0).AsString();
      host = q.Fields(1).AsString();
      login = q.Fields(2).AsString();
      senha = q.Fields(3).AsString();
      caminho = q.Fields(4).AsString() + caminho;
      if (arquivo.trimmed().isEmpty()) arquivo = q.Fields(5).AsString();
    }
  }
  if (!pasta.isEmpty() && !pasta.endsWith(QLatin1Char('/'))) pasta += QLatin1Char('/');
  QDir().mkpath(pasta);
  if (p) p->MudaPasta(pasta);
  TTransferencia& c = Painel->Cliente();
  if (!c.Conectado()) {
    show();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    c.Conectar(host, login, senha);
    QApplication::restoreOverrideCursor();
    Painel->IdFTP1Status(c.Conectado() ? QStringLiteral("Conectado ao Servidor") : QStringLiteral("Desconectado"));
  }
  if (!c.Conectado()) {
    MostrarMensagem(QStringLiteral("não foi possível conectar ao Servidor de Internet da Talcor !!!"), kAtencao,
                    QStringLiteral("OK"));
    close();
    return;
  }
  const qsizetype barra = caminho.lastIndexOf(QLatin1Char('/'));
  const QString nome = caminho.mid(barra + 1).toLower();
  try {
    for (const QString& linha : c.ListarDetalhado(caminho.left(barra + 1)))
      if (const auto e = LerLinhaListagemFtp(linha); e && e->Nome.toLower().contains(nome))
        Painel->TamanhoEsperado = e->Tamanho;
  } catch (const ErroTransferencia& e) {
    MostrarMensagem(e.Mensagem, kAtencao, QStringLiteral("OK"));
  }
  Painel->Progresso->setMaximum(int(std::min<qint64>(Painel->TamanhoEsperado, INT_MAX)));
  Painel->IdFTP1WorkBegin();
  const bool ok = c.Receber(caminho, pasta + arquivo);
  if (c.Interrompida()) return;  // "Parar": the window closed, nothing said
  Painel->IdFTP1WorkEnd();
  if (!ok) MostrarMensagem(c.UltimoErro(), kAtencao, QStringLiteral("OK"));
  close();
}

void TTransferir::InternetEnviar(const QString& pasta, const QString& pastaServidor, const QString& arquivo) {
  TFormProceda* p = FormProceda;
  TTransferencia& c = Painel->Cliente();
  if (!c.Conectado() && p) c.Conectar(p->ServidorArquivos, p->UsuarioServidorArquivos, p->SenhaServidorArquivos);
  QString falha;
  if (c.Conectado()) {
    QString local = pasta;
    if (!local.isEmpty() && !local.endsWith(QLatin1Char('/'))) local += QLatin1Char('/');
    local += arquivo;
    Painel->TamanhoEsperado = p ? p->TamanhoArquivo(local) : 0;
    QApplication::processEvents();
    Painel->IdFTP1WorkBegin();
    QString destino = pastaServidor;
    if (!destino.endsWith(QLatin1Char('/'))) destino += QLatin1Char('/');
    if (!c.Enviar(local, destino + arquivo) && !c.Interrompida()) falha = c.UltimoErro();
    if (c.Interrompida()) return;
    Painel->IdFTP1WorkEnd();
  } else {
    falha = c.UltimoErro();
  }
  if (!falha.isEmpty()) MostrarMensagem(falha, kAtencao, QStringLiteral("OK"));
  close();
}
