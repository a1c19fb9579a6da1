// The fiscal day of the configured printer: the X reading, the Z reduction
// with the work around it (the closing day's pending documents, the monthly
// fiscal-memory reading, the movement-by-ECF file, the capture of the day's
// totals), the pending-Z check, the fiscal-memory key and the opening of the
// fiscal day.
#include <QApplication>
#include <QDialog>

#include "fiscal_printer/apoio_dia_fiscal.h"
#include "fiscal_printer/bematech/mp20/mp20_imp.h"
#include "fiscal_printer/bematech/yanco_imp.h"
#include "fiscal_printer/catalogo_ecf.h"
#include "fiscal_printer/daruma/daruma_imp.h"
#include "fiscal_printer/elgin/elgin_imp.h"
#include "fiscal_printer/emulador/dll1efc3.h"
#include "fiscal_printer/elgin/elgin_termica_imp.h"
#include "fiscal_printer/epson/epson_imp.h"
#include "fiscal_printer/rotas_ecf.h"
#include "fiscal_printer/sweda/sweda_imp.h"
#include "fiscal_printer/emulador/dll32phi.h"
#include "fiscal_printer/schalter/schalter_imp.h"
#include "fiscal_printer/urano/urano_imp.h"
#include "fiscal_printer/urano/urano_termica_imp.h"
#include "fiscal_printer/ganchos_dia_fiscal.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/identidade_ecf.h"
#include "fiscal_printer/menu_paf.h"
#include "platform/aplicacao.h"
#include "platform/banco.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"

using namespace ApoioDiaFiscal;

namespace {

// The Bematech models of each operation, in the layer's lists.
const char* const kLeituraXBematech =
    "Yanco 8000,Bematech - MP2000 TH FI,Bematech - MP3000 TH FI,Bematech - MP25-FI 2,Bematech - MP4000 TH "
    "FI,Bematech - MP2100 TH FI,Bematech - MP6000 TH FI";
const char* const kPendenteBematech =
    "Bematech - MP2000 TH FI,Bematech - MP3000 TH FI,Bematech - MP2100 TH FI,Bematech - MP4000 TH FI,Bematech - "
    "MP6000 TH FI,Bematech - MP25-FI 2";
const char* const kAberturaBematech =
    "Yanco 8000,Bematech - MP2000 TH FI,Bematech - MP2100 TH FI,Bematech - MP3000 TH FI,Bematech - MP6000 TH "
    "FI,Bematech - MP4000 TH FI";

}  // namespace

TGanchosDiaFiscal& GanchosDiaFiscal() {
  static TGanchosDiaFiscal ganchos{
      [] {
        if (GrImpFiscal) GrImpFiscal->ImprimirEncerrantes();
      },
      [] {
        if (GrImpFiscal) GrImpFiscal->ImprimirMesasAbertas();
      },
      [] {
        if (GrImpFiscal) GrImpFiscal->ImprimirDavsEmitidos();
      },
      [](const QDate& dia) { return !GrImpFiscal || GrImpFiscal->EmitirRemanescente(dia); },
  };
  return ganchos;
}

// The models whose readings this terminal sends through their drivers; the
// others wait for their brand's driver.
bool TGrImpFiscal::diaFiscalNaImpressora() const {
  const QString& m = modelo();
  if (MembroDaLista(m, ListasEcf::Daruma)) return DriverDe<TDarumaImp>();
  if (MembroDaLista(m, ListasEcf::Sweda5)) return DriverDe<TSwedaImp>();
  if (DriverDe<TUranoImp>() || DriverDe<TSchalterImp>() || DriverDe<TElginImp>() || DriverDe<TElginTermicaImp>() || DriverDe<TUranoTermicaImp>() || DriverDe<TEpsonTermicaImp>()) return true;
  return YancoImp() && (MembroDaLista(m, kLeituraXBematech) || m == QLatin1String("Bematech - MP20-FI 2") ||
                        m == QLatin1String("Bematech - MP20-FI"));
}

