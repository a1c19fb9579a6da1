// The movement form's hand-offs: the document to the NF-e and NFS-e forms and
// to a new dispatch document, the capture of a supplier's NF-e XML, and the
// line to the kit picker, the size/colour entry, the glass-cutting window and
// the PIS/COFINS detail.
#include <QApplication>
#include <QTableWidget>

#include "platform/aplicacao.h"
#include "schema/carga_configuracao.h"
#include "shared/dados/configuracao.h"
#include "shared/escrita_rede.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "shared/vizinhos.h"
#include "stock/dados/repasses_dados.h"
#include "stock/regras/repasses_movimento.h"
#include "stock/telas/detalhe_item.h"
#include "stock/telas/estoque_saida.h"
#include "stock/telas/grade_documentos.h"
#include "stock/telas/grade_lancamento.h"
#include "shared/variaveis.h"

namespace {
using AtalhosHub::apelido;
using AtalhosHub::hub;

const QString kAtencaoRepasse = QStringLiteral("Atenção !!!");

// Shows the refusal in red and returns false in every case, so a caller can leave with "return
// recusaRepasse(...)". The user's name goes before the text, which is why callers' texts start
// with a space or a comma. A null foco leaves the focus where it is.
bool recusaRepasse(const QString& texto, QWidget* foco, const QString& titulo = kAtencaoRepasse,
                   const QString& tipo = QStringLiteral("OK")) {
  MostrarMensagem(apelido() + texto, titulo, tipo, 0, CorMensagem::Vermelho);
  if (foco) foco->setFocus();
  return false;
}

// Runs another module's entry by its "Class.Method" text through the shared hook. With no hook set
// it returns false without calling, the same answer as an entry that itself returns false, so
// callers cannot tell the two apart.
bool chamarRepasse(const QString& entrada, const QStringList& argumentos) {
  return Vizinhos().ChamarModulo && Vizinhos().ChamarModulo(entrada, argumentos);
}

// The cursor shown while a hand-off runs, put back when it ends.
struct CursorRepasse {
  // Qt stacks override cursors, so each set needs one restore. Tying the pair to a local object's
  // lifetime keeps them matched on early returns and on exceptions too.
  explicit CursorRepasse(Qt::CursorShape forma) { QApplication::setOverrideCursor(forma); }
  ~CursorRepasse() { QApplication::restoreOverrideCursor(); }
};
}  // namespace

// The document's tax totals and identity in the order the invoice forms take them.
static QStringList argumentosNotaEletronica(TEstoqueArq& arq, const QString& numeroTexto, const QString& ordemItens,
                                            const QString& tabelaItens) {
  // The totals come from a hook. When none is set, the hand-off still goes on, with a
  // default-built TotaisIcms.
  const TotaisIcms t = Ganchos().CalcularIcms ? Ganchos().CalcularIcms(tabelaItens, arq.Venda) : TotaisIcms{};
  const auto n = [](double v) { return RotinasNumero::TextoGeral(v); };
  const TCabecalhoMovimento& v = arq.Venda;
  // Thirteen values passed by position, so their order is the contract with the called form.
  // BaseIcms is rounded while BaseIcmsSt is truncated. The tenth value is a difference:
  // ValorIcmsSt 180 and ValorIcms 120 send 60.
  return {numeroTexto,
          v.Empresa,
          v.Numero,
          v.Natureza,
          v.Cliente,
          n(RotinasNumero::Arredonda2(t.BaseIcms)),
          n(t.ValorIcms),
          n(t.ValorIpi),
          n(RotinasNumero::TruncaDecimais(t.BaseIcmsSt)),
          n(t.ValorIcmsSt - t.ValorIcms),
          IssPadrao,
          QStringLiteral("ESTOQUE"),
          ordemItens};
}

// --- NF-e and NFS-e ------------------------------------------------------------------

