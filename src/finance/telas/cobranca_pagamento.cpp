// The collection screen's payment panel ("Pagamento de Dívida"): the debt of
// the marked titles (or of every listed title) corrected with fines,
// interest and collection charges, the instalment plan, and the
// renegotiation that replaces the debt by the plan in one write.
#include <QApplication>
#include <algorithm>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QToolButton>

#include "finance/cobranca_arquivos.h"
#include "finance/dados/contas_dados.h"
#include "finance/telas/cobranca.h"
#include "platform/aplicacao.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_validacao.h"
#include "shared/vizinhos.h"

namespace {

// Each pair is a field name and its heading. The order is a contract: mostrarPlano fills the cells
// and lerPlano reads them back by these positions, 0 to 5, so moving a column means changing all
// three places.
const char* const kColunasPlano[][2] = {{"DOCUMENTO", "Documento"}, {"VENCIMENTO", "Vencimento"},
                                         {"VALOR", "Valor"},         {"VALORSEMENCARGOS", "S/ Encargo"},
                                         {"CHEQUE", "Cheq/Boleto"},  {"BANCO", "Conta [F3]"}};

double valorPagamentoCob(const QLineEdit* e) { return RotinasNumero::TextoParaValor(e->text()); }
QString doisDecimaisCob(double v) { return RotinasNumero::TextoAgrupado(v, 2, 10); }
// d starts as a null date, so text that LeData can't turn into a date comes back invalid. lerPlano
// relies on this to keep the old due date.
QDate dataPagamentoCob(const QString& texto) {
  QDate d;
  RotinasValidacao::LeData(texto.trimmed(), &d);
  return d;
}

// Fills a combo from the first field of a query, behind a blank entry that stays selected, so the
// user has to choose; EfetivarParcelamentoClick refuses the blank. On a database error the combo
// keeps what it has so far and the error is logged. A null conexao means VarnelRede.
void encherComboCob(QComboBox* combo, const QString& sql, TConexao* conexao = nullptr) {
  combo->clear();
  combo->addItem(QString());
  try {
    TConsulta c(conexao ? conexao : &FormProceda->VarnelRede);
    c.SetSQL(sql);
    c.Open();
    for (c.First(); !c.Eof(); c.Next()) combo->addItem(c.Fields(0).AsString());
  } catch (const ErroBanco& e) {
    FormProceda->RegistraLog(QStringLiteral("Cobrança"), e.Mensagem);
  }
  combo->setCurrentIndex(0);
}

}  // namespace

