/*
 * Works out the figures of a cash closing from rows already in memory and turns them into a
 * fixed-width text report. CalcularFiguras goes over the cash rows, the sales and then their
 * items, filling running totals and one flat list of rows whose one-letter `Tipo` tells their
 * kind. TextoRelatorio copies the rows of a kind, sorts them where a section wants an order, and
 * prints the sections marked in the filter. Some kinds are gathered only when their section is
 * marked, so both must get the same filter. Row fields are shared between kinds: `Vendedor` holds
 * a waiter, a head count or phones, depending on `Tipo`.
 */
#include "restaurant/regras/relatorio_melvora.h"

#include <QHash>
#include <QSet>

#include "restaurant/regras/pagamento_mesa.h"
#include "restaurant/regras/preconta_regras.h"

namespace RelatorioMelvora {

namespace {

// Letter case is set aside but nothing is trimmed: "JOAO" matches "joao", while "joao " does not.
bool Mesmo(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Row kinds merged by a key: the index of the row of each key.
class TTrabalho {
public:
  // Keeps a reference to the figures, so they must outlive this object; rows go straight into
  // their list and no copy is held here.
  explicit TTrabalho(TFiguras& fig) : m_fig(fig) {}
  // The row of that kind and key, created by `novo` when there is none yet.
  template <class F>
  TLinhaFim& Linha(const QString& tipo, const QString& chave, F novo) {
    // The hash compares exact text, so keys that differ in letter case or outer blanks give
    // separate rows. Callers that want them merged clean the key first, as the payment forms do
    // with trimmed().
    const QString k = tipo + QChar(1) + chave;
    auto it = m_indice.constFind(k);
    // The reference points into the vector, and the next row added may move it. Finish with one
    // row before asking for another.
    if (it != m_indice.constEnd()) return m_fig.Linhas[*it];
    TLinhaFim l;
    l.Tipo = tipo;
    // `novo` runs just for a new row and fills what identifies it; amounts are added by the caller
    // on the returned row. Later matches therefore keep the first one's description.
    novo(l);
    m_fig.Linhas.push_back(l);
    // A position is stored instead of a pointer because it stays right when the vector grows and
    // moves its rows.
    m_indice.insert(k, int(m_fig.Linhas.size()) - 1);
    return m_fig.Linhas.back();
  }
  bool Existe(const QString& tipo, const QString& chave) const {
    return m_indice.contains(tipo + QChar(1) + chave);
  }
  // Adds a row outside the index: Linha and Existe will not find it. Meant for kinds where every
  // source record keeps its own row: withdrawals (D), signed accounts (O) and discounts (K).
  void Acrescentar(const TLinhaFim& l) { m_fig.Linhas.push_back(l); }

private:
  TFiguras& m_fig;
  QHash<QString, int> m_indice;
};

// The separator keeps the parts apart: "1" with "23" and "12" with "3" would otherwise both be
// "123". The order of the parts matters, so a lookup must list them as the insertion did.
QString Chave(std::initializer_list<QString> partes) {
  QStringList l;
  for (const QString& p : partes) l << p;
  return l.join(QChar(2));
}

// Goes through UTF-8 because of the "ç"; a type spelled without the cedilla does not count as a
// service.
bool ServicoTipo(const QString& tipo) { return Mesmo(tipo, QString::fromUtf8("Serviço")); }

}  // namespace

// Returns copies in the order the rows were first created, which is the printed order of the
// sections that do not sort.
std::vector<TLinhaFim> TFiguras::DoTipo(const QString& tipo) const {
  std::vector<TLinhaFim> r;
  for (const TLinhaFim& l : Linhas)
    if (l.Tipo == tipo) r.push_back(l);
  return r;
}

// This order is not the printing order: TextoRelatorio starts with the totalizer, whatever the
// order here.
QStringList Secoes() {
  return {kPorGarcom,   kPorGrupo,         kProdutosGrupo,     kTotalizador,       kFinanceiroDetalhado, kRepique,
          kProdutosServicos, kCancelados,  kDeliveryAnalitico, kDeliverySintetico, kRetiradas,           kPorHora,
          kDescontoMesa, kAssinada,        kContraVale,        kSemPagamento};
}

// Built on the first call and kept for the rest of the run, so the returned reference stays valid.
// Each entry ties a profile name to one of the section constants listed by Secoes.
const std::vector<TOpcaoPerfil>& Perfil() {
  static const std::vector<TOpcaoPerfil> p = {
      {"relatomelvoratotalizargarcom", kPorGarcom},
      {"relatomelvoratotalizargrupo", kPorGrupo},
      {"relatomelvoratotalizarprodutosegrupo", kProdutosGrupo},
      {"relatomelvoratotalizarprodutoseservicos", kProdutosServicos},
      {"relatomelvorarepiquegarcom", kRepique},
      {"relatomelvoraitenscancelados", kCancelados},
      {"relatomelvoradeliveryanalitico", kDeliveryAnalitico},
      {"relatomelvoradeliverysintetico", kDeliverySintetico},
      {"relatomelvoraretiradascaixaanalitico", kRetiradas},
      {"relatomelvoratotalhora", kPorHora},
      {"relatomelvorafinanceirodetalhado", kFinanceiroDetalhado},
      {"relatomelvoratotalizadorfinanceiro", kTotalizador},
      {"relatomelvoradescontomesa", kDescontoMesa},
      {"relatomelvoracontaassinada", kAssinada},
      {"relatomelvoracontravale", kContraVale},
      {"relatomelvoracontasempagamento", kSemPagamento},
  };
  return p;
}

// The first match wins. The fiscal pre-bill with a model filled in beats any paper, and a model of
// blanks counts as none.
TRota RotaImpressao(bool precontaFiscal, const QString& modeloFiscal, const QString& papel) {
  if (precontaFiscal && !modeloFiscal.trimmed().isEmpty()) return TRota::Gerencial;
  if (papel == QLatin1String("Procomp")) return TRota::Procomp;
  // A model text found within a drawn thermal printer's name.
  if (!RegrasPreConta::ModeloTermico(papel).isEmpty()) return TRota::Termica;
  // Whatever paper was not recognised above ends here. "MP20MI" does not: ModeloTermico gives
  // "Bematech - MP20MI" for it, hence the thermal route.
  return TRota::Raw;
}

// Two digits on the 24-hour clock: 09:45 gives "09" and 19:05 gives "19", so sorting as text is
// also sorting by time. An invalid moment gives an empty text.
QString HoraVenda(const QDateTime& emissao) { return emissao.toString(QStringLiteral("HH")); }

// Keeps pointers into the caller's vectors while it works, so these must not change during the
// call, not even from the progress callback. The result holds its own copies.
TFiguras CalcularFiguras(const TFiltro& f, const std::vector<TCaixaRel>& caixa, const std::vector<TVendaRel>& vendas,
                         const std::vector<TItemRel>& itens, const TAvanco& avanco) {
  TFiguras fig;
  TTotais& t = fig.Totais;
  TTrabalho w(fig);
  // Progress starts again in each pass that reports: drawer, payments, sales and item lines each
  // count from 1 to their own size. An empty callback is skipped.
  auto avancar = [&](int i, int n) {
    if (avanco) avanco(i + 1, n);
  };
  // An empty filter field lets everything through. `f.Caixa` is matched against the desk number of
  // a cash row or the machine of a sale, depending on the caller.
  auto doFiltro = [&](const QString& empresa, const QString& operador, const QString& maquina) {
    if (!f.Empresa.isEmpty() && !Mesmo(empresa, f.Empresa)) return false;
    if (!f.Operador.isEmpty() && !Mesmo(operador, f.Operador)) return false;
    if (!f.Caixa.isEmpty() && !Mesmo(maquina, f.Caixa)) return false;
    return true;
  };
  // The mark of an entry may stand in either field, so a row whose form is an ordinary payment
  // still counts as an entry when `Vendedor` starts with "( +".
  auto ehEntrada = [](const TCaixaRel& c) {
    return c.FormaPagamento.startsWith(QLatin1String("( +")) || c.Vendedor.startsWith(QLatin1String("( +"));
  };
  // Splits the cash rows in two: drawer movements here, payments and cancelled items by its
  // negation below. A new kind of drawer movement must be added here, or its rows would be taken
  // as payments. The forms are compared exactly, leading blank of " CAIXA INICIAL" included.
  auto daGaveta = [&](const TCaixaRel& c) {
    return c.FormaPagamento == QLatin1String(" CAIXA INICIAL") || c.FormaPagamento == QLatin1String("CONTRA VALE") ||
           ehEntrada(c) || c.FormaPagamento.startsWith(QLatin1String("( -"));
  };

  // Drawer totals.
  for (int i = 0; i < int(caixa.size()); ++i) {
    const TCaixaRel& c = caixa[i];
    avancar(i, int(caixa.size()));
    if (!daGaveta(c) || !doFiltro(c.Empresa, c.Operador, c.NumeroCaixa)) continue;
    if (c.FormaPagamento == QLatin1String(" CAIXA INICIAL")) t.CaixaInicial += c.Valor;
    // These tests do not exclude one another: a "CONTRA VALE" row with "( +" in `Vendedor` adds to
    // the entries and to the vouchers.
    if (ehEntrada(c)) t.Entradas += c.Valor;
    if (c.FormaPagamento == QLatin1String("CONTRA VALE")) t.ContraVale += c.Valor;
    if (c.FormaPagamento.startsWith(QLatin1String("( -"))) {
      // Change is kept apart from the other outgoing rows. Both keep the sign they are stored
      // with, and the report adds them, so an outflow of 50 lowers the drawer when stored as -50.
      if (c.FormaPagamento == QLatin1String("( - ) Troco")) {
        t.Troco += c.Valor;
      } else {
        t.Retiradas += c.Valor;
        if (f.Marcada(kRetiradas)) {
          TLinhaFim d;
          d.Tipo = QStringLiteral("D");
          // Drops the five characters of "( - )". The blank after them stays: "( - ) Sangria"
          // gives " Sangria".
          d.Forma = c.FormaPagamento.mid(5);
          d.Valor = c.Valor;
          w.Acrescentar(d);
        }
      }
    }
  }

  // Payments, by document.
  std::vector<const TCaixaRel*> pagamentos;
  for (const TCaixaRel& c : caixa)
    if (!daGaveta(c) && doFiltro(c.Empresa, c.Operador, c.NumeroCaixa)) pagamentos.push_back(&c);
  // The order by document decides which payment creates a row first, and so the printed order of
  // the waiters' repique and of the forms in the detailed section. Payments of one document keep
  // their incoming order.
  std::stable_sort(pagamentos.begin(), pagamentos.end(),
                   [](const TCaixaRel* a, const TCaixaRel* b) { return a->Documento < b->Documento; });
  for (int i = 0; i < int(pagamentos.size()); ++i) {
    const TCaixaRel& c = *pagamentos[i];
    avancar(i, int(pagamentos.size()));
    if (c.Valor <= 0) continue;
    const bool cancelado = c.Documento.startsWith(QLatin1String("CV"));
    // An empty configured form turns the list of signed accounts off. There is no `continue`: a
    // signed payment is listed here and then also goes through the received totals below.
    if (!f.FormaAssinada.isEmpty() && c.FormaPagamento == f.FormaAssinada) {
      TLinhaFim o;
      o.Tipo = QStringLiteral("O");
      o.Forma = c.FormaPagamento;
      o.Cliente = c.Cliente;
      o.Vendedor = c.Vendedor;
      o.Total = o.Valor = c.Valor;
      // Works on a copy because remove() changes the string in place; "Mesa 012" becomes "012".
      o.Mesa = QString(c.NumeroDocumento).remove(QStringLiteral("Mesa")).trimmed();
      w.Acrescentar(o);
    }
    // Repique is tested before the cancelled mark and stays out of `Recebido`, which is why the
    // drawer total in the report adds it separately.
    if (c.FormaPagamento == QLatin1String("REPIQUE")) {
      TLinhaFim& r = w.Linha(QStringLiteral("R"), c.Vendedor, [&](TLinhaFim& l) {
        l.Forma = QStringLiteral("REPIQUE");
        l.Vendedor = c.Vendedor;
      });
      r.Total += c.Valor;
      r.Valor += c.Valor;
      t.Repique += c.Valor;
    } else if (!cancelado) {
      // Trimmed so that one form padded differently makes one row. Letter case still counts, so
      // "Dinheiro" and "DINHEIRO" stay two rows, which the detailed section allows for.
      const QString forma = c.FormaPagamento.trimmed();
      w.Linha(QStringLiteral("F"), forma, [&](TLinhaFim& l) { l.Forma = forma; }).Valor += c.Valor;
      t.Recebido += c.Valor;
    }
  }

  // Cancelled items, merged by table, operator, waiter and description: of
  // every payment row (whatever its amount), by the operator as typed (case
  // counts) and the desk; the company is not looked at.
  if (f.Marcada(kCancelados)) {
    std::vector<const TCaixaRel*> cancelados;
    for (const TCaixaRel& c : caixa)
      if (!daGaveta(c)) cancelados.push_back(&c);
    std::stable_sort(cancelados.begin(), cancelados.end(),
                     [](const TCaixaRel* a, const TCaixaRel* b) { return a->Documento < b->Documento; });
    for (const TCaixaRel* p : cancelados) {
      const TCaixaRel& c = *p;
      if (!f.Operador.isEmpty() && c.Operador != f.Operador) continue;
      if (!f.Caixa.isEmpty() && !Mesmo(c.NumeroCaixa, f.Caixa)) continue;
      if (!c.Documento.startsWith(QLatin1String("CV"))) continue;
      // In these rows `FormaPagamento` is read as the item's description and `Valor` as its
      // quantity: two rows of 1 and 2 with the same four fields make one row of 3.
      const QString k = Chave({c.NumeroDocumento, c.Operador, c.Vendedor, c.FormaPagamento});
      w.Linha(QStringLiteral("C"), k, [&](TLinhaFim& l) {
         l.Mesa = c.NumeroDocumento;
         l.Operador = c.Operador;
         l.Vendedor = c.Vendedor;
         l.Descricao = c.FormaPagamento;
       }).Qtde += c.Valor;
    }
  }

  // Sales of the period.
  std::vector<const TVendaRel*> doPeriodo;
  // Both ends of the period are included. These sales, of types 1 and 6 and of the chosen operator
  // in any case, feed the sale totals, the hours, the discounts and the deliveries.
  for (const TVendaRel& v : vendas) {
    if (v.Emissao < f.Inicio || v.Emissao > f.Fim) continue;
    if (v.Tipo != QLatin1String("1") && v.Tipo != QLatin1String("6")) continue;
    if (!doFiltro(v.Empresa, v.Operador, v.Maquina)) continue;
    doPeriodo.push_back(&v);
  }
  // A wider set than the one above: any sale type, and no operator test yet, since that is made
  // when the items are matched. If a company repeats a number within the period, the later sale in
  // the list replaces the earlier one.
  QHash<QString, const TVendaRel*> vendaDe;
  for (const TVendaRel& v : vendas) {
    if (v.Emissao < f.Inicio || v.Emissao > f.Fim) continue;
    if (!f.Empresa.isEmpty() && !Mesmo(v.Empresa, f.Empresa)) continue;
    if (!f.Caixa.isEmpty() && !Mesmo(v.Maquina, f.Caixa)) continue;
    vendaDe.insert(Chave({v.Empresa, v.Numero}), &v);
  }
  // Each sale's service row: a table's discount is a percent of its items.
  QHash<QString, double> servicoDe;
  // Gathered only when the discounts are wanted, as nothing else reads it. Several service rows of
  // one sale add up.
  if (f.Marcada(kDescontoMesa))
    for (const TItemRel& it : itens)
      if (it.Codigo.trimmed().toUpper() == QLatin1String("TXSERVICO"))
        servicoDe[Chave({it.Empresa, it.Numero})] += it.Total;
  for (int i = 0; i < int(doPeriodo.size()); ++i) {
    const TVendaRel& v = *doPeriodo[i];
    avancar(i, int(doPeriodo.size()));
    t.MesasAtendidas += 1;
    // The head count is read from the sale's `Frete`.
    t.Pessoas += v.Frete;
    // The table and delivery totals (and the delivery orders listed) take
    // the operator as typed, case and all: a sale by "joao" is served under
    // "JOAO" but not totalled under it.
    const bool doOperador = f.Operador.isEmpty() || v.Operador == f.Operador;
    // The conditional picks which total receives the sale: type 6 goes to deliveries, type 1 to
    // tables.
    if (doOperador) (v.Tipo == QLatin1String("6") ? t.TotalDelivery : t.TotalMesas) += v.Total;
    if (f.Marcada(kPorHora)) {
      const QString hora = HoraVenda(v.Emissao);
      TLinhaFim& h = w.Linha(QStringLiteral("H"), hora, [&](TLinhaFim& l) {
        l.Codigo = hora;
        l.Vendedor = QStringLiteral("0");
      });
      h.Qtde += 1;
      h.Total += v.Total;
      // The people of the hour are kept as text in `Vendedor`, which is why the row starts at "0":
      // "2" plus a sale of 3 gives "5". A fraction is dropped before adding. TextoRelatorio turns
      // the text back into a number.
      h.Vendedor = QString::number(h.Vendedor.toLongLong() + qint64(v.Frete));
    }
    if (f.Marcada(kDescontoMesa) && v.DescontoTotal > 0) {
      TLinhaFim k;
      k.Tipo = QStringLiteral("K");
      QString digitos;
      for (QChar ch : v.Placa)
        if (ch.isDigit()) digitos += ch;
      // Only the digits of `Placa` are kept, filled with blanks on the right to five characters; a
      // longer number is not cut here.
      k.Mesa = digitos.leftJustified(5, QLatin1Char(' '));
      // The total shown is the one before the discount: a sale of 90 with 10 off is listed as 100.
      k.Total = v.Total + v.DescontoTotal;
      k.DescontoTotal = v.DescontoTotal;
      // The percentage is not taken on the total above but on the items' amount, which is why the
      // service charge is passed along. A sale without a service row passes 0.
      k.Desconto = RegrasPagamentoMesa::Percentual(
          v.DescontoTotal,
          RegrasPagamentoMesa::ItensDaConta(v.Total, v.DescontoTotal, servicoDe.value(Chave({v.Empresa, v.Numero}))));
      w.Acrescentar(k);
    }
    // Either delivery section needs these rows. One row per sale number: once a number is listed,
    // later sales with it change nothing.
    if (doOperador && v.Tipo == QLatin1String("6") && (f.Marcada(kDeliveryAnalitico) || f.Marcada(kDeliverySintetico)) &&
        !w.Existe(QStringLiteral("X"), v.Numero)) {
      w.Linha(QStringLiteral("X"), v.Numero, [&](TLinhaFim& x) {
        x.Codigo = HoraVenda(v.Emissao);
        x.Qtde = 1;
        x.Data = v.Emissao.date();
        x.Cliente = v.Cliente;
        x.Numero = v.Numero;
        x.Total = v.Total;
        x.Forma = v.FormaDelivery;
        // The phones travel in `Vendedor`; the analytic section prints that field after "Tel".
        x.Vendedor = v.Fones;
      });
    }
  }

  // Lines of the kept sales; products and services of sales of type 1 and 6.
  QSet<QString> vendasTipadas;
  for (const TVendaRel* v : doPeriodo) vendasTipadas.insert(Chave({v->Empresa, v->Numero}));
  std::vector<std::pair<const TItemRel*, const TVendaRel*>> linhas;
  for (const TItemRel& it : itens) {
    // An item whose sale was not kept by period, company or desk finds no sale here and is
    // dropped.
    const TVendaRel* v = vendaDe.value(Chave({it.Empresa, it.Numero}), nullptr);
    if (!v) continue;
    // Here the operator matches in any case, unlike `doOperador` above, so item figures may
    // include sales that the table and delivery totals leave out.
    if (!f.Operador.isEmpty() && !Mesmo(v->Operador, f.Operador)) continue;
    linhas.push_back({&it, v});
  }
  if (f.Marcada(kProdutosServicos)) {
    for (const auto& [it, v] : linhas) {
      // The item lines may belong to any sale type; this section keeps just those of types 1 and
      // 6.
      if (!vendasTipadas.contains(Chave({v->Empresa, v->Numero}))) continue;
      const QString cod = it->Codigo.trimmed().toUpper();
      if (cod == QLatin1String("REPIQUE") || cod == QLatin1String("TXSERVICO")) continue;
      // Whatever is not a service counts as a product here, a blank type included.
      const QString tipo = ServicoTipo(it->TipoProduto) ? QStringLiteral("S") : QStringLiteral("P");
      // The capture renames `it` to itself because a structured binding could not be captured
      // directly before C++20.
      TLinhaFim& p = w.Linha(tipo, it->Codigo, [it = it](TLinhaFim& l) {
        l.Codigo = it->Codigo;
        l.Descricao = it->Descricao;
      });
      p.Qtde += it->Qtde;
      p.Total += it->Total;
    }
  }

  // Groups, products within a group, waiters and the item totals.
  for (int i = 0; i < int(linhas.size()); ++i) {
    const TItemRel& it = *linhas[i].first;
    const TVendaRel& v = *linhas[i].second;
    avancar(i, int(linhas.size()));
    const QString cod = it.Codigo.trimmed().toUpper();
    const bool servico = ServicoTipo(it.TipoProduto);
    const bool produto = Mesmo(it.TipoProduto, QStringLiteral("Produto"));
    // A type that is neither product nor service adds to neither total, though its item still
    // enters the groups below.
    if (produto) t.Produtos += it.Total;
    // The service charge is told from the other services by its code, so the two totals do not
    // overlap.
    if (servico) (cod == QLatin1String("TXSERVICO") ? t.TaxaServico : t.PratosDrinks) += it.Total;
    if (!servico && cod != QLatin1String("REPIQUE")) {
      TLinhaFim& g = w.Linha(QStringLiteral("G"), it.Grupo, [&](TLinhaFim& l) { l.Descricao = it.Grupo; });
      g.Qtde += it.Qtde;
      g.Total += it.Total;
      // The code and the group together make the key, so a code sold under two groups has a row in
      // each; `Mesa` carries the group. Adding this row may move the list, so `g` must not be used
      // past this point.
      TLinhaFim& m = w.Linha(QStringLiteral("M"), Chave({it.Codigo, it.Grupo}), [&](TLinhaFim& l) {
        l.Codigo = it.Codigo;
        l.Mesa = it.Grupo;
        l.Descricao = it.Descricao;
      });
      m.Qtde += it.Qtde;
      m.Total += it.Total;
    }
    // Only the service charge's own code, as the hall writes it, stays out
    // of the waiters' rows.
    if (it.Codigo != QLatin1String("TXSERVICO")) {
      // The item's own waiter comes first; a blank one falls back to the waiter of the sale.
      const QString garcom = it.Vendedor.trimmed().isEmpty() ? v.Vendedor : it.Vendedor;
      TLinhaFim& g = w.Linha(QStringLiteral("T"), garcom, [&](TLinhaFim& l) { l.Vendedor = garcom; });
      if (produto) g.TotalProdutos += it.Total;
      if (servico) g.TotalServicos += it.Total;
      // Recomputed from its two parts instead of accumulated, so an item of another type may
      // create the waiter's row but adds nothing to it.
      g.Total = g.TotalProdutos + g.TotalServicos;
    }
  }
  return fig;
}

}  // namespace RelatorioMelvora

#include "shared/regras/colunas_texto.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"

namespace RelatorioMelvora {

namespace {

QString Val(double v, int p) { return RotinasNumero::TextoAgrupado(v, 2, p); }
// Fills on the left but does not cut: a text longer than its column pushes the rest of the line to
// the right.
QString Dir(const QString& s, int n) { return s.rightJustified(n, QLatin1Char(' ')); }
// A text in its column, cut visibly when longer (the raw printers' column rules).
QString Esq(const QString& s, int n) { return ColunasTexto::Esquerda(s, n, ColunasTexto::Conteudo::Texto); }
QString Plano(const QString& s) { return RotinasTexto::TirarAcento(s); }
QString Num(double v) { return RotinasNumero::TextoGeral(v); }
// Label and value with blanks between them to 50 characters.
QString Cinquenta(const QString& rotulo, const QString& valor) {
  // The lower limit of 0 covers label and value that together pass 50 characters: they are joined
  // with no blank between them. " Total : " (9) with a value of 5 characters gets 36 blanks.
  return rotulo + QString(qMax(0, 50 - rotulo.size() - valor.size()), QLatin1Char(' ')) + valor;
}
const QString kIgual(48, QLatin1Char('='));
const QString kTraco(48, QLatin1Char('-'));

template <class Menor>
std::vector<TLinhaFim> Ordenadas(const TFiguras& fig, const QStringList& tipos, Menor menor) {
  // Sorts copies, leaving the figures untouched. Rows that tie under `menor` keep the order in
  // which they were created.
  std::vector<TLinhaFim> r;
  for (const TLinhaFim& l : fig.Linhas)
    if (tipos.contains(l.Tipo)) r.push_back(l);
  std::stable_sort(r.begin(), r.end(), menor);
  return r;
}
// Compares as text, not as numbers: code "10" comes before "9".
int Cmp(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive); }

}  // namespace

// Prints the marked sections in the fixed order of the blocks below. The accounts without payment
// come ready in `semPagamento` and are not looked for in the figures.
QStringList TextoRelatorio(const TCabecalho& cab, const TFiltro& f, const TFiguras& fig,
                           const std::vector<TContaAberta>& semPagamento) {
  const TTotais& t = fig.Totais;
  QStringList o;
  o << QString() << ColunasTexto::Cortar(cab.Empresa, 48, ColunasTexto::Conteudo::Texto) << QStringLiteral("Fechamento de Caixa - ") + cab.Emitido
    << QStringLiteral("Periodo (") + cab.Inicio + QStringLiteral(") a (") + cab.Fim + QStringLiteral(")")
    << QStringLiteral("Operador [ ") + cab.Operador + QStringLiteral(" ]");
  // The literals are read as Latin-1, so titles are kept to plain letters; an accent saved as
  // UTF-8 would come out as two characters. Without a column heading the second rule is left out
  // too.
  auto titulo = [&](const char* tit, const char* cabecalho = nullptr) {
    o << kIgual << QString::fromLatin1(tit) << kTraco;
    if (cabecalho) o << QString::fromLatin1(cabecalho) << kTraco;
  };
  auto forma = [&](const TLinhaFim& l) { o << QStringLiteral("  ") + Esq(l.Forma, 33) + QStringLiteral(" ") + Dir(Val(l.Valor, 8), 10); };
  auto porCodigo = [](const TLinhaFim& a, const TLinhaFim& b) { return Cmp(a.Codigo, b.Codigo) < 0; };
  // The widths 6, 18, 8 and 13 with three bars fill the 48 columns, matching the headings passed
  // to `titulo` for the product sections.
  auto linhaProduto = [&](const TLinhaFim& l) {
    o << ColunasTexto::Direita(l.Codigo, 6) + QStringLiteral("|") + Esq(Plano(l.Descricao), 18) + QStringLiteral("|") +
             Dir(Val(l.Qtde, 8), 8) + QStringLiteral("|") + Dir(Val(l.Total, 10), 13);
  };

  if (f.Marcada(kTotalizador)) {
    o << QStringLiteral(" ") << QStringLiteral(" ");
    titulo("           Totalizadores Financeiros            ");
    // Repique rows are fetched but passed over, since their total has its own line further down.
    for (const TLinhaFim& l : Ordenadas(fig, {"F", "R"}, [](auto& a, auto& b) { return Cmp(a.Forma, b.Forma) < 0; }))
      if (l.Forma != QLatin1String("REPIQUE")) forma(l);
    o << kTraco;
    // The width shrinks as the label grows, so the amounts end at column 46 like those of the
    // forms above: 21 + 25, 26 + 20 or 30 + 16.
    auto gaveta = [&](const char* r, double v, int n = 25) { o << QString::fromLatin1(r) + Dir(Val(v, 8), n); };
    gaveta("  Caixa Inicial ---- ", t.CaixaInicial);
    gaveta("  Recebido --------- ", t.Recebido);
    gaveta("  ( + ) Entradas --- ", t.Entradas);
    gaveta("  ( - ) Retiradas -- ", t.Retiradas);
    gaveta("  ( - ) Troco     -- ", t.Troco);
    // Outflows are added because they carry their own sign: opening 100, received 500, withdrawals
    // -50, change -10 and repique 20 give 560. Vouchers are shown below but do not enter this sum.
    gaveta("  Total em Caixa --- ", t.CaixaInicial + t.Recebido + t.Entradas + t.Retiradas + t.Troco + t.Repique);
    o << kTraco;
    gaveta("  Repique ---------- ", t.Repique);
    gaveta("  Contra Vale ------ ", t.ContraVale);
    o << kTraco;
    gaveta("  Total de Produtos ----- ", t.Produtos, 20);
    gaveta("  Total Pratos/Drinks --- ", t.PratosDrinks, 20);
    gaveta("  Total de 10 %     ----- ", t.TaxaServico, 20);
    o << kTraco;
    gaveta("  Total Mesas Atendidas ----- ", t.MesasAtendidas, 16);
    gaveta("  Total de Pessoas      ----- ", t.Pessoas, 16);
    o << kTraco;
    // Repique is taken off the tables' total here, while the deliveries are printed as summed.
    gaveta("  Total Mesas           ----- ", t.TotalMesas - t.Repique, 16);
    gaveta("  Total Delivery        ----- ", t.TotalDelivery, 16);
  }
  if (f.Marcada(kFinanceiroDetalhado)) {
    // Cash is summed in any letters, so rows "Dinheiro" 30 and "DINHEIRO" 70 give 100.
    double dinheiro = 0;
    for (const TLinhaFim& l : fig.Linhas)
      if (Cmp(l.Forma, QStringLiteral("dinheiro")) == 0) dinheiro += l.Valor;
    titulo("             Financeiro Detalhado               ");
    auto linha = [&](const char* r, double v, int n, int p) { o << QString::fromLatin1(r) + Dir(Val(v, p), n); };
    // Repique is added to the cash line and taken back on its own line below, so it has no effect
    // on the net cash.
    linha("  Dinheiro --------- ", dinheiro + t.Repique, 25, 9);
    linha("  Sangria/Retirada-- ", t.Retiradas, 25, 9);
    linha("  Entradas --------- ", t.Entradas, 25, 9);
    linha("  Repique ---------- ", -t.Repique, 25, 9);
    o << kTraco;
    // Change enters the net without a line of its own in this block: entries 10, cash 200,
    // withdrawals -50 and change -5 give 155.
    const double liquido = t.Entradas + dinheiro + t.Retiradas + t.Troco;
    linha("  Liquido em Dinheiro --- ", liquido, 20, 8);
    o << kTraco << QStringLiteral("   Liquido em Dinheiro + Outros Pagamentos      ");
    linha("  Liquido Dinheiro               ", liquido, 13, 9);
    double outros = 0;
    for (const TLinhaFim& l : fig.DoTipo(QStringLiteral("F"))) {
      if (l.Forma == QLatin1String("REPIQUE") || l.Forma == QLatin1String("DINHEIRO") || l.Forma.isEmpty()) continue;
      forma(l);
      // Cash stored in other letters is listed but already in the cash line.
      if (Cmp(l.Forma, QStringLiteral("dinheiro")) != 0) outros += l.Valor;
    }
    o << kTraco;
    // With cash 200, withdrawals -50, other forms 300, change -5 and repique 20, the gross is 445.
    // Putting the 50 back and taking the 20 off gives the net of 475. Entries are in neither
    // figure.
    linha("  Faturamento Bruto ----- ", dinheiro + t.Retiradas + outros + t.Troco, 20, 9);
    linha("  Sangria  (+) ---------- ", -t.Retiradas, 20, 9);
    o << kTraco;
    linha("  Faturamento Liquido --- ", dinheiro - t.Repique + outros + t.Troco, 20, 9);
  }
  if (f.Marcada(kPorGarcom)) {
    titulo("   Total de Produtos/Pratos/Drinks por Garcom   ", "    Garcom     | Prat+Drin | Produto |   Total  ");
    double soma = 0;
    // Waiters come out in the order their first item was met, not by name.
    for (const TLinhaFim& l : fig.DoTipo(QStringLiteral("T"))) {
      o << Esq(l.Vendedor, 15) + QStringLiteral("|") + Dir(Val(l.TotalServicos, 10), 11) + QStringLiteral("|") +
               Dir(Val(l.TotalProdutos, 10), 9) + QStringLiteral("|") + Dir(Val(l.Total, 10), 10);
      soma += l.Total;
    }
    o << QStringLiteral("     Total Geral por Garcom       ") + Dir(Val(soma, 10), 14) << kTraco;
  }
  if (f.Marcada(kRepique)) {
    titulo("               Repique por Garcom               ");
    for (const TLinhaFim& l : fig.DoTipo(QStringLiteral("R")))
      o << Esq(l.Vendedor, 24) + QStringLiteral(" ----  ") + Dir(Val(l.Total, 10), 13);
    o << kTraco;
  }
  if (f.Marcada(kRetiradas)) {
    titulo("           Retiradas Caixa Detalhado            ");
    double soma = 0;
    // Ascending by value, so among withdrawals stored as negative amounts the largest comes first;
    // equal amounts go by name.
    for (const TLinhaFim& l : Ordenadas(fig, {"D"}, [](auto& a, auto& b) {
           return a.Valor != b.Valor ? a.Valor < b.Valor : Cmp(a.Forma, b.Forma) < 0;
         })) {
      o << Esq(l.Forma, 24) + QStringLiteral(" ----  ") + Dir(Val(l.Valor, 10), 13);
      soma += l.Valor;
    }
    o << QStringLiteral("Total Retiradas -------------  ") + Dir(Val(soma, 10), 13) << kTraco;
  }
  if (f.Marcada(kPorGrupo)) {
    double geral = 0, qtde = 0;
    const auto grupos = Ordenadas(fig, {"G"}, [](auto& a, auto& b) { return Cmp(a.Descricao, b.Descricao) < 0; });
    // The grand total has to be ready before any line is printed, since each share is worked out
    // on it: a group of 25 in 200 shows 12.5 %. Hence the two loops over the same rows.
    for (const TLinhaFim& l : grupos) geral += l.Total;
    titulo("               Vendas por Grupo                 ", "      Grupo      |  Qtde  |   Valor R$  | ( % ) ");
    for (const TLinhaFim& l : grupos) {
      // No sales at all leaves the share at zero.
      const double pct = geral != 0 ? l.Total * 100 / geral : 0;
      o << Esq(l.Descricao, 17) + QStringLiteral("|") + Dir(Val(l.Qtde, 8), 8) + QStringLiteral("|") +
               Dir(Val(l.Total, 10), 13) + QStringLiteral("|") + Dir(Val(pct, 6), 7);
      qtde += l.Qtde;
    }
    o << kTraco << QStringLiteral("         Totais:  ") + Dir(Val(qtde, 8), 8) + QStringLiteral("    ") + Dir(Val(geral, 10), 11);
  }
  if (f.Marcada(kProdutosGrupo)) {
    titulo("              Produtos por Grupo                ", "Codigo|    Descricao     |  Qtde  |   Valor R$  ");
    // The sort by group must use the same comparison as the break test below; otherwise a group
    // could be split into several subtotals. Groups that differ only in letter case are therefore
    // totalled together.
    const auto m = Ordenadas(fig, {"M"}, [](auto& a, auto& b) {
      const int c = Cmp(a.Mesa, b.Mesa);
      return c != 0 ? c < 0 : Cmp(a.Codigo, b.Codigo) < 0;
    });
    double geral = 0, total = 0, qtde = 0;
    for (size_t i = 0; i < m.size(); ++i) {
      linhaProduto(m[i]);
      total += m[i].Total;
      qtde += m[i].Qtde;
      geral += m[i].Total;
      // The test for the last row comes first and keeps m[i + 1] from being read past the end. The
      // subtotal takes the group's name from its last row, then the partial sums restart while
      // `geral` goes on.
      if (i + 1 == m.size() || Cmp(m[i + 1].Mesa, m[i].Mesa) != 0) {
        o << (QStringLiteral(" Total ") + m[i].Mesa + QStringLiteral(" ") + Val(total, 10) + QStringLiteral("  Qtde = ") + Num(qtde))
                 .leftJustified(50, QLatin1Char(' '))
          << kTraco;
        total = qtde = 0;
      }
    }
    o << Cinquenta(QStringLiteral(" Total Geral : "), Val(geral, 10)) << kTraco;
  }
  if (f.Marcada(kDescontoMesa)) {
    titulo("              Mesas c/ Descontos                ", " Mesa |      Total    |   Desc R$  |    Desc %  ");
    for (const TLinhaFim& l : fig.DoTipo(QStringLiteral("K")))
      o << QStringLiteral(" ") + Dir(l.Mesa, 5).left(6) + QStringLiteral("|") + Dir(Val(l.Total, 15), 15) + QStringLiteral("|") +
               Dir(Val(l.DescontoTotal, 10), 12) + QStringLiteral("|") + Dir(Val(l.Desconto, 10), 11);
    o << kTraco;
  }
  if (f.Marcada(kProdutosServicos)) {
    // Products and services share one layout, and the sum is local to the call, so each block
    // closes with its own total.
    auto bloco = [&](const char* tit, const char* tipo) {
      titulo(tit, "Codigo|    Descricao     |  Qtde  |   Valor R$  ");
      double soma = 0;
      for (const TLinhaFim& l : Ordenadas(fig, {QString::fromLatin1(tipo)}, porCodigo)) {
        linhaProduto(l);
        soma += l.Total;
      }
      o << kTraco << Cinquenta(QStringLiteral(" Total : "), Val(soma, 10));
    };
    bloco("              Vendas por Produtos               ", "P");
    bloco("              Vendas por Servico                ", "S");
  }
  if (f.Marcada(kCancelados)) {
    titulo("               Itens Cancelados                 ", "    Descricao     | Garcom | Operador |Mesa|Qtde");
    // Sorted by description, so the same item cancelled at several tables appears on neighbouring
    // lines.
    for (const TLinhaFim& l : Ordenadas(fig, {"C"}, [](auto& a, auto& b) { return Cmp(a.Descricao, b.Descricao) < 0; }))
      o << QStringList{Esq(Plano(l.Descricao), 18), Esq(Plano(l.Vendedor), 8), Esq(Plano(l.Operador), 10), Dir(l.Mesa, 4),
                       Dir(Num(l.Qtde), 4)}
               .join(QLatin1Char('|'));
    o << kTraco;
  }
  if (f.Marcada(kSemPagamento)) {
    titulo("             Conta sem Pagamento                ", "Mesa|    Data    |  Numero Venda   |    Valor   ");
    double soma = 0;
    // Listed in the order received and with no filtering here; the caller decides which accounts
    // belong.
    for (const TContaAberta& c : semPagamento) {
      o << QStringLiteral(" ") + c.Mesa + QStringLiteral("|") + Dir(c.Data, 12) + QStringLiteral("|") + Dir(c.Numero, 17) +
               QStringLiteral("|") + Dir(Val(c.Total, 10), 12);
      soma += c.Total;
    }
    o << kTraco << Cinquenta(QStringLiteral(" Total : "), Val(soma, 10)) << kTraco;
  }
  if (f.Marcada(kAssinada)) {
    titulo("                 Conta Assinada                 ", "Mesa|           Cliente               |  Valor  ");
    double soma = 0;
    for (const TLinhaFim& l : Ordenadas(fig, {"O"}, [](auto& a, auto& b) { return Cmp(a.Cliente, b.Cliente) < 0; })) {
      o << QStringLiteral(" ") + l.Mesa + QStringLiteral("|") + Esq(Plano(l.Cliente), 33) + QStringLiteral("|") + Dir(Val(l.Total, 10), 9);
      soma += l.Total;
    }
    o << kTraco << Cinquenta(QStringLiteral(" Total : "), Val(soma, 10)) << kTraco;
  }
  if (f.Marcada(kPorHora)) {
    titulo("               Total por Hora                   ", " Hora | Qtde Mesas | Qtde Pessoas |    Total    ");
    // The two-digit hour in `Codigo` puts the rows in time order, and hours without sales have no
    // line. The people are read back from the text kept in `Vendedor`.
    for (const TLinhaFim& l : Ordenadas(fig, {"H"}, porCodigo))
      o << QStringLiteral("  ") + l.Codigo.trimmed() + QStringLiteral("  |  ") + RotinasNumero::ZerosEsquerda(qint64(l.Qtde), 8) +
               QStringLiteral("  |    ") + RotinasNumero::ZerosEsquerda(l.Vendedor.toLongLong(), 6) + QStringLiteral("    |") +
               Dir(Val(l.Total, 10), 13);
    o << kTraco;
  }
  // Prepared once for both delivery sections: by date, then by client within a day. With neither
  // marked the list is simply empty.
  const auto entregas = Ordenadas(fig, {"X"}, [](auto& a, auto& b) {
    return a.Data != b.Data ? a.Data < b.Data : Cmp(a.Cliente, b.Cliente) < 0;
  });
  auto data = [](const TLinhaFim& l) { return l.Data.toString(QStringLiteral("dd/MM/yyyy")); };
  if (f.Marcada(kDeliveryAnalitico)) {
    titulo("        Pedidos de Delivery Analitico           ");
    for (const TLinhaFim& l : entregas)
      o << Cinquenta(QStringLiteral(" Data.. : "), data(l)) << Cinquenta(QStringLiteral(" Nome.. : "), l.Cliente)
        << Cinquenta(QStringLiteral(" Tel... : "), l.Vendedor) << Cinquenta(QStringLiteral(" Pedido : "), l.Numero)
        << Cinquenta(QStringLiteral(" Valor R$ :"), Val(l.Total, 10)) << Cinquenta(QStringLiteral(" Forma Pag : "), l.Forma);
    o << kTraco;
  }
  if (f.Marcada(kDeliverySintetico)) {
    titulo("        Pedidos de Delivery Sintetico           ", "   Data   |      Pedido       |      Total      ");
    // The sum covers the same orders the analytic section lists, so both describe one set when
    // printed together.
    double soma = 0;
    for (const TLinhaFim& l : entregas) {
      o << data(l).leftJustified(10, QLatin1Char(' ')) + QStringLiteral("|  ") + l.Numero + QStringLiteral("  |") + Dir(Val(l.Total, 10), 17);
      soma += l.Total;
    }
    o << kTraco << Cinquenta(QStringLiteral(" Total : "), Val(soma, 10)) << kTraco;
  }
  // The closing lines come out whatever sections are marked. The nine lines hold one blank each,
  // while the very last is empty, like the line that opens the report.
  o << QStringLiteral(" ") << QStringLiteral(" ** Fim do Relatorio **");
  for (int i = 0; i < 9; ++i) o << QStringLiteral(" ");
  o << QString();
  return o;
}

}  // namespace RelatorioMelvora
