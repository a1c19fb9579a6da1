// The paper of the drawn printer's next job, for a form printed on paper
// of its own (a short note, a long check-in sheet); the job after it takes
// the selected printer's paper again.
#pragma once

#include <QPageSize>

void PapelDoProximoTrabalho(const QPageSize& papel);
