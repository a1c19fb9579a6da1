#include "payment/dados/fechamento_dados.h"

#include "payment/regras/fechamento_caixa.h"
#include "shared/dados/nucleo.h"
#include "shared/escrita_rede.h"

namespace {

const QString kSupervisionadoMae = QStringLiteral("(Supervisao is not null and Supervisao<>'')");

void LigarParametrosFechamento(TConsulta& c, const QVariantMap& parametros) {
  for (auto i = parametros.cbegin(); i != parametros.cend(); ++i) c.ParamByName(i.key()) = i.value();
}

// "coluna=:coluna,..." of the values to write.
QString AtribuicoesFechamento(const QVariantMap& valores, const QString& prefixo) {
  QStringList partes;
  for (auto i = valores.cbegin(); i != valores.cend(); ++i)
    partes << prefixo + i.key() + QStringLiteral("=:") + i.key();
  return partes.join(QLatin1Char(','));
}

// Updates the row named by `onde` (with `:recno_registro`) when it is there;
// false when it is not (supervised meanwhile, or gone).
bool AtualizarFechamento(const QString& tabela, const QString& atribuicoes, const QString& onde, qint64 recno,
                         const QVariantMap& valores) {
  EscritaRede escrita;
  QVariantMap chave{{QStringLiteral("recno_registro"), recno}};
  if (LerRegistros(escrita.Conexao(), QStringLiteral("select 1 from ") + tabela + QStringLiteral(" where ") + onde, chave)
          .empty())
    return false;
  TConsulta c(&escrita.Conexao());
  c.SetSQL(QStringLiteral("update ") + tabela + QStringLiteral(" set ") + atribuicoes + QStringLiteral(" where ") + onde);
  LigarParametrosFechamento(c, valores);
  c.ParamByName(QStringLiteral("recno_registro")) = recno;
  escrita.Executar(c);
  escrita.Confirmar();
  return true;
}

// Adds the lines of the operator closings of a date (and company) into the
// consolidation lines of `empresaMae`, and sets its header's balances.
void SomarLinhasMae(EscritaRede& escrita, const QString& empresaMae, const QDate& data, const QString& empresa,
                    const QDateTime& agora) {
  const QString onde = empresa.isEmpty() ? QStringLiteral("Data=:data") : QStringLiteral("Data=:data and Empresa=:empresa");
  TConsulta linhas(&escrita.Conexao());
  linhas.SetSQL(QStringLiteral("insert into apuradomaedet (Empresa,Data,FormaPagamento,QtdeSistema,ValorSistema) "
                               "select :mae,:data,FormaPagamento,sum(QtdeSistema),sum(ValorSistema) from apuradodet "
                               "where ") +
                onde + QStringLiteral(" group by FormaPagamento"));
  TConsulta cabecalho(&escrita.Conexao());
  cabecalho.SetSQL(QStringLiteral("insert into apuradomae (Empresa,Data,Abertura,SaldoSistema,ApuradoValor) "
                                  "select :mae,:data,:agora,coalesce(sum(ValorSistema),0),"
                                  "coalesce(sum(if(FormaPagamento like '%( - )%',abs(ValorSistema),0)),0) "
                                  "from apuradodet where ") +
                   onde);
  for (TConsulta* c : {&linhas, &cabecalho}) {
    c->ParamByName(QStringLiteral("mae")) = empresaMae;
    c->ParamByName(QStringLiteral("data")) = data;
    if (!empresa.isEmpty()) c->ParamByName(QStringLiteral("empresa")) = empresa;
  }
  cabecalho.ParamByName(QStringLiteral("agora")) = agora;
  escrita.Executar(linhas);
  escrita.Executar(cabecalho);
}

}  // namespace

std::vector<TRegistro> LerRegistros(TConexao& conexao, const QString& sql, const QVariantMap& parametros) {
  TConsulta c(&conexao);
  c.SetSQL(sql);
  LigarParametrosFechamento(c, parametros);
  c.Open();
  std::vector<TRegistro> registros;
  const QStringList nomes = c.FieldNames();
  for (; !c.Eof(); c.Next()) {
    TRegistro r;
    for (int i = 0; i < nomes.size(); ++i) r.insert(nomes[i].toLower(), c.Fields(i).Value());
    registros.push_back(r);
  }
  return registros;
}

