// The organizer's print panel (three listings, the service note and the
// external service order), the "Pagamento" page with the payment dialog and
// the boletos, the capture of the responsibility, the client look-ups of
// F3 to F6, the related document and the tool bar's other windows.
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <memory>
#include <tuple>

#include "crm/telas/organizador.h"
#include "payment/telas/pagamento_venda.h"
#include "platform/aplicacao.h"
#include "printing/conjuntos_modelo.h"
#include "printing/pre_impressao_relatorio.h"
#include "printing/vr_nota_servico.h"
#include "reports/generico01.h"
#include "shared/dados/configuracao.h"
#include "shared/escrita_rede.h"
#include "shared/mensagem.h"
#include "shared/print_dos.h"
#include "shared/proceda.h"
#include "shared/rotinas_data.h"
#include "shared/rotinas_numero.h"
#include "shared/vizinhos.h"

using AtalhosHub::apelido;
using AtalhosHub::hub;
namespace RO = RegrasOrganizador;
namespace RA = RegrasAndamento;

namespace {

// Shows a refusal and then moves the focus to the field concerned; a null foco leaves the focus
// where it is. It returns void, so the click handlers below, void themselves, can refuse and leave
// in one return statement.
void recusarCobranca(const QString& texto, QWidget* foco, const QString& tipo = QStringLiteral("ERRO")) {
  MostrarMensagem(texto, kAtencao, tipo);
  if (foco) TFormProceda::FocaControle(foco);
}

// An invalid date gives an empty string, so a title without a payment date shows a blank cell. 5
// March 2024 becomes "05/03/2024".
QString dataCobranca(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

}  // namespace

// Needs the tool bar buttons, the page PgPagamento and the activity fields to exist already,
// because it dereferences them without a test. It must run once per form: a second run would
// connect the tool bar buttons again and each click would then act twice.
void TTessaraOrganizerGestaoAtividade::criarImpressao() {
  QVBoxLayout* l = nullptr;
  PnImprimir = painelFlutuante("PnImprimir", "   Impressão", l);
  CbTipoListagem = new QListWidget(PnImprimir);
  CbTipoListagem->setObjectName(QStringLiteral("CbTipoListagem"));
  CbTipoListagem->setMinimumSize(320, 120);
  l->addWidget(CbTipoListagem);
  auto* lb = new QHBoxLayout;
  lb->addStretch();
  SigaImprimir = botao(PnImprimir, "SigaImprimir", "&Siga", "Executar");
  SaidaImprimir = botao(PnImprimir, "SaidaImprimir", "Esc", "Saída");
  lb->addWidget(SigaImprimir);
  lb->addWidget(SaidaImprimir);
  l->addLayout(lb);
  connect(SigaImprimir, &QToolButton::clicked, this, [this] { SigaImprimirClick(); });
  connect(SaidaImprimir, &QToolButton::clicked, this, [this] { SaidaImprimirClick(); });
  // Activating a row with the keyboard or the mouse takes the same path as the Siga button.
  connect(CbTipoListagem, &QListWidget::itemActivated, this, [this] { SigaImprimirClick(); });
  connect(Preview, &QToolButton::clicked, this, [this] { BtPreviewClick(); });
  Preview->setEnabled(true);

  // "Pagamento" page.
  auto* lp = new QVBoxLayout(PgPagamento);
  lp->setContentsMargins(2, 2, 2, 2);
  DbgRecPag = new QTableWidget(PgPagamento);
  DbgRecPag->setObjectName(QStringLiteral("DbgRecPag"));
  DbgRecPag->setEditTriggers(QAbstractItemView::NoEditTriggers);
  DbgRecPag->setSelectionBehavior(QAbstractItemView::SelectRows);
  DbgRecPag->verticalHeader()->hide();
  // The five columns are filled by position in Debitos, so count, titles and the array built there
  // must change together. The first "Valor R$" is the expected amount, the second the amount
  // received.
  DbgRecPag->setColumnCount(5);
  DbgRecPag->setHorizontalHeaderLabels(
      {QStringLiteral("Documento"), QStringLiteral("Vencimento"), QStringLiteral("Valor R$"), QStringLiteral("Pagou"),
       QStringLiteral("Valor R$")});
  DbgRecPag->horizontalHeader()->setStretchLastSection(true);
  lp->addWidget(DbgRecPag, 1);
  auto* lbp = new QHBoxLayout;
  BtPagamento = botao(PgPagamento, "BtPagamento", "Pagamento", "Associar Pagamento no Financeiro");
  BtBoleto = botao(PgPagamento, "BtBoleto", "Boleto", "Emitir Boleto Bancário");
  lbp->addWidget(BtPagamento);
  lbp->addWidget(BtBoleto);
  lbp->addStretch();
  lp->addLayout(lbp);
  connect(BtPagamento, &QToolButton::clicked, this, [this] { BtPagamentoClick(); });
  connect(BtBoleto, &QToolButton::clicked, this, [this] { BtBoletoClick(); });
  connect(Capturar, &QToolButton::clicked, this, [this] { BtCapturarClick(); });
  connect(Visita, &QToolButton::clicked, this, [this] { BtVisitaClick(); });
  connect(Telefone, &QToolButton::clicked, this, [this] { BtAgendaClick(); });
  connect(Rapidez, &QToolButton::clicked, this, [this] { VelocidadeClick(); });
  for (QToolButton* b : {Telefone, Rapidez}) b->setEnabled(true);
  // The visit button follows the user's right, whereas the phone and speed buttons are enabled for
  // everyone.
  Visita->setEnabled(hub().TemDireito(QStringLiteral("agendavisitaver")));
  Capturar->setToolTip(QStringLiteral("Capturar a Responsabilidade do Atendimento"));
  // The look-up pictures of page "&1 Atividade", after its fields.
  if (auto* grade = qobject_cast<QGridLayout*>(DbCliente->parentWidget()->layout())) {
    // Each row holds the address of the member pointer, so the loop below can store the button it
    // creates in ImCliente, ImAssunto or ImResumoProblema. CapturaClick later compares against
    // these members to know which picture was pressed.
    const std::tuple<QToolButton**, QLineEdit*, const char*, const char*> figuras[] = {
        {&ImCliente, DbCliente, "ImCliente", "Ver Tabela de Cliente"},
        {&ImAssunto, DbAssunto, "ImAssunto", "Ver Tabela de Assunto"},
        {&ImResumoProblema, DbResumoProblema, "ImResumoProblema", "Ver Tabela de Atividades"}};
    for (const auto& [figura, campo, nome, dica] : figuras) {
      int linha = 0, coluna = 0, linhas = 0, colunas = 0;
      // The grid itself tells the row of the field, so a picture stays beside its field when rows
      // are moved. Only column 4 is fixed here.
      grade->getItemPosition(grade->indexOf(campo), &linha, &coluna, &linhas, &colunas);
      *figura = botao(campo->parentWidget(), nome, "...", dica);
      grade->addWidget(*figura, linha, 4);
      // The lambda keeps a copy of the button pointer, since the table of figures is local and is
      // gone by the time a click arrives.
      QToolButton* b = *figura;
      connect(b, &QToolButton::clicked, this, [this, b] { CapturaClick(b); });
    }
  }
}

// Serves the three look-up pictures. The client picture takes the same route as F3 in the field;
// the other two share one search whose table, column and title depend on the picture. Without an
// open activity a click does nothing.
void TTessaraOrganizerGestaoAtividade::CapturaClick(QToolButton* figura) {
  if (!AtividadeAtual) return;
  if (figura == ImCliente) return AtalhoCliente(DbCliente, Qt::Key_F3);
  const bool assunto = figura == ImAssunto;
  // The right is asked for the activity type only; the subject can be changed without it. The
  // refusal comes before the search opens, so nothing has been altered yet.
  if (!assunto && !hub().TemDireito(QStringLiteral("tessaraalteraratividade")))
    return recusarCobranca(apelido() + QStringLiteral(", esse campo só pode ser alterado pelo Criador, Responsável ou "
                                                      "com direitos especiais !!!"),
                           DbResumoProblema, QStringLiteral("OK"));
  // The search hands its choice back through the Resultado pointer. The local escolha must
  // therefore live until PesquisaF3 returns, and when it is still empty the activity and its field
  // stay as they were.
  ArgumentosPesquisaF3 a;
  QString escolha;
  a.Resultado = &escolha;
  a.Banco = QStringLiteral("VarnelRede");
  a.Tabela = assunto ? QStringLiteral("assunto") : QStringLiteral("icatividade");
  a.Coluna1 = assunto ? QStringLiteral("assunto") : QStringLiteral("nomeatividade");
  // The null test is needed because in SQL a null visivel compared with <>'N' is not true, so rows
  // that never had the column filled would disappear from the list.
  if (!assunto) a.Condicao = QStringLiteral(" where visivel is null or visivel<>'N'");
  a.Titulo = assunto ? QStringLiteral("Relação de Assunto") : QStringLiteral("Relação de Atividades");
  a.Largura = 400;
  a.Parte3 = 100;
  hub().PesquisaF3(a);
  if (escolha.isEmpty()) return;
  (assunto ? AtividadeAtual->Assunto : AtividadeAtual->ResumoProblema) = escolha;
  (assunto ? DbAssunto : DbResumoProblema)->setText(escolha);
  // The model and the field were changed by code, so the form is marked as being edited here.
  EmEdicao = true;
  // The profile is rebuilt only after a new activity type, and only once the type is stored in
  // AtividadeAtual.
  if (!assunto) MontaPerfil();
  TFormProceda::FocaControle(assunto ? DbAssunto : DbCliente);
}

// --- printing --------------------------------------------------------------------------------

void TTessaraOrganizerGestaoAtividade::BtPreviewClick() {
  // The list is refilled at each opening, so the selection starts again at the first entry. If
  // TiposImpressao is empty there is no current row, a case SigaImprimirClick allows for.
  CbTipoListagem->clear();
  CbTipoListagem->addItems(TiposImpressao);
  CbTipoListagem->setCurrentRow(0);
  // The size is settled first and the panel centred afterwards; raise then puts it above its
  // sibling widgets.
  PnImprimir->adjustSize();
  TFormProceda::CentralizaPainel(PnImprimir, CbTipoListagem, width(), height(), true);
  PnImprimir->raise();
}

// Besides closing the panel it enables the Siga button again and hides PnAndamento, so it also
// serves as the general way out for SigaImprimirClick.
void TTessaraOrganizerGestaoAtividade::SaidaImprimirClick() {
  SigaImprimir->setEnabled(true);
  PnAndamento->hide();
  PnImprimir->hide();
  TFormProceda::FocaControle(DbgAcompanhamento);
}

// The text of the chosen entry decides the path, so the entries of TiposImpressao must match the
// strings compared here to the letter. Any other text, and the empty one used when no row is
// current, ends in SaidaImprimirClick.
void TTessaraOrganizerGestaoAtividade::SigaImprimirClick() {
  TFormProceda& p = hub();
  const QString tipo = CbTipoListagem->currentItem() ? CbTipoListagem->currentItem()->text() : QString();
  PnImprimir->hide();
  const QString t = TabelaAtividade();
  FocoAposImpressao = TreeAtividade;
  // The prefix catches the plain listing and its two longer forms. When neither assunto nor resumo
  // is true, the plain layout applies.
  if (tipo.startsWith(QStringLiteral("Listagem Sintética"))) {
    SigaImprimir->setEnabled(false);
    const bool assunto = tipo == QStringLiteral("Listagem Sintética com assunto");
    const bool resumo = tipo == QStringLiteral("Listagem Sintética com Resumo da Atividade");
    // %1 is the table, %2 the optional subject column and %3 the tail. With the table atendcli and
    // the subject listing, the middle reads "atendcli.fim,atendcli.assunto,sistema"; in the other
    // listings %2 is empty and it reads "atendcli.fim,sistema". The statement ends in "from
    // atendcli ", so the filter appended later must bring its own where.
    QString sql = QStringLiteral("select distinct %1.setor,%1.recno,%1.fim,%2sistema,responsavel,%1.numero,%1.inicio,"
                                 "versao,prazoconclusao,contato,empresa,cliente,%1.atendente,%3 from %1 ")
                      .arg(t, assunto ? t + QStringLiteral(".assunto,") : QString(),
                           assunto || resumo ? t + QStringLiteral(".responsavel,problema,resumoproblema")
                                             : QStringLiteral("problema,") + t + QStringLiteral(".responsavel,resumoproblema"));
    // Works on a copy, so the ordering added for this listing does not remain in the filter of the
    // screen.
    QString condicao = CondicaoFiltro;
    if (assunto) {
      const QString limite = QStringLiteral(" limit 0,50");
      // SQL wants the ordering before the limit. A filter " where x=1 limit 0,50" becomes " where
      // x=1 order by cliente limit 0,50"; one without exactly this ending gets the ordering at its
      // end.
      if (condicao.endsWith(limite))
        condicao.insert(condicao.size() - limite.size(), QStringLiteral(" order by cliente"));
      else
        condicao += QStringLiteral(" order by cliente");
    }
    sql += condicao;
    TConsulta lista(&p.VarnelRede);
    try {
      lista.SetSQL(sql);
      lista.Open();
    } catch (const ErroBanco& e) {
      // The whole statement goes into the log with the error, because the filter part changes with
      // what the user selected.
      p.RegistraLog(QStringLiteral("Organizador"), sql + QStringLiteral("\r\n") + e.Mensagem);
    }
    TGenerico01& g = CriarGenerico01();
    g.Limpar();
    g.Imagem->setPixmap(p.LogoEmpresa);
    g.TituloSecundario->setText(p.NomeEmpresa.Text);
    g.TituloTerciario->setText(TituloFiltro);
    g.TituloPrincipal->setText(assunto ? QStringLiteral("Listagem Sintética com assunto")
                                       : QStringLiteral("Registro de Atividades Sintético"));
    g.TamanhoFonte = 7;
    const bool sh = SoftwareHouse;
    int n = 0;
    // Numbers the columns by itself: the order of the calls is the order of the columns, and one
    // can be added or removed without renumbering the rest. Field names are put in lower case, so
    // "PrazoConclusao" looks for prazoconclusao as written in the select.
    const auto col = [&](const char* titulo, int largura, const char* campo, Qt::Alignment a = Qt::AlignLeft,
                         const QString& formato = QString()) {
      g.DefinirColuna(++n, QString::fromUtf8(titulo), largura, QString::fromLatin1(campo).toLower(), a, formato);
    };
    // Short dates where the column is narrow; the widths let the whole
    // number and start moment print at this size.
    const QString dataCurta = QStringLiteral("dd/MM/yy");
    // The widths of this layout add up to 712. The software house sees the version where other
    // companies see the sector, at the same width, so the total does not depend on SoftwareHouse.
    if (assunto) {
      col("Assunto", 110, "assunto");
      col("Responsável", 70, "responsavel");
      col("Número", 86, "numero");
      sh ? col("Versão", 64, "versao") : col("Setor", 64, "setor");
      col("início", 50, "Inicio", Qt::AlignHCenter, dataCurta);
      col("Cliente", 150, "Cliente");
      col("Contato", 102, "Contato");
      col("Prazo", 80, "PrazoConclusao", Qt::AlignHCenter, dataCurta);
    } else {
      // One set of calls serves two layouts. With the summary the widths add up to 720 for a
      // software house and 730 otherwise; the plain listing comes to 700 and 710. Each field named
      // here must also be in the select above.
      col("Número", 86, "Numero");
      sh ? col("Sistema", resumo ? 50 : 54, "Sistema") : col("Responsável", resumo ? 60 : 64, "responsavel");
      sh ? col("Versão", resumo ? 50 : 44, "Versao") : col("Setor", resumo ? 50 : 44, "setor");
      col("início", resumo ? 64 : 96, "Inicio", Qt::AlignHCenter, resumo ? dataCurta : QString());
      col("Criador", resumo ? 80 : 78, "Atendente");
      col("Cliente", resumo ? 138 : 130, "Cliente");
      col("Contato", resumo ? 102 : 80, "Contato");
      col("Tipo", resumo ? 80 : 70, "ResumoProblema");
      col("Prazo", resumo ? 70 : 62, "PrazoConclusao", Qt::AlignHCenter);
    }
    // The name of the field problema is passed on through the tool tip of DbTexto, for the two
    // longer listings only. The select brings that column in all three.
    if (assunto || resumo) g.DbTexto->setToolTip(QStringLiteral("problema"));
    SigaImprimir->setEnabled(true);
    // Ties the query to the report for as long as this object lives, so it needs a name and must
    // not be a temporary. Being declared after lista, it is also destroyed before it.
    const TDadosDaLista dadosLista(*g.PrGenerico01, lista);
    PreImpressaoRelatorio(this, g.PrGenerico01, QString(), true, QStringLiteral("V"), QString());
    return;
  }
  if (tipo == QStringLiteral("Nota de Serviço") || tipo == QStringLiteral("Ordem de serviço externa")) {
    // Both documents describe one open activity. The panel is already hidden here, so the refusal
    // puts the focus on the tree, where an activity can be chosen.
    if (!AtividadeAtual)
      return recusarCobranca(apelido() + QStringLiteral(" você precisa entrar no Atendimento que quer imprimir !!!"),
                             TreeAtividade, QStringLiteral("OK"));
    const TAtividade& a = *AtividadeAtual;
    if (tipo == QStringLiteral("Ordem de serviço externa")) {
      // The customer's template reads the client, the activity and its
      // entries of the view shown.
      showMinimized();
      {
        // The data sets must stay open while ImprimirFastReport runs, and the inner block closes
        // them before the window is shown again. Their names are the ones the template refers to,
        // so renaming one here means changing the template too.
        TConjuntosModelo c(p.VarnelRede);
        c.Abrir(QStringLiteral("frxDBCliente"),
                QStringLiteral("select * from cliente where fantasia=") + LiteralSql(a.Cliente));
        c.Abrir(QStringLiteral("frxDBDatendcli"), QStringLiteral("select * from ") + TabelaAtividade() +
                                                      QStringLiteral(" where recno=") + LiteralSql(a.Recno));
        c.Abrir(QStringLiteral("frxDBDandamat"), QStringLiteral("select * from ") + TabelaAndamento() +
                                                     QStringLiteral(" where numero=") + LiteralSql(a.Numero));
        ImprimirFastReport(QStringLiteral("vestra.fr3"), p.NomeEmpresa.Text, p.EnderecoEmpresa1.Text,
                           p.EnderecoEmpresa2.Text, CbTipoListagem);
      }
      showMaximized();
      return;
    }
    // The note owns plain copies of the values. EntregarRelatorio takes it over at the end, and
    // nota must not be used after that.
    auto nota = std::make_unique<TVrNotaServico>();
    nota->Imagem = p.LogoEmpresa;
    nota->EmpresaVenda = p.NomeEmpresa.Text;
    nota->QrFantasia = a.Cliente;
    nota->QrCriador = a.Atendente;
    nota->QrResponsavel = a.Responsavel;
    // An activity without a deadline prints an empty visit date.
    nota->QrDataVisita = a.PrazoConclusao.isValid() ? a.PrazoConclusao.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"))
                                                    : QString();
    nota->QrNumero = a.Numero;
    nota->QrProblema = a.Problema;
    // The amount is formatted to a width of 15 and then trimmed, so that exactly one blank
    // separates it from the currency text. If the configured decimals are not a number, toInt
    // gives 0 and the amount is asked for without decimals.
    nota->QrValor = p.Moeda.Text + QLatin1Char(' ') +
                    RotinasNumero::TextoAgrupado(a.Total, p.Decimais.Text.toInt(), 15).trimmed();
    nota->QrSolucao = a.Solucao;
    nota->Data = p.DataHoraDisplay.Text;
    // The client's address and phones: a registered customer, else a
    // potential one.
    const std::pair<const char*, const char*> fontes[] = {{"cliente", "apelido"}, {"clipot", "contato"}};
    // The order matters, because the first table with a matching row wins. The contact has a
    // different column name in each table, which is why the pair carries both. If neither has the
    // client, contact, address and telephone are left unset.
    for (const auto& [tabela, contato] : fontes) {
      try {
        TConsulta q(&p.VarnelRede);
        // Only the fixed names from the pair above are written into the text; the client's name
        // goes in as a parameter, so quotes in it do no harm.
        q.SetSQL(QStringLiteral("select endereco,bairro,referencia,fonecomercial,foneresidencial,%1 from %2 where "
                                "fantasia=:f limit 1")
                     .arg(QLatin1String(contato), QLatin1String(tabela)));
        q.ParamByName(QStringLiteral("f")) = a.Cliente;
        q.Open();
        // No row here means trying the next table. The try block lies inside the loop for the same
        // reason: an error on cliente is logged and clipot is still asked.
        if (q.Eof()) continue;
        const auto c = [&q](int i) { return q.Fields(i).AsString(); };
        nota->QrContato = c(5);
        // Street "Rua A 10", district "Centro" and reference "Praça" print as "Rua A 10 Centro,
        // Praça".
        nota->QrEndereco = c(0) + QLatin1Char(' ') + c(1) + QStringLiteral(", ") + c(2);
        nota->QrTelefone = c(3) + QLatin1Char(' ') + c(4);
        break;
      } catch (const ErroBanco& e) {
        p.RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
      }
    }
    EntregarRelatorio(this, std::move(nota), QStringLiteral("V"));
    return;
  }
  // The software-house edition's declarations have no layout: the panel closes.
  SaidaImprimirClick();
}

// --- receivables, payment and boletos ------------------------------------------------------------

void TTessaraOrganizerGestaoAtividade::Debitos() {
  // Emptied before the read, so without an activity or after a database error the grid shows no
  // rows instead of those of the previous activity.
  Recebiveis.clear();
  if (AtividadeAtual) {
    try {
      Recebiveis = RecebiveisAtividade(hub().VarnelRede, AtividadeAtual->Cliente, AtividadeAtual->Empresa,
                                       AtividadeAtual->Numero);
    } catch (const ErroBanco& e) {
      hub().RegistraLog(QStringLiteral("Organizador"), e.Mensagem);
    }
  }
  DbgRecPag->setRowCount(int(Recebiveis.size()));
  for (int i = 0; i < int(Recebiveis.size()); ++i) {
    const TRecebivelAtividade& t = Recebiveis[size_t(i)];
    // The received amount depends on the payment date: an open title shows a blank, not a zero.
    // The order of the values is that of the columns set in criarImpressao.
    const QString v[] = {t.Documento, dataCobranca(t.Vencimento), RotinasNumero::TextoAgrupado(t.ValorPrevisto, 2, 15).trimmed(),
                         dataCobranca(t.Pagamento),
                         t.Pagamento.isValid() ? RotinasNumero::TextoAgrupado(t.ValorReal, 2, 15).trimmed() : QString()};
    // The table takes ownership of each item and deletes the one it replaces, so repeated calls do
    // not pile up items.
    for (int c = 0; c < 5; ++c) DbgRecPag->setItem(i, c, new QTableWidgetItem(v[c]));
  }
  DestacarTituloGrade(DbgRecPag, 0xC0C0C0, 0x000000, 0);
}

void TTessaraOrganizerGestaoAtividade::BtPagamentoClick() {
  if (!AtividadeAtual) return;
  TFormProceda& p = hub();
  const QString eu = apelido();
  // A copy, so that number, client and total stay the same through the dialog and the note,
  // whatever happens to AtividadeAtual meanwhile.
  const TAtividade a = *AtividadeAtual;
  Debitos();
  // An early refusal on freshly read titles, before the user fills in anything. Debitos also
  // leaves the list empty when its read fails, so the check is made again when the payment is
  // written.
  if (!Recebiveis.empty())
    return recusarCobranca(eu + QStringLiteral(" não é possível gerar pagamento pois já existem pagamentos associados a "
                                               "este Atendimento, para tal é necessário excluir todos os pagamentos "
                                               "referentes a [") +
                               a.Numero + QStringLiteral("] no Módulo Financeiro."),
                           TreeAtividade);
  if (a.Total == 0)
    return recusarCobranca(eu + QStringLiteral(" não é possível gerar pagamento com Valor zerado !!!"), TreeAtividade);
  // The payment goes to the sector of the user. If that is empty or cannot be read, the company of
  // the activity is used.
  QString empresa;
  try {
    empresa = dados().SetorDoUsuario(eu);
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("Organizador"), e.Mensagem);
  }
  if (empresa.isEmpty()) empresa = a.Empresa;
  // The flag must be reset before the dialog opens. An "S" left from an earlier payment would
  // otherwise pass for a payment made now.
  p.PagamentoLancado.Text = QStringLiteral("N");
  {
    TPagamentoVenda pagamento(this);
    pagamento.CbConta->setText(VendaContaCliente);
    // Account, entry date and entry amount are shown but not open to change: disabled, painted
    // grey and left out of the tab order.
    for (QLineEdit* e : {pagamento.CbConta, pagamento.DataEntrada, pagamento.Entrada}) {
      e->setEnabled(false);
      QPalette cores = e->palette();
      cores.setColor(QPalette::Base, QColor(0xC0, 0xC0, 0xC0));
      e->setPalette(cores);
      e->setFocusPolicy(Qt::NoFocus);
    }
    pagamento.EnviarParaContas->setText(
        QStringLiteral("F8 - Distribua os Valores acima para Contas a Receber / Recebidas"));
    // The second payment is refused inside the dialog's write itself.
    const QString numero = a.Numero;
    // Captures the number by value, so the check does not depend on any variable of this method.
    pagamento.ConferirNaGravacao = [numero](EscritaRede& escrita) { RecusarSegundoPagamento(escrita, numero); };
    pagamento.Os.Connection = &p.VarnelRede;
    pagamento.Os.SetSQL(QStringLiteral("select * from atendcli where Numero=") + LiteralSql(a.Numero));
    try {
      pagamento.Os.Open();
    } catch (const ErroBanco& e) {
      p.RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
    }
    // The first ten characters of the displayed moment supply the date: "05/03/2024 10:20" gives
    // "05/03/2024".
    pagamento.PagamentoMostrar(empresa, a.Numero, QString(), QString(), VendaContaCliente, QString(), QString(),
                               QString(), QStringLiteral("Pre"), a.Cliente, a.Atendente,
                               RotinasData::TextoParaData(p.DataHoraDisplay.Text.left(10)), 0, 0, QString(),
                               p.NumeroCaixa.Text);
  }
  // Reads the titles again after the dialog is gone, since the note below quotes document and
  // amount of the first one just written.
  Debitos();
  if (p.PagamentoLancado.Text == QLatin1String("S") && !Recebiveis.empty()) {
    const TRecebivelAtividade& primeiro = Recebiveis.front();
    try {
      // The payment is already stored at this point. A failure here loses only the note and does
      // not undo the payment, which is what the message tells the user.
      AnotarPagamento(Tabelas, a.Numero, RA::NotaPagamento(primeiro.Documento, primeiro.ValorPrevisto, eu));
    } catch (const ErroBanco& e) {
      recusarCobranca(eu + QStringLiteral(", o pagamento foi lançado mas a nota da atividade não foi gravada: ") +
                          e.Mensagem,
                      TreeAtividade);
    }
  }
  // Runs after a cancelled dialog as well; only the refusals above leave before it.
  recarregar();
}

