#include "platform/farmacia_emulada.h"

#include <QDateTime>
#include <QMap>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "platform/https_emulado.h"
#include "platform/servico_farmacia_valores.h"

namespace {

double farmaciaEmuladaCentavos(double v) { return std::round(v * 100) / 100; }

}  // namespace

struct TFarmaciaEmulada::Estado {
  struct Autorizacao {
    QString Numero, Cnpj, CodigoSolicitacao, Situacao, Cupom;
    SolicitacaoDTO Pedido;
    ArrayOfMedicamentoDTO Medicamentos;
    QDateTime Momento;
  };
  QTemporaryDir Pasta;
  QString Ca;
  SSL_CTX* Ctx = nullptr;
  int Escuta = -1;
  quint16 Porta = 0;
  int Sinal[2] = {-1, -1};
  std::atomic<bool> Parar{false};
  std::thread Linha;
  mutable std::mutex Trava;
  Comportamento Modo;
  QList<Requisicao> Pedidos;
  QMap<QString, Autorizacao> Autorizacoes;  // by number
  int Sequencia = 0, Estornos = 0;

  void Laco();
  void Atender(int cliente);
  QByteArray Servir(const TChamadaSoap& chamada);
  AutorizacaoDTO Solicitar(const SolicitacaoDTO& s, const UsuarioFarmaciaDTO& u);
  ConfirmacaoAutorizacaoDTO Confirmar(const ConfirmacaoDTO& c);
  ConfirmacaoRecebimentoDTO Receber(const RecebimentoDTO& r);
  ConfirmacaoEstornoDTO Estornar(const EstornoDTO& e);
  RetornoPesquisaDTO Pesquisar(const PesquisaDTO& p) const;
};

TFarmaciaEmulada::TFarmaciaEmulada() : m(std::make_unique<Estado>()) {
  // A client that gave up closes its end while the answer is written.
  signal(SIGPIPE, SIG_IGN);
  m->Ctx = https_emulado::CriarContextoServidor(m->Pasta.path(), "FARMACIA POPULAR EMULADA AC", m->Ca);
  m->Escuta = socket(AF_INET, SOCK_STREAM, 0);
  const int um = 1;
  setsockopt(m->Escuta, SOL_SOCKET, SO_REUSEADDR, &um, sizeof um);
  sockaddr_in end{};
  end.sin_family = AF_INET;
  end.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (bind(m->Escuta, reinterpret_cast<sockaddr*>(&end), sizeof end) != 0 || listen(m->Escuta, 16) != 0)
    throw std::runtime_error("farmacia emulada: porta");
  socklen_t t = sizeof end;
  getsockname(m->Escuta, reinterpret_cast<sockaddr*>(&end), &t);
  m->Porta = ntohs(end.sin_port);
  if (pipe(m->Sinal) != 0) throw std::runtime_error("farmacia emulada: pipe");
  m->Linha = std::thread([this] { m->Laco(); });
}

TFarmaciaEmulada::~TFarmaciaEmulada() {
  m->Parar = true;
  const char c = 1;
  (void)!write(m->Sinal[1], &c, 1);
  m->Linha.join();
  close(m->Escuta);
  close(m->Sinal[0]);
  close(m->Sinal[1]);
  SSL_CTX_free(m->Ctx);
}

QString TFarmaciaEmulada::Host() const { return QStringLiteral("127.0.0.1:%1").arg(m->Porta); }
QString TFarmaciaEmulada::ArquivoCA() const { return m->Ca; }
QString TFarmaciaEmulada::EspacoNomes() { return QStringLiteral("http://servico.farmaciapopular.saude.gov.br"); }

void TFarmaciaEmulada::DefinirComportamento(const Comportamento& c) {
  std::lock_guard<std::mutex> g(m->Trava);
  m->Modo = c;
}

QList<TFarmaciaEmulada::Requisicao> TFarmaciaEmulada::Requisicoes() const {
  std::lock_guard<std::mutex> g(m->Trava);
  return m->Pedidos;
}

void TFarmaciaEmulada::LimparRequisicoes() {
  std::lock_guard<std::mutex> g(m->Trava);
  m->Pedidos.clear();
}

