// The configuration window's editors that do more than bind a field: the
// scale choices and the barcode reader test, the printing and conversion
// kinds, the workshop kind, pictures and shortcut buttons, contract models,
// replication addresses, counters, text-import layouts, the NF-e activities,
// the financial defaults and the layout designer buttons.
#include <algorithm>
#include <map>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QFormLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSerialPort>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>

#include "platform/impressora_sistema.h"
#include "shared/localizar.h"
#include "shared/mensagem.h"
#include "shared/opcoes.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "shell/configuracao_global.h"

#include "platform/porta_serial.h"
#include "shell/configuracao_paginas_regras.h"
#include "shell/figuras_tema.h"
#include "shell/modelo_ecf_tecnico.h"
#include "shell/modulos_pendentes.h"

namespace {

using AtalhosHub::apelido;

// The text is joined straight onto apelido(), so callers pass it with its own leading comma and
// space. Focus moves only after the message call has returned.
void atencaoEditor(const QString& texto, QWidget* foco = nullptr, int cor = CorMensagem::Azul) {
  MostrarMensagem(apelido() + texto, QStringLiteral("Atenção"), QStringLiteral("OK"), 0, cor);
  if (foco) TFormProceda::FocaControle(foco);
}

// The folder comes back without a trailing slash, so callers append paths such as "/bmp/...".
// Without the main form it falls back to the current directory.
QString pasta() { return FormProceda ? FormProceda->PastaPrograma() : QDir::currentPath(); }

// A cell that was never given an item has a null item; it reads as empty text.
QString celula(const QTableWidget* grade, int linha, int coluna) {
  const QTableWidgetItem* i = grade->item(linha, coluna);
  return i ? i->text() : QString();
}

// The item is made on first use and belongs to the grid from then on. Setting its text raises
// itemChanged, so a caller that fills rows must hold back handlers that treat a change as typing.
void definirCelula(QTableWidget* grade, int linha, int coluna, const QString& texto) {
  if (!grade->item(linha, coluna)) grade->setItem(linha, coluna, new QTableWidgetItem);
  grade->item(linha, coluna)->setText(texto);
}

// Gives the form layout only when the widget sits directly in a parent laid out by a QFormLayout.
// In other cases the answer is null, which callers must test.
QFormLayout* formularioDe(QWidget* w) {
  return w && w->parentWidget() ? qobject_cast<QFormLayout*>(w->parentWidget()->layout()) : nullptr;
}

// Replaces the whole list. Signals of the list are blocked because clearing, adding and ticking
// would otherwise reach its listeners as if the user had clicked.
void marcarLista(QListWidget* lista, const std::vector<ItemTipo>& itens) {
  QSignalBlocker bloqueio(lista);
  lista->clear();
  for (const ItemTipo& i : itens) {
    auto* item = new QListWidgetItem(i.Texto, lista);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(i.Marcado ? Qt::Checked : Qt::Unchecked);
  }
}

// The texts keep the order of the rows, which becomes the order of the lines stored by the
// callers.
QStringList marcados(const QListWidget* lista) {
  QStringList l;
  for (int i = 0; i < lista->count(); ++i)
    if (lista->item(i)->checkState() == Qt::Checked) l << lista->item(i)->text();
  return l;
}

// The tab widget is searched by object name in the whole window, and its current caption is the
// answer. Callers compare that caption, so renaming a tab means changing them too. Tabs not built
// yet give an empty string.
QString abaAtual(const QWidget* qualquer, const char* nomeAbas) {
  const QWidget* janela = qualquer ? qualquer->window() : nullptr;
  auto* abas = janela ? janela->findChild<QTabWidget*>(QLatin1String(nomeAbas)) : nullptr;
  return abas ? abas->tabText(abas->currentIndex()) : QString();
}

}  // namespace

// ---------------------------------------------------------------------------
// Field helpers

QPlainTextEdit* TConfiguracaoGlobal::CampoMemo(QFormLayout* formulario, TConsulta& dados, const QString& coluna,
                                               const QString& rotulo) {
  // The memo has no parent until addRow hands it to the form. An empty label makes it span the
  // full width by itself; otherwise the label gets a row of its own above it.
  auto* m = new QPlainTextEdit;
  m->setObjectName(QStringLiteral("Db") + coluna);
  m->setMinimumHeight(90);
  m->installEventFilter(this);
  if (rotulo.isEmpty())
    formulario->addRow(m);
  else {
    auto* l = new QLabel(rotulo);
    l->setWordWrap(true);
    formulario->addRow(l);
    formulario->addRow(m);
  }
  m_ligacoes.push_back({&dados, coluna, m});
  // textChanged also fires when code sets the text. The comparison drops the event whenever the
  // memo holds exactly what the row has, so such a load does not count as an edit. The data set is
  // captured by reference and must outlive the memo.
  connect(m, &QPlainTextEdit::textChanged, this, [this, m, &dados, coluna] {
    if (Valor(dados, coluna) != m->toPlainText()) DefinirCampo(dados, coluna, m->toPlainText());
  });
  return m;
}

void TConfiguracaoGlobal::Preencher(QComboBox* combo, TConexao* conexao, const QString& tabela, const QString& coluna,
                                    const QString& condicao) {
  // Clearing and refilling move the current index; with signals blocked, this does not pass for a
  // choice made by the user.
  QSignalBlocker bloqueio(combo);
  combo->clear();
  if (!conexao) return;
  TConsulta q(conexao);
  // Table, column and condition become part of the statement as they stand, so they have to be
  // written by the program and not typed by the user. Only the table name is lower-cased.
  QString sql = QStringLiteral("select distinct ") + coluna + QStringLiteral(" from ") + tabela.toLower();
  if (!condicao.isEmpty()) sql += QStringLiteral(" where ") + condicao;
  q.SetSQL(sql + QStringLiteral(" order by ") + coluna);
  try {
    q.Open();
    for (; !q.Eof(); q.Next()) combo->addItem(q.Fields(0).AsString());
  } catch (const ErroBanco&) {
    // A table not made yet offers no choices.
  }
}

QComboBox* TConfiguracaoGlobal::CampoPreenchido(QFormLayout* formulario, TConsulta& dados, const QString& coluna,
                                                const QString& rotulo, const QString& tabela,
                                                const QString& colunaTabela, bool local, bool digitavel) {
  // The bound combo is made with no choices and filled afterwards, so the binding is the same one
  // CampoLista gives to fixed lists.
  QComboBox* c = CampoLista(formulario, dados, coluna, rotulo, {});
  c->setEditable(digitavel);
  if (FormProceda)
    Preencher(c, &FormProceda->ConexaoDaTabela(tabela, local ? FormProceda->VarnelLocal : FormProceda->VarnelRede),
              tabela, colunaTabela);
  // Adding to an empty combo selects its first item. Going back to -1 avoids showing a value that
  // the row does not hold.
  c->setCurrentIndex(-1);
  return c;
}

void TConfiguracaoGlobal::Captura(QLineEdit* edit, const QString& tabela, const QString& coluna, const QString& titulo,
                                  const QString& condicao, bool local) {
  QIcon icone(pasta() + QStringLiteral("/bmp/f3dbedit.bmp"));
  // A QIcon made from a missing file is not null, so the available sizes are tested as well before
  // the theme icon is used instead.
  if (icone.isNull() || icone.availableSizes().isEmpty())
    icone = QIcon::fromTheme(QStringLiteral("edit-find"), style()->standardIcon(QStyle::SP_FileDialogContentsView));
  QAction* acao = edit->addAction(icone, QLineEdit::TrailingPosition);
  acao->setToolTip(titulo);
  // The lambda keeps copies of the names and the condition, since it runs on a later click when
  // the arguments of Captura are gone. The database is looked up at each click.
  connect(acao, &QAction::triggered, this, [=] {
    if (!FormProceda) return;
    ArgumentosPesquisaF3 a;
    a.Tabela = tabela;
    a.Banco = FormProceda->BancoDaTabela(tabela, local ? QStringLiteral("VarnelLocal") : QStringLiteral("VarnelRede"));
    a.Coluna1 = coluna;
    a.ColunaRetorno = coluna;
    a.Titulo = titulo;
    a.Condicao = condicao;
    a.ControleDestino = edit;
    FormProceda->PesquisaF3(a);
    edit->setFocus();
    // Text set by code does not raise editingFinished. Emitting it here sends the picked value
    // through the same handlers as a typed one.
    emit edit->editingFinished();
  });
}

