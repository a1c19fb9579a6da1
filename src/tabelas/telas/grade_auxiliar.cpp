#include "tabelas/telas/grade_auxiliar.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/banco.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"
#include "tabelas/telas/grade_tabela.h"
#include "tabelas/regras/campos_tabelas.h"
#include "tabelas/regras/f3_tabelas.h"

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
  DbgQuery = new QTableWidget(this);
  DbgQuery->setObjectName(QStringLiteral("DbgQuery"));
  DbgQuery->setSelectionMode(QAbstractItemView::SingleSelection);
  DbgQuery->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
  DbgQuery->setItemDelegate(new TDelegadoTabela(this, m_colunas, [this] { enter(); }, [this] { PesquisarF3(); }));
  DbgQuery->setAlternatingRowColors(true);
  DbgQuery->setStyleSheet(QStringLiteral("QTableWidget{alternate-background-color:#DFEFFF;}"));
  DbgQuery->verticalHeader()->setDefaultSectionSize(22);
  DbgQuery->horizontalHeader()->setStretchLastSection(true);
  DbgQuery->installEventFilter(this);
  raiz->addWidget(DbgQuery);
  connect(BtIncluirAux, &QToolButton::clicked, this, [this] { BtIncluirAuxClick(); });
  connect(BtAlterarAux, &QToolButton::clicked, this, [this] { BtAlterarAuxClick(); });
  connect(BtCancelarAux, &QToolButton::clicked, this, [this] { BtCancelarAuxClick(); });
  connect(BtSalvarAux, &QToolButton::clicked, this, [this] { BtSalvarAuxClick(); });
  connect(BtExcluirAux, &QToolButton::clicked, this, [this] { BtExcluirAuxClick(); });
  connect(DbgQuery, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    if (m_preenchendo) return;
    if (m_estado == Estado::Navegando) {
      m_estado = Estado::Editando;
      m_linhaAtiva = item->row();
    }
  });
  connect(DbgQuery, &QTableWidget::currentCellChanged, this, [this](int linha, int, int anterior, int) {
    if (m_preenchendo || m_estado == Estado::Navegando || anterior != m_linhaAtiva || linha == anterior) return;
    // Leaving a changed detail row posts it.
    const qint64 destino = recnoDaLinha(linha);
    if (!BtSalvarAuxClick()) return;
    for (int l = 0; destino && l < DbgQuery->rowCount(); ++l)
      if (recnoDaLinha(l) == destino) DbgQuery->setCurrentCell(l, std::max(0, DbgQuery->currentColumn()));
  });
  connect(DbgQuery, &QTableWidget::cellDoubleClicked, this, [this](int, int) { PesquisarF3(); });
}

void TGradeAuxiliar::Definir(const QString& tabela, const QString& colunaLigacao, TConexao* conexao, bool rede,
                             bool incluir, bool excluir, bool alterar) {
  m_tabela = tabela;
  m_ligacao = colunaLigacao;
  m_conexao = conexao;
  m_rede = rede;
  BtIncluirAux->setEnabled(incluir);
  BtExcluirAux->setEnabled(excluir);
  BtAlterarAux->setEnabled(alterar);
  BtSalvarAux->setEnabled(incluir || alterar);
}

void TGradeAuxiliar::Abrir(const QString& chave) {
  m_chave = chave;
  carregar(0);
}

