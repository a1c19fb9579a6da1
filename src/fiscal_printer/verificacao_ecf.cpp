// Port, status and printer checks of the fiscal printer layer.
#include <QDateTime>

#include "fiscal_printer/bematech/bema2_imp.h"
#include "fiscal_printer/bematech/mp20/mp20_imp.h"
#include "fiscal_printer/bematech/yanco_imp.h"
#include "fiscal_printer/catalogo_ecf.h"
#include "fiscal_printer/daruma/daruma_imp.h"
#include "fiscal_printer/elgin/elgin_imp.h"
#include "fiscal_printer/elgin/elgin_termica_imp.h"
#include "fiscal_printer/emulador/interface_epson.h"
#include "fiscal_printer/epson/epson_imp.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/apoio_cupom.h"
#include "fiscal_printer/identidade_ecf.h"
#include "fiscal_printer/registro_ecf.h"
#include "fiscal_printer/rotas_ecf.h"
#include "fiscal_printer/sweda/sweda_imp.h"
#include "fiscal_printer/schalter/schalter_imp.h"
#include "fiscal_printer/urano/urano_imp.h"
#include "fiscal_printer/urano/urano_termica_imp.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "fiscal_printer/apoio_dia_fiscal.h"

QString DataImpressora, HoraImpressora;