// Builds the payment panel hidden; BtPagamentoClick fills and shows it. The grid rows are counted
// by hand in linha and coluna, so the order of the calls below is also the layout.
void TCobranca::criarPagamento() {
  PnPagamento = new QFrame(this);
  PnPagamento->setObjectName(QStringLiteral("PnPagamento"));
  PnPagamento->setFrameShape(QFrame::Box);
  PnPagamento->setAutoFillBackground(true);
  auto* g = new QGridLayout(PnPagamento);
  auto* titulo = new QLabel(QStringLiteral("Pagamento de Dívida"), PnPagamento);
  titulo->setAlignment(Qt::AlignCenter);
  titulo->setStyleSheet(QStringLiteral("background:#008080;color:white;font-weight:bold"));
  g->addWidget(titulo, 0, 0, 1, 6);
  // Makes one field of the panel, with the screen filtering its events. In the masks used here "_"
  // stands for a position not yet typed, and text() leaves such positions out.
  const auto edit = [this](const char* nome, bool leitura = false, const char* mascara = nullptr) {
    auto* e = new QLineEdit(PnPagamento);
    e->setObjectName(QString::fromLatin1(nome));
    e->setReadOnly(leitura);
    if (mascara) e->setInputMask(QString::fromLatin1(mascara));
    e->installEventFilter(this);
    return e;
  };
  PgCliente = edit("PgCliente", true);
  PgEmpresa = edit("PgEmpresa", true);
  PgValorDivida = edit("PgValorDivida", true);
  PgValorCorrigido = edit("PgValorCorrigido", true);
  PgEncargos = edit("PgEncargos");
  PgDesconto = edit("PgDesconto");
  PgValorEntrada = edit("PgValorEntrada");
  DataEntrada = edit("DataEntrada", false, "99/99/9999;_");
  PagamentoParcelas = edit("PagamentoParcelas");
  PagamentoJuros = edit("PagamentoJuros");
  PrimeiraParcela = edit("PrimeiraParcela", false, "99/99/9999;_");
  int linha = 1, coluna = 0;
  // Places a label and its field side by side, three pairs to a row. coluna goes 0, 2, 4 and then
  // wraps, moving linha on by one.
  const auto por = [&](const char* rotulo, QWidget* w) {
    g->addWidget(new QLabel(QString::fromUtf8(rotulo), PnPagamento), linha, coluna);
    g->addWidget(w, linha, coluna + 1);
    coluna += 2;
    if (coluna >= 6) {
      coluna = 0;
      ++linha;
    }
  };
  por("Cliente", PgCliente);
  por("Empresa", PgEmpresa);
  por("R$ Original", PgValorDivida);
  por("R$ Corrigido", PgValorCorrigido);
  por("Encargos %", PgEncargos);
  por("R$ Desconto", PgDesconto);
  por("Valor Entrada", PgValorEntrada);
  por("Data da Entrada", comCalendario(DataEntrada, "Image3"));
  por("Qtde Parcelas", PagamentoParcelas);
  por("Tx de Juros Dia", PagamentoJuros);
  por("Data da Primeira Parcela", comCalendario(PrimeiraParcela, "Image7"));
  PagamentoSiga = new QToolButton(PnPagamento);
  PagamentoSiga->setObjectName(QStringLiteral("PagamentoSiga"));
  PagamentoSiga->setText(QStringLiteral("Siga"));
  // The eleven fields above fill three rows and two pairs of the fourth, so coluna is 4 here and
  // the button lands in the last column of that row.
  g->addWidget(PagamentoSiga, linha, coluna + 1);
  ++linha;
  DbgParcelamento = new QTableWidget(PnPagamento);
  DbgParcelamento->setObjectName(QStringLiteral("DbgParcelamento"));
  DbgParcelamento->setColumnCount(6);
  QStringList titulos;
  for (const auto& c : kColunasPlano) titulos << QString::fromUtf8(c[1]);
  DbgParcelamento->setHorizontalHeaderLabels(titulos);
  DbgParcelamento->verticalHeader()->hide();
  DbgParcelamento->verticalHeader()->setDefaultSectionSize(20);
  DbgParcelamento->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  DbgParcelamento->setMinimumHeight(140);
  DbgParcelamento->installEventFilter(this);
  g->addWidget(DbgParcelamento, linha, 0, 1, 6);
  ++linha;
  g->addWidget(new QLabel(QStringLiteral("Total Geral:"), PnPagamento), linha, 4);
  TotalParcelamento = new QLabel(PnPagamento);
  TotalParcelamento->setObjectName(QStringLiteral("TotalParcelamento"));
  g->addWidget(TotalParcelamento, linha, 5);
  ++linha;
  EdPrincipal = new QComboBox(PnPagamento);
  EdPrincipal->setObjectName(QStringLiteral("EdPrincipal"));
  EdSecundario = new QComboBox(PnPagamento);
  EdSecundario->setObjectName(QStringLiteral("EdSecundario"));
  EdFormaPagamento = new QComboBox(PnPagamento);
  EdFormaPagamento->setObjectName(QStringLiteral("EdFormaPagamento"));
  // coluna is still 4 from the fields above; without the reset the first combo would sit at the
  // right edge. The three combos fill their row, so por moves linha on by itself and no ++linha
  // follows them.
  coluna = 0;
  por("Custo Principal", EdPrincipal);
  por("Custo Secundario", EdSecundario);
  por("Forma de Pagamento", EdFormaPagamento);
  g->addWidget(new QLabel(QStringLiteral("Origem da Dívida"), PnPagamento), linha, 0);
  MemoOrigemDebito = new QPlainTextEdit(PnPagamento);
  MemoOrigemDebito->setObjectName(QStringLiteral("MemoOrigemDebito"));
  MemoOrigemDebito->setMaximumHeight(50);
  // Tab moves on to the next field instead of putting a tab character into the memo.
  MemoOrigemDebito->setTabChangesFocus(true);
  g->addWidget(MemoOrigemDebito, linha, 1, 1, 5);
  ++linha;
  auto* botoes = new QHBoxLayout;
  const auto botao = [this, botoes](const char* nome, const char* texto) {
    auto* b = new QToolButton(PnPagamento);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(QString::fromUtf8(texto));
    botoes->addWidget(b);
    return b;
  };
  EfetivarParcelamento = botao("EfetivarParcelamento", "Efetivar Parcelamento");
  BtParcelamento = botao("BtParcelamento", "Imprimir");
  BtRecibo = botao("BtRecibo", "Recibo");
  BtRecibo->setToolTip(QStringLiteral("Cheque / Baixa"));
  VerCliente = botao("VerCliente", "&Clientes");
  Calculadora = botao("Calculadora", "Total");
  PagamentoSaida = botao("PagamentoSaida", "Esc");
  g->addLayout(botoes, linha, 0, 1, 6);
  PnPagamento->adjustSize();
  PnPagamento->hide();
  connect(PagamentoSiga, &QToolButton::clicked, this, [this] { PagamentoSigaClick(); });
  connect(EfetivarParcelamento, &QToolButton::clicked, this, [this] { EfetivarParcelamentoClick(); });
  connect(BtParcelamento, &QToolButton::clicked, this, [this] { BtParcelamentoClick(); });
  connect(BtRecibo, &QToolButton::clicked, this, [this] { BtReciboClick(); });
  connect(VerCliente, &QToolButton::clicked, this, [this] { VerClienteClick(); });
  connect(Calculadora, &QToolButton::clicked, this, [this] { CalculadoraClick(); });
  connect(PagamentoSaida, &QToolButton::clicked, this, [this] { SaidaObjetos(PagamentoSaida); });
}