void TGradeAuxiliar::carregar(qint64 recnoAtual) {
  m_preenchendo = true;
  DbgQuery->clear();
  DbgQuery->setRowCount(0);
  m_colunas.clear();
  m_originais.clear();
  m_estado = Estado::Navegando;
  m_linhaAtiva = -1;
  int atual = 0;
  if (m_conexao && !m_tabela.isEmpty()) {
    try {
      TConsulta q(m_conexao);
      q.SetSQL(QStringLiteral("select * from ") + m_tabela + QStringLiteral(" where ") + m_ligacao +
               QStringLiteral("=:v0 order by recno"));
      q.ParamByName(QStringLiteral("v0")) = m_chave;
      q.Open();
      int colunaRecno = -1;
      QStringList titulos;
      for (int c = 0; c < q.FieldCount(); ++c) {
        const TCampoInfo& info = q.FieldInfo(c);
        if (info.Nome.compare(QLatin1String("recno"), Qt::CaseInsensitive) == 0) {
          colunaRecno = c;
          continue;
        }
        m_colunas.push_back({info.Nome, TipoDaColuna(info.Tipo), int(info.Tamanho)});
        titulos << info.Nome.left(1).toUpper() + info.Nome.mid(1).toLower();
      }
      DbgQuery->setColumnCount(int(m_colunas.size()));
      DbgQuery->setHorizontalHeaderLabels(titulos);
      DbgQuery->setRowCount(q.RecordCount());
      int linha = 0;
      for (q.First(); !q.Eof(); q.Next(), ++linha) {
        QStringList valores;
        size_t i = 0;
        for (int c = 0; c < q.FieldCount(); ++c)
          if (c != colunaRecno) valores << TextoDaGrade(m_colunas[i++].Tipo, q.Fields(c).AsString());
        for (int c = 0; c < valores.size(); ++c) {
          auto* item = new QTableWidgetItem(valores[c]);
          if (!BtAlterarAux->isEnabled()) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
          DbgQuery->setItem(linha, c, item);
        }
        const qint64 recno = colunaRecno >= 0 ? q.Fields(colunaRecno).AsInteger() : 0;
        if (DbgQuery->item(linha, 0)) DbgQuery->item(linha, 0)->setData(Qt::UserRole, recno);
        if (recno && recno == recnoAtual) atual = linha;
        m_originais.push_back(valores);
      }
    } catch (const ErroBanco&) {
      // A detail that cannot be read stays empty.
    }
  }
  // The key of the main row is not repeated on every detail row.
  for (int c = 0; c < DbgQuery->columnCount(); ++c)
    DbgQuery->setColumnHidden(c, m_colunas[size_t(c)].Nome.compare(m_ligacao, Qt::CaseInsensitive) == 0);
  DbgQuery->resizeColumnsToContents();
  if (DbgQuery->rowCount() > 0) DbgQuery->setCurrentCell(atual, DbgQuery->isColumnHidden(0) ? 1 : 0);
  m_preenchendo = false;
}

int TGradeAuxiliar::Linhas() const { return DbgQuery->rowCount(); }

int TGradeAuxiliar::ColunaDe(const QString& coluna) const { return ColunaDaGrade(m_colunas, coluna); }

QString TGradeAuxiliar::Celula(int linha, const QString& coluna) const {
  return TextoDaCelula(DbgQuery, linha, ColunaDe(coluna));
}

bool TGradeAuxiliar::editavel(int linha) const {
  if (linha < 0) return false;
  if (m_estado == Estado::Inserindo && linha == m_linhaAtiva) return true;
  return BtAlterarAux->isEnabled();
}

qint64 TGradeAuxiliar::recnoDaLinha(int linha) const { return RecnoDaGrade(DbgQuery, linha); }

void TGradeAuxiliar::fecharEditor() {
  QWidget* foco = QApplication::focusWidget();
  if (foco && foco != DbgQuery && DbgQuery->isAncestorOf(foco)) DbgQuery->setFocus();
}

