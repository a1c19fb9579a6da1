// The packages a head office and its branches exchange, and the rules of the
// exchange window that need no database: the member format, the manifest,
// which tables a branch's package carries and how their rows are chosen, the
// exchange program's command line and the settings check.
//
// A package is a zip archive: one member per table, named "ftp" + table
// ("ftpvenda"), holding the table's columns and rows as text, and the
// manifest "manifesto.txt" (sender, mode, period, package id, and per member
// its row count and SHA-256 digest). Nothing here raises: readers return
// false with the reason.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

// --- members -----------------------------------------------------------------
// One table of a package: its column names and rows, each value the server's
// text of it (Latin-1 bytes) or null.
struct TTabelaPacote {
  QString Nome;  // the member's name, "ftpvenda"
  QStringList Colunas;
  std::vector<std::vector<std::optional<QByteArray>>> Linhas;
};

// "ftp" + table: "venda" -> "ftpvenda".
QString NomeMembroPacote(const QString& tabela);

// A member's bytes: the column names on the first line, then one line per
// row, values split by TAB, "\N" for null, and backslash, TAB, CR and LF
// written as "\\", "\t", "\r", "\n".
QByteArray CodificarTabelaPacote(const TTabelaPacote& tabela);
// Appends one row to a member's bytes (the writer streams rows this way).
void AnexarLinhaPacote(QByteArray& saida, const std::vector<std::optional<QByteArray>>& valores);
QByteArray CabecalhoTabelaPacote(const QStringList& colunas);
// False (with the reason) for a row whose value count differs from the
// columns' or a bad escape.
bool LerTabelaPacote(const QString& nome, const QByteArray& bytes, TTabelaPacote* tabela, QString* erro);

// --- the manifest --------------------------------------------------------------
inline constexpr const char* kManifestoPacote = "manifesto.txt";

struct TMembroManifesto {
  QString Nome;
  qint64 Linhas = 0;
  QByteArray Digesto;  // SHA-256 of the member's bytes, hexadecimal
};

struct TManifestoPacote {
  QString Remetente, Modo, Inicio, Fim, Id;
  QList<TMembroManifesto> Membros;
};

// "chave=valor" lines: remetente, modo, inicio, fim, pacote, then one
// "membro=<nome> <linhas> <digesto>" per member in the archive's order.
QByteArray CodificarManifesto(const TManifestoPacote& manifesto);
bool LerManifesto(const QByteArray& bytes, TManifestoPacote* manifesto, QString* erro);
QByteArray DigestoMembro(const QByteArray& bytes);

// --- the branch's movement package ------------------------------------------------
// One table of the branch's package: the source table, the rows that do NOT
// go (the condition of the removal, over :empresa, :inicio and :fim; a
// comparison with null removes nothing, as in SQL), and whether its rows
// are the lines of the documents kept in another member.
struct TTabelaFilial {
  QString Origem;       // "venda"
  QString Remover;      // SQL condition; empty: every row stays
  QString LinhasDe;     // "venda": the lines of the documents kept there
  bool SoSeExistir = false;  // left out when the source table does not exist
  // A condition every row kept meets (the period's dates, or none), that
  // the table's indexes can serve; empty: none.
  QString Faixa;
};

// In the archive's order: cliente, venda, apurado, apuradodet, vendadet, os,
// osdet, recpag, caixa; the month's event log comes last (its own entry).
const std::vector<TTabelaFilial>& TabelasPacoteFilial();

// The columns a document line carries to the head office; the others go with
// their defaults.
const QStringList& ColunasLinhaPacote();

// --- the head office's package to the branches -----------------------------------
// One entry of the head office's table-group list: the tables it sends and
// the tag the event log names it by, in the order the entries are examined.
struct TGrupoMatriz {
  QString Item;
  QStringList Tabelas;
  QString Tag;
};
const std::vector<TGrupoMatriz>& GruposPacoteMatriz();
// The tables of the head office's package in the archive's order.
const QStringList& OrdemPacoteMatriz();
// The rows of a table of the head office's package: registers whole, titles
// with a document, due or payment date in the period, documents of the
// period (over :inicio and :fim); empty: every row.
QString CondicaoPacoteMatriz(const QString& tabela);

