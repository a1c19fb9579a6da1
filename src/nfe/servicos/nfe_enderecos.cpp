#include "nfe/servicos/nfe_enderecos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <array>
#include <optional>

#include "nfe/regras/nfe_texto.h"
#include "nfe/servicos/nfe_excecao.h"
#include "platform/aplicacao.h"

namespace {

// One path, or the homologation path then the production path.
struct TCaminhoEndereco {
  const char* homologacao = nullptr;
  const char* producao = nullptr;
  const char* Para(bool prod) const { return prod && producao ? producao : homologacao; }
};

// An authority's paths for services 0 to 6 and then 16/17.
struct TAutoridadeEndereco {
  const char* nome;
  std::array<TCaminhoEndereco, 8> caminhos;
};

const TAutoridadeEndereco kAutoridadesEndereco[] = {
    {"SVRS",
     {{{"/ws/Nferecepcao/NFeRecepcao2.asmx"},
       {"/ws/NfeRetRecepcao/NfeRetRecepcao2.asmx"},
       {"/ws/NfeCancelamento/NfeCancelamento2.asmx"},
       {"/ws/nfeinutilizacao/nfeinutilizacao2.asmx"},
       {"/ws/NfeConsulta/NfeConsulta2.asmx"},
       {"/ws/NfeStatusServico/NfeStatusServico2.asmx"},
       {},
       {"/ws/recepcaoevento/recepcaoevento.asmx"}}}},
    {"SVAN",
     {{{"/NfeRecepcao2/NfeRecepcao2.asmx"},
       {"/NfeRetRecepcao2/NfeRetRecepcao2.asmx", "/NFeRetRecepcao2/NFeRetRecepcao2.asmx"},
       {"/NfeCancelamento2/NfeCancelamento2.asmx", "/NFeCancelamento2/NFeCancelamento2.asmx"},
       {"/NfeInutilizacao2/NfeInutilizacao2.asmx", "/NFeInutilizacao2/NFeInutilizacao2.asmx"},
       {"/NfeConsulta2/NfeConsulta2.asmx", "/nfeconsulta2/nfeconsulta2.asmx"},
       {"/NfeStatusServico2/NfeStatusServico2.asmx", "/NFeStatusServico2/NFeStatusServico2.asmx"},
       {},
       {"/RecepcaoEvento/RecepcaoEvento.asmx"}}}},
    {"AM",
     {{{"/services2/services/NfeRecepcao2"},
       {"/services2/services/NfeRetRecepcao2"},
       {"/services2/services/NfeCancelamento2"},
       {"/services2/services/NfeInutilizacao2"},
       {"/services2/services/NfeConsulta2"},
       {"/services2/services/NfeStatusServico2"},
       {"/services2/services/cadconsultacadastro2"},
       {"/services2/services/RecepcaoEvento"}}}},
    {"BA",
     {{{"/webservices/nfenw/NfeRecepcao2.asmx"},
       {"/webservices/nfenw/NfeRetRecepcao2.asmx"},
       {"/webservices/nfenw/NfeCancelamento2.asmx"},
       {"/webservices/nfenw/NfeInutilizacao2.asmx"},
       {"/webservices/nfenw/NfeConsulta2.asmx"},
       {"/webservices/nfenw/NfeStatusServico2.asmx"},
       {"/webservices/nfenw/CadConsultaCadastro2.asmx"},
       {"/webservices/sre/RecepcaoEvento.asmx"}}}},
    {"CE",
     {{{"/nfe2/services/NfeRecepcao2"},
       {"/nfe2/services/NfeRetRecepcao2"},
       {"/nfe2/services/NfeCancelamento2"},
       {"/nfe2/services/NfeInutilizacao2"},
       {"/nfe2/services/NfeConsulta2"},
       {"/nfe2/services/NfeStatusServico2"},
       {"/nfe2/services/CadConsultaCadastro2"},
       {"/nfe2/services/RecepcaoEvento"}}}},
    {"GO",
     {{{"/nfe/services/v2/NfeRecepcao2"},
       {"/nfe/services/v2/NfeRetRecepcao2"},
       {"/nfe/services/v2/NfeCancelamento2"},
       {"/nfe/services/v2/NfeInutilizacao2"},
       {"/nfe/services/v2/NfeConsulta2"},
       {"/nfe/services/v2/NfeStatusServico2"},
       {"/nfe/services/v2/CadConsultaCadastro2"},
       {"/nfe/services/v2/NfeRecepcaoEvento"}}}},
    {"MT",
     {{{"/nfews/v2/services/NfeRecepcao2"},
       {"/nfews/v2/services/NfeRetRecepcao2"},
       {"/nfews/v2/services/NfeCancelamento2"},
       {"/nfews/v2/services/NfeInutilizacao2"},
       {"/nfews/v2/services/NfeConsulta2"},
       {"/nfews/v2/services/NfeStatusServico2"},
       {"/nfews/v2/services/CadConsultaCadastro2"},
       {"/nfews/v2/services/RecepcaoEvento"}}}},
    {"MS",
     {{{"/homologacao/services2/NfeRecepcao2", "/producao/services2/NfeRecepcao2"},
       {"/homologacao/services2/NfeRetRecepcao2", "/producao/services2/NfeRetRecepcao2"},
       {"/homologacao/services2/NfeCancelamento2", "/producao/services2/NfeCancelamento2"},
       {"/homologacao/services2/NfeInutilizacao2", "/producao/services2/NfeInutilizacao2"},
       {"/homologacao/services2/NfeConsulta2", "/producao/services2/NfeConsulta2"},
       {"/homologacao/services2/NfeStatusServico2", "/producao/services2/NfeStatusServico2"},
       {"/homologacao/services2/CadConsultaCadastro2", "/producao/services2/CadConsultaCadastro2"},
       {"/homologacao/services2/RecepcaoEvento", "/producao/services2/RecepcaoEvento"}}}},
    {"MG",
     {{{"/nfe2/services/NfeRecepcao2"},
       {"/nfe2/services/NfeRetRecepcao2"},
       {"/nfe2/services/NfeCancelamento2"},
       {"/nfe2/services/NfeInutilizacao2"},
       {"/nfe2/services/NfeConsulta2"},
       {"/nfe2/services/NfeStatus2"},
       {"/nfe2/services/cadconsultacadastro2"},
       {"/nfe2/services/RecepcaoEvento"}}}},
    {"PR",
     {{{"/nfe/NFeRecepcao2"},
       {"/nfe/NFeRetRecepcao2"},
       {"/nfe/NFeCancelamento2"},
       {"/nfe/NFeInutilizacao2"},
       {"/nfe/NFeConsulta2"},
       {"/nfe/NFeStatusServico2"},
       {"/nfe/CadConsultaCadastro2"},
       {"/nfe-evento/NFeRecepcaoEvento"}}}},
    {"PE",
     {{{"/nfe-service/services/NfeRecepcao2"},
       {"/nfe-service/services/NfeRetRecepcao2"},
       {"/nfe-service/services/NfeCancelamento2"},
       {"/nfe-service/services/NfeInutilizacao2"},
       {"/nfe-service/services/NfeConsulta2"},
       {"/nfe-service/services/NfeStatusServico2"},
       {"/nfe-service/services/CadConsultaCadastro2"},
       {"/nfe-service/services/RecepcaoEvento?wsdl"}}}},
    {"SP",
     {{{"/nfeweb/services/NfeRecepcao2.asmx", "/nfeweb/services/nferecepcao2.asmx"},
       {"/nfeweb/services/NfeRetRecepcao2.asmx", "/nfeweb/services/nferetrecepcao2.asmx"},
       {"/nfeweb/services/NfeCancelamento2.asmx", "/nfeweb/services/nfecancelamento2.asmx"},
       {"/nfeweb/services/NfeInutilizacao2.asmx", "/nfeweb/services/nfeinutilizacao2.asmx"},
       {"/nfeweb/services/NfeConsulta2.asmx", "/nfeweb/services/nfeconsulta2.asmx"},
       {"/nfeweb/services/NfeStatusServico2.asmx", "/nfeweb/services/nfestatusservico2.asmx"},
       {"/nfeWEB/services/cadconsultacadastro2.asmx", "/nfeweb/services/cadconsultacadastro2.asmx"},
       {"/eventosWEB/services/RecepcaoEvento.asmx"}}}},
};

// SCAN, services 0 to 5.
const TCaminhoEndereco kScanEndereco[] = {
    {"/SCAN/NfeRecepcao2/NfeRecepcao2.asmx", "/NfeRecepcao2/NfeRecepcao2.asmx"},
    {"/SCAN/NfeRetRecepcao2/NfeRetRecepcao2.asmx", "/NfeRetRecepcao2/NfeRetRecepcao2.asmx"},
    {"/SCAN/NfeCancelamento2/NfeCancelamento2.asmx", "/NfeCancelamento2/NfeCancelamento2.asmx"},
    {"/SCAN/NfeInutilizacao2/NfeInutilizacao2.asmx", "/NfeInutilizacao2/NfeInutilizacao2.asmx"},
    {"/SCAN/NfeConsulta2/NfeConsulta2.asmx", "/NfeConsulta2/NfeConsulta2.asmx"},
    {"/SCAN/NfeStatusServico2/NfeStatusServico2.asmx", "/NFeStatusServico2/NFeStatusServico2.asmx"}};

// RS serves its own state on the SVRS paths, with a register query of its
// own on a host of its own.
const char kCadastroRSEndereco[] = "/ws/cadconsultacadastro/cadconsultacadastro2.asmx";

// The authority of a state code; nothing for a code outside the table.
const char* autoridadeDoEstado(int uf) {
  switch (uf) {
    case 13: return "AM";
    case 23: return "CE";
    case 26: return "PE";
    case 29: return "BA";
    case 31: return "MG";
    case 35: return "SP";
    case 41: return "PR";
    case 43: return "RS";
    case 50: return "MS";
    case 51: return "MT";
    case 52: return "GO";
    case 11: case 12: case 14: case 16: case 17: case 25: case 27: case 28: case 33: case 42: case 53:
      return "SVRS";
    case 15: case 21: case 22: case 24: case 32: return "SVAN";
    default: return nullptr;
  }
}

struct TServidoresEndereco {
  QString arquivo;  // set by DefinirArquivoServidores; empty: the usual places
  // The file the hosts were read from and its text then.
  QString lido;
  QByteArray texto;
  std::optional<QHash<QString, QString>> hosts;
};

TServidoresEndereco& servidoresEndereco() {
  static TServidoresEndereco s;
  return s;
}

// The hosts as the file holds them now: the file (a few lines) is read at
// every address asked, and its lines taken again whenever its text (or
// which file) changed, so a host the shop moved, or the emulated authority
// wrote anew, is followed without a restart, as the file's own header
// promises; its time is no mark (a copy may keep the original's).
const QHash<QString, QString>& hostsEndereco() {
  TServidoresEndereco& s = servidoresEndereco();
  // The shop's own file in the program folder (the one the emulated
  // authority writes, or hosts a shop moved) before the one installed
  // beside the executable.
  QString arquivo = s.arquivo;
  if (arquivo.isEmpty()) {
    arquivo = QDir(PastaExecutavel()).filePath(QStringLiteral("nfe_servidores.ini"));
    if (!QFileInfo::exists(arquivo)) arquivo = NotaUtil::PastaAplicacao() + QStringLiteral("nfe_servidores.ini");
  }
  QFile f(arquivo);
  const QByteArray texto = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  if (s.hosts && s.lido == arquivo && s.texto == texto) return *s.hosts;
  s.hosts.emplace();
  s.lido = arquivo;
  s.texto = texto;
  for (const QByteArray& linha : texto.split('\n')) {
    const QString l = QString::fromLatin1(linha).trimmed();
    const int igual = l.indexOf(QLatin1Char('='));
    if (l.startsWith(QLatin1Char('#')) || l.startsWith(QLatin1Char(';')) || igual <= 0) continue;
    s.hosts->insert(l.left(igual).trimmed(), l.mid(igual + 1).trimmed());
  }
  return *s.hosts;
}

QString hostEndereco(const QString& chave) {
  const QString host = hostsEndereco().value(chave);
  if (host.isEmpty()) throw EVnlNFeException(QStringLiteral("Servidor não configurado: ") + chave);
  return host;
}

QString ambienteEndereco(bool producao) {
  return producao ? QStringLiteral(".producao") : QStringLiteral(".homologacao");
}

}  // namespace

