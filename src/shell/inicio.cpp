#include "shell/inicio.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QTemporaryFile>

#include "platform/aplicacao.h"
#include "platform/sistema_windows.h"
#include "crm/telas/mensageiro.h"
#include "printing/regras/modelos_impressao.h"
#include "schema/generico_db.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"
#include "shared/vizinhos.h"
#include "shell/acesso_empresa.h"
#include "shell/figuras_botoes.h"
#include "shell/libera_senha.h"
#include "shell/ligacao_shell.h"
#include "shell/marketing.h"
#include "shell/menu_principal.h"
#include "shell/modulos_pendentes.h"
#include "stock/telas/estoque_saida.h"
#include "tabelas/modulo_tabelas.h"
#include "tabelas/telas/tabela.h"

const QString TituloAplicacao = QStringLiteral(" Varnel Fiscal PAF");

namespace {

const QString kPrefixoLegenda = QStringLiteral(" Varnel Fiscal PAF - Versão ");
const QString kTituloRecusa = QStringLiteral("Sistema Operacional Incorreto");

// The general error display: failures inside a form's creation are shown
// (the silent abort was explained by the form itself); false when it failed.
template <class F>
bool criando(F&& criar) {
  try {
    criar();
    return true;
  } catch (const EAbort&) {
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, QStringLiteral("Atenção"), QStringLiteral("OK"));
  }
  return false;
}

