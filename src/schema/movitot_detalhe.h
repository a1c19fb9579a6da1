// The detail of the register's detailed receipts report: the report hangs
// this on both scrolls of its master query while it prints, and takes it
// off afterwards.
#pragma once

class TConsulta;

// Reopens `moviment` (scratch database) on the receipts of the payment
// description the master query `moviTot` is on, by group.
void MoviTotScroll(TConsulta& moviTot, TConsulta& moviment);
