// The movement form's keyboard, double clicks, search windows and hover
// pictures: the form reads the focused control into the key rules
// (stock/regras/teclas_movimento.h) and runs what they answer.
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include "platform/banco.h"
#include "platform/aplicacao.h"
#include "schema/carga_configuracao.h"
#include "shared/escrita_rede.h"
#include "shared/janelas_comum.h"
#include "shared/janelas_botoes.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_data.h"
#include "shared/variaveis.h"
#include "shared/vizinhos.h"
#include "shared/rotinas_numero.h"
#include "stock/dados/consignacao_dados.h"
#include "stock/regras/itens_movimento.h"
#include "stock/regras/teclas_movimento.h"
#include "stock/telas/estoque_escolher_preco.h"
#include "stock/telas/estoque_saida.h"
#include "stock/telas/estoque_saida_colunas.h"
#include "stock/telas/grade_documentos.h"

using namespace RegrasTeclasMovimento;

namespace {
using AtalhosHub::hub;
using AtalhosHub::apelido;

// One business write through the list's data class; false (after the
// message) when it failed and was undone.
template <class F>
bool escrever(F&& passo) {
  // The data class is built on the connection of the running write and its commands go through
  // escrita.Executar, so whatever passo does belongs to that one write. Only ErroBanco is turned
  // into a message and false here; any other exception goes on to the caller.
  try {
    return RepetirEscrita([&](EscritaRede& escrita) {
      TListaMovimentoDados d(escrita.Conexao(), [&escrita](TConsulta& c) { escrita.Executar(c); });
      passo(d);
      return true;
    });
  } catch (const ErroBanco& e) {
    MostrarMensagem(apelido() + QStringLiteral(", ") + e.Mensagem, QStringLiteral("Atenção"), QStringLiteral("ERRO"));
    return false;
  }
}

// The first match wins and the item columns are searched first, so a field name found in both
// lists gets the item grid's answer. A name in neither list is not decimal.
bool colunaDecimal(const QString& campo) {
  for (const ColunaGrade& c : ColunasItens())
    if (campo == QLatin1String(c.Campo)) return c.Formato != ColunaGrade::Texto;
  // In the document list a date column is left out as well as the text ones, so a dot typed there
  // is not handled as a decimal mark.
  for (const ColunaGrade& c : ColunasDocumento())
    if (campo == QLatin1String(c.Campo)) return c.Formato != ColunaGrade::Texto && c.Formato != ColunaGrade::Data;
  return false;
}
}  // namespace

// --- event routing ---------------------------------------------------------------

bool TEstoqueSaida::eventFilter(QObject* objeto, QEvent* evento) {
  auto* w = qobject_cast<QWidget*>(objeto);
  // A table's mouse events arrive on its viewport, not on the table. Swapping the viewport for its
  // parent lets every comparison below name the grid itself.
  if (w && (w == DbgVenda->viewport() || w == DbgVendaDetalhe->viewport())) w = w->parentWidget();
  if (!w) return QWidget::eventFilter(objeto, evento);
  try {
    switch (evento->type()) {
      case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(evento);
        // The key goes first to AtalhoDawn, which knows keys and modifiers, and only if it answers
        // false does its character go to AtalhoPress. True at either stage ends the event, so Qt
        // does not act on the key too.
        if (AtalhoDawn(w, k->key(), k->modifiers())) return true;
        // Arrows, function keys and the like carry no text, so AtalhoPress would have nothing to
        // judge; they keep Qt's own handling.
        if (k->text().isEmpty()) break;
        const QChar digitado = k->text().at(0);
        if (recusarCampoTravado(w, digitado)) return true;
        const QChar tecla = AtalhoPress(w, digitado);
        // AtalhoPress answers in three ways: a null character means the key was consumed, the same
        // character means Qt should type it, and a different one takes the place of what was
        // typed.
        if (tecla.isNull()) return true;
        if (tecla != digitado) {
          // insert() puts the replacement at the cursor and over a selection, as typing would. The
          // true that follows keeps the original character from being typed after it.
          if (auto* e = qobject_cast<QLineEdit*>(w)) e->insert(QString(tecla));
          return true;
        }
        break;
      }
      case QEvent::FocusIn:
        if (w == DbgVendaDetalhe) {
          DbgVendaDetalheEnter();
        } else if (w == DbgVenda) {
          // The mode is "1" for the document, set here and by the footer fields below, and "2"
          // when Enter in the item grid starts a new line.
          ModoEdicao = QStringLiteral("1");
          DbgVendaEnter();
        } else if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w)) {
          // Entry fields take the entry colour while focused.
          w->setProperty("estiloAntes", w->styleSheet());
          // The style in force was kept in the estiloAntes property just before this, because
          // setting the entry colour replaces the widget's whole style sheet.
          w->setStyleSheet(QStringLiteral("background: rgb(255,255,128);"));
          // These footer fields belong to the document and not to a line, so focusing one of them
          // sets the same mode as entering the document list.
          if (w == MemoVenda || w == DbFrete || w == DbIcmsFrete || w == DbImportacao || w == DbAcrescimo ||
              w == DescontoTotal)
            ModoEdicao = QStringLiteral("1");
        }
        break;
      case QEvent::FocusOut:
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w)) CorSaida(w);
        // A discount left without Enter goes through its rule; a box or another
        // window taking the focus does not leave the field.
        if ((w == EdDesconto || w == EdVlDesconto) && !m_aplicandoCampo) {
          // For a discount, true from aplicarCampoDigitado means either that the value was refused
          // or that the line was let go. ItemEditando tells them apart: the focus is pulled back
          // only while the line is still open. The m_aplicandoCampo test above skips focus changes
          // made by the rule itself, which would otherwise apply the field a second time.
          const auto razao = static_cast<QFocusEvent*>(evento)->reason();
          if (razao != Qt::ActiveWindowFocusReason && razao != Qt::PopupFocusReason && aplicarCampoDigitado(w) &&
              Arq && Arq->ItemEditando)
            w->setFocus();
        }
        break;
      case QEvent::MouseMove:
        BotaoMove(w);
        break;
      case QEvent::MouseButtonPress:
        // The right button asks for help under the widget's object name, so renaming a widget
        // changes the help topic it asks for. The press is consumed, but only when FormProceda
        // exists.
        if (static_cast<QMouseEvent*>(evento)->button() == Qt::RightButton && FormProceda) {
          hub().ChamaAjuda(w->objectName());
          return true;
        }
        // These presses open the calendars of the filter's two dates. Unlike the right button's
        // help, they are not consumed and go on to the widget.
        if (w == Lab01) Lab01Click();
        if (w == Lab02) Lab02Click();
        break;
      default:
        break;
    }
  } catch (const EAbort&) {
    // A refusal told the user and put the focus where it belongs.
    return true;
  }
  return QWidget::eventFilter(objeto, evento);
}

