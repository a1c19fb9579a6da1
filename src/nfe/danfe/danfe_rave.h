// The DANFE printer of report projects: instead of drawing the page it
// feeds a report project designed outside the program (the file in
// `RavFile`, or the project's own text) with the note's named data
// connections, the parameter "wISSQN" and the adjustments of the project's
// components to the settings, and asks the project to print or write PDF.
//
// No runner of such projects ships with the program: the projects' runner
// (`ExecutorProjetoDanfe`) is a slot; while it is empty, every output
// prepares the whole run and then raises that report projects are not
// available. The NF-e screens link the drawn printer (TVnlNFeDANFeRL).
#pragma once

#include <QByteArray>
#include <functional>
#include <memory>

#include "nfe/regras/danfe_projeto.h"
#include "nfe/servicos/nfe_danfe.h"

class TVnlNFeDANFERave;

// The engine settings of a run.
struct TMotorProjetoDanfe {
  bool SaidaNativa = true;
  bool Previa = true;
  QString ArquivoSaida;
  QString TituloPrevia = QStringLiteral("Visualizar DANFE");
  QString TituloConfiguracao = QStringLiteral("Configurações");
  QString TituloStatus = QStringLiteral("Status da Impressão");
  QString TextoGerando = QStringLiteral("Gerando página %p");
  QString TextoImprimindo = QStringLiteral("Imprimindo página %p");
  bool MostrarStatus = true;
  bool PreviaModal = true;
  bool PreviaMaximizada = true;
  int ZoomPrevia = 100;
  int Copias = 1;
  int LinhasPorPolegada = 8;
  QString TituloTrabalho = QStringLiteral("NFe - Impressão do DANFE");
  // Millimetres (25.4) for one note; inches (1) for a job of every note.
  double FatorUnidades = 25.4;
  QString Impressora;
  // PDF output: fonts not embedded, image quality "Z", metafiles at 300 dpi,
  // no compression, no set-up dialog.
  bool Pdf = false;
  bool PermitirConfiguracao = true;
};

// One note's run: the project, the report to run and what it is fed.
struct TExecucaoProjetoDanfe {
  QByteArray Projeto;
  // The project came from `RavFile`'s text, not from a file.
  bool ProjetoNaMemoria = false;
  QString Relatorio = QStringLiteral("DANFE1");
  TMotorProjetoDanfe Motor;
  // A new page before this note (the notes after the first of a job).
  bool NovaPagina = false;
  QString ParametroISSQN;
  std::vector<TAjusteProjeto> Ajustes;
  std::vector<TConexaoProjeto> Conexoes;
};

// The runner of report projects (empty in this program).
std::function<void(const TExecucaoProjetoDanfe&)>& ExecutorProjetoDanfe();

// The data module: the project, the current note and its connections.
class TdmVnlNFeRave {
public:
  explicit TdmVnlNFeRave(TVnlNFeDANFERave& danfe) : m_danfe(danfe) {}
  const TNFe* NFe = nullptr;
  QByteArray Projeto;
  bool ProjetoNaMemoria = false;
  // The connections of the current note.
  std::vector<TConexaoProjeto> Conexoes() const;

private:
  TVnlNFeDANFERave& m_danfe;
};

class TVnlNFeDANFERave : public TVnlNFeDANFEClass {
public:
  TVnlNFeDANFERave();

  void Imprimir(const TNFe* nfe = nullptr) override;
  void ImprimirPDF(const TNFe* nfe = nullptr) override;

  QString RavFile;
  int EspessuraBorda = 1;
  int TamanhoFonte_RazaoSocial = 12;
  int TamanhoFonte_ANTT = 10;
  TdmVnlNFeRave& dmDanfe() { return *m_dm; }

  // The settings the connections and adjustments read.
  TConfiguracaoProjetoDanfe Configuracao() const;

private:
  // Reads the project (raises when not given or not found).
  void carregarProjeto();
  void executar(const TNFe& nfe, const TMotorProjetoDanfe& motor, bool novaPagina, bool parametro);
  std::unique_ptr<TdmVnlNFeRave> m_dm;
};
