// The parties of the note: the issuer, the tax office's own issue, the
// recipient, and the pick-up and delivery places, with their addresses.
#include <QFile>
#include <QStringDecoder>

#include "nfe/regras/nfe_chave.h"
#include "nfe/regras/nfe_checagens.h"
#include "nfe/regras/nfe_escrita.h"
#include "nfe/regras/nfe_modelo.h"
#include "nfe/regras/nfe_texto.h"

namespace {

// Any country code other than this one counts as abroad in AjustarMunicipioUF, and that includes 0
// for a code that was never filled in.
constexpr int kPaisBrasilPartes = 1058;
// This doubles as a marker: ObterNomeMunicipio sees it and skips the file lookup.
constexpr int kMunicipioExteriorPartes = 9999999;
// In the test environment this and the name below stand in for the recipient's own data. GerarDest
// applies the number only when the recipient's UF is not EX, the name in every case.
const char* const kCnpjHomologacaoPartes = "99999999000191";
const char* const kNomeHomologacaoPartes = "NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL";

}  // namespace

// Gives the municipality, name and UF to write for an address. With cPais 1058 the values stay as
// given, except that the name may be replaced from the municipality file. With any other country,
// say 2496, the result is 9999999, EXTERIOR and EX, whatever the model holds.
TMunicipioUF TNFeW::AjustarMunicipioUF(int cMun, const QString& xMun, const QString& UF, int cPais) const {
  const bool brasil = cPais == kPaisBrasilPartes;
  TMunicipioUF r;
  r.cMun = brasil ? cMun : kMunicipioExteriorPartes;
  r.xMun = brasil ? xMun : QStringLiteral("EXTERIOR");
  r.UF = brasil ? UF : QStringLiteral("EX");
  // The lookup must come after the three assignments: it needs the adjusted code to recognise an
  // address abroad, and the adjusted name is what it falls back on.
  r.xMun = ObterNomeMunicipio(r.xMun, r.UF, r.cMun);
  return r;
}

// Replaces the typed name by the one listed for the code in the state's file. The given name comes
// back when the option is off, the address is abroad, the file does not exist or no line yields a
// name.
QString TNFeW::ObterNomeMunicipio(const QString& xMun, const QString& UF, int cMun) const {
  if (!Opcoes.NormatizarMunicipios || cMun == kMunicipioExteriorPartes) return xMun;
  // The folder and the file name are joined without a separator, so PathArquivoMunicipios has to
  // end with one. For a state code of 35 the name ends in MunIBGE-UF35.txt.
  const QString nome = Opcoes.PathArquivoMunicipios + QStringLiteral("MunIBGE-UF") + QString::number(CodigoDaUF(UF)) +
                       QStringLiteral(".txt");
  QFile arquivo(nome);
  if (!arquivo.exists()) return xMun;
  // A missing file is tolerated, but one that exists and cannot be opened raises. Neither
  // AjustarMunicipioUF nor its callers here catch it, so the writing of the note stops there.
  if (!arquivo.open(QIODevice::ReadOnly))
    throw std::runtime_error("Não foi possível abrir o arquivo " + nome.toStdString());
  // The file is read as Latin-1, one byte per character, so a list saved as UTF-8 would give
  // garbled accents. It is read again in full for each address.
  const QString texto = QString::fromLatin1(arquivo.readAll());
  const QString codigo = QString::number(cMun);
  for (const QString& linha : texto.split(QLatin1Char('\n'))) {
    // The code may stand anywhere in the line, and the first line that holds it and has other text
    // wins.
    if (!linha.contains(codigo)) continue;
    QString candidato = linha;
    // Taking out the code and trimming leaves the name: "3550308 São Paulo" followed by a carriage
    // return becomes "São Paulo". A line with nothing but the code leaves an empty text, and the
    // search goes on.
    candidato.remove(candidato.indexOf(codigo), codigo.size());
    candidato = candidato.trimmed();
    if (!candidato.isEmpty()) return candidato;
  }
  return xMun;
}

bool TNFeW::InscricaoValida(const QString& ie, const QString& uf) const {
  // A registration that does not even read as the state's number is simply
  // not valid: the writer never raises.
  try {
    return ValidarIE(ie, uf);
  } catch (const ErroConversao&) {
    // Callers see false and register the same alert as for a number that fails the check.
    // Exceptions of other types still pass through.
    return false;
  }
}