bool TEstoqueSaida::BtNfeClick() {
  // Needs a loaded document with a positive Recno. The checks run first with the form still
  // visible; then the form is minimized, the invoice number is settled, the NF-e form is called,
  // and the document is reloaded. False means refused, declined or a database error.
  if (!Arq || Arq->Venda.Recno <= 0) return false;
  CursorRepasse cursor(Qt::WaitCursor);
  TCabecalhoMovimento& v = Arq->Venda;
  try {
    TRepassesDados dados(hub().VarnelRede);
    // The document number decides whose address is checked. A supplier's document skips the
    // payment checks below, which apply to the other documents.
    if (RegrasRepasses::DocumentoDeFornecedor(v.Numero)) {
      if (!RegrasRepasses::NumeroEnderecoFornecedorAceito(dados.NumeroEndereco(true, v.Cliente).value_or(QString())))
        return recusaRepasse(QStringLiteral(" O número do endereço do fornecedor não pode ficar zerado."), DbgVenda);
    } else {
      // No payments on the document: the configuration option refuses outright, and this also
      // holds for a customer's return. Without the option, a customer's return passes silently and
      // other types need the user's answer.
      if (Arq->RecPag.isEmpty()) {
        if (hub().OpcaoAtiva(QStringLiteral("notafiscalobrigatoriopagamento")))
          return recusaRepasse(QStringLiteral(" foi definido na configuração que não é permitido emitir Nfe sem "
                                              "financeiro. Verifique !!!"),
                               DbgVenda);
        if (LegendaTipo() != QStringLiteral("Devolução do Cliente")) {
          // Just the answer "NAO" stops here; any other answer goes on.
          if (MostrarMensagem(apelido() + QStringLiteral(", não existe pagamentos associados deseja gerar mesmo assim ?"),
                              kResponda, QStringLiteral("?"), 0, CorMensagem::Amarelo) == QStringLiteral("NAO"))
            return false;
          // Logged on the user's answer, before the address check below, so an entry records the
          // decision and not a finished emission.
          hub().RegistraLog(QStringLiteral("Nfe sem financeiro"),
                            QStringLiteral("Emissão de Nfe sem financeiro associado, informado ao usuário que forma de "
                                           "pagamento será (a vista)") +
                                v.Numero);
        }
      }
      if (!RegrasRepasses::NumeroEnderecoClienteAceito(dados.NumeroEndereco(false, v.Cliente).value_or(QString())))
        return recusaRepasse(QStringLiteral(" O número do endereço do cliente não pode ficar zerado."), DbgVenda);
    }
    showMinimized();
    QString numeroTexto;
    // A number already on the document must convert to an invoice number. If it doesn't, the form
    // is restored and the cursor is put on the nf column; the max calls replace a -1 for no row or
    // no column with 0.
    if (!v.Nf.trimmed().isEmpty()) {
      const std::optional<QString> texto = RegrasRepasses::NumeroTextoNfe(v.Nf);
      if (!texto) {
        showNormal();
        DbgVenda->setCurrentCell(std::max(0, DbgVenda->currentRow()), std::max(0, ColunaDoCampo(QStringLiteral("nf"))));
        return recusaRepasse(QStringLiteral(" o número [") + v.Nf + QStringLiteral("] não é um número de Nota Fiscal válido."),
                             nullptr);
      }
      numeroTexto = *texto;
    }
    // Copied because v refers to the live Arq->Venda, and the same record is wanted for both
    // reloads below.
    const qint64 recno = v.Recno;
    // With no number on the document, one is looked up in the DANFE data. If none is found,
    // numeroTexto stays empty and the form is called with an empty first argument.
    if (v.Nf.trimmed().isEmpty()) {
      if (const std::optional<QString> nota = dados.NotaDoDanfe(v.Empresa, v.Numero)) {
        numeroTexto = RegrasRepasses::NumeroTextoNfe(*nota, false).value_or(QString());
        // The document gets its invoice number back.
        const QString nf = RotinasNumero::ZerosEsquerda(RotinasNumero::TextoParaInteiro(*nota), 6);
        // The data object is built on the write's own connection and writer, not on the reading
        // one, so the update belongs to this write. A document number starting with "OS" updates
        // "os"; any other updates "venda".
        RepetirEscrita([&](EscritaRede& escrita) {
          TRepassesDados(escrita.Conexao(), EscritorDe(escrita))
              .RestaurarNf(v.Numero.startsWith(QStringLiteral("OS")) ? QStringLiteral("os") : QStringLiteral("venda"), recno, nf);
        });
        // Reloaded before the arguments are built, since they are read from Arq->Venda.
        recarregarNoDocumento(recno);
      }
    }
    // The result is not looked at: the form is brought back and the document reloaded whether or
    // not the call succeeded.
    chamarRepasse(QStringLiteral("TNotaFiscalEletronica.MostrarNotaFiscal"),
                  argumentosNotaEletronica(*Arq, numeroTexto, OrdemItens, TabelaDet));
    showMaximized();
    recarregarNoDocumento(recno);
    return true;
  } catch (const ErroBanco& e) {
    showNormal();
    return recusaRepasse(QStringLiteral(", ") + e.Mensagem, DbgVenda, kAtencaoRepasse, QStringLiteral("ERRO"));
  }
}

