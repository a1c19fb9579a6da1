#include "platform/tef_cliente_emulado.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <chrono>

#include "platform/tef_troca.h"

using namespace TrocaTef;

QString TRequisicaoTef::Campo(const QString& campo) const {
  for (const QString& l : Linhas)
    if (LerLinha(l).Campo == campo) return LerLinha(l).Valor;
  return {};
}

TClienteTefEmulado::TClienteTefEmulado(const QString& raiz) : m_raiz(raiz) {}

TClienteTefEmulado::~TClienteTefEmulado() { Parar(); }

void TClienteTefEmulado::Iniciar(int intervaloMs) {
  Parar();
  m_parar = false;
  m_thread = std::thread([this, intervaloMs] {
    while (!m_parar) {
      Processar();
      std::this_thread::sleep_for(std::chrono::milliseconds(intervaloMs));
    }
  });
}

void TClienteTefEmulado::Parar() {
  m_parar = true;
  if (m_thread.joinable()) m_thread.join();
}

void TClienteTefEmulado::Roteirizar(const QString& tipo, const TRoteiroTef& r) {
  std::lock_guard<std::recursive_mutex> g(m_mutex);
  m_roteiros[tipo].push_back(r);
}

QList<TRequisicaoTef> TClienteTefEmulado::Recebidas() const {
  std::lock_guard<std::recursive_mutex> g(m_mutex);
  return m_recebidas;
}

QStringList TClienteTefEmulado::TiposRecebidos() const {
  QStringList tipos;
  for (const TRequisicaoTef& r : Recebidas()) tipos << r.Tipo;
  return tipos;
}

namespace {
QString DiarioTefEmulado(const QString& raiz) { return raiz + QStringLiteral("/cliente_tef.log"); }
}  // namespace

