#include "finance/dados/baixa_retorno_dados.h"

#include <QFile>
#include <QHash>
#include <vector>

#include "platform/banco.h"
#include "shared/dados/nucleo.h"
#include "shared/escrita_rede.h"

namespace {

// A title of the account that a key may match.
struct TTituloRetorno {
  qint64 Recno = 0;
  QString Empresa, Cliente, Conta, Tipo;
  qint64 Previsto = 0;  // centavos
};

const QString kTarifaHistoricoRetorno = QStringLiteral("Tarifa Bancária lançada por Baixa Automática");
const QString kJurosHistoricoRetorno = QStringLiteral("Juros pago por cliente lançada por Baixa Automática");

}  // namespace

bool TBaixaRetornoDados::LerArquivo(const QString& caminho, QStringList& linhas) {
  QFile f(caminho);
  if (!f.open(QIODevice::ReadOnly)) return false;
  linhas.clear();
  for (const QByteArray& l : f.readAll().split('\n')) {
    QByteArray t = l;
    if (t.endsWith('\r')) t.chop(1);
    linhas << QString::fromLatin1(t);
  }
  if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
  return true;
}

namespace {

// Rows of values to a statement up to half a megabyte, well under the
// server's packet limit.
constexpr qsizetype kBytesPorComando = 512 * 1024;

// Runs `cabeca` + rows + `cauda` for every batch of `linhas`; the rows the
// statements changed.
quint64 executarEmLotes(EscritaRede& escrita, const QString& cabeca, const QStringList& linhas,
                        const QString& cauda = QString()) {
  quint64 afetadas = 0;
  QString sql;
  for (qsizetype i = 0; i < linhas.size(); ++i) {
    sql += sql.isEmpty() ? cabeca : QStringLiteral(",");
    sql += linhas[i];
    if (i + 1 == linhas.size() || sql.size() >= kBytesPorComando) {
      afetadas += escrita.Executar(sql + cauda);
      sql.clear();
    }
  }
  return afetadas;
}

QString valoresRetorno(const QVariantList& valores) {
  QStringList l;
  for (const QVariant& v : valores) l << LiteralSql(v);
  return QLatin1Char('(') + l.join(QLatin1Char(',')) + QLatin1Char(')');
}

}  // namespace