// ---------------------------------------------------------------------------
// X reading

void TGrImpFiscal::BotaoLeituraXClick() {
  if (!VerificaImpressoraFiscal()) return;
  if (MostrarMensagem(apelido() + QStringLiteral(", Deseja Imprimir Leitura X ?"), QStringLiteral("Responda-me"),
                      QStringLiteral("?"), 0, CorMensagem::Amarelo) != QLatin1String("SIM")) {
    SaidaCupomClick();
    return;
  }
  if (!(FormProceda && FormProceda->TemDireito(QStringLiteral("CaixaImprimeLeituraX"))) &&
      !liberar(QStringLiteral("Imprime Leitura X"), QStringLiteral("CaixaImprimeLeituraX"), QStringLiteral("Leitura X")))
    return;
  if (!diaFiscalNaImpressora()) {
    erro(QStringLiteral(", esta impressora não foi configurada para emitir a Leitura X !!!"));
    return;
  }
  if (!InicializaPorta(QStringLiteral("Leitura X"))) {
    erro(QStringLiteral(", Erro ao Inicializar Porta da Impressora !!!"));
    cursorPadrao();
  } else {
    if (FormProceda) FormProceda->LastBuy.Text.clear();
    if (TMp20Imp* mp20 = DriverDe<TMp20Imp>()) {
      if (!mp20->Mp20LeituraX()) {
        erro(QStringLiteral(", Erro de Comunicação com a Impressora !!!"));
        SaidaCupomClick();
        return;
      }
    } else {
      if (!VerificaImpressoraFiscal()) return;
      // Each driver tells its own failure.
      if (TSwedaImp* sw = DriverDe<TSwedaImp>())
        sw->SwedaLeituraX();
      else if (TDarumaImp* d = DriverDe<TDarumaImp>())
        d->RetornoDaruma(d->LeituraX().Codigo);
      else if (DriverDe<TUranoImp>()) {
        if (!TUranoImp::MostrarRetorno(RetornoEcf = ::Relatorio_XZ("0"))) return;
      } else if (DriverDe<TSchalterImp>()) {
        const QByteArray usuario = apelido().toLatin1();
        if (const int r = RetornoEcf = ecfLeituraX(usuario.constData()); r != 0) {
          MostrarMensagem(QStringLiteral("Retorno Emitindo Leitura (X): ") + QString::number(r),
                          QStringLiteral("Atenção"), QStringLiteral("OK"));
          return;
        }
      } else if (TElginImp* el = DriverDe<TElginImp>())
        el->LeituraXElgin();
      else if (TElginTermicaImp* e = DriverDe<TElginTermicaImp>())
        e->LeituraXElgin();
      else if (TUranoTermicaImp* u = DriverDe<TUranoTermicaImp>())
        u->LeituraXUrano();
      else if (TEpsonTermicaImp* ep = DriverDe<TEpsonTermicaImp>())
        ep->LeituraXEpson();
      else
        YancoImp()->LeituraX();
    }
    if (sistema() == QLatin1String("Lume Negro")) GanchosDiaFiscal().ImprimirEncerrantes();
  }
  log(QStringLiteral("Fiscal"), QStringLiteral("Leitura X"));
}

// ---------------------------------------------------------------------------
// Z reduction

void TGrImpFiscal::trabalhoDoDia(bool antesDaReducao) {
  const QString s = sistema();
  if (s == QLatin1String("Oficina")) {
    if (antesDaReducao) GanchosDiaFiscal().RelatorioDavEmitidos();
  } else if (s == QLatin1String("Lume Negro")) {
    ImprimirMovimentoPendente();
    if (antesDaReducao && !GanchosDiaFiscal().EmitirRemanescente(hoje())) throw EAbort{};
    GanchosDiaFiscal().ImprimirEncerrantes();
  } else if (s == QLatin1String("Melvora")) {
    GanchosDiaFiscal().RelatorioMesasAbertas();
  } else {
    ImprimirPreVendaPendente();
  }
}

