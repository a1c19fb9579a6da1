// The movement form's money commands: the payment hand-off (Alt+P), the
// total-discount exit, the prices by formula, the freight payable panel,
// the consignment billing panel (Alt+F), boletos and promissory notes, the
// cancellation of a document and its panel, the fiscal lock and the total
// discount spread over the lines. The writes are the data module's.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/aplicacao.h"
#include "platform/impressora_sistema.h"
#include "printing/nota_promissoria.h"
#include "schema/carga_configuracao.h"
#include "schema/generico_db.h"
#include "shared/janelas_botoes.h"
#include "shared/janelas_comum.h"
#include "shared/mensagem.h"
#include "shared/print_dos.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"
#include "shared/rotinas_validacao.h"
#include "shared/vizinhos.h"
#include "stock/dados/consulta_dados.h"
#include "stock/dados/itens_dados.h"
#include "stock/regras/faturamento_movimento.h"
#include "stock/telas/estoque_saida.h"
#include "stock/telas/grade_documentos.h"

namespace {
using AtalhosHub::apelido;
using AtalhosHub::hub;

// Returns false so that a refusing command can show the message and leave in one return statement.
// The user's short name goes in front, which is why the texts begin with a space or a comma.
bool avisoFaturamento(const QString& texto, const QString& tipo = QStringLiteral("ERRO")) {
  MostrarMensagem(apelido() + texto, kAtencao, tipo, 0, CorMensagem::Vermelho);
  return false;
}

// A drop-down list of one column of a table (empty when it cannot be read),
// on the network database unless another is named.
void listaDeTabela(QComboBox* lista, const QString& sql, TConexao* conexao = nullptr) {
  // The blank first entry lets the user choose nothing, and it is there even when the query fails.
  lista->clear();
  lista->addItem(QString());
  try {
    TConsulta q = AbrirConsulta(conexao ? *conexao : hub().VarnelRede, sql, {});
    for (; !q.Eof(); q.Next()) lista->addItem(q.Fields(0).AsString().trimmed());
  } catch (const ErroBanco& e) {
    // The failure goes to the event log with its SQL and the panel still opens; the list keeps the
    // blank entry and any rows read before the error.
    hub().RegistrarEvento(QStringLiteral("Lista"), sql + QStringLiteral("\r\n") + e.Mensagem);
  }
}

// A typed date: nullopt after the hub's message for a bad one.
std::optional<QDate> dataFrete(QLineEdit* campo, const QString& nome) {
  // Blank: no digit typed (the mask leaves its slashes).
  const QString t = campo->displayText();
  // A blank field returns a null QDate inside the optional, while a refused date returns nullopt.
  // SigaFreteClick depends on the difference: a blank date is accepted, a bad one stops the
  // command.
  if (t.isEmpty() || t.at(0) == QLatin1Char(' ') || !t.contains(QRegularExpression(QStringLiteral("\\d"))))
    return QDate();
  try {
    // EAbort is how the check reports a refusal, so it is turned into nullopt here instead of
    // leaving the click handler.
    RotinasValidacao::VerificaData(t, nome, campo);
  } catch (const EAbort&) {
    return std::nullopt;
  }
  // The text has to match the pattern and be a real day: 31/02/2024 gives an invalid date and so
  // nullopt.
  const QDate d = QDate::fromString(t.trimmed(), QStringLiteral("dd/MM/yyyy"));
  if (!d.isValid()) return std::nullopt;
  return d;
}

// Makes a hidden, titled panel owned by pai. Callers rely on two things: its layout is a
// QVBoxLayout, and the title is its only QLabel at first.
QFrame* painelFlutuante(QWidget* pai, const QString& nome, const QString& titulo) {
  auto* p = new QFrame(pai);
  p->setObjectName(nome);
  p->setFrameShape(QFrame::Box);
  // A child widget does not paint its background by default; without this the lists under the
  // panel would show through.
  p->setAutoFillBackground(true);
  auto* l = new QVBoxLayout(p);
  auto* t = new QLabel(titulo, p);
  t->setStyleSheet(QStringLiteral("QLabel { background: #1f3a5f; color: white; font-weight: bold; }"));
  l->addWidget(t);
  p->hide();
  return p;
}
}  // namespace

