#include "tabelas/telas/grade_auxiliar.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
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
  b->setFocusPolicy(Qt::NoFocus);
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
  raiz->addWidget(DbgQuery);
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
  connect(DbgQuery->Modelo, &QAbstractItemModel::modelReset, this, [this] { ocultarLigacao(); });
}


void TGradeAuxiliar::Definir(TConsultaTabela* consulta, bool incluir, bool excluir, bool alterar) {
  DbgQuery->Modelo->Definir(consulta);
  BtIncluirAux->setEnabled(incluir);
  BtExcluirAux->setEnabled(excluir);
  BtAlterarAux->setEnabled(alterar);
  BtSalvarAux->setEnabled(incluir || alterar);
  ocultarLigacao();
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
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", arquivo vazio !!!"), kAtencao, QStringLiteral("ERRO"));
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
  if (objeto == DbgQuery && evento->type() == QEvent::FocusIn && AntesDeEntrar) AntesDeEntrar();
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
