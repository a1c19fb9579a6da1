#include "schema/generico_db.h"

#include <QFileInfo>
#include <QProgressBar>
#include <QSet>

#include "shared/localizar.h"
#include "shared/proceda.h"
#include "shared/registro_tabelas.h"
#include "shared/variaveis.h"
#include "shared/vizinhos.h"

TGenericoDb* GenericoDb = nullptr;

namespace {

// Drops the work tables an earlier run left behind, with the hub's routine
// where the hub has one.
template <class Hub>
void apagarTemporarios(Hub& hub) {
  if constexpr (requires { hub.ApagarTemporarios(); }) hub.ApagarTemporarios();
}

}  // namespace

TGenericoDb::TGenericoDb(QObject* parent) : QObject(parent) {
  Empresa.setObjectName(QStringLiteral("Empresa"));
  Versao.setObjectName(QStringLiteral("Versao"));
  declararTabelas();
  AjustaEmpresa = [this] { AjustarEmpresa(); };
  AjustaNumero = [this] { AjustarNumero(); };
  // The program's schema module is the first one made: it holds the table
  // registry and the hub's slots. A window's own short-lived copy (for a
  // declaration or a calculation) leaves them to it, so its end empties no
  // registry and resets no global another window relies on.
  m_principal = GenericoDb == nullptr;
  if (!m_principal) return;
  GenericoDb = this;
  registrarDeclaracoes();
  // Esc on the hub skips a running walk ahead.
  Vizinhos().InterromperCriacaoTabelas = [] { RegistroTabelas().Posicao = TRegistroTabelas::PosicaoEsc; };
  // The stock-count window's go button runs the full recount.
  Vizinhos().ContagemEstoque = [] {
    if (GenericoDb) GenericoDb->ContagemEstoque();
  };
}

void ComEsquema(const std::function<void(TGenericoDb&)>& acao) {
  if (GenericoDb) return acao(*GenericoDb);
  TGenericoDb proprio;
  acao(proprio);
}

TGenericoDb::~TGenericoDb() {
  if (!m_principal) return;
  RegistroTabelas().Limpar();
  Vizinhos().InterromperCriacaoTabelas = [] {};
  if (GenericoDb == this) GenericoDb = nullptr;
}

void TGenericoDb::Declarar(const QString& chave, Declaracao declaracao) {
  const QString k = chave.toLower();
  if (!m_declaracoes.contains(k)) m_ordemDeclarada << chave;
  m_declaracoes.insert(k, declaracao);
}

TGenericoDb::Declaracao TGenericoDb::DeclaracaoDe(const QString& chave) const {
  return m_declaracoes.value(chave.toLower(), nullptr);
}

bool TGenericoDb::ExecutaDeclaracao(const QString& chave, QObject* contexto) {
  const Declaracao d = DeclaracaoDe(chave);
  if (d) (this->*d)(contexto);
  return d != nullptr;
}

void TGenericoDb::declararTabelas() {
  Declarar(QStringLiteral("lg"), &TGenericoDb::CriaLog);
  declararContador();
  declararDocumentos();
  declararTerminal();
  declararFinanceiro();
  declararCatalogo();
  declararLayout();
  declararTmpVendas();
  declararCombustivel();
  declararRestaurante();
  declararUsuarios();
  declararConsulta();
  declararEstoque();
  declararPessoas();
  declararMovimento();
  declararTrabalho();
  declararSistema();
  declararReplicacao();
  declararConfiguracao();
  declararMensageiro();
  declararTributosFiscais();
  declararEcf();
  declararAjuda();
  declararRelatorios();
  declararClinica();
  declararSindicato();
  declararOficina();
  declararProspeccao();
  declararListas();
  declararOrganizacao();
  declararRecrutamento();
  declararVeterinaria();
  declararSuporte();
  declararSite();
}

