// The print work table imptab (on the workstation's scratch database):
// emptied and filled with the side-by-side rows of a listing in one write.
#pragma once

#include <QString>
#include <array>
#include <vector>

class TConexao;

// Empties imptab and writes one row per entry, the four texts into
// CustoSecundario1 to CustoSecundario4; all or nothing (throws ErroBanco).
void GravarImpTab(TConexao& tmp, const std::vector<std::array<QString, 4>>& linhas);