void TTessaraOrganizerGestaoAtividade::BtBoletoClick() {
  if (!AtividadeAtual) return;
  TFormProceda& p = hub();
  // The boletos are prepared from Recebiveis, so the list is read anew first and does not depend
  // on what the page showed before.
  Debitos();
  QStringList ausentes;
  try {
    ausentes = GravarBoletosAtividade(p.VarnelRede, p.Tmp, Recebiveis);
  } catch (const ErroBanco& e) {
    // When the preparation fails the boleto module is not opened, so it never works on a
    // half-prepared set.
    return recusarCobranca(apelido() + QStringLiteral(", os boletos não foram preparados: ") + e.Mensagem, DbgRecPag);
  }
  for (int i = 0; i < ausentes.size(); ++i)
    MostrarMensagem(apelido() + QStringLiteral(", Cliente [") + AtividadeAtual->Cliente +
                        QStringLiteral("] não encontrado no arquivo de clientes !!!"),
                    kAtencao, QStringLiteral("OK"));
  // ChamarModulo may be unset, and calling an empty function object would throw. The titles are
  // read again afterwards so that the grid shows what is stored once the module returns.
  if (Vizinhos().ChamarModulo) Vizinhos().ChamarModulo(QStringLiteral("TBoletoBancario"), {QStringLiteral("N")});
  Debitos();
  TFormProceda::FocaControle(DbgRecPag);
}

