// A day of the shop at the register and in the back office, at the screen
// the test program is given, on a shop set up through its windows by keys
// (support/primeiro_dia.h): the program started on an empty folder, the
// emulated printer fresh from the factory, the TEF client answering from its
// folders.
#pragma once

#include "support/primeiro_dia.h"

class DiaDeLoja : public LojaDoDia {};
