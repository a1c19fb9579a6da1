/*
 * Builds the sales-joining window and runs its three steps over one scratch table, `venda` in the
 * `Tmp` database. Capture checks the fields, empties that table and fills it with the customer's
 * sales; deleting takes single rows out of it; `BtUnirVendaSigaClick` reads what is left and hands
 * it to `GravarPrePedido`. The grid on screen is only a picture of the table, redrawn by
 * `abrirLista` after each of these steps. The Siga button acts as the gate between them: it starts
 * disabled, a capture that lists at least one row enables it, and a written pre-order disables it
 * again.
 */
#include "pos/telas/nota_fiscal_unica.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>

#include "platform/aplicacao.h"
#include "pos/dados/consultas_venda.h"
#include "pos/dados/manutencao_venda.h"
#include "shared/escrita_rede.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

namespace {

// Gives an invalid `QDate` for a text that is no full calendar date: "31/02/2024" fails,
// "29/02/2024" passes. Capture calls it only after both texts went through `VerificaData`; the
// Siga step tests `isValid()` itself.
QDate dataUniao(const QString& texto) { return QDate::fromString(texto, QStringLiteral("dd/MM/yyyy")); }

}  // namespace

// Lays out the fields, the grid and the buttons, wires the clicks, and only then reads the shared
// settings for the company choice. The last call leaves the type list with "Venda" alone, so the
// window works even when its opener never calls `Preparar`.
TNotaFiscalUnica::TNotaFiscalUnica(QWidget* parent)
    : TJanelaManutencao(QStringLiteral("TNotaFiscalUnica"), QStringLiteral("Unir Vendas em Pré-Pedido"),
                        QStringLiteral("Gerar uma única Nota Fiscal de várias vendas"), parent) {
  auto* g = new QGridLayout;
  g->addWidget(new QLabel(QStringLiteral("Nome do Cliente"), this), 0, 0);
  EdUnirVendaCliente = new QLineEdit(this);
  EdUnirVendaCliente->setObjectName(QStringLiteral("EdUnirVendaCliente"));
  EdUnirVendaCliente->setToolTip(QStringLiteral("F2: pesquisar o cliente"));
  g->addWidget(EdUnirVendaCliente, 1, 0, 1, 3);
  g->addWidget(new QLabel(QStringLiteral("Início"), this), 2, 0);
  g->addWidget(new QLabel(QStringLiteral("Fim"), this), 2, 1);
  EdUnirVendaInicio = new QLineEdit(this);
  EdUnirVendaInicio->setObjectName(QStringLiteral("EdUnirVendaInicio"));
  EdUnirVendaFim = new QLineEdit(this);
  EdUnirVendaFim->setObjectName(QStringLiteral("EdUnirVendaFim"));
  for (QLineEdit* e : {EdUnirVendaCliente, EdUnirVendaInicio, EdUnirVendaFim}) Vigiar(e);
  // With this mask an untouched field does not read as empty: `text()` drops the blanks but keeps
  // the separators and gives "//". An `isEmpty()` test would therefore never catch a missing date.
  for (QLineEdit* e : {EdUnirVendaInicio, EdUnirVendaFim}) e->setInputMask(QStringLiteral("99/99/9999;_"));
  g->addWidget(EdUnirVendaInicio, 3, 0);
  g->addWidget(EdUnirVendaFim, 3, 1);
  LbUniaoEmpresa = new QLabel(QStringLiteral("Empresa Destino"), this);
  CbUniaoEmpresa = new QComboBox(this);
  CbUniaoEmpresa->setObjectName(QStringLiteral("CbUniaoEmpresa"));
  g->addWidget(LbUniaoEmpresa, 2, 2);
  g->addWidget(CbUniaoEmpresa, 3, 2);
  CkUniaoVendaTipo = new QListWidget(this);
  CkUniaoVendaTipo->setObjectName(QStringLiteral("CkUniaoVendaTipo"));
  CkUniaoVendaTipo->setMaximumHeight(60);
  g->addWidget(CkUniaoVendaTipo, 0, 3, 3, 1);
  CkSocomcupom = new QCheckBox(QStringLiteral("Juntar só se tiver cupom fiscal"), this);
  CkSocomcupom->setObjectName(QStringLiteral("CkSocomcupom"));
  // Hidden but still read: capture passes `isChecked()` on whether or not the box shows. Unticked
  // is its state at the start, so no coupon filter is asked for until `Preparar` shows it and the
  // user ticks it.
  CkSocomcupom->hide();
  g->addWidget(CkSocomcupom, 3, 3);
  Corpo->addLayout(g);
  BtUnirVendaCaptura = Botao(QStringLiteral("BtUnirVendaCaptura"),
                             QStringLiteral("Capturar e exibir os Movimentos que serão unidos"),
                             QStringLiteral("Capturar o arquivo de Estoque"), QStringLiteral("captura.bmp"));
  Corpo->addWidget(BtUnirVendaCaptura);
  GProgresso = new QProgressBar(this);
  GProgresso->hide();
  Corpo->addWidget(GProgresso);
  DbgUnirVenda = new QTableWidget(0, 6, this);
  DbgUnirVenda->setObjectName(QStringLiteral("DbgUnirVenda"));
  DbgUnirVenda->setHorizontalHeaderLabels({QStringLiteral("Número"), QStringLiteral("Data"), QStringLiteral("Total"),
                                           QStringLiteral("Nota Fiscal"), QStringLiteral("Cupom"),
                                           QStringLiteral("empresa")});
  DbgUnirVenda->setEditTriggers(QAbstractItemView::NoEditTriggers);
  DbgUnirVenda->setSelectionBehavior(QAbstractItemView::SelectRows);
  DbgUnirVenda->horizontalHeader()->setStretchLastSection(true);
  DbgUnirVenda->setMinimumSize(640, 220);
  Corpo->addWidget(DbgUnirVenda);
  auto* botoes = new QHBoxLayout;
  BtUnirVendaSiga = Botao(QStringLiteral("BtUnirVendaSiga"), QStringLiteral("Siga"), QStringLiteral("Executar"),
                          QStringLiteral("siga.bmp"));
  BtUnirVendaExcluir =
      Botao(QStringLiteral("BtUnirVendaExcluir"), QStringLiteral("Excluir"), QString(), QStringLiteral("excluir.bmp"));
  BtUnirVendaSaida =
      Botao(QStringLiteral("BtUnirVendaSaida"), QStringLiteral("Esc"), QString(), QStringLiteral("saida.bmp"));
  BtUnirVendaSiga->setEnabled(false);
  botoes->addWidget(BtUnirVendaSiga);
  botoes->addWidget(BtUnirVendaExcluir);
  botoes->addStretch();
  botoes->addWidget(BtUnirVendaSaida);
  Corpo->addLayout(botoes);
  auto* rodape = new QLabel(QStringLiteral("Ao final da verificação click em (siga) para efetivar a geração"), this);
  rodape->setObjectName(QStringLiteral("PnRodapeUnirVenda"));
  Corpo->addWidget(rodape);
  connect(BtUnirVendaCaptura, &QPushButton::clicked, this, [this] { BtUnirVendaCapturaClick(); });
  connect(BtUnirVendaSiga, &QPushButton::clicked, this, [this] { BtUnirVendaSigaClick(); });
  connect(BtUnirVendaExcluir, &QPushButton::clicked, this, [this] { BtUnirVendaExcluirClick(); });
  connect(BtUnirVendaSaida, &QPushButton::clicked, this, &QWidget::close);
  setAttribute(Qt::WA_DeleteOnClose);
  // Shown without a modal loop (the main menu finds it open by its name):
  // leaving it, Esc included, frees it.
  connect(this, &QDialog::finished, this, &QObject::deleteLater);

  TFormProceda& p = AtalhosHub::hub();
  const bool multi = p.MultiEmpresa.Text == QLatin1String("S");
  LbUniaoEmpresa->setVisible(multi);
  CbUniaoEmpresa->setVisible(multi);
  // The combo is filled only when several companies are in use. Otherwise it stays empty and
  // hidden, and the later steps take its being hidden to mean that no company is needed.
  if (multi) p.PreencheCombo(CbUniaoEmpresa, p.VarnelRede, QStringLiteral("empresa"), QStringLiteral("descricao"), QString(), true);
  Preparar({QStringLiteral("Venda")}, false);
}