QString NotaUtil::HostServidor(const QString& chave) { return hostEndereco(chave); }

void NotaUtil::DefinirArquivoServidores(const QString& arquivo) {
  servidoresEndereco() = TServidoresEndereco{arquivo, {}, {}, std::nullopt};
}

void NotaUtil::ObterURL(int uf, int ambiente, QString& url, TServicoNFe servico, int formaEmissao) {
  const bool producao = ambiente == 1;
  QString chave;
  const char* caminho = nullptr;
  const int s = int(servico);
  if (formaEmissao == 3) {
    if (s >= 0 && s <= 5) {
      chave = producao ? QStringLiteral("SCAN.producao") : QStringLiteral("AN.homologacao");
      caminho = kScanEndereco[s].Para(producao);
    }
  } else if (formaEmissao == 1 || formaEmissao == 2 || formaEmissao == 4 || formaEmissao == 5) {
    switch (servico) {
      case svEnvDPEC: caminho = "/SCERecepcaoRFB/SCERecepcaoRFB.asmx"; break;
      case svConsultaDPEC: caminho = "/SCEConsultaRFB/SCEConsultaRFB.asmx"; break;
      case svEventoAN: caminho = "/RecepcaoEvento/RecepcaoEvento.asmx"; break;
      case svConsNFeDest: caminho = "/NFeConsultaDest/NFeConsultaDest.asmx"; break;
      case svDownloadNFe:
        caminho = "/NfeDownloadNF/NfeDownloadNF.asmx";
        chave = QStringLiteral("SVAN") + ambienteEndereco(producao);
        break;
      default: break;
    }
    if (caminho && chave.isEmpty()) chave = QStringLiteral("AN") + ambienteEndereco(producao);
    const int coluna = s >= 0 && s <= 6 ? s : (s == 16 || s == 17 ? 7 : -1);
    const char* autoridade = autoridadeDoEstado(uf);
    const bool rs = autoridade && qstrcmp(autoridade, "RS") == 0;
    if (!caminho && rs && s == svCadastro) {
      caminho = kCadastroRSEndereco;
      chave = QStringLiteral("RS.cadastro");
    } else if (!caminho && autoridade && coluna >= 0) {
      for (const TAutoridadeEndereco& a : kAutoridadesEndereco)
        if (qstrcmp(a.nome, rs ? "SVRS" : autoridade) == 0) caminho = a.caminhos[coluna].Para(producao);
      if (caminho) chave = QLatin1String(autoridade) + ambienteEndereco(producao);
    }
  }
  if (!caminho) throw EVnlNFeException(QStringLiteral("URL não disponível para o estado solicitado."));
  url = QStringLiteral("https://") + hostEndereco(chave) + QLatin1String(caminho);
}
