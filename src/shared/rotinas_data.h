#pragma once

#include <QString>

class RotinasData {
public:
};
