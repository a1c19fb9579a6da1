// The settings of the NF-e issuing screen in its ini file beside the program:
// the certificate file and password, the work folder and the proxy in their
// own sections, and one section per company (or "monoempresa") with the
// certificate's serial, the state and environment of the web services, the
// DANFE's layout, logo and decimals, the emission form, the options of the
// send, a copy of the issuer's data and the contingency's reason and start.
#pragma once

#include <QString>

struct TConfiguracaoNfeTela {
  // "Certificado"
  QString Caminho, Senha;
  // "Geral" (written only: the work folder is rebuilt at every reading)
  QString PathSalvar;
  // "WebService": the certificate of the authority that signs the web
  // services' own certificates (a PEM file); empty for the system's list.
  QString ArquivoCA;
  // "Proxy" (written only)
  QString ProxyHost, ProxyPorta, ProxyUser, ProxyPass;
  // The company's section.
  QString NumeroSerie;
  // Empty when never saved: the screen takes the company's own state.
  QString UF;
  int Ambiente = 0;  // 0 production, 1 homologation
  bool DescricaoResumida = false, VendaVeiculos = false, GerarPrevia = false, InformarDuplicata = false;
  int Danfe = 0;         // 0 portrait, 1 landscape
  int FormaEmissao = 0;  // 0 normal, 1 contingency, 2 SCAN, 3 DPEC, 4 FS-DA
  QString LogoMarca;
  // The issuer's copy, written only, in this order: CNPJ, IE, RazaoSocial,
  // Fantasia, Fone, CEP, Logradouro, Numero, Complemento, Bairro, CodCidade,
  // Cidade.
  QString Emitente[12];
  bool Visualizar = false;
  QString CasasQtde, CasasVenda, Crt, ContingenciaMotivo;
  // "dd/mm/yyyy hh:mm:ss"; empty when none.
  QString ContingenciaDataHora;
  bool EnviaNumPedido = false;
};

namespace NfeConfiguracaoTela {

// The file in the program's folder: the program's name followed by
// "-nfe.ini" ("<name>.ini" there is the data-location file).
QString ArquivoPadrao(const QString& pastaPrograma);
// Reads the sections of the certificate and of the company `secao`, with the
// defaults of TConfiguracaoNfeTela for what is missing; a flag is on for any
// number but 0.
TConfiguracaoNfeTela Ler(const QString& arquivo, const QString& secao);
// Writes every key in its order. A contingency start that is neither blank
// nor a date and time stops the writing at its key: the keys before it stay
// written.
enum class TGravacaoNfe { Gravada, DataHoraInvalida, ArquivoFalhou };
TGravacaoNfe Gravar(const QString& arquivo, const QString& secao, const TConfiguracaoNfeTela& c);
// Leaves the settings file readable and writable by its owner alone (it
// holds passwords); false when the mode could not be set.
bool ProtegerArquivo(const QString& arquivo);

}  // namespace NfeConfiguracaoTela
