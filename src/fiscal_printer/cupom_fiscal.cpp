// The fiscal coupon of the layer: open, sell an item, cancel an item, the
// position of an item on the coupon, and the closing. Each routes to the
// driver of the configured model through its rows; the models without a row
// get nothing done and a false answer.
#include "fiscal_printer/cupom_fiscal.h"

#include <QDir>
#include <QFile>
#include <QThread>
#include <algorithm>

#include "fiscal_printer/bematech/bema2_imp.h"
#include "fiscal_printer/bematech/mp20/mp20_imp.h"
#include "fiscal_printer/bematech/yanco_imp.h"
#include "fiscal_printer/catalogo_ecf.h"
#include "fiscal_printer/daruma/daruma_imp.h"
#include "fiscal_printer/elgin/elgin_imp.h"
#include "fiscal_printer/elgin/elgin_termica_imp.h"
#include "fiscal_printer/epson/epson_imp.h"
#include "fiscal_printer/regras/total_item_ecf.h"
#include "fiscal_printer/rotas_ecf.h"
#include "fiscal_printer/sweda/sweda_imp.h"
#include "fiscal_printer/schalter/schalter_imp.h"
#include "fiscal_printer/urano/urano_imp.h"
#include "fiscal_printer/urano/urano_termica_imp.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/identidade_ecf.h"
#include "platform/banco.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "fiscal_printer/apoio_dia_fiscal.h"

namespace {

using AtalhosHub::apelido;
using ApoioDiaFiscal::modelo;
using ApoioDiaFiscal::aviso;
using ApoioDiaFiscal::avisoDePasso;
// The comparison is exact and answers false without the main form. The answer decides two things
// here: whether a failed grand-total check stops AbrirCupom, and whether a cancelled scratch item
// is kept or deleted.
bool edicaoPaf() { return FormProceda && FormProceda->VersaoEspecial.Text == QLatin1String("PAF"); }

// The field is looked up before it is read, so a column absent from the result comes back as empty
// text. Callers therefore cannot tell an absent column from an empty one: in CancelaItem both make
// an item count as not printed.
QString campo(const TConsulta& q, const char* nome) {
  const auto f = q.FindField(QLatin1String(nome));
  return f ? f->AsString() : QString();
}

// Counts the rows of the terminal's own scratch table, whatever their state: rows that
// marcarItemExcluido only marked with "E" are still included. CancelaItem compares the result with
// 0 and with 1 to choose its path.
int linhasItbalcao() {
  if (!FormProceda) return 0;
  try {
    TConsulta q(&FormProceda->VarnelLocal);
    q.SetSQL(QStringLiteral("select count(*) from itbalcao"));
    q.Open();
    return int(q.Fields(0).AsInteger());
  } catch (const ErroBanco&) {
    // A failed read gives the same answer as an empty table, so CancelaItem stops with its "no
    // items" message before it touches the printer or the row.
    return 0;
  }
}

// The scratch item cancelled: kept with the mark "E" in the PAF edition,
// deleted in the others.
void marcarItemExcluido(const QString& recno) {
  // The key is turned into a literal here because ExecutaSqlLocal receives the finished statement
  // text; both branches use the same one.
  const QString chave = LiteralSql(recno);
  if (edicaoPaf())
    ExecutaSqlLocal(QStringLiteral("update itbalcao set imprimiu='E' where recno=") + chave, true);
  else
    ExecutaSqlLocal(QStringLiteral("delete from itbalcao where recno=") + chave, true);
}

// Without the main form the current directory stands in, so the marker folder and cupom.txt still
// resolve to a path.
QString pastaPrograma() { return FormProceda ? FormProceda->PastaPrograma() : QDir::currentPath(); }

// Called by FecharCupom once the printer has closed the coupon. A file that is not there is no
// error: QFile::remove just answers false, and the answer is not used.
void apagarMarca() {
  QFile::remove(ArquivoMarcaCupom());
  QFile::remove(QDir(pastaPrograma()).filePath(QStringLiteral("cupom.txt")));
}

// An item of the coupon as the layer hands it to the drivers.
struct TItemCupomEcf {
  // Filled by position in ImprimaItem, so the order of the fields must match that initialiser; two
  // texts or two numbers swapped would still compile. Desconto and Acrescimo receive the values of
  // vlDesconto and vlAcrescimo, not the parameters that share their names.
  QString Codigo, Fornecedor, Descricao, SitTrib, Unidade;
  double Qtde, Preco, Desconto, Acrescimo;
};

// A coupon's closing as the layer hands it to the drivers.
struct TFechamentoCupomEcf {
  // Also filled by position, in FecharCupom. It carries the union of what the drivers take, and
  // each row of the closing table picks its own part, so a field set here does not reach every
  // model.
  QString Cliente, Vendedor;
  QStringList Formas;
  QString Documento;
  double Desconto;
  // Borrowed from the caller and merely passed on; it may be null, as in the closing that
  // FecharCupomTef asks for.
  QWidget* Foco;
  QString SqlPagamentos;
  QString CodigoFormaPadrao;
};

// The models of the three thermal drivers.
const char* const kElginTermica = "Elgin FIT,Elgin K";
// This model has rows of its own for opening, selling and closing, but none in the item-cancel
// table.
const char* const kElginIf500 = "Elgin ECF IF 500 1E";
const char* const kUranoTermica = "Urano FIT";
const char* const kUrano1Efc = "Urano 1EFC";
const char* const kSchalter = "Schalter 5SFI 1E";
// Only the first-generation model: the list holds no "2".
const char* const kMp20 = "Bematech - MP20-FI";
const char* const kEpsonTermica = "Epson TM-T81FII";

}  // namespace

