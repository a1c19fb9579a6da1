#include "tabelas/telas/grade_auxiliar.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/aplicacao.h"
#include "platform/banco.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "tabelas/dados/consulta_tabela.h"
#include "tabelas/regras/catalogo_tabela.h"

namespace {

QToolButton* botaoGradeAuxiliar(QWidget* dono, QBoxLayout* barra, const char* nome, const QString& texto) {
  auto* b = new QToolButton(dono);
  b->setObjectName(QLatin1String(nome));
  b->setText(texto);
  b->setToolButtonStyle(Qt::ToolButtonTextOnly);
  // Reached with Tab and pressed with the space bar, as every button.
  b->setFocusPolicy(Qt::StrongFocus);
  barra->addWidget(b);
  return b;
}

}  // namespace

TGradeAuxiliar::TGradeAuxiliar(QWidget* pai) : QWidget(pai) {
  setObjectName(QStringLiteral("PgQuery"));
  auto* raiz = new QVBoxLayout(this);
  raiz->setContentsMargins(2, 2, 2, 2);
  auto* barra = new QHBoxLayout;
  BtIncluirAux = botaoGradeAuxiliar(this, barra, "BtIncluirAux", QStringLiteral("Incluir"));
  BtAlterarAux = botaoGradeAuxiliar(this, barra, "BtAlterarAux", QStringLiteral("Alterar"));
  BtCancelarAux = botaoGradeAuxiliar(this, barra, "BtCancelarAux", QStringLiteral("Cancelar"));
  BtSalvarAux = botaoGradeAuxiliar(this, barra, "BtSalvarAux", QStringLiteral("Salvar"));
  BtExcluirAux = botaoGradeAuxiliar(this, barra, "BtExcluirAux", QStringLiteral("Excluir"));
  barra->addStretch();
  raiz->addLayout(barra);
  DbgQuery = new TGradeTabela(this);
  DbgQuery->setObjectName(QStringLiteral("DbgQuery"));
  DbgQuery->setItemDelegate(new TDelegadoTabela(this, DbgQuery->Modelo, [this] { enter(); }, [this] {
    QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
    if (Teclas) Teclas(&f3);
  }));
  DbgQuery->setAlternatingRowColors(true);
  DbgQuery->setStyleSheet(QStringLiteral("QTableView{alternate-background-color:#DFEFFF;}"));
  DbgQuery->installEventFilter(this);
  // An edit of a detail row begins with the right to it; a new row is the
  // insert's.
  DbgQuery->AntesDeEditar = [this](const QModelIndex&) {
    TConsultaTabela* q = Consulta();
    if (!q) return false;
    if (q->Editando()) return true;
    if (!BtAlterarAux->isEnabled()) return false;
    return ExecutarNaConsulta([q] { q->Editar(); });
  };
  raiz->addWidget(DbgQuery, 1);
  // The current detail row's long texts.
  PgAux = new QTabWidget(this);
  PgAux->setObjectName(QStringLiteral("PgAux"));
  MemoAux1 = new QPlainTextEdit;
  MemoAux1->setObjectName(QStringLiteral("MemoAux1"));
  RichAux2 = new QTextEdit;
  RichAux2->setObjectName(QStringLiteral("RichAux2"));
  PgAux->addTab(MemoAux1, QStringLiteral("Observação"));
  PgAux->addTab(RichAux2, QStringLiteral("Texto"));
  PgAux->hide();
  raiz->addWidget(PgAux);
  connect(MemoAux1, &QPlainTextEdit::textChanged, this, [this] {
    if (!m_mostrandoTexto) escreverTexto(m_colunaMemo, MemoAux1->toPlainText());
  });
  connect(RichAux2, &QTextEdit::textChanged, this, [this] {
    if (!m_mostrandoTexto) escreverTexto(m_colunaRico, RichAux2->toHtml());
  });
  MemoAux1->installEventFilter(this);
  RichAux2->installEventFilter(this);
  connect(DbgQuery->Modelo, &QAbstractItemModel::dataChanged, m_fim.Contexto(), [this] { mostrarTextos(); });
  connect(DbgQuery->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { mostrarTextos(); });
  connect(BtIncluirAux, &QToolButton::clicked, this, [this] { BtIncluirAuxClick(); });
  connect(BtAlterarAux, &QToolButton::clicked, this, [this] { BtAlterarAuxClick(); });
  connect(BtCancelarAux, &QToolButton::clicked, this, [this] { BtCancelarAuxClick(); });
  connect(BtSalvarAux, &QToolButton::clicked, this, [this] { BtSalvarAuxClick(); });
  connect(BtExcluirAux, &QToolButton::clicked, this, [this] { BtExcluirAuxClick(); });
  // The grid's row is the query's: leaving a changed row posts it.
  connect(DbgQuery->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& atual, const QModelIndex& anterior) {
            TConsultaTabela* q = Consulta();
            if (m_sincronizando || !q || !atual.isValid() || atual.row() == q->Linha() || DbgQuery->Modelo->Mudando())
              return;
            if (!ExecutarNaConsulta([q, atual] { q->IrPara(atual.row()); })) {
              m_sincronizando = true;
              DbgQuery->setCurrentCell(q->Linha(), anterior.isValid() ? anterior.column() : atual.column());
              m_sincronizando = false;
            }
          });
  DbgQuery->Modelo->AoMudarLinhaAtual = [this](int linha) {
    m_sincronizando = true;
    DbgQuery->setCurrentCell(linha, std::max(DbgQuery->PrimeiraColuna(), DbgQuery->currentColumn()));
    m_sincronizando = false;
  };
  connect(DbgQuery->Modelo, &QAbstractItemModel::modelReset, m_fim.Contexto(), [this] {
    ocultarLigacao();
    mostrarTextos();
  });
}