QString TFarmaciaEmulada::Situacao(const QString& nuAutorizacao) const {
  std::lock_guard<std::mutex> g(m->Trava);
  return m->Autorizacoes.value(nuAutorizacao).Situacao;
}

void TFarmaciaEmulada::Estado::Laco() {
  while (!Parar) {
    pollfd fds[2] = {{Sinal[0], POLLIN, 0}, {Escuta, POLLIN, 0}};
    if (poll(fds, 2, 200) <= 0) continue;
    if (fds[0].revents & POLLIN) {
      char c[16];
      (void)!read(Sinal[0], c, sizeof c);
    }
    if (!(fds[1].revents & POLLIN)) continue;
    const int cliente = accept(Escuta, nullptr, nullptr);
    if (cliente < 0) continue;
    bool fora;
    {
      std::lock_guard<std::mutex> g(Trava);
      fora = Modo.Fora;
    }
    if (!fora) Atender(cliente);
    close(cliente);
  }
}

void TFarmaciaEmulada::Estado::Atender(int cliente) {
  SSL* ssl = SSL_new(Ctx);
  SSL_set_fd(ssl, cliente);
  if (SSL_accept(ssl) <= 0) {
    SSL_free(ssl);
    ERR_clear_error();
    return;
  }
  https_emulado::TRequisicaoHttp pedido;
  if (!https_emulado::LerRequisicao(ssl, cliente, pedido)) {
    SSL_free(ssl);
    return;
  }
  Requisicao r;
  r.Caminho = pedido.Caminho();
  r.SoapAction = pedido.Campo(QStringLiteral("SOAPAction"));
  r.ContentType = pedido.Campo(QStringLiteral("Content-Type"));
  r.Corpo = pedido.Corpo;
  TChamadaSoap chamada;
  QString erro;
  const bool lido = LerChamadaRpc(r.Corpo, chamada, erro);
  r.Operacao = chamada.Operacao;
  Comportamento modo;
  {
    std::lock_guard<std::mutex> g(Trava);
    Pedidos.append(r);
    modo = Modo;
  }
  if (modo.AtrasoMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(modo.AtrasoMs));
  int status = 500;
  QByteArray corpo;
  if (r.Caminho != kCaminhoFarmaciaProducao && r.Caminho != kCaminhoFarmaciaHomologacao) {
    status = 404;
    corpo = "<html><body>Not Found</body></html>";
  } else if (modo.FalhaSoap) {
    corpo = EscreverFalhaSoap(QStringLiteral("soapenv:Server"), QStringLiteral("java.lang.NullPointerException"));
  } else if (!r.ContentType.startsWith(QLatin1String("text/xml"))) {
    corpo = EscreverFalhaSoap(QStringLiteral("soapenv:Client"), QStringLiteral("Content-Type inválido: ") + r.ContentType);
  } else if (!lido) {
    corpo = EscreverFalhaSoap(QStringLiteral("soapenv:Client"), erro);
  } else if (chamada.EspacoNomes != EspacoNomes()) {
    corpo = EscreverFalhaSoap(QStringLiteral("soapenv:Client"), QStringLiteral("Namespace desconhecido: ") + chamada.EspacoNomes);
  } else {
    std::lock_guard<std::mutex> g(Trava);
    corpo = Servir(chamada);
    status = corpo.contains("Fault>") ? 500 : 200;
  }
  https_emulado::Responder(ssl, status, "text/xml; charset=utf-8", corpo);
  SSL_free(ssl);
}

