// The register editor's small rules that need no window: the profile
// base's tree line of a row, the organizer's key and subject of a record,
// the follow-up note put before a curriculum's older notes, the kit filter
// fields that typing in one of them empties, and the caption after the
// filter is dropped. Nothing here raises.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// One profile-base row's line of the tree: five levels (type, short
// version, module, group, and the description with its record number as
// the leaf), each empty value written "vazio":
// "[Info]<4.50>(Estoque)|Vendas!&Nota #7^{7}".
struct TLinhaPerfil {
  QString Tipo, VersaoResumida, Modulo, Grupo, Descricao, Recno;
};
QString LinhaArvorePerfil(const TLinhaPerfil& linha);

// The record number a leaf of the tree names ("Nota #7" gives 7); 0 when
// the text holds none.
qint64 RecnoDaFolha(const QString& texto);
// The text of a node before " #" (a leaf's description), trimmed.
QString TextoDaFolha(const QString& texto);

// The organizer's key and subject of the current row of a table, read by
// `campo`; an empty key for a table without activities.
// "sindicatocomunicacao" recno 7 gives "Com=7[7]" and its `assunto`.
struct TChaveTessara {
  QString Chave, Assunto;
};
TChaveTessara ChaveTessara(const QString& tabela, const std::function<QString(const QString& campo)>& campo);

// A follow-up note stored before the older ones: "<date-time> <NICK> -
// text" + CR LF + the previous notes.
QString NotaDeAcompanhamento(const QString& agora, const QString& apelido, const QString& texto,
                             const QString& anteriores);

// The kit filter fields that typing in `campo` empties: the code empties
// the three others, the description only the code when it is filled, the
// group and the subgroup the three others. `preenchido` tells whether a
// field holds text.
QStringList FiltrosKitALimpar(const QString& campo, const std::function<bool(const QString& campo)>& preenchido);

// The caption after the filter is dropped: "Tabela de " + the dataset's
// name with each word capitalised + " - " + count + " Registro(s)".
QString LegendaSemFiltro(const QString& consulta, qint64 linhas);

// The e-mail list's file name: as typed when it holds ".txt", else with
// ".txt" added (blanks typed stay).
QString ArquivoListaEmail(const QString& digitado);
// A row's part of the e-mail list: each address that is not blank
// followed by ";" (the principal first).
QString EmailsDaLinha(const QString& principal, const QString& secundario);

// The profile base's completion share: done / total × 100 with thousands
// separators and two decimals ("25,00"); "0,00" when there is no row.
QString PercentualConclusao(qint64 feitos, qint64 total);
// The count of "info" rows under the editor's filter (empty: every row),
// of those whose documentation column is filled when `coluna` is given.
QString SqlConclusao(const QString& filtro, const QString& coluna = QString());