void TGrImpFiscal::LeituraZClick() {
  // A model whose reduction this terminal cannot send is refused before
  // anything is asked, so that no reduction is told done that was not.
  if (!diaFiscalNaImpressora()) {
    erro(QStringLiteral(", esta impressora não foi configurada para emitir a Redução Z !!!"));
    return;
  }
  if (!liberar(QStringLiteral("Imprime Redução Z"), QStringLiteral("CaixaImprimeReducaoZ"), QStringLiteral("Redução Z")))
    return;
  if (MostrarMensagem(apelido() + QStringLiteral(", Você está a ponto de Fazer a Redução (Z) isto significa que não "
                                                 "será emitido mais nenhum cupom fiscal hoje. Deseja Gerar Redução "
                                                 "(Z) ?"),
                      QStringLiteral("Operação Perigosa"), QStringLiteral("?")) != QLatin1String("SIM")) {
    SaidaCupomClick();
    return;
  }
  if (!InicializaPorta(QStringLiteral("Reducao Z"))) {
    cursorPadrao();
    MostrarMensagem(apelido() + QStringLiteral(", Erro ao Inicializar Porta da Impressora !!!"),
                    QStringLiteral("Atenção"), QStringLiteral("OK"), 0, CorMensagem::Vermelho, 0, 0, nullptr,
                    m_formulario.get());
    SaidaCupomClick();
    return;
  }
  // Out of sight while the reduction runs (hidden, not moved off the screen,
  // where a window manager leaves it half visible behind the reduction's
  // messages); closed however it ends.
  if (m_formulario) m_formulario->hide();
  struct TFechar {
    TGrImpFiscal* camada;
    ~TFechar() { camada->SaidaCupomClick(); }
  } fechar{this};

  try {
    const bool pendente = ReducaoZPendente();
    if (!pendente) trabalhoDoDia(true);

    aviso(QStringLiteral("Verificando Memoria Fiscal"));
    MemoriaFiscalAutomatica();
    aviso(QStringLiteral("Gerando - Movimento por ECF"));
    std::unique_ptr<TMenuPafMovimentoPorEcf> movimento = CriarMenuPafMovimentoPorEcf()();
    const QString dia = FormProceda ? FormProceda->DataDisplay.Text : QString();
    movimento->DtInicioArqEletMovimento = dia;
    movimento->DtFinalArqEletMovimento = dia;
    aviso(QString());

    const QString& m = modelo();
    TYancoImp* yanco = YancoImp();
    if (TDarumaImp* d = DriverDe<TDarumaImp>()) {
      // The day, month and year of today, the day and year once more.
      const QDate dia = hoje().isValid() ? hoje() : QDate::currentDate();
      d->RetornoDaruma(d->ReducaoZ(dia.toString(QStringLiteral("ddMMyy")) + dia.toString(QStringLiteral("ddyy")),
                                   QStringLiteral("1")));
      CapturaDadosReducaoZ();
    } else if (TSwedaImp* sw = DriverDe<TSwedaImp>()) {
      sw->SwedaReducaoZ();
      CapturaDadosReducaoZ();
    } else if (TEpsonTermicaImp* epson = DriverDe<TEpsonTermicaImp>()) {
      LerAliquotasEpson(*epson);
      LerAliquotasEpson(*epson);
      epson->ReducaoZEpson();
      CapturaDadosReducaoZ();
      MostrarMensagem(apelido() + QStringLiteral(", Captura de Dados da Impressora Fiscal Realizado com Sucesso, Tecle "
                                                 "Enter !!!"),
                      QStringLiteral("Sucesso !!!"), QStringLiteral("OK"), 0, CorMensagem::Verde);
    } else if (TUranoTermicaImp* urano = DriverDe<TUranoTermicaImp>()) {
      // The reduction itself, before its day is captured.
      if (!urano->ReducaoZUrano()) return;
      CapturaDadosReducaoZ();
    } else if (DriverDe<TUranoImp>()) {
      // The model keeps no day to capture.
      if (!TUranoImp::MostrarRetorno(RetornoEcf = ::Relatorio_XZ("1"))) return;
    } else if (DriverDe<TSchalterImp>()) {
      // The model keeps no day to capture.
      const QByteArray usuario = apelido().toLatin1();
      if (const int r = RetornoEcf = ecfReducaoZ(usuario.constData()); r != 0) {
        MostrarMensagem(QStringLiteral("Retorno Emitindo Redução (Z): ") + QString::number(r), QStringLiteral("Atenção"),
                        QStringLiteral("OK"));
        return;
      }
    } else if (TElginImp* if500 = DriverDe<TElginImp>()) {
      // Today's date as the terminal shows it; the model keeps no day to
      // capture.
      if500->ReducaoZElgin(FormProceda ? FormProceda->DataDisplay.Text : QString());
    } else if (TElginTermicaImp* elgin = DriverDe<TElginTermicaImp>()) {
      elgin->ReducaoZElgin(QString(), QString());
      CapturaDadosReducaoZ();
    } else if (TMp20Imp* mp20 = DriverDe<TMp20Imp>()) {
      if (!mp20->Mp20ReducaoZ()) {
        erro(QStringLiteral(", Erro de Comunicação Física com a Impressora !!!"));
        return;
      }
    } else {
      if (m == QLatin1String("Bematech - MP20-FI 2")) {
        if (!VerificaImpressoraFiscal()) return;
      } else {
        aviso(QStringLiteral("Gerando - Movimento por ECF"));
      }
      // The driver tells its own failure; the capture reads what the
      // printer kept of its last reduction either way.
      yanco->ReducaoZ();
      aviso(QString());
      CapturaDadosReducaoZ();
    }

    if (pendente) trabalhoDoDia(false);
    log(QStringLiteral("Fiscal"), QStringLiteral("Redução Z"));

    movimento->Show();
    if (m != QLatin1String("Bematech - MP20-FI 2")) {
      movimento->NumImpArqEletMovimento.clear();
      movimento->NumImpArqEletMovimento = RetornaInformacao(QStringLiteral("numfab"));
      movimento->ArqEletMovimentoSigaClick();
    }
  } catch (const ErroBanco& e) {
    aviso(QString());
    erro(QStringLiteral(", ") + e.Mensagem);
    return;
  } catch (const EAbort&) {
    aviso(QString());
  }
}