// The answer means "the item may be treated as cancelled on the printer". CancelaItem marks the
// scratch row only on true, so a row added here must not answer true for a cancel the printer
// refused.
bool TGrImpFiscal::cancelarItemNaImpressora(const QString& posicao) {
  using TCancelaItem = bool (*)(TGrImpFiscal&, const QString&);
  // The lambdas capture nothing, which lets them convert to plain function pointers in a static
  // table built once. That is why the object arrives as the parameter g instead of through this.
  static const TRotaEcf<TCancelaItem> rotas[] = {
      {kMp20,
       [](TGrImpFiscal& g, const QString& p) {
         TMp20Imp* m = g.DriverDe<TMp20Imp>();
         if (m) m->Mp20CancelaItem(p);
         return m != nullptr;
       }},
      {ListasEcf::BematechCupom,
       [](TGrImpFiscal& g, const QString& p) {
         // The MP-20 FI 2 checks its own code (and ends the operation when the
         // printer is left in a bad state).
         if (TBema2Imp* b = g.DriverDe<TBema2Imp>()) return b->CancelaItemYanco(p) > 0;
         // Reached when the configured driver is not a TBema2Imp. The raw code of the cancel goes
         // through RetornoYanco, which turns it into the yes or no needed here.
         TYancoImp* y = g.YancoImp();
         return y && y->RetornoYanco(y->CancelaItemYanco(p));
       }},
      {ListasEcf::Sweda5,
       [](TGrImpFiscal& g, const QString& p) {
         TSwedaImp* s = g.DriverDe<TSwedaImp>();
         return s && s->SwedaCancelaItem(p);
       }},
      {ListasEcf::Daruma,
       [](TGrImpFiscal& g, const QString& p) {
         TDarumaImp* d = g.DriverDe<TDarumaImp>();
         // The drivers do not share one success code: above zero is success here, exactly 1 for
         // the Elgin thermal models, and 0 for the Urano and Epson thermal ones. Copying a row to
         // a new model without adapting this test can turn a refusal into a success.
         return d && d->CancelaItem(p) > 0;
       }},
      {kElginTermica,
       [](TGrImpFiscal& g, const QString& p) {
         return g.DriverDe<TElginTermicaImp>() && g.DriverDe<TElginTermicaImp>()->CancelaItem(p) == 1;
       }},
      {kUrano1Efc,
       [](TGrImpFiscal& g, const QString& p) {
         // A refusal ends the operation after its message.
         TUranoImp* u = g.DriverDe<TUranoImp>();
         if (u) u->CancelaItemUrano(p);
         // A refusal does not come back to this line, so having a driver is enough to answer true.
         // The Schalter row works the same way.
         return u != nullptr;
       }},
      {kUranoTermica,
       [](TGrImpFiscal& g, const QString& p) {
         // Zero is the success code of this driver, so a missing driver has to be tested
         // separately and gives false.
         return g.DriverDe<TUranoTermicaImp>() && g.DriverDe<TUranoTermicaImp>()->CancelaItem(p) == 0;
       }},
      {kSchalter,
       [](TGrImpFiscal& g, const QString& p) {
         // A refusal ends the operation after its message.
         TSchalterImp* s = g.DriverDe<TSchalterImp>();
         if (s) s->CancelaItem(p, QString(), nullptr);
         return s != nullptr;
       }},
      {kEpsonTermica,
       [](TGrImpFiscal& g, const QString& p) {
         return g.DriverDe<TEpsonTermicaImp>() && g.DriverDe<TEpsonTermicaImp>()->CancelaItem(p) == 0;
       }},
  };
  // The pointer is null for a model without a row, so it is tested before the double dereference:
  // once for the table entry, once for the function in it.
  const TCancelaItem* rota = RotaEcf(modelo(), rotas);
  return rota && (*rota)(*this, posicao);
}