// May be called again at any time, since the list is emptied first. What it leaves there decides
// whether the window does anything: without an entry reading exactly "Venda", capture looks up no
// sales and the Siga step returns at once.
void TNotaFiscalUnica::Preparar(const QStringList& tipos, bool mostrarSoComCupom) {
  CkUniaoVendaTipo->clear();
  for (const QString& t : tipos) {
    auto* item = new QListWidgetItem(t, CkUniaoVendaTipo);
    // The flags leave out `ItemIsEnabled`, so the tick shows but a click cannot change it. The
    // item was added to the list by its constructor, and the list owns it.
    item->setFlags(Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Checked);
  }
  CkUniaoVendaTipo->setEnabled(false);
  CkSocomcupom->setVisible(mostrarSoComCupom);
}

bool TNotaFiscalUnica::vendaMarcada() const {
  for (int i = 0; i < CkUniaoVendaTipo->count(); ++i)
    if (CkUniaoVendaTipo->item(i)->text() == QLatin1String("Venda") &&
        CkUniaoVendaTipo->item(i)->checkState() == Qt::Checked)
      return true;
  return false;
}

// Redraws the grid from the scratch table. The rows are dropped before the query runs, so a failed
// opening leaves an empty grid, which capture then reports as nothing found.
void TNotaFiscalUnica::abrirLista() {
  TFormProceda& p = AtalhosHub::hub();
  DbgUnirVenda->setRowCount(0);
  try {
    TConsulta q = ConsultaVenda::Abrir(p.Tmp, QStringLiteral("select * from venda order by recno"));
    for (int r = 0; !q.Eof(); q.Next(), ++r) {
      DbgUnirVenda->insertRow(r);
      const QString textos[] = {ConsultaVenda::Texto(q, "numero"),
                                q.FieldByName(QStringLiteral("data")).AsDate().toString(QStringLiteral("dd/MM/yyyy")),
                                RotinasNumero::TextoAgrupado(ConsultaVenda::Numero(q, "total"), 2, 15),
                                ConsultaVenda::Texto(q, "nf"), ConsultaVenda::Texto(q, "cupomfiscal"),
                                ConsultaVenda::Texto(q, "empresa")};
      for (int c = 0; c < 6; ++c) {
        auto* item = new QTableWidgetItem(textos[c]);
        // Each cell carries the scratch row's `recno`, which the grid does not show.
        // `BtUnirVendaExcluirClick` reads it back from column 0 and so deletes by row key, not by
        // the sale number on display.
        item->setData(Qt::UserRole, q.FieldByName(QStringLiteral("recno")).AsInteger());
        DbgUnirVenda->setItem(r, c, item);
      }
    }
  } catch (const ErroBanco&) {
  }
  // Makes the first row current, so that the delete button has a target right after a capture.
  // After a deletion the selection likewise goes back to the top.
  if (DbgUnirVenda->rowCount() > 0) DbgUnirVenda->setCurrentCell(0, 0);
}