void TGenericoDb::registrarDeclaracoes() {
  TRegistroTabelas& registro = RegistroTabelas();
  registro.Limpar();
  // The declaration is looked up when the entry runs.
  auto registrar = [&](const QString& chave) {
    registro.Registrar(chave, [this, chave](QObject* contexto) { ExecutaDeclaracao(chave, contexto); });
  };
  QSet<QString> vistos;
  for (const QString& chave : OrdemRegistro()) {
    registrar(chave);
    vistos.insert(chave.toLower());
  }
  for (const QString& chave : m_ordemDeclarada)
    if (!vistos.contains(chave.toLower())) registrar(chave);
}

// ---------------------------------------------------------------------------
// Creation

void TGenericoDb::DataModuleCreate() {
  TFormProceda& p = *FormProceda;
  // The program's number and date formats are fixed ("." thousands, ","
  // decimals, "/" dates), so only the server's date is taken here.
  p.AcertarDataHora();
  const QDate hoje = p.TextoParaData(p.DataDisplay.Text);

  // The month's event table, created when it does not answer.
  {
    TConsulta trabalho;
    if (!p.AbreQueryAviso(trabalho, &p.VarnelRede,
                          QStringLiteral("select sistema,empresa from ") + TFormProceda::TabelaLogDoMes(hoje) +
                              QStringLiteral(" limit 0,0"),
                          false))
      CriaLog(nullptr);
  }

  if (Variaveis && Variaveis->NomeModulo == QLatin1String("VARNEL FISCAL")) renomearExecutaveisAntigos();

  registrarDeclaracoes();

  // Users of the old user table are carried into the user table.
  QString apelido;
  LocalizarCampos(QStringLiteral("senhagr"), p.VarnelRede, QString(), QString(), QStringLiteral("apelido"), QString(),
                  apelido);
  if (!apelido.isEmpty()) {
    ExecutaDeclaracao(QStringLiteral("senhagr"), nullptr);
    ExecutaDeclaracao(QStringLiteral("vendedor"), nullptr);
  }

  QString recnoVersao;
  LocalizarCampos(QStringLiteral("configversao"), p.VarnelRede, QString(), QString(), QStringLiteral("recno"),
                  QString(), recnoVersao);
  if (recnoVersao.isEmpty()) CriaConfigVersao(nullptr);

  p.RegistraLog(QStringLiteral("Iniciando Sistemas"), QString());
  apagarTemporarios(p);

  lerMultiEmpresa();
}

void TGenericoDb::lerMultiEmpresa() {
  TFormProceda& p = *FormProceda;
  // A companies table that cannot be read counts as holding companies.
  p.MultiEmpresa.Text = p.ConsultaVazia(QStringLiteral("empresa"), QStringLiteral("Descricao"), QString())
                            ? QStringLiteral("N")
                            : QStringLiteral("S");
}

void TGenericoDb::renomearExecutaveisAntigos() {
  TFormProceda& p = *FormProceda;
  for (const char* nome : {"control", "estoque", "caixa", "solvetra", "lumeneg", "cobranca", "bens", "relato",
                           "telemkt", "dental"}) {
    const QString base = p.PastaPrograma() + QLatin1Char('/') + QLatin1String(nome);
    const QString executavel = base + QStringLiteral(".exe");
    if (!QFileInfo::exists(executavel)) continue;
    const QString antigo = base + QStringLiteral(".old");
    p.ApagaArquivo(antigo);
    p.RenomeiaArquivo(executavel, antigo, QStringLiteral("S"));
  }
}

// ---------------------------------------------------------------------------
// Registry walks

void TGenericoDb::percorrerRegistro(const QString& inicio) {
  TFormProceda& p = *FormProceda;
  TRegistroTabelas& registro = RegistroTabelas();
  if (p.Progresso) {
    p.Progresso->setMaximum(TRegistroTabelas::Maximo);
    p.Progresso->setValue(0);
  }
  // Walks run together share the check their caller opened.
  const bool propria = !m_verificandoJuntos;
  if (propria) p.IniciarVerificacaoEstrutura();
  for (registro.Posicao = 0; registro.Posicao < registro.Quantidade() && registro.Posicao < TRegistroTabelas::Maximo;
       ++registro.Posicao) {
    const EntradaRegistro& e = registro.Entrada(registro.Posicao);
    // The screen repaints during a long walk (and Esc can skip ahead) at the
    // progress window's pace: a repaint for each of the hundreds of tables
    // cost more than checking most of them.
    p.TurnoDoProgresso();
    p.LimparDefinicoes();
    const QString prefixo = e.Chave.left(3).toLower();
    if (!inicio.isEmpty() && prefixo != inicio) continue;
    QObject* remetente = (inicio.isEmpty() && prefixo != QLatin1String("loc")) ? nullptr : &Empresa;
    try {
      e.Declaracao(remetente);
    } catch (const ErroBanco& erro) {
      // A table that cannot be brought to its declaration does not stop the
      // others.
      p.RegistrarEvento(QStringLiteral("Criação Sql"), e.Chave + QStringLiteral("\r\n") + erro.Mensagem);
    }
  }
  if (propria) p.EncerrarVerificacaoEstrutura();
}

