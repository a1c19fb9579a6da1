/*
 * Builds the XML request to download notes from the CNPJ and keys that the caller sets beforehand.
 * The text goes piece by piece into the member generator, and bad data is recorded as an alert
 * while writing goes on. A false result can therefore come with a complete document when the CNPJ
 * or the number of keys is wrong.
 */
#include "nfe/regras/nfe_download.h"

#include "nfe/regras/nfe_chave.h"
#include "nfe/regras/nfe_checagens.h"
#include "nfe/regras/nfe_modelo.h"
#include "nfe/regras/nfe_texto.h"

bool vnlDownloadNFe::TDownloadNFe::GerarXml() {
  QString versao;
  VersaoLeiaute(schema, TLeiaute::DownloadNFe, versao);
  // Leaves before LimparXml, so the generator keeps whatever it held and no alert is added here to
  // explain this false.
  if (versao != QLatin1String("2.00")) return false;
  Gerador.LimparXml();
  Gerador.GerarGrupo(QStringLiteral("downloadNFe"), {}, true,
                     {{QStringLiteral("xmlns"), NamespaceNFe()}, {QStringLiteral("versao"), QStringLiteral("1.00")}});
  Gerador.GerarCampo(TpcnFormatoCampo::fcTexto, QStringLiteral("JP03"), QStringLiteral("tpAmb"), 1, 1, 1,
                     TpAmbToStr(tpAmb), QStringLiteral("Identificação do Ambiente"));
  Gerador.GerarCampo(TpcnFormatoCampo::fcTexto, QStringLiteral("JP04"), QStringLiteral("xServ"), 12, 12, 1,
                     QStringLiteral("DOWNLOAD NFE"), QStringLiteral("Descrição do serviço"));
  // One value is both written and validated, so an invalid CNPJ still appears in the group beside
  // its alert.
  const QString cnpj = SomenteNumeros(CNPJ);
  Gerador.GerarCampo(TpcnFormatoCampo::fcTexto, QStringLiteral("JP05"), QStringLiteral("CNPJ"), 14, 14, 1, cnpj,
                     QStringLiteral("CNPJ(MF)"));
  if (!ValidarCNPJ(cnpj))
    Gerador.RegistrarAlerta(QStringLiteral("JP05"), QStringLiteral("CNPJ"), QStringLiteral("CNPJ(MF)"),
                            QStringLiteral("Conteúdo inválido"));
  for (int i = 0; i < Chaves.Count(); ++i)
    Gerador.GerarCampo(TpcnFormatoCampo::fcTexto, QStringLiteral("JP06"), QStringLiteral("chNFe"), 44, 44, 1,
                       Chaves.Items(i).chNFe);
  // Counted after the loop: 11 keys give 11 chNFe fields, one alert and a false result.
  if (Chaves.Count() > 10)
    Gerador.RegistrarAlerta(QStringLiteral("JP06"), QStringLiteral("chNFe"), QStringLiteral("Numero do item"),
                            QStringLiteral("Número de ocorrências maior que o máximo permitido - Máximo 10"));
  if (Chaves.Count() == 0)
    Gerador.RegistrarAlerta(QStringLiteral("JP06"), QStringLiteral("chNFe"), QStringLiteral("Numero do item"),
                            QStringLiteral("Número de ocorrências menor que o mínimo permitido - Mínimo 1"));
  Gerador.GerarGrupo(QStringLiteral("/downloadNFe"));
  return Gerador.ListaDeAlertas.isEmpty();
}