void TNFeW::GerarEmit() {
  using F = TpcnFormatoCampo;
  const TEmit& e = NFe.Emit;
  Gerador.GerarGrupo(QStringLiteral("emit"), QStringLiteral("C01"));
  Gerador.GerarCampoCNPJCPF(QStringLiteral("C02"), QStringLiteral("C02a"), e.CNPJCPF, e.EnderEmit.cPais);
  Campo(F::fcTexto, "C03", "xNome", 2, 60, 1, e.xNome, "Razão Social ou Nome");
  Campo(F::fcTexto, "C04", "xFant", 1, 60, 0, e.xFant, "Nome de Fantasia");
  GerarEnderEmit();
  // The address opened a group of its own under C05, so the level is set back to C01 before the
  // issuer's remaining fields.
  Gerador.IDNivel = QStringLiteral("C01");
  Campo(F::fcTexto, "C17", "IE", 0, 14, 1, SomenteNumeros(e.IE), "Inscrição Estadual");
  // Notes issued by the tax office itself skip this check. The number is tested as typed, not in
  // the digits-only form written above, and against the state in Ide.cUF rather than the UF of the
  // address.
  if (Opcoes.ValidarInscricoes && NFe.Ide.procEmi != TpcnProcessoEmissao::peAvulsaFisco) {
    if (e.IE.isEmpty())
      Alerta("C17", "IE", "Inscrição Estadual", "Nenhum valor informado");
    else if (!InscricaoValida(e.IE, CodigoParaUF(NFe.Ide.cUF)))
      Alerta("C17", "IE", "Inscrição Estadual", "Conteúdo inválido");
  }
  Campo(F::fcTexto, "C18", "IEST", 2, 14, 0, e.IEST, "Inscrição Estadual do Substituto tributário");
  Campo(F::fcTexto, "C19", "IM", 1, 15, 0, e.IM, "Inscrição Municipal");
  // CNAE depends on the municipal registration: without IM it is left out, and with IM it is
  // passed as required.
  if (!e.IM.isEmpty())
    Campo(F::fcTexto, "C20", "CNAE", 7, 7, 1, e.CNAE, "Classificação Nacional de Atividades Econômicas");
  if (Versao() >= 2.0) Campo(F::fcTexto, "C21", "CRT", 1, 1, 1, CRTToStr(e.CRT), "Código de Regime Tributário");
  Gerador.GerarGrupo(QStringLiteral("/emit"));
}

// The returned UF is dropped here because the issuer's registration is checked against Ide.cUF.
void TNFeW::GerarEnderEmit() { GerarEndereco(true); }

// The issuer's and the recipient's addresses share their field IDs (C06 to
// C16, E06 to E16); they differ in a few lengths and occurrences, in what
// the municipality check looks at and in the country code written.
QString TNFeW::GerarEndereco(bool emitente) {
  using F = TpcnFormatoCampo;
  const TEndereco& a = emitente ? NFe.Emit.EnderEmit : NFe.Dest.EnderDest;
  const QString letra = emitente ? QStringLiteral("C") : QStringLiteral("E");
  // The letter picks the party: "06" becomes C06 for the issuer and E06 for the recipient. Both
  // lambdas go straight to Gerador because the ID is put together at run time.
  auto campo = [&](TpcnFormatoCampo tipo, const char* numero, const char* tag, int min, int max, int ocorrencias,
                   const TValorCampo& valor, const char* descricao) {
    Gerador.GerarCampo(tipo, letra + QLatin1String(numero), QString::fromLatin1(tag), min, max, ocorrencias, valor,
                       QString::fromUtf8(descricao));
  };
  auto invalido = [&](const char* numero, const char* tag, const char* descricao) {
    Gerador.RegistrarAlerta(letra + QLatin1String(numero), QString::fromLatin1(tag), QString::fromUtf8(descricao),
                            QStringLiteral("Conteúdo inválido"));
  };
  const TMunicipioUF m = AjustarMunicipioUF(a.cMun, a.xMun, a.UF, a.cPais);
  Gerador.GerarGrupo(emitente ? QStringLiteral("enderEmit") : QStringLiteral("enderDest"), letra + QStringLiteral("05"));
  campo(F::fcTexto, "06", "xLgr", 2, 60, 1, a.xLgr, "Logradouro");
  campo(F::fcTexto, "07", "nro", 1, 60, 1, AjustarNumeroEndereco(Opcoes.AjustarTagNro, a.nro), "Número");
  campo(F::fcTexto, "08", "xCpl", 1, 60, 0, a.xCpl, "Complemento (Endereço)");
  campo(F::fcTexto, "09", "xBairro", emitente ? 2 : 1, 60, 1, a.xBairro, "Bairro");
  campo(F::fcInteiro, "10", "cMun", 1, 7, 1, m.cMun, "Código do Município");
  // The issuer's check looks at the model's own code, the recipient's at the
  // code written.
  if (!ValidarCodigoMunicipio(emitente ? a.cMun : m.cMun)) invalido("10", "cMun", "Código do Município");
  campo(F::fcTexto, "11", "xMun", 2, 60, 1, m.xMun, "Nome do Município");
  campo(F::fcTexto, "12", "UF", 2, 2, 1, m.UF, "Sigla da UF");
  if (!ValidarUF(m.UF)) invalido("12", "UF", "Sigla da UF");
  campo(F::fcInteiro, "13", "CEP", 8, 8, emitente ? 1 : 0, a.CEP, "CEP");
  if (emitente) {
    // The issuer's country is written as 1058 whatever the model holds, while a.cPais still
    // decides how the municipality and UF were adjusted above.
    campo(F::fcInteiro, "14", "cPais", 4, 4, 0, kPaisBrasilPartes, "Código do País");
  } else {
    // The recipient's code is padded to four digits, so 132 is written as 0132. Zero becomes an
    // empty text for this optional field, yet the check below still receives the 0.
    campo(F::fcTexto, "14", "cPais", 1, 4, 0, a.cPais != 0 ? NumeroComZeros(a.cPais, 4) : QString(), "Código do País");
    if (!ValidarCodigoPais(a.cPais)) invalido("14", "cPais", "Código do País");
  }
  campo(F::fcTexto, "15", "xPais", emitente ? 1 : 2, 60, 0, a.xPais, "Nome do País");
  campo(F::fcTexto, "16", "fone", 6, 14, 0, SomenteNumeros(a.fone), "Telefone");
  Gerador.GerarGrupo(emitente ? QStringLiteral("/enderEmit") : QStringLiteral("/enderDest"));
  // This is the UF as written, EX for an address abroad. GerarDest needs it to check the
  // recipient's registration.
  return m.UF;
}