// --- capture ------------------------------------------------------------------------------------

void TTessaraOrganizerGestaoAtividade::BtCapturarClick() {
  // The checks run from the cheapest to the question: an activity must be open, not concluded and
  // not already the user's own. Only then is the user asked, and only then is anything written.
  if (!AtividadeAtual) return;
  const QString eu = apelido();
  const TAtividade a = *AtividadeAtual;
  if (a.Fim.isValid())
    return recusarCobranca(eu + QStringLiteral(" não é possível Capturar a Responsabilidade de uma Atividade Concluída !!!"),
                           TreeAtividade, QStringLiteral("OK"));
  if (RO::MesmoUsuario(eu, a.Responsavel))
    return recusarCobranca(eu + QStringLiteral(" você já é Responsavel por essa atividade !!!"), TreeAtividade,
                           QStringLiteral("OK"));
  // Any answer other than "SIM" leaves the activity untouched.
  if (MostrarMensagem(eu + QStringLiteral(", Deseja Ficar Responsável por esta atividade [") + a.Numero +
                          QStringLiteral("] ?"),
                      QStringLiteral("Responda-me"), QStringLiteral("?")) != QLatin1String("SIM"))
    return;
  try {
    // Receives the responsible person as the screen had it, along with the new one. The reload
    // follows only on success; after an error the view stays as it is.
    CapturarAtividade(Tabelas, a.Numero, a.Responsavel, autor());
  } catch (const ErroBanco& e) {
    return recusarCobranca(eu + QStringLiteral(", não foi possível capturar a atividade, nada foi gravado: ") +
                               e.Mensagem,
                           TreeAtividade);
  }
  recarregar();
}

