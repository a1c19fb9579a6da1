// What particular register tables do besides the common entry: the labels
// of the dollar's columns, the free classifications' caption, the dental
// symbols, the small letters of the borderô, the customer contacts of one
// address, the pending mail, the day's lost calls, the curricula's pages and
// the pre-bill terminals' pick lists; and the site's tables, which open only
// on the site's database.
#include <QCheckBox>
#include <QDate>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>

#include "platform/impressora_sistema.h"
#include "platform/banco.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_texto.h"
#include "tabelas/regras/entradas_tabelas.h"
#include "tabelas/regras/filtro_tabela.h"
#include "tabelas/telas/tabelas_admin.h"

namespace {

bool entradaTabelas(const TEntradaTabela& e, const char* nome) { return QLatin1String(e.Entrada) == QLatin1String(nome); }

// The papers the pre-bill printers print on.
const QStringList& papeisPreConta() {
  static const QStringList papeis = {QStringLiteral("Bematech - MP20MI"), QStringLiteral("Bematech - MP4000TH"),
                                     QStringLiteral("Bematech - MP2100TH"), QStringLiteral("Procomp"),
                                     QStringLiteral("Procomp DOS"),        QStringLiteral("Genérica"),
                                     QStringLiteral("Lx 300")};
  return papeis;
}

}  // namespace

QLabel* TTabelasAdmin::LbExtra1() const {
  const TPaginaFiltro* pagina = PaginaFiltro(QStringLiteral("extra1"));
  return pagina ? const_cast<TTabelasAdmin*>(this)->paginaFiltro(*pagina)->findChild<QLabel*>(QStringLiteral("LbFtExtra1"))
                : nullptr;
}

bool TTabelasAdmin::conexaoDoSite(TConsultaTabela& q) {
  if (!FormProceda) return false;
  TConexao& site = FormProceda->VarnelInternet;
  q.Conexao = &site;
  q.Rede = false;
  if (site.Database.trimmed().isEmpty()) {
    MostrarMensagem(AtalhosHub::apelido() +
                        QStringLiteral(", o banco de dados do site não está configurado, a tabela [") + q.Tabela() +
                        QStringLiteral("] não foi aberta !!!"),
                    kAtencao, QStringLiteral("ERRO"), 0, CorMensagem::Vermelho);
    return false;
  }
  try {
    site.Garantir();
  } catch (const ErroBanco&) {
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", não foi possível conectar ao banco de dados do site (") +
                        site.EnderecoDestino() + QStringLiteral("), a tabela [") + q.Tabela() +
                        QStringLiteral("] não foi aberta !!!"),
                    kAtencao, QStringLiteral("ERRO"), 0, CorMensagem::Vermelho);
    return false;
  }
  return true;
}

void TTabelasAdmin::prepararEntrada(const TEntradaTabela& e, TConsultaTabela& q, const QString& argumento) {
  if (entradaTabelas(e, "EditarDolar")) {
    // The two rates in the hub's currency.
    const QString moeda = FormProceda ? FormProceda->Moeda.Text : QStringLiteral("R$");
    q.DefinirRotulo(QStringLiteral("VALOR"), moeda + QStringLiteral(" Paralelo"));
    q.DefinirRotulo(QStringLiteral("VALOROFICIAL"), moeda + QStringLiteral(" Oficial"));
  } else if (entradaTabelas(e, "EditarExtra1")) {
    // The filter page takes the classification's own label.
    if (QLabel* rotulo = LbExtra1()) rotulo->setToolTip(RotinasTexto::TiraEspacos(argumento));
    const TPaginaFiltro* pagina = PaginaFiltro(QStringLiteral("extra1"));
    paginaFiltro(*pagina)->setWindowTitle(RotinasTexto::TiraEspacos(argumento));
  } else if (entradaTabelas(e, "EditarDentalMotivo")) {
    Limpar->show();
  } else if (entradaTabelas(e, "EditarDentalConvenio")) {
    q.DefinirVisivel(QStringLiteral("TIPO"), true);
  } else if (entradaTabelas(e, "EditarBordero")) {
    QFont letra = Grid1->font();
    letra.setPointSize(7);
    Grid1->setFont(letra);
    Grid1->horizontalHeader()->setFont(letra);
  } else if (entradaTabelas(e, "EditarCorreio")) {
    // The mail still waiting for its confirmation.
    QWidget* pagina = paginaFiltro(*PaginaFiltro(QStringLiteral("correio")));
    pagina->findChild<QCheckBox*>(QStringLiteral("CkConfirmado"))->setChecked(false);
    pagina->findChild<QCheckBox*>(QStringLiteral("CkPendenteConfirmacao"))->setChecked(true);
  } else if (entradaTabelas(e, "EditarContat")) {
    // One address's contacts; the address is searched as typed.
    q.Sql = QStringLiteral("select * from contat where email=") + TextoSql(argumento);
  } else if (entradaTabelas(e, "EditarLigacaoPerdida")) {
    const QString hoje = FormProceda && !FormProceda->DataDisplay.Text.trimmed().isEmpty()
                             ? FormProceda->DataDisplay.Text.trimmed()
                             : QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    QWidget* pagina = paginaFiltro(*PaginaFiltro(QStringLiteral("centralligperdida")));
    pagina->findChild<QLineEdit*>(QStringLiteral("FtLigInicio"))->setText(hoje);
  } else if (entradaTabelas(e, "EditarCurriculo")) {
    ListaEmail->show();
  } else if (entradaTabelas(e, "EditarCertificacaoTecnico")) {
    Db[10]->setEchoMode(QLineEdit::Password);
  } else if (entradaTabelas(e, "EditarAgendaHistorico")) {
    Cancelar->setEnabled(false);
  } else if (entradaTabelas(e, "EditarPrecos")) {
    BtCaptura->show();
  } else if (entradaTabelas(e, "EditarSubGrupo")) {
    CampoImagem = QStringLiteral("jpeg");
  }
}

void TTabelasAdmin::depoisDaEntrada(const TEntradaTabela& e, const QString& argumento) {
  TConsultaTabela* q = Consulta();
  if (!q) return;
  if (entradaTabelas(e, "EditarTermPreConta")) {
    // The program's printers and the papers of the pre-bill.
    q->DefinirLista(QStringLiteral("impressora"), SistemaImpressao::Nomes());
    q->DefinirLista(QStringLiteral("precontapapel"), papeisPreConta());
    MontaPaginaComplementar();
  } else if (entradaTabelas(e, "EditarAssunto")) {
    if (!argumento.isEmpty()) {
      QWidget* pagina = paginaFiltro(*PaginaFiltro(QStringLiteral("assunto")));
      pagina->findChild<QLineEdit*>(QStringLiteral("FtAssunto"))->setText(argumento);
      SigaFiltrarClick();
    }
  } else if (entradaTabelas(e, "EditarLigacaoPerdida")) {
    SigaFiltrarClick();
  } else if (entradaTabelas(e, "EditarVersao")) {
    MontaPickup();
  }
  // The curricula's text pages: what their handlers decide.
  if (entradaTabelas(e, "EditarCurriculo")) {
    connect(DbWord[0], &QTextEdit::textChanged, this, [this] {
      if (word1change && !m_preenchendo) word1change();
    });
    connect(DbWord[1], &QTextEdit::textChanged, this, [this] {
      if (Word2Change && !m_preenchendo) Word2Change();
    });
    DbWord[1]->viewport()->installEventFilter(this);
  }
}
