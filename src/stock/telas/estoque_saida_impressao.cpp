// The movement form's print panel: the models the company enabled for the
// document's kind, the attention-of text and the tax percentages of the
// notes, and the dispatch of the chosen model to its printing routine; and
// the raw-text models (rolls and quick letters) printed from here.
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/banco.h"
#include "platform/impressora_raw.h"
#include "printing/contrato_geral.h"
#include "printing/dados/texto_movimento_dados.h"
#include "printing/regras/modelos_impressao.h"
#include "printing/regras/texto_movimento.h"
#include "shared/dados/configuracao.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "shared/texto_like.h"
#include "shared/variaveis.h"
#include "shared/vizinhos.h"
#include "stock/telas/estoque_saida.h"
#include "stock/telas/grade_documentos.h"

namespace {

using ModelosImpressao::AcaoModelo;

// The kinds whose party is a supplier.
bool tipoFornecedorImpressao(const QString& tipo) {
  // Built once on the first call and compared by exact text, accents included: "Compra" gives
  // true, while "Venda" or any legend not listed gives false, and PreviewGeralClick then looks the
  // party up in the customer tables.
  static const QStringList tipos = {QStringLiteral("Compra"), QStringLiteral("Pedido para Fornecedor"),
                                    QStringLiteral("Frete / Remessa"), QStringLiteral("Entrada Interna"),
                                    QString::fromUtf8("Transferência Entrada"),
                                    QString::fromUtf8("Devolução para Fornecedor")};
  return tipos.contains(tipo);
}

// The first non-empty value of a column of the party's row, table by table;
// a table missing here leaves the text empty.
QString primeiroValorImpressao(TConexao& rede, const QStringList& tabelas, const QString& coluna,
                               const QString& fantasia) {
  // Tables are tried in the given order and the search stops at the first hit: a name whose
  // nickname is blank in cliente but filled in clipot returns the clipot value, and revenda is not
  // queried.
  for (const QString& tabela : tabelas) {
    // The try sits inside the loop so that a failing table skips only itself and the next one is
    // still read.
    try {
      TConsulta q(&rede);
      // Table and column names cannot be bound as parameters, so they are joined into the text;
      // PreviewGeralClick passes fixed literals for them, and the party's name, which is data,
      // goes in as :f.
      q.SetSQL(QStringLiteral("select ") + coluna + QStringLiteral(" from ") + tabela +
               QStringLiteral(" where fantasia=:f limit 0,1"));
      q.ParamByName(QStringLiteral("f")) = fantasia;
      q.Open();
      // The blank test is made on the trimmed text but the stored text is returned untrimmed, so a
      // value made of spaces counts as missing and moves the search on.
      if (!q.Eof() && !q.Fields(0).AsString().trimmed().isEmpty()) return q.Fields(0).AsString();
    } catch (const ErroBanco&) {
    }
  }
  return {};
}

// A model whose routine this installation does not have.
void modeloIndisponivelImpressao(const QString& modelo) {
  MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", o modelo \"") + modelo +
                      QString::fromUtf8("\" não está disponível nesta instalação !!!"),
                  kAtencao, QStringLiteral("ERRO"));
}

// The neighbour's entry point is tested before it is used; with none set, nothing runs and the
// result is false.
bool chamarModuloImpressao(const QString& entrada, const QStringList& argumentos) {
  return Vizinhos().ChamarModulo && Vizinhos().ChamarModulo(entrada, argumentos);
}

}  // namespace

// --- the panel ----------------------------------------------------------------