// --- period, codes, command line -----------------------------------------------------
// The period text "dd/mm/yyyy" as a date; none for a text that is not one
// (the filters then compare with null and keep the rows).
std::optional<QDate> DataDoPeriodo(const QString& texto);

// The exchange settings, in the order they are checked.
struct TConfiguracaoTroca {
  QString Endereco, Usuario, Senha, Filial, Matriz;
};
bool ConfiguracaoTrocaCompleta(const TConfiguracaoTroca& c);
inline constexpr const char* kMensagemFaltaConfiguracao =
    "É necessário Configurar os Dados referentes a Conexão com a Internet, Endereço FTP, Usuário FTP, Senha FTP, "
    "Empresa Local e Empresa Matriz. Verifique.";

inline constexpr const char* kModoFilialEnviar = "FILIAL-ENVIAR-MATRIZ";
inline constexpr const char* kModoFilialReceber = "FILIAL-RECEBER-MATRIZ";
inline constexpr const char* kModoMatrizEnviar = "MATRIZ-ENVIAR-FILIAL";
inline constexpr const char* kModoMatrizReceber = "MATRIZ-RECEBER-FILIAL";

// The exchange program's arguments: MODE HOST USER PASSWORD FOLDER FILE FLAG.
QStringList ArgumentosOndara(const QString& modo, const TConfiguracaoTroca& c, const QString& pasta,
                             const QString& arquivo, bool velox);

// The branches of the head office's reception: every description but the
// head office's; when none is left, the first one read (or one empty entry).
QStringList FiliaisDaRecepcao(const QStringList& empresas, const QString& matriz);

// The entries of the head office's table-group list, in order, and the one
// ticked at start.
const QStringList& GruposEnvioMatriz();

// A title's document number as the merge compares it: blanks trimmed at both
// ends, apostrophes, percent signs, semicolons, double quotes, backslashes
// and backquotes removed.
QString DocumentoLimpo(const QString& documento);
// A payment date as stored (text) means paid when its first two characters
// make a number other than 0 ("2026-03-10" paid; "", "0000-00-00" not).
bool TituloPago(const QString& dataPagamento);

// --- the capture of a company's data from local packages --------------------------
// A local package is named after its table ("cliente.zip", any case) and is
// a package of the format above whose member is the table ("ftpcliente" or
// "cliente"). The log item's package is the month table of the period's
// start, written "lg" below.
struct TItemCaptura {
  QString Item;         // "Apuração de Caixa"
  QStringList Pacotes;  // without ".zip": "apurado", "apuradodet"
  QString Aviso;        // the notice while the item runs
  QString Vazio;        // the message of a package without the company's rows, up
                        // to the company ("Arquivo Estoque da empresa ["); empty: none
};
// In the check list's order.
const std::vector<TItemCaptura>& ItensCaptura();
// The items in the order a run takes them.
const QStringList& OrdemCaptura();
const TItemCaptura* ItemCaptura(const QString& item);
// "lg" + month + year of the period's start ("01/03/2026" -> "lg032026");
// empty for a text that is not a date.
QString TabelaLogCaptura(const QString& inicio);
// An item's packages with the log's named after the period ("lg" -> "lg032026").
QStringList PacotesDoItem(const TItemCaptura& item, const QString& tabelaLog);
// The item's notice ("Incorporando Log [lg032026]") and its message for a
// package without the company's rows ("Arquivo Estoque da empresa [LOJA01]
// está vazio !!!"; empty for the items that show none).
QString AvisoDoItem(const TItemCaptura& item, const QString& tabelaLog);
QString VazioDoItem(const TItemCaptura& item, const QString& tabelaLog, const QString& empresa);

// The check of the ticks: the messages in order and the items left ticked.
// `existe` answers whether a package ("venda.zip") lies in the local folder
// `pasta` (ending in "/").
struct TChecagemCaptura {
  QStringList Mensagens;
  QStringList Marcados;
};
TChecagemCaptura ChecarCaptura(const QStringList& marcados, const QString& pasta, const QString& tabelaLog,
                               const std::function<bool(const QString& pacote)>& existe);