namespace {

QString apelidoVerificacao() { return FormProceda ? FormProceda->ApelidoUsuario.Text : QString(); }
const QString& modeloVerificacao() { return IdentidadeEcf().ImpressoraFiscal; }

// The Bematech driver models that answer through the driver's own status
// calls (all of its models but the first-generation MP-20 FI).
const char* const kBematechComDriver = ListasEcf::BematechMfd7;

// The serial read against the installation's: its first characters, or
// (`inteira`) the whole of both, trimmed.
bool serieConfere(const QString& lida, bool inteira = false) {
  const TIdentidadeEcf& id = IdentidadeEcf();
  if (inteira ? lida.trimmed() == id.NumeroSerieEcf.trimmed() : lida.left(id.NumeroSerieEcf.size()) == id.NumeroSerieEcf)
    return true;
  MostrarMensagem(apelidoVerificacao() + QStringLiteral(", A Impressora Fiscal não é a mesma da Instalação !!!"),
                  QStringLiteral("Atenção"), QStringLiteral("OK"));
  return false;
}

// The printer's date and time as just read against the program's date and
// the computer's clock; the thermal models' text names the computer's date
// and time.
bool dataHoraConferem(const std::function<QDateTime()>& relogio, bool comData = false) {
  if (DataImpressora.left(2).trimmed().isEmpty()) return false;
  const QString dataMicro =
      FormProceda ? FormProceda->DataDisplay.Text : QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
  if (DataImpressora != dataMicro) {
    MostrarMensagem(apelidoVerificacao() + QStringLiteral(", A data da Impressora [") + DataImpressora +
                        QStringLiteral("] está diferente da Data do Micro [") + dataMicro +
                        QStringLiteral("] não é possível continuar !!!"),
                    QStringLiteral("Operação Incorreta"), QStringLiteral("OK"));
    return false;
  }
  const QDateTime computador = relogio ? relogio() : QDateTime::currentDateTime();
  const QTime agora = computador.time();
  const QTime hora = HoraDaImpressora(HoraImpressora);
  if (!HoraImpressoraConfere(DataImpressora, hora, computador)) {
    MostrarMensagem(apelidoVerificacao() +
                        (comData ? QStringLiteral(", Existe uma diferença de + de 15 minutos permitida por lei entre a "
                                                  "Impressora Fiscal [")
                                 : QStringLiteral(", Existe uma diferença de + de 15 minutos permitida por lei entre a "
                                                  "hora da Impressora Fiscal [")) +
                        HoraImpressora + QStringLiteral("] e o Computador [") +
                        (comData ? computador.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"))
                                 : agora.toString(QStringLiteral("hh:mm:ss"))) +
                        QStringLiteral("], resolva este conflito, não é possível continuar !!!"),
                    QStringLiteral("Operação Incorreta"), QStringLiteral("OK"));
    return false;
  }
  return true;
}

// A date ddmmyy or ddmmyyyy (cut at its first blank) as "dd/mm/yyyy"; a
// time hhmmss or hh:mm:ss as "hh:mm".
QString dataDoTexto(const QString& t) {
  const QString d = t.section(QLatin1Char(' '), 0, 0).remove(QLatin1Char('/'));
  if (d.size() < 6) return QString();
  return d.left(2) + QLatin1Char('/') + d.mid(2, 2) + QLatin1Char('/') + (d.size() >= 8 ? d.mid(4, 4) : QStringLiteral("20") + d.mid(4, 2));
}
QString horaDoTexto(const QString& t) {
  const QString h = QString(t).remove(QLatin1Char(':'));
  return h.left(2) + QLatin1Char(':') + h.mid(2, 2);
}

using TVerificacao = bool (*)(TGrImpFiscal&);
const TRotaEcf<TVerificacao> kRotasVerificacao[] = {
    {"Bematech - MP20-FI",
     [](TGrImpFiscal& g) {
       TMp20Imp* m = g.DriverDe<TMp20Imp>();
       if (!m) return true;
       if (VerificarSerieEcf) {
         if (!serieConfere(m->Mp20NumeroSerie().trimmed(), true)) return false;
         VerificarSerieEcf = false;
       }
       g.InicializaPorta(QStringLiteral("Data e Hora"));
       // The port is released however the check ends.
       struct TSoltarPortaMp20 {
         TMp20Imp& m;
         ~TSoltarPortaMp20() { m.Mp20FechaPorta(); }
       } soltar{*m};
       if (!m->Mp20DataHora(DataImpressora, HoraImpressora)) return false;
       return dataHoraConferem(g.RelogioComputador);
     }},
    {"Elgin FIT,Elgin K",
     [](TGrImpFiscal& g) {
       TElginTermicaImp* e = g.DriverDe<TElginTermicaImp>();
       if (!e) return true;
       if (!serieConfere(e->PegaNumeroSerie(), true)) return false;
       DataImpressora = dataDoTexto(e->Data());
       HoraImpressora = horaDoTexto(e->Hora());
       return dataHoraConferem(g.RelogioComputador, true);
     }},
    {"Urano FIT",
     [](TGrImpFiscal& g) {
       TUranoTermicaImp* u = g.DriverDe<TUranoTermicaImp>();
       if (!u) return true;
       g.InicializaPorta(IdentidadeEcf().PortaEcf);
       if (!serieConfere(u->PegaNumeroSerie().left(20), true)) return false;
       DataImpressora = u->Data();
       HoraImpressora = horaDoTexto(u->Hora());
       return dataHoraConferem(g.RelogioComputador);
     }},
    {"Elgin ECF IF 500 1E",
     [](TGrImpFiscal& g) {
       TElginImp* e = g.DriverDe<TElginImp>();
       if (!e) return true;
       e->AbrePortaElgin(IdentidadeEcf().PortaEcf);
       // The port is released however the check ends.
       struct TSoltarPorta {
         TGrImpFiscal& g;
         ~TSoltarPorta() { g.FecharPorta(); }
       } soltar{g};
       if (!serieConfere(e->NumeroSerie(), true)) return false;
       const QString dh = e->DataHoraElgin().trimmed();
       DataImpressora = dh.left(10);
       HoraImpressora = dh.mid(11, 2) + QLatin1Char(':') + dh.mid(14, 2);
       return dataHoraConferem(g.RelogioComputador);
     }},
    {"Schalter 5SFI 1E",
     [](TGrImpFiscal& g) {
       TSchalterImp* s = g.DriverDe<TSchalterImp>();
       if (!s) return true;
       if (!serieConfere(s->Serial(), true)) return false;
       const QString dh = s->DataHoraSchalter();
       DataImpressora = dh.left(10);
       HoraImpressora = dh.mid(10, 5);
       return dataHoraConferem(g.RelogioComputador, true);
     }},
    {"Urano 1EFC",
     [](TGrImpFiscal& g) {
       TUranoImp* u = g.DriverDe<TUranoImp>();
       if (!u) return true;
       if (!serieConfere(u->Serial(), true)) return false;
       DataImpressora = u->Data().trimmed();
       HoraImpressora = horaDoTexto(u->Hora().trimmed());
       return dataHoraConferem(g.RelogioComputador, true);
     }},
    {"Epson TM-T81FII",
     [](TGrImpFiscal& g) {
       TEpsonTermicaImp* e = g.DriverDe<TEpsonTermicaImp>();
       if (!e) return true;
       g.InicializaPorta(QStringLiteral("S"));
       if (!serieConfere(e->PegaNumeroSerie(), true)) return false;
       DataImpressora = dataDoTexto(e->Data());
       HoraImpressora = horaDoTexto(e->Hora());
       return dataHoraConferem(g.RelogioComputador, true);
     }},
    {ListasEcf::Daruma,
     [](TGrImpFiscal& g) {
       TDarumaImp* d = g.DriverDe<TDarumaImp>();
       if (!d) return true;
       QString t1, t2;
       const int estado = d->RetornaErroExtendido(t1, t2);
       if (estado == -128) {
         MostrarMensagem(apelidoVerificacao() + QStringLiteral(", Fim de Papel !!!"), QStringLiteral("Atenção"),
                         QStringLiteral("OK"));
         return false;
       }
       if (estado <= 0) {
         MostrarMensagem(QStringLiteral("Impressora não responde !!!"), QStringLiteral("Erro de Comunicacao"),
                         QStringLiteral("OK"));
         return false;
       }
       if (!serieConfere(d->PegaNumeroSerie())) return false;
       d->DataHora(DataImpressora, HoraImpressora);
       return dataHoraConferem(g.RelogioComputador);
     }},
    {ListasEcf::BematechVerificacao,
     [](TGrImpFiscal& g) {
       TYancoImp* yanco = g.YancoImp();
       if (!yanco) return true;
       // Serial: compared once after each configuration load, and again
       // after every mismatch.
       if (VerificarSerieEcf) {
         if (!serieConfere(yanco->PegaNumeroSerie())) return false;
         VerificarSerieEcf = false;
       }
       yanco->DataHora(DataImpressora, HoraImpressora);
       return dataHoraConferem(g.RelogioComputador);
     }},
};

}  // namespace

