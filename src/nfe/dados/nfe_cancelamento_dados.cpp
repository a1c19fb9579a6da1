#include "nfe/dados/nfe_cancelamento_dados.h"

#include <QMap>
#include <QVariant>

#include "nfe/regras/nfe_operacoes_regras.h"
#include "platform/banco.h"
#include "shared/dados/nucleo.h"
#include "shared/escrita_rede.h"

namespace {

using ValoresCancelamento = QMap<QString, QVariant>;

quint64 executarCancelamento(EscritaRede& escrita, const QString& sql, const ValoresCancelamento& valores,
                             const TCarimboFiscal& carimbo = {}) {
  TConsulta q(&escrita.Conexao());
  q.SetSQL(sql);
  for (auto it = valores.cbegin(); it != valores.cend(); ++it) q.ParamByName(it.key()) = it.value();
  return escrita.Executar(q, carimbo);
}

// The rows of a document cancelled by a new number, named by the old one
// before they change it.
TCarimboFiscal documentoCancelado(const char* tabela, const QString& numero, const QString& filtro,
                                  const QString& empresa) {
  return TCarimboFiscal::Antes(QLatin1String(tabela), QStringLiteral("numero=:n") + filtro,
                               {{QStringLiteral("n"), numero}, {QStringLiteral("e"), empresa}});
}

QString proximoCancelamento(const TMovimentoCancelado& m, const QString& tipo, const QString& tabela) {
  const QString n = m.ProximoNumero(tipo, tabela);
  if (n.isEmpty()) throw ErroBanco(QStringLiteral("sem número para ") + tipo);
  return n;
}

// The ledger and cash rows of the document itself: its number alone or
// followed by "-" (never a document whose number merely begins with it).
const QString kDoDocumentoCancelado =
    QStringLiteral("(Documento=:n or Documento like concat(replace(replace(:n,'%','\\\\%'),'_','\\\\_'),'-%'))");

// Carries the ledger rows of N to the new number R, each keeping its
// instalment suffix.
void renumerarParcelas(EscritaRede& escrita, const TMovimentoCancelado& m, const QString& n, const QString& r,
                       const QString& filtro) {
  TConsulta q(&escrita.Conexao());
  q.SetSQL(QStringLiteral("select recno,Documento from recpag where ") + kDoDocumentoCancelado + filtro);
  q.ParamByName(QStringLiteral("n")) = n;
  q.ParamByName(QStringLiteral("e")) = m.Empresa;
  q.Open();
  for (q.First(); !q.Eof(); q.Next()) {
    const QString documento = q.Fields(1).AsString();
    if (!NfeOperacoes::DocumentoDoMovimento(documento, n)) continue;
    executarCancelamento(escrita, QStringLiteral("update recpag set Documento=:d,DataHoraAtualizado=:h,NF='' where recno=:r"),
                         {{"d", NfeOperacoes::DocumentoRenumerado(documento, n, r)},
                          {"h", m.Atualizado},
                          {"r", q.Fields(0).AsString()}});
  }
}

}  // namespace

