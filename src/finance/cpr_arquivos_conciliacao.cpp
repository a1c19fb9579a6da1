// The ledger data module's finishing commands: reconciling and realising a
// title, and posting the difference between its paid and expected amounts.
#include <cmath>

#include "finance/cpr_arquivos.h"
#include "finance/dados/baixas_dados.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"

// Fills in what the title lacks to count as paid, marks it reconciled and sends it through Gravar.
// A failed read or a missing title returns before RecPag is touched.
bool TCprArquivos::Conciliar(qint64 recno) {
  std::optional<TTitulo> lido;
  try {
    lido = Dados().Ler(recno);
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, kAtencao, QStringLiteral("OK"));
    return false;
  }
  if (!lido) return false;
  // Into edit without the before-edit rule: no checks, no snapshot of its own.
  RecPag = *lido;
  m_gravado = *lido;
  m_posicao = recno;
  Inclusao = false;
  Editando = true;
  TTitulo& t = RecPag;
  // A title already paid keeps its amounts: the snapshot says nothing changed.
  if (t.DataPagamento.isValid() || t.ValorReal != 0)
    Antes = RegrasTitulo::Instantaneo(t);
  else
    Antes.clear();
  if (!t.DataPagamento.isValid()) t.DataPagamento = hoje();
  // Only a blank amount is filled: a title expected at 150.00 with nothing paid becomes 150.00
  // paid today, while one already paid at 140.00 keeps its 140.00.
  if (t.ValorReal == 0) t.ValorReal = t.ValorPrevisto;
  t.Conciliado = kConciliadoSim;
  if (Gravar()) return true;
  // The edit was opened by this method, so it also has to close it when the save is refused.
  Cancelar();
  return false;
}

// Uses an edit already open, or opens one through Editar. Unlike Conciliar it leaves Conciliado as
// it is and does not cancel when Gravar fails.
bool TCprArquivos::Realizar(qint64 recno) {
  if (!Editando && !Editar(recno)) return false;
  TTitulo& t = RecPag;
  if (!t.DataPagamento.isValid()) t.DataPagamento = hoje();
  if (t.ValorReal == 0) t.ValorReal = t.ValorPrevisto;
  return Gravar();
}

bool TCprArquivos::LancarDiferenca(const RegrasBaixa::TEscolhaDiferenca& escolha) {
  const QString& k = Tela.TipoConta;
  if (escolha.Principal.trimmed().isEmpty() && opcao(RegrasBaixa::ChavePrincipalObrigatorio(k))) {
    recusar(QStringLiteral("Centro de Resultado não pode ficar em Branco !!!"), QStringLiteral("DfPrincipal"));
    return false;
  }
  if (escolha.Secundario.trimmed().isEmpty() && opcao(RegrasBaixa::ChaveSecundarioObrigatorio(k))) {
    recusar(QStringLiteral("Plano de Contas não pode ficar em Branco !!!"), QStringLiteral("DfSecundario"));
    return false;
  }
  // A due date is demanded only for destinations that DestinoAberto accepts; for the others a
  // blank date passes.
  if (RegrasBaixa::DestinoAberto(escolha.Destino) && !escolha.Vencimento.isValid()) {
    recusar(QStringLiteral(" a data de Vencimento está Incorreta, por favor Verifique."),
            QStringLiteral("DfDataVencimento"));
    return false;
  }
  const QString usuario = apelido();
  const QDateTime quando = agora();
  const RegrasBaixa::TLancamentoDiferenca l = RegrasBaixa::LancarDiferenca(RecPag, k, escolha, usuario, quando);
  Tela.DfDiferenca = RotinasNumero::TextoAgrupado(l.Diferenca, 2, 15);
  TBaixasDados dados(FormProceda->VarnelRede, FormProceda->Tmp);
  // RecPag is changed in place before the write, so a refusal or a database error restores it from
  // this copy.
  const TTitulo antes = RecPag;
  const bool editando = Editando;
  try {
    if (editando) {
      TTitulo& t = RecPag;
      t.Anexado += QLatin1Char('D');
      if (l.TituloDistribuidor) {
        // Saved as it stands: the save rule does not run for it.
        t.TipoLancamento = TipoLancamento::Distribuidor;
        t.Operador = usuario;
        t.DataHoraAtualizado = quando;
        // Open types move to their paid counterpart; a title that is already paid matches no
        // branch and keeps its type.
        if (t.Tipo == TipoTitulo::APagar) t.Tipo = TipoTitulo::Pago;
        else if (t.Tipo == TipoTitulo::ComissaoAPagar) t.Tipo = TipoTitulo::ComissaoPaga;
        else if (t.Tipo == TipoTitulo::AReceber) t.Tipo = TipoTitulo::Recebido;
      } else {
        Tela.PainelDiferencaVisivel = true;
        const bool aceito = RecPagBeforePost();
        Tela.PainelDiferencaVisivel = false;
        if (!aceito) {
          RecPag = antes;
          return false;
        }
      }
      // The returned key is stored before RecPagAfterPost runs, so that rule finds Recno filled in
      // for a title inserted here too.
      RecPag.Recno = dados.LancarDiferenca(&RecPag, Inclusao, RecPag.Recno, l, usuario, quando);
      RecPagAfterPost();
    } else {
      // With no edit open there is no title to save, so a null pointer is passed and just the
      // posting goes along with the existing Recno.
      dados.LancarDiferenca(nullptr, false, RecPag.Recno, l, usuario, quando);
    }
  } catch (const ErroBanco& e) {
    RecPag = antes;
    MostrarMensagem(usuario + QStringLiteral(", a diferença não foi lançada: ") + e.Mensagem, kAtencao,
                    QStringLiteral("OK"));
    return false;
  }
  if (!l.Aviso.isEmpty()) MostrarMensagem(l.Aviso, kAtencao, QStringLiteral("OK"), 0, CorMensagem::Verde);
  Tela.DiferencaAberta = false;
  relistar();
  return true;
}
