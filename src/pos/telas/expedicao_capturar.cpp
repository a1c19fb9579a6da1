/*
 * Modal dialog that picks one sale and turns it into the station's current dispatch. A sale
 * reaches `Capturar` by two paths: typed in the entry field, looked up and confirmed in
 * `CaixaNumeroEnter`, or taken from the selected row of the grid. The dialog closes as accepted
 * only when `Capturar` returns true, so a refusal or a database error leaves it open for another
 * try. Data access, header labels and the item list belong to the station window, while the number
 * last captured is kept in `EstadoExpedicao()`, where the next capture reads it.
 */
#include "pos/telas/expedicao_capturar.h"

#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "pos/regras/expedicao_regras.h"
#include "pos/telas/expedicao.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_data.h"
#include "shared/rotinas_numero.h"

// `estacao` is both the Qt parent and the object through which the methods reach the data,
// unchecked, so it must not be null. The list comes ready from the caller; nothing is queried
// here.
TExpedicaoCapturar::TExpedicaoCapturar(TExpedicao* estacao, std::vector<TVendaExpedicao> lista, bool soRomaneio)
    : QDialog(estacao), m_estacao(estacao), m_lista(std::move(lista)), m_soRomaneio(soRomaneio) {
  setObjectName(QStringLiteral("ExpedicaoCapturar"));
  setWindowTitle(QStringLiteral("Capturar Expedição"));
  auto* v = new QVBoxLayout(this);
  auto* topo = new QHBoxLayout();
  topo->addWidget(new QLabel(QStringLiteral("Escolha o Número"), this));
  CaixaNumero = new QLineEdit(this);
  CaixaNumero->setObjectName(QStringLiteral("CaixaNumero"));
  CaixaNumero->setStyleSheet(QStringLiteral("QLineEdit:focus{background-color:#FFFF80}"));
  // `textEdited` fires for the user's edits and not for `setText`, so changing the text inside the
  // handler does not call it again.
  connect(CaixaNumero, &QLineEdit::textEdited, CaixaNumero,
          [this](const QString& t) { CaixaNumero->setText(t.toUpper()); });
  topo->addWidget(CaixaNumero, 1);
  BtCustodia = new QToolButton(this);
  BtCustodia->setObjectName(QStringLiteral("BtCustodia"));
  BtCustodia->setText(QStringLiteral("&Custódia Pendente"));
  // Without focus on the buttons, a mouse click leaves the keyboard in the entry field or the
  // grid, the two widgets whose keys the event filter handles.
  BtCustodia->setFocusPolicy(Qt::NoFocus);
  connect(BtCustodia, &QToolButton::clicked, this, [this] { BtCustodiaClick(); });
  topo->addWidget(BtCustodia);
  v->addLayout(topo);
  DbgCapturarCaixa = new QTableWidget(0, 4, this);
  DbgCapturarCaixa->setObjectName(QStringLiteral("DbgCapturarCaixa"));
  DbgCapturarCaixa->setHorizontalHeaderLabels(
      {QStringLiteral("Número"), QStringLiteral("Cliente"), QStringLiteral("Total"), QStringLiteral("Placa")});
  DbgCapturarCaixa->setSelectionBehavior(QAbstractItemView::SelectRows);
  DbgCapturarCaixa->setEditTriggers(QAbstractItemView::NoEditTriggers);
  DbgCapturarCaixa->verticalHeader()->hide();
  // The selected cell yellow with black text; the titles white on dark grey.
  DbgCapturarCaixa->setStyleSheet(
      QStringLiteral("QTableWidget{selection-background-color:#FFFF00;selection-color:black}"
                     "QHeaderView::section{background-color:#575757;color:white}"));
  for (int c : {0, 2, 3}) DbgCapturarCaixa->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
  DbgCapturarCaixa->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  v->addWidget(DbgCapturarCaixa, 1);
  auto* rodape = new QHBoxLayout();
  rodape->addWidget(new QLabel(QStringLiteral("Escolha a Venda a Capturar e Tecle ( Enter )"), this), 1);
  CapturarCaixaSiga = new QToolButton(this);
  CapturarCaixaSiga->setObjectName(QStringLiteral("CapturarCaixaSiga"));
  CapturarCaixaSiga->setText(QStringLiteral("Enter"));
  CapturarCaixaSiga->setToolTip(QStringLiteral("Capturar Agora"));
  CapturarCaixaSaida = new QToolButton(this);
  CapturarCaixaSaida->setObjectName(QStringLiteral("CapturarCaixaSaida"));
  CapturarCaixaSaida->setText(QStringLiteral("Esc"));
  CapturarCaixaSaida->setToolTip(QStringLiteral("Saída "));
  for (QToolButton* b : {CapturarCaixaSiga, CapturarCaixaSaida}) {
    b->setFocusPolicy(Qt::NoFocus);
    rodape->addWidget(b);
  }
  connect(CapturarCaixaSiga, &QToolButton::clicked, this, [this] { CapturarCaixaSigaClick(); });
  connect(CapturarCaixaSaida, &QToolButton::clicked, this, &QDialog::reject);
  v->addLayout(rodape);
  CaixaNumero->installEventFilter(this);
  DbgCapturarCaixa->installEventFilter(this);
  preencher();
}

