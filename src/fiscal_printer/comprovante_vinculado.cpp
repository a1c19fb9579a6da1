// Linked non-fiscal receipts (card slips), the management report that
// carries card receipts and the support memo printed as a management
// report, routed to the configured model's driver; the models without a
// row print nothing.
#include "fiscal_printer/bematech/bema2_imp.h"
#include "fiscal_printer/bematech/mp20/mp20_imp.h"
#include "fiscal_printer/bematech/yanco_imp.h"
#include "fiscal_printer/catalogo_ecf.h"
#include "fiscal_printer/cupom_fiscal.h"
#include "fiscal_printer/daruma/daruma_imp.h"
#include "fiscal_printer/elgin/elgin_termica_imp.h"
#include "fiscal_printer/epson/epson_imp.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/identidade_ecf.h"
#include "fiscal_printer/rotas_ecf.h"
#include "fiscal_printer/sweda/sweda_imp.h"
#include "fiscal_printer/urano/urano_termica_imp.h"
#include "platform/aplicacao.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "fiscal_printer/apoio_dia_fiscal.h"

// Holds the outcome of the last attempt to open a receipt. FechaComprovanteNaoFiscalVinculado
// clears it just when a routed driver returns a negative number; its other paths leave it as it
// was.
bool ComprovanteVinculadoAberto = false;

namespace {

QString apelidoVinculado() { return FormProceda ? FormProceda->ApelidoUsuario.Text : QString(); }
const QString& modeloVinculado() { return IdentidadeEcf().ImpressoraFiscal; }

// The Bematech TH models of the receipt operations.
const char* const kBematechThVinculado =
    "Yanco 8000,Bematech - MP2000 TH FI,Bematech - MP2100 TH FI,Bematech - MP3000 TH FI,Bematech - MP4000 TH "
    "FI,Bematech - MP6000 TH FI,Bematech - MP25-FI 2";

QString naoAbriu(const QString& forma) {
  return apelidoVinculado() + QStringLiteral(", Não Consegui Abrir o Cupom não Fiscal Vinculado ") + forma +
         QStringLiteral(" !!!");
}

// Bundles the arguments so that the rows share one signature. The rows are captureless lambdas
// held as plain function pointers, so the printer object has to be passed in as well.
struct TVinculadoEcf {
  QString Forma, Cupom;
  double Valor;
};

}  // namespace

