#pragma once

#include <QString>

class RotinasTexto {
public:
};
