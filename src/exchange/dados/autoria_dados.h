// Small reads and writes of the exchange window's boxes: the workstation's
// label sheet settings (local `configgrl`, its first row), and a message
// picked at random from `biblia`. Values are bound; failures throw ErroBanco.
#pragma once

#include <QString>
#include <functional>

#include "printing/regras/mala_direta_regras.h"

class TConexao;

// Stores the label settings in the workstation's settings row (a row is
// added when there is none).
void GravarConfigEtiqueta(TConexao& local, const RegrasMalaDireta::TConfigMalaDireta& c);

// The text of one `biblia` row, the row chosen by `sorteio(n)` (0 to n-1;
// by default a random draw); empty when the table has none.
QString MensagemAoAcaso(TConexao& rede, const std::function<int(int)>& sorteio = {});
