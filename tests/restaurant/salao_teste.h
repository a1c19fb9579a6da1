// The hall screen over the data module for its tests: the hall's tables
// and settings rows, the user's rights to every view, people not required,
// the pointer shown, and the hall opened as the main menu opens it.
#pragma once

#include "melvora_teste.h"

#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>
#include <QTableWidget>
#include <functional>
#include <initializer_list>

#include "fiscal_printer/cupom_fiscal.h"
#include "fiscal_printer/emulador_teste.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/dados/fechamento_pendente.h"
#include "restaurant/telas/restaurante.h"
#include "shared/dados/configuracao.h"
#include "support/cupons_jornal.h"
#include "support/teclas_teste.h"

class TesteSalao : public TesteMelvora {
 protected:
  void SetUp() override {
    TesteMelvora::SetUp();
    Db->CriaConfigMelvora();
    Db->CriaLocFormaPag(nullptr);
    Db->CriaLocFormaPag(Db.get());
    MelvoraDb = Melvora.get();
    for (const auto& c : RegrasSalao::DireitosSalao()) Proceda->ListaDireitos << QString::fromLatin1(c.Chave);
    Proceda->ListaDireitos.sort();
    Proceda->ListaConfigRede = QStringList{"qtdepessoasobrigatorio"};
    Proceda->ListaConfigLocal = QStringList{"mousevisivel"};
  }
  void TearDown() override {
    delete Restaurante;
    // A test stopped early leaves no printer behind.
    DesligarFiscal();
    if (m_comFiguras) Vizinhos().Botoes = m_botoes;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Proceda->ListaDireitos.clear();
    Proceda->ListaConfigRede.clear();
    Proceda->ListaConfigLocal.clear();
    TesteMelvora::TearDown();
  }
  // The emulated fiscal printer of that model behind `camada`, the
  // terminal's printer.
  bool LigarImpressoraFiscal(TGrImpFiscal& camada, const QString& modelo) {
    Db->CriaImpFiscal();
    PrepararImpressoraDeTeste(modelo, Proceda->PastaPrograma());
    EsperaItemCupomMs = EsperaDataHoraMs = 0;
    GrImpFiscal = &camada;
    Configuracao().Terminal.ImpressoraFiscal = modelo;
    return camada.InicializaImpressora();
  }
  // The emulated MP4000 on this terminal through `camada` (the test
  // turns it off before `camada` goes).
  TEcfEmulada& LigarFiscal(TGrImpFiscal& camada) {
    EXPECT_TRUE(LigarImpressoraFiscal(camada, "Bematech - MP4000 TH FI")) << Roteiro.Textos().toStdString();
    return EcfEmulada();
  }
  void DesligarFiscal() {
    Configuracao().Terminal.ImpressoraFiscal.clear();
    GrImpFiscal = nullptr;
  }
  // An amount typed in a payment field (and its form chosen); F2 is then
  // pressed in the field typed last.
  using TesteComBanco::Valor;
  void Valor(TRestaurante* r, int i, const QString& valor, const QString& forma = QString()) {
    r->ValorPagamento[i]->setFocus();
    // What the field holds is typed over.
    r->ValorPagamento[i]->selectAll();
    DigitarTeste(r->ValorPagamento[i], valor);
    // The field's exit rule (what leaving it stores).
    r->GravarValorPagamento(i);
    if (!forma.isEmpty()) r->Forma[i]->setCurrentIndex(r->Forma[i]->findText(forma));
  }
  void F2(TRestaurante*) {
    QWidget* foco = QApplication::focusWidget();
    ASSERT_NE(foco, nullptr) << "no widget has the keys: " << Roteiro.Textos().toStdString();
    TeclaTeste(foco, Qt::Key_F2);
  }
  // The payment panel open on the sale `n`: a discount of `desconto` %
  // when one is given, `dinheiro` in cash and `cartao` by card, F2 (and F2
  // again after the change shown). The journal then holds `cupons` coupons,
  // its last equal to the sale stored with the change the panel showed, and
  // none is left open.
  void PagarEConferirCupom(TRestaurante* r, TEcfEmulada& ecf, const QString& n, int cupons, const char* dinheiro,
                           const char* cartao, const char* desconto) {
    if (*desconto) {
      TeclaTeste(r->ValorPagamento[1], Qt::Key_D, "d", Qt::AltModifier);
      TeclaTeste(r->DbDesconto, Qt::Key_Return, "\r");
      r->DescontoPercentual->setText(QString::fromUtf8(desconto));
      TeclaTeste(r->DescontoPercentual, Qt::Key_Return, "\r");
    }
    Valor(r, 1, QString::fromUtf8(dinheiro));
    if (*cartao) Valor(r, 2, QString::fromUtf8(cartao), "CARTAO");
    F2(r);
    const QString troco = r->LbTroco->isVisible() ? r->LbTroco->text() : QStringLiteral("Troco R$ 0,00");
    if (r->PnForma->isVisible()) F2(r);
    const QList<TCupomJornal> jornal = CuponsDoJornal(ecf.Fita());
    ASSERT_EQ(jornal.size(), cupons) << Roteiro.Textos().toStdString();
    ConferirCupomComVenda(jornal.last(), VendaGuardada([this](const QString& q) { return V(q); }, n));
    EXPECT_EQ("Troco R$ " + TextoCentavosEcf(jornal.last().Troco), troco) << Roteiro.Textos().toStdString();
    EXPECT_FALSE(ecf.CupomAberto());
  }
  // A payment at a screen of the hall whose panel `nova` brings up on a new
  // sale of 100,00 (returning it) and `denovo` brings up again on the same
  // sale; the forms CARTAO and VISA (which the printer lacks) exist. VISA is
  // refused before the coupon opens with the printer's forms listed,
  // nothing printed or written. The card refused after the cash took 70,00:
  // the cashier keeps the coupon (NÃO), the panel stays open on it with the
  // keys on the second form, and the rest paid in cash closes that same
  // coupon, recorded once. The next sale refused and cancelled (SIM): the
  // coupon cancelled, nothing of its payment recorded, no coupon number on
  // the sale, no mark left, and its next payment sells.
  void FormaRecusadaNoMeio(TEcfEmulada& ecf, const std::function<QString()>& nova, const std::function<void()>& denovo) {
    const auto caixa = [this](const QString& n) {
      return V("select group_concat(concat_ws('|',documento,valor,formapagamento) order by recno separator ';') from "
               "caixa where documento like '" + n + "-%'");
    };
    const int cupons = ecf.Ccf();
    const QString n = nova();
    ASSERT_FALSE(n.isEmpty()) << Roteiro.Textos().toStdString();
    TRestaurante* r = Restaurante;
    ASSERT_TRUE(r && r->PnForma->isVisible()) << Roteiro.Textos().toStdString();
    Valor(r, 1, "70,00");
    Valor(r, 2, "30,00", "VISA");
    F2(r);
    EXPECT_TRUE(Roteiro.Mostrou("ANA, a impressora fiscal não tem a forma de pagamento [VISA]; escolha uma das formas "
                                "dela: Dinheiro, Cheque, Cartao !!!"))
        << Roteiro.Textos().toStdString();
    EXPECT_EQ(ecf.Ccf(), cupons);
    EXPECT_FALSE(ecf.CupomAberto());
    EXPECT_EQ(V("select count(*) from pagamentomesa"), "0");
    EXPECT_TRUE(r->PnForma->isVisible());

    // The card refused after the cash: the rest in cash on the same coupon.
    Valor(r, 2, "30,00", "CARTAO");
    ecf.RecusarComando("Pagar:Cartao");
    Roteiro.ResponderA("Deseja cancelar o cupom", "NAO");
    F2(r);
    EXPECT_TRUE(Roteiro.Mostrou("o cupom fiscal continua aberto na impressora, que já recebeu Dinheiro 70,00"))
        << Roteiro.Textos().toStdString();
    EXPECT_EQ(ecf.Estado(), TEstadoCupom::Pagando);
    EXPECT_TRUE(r->PnForma->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), r->Forma[2]);
    EXPECT_EQ(caixa(n), "");
    Valor(r, 1, "100,00");
    Valor(r, 2, "0,00");
    F2(r);
    if (r->PnForma->isVisible()) F2(r);
    EXPECT_FALSE(ecf.CupomAberto()) << Roteiro.Textos().toStdString();
    EXPECT_EQ(ecf.Ccf(), cupons + 1);
    EXPECT_EQ(ecf.Chamadas.filter("IniciarFechamento").size(), 1);
    EXPECT_EQ(ecf.PagoNaForma("Dinheiro"), 10000);
    EXPECT_EQ(caixa(n), n + "-F01|100.0000|DINHEIRO");
    EXPECT_EQ(V("select cupomfiscal from venda where numero='" + n + "'").toInt(), ecf.CooUltimoCupom());
    ConferirCupomComVenda(CuponsDoJornal(ecf.Fita()).last(), VendaGuardada([this](const QString& q) { return V(q); }, n));

