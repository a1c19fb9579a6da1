// The single requests: the note query, cancellation, number voiding and the
// register query.
#include <QFileInfo>

#include "nfe/regras/nfe_chave.h"
#include "nfe/regras/nfe_checagens.h"
#include "nfe/regras/nfe_pedidos.h"
#include "nfe/regras/nfe_texto.h"
#include "nfe/servicos/nfe_webservices.h"

namespace {
// Separates the declaration, request and answer in the joined XML files, and ends the introductory
// text handed to Validar for a cancellation.
const QString kPedidosCrLf = QStringLiteral("\r\n");

// The note's key: its Id without the first "NFe" (any case).
QString pedidosChaveDaNota(NotaFiscal& nota) {
  QString id = nota.NFe.infNFe.ID;
  // Looks for the first "NFe" anywhere in the Id, not just at the start: "NFe35" gives "35", and
  // an Id without it comes back whole. The result is compared as plain text with the key of an
  // answer, so prefix and key must not be mixed.
  const int pos = id.indexOf(QLatin1String("NFe"), 0, Qt::CaseInsensitive);
  if (pos >= 0) id.remove(pos, 3);
  return id;
}
}  // namespace

// --- voiding -------------------------------------------------------------------------

const TServicoWS& TNFeInutilizacao::Servico() const {
  // Built on the first call and kept for the rest of the process, so the returned reference stays
  // valid. The other services in these units follow the same pattern.
  static const TServicoWS s{QStringLiteral("NfeInutilizacao2"), QStringLiteral("2.00"), {},
                            QStringLiteral("nfeInutilizacaoNF2Result"), false, svInutilizacao, TStatusNFe::snInutilizacao};
  return s;
}

// The length is measured after trimming, so padding does not help: "  erro  " counts as 4
// characters and takes the second message, while 15 characters pass. Blank text takes the first
// message. The trimmed form is what CarregarMsgEntrada later sends.
void TNFeInutilizacao::SetJustificativa(const QString& texto) {
  const QString vazia = QStringLiteral("Informar uma Justificativa para Inutilização de numeração da Nota Fiscal Eletronica");
  const QString curta = QStringLiteral(
      "A Justificativa para Inutilização de numeração da Nota Fiscal Eletronica deve ter no minimo 15 caracteres");
  const QString digitada = texto.trimmed();
  if (digitada.isEmpty()) VnlNFe.Falhar(QStringLiteral("ERRO: ") + vazia, vazia);
  if (digitada.size() < 15) VnlNFe.Falhar(QStringLiteral("ERRO: ") + curta, curta);
  m_xJust = digitada;
}

// Builds the voiding request from the fields that Inutiliza has filled, with the environment and
// state code taken from the configuration. The XML is signed with its declaration still there, and
// only then is the declaration dropped, because DadosMsg is later placed inside another document.
void TNFeInutilizacao::CarregarMsgEntrada() {
  TinutNFe pedido;
  pedido.schema = TpcnSchema::TsPL006;
  pedido.tpAmb = Configuracoes.WebServices.Ambiente();
  pedido.cUF = Configuracoes.WebServices.UFCodigo();
  pedido.ano = ano;
  pedido.CNPJ = CNPJ;
  pedido.modelo = modelo;
  pedido.serie = serie;
  pedido.nNFIni = nNFIni;
  pedido.nNFFin = nNFFin;
  pedido.xJust = m_xJust;
  pedido.GerarXml();
  DadosMsg.clear();
  Mensagem.clear();
  DadosMsg = SemDeclaracao(Assinar(pedido.Gerador.ArquivoFormatoXML()));
  // Executar derives its file names from this ID, so it has to be set while the request is being
  // built.
  ID = pedido.ID();
}