// Works in a fixed order: grand-total check, marker file, customer's name and document, the
// driver's opening, then the reset of the per-coupon state. The marker is taken away again if the
// printer refuses; otherwise it stays until FecharCupom succeeds.
bool TGrImpFiscal::AbrirCupom(const QString& Cliente, const QString& PerguntaCpf) {
  // The check stands on the left so that it runs in every edition, while only the PAF edition
  // refuses to open because of it. Swapping the operands would skip the call elsewhere. This
  // return comes before the marker is written, so there is nothing to undo.
  if (!VerificaGrandeTotal() && edicaoPaf()) return false;

  // The marker of an open coupon.
  QDir().mkpath(QDir(pastaPrograma()).filePath(QStringLiteral("txt")));
  {
    // The braces close the file before the printer receives any command. If the program stops
    // between the two, the marker is already on disk; written after the opening, it would miss
    // that case.
    QFile f(ArquivoMarcaCupom());
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write("abriu\r\n");
  }
  // The name is cut to its first 30 characters before it is shown, looked up or printed, so
  // callers may pass the full one, as EmitirCupomCompleto does.
  QString nome = Cliente.left(30), documento;

  bool perguntou = false;
  // The conditions run from left to right, so the question appears only when the option is active
  // and the caller passed exactly "S". Any answer other than "SIM" counts as no.
  if (FormProceda && FormProceda->OpcaoAtiva(QStringLiteral("notafiscalpaulista")) && PerguntaCpf == QLatin1String("S") &&
      MostrarMensagem(apelido() + QStringLiteral(", deseja informar CPF do consumidor para Nota Fiscal Paulista ?"),
                      QStringLiteral("Responda-me"), QStringLiteral("?"), 0, CorMensagem::Amarelo) ==
          QLatin1String("SIM")) {
    // A yes switches off the customer lookup below, so what was informed at the counter, even if
    // left blank, is not replaced by the registered document. After a no the flag stays false and
    // the registered document is still used.
    perguntou = true;
    // The hook is optional and its result is not taken from a return value: the name and the
    // document are read back from the cfbalcao row, so the hook has to run before that query.
    if (PedirDocumentoConsumidor) PedirDocumentoConsumidor(nome);
    try {
      TConsulta q(&FormProceda->VarnelLocal);
      q.SetSQL(QStringLiteral("select cliente,cpf from cfbalcao limit 1"));
      q.Open();
      // Without a row, or when the read fails, the document stays empty and the opening goes on;
      // the consumer's data is not a condition for the coupon.
      if (!q.Eof()) {
        nome = q.Fields(0).AsString().trimmed().left(30);
        documento = q.Fields(1).AsString().trimmed();
      }
    } catch (const ErroBanco&) {
    }
  }
  if (!perguntou && FormProceda && !nome.isEmpty()) {
    // The registered customer of exactly that name.
    try {
      TConsulta q(&FormProceda->VarnelRede);
      q.SetSQL(QStringLiteral("select cgc,cpf from cliente where fantasia=:nome limit 1"));
      q.ParamByName(QStringLiteral("nome")) = nome;
      q.Open();
      // The cgc wins and the cpf is used only when the cgc is blank after trimming. With both
      // filled the cgc is printed; with a blank cgc and a cpf of "123" the document is "123".
      if (!q.Eof())
        documento = q.Fields(0).AsString().trimmed().isEmpty() ? q.Fields(1).AsString().trimmed()
                                                                : q.Fields(0).AsString().trimmed();
    } catch (const ErroBanco&) {
    }
  }

  avisoDePasso(QStringLiteral("Abrindo Cupom Fiscal"));
  using TAbreCupom = bool (*)(TGrImpFiscal&, const QString&, const QString&);
  // The kMp20 constant has no row of its own in this table, unlike in the tables for selling,
  // cancelling and closing.
  static const TRotaEcf<TAbreCupom> rotas[] = {
      {ListasEcf::BematechCupom,
       [](TGrImpFiscal& g, const QString& n, const QString& d) { return g.YancoImp() && g.YancoImp()->AbrirCupom(n, d); }},
      {ListasEcf::Daruma,
       [](TGrImpFiscal& g, const QString& n, const QString& d) {
         return g.DriverDe<TDarumaImp>() && g.DriverDe<TDarumaImp>()->AbrirCupom(n, d);
       }},
      {ListasEcf::Sweda5,
       [](TGrImpFiscal& g, const QString& n, const QString& d) {
         TSwedaImp* s = g.DriverDe<TSwedaImp>();
         if (!s || !s->SwedaAbrirCupom(n, d)) return false;
         // The coupon number is asked for only after the opening succeeded, and its result does
         // not affect the answer. The Elgin and Epson thermal rows follow the same order.
         s->SwedaNumeroCupom();
         return true;
       }},
      {kElginIf500,
       [](TGrImpFiscal& g, const QString&, const QString&) {
         // Opened without name and document, as are the Urano 1EFC and the Schalter: what was
         // gathered above does not reach these models at the opening.
         return g.DriverDe<TElginImp>() && g.DriverDe<TElginImp>()->AbrirCupom();
       }},
      {kElginTermica,
       [](TGrImpFiscal& g, const QString& n, const QString& d) {
         TElginTermicaImp* e = g.DriverDe<TElginTermicaImp>();
         if (!e || !e->AbrirCupom(n, d)) return false;
         e->NumeroCupom();
         return true;
       }},
      {kUrano1Efc,
       [](TGrImpFiscal& g, const QString&, const QString&) {
         return g.DriverDe<TUranoImp>() && g.DriverDe<TUranoImp>()->AbreCupom();
       }},
      {kUranoTermica,
       [](TGrImpFiscal& g, const QString& n, const QString& d) {
         return g.DriverDe<TUranoTermicaImp>() && g.DriverDe<TUranoTermicaImp>()->AbrirCupom(n, d);
       }},
      {kSchalter,
       [](TGrImpFiscal& g, const QString&, const QString&) {
         return g.DriverDe<TSchalterImp>() && g.DriverDe<TSchalterImp>()->AbrirCupomSchalter();
       }},
      {kEpsonTermica,
       [](TGrImpFiscal& g, const QString& n, const QString& d) {
         TEpsonTermicaImp* e = g.DriverDe<TEpsonTermicaImp>();
         if (!e || !e->AbrirCupom(n, d)) return false;
         e->NumeroCupom();
         return true;
       }},
  };
  const TAbreCupom* rota = RotaEcf(modelo(), rotas);
  // A model without a row, a missing driver and a refusal by the printer all end up as false here
  // and share the message below.
  const bool abriu = rota && (*rota)(*this, nome, documento);
  abriu ? avisoDePasso(QString()) : aviso(QString());
  if (!abriu) {
    MostrarMensagem(apelido() + QStringLiteral(", não foi possível abrir cupom !!!"), QStringLiteral("Alerta"),
                    QStringLiteral("ERRO"));
    // No coupon was opened, so the marker written above must go; left behind, it would announce an
    // open coupon that does not exist.
    QFile::remove(ArquivoMarcaCupom());
  } else {
    // Counts the items accepted since this opening. ImprimaItem falls back on it as an item's
    // position, so without the reset the first item of this coupon would continue the numbering of
    // the previous one.
    m_itensCupom = 0;
    // FecharCupom uses this text as the document when it is called without a number. Emptying it
    // here keeps the previous sale's number from being recorded for the new coupon.
    if (FormProceda) FormProceda->LastBuy.Text.clear();
    ExecutaSqlLocal(QStringLiteral("update configgrl set ultimavenda=''"));
  }
  // Removed whether or not the coupon opened, so text left from an earlier coupon does not survive
  // into this one.
  QFile::remove(QDir(pastaPrograma()).filePath(QStringLiteral("cupom.txt")));
  return abriu;
}