    // Refused and cancelled.
    const QString outra = nova();
    ASSERT_FALSE(outra.isEmpty()) << Roteiro.Textos().toStdString();
    ASSERT_NE(outra, n);
    r = Restaurante;
    Valor(r, 1, "70,00");
    Valor(r, 2, "30,00", "CARTAO");
    ecf.RecusarComando("Pagar:Cartao");
    Roteiro.ResponderA("Deseja cancelar o cupom", "SIM");
    F2(r);
    EXPECT_FALSE(ecf.CupomAberto()) << Roteiro.Textos().toStdString();
    EXPECT_TRUE(CuponsDoJornal(ecf.Fita()).last().Cancelado);
    EXPECT_EQ(caixa(outra), "");
    EXPECT_EQ(V("select coalesce(cupomfiscal,'') from venda where numero='" + outra + "'"), "");
    EXPECT_EQ(V("select count(*) from pagamentomesa"), "0");
    EXPECT_TRUE(FechamentoPendente::Ler(Proceda->VarnelLocal).Vazia());
    // The sale's next payment sells.
    denovo();
    r = Restaurante;
    ASSERT_TRUE(r->PnForma->isVisible()) << Roteiro.Textos().toStdString();
    Valor(r, 1, "100,00");
    F2(r);
    if (r->PnForma->isVisible()) F2(r);
    EXPECT_FALSE(ecf.CupomAberto());
    EXPECT_EQ(ecf.Ccf(), cupons + 3);
    EXPECT_EQ(caixa(outra), outra + "-F01|100.0000|DINHEIRO") << Roteiro.Textos().toStdString();
    ConferirCupomComVenda(CuponsDoJornal(ecf.Fita()).last(),
                          VendaGuardada([this](const QString& q) { return V(q); }, outra));
  }
  // The hall opened in table mode, as the main menu opens it.
  TRestaurante* Abrir() {
    delete Restaurante;
    TRestaurante* r = TRestaurante::AbrirMesas();
    EXPECT_NE(r, nullptr);
    // At the front, taking the keys.
    r->activateWindow();
    QApplication::setActiveWindow(r);
    QCoreApplication::processEvents();
    return r;
  }
  // The buttons' pictures as the program has them (a button without one
  // shows its caption and the hall outgrows the screen).
  void ComFiguras() {
    m_botoes = Vizinhos().Botoes;
    m_comFiguras = true;
    Vizinhos().Botoes = [](const QString&) {
      QPixmap p(32, 32);
      p.fill(Qt::darkGray);
      return p;
    };
  }
  // A hall opened by one of its entries, at a size (the screen's when none
  // is given), at the front taking the keys.
  TRestaurante* Ativar(TRestaurante* r, QSize tamanho = QSize()) {
    EXPECT_NE(r, nullptr);
    if (!r) return r;
    if (!tamanho.isValid()) {
      // The screen less the window's frame.
      tamanho = QGuiApplication::primaryScreen()->availableGeometry().size() -
                (r->frameGeometry().size() - r->geometry().size());
    }
    r->resize(tamanho);
    r->activateWindow();
    QApplication::setActiveWindow(r);
    QCoreApplication::processEvents();
    return r;
  }
  void Local(const QString& sql) { Proceda->VarnelLocal.Executar(sql); }
  // Payment forms (the values of `descricao,codigoformapagamento,
  // administracao,tarifa,dias`) where the hall reads them, the network's
  // and the terminal's table alike.
  void FormasDoSalao(const QString& valores) {
    const QString sql =
        "insert into formapag (descricao,codigoformapagamento,administracao,tarifa,dias) values " + valores;
    Rede(sql);
    Local(sql);
  }
  // The tables a table's payment writes beside the sale's.
  void CriarTabelasDoPagamento() {
    Db->CriaCaixaPaf();
    Db->CriaPagamentoMesa();
    Db->CriaTmpPagarTmp();
  }
  // A table typed in `DbMesa` and left.
  void DigitarMesa(TRestaurante* r, const QString& mesa) {
    r->DbMesa->setText(mesa);
    r->CorSaida(r->DbMesa);
  }
  QString Mesa(const QString& mesa, const QString& colunas) {
    return V("select concat_ws('|'," + colunas + ") from mesas where mesa='" + mesa + "'");
  }
  // The rows a grid shows, each its `colunas` joined by "|".
  static QStringList LinhasDaGrade(const QTableWidget* grade, std::initializer_list<int> colunas) {
    QStringList linhas;
    for (int l = 0; l < grade->rowCount(); ++l) {
      QStringList celulas;
      for (const int c : colunas) celulas << (grade->item(l, c) ? grade->item(l, c)->text() : QString("?"));
      linhas << celulas.join('|');
    }
    return linhas;
  }
  // Nothing of the hall lies outside the screen it runs on.
  static void ConferirNaTela(QWidget* janela) {
    const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(janela->frameGeometry().width(), tela.width());
    EXPECT_LE(janela->frameGeometry().height(), tela.height());
  }

 private:
  decltype(Vizinhos().Botoes) m_botoes;
  bool m_comFiguras = false;
};
