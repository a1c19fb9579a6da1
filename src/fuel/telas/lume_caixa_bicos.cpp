// The fuel sale screen's nozzles: the concentrator's poll, the nozzle strip
// and its choice, the pending sales of a nozzle, the nozzle freed after
// payment; and the serial barcode reader.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSerialPort>
#include <QStyle>
#include <QTableWidget>

#include "fuel/dados/bicos_lume.h"
#include "fuel/regras/caixa_lume_regras.h"
#include "fuel/telas/lume_caixa.h"
#include "platform/aplicacao.h"
#include "platform/concentrador.h"
#include "platform/leitor_serial.h"
#include "platform/porta_serial.h"
#include "pos/regras/leitor_caixa.h"
#include "pos/telas/porta_leitor.h"
#include "shared/dados/configuracao.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

using AtalhosHub::apelido;
using AtalhosHub::hub;

bool TLumeCaixa::AbrePortaConcentrador(int porta) { return InicializaSerial(porta); }

// Runs one poll: `CapturarAbastecimentos` reads the concentrator and hands each fuelling to
// `lancar` through the callback, then the occurrences it returns are walked twice. The first walk
// only finds out what to redraw, the second tells the messages, so the screen is already up to
// date when a message box holds the attendant.
void TLumeCaixa::CapturaBicoTimer() {
  // The timer rests while the poll and its messages run.
  CapturaBico.stop();
  // Declared outside the `try` because the code below reads it even when an exception cuts the
  // capture short; the assignment then never happens and the result keeps its initial values.
  TResultadoCaptura r;
  try {
    TBicosLume bicos(hub().VarnelRede);
    r = CapturarAbastecimentos(bicos, PortaConcentrador(Configuracao().Terminal.ConcentradorPorta),
                               [this](const QString& bico, double litros, double valor, const QString& codigo) {
                                 return lancar(bico, QStringLiteral("bomba"), litros, valor, codigo);
                               });
  } catch (const ErroBanco& e) {
    hub().RegistraLog(QStringLiteral("Concentrador"), e.Mensagem);
  } catch (const EAbort&) {
  }
  // Set again at every tick, so a changed `IntervaloCaptura` counts from the next wait.
  CapturaBico.setInterval(IntervaloCaptura);
  if (!r.Comunicou) {
    // Told with the timer still off: no tick runs inside the box's own loop.
    MostrarMensagem(apelido() + QStringLiteral(", não foi possível comunicar com Concentrador. Verifique !!!"), kAtencao,
                    QStringLiteral("OK"));
    // This early return needs its own start; without it one failed communication would end the
    // polling.
    CapturaBico.start();
    return;
  }
  CapturaBico.start();
  // What the poll launched shows at once: the nozzles' pictures, and the
  // pending list of the nozzle on screen when one of them is its.
  bool lancou = false, noBicoMostrado = false;
  for (const TOcorrenciaCaptura& o : r.Ocorrencias) {
    if (o.Ocorrencia != TOcorrenciaCaptura::Tipo::Lancada) continue;
    lancou = true;
    if (o.Bico == EdBico->text().trimmed()) noBicoMostrado = true;
  }
  if (lancou) MontaBico();
  if (noBicoMostrado) {
    // The mark comes before the call because `refrescarBicoMostrado` does nothing without it. With
    // a panel open the mark stays set, and a later call does the reading.
    m_bicoPorRefrescar = true;
    refrescarBicoMostrado();
  }
  // The key that recognises a reading from one poll to the next. Fixed decimals give equal
  // readings equal text: code 12 with 10.5 litres and a value of 60.9 becomes "12|10.500|60.90".
  const auto leitura = [](const TOcorrenciaCaptura& o) {
    return o.Codigo + QLatin1Char('|') + QString::number(o.Litros, 'f', 3) + QLatin1Char('|') +
           QString::number(o.Valor, 'f', 2);
  };
  for (const TOcorrenciaCaptura& o : r.Ocorrencias) {
    if (o.Ocorrencia == TOcorrenciaCaptura::Tipo::Lancada) {
      // Once launched, the reading is forgotten, so the same code, litres and value given back
      // later would be told again.
      m_leiturasAvisadas.removeAll(leitura(o));
      continue;
    }
    // A fuelling given back to the concentrator comes again at every poll:
    // its message once.
    if (o.Devolvida) {
      if (m_leiturasAvisadas.contains(leitura(o))) continue;
      m_leiturasAvisadas << leitura(o);
    }
    // The timer is off while a message is up: no second poll starts.
    CapturaBico.stop();
    MostrarMensagem(apelido() + o.Texto, kAtencao,
                    o.Ocorrencia == TOcorrenciaCaptura::Tipo::Recusada ? QStringLiteral("ERRO") : QStringLiteral("OK"));
    CapturaBico.start();
  }
}