// The return value is true whatever the printer answered; the outcome is in
// ComprovanteVinculadoAberto, and a Bematech TH refusal leaves by EAbort instead. A port that does
// not open is reported, but the driver is still tried. The third argument is ignored.
bool TGrImpFiscal::AbreComprovanteNaoFiscalVinculado(const QString& forma, const QString& cupom, const QString&,
                                                     double valor) {
  if (!InicializaPorta(QStringLiteral("Tef")))
    MostrarMensagem(apelidoVinculado() + QStringLiteral(", Erro ao Inicializar Porta da Impressora !!!"),
                    QStringLiteral("Atenção"), QStringLiteral("OK"));
  using TAbreVinculado = bool (*)(TGrImpFiscal&, const TVinculadoEcf&);
  static const TRotaEcf<TAbreVinculado> rotas[] = {
      {kBematechThVinculado,
       [](TGrImpFiscal& g, const TVinculadoEcf& v) {
         TYancoImp* yanco = g.YancoImp();
         if (!yanco) return false;
         if (yanco->AbreComprovanteNaoFiscalVinculado(v.Forma, RotinasNumero::TextoAgrupado(v.Valor, 2, 15), v.Cupom))
           return true;
         MostrarMensagem(apelidoVinculado() + QStringLiteral(", não consegui abrir o cupom não fiscal vinculado ") +
                             v.Forma + QStringLiteral(" !!!"),
                         QStringLiteral("Atenção"), QStringLiteral("OK"));
         if (VerificarCancelamentoTef) VerificarCancelamentoTef(0);
         // The throw skips the assignment at the end of the function, so without this line a true
         // left by an earlier receipt would survive the failure.
         ComprovanteVinculadoAberto = false;
         throw EAbort{};
       }},
      {ListasEcf::Daruma,
       [](TGrImpFiscal& g, const TVinculadoEcf& v) {
         TDarumaImp* d = g.DriverDe<TDarumaImp>();
         if (!d) return false;
         // The operator is told to check the cables between attempts.
         for (int tentativa = 1; tentativa <= 4; ++tentativa) {
           // A positive result ends the loop. Four failures in a row show three cable messages,
           // after attempts 1, 2 and 3, and then the final one saying that the receipt did not
           // open.
           if (d->AbrirCupomVinculado(v.Forma, v.Cupom, RotinasNumero::TextoAgrupado(v.Valor, 2, 15).trimmed()) > 0)
             return true;
           if (tentativa < 4)
             MostrarMensagem(QStringLiteral("IMPRESSORA NÃO RESPONDE, VERIFIQUE OS CABOS E TENTE NOVAMENTE"),
                             QStringLiteral("ERRO DE COMUNICAÇÃO"), QStringLiteral("OK"));
         }
         MostrarMensagem(naoAbriu(v.Forma), QStringLiteral("Atenção"), QStringLiteral("OK"));
         return false;
       }},
      {"Bematech - MP20-FI",
       [](TGrImpFiscal& g, const TVinculadoEcf& v) {
         TMp20Imp* m = g.DriverDe<TMp20Imp>();
         return m && m->Mp20AbreComprovanteNaoFiscalVinculado(v.Forma);
       }},
      {"Bematech - MP20-FI 2",
       [](TGrImpFiscal& g, const TVinculadoEcf& v) {
         TBema2Imp* b = g.DriverDe<TBema2Imp>();
         // A missing driver returns quietly here, while in the Sweda row below it shows the same
         // message as a refused receipt.
         if (!b) return false;
         if (b->AbreComprovanteNaoFiscalVinculado(v.Forma, QString(), QString())) return true;
         MostrarMensagem(naoAbriu(v.Forma), QStringLiteral("Atenção"), QStringLiteral("OK"));
         return false;
       }},
      {ListasEcf::Sweda4,
       [](TGrImpFiscal& g, const TVinculadoEcf& v) {
         TSwedaImp* s = g.DriverDe<TSwedaImp>();
         if (s && s->SwedaAbreComprovanteNaoFiscalVinculado(v.Forma, QString(), QString())) return true;
         MostrarMensagem(naoAbriu(v.Forma), QStringLiteral("Atenção"), QStringLiteral("OK"));
         return false;
       }},
      {"Urano FIT",
       [](TGrImpFiscal& g, const TVinculadoEcf& v) {
         TUranoTermicaImp* u = g.DriverDe<TUranoTermicaImp>();
         return u && u->AbreComprovanteNaoFiscalVinculado(v.Forma, RotinasNumero::TextoAgrupado(v.Valor, 2, 15).trimmed());
       }},
      {"Elgin FIT,Elgin K",
       [](TGrImpFiscal& g, const TVinculadoEcf& v) {
         TElginTermicaImp* e = g.DriverDe<TElginTermicaImp>();
         return e && e->AbreComprovanteNaoFiscalVinculado(v.Forma, RotinasNumero::TextoAgrupado(v.Valor, 2, 15).trimmed(),
                                                          v.Cupom);
       }},
      {"Epson TM-T81FII",
       [](TGrImpFiscal& g, const TVinculadoEcf& v) {
         TEpsonTermicaImp* e = g.DriverDe<TEpsonTermicaImp>();
         return e && e->AbreComprovanteNaoFiscalVinculado(v.Forma, RotinasNumero::TextoAgrupado(v.Valor, 2, 15).trimmed());
       }},
  };
  const TAbreVinculado* rota = RotaEcf(modeloVinculado(), rotas);
  // A model without a row, a missing driver and a refused receipt all end as false here.
  ComprovanteVinculadoAberto = rota && (*rota)(*this, TVinculadoEcf{forma, cupom, valor});
  return true;
}

