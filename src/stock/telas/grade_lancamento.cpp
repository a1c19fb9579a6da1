/*
 * Distributes the quantity of one product line among the cells of its grid, in a modal dialog.
 * Opening it creates a work table, fills it with the line's earlier rows if there are any, and
 * then runs the dialog. Rows are edited through GradeMovimento, whose hooks check the balance,
 * recompute the remainder and open the next row or offer to conclude. Once the remainder reaches
 * "0" and the user confirms, EfetivaTransferencia writes the rows to their final table. The
 * closing step drops the work table, and the caller receives the line's key, or "0" when the
 * distribution was abandoned.
 */
#include "stock/telas/grade_lancamento.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "platform/impressora_sistema.h"
#include "schema/carga_configuracao.h"
#include "shared/escrita_rede.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"
#include "stock/regras/grade_venda_regras.h"
#include "stock/telas/grade_saldo.h"

// Points to the dialog built last; the destructor clears it only if it still points to the one
// being destroyed, so a newer dialog keeps its place.
TGradeLancamento* GradeLancamento = nullptr;

namespace {

using N = RotinasNumero;
using AtalhosHub::hub;

const QString kAtencaoGrade = QStringLiteral("Atenção  !!!");

// The buttons take no focus, so a click leaves the keyboard in the grid, where eventFilter handles
// the keys.
QPushButton* botao(const QString& nome, const QString& texto, const QString& figura, QWidget* pai) {
  auto* b = new QPushButton(texto, pai);
  b->setObjectName(nome);
  b->setIcon(QIcon(hub().PastaPrograma() + QStringLiteral("/bmp/") + figura));
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

// A value of one row, escaped, for the write-back statements.
struct LinhaTrabalho {
  // The values are held as they were read, with Qtde already in SQL number form; the escaping is
  // done by the insert builder in EfetivaTransferencia.
  QString IdVendadet, IdGrade, Tipo, Qtde;
};

}  // namespace

TGradeLancamento::TGradeLancamento(QWidget* parent)
    : QDialog(parent), GradeMovimento(FormProceda ? &FormProceda->VarnelRede : nullptr, QString()) {
  GradeLancamento = this;
  setObjectName(QStringLiteral("GradeLancamento"));
  auto* fora = new QVBoxLayout(this);
  fora->setContentsMargins(0, 0, 0, 0);

  PnGrade = new QFrame(this);
  PnGrade->setObjectName(QStringLiteral("PnGrade"));
  fora->addWidget(PnGrade);
  auto* l = new QVBoxLayout(PnGrade);
  ImTitulo = new QLabel(PnGrade);
  ImTitulo->setObjectName(QStringLiteral("ImTitulo"));
  ImTitulo->setStyleSheet(QStringLiteral("font-weight: bold;"));
  l->addWidget(ImTitulo);
  auto* distribuir = new QHBoxLayout;
  PnDistribuir = new QLabel(QStringLiteral("Distribuir"), PnGrade);
  PnDistribuir->setObjectName(QStringLiteral("PnDistribuir"));
  // The colour comes from a callback that may not be set; dark blue stands in for it then.
  const QColor solida = Vizinhos().CorSolida ? Vizinhos().CorSolida() : QColor(Qt::darkBlue);
  PnDistribuir->setStyleSheet(QStringLiteral("background: %1; color: white; padding: 2px 8px;").arg(solida.name()));
  EdtQtdeSolicitadaMovimento = new QLineEdit(PnGrade);
  EdtQtdeSolicitadaMovimento->setObjectName(QStringLiteral("EdtQtdeSolicitadaMovimento"));
  // Shows what is left to distribute and is written only by the code, from m_restante.
  EdtQtdeSolicitadaMovimento->setReadOnly(true);
  EdtQtdeSolicitadaMovimento->setFixedWidth(90);
  distribuir->addWidget(PnDistribuir);
  distribuir->addWidget(EdtQtdeSolicitadaMovimento);
  distribuir->addStretch();
  l->addLayout(distribuir);
  DbgGradeMovimento = NovaGradeSomenteLeitura(QStringLiteral("DbgGradeMovimento"),
                            {QStringLiteral("Descrição 1 [F3]"), QStringLiteral("Descrição 2"), QStringLiteral("Qtde")},
                            PnGrade);
  DbgGradeMovimento->setMinimumSize(460, 220);
  // The filter sends this grid's keys to eventFilter before the table acts on them; without it
  // Enter, Esc, F3 and the digits would keep their default meaning.
  DbgGradeMovimento->installEventFilter(this);
  l->addWidget(DbgGradeMovimento);
  auto* botoes = new QHBoxLayout;
  BtIncluirItenGrade = botao(QStringLiteral("BtIncluirItenGrade"), QStringLiteral("&Incluir"),
                             QStringLiteral("incluir.bmp"), PnGrade);
  BtExcluirIten = botao(QStringLiteral("BtExcluirIten"), QStringLiteral("&Excluir"), QStringLiteral("excluir.bmp"), PnGrade);
  BtSalvar = botao(QStringLiteral("BtSalvar"), QStringLiteral("&Gravar"), QStringLiteral("gravar.bmp"), PnGrade);
  BtSiga = botao(QStringLiteral("BtSiga"), QStringLiteral("&Siga"), QStringLiteral("siga.bmp"), PnGrade);
  BtSiga->setToolTip(QStringLiteral("Executar distribuição"));
  // Enabled by the hooks once the remainder is "0", so that the user can conclude later after
  // first answering no.
  BtSiga->setEnabled(false);
  BtSaldo = botao(QStringLiteral("BtSaldo"), QStringLiteral("Saldo"), QStringLiteral("calculo.bmp"), PnGrade);
  BtSaldo->setToolTip(QStringLiteral("Saldo dos itens da grade"));
  BtSair = botao(QStringLiteral("BtSair"), QStringLiteral("Esc"), QStringLiteral("saida.bmp"), PnGrade);
  for (QPushButton* b : {BtIncluirItenGrade, BtExcluirIten, BtSalvar, BtSiga, BtSaldo, BtSair}) botoes->addWidget(b);
  l->addLayout(botoes);

  // The chooser is a child of the dialog but is in none of its layouts: it floats over the
  // movement grid, so its place has to be set by hand.
  PnEscolhaItemGrade = new QFrame(this);
  PnEscolhaItemGrade->setObjectName(QStringLiteral("PnEscolhaItemGrade"));
  PnEscolhaItemGrade->setFrameShape(QFrame::Box);
  PnEscolhaItemGrade->setAutoFillBackground(true);
  auto* s = new QVBoxLayout(PnEscolhaItemGrade);
  ImSelecao = new QLabel(QStringLiteral(" Itens da grade"), PnEscolhaItemGrade);
  ImSelecao->setStyleSheet(QStringLiteral("font-weight: bold;"));
  s->addWidget(ImSelecao);
  DbgGradeSelecao = NovaGradeSomenteLeitura(QStringLiteral("DbgGradeSelecao"), {TituloGradeConfigurado(1), TituloGradeConfigurado(2), QStringLiteral("Saldo")},
                          PnEscolhaItemGrade);
  DbgGradeSelecao->setToolTip(QStringLiteral("Enter ou duplo click transfere"));
  DbgGradeSelecao->setMinimumSize(360, 180);
  DbgGradeSelecao->installEventFilter(this);
  s->addWidget(DbgGradeSelecao);
  auto* bs = new QHBoxLayout;
  BtSigaSelecao = botao(QStringLiteral("BtSigaSelecao"), QStringLiteral("Enter"), QStringLiteral("siga.bmp"),
                        PnEscolhaItemGrade);
  BtSairSelecao = botao(QStringLiteral("BtSairSelecao"), QStringLiteral("Esc"), QStringLiteral("saida.bmp"),
                        PnEscolhaItemGrade);
  bs->addStretch();
  bs->addWidget(BtSigaSelecao);
  bs->addWidget(BtSairSelecao);
  s->addLayout(bs);
  PnEscolhaItemGrade->hide();

  connect(BtIncluirItenGrade, &QPushButton::clicked, this, [this] { BtIncluirItenGradeClick(); });
  connect(BtExcluirIten, &QPushButton::clicked, this, [this] { BtExcluirItenClick(); });
  connect(BtSalvar, &QPushButton::clicked, this, [this] { BtSalvarClick(); });
  connect(BtSiga, &QPushButton::clicked, this, [this] { BtSigaClick(); });
  connect(BtSaldo, &QPushButton::clicked, this, [this] { BtSaldoClick(); });
  connect(BtSair, &QPushButton::clicked, this, [this] { BtSairClick(); });
  connect(BtSigaSelecao, &QPushButton::clicked, this, [this] { DbgGradeSelecaoDblClick(); });
  connect(BtSairSelecao, &QPushButton::clicked, this, [this] { BtSairSelecaoClick(); });
  connect(DbgGradeSelecao, &QTableWidget::cellDoubleClicked, this, [this](int linha, int) { EscolherCelula(linha); });

  // The hooks tie the row editor to the dialog: a new row opens the chooser, a post is checked
  // before and followed up after, and a deletion works on the work table by recno.
  GradeMovimento.DepoisInserir = [this] {
    // EscolherCelula inserts a row itself when none is open and sets m_suspenso meanwhile, so that
    // the chooser it has just closed does not open again.
    if (m_suspenso) return;
    DbgGradeMovimento->setCurrentCell(DbgGradeMovimento->rowCount() - 1, 0);
    MontaSelecao();
  };
  GradeMovimento.AntesGravar = [this] { return antesGravar(); };
  GradeMovimento.DepoisGravar = [this] { depoisGravar(); };
  GradeMovimento.DepoisExcluir = [this] { depoisExcluir(); };
  GradeMovimento.ExcluirLinha = [this](qint64 recno) {
    ExecutaSqlSemReplicacao(QStringLiteral("delete from ") + m_tabela + QStringLiteral(" where recno=") +
                                TextoSql(QString::number(recno)),
                            nullptr, true);
  };
}

TGradeLancamento::~TGradeLancamento() {
  // done() normally drops the table and sets m_fechado; this covers a dialog destroyed without
  // passing through it. An empty name means that no table was ever created.
  if (!m_fechado && !m_tabela.isEmpty())
    ExecutaSqlSemReplicacao(QStringLiteral("drop table if exists ") + m_tabela, nullptr, false);
  if (GradeLancamento == this) GradeLancamento = nullptr;
}

QString TGradeLancamento::apelido() const { return hub().ApelidoUsuario.Text; }

QString TGradeLancamento::tabelaTerminal() const {
  TFormProceda& p = hub();
  // Without a configured temporary database the name is derived from the main one: database "loja"
  // and terminal "3" give "lojatmp.grademovimento3".
  const QString banco = p.TmpRede.Database.isEmpty() ? p.VarnelRede.Database + QStringLiteral("tmp") : p.TmpRede.Database;
  return banco + QStringLiteral(".grademovimento") + p.NumeroCaixa.Text;
}

// Visibility is asked relative to the dialog, so the answer is already right while the dialog
// itself has not been shown, as when the chooser is built during opening.
bool TGradeLancamento::SelecaoVisivel() const { return PnEscolhaItemGrade->isVisibleTo(this); }

// The pointer leads into GradeNovo and holds only until that list is loaded again, which
// MontaSelecao does; use it at once and don't store it. Null means that the cell is not in the
// list.
const TCelulaGrade* TGradeLancamento::celula(const QString& recno) const {
  for (const TCelulaGrade& c : GradeNovo)
    if (QString::number(c.Recno) == recno.trimmed()) return &c;
  return nullptr;
}

// Finds the product's record number by its own code first, then by the supplier's code if
// porFornecedor allows it. The first match wins, and an empty text means that neither was found.
QString TGradeLancamento::numeroDoProduto(const QString& codigo, const QString& empresa, bool porFornecedor) {
  TConsulta c(&hub().VarnelRede);
  for (const char* coluna : {"codigo", "codigofornecedor"}) {
    if (QLatin1String(coluna) == QLatin1String("codigofornecedor") && !porFornecedor) break;
    c.SetSQL(QStringLiteral("select recno from estoque where ") + QString::fromLatin1(coluna) +
             QStringLiteral("=:codigo and empresa=:empresa limit 0,1"));
    c.ParamByName(QStringLiteral("codigo")) = codigo;
    c.ParamByName(QStringLiteral("empresa")) = empresa;
    c.Open();
    if (!c.Eof()) return c.Fields(0).AsString();
  }
  return {};
}

// ---------------------------------------------------------------------------
// Opening

void TGradeLancamento::AbrirCamposGrade(const QString& chave, const QString& codigo, const QString& empresa,
                                        const QString& numero, const QString& qtde, const QString& tipo,
                                        const QString& origem, QString& resultado) {
  resultado = AbrirCamposGrade(chave, codigo, empresa, numero, qtde, tipo, origem);
}

// Covers the whole life of a distribution: it prepares the work table and the key, runs the dialog
// and returns only after it has closed. A database error on the way is shown or logged and the
// opening goes on with what it has.
QString TGradeLancamento::AbrirCamposGrade(const QString& chave, const QString& codigo, const QString& empresa,
                                           const QString& numero, const QString& qtde, const QString& tipo,
                                           const QString& origem) {
  TFormProceda& p = hub();
  m_empresa = empresa;
  m_numero = numero;
  m_codigo = codigo;
  m_origem = origem;
  m_tipo = tipo;
  m_recnoProduto = chave;
  double quantidade = QuantidadeDoTexto(qtde);
  // An adjustment may arrive as a negative quantity, but the distribution counts upwards: -5 is
  // distributed as 5.
  if (origem == QLatin1String("ajuste") && quantidade < 0) quantidade = -quantidade;
  m_qtde = N::TextoGeral(quantidade);
  // Mode 0 starts a new line, which needs a key of its own; other modes reopen the line named by
  // chave. When writing back, only mode 1 deletes the rows stored before.
  m_modo = ModoGrade(origem, chave, p.NumeroCaixa.Text);
  m_tabela = TabelaTrabalhoGrade(p.IpLocal.Text);
  const bool terminal = OrigemDoTerminal(origem);
  // A table left under this name by an interrupted run would make the create fail and mix old rows
  // with the new ones.
  ExecutaSqlSemReplicacao(QStringLiteral("drop table if exists ") + m_tabela, nullptr, false);
  // The work table keeps the keys of the movement table, so its rows number
  // themselves.
  ExecutaSqlSemReplicacao(QStringLiteral("create table ") + m_tabela + QStringLiteral(" like grademovimento"), nullptr,
                          true);
  try {
    if (m_modo == 0) {
      const QString terminalNumero = p.NumeroCaixa.Text;
      if (origem == QLatin1String("caixa")) {
        // The key is the prefix followed by the next number of the line table. With chave "3" and
        // 120 as the last value, m_resultado is "3121"; chaveLivre later cuts the prefix off
        // again.
        m_prefixo = chave;
        m_resultado = chave + QString::number(UltimoValor(QStringLiteral("itbalcao"), QStringLiteral("local")) + 1);
      } else if (origem == QLatin1String("ajuste")) {
        m_prefixo.clear();
        m_resultado = QString::number(UltimoValor(QStringLiteral("itbalcao"), QStringLiteral("local")) + 1);
      } else {
        // The prefix is kept only when chave is this terminal's number; otherwise the key is the
        // bare next number.
        m_prefixo = !chave.isEmpty() && chave == terminalNumero ? chave : QString();
        m_resultado = m_prefixo + QString::number(UltimoValor(QStringLiteral("vendadet"), QStringLiteral("rede")) + 1);
      }
      // Nothing has been distributed on a new line, so the remainder is the whole quantity.
      m_restante = m_qtde;
      m_recnoProduto = numeroDoProduto(codigo, empresa, terminal);
    } else {
      m_resultado = chave;
      // Only the rows of this line: other lines of the same product keep theirs.
      QString condicao = QStringLiteral(" where codigo=") + TextoSql(codigo) + QStringLiteral(" and numero=") +
                         TextoSql(numero) + QStringLiteral(" and id_vendadet=") + TextoSql(chave);
      // The company narrows the copy only when one was given; a blank one would otherwise match
      // just the rows with a blank company.
      if (!empresa.trimmed().isEmpty()) condicao += QStringLiteral(" and empresa=") + TextoSql(empresa);
      // The rows are copied whole, recno included, and edited in the work table, so the stored
      // ones stay untouched until the user concludes.
      ExecutaSqlSemReplicacao(QStringLiteral("insert into ") + m_tabela + QStringLiteral(" select * from ") +
                                  (terminal ? tabelaTerminal() : QStringLiteral("grademovimento")) + condicao,
                              nullptr, true);
      if (origem == QLatin1String("ajuste")) {
        m_recnoProduto = numeroDoProduto(chave, empresa, false);
      } else {
        // Lines of origin "caixa" are looked up in the local database and the others in the
        // network one; the table name below follows the same choice and must change together with
        // it.
        TConsulta linha(origem == QLatin1String("caixa") ? &p.VarnelLocal : &p.VarnelRede);
        QString recnoLinha = chave;
        // The line table stores the number without the terminal prefix: key "3121" on terminal "3"
        // is looked up as recno 121.
        if (origem == QLatin1String("caixa") && chave.startsWith(p.NumeroCaixa.Text))
          recnoLinha = chave.mid(p.NumeroCaixa.Text.size());
        linha.SetSQL(QStringLiteral("select codigo,empresa from ") +
                     (origem == QLatin1String("caixa") ? QStringLiteral("itbalcao") : QStringLiteral("vendadet")) +
                     QStringLiteral(" where recno=:recno limit 0,1"));
        linha.ParamByName(QStringLiteral("recno")) = recnoLinha;
        linha.Open();
        // A line that is found decides the product by its own code and company; the codigo and
        // empresa received serve only when it is not found.
        m_recnoProduto = linha.Eof() ? numeroDoProduto(codigo, empresa, terminal)
                                     : numeroDoProduto(linha.Fields(0).AsString(), linha.Fields(1).AsString(), false);
      }
      // With a quantity of 10 and copied rows of 4 and 3, the field opens with 3.
      m_restante = N::TextoGeral(quantidade - TotalDistribuido());
    }
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, kAtencaoGrade, QStringLiteral("ERRO"));
  }
  EdtQtdeSolicitadaMovimento->setText(m_restante);

