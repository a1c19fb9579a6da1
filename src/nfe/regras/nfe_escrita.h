// The NF-e writer: turns one document model into the XML of an NF-e of
// layout 2.00 (or the older 1.10), and on request into its text (TXT) form.
//
// Every element goes through the generator, so bad or missing data never
// stops it: the element is still written (or an optional one left out) and
// an alert line is added; the result says whether any alert was raised.
// The run writes back into the model the Id, `cDV` and `cNF`, the ICMS
// situation codes of the partition and repass groups (10 and 90 with a
// state owed the substitution, 41 with values retained before) and "999"
// into an empty IPI framing code of a written IPI group.
#pragma once

#include <QString>

#include "nfe/regras/gerador.h"
#include "nfe/regras/nfe_codigos.h"

class TNFe;
struct TLogradouro;

// The code, name and UF an address is written with.
struct TMunicipioUF {
  int cMun = 0;
  QString xMun;
  QString UF;
};

// The suffix of the name of an item's ICMS group for its situation code
// ("00", "40" for 40, 41 and 50, "Part", "ST"; empty for the codes without
// a group of their own).
QString CSTICMSToGrupo(TpcnCSTIcms cst);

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

  // A foreign address (country other than 1058) is written as municipality
  // 9999999, "EXTERIOR", "EX"; the name then goes through ObterNomeMunicipio.
  TMunicipioUF AjustarMunicipioUF(int cMun, const QString& xMun, const QString& UF, int cPais) const;
  // With NormatizarMunicipios, the name the state's municipality file
  // ("MunIBGE-UF" + state code + ".txt" under PathArquivoMunicipios, one
  // "code name" a line, Latin-1) gives the code; else the given name.
  QString ObterNomeMunicipio(const QString& xMun, const QString& UF, int cMun) const;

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
  void GerarEnderEmit();
  void GerarAvulsa();
  void GerarDest();
  // Returns the UF it wrote.
  QString GerarEnderDest();
  // The issuer's (true) or the recipient's address; returns the UF written.
  QString GerarEndereco(bool emitente);
  void GerarRetirada();
  void GerarEntrega();
  // A pick-up or delivery place: its group ID letter ('F' or 'G').
  void GerarLocal(const char* grupo, char letra, const TLogradouro& local, const QString& CNPJCPF, int cPais);
  // The state registration, checked for that UF with ValidarInscricoes.
  bool InscricaoValida(const QString& ie, const QString& uf) const;

  void GerarDet();
  void GerarDetProd(int i);
  void GerarDetProdDI(int i);
  void GerarDetProdDIadi(int i, int di);
  void GerarDetProdVeicProd(int i);
  void GerarDetProdMed(int i);
  void GerarDetProdArma(int i);
  void GerarDetProdComb(int i);
  void GerarDetProdCombCIDE(int i);
  void GerarDetProdCombICMS(int i);
  void GerarDetProdCombICMSInter(int i);
  void GerarDetProdCombICMSCons(int i);

  void GerarDetImposto(int i);
  void GerarDetImpostoICMS(int i);
  // The fields of the ICMS groups, by the group's row.
  void GerarCamposICMS(int i, const QString& grupo);
  void GerarDetImpostoIPI(int i);
  void GerarDetImpostoII(int i);
  void GerarDetImpostoPIS(int i);
  void GerarDetImpostoPISST(int i);
  void GerarDetImpostoCOFINS(int i);
  void GerarDetImpostoCOFINSST(int i);
  void GerarDetImpostoISSQN(int i);

  void GerarTotal();
  void GerarICMSTot();
  void GerarISSQNtot();
  void GerarRetTrib();
  void GerarTransp();
  void GerarTranspTransporta();
  void GerarTranspRetTransp();
  void GerarTranspVeicTransp();
  void GerarTranspReboque();
  void GerarTranspVol();
  void GerarTranspVolLacres(int vol);
  void GerarCobr();
  void GerarCobrFat();
  void GerarCobrDup();
  void GerarInfAdic();
  void GerarInfAdicObsCont();
  void GerarInfAdicObsFisco();
  void GerarInfAdicProcRef();
  void GerarExporta();
  void GerarCompra();
  void GerarCana();
  void GerarCanaForDia();
  void GerarCanaDeduc();
  // "Número de ocorrências maior que o máximo permitido - Máximo n".
  void AlertaMaximo(const char* id, const char* tag, const char* descricao, int maximo);

  void Campo(TpcnFormatoCampo tipo, const char* id, const char* tag, int min, int max, int ocorrencias,
             const TValorCampo& valor, const char* descricao);
  // The alert of a check that failed, with the field's ID, tag and
  // description.
  void Alerta(const char* id, const char* tag, const char* descricao, const char* mensagem);
  double Versao() const;
};
