// The customer register's outputs over the listed customers: the column
// listings and the analytic listing, the contracts ("Preview de
// Impressão"), the mailing labels ("Mala Direta") and the e-mail list file.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "parties/dados/cliente_dados.h"
#include "parties/dados/linha_dados.h"
#include "printing/dados/mala_direta_dados.h"
#include "parties/regras/listagens_cliente.h"
#include "printing/regras/mala_direta_regras.h"
#include "parties/telas/cadastro_cliente.h"
#include "parties/telas/janela_cadastro.h"
#include "platform/banco.h"
#include "printing/contrato_geral.h"
#include "printing/mala_direta.h"
#include "printing/pre_impressao_relatorio.h"
#include "reports/generico01.h"
#include "reports/impgenerico03.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"

namespace {

// The listed customers' rows, for a report.
void abrirListadosCliente(TConsulta& q, const std::vector<RegrasCliente::TCliente>& linhas) {
  // Only the record numbers go to the query, taken in the order of the list, so the report covers
  // exactly the rows the grid holds at this moment. A database failure is not handled here: the
  // caller catches `ErroBanco`.
  std::vector<qint64> recnos;
  for (const RegrasCliente::TCliente& c : linhas) recnos.push_back(c.Recno);
  AbrirListadosTabela(q, QStringLiteral("cliente"), recnos);
}

}  // namespace

