// Cloning a product's raw-material kit (kitprima) into other companies:
// the product's rows of its own company copied, row by row, into each
// target company that stocks the product and the raw material, and whose
// kit of that product does not hold that raw material yet. One write: any
// failing statement undoes every row (throws ErroBanco).
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class EscritaRede;

struct TClonagemKit {
  QString Produto;       // the finished product (codigoproduto)
  QString Empresa;       // the kit's own company
  QStringList Empresas;  // the target companies
  QString EmpresaBaixa;  // the company the raw materials are written off from
};

// What a target lacked: the product itself (`Codigo` empty) or one raw
// material, in the company's stock.
struct TFaltaClonagem {
  QString Empresa;
  QString Codigo;
};

struct TResultadoClonagem {
  int Origem = 0;     // the kit's own rows
  int Inseridas = 0;  // rows written
  std::vector<TFaltaClonagem> Faltas;
};

TResultadoClonagem ClonarKitPrima(EscritaRede& escrita, const TClonagemKit& clonagem);