void TEstoqueSaida::montarImpressao() {
  // The widgets are parented to the form or to the panel, so Qt deletes them with the form. The
  // panel is built once, stays hidden, and PreviewGeralClick fills and places it at each opening.
  PnImprimir = new QFrame(this);
  PnImprimir->setObjectName(QStringLiteral("PnImprimir"));
  PnImprimir->setFrameShape(QFrame::Box);
  PnImprimir->setAutoFillBackground(true);
  auto* v = new QVBoxLayout(PnImprimir);
  v->setContentsMargins(4, 2, 4, 2);
  v->setSpacing(2);
  auto* titulo = new QLabel(QStringLiteral("  Imprimir"), PnImprimir);
  titulo->setStyleSheet(QStringLiteral("font-weight: bold;"));
  v->addWidget(titulo);
  CbTipoListagem = new QListWidget(PnImprimir);
  CbTipoListagem->setObjectName(QStringLiteral("CbTipoListagem"));
  v->addWidget(CbTipoListagem, 1);
  auto* botoes = new QHBoxLayout;
  botoes->setSpacing(4);
  // Builds one button and appends it to the row, so the order of the calls below is the order on
  // screen. The captures are by reference, which holds because the lambda is not kept after this
  // method.
  const auto botao = [&](const char* nome, const char* legenda, const char* dica) {
    auto* b = new QPushButton(QString::fromUtf8(legenda), PnImprimir);
    b->setObjectName(QLatin1String(nome));
    b->setToolTip(QString::fromUtf8(dica));
    // In a dialog an auto-default button would answer the Enter key; without it, Enter in one of
    // the fields does not start a print.
    b->setAutoDefault(false);
    botoes->addWidget(b);
    return b;
  };
  SigaImprimir = botao("SigaImprimir", "Preview", "Impressão em Tela");
  Print = botao("Print", "Print", "Imprimir na Impressora");
  DefineImpressora = botao("DefineImpressora", "Impressora", "Escolher Impressora");
  SaidaImprimir = botao("SaidaImprimir", "Esc", "Saída");
  v->addLayout(botoes);
  // The lower strip: attention of and the percentages of the complete bill.
  PnAtencaode = new QFrame(PnImprimir);
  PnAtencaode->setObjectName(QStringLiteral("PnAtencaode"));
  PnAtencaode->setFixedHeight(50);
  auto* g = new QGridLayout(PnAtencaode);
  g->setContentsMargins(2, 2, 2, 2);
  g->setVerticalSpacing(2);
  // Puts the label at the given column and the edit in the next one, spanning the last argument.
  // Att has its label in column 0 and its edit over columns 1 to 5, the same width as the three
  // label and edit pairs of the row below (0-1, 2-3, 4-5).
  const auto campo = [&](const char* nome, const char* legenda, int linha, int coluna, int colunas) {
    g->addWidget(new QLabel(QString::fromUtf8(legenda), PnAtencaode), linha, coluna);
    auto* e = new QLineEdit(PnAtencaode);
    e->setObjectName(QLatin1String(nome));
    g->addWidget(e, linha, coluna + 1, 1, colunas);
    return e;
  };
  Att = campo("Att", "  Atenção de:", 0, 0, 5);
  EdCsll = campo("EdCsll", " %CSLL:", 1, 0, 1);
  EdPis = campo("EdPis", " %PIS:", 1, 2, 1);
  EdCofins = campo("EdCofins", " %Cofins:", 1, 4, 1);
  v->addWidget(PnAtencaode);
  PnImprimir->hide();

  // The button is passed on because SigaImprimirClick tells printing from preview by comparing its
  // sender with Print.
  connect(SigaImprimir, &QPushButton::clicked, this, [this] { SigaImprimirClick(SigaImprimir); });
  connect(Print, &QPushButton::clicked, this, [this] { SigaImprimirClick(Print); });
  connect(DefineImpressora, &QPushButton::clicked, this, [this] { DefineImpressoraClick(); });
  connect(SaidaImprimir, &QPushButton::clicked, this, [this] { SaidaImprimirClick(); });
  connect(CbTipoListagem, &QListWidget::itemDoubleClicked, this, [this] { CbTipoListagemDblClick(); });
  // The image buttons are looked up by name and may be absent, so the click is wired only when the
  // lookup finds one.
  if (TBotaoImagem* b = Botao(QStringLiteral("PreviewGeral")))
    connect(b, &QToolButton::clicked, this, [this] { PreviewGeralClick(); });
  if (TBotaoImagem* b = Botao(QStringLiteral("BtEtiqueta")))
    connect(b, &QToolButton::clicked, this, [this] { BtEtiquetaClick(); });
  // The fiscal menu beside the kind list.
  BtMenuPaf = new QToolButton(this);
  BtMenuPaf->setObjectName(QStringLiteral("BtMenuPaf"));
  BtMenuPaf->setText(QStringLiteral("PAF"));
  BtMenuPaf->setToolTip(QStringLiteral("Menu fiscal PAF"));
  // CbTipo must already exist and sit in a layout for the button to be placed beside it; otherwise
  // the button remains a direct child of the form, outside that layout.
  if (CbTipo && CbTipo->parentWidget() && CbTipo->parentWidget()->layout())
    CbTipo->parentWidget()->layout()->addWidget(BtMenuPaf);
  connect(BtMenuPaf, &QToolButton::clicked, this, [this] { BtMenuPafClick(); });
}

