/*
 * Shows the customer register as a grid above tabbed pages of fields, and carries a row from
 * browsing through editing to storage. Each field is bound to a column name in `m_ligacoes`;
 * typing passes through `aoMudarCampo` and, for edit boxes, the rules of `CampoDigitado` before it
 * reaches `m_atual`, which `GravarClick` checks and writes through `dados()`. `m_estado` tells
 * browsing, inserting and editing apart, and `m_preenchendo` has to be true while code fills
 * controls, or their signals would be taken for typing. Contacts have a state and list of their
 * own, and `m_tabela` decides whether insert, save, cancel and delete act on them or on the
 * customer. `EditarCliente` has to follow the constructor, as it adapts the pages to the module,
 * fills the combos and loads the rows.
 */
#include "parties/telas/cadastro_cliente.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "parties/dados/cliente_dados.h"
#include "parties/dados/linha_dados.h"
#include "parties/telas/ajudas_cadastro.h"
#include "parties/telas/cadastro_vendedor.h"
#include "parties/telas/editor_tabela.h"
#include "parties/telas/janela_cadastro.h"
#include "shared/janelas_comum.h"
#include "shared/janelas_rolagem.h"
#include "platform/banco.h"
#include "schema/carga_configuracao.h"
#include "schema/generico_db.h"
#include "shared/janelas_botoes.h"
#include "shared/escrita_rede.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"
#include "shared/vizinhos.h"

using RegrasCliente::TCliente;
using RegrasCliente::TRecusa;

// The open register, set by the constructor and cleared by the destructor. `EntradaEditarCliente`
// reads it to bring an open window forward instead of creating a second one.
TCadastroCliente* CadastroCliente = nullptr;

namespace {
// Grid columns: field and caption.
const char* const kColunasGradeCliente[][2] = {
    {"empresa", "Empresa (F3)"}, {"fantasia", "Nome Fantasia"}, {"nome", "Razão Social"},
    {"apelido", "Nome Contato"}, {"atividade", "Atividade [ F3 ]"},
};
// Must equal the number of rows in `kColunasGradeCliente`, since grid columns index that table
// directly. The positions matter too: the constructor hides column 0 as the company, and
// `aplicarModulo` renames the headers of columns 1 and 2.
constexpr int kNumColunasCliente = 5;
// The contacts grid and the employee list: field and caption.
const char* const kColunasContato[][2] = {
    {"contato", "Nome do Contato"}, {"cargo", "Cargo"}, {"setor", "Setor [ F3 ]"}, {"telefone", "Telefone"},
    {"email", "Email"}, {"aniversario", "Aniversário"}, {"msg", "Kelvar Conexão"}, {"endereco", "Endereço"},
    {"bairro", "Bairro"}, {"cep", "Cep"},
};
// Must equal the number of rows in `kColunasContato`. A cell's column number is turned into a
// field name through that table, both when the grid is filled and when a typed cell goes back to
// `DefinirContato`.
constexpr int kNumContato = 10;
const char* const kColunasFuncionario[][2] = {
    {"nome", "Nome"},       {"identidade", "Identidate"}, {"cpf", "CPF"},           {"foneresidencial", "Fone Residêncial"},
    {"fonecomercial", "Fone Comercial"}, {"aniversario", "Nascimento"}, {"tipo", "Função"}, {"admissao", "Admissão"},
    {"demissao", "Demissão"}, {"dataperiodico", "Último Períodico"}, {"situacaosaude", "Saúde"},
};
// Must equal the number of rows in `kColunasFuncionario`, which supplies both the captions and the
// field shown in each column of the employee grid.
constexpr int kNumFuncionario = 11;
// Option keys the save checks read.
const char* const kOpcoes[] = {
    "ClientePaisObriga", "ClienteCpfObriga", "ClienteCnpjObriga", "ClienteEnderecoObriga", "clientecodigoobriga",
    "ClienteBairroObriga", "clientevendedorobriga", "clientecidadeobriga", "clienteestadoobriga",
    "clienteindicacaoobriga", "clienteorigemindicacaoobriga", "clienteatividadeobriga", "clienterazaosocialobriga",
    "clientecepobriga", "clienteinscricaoestadualobriga", "clientetelefoneresidencialobriga",
    "clientetelefonecomercialobriga", "clienteemailobriga", "clientealertaemail", "clienteconvenioobriga",
    "clientedoutorobriga", "clientepermitecpfigual"};
// Text rules of the fields: capitals without the characters that break
// statements; those characters removed, case kept; dates; amounts whose "."
// is typed as ",".
const QStringList kMaiusculas = ListaDeColunas(
    "apelido,atividade,empresa,pais,dentista,profissao,empresatrabalho,enderecocomercial,complementocomercial,"
    "cidadecomercial,bairrocomercial,matriz");
// `CampoDigitado` looks a column up in the dates, then the capitals, then this list, and stops at
// the first match. A column named in two lists follows the earlier one, and a column with a branch
// of its own there, such as `atividade`, never reaches the lists.
const QStringList kSemCaracteresSql = ListaDeColunas("endereco,bairro,cidade,cidadecob,referencia,complementocobranca");
// These columns hold either an empty text or a valid dd/MM/yyyy date once `CampoDigitado` has run.
const QStringList kDatas = ListaDeColunas("nascimento,clientedesde,carteiravalidade,dataadmissao");
// Each name here needs an edit box on some page: `montarPaginas` right-aligns `Campo(c)` for all
// of them without testing for null.
const QStringList kDecimais = ListaDeColunas("limitecredito,multa,juros,salariobruto,salarioliquido");
// Fields whose key press past the column's size moves on.
const QMap<QString, int> kTamanhos{{"endereco", 60}, {"bairro", 30}, {"cidade", 30}};

// The time shown by the main window goes before the workstation's own clock, which serves when
// there is no main window or its display is blank. The result stamps `atualizado` and the e-mail
// confirmations.
QString Agora() {
  const QString hub = FormProceda ? FormProceda->DataHoraDisplay.Text.trimmed() : QString();
  return hub.isEmpty() ? QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) : hub;
}

// Empty when `Variaveis` does not exist. Every comparison with a module name then fails, and the
// window keeps its general layout.
QString Modulo() { return Variaveis ? Variaveis->NomeModulo : QString(); }

// Starts at the column after `coluna`, so -1 asks for the first visible one, and the answer is -1
// when nothing visible lies to the right. In the five-column grid with column 0 hidden, -1 gives
// 1, 1 gives 2 and 4 gives -1.
int ProximaColunaVisivel(const QTableWidget* g, int coluna) {
  for (int c = coluna + 1; c < g->columnCount(); ++c)
    if (!g->isColumnHidden(c)) return c;
  return -1;
}

int PrimeiraColunaVisivel(const QTableWidget* g) { return ProximaColunaVisivel(g, -1); }

}  // namespace

// Builds all the controls first and then narrows them by the user's rights, as the rights are
// applied to controls `montarTela` creates. No row is loaded here. Without `FormProceda` the
// rights are not asked and the buttons stay as built.
TCadastroCliente::TCadastroCliente(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TCadastroCliente"));
  // `close()` also destroys the window, so code that holds a pointer to it must not use that
  // pointer after closing. The destructor takes care of the global one.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlag(Qt::WindowStaysOnTopHint);
  montarTela();
  CadastroCliente = this;
  // Any setting but "N" shows the company column and makes it the first sort column (0). With "N",
  // or without `FormProceda`, column 0 is hidden and the list starts sorted by column 1,
  // `fantasia`.
  const bool multi = FormProceda && FormProceda->MultiEmpresa.Text != QLatin1String("N");
  DbgCliente->setColumnHidden(0, !multi);
  ColunaOrdem = multi ? 0 : 1;
  CampoOrdem = QLatin1String(kColunasGradeCliente[ColunaOrdem][0]);
  if (FormProceda) {
    SugerirCodigo = FormProceda->OpcaoAtiva(QStringLiteral("SugiraCodigoCliente"));
    PermiteEmailIgual = FormProceda->OpcaoAtiva(QStringLiteral("clienteemailigual"));
    BtExcluir->setVisible(FormProceda->TemDireito(QStringLiteral("AeiExcluirCliente")));
    const bool incluir = FormProceda->TemDireito(QStringLiteral("AeiIncluirCliente"));
    BtIncluir->setVisible(incluir);
    BtClienteClonar->setVisible(incluir);
    BtAtividade->setEnabled(FormProceda->TemDireito(QStringLiteral("clienteveratividadetipocli")));
    if (!FormProceda->TemDireito(QStringLiteral("aeiclientevercodigo"))) {
      Campo("codigo")->setVisible(false);
      Rotulo("codigo")->setVisible(false);
    }
    // Without this right the seller filter is fixed to the user's own nickname. The read-only
    // state of the box is also the mark other methods test: `EditarCliente` starts filtered
    // because of it, and `CancelaFiltroClick` keeps the seller in its clause.
    if (!FormProceda->TemDireito(QStringLiteral("movimentovendedorloginver"))) {
      QLineEdit* vendedor = m_filtro["EdVendedor"];
      vendedor->setText(FormProceda->ApelidoUsuario.Text);
      vendedor->setReadOnly(true);
      QPalette p = vendedor->palette();
      p.setColor(QPalette::Base, QColor(192, 192, 192));
      vendedor->setPalette(p);
    }
  }
}

// The comparison keeps a window that is not the registered one from clearing the pointer to the
// one that is.
TCadastroCliente::~TCadastroCliente() {
  if (CadastroCliente == this) CadastroCliente = nullptr;
}

// Created at the first use and kept for the window's life. `FormProceda` must exist by then,
// because its connection is taken without a test; `EntradaEditarCliente` refuses to open the
// window without it.
TClientesDados& TCadastroCliente::dados() {
  if (!m_dados) m_dados = std::make_unique<TClientesDados>(FormProceda->VarnelRede);
  return *m_dados;
}

QString TCadastroCliente::apelido() const { return FormProceda ? FormProceda->ApelidoUsuario.Text : QString(); }

// --- the boxes and their columns ---------------------------------------------

QWidget* TCadastroCliente::ligar(const QString& coluna, QWidget* controle) {
  // Binds a control to a column. The same column may be bound several times, on different pages:
  // `aoMudarCampo` keeps the copies alike, and the order of binding decides which one `Controle`
  // and `Campo` return. The names given must be in lower case, since those lookups lower the name
  // they are asked for.
  controle->setObjectName(coluna);
  m_ligacoes.push_back({coluna, controle});
  if (auto* e = qobject_cast<QLineEdit*>(controle)) {
    connect(e, &QLineEdit::textChanged, this, [this, e] { aoMudarCampo(e); });
    // Connected with the context of `m_fim` and not with the window, so that a field losing the
    // focus while the window is being destroyed does not run rules on a half-destroyed object.
    connect(e, &QLineEdit::editingFinished, m_fim.Contexto(), [this, e] {
      // `isModified` is true after the user's typing and false after `setText`, so a field filled
      // by code does not run its rules when it is left. The flag is cleared afterwards, and
      // leaving the field again without typing does nothing.
      if (!m_preenchendo && e->isModified()) CampoDigitado(colunaDe(e));
      e->setModified(false);
    });
    // The box refuses characters beyond this length by itself; `Tecla` compares the text with the
    // same `maxLength` to jump to the next field when the box is full.
    if (kTamanhos.contains(coluna)) e->setMaxLength(kTamanhos.value(coluna));
  } else if (auto* c = qobject_cast<QComboBox*>(controle)) {
    connect(c, &QComboBox::currentTextChanged, this, [this, c] { aoMudarCampo(c); });
  } else if (auto* k = qobject_cast<QCheckBox*>(controle)) {
    connect(k, &QCheckBox::toggled, this, [this, k] { aoMudarCampo(k); });
  } else if (auto* m = qobject_cast<QPlainTextEdit*>(controle)) {
    connect(m, &QPlainTextEdit::textChanged, this, [this, m] { aoMudarCampo(m); });
  }
  return controle;
}

// Empty for a control that is bound to no column, such as the grids, the boxes of the search and
// filter panels and `CbVendedorAdicional`. `Tecla` relies on that to leave the panels' keys alone.
QString TCadastroCliente::colunaDe(const QWidget* controle) const {
  for (const Ligacao& l : m_ligacoes)
    if (l.Controle == controle) return l.Coluna;
  return QString();
}

// Returns the first control bound to the column, in the order `montarPaginas` binds them: `email`
// gives the box of the address page and not the one of the Internet page. Null when the column has
// no control.
QWidget* TCadastroCliente::Controle(const QString& coluna) const {
  const QString c = coluna.toLower();
  for (const Ligacao& l : m_ligacoes)
    if (l.Coluna == c) return l.Controle;
  return nullptr;
}

// Like `Controle`, but passes over combos, check boxes and notes until it finds an edit box. It is
// null for a column shown only in another kind of control, for instance `sexo`, which is a combo.
QLineEdit* TCadastroCliente::Campo(const QString& coluna) const {
  const QString c = coluna.toLower();
  for (const Ligacao& l : m_ligacoes)
    if (l.Coluna == c)
      if (auto* e = qobject_cast<QLineEdit*>(l.Controle)) return e;
  return nullptr;
}

// Reads what the screen shows, which may be text that has not passed the field's rules yet;
// `m_atual.Valor` gives the last accepted value instead.
QString TCadastroCliente::TextoCampo(const QString& coluna) const {
  const QWidget* w = Controle(coluna);
  return w ? textoDe(w) : QString();
}

// The text form in which a control's value is stored, the reverse of `DefinirEm`; a change in one
// needs the same change in the other. A combo marked `indice` without a selection (-1) counts as
// "0", and a check box gives "T" or "F".
QString TCadastroCliente::textoDe(const QWidget* w) {
  if (const auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
  // The price tier's combo stands for its index ("0" .. "4").
  if (const auto* c = qobject_cast<const QComboBox*>(w))
    return c->property("indice").toBool() ? QString::number(std::max(0, c->currentIndex())) : c->currentText();
  if (const auto* k = qobject_cast<const QCheckBox*>(w)) return k->isChecked() ? QStringLiteral("T") : QStringLiteral("F");
  if (const auto* m = qobject_cast<const QPlainTextEdit*>(w)) return m->toPlainText();
  return QString();
}

namespace {
// Shows a stored text in a control of any of the four bound kinds. Apart from an edit box's
// modified flag it guards nothing: callers set `m_preenchendo` first, or the change signals would
// be handled as the user's.
void DefinirEm(QWidget* w, const QString& texto) {
  if (auto* e = qobject_cast<QLineEdit*>(w)) {
    // `setText` is skipped for an equal text because it would move the cursor to the end. Clearing
    // the modified flag marks the text as accepted, so leaving the field does not run its rules
    // again.
    if (e->text() != texto) e->setText(texto);
    e->setModified(false);
  } else if (auto* c = qobject_cast<QComboBox*>(w)) {
    if (c->property("indice").toBool()) {
      // A text that is no number converts to 0, and an index outside the list falls back to 0 too:
      // with five tiers, "3" selects the fourth entry, while "7", "-1" and "abc" select the first.
      const int i = texto.trimmed().toInt();
      c->setCurrentIndex(i >= 0 && i < c->count() ? i : 0);
    } else if (c->isEditable()) {
      c->setCurrentText(texto);
    } else {
      // A stored value missing from a fixed list is added to it. Otherwise the combo would show
      // nothing and the next `lerTela` would replace the stored value with an empty text.
      if (!texto.isEmpty() && c->findText(texto) < 0) c->addItem(texto);
      c->setCurrentIndex(c->findText(texto));
    }
  } else if (auto* k = qobject_cast<QCheckBox*>(w)) {
    // Only "T", in either case and with blanks around it allowed, checks the box; an empty column
    // shows it unchecked.
    k->setChecked(texto.trimmed().toUpper() == QLatin1String("T"));
  } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
    if (m->toPlainText() != texto) m->setPlainText(texto);
  }
}
}  // namespace

// Sets the text in all the controls bound to the column, without touching `m_atual`. The flag goes
// back to its earlier value and not simply to false, so the method can also be called in the
// middle of a larger fill.
void TCadastroCliente::definirColuna(const QString& coluna, const QString& texto) {
  const bool antes = m_preenchendo;
  m_preenchendo = true;
  for (const Ligacao& l : m_ligacoes)
    if (l.Coluna == coluna) DefinirEm(l.Controle, texto);
  m_preenchendo = antes;
}

// Tells whether the column is one of three that need the right `ClienteAlterarCampos`.
// `aoMudarCampo` asks it while editing a stored row, so a new customer's name and limit can be
// typed without that right.
bool TCadastroCliente::protegido(const QString& coluna) const {
  if (coluna != QLatin1String("fantasia") && coluna != QLatin1String("nome") &&
      coluna != QLatin1String("limitecredito"))
    return false;
  return FormProceda && !FormProceda->TemDireito(QStringLiteral("ClienteAlterarCampos"));
}

// Receives every change of a bound control, for edit boxes at each keystroke. The first change of
// a browsed row asks the user through `AntesEditar`; after that the change is copied to the
// column's other boxes and, except for edit boxes, goes straight into `m_atual`.
void TCadastroCliente::aoMudarCampo(QWidget* controle) {
  if (m_preenchendo) return;
  const QString coluna = colunaDe(controle);
  if (coluna.isEmpty()) return;
  // Typing in a customer field makes the buttons act on the customer again. If a contact was being
  // typed, `selecionarTabela` drops it at this point.
  selecionarTabela(Tabela::Clientes);
  if (m_estado == Estado::Navegando) {
    // A browsed row is edited only after the question.
    if (m_linhas.empty() || m_atual.Recno == 0 || !AntesEditar()) {
      // The control already holds the typed character when the signal arrives, so showing
      // `m_atual` again is what takes it back. `m_atual` has not been changed by then.
      preencherTela(m_atual);
      return;
    }
  }
  // Fantasia, legal name and credit limit of a stored row need their own right.
  if (m_estado == Estado::Editando && protegido(coluna)) {
    // `m_atual` still has the accepted value, as edit boxes do not write to it while being typed
    // into, so it serves to undo the keystroke before the message is shown.
    definirColuna(coluna, m_atual.Valor(coluna));
    mensagem(apelido() + QStringLiteral(", Você não direito de Alterar este campo !!!"), QStringLiteral("OK"), nullptr,
             QStringLiteral("Atenção !!!"));
    return;
  }
  // The column's other boxes show the same.
  const QString texto = textoDe(controle);
  // The copies emit their own change signals; the flag makes `aoMudarCampo` return at once for
  // them, instead of bouncing between the boxes.
  m_preenchendo = true;
  for (const Ligacao& l : m_ligacoes)
    if (l.Coluna == coluna && l.Controle != controle) DefinirEm(l.Controle, texto);
  m_preenchendo = false;
  // Edit boxes keep their text until their rules ran (on leaving, on a pick
  // list's choice, or at the save); the other controls have none.
  if (!qobject_cast<QLineEdit*>(controle))
    m_atual.Definir(coluna, texto);
  else if (Ajudas && !controle->hasFocus() && Ajudas->EscolhaDaLista(controle))
    // The choice of the field's list (the list has the keys): its rules run
    // now. Text typed into the field itself runs them when it is left.
    CampoDigitado(coluna);
}

