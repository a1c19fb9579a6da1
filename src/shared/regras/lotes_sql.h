// Statements of many rows (a multi-row insert, a long "in (...)" list, a
// list of keys joined to a table) split into as few statements as the
// server takes: each statement stays under a size derived from the server's
// max_allowed_packet, so no statement is refused for its length and none is
// sent for a row that could ride in another. Pure rules: nothing here reads
// the server; the caller reads its setting once ("select
// @@max_allowed_packet", often beside another read it makes anyway).
#pragma once

#include <QtGlobal>
#include <functional>
#include <utility>
#include <vector>

// The size below which a statement is kept on a server whose
// max_allowed_packet is `pacote` bytes: half of it, to leave the statement's
// fixed parts and the client's own limit room, and at most 4 MB (a bigger
// statement saves no time and holds its text twice in memory). 0 or a
// setting that could not be read: 256 KB, under any server's setting.
// TamanhoLoteSql(16777216) == 4194304; TamanhoLoteSql(1048576) == 524288.
qsizetype TamanhoLoteSql(qint64 pacote);
// The size below which a statement queued for replication is kept: the
// queue holds each statement in a text column of 65,535 bytes, and a longer
// one would reach the remote server cut.
inline constexpr qsizetype kTamanhoLoteReplicado = 60 * 1024;

// The runs [inicio, fim) of `n` items, in order, whose texts (`tamanho(i)`
// characters each, separator included) add up to at most `tamanhoMaximo`;
// an item longer than that is a run of its own. No items, no runs.
// LotesSql(5, 10, [](size_t) { return 4; }) == {{0, 2}, {2, 4}, {4, 5}}.
std::vector<std::pair<size_t, size_t>> LotesSql(size_t n, qsizetype tamanhoMaximo,
                                                const std::function<qsizetype(size_t)>& tamanho);
