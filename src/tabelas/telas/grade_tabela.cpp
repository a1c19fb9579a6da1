#include "tabelas/telas/grade_tabela.h"

#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>

#include "platform/banco.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"
#include "tabelas/regras/campos_tabelas.h"
#include "tabelas/regras/f3_tabelas.h"

TDelegadoTabela::TDelegadoTabela(QObject* pai, const std::vector<TColunaGrade>& colunas, std::function<void()> enter,
                                 std::function<void()> f3, std::function<QStringList(int coluna)> lista)
    : QStyledItemDelegate(pai), m_colunas(colunas), m_enter(std::move(enter)), m_f3(std::move(f3)),
      m_lista(std::move(lista)) {}

QWidget* TDelegadoTabela::createEditor(QWidget* pai, const QStyleOptionViewItem& opcao,
                                       const QModelIndex& indice) const {
  QWidget* editor = QStyledItemDelegate::createEditor(pai, opcao, indice);
  const size_t c = size_t(indice.column());
  if (auto* e = qobject_cast<QLineEdit*>(editor); e && c < m_colunas.size()) {
    e->setProperty("ColunaTabela", indice.column());
    const TColunaGrade& coluna = m_colunas[c];
    if (coluna.Tipo == TipoColuna::Texto && coluna.Tamanho > 0 && coluna.Tamanho < 32768)
      e->setMaxLength(coluna.Tamanho);
    // A column of a fixed list completes the typed start with its entry.
    const QStringList lista = m_lista ? m_lista(indice.column()) : QStringList();
    if (!lista.isEmpty()) {
      auto* completar = new QCompleter(lista, e);
      completar->setCaseSensitivity(Qt::CaseInsensitive);
      completar->setCompletionMode(QCompleter::InlineCompletion);
      e->setCompleter(completar);
    }
  }
  return editor;
}

bool TDelegadoTabela::eventFilter(QObject* objeto, QEvent* evento) {
  auto* editor = qobject_cast<QLineEdit*>(objeto);
  if (editor && evento->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(evento);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_F3) {
      emit commitData(editor);
      emit closeEditor(editor, QAbstractItemDelegate::NoHint);
      if (k->key() == Qt::Key_F3)
        m_f3();
      else
        m_enter();
      return true;
    }
    const size_t c = size_t(editor->property("ColunaTabela").toInt());
    if (k->text() == QLatin1String(".") && c < m_colunas.size() && m_colunas[c].Tipo == TipoColuna::Decimal) {
      editor->insert(QStringLiteral(","));
      return true;
    }
  }
  return QStyledItemDelegate::eventFilter(objeto, evento);
}

int ColunaDaGrade(const std::vector<TColunaGrade>& colunas, const QString& nome) {
  for (size_t i = 0; i < colunas.size(); ++i)
    if (colunas[i].Nome.compare(nome, Qt::CaseInsensitive) == 0) return int(i);
  return -1;
}

QString TextoDaCelula(const QTableWidget* grade, int linha, int coluna) {
  const QTableWidgetItem* item = coluna >= 0 ? grade->item(linha, coluna) : nullptr;
  return item ? item->text() : QString();
}

qint64 RecnoDaGrade(const QTableWidget* grade, int linha) {
  const QTableWidgetItem* item = linha >= 0 ? grade->item(linha, 0) : nullptr;
  return item ? item->data(Qt::UserRole).toLongLong() : 0;
}

void DesfazerLinha(QTableWidget* grade, std::vector<QStringList>& originais, int linha, bool nova) {
  if (nova) {
    grade->removeRow(linha);
    originais.erase(originais.begin() + linha);
    return;
  }
  const QStringList& valores = originais[size_t(linha)];
  for (int c = 0; c < valores.size(); ++c)
    if (QTableWidgetItem* item = grade->item(linha, c)) item->setText(valores[c]);
}

