#include "parties/telas/ajudas_cadastro.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>

#include "parties/telas/editor_tabela.h"
#include "shared/janelas_comum.h"
#include "shared/proceda.h"
#include "shared/teclas_adiante.h"
#include "shared/vizinhos.h"

namespace {

bool SomenteLeitura(const QWidget* w) {
  if (const auto* e = qobject_cast<const QLineEdit*>(w)) return e->isReadOnly();
  if (const auto* m = qobject_cast<const QPlainTextEdit*>(w)) return m->isReadOnly();
  if (const auto* t = qobject_cast<const QTextEdit*>(w)) return t->isReadOnly();
  return false;
}

bool CampoDeTexto(const QWidget* w) {
  return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
         qobject_cast<const QTextEdit*>(w) || qobject_cast<const QComboBox*>(w);
}

}  // namespace

TAjudasCadastro::TAjudasCadastro(QWidget* janela) : QObject(janela), m_janela(janela) {}

void TAjudasCadastro::ObservarTudo() {
  Observar(m_janela);
  for (QWidget* w : m_janela->findChildren<QWidget*>()) Observar(w);
}

void TAjudasCadastro::Observar(QWidget* controle) {
  if (!controle) return;
  controle->removeEventFilter(this);
  controle->installEventFilter(this);
  // A grid's cells get the mouse on its viewport.
  if (auto* v = qobject_cast<QAbstractItemView*>(controle)) {
    v->viewport()->removeEventFilter(this);
    v->viewport()->installEventFilter(this);
  }
}

void TAjudasCadastro::Lista(QWidget* campo, const TListaCampo& lista) {
  m_listas[campo] = lista;
  Observar(campo);
}

void TAjudasCadastro::Rotulo(QLabel* rotulo, const TRotuloTabela& tabela, const QString& dica) {
  m_rotulos[rotulo] = tabela;
  rotulo->setToolTip(dica);
  rotulo->setCursor(Qt::PointingHandCursor);
  // Captions that open a table read as links.
  QFont f = rotulo->font();
  f.setUnderline(true);
  rotulo->setFont(f);
  Observar(rotulo);
}

void TAjudasCadastro::PintarEntrada(QWidget* controle) {
  QPalette p = controle->palette();
  p.setColor(QPalette::Base, SomenteLeitura(controle) ? QColor(192, 192, 192) : QColor(255, 255, 128));
  controle->setPalette(p);
}

void TAjudasCadastro::PintarSaida(QWidget* controle) {
  QPalette p = controle->palette();
  p.setColor(QPalette::Base, SomenteLeitura(controle) ? QColor(192, 192, 192)
                                                      : QApplication::palette(controle).color(QPalette::Base));
  controle->setPalette(p);
}

bool TAjudasCadastro::AbrirLista(QWidget* campo) {
  const auto it = m_listas.constFind(campo);
  if (it == m_listas.constEnd() || !FormProceda || !campo->isEnabled() || SomenteLeitura(campo)) return false;
  if (PodeAbrirLista && !PodeAbrirLista(campo)) return false;
  const TListaCampo& l = it.value();
  QWidget* sob = l.Sob ? l.Sob : campo;
  const QPoint canto = sob->mapToGlobal(QPoint(0, sob->height()));
  ArgumentosPesquisaCombo a;
  a.Tabela = l.Tabela;
  a.Coluna = l.Coluna;
  a.Condicao = l.Condicao;
  a.Banco = l.Banco;
  a.Esquerda = canto.x();
  a.Topo = canto.y();
  a.Largura = std::max(sob->width(), 160);
  a.Altura = l.Alturas * sob->height();
  a.TamanhoFonte = campo->font().pointSize();
  a.ControleDestino = campo;
  a.SoDaLista = l.SoDaLista;
  a.ProximoControle = l.Proximo;
  // Closed without a choice (Esc) the list leaves the user on the field,
  // where F3 opens the search window on its table.
  a.ControleRetorno = campo;
  // F3 in the list offers the table's editor, as F3 on the field does.
  a.RotuloEditor = l.Tabela;
  for (auto r = m_rotulos.cbegin(); r != m_rotulos.cend(); ++r)
    if (r.value().Campo == campo) {
      a.DireitoEditor = r.value().Direito;
      a.RotuloEditor = r.value().Titulo;
    }
  m_listaAberta = campo;
  FormProceda->PesquisaCombo(a);
  return true;
}