// Refuses an action: shows the message and puts the focus on the field to correct, if one is
// given. The texts passed in begin with a comma because the operator's nickname is put before
// them.
void TCobranca::recusar(const QString& texto, QWidget* foco, const QString& tipo) {
  MostrarMensagem(AtalhosHub::apelido() + texto, kAtencao, tipo);
  if (foco) foco->setFocus();
}

// Returns the Recno of the titles to work on, in listing order. With no marks every listed title
// counts, and marks that can't be read are treated as no marks. A mark on a title outside the
// listing is dropped: rows 10, 11, 12 with marks 11 and 40 give just 11. The result is empty when
// no listed title qualifies, so callers test for that.
std::vector<qint64> TCobranca::selecionados() const {
  std::vector<qint64> marcas;
  try {
    marcas = TMarcasDados(FormProceda->Tmp).Lista();
  } catch (const ErroBanco&) {
  }
  std::vector<qint64> r;
  for (const TLinhaCobranca& l : Linhas())
    if (marcas.empty() || std::find(marcas.begin(), marcas.end(), l.Titulo.Recno) != marcas.end())
      r.push_back(l.Titulo.Recno);
  return r;
}

// Opens the payment panel for the chosen titles. The sums and the customer check come before
// show(), so a refusal returns with the panel as it was.
void TCobranca::BtPagamentoClick() {
  PgEncargos->setText(doisDecimaisCob(Config.Encargos));
  encherComboCob(EdPrincipal, QStringLiteral("select descricao from ccustop where tipox='R' or tipox='A' order by "
                                          "descricao"));
  encherComboCob(EdSecundario, QStringLiteral("select descricao from ccustos where tipox='R' or tipox='A' order by "
                                           "descricao"));
  encherComboCob(EdFormaPagamento, QStringLiteral("select descricao from formapag order by descricao"),
                 &FormProceda->ConexaoFormas());
  PrimeiraParcela->setText(TCobrancaArquivos::Hoje().toString(QStringLiteral("dd/MM/yyyy")));
  const std::vector<qint64> escolhidos = selecionados();
  if (escolhidos.empty()) return;
  double divida = 0;
  // Kept in the member without charges or discount. RecalcularCorrigido starts from it each time,
  // so changing the percentage twice doesn't pile one charge on another.
  TotalCorrigido = 0;
  QString cliente;
  for (const TLinhaCobranca& l : Linhas()) {
    // Rows outside the choice are skipped before the customer test, so another customer's unmarked
    // titles don't block the renegotiation.
    if (std::find(escolhidos.begin(), escolhidos.end(), l.Titulo.Recno) == escolhidos.end()) continue;
    // One renegotiation is one customer's debt.
    if (!cliente.isEmpty() && cliente.compare(l.Titulo.Cliente, Qt::CaseInsensitive) != 0) {
      recusar(QStringLiteral(", os títulos selecionados são de mais de um Cliente, renegocie um Cliente por vez !!!"),
              DbgCobranca);
      return;
    }
    cliente = l.Titulo.Cliente;
    std::optional<TClienteCobranca> c;
    try {
      c = CobrancaArquivos->Dados().Cliente(l.Titulo.Cliente);
    } catch (const ErroBanco& e) {
      FormProceda->RegistraLog(QStringLiteral("Cobrança"), e.Mensagem);
    }
    // A failed lookup also leaves c empty, so after the log entry the user sees the same refusal
    // as for an unregistered customer.
    if (!c) {
      recusar(QStringLiteral(", Cliente não Cadastrado Verifique !!!"), DbgCobranca);
      return;
    }
    // The daily interest comes from the customer's record and is shown with four decimals, where
    // the amounts use two. The user may change it before building the plan.
    PagamentoJuros->setText(RotinasNumero::TextoAgrupado(c->Juros, 4, 10));
    PgCliente->setText(c->Fantasia);
    PgEmpresa->setText(l.Titulo.Empresa);
    divida += l.Titulo.ValorPrevisto;
    TotalCorrigido += l.Atraso.Corrigido;
  }
  PgValorDivida->setText(doisDecimaisCob(divida));
  PgValorCorrigido->setText(doisDecimaisCob(RegrasCobranca::CorrigidoComEncargos(TotalCorrigido, Config.Encargos, 0)));
  PgDesconto->clear();
  PgValorEntrada->clear();
  DataEntrada->clear();
  PagamentoParcelas->clear();
  MemoOrigemDebito->clear();
  // The previous plan is dropped and the empty one shown, so rows of another debt can't be
  // confirmed for this one: EfetivarParcelamentoClick refuses an empty Plano.
  Plano.clear();
  mostrarPlano();
  DesabilitaIcones();
  PnPagamento->adjustSize();
  PnPagamento->move(qMax(0, (width() - PnPagamento->width()) / 2), qMax(0, (height() - PnPagamento->height()) / 2));
  PnPagamento->show();
  PnPagamento->raise();
  PgValorEntrada->setFocus();
}

