/*
 * Copies a movement document by reading its header and lines and inserting them again through the
 * movement routines, and looks up the party of an errata letter. The header goes in first with the
 * source's total, the lines follow while their live values are summed, and a last update puts the
 * recomputed total on the new header. The lookup is independent of the copy and only reads.
 */
#include "stock/dados/clonagem_movimento_dados.h"

#include <utility>
#include <vector>

#include "shared/carimbo_fiscal.h"
#include "stock/dados/consulta_dados.h"
#include "stock/dados/movimento_dados.h"
#include "stock/dados/rotinas_movimento.h"

// The company is taken from the source header, so a copy stays in the company of its original.
// `maquina` and `operador` are those of the caller, not of the source.
TClonagemMovimento ClonarMovimento(TRotinasMovimento& rot, const QString& tabela, const QString& tabelaItens,
                                   qint64 recno, const QString& numeroNovo, const QString& maquina,
                                   const QString& operador) {
  TConexao& c = rot.Conexao();
  TClonagemMovimento r;
  r.Numero = numeroNovo;
  TConsulta cab = AbrirConsulta(c, QStringLiteral("select * from ") + TMovimentoDados::TabelaSegura(tabela) +
                                       QStringLiteral(" where recno=:r"),
                                {{QStringLiteral("r"), recno}});
  if (cab.IsEmpty()) throw ErroBanco(QStringLiteral("o documento a clonar não foi encontrado"));
  const QString empresa = LerTexto(cab, QStringLiteral("empresa"));
  std::vector<std::pair<QString, QVariant>> h{{QStringLiteral("Empresa"), empresa},
                                              {QStringLiteral("maquina"), maquina},
                                              {QStringLiteral("operador"), operador},
                                              {QStringLiteral("numero"), numeroNovo}};
  // Only the columns named here are carried over from the header; any other keeps what the insert
  // gives it. The total copied here is provisional and is replaced at the end.
  for (const char* f : {"nf", "data", "tipo", "total", "descontototal", "cliente", "vendedor", "natureza", "comissao",
                        "vlcomissao", "placa", "observacao"})
    h.emplace_back(QString::fromLatin1(f), LerValor(cab, QString::fromLatin1(f)));
  const qint64 novo = rot.Inserir(tabela, h);
  // The lines are tied to their header by company and number, so the source's own number is used
  // here and not `numeroNovo`. Ordering by `recno` keeps them in their original sequence.
  TConsulta linhas = AbrirConsulta(c, QStringLiteral("select * from ") + TMovimentoDados::TabelaSegura(tabelaItens) +
                                          QStringLiteral(" where empresa=:e and numero=:n order by recno"),
                                   {{QStringLiteral("e"), empresa}, {QStringLiteral("n"), LerTexto(cab, QStringLiteral("numero"))}});
  double soma = 0;
  for (linhas.First(); !linhas.Eof(); linhas.Next()) {
    // A removed line is copied as removed and counts for nothing.
    if (LerTexto(linhas, QStringLiteral("tipo")) != QLatin1String("R"))
      soma += LerNumero(linhas, QStringLiteral("total")) + LerNumero(linhas, QStringLiteral("vlipi"));
    std::vector<std::pair<QString, QVariant>> l{{QStringLiteral("Empresa"), empresa},
                                                {QStringLiteral("maquina"), maquina},
                                                {QStringLiteral("numero"), numeroNovo}};
    for (const char* f : {"data", "total", "icms", "qtde", "ipi", "precovenda", "vlipi", "desconto", "vldesconto",
                          "acrescimo", "vlacrescimo", "comissao", "vlcomissao", "codigo", "SitTrib", "tipo", "descricao",
                          "CodigoFornecedor", "Unidade", "Detalhada", "Converte", "IcmsSubstituicao", "mva",
                          "LucroPresumido"})
      l.emplace_back(QString::fromLatin1(f), LerValor(linhas, QString::fromLatin1(f)));
    rot.Inserir(tabelaItens, l);
  }
  // With live lines of 100 plus 10 of IPI and 40 without IPI, a removed line of 50 and a discount
  // of 5, the total is 150 - 5 = 145.
  r.Total = soma - LerNumero(cab, QStringLiteral("descontototal"));
  // The total is known only after all lines are read, hence a second write to the header. The
  // stamp names the new row, whose total this statement changes.
  rot.Executar(QStringLiteral("update ") + TMovimentoDados::TabelaSegura(tabela) + QStringLiteral(" set total=:t where recno=:r"),
               {{QStringLiteral("t"), r.Total}, {QStringLiteral("r"), novo}},
               TCarimboFiscal::Registros(TMovimentoDados::TabelaSegura(tabela), {novo}));
  return r;
}

// The caption decides which register is searched, and that choice is returned in `Fornecedor` even
// when no row is found.
RegrasConversao::DestinatarioErrata DestinatarioDaErrata(TConexao& rede, const QString& legenda, const QString& cliente) {
  RegrasConversao::DestinatarioErrata d;
  d.Fornecedor = RegrasConversao::ErrataParaFornecedor(legenda);
  d.ClienteDocumento = cliente;
  // The table name is one of two fixed words, and the party's name is bound. If several rows share
  // the fantasy name, just one of them is used, with no order set between them.
  TConsulta q = AbrirConsulta(rede,
                              QStringLiteral("select * from ") + (d.Fornecedor ? QStringLiteral("fornec") : QStringLiteral("cliente")) +
                                  QStringLiteral(" where fantasia=:f limit 1"),
                              {{QStringLiteral("f"), cliente}});
  // `ClienteDocumento` is already filled, so the caller still has the name written on the document
  // while the address fields stay empty.
  if (q.IsEmpty()) return d;
  d.Nome = LerTexto(q, QStringLiteral("nome"));
  d.Fantasia = LerTexto(q, QStringLiteral("fantasia"));
  d.Logradouro = LerTexto(q, QStringLiteral("logradouro"));
  d.Endereco = LerTexto(q, QStringLiteral("endereco"));
  d.Numero = LerTexto(q, QStringLiteral("numero"));
  d.Bairro = LerTexto(q, QStringLiteral("bairro"));
  d.Cep = LerTexto(q, QStringLiteral("cep"));
  d.Cidade = LerTexto(q, QStringLiteral("cidade"));
  d.Estado = LerTexto(q, QStringLiteral("estado"));
  d.Cgc = LerTexto(q, QStringLiteral("cgc"));
  d.Inscricao = LerTexto(q, QStringLiteral("inscricaoestadual"));
  return d;
}
