#include "payment/dados/relatorios_caixa_dados.h"

#include <QHash>
#include <algorithm>
#include <functional>

#include "platform/banco.h"
#include "shared/dados/nucleo.h"


namespace {

// The fields of a query by name, looked up once per query.
class TLeitorRelCaixa {
public:
  explicit TLeitorRelCaixa(const TConsulta& q) : m_q(q) {
    const QStringList nomes = q.FieldNames();
    for (int i = 0; i < nomes.size(); ++i) m_indices.insert(nomes[i].toLower(), i);
  }
  QString s(const char* campo) const {
    const int i = indice(campo);
    return i < 0 ? QString() : m_q.Fields(i).AsString();
  }
  double d(const char* campo) const {
    const int i = indice(campo);
    return i < 0 || m_q.Fields(i).IsNull() ? 0.0 : m_q.Fields(i).AsFloat();
  }
  QDate data(const char* campo) const {
    const int i = indice(campo);
    return i < 0 || m_q.Fields(i).IsNull() ? QDate() : m_q.Fields(i).AsDate();
  }

private:
  // Field names come as literals: each literal is looked up by name once,
  // then found by its address.
  int indice(const char* campo) const {
    auto i = m_porEndereco.constFind(campo);
    if (i == m_porEndereco.cend()) i = m_porEndereco.insert(campo, m_indices.value(QString::fromLatin1(campo), -1));
    return *i;
  }
  const TConsulta& m_q;
  QHash<QString, int> m_indices;
  mutable QHash<const char*, int> m_porEndereco;
};

// Opens a read; a table the installation never created (a module not in
// use) is created from its declaration and the read runs again.
void abrirRelCaixa(TConsulta& q, const QStringList& tabelas) {
  try {
    q.Open();
  } catch (const ErroBanco& e) {
    if (e.Codigo != CodigoErro::TabelaInexistente || !NucleoDados) throw;
    for (const QString& t : tabelas) NucleoDados->RecriarTabela(t, nullptr);
    q.Open();
  }
}

RelatorioCaixa::TItemLido itemRelCaixa(const TLeitorRelCaixa& l) {
  RelatorioCaixa::TItemLido i;
  i.Numero = l.s("numero");
  i.Maquina = l.s("maquina");
  i.Tipo = l.s("tipo");
  i.Empresa = l.s("empresa");
  i.Codigo = l.s("codigo");
  i.Descricao = l.s("descricao");
  i.CodigoFornecedor = l.s("codigofornecedor");
  i.Qtde = l.d("qtde");
  i.PrecoVenda = l.d("precovenda");
  i.VlDesconto = l.d("vldesconto");
  i.VlAcrescimo = l.d("vlacrescimo");
  i.Total = l.d("total");
  i.LucroPresumido = l.d("lucropresumido");
  i.TipoProduto = l.s("tipoproduto");
  i.Fornecedor = l.s("fornecedor");
  return i;
}

RelatorioCaixa::TDocumentoLido documentoRelCaixa(const TLeitorRelCaixa& l) {
  RelatorioCaixa::TDocumentoLido v;
  v.Numero = l.s("numero");
  v.Maquina = l.s("maquina");
  v.Tipo = l.s("tipo");
  v.Cliente = l.s("cliente");
  v.CupomFiscal = l.s("cupomfiscal");
  v.Vendedor = l.s("vendedor");
  v.Empresa = l.s("empresa");
  v.Placa = l.s("placa");
  v.Observacao = l.s("observacao");
  v.Data = l.data("data");
  v.DescontoTotal = l.d("descontototal");
  v.Total = l.d("total");
  return v;
}

QString chaveDocumentoRelCaixa(const QString& empresa, const QString& numero) {
  return empresa.toUpper() + QLatin1Char('\n') + numero.toUpper();
}

// The product's type and manufacturer beside each item (the first product
// row of the code and company, as a look-up by key would find).
const char* const kProdutoRelCaixa =
    ",(select e.tipoproduto from estoque e where e.codigo=d.codigo and e.empresa=d.empresa limit 1) as tipoproduto"
    ",(select e.fornecedor from estoque e where e.codigo=d.codigo and e.empresa=d.empresa limit 1) as fornecedor";

// The items of the documents a condition picks, attached to them by company
// and number (two headers of one number share the items, as each read its own).
void anexarItensRelCaixa(TConexao& rede, const QString& cabecalho, const QString& itens, const QString& condicao,
                         const QVariantMap& parametros, std::vector<RelatorioCaixa::TDocumentoLido>& documentos) {
  TConsulta q(&rede);
  q.SetSQL(QStringLiteral("select d.numero,d.maquina,d.tipo,d.empresa,d.codigo,d.descricao,d.codigofornecedor,"
                          "d.qtde,d.precovenda,d.vldesconto,d.vlacrescimo,d.total,d.lucropresumido") +
           QString::fromLatin1(kProdutoRelCaixa) + QStringLiteral(" from ") + itens +
           QStringLiteral(" d join (select distinct numero,empresa from ") + cabecalho + QStringLiteral(" where ") +
           condicao + QStringLiteral(") h on d.numero=h.numero and d.empresa=h.empresa where d.tipo<>'X' "
                                     "order by d.recno"));
  for (auto i = parametros.cbegin(); i != parametros.cend(); ++i) q.ParamByName(i.key()) = i.value();
  abrirRelCaixa(q, {itens, QStringLiteral("estoque")});
  QHash<QString, std::vector<RelatorioCaixa::TItemLido>> porDocumento;
  const TLeitorRelCaixa l(q);
  for (q.First(); !q.Eof(); q.Next()) {
    RelatorioCaixa::TItemLido item = itemRelCaixa(l);
    porDocumento[chaveDocumentoRelCaixa(item.Empresa, item.Numero)].push_back(std::move(item));
  }
  for (RelatorioCaixa::TDocumentoLido& d : documentos) d.Itens = porDocumento.value(chaveDocumentoRelCaixa(d.Empresa, d.Numero));
}

// The conditions of the closing's documents: company and user only when given.
QString condicaoDocumentosRelCaixa(const QString& empresa, const QString& usuario, QVariantMap& parametros,
                                   const QDate& inicio, const QDate& fim) {
  QString c = QStringLiteral("Data>=:inicio and Data<=:fim");
  parametros[QStringLiteral("inicio")] = inicio;
  parametros[QStringLiteral("fim")] = fim;
  if (!empresa.trimmed().isEmpty()) {
    c += QStringLiteral(" and empresa=:empresa");
    parametros[QStringLiteral("empresa")] = empresa.trimmed();
  }
  if (!usuario.trimmed().isEmpty()) {
    c += QStringLiteral(" and operador=:usuario");
    parametros[QStringLiteral("usuario")] = usuario.trimmed();
  }
  return c;
}

std::vector<RelatorioCaixa::TCaixaLida> lerCaixaRelCaixa(TConsulta& q) {
  abrirRelCaixa(q, {QStringLiteral("caixa")});
  std::vector<RelatorioCaixa::TCaixaLida> linhas;
  linhas.reserve(size_t(q.RecordCount()));
  const TLeitorRelCaixa l(q);
  for (q.First(); !q.Eof(); q.Next()) {
    RelatorioCaixa::TCaixaLida c;
    c.Empresa = l.s("empresa");
    c.Documento = l.s("documento");
    c.NumeroDocumento = l.s("numerodocumento");
    c.Operador = l.s("operador");
    c.NumeroCaixa = l.s("numerocaixa");
    c.FormaPagamento = l.s("formapagamento");
    c.Vendedor = l.s("vendedor");
    c.Cliente = l.s("cliente");
    c.Valor = l.d("valor");
    c.Desconto = l.d("desconto");
    c.DataEmissao = l.data("dataemissao");
    linhas.push_back(std::move(c));
  }
  return linhas;
}

const char* const kColunasCaixaRelCaixa =
    "select empresa,documento,numerodocumento,operador,numerocaixa,formapagamento,vendedor,cliente,valor,desconto,"
    "dataemissao from caixa";

}  // namespace

