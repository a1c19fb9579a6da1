// Item removal and the cancellation sale: an item removed from the hall's
// grid or from the fast-food list goes back to stock and into a
// cancellation sale ("CV") with its cash marker row; a whole sale removed
// leaves a removal document under the run's "CV" number. Each removal is one
// write; the kitchen slips and the screen follow once it committed.
#include "restaurant/melv_arq.h"

#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/identidade_ecf.h"
#include "restaurant/regras/melvora_regras.h"
#include "restaurant/telas/form_restaurante.h"
#include "shared/escrita_rede.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

bool TMelvoraDb::CancelaVendaNovo(const QString& numero, qint64 recno, const QString& qtde) {
  return escrever(
      [&](TVendaMesaDados& d) { d.CancelaVendaNovo(numero, recno, RotinasNumero::TextoParaValor(qtde)); });
}

bool TMelvoraDb::cancelamentoCozinha(const QString& mesa, const QString& codigo, const QString& qtde) {
  if (Impressoes.CancelamentoCozinha) return Impressoes.CancelamentoCozinha(mesa, codigo, qtde);
  pedirImpressao(QStringLiteral("CancelamentoCozinha"), {mesa, codigo, qtde});
  return true;
}

bool TMelvoraDb::slipsCancelamento(qint64 recno, const QString& codigo, const QString& descricao, double qtde,
                                   bool agora) {
  if (!m_form->Opcoes().ImprimeCancelamento || RegrasMelvora::ItemSemDevolucao(codigo, descricao)) return true;
  const QString mesa = m_form->MesaFocada() + QStringLiteral(" - ") + m_form->NumeroVendaAtual();
  const QString mesaFocada = m_form->MesaFocada();
  const auto imprimir = [=, this] {
    if (Impressoes.ImprimeCancelamento)
      Impressoes.ImprimeCancelamento(mesa, recno, codigo, QStringLiteral("0"));
    else
      pedirImpressao(QStringLiteral("ImprimeCancelamento"), {mesa, QString::number(recno), codigo, QStringLiteral("0")});
    // The kitchen's slip tells the whole row's quantity, the manager's "0"
    // (the whole item).
    return cancelamentoCozinha(mesaFocada, codigo, RotinasNumero::TextoGeral(qtde));
  };
  if (agora) return imprimir();
  aposGravar([imprimir] { imprimir(); });
  return true;
}

void TMelvoraDb::removerItem(TRegistroEditavel& r, const QString& numero) {
  const qint64 recno = r.Recno();
  const QString codigo = r.Texto(QStringLiteral("codigo"));
  const QString descricao = r.Texto(QStringLiteral("descricao"));
  const double qtde = r.Numero(QStringLiteral("qtde"));
  const double total = r.Numero(QStringLiteral("total"));
  const QString empresa = r.Texto(QStringLiteral("empresa"));
  const QString baixa = r.Texto(QStringLiteral("empresabaixa")).trimmed().isEmpty()
                            ? empresa
                            : r.Texto(QStringLiteral("empresabaixa"));
  const QString placa = VendaX.Texto(QStringLiteral("placa"));
  if (RegrasMelvora::ItemSemDevolucao(codigo, descricao)) return;
  escrever([&](TVendaMesaDados& d) {
    d.MoverEstoque(codigo, baixa, -qtde);
    d.CancelaVendaNovo(numero, recno, qtde);
    d.Log(QStringLiteral("Exclusão Ítem"), QStringLiteral("Ítem=") + descricao + QStringLiteral("  Valor=") +
                                                RotinasNumero::TextoSimples(total, 2) + QLatin1Char(' ') + placa);
  });
}

bool TMelvoraDb::VendaDetBeforeDelete() {
  if (VendaDet.Texto(QStringLiteral("tipo")) == QLatin1String("R")) {
    MostrarMensagem(apelido() + QStringLiteral(", esse ítem já foi excluído !!!"), kAtencao, QStringLiteral("OK"));
    m_form->FocarDbgVenda();
    return false;
  }
  const qint64 recno = VendaDet.Recno();
  const bool kit = temKitPrima();
  escrever([&](TVendaMesaDados& d) {
    if (kit) d.ExcluirVendasGeradas(recno);
  });
  // The slips of a removal of its own were printed before its write.
  if (m_slipsImpressos != recno)
    slipsCancelamento(recno, VendaDet.Texto(QStringLiteral("codigo")), VendaDet.Texto(QStringLiteral("descricao")),
                      VendaDet.Numero(QStringLiteral("qtde")), false);
  removerItem(VendaDet, VendaDet.Texto(QStringLiteral("numero")));
  return true;
}

