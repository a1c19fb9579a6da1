// The movement form's commands over a whole document: cloning it, the
// errata letter, and the hand-offs to the conversion and transfer dialogs.
#include "stock/telas/estoque_saida.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/aplicacao.h"
#include "platform/impressora_raw.h"
#include "shared/escrita_rede.h"
#include "shared/janelas_comum.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_data.h"
#include "stock/dados/clonagem_movimento_dados.h"
#include "stock/dados/consulta_dados.h"
#include "stock/dados/rotinas_movimento.h"
#include "stock/rotinas_estoque.h"
#include "stock/telas/estoque_movimento_converter.h"
#include "stock/telas/estoque_movimento_transferencia.h"
#include "stock/telas/grade_documentos.h"

// (Its own: with a unity batch of other neighbours they are not at hand.)
using AtalhosHub::apelido;
using AtalhosHub::hub;

namespace {

// Keys typed in the errata memo: Esc leaves the panel, every key keeps the
// inactivity timer from running out.
class FiltroMemoErrata : public TFiltroDaJanela<TEstoqueSaida> {
public:
  using TFiltroDaJanela::TFiltroDaJanela;
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    // Janela() is tested before anything else, so a key that arrives when there is no form to act
    // on falls through to the default handling.
    if (evento->type() == QEvent::KeyPress && Janela()) {
      ReiniciarTempoFilme();
      if (static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Escape) {
        Janela()->SaidaErrataClick();
        // Returning true consumes Esc, so the memo never receives it; other keys go on and are
        // typed as usual.
        return true;
      }
    }
    return QObject::eventFilter(objeto, evento);
  }
};

// A refusal of a command over the selected document: the message, the list focused.
bool recusarDocumento(TEstoqueSaida* form, const QString& texto, const QString& tipo) {
  // The text is joined straight onto apelido(), so callers must begin it with a space or a comma.
  MostrarMensagem(apelido() + texto, kAtencao, tipo);
  form->DbgVenda->setFocus();
  // The constant false lets a command refuse and leave in one statement, "return recusar(...)".
  return false;
}

}  // namespace

// Builds the errata panel hidden and wires its buttons together with the clone, convert and
// transfer buttons. Those three are fetched by name, so they must exist before this runs.
void TEstoqueSaida::montarConversao() {
  // The panel is a child of the form and is put in no layout here; AbrirErrata sizes and places it
  // by hand each time it opens.
  PnErrata = new QFrame(this);
  PnErrata->setObjectName(QStringLiteral("PnErrata"));
  PnErrata->setFrameShape(QFrame::Box);
  // A child widget does not paint its own background by default, so without this the form behind
  // would show through the panel.
  PnErrata->setAutoFillBackground(true);
  auto* l = new QVBoxLayout(PnErrata);
  auto* titulo = new QLabel(QStringLiteral("  Descrição da Errata da Nota Fiscal"), PnErrata);
  titulo->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; }"));
  l->addWidget(titulo);
  MemoErrata = new QPlainTextEdit(PnErrata);
  MemoErrata->setObjectName(QStringLiteral("MemoErrata"));
  MemoErrata->setMinimumSize(520, 200);
  l->addWidget(MemoErrata);
  auto* botoes = new QHBoxLayout;
  Limpar = new QPushButton(QStringLiteral("Limpar"), PnErrata);
  Limpar->setObjectName(QStringLiteral("Limpar"));
  Limpar->setToolTip(QStringLiteral("Click no Campo e Tecle DEL"));
  SigaErrata = new QPushButton(QStringLiteral("Siga"), PnErrata);
  SigaErrata->setObjectName(QStringLiteral("SigaErrata"));
  SigaErrata->setToolTip(QStringLiteral("Executar"));
  SaidaErrata = new QPushButton(QStringLiteral("Esc"), PnErrata);
  SaidaErrata->setObjectName(QStringLiteral("SaidaErrata"));
  SaidaErrata->setToolTip(QStringLiteral("Saída"));
  botoes->addWidget(Limpar);
  botoes->addStretch();
  botoes->addWidget(SigaErrata);
  botoes->addWidget(SaidaErrata);
  l->addLayout(botoes);
  PnErrata->hide();
  // The filter sits on the memo alone, so Esc pressed while one of the panel's buttons has the
  // focus does not pass through it.
  MemoErrata->installEventFilter(new FiltroMemoErrata(this, m_fim));
  // The lambdas drop the clicked(bool) argument and the handler's result; passing this as context
  // ends the connection when the form is destroyed.
  connect(SigaErrata, &QPushButton::clicked, this, [this] { SigaErrataClick(); });
  connect(SaidaErrata, &QPushButton::clicked, this, [this] { SaidaErrataClick(); });
  connect(Limpar, &QPushButton::clicked, this, [this] { LimparClick(); });
  connect(Botao(QStringLiteral("BtClonar")), &QToolButton::clicked, this, [this] { BtClonarClick(); });
  connect(Botao(QStringLiteral("BtConverter")), &QToolButton::clicked, this, [this] { ConverterClick(); });
  connect(Botao(QStringLiteral("BtTransfere")), &QToolButton::clicked, this, [this] { TransfereClick(); });
}