// Updates the items already in the strip and adds or removes none. The picture index is also kept
// in the item's `UserRole`, where `ListaBicosSelectItem` reads it. A database error part-way
// leaves the remaining items with their previous state.
void TLumeCaixa::MontaBico() {
  try {
    TBicosLume bicos(hub().VarnelRede);
    for (int i = 0; i < ListaBicos->count(); ++i) {
      QListWidgetItem* item = ListaBicos->item(i);
      const int figura = FiguraDoBico(bicos.Bico(item->text()).Status);
      item->setData(Qt::UserRole, figura);
      item->setIcon(FiguraBombaLume(figura));
    }
  } catch (const ErroBanco& e) {
    hub().RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
  }
}

void TLumeCaixa::ListaBicosSelectItem(QListWidgetItem* item) {
  if (!item) return;
  try {
    const QString bico = item->text();
    // 1 is the disabled state as `MontaBico` last stored it; the table is not asked again here. An
    // item without a stored state reads as 0, free.
    if (item->data(Qt::UserRole).toInt() == 1)
      MostrarMensagem(apelido() + QStringLiteral(", o bico [") + bico +
                          QStringLiteral("] está definido como desativado na tabela de Bicos. Verifique !!!"),
                      kAtencao, QStringLiteral("OK"), 0, CorMensagem::Vermelho, 0, 0, EdBico);
    // Choosing the nozzle already shown ends here, which keeps the customer, the seller and the
    // selected sale as they are.
    if (EdBico->text() == bico) return;
    NomeCliente->setText(QLatin1Char(' ') + ClientePadrao);
    NomeVendedor->setText(QLatin1Char(' ') +
                          (CaixaOperadorVendedor ? hub().ApelidoUsuario.Text : VendedorPadrao));
    MontaVendaLume(bico);
    // From here on this is the shown nozzle: the poll compares its launches with this field, and
    // the test above compares the next choice with it.
    EdBico->setText(bico);
    BicoFoco->setText(bico);
    // Enter on behalf of the list: asks only for a missing seller.
    QChar enter(QLatin1Char('\r'));
    LumeKeyPress(ListaBicos, enter);
  } catch (const EAbort&) {
  }
}

// Reads the nozzle's pending sales and rebuilds the grid from them. When the reading fails the
// error is logged and the grid keeps its former rows.
void TLumeCaixa::MontaVendaLume(const QString& bico) {
  try {
    Db().AbrirVendasDoBico(bico);
  } catch (const ErroBanco& e) {
    hub().RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
    return;
  }
  TLumeCxDb& db = Db();
  // The grid's own signals stay blocked while it is filled, so that clearing it and selecting a
  // row do not reach the selection's handlers while the loop is moving the data cursor.
  DbgBicos->blockSignals(true);
  DbgBicos->clear();
  DbgBicos->setColumnCount(4);
  DbgBicos->setHorizontalHeaderLabels({QStringLiteral("Bico"), QStringLiteral("Número"), QStringLiteral("Data"),
                                       QStringLiteral("Total")});
  DbgBicos->setRowCount(db.VendaBico.Quantidade());
  int linha = 0;
  // The loop below leaves the cursor past the last record, so its position is noted here and put
  // back afterwards, never below 1: 3 stays 3, 0 becomes 1.
  const int atual = db.VendaBico.Consulta.RecNo();
  for (db.VendaBico.Consulta.First(); !db.VendaBico.Consulta.Eof(); db.VendaBico.Consulta.Next(), ++linha) {
    const TConsulta& q = db.VendaBico.Consulta;
    auto* bicoLinha = new QTableWidgetItem(BicoDaPlaca(q.FieldByName(QStringLiteral("placa")).AsString()));
    // The record number kept in column 0 ties a grid row to its sale. `mostrarLinhaNaVenda`,
    // `selecionarVendaDoBico` and `SetaVendaLumeNegro` find rows or records by it, so it must stay
    // in this column and role.
    bicoLinha->setData(Qt::UserRole, q.FieldByName(QStringLiteral("recno")).AsInteger());
    DbgBicos->setItem(linha, 0, bicoLinha);
    DbgBicos->setItem(linha, 1, new QTableWidgetItem(q.FieldByName(QStringLiteral("numero")).AsString()));
    DbgBicos->setItem(linha, 2,
                      new QTableWidgetItem(q.FieldByName(QStringLiteral("data")).AsDate().toString(QStringLiteral("dd/MM"))));
    auto* total = new QTableWidgetItem(RotinasNumero::TextoAgrupado(q.FieldByName(QStringLiteral("total")).AsFloat(), 2, 15));
    total->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    DbgBicos->setItem(linha, 3, total);
    for (int c = 0; c < 4; ++c) PintarLinhaLume(DbgBicos->item(linha, c), q);
  }
  db.VendaBico.Consulta.SetRecNo(std::max(1, atual));
  DbgBicos->resizeColumnsToContents();
  if (DbgBicos->rowCount() > 0) DbgBicos->selectRow(0);
  DestacarTitulosLume(DbgBicos);
  DbgBicos->blockSignals(false);
}