// Checks the customer, the dates and the company in that order, and each failure returns before
// the scratch table is touched. A refused capture thus leaves the earlier list, and the state of
// the Siga button, as they were.
bool TNotaFiscalUnica::BtUnirVendaCapturaClick() {
  TFormProceda& p = AtalhosHub::hub();
  const QString apelido = AtalhosHub::apelido();
  const QString cliente = EdUnirVendaCliente->text().trimmed();
  if (cliente.isEmpty()) {
    MostrarMensagem(apelido + QStringLiteral(", Cliente não pode ficar em branco !!!"), kAtencao, QStringLiteral("OK"));
    TFormProceda::FocaControle(EdUnirVendaCliente);
    return false;
  }
  // Starts as false so that a failed query ends like an unknown customer: the message is shown and
  // nothing is captured.
  bool existe = false;
  try {
    existe = !ConsultaVenda::Abrir(p.VarnelRede, QStringLiteral("select recno from cliente where fantasia=:c limit 0,1"),
                                   {{QStringLiteral("c"), cliente}})
                  .IsEmpty();
  } catch (const ErroBanco&) {
  }
  if (!existe) {
    MostrarMensagem(apelido + QStringLiteral(", Cliente não encontrado !!!"), kAtencao, QStringLiteral("OK"));
    TFormProceda::FocaControle(EdUnirVendaCliente);
    return false;
  }
  // `EAbort` is how a refused date gets out of `VerificaData`. It is caught here and only turned
  // into a false result, with no further message from this method.
  try {
    RotinasValidacao::VerificaData(EdUnirVendaInicio->text(), QStringLiteral("a data do Início"), EdUnirVendaInicio);
    RotinasValidacao::VerificaData(EdUnirVendaFim->text(), QStringLiteral("a data do Fim"), EdUnirVendaFim);
  } catch (const EAbort&) {
    return false;
  }
  // `isVisible()` is also false while the window itself is not shown, so a capture called from
  // code before showing it asks for no company.
  if (CbUniaoEmpresa->isVisible() && CbUniaoEmpresa->currentText().trimmed().isEmpty()) {
    MostrarMensagem(apelido + QStringLiteral(", empresa não pode ficar em branco !!!"), kAtencao, QStringLiteral("OK"));
    TFormProceda::FocaControle(CbUniaoEmpresa);
    return false;
  }
  // Emptied only now, with all checks passed. Without this step the sales of an earlier capture
  // would stay in the table and be joined with the new ones.
  p.LimparTabela(QStringLiteral("venda"), QStringLiteral("tmp"));
  std::vector<TVendaUnir> vendas;
  if (vendaMarcada()) {
    try {
      vendas = VendasDoCliente(p.VarnelRede, cliente, dataUniao(EdUnirVendaInicio->text()),
                               dataUniao(EdUnirVendaFim->text()), CkSocomcupom->isChecked());
    } catch (const ErroBanco& e) {
      p.RegistraLog(QStringLiteral("Unir Vendas"), e.Mensagem);
    }
  }
  GProgresso->setMaximum(int(vendas.size()));
  GProgresso->setValue(0);
  GProgresso->show();
  for (const TVendaUnir& v : vendas) {
    // The `try` stands inside the loop so that one failed insert is logged and the remaining sales
    // still go in. `recno` is not among the columns given, so the table supplies it.
    try {
      ConsultaVenda::Executar(p.Tmp,
                              QStringLiteral("insert into venda (numero,data,total,nf,empresa,cupomfiscal) values "
                                             "(:n,:d,:t,:nf,:e,:c)"),
                              {{QStringLiteral("n"), v.Numero},
                               {QStringLiteral("d"), v.Data},
                               {QStringLiteral("t"), v.Total},
                               {QStringLiteral("nf"), v.Nf},
                               {QStringLiteral("e"), v.Empresa},
                               {QStringLiteral("c"), v.Cupom}});
    } catch (const ErroBanco& e) {
      p.RegistraLog(QStringLiteral("Executa Sql Tmp"), e.Mensagem);
    }
    // Steps after a failed insert too, so the bar reaches its end: with 12 sales the maximum is 12
    // and each pass adds 1.
    GProgresso->setValue(GProgresso->value() + 1);
  }
  GProgresso->hide();
  abrirLista();
  // Counts the rows listed, not the sales found: if 3 sales were found and no insert worked, the
  // grid is empty and Siga stays off.
  if (DbgUnirVenda->rowCount() > 0) {
    BtUnirVendaSiga->setEnabled(true);
    DbgUnirVenda->setFocus();
    return true;
  }
  BtUnirVendaSiga->setEnabled(false);
  MostrarMensagem(QStringLiteral("Não foi encontrado nenhum registro com suas especificações, verifique !!!"), kAtencao,
                  QStringLiteral("OK"));
  TFormProceda::FocaControle(EdUnirVendaInicio);
  return false;
}