std::vector<RelatorioCaixa::TCaixaLida> TRelatoriosCaixaDados::CaixaFechamento(const QString& empresa, const QDateTime& inicio,
                                                               const QDateTime& fim, bool porHora) {
  TConsulta q(&m_rede);
  const QString coluna = porHora ? QStringLiteral("DataHoraEmissao") : QStringLiteral("DataEmissao");
  QString sql = QString::fromLatin1(kColunasCaixaRelCaixa) + QStringLiteral(" where ") + coluna +
                QStringLiteral(">=:inicio");
  if (!empresa.trimmed().isEmpty()) sql += QStringLiteral(" and empresa=:empresa");
  sql += QStringLiteral(" and ") + coluna + QStringLiteral("<=:fim order by ") + coluna + QStringLiteral(",Documento");
  q.SetSQL(sql);
  if (porHora) {
    q.ParamByName(QStringLiteral("inicio")) = inicio;
    q.ParamByName(QStringLiteral("fim")) = fim;
  } else {
    q.ParamByName(QStringLiteral("inicio")) = inicio.date();
    q.ParamByName(QStringLiteral("fim")) = fim.date();
  }
  if (!empresa.trimmed().isEmpty()) q.ParamByName(QStringLiteral("empresa")) = empresa.trimmed();
  return lerCaixaRelCaixa(q);
}

