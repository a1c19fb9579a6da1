// The documents an NF-e refers to, kept per movement in `nfeconhecimento`:
// NF-e and CT-e keys, paper notes, producer notes and fiscal-printer
// coupons. Every statement binds its values; the writes are replicated.
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class TConexao;

struct TReferenciaNfe {
  qint64 Recno = 0;
  QString Numero, Empresa, Tipo, ChvAcesso, Serie, NumeroNf, Modelo, Uf, MesEmis, Cnpj, InscEstadual, NumEcf, NumCoo;
};

namespace NfeReferenciasDados {

// False when the table is missing (the screen creates it).
bool TabelaExiste(TConexao& rede);
// The rows of a movement, in the order they were added.
QList<TReferenciaNfe> Listar(TConexao& rede, const QString& empresa, const QString& numero);
// Whether any row of the movement is a coupon.
bool TemCupom(TConexao& rede, const QString& empresa, const QString& numero);
// A row of the company (of any movement) already holds the key, or the
// note number (each only when given).
bool JaInserida(TConexao& rede, const QString& empresa, const QString& chave, const QString& numeroNf);
// Adds one row; throws ErroBanco.
void Inserir(TConexao& rede, const TReferenciaNfe& r);
// The coupons of the sales of type 1 in the period (of the company when
// given) as "Cupom" rows of the movement, printer "001"; one write. Returns
// how many were added.
int InserirCuponsDoPeriodo(TConexao& rede, const QString& empresa, const QString& numero, const QString& modelo,
                           const QDate& inicio, const QDate& fim);
// Removes one row.
void Excluir(TConexao& rede, qint64 recno);

}  // namespace NfeReferenciasDados
