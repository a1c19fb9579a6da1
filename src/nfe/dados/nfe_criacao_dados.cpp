#include "nfe/dados/nfe_criacao_dados.h"

#include <QRegularExpression>

#include "platform/banco.h"
#include "shared/texto_like.h"

namespace NfeCriacaoDados {

namespace {

void checarTabelaCriacaoNfe(const QString& tabela) {
  if (!TabelaDeMovimento(tabela)) throw ErroBanco(QStringLiteral("Tabela de movimento inválida: ") + tabela);
}

double valorCriacaoNfe(const TConsulta& q, const char* coluna) {
  const std::optional<TCampo> c = q.FindField(QLatin1String(coluna));
  return c ? c->AsFloat() : 0;
}

QString textoCriacaoNfe(const TConsulta& q, const char* coluna) {
  const std::optional<TCampo> c = q.FindField(QLatin1String(coluna));
  return c ? c->AsString() : QString();
}

// The statement held for replication until the write commits.
void executarRetidoNfe(TTransacao& transacao, TConsulta& q) {
  if (q.ExecSQL() > 0) transacao.Reter(q.TextoFinal());
}

}  // namespace

TDadosNFCriacao LerDadosNF(TConexao& local) {
  TConsulta q(&local);
  q.SetSQL(QStringLiteral("select * from dadosnf limit 1"));
  q.Open();
  TDadosNFCriacao d;
  if (q.IsEmpty()) return d;
  d.Nome = textoCriacaoNfe(q, "transnome");
  d.Numero = textoCriacaoNfe(q, "transnumero");
  d.Qtde = textoCriacaoNfe(q, "transqtde");
  d.Especie = textoCriacaoNfe(q, "transespecie");
  d.Marca = textoCriacaoNfe(q, "transmarca");
  d.PesoLiquido = textoCriacaoNfe(q, "transpesoliquido");
  d.PesoBruto = textoCriacaoNfe(q, "transpesobruto");
  return d;
}

std::optional<TTransportadoraNfe> LerTransportadora(TConexao& rede, const QString& nome) {
  TConsulta q(&rede);
  q.SetSQL(QStringLiteral("select * from transpor where upper(nome)=upper(:n) limit 1"));
  q.ParamByName(QStringLiteral("n")) = nome;
  q.Open();
  if (q.IsEmpty()) return std::nullopt;
  TTransportadoraNfe t;
  t.Nome = textoCriacaoNfe(q, "nome");
  t.Cnpj = textoCriacaoNfe(q, "cnpj");
  t.Endereco = textoCriacaoNfe(q, "endereco");
  t.Municipio = textoCriacaoNfe(q, "municipio");
  t.Uf2 = textoCriacaoNfe(q, "uf2");
  t.Inscricao = textoCriacaoNfe(q, "inscricaoestadual");
  t.Placa = textoCriacaoNfe(q, "placa");
  t.Uf = textoCriacaoNfe(q, "uf");
  return t;
}

bool TabelaDeMovimento(const QString& tabela) {
  static const QStringList tabelas{QStringLiteral("venda"), QStringLiteral("os"), QStringLiteral("vendadet"),
                                   QStringLiteral("osdet")};
  return tabelas.contains(tabela);
}

QList<NfeCriacao::TLinhaNfe> LerLinhas(TConexao& rede, const QString& tabela, const QString& empresa,
                                       const QString& numero, const QString& ordem) {
  checarTabelaCriacaoNfe(tabela);
  static const QRegularExpression nomeColuna(QStringLiteral("^[A-Za-z0-9_]+$"));
  const QString coluna = nomeColuna.match(ordem.trimmed()).hasMatch() ? ordem.trimmed() : QStringLiteral("codigo");
  TConsulta q(&rede);
  q.SetSQL(QStringLiteral("select * from %1 where numero=:n and empresa=:e and tipo<>'R' order by %2")
               .arg(tabela, coluna));
  q.ParamByName(QStringLiteral("n")) = numero;
  q.ParamByName(QStringLiteral("e")) = empresa;
  q.Open();
  QList<NfeCriacao::TLinhaNfe> linhas;
  for (q.First(); !q.Eof(); q.Next()) {
    NfeCriacao::TLinhaNfe l;
    const auto t = [&q](const char* c) { return textoCriacaoNfe(q, c); };
    const auto v = [&q](const char* c) { return valorCriacaoNfe(q, c); };
    l.Recno = q.FieldByName(QStringLiteral("recno")).AsInteger();
    l.Codigo = t("codigo");
    l.CodigoFornecedor = t("codigofornecedor");
    l.Descricao = t("descricao");
    l.Detalhada = t("detalhada");
    l.Unidade = t("unidade");
    l.Tipo = t("tipo");
    l.Natureza = t("natureza");
    l.SitTrib = t("sittrib");
    l.IpiCst = t("ipicst");
    l.Qtde = v("qtde");
    l.PrecoVenda = v("precovenda");
    l.ValorFrete = v("valorfrete");
    l.DespesaAduaneira = v("despesaaduaneira");
    l.ValorImportacao = v("valorimportacao");
    l.Total = v("total");
    l.Icms = v("icms");
    l.Ipi = v("ipi");
    l.VlIpi = v("vlipi");
    l.Acrescimo = v("acrescimo");
    l.VlDesconto = v("vldesconto");
    l.ReducaoBase = v("reducaobase");
    l.ReducaoIcmsSubstituicao = v("reducaoicmssubstituicao");
    l.IcmsSubstituicao = v("icmssubstituicao");
    l.Mva = v("mva");
    l.PisCst = t("piscst");
    l.TipoCalculoPis = t("tipodecalculopis");
    l.PisVbc = v("pisvbc");
    l.PisPpis = v("pisppis");
    l.PisVpis = v("pisvpis");
    l.PisValiqProd = v("pisvaliqprod");
    l.TipoCalculoPisSt = t("tipodecalculopisst");
    l.PisStVbc = v("pisstvbc");
    l.PisStPpis = v("pisstppis");
    l.PisStValiqProd = v("pisstvaliqprod");
    l.PisStVpis = v("pisstvpis");
    l.TipoCalculoCofins = t("tipodecalculocofins");
    l.CofCst = t("cofcst");
    l.CofVbc = v("cofvbc");
    l.CofPcofins = v("cofpcofins");
    l.CofVcofins = v("cofvcofins");
    l.CofValiqProd = v("cofvaliqprod");
    l.TipoCalculoCofinsSt = t("tipodecalculocofinsst");
    l.CofStVbc = v("cofstvbc");
    l.CofStPcofins = v("cofstpcofins");
    l.CofStVcofins = v("cofstvcofins");
    l.CofStValiqProd = v("cofstvaliqprod");
    linhas << l;
  }
  return linhas;
}

double SomarTotaisTodas(TConexao& rede, const QString& tabela, const QString& empresa, const QString& numero) {
  checarTabelaCriacaoNfe(tabela);
  TConsulta q(&rede);
  q.SetSQL(QStringLiteral("select coalesce(sum(total),0) from %1 where empresa=:e and numero=:n").arg(tabela));
  q.ParamByName(QStringLiteral("e")) = empresa;
  q.ParamByName(QStringLiteral("n")) = numero;
  q.Open();
  return q.Fields(0).AsFloat();
}

TCabecalhoCriacaoNfe LerCabecalho(TConexao& rede, const QString& tabela, const QString& empresa,
                                  const QString& numero) {
  checarTabelaCriacaoNfe(tabela);
  TConsulta q(&rede);
  q.SetSQL(QStringLiteral("select * from %1 where numero=:n and empresa=:e limit 1").arg(tabela));
  q.ParamByName(QStringLiteral("n")) = numero;
  q.ParamByName(QStringLiteral("e")) = empresa;
  q.Open();
  TCabecalhoCriacaoNfe c;
  if (q.IsEmpty()) return c;
  c.Total = valorCriacaoNfe(q, "total");
  c.DescontoTotal = valorCriacaoNfe(q, "descontototal");
  c.Frete = valorCriacaoNfe(q, "frete");
  c.Serie = qMax(1, int(valorCriacaoNfe(q, "serie")));
  c.Observacao = textoCriacaoNfe(q, "observacao");
  return c;
}

QString LerObjeto(TConexao& rede, const QString& empresa, const QString& numero) {
  TConsulta q(&rede);
  q.SetSQL(QStringLiteral("select placa from venda where empresa=:e and numero=:n limit 1"));
  q.ParamByName(QStringLiteral("e")) = empresa;
  q.ParamByName(QStringLiteral("n")) = numero;
  q.Open();
  return q.IsEmpty() ? QString() : q.Fields(0).AsString();
}

QString NaturezaOperacao(TConexao& rede, const QString& codigo) {
  TConsulta q(&rede);
  q.SetSQL(QStringLiteral("select descricao from natureza where codigo=:c limit 1"));
  q.ParamByName(QStringLiteral("c")) = codigo;
  q.Open();
  return q.IsEmpty() ? QString() : q.Fields(0).AsString();
}

std::optional<int> CodigoPais(TConexao& rede, const QString& pais) {
  TConsulta q(&rede);
  q.SetSQL(QStringLiteral("select codigo from pais where pais=:p limit 1"));
  q.ParamByName(QStringLiteral("p")) = pais;
  q.Open();
  if (q.IsEmpty()) return std::nullopt;
  return int(q.Fields(0).AsInteger());
}

std::optional<TProdutoFiscalNfe> ProdutoFiscal(TConexao& rede, const QString& empresa, const QString& codigo) {
  TConsulta q(&rede);
  q.SetSQL(QStringLiteral("select * from estoque where codigo=:c and empresa=:e limit 1"));
  q.ParamByName(QStringLiteral("c")) = codigo;
  q.ParamByName(QStringLiteral("e")) = empresa;
  q.Open();
  if (q.IsEmpty()) return std::nullopt;
  TProdutoFiscalNfe p;
  p.Ncm = textoCriacaoNfe(q, "ncm");
  p.CodigoFabricanteImportacao = textoCriacaoNfe(q, "codigofabricanteimportacao");
  p.CodigoAnp = textoCriacaoNfe(q, "codigoanp");
  return p;
}

std::optional<NfeCriacao::TFormulaLinha> FormulaDaLinha(TConexao& rede, const QString& tabelaLinhas, qint64 recno) {
  checarTabelaCriacaoNfe(tabelaLinhas);
  TConsulta f(&rede);
  f.SetSQL(QStringLiteral("select baseicms,valoricms,baseicmsst,valoricmsst from impostoformula where recno=1"));
  f.Open();
  if (f.IsEmpty()) return std::nullopt;
  // The formulas are expressions over the line's columns, kept by whoever
  // configures the taxes; they run on the document's own line table.
  const auto avaliar = [&](int coluna) {
    const QString expressao = f.Fields(coluna).AsString().trimmed();
    if (expressao.isEmpty()) return 0.0;
    TConsulta q(&rede);
    q.SetSQL(QStringLiteral("select %1 as total from %2 where recno=:r").arg(expressao, tabelaLinhas));
    q.ParamByName(QStringLiteral("r")) = recno;
    q.Open();
    return q.IsEmpty() ? 0.0 : q.Fields(0).AsFloat();
  };
  NfeCriacao::TFormulaLinha r;
  r.BaseIcms = avaliar(0);
  r.ValorIcms = avaliar(1);
  r.BaseIcmsSt = avaliar(2);
  r.ValorIcmsSt = avaliar(3);
  return r;
}

bool LinhaSemPisCofins(TConexao& rede, const QString& tabela, const QString& empresa, const QString& numero) {
  checarTabelaCriacaoNfe(tabela);
  TConsulta q(&rede);
  q.SetSQL(QStringLiteral("select recno from %1 where numero=:n and empresa=:e and tipo<>'R' and (piscst='' or "
                          "piscst is null or cofcst='' or cofcst is null) limit 1")
               .arg(tabela));
  q.ParamByName(QStringLiteral("n")) = numero;
  q.ParamByName(QStringLiteral("e")) = empresa;
  q.Open();
  return !q.IsEmpty();
}

QList<TParcelaNfe> LerParcelas(TConexao& rede, const QString& cliente, const QString& documento) {
  TConsulta q(&rede);
  q.SetSQL(QStringLiteral("select recno,documento,datavencimento,datapagamento,formapagamento,valorprevisto from "
                          "recpag where cliente like :c and documento like :d order by documento"));
  // The party as the list keeps it: its "%" stands for the "&" of the name.
  q.ParamByName(QStringLiteral("c")) = cliente + QLatin1Char('%');
  q.ParamByName(QStringLiteral("d")) = EscaparLike(documento) + QLatin1Char('%');
  q.Open();
  QList<TParcelaNfe> r;
  for (q.First(); !q.Eof(); q.Next()) {
    TParcelaNfe p;
    p.Recno = q.Fields(0).AsInteger();
    p.Documento = q.Fields(1).AsString();
    p.Vencimento = q.Fields(2).AsDate();
    p.Paga = !q.Fields(3).IsNull() && q.Fields(3).AsDate().isValid();
    p.FormaPagamento = q.Fields(4).AsString();
    p.ValorPrevisto = q.Fields(5).AsFloat();
    r << p;
  }
  return r;
}

void Numerar(TConexao& rede, const QString& tabela, const QString& recno, const QString& numeroNf,
             const QString& documento, const QString& empresa) {
  checarTabelaCriacaoNfe(tabela);
  RepetirTransacao(rede, [&](TTransacao& transacao) {
    TConsulta c(&rede);
    c.SetSQL(QStringLiteral("update %1 set nf=:nf,tiponota='E' where recno=:r").arg(tabela));
    c.ParamByName(QStringLiteral("nf")) = numeroNf;
    c.ParamByName(QStringLiteral("r")) = recno;
    executarRetidoNfe(transacao, c);
    if (!documento.isEmpty()) {
      TConsulta p(&rede);
      p.SetSQL(QStringLiteral("update recpag set nf=:nf where documento like :d and empresa=:e"));
      p.ParamByName(QStringLiteral("nf")) = numeroNf;
      p.ParamByName(QStringLiteral("d")) = EscaparLike(documento) + QLatin1Char('%');
      p.ParamByName(QStringLiteral("e")) = empresa;
      executarRetidoNfe(transacao, p);
    }
  });
}

namespace {

// One column of the document's header, by its record number; one write.
void atualizarCabecalhoNfe(TConexao& rede, const QString& tabela, const QString& recno, const char* coluna,
                           const QString& valor) {
  checarTabelaCriacaoNfe(tabela);
  RepetirTransacao(rede, [&](TTransacao& transacao) {
    TConsulta c(&rede);
    c.SetSQL(QStringLiteral("update %1 set %2=:v where recno=:r").arg(tabela, QLatin1String(coluna)));
    c.ParamByName(QStringLiteral("v")) = valor;
    c.ParamByName(QStringLiteral("r")) = recno;
    executarRetidoNfe(transacao, c);
  });
}

}  // namespace

void GravarObservacao(TConexao& rede, const QString& tabela, const QString& recno, const QString& texto) {
  atualizarCabecalhoNfe(rede, tabela, recno, "observacao", texto);
}

void MarcarReferenciada(TConexao& rede, const QString& tabela, const QString& recno, const QString& notaFiscal) {
  atualizarCabecalhoNfe(rede, tabela, recno, "placa", QStringLiteral("Nota Referênciada ") + notaFiscal.right(6));
}

}  // namespace NfeCriacaoDados