  QString descricao;
  TConsulta produto(&p.VarnelRede);
  // The product is read by the record number found above, so the title stays without a description
  // if that search found nothing.
  p.AbreQuery(produto, &p.VarnelRede,
              QStringLiteral("select descricao from estoque where recno=") + TextoSql(m_recnoProduto), false);
  if (produto.Active() && !produto.Eof()) descricao = produto.Fields(0).AsString();
  setWindowTitle(QStringLiteral(" [") + LegendaTipoGrade(tipo) + QStringLiteral("] Distribuição da grade de ") +
                 descricao);
  ImTitulo->setText(windowTitle());

  try {
    // The cells must be loaded before the rows are shown, since mostrarLinhas takes the
    // descriptions from GradeNovo.
    GradeNovo = TGradeDados(p.VarnelRede).Celulas(m_recnoProduto);
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("Grade lançamento"), e.Mensagem);
  }
  // The first cell speaks for the whole product: an IdDesc2 that is blank or "0" means there is
  // one description only, and column 1 is then hidden in both grids.
  m_segundaDescricao = !GradeNovo.isEmpty() && !GradeNovo.first().IdDesc2.trimmed().isEmpty() &&
                       GradeNovo.first().IdDesc2.trimmed() != QLatin1String("0");
  GradeMovimento.Tabela = m_tabela;
  GradeMovimento.Consulta.Name = m_tabela;
  try {
    GradeMovimento.Abrir(QStringLiteral("select * from ") + m_tabela + QStringLiteral(" order by recno"));
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, kAtencaoGrade, QStringLiteral("ERRO"));
  }
  mostrarLinhas();
  // Nothing distributed yet: the cells' list opens at once (also for a
  // line whose distribution is asked for the first time).
  if (m_modo == 0 || GradeMovimento.Vazio()) GradeMovimento.Inserir();
  // Shows the row that was just opened, which is not in the query yet.
  mostrarLinhas();
  ColorirTitulosGrade(DbgGradeMovimento);
  // The keys go back to the window that asked once this one closes.
  ExecutarModal(*this);
  // Read only after the dialog has closed, because the key may change inside it: done() sets "0"
  // on an abandoned line, and chaveLivre may have chosen another number.
  return m_resultado;
}

