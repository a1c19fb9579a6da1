// The supplier register's outputs over the listed suppliers: the analytic
// listing ("&Preview"), the mailing labels ("Mala Direta") and the e-mail
// list file ("Lista Email").
#include <QApplication>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "parties/dados/fornecedor_dados.h"
#include "printing/dados/mala_direta_dados.h"
#include "printing/regras/mala_direta_regras.h"
#include "parties/telas/cadastro_fornecedor.h"
#include "parties/telas/janela_cadastro.h"
#include "platform/banco.h"
#include "printing/mala_direta.h"
#include "printing/pre_impressao_relatorio.h"
#include "reports/impgenerico03.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

void TCadastroFornecedor::montarPaineisListagem() {
  QVBoxLayout* l = nullptr;
  PnMalaDireta = PainelFlutuante(this, "PnMalaDireta", QStringLiteral("  Gerar Mala Direta"), l);
  GaugeMalaDireta = new QProgressBar(PnMalaDireta);
  GaugeMalaDireta->setObjectName(QStringLiteral("Gauge"));
  GaugeMalaDireta->setMinimumWidth(280);
  l->addWidget(GaugeMalaDireta);
  const TBotoesPainel b = BotoesSigaEsc(PnMalaDireta, l, "GerarMalaDireta", "MalaDiretaSaida",
                                        [this] { GerarMalaDiretaClick(); }, [this] { MalaDiretaSaidaClick(); });
  GerarMalaDireta = b.Siga;
  GerarMalaDireta->setToolTip(QStringLiteral("Executar"));
  MalaDiretaSaida = b.Saida;

  MontarPainelListaEmail(this, PnListaEmail, NomeLista, SigaListaEmail, SaidaListaEmail,
                         [this] { SigaListaEmailClick(); }, [this] { SaidaListaEmailClick(); });
}

// --- analytic listing ----------------------------------------------------------------------------

void TCadastroFornecedor::ImprimirClick() {
  TFormProceda& p = AtalhosHub::hub();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  std::vector<qint64> recnos;
  for (const TLinhaCadastro& f : m_linhas) recnos.push_back(f.Recno);
  TConsulta lista(&p.VarnelRede);
  try {
    dados().AbrirListados(lista, recnos);
  } catch (const ErroBanco& e) {
    QApplication::restoreOverrideCursor();
    mensagem(e.Mensagem, QStringLiteral("ERRO"));
    return;
  }
  const QString descricao = FiltroDescricao.isEmpty() ? QStringLiteral("Todo o Arquivo") : FiltroDescricao;
  TImpGenerico03& r = CriarImpGenerico03();
  r.Limpar();
  r.Orientacao = QPageLayout::Portrait;
  r.TituloPrincipal->setText(QStringLiteral("Cadastro de Fornecedor Analítico"));
  r.TituloSecundario->setText(p.NomeEmpresa.Text);
  r.TituloTerciario->setText(QStringLiteral("(") + descricao + QStringLiteral(") (Total de Fornecedores ") +
                             QString::number(m_linhas.size()) + QLatin1Char(')'));
  r.Imagem->setPixmap(p.LogoEmpresa);
  r.AlturaBanda = 83;
  r.DefinirPares({
      {"Nome", 5, 30, "nome", 38, 323, 2},
      {"Contato:", 369, 40, "Contato", 413, 169, 2},
      {"FAX:", 587, 24, "Fax", 618, 115, 2},
      {"Endereço:", 5, 50, "Endereco", 58, 311, 18},
      {"Bairro:", 369, 32, "Bairro", 403, 177, 18},
      {"CEP:", 587, 21, "Cep", 616, 115, 18},
      {"Cidade:", 5, 35, "Cidade", 47, 111, 33},
      {"Estado:", 161, 35, "Estado", 200, 166, 33},
      {"CNPJ:", 369, 35, "Cgc", 410, 124, 33},
      {"Insc.Est:", 587, 40, "InscricaoEstadual", 630, 101, 33},
      {"Fone Comercial:", 5, 80, "FoneComercial", 85, 163, 49},
      {"Fornec. Desde:", 243, 62, "ClienteDesde", 308, 55, 49},
      {"Email:", 369, 27, "Email", 400, 179, 49},
      {"Qualidade:", 587, 44, "TipoCli", 638, 96, 49},
      {"Fone Residêncial:", 5, 90, "FoneResidencial", 97, 181, 65},
      {"Historico:", 267, 45, "Historico", 313, 275, 65},
      {"D.Bancários:", 587, 70, "dadosbancarios", 655, 120, 65},
  });
  lista.First();
  r.Dados = &lista;
  FocoAposImpressao = gradeDetalhe() ? gradeDetalhe() : DbgFornec;
  PreImpressaoRelatorio(this, &r, QString(), true, QStringLiteral("V"), QString());
  r.Dados = nullptr;
}

// --- mailing labels ------------------------------------------------------------------------------

void TCadastroFornecedor::BotaoMalaDiretaClick() {
  GaugeMalaDireta->setValue(0);
  CentrarPainel(this, PnMalaDireta);
  GerarMalaDireta->setFocus();
}

void TCadastroFornecedor::GerarMalaDiretaClick() {
  TFormProceda& p = AtalhosHub::hub();
  GaugeMalaDireta->setMaximum(std::max<int>(1, int(m_linhas.size())));
  QStringList etiquetas;
  for (const TLinhaCadastro& f : m_linhas)
    etiquetas << RegrasMalaDireta::TextoEtiqueta(f.Valor("nome"), f.Valor("endereco"), f.Valor("bairro"),
                                                 f.Valor("cidade"), f.Valor("uf"), f.Valor("cep"));
  TMalaDiretaDados dadosEtiqueta(p.Tmp, p.VarnelLocal);
  try {
    const auto layout = RegrasMalaDireta::Layout(dadosEtiqueta.LerConfig());
    dadosEtiqueta.Gravar(RegrasMalaDireta::LinhasEtiquetas(etiquetas, layout.Colunas));
  } catch (const ErroBanco& e) {
    mensagem(apelido() + QStringLiteral(", não foi possível gerar as etiquetas: ") + e.Mensagem +
                 QStringLiteral(" !!!"),
             QStringLiteral("ERRO"));
    return;
  }
  GaugeMalaDireta->setValue(GaugeMalaDireta->maximum());
  FocoAposImpressao = DbgFornec;
  if (!MostrarMalaDireta(this)) return;
  if (!m_linhas.empty()) IrParaLinha(0);
  PnMalaDireta->hide();
}

void TCadastroFornecedor::MalaDiretaSaidaClick() {
  PnMalaDireta->hide();
  DbgFornec->setFocus();
}

// --- e-mail list ---------------------------------------------------------------------------------

void TCadastroFornecedor::ListaEmailClick() {
  CentrarPainel(this, PnListaEmail);
  NomeLista->setFocus();
}

void TCadastroFornecedor::SigaListaEmailClick() {
  // Always the suppliers' addresses, whichever tab is active.
  std::vector<std::pair<QString, QString>> fornecedores;
  for (const TLinhaCadastro& f : m_linhas) fornecedores.emplace_back(f.Valor("fantasia"), f.Valor("email"));
  if (GerarListaEmail(NomeLista, fornecedores)) PnListaEmail->hide();
}

void TCadastroFornecedor::SaidaListaEmailClick() {
  PnListaEmail->hide();
  if (QTableWidget* g = gradeDetalhe())
    g->setFocus();
  else
    DbgFornec->setFocus();
}