void TMelvoraDb::VendaDetAfterDelete() {
  const QString numero = VendaX.Texto(QStringLiteral("numero"));
  const QString empresa = VendaX.Texto(QStringLiteral("empresa"));
  double soma = 0;
  const bool fiscal = m_p.VersaoEspecial.Text == QLatin1String("PAF") && GrImpFiscal;
  escrever([&](TVendaMesaDados& d) {
    soma = d.TotalSemRemovidos(numero, empresa);
    if (fiscal && soma == 0)
      d.Executar(QStringLiteral("update vendadet set tipo=1 where numero=:n and (empresa=:e or empresa is null)"),
                 {{QStringLiteral("n"), numero}, {QStringLiteral("e"), empresa}});
  });
  aposGravar([this, soma, fiscal] {
    if (fiscal && soma == 0 && GrImpFiscal) {
      // The last item of a bill in the fiscal edition: the bill is paid in
      // cash and its coupon cancelled, only when this payment printed it.
      const QString antes = GrImpFiscal->RetornaInformacao(QStringLiteral("coofinal"));
      m_form->ComoPagarClick();
      // A bill the panel refused (nothing left to pay) is not paid: no
      // coupon is opened, and none is cancelled.
      if (m_form->PagamentoAberto()) {
        m_form->DefinirForma1(QStringLiteral("DINHEIRO"));
        m_form->FocarValorPagamento1();
        m_form->ExecutarPagamentoClick();
        const QString depois = GrImpFiscal->RetornaInformacao(QStringLiteral("coofinal"));
        if (!depois.trimmed().isEmpty() && depois != antes) GrImpFiscal->CancelaFiscalClick(nullptr);
      }
    }
    Scroll();
    m_form->FocarDbMesa();
  });
}

namespace {
// The item whose slips were printed before its removal's write is forgotten
// when that removal ends, however it ends.
struct TSlipsAntes {
  qint64& Recno;
  ~TSlipsAntes() { Recno = 0; }
};
}  // namespace

bool TMelvoraDb::slipsAntesDaExclusao(TRegistroEditavel& r) {
  // The kitchen hears of it before the item goes: a cancellation slip whose
  // printer is set but missing stops the removal, nothing taken off. An
  // item removed before has none.
  if (r.Texto(QStringLiteral("tipo")) == QLatin1String("R")) return true;
  if (!slipsCancelamento(r.Recno(), r.Texto(QStringLiteral("codigo")), r.Texto(QStringLiteral("descricao")),
                         r.Numero(QStringLiteral("qtde")), true))
    return false;
  m_slipsImpressos = r.Recno();
  return true;
}

bool TMelvoraDb::ExcluirItem() {
  if (VendaDet.Vazio() || VendaDet.Editando()) return false;
  bool excluiu = false;
  const qint64 recno = VendaDet.Recno();
  if (!slipsAntesDaExclusao(VendaDet)) return false;
  const TSlipsAntes esquecer{m_slipsImpressos};
  int tentativa = 0;
  const bool ok = escrever([&](TVendaMesaDados&) {
    // Run again after a conflict: the rows as they are, the same item.
    if (tentativa++ > 0) {
      VendaDet.Atualizar();
      if (!VendaDet.IrPara(recno)) return;
    }
    excluiu = VendaDet.Excluir();
  });
  if (!ok) VendaDet.Atualizar();
  return ok && excluiu;
}

namespace {
// The sale of the fast-food item being removed (the row is gone when the
// after-delete step runs).
struct TItemFastRemovido {
  QString Numero, Empresa;
};
TItemFastRemovido g_itemFastRemovido;
}  // namespace

bool TMelvoraDb::DetFastBeforeDelete() {
  const qint64 recno = DetFast.Recno();
  g_itemFastRemovido = {DetFast.Texto(QStringLiteral("numero")), DetFast.Texto(QStringLiteral("empresa"))};
  if (m_slipsImpressos != recno)
    slipsCancelamento(recno, DetFast.Texto(QStringLiteral("codigo")), DetFast.Texto(QStringLiteral("descricao")),
                      DetFast.Numero(QStringLiteral("qtde")), false);
  removerItem(DetFast, DetFast.Texto(QStringLiteral("numero")));
  if (m_p.VersaoEspecial.Text != QLatin1String("PAF")) return true;
  // The fiscal edition keeps the item, removed.
  escrever([&](TVendaMesaDados& d) {
    d.Executar(QStringLiteral("update vendadet set tipo='R' where recno=:r"), {{QStringLiteral("r"), recno}});
  });
  DetFastAfterDelete();
  return false;
}