void TGradeAuxiliar::DefinirTextos(const QString& colunaMemo, const QString& colunaRico, bool somenteLeitura) {
  if (m_consultaTextos && m_observador) m_consultaTextos->Esquecer(m_observador);
  m_consultaTextos = nullptr;
  m_observador = 0;
  PgAux->setTabText(0, QStringLiteral("Observação"));
  PgAux->setTabText(1, QStringLiteral("Texto"));
  m_colunaMemo = colunaMemo;
  m_colunaRico = colunaRico;
  PgAux->setTabVisible(0, !colunaMemo.isEmpty());
  PgAux->setTabVisible(1, !colunaRico.isEmpty());
  PgAux->setVisible(!colunaMemo.isEmpty() || !colunaRico.isEmpty());
  if (!colunaRico.isEmpty())
    PgAux->setCurrentIndex(1);
  else if (!colunaMemo.isEmpty())
    PgAux->setCurrentIndex(0);
  pintarTexto(MemoAux1, somenteLeitura);
  pintarTexto(RichAux2, somenteLeitura);
  mostrarTextos();
}

void TGradeAuxiliar::pintarTexto(QWidget* pagina, bool somenteLeitura) {
  // Grey when read-only, white otherwise.
  QPalette p = pagina->palette();
  p.setColor(QPalette::Base, somenteLeitura ? QColor(0xC8, 0xC8, 0xC8) : QColor(Qt::white));
  pagina->setPalette(p);
  pagina->setProperty("readOnly", somenteLeitura);
}

void TGradeAuxiliar::DefinirTextosDe(TConsultaTabela* consulta, const QString& colunaMemo, const QString& colunaRico,
                                     const QString& legendaMemo, const QString& legendaRico, bool memoLeitura,
                                     bool ricoLeitura) {
  DefinirTextos(colunaMemo, colunaRico, false);
  m_consultaTextos = consulta;
  if (consulta)
    m_observador = consulta->Observar([this](TConsultaTabela::Mudanca m, int) {
      if (m == TConsultaTabela::Mudanca::Lidas || m == TConsultaTabela::Mudanca::Atual) mostrarTextos();
    });
  if (!legendaMemo.isEmpty()) PgAux->setTabText(0, legendaMemo);
  if (!legendaRico.isEmpty()) PgAux->setTabText(1, legendaRico);
  pintarTexto(MemoAux1, memoLeitura);
  pintarTexto(RichAux2, ricoLeitura);
  mostrarTextos();
}

TConsultaTabela* TGradeAuxiliar::ConsultaTextos() const { return m_consultaTextos ? m_consultaTextos : Consulta(); }

void TGradeAuxiliar::gravarTextos() {
  TConsultaTabela* q = m_consultaTextos;
  if (q && q->Editando()) ExecutarNaConsulta([q] { q->Gravar(); });
}