// Creates the three panels and connects the money commands. PnFrete, PnRecibo, DescontoTotal and
// the toolbar buttons must exist by now, as their pointers are used directly.
void TEstoqueSaida::montarFaturamento() {
  // Freight payment panel.
  auto* titulo = new QLabel(QStringLiteral("  Pagamento do Frete"), PnFrete);
  titulo->setStyleSheet(QStringLiteral("QLabel { background: #1f3a5f; color: white; font-weight: bold; }"));
  PnFrete->setFrameShape(QFrame::Box);
  PnFrete->setAutoFillBackground(true);
  auto* g = new QGridLayout(PnFrete);
  g->addWidget(titulo, 0, 0, 1, 4);
  int linha = 1;
  // Takes the member pointer by reference and fills it. A list uses a whole row and moves linha
  // on, whereas campo leaves linha alone so that two fields can share a row.
  const auto lista = [&](QComboBox*& c, const char* nome, const QString& rotulo, bool editavel) {
    c = new QComboBox(PnFrete);
    c->setObjectName(QString::fromLatin1(nome));
    c->setEditable(editavel);
    c->setMinimumWidth(220);
    g->addWidget(new QLabel(rotulo, PnFrete), linha, 0);
    g->addWidget(c, linha++, 1, 1, 3);
  };
  // With linha at 4 after three lists, ChequeFrete goes to columns 0 and 1 and Valor to columns 2
  // and 3 of the same row; the caller then advances linha.
  const auto campo = [&](QLineEdit*& e, const char* nome, const QString& rotulo, int col = 0) {
    e = new QLineEdit(PnFrete);
    e->setObjectName(QString::fromLatin1(nome));
    g->addWidget(new QLabel(rotulo, PnFrete), linha, col);
    g->addWidget(e, linha, col + 1);
  };
  lista(FornecedorFrete, "FornecedorFrete", QStringLiteral("Fornecedor [ Nome Fantasia ]"), true);
  lista(ContaFrete, "ContaFrete", QStringLiteral("Conta Saque"), false);
  lista(FormaFrete, "FormaFrete", QStringLiteral("Forma de Pagamento"), false);
  campo(ChequeFrete, "ChequeFrete", QStringLiteral("N.Cheque / Cartão"));
  campo(Valor, "Valor", QStringLiteral("Valor"), 2);
  // The amount is not typed: MostrarPainelFrete fills it and SigaFreteClick reads it back from
  // here.
  Valor->setReadOnly(true);
  Valor->setFocusPolicy(Qt::NoFocus);
  ++linha;
  lista(PrincipalFrete, "PrincipalFrete", QStringLiteral("Centro de Custo Principal"), false);
  lista(SecundarioFrete, "SecundarioFrete", QStringLiteral("Centro de Custo Secundário"), false);
  const auto data = [&](QLineEdit*& e, QToolButton*& imagem, const char* nome, const char* nomeImagem,
                        const QString& rotulo, int col) {
    campo(e, nome, rotulo, col);
    e->setInputMask(QStringLiteral("99/99/9999"));
    imagem = new QToolButton(PnFrete);
    imagem->setObjectName(QString::fromLatin1(nomeImagem));
    imagem->setToolTip(QStringLiteral("Calendário"));
    imagem->setText(QStringLiteral("..."));
    imagem->setFocusPolicy(Qt::NoFocus);
    // The calendar button goes just after its field: a date at column 0 has its edit in 1 and the
    // button in 2, and one at column 2 would have them in 3 and 4.
    g->addWidget(imagem, linha, col + 2 > 3 ? 4 : col + 2);
  };
  data(VencimentoFrete, Image8, "VencimentoFrete", "Image8", QStringLiteral("Vencimento"), 0);
  ++linha;
  data(PagamentoFrete, Image9, "PagamentoFrete", "Image9", QStringLiteral("Pagamento"), 0);
  ++linha;
  campo(HistoricoFrete, "HistoricoFrete", QStringLiteral("Histórico do Pagamento"));
  // campo placed the edit in a single cell. Removing it from the layout does not delete it, so it
  // can be added again across three columns.
  g->removeWidget(HistoricoFrete);
  g->addWidget(HistoricoFrete, linha++, 1, 1, 3);
  // Radio buttons with the same parent exclude one another, so this pair needs no button group.
  // The pair on the cancellation panel works the same way.
  ConciliadoFrete = new QRadioButton(QStringLiteral("Conciliado"), PnFrete);
  ConciliadoFrete->setObjectName(QStringLiteral("ConciliadoFrete"));
  NaoConciliadoFrete = new QRadioButton(QStringLiteral("Não Conciliado"), PnFrete);
  NaoConciliadoFrete->setObjectName(QStringLiteral("NaoConciliadoFrete"));
  NaoConciliadoFrete->setChecked(true);
  g->addWidget(ConciliadoFrete, linha, 1);
  g->addWidget(NaoConciliadoFrete, linha, 2);
  SigaFrete = new QPushButton(QStringLiteral("Enter"), PnFrete);
  SigaFrete->setObjectName(QStringLiteral("SigaFrete"));
  SigaFrete->setToolTip(QStringLiteral("Executar"));
  SaidaFrete = new QPushButton(QStringLiteral("Esc"), PnFrete);
  SaidaFrete->setObjectName(QStringLiteral("SaidaFrete"));
  SaidaFrete->setToolTip(QStringLiteral("Sair de Doc"));
  g->addWidget(SigaFrete, ++linha, 2);
  g->addWidget(SaidaFrete, linha, 3);
  connect(SigaFrete, &QPushButton::clicked, this, [this] { SigaFreteClick(); });
  connect(SaidaFrete, &QPushButton::clicked, this, [this] { SaidaFreteClick(); });
  connect(Image8, &QToolButton::clicked, this, [this] { Image8Click(); });
  connect(Image9, &QToolButton::clicked, this, [this] { Image9Click(); });

  // Consignment billing panel.
  PnFaturamento = painelFlutuante(this, QStringLiteral("PnFaturamento"), QStringLiteral("Faturamento de Consignação"));
  auto* f = static_cast<QVBoxLayout*>(PnFaturamento->layout());
  auto* busca = new QHBoxLayout;
  const auto edit = [this, busca](QLineEdit*& e, const char* nome, const QString& rotulo) {
    e = new QLineEdit(PnFaturamento);
    e->setObjectName(QString::fromLatin1(nome));
    busca->addWidget(new QLabel(rotulo, PnFaturamento));
    busca->addWidget(e);
  };
  edit(EdConsignacao, "EdConsignacao", QStringLiteral("Consignação"));
  edit(BuscaDescricao, "BuscaDescricao", QStringLiteral("Busca por Descrição"));
  edit(BuscaCodigo, "BuscaCodigo", QStringLiteral("Busca por Cód Fábrica"));
  f->addLayout(busca);
  // Column numbers are used elsewhere: BuscaFaturamento treats 2 as the maker's code, and 5 is the
  // quantity sold, which FaturamentoSigaClick reads. Moving a column means changing those too.
  DbgFaturamento = new QTableWidget(0, 7, PnFaturamento);
  DbgFaturamento->setObjectName(QStringLiteral("DbgFaturamento"));
  DbgFaturamento->setHorizontalHeaderLabels({QStringLiteral("Número"), QStringLiteral("Código"),
                                             QStringLiteral("Cód Fábrica"), QStringLiteral("Descrição do Produto"),
                                             QStringLiteral("Qtde"), QStringLiteral("Qtde Vendida"),
                                             QStringLiteral("R$ Venda")});
  DbgFaturamento->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
  DbgFaturamento->verticalHeader()->setVisible(false);
  // The table lets any gesture start an edit; it is the item flags set in CarregarConsignacao that
  // limit editing to the quantity sold.
  DbgFaturamento->setEditTriggers(QAbstractItemView::AllEditTriggers);
  f->addWidget(DbgFaturamento, 1);
  auto* botoes = new QHBoxLayout;
  botoes->addStretch();
  FaturamentoSiga = new QPushButton(QStringLiteral("Siga"), PnFaturamento);
  FaturamentoSiga->setObjectName(QStringLiteral("FaturamentoSiga"));
  FaturamentoSiga->setToolTip(QStringLiteral("Transfere"));
  FaturamentoSaida = new QPushButton(QStringLiteral("Esc"), PnFaturamento);
  FaturamentoSaida->setObjectName(QStringLiteral("FaturamentoSaida"));
  botoes->addWidget(FaturamentoSiga);
  botoes->addWidget(FaturamentoSaida);
  f->addLayout(botoes);
  connect(FaturamentoSiga, &QPushButton::clicked, this, [this] { FaturamentoSigaClick(); });
  connect(FaturamentoSaida, &QPushButton::clicked, this, [this] { FaturamentoSaidaClick(); });

  // Cancellation panel.
  PnCancelarNota = painelFlutuante(this, QStringLiteral("PnCancelarNota"), QString());
  // This finds the title because no other label has been added to the panel yet, so the lookup has
  // to stay ahead of any new QLabel.
  LbTituloCancelarVenda = PnCancelarNota->findChild<QLabel*>();
  LbTituloCancelarVenda->setObjectName(QStringLiteral("LbTituloCancelarVenda"));
  LbTituloCancelarVenda->setText(QStringLiteral("Cancelar Movimento"));
  CkCancelaMantem = new QRadioButton(QStringLiteral("Cancelar a nota fiscal e manter o movimento."), PnCancelarNota);
  CkCancelaMantem->setObjectName(QStringLiteral("CkCancelaMantem"));
  CkCancelaExclui = new QRadioButton(QStringLiteral("Cancelar a nota fiscal excluindo o movimento."), PnCancelarNota);
  CkCancelaExclui->setObjectName(QStringLiteral("CkCancelaExclui"));
  CkCancelaMantem->setChecked(true);
  PnCancelarNota->layout()->addWidget(CkCancelaMantem);
  PnCancelarNota->layout()->addWidget(CkCancelaExclui);
  auto* cb = new QHBoxLayout;
  cb->addStretch();
  SigaCancelamentoNota = new QPushButton(QStringLiteral("Siga"), PnCancelarNota);
  SigaCancelamentoNota->setObjectName(QStringLiteral("SigaCancelamentoNota"));
  SigaCancelamentoNota->setToolTip(QStringLiteral("Efetivar Cancelamento"));
  SaidaCancelamentoNota = new QPushButton(QStringLiteral("Esc"), PnCancelarNota);
  SaidaCancelamentoNota->setObjectName(QStringLiteral("SaidaCancelamentoNota"));
  cb->addWidget(SigaCancelamentoNota);
  cb->addWidget(SaidaCancelamentoNota);
  // addLayout belongs to the box layout, not to QLayout, hence the cast to the type
  // painelFlutuante creates.
  static_cast<QVBoxLayout*>(PnCancelarNota->layout())->addLayout(cb);
  connect(SigaCancelamentoNota, &QPushButton::clicked, this, [this] { SigaCancelamentoNotaClick(); });
  connect(SaidaCancelamentoNota, &QPushButton::clicked, this, [this] { SaidaCancelamentoNotaClick(); });

  // The promissory notes of the ledger rows, the discount spread beside the footer.
  BtPromissoria = new QPushButton(QStringLiteral("Promissória"), PnRecibo);
  BtPromissoria->setObjectName(QStringLiteral("BtPromissoria"));
  BtPromissoria->setToolTip(QStringLiteral("Emite nota promissória"));
  PnRecibo->layout()->addWidget(BtPromissoria);
  RatiarDesconto = new QToolButton(DescontoTotal->parentWidget());
  RatiarDesconto->setObjectName(QStringLiteral("RatiarDesconto"));
  RatiarDesconto->setToolTip(QStringLiteral("Distribuir Desconto Total"));
  RatiarDesconto->setText(QStringLiteral("%"));
  // Without focus on click, pressing this button does not make DescontoTotal lose the focus and so
  // does not fire its editingFinished first.
  RatiarDesconto->setFocusPolicy(Qt::NoFocus);
  // Beside the total discount, in the header's grid.
  if (auto* corpo = qobject_cast<QGridLayout*>(PnVenda->layout()))
    if (QLayoutItem* item = corpo->itemAtPosition(1, 1))
      if (auto* cabecalho = qobject_cast<QGridLayout*>(item->layout())) cabecalho->addWidget(RatiarDesconto, 1, 6);
  connect(BtPromissoria, &QPushButton::clicked, this, [this] { BtPromissoriaClick(); });
  connect(RatiarDesconto, &QToolButton::clicked, this, [this] { RatiarDescontoClick(); });
  connect(Botao(QStringLiteral("ComoPagar")), &QToolButton::clicked, this, [this] { ComoPagarClick(); });
  connect(Botao(QStringLiteral("CalcularPreco")), &QToolButton::clicked, this, [this] { CalcularPreco(true); });
  connect(Botao(QStringLiteral("BtBoleto")), &QToolButton::clicked, this, [this] { BtBoletoClick(); });
  connect(Botao(QStringLiteral("BtCancelaVenda")), &QToolButton::clicked, this, [this] { BtCancelaVendaClick(); });
  // Glass cutting into the document shown; its totals recomputed after.
  connect(Botao(QStringLiteral("BtVidro")), &QToolButton::clicked, this, [this] {
    // The cutting works on a stored document, so nothing happens before the first save or when the
    // module hook is not set.
    if (!Arq || Arq->Venda.Recno <= 0 || !Vizinhos().ChamarModulo) return;
    // A copy, so that the totals and the reload below refer to the document the cutting was opened
    // for.
    const TCabecalhoMovimento v = Arq->Venda;
    Vizinhos().ChamarModulo(QStringLiteral("TVidracaria.Executar"),
                            {hub().ApelidoUsuario.Text, QStringLiteral("M"), v.Tipo, v.Maquina, v.Numero, v.Empresa});
    Arq->TotalizaMovimento(v.Recno);
    recarregarNoDocumento(v.Recno);
  });
  // Leaving the field (not the window closing).
  connect(DescontoTotal, &QLineEdit::editingFinished, m_fim.Contexto(), [this] {
    // The exit runs only on a visible form that is not closing, and only when there is a document:
    // one being inserted or one already stored.
    if (Arq && isVisible() && !m_fechando && (Arq->Inserindo || Arq->Venda.Recno > 0)) DescontoTotalExit();
  });
}