// --- errata letter ------------------------------------------------------------

void TEstoqueSaida::AbrirErrata() {
  // The size has to be settled before centring, because the next line uses it: a 540 wide panel in
  // a 1000 wide form lands at x = 230. The memo is not cleared, so text from an earlier letter is
  // still there.
  PnErrata->adjustSize();
  PnErrata->move((width() - PnErrata->width()) / 2, (height() - PnErrata->height()) / 2);
  PnErrata->show();
  // Brings the panel above its sibling widgets, which could otherwise cover it.
  PnErrata->raise();
  MemoErrata->setFocus();
}

// Shared by the Esc button and the Esc key. It only hides the panel: the typed text stays until
// Limpar is pressed.
void TEstoqueSaida::SaidaErrataClick() {
  PnErrata->hide();
  DbgVenda->setFocus();
}

void TEstoqueSaida::LimparClick() { MemoErrata->clear(); }

// Composes the letter for the current document from its header and the memo, then sends it line by
// line to the default printer. Returns true only when the whole job was accepted, from BeginDoc to
// EndDoc.
bool TEstoqueSaida::SigaErrataClick() {
  // Hidden before anything can fail, but the memo keeps its text, so after an error the user can
  // reopen the panel and try again.
  PnErrata->hide();
  if (!Arq || !FormProceda) return false;
  const TCabecalhoMovimento& v = Arq->Venda;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QStringList linhas;
  try {
    // The date is read once and serves both the letter's date and its month name, so the two
    // cannot disagree around midnight.
    const QDate hoje = TEstoqueMovimentoConverter::Contexto().Hoje;
    linhas = RegrasConversao::LinhasErrata(hub().CidadePadrao.Text, hoje, RotinasData::NomeMes(hoje),
                                           DestinatarioDaErrata(hub().VarnelRede, LegendaTipo(), v.Cliente), v.Nf,
                                           v.Data.toString(QStringLiteral("dd/MM/yyyy")), MemoErrata->toPlainText());
  } catch (const ErroBanco& e) {
    // The override cursor is a stack, so each way out must pop it once, and it is popped before
    // the message so that the box does not appear under a wait cursor.
    QApplication::restoreOverrideCursor();
    MostrarMensagem(apelido() + QStringLiteral(", ") + e.Mensagem, kAtencao, QStringLiteral("ERRO"));
    return false;
  }
  TRAWPrinter impressora;
  // The && stops at the first failure: without a default printer no document is begun.
  bool ok = impressora.SetDefaultPrinter() && impressora.BeginDoc();
  for (const QString& linha : linhas)
    if (ok) ok = impressora.WriteLn(linha);
  ok = ok && impressora.EndDoc();
  if (!ok) impressora.Abort();
  QApplication::restoreOverrideCursor();
  if (!ok) {
    MostrarMensagem(apelido() + QStringLiteral(", a carta de correção não foi impressa: ") + impressora.UltimoErro(),
                    kAtencao, QStringLiteral("ERRO"));
    return false;
  }
  return true;
}

// --- cloning ----------------------------------------------------------------------

