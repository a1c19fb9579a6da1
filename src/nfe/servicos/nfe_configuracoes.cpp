#include "nfe/servicos/nfe_configuracoes.h"

#include <QDir>
#include <QFileInfo>

#include "nfe/regras/nfe_chave.h"
#include "nfe/regras/nfe_texto.h"
#include "nfe/servicos/nfe_excecao.h"
#include "platform/arquivos.h"

namespace {

TSeletorCertificado& seletorCertificadoConf() {
  static TSeletorCertificado s;
  return s;
}

}  // namespace

void DefinirSeletorCertificado(TSeletorCertificado seletor) { seletorCertificadoConf() = std::move(seletor); }

// --- certificate ---------------------------------------------------------------

void TCertificadosConf::SetNumeroSerie(const QString& valor) {
  QString s = valor.trimmed().toUpper();
  s.remove(QLatin1Char(' '));
  // Another certificate: its expiry is looked up again.
  if (s != m_numeroSerie) m_dataVenc = {};
  m_numeroSerie = s;
}

TRepositorioCertificados TCertificadosConf::Repositorio() const {
  return PastaRepositorio.trimmed().isEmpty() ? TRepositorioCertificados()
                                              : TRepositorioCertificados(PastaRepositorio);
}

QDateTime TCertificadosConf::DataVenc() {
  if (m_numeroSerie.trimmed().isEmpty()) return {};
  if (!m_dataVenc.isValid()) GetCertificado();
  return m_dataVenc;
}

TCertificadoNFe TCertificadosConf::GetCertificado() {
  if (m_numeroSerie.trimmed().isEmpty())
    throw EVnlNFeException(QStringLiteral("Número de Série do Certificado Digital não especificado !"));
  const TRepositorioCertificados repositorio = Repositorio();
  const std::optional<TCertificadoInfo> info = repositorio.PorNumeroSerie(m_numeroSerie);
  if (!info) throw EVnlNFeException(QStringLiteral("Certificado Digital não encontrado!"));
  if (!repositorio.AbrirChave(info->NumeroSerie, Senha))
    throw EVnlNFeException(QStringLiteral("Erro ao criar a chave do CSP."));
  m_dataVenc = info->ValidoAte;
  return TCertificadoNFe{*info, Senha, repositorio.Pasta()};
}

QString TCertificadosConf::SelecionarCertificado() {
  const TSeletorCertificado& seletor = seletorCertificadoConf();
  if (!seletor) return m_numeroSerie;
  const std::optional<TCertificadoInfo> escolhido =
      seletor(Repositorio().Certificados(), QStringLiteral("Certificado(s) Digital(is) disponível(is)"),
              QStringLiteral("Selecione o Certificado Digital para uso no aplicativo"));
  if (escolhido) {
    m_numeroSerie = escolhido->NumeroSerie;
    m_dataVenc = escolhido->ValidoAte;
  }
  return m_numeroSerie;
}

TCertificadoInfo TCertificadosConf::ImportarCertificado(const QString& arquivoPfx, const QString& senha) {
  const TCertificadoInfo c = Repositorio().Adicionar(arquivoPfx, senha);
  m_numeroSerie = c.NumeroSerie;
  m_dataVenc = c.ValidoAte;
  Senha = senha;
  return c;
}

// --- web services ----------------------------------------------------------------

void TWebServicesConf::SetUF(const QString& uf) {
  const int codigo = CodigoDaUF(uf);
  if (codigo == 0) throw EVnlNFeException(QStringLiteral("UF inválida"));
  m_uf = uf;
  m_ufCodigo = codigo;
}

void TWebServicesConf::SetAmbiente(TpcnTipoAmbiente ambiente) {
  m_ambiente = ambiente;
  m_ambienteCodigo = TpAmbToStr(ambiente).toInt();
}

void TWebServicesConf::SetTentativas(int valor) { m_tentativas = valor > 0 ? valor : 5; }

void TWebServicesConf::SetIntervaloTentativas(unsigned valor) {
  m_intervaloTentativas = valor >= 1 && valor <= 999 ? 1000 : valor;
}

// --- general ---------------------------------------------------------------------

void TGeralConf::SetFormaEmissao(TpcnTipoEmissao forma) {
  m_formaEmissao = forma;
  m_formaEmissaoCodigo = TpEmisToStr(forma).toInt();
}

QString TGeralConf::GetPathSalvar() const {
  const QString pasta = m_pathSalvar.trimmed();
  return pasta.isEmpty() ? NotaUtil::PastaAplicacao() : IncluiBarraFinal(pasta);
}

bool TGeralConf::GravarArquivo(const QString& nomeArquivo, const QString& conteudo, const QString& pasta) const {
  QString nome = nomeArquivo;
  QString destino;
  const int barra = nome.lastIndexOf(QLatin1Char('/'));
  if (barra >= 0) {
    destino = nome.left(barra + 1);
    nome.remove(nome.indexOf(destino, 0, Qt::CaseInsensitive), destino.size());
  } else if (pasta.trimmed().isEmpty()) {
    destino = GetPathSalvar();
  } else {
    destino = IncluiBarraFinal(pasta);
  }
  QString texto = conteudo;
  texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  if (texto.endsWith(QLatin1Char('\n'))) texto.chop(1);
  texto.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  texto += QStringLiteral("\r\n");
  const QString arquivo = destino + nome;
  if (!QDir().mkpath(destino))
    throw EVnlNFeException(QStringLiteral("Erro ao salvar .") + QStringLiteral("Não foi possível criar a pasta ") +
                           destino);
  // The files are XML documents, declared or read as UTF-8: the text is
  // written so (a Latin-1 write broke every accented note, justification or
  // event description).
  if (!GravarArquivoInteiro(arquivo, texto.toUtf8()))
    throw EVnlNFeException(QStringLiteral("Erro ao salvar .") + TextoFalhaGravacao(arquivo));
  return true;
}

// --- filing folders ----------------------------------------------------------------

QString TArquivosConf::Pasta(const QString& base, const QString& literal, const QDate& data) const {
  QString pasta = base.trimmed().isEmpty() ? m_geral.GetPathSalvar() : base.trimmed();
  if (PastaMensal) {
    const QString mes = (data.isValid() ? data : QDate::currentDate()).toString(QStringLiteral("yyyyMM"));
    if (!pasta.contains(mes)) pasta = IncluiBarraFinal(pasta) + mes;
  }
  if (AdicionarLiteral && !pasta.endsWith(literal)) pasta = IncluiBarraFinal(pasta) + literal;
  QDir().mkpath(pasta);
  return pasta;
}

QString TArquivosConf::GetPathNFe(const QDate& data) const { return Pasta(PathNFe, QStringLiteral("NFe"), data); }
QString TArquivosConf::GetPathCan() const { return Pasta(PathCan, QStringLiteral("Can"), {}); }
QString TArquivosConf::GetPathInu() const { return Pasta(PathInu, QStringLiteral("Inu"), {}); }
QString TArquivosConf::GetPathDPEC() const { return Pasta(PathDPEC, QStringLiteral("DPEC"), {}); }
QString TArquivosConf::GetPathCCe() const { return Pasta(PathCCe, QStringLiteral("CCe"), {}); }
QString TArquivosConf::GetPathMDe() const { return Pasta(PathMDe, QStringLiteral("MDe"), {}); }