// Runs the list's filter again and selects the document by its recno, because its row may have
// moved. If it is no longer listed the first row is selected, and an empty list selects nothing.
void TEstoqueSaida::recarregarNoDocumento(qint64 recno) {
  FiltroSigaClick();
  for (int l = 0; l < DbgVenda->rowCount(); ++l)
    if (DbgVenda->recno(l) == recno) {
      SelecionarDocumento(l);
      return;
    }
  if (DbgVenda->rowCount() > 0) SelecionarDocumento(0);
}

// --- payment hand-off ----------------------------------------------------------------

bool TEstoqueSaida::ComoPagarClick() {
  // Runs its checks from cheap to costly and stops at the first refusal. Only a saved document
  // with a positive total and no binding payments reaches the payment dialog.
  if (!Arq) return false;
  if (HistoricoVisivel()) {
    avisoFaturamento(QStringLiteral(" não é possível lançar pagamento no histórico !!!  Verifique Por Favor."),
                     QStringLiteral("OK"));
    DbgVenda->setFocus();
    return false;
  }
  // Pending edits saved first.
  if ((Arq->ItemEditando || Arq->Editando || Arq->Inserindo) && !GravarClick()) return false;
  // Checked after the save, since a document just inserted has its recno only then.
  if (Arq->Venda.Recno <= 0) return false;
  // The copy is taken after the header is read again, so the total, number and company sent on are
  // not those of an older screen state.
  Arq->RelerCabecalho();
  const TCabecalhoMovimento v = Arq->Venda;
  // Written as a negation so that zero, negative and NaN totals are all refused.
  if (!(v.Total > 0)) {
    avisoFaturamento(QStringLiteral(" o total a pagar está zerado!!!  Verifique Por Favor."), QStringLiteral("OK"));
    DbgVenda->setFocus();
    return false;
  }
  // Brings RecPag up to date before the test below, which would otherwise judge payments of an
  // earlier moment.
  Arq->Debitos(QStringLiteral("Documento"));
  mostrarParcelas();
  // An empty list passes. Otherwise the first row's Documento decides whether the payments may
  // still be replaced.
  if (!Arq->RecPag.isEmpty() && !RegrasFaturamento::PagamentoLivre(Arq->RecPag.first().Documento)) {
    avisoFaturamento(QStringLiteral(" não é possível gerar pagamento pois já existem pagamentos associados a esta nota, "
                                    "será necessário excluir todos os pagamentos referentes a [") +
                     v.Numero + QStringLiteral("] no Módulo Financeiro."));
    DbgVenda->setFocus();
    return false;
  }
  const QString legenda = LegendaTipo();
  if (RegrasFaturamento::VendaParaLucro(legenda) && hub().OpcaoAtiva(QStringLiteral("vendapedirsenhalucroabaixo")) &&
      GenericoDb && !GenericoDb->LiberarLucroBaixo(v.Cliente, v.Numero, v.Empresa))
    return false;
  // Worked out before the dialog opens, so a database error ends the command with nothing handed
  // over.
  double descontoItens = 0;
  try {
    descontoItens = Arq->DescontoItens();
  } catch (const ErroBanco& e) {
    avisoFaturamento(QStringLiteral(", ") + e.Mensagem);
    return false;
  }
  // One flag picks between the sales and the purchase defaults for cost centres, account and
  // payment form, and is itself sent as S or N.
  const bool receber = RegrasFaturamento::PagamentoAReceber(legenda);
  // The tax calculation is an optional hook; without it the totals are empty and the dialog
  // receives zero for this tax.
  const TotaisIcms icms = Ganchos().CalcularIcms ? Ganchos().CalcularIcms(TabelaDet, v) : TotaisIcms{};
  // The dialog receives its arguments by position, so an entry must not be moved or dropped.
  // Amounts go as text with a point and two decimals: 12.5 becomes 12.50.
  const QStringList argumentos = {
      v.Empresa,
      v.Numero,
      receber ? VendaCustoPrincipal : CompraCustoPrincipal,
      receber ? VendaCustoSecundario : CompraCustoSecundario,
      receber ? VendaContaCliente : CompraContaCliente,
      receber ? VendaFormaPagamento : CompraFormaPagamento,
      QStringLiteral("Vista-Pre-Cartao-Conta"),
      v.Cliente,
      v.Vendedor,
      // The titles are issued on the program's day (the server's), as the
      // dialog's dates start.
      hub().DataDisplay.Text.isEmpty() ? QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"))
                                       : hub().DataDisplay.Text.left(10),
      QString::number(icms.ValorIcmsSt, 'f', 2),
      QString::number(descontoItens, 'f', 2),
      v.Maquina,
      RegrasFaturamento::TabelaPagamento(legenda),
      receber ? QStringLiteral("S") : QStringLiteral("N"),
      RegrasFaturamento::LegendaDistribuir(receber)};
  if (Vizinhos().ChamarModulo) Vizinhos().ChamarModulo(QStringLiteral("TPagamentoVenda.PagamentoMostrar"), argumentos);
  // The user goes on in the list, on the document paid, at its company (or
  // its party), also where no window manager hands the keys back.
  RetomarTeclas(this);
  recarregarNoDocumento(v.Recno);
  // The current cell goes to the company column when the list shows it, and to the party column
  // otherwise.
  const int coluna = ColunaCabecalhoVisivel(QStringLiteral("empresa")) ? ColunaDoCampo(QStringLiteral("empresa"))
                                                                       : ColunaDoCampo(QStringLiteral("cliente"));
  if (DbgVenda->currentRow() >= 0 && coluna >= 0) {
    // The reload has already selected the document; blocking the list's signals keeps this change
    // of column from being announced as another selection.
    const QSignalBlocker bloqueio(DbgVenda);
    DbgVenda->setCurrentCell(DbgVenda->currentRow(), coluna);
  }
  DbgVenda->setFocus();
  // True means the hand-off was reached, not that a payment was recorded.
  return true;
}

