// Small pieces the people registers' windows share: a toolbar button, the
// focus on a box of a tab, and the saved row put back into the list.
#pragma once

#include <QString>
#include <functional>
#include <utility>
#include <vector>

#include "parties/regras/linha_cadastro.h"

class QBoxLayout;
class QFrame;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QLabel;
class QTabWidget;
class QTableWidget;
class QToolButton;
class QWidget;

QToolButton* BotaoBarra(QWidget* dono, QBoxLayout* barra, const char* nome, const QString& texto, const QString& dica,
                        const std::function<void()>& acao);
// Shows the tab that holds the box and gives the box the focus.
void FocarNaAba(QTabWidget* abas, QWidget* caixa);
// Replaces the list's row of the saved row's `recno`, or appends it; its index.
int LinhaGravada(std::vector<TLinhaCadastro>& linhas, const TLinhaCadastro& salvo);
// Moves the grid's current cell with `silencio` set, so the row change of
// the window does not run.
void MarcarCelula(QTableWidget* grade, bool& silencio, int linha, int coluna);
// A question of the registers ("Responda-me", yellow); the answer.
QString PerguntaCadastro(const QString& texto);
// Whether a browsed row may be edited: without the right to alter, the
// refusal is shown; otherwise the user is asked.
bool ConfirmarEdicao(bool podeAlterar, const QString& apelido);
// Gives the focus to the next control of the window's chain after
// `controle` that can take it (tab bars skipped), as Tab gives it.
void FocarProximo(QWidget* controle);
// Fills the grid with `linhas` rows of `colunas` cells, each cell's text
// given by `texto(linha, coluna)`.
void PreencherGrade(QTableWidget* grade, int linhas, int colunas, const std::function<QString(int, int)>& texto);
// The status bar of a register: the status text, then the Caps Lock and
// Num Lock states, added to `raiz`.
void BarraStatus(QWidget* dono, QBoxLayout* raiz, QLabel*& status, QLabel*& maiusculas, QLabel*& numerico);

// Shows a floating panel centred over its window, on top.
void CentrarPainel(QWidget* dono, QFrame* painel);

// A floating panel of a register window, hidden, with its title bar on top
// of `layout`, where the caller adds its controls.
QFrame* PainelFlutuante(QWidget* dono, const char* nome, const QString& titulo, QVBoxLayout*& layout);
// The "Siga" and "Esc" buttons of a panel in a row under its controls.
struct TBotoesPainel {
  QPushButton *Siga = nullptr, *Saida = nullptr;
};
TBotoesPainel BotoesSigaEsc(QFrame* painel, QVBoxLayout* layout, const char* nomeSiga, const char* nomeSaida,
                            const std::function<void()>& seguir, const std::function<void()>& sair);

// The e-mail list panel of the people registers (hidden): the file-name box
// `nomeLista` under " Nome do Arquivo Para Gravar", typed in lower case
// (Enter goes on), and the buttons "Siga" and "Esc".
void MontarPainelListaEmail(QWidget* dono, QFrame*& painel, QLineEdit*& nomeLista, QPushButton*& siga,
                            QPushButton*& saida, const std::function<void()>& seguir,
                            const std::function<void()>& sair);
// Writes the e-mail list of the names and addresses given into the file
// named in `nomeLista` (".txt" appended unless present) in the program's
// "txt" folder, each entry on a line of its own with `umPorLinha`, and tells
// the user. An empty name, or a file that cannot be written, is refused with
// its message; false then.
bool GerarListaEmail(QLineEdit* nomeLista, const std::vector<std::pair<QString, QString>>& nomesEmails,
                     bool umPorLinha = false);