// --- look-ups, the related document, the tool bar's windows -----------------------------------------

void TTessaraOrganizerGestaoAtividade::AtalhoCliente(QLineEdit* campo, int tecla) {
  TFormProceda& p = hub();
  // The field tells the two uses apart. The inclusion field accepts F3 to F6; any other field,
  // such as the client of the open activity, reacts to F3 alone.
  const bool inclusao = campo == IncluirCliente;
  if (tecla == Qt::Key_F3 || tecla == Qt::Key_F4) {
    if (!inclusao && tecla == Qt::Key_F4) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The client window returns its choice in this shared text, so it is emptied first. Otherwise
    // leaving without a choice would hand back the previous client.
    p.VidaCliente.Text.clear();
    // Must be in place before the call, and for F3 only; F4 leaves it alone. After the call it is
    // set to a fixed text, not to what it held before.
    if (tecla == Qt::Key_F3) p.CampoSenhaLiberacao.Text = QStringLiteral("contratosoftwarever");
    if (Vizinhos().ChamarModulo)
      Vizinhos().ChamarModulo(QStringLiteral("TVidaCliente.VidaMostrar"),
                              {campo->text(), QString(), QString(), QString(), QString(),
                               tecla == Qt::Key_F3 ? QStringLiteral("NAO") : QStringLiteral("SIM"), QString()});
    if (tecla == Qt::Key_F3) p.CampoSenhaLiberacao.Text = QStringLiteral("Supervisor");
    QApplication::restoreOverrideCursor();
    const QString escolhido = p.VidaCliente.Text;
    if (escolhido.isEmpty()) return;
    campo->setText(escolhido);
    if (inclusao) {
      // F3 joins telephone and contact: "3333" and "Vendas" become "3333-Vendas". F4 brings the
      // contact alone.
      IncluirContato->setText(tecla == Qt::Key_F3 ? p.Telefone.Text + QLatin1Char('-') + p.Contato.Text
                                                  : p.Contato.Text);
    } else if (AtividadeAtual) {
      // setText does not emit the textEdited signal of QLineEdit, so the change is passed on
      // explicitly, as if it had been typed.
      CampoAtividadeDigitado(campo);
    }
    return;
  }
  if (!inclusao || (tecla != Qt::Key_F5 && tecla != Qt::Key_F6)) return;
  ArgumentosPesquisaF3 a;
  QString escolha;
  a.Resultado = &escolha;
  a.Banco = QStringLiteral("VarnelRede");
  a.Coluna1 = QStringLiteral("Fantasia");
  a.Largura = 500;
  // The three column shares add up to 100; keep that sum when changing one of them.
  a.Parte1 = 15;
  a.Parte2 = 45;
  a.Parte3 = 40;
  if (tecla == Qt::Key_F5) {
    a.Tabela = QStringLiteral("Revenda");
    a.Coluna2 = QStringLiteral("Estado");
    a.Coluna3 = QStringLiteral("RazaoSocial");
    // The test for null stands beside the one for empty text because in SQL a null is not equal to
    // ''. Rows with Demissao filled in are left out.
    a.Condicao = QStringLiteral(" where Demissao='' or Demissao is null");
    a.Titulo = QStringLiteral("Relação de Revendedor");
  } else {
    a.Tabela = QStringLiteral("fornec");
    a.Coluna2 = QStringLiteral("Estado");
    a.Coluna3 = QStringLiteral("nome");
    a.Titulo = QStringLiteral("Relação de Fornecedores");
  }
  p.PesquisaF3(a);
  // Without a choice the typed text stays. Unlike F3 and F4, these two keys do not fill
  // IncluirContato.
  if (!escolha.isEmpty()) campo->setText(escolha);
}