bool TGrImpFiscal::ReducaoZPendente() {
  using TPendente = bool (*)(TGrImpFiscal&);
  static const TRotaEcf<TPendente> rotas[] = {
      {kPendenteBematech, [](TGrImpFiscal& g) { return g.YancoImp() && g.YancoImp()->YancoZpendente(); }},
      {ListasEcf::Daruma,
       [](TGrImpFiscal& g) { return g.DriverDe<TDarumaImp>() && g.DriverDe<TDarumaImp>()->VerificaReducaoZ_Pendente(); }},
      // The Epson's pending reduction is offered at once; the answer stays
      // false.
      {"Epson TM-T81FII",
       [](TGrImpFiscal& g) {
         TEpsonTermicaImp* e = g.DriverDe<TEpsonTermicaImp>();
         if (e && !e->JornadaFechada() && e->ReducaoZPendente() &&
             MostrarMensagem(QStringLiteral("Existe uma Redução Z pendente para o dia anterior. Deseja emitir a redução "
                                            "Z agora?"),
                             QStringLiteral("Atenção"), QStringLiteral("?")) == QLatin1String("SIM"))
           e->ReducaoZEpson();
         return false;
       }},
  };
  const TPendente* rota = RotaEcf(modelo(), rotas);
  return rota && (*rota)(*this);
}

// ---------------------------------------------------------------------------
// Fiscal memory