// The item comes from one of two sources: with a table name, the row found by Recno replaces the
// values passed; without one, the parameters are sold as they are. A refusal shows its message
// here, so the caller needs only the answer.
bool TGrImpFiscal::ImprimaItem(const QString& Tabela, const QString& Recno, const QString& Tipo, const QString& Codigo,
                               const QString& CodigoFornecedor, const QString& Descricao, const QString& SitTrib,
                               const QString& Unidade, double Qtde, double PrecoVenda, double Desconto,
                               double Acrescimo, double VlDesconto, double VlAcrescimo, const QString& NumeroItem) {
  // These copies are the values that will be sold. They stay as passed when no table is given or
  // no row has that recno, which is why a caller that gives a table can leave them empty, as
  // EmitirCupomCompleto does.
  QString codigo = Codigo, fornecedor = CodigoFornecedor, descricao = Descricao, sitTrib = SitTrib,
          unidade = Unidade, tipo = Tipo, recno = Recno, numero;
  double qtde = Qtde, preco = PrecoVenda, vlDesconto = VlDesconto, vlAcrescimo = VlAcrescimo;
  // These two parameters have no effect: the drivers receive VlDesconto and VlAcrescimo, or the
  // columns of the same names.
  Q_UNUSED(Desconto);
  Q_UNUSED(Acrescimo);
  if (!Tabela.isEmpty() && FormProceda) {
    try {
      TConsulta q(&FormProceda->VarnelRede);
      // A table name cannot be bound as a parameter, so it is joined into the text. It must
      // therefore be a plain table name; EmitirCupomCompleto tests it with NomeSqlSimples before
      // coming here.
      q.SetSQL(QStringLiteral("select recno,Numero,codigo,CodigoFornecedor,Descricao,unidade,SitTrib,Qtde,PrecoVenda,"
                              "Desconto,vldesconto,Acrescimo,VlAcrescimo,tipo,total from ") +
               Tabela + QStringLiteral(" where recno=:recno"));
      q.ParamByName(QStringLiteral("recno")) = Recno;
      q.Open();
      if (!q.Eof()) {
        recno = campo(q, "recno");
        numero = campo(q, "Numero");
        codigo = campo(q, "codigo");
        fornecedor = campo(q, "CodigoFornecedor");
        descricao = campo(q, "Descricao");
        unidade = campo(q, "unidade");
        sitTrib = campo(q, "SitTrib");
        tipo = campo(q, "tipo");
        // The text is converted to a decimal comma before parsing, so "12.50" goes in as "12,50".
        // The same holds for the other amounts. Every dot is replaced, so the column's text must
        // not contain thousands separators.
        qtde = RotinasNumero::TextoParaValor(campo(q, "Qtde").replace(QLatin1Char('.'), QLatin1Char(',')));
        preco = RotinasNumero::TextoParaValor(campo(q, "PrecoVenda").replace(QLatin1Char('.'), QLatin1Char(',')));
        vlDesconto = RotinasNumero::TextoParaValor(campo(q, "vldesconto").replace(QLatin1Char('.'), QLatin1Char(',')));
        vlAcrescimo = RotinasNumero::TextoParaValor(campo(q, "VlAcrescimo").replace(QLatin1Char('.'), QLatin1Char(',')));
        // A discounted line is sold at its unit price with the discount that
        // brings the printer's line to the line's stored total, so that the
        // coupon is the document to the centavo, whatever the document
        // rounded its discount per unit to.
        if (vlDesconto > 0) {
          const double total =
              RotinasNumero::TextoParaValor(campo(q, "total").replace(QLatin1Char('.'), QLatin1Char(',')));
          // The Bematech models follow the terminal's configured approximation method and the
          // others round, because the discount has to be computed with the arithmetic the printer
          // will apply to the line.
          const TotalItemEcf::TModo modo = MembroDaLista(modelo(), ListasEcf::BematechCupom)
                                               ? TotalItemEcf::ModoDoTerminal(MetodoAproximacao, true)
                                               : TotalItemEcf::TModo::Arredondar;
          // Replaces the stored discount per unit. The surcharge is added to the price first,
          // since the printer's line includes it. For 2 units at 10.00 without surcharge and a
          // stored total of 19.00, the discount needed is 0.50 per unit: 2 x 9.50 = 19.00.
          vlDesconto = TotalItemEcf::DescontoUnitario(qtde, preco + vlAcrescimo, total, modo,
                                                      sistema() == QLatin1String("Lume Negro") ? 3 : 2);
        }
      }
    } catch (const ErroBanco& e) {
      MostrarMensagem(apelido() + QStringLiteral(", ") + QString::fromUtf8(e.what()), QStringLiteral("Alerta"),
                      QStringLiteral("ERRO"));
      // The read failed before anything was sent to the printer, so no item was sold and the item
      // count is unchanged.
      return false;
    }
  }

  const TItemCupomEcf item{codigo, fornecedor, descricao, sitTrib, unidade, qtde, preco, vlDesconto, vlAcrescimo};
  using TVendeItem = bool (*)(TGrImpFiscal&, const TItemCupomEcf&);
  static const TRotaEcf<TVendeItem> rotas[] = {
      {kMp20,
       [](TGrImpFiscal& g, const TItemCupomEcf& i) {
         // The same values, without the unit.
         return g.DriverDe<TMp20Imp>() &&
                g.DriverDe<TMp20Imp>()->Mp20ImprimaItem(i.Codigo, i.Fornecedor, i.Descricao, QString(), i.SitTrib,
                                                        i.Qtde, i.Preco, i.Desconto, i.Acrescimo);
       }},
      {ListasEcf::BematechCupom,
       [](TGrImpFiscal& g, const TItemCupomEcf& i) {
         // The first-generation models take no unit of measure.
         const bool semUnidade = !MembroDaLista(modelo(), ListasEcf::BematechVenda7);
         return g.YancoImp() && g.YancoImp()->ImprimaItem(i.Codigo, i.Fornecedor, i.Descricao, QString(), i.SitTrib,
                                                          i.Qtde, i.Preco, i.Desconto, i.Acrescimo,
                                                          semUnidade ? QString() : i.Unidade);
       }},
      {ListasEcf::Daruma,
       [](TGrImpFiscal& g, const TItemCupomEcf& i) {
         return g.DriverDe<TDarumaImp>() &&
                g.DriverDe<TDarumaImp>()->ImprimaItem(i.Codigo, i.Fornecedor, i.Descricao, QString(), i.SitTrib,
                                                      i.Unidade, i.Qtde, i.Preco, i.Desconto, i.Acrescimo);
       }},
      {ListasEcf::Sweda5,
       [](TGrImpFiscal& g, const TItemCupomEcf& i) {
         // This driver takes quantity, price, discount and surcharge as text, so the numbers are
         // formatted just for it; the other rows pass them as numbers.
         const auto texto = [](double v) { return RotinasNumero::TextoGeral(v); };
         return g.DriverDe<TSwedaImp>() &&
                g.DriverDe<TSwedaImp>()->SwedaImprimaItem(i.Codigo, i.Fornecedor, i.Descricao, texto(i.Qtde),
                                                          texto(i.Preco), texto(i.Desconto), texto(i.Acrescimo),
                                                          QString(), i.SitTrib);
       }},
      {kElginIf500,
       [](TGrImpFiscal& g, const TItemCupomEcf& i) {
         return g.DriverDe<TElginImp>() &&
                g.DriverDe<TElginImp>()->ImprimaItem(i.Codigo, i.Fornecedor, i.Descricao, i.SitTrib, i.Unidade, i.Qtde,
                                                     i.Preco, i.Desconto, i.Acrescimo);
       }},
      {kElginTermica,
       [](TGrImpFiscal& g, const TItemCupomEcf& i) {
         return g.DriverDe<TElginTermicaImp>() &&
                g.DriverDe<TElginTermicaImp>()->ImprimaItem(i.Codigo, i.Fornecedor, i.Descricao, i.SitTrib, i.Unidade,
                                                            i.Qtde, i.Preco, i.Desconto, i.Acrescimo);
       }},
      {kUrano1Efc,
       [](TGrImpFiscal& g, const TItemCupomEcf& i) {
         return g.DriverDe<TUranoImp>() &&
                g.DriverDe<TUranoImp>()->ImprimaItem(i.Codigo, i.Fornecedor, i.Descricao, i.SitTrib, QString(),
                                                     i.Unidade, i.Qtde, i.Preco, i.Desconto);
       }},
      {kUranoTermica,
       [](TGrImpFiscal& g, const TItemCupomEcf& i) {
         return g.DriverDe<TUranoTermicaImp>() &&
                g.DriverDe<TUranoTermicaImp>()->ImprimaItem(i.Codigo, i.Fornecedor, i.Descricao, i.SitTrib, i.Unidade,
                                                            i.Qtde, i.Preco, i.Desconto, i.Acrescimo);
       }},
      {kSchalter,
       [](TGrImpFiscal& g, const TItemCupomEcf& i) {
         return g.DriverDe<TSchalterImp>() &&
                g.DriverDe<TSchalterImp>()->ImprimaItem(i.Codigo, i.Fornecedor, i.Descricao, QString(), i.SitTrib,
                                                        i.Unidade, i.Qtde, i.Preco, i.Desconto, i.Acrescimo);
       }},
      {kEpsonTermica,
       [](TGrImpFiscal& g, const TItemCupomEcf& i) {
         return g.DriverDe<TEpsonTermicaImp>() &&
                g.DriverDe<TEpsonTermicaImp>()->ImprimaItem(i.Codigo, i.Fornecedor, i.Descricao, i.SitTrib, i.Unidade,
                                                            i.Qtde, i.Preco, i.Desconto, i.Acrescimo);
       }},
  };
  const TVendeItem* rota = RotaEcf(modelo(), rotas);
  const bool aceito = rota && (*rota)(*this, item);
  if (!aceito) {
    MostrarMensagem(apelido() + QStringLiteral(", não foi possível Lançar o item !!!"), QStringLiteral("Alerta"),
                    QStringLiteral("ERRO"));
  } else {
    // Raised only for an accepted item, and before the cancel below, because the fallback position
    // is this very count. It is not lowered after a cancel, so a cancelled item keeps its place in
    // the numbering.
    ++m_itensCupom;
    // A line of type "R" is sold and then cancelled at once, so it appears on the coupon without
    // remaining sold. The method still answers true, since its answer is about the sale.
    if (tipo == QLatin1String("R")) {
      // The position is sought in three steps: the one the caller passed, the rank of the row
      // found by NumeroItemCupom, and last the item count. With 7 items accepted, the last step
      // gives "007".
      QString posicao = NumeroItem;
      if (posicao.isEmpty() && !Tabela.isEmpty()) NumeroItemCupom(recno, QStringLiteral("3"), numero, posicao);
      // Sold without a table and a position: it is the last item sold.
      if (posicao.isEmpty()) posicao = QStringLiteral("%1").arg(m_itensCupom, 3, 10, QLatin1Char('0'));
      cancelarItemNaImpressora(posicao);
    }
  }
  // The pause blocks the calling thread and follows refused items as well as accepted ones; a
  // setting of zero or less means none.
  if (EsperaItemCupomMs > 0) QThread::msleep(ulong(EsperaItemCupomMs));
  return aceito;
}

