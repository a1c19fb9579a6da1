// The document tax totals read from the database: the item lines, the party,
// the product rows and the company options, handed to the rules of
// schema/calculo_icms.h.
#include <QHash>
#include <optional>

#include "platform/nome_sql.h"
#include "schema/calculo_icms.h"
#include "schema/generico_db.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

double TotalBaseIcms = 0, TotalValorIcms = 0, TotalBaseIcmsSt = 0, TotalValorIcmsSt = 0, TotalValorIpi = 0;

namespace {

// The first value of a one-row query on a connection; empty when there is
// none or the query fails (the hub logs the failure).
QString valor(TConexao* conexao, const QString& sql) {
  TFormProceda& p = *FormProceda;
  TConsulta q;
  if (!p.AbreQuery(q, conexao, sql, false) || q.Eof()) return {};
  return q.Fields(0).AsString();
}

double valorNumerico(TConexao* conexao, const QString& sql) {
  TFormProceda& p = *FormProceda;
  TConsulta q;
  if (!p.AbreQuery(q, conexao, sql, false) || q.Eof()) return 0;
  return q.Fields(0).AsFloat();
}

double campoNumero(const TConsulta& q, const char* coluna) {
  const std::optional<TCampo> c = q.FindField(QString::fromLatin1(coluna));
  return c ? c->AsFloat() : 0.0;
}

QString campoTexto(const TConsulta& q, const char* coluna) {
  const std::optional<TCampo> c = q.FindField(QString::fromLatin1(coluna));
  return c ? c->AsString() : QString();
}

OpcoesIcms lerOpcoes(const QString& empresa) {
  const QList<bool> a = FormProceda->OpcoesAtivas(
      {QStringLiteral("usarformulapersonalizadaicm"), QStringLiteral("calcularicmsretido"),
       QStringLiteral("calcularreducaoicmscpf"), QStringLiteral("nfebasecalculocomfrete"),
       QStringLiteral("nfebasecalculocomacrescimo"), QStringLiteral("nfebasecalculocomipi"),
       QStringLiteral("nfecalcimportacaoalternativo")},
      empresa);
  OpcoesIcms o;
  o.FormulaPersonalizada = a[0];
  o.IcmsRetido = a[1];
  o.ReducaoPessoaFisica = a[2];
  o.BaseComFrete = a[3];
  o.BaseComAcrescimo = a[4];
  o.BaseComIpi = a[5];
  o.ImportacaoAlternativa = a[6];
  return o;
}

struct LinhaLida {
  LinhaIcms valores;
  QString recno, natureza;
};

// The product data of the lines, read once per product.
class Produtos {
 public:
  explicit Produtos(const QString& empresaDocumento) : m_empresa(empresaDocumento) {}
  void Completar(LinhaIcms& l, const QString& empresaLinha, const QString& codigo) {
    TFormProceda& p = *FormProceda;
    const QString chave = empresaLinha + QLatin1Char('\n') + codigo;
    if (!m_base.contains(chave)) {
      TConsulta q;
      const bool achou = p.AbreQuery(q, &p.VarnelRede,
                                     QStringLiteral("select BaseCalculoIcmsFixa from estoque where Empresa=%1 and "
                                                    "Codigo=%2 limit 0,1")
                                         .arg(TextoSql(empresaLinha), TextoSql(codigo)),
                                     false) &&
                         !q.Eof();
      m_base.insert(chave, achou ? std::optional<double>(q.Fields(0).AsFloat()) : std::nullopt);
    }
    const std::optional<double> base = m_base.value(chave);
    l.ProdutoExiste = base.has_value();
    l.BaseFixa = base.value_or(0);
    // The consumption-goods rule looks at the product of the document's company.
    if (l.Tipo == QLatin1String("2")) {
      if (!m_tipo.contains(codigo))
        m_tipo.insert(codigo, valor(&p.VarnelRede, QStringLiteral("select tipoproduto from estoque where codigo=%1 "
                                                                  "and empresa=%2 limit 0,1")
                                                       .arg(TextoSql(codigo), TextoSql(m_empresa))));
      l.TipoProduto = m_tipo.value(codigo);
    }
  }