bool TEstoqueSaida::BtClonarClick() {
  if (!Arq || !FormProceda) return false;
  if (DbgVenda->rowCount() == 0) {
    MostrarMensagem(apelido() + QStringLiteral(", o Arquivo está vazio não é possível Clonar  !!!"), kAtencao,
                    QStringLiteral("ERRO"));
    return false;
  }
  const QString legenda = LegendaTipo();
  // An empty result means this kind of document cannot be cloned. Otherwise it carries the
  // question, the counter to number from and the success text for the kind.
  const std::optional<RegrasConversao::ClonagemTipo> tipo =
      RegrasConversao::ClonagemDoTipo(legenda, hub().VersaoEspecial.Text == QStringLiteral("PAF"));
  if (!tipo) {
    MostrarMensagem(apelido() + QStringLiteral(", um documento de ") + legenda +
                        QStringLiteral(" não pode ser clonado !!!"),
                    kAtencao, QStringLiteral("ERRO"));
    return false;
  }
  // The clone is requested by Recno rather than from the fields on screen, so pending edits are
  // saved first, and a failed save stops here. Answering no to the question below does not undo
  // that save.
  if (Arq->Editando || Arq->Inserindo) {
    if (!GravarClick()) return false;
  }
  if (MostrarMensagem(apelido() + tipo->Pergunta, kResponda, QStringLiteral("?"), 0, CorMensagem::Amarelo) !=
      QStringLiteral("SIM"))
    return false;
  // Copied by value, and only after the save, so the message and the reload below still refer to
  // the source document whatever happens to Arq->Venda meanwhile.
  const TCabecalhoMovimento origem = Arq->Venda;
  TClonagemMovimento r;
  try {
    RepetirEscrita([&](EscritaRede& escrita) {
      TRotinasMovimento rot(escrita, QDate(), hub().NumeroCaixa.Text, ListasTipoAtuais());
      // The number is drawn inside the write, from the counter of the source document's own
      // company, so a repeated run would ask for a fresh one and overwrite r as a whole.
      const QString numero = hub().ProximoNumero(origem.Empresa, tipo->Contador, tipo->TabelaContador);
      r = ClonarMovimento(rot, Tabela, TabelaDet, origem.Recno, numero, hub().NumeroCaixa.Text, apelido());
    });
  } catch (const ErroBanco& e) {
    MostrarMensagem(apelido() + QStringLiteral(", o documento não foi clonado e nada foi gravado: ") + e.Mensagem,
                    kAtencao, QStringLiteral("ERRO"));
    return false;
  } catch (const EAbort&) {
    // An EAbort ends the command silently, unlike a database error, which is reported.
    return false;
  }
  // The two-argument arg() fills both places in one pass: the lower-numbered marker gets the
  // source number, the next one the clone's.
  MostrarMensagem(tipo->Sucesso.arg(origem.Numero, r.Numero), QStringLiteral("Sucesso !!!"), QStringLiteral("OK"), 0,
                  CorMensagem::Verde);
  // The reload is given the source's Recno, not the clone's.
  recarregarNoDocumento(origem.Recno);
  return true;
}

// --- conversion and transfer ----------------------------------------------------------

