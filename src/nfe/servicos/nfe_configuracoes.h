// The settings of the NF-e component: the digital certificate, the tax
// authority connection, the general emission options and the folders the
// authorised documents are filed in. The issuing screen fills them from its
// settings file; the web services, the signing, the schema check and the
// file saving read them.
//
// Folders are written with "/" and returned with the separator the rules
// below say.
#pragma once

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

#include "nfe/regras/nfe_codigos.h"
#include "platform/certificados.h"

// The certificate as the signing takes it: what the store tells of it and
// the password that opens its key.
struct TCertificadoNFe {
  TCertificadoInfo Info;
  QString Senha;
  QString PastaRepositorio;
};

// The single-choice certificate dialog, set by the program's windows (and by
// tests): the certificates offered, the title and the text; the chosen one
// or nothing when cancelled.
using TSeletorCertificado = std::function<std::optional<TCertificadoInfo>(
    const QList<TCertificadoInfo>& certificados, const QString& titulo, const QString& texto)>;
void DefinirSeletorCertificado(TSeletorCertificado seletor);

class TCertificadosConf {
public:
  // Kept without blanks, upper case, trimmed.
  QString NumeroSerie() const { return m_numeroSerie; }
  void SetNumeroSerie(const QString& valor);
  // The expiry (invalid while unknown); with an empty serial invalid and no
  // store touched, else looked up first when still unknown.
  QDateTime DataVenc();
  QString Senha;
  // The personal store's folder (empty: the user's own).
  QString PastaRepositorio;

  // The certificate of that serial in the personal store, its key opened
  // with Senha (once per process and serial). Raises EVnlNFeException
  // "Número de Série do Certificado Digital não especificado !",
  // "Certificado Digital não encontrado!" or "Erro ao criar a chave do CSP.".
  TCertificadoNFe GetCertificado();
  // The store's certificates in the selection dialog; the chosen one's
  // serial (as the store writes it) and expiry are kept. NumeroSerie after.
  QString SelecionarCertificado();
  // An A1 file put in the personal store with its password and chosen
  // (serial and expiry kept); ErroCertificado when the password does not
  // open it or it is no certificate.
  TCertificadoInfo ImportarCertificado(const QString& arquivoPfx, const QString& senha);

private:
  TRepositorioCertificados Repositorio() const;
  QString m_numeroSerie;
  QDateTime m_dataVenc;
};

class TWebServicesConf {
public:
  bool Visualizar = false;
  QString UF() const { return m_uf; }
  int UFCodigo() const { return m_ufCodigo; }
  // A state abbreviation of the table (exact case); else raises "UF
  // inválida" and keeps both values.
  void SetUF(const QString& uf);
  TpcnTipoAmbiente Ambiente() const { return m_ambiente; }
  int AmbienteCodigo() const { return m_ambienteCodigo; }
  void SetAmbiente(TpcnTipoAmbiente ambiente);
  QString ProxyHost;
  QString ProxyPort;
  QString ProxyUser;
  QString ProxyPass;
  unsigned AguardarConsultaRet = 0;
  int Tentativas() const { return m_tentativas; }
  // Above 0 kept, else 5.
  void SetTentativas(int valor);
  unsigned IntervaloTentativas() const { return m_intervaloTentativas; }
  // 1 to 999 become 1000.
  void SetIntervaloTentativas(unsigned valor);
  bool AjustaAguardaConsultaRet = false;
  // The CA of the authorities' server certificates (PEM file); empty: the
  // system's CAs.
  QString ArquivoCA;
  // Time allowed to connect, and then for the answer, in milliseconds.
  int TempoConexao = 30000;
  int TempoResposta = 60000;

private:
  QString m_uf = QStringLiteral("SP");
  int m_ufCodigo = 35;
  TpcnTipoAmbiente m_ambiente = TpcnTipoAmbiente::taHomologacao;
  int m_ambienteCodigo = 2;
  int m_tentativas = 0;
  unsigned m_intervaloTentativas = 0;
};

class TGeralConf {
public:
  TpcnTipoEmissao FormaEmissao() const { return m_formaEmissao; }
  int FormaEmissaoCodigo() const { return m_formaEmissaoCodigo; }
  void SetFormaEmissao(TpcnTipoEmissao forma);
  bool Salvar = false;
  bool AtualizarXMLCancelado = true;
  // The save folder, trimmed, ending with "/"; the program's folder when
  // blank.
  QString GetPathSalvar() const;
  void SetPathSalvar(const QString& pasta) { m_pathSalvar = pasta; }
  QString PathSchemas;

  // Writes the content in UTF-8 line by line, each ended by CR LF. A name with its
  // own folder is written there; else into `pasta`, or the save folder when
  // that is blank. Raises "Erro ao salvar ." + the reason.
  bool GravarArquivo(const QString& nomeArquivo, const QString& conteudo, const QString& pasta = {}) const;

private:
  TpcnTipoEmissao m_formaEmissao = TpcnTipoEmissao::teNormal;
  int m_formaEmissaoCodigo = 1;
  QString m_pathSalvar;
};

class TArquivosConf {
public:
  explicit TArquivosConf(const TGeralConf& geral) : m_geral(geral) {}
  bool Salvar = false;
  bool PastaMensal = false;
  bool AdicionarLiteral = false;
  bool EmissaoPathNFe = false;
  QString PathNFe;
  QString PathCan;
  QString PathInu;
  QString PathDPEC;
  QString PathCCe;
  QString PathMDe;

  // The filing folder of a kind, created when missing: the kind's folder or
  // the save folder, with the month ("yyyymm", from `data` or today) and
  // the kind's literal as sub-folders when asked.
  QString GetPathNFe(const QDate& data = {}) const;
  QString GetPathCan() const;
  QString GetPathInu() const;
  QString GetPathDPEC() const;
  QString GetPathCCe() const;
  QString GetPathMDe() const;

private:
  QString Pasta(const QString& base, const QString& literal, const QDate& data) const;
  const TGeralConf& m_geral;
};

class TConfiguracoes {
public:
  TConfiguracoes() = default;
  TConfiguracoes(const TConfiguracoes&) = delete;
  TConfiguracoes& operator=(const TConfiguracoes&) = delete;

  TGeralConf Geral;
  TWebServicesConf WebServices;
  TCertificadosConf Certificados;
  TArquivosConf Arquivos{Geral};
};