void AbrirDesenhoFormulario(const QString& janela) {
  // Qt stacks override cursors, so this one needs the matching restore at the end. The two named
  // designers are entered through a method that takes one empty string; any other window is called
  // by its own name.
  QApplication::setOverrideCursor(janela == QLatin1String("TDefineCheque") ? Qt::BusyCursor : Qt::WaitCursor);
  if (janela == QLatin1String("TDefineBoleto"))
    Modulos().Chamar(QStringLiteral("TDefineBoleto.TestaBoleto"), {QString()});
  else if (janela == QLatin1String("TDefineCheque"))
    Modulos().Chamar(QStringLiteral("TDefineCheque.MostraConfiguracaoCheque"), {QString()});
  else
    Modulos().Chamar(janela);
  QApplication::restoreOverrideCursor();
}

// ---------------------------------------------------------------------------
// Page preparation

void TConfiguracaoGlobal::prepararPagina(const QString& pagina) {
  // Runs each time a page is shown, so every step must bear being repeated. Page names are
  // compared exactly and in lower case; a name matching no branch still gets its fields reloaded
  // and the pictures refreshed. The main form may be null here.
  TFormProceda* p = FormProceda;
  // A column shown on more than one page shows what was typed on any of them.
  carregarCampos();
  if (pagina == QLatin1String("pgimpressaoextra")) AbrirImpressaoTipo();
  // Both controls stay null until the builder of the page has run.
  if (pagina == QLatin1String("pgnotafiscaleletronica") && CbAtividades && ListaAtividades) {
    Preencher(CbAtividades, p ? &p->VarnelRede : nullptr, QStringLiteral("atividad"), QStringLiteral("atividade"));
    CbAtividades->setCurrentIndex(-1);
    ListaAtividades->clear();
    // An empty list is put in place first, so the optional has a value from here on even when the
    // column is blank. That keeps "shown and empty" apart from "never shown".
    m_atividadesLidas.emplace();
    // Blank lines are dropped but the others are kept untrimmed: "A\r\n\r\nB" gives the two
    // entries "A" and "B".
    for (const QString& l : Valor(ConfigGeral, QStringLiteral("atividadenfeipibaseicms")).split(QStringLiteral("\r\n")))
      if (!l.trimmed().isEmpty()) m_atividadesLidas->append(l);
    ListaAtividades->addItems(*m_atividadesLidas);
  }
  if (pagina == QLatin1String("pgimportartxt") && LxArquivo) {
    // The stored layouts are read again on each visit, before lerLayout takes the chosen file's
    // column from them.
    if (p) p->AbreQuery(MigraTxt, &p->VarnelRede, QStringLiteral("select * from migratxt"), true);
    LxArquivo->setCurrentRow(0);
    // Called directly because setting a row that is already current raises no signal, and the
    // field list would then keep its old content.
    LxArquivoClick();
  }
  if (pagina == QLatin1String("pgnotafiscal") || pagina == QLatin1String("pgmelvora")) {
    // The program's printers, as every list of printers offers them.
    for (QComboBox* c : PgConfig->currentWidget()->findChildren<QComboBox*>())
      if (c->property("Impressoras").toBool()) PreencherListaImpressoras(c);
    // Refilling the printer lists disturbs their selection, so the stored values are put back.
    carregarCampos();
  }
  if (pagina == QLatin1String("pgfinanceiro")) PgFinanceiro1Change();
  if (pagina == QLatin1String("pgoficina")) {
    const QString codigo = Valor(ConfigOficina, QStringLiteral("tipooficina"));
    static const std::map<QString, QString> temas = {
        {QStringLiteral("VEICULO"), QStringLiteral("applications-engineering")},
        {QStringLiteral("INFORMATICA"), QStringLiteral("computer")},
        {QStringLiteral("IMPRESSORA"), QStringLiteral("printer")},
        {QStringLiteral("CELULAR"), QStringLiteral("phone")},
        {QStringLiteral("FAX"), QStringLiteral("scanner")},
        {QStringLiteral("MOTO"), QStringLiteral("applications-engineering")},
        {QStringLiteral("REFRIGERACAO"), QStringLiteral("weather-snow")}};
    for (QRadioButton* b : BotoesTipoOficina) {
      const QString arquivo = pasta() + QStringLiteral("/bmp/") + b->property("Figura").toString();
      const QString c = b->property("Codigo").toString();
      // The lookup with at() throws for a code that is not in the table above. A new workshop
      // button therefore needs its code added there; the table is consulted only when the picture
      // file is missing.
      b->setIcon(QFileInfo::exists(arquivo) ? QIcon(arquivo) : QIcon::fromTheme(temas.at(c)));
      // Stops this button from announcing a choice that was merely loaded from the row.
      QSignalBlocker bloqueio(b);
      b->setChecked(c == codigo);
    }
    PgOficina1Change();
  }
  if (pagina == QLatin1String("pgmovimentacaodeestoque") && TipoMovimentacao) {
    // These two lists are working copies of the stored lines. The tick handlers change the copies
    // and write them back whole, so they must be reloaded before the first tick on the page.
    GravaImpressao = LinhasDoTexto(Valor(ConfigGeral, QStringLiteral("tipoimpressao")));
    GravaConversao = LinhasDoTexto(Valor(ConfigGeral, QStringLiteral("tipoconversao")));
    {
      // Selecting the row is silent and the handler is then called once by hand, so the two lists
      // are filled even if row 0 was already current.
      QSignalBlocker bloqueio(TipoMovimentacao);
      TipoMovimentacao->setCurrentRow(0);
    }
    TipoMovimentacaoClick();
  }
  if (pagina == QLatin1String("pgreplicacao")) AbrirIpSincronia();
  if (pagina == QLatin1String("pgclinica") && FotoClinica) {
    const QString arquivo = pasta() + QStringLiteral("/imagem/logodental.bmp");
    if (QFileInfo::exists(arquivo)) FotoClinica->setPixmap(QPixmap(arquivo));
  }
  if (pagina == QLatin1String("pgcliente") || pagina == QLatin1String("pgtiposdecontrato")) {
    if (auto* abas = findChild<QTabWidget*>(QStringLiteral("PgContrato1")))
      for (int m = 1; m <= 3; ++m) {
        // Models are numbered 1 to 3 in the column names while tabs and ModeloContrato count from
        // 0: contrato2nome names tab 1.
        const QString nome = Valor(ConfigIntegrax, QStringLiteral("contrato%1nome").arg(m)).trimmed();
        if (!nome.isEmpty()) abas->setTabText(m - 1, QStringLiteral("Contrato ") + nome);
      }
    for (int m = 1; m <= 3; ++m)
      if (QTextEdit* t = ModeloContrato[m - 1]) {
        const QString coluna = QStringLiteral("modelocontrato%1").arg(m);
        // Loading the model must not count as an edit, because the textChanged handler from an
        // earlier visit may still be connected.
        QSignalBlocker bloqueio(t);
        const QString valor = Valor(ConfigIntegrax, coluna);
        // The column may hold plain text or HTML. Plain text given to setHtml would lose its line
        // breaks, so the kind is tested first.
        if (Qt::mightBeRichText(valor))
          t->setHtml(valor);
        else
          t->setPlainText(valor);
        // The connection is made again on every visit. Without this disconnect the handlers would
        // pile up, and after three visits one keystroke would write the column three times.
        disconnect(t, &QTextEdit::textChanged, this, nullptr);
        // The model is written as HTML, so one that was stored as plain text becomes HTML at its
        // first edit.
        connect(t, &QTextEdit::textChanged, this, [this, t, coluna] { DefinirCampo(ConfigIntegrax, coluna, t->toHtml()); });
      }
  }
  if (pagina == QLatin1String("pgbalanca")) prepararBalanca(false);
  if (pagina == QLatin1String("pgimpressorafiscal"))
    if (QWidget* g = findChild<QWidget*>(QStringLiteral("GrupoModeloFiscal")))
      g->setVisible(!(p && p->VersaoEspecial.Text == QLatin1String("PAF")));
  if (pagina == QLatin1String("pgnumeracaodocontador"))
    for (const ContadorPagina& c : ContadoresPagina())
      if (auto* e = findChild<QLineEdit*>(QStringLiteral("Contador") + c.Coluna)) {
        // The edits are found by the name "Contador" followed by the column. ContadorText looks
        // them up the same way, so the page's builder has to name them like this.
        e->setText(Valor(Contador, c.Coluna));
        e->setModified(false);
      }
  if (pagina == QLatin1String("pgbotoesdeatalho"))
    for (int i = 0; i < 5; ++i)
      if (Botao[i]) {
        // File names count from 1 and the array from 0: Botao[0] shows botao1.bmp. A missing file
        // clears the icon instead of leaving the previous one.
        const QString arquivo = pasta() + QStringLiteral("/bmp/botao%1.bmp").arg(i + 1);
        Botao[i]->setIcon(QFileInfo::exists(arquivo) ? QIcon(arquivo) : QIcon());
      }
  mostrarFiguras();
}