// Undoes a refused entry and leads the user back to it. The old text is restored before the
// message opens: `DefinirEm` clears the modified flag, so the field losing the focus to the
// message box does not run its rules a second time.
void TCadastroCliente::recusarCampo(const QString& coluna, const TRecusa& r) {
  definirColuna(coluna, m_atual.Valor(coluna));
  if (!r.Pagina.isEmpty()) Pagina->setCurrentWidget(PaginaDe(r.Pagina));
  if (!r.Texto.isEmpty()) mensagem(r.Texto, r.Tipo);
  FocarNaAba(Pagina, Controle(coluna));
}

// Runs the rules of one column on the text the screen shows, and stores the corrected text both in
// `m_atual` and in the column's boxes. True means accepted or nothing to do; false means `m_atual`
// did not take the text, and callers such as `GravarClick` and `Tecla` stop there.
bool TCadastroCliente::CampoDigitado(const QString& nome) {
  const QString coluna = nome.toLower();
  QWidget* w = Controle(coluna);
  if (!w || m_preenchendo || m_estado == Estado::Navegando) return true;
  QString texto = textoDe(w);
  // A text already accepted is not checked again. That lets Enter, leaving the field and saving
  // each call this method freely, and it keeps a row's own unchanged code from being found as a
  // duplicate.
  if (texto == m_atual.Valor(coluna)) return true;
  // Remembers the questions answered with SIM, by their wording, so `GravarClick` does not ask the
  // same thing again for this row. A negative answer is not kept, and the question returns at the
  // next attempt.
  const auto lembrada = [this](const TRecusa& r) {
    if (m_aceitas.contains(r.Texto)) return QStringLiteral("SIM");
    const QString resposta = perguntar(r.Texto);
    if (resposta == QLatin1String("SIM")) m_aceitas.insert(r.Texto);
    return resposta;
  };
  try {
    // A field of a table's list holds one of the table's values: the text
    // typed into the field takes the one it selects, or is refused.
    if (Ajudas && Ajudas->ListaDaTabela(w) && !texto.trimmed().isEmpty()) {
      const auto valor = Ajudas->ValorDaLista(w, texto.trimmed());
      if (!valor) {
        recusarCampo(coluna, TRecusa{apelido() + QStringLiteral(", [") + texto.trimmed() +
                                         QStringLiteral("] não está cadastrado, escolha um item da relação ou "
                                                        "cadastre-o pela pesquisa (F3) !!!"),
                                     {}, coluna});
        return false;
      }
      texto = *valor;
    }
    if (coluna == QLatin1String("cpf") || coluna == QLatin1String("cgc")) {
      texto = coluna == QLatin1String("cgc") ? RegrasCliente::NormalizarCnpj(texto) : texto.trimmed();
      // The check runs on a copy holding the new number, because the rules look at a whole
      // customer. If it is refused, `m_atual` still has the number accepted before, which
      // `recusarCampo` puts back on the screen.
      TCliente c = m_atual;
      c.Definir(coluna, texto);
      const auto r = coluna == QLatin1String("cpf") ? RegrasCliente::ChecarCpf(c, opcoes(), consultas(), apelido(), lembrada)
                                                     : RegrasCliente::ChecarCnpj(c, opcoes(), consultas(), apelido(), lembrada);
      if (r) {
        recusarCampo(coluna, *r);
        return false;
      }
    } else if (coluna == QLatin1String("vencimento")) {
      if (!RegrasCliente::VencimentoValido(texto)) {
        recusarCampo(coluna, TRecusa{apelido() + QStringLiteral(", dia do vencimento não pode ser menor ou igual a Zero e "
                                                                "não pode ser maior que 31, coloque branco se quizer "
                                                                "anular o campo !!!"),
                                     QStringLiteral("Condições Comerciais"), coluna, QStringLiteral("ERRO")});
        return false;
      }
      texto = texto.trimmed();
    } else if (coluna == QLatin1String("codigo")) {
      // The code is normalized before it is searched, so the search and the stored value use the
      // same form. An empty code is accepted without a search, and several customers may be
      // without one.
      texto = RegrasCliente::NormalizarCodigo(texto);
      if (!texto.isEmpty() && dados().Existe(QStringLiteral("cliente"), QStringLiteral("codigo"), texto)) {
        recusarCampo(coluna, TRecusa{QStringLiteral("Código já Cadastrado !!!"), {}, coluna, QStringLiteral("ERRO")});
        return false;
      }
    } else if (coluna == QLatin1String("codigoparticipante")) {
      bool ok = false;
      // The conversion fails on letters, on decimals and on numbers too large for 64 bits. "12" is
      // accepted; "0", "-3", "1,5" and "12a" are refused; an empty text is accepted, and
      // `GravarClick` then asks for the next number.
      const qint64 n = texto.trimmed().toLongLong(&ok);
      if (!texto.trimmed().isEmpty() && (!ok || n <= 0)) {
        // Emptied before the refusal so that `recusarCampo`, which shows what `m_atual` holds,
        // leaves the field blank instead of bringing the earlier number back.
        m_atual.Definir(coluna, QString());
        recusarCampo(coluna, TRecusa{apelido() + QStringLiteral(", o código do participante só pode ser numerico inteiro !!!"),
                                     {}, coluna});
        return false;
      }
      texto = texto.trimmed();
    } else if (coluna == QLatin1String("fantasia") || coluna == QLatin1String("nome") ||
               coluna == QLatin1String("limitecredito")) {
      texto = RotinasTexto::TextoMaiusculo(texto).trimmed();
      if (coluna == QLatin1String("fantasia")) {
        // Kept for `GravarClick` and `Gravado`, which compare it with `FantasiaAnterior` to find
        // out whether the customer was renamed.
        FantasiaNova = texto;
        // While inserting, a legal name still empty in `m_atual` takes the trade name. One already
        // accepted is kept, and a stored row being edited is never touched here.
        if (m_estado == Estado::Inserindo && m_atual.Valor("nome").trimmed().isEmpty()) {
          m_atual.Definir("nome", texto);
          definirColuna(QStringLiteral("nome"), texto);
        }
      }
    } else if (coluna == QLatin1String("atividade")) {
      texto = RotinasTexto::TextoMaiusculo(texto);
      if (m_estado == Estado::Editando && FormProceda)
        FormProceda->RegistraLog(QStringLiteral("Alteração de Atividade"),
                                 "Alteração de Atividade cliente " + m_atual.Valor("fantasia") + " para " + texto);
    } else if (coluna == QLatin1String("tabelapreco")) {
      texto = texto.trimmed();
      // The label is no bound control, so nothing else updates it while typing; `rolar` refreshes
      // it when another row or the conditions page is shown.
      DescricaoTabelaPreco->setText(texto.isEmpty() ? QString() : dados().DescricaoTabelaPreco(texto));
    } else if (coluna == QLatin1String("estado") || coluna == QLatin1String("uf")) {
      texto = texto.trimmed();
      const bool nome = coluna == QLatin1String("estado");
      // State name and state code are kept as a pair: accepting one looks up the other. A value
      // the table does not know gives no partner, and the other field stays as it was.
      const auto outro =
          nome ? CodigoDoEstado(FormProceda->VarnelRede, texto) : NomeDoEstado(FormProceda->VarnelRede, texto);
      const QString par = nome ? QStringLiteral("uf") : QStringLiteral("estado");
      if (outro && *outro != m_atual.Valor(par)) {
        // The partner is written directly into `m_atual` and the screen. Sending it through its
        // own rules would look the first field up again for nothing.
        m_atual.Definir(par, *outro);
        definirColuna(par, *outro);
      }
    } else if (kDatas.contains(coluna)) {
      // The untouched mask is no date; a wrong one is said and left empty.
      const QString t = texto.trimmed();
      // A leading blank is how an unfilled mask is recognized. A wrong date does not refuse the
      // field: "31/02/2020" is reported and becomes empty, and the method still returns true, so a
      // save goes on without that date.
      if (t.isEmpty() || texto.startsWith(QLatin1Char(' '))) {
        texto.clear();
      } else if (!QDate::fromString(t, QStringLiteral("dd/MM/yyyy")).isValid()) {
        texto.clear();
        mensagem(QStringLiteral("Data Invalida !!!"));
      }
    } else if (kMaiusculas.contains(coluna)) {
      texto = RotinasTexto::TextoMaiusculo(texto);
    } else if (kSemCaracteresSql.contains(coluna)) {
      texto = RotinasTexto::RetirarCaracteresSql(texto);
    }
  } catch (const ErroBanco& e) {
    // A database failure refuses the entry but, unlike `recusarCampo`, leaves the typed text on
    // the screen. As it still differs from `m_atual`, the next save or Enter tries the rules
    // again.
    mensagem(e.Mensagem, QStringLiteral("ERRO"));
    return false;
  }
  // The corrected text goes to the row and back to all the column's boxes, so that the comparison
  // at the top of this method finds them equal from now on.
  m_atual.Definir(coluna, texto);
  definirColuna(coluna, texto);
  return true;
}

// --- the window ----------------------------------------------------------------

void TCadastroCliente::montarTela() {
  // Builds the window from top to bottom. The pages have to exist before `montarAjudas`, which
  // looks up their fields and captions by column name and attaches lists, clicks and keys to them.
  setWindowTitle(QStringLiteral("Cadastro de Clientes"));
  auto* raiz = new QVBoxLayout(this);
  auto* barra = new QHBoxLayout;
  // The toolbar's pictures come from the shared toolbar pictures, their
  // highlighted picture under the mouse.
  const auto botao = [&](QToolButton*& b, const char* nome, const char* figura, const QString& texto,
                         const QString& dica, const std::function<void()>& acao) {
    auto* f = new TBotaoImagem(QLatin1String(figura), texto, dica, this);
    f->setObjectName(QLatin1String(nome));
    // Pressed by its key or the mouse, it leaves the focus in the field.
    f->setFocusPolicy(Qt::NoFocus);
    f->installEventFilter(this);
    connect(f, &QToolButton::clicked, this, [acao] { acao(); });
    barra->addWidget(f);
    m_figurasBarra << f;
    b = f;
  };
  botao(BtIncluir, "BtIncluir", "Im32Incluir", QStringLiteral("Incluir"), QStringLiteral("Incluir Novo"),
        [this] { IncluirClick(); });
  botao(BtGravar, "BtGravar", "Im32Gravar", QStringLiteral("&Salvar"), QStringLiteral("Salvar Registro"),
        [this] { GravarClick(); });
  botao(BtCancelar, "BtCancelar", "Im32Cancelar", QStringLiteral("Cance&lar"), QStringLiteral("Cancelar"),
        [this] { CancelarClick(); });
  botao(BtExcluir, "BtExcluir", "Im32Excluir", QStringLiteral("&Excluir"), QStringLiteral("Excluir Registro"),
        [this] { ExcluirClick(); });
  botao(BtBusca, "BtBusca", "Im32Busca", QStringLiteral("Localizar"), QStringLiteral("Localizar Evento"),
        [this] { PesquisarClick(); });
  botao(FiltroOff, "FiltroOff", "Im32FiltroOff", QStringLiteral("Filtro"), QStringLiteral("Selecionar Clientes"),
        [this] { FiltroOffClick(); });
  botao(FiltroOn, "FiltroOn", "Im32FiltroOn", QStringLiteral("Filtro Ativo"), QStringLiteral("Filtro Ativo"),
        [this] { FiltroOffClick(); });
  botao(BtClienteClonar, "BtClienteClonar", "Im32Clonar", QStringLiteral("Clo&nar"), QStringLiteral("Clonar Cliente"),
        [this] { BtClienteClonarClick(); });
  botao(BtRefresh, "BtRefresh", "Im32Refresh", QStringLiteral("Atualiza&r"), QStringLiteral("Atualizar dados"),
        [this] { RefreshClick(); });
  botao(BtAtividade, "BtAtividade", "ImAtividade", QStringLiteral("Atividade"), QStringLiteral("Tabela de Atividade"),
        [this] { BtAtividadeClick(); });
  botao(BtImprimir, "BtImprimir", "Im32Preview", QStringLiteral("Im&primir"), QStringLiteral("Preview de Impressão"),
        [this] { ImprimirClick(); });
  botao(BtMalaDireta, "BtMalaDireta", "Im32Mala", QStringLiteral("Mala Direta"),
        QStringLiteral("Geração de Etiqueta de Mala Direta"), [this] { MalaDireta1Click(); });
  botao(ListaEmail, "ListaEmail", "Im32MailList", QStringLiteral("Lista Email"),
        QStringLiteral("Gera Arquivo com Lista de Email"), [this] { ListaEmailClick(); });
  botao(BtSaida, "BtSaida", "Im32sair", QStringLiteral("Saída"), QStringLiteral("Saída"), [this] { close(); });
  // The two filter buttons run the same action and are shown one at a time: `SigaFiltroClick`
  // shows this one when the clause is not empty, and `CancelaFiltroClick` brings the other back.
  FiltroOn->setVisible(false);
  barra->addStretch();
  raiz->addLayout(barra);

  auto* meio = new QHBoxLayout;
  DbgCliente = new QTableWidget(0, kNumColunasCliente, this);
  DbgCliente->setObjectName(QStringLiteral("DbgCliente"));
  QStringList titulos;
  // The captions hold accented letters and need `fromUtf8`; the field names in the same tables are
  // plain ASCII, which is why they can be read as Latin-1 elsewhere.
  for (const auto& c : kColunasGradeCliente) titulos << QString::fromUtf8(c[1]);
  DbgCliente->setHorizontalHeaderLabels(titulos);
  DbgCliente->setEditTriggers(QAbstractItemView::NoEditTriggers);
  DbgCliente->setSelectionBehavior(QAbstractItemView::SelectRows);
  DbgCliente->setAlternatingRowColors(true);
  DbgCliente->setStyleSheet(QStringLiteral("QTableWidget{alternate-background-color:#DFEEFF;}"
                                           "QTableWidget::item:focus{background:#FFFF00;color:black;}"));
  DbgCliente->horizontalHeader()->setStretchLastSection(true);
  for (auto [c, largura] : {std::pair{0, 110}, {1, 230}, {2, 250}, {3, 140}}) DbgCliente->setColumnWidth(c, largura);
  DbgCliente->installEventFilter(this);
  connect(DbgCliente->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int c) { DbgClienteTitleClick(c); });
  // Moving through the grid loads the row only while browsing, so a customer being typed is not
  // replaced when the cursor moves. Code that moves the cursor itself sets `m_preenchendo` and
  // calls `mostrarLinha` where the row changes, which avoids loading it twice.
  connect(DbgCliente, &QTableWidget::currentCellChanged, this, [this](int linha) {
    if (m_estado == Estado::Navegando && !m_preenchendo) mostrarLinha(linha);
  });
  meio->addWidget(DbgCliente, 3);
  auto* foto = new QVBoxLayout;
  ImagemFoto = new QLabel(this);
  ImagemFoto->setObjectName(QStringLiteral("Foto"));
  ImagemFoto->setFixedSize(140, 150);
  ImagemFoto->setFrameShape(QFrame::Box);
  ImagemFoto->setAlignment(Qt::AlignCenter);
  foto->addWidget(ImagemFoto);
  auto* botoesFoto = new QHBoxLayout;
  BotaoBarra(this, botoesFoto, "AdicionarImagem", QStringLiteral("Colar"), QStringLiteral("Capturar Foto de Câmera"),
             [this] { AdicionarImagemClick(false); });
  BotaoBarra(this, botoesFoto, "LimparImagem", QStringLiteral("Apagar"), QStringLiteral("Apagar Foto"),
             [this] { LimparImagemClick(false); });
  BotaoBarra(this, botoesFoto, "CapturarFoto", QStringLiteral("Arquivo"), QStringLiteral("Pegar Foto de Arquivo"), [this] {
    const QString arquivo = QFileDialog::getOpenFileName(
        this, QStringLiteral("Pegar Foto de Arquivo"),
        FormProceda ? FormProceda->PastaPrograma() + QStringLiteral("/bmp") : QString(),
        QStringLiteral("JPEG Image File (*.jpg);;JPEG Image File (*.jpeg);;Bitmap (*.bmp *.Bmp *.BMP)"));
    // The name is empty when the dialog is cancelled.
    if (!arquivo.isEmpty()) CapturarFotoClick(arquivo, false);
  });
  foto->addLayout(botoesFoto);
  foto->addStretch();
  meio->addLayout(foto);
  raiz->addLayout(meio, 2);

  Pagina = new QTabWidget(this);
  Pagina->setObjectName(QStringLiteral("Pagina"));
  montarPaginas();
  raiz->addWidget(Pagina, 3);

  Status = new QLabel(this);
  Status->setObjectName(QStringLiteral("Status"));
  raiz->addWidget(Status);
  montarPaineis();
  montarPaineisListagem();
  montarAjudas();
  // The pages are wider than a small screen: the window scrolls.
  ConteudoRolavel(this);
  resize(1000, 700);
}