QByteArray TFarmaciaEmulada::Estado::Servir(const TChamadaSoap& chamada) {
  using namespace servico_farmacia;
  const QString op = chamada.Operacao;
  const TValorSoap nulo;
  const TValorSoap& in0 = chamada.Partes.size() > 0 ? chamada.Partes[0].Valor : nulo;
  UsuarioFarmaciaDTO usuario;
  if (chamada.Partes.size() > 1) DeValor(chamada.Partes[1].Valor, usuario);
  if (chamada.Partes.size() != 2 || chamada.Partes[0].Nome != QLatin1String("in0") ||
      chamada.Partes[1].Nome != QLatin1String("in1") || chamada.Partes[1].Valor.Classe != QLatin1String("UsuarioFarmaciaDTO"))
    return EscreverFalhaSoap(QStringLiteral("soapenv:Client"), QStringLiteral("Parâmetros in0/in1 inválidos"));
  auto responder = [&](const TValorSoap& v) {
    return EscreverChamadaRpc(EspacoNomes(), op + QStringLiteral("Response"), {{op + QStringLiteral("Return"), v}});
  };
  auto classe = [&](const char* esperada) { return in0.Classe == QLatin1String(esperada); };
  if (op == QLatin1String("executarSolicitacao") && classe(SolicitacaoDTO::Classe)) {
    SolicitacaoDTO s;
    DeValor(in0, s);
    return responder(ParaValor(Solicitar(s, usuario)));
  }
  if (op == QLatin1String("confirmarAutorizacao") && classe(ConfirmacaoDTO::Classe)) {
    ConfirmacaoDTO c;
    DeValor(in0, c);
    return responder(ParaValor(Confirmar(c)));
  }
  if (op == QLatin1String("confirmarRecebimento") && classe(RecebimentoDTO::Classe)) {
    RecebimentoDTO r;
    DeValor(in0, r);
    return responder(ParaValor(Receber(r)));
  }
  if (op == QLatin1String("executarEstorno") && classe(EstornoDTO::Classe)) {
    EstornoDTO e;
    DeValor(in0, e);
    return responder(ParaValor(Estornar(e)));
  }
  if (op == QLatin1String("pesquisarAutorizacoes") && classe(PesquisaDTO::Classe)) {
    PesquisaDTO p;
    DeValor(in0, p);
    return responder(ParaValor(Pesquisar(p)));
  }
  return EscreverFalhaSoap(QStringLiteral("soapenv:Client"), QStringLiteral("Operação desconhecida: ") + op);
}

AutorizacaoDTO TFarmaciaEmulada::Estado::Solicitar(const SolicitacaoDTO& s, const UsuarioFarmaciaDTO& u) {
  AutorizacaoDTO r;
  r.coSolicitacaoFarmacia = s.coSolicitacaoFarmacia;
  auto recusar = [&](const QString& codigo, const QString& mensagem) {
    r.inAutorizacaoSolicitacao = codigo;
    r.descMensagemErro = mensagem;
    return r;
  };
  if (!Modo.CodigoSolicitacao.isEmpty()) return recusar(Modo.CodigoSolicitacao, Modo.MensagemRecusa);
  if (u.usuarioFarmacia.isEmpty() || u.senhaFarmacia.isEmpty() || u.usuarioVendedor.isEmpty())
    return recusar(QStringLiteral("98N"), QStringLiteral("Usuário ou senha inválidos"));
  bool completo = !s.nuCnpj.trimmed().isEmpty() && !s.nuCpf.isEmpty() && !s.nuCrm.isEmpty() && !s.sgUfCrm.isEmpty() &&
                  !s.dnaEstacao.isEmpty() && !s.coSolicitacaoFarmacia.isEmpty() && !s.arrMedicamentoDTO.isEmpty() &&
                  s.dtEmissaoReceita.isValid();
  for (const MedicamentoDTO& med : s.arrMedicamentoDTO)
    completo = completo && !med.coCodigoBarra.isEmpty() && med.qtSolicitada > 0 && med.vlPrecoVenda > 0;
  if (!completo) return recusar(QStringLiteral("99N"), QStringLiteral("Dados da solicitação incompletos"));
  for (const Autorizacao& a : Autorizacoes)
    if (a.CodigoSolicitacao == s.coSolicitacaoFarmacia && a.Cnpj == s.nuCnpj) {
      r.inAutorizacaoSolicitacao = QStringLiteral("01S");
      r.descMensagemErro = QStringLiteral("Solicitação já autorizada - situação: ") + a.Situacao;
      r.nuAutorizacao = a.Numero;
      r.noPessoa = QStringLiteral("PACIENTE EMULADO");
      r.arrMedicamentoDTO = a.Medicamentos;
      return r;
    }
  Autorizacao a;
  a.Numero = QStringLiteral("%1-%2").arg(QDate::currentDate().year()).arg(++Sequencia, 6, 10, QLatin1Char('0'));
  a.Cnpj = s.nuCnpj;
  a.CodigoSolicitacao = s.coSolicitacaoFarmacia;
  a.Situacao = QStringLiteral("Autorizada");
  a.Pedido = s;
  a.Momento = QDateTime::currentDateTime();
  for (MedicamentoDTO med : s.arrMedicamentoDTO) {
    med.qtAutorizada = med.qtSolicitada;
    med.vlPrecoSubsidiadoMS = farmaciaEmuladaCentavos(med.vlPrecoVenda * Modo.FracaoMS);
    med.vlPrecoSubsidiadoPaciente = farmaciaEmuladaCentavos(med.vlPrecoVenda - med.vlPrecoSubsidiadoMS);
    med.inAutorizacaoMedicamento = QStringLiteral("S");
    med.statusTransacao = QStringLiteral("AUTORIZADA");
    a.Medicamentos.append(med);
  }
  Autorizacoes.insert(a.Numero, a);
  r.inAutorizacaoSolicitacao = QStringLiteral("00S");
  r.descMensagemErro = QStringLiteral("Solicitação autorizada");
  r.nuAutorizacao = a.Numero;
  r.noPessoa = QStringLiteral("PACIENTE EMULADO");
  r.arrMedicamentoDTO = a.Medicamentos;
  return r;
}