void TAjudasCadastro::PesquisarF3Lista(QWidget* campo) {
  const auto it = m_listas.constFind(campo);
  if (it == m_listas.constEnd() || !campo->isEnabled() || SomenteLeitura(campo)) return;
  QString direito, titulo = it->Tabela;
  for (auto r = m_rotulos.cbegin(); r != m_rotulos.cend(); ++r)
    if (r.value().Campo == campo) {
      direito = r.value().Direito;
      titulo = r.value().Titulo;
    }
  const QString banco = it->Banco.compare(QLatin1String("VarnelRede"), Qt::CaseInsensitive) == 0
                            ? QStringLiteral("Rede")
                            : it->Banco;
  m_listaAberta = campo;
  PesquisarF3(it->Tabela, banco, it->Coluna, QStringLiteral("Relação de ") + titulo, campo, direito, titulo);
  // A value chosen moves on, as a choice in the pick list does: to the next
  // field where it shows (one on another page would take the keys unseen).
  const auto* e = qobject_cast<const QLineEdit*>(campo);
  if (it->Proximo && e && !e->text().isEmpty() && it->Proximo->isVisibleTo(campo->window()))
    it->Proximo->setFocus();
}

bool TAjudasCadastro::EscolhaDaLista(QWidget* campo) {
  if (!campo || campo != m_listaAberta) return false;
  m_listaAberta = nullptr;
  return true;
}

bool TAjudasCadastro::ListaDaTabela(QWidget* campo) const {
  const auto it = m_listas.constFind(campo);
  return it != m_listas.constEnd() && it->SoDaLista && it->Condicao.trimmed().isEmpty() &&
         it->Banco.compare(QLatin1String("VarnelRede"), Qt::CaseInsensitive) == 0;
}

std::optional<QString> TAjudasCadastro::ValorDaLista(QWidget* campo, const QString& texto) const {
  if (!ListaDaTabela(campo) || !FormProceda) return texto;
  const TListaCampo& l = m_listas.value(campo);
  QString padrao = texto;
  padrao.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
      .replace(QLatin1Char('%'), QLatin1String("\\%"))
      .replace(QLatin1Char('_'), QLatin1String("\\_"));
  // Table and column are the window's own constants.
  TConsulta q(&FormProceda->VarnelRede);
  q.SetSQL(QStringLiteral("select %1 from %2 where %1 like :padrao order by %1=:texto desc,%1 limit 0,1")
               .arg(l.Coluna, l.Tabela.toLower()));
  q.ParamByName(QStringLiteral("padrao")) = padrao + QLatin1Char('%');
  q.ParamByName(QStringLiteral("texto")) = texto;
  try {
    q.Open();
  } catch (const ErroBanco&) {
    return texto;
  }
  if (q.Eof()) return std::nullopt;
  return q.Fields(0).AsString();
}

void TAjudasCadastro::ClicarRotulo(QLabel* rotulo) {
  const auto it = m_rotulos.constFind(rotulo);
  if (it == m_rotulos.constEnd()) return;
  const TRotuloTabela t = it.value();
  if (t.Antes && (t.Direito.isEmpty() || !FormProceda || FormProceda->TemDireito(t.Direito))) t.Antes();
  if (EditarTabelaDoCampo(t.Tabela, t.Titulo, t.Direito, t.Campo) && t.Depois) t.Depois();
}