// Unlike the NF-e path, this one has no payment check and sends an empty number text. Everything
// that can refuse runs before the form is minimized, so these exits need no restoring.
bool TEstoqueSaida::BtNfeSeClick() {
  if (!Arq || Arq->Venda.Recno <= 0) return false;
  CursorRepasse cursor(Qt::WaitCursor);
  const TCabecalhoMovimento& v = Arq->Venda;
  static const QStringList semCliente = {QStringLiteral("S"), QStringLiteral("F"), QStringLiteral("2")};
  // Types S, F and 2 go on without the address being read.
  if (!semCliente.contains(v.Tipo)) {
    std::optional<QString> numero;
    try {
      numero = TRepassesDados(hub().VarnelRede).NumeroEndereco(false, v.Cliente);
    } catch (const ErroBanco& e) {
      return recusaRepasse(QStringLiteral(", ") + e.Mensagem, DbgVenda, kAtencaoRepasse, QStringLiteral("ERRO"));
    }
    if (!RegrasRepasses::NumeroEnderecoFornecedorAceito(numero.value_or(QString())))
      return recusaRepasse(QStringLiteral(" O Número do endereço do cliente não pode ficar zerado."), DbgVenda);
  }
  showMinimized();
  const qint64 recno = v.Recno;
  chamarRepasse(QStringLiteral("TNFServicoEletronica.MostrarNotaFiscal"),
                argumentosNotaEletronica(*Arq, QString(), OrdemItens, TabelaDet));
  showMaximized();
  recarregarNoDocumento(recno);
  return true;
}

void TEstoqueSaida::BtCapturaXmlCompraClick() {
  // An NF-e XML window already on screen is brought to the front instead of opening a second one.
  // A hidden one doesn't count, and the entry is then called as usual.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String("TNotaEntradaXml") && w->isVisible()) {
      w->raise();
      w->activateWindow();
      return;
    }
  chamarRepasse(QStringLiteral("TNotaEntradaXml.NotaEletronicaCompra"), {});
}

// --- dispatch --------------------------------------------------------------------------

bool TEstoqueSaida::BtExpedicaoClick() {
  if (!Arq || Arq->Venda.Recno <= 0) return false;
  // A copy, not a reference, so the key values stay the same through the write and the reloads
  // after it.
  const TCabecalhoMovimento v = Arq->Venda;
  const QString jaEnviado = QStringLiteral(" este evento já foi enviado para a expedição !!!");
  // "EX" anywhere in Placa marks a document already sent. This quick test uses the loaded data;
  // Expedir's result inside the write covers a document sent since it was loaded.
  if (v.Placa.contains(QStringLiteral("EX"))) return recusaRepasse(jaEnviado, DbgVenda, kAtencao, QStringLiteral("ERRO"));
  // Here any answer other than "SIM" cancels, the reverse of the payment question in BtNfeClick.
  if (MostrarMensagem(apelido() + QStringLiteral(" confirma enviar evento para expedição ?"), kResponda,
                      QStringLiteral("?"), 0, CorMensagem::Amarelo) != QStringLiteral("SIM")) {
    DbgVenda->setFocus();
    return false;
  }
  // Header, lines and mark are one write: a failure leaves nothing.
  try {
    const bool expediu = RepetirEscrita([&](EscritaRede& escrita) {
      // The number is asked for inside the write, so giving up the write gives up the number as
      // well. An empty number throws, which ends in the error message below.
      const QString numero = hub().ProximoNumero(v.Empresa, QStringLiteral("EX"), QStringLiteral("Venda"));
      if (numero.isEmpty()) throw ErroBanco(QStringLiteral("sem número para a expedição"));
      TRepassesDados dados(escrita.Conexao(), EscritorDe(escrita));
      if (dados.Expedir(numero, Tabela, TabelaDet, v.Recno, v.Empresa, v.Numero,
                        hub().MultiEmpresa.Text == QStringLiteral("S")))
        return true;
      escrita.Desistir();  // sent by another terminal meanwhile: its number is not taken
      return false;
    });
    if (!expediu) return recusaRepasse(jaEnviado, DbgVenda, kAtencao, QStringLiteral("ERRO"));
  } catch (const ErroBanco& e) {
    // Reloaded on failure too, so the grid shows what the database holds before the message
    // appears.
    recarregarNoDocumento(v.Recno);
    return recusaRepasse(QStringLiteral(", não foi possível enviar o evento para a expedição: ") + e.Mensagem, DbgVenda,
                         kAtencao, QStringLiteral("ERRO"));
  }
  recarregarNoDocumento(v.Recno);
  MostrarMensagem(apelido() + QStringLiteral(" o evento foi enviada para expedição com sucesso !!!"), kAtencao,
                  QStringLiteral("OK"), 0, CorMensagem::Verde);
  DbgVenda->setFocus();
  return true;
}