void TCadastroCliente::montarPaginas() {
  // A page of captioned boxes, `pares` caption-and-box pairs a line.
  struct Pagina_ {
    QWidget* pagina;
    QGridLayout* grade;
    int pares, n = 0;
  };
  const auto novaPagina = [this](QWidget*& destino, const char* nome, const QString& titulo, int pares) {
    destino = new QWidget(Pagina);
    destino->setObjectName(QLatin1String(nome));
    auto* g = new QGridLayout(destino);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(3);
    Pagina->addTab(destino, titulo);
    return Pagina_{destino, g, pares};
  };
  const auto por = [this](Pagina_& p, const char* coluna, const QString& rotulo, QWidget* controle = nullptr,
                          int largura = 1) {
    const QString c = QLatin1String(coluna);
    if (!controle) controle = new QLineEdit(p.pagina);
    // The combos, notes and check box are created with the window as parent and move to the page
    // here. `Tecla` tests `parentWidget() == PgMelvora` to tell the two boxes of a column apart,
    // so the parent has to be the page itself.
    controle->setParent(p.pagina);
    auto* r = new QLabel(rotulo, p.pagina);
    r->setObjectName(QStringLiteral("Lb") + c);
    if (p.n % p.pares + largura > p.pares) p.n = (p.n / p.pares + 1) * p.pares;
    // The first caption made for a column is the one kept. Renaming, hiding or clicking a caption
    // by its column therefore acts on the first page that shows it, and a repeated field elsewhere
    // keeps a plain label.
    if (!m_rotulos.contains(c)) m_rotulos[c] = r;
    const int linha = p.n / p.pares, col = (p.n % p.pares) * 2;
    p.grade->addWidget(r, linha, col);
    // A box of width 2 covers 2 * 2 - 1 = 3 grid columns: its own, and the caption and box columns
    // of the next pair.
    p.grade->addWidget(ligar(c, controle), linha, col + 1, 1, largura * 2 - 1);
    p.n += largura;
  };
  // The empty line after the last one takes the spare height, which keeps the fields together at
  // the top of the page.
  const auto fim = [](Pagina_& p) { p.grade->setRowStretch(p.n / p.pares + 1, 1); };
  const auto combo = [this](bool editavel) {
    auto* c = new QComboBox(this);
    c->setEditable(editavel);
    return c;
  };
  const auto memo = [this](int altura) {
    auto* m = new QPlainTextEdit(this);
    m->setFixedHeight(altura);
    return m;
  };

  Pagina_ dc = novaPagina(PgComplementar, "PgComplementar", QStringLiteral("Dados Complementares"), 3);
  por(dc, "fantasia", QStringLiteral("Nome Fantasia"));
  por(dc, "nome", QStringLiteral("Razão Social"));
  por(dc, "apelido", QStringLiteral("Nome Contato"));
  por(dc, "foneresidencial", QStringLiteral("Fone Residencial"));
  por(dc, "fonecomercial", QStringLiteral("Fone Comercial"));
  por(dc, "nascimento", QStringLiteral("Nascimento"));
  por(dc, "cpf", QStringLiteral("CPF"));
  por(dc, "identidade", QStringLiteral("Identidade"));
  por(dc, "cgc", QStringLiteral("CNPJ"));
  por(dc, "inscricaoestadual", QStringLiteral("Inscrição Estadual"));
  por(dc, "inscricaomunicipal", QStringLiteral("Inscrição Municipal"));
  por(dc, "fax", QStringLiteral("Fax"));
  por(dc, "tipocli", QStringLiteral("Qualificação"));
  por(dc, "vendedor", QStringLiteral("Vendedor"));
  por(dc, "ciente", QStringLiteral("Mídia de Indicação"));
  por(dc, "atividade", QStringLiteral("Atividade [ F3 ]"));
  por(dc, "codigo", QStringLiteral("Código"));
  por(dc, "zona", QStringLiteral("Zona"));
  por(dc, "extra1", ClienteExtra1.isEmpty() ? QStringLiteral("Extra 1") : ClienteExtra1);
  por(dc, "extra2", ClienteExtra2.isEmpty() ? QStringLiteral("Extra 2") : ClienteExtra2);
  por(dc, "pai", QStringLiteral("Pai"));
  por(dc, "mae", QStringLiteral("Mãe"), nullptr, 2);
  por(dc, "historico", QStringLiteral("Obs.:"), memo(48), 3);
  fim(dc);

  Pagina_ en = novaPagina(PgEndereco, "PgEndereco", QStringLiteral("Endereço"), 3);
  por(en, "cep", QStringLiteral("Cep"));
  por(en, "endereco", QStringLiteral("Endereço + Número"));
  por(en, "numero", QStringLiteral("Número"));
  por(en, "logradouro", QStringLiteral("Logradouro"));
  por(en, "bairro", QStringLiteral("Bairro"));
  por(en, "cidade", QStringLiteral("Cidade"));
  por(en, "uf", QStringLiteral("UF"));
  por(en, "estado", QStringLiteral("Estado"));
  por(en, "pais", QStringLiteral("País"));
  por(en, "referencia", QStringLiteral("Referência"));
  por(en, "email", QStringLiteral("Email"));
  por(en, "matriz", QStringLiteral("Empresa Matriz"));
  por(en, "enderecocob", QStringLiteral("Endereço Cobrança"));
  por(en, "complementocobranca", QStringLiteral("Complemento"));
  por(en, "bairrocob", QStringLiteral("Bairro Cobrança"));
  por(en, "cidadecob", QStringLiteral("Cidade Cobrança"));
  por(en, "ufcob", QStringLiteral("UF Cobrança"));
  por(en, "cepcob", QStringLiteral("Cep Cobrança"));
  por(en, "fonecobranca", QStringLiteral("Fone Cobrança"));
  fim(en);

  Pagina_ cc = novaPagina(PgCondicoes, "PgCondicoes", QStringLiteral("Condições Comerciais"), 4);
  por(cc, "limitecredito", QStringLiteral("Limite de Crédito"));
  por(cc, "multa", QStringLiteral("Multa por Atraso"));
  por(cc, "juros", QStringLiteral("Juros Dia"));
  por(cc, "vencimento", QStringLiteral("Vencimento"));
  por(cc, "clientedesde", QStringLiteral("Cliente desde"));
  por(cc, "diasbloqueio", QStringLiteral("Qtde Dias Bloq"));
  por(cc, "diasjuros", QStringLiteral("Dias Juros"));
  por(cc, "formapagamento", QStringLiteral("Forma de Pagamento"), combo(false));
  // Binds `diaspagar1` to `diaspagar6`, captioned P1 to P6. The temporary byte array lives until
  // the call ends, and `por` has copied the name into a `QString` by then, so the pointer is not
  // used later.
  for (int i = 1; i <= 6; ++i)
    por(cc, QStringLiteral("diaspagar%1").arg(i).toLatin1().constData(), QStringLiteral("P%1").arg(i));
  por(cc, "agencia", QStringLiteral("Agência"));
  por(cc, "conta", QStringLiteral("Conta"));
  auto* preco = combo(false);
  // Tells `textoDe` and `DefinirEm` to store the position in the list and not the caption. The
  // company may rename its prices without changing what the rows hold, but the order of the
  // entries added at the end of this method must stay.
  preco->setProperty("indice", true);
  por(cc, "preco", QStringLiteral("Preço Praticado"), preco);
  auto* contribuinte = new QCheckBox(QStringLiteral("Contibuinte que paga ICMS"), this);
  por(cc, "contribuinte", QStringLiteral("ICMS"), contribuinte);
  por(cc, "civil", QStringLiteral("Estado Civil"));
  por(cc, "indicacao", QStringLiteral("Indicação"));
  por(cc, "tabelapreco", QStringLiteral("Tabela de Preço"));
  DescricaoTabelaPreco = new QLabel(PgCondicoes);
  DescricaoTabelaPreco->setObjectName(QStringLiteral("DescricaoTabelaPreco"));
  // The description is placed by hand in the next free pair, since it is no bound field; `n` has
  // to be advanced afterwards, or the next control would be put on top of it.
  cc.grade->addWidget(DescricaoTabelaPreco, cc.n / cc.pares, (cc.n % cc.pares) * 2, 1, 2);
  cc.n += 1;
  // Not bound to a column: it only serves to pick a name, which `Tecla` appends to the
  // `vendedoradicional` notes when Enter is pressed here.
  CbVendedorAdicional = new QComboBox(PgCondicoes);
  CbVendedorAdicional->setObjectName(QStringLiteral("CbVendedorAdicional"));
  CbVendedorAdicional->setEditable(true);
  cc.n = (cc.n + cc.pares - 1) / cc.pares * cc.pares;
  cc.grade->addWidget(new QLabel(QStringLiteral("Vendedor Adicional"), PgCondicoes), cc.n / cc.pares, 0);
  cc.grade->addWidget(CbVendedorAdicional, cc.n / cc.pares, 1);
  cc.n += 1;
  por(cc, "vendedoradicional", QStringLiteral("Vendedores"), memo(48), 3);
  fim(cc);

  // A page that is one grid, its columns captioned.
  const auto paginaDeGrade = [this](QWidget*& pagina, const char* nome, const QString& titulo, QTableWidget*& grade,
                                    const char* nomeGrade, const char* const (*colunas)[2], int n) {
    pagina = new QWidget(Pagina);
    pagina->setObjectName(QLatin1String(nome));
    auto* l = new QVBoxLayout(pagina);
    grade = new QTableWidget(0, n, pagina);
    grade->setObjectName(QLatin1String(nomeGrade));
    QStringList titulos;
    for (int i = 0; i < n; ++i) titulos << QString::fromUtf8(colunas[i][1]);
    grade->setHorizontalHeaderLabels(titulos);
    grade->horizontalHeader()->setStretchLastSection(true);
    l->addWidget(grade);
    Pagina->addTab(pagina, titulo);
  };
  paginaDeGrade(PgContatos, "PgContatos", QStringLiteral("Contatos Comerciais"), DbgContat, "DbgContat",
                kColunasContato, kNumContato);
  DbgContat->setColumnWidth(0, 200);
  BtListaEmail = new QPushButton(QStringLiteral("Gerar Lista de Email"), PgContatos);
  BtListaEmail->setObjectName(QStringLiteral("BtListaEmail"));
  connect(BtListaEmail, &QPushButton::clicked, this, [this] { ListaEmailClick(true); });
  PgContatos->layout()->addWidget(BtListaEmail);
  DbgContat->installEventFilter(this);
  // Passes a cell the user typed on to the contact it belongs to. The signal also comes while the
  // grid is filled, hence the flag, and the context of `m_fim` keeps an edit ended by the window's
  // destruction from reaching it.
  connect(DbgContat, &QTableWidget::cellChanged, m_fim.Contexto(), [this](int linha, int coluna) {
    if (m_preenchendo || linha != DbgContat->currentRow() || !DbgContat->item(linha, coluna)) return;
    DefinirContato(QLatin1String(kColunasContato[coluna][0]), DbgContat->item(linha, coluna)->text());
  });
  connect(DbgContat, &QTableWidget::currentCellChanged, this, [this](int linha) {
    if (m_preenchendo) return;
    if (m_estadoContato != Estado::Navegando && linha != m_contatoAtual) {
      // The contact being typed is written before another one is taken.
      const int destino = linha;
      // The cursor has already moved when the signal arrives. It is put back on the contact being
      // typed, so that a refusal by `gravarContato` leaves the user on the row in question; the
      // flag keeps this move from starting the handler again.
      m_preenchendo = true;
      DbgContat->setCurrentCell(m_contatoAtual, DbgContat->currentColumn());
      m_preenchendo = false;
      if (!gravarContato()) return;
      // Saving reads the contacts again, and the grid may have fewer rows than before. The row the
      // user asked for is limited to the last one left.
      linha = std::min(destino, DbgContat->rowCount() - 1);
      m_preenchendo = true;
      DbgContat->setCurrentCell(linha, 0);
      m_preenchendo = false;
    }
    m_contatoAtual = linha;
  });

  Pagina_ cl = novaPagina(PgClinica, "PgClinica", QStringLiteral("Clínica"), 3);
  por(cl, "planosaude", QStringLiteral("Plano de Saúde"), combo(true));
  por(cl, "carteiraplano", QStringLiteral("Carteira"));
  por(cl, "carteiravalidade", QStringLiteral("Validade"));
  por(cl, "dentista", QStringLiteral("Dentista / Médico"), combo(true));
  auto* sexo = combo(false);
  sexo->addItems({QString(), QStringLiteral("M"), QStringLiteral("F")});
  por(cl, "sexo", QStringLiteral("Sexo"), sexo);
  fim(cl);

  paginaDeGrade(PgFuncionario, "PgFuncionario", QStringLiteral("Funcionário"), DbgFuncionario, "DbgFuncionario",
                kColunasFuncionario, kNumFuncionario);
  DbgFuncionario->setEditTriggers(QAbstractItemView::NoEditTriggers);
  DbgFuncionario->setSelectionBehavior(QAbstractItemView::SelectRows);

  Pagina_ ac = novaPagina(PgAnalise, "PgAnalise", QStringLiteral("Análise de Crédito"), 3);
  por(ac, "salariobruto", QStringLiteral("Salário Bruto"));
  por(ac, "salarioliquido", QStringLiteral("Salário Líquido"));
  por(ac, "profissao", QStringLiteral("Profissão"), combo(true));
  por(ac, "empresatrabalho", QStringLiteral("Empresa"));
  por(ac, "dataadmissao", QStringLiteral("Admissão"));
  por(ac, "fonecomercial", QStringLiteral("Fone Comercial"));
  por(ac, "enderecocomercial", QStringLiteral("Endereço Comercial"));
  por(ac, "complementocomercial", QStringLiteral("Complemento"));
  por(ac, "bairrocomercial", QStringLiteral("Bairro"));
  por(ac, "cidadecomercial", QStringLiteral("Cidade"));
  por(ac, "cepcomercial", QStringLiteral("Cep"));
  ImagemAssinatura = new QLabel(PgAnalise);
  ImagemAssinatura->setObjectName(QStringLiteral("Assinatura"));
  ImagemAssinatura->setFixedSize(220, 60);
  ImagemAssinatura->setFrameShape(QFrame::Box);
  const int linhaAssinatura = ac.n / ac.pares + 1;
  ac.grade->addWidget(new QLabel(QStringLiteral("Assinatura"), PgAnalise), linhaAssinatura, 0);
  ac.grade->addWidget(ImagemAssinatura, linhaAssinatura, 1);
  auto* botoesAssinatura = new QHBoxLayout;
  BotaoBarra(this, botoesAssinatura, "AdicionarAssinatura", QStringLiteral("Colar"),
             QStringLiteral("Capturar Foto de Câmera"), [this] { AdicionarImagemClick(true); });
  BotaoBarra(this, botoesAssinatura, "LimparAssinatura", QStringLiteral("Apagar"), QStringLiteral("Apagar Foto"),
             [this] { LimparImagemClick(true); });
  BotaoBarra(this, botoesAssinatura, "CapturarAssinatura", QStringLiteral("Arquivo"),
             QStringLiteral("Pegar Foto de Arquivo"), [this] {
               const QString arquivo = QFileDialog::getOpenFileName(
                   this, QStringLiteral("Pegar Foto de Arquivo"),
                   FormProceda ? FormProceda->PastaPrograma() + QStringLiteral("/bmp") : QString(),
                   QStringLiteral("JPEG Image File (*.jpg);;JPEG Image File (*.jpeg);;Bitmap (*.bmp *.Bmp *.BMP)"));
               if (!arquivo.isEmpty()) CapturarFotoClick(arquivo, true);
             });
  botoesAssinatura->addStretch();
  ac.grade->addLayout(botoesAssinatura, linhaAssinatura, 2, 1, 4);
  ac.grade->setRowStretch(linhaAssinatura + 1, 1);

  Pagina_ in = novaPagina(PgInternet, "PgInternet", QStringLiteral("Internet"), 3);
  por(in, "email", QStringLiteral("Email"));
  por(in, "emailconfirmadoquem", QStringLiteral("Quem Confirmou"));
  por(in, "emailconfirmadoquando", QStringLiteral("Quando Confirmou"));
  por(in, "email1", QStringLiteral("Email Alternativo"));
  por(in, "email1confirmadoquem", QStringLiteral("Quem Confirmou"));
  por(in, "email1confirmadoquando", QStringLiteral("Quando Confirmou"));
  // A question of width 2 and its answer of width 1 fill exactly one line of 3 pairs, so each
  // question stands beside its answer.
  for (int i = 1; i <= 3; ++i) {
    por(in, QStringLiteral("email1pergunta%1").arg(i).toLatin1().constData(), QStringLiteral("Pergunta %1").arg(i),
        nullptr, 2);
    por(in, QStringLiteral("email1resposta%1").arg(i).toLatin1().constData(), QStringLiteral("Resposta %1").arg(i));
  }
  fim(in);
  for (const char* c : {"emailconfirmadoquem", "emailconfirmadoquando", "email1confirmadoquem",
                        "email1confirmadoquando"}) {
    // These four columns are filled by `ConfirmarEmail` and not typed. Being read-only, they are
    // painted silver by `PintarSaida`, as the focus colours are otherwise set when a field is
    // entered or left.
    QLineEdit* e = Campo(QLatin1String(c));
    e->setReadOnly(true);
    TAjudasCadastro::PintarSaida(e);
  }
  // A double click on "Quando Confirmou" confirms the e-mail.
  Campo("emailconfirmadoquando")->installEventFilter(this);
  Campo("email1confirmadoquando")->installEventFilter(this);

  Pagina_ fi = novaPagina(PgFiscal, "PgFiscal", QStringLiteral("Fiscal"), 2);
  por(fi, "suframa", QStringLiteral("Suframa"));
  por(fi, "codigoparticipante", QStringLiteral("Identificação do Participante"));
  fim(fi);

  // The restaurant's page comes first and repeats fields of the others.
  Pagina_ me{nullptr, nullptr, 3};
  // Built last although its tab comes first: `Controle`, `Campo` and `m_rotulos` then keep
  // returning the fields of the general pages for the columns repeated here. Building it earlier
  // would change which box receives focus, lists and caption clicks.
  PgMelvora = new QWidget(Pagina);
  PgMelvora->setObjectName(QStringLiteral("PgMelvora"));
  me.pagina = PgMelvora;
  me.grade = new QGridLayout(PgMelvora);
  // Inserting at position 0 shifts the other tabs by one. Tab numbers are therefore asked from
  // `indexOf` wherever they are needed, and not kept.
  Pagina->insertTab(0, PgMelvora, QStringLiteral("Melvora"));
  por(me, "tipocli", QStringLiteral("Qualificação"), combo(true));
  por(me, "vendedor", QStringLiteral("Vendedor"), combo(true));
  por(me, "foneresidencial", QStringLiteral("Fone Residencial"));
  por(me, "fonecomercial", QStringLiteral("Fone Comercial"));
  por(me, "endereco", QStringLiteral("Endereço"));
  por(me, "bairro", QStringLiteral("Bairro"));
  por(me, "cep", QStringLiteral("Cep"));
  por(me, "referencia", QStringLiteral("Referência"));
  por(me, "email", QStringLiteral("Email"));
  por(me, "clientedesde", QStringLiteral("Cliente desde"));
  por(me, "formapagamento", QStringLiteral("Forma de Pagamento"), combo(false));
  por(me, "enderecocob", QStringLiteral("Endereço Cobrança"));
  por(me, "historico", QStringLiteral("Obs.:"), memo(48), 3);
  fim(me);

  for (const QString& c : kDecimais) Campo(c)->setAlignment(Qt::AlignRight);
  // Rebuilt price tiers with the company's names of the four prices.
  preco->addItems({QStringLiteral("0 - Todos"), QStringLiteral("1 - ") + NomePrecoVenda,
                   QStringLiteral("2 - ") + NomePrecoPromocao, QStringLiteral("3 - ") + NomePrecoRevenda,
                   QStringLiteral("4 - ") + NomePrecoPromocaoRevenda});
  // Choosing a page also chooses the table the buttons work on. The clinic, credit, Internet and
  // fiscal pages leave the choice as it was. The connection is made after the last tab is added,
  // so building the pages does not run it.
  connect(Pagina, &QTabWidget::currentChanged, this, [this] {
    QWidget* p = Pagina->currentWidget();
    if (p == PgContatos)
      selecionarTabela(Tabela::Contatos);
    else if (p == PgFuncionario)
      selecionarTabela(Tabela::Funcionarios);
    else if (p == PgComplementar || p == PgEndereco || p == PgCondicoes || p == PgMelvora)
      selecionarTabela(Tabela::Clientes);
    rolar();
  });
}