// Itens must stand on the row to be removed. An empty DireitoLiberacao is the quiet mode for a
// printed item: no "already removed" test, no question, no cancelling of the whole coupon and no
// release request. The test for a printed item applies in both modes.
void TGrImpFiscal::CancelaItem(TConsulta& Itens, const QString& PosicaoCupom, const QString& DireitoLiberacao,
                               const QString& IdItem, QWidget* Remetente, QWidget* ControleFoco) {
  const int linhas = linhasItbalcao();
  if (linhas == 0) {
    MostrarMensagem(apelido() + QStringLiteral(", não existem itens lançados para excluir !!!"),
                    QStringLiteral("Atenção"), QStringLiteral("OK"), 0, CorMensagem::Amarelo, 0, 0, ControleFoco);
    return;
  }
  const QString tipo = campo(Itens, "tipo"), imprimiu = campo(Itens, "imprimiu"), codigo = campo(Itens, "codigo"),
                descricao = campo(Itens, "descricao"), recno = campo(Itens, "recno");
  const double total = RotinasNumero::TextoParaValor(campo(Itens, "total").replace(QLatin1Char('.'), QLatin1Char(',')));
  // Kept as a lambda because two branches need the same question at different points, and it must
  // not appear on the paths that end earlier. Only "SIM" is a yes.
  const auto perguntar = [&]() {
    return MostrarMensagem(apelido() + QStringLiteral(", deseja excluir o item [ ") + descricao + QStringLiteral(" ] ?"),
                           QStringLiteral("Responda-me"), QStringLiteral("?"), 0, CorMensagem::Amarelo) ==
           QLatin1String("SIM");
  };

  // With no printer model configured, or for a line of type "D", nothing is cancelled on a
  // printer: only the tables change. This branch always asks, even with an empty DireitoLiberacao.
  if (modelo().isEmpty() || tipo == QLatin1String("D")) {
    if (!perguntar()) return;
    const QString caixa = FormProceda ? FormProceda->NumeroCaixa.Text : QString();
    // The key is the terminal number and the item id joined as text, not added: terminal "2" and
    // item "15" give "215".
    ExecutaSql(QStringLiteral("delete from grademovimento where id_vendadet=") + LiteralSql(caixa + IdItem));
    marcarItemExcluido(recno);
    return;
  }

  if (tipo == QLatin1String("E") && !DireitoLiberacao.isEmpty()) {
    MostrarMensagem(apelido() + QStringLiteral(", esse ítem já foi excluído !!!"), QStringLiteral("Atenção"),
                    QStringLiteral("OK"), 0, CorMensagem::Amarelo, 0, 0, ControleFoco);
    return;
  }
  // The question needs both a sender and a release right. A call with a null Remetente goes on
  // without asking.
  if (Remetente && !DireitoLiberacao.isEmpty() && !perguntar()) return;
  // This stands before the test of imprimiu, so a sole item takes the whole coupon with it even
  // when it was not printed itself.
  if (linhas == 1 && !DireitoLiberacao.isEmpty()) {
    // The only item: the whole coupon is cancelled, with the terminal's
    // pending items (the user has already confirmed the removal). The
    // coupon is gone, so no item is cancelled on the printer after it.
    CancelaCupomAbertoClick(nullptr);
    return;
  }
  // An item the printer did not receive has no position on the coupon, so sending a cancel could
  // only hit another line or be refused.
  if (imprimiu.isEmpty()) {
    MostrarMensagem(apelido() + QStringLiteral(", esse ítem não foi impresso na impressora fiscal !!!"),
                    QStringLiteral("Atenção"), QStringLiteral("OK"), 0, CorMensagem::Amarelo, 0, 0, ControleFoco);
    return;
  }
  if (!DireitoLiberacao.isEmpty()) {
    const QString sistema = FormProceda ? FormProceda->NomeModuloResumido.Text : QString();
    const QString detalhe = QStringLiteral("Exclusão de Ítem no ") + sistema + QStringLiteral(" Produto:[") + codigo +
                            QStringLiteral("] [") + descricao + QStringLiteral("] [") +
                            RotinasNumero::TextoAgrupado(total, RotinasNumero::DecimaisConfigurados(), 15);
    // The release is asked for last, when nothing but the printer can still stop the removal. A
    // refusal leaves the row and the coupon as they were and returns the focus to the given
    // control.
    if (!PedirLiberacao(QStringLiteral("Excluir Ítem"), DireitoLiberacao, detalhe, false, 0, 0, QString())) {
      TFormProceda::FocaControle(ControleFoco);
      return;
    }
  }
  // The row is marked only after the printer confirmed the cancel.
  if (cancelarItemNaImpressora(PosicaoCupom))
    marcarItemExcluido(recno);
  else
    MostrarMensagem(apelido() + QStringLiteral(", não foi possível cancelar o item na impressora fiscal !!!"),
                    QStringLiteral("Alerta"), QStringLiteral("ERRO"));
}

