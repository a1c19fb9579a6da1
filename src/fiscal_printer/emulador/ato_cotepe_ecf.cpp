#include "fiscal_printer/emulador/ato_cotepe_ecf.h"

#include <QRegularExpression>

#include "fiscal_printer/emulador/ecf_emulada.h"
#include "fiscal_printer/emulador/fachada_ecf.h"

namespace FachadaEcf {

namespace {

QString textoCotepe(const QString& t, int largura) { return t.left(largura).leftJustified(largura, QLatin1Char(' ')); }

// One item line of the journal, and a cancellation (`Cancelamento`: the
// item's number only).
struct TLinhaJornalEcf {
  bool Cancelamento = false;
  int Numero = 0;
  QString Codigo, Descricao, Quantidade, Unitario, Aliquota, Total;
};

// One coupon of the journal: its counters, date, items and outcome.
struct TCupomJornal {
  int Coo = 0, Ccf = 0;
  QDate Data;
  QList<TLinhaJornalEcf> Linhas;
  bool Cancelado = false;
  qint64 Total = 0;
  bool ItemCancelado(int numero) const {
    for (const TLinhaJornalEcf& l : Linhas)
      if (l.Cancelamento && l.Numero == numero) return true;
    return false;
  }
};

// The date of a COO: its reduction's movement, or the movement still open.
QDate dataDoCoo(const TEcfEmulada& e, int coo) {
  for (const TReducaoEcf& z : e.MemoriaFiscal())
    if (coo >= z.CooInicial && coo <= z.CooFinal) return z.DataMovimento;
  return e.DataMovimento();
}

// The line that opens a coupon on the journal, with its COO and CCF.
const QRegularExpression& aberturaDeCupom() {
  static const QRegularExpression abertura(QStringLiteral("CUPOM FISCAL  COO:(\\d+)  CCF:(\\d+)"));
  return abertura;
}

QList<TCupomJornal> cuponsDoJornal(const QStringList& fita) {
  const QRegularExpression& abertura = aberturaDeCupom();
  static const QRegularExpression item(QStringLiteral("^(\\d{3}) (\\S*) (.*) (\\S+) x (\\S+) (\\S+) (\\S+)$"));
  static const QRegularExpression cancelamento(QStringLiteral("^CANCELAMENTO ITEM (\\d{3})"));
  QList<TCupomJornal> cupons;
  TCupomJornal* atual = nullptr;
  for (const QString& l : fita) {
    const QRegularExpressionMatch a = abertura.match(l);
    if (a.hasMatch()) {
      cupons.append(TCupomJornal{});
      atual = &cupons.last();
      atual->Coo = a.captured(1).toInt();
      atual->Ccf = a.captured(2).toInt();
      continue;
    }
    if (!atual) continue;
    if (const QRegularExpressionMatch i = item.match(l); i.hasMatch()) {
      atual->Linhas << TLinhaJornalEcf{false,          i.captured(1).toInt(), i.captured(2), i.captured(3),
                                       i.captured(4),  i.captured(5),         i.captured(6), i.captured(7)};
    } else if (const QRegularExpressionMatch c = cancelamento.match(l); c.hasMatch()) {
      TLinhaJornalEcf cancelado;
      cancelado.Cancelamento = true;
      cancelado.Numero = c.captured(1).toInt();
      atual->Linhas << cancelado;
    } else if (l.startsWith(QLatin1String("TOTAL R$ "))) {
      atual->Total = valor(l.mid(9).toLatin1().constData());
    } else if (l.startsWith(QLatin1String("CUPOM")) && l.contains(QLatin1String("CANCELADO"))) {
      atual->Cancelado = true;
    } else if (l.startsWith(QLatin1String("LEITURA")) || l.startsWith(QLatin1String("REDUCAO"))) {
      atual = nullptr;
    }
  }
  return cupons;
}

}  // namespace

QStringList RegistrosMemoriaCotepe(const TIdentidadeCotepe& id, const QDate& inicio, const QDate& fim,
                                   const QString& razaoSocial, const QString& endereco,
                                   const QList<TReducaoEcf>& reducoes) {
  const QString fab = textoCotepe(id.Fabricacao, 20);
  QStringList saida{QStringLiteral("E01") + fab + textoCotepe(id.MfAdicional, 1) + textoCotepe(id.Tipo, 7) +
                        textoCotepe(id.Marca, 20) + textoCotepe(id.Modelo, 20) +
                        inicio.toString(QStringLiteral("yyyyMMdd")) + fim.toString(QStringLiteral("yyyyMMdd")),
                    QStringLiteral("E02") + fab + zeros(QString(id.Cnpj).remove(QRegularExpression(QStringLiteral("\\D"))).toLongLong(), 14) +
                        textoCotepe(id.Ie, 14) + textoCotepe(razaoSocial, 40) + textoCotepe(endereco, 120)};
  for (const TReducaoEcf& z : reducoes)
    saida << QStringLiteral("E12") + fab + zeros(z.Crz, 6) + zeros(z.Cro, 6) + zeros(z.CooInicial, 6) +
                 zeros(z.CooFinal, 6) + z.DataMovimento.toString(QStringLiteral("yyyyMMdd")) +
                 zeros(z.VendaBruta, 14) + zeros(z.GrandeTotal, 18);
  for (const TReducaoEcf& z : reducoes)
    for (auto t = z.Totais.cbegin(); t != z.Totais.cend(); ++t)
      saida << QStringLiteral("E13") + fab + zeros(z.Crz, 6) + textoCotepe(t.key(), 7) + zeros(t.value(), 13);
  return saida;
}

QStringList AtoCotepeEcf(const TEcfEmulada& e, bool porData, const QString& inicio, const QString& fim) {
  QDate de, ate;
  int cooDe = 0, cooAte = 0;
  if (porData) {
    de = data(inicio.toLatin1().constData());
    ate = data(fim.toLatin1().constData());
    if (!de.isValid() || !ate.isValid() || ate < de) return {};
  } else {
    bool ok1 = false, ok2 = false;
    cooDe = inicio.trimmed().toInt(&ok1);
    cooAte = fim.trimmed().toInt(&ok2);
    if (!ok1 || !ok2 || cooAte < cooDe) return {};
  }
  const auto dentroCoo = [&](int coo, const QDate& dia) {
    return porData ? dia.isValid() && dia >= de && dia <= ate : coo >= cooDe && coo <= cooAte;
  };
  QList<TReducaoEcf> reducoes;
  for (const TReducaoEcf& z : e.MemoriaFiscal())
    if (porData ? z.DataMovimento >= de && z.DataMovimento <= ate : z.CooFinal >= cooDe && z.CooInicial <= cooAte)
      reducoes << z;
  QList<TCupomJornal> cupons;
  for (TCupomJornal& c : cuponsDoJornal(e.Fita())) {
    c.Data = dataDoCoo(e, c.Coo);
    if (dentroCoo(c.Coo, c.Data)) cupons << c;
  }
  if (!porData) {
    for (const TReducaoEcf& z : reducoes) {
      if (!de.isValid() || z.DataMovimento < de) de = z.DataMovimento;
      if (!ate.isValid() || z.DataMovimento > ate) ate = z.DataMovimento;
    }
    for (const TCupomJornal& c : cupons) {
      if (!de.isValid() || c.Data < de) de = c.Data;
      if (!ate.isValid() || c.Data > ate) ate = c.Data;
    }
    // A COO range without movement: the identity of no period.
    if (!de.isValid()) de = ate = e.Agora().date();
  }
  const TIdentidadeCotepe id{e.NumeroFabricacao, e.MfAdicional, e.Tipo, e.Marca, e.Modelo, e.Cnpj, e.Ie};
  QStringList saida = RegistrosMemoriaCotepe(id, de, ate, QString(), QString(), reducoes);
  const QString fab = textoCotepe(e.NumeroFabricacao, 20);
  for (const TCupomJornal& c : cupons) {
    saida << QStringLiteral("E14") + fab + zeros(c.Ccf, 6) + zeros(c.Coo, 6) +
                 c.Data.toString(QStringLiteral("yyyyMMdd")) + zeros(c.Total, 14) +
                 (c.Cancelado ? QStringLiteral("S") : QStringLiteral("N"));
    for (const TLinhaJornalEcf& item : c.Linhas)
      if (!item.Cancelamento)
        saida << QStringLiteral("E15") + fab + zeros(c.Coo, 6) + zeros(item.Numero, 3) + textoCotepe(item.Codigo, 14) +
                     textoCotepe(item.Descricao, 100) + textoCotepe(item.Aliquota, 7) +
                     zeros(valor(item.Total.toLatin1().constData()), 14) +
                     (c.ItemCancelado(item.Numero) || c.Cancelado ? QStringLiteral("S") : QStringLiteral("N"));
  }
  return saida;
}

namespace {

// The first line of a document of the journal that is no coupon.
bool inicioDeOutroDocumento(const QString& linha) {
  static const char* const titulos[] = {"LEITURA X",
                                        "REDUCAO Z",
                                        "LEITURA DA MEMORIA FISCAL",
                                        "RELATORIO GERENCIAL",
                                        "COMPROVANTE NAO FISCAL",
                                        "COMPROVANTE CREDITO OU DEBITO",
                                        "ESTORNO DE COMPROVANTE DE CREDITO OU DEBITO",
                                        "ABERTURA DO DIA"};
  for (const char* t : titulos)
    if (linha.startsWith(QLatin1String(t))) return true;
  return false;
}

}  // namespace

QStringList EspelhoMfdEcf(const QStringList& fita) {
  const QRegularExpression& abertura = aberturaDeCupom();
  const QString regra48(48, QLatin1Char('-')), regra18(18, QLatin1Char('-'));
  const QList<TCupomJornal> cupons = cuponsDoJornal(fita);
  qsizetype proximo = 0;
  // Inside a document other than a coupon: its lines as printed.
  bool outro = false;
  QStringList saida;
  for (qsizetype i = 0; i < fita.size(); ++i) {
    const QString& linha = fita.at(i);
    if (abertura.match(linha).hasMatch()) {
      outro = false;
      if (proximo >= cupons.size()) continue;
      const TCupomJornal& c = cupons.at(proximo++);
      saida << QStringLiteral("CCF:%1").arg(zeros(c.Ccf, 6)).leftJustified(36, QLatin1Char(' ')) +
                   QStringLiteral("COO:") + zeros(c.Coo, 6)
            << QStringLiteral("                 CUPOM FISCAL")
            << QStringLiteral("ITEM CÓDIGO         DESCRIÇÃO")
            << QStringLiteral("QTD.UN.      VL.UNIT.( R$ )  ST     VL.ITEM( R$ )") << regra48;
      for (const TLinhaJornalEcf& l : c.Linhas) {
        if (l.Cancelamento) {
          saida << QStringLiteral("cancelamento de item:") + zeros(l.Numero, 3);
          continue;
        }
        const QString cabeca = zeros(l.Numero, 3) + QLatin1Char(' ') + l.Codigo + QLatin1Char(' ') + l.Descricao;
        bool inteira = false;
        const int q = l.Quantidade.toInt(&inteira);
        if (inteira && q > 0 && q < 100 && l.Unitario.size() <= 9 && l.Total.size() <= 12) {
          // One line: the quantity before the "x" at column 34, the amount
          // ending at column 56, "G" at 57.
          saida << cabeca.left(30).leftJustified(31, QLatin1Char(' ')) +
                       l.Quantidade.rightJustified(2, QLatin1Char(' ')) + QLatin1Char('x') +
                       l.Unitario.rightJustified(9, QLatin1Char(' ')) + l.Total.rightJustified(13, QLatin1Char(' ')) +
                       QLatin1Char('G');
        } else {
          // Two lines: the description, then the quantity before "X" at
          // column 21, the unit price after it and the amount before "G" at
          // column 48.
          saida << cabeca.left(46)
                << QString(12, QLatin1Char(' ')) + l.Quantidade.left(7).rightJustified(7, QLatin1Char(' ')) +
                       QStringLiteral(" X") + l.Unitario.left(10).leftJustified(10, QLatin1Char(' ')) +
                       QString(6, QLatin1Char(' ')) + l.Total.left(9).rightJustified(9, QLatin1Char(' ')) +
                       QStringLiteral(" G");
        }
      }
      saida << regra18 << QStringLiteral("TOTAL R$ ") + TextoCentavosEcf(c.Total);
      if (c.Cancelado) saida << QStringLiteral("CUPOM FISCAL CANCELADO");
      continue;
    }
    if (inicioDeOutroDocumento(linha)) {
      outro = true;
      saida << regra48;
    } else if (i + 1 < fita.size() && abertura.match(fita.at(i + 1)).hasMatch()) {
      // The printer's name heads the next coupon.
      outro = false;
    }
    if (outro) saida << linha;
  }
  return saida;
}

}  // namespace FachadaEcf
