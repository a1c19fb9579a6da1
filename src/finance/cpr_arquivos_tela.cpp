// The ledger data module's rules for the listing's late-charge columns, the
// commission panel, the custody rows and the delete of a listed title.
#include "finance/cpr_arquivos.h"

#include "finance/dados/contas_dados.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

// The customer's own rates are looked up only for a filtered listing and a title with a customer,
// which spares a query per row otherwise. A failed lookup is logged and the row is still
// calculated.
RegrasTitulo::TAtraso TCprArquivos::RecPagCalcFields(double multaEmpresa, double jurosEmpresa, bool filtrado) {
  std::optional<RegrasContas::TTaxas> taxas;
  if (filtrado && !RecPag.Cliente.isEmpty()) {
    try {
      taxas = TContasDados(FormProceda->VarnelRede).TaxasCliente(RecPag.Cliente);
    } catch (const ErroBanco& e) {
      // Without the customer's rates the company's count.
      FormProceda->RegistrarEvento(QStringLiteral("Taxas do Cliente"), e.Mensagem);
    }
  }
  return RegrasContas::AtrasoListado(RecPag, hoje(), taxas, multaEmpresa, jurosEmpresa, filtrado);
}

// The row and the date come from the caller, so RecPag and the module's own date play no part in
// the result.
RegrasTitulo::TAtraso TCprArquivos::RecPagTpCalcFields(const TTitulo& linha, const QDate& hoje, double multaEmpresa,
                                                       double jurosEmpresa) {
  return RegrasContas::AtrasoImpressao(linha, hoje, multaEmpresa, jurosEmpresa);
}

// A hidden panel accepts the commission unchecked. Otherwise the first refusal moves the focus to
// its field and stops GravarComissao before the insert.
bool TCprArquivos::RecPagComissaoBeforePost(const RegrasContas::TComissao& comissao, bool painelVisivel) {
  if (!painelVisivel) return true;
  const RegrasContas::TRecusa r = RegrasContas::ConferirComissao(comissao, hoje());
  if (r.Mensagem.isEmpty()) return true;
  Tela.Foco = r.Foco;
  MostrarMensagem(apelido() + QStringLiteral(", ") + r.Mensagem, QStringLiteral("Atenção"), QStringLiteral("Erro"));
  return false;
}

// destino is written only when the text gives an accepted date; after a refusal it keeps its
// former content.
bool TCprArquivos::RecPagComissaoDataPagamentoSetText(const QString& texto, QString& destino) {
  const std::optional<QString> data = RegrasContas::DataPagamentoComissao(texto);
  if (!data) {
    MostrarMensagem(apelido() + QStringLiteral(" data está Incorreta, por favor Verifique."), QStringLiteral("Atenção"),
                    QStringLiteral("OK"));
    return false;
  }
  destino = *data;
  return true;
}

// Refuses whatever is typed; the false result tells the caller to drop the change.
bool TCprArquivos::CustodiaOnly(const QString&) {
  MostrarMensagem(apelido() + RegrasContas::RecusaCustodia(), QStringLiteral("Atenção"), QStringLiteral("OK"));
  return false;
}
