// Reads and writes of the movement form's invoice button: the kind and unit
// weight of a line's product, the work tables of the invoice and the volume
// preset of the invoice header. Failures throw ErroBanco.
#pragma once

#include <QString>

#include "printing/regras/nota_movimento.h"

class TConexao;

// `estoque`.`tipoproduto` and `peso` of a product of a company.
TProdutoNotaMovimento LerProdutoNotaMovimento(TConexao& rede, const QString& codigo, const QString& empresa);
// `detalhe` and `servico` emptied and written with the document's lines.
void GravarItensNotaMovimento(TConexao& tmp, const TItensNotaMovimento& itens);
// The header entry's volumes (weights and quantity as plain number texts)
// and other expenses.
void PresetarVolumesNota(TConexao& local, double peso, double qtde, double outrasDespesas);