// Turns the "Tabela" property of a picture control into its data set. Only the ten sets listed are
// known, compared without regard to case; other names give null and the callers skip that control.
TConsulta* TConfiguracaoGlobal::dadosDaTabela(const QString& tabela) {
  for (TConsulta* t : {&ConfigGeral, &ConfigGrL, &ConfigSped, &ConfigIntegrax, &ConfigOficina, &ConfigKelvar,
                       &ConfigMelvora, &ConfigProducao, &ConfigTablet, &ConfigLumeNegro})
    if (t->Name.compare(tabela, Qt::CaseInsensitive) == 0) return t;
  return nullptr;
}

// The pictures kept in blob columns, shown in their controls.
void TConfiguracaoGlobal::mostrarFiguras() {
  // The label is always given a pixmap, an empty one when there is no row, no column or no
  // readable picture. This is what makes a deleted picture disappear from the screen.
  auto mostrar = [](QLabel* l, const TConsulta& dados, const QString& coluna) {
    if (!l) return;
    QPixmap figura;
    if (dados.Active() && !dados.Eof())
      if (const auto c = dados.FindField(coluna)) figura.loadFromData(c->AsBytes());
    l->setPixmap(figura);
  };
  mostrar(Foto, ConfigGeral, QStringLiteral("logomarca"));
  // Picture controls name their table and column in properties, so a new one is picked up here
  // without further code as long as dadosDaTabela knows its table.
  for (QLabel* l : findChildren<QLabel*>())
    if (l->property("Coluna").isValid())
      if (TConsulta* d = dadosDaTabela(l->property("Tabela").toString())) mostrar(l, *d, l->property("Coluna").toString());
}

// ---------------------------------------------------------------------------
// Scale and barcode reader

void TConfiguracaoGlobal::CbBalancaChange() { prepararBalanca(true); }

// Fills the port choices that suit the scale model. With aplicarPadroes the model's defaults are
// also written to the row; without it the row is left as it is.
void TConfiguracaoGlobal::prepararBalanca(bool aplicarPadroes) {
  if (!CbBalanca) return;
  const EscolhasBalanca e = EscolhasDaBalanca(CbBalanca->currentText());
  if (e.Muda) {
    const std::pair<QComboBox*, const QStringList*> listas[] = {
        {CbBaudRate, &e.Baud}, {CbDataBits, &e.DataBits}, {CbStopBits, &e.StopBits}, {CbParity, &e.Parity}};
    for (const auto& [combo, itens] : listas) {
      // Emptying a combo changes its value. Unblocked, that would be announced as a choice while
      // the lists are being swapped.
      QSignalBlocker bloqueio(combo);
      combo->clear();
      combo->addItems(*itens);
    }
    CbStopBits->setVisible(e.MostrarStopBits);
    // The label is hidden along with the combo, or it would stand alone in the form.
    if (QFormLayout* f = formularioDe(CbStopBits))
      if (QWidget* rotulo = f->labelForField(CbStopBits)) rotulo->setVisible(e.MostrarStopBits);
  }
  // The defaults follow a model chosen by the user; opening the page keeps
  // the stored choices.
  if (aplicarPadroes) CxCfBtRestauraBalancaClick();
  // The refilled combos no longer show what the row holds, so the fields are loaded again as the
  // last step.
  carregarCampos();
}

void TConfiguracaoGlobal::CxCfBtRestauraBalancaClick() {
  // The defaults are chosen by the model in the row, not by the text of the combo. A newly picked
  // model must therefore have reached ConfigGrL before this runs.
  for (const auto& [coluna, valor] : PadroesBalanca(Valor(ConfigGrL, QStringLiteral("balanca"))))
    DefinirCampo(ConfigGrL, coluna, valor);
  carregarCampos();
}

void TConfiguracaoGlobal::fecharLeitor() {
  if (ComPort1 && ComPort1->isOpen()) ComPort1->close();
}

void TConfiguracaoGlobal::BtModeloEcfTecnicoClick() {
  QString modelo;
  // A false answer ends the click with the stored model untouched; modelo is used only after a
  // true one.
  if (!TModeloEcfTecnico::Definir(Valor(ConfigGrL, QStringLiteral("impressorafiscal")), modelo, this)) return;
  DefinirCampo(ConfigGrL, QStringLiteral("impressorafiscal"), modelo, DbImpressoraFiscal);
  if (DbImpressoraFiscal) DbImpressoraFiscal->setText(modelo);
}

void TConfiguracaoGlobal::CxCfBtTestarLeitorClick() {
  // The reader settings are stored first.
  if (EmEdicao(ConfigGrL)) Postar(ConfigGrL);
  // An open port cannot be opened again, so a previous test is ended before the new settings are
  // applied.
  fecharLeitor();
  // The port is created once and kept as a child of the window, which frees it. Connecting
  // readyRead only here keeps received data from being handled twice after a second test.
  if (!ComPort1) {
    ComPort1 = new QSerialPort(this);
    ComPort1->setBaudRate(9600);
    ComPort1->setDataBits(QSerialPort::Data8);
    ComPort1->setStopBits(QSerialPort::OneStop);
    connect(ComPort1, &QSerialPort::readyRead, this, &TConfiguracaoGlobal::ComPort1RxChar);
  }
  // A Windows port name ("com1") is the machine's first serial device.
  const QString porta = CaminhoPortaSerial(Valor(ConfigGrL, QStringLiteral("leitorporta")));
  ComPort1->setPortName(porta);
  ComPort1->setBaudRate(VelocidadeLeitor(Valor(ConfigGrL, QStringLiteral("leitorbaudrate")), ComPort1->baudRate()));
  ComPort1->setDataBits(
      QSerialPort::DataBits(DataBitsLeitor(Valor(ConfigGrL, QStringLiteral("leitordatabits")), ComPort1->dataBits())));
  ComPort1->setStopBits(
      QSerialPort::StopBits(StopBitsLeitor(Valor(ConfigGrL, QStringLiteral("leitorstopbits")), ComPort1->stopBits())));
  // Parity and flow control are fixed for the reader; only the port name, speed, data bits and
  // stop bits come from the row.
  ComPort1->setParity(QSerialPort::NoParity);
  ComPort1->setFlowControl(QSerialPort::NoFlowControl);
  // The port is opened for reading only. On failure the object is kept, closed, and the next click
  // tries again with the settings of that moment.
  if (!ComPort1->open(QIODevice::ReadOnly))
    MostrarMensagem(apelido() + QStringLiteral(", não foi possível abrir a porta [") + porta + QStringLiteral("]: ") +
                        ComPort1->errorString(),
                    QStringLiteral("Atenção"), QStringLiteral("ERRO"));
}

void TConfiguracaoGlobal::ComPort1RxChar() {
  if (!ComPort1 || !LeitorResultado) return;
  // One barcode may arrive in several pieces, so what was received is appended to the text already
  // shown and the whole goes through TextoLidoLeitor. Latin-1 maps each byte to one character, so
  // a split between pieces cannot break one.
  const QString recebido = QString::fromLatin1(ComPort1->readAll());
  LeitorResultado->setText(TextoLidoLeitor(LeitorResultado->text() + recebido));
}

// ---------------------------------------------------------------------------
// Printing and conversion kinds, workshop

void TConfiguracaoGlobal::TipoMovimentacaoClick() {
  // Both lists show the entries of the selected movement kind only, built from the catalogue, the
  // stored column and the working copy. With no kind selected they stay as they are.
  if (!TipoMovimentacao || !TipoMovimentacao->currentItem()) return;
  const QString tipo = TipoMovimentacao->currentItem()->text();
  marcarLista(TipoImpressao,
              ItensDoTipo(CatalogoImpressao(), tipo, Valor(ConfigGeral, QStringLiteral("tipoimpressao")), GravaImpressao));
  marcarLista(TipoConversao,
              ItensDoTipo(CatalogoConversao(), tipo, Valor(ConfigGeral, QStringLiteral("tipoconversao")), GravaConversao));
}