void TGrImpFiscal::MemoriaFiscalAutomatica() {
  const QDate dia = hoje();
  if (!FormProceda || !dia.isValid()) return;
  // This month's reading of this printer already made.
  TConsulta q(&FormProceda->VarnelRede);
  q.SetSQL(QStringLiteral("select data from ") + TFormProceda::TabelaLogDoMes(dia) +
           QStringLiteral(" where Operacao=:operacao and detalhe like :serie limit 0,1"));
  q.ParamByName(QStringLiteral("operacao")) = QStringLiteral("Memória Fiscal");
  q.ParamByName(QStringLiteral("serie")) = QLatin1Char('%') + NumeroSerieEcf + QLatin1Char('%');
  try {
    q.Open();
    if (!q.Eof()) return;
  } catch (const ErroBanco&) {
    // No log table this month yet: no reading either.
  }
  // The previous month, or the whole previous year in January.
  const QDate primeiroDoMes(dia.year(), dia.month(), 1);
  const QDate inicio = dia.month() == 1 ? QDate(dia.year() - 1, 1, 1) : primeiroDoMes.addMonths(-1);
  std::unique_ptr<TMenuPafMemoriaFiscal> form = CriarMenuPafMemoriaFiscal()();
  form->DefinirTipoLeitura(QStringLiteral("LMFS"));
  form->InicioMemoria = inicio.toString(QStringLiteral("dd/MM/yyyy"));
  form->FimMemoria = primeiroDoMes.addDays(-1).toString(QStringLiteral("dd/MM/yyyy"));
  form->MemoriaFiscalSigaClick();
}

void TGrImpFiscal::ImprimeMemoriaFiscalClick() {
  if (!liberar(QStringLiteral("Memória Fiscal"), QStringLiteral("CaixaImprimeMemoriaFiscal"),
               QStringLiteral("Memória Fiscal")))
    return;
  std::unique_ptr<TMenuPafMemoriaFiscal> form = CriarMenuPafMemoriaFiscal()();
  const QString dia = FormProceda ? FormProceda->DataDisplay.Text : QString();
  form->InicioMemoria = dia;
  form->FimMemoria = dia;
  form->DefinirTipoLeitura(QStringLiteral("LMFS"));
  form->ShowModal();
}

// ---------------------------------------------------------------------------
// Opening the fiscal day

void TGrImpFiscal::AbrirDiaFiscalClick() {
  if (!InicializaPorta(QStringLiteral("Dia Fiscal"))) {
    MostrarMensagem(QStringLiteral("Erro ao Inicializar Porta da Impressora !!!"), QStringLiteral("Atenção"),
                    QStringLiteral("OK"));
    cursorPadrao();
    return;
  }
  using TAbreDia = void (*)(TGrImpFiscal&);
  static const TRotaEcf<TAbreDia> rotas[] = {
      {kAberturaBematech,
       [](TGrImpFiscal& g) {
         if (g.YancoImp()) g.YancoImp()->AbrirDiaFiscal();
       }},
      // The Daruma printers open the day with an X reading.
      {ListasEcf::Daruma,
       [](TGrImpFiscal& g) {
         if (TDarumaImp* d = g.DriverDe<TDarumaImp>()) d->RetornoDaruma(d->LeituraX().Codigo);
       }},
      {ListasEcf::Sweda4,
       [](TGrImpFiscal& g) {
         if (TSwedaImp* s = g.DriverDe<TSwedaImp>()) s->SwedaAberturaDoDia();
       }},
      {"Elgin FIT,Elgin K",
       [](TGrImpFiscal& g) {
         if (TElginTermicaImp* e = g.DriverDe<TElginTermicaImp>()) e->AbrirDiaFiscal(QString(), QString());
       }},
      {"Epson TM-T81FII",
       [](TGrImpFiscal& g) {
         if (TEpsonTermicaImp* e = g.DriverDe<TEpsonTermicaImp>()) e->AbrirDiaFiscal();
       }},
  };
  if (const TAbreDia* rota = RotaEcf(modelo(), rotas)) (*rota)(*this);
}