bool TGrImpFiscal::InicializaPorta(const QString& operacao) {
  const QString& m = modeloVerificacao();
  if (!IdentidadeEcf().NumeroSerieEcf.trimmed().isEmpty() && operacao == QLatin1String("Abrir Cupom") &&
      m != QLatin1String("Epson TM-T81FII") && !ModeloSweda(m) && !VerificaImpressoraFiscal())
    return false;
  // The Sweda port is opened once, at the register's start of day.
  if (TSwedaImp* s = DriverDe<TSwedaImp>(); s && operacao == QLatin1String("aberturainicial")) s->SwedaAbrePorta();
  // The Daruma port is opened for each operation; the Bematech library
  // opens its own on each call.
  if (TDarumaImp* d = DriverDe<TDarumaImp>()) return d->AbrePorta();
  if (TUranoTermicaImp* u = DriverDe<TUranoTermicaImp>()) u->IniciaDriver(IdentidadeEcf().PortaEcf);
  // The Urano 1EFC library starts on the port; it keeps it between calls.
  if (TUranoImp* u = DriverDe<TUranoImp>()) u->AbrePorta(IdentidadeEcf().PortaEcf);
  if (TElginTermicaImp* e = DriverDe<TElginTermicaImp>()) e->AbrePortaElgin();
  if (TElginImp* e = DriverDe<TElginImp>()) return e->AbrePortaElgin(IdentidadeEcf().PortaEcf);
  if (TEpsonTermicaImp* e = DriverDe<TEpsonTermicaImp>()) e->AbrePortaEpson(IdentidadeEcf().PortaEcf);
  if (TMp20Imp* mp20 = DriverDe<TMp20Imp>()) return mp20->Mp20AbrePorta(IdentidadeEcf().PortaEcf);
  return true;
}

void TGrImpFiscal::FecharPorta() {
  if (TDarumaImp* d = DriverDe<TDarumaImp>()) d->FechaPorta();
  if (TElginTermicaImp* e = DriverDe<TElginTermicaImp>()) e->FechaPortaElgin();
  if (TElginImp* e = DriverDe<TElginImp>()) e->FechaPortaElgin();
  if (TMp20Imp* mp20 = DriverDe<TMp20Imp>(); mp20 && mp20->Mp20FechaPorta() == 0)
    MostrarMensagem(QStringLiteral("Erro ao tentar liberar porta !!!"), QStringLiteral("Atenção"), QStringLiteral("OK"));
}

bool TGrImpFiscal::VerificaImpressoraFiscal() {
  if (FormProceda) FormProceda->AcertarDataHora();
  const QString& m = modeloVerificacao();
  if (m.contains(QLatin1String("sweda"), Qt::CaseInsensitive)) return true;
  const TVerificacao* rota = RotaEcf(m, kRotasVerificacao);
  return !rota || (*rota)(*this);
}

