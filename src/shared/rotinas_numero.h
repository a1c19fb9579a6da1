#pragma once

#include <QString>

class RotinasNumero {
public:
};