void TConfiguracaoGlobal::TipoImpressaoClickCheck() {
  if (!TipoMovimentacao || !TipoMovimentacao->currentItem()) return;
  // The visible ticks cover just the selected kind, so they are merged into the full working copy
  // and the column receives that copy. Writing the ticks alone would lose the other kinds.
  GravaImpressao = TrocarItensDoTipo(GravaImpressao, TipoMovimentacao->currentItem()->text(), marcados(TipoImpressao));
  DefinirCampo(ConfigGeral, QStringLiteral("tipoimpressao"), GravaImpressao.join(QStringLiteral("\r\n")));
  // Each tick is stored at once. Posting works on the whole ConfigGeral row, so edits pending in
  // that data set from other pages go with it.
  Postar(ConfigGeral);
}

void TConfiguracaoGlobal::TipoConversaoClickCheck() {
  if (!TipoMovimentacao || !TipoMovimentacao->currentItem()) return;
  // An empty list means every conversion: it becomes the whole catalogue first.
  if (Valor(ConfigGeral, QStringLiteral("tipoconversao")).trimmed().isEmpty()) {
    DefinirCampo(ConfigGeral, QStringLiteral("tipoconversao"), CatalogoConversao().join(QStringLiteral("\r\n")));
    Postar(ConfigGeral);
    // The copy has to match what was just stored. If it stayed empty, the merge below would keep
    // only the ticks of the selected kind and the conversions of the others would be dropped.
    GravaConversao = CatalogoConversao();
  }
  GravaConversao = TrocarItensDoTipo(GravaConversao, TipoMovimentacao->currentItem()->text(), marcados(TipoConversao));
  DefinirCampo(ConfigGeral, QStringLiteral("tipoconversao"), GravaConversao.join(QStringLiteral("\r\n")));
  Postar(ConfigGeral);
}

void TConfiguracaoGlobal::PgOficina1Change() {
  if (!CkImp) return;
  const QString gravado = Valor(ConfigOficina, QStringLiteral("tipoimpressaooficina"));
  {
    QSignalBlocker bloqueio(CkImp);
    for (int i = 0; i < CkImp->count(); ++i) {
      QListWidgetItem* item = CkImp->item(i);
      // An empty column stands for all kinds, so every box starts ticked.
      item->setCheckState(gravado.isEmpty() || gravado.contains(item->text()) ? Qt::Checked : Qt::Unchecked);
    }
  }
  if (MemoImpressaoOficina) MemoImpressaoOficina->setPlainText(gravado);
}

// The ticked texts are stored one per line, in list order, and posted at once; the memo then
// repeats the stored text.
void TConfiguracaoGlobal::CkImpClickCheck() {
  const QString texto = marcados(CkImp).join(QStringLiteral("\r\n"));
  DefinirCampo(ConfigOficina, QStringLiteral("tipoimpressaooficina"), texto);
  Postar(ConfigOficina);
  if (MemoImpressaoOficina) MemoImpressaoOficina->setPlainText(texto);
}

void TConfiguracaoGlobal::CkCarroClick() {
  for (QRadioButton* b : BotoesTipoOficina)
    if (b->isChecked()) {
      // The column receives the button's "Codigo" property and not its caption. prepararPagina
      // compares the same property to tick the button again.
      DefinirCampo(ConfigOficina, QStringLiteral("tipooficina"), b->property("Codigo").toString());
      Postar(ConfigOficina);
    }
}

// --- extra printing kinds ------------------------------------------------------

void TConfiguracaoGlobal::AbrirImpressaoTipo() {
  // Reads the table again and rebuilds the grid; it also serves as the refresh after a save. Rows
  // inserted but not stored are lost by it.
  if (!GradeImpressaoTipo || !FormProceda) return;
  FormProceda->AbreQuery(ImpressaoTipo, &FormProceda->VarnelRede,
                         QStringLiteral("select * from impressaotipo order by modulo,tituloformulario"), true);
  // On a second run the handlers connected below are still alive, and every cell filled would
  // raise the module check. The flag silences it until the rows are complete.
  m_carregandoGrade = true;
  GradeImpressaoTipo->setRowCount(0);
  if (ImpressaoTipo.Active())
    for (ImpressaoTipo.First(); !ImpressaoTipo.Eof(); ImpressaoTipo.Next()) {
      const int r = GradeImpressaoTipo->rowCount();
      GradeImpressaoTipo->insertRow(r);
      const char* colunas[] = {"modulo", "tituloformulario", "nomeformulario", "ativo"};
      for (int c = 0; c < 4; ++c)
        definirCelula(GradeImpressaoTipo, r, c, Valor(ImpressaoTipo, QLatin1String(colunas[c])));
      // The first cell carries data that has no column: the row's recno under UserRole and its
      // description under UserRole + 1. A row without a recno is one that ImpressaoTipoPostar must
      // insert.
      GradeImpressaoTipo->item(r, 0)->setData(Qt::UserRole, Valor(ImpressaoTipo, QStringLiteral("recno")));
      GradeImpressaoTipo->item(r, 0)->setData(Qt::UserRole + 1, Valor(ImpressaoTipo, QStringLiteral("descricao")));
    }
  m_carregandoGrade = false;
  // The module column is chosen from its pick list; the description follows the row.
  disconnect(GradeImpressaoTipo, nullptr, this, nullptr);
  connect(GradeImpressaoTipo, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    if (m_carregandoGrade || item->column() != 0) return;
    if (!ExigePickup(item->text())) {
      // Clearing the refused cell would raise itemChanged again, so the grid is silent meanwhile.
      QSignalBlocker bloqueio(GradeImpressaoTipo);
      item->setText(QString());
    }
  });
  // There is one description memo for all rows. Going from row 0 to row 2 first puts the memo's
  // text into row 0 and then shows that of row 2. The range test is needed because the row being
  // left may already have been removed.
  connect(GradeImpressaoTipo, &QTableWidget::currentCellChanged, this, [this](int linha, int, int anterior, int) {
    if (anterior >= 0 && anterior < GradeImpressaoTipo->rowCount() && GradeImpressaoTipo->item(anterior, 0))
      GradeImpressaoTipo->item(anterior, 0)->setData(Qt::UserRole + 1, ImpressaoTipoDescricao->toPlainText());
    const QTableWidgetItem* i = linha >= 0 ? GradeImpressaoTipo->item(linha, 0) : nullptr;
    ImpressaoTipoDescricao->setPlainText(i ? i->data(Qt::UserRole + 1).toString() : QString());
  });
  // Comes after the connections on purpose: selecting the first row runs the handler above, which
  // fills the description.
  if (GradeImpressaoTipo->rowCount() > 0) GradeImpressaoTipo->setCurrentCell(0, 0);
}

bool TConfiguracaoGlobal::ExigePickup(const QString& texto) {
  // An empty text passes here. When a row is stored, ErroLinhaImpressaoExtra sees it before this
  // check does.
  if (texto.isEmpty() || ModuloImpressaoExtraAceito(texto)) return true;
  MostrarMensagem(apelido() + QStringLiteral(" [") + texto +
                      QStringLiteral("] está incorreto, esse campo só pode ser alterado clicando ") +
                      QStringLiteral("e escolhendo entre as opções disponíveis !!!"),
                  QStringLiteral("Atenção"), QStringLiteral("OK"));
  if (GradeImpressaoTipo) GradeImpressaoTipo->setFocus();
  return false;
}

void TConfiguracaoGlobal::ImpressaoTipoAfterInsert() {
  if (!GradeImpressaoTipo) return;
  // The empty module cell of the new row is not something the user typed, so the check is held
  // back while the cells are made.
  m_carregandoGrade = true;
  const int r = GradeImpressaoTipo->rowCount();
  GradeImpressaoTipo->insertRow(r);
  // No recno is put on the row, so storing it will insert. The fourth column, "ativo", starts as
  // "S".
  for (int c = 0; c < 4; ++c) definirCelula(GradeImpressaoTipo, r, c, c == 3 ? QStringLiteral("S") : QString());
  m_carregandoGrade = false;
  // Done after the flag is lowered and the cells exist: the row change saves the description of
  // the previous row and empties the memo for this one.
  GradeImpressaoTipo->setCurrentCell(r, 0);
}