// --- item tools ------------------------------------------------------------------------

void TEstoqueSaida::BtKitClick() {
  if (!Arq) return;
  const TCabecalhoMovimento& v = Arq->Venda;
  bool acrescentou = false;
  {
    // The inner block ends the busy cursor before the reload and the call that follows.
    CursorRepasse cursor(Qt::BusyCursor);
    acrescentou = chamarRepasse(QStringLiteral("TKitTmpForm.MontarKit"), {v.Empresa, v.Numero, TipoMovimento, v.Maquina});
  }
  // Reloaded just when the picker returned true; the line below runs in both cases.
  if (acrescentou) recarregarNoDocumento(v.Recno);
  SaidaObjetosClick();
}

bool TEstoqueSaida::BtGradeClick() {
  if (!Arq) return false;
  if (DbgVendaDetalhe->rowCount() == 0)
    return recusaRepasse(QStringLiteral(" arquivo vazio !!!"), DbgVendaDetalhe, kAtencaoRepasse, QStringLiteral("ERRO"));
  // With a line being edited, the button saves that line and returns the result of the save; the
  // size/colour window is not opened on this click.
  if (Arq->ItemEditando) return GravarItemClick();
  const std::optional<TItemMovimento> linha = linhaSelecionada();
  if (!linha) return false;
  // A line without its own company or number takes the document's, so the lookup and the window
  // work with the same keys.
  const QString empresa = linha->Empresa.isEmpty() ? Arq->Venda.Empresa : linha->Empresa;
  const QString numero = linha->Numero.isEmpty() ? Arq->Venda.Numero : linha->Numero;
  bool temGrade = false;
  try {
    temGrade = TRepassesDados(hub().VarnelRede).TemGrade(empresa, numero, linha->Codigo);
  } catch (const ErroBanco& e) {
    return recusaRepasse(QStringLiteral(", ") + e.Mensagem, DbgVendaDetalhe, kAtencaoRepasse, QStringLiteral("ERRO"));
  }
  if (!temGrade)
    return recusaRepasse(QStringLiteral(" não existe movimentação de grade relacionado a esse registro !!!"),
                         DbgVendaDetalhe, kAtencaoRepasse, QStringLiteral("ERRO"));
  // The window is a local object and is destroyed when this method returns, so its work has to end
  // within AbrirCamposGrade.
  TGradeLancamento grade(this);
  grade.AbrirCamposGrade(QString::number(linha->Recno), linha->Codigo, empresa, numero,
                         RotinasNumero::TextoGeral(linha->Qtde), TipoMovimento, QStringLiteral("estoque"));
  return true;
}

void TEstoqueSaida::BtVidroClick() {
  if (!Arq) return;
  const TCabecalhoMovimento v = Arq->Venda;
  chamarRepasse(QStringLiteral("TVidracaria.Executar"),
                {apelido().trimmed(), QStringLiteral("M"), TipoMovimento, v.Maquina, v.Numero, v.Empresa});
  // Totals are recalculated before the reload so that the reload shows them. A document without a
  // record has nothing to total.
  if (v.Recno > 0) {
    Arq->TotalizaMovimento(v.Recno);
    recarregarNoDocumento(v.Recno);
  }
}

void TEstoqueSaida::BtPisCofinsClick() {
  if (!Arq) return;
  // A line in edit is saved first, so the detail opens on stored values. A refused save stops here
  // with the edit still open.
  if (Arq->ItemEditando && !GravarItemClick()) return;
  const std::optional<TItemMovimento> linha = linhaSelecionada();
  if (!linha) return;
  // Created with this form as parent, so the form deletes it at the latest when it is itself
  // destroyed. The lines are redrawn in the current order after the call.
  auto* detalhe = new TFormDetalheItem(this);
  detalhe->CarregarDetalhe(linha->Recno, linha->Tipo, linha->Descricao);
  MontaDetalhe(OrdemItens);
}
