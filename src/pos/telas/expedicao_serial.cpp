// The dispatch station's serial panel: each unit of a product bought with
// serial numbers is delivered by typing its serial.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include "pos/regras/expedicao_regras.h"
#include "pos/telas/expedicao.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"

namespace {

// Shows the reason and puts the cursor back in the field. The typed serial is left there so that
// the operator can correct it.
void recusaSerialExpedicao(QLineEdit* campo, const QString& texto) {
  MostrarMensagem(AtalhosHub::apelido() + texto, kAtencao, QStringLiteral("ERRO"));
  campo->setFocus();
}

}  // namespace

// Opens the panel for the current item. The working list of serials is refilled from storage
// first; if that fails the panel stays closed.
void TExpedicao::BtSerieClick() {
  const int r = LinhaAtual();
  if (r < 0) {
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", não existe nota de expedição para lançar serial !!!"),
                    kAtencao, QStringLiteral("ERRO"));
    DbgVenda->setFocus();
    return;
  }
  const TItemExpedicao& item = m_itens[size_t(r)];
  try {
    // Clearing comes before preloading, so serials left from another item or from an interrupted
    // session are not mixed with this item's.
    m_dados.LimparSeriais();
    m_dados.PreCarregarSeriais(item.Empresa, EstadoExpedicao().NumeroCapturado, item.Codigo);
  } catch (const ErroBanco& e) {
    avisarFalha(QStringLiteral("ler os seriais"), e.Mensagem);
    return;
  }
  CodigoSerial->clear();
  SerialProduto->setText(item.Descricao);
  AtalhosHub::hub().CentralizaPainel(PnSerie, CodigoSerial, width(), height(), true);
  PnSerie->raise();
  TotalSerial();
}

// Rereads the working serials and redraws the grid and both counters. It has to run after each
// change to the list, because the key handler uses m_seriais for its duplicate test and
// SerialLancar for its limit. A failed read shows an empty grid, not stale rows.
void TExpedicao::TotalSerial() {
  try {
    m_seriais = m_dados.Seriais();
  } catch (const ErroBanco&) {
    m_seriais.clear();
  }
  DbgSerie->setRowCount(int(m_seriais.size()));
  for (int i = 0; i < int(m_seriais.size()); ++i) {
    auto* c = new QTableWidgetItem(m_seriais[size_t(i)].Serial);
    c->setBackground(Qt::white);
    c->setForeground(Qt::black);
    DbgSerie->setItem(i, 0, c);
  }
  const int r = LinhaAtual();
  const double qtde = r < 0 ? 0 : m_itens[size_t(r)].Qtde;
  SerialTotal->setText(RotinasNumero::TextoGeral(qtde));
  // What is still to be entered: quantity 3 with 2 serials listed shows 1, and the third serial
  // brings it to 0, at which point the key handler accepts no more.
  SerialLancar->setText(RotinasNumero::TextoGeral(qtde - double(m_seriais.size())));
}

// Escape leaves the panel, Enter tries to add the typed serial, and other keys are ignored here.
// The checks run in order and the first that fails ends the attempt with nothing stored.
void TExpedicao::CodigoSerialKeyPress(QChar tecla) {
  if (tecla == QChar(0x1b)) {
    SerieSairClick();
    return;
  }
  if (tecla != QLatin1Char('\r')) return;
  const int r = LinhaAtual();
  if (r < 0) return;
  const TItemExpedicao item = m_itens[size_t(r)];
  const QString serial = CodigoSerial->text().trimmed();
  if (serial.isEmpty()) return;
  // An exchange item skips the quantity limit and the stock check below, but its serial must still
  // come from a purchase and must not be repeated.
  const bool troca = ItemDeTroca(item.Detalhada);
  const TEstadoExpedicao& estado = EstadoExpedicao();
  try {
    if (!troca && RotinasNumero::TextoParaInteiro(SerialLancar->text()) == 0) {
      recusaSerialExpedicao(CodigoSerial,
                            QStringLiteral(", o máximo de seriais que podem ser lançado para o produto [") +
                                item.Descricao + QStringLiteral("]  é [") + RotinasNumero::TextoGeral(item.Qtde) +
                                QStringLiteral("] "));
      return;
    }
    if (!m_dados.SerialDeCompra(item.Codigo, serial)) {
      recusaSerialExpedicao(CodigoSerial, QStringLiteral(", não existe serial de compra disponível para o produto [") +
                                              item.Codigo + QStringLiteral("] serial [") + serial + QLatin1Char(']'));
      return;
    }
    if (!troca && !m_dados.SerialEmEstoque(item.Codigo, serial)) {
      recusaSerialExpedicao(CodigoSerial, QStringLiteral(", não existe serial disponível para o uso [") + item.Codigo +
                                              QStringLiteral("] serial [") + serial + QLatin1Char(']'));
      return;
    }
    // Compared with the list as TotalSerial last read it; both the product code and the serial
    // must be equal to count as a repeat.
    for (const TSerialExpedicao& s : m_seriais)
      if (s.Codigo == item.Codigo && s.Serial == serial) {
        recusaSerialExpedicao(
            CodigoSerial, QStringLiteral(", serial já está sendo utilizado nesta expedição, impossível duplicar !!!"));
        return;
      }
    TSerialExpedicao novo;
    novo.Serial = serial;
    novo.Codigo = item.Codigo;
    novo.Empresa = CbEmpresaExpedicao->isVisible() ? CbEmpresaExpedicao->currentText() : QString();
    // An exchange item's serial is filed under the number that NumeroPorPlaca finds for the
    // captured document, other serials under the captured number itself.
    novo.Numero = troca ? m_dados.NumeroPorPlaca(estado.NumeroCapturado, AtalhosHub::hub().EmpresaPadrao.Text)
                        : estado.NumeroCapturado;
    m_dados.AdicionarSerial(novo);
  } catch (const ErroBanco& e) {
    avisarFalha(QStringLiteral("lançar o serial"), e.Mensagem);
    return;
  }
  // Reached only after the serial is stored: the field is emptied for the next one and the
  // counters are brought up to date.
  CodigoSerial->clear();
  TotalSerial();
}

