// The system-wide keyboard and mouse block and the hidden mouse cursor of
// Windows (BlockInput, ShowCursor). A desktop here offers no such block to a
// program: the stand-in holds back every keyboard and mouse event that
// reaches this program and hides the cursor over its windows; other programs
// keep their input.
#pragma once

// On: input to this program is held back and the cursor hidden. Off: the
// input that arrived in the meantime is discarded, then input flows again
// and the cursor shows.
void BloquearEntradaSistema(bool bloquear);
bool EntradaSistemaBloqueada();
