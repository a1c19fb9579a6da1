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

TBaixaRetornoDados::TResultado TBaixaRetornoDados::Baixar(const TPedido& p) {
  using RegrasRetorno::TEvento;
  TResultado r;
  const std::vector<TEvento> eventos = RegrasRetorno::LerRetorno(p.Banco, p.Linhas);
  const bool brasil = p.Banco == RegrasRetorno::Banco::Brasil;
  if (!eventos.empty()) {
    RepetirEscrita([&](EscritaRede& escrita) {
      r = TResultado{};
      TConexao& c = escrita.Conexao();
      // The account's numbered titles, read once.
      QHash<QString, std::vector<TTituloRetorno>> titulos;
      {
        TConsulta q(&c);
        q.SetSQL(QStringLiteral("select recno,empresa,cliente,clienteconta,tipo,valorprevisto,numerodocumento from "
                                "recpag where clienteconta=:conta and (tipo='2' or tipo='4') and numerodocumento<>'' "
                                "order by recno"));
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
      TConsulta baixa(&c);
      baixa.SetSQL(QStringLiteral("update recpag set tipo='4',datapagamento=:pagamento,conciliado='SIM',"
                                  "valorreal=:valor where recno=:r and tipo='2'"));
      TConsulta lancamento(&c);
      lancamento.SetSQL(QStringLiteral(
          "insert into recpag (Empresa,cliente,Documento,DataDocumento,DataVencimento,DataPagamento,ValorPrevisto,"
          "ValorReal,Conciliado,Tipo,CustoSecundario,CustoPrincipal,FormaPagamento,operador,datahoraatualizado,"
          "ClienteConta,TipoLancamento,NumeroDocumento,Historico) values (:empresa,:cliente,:documento,:hoje,:data,"
          ":data,:valor,:valor,'SIM',:tipo,:secundario,:principal,'DINHEIRO',:operador,:agora,:conta,'NORMAL',"
          ":numero,:historico)"));
      const auto lancar = [&](const TTituloRetorno& t, const TEvento& e, bool tarifa) {
        const qint64 centavos = tarifa ? e.Tarifa : e.Juros;
        if (centavos <= 0) return;
        lancamento.ParamByName(QStringLiteral("empresa")) = t.Empresa;
        lancamento.ParamByName(QStringLiteral("cliente")) = t.Cliente;
        lancamento.ParamByName(QStringLiteral("documento")) =
            NucleoDados->ProximoNumero(t.Empresa, QStringLiteral("DC"), QStringLiteral("recpag"));
        lancamento.ParamByName(QStringLiteral("hoje")) = p.Hoje;
        lancamento.ParamByName(QStringLiteral("data")) = brasil ? e.Pagamento : p.Hoje;
        lancamento.ParamByName(QStringLiteral("valor")) = double(centavos) / 100.0;
        lancamento.ParamByName(QStringLiteral("tipo")) = tarifa ? QStringLiteral("3") : QStringLiteral("4");
        lancamento.ParamByName(QStringLiteral("secundario")) = tarifa ? p.TarifaPlano : p.JurosPlano;
        lancamento.ParamByName(QStringLiteral("principal")) = tarifa ? p.TarifaCentro : p.JurosCentro;
        lancamento.ParamByName(QStringLiteral("operador")) = p.Usuario;
        lancamento.ParamByName(QStringLiteral("agora")) = p.Agora;
        lancamento.ParamByName(QStringLiteral("conta")) = t.Conta;
        lancamento.ParamByName(QStringLiteral("numero")) = e.Documento;
        lancamento.ParamByName(QStringLiteral("historico")) = tarifa ? kTarifaHistoricoRetorno : kJurosHistoricoRetorno;
        escrita.Executar(lancamento);
      };
      // Settles an open title; false when another station settled it meanwhile.
      const auto baixar = [&](TTituloRetorno& t, const TEvento& e, qint64 valor) {
        baixa.ParamByName(QStringLiteral("pagamento")) = e.Pagamento;
        baixa.ParamByName(QStringLiteral("valor")) = double(valor) / 100.0;
        baixa.ParamByName(QStringLiteral("r")) = t.Recno;
        const bool feito = escrita.Executar(baixa) == 1;
        t.Tipo = QStringLiteral("4");
        if (feito) ++r.Baixados;
        return feito;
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
          } else if (!baixar(t, e, e.Centavos)) {
            r.Relatorio << QStringLiteral(" ja baixado ") + e.Chave;
          } else {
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
    });
  }
  if (!r.Relatorio.isEmpty())
    NucleoDados->RegistraLog(QStringLiteral("Baixa Banco Automática"),
                             QStringLiteral("Arquivo:") + p.NomeArquivo + QStringLiteral("\r\n") +
                                 r.Relatorio.join(QStringLiteral("\n")),
                             p.Usuario);
  return r;
}