void TGradeAuxiliar::BtIncluirAuxClick() {
  if (!BtIncluirAux->isEnabled() || m_colunas.empty() || m_chave.isEmpty()) return;
  if (AntesDeEntrar && !AntesDeEntrar()) return;
  if (m_estado != Estado::Navegando && !BtSalvarAuxClick()) return;
  m_preenchendo = true;
  const int linha = DbgQuery->rowCount();
  DbgQuery->insertRow(linha);
  QStringList valores;
  for (const TColunaGrade& c : m_colunas)
    valores << (c.Nome.compare(m_ligacao, Qt::CaseInsensitive) == 0 ? m_chave : QString());
  for (int c = 0; c < valores.size(); ++c) DbgQuery->setItem(linha, c, new QTableWidgetItem(valores[c]));
  m_originais.push_back(QStringList(valores));
  m_originais.back().replace(ColunaDe(m_ligacao), QString());  // the link is written with the row
  m_estado = Estado::Inserindo;
  m_linhaAtiva = linha;
  int coluna = 0;
  while (coluna < DbgQuery->columnCount() - 1 && DbgQuery->isColumnHidden(coluna)) ++coluna;
  DbgQuery->setCurrentCell(linha, coluna);
  m_preenchendo = false;
  DbgQuery->setFocus();
}

void TGradeAuxiliar::BtAlterarAuxClick() {
  if (BtAlterarAux->isEnabled() && m_estado == Estado::Navegando && DbgQuery->currentRow() >= 0) {
    m_estado = Estado::Editando;
    m_linhaAtiva = DbgQuery->currentRow();
  }
  DbgQuery->setFocus();
}

void TGradeAuxiliar::BtCancelarAuxClick() {
  fecharEditor();
  if (m_estado == Estado::Navegando) return;
  m_preenchendo = true;
  DesfazerLinha(DbgQuery, m_originais, m_linhaAtiva, m_estado == Estado::Inserindo);
  m_estado = Estado::Navegando;
  m_linhaAtiva = -1;
  m_preenchendo = false;
}

bool TGradeAuxiliar::BtSalvarAuxClick() {
  fecharEditor();
  if (m_estado == Estado::Navegando || m_linhaAtiva < 0) return true;
  const int linha = m_linhaAtiva;
  const bool novo = m_estado == Estado::Inserindo;
  ValoresLinha valores;
  if (const auto ruim = ValoresDaLinha(DbgQuery, linha, m_colunas, m_originais[size_t(linha)], novo, valores)) {
    DbgQuery->setCurrentCell(linha, *ruim);
    MostrarMensagem(MensagemValorInvalido(DbgQuery->item(linha, *ruim)->text(), m_colunas[size_t(*ruim)].Nome),
                    kAtencao, QStringLiteral("OK"));
    DbgQuery->setFocus();
    return false;
  }
  if (const auto recusa = ConferirLinhaDaGrade(QStringLiteral("aux") + m_tabela, DbgQuery, linha, m_colunas)) {
    if (const int c = ColunaDe(recusa->Coluna); c >= 0) DbgQuery->setCurrentCell(linha, c);
    MostrarMensagem(recusa->Mensagem, kAtencao, recusa->Erro ? QStringLiteral("ERRO") : QStringLiteral("OK"));
    DbgQuery->setFocus();
    return false;
  }
  // A new row with nothing but its link is dropped.
  if (novo && valores.size() <= 1) {
    BtCancelarAuxClick();
    return true;
  }
  qint64 recno = recnoDaLinha(linha);
  try {
    TGravacaoTabela gravacao(*m_conexao, m_rede);
    if (novo)
      recno = gravacao.Inserir(m_tabela, valores);
    else
      gravacao.Alterar(m_tabela, recno, valores);
  } catch (const ErroBanco& e) {
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", não foi possível gravar o registro: ") + e.Mensagem +
                        QStringLiteral(" !!!"),
                    kAtencao, QStringLiteral("ERRO"));
    return false;
  }
  carregar(recno);
  return true;
}

