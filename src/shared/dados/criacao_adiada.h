// The structure engine's table waiting to be created with its indexes
// (see the structure check): created now, if there is one.
#pragma once

#include <QString>

void ConcluirCriacaoAdiada();

// The storage engine every later creation of the table `tabela` names,
// with its table options ("Aria ROW_FORMAT=PAGE TRANSACTIONAL=1"); InnoDB
// when none was given.
void MotorNaCriacao(const QString& tabela, const QString& motor);