void TMelvoraDb::DetFastAfterDelete() {
  const TItemFastRemovido item = g_itemFastRemovido;
  escrever([&](TVendaMesaDados& d) { d.TotalSemRemovidos(item.Numero, item.Empresa); });
  aposGravar([this] {
    m_form->FocarDbgFastFood();
    m_form->FastFoodMostraTotal();
    DetFast.Atualizar();
  });
}

bool TMelvoraDb::ExcluirItemFast() {
  if (DetFast.Vazio() || DetFast.Editando()) return false;
  const qint64 recno = DetFast.Recno();
  if (!slipsAntesDaExclusao(DetFast)) return false;
  const TSlipsAntes esquecer{m_slipsImpressos};
  int tentativa = 0;
  const bool ok = escrever([&](TVendaMesaDados&) {
    if (tentativa++ > 0) {
      DetFast.Atualizar();
      if (!DetFast.IrPara(recno)) return;
    }
    DetFast.Excluir();
  });
  if (!ok) DetFast.Atualizar();
  return ok;
}

void TMelvoraDb::CancelaVendaDetalhe() {
  const qint64 recno = VendaDet.Recno();
  QString cv = m_form->NumeroCancelamento();
  escrever([&](TVendaMesaDados& d) { d.CancelaVendaDetalhe(cv, recno); });
  m_form->DefinirNumeroCancelamento(cv);
}

bool TMelvoraDb::VendaXBeforeDelete() {
  QString cv = m_form->NumeroCancelamento();
  const qint64 recno = VendaX.Recno();
  const QString motivo = m_motivoExclusao.isEmpty() ? m_form->MemoExcluir() : m_motivoExclusao;
  const std::vector<std::pair<QString, QString>> identidade = {{QStringLiteral("Numero_Usuario"), NumeroUsuarioEcf},
                                                               {QStringLiteral("NumeroFabricacao"), NumeroFabricacaoEcf},
                                                               {QStringLiteral("mf_adicional"), MfAdicionalEcf},
                                                               {QStringLiteral("Modelo_Ecf"), ModeloEcf}};
  const bool ok = escrever([&](TVendaMesaDados& d) {
    const QString detalhe = d.CabecalhoVendaExcluida(cv, recno, motivo, identidade);
    d.Log(QStringLiteral("Exclusão"), detalhe);
  });
  if (ok) m_form->DefinirNumeroCancelamento(cv);
  return ok;
}

bool TMelvoraDb::ExcluirVenda(const QString& motivo) {
  if (VendaX.Vazio()) return false;
  const QString cvAntes = m_form->NumeroCancelamento();
  m_motivoExclusao = motivo;
  const auto depoisExcluir = VendaDet.DepoisExcluir;
  VendaDet.DepoisExcluir = nullptr;
  const bool ok = escrever([&](TVendaMesaDados& d) {
    m_form->DefinirNumeroCancelamento(cvAntes);
    VendaDet.Atualizar();
    VendaDet.Primeiro();
    while (!VendaDet.Vazio() && !VendaDet.Consulta.Eof()) {
      if (VendaDet.Texto(QStringLiteral("tipo")) == QLatin1String("R")) {
        // Taken out before: only the row goes.
        d.Executar(QStringLiteral("delete from vendadet where recno=:r"), {{QStringLiteral("r"), VendaDet.Recno()}});
        VendaDet.Atualizar();
        VendaDet.Primeiro();
        continue;
      }
      CancelaVendaDetalhe();
      if (!VendaDet.Excluir()) throw ErroBanco(QStringLiteral("um ítem da venda não pôde ser excluído"));
      VendaDet.Primeiro();
    }
    if (!VendaX.Excluir()) throw ErroBanco(QStringLiteral("a venda não pôde ser excluída"));
  });
  VendaDet.DepoisExcluir = depoisExcluir;
  m_motivoExclusao.clear();
  if (!ok) {
    m_form->DefinirNumeroCancelamento(cvAntes);
    VendaDet.Atualizar();
    VendaX.Atualizar();
  }
  return ok;
}