// Builds the three panels and connects each button to its public handler through a lambda, so a
// direct call to the handler does the same as a click. The object names are set alongside the
// members so that the controls can also be found by name.
void TCadastroCliente::montarPaineisListagem() {
  // Listings and contracts.
  QVBoxLayout* l = nullptr;
  // `l` is filled in by `PainelFlutuante` and used again for the labels panel below, so every
  // `addWidget(l...)` depends on which panel was built last. Widgets of one panel must be added
  // before the next panel is made.
  PnImprimir = PainelFlutuante(this, "PnImprimir", QStringLiteral("  Tipo de Impressão"), l);
  CbTipoListagem = new QComboBox(PnImprimir);
  CbTipoListagem->setObjectName(QStringLiteral("CbTipoListagem"));
  CbTipoListagem->setMinimumWidth(360);
  l->addWidget(CbTipoListagem);
  TBotoesPainel b = BotoesSigaEsc(PnImprimir, l, "SigaImprimir", "SaidaImprimir", [this] { SigaImprimirClick(); },
                                  [this] { SaidaImprimirClick(); });
  SigaImprimir = b.Siga;
  SigaImprimir->setText(QStringLiteral("&Siga"));
  // Stays disabled until `ImprimirClick` shows the panel; `SaidaImprimirClick` disables it again.
  SigaImprimir->setEnabled(false);
  SaidaImprimir = b.Saida;

  // Mailing labels.
  PnMalaDireta = PainelFlutuante(this, "PnMalaDireta", QStringLiteral("  Gerar Mala Direta"), l);
  ParaDestinatario = new QRadioButton(QStringLiteral("Para Destinatário"), PnMalaDireta);
  ParaDestinatario->setObjectName(QStringLiteral("ParaDestinatario"));
  ParaDestinatario->setChecked(true);
  ParaRemetente = new QRadioButton(QStringLiteral("Para Remetente"), PnMalaDireta);
  ParaRemetente->setObjectName(QStringLiteral("ParaRemetente"));
  auto* modo = new QHBoxLayout;
  modo->addWidget(ParaDestinatario);
  modo->addWidget(ParaRemetente);
  l->addLayout(modo);
  auto* quantidade = new QFormLayout;
  QtdeEtiqueta = new QLineEdit(PnMalaDireta);
  QtdeEtiqueta->setObjectName(QStringLiteral("QtdeEtiqueta"));
  QtdeEtiqueta->setMaximumWidth(80);
  quantidade->addRow(QStringLiteral("Quantidade de Etiquetas"), QtdeEtiqueta);
  l->addLayout(quantidade);
  UsarEnderecoCobranca = new QCheckBox(QStringLiteral("Usar Endereço de Cobrança"), PnMalaDireta);
  UsarEnderecoCobranca->setObjectName(QStringLiteral("UsarEnderecoCobranca"));
  ColocarContato = new QCheckBox(QStringLiteral("Colocar Contato"), PnMalaDireta);
  ColocarContato->setObjectName(QStringLiteral("ColocarContato"));
  l->addWidget(UsarEnderecoCobranca);
  l->addWidget(ColocarContato);
  ProgressoMala = new QProgressBar(PnMalaDireta);
  ProgressoMala->setObjectName(QStringLiteral("ProgressoMala"));
  ProgressoMala->setMinimumWidth(300);
  l->addWidget(ProgressoMala);
  // `b` is reused: the pointers of the listings panel were already copied into `SigaImprimir` and
  // `SaidaImprimir`, so overwriting it here loses nothing.
  b = BotoesSigaEsc(PnMalaDireta, l, "GerarMalaDireta", "MalaDiretaSaida", [this] { GerarMalaDiretaClick(); },
                    [this] { MalaDiretaSaidaClick(); });
  GerarMalaDireta = b.Siga;
  MalaDiretaSaida = b.Saida;
  ConfigurarEtiqueta = new QPushButton(QStringLiteral("Configurar"), PnMalaDireta);
  ConfigurarEtiqueta->setObjectName(QStringLiteral("ConfigurarEtiqueta"));
  connect(ConfigurarEtiqueta, &QPushButton::clicked, this, [this] { ConfigurarEtiquetaClick(); });
  l->addWidget(ConfigurarEtiqueta);

  // E-mail list: the shared panel, with the one-per-line choice and its gauge.
  MontarPainelListaEmail(this, PnListaEmail, NomeLista, SigaListaEmail, SaidaListaEmail,
                         [this] { SigaListaEmailClick(); }, [this] { SaidaListaEmailClick(); });
  // The shared builder makes the panel and its layout, so the layout has to be fetched back. The
  // cast gives null for any other kind of layout; the two widgets are then still created, because
  // the e-mail handlers use them, but are not placed.
  auto* le = qobject_cast<QVBoxLayout*>(PnListaEmail->layout());
  UmPorLinha = new QCheckBox(QStringLiteral("Um por linha"), PnListaEmail);
  UmPorLinha->setObjectName(QStringLiteral("UmPorLinha"));
  ProgressoTxt = new QProgressBar(PnListaEmail);
  ProgressoTxt->setObjectName(QStringLiteral("ProgressoTxt"));
  // Position of the layout's last item. With 3 items this is 2: the check box goes in at 2, the
  // gauge at 3, and the former last item moves down to 4.
  const int antesDosBotoes = le ? le->count() - 1 : 0;
  if (le) {
    le->insertWidget(antesDosBotoes, UmPorLinha);
    le->insertWidget(antesDosBotoes + 1, ProgressoTxt);
  }
}

// The listings, then the three contracts named in `configintegrax`.
void TCadastroCliente::preencherTiposListagem() {
  // Stays empty when the table can't be opened or has no row; the contract entries are still added
  // then, built from an empty list of names.
  QStringList nomes;
  try {
    TConsulta q(&AtalhosHub::hub().VarnelRede);
    // Only the first settings row counts. Its three columns are read in number order,
    // `contrato1nome` to `contrato3nome`, so a name's place in `nomes` tells which contract it
    // belongs to.
    q.SetSQL(QStringLiteral("select contrato1nome,contrato2nome,contrato3nome from configintegrax limit 0,1"));
    if (AbrirSeExiste(q) && !q.Eof())
      for (int i = 1; i <= 3; ++i) nomes << q.FieldByName(QStringLiteral("contrato%1nome").arg(i)).AsString();
  } catch (const ErroBanco&) {
    // Without the contracts' names the entries carry none.
  }
  CbTipoListagem->clear();
  CbTipoListagem->addItems(RegrasListagensCliente::Listagens() + RegrasListagensCliente::Contratos(nomes));
  // Adding items to an empty combo box selects the first one, so the selection is cleared to make
  // the user choose a listing.
  CbTipoListagem->setCurrentIndex(-1);
}