// Finds an item's position as the rank of its recno among the document's rows. With an empty Sql
// it reads vendadet on the network for Numero and the terminal's company; otherwise it runs Sql on
// the local database and ignores Numero.
void TGrImpFiscal::NumeroItemCupom(const QString& Recno, const QString& Largura, const QString& Numero,
                                   QString& Posicao, const QString& Sql) {
  // Cleared before any early return, so an empty Posicao is the sign that no position was found.
  // ImprimaItem relies on it to move on to its own count.
  Posicao.clear();
  if (!FormProceda) return;
  QList<qint64> recnos;
  try {
    TConsulta q(Sql.isEmpty() ? &FormProceda->VarnelRede : &FormProceda->VarnelLocal);
    if (Sql.isEmpty()) {
      q.SetSQL(QStringLiteral("select recno from vendadet where numero=:numero and empresa=:empresa"));
      q.ParamByName(QStringLiteral("numero")) = Numero;
      q.ParamByName(QStringLiteral("empresa")) = FormProceda->EmpresaPadrao.Text;
    } else {
      // The caller's query runs as given and must return a column named recno. It needs no order
      // of its own, since the rows are sorted below.
      q.SetSQL(Sql);
    }
    q.Open();
    // Read as numbers so that the sort is numeric; as text, "10" would come before "9" and the
    // ranks would be wrong.
    for (; !q.Eof(); q.Next()) recnos << q.FieldByName(QStringLiteral("recno")).AsInteger();
  } catch (const ErroBanco&) {
    return;
  }
  // The coupon's order is the order in which the items were written.
  std::sort(recnos.begin(), recnos.end());
  // Rows 40, 12 and 25 are sorted to 12, 25, 40, so Recno "25" has index 1. A Recno that is not a
  // number converts to 0 and is looked up as such.
  const int i = int(recnos.indexOf(Recno.trimmed().toLongLong()));
  if (i < 0) return;
  // Positions start at 1, so index 1 with Largura "3" gives "002". The width is a minimum:
  // position 1000 is written in full, not cut.
  Posicao = QStringLiteral("%1").arg(i + 1, Largura.toInt(), 10, QLatin1Char('0'));
}