bool TLumeCaixa::tomarLinhaDaVenda(const TResultadoItemLume& r) {
  TLumeCxDb& db = Db();
  TRegistroEditavel& linhas = db.VendaDetX;
  // `r.Linha` is tested before it is used, and data being edited is left alone: taking a line in
  // or changing the total would disturb what is being typed.
  if (!r.Linha || r.Linha->Eof() || linhas.Editando() || !linhas.Ativo() || db.VendaX.Editando() ||
      db.VendaX.Vazio() || db.VendaX.Texto(QStringLiteral("numero")) != r.Numero)
    return false;
  // The lines held are this sale's, all but the one written, when the write
  // found one line more than they are and the new one last of all.
  qint64 ultimo = 0;
  TConsulta& q = linhas.Consulta;
  if (!q.IsEmpty()) {
    q.Last();
    if (q.FieldByName(QStringLiteral("numero")).AsString() != r.Numero) return false;
    ultimo = q.FieldByName(QStringLiteral("recno")).AsInteger();
  }
  // With two lines held, the last with record 41, a write answering 3 lines, last record 42 and
  // item record 42 passes. Had another line come in between as 42 and ours as 43, the sale would
  // have 4 lines against the 3 expected, and the lines must be read again. `TomarLinha` stands
  // last because it changes the data: it runs only after the other tests pass.
  if (linhas.Quantidade() + 1 != r.LinhasVenda || r.UltimoRecno != r.RecnoItem || ultimo >= r.RecnoItem ||
      !linhas.TomarLinha(*r.Linha))
    return false;
  // As a reading of the lines leaves them: on the first.
  q.First();
  // `mostrarLinhaNaVenda` reads the total back from this header for the grid, so it has to be set
  // before returning true.
  db.VendaX.Consulta.SetValor(QStringLiteral("total"), r.TotalVenda);
  return true;
}

bool TLumeCaixa::mostrarLinhaNaVenda(const TResultadoItemLume& r) {
  TLumeCxDb& db = Db();
  if (db.VendaBico.Vazio() || db.VendaBico.Texto(QStringLiteral("numero")) != r.Numero) return false;
  if (tomarLinhaDaVenda(r)) {
    MostrarVendaPendente(r.Numero, db.VendaBico.Texto(QStringLiteral("vendedor")),
                         db.VendaBico.Texto(QStringLiteral("cliente")), r.TotalVenda);
  } else {
    try {
      db.ScrollBico();
    } catch (const ErroBanco& e) {
      hub().RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
      return false;
    }
  }
  const qint64 recno = db.VendaBico.Recno();
  // Taken from the header, which both ways above leave current, and not from the nozzle's list,
  // which was not read again. The format is the one `MontaVendaLume` uses, so the text comparison
  // below holds.
  const QString texto = RotinasNumero::TextoAgrupado(db.VendaX.Numero(QStringLiteral("total")), 2, 15);
  for (int linha = 0; linha < DbgBicos->rowCount(); ++linha) {
    const QTableWidgetItem* bico = DbgBicos->item(linha, 0);
    QTableWidgetItem* total = DbgBicos->item(linha, 3);
    if (!bico || !total || bico->data(Qt::UserRole).toLongLong() != recno) continue;
    // The list's cell repainted alone: its column widened only when the
    // new total does not fit.
    if (total->text() != texto) {
      total->setText(texto);
      // The space the style leaves beside a cell's text: its focus frame margin plus one pixel, so
      // a margin of 2 gives 3.
      const int margem = DbgBicos->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, DbgBicos) + 1;
      if (!TextoCabeNaColuna(total->font(), texto, margem, DbgBicos->columnWidth(3)))
        DbgBicos->resizeColumnToContents(3);
    }
    return true;
  }
  return false;
}