// Grid row i shows `m_lista[i]`, and `CapturarCaixaSigaClick` relies on that to index the list by
// row. Sorting the grid on its own would capture the wrong sale. The last row starts selected.
void TExpedicaoCapturar::preencher() {
  DbgCapturarCaixa->setRowCount(int(m_lista.size()));
  for (int i = 0; i < int(m_lista.size()); ++i) {
    const TVendaExpedicao& vd = m_lista[size_t(i)];
    const QStringList t = {vd.Numero, vd.Cliente, RotinasNumero::TextoAgrupado(vd.Total, 2, 15), vd.Placa};
    for (int c = 0; c < t.size(); ++c) DbgCapturarCaixa->setItem(i, c, new QTableWidgetItem(t[c]));
  }
  if (!m_lista.empty()) DbgCapturarCaixa->setCurrentCell(int(m_lista.size()) - 1, 0);
}

// Runs the dialog and returns the `exec()` result. With `comLista` false the grid is hidden and
// the window shrinks to 520 x 175, leaving the typed number as the way in.
int TExpedicaoCapturar::CapturarCaixa(bool comLista) {
  DbgCapturarCaixa->setVisible(comLista);
  resize(comLista ? 640 : 520, comLista ? 420 : 175);
  setWindowTitle(QStringLiteral("Capturar Caixa"));
  CaixaNumero->setFocus();
  return exec();
}

// The caption is the toggle's state: it names the list the next click will load, and the
// comparison needs the exact text, ampersand included. It changes only after the query succeeds,
// so on an error the caption and the rows still match.
void TExpedicaoCapturar::BtCustodiaClick() {
  const bool custodia = BtCustodia->text() == QStringLiteral("&Custódia Pendente");
  try {
    m_lista = m_estacao->Dados().ListaCaptura(AtalhosHub::hub().EmpresaPadrao.Text, custodia);
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, kAtencao, QStringLiteral("ERRO"));
    return;
  }
  BtCustodia->setText(custodia ? QStringLiteral("&Vendas do Caixa") : QStringLiteral("&Custódia Pendente"));
  preencher();
}

