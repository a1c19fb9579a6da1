/*
 * Turns one line of a price list into a new `estoque` row or into price updates of the rows that
 * carry its barcode. Importar looks the barcode up first: an unknown one takes its code from
 * proximoCodigo and is inserted, a known one gets an update per price. The codes in use are read
 * at the first new product; from then on m_codigos and m_proximo carry the numbering in memory, so
 * an object kept for the whole import does not read them again.
 */
#include "verticals/dados/importacao_abcfarma_dados.h"

#include <QVariant>

#include "platform/banco.h"
#include "shared/escrita_rede.h"

TImportacaoAbcFarma::TImportacaoAbcFarma(TConexao& rede, const QString& empresa, bool multiEmpresa, bool atualizarCusto)
    : m_rede(rede), m_empresa(multiEmpresa ? empresa : QString()), m_multi(multiEmpresa), m_custo(atualizarCusto) {}

QString ProximoCodigoEstoque(TConexao& rede, const QString& empresa, bool multiEmpresa, QSet<QString>* lidos) {
  TConsulta q(&rede);
  q.SetSQL(multiEmpresa ? QStringLiteral("select codigo from estoque where empresa=:e and codigo>'0' order by codigo")
                        : QStringLiteral("select codigo from estoque where codigo>'0' order by codigo"));
  if (multiEmpresa) q.ParamByName(QStringLiteral("e")) = empresa;
  q.Open();
  QStringList codigos;
  for (; !q.Eof(); q.Next()) codigos << q.Fields(0).AsString();
  // Answers whether a candidate code is taken, and is handed to the caller so that it can go on
  // numbering without another read.
  const QSet<QString> existentes(codigos.begin(), codigos.end());
  if (lidos) *lidos = existentes;
  return ProximoCodigoProduto(codigos, [&existentes](const QString& c) { return existentes.contains(c); });
}

QString TImportacaoAbcFarma::proximoCodigo() {
  // The product codes above 0 in text order, read once.
  if (m_proximo.isEmpty()) m_proximo = ProximoCodigoEstoque(m_rede, m_empresa, m_multi, &m_codigos);
  // With m_proximo "00042" already in use and "00043" free, this returns "00043" and leaves
  // "00044" for the next call. Five digits is the least width, so 99999 is followed by 100000.
  QString codigo = m_proximo;
  while (m_codigos.contains(codigo)) codigo = QStringLiteral("%1").arg(codigo.toLongLong() + 1, 5, 10, QLatin1Char('0'));
  // Reserved before the insert runs, so the same object does not give the code out twice.
  m_codigos.insert(codigo);
  m_proximo = QStringLiteral("%1").arg(codigo.toLongLong() + 1, 5, 10, QLatin1Char('0'));
  return codigo;
}

bool TImportacaoAbcFarma::Importar(const TMedicamentoAbcFarma& m) {
  // A line without barcode matches nothing: it would otherwise update every
  // product that has none.
  if (m.Barra.isEmpty()) return false;
  const QString empresa = m_multi ? QStringLiteral(" and empresa=:e") : QString();
  TConsulta q(&m_rede);
  q.SetSQL(QStringLiteral("select 1 from estoque where codigofornecedor=:b") + empresa + QStringLiteral(" limit 1"));
  q.ParamByName(QStringLiteral("b")) = m.Barra;
  if (m_multi) q.ParamByName(QStringLiteral("e")) = m_empresa;
  q.Open();
  if (q.Eof()) {
    // Taken outside the lambda: however often the lambda runs, the product keeps this one code.
    const QString codigo = proximoCodigo();
    RepetirEscrita([&](EscritaRede& escrita) {
      TConsulta c(&escrita.Conexao());
      c.SetSQL(QStringLiteral("insert into estoque (empresa,codigo,codigofornecedor,descricao,detalhada,unidade,"
                              "tipoproduto,ativo,estoqueextra1,precocusto,precovenda) values "
                              "(:e,:c,:b,:d,:dd,'UND','Produto','S',:x,:pc,:pv)"));
      c.ParamByName(QStringLiteral("e")) = m_empresa;
      c.ParamByName(QStringLiteral("c")) = codigo;
      c.ParamByName(QStringLiteral("b")) = m.Barra;
      c.ParamByName(QStringLiteral("d")) = m.Descricao.left(80);
      c.ParamByName(QStringLiteral("dd")) = m.Descricao;
      c.ParamByName(QStringLiteral("x")) = m.Codigo;
      c.ParamByName(QStringLiteral("pc")) = m.Custo;
      c.ParamByName(QStringLiteral("pv")) = m.Venda;
      escrita.Executar(c, TCarimboFiscal::Inseridos(QStringLiteral("estoque")));
    });
    return true;
  }
  // No write is opened when neither price would be stored: with Venda 0 and Custo 5 it stops here
  // if m_custo is false and goes on if it is true.
  if (m.Venda <= 0 && !(m.Custo > 0 && m_custo)) return false;
  RepetirEscrita([&](EscritaRede& escrita) {
    // `coluna` is joined into the SQL as text, so it must be a name fixed in the code.
    auto atualizar = [&](const char* coluna, double valor) {
      TConsulta c(&escrita.Conexao());
      c.SetSQL(QStringLiteral("update estoque set %1=:v where codigofornecedor=:b").arg(QLatin1String(coluna)) + empresa);
      c.ParamByName(QStringLiteral("v")) = valor;
      c.ParamByName(QStringLiteral("b")) = m.Barra;
      if (m_multi) c.ParamByName(QStringLiteral("e")) = m_empresa;
      // The sale price is in the product's digest.
      TCarimboFiscal::Colunas chave{{QStringLiteral("codigofornecedor"), m.Barra}};
      if (m_multi) chave.emplace_back(QStringLiteral("empresa"), m_empresa);
      escrita.Executar(c, qstrcmp(coluna, "precovenda") == 0 ? TCarimboFiscal::Chave(QStringLiteral("estoque"), chave)
                                                              : TCarimboFiscal());
    };
    if (m.Venda > 0) atualizar("precovenda", m.Venda);
    if (m.Custo > 0 && m_custo) atualizar("precocusto", m.Custo);
  });
  // False means "not new", for a product just updated as for a line passed over.
  return false;
}