void TNFeW::GerarAvulsa() {
  using F = TpcnFormatoCampo;
  const TAvulsa& a = NFe.Avulsa;
  // The CNPJ alone decides whether the group exists; other filled fields do not bring it in.
  if (a.CNPJ.trimmed().isEmpty()) return;
  Gerador.GerarGrupo(QStringLiteral("avulsa"), QStringLiteral("D01"));
  Campo(F::fcTexto, "D02", "CNPJ", 14, 14, 1, a.CNPJ, "CNPJ(MF)");
  Campo(F::fcTexto, "D03", "xOrgao", 1, 60, 1, a.xOrgao, "Orgão emitente");
  Campo(F::fcTexto, "D04", "matr", 1, 60, 1, a.matr, "Matrícula do agente");
  Campo(F::fcTexto, "D05", "xAgente", 1, 60, 1, a.xAgente, "Nome do agente");
  Campo(F::fcTexto, "D06", "fone", 6, 14, 0, SomenteNumeros(a.fone), "Telefone");
  Campo(F::fcTexto, "D07", "UF", 2, 2, 1, a.UF, "Sigla da UF");
  if (!ValidarUF(a.UF)) Alerta("D07", "UF", "Sigla da UF", "Conteúdo inválido");
  Campo(F::fcTexto, "D08", "nDAR", 1, 60, 0, a.nDAR, "Número do Documento Arrecadação de Receita");
  Campo(F::fcData, "D09", "dEmi", 10, 10, 0, a.dEmi, "Data de emissão");
  Campo(F::fcDecimal2, "D10", "vDAR", 1, 15, 0, a.vDAR,
        "Valor total constante no Documento de arrecadação de Receita");
  Campo(F::fcTexto, "D11", "repEmi", 1, 60, 1, a.repEmi, "Repartição Fiscal emitente");
  Campo(F::fcData, "D12", "dPag", 10, 10, 1, a.dPag, "Data de pagamento do Documento de Arrecadação");
  Gerador.GerarGrupo(QStringLiteral("/avulsa"));
}

