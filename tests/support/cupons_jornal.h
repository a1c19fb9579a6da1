// The fiscal coupons of the emulated printer's journal, read back from its
// printed lines as a shop's auditor reads a paper roll: each coupon's
// number, its item lines (quantity, unit price, amount, the discount
// printed under the item), the cancelled items, the subtotal discount, the total, the payments with the change,
// and whether the coupon was cancelled (open, or after it closed). Amounts
// are integer centavos. The sale tests compare each coupon with the sale
// the screen stored.
#pragma once

#include <gtest/gtest.h>

#include <QList>
#include <QPair>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <functional>

struct TItemJornal {
  int Numero = 0;
  QString Codigo, Descricao, Quantidade, Aliquota;
  // The unit price in units of its last printed decimal (centavos, or
  // thousandths for a price printed with three decimals, "5,879"); the
  // amount in centavos.
  qint64 Unitario = 0, Total = 0;
  bool Cancelado = false;
  // The discount printed under the item; what the item adds to the coupon.
  qint64 Desconto = 0;
  qint64 Liquido() const { return Total - Desconto; }
};

struct TCupomJornal {
  int Coo = 0, Ccf = 0;
  QList<TItemJornal> Itens;
  qint64 Subtotal = 0, Desconto = 0, Total = 0, Troco = 0;
  QList<QPair<QString, qint64>> Pagamentos;
  bool Fechado = false;    // the total and its payments printed
  bool Cancelado = false;  // cancelled open, or cancelled as the last coupon

  qint64 SomaItens() const {
    qint64 s = 0;
    for (const TItemJornal& i : Itens)
      if (!i.Cancelado) s += i.Liquido();
    return s;
  }
  qint64 SomaPagamentos() const {
    qint64 s = 0;
    for (const auto& p : Pagamentos) s += p.second;
    return s;
  }
};

// "1.234,56" as centavos.
inline qint64 CentavosDoJornal(QString texto) {
  texto.remove(QLatin1Char('.')).remove(QLatin1Char(','));
  return texto.trimmed().toLongLong();
}

inline QList<TCupomJornal> CuponsDoJornal(const QStringList& fita) {
  static const QRegularExpression abertura(QStringLiteral("^CUPOM FISCAL  COO:(\\d+)  CCF:(\\d+)$"));
  static const QRegularExpression item(
      QStringLiteral("^(\\d{3}) (\\S*) (.*) (\\S+) x (\\S+) (\\S+) (\\d[\\d.]*,\\d\\d)$"));
  static const QRegularExpression cancelamento(QStringLiteral("^CANCELAMENTO ITEM (\\d{3})$"));
  static const QRegularExpression descontoItem(QStringLiteral("^DESCONTO ITEM (\\d{3}) -(\\d[\\d.]*,\\d\\d)$"));
  static const QRegularExpression pagamento(QStringLiteral("^(\\S+) (\\d[\\d.]*,\\d\\d)$"));
  QList<TCupomJornal> cupons;
  TCupomJornal* atual = nullptr;
  bool pagando = false;
  for (const QString& linha : fita) {
    const QString l = linha.trimmed();
    if (const QRegularExpressionMatch a = abertura.match(l); a.hasMatch()) {
      cupons.append(TCupomJornal{});
      atual = &cupons.last();
      atual->Coo = a.captured(1).toInt();
      atual->Ccf = a.captured(2).toInt();
      pagando = false;
      continue;
    }
    // The last coupon cancelled after it closed prints a document of its own.
    if (l == QLatin1String("CUPOM FISCAL CANCELADO")) {
      if (!cupons.isEmpty()) cupons.last().Cancelado = true;
      atual = nullptr;
      continue;
    }
    if (!atual) continue;
    if (l == QLatin1String("CUPOM CANCELADO")) {
      atual->Cancelado = true;
      atual = nullptr;
      continue;
    }
    if (const QRegularExpressionMatch i = item.match(l); i.hasMatch() && !pagando) {
      atual->Itens << TItemJornal{i.captured(1).toInt(), i.captured(2), i.captured(3), i.captured(4),
                                  i.captured(6),         CentavosDoJornal(i.captured(5)), CentavosDoJornal(i.captured(7)),
                                  false};
    } else if (const QRegularExpressionMatch c = cancelamento.match(l); c.hasMatch()) {
      const int n = c.captured(1).toInt();
      for (TItemJornal& it : atual->Itens)
        if (it.Numero == n) it.Cancelado = true;
    } else if (const QRegularExpressionMatch d = descontoItem.match(l); d.hasMatch()) {
      const int n = d.captured(1).toInt();
      for (TItemJornal& it : atual->Itens)
        if (it.Numero == n) it.Desconto = CentavosDoJornal(d.captured(2));
    } else if (l.startsWith(QLatin1String("SUBTOTAL R$ "))) {
      atual->Subtotal = CentavosDoJornal(l.mid(12));
    } else if (l.startsWith(QLatin1String("DESCONTO R$ "))) {
      atual->Desconto = CentavosDoJornal(l.mid(12));
    } else if (l.startsWith(QLatin1String("TOTAL R$ "))) {
      atual->Total = CentavosDoJornal(l.mid(9));
      pagando = true;
    } else if (l.startsWith(QLatin1String("TROCO R$ "))) {
      atual->Troco = CentavosDoJornal(l.mid(9));
      atual->Fechado = true;
      pagando = false;
    } else if (pagando) {
      if (const QRegularExpressionMatch p = pagamento.match(l); p.hasMatch()) {
        atual->Pagamentos << qMakePair(p.captured(1), CentavosDoJornal(p.captured(2)));
        if (atual->SomaPagamentos() >= atual->Total) atual->Fechado = true;
      } else {
        pagando = false;
      }
    }
  }
  return cupons;
}