bool TEstoqueSaida::ConverterClick() {
  if (!Arq || !FormProceda) return false;
  const auto recusar = [this](const QString& texto, const QString& tipo) { return recusarDocumento(this, texto, tipo); };
  if (HistoricoVisivel())
    return recusar(QStringLiteral(" não é possível converter no histórico !!!  Verifique Por Favor."),
                   QStringLiteral("OK"));
  const QString legenda = LegendaTipo();
  const TCabecalhoMovimento& v = Arq->Venda;
  // For these two kinds a filled Destinatario marks a return in progress and is shown in the
  // refusal. A value of blanks only counts as empty.
  if ((legenda == QStringLiteral("Venda Consignada") || legenda == QStringLiteral("Locação")) &&
      !v.Destinatario.trimmed().isEmpty())
    return recusar(QStringLiteral(" não é possível converter pois já existe devolução em andamento ") + v.Destinatario +
                       QStringLiteral(" !!!"),
                   QStringLiteral("ERRO"));
  // A quotation may name someone who is not yet a registered customer, so that is settled before
  // the document is converted. An empty list skips this and is refused further down.
  if (legenda == QStringLiteral("Orçamento") && DbgVenda->rowCount() > 0) {
    try {
      // The customer is matched by trade name, not by a code; the same key serves the lookup in
      // cliente and in clipot.
      const QMap<QString, QVariant> chave{{QStringLiteral("f"), v.Cliente}};
      if (AbrirConsulta(hub().VarnelRede, QStringLiteral("select recno from cliente where fantasia=:f limit 1"), chave)
              .IsEmpty()) {
        const QString resposta = MostrarMensagem(
            apelido() + QStringLiteral(" O cliente [") + v.Cliente +
                QStringLiteral("] não existe no cadastro de Clientes, é necessário converter para cliente. Gostaria "
                               "que eu Convertesse em Cliente definitivo agora ?"),
            kAtencao, QStringLiteral("?"));
        // Any answer other than SIM gives up the whole conversion, not just the customer's
        // registration.
        if (resposta != QStringLiteral("SIM")) {
          MostrarMensagem(QStringLiteral("Conversão Abortada Tecle (Enter) !!!"), kAtencao, QStringLiteral("ERRO"));
          DbgVenda->setFocus();
          return false;
        }
        // The full row is read because ConverterCliente is handed this query as its source of
        // data.
        TConsulta potencial = AbrirConsulta(hub().VarnelRede, QStringLiteral("select * from clipot where fantasia=:f"), chave);
        if (potencial.IsEmpty())
          return recusar(QStringLiteral(" O cliente [") + v.Cliente +
                             QStringLiteral("] não existe no cadastro de Clientes Potencial será necessário você criar "
                                            "manualmente pois não existem dados para converter !!!"),
                         QStringLiteral("ERRO"));
        // A conversion refused leaves the potential customer, and the document conversion goes on.
        if (hub().ConverterCliente(potencial)) {
          // The potential customer is deleted only after ConverterCliente has succeeded, since
          // that row is the source of the data. The delete goes by name, so it removes every
          // clipot row with that fantasia.
          RepetirEscrita([&](EscritaRede& escrita) {
            TConsulta apagar(&escrita.Conexao());
            apagar.SetSQL(QStringLiteral("delete from clipot where fantasia=:f"));
            apagar.ParamByName(QStringLiteral("f")) = v.Cliente;
            escrita.Executar(apagar);
          });
        }
      }
    } catch (const ErroBanco& e) {
      return recusar(QStringLiteral(", ") + e.Mensagem, QStringLiteral("ERRO"));
    } catch (const EAbort&) {
      return false;
    }
  }
  if (DbgVenda->rowCount() == 0)
    return recusar(QStringLiteral(" não existem dados para serem convertidos."), QStringLiteral("OK"));
  // The dialog is given only the Recno to identify the document, so pending edits must be saved
  // before it opens.
  if (Arq->Editando || Arq->Inserindo) {
    if (!GravarClick()) return false;
  }
  TEstoqueMovimentoConverter dialogo(this);
  const bool convertido = dialogo.Executar(QString::number(Arq->Venda.Recno), Tabela, ChaveImpressao, SqlDetalhe);
  // The list is rebuilt only after a conversion; a cancelled dialog leaves it as it was.
  if (convertido) MontaMovimento(CampoDocumento(ColunaMovimento));
  return convertido;
}

bool TEstoqueSaida::TransfereClick() {
  if (!Arq || !FormProceda) return false;
  const auto recusar = [this](const QString& texto, const QString& tipo) { return recusarDocumento(this, texto, tipo); };
  if (HistoricoVisivel())
    return recusar(QStringLiteral(" não é possível Transferir no histórico !!!  Verifique Por Favor."),
                   QStringLiteral("OK"));
  // Only the exact value "N" blocks the command.
  if (hub().MultiEmpresa.Text == QStringLiteral("N"))
    return recusar(QStringLiteral(" esta opção só pode ser usada se você usar Multi-Empresa."), QStringLiteral("ERRO"));
  if (DbgVenda->rowCount() == 0)
    return recusar(QStringLiteral(" não Existem Lançamentos para Transferir."), QStringLiteral("ERRO"));
  if (Arq->Editando || Arq->Inserindo) {
    if (!GravarClick()) return false;
  }
  // Copied after the save, so Recno and Empresa stay fixed while the dialog runs and the reload
  // returns to the same document.
  const TCabecalhoMovimento v = Arq->Venda;
  // Placa is used here as the number of the internal entry already generated. With "1234" the
  // transfer is refused if a venda row has that numero; if none has, it goes ahead.
  if (!v.Placa.trimmed().isEmpty()) {
    try {
      if (!AbrirConsulta(hub().VarnelRede, QStringLiteral("select recno from venda where numero=:n limit 1"),
                         {{QStringLiteral("n"), v.Placa}})
               .IsEmpty())
        return recusar(QStringLiteral(", esta Saída Interna já gerou uma Entrada Interna = ") + v.Placa +
                           QStringLiteral(" !!!"),
                       QStringLiteral("ERRO"));
    } catch (const ErroBanco& e) {
      // When the check itself fails, the transfer is refused rather than risking a second entry.
      return recusar(QStringLiteral(", ") + e.Mensagem, QStringLiteral("ERRO"));
    }
  }
  TEstoqueMovimentoTransferencia dialogo(this);
  dialogo.MostraTransferencia(LegendaTipo(), v.Recno, v.Empresa);
  // The dialog reports its outcome through Transferido, which decides both the reload and the
  // result.
  if (dialogo.Transferido) recarregarNoDocumento(v.Recno);
  return dialogo.Transferido;
}
