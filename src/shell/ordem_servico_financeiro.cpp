/*
 * Turns a ledger title into a service order: the service's product row is read first, then header
 * and line are written inside one RepetirEscrita call. The hub supplies the connection, date and
 * till number, and takes the order's number back.
 */
#include "shell/ordem_servico_financeiro.h"

#include "platform/aplicacao.h"
#include "shared/escrita_rede.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "stock/dados/rotinas_movimento.h"

bool EntradaGravaOrdemServicoFinanceiro(const QStringList& a) {
  if (!FormProceda) return false;
  TFormProceda& p = *FormProceda;
  // QStringList::value gives an empty string for a missing position, so a short argument list does
  // not fail here. The amount is position 3, between document and code.
  const QString empresa = a.value(0), cliente = a.value(1), documento = a.value(2), codigo = a.value(4),
                operador = a.value(5);
  const double valor = RotinasNumero::TextoParaValor(a.value(3));
  // Emptied before anything is read or written, so a failure from here on cannot leave an earlier
  // order's number behind.
  p.Documento.Text.clear();
  try {
    TConsulta s(&p.VarnelRede);
    s.SetSQL(QStringLiteral("select descricao,detalhada,iss,unidade,tributaria,classificacaofiscal,tipoproduto from "
                            "estoque where codigo=:c limit 1"));
    s.ParamByName(QStringLiteral("c")) = codigo;
    s.Open();
    if (s.Eof()) return false;
    // Only the first ten characters are parsed: "05/03/2024 14:30" gives 5 March 2024. Text that
    // is no valid date falls back to the system date.
    QDate hoje = QDate::fromString(p.DataDisplay.Text.left(10), QStringLiteral("dd/MM/yyyy"));
    if (!hoje.isValid()) hoje = QDate::currentDate();
    const QString caixa = p.NumeroCaixa.Text.trimmed();
    const QString numero = RepetirEscrita([&](EscritaRede& escrita) {
      TRotinasMovimento r(escrita, hoje, caixa);
      TCabecalhoGravacao c;
      c.Tabela = QStringLiteral("os");
      c.Especie = QStringLiteral("OS");
      c.Empresa = empresa;
      c.Maquina = caixa;
      c.Total = valor;
      c.Cliente = cliente;
      c.Operador = c.Vendedor = operador;
      c.Placa = documento;
      c.Tipo = QStringLiteral("0");
      // The header goes first because its number ties the line to the order.
      const QString numero = r.GravaCabecalho(c).Numero;
      TItemGravacao i;
      i.Codigo = codigo;
      i.Descricao = s.FieldByName(QStringLiteral("descricao")).AsString();
      i.Detalhada = s.FieldByName(QStringLiteral("detalhada")).AsString();
      i.Iss = s.FieldByName(QStringLiteral("iss")).AsFloat();
      i.Unidade = s.FieldByName(QStringLiteral("unidade")).AsString();
      i.SitTrib = s.FieldByName(QStringLiteral("tributaria")).AsString();
      i.ClassificacaoFiscal = s.FieldByName(QStringLiteral("classificacaofiscal")).AsString();
      i.Tipo = s.FieldByName(QStringLiteral("tipoproduto")).AsString();
      // With a quantity of one, unit price and total are both the title's amount: 150 is written
      // as 1 x 150.
      i.Qtde = 1;
      i.PrecoVenda = i.Total = valor;
      r.GravaItem(QStringLiteral("osdet"), empresa, numero, i, true, false);
      return numero;
    });
    // Reached only when the write returned without throwing.
    p.Documento.Text = numero;
  } catch (const ErroBanco& e) {
    MostrarMensagem(p.ApelidoUsuario.Text + QStringLiteral(", a ordem de serviço não foi gravada: ") + e.Mensagem,
                    kAtencao, QStringLiteral("OK"));
    return false;
  } catch (const EAbort&) {
    return false;  // told by the document counter
  }
  return true;
}