// --- key-down ---------------------------------------------------------------------

bool TEstoqueSaida::AtalhoDawn(QWidget* sender, int tecla, Qt::KeyboardModifiers shift) {
  // Masking leaves out flags such as the keypad one, so the exact comparisons below still match:
  // Ctrl+Delete on the numeric keypad is swallowed like the ordinary one, while Ctrl+Shift+Delete
  // is a different combination and passes.
  const Qt::KeyboardModifiers mods = shift & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
  ReiniciarTempoFilme();
  // 1.
  if (tecla == Qt::Key_Delete && mods == Qt::ControlModifier) return true;
  // 2.
  if (tecla == Qt::Key_F1) {
    // F1 is consumed even when there is no FormProceda to show the help, so it does nothing else
    // in that case.
    if (FormProceda) hub().ChamaAjuda(QStringLiteral("COMOUSAR"));
    return true;
  }
  const bool grade = sender == DbgVenda || sender == DbgVendaDetalhe;
  // True while a new document or a new line is pending. An existing one being changed does not
  // count, which matters for the Up key below.
  const bool inserindo = Arq && (Arq->Inserindo || Arq->ItemInserindo);
  // 3.
  if (!(mods & Qt::AltModifier)) {
    // With the include button disabled, Insert is not consumed here and goes on through the
    // remaining rules.
    if (tecla == Qt::Key_Insert && BtIncluir->isEnabled()) {
      IncluirClick();
      return true;
    }
    // Up gives up a document or line that is still being inserted, whichever watched control has
    // the focus. At other times the arrow keeps its normal movement.
    if (tecla == Qt::Key_Up && inserindo) {
      CancelarClick();
      return true;
    }
  }
  // 4.
  if (mods == Qt::AltModifier && tecla >= Qt::Key_A && tecla <= Qt::Key_Z) {
    // Alt+F bills consigned goods into the current document.
    if (tecla == Qt::Key_F) {
      FaturamentoClick();
      return true;
    }
    // Qt numbers Key_A to Key_Z like the capital letters, so the key code converts straight into
    // the letter that BotaoDoAtalho looks up. FiltroOff is answered by calling its method
    // directly, without going through a button.
    const QString nome = BotaoDoAtalho(QChar(tecla));
    if (nome == QStringLiteral("FiltroOff")) {
      FiltroOffClick();
      return true;
    }
    // A letter works only while its button is both enabled and showing, so the keyboard cannot
    // reach an action the form has hidden. Otherwise the key ends at the discard below.
    if (TBotaoImagem* b = Botao(nome); b && b->isEnabled() && !b->isHidden()) {
      b->click();
      return true;
    }
    // An Alt letter of no button here is discarded: never typed into the
    // field or cell that has the focus.
    return true;
  }
  const bool travado = ConfigTipo.Trava == QStringLiteral("trava");
  // 5.
  if (sender == DbgVendaDetalhe) {
    // Leaving here skips F2 and also the F3 and F4 searches further down, so in a locked kind of
    // movement this grid starts none of them from the keyboard. The answer is still false, so the
    // key's character goes on to AtalhoPress.
    if (travado) return false;
    // Down is swallowed while a new line is pending, so the arrow cannot move the grid to another
    // row and leave that line behind.
    if (tecla == Qt::Key_Down && Arq && Arq->ItemInserindo) return true;
    // F2 opens the selected line in the entry line below the grid (the last
    // one when none is selected, as after a line is saved); the cursor goes
    // to its quantity only when a line opened.
    if (tecla == Qt::Key_F2) {
      // With five rows and no current one, rowCount() - 1 opens row 4, the last; an empty grid
      // gives -1. A current row takes precedence over both.
      const int linha = DbgVendaDetalhe->currentRow() >= 0 ? DbgVendaDetalhe->currentRow()
                                                            : DbgVendaDetalhe->rowCount() - 1;
      if (EditarItem(linha)) EdQtde->setFocus();
      return true;
    }
  }
  if (sender == DbgVenda) {
    if (travado) return false;
    if (CampoDocumento(DbgVenda->currentColumn()) == QStringLiteral("total") &&
        (tecla == Qt::Key_Return || tecla == Qt::Key_Enter)) {
      // Enter on the total column is settled here at key-down, so the Enter rule of AtalhoPress
      // sees this column only when the kind is locked. The document is saved only if it was being
      // edited or inserted, but the focus goes to the lines either way.
      if (Arq && (Arq->Editando || Arq->Inserindo)) GravarClick();
      irParaLinhas();
      return true;
    }
  }
  // 6.
  if (sender == DbgRecPag && tecla == Qt::Key_Tab) {
    // The Tab is consumed after the focus is moved by hand; left to Qt, it would move the focus
    // once more.
    DbgVenda->setFocus();
    return true;
  }
  // 7-11.
  if ((tecla == Qt::Key_F3 || tecla == Qt::Key_F4) && grade) {
    executarBusca(sender, tecla == Qt::Key_F4);
    return true;
  }
  // The entry line below the item grid edits the line's columns: its code,
  // description, unit and lot fields search as their columns do.
  if (tecla == Qt::Key_F3 || tecla == Qt::Key_F4) {
    // An empty name means the sender is none of the four entry fields, and the key goes on to the
    // header's fields below. The name takes the place of the grid's current column inside
    // executarBusca, which may be on something unrelated.
    const QString campo = sender == EdCodigo      ? QStringLiteral("codigo")
                          : sender == EdDescricao ? QStringLiteral("descricao")
                          : sender == EdUnidade   ? QStringLiteral("unidade")
                          : sender == EdLote      ? QStringLiteral("lote")
                                                  : QString();
    if (!campo.isEmpty()) {
      executarBusca(DbgVendaDetalhe, tecla == Qt::Key_F4, campo);
      return true;
    }
  }
  // The header's party and seller fields search as their list columns do
  // (their labels read "Cliente [ F3 ]", "Fornecedor [ F3 ]", "Func [F3] Rev [F4]").
  if ((tecla == Qt::Key_F3 || tecla == Qt::Key_F4) && (sender == EdCliente || sender == EdVendedor)) {
    executarBusca(DbgVenda, tecla == Qt::Key_F4,
                  sender == EdCliente ? QStringLiteral("cliente") : QStringLiteral("vendedor"));
    return true;
  }
  // 12.
  if ((tecla == Qt::Key_F11 || tecla == Qt::Key_F12) && sender == DescontoTotal && Arq && FormProceda) {
    Aviso(QStringLiteral("Calculando Margem de Lucro !!!!"));
    // Text that is not a number converts to 0 and a negative value is raised to 0, so the
    // recalculation never gets a negative number of decimals.
    const int decimais = std::max(0, hub().Decimais.Text.toInt());
    // The result is not looked at because escrever has already told the user of a failure. Either
    // way the grid returns to its first cell and the notice is cleared.
    escrever([this, decimais](TListaMovimentoDados& d) {
      d.RecalcularMargens(TabelaDet, Arq->Venda.Empresa, Arq->Venda.Numero, decimais);
    });
    if (DbgVendaDetalhe->rowCount() > 0) DbgVendaDetalhe->setCurrentCell(0, 0);
    Aviso(QString());
    return true;
  }
  return false;
}

