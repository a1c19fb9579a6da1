// Removing one line of a movement document: the checks of the document's
// state, the supervisor release, and, as one write, the reversal of what
// saving the line did (stock and lot, serial, generated sales, the tied
// return), its grid rows, the line itself (marked "R" in the fiscal
// edition) and the header total of the lines left.
#include "platform/aplicacao.h"
#include "shared/escrita_rede.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_data.h"
#include "stock/dados/rotinas_movimento.h"
#include "stock/estoque_arq.h"

namespace {
using AtalhosHub::hub;
using AtalhosHub::apelido;
bool tipoComNotaRemocao(const QString& tipo) { return !tipo.isEmpty() && QStringLiteral("01568A").contains(tipo); }
}  // namespace

bool TEstoqueArq::VendaDetBeforeDelete(const TItemMovimento& linha) {
  const QString l = legenda();
  const bool paf = hub().VersaoEspecial.Text == QStringLiteral("PAF");
  // 1. While the delete button acts on lines.
  if (Form.ExcluirNosItens()) {
    if (linha.Tipo == QStringLiteral("R")) return recusarItem(QStringLiteral(" esse ítem já foi excluído !!!"));
    if (!Venda.Nf.trimmed().isEmpty() && tipoComNotaRemocao(Venda.Tipo))
      return recusarItem(QStringLiteral(" não é possível excluir um ítem do movimento com nota fiscal associada !!!"));
  }
  // 2, 3.
  if (l == QStringLiteral("Devolução Venda Consignada") && Venda.Placa.contains(QStringLiteral("VN")))
    return recusarItem(QStringLiteral(" não é possível excluir uma devolução que já foi convertida !!!"));
  if (Form.HistoricoVisivel())
    return recusarItem(QStringLiteral(" não é permitido excluir histórico !!!"), QStringLiteral("Operação Incorreta !!!"),
                       QStringLiteral("OK"));
  const bool marcada = linha.Tipo == QStringLiteral("R");
  if (!marcada) {
    // 4.1 to 4.4: a dispatch, the button, the fiscal edition's DAV, the release.
    if (Venda.Tipo != QStringLiteral("E") && ExisteExpedicao(Venda.Empresa, Venda.Placa)) return false;
    if (!Form.ExcluirUsavel() && !Form.CancelamentoVisivel()) return false;
    if (paf && l == QStringLiteral("DAV + Orçamento"))
      return recusarItem(QStringLiteral(", não é possível excluir ítem do DAV !!!"));
    if (!hub().TemDireito(QStringLiteral("MovimentoExcluirItem")) && !ExclusaoLiberada && !Form.CancelamentoLiberado() &&
        !PedirLiberacao(QStringLiteral("Exclusão de Ítem"), QStringLiteral("MovimentoExcluirItem"),
                        QStringLiteral("Liberada Exclusão do ítem") + linha.Codigo + QStringLiteral(" do Movimento=") +
                            linha.Numero + QStringLiteral(" Cliente / Fornecedor = ") + Venda.Cliente,
                        false, CorMensagem::Vermelho, 0, QString()))
      return false;
  }
  // The rest is one write: a refusal found inside it (serials still typed,
  // a return using the line, a missing unit) undoes the mark too.
  const bool tabelaOs = tabelaItens().startsWith(QLatin1String("os"));
  QList<QPair<QString, QString>> log;
  // The month's log table exists before the write opens (removing a tied
  // return logs inside it; creating the table there would commit it).
  if (Venda.Placa.startsWith(QStringLiteral("DV"))) hub().RegistraLog(QStringLiteral("Movimento"), QString());
  const TCabecalhoMovimento antes = Venda;
  const QStringList avisosAntes = m_avisos;
  try {
    escreverDocumento([&](EscritaRede& escrita) {
      // Run again after a conflict, from what the screen held.
      Venda = antes;
      m_avisos = avisosAntes;
      log.clear();
      const auto escrever = EscritorDe(escrita);
      TItensDados itens(escrita.Conexao(), escrever);
      TMovimentoDados movimento(escrita.Conexao(), escrever);
      TChecagemItemDados dados(escrita.Conexao(), EscritorDe(escrita));
      TRotinasMovimento rotinas(escrita, RotinasData::TextoParaData(hub().DataDisplay.Text), hub().NumeroCaixa.Text);
      // The fiscal edition keeps the line, marked; the mark is taken in the
      // statement, so a line marked meanwhile is not reversed twice.
      if (paf && !marcada &&
          !dados.MarcarRemovida(tabelaOs ? QStringLiteral("osdet") : QStringLiteral("vendadet"), linha.Recno))
        throw LinhaRecusada{QStringLiteral(" esse ítem já foi excluído !!!"), QStringLiteral("Atenção"),
                            QStringLiteral("ERRO")};
      const bool fichaTecnica =
          (Venda.Tipo == QStringLiteral("1") || Venda.Tipo == QStringLiteral("6")) && itens.TemFichaTecnica();
      removerLinha(itens, rotinas, linha, fichaTecnica, log);
      itens.ExcluirGrade(linha.Numero, linha.Codigo, linha.Empresa);
      if (!paf || marcada) itens.Excluir(tabelaItens(), linha.Recno);
      VendaDetAfterDelete(dados, movimento);
    });
  } catch (const ErroBanco& e) {
    Venda = antes;
    m_avisos.clear();
    MostrarMensagem(apelido() + QStringLiteral(", não foi possível excluir o ítem, nada foi alterado: ") + e.Mensagem,
                    QStringLiteral("Atenção"), QStringLiteral("ERRO"));
    return false;
  } catch (const UnidadeAusente&) {
    Venda = antes;
    m_avisos.clear();
    unidadeNaoCadastrada();
    return false;
  } catch (const LinhaRecusada& r) {
    Venda = antes;
    m_avisos.clear();
    MostrarMensagem(apelido() + r.Texto, r.Titulo, r.Tipo, 0, CorMensagem::Vermelho);
    Form.FocarItens();
    return false;
  }
  totalGuardado();
  mostrarAvisos();
  for (const auto& [operacao, detalhe] : log) hub().RegistraLog(operacao, detalhe);
  if (ItemEditando && Item.Recno == linha.Recno) CancelarItem();
  m_relacaoFeita.clear();
  ParcelasDoNovoTotal(antes.Total);
  Form.FocarItens();
  return true;
}

void TEstoqueArq::VendaDetAfterDelete(TChecagemItemDados& dados, TMovimentoDados& movimento) {
  const QString l = legenda();
  const double soma = dados.SomaLinhasVivas(tabelaItens(), Venda.Numero, Venda.Empresa);
  double total = soma + Venda.Importacao - Venda.DescontoTotal + Venda.AcrescimoTotal;
  if (l == QStringLiteral("Devolução para Fornecedor") || l == QStringLiteral("Venda Consignada")) total += Venda.Frete;
  movimento.GravarTotal(Form.TabelaMovimento(), Venda.Recno, total);
  Venda.Total = total;
}
