#include "stock/dados/faturamento_dados.h"

#include "shared/carimbo_fiscal.h"
#include "stock/dados/movimento_dados.h"

namespace {
QString textoFat(const TConsulta& q, const char* campo) {
  return q.FieldByName(QString::fromLatin1(campo)).AsString().trimmed();
}
double numeroFat(const TConsulta& q, const char* campo) { return q.FieldByName(QString::fromLatin1(campo)).AsFloat(); }
}  // namespace

void TFaturamentoDados::Executar(const QString& sql, const QMap<QString, QVariant>& valores,
                                 const TCarimboFiscal& carimbo) {
  TConsulta q(&m_conexao);
  q.SetSQL(sql);
  for (auto it = valores.cbegin(); it != valores.cend(); ++it) q.ParamByName(it.key()) = it.value();
  EscreverConsulta(m_conexao, m_escrever, q, carimbo);
}

QList<TProdutoFormula> TFaturamentoDados::ProdutosDasLinhas(const QString& tabelaItens, const QString& empresa,
                                                            const QString& numero) {
  const QString tabela = TMovimentoDados::TabelaSegura(tabelaItens);
  TConsulta linhas = Abrir(QStringLiteral("select codigo,empresa from ") + tabela +
                               QStringLiteral(" where numero=:n and empresa=:e order by recno"),
                           {{"n", numero}, {"e", empresa}});
  QList<TProdutoFormula> produtos;
  for (; !linhas.Eof(); linhas.Next()) {
    TConsulta q = Abrir(QStringLiteral("select precocompra,precovenda,precocusto,custooperacional,custofrete,"
                                       "comissaoproduto,creditoicms,debitoicms,impostos,ipi,margemlucro,"
                                       "margemlucrorevenda,customedio,PrecoVendaAntigo from estoque "
                                       "where codigo=:c and empresa=:e"),
                        {{"c", textoFat(linhas, "codigo")}, {"e", textoFat(linhas, "empresa")}});
    if (q.IsEmpty()) continue;
    TProdutoFormula p;
    p.Codigo = textoFat(linhas, "codigo");
    p.Empresa = textoFat(linhas, "empresa");
    RegrasFormulaPreco::TValoresPreco& v = p.Valores;
    v.PrecoCompra = numeroFat(q, "precocompra");
    v.PrecoVenda = numeroFat(q, "precovenda");
    v.PrecoCusto = numeroFat(q, "precocusto");
    v.CustoOperacional = numeroFat(q, "custooperacional");
    v.CustoFrete = numeroFat(q, "custofrete");
    v.ComissaoProduto = numeroFat(q, "comissaoproduto");
    v.CreditoIcms = numeroFat(q, "creditoicms");
    v.DebitoIcms = numeroFat(q, "debitoicms");
    v.Impostos = numeroFat(q, "impostos");
    v.Ipi = numeroFat(q, "ipi");
    v.MargemLucro = numeroFat(q, "margemlucro");
    v.MargemLucroRevenda = numeroFat(q, "margemlucrorevenda");
    v.CustoMedio = numeroFat(q, "customedio");
    p.PrecoVendaAntigo = numeroFat(q, "PrecoVendaAntigo");
    produtos << p;
  }
  return produtos;
}

void TFaturamentoDados::GravarPrecos(const TProdutoFormula& p, const RegrasFaturamento::TPrecosFormula& precos) {
  const QString chave = QStringLiteral(" where codigo=:c and empresa=:e");
  const auto gravar = [&](const char* coluna, double valor) {
    // The sale price is in the product's digest.
    Executar(QStringLiteral("update estoque set ") + QLatin1String(coluna) + QStringLiteral("=:v") + chave,
             {{"v", valor}, {"c", p.Codigo}, {"e", p.Empresa}},
             qstrcmp(coluna, "precovenda") == 0
                 ? TCarimboFiscal::Chave(QStringLiteral("estoque"),
                                         {{QStringLiteral("codigo"), p.Codigo}, {QStringLiteral("empresa"), p.Empresa}})
                 : TCarimboFiscal());
  };
  if (precos.GuardarAntigo)
    Executar(QStringLiteral("update estoque set precovendaantigo=precovenda") + chave, {{"c", p.Codigo}, {"e", p.Empresa}});
  if (precos.Venda) gravar("precovenda", *precos.Venda);
  if (precos.Revenda) gravar("precorevenda", *precos.Revenda);
  if (precos.Promocao) gravar("precopromocao", *precos.Promocao);
  if (precos.PromocaoRevenda) gravar("precopromocaorevenda", *precos.PromocaoRevenda);
}

void TFaturamentoDados::LancarFrete(const TFretePagar& f) {
  const bool pago = f.Pagamento.isValid();
  Executar(QStringLiteral("insert into recpag (Empresa,documento,datavencimento,DataPagamento,valorprevisto,ValorReal,"
                          "numerodocumento,formapagamento,clienteconta,tipo,custosecundario,custoprincipal,historico,"
                          "datadocumento,cliente,tipolancamento,conciliado) values (:empresa,:documento,:vencimento,"
                          ":pagamento,:valor,:real,:cheque,:forma,:conta,:tipo,:secundario,:principal,:historico,"
                          ":hoje,:cliente,'NORMAL',:conciliado)"),
           {{"empresa", f.Empresa},
            {"documento", f.Documento + QStringLiteral("-FR")},
            {"vencimento", f.Vencimento.isValid() ? QVariant(f.Vencimento) : QVariant()},
            {"pagamento", pago ? QVariant(f.Pagamento) : QVariant()},
            {"valor", f.Valor},
            {"real", pago ? QVariant(f.Valor) : QVariant()},
            {"cheque", f.Cheque},
            {"forma", f.Forma},
            {"conta", f.Conta},
            {"tipo", pago ? QStringLiteral("3") : QStringLiteral("1")},
            {"secundario", f.Secundario},
            {"principal", f.Principal},
            {"historico", f.Historico},
            {"hoje", QDate::currentDate()},
            {"cliente", f.Fornecedor},
            {"conciliado", pago && f.Conciliado ? QStringLiteral("SIM") : QStringLiteral("NÃO")}});
}