// --- key-press --------------------------------------------------------------------

// A character typed into the entry line's price, unit or description while
// the kind keeps it (the fiscal version's rule, or a user without the
// right to change the price) is refused with its reason, not dropped
// without a word.
bool TEstoqueSaida::recusarCampoTravado(QWidget* campo, QChar digitado) {
  auto* e = qobject_cast<QLineEdit*>(campo);
  // Only printable characters are refused, so Enter, Esc and Backspace pass on to the other rules
  // even in a locked field. With no line being added or changed there is nothing to explain and
  // the key passes too.
  if (!e || !e->isReadOnly() || !digitado.isPrint() || !Arq || !(Arq->ItemEditando || Arq->ItemInserindo)) return false;
  if (e != EdPreco && e != EdUnidade && e != EdDescricao) return false;
  const QString quem = FormProceda ? FormProceda->ApelidoUsuario.Text : QString();
  // This picks between the two reasons. The missing right is given only for the price, and only
  // when the column itself is not marked read-only; if it is, the fiscal reason wins. A column
  // with no entry in EstadoItens, or with no value set, counts as not read-only.
  const bool semDireito = e == EdPreco && !PodeAlterarValorTipo &&
                          !EstadoItens.value(QStringLiteral("precovenda")).SomenteLeitura.value_or(false);
  MostrarMensagem(quem + (semDireito ? QStringLiteral(" você não tem direito de alterar o preço neste tipo de movimento, "
                                                       "consulte o administrador de direitos do sistema.")
                                     : QStringLiteral(" esse campo não pode ser alterado por imposições fiscais: o "
                                                      "produto vai como está no seu cadastro !!!")),
                  QStringLiteral("Atenção !!!"), QStringLiteral("OK"));
  e->setFocus();
  return true;
}

// The order of the rules matters. The open panels are asked before the grids and the general Enter
// and Esc rules, so those keys act on the panel and do not also save a line or leave the form.
QChar TEstoqueSaida::AtalhoPress(QWidget* sender, QChar tecla) {
  const QChar nulo;
  // 1.
  if (tecla == QLatin1Char('&') && (sender == FuncionarioFiltro || sender == EmpresaFiltro)) {
    // The ampersand takes either filter list back to its first entry and is never typed. The cast
    // relies on both senders being combo boxes; an empty list is left as it is.
    auto* lista = static_cast<QComboBox*>(sender);
    if (lista->count() > 0) lista->setCurrentIndex(0);
    return nulo;
  }
  const bool esc = tecla == QChar(0x1b);
  const bool enter = tecla == QLatin1Char('\r') || tecla == QLatin1Char('\n');
  // 3.
  if (esc && !PnFiltro->isHidden()) {
    // While the filter panel shows, Esc closes it from whatever control has the focus, ahead of
    // every other panel.
    SaidaObjetosClick();
    return nulo;
  }
  // The print panel: Enter prints in the selected model, Esc leaves.
  if (PnImprimir && !PnImprimir->isHidden() && (esc ? PnImprimir->isAncestorOf(sender) : enter)) {
    // The two keys are not alike: Esc counts only when the focus is inside the print panel, while
    // Enter prints from any watched control as long as the panel is showing.
    if (esc)
      SaidaImprimirClick();
    else
      SigaImprimirClick();
    return nulo;
  }
  // The freight, billing and cancelling panels: Enter runs their field, Esc leaves.
  if ((enter || esc) && PnFrete->isAncestorOf(sender)) {
    // Enter walks from field to field and runs the freight only on HistoricoFrete, so a field
    // added after it would not be reached by Enter.
    if (esc)
      SaidaFreteClick();
    else if (sender == HistoricoFrete)
      SigaFreteClick();
    else
      focusNextChild();
    return nulo;
  }
  if ((enter || esc) && PnFaturamento->isAncestorOf(sender)) {
    // Enter loads the consignment or searches, depending on the field: BuscaFaturamento gets 3 for
    // a description and 2 for a code. On any other control of the panel the key is handed back
    // untouched, and the general Enter rule further down does not see it.
    if (esc)
      FaturamentoSaidaClick();
    else if (sender == EdConsignacao)
      CarregarConsignacao(EdConsignacao->text());
    else if (sender == BuscaDescricao)
      BuscaFaturamento(BuscaDescricao->text(), 3);
    else if (sender == BuscaCodigo)
      BuscaFaturamento(BuscaCodigo->text(), 2);
    else if (sender == DbgFaturamento && enter)
      DbgKitKeyPress();
    else
      return tecla;
    return nulo;
  }
  if (esc && PnCancelarNota->isAncestorOf(sender)) {
    // Only Esc is taken for this panel; Enter pressed inside it goes on to the general rule, which
    // moves to the next field.
    SaidaCancelamentoNotaClick();
    return nulo;
  }
  // 4. Decimal keys.
  if (tecla == QLatin1Char('.') || tecla == QLatin1Char(',')) {
    bool item = false, decimal = false;
    if (sender == DbgVendaDetalhe) {
      const int c = DbgVendaDetalhe->currentColumn();
      // With no current cell the column is -1, and a column may have no header item, so both are
      // checked before the title is read.
      const QTableWidgetItem* titulo = c >= 0 ? DbgVendaDetalhe->horizontalHeaderItem(c) : nullptr;
      item = titulo && titulo->text() == QStringLiteral("Ítem");
      decimal = colunaDecimal(CampoItem(c));
    } else if (sender == DbgVenda) {
      decimal = colunaDecimal(CampoDocumento(DbgVenda->currentColumn()));
    } else {
      // The footer edits and the entry line's quantity and price.
      decimal = sender == DbAcrescimo || sender == DescontoTotal || sender == DbFrete || sender == DbIcmsFrete ||
                sender == DbImportacao || sender == EdQtde || sender == EdPreco || sender == EdDesconto ||
                sender == EdVlDesconto;
    }
    // A dot or comma always ends here, with TrocaDecimal deciding from the two flags. If it
    // answers with another character, eventFilter inserts that one in place of the typed one.
    return TrocaDecimal(tecla, item, decimal);
  }
  // 5.
  if (esc && (sender == DbgVenda || sender == DbgVendaDetalhe) && Arq && !Arq->Editando && !Arq->Inserindo &&
      !Arq->ItemEditando) {
    // Esc on a grid leaves the form only when neither the document nor a line is in edit. With
    // something pending it drops to the last rule, which swallows it, so unsaved typing is not
    // abandoned by one key.
    SaidaGeralClick();
    return nulo;
  }
  // 6.
  if (enter) {
    if (sender == DbgVenda) {
      // The rule is given the column and the column count and answers whether there is a column to
      // move to; otherwise Enter goes down to the item grid.
      if (EnterDocumentos(DbgVenda->currentColumn(), DbgVenda->columnCount()) == AcaoEnter::ProximaColuna) {
        DbgVenda->setCurrentCell(DbgVenda->currentRow(), DbgVenda->currentColumn() + 1);
      } else {
        irParaLinhas();
      }
      return nulo;
    }
    if (sender == DbgVendaDetalhe) {
      const int c = DbgVendaDetalhe->currentColumn();
      // A line just started and still without a description is the case in which Enter may drop
      // it. The text is read from the entry field, not from the record, so what has been typed but
      // not yet applied counts.
      const bool vazia = Arq && Arq->ItemInserindo && EdDescricao->text().trimmed().isEmpty();
      const bool paga = FormProceda && hub().TemDireito(QStringLiteral("VendaMudaVendaPaga"));
      switch (EnterItens(CampoItem(c), vazia, c, DbgVendaDetalhe->columnCount(), Arq && !Arq->RecPag.isEmpty(),
                         paga)) {
        case AcaoEnter::CancelarLinha:
          // The line is cancelled before the focus moves on to the footer, which starts at the
          // freight field, or at DbAcrescimo when freight is hidden.
          Arq->CancelarItem();
          (DbFrete->isHidden() ? DbAcrescimo : DbFrete)->setFocus();
          break;
        case AcaoEnter::ProximaColuna:
          // With no current row, -1 is raised to 0, so the move lands on the first row.
          DbgVendaDetalhe->setCurrentCell(std::max(0, DbgVendaDetalhe->currentRow()), c + 1);
          break;
        case AcaoEnter::NovaLinha:
          // The mode is set before IncluirClick, so that the lines' mode is already in force when
          // the insertion starts.
          ModoEdicao = QStringLiteral("2");
          IncluirClick();
          break;
        default:
          break;
      }
      return nulo;
    }
    if (sender == DescontoTotal) {
      DbgVenda->setFocus();
      return nulo;
    }
    // Enter in the two memo fields is left alone and reaches the end as an ordinary key, so it
    // breaks the line of text. In every other field it applies the value and moves on.
    if (sender != MemoVenda && sender->objectName() != QStringLiteral("MemoDetalhe")) {
      // True means the rule has already settled where the focus goes, so nothing here may move it.
      if (aplicarCampoDigitado(sender)) return nulo;
      // On the price, aplicarCampoDigitado has just passed the text to TotalProduto and answered
      // false, which is what lets the save follow in the same key press.
      if (sender == EdLote || sender == EdPreco) {
        // The entry line ends with its last field: the line is saved.
        GravarItemClick();
        DbgVendaDetalhe->setFocus();
      } else {
        focusNextChild();
      }
      return nulo;
    }
  }
  // 7.
  if (esc) return nulo;
  return tecla;
}