bool TConfiguracaoGlobal::ImpressaoTipoPostar() {
  if (!GradeImpressaoTipo || !FormProceda) return false;
  const int r = GradeImpressaoTipo->currentRow();
  if (r < 0) return false;
  const QString modulo = celula(GradeImpressaoTipo, r, 0).trimmed(), titulo = celula(GradeImpressaoTipo, r, 1).trimmed(),
                nome = celula(GradeImpressaoTipo, r, 2).trimmed(), ativo = celula(GradeImpressaoTipo, r, 3).trimmed();
  const QString erro = ErroLinhaImpressaoExtra(modulo, titulo, nome, ativo);
  // The module is checked only when the row has no other error, so the user gets one message.
  // ExigePickup shows its own, which is why only erro is reported here.
  if (!erro.isEmpty() || !ExigePickup(modulo)) {
    if (!erro.isEmpty()) atencaoEditor(erro, GradeImpressaoTipo, CorMensagem::Vermelho);
    return false;
  }
  const QString recno = GradeImpressaoTipo->item(r, 0)->data(Qt::UserRole).toString();
  TConsulta q(&FormProceda->VarnelRede);
  q.SetSQL(recno.isEmpty() ? QStringLiteral("insert into impressaotipo (modulo,tituloformulario,nomeformulario,ativo,"
                                            "descricao) values (:modulo,:titulo,:nome,:ativo,:descricao)")
                           : QStringLiteral("update impressaotipo set modulo=:modulo,tituloformulario=:titulo,"
                                            "nomeformulario=:nome,ativo=:ativo,descricao=:descricao where recno=:recno"));
  q.ParamByName(QStringLiteral("modulo")) = modulo;
  q.ParamByName(QStringLiteral("titulo")) = titulo;
  q.ParamByName(QStringLiteral("nome")) = nome;
  q.ParamByName(QStringLiteral("ativo")) = ativo;
  // The description is taken from the memo, since the text of the current row reaches its cell
  // only when the row is left.
  q.ParamByName(QStringLiteral("descricao")) = ImpressaoTipoDescricao->toPlainText();
  // The insert statement has no :recno, so the parameter is set for the update alone.
  if (!recno.isEmpty()) q.ParamByName(QStringLiteral("recno")) = recno;
  try {
    q.ExecSQL();
  } catch (const ErroBanco& e) {
    atencaoEditor(QStringLiteral(", não foi possível gravar o tipo de impressão: ") + e.Mensagem, GradeImpressaoTipo,
            CorMensagem::Vermelho);
    return false;
  }
  // Reading the table again gives a new row its recno, so storing it a second time updates it. It
  // also puts the rows back in order and selects the first one.
  AbrirImpressaoTipo();
  GradeImpressaoTipo->setFocus();
  return true;
}

// ---------------------------------------------------------------------------
// Pictures, shortcut buttons and contract models

QString TConfiguracaoGlobal::escolherArquivo(const QString& titulo, const QString& filtro) {
  if (RoteiroArquivo) return RoteiroArquivo(filtro);
  return QFileDialog::getOpenFileName(this, titulo, pasta() + QStringLiteral("/bmp"), filtro);
}

// Stores a picture with a statement of its own, apart from Postar. It needs an open data set
// standing on a row and a column that exists there; otherwise it answers false and writes nothing.
// Empty bytes clear the picture.
bool TConfiguracaoGlobal::gravarFigura(TConsulta& dados, const QString& coluna, const QByteArray& bytes) {
  if (!FormProceda || !dados.Active() || dados.Eof()) return false;
  const auto campo = dados.FindField(coluna);
  if (!campo) return false;
  // Pictures travel as hexadecimal literals: no text of the user in the statement.
  const QString valor = bytes.isEmpty() ? QStringLiteral("null") : QStringLiteral("0x") + QString::fromLatin1(bytes.toHex());
  if (!ExecutaSql(QStringLiteral("update ") + dados.Name + QStringLiteral(" set ") + campo->FieldName() +
                      QLatin1Char('=') + valor + QStringLiteral(" where recno=") +
                      TextoSql(Valor(dados, QStringLiteral("recno"))),
                  conexaoDe(dados), true))
    return false;
  // The row in memory changes only after the database accepted the update, and mostrarFiguras then
  // shows it without another read.
  dados.SetValor(campo->FieldName(), bytes.isEmpty() ? QVariant() : QVariant(bytes));
  // Stored now: the page's save has nothing of it to write.
  lidoComoEsta(dados, campo->FieldName());
  return true;
}

namespace {
// Writes a picture file under the program folder; false (message shown) on failure.
bool gravarArquivoFigura(const QImage& imagem, const QString& arquivo, const char* formato) {
  // The target folder may not exist yet, and saving does not create it.
  QDir().mkpath(QFileInfo(arquivo).path());
  if (imagem.save(arquivo, formato)) return true;
  MostrarMensagem(apelido() + QStringLiteral(", não foi possível gravar o arquivo [") + arquivo + QStringLiteral("] !!!"),
                  QStringLiteral("Atenção"), QStringLiteral("ERRO"));
  return false;
}
}  // namespace

void TConfiguracaoGlobal::LogoBMPClick() {
  const QString arquivo = escolherArquivo(QStringLiteral("Logotipo"), QStringLiteral("Bmp (*.bmp *.Bmp *.BMP)"));
  if (arquivo.isEmpty() || !QFileInfo::exists(arquivo)) return;
  const QImage imagem(arquivo);
  if (imagem.isNull()) return;  // a file that cannot be opened is ignored
  const QString bmp = pasta() + QStringLiteral("/bmp/logotipo.bmp");
  // The picture goes from the chosen file to logotipo.bmp, from there to logotipo.jpg, and the
  // bytes of the JPG go into the column. A failure at any step ends the click before the column is
  // touched.
  if (!gravarArquivoFigura(imagem, bmp, "BMP") || !FormProceda || !FormProceda->BmpParaJpg(bmp)) return;
  QFile jpg(pasta() + QStringLiteral("/bmp/logotipo.jpg"));
  if (!jpg.open(QIODevice::ReadOnly)) return;
  gravarFigura(ConfigGeral, QStringLiteral("logomarca"), jpg.readAll());
  mostrarFiguras();
}

void TConfiguracaoGlobal::LogoJPGClick(QLabel* alvo) {
  const QString arquivo =
      escolherArquivo(QStringLiteral("Imagem"), QStringLiteral("Jpg (*.jpg *.jpeg *.JPG *.JPEG);;Bmp (*.bmp *.BMP)"));
  if (arquivo.isEmpty() || !QFileInfo::exists(arquivo)) return;
  QFile f(arquivo);
  if (!f.open(QIODevice::ReadOnly)) return;
  const QByteArray bytes = f.readAll();
  QImage imagem;
  // Decoding proves that the file is a picture. The column receives the bytes of the file
  // unchanged, not a newly encoded image.
  if (!imagem.loadFromData(bytes)) return;
  // A clicked control stores into its own table and column and nothing else. The company logo also
  // marks logodefinida, posts that and renews the files in the bmp folder, and it does so only if
  // the column was written.
  if (alvo) {
    if (TConsulta* d = dadosDaTabela(alvo->property("Tabela").toString()))
      gravarFigura(*d, alvo->property("Coluna").toString(), bytes);
  } else if (gravarFigura(ConfigGeral, QStringLiteral("logomarca"), bytes)) {
    DefinirCampo(ConfigGeral, QStringLiteral("logodefinida"), QStringLiteral("S"));
    Postar(ConfigGeral);
    const QString bmp = pasta() + QStringLiteral("/bmp/logotipo.bmp");
    if (gravarArquivoFigura(imagem, bmp, "BMP") && FormProceda) FormProceda->BmpParaJpg(bmp);
  }
  mostrarFiguras();
}

void TConfiguracaoGlobal::DelClick() {
  // The button does nothing on pages other than the logo page.
  if (PaginaAtiva().compare(QLatin1String("PgLogomarca"), Qt::CaseInsensitive) != 0) return;
  gravarFigura(ConfigGeral, QStringLiteral("logomarca"), QByteArray());
  // The files go together with the column, so neither of them keeps showing the old logo.
  for (const char* nome : {"/bmp/logotipo.bmp", "/bmp/logotipo.jpg"}) QFile::remove(pasta() + QLatin1String(nome));
  mostrarFiguras();
}