// Gathers the closing data, sends it to the model's driver, and records the sale only if the
// printer accepted. On false the marker file remains and neither the event nor the sale's coupon
// number is written.
bool TGrImpFiscal::FecharCupom(const QString& Numero, const QString& Cliente, const QString& Vendedor,
                               const QStringList& Formas, const QString& TabelaCabecalho, QWidget* ControleFoco,
                               const QString& SqlPagamentos, const QString& CodigoFormaPadrao,
                               const QString& Desconto) {
  avisoDePasso(QStringLiteral("Totalizando Cupom Fiscal"));
  QString cliente = Cliente, vendedor = Vendedor;
  double desconto = RotinasNumero::TextoParaValor(Desconto);
  if (FormProceda) {
    TFormProceda& p = *FormProceda;
    try {
      TConsulta q(&p.VarnelRede);
      // Both queries return the state first and the company's tax number second, so the code below
      // reads either by position. A new column must not change that order.
      if (p.MultiEmpresa.Text == QLatin1String("S")) {
        q.SetSQL(QStringLiteral("select siglaestado,cnpj from empresa where Descricao=:empresa limit 1"));
        q.ParamByName(QStringLiteral("empresa")) = p.EmpresaPadrao.Text;
      } else {
        q.SetSQL(QStringLiteral("select siglaestado,cnpjempresa from configgeral limit 1"));
      }
      q.Open();
      // Only companies in MG get a new line; for any other state, or when the read fails,
      // LinhaMinasLegal keeps the value it had.
      if (!q.Eof() && q.Fields(0).AsString().trimmed() == QLatin1String("MG")) {
        // The day shown by the program is preferred, and the computer's date is used only when
        // that text is not a valid day in the dd/MM/yyyy form.
        QDate hoje = QDate::fromString(p.DataDisplay.Text, QStringLiteral("dd/MM/yyyy"));
        if (!hoje.isValid()) hoje = QDate::currentDate();
        LinhaMinasLegal = MontarLinhaMinasLegal(q.Fields(1).AsString(), hoje, TotalVenda);
      }
    } catch (const ErroBanco&) {
    }
    // With a document number, the header row takes precedence over the customer, seller and
    // discount passed in; without one, the parameters are used as they are.
    if (!Numero.isEmpty()) {
      try {
        TConsulta q(&p.VarnelRede);
        q.SetSQL(QStringLiteral("select cliente,vendedor,descontototal from ") + TabelaCabecalho +
                 QStringLiteral(" where empresa=:empresa and numero=:numero limit 1"));
        q.ParamByName(QStringLiteral("empresa")) = p.EmpresaPadrao.Text;
        q.ParamByName(QStringLiteral("numero")) = Numero;
        q.Open();
        // Cleared only after the query opened. A header that is not found therefore closes with no
        // customer, no seller and a zero discount, while a query that fails to open leaves the
        // parameters in force.
        cliente = vendedor = QString();
        desconto = 0;
        if (!q.Eof()) {
          cliente = q.Fields(0).AsString().trimmed();
          vendedor = q.Fields(1).AsString().trimmed();
          desconto = q.Fields(2).AsFloat();
        }
      } catch (const ErroBanco&) {
      }
      // Set before the driver is called because the Urano 1EFC row takes the document number from
      // here. It is set even when the header could not be read.
      p.LastBuy.Text = Numero;
    }
  }

  const TFechamentoCupomEcf f{cliente, vendedor, Formas, Numero, desconto, ControleFoco, SqlPagamentos, CodigoFormaPadrao};
  using TFechaCupom = bool (*)(TGrImpFiscal&, const TFechamentoCupomEcf&);
  static const TRotaEcf<TFechaCupom> rotas[] = {
      {kMp20,
       [](TGrImpFiscal& g, const TFechamentoCupomEcf& c) {
         // A refused discount or payment ends the sale after its message.
         TMp20Imp* m = g.DriverDe<TMp20Imp>();
         if (!m) return false;
         m->Mp20FecharCupom(c.Cliente, c.Vendedor, c.Formas, QString(), c.Desconto, c.Foco, c.SqlPagamentos);
         return true;
       }},
      {kElginIf500,
       [](TGrImpFiscal& g, const TFechamentoCupomEcf& c) {
         return g.DriverDe<TElginImp>() &&
                g.DriverDe<TElginImp>()->FecharCupom(c.Cliente, c.Vendedor, c.Formas, c.Desconto, c.Foco);
       }},
      {ListasEcf::BematechCupom,
       [](TGrImpFiscal& g, const TFechamentoCupomEcf& c) {
         return g.YancoImp() &&
                g.YancoImp()->FecharCupom(c.Cliente, c.Vendedor, c.Formas, 0, c.Desconto, c.Foco, c.SqlPagamentos);
       }},
      {ListasEcf::Sweda5,
       [](TGrImpFiscal& g, const TFechamentoCupomEcf& c) {
         // Only the first four payment forms reach this driver: a list of six loses its last two,
         // and a list of two passes unchanged.
         return g.DriverDe<TSwedaImp>() &&
                g.DriverDe<TSwedaImp>()->SwedaFecharCupom(c.Cliente, c.Vendedor, c.Formas.mid(0, 4), c.Desconto,
                                                          c.Foco, c.SqlPagamentos);
       }},
      {ListasEcf::Daruma,
       [](TGrImpFiscal& g, const TFechamentoCupomEcf& c) {
         return g.DriverDe<TDarumaImp>() &&
                g.DriverDe<TDarumaImp>()->FecharCupom(c.Cliente, c.Vendedor, c.Formas, c.Documento, c.Desconto, c.Foco,
                                                      c.SqlPagamentos);
       }},
      {kElginTermica,
       [](TGrImpFiscal& g, const TFechamentoCupomEcf& c) {
         // The layer hands this model no document number.
         return g.DriverDe<TElginTermicaImp>() &&
                g.DriverDe<TElginTermicaImp>()->FecharCupom(c.Vendedor, c.Formas, QString(), c.Desconto,
                                                            c.CodigoFormaPadrao, c.SqlPagamentos);
       }},
      {kEpsonTermica,
       [](TGrImpFiscal& g, const TFechamentoCupomEcf& c) {
         return g.DriverDe<TEpsonTermicaImp>() &&
                g.DriverDe<TEpsonTermicaImp>()->FecharCupom(c.Vendedor, c.Formas, c.Documento, c.Desconto,
                                                            c.CodigoFormaPadrao, c.SqlPagamentos);
       }},
      {kUrano1Efc,
       [](TGrImpFiscal& g, const TFechamentoCupomEcf& c) {
         TUranoImp* u = g.DriverDe<TUranoImp>();
         if (!u) return false;
         // The number comes from LastBuy, which equals Numero when one was given. Without one, it
         // is whatever was stored there since the coupon opened.
         u->FecharCupomUrano(c.Cliente, c.Vendedor, c.Formas, FormProceda ? FormProceda->LastBuy.Text : QString(),
                             c.Desconto, c.CodigoFormaPadrao);
         return true;
       }},
      {kUranoTermica,
       [](TGrImpFiscal& g, const TFechamentoCupomEcf& c) {
         return g.DriverDe<TUranoTermicaImp>() &&
                g.DriverDe<TUranoTermicaImp>()->FecharCupom(c.Formas, c.Desconto, c.CodigoFormaPadrao);
       }},
      {kSchalter,
       [](TGrImpFiscal& g, const TFechamentoCupomEcf& c) {
         // A refusal ends the sale after its message.
         TSchalterImp* s = g.DriverDe<TSchalterImp>();
         if (!s) return false;
         s->FecharCupomSchalter(c.Formas, c.Desconto, c.Foco);
         return true;
       }},
  };
  const TFechaCupom* rota = RotaEcf(modelo(), rotas);
  const bool fechou = rota && (*rota)(*this, f);
  fechou ? avisoDePasso(QString()) : aviso(QString());
  // A coupon the printer did not close is no sale: nothing is recorded and
  // the marker stays for the next start to find.
  if (!fechou) return false;

  // Without Numero the last stored document is used. When that is empty too, the sale's event is
  // still registered but no table is updated.
  const QString documento = !Numero.isEmpty() ? Numero : FormProceda ? FormProceda->LastBuy.Text : QString();
  if (FormProceda) {
    TFormProceda& p = *FormProceda;
    p.RegistrarEvento(QStringLiteral("VENDA"), QStringLiteral("Gerou Venda [") + documento + QLatin1Char(']'));
    if (!documento.isEmpty()) {
      ExecutaSqlLocal(QStringLiteral("update configgrl set ultimavenda=") + LiteralSql(Numero));
      // The row written is in venda whatever TabelaCabecalho says; EmitirCupomCompleto writes the
      // coupon number to its own header table itself.
      QString sql = QStringLiteral("update venda set cupomfiscal=") + LiteralSql(p.CupomFiscal.Text) +
                    QStringLiteral(" where numero=") + LiteralSql(documento);
      // The number alone does not identify the sale: the terminal is always part of the condition,
      // and the company is added when several share the database, so that an equal number
      // elsewhere is not stamped with this coupon.
      if (p.MultiEmpresa.Text == QLatin1String("S")) sql += QStringLiteral(" and empresa=") + LiteralSql(p.EmpresaPadrao.Text);
      sql += QStringLiteral(" and maquina=") + LiteralSql(p.NumeroCaixa.Text);
      ExecutaSql(sql, nullptr, true);
    }
  }
  // Done last, after the records. If the program stops between the printer's closing and this
  // line, the marker is still there at the next start.
  apagarMarca();
  return true;
}
