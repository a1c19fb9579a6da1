/*
 * Reads the drawer rows that a withdrawal is judged on and writes the withdrawal itself. The read
 * is a plain query on the caller's connection, while the write runs inside `RepetirEscrita`, which
 * supplies the connection for both the cash row and the optional ledger titles. The document
 * numbers drawn on the way are handed back to the caller.
 */
#include "payment/dados/saida_dinheiro_dados.h"

#include "payment/dados/caixa_dados.h"
#include "shared/dados/nucleo.h"
#include "shared/escrita_rede.h"

std::vector<RegrasSaidaDinheiro::TLinhaGaveta> LerGavetaOperador(TConexao& conexao, const QString& empresa,
                                                                 const QDate& data, const QString& operador,
                                                                 const QString& numeroCaixa) {
  TConsulta c(&conexao);
  c.SetSQL(QStringLiteral("select vendedor,formapagamento,valor from caixa where ") +
           (empresa.isEmpty() ? QString() : QStringLiteral("Empresa=:empresa and ")) +
           QStringLiteral("DataEmissao=:data and operador=:operador and (NumeroCaixa=:caixa or NumeroCaixa is null)"));
  // Bound only when the condition was put into the text above, as otherwise the statement has no
  // such parameter.
  if (!empresa.isEmpty()) c.ParamByName(QStringLiteral("empresa")) = empresa;
  c.ParamByName(QStringLiteral("data")) = data;
  c.ParamByName(QStringLiteral("operador")) = operador;
  c.ParamByName(QStringLiteral("caixa")) = numeroCaixa;
  c.Open();
  std::vector<RegrasSaidaDinheiro::TLinhaGaveta> linhas;
  // The row takes the form of payment before the seller, the reverse of the select's order, so the
  // indexes must follow any change to the column list.
  for (; !c.Eof(); c.Next())
    linhas.push_back({c.Fields(1).AsString(), c.Fields(0).AsString(), c.Fields(2).AsFloat()});
  return linhas;
}

TDocumentosSangria GravarRetirada(const TLinhaCaixa& linha, const std::optional<TTitulosSangria>& sangria) {
  return RepetirEscrita([&](EscritaRede& escrita) {
    escrita.Executar(TCaixaDados(escrita.Conexao()).SqlInserir(linha));
    // Created inside the callback, so each run starts with empty documents.
    TDocumentosSangria docs;
    if (sangria) {
      TConsulta titulo(&escrita.Conexao());
      // One statement serves both titles. `:data` fills issue, due and payment dates and `:valor`
      // both amounts, so a bleed of 200 is written as already settled for 200.
      titulo.SetSQL(QStringLiteral(
          "insert into recpag (Empresa,documento,datadocumento,datavencimento,DataPagamento,valorprevisto,valorreal,"
          "formapagamento,tipo,custosecundario,custoprincipal,historico,clienteconta,tipolancamento,"
          "DataHoraAtualizado,Operador,conciliado) VALUES (:empresa,:documento,:data,:data,:data,:valor,:valor,:forma,"
          ":tipo,'SANGRIA','SANGRIA',:historico,:conta,'DISTRIBUIDOR',:datahora,:operador,'SIM')"));
      const TTitulosSangria& s = *sangria;
      // Every parameter is set again on each call; only the number, type and account differ
      // between the two titles.
      const auto lancar = [&](const QString& tipo, const QString& conta) {
        const QString documento = NucleoDados->ProximoNumero(s.Empresa, QStringLiteral("DC"), QStringLiteral("recpag"));
        titulo.ParamByName(QStringLiteral("empresa")) = s.Empresa;
        titulo.ParamByName(QStringLiteral("documento")) = documento;
        titulo.ParamByName(QStringLiteral("data")) = s.Data;
        titulo.ParamByName(QStringLiteral("valor")) = s.Valor;
        titulo.ParamByName(QStringLiteral("forma")) = s.Forma;
        titulo.ParamByName(QStringLiteral("tipo")) = tipo;
        titulo.ParamByName(QStringLiteral("historico")) = s.Historico;
        titulo.ParamByName(QStringLiteral("conta")) = conta;
        // An invalid moment is bound as null.
        titulo.ParamByName(QStringLiteral("datahora")) = s.DataHora.isValid() ? QVariant(s.DataHora) : QVariant();
        titulo.ParamByName(QStringLiteral("operador")) = s.Operador;
        escrita.Executar(titulo);
        return documento;
      };
      docs.Saida = lancar(QStringLiteral("3"), s.ContaVendas);
      docs.Entrada = lancar(QStringLiteral("4"), s.ContaSangria);
    }
    return docs;
  });
}