std::vector<RelatorioCaixa::TCaixaLida> TRelatoriosCaixaDados::CaixaPeriodo(const TFiltroCaixa& f) {
  QStringList condicoes;
  QVariantMap parametros;
  const auto condicao = [&](bool dado, const char* texto, const char* nome, const QVariant& valor) {
    if (!dado) return;
    condicoes << QString::fromLatin1(texto);
    parametros[QString::fromLatin1(nome)] = valor;
  };
  condicao(f.Inicio.has_value(), "dataemissao>=:inicio", "inicio", f.Inicio.value_or(QDate()));
  condicao(f.Fim.has_value(), "dataemissao<=:fim", "fim", f.Fim.value_or(QDate()));
  condicao(!f.Empresa.isEmpty(), "empresa=:empresa", "empresa", f.Empresa);
  condicao(!f.Caixa.isEmpty(), "NumeroCaixa=:caixa", "caixa", f.Caixa);
  condicao(!f.Usuario.isEmpty(), "Operador=:usuario", "usuario", f.Usuario);
  TConsulta q(&m_rede);
  q.SetSQL(QString::fromLatin1(kColunasCaixaRelCaixa) +
           (condicoes.isEmpty() ? QString() : QStringLiteral(" where ") + condicoes.join(QStringLiteral(" and "))) +
           QStringLiteral(" order by recno"));
  for (auto i = parametros.cbegin(); i != parametros.cend(); ++i) q.ParamByName(i.key()) = i.value();
  return lerCaixaRelCaixa(q);
}

std::vector<RelatorioCaixa::TDocumentoLido> TRelatoriosCaixaDados::VendasFechamento(const QString& empresa, const QString& usuario,
                                                                    const QDate& inicio, const QDate& fim) {
  QVariantMap parametros;
  const QString condicao = QStringLiteral("Tipo in ('1','7','E') and ") +
                           condicaoDocumentosRelCaixa(empresa, usuario, parametros, inicio, fim);
  TConsulta q(&m_rede);
  q.SetSQL(QStringLiteral("select numero,maquina,tipo,cliente,data,descontototal,total,cupomfiscal,vendedor,empresa,"
                          "placa from venda where ") +
           condicao + QStringLiteral(" order by Data,Numero"));
  for (auto i = parametros.cbegin(); i != parametros.cend(); ++i) q.ParamByName(i.key()) = i.value();
  abrirRelCaixa(q, {QStringLiteral("venda")});
  std::vector<RelatorioCaixa::TDocumentoLido> vendas;
  vendas.reserve(size_t(q.RecordCount()));
  const TLeitorRelCaixa l(q);
  for (q.First(); !q.Eof(); q.Next()) vendas.push_back(documentoRelCaixa(l));
  if (!vendas.empty())
    anexarItensRelCaixa(m_rede, QStringLiteral("venda"), QStringLiteral("vendadet"), condicao, parametros, vendas);
  return vendas;
}

