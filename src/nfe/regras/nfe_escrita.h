// The NF-e writer: turns one document model into the XML of an NF-e of
// layout 2.00 (or the older 1.10), and on request into its text (TXT) form.
//
// Every element goes through the generator, so bad or missing data never
// stops it: the element is still written (or an optional one left out) and
// an alert line is added; the result says whether any alert was raised.
// The run writes back into the model the Id, `cDV` and `cNF`.
#pragma once

#include <QString>

#include "nfe/regras/gerador.h"
#include "nfe/regras/nfe_codigos.h"

class TNFe;

// The writer's options.
class TNFeWOpcoes {
public:
  // The street number of the addresses: digits only of one or two
  // characters padded with zeros to three.
  bool AjustarTagNro = true;
  // The IPI group also for the situation codes without tax.
  bool GerarTagIPIparaNaoTributado = true;
  // The TXT form built beside the XML.
  bool GerarTXTSimultaneamente = false;
  bool NormatizarMunicipios = false;
  TpcnTagAssinatura GerarTagAssinatura = TpcnTagAssinatura::taSomenteSeAssinada;
  QString PathArquivoMunicipios;
  bool ValidarInscricoes = false;
  bool ValidarListaServicos = false;
};

class TNFeW {
public:
  // The model is referenced, not copied.
  explicit TNFeW(TNFe& nfe);

  TGerador Gerador;
  TNFe& NFe;
  // Set at every run from the layout version.
  TpcnSchema schema = TpcnSchema::TsPL006;
  TNFeWOpcoes Opcoes;

  // The whole document into Gerador.ArquivoFormatoXML (and its TXT form);
  // true when the generator holds no alert afterwards (earlier runs'
  // alerts included).
  bool GerarXml();

private:
  void GerarIde();
  void GerarNFref();
  void GerarRefNF(int i);
  void GerarRefNFP(int i);
  void GerarRefECF(int i);
  // The state and the year and month of a referenced paper note.
  void UFeAnoMes(const char* idUF, const char* idAnoMes, int cUF, const QString& AAMM);
  // The parties, items and closing groups.
  void GerarEmit();
  void GerarAvulsa();
  void GerarDest();
  void GerarRetirada();
  void GerarEntrega();
  void GerarDet();
  void GerarTotal();
  void GerarTransp();
  void GerarCobr();
  void GerarInfAdic();
  void GerarExporta();
  void GerarCompra();
  void GerarCana();

  void Campo(TpcnFormatoCampo tipo, const char* id, const char* tag, int min, int max, int ocorrencias,
             const TValorCampo& valor, const char* descricao);
  // The alert of a check that failed, with the field's ID, tag and
  // description.
  void Alerta(const char* id, const char* tag, const char* descricao, const char* mensagem);
  double Versao() const;
};