TBaixaRetornoDados::TResultado TBaixaRetornoDados::Baixar(const TPedido& p) {
  using RegrasRetorno::TEvento;
  TResultado r;
  const std::vector<TEvento> eventos = RegrasRetorno::LerRetorno(p.Banco, p.Linhas);
  const bool brasil = p.Banco == RegrasRetorno::Banco::Brasil;
  if (!eventos.empty()) {
    RepetirEscrita([&](EscritaRede& escrita) {
      r = TResultado{};
      TConexao& c = escrita.Conexao();
      // The account's numbered titles, read once and held until the commit:
      // what this write decides on them no other station changes meanwhile
      // (one settled before shows as settled here).
      QHash<QString, std::vector<TTituloRetorno>> titulos;
      {
        TConsulta q(&c);
        q.SetSQL(QStringLiteral("select recno,empresa,cliente,clienteconta,tipo,valorprevisto,numerodocumento from "
                                "recpag where clienteconta=:conta and (tipo='2' or tipo='4') and numerodocumento<>'' "
                                "order by recno for update"));
        q.ParamByName(QStringLiteral("conta")) = p.Conta;
        q.Open();
        for (; !q.Eof(); q.Next()) {
          const QString chave = RegrasRetorno::ChaveNumerica(q.Fields(6).AsString());
          if (chave.isEmpty()) continue;
          titulos[chave].push_back({q.Fields(0).AsInteger(), q.Fields(1).AsString(), q.Fields(2).AsString(),
                                    q.Fields(3).AsString(), q.Fields(4).AsString().trimmed(),
                                    qRound64(q.Fields(5).AsFloat() * 100.0)});
        }
      }
      // The settlements (record number, payment date, amount) and the
      // tariff and interest rows, in file order, written after the file
      // is read.
      QStringList baixas;
      struct TLancamentoRetorno {
        TTituloRetorno Titulo;
        const TEvento* Evento;
        bool Tarifa;
      };
      std::vector<TLancamentoRetorno> lancamentos;
      const auto lancar = [&](const TTituloRetorno& t, const TEvento& e, bool tarifa) {
        if ((tarifa ? e.Tarifa : e.Juros) > 0) lancamentos.push_back({t, &e, tarifa});
      };
      // Settles an open title.
      const auto baixar = [&](TTituloRetorno& t, const TEvento& e, qint64 valor) {
        baixas << valoresRetorno({t.Recno, e.Pagamento, double(valor) / 100.0});
        t.Tipo = QStringLiteral("4");
        ++r.Baixados;
        return true;
      };
      // The two amounts of a line, told only where they differ.
      const auto diferenca = [&r](const QString& rotulo, qint64 lido, qint64 esperado) {
        if (lido != esperado)
          r.Relatorio << rotulo + RegrasRetorno::TextoCentavos(lido) + QStringLiteral("<>") +
                             RegrasRetorno::TextoCentavos(esperado);
      };

      for (const TEvento& e : eventos) {
        if (e.Natureza == TEvento::Tipo::Aviso || !brasil) r.Relatorio << e.Relato;
        if (e.Natureza == TEvento::Tipo::Aviso || e.Chave.isEmpty()) continue;
        if (e.Centavos < 0 || !e.Pagamento.isValid()) {
          r.Relatorio << QStringLiteral(" Valor ou data invalidos ") + e.Chave;
          continue;
        }
        auto achados = titulos.find(e.Chave);
        if (achados == titulos.end()) {
          r.Relatorio << QStringLiteral(" Nao encontrado ") + e.Chave;
          continue;
        }
        if (brasil) {
          TTituloRetorno& t = achados->front();
          if (t.Tipo != QLatin1String("2")) {
            r.Relatorio << QStringLiteral(" ja baixado ") + e.Chave;
          } else if (e.Centavos < t.Previsto) {
            // Paid short: reported, the title stays open.
            diferenca(QStringLiteral(" Valor Previsto "), e.Centavos, t.Previsto);
          } else {
            baixar(t, e, e.Centavos);
            r.Relatorio << QStringLiteral(" Localizado ") + e.Chave;
            diferenca(QStringLiteral(" Valor Pago "), e.Centavos, t.Previsto);
            lancar(t, e, true);
            // Paid above the title: the excess is in its value, not in interest.
            if (e.Centavos == t.Previsto) lancar(t, e, false);
          }
          continue;
        }
        bool ultimoBaixado = false;
        const TTituloRetorno* ultimo = nullptr;
        // The title is found by its value; it is settled with what was paid:
        // the interest on a row of its own, the rest of the difference
        // (discount, abatement, a payment above the title) in the title, so
        // the rows add up to the amount paid.
        const bool comJuros = e.Juros > 0 && e.Juros < e.Pago;
        const qint64 valorTitulo = e.Pago - (comJuros ? e.Juros : 0);
        for (TTituloRetorno& t : *achados) {
          ultimo = &t;
          ultimoBaixado = false;
          if (t.Previsto != e.Centavos) continue;
          if (t.Tipo == QLatin1String("2") && baixar(t, e, valorTitulo)) {
            r.Relatorio << QStringLiteral(" Localizado ") + e.Chave;
            diferenca(QStringLiteral(" Valor Pago "), e.Pago, t.Previsto);
            if (comJuros) lancar(t, e, false);
            ultimoBaixado = true;
            break;  // one line settles one title
          }
          r.Relatorio << QStringLiteral(" ja baixado ") + e.Chave;
        }
        if (!ultimoBaixado && ultimo) diferenca(QStringLiteral(" Valor Previsto "), e.Centavos, ultimo->Previsto);
      }

      // Every settlement in one statement, its title still open (held since
      // the read, so each one settles).
      if (executarEmLotes(escrita,
                          QStringLiteral("update recpag r join (select 0 as recno,null as pagamento,0 as valor union "
                                         "all values "),
                          baixas,
                          QStringLiteral(") v on r.recno=v.recno set r.tipo='4',r.datapagamento=v.pagamento,"
                                         "r.conciliado='SIM',r.valorreal=v.valor where r.tipo='2'")) !=
          quint64(baixas.size()))
        throw ErroBanco(QStringLiteral("Baixa Banco Automática: um título do retorno mudou durante a baixa"));
      // The tariff and interest rows, numbered in file order, in one insert.
      QStringList empresas;
      for (const TLancamentoRetorno& l : lancamentos) empresas << l.Titulo.Empresa;
      const QStringList documentos = NucleoDados->ProximosNumeros(empresas, QStringLiteral("DC"), QStringLiteral("recpag"));
      QStringList linhas;
      for (size_t i = 0; i < lancamentos.size(); ++i) {
        const TTituloRetorno& t = lancamentos[i].Titulo;
        const TEvento& e = *lancamentos[i].Evento;
        const bool tarifa = lancamentos[i].Tarifa;
        const QDate data = brasil ? e.Pagamento : p.Hoje;
        const double valor = double(tarifa ? e.Tarifa : e.Juros) / 100.0;
        linhas << valoresRetorno({t.Empresa, t.Cliente, documentos[qsizetype(i)], p.Hoje, data, data, valor, valor,
                                  QStringLiteral("SIM"), tarifa ? QStringLiteral("3") : QStringLiteral("4"),
                                  tarifa ? p.TarifaPlano : p.JurosPlano, tarifa ? p.TarifaCentro : p.JurosCentro,
                                  QStringLiteral("DINHEIRO"), p.Usuario, p.Agora, t.Conta, QStringLiteral("NORMAL"),
                                  e.Documento, tarifa ? kTarifaHistoricoRetorno : kJurosHistoricoRetorno});
      }
      executarEmLotes(escrita,
                      QStringLiteral("insert into recpag (Empresa,cliente,Documento,DataDocumento,DataVencimento,"
                                     "DataPagamento,ValorPrevisto,ValorReal,Conciliado,Tipo,CustoSecundario,"
                                     "CustoPrincipal,FormaPagamento,operador,datahoraatualizado,ClienteConta,"
                                     "TipoLancamento,NumeroDocumento,Historico) values "),
                      linhas);
    });
  }
  if (!r.Relatorio.isEmpty())
    NucleoDados->RegistraLog(QStringLiteral("Baixa Banco Automática"),
                             QStringLiteral("Arquivo:") + p.NomeArquivo + QStringLiteral("\r\n") +
                                 r.Relatorio.join(QStringLiteral("\n")),
                             p.Usuario);
  return r;
}
