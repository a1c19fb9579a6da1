// Port, status and printer checks of the fiscal printer layer.
#include <QDateTime>

#include "fiscal_printer/bematech/yanco_imp.h"
#include "fiscal_printer/catalogo_ecf.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/identidade_ecf.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "fiscal_printer/apoio_dia_fiscal.h"

QString DataImpressora, HoraImpressora;

namespace {

using AtalhosHub::apelido;
using ApoioDiaFiscal::modelo;

// The time tolerance between the printer and the computer: 0.0104 day.
constexpr double kToleranciaSegundos = 0.0104 * 86400.0;

// The Bematech driver models that answer through the driver's own status
// calls (all of its models but the first-generation MP-20 FI).
bool bematechComDriver(const QString& m) {
  return MembroDaLista(m, ListasEcf::BematechMfd7) && m != QLatin1String("Bematech - MP20-FI");
}

}  // namespace

bool TGrImpFiscal::InicializaPorta(const QString& operacao) {
  const QString& m = modelo();
  if (!IdentidadeEcf().NumeroSerieEcf.trimmed().isEmpty() && operacao == QLatin1String("Abrir Cupom") &&
      m != QLatin1String("Epson TM-T81FII") && !ModeloSweda(m) && !VerificaImpressoraFiscal())
    return false;
  // The Bematech library opens its port on each call; the drivers of the
  // other brands open theirs here once they exist.
  return true;
}

void TGrImpFiscal::FecharPorta() {
  // Only the drivers of other brands release a port here.
}

bool TGrImpFiscal::VerificaImpressoraFiscal() {
  if (FormProceda) FormProceda->AcertarDataHora();
  const QString& m = modelo();
  if (m.contains(QLatin1String("sweda"), Qt::CaseInsensitive)) return true;
  TYancoImp* yanco = YancoImp();
  if (!MembroDaLista(m, ListasEcf::BematechVerificacao) || !yanco) return true;

  TIdentidadeEcf& id = IdentidadeEcf();
  // Serial: compared once after each configuration load, and again after
  // every mismatch.
  if (VerificarSerieEcf) {
    const QString lida = yanco->PegaNumeroSerie().left(id.NumeroSerieEcf.size());
    if (lida != id.NumeroSerieEcf) {
      MostrarMensagem(apelido() + QStringLiteral(", A Impressora Fiscal não é a mesma da Instalação !!!"),
                      QStringLiteral("Atenção"), QStringLiteral("OK"));
      return false;
    }
    VerificarSerieEcf = false;
  }

  // Date and time.
  yanco->DataHora(DataImpressora, HoraImpressora);
  if (DataImpressora.left(2).trimmed().isEmpty()) return false;
  const QString dataMicro = FormProceda ? FormProceda->DataDisplay.Text : QDate::currentDate().toString(
                                                                               QStringLiteral("dd/MM/yyyy"));
  if (DataImpressora != dataMicro) {
    MostrarMensagem(apelido() + QStringLiteral(", A data da Impressora [") + DataImpressora +
                        QStringLiteral("] está diferente da Data do Micro [") + dataMicro +
                        QStringLiteral("] não é possível continuar !!!"),
                    QStringLiteral("Operação Incorreta"), QStringLiteral("OK"));
    return false;
  }
  const QTime agora = (RelogioComputador ? RelogioComputador() : QDateTime::currentDateTime()).time();
  const QTime hora = QTime::fromString(HoraImpressora, QStringLiteral("hh:mm"));
  if (!hora.isValid() || qAbs(agora.msecsTo(hora)) / 1000.0 >= kToleranciaSegundos) {
    MostrarMensagem(apelido() +
                        QStringLiteral(", Existe uma diferença de + de 15 minutos permitida por lei entre a hora da "
                                       "Impressora Fiscal [") +
                        HoraImpressora + QStringLiteral("] e o Computador [") +
                        agora.toString(QStringLiteral("hh:mm:ss")) +
                        QStringLiteral("], resolva este conflito, não é possível continuar !!!"),
                    QStringLiteral("Operação Incorreta"), QStringLiteral("OK"));
    return false;
  }
  return true;
}

bool TGrImpFiscal::CapturaSerial() {
  TYancoImp* yanco = YancoImp();
  if (bematechComDriver(modelo()) && yanco) return yanco->GravaNumeroSerie();
  return true;
}

bool TGrImpFiscal::CupomNaoFiscalAberto() {
  TYancoImp* yanco = YancoImp();
  return bematechComDriver(modelo()) && yanco && yanco->retornocupomnaofiscalaberto();
}

void TGrImpFiscal::AcionaGuilhotina() {
  // The Bematech thermal models have a cutter; the Daruma FS600 and FS700
  // cut through their own driver once it exists.
  TYancoImp* yanco = YancoImp();
  if (MembroDaLista(modelo(), ListasEcf::BematechTh6) && yanco) yanco->AcionaGuilhotina();
}

bool TGrImpFiscal::FimDePapel() {
  TYancoImp* yanco = YancoImp();
  return bematechComDriver(modelo()) && yanco && yanco->retornarfinalpapel();
}

bool TGrImpFiscal::VerificaImpressoraLigada() {
  TYancoImp* yanco = YancoImp();
  if (bematechComDriver(modelo()) && yanco) return yanco->VerificaImpressoraLigada();
  return true;
}

int TGrImpFiscal::VerificaStatusComprovanteVinculado() {
  const QString& m = modelo();
  TYancoImp* yanco = YancoImp();
  if (MembroDaLista(m, ListasEcf::BematechTh6) && yanco) return yanco->VerificaStatusComprovanteNaoFiscalVinculado();
  if (m == QLatin1String("Bematech - MP25-FI 2") || m == QLatin1String("Bematech - MP20-FI 2") ||
      m == QLatin1String("Bematech - MP20-FI") || m == QLatin1String("Elgin FIT") || m == QLatin1String("Elgin K") ||
      m == QLatin1String("Urano FIT"))
    return 1;
  // The models without such a query have no receipt the layer could close.
  return 0;
}

bool TGrImpFiscal::VerificaErroImpressora() {
  TYancoImp* yanco = YancoImp();
  if (MembroDaLista(modelo(), ListasEcf::BematechTh5) && yanco) return yanco->RetornaErroExtendido() != 0;
  // The models without an error query are taken as without error.
  return true;
}

QDate TGrImpFiscal::DataUltimoMovimento() {
  TYancoImp* yanco = YancoImp();
  if (bematechComDriver(modelo()) && yanco) return yanco->dataBemaMovimentoZ();
  return QDate();
}
