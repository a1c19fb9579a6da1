#include "nfe/servicos/nfe_componente.h"
#include "nfe/servicos/nfe_webservices.h"

#include <QDir>
#include <QFileInfo>

#include "nfe/regras/leitor.h"
#include "nfe/regras/nfe_escrita.h"
#include "nfe/regras/nfe_leitura.h"
#include "nfe/regras/nfe_texto.h"
#include "nfe/servicos/nfe_assinatura.h"
#include "nfe/servicos/nfe_repasse.h"
#include "nfe/servicos/nfe_validacao.h"

namespace {

// The Id without its first "NFe" (any case): the key as files are named.
QString chaveDoIdComponente(const QString& id) {
  QString r = id;
  const int i = r.indexOf(QLatin1String("NFe"), 0, Qt::CaseInsensitive);
  if (i >= 0) r.remove(i, 3);
  return r;
}

// The folder part of a path (up to and including its last "/"), empty when
// it has none.
QString pastaDoCaminhoComponente(const QString& caminho) {
  const int barra = caminho.lastIndexOf(QLatin1Char('/'));
  return barra < 0 ? QString() : caminho.left(barra + 1);
}

}  // namespace

// --- services ----------------------------------------------------

namespace {
[[noreturn]] void servicosIndisponiveis() {
  throw EVnlNFeException(QStringLiteral("Os serviços da SEFAZ não estão disponíveis nesta instalação."));
}
}  // namespace

bool TServicosNFe::Envia(const QString&) { servicosIndisponiveis(); }
bool TServicosNFe::Consulta(const QString&) { servicosIndisponiveis(); }
bool TServicosNFe::EnvEvento(int, QString&) { servicosIndisponiveis(); }

// --- one note ---------------------------------------------------------------------

NotaFiscal::NotaFiscal(TVnlNFe& componente) : m_componente(componente) {
  NFe.infNFe.DefinirVersao(2.0);
  TIde& ide = NFe.Ide;
  ide.tpNF = TpcnTipoNFe::tnSaida;
  ide.modelo = 55;
  ide.indPag = TpcnIndicadorPagamento::ipVista;
  ide.verProc = QStringLiteral("1.0.0.0");
  ide.tpAmb = componente.Configuracoes.WebServices.Ambiente();
  ide.tpEmis = componente.Configuracoes.Geral.FormaEmissao();
  for (TEndereco* e : {static_cast<TEndereco*>(&NFe.Emit.EnderEmit), static_cast<TEndereco*>(&NFe.Dest.EnderDest)}) {
    e->xPais = QStringLiteral("BRASIL");
    e->cPais = 1058;
    e->nro = QStringLiteral("SEM NUMERO");
  }
}

QString NotaFiscal::GerarXml() {
  TNFeW w(NFe);
  w.GerarXml();
  return w.Gerador.ArquivoFormatoXML();
}

bool NotaFiscal::SalvarXml(const QString& arquivo, bool txt) {
  TNFeW w(NFe);
  w.Opcoes.GerarTXTSimultaneamente = txt;
  w.GerarXml();
  QString nome = arquivo;
  if (nome.trimmed().isEmpty())
    nome = IncluiBarraFinal(m_componente.Configuracoes.Geral.GetPathSalvar()) + NFe.infNFe.ID.right(44) +
           QStringLiteral("-NFe.xml");
  const QString pasta = pastaDoCaminhoComponente(nome);
  if (pasta.isEmpty() || !QDir(pasta).exists()) throw EVnlNFeException(QStringLiteral("Caminho Inválido: ") + nome);
  w.Gerador.SalvarArquivo(nome);
  if (txt) {
    const QFileInfo info(nome);
    w.Gerador.SalvarArquivo(pasta + info.completeBaseName() + QStringLiteral(".txt"), true);
  }
  NomeArquivo = nome;
  return true;
}

void NotaFiscal::Imprimir() {
  TVnlNFeDANFEClass* danfe = m_componente.DANFE();
  if (!danfe) throw EVnlNFeException(QStringLiteral("Componente DANFE não associado."));
  danfe->Imprimir(&NFe);
}

// --- the notes in hand ------------------------------------------------------------

NotaFiscal& TNotasFiscais::Add() {
  m_notas.push_back(std::make_unique<NotaFiscal>(m_componente));
  return *m_notas.back();
}

void TNotasFiscais::Delete(int indice) {
  if (indice < 0 || indice >= Count()) throw std::out_of_range("Índice da lista fora dos limites");
  m_notas.erase(m_notas.begin() + indice);
}

void TNotasFiscais::GerarNFe() {
  for (const auto& nota : m_notas) {
    TNFeW w(nota->NFe);
    w.GerarXml();
    nota->TextoXML = w.Gerador.ArquivoFormatoXML();
    nota->Alertas = w.Gerador.ListaDeAlertas.join(QStringLiteral("\r\n"));
  }
}

