/*
 * Gathers the stock records of the whole stock or of typed products and writes them as one text
 * file. Two panels share the form: the first offers the total or the partial file, the second
 * takes codes or descriptions. Both generating buttons end in BtEstoqueTotalClick, which tells
 * them apart by the pointer it gets. It reads the printer, the integrity checks and then the
 * products, keeps the lines in memory and writes after the last row, so a database error leaves no
 * half-made file.
 */
#include "paf/telas/estoque_paf.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QHBoxLayout>

#include "fiscal_printer/gr_imp_fiscal.h"
#include "paf/arquivo_paf.h"
#include "platform/banco.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

namespace {

// Gives an empty text without a printer layer, so the printer fields are then blank.
QString informacaoEstoquePaf(const char* chave) {
  return GrImpFiscal ? GrImpFiscal->RetornaInformacao(QLatin1String(chave)) : QString();
}

}  // namespace

TMenuPafEstoque::TMenuPafEstoque(QWidget* parent)
    : TJanelaPaf(QStringLiteral("TMenuPafEstoque"), QStringLiteral("Estoque"), parent) {
  PnEstoque = new QFrame(this);
  PnEstoque->setObjectName(QStringLiteral("PnEstoque"));
  auto* total = new QHBoxLayout(PnEstoque);
  BtEstoqueTotal = botao(QStringLiteral("BtEstoqueTotal"), QStringLiteral("Estoque Total"), QStringLiteral("siga"));
  BtEstoqueParcial = botao(QStringLiteral("BtEstoqueParcial"), QStringLiteral("Estoque Parcial"), QStringLiteral("siga"));
  BtSaidaEstoque = botao(QStringLiteral("BtSaidaEstoque"), QStringLiteral("Esc"), QStringLiteral("saida"));
  for (QPushButton* b : {BtEstoqueTotal, BtEstoqueParcial, BtSaidaEstoque}) {
    b->setParent(PnEstoque);
    b->setMinimumHeight(34);
    total->addWidget(b);
  }

  PnEadEstoque = new QFrame(this);
  PnEadEstoque->setObjectName(QStringLiteral("PnEadEstoque"));
  auto* parcial = new QGridLayout(PnEadEstoque);
  auto* titulo = new QLabel(QStringLiteral("Estoque Parcial"), PnEadEstoque);
  QFont f = titulo->font();
  f.setBold(true);
  titulo->setFont(f);
  MeEstoqueCodigo = new QPlainTextEdit(PnEadEstoque);
  MeEstoqueCodigo->setObjectName(QStringLiteral("MeEstoqueCodigo"));
  MeEstoqueDescricao = new QPlainTextEdit(PnEadEstoque);
  MeEstoqueDescricao->setObjectName(QStringLiteral("MeEstoqueDescricao"));
  for (QPlainTextEdit* m : {MeEstoqueCodigo, MeEstoqueDescricao}) {
    // Otherwise Tab would put a tab character into a code or description.
    m->setTabChangesFocus(true);
    m->setStyleSheet(QStringLiteral("QPlainTextEdit:focus { background: rgb(255,255,128); }"));
    m->setMinimumHeight(150);
  }
  MeEstoqueCodigo->setMinimumWidth(160);
  MeEstoqueDescricao->setMinimumWidth(320);
  BtEstoqueGerar = botao(QStringLiteral("BtEstoqueGerar"), QStringLiteral("Enter"), QStringLiteral("siga"));
  BtEstoqueSaida = botao(QStringLiteral("BtEstoqueSaida"), QStringLiteral("Esc"), QStringLiteral("saida"));
  parcial->addWidget(titulo, 0, 0, 1, 2);
  parcial->addWidget(new QLabel(QStringLiteral("Código"), PnEadEstoque), 1, 0);
  parcial->addWidget(new QLabel(QStringLiteral("Descrição"), PnEadEstoque), 1, 1);
  parcial->addWidget(MeEstoqueCodigo, 2, 0);
  parcial->addWidget(MeEstoqueDescricao, 2, 1);
  auto* botoes = new QHBoxLayout;
  botoes->addStretch();
  for (QPushButton* b : {BtEstoqueGerar, BtEstoqueSaida}) {
    b->setParent(PnEadEstoque);
    botoes->addWidget(b);
  }
  parcial->addLayout(botoes, 3, 0, 1, 2);
  PnEadEstoque->hide();
  Grade->addWidget(PnEstoque, 1, 0, 1, 4);
  Grade->addWidget(PnEadEstoque, 2, 0, 1, 4);

  connect(BtEstoqueTotal, &QPushButton::clicked, this, [this] { BtEstoqueTotalClick(BtEstoqueTotal); });
  connect(BtEstoqueGerar, &QPushButton::clicked, this, [this] { BtEstoqueTotalClick(BtEstoqueGerar); });
  connect(BtEstoqueParcial, &QPushButton::clicked, this, [this] { BtEstoqueParcialClick(); });
  connect(BtSaidaEstoque, &QPushButton::clicked, this, &QDialog::close);
  connect(BtEstoqueSaida, &QPushButton::clicked, this, &QDialog::close);
}

void TMenuPafEstoque::BtEstoqueParcialClick() {
  PnEstoque->hide();
  PnEadEstoque->show();
  // The second panel needs another size, and the form is centred after it is resized, since the
  // move uses the new rect().
  adjustSize();
  resize(width(), sizeHint().height() + 25);
  if (const QScreen* tela = QGuiApplication::primaryScreen())
    move(tela->availableGeometry().center() - rect().center());
  MeEstoqueCodigo->setFocus();
}

