// The sale a cashier rings up at the register in the sale tests: three
// items typed key by key (an EAN-13 barcode, "*2" and a code, a Filizola
// scale label), then part cash and part card; and what the database holds
// once that sale is recorded.
#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QKeyEvent>
#include <QLineEdit>
#include <functional>

#include "fiscal_printer/emulador/ecf_emulada.h"
#include "pos/telas/balcao.h"
#include "shared/integridade_registro.h"

// Types the text key by key into the entry field, then Enter.
inline void DigitarNoCaixa(TBalcao* b, const QString& texto) {
  b->DEntrada->clear();
  for (QChar c : texto) {
    QKeyEvent k(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(b->DEntrada, &k);
  }
  QKeyEvent k(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  QCoreApplication::sendEvent(b->DEntrada, &k);
}

// The three items (product 100 by its EAN-13, two of 00123, 0,247 kg of
// 20012 by the scale's label), then 20,00 in cash and 11,23 by VISA
// (`antesDeConfirmar` runs with the payment typed); true when the
// confirmation went through.
inline bool VenderTresItens(TBalcao* b, const std::function<void()>& antesDeConfirmar = {}) {
  DigitarNoCaixa(b, "7891000315507");
  DigitarNoCaixa(b, "*2");
  DigitarNoCaixa(b, "00123");
  DigitarNoCaixa(b, "2001230001231");
  b->ComoPagarClick();
  if (!b->PnForma->isVisible()) return false;
  b->Valor[1]->setText("20,00");
  b->Forma[2]->setCurrentIndex(b->Forma[2]->findText("VISA"));
  b->Valor[2]->setText("11,23");
  b->Contagem[2]->setText(QDate::currentDate().toString("dd/MM/yyyy"));
  b->Parcelas[2]->setText("1");
  if (antesDeConfirmar) antesDeConfirmar();
  return b->ExecutarPagamentoClick();
}

// The sale of `VenderTresItens` recorded once, read through `v` (the first
// column of the first row of a query on the terminal's database);
// `pagamentosAVista` when the terminal sends cash payments to the ledger;
// `codigoBarras` the code of the product sold by its barcode, `saldo` what
// each product held before.
inline void ConferirVendaGravada(const std::function<QString(const QString&)>& v, bool pagamentosAVista = false,
                                 const QString& codigoBarras = QStringLiteral("100"), double saldo = 100) {
  const auto n = [&](const QString& sql) { return v(sql).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); };
  ASSERT_EQ(v("select count(*) from venda"), "1");
  const QString numero = v("select numero from venda");
  EXPECT_TRUE(numero.startsWith("VN-") && numero.endsWith(QDate::currentDate().toString("/yy")))
      << numero.toStdString();
  EXPECT_FALSE(v("select coo from venda").isEmpty());
  EXPECT_FALSE(v("select ccf_cvc_cbp from venda").isEmpty());
  QString marcador = "x";
  VerificaIntegridadeRegistro("venda", QString(), v("select recno from venda").toLongLong(), marcador);
  EXPECT_EQ(marcador, "");
  EXPECT_EQ(v("select group_concat(concat(codigo,' ',format(qtde,3)) order by recno) from vendadet"),
            codigoBarras + " 1.000,00123 2.000,20012 0.247");
  EXPECT_DOUBLE_EQ(n("select saldo from estoque where codigo='" + codigoBarras + "'"), saldo - 1);
  EXPECT_DOUBLE_EQ(n("select saldo from estoque where codigo='00123'"), saldo - 2);
  EXPECT_NEAR(n("select saldo from estoque where codigo='20012'"), saldo - 0.247, 0.0001);
  EXPECT_EQ(v("select group_concat(concat(documento,' ',formapagamento,' ',format(valor,2)) order by recno) from caixa "
              "where numerodocumento='PRODUTO'"),
            numero + "-F01 DINHEIRO 20.00," + numero + "-F02 VISA 11.23");
  EXPECT_EQ(v("select group_concat(concat(formapagamento,' ',format(valor,2),' ',denominacao) order by recno) from "
              "caixapaf"),
            "DINHEIRO 20.00 CC,VISA 11.23 CC");
  EXPECT_EQ(v("select count(*) from caixapaf where coo<>''"), "2");
  // The card's title to receive; the cash one, paid, when cash payments
  // go to the ledger too.
  EXPECT_EQ(v("select count(*) from recpag"), pagamentosAVista ? "2" : "1");
  EXPECT_EQ(v("select count(*) from recpag where tipo='2'"), "1");
  EXPECT_TRUE(v("select historico from recpag where tipo='2'").startsWith("Pag. Ref.:" + numero))
      << v("select historico from recpag where tipo='2'").toStdString();
  EXPECT_EQ(v("select documento from recpag where tipo='2'"), numero + "-F02");
  if (pagamentosAVista) {
    EXPECT_TRUE(v("select historico from recpag where tipo<>'2'").startsWith("Pg a Vista Ref.:" + numero))
        << v("select historico from recpag where tipo<>'2'").toStdString();
    EXPECT_EQ(v("select concat(documento,' ',format(valorreal,2)) from recpag where tipo<>'2'"),
              numero + "-F01 20.00");
  }
  EXPECT_EQ(v("select ultimavenda from configgrl"), numero);
  EXPECT_EQ(v("select count(*) from itbalcao"), "0");
  EXPECT_EQ(v("select coalesce(cupomfechado,'') from cfbalcao"), "");
}

// The printer's side of that sale: one coupon with its three items and two
// payments, then one linked receipt with the card's lines, nothing left
// open.
inline void ConferirCupomEVinculado(TEcfEmulada& e) {
  EXPECT_FALSE(e.CupomAberto());
  EXPECT_FALSE(e.VinculadoAberto());
  EXPECT_EQ(e.Ccf(), 1);
  EXPECT_EQ(e.Cdc(), 1);
  EXPECT_EQ(e.GrandeTotal(), 3123);
  const QStringList fita = e.Fita();
  EXPECT_EQ(fita.count("VALOR APROVADO"), 1) << fita.join("\n").toStdString();
  const QStringList relevantes{"AbrirCupom",         "VenderItem",     "IniciarFechamento", "Pagar",
                               "TerminarFechamento", "AbrirVinculado", "FecharVinculado"};
  QStringList ordem, todas;
  for (const QString& c : e.Chamadas) {
    const QString nome = c.section(':', 0, 0);
    if (!relevantes.contains(nome)) continue;
    todas << nome;
    if (ordem.isEmpty() || ordem.last() != nome) ordem << nome;
  }
  EXPECT_EQ(ordem, QStringList({"AbrirCupom", "VenderItem", "IniciarFechamento", "Pagar", "TerminarFechamento",
                                "AbrirVinculado", "FecharVinculado"}))
      << e.Chamadas.join(",").toStdString();
  EXPECT_EQ(todas.count("VenderItem"), 3);
  EXPECT_EQ(todas.count("Pagar"), 2);
}