void TEstoqueSaida::DescontoTotalExit() {
  if (!Arq) return;
  if (Arq->Editando || Arq->Inserindo) {
    // A discount the data module refuses, or a save that fails, ends the exit here, so payment is
    // not offered on an unsaved value.
    if (!Arq->VendaDescontoTotalSetText(DescontoTotal->text())) return;
    if (!GravarClick()) return;
  }
  DbgVenda->setFocus();
  // The ledger rows are read again first, because an empty RecPag is what leads to the question
  // below.
  Arq->Debitos(QStringLiteral("Documento"));
  mostrarParcelas();
  if (Arq->RecPag.isEmpty() && RegrasFaturamento::OfereceFormaPagamento(LegendaTipo()) &&
      MostrarMensagem(apelido() + QStringLiteral(", não existem pagamentos associados, Gostaria de Lançar os "
                                                 "Pagamentos agora ?"),
                      QStringLiteral("Responda-me"), QStringLiteral("?"), 0, CorMensagem::Amarelo) ==
          QStringLiteral("SIM"))
    ComoPagarClick();
}

// --- prices by formula ----------------------------------------------------------------

bool TEstoqueSaida::CalcularPreco(bool avisar) {
  // Needs at least one of the three formulas; the data module applies them. The result tells
  // callers whether the prices were worked out.
  if (!Arq) return false;
  const RegrasFaturamento::TFormulas formulas{FormulaCalculo, FormulaCalculoPro, FormulaCalculoProRev};
  if (formulas.Vazias()) {
    avisoFaturamento(QStringLiteral(" essa função só pode ser executada se você definir no cadastro de Estoque a "
                                    "Fórmula de Calculo Personalizada."));
    DbgVenda->setFocus();
    return false;
  }
  if (!Arq->CalcularPrecos(formulas)) return false;
  // Only the success message depends on avisar; the warning about missing formulas appears either
  // way.
  if (avisar)
    MostrarMensagem(apelido() + QStringLiteral(" Calculo de Preço de Produtos Realizado com Sucesso!!!"),
                    QStringLiteral("Sucesso"), QStringLiteral("ERRO"), 0, CorMensagem::Verde);
  return true;
}