void TEstoqueSaida::irParaLinhas() {
  // An empty grid gets the focus but no current cell.
  DbgVendaDetalhe->setFocus();
  if (DbgVendaDetalhe->rowCount() > 0) DbgVendaDetalhe->setCurrentCell(0, 0);
}

// --- the rules of the typed fields ----------------------------------------------------

bool TEstoqueSaida::aplicarCampoDigitado(QWidget* campo) {
  // True means the caller must leave the focus alone: the value was refused, or the focus has
  // already been placed. False means there was nothing to apply or the value was accepted, and the
  // caller may go on. A call made while another is running answers false at once.
  if (!Arq || m_aplicandoCampo) return false;
  // The flag returns to its former value on every way out, including an EAbort thrown by a rule;
  // left set, it would stop every later field from being applied.
  const QScopedValueRollback<bool> aplicando(m_aplicandoCampo, true);
  auto* e = qobject_cast<QLineEdit*>(campo);
  if (!e) return false;
  const QString texto = e->text().trimmed();
  TCabecalhoMovimento& v = Arq->Venda;
  // The header, while it is being edited.
  if (Arq->Editando || Arq->Inserindo) {
    // regra stays true only when a header field holds something different from the record.
    // Otherwise the last branch clears it and the method goes on to the entry line's rules.
    bool aceito = true, regra = true;
    if (e == EdCliente && texto != v.Cliente) {
      QString nome;
      // The party is first turned into nome by Maiusculas and only that result is validated; if
      // the first step fails, ValidarParte is not called.
      aceito = Arq->Maiusculas(QStringLiteral("CLIENTE"), e->text(), nome) && Arq->ValidarParte(nome);
    } else if (e == EdVendedor && texto != v.Vendedor) {
      aceito = Arq->VendaVendedorSetText(texto);
    } else if (e == EdNf && texto != v.Nf) {
      aceito = Arq->VendaNFSetText(texto);
    } else if (e == EdPlaca && texto.toUpper() != v.Placa) {
      // The comparison and the rule both use capitals, so retyping the same plate in small letters
      // does not count as a change.
      aceito = Arq->VendaPlacaValidate(texto.toUpper());
    } else {
      regra = false;
    }
    if (regra) {
      // The header is redrawn after a refusal too, so the fields show what the record holds and
      // not the rejected text.
      mostrarCabecalho();
      return !aceito;
    }
  }
  // A code typed in the entry line with no line open starts a new line of
  // the open document, as "Novo Ítem" would, with that code.
  if (!Arq->ItemEditando && e == EdCodigo && !texto.isEmpty()) {
    // If no line could be started the answer is false, as for a field with nothing to apply.
    // Otherwise the code is put back from texto, the copy taken before the new line was opened,
    // and the code rule below runs on it.
    if (!IncluirItemClick()) return false;
    EdCodigo->setText(texto);
  }
  // The entry line, while a line is being typed.
  if (!Arq->ItemEditando) return false;
  TItemMovimento& i = Arq->Item;
  // Numbers are compared as the text this produces, so passing through an unchanged field does not
  // run its rule again.
  const auto numero = [](double x) { return RotinasNumero::TextoGeral(x); };
  bool aceito = true;
  if (e == EdCodigo) {
    // An empty or unchanged code is not applied, so Enter just moves on. The comparison is made in
    // capitals.
    if (texto.isEmpty() || texto.toUpper() == i.Codigo) return false;
    aceito = Arq->VendaDetCODIGOSetText(texto);
  } else if (e == EdDescricao) {
    if (texto.isEmpty() || texto.toUpper() == i.Descricao) return false;
    aceito = Arq->VendaDetDESCRICAOSetText(texto);
  } else if (e == EdUnidade) {
    // Unlike the code and the description, an emptied unit does reach its rule, provided the line
    // had one before.
    if (texto.toUpper() == i.Unidade) return false;
    aceito = Arq->VendaDetUNIDADESetText(texto);
  } else if (e == EdQtde) {
    if (texto == numero(i.Qtde)) return false;
    aceito = Arq->VendaDetQTDESetText(texto);
  } else if (e == EdDesconto) {
    // A zero discount is matched against an empty field. With Desconto at 0, an empty field is
    // unchanged and skipped, while one at 5 that has been emptied is a change and goes through the
    // rule. The discount in value works the same way.
    if (texto == (i.Desconto != 0 ? numero(i.Desconto) : QString())) return false;
    aceito = Arq->VendaDetDESCONTOSetText(texto);
  } else if (e == EdVlDesconto) {
    if (texto == (i.VlDesconto != 0 ? numero(i.VlDesconto) : QString())) return false;
    aceito = Arq->VendaDetVLDESCONTOSetText(texto);
  } else if (e == EdPreco) {
    // The price typed: the line is saved next, with the rest of the entry line.
    Arq->TotalProduto(texto);
    // False lets AtalhoPress go on to save the line; true would stop it with the price typed but
    // the line unsaved.
    return false;
  } else {
    return false;
  }
  if (!Arq->ItemEditando) {
    // The rule let the pending line go.
    limparLinhaDeEntrada();
    DbgVendaDetalhe->setFocus();
    return true;
  }
  // The entry line is redrawn from the record whether the value was accepted or not, so anything
  // the rule changed in other fields shows as well.
  mostrarLinha();
  if (!aceito) {
    // The redraw has put the record's value back in the field; selecting it lets the next typing
    // replace it, and true keeps the focus there.
    e->selectAll();
    return true;
  }
  // A product put on the line: its unit comes next.
  if (e == EdCodigo || e == EdDescricao) {
    EdUnidade->setFocus();
    return true;
  }
  return false;
}