// Gives the driver's own number, or 1 and 0 where a row reduces the answer to success or failure.
// Zero also stands for a model without a row or a driver that is not loaded, so it cannot be told
// apart from those cases.
int TGrImpFiscal::UsaComprovanteNaoFiscalVinculado(const QString& texto) {
  using TUsaVinculado = int (*)(TGrImpFiscal&, const QString&);
  static const TRotaEcf<TUsaVinculado> rotas[] = {
      {kBematechThVinculado,
       [](TGrImpFiscal& g, const QString& t) { return g.YancoImp() ? g.YancoImp()->UsaComprovanteNaoFiscalVinculado(t) : 0; }},
      {"Bematech - MP20-FI",
       [](TGrImpFiscal& g, const QString& t) {
         return g.DriverDe<TMp20Imp>() && g.DriverDe<TMp20Imp>()->Mp20UsaComprovanteNaoFiscalVinculado(t) ? 1 : 0;
       }},
      {"Bematech - MP20-FI 2",
       [](TGrImpFiscal& g, const QString& t) {
         return g.DriverDe<TBema2Imp>() ? g.DriverDe<TBema2Imp>()->UsaComprovanteNaoFiscalVinculado(t) : 0;
       }},
      {ListasEcf::Sweda4,
       [](TGrImpFiscal& g, const QString& t) {
         // An empty text prints ten blanks.
         const QString texto = t.trimmed().isEmpty() ? QString(10, QLatin1Char(' ')) : t;
         return g.DriverDe<TSwedaImp>() ? g.DriverDe<TSwedaImp>()->SwedaUsaComprovanteNaoFiscalVinculado(texto) : 0;
       }},
      {ListasEcf::Daruma,
       [](TGrImpFiscal& g, const QString& t) {
         return g.DriverDe<TDarumaImp>() ? g.DriverDe<TDarumaImp>()->UsaComprovanteNaoFiscalVinculado(t) : 0;
       }},
      {"Urano FIT",
       [](TGrImpFiscal& g, const QString& t) {
         return g.DriverDe<TUranoTermicaImp>() && g.DriverDe<TUranoTermicaImp>()->ImprimeTexto(t) ? 1 : 0;
       }},
  };
  const TUsaVinculado* rota = RotaEcf(modeloVinculado(), rotas);
  int r = rota ? (*rota)(*this, texto) : 0;
  // Elgin and Epson have no row above, so the loaded driver decides here and its result replaces
  // whatever r held.
  if (TElginTermicaImp* e = DriverDe<TElginTermicaImp>()) r = e->UsaComprovanteNaoFiscalVinculado(texto) ? 1 : 0;
  if (TEpsonTermicaImp* e = DriverDe<TEpsonTermicaImp>()) r = e->ImprimeLinhaNaoFiscal(texto) ? 1 : 0;
  return r;
}