bool GravarFechamento(const QString& tabela, qint64 recno, const QVariantMap& valores) {
  return AtualizarFechamento(tabela, AtribuicoesFechamento(valores, QString()),
                             QStringLiteral("recno=:recno_registro and not ") + kSupervisionadoMae, recno, valores);
}

bool GravarLinhaFechamento(const QString& tabela, qint64 recno, const QVariantMap& valores) {
  const bool operador = tabela.compare(QLatin1String("apuradodet"), Qt::CaseInsensitive) == 0;
  QString junta = QStringLiteral("h.Empresa=l.Empresa and h.Data=l.Data");
  if (operador) junta += QStringLiteral(" and h.NumeroCaixa=l.NumeroCaixa and h.Operador=l.Operador");
  return AtualizarFechamento(
      tabela + QStringLiteral(" l"), AtribuicoesFechamento(valores, QStringLiteral("l.")),
      QStringLiteral("l.recno=:recno_registro and not exists (select 1 from ") +
          (operador ? QStringLiteral("apurado") : QStringLiteral("apuradomae")) + QStringLiteral(" h where ") + junta +
          QStringLiteral(" and h.Supervisao is not null and h.Supervisao<>'')"),
      recno, valores);
}

bool FecharCaixaOperadora(qint64 recnoApurado, double saldoOperadora, const QDateTime& agora) {
  EscritaRede escrita;
  TConexao& c = escrita.Conexao();
  const auto cabecalho = LerRegistros(
      c, QStringLiteral("select * from apurado where recno=:r and (Supervisao is null or Supervisao='') for update"),
      {{QStringLiteral("r"), recnoApurado}});
  if (cabecalho.empty()) return false;
  const TRegistro& h = cabecalho.front();
  const auto linhas = LerRegistros(c,
                                   QStringLiteral("select * from apuradodet where Empresa=:e and NumeroCaixa=:n and "
                                                  "Operador=:o and Data=:d order by formapagamento"),
                                   {{QStringLiteral("e"), h.value(QStringLiteral("empresa"))},
                                    {QStringLiteral("n"), h.value(QStringLiteral("numerocaixa"))},
                                    {QStringLiteral("o"), h.value(QStringLiteral("operador"))},
                                    {QStringLiteral("d"), h.value(QStringLiteral("data"))}});
  TConsulta linha(&c);
  linha.SetSQL(QStringLiteral("update apuradodet set ValorDiferenca=:v where recno=:r"));
  for (const TRegistro& l : linhas) {
    linha.ParamByName(QStringLiteral("v")) = RegrasFechamento::DiferencaLinha(
        l.value(QStringLiteral("formapagamento")).toString(), l.value(QStringLiteral("valorsistema")).toDouble(),
        l.value(QStringLiteral("valoroperadora")).toDouble());
    linha.ParamByName(QStringLiteral("r")) = l.value(QStringLiteral("recno"));
    escrita.Executar(linha);
  }
  TConsulta fecha(&c);
  fecha.SetSQL(QStringLiteral("update apurado set SaldoOperadora=:s,DiferencaValor=:d,Fechamento=:f where recno=:r"));
  fecha.ParamByName(QStringLiteral("s")) = saldoOperadora;
  fecha.ParamByName(QStringLiteral("d")) =
      RegrasFechamento::DiferencaSaldo(h.value(QStringLiteral("saldosistema")).toDouble(), saldoOperadora);
  fecha.ParamByName(QStringLiteral("f")) = agora;
  fecha.ParamByName(QStringLiteral("r")) = recnoApurado;
  escrita.Executar(fecha);
  escrita.Confirmar();
  return true;
}