std::vector<RelatorioCaixa::TDocumentoLido> TRelatoriosCaixaDados::OrdensPagas(const QString& empresa, const QString& usuario,
                                                               const QDate& inicio, const QDate& fim, bool itens) {
  QVariantMap parametros;
  // Paid: a ledger title of the company whose document begins with the
  // order's number, or with its invoice when it has one.
  const QString condicao =
      QStringLiteral("Tipo='0' and ") + condicaoDocumentosRelCaixa(empresa, usuario, parametros, inicio, fim) +
      QStringLiteral(" and exists (select 1 from recpag r where r.empresa=os.empresa and (r.documento like "
                     "concat(os.numero,'%') or (coalesce(os.nf,'')<>'' and r.documento like concat(os.nf,'%'))))");
  TConsulta q(&m_rede);
  q.SetSQL(QStringLiteral("select numero,maquina,tipo,cliente,data,descontototal,total,cupomfiscal,vendedor,empresa "
                          "from os where ") +
           condicao + QStringLiteral(" order by Data,Numero"));
  for (auto i = parametros.cbegin(); i != parametros.cend(); ++i) q.ParamByName(i.key()) = i.value();
  abrirRelCaixa(q, {QStringLiteral("os"), QStringLiteral("recpag")});
  std::vector<RelatorioCaixa::TDocumentoLido> ordens;
  const TLeitorRelCaixa l(q);
  for (q.First(); !q.Eof(); q.Next()) ordens.push_back(documentoRelCaixa(l));
  if (itens && !ordens.empty())
    anexarItensRelCaixa(m_rede, QStringLiteral("os"), QStringLiteral("osdet"), condicao, parametros, ordens);
  return ordens;
}

std::vector<RelatorioCaixa::TDocumentoLido> TRelatoriosCaixaDados::VendasPeriodo(const QDate& inicio, const QDate& fim) {
  TConsulta q(&m_rede);
  q.SetSQL(QStringLiteral("select numero,maquina,empresa,tipo,descontototal,total,cliente,vendedor,data,observacao "
                          "from venda where data>=:inicio and data<=:fim order by data,recno"));
  q.ParamByName(QStringLiteral("inicio")) = inicio;
  q.ParamByName(QStringLiteral("fim")) = fim;
  abrirRelCaixa(q, {QStringLiteral("venda")});
  std::vector<RelatorioCaixa::TDocumentoLido> vendas;
  vendas.reserve(size_t(q.RecordCount()));
  const TLeitorRelCaixa l(q);
  for (q.First(); !q.Eof(); q.Next()) vendas.push_back(documentoRelCaixa(l));
  return vendas;
}

std::vector<RelatorioCaixa::TTituloLido> TRelatoriosCaixaDados::TitulosPeriodo(const QDate& inicio, const QDate& fim) {
  TConsulta q(&m_rede);
  q.SetSQL(QStringLiteral("select empresa,documento,anexado,maquina,tipo,formapagamento,valorprevisto,cliente,"
                          "datadocumento,datavencimento from recpag where DataDocumento>=:inicio and "
                          "DataDocumento<=:fim order by DataDocumento,recno"));
  q.ParamByName(QStringLiteral("inicio")) = inicio;
  q.ParamByName(QStringLiteral("fim")) = fim;
  abrirRelCaixa(q, {QStringLiteral("recpag")});
  std::vector<RelatorioCaixa::TTituloLido> titulos;
  const TLeitorRelCaixa l(q);
  for (q.First(); !q.Eof(); q.Next()) {
    RelatorioCaixa::TTituloLido t;
    t.Empresa = l.s("empresa");
    t.Documento = l.s("documento");
    t.Anexado = l.s("anexado");
    t.Maquina = l.s("maquina");
    t.Tipo = l.s("tipo");
    t.FormaPagamento = l.s("formapagamento");
    t.Cliente = l.s("cliente");
    t.ValorPrevisto = l.d("valorprevisto");
    t.DataDocumento = l.data("datadocumento");
    t.DataVencimento = l.data("datavencimento");
    titulos.push_back(std::move(t));
  }
  return titulos;
}

