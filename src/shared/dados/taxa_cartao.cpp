// The card fee titles of a card settlement: written inside the caller's
// business write, in the ledger `recpag`.
#include <QDateTime>
#include <QStringList>

#include "shared/dados/nucleo.h"
#include "shared/dinheiro_venda.h"
#include "shared/escrita_rede.h"
#include "shared/rotinas_numero.h"

namespace {

// Dates enter the insert as literals, since its whole text is joined from ready pieces and has no
// parameters.
QString data(const QDate& d) { return LiteralSql(QVariant(d)); }

QString numero(double v) { return RotinasNumero::NumeroSql(v); }

}  // namespace

// One object for the whole program, made at the first call and handed out by reference: what is
// set through it is seen by later readers. Until it is filled its texts are empty.
TConfigDinheiro& ConfigDinheiro() {
  static TConfigDinheiro config;
  return config;
}

// Adds one to three titles through the caller's `escrita` and catches nothing, so a database error
// reaches the caller with its write still open. `NucleoDados` must be set before the call.
void LancarTaxaCartao(EscritaRede& escrita, const QString& documento, const QString& empresa, const QString& cliente,
                      const QString& forma, const QDate& vencimento, const QString& conta, double taxa,
                      double valorCheio, bool semComplemento) {
  TNucleoDados& p = *NucleoDados;
  const TConfigDinheiro& config = ConfigDinheiro();
  const QString hoje = data(QDate::currentDate());
  const QString agora = LiteralSql(QVariant(QDateTime::currentDateTime()));
  // One title: its type, history, payment date, entry kind, account and value.
  const auto titulo = [&](const char* tipo, const QString& historico, const QString& pagamento, const char* lancamento,
                          const QString& contaCliente, double valor) {
    // The nineteen values follow the order of the nineteen columns, so a column added here needs
    // its value at the same place. `pagamento` arrives as a finished SQL literal, while
    // `historico` and `contaCliente` are plain text quoted here. `valor` fills both the expected
    // and the real amount.
    return QStringLiteral("insert into recpag (Documento,Empresa,DataDocumento,Cliente,Tipo,CustoPrincipal,"
                          "CustoSecundario,Historico,FormaPagamento,Datavencimento,datapagamento,NumeroDocumento,"
                          "TipoLancamento,Conciliado,ClienteConta,Operador,DataHoraAtualizado,ValorPrevisto,valorreal)"
                          "  VALUES (") +
           QStringList{TextoSql(documento),
                       TextoSql(empresa),
                       hoje,
                       TextoSql(cliente),
                       TextoSql(QString::fromLatin1(tipo)),
                       TextoSql(config.CartaoPrincipal),
                       TextoSql(config.CartaoSecundario),
                       TextoSql(historico),
                       TextoSql(forma),
                       data(vencimento),
                       pagamento,
                       QStringLiteral("''"),
                       TextoSql(QString::fromLatin1(lancamento)),
                       QStringLiteral("'SIM'"),
                       TextoSql(contaCliente),
                       TextoSql(p.ApelidoUsuario.Text),
                       agora,
                       numero(valor),
                       numero(valor)}
               .join(QLatin1Char(',')) +
           QLatin1Char(')');
  };
  {
    if (p.OpcaoAtiva(QStringLiteral("vidaclientebaixacartaovalorcheio"))) {
      // Asked on the write's own connection and before the fee titles go in: afterwards it would
      // find those and the full value would never be recorded. A title of whatever type counts as
      // existing.
      TConsulta existe(&escrita.Conexao());
      existe.SetSQL(QStringLiteral("select recno from recpag where documento=:documento and empresa=:empresa "
                                   "limit 0,1"));
      existe.ParamByName(QStringLiteral("documento")) = documento;
      existe.ParamByName(QStringLiteral("empresa")) = empresa;
      existe.Open();
      if (existe.Eof())
        escrita.Executar(titulo("4", QStringLiteral("Valor total da transação do Cartão"), hoje, "NORMAL",
                                QStringLiteral("XXX-XXX-XXX-XXX"), valorCheio));
    }
    const QString taxaHistorico = QStringLiteral("taxa de administração de cartao de crédito");
    // Paid on the due date, unlike the full value, which is paid today. With a full value of 100
    // and a fee of 3, the rows are 100, 3 and, with the complement, 3 again.
    escrita.Executar(titulo("3", taxaHistorico, data(vencimento), "DISTRIBUIDO", conta, taxa));
    if (!semComplemento)
      escrita.Executar(titulo("4", taxaHistorico + QStringLiteral(" complemento do Valor líquido"), data(vencimento),
                              "DISTRIBUIDO", conta, taxa));
  }
}

bool LancarTaxaCartao(const QString& documento, const QString& empresa, const QString& cliente, const QString& forma,
                      const QDate& vencimento, const QString& conta, double taxa, double valorCheio,
                      bool semComplemento) {
  try {
    // The lambda changes none of its captured values, so a further run starts from the same input.
    return RepetirEscrita([&](EscritaRede& escrita) {
      LancarTaxaCartao(escrita, documento, empresa, cliente, forma, vencimento, conta, taxa, valorCheio, semComplemento);
      return true;
    });
  } catch (const ErroBanco&) {
    // Only database errors become false; another exception goes on to the caller.
    return false;
  }
}
