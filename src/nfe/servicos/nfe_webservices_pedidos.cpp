// The single requests: number voiding and the register query.
#include "nfe/regras/nfe_chave.h"
#include "nfe/regras/nfe_checagens.h"
#include "nfe/regras/nfe_pedidos.h"
#include "nfe/regras/nfe_texto.h"
#include "nfe/servicos/nfe_webservices.h"

namespace {
const QString kPedidosCrLf = QStringLiteral("\r\n");
}  // namespace

// --- voiding -------------------------------------------------------------------------

const TServicoWS& TNFeInutilizacao::Servico() const {
  static const TServicoWS s{QStringLiteral("NfeInutilizacao2"), QStringLiteral("2.00"), {},
                            QStringLiteral("nfeInutilizacaoNF2Result"), false, svInutilizacao, TStatusNFe::snInutilizacao};
  return s;
}

void TNFeInutilizacao::SetJustificativa(const QString& texto) {
  const QString vazia = QStringLiteral("Informar uma Justificativa para Inutilização de numeração da Nota Fiscal Eletronica");
  const QString curta = QStringLiteral(
      "A Justificativa para Inutilização de numeração da Nota Fiscal Eletronica deve ter no minimo 15 caracteres");
  const QString digitada = texto.trimmed();
  if (digitada.isEmpty()) VnlNFe.Falhar(QStringLiteral("ERRO: ") + vazia, vazia);
  if (digitada.size() < 15) VnlNFe.Falhar(QStringLiteral("ERRO: ") + curta, curta);
  m_xJust = digitada;
}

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
  ID = pedido.ID();
}

bool TNFeInutilizacao::Executar() {
  TWebServicesBase::Executar();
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
  if (cStat == 102) {
    XMLProcInutNFe = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>") + kPedidosCrLf +
                     QStringLiteral("<ProcInutNFe versao=\"2.00\" xmlns=\"") + NamespaceNFe() + QStringLiteral("\">") +
                     kPedidosCrLf + DadosMsg + kPedidosCrLf + Resultado + kPedidosCrLf + QStringLiteral("</ProcInutNFe>") +
                     kPedidosCrLf;
    GravarRetorno(raiz + QStringLiteral("-ProcInutNFe.xml"), XMLProcInutNFe, pasta);
  }
  return cStat == 102;
}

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

int TNFeConsultaCadastro::CodigoUF() const { return NotaUtil::UFparaCodigo(UF); }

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
  RetConsCad.reset();
  TWebServicesBase::Executar();
  RetConsCad = std::make_unique<TRetConsCad>();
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
  return cStat == 111 || cStat == 112;
}