// What the screen stored of a sale, as a coupon must show it: its lines'
// amounts in the order they were written, its discount, its total, and
// what its cash rows add up to.
struct TVendaGuardada {
  QList<qint64> Itens;
  qint64 Desconto = 0, Total = 0, Caixa = 0;
};

// The sale `numero` as the screens store it, read through `v` (the first
// column of the first row of a query): its lines but the tip ("REPIQUE"),
// which no coupon prints, its discount, its total, and its cash rows but
// the tip's ("-F00").
inline TVendaGuardada VendaGuardada(const std::function<QString(const QString&)>& v, const QString& numero) {
  TVendaGuardada g;
  for (const QString& t : v("select group_concat(round(total*100) order by recno) from vendadet where numero='" +
                            numero + "' and coalesce(codigo,'')<>'REPIQUE' and total>0")
                              .split(QLatin1Char(','), Qt::SkipEmptyParts))
    g.Itens << t.toLongLong();
  g.Desconto = v("select round(descontototal*100) from venda where numero='" + numero + "'").toLongLong();
  g.Total = v("select round(total*100) from venda where numero='" + numero + "'").toLongLong();
  g.Caixa = v("select round(sum(valor)*100) from caixa where documento like '" + numero + "-%' and documento<>'" +
              numero + "-F00'")
                .toLongLong();
  return g;
}

// The coupon equals the stored sale, to the centavo: closed and not
// cancelled, its item lines (less the discounts printed under them) the
// sale's lines, its discount printed as a line
// of its own and the sale's discount, its total the sale's, paid whole
// (less the change), and the sale's cash rows adding up to that total.
inline void ConferirCupomComVenda(const TCupomJornal& c, const TVendaGuardada& v) {
  EXPECT_TRUE(c.Fechado);
  EXPECT_FALSE(c.Cancelado);
  QList<qint64> itens;
  for (const TItemJornal& i : c.Itens)
    if (!i.Cancelado) itens << i.Liquido();
  EXPECT_EQ(itens, v.Itens);
  EXPECT_EQ(c.Desconto, v.Desconto);
  if (c.Desconto > 0) {
    EXPECT_EQ(c.Subtotal, c.SomaItens());
  }
  EXPECT_EQ(c.Total, c.SomaItens() - c.Desconto);
  EXPECT_EQ(c.Total, v.Total);
  EXPECT_EQ(c.SomaPagamentos() - c.Troco, c.Total);
  EXPECT_EQ(v.Caixa, v.Total);
}
