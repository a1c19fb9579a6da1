#include "pos/modulo_pos.h"

#include <QApplication>

#include "payment/telas/caixa_geral_entrada_dinheiro.h"
#include "payment/telas/gr_tef.h"
#include "platform/banco.h"
#include "pos/caixa_db.h"
#include "pos/ganchos_balcao.h"
#include "pos/ganchos_caixa.h"
#include "pos/telas/balcao.h"
#include "pos/telas/caixa_balcao.h"
#include "pos/telas/caixa_impressao.h"
#include "pos/telas/caixa_geral_utilitario.h"
#include "pos/telas/cx_trocar_produto.h"
#include "pos/telas/nota_fiscal_unica.h"
#include "pos/telas/vidracaria.h"
#include "pos/telas/expedicao.h"
#include "pos/telas/kit_tmp.h"
#include "pos/telas/lista_produtos_caixa.h"
#include "shared/janelas_comum.h"
#include "shared/proceda.h"
#include "stock/impressao_dav.h"

void RegistrarModuloPos(const DefinirEntrada& definir) {
  // The sale note of a stored document (header table, items table, print
  // kind, number, company) and of the workstation's last sale.
  definir(QStringLiteral("TCaixaImpressao.NotaVenda"), [](const QStringList& a) {
    (new TCaixaImpressao)->NotaVenda(a.value(0), a.value(1), a.value(2), a.value(3), a.value(4));
    return true;
  });
  // The DAV of a counter document (`os` row of the terminal's company).
  definir(QStringLiteral("TCaixaBalcao.ImprimirDav"), [](const QStringList& a) {
    const QString chave = QStringLiteral(" where numero='") + EscaparSql(a.value(0)) +
                          QStringLiteral("' and empresa='") + EscaparSql(AtalhosHub::hub().EmpresaPadrao.Text) +
                          QLatin1Char('\'');
    ImprimirDav(QStringLiteral("select * from os") + chave, QStringLiteral("select * from osdet") + chave,
                QStringLiteral("P"), QString(), QString(), nullptr);
    return true;
  });
  definir(QStringLiteral("TCaixaImpressao.Executar"), [](const QStringList&) {
    (new TCaixaImpressao)->Executar();
    return true;
  });
  // The counter's note of the pre-sale just sent to the register.
  GanchosDoBalcao().NotaBalcao = [](TCaixaBalcao* b) { NotaBalcao(b); };
  // The counter's roll and fast-letter notes: a quote's by its number, else
  // the pre-sale's.
  GanchosDoBalcao().NotaTexto = [](TCaixaBalcao* b, const QString&, const QString& fonte, const QString&,
                                   const QString& numero) {
    if (fonte.contains(QStringLiteral("Orçamento")))
      NotaOrcamento(b, numero);
    else
      NotaBalcao(b);
  };
  // The drawer's opening balance is asked by the payment module.
  GanchosDoCaixa().SaldoInicial = [](QWidget*) { SaldoInicialCaixa(); };
  // The TEF recovery at the register's start clears the sale in progress
  // (once the register's data module exists: the recovery runs before it
  // is created at the first opening).
  LimparVendaTef = [] {
    if (Balcao && CaixaDb) Balcao->LimparDados();
  };
  // The product search of the sale screens: company, caller, capture flag,
  // extra condition and "S" for prices by payment method.
  definir(QStringLiteral("TListaProdutosCaixa.Mostrar"), [](const QStringList& a) {
    if (!FormProceda) return false;
    MostrarListaProdutosCaixa(nullptr, a.value(0), a.value(1), a.value(2), a.value(3), a.value(4) == QLatin1String("S"));
    return true;
  });
  // The kit window of the document screens (company, document number and
  // type, machine, a kit code typed there) and of the sale screens
  // (company only: the kit chosen comes back in the hub's `Produto`).
  definir(QStringLiteral("TKitTmpForm.MontarKit"), [](const QStringList& a) {
    if (!FormProceda) return false;
    TKitTmpForm janela;
    return janela.MontarKit(a.value(0), a.value(1), a.value(2), a.value(3), a.value(4));
  });
  // The exchange window (customer, seller, the sale screen's price tier) of
  // the register and the counter.
  definir(QStringLiteral("TCxTrocarProduto.executar"), [](const QStringList& a) {
    if (!FormProceda) return false;
    // Over the screen that asked (it has the keys), modal to it.
    TCxTrocarProduto janela(QApplication::activeWindow());
    return janela.executar(a.value(0), a.value(1), a.value(2));
  });
  // Glass cutting: seller, mode ("B" counter, "M" movement document) and
  // the document's type, machine, number and company.
  definir(QStringLiteral("TVidracaria.Executar"), [](const QStringList& a) {
    if (!FormProceda) return false;
    TVidracaria janela;
    janela.Executar(a.value(0), a.value(1), a.value(2), a.value(3), a.value(4), a.value(5));
    return true;
  });
  definir(QStringLiteral("TCaixaGeralUtilitario.Executar"), [](const QStringList&) {
    if (!FormProceda) return false;
    TCaixaGeralUtilitario janela;
    janela.Executar();
    return true;
  });
  // Sales merged into a pre-order (the main menu passes the types and
  // "CkSocomcupom" to show the coupon-only option).
  definir(QStringLiteral("TNotaFiscalUnica"), [](const QStringList& a) {
    if (!FormProceda) return false;
    auto* janela = new TNotaFiscalUnica;
    QStringList tipos = a;
    const bool soComCupom = tipos.removeAll(QStringLiteral("CkSocomcupom")) > 0;
    janela->Preparar(tipos.isEmpty() ? QStringList{QStringLiteral("Venda")} : tipos, soComCupom);
    janela->show();
    return true;
  });
  // The register's utilities button, and the counter's exchange and glass
  // buttons.
  LigarJanelasManutencao();
  definir(QStringLiteral("TBalcao"), [](const QStringList&) {
    if (!FormProceda) return false;
    return TBalcao::Abrir() != nullptr;
  });
  // The counter station (the menu's three variants differ only in the
  // active module text, set before the call).
  definir(QStringLiteral("TCaixaBalcao.FormaAtende"), [](const QStringList&) {
    if (!FormProceda) return false;
    return TCaixaBalcao::Abrir() != nullptr;
  });
  // The dispatch station (the menu refuses terminals with a fiscal printer).
  definir(QStringLiteral("TExpedicao.FormaAtende"), [](const QStringList&) {
    if (!FormProceda) return false;
    return TExpedicao::Abrir() != nullptr;
  });
  definir(QStringLiteral("TCaixaBalcao.Colorir"), [](const QStringList&) {
    if (CaixaBalcao) CaixaBalcao->Colorir();
    return CaixaBalcao != nullptr;
  });
  definir(QStringLiteral("TCaixaBalcao.MontaTela"), [](const QStringList&) {
    if (CaixaBalcao) CaixaBalcao->MontaTela();
    return CaixaBalcao != nullptr;
  });
}