void TGradeLancamento::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  m_esc = false;
  // The grids are built once in the constructor, before the product is known, so the second column
  // is settled here.
  DbgGradeMovimento->setColumnHidden(1, !m_segundaDescricao);
  DbgGradeSelecao->setColumnHidden(1, !m_segundaDescricao);
  DbgGradeSelecao->setHorizontalHeaderLabels({TituloGradeConfigurado(1), TituloGradeConfigurado(2), QStringLiteral("Saldo")});
  resize(PnGrade->sizeHint().width(), PnGrade->sizeHint().height() + 30);
  if (const QScreen* tela = QApplication::primaryScreen()) {
    const QRect r = tela->geometry();
    move((r.width() - width()) / 2, (r.height() - height() - 27) / 2);
  }
  // MontaSelecao centred the chooser against the size the dialog had before the resize above, so
  // it is centred again with the final one.
  if (SelecaoVisivel()) {
    TFormProceda::CentralizaPainel(PnEscolhaItemGrade, DbgGradeSelecao, width(), height(), true);
    // The keys start on the cells' list, which was built before the window
    // showed: once the window is up.
    QTimer::singleShot(0, this, [this] {
      if (SelecaoVisivel()) DbgGradeSelecao->setFocus(Qt::OtherFocusReason);
    });
  }
}