void TCadastroCliente::montarPaineis() {
  // Search panel.
  PnPesquisar = new QFrame(this);
  PnPesquisar->setObjectName(QStringLiteral("PnPesquisar"));
  PnPesquisar->setFrameShape(QFrame::Panel);
  PnPesquisar->setAutoFillBackground(true);
  auto* fp = new QFormLayout(PnPesquisar);
  for (auto [e, r] : {std::pair{&EdCliente, "Nome Fantasia"}, {&EdRazaoSocial, "Razão Social"}, {&BcCpf, "CPF"},
                      {&BcCnpj, "CNPJ"}}) {
    *e = new QLineEdit(PnPesquisar);
    fp->addRow(QString::fromUtf8(r), *e);
  }
  // Makes the four boxes exclusive: typing in one empties the others. `textEdited` comes from the
  // user's typing and not from `clear()`, so emptying a box does not start the handler again.
  for (QLineEdit* e : {EdCliente, EdRazaoSocial, BcCpf, BcCnpj})
    connect(e, &QLineEdit::textEdited, this, [this, e] {
      for (QLineEdit* o : {EdCliente, EdRazaoSocial, BcCpf, BcCnpj})
        if (o != e) o->clear();
    });
  for (QLineEdit* e : {EdCliente, EdRazaoSocial, BcCpf})
    connect(e, &QLineEdit::returnPressed, this, [e] { FocarProximo(e); });
  // The last box of the chain runs the search, while Enter in the three above moves on to the
  // next.
  connect(BcCnpj, &QLineEdit::returnPressed, this, [this] { SigaPesquisarClick(); });
  auto* sigaBusca = new QPushButton(QStringLiteral("Enter"), PnPesquisar);
  auto* saiBusca = new QPushButton(QStringLiteral("Esc"), PnPesquisar);
  connect(sigaBusca, &QPushButton::clicked, this, [this] { SigaPesquisarClick(); });
  connect(saiBusca, &QPushButton::clicked, this, [this] { SaidaPesquisarClick(); });
  fp->addRow(sigaBusca, saiBusca);
  PnPesquisar->hide();

  // Filter panel.
  PnFiltro = new QFrame(this);
  PnFiltro->setObjectName(QStringLiteral("PnFiltro"));
  PnFiltro->setFrameShape(QFrame::Panel);
  PnFiltro->setAutoFillBackground(true);
  auto* ff = new QFormLayout(PnFiltro);
  for (const char* n : {"EdNomeCliente", "EdRazao", "EdTipoCliente", "FiltroContato", "EdCPF", "EdPlanoSaude",
                        "EdZona", "EdCodigo", "EdExtra1", "EdExtra2", "EdEmpresa", "FiltroTelefone", "EdCGC",
                        "FiltroBairro", "FiltroEmail", "EdVendedor", "FiltroIndicador", "FiltroMidiaIndicacao",
                        "EdAtividade", "EdCidade", "EdUF", "DataInicio", "DataFim", "InicioFiltro", "FimFiltro"}) {
    // The name is at once object name, caption and key in `m_filtro`. `filtroAtual` reads the
    // boxes by these keys without testing for null, so a name changed here has to be changed there
    // as well.
    auto* e = new QLineEdit(PnFiltro);
    e->setObjectName(QLatin1String(n));
    ff->addRow(QLatin1String(n), e);
    m_filtro[QLatin1String(n)] = e;
  }
  PessoaFisica = new QCheckBox(QStringLiteral("Pessoa Física"), PnFiltro);
  PessoaJuridica = new QCheckBox(QStringLiteral("Pessoa Jurídica"), PnFiltro);
  ff->addRow(PessoaFisica, PessoaJuridica);
  auto* siga = new QPushButton(QStringLiteral("&Filtro"), PnFiltro);
  connect(siga, &QPushButton::clicked, this, [this] { SigaFiltroClick(); });
  auto* cancela = new QPushButton(QStringLiteral("Cancelar"), PnFiltro);
  connect(cancela, &QPushButton::clicked, this, [this] { CancelaFiltroClick(); });
  ff->addRow(siga, cancela);
  PnFiltro->hide();
}

// Attaches pick lists, caption clicks and the key handler to the fields. It needs the finished
// pages, because the fields are found by column name. Passing the address of `m_preenchendo` keeps
// lists from dropping while the window fills its fields.
void TCadastroCliente::montarAjudas() {
  Ajudas = AjudasDoCadastro(this, &m_preenchendo, nullptr, nullptr,
                            [this](QWidget* w, int tecla, const QString& texto, Qt::KeyboardModifiers mod) {
                              return Tecla(w, tecla, texto, mod);
                            });
  const auto lista = [this](const char* campo, const char* tabela, const char* coluna, const char* proximo,
                            int alturas, const QString& condicao = QString(), QWidget* sob = nullptr) {
    // The list belongs to the column's edit box, found with `Campo`; a column with only a combo
    // has nothing to hang it on. `proximo` names the column focused after a choice, and its first
    // bound control is taken.
    TListaCampo l;
    l.Tabela = QLatin1String(tabela);
    l.Coluna = QLatin1String(coluna);
    l.Condicao = condicao;
    l.Proximo = Controle(QLatin1String(proximo));
    l.Alturas = alturas;
    l.Sob = sob;
    Ajudas->Lista(Campo(QLatin1String(campo)), l);
  };
  lista("email1pergunta1", "emailpergunta", "pergunta", "email1resposta1", 7);
  lista("email1pergunta2", "emailpergunta", "pergunta", "email1resposta2", 5);
  lista("email1pergunta3", "emailpergunta", "pergunta", "email1resposta3", 4);
  // The sellers: people still working and resellers still active.
  lista("vendedor", "vendedor", "fantasia", "foneresidencial", 7,
        QStringLiteral("select distinct nome as fantasia from vendedor where (Demissao=0 or Demissao is null) and "
                       "nome like '%' union select distinct fantasia from revenda where (Demissao=0 or Demissao is "
                       "null) and nome like '%' order by fantasia"),
        Campo("tipocli"));
  lista("tipocli", "tipocli", "tipo", "vendedor", 7);
  lista("ciente", "ciente", "descricao", "pai", 4);
  lista("logradouro", "logradouro", "logradouro", "bairro", 7);
  lista("bairro", "bairro", "bairro", "cidade", 7);
  lista("pais", "pais", "pais", "fonecobranca", 5);
  lista("cidade", "cidade", "cidade", "uf", 7);
  lista("uf", "estado", "codigo", "estado", 5);
  lista("estado", "estado", "descricao", "referencia", 5);
  lista("ufcob", "estado", "codigo", "cepcob", 4);
  lista("civil", "civil", "descricao", "indicacao", 4);
  lista("indicacao", "indica", "indicacao", "diaspagar1", 4);

  // Captions that open their register tables.
  const auto manter = [this] { manterPosicao(); };
  const auto rotulo = [this](const char* coluna, const char* tabela, const QString& titulo, const char* direito,
                             const QString& dica, std::function<void()> depois = {}) {
    Ajudas->Rotulo(Rotulo(QLatin1String(coluna)),
                   TRotuloTabela{QLatin1String(tabela), titulo, QLatin1String(direito), Controle(QLatin1String(coluna)),
                                 std::move(depois), {}},
                   dica);
  };
  rotulo("civil", "civil", QStringLiteral("Civil"), "civilver",
         QStringLiteral("Click aqui para Editar a Tabela de Estado Civil"), manter);
  // The customer types are also held in a combo, which has its own copy of the values. It is
  // filled again after the table's editor closes, besides reloading the list at the same row.
  rotulo("tipocli", "tipocli", QStringLiteral("Tipo de Cliente"), "tipocliver",
         QStringLiteral("Click aqui para Editar a Tabela de qualificação de Cliente"), [this] {
           manterPosicao();
           preencherCombos();
         });
  rotulo("ciente", "origemindicacao", QStringLiteral("Mídia de indicação"), "origemindicacaover", QString(), manter);
  rotulo("logradouro", "logradouro", QStringLiteral("Logradouro"), "logradourover",
         QStringLiteral("Click aqui para Editar a Tabela de Logradouro"));
  rotulo("indicacao", "indicacao", QStringLiteral("Indicação"), "indicacaover", QString());
  rotulo("cep", "cep", QStringLiteral("Cep"), "cepver", QStringLiteral("Click aqui para Editar a Tabela de CEP"));
  rotulo("bairro", "bairro", QStringLiteral("Bairro"), "bairrover",
         QStringLiteral("Click aqui para Editar a Tabela de Bairro"));
  rotulo("estado", "estado", QStringLiteral("Estado"), "estadover",
         QStringLiteral("Click aqui para Editar a Tabela de Estado"));
  rotulo("cidade", "cidade", QStringLiteral("cidade"), "cidadever",
         QStringLiteral("Click aqui para editar a tabela de cidade"));
  rotulo("pais", "pais", QStringLiteral("pais"), "paisver", QStringLiteral("Click aqui para Editar a Tabela de País"));
  rotulo("planosaude", "planosaude", QStringLiteral("Plano de Saúde"), "conveniover",
         QStringLiteral("Click aqui para Editar a Tabela de Plano de Saúde"), [this] {
           manterPosicao();
           preencherCombos();
         });
  rotulo("profissao", "funcao", QStringLiteral("Função"), "tessaraorganizerfuncaover",
         QStringLiteral("Click aqui para Editar a Tabela de Profissão"), [this] {
           manterPosicao();
           preencherCombos();
         });
  for (const char* c : {"email1pergunta1", "email1pergunta2", "email1pergunta3"})
    rotulo(c, "emailpergunta", QStringLiteral("Perguntas para validação de email"), "sitetalcoremailperguntaver",
           QStringLiteral("Click aqui para editar a tabela de perguntas"));
  // The price tables' editor: the register steps aside while it is open.
  Ajudas->Rotulo(Rotulo(QStringLiteral("tabelapreco")),
                 TRotuloTabela{QStringLiteral("estoquepreco"), QStringLiteral("Multiplos Preços de produto"),
                               QStringLiteral("estoquemultiplover"), Campo("tabelapreco"),
                               [this] {
                                 // Undoes the minimizing done before the editor opened, then runs
                                 // the field's rules, so a price table chosen there gets its
                                 // description shown.
                                 showNormal();
                                 CampoDigitado(QStringLiteral("tabelapreco"));
                               },
                               [this] { showMinimized(); }},
                 QString());
  // The seller and the dentist open their own registers.
  for (const char* c : {"vendedor", "dentista"}) {
    // These two captions open whole registers through `AbrirTabelaDoCampo` and not the shared
    // table editor. They get the look of a link by hand, and their click arrives in `eventFilter`.
    QLabel* r = Rotulo(QLatin1String(c));
    r->setToolTip(QLatin1String(c) == QLatin1String("vendedor")
                      ? QStringLiteral("Click aqui para Editar a Tabela de Vendedor")
                      : QStringLiteral("Click aqui para Editar a Tabela de Dentista / Médico"));
    r->setCursor(Qt::PointingHandCursor);
    QFont f = r->font();
    f.setUnderline(true);
    r->setFont(f);
    r->installEventFilter(this);
  }
}

// --- messages and settings -------------------------------------------------------

void TCadastroCliente::mensagem(const QString& texto, const QString& tipo, QWidget* foco, const QString& titulo) {
  // Errors are shown in red and the rest in yellow. The focus is set after the message returns, as
  // a focus given before would be lost to the message box.
  const int cor = tipo == QLatin1String("ERRO") ? CorMensagem::Vermelho : CorMensagem::Amarelo;
  MostrarMensagem(texto, titulo, tipo, 0, cor);
  if (foco) foco->setFocus();
}

// Callers compare the answer with "SIM" and take any other text as a refusal.
QString TCadastroCliente::perguntar(const QString& texto) { return PerguntaCadastro(texto); }

// Collects the settings the rules need into a plain value, so the checks do not have to reach for
// `FormProceda` or the controls. `Ligadas` lists the options that are on; without `FormProceda`
// the defaults are returned.
RegrasCliente::TOpcoesCliente TCadastroCliente::opcoes() const {
  RegrasCliente::TOpcoesCliente o;
  if (!FormProceda) return o;
  o.PaisInstalacao = FormProceda->GlobalPais.Text.trimmed().toUpper();
  o.MultiEmpresa = FormProceda->MultiEmpresa.Text == QLatin1String("S");
  o.EmpresasVisiveis = FormProceda->EmpresaVisivel;
  o.PermiteEmailIgual = PermiteEmailIgual;
  o.PaginaMelvora = Pagina->isTabVisible(Pagina->indexOf(PgMelvora));
  for (const char* k : kOpcoes)
    if (FormProceda->OpcaoAtiva(QLatin1String(k))) o.Ligadas << QLatin1String(k);
  return o;
}

// Lends the rules the queries they need. The functions capture the window and must not outlive it.
// A database error inside them leaves as `ErroBanco` through the check that called them, and for
// that reason the checks run inside a `try`.
RegrasCliente::TConsultasCliente TCadastroCliente::consultas() {
  RegrasCliente::TConsultasCliente q;
  q.FantasiaDeOutro = [this](const QString& c, const QString& v, qint64 exceto) {
    return dados().FantasiaDeOutro(c, v, exceto);
  };
  q.TabelaPrecoExiste = [this](const QString& t) {
    return dados().Existe(QStringLiteral("estoquepreco"), QStringLiteral("tabelacodigo"), t);
  };
  q.AtividadeExiste = [this](const QString& a) {
    return dados().Existe(QStringLiteral("atividad"), QStringLiteral("atividade"), a);
  };
  q.EmailValido = [](const QString& e) { return RotinasValidacao::ValidarEmail(e); };
  return q;
}

void TCadastroCliente::enfileirar(const QStringList& escritos) { EscritaRede::EnfileirarConfirmados(escritos); }

// Pages are found by the caption shown at that moment. `rolar` and `carregarFuncionarios` rewrite
// the captions of the contacts and employee tabs, so these are not found under a caption they no
// longer have; the pages the rules name must match the tab text exactly.
QWidget* TCadastroCliente::PaginaDe(const QString& titulo) const {
  for (int i = 0; i < Pagina->count(); ++i)
    if (Pagina->tabText(i) == titulo) return Pagina->widget(i);
  return nullptr;
}

// Opens the page before giving the focus. `Controle` returns the first control bound to the
// column, so the page named should be the one holding that control.
void TCadastroCliente::focar(const QString& pagina, const QString& coluna) {
  if (QWidget* p = PaginaDe(pagina)) Pagina->setCurrentWidget(p);
  if (QWidget* w = Controle(coluna)) w->setFocus();
}

// Loads the combos again from their tables. It runs when the window opens and after the table
// editors or the dentists' window close, since values may have been added there.
void TCadastroCliente::preencherCombos() {
  if (!FormProceda) return;
  const bool antes = m_preenchendo;
  m_preenchendo = true;
  TFormProceda& p = *FormProceda;
  const auto encher = [&](QWidget* w, TConexao& conexao, const char* tabela, const char* coluna,
                          const QString& condicao = QString()) {
    // The same column can be an edit box on one page and a combo on another, so the edit boxes are
    // passed over here.
    auto* c = qobject_cast<QComboBox*>(w);
    if (!c) return;
    p.PreencheCombo(c, conexao, QLatin1String(tabela), QLatin1String(coluna), condicao, true);
    // A fixed list needs an empty first entry, so that a customer without the value can be shown
    // and the value can be taken away.
    if (!c->isEditable()) c->insertItem(0, QString());
  };
  for (const Ligacao& l : m_ligacoes) {
    if (l.Coluna == QLatin1String("formapagamento")) encher(l.Controle, p.ConexaoFormas(), "formapag", "descricao");
    if (l.Coluna == QLatin1String("planosaude")) encher(l.Controle, p.VarnelRede, "convenio", "planosaude");
    if (l.Coluna == QLatin1String("dentista")) encher(l.Controle, p.VarnelRede, "dentista", "nome");
    if (l.Coluna == QLatin1String("profissao")) encher(l.Controle, p.VarnelRede, "funcao", "descricao");
    if (l.Coluna == QLatin1String("tipocli") && qobject_cast<QComboBox*>(l.Controle))
      encher(l.Controle, p.VarnelRede, "tipocli", "tipo");
    if (l.Coluna == QLatin1String("vendedor") && qobject_cast<QComboBox*>(l.Controle))
      encher(l.Controle, p.VarnelRede, "vendedor", "nome");
  }
  p.PreencheCombo(CbVendedorAdicional, p.VarnelRede, QStringLiteral("vendedor"), QStringLiteral("nome"),
                  QStringLiteral("tipo like 'VENDEDOR%' or Tipo='REVENDEDOR'"), true);
  // No seller is preselected; otherwise Enter in this box would append the first name of the list.
  CbVendedorAdicional->setCurrentIndex(-1);
  m_preenchendo = antes;
  // Refilling a combo loses its selection, so the row is shown again from `m_atual`. This replaces
  // text in edit boxes too, if it was typed but has not passed `CampoDigitado`.
  preencherTela(m_atual);
}