void TNFeW::GerarDest() {
  using F = TpcnFormatoCampo;
  const TDest& d = NFe.Dest;
  const bool homologacao = NFe.Ide.tpAmb == TpcnTipoAmbiente::taHomologacao;
  Gerador.GerarGrupo(QStringLiteral("dest"), QStringLiteral("E01"));
  // The exception for recipients abroad looks at the UF in the model, not at the country code.
  const QString parte =
      homologacao && d.EnderDest.UF != QLatin1String("EX") ? QString::fromLatin1(kCnpjHomologacaoPartes) : d.CNPJCPF;
  Gerador.GerarCampoCNPJCPF(QStringLiteral("E02"), QStringLiteral("E03"), parte, d.EnderDest.cPais);
  Campo(F::fcTexto, "E04", "xNome", 2, 60, 1, homologacao ? QString::fromLatin1(kNomeHomologacaoPartes) : d.xNome,
        "Razão Social ou Nome");
  // The call writes the address at this point of the group and also yields the UF for the check
  // further down, so it cannot be moved.
  const QString uf = GerarEnderDest();
  Gerador.IDNivel = QStringLiteral("E01");
  // The word has to match exactly to be kept, since SomenteNumeros would reduce it to nothing.
  const bool isento = d.IE == QLatin1String("ISENTO");
  Campo(F::fcTexto, "E17", "IE", 0, 14, 1, homologacao ? QString() : isento ? d.IE : SomenteNumeros(d.IE),
        "Inscrição Estadual");
  // The check uses the model's number, so it also runs in the test environment, where the IE field
  // was written empty.
  if (Opcoes.ValidarInscricoes && !d.IE.isEmpty() && !isento && !InscricaoValida(d.IE, uf))
    Alerta("E17", "IE", "Inscrição Estadual", "Conteúdo inválido");
  Campo(F::fcTexto, "E18", "ISUF", 8, 9, 0, d.ISUF, "Inscrição na SUFRAMA");
  if (Opcoes.ValidarInscricoes && !d.ISUF.isEmpty() && !ValidarSUFRAMA(d.ISUF))
    Alerta("E18", "ISUF", "Inscrição na SUFRAMA", "Conteúdo inválido");
  Campo(F::fcTexto, "E19", "email", 1, 60, 0, d.Email, "Endereço de Email");
  Gerador.GerarGrupo(QStringLiteral("/dest"));
}

QString TNFeW::GerarEnderDest() { return GerarEndereco(false); }

// The pick-up place is adjusted by the issuer's country.
void TNFeW::GerarRetirada() {
  GerarLocal("retirada", 'F', NFe.Retirada, NFe.Retirada.CNPJCPF, NFe.Emit.EnderEmit.cPais);
}

// The delivery place follows the recipient's country: a recipient abroad turns it into 9999999,
// EXTERIOR and EX as well.
void TNFeW::GerarEntrega() {
  GerarLocal("entrega", 'G', NFe.Entrega, NFe.Entrega.CNPJCPF, NFe.Dest.EnderDest.cPais);
}

void TNFeW::GerarLocal(const char* grupo, char letra, const TLogradouro& local, const QString& CNPJCPF, int cPais) {
  using F = TpcnFormatoCampo;
  // A blank street means there is no such place, even if other fields are filled.
  if (local.xLgr.trimmed().isEmpty()) return;
  // Puts the group's letter before the number, so 'F' and "02a" give F02a.
  auto id = [letra](const char* numero) { return QString(QLatin1Char(letra)) + QLatin1String(numero); };
  // The field IDs are built per group; Campo and Alerta take them as text.
  auto campo = [&](TpcnFormatoCampo tipo, const char* numero, const char* tag, int min, int max, int ocorrencias,
                   const TValorCampo& valor, const char* descricao) {
    Gerador.GerarCampo(tipo, id(numero), QString::fromLatin1(tag), min, max, ocorrencias, valor,
                       QString::fromUtf8(descricao));
  };
  auto alerta = [&](const char* numero, const char* tag, const char* descricao) {
    Gerador.RegistrarAlerta(id(numero), QString::fromLatin1(tag), QString::fromUtf8(descricao),
                            QStringLiteral("Conteúdo inválido"));
  };
  const TMunicipioUF m = AjustarMunicipioUF(local.cMun, local.xMun, local.UF, cPais);
  Gerador.GerarGrupo(QString::fromLatin1(grupo), id("01"));
  Gerador.GerarCampoCNPJCPF(id("02"), id("02a"), CNPJCPF, cPais);
  campo(F::fcTexto, "03", "xLgr", 2, 60, 1, local.xLgr, "Logradouro");
  campo(F::fcTexto, "04", "nro", 1, 60, 1, AjustarNumeroEndereco(Opcoes.AjustarTagNro, local.nro), "Número");
  campo(F::fcTexto, "05", "xCpl", 1, 60, 0, local.xCpl, "Complemento (Endereço)");
  campo(F::fcTexto, "06", "xBairro", 1, 60, 1, local.xBairro, "Bairro");
  campo(F::fcInteiro, "07", "cMun", 1, 7, 1, m.cMun, "Código do Município");
  if (!ValidarCodigoMunicipio(m.cMun)) alerta("07", "cMun", "Código do Município");
  campo(F::fcTexto, "08", "xMun", 2, 60, 1, m.xMun, "Nome do Município");
  campo(F::fcTexto, "09", "UF", 2, 2, 1, m.UF, "Sigla da UF");
  if (!ValidarUF(m.UF)) alerta("09", "UF", "Sigla da UF");
  Gerador.GerarGrupo(QStringLiteral("/") + QString::fromLatin1(grupo));
}