// --- freight payable ------------------------------------------------------------------------

void TEstoqueSaida::MostrarPainelFrete(const TPainelFrete& painel) {
  // The lists are filled at each opening, so newly registered names appear and earlier choices are
  // cleared.
  listaDeTabela(FornecedorFrete, QStringLiteral("select Fantasia from fornec order by Fantasia"));
  listaDeTabela(ContaFrete, QStringLiteral("select ClienteConta from conta order by ClienteConta"));
  // The payment forms are read through their own connection, while the other lists use the network
  // database.
  listaDeTabela(FormaFrete, QStringLiteral("select Descricao from formapag order by Descricao"), &hub().ConexaoFormas());
  listaDeTabela(PrincipalFrete,
                QStringLiteral("select Descricao from ccustop where Tipox='D' or Tipox='A' order by Descricao"));
  listaDeTabela(SecundarioFrete,
                QStringLiteral("select Descricao from ccustos where Tipox='D' or Tipox='A' order by Descricao"));
  Valor->setText(painel.Valor.trimmed());
  // This combo is editable, so a supplier missing from the list is still shown as text.
  if (!painel.Fornecedor.isEmpty()) FornecedorFrete->setCurrentText(painel.Fornecedor);
  VencimentoFrete->setText(painel.Vencimento);
  // A blank payment date means the freight is only owed; SigaFreteClick asks for an account only
  // once this date is filled.
  PagamentoFrete->clear();
  HistoricoFrete->setText(painel.Historico);
  PnFrete->adjustSize();
  // The size has to be settled first for the centring to work: a 400 wide panel on a 1000 wide
  // form starts at 300.
  PnFrete->move((width() - PnFrete->width()) / 2, (height() - PnFrete->height()) / 2);
  PnFrete->show();
  PnFrete->raise();
  FornecedorFrete->setFocus();
}

bool TEstoqueSaida::SigaFreteClick() {
  if (!Arq) return false;
  // An empty optional means the date was refused, so the command stops and the panel stays open
  // for a correction. A blank date passes this test.
  const std::optional<QDate> vencimento = dataFrete(VencimentoFrete, QStringLiteral("a data do Vencimento"));
  if (!vencimento) return false;
  const std::optional<QDate> pagamento = dataFrete(PagamentoFrete, QStringLiteral("a data do Pagamento"));
  if (!pagamento) return false;
  // A payment date says the money has left, so the account it came from becomes mandatory. With
  // only a due date the account may stay blank.
  if (pagamento->isValid() && ContaFrete->currentText().trimmed().isEmpty()) {
    MostrarMensagem(QStringLiteral("A Conta de Saque não pode ficar em Branco."), kAtencao, QStringLiteral("ERRO"), 0,
                    CorMensagem::Vermelho);
    ContaFrete->setFocus();
    return false;
  }
  TFretePagar frete;
  frete.Fornecedor = FornecedorFrete->currentText().trimmed();
  frete.Conta = ContaFrete->currentText().trimmed();
  frete.Forma = FormaFrete->currentText().trimmed();
  frete.Cheque = ChequeFrete->text().trimmed();
  frete.Principal = PrincipalFrete->currentText().trimmed();
  frete.Secundario = SecundarioFrete->currentText().trimmed();
  frete.Historico = HistoricoFrete->text().trimmed();
  frete.Vencimento = *vencimento;
  frete.Pagamento = *pagamento;
  frete.Conciliado = ConciliadoFrete->isChecked();
  // The amount is converted back from the text on the panel, the same text MostrarPainelFrete put
  // there.
  frete.Valor = RotinasNumero::TextoParaValor(Valor->text());
  // On failure the panel stays open with everything typed; only a successful entry refreshes the
  // instalments and closes it.
  if (!Arq->LancarFrete(frete)) return false;
  mostrarParcelas();
  SaidaFreteClick();
  return true;
}