void TEstoqueSaida::PreviewGeralClick() {
  if (!Arq || !FormProceda) return;
  TFormProceda& p = AtalhosHub::hub();
  // 1. The line and the header being edited are saved first (an empty line
  // is dropped); a refusal ends here.
  if (Arq->ItemEditando && Arq->Item.Codigo.trimmed().isEmpty() && Arq->Item.Descricao.trimmed().isEmpty())
    Arq->CancelarItem();
  // The short circuit calls GravarClick only while a line or a header is open. With nothing
  // pending the panel opens straight away.
  if ((Arq->ItemEditando || Arq->Editando || Arq->Inserindo) && !GravarClick()) return;
  // The kind is not compared with the one the list was built for; the list is rebuilt only when it
  // is empty. Whatever changes the kind must therefore clear CbTipoListagem, or the former kind's
  // models stay on offer.
  const QString tipo = LegendaTipo();
  // 2. The models of the kind, built once per kind.
  if (CbTipoListagem->count() == 0) {
    // The company's enabled models (`configgeral`.`TipoImpressao`, one a line).
    QStringList gravadas;
    // A failed read leaves gravadas empty and the list is still built, with ModelosDoTipo deciding
    // what an empty setting offers.
    try {
      // Runs of CR and LF count as a single separator and empty parts are dropped, so "A\r\n\r\nB"
      // gives the two models A and B.
      gravadas = p.ValorSql(QStringLiteral("select TipoImpressao from configgeral limit 0,1"), &p.VarnelRede)
                     .split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts);
    } catch (const ErroBanco&) {
    }
    const bool paf = p.VersaoEspecial.Text == QLatin1String("PAF");
    CbTipoListagem->clear();
    CbTipoListagem->addItems(ModelosImpressao::ModelosDoTipo(
        gravadas, {ChaveImpressao, tipo, Variaveis ? Variaveis->NomeModulo : QString(), paf}));
    if (paf) NaoPodeAlterarPAF(QStringLiteral("destrava"));
    // The display order is reset here, together with the first filling of the models, and not at
    // later openings, so an order picked afterwards is kept. CbOrdem is not editable, so a label
    // it does not have changes nothing.
    CbOrdem->setCurrentText(OrdemPadraoRotulo.isEmpty() ? QStringLiteral("Data") : OrdemPadraoRotulo);
    (OrdemPadraoSentido == QLatin1String("Crescente") ? CkCrescente : CkDecrescente)->setChecked(true);
  }
  // Selecting the first row lets the print buttons work without a click in the list. If the kind
  // has no models there is no current item, and SigaImprimirClick returns without printing.
  CbTipoListagem->setCurrentRow(0);
  // 3. Attention of: the customer's (or potential client's, or reseller's)
  // nickname, the supplier's contact.
  Att->clear();
  const QString parte = Arq->Venda.Cliente;
  // The document keeps its party in Cliente whatever the kind, so the kind decides which tables
  // and which column that name is searched in.
  Att->setText(tipoFornecedorImpressao(tipo)
                   ? primeiroValorImpressao(p.VarnelRede, {QStringLiteral("fornec")}, QStringLiteral("contato"), parte)
                   : primeiroValorImpressao(p.VarnelRede,
                                            {QStringLiteral("cliente"), QStringLiteral("clipot"),
                                             QStringLiteral("revenda")},
                                            QStringLiteral("apelido"), parte));
  // 4. The percentages of the complete bill.
  EdCsll->setText(QStringLiteral("1,00"));
  // The three rates are rewritten at each opening, so a typed change lasts until the panel is
  // opened again. They use the decimal comma and are turned into numbers when the complete bill is
  // printed.
  EdPis->setText(QStringLiteral("0,65"));
  EdCofins->setText(QStringLiteral("3,00"));
  // 5. Height by the number of models; a long list scrolls inside the form.
  const int altura = ModelosImpressao::AlturaPainelImpressao(CbTipoListagem->count(), PnAtencaode->height());
  // At least 420 wide, and no taller than the form less 20, with that ceiling never under 150. A
  // wanted height of 700 in a form 600 high becomes 580; in a form 100 high it becomes 150.
  PnImprimir->resize(std::max(PnImprimir->minimumSizeHint().width(), 420), std::min(altura, std::max(150, height() - 20)));
  TFormProceda::CentralizaPainel(PnImprimir, CbTipoListagem, width(), height(), true);
  // The panel is a sibling of the form's other widgets and has to be above them to be seen and
  // clicked.
  PnImprimir->raise();
}