// Takes a sale out of the scratch list only; the delete runs on `Tmp`, while the sales were read
// through `VarnelRede`.
void TNotaFiscalUnica::BtUnirVendaExcluirClick() {
  const int r = DbgUnirVenda->currentRow();
  // The current row is -1 when the grid is empty, and `item(r, 0)` would then be null.
  if (r < 0) return;
  // Only the answer "SIM" deletes; any other result of the message counts as a no.
  if (MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", Deseja Excluir este Registro ?"), kResponda,
                      QStringLiteral("?")) != QLatin1String("SIM"))
    return;
  try {
    ConsultaVenda::Executar(AtalhosHub::hub().Tmp, QStringLiteral("delete from venda where recno=:r"),
                            {{QStringLiteral("r"), DbgUnirVenda->item(r, 0)->data(Qt::UserRole)}});
  } catch (const ErroBanco& e) {
    AtalhosHub::hub().RegistraLog(QStringLiteral("Executa Sql Tmp"), e.Mensagem);
  }
  abrirLista();
}

// Public, so it can be called without the button; the first test therefore repeats the button's
// own condition. An empty result tells the caller that no pre-order came out.
QString TNotaFiscalUnica::BtUnirVendaSigaClick() {
  if (!vendaMarcada() || !BtUnirVendaSiga->isEnabled()) return {};
  TFormProceda& p = AtalhosHub::hub();
  const QString apelido = AtalhosHub::apelido();
  const bool multi = p.MultiEmpresa.Text == QLatin1String("S");
  const QString empresa = CbUniaoEmpresa->isVisible() ? CbUniaoEmpresa->currentText().trimmed() : QString();
  std::vector<TVendaUnir> vendas;
  try {
    // Reads the scratch table again instead of the grid, so deleted rows are left out. Only the
    // number, company and coupon are filled in; the other members of each `TVendaUnir` are not set
    // here.
    TConsulta q = ConsultaVenda::Abrir(p.Tmp, QStringLiteral("select numero,empresa,cupomfiscal from venda order by recno"));
    for (; !q.Eof(); q.Next()) {
      TVendaUnir v;
      v.Numero = ConsultaVenda::Texto(q, "numero");
      v.Empresa = ConsultaVenda::Texto(q, "empresa");
      v.Cupom = ConsultaVenda::Texto(q, "cupomfiscal");
      vendas.push_back(v);
    }
  } catch (const ErroBanco&) {
  }
  QString numero;
  try {
    // Taken once, before the write. However often `RepetirEscrita` runs the lambda, it writes
    // under this same number, the one the success message shows.
    numero = p.ProximoNumero(empresa, QStringLiteral("PP"), QStringLiteral("Venda"));
    // Uses the date on the shared display if it reads as one: "05/03/2024" gives 5 March 2024. An
    // empty or otherwise shaped text falls back to the computer's date.
    const QDate hoje = dataUniao(p.DataDisplay.Text).isValid() ? dataUniao(p.DataDisplay.Text) : QDate::currentDate();
    p.VarnelRede.Garantir();
    RepetirEscrita([&](EscritaRede& escrita) {
      GravarPrePedido(escrita, numero, hoje, EdUnirVendaCliente->text().trimmed(), empresa, apelido, vendas, multi);
    });
  } catch (const ErroBanco& e) {
    MostrarMensagem(apelido + QStringLiteral(", não foi possível gerar o Pré-Pedido, nada foi gravado: ") + e.Mensagem,
                    kAtencao, QStringLiteral("ERRO"));
    return {};
  }
  MostrarMensagem(apelido + QStringLiteral(", União das Vendas gerada com Sucesso Pré-Pedido número [") + numero +
                      QStringLiteral("] !!!"),
                  kAtencao, QStringLiteral("OK"), 0, CorMensagem::Verde);
  // With the button off, another call returns at the first test until a new capture lists
  // something, so the same list cannot be turned into a second pre-order by a repeated click.
  BtUnirVendaSiga->setEnabled(false);
  p.ExecutaSqlTmp(QStringLiteral("delete from venda"));
  abrirLista();
  return numero;
}