// --- listings and contracts ----------------------------------------------------------------------

void TCadastroCliente::ImprimirClick() {
  // The list is filled only while it is empty, so opening the panel again keeps the last choice
  // and does not read `configintegrax` again.
  if (CbTipoListagem->count() == 0) preencherTiposListagem();
  CentrarPainel(this, PnImprimir);
  CbTipoListagem->setFocus();
  SigaImprimir->setEnabled(true);
  // Saving is held back while this panel is open. `SaidaImprimirClick` is what gives the button
  // back, so a path that closes the panel must go through it rather than just hide the frame.
  BtGravar->setEnabled(false);
}

void TCadastroCliente::SaidaImprimirClick() {
  SigaImprimir->setEnabled(false);
  PnImprimir->hide();
  BtGravar->setEnabled(true);
  DbgCliente->setFocus();
}

// Handles the choice in three branches: a column listing, the analytic listing, or a contract. The
// column listing, the contract and a failed query return with the panel still open; the analytic
// listing, or a choice that matches no branch, runs on to the end, which closes the panel and goes
// back to the first customer.
void TCadastroCliente::SigaImprimirClick() {
  TFormProceda& p = AtalhosHub::hub();
  const QString escolha = CbTipoListagem->currentText();
  // The description counts only while a filter is in force; with a blank `FiltroSql` the title is
  // built from an empty description and the number of customers alone.
  const QString descricao = FiltroSql.trimmed().isEmpty() ? QString() : FiltroDescricao;
  const QString terciario = RegrasListagensCliente::TituloTerciario(descricao, int(m_linhas.size()));
  // Declared at the top of the method so that it outlives the previews below, which read their
  // rows from it. It is opened before the choice is looked at, so a failure here stops the
  // contracts too.
  TConsulta lista(&p.VarnelRede);
  try {
    abrirListadosCliente(lista, m_linhas);
  } catch (const ErroBanco& e) {
    mensagem(e.Mensagem, QStringLiteral("ERRO"));
    return;
  }

  // The company name column takes its heading from the caption beside `EdRazaoSocial` in the
  // search panel, so that screen and paper use the same words. The fixed text serves when the
  // field has no label there.
  auto* rotuloRazao = qobject_cast<QLabel*>(
      qobject_cast<QFormLayout*>(PnPesquisar->layout())->labelForField(EdRazaoSocial));
  const RegrasListagensCliente::TListagemColunas colunas =
      RegrasListagensCliente::ListagemColunas(escolha, rotuloRazao ? rotuloRazao->text() : QStringLiteral("Razão Social"));
  // An empty column set means that the choice is not a column listing, and the tests go on below.
  if (!colunas.Colunas.empty()) {
    TGenerico01& g = CriarGenerico01();
    g.Limpar();
    g.TamanhoFonte = 8;
    g.TituloPrincipal->setText(colunas.Titulo);
    g.TituloSecundario->setText(p.NomeEmpresa.Text);
    g.TituloTerciario->setText(terciario);
    g.Imagem->setPixmap(p.LogoEmpresa);
    int n = 0;
    // Columns are numbered from 1, hence the increment before use.
    for (const auto& c : colunas.Colunas) g.DefinirColuna(++n, c.Titulo, c.Largura, c.Campo, c.Alinhamento);
    // The preview ends the handler; the panel stays open until its Esc.
    FocoAposImpressao = CbTipoListagem;
    // Joins the report to `lista` and must stay alive during the preview call. Being declared
    // after `lista`, it is destroyed first, so the link never outlasts the query.
    const TDadosDaLista dadosLista(*g.PrGenerico01, lista);
    PreImpressaoRelatorio(this, g.PrGenerico01, QString(), true, QStringLiteral("V"), QString());
    return;
  }
  if (escolha == QString::fromUtf8(RegrasListagensCliente::kAnalitica)) {
    TImpGenerico03& r = CriarImpGenerico03();
    r.Limpar();
    r.Orientacao = QPageLayout::Portrait;
    r.TituloPrincipal->setText(QStringLiteral("Cadastro de Clientes Analítico"));
    r.TituloSecundario->setText(p.NomeEmpresa.Text);
    r.TituloTerciario->setText(terciario);
    r.Imagem->setPixmap(p.LogoEmpresa);
    r.AlturaBanda = 100;
    int n = 0;
    for (const auto& par : RegrasListagensCliente::ParesAnaliticos())
      r.DefinirPar(++n, QString::fromUtf8(par.Rotulo), par.EsquerdaRotulo, par.LarguraRotulo,
                   QString::fromLatin1(par.Campo), par.EsquerdaCampo, par.LarguraCampo, par.Topo);
    // Back to the first row before the report starts reading.
    lista.First();
    r.Dados = &lista;
    FocoAposImpressao = DbgCliente;
    PreImpressaoRelatorio(this, &r, QString(), true, QStringLiteral("V"), QString());
    // `lista` ends with this method while the report is held only by reference, so the pointer is
    // dropped before it could dangle.
    r.Dados = nullptr;
  } else if (const int contrato = RegrasListagensCliente::NumeroContrato(escolha)) {
    // The contract of the current customer, its heading band chosen by the
    // contract.
    FocoAposImpressao = DbgCliente;
    // The contract finds its customer by `fantasia` and uses the current row, not the whole list.
    // `NumeroContrato` gives 0 for anything that is not a contract, which skips this branch.
    MostrarContratoGeral(this, contrato, TOrigemContrato::CadastroCliente, m_atual.Valor("fantasia"));
    return;
  }
  SaidaImprimirClick();
  // The guard matters: with no customers listed there is no row 0 to show.
  if (!m_linhas.empty()) mostrarLinha(0);
}