// ---------------------------------------------------------------------------
// Rows

double TGradeLancamento::TotalDistribuido() {
  try {
    // The sum is taken from the work table, so a row still being edited doesn't count until it is
    // posted. A failed sum is logged and returned as 0.
    return hub().SomarCampo(m_tabela, QStringLiteral("qtde"), QStringLiteral("recno>=0"), QStringLiteral("rede"));
  } catch (const ErroBanco& e) {
    hub().RegistraLog(QStringLiteral("Grade lançamento"), e.Mensagem);
    return 0;
  }
}

QString TGradeLancamento::GradeDescricao(int linha) const {
  const QTableWidgetItem* i = DbgGradeMovimento->item(linha, 0);
  return i ? i->text() : QString();
}

// Reads column 1, which mostrarLinhas fills with the cell's second description.
QString TGradeLancamento::GradeTipo(int linha) const {
  const QTableWidgetItem* i = DbgGradeMovimento->item(linha, 1);
  return i ? i->text() : QString();
}

// Rebuilds the whole grid from the query plus the row being edited. Call it after each change to
// the rows, but not once the dialog has closed; postar and BtExcluirItenClick test m_fechado for
// that reason.
void TGradeLancamento::mostrarLinhas() {
  struct Linha {
    QString idGrade, qtde;
  };
  QList<Linha> linhas;
  TConsulta& c = GradeMovimento.Consulta;
  // Walking the query moves its cursor, so the position is saved and put back; otherwise the next
  // edit or deletion would hit another row.
  const int atual = c.Active() ? c.RecNo() : 0;
  if (c.Active())
    for (c.First(); !c.Eof(); c.Next())
      linhas << Linha{c.FieldByName(QStringLiteral("id_grade")).AsString(),
                      N::TextoGeral(c.FieldByName(QStringLiteral("qtde")).AsFloat())};
  if (c.Active()) c.SetRecNo(atual);
  // Query records count from 1 and grid rows from 0, so record 3 is row 2.
  int corrente = atual - 1;
  // The query still holds the stored values, so the pending ones are laid over them: a new row
  // goes to the end, while an edited one replaces its stored copy.
  if (GradeMovimento.Editando()) {
    const Linha editada{GradeMovimento.Texto(QStringLiteral("id_grade")),
                        N::TextoGeral(GradeMovimento.Numero(QStringLiteral("qtde")))};
    if (GradeMovimento.Novo()) {
      linhas << editada;
      corrente = int(linhas.size()) - 1;
    } else if (corrente >= 0 && corrente < linhas.size()) {
      linhas[corrente] = editada;
    }
  }
  DbgGradeMovimento->setRowCount(int(linhas.size()));
  for (int i = 0; i < linhas.size(); ++i) {
    // A cell that is no longer in GradeNovo leaves the descriptions blank, but its row and
    // quantity are still shown.
    const TCelulaGrade* g = celula(linhas[i].idGrade);
    QString d1 = g ? g->Descricao : QString();
    if (m_segundaDescricao) d1 = RotinasTexto::PrimeiraMaiuscula(d1);
    DbgGradeMovimento->setItem(i, 0, new QTableWidgetItem(d1));
    DbgGradeMovimento->setItem(i, 1, new QTableWidgetItem(g ? g->Descricao2 : QString()));
    auto* q = new QTableWidgetItem(linhas[i].qtde);
    q->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    DbgGradeMovimento->setItem(i, 2, q);
    const QColor fundo = i % 2 == 1 ? QColor(223, 239, 255) : QColor(Qt::white);
    for (int k = 0; k < 3; ++k) DbgGradeMovimento->item(i, k)->setBackground(fundo);
  }
  // The cursor keeps its column (a chosen cell's quantity is typed next).
  if (corrente >= 0 && corrente < linhas.size())
    DbgGradeMovimento->setCurrentCell(corrente, std::max(0, DbgGradeMovimento->currentColumn()));
}