std::optional<int> ValoresDaLinha(const QTableWidget* grade, int linha, const std::vector<TColunaGrade>& colunas,
                                  const QStringList& originais, bool novo, ValoresLinha& valores) {
  for (size_t c = 0; c < colunas.size(); ++c) {
    const QTableWidgetItem* item = grade->item(linha, int(c));
    const QString texto = item ? item->text() : QString();
    if (novo ? texto.isEmpty() : texto == originais.value(int(c))) continue;
    bool ok = true;
    const QVariant valor = ValorDigitado(colunas[c].Tipo, texto, &ok);
    if (!ok) return int(c);
    valores.emplace_back(colunas[c].Nome, valor);
  }
  return std::nullopt;
}

QString MensagemValorInvalido(const QString& texto, const QString& coluna) {
  return AtalhosHub::apelido() + QStringLiteral(", o valor [") + texto + QStringLiteral("] não serve para a coluna [") +
         coluna + QStringLiteral("] !!!");
}

std::optional<TRecusaLinha> ConferirLinhaDaGrade(const QString& regra, const QTableWidget* grade, int linha,
                                                 const std::vector<TColunaGrade>& colunas) {
  if (!FormProceda) return std::nullopt;
  // What a row refers to (accounts, banks, companies, products) is on the
  // network database, also for a table kept on the workstation.
  TGravacaoTabela consulta(FormProceda->VarnelRede, true);
  const auto localizar = [&consulta](const QString& t, const QString& retorno, const QStringList& nomes,
                                     const QStringList& valores) { return consulta.Primeiro(t, retorno, nomes, valores); };
  const auto valor = [&](const QString& c) {
    return c == QLatin1String("recno") ? QString::number(RecnoDaGrade(grade, linha))
                                       : TextoDaCelula(grade, linha, ColunaDaGrade(colunas, c));
  };
  try {
    if (std::optional<TRecusaLinha> r = ConferirLinha(regra, valor, localizar, AtalhosHub::apelido())) return r;
    // What the terminal's devices (its fiscal printer) refuse of the row.
    QString coluna;
    const QString recusa =
        Vizinhos().RecusaDoDispositivo ? Vizinhos().RecusaDoDispositivo(regra, valor, coluna) : QString();
    if (!recusa.isEmpty()) return TRecusaLinha{coluna, recusa, false};
    return std::nullopt;
  } catch (const ErroBanco& e) {
    return TRecusaLinha{QString(),
                        AtalhosHub::apelido() + QStringLiteral(", não foi possível conferir o registro: ") + e.Mensagem +
                            QStringLiteral(" !!!"),
                        true};
  }
}

QString BuscarPorRegraF3(const TRegraF3& regra, const std::function<QString(const QString& coluna)>& valor) {
  if (!FormProceda) return QString();
  QString escolhido;
  ArgumentosPesquisaF3 a;
  a.Tabela = QString::fromLatin1(regra.Busca);
  a.Banco = QString::fromLatin1(regra.Banco);
  a.Coluna1 = QString::fromLatin1(regra.Coluna1);
  a.Coluna2 = QString::fromLatin1(regra.Coluna2);
  a.Coluna3 = QString::fromLatin1(regra.Coluna3);
  // The first column takes the most of the window.
  const int partes = 1 + (*regra.Coluna2 ? 1 : 0) + (*regra.Coluna3 ? 1 : 0);
  a.Parte1 = partes == 1 ? 100 : partes == 2 ? 60 : 50;
  a.Parte2 = partes == 2 ? 40 : partes == 3 ? 25 : 0;
  a.Parte3 = partes == 3 ? 25 : 0;
  a.Largura = 250 + 120 * (partes - 1);
  a.Condicao = CondicaoF3(regra, valor);
  a.Titulo = QString::fromUtf8(regra.Titulo);
  a.ColunaRetorno = QString::fromLatin1(*regra.Retorno ? regra.Retorno : regra.Coluna1);
  a.DireitoEditor = QString::fromLatin1(regra.Direito);
  a.RotuloEditor = QString::fromLatin1(regra.Rotulo);
  a.Resultado = &escolhido;
  FormProceda->PesquisaF3(a);
  return escolhido;
}