// Sends the voiding request, stores request and answer, and copies the answer into the fields. A
// refusal still fills cStat, xMotivo and Mensagem; only the return value tells it apart, and
// Inutiliza reports Mensagem in that case.
bool TNFeInutilizacao::Executar() {
  TWebServicesBase::Executar();
  // ID is read after the base step because CarregarMsgEntrada sets it. Without its "ID" prefix it
  // names the files: "ID35" leads to "35-ped-inu.xml" and "35-inu.xml".
  QString raiz = ID;
  const int pos = raiz.indexOf(QLatin1String("ID"), 0, Qt::CaseInsensitive);
  if (pos >= 0) raiz.remove(pos, 2);
  const QString pasta = Configuracoes.Arquivos.Salvar ? Configuracoes.Arquivos.GetPathInu() : QString();
  Postar(raiz + QStringLiteral("-ped-inu.xml"), pasta);
  GravarRetorno(raiz + QStringLiteral("-inu.xml"), Resultado, pasta);
  TRetInutNFe r;
  r.Leitor.DefinirArquivo(Resultado);
  r.LerXml();
  VnlNFe.SetStatus(TStatusNFe::snOcioso);
  Resumir(ResumoRetorno(r) + QStringLiteral("Recebimento : ") + Data(r.dhRecbto));
  tpAmb = r.tpAmb;
  verAplic = r.verAplic;
  cStat = r.cStat;
  xMotivo = r.xMotivo;
  cUF = r.cUF;
  dhRecbto = r.dhRecbto;
  nProt = r.nProt;
  Mensagem = xMotivo;
  // Only 102 counts as success here. The joined document holds the signed request followed by the
  // answer; DadosMsg has already lost its XML declaration, which may stand only at the very start
  // of a document.
  if (cStat == 102) {
    XMLProcInutNFe = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>") + kPedidosCrLf +
                     QStringLiteral("<ProcInutNFe versao=\"2.00\" xmlns=\"") + NamespaceNFe() + QStringLiteral("\">") +
                     kPedidosCrLf + DadosMsg + kPedidosCrLf + Resultado + kPedidosCrLf + QStringLiteral("</ProcInutNFe>") +
                     kPedidosCrLf;
    GravarRetorno(raiz + QStringLiteral("-ProcInutNFe.xml"), XMLProcInutNFe, pasta);
  }
  return cStat == 102;
}

// Checks the CNPJ before touching any field, so an invalid one raises the exception and leaves
// Inutilizacao as it was. All fields must be in place before Executar, since the request is built
// from them.
void TWebServices::Inutiliza(const QString& CNPJ, const QString& justificativa, int ano, int modelo, int serie,
                             int nNFIni, int nNFFin) {
  const QString digitos = SomenteNumeros(CNPJ);
  if (!ValidarCNPJ(digitos)) throw EVnlNFeException(QStringLiteral("CNPJ ") + digitos + QStringLiteral(" inválido."));
  Inutilizacao.CNPJ = digitos;
  Inutilizacao.modelo = modelo;
  Inutilizacao.serie = serie;
  Inutilizacao.ano = ano;
  Inutilizacao.nNFIni = nNFIni;
  Inutilizacao.nNFFin = nNFFin;
  Inutilizacao.SetJustificativa(justificativa);
  if (!Inutilizacao.Executar()) VnlNFe.Falhar(Inutilizacao.Mensagem, Inutilizacao.Mensagem);
}

// --- register query ------------------------------------------------------------------

const TServicoWS& TNFeConsultaCadastro::Servico() const {
  static const TServicoWS s{QStringLiteral("CadConsultaCadastro2"), QStringLiteral("2.00"), {},
                            QStringLiteral("consultaCadastro2Result"), false, svCadastro, TStatusNFe::snCadastro};
  return s;
}

// Derived from the UF being queried, not from the state code in the configuration that the voiding
// request uses.
int TNFeConsultaCadastro::CodigoUF() const { return NotaUtil::UFparaCodigo(UF); }

// Unlike voiding and cancellation, this request is not signed. UF, IE, CNPJ and CPF are passed on
// as they stand, so the caller must clear those left from an earlier query.
void TNFeConsultaCadastro::CarregarMsgEntrada() {
  TConsCad pedido;
  pedido.schema = TpcnSchema::TsPL006;
  pedido.UF = UF;
  pedido.IE = IE;
  pedido.CNPJ = CNPJ;
  pedido.CPF = CPF;
  pedido.GerarXml();
  DadosMsg = SemDeclaracao(pedido.Gerador.ArquivoFormatoXML());
}

bool TNFeConsultaCadastro::Executar() {
  // Dropped before the request goes out, so that an exception in the base step leaves a null
  // pointer and not the answer of the previous query.
  RetConsCad.reset();
  TWebServicesBase::Executar();
  RetConsCad = std::make_unique<TRetConsCad>();
  // There is no note key to name these files by, so the names come from Carimbo.
  Postar(Carimbo() + QStringLiteral("-ped-cad.xml"));
  GravarRetorno(Carimbo() + QStringLiteral("-cad.xml"), Resultado);
  TRetConsCad& r = *RetConsCad;
  r.Leitor.DefinirArquivo(Resultado);
  r.LerXml();
  VnlNFe.SetStatus(TStatusNFe::snOcioso);
  Resumir(Linha(QStringLiteral("Versão Aplicativo : "), r.verAplic) +
          Linha(QStringLiteral("Status Código : "), QString::number(r.cStat)) +
          Linha(QStringLiteral("Status Descrição : "), r.xMotivo) + Linha(QStringLiteral("UF : "), CodigoParaUF(r.cUF)) +
          QStringLiteral("Consulta : ") + Data(r.dhCons));
  verAplic = r.verAplic;
  cStat = r.cStat;
  xMotivo = r.xMotivo;
  dhCons = r.dhCons;
  cUF = r.cUF;
  Mensagem = xMotivo;
  // Both codes count as success. With any other the method returns false, yet RetConsCad and the
  // copied fields still hold the answer, so the reason can be read from xMotivo.
  return cStat == 111 || cStat == 112;
}