// --- mailing labels ------------------------------------------------------------------------------

void TCadastroCliente::MalaDireta1Click() {
  ProgressoMala->setValue(0);
  CentrarPainel(this, PnMalaDireta);
  GerarMalaDireta->setFocus();
}

// Works in a fixed order: check the input, read the label settings, compose the texts, write them
// to the work table, then open that table and preview it. Each failure before the preview returns
// with the panel open, so the user can correct the input and try again.
void TCadastroCliente::GerarMalaDiretaClick() {
  TFormProceda& p = AtalhosHub::hub();
  // Used only for sender labels; for recipients the number of labels follows from the number of
  // listed customers.
  const int quantidade = int(TFormProceda::TextoParaInteiro(QtdeEtiqueta->text()));
  const bool remetente = ParaRemetente->isChecked();
  if (remetente && quantidade <= 0) {
    mensagem(apelido() + QStringLiteral(", é necessário informar a quantidade de etiquetas a emitir !!!"),
             QStringLiteral("OK"), QtdeEtiqueta, QStringLiteral(" Informação Incompleta !!!"));
    return;
  }
  // Sender labels repeat one address, so more than one listed customer is refused. An empty list
  // passes this test and gives labels with an empty text further down.
  if (remetente && m_linhas.size() > 1) {
    mensagem(apelido() + QStringLiteral(", Para emitir etiqueta de remetente é necessário que apenas um registro "
                                        "esteja filtrado no Arquivo que deve ser o seu endereço, portanto crie um "
                                        "Cliente com o seu nome e endereço e depois filtro apenas ele e mande gerar "
                                        "a etiqueta outra vez."),
             QStringLiteral("OK"), QtdeEtiqueta, QStringLiteral(" Definição Incompleta !!!"));
    return;
  }
  TMalaDiretaDados dadosEtiqueta(p.Tmp, p.VarnelLocal);
  RegrasMalaDireta::TConfigMalaDireta config;
  try {
    config = dadosEtiqueta.LerConfig();
  } catch (const ErroBanco& e) {
    mensagem(e.Mensagem, QStringLiteral("ERRO"));
    return;
  }
  // The work table holds six labels across.
  if (config.Colunas > RegrasMalaDireta::kMaximoColunas) {
    mensagem(apelido() + QStringLiteral(", a configuração de etiquetas pede %1 etiquetas por linha, o máximo é %2 !!!")
                             .arg(config.Colunas)
                             .arg(RegrasMalaDireta::kMaximoColunas),
             QStringLiteral("OK"), GerarMalaDireta);
    return;
  }
  const bool cobranca = UsarEnderecoCobranca->isChecked();
  // With the billing address chosen, the suffix turns `endereco` into `enderecocob`, `cep` into
  // `cepcob` and so on. The name and `apelido` have no billing column and are read as they are. An
  // empty billing column is not replaced by the main address here.
  const auto etiqueta = [&](const RegrasCliente::TCliente& c) {
    const QString sufixo = cobranca ? QStringLiteral("cob") : QString();
    return RegrasMalaDireta::TextoEtiquetaCliente(c.Valor("nome"), c.Valor("endereco" + sufixo),
                                                  c.Valor("bairro" + sufixo), c.Valor("cep" + sufixo),
                                                  c.Valor("cidade" + sufixo), c.Valor("uf" + sufixo),
                                                  ColocarContato->isChecked(), c.Valor("apelido"));
  };
  const RegrasMalaDireta::TLayoutMalaDireta layout = RegrasMalaDireta::Layout(config);
  // Each row is an array of fixed size, which is why the number of columns is checked against
  // `kMaximoColunas` before any row is composed.
  std::vector<std::array<QString, RegrasMalaDireta::kMaximoColunas>> linhas;
  if (remetente) {
    ProgressoMala->setMaximum(quantidade);
    linhas = RegrasMalaDireta::LinhasRemetente(m_linhas.empty() ? QString() : etiqueta(m_linhas.front()),
                                               layout.Colunas, quantidade);
  } else {
    // A progress bar whose minimum and maximum are both 0 shows a busy animation, so an empty list
    // still gets a maximum of 1.
    ProgressoMala->setMaximum(std::max<int>(1, int(m_linhas.size())));
    QStringList etiquetas;
    for (const RegrasCliente::TCliente& c : m_linhas) etiquetas << etiqueta(c);
    linhas = RegrasMalaDireta::LinhasEtiquetas(etiquetas, layout.Colunas);
  }
  try {
    // Must come before the query on `etiqueta` below, which reads back what was written.
    dadosEtiqueta.Gravar(linhas);
  } catch (const ErroBanco& e) {
    mensagem(apelido() + QStringLiteral(", não foi possível gerar as etiquetas: ") + e.Mensagem +
                 QStringLiteral(" !!!"),
             QStringLiteral("ERRO"));
    return;
  }
  // The gauge does not advance label by label; it jumps to full once the rows are stored.
  ProgressoMala->setValue(ProgressoMala->maximum());
  TConsulta etiquetaConsulta(&p.Tmp);
  etiquetaConsulta.SetSQL(QStringLiteral("Select * from etiqueta"));
  try {
    etiquetaConsulta.Open();
  } catch (const ErroBanco& e) {
    mensagem(e.Mensagem, QStringLiteral("ERRO"));
    return;
  }
  // MontaEtiqueta: the report laid out from the settings.
  PnMalaDireta->hide();
  TMalaDireta* relatorio = &CriarMalaDireta();
  relatorio->AplicarConfiguracao(layout);
  // A paper side of 0 keeps that side of the design's sheet.
  relatorio->DefinirPapel(QSizeF());
  // The argument is evaluated first, so `TamanhoPapel` is read, in millimetres, after the call
  // above has put the sheet back. Without that call, a side left at 0 would take its size from the
  // paper set by a previous run.
  relatorio->DefinirPapel(
      RegrasMalaDireta::PapelEtiquetas(config, relatorio->TamanhoPapel.size(QPageSize::Millimeter)));
  // The report only borrows this local query, so the link must hold for the whole preview and be
  // cut before the method ends.
  relatorio->Etiqueta = &etiquetaConsulta;
  etiquetaConsulta.First();
  FocoAposImpressao = DbgCliente;
  PreImpressaoRelatorio(this, relatorio, QString(), true, QStringLiteral("V"), QString());
  // The preview keeps the laid-out pages; the report lets go of the rows.
  relatorio->Etiqueta = nullptr;
  if (!m_linhas.empty()) mostrarLinha(0);
  // The panel is already hidden by now; the call is here for the focus, which goes back to the
  // customer list.
  MalaDiretaSaidaClick();
}