// Recomputes the corrected amount from TotalCorrigido and the percentage now typed. With
// comDesconto false the discount counts as zero, whatever its field holds. While the panel is
// hidden nothing is changed.
void TCobranca::RecalcularCorrigido(bool comDesconto) {
  if (!PnPagamento->isVisible()) return;
  const double desconto = comDesconto ? valorPagamentoCob(PgDesconto) : 0;
  PgValorCorrigido->setText(
      doisDecimaisCob(RegrasCobranca::CorrigidoComEncargos(TotalCorrigido, valorPagamentoCob(PgEncargos), desconto)));
}

// Checks the panel, builds the instalment plan and stores it before showing it. Each press builds
// the plan anew from the fields, so changes made by hand in the grid are replaced.
void TCobranca::PagamentoSigaClick() {
  // An empty masked date isn't an empty string: the separators remain and the text starts with
  // "/". The three tests cover no text at all, a leading blank and a mask not filled in.
  if (PrimeiraParcela->text().isEmpty() || PrimeiraParcela->text().at(0) == QLatin1Char(' ') ||
      PrimeiraParcela->text().startsWith(QLatin1Char('/'))) {
    recusar(QStringLiteral(", é necessário Colocar a data da Primeira Parcela !!!"), PrimeiraParcela);
    return;
  }
  const double entrada = valorPagamentoCob(PgValorEntrada);
  try {
    RotinasValidacao::VerificaData(PrimeiraParcela->text(), QStringLiteral("a data da Primeira Parcela"),
                                   PrimeiraParcela);
    if (RotinasNumero::TextoParaInteiro(PagamentoParcelas->text()) <= 0) {
      recusar(QStringLiteral(", é necessário Colocar a Quantidade de Parcelas a Dividir !!!"), PagamentoParcelas);
      return;
    }
    // The date of the down payment is demanded only when there is one; with entrada at zero the
    // field may stay empty and DataEntrada goes into the request as an invalid date.
    if (entrada > 0) RotinasValidacao::VerificaData(DataEntrada->text(), QStringLiteral("a data da Entrada"), DataEntrada);
  } catch (const EAbort&) {
    return;
  }
  RegrasCobranca::TPedidoPlano p;
  p.Corrigido = valorPagamentoCob(PgValorCorrigido);
  // The discount is taken off the original debt here, while Corrigido is used exactly as the panel
  // shows it. A debt of 1.000,00 with a discount of 100,00 enters the plan as 900,00.
  p.Original = valorPagamentoCob(PgValorDivida) - valorPagamentoCob(PgDesconto);
  p.Entrada = entrada;
  p.DataEntrada = dataPagamentoCob(DataEntrada->text());
  p.Parcelas = int(RotinasNumero::TextoParaInteiro(PagamentoParcelas->text()));
  p.JurosDia = valorPagamentoCob(PagamentoJuros);
  p.Primeira = dataPagamentoCob(PrimeiraParcela->text());
  p.Hoje = TCobrancaArquivos::Hoje();
  Plano = RegrasCobranca::MontarPlano(p);
  try {
    CobrancaArquivos->Dados().GravarParcelas(Plano);
  } catch (const ErroBanco& e) {
    recusar(QStringLiteral(", o parcelamento não foi montado: ") + e.Mensagem, PgValorEntrada);
    return;
  }
  mostrarPlano();
}

