#include "shell/inicio.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>

#include "platform/aplicacao.h"
#include "platform/sistema_windows.h"
#include "schema/generico_db.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"
#include "shared/vizinhos.h"
#include "shell/figuras_botoes.h"
#include "shell/libera_senha.h"
#include "shell/ligacao_shell.h"
#include "shell/marketing.h"
#include "shell/menu_principal.h"
#include "shell/modulos_pendentes.h"

const QString TituloAplicacao = QStringLiteral(" Varnel Fiscal PAF");

namespace {

const QString kPrefixoLegenda = QStringLiteral(" Varnel Fiscal PAF - Versão ");
const QString kTituloRecusa = QStringLiteral("Sistema Operacional Incorreto");

// A hidden window holding the place of a form that is not built yet.
QObject* formaProvisoria(const QString& nome, const QString& titulo = QString()) {
  auto* forma = new QWidget;
  forma->setObjectName(nome);
  forma->setWindowTitle(titulo);
  return forma;
}

// The general error display: failures inside a form's creation are shown
// and the start-up goes on.
template <class F>
void criando(F&& criar) {
  try {
    criar();
  } catch (const EAbort&) {
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, QStringLiteral("Atenção"), QStringLiteral("OK"));
  }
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
      CriaQuorellUsuario([] { return formaProvisoria(QStringLiteral("QuorellUsuario"), QStringLiteral("Quorel")); }),
      CriaTabela([] { return formaProvisoria(QStringLiteral("Tabela")); }),
      m_pasta(pastaPrograma.isEmpty() ? PastaExecutavel() : QDir(pastaPrograma).absolutePath()),
      m_instancia(m_pasta) {}

TInicioPrograma::~TInicioPrograma() {
  delete m_marketing.data();
  while (!m_formas.empty()) {
    if (m_formas.back().get() == Variaveis) Variaveis = nullptr;
    m_formas.pop_back();
  }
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
  QGuiApplication::setApplicationDisplayName(TituloAplicacao);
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

  TFormProceda* hub = guardar(new TFormProceda(m_pasta));
  criando([&] { hub->FormCreate(); });
  RegistrarLiberaSenha();
  Vizinhos().ChamarModulo = [](const QString& e, const QStringList& a) { return Modulos().Chamar(e, a); };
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

  QuorellUsuario = guardar(CriaQuorellUsuario());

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