void TConfiguracaoGlobal::gravarLogoVerso() {
  // Nothing is written unless the tab with exactly this caption is the current one.
  if (abaAtual(this, "PgOficina1") != QStringLiteral("Logomarca Ordem de Serviço Frente e Verso")) return;
  QImage imagem;
  if (const auto c = ConfigOficina.Active() && !ConfigOficina.Eof()
                         ? ConfigOficina.FindField(QStringLiteral("logomarcaoficina"))
                         : std::nullopt)
    imagem.loadFromData(c->AsBytes());
  // A closed data set, a missing row or column and an unreadable picture all end here, leaving an
  // existing logoverso.bmp as it was.
  if (imagem.isNull()) return;
  const QString bmp = pasta() + QStringLiteral("/bmp/logoverso.bmp");
  if (gravarArquivoFigura(imagem, bmp, "BMP") && FormProceda) FormProceda->BmpParaJpg(bmp);
}

void TConfiguracaoGlobal::ImagemClick() {
  const QString arquivo = escolherArquivo(QStringLiteral("Logomarca da Clínica"), QStringLiteral("Bmp (*.bmp *.BMP)"));
  if (arquivo.isEmpty()) return;
  const QImage imagem(arquivo);
  if (imagem.isNull()) return;
  // This picture lives only in its file, with no column behind it; prepararPagina loads the same
  // path when the page is shown.
  if (gravarArquivoFigura(imagem, pasta() + QStringLiteral("/imagem/logodental.bmp"), "BMP") && FotoClinica)
    FotoClinica->setPixmap(QPixmap::fromImage(imagem));
}

void TConfiguracaoGlobal::PageControl4Change() {
  if (!LogoEspecial || abaAtual(this, "PageControl4") != QLatin1String("Logo Especial")) return;
  const QString arquivo = pasta() + QStringLiteral("/logoespecial.jpg");
  if (QFileInfo::exists(arquivo)) LogoEspecial->setPixmap(QPixmap(arquivo));
}

void TConfiguracaoGlobal::EscolheIcone(int botao) {
  // Botao has five entries, so the index must be 0 to 4; an entry is null until the page has been
  // built.
  if (botao < 0 || botao > 4 || !Botao[botao]) return;
  const QString arquivo = escolherArquivo(QStringLiteral("Imagem do botão"), QStringLiteral("Bmp (*.bmp *.BMP *.png *.jpg)"));
  if (arquivo.isEmpty()) return;
  const QImage imagem(arquivo);
  if (imagem.isNull()) return;
  // The main window reads the shortcut pictures from these files.
  if (gravarArquivoFigura(imagem, pasta() + QStringLiteral("/bmp/botao%1.bmp").arg(botao + 1), "BMP"))
    Botao[botao]->setIcon(QIcon(QPixmap::fromImage(imagem)));
}

void TConfiguracaoGlobal::LimparBotar() {
  // Acts on the first button only, whose picture file is botao1.bmp.
  if (!Botao[0]) return;
  Botao[0]->setIcon(QIcon());
  // Without its file the main window shows the button's default picture.
  QFile::remove(pasta() + QStringLiteral("/bmp/botao1.bmp"));
}

void TConfiguracaoGlobal::EscolheExecutavel() {
  const QString arquivo = escolherArquivo(QStringLiteral("Informe o Diretório onde Está o Programa"),
                                          QStringLiteral("Executáveis (*.exe *.com *.bat *.sh);;Todos (*)"));
  if (arquivo.isEmpty()) return;
  // The path is stored with the separators of the platform, and the reload then shows it in the
  // field bound to the column.
  DefinirCampo(ConfigGrL, QStringLiteral("execbotao1"), QDir::toNativeSeparators(arquivo));
  carregarCampos();
}

void TConfiguracaoGlobal::FonteContrato1Click() {
  auto* abas = findChild<QTabWidget*>(QStringLiteral("PgContrato1"));
  // currentIndex is -1 when there are no tabs, so the index is clamped to the three models. An
  // editor not built yet is null and ends the click.
  QTextEdit* editor = abas ? ModeloContrato[std::clamp(abas->currentIndex(), 0, 2)] : nullptr;
  if (!editor) return;
  bool ok = false;
  const QFont fonte = QFontDialog::getFont(&ok, editor->currentFont(), this);
  if (ok) editor->setCurrentFont(fonte);
}

void TConfiguracaoGlobal::PreviewContrato(int modelo) {
  // The contract print of the customer side lays the model out: its clauses,
  // its header picture and the header band to show.
  const int cabecalho = CabecalhoContrato(modelo, Valor(ConfigIntegrax, QStringLiteral("contrato1tipocabecalho")));
  Modulos().Chamar(QStringLiteral("TContratoGeral.Preview"),
                   {QString::number(modelo), QString::number(cabecalho), QStringLiteral("V"), QStringLiteral("teste")});
}

// ---------------------------------------------------------------------------
// Replication addresses

void TConfiguracaoGlobal::AbrirIpSincronia() {
  // These addresses are kept in the local database, unlike the extra printing kinds, which are
  // read through VarnelRede.
  if (!GradeSincronia || !FormProceda) return;
  FormProceda->AbreQuery(IpSincronia, &FormProceda->VarnelLocal, QStringLiteral("select * from ipsincronia"), true);
  GradeSincronia->setRowCount(0);
  if (IpSincronia.Active())
    for (IpSincronia.First(); !IpSincronia.Eof(); IpSincronia.Next()) {
      const int r = GradeSincronia->rowCount();
      GradeSincronia->insertRow(r);
      // This order fixes the meaning of the grid's columns. The insert, check and save methods use
      // the numbers 0 to 3 directly, so a change here has to be made in all of them.
      const char* colunas[] = {"ipservidor", "login", "senha", "ipdatabase"};
      for (int c = 0; c < 4; ++c) definirCelula(GradeSincronia, r, c, Valor(IpSincronia, QLatin1String(colunas[c])));
      GradeSincronia->item(r, 0)->setData(Qt::UserRole, Valor(IpSincronia, QStringLiteral("recno")));
    }
  GradeSincronia->setStyleSheet(QStringLiteral("QTableWidget { background: #E1FFE1; }"));
  if (GradeSincronia->rowCount() > 0) GradeSincronia->setCurrentCell(0, 0);
}

// Adds a row to the grid only; nothing is stored until BtSincroniaSalvarClick. Having no recno
// marks it for an insert.
void TConfiguracaoGlobal::BtSincroniaIncluirClick() {
  if (!GradeSincronia) return;
  const int r = GradeSincronia->rowCount();
  GradeSincronia->insertRow(r);
  definirCelula(GradeSincronia, r, 0, QString());
  definirCelula(GradeSincronia, r, 1, QStringLiteral("root"));
  definirCelula(GradeSincronia, r, 2, QString());
  definirCelula(GradeSincronia, r, 3, BancoPadraoReplicacao(FormProceda ? FormProceda->DiretorioPravelo.Text : QString()));
  GradeSincronia->setCurrentCell(r, 0);
}