// Adapts pages and captions to the module and the country. `EditarCliente` calls it first, so that
// the right page is in front before a row is shown or a new one started.
void TCadastroCliente::aplicarModulo() {
  const QString modulo = Modulo();
  Pagina->setTabVisible(Pagina->indexOf(PgMelvora), modulo == QLatin1String("MELVORA"));
  const bool saude = modulo == QLatin1String("SAUDE");
  // Moving the tab changes its number, and so `indexOf` is asked again on the next line instead of
  // reusing the result.
  if (saude) Pagina->tabBar()->moveTab(Pagina->indexOf(PgFuncionario), 2);
  Pagina->setTabVisible(Pagina->indexOf(PgFuncionario), saude);
  Pagina->setCurrentWidget(modulo == QLatin1String("MELVORA") ? PgMelvora : PgComplementar);
  if (modulo == QLatin1String("DENTAL VARNEL")) {
    Rotulo("vendedor")->setText(QStringLiteral("Atendente"));
    DbgCliente->setColumnWidth(2, 140);
  }
  if (modulo == QLatin1String("CINELOR")) Rotulo("nome")->setText(QStringLiteral("Titular"));
  if (saude) {
    Rotulo("extra1")->setText(QStringLiteral("Coordenacao PCMSO"));
    Rotulo("extra2")->setText(QStringLiteral("Elaboracao PCMSO"));
  }
  if (saude || modulo == QLatin1String("CINELOR")) Rotulo("clientedesde")->setText(QStringLiteral("Data Contrato"));
  if (FormProceda && FormProceda->GlobalPais.Text.trimmed().toUpper() == QLatin1String("ANGOLA")) {
    Rotulo("identidade")->setText(NomeNif.isEmpty() ? QStringLiteral("NIF") : NomeNif);
    Rotulo("cep")->setText(QStringLiteral("C.P."));
    Rotulo("cepcob")->setText(QStringLiteral("C.P.Cobrança"));
    Rotulo("limitecredito")->setText(QStringLiteral("Limite de Crédito Kz"));
    for (const char* c : {"cpf", "cgc", "inscricaoestadual", "inscricaomunicipal"}) {
      Controle(QLatin1String(c))->hide();
      Rotulo(QLatin1String(c))->hide();
    }
  }
  if (FormProceda && FormProceda->EhConfigLocal(QStringLiteral("paisvidatitular"))) {
    DbgCliente->horizontalHeaderItem(1)->setText(QStringLiteral("Nome Paciente"));
    DbgCliente->horizontalHeaderItem(2)->setText(QStringLiteral("Nome Titular"));
  }
}

// --- list -------------------------------------------------------------------

void TCadastroCliente::carregarLista(const RegrasCliente::TClausula& filtro, const QString& ordem, int limite) {
  try {
    m_linhas = dados().Listar(filtro, ordem, limite);
  } catch (const ErroBanco& e) {
    // A failed query leaves an empty list, shown as such below, and not the rows of the previous
    // query under the new order or filter.
    m_linhas.clear();
    mensagem(e.Mensagem, QStringLiteral("ERRO"));
  }
  preencherGrade();
}

// Shows `m_linhas` and selects the first row, or blanks the fields when there is none. Callers
// that want another row have to move there afterwards. It ends with `m_preenchendo` false whatever
// it was before, so it must not be called inside a fill that goes on.
void TCadastroCliente::preencherGrade() {
  m_preenchendo = true;
  PreencherGrade(DbgCliente, int(m_linhas.size()), kNumColunasCliente, [this](int i, int c) {
    return m_linhas[size_t(i)].Valor(QLatin1String(kColunasGradeCliente[c][0]));
  });
  DestacarTituloGrade(DbgCliente, 128, 0xFFFFFF, ColunaOrdem);
  m_preenchendo = false;
  if (!m_linhas.empty()) {
    m_preenchendo = true;
    DbgCliente->setCurrentCell(0, ColunaOrdem);
    m_preenchendo = false;
    // Called directly because the cursor was moved under the flag, which silences
    // `currentCellChanged`. Without this call the fields would keep showing the previous customer.
    mostrarLinha(0);
  } else {
    m_atual = TCliente{};
    preencherTela(m_atual);
    rolar();
  }
}

// Loads the list again in the given order, with or without the filter. Because it ends on the
// first row and replaces `m_atual`, callers use it while browsing; `manterPosicao` is the variant
// that returns to the same customer.
void TCadastroCliente::MontaIndice(const QString& campoOrdem) {
  // The columns gathered by `DefnirOrdem` come first and each ends in a comma: a prefix "cidade,"
  // with the field `fantasia` orders by "cidade,fantasia". An empty field falls back to
  // `fantasia`.
  const QString ordem = OrdemPrefixo + (campoOrdem.isEmpty() ? QStringLiteral("fantasia") : campoOrdem);
  if (!FiltroSql.isEmpty()) {
    // `FiltroSql` only tells here that a filter is on; the clause is built again from what the
    // panel's boxes hold now.
    carregarLista(RegrasCliente::MontarFiltro(filtroAtual()), ordem, 0);
    contarNoTitulo(int(m_linhas.size()), true);
    return;
  }
  int total = 0;
  try {
    total = dados().Contar();
  } catch (const ErroBanco& e) {
    mensagem(e.Mensagem, QStringLiteral("ERRO"));
  }
  // With more customers than `kLimiteLista` only that many rows are loaded, yet the title still
  // gets the full count. If counting failed, the total is 0 and the list is loaded with 0 as its
  // limit.
  carregarLista({}, ordem, total > RegrasCliente::kLimiteLista ? RegrasCliente::kLimiteLista : 0);
  contarNoTitulo(total, false);
}

// The two values are kept so that `Gravado` can rebuild this very title and recognize whether the
// window still shows it.
void TCadastroCliente::contarNoTitulo(int total, bool comFiltro) {
  m_totalTitulo = total;
  m_tituloComFiltro = comFiltro;
  setWindowTitle(RegrasCliente::TituloLista(total, comFiltro));
}

// `m_atual` becomes a copy of the list's row. Edits stay in the copy until `Gravado` puts the
// stored row back into the list, and that is what allows `CancelarClick` to return to the old
// values without a query.
void TCadastroCliente::mostrarLinha(int indice) {
  if (indice < 0 || indice >= int(m_linhas.size())) return;
  m_atual = m_linhas[size_t(indice)];
  preencherTela(m_atual);
  carregarImagens();
  rolar();
}

// Brings what depends on the current row up to date, but loads only what the open page shows:
// contacts and employees are read when their page is in front. It therefore runs both when the row
// changes and when the page does.
void TCadastroCliente::rolar() {
  if (m_estado == Estado::Navegando) Status->clear();
  const QString fantasia = m_atual.Valor("fantasia");
  QWidget* p = Pagina->currentWidget();
  if (p == PgFuncionario && Pagina->isTabVisible(Pagina->indexOf(PgFuncionario)))
    carregarFuncionarios();
  else if (p == PgContatos)
    carregarContatos();
  // In the video-rental module the people of a customer whose legal name is
  // his own name are his dependants.
  const bool dependentes = Modulo() == QLatin1String("CINELOR") && m_atual.Valor("nome") == fantasia;
  Pagina->setTabText(Pagina->indexOf(PgContatos),
                     dependentes ? QStringLiteral("Dependentes") : QStringLiteral("Contatos Comerciais"));
  DbgContat->horizontalHeaderItem(0)->setText(dependentes ? QStringLiteral("Nome") : QStringLiteral("Nome do Contato"));
  DbgContat->horizontalHeaderItem(1)->setText(dependentes ? QStringLiteral("Parentesco") : QStringLiteral("Cargo"));
  if (p == PgCondicoes) {
    const QString tabela = m_atual.Valor("tabelapreco").trimmed();
    QString descricao;
    try {
      // A failed lookup leaves the description blank without a message, as this runs at every
      // change of row.
      if (!tabela.isEmpty()) descricao = dados().DescricaoTabelaPreco(tabela);
    } catch (const ErroBanco&) {
    }
    DescricaoTabelaPreco->setText(descricao);
  }
}

