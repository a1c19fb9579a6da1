// The movement form's prints that are not notes: the mailing labels of the
// listed documents' customers and the duplicates of the document's titles on
// the bill stationery. The print panel calls them; they read the document
// into values and hand them to the printed forms.
#include <QApplication>
#include <optional>

#include "platform/banco.h"
#include "printing/dados/fatura_movimento_dados.h"
#include "printing/dados/mala_direta_dados.h"
#include "printing/fatura.h"
#include "printing/mala_direta.h"
#include "printing/pre_impressao_relatorio.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "stock/estoque_arq.h"
#include "stock/telas/estoque_saida.h"
#include "stock/telas/grade_documentos.h"

namespace {

bool avisoNotasMovimento(const QString& texto, QWidget* foco = nullptr) {
  MostrarMensagem(AtalhosHub::apelido() + texto, kAtencao, QStringLiteral("ERRO"));
  if (foco) foco->setFocus();
  return false;
}

}  // namespace

bool TEstoqueSaida::MontaEtiqueta() {
  TFormProceda& p = AtalhosHub::hub();
  const int coluna = ColunaDoCampo(QStringLiteral("cliente"));
  const int linhaAtual = DbgVenda->currentRow();
  QStringList clientes;
  if (coluna >= 0)
    for (int i = 0; i < DbgVenda->rowCount(); ++i)
      if (DbgVenda->recno(i) > 0) clientes << DbgVenda->texto(i, coluna).trimmed();
  try {
    const auto achados = LerClientesEtiqueta(p.VarnelRede, clientes);
    std::vector<std::optional<QString>> etiquetas;
    for (const QString& c : clientes) {
      const auto it = achados.constFind(c);
      etiquetas.push_back(it == achados.cend() ? std::nullopt
                                               : std::optional<QString>(RegrasFaturaMovimento::TextoEtiquetaCliente(*it)));
    }
    TMalaDiretaDados dados(p.Tmp, p.VarnelLocal);
    const RegrasMalaDireta::TConfigMalaDireta config = dados.LerConfig();
    std::vector<std::array<QString, RegrasMalaDireta::kMaximoColunas>> linhas;
    for (const auto& l : RegrasFaturaMovimento::LinhasEtiquetasMovimento(etiquetas, config.Colunas)) linhas.push_back(l);
    dados.Gravar(linhas);
  } catch (const ErroBanco& e) {
    return avisoNotasMovimento(QStringLiteral(", não foi possível montar as etiquetas: ") + e.Mensagem +
                                   QStringLiteral(" !!!"),
                               DbgVenda);
  }
  FocoAposImpressao = DbgVenda;
  const bool ok = MostrarMalaDireta(this);
  if (linhaAtual >= 0) DbgVenda->setCurrentCell(linhaAtual, std::max(0, DbgVenda->currentColumn()));
  return ok;
}

void TEstoqueSaida::MontaDuplicata() {
  TFormProceda& p = AtalhosHub::hub();
  QList<qint64> recnos;
  for (const TParcela& t : Arq->RecPag) recnos << t.Recno;
  GravarDuplicatasMovimento(p.VarnelLocal, p.VarnelRede, LerTitulosDuplicata(p.VarnelRede, recnos));
}

bool TEstoqueSaida::BtFaturaClick() {
  if (!Arq || Arq->RecPag.isEmpty())
    return avisoNotasMovimento(QStringLiteral(", Não existe Pagamentos Associados Impossível Imprimir Fatura."),
                               DbgRecPag);
  try {
    MontaDuplicata();
  } catch (const ErroBanco& e) {
    return avisoNotasMovimento(QStringLiteral(", não foi possível montar as faturas: ") + e.Mensagem +
                                   QStringLiteral(" !!!"),
                               DbgRecPag);
  }
  ImprimirNotaFatura({QStringLiteral("VNF")});
  return true;
}