void TGradeAuxiliar::mostrarTextos() {
  if (m_mostrandoTexto || !PgAux || PgAux->isHidden()) return;
  const TConsultaTabela* q = ConsultaTextos();
  const bool linha = q && q->Linha() >= 0;
  m_mostrandoTexto = true;
  if (!m_colunaMemo.isEmpty()) {
    const QString texto = linha ? q->Texto(m_colunaMemo) : QString();
    if (MemoAux1->toPlainText() != texto) MemoAux1->setPlainText(texto);
  }
  if (!m_colunaRico.isEmpty() && !RichAux2->hasFocus()) {
    const QString texto = linha ? q->Texto(m_colunaRico) : QString();
    if (Qt::mightBeRichText(texto))
      RichAux2->setHtml(texto);
    else
      RichAux2->setPlainText(texto);
  }
  m_mostrandoTexto = false;
}

void TGradeAuxiliar::escreverTexto(const QString& coluna, const QString& texto) {
  TConsultaTabela* q = ConsultaTextos();
  if (coluna.isEmpty() || !q || q->Linha() < 0) return;
  if (m_consultaTextos) {
    // The other query's row: changed where the page lets it be.
    QWidget* pagina = coluna == m_colunaMemo ? static_cast<QWidget*>(MemoAux1) : static_cast<QWidget*>(RichAux2);
    m_mostrandoTexto = true;
    if (pagina->property("readOnly").toBool() ||
        !ExecutarNaConsulta([q, coluna, texto] { q->DefinirTexto(coluna, texto); })) {
      m_mostrandoTexto = false;
      if (q->Editando()) ExecutarNaConsulta([q] { q->Cancelar(); });
      mostrarTextos();
      return;
    }
    m_mostrandoTexto = false;
    return;
  }
  if (AntesDeEntrar && !q->Editando() && !AntesDeEntrar()) return;
  // A change begins an edit where the rights allow one.
  if (!q->Editando() && (!BtAlterarAux->isEnabled() || !ExecutarNaConsulta([q] { q->Editar(); }))) {
    mostrarTextos();
    return;
  }
  m_mostrandoTexto = true;
  ExecutarNaConsulta([q, coluna, texto] { q->DefinirTexto(coluna, texto); });
  m_mostrandoTexto = false;
}


void TGradeAuxiliar::Definir(TConsultaTabela* consulta, bool incluir, bool excluir, bool alterar) {
  // Another query resets the model, whose reset hides the link and sizes the
  // columns (for all the rows, so once is enough).
  const bool outra = consulta != Consulta();
  DbgQuery->Modelo->Definir(consulta);
  BtIncluirAux->setEnabled(incluir);
  BtExcluirAux->setEnabled(excluir);
  BtAlterarAux->setEnabled(alterar);
  BtSalvarAux->setEnabled(incluir || alterar);
  DefinirTextos(QString(), QString(), false);
  if (!outra) ocultarLigacao();
}

void TGradeAuxiliar::ocultarLigacao() {
  TConsultaTabela* q = Consulta();
  // The master's key is not repeated on every detail row.
  const TDetalheCatalogo* ligacao = nullptr;
  if (q)
    for (const TDetalheCatalogo& d : DetalhesDoCatalogo())
      if (d.Detalhe.compare(q->Nome(), Qt::CaseInsensitive) == 0) ligacao = &d;
  for (int c = 0; c < DbgQuery->columnCount(); ++c) {
    const TCampoTabela* campo = DbgQuery->Modelo->Campo(c);
    DbgQuery->setColumnHidden(c, ligacao && campo && campo->Nome.compare(ligacao->ColunaDetalhe, Qt::CaseInsensitive) == 0);
  }
  DbgQuery->resizeColumnsToContents();
  if (q && q->Linha() >= 0) {
    m_sincronizando = true;
    DbgQuery->setCurrentCell(q->Linha(), DbgQuery->PrimeiraColuna());
    m_sincronizando = false;
  }
}

TGradeAuxiliar::Estado TGradeAuxiliar::EstadoAtual() const {
  TConsultaTabela* q = Consulta();
  if (!q) return Estado::Navegando;
  switch (q->Estado()) {
    case EstadoConsulta::Editando: return Estado::Editando;
    case EstadoConsulta::Inserindo: return Estado::Inserindo;
    default: return Estado::Navegando;
  }
}

int TGradeAuxiliar::Linhas() const { return DbgQuery->rowCount(); }

int TGradeAuxiliar::ColunaDe(const QString& coluna) const { return DbgQuery->Modelo->ColunaDoCampo(coluna); }

QString TGradeAuxiliar::Celula(int linha, const QString& coluna) const {
  TConsultaTabela* q = Consulta();
  return q ? q->TextoNaLinha(linha, q->IndiceCampo(coluna)) : QString();
}

