// The Bematech MFD library (BemaMFD2) over the emulated printer: it reads a
// file downloaded from the detail memory (Bematech_FI_DownloadMFD) and writes
// the type-E records of the PAF-ECF file of the MFD. It asks the printer
// nothing. Return codes: 1 written, -1 the downloaded file cannot be read or
// is not a download of the detail memory, -2 invalid parameter, -3 the
// destination cannot be written.
#pragma once

// The type-E records between two dates ("dd/mm/yyyy" or "ddmmyyyy") of the
// download `origem`, written to `destino` (replaced). `comando` "2" selects
// by date, the only selection this library offers; `razaoSocial` and
// `endereco` name the software house in the file. The integers are reserved
// (0).
//
// Records, one a line, numbers zero-filled on the left and texts
// blank-filled on the right:
//   E01 fabrication number (20), additional memory letter (1), type (7),
//       brand (20), model (20), first date (8, yyyymmdd), last date (8)
//   E02 fabrication number (20), user CNPJ (14), user IE (14),
//       software house (40), its address (120)
//   E12 fabrication number (20), CRZ (6), CRO (6), first COO (6),
//       last COO (6), movement date (8), gross sale (14), grand total (18)
//   E13 fabrication number (20), CRZ (6), totaliser (7), amount (13)
int BemaGeraRegistrosTipoE(const char* origem, const char* destino, const char* dataInicial, const char* dataFinal,
                           const char* razaoSocial, const char* endereco, int reservado, const char* comando,
                           int r1, int r2, int r3, int r4, int r5, int r6, int r7, int r8, int r9, int r10, int r11,
                           int r12, int r13);