void TNotasFiscais::Assinar() {
  TConfiguracoes& conf = m_componente.Configuracoes;
  for (const auto& nota : m_notas) {
    TNFeW w(nota->NFe);
    w.GerarXml();
    nota->Alertas = w.Gerador.ListaDeAlertas.join(QStringLiteral("\r\n"));
    const TCertificadoNFe certificado = conf.Certificados.GetCertificado();
    QString assinado, mensagem;
    NotaUtil::Assinar(w.Gerador.ArquivoFormatoXML(), certificado, assinado, mensagem);
    assinado.remove(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>"));
    assinado.remove(QStringLiteral("<?xml version=\"1.0\"?>"));
    nota->TextoXML = assinado;

    // The signature's values go back into the model, so that the writer
    // reproduces the signed note.
    TLeitor leitor;
    leitor.DefinirArquivo(assinado);
    TSignature& s = nota->NFe.signature;
    if (!leitor.ExtrairGrupo(1, QStringLiteral("Signature")).isEmpty()) {
      s.URI = leitor.LerAtributo(QStringLiteral("Reference URI="));
      s.DigestValue = leitor.LerCampo(TpcnFormatoCampo::fcTexto, QStringLiteral("DigestValue")).Texto();
      s.SignatureValue = leitor.LerCampo(TpcnFormatoCampo::fcTexto, QStringLiteral("SignatureValue")).Texto();
      s.X509Certificate = leitor.LerCampo(TpcnFormatoCampo::fcTexto, QStringLiteral("X509Certificate")).Texto();
    }

    const QString& id = nota->NFe.infNFe.ID;
    if (conf.Geral.Salvar)
      conf.Geral.GravarArquivo(chaveDoIdComponente(id) + QStringLiteral("-nfe.xml"), nota->TextoXML);
    RepasseNFe().DefinirNumeroDanfe(id);
    if (!nota->NomeArquivo.trimmed().isEmpty()) conf.Geral.GravarArquivo(nota->NomeArquivo, nota->TextoXML);
  }
}

bool TNotasFiscais::Validar() {
  RepasseNFe().LimparErros();
  bool todas = true;
  for (const auto& nota : m_notas) {
    if (!nota->GerarXml().contains(QLatin1String("<Signature"))) Assinar();
    const QString xml = QStringLiteral("<NFe xmlns") +
                        TextoEntreMarcas(nota->GerarXml(), QStringLiteral("<NFe xmlns"), QStringLiteral("</NFe>")) +
                        QStringLiteral("</NFe>");
    QString mensagem;
    if (!NotaUtil::Validar(xml, mensagem, m_componente.Configuracoes.Geral.PathSchemas)) {
      todas = false;
      RepasseNFe().AdicionarErro(QStringLiteral("Falha na validação dos dados da nota ") +
                                 QString::number(nota->NFe.Ide.nNF) + QStringLiteral("\r\n") + nota->Alertas +
                                 mensagem);
    }
  }
  return todas;
}

void TNotasFiscais::Imprimir() {
  TVnlNFeDANFEClass* danfe = m_componente.DANFE();
  if (!danfe) throw EVnlNFeException(QStringLiteral("Componente DANFE não associado."));
  danfe->Imprimir(nullptr);
}

bool TNotasFiscais::CarregarArquivo(const QString& arquivo) {
  TLeitor arquivoLido;
  arquivoLido.CarregarArquivo(arquivo);
  QString resto = arquivoLido.Arquivo();
  const QString fimNFe = QStringLiteral("</NFe>");
  const QString fimProc = QStringLiteral("</nfeProc>");
  while (resto.contains(fimNFe)) {
    const QString& fim = resto.contains(fimProc) ? fimProc : fimNFe;
    const int corte = int(resto.indexOf(fim)) + int(fim.size());
    const QString documento = resto.left(corte);
    resto = resto.mid(corte).trimmed();

    NotaFiscal& nota = Add();
    TNFeR leitor(nota.NFe);
    leitor.Leitor.DefinirArquivo(documento);
    leitor.LerXml();
    nota.TextoXML = leitor.Leitor.Arquivo();
    nota.NomeArquivo = arquivo;
    GerarNFe();
  }
  return true;
}

bool TNotasFiscais::CarregarStream(QIODevice& stream) {
  try {
    const QByteArray bytes = stream.readAll();
    NotaFiscal& nota = Add();
    TNFeR leitor(nota.NFe);
    leitor.Leitor.CarregarStream(QString::fromUtf8(bytes));
    leitor.LerXml();
    nota.TextoXML = leitor.Leitor.Arquivo();
    GerarNFe();
    return true;
  } catch (...) {
    return false;
  }
}

bool TNotasFiscais::SalvarArquivos(const QString& pasta, bool txt) {
  try {
    for (const auto& nota : m_notas) {
      const QString destino = pasta.trimmed().isEmpty() ? m_componente.Configuracoes.Geral.GetPathSalvar()
                                                        : pastaDoCaminhoComponente(pasta);
      const QString nome =
          IncluiBarraFinal(destino) + chaveDoIdComponente(nota->NFe.infNFe.ID) + QStringLiteral("-NFe.xml");
      nota->SalvarXml(nome, txt);
    }
    return true;
  } catch (...) {
    return false;
  }
}

// --- the component ------------------------------------------------------------------

TVnlNFe::TVnlNFe() : m_servicos(std::make_unique<TWebServices>(*this)) {
  Configuracoes.WebServices.SetTentativas(Configuracoes.WebServices.Tentativas());
}

TVnlNFe::~TVnlNFe() { SetDANFE(nullptr); }

void TVnlNFe::DefinirWebServices(std::unique_ptr<TServicosNFe> servicos) {
  m_servicos = servicos ? std::move(servicos) : std::make_unique<TWebServices>(*this);
}

void TVnlNFe::SetDANFE(TVnlNFeDANFEClass* danfe) {
  if (danfe == m_danfe) return;
  TVnlNFeDANFEClass* anterior = m_danfe;
  m_danfe = danfe;
  if (anterior && anterior->VnlNFe() == this) anterior->SetVnlNFe(nullptr);
  if (danfe) danfe->SetVnlNFe(this);
}

void TVnlNFe::SetStatus(TStatusNFe status) {
  if (status == m_status) return;
  m_status = status;
  if (OnStatusChange) OnStatusChange(*this);
}

void TVnlNFe::Falhar(const QString& log, const QString& mensagem) {
  if (OnGerarLog) OnGerarLog(log);
  throw EVnlNFeException(mensagem);
}

void TVnlNFe::ChecarTamanhoDoLote(int quantidade, int maximo, const QString& vazio, const QString& excesso) {
  if (quantidade <= 0) Falhar(vazio, vazio);
  if (quantidade > maximo) {
    const QString texto = excesso + QStringLiteral("Quantidade atual: ") + QString::number(quantidade);
    Falhar(texto, texto);
  }
}

bool TVnlNFe::Enviar(int lote, bool imprimir) { return Enviar(QString::number(lote), imprimir); }

bool TVnlNFe::Enviar(const QString& lote, bool imprimir) {
  m_transmitido = false;
  ChecarTamanhoDoLote(NotasFiscais.Count(), 50, QStringLiteral("ERRO: Nenhuma NF-e adicionada ao Lote"),
                      QStringLiteral("ERRO: Conjunto de NF-e transmitidas (máximo de 50 NF-e) excedido. "));
  NotasFiscais.Assinar();
  // A note that fails the schema is never sent: the errors stay in the
  // hand-over values, one entry per failing note.
  if (!NotasFiscais.Validar()) return false;
  m_transmitido = true;
  const bool enviado = m_servicos->Envia(lote);
  if (m_danfe && imprimir)
    for (int i = 0; i < NotasFiscais.Count(); ++i)
      if (NotasFiscais.Items(i).Confirmada) NotasFiscais.Items(i).Imprimir();
  return enviado;
}

bool TVnlNFe::Consultar() {
  if (NotasFiscais.Count() == 0)
    Falhar(QStringLiteral("ERRO: Nenhuma Nota Fiscal Eletrônica Informada!"),
           QStringLiteral("Nenhuma Nota Fiscal Eletrônica Informada!"));
  // Every note is queried; the answer is true only when every query came back.
  bool respondidas = true;
  for (int i = 0; i < NotasFiscais.Count(); ++i)
    respondidas = m_servicos->Consulta(NotasFiscais.Items(i).NFe.infNFe.ID.right(44)) && respondidas;
  return respondidas;
}

bool TVnlNFe::EnviarEventoNFe(int idLote) {
  vnlEnvEventoNFe::TEventoNFe& lote = EnvEvento.EventoNFe;
  const int quantidade = lote.Evento.Count();
  ChecarTamanhoDoLote(quantidade, 20, QStringLiteral("ERRO: Nenhum Evento adicionado ao Lote"),
                      QStringLiteral("ERRO: Conjunto de Eventos transmitidos (máximo de 20) excedido. "));
  lote.idLote = idLote;
  for (int i = 0; i < quantidade; ++i) {
    vnlEnvEventoNFe::TInfEvento& ev = lote.Evento.Items(i).InfEvento;
    // The completion stops at the first field that needs a note when there
    // is no note at this position.
    try {
      if (ev.nSeqEvento == 0) ev.nSeqEvento = 1;
      if (ev.CNPJ.trimmed().isEmpty()) ev.CNPJ = NotasFiscais.Items(i).NFe.Emit.CNPJCPF;
      if (ev.chNFe.trimmed().isEmpty()) ev.chNFe = NotasFiscais.Items(i).NFe.infNFe.ID.right(44);
      if (ev.detEvento.nProt.trimmed().isEmpty() && ev.tpEvento == TpcnTpEvento::teCancelamento)
        ev.detEvento.nProt = NotasFiscais.Items(i).NFe.procNFe.nProt;
    } catch (const std::out_of_range&) {
    }
  }
  QString mensagem;
  if (!m_servicos->EnvEvento(idLote, mensagem)) Falhar(mensagem, mensagem);
  return true;
}