bool TGrImpFiscal::CapturaSerial() {
  using TCaptura = bool (*)(TGrImpFiscal&);
  static const TRotaEcf<TCaptura> rotas[] = {
      {"Bematech - MP20-FI",
       [](TGrImpFiscal& g) {
         // Stored when the printer gave one.
         TMp20Imp* m = g.DriverDe<TMp20Imp>();
         if (const QString serie = m ? m->Mp20NumeroSerie().trimmed() : QString(); !serie.isEmpty()) GravarSerieTermica(serie);
         return true;
       }},
      {ListasEcf::Daruma,
       [](TGrImpFiscal& g) {
         TDarumaImp* d = g.DriverDe<TDarumaImp>();
         if (!d) return true;
         const bool r = d->GravaNumeroSerie();
         if (MembroDaLista(IdentidadeEcf().ImpressoraFiscal, ListasEcf::DarumaMfd)) d->ProgramaMensagem1();
         return r;
       }},
      {ListasEcf::Sweda5,
       [](TGrImpFiscal& g) {
         TSwedaImp* s = g.DriverDe<TSwedaImp>();
         if (!s) return true;
         const bool r = s->SwedaGravaNumeroSerie();
         s->SwedaProgramaMensagem();
         return r;
       }},
      {kBematechComDriver, [](TGrImpFiscal& g) { return !g.YancoImp() || g.YancoImp()->GravaNumeroSerie(); }},
      {"Bematech - MP20-FI 2",
       [](TGrImpFiscal& g) { return !g.DriverDe<TBema2Imp>() || g.DriverDe<TBema2Imp>()->GravaNumeroSerie(); }},
      {"Elgin FIT,Elgin K",
       [](TGrImpFiscal& g) {
         TElginTermicaImp* e = g.DriverDe<TElginTermicaImp>();
         if (!e) return true;
         const bool r = e->GravaNumeroSerie();
         e->NomeiaRelatorioGerencial(QStringLiteral("01"), QStringLiteral("PRE-COMPRA"));
         e->ProgramaMensagem(FormProceda ? FormProceda->SistemaHomologadoPaf.Text : QString(), Md5ArquivoExecutaveis);
         return r;
       }},
      {"Elgin ECF IF 500 1E",
       [](TGrImpFiscal& g) {
         TElginImp* e = g.DriverDe<TElginImp>();
         if (!e) return true;
         e->AbrePortaElgin(IdentidadeEcf().PortaEcf);
         if (const QString serie = e->NumeroSerie().trimmed(); !serie.isEmpty()) GravarSerieTermica(serie);
         g.FecharPorta();
         return true;
       }},
      {"Urano 1EFC",
       [](TGrImpFiscal& g) {
         // Stored when the printer gave one.
         TUranoImp* u = g.DriverDe<TUranoImp>();
         if (const QString serie = u ? u->Serial().trimmed() : QString(); !serie.isEmpty()) GravarSerieTermica(serie);
         return true;
       }},
      {"Schalter 5SFI 1E",
       [](TGrImpFiscal& g) {
         // Stored when the printer gave one.
         TSchalterImp* s = g.DriverDe<TSchalterImp>();
         if (const QString serie = s ? s->Serial().trimmed() : QString(); !serie.isEmpty()) GravarSerieTermica(serie);
         return true;
       }},
      {"Urano FIT", [](TGrImpFiscal& g) { return !g.DriverDe<TUranoTermicaImp>() || g.DriverDe<TUranoTermicaImp>()->GravaNumeroSerie(); }},
      {"Epson TM-T81FII", [](TGrImpFiscal& g) { return !g.DriverDe<TEpsonTermicaImp>() || g.DriverDe<TEpsonTermicaImp>()->GravaNumeroSerie(); }},
  };
  const TCaptura* rota = RotaEcf(modeloVerificacao(), rotas);
  return !rota || (*rota)(*this);
}

bool TGrImpFiscal::CupomNaoFiscalAberto() {
  TYancoImp* yanco = YancoImp();
  return MembroDaLista(modeloVerificacao(), kBematechComDriver) && yanco && yanco->retornocupomnaofiscalaberto();
}

void TGrImpFiscal::AcionaGuilhotina() {
  const QString& m = modeloVerificacao();
  if (TDarumaImp* d = DriverDe<TDarumaImp>(); d && MembroDaLista(m, ListasEcf::DarumaMfd)) d->AcionaGuilhotina();
  if (TYancoImp* yanco = YancoImp(); yanco && MembroDaLista(m, ListasEcf::BematechTh6)) yanco->AcionaGuilhotina();
}

bool TGrImpFiscal::FimDePapel() {
  TYancoImp* yanco = YancoImp();
  return MembroDaLista(modeloVerificacao(), kBematechComDriver) && yanco && yanco->retornarfinalpapel();
}

