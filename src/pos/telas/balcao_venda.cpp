// The item grid of the register (its keys and how a row is drawn), the
// removal of an item in both editions, and the seller, the customer and the
// price tier of the sale with the small handlers of the payment panel.
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTableWidget>
#include <QToolButton>

#include "fiscal_printer/gr_imp_fiscal.h"
#include "pos/caixa_db.h"
#include "pos/ganchos_pagamento.h"
#include "pos/regras/desconto_caixa.h"
#include "pos/regras/itens_caixa.h"
#include "pos/telas/balcao.h"
#include "pos/telas/grade_itens_venda.h"
#include "pos/telas/passos_venda.h"
#include "schema/carga_configuracao.h"
#include "shared/dados/configuracao.h"
#include "shared/janelas_ajudas.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "shared/sql_valores.h"
#include "shared/variaveis.h"
#include "shared/vizinhos.h"

// Follows the observation field through ObservacaoCupomChange, so code outside the window can read
// the text without reaching the field.
QString ObservacaoCupomVenda;

namespace {

using AtalhosHub::hub;
using AtalhosHub::apelido;

// Shown on the product panel, and on the tower display when there is one, once the last item has
// been removed.
const QString kVendaCaixaLivre = QStringLiteral("  Caixa Livre");

// Packs the theme colour with red in the lowest byte and blue in the highest: red 0x12, green
// 0x34, blue 0x56 gives 0x563412. Without Variaveis a grey is used, which reads the same in either
// byte order.
int vendaCorTema() {
  const QColor c = Variaveis ? Variaveis->CorSolida.Color : QColor(0x57, 0x57, 0x57);
  return (c.blue() << 16) | (c.green() << 8) | c.red();
}

// The item of another company: the note picture at the top-left corner of
// its number, the number beside it in black on white.
class DesenhoDaVenda : public TDesenhoCelulasItens {
public:
  using TDesenhoCelulasItens::TDesenhoCelulasItens;
  // Only the first column of a row flagged by estiloDaLinha is drawn here; every other cell goes
  // to the base delegate.
  void paint(QPainter* pintor, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override {
    if (indice.column() != 0 || !indice.data(TBalcao::PapelOutraEmpresa).toBool()) {
      TDesenhoCelulasItens::paint(pintor, opcao, indice);
      return;
    }
    // The view uses the same painter for the other cells, so the font and pen set below must be
    // undone before returning.
    pintor->save();
    // The whole cell is filled, so neither the row colour nor the yellow of the selection shows in
    // it.
    pintor->fillRect(opcao.rect, Qt::white);
    const QPixmap figura = FiguraBmp(QStringLiteral("obs.bmp"));
    if (!figura.isNull()) pintor->drawPixmap(opcao.rect.topLeft(), figura.scaledToHeight(opcao.rect.height()));
    QFont f = indice.data(Qt::FontRole).value<QFont>();
    pintor->setFont(f);
    // The foreground colour of the cell is not used here, so a cancelled item is recognised by the
    // strike-out that estiloDaLinha put in its font.
    pintor->setPen(f.strikeOut() ? QColor(Qt::red) : QColor(Qt::black));
    // The 22 pixels on the left leave room for the picture; without a picture the number stays in
    // the same place.
    pintor->drawText(opcao.rect.adjusted(22, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, indice.data().toString());
    pintor->restore();
  }
};

// The keys of the item grid and the entering of the grid and the entry field.
class TeclasDaVenda : public TFiltroDaJanela<TBalcao> {
public:
  using TFiltroDaJanela::TFiltroDaJanela;

protected:
  // Focus events are only observed and go on to the widget. Of the keys, only those of the grid
  // are handled, and one is held back only if its handler consumed or changed it.
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    TBalcao* b = Janela();
    if (!b) return false;
    if (evento->type() == QEvent::FocusIn) {
      // The two focus cases are a pair: entering the grid sets AntesInserir to refuse new rows,
      // and entering the entry field removes that refusal.
      if (objeto == b->DbgVenda) b->DbgVendaxEnter();
      // Entering the entry field lets rows be added again.
      if (objeto == b->DEntrada && CaixaDb) CaixaDb->ItBalcao.AntesInserir = nullptr;
      return false;
    }
    if (evento->type() != QEvent::KeyPress || objeto != b->DbgVenda) return false;
    QChar c = TBalcao::CaractereDaTecla(static_cast<QKeyEvent*>(evento));
    if (c.isNull()) return false;
    b->DbgVendaxKeyPress(objeto, c);
    // The handler changes c through its reference, so the original character is worked out again
    // to compare. A cleared or replaced character is kept from the table; an unchanged one goes on
    // to it.
    return c.isNull() || c != TBalcao::CaractereDaTecla(static_cast<QKeyEvent*>(evento));
  }
};

}  // namespace

// ---------------------------------------------------------------------------
// Wiring

void TBalcao::ligarVenda() {
  m_teclasVenda = new TeclasDaVenda(this, m_fim);
  DbgVenda->installEventFilter(m_teclasVenda);
  DEntrada->installEventFilter(m_teclasVenda);
  // The view does not take ownership of a delegate; the grid given as parent is what destroys it.
  DbgVenda->setItemDelegate(new DesenhoDaVenda(DbgVenda));
  // The selected cell, focused or not, in black on yellow.
  DbgVenda->setStyleSheet(QStringLiteral("QTableWidget::item:selected { background-color: yellow; color: black; }"));
  connect(BtCxExcluir, &QToolButton::clicked, this, [this] { BtCxExcluirClick(BtCxExcluir); });
  connect(BtCxDesconto, &QToolButton::clicked, this, [this] { DescontoClick(); });
  connect(BtCxPagar, &QToolButton::clicked, this, [this] { ComoPagarClick(); });
  connect(BtVendedor, &QToolButton::clicked, this, [this] { VendedorClick(); });
  connect(BtCliente, &QToolButton::clicked, this, [this] { VerClienteClick(); });
  // The activated signal comes from a choice by the user and not from setCurrentIndex, so
  // VerClienteClick, which sets the index in code, has to update TipoPrecoCaixa itself.
  connect(CbTipoPreco, &QComboBox::activated, this, [this] { CbTipoPrecoChange(); });
}

// Works out the look of a row once, from the state of its item, and then applies it to each of its
// cells.
void TBalcao::estiloDaLinha(const QList<QTableWidgetItem*>& itens, const QFont& base, const QString& imprimiu,
                            const QString& tipoProduto, const QString& tipo, const QString& empresa, qint64 recno) {
  const QColor tema = Variaveis ? Variaveis->CorSolida.Color : QColor(0x57, 0x57, 0x57);
  // Odd record numbers on the theme colour, even ones on dark blue.
  const QColor fundo = recno % 2 != 0 ? tema : QColor(0, 0, 215);
  // The tests below run in order and the last match decides the letter colour: a cancelled line
  // turns red, but with tipoProduto S it ends grey and with tipo D green. The italic and the
  // strike-out remain in both cases.
  QColor letra = Qt::white;
  QFont fonte = base;
  fonte.setBold(true);
  if (imprimiu == QLatin1String("E")) {
    letra = Qt::red;
    fonte.setItalic(true);
    fonte.setStrikeOut(true);
  }
  if (imprimiu == QLatin1String("*")) fonte.setItalic(true);
  if (tipoProduto == QLatin1String("S")) letra = QColor(0xC0, 0xC0, 0xC0);
  if (tipo == QLatin1String("D")) letra = QColor(0, 255, 0);
  // A blank company counts as the default one, so such lines get no note picture.
  const bool outra = !empresa.trimmed().isEmpty() && empresa != hub().EmpresaPadrao.Text;
  // A cell in the grid repaints at each value set: only what changed is set.
  const QVariant brushFundo = QBrush(fundo), brushLetra = QBrush(letra), varFonte = fonte;
  const auto definir = [](QTableWidgetItem* item, int papel, const QVariant& valor) {
    if (item->data(papel) != valor) item->setData(papel, valor);
  };
  for (int c = 0; c < itens.size(); ++c) {
    QTableWidgetItem* item = itens[c];
    // A row may come with cells not created yet; they are skipped.
    if (!item) continue;
    definir(item, Qt::BackgroundRole, brushFundo);
    definir(item, Qt::ForegroundRole, brushLetra);
    definir(item, Qt::FontRole, varFonte);
    definir(item, PapelImprimiu, imprimiu);
    // Set on the first cell alone, because the delegate asks for it only in column 0.
    if (c == 0) definir(item, PapelOutraEmpresa, outra);
  }
}

// ---------------------------------------------------------------------------
// Keys of the item grid

void TBalcao::DbgVendaxEnter() {
  if (!CaixaDb) return;
  // No row is added from the grid.
  CaixaDb->ItBalcao.AntesInserir = [] { return false; };
  // A grid without a current row reports -1, which becomes row 0.
  DbgVenda->setCurrentCell(std::max(0, DbgVenda->currentRow()), 4);
  SomePanel(DbgVenda);
}

// The key is passed by reference: a handler that consumes it clears it, and the event filter reads
// that to decide whether the table still gets the key.
void TBalcao::DbgVendaxKeyPress(QObject* remetente, QChar& tecla) {
  if (!CaixaDb) return;
  TRegistroEditavel& it = CaixaDb->ItBalcao;
  if (tecla == QChar(0x1b)) {
    tecla = QChar();
    close();
    return;
  }
  // Enter on a row being edited saves it before the cursor moves. If the save fails the error is
  // logged and the edit dropped, so the total is summed without it. The record number is noted
  // first, so that the same row can be made current again after the sum.
  if (tecla == QLatin1Char('\r') && it.Editando()) {
    const qint64 recno = it.Recno();
    try {
      it.Gravar();
    } catch (const ErroBanco& e) {
      hub().RegistraLog(QStringLiteral("Executa Sql Local"), e.Mensagem);
      it.Cancelar();
    }
    SomaTotal();
    it.IrPara(recno);
  }
  // Escape and the saving above work for any sender; the column rules below need the grid's
  // current cell.
  if (remetente != DbgVenda) return;
  const int coluna = DbgVenda->currentColumn();
  if (tecla == QLatin1Char('\r')) {
    tecla = QChar();
    // Hidden columns at the end are skipped to find the last visible one. With ten columns and the
    // last two hidden this gives 7: Enter on column 7 goes to the entry field, Enter on an earlier
    // one moves a column to the right.
    int ultima = DbgVenda->columnCount() - 1;
    while (ultima > 0 && DbgVenda->isColumnHidden(ultima)) --ultima;
    if (coluna >= ultima)
      TFormProceda::FocaControle(DEntrada);
    else
      DbgVenda->setCurrentCell(DbgVenda->currentRow(), coluna + 1);
    if (hub().VersaoEspecial.Text != QLatin1String("PAF")) return;
  }
  // In this edition every key that gets here ends in the refusal, Enter included, after it has
  // moved the cell. Escape has already returned above.
  if (hub().VersaoEspecial.Text == QLatin1String("PAF")) {
    tecla = QChar();
    MostrarMensagem(apelido() + QStringLiteral(", a legislação do PAF não permite alterações em ítem lançado !!!"),
                    QStringLiteral("Alerta"), QStringLiteral("ERRO"));
    TFormProceda::FocaControle(DbgVenda);
    return;
  }
  const QString campo = ColunaDaGrade(coluna);
  // Discount and surcharge take no typing in the grid: the character is cleared, so the filter
  // keeps it from the table.
  if (campo == QLatin1String("vldesconto") || campo == QLatin1String("vlacrescimo")) {
    tecla = QChar();
    return;
  }
  if ((campo == QLatin1String("precovenda") || campo == QLatin1String("qtde")) && tecla == QLatin1Char('.'))
    tecla = QLatin1Char(',');
}

QString TBalcao::PosicaoReferente(int posicao, int largura) {
  // A position outside 1 to the number of rows gives an empty text and leaves the current record
  // where it was.
  if (!CaixaDb || posicao < 1 || posicao > CaixaDb->ItBalcao.Quantidade()) return QString();
  TRegistroEditavel& it = CaixaDb->ItBalcao;
  // Leaves the record on the row asked for, which a caller may count on or need to undo. Position
  // 3 takes two steps from the first row.
  it.Primeiro();
  for (int i = 1; i < posicao; ++i) it.Proximo();
  return RotinasNumero::ZerosEsquerda(posicao, largura);
}

// ---------------------------------------------------------------------------
// Removing an item

void TBalcao::BtCxExcluirClick(QObject* remetente) {
  // The editions differ in what removal means. Outside PAF the row is deleted. In PAF an item of
  // the coupon is cancelled through the fiscal printer, while a returned item is deleted from the
  // table. Both ways meet again to refresh the total, the grid and the header.
  TFormProceda& p = hub();
  if (!CaixaDb) return;
  TCaixaDb& db = *CaixaDb;
  TRegistroEditavel& it = db.ItBalcao;
  const bool direito = p.TemDireito(QStringLiteral("CaixaExcluirItem"));
  const auto focar = [this] { TFormProceda::FocaControle(DEntrada); };
  if (!it.Ativo()) db.AbrirItens(m_ordemItens);
  // A pending edit is dropped before moving, so that it is not carried over to the row about to be
  // removed.
  if (it.Editando()) it.Cancelar();
  // The row the grid points at.
  if (const int linha = DbgVenda->currentRow(); linha >= 0 && DbgVenda->item(linha, 0))
    it.IrPara(DbgVenda->item(linha, 0)->text().toLongLong());
  if (it.Vazio()) {
    focar();
    return;
  }
  // Description and record number are read now because the questions, the release and the
  // deletions below all use them, and the row may be gone by then.
  const QString descricao = it.Texto(QStringLiteral("descricao"));
  const qint64 recno = it.Recno();
  const auto liberar = [&] {
    return PedirLiberacao(QStringLiteral("Autorização para Excluir"), QStringLiteral("caixaexcluiritem"), descricao,
                          false, vendaCorTema(), 0, QString());
  };
  const auto apagarGrade = [&] {
    // The key is the register number and the record number joined as text, not added: register
    // "002" and record 15 give "00215".
    ExecutaSql(QStringLiteral("delete from grademovimento where id_vendadet=") +
                   TextoSql(p.NumeroCaixa.Text + QString::number(recno)),
               &p.VarnelRede, true);
  };
  // A line cancelled at the station that prepared a captured document
  // leaves without a question or a release.
  const bool capturado = RemovendoCapturado;
  if (p.VersaoEspecial.Text != QLatin1String("PAF")) {
    // The flag is tested first, so a captured document's line never opens the question.
    if (!capturado &&
        MostrarMensagem(apelido() + QStringLiteral(", deseja excluir o ítem [ ") + descricao + QStringLiteral(" ] ?"),
                        QStringLiteral("Responda-me"), QStringLiteral("?")) != QLatin1String("SIM")) {
      focar();
      return;
    }
    // The release is requested only after the user said yes, and only from someone without the
    // right to exclude items.
    if (!capturado && !direito && !liberar()) {
      focar();
      return;
    }
    it.Excluir();
  } else {
    // 1.
    if (it.Texto(QStringLiteral("imprimiu")) == QLatin1String("E")) {
      // A cancelled line can still be in the table, marked E, so it can be picked again; this
      // stops a second cancellation of the same item.
      MostrarMensagem(apelido() + QStringLiteral(", esse ítem já foi excluído !!!"), QStringLiteral("Atenção"),
                      QStringLiteral("OK"));
      focar();
      return;
    }
    // An item printed on the coupon is cancelled there for good: asked
    // first (a returned item asks below).
    if (!capturado && it.Texto(QStringLiteral("tipo")) != QLatin1String("D") &&
        MostrarMensagem(apelido() + QStringLiteral(", deseja cancelar o ítem [ ") + descricao + QStringLiteral(" ] ?"),
                        QStringLiteral("Responda-me"), QStringLiteral("?")) != QLatin1String("SIM")) {
      focar();
      return;
    }
    // 2.
    if (!capturado && !direito && !liberar()) {
      focar();
      return;
    }
    // 3. From the button the cancellation asks its own release.
    const QString chave = !direito && remetente ? QStringLiteral("CaixaExcluirItem") : QString();
    // Lines of tipo D are returned goods: they take the other branch, which leaves the printer
    // alone and deletes the row directly.
    if (it.Texto(QStringLiteral("tipo")) != QLatin1String("D")) {
      // 4.
      apagarGrade();
      if (GrImpFiscal) {
        QString posicao;
        // The query leaves out returned lines and those marked T. The coalesce matters: a null
        // tipo or imprimiu compared with <> is not true in SQL, and those lines would drop out as
        // well.
        GrImpFiscal->NumeroItemCupom(QString::number(recno), QStringLiteral("3"), QString(), posicao,
                                     QStringLiteral("select recno from itbalcao where coalesce(tipo,'')<>'D' and "
                                                    "coalesce(imprimiu,'')<>'T'"));
        GrImpFiscal->CancelaItem(it.Consulta, posicao, chave, QString::number(recno),
                                 qobject_cast<QWidget*>(remetente), DEntrada);
      }
    } else {
      // 5.
      if (MostrarMensagem(apelido() + QStringLiteral(", deseja excluir o ítem devolvido [ ") + descricao +
                              QStringLiteral(" ] ?"),
                          QStringLiteral("Responda-me"), QStringLiteral("?")) != QLatin1String("SIM")) {
        // Leaving here is still harmless to the data: nothing has been deleted at this point for a
        // returned item.
        focar();
        return;
      }
      apagarGrade();
      ExecutaSqlLocal(QStringLiteral("delete from itbalcao where recno=") + QString::number(recno), true);
    }
    // The PAF ways go through the printer or plain SQL and not through this record, so its rows
    // are read again before they are tested for being empty.
    it.Atualizar();
  }
  // The rows held are the table's: the deleted row taken out of them, or
  // every row read again.
  const bool lidas = it.LinhasDaTabela() && !it.Editando();
  // 6. The last item gone: the sale cleared.
  if (lidas ? it.Vazio() : p.TabelaVazia(QStringLiteral("itbalcao"), QStringLiteral("local"))) LimparDados();
  // 7.
  SomaTotal(lidas && it.Ativo());
  // Filled after the possible clearing of the sale and after the total. The record and the grid
  // are then both put on the last row, so that they point at the same item.
  preencherGrade();
  if (it.Ativo()) it.Ultimo();
  if (DbgVenda->rowCount() > 0) DbgVenda->setCurrentCell(DbgVenda->rowCount() - 1, 0);
  // With no item left the register announces itself free. The panel always gets the text, the
  // tower only when the terminal is configured for it.
  if (it.Vazio()) {
    PnProduto->setText(kVendaCaixaLivre);
    if (m_config.Terminal.displaytorregertec) GanchosDoPagamento().EscreveTorre(1, 1, kVendaCaixaLivre);
    // The seller is cleared for the next sale unless the configuration fixes it or a default
    // seller exists.
    if (!m_config.Rede.caixabalcaovendedorclientefixo && m_vendedorPadrao.trimmed().isEmpty()) {
      NomeVendedor->clear();
      TRegistroEditavel& cf = db.CfBalcao;
      if (!cf.Vazio()) {
        cf.DefinirValor(QStringLiteral("vendedor"), QString());
        try {
          cf.Gravar();
        } catch (const ErroBanco& e) {
          // A failed save is logged and does not interrupt the removal, which is already done; the
          // header was cleared before.
          p.RegistraLog(QStringLiteral("Executa Sql Local"), e.Mensagem);
        }
      }
    }
  }
  focar();
}

// ---------------------------------------------------------------------------
// Seller, customer and price tier

void TBalcao::VendedorClick() {
  // 1.
  if (m_config.Rede.caixabalcaovendedorclientefixo && !NomeVendedor->text().trimmed().isEmpty()) {
    // The refusal needs a seller already in the header: with a fixed seller configured but none
    // filled in, the choice is still open.
    MostrarMensagem(apelido() + QStringLiteral(", não é possível alterar o vendedor, definido em configuração !!!"),
                    QStringLiteral("Atenção"), QStringLiteral("ERRO"));
    TFormProceda::FocaControle(DEntrada);
    return;
  }
  // 2, 3. Employees not dismissed, sellers or without a kind, of the
  // default company or of none.
  const QString escolhido = EscolherVendedorDaVenda(this);
  // Closing the choice without picking anyone returns an empty text and keeps the present seller.
  // The leading blank is for display, so code reading the name trims it.
  if (!escolhido.isEmpty()) NomeVendedor->setText(QLatin1Char(' ') + escolhido);
  // 4.
  TFormProceda::FocaControle(DEntrada);
}

// The default customer counts as no customer. Blanks around the names and letter case are ignored:
// " balcao" in the header with "BALCAO" as default gives an empty text.
QString TBalcao::ClienteDoCupom() const {
  const QString cliente = NomeCliente->text().trimmed();
  return cliente.compare(m_clientePadrao.trimmed(), Qt::CaseInsensitive) == 0 ? QString() : cliente;
}

void TBalcao::VerClienteClick() {
  // Must be matched by the restore near the end. There is no early return in between, and one
  // added there would leave the wait cursor on.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // 1, 2. The customer account window; the chosen customer in the header.
  const TClienteEscolhido c = EscolherClienteDaVenda(NomeCliente->text().trimmed(), m_clientePadrao);
  const bool escolheu = !c.Nome.isEmpty();
  if (escolheu) {
    NomeCliente->setText(QLatin1Char(' ') + c.Nome);
    // With this option on, the customer's seller replaces the one in the header, even by an empty
    // name.
    if (m_config.Rede.caixausarvendedorcliente) NomeVendedor->setText(QLatin1Char(' ') + c.Vendedor);
  }
  // 3. What the customer changes in the sale.
  IcmsCliente = 0;
  // IcmsCliente was set to zero just before, so a customer that is not found does not inherit the
  // rate of the previous one.
  if (c.Achado) {
    // Tier 0 and tiers beyond the list leave the present choice alone: with five entries, only 1
    // to 4 are taken.
    if (c.Preco > 0 && c.Preco < CbTipoPreco->count()) CbTipoPreco->setCurrentIndex(int(c.Preco));
    // Applies only when a payment form for this case is configured; the authorisation is then
    // withdrawn for any customer found, with or without a document.
    if (!m_config.Ajustes.FormaPagamentoPessoaFisica.trimmed().isEmpty()) {
      m_config.Direitos.AutorizaPagamentoPessoaFisica = false;
      ClienteSemDocumento = c.SemDocumento;
    }
    IcmsCliente = c.Icms;
  }
  TFormProceda& p = hub();
  // 4. The credit left.
  if (escolheu) {
    const double disponivel = RotinasNumero::TextoParaValor(p.LimiteDisponivel.Text);
    if (m_config.Terminal.ExibirLimite && disponivel > 0) {
      // A remaining limit of 500.00 and a sale of 120.00 leave 380.00, which is stored back in the
      // hub and shown.
      const double saldo =
          RotinasNumero::TextoParaValor(p.LimiteRestante.Text) - RotinasNumero::TextoParaValor(TotalDisplay->text());
      p.LimiteRestante.Text = TextoDinheiro(saldo, 2);
      PnSaldo->setText(QStringLiteral("Saldo = ") + p.LimiteRestante.Text);
      PnSaldo->show();
    } else {
      // A chosen customer without available limit, or a terminal that does not show it, hides the
      // balance. Closing the window without a choice leaves the panel as it was.
      PnSaldo->hide();
    }
  }
  // 5.
  TipoPrecoCaixa = QString::number(CbTipoPreco->currentIndex());
  QApplication::restoreOverrideCursor();
  TFormProceda::FocaControle(DEntrada);
}

void TBalcao::CbTipoPrecoChange() {
  // The visible prices and the tier of the sale come from the same index and must change together.
  // The tier is kept as text, "2" for the third entry.
  PrecosVisiveis = PrecosDoTipo(CbTipoPreco->currentIndex());
  TipoPrecoCaixa = QString::number(CbTipoPreco->currentIndex());
  TFormProceda::FocaControle(DEntrada);
}

// ---------------------------------------------------------------------------
// Small handlers of the payment panel

void TBalcao::DocKeyPress(QChar& tecla) {
  // Done before looking at the key, so any key, even one not handled here, restarts the waiting
  // time.
  ReiniciarTimer(hub().TempoFilme);
  if (tecla == QLatin1Char('\r')) {
    tecla = QChar();
    // Enter works like Tab and moves to the next field. The key is cleared first, as Escape does
    // before leaving the panel, so the caller does not process it again.
    focusNextChild();
  } else if (tecla == QChar(0x1b)) {
    tecla = QChar();
    SaidaFormaClick();
  } else if (tecla == QLatin1Char('.')) {
    // The dot is replaced through the reference, so the caller has to use the character as it
    // comes back.
    tecla = QLatin1Char(',');
  }
}

void TBalcao::Valor1Enter() {
  Valor[1]->setStyleSheet(QStringLiteral("background-color: #FFFF80;"));
  // With the whole amount selected, the first digit typed replaces the proposed value.
  Valor[1]->selectAll();
}

void TBalcao::ObservacaoCupomChange() { ObservacaoCupomVenda = ObservacaoCupom->text(); }