void TGenericoDb::verificarJuntos(const std::function<void()>& caminhadas) {
  if (m_verificandoJuntos) return caminhadas();
  TFormProceda& p = *FormProceda;
  p.IniciarVerificacaoEstrutura();
  m_verificandoJuntos = true;
  struct Fim {
    TGenericoDb& db;
    TFormProceda& p;
    ~Fim() {
      db.m_verificandoJuntos = false;
      p.EncerrarVerificacaoEstrutura();
    }
  } fim{*this, p};
  caminhadas();
}

void TGenericoDb::CriaTodosArquivos() {
  percorrerRegistro(QString());
  // The payment forms are registered as a local table, but outside the PAF
  // edition with a fiscal printer every window reads them on the network
  // database (a workstation's own copy is not the shop's): the network copy
  // is declared here, with its seed when empty.
  try {
    CriaLocFormaPag(nullptr);
  } catch (const ErroBanco& erro) {
    FormProceda->RegistrarEvento(QStringLiteral("Criação Sql"), QStringLiteral("formapag\r\n") + erro.Mensagem);
  }
}
void TGenericoDb::CriaTodosArquivosLocais() {
  percorrerRegistro(QStringLiteral("loc"));
  // The replication queue and address are local tables registered under
  // plain names: a workstation, which walks only the local keys, gets them
  // here, so that the configuration load and the replication timer find them.
  try {
    CriaSincronia(nullptr);
    CriaIpSincronia(nullptr);
  } catch (const ErroBanco& erro) {
    FormProceda->RegistrarEvento(QStringLiteral("Criação Sql"), QStringLiteral("ipsincronia\r\n") + erro.Mensagem);
  }
}
void TGenericoDb::CriaTodosArquivosTmp() { percorrerRegistro(QStringLiteral("tmp")); }
void TGenericoDb::CriaTodosArquivosRpt() { percorrerRegistro(QStringLiteral("rpt")); }

// ---------------------------------------------------------------------------
// The event table

QString TGenericoDb::NomeTabelaLog(const QString& dataDisplay) {
  const QDate data = QDate::fromString(dataDisplay.trimmed(), QStringLiteral("dd/MM/yyyy"));
  return TFormProceda::TabelaLogDoMes(data.isValid() ? data : QDate::currentDate());
}

void TGenericoDb::CriaLog(QObject*) {
  TFormProceda& p = *FormProceda;
  p.AcertarDataHora();
  p.CriaTabelaLog(NomeTabelaLog(p.DataDisplay.Text));
}

bool TGenericoDb::moduloInterno() const {
  return Variaveis && Variaveis->NomeModulo == QLatin1String(kModuloInterno) && internetLigada();
}

bool TGenericoDb::remotoLigado(const QString& classe) const {
  if (!moduloInterno()) return false;
  TConexao& c = FormProceda->ConexaoEstrutura(classe);
  if (c.Database.isEmpty()) return false;
  try {
    c.Garantir();
    // On a cluster the connection may have reached a node that has not yet
    // applied another node's drop of the database: a read, which waits for
    // what the cluster committed, tells whether it is still there.
    TConsulta q(&c);
    q.SetSQL(QStringLiteral("select count(*) from information_schema.schemata where schema_name=database()"));
    q.Open();
    return q.Fields(0).AsInteger() > 0;
  } catch (const ErroBanco&) {
    return false;
  }
}