// Refuses to move while a row is being edited, because the pending values belong to the record
// under the cursor. Grid row 0 is record 1.
bool TGradeLancamento::IrParaLinha(int linha) {
  if (GradeMovimento.Editando()) return false;
  TConsulta& c = GradeMovimento.Consulta;
  if (linha < 0 || linha >= c.RecordCount()) return false;
  c.SetRecNo(linha + 1);
  DbgGradeMovimento->setCurrentCell(linha, DbgGradeMovimento->currentColumn() < 0 ? 0 : DbgGradeMovimento->currentColumn());
  return true;
}

// ---------------------------------------------------------------------------
// The cell chooser

void TGradeLancamento::MontaSelecao() {
  try {
    // The cells are read again at each opening so that the balances shown, which antesGravar also
    // checks, are recent. If the reading fails, the former list stays.
    GradeNovo = TGradeDados(hub().VarnelRede).Celulas(m_recnoProduto);
  } catch (const ErroBanco& e) {
    hub().RegistraLog(QStringLiteral("Grade lançamento"), e.Mensagem);
  }
  PreencherGradeSaldo(DbgGradeSelecao, GradeNovo, !m_segundaDescricao);
  for (int i = 0; i < DbgGradeSelecao->rowCount(); ++i)
    if (i % 2 == 1)
      for (int k = 0; k < 3; ++k) DbgGradeSelecao->item(i, k)->setBackground(QColor(255, 255, 168));
  PnEscolhaItemGrade->adjustSize();
  TFormProceda::CentralizaPainel(PnEscolhaItemGrade, DbgGradeSelecao, width(), height(), true);
  PnEscolhaItemGrade->raise();
  ColorirTitulosGrade(DbgGradeSelecao);
  DbgGradeSelecao->setFocus();
}

void TGradeLancamento::fecharSelecao() {
  PnEscolhaItemGrade->hide();
  DbgGradeMovimento->setFocus();
}

// Closes only the chooser; a row opened for it stays in edit and can still be given a cell with F3
// or be cancelled with BtExcluirIten.
void TGradeLancamento::BtSairSelecaoClick() {
  fecharSelecao();
  mostrarLinhas();
}

void TGradeLancamento::DbgGradeSelecaoDblClick() { EscolherCelula(DbgGradeSelecao->currentRow()); }