namespace {

// The service answers by the number's digits, whatever the client kept of it.
template <class Mapa>
auto farmaciaEmuladaAchar(Mapa& autorizacoes, const QString& numero) {
  QString digitos;
  for (QChar c : numero)
    if (c.isDigit()) digitos += c;
  for (auto it = autorizacoes.begin(); it != autorizacoes.end(); ++it) {
    QString d;
    for (QChar c : it.key())
      if (c.isDigit()) d += c;
    if (!digitos.isEmpty() && d == digitos) return it;
  }
  return autorizacoes.end();
}

}  // namespace

ConfirmacaoAutorizacaoDTO TFarmaciaEmulada::Estado::Confirmar(const ConfirmacaoDTO& c) {
  ConfirmacaoAutorizacaoDTO r;
  r.coSolicitacaoFarmacia = c.coSolicitacaoFarmacia;
  r.nuAutorizacao = c.nuAutorizacao;
  r.nuCupomFiscal = c.nuCupomFiscal;
  if (!Modo.CodigoConfirmacao.isEmpty()) {
    r.inAutorizacaoSolicitacao = Modo.CodigoConfirmacao;
    r.descMensagemErro = Modo.MensagemRecusa;
    return r;
  }
  auto it = farmaciaEmuladaAchar(Autorizacoes, c.nuAutorizacao);
  if (it == Autorizacoes.end() || it->Situacao == QLatin1String("Estornada")) {
    r.inAutorizacaoSolicitacao = QStringLiteral("03N");
    r.descMensagemErro = it == Autorizacoes.end() ? QStringLiteral("Autorização não encontrada")
                                                   : QStringLiteral("Autorização estornada");
    return r;
  }
  const bool nova = it->Situacao == QLatin1String("Autorizada");
  if (nova) {
    it->Situacao = QStringLiteral("Confirmada");
    it->Cupom = c.nuCupomFiscal;
  }
  r.inAutorizacaoSolicitacao = nova ? QStringLiteral("00A") : QStringLiteral("01A");
  r.descMensagemErro = nova ? QStringLiteral("Autorização confirmada") : QStringLiteral("Autorização já confirmada");
  r.statusConfirmacao = QStringLiteral("CONFIRMADA");
  r.noPessoa = QStringLiteral("PACIENTE EMULADO");
  r.arrMedicamentoDTO = it->Medicamentos;
  return r;
}