// --- note query ------------------------------------------------------------------------

const TServicoWS& TNFeConsulta::Servico() const {
  static const TServicoWS s{QStringLiteral("NfeConsulta2"), QStringLiteral("2.01"), {},
                            QStringLiteral("nfeConsultaNF2Result"), false, svConsulta, TStatusNFe::snConsulta};
  return s;
}

// The key and the environment are all that this request takes from the component, and it goes
// unsigned. chNFe must therefore be set before Executar.
void TNFeConsulta::CarregarMsgEntrada() {
  TConsSitNFe pedido;
  pedido.schema = TpcnSchema::TsPL006;
  pedido.tpAmb = Configuracoes.WebServices.Ambiente();
  pedido.chNFe = chNFe;
  pedido.GerarXml();
  DadosMsg = SemDeclaracao(pedido.Gerador.ArquivoFormatoXML());
}

// Starts with an empty collection so that procEventoNFe can be read before the first query.
// Executar keeps it non-null by putting in a new empty collection when the answer brings none.
TNFeConsulta::TNFeConsulta(TVnlNFe& vnlNFe)
    : TWebServicesBase(vnlNFe), procEventoNFe(std::make_unique<TRetEventoNFeCollection>()) {}

// Joins a note's file with the "-sit.xml" answer, so it must run after Executar has stored that
// answer and set chNFe. Source and destination may be the same path, because the result is
// complete in memory before it is saved. An empty result writes nothing and leaves the existing
// file alone.
void TNFeConsulta::GravarProcNFe(const QString& arquivoNota, const QString& destino) {
  TProcNFe proc;
  proc.PathNFe = arquivoNota;
  proc.PathRetConsSitNFe = Configuracoes.Geral.GetPathSalvar() + chNFe + QStringLiteral("-sit.xml");
  proc.GerarXml();
  if (!proc.Gerador.ArquivoFormatoXML().isEmpty()) proc.Gerador.SalvarArquivo(destino);
}