// Checks the current row in order of cost: the machine's own setup, blank cells, the server's
// answer and last a real login with a query. The first failure shows its message and ends the
// check.
bool TConfiguracaoGlobal::IpSincroniaBeforePost() {
  if (!GradeSincronia || !FormProceda) return false;
  TFormProceda& p = *FormProceda;
  const int r = GradeSincronia->currentRow();
  if (r < 0) return false;
  // Always answers false, so a check can show its message and leave in one statement.
  auto recusar = [this](const QString& texto, const QString& titulo = QStringLiteral("Atenção")) {
    MostrarMensagem(apelido() + texto, titulo, QStringLiteral("OK"), 0, CorMensagem::Vermelho);
    GradeSincronia->setFocus();
    return false;
  };
  // A host left empty is this machine, as "localhost" and 127.0.0.1 are.
  const auto maquina = [](const QString& host) {
    const QString h = host.trimmed().toLower();
    return h.isEmpty() || h == QLatin1String("127.0.0.1") ? QStringLiteral("localhost") : h;
  };
  // Different hosts mean that this machine works on the database of another one, and such a
  // machine may not replicate. An empty host and "LocalHost" both become "localhost" and so count
  // as equal.
  if (maquina(p.VarnelRede.HostName) != maquina(p.VarnelLocal.HostName))
    return recusar(QStringLiteral(", não é possível esse micro replicar porque ele está funcionando em rede pra ativar "
                                  "a replicação defina ele primeiro como local !!!"),
                   QStringLiteral("Muita Atenção"));
  // The defaults are written into the grid and not into local variables, because the save reads
  // the cells again and must store what was tested.
  if (celula(GradeSincronia, r, 3).trimmed().isEmpty())
    definirCelula(GradeSincronia, r, 3, BancoPadraoReplicacao(p.DiretorioPravelo.Text));
  if (celula(GradeSincronia, r, 1).trimmed().isEmpty()) definirCelula(GradeSincronia, r, 1, QStringLiteral("root"));
  const QString digitado = celula(GradeSincronia, r, 0);
  const QString endereco = digitado.trimmed();
  if (endereco.isEmpty()) return recusar(QStringLiteral(", Ip do servidor não pode ficar em branco verifique !!!"));
  if (!p.TestarServidorReplicacao(endereco))
    return recusar(QStringLiteral(", não foi possível estabelecer conexão com o IP [") + endereco +
                   QStringLiteral("] verifique !!!"));
  // The server must hold the system's database: its customers are read.
  bool acessou = false;
  {
    // A separate connection is used so that the program's own ones keep their settings. It starts
    // as a copy of VarnelRede and then gets the host, port, database and login of the row.
    TConexao remota(QStringLiteral("TesteReplicacao"));
    remota.CopiarDe(p.VarnelRede);
    const EnderecoRede e = SepararEndereco(digitado);
    // The typed text may carry a port. If it cannot be split, it is taken whole as the host, with
    // the usual MySQL port.
    remota.HostName = e.Valido ? e.Host : digitado;
    remota.Port = e.Valido ? e.Porta : 3306;
    remota.Database = celula(GradeSincronia, r, 3).trimmed();
    remota.User = celula(GradeSincronia, r, 1).trimmed();
    // The password is used as typed, without trimming, since a space may belong to it; the save
    // stores it the same way.
    remota.Password = celula(GradeSincronia, r, 2);
    remota.CriarBanco = false;
    // The window waits for this attempt, so the limit is kept short.
    remota.TempoLimite = 3;
    try {
      remota.Connect();
      TConsulta q(&remota);
      q.SetSQL(QStringLiteral("select recno from cliente limit 0,1"));
      q.Open();
      // Logging in is not enough: one customer row with a recno has to come back, so a database
      // with an empty cliente table is refused. An error in any step leaves acessou false and
      // gives the same message.
      acessou = !q.Eof() && !q.Fields(0).AsString().isEmpty();
    } catch (const ErroBanco&) {
    }
    remota.Disconnect();
  }
  if (!acessou)
    return recusar(QStringLiteral(", não foi possível acessar a base de dados Varnel no o IP [") + endereco +
                   QStringLiteral("] verifique !!!"));
  MostrarMensagem(apelido() + QStringLiteral(", a configuração de replicação foi feita com sucesso para ativar será "
                                             "necessário fechar o sistema e abrir novamente !!!"),
                  QStringLiteral("Atenção"), QStringLiteral("OK"), 0, CorMensagem::Verde);
  return true;
}

void TConfiguracaoGlobal::BtSincroniaSalvarClick() {
  if (!GradeSincronia || !FormProceda || GradeSincronia->rowCount() == 0) return;
  // The check and the save both work on the current row, so one is selected when there is none.
  if (GradeSincronia->currentRow() < 0) GradeSincronia->setCurrentCell(0, 0);
  if (!IpSincroniaBeforePost()) return;
  const int r = GradeSincronia->currentRow();
  const QString recno = GradeSincronia->item(r, 0)->data(Qt::UserRole).toString();
  TConsulta q(&FormProceda->VarnelLocal);
  q.SetSQL(recno.isEmpty() ? QStringLiteral("insert into ipsincronia (ipservidor,login,senha,ipdatabase) values "
                                            "(:ip,:login,:senha,:banco)")
                           : QStringLiteral("update ipsincronia set ipservidor=:ip,login=:login,senha=:senha,"
                                            "ipdatabase=:banco where recno=:recno"));
  // The cells are read after the check, which may have filled in a blank login or database name.
  q.ParamByName(QStringLiteral("ip")) = celula(GradeSincronia, r, 0);
  q.ParamByName(QStringLiteral("login")) = celula(GradeSincronia, r, 1);
  q.ParamByName(QStringLiteral("senha")) = celula(GradeSincronia, r, 2);
  q.ParamByName(QStringLiteral("banco")) = celula(GradeSincronia, r, 3);
  if (!recno.isEmpty()) q.ParamByName(QStringLiteral("recno")) = recno;
  try {
    q.ExecSQL();
  } catch (const ErroBanco& e) {
    atencaoEditor(QStringLiteral(", não foi possível gravar o endereço de replicação: ") + e.Mensagem, GradeSincronia,
            CorMensagem::Vermelho);
    return;
  }
  // The reload gives a newly inserted row its recno; without it a second save would insert the
  // address again.
  AbrirIpSincronia();
}

void TConfiguracaoGlobal::BtSincroniaExcluirClick() {
  if (!GradeSincronia || !FormProceda) return;
  if (GradeSincronia->rowCount() == 0) {
    atencaoEditor(QStringLiteral(", Não existe nada para excluir, arquivo vazio !!!"));
    return;
  }
  // With no row selected, currentRow is -1 and the first row is taken. The question names its
  // address before anything is removed.
  const int r = std::max(0, GradeSincronia->currentRow());
  if (MostrarMensagem(apelido() + QStringLiteral(", Deseja excluir replicação para IP [") + celula(GradeSincronia, r, 0) +
                          QStringLiteral("] ?"),
                      QStringLiteral("Responda-me"), QStringLiteral("?")) != QLatin1String("SIM"))
    return;
  const QString recno = GradeSincronia->item(r, 0) ? GradeSincronia->item(r, 0)->data(Qt::UserRole).toString() : QString();
  // A row that was never stored has no recno and nothing to delete in the table. The reload below
  // removes it from the grid, along with other unsaved rows.
  if (!recno.isEmpty())
    ExecutaSqlLocal(QStringLiteral("delete from ipsincronia where recno=") + TextoSql(recno), true);
  AbrirIpSincronia();
}

// ---------------------------------------------------------------------------
// Counters

bool TConfiguracaoGlobal::ContadorText(const QString& coluna, const QString& texto) {
  // A blank text is accepted and leaves the counter as it is.
  if (texto.trimmed().isEmpty() || !FormProceda) return true;
  QString limpo = texto.trimmed();
  // Dots are taken as thousands separators: "1.250" becomes 1250. "12a", "-5" and a number too
  // large for 64 bits are refused below, and the edit gets the stored value back.
  limpo.remove(QLatin1Char('.'));
  bool ok = false;
  const qint64 numero = limpo.toLongLong(&ok);
  auto* edit = findChild<QLineEdit*>(QStringLiteral("Contador") + coluna);
  if (!ok || numero < 0) {
    atencaoEditor(QStringLiteral(", [") + texto + QStringLiteral("] não é um número inteiro válido !!!"), nullptr,
            CorMensagem::Vermelho);
    if (edit) edit->setText(Valor(Contador, coluna));
    return false;
  }
  // The counter is written at once, outside replication and the change log.
  ExecutaSqlSemReplicacao(QStringLiteral("update contador set ") + coluna + QLatin1Char('=') + QString::number(numero),
                          &FormProceda->VarnelRede, true);
  // The row in memory follows the update, so the page shows the new number when it is opened
  // again.
  if (const auto c = Contador.FindField(coluna)) Contador.SetValor(c->FieldName(), numero);
  return true;
}

// ---------------------------------------------------------------------------
// Text-import layouts

void TConfiguracaoGlobal::LxArquivoClick() { lerLayout(); }

