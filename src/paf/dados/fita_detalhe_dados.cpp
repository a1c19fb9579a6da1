#include "paf/dados/fita_detalhe_dados.h"

#include "platform/banco.h"
#include "shared/escrita_rede.h"
#include "shared/texto_like.h"

const TFitaDetalheDados::TProdutoFita& TFitaDetalheDados::produto(const QString& codigo) {
  const auto achado = m_produtos.constFind(codigo);
  if (achado != m_produtos.cend()) return *achado;
  TProdutoFita p;
  // By code, then by supplier code: a row found by the supplier code wins.
  for (const QString& coluna : {QStringLiteral("codigo"), QStringLiteral("codigofornecedor")}) {
    TConsulta q(&m_conexao);
    q.SetSQL(QStringLiteral("select codigo, codigofornecedor, descricao, detalhada, unidade, tributaria from estoque "
                            "where ") +
             coluna + QStringLiteral(" = :codigo limit 0,1"));
    q.ParamByName(QStringLiteral("codigo")) = codigo;
    q.Open();
    if (q.Eof()) continue;
    p.Achado = true;
    p.PeloFornecedor = coluna == QLatin1String("codigofornecedor");
    p.Codigo = q.FieldByName(QStringLiteral("codigo")).AsString();
    p.CodigoFornecedor = q.FieldByName(QStringLiteral("codigofornecedor")).AsString();
    p.Descricao = q.FieldByName(QStringLiteral("descricao")).AsString();
    p.Detalhada = q.FieldByName(QStringLiteral("detalhada")).AsString();
    p.Unidade = q.FieldByName(QStringLiteral("unidade")).AsString();
    p.Tributaria = q.FieldByName(QStringLiteral("tributaria")).AsString();
  }
  return *m_produtos.insert(codigo, p);
}

TResultadoFitaPaf TFitaDetalheDados::Capturar(const QString& serie, const TCupomFitaPaf& cupom) {
  TResultadoFitaPaf r;
  TConsulta venda(&m_conexao);
  venda.SetSQL(QStringLiteral("select numero, tipo, empresa, cupomfiscal, data from venda where cupomfiscal = :coo "
                              "and observacao like :serie limit 0,1"));
  venda.ParamByName(QStringLiteral("coo")) = cupom.Coo;
  venda.ParamByName(QStringLiteral("serie")) = QLatin1Char('%') + EscaparLike(serie) + QLatin1Char('%');
  venda.Open();
  if (venda.Eof()) return r;
  const QString numero = venda.FieldByName(QStringLiteral("numero")).AsString();

  return RepetirTransacao(m_conexao, [&](TTransacao& transacao) {
    r = TResultadoFitaPaf{};
    // The sale's items are looked for inside the write: another terminal may
    // have rebuilt them meanwhile.
    TConsulta itens(&m_conexao);
    itens.SetSQL(QStringLiteral("select recno from vendadet where numero = :numero limit 0,1 for update"));
    itens.ParamByName(QStringLiteral("numero")) = numero;
    itens.Open();
    if (!itens.Eof()) return r;
    for (const TLancamentoFitaPaf& l : cupom.Lancamentos) {
      if (l.Cancelamento) {
        TConsulta apaga(&m_conexao);
        apaga.SetSQL(QStringLiteral("delete from vendadet where numero = :numero and classificacaofiscal = :item"));
        apaga.ParamByName(QStringLiteral("numero")) = numero;
        apaga.ParamByName(QStringLiteral("item")) = l.Numero;
        r.Cancelados += int(apaga.ExecSQL());
        transacao.Reter(apaga.TextoFinal());
        continue;
      }
      const TProdutoFita& p = produto(l.Codigo);
      if (!p.Achado) continue;
      TConsulta insere(&m_conexao);
      insere.SetSQL(QStringLiteral(
          "insert into vendadet (numero, codigo, codigofornecedor, tipo, descricao, detalhada, sittrib, unidade, data, "
          "empresa, classificacaofiscal, qtde, precovenda, total) values (:numero, :codigo, :fornecedor, :tipo, "
          ":descricao, :detalhada, :sittrib, :unidade, :data, :empresa, :item, :qtde, :preco, :total)"));
      insere.ParamByName(QStringLiteral("numero")) = numero;
      insere.ParamByName(QStringLiteral("codigo")) = p.PeloFornecedor ? p.Codigo : l.Codigo;
      insere.ParamByName(QStringLiteral("fornecedor")) = p.PeloFornecedor ? l.Codigo : p.CodigoFornecedor;
      insere.ParamByName(QStringLiteral("tipo")) = venda.FieldByName(QStringLiteral("tipo")).AsString();
      insere.ParamByName(QStringLiteral("descricao")) = p.Descricao;
      insere.ParamByName(QStringLiteral("detalhada")) = p.Detalhada;
      insere.ParamByName(QStringLiteral("sittrib")) = p.Tributaria;
      insere.ParamByName(QStringLiteral("unidade")) = p.Unidade;
      insere.ParamByName(QStringLiteral("data")) = venda.FieldByName(QStringLiteral("data")).AsDate();
      insere.ParamByName(QStringLiteral("empresa")) = venda.FieldByName(QStringLiteral("empresa")).AsString();
      insere.ParamByName(QStringLiteral("item")) = l.Numero;
      insere.ParamByName(QStringLiteral("qtde")) = l.Quantidade;
      insere.ParamByName(QStringLiteral("preco")) = l.Unitario;
      insere.ParamByName(QStringLiteral("total")) = l.Total;
      ExecutarCarimbando(m_conexao, insere.TextoFinal(), TCarimboFiscal::Inseridos(QStringLiteral("vendadet")));
      ++r.Inseridos;
    }
    r.Capturado = true;
    return r;
  });
}