// --- double click ------------------------------------------------------------------

void TEstoqueSaida::DuploClick(QWidget* sender) {
  const QString fiscal = apelido() + QStringLiteral(" essa tabela não pode ser alterada por imposições fiscais !!!");
  const bool travado = ConfigTipo.Trava == QStringLiteral("trava");
  try {
    if (sender == DbgVenda) {
      const QString campo = CampoDocumento(DbgVenda->currentColumn());
      // Only these four columns answer a double click. The others are ignored before the lock is
      // looked at, so they do not bring up its message.
      if (!QStringList{"empresa", "cliente", "natureza", "vendedor"}.contains(campo)) return;
      if (travado) {
        MostrarMensagem(fiscal, QStringLiteral("Atenção !!!"), QStringLiteral("ERRO"), 0, CorMensagem::Vermelho, 0, 0,
                        DbgVenda);
        return;
      }
      executarBusca(DbgVenda, false);
      return;
    }
    if (sender != DbgVendaDetalhe) return;
    const QString legenda = LegendaTipo();
    const int linha = DbgVendaDetalhe->currentRow();
    const QString campo = CampoItem(DbgVendaDetalhe->currentColumn());
    // In these kinds a double click on the description, seller or code opens no search and falls
    // through to the steps below. For the other kinds the search comes before the lock is tested.
    static const QStringList semBusca = {"Orçamento", "Venda Consignada", "Locação", "Pré-Pedido", "Nova Versão",
                                         "Pedido para Fornecedor"};
    if (!semBusca.contains(legenda) && QStringList{"descricao", "vendedor", "codigo"}.contains(campo)) {
      executarBusca(DbgVendaDetalhe, false);
      return;
    }
    if (travado) {
      MostrarMensagem(fiscal, QStringLiteral("Atenção !!!"), QStringLiteral("ERRO"), 0, CorMensagem::Vermelho, 0, 0,
                      DbgVendaDetalhe);
      return;
    }
    // The grid's row is used as an index into m_itens, so it is checked against that list's size
    // before anything is read.
    if (linha < 0 || linha >= m_itens.Tamanho()) return;
    const qint64 recno = m_itens.Valor(linha, m_itens.Coluna(QStringLiteral("recno"))).toLongLong();
    if (m_itens.Texto(linha, m_itens.Coluna(QStringLiteral("tipo"))) == QStringLiteral("R")) {
      MostrarMensagem(apelido() + QStringLiteral(" esse registro está excluído !!!"), QStringLiteral("Atenção !!!"),
                      QStringLiteral("ERRO"), 0, CorMensagem::Vermelho, 0, 0, DbgVendaDetalhe);
      return;
    }
    if (campo == QStringLiteral("precovenda")) {
      // The line is opened first, because the chosen price goes into the entry line and is saved
      // with the rest of it.
      if (!EditarItem(linha)) return;
      // The price window works from the product's recno, so it is looked up by code and company.
      // Without a match the window does not open, but the line stays in edit.
      const QString recnoProduto = hub().ValorSqlSeguro(
          QStringLiteral("select recno from estoque where codigo='") + EscaparSql(Arq->Item.Codigo) +
              QStringLiteral("' and empresa='") + EscaparSql(Arq->Item.Empresa) + QLatin1Char('\''),
          &hub().VarnelRede);
      if (recnoProduto.isEmpty()) return;
      TEstoqueEscolherPreco escolha(this);
      const QString data = Arq->Venda.Data.toString(QStringLiteral("dd/MM/yyyy"));
      if (escolha.Executar(recnoProduto, QString(), data)) EdPreco->setText(hub().PrecoEscolhido.Text);
      return;
    }
    // Any other column: the line's conversion mark.
    const QString marca = m_itens.Texto(linha, m_itens.Coluna(QStringLiteral("converte"))) == QStringLiteral("*")
                              ? QStringLiteral(" ")
                              : QStringLiteral("*");
    // The column is kept before MontaDetalhe reloads the grid, so the cursor can return to the
    // cell that was clicked. After a failed write nothing is reloaded.
    const int coluna = DbgVendaDetalhe->currentColumn();
    if (escrever([&](TListaMovimentoDados& d) { d.MarcarConversao(TabelaDet, recno, marca); })) {
      MontaDetalhe(OrdemItens);
      DbgVendaDetalhe->setCurrentCell(linha, coluna);
    }
  } catch (const EAbort&) {
  }
}