// Handles F2 on the customer field and Enter on the three edits; everything else goes to the base
// class. Returning true ends the event, so the edit itself no longer sees the key.
bool TNotaFiscalUnica::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(evento);
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    if (objeto == EdUnirVendaCliente && k->key() == Qt::Key_F2) {
      // The base class gets the key first, because the true returned below would otherwise keep it
      // from ever seeing it. Its answer is dropped.
      TJanelaManutencao::eventFilter(objeto, evento);
      ArgumentosPesquisaCombo a;
      a.Tabela = QStringLiteral("cliente");
      a.Banco = QStringLiteral("varnelrede");
      a.Coluna = QStringLiteral("fantasia");
      a.ControleDestino = EdUnirVendaCliente;
      a.ProximoControle = EdUnirVendaInicio;
      // The lower left corner of the edit in screen coordinates, so the search opens right under
      // it. An edit 24 pixels high with its corner at (100, 200) gives `Esquerda` 100 and `Topo`
      // 224.
      const QPoint abaixo = EdUnirVendaCliente->mapToGlobal(QPoint(0, EdUnirVendaCliente->height()));
      a.Topo = abaixo.y();
      a.Esquerda = abaixo.x();
      a.Largura = EdUnirVendaCliente->width();
      a.Altura = 200;
      AtalhosHub::hub().PesquisaCombo(a);
      return true;
    }
    // Enter acts like Tab here. Were the event let through, the dialog would take the key as a
    // click on its default button.
    if (enter && (objeto == EdUnirVendaCliente || objeto == EdUnirVendaInicio || objeto == EdUnirVendaFim)) {
      TJanelaManutencao::eventFilter(objeto, evento);
      focusNextChild();
      return true;
    }
  }
  return TJanelaManutencao::eventFilter(objeto, evento);
}