bool TGrImpFiscal::VerificaImpressoraLigada() {
  using TLigada = bool (*)(TGrImpFiscal&);
  static const TRotaEcf<TLigada> rotas[] = {
      {kBematechComDriver, [](TGrImpFiscal& g) { return !g.YancoImp() || g.YancoImp()->VerificaImpressoraLigada(); }},
      {ListasEcf::Daruma,
       [](TGrImpFiscal& g) { return !g.DriverDe<TDarumaImp>() || g.DriverDe<TDarumaImp>()->VerificaImpressoraLigada(); }},
      {ListasEcf::Sweda5,
       [](TGrImpFiscal& g) {
         return !g.DriverDe<TSwedaImp>() || g.DriverDe<TSwedaImp>()->SwedaVerificaImpressoraLigada();
       }},
      {"Elgin FIT,Elgin K",
       [](TGrImpFiscal& g) {
         return !g.DriverDe<TElginTermicaImp>() || g.DriverDe<TElginTermicaImp>()->VerificaImpressoraLigada();
       }},
  };
  const TLigada* rota = RotaEcf(modeloVerificacao(), rotas);
  return !rota || (*rota)(*this);
}

int TGrImpFiscal::VerificaStatusComprovanteVinculado() {
  using TStatusVinculado = int (*)(TGrImpFiscal&);
  static const TRotaEcf<TStatusVinculado> rotas[] = {
      {ListasEcf::BematechTh6,
       [](TGrImpFiscal& g) { return g.YancoImp() ? g.YancoImp()->VerificaStatusComprovanteNaoFiscalVinculado() : 0; }},
      {ListasEcf::Daruma,
       [](TGrImpFiscal& g) {
         TDarumaImp* d = g.DriverDe<TDarumaImp>();
         return d && d->VerificaStatusComprovanteNaoFiscalVinculado() ? 1 : 0;
       }},
      {ListasEcf::Sweda4,
       [](TGrImpFiscal& g) {
         TSwedaImp* s = g.DriverDe<TSwedaImp>();
         return s && s->SwedaStatusComprovanteNaoFiscalVinculado() ? 1 : 0;
       }},
      {"Bematech - MP25-FI 2,Bematech - MP20-FI 2,Elgin FIT,Elgin K,Urano FIT", [](TGrImpFiscal&) { return 1; }},
      {"Epson TM-T81FII",
       [](TGrImpFiscal& g) {
         return g.DriverDe<TEpsonTermicaImp>() && g.DriverDe<TEpsonTermicaImp>()->ComprovanteVinculadoAberto() ? 1 : 0;
       }},
  };
  const TStatusVinculado* rota = RotaEcf(modeloVerificacao(), rotas);
  // The models without such a query have no receipt the layer could close.
  return rota ? (*rota)(*this) : 0;
}

bool TGrImpFiscal::VerificaErroImpressora() {
  using TErro = bool (*)(TGrImpFiscal&);
  static const TRotaEcf<TErro> rotas[] = {
      {ListasEcf::BematechTh5, [](TGrImpFiscal& g) { return !g.YancoImp() || g.YancoImp()->RetornaErroExtendido() != 0; }},
      {ListasEcf::Daruma,
       [](TGrImpFiscal& g) {
         QString t1, t2;
         return !g.DriverDe<TDarumaImp>() || g.DriverDe<TDarumaImp>()->RetornaErroExtendido(t1, t2) > 0;
       }},
      {ListasEcf::Sweda4,
       [](TGrImpFiscal& g) { return !g.DriverDe<TSwedaImp>() || g.DriverDe<TSwedaImp>()->SwedaVerificaErro(); }},
      {"Epson TM-T81FII",
       [](TGrImpFiscal&) {
         QByteArray estado(20, ' ');
         return EPSON_Obter_Estado_Impressora(estado.data()) != 1;
       }},
  };
  const TErro* rota = RotaEcf(modeloVerificacao(), rotas);
  // The models without an error query are taken as without error.
  return !rota || (*rota)(*this);
}

QDate TGrImpFiscal::DataUltimoMovimento() {
  if (TYancoImp* yanco = YancoImp(); yanco && MembroDaLista(modeloVerificacao(), kBematechComDriver))
    return yanco->dataBemaMovimentoZ();
  if (TDarumaImp* d = DriverDe<TDarumaImp>())
    return QDate::fromString(d->RetornarDataUltimoMovimento(), QStringLiteral("ddMMyy")).addYears(100);
  return QDate();
}