// --- search windows -----------------------------------------------------------------

void TEstoqueSaida::executarBusca(QWidget* grade, bool f4, const QString& campoDaLinha) {
  // A search runs in steps: the field gives a Busca, the user's right is checked, the document or
  // line is put in edit, a window fills escolhido, and the pick goes into its field. Each step can
  // end the search.
  if (!Arq || !FormProceda) return;
  const QString legenda = LegendaTipo();
  const bool documentos = grade == DbgVenda;
  QTableWidget* g = DbgVendaDetalhe;
  const QString campo = !campoDaLinha.isEmpty() ? campoDaLinha
                        : documentos              ? CampoDocumento(DbgVenda->currentColumn())
                                                  : CampoItem(DbgVendaDetalhe->currentColumn());
  // The company is demanded only when its column is showing; in a form that hides it, the user
  // would have nowhere to fill it in.
  const bool semEmpresa = ColunaCabecalhoVisivel(QStringLiteral("empresa")) && Arq->Venda.Empresa.trimmed().isEmpty();
  // True means the caller must stop: the company is missing, the user was told and the cursor was
  // put on the first column.
  const auto definaEmpresa = [this, semEmpresa] {
    if (!semEmpresa) return false;
    DbgVenda->setCurrentCell(std::max(0, DbgVenda->currentRow()), 0);
    MostrarMensagem(apelido() + QStringLiteral(" defina primeiro a Empresa !!!"), QStringLiteral("Atenção"),
                    QStringLiteral("ERRO"), 0, CorMensagem::Vermelho, 0, 0, DbgVenda);
    return true;
  };
  // The document (or its new line) is put in edit before a value is written.
  const auto editarDocumento = [this] {
    // An open document that has been saved (Recno above zero) is put in edit on demand, and the
    // button's answer decides. With no document to edit the answer is false and the search ends.
    if (!Arq->Editando && !Arq->Inserindo && Arq->Venda.Recno > 0) return BtEditarClick();
    return Arq->Editando || Arq->Inserindo;
  };
  // Left empty, it means the column has no search for this key, and nothing happens.
  std::optional<Busca> busca;
  if (documentos) {
    if (campo == QStringLiteral("cliente") || (campo == QStringLiteral("destinatario") && !f4)) {
      if (campo == QStringLiteral("destinatario")) busca = BuscaDocumento(false, campo, legenda);
      else if (definaEmpresa()) return;
      else busca = BuscaCliente(f4, legenda, LbCliente->text());
    } else {
      busca = BuscaDocumento(f4, campo, legenda);
    }
  } else {
    // A line's seller is searched only once the company is known, but F4 on the same column skips
    // that check.
    if (campo == QStringLiteral("vendedor") && !f4 && definaEmpresa()) return;
    busca = BuscaItem(f4, campo, legenda, Arq->ItemEditando ? Arq->Item.Codigo : QString(), Arq->Venda.Empresa,
                      RotinasData::DataSql(hub().DataDisplay.Text), hub().MultiEmpresa.Text == QStringLiteral("S"));
  }
  if (!busca) return;
  // An empty Direito means the search needs no right. The check comes before anything is put in
  // edit, so a refused user leaves the document as it was.
  if (!busca->Direito.isEmpty() && !hub().TemDireito(busca->Direito, true)) return;

  QString escolhido;
  switch (busca->Tipo) {
    case TipoBusca::ContaCliente:
    case TipoBusca::ContaPotencial: {
      if (!editarDocumento()) return;
      // The shared field is emptied first, so a window closed without a choice, or one that is not
      // available, does not bring back the customer of an earlier search.
      hub().VidaCliente.Text.clear();
      if (Vizinhos().ChamarModulo)
        Vizinhos().ChamarModulo(QStringLiteral("TVidaCliente.VidaMostrar"),
                                {Arq->Venda.Cliente, Arq->Venda.Empresa, VendaContaCliente, QString(), QString(),
                                 busca->Tipo == TipoBusca::ContaPotencial ? QStringLiteral("SIM") : QStringLiteral("NAO"),
                                 QString()});
      escolhido = hub().VidaCliente.Text;
      break;
    }
    case TipoBusca::Produto:
      // A new line for the product (a line being changed is saved first).
      if (!Arq->ItemInserindo) {
        // A line being changed must be saved before a new one starts; if either step fails the
        // search ends with no product window.
        if (Arq->ItemEditando && !GravarItemClick()) return;
        if (!IncluirItemClick()) return;
      }
      // The product window fills the line itself, so this case returns without passing through the
      // common code for escolhido. The quantity gets the focus whether or not a product was
      // chosen.
      VerProdutosClick();
      EdQtde->setFocus();
      return;
    case TipoBusca::ItensConsignados:
      if (DbgVendaDetalhe->rowCount() == 0 && !Arq->ItemInserindo && !IncluirItemClick()) return;
      // The consigned sale is identified by the document's Placa field. The relation fills in its
      // totals and must succeed before its items can be offered.
      if (!RelacaoConsignacao(Arq->Venda.Empresa, Arq->Venda.Placa)) return;
      // Rows with quantity zero are removed from the temporary table before the list opens, so
      // they cannot be picked.
      ExecutaSqlSemReplicacao(QStringLiteral("delete from detx where qtde=0"), &hub().Tmp);
      busca->Titulo = QStringLiteral("Relação de Itens Consignados na Venda [") + Arq->Venda.Placa + QLatin1Char(']');
      [[fallthrough]];
    case TipoBusca::Pesquisa: {
      if (documentos) {
        if (!editarDocumento()) return;
      } else {
        // When the search asks for a line beforehand and the grid is empty, one is started. If no
        // line is in edit after that, the current one is opened, because the pick needs a line to
        // go into.
        if (busca->LinhaAntes && DbgVendaDetalhe->rowCount() == 0 && !Arq->ItemInserindo && !IncluirItemClick()) return;
        if (!Arq->ItemEditando && !EditarItem(DbgVendaDetalhe->currentRow())) return;
      }
      ArgumentosPesquisaF3 a;
      a.Tabela = busca->Tabela;
      a.Banco = busca->Banco;
      a.Coluna1 = busca->Coluna1;
      a.Coluna2 = busca->Coluna2;
      a.Coluna3 = busca->Coluna3;
      a.Titulo = busca->Titulo;
      a.Parte1 = 50;
      a.Parte2 = 25;
      a.Parte3 = 25;
      a.Largura = 640;
      // The window writes through a pointer to a local variable, so the choice has to be made by
      // the time PesquisaF3 returns; it is read straight after.
      a.CampoDestino = &escolhido;
      // A search that names no return column gives back the value of its first column.
      a.ColunaRetorno = busca->Retorno.isEmpty() ? busca->Coluna1 : busca->Retorno;
      a.Condicao = busca->Condicao;
      hub().PesquisaF3(a);
      break;
    }
  }
  // Nothing was chosen. A document or line put in edit for this search stays in edit.
  if (escolhido.isEmpty()) return;
  // The chosen value into its field.
  const QString destino = busca->Destino.toLower();
  if (documentos) {
    TCabecalhoMovimento& v = Arq->Venda;
    // The header's fields call with only two names, cliente and vendedor, so a destination other
    // than cliente is handled as the seller.
    if (!campoDaLinha.isEmpty()) {
      // From the header's own field: the party goes through its checks as
      // if typed, and the focus moves on to the next field.
      const bool aceito = destino == QStringLiteral("cliente") ? Arq->ValidarParte(escolhido)
                                                               : Arq->VendaVendedorSetText(escolhido);
      mostrarCabecalho();
      if (!aceito) return;
      (destino == QStringLiteral("cliente") ? EdVendedor : EdData)->setFocus();
      return;
    }
    if (destino == QStringLiteral("cliente")) v.Cliente = escolhido;
    else if (destino == QStringLiteral("vendedor") && !Arq->VendaVendedorSetText(escolhido)) {
      // Refused as a typed seller is: the header keeps the seller it had.
      mostrarCabecalho();
      DbgVenda->setFocus();
      return;
    }
    else if (destino == QStringLiteral("natureza")) v.Natureza = escolhido;
    else if (destino == QStringLiteral("empresa") && !Arq->VendaEMPRESAChange(escolhido)) {
      // The move refused or left: the edit was cancelled.
      CancelarClick();
      return;
    }
    else if (destino == QStringLiteral("destinatario")) v.Destinatario = escolhido;
    else if (destino == QStringLiteral("placa")) v.Placa = escolhido;
    mostrarCabecalho();
    // The pick in its cell at once, not only once the document is saved.
    if (destino == campo.toLower())
      DbgVenda->Modelo()->DefinirTexto(std::max(0, DbgVenda->currentRow()), DbgVenda->currentColumn(), escolhido);
    if (busca->Tabela == QStringLiteral("Venda") && destino == QStringLiteral("placa")) {
      // The consignment sale being returned: its items come next.
      DbgVendaDetalhe->setFocus();
      return;
    }
    // After the party the cursor jumps to the seller column wherever it stands. Other fields move
    // by Avanco: from column 3 with 1 it goes to 4. A target outside the grid leaves the cursor
    // where it is.
    const int proxima = destino == QStringLiteral("cliente") ? ColunaDoCampo(QStringLiteral("vendedor"))
                                                             : DbgVenda->currentColumn() + busca->Avanco;
    if (proxima >= 0 && proxima < DbgVenda->columnCount())
      DbgVenda->setCurrentCell(std::max(0, DbgVenda->currentRow()), proxima);
    DbgVenda->setFocus();
    return;
  }
  // Into the line being added or changed: saved with it.
  TItemMovimento& i = Arq->Item;
  // Unit and lot have their own entry fields, so the pick goes in there as if typed. The others
  // are put straight into the record.
  if (destino == QStringLiteral("unidade")) EdUnidade->setText(escolhido);
  else if (destino == QStringLiteral("lote")) EdLote->setText(escolhido);
  else if (destino == QStringLiteral("vendedor")) i.Vendedor = escolhido;
  else if (destino == QStringLiteral("sittrib")) i.SitTrib = escolhido;
  else if (destino == QStringLiteral("ipicst")) i.IpiCst = escolhido;
  else if (destino == QStringLiteral("classificacaofiscal")) i.ClassificacaoFiscal = escolhido;
  // The pick from the consigned list is only a key: the row of the temporary table is read again
  // by it, and the new line takes its product, unit, discounts and price from there.
  if (busca->Tipo == TipoBusca::ItensConsignados) {
    TConsulta q(&hub().Tmp);
    q.SetSQL(QStringLiteral("select * from detx where classificacaofiscal=:c"));
    q.ParamByName(QStringLiteral("c")) = escolhido;
    try {
      q.Open();
      if (!q.IsEmpty()) {
        i.CodigoFornecedor = q.FieldByName("CodigoFornecedor").AsString();
        i.Unidade = q.FieldByName("Unidade").AsString();
        i.Desconto = q.FieldByName("Desconto").AsFloat();
        i.VlDesconto = q.FieldByName("VlDesconto").AsFloat();
        i.Acrescimo = q.FieldByName("Acrescimo").AsFloat();
        i.PrecoVenda = q.FieldByName("PrecoVenda").AsFloat();
        i.Descricao = q.FieldByName("Descricao").AsString();
        i.ClassificacaoFiscal = q.FieldByName("classificacaofiscal").AsString();
        i.Codigo = q.FieldByName("codigo").AsString();
        // The quantity starts at zero and is not taken from the consigned row, so the user has to
        // say how much of it is meant.
        i.Qtde = 0;
        EdCodigo->setText(i.Codigo);
        EdDescricao->setText(i.Descricao);
        EdUnidade->setText(i.Unidade);
        // The number is written with a dot and shown with a comma: 12.5 becomes "12,5".
        EdPreco->setText(QString::number(i.PrecoVenda).replace(QLatin1Char('.'), QLatin1Char(',')));
        EdQtde->setText(QStringLiteral("0"));
      }
    } catch (const ErroBanco&) {
    }
    // The quantity gets the focus even when no row matched or the query failed; in those cases the
    // entry fields keep what they had.
    EdQtde->setFocus();
    return;
  }
  if (busca->Avanco > 0 && g->currentColumn() + busca->Avanco < g->columnCount())
    g->setCurrentCell(std::max(0, g->currentRow()), g->currentColumn() + busca->Avanco);
  g->setFocus();
}

