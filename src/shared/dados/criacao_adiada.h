// The structure engine's table waiting to be created with its indexes
// (see the structure check): created now, if there is one.
#pragma once

void ConcluirCriacaoAdiada();
