// The field aids the people registers share: the colour of the field that
// holds the focus, the help topic of a right click, the inactivity timer
// restarted by every key and mouse move, Enter moving to the next field, the
// pick list dropped under a field when it is entered, the register table
// opened by a click on a caption, and the F3 search window.
#pragma once

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QWidget;

// The pick list of a field: the values of a column of a table (or of a whole
// "union" statement given as the condition), the list `Alturas` field
// heights tall, the field focused after a choice.
struct TListaCampo {
  QString Tabela, Coluna, Condicao;
  QWidget* Proximo = nullptr;
  int Alturas = 7;
  QString Banco = QStringLiteral("VarnelRede");
  QWidget* Sob = nullptr;  // the control the list drops under (the field itself when none)
  // Only a value of the table is taken; otherwise the typed text is kept.
  bool SoDaLista = true;
};

// A caption that opens a register table: the editor's name and caption, the
// right to see it, the field focused after (and given the chosen value), and
// what the window does before the editor opens and once it closed.
struct TRotuloTabela {
  QString Tabela, Titulo, Direito;
  QWidget* Campo = nullptr;
  std::function<void()> Depois;
  std::function<void()> Antes;
};

class TAjudasCadastro : public QObject {
  Q_OBJECT
public:
  explicit TAjudasCadastro(QWidget* janela);

  // Watches the window and every control below it that exists now: focus
  // colours, help on a right click, the inactivity timer. Controls created
  // later are added with `Observar`.
  void ObservarTudo();
  void Observar(QWidget* controle);
  // The pick list the field drops when it is entered.
  void Lista(QWidget* campo, const TListaCampo& lista);
  // A click on the caption opens its register table.
  void Rotulo(QLabel* rotulo, const TRotuloTabela& tabela, const QString& dica);
  // Opens the field's pick list now (what entering the field does).
  bool AbrirLista(QWidget* campo);
  // The search window (F3) on the table of the field's pick list.
  void PesquisarF3Lista(QWidget* campo);
  // Runs a caption's click.
  void ClicarRotulo(QLabel* rotulo);
  // Whether this change of the field's text is the choice of the list it
  // dropped last (asked once per change: the answer is given once).
  bool EscolhaDaLista(QWidget* campo);
  // Whether the field's list holds only its table's values (a list of one
  // table's column that takes nothing else).
  bool ListaDaTabela(QWidget* campo) const;
  // The entry of the field's list that `texto` (typed into the field
  // itself) selects: the table's value equal to it in any case, else the
  // first that starts with it ("GAR" the "GARÇOM"); none when the table
  // holds no such value. A table that cannot be read refuses nothing: the
  // text is given back as it is.
  std::optional<QString> ValorDaLista(QWidget* campo, const QString& texto) const;

  // Whether entering a field may drop its list now (for instance not while
  // the window fills its fields); all may by default.
  std::function<bool(QWidget* campo)> PodeAbrirLista;
  // The window's own keys (Enter through its fields, F3, "." as a comma ...),
  // asked first for every key a control below it takes; true when taken.
  std::function<bool(QWidget* controle, int tecla, const QString& texto, Qt::KeyboardModifiers modificadores)>
      Tecla;
  // Run after every key the window's controls take (the registers' status
  // bar shows the Caps Lock and Num Lock states).
  std::function<void()> AposTecla;

  // The focus colours: pale yellow entering, the window colour leaving
  // (silver for a read-only control).
  static void PintarEntrada(QWidget* controle);
  static void PintarSaida(QWidget* controle);

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  QWidget* m_janela;
  QMap<QWidget*, TListaCampo> m_listas;
  QMap<QLabel*, TRotuloTabela> m_rotulos;
  QPointer<QWidget> m_listaAberta;
};

// The aids as a register window uses them: no list drops while the window
// fills its fields (`preenchendo` set), the window's own keys first, and
// after each key the Caps Lock and Num Lock states in the status bar's
// panels (when it has them).
TAjudasCadastro* AjudasDoCadastro(
    QWidget* janela, const bool* preenchendo, QLabel* maiusculas, QLabel* numerico,
    std::function<bool(QWidget* controle, int tecla, const QString& texto, Qt::KeyboardModifiers modificadores)>
        tecla);

// The F3 search window over a table's column (a right to its editor and the
// editor's caption may be given); the chosen value goes into `destino` (an
// edit box or a combo box). The value chosen, empty when none.
QString PesquisarF3(const QString& tabela, const QString& banco, const QString& coluna, const QString& titulo,
                    QWidget* destino, const QString& direito = QString(), const QString& rotuloEditor = QString());

// Runs `validar` once when the user leaves the field after changing it; the
// message box a refusal opens takes the focus and does not run it again.
// `contexto` bounds it: the window's end's (`TFimDaJanela::Contexto`), as
// the field's leaving when the window ends must not reach the window.
void AoSairAlterado(QLineEdit* campo, QObject* contexto, std::function<void()> validar);