void TCadastroCliente::ConfigurarEtiquetaClick() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The settings window belongs to another module and is reached through a hook; when the hook is
  // not set, nothing opens. `GerarMalaDiretaClick` reads the settings anew on each run, so changes
  // count from the next run on.
  if (Vizinhos().ChamarModulo) Vizinhos().ChamarModulo(QStringLiteral("TAutoria.ConfigurarEtiqueta"), {});
  QApplication::restoreOverrideCursor();
}

void TCadastroCliente::MalaDiretaSaidaClick() {
  PnMalaDireta->hide();
  DbgCliente->setFocus();
}

// --- e-mail list ---------------------------------------------------------------------------------

void TCadastroCliente::ListaEmailClick(bool dosContatos) {
  if (dosContatos) {
    // Tested before `ListaEmailOrigem` is changed, so a refusal leaves the earlier source in place
    // and does not open the panel.
    if (m_contatos.empty()) {
      mensagem(apelido() + QStringLiteral(", não existem contatos para gerar arquivo para email !!!"));
      return;
    }
    ListaEmailOrigem = QStringLiteral("Contato");
  } else {
    ListaEmailOrigem = QStringLiteral("Cliente");
  }
  CentrarPainel(this, PnListaEmail);
  NomeLista->setFocus();
}

