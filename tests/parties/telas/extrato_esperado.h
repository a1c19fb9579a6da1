// The statement of open debts as the raw printer must receive it, written
// from the statement's line table: 48-column lines, each followed by LF CR.
// Company "PADARIA PÃO QUENTE" at "RUA DAS FLORES, 10"; customer 15 MARIA;
// printed on 12/12/2026 at 10:30:00 with a 2% fine and 0.1% a day; titles
// of 100,00 due ten days earlier (103,00) and of 50,00 not yet due; credit
// limit 1.000,00, available 897,00.
#pragma once

inline const char* const kExtratoLinhas[] = {
    " ",
    " ",
    "               PADARIA PAO QUENTE",
    "               RUA DAS FLORES, 10",
    "  ==============================================",
    "      Extrato de Contas Pendentes de Cliente    ",
    "  ==============================================",
    "  Emissao : 12/12/2026      Hora  : 10:30:00",
    "  Cliente : 15 MARIA",
    "  Periodo:02/11/2026    a    20/11/2026",
    "  ==============================================",
    "    Nota           Emissao    Venct.     Valor  ",
    "  ==============================================",
    "  VN-00000123/12-F01  02/11/26 02/12/26   103,00",
    // A document number is printed whole; the amount moves to the next line.
    "  DOCUMENTO-MUITO-LONGO-123 20/11/26 13/12/26",
    "                                           50,00",
    "  ----------------------------------------------",
    "  Saldo Devedor...............:     153,00",
    "  Limite de Credito...........:   1.000,00",
    "                              --------------",
    "  Limite Disponivel...........:     897,00",
    "  ----------------------------------------------",
    "", "", "", "", "", "", "", "", "", "", "",
};

inline QByteArray ExtratoEsperado() {
  QByteArray b;
  for (const char* l : kExtratoLinhas) b += QByteArray(l) + "\n\r";
  return b;
}
