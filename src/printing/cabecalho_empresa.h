// The company block of a printed document (`CabecalhoEmpresa`): the name,
// two text lines, the tax number and the logo of the document's company.
// With one company they are the hub's company texts and logo; in a group
// (`MultiEmpresa` "S") they come from the company's `empresa` row (its full
// name with the two note texts, else its legal name, address and
// "district Cep:... Tel.:...", else the hub's texts; its own logo when it
// has one), and the row's data is copied into the session's company fields.
#pragma once

#include <QPixmap>
#include <QString>

struct TCabecalhoImpresso {
  QString Nome, Linha1, Linha2, Cnpj;
  QPixmap Logo;
};

// `empresa` is the company's `empresa.Descricao` (the document's `EMPRESA`).
// A database failure is logged and the hub's block is given.
TCabecalhoImpresso CabecalhoEmpresa(const QString& empresa);