bool TExpedicaoCapturar::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() != QEvent::KeyPress) return QDialog::eventFilter(objeto, evento);
  const int tecla = static_cast<QKeyEvent*>(evento)->key();
  if (tecla == Qt::Key_Escape) {
    reject();
    return true;
  }
  // Both keys are swallowed in the two widgets. Only the press of Control itself stops here; a
  // combination such as Ctrl+V arrives as the key V and goes on.
  if (tecla == Qt::Key_Delete || tecla == Qt::Key_Control) return true;
  if (objeto == CaixaNumero) {
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
      CaixaNumeroEnter();
      return true;
    }
    if (tecla == Qt::Key_Down && DbgCapturarCaixa->isVisible()) {
      DbgCapturarCaixa->setFocus();
      // `currentRow()` is -1 when no cell is current; `max` turns that into row 0.
      DbgCapturarCaixa->setCurrentCell(std::max(DbgCapturarCaixa->currentRow(), 0), 0);
      return true;
    }
  } else if (objeto == DbgCapturarCaixa) {
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
      CapturarCaixaSigaClick();
      return true;
    }
    // Up leaves the grid only from the first row (0) or with no current row (-1); from row 1 on it
    // moves the selection as usual.
    if (tecla == Qt::Key_Up && DbgCapturarCaixa->currentRow() <= 0) {
      CaixaNumero->setFocus();
      return true;
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

void TExpedicaoCapturar::CaixaNumeroEnter() {
  TFormProceda& h = AtalhosHub::hub();
  const QString empresa = h.EmpresaPadrao.Text;
  const QString ano = RotinasData::AnoDoisDigitos(QDate::currentDate());
  const TBuscaCapturaExpedicao plano =
      PlanoBuscaCaptura(CaixaNumero->text(), m_soRomaneio, m_estacao->NumCaixa->text(), ano);
  std::optional<TVendaExpedicao> achada;
  try {
    // The pending search runs first when the plan has a prefix for it; the plate or number search
    // is tried only if that found nothing.
    if (!plano.PendenteInicio.isEmpty()) achada = m_estacao->Dados().Pendente(empresa, plano.PendenteInicio);
    if (!achada && plano.PorPlacaENumero) achada = m_estacao->Dados().PorPlacaOuNumero(empresa, plano.Texto);
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, kAtencao, QStringLiteral("ERRO"));
    return;
  }
  if (!achada) {
    MostrarMensagem(
        AtalhosHub::apelido() + QStringLiteral(", Número: ") + plano.Texto + QStringLiteral(" não foi Encontrado !!!"),
        kAtencao, QStringLiteral("OK"));
    CaixaNumero->setFocus();
    return;
  }
  const QString decimais = h.Decimais.Text;
  if (MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", a Nota de Venda a ser capturada Pertence a [") +
                          achada->Cliente + QStringLiteral("] valor de [") +
                          RotinasNumero::TextoAgrupado(achada->Total, decimais.toInt(), 15) + QStringLiteral("] ?"),
                      kResponda, QStringLiteral("?")) != QLatin1String("SIM"))
    return;
  std::optional<TVendaExpedicao> linha;
  try {
    // The confirmed row is read again by company and number, so `Capturar` works on the full
    // document as it stands now. If it is no longer found, the dialog simply stays open.
    linha = m_estacao->Dados().Documento(achada->Empresa, achada->Numero);
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, kAtencao, QStringLiteral("ERRO"));
    return;
  }
  if (!linha) return;
  m_lista = {*linha};
  preencher();
  if (Capturar(*linha)) accept();
}

void TExpedicaoCapturar::CapturarCaixaSigaClick() {
  const int r = DbgCapturarCaixa->currentRow();
  if (r < 0 || r >= int(m_lista.size())) return;
  if (Capturar(m_lista[size_t(r)])) accept();
}