// The rows count a missing driver as 1, so closing with no driver loaded is a success and not an
// error.
bool TGrImpFiscal::FechaComprovanteNaoFiscalVinculado(const QString&) {
  using TFechaVinculado = int (*)(TGrImpFiscal&);
  static const TRotaEcf<TFechaVinculado> rotas[] = {
      {kBematechThVinculado,
       [](TGrImpFiscal& g) { return g.YancoImp() ? g.YancoImp()->FechaComprovanteNaoFiscalVinculado() : 1; }},
      {ListasEcf::Sweda4,
       [](TGrImpFiscal& g) {
         return g.DriverDe<TSwedaImp>() ? g.DriverDe<TSwedaImp>()->SwedaFechaComprovanteNaoFiscalVinculado() : 1;
       }},
      {"Bematech - MP20-FI 2",
       [](TGrImpFiscal& g) {
         return g.DriverDe<TBema2Imp>() ? g.DriverDe<TBema2Imp>()->FechaComprovanteNaoFiscalVinculado() : 1;
       }},
      {ListasEcf::Daruma,
       [](TGrImpFiscal& g) {
         return g.DriverDe<TDarumaImp>() ? g.DriverDe<TDarumaImp>()->FechaComprovanteNaoFiscalVinculado() : 1;
       }},
  };
  // Taken before the table, so this driver's result goes straight back and the flag is not
  // touched.
  if (TMp20Imp* m = DriverDe<TMp20Imp>()) return m->Mp20FechaComprovanteNaoFiscal();
  const TFechaVinculado* rota = RotaEcf(modeloVinculado(), rotas);
  // Only a negative number is a failure: -1 clears the flag and returns false, while 0 or 1 goes
  // on to the checks below. A model without a row goes on as well, which lets the Urano, Elgin and
  // Epson drivers be closed there.
  if (rota && (*rota)(*this) < 0) {
    ComprovanteVinculadoAberto = false;
    return false;
  }
  if (TUranoTermicaImp* u = DriverDe<TUranoTermicaImp>()) return u->FechaComprovanteNaoFiscalVinculado();
  if (TElginTermicaImp* e = DriverDe<TElginTermicaImp>()) return e->FechaComprovanteNaoFiscalVinculado();
  if (TEpsonTermicaImp* e = DriverDe<TEpsonTermicaImp>()) e->FechaComprovanteNaoFiscalVinculado();
  return true;
}

// Gives 1 for success and 0 otherwise. The first test that holds returns at once, so their order
// decides which driver prints. Daruma and Elgin drivers have no branch here and end at 0.
int TGrImpFiscal::RelatorioGerencialTef(const QString& texto) {
  const QString& m = modeloVinculado();
  if (TSwedaImp* s = DriverDe<TSwedaImp>(); s && MembroDaLista(m, ListasEcf::Sweda4)) {
    const QString t = texto.trimmed().isEmpty() ? QString(10, QLatin1Char(' ')) : texto;
    return s->SwedaRelatorioGerencial(t) == 1 ? 1 : 0;
  }
  if (TMp20Imp* mp20 = DriverDe<TMp20Imp>())
    return mp20->Mp20EnviaComando(QChar(27) + QStringLiteral("|20|") + texto + QStringLiteral("\n|") + QChar(27)) ? 1 : 0;
  TYancoImp* yanco = YancoImp();
  // BematechTef6 holds "Bematech - MP20-FI 2", so by substring the plain "Bematech - MP20-FI"
  // would pass too; the exact comparison takes it out again. The MP25-FI 2 is not in that list and
  // is added by name.
  const bool comTef = (MembroDaLista(m, ListasEcf::BematechTef6) && m != QLatin1String("Bematech - MP20-FI")) ||
                      m == QLatin1String("Bematech - MP25-FI 2");
  if (comTef && yanco) return yanco->RelatorioGerencialTef(texto) == 1 ? 1 : 0;
  if (TUranoTermicaImp* u = DriverDe<TUranoTermicaImp>()) return u->ImprimeTexto(texto) ? 1 : 0;
  if (TEpsonTermicaImp* e = DriverDe<TEpsonTermicaImp>()) return e->ImprimeLinhaNaoFiscal(texto) ? 1 : 0;
  return 0;
}

// The tests are independent, not a chain that stops at the first match. Sweda and Bematech need
// both the loaded driver and a listed model: "Sweda IFS-7000 I" is outside Sweda4 and gets no
// call.
void TGrImpFiscal::FechaRelatorioGerencial(const QString&) {
  const QString& m = modeloVinculado();
  if (TSwedaImp* s = DriverDe<TSwedaImp>(); s && MembroDaLista(m, ListasEcf::Sweda4)) s->SwedaFechaRelatorioGerencial();
  if (TYancoImp* yanco = YancoImp(); yanco && MembroDaLista(m, ListasEcf::BematechTh6)) yanco->FechaRelatorioGerencial();
  if (TDarumaImp* d = DriverDe<TDarumaImp>()) d->FecharRelatorioGerencial();
  if (TUranoTermicaImp* u = DriverDe<TUranoTermicaImp>()) u->FechaRelatorioGerencial();
  if (TEpsonTermicaImp* e = DriverDe<TEpsonTermicaImp>()) e->FechaRelatorioGerencial(false);
}