// --- product search and the consignment relation ----------------------------------

bool TEstoqueSaida::VerProdutosClick() {
  if (!Arq || !FormProceda) return false;
  const QString legenda = LegendaTipo();
  // Emptied before the window opens, so an earlier choice is not taken for a new one when the user
  // picks nothing.
  hub().Produto.Text.clear();
  if (Vizinhos().ChamarModulo)
    Vizinhos().ChamarModulo(QStringLiteral("TListaProdutosCaixa.Mostrar"),
                            {Arq->Venda.Empresa, Variaveis ? Variaveis->NomeModulo : QString(), QStringLiteral("N"),
                             legenda == QStringLiteral("Consumo") || legenda == QStringLiteral("Compra")
                                 ? QString()
                                 : QStringLiteral("tipoproduto<>'Consumo'")});
  const QString codigo = hub().Produto.Text.trimmed();
  if (codigo.isEmpty()) return false;
  std::optional<TProdutoLinha> produto;
  try {
    // The window returns only a code; the product is read again for this document's company, and
    // if it is not found there the method ends without touching the line.
    produto = TItensDados(hub().VarnelRede).Produto(codigo, Arq->Venda.Empresa);
  } catch (const ErroBanco& e) {
    MostrarMensagem(apelido() + QStringLiteral(", ") + e.Mensagem, QStringLiteral("Atenção"), QStringLiteral("ERRO"));
    return false;
  }
  if (!produto) return false;
  if (!Arq->ItemInserindo) {
    if (!Arq->ItemEditando) return false;
    // The line being changed is saved and the product goes into a new one.
    if (!GravarItemClick() || !IncluirItemClick()) return false;
  }
  TItemMovimento& i = Arq->Item;
  i.Codigo = codigo;
  i.Descricao = produto->Descricao;
  // For a service, the line's ISS comes from the product's own rate together with the form's
  // default, which is kept as text and converted here.
  if (produto->Servico()) i.Iss = IssDoServico(produto->Iss, RotinasNumero::TextoParaValor(IssPadrao));
  EdCodigo->setText(i.Codigo);
  EdDescricao->setText(i.Descricao);
  return true;
}