// The labels are emptied first, so a customer without pictures does not show those of the previous
// one. A record number of 0 means the row is not stored yet and has none; bytes that are no
// readable picture leave the label blank.
void TCadastroCliente::carregarImagens() {
  ImagemFoto->clear();
  ImagemAssinatura->clear();
  if (m_atual.Recno == 0) return;
  try {
    for (auto [coluna, rotulo] : {std::pair{"foto", ImagemFoto}, {"assinatura", ImagemAssinatura}}) {
      const QByteArray bytes = dados().LerImagem(m_atual.Recno, QLatin1String(coluna));
      QPixmap p;
      if (!bytes.isEmpty() && p.loadFromData(bytes))
        rotulo->setPixmap(p.scaled(rotulo->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
  } catch (const ErroBanco&) {
  }
}

// Writes the row into all bound controls under the fill flag, which goes back to its earlier value
// because this is also called during other fills, such as `preencherCombos`.
void TCadastroCliente::preencherTela(const TCliente& c) {
  const bool antes = m_preenchendo;
  m_preenchendo = true;
  for (const Ligacao& l : m_ligacoes) DefinirEm(l.Controle, c.Valor(l.Coluna));
  m_preenchendo = antes;
}

// Takes the screen's text of every bound column into `m_atual`. Columns without a control, such as
// `id_cliente`, keep the value they have. Where a column has several controls the one bound last
// wins; `aoMudarCampo` has kept them alike.
void TCadastroCliente::lerTela() {
  for (const Ligacao& l : m_ligacoes) m_atual.Definir(l.Coluna, textoDe(l.Controle));
}

// Goes to the first loaded row whose trade name begins with the text, in any case; the list is
// left where it is when there is no such row.
void TCadastroCliente::posicionar(const QString& fantasia) {
  for (int i = 0; i < int(m_linhas.size()); ++i)
    if (m_linhas[size_t(i)].Valor("fantasia").startsWith(fantasia, Qt::CaseInsensitive)) {
      m_preenchendo = true;
      DbgCliente->setCurrentCell(i, std::max(0, DbgCliente->currentColumn()));
      m_preenchendo = false;
      mostrarLinha(i);
      return;
    }
}

// Reloads the list and returns to the same customer by record number, as its position may have
// changed. If the customer is no longer in the list, the first row stays selected. While inserting
// or editing it does nothing, since reloading would discard what was typed.
void TCadastroCliente::manterPosicao() {
  if (m_estado != Estado::Navegando) return;
  const qint64 recno = m_atual.Recno;
  MontaIndice(CampoOrdem);
  for (int i = 0; i < int(m_linhas.size()); ++i)
    if (m_linhas[size_t(i)].Recno == recno) {
      m_preenchendo = true;
      DbgCliente->setCurrentCell(i, std::max(0, DbgCliente->currentColumn()));
      m_preenchendo = false;
      mostrarLinha(i);
      return;
    }
}

// --- entry ------------------------------------------------------------------

void TCadastroCliente::EditarCliente(const QString& Nome, const QString& Empresa, const QString& Modo,
                                     const QString& Telefone, QWidget* ControleFoco) {
  // Opens the register in one of three ways: on the customer whose trade name is given, on a new
  // row when that name is not stored, or on the list when no name is given. Module and combos come
  // before the rows, because showing a row needs both ready.
  aplicarModulo();
  // Rows left without a trade name would appear as blank lines in the list; the same statement
  // runs when the window closes.
  ExecutaSql(QStringLiteral("delete from cliente where Fantasia='' or fantasia is null or fantasia='0'"));
  preencherCombos();
  limparLembrados();
  const QString nome = Nome.trimmed();
  if (!nome.isEmpty()) {
    std::optional<TCliente> achado;
    try {
      achado = dados().LerPorFantasia(nome);
    } catch (const ErroBanco&) {
    }
    if (achado) {
      m_linhas = {*achado};
      preencherGrade();
      setWindowTitle(QStringLiteral(" Edição de Cliente Específico"));
    } else {
      m_linhas.clear();
      // Run with the empty list to reset `m_atual` before `IncluirClick` starts the new row.
      preencherGrade();
      FiltroOff->setEnabled(false);
      FiltroOn->setEnabled(false);
      // Without the right to insert there is nothing to show for an unknown name: the window
      // closes before `show()` is reached.
      if (FormProceda && !FormProceda->TemDireito(QStringLiteral("AeiIncluirCliente"))) {
        close();
        return;
      }
      IncluirClick();
      // Set after `IncluirClick`, which replaces `m_atual` with the defaults of a new customer.
      // The fields are filled from the row once all the values are in.
      m_atual.Definir("foneresidencial", Telefone);
      m_atual.Definir("tipocli", "BOM");
      m_atual.Definir("empresa", Empresa);
      m_atual.Definir("fantasia", nome.toUpper());
      m_atual.Definir("nome", nome.toUpper());
      m_atual.Definir("cgc", QString());
      preencherTela(m_atual);
      // The caller waits for this one customer, so a successful save goes to `GravarSair`, which
      // hands over the name and closes the window.
      GravarESair = true;
      setWindowTitle(QStringLiteral("Inclusão de Clientes"));
    }
  } else if (m_filtro["EdVendedor"]->isReadOnly()) {
    // A user who sees only his own customers starts filtered.
    SigaFiltroClick();
  } else {
    MontaIndice(CampoOrdem);
  }
  // Blocks the other windows when the caller asks for "M" or names a customer, but not when a
  // control to focus is given.
  if ((Modo == QLatin1String("M") || !nome.isEmpty()) && !ControleFoco) setWindowModality(Qt::ApplicationModal);
  show();
  raise();
  if (ControleFoco)
    ControleFoco->setFocus();
  else
    DbgCliente->setFocus();
}

// --- insert, edit, save -----------------------------------------------------

void TCadastroCliente::limparLembrados() {
  // Forgets the values from before the edit and the questions already answered. It has to run
  // after `Gravado` has compared and logged them; earlier, a rename or a new due date would not be
  // recognized.
  FantasiaAnterior.clear();
  FantasiaNova.clear();
  LimiteAnterior.clear();
  VencimentoAnterior.clear();
  m_aceitas.clear();
}

void TCadastroCliente::selecionarTabela(Tabela tabela) {
  if (m_tabela == tabela) return;
  // A contact being typed is left as it was stored.
  if (m_tabela == Tabela::Contatos && m_estadoContato != Estado::Navegando) {
    // Set to browsing before the contacts are read again, so the half-typed contact is not saved
    // by the change of table.
    m_estadoContato = Estado::Navegando;
    carregarContatos();
  }
  m_tabela = tabela;
}

// Starts a new contact or a new customer, whichever table is selected. Nothing is written here:
// the row lives in memory until `GravarClick`, and its record number stays unset until then.
void TCadastroCliente::IncluirClick() {
  if (m_tabela == Tabela::Contatos) {
    // A contact is tied to its customer by the trade name, so the customer has to be stored and
    // must not be in the middle of a change that could rename it.
    if (m_estado != Estado::Navegando || m_estadoContato != Estado::Navegando || m_atual.Recno == 0) return;
    m_contatos.push_back(RegrasCliente::NovoContato(m_atual.Valor("fantasia")));
    m_contatoAtual = int(m_contatos.size()) - 1;
    m_estadoContato = Estado::Inserindo;
    preencherContatos();
    DbgContat->setFocus();
    Status->setText(QStringLiteral("Inclusão"));
    return;
  }
  // A second insert during an insert or edit is ignored, which keeps the typed row from being
  // overwritten by defaults.
  if (m_tabela != Tabela::Clientes || m_estado != Estado::Navegando) return;
  limparLembrados();
  RegrasCliente::TPadroesNovo p;
  if (FormProceda) {
    p.Estado = FormProceda->EstadoEmpresa.Text;
    p.Cidade = FormProceda->CidadePadrao.Text;
    p.Empresa = FormProceda->EmpresaPadrao.Text;
    p.Pais = FormProceda->GlobalPais.Text;
  }
  m_atual = RegrasCliente::NovoCliente(p);
  try {
    // If the next number cannot be read, the insert still starts, without an `id_cliente`.
    m_atual.Definir("id_cliente", QString::number(dados().ProximoIdCliente()));
  } catch (const ErroBanco&) {
  }
  // The next customer code, when the installation suggests one.
  if (SugerirCodigo && GenericoDb) m_atual.Definir("codigo", GenericoDb->ProximoCodigoCliente());
  // The starting point against which later changes are compared, taken after the defaults and
  // suggested codes are in.
  m_original = m_atual;
  m_estado = Estado::Inserindo;
  preencherTela(m_atual);
  ImagemFoto->clear();
  ImagemAssinatura->clear();
  Pagina->setCurrentWidget(Pagina->isTabVisible(Pagina->indexOf(PgMelvora)) ? PgMelvora : PgComplementar);
  Status->setText(QStringLiteral("Inclusão"));
  if (DbgCliente->isVisible()) DbgCliente->setFocus();
  Campo("fantasia")->setFocus();
}

// The gate every change of a browsed row passes. It checks the right, asks the user and switches
// to editing; when refused, it restores the screen and returns false. It has to be called before
// `m_atual` is changed, because it copies `m_atual` as the state before the edit.
bool TCadastroCliente::AntesEditar() {
  if (m_estado != Estado::Navegando) return true;
  if (m_atual.Recno == 0) return false;
  if (FormProceda && !FormProceda->TemDireito(QStringLiteral("AeiAlterarCliente"))) {
    mensagem(apelido() + QStringLiteral(" Você não tem Direito a Alterar este arquivo, operação Abortada !!!"));
    preencherTela(m_atual);
    return false;
  }
  if (perguntar(apelido() + QStringLiteral(", Deseja Realmente alterar este Arquivo ?")) != QLatin1String("SIM")) {
    preencherTela(m_atual);
    return false;
  }
  m_estado = Estado::Editando;
  m_original = m_atual;
  m_aceitas.clear();
  // Kept apart from `m_original`, because a collision in `GravarClick` rewrites columns there,
  // while rename and log need the values the user started from.
  FantasiaAnterior = m_atual.Valor("fantasia");
  LimiteAnterior = m_atual.Valor("limitecredito");
  VencimentoAnterior = m_atual.Valor("vencimento");
  Status->setText(QStringLiteral("Alteração"));
  return true;
}

// Saves the contact or the customer being typed and returns true only when it was written. The
// order is fixed: field rules, reading the screen, checks of the whole row, the write, then log
// and queue. Up to the write, a refusal returns false with the window still inserting or editing.
bool TCadastroCliente::GravarClick() {
  if (m_tabela == Tabela::Contatos) return m_estadoContato != Estado::Navegando && gravarContato();
  if (m_estado == Estado::Navegando) return false;
  // Fields typed and not left yet run their rules first.
  for (size_t i = 0; i < m_ligacoes.size(); ++i) {
    // The toolbar buttons take no focus, so clicking save does not make the user leave the field,
    // and its rules have not run yet. Text equal to `m_atual` has passed already and is skipped.
    const Ligacao l = m_ligacoes[i];
    if (qobject_cast<QLineEdit*>(l.Controle) && textoDe(l.Controle) != m_atual.Valor(l.Coluna) &&
        !CampoDigitado(l.Coluna))
      return false;
  }
  lerTela();
  if (m_estado == Estado::Inserindo && m_atual.Valor("nome").isEmpty())
    m_atual.Definir("nome", m_atual.Valor("fantasia"));
  FantasiaNova = m_atual.Valor("fantasia").trimmed();
  try {
    // An empty participant code is given its number at the save. If the number cannot be read the
    // code stays empty and the checks decide.
    if (m_atual.Valor("codigoparticipante").trimmed().isEmpty())
      m_atual.Definir("codigoparticipante", dados().ProximoCodigoParticipante());
  } catch (const ErroBanco&) {
  }
  std::optional<TRecusa> recusa;
  try {
    recusa = RegrasCliente::ChecarGravacao(m_atual, opcoes(), consultas(), apelido(), [this](const TRecusa& r) {
      // Questions answered with SIM while the fields were typed are not asked again. A SIM given
      // here is not added to the set, so after a refused save the question comes back.
      if (m_aceitas.contains(r.Texto)) return QStringLiteral("SIM");
      return perguntar(r.Texto);
    });
  } catch (const ErroBanco& e) {
    mensagem(e.Mensagem, QStringLiteral("ERRO"));
    return false;
  }
  // Shows what was filled in just above, the legal name and the participant code, before a refusal
  // moves the user to a field.
  preencherTela(m_atual);
  if (recusa) {
    if (!recusa->Pagina.isEmpty()) Pagina->setCurrentWidget(PaginaDe(recusa->Pagina));
    if (!recusa->Texto.isEmpty()) mensagem(recusa->Texto, recusa->Tipo);
    if (recusa->Pagina.isEmpty() && DbgCliente->isVisible()) {
      // A column of the grid: the grid shows it.
      for (int c = 0; c < kNumColunasCliente; ++c)
        if (recusa->Campo == QLatin1String(kColunasGradeCliente[c][0]))
          DbgCliente->setCurrentCell(std::max(0, DbgCliente->currentRow()), c);
    }
    FocarNaAba(Pagina, Controle(recusa->Campo));
    return false;
  }
  // Stamped after the checks, so a refused save leaves the earlier time in the row.
  m_atual.Definir("atualizado", Agora());
  // `Inserindo` takes the insert path; everything else is an update of a stored row. It is worked
  // out before `m_estado` goes back to browsing, because the log below still needs it.
  const bool novo = m_estado == Estado::Inserindo;
  // A new fantasia is carried into every table in the same transaction.
  const bool renomeia = !novo && !FantasiaAnterior.trimmed().isEmpty() && FantasiaAnterior != FantasiaNova &&
                        !FantasiaNova.isEmpty();
  QString escrito;
  QStringList escritos;
  TGravacaoCliente gravacao;
  try {
    if (novo) {
      // The record number comes from the insert and is needed at once: `Gravado` reads the row
      // back by it, and `guardarImagem` stores the picture under it.
      m_atual.Recno = dados().Inserir(m_atual, &escrito);
      if (FormProceda)
        FormProceda->RegistraLog(QStringLiteral("Inclusão de Clientes"),
                                 "Incluído cliente " + m_atual.Valor("fantasia") +
                                     " Vencimento=" + m_atual.Valor("vencimento") +
                                     " Limite=" + m_atual.Valor("limitecredito"));
    } else if (renomeia) {
      // The wait cursor is stacked by Qt and needs one restore for each set. The normal path
      // restores it after the call, and the error path in its branch for renames.
      QApplication::setOverrideCursor(Qt::WaitCursor);
      const auto aviso = [](const QString& texto) {
        if (FormProceda) FormProceda->Aviso(texto);
      };
      gravacao = dados().AtualizarERenomear(m_original, m_atual, FantasiaAnterior, false, aviso);
      aviso(QString());
      QApplication::restoreOverrideCursor();
    } else {
      gravacao = dados().Atualizar(m_original, m_atual);
    }
  } catch (const ErroBanco& e) {
    if (renomeia) {
      if (FormProceda) FormProceda->Aviso(QString());
      QApplication::restoreOverrideCursor();
      mensagem(apelido() + ", não foi possível alterar o nome fantasia de [" + FantasiaAnterior + "] para [" +
                   FantasiaNova + "], nada foi gravado: " + e.Mensagem + " !!!",
               QStringLiteral("ERRO"));
      return false;
    }
    mensagem(apelido() + ", não foi possível gravar o cliente: " + e.Mensagem + " !!!", QStringLiteral("ERRO"));
    return false;
  }
  // Example: `cidade` was A when editing began, another station has stored B since, and C is typed
  // here. This save reports the column and sets it to B in `m_original`; the next one finds B as
  // expected and writes C. The window stays in editing meanwhile.
  if (!gravacao.Choques.isEmpty()) {
    // Another station changed what this one changes: told, nothing written.
    // The window keeps what was typed, and its next save writes it over
    // what the other station stored.
    for (const QString& coluna : gravacao.Choques) m_original.Definir(coluna, gravacao.Gravado.Valor(coluna));
    mensagem(apelido() + QStringLiteral(", ") + TextoChoque(gravacao.Choques, gravacao.Gravado.Campos) +
                 QStringLiteral(". Nada foi gravado; grave de novo para ficar com o que você digitou !!!"),
             QStringLiteral("OK"), Controle(gravacao.Choques.first()));
    return false;
  }
  escritos << gravacao.Escritos;
  // The fields that changed, one line each, in the event log.
  if (!novo && FormProceda) {
    // Compares the row before and after the edit, so it has to run before `Gravado` replaces
    // `m_atual` with the row read back.
    const QStringList linhas =
        LinhasAlteracao(RegrasCliente::Colunas(), m_original.Campos, m_atual.Campos, QStringLiteral("cliente"), m_atual.Recno);
    if (!linhas.isEmpty()) FormProceda->RegistraLog(QStringLiteral("Alteração Arquivo"), linhas.join(QStringLiteral("\r\n")));
  }
  if (!escrito.isEmpty()) escritos << escrito;
  // The statements are queued only now, with the database write done; each failure above returns
  // before this point and queues nothing.
  enfileirar(escritos);
  m_estado = Estado::Navegando;
  m_aceitas.clear();
  if (GravarESair) {
    // Returns right after this, because the window is closing and the list needs no update.
    GravarSair();
    return true;
  }
  Gravado();
  return true;
}

// Finishes a save: logs rename, limit and due date, puts the stored row into the list and shows
// it. It uses the values from before the edit, so they are cleared at its end and not before. For
// a new customer they are empty, and a limit typed for him is logged as a change from nothing.
void TCadastroCliente::Gravado() {
  const QString fantasia = m_atual.Valor("fantasia");
  if (!FantasiaAnterior.trimmed().isEmpty() && FantasiaAnterior != FantasiaNova && !FantasiaNova.trimmed().isEmpty() &&
      FormProceda)
    FormProceda->RegistraLog(QStringLiteral("Alteração Cliente"),
                             "Alterado Nome Fantasia de [" + FantasiaAnterior + "] para [" + FantasiaNova + "] !!!!");
  if (FormProceda && m_atual.Valor("limitecredito") != LimiteAnterior)
    FormProceda->RegistraLog(QStringLiteral("Alteração Cliente"), "Alterado Limite de Crédito do Cliente [" +
                                                                      fantasia + "] de [" + LimiteAnterior +
                                                                      "] para [" + m_atual.Valor("limitecredito") +
                                                                      "] !!!!");
  // The row as stored, in the list.
  try {
    // The row is read back so the list shows it as the database keeps it. If the reading fails,
    // the copy in memory serves.
    if (const auto salvo = dados().Ler(m_atual.Recno)) m_atual = *salvo;
  } catch (const ErroBanco&) {
  }
  auto it = std::find_if(m_linhas.begin(), m_linhas.end(), [this](const TCliente& l) { return l.Recno == m_atual.Recno; });
  if (it != m_linhas.end()) {
    *it = m_atual;
  } else {
    // A new customer goes to the end of the list, whatever the sort order; the next `MontaIndice`
    // puts him in his place.
    it = m_linhas.insert(m_linhas.end(), m_atual);
    // The count in the title grows only if the title is still that of the list. The titles of a
    // single customer's edit or insert carry no count and stay.
    if (windowTitle() == RegrasCliente::TituloLista(m_totalTitulo, m_tituloComFiltro))
      contarNoTitulo(m_totalTitulo + 1, m_tituloComFiltro);
  }
  // Worked out before `preencherGrade`, which goes to the first row; the number is then used to
  // come back to the saved one.
  const int linha = int(std::distance(m_linhas.begin(), it));
  preencherGrade();
  m_preenchendo = true;
  DbgCliente->setCurrentCell(linha, std::max(0, ColunaOrdem));
  m_preenchendo = false;
  mostrarLinha(linha);
  const QString matriz = m_atual.Valor("matriz").trimmed();
  if (!matriz.isEmpty()) {
    // Assumes the parent company exists, so a failed query does not produce a wrong warning.
    bool existe = true;
    try {
      existe = dados().Existe(QStringLiteral("cliente"), QStringLiteral("fantasia"), matriz);
    } catch (const ErroBanco&) {
    }
    // The customer is already stored at this point: the message does not undo the save, it only
    // leads the user to the field.
    if (!existe) {
      Pagina->setCurrentWidget(PgEndereco);
      limparLembrados();
      mensagem(apelido() + QStringLiteral(", empresa matriz não existe !!!"), QStringLiteral("OK"), Campo("matriz"));
      return;
    }
  }
  if (FormProceda && m_atual.Valor("vencimento") != VencimentoAnterior)
    FormProceda->RegistraLog(QStringLiteral("Alteração Cliente"), "Alterado Vencimento do Cliente (" + fantasia +
                                                                      ") de (" + VencimentoAnterior + ") para (" +
                                                                      m_atual.Valor("vencimento") + ") !!!!");
  limparLembrados();
  Status->setText(QStringLiteral("Gravado"));
}

// Leaves the trade name where the calling window can read it. This has to come before `close()`,
// which ends the window.
void TCadastroCliente::GravarSair() {
  if (FormProceda) FormProceda->NomeCliente.Text = m_atual.Valor("fantasia");
  close();
}

// Gives up what was typed. Contacts are read from the database again, while the customer comes
// back from the list's own copy, for the row under the grid's cursor. With no row there, as after
// an insert into an empty list, the fields are blanked.
void TCadastroCliente::CancelarClick() {
  limparLembrados();
  if (m_tabela == Tabela::Contatos) {
    m_estadoContato = Estado::Navegando;
    carregarContatos();
    Status->clear();
    return;
  }
  if (m_estado == Estado::Navegando) return;
  m_estado = Estado::Navegando;
  Status->clear();
  const int linha = DbgCliente->currentRow();
  if (linha >= 0 && linha < int(m_linhas.size()))
    mostrarLinha(linha);
  else {
    m_atual = TCliente{};
    preencherTela(m_atual);
  }
}

// Does nothing while a row is being inserted or edited, as `manterPosicao` returns at once then.
void TCadastroCliente::RefreshClick() { manterPosicao(); }

void TCadastroCliente::BtAtividadeClick() {
  if (!BtAtividade->isEnabled()) return;
  if (EditarTabelaDoCampo(QStringLiteral("atividad"), QStringLiteral("Atividade"),
                          QStringLiteral("clienteveratividadetipocli"), nullptr))
    DbgCliente->setFocus();
}

// --- delete -----------------------------------------------------------------

void TCadastroCliente::ExcluirClick() {
  // Deletes the selected contact or the current customer. A pending edit is cancelled first, so
  // that what is deleted is a stored row and not the half-typed one on the screen.
  if (m_tabela == Tabela::Contatos) {
    if (m_estadoContato != Estado::Navegando) CancelarClick();
    // Tested after the cancel, which reads the contacts again and sets the index to the first one,
    // or to -1 when there are none. The question below names the contact that would go.
    if (m_contatoAtual < 0 || m_contatoAtual >= int(m_contatos.size())) return;
    const TLinhaCadastro contato = m_contatos[size_t(m_contatoAtual)];
    if (perguntar(apelido() + QStringLiteral(", deseja excluir este contato (") + contato.Valor("contato") +
                  QStringLiteral(") ?")) != QLatin1String("SIM"))
      return;
    try {
      QString escrito;
      dados().ExcluirContato(contato.Recno, &escrito);
      enfileirar({escrito});
    } catch (const ErroBanco& e) {
      mensagem(e.Mensagem, QStringLiteral("ERRO"));
    }
    carregarContatos();
    return;
  }
  if (m_tabela != Tabela::Clientes) return;
  if (m_estado != Estado::Navegando) CancelarClick();
  if (m_linhas.empty() || m_atual.Recno == 0) {
    mensagem(apelido() + QStringLiteral(", Nno Existe nada a excluir, arquivo vazio !!!"), QStringLiteral("OK"),
             DbgCliente);
    return;
  }
  const QString fantasia = m_atual.Valor("fantasia");
  try {
    // The obstacles are checked in steps: contacts have to be deleted by hand first, then the user
    // is asked, and only then is `RecusaExclusao` consulted. Its text says why the customer cannot
    // go, and an empty one allows the deletion.
    if (!dados().ListarContatos(fantasia).empty()) {
      mensagem(apelido() + QStringLiteral(", exclua primeiro o arquivo de contatos !!!"), QStringLiteral("OK"),
               DbgCliente);
      return;
    }
    if (ConfirmaExclusao &&
        perguntar(apelido() + QStringLiteral(", deseja excluir este registro ?")) != QLatin1String("SIM"))
      return;
    const QString recusa = dados().RecusaExclusao(fantasia);
    if (!recusa.isEmpty()) {
      mensagem(recusa, QStringLiteral("OK"), DbgCliente);
      return;
    }
    QString escrito;
    dados().Excluir(m_atual.Recno, &escrito);
    enfileirar({escrito});
  } catch (const ErroBanco& e) {
    mensagem(e.Mensagem, QStringLiteral("ERRO"));
    return;
  }
  limparLembrados();
  // The deleted row is still in `m_linhas` and in `m_atual`; loading the list again replaces both.
  MontaIndice(CampoOrdem);
  DbgCliente->setFocus();
}

// --- contacts and employees --------------------------------------------------

void TCadastroCliente::carregarContatos() {
  // Reads the contacts of the current customer by his trade name and drops any contact being
  // typed. A customer not stored yet has none, and a failed query shows an empty grid after the
  // message.
  m_contatos.clear();
  m_estadoContato = Estado::Navegando;
  if (m_atual.Recno) {
    try {
      m_contatos = dados().ListarContatos(m_atual.Valor("fantasia"));
    } catch (const ErroBanco& e) {
      mensagem(e.Mensagem, QStringLiteral("ERRO"));
    }
  }
  // A second copy as read from the database, left untouched by typing. `gravarContato` passes the
  // matching row along with the changed one.
  m_contatosLidos = m_contatos;
  m_contatoAtual = m_contatos.empty() ? -1 : 0;
  preencherContatos();
}

// Draws the contacts in memory without reading them, so a contact just added by `IncluirClick`
// appears. The cursor returns to the first column of the current contact.
void TCadastroCliente::preencherContatos() {
  m_preenchendo = true;
  PreencherGrade(DbgContat, int(m_contatos.size()), kNumContato, [this](int i, int c) {
    return m_contatos[size_t(i)].Valor(QLatin1String(kColunasContato[c][0]));
  });
  DestacarTituloGrade(DbgContat, 0x5C5C5C, 0xFFFFFF, -1);
  if (m_contatoAtual >= 0) DbgContat->setCurrentCell(m_contatoAtual, 0);
  m_preenchendo = false;
}

// Takes one typed value into the current contact. The first one turns browsing into editing
// without a question, unlike the customer's fields.
void TCadastroCliente::DefinirContato(const QString& coluna, const QString& valor) {
  if (m_contatoAtual < 0 || m_contatoAtual >= int(m_contatos.size())) return;
  if (m_estadoContato == Estado::Navegando) {
    m_estadoContato = Estado::Editando;
    Status->setText(QStringLiteral("Alteração"));
  }
  // Names, the flag and the address are kept in capitals.
  static const QStringList maiusculas = ListaDeColunas("msg,contato,endereco,bairro");
  const QString texto = maiusculas.contains(coluna) ? RotinasTexto::TextoMaiusculo(valor) : valor;
  m_contatos[size_t(m_contatoAtual)].Definir(coluna, texto);
  for (int c = 0; c < kNumContato; ++c)
    if (coluna == QLatin1String(kColunasContato[c][0])) {
      QTableWidgetItem* item = DbgContat->item(m_contatoAtual, c);
      // Puts the capitals back into the cell, and only when they differ from what was typed. The
      // flag keeps the cell's change signal from calling this method again.
      if (item && item->text() != texto) {
        m_preenchendo = true;
        item->setText(texto);
        m_preenchendo = false;
      }
    }
}

// Checks and writes the contact being typed. False leaves the contact and its state as they are,
// with the cursor on the offending column, so callers must not move on to another row.
bool TCadastroCliente::gravarContato() {
  if (m_contatoAtual < 0 || m_contatoAtual >= int(m_contatos.size())) return false;
  // A reference into the vector, usable until `carregarContatos` below empties it. Nothing after
  // that call may use it.
  TLinhaCadastro& contato = m_contatos[size_t(m_contatoAtual)];
  if (const auto r = RegrasCliente::ChecarContato(contato, apelido(),
                                                  [](const QString& e) { return RotinasValidacao::ValidarEmail(e); })) {
    for (int c = 0; c < kNumContato; ++c)
      if (r->Campo == QLatin1String(kColunasContato[c][0])) {
        m_preenchendo = true;
        DbgContat->setCurrentCell(m_contatoAtual, c);
        m_preenchendo = false;
      }
    if (!r->Texto.isEmpty()) mensagem(r->Texto);
    DbgContat->setFocus();
    return false;
  }
  // Finds the contact as it was read, by record number. A new contact has number 0 and matches
  // nothing, so a null pointer is passed for it.
  const auto lido = std::find_if(m_contatosLidos.begin(), m_contatosLidos.end(),
                                 [&contato](const TLinhaCadastro& l) { return contato.Recno && l.Recno == contato.Recno; });
  qint64 recno = 0;
  try {
    QString escrito;
    recno = dados().GravarContato(contato, &escrito, lido == m_contatosLidos.end() ? nullptr : &*lido);
    if (!escrito.isEmpty()) enfileirar({escrito});
  } catch (const ErroBanco& e) {
    mensagem(apelido() + QStringLiteral(", não foi possível gravar o contato: ") + e.Mensagem + QStringLiteral(" !!!"),
             QStringLiteral("ERRO"));
    return false;
  }
  carregarContatos();
  // Reading the list again may change the order, so the contact just saved is found by the number
  // the write returned, which works for a new one too.
  for (int i = 0; i < int(m_contatos.size()); ++i)
    if (m_contatos[size_t(i)].Recno == recno) m_contatoAtual = i;
  preencherContatos();
  Status->setText(QStringLiteral("Gravado"));
  return true;
}

// Read-only list of the customer's employees, loaded when its page is shown. The number of people
// goes into the tab's caption, for example "Funcionário = 3".
void TCadastroCliente::carregarFuncionarios() {
  m_funcionarios.clear();
  try {
    if (m_atual.Recno) m_funcionarios = dados().ListarFuncionarios(m_atual.Valor("fantasia"));
  } catch (const ErroBanco& e) {
    mensagem(e.Mensagem, QStringLiteral("ERRO"));
  }
  static const QStringList datas = ListaDeColunas("aniversario,admissao,demissao,dataperiodico");
  PreencherGrade(DbgFuncionario, int(m_funcionarios.size()), kNumFuncionario, [this](int i, int c) {
    const QString coluna = QLatin1String(kColunasFuncionario[c][0]);
    const QString texto = m_funcionarios[size_t(i)].Valor(coluna);
    // Only the display is shortened: "05/03/2021" is shown as "05/03/21", while the row in memory
    // keeps the four-digit year. An empty date stays empty.
    return datas.contains(coluna) && !texto.isEmpty()
               ? QDate::fromString(texto, QStringLiteral("dd/MM/yyyy")).toString(QStringLiteral("dd/MM/yy"))
               : texto;
  });
  DestacarTituloGrade(DbgFuncionario, 0x5C5C5C, 0xFFFFFF, -1);
  Pagina->setTabText(Pagina->indexOf(PgFuncionario),
                     QStringLiteral("Funcionário = ") + QString::number(m_funcionarios.size()));
}

// --- clone ------------------------------------------------------------------

void TCadastroCliente::BtClienteClonarClick() {
  // Cloning starts from the stored row, so a pending edit is saved first and a refused save stops
  // the clone.
  if (m_estado != Estado::Navegando && !GravarClick()) return;
  if (m_linhas.empty() || m_atual.Recno == 0) {
    DbgCliente->setFocus();
    return;
  }
  try {
    // A clone is stored under the fixed trade name `kClonePendente` until the user renames it.
    // While one exists a second would have the same name, so the user is taken to the first
    // instead.
    if (dados().Existe(QStringLiteral("cliente"), QStringLiteral("fantasia"), RegrasCliente::kClonePendente)) {
      mensagem(apelido() +
               ", Existe um Clone gerado pendente de alteração no nome Fantasia, só será possível fazer outro clone "
               "depois que essa alteração for feita, procure pelo Cliente de Nome Fantasia [" +
               RegrasCliente::kClonePendente +
               "] e proceda a alteração então volte a tentar fazer novos clones !!!");
      auto pendente = dados().LerPorFantasia(RegrasCliente::kClonePendente);
      if (pendente) {
        // The loaded list may be filtered or limited and lack the pending clone, in which case it
        // is added, so that `posicionar` can find it.
        if (std::none_of(m_linhas.begin(), m_linhas.end(), [&](const TCliente& l) { return l.Recno == pendente->Recno; })) {
          m_linhas.push_back(*pendente);
          preencherGrade();
        }
        posicionar(RegrasCliente::kClonePendente);
      }
      DbgCliente->setFocus();
      return;
    }
    if (perguntar(apelido() + QStringLiteral(", Deseja Clonar este Cliente ?")) != QLatin1String("SIM")) return;
    QStringList escritos;
    dados().Clonar(m_atual.Recno, &escritos);
    enfileirar(escritos);
    // After cloning, the list holds the new clone alone, ready to be renamed; refreshing or
    // sorting brings the other customers back.
    m_linhas.clear();
    if (auto clone = dados().LerPorFantasia(RegrasCliente::kClonePendente)) m_linhas.push_back(*clone);
  } catch (const ErroBanco& e) {
    mensagem(e.Mensagem, QStringLiteral("ERRO"));
    return;
  }
  preencherGrade();
  MostrarMensagem(apelido() + QStringLiteral(", Clone Gerado com Sucesso !!!"), QStringLiteral("Atenção"),
                  QStringLiteral("OK"), 0, CorMensagem::Verde);
  CampoOrdem = QLatin1String(kColunasGradeCliente[ColunaOrdem][0]);
  DbgCliente->setFocus();
}

// --- search, filter, order --------------------------------------------------

void TCadastroCliente::PesquisarClick() {
  // The panel is no less than 360 wide and is centred again at each opening, as the window may
  // have been resized meanwhile.
  PnPesquisar->resize(PnPesquisar->sizeHint().expandedTo(QSize(360, 0)));
  PnPesquisar->move((width() - PnPesquisar->width()) / 2, (height() - PnPesquisar->height()) / 2);
  PnPesquisar->show();
  PnPesquisar->raise();
  EdCliente->setFocus();
}

// Looks for what the panel holds and moves the grid to the first match. The search goes through
// the loaded rows, not the whole table, so a customer left out by the filter or the row limit is
// not found here.
void TCadastroCliente::SigaPesquisarClick() {
  bool achou = false;
  const auto localizar = [this](const char* coluna, const QString& valor) {
    // The text has to begin the column's value, in any case: "mar" finds "MARTINS" but not
    // "DELMAR".
    for (int i = 0; i < int(m_linhas.size()); ++i)
      if (m_linhas[size_t(i)].Valor(QLatin1String(coluna)).startsWith(valor, Qt::CaseInsensitive)) {
        m_preenchendo = true;
        DbgCliente->setCurrentCell(i, std::max(0, DbgCliente->currentColumn()));
        m_preenchendo = false;
        mostrarLinha(i);
        return true;
      }
    return false;
  };
  if (!EdCliente->text().isEmpty()) achou = localizar("fantasia", EdCliente->text());
  if (!EdRazaoSocial->text().isEmpty()) achou = localizar("nome", EdRazaoSocial->text());
  for (auto [edit, coluna] : {std::pair{BcCpf, "cpf"}, {BcCnpj, "cgc"}}) {
    const QString texto = edit->text().trimmed();
    // A box with nothing left after `SoDigitos`, empty or holding just separators, is skipped and
    // leaves the earlier result as it is.
    if (RegrasCliente::SoDigitos(texto).isEmpty()) continue;
    try {
      // The number is looked up in the database, with -1 as the row to leave out, and the owner's
      // trade name is then sought in the list. Both steps have to succeed for the search to count
      // as found.
      const auto dono = dados().FantasiaDeOutro(QLatin1String(coluna), texto, -1);
      achou = dono.has_value() && localizar("fantasia", *dono);
    } catch (const ErroBanco&) {
      achou = false;
    }
  }
  if (!achou)
    mensagem(apelido() + QStringLiteral(", não foi localizado nada parecido com o que vc solicitou na Busca !!!"));
  FantasiaNova = FantasiaAnterior;
  SaidaPesquisarClick();
}

// Also the way out by Esc. The cursor goes to the first visible column, since column 0 is hidden
// in an installation with one company.
void TCadastroCliente::SaidaPesquisarClick() {
  PnPesquisar->hide();
  const int c = PrimeiraColunaVisivel(DbgCliente);
  if (DbgCliente->currentRow() >= 0 && c >= 0) {
    m_preenchendo = true;
    DbgCliente->setCurrentCell(DbgCliente->currentRow(), c);
    m_preenchendo = false;
  }
  DbgCliente->setFocus();
}

void TCadastroCliente::FiltroOffClick() {
  PnFiltro->show();
  PnFiltro->raise();
  PnFiltro->resize(PnFiltro->sizeHint());
  PnFiltro->move((width() - PnFiltro->width()) / 2, std::max(0, (height() - PnFiltro->height()) / 2));
  // Save and both filter buttons are off while the panel is open, for Alt+S as well, which tests
  // the button. Every way out has to pass through `SaidaFiltrarClick`, which turns them on again.
  BtGravar->setEnabled(false);
  FiltroOff->setEnabled(false);
  FiltroOn->setEnabled(false);
  m_filtro["EdNomeCliente"]->setFocus();
}

// Copies the panel's boxes into the value from which `RegrasCliente::MontarFiltro` builds the
// clause. Each name must be one `montarPaineis` created: `value` gives a null pointer for an
// unknown key.
RegrasCliente::TFiltroCliente TCadastroCliente::filtroAtual() const {
  RegrasCliente::TFiltroCliente f;
  const auto v = [this](const char* n) { return m_filtro.value(QLatin1String(n))->text(); };
  f.Fantasia = v("EdNomeCliente");
  f.Razao = v("EdRazao");
  f.TipoCliente = v("EdTipoCliente");
  f.Contato = v("FiltroContato");
  f.Cpf = v("EdCPF");
  f.PlanoSaude = v("EdPlanoSaude");
  f.Zona = v("EdZona");
  f.Codigo = v("EdCodigo");
  f.Extra1 = v("EdExtra1");
  f.Extra2 = v("EdExtra2");
  f.Empresa = v("EdEmpresa");
  f.Telefone = v("FiltroTelefone");
  f.Cgc = v("EdCGC");
  f.Bairro = v("FiltroBairro");
  f.Email = v("FiltroEmail");
  f.Vendedor = v("EdVendedor");
  f.Indicador = v("FiltroIndicador");
  f.Midia = v("FiltroMidiaIndicacao");
  f.Atividade = v("EdAtividade");
  f.Cidade = v("EdCidade");
  f.Uf = v("EdUF");
  f.DataInicio = v("DataInicio");
  f.DataFim = v("DataFim");
  f.AniversarioInicio = v("InicioFiltro");
  f.AniversarioFim = v("FimFiltro");
  f.PessoaFisica = PessoaFisica->isChecked();
  f.PessoaJuridica = PessoaJuridica->isChecked();
  // The company's own name for the extra field replaces the default label only when one is set.
  if (!ClienteExtra1.isEmpty()) f.RotuloExtra1 = ClienteExtra1;
  if (!ClienteExtra2.isEmpty()) f.RotuloExtra2 = ClienteExtra2;
  return f;
}

void TCadastroCliente::SigaFiltroClick() {
  // Asking for both kinds of person is the same as asking for neither, so both boxes are cleared.
  if (PessoaFisica->isChecked() && PessoaJuridica->isChecked()) {
    PessoaFisica->setChecked(false);
    PessoaJuridica->setChecked(false);
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const RegrasCliente::TClausula clausula = RegrasCliente::MontarFiltro(filtroAtual());
  // An empty clause, from a panel without any criterion, means no filter: the button without
  // filter stays visible and `MontaIndice` takes its unfiltered path. These fields must be set
  // before that call.
  FiltroSql = clausula.Sql;
  FiltroDescricao = clausula.Descricao;
  FiltroOff->setVisible(FiltroSql.isEmpty());
  FiltroOn->setVisible(!FiltroSql.isEmpty());
  CampoOrdem = QLatin1String(kColunasGradeCliente[ColunaOrdem][0]);
  MontaIndice(CampoOrdem);
  SaidaFiltrarClick();
  QApplication::restoreOverrideCursor();
}

void TCadastroCliente::CancelaFiltroClick() {
  // Drops the filter and the gathered sort columns. The boxes keep their texts for the next time
  // the panel is opened. The clause built here is empty, except for a seller fixed by the
  // constructor, and the rows are loaded with 0 as the limit.
  FiltroSql.clear();
  OrdemPrefixo.clear();
  FiltroOff->setVisible(true);
  FiltroOn->setVisible(false);
  CampoOrdem = QLatin1String(kColunasGradeCliente[ColunaOrdem][0]);
  RegrasCliente::TFiltroCliente f;
  if (m_filtro["EdVendedor"]->isReadOnly()) f.Vendedor = m_filtro["EdVendedor"]->text();
  carregarLista(RegrasCliente::MontarFiltro(f), CampoOrdem, 0);
  contarNoTitulo(int(m_linhas.size()), true);
  SaidaFiltrarClick();
}

void TCadastroCliente::SaidaFiltrarClick() {
  FiltroOff->setEnabled(true);
  FiltroOn->setEnabled(true);
  PnFiltro->hide();
  BtGravar->setEnabled(true);
  DbgCliente->setFocus();
}

// Adds the columns of a caption to the front part of the order. The choices accumulate: columns a
// and then b give "a,b," before the grid's own sort column, until `CancelaFiltroClick` clears
// them. A caption without columns is ignored.
void TCadastroCliente::DefnirOrdem(const QString& rotulo) {
  const QString colunas = RegrasCliente::ColunasDoRotulo(rotulo);
  if (colunas.isEmpty()) return;
  OrdemPrefixo += colunas + QLatin1Char(',');
  MontaIndice(CampoOrdem);
}

void TCadastroCliente::DbgClienteTitleClick(int coluna) {
  // Sorting loads the list again and would replace the row being typed, so it is refused outside
  // browsing.
  if (m_estado != Estado::Navegando) {
    mensagem(apelido() +
                 QStringLiteral(" Você está em modo de Inclusão não é possível redefinir order de exibição !!!"),
             QStringLiteral("OK"), DbgCliente);
    return;
  }
  if (coluna < 0 || coluna >= kNumColunasCliente) return;
  ColunaOrdem = coluna;
  CampoOrdem = QLatin1String(kColunasGradeCliente[coluna][0]);
  MontaIndice(CampoOrdem);
}

// --- field aids -------------------------------------------------------------

void TCadastroCliente::ClienteCEPSetText(const QString& cep) {
  // Fills the address from a postcode. The question about editing comes first, while the window is
  // still in its place, and the postcode is kept in the row even when no address is found for it.
  if (m_estado == Estado::Navegando && !AntesEditar()) return;
  if (FormProceda) FormProceda->Aviso(QStringLiteral("Localizando CEP"));
  // The window stays out of sight while the postcode is looked up and
  // answered, and comes back to its place whatever the outcome.
  const QPoint lugar = pos();
  move(lugar.x(), 50000);
  const auto volta = qScopeGuard([this, lugar] { move(lugar); });
  std::optional<TCep> achado;
  try {
    achado = dados().BuscarCep(cep);
    if (achado) {
      // District and street type have to exist in their own tables, because `CampoDigitado`
      // refuses values a field's list does not hold. They are added before the fields receive
      // them.
      dados().GarantirValor(QStringLiteral("bairro"), QStringLiteral("bairro"), achado->Bairro);
      dados().GarantirValor(QStringLiteral("logradouro"), QStringLiteral("logradouro"), achado->TipoLogradouro);
    }
  } catch (const ErroBanco& e) {
    // A database error is logged and not shown; `achado` is usually still empty then, and the user
    // gets the message for an unknown postcode.
    if (FormProceda) FormProceda->RegistraLog(QStringLiteral("Localizar CEP"), e.Mensagem);
  }
  if (FormProceda) FormProceda->Aviso(QString());
  m_atual.Definir("cep", cep);
  definirColuna(QStringLiteral("cep"), cep);
  if (!achado) {
    mensagem(apelido() + ", não encontrei o CEP [" + cep +
             "] na tabela de CEP assim que puder faça o cadastro desse novo CEP !!!");
  } else {
    const QString rua = TextoCampo("endereco").trimmed();
    // The user is asked only when a different street is already there. An empty field, or one
    // equal to the street found, goes straight to filling, because the tests stop at the first
    // true one.
    const bool preencher =
        rua.isEmpty() || rua == achado->Logradouro ||
        perguntar(apelido() + ", já existe um endereço cadastrado [" + rua + "] deseja substitur por [" +
                  achado->Logradouro + "] ?") == QLatin1String("SIM");
    if (preencher) {
      const auto por = [this](const char* coluna, const QString& valor) {
        // Written directly to the row and the screen, since the values come from the postcode
        // table and need none of the rules for typed text.
        m_atual.Definir(QLatin1String(coluna), valor);
        definirColuna(QLatin1String(coluna), valor);
      };
      por("endereco", achado->Logradouro);
      por("bairro", achado->Bairro);
      por("logradouro", achado->TipoLogradouro);
      por("uf", achado->Uf);
      por("cidade", achado->Cidade);
      if (TextoCampo("pais").trimmed().isEmpty()) por("pais", QStringLiteral("BRASIL"));
    }
  }
  Campo("numero")->setFocus();
}

bool TCadastroCliente::guardarImagem(const QImage& imagem, bool assinatura) {
  // An empty list takes a new row; a stored one is edited.
  if (m_linhas.empty() && m_estado == Estado::Navegando) IncluirClick();
  // `GravarClick` below returns false while browsing, so a browsed row has to enter editing first,
  // with the user's consent.
  if (m_estado == Estado::Navegando && !AntesEditar()) return false;
  // Every picture is kept as JPEG (a bitmap is converted).
  QByteArray jpeg;
  QBuffer buffer(&jpeg);
  buffer.open(QIODevice::WriteOnly);
  imagem.save(&buffer, "JPG", 100);
  // The row is saved before the picture, which is stored by record number: a new customer gets
  // that number only from the insert. If the save is refused, the picture is not stored.
  if (!GravarClick()) return false;
  try {
    dados().GravarImagem(m_atual.Recno, assinatura ? QStringLiteral("assinatura") : QStringLiteral("foto"), jpeg);
  } catch (const ErroBanco& e) {
    mensagem(e.Mensagem, QStringLiteral("ERRO"));
    return false;
  }
  carregarImagens();
  return true;
}

// False when the file is missing, cannot be read as a picture, or the customer could not be saved.
bool TCadastroCliente::CapturarFotoClick(const QString& arquivo, bool assinatura) {
  if (!QFileInfo::exists(arquivo)) return false;
  QImage imagem;
  if (!imagem.load(arquivo)) return false;  // a picture that cannot be loaded is ignored
  return guardarImagem(imagem, assinatura);
}

// Takes the picture from the clipboard; a null image means the clipboard holds none, and nothing
// is changed.
bool TCadastroCliente::AdicionarImagemClick(bool assinatura) {
  const QImage imagem = QApplication::clipboard()->image();
  if (imagem.isNull()) return false;
  return guardarImagem(imagem, assinatura);
}

void TCadastroCliente::LimparImagemClick(bool assinatura) {
  if (m_atual.Recno == 0) return;
  if (m_estado == Estado::Navegando && !AntesEditar()) return;
  try {
    // Empty bytes erase the picture at once, outside the save of the row, so cancelling the edit
    // afterwards does not bring it back.
    dados().GravarImagem(m_atual.Recno, assinatura ? QStringLiteral("assinatura") : QStringLiteral("foto"), {});
  } catch (const ErroBanco& e) {
    mensagem(e.Mensagem, QStringLiteral("ERRO"));
  }
  carregarImagens();
}

// Records who confirmed an e-mail and when, and saves the whole row at once. An address already
// confirmed is refused, so the first confirmation stands.
void TCadastroCliente::ConfirmarEmail(bool alternativo) {
  const QString quem = alternativo ? QStringLiteral("email1confirmadoquem") : QStringLiteral("emailconfirmadoquem");
  const QString quando =
      alternativo ? QStringLiteral("email1confirmadoquando") : QStringLiteral("emailconfirmadoquando");
  if (!TextoCampo(quem).trimmed().isEmpty()) {
    mensagem(apelido() + (alternativo ? QStringLiteral(", esse email alternativo já foi confirmado !!!")
                                      : QStringLiteral(", esse email já foi confirmado !!!")));
    return;
  }
  if (m_estado == Estado::Navegando && !AntesEditar()) return;
  // Both the row and the screen get the values: `GravarClick` reads the controls back into
  // `m_atual`, and a value set only in the row would be lost there.
  m_atual.Definir(quem, apelido());
  m_atual.Definir(quando, Agora());
  definirColuna(quem, apelido());
  definirColuna(quando, m_atual.Valor(quando));
  // Read before the save, because `Gravado` then shows the row again from the database.
  const QString email = TextoCampo(alternativo ? QStringLiteral("email1") : QStringLiteral("email"));
  if (GravarClick() && FormProceda)
    FormProceda->RegistraLog(QStringLiteral("Alteração"), "Confirmação de Email :" + email);
}

// --- keys -------------------------------------------------------------------

bool TCadastroCliente::Tecla(QWidget* controle, int tecla, const QString& texto, Qt::KeyboardModifiers mod) {
  // Handles the keys of all the window's controls; true means the key is used up and the control
  // does not see it. The order of the tests matters: window shortcuts first, then F3, Delete and
  // the characters, and last Enter, whose meaning depends on the control.
  const QString coluna = colunaDe(controle);
  // Alt with a letter or a digit is the window's (save, cancel, search ...)
  // from any field, and never typed into one: the buttons' own keys take it
  // first where the button is there to take it.
  if ((mod & Qt::AltModifier) && !(mod & Qt::ControlModifier) && tecla < Qt::Key_Escape) {
    // The result is ignored on purpose of the rule above: even a letter without an action is used
    // up, so it cannot end up typed in the field.
    TeclaAlt(tecla);
    return true;
  }
  if (tecla == Qt::Key_Delete && (mod & Qt::ControlModifier)) return true;  // never the grid's own delete
  // Ctrl+Tab changes the page from any field, a drop-down box included.
  if (TrocarAbaPelasTeclas(Pagina, controle, tecla, mod)) return true;
  if (tecla == Qt::Key_F3) {
    if (controle == DbgCliente) {
      const int c = DbgCliente->currentColumn();
      const QString campo = c >= 0 && c < kNumColunasCliente ? QLatin1String(kColunasGradeCliente[c][0]) : QString();
      if (campo != QLatin1String("atividade") && campo != QLatin1String("empresa")) return true;
      if (m_estado == Estado::Navegando && !AntesEditar()) return true;
      if (campo == QLatin1String("atividade"))
        PesquisarF3(QStringLiteral("atividad"), QStringLiteral("VarnelRede"), QStringLiteral("Atividade"),
                    QStringLiteral("Tabela de Atividade"), Campo("atividade"),
                    QStringLiteral("clienteveratividadetipocli"), QStringLiteral("Atividade"));
      else
        PesquisarF3(QStringLiteral("EmpresaV"), QStringLiteral("Tmp"), QStringLiteral("Descricao"),
                    QStringLiteral("Empresas do Grupo"), Campo("empresa"));
      CampoDigitado(campo);
      return true;
    }
    if (controle == DbgContat) {
      const int c = DbgContat->currentColumn();
      if (c >= 0 && QLatin1String(kColunasContato[c][0]) == QLatin1String("setor") && m_contatoAtual >= 0) {
        // The grid has no box to receive the choice, so no destination is passed and the value
        // goes through `DefinirContato`, which also starts the contact's edit. An empty result
        // means nothing was chosen and leaves the cell alone.
        const QString setor = PesquisarF3(QStringLiteral("setor"), QStringLiteral("VarnelRede"),
                                          QStringLiteral("Descricao"), QStringLiteral("Setores"), nullptr);
        if (!setor.isEmpty()) DefinirContato(QStringLiteral("setor"), setor);
      }
      return true;
    }
    // F3 on the dentist opens its register, as its caption does.
    return coluna == QLatin1String("dentista") && AbrirTabelaDoCampo(coluna);
  }
  // Delete empties the payment form and the referrer.
  if (tecla == Qt::Key_Delete && (coluna == QLatin1String("formapagamento") || coluna == QLatin1String("indicacao"))) {
    if (m_estado == Estado::Navegando && !AntesEditar()) return true;
    // Set in the row and on the screen directly, because `definirColuna` works under the fill flag
    // and `aoMudarCampo` does not pass the change on.
    m_atual.Definir(coluna, QString());
    definirColuna(coluna, QString());
    return true;
  }
  // Amounts take "." as the decimal comma.
  if (texto == QLatin1String(".") && kDecimais.contains(coluna)) {
    // `insert` puts the comma at the cursor in place of any selected text. Returning true
    // afterwards drops the point itself.
    if (auto* e = qobject_cast<QLineEdit*>(controle)) e->insert(QStringLiteral(","));
    return true;
  }
  // Street, district and city: a key past the column's size moves on.
  if (auto* e = qobject_cast<QLineEdit*>(controle);
      e && kTamanhos.contains(coluna) && !texto.isEmpty() && texto[0].isPrint() && e->text().size() >= e->maxLength()) {
    // With 60 characters in `endereco`, the next printable key runs the field's rules and moves
    // the focus; the key itself is used up and appears in neither field.
    CampoDigitado(coluna);
    FocarProximo(e);
    return true;
  }
  if (tecla != Qt::Key_Return && tecla != Qt::Key_Enter) return false;
  // Enter: a new line in the notes; elsewhere the way through the window.
  if (qobject_cast<QPlainTextEdit*>(controle)) return false;
  if (controle == DbgCliente) {
    // Enter walks along the visible columns of the same row; after the last one it goes into the
    // pages, to the customer type on the page the module shows first.
    const int proxima = ProximaColunaVisivel(DbgCliente, DbgCliente->currentColumn());
    if (proxima >= 0) {
      m_preenchendo = true;
      DbgCliente->setCurrentCell(std::max(0, DbgCliente->currentRow()), proxima);
      m_preenchendo = false;
    } else if (Pagina->isTabVisible(Pagina->indexOf(PgMelvora))) {
      Pagina->setCurrentWidget(PgMelvora);
      for (const Ligacao& l : m_ligacoes)
        if (l.Coluna == QLatin1String("tipocli") && l.Controle->parentWidget() == PgMelvora) l.Controle->setFocus();
    } else {
      focar(QStringLiteral("Dados Complementares"), QStringLiteral("tipocli"));
    }
    return true;
  }
  if (controle == DbgContat) {
    const int proxima = ProximaColunaVisivel(DbgContat, DbgContat->currentColumn());
    if (proxima >= 0) {
      DbgContat->setCurrentCell(std::max(0, DbgContat->currentRow()), proxima);
    } else {
      // Enter after the last column saves the contact. When refused, the cursor stays where
      // `gravarContato` put it.
      if (m_estadoContato != Estado::Navegando && !gravarContato()) return true;
      m_preenchendo = true;
      DbgContat->setCurrentCell(std::max(0, m_contatoAtual), 0);
      m_preenchendo = false;
    }
    return true;
  }
  if (controle == CbVendedorAdicional) {
    const QString nome = CbVendedorAdicional->currentText().trimmed();
    if (!nome.isEmpty()) {
      if (m_estado == Estado::Navegando && !AntesEditar()) return true;
      auto* memo = qobject_cast<QPlainTextEdit*>(Controle(QStringLiteral("vendedoradicional")));
      const QString atual = memo->toPlainText();
      // Adds the name as a new line to the notes. The change signal of the notes carries the text
      // into `m_atual`, so nothing else has to be stored here.
      memo->setPlainText(atual + nome + QStringLiteral("\r\n"));
    }
    return true;
  }
  if (coluna.isEmpty()) return false;  // the panels keep their own keys
  // A refused text keeps the user in the field, since `recusarCampo` has already set the focus.
  // The remaining branches run with the value accepted.
  if (qobject_cast<QLineEdit*>(controle) && !CampoDigitado(coluna)) return true;
  // The last field of a page leads to a field on the next: `zona` to the address, `fonecobranca`
  // to the conditions, `tabelapreco` to the credit page. Other fields go to the next control in
  // order.
  if (coluna == QLatin1String("zona")) {
    focar(QStringLiteral("Endereço"), QStringLiteral("cep"));
  } else if (coluna == QLatin1String("fonecobranca")) {
    focar(QStringLiteral("Condições Comerciais"), QStringLiteral("multa"));
  } else if (coluna == QLatin1String("tabelapreco")) {
    focar(QStringLiteral("Análise de Crédito"), QStringLiteral("salariobruto"));
  } else if (coluna == QLatin1String("cepcomercial") ||
             (coluna == QLatin1String("clientedesde") && controle->parentWidget() == PgMelvora)) {
    // The end of the pages: the row is saved and the list takes the focus.
    if (coluna == QLatin1String("cepcomercial")) Pagina->setCurrentWidget(PgComplementar);
    // While browsing there is nothing to save and Enter simply returns to the list. A refused save
    // stops here, leaving the focus where the refusal put it.
    if (m_estado != Estado::Navegando && !GravarClick()) return true;
    const int c = PrimeiraColunaVisivel(DbgCliente);
    if (DbgCliente->currentRow() >= 0 && c >= 0) {
      m_preenchendo = true;
      DbgCliente->setCurrentCell(DbgCliente->currentRow(), c);
      m_preenchendo = false;
    }
    DbgCliente->setFocus();
  } else {
    FocarProximo(controle);
  }
  return true;
}

// The seller's and the dentist's registers, from their caption's click or
// F3 on the dentist field.
bool TCadastroCliente::AbrirTabelaDoCampo(const QString& coluna) {
  // Returns true for the seller and the dentist even when the right is missing, so the click or
  // key counts as handled; false means the column has no register of its own.
  if (coluna == QLatin1String("vendedor")) {
    if (FormProceda && !FormProceda->TemDireito(QStringLiteral("VendedorVer"))) {
      mensagem(apelido() + QStringLiteral(", Você não tem direito a ver a tabela de vendedor !!!"),
               QStringLiteral("Erro"), DbgCliente);
      return true;
    }
    EntradaEditarFuncionario({TextoCampo(QStringLiteral("vendedor"))});
    return true;
  }
  if (coluna != QLatin1String("dentista")) return false;
  if (FormProceda && !FormProceda->TemDireito(QStringLiteral("dentistaver"))) {
    mensagem(apelido() + QStringLiteral(", Você não tem direito a ver a tabela de dentista !!!"),
             QStringLiteral("Erro"), Controle(QStringLiteral("dentista")));
    return true;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The dentists' register belongs to another module and is reached through a function that may
  // not be set; then nothing opens and the list is just refreshed.
  if (Vizinhos().ChamarModulo) Vizinhos().ChamarModulo(QStringLiteral("TTabelaDentista.EditarDentista"), {});
  // The dentists' window is this window's own while it is open: the
  // list takes what was registered there once it closes.
  if (QObject* dentistas = window()->findChild<QObject*>(QStringLiteral("TTabelaDentista"),
                                                         Qt::FindDirectChildrenOnly))
    connect(dentistas, &QObject::destroyed, m_fim.Contexto(), [this] { preencherCombos(); });
  manterPosicao();
  preencherCombos();
  QApplication::restoreOverrideCursor();
  return true;
}

bool TCadastroCliente::eventFilter(QObject* objeto, QEvent* evento) {
  // Sees the events of the toolbar buttons, the two grids, the two confirmation fields and the two
  // register captions. Most pass on unchanged; a click on one of those captions is used up here.
  switch (evento->type()) {
    case QEvent::Enter:
    case QEvent::Leave:
      // The picture under the mouse is highlighted, every other one normal.
      if (auto* b = dynamic_cast<TBotaoImagem*>(objeto); b && m_figurasBarra.contains(b))
        MoverSobreBotoes(m_figurasBarra, evento->type() == QEvent::Enter ? b : nullptr);
      break;
    case QEvent::FocusIn:
      // Entering a grid chooses the table that insert, save, cancel and delete act on. Leaving the
      // contacts for the customers this way also drops a contact being typed.
      if (objeto == DbgCliente) selecionarTabela(Tabela::Clientes);
      if (objeto == DbgContat) selecionarTabela(Tabela::Contatos);
      break;
    case QEvent::MouseButtonDblClick:
      if (objeto == Campo("emailconfirmadoquando")) ConfirmarEmail(false);
      if (objeto == Campo("email1confirmadoquando")) ConfirmarEmail(true);
      break;
    case QEvent::MouseButtonRelease:
      // The release of the button is what opens the register. The method's result is returned, so
      // the caption does not handle the click as well.
      if (objeto == Rotulo("vendedor")) return AbrirTabelaDoCampo(QStringLiteral("vendedor"));
      if (objeto == Rotulo("dentista")) return AbrirTabelaDoCampo(QStringLiteral("dentista"));
      break;
    default:
      break;
  }
  return QWidget::eventFilter(objeto, evento);
}

bool TCadastroCliente::TeclaAlt(int tecla) {
  // Runs the action of an Alt shortcut. A known letter returns true even when its button is hidden
  // or off: the key is used up, but the action the user has no access to does not run.
  switch (tecla) {
    case Qt::Key_N: if (BtClienteClonar->isVisible()) BtClienteClonarClick(); return true;
    case Qt::Key_R: RefreshClick(); return true;
    case Qt::Key_D: FiltroOffClick(); return true;
    case Qt::Key_P: if (BtImprimir->isVisible() && BtImprimir->isEnabled()) ImprimirClick(); return true;
    case Qt::Key_S: if (BtGravar->isEnabled()) GravarClick(); return true;
    case Qt::Key_L: CancelarClick(); return true;
    case Qt::Key_B: PesquisarClick(); return true;
    case Qt::Key_E: if (BtExcluir->isVisible()) ExcluirClick(); return true;
    default: return false;
  }
}

void TCadastroCliente::keyPressEvent(QKeyEvent* evento) {
  // Receives the keys no control has used. Unlike in `Tecla`, an Alt key without an action goes on
  // to the later tests.
  if ((evento->modifiers() & Qt::AltModifier) && TeclaAlt(evento->key())) return;
  if (evento->key() == Qt::Key_Delete && (evento->modifiers() & Qt::ControlModifier)) return;
  if (evento->key() == Qt::Key_Insert && BtIncluir->isVisible()) {
    IncluirClick();
    return;
  }
  if (evento->key() == Qt::Key_Escape) {
    // Esc closes one thing at a time: an open panel first, in this order, and the window itself
    // only when no panel is open.
    if (PnPesquisar->isVisible()) SaidaPesquisarClick();
    else if (PnFiltro->isVisible()) SaidaFiltrarClick();
    else if (PnImprimir->isVisible()) SaidaImprimirClick();
    else if (PnMalaDireta->isVisible()) MalaDiretaSaidaClick();
    else if (PnListaEmail->isVisible()) SaidaListaEmailClick();
    else close();
    return;
  }
  QWidget::keyPressEvent(evento);
}

void TCadastroCliente::closeEvent(QCloseEvent* evento) {
  // Removes rows without a trade name on the way out, as on the way in, so none is left for the
  // other windows that list customers.
  ExecutaSql(QStringLiteral("delete from cliente where Fantasia='' or fantasia is null or fantasia='0'"));
  FiltroSql.clear();
  QWidget::closeEvent(evento);
}

// Entry point for other modules, with name, company, mode and phone in that order. It returns true
// only when a new window was opened; an open one is brought forward and the arguments are not
// applied to it.
bool EntradaEditarCliente(const QStringList& a) {
  if (!FormProceda) return false;
  if (CadastroCliente) {
    CadastroCliente->raise();
    CadastroCliente->activateWindow();
    return false;
  }
  auto* janela = new TCadastroCliente;
  // `value` gives an empty text for an argument that was not passed, so a short list is accepted.
  // The window may already have closed itself in this call, and therefore the pointer is not used
  // afterwards.
  janela->EditarCliente(a.value(0), a.value(1), a.value(2), a.value(3));
  return true;
}