// Prints the lines of MemoApoio as one report. Drivers are tried in the order Urano, Elgin, Epson,
// Daruma, Bematech TH, and at most one path runs per call. Driver results are not checked, so a
// normal return does not prove that anything was printed.
void TGrImpFiscal::ImprimirRelatorioGerencial() {
  if (!FormProceda) return;
  const QString& m = modeloVinculado();
  TYancoImp* yanco = YancoImp();
  TDarumaImp* daruma = DriverDe<TDarumaImp>();
  const bool bematech = MembroDaLista(m, kBematechThVinculado) && yanco;
  TUranoTermicaImp* urano = DriverDe<TUranoTermicaImp>();
  TElginTermicaImp* elgin = DriverDe<TElginTermicaImp>();
  TEpsonTermicaImp* epson = DriverDe<TEpsonTermicaImp>();
  if (urano || elgin || epson) {
    // The caller's lines stay in the memo.
    if (!InicializaPorta(QString())) {
      MostrarMensagem(apelidoVinculado() + QStringLiteral(", Erro ao Inicializar Porta da Impressora !!!"),
                      QStringLiteral("Atenção"), QStringLiteral("OK"));
      // The exception also stops the caller, whose next steps would otherwise run as if the report
      // had been printed.
      throw EAbort{};
    }
    const QStringList& linhas = FormProceda->MemoApoio;
    if (urano) {
      urano->AbreRelatorioGerencial(QStringLiteral("01"));
      for (const QString& linha : linhas) urano->ImprimeTexto(linha);
      urano->FechaRelatorioGerencial();
    } else if (elgin) {
      elgin->AbreRelatorioGerencial(QStringLiteral("01"));
      for (const QString& linha : linhas) elgin->UsaComprovanteNaoFiscalVinculado(linha);
      elgin->FechaRelatorioGerencial();
    } else {
      epson->AbreRelatorioGerencial(QStringLiteral("01"));
      for (const QString& linha : linhas) epson->ImprimeLinhaNaoFiscal(linha);
      epson->FechaRelatorioGerencial(false);
    }
    return;
  }
  // Leaves before the port is opened, so a model with no path here causes no message.
  if (!bematech && !daruma) return;
  if (!InicializaPorta(QStringLiteral("Tef"))) {
    MostrarMensagem(apelidoVinculado() + QStringLiteral(", Erro ao Inicializar Porta da Impressora !!!"),
                    QStringLiteral("Atenção"), QStringLiteral("OK"));
    // Both cases show the message, but a Bematech TH model then returns normally with the memo
    // untouched, while Daruma aborts the caller.
    if (!bematech) throw EAbort{};
    return;
  }
  QStringList& memo = FormProceda->MemoApoio;
  if (daruma) {
    // The caller's lines stay in the memo.
    daruma->AbreRelatorioGerencial();
    for (const QString& linha : memo) daruma->RelatorioGerencial(linha);
    daruma->FecharRelatorioGerencial();
    return;
  }
  // Reaching this line means daruma is null, so the earlier test guarantees bematech and with it a
  // non-null yanco. Unlike the other paths, this one makes no separate call to open the report.
  for (const QString& linha : memo) yanco->RelatorioGerencialTef(linha);
  // The library closes the management report with the linked receipt's close.
  yanco->FechaComprovanteNaoFiscalVinculado();
  // Only this path consumes the lines: a second call without refilling the memo would print none,
  // whereas the other drivers would print the same lines again.
  memo.clear();
}