void TGradeAuxiliar::BtExcluirAuxClick() {
  if (!BtExcluirAux->isEnabled()) return;
  if (m_estado == Estado::Inserindo) {
    BtCancelarAuxClick();
    DbgQuery->setFocus();
    return;
  }
  const int linha = DbgQuery->currentRow();
  if (DbgQuery->rowCount() == 0 || linha < 0) {
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", arquivo vazio !!!"), kAtencao, QStringLiteral("ERRO"));
    DbgQuery->setFocus();
    return;
  }
  if (MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", deseja excluir este registro ?"), kResponda,
                      QStringLiteral("?"), 0, CorMensagem::Amarelo) == QLatin1String("SIM")) {
    BtCancelarAuxClick();
    try {
      TGravacaoTabela(*m_conexao, m_rede).Excluir(m_tabela, recnoDaLinha(linha));
      carregar(recnoDaLinha(linha + 1 < DbgQuery->rowCount() ? linha + 1 : linha - 1));
    } catch (const ErroBanco& e) {
      MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", não foi possível excluir o registro: ") + e.Mensagem +
                          QStringLiteral(" !!!"),
                      kAtencao, QStringLiteral("ERRO"));
    }
  }
  DbgQuery->setFocus();
}

void TGradeAuxiliar::enter() {
  int ultima = DbgQuery->columnCount() - 1;
  while (ultima > 0 && DbgQuery->isColumnHidden(ultima)) --ultima;
  const int linha = DbgQuery->currentRow(), coluna = DbgQuery->currentColumn();
  if (linha < 0) return;
  if (coluna >= ultima) {
    // The last column posts and starts the next detail row.
    if (m_estado != Estado::Navegando && !BtSalvarAuxClick()) return;
    BtIncluirAuxClick();
    return;
  }
  int proxima = coluna + 1;
  while (proxima < ultima && DbgQuery->isColumnHidden(proxima)) ++proxima;
  DbgQuery->setCurrentCell(linha, proxima);
  DbgQuery->setFocus();
}

void TGradeAuxiliar::PesquisarF3() {
  const int linha = DbgQuery->currentRow(), coluna = DbgQuery->currentColumn();
  if (!FormProceda || linha < 0 || coluna < 0 || size_t(coluna) >= m_colunas.size()) return;
  if (m_estado == Estado::Editando && !BtAlterarAux->isEnabled()) {
    MostrarMensagem(QStringLiteral("você não tem direito a alterar essa tabela !!!"), kAtencao, QStringLiteral("Erro"));
    return;
  }
  if (m_estado == Estado::Inserindo && !BtIncluirAux->isEnabled()) {
    MostrarMensagem(QStringLiteral("você não tem direito a incluir nessa tabela !!!"), kAtencao, QStringLiteral("Erro"));
    return;
  }
  const TRegraF3* regra = RegraF3(m_tabela, m_colunas[size_t(coluna)].Nome);
  if (!regra || !editavel(linha)) return;
  const QString escolhido = BuscarPorRegraF3(*regra, [&](const QString& c) { return Celula(linha, c); });
  window()->activateWindow();
  DbgQuery->setFocus();
  if (escolhido.isEmpty()) return;
  if (QTableWidgetItem* item = DbgQuery->item(linha, coluna)) item->setText(escolhido);
}

bool TGradeAuxiliar::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == DbgQuery && evento->type() == QEvent::FocusIn && AntesDeEntrar) AntesDeEntrar();
  if (objeto == DbgQuery && evento->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(evento);
    switch (k->key()) {
      case Qt::Key_Insert:
        BtIncluirAuxClick();
        return true;
      case Qt::Key_F3:
        PesquisarF3();
        return true;
      case Qt::Key_Up:
        if (m_estado == Estado::Inserindo) {
          BtCancelarAuxClick();
          return true;
        }
        break;
      case Qt::Key_Return:
      case Qt::Key_Enter:
        enter();
        return true;
      case Qt::Key_Escape:
        if (m_estado != Estado::Navegando) {
          BtCancelarAuxClick();
          return true;
        }
        break;
      case Qt::Key_Delete:
        if (k->modifiers() & Qt::ControlModifier) return true;
        break;
      default: break;
    }
  }
  return QWidget::eventFilter(objeto, evento);
}