// Collects pairs of name and address from the source that `ListaEmailClick` recorded, then hands
// them to `GerarListaEmail`. The contacts of the current customer are already in memory, while the
// customers' contacts are read from the database one customer at a time.
void TCadastroCliente::SigaListaEmailClick() {
  std::vector<std::pair<QString, QString>> entradas;
  if (ListaEmailOrigem == QLatin1String("Contato")) {
    for (const TLinhaCadastro& c : m_contatos) entradas.emplace_back(c.Valor("contato"), c.Valor("email"));
  } else {
    ProgressoTxt->setMaximum(std::max<int>(1, int(m_linhas.size())));
    ProgressoTxt->setValue(0);
    try {
      for (const RegrasCliente::TCliente& c : m_linhas) {
        const QString fantasia = c.Valor("fantasia");
        // A customer without an address is left out with its contacts.
        if (!c.Valor("email").trimmed().isEmpty()) {
          // A customer "Alfa" with contacts "Ana" and "Rui" gives three entries: "Alfa", "Alfa +
          // Ana" and "Alfa + Rui". The contacts' own addresses are not tested here, so a blank one
          // is passed on too.
          entradas.emplace_back(fantasia, c.Valor("email"));
          for (const TLinhaCadastro& contato : dados().ListarContatos(fantasia))
            entradas.emplace_back(fantasia + QStringLiteral(" + ") + contato.Valor("contato"), contato.Valor("email"));
        }
        // Customers left out count as well, so the gauge reaches its maximum, which is the size of
        // the list.
        ProgressoTxt->setValue(ProgressoTxt->value() + 1);
        // Lets the gauge repaint while the loop keeps the main thread busy.
        QApplication::processEvents();
      }
    } catch (const ErroBanco& e) {
      mensagem(e.Mensagem, QStringLiteral("ERRO"));
      // Nothing has been written at this point: the file is made only after all entries are
      // collected.
      return;
    }
  }
  const bool gerado = GerarListaEmail(NomeLista, entradas, UmPorLinha->isChecked());
  ProgressoTxt->setValue(0);
  // When no file was made the panel stays open with the typed name, ready for another try.
  if (gerado) SaidaListaEmailClick();
}

void TCadastroCliente::SaidaListaEmailClick() {
  PnListaEmail->hide();
  // The focus goes to the customer list even when the addresses came from the contacts page.
  DbgCliente->setFocus();
}