void TEstoqueSaida::SaidaFreteClick() {
  PnFrete->hide();
  DbgVenda->setFocus();
}

void TEstoqueSaida::Image8Click() {
  // The button's position is relative to the panel, so the panel's own position is added. With the
  // panel at (300,150) and the button at (350,180) the calendar gets 330 and 650, top before left.
  const QPoint p = PnFrete->pos() + Image8->pos();
  AbrirCalendario(VencimentoFrete, nullptr, p.y(), p.x());
}

void TEstoqueSaida::Image9Click() {
  const QPoint p = PnFrete->pos() + Image9->pos();
  AbrirCalendario(PagamentoFrete, nullptr, p.y(), p.x());
}

// --- consignment billing -------------------------------------------------------------------

void TEstoqueSaida::FaturamentoClick() {
  // Billing adds to a stored document, so it does not open without one, nor while the history is
  // on screen.
  if (!Arq || Arq->Venda.Recno <= 0 || HistoricoVisivel()) return;
  DbgFaturamento->setRowCount(0);
  EdConsignacao->clear();
  // At most 820 wide, with 20 pixels free on each side of a narrower form: a width of 700 gives
  // 660.
  PnFaturamento->resize(std::min(width() - 40, 820), 360);
  PnFaturamento->move((width() - PnFaturamento->width()) / 2, (height() - PnFaturamento->height()) / 2);
  PnFaturamento->show();
  PnFaturamento->raise();
  EdConsignacao->setFocus();
}

// isHidden looks at the panel's own state, not at whether the form is on screen. The pointer test
// covers calls made before montarFaturamento.
bool TEstoqueSaida::FaturamentoVisivel() const { return PnFaturamento && !PnFaturamento->isHidden(); }

bool TEstoqueSaida::CarregarConsignacao(const QString& numero) {
  if (!Arq) return false;
  // Emptied before the lookup, so a number that is not found leaves no lines of the previous
  // consignment to be billed.
  DbgFaturamento->setRowCount(0);
  const QString n = numero.trimmed().toUpper();
  try {
    // The user types only the number; the company comes from the first type A document that has
    // it.
    TConsulta q = AbrirConsulta(hub().VarnelRede,
                                QStringLiteral("select empresa from venda where numero=:n and tipo='A' limit 0,1"),
                                {{"n", n}});
    if (q.IsEmpty()) return avisoFaturamento(QStringLiteral(", Conteúdo Inexistente [") + n + QStringLiteral("] !!!"));
    // Company and number are remembered because FaturamentoSigaClick needs them later, when the
    // search field may hold something else.
    m_empresaConsignacao = q.Fields(0).AsString().trimmed();
    m_numeroConsignacao = n;
    const QList<TItemMovimento> linhas =
        TItensDados(hub().VarnelRede).Listar(QStringLiteral("vendadet"), m_empresaConsignacao, n);
    for (const TItemMovimento& i : linhas) {
      // Lines of type R are left out of the grid and so cannot be billed from it.
      if (i.Tipo == QStringLiteral("R")) continue;
      const int l = DbgFaturamento->rowCount();
      DbgFaturamento->insertRow(l);
      // The texts follow the column order set in montarFaturamento. The quantity sold starts at 0,
      // so a line the user leaves alone is not billed.
      const QStringList textos = {i.Numero, i.Codigo, i.CodigoFornecedor, i.Descricao, RotinasNumero::TextoGeral(i.Qtde),
                                  QStringLiteral("0"), RotinasNumero::TextoAgrupado(i.PrecoVenda, 2, 15).trimmed()};
      for (int c = 0; c < textos.size(); ++c) {
        auto* item = new QTableWidgetItem(textos[c]);
        // Column 5 alone keeps its editable flag; everything else is for reading.
        if (c != 5) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        // The line's recno travels hidden in the first cell, which is where FaturamentoSigaClick
        // takes it from.
        if (c == 0) item->setData(Qt::UserRole, i.Recno);
        DbgFaturamento->setItem(l, c, item);
      }
    }
  } catch (const ErroBanco& e) {
    return avisoFaturamento(QStringLiteral(", ") + e.Mensagem);
  }
  DbgFaturamento->resizeColumnToContents(0);
  if (DbgFaturamento->rowCount() > 0) {
    // The cursor starts on the first quantity sold, ready for typing.
    DbgFaturamento->setCurrentCell(0, 5);
    DbgFaturamento->setFocus();
  }
  return true;
}

void TEstoqueSaida::BuscaFaturamento(const QString& texto, int coluna) {
  ReiniciarTempoFilme();
  // The description by its beginning; the maker's code whole.
  const QString t = texto.trimmed();
  // Searching descriptions for vid stops at VIDRO, but searching codes for 12 does not stop at
  // 123. Case is ignored in both.
  const bool codigo = coluna == 2;
  for (int l = 0; l < DbgFaturamento->rowCount(); ++l) {
    const QString celula = DbgFaturamento->item(l, coluna)->text().trimmed();
    // The first match wins and the cursor lands on its quantity sold. An empty description matches
    // the first row, since any text starts with it.
    if (codigo ? celula.compare(t, Qt::CaseInsensitive) == 0 : celula.startsWith(t, Qt::CaseInsensitive)) {
      DbgFaturamento->setCurrentCell(l, 5);
      DbgFaturamento->setFocus();
      return;
    }
  }
  // A code that is not found gives a message and returns to the code field; an unmatched
  // description just moves the focus to the grid.
  if (codigo) {
    MostrarMensagem(apelido() + QStringLiteral(", Código não Encontrado !!!"), kAtencao, QStringLiteral("ERRO"));
    BuscaCodigo->setFocus();
    return;
  }
  DbgFaturamento->setFocus();
}