double TFaturamentoDados::DescontoItens(const QString& tabelaItens, const QString& empresa, const QString& numero) {
  TConsulta q = Abrir(QStringLiteral("select coalesce(sum(vldesconto),0) from ") +
                          TMovimentoDados::TabelaSegura(tabelaItens) +
                          QStringLiteral(" where empresa=:e and numero=:n and coalesce(tipo,'')<>'R'"),
                      {{"e", empresa}, {"n", numero}});
  return q.Fields(0).AsFloat();
}

std::optional<TTituloParaBoleto> TFaturamentoDados::LinhaDoTitulo(qint64 recno) {
  TConsulta q = Abrir(QStringLiteral("select recno,datadocumento,numerodocumento,datavencimento,valorprevisto,documento,"
                                     "nf,cliente,clienteconta from recpag where recno=:r"),
                      {{"r", recno}});
  if (q.IsEmpty()) return std::nullopt;
  TTituloParaBoleto l;
  l.Recno = recno;
  l.DataDocumento = q.FieldByName(QStringLiteral("datadocumento")).AsDate();
  l.DataVencimento = q.FieldByName(QStringLiteral("datavencimento")).AsDate();
  l.NumeroDocumento = textoFat(q, "numerodocumento");
  l.ValorPrevisto = numeroFat(q, "valorprevisto");
  l.Documento = textoFat(q, "documento");
  l.Nf = textoFat(q, "nf");
  l.Cliente = textoFat(q, "cliente");
  l.ClienteConta = textoFat(q, "clienteconta");
  return l;
}

std::optional<RegrasFaturamento::TSacado> TFaturamentoDados::Sacado(const QString& fantasia) {
  for (const char* tabela : {"cliente", "revenda"}) {
    TConsulta q = Abrir(QStringLiteral("select fantasia,Logradouro,cgc,nome,cpf,enderecocob,bairrocob,cidadecob,ufcob,"
                                       "cepcob,endereco,numero,bairro,cidade,uf,cep from ") +
                            QLatin1String(tabela) + QStringLiteral(" where fantasia=:f limit 0,1"),
                        {{"f", fantasia}});
    if (q.IsEmpty()) continue;
    RegrasFaturamento::TSacado s;
    s.Fantasia = textoFat(q, "fantasia");
    s.Logradouro = textoFat(q, "Logradouro");
    s.Cgc = textoFat(q, "cgc");
    s.Nome = textoFat(q, "nome");
    s.Cpf = textoFat(q, "cpf");
    s.EnderecoCob = textoFat(q, "enderecocob");
    s.BairroCob = textoFat(q, "bairrocob");
    s.CidadeCob = textoFat(q, "cidadecob");
    s.UfCob = textoFat(q, "ufcob");
    s.CepCob = textoFat(q, "cepcob");
    s.Endereco = textoFat(q, "endereco");
    s.Numero = textoFat(q, "numero");
    s.Bairro = textoFat(q, "bairro");
    s.Cidade = textoFat(q, "cidade");
    s.Uf = textoFat(q, "uf");
    s.Cep = textoFat(q, "cep");
    return s;
  }
  return std::nullopt;
}

QSet<qint64> TFaturamentoDados::Marcas(TConexao& tmp) {
  QSet<qint64> marcas;
  TConsulta q = AbrirConsulta(tmp, QStringLiteral("select marca from marca"), {});
  for (; !q.Eof(); q.Next()) {
    bool ok = false;
    const qint64 r = q.Fields(0).AsString().trimmed().toLongLong(&ok);
    if (ok) marcas << r;
  }
  return marcas;
}

void TFaturamentoDados::GravarBoletos(TConexao& tmp, const QList<TTituloParaBoleto>& linhas) {
  tmp.Executar(QStringLiteral("delete from boleto"));
  for (const TTituloParaBoleto& l : linhas) {
    TConsulta q(&tmp);
    q.SetSQL(QStringLiteral("insert into boleto (DATADOCUMENTO,numerodocumento,DATAVENCIMENTO,VALORPREVISTO,DOCUMENTO,"
                            "nf,cliente,clienteconta,COMPLEMENTO) values (:dd,:nd,:dv,:v,:d,:nf,:c,:cc,:comp)"));
    q.ParamByName(QStringLiteral("dd")) = l.DataDocumento.isValid() ? QVariant(l.DataDocumento) : QVariant();
    q.ParamByName(QStringLiteral("nd")) = l.NumeroDocumento;
    q.ParamByName(QStringLiteral("dv")) = l.DataVencimento.isValid() ? QVariant(l.DataVencimento) : QVariant();
    q.ParamByName(QStringLiteral("v")) = l.ValorPrevisto;
    q.ParamByName(QStringLiteral("d")) = l.Documento;
    q.ParamByName(QStringLiteral("nf")) = l.Nf;
    q.ParamByName(QStringLiteral("c")) = l.Cliente;
    q.ParamByName(QStringLiteral("cc")) = l.ClienteConta;
    q.ParamByName(QStringLiteral("comp")) = l.Complemento;
    tmp.Executar(q.TextoFinal());
  }
}
