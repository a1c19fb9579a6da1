#include "fiscal_printer/desenvolvedor_paf.h"

const TDesenvolvedorPaf& DesenvolvedorPaf() {
  static const TDesenvolvedorPaf d{QStringLiteral("11222333000181"),
                                   QStringLiteral("111222333444"),
                                   QStringLiteral("9876543"),
                                   QStringLiteral("VARNEL SISTEMAS DE GESTAO LTDA"),
                                   QStringLiteral("VARNEL SISTEMAS"),
                                   QStringLiteral("RUA DAS FLORES, 100"),
                                   QStringLiteral("CENTRO"),
                                   QStringLiteral("30110-000"),
                                   QStringLiteral("BELO HORIZONTE"),
                                   QStringLiteral("MG"),
                                   QStringLiteral("(31) 3222-0000"),
                                   QStringLiteral("SUPORTE VARNEL"),
                                   QStringLiteral("5f4dcc3b5aa765d61d8327deb882cf99"),
                                   QStringLiteral("C++")};
  return d;
}