// No sender is passed, so a double click gives a preview and not a printed copy.
void TEstoqueSaida::CbTipoListagemDblClick() { SigaImprimirClick(); }

void TEstoqueSaida::SaidaImprimirClick() {
  PnImprimir->hide();
  DbgVenda->setFocus();
}

void TEstoqueSaida::DefineImpressoraClick() {
  if (FormProceda) AtalhosHub::hub().MostrarEscolhaImpressora();
}

void TEstoqueSaida::BtMenuPafClick() { chamarModuloImpressao(QStringLiteral("TMenuFiscalPAF.Executar"), {QStringLiteral("x")}); }

// Chooses the routine for the selected model. Both print buttons and the double click come here;
// ModoImpressao carries the difference between them and has to be set before the dispatch, since
// the routines called below take few or no arguments.
void TEstoqueSaida::SigaImprimirClick(QObject* sender) {
  if (!Arq || !FormProceda) return;
  TFormProceda& p = AtalhosHub::hub();
  const TCabecalhoMovimento& v = Arq->Venda;
  // These two hub values are set before the selection is checked, so they change even when no
  // model is selected.
  p.ClienteEmail.Text = v.Cliente;
  p.VendedorEmail.Text = v.Vendedor;
  // "P" prints and "V" previews. Any sender other than the Print button, or none, means preview.
  ModoImpressao = sender && sender == Print ? QStringLiteral("P") : QStringLiteral("V");
  const QListWidgetItem* item = CbTipoListagem->currentItem();
  if (!item) return;
  const QString modelo = item->text();
  // The action is derived from the text shown in the list, so a model renamed in ModelosDoTipo has
  // to be known to AcaoDoModelo under the same text.
  const AcaoModelo acao = ModelosImpressao::AcaoDoModelo(modelo);
  switch (acao) {
    case AcaoModelo::Nenhuma:
      return;
    case AcaoModelo::NotaExpedicao:
    case AcaoModelo::NotaCustodia: {
      // Both notes depend on how much of the document was delivered. LucroPresumido is summed here
      // as the delivered quantity: lines with Qtde 3 and 2 and LucroPresumido 3 and 0 hand 5 and 3
      // to RecusaEntrega.
      double pedido = 0, entregue = 0;
      for (const TItemMovimento& i : Arq->Itens()) {
        pedido += i.Qtde;
        entregue += i.LucroPresumido;
      }
      // An empty text means the note may be printed; otherwise the text is the reason, shown after
      // the user's nickname, and nothing is printed.
      const QString recusa = ModelosImpressao::RecusaEntrega(acao, pedido, entregue);
      if (!recusa.isEmpty()) {
        MostrarMensagem(AtalhosHub::apelido() + recusa, kAtencao, QStringLiteral("ERRO"));
        return;
      }
      NotaA4();
      return;
    }
    case AcaoModelo::NotaA4:
      NotaA4();
      return;
    case AcaoModelo::Recibo:
      ReciboSigaClick();
      return;
    case AcaoModelo::NotaA4UnidadeRelacionada:
      NotaA4UnidadeRelacionada();
      return;
    case AcaoModelo::FastReportNota:
      ImprimirNotaSimplesFr3();
      return;
    case AcaoModelo::FastReportContrato:
      ImprimirContratoImplantacao();
      return;
    case AcaoModelo::NotaFiscal:
      NotaFiscalClick(modelo);
      return;
    case AcaoModelo::NotaA5:
      NotaA5();
      return;
    case AcaoModelo::NotaA5Letter:
      NotaA5Letter();
      return;
    case AcaoModelo::NotaLocacao:
      NotaA4Locacao();
      return;
    case AcaoModelo::NotaA4Foto:
      NotaA4Foto();
      return;
    case AcaoModelo::Contrato:
      ImprimirContrato3();
      return;
    case AcaoModelo::Etiqueta:
      MontaEtiqueta();
      return;
    case AcaoModelo::FaturaPreImpressa:
      BtFaturaClick();
      return;
    case AcaoModelo::FaturaCompleta:
      // The rates are read from the fields at this moment, so what the user typed after opening
      // the panel is what the bill uses.
      FaturaCompleta(RotinasNumero::TextoParaValor(EdCsll->text()), RotinasNumero::TextoParaValor(EdPis->text()),
                     RotinasNumero::TextoParaValor(EdCofins->text()), ModoImpressao);
      return;
    case AcaoModelo::Bobina12:
      Bobina12();
      return;
    case AcaoModelo::Bobina10:
      Bobina10();
      return;
    case AcaoModelo::CartaRapido:
      CartaRapido();
      return;
    case AcaoModelo::CartaRapidaComprimida:
      CartaRapidaComprimida();
      return;
    case AcaoModelo::Errata:
      // The panel is closed before the erratum opens, unlike the other models, which leave it open
      // for a further choice.
      PnImprimir->hide();
      AbrirErrata();
      return;
    case AcaoModelo::Boleto:
      BtBoletoClick();
      return;
    case AcaoModelo::DavPaf: {
      // The receipt is printed by another module, which gets the queries as text: header, lines,
      // mode, titles and the memo, in that order. The titles are matched by prefix; the number is
      // escaped before the % is added, so only that last % acts as a wildcard.
      const QString empresa = v.Empresa, numero = v.Numero;
      chamarModuloImpressao(
          QStringLiteral("TCaixaBalcao.ImprimirDav"),
          {QStringLiteral("select * from ") + Tabela + QStringLiteral(" where empresa=") + TextoSql(empresa) +
               QStringLiteral("    and numero=") + TextoSql(numero),
           QStringLiteral("select * from ") + TabelaDet + QStringLiteral(" where empresa=") + TextoSql(empresa) +
               QStringLiteral(" and numero=") + TextoSql(numero),
           ModoImpressao,
           QStringLiteral("select * from recpag where documento like ") +
               TextoSql(EscaparLike(numero) + QLatin1Char('%')),
           MemoVenda->toPlainText()});
      CbTipoListagem->setFocus();
      return;
    }
    // Reached by an action that has no case above; the user is told instead of the click doing
    // nothing.
    default:
      modeloIndisponivelImpressao(modelo);
      return;
  }
}

