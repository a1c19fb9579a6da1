#include "restaurant/dados/pagamento_mesa_dados.h"

#include <QDate>
#include <vector>

#include "platform/banco.h"
#include "restaurant/regras/pagamento_mesa.h"
#include "shared/escrita_rede.h"

namespace {

struct TLinhaPagamentoAnterior {
  qint64 Recno = 0;
  bool Quitado = false;
};

// The rows of a table whose document is the sale's payment (`titulos`: with
// their settlement state); `travar` holds them until the write ends.
std::vector<TLinhaPagamentoAnterior> linhasDoPagamento(TConexao& conexao, const QString& tabela,
                                                      const QString& numero, const QString& empresa, bool titulos,
                                                      bool travar) {
  TConsulta q(&conexao);
  q.SetSQL(QStringLiteral("select recno,documento") +
           (titulos ? QStringLiteral(",tipo,conciliado,tipolancamento,datadocumento,datapagamento") : QString()) +
           QStringLiteral(" from ") + tabela +
           QStringLiteral(" where empresa=:e and left(documento,length(:n))=:n and length(documento)=length(:n)+4") +
           (travar ? QStringLiteral(" for update") : QString()));
  q.ParamByName(QStringLiteral("e")) = empresa;
  q.ParamByName(QStringLiteral("n")) = numero;
  q.Open();
  std::vector<TLinhaPagamentoAnterior> r;
  for (; !q.Eof(); q.Next()) {
    if (!RegrasPagamentoMesa::DocumentoDoPagamento(numero, q.Fields(1).AsString())) continue;
    TLinhaPagamentoAnterior l;
    l.Recno = q.Fields(0).AsInteger();
    if (titulos) {
      const auto data = [&](int i) { return q.Fields(i).AsDate().toString(Qt::ISODate); };
      l.Quitado = RegrasPagamentoMesa::TituloQuitadoDepois(q.Fields(2).AsString(), q.Fields(3).AsString(),
                                                           q.Fields(4).AsString(), data(5), data(6));
    }
    r.push_back(l);
  }
  return r;
}

}  // namespace

TLancamentosAnteriores TPagamentoMesaDados::Lancamentos(const QString& numero, const QString& empresa) {
  TLancamentosAnteriores r;
  if (numero.trimmed().isEmpty()) return r;
  r.Caixa = int(linhasDoPagamento(m_rede, QStringLiteral("caixa"), numero, empresa, false, false).size());
  for (const auto& l : linhasDoPagamento(m_rede, QStringLiteral("recpag"), numero, empresa, true, false)) {
    ++r.Titulos;
    if (l.Quitado) ++r.Quitados;
  }
  return r;
}

bool RemoverLancamentosAnteriores(EscritaRede& escrita, const QString& numero, const QString& empresa) {
  if (numero.trimmed().isEmpty()) return true;
  TConexao& c = escrita.Conexao();
  const auto titulos = linhasDoPagamento(c, QStringLiteral("recpag"), numero, empresa, true, true);
  for (const auto& l : titulos)
    if (l.Quitado) return false;
  const auto caixa = linhasDoPagamento(c, QStringLiteral("caixa"), numero, empresa, false, true);
  for (const auto& l : titulos) escrita.Executar(QStringLiteral("delete from recpag where recno=") + QString::number(l.Recno));
  for (const auto& l : caixa) escrita.Executar(QStringLiteral("delete from caixa where recno=") + QString::number(l.Recno));
  return true;
}

EfetivarPagamento::TFormaMesa LerFormaMesa(TConexao& conexao, const QString& descricao) {
  EfetivarPagamento::TFormaMesa f;
  TConsulta q(&conexao);
  q.SetSQL(QStringLiteral("select clienteconta,dias,administracao from formapag where descricao=:d limit 0,1"));
  q.ParamByName(QStringLiteral("d")) = descricao;
  q.Open();
  if (q.Eof()) return f;
  f.Existe = true;
  f.Conta = q.Fields(0).AsString();
  f.Dias = int(q.Fields(1).AsInteger());
  f.Administracao = q.Fields(2).AsFloat();
  return f;
}

QString CodigoFiscalForma(TConexao& conexao, const QString& descricao) {
  TConsulta q(&conexao);
  q.SetSQL(QStringLiteral("select CodigoFormaPagamento from formapag where descricao=:d limit 0,1"));
  q.ParamByName(QStringLiteral("d")) = descricao;
  q.Open();
  return q.Eof() ? QString() : q.Fields(0).AsString().trimmed();
}