void TConfiguracaoGlobal::lerLayout() {
  // Shows the layout of the selected file: its fields with their ticks, and the discard text. It
  // reads the column from MigraTxt, which must have been opened before.
  if (!LxArquivo || !CkCampo || !FormProceda) return;
  const int i = LxArquivo->currentRow();
  // The rows of LxArquivo match AlvosImportacao by position, so both must keep the same order.
  if (i < 0 || i >= int(AlvosImportacao().size())) return;
  const AlvoImportacao& alvo = AlvosImportacao()[size_t(i)];
  EdDescartar->clear();
  CkCampo->clear();
  const QString layout = Valor(MigraTxt, alvo.Coluna);
  TConsulta colunas(&FormProceda->VarnelRede);
  QStringList nomes;
  // The query serves only to learn the column names of the target table, so one row at most is
  // asked for. If it fails, the name list stays empty.
  if (FormProceda->AbreQuery(colunas, &FormProceda->VarnelRede,
                             QStringLiteral("select * from ") + alvo.Tabela + QStringLiteral(" limit 0,1"), true))
    nomes = colunas.FieldNames();
  QString descartar;
  marcarLista(CkCampo, EntradasDoLayout(nomes, layout, &descartar));
  EdDescartar->setText(descartar);
  if (CkCampo->count() > 0) {
    CkCampo->setCurrentRow(0);
    CkCampoClickCheck();
  }
  // A file picked in the list goes on to its fields; the page being shown
  // (walking the page tree) leaves the focus where it is.
  if (LxArquivo->hasFocus()) CkCampo->setFocus();
}

void TConfiguracaoGlobal::CkCampoClickCheck() {
  const QListWidgetItem* item = CkCampo ? CkCampo->currentItem() : nullptr;
  if (!item) return;
  const QString entrada = item->text();
  const int colchete = int(entrada.indexOf(QLatin1Char('[')));
  if (colchete < 0) return;
  // The numbers sit at fixed places after the bracket. With "[" at index 10, the position is read
  // from 15 to 17 and the length from 23 to 25. EntradaLayout has to keep these widths.
  EdPosicao->setText(entrada.mid(colchete + 5, 3));
  EdComprimento->setText(entrada.mid(colchete + 13, 3));
  EdPosicao->setFocus();
}

void TConfiguracaoGlobal::GravarImportacaoClick() {
  if (!CkCampo || !LxArquivo || !FormProceda) return;
  const qint64 posicao = RotinasNumero::TextoParaInteiro(EdPosicao->text());
  const qint64 comprimento = RotinasNumero::TextoParaInteiro(EdComprimento->text());
  if (const QString erro = ErroPosicaoLayout(posicao); !erro.isEmpty()) {
    atencaoEditor(erro, EdPosicao, CorMensagem::Vermelho);
    return;
  }
  if (const QString erro = ErroComprimentoLayout(comprimento); !erro.isEmpty()) {
    atencaoEditor(erro, EdComprimento, CorMensagem::Vermelho);
    return;
  }
  const int i = LxArquivo->currentRow();
  if (i < 0 || i >= int(AlvosImportacao().size())) return;
  const AlvoImportacao& alvo = AlvosImportacao()[size_t(i)];
  // The selected entry takes the new numbers before the entries are collected; done later, the
  // layout would be stored with the old ones. An entry that cannot be parsed keeps its text.
  if (QListWidgetItem* item = CkCampo->currentItem()) {
    QString coluna;
    if (LerEntradaLayout(item->text(), &coluna, nullptr, nullptr)) {
      QSignalBlocker bloqueio(CkCampo);
      item->setText(EntradaLayout(coluna, int(posicao), int(comprimento)));
    }
  }
  std::vector<ItemTipo> entradas;
  // The whole list goes into the layout, ticked or not, because one column holds the complete
  // layout of the file.
  for (int k = 0; k < CkCampo->count(); ++k)
    entradas.push_back({CkCampo->item(k)->text(), CkCampo->item(k)->checkState() == Qt::Checked});
  const QString layout = MontarLayout(EdDescartar->text(), entradas);
  TConexao& rede = FormProceda->VarnelRede;
  try {
    TConsulta q(&rede);
    q.SetSQL(QStringLiteral("select recno from migratxt limit 0,1"));
    q.Open();
    QString recno = q.Eof() ? QString() : q.Fields(0).AsString();
    // The table works with a single row, made here on the first save. The new recno has to be read
    // from the same connection right after the insert.
    if (recno.isEmpty()) {
      rede.Executar(QStringLiteral("insert into migratxt (") + alvo.Coluna + QStringLiteral(") values ('')"));
      recno = QString::number(rede.LastInsertId());
    }
    TConsulta gravar(&rede);
    // A column name cannot be a parameter, so it comes from the program's own table of targets;
    // the layout and the recno are bound.
    gravar.SetSQL(QStringLiteral("update migratxt set ") + alvo.Coluna + QStringLiteral("=:layout where recno=:recno"));
    gravar.ParamByName(QStringLiteral("layout")) = layout;
    gravar.ParamByName(QStringLiteral("recno")) = recno;
    gravar.ExecSQL();
  } catch (const ErroBanco& e) {
    atencaoEditor(QStringLiteral(", não foi possível gravar o layout: ") + e.Mensagem, CkCampo, CorMensagem::Vermelho);
    return;
  }
  // lerLayout reads from MigraTxt, so without this reload choosing the file again would show the
  // previous layout.
  FormProceda->AbreQuery(MigraTxt, &rede, QStringLiteral("select * from migratxt"), true);
}

// ---------------------------------------------------------------------------
// NF-e activities and the financial sub-pages

void TConfiguracaoGlobal::CbAtividadesChange(const QString& texto) {
  // Only the list on the page changes here, not the row. Blank text is ignored, which also covers
  // the combo being reset to no choice.
  if (!ListaAtividades || texto.trimmed().isEmpty()) return;
  QStringList atuais;
  for (int i = 0; i < ListaAtividades->count(); ++i) atuais << ListaAtividades->item(i)->text();
  if (AtividadeJaListada(atuais, texto)) {
    MostrarMensagem(apelido() + QStringLiteral(", já existe esta atividade na lista"), QStringLiteral("Alerta"),
                    QStringLiteral("ERRO"));
    return;
  }
  ListaAtividades->addItem(texto);
}

void TConfiguracaoGlobal::AtividadeExcluirSelecClick() {
  // takeItem hands the item over to the caller, so it has to be deleted here.
  if (ListaAtividades && ListaAtividades->currentItem()) delete ListaAtividades->takeItem(ListaAtividades->currentRow());
}

void TConfiguracaoGlobal::PgFinanceiro1Change() {
  const struct {
    BotoesHistorico* botoes;
    const char* coluna;
    bool branco;  // an empty default selects the blank button
  } grupos[] = {{&HistoricoPagar, "historicodefaultp", true},
                {&HistoricoReceber, "historicodefaultr", true},
                {&HistoricoComissao, "historicodefaultc", false}};
  for (const auto& g : grupos) {
    // Principal stands for the whole group: if it is set, the other two buttons must be set as
    // well, since the loop below uses all three.
    if (!g.botoes->Principal) continue;
    const QString valor = Valor(ConfigIntegrax, QLatin1String(g.coluna)).trimmed().toUpper();
    // "principal " is trimmed and upper-cased and selects the first button. A blank or unknown
    // value selects the blank button for payable and receivable, and none for commission.
    QRadioButton* escolhido = valor == QLatin1String("PRINCIPAL")    ? g.botoes->Principal
                              : valor == QLatin1String("SECUNDARIO") ? g.botoes->Secundario
                              : g.branco                             ? g.botoes->Nenhum
                                                                     : nullptr;
    for (QRadioButton* b : {g.botoes->Principal, g.botoes->Secundario, g.botoes->Nenhum}) {
      // An auto-exclusive button that is checked cannot simply be unchecked by code. Exclusivity
      // is lifted for the moment, so a group can also end with nothing selected.
      b->setAutoExclusive(false);
      b->setChecked(b == escolhido);
      b->setAutoExclusive(true);
    }
  }
  // The default combos are filled once.
  const QList<QComboBox*> combos = [this] {
    QList<QComboBox*> l;
    for (QComboBox* c : findChildren<QComboBox*>())
      if (c->property("Financeiro").toBool() && c->property("Origem").isValid()) l << c;
    return l;
  }();
  // The first combo stands for all: if it has entries, the filling was already done. If its table
  // gave none, the next visit tries again.
  if (!combos.isEmpty() && combos.first()->count() == 0 && FormProceda) {
    for (QComboBox* c : combos) {
      // "Origem" holds the table and the column joined by a dot; value() gives an empty string for
      // a missing part where an index would fail.
      const QStringList origem = c->property("Origem").toString().split(QLatin1Char('.'));
      Preencher(c, &FormProceda->ConexaoDaTabela(origem.value(0), FormProceda->VarnelRede), origem.value(0),
                origem.value(1));
    }
    // The combos got their entries after the values had been loaded, so the fields are loaded once
    // more to show the stored choice.
    carregarCampos();
  }
}