// The grid row is used as an index into GradeNovo, so the chooser has to keep the order of that
// list; sorting the grid alone would pick the wrong cell.
void TGradeLancamento::EscolherCelula(int linha) {
  if (linha < 0 || linha >= GradeNovo.size()) return;
  const QString escolhida = QString::number(GradeNovo.at(linha).Recno);
  DbgGradeSelecao->setCurrentCell(linha, 0);
  TConsulta c(&hub().VarnelRede);
  // Each cell may appear once in a distribution. The search sees posted rows only, and a match
  // leaves the chooser open for another choice.
  c.SetSQL(QStringLiteral("select recno from ") + m_tabela + QStringLiteral(" where id_grade=:grade limit 0,1"));
  c.ParamByName(QStringLiteral("grade")) = escolhida;
  bool lancada = false;
  try {
    c.Open();
    lancada = !c.Eof();
  } catch (const ErroBanco& e) {
    hub().RegistraLog(QStringLiteral("Grade lançamento"), e.Mensagem);
  }
  if (lancada) {
    MostrarMensagem(apelido() + QStringLiteral(", já existe essa grade lançada altere a quantidade ou lance outra !!!"),
                    kAtencaoGrade, QStringLiteral("OK"));
    DbgGradeSelecao->setFocus();
    return;
  }
  fecharSelecao();
  // The remainder is kept as text and compared with "0", the form in which TextoGeral gives zero;
  // a change in that format would have to reach every such test.
  if (m_restante == QLatin1String("0")) {
    MostrarMensagem(apelido() + QStringLiteral(", não existe quantidade alguma para ser transferida !!!"), kAtencaoGrade,
                    QStringLiteral("OK"));
    mostrarLinhas();
    return;
  }
  m_suspenso = true;
  // A row already in edit, new or reopened by F3, takes the chosen cell; only otherwise is a new
  // one inserted.
  if (!GradeMovimento.Editando()) GradeMovimento.Inserir();
  GradeMovimento.DefinirValor(QStringLiteral("id_vendadet"), m_resultado);
  GradeMovimento.DefinirValor(QStringLiteral("id_grade"), escolhida);
  GradeMovimento.DefinirValor(QStringLiteral("tipo"), m_tipo);
  // The whole remainder is proposed: with 10 to distribute and 4 posted, the row starts with 6.
  GradeMovimento.DefinirValor(QStringLiteral("qtde"), N::TextoParaValor(m_restante));
  m_suspenso = false;
  // Moves to the quantity column before the redraw, because mostrarLinhas keeps whatever column is
  // current.
  DbgGradeMovimento->setCurrentCell(DbgGradeMovimento->currentRow(), 2);
  mostrarLinhas();
  // The first row of an empty distribution is posted at once.
  if (GradeMovimento.Consulta.IsEmpty()) postar();
  // Marks the quantity as a proposal, so that the first digit typed replaces it instead of being
  // added to its end.
  m_qtdeSugerida = true;
  DbgGradeMovimento->setFocus();
}

// ---------------------------------------------------------------------------
// Quantities and posting

bool TGradeLancamento::DigitarQuantidade(const QString& texto) {
  // Works on the current row, putting it in edit if needed, and gives false when that fails or the
  // value is refused.
  if (!GradeMovimento.Editando() && !GradeMovimento.Editar()) return false;
  const double novo = N::TextoParaValor(texto);
  const double atual = GradeMovimento.Numero(QStringLiteral("qtde"));
  // Only the increase over the row's present value is held against the remainder. For a posted row
  // of 2 with 3 left, 5 passes (3 more) and 6 is refused (4 more).
  if (novo - atual > N::TextoParaValor(m_restante)) {
    MostrarMensagem(apelido() + QStringLiteral(", quantidade solicitada maior que a definida para distribuir !!!"),
                    kAtencaoGrade, QStringLiteral("OK"));
    DbgGradeMovimento->setFocus();
    return false;
  }
  if (novo < 0) {
    MostrarMensagem(apelido() + QStringLiteral(", não é permitido valores negativos !!!"), kAtencaoGrade,
                    QStringLiteral("OK"));
    DbgGradeMovimento->setFocus();
    return false;
  }
  // The value goes into the row being edited; it reaches the work table only when postar runs.
  GradeMovimento.DefinirValor(QStringLiteral("qtde"), novo);
  mostrarLinhas();
  return true;
}

bool TGradeLancamento::postar() {
  try {
    const bool ok = GradeMovimento.Gravar();
    // Gravar runs the hooks, and depoisGravar may conclude and close the dialog before it returns;
    // the query is closed by then and must not be walked.
    if (!m_fechado) mostrarLinhas();
    return ok;
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, kAtencaoGrade, QStringLiteral("ERRO"));
    return false;
  }
}

// Returning false stops the post. The balance is checked only for a new row, when negative stock
// is not allowed and the row's type calls for the test.
bool TGradeLancamento::antesGravar() {
  if (!GradeMovimento.Novo() || EstoqueNegativo || !SaidaTestaSaldoGrade(GradeMovimento.Texto(QStringLiteral("tipo"))))
    return true;
  const TCelulaGrade* g = celula(GradeMovimento.Texto(QStringLiteral("id_grade")));
  // An unknown cell counts as having no balance, so any positive quantity is refused for it.
  const double saldo = g ? double(g->Saldo) : 0.0;
  if (saldo < GradeMovimento.Numero(QStringLiteral("qtde"))) {
    MostrarMensagem(apelido() + QStringLiteral(", quantidade solicitada maior que a disponível !!!"), kAtencaoGrade,
                    QStringLiteral("OK"));
    DbgGradeMovimento->setFocus();
    return false;
  }
  return true;
}

void TGradeLancamento::recalcular() {
  // The remainder is summed anew rather than adjusted step by step, so inserts, edits and
  // deletions share one path: 10 less rows of 4 and 6 gives "0".
  m_restante = N::TextoGeral(N::TextoParaValor(m_qtde) - TotalDistribuido());
  EdtQtdeSolicitadaMovimento->setText(m_restante);
}