bool TAjudasCadastro::eventFilter(QObject* objeto, QEvent* evento) {
  auto* w = qobject_cast<QWidget*>(objeto);
  // The viewport of a grid speaks for the grid.
  if (w && !m_rotulos.contains(qobject_cast<QLabel*>(w)) && qobject_cast<QAbstractItemView*>(w->parentWidget()))
    w = w->parentWidget();
  switch (evento->type()) {
    case QEvent::FocusIn:
      if (w && CampoDeTexto(w)) {
        PintarEntrada(w);
        // The list drops when the user comes to the field, not when the
        // window is only activated again (as when the list closes).
        // It drops once the focus has settled: a tab page that shows hands
        // the focus to its first field from inside its own change, and a
        // list opened there takes the keys away from a focus still moving.
        // A choice in the list of the field before leads here: this list
        // drops too, though the focus comes with the window's activation.
        // The keys typed from here on are held for the list (the clerk
        // types on without waiting for it to show).
        if (ListaAoChegar(w, static_cast<QFocusEvent*>(evento)) && m_listas.contains(w)) {
          const QPointer<QWidget> campo = w;
          ListaACaminho(w);
          QTimer::singleShot(0, this, [this, campo, w] {
            if (!campo || !campo->hasFocus() || !AbrirLista(campo)) ListaNaoVeio(w);
          });
        }
      }
      break;
    case QEvent::FocusOut:
      if (w && CampoDeTexto(w)) PintarSaida(w);
      break;
    case QEvent::MouseButtonPress: {
      const auto* m = static_cast<QMouseEvent*>(evento);
      if (m->button() == Qt::RightButton && w && FormProceda) {
        FormProceda->Socorro(w, Qt::RightButton);
        return true;
      }
      if (auto* r = qobject_cast<QLabel*>(objeto); r && m->button() == Qt::LeftButton && m_rotulos.contains(r)) {
        ClicarRotulo(r);
        return true;
      }
      break;
    }
    case QEvent::MouseMove:
      ReiniciarTempoFilme();
      break;
    case QEvent::KeyPress: {
      ReiniciarTempoFilme();
      const auto* k = static_cast<QKeyEvent*>(evento);
      if (Tecla && w && Tecla(w, k->key(), k->text(), k->modifiers())) {
        if (AposTecla) AposTecla();
        return true;
      }
      // F3 on a field with a pick list opens the search window on its
      // table (with the table's editor where the field has one).
      if (k->key() == Qt::Key_F3 && w && m_listas.contains(w)) {
        PesquisarF3Lista(w);
        if (AposTecla) AposTecla();
        return true;
      }
      if (k->key() == Qt::Key_F1 && FormProceda) {
        FormProceda->ChamaAjuda(QStringLiteral("COMOUSAR"));
        return true;
      }
      if (AposTecla) AposTecla();
      break;
    }
    default:
      break;
  }
  return QObject::eventFilter(objeto, evento);
}

TAjudasCadastro* AjudasDoCadastro(
    QWidget* janela, const bool* preenchendo, QLabel* maiusculas, QLabel* numerico,
    std::function<bool(QWidget*, int, const QString&, Qt::KeyboardModifiers)> tecla) {
  auto* a = new TAjudasCadastro(janela);
  a->ObservarTudo();
  a->PodeAbrirLista = [preenchendo](QWidget*) { return !*preenchendo; };
  a->Tecla = std::move(tecla);
  if (maiusculas && numerico)
    a->AposTecla = [maiusculas, numerico] { TFormProceda::MostraTeclasStatus(maiusculas, numerico); };
  return a;
}

QString PesquisarF3(const QString& tabela, const QString& banco, const QString& coluna, const QString& titulo,
                    QWidget* destino, const QString& direito, const QString& rotuloEditor) {
  if (!FormProceda) return QString();
  QString resultado;
  ArgumentosPesquisaF3 a;
  a.Tabela = tabela;
  a.Banco = banco;
  a.Coluna1 = coluna;
  a.Parte1 = 100;
  a.Largura = 250;
  a.Titulo = titulo;
  a.ColunaRetorno = coluna;
  a.ControleDestino = destino;
  a.DireitoEditor = direito;
  a.RotuloEditor = rotuloEditor;
  a.Resultado = &resultado;
  FormProceda->PesquisaF3(a);
  return resultado;
}

void AoSairAlterado(QLineEdit* campo, QObject* contexto, std::function<void()> validar) {
  QObject::connect(campo, &QLineEdit::editingFinished, contexto, [campo, validar = std::move(validar)] {
    if (!campo->isModified()) return;
    campo->setModified(false);
    validar();
  });
}