bool TEstoqueSaida::FaturamentoSigaClick() {
  // An empty number means no consignment has been found yet, so there is nothing to bill.
  if (!Arq || m_numeroConsignacao.isEmpty()) return false;
  QList<QPair<qint64, double>> vendidas;
  for (int l = 0; l < DbgFaturamento->rowCount(); ++l) {
    // Blank counts as zero and only positive quantities are kept: cells holding 0, 2 and blank
    // give a single pair, the second line's recno with 2.
    const QString t = DbgFaturamento->item(l, 5)->text().trimmed();
    const double q = t.isEmpty() ? 0 : RotinasNumero::TextoParaValor(t);
    if (q > 0) vendidas.append({DbgFaturamento->item(l, 0)->data(Qt::UserRole).toLongLong(), q});
  }
  // Kept before the billing so that the list can return to the document that was open.
  const qint64 recno = Arq->Venda.Recno;
  // If the data module refuses, the panel stays open and the quantities typed are kept.
  if (!Arq->FaturarConsignacao(m_empresaConsignacao, m_numeroConsignacao, vendidas)) return false;
  FaturamentoSaidaClick();
  recarregarNoDocumento(recno);
  return true;
}

void TEstoqueSaida::FaturamentoSaidaClick() {
  PnFaturamento->hide();
  DbgVenda->setFocus();
}

// --- boletos and promissory notes ------------------------------------------------------------

bool TEstoqueSaida::BtBoletoClick() {
  if (!Arq) return false;
  // Changes the working directory of the whole process, so relative paths used from here on start
  // at the program's folder.
  QDir::setCurrent(hub().PastaPrograma());
  if (Arq->RecPag.isEmpty())
    return avisoFaturamento(QStringLiteral(", Não existe pagamentos qssociados impossível emitir Boleto."));
  // A negative result is a failure and ends the command; zero goes on to the boleto module.
  if (Arq->PrepararBoletos() < 0) return false;
  if (Vizinhos().ChamarModulo) Vizinhos().ChamarModulo(QStringLiteral("TBoletoBancario"), {QStringLiteral("N")});
  DbgRecPag->setFocus();
  return true;
}

bool TEstoqueSaida::BtPromissoriaClick() {
  if (!Arq) return false;
  // The program's own design of the notes when the folder has none.
  TRelNotaPromissoria::GarantirModelo();
  // The notes need their layout file in the program's folder; when it cannot be provided, nothing
  // is printed and the focus goes to the instalments.
  if (!GarantirArquivo(hub().PastaPrograma() + QStringLiteral("/frp/"), QStringLiteral("/public/versao460/fastreport/"),
                       QStringLiteral("relgennotapromissoria.fr3"), QStringLiteral("N"))) {
    DbgRecPag->setFocus();
    return false;
  }
  if (Vizinhos().ChamarModulo)
    Vizinhos().ChamarModulo(QStringLiteral("TRelNotaPromissoria.ImprimeNotaPromissoria"),
                            {Arq->Venda.Empresa, Arq->Venda.Numero});
  return true;
}

// --- cancelling --------------------------------------------------------------------------------

bool TEstoqueSaida::BtCancelaVendaClick() {
  // Decides whether and how the document may be cancelled, but cancels nothing itself. Without an
  // electronic invoice key it opens the panel, whose confirmation does the work; with one it
  // refuses or leaves.
  if (!Arq || Arq->Venda.Recno <= 0) return false;
  // The header is read again so that the checks see a coupon or invoice number recorded since the
  // list was loaded.
  Arq->RelerCabecalho();
  const TCabecalhoMovimento v = Arq->Venda;
  const auto recusa = [this](const QString& texto) {
    avisoFaturamento(texto);
    DbgVenda->setFocus();
    return false;
  };
  if (!v.CupomFiscal.trimmed().isEmpty())
    return recusa(QStringLiteral(" não é possível cancelar esta venda pois existe número de cupom Fiscal Associado, o "
                                 "cancelamento de uma venda que foi emitido cupom fiscal só pode ser feito pelo "
                                 "cancelamento do cupom !!!"));
  if (v.Numero.trimmed().isEmpty()) return recusa(QStringLiteral(", número inexistente não pode ser cancelado !!!"));
  // Shown again each time, because the branch below hides it for consigned sales and rentals.
  CkCancelaMantem->show();
  const QString legenda = LegendaTipo();
  if (legenda == QStringLiteral("Venda Consignada") || legenda == QStringLiteral("Locação")) {
    if (v.Nf.trimmed().isEmpty())
      return recusa(QStringLiteral(" não existe Nota Fiscal emitida para ser cancelado !!!"));
    // For these kinds the only choice left is to cancel and delete, so the other option is hidden
    // and this one is checked.
    CkCancelaMantem->hide();
    CkCancelaExclui->setChecked(true);
    // Takes the number between brackets in the recipient's text. In "Cliente [123]" the brackets
    // are at 8 and 12, so three characters from position 9 give 123. Without a proper pair the
    // check is skipped.
    const int a = v.Destinatario.indexOf(QLatin1Char('[')), f = v.Destinatario.indexOf(QLatin1Char(']'));
    if (a >= 0 && f > a) {
      const QString devolucao = v.Destinatario.mid(a + 1, f - a - 1);
      if (TItensDados(hub().VarnelRede).VendaExiste(v.Empresa, devolucao))
        return recusa(QStringLiteral(", não é possível excluir esta Venda pois existe uma devolução de consignação [") +
                      devolucao + QStringLiteral("] verifique !!!"));
    }
  }
  const QColor cor = Vizinhos().CorSolida ? Vizinhos().CorSolida() : QColor(Qt::white);
  // The answer is kept in a member because the panel returns to the event loop, and
  // SigaCancelamentoNotaClick has to check it later. The colour is packed with blue highest and
  // red lowest, so pure red is 255.
  m_cancelamentoLiberado =
      PedirLiberacao(QStringLiteral("Cancelamento de Movimento"), DireitoCancelamento,
                     QStringLiteral("Cancelamento Número:") + v.Numero + QStringLiteral(" Fornecedor/Cliente:") +
                         v.Cliente + QStringLiteral(" Nota Fiscal:") + v.Nf,
                     false, (cor.blue() << 16) | (cor.green() << 8) | cor.red(), 0, QString());
  if (!m_cancelamentoLiberado) return false;
  QString chave;
  ChaveDanfe(v.Empresa, v.Numero, v.Nf, chave);
  // Only digits count, so a key made of blanks or punctuation is treated as no key at all.
  chave = RotinasTexto::SoNumeros(chave).trimmed();
  if (chave.isEmpty()) {
    // The title names the invoice when there is one, otherwise the document number, so the user
    // sees what is about to be cancelled.
    LbTituloCancelarVenda->setText(v.Nf.trimmed().isEmpty()
                                       ? QStringLiteral(" Cancelar Número [") + v.Numero + QLatin1Char(']')
                                       : QStringLiteral(" Cancelar a Nota Fiscal Número [") + v.Nf + QLatin1Char(']'));
    PnCancelarNota->adjustSize();
    PnCancelarNota->move((width() - PnCancelarNota->width()) / 2, (height() - PnCancelarNota->height()) / 2);
    PnCancelarNota->show();
    PnCancelarNota->raise();
    (CkCancelaMantem->isHidden() ? CkCancelaExclui : CkCancelaMantem)->setFocus();
    return true;
  }
  // The status is looked up only when the kind shows the electronic invoice button; for other
  // kinds the message at the end sends the user to that function.
  TBotaoImagem* nfe = Botao(QStringLiteral("BtNfe"));
  if (nfe && !nfe->isHidden()) {
    // No row and a failed query both leave this empty. Empty is not the authorised status, so both
    // end in the refusal below.
    QString autorizacao;
    try {
      TConsulta q = AbrirConsulta(hub().VarnelRede,
                                  QStringLiteral("select autorizacao from danfe where empresa=:e and numero=:n limit 0,1"),
                                  {{"e", v.Empresa}, {"n", v.Numero}});
      if (!q.IsEmpty()) autorizacao = q.Fields(0).AsString().trimmed();
    } catch (const ErroBanco&) {
    }
    // An authorised NF-e is cancelled on the NF-e screen.
    if (autorizacao.toUpper() != QStringLiteral("AUTORIZADO"))
      return recusa(QStringLiteral(", esta nota não está com a informação de [ ") + autorizacao +
                    QStringLiteral(" ], entre na tela da nota fiscal eletrônica e verifique!"));
    return false;
  }
  return recusa(QStringLiteral(", existe uma nota fiscal eletrônica associado ao movimento, somente pode ser cancelado "
                               "na função de emissão de NFE !"));
}

