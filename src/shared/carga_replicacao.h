// The manual load of data from the replication server, asked from the main
// menu and from the cashier utilities: the terminal must replicate, the
// server of the first `ipsincronia` row must answer and hold the program's
// data, and the user confirms; the load then copies the company's tables
// into this terminal's database and stamps `ultimacarga` in the terminal's
// own configuration (not replicated).
#pragma once

#include <QString>
#include <functional>

// `replica`: the terminal's replication flag ("1" when it replicates);
// `testar` probes a host (one try), `carga` runs the load (true when it ran).
void CargaServidorReplicacao(const QString& replica, const std::function<bool(const QString& host)>& testar,
                             const std::function<bool()>& carga);
