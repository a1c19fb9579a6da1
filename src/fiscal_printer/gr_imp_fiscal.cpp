#include "fiscal_printer/gr_imp_fiscal.h"

#include "platform/ecf_emulada.h"
#include "schema/carga_configuracao.h"
#include "schema/generico_db.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

TGrImpFiscal* GrImpFiscal = nullptr;

TGrImpFiscal::TGrImpFiscal(QObject* parent) : QObject(parent) {
  setObjectName(QStringLiteral("GrImpFiscal"));
}

TGrImpFiscal::~TGrImpFiscal() {
  if (GrImpFiscal == this) GrImpFiscal = nullptr;
}

bool TGrImpFiscal::InicializaImpressora() {
  if (ImpressoraFiscal.trimmed().isEmpty()) return false;
  TEcfEmulada& ecf = EcfEmulada();
  if (!ecf.Conectar(PortaFiscalNome)) {
    NumeroUsuarioEcf.clear();
    MfAdicionalEcf.clear();
    ModeloEcf.clear();
    MarcaEcf.clear();
    TipoEcf.clear();
    NumeroFabricacao.clear();
    const QString usuario = FormProceda ? FormProceda->ApelidoUsuario.Text : QString();
    MostrarMensagem(usuario + QStringLiteral(", a impressora fiscal não responde na porta ") + PortaFiscalNome +
                        QStringLiteral(" !!!"),
                    QStringLiteral("Impressora Fiscal"), QStringLiteral("ERRO"));
    return false;
  }
  NumeroUsuarioEcf = ecf.NumeroUsuario;
  MfAdicionalEcf = ecf.MfAdicional;
  ModeloEcf = ecf.Modelo;
  MarcaEcf = ecf.Marca;
  TipoEcf = ecf.Tipo;
  NumeroFabricacao = ecf.NumeroFabricacao;
  return true;
}

void LigarCamadaFiscal() {
  RecriarImpressoraFiscal = [] {
    delete GrImpFiscal;
    GrImpFiscal = new TGrImpFiscal;
    GrImpFiscal->InicializaImpressora();
  };
}