// Opens the document named in Objeto. An empty or all-blank value is refused with a message, and
// the null focus leaves the cursor where it was.
void TTessaraOrganizerGestaoAtividade::LancaModulo() {
  if (!AtividadeAtual) return;
  if (AtividadeAtual->Objeto.trimmed().isEmpty())
    return recusarCobranca(apelido() + QStringLiteral(" não existem documentos associados a esta atividade !!!"),
                           nullptr, QStringLiteral("OK"));
  // Qt stacks override cursors, so each set needs its restore. It is set after the early returns,
  // which would otherwise leave the wait cursor on.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  if (Vizinhos().ChamarModulo)
    Vizinhos().ChamarModulo(QStringLiteral("TVrAcessoModulo.VerificarModulos"), {AtividadeAtual->Objeto});
  QApplication::restoreOverrideCursor();
}

void TTessaraOrganizerGestaoAtividade::BtVisitaClick() {
  if (Vizinhos().ChamarModulo)
    Vizinhos().ChamarModulo(QStringLiteral("TAgendaVisita.EditarCliente"), {hub().NomeUsuarioCompleto.Text});
}

void TTessaraOrganizerGestaoAtividade::BtAgendaClick() {
  if (Vizinhos().ChamarModulo) Vizinhos().ChamarModulo(QStringLiteral("TAgenda.ShowModal"), {});
}

void TTessaraOrganizerGestaoAtividade::VelocidadeClick() {
  if (Vizinhos().ChamarModulo) Vizinhos().ChamarModulo(QStringLiteral("TVrVelocidade"), {});
}
