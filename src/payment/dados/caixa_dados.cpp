/*
 * Checks whether a drawer already has its opening row in `caixa`, and turns a TLinhaCaixa into the
 * finished insert text that GravarLinhaCaixa hands to a network write. SqlInserir only builds text
 * and executes nothing, so a row reaches the table when that text is passed to
 * EscritaRede::Executar.
 */
#include "payment/dados/caixa_dados.h"

#include "shared/escrita_rede.h"
#include "shared/dados/nucleo.h"

bool TCaixaDados::ExisteAbertura(const QString& empresa, const QString& numeroCaixa, const QString& operador,
                                 const QDate& data) {
  TConsulta c(&m_conexao);
  c.SetSQL(QStringLiteral("select recno from caixa where Empresa=:empresa and NumeroCaixa=:caixa and "
                          "Operador=:operador and DataEmissao=:data and FormaPagamento=:codigo limit 0,1"));
  c.ParamByName(QStringLiteral("empresa")) = empresa;
  c.ParamByName(QStringLiteral("caixa")) = numeroCaixa;
  c.ParamByName(QStringLiteral("operador")) = operador;
  c.ParamByName(QStringLiteral("data")) = data;
  c.ParamByName(QStringLiteral("codigo")) = CodigoCaixa::CaixaInicial;
  c.Open();
  // One matching row settles the question, which is why the select is limited to a single row and
  // its value is not read.
  return !c.Eof();
}

QString TCaixaDados::SqlInserir(const TLinhaCaixa& l) const {
  TConsulta c(&m_conexao);
  QString colunas = QStringLiteral("NumeroCaixa,NumeroDocumento,DataEmissao,Empresa,FormaPagamento,Cliente,Documento,"
                                   "Valor,Operador,DataHoraEmissao,Vendedor");
  QString valores = QStringLiteral(":caixa,:numero,:data,:empresa,:forma,:cliente,:documento,:valor,:operador,"
                                   ":datahora,:vendedor");
  // The column and its placeholder are added together, so both lists keep the same length and
  // order. Without a discount the insert does not name the column, and `:desconto` must not be
  // bound either.
  if (l.Desconto) {
    colunas += QStringLiteral(",Desconto");
    valores += QStringLiteral(",:desconto");
  }
  c.SetSQL(QStringLiteral("insert into caixa (") + colunas + QStringLiteral(") VALUES (") + valores +
           QLatin1Char(')'));
  if (l.Desconto) c.ParamByName(QStringLiteral("desconto")) = *l.Desconto;
  c.ParamByName(QStringLiteral("caixa")) = l.NumeroCaixa;
  c.ParamByName(QStringLiteral("numero")) = l.NumeroDocumento;
  // An invalid QDate is bound as an empty QVariant, so an unset date is passed as null;
  // DataHoraEmissao is treated the same way below.
  c.ParamByName(QStringLiteral("data")) = l.DataEmissao.isValid() ? QVariant(l.DataEmissao) : QVariant();
  c.ParamByName(QStringLiteral("empresa")) = l.Empresa;
  c.ParamByName(QStringLiteral("forma")) = l.FormaPagamento;
  c.ParamByName(QStringLiteral("cliente")) = l.Cliente;
  c.ParamByName(QStringLiteral("documento")) = l.Documento;
  c.ParamByName(QStringLiteral("valor")) = l.Valor;
  c.ParamByName(QStringLiteral("operador")) = l.Operador;
  c.ParamByName(QStringLiteral("datahora")) = l.DataHoraEmissao.isValid() ? QVariant(l.DataHoraEmissao) : QVariant();
  c.ParamByName(QStringLiteral("vendedor")) = l.Vendedor;
  return c.TextoFinal();
}

void GravarLinhaCaixa(const TLinhaCaixa& linha) {
  RepetirEscrita([&](EscritaRede& escrita) {
    escrita.Executar(TCaixaDados(escrita.Conexao()).SqlInserir(linha));
  });
}