bool TEstoqueSaida::SigaCancelamentoNotaClick() {
  // Works only after BtCancelaVendaClick has obtained the release, even if the panel is on screen.
  if (!Arq || !m_cancelamentoLiberado) return false;
  // Taken before cancelling, as the document may be deleted. The reload then does not find it and
  // selects the first row.
  const qint64 recno = Arq->Venda.Recno;
  // Keeping the movement counts only if the option was also on offer; for a consigned sale or
  // rental it is hidden and the movement is deleted.
  const bool manter = CkCancelaMantem->isChecked() && !CkCancelaMantem->isHidden();
  const bool feito = Arq->CancelarDocumento(manter);
  // The release serves one attempt, whether or not it succeeded; the next cancellation has to ask
  // again.
  m_cancelamentoLiberado = false;
  SaidaCancelamentoNotaClick();
  recarregarNoDocumento(recno);
  return feito;
}

void TEstoqueSaida::SaidaCancelamentoNotaClick() {
  PnCancelarNota->hide();
  DbgVenda->setFocus();
}

bool TEstoqueSaida::CancelamentoVisivel() const { return PnCancelarNota && !PnCancelarNota->isHidden(); }

void TEstoqueSaida::NaoPodeAlterarPAF(const QString& modo) {
  // Compared before the assignment below, because modo may refer to the very text held in
  // ConfigTipo.Trava, as it does when AplicarDireitosTipo calls. Any text other than trava
  // unlocks.
  TravadoPaf = modo == QStringLiteral("trava");
  ConfigTipo.Trava = TravadoPaf ? QStringLiteral("trava") : QStringLiteral("destrava");
}

// --- the total discount over the lines ---------------------------------------------------------

bool TEstoqueSaida::RatiarDescontoClick() {
  // Spreads the document's total discount over its lines after a confirmation; each refusal
  // returns the focus to the list.
  if (!Arq) return false;
  if (HistoricoVisivel()) {
    avisoFaturamento(QStringLiteral(", não é possível ratiar desconto no histórico !!!"));
    DbgVenda->setFocus();
    return false;
  }
  // Only a stored document can be read again; one still being inserted is judged by the values in
  // memory.
  if (Arq->Venda.Recno > 0) Arq->RelerCabecalho();
  if (!(Arq->Venda.DescontoTotal > 0)) {
    avisoFaturamento(QStringLiteral(", não existe desconto no total geral para ser ratiado !!!"));
    DbgVenda->setFocus();
    return false;
  }
  if (MostrarMensagem(apelido() + QStringLiteral(", deseja ratiar o desconto total entre os produtos deste lançamento ?"),
                      QStringLiteral("Responda-me"), QStringLiteral("?"), 0, CorMensagem::Amarelo) !=
      QStringLiteral("SIM")) {
    DbgVenda->setFocus();
    return false;
  }
  const qint64 recno = Arq->Venda.Recno;
  if (!Arq->RatearDescontoTotal()) return false;
  // The flag is up just while the after-save step runs, so code reached from there can tell this
  // save from an ordinary one.
  RateioEmCurso = true;
  Arq->VendaAfterPost(false);
  RateioEmCurso = false;
  // The lines have changed in the data module, so the list and the document are loaded again to
  // show the new values.
  recarregarNoDocumento(recno);
  DbgVenda->setFocus();
  return true;
}