 private:
  QString m_empresa;
  QHash<QString, std::optional<double>> m_base;
  QHash<QString, QString> m_tipo;
};

// The totals of the custom formulas: the first line's operation nature picks
// the formula row, whose four expressions are summed over every line.
TotaisIcms calcularPorFormula(const QList<LinhaLida>& linhas, const QString& tabela, TConexao* conexao,
                              const DocumentoIcms& documento, const OpcoesIcms& opcoes) {
  TFormProceda& p = *FormProceda;
  TotaisIcms t;
  const QString natureza = linhas.first().natureza.trimmed();
  if (natureza.isEmpty()) {
    MostrarMensagem(p.ApelidoUsuario.Text +
                        QStringLiteral(" , o sistema está configurado para usar a fórmula personalizado em função da "
                                       "CFOP(natureza da operação), por este motivo você deve preencher em todos os "
                                       "itensa sua natureza, Operação abortada"),
                    QStringLiteral("Alerta !!!"), QStringLiteral("ERRO"));
    t.Calculado = false;
    return t;
  }
  TConsulta formula;
  if (!p.AbreQuery(formula, &p.VarnelRede,
                   QStringLiteral("select * from impostoformula where cfop=") + TextoSql(natureza), false) ||
      formula.Eof()) {
    p.RegistrarEvento(QStringLiteral("Fórmula ICMS"),
                      QStringLiteral("Sem fórmula personalizada para a CFOP ") + natureza + QStringLiteral(" !!!"));
    FecharTotaisIcms(t);
    return t;
  }
  const QString expressoes[4] = {campoTexto(formula, "baseicms"), campoTexto(formula, "valoricms"),
                                 campoTexto(formula, "baseicmsst"), campoTexto(formula, "valoricmsst")};
  double* destinos[4] = {&t.BaseIcms, &t.ValorIcms, &t.BaseIcmsSt, &t.ValorIcmsSt};
  for (const LinhaLida& l : linhas) {
    for (int i = 0; i < 4; ++i) {
      if (expressoes[i].trimmed().isEmpty()) continue;
      // The expressions are the installation's own SQL over the line's columns.
      TConsulta q;
      if (p.AbreQuery(q, conexao,
                      QStringLiteral("select %1 as total from %2 where recno=%3")
                          .arg(expressoes[i], tabela, QString::number(l.recno.toLongLong())),
                      false) &&
          !q.Eof())
        *destinos[i] += q.Fields(0).AsFloat();
    }
  }
  DescontarIcmsDaFormula(t, opcoes, MargemDaLinha(linhas.first().valores, documento), linhas.last().valores.Situacao);
  FecharTotaisIcms(t);
  return t;
}

}  // namespace