void TGradeAuxiliar::fecharEditor() {
  // The cell's editor hands its text over as it loses the focus.
  QWidget* foco = QApplication::focusWidget();
  if (foco && foco != DbgQuery && DbgQuery->isAncestorOf(foco)) DbgQuery->setFocus();
}

void TGradeAuxiliar::Selecionar(const QString& campo) {
  TConsultaTabela* q = Consulta();
  const int coluna = ColunaDe(campo);
  if (q && coluna >= 0 && !DbgQuery->isColumnHidden(coluna)) {
    m_sincronizando = true;
    DbgQuery->setCurrentCell(q->Linha(), coluna);
    m_sincronizando = false;
  }
  DbgQuery->setFocus();
}

void TGradeAuxiliar::BtIncluirAuxClick() {
  TConsultaTabela* q = Consulta();
  if (!BtIncluirAux->isEnabled() || !q || !q->Ativa()) return;
  if (AntesDeEntrar && !AntesDeEntrar()) return;
  fecharEditor();
  if (!ExecutarNaConsulta([q] { q->Inserir(); })) return;
  m_sincronizando = true;
  DbgQuery->setCurrentCell(q->Linha(), DbgQuery->PrimeiraColuna());
  m_sincronizando = false;
  DbgQuery->setFocus();
}

void TGradeAuxiliar::BtAlterarAuxClick() {
  TConsultaTabela* q = Consulta();
  if (q && BtAlterarAux->isEnabled() && !q->Editando() && q->Linha() >= 0) ExecutarNaConsulta([q] { q->Editar(); });
  DbgQuery->setFocus();
}

void TGradeAuxiliar::BtCancelarAuxClick() {
  fecharEditor();
  if (TConsultaTabela* q = Consulta()) ExecutarNaConsulta([q] { q->Cancelar(); });
}

bool TGradeAuxiliar::BtSalvarAuxClick() {
  fecharEditor();
  TConsultaTabela* q = Consulta();
  if (!q || !q->Editando()) return true;
  return ExecutarNaConsulta([q] { q->Gravar(); });
}

void TGradeAuxiliar::BtExcluirAuxClick() {
  TConsultaTabela* q = Consulta();
  if (!BtExcluirAux->isEnabled() || !q) return;
  if (q->Estado() == EstadoConsulta::Inserindo) {
    BtCancelarAuxClick();
    DbgQuery->setFocus();
    return;
  }
  if (q->Vazia()) {
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", arquivo vazio !!!"), kAtencao, QStringLiteral("ERRO"), 0,
                    CorMensagem::Vermelho);
    DbgQuery->setFocus();
    return;
  }
  if (MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", deseja excluir este registro ?"), kResponda,
                      QStringLiteral("?"), 0, CorMensagem::Amarelo) == QLatin1String("SIM")) {
    BtCancelarAuxClick();
    ExecutarNaConsulta([q] { q->Excluir(); });
  }
  DbgQuery->setFocus();
}

void TGradeAuxiliar::enter() {
  TConsultaTabela* q = Consulta();
  const int linha = DbgQuery->currentRow(), coluna = DbgQuery->currentColumn();
  if (!q || linha < 0) return;
  const int ultima = DbgQuery->UltimaColuna();
  if (coluna >= ultima) {
    // The last column posts and starts the next detail row.
    if (q->Editando() && !BtSalvarAuxClick()) return;
    BtIncluirAuxClick();
    return;
  }
  int proxima = coluna + 1;
  while (proxima < ultima && DbgQuery->isColumnHidden(proxima)) ++proxima;
  DbgQuery->setCurrentCell(linha, proxima);
  DbgQuery->setFocus();
}

bool TGradeAuxiliar::eventFilter(QObject* objeto, QEvent* evento) {
  if ((objeto == MemoAux1 || objeto == RichAux2) && evento->type() == QEvent::FocusOut) gravarTextos();
  // Entering the grid runs its check once: a save that shows a notice gives
  // the focus back to the grid before it ends, and must not run again.
  if (objeto == DbgQuery && evento->type() == QEvent::FocusIn && AntesDeEntrar && !m_entrando) {
    const QScopedValueRollback<bool> entrando(m_entrando, true);
    AntesDeEntrar();
  }
  if (objeto == DbgQuery && evento->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(evento);
    if (Teclas && Teclas(k)) return true;
    switch (k->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
        enter();
        return true;
      case Qt::Key_Escape:
        if (Consulta() && Consulta()->Editando()) {
          BtCancelarAuxClick();
          return true;
        }
        break;
      default: break;
    }
  }
  return QWidget::eventFilter(objeto, evento);
}
