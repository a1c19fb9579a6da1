// Lookups, combo lists and record copying: the database conveniences that
// every screen uses. Values reach SQL escaped; table and column names are the
// program's own.
#pragma once

#include <QString>

#include "platform/banco.h"

class QComboBox;

// The result slots of `LocalizarCampos`, read right after the call.
extern QString CampoRetorno1, CampoRetorno2, CampoRetorno3, CampoRetorno4, CampoRetorno5, CampoRetorno6,
    CampoRetorno7, CampoRetorno8, CampoRetorno9, CampoRetorno10, CampoRetorno11, CampoRetorno12, CampoRetorno13,
    CampoRetorno14, CampoRetorno15;
// Slot i (1 to 15).
QString& CampoRetorno(int i);

// Reads up to fifteen columns (comma-separated) of one row into the slots and
// gives the first, trimmed, in `resultado`. `chave` is one column or two
// ("empresa;numero") with their values written the same way; a value with
// "%" compares with like; `extra` is a further condition. A failed statement
// leaves the result and every slot empty.
void LocalizarCampos(const QString& tabela, TConexao& conexao, const QString& chave, const QString& valor,
                     const QString& colunas, const QString& extra, QString& resultado);

// Opens `consulta` on the rows whose keys (up to three pairs,
// "K1;K2|K3" with "V1;V2|V3"; pairs with an empty value are left out) match,
// within `condicao`, followed by `cauda`. True when a row was found.
bool LocalizarFree(TConsulta& consulta, TConexao& conexao, const QString& tabela, const QString& chaves,
                   const QString& valores, const QString& colunas, const QString& condicao, const QString& cauda,
                   bool mostrarErro);

// Fills a combo box with the distinct values of a column (compared without
// regard to case), optionally clearing it first and starting with a blank item.
void PreencherCombo(QComboBox* combo, TConexao& conexao, const QString& tabela, const QString& coluna,
                    const QString& condicao, const QString& direcao, bool brancoPrimeiro, bool limpar);

// Duplicates the current row of a query in its own table (the query's Name),
// all columns but "recno". False when nothing was inserted.
bool CopiarRegistro(TConsulta& dados);
