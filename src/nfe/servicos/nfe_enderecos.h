// The address of each NF-e web service, by the issuer's state, the
// environment and the emission form: most states run their own services,
// the others are served by a virtual authority (SVRS or SVAN), SCAN serves
// the contingency form 3, and a few services exist only nationally.
//
// Paths are fixed here; host names are configuration: the file
// "nfe_servidores.ini" in the program's folder, one "key=host" a line, the
// key an authority and an environment ("SP.producao", "SVRS.homologacao",
// "AN.producao" for the national services, "SCAN.producao", and
// "RS.cadastro" for the register query of RS in both environments).
#pragma once

#include <QString>

// The services of the address table.
enum TServicoNFe : int {
  svRecepcao = 0,
  svRetRecepcao = 1,
  svCancelamento = 2,
  svInutilizacao = 3,
  svConsulta = 4,
  svStatusServico = 5,
  svCadastro = 6,
  svEnvDPEC = 7,
  svConsultaDPEC = 8,
  svCartaCorrecao = 16,
  svEvento = 17,
  svEventoAN = 18,
  svConsNFeDest = 19,
  svDownloadNFe = 20
};

namespace NotaUtil {

// The hosts file read from now on (default: "nfe_servidores.ini" of the
// program folder, else the one beside the executable); it is read again at
// the next address asked, and whenever the file changes after that.
void DefinirArquivoServidores(const QString& arquivo);

// The host of a key of the hosts file ("NFSE-SALVADOR.producao"). Raises
// EVnlNFeException "Servidor não configurado: " + key when it lacks one.
QString HostServidor(const QString& chave);

// The https address of a service for a state code, an environment code (1
// production, anything else homologation) and an emission-form code (1
// normal, 2 contingency, 3 SCAN, 4 DPEC, 5 FS-DA, 7 SVC-RS, 8 SVC-SP).
// Raises EVnlNFeException "URL não disponível para o estado solicitado."
// when the table has no address, and "Servidor não configurado: " + key
// when the hosts file lacks the host.
void ObterURL(int uf, int ambiente, QString& url, TServicoNFe servico, int formaEmissao);

}  // namespace NotaUtil