// Queries one note by key, copies the answer into the fields, then brings the matching loaded note
// and its file up to date. When no notes are loaded, it can still update the file on disk.
bool TNFeConsulta::Executar() {
  TWebServicesBase::Executar();
  Postar(chNFe + QStringLiteral("-ped-sit.xml"));
  GravarRetorno(chNFe + QStringLiteral("-sit.xml"), Resultado);
  TRetConsSitNFe r;
  r.Leitor.DefinirArquivo(Resultado);
  r.LerXml();
  tpAmb = r.tpAmb;
  verAplic = r.verAplic;
  cStat = r.cStat;
  xMotivo = r.xMotivo;
  cUF = r.cUF;
  // From here on chNFe is the key in the answer, not the one requested; the note search and the
  // file names below use this value.
  chNFe = r.chNfe;
  protNFe.tpAmb = r.protNFe.tpAmb;
  protNFe.verAplic = r.protNFe.verAplic;
  protNFe.chNFe = r.protNFe.chNFe;
  protNFe.dhRecbto = r.protNFe.dhRecbto;
  protNFe.nProt = r.protNFe.nProt;
  protNFe.digVal = r.protNFe.digVal;
  protNFe.cStat = r.protNFe.cStat;
  protNFe.xMotivo = r.protNFe.xMotivo;
  retCancNFe.tpAmb = r.retCancNFe.tpAmb;
  retCancNFe.verAplic = r.retCancNFe.verAplic;
  retCancNFe.cStat = r.retCancNFe.cStat;
  retCancNFe.xMotivo = r.retCancNFe.xMotivo;
  retCancNFe.cUF = r.retCancNFe.cUF;
  retCancNFe.chNFE = r.retCancNFe.chNFE;
  retCancNFe.dhRecbto = r.retCancNFe.dhRecbto;
  retCancNFe.nProt = r.retCancNFe.nProt;
  // The events, each with its answers, as the reader made them.
  procEventoNFe = r.procEventoNFe ? std::move(r.procEventoNFe) : std::make_unique<TRetEventoNFeCollection>();
  // The cancellation's data win over the authorisation's. With authorisation protocol "1" and
  // cancellation protocol "2", nProt becomes "2"; without a cancellation protocol it is "1". The
  // date is chosen separately, by whether the cancellation's date is valid.
  nProt = !retCancNFe.nProt.isEmpty() ? retCancNFe.nProt : protNFe.nProt;
  dhRecbto = retCancNFe.dhRecbto.isValid() ? retCancNFe.dhRecbto : protNFe.dhRecbto;
  Mensagem = xMotivo;
  VnlNFe.SetStatus(TStatusNFe::snOcioso);
  Resumir(Linha(QStringLiteral("Identificador : "), protNFe.chNFe) + ResumoRetorno(r) +
          Linha(QStringLiteral("Chave Acesso : "), chNFe) + Linha(QStringLiteral("Recebimento : "), Data(dhRecbto)) +
          Linha(QStringLiteral("Protocolo : "), nProt) + Linha(QStringLiteral("Digest Value : "), protNFe.digVal));
  // Success means that the query gave one of these three states, not that the note is authorised:
  // 101 and 110 return true, while Confirmada below is set only for 100.
  const bool resultado = cStat == 100 || cStat == 101 || cStat == 110;

  const QString arquivoNota = Configuracoes.Geral.GetPathSalvar() + chNFe + QStringLiteral("-nfe.xml");
  TNotasFiscais& notas = VnlNFe.NotasFiscais;
  for (int i = 0; i < notas.Count(); ++i) {
    NotaFiscal& nota = notas.Items(i);
    if (pedidosChaveDaNota(nota) != chNFe) continue;
    // A cancelled note's file stays as authorised unless asked otherwise.
    const bool atualizar = cStat != 101 || Configuracoes.Geral.AtualizarXMLCancelado;
    // Set even when the rest is skipped: for 101 with AtualizarXMLCancelado off, the note stops
    // being confirmed but keeps its message, its protocol data and its file.
    nota.Confirmada = cStat == 100;
    if (atualizar) {
      nota.Mensagem = xMotivo;
      TProcNFe& proc = nota.NFe.procNFe;
      proc.tpAmb = tpAmb;
      proc.verAplic = verAplic;
      proc.chNFe = chNFe;
      proc.dhRecbto = dhRecbto;
      proc.nProt = nProt;
      proc.digVal = protNFe.digVal;
      proc.cStat = cStat;
      proc.xMotivo = xMotivo;
      // The note's own file name takes precedence over the default path. If it has none and the
      // default file does not exist, there is nothing to join and this step is skipped.
      if (QFileInfo::exists(arquivoNota) || !nota.NomeArquivo.isEmpty()) {
        const QString destino = !nota.NomeArquivo.isEmpty() ? nota.NomeArquivo : arquivoNota;
        GravarProcNFe(destino, destino);
      }
      // A further copy, independent of the file above, goes to the folder for the issue date or
      // for today, as EmissaoPathNFe decides.
      if (Configuracoes.Arquivos.Salvar) {
        const QDate data = Configuracoes.Arquivos.EmissaoPathNFe ? nota.NFe.Ide.dEmi.date() : QDate::currentDate();
        nota.SalvarXml(IncluiBarraFinal(Configuracoes.Arquivos.GetPathNFe(data)) + chNFe + QStringLiteral("-nfe.xml"));
      }
    }
    break;
  }
  // Applies only when no notes are loaded at all. If some are loaded but none has this key, the
  // file on disk is not touched.
  if (notas.Count() == 0 && Configuracoes.Geral.Salvar && QFileInfo::exists(arquivoNota))
    GravarProcNFe(arquivoNota, arquivoNota);
  return resultado;
}

// The key is set on each call because Executar replaces it with the one in the answer. The details
// stay in ConsultaNota for the caller to read.
bool TWebServices::Consulta(const QString& chNFe) {
  ConsultaNota.chNFe = chNFe;
  return ConsultaNota.Executar();
}

// --- cancellation ---------------------------------------------------------------------

const TServicoWS& TNFeCancelamento::Servico() const {
  static const TServicoWS s{QStringLiteral("NfeCancelamento2"), QStringLiteral("2.00"), {},
                            QStringLiteral("nfeCancelamentoNF2Result"), false, svCancelamento, TStatusNFe::snCancelamento};
  return s;
}

