/*
 * Feeds a report project to whatever runner is installed in the slot. Both outputs load the
 * project first, fill in the engine settings, and then go through one shared routine once per
 * note, which gathers the settings, the note's data connections and the component adjustments
 * before calling the runner. The data module keeps what those steps share: the project bytes,
 * loaded once for all the notes of a call, and a pointer to the note being run. A failure in any
 * step is raised as an exception and ends the remaining notes.
 */
#include "nfe/danfe/danfe_rave.h"

#include <QFile>
#include <QFont>
#include <QFontMetrics>

#include "nfe/regras/nfe_modelo.h"
#include "nfe/servicos/nfe_excecao.h"

// Returns the slot by reference, so assigning to the result installs a runner for the whole
// process. The static is built on first use, which lets another static initialiser set it early.
std::function<void(const TExecucaoProjetoDanfe&)>& ExecutorProjetoDanfe() {
  static std::function<void(const TExecucaoProjetoDanfe&)> f;
  return f;
}

namespace {

// Lines a text takes in the additional-data box of the projects: 452
// pixels of "Times New Roman" at 8 pixels.
int linhasObsProjeto(const QString& texto) {
  QFont f(QStringLiteral("Times New Roman"));
  f.setPixelSize(8);
  const QFontMetrics fm(f);
  // The rectangle is so tall that only its width shapes the wrapping. Wrapped height over line
  // spacing gives the lines: 36 pixels at a spacing of 9 make 4. The max() guards the division
  // against a zero spacing.
  return fm.boundingRect(QRect(0, 0, 452, 1000000), Qt::TextWordWrap, texto).height() / std::max(1, fm.lineSpacing());
}

}  // namespace

std::vector<TConexaoProjeto> TdmVnlNFeRave::Conexoes() const {
  // Before the first run there is no current note, and the answer is then an empty list.
  if (!NFe) return {};
  return ConexoesProjetoDanfe(*NFe, m_danfe.Configuracao());
}

TVnlNFeDANFERave::TVnlNFeDANFERave() : m_dm(std::make_unique<TdmVnlNFeRave>(*this)) {}

TConfiguracaoProjetoDanfe TVnlNFeDANFERave::Configuracao() const {
  TConfiguracaoProjetoDanfe c;
  c.Logo = Logo;
  c.Sistema = Sistema;
  c.Usuario = Usuario;
  c.Fax = Fax;
  c.Site = Site;
  c.Email = Email;
  c.ImprimirDescPorc = ImprimirDescPorc;
  c.ImprimirTotalLiquido = ImprimirTotalLiquido;
  c.ProtocoloNFe = ProtocoloNFe;
  c.ExibirResumoCanhoto = ExibirResumoCanhoto;
  c.ExibirResumoCanhoto_Texto = ExibirResumoCanhoto_Texto;
  c.FormularioContinuo = FormularioContinuo;
  c.ExpandirLogoMarca = ExpandirLogoMarca;
  c.TamanhoFonte_DemaisCampos = TamanhoFonte_DemaisCampos;
  c.ProdutosPorPagina = ProdutosPorPagina;
  c.ImprimirDetalhamentoEspecifico = ImprimirDetalhamentoEspecifico;
  c.NFeCancelada = NFeCancelada;
  c.CasasQCom = CasasDecimais()._qCom();
  c.CasasVUnCom = CasasDecimais()._vUnCom();
  c.MascaraQCom = CasasDecimais()._Mask_qCom;
  c.MascaraVUnCom = CasasDecimais()._Mask_vUnCom;
  c.MargemInferior = MargemInferior;
  c.MargemSuperior = MargemSuperior;
  c.EspessuraBorda = EspessuraBorda;
  c.TamanhoFonte_RazaoSocial = TamanhoFonte_RazaoSocial;
  c.TamanhoFonte_ANTT = TamanhoFonte_ANTT;
  // Supplies the count of wrapped lines. With this member empty, the connections would count line
  // breaks alone.
  c.LinhasOBS = linhasObsProjeto;
  return c;
}

