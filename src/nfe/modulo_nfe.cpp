/*
 * Connects the NF-e module to its surroundings: it registers the windows' entry functions under
 * text names and installs the callbacks for certificate passwords, certificate choice and
 * hand-over values. After registration, control comes back here only when an entry is opened or a
 * callback fires.
 */
#include "nfe/modulo_nfe.h"
#include "nfe/telas/recupera_xml.h"

#include "nfe/servicos/nfe_configuracoes.h"
#include "nfe/servicos/nfe_repasse.h"
#include "nfe/servicos/nfse_util.h"
#include "nfe/telas/nfse_servico_eletronica.h"
#include "nfe/telas/nota_entrada_xml.h"
#include "nfe/telas/nota_fiscal_eletronica.h"
#include "nfe/telas/seletor_certificado.h"
#include "shared/variaveis.h"

#include <QInputDialog>
#include <QLineEdit>

namespace {

// The component's hand-over values reach the screens through the session
// variables.
void copiarRepasseNFe(TRepasseNFe::TValor valor) {
  // Without session variables the change is dropped; nothing is kept to be copied later.
  if (!Variaveis) return;
  const TRepasseNFe& r = RepasseNFe();
  // Copies only the value that changed, so the other session variables keep what they hold.
  switch (valor) {
    case TRepasseNFe::TValor::Erros: Variaveis->NfeErroZ = r.TextoErros(); break;
    case TRepasseNFe::TValor::Duplicidade: Variaveis->NfeDuplicidadeZ = r.NfeDuplicidadeZ(); break;
    case TRepasseNFe::TValor::NumeroDanfe: Variaveis->NumeroDanfeZ = r.NumeroDanfeZ(); break;
  }
}

// The password of the NFS-e certificate, asked once per opening of its key.
QString senhaCertificadoNfse(const TCertificadoInfo& certificado) {
  // Cancelling the dialog returns an empty string, which the caller can't tell from an empty
  // password.
  return QInputDialog::getText(nullptr, QStringLiteral("Certificado Digital"),
                               QStringLiteral("Senha do certificado ") + certificado.NomeTitular + QLatin1Char(':'),
                               QLineEdit::Password);
}

}  // namespace

void RegistrarModuloNfe(const DefinirEntradaNfe& definir) {
  definir(QStringLiteral("TNotaFiscalEletronica.MostrarNotaFiscal"), MostrarNotaFiscalEletronica);
  definir(QStringLiteral("TNFServicoEletronica.MostrarNotaFiscal"), MostrarNotaFiscalServico);
  definir(QStringLiteral("TNotaEntradaXml.NotaEletronicaCompra"), NotaEletronicaCompra);
  // Adapts a function that returns the recovered XML to the yes/no result of an entry: the
  // arguments are ignored, and an empty result counts as failure.
  definir(QStringLiteral("TRecuperaXML.RecuperarXml"), [](const QStringList&) { return !RecuperarXmlDoPortal().isEmpty(); });
  DefinirSenhaCertificadoNfse(senhaCertificadoNfse);
  DefinirSeletorCertificado(EscolherCertificado);
  RepasseNFe().AoMudar = copiarRepasseNFe;
}