// Transfers the working serials to the current item. If saving fails, the panel stays open with
// its list intact so that the operator can try again.
void TExpedicao::SigaSerialClick() {
  if (m_seriais.empty()) {
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", não existem seriais para transferir, Verifique !!!"),
                    kAtencao, QStringLiteral("OK"));
    CodigoSerial->setFocus();
    return;
  }
  const int r = LinhaAtual();
  if (r < 0) return;
  try {
    m_dados.GravarSeriais(m_itens[size_t(r)]);
  } catch (const ErroBanco& e) {
    avisarFalha(QStringLiteral("gravar os seriais"), e.Mensagem);
    CodigoSerial->setFocus();
    return;
  }
  // The order matters: fecharSerial wipes the working list, so it may run only after GravarSeriais
  // has succeeded.
  Recarregar(r);
  fecharSerial();
}

void TExpedicao::SerieExcluirClick() {
  // Grid row i shows m_seriais[i], as filled by TotalSerial, so the row number serves directly as
  // index; the range test covers an empty grid with no current row.
  const int r = DbgSerie->currentRow();
  if (r < 0 || r >= int(m_seriais.size())) return;
  const TSerialExpedicao s = m_seriais[size_t(r)];
  // An asterisk marks a serial already posted to the sale, which cannot be removed from this
  // panel.
  if (s.Lancado == QLatin1String("*")) {
    MostrarMensagem(QStringLiteral("Não é possível excluir um Serial já lançado na Venda, será necessário fazer a "
                                   "exclusão pela movimentação de Estoque !!!"),
                    kAtencao, QStringLiteral("ERRO"));
  } else if (MostrarMensagem(QStringLiteral("Deseja realmente excluir o Serial [ ") + s.Serial + QStringLiteral(" ] ?"),
                             kResponda, QStringLiteral("?")) == QLatin1String("SIM")) {
    try {
      m_dados.ExcluirSerial(s.Recno);
    } catch (const ErroBanco& e) {
      avisarFalha(QStringLiteral("excluir o serial"), e.Mensagem);
    }
    // Runs after a failed deletion as well, so the grid shows what is really stored.
    TotalSerial();
  }
  CodigoSerial->setFocus();
}

void TExpedicao::SerieSairClick() {
  // A blank Lancado means entered but not yet transferred. Only such serials would be lost on
  // leaving, so an empty list, or one with nothing but marked serials, closes without a question.
  const bool digitados = std::any_of(m_seriais.begin(), m_seriais.end(),
                                     [](const TSerialExpedicao& s) { return s.Lancado.trimmed().isEmpty(); });
  if (digitados &&
      MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", os seriais ainda não foram transferidos se você sair "
                                                             "agora todos serão apagados, confirma ?"),
                      kResponda, QStringLiteral("?")) != QLatin1String("SIM")) {
    CodigoSerial->setFocus();
    return;
  }
  fecharSerial();
}

// Shared ending for transfer and exit. An error while clearing is passed over because BtSerieClick
// clears again, and reports failure, before the panel is next used.
void TExpedicao::fecharSerial() {
  try {
    m_dados.LimparSeriais();
  } catch (const ErroBanco&) {
  }
  m_seriais.clear();
  PnSerie->hide();
  PnCodigoFabrica->hide();
  DEntrada->setFocus();
}