bool TEstoqueSaida::RelacaoConsignacao(const QString& empresa, const QString& numero) {
  if (!FormProceda) return false;
  // A blank number is accepted only for a consigned sale itself, which has no earlier one to refer
  // to. For other kinds the user is told and the answer is false, which stops the item search.
  if (numero.trimmed().isEmpty()) {
    if (LegendaTipo() == QStringLiteral("Venda Consignada")) return true;
    MostrarMensagem(apelido() + QStringLiteral(" o número da venda consignada deve ser colocada no objeto, Verifique !!!"),
                    QStringLiteral("Atenção"), QStringLiteral("OK"), 0, CorMensagem::Vermelho, 0, 0, DbgVenda);
    return false;
  }
  TRelacaoConsignacao r;
  try {
    RepetirEscrita([&](EscritaRede& escrita) {
      TConsignacaoDados dados(escrita.Conexao(), hub().Tmp, EscritorDe(escrita));
      // The result goes to a variable outside the write, so it is still there for the totals
      // below. The function passed in supplies the ICMS ST of the sale; the ErroBanco it may throw
      // leaves the write and is reported by the catch below.
      r = dados.Relacionar(empresa, numero, [](const TCabecalhoMovimento& venda) {
        const TotaisIcms icms = Ganchos().CalcularIcms(QStringLiteral("vendadet"), venda);
        // A calculation refused (and told) stops the write: nothing is kept.
        if (!icms.Calculado) throw ErroBanco(QStringLiteral("o cálculo do ICMS foi recusado, nada foi gravado"));
        return icms.ValorIcmsSt;
      });
    });
  } catch (const ErroBanco& e) {
    MostrarMensagem(apelido() + QStringLiteral(", ") + e.Mensagem, QStringLiteral("Atenção"), QStringLiteral("ERRO"));
    return false;
  }
  // When the sale does not exist the two totals keep their former text, but the answer is still
  // true.
  if (r.Existe) {
    QtConsignacaoDevolvida->setText(RotinasNumero::TextoAgrupado(r.Devolvido, 2, 15).trimmed());
    VlConsignacaoTotal->setText(RotinasNumero::TextoAgrupado(r.Total, 2, 15).trimmed());
  }
  return true;
}

void TEstoqueSaida::CriaRelacaoDevolucaoConsignacao(const QString& empresa, const QString& numero, const QString&) {
  RelacaoConsignacao(empresa, numero);
}

std::function<QString(const QString&, const QString&, const QString&, const QString&)> TEstoqueSaida::EscolhaEmpresa;

QString TEstoqueSaida::AtivarEmpresa(const QString& antiga, const QString& nova, const QString& tabela,
                                     const QString& numero) {
  // Calling an empty std::function throws, so the missing choice is tested and told to the user,
  // and an empty company is returned.
  if (!EscolhaEmpresa) {
    MostrarMensagem(apelido() + QStringLiteral(", a troca de empresa do documento não está disponível !!!"),
                    QStringLiteral("Atenção"), QStringLiteral("OK"));
    return {};
  }
  return EscolhaEmpresa(antiga, nova, tabela, numero);
}

QString TEstoqueSaida::TabelaSeriais() const {
  // The table is chosen from the text of the configured query: if it mentions "seriecp", that
  // table is used. With no query, or one without that name, it is serievn.
  return ConfigTipo.SqlSerieCp.value_or(QString()).contains(QStringLiteral("seriecp")) ? QStringLiteral("seriecp")
                                                                                        : QStringLiteral("serievn");
}

// --- mouse --------------------------------------------------------------------------

void TEstoqueSaida::BotaoMove(QWidget* sender) {
  ResetaBotao(sender);
}

void TEstoqueSaida::ResetaBotao(QWidget* objeto) {
  MoverSobreBotoes(Botoes, objeto);
}

void TEstoqueSaida::Lab01Click() {
  // The calendar receives the variable's address, and being static it stays valid after this
  // method returns. It is cleared on each opening, so no earlier date is left in it.
  static QDate data;
  data = QDate();
  // The position is passed as y first and then x, in the coordinates of the panel's parent. It
  // falls at the label's right edge: a panel at x 100 with a label at 20 and 16 wide gives 136.
  AbrirCalendario(InicioFiltro, &data, PnFiltro->y() + Lab01->y(), PnFiltro->x() + Lab01->x() + Lab01->width());
}

void TEstoqueSaida::Lab02Click() {
  static QDate data;
  // This date is separate from the one in Lab01Click, so the start and end calendars never write
  // to the same variable.
  data = QDate();
  AbrirCalendario(FimFiltro, &data, PnFiltro->y() + Lab02->y(), PnFiltro->x() + Lab02->x() + Lab02->width());
}