// While something is left, the next row is opened at once, and its insert hook brings the chooser
// back. At "0" the user is asked to conclude, which may close the dialog inside this call.
void TGradeLancamento::depoisGravar() {
  recalcular();
  mostrarLinhas();
  if (m_restante != QLatin1String("0")) {
    BtSiga->setEnabled(false);
    GradeMovimento.Inserir();
    mostrarLinhas();
  } else {
    BtSiga->setEnabled(true);
    EfetivaTransferencia(m_modo);
  }
}

// Follows the same course as after a post, except that no new row is opened: the user decides what
// comes after a deletion.
void TGradeLancamento::depoisExcluir() {
  recalcular();
  mostrarLinhas();
  if (m_restante != QLatin1String("0")) {
    BtSiga->setEnabled(false);
  } else {
    BtSiga->setEnabled(true);
    EfetivaTransferencia(m_modo);
  }
}

void TGradeLancamento::TeclaEnter(bool colunaQtde) {
  if (colunaQtde) {
    // Outside the quantity column Enter doesn't post; it takes the cursor to the first column.
    if (GradeMovimento.Editando()) postar();
    return;
  }
  DbgGradeMovimento->setCurrentCell(DbgGradeMovimento->currentRow(), 0);
}

void TGradeLancamento::TeclaF3() {
  if (!GradeMovimento.Editando()) {
    // With no rows there is nothing to edit, so one is inserted; its hook opens the chooser, hence
    // the return before MontaSelecao.
    if (GradeMovimento.Consulta.IsEmpty()) {
      GradeMovimento.Inserir();
      mostrarLinhas();
      return;
    }
    // Puts the current row in edit, so that the cell chosen next replaces its cell instead of
    // opening another row.
    GradeMovimento.Editar();
  }
  MontaSelecao();
}

void TGradeLancamento::BtIncluirItenGradeClick() {
  // A row already in edit must be posted or cancelled first.
  if (GradeMovimento.Editando()) return;
  GradeMovimento.Inserir();
  mostrarLinhas();
}

void TGradeLancamento::BtExcluirItenClick() {
  // A new row was never stored, so cancelling it is enough and no stored row is deleted. An edit
  // of a stored row is cancelled first, and then that row is deleted.
  if (GradeMovimento.Novo()) {
    GradeMovimento.Cancelar();
    mostrarLinhas();
    return;
  }
  if (GradeMovimento.Editando()) GradeMovimento.Cancelar();
  if (GradeMovimento.Vazio()) return;
  try {
    GradeMovimento.Excluir();
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, kAtencaoGrade, QStringLiteral("ERRO"));
  }
  // The deletion hook may also have concluded and closed the dialog.
  if (!m_fechado) mostrarLinhas();
}

void TGradeLancamento::BtSalvarClick() {
  if (GradeMovimento.Editando()) postar();
}

void TGradeLancamento::BtSigaClick() { EfetivaTransferencia(m_modo); }

void TGradeLancamento::BtSaldoClick() {
  TGradeSaldoForm saldo(this);
  saldo.ExibirSaldoGrade(m_recnoProduto);
}

void TGradeLancamento::BtSairClick() {
  m_esc = true;
  reject();
}

// ---------------------------------------------------------------------------
// Writing back

QString TGradeLancamento::chaveLivre() {
  // The number was worked out when the dialog opened, and another line may have taken it since.
  // The candidate is looked up without its prefix and, while it exists, replaced by the next
  // number, for at most 1000 rounds. A database error passes to EfetivaTransferencia, which
  // reports it.
  TFormProceda& p = hub();
  const bool terminal = OrigemDoTerminal(m_origem);
  TConexao* conexao = terminal ? &p.VarnelLocal : &p.VarnelRede;
  const QString tabela = terminal ? QStringLiteral("itbalcao") : QStringLiteral("vendadet");
  QString chave = m_resultado;
  for (int voltas = 0; voltas < 1000; ++voltas) {
    const QString numero = chave.mid(m_prefixo.size());
    TConsulta c(conexao);
    c.SetSQL(QStringLiteral("select recno from ") + tabela + QStringLiteral(" where recno=:recno limit 0,1"));
    c.ParamByName(QStringLiteral("recno")) = numero;
    c.Open();
    if (c.Eof()) return chave;
    chave = m_prefixo + QString::number(UltimoValor(tabela, terminal ? QStringLiteral("local") : QStringLiteral("rede")) + 1);
  }
  return chave;
}