QStringList TClienteTefEmulado::Diario(const QString& raiz) {
  QFile f(DiarioTefEmulado(raiz));
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromLatin1(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void TClienteTefEmulado::LimparDiario(const QString& raiz) { QFile::remove(DiarioTefEmulado(raiz)); }

void TClienteTefEmulado::anotar(const QString& tipo) {
  QFile f(DiarioTefEmulado(m_raiz));
  if (f.open(QIODevice::Append)) f.write(tipo.toLatin1() + '\n');
}

void TClienteTefEmulado::LimparRecebidas() {
  std::lock_guard<std::recursive_mutex> g(m_mutex);
  m_recebidas.clear();
}

void TClienteTefEmulado::LimparRoteiros() {
  std::lock_guard<std::recursive_mutex> g(m_mutex);
  m_roteiros.clear();
}

QString TClienteTefEmulado::caminho(const char* relativo) const {
  return QDir(m_raiz).filePath(QString::fromLatin1(relativo));
}

bool TClienteTefEmulado::roteiro(const QString& tipo, TRoteiroTef& r) {
  auto it = m_roteiros.find(tipo);
  if (it == m_roteiros.end() || it->empty()) return false;
  r = it->front();
  it->pop_front();
  return true;
}

void TClienteTefEmulado::Processar() {
  std::lock_guard<std::recursive_mutex> g(m_mutex);
  for (auto it = m_seguintes.begin(); it != m_seguintes.end();) {
    if (!QFile::exists(it.key())) {
      GravarArquivo(it.key(), it.value());
      it = m_seguintes.erase(it);
    } else {
      ++it;
    }
  }
  atenderLinhas(DialReq, DialResp, DialSts, QStringLiteral("REDECARD"));
  atenderLinhas(HiperReq, HiperResp, HiperSts, QStringLiteral("HIPERCARD"));
  atenderLinhas(HiperLinkReq, HiperLinkResp, HiperLinkSts, QStringLiteral("HIPERCARD"));
  atenderLinhas(TecBanReq, TecBanResp, TecBanSts, QStringLiteral("TECBAN"));
  atenderBanese();
}

void TClienteTefEmulado::atenderLinhas(const char* req, const char* resp, const char* sts, const QString& redePadrao) {
  const QString arquivo = caminho(req);
  // A request still being written is taken on a later pass.
  const auto inteira = [](const QStringList& l) { return !l.isEmpty() && l.last() == QLatin1String("999-999 = 0"); };
  // Taken by moving it out of the folder, then read: a request the program
  // wrote over the one just looked at is the one taken, never removed unread.
  // It leaves the folder for good only once it is in the journal: a client
  // that went down with the program between the two (this one runs inside
  // it, where the card networks' clients are processes of their own) left
  // it taken, and the next client over the folders takes it up.
  const QString tomado = arquivo + QStringLiteral(".tomado");
  if (!QFile::exists(tomado)) {
    if (!QFile::exists(arquivo) || !inteira(LerArquivo(arquivo))) return;
    if (!QFile::rename(arquivo, tomado)) return;
  }
  const QStringList linhas = LerArquivo(tomado);
  if (!inteira(linhas)) {
    QFile::remove(tomado);
    return;
  }
  TRequisicaoTef pedido{QString::fromLatin1(req), LerLinha(linhas.first()).Valor.trimmed(), linhas};
  m_recebidas << pedido;
  anotar(pedido.Tipo);
  QFile::remove(tomado);

  TRoteiroTef r;
  const bool roteirizado = roteiro(pedido.Tipo, r);
  const bool confirmacao = pedido.Tipo == QLatin1String("CNF") || pedido.Tipo == QLatin1String("NCN") ||
                           pedido.Tipo == QLatin1String("CNC");
  if ((confirmacao && !roteirizado) || r.Tipo == TRoteiroTef::Acao::SemStatus) return;

  const QString id = pedido.Campo(QStringLiteral("001"));
  GravarArquivo(caminho(sts), Conteudo({Linha(QStringLiteral("000"), pedido.Tipo), Linha(QStringLiteral("001"), id),
                                        QStringLiteral("999-999 = 0")}));
  if (pedido.Tipo == QLatin1String("ATV") || r.Tipo == TRoteiroTef::Acao::SemResposta) return;

  const auto resposta = [&](const QString& identificacao, const QString& status) {
    const QDateTime agora = QDateTime::currentDateTime();
    QStringList l{Linha(QStringLiteral("000"), pedido.Tipo), Linha(QStringLiteral("001"), identificacao),
                  Linha(QStringLiteral("002"), pedido.Campo(QStringLiteral("002"))),
                  Linha(QStringLiteral("003"), pedido.Campo(QStringLiteral("003"))),
                  Linha(QStringLiteral("009"), status),
                  Linha(QStringLiteral("010"), r.Rede.isEmpty() ? redePadrao : r.Rede),
                  Linha(QStringLiteral("012"), r.Nsu),
                  Linha(QStringLiteral("022"), agora.toString(QStringLiteral("ddMMyyyy"))),
                  Linha(QStringLiteral("023"), agora.toString(QStringLiteral("hhmmss"))),
                  Linha(QStringLiteral("027"), r.Finalizacao)};
    if (status == QLatin1String("0") && !r.Comprovante.isEmpty()) {
      l << Linha(QStringLiteral("028"), QString::number(r.Comprovante.size()));
      for (int i = 0; i < r.Comprovante.size(); ++i)
        l << Linha(QStringLiteral("029"), QLatin1Char('"') + r.Comprovante.at(i) + QLatin1Char('"'),
                   QStringLiteral("%1").arg(i + 1, 3, 10, QLatin1Char('0')));
    }
    const QString operador = r.MensagemOperador.isEmpty() && r.Tipo == TRoteiroTef::Acao::Recusar
                                 ? QStringLiteral("TRANSACAO NEGADA")
                                 : r.MensagemOperador;
    if (!operador.isEmpty()) l << Linha(QStringLiteral("030"), operador);
    if (!r.MensagemCliente.isEmpty()) l << Linha(QStringLiteral("031"), r.MensagemCliente);
    l << QStringLiteral("999-999 = 0");
    return Conteudo(r.Mudar ? r.Mudar(l) : l);
  };

  switch (r.Tipo) {
    case TRoteiroTef::Acao::Recusar:
      GravarArquivo(caminho(resp), resposta(id, QStringLiteral("5")));
      break;
    case TRoteiroTef::Acao::Status25:
      GravarArquivo(caminho(resp), resposta(id, QStringLiteral("25")));
      break;
    case TRoteiroTef::Acao::Status55:
      GravarArquivo(caminho(resp), resposta(id, QStringLiteral("55")));
      break;
    case TRoteiroTef::Acao::IdAnterior:
      GravarArquivo(caminho(resp), resposta(QString::number(id.toLongLong() - 1), QStringLiteral("0")));
      m_seguintes.insert(caminho(resp), resposta(id, QStringLiteral("0")));
      break;
    default:
      GravarArquivo(caminho(resp), resposta(id, QStringLiteral("0")));
  }
}

void TClienteTefEmulado::atenderBanese() {
  const QString arquivo = caminho(BanesePergunta);
  if (!QFile::exists(arquivo)) return;
  const QStringList linhas = LerArquivo(arquivo);
  if (linhas.isEmpty()) return;
  const QString pergunta = linhas.first();
  m_recebidas << TRequisicaoTef{QString::fromLatin1(BanesePergunta), pergunta.left(2), linhas};
  // Journalled before it leaves the folder, as the other groups' requests.
  anotar(pergunta.left(2));
  QFile::remove(arquivo);
  if (!pergunta.startsWith(QLatin1String("SP"))) return;
  TRoteiroTef r;
  roteiro(QStringLiteral("SP"), r);
  if (r.Tipo == TRoteiroTef::Acao::SemStatus) return;
  GravarArquivo(caminho(BaneseStatus), "00\r\n");
  if (r.Tipo == TRoteiroTef::Acao::SemResposta) return;
  // Characters 19-20 the outcome, the receipt text from character 25 in
  // lines of 40 characters.
  QString resposta = QStringLiteral("BANESE").leftJustified(18, QLatin1Char(' ')) +
                     (r.Tipo == TRoteiroTef::Acao::Aprovar ? QStringLiteral("00") : QStringLiteral("05")) +
                     QStringLiteral("    ");
  if (r.Tipo == TRoteiroTef::Acao::Aprovar)
    for (const QString& l : r.Comprovante) resposta += l.leftJustified(40, QLatin1Char(' '), true);
  GravarArquivo(caminho(BaneseResposta), resposta.toLatin1() + "\r\n");
}