void TEstoqueSaida::ImprimirContrato3() {
  if (!Arq) return;
  // The company's third contract for the document's customer, with the
  // company heading and the document's number; always a preview.
  MostrarContratoGeral(this, 3, TOrigemContrato::Movimento, Arq->Venda.Cliente, Arq->Venda.Numero, -1,
                       QStringLiteral("V"));
  DbgVenda->setFocus();
}

// --- the raw-text models ----------------------------------------------------------

namespace {

// The document on the form as the text prints read it: the header, the
// lines with their products (one read), the party and, for the rolls, the
// titles the form shows with their card gross-up.
TextoMovimento::Documento documentoTextoImpressao(TEstoqueSaida& f, bool titulosDoForm) {
  // The caller must have checked Arq and the hub. Header and lines come from the form's memory,
  // products, party and titles from the database, and an ErroBanco raised on the way is left to
  // textoMovimentoImpresso.
  TFormProceda& p = AtalhosHub::hub();
  const TCabecalhoMovimento& v = f.Arq->Venda;
  TextoMovimento::Documento d;
  d.NomeEmpresa = p.NomeEmpresa.Text;
  d.Endereco1 = p.EnderecoEmpresa1.Text;
  d.Endereco2 = p.EnderecoEmpresa2.Text;
  d.Titulo = p.TituloNotaA4.Text;
  d.Moeda = p.Moeda.Text;
  d.Decimais = int(RotinasNumero::TextoParaInteiro(p.Decimais.Text));
  // The display date may carry more than the date; its first ten characters are kept.
  d.DataDisplay = p.DataDisplay.Text.left(10);
  // This is the time of printing, not a time stored with the document, so a second copy shows a
  // different one.
  d.Hora = QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
  d.Numero = v.Numero;
  d.Data = v.Data.toString(QStringLiteral("dd/MM/yyyy"));
  d.Cliente = v.Cliente;
  d.Vendedor = v.Vendedor;
  d.Observacao = v.Observacao;
  d.Total = v.Total;
  d.DescontoTotal = v.DescontoTotal;
  for (const TItemMovimento& i : f.Arq->Itens()) {
    TextoMovimento::Item t;
    t.Tipo = i.Tipo;
    t.Empresa = i.Empresa;
    t.Codigo = i.Codigo;
    t.Descricao = i.Descricao;
    t.CodigoFornecedor = i.CodigoFornecedor;
    t.Unidade = i.Unidade;
    t.Qtde = i.Qtde;
    t.PrecoVenda = i.PrecoVenda;
    t.VlDesconto = i.VlDesconto;
    t.Ipi = i.Ipi;
    t.Total = i.Total;
    d.Itens.push_back(t);
  }
  // Works on the whole list in one read, so it has to come after the loop that fills it.
  TextoMovimentoDados::CompletarProdutos(p.VarnelRede, d.Itens);
  d.Parte = TextoMovimentoDados::LerCliente(p.VarnelRede, v.Cliente);
  // The letters pass false here and load their titles by document number in their own lambda, so
  // the form's titles are not read for nothing.
  if (titulosDoForm) {
    QList<qint64> recnos;
    for (const TParcelaMovimento& t : f.Arq->RecPag) recnos << t.Recno;
    d.Titulos = TextoMovimentoDados::LerTitulos(p.VarnelRede, recnos);
    for (TextoMovimento::Titulo& t : d.Titulos)
      t.ValorBruto = p.TaxaAdministracao(t.FormaPagamento, QString::number(t.Recno),
                                         t.ValorPrevisto, QStringLiteral("select * from recpag"));
  }
  return d;
}

// One raw job, whole or not at all; a failure is told.
bool imprimirTextoMovimento(const QStringList& linhas, bool impressoraPadrao) {
  // Sends the lines as one job through a chain of ok: after the first failure no more lines are
  // written and EndDoc is not reached.
  TRAWPrinter& r = AtalhosHub::hub().PrintDos;
  // The default printer is selected only when asked for, and before BeginDoc; if that fails the
  // job is not started.
  bool ok = (!impressoraPadrao || r.SetDefaultPrinter()) && r.BeginDoc();
  for (const QString& linha : linhas)
    if (ok) ok = r.WriteLn(linha);
  ok = ok && r.EndDoc();
  if (ok) return true;
  // The error text is taken before Abort, which may replace it. When it is empty the message falls
  // back to saying that the printer is not available.
  const QString erro = r.UltimoErro();
  r.Abort();
  MostrarMensagem(AtalhosHub::apelido() + QString::fromUtf8(", não foi possível imprimir o documento: ") +
                      (erro.isEmpty() ? QString::fromUtf8("impressora não disponível") : erro) +
                      QStringLiteral(" !!!"),
                  kAtencao, QStringLiteral("ERRO"));
  return false;
}

// Common path of the four raw-text models. The text is composed in full before the printer is
// touched, so a database failure sends nothing to paper. montar receives the document by reference
// and may replace its title or titles before turning it into lines.
template <class Montar>
bool textoMovimentoImpresso(TEstoqueSaida& f, bool titulosDoForm, bool impressoraPadrao, Montar montar) {
  if (!f.Arq || !FormProceda) return false;
  QStringList linhas;
  // Override cursors stack up in Qt, so each way out below has to restore exactly once; the catch
  // does so before its message, to give the user a normal pointer.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    TextoMovimento::Documento d = documentoTextoImpressao(f, titulosDoForm);
    linhas = montar(d);
  } catch (const ErroBanco& e) {
    QApplication::restoreOverrideCursor();
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", ") + e.Mensagem, kAtencao, QStringLiteral("ERRO"));
    return false;
  }
  const bool ok = imprimirTextoMovimento(linhas, impressoraPadrao);
  QApplication::restoreOverrideCursor();
  return ok;
}

}  // namespace