namespace {

// Rows written per statement: a few statements for a month of rows.
constexpr int kLoteRelCaixa = 1000;

// Writes `n` rows in statements of `kLoteRelCaixa` rows, each row's values
// appended by `linha` straight to the statement's bytes.
void gravarEmLotesRelCaixa(TConexao& tmp, const char* cabecalho, size_t n,
                           const std::function<void(QByteArray&, size_t)>& linha) {
  QByteArray sql;
  for (size_t inicio = 0; inicio < n; inicio += kLoteRelCaixa) {
    sql = cabecalho;
    const size_t fim = std::min(n, inicio + kLoteRelCaixa);
    for (size_t i = inicio; i < fim; ++i) {
      sql += i > inicio ? ",(" : "(";
      linha(sql, i);
      sql += ')';
    }
    tmp.ExecutarLatin1(sql);
  }
}

}  // namespace

void GravarFimDia(TConexao& tmp, const std::vector<RelatorioCaixa::TLinhaFimDia>& linhas) {
  TTransacao t(tmp);
  tmp.Executar(QStringLiteral("delete from fimdia"));
  gravarEmLotesRelCaixa(tmp,
                        "insert into fimdia (Tipo,Forma,Numero,Cliente,Vendedor,CupomFiscal,Codigo,Descricao,"
                        "CodigoFornecedor,Fornecedor,Totalizador,Valor,DescontoTotal,Total,PrecoVenda,Qtde,VlDesconto,"
                        "VlAcrescimo,TotalProdutos,Data) values ",
                        linhas.size(), [&linhas](QByteArray& sql, size_t i) {
                          const RelatorioCaixa::TLinhaFimDia& l = linhas[i];
                          for (const QString* t : {&l.Tipo, &l.Forma, &l.Numero, &l.Cliente, &l.Vendedor,
                                                   &l.CupomFiscal, &l.Codigo, &l.Descricao, &l.CodigoFornecedor,
                                                   &l.Fornecedor, &l.Totalizador}) {
                            AnexarTextoSql(sql, *t);
                            sql += ',';
                          }
                          for (double n : {l.Valor, l.DescontoTotal, l.Total, l.PrecoVenda, l.Qtde, l.VlDesconto,
                                           l.VlAcrescimo, l.TotalProdutos}) {
                            AnexarLiteralSql(sql, n);
                            sql += ',';
                          }
                          AnexarLiteralSql(sql, l.Data);
                        });
  t.Confirmar();
}

void GravarRecebimentos(TConexao& tmp, const RelatorioCaixa::TRecebimentos& r) {
  TTransacao t(tmp);
  tmp.Executar(QStringLiteral("delete from movitot"));
  tmp.Executar(QStringLiteral("delete from moviment"));
  gravarEmLotesRelCaixa(tmp, "insert into movitot (Descricao,ValorEntrada) values ", r.Grupos.size(),
                        [&r](QByteArray& sql, size_t i) {
                          AnexarTextoSql(sql, r.Grupos[i].Descricao);
                          sql += ',';
                          AnexarLiteralSql(sql, r.Grupos[i].ValorEntrada);
                        });
  gravarEmLotesRelCaixa(tmp, "insert into moviment (Descricao,Data,Nome,Grupo,ValorSaida,Desconto) values ",
                        r.Linhas.size(), [&r](QByteArray& sql, size_t i) {
                          const RelatorioCaixa::TLinhaRecebimento& l = r.Linhas[i];
                          AnexarTextoSql(sql, l.Descricao);
                          sql += ',';
                          AnexarLiteralSql(sql, l.Data);
                          sql += ',';
                          AnexarTextoSql(sql, l.Nome);
                          sql += ',';
                          AnexarTextoSql(sql, l.Grupo);
                          sql += ',';
                          AnexarLiteralSql(sql, l.ValorSaida);
                          sql += ',';
                          AnexarLiteralSql(sql, l.Desconto);
                        });
  t.Confirmar();
}