// Redraws the grid and the total from Plano, which is the source; lerPlano goes the other way.
void TCobranca::mostrarPlano() {
  // Raised before the first cell is set and lowered after the current cell moves, so that code
  // reacting to the grid can tell this filling from a user's edit.
  m_preenchendo = true;
  DbgParcelamento->setRowCount(int(Plano.size()));
  for (int i = 0; i < int(Plano.size()); ++i) {
    const RegrasCobranca::TParcela& p = Plano[size_t(i)];
    const QString v[] = {p.Documento, p.Vencimento.toString(QStringLiteral("dd/MM/yyyy")), doisDecimaisCob(p.Valor),
                         doisDecimaisCob(p.ValorSemEncargos), p.Cheque, p.Banco};
    for (int c = 0; c < 6; ++c) {
      auto* item = new QTableWidgetItem(v[c]);
      // The document can't be edited in the grid, which is why lerPlano never reads column 0 back.
      if (c == 0) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
      if (c == 2 || c == 3) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      DbgParcelamento->setItem(i, c, item);
    }
  }
  TotalParcelamento->setText(doisDecimaisCob(RegrasCobranca::TotalPlano(Plano)));
  // Puts the cursor on the due date of the first row, the first column that can be edited.
  if (!Plano.empty()) DbgParcelamento->setCurrentCell(0, 1);
  m_preenchendo = false;
}

// The user's changes to the plan's rows (dates, values, cheque, account).
void TCobranca::lerPlano() {
  // Bounded by both the plan and the grid, so a difference in row counts can't index past either.
  for (int i = 0; i < int(Plano.size()) && i < DbgParcelamento->rowCount(); ++i) {
    RegrasCobranca::TParcela& p = Plano[size_t(i)];
    const auto texto = [this, i](int c) {
      const QTableWidgetItem* item = DbgParcelamento->item(i, c);
      return item ? item->text().trimmed() : QString();
    };
    const QDate d = dataPagamentoCob(texto(1));
    // A date or amount that can't be read leaves the plan's value standing. Cheque and account
    // below are always taken, even when empty, and cut to 10 and 20 characters.
    if (d.isValid()) p.Vencimento = d;
    if (RotinasValidacao::LeValor(texto(2))) p.Valor = RotinasNumero::TextoParaValor(texto(2));
    if (RotinasValidacao::LeValor(texto(3))) p.ValorSemEncargos = RotinasNumero::TextoParaValor(texto(3));
    p.Cheque = texto(4).left(10);
    p.Banco = texto(5).left(20);
  }
  try {
    CobrancaArquivos->Dados().GravarParcelas(Plano);
  } catch (const ErroBanco& e) {
    // A failed save is only logged. Plano already holds the changes in memory, and the total below
    // and the renegotiation use them.
    FormProceda->RegistraLog(QStringLiteral("Cobrança"), e.Mensagem);
  }
  TotalParcelamento->setText(doisDecimaisCob(RegrasCobranca::TotalPlano(Plano)));
}