// Order matters: leftovers of the previous capture are settled using the old `estado` before it is
// overwritten. If sale 100 was captured with items left and 200 is now chosen, 100 is abandoned,
// the local rows are cleared, and only then does 200 become the captured number.
bool TExpedicaoCapturar::Capturar(const TVendaExpedicao& venda) {
  TFormProceda& h = AtalhosHub::hub();
  TExpedicaoDados& dados = m_estacao->Dados();
  TEstadoExpedicao& estado = EstadoExpedicao();
  const std::vector<TItemExpedicao>& itens = m_estacao->Itens();
  try {
    if (!itens.empty()) {
      if (MostrarMensagem(AtalhosHub::apelido() +
                              QStringLiteral(", existem itens pendentes de check na última nota de caixa capturada "
                                             "portanto esta voltará para a lista de notas pendentes sem baixa do que "
                                             "foi entregue. Confirma a operação ?"),
                          kResponda, QStringLiteral("?")) != QLatin1String("SIM")) {
        DbgCapturarCaixa->setFocus();
        return false;
      }
      // A custody document captured again keeps its history.
      if (!estado.CapturouCustodia && !estado.NumeroCapturado.isEmpty())
        dados.Abandonar(itens.front().Empresa, estado.NumeroCapturado);
      dados.LimparItens();
    }
    QString referencia = ReferenciaCapturaExpedicao(venda.Placa, venda.Numero);
    // A new number is drawn only when the sale gives no reference of its own.
    if (referencia.isEmpty())
      referencia = h.ProximoNumero(h.EmpresaPadrao.Text, QStringLiteral("EX"), QStringLiteral("venda"));
    estado.NumeroCapturado = venda.Numero;
    // Stays false until `ReabrirCustodia` has returned; the next capture abandons the previous
    // number only when this is false.
    estado.CapturouCustodia = false;
    h.NumeroDocumento.Text = venda.Numero;
    // A display text that is not a valid dd/MM/yyyy date, such as 31/02/2024, yields an invalid
    // date, and today's is used below.
    const QDate data = QDate::fromString(h.DataDisplay.Text, QStringLiteral("dd/MM/yyyy"));
    const std::optional<TVendaExpedicao> custodia =
        ReferenciaDeCustodia(referencia) ? dados.PorPlacaOuNumero(venda.Empresa, referencia) : std::nullopt;
    // The row found must carry the reference in `Placa`; one matched in another way counts as a
    // new dispatch.
    if (custodia && custodia->Placa == referencia) {
      dados.ReabrirCustodia(venda.Empresa, referencia);
      estado.CapturouCustodia = true;
    } else {
      dados.NovaExpedicao(venda.Empresa, venda.Numero, referencia, m_estacao->NomeUsuario->text(),
                          h.ApelidoUsuario.Text, data.isValid() ? data : QDate::currentDate());
    }
  } catch (const ErroBanco& e) {
    MostrarMensagem(
        AtalhosHub::apelido() + QStringLiteral(", não foi possível capturar a venda, nada foi alterado: ") + e.Mensagem,
        kAtencao, QStringLiteral("ERRO"));
    m_estacao->Recarregar(0);
    return false;
  }
  m_estacao->NomeCliente->setText(QLatin1Char(' ') + venda.Cliente);
  m_estacao->NomeVendedor->setText(QLatin1Char(' ') + venda.Vendedor);
  // The capture is already recorded at this point, so a failure to store the names is ignored and
  // the method still returns true.
  TConsulta cf(&h.VarnelLocal);
  cf.SetSQL(QStringLiteral("update cfbalcao set cliente=:c,vendedor=:v"));
  cf.ParamByName(QStringLiteral("c")) = venda.Cliente;
  cf.ParamByName(QStringLiteral("v")) = venda.Vendedor;
  try {
    cf.ExecSQL();
  } catch (const ErroBanco&) {
  }
  m_estacao->Recarregar(0);
  // `Itens()` reflects the new capture only after `Recarregar`, and `front()` on an empty list
  // would be undefined, hence the test.
  if (!m_estacao->Itens().empty()) {
    const TItemExpedicao& primeiro = m_estacao->Itens().front();
    m_estacao->PnProduto->setText(primeiro.Descricao);
    QFont f = m_estacao->PnCod->font();
    f.setPointSize(18);
    m_estacao->PnCod->setFont(f);
    m_estacao->PnCod->setText(primeiro.CodigoFornecedor);
  }
  m_estacao->TotalItens->clear();
  return true;
}