// The rolls use the titles shown on the form and the printer already selected; the letters below
// do the opposite on both counts.
bool TEstoqueSaida::Bobina12() {
  return textoMovimentoImpresso(*this, true, false, [](TextoMovimento::Documento& d) { return TextoMovimento::Bobina12(d); });
}

bool TEstoqueSaida::Bobina10() {
  return textoMovimentoImpresso(*this, true, false, [](TextoMovimento::Documento& d) { return TextoMovimento::Bobina10(d); });
}

bool TEstoqueSaida::CartaRapido() {
  const QString tipo = LegendaTipo();
  // Capturing by reference is fine because the lambda runs before textoMovimentoImpresso returns.
  // The title set here replaces the A4 title the document was built with.
  return textoMovimentoImpresso(*this, false, true, [&](TextoMovimento::Documento& d) {
    d.Titulo = TextoMovimento::TituloCartaRapido(tipo, TituloOrdemServico, TituloOrcamento, TituloPedido);
    d.Titulos = TextoMovimentoDados::LerTitulosDoNumero(AtalhosHub::hub().VarnelRede, d.Numero, d.Cliente, false);
    return TextoMovimento::CartaRapido(d);
  });
}

bool TEstoqueSaida::CartaRapidaComprimida() {
  return textoMovimentoImpresso(*this, false, true, [](TextoMovimento::Documento& d) {
    // Titles are looked up by number without giving a customer, unlike CartaRapido, which passes
    // the document's customer as well.
    d.Titulos = TextoMovimentoDados::LerTitulosDoNumero(AtalhosHub::hub().VarnelRede, d.Numero, std::nullopt, true);
    return TextoMovimento::CartaRapidaComprimida(d);
  });
}