void TLumeCaixa::selecionarVendaDoBico(const QString& numero) {
  TLumeCxDb& db = Db();
  if (numero.isEmpty() || db.VendaBico.Vazio()) return;
  TConsulta& q = db.VendaBico.Consulta;
  // Finds the sale in two steps, number to record and then record to grid row. Zero means not
  // found; if a number appeared twice, the last one would be taken.
  qint64 recno = 0;
  for (q.First(); !q.Eof(); q.Next())
    if (q.FieldByName(QStringLiteral("numero")).AsString() == numero) recno = q.FieldByName(QStringLiteral("recno")).AsInteger();
  // The search ran the cursor to the end. Back on the first record, it agrees with the row
  // `MontaVendaLume` selects when the number is not in the list.
  q.First();
  if (!recno) return;
  db.VendaBico.IrPara(recno);
  for (int linha = 0; linha < DbgBicos->rowCount(); ++linha) {
    const QTableWidgetItem* item = DbgBicos->item(linha, 0);
    if (!item || item->data(Qt::UserRole).toLongLong() != recno) continue;
    // The data is already on the sale, so the grid follows silently instead of announcing a new
    // choice.
    DbgBicos->blockSignals(true);
    DbgBicos->selectRow(linha);
    DbgBicos->blockSignals(false);
    break;
  }
}

void TLumeCaixa::refrescarBicoMostrado() {
  if (!m_bicoPorRefrescar) return;
  // Leaves with the mark still set, so the refresh is postponed and not lost.
  if ((PnForma && PnForma->isVisible()) || (PnDesconto && PnDesconto->isVisible())) return;
  m_bicoPorRefrescar = false;
  // Noted before the list is rebuilt, because rebuilding selects the first row. If the selected
  // sale has meanwhile left the list, that first row stays selected.
  const QString numero = NumeroVenda();
  MontaVendaLume(EdBico->text().trimmed());
  selecionarVendaDoBico(numero);
}

void TLumeCaixa::SetaVendaLumeNegro() {
  TLumeCxDb& db = Db();
  const QTableWidgetItem* item = DbgBicos->item(DbgBicos->currentRow(), 0);
  // The tests run in order: no current row, an empty list or a record that is no longer there each
  // lead to `ScrollBico`; otherwise `IrPara` has already moved to the chosen sale.
  if (!item || db.VendaBico.Vazio() || !db.VendaBico.IrPara(item->data(Qt::UserRole).toLongLong())) db.ScrollBico();
}

// ---------------------------------------------------------------------------
// The barcode reader

bool TLumeCaixa::abrirPortaLeitorSerial() {
  // Read from the local database at every opening, so a changed port is used the next time the
  // reader is opened.
  const QString porta =
      hub().ValorSqlSeguro(QStringLiteral("select leitorporta from configgrl limit 0,1"), &hub().VarnelLocal);
  // Created once and kept; later openings reuse the same reader with the port just read.
  if (!LeitorSerialThread)
    LeitorSerialThread = new TMultlinha(
        [this](const QString& texto) {
          // The code in the entry field, entered as its Enter would.
          DEntrada->setText(texto.trimmed());
          QChar enter(QLatin1Char('\r'));
          // The reader calls this on its own, with no key handler above to take an `EAbort`, so a
          // refused entry has to end here.
          try {
            DEntradaKeyPress(enter);
          } catch (const EAbort&) {
          }
        },
        this);
  if (LeitorSerialThread->Abrir(porta)) return true;
  MostrarMensagem(QStringLiteral("Um outro programa já está usando a porta, ou a mesma não existe!"), kAtencao,
                  QStringLiteral("OK"));
  return false;
}

void TLumeCaixa::fecharPortaLeitorSerial() {
  if (LeitorSerialThread) LeitorSerialThread->Fechar();
}

void TLumeCaixa::abrirComPort1(const QString& porta, const QString& velocidade, const QString& bits,
                               const QString& paradas) {
  ComPort1 = AjustarPortaLeitor(ComPort1, this, porta, velocidade, bits, paradas, [this] { ComPort1RxChar(); });
  // A newly opened port starts a new pair, whatever half was left from before.
  m_marcaParLeitor = false;
  if (!ComPort1->open(QIODevice::ReadOnly))
    MostrarMensagem(apelido() + QStringLiteral(", não foi possível abrir a porta [") + porta + QStringLiteral("]: ") +
                        ComPort1->errorString(),
                    kAtencao, QStringLiteral("ERRO"));
}

void TLumeCaixa::ComPort1RxChar() {
  if (!ComPort1) return;
  const QString lido = QString::fromLatin1(ComPort1->readAll());
  // Each reception is joined to what the field already holds. If the first brings "7891" and the
  // second "0001", and the filter keeps every digit, the field holds "78910001" when Enter is
  // simulated.
  DEntrada->setText(RotinasTexto::TiraEspacos(TextoLidoLeitor(DEntrada->text() + lido)));
  // Every second reception enters the code.
  if (!m_marcaParLeitor) {
    m_marcaParLeitor = true;
    return;
  }
  // Cleared before the entry runs, so that even when the entry aborts, the next reception counts
  // as the first of a new pair.
  m_marcaParLeitor = false;
  QChar enter(QLatin1Char('\r'));
  try {
    DEntradaKeyPress(enter);
  } catch (const EAbort&) {
  }
}