// DadosMsg is emptied first and filled only after Assinar and Validar have returned, so an
// exception from either cannot leave an earlier request there. Validation sees the signed text,
// declaration included.
void TNFeCancelamento::CarregarMsgEntrada() {
  TcancNFe pedido;
  pedido.Schema = TpcnSchema::TsPL006;
  pedido.chNFe = chNFe;
  pedido.tpAmb = Configuracoes.WebServices.Ambiente();
  pedido.nProt = nProt;
  pedido.xJust = xJust;
  pedido.GerarXml();
  DadosMsg.clear();
  Mensagem.clear();
  const QString assinado = Assinar(pedido.Gerador.ArquivoFormatoXML());
  Validar(assinado, QStringLiteral("Falha na validação dos dados do cancelamento ") + kPedidosCrLf);
  DadosMsg = SemDeclaracao(assinado);
}

// Sends the cancellation, stores the answer and updates the matching loaded note. nProt goes out
// in the request and is then overwritten by the answer's, so it must be set again before another
// cancellation.
bool TNFeCancelamento::Executar() {
  TWebServicesBase::Executar();
  const QString pasta = Configuracoes.Arquivos.Salvar ? Configuracoes.Arquivos.GetPathCan() : QString();
  Postar(chNFe + QStringLiteral("-ped-can.xml"), pasta);
  GravarRetorno(chNFe + QStringLiteral("-can.xml"), Resultado, pasta);
  TRetCancNFe r;
  r.Leitor.DefinirArquivo(Resultado);
  r.LerXml();
  VnlNFe.SetStatus(TStatusNFe::snOcioso);
  Resumir(Linha(QStringLiteral("Identificador : "), r.chNFE) + ResumoRetorno(r) +
          Linha(QStringLiteral("Chave Acesso : "), r.chNFE) + Linha(QStringLiteral("Recebimento : "), Data(r.dhRecbto)) +
          Linha(QStringLiteral("Protocolo : "), r.nProt));
  tpAmb = r.tpAmb;
  verAplic = r.verAplic;
  cStat = r.cStat;
  xMotivo = r.xMotivo;
  cUF = r.cUF;
  dhRecbto = r.dhRecbto;
  nProt = r.nProt;
  Mensagem = xMotivo;

  TNotasFiscais& notas = VnlNFe.NotasFiscais;
  const bool atualizar = Configuracoes.Geral.AtualizarXMLCancelado;
  for (int i = 0; i < notas.Count(); ++i) {
    NotaFiscal& nota = notas.Items(i);
    // The empty test matters because a note without an Id also yields an empty key, and would
    // otherwise match an answer that carries none.
    if (r.chNFE.isEmpty() || pedidosChaveDaNota(nota) != r.chNFE) continue;
    // The in-memory data follow the answer whatever its cStat; only the file below depends on 101.
    // digVal is left as it was, since it is not copied from this answer.
    if (atualizar) {
      nota.Mensagem = xMotivo;
      TProcNFe& proc = nota.NFe.procNFe;
      proc.tpAmb = tpAmb;
      proc.verAplic = verAplic;
      proc.chNFe = r.chNFE;
      proc.dhRecbto = dhRecbto;
      proc.nProt = nProt;
      proc.cStat = cStat;
      proc.xMotivo = xMotivo;
    }
    // The file is rewritten only for 101 with updating switched on, and only if there is somewhere
    // to write: the note's own file or, failing that, the dated folder when Salvar is on. With no
    // file name and Salvar off, the change stays in memory.
    if ((Configuracoes.Arquivos.Salvar || !nota.NomeArquivo.isEmpty()) && cStat == 101 && atualizar) {
      if (!nota.NomeArquivo.isEmpty()) {
        nota.SalvarXml(nota.NomeArquivo);
      } else {
        const QDate data = Configuracoes.Arquivos.EmissaoPathNFe ? nota.NFe.Ide.dEmi.date() : QDate::currentDate();
        nota.SalvarXml(IncluiBarraFinal(Configuracoes.Arquivos.GetPathNFe(data)) + r.chNFE + QStringLiteral("-nfe.xml"));
      }
    }
    break;
  }

  // Joins the signed request and the answer as the voiding code does, but only for 101, the same
  // code that makes the method return true.
  if (cStat == 101) {
    XMLProcCancNFe = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>") + kPedidosCrLf +
                     QStringLiteral("<procCancNFe versao=\"2.00\" xmlns=\"") + NamespaceNFe() + QStringLiteral("\">") +
                     kPedidosCrLf + DadosMsg + kPedidosCrLf + Resultado + kPedidosCrLf + QStringLiteral("</procCancNFe>") +
                     kPedidosCrLf;
    GravarRetorno(chNFe + QStringLiteral("-ProcCancNFe.xml"), XMLProcCancNFe, pasta);
  }
  return cStat == 101;
}
