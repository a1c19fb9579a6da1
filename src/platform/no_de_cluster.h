// Whether a connection's server is a node of a Galera cluster (asked once
// when the connection opens). Such a node keeps only InnoDB tables in step
// with the others, and the connection's statements wait for what the other
// nodes committed before them.
#pragma once

class TConexao;

// True while `conexao` is open on a node of a cluster.
bool NoDeCluster(const TConexao& conexao);