ConfirmacaoRecebimentoDTO TFarmaciaEmulada::Estado::Receber(const RecebimentoDTO& rec) {
  ConfirmacaoRecebimentoDTO r;
  r.nuAutorizacao = rec.nuAutorizacao;
  if (!Modo.CodigoRecebimento.isEmpty()) {
    r.codigoRetorno = Modo.CodigoRecebimento;
    r.mensagemRetorno = Modo.MensagemRecusa;
    return r;
  }
  auto it = farmaciaEmuladaAchar(Autorizacoes, rec.nuAutorizacao);
  if (it == Autorizacoes.end() || it->Situacao == QLatin1String("Autorizada") ||
      it->Situacao == QLatin1String("Estornada")) {
    r.codigoRetorno = QStringLiteral("05N");
    r.mensagemRetorno = QStringLiteral("Autorização não confirmada");
    return r;
  }
  const bool nova = it->Situacao == QLatin1String("Confirmada");
  it->Situacao = QStringLiteral("Recebida");
  double ms = 0;
  for (const MedicamentoDTO& med : it->Medicamentos) ms += med.vlPrecoSubsidiadoMS;
  r.codigoRetorno = nova ? QStringLiteral("00R") : QStringLiteral("01R");
  r.mensagemRetorno = QStringLiteral("Recebimento confirmado");
  r.statusRecebimento = QStringLiteral("RECEBIDO");
  r.arrMedicamentoDTO = it->Medicamentos;
  r.cupomVinculado = !Modo.CupomVinculado.isEmpty()
                         ? Modo.CupomVinculado
                         : QStringLiteral("PROGRAMA FARMACIA POPULAR DO BRASIL@AUTORIZACAO: %1@CUPOM FISCAL: %2@"
                                          "VALOR MS: %3@")
                               .arg(it->Numero, it->Cupom, QString::number(ms, 'f', 2));
  return r;
}

ConfirmacaoEstornoDTO TFarmaciaEmulada::Estado::Estornar(const EstornoDTO& e) {
  ConfirmacaoEstornoDTO r;
  r.arrMedicamentoDTO = e.arrMedicamentoDTO;
  r.inSituacaoEstorno = QStringLiteral("N");
  auto it = farmaciaEmuladaAchar(Autorizacoes, e.nuAutorizacao);
  bool devolvida = false;
  for (const MedicamentoDTO& med : e.arrMedicamentoDTO) devolvida = devolvida || med.qtDevolvida > 0;
  if (it == Autorizacoes.end()) {
    r.descMensagemErro = QStringLiteral("Autorização não encontrada");
  } else if (it->Situacao == QLatin1String("Estornada")) {
    r.descMensagemErro = QStringLiteral("Autorização já estornada");
  } else if (!devolvida) {
    r.descMensagemErro = QStringLiteral("Nenhum medicamento com quantidade a devolver");
  } else {
    it->Situacao = QStringLiteral("Estornada");
    r.nuEstorno = QStringLiteral("EST%1").arg(++Estornos, 8, 10, QLatin1Char('0'));
    r.inSituacaoEstorno = QStringLiteral("ESTORNADO");
    r.descMensagemErro = QStringLiteral("Estorno realizado");
  }
  return r;
}

RetornoPesquisaDTO TFarmaciaEmulada::Estado::Pesquisar(const PesquisaDTO& p) const {
  RetornoPesquisaDTO r;
  r.nuCnpj = p.nuCnpj;
  r.nuCnpjMatriz = p.nuCnpjMatriz;
  r.dataInicio = p.dataInicio;
  r.dataFim = p.dataFim;
  r.numeroPagina = 1;
  r.quantidadePaginas = 1;
  r.statusTransacao = p.statusTransacao;
  for (const Autorizacao& a : Autorizacoes) {
    if (a.Cnpj != p.nuCnpj) continue;
    ItemPesquisaDTO item;
    item.arrMedicamentoDTO = a.Medicamentos;
    item.coSolicitacaoFarmacia = a.CodigoSolicitacao;
    item.dtAutorizacao = item.dtSolicitacao = a.Momento;
    item.nuAutorizacao = a.Numero;
    item.nuCpf = a.Pedido.nuCpf;
    item.nuCrm = a.Pedido.nuCrm;
    item.sgUfCrm = a.Pedido.sgUfCrm;
    item.nuCupomFiscal = a.Cupom;
    r.arrItemPesquisaDTO.append(item);
  }
  r.totalTransacoes = r.totalTransacoesPagina = int(r.arrItemPesquisaDTO.size());
  r.codigoRetorno = QStringLiteral("00P");
  r.mensagemRetorno = QStringLiteral("Pesquisa realizada");
  return r;
}
