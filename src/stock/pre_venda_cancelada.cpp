/*
 * Turns a pending counter pre-sale into a cancelled movement document inside one repeatable
 * network write. The pre-sale's header is read first, then the new document header is written,
 * because its number is needed for the item lines copied next. The pre-sale leaves the waiting
 * list last, and the new number is returned. An error at any step leaves the body before that
 * return.
 */
#include "stock/pre_venda_cancelada.h"

#include "platform/banco.h"
#include "shared/escrita_rede.h"
#include "shared/rotinas_numero.h"
#include "stock/dados/rotinas_movimento.h"
#include "stock/rotinas_estoque.h"

namespace {
// Reads the current row without testing for the end, so callers must make sure there is one.
QString textoCancelada(const TConsulta& q, const char* campo) { return q.FieldByName(QLatin1String(campo)).AsString(); }
double numeroCancelada(const TConsulta& q, const char* campo) { return q.FieldByName(QLatin1String(campo)).AsFloat(); }
}  // namespace

QString GravarPreVendaCancelada(const QString& empresa, const QString& numeroPreVenda, const QString& maquina,
                                const QString& operador, const QDate& hoje) {
  return RepetirEscrita([&](EscritaRede& escrita) {
    // The routines and records are built inside the body, so a repeated write starts from fresh
    // ones.
    TRotinasMovimento rotinas(escrita, hoje, maquina, ListasTipoAtuais());

    TConsulta pre(&escrita.Conexao());
    pre.SetSQL(QStringLiteral("select cliente,vendedor,total from transito where origem='B' and empresa=:empresa and "
                              "numero=:numero limit 0,1"));
    pre.ParamByName(QStringLiteral("empresa")) = empresa;
    pre.ParamByName(QStringLiteral("numero")) = numeroPreVenda;
    pre.Open();
    // Throwing here, before anything is written, keeps a pre-sale already taken off the list from
    // being recorded again.
    if (pre.Eof()) throw ErroBanco(QStringLiteral("a pré-venda ") + numeroPreVenda + QStringLiteral(" não está mais pendente"));

    TCabecalhoGravacao c;
    c.Empresa = empresa;
    c.Maquina = maquina;
    // The pre-sale's number is kept in this field as well as in the observation text below.
    c.Placa = numeroPreVenda;
    c.Cliente = textoCancelada(pre, "cliente");
    c.Operador = operador;
    c.Tipo = QStringLiteral("C");
    c.Especie = QStringLiteral("CV");
    c.Vendedor = textoCancelada(pre, "vendedor");
    c.Total = numeroCancelada(pre, "total");
    c.Observacao = QStringLiteral("Cancelamento de Pré-Venda:") + numeroPreVenda + QStringLiteral(" Empresa:") + empresa;
    const TLinhaGravada cabecalho = rotinas.GravaCabecalho(c);

    TConsulta itens(&escrita.Conexao());
    itens.SetSQL(QStringLiteral("select * from ittrans where empresa=:empresa and numero=:numero order by recno"));
    itens.ParamByName(QStringLiteral("empresa")) = empresa;
    itens.ParamByName(QStringLiteral("numero")) = numeroPreVenda;
    itens.Open();
    for (itens.First(); !itens.Eof(); itens.Next()) {
      TItemGravacao i;
      i.Codigo = textoCancelada(itens, "codigo");
      i.Tipo = QStringLiteral("C");
      i.Descricao = textoCancelada(itens, "descricao");
      i.CodigoFornecedor = textoCancelada(itens, "codigofornecedor");
      i.Detalhada = textoCancelada(itens, "detalhada");
      i.ClassificacaoFiscal = textoCancelada(itens, "classificacaofiscal");
      i.PrecoVenda = numeroCancelada(itens, "precovenda");
      i.Total = numeroCancelada(itens, "total");
      i.Qtde = numeroCancelada(itens, "qtde");
      i.SitTrib = textoCancelada(itens, "sittrib");
      i.Unidade = textoCancelada(itens, "unidade");
      // Holds the line's total as text, so it is set after i.Total.
      i.Totalizador = RotinasNumero::TextoGeral(i.Total);
      rotinas.GravaItem(QStringLiteral("vendadet"), textoCancelada(itens, "empresa"), cabecalho.Numero, i, false, true);
    }

    // Uses the same three conditions as the first read, so what is removed is the pre-sale just
    // recorded. It runs on the same write as the inserts.
    rotinas.Executar(QStringLiteral("delete from transito where origem='B' and empresa=:empresa and numero=:numero"),
                     {{QStringLiteral("empresa"), empresa}, {QStringLiteral("numero"), numeroPreVenda}});
    return cabecalho.Numero;
  });
}