void ConsolidarCaixas(const QDate& inicio, const QDate& fim, const QDateTime& agora) {
  EscritaRede escrita;
  TConexao& c = escrita.Conexao();
  const auto dias = LerRegistros(c,
                                 QStringLiteral("select distinct Data,Empresa from apurado where Data>=:i and Data<=:f "
                                                "order by Data,Empresa"),
                                 {{QStringLiteral("i"), inicio}, {QStringLiteral("f"), fim}});
  const auto apagar = [&](const QString& sql, const QDate& data, const QString& empresa) {
    TConsulta d(&c);
    d.SetSQL(sql);
    d.ParamByName(QStringLiteral("d")) = data;
    d.ParamByName(QStringLiteral("e")) = empresa;
    escrita.Executar(d);
  };
  // A day (of a company, or its "TOTAL") is rebuilt unless supervised; its
  // lines go with it.
  const auto reabrir = [&](const QDate& data, const QString& empresa) {
    apagar(QStringLiteral("delete from apuradomaedet where Data=:d and Empresa=:e and not exists (select 1 from "
                          "apuradomae h where h.Data=:d and h.Empresa=:e and h.Supervisao is not null and "
                          "h.Supervisao<>'')"),
           data, empresa);
    apagar(QStringLiteral("delete from apuradomae where Data=:d and Empresa=:e and not ") + kSupervisionadoMae, data,
           empresa);
    if (LerRegistros(c, QStringLiteral("select recno from apuradomae where Data=:d and Empresa=:e"),
                     {{QStringLiteral("d"), data}, {QStringLiteral("e"), empresa}})
            .empty())
      SomarLinhasMae(escrita, empresa, data, empresa == QLatin1String("TOTAL") ? QString() : empresa, agora);
  };
  QDate anterior;
  for (const TRegistro& dia : dias) {
    const QDate data = dia.value(QStringLiteral("data")).toDate();
    reabrir(data, dia.value(QStringLiteral("empresa")).toString());
    // The day's "TOTAL" once the last company of the date was done.
    if (data != anterior && anterior.isValid()) reabrir(anterior, QStringLiteral("TOTAL"));
    anterior = data;
  }
  if (anterior.isValid()) reabrir(anterior, QStringLiteral("TOTAL"));
  escrita.Confirmar();
}

QString LinhaMaeSemConferencia(TConexao& conexao, const QString& empresa, const QDate& data) {
  const auto linhas = LerRegistros(conexao,
                                   QStringLiteral("select formapagamento from apuradomaedet where empresa=:e and "
                                                  "data=:d and valoroperadora is null order by formapagamento limit 1"),
                                   {{QStringLiteral("e"), empresa}, {QStringLiteral("d"), data}});
  return linhas.empty() ? QString() : linhas.front().value(QStringLiteral("formapagamento")).toString();
}

namespace {

// The rows of a closing's drawer: by operator and register, or by company
// (a consolidated day), or of the date alone ("TOTAL").
QString CondicaoGaveta(const TGavetaFechamento& g, QVariantMap& p) {
  QString onde = QStringLiteral("DataEmissao=:data");
  p.insert(QStringLiteral("data"), g.Data);
  if (!g.Operador.isEmpty()) {
    onde += QStringLiteral(" and Operador=:operador and NumeroCaixa=:caixa");
    p.insert(QStringLiteral("operador"), g.Operador);
    p.insert(QStringLiteral("caixa"), g.NumeroCaixa);
  } else if (!g.Empresa.isEmpty()) {
    onde += QStringLiteral(" and Empresa=:empresa");
    p.insert(QStringLiteral("empresa"), g.Empresa);
  }
  return onde;
}

}  // namespace

std::vector<TRegistro> LerMovimentos(TConexao& conexao, const TGavetaFechamento& g, const QString& codigo,
                                     const QString& forma) {
  QVariantMap p;
  QString onde = CondicaoGaveta(g, p);
  if (codigo.isEmpty()) {
    onde += QStringLiteral(" and Formapagamento=:forma");
    p.insert(QStringLiteral("forma"), forma);
  } else {
    onde += QStringLiteral(" and Formapagamento like :codigo");
    p.insert(QStringLiteral("codigo"), codigo + QLatin1Char('%'));
  }
  return LerRegistros(conexao, QStringLiteral("select * from caixa where ") + onde + QStringLiteral(" order by valor"), p);
}

std::vector<TRegistro> SaldoPorForma(TConexao& conexao, const TGavetaFechamento& g) {
  QVariantMap p;
  const QString onde = CondicaoGaveta(g, p);
  // A movement ("(" or a blank first) counts under the form in `Vendedor`.
  return LerRegistros(conexao,
                      QStringLiteral("select if(substring(formapagamento,1,1) in ('(',' '),vendedor,formapagamento) "
                                     "as formapagamento,sum(valor) as valor from caixa where ") +
                          onde + QStringLiteral(" group by 1 order by valor"),
                      p);
}