TotaisIcms TGenericoDb::CalcularIcms(const QString& tabela, const QString& parte, const QString& empresa,
                                     const QString& numero, const QString& acrescimoTotal,
                                     const QString& valorImportacao, const QString& recnoLinha, TConexao* conexao) {
  TFormProceda& p = *FormProceda;
  TotalBaseIcms = TotalValorIcms = TotalBaseIcmsSt = TotalValorIcmsSt = TotalValorIpi = 0;
  TotaisIcms totais;
  if (!conexao) conexao = &p.VarnelRede;
  // The line table's name comes from the callers' code; anything else is refused.
  if (!NomeSqlSimples(tabela)) return totais;

  DocumentoIcms documento;
  documento.ValorImportacao = RotinasNumero::TextoParaValor(valorImportacao);
  documento.AcrescimoTotal = RotinasNumero::TextoParaValor(acrescimoTotal);
  const QString filtroParte = QStringLiteral(" where fantasia=") + TextoSql(parte) + QStringLiteral(" limit 0,1");
  TConsulta cliente;
  QString uf;
  if (p.AbreQuery(cliente, &p.VarnelRede, QStringLiteral("select cpf,uf from cliente") + filtroParte, false) &&
      !cliente.Eof()) {
    documento.PessoaFisica = !cliente.Fields(0).AsString().trimmed().isEmpty();
    uf = cliente.Fields(1).AsString();
  }
  if (!uf.isEmpty())
    documento.MargemEstado =
        valorNumerico(&p.VarnelRede, QStringLiteral("select mva from estado where codigo=") + TextoSql(uf));
  const OpcoesIcms opcoes = lerOpcoes(empresa);

  // The lines, in the order they were entered.
  const QString documentoFiltro = QStringLiteral(" where Empresa=%1 and numero=%2 and coalesce(tipo,'')<>'R'")
                                      .arg(TextoSql(empresa), TextoSql(numero));
  const QString filtro = recnoLinha.trimmed().isEmpty()
                             ? documentoFiltro + QStringLiteral(" order by recno")
                             : QStringLiteral(" where recno=") + QString::number(recnoLinha.trimmed().toLongLong());
  TConsulta consulta;
  if (!p.AbreQuery(consulta, conexao, QStringLiteral("select * from ") + tabela + filtro, false)) return totais;
  Produtos produtos(empresa);
  QList<LinhaLida> linhas;
  double soma = 0;
  for (consulta.First(); !consulta.Eof(); consulta.Next()) {
    LinhaLida l;
    LinhaIcms& v = l.valores;
    v.Tipo = campoTexto(consulta, "tipo");
    if (v.Tipo == QLatin1String("R")) continue;
    v.Situacao = campoTexto(consulta, "sittrib");
    v.Total = campoNumero(consulta, "total");
    v.Icms = campoNumero(consulta, "icms");
    v.IcmsSt = campoNumero(consulta, "icmssubstituicao");
    v.ReducaoBase = campoNumero(consulta, "reducaobase");
    v.ReducaoSt = campoNumero(consulta, "reducaoicmssubstituicao");
    v.Mva = campoNumero(consulta, "mva");
    v.Frete = campoNumero(consulta, "valorfrete");
    v.Ipi = campoNumero(consulta, "vlipi");
    v.DespesaAduaneira = campoNumero(consulta, "despesaaduaneira");
    v.Pis = campoNumero(consulta, "pisvpis");
    v.Cofins = campoNumero(consulta, "cofvcofins");
    l.recno = campoTexto(consulta, "recno");
    l.natureza = campoTexto(consulta, "natureza");
    if (!opcoes.FormulaPersonalizada)
      produtos.Completar(v, campoTexto(consulta, "empresa"), campoTexto(consulta, "codigo"));
    soma += v.Total;
    linhas << l;
  }

  if (!linhas.isEmpty()) {
    if (opcoes.ImportacaoAlternativa) {
      const QString pais = valor(&p.VarnelRede, QStringLiteral("select pais from fornec") + filtroParte).trimmed();
      documento.FornecedorEstrangeiro = !pais.isEmpty() && pais != QLatin1String("BRASIL");
      if (documento.FornecedorEstrangeiro)
        documento.FreteDocumento =
            valorNumerico(&p.VarnelRede, QStringLiteral("select frete from venda where Empresa=%1 and numero=%2 "
                                                        "limit 0,1")
                                             .arg(TextoSql(empresa), TextoSql(numero)));
    }
    // The shares of the import value, freight and surcharge are taken over
    // the whole document, also when a single line is computed.
    documento.SomaTotais =
        recnoLinha.trimmed().isEmpty()
            ? soma
            : valorNumerico(conexao, QStringLiteral("select sum(total) from ") + tabela + documentoFiltro);
    if (opcoes.FormulaPersonalizada) {
      totais = calcularPorFormula(linhas, tabela, conexao, documento, opcoes);
    } else {
      for (const LinhaLida& l : linhas) SomarLinhaIcms(totais, l.valores, documento, opcoes);
      FecharTotaisIcms(totais);
    }
  }
  TotalBaseIcms = totais.BaseIcms;
  TotalValorIcms = totais.ValorIcms;
  TotalBaseIcmsSt = totais.BaseIcmsSt;
  TotalValorIcmsSt = totais.ValorIcmsSt;
  TotalValorIpi = totais.ValorIpi;
  return totais;
}