namespace NfeCancelamentoDados {

QString CancelarMovimento(EscritaRede& escrita, const TMovimentoCancelado& m) {
  const QString n = m.Numero.isEmpty() ? QStringLiteral("INDEFINIDO") : m.Numero;
  const bool os = n.startsWith(QLatin1String("OS"));
  const QString filtro = m.MultiEmpresa ? QStringLiteral(" and empresa=:e") : QString();
  const ValoresCancelamento ne{{"n", n}, {"e", m.Empresa}};
  QString c;
  if (!m.Manter) {
    executarCancelamento(escrita, QStringLiteral("delete from recpag where ") + kDoDocumentoCancelado + filtro, ne);
    executarCancelamento(escrita, QStringLiteral("delete from caixa where ") + kDoDocumentoCancelado + filtro, ne);
    {
      TConsulta itens(&escrita.Conexao());
      itens.SetSQL(QStringLiteral("select recno from ") + (os ? QStringLiteral("osdet") : QStringLiteral("vendadet")) +
                   QStringLiteral(" where numero=:n") + filtro);
      itens.ParamByName(QStringLiteral("n")) = n;
      itens.ParamByName(QStringLiteral("e")) = m.Empresa;
      itens.Open();
      QStringList recnos;
      for (itens.First(); !itens.Eof(); itens.Next()) recnos << itens.Fields(0).AsString();
      const QString tabela = os ? QStringLiteral("osdet") : QStringLiteral("vendadet");
      for (const QString& r : recnos) m.DevolverEstoque(tabela, r);
    }
    c = proximoCancelamento(m, QStringLiteral("CV"), QStringLiteral("Venda"));
    if (!os) {
      executarCancelamento(escrita, QStringLiteral("update venda set placa=:n,numero=:c,tipo='C' where numero=:n") + filtro,
                           {{"n", n}, {"c", c}, {"e", m.Empresa}}, documentoCancelado("venda", n, filtro, m.Empresa));
      executarCancelamento(escrita, QStringLiteral("update vendadet set Numero=:c,tipo='C' where numero=:n") + filtro,
                           {{"n", n}, {"c", c}, {"e", m.Empresa}}, documentoCancelado("vendadet", n, filtro, m.Empresa));
      executarCancelamento(escrita, QStringLiteral("delete from grademovimento where numero=:n") + filtro, ne);
    } else {
      CopiarRegistros(escrita, QStringLiteral("os"), QStringLiteral("venda"), QStringLiteral("numero=:n") + filtro, ne,
                      {{"numero", c}, {"tipo", QStringLiteral("C")}});
      CopiarRegistros(escrita, QStringLiteral("osdet"), QStringLiteral("vendadet"), QStringLiteral("numero=:n") + filtro,
                      ne, {{"numero", c}, {"tipo", QStringLiteral("C")}});
      for (const char* t : {"grademovimento", "os", "osdet"})
        executarCancelamento(escrita, QStringLiteral("delete from %1 where numero=:n").arg(QLatin1String(t)) + filtro,
                             ne);
    }
  } else if (!os) {
    const QString tipo = NfeOperacoes::TipoMantido(n);
    if (tipo.isEmpty()) throw ErroBanco(QStringLiteral("o movimento ") + n + QStringLiteral(" não pode ser mantido"));
    const QString r = proximoCancelamento(m, tipo, QStringLiteral("Venda"));
    QString tipoVenda;
    {
      TConsulta q(&escrita.Conexao());
      q.SetSQL(QStringLiteral("select tipo from venda where numero=:n") + filtro + QStringLiteral(" limit 0,1"));
      q.ParamByName(QStringLiteral("n")) = n;
      q.ParamByName(QStringLiteral("e")) = m.Empresa;
      q.Open();
      if (q.IsEmpty()) throw ErroBanco(QStringLiteral("o movimento ") + n + QStringLiteral(" não foi encontrado"));
      tipoVenda = q.Fields(0).AsString();
    }
    CopiarRegistros(escrita, QStringLiteral("venda"), QStringLiteral("venda"), QStringLiteral("numero=:n") + filtro, ne,
                    {{"numero", r}});
    CopiarRegistros(escrita, QStringLiteral("vendadet"), QStringLiteral("vendadet"), QStringLiteral("numero=:n") + filtro,
                    ne, {{"numero", r}, {"tipo", tipoVenda}});
    executarCancelamento(escrita, QStringLiteral("update venda set NF='',emissao=null,tiponota='' where Numero=:r") + filtro,
                         {{"r", r}, {"e", m.Empresa}});
    renumerarParcelas(escrita, m, n, r, filtro);
    c = proximoCancelamento(m, QStringLiteral("CV"), QStringLiteral("Venda"));
    executarCancelamento(escrita, QStringLiteral("update venda set Numero=:c,placa=:n,tipo='C' where numero=:n") + filtro,
                         {{"n", n}, {"c", c}, {"e", m.Empresa}}, documentoCancelado("venda", n, filtro, m.Empresa));
    executarCancelamento(escrita, QStringLiteral("update vendadet set Tipo='C',Numero=:c where numero=:n") + filtro,
                         {{"n", n}, {"c", c}, {"e", m.Empresa}}, documentoCancelado("vendadet", n, filtro, m.Empresa));
    executarCancelamento(escrita, QStringLiteral("delete from grademovimento where numero=:n") + filtro, ne);
  } else {
    const QString r = proximoCancelamento(m, QStringLiteral("OS"), QStringLiteral("os"));
    QString tipoOrdem, empresaOrdem;
    {
      TConsulta q(&escrita.Conexao());
      q.SetSQL(QStringLiteral("select tipo,empresa from os where recno=:r"));
      q.ParamByName(QStringLiteral("r")) = m.RecnoOrdem;
      q.Open();
      if (q.IsEmpty()) throw ErroBanco(QStringLiteral("a ordem de serviço ") + n + QStringLiteral(" não foi encontrada"));
      tipoOrdem = q.Fields(0).AsString();
      empresaOrdem = q.Fields(1).AsString();
    }
    const ValoresCancelamento ordem{{"o", m.RecnoOrdem}};
    CopiarRegistros(escrita, QStringLiteral("os"), QStringLiteral("os"), QStringLiteral("recno=:o"), ordem,
                    {{"numero", r}});
    CopiarRegistros(escrita, QStringLiteral("osdet"), QStringLiteral("osdet"), QStringLiteral("numero=:n") + filtro, ne,
                    {{"numero", r}, {"tipo", tipoOrdem}});
    executarCancelamento(escrita, QStringLiteral("update os set NF='' where Numero=:r and empresa=:e"),
                         {{"r", r}, {"e", empresaOrdem}});
    renumerarParcelas(escrita, m, n, r, filtro);
    c = proximoCancelamento(m, QStringLiteral("CV"), QStringLiteral("Venda"));
    CopiarRegistros(escrita, QStringLiteral("os"), QStringLiteral("venda"), QStringLiteral("recno=:o"), ordem,
                    {{"numero", c}, {"tipo", QStringLiteral("C")}, {"placa", n}});
    // The order's lines that stay with it were just copied under R: only N's.
    CopiarRegistros(escrita, QStringLiteral("osdet"), QStringLiteral("vendadet"), QStringLiteral("numero=:n") + filtro,
                    ne, {{"numero", c}, {"tipo", QStringLiteral("C")}});
    for (const char* t : {"grademovimento", "os", "osdet"})
      executarCancelamento(escrita, QStringLiteral("delete from %1 where numero=:n").arg(QLatin1String(t)) + filtro, ne);
  }
  executarCancelamento(escrita, QStringLiteral("update danfe set numero=:c where numero=:n") + filtro,
                       {{"n", n}, {"c", c}, {"e", m.Empresa}});
  executarCancelamento(escrita, QStringLiteral("update danfe set autorizacao='Cancelada' where recno=:r"),
                       {{"r", m.RecnoDanfe}});
  return c;
}

QString StatusDanfe(qint64 recno) {
  TConsulta q(&NucleoDados->VarnelRede);
  q.SetSQL(QStringLiteral("select autorizacao from danfe where recno=:r"));
  q.ParamByName(QStringLiteral("r")) = recno;
  q.Open();
  return q.IsEmpty() ? QString() : q.Fields(0).AsString();
}

}  // namespace NfeCancelamentoDados