void TMenuPafEstoque::BtEstoqueTotalClick(QPushButton* botao) {
  if (!FormProceda) return;
  TFormProceda& p = *FormProceda;
  // `botao` is the parameter here and hides the inherited helper of that name used in the
  // constructor.
  const bool parcial = botao == BtEstoqueGerar;
  PnEstoque->hide();
  if (!PerguntarPaf(QStringLiteral(", Deseja gerar Arquivo de Estoque ?"))) {
    // In the partial case the first panel was already hidden, and the one with the typed text
    // stays in view.
    if (!parcial) PnEstoque->show();
    return;
  }
  // Both lists stay empty for the total file. In the partial one the codes win: "123" and "456" on
  // two lines give two codes, and the descriptions are ignored. These are read when the codes are
  // blank, and codigos is then cleared because splitting an empty text still gives one entry.
  QStringList codigos, descricoes;
  if (parcial) {
    codigos = MeEstoqueCodigo->toPlainText().split(QLatin1Char('\n'));
    if (MeEstoqueCodigo->toPlainText().trimmed().isEmpty()) {
      codigos.clear();
      descricoes = MeEstoqueDescricao->toPlainText().split(QLatin1Char('\n'));
      if (MeEstoqueDescricao->toPlainText().trimmed().isEmpty()) {
        MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", necessário definir o código ou a descrição."), kAtencao,
                        QStringLiteral("ERRO"), 0, CorMensagem::Vermelho);
        MeEstoqueCodigo->setFocus();
        return;
      }
    }
  }
  const QString empresa = p.EmpresaPadrao.Text;
  // Company "01" gives "ES01.txt". The file with the general name is removed below in both cases,
  // before the data is read, so it is gone even if a later step stops.
  const QString nome = empresa.isEmpty() ? QStringLiteral("ArqProdutoPaf.txt") : QStringLiteral("ES") + empresa + QStringLiteral(".txt");
  QFile::remove(PastaTxtPaf() + QStringLiteral("ArqProdutoPaf.txt"));
  const TEmitentePaf emitente = EmitenteDoTerminalPaf();
  p.Aviso(QStringLiteral("Coletando dados Impressora!"));
  // The values are positional and must follow the field order of TEcfArquivoPaf; all are texts, so
  // a swap would compile unnoticed.
  TEcfArquivoPaf ecf{informacaoEstoquePaf("numfab"), informacaoEstoquePaf("mfadicional"),
                     informacaoEstoquePaf("tipoecf"), informacaoEstoquePaf("marcaecf"),
                     informacaoEstoquePaf("modeloecf")};
  p.Aviso(QString());
  const bool tabelaAlterada = !p.VerificarIntegridadePaf(QStringLiteral("estimgpaf"), QString(), QString());
  const TVerificacaoPaf verificacao = VerificacaoDoTerminalPaf();
  // The header (E1) goes first but names whether a product failed its
  // check: its place is kept until the last product is read.
  QStringList linhas{QString()};
  bool algumAlterado = false;
  try {
    const QDate hoje = QDate::fromString(p.DataDisplay.Text, QStringLiteral("dd/MM/yyyy"));
    // The hub's date and time, read as it shows them.
    QDateTime agora = QDateTime::fromString(p.DataHoraDisplay.Text, QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    // Falls back to the separate displays, and to the computer's clock for the half that can't be
    // read: "10/05/2024" with "14:30" gives that day at 14:30:00.
    if (!agora.isValid()) {
      const QTime hora = QTime::fromString(p.HoraDisplay.Text, QStringLiteral("hh:mm"));
      agora = QDateTime(hoje.isValid() ? hoje : QDate::currentDate(), hora.isValid() ? hora : QTime::currentTime());
    }
    // These lookups share the connection with the product query and must finish before it starts.
    const QDateTime posicao = PosicaoEstoquePaf(UltimaEmissaoPaf(p.VarnelRede, QStringLiteral("venda"), hoje),
                                                UltimaEmissaoPaf(p.VarnelRede, QStringLiteral("os"), hoje), agora);
    // The products' records made as their rows arrive (nothing is drawn
    // meanwhile: the connection is busy until the last row).
    andamento(QStringLiteral("Aguarde ... "));
    // A false answer stops here, with nothing written and the form still open.
    if (!MontarLinhasPaf([&] {
          const int produtos = ProdutosPaf(
              p.VarnelRede, empresa, verificacao,
              [&](const TProdutoPaf& produto) {
                // One altered product is enough: once true, the flag stays true for the rows that
                // follow.
                algumAlterado = algumAlterado || produto.Alterado;
                linhas << RegistroE2(emitente, produto);
              },
              codigos, descricoes, false);
          // Runs after ProdutosPaf returns, when algumAlterado is final. With two products the
          // list is E1, two E2 and the footer.
          linhas[0] = RegistroE1(emitente, tabelaAlterada, ecf, algumAlterado, posicao);
          linhas << RodapePaf(QLatin1Char('E'), emitente, produtos);
        }))
      return;
  } catch (const ErroBanco& e) {
    AvisarPaf(AtalhosHub::apelido() + QStringLiteral(", ") + e.Mensagem);
    return;
  }
  if (GravarArquivoPaf(nome, linhas)) close();
}
