// The register tables the generic editor opens, one entry each: the table,
// the statement it is opened with, the title, the rights that offer its
// buttons and the pages it shows. Plain values: the editor window reads
// them, the rules below decide from them.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// How an entry takes its mode.
enum class ArgumentoEntrada {
  Modo,    // the caller's first argument
  Nenhum,  // none: as an empty mode
  Modal,   // always "M"
  Segundo, // the caller's second argument (the first names a row or a text)
};

// The connection an entry's table is read and written on.
enum class ConexaoEntrada {
  Rede,           // the network database
  LocalNoPaf,     // the workstation's database in the PAF edition, else the network one
  LocalComEcfPaf, // the workstation's with a fiscal printer model in the PAF edition
  DoTributo,      // the one the tax-situation table is on at that moment
  Local,          // always the workstation's
};

// A button's right: a key, or one of the two marks below.
inline constexpr const char* kSempre = "*";  // offered to every user
inline constexpr const char* kNunca = "";    // never offered
inline constexpr const char* kSupervisor = "#supervisor";  // offered to supervisors only
// The publisher's own module: the tables of its site and fault lists are
// changed only there.
inline constexpr const char* kModuloDoPublicador = "TALCOR";

struct TEntradaTabela {
  const char* Entrada;  // "EditarTributo"
  ArgumentoEntrada Argumento;
  const char* Tabela;
  const char* Sql;       // the statement the table opens with
  const char* Titulo;    // its title ("" when the connection decides it)
  const char* Excluir;   // rights of Excluir, Incluir, Preview and Alterar
  const char* Incluir;
  const char* Imprimir;
  const char* Alterar;
  bool Maximizada = false;       // opens maximised ("max")
  const char* LegendaMemo = "";  // a memo page on one text column
  const char* ColunaMemo = "";
  ConexaoEntrada Conexao = ConexaoEntrada::Rede;
  const char* TituloLocal = "";  // the title when the table is the workstation's
  bool Filtro = false;           // offers "&Filtro" (its page: filtro_tabela.h)
  bool Clonar = false;           // offers "&Clonar" where several companies share the data
  const char* GeraNumero = kNunca;  // the right of "Gerar Números" (envelope numbers)
  bool Bloqueio = false;            // the active users: "Bloqueio" and "Desbloqueio", no "&Salvar"
  const char* Condicao = "";        // appended to the statement when the table is reopened
  bool SomenteLeitura = false;      // the grid is read-only and "&Salvar" hidden
  bool TituloComArgumento = false;  // the title is followed by the caller's text
  bool Tessara = false;             // offers the organizer's occurrences of the row
  bool SoNoPublicador = false;      // Excluir, Incluir and Alterar only in the publisher's module
  bool SimboloDental = false;       // a double click picks the row's symbol picture
  const char* Consulta = "";        // the data module's query, where not the table's first
  bool Arvore = false;              // the tree beside the grid (the profile base's)
};

// Every entry of the editor, and one by its name ("EditarTributo").
const std::vector<TEntradaTabela>& EntradasTabelas();
const TEntradaTabela* EntradaDoEditor(const QString& entrada);

// The mode of an entry's call: empty, "M" or a number above 0 reopen the
// table; empty and numbers above 0 open the window non-modal, anything
// else modal.
struct TRegraModo {
  bool Reabrir = true;
  bool Modal = false;
};
TRegraModo RegraModo(const QString& modo);
// The mode an entry runs with for the caller's first argument.
QString ModoDaEntrada(const TEntradaTabela& entrada, const QString& argumento);
// The mode an entry runs with for all the caller's arguments.
QString ModoDosArgumentos(const TEntradaTabela& entrada, const QStringList& argumentos);

// Whether a button is offered for a right (`kSempre`, `kNunca`,
// `kSupervisor`, a key, or keys joined by "|" of which one is enough).
bool BotaoOferecido(const char* direito, const std::function<bool(const QString&)>& temDireito,
                    bool supervisor = false);

// The buttons an entry offers a user: by its rights, its type and the
// module the program runs as.
struct TBotoesEntrada {
  bool Excluir, Incluir, Imprimir, Alterar;
};
TBotoesEntrada BotoesDaEntrada(const TEntradaTabela& entrada, const std::function<bool(const QString&)>& temDireito,
                               bool supervisor, const QString& modulo);

// The window's caption: " " + title, followed by the row count when the
// table was reopened.
QString LegendaTabela(const QString& titulo, int linhas, bool reaberta);
// A caption ending in "<n> Registro(s)" with the count now; any other
// caption as it is (" Grupo - 3 Registro(s)", 4 -> " Grupo - 4 Registro(s)").
QString ComContagemAtual(const QString& legenda, int linhas);

// Whether the table of an entry lives on the workstation's database.
bool TabelaLocal(ConexaoEntrada conexao, bool edicaoPaf, bool comImpressoraFiscal, bool tributoLocal);