void TGradeLancamento::EfetivaTransferencia(int modo) {
  // Any answer but "SIM" leaves the dialog open with its rows intact; they can still be changed,
  // or concluded with BtSiga.
  if (MostrarMensagem(apelido() + QStringLiteral(", ja foram distribuídos todos os itens deseja concluir a operação ?"),
                      QStringLiteral("Responda-me"), QStringLiteral("?"), 0, CorMensagem::Amarelo) !=
      QLatin1String("SIM"))
    return;
  TFormProceda& p = hub();
  const QString maquina = p.NumeroCaixa.Text;
  try {
    // The key is settled as late as possible, just before the rows that carry it are written.
    if (modo == 0) m_resultado = chaveLivre();
    QList<LinhaTrabalho> linhas;
    TConsulta c(&p.VarnelRede);
    c.SetSQL(QStringLiteral("select id_vendadet,id_grade,tipo,qtde from ") + m_tabela + QStringLiteral(" order by recno"));
    c.Open();
    // In mode 0 the rows were stamped with the key known at opening, so the final key and type
    // replace theirs; in other modes the rows keep what the work table holds.
    for (c.First(); !c.Eof(); c.Next())
      linhas << LinhaTrabalho{modo == 0 ? m_resultado : c.Fields(0).AsString(), c.Fields(1).AsString(),
                              modo == 0 ? m_tipo : c.Fields(2).AsString(), N::NumeroSql(c.Fields(3).AsFloat())};
    // The columns are named and recno is left out, so the work table's numbers are not carried
    // into the destination.
    const auto insercao = [&](const QString& tabela, const LinhaTrabalho& l) {
      return QStringLiteral("insert into ") + tabela +
             QStringLiteral(" (id_vendadet,id_grade,tipo,qtde,codigo,empresa,numero,maquina) values (") +
             QStringList{TextoSql(l.IdVendadet), TextoSql(l.IdGrade), TextoSql(l.Tipo), TextoSql(l.Qtde),
                         TextoSql(m_codigo), TextoSql(m_empresa), TextoSql(m_numero), TextoSql(maquina)}
                 .join(QLatin1Char(',')) +
             QLatin1Char(')');
    };
    if (modo == 1 && OrigemDoTerminal(m_origem)) {
      // The terminal's staging rows: scratch data, never replicated.
      const QString staging = tabelaTerminal();
      // The old rows are deleted and the new ones inserted in one transaction, so the line is
      // never left with only part of them. The rows were read beforehand, so running the body
      // again writes the same ones.
      RepetirTransacao(p.VarnelRede, [&](TTransacao&) {
        p.VarnelRede.Executar(QStringLiteral("delete from ") + staging + QStringLiteral(" where id_vendadet=") +
                              TextoSql(m_resultado));
        for (const LinhaTrabalho& l : linhas) p.VarnelRede.Executar(insercao(staging, l));
      });
    } else {
      RepetirEscrita([&](EscritaRede& w) {
        // A mode 0 line has a fresh key and therefore no earlier rows to replace.
        if (modo == 1)
          w.Executar(QStringLiteral("delete from grademovimento where id_vendadet=") + TextoSql(m_resultado));
        for (const LinhaTrabalho& l : linhas) w.Executar(insercao(QStringLiteral("grademovimento"), l));
      });
    }
  } catch (const ErroBanco& e) {
    // After a failure the dialog stays open and m_efetivado stays false, so the user can try again
    // or leave.
    p.RegistraLog(QStringLiteral("Grade lançamento"), e.Mensagem);
    MostrarMensagem(apelido() + QStringLiteral(", a grade não foi gravada: ") + e.Mensagem, kAtencaoGrade,
                    QStringLiteral("ERRO"));
    return;
  }
  // Must be set before accept(), which runs done(); with the flag still false, done() would treat
  // the finished line as abandoned.
  m_efetivado = true;
  accept();
}

// ---------------------------------------------------------------------------
// Closing

void TGradeLancamento::done(int resultado) {
  // Accept, reject and closing the window all end here. The flag is raised first so that the
  // cleanup runs once and the callers up the stack know that the query is gone.
  if (!m_fechado) {
    m_fechado = true;
    PnEscolhaItemGrade->hide();
    // Leaving without writing back abandons the item (the grid buttons, whose
    // rows are already stored, keep their key); nothing to distribute is no
    // abandon.
    const bool nada = QuantidadeDoTexto(m_qtde) == 0;
    if (!m_efetivado && !nada && m_origem != QLatin1String("estoque")) {
      MostrarMensagem(apelido() + QStringLiteral(", a transação não foi concluída a operação anterior será abortada !!!"),
                      kAtencaoGrade, QStringLiteral("OK"));
      // The caller gets "0" in place of the key and can tell from it that the line was abandoned.
      m_resultado = QStringLiteral("0");
    }
    // The order matters: the pending row is cancelled, then the query closed, and only then is the
    // table beneath them dropped.
    if (GradeMovimento.Editando()) GradeMovimento.Cancelar();
    GradeMovimento.Fechar();
    ExecutaSqlSemReplicacao(QStringLiteral("drop table if exists ") + m_tabela, nullptr, false);
  }
  QDialog::done(resultado);
}

// Returning true consumes the key, so neither the table nor the dialog acts on it too; Esc in the
// chooser, for instance, would otherwise close the whole dialog.
bool TGradeLancamento::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(evento);
    if (objeto == DbgGradeMovimento) {
      switch (k->key()) {
        case Qt::Key_F3:
          TeclaF3();
          return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
          // Enter accepts the proposed quantity, so later digits no longer replace it.
          m_qtdeSugerida = false;
          TeclaEnter(DbgGradeMovimento->currentColumn() == 2);
          return true;
        case Qt::Key_Escape:
          BtSairClick();
          return true;
        default:
          // Digits and the comma go straight into the quantity column, as the grid has no cell
          // editor of its own.
          if (DbgGradeMovimento->currentColumn() == 2 && !k->text().isEmpty() &&
              (k->text().at(0).isDigit() || k->text() == QLatin1String(","))) {
            const QTableWidgetItem* i = DbgGradeMovimento->currentItem();
            const bool sobre = m_qtdeSugerida;
            m_qtdeSugerida = false;
            // Each key is added to the text shown, unless that text is a proposal or the row is
            // not yet in edit. Over a proposed 30, typing 1 gives "1", and typing 2 then gives
            // "12".
            DigitarQuantidade((i && GradeMovimento.Editando() && !sobre ? i->text() : QString()) + k->text());
            return true;
          }
      }
    } else if (objeto == DbgGradeSelecao) {
      if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        DbgGradeSelecaoDblClick();
        return true;
      }
      // Here Esc leaves only the chooser; in the movement grid it leaves the dialog.
      if (k->key() == Qt::Key_Escape) {
        BtSairSelecaoClick();
        return true;
      }
    }
  }
  return QDialog::eventFilter(objeto, evento);
}