// Replaces the chosen titles by the plan. All new titles and register lines are gathered in r
// first and handed to Efetivar in a single call, so an error while gathering leaves the old titles
// as they were.
void TCobranca::EfetivarParcelamentoClick() {
  if (Plano.empty()) {
    recusar(QStringLiteral(", é necessário Realizar o Parcelamento antes de Efetivar !!!"), PgValorEntrada);
    return;
  }
  if (EdPrincipal->currentText().trimmed().isEmpty()) {
    recusar(QStringLiteral(", Centro de Custo Principal não Pode Ficar em Branco !!!"), EdPrincipal);
    return;
  }
  if (EdSecundario->currentText().trimmed().isEmpty()) {
    recusar(QStringLiteral(", Centro de Custo Secundário não Pode Ficar em Branco !!!"), EdSecundario);
    return;
  }
  if (EdFormaPagamento->currentText().trimmed().isEmpty()) {
    recusar(QStringLiteral(", Forma de Pagamento não pode Ficar em Branco !!!"), EdFormaPagamento);
    return;
  }
  if (MemoOrigemDebito->toPlainText().trimmed().isEmpty()) {
    recusar(QStringLiteral(", é necessário Preencher a Origem da Dívida !!!"), MemoOrigemDebito);
    return;
  }
  // Runs before Plano is used, so that edits made in the grid go into the new titles. Without it
  // the renegotiation would store the plan as it was last built or read.
  lerPlano();
  const std::vector<qint64> antigos = selecionados();
  if (antigos.empty()) return;
  const QDate hoje = TCobrancaArquivos::Hoje();
  const QDateTime agora = TCobrancaArquivos::Agora();
  const double entrada = valorPagamentoCob(PgValorEntrada);
  const QDate dataEntrada = dataPagamentoCob(DataEntrada->text());
  // Used only for the name on the register lines. If the customer can't be read the work goes on,
  // with an empty name passed to ClienteBordero.
  std::optional<TClienteCobranca> cliente;
  try {
    cliente = CobrancaArquivos->Dados().Cliente(PgCliente->text());
  } catch (const ErroBanco& e) {
    FormProceda->RegistraLog(QStringLiteral("Cobrança"), e.Mensagem);
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TRenegociacao r;
  r.Antigos = antigos;
  r.Hoje = hoje;
  // front() is valid because an empty plan was refused at the top.
  r.HistoricoArquivo = RegrasCobranca::HistoricoArquivo(Plano.front().Documento, hoje);
  try {
    for (const RegrasCobranca::TParcela& p : Plano) {
      // Only the down payment row, and only with an amount above zero, is stored as already
      // received. With an entrada of 200,00 that row gets ValorReal 200,00 and the date of the
      // down payment; the others stay to be received.
      const bool recebida = p.Entrada() && entrada > 0;
      TTitulo t;
      t.Tipo = recebida ? TipoTitulo::Recebido : TipoTitulo::AReceber;
      if (recebida) {
        t.DataPagamento = dataEntrada;
        t.ValorReal = entrada;
      }
      t.Empresa = PgEmpresa->text();
      t.Cliente = PgCliente->text();
      // The counter is asked once per row, so each new title gets its own number after the plan's
      // document text.
      t.Documento = p.Documento + FormProceda->ProximoNumero(PgEmpresa->text(), QStringLiteral("CO"),
                                                              QStringLiteral("recpag"));
      t.NumeroDocumento = p.Cheque;
      t.ClienteConta = p.Banco;
      t.DataDocumento = hoje;
      t.DataVencimento = p.Vencimento;
      t.ValorPrevisto = p.Valor;
      t.Conciliado = kConciliadoNao;
      t.TipoLancamento = TipoLancamento::Normal;
      t.CustoPrincipal = EdPrincipal->currentText();
      t.CustoSecundario = EdSecundario->currentText();
      t.FormaPagamento = EdFormaPagamento->currentText();
      t.Historico = MemoOrigemDebito->toPlainText();
      t.Operador = AtalhosHub::apelido();
      t.DataHoraAtualizado = agora;
      TLinhaBordero b;
      b.Empresa = t.Empresa;
      b.Cliente = RegrasCobranca::ClienteBordero(t.Cliente, cliente ? cliente->Nome : QString());
      b.Documento = t.Documento;
      b.Emissao = hoje;
      b.Vencimento = p.Vencimento;
      // The total debt before and after correction is repeated on each line of the register;
      // Parcela and SemEncargos are what differ from row to row.
      b.Principal = valorPagamentoCob(PgValorDivida);
      b.Negociado = valorPagamentoCob(PgValorCorrigido);
      b.Parcela = p.Valor;
      b.SemEncargos = p.ValorSemEncargos;
      b.Plano = RegrasCobranca::PlanoDoDocumento(p.Documento);
      b.Ocorrencia = RegrasCobranca::OcorrenciaBordero(recebida);
      if (recebida) {
        b.Pagamento = dataEntrada;
        // For a received row the register shows the amount typed as down payment, in place of the
        // row's values, which may have been edited in the grid. The title itself keeps p.Valor as
        // ValorPrevisto.
        b.Parcela = b.SemEncargos = entrada;
      }
      // Pushed in pairs, so a given index in Novos and Registro refers to the same row of the
      // plan.
      r.Novos.push_back(t);
      r.Registro.push_back(b);
    }
    CobrancaArquivos->Dados().Efetivar(r);
  } catch (const EAbort&) {
    QApplication::restoreOverrideCursor();
    return;  // the counter routine told the user
  } catch (const ErroBanco& e) {
    QApplication::restoreOverrideCursor();
    recusar(QStringLiteral(", o parcelamento não foi gravado: ") + e.Mensagem, PgValorEntrada);
    return;
  }
  // The renegotiation is already stored at this point, so a failure to clear the marks is ignored
  // instead of being reported as a failed write.
  try {
    TMarcasDados marcas(FormProceda->Tmp);
    for (qint64 recno : antigos) marcas.Desmarcar(recno);
  } catch (const ErroBanco&) {
  }
  QApplication::restoreOverrideCursor();
  FormProceda->RegistraLog(QStringLiteral("Cobrança Parcelamento"),
                           PgCliente->text() + QStringLiteral(" ") + r.Novos.front().Documento);
  // The order of these three calls matters: the document reads Plano and the panel's fields, so it
  // comes before the panel is left, and the filter runs last, once the titles have changed. The
  // memo was checked above, so the document's own test passes.
  BtParcelamentoClick();
  SaidaObjetos(PagamentoSaida);
  FiltroSigaClick();
}

// Opens the current title's customer through the ChamarModulo hook. It is tested before use
// because it may be unset; an unset hook and a call that returns false both end in the notice. The
// focus returns to the plan's grid either way.
void TCobranca::VerClienteClick() {
  const TTitulo* t = CobrancaArquivos->Titulo();
  if (!t) return;
  if (!Vizinhos().ChamarModulo ||
      !Vizinhos().ChamarModulo(QStringLiteral("TCadastroCliente.EditarCliente"), {t->Cliente, t->Empresa,
                                                                                  QStringLiteral("M")}))
    indisponivel();
  DbgParcelamento->setFocus();
}

void TCobranca::CalculadoraClick() { FormProceda->ChamaCalculadora(QStringLiteral("N")); }

// Common notice for an action whose hook is unset or reports failure; the receipt in imprimirClick
// and VerClienteClick both end here.
void TCobranca::indisponivel() {
  MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", esta operação ainda não está disponível nesta versão do sistema !!!"),
                  kAtencao, QStringLiteral("OK"));
}