void TVnlNFeDANFERave::carregarProjeto() {
  TdmVnlNFeRave& dm = *m_dm;
  if (RavFile.isEmpty()) throw EVnlNFeException(QStringLiteral(" Arquivo de Relatório nao informado."));
  // The last four characters decide, in any case: "danfe.rav" is opened as a file, anything else
  // is taken as the project's own text, even if it looks like a path.
  if (RavFile.right(4).toUpper() != QLatin1String(".RAV")) {
    dm.Projeto = RavFile.toUtf8();
    dm.ProjetoNaMemoria = true;
    return;
  }
  QFile f(RavFile);
  if (!f.exists() || !f.open(QIODevice::ReadOnly))
    throw EVnlNFeException(QStringLiteral("Arquivo ") + RavFile + QStringLiteral(" Nao encontrado"));
  dm.Projeto = f.readAll();
  dm.ProjetoNaMemoria = false;
}

void TVnlNFeDANFERave::executar(const TNFe& nfe, const TMotorProjetoDanfe& motor, bool novaPagina, bool parametro) {
  TdmVnlNFeRave& dm = *m_dm;
  // The note is borrowed, not copied. It must be set before dm.Conexoes() below, which reads it
  // through this pointer.
  dm.NFe = &nfe;
  TExecucaoProjetoDanfe e;
  e.Projeto = dm.Projeto;
  e.ProjetoNaMemoria = dm.ProjetoNaMemoria;
  e.Motor = motor;
  e.NovaPagina = novaPagina;
  if (parametro) e.ParametroISSQN = ParametroISSQNProjeto(nfe);
  const TConfiguracaoProjetoDanfe c = Configuracao();
  e.Ajustes = AjustesProjetoDanfe(nfe, c);
  e.Conexoes = dm.Conexoes();
  // Tested after the preparation, so an error there, such as a missing DPEC protocol, is raised
  // before this one.
  if (!ExecutorProjetoDanfe())
    throw EVnlNFeException(QStringLiteral("Os projetos de relatório do DANFE não estão disponíveis nesta instalação; "
                                          "use o DANFE desenhado pelo programa."));
  ExecutorProjetoDanfe()(e);
}

void TVnlNFeDANFERave::Imprimir(const TNFe* nfe) {
  carregarProjeto();
  TMotorProjetoDanfe motor;
  motor.Previa = MostrarPreview;
  motor.MostrarStatus = MostrarStatus;
  motor.Copias = NumCopias;
  motor.Impressora = Impressora;
  // A given note runs alone, with the default job title and units and an empty ISSQN parameter.
  if (nfe) {
    executar(*nfe, motor, false, false);
    return;
  }
  motor.FatorUnidades = 1;
  // Every note but the first asks for a new page.
  bool primeira = true;
  for (const TNFe* nota : NotasParaImprimir(nullptr)) {
    motor.TituloTrabalho = nota->infNFe.ID;
    executar(*nota, motor, !primeira, true);
    primeira = false;
  }
}

void TVnlNFeDANFERave::ImprimirPDF(const TNFe* nfe) {
  carregarProjeto();
  TMotorProjetoDanfe motor;
  motor.SaidaNativa = false;
  motor.Previa = false;
  motor.Pdf = true;
  motor.PermitirConfiguracao = false;
  motor.MostrarStatus = MostrarStatus;
  for (const TNFe* nota : NotasParaImprimir(nfe)) {
    QString id = nota->infNFe.ID;
    // Drops the first "NFe" of the ID, in any case, so that "NFe35" is saved as "35.pdf".
    const int i = id.indexOf(QLatin1String("NFe"), 0, Qt::CaseInsensitive);
    if (i >= 0) id.remove(i, 3);
    motor.ArquivoSaida = PathPDF() + id + QStringLiteral(".pdf");
    executar(*nota, motor, false, false);
  }
}