QByteArray conteudo(const QString& arquivo) {
  QFile f(arquivo);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

QString NomeSistemaOperacional(const LeitorNomeProduto& ler) {
  QString nome = ler(QStringLiteral("SOFTWARE\\MICROSOFT\\WINDOWS\\CURRENTVERSION\\"));
  if (nome.isEmpty()) nome = ler(QStringLiteral("SOFTWARE\\MICROSOFT\\WINDOWS NT\\CURRENTVERSION\\"));
  return nome;
}

bool SistemaOperacionalAceito(const QString& nome) {
  const QString maiusculo = RotinasTexto::TextoMaiusculo(nome);
  return maiusculo.contains(QLatin1String("WINDOWS")) || maiusculo.contains(QLatin1String("LINUX"));
}

TInicioPrograma::TInicioPrograma(const QString& pastaPrograma)
    : NomeProduto(NomeProdutoSistema),
      CriaBotoesOficina([] { return new TBotoesOficina; }),
      CriaBotoesOtica([] { return new TBotoesOtica; }),
      CriaTabela([] { return new TTabela; }),
      m_pasta(pastaPrograma.isEmpty() ? PastaExecutavel() : QDir(pastaPrograma).absolutePath()),
      m_instancia(m_pasta) {}

TInicioPrograma::~TInicioPrograma() { Encerrar(); }

void TInicioPrograma::Encerrar() {
  delete m_marketing.data();
  // The messenger's panel, made when first shown (after every form of the
  // start-up), goes first. A copy that handed over to a running one made
  // no forms and leaves that one's panel alone.
  if (!m_formas.empty()) delete ::QuorellUsuario.data();
  while (!m_formas.empty()) {
    if (m_formas.back().get() == Variaveis) Variaveis = nullptr;
    m_formas.pop_back();
  }
  m_instancia.Liberar();
}

bool PastaGravavel(const QString& pasta) {
  QTemporaryFile teste(QDir(pasta).absoluteFilePath(QStringLiteral(".gravavel-XXXXXX")));
  return teste.open();
}

QString MensagemPastaSomenteLeitura(const QString& pasta) {
  return QStringLiteral("Não é possível gravar na pasta do sistema [") + QDir::toNativeSeparators(pasta) +
         QStringLiteral("]: o sistema precisa gravar nela seus arquivos de trabalho e de configuração. Peça ao "
                        "responsável pelo micro permissão de gravação nesta pasta, ou instale o sistema numa pasta "
                        "em que você possa gravar !!!");
}

void TInicioPrograma::legenda(const QString& sufixo, bool completa) {
  if (m_marketing)
    m_marketing->setWindowTitle(kPrefixoLegenda + (completa ? VersaoExecutavel : VersaoCurta()) + sufixo);
}

void TInicioPrograma::avancar(int passos) {
  if (!m_marketing) return;
  m_marketing->Avancar(passos);
  m_marketing->Repintar();
}

void TInicioPrograma::recusar(const QString& texto) { MostrarMensagem(texto, kTituloRecusa, QStringLiteral("ERRO")); }

FimInicio TInicioPrograma::Iniciar() {
  // One copy: a running copy is brought forward and this one ends, having
  // created nothing.
  // The application's title is its name: the platform then leaves the
  // windows' own titles as they are (it appends a display name to each).
  QCoreApplication::setApplicationName(TituloAplicacao);
  // A folder that cannot be written stops the program before anything
  // (even a lock left there by an earlier run) is looked at.
  if (!Gravavel(m_pasta)) {
    MostrarMensagem(MensagemPastaSomenteLeitura(m_pasta), QStringLiteral("Atenção"), QStringLiteral("ERRO"));
    return FimInicio::Recusado;
  }
  if (!InspetorDePropriedadesAberto() && !m_instancia.Obter()) return FimInicio::Entregue;

  m_marketing = new TMarketing;
  legenda(QString(), false);
  m_marketing->Andamento->setRange(0, 20);
  m_marketing->Andamento->setValue(0);
  m_marketing->show();
  m_marketing->Repintar();
  avancar();
  legenda(QStringLiteral(" [Menu]"), false);

  TMenuPrincipal* menu = guardar(new TMenuPrincipal);
  m_instancia.AoChamar = [] {
    if (MenuPrincipal) MenuPrincipal->Restaurar();
  };
  avancar();

  Variaveis = guardar(new TVariaveis);
  RegistrarVariaveis();
  avancar();

  // Without its database server the program cannot go on. When the server
  // cannot be reached the hub has said why and offered the data-location
  // window: a location changed there is tried at once by a new hub;
  // otherwise the start-up ends here.
  TFormProceda* hub = nullptr;
  for (;;) {
    hub = guardar(new TFormProceda(m_pasta));
    const QString localizacao = hub->PastaPrograma() + QStringLiteral("/varnel.ini");
    const QByteArray antes = conteudo(localizacao);
    if (criando([&] { hub->FormCreate(); })) break;
    if (conteudo(localizacao) == antes) return FimInicio::Recusado;
    m_formas.pop_back();
  }
  RegistrarLiberaSenha();
  Vizinhos().ChamarModulo = [](const QString& e, const QStringList& a) { return Modulos().Chamar(e, a); };
  Vizinhos().TabelasAdmin = AbrirTabelasAdmin;
  TEstoqueSaida::EscolhaEmpresa = [](const QString& antiga, const QString& nova, const QString& tabela,
                                     const QString& numero) {
    TFrmEscolherEmpresa escolha;
    QString escolhida;
    return escolha.AtivarEmpresa(antiga, nova, escolhida, tabela, numero);
  };
  // The modules register now: the fiscal layer's forms and the register's
  // slots are theirs from the first sale on.
  Modulos();
  hub->VersaoEspecial.Text = QStringLiteral("PAF");
  guardar(new TBotoes);
  guardar(new TBotoesGeral);
  avancar();

  BotoesOficina = guardar(CriaBotoesOficina());
  avancar();
  BotoesOtica = guardar(CriaBotoesOtica());
  Variaveis->SistemaAtivo = QStringLiteral("Varnel PAF");
  avancar();
  legenda(QStringLiteral(" [Proceda]"), false);

  menu->SistemaOperacional->setText(NomeSistemaOperacional(NomeProduto));
  if (!SistemaOperacionalAceito(menu->SistemaOperacional->text())) {
    recusar(QStringLiteral("Este Sistema foi desenvolvido para Sistema Operacional Windows"));
    return FimInicio::Recusado;
  }

  // The messenger's entries; its panel is made when first shown.
  LigarMensageiro();

  // On this platform the folder has no drive: DiretorioPravelo is the whole
  // program folder.
  if (hub->DiretorioPravelo.Text.toLower().contains(QLatin1String("talcor"))) {
    recusar(QStringLiteral("este sistema não pode rodar nesta pasta"));
    return FimInicio::Recusado;
  }

  // Executables of older packagings of the suite.
  for (const char* nome : {"varnelcaixa.exe", "oficina.exe", "caixa.exe", "varnelfi.exe"}) {
    const QString arquivo = hub->PastaPrograma() + QLatin1Char('/') + QLatin1String(nome);
    if (QFileInfo::exists(arquivo)) hub->ApagaArquivo(arquivo);
  }

  hub->Plataforma = hub->Windows;
  Variaveis->NomeModulo = QStringLiteral("VARNEL FISCAL");
  Variaveis->CorSolida.Color = CorBgr(0xA00000);
  Variaveis->CorSolida.FontColor = CorBgr(0xFFFFFF);
  Variaveis->CorLetraDegradee.FontColor = CorBgr(0xFFFFFF);
  hub->VersaoPaf.Text = QStringLiteral("4.60.000");
  hub->SistemaHomologadoPaf.Text = QStringLiteral("VarnelPaf");
  avancar(2);
  legenda(QString(), true);

  TGenericoDb* esquema = guardar(new TGenericoDb);
  esquema->InternetLigada = [] { return FormProceda && FormProceda->InternetLigada(true); };
  // An empty list of the company's print models is filled with the catalogue.
  esquema->TotalImpressao = [] { return ModelosImpressao::Catalogo(); };
  criando([&] { esquema->DataModuleCreate(); });
  avancar();
  legenda(QStringLiteral(" [Arquivos]"), true);

  Tabela = guardar(CriaTabela());
  avancar();
  return FimInicio::Pronto;
}

int TInicioPrograma::Executar() {
  switch (Iniciar()) {
    case FimInicio::Entregue:
      return 0;
    case FimInicio::Recusado:
      return 1;
    case FimInicio::Pronto:
      break;
  }
  LigarShell(*MenuPrincipal);
  MenuPrincipal->show();
  return QApplication::exec();
}
