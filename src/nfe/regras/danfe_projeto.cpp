/*
 * Turns a note and the printer's settings into the two lists a report project is fed with: named
 * tables of values, and property changes for the project's components. Both are built from scratch
 * on each call and share no state, but they must agree, since the adjustments hide or restyle
 * components that show the tables' values. Small helpers format documents, postal codes, texts and
 * masks the same way across the tables. Rows are matched to columns by position alone, so the
 * order of the values in each table has to follow the order of its columns.
 */
#include "nfe/regras/danfe_projeto.h"

#include <QFile>

#include "nfe/regras/danfe_regras.h"
#include "nfe/regras/nfe_chave.h"
#include "nfe/regras/nfe_modelo.h"
#include "nfe/regras/nfe_texto.h"
#include "nfe/servicos/nfe_excecao.h"

// Used in the settings connection when no system name is configured.
const char* const kSistemaDanfePadrao = "Varnel - NF-e";

// The position of the column in Colunas is also the position of its cell in the row. An unknown
// name gives an invalid QVariant without looking at the row number; a known one needs an existing
// row.
QVariant TConexaoProjeto::Valor(int linha, const QString& coluna) const {
  for (size_t i = 0; i < Colunas.size(); ++i)
    if (Colunas[i].Nome == coluna) return Linhas.at(size_t(linha)).at(i);
  return {};
}

// The result points into the caller's vector, so it holds only while that vector lives and is not
// changed. Null means no such name; with duplicates the first one wins.
const TConexaoProjeto* ProcurarConexaoProjeto(const std::vector<TConexaoProjeto>& conexoes, const QString& nome) {
  for (const TConexaoProjeto& c : conexoes)
    if (c.Nome == nome) return &c;
  return nullptr;
}

// Reduces a text to plain capitals: accented letters become their base letter, other characters
// outside ASCII become a space, and ASCII punctuation except the hyphen is dropped. "São João
// d'Oeste" becomes "SAO JOAO DOESTE".
QString NormalizarTextoProjeto(const QString& texto) {
  static const struct {
    const char* letras;
    char base;
  } kAcentosProjeto[] = {{"ÀÁÂÃÄÅàáâãäå", 'A'}, {"Çç", 'C'},       {"ÈÉÊËèéêë", 'E'}, {"ÌÍÎÏìíîï", 'I'},
                         {"Ññ", 'N'},           {"ÒÓÔÕÖòóôõö", 'O'}, {"ÙÚÛÜùúûü", 'U'}, {"Ýýÿ", 'Y'}};
  QString r;
  for (const QChar ch : texto) {
    bool trocado = false;
    // The accents must be tried first, because the test for codes above 127 further down would
    // turn each of them into a space.
    for (const auto& a : kAcentosProjeto)
      if (QString::fromUtf8(a.letras).contains(ch)) {
        r += QLatin1Char(a.base);
        trocado = true;
        break;
      }
    if (trocado) continue;
    if (ch.unicode() > 127)
      r += QLatin1Char(' ');
    else if (ch.isLetterOrNumber() || ch == QLatin1Char(' ') || ch == QLatin1Char('-'))
      r += ch.toUpper();
  }
  return r;
}

// Builds the display mask from the number of decimals, which sets both the "#" group and the
// zeros: 2 gives "#,##0.00", 4 gives "#,####0.0000". Zero or a negative number gives "#0", with no
// decimal part.
QString MascaraCasasProjeto(int casas) {
  if (casas <= 0) return QStringLiteral("#0");
  return QStringLiteral("#,") + QString(casas, QLatin1Char('#')) + QStringLiteral("0.") + QString(casas, QLatin1Char('0'));
}

// "N" only when service value, base and tax are all zero; a single amount in any of them is enough
// for "S".
QString ParametroISSQNProjeto(const TNFe& nfe) {
  const TISSQNtot& t = nfe.Total.ISSQNtot;
  return t.vServ.Zero() && t.vBC.Zero() && t.vISS.Zero() ? QStringLiteral("N") : QStringLiteral("S");
}

namespace {

using TTipoCol = TTipoColunaProjeto;

// Collects one connection: col() returns the builder so columns can be chained, and linha() adds a
// row. Nothing checks a row against the columns, so a value added, removed or moved on one side
// must be matched on the other. The finished `c` is then appended to the result.
struct TConstrutorConexao {
  TConexaoProjeto c;
  explicit TConstrutorConexao(const char* nome) { c.Nome = QLatin1String(nome); }
  TConstrutorConexao& col(const char* nome, TTipoCol tipo, int largura = 0) {
    c.Colunas.push_back({QLatin1String(nome), tipo, largura});
    return *this;
  }
  void linha(std::vector<QVariant> valores) { c.Linhas.push_back(std::move(valores)); }
};

QVariant numeroProjeto(const TMoeda& m) { return m.Real(); }

// Chooses the format by length: 11 digits go to the CPF form and 14 to the CNPJ form. An empty
// document stays empty instead of becoming a mask without digits.
QString cnpjCpfProjeto(const QString& d) {
  if (d.isEmpty()) return d;
  return d.size() < 12 ? NotaUtil::FormatarCPF(d) : NotaUtil::FormatarCNPJ(d);
}

// The code is held as a number and has lost its leading zeros; padding to eight restores them, so
// 1310100 is formatted from "01310100".
QString cepProjeto(int cep) { return NotaUtil::FormatarCEP(QString::number(cep).rightJustified(8, QLatin1Char('0'))); }

// Cut at every ";", each piece trimmed, one piece per line.
QString linhasPorPontoEVirgulaProjeto(const QString& texto) {
  // Empty pieces are kept, so "a;;b" gives a blank line in the middle and a final ";" a blank line
  // at the end.
  QStringList partes = texto.split(QLatin1Char(';'));
  for (QString& p : partes) p = p.trimmed();
  return partes.join(QLatin1Char('\n'));
}

// The two types whose DANFE carries a contingency key in place of a protocol. DPEC and SCAN are
// not among them and are handled separately where they matter.
bool contingenciaProjeto(TpcnTipoEmissao t) {
  return t == TpcnTipoEmissao::teContingencia || t == TpcnTipoEmissao::teFSDA;
}

// Extends the item's additional text with vehicle and medicine details, joined by ";". The caller
// passes the result to linhasPorPontoEVirgulaProjeto, which makes each piece a line of its own and
// trims the leading spaces seen here.
QString detalhesEspecificosProjeto(const TDetCollectionItem& det) {
  QString texto = det.infAdProd;
  QStringList linhas;
  // A chassis that is not blank is what marks the item as a vehicle; without it the other vehicle
  // fields are ignored.
  const TveicProd& v = det.Prod.veicProd;
  if (!v.chassi.trimmed().isEmpty())
    linhas << QStringLiteral(" CHASSI: ") + v.chassi << QStringLiteral(" COMBUSTÍVEL: ") + v.CombDescricao()
           << QStringLiteral(" COR: ") + v.xCor
           << QStringLiteral(" FAB./MOD.: ") + QString::number(v.anoFab) + QLatin1Char('/') + QString::number(v.anoMod)
           << QStringLiteral(" Nº DO MOTOR: ") + v.nMotor;
  // Each lot adds five pieces. The last is an empty string when the lot has no PMC, so such a lot
  // ends in a blank line.
  for (int i = 0; i < det.Prod.med.Count(); ++i) {
    const TmedCollectionItem& m = det.Prod.med.Items(i);
    linhas << QStringLiteral("-LOTE: ") + m.nLote
           << QStringLiteral(" QTDADE: ") + NotaUtil::FormatarFloat(m.qLote.Real(), QStringLiteral(",0.00"))
           << QStringLiteral(" FABR.: ") + DataDanfe(m.dFab) << QStringLiteral(" VAL.: ") + DataDanfe(m.dVal)
           << (m.vPMC.DezMilesimos > 0
                   ? QStringLiteral(" PMC: ") + NotaUtil::FormatarFloat(m.vPMC.Real(), QStringLiteral(",0.00"))
                   : QString());
  }
  // With no details the text goes back untouched, with no separator added. Otherwise the ";" goes
  // in only after a text that is not blank, so the details do not start with an empty line.
  if (linhas.isEmpty()) return texto;
  if (!texto.trimmed().isEmpty()) texto += QLatin1Char(';');
  return texto + linhas.join(QLatin1Char(';'));
}

// The additional-information text of the connection.
QString observacoesProjeto(const TNFe& nfe) {
  // The order is fixed: tax authority observations, its free text, the taxpayer's observations,
  // the complementary text and finally the contingency notice. Each part ends in ";", which the
  // connection later turns into a line break: "A" in infAdFisco and "B" in infCpl give "A;B;".
  const TInfAdic& a = nfe.InfAdic;
  QString t;
  for (int i = 0; i < a.obsFisco.Count(); ++i)
    t += a.obsFisco.Items(i).xCampo + QStringLiteral(": ") + a.obsFisco.Items(i).xTexto + QLatin1Char(';');
  t += a.infAdFisco;
  if (!a.infAdFisco.isEmpty()) t += QLatin1Char(';');
  for (int i = 0; i < a.obsCont.Count(); ++i)
    t += a.obsCont.Items(i).xCampo + QStringLiteral(": ") + a.obsCont.Items(i).xTexto + QLatin1Char(';');
  t += a.infCpl;
  // The test covers everything gathered so far, not infCpl alone, so whatever follows starts on a
  // new line.
  if (!t.isEmpty()) t += QLatin1Char(';');
  const TpcnTipoEmissao tipo = nfe.Ide.tpEmis;
  QString contingencia;
  if (tipo == TpcnTipoEmissao::teDPEC)
    contingencia = QStringLiteral(
        "DANFE IMPRESSO EM CONTINGÊNCIA - DPEC REGULARMENTE RECEBIDA PELA RECEITA FEDERAL DO BRASIL");
  else if (contingenciaProjeto(tipo) || tipo == TpcnTipoEmissao::teSCAN)
    contingencia = QStringLiteral("DANFE EM CONTINGÊNCIA, IMPRESSO EM DECORRÊNCIA DE PROBLEMAS TÉCNICOS");
  // Applies to every type but the normal one, including those for which no phrase was chosen
  // above; they get just the start and the reason. A missing date or reason is shown as a single
  // space.
  if (tipo != TpcnTipoEmissao::teNormal) {
    const QString inicio = nfe.Ide.dhCont.isValid() ? DataHoraDanfe(nfe.Ide.dhCont) : QStringLiteral(" ");
    const QString motivo = nfe.Ide.xJust.isEmpty() ? QStringLiteral(" ") : nfe.Ide.xJust;
    t += contingencia + QStringLiteral(";DATA/HORA INÍCIO: ") + inicio + QStringLiteral(";MOTIVO CONTINGÊNCIA: ") + motivo;
  }
  return t;
}

// The logo setting may be a path or the picture's own content. A file that exists and opens is
// read; anything else is passed on as the bytes of the string, so a mistyped path raises no error
// and reaches the report as image data.
QByteArray imagemProjeto(const QString& logo) {
  if (logo.isEmpty()) return {};
  QFile f(logo);
  if (f.exists() && f.open(QIODevice::ReadOnly)) return f.readAll();
  return logo.toUtf8();
}

// Appends a pick-up or delivery address. When it has no document number the connection is still
// added, with its columns and no rows, so that a lookup by name finds it.
void conexaoLocalProjeto(std::vector<TConexaoProjeto>& r, const char* nome, const TLocal& l) {
  TConstrutorConexao k(nome);
  k.col("CNPJ", TTipoCol::Texto, 18)
      .col("XLgr", TTipoCol::Texto, 60)
      .col("Nro", TTipoCol::Texto, 60)
      .col("XCpl", TTipoCol::Texto, 60)
      .col("XBairro", TTipoCol::Texto, 60)
      .col("CMun", TTipoCol::Texto, 7)
      .col("XMun", TTipoCol::Texto, 60)
      .col("UF", TTipoCol::Texto, 2);
  if (!l.CNPJCPF.isEmpty())
    k.linha({cnpjCpfProjeto(l.CNPJCPF), l.xLgr, l.nro, l.xCpl, l.xBairro, QString::number(l.cMun),
             NormalizarTextoProjeto(l.xMun), l.UF});
  r.push_back(k.c);
}

}  // namespace

// Builds the tables in a fixed order, each in its own block. Connections without data still appear
// in the list, some with a blank row and others with none, and the conditions in each block decide
// which. It throws when a DPEC note has no protocol in the settings.
std::vector<TConexaoProjeto> ConexoesProjetoDanfe(const TNFe& nfe, const TConfiguracaoProjetoDanfe& c) {
  std::vector<TConexaoProjeto> r;
  const TIde& ide = nfe.Ide;
  const TpcnTipoEmissao tipo = ide.tpEmis;
  // The settings connection goes first: it is the one that can refuse.
  TConstrutorConexao par("CustomParametrosCXN");
  {
    par.col("ResumoCanhoto", TTipoCol::Texto, 200)
        .col("Mensagem0", TTipoCol::Texto, 60)
        .col("Imagem", TTipoCol::Imagem)
        .col("Sistema", TTipoCol::Texto, 60)
        .col("Usuario", TTipoCol::Texto, 60)
        .col("Fax", TTipoCol::Texto, 60)
        .col("Site", TTipoCol::Texto, 60)
        .col("Email", TTipoCol::Texto, 60)
        .col("Desconto", TTipoCol::Texto, 60)
        .col("ChaveAcesso_Descricao", TTipoCol::Texto, 90)
        .col("Contigencia_ID", TTipoCol::Texto, 36)
        .col("Contigencia_Descricao", TTipoCol::Texto, 60)
        .col("Contigencia_Valor", TTipoCol::Texto, 60)
        .col("LinhasPorPagina", TTipoCol::Inteiro);
    const int cStat = nfe.procNFe.cStat;
    // Either the caller's flag or the note's own status makes it cancelled, so a cancellation can
    // be printed before the status on the note is updated.
    const bool cancelada = c.NFeCancelada || cStat == 101;
    QString resumo;
    // A configured text replaces the built summary entirely. With the option off the column is
    // left empty, whatever the text says.
    if (c.ExibirResumoCanhoto)
      resumo = !c.ExibirResumoCanhoto_Texto.isEmpty()
                   ? c.ExibirResumoCanhoto_Texto
                   : QStringLiteral("Emissão: ") + DataDanfe(ide.dEmi) + QStringLiteral("  Dest/Reme: ") +
                         nfe.Dest.xNome + QStringLiteral("  Valor Total: ") +
                         NotaUtil::FormatarFloat(nfe.Total.ICMSTot.vNF.Real(), QStringLiteral(",0.00"));
    // The first case that applies wins. Homologation hides every other state, contingency shows
    // nothing, and a missing protocol comes before the status, so a cancelled note with no
    // protocol anywhere is still announced as not authorised.
    QString mensagem;
    if (ide.tpAmb == TpcnTipoAmbiente::taHomologacao)
      mensagem = QStringLiteral("NFe sem Valor Fiscal - HOMOLOGAÇÃO");
    else if (contingenciaProjeto(tipo))
      mensagem.clear();
    else if (c.ProtocoloNFe.isEmpty() && nfe.procNFe.nProt.isEmpty())
      mensagem = QStringLiteral("NFe sem Autorização de Uso da SEFAZ");
    else if (cancelada)
      mensagem = QStringLiteral("NFe Cancelada");
    else if (cStat == 110)
      mensagem = QStringLiteral("NFe com Uso Denegado");
    // These types are authorised with the ordinary key, so no contingency key is generated for
    // them.
    const bool normal = tipo == TpcnTipoEmissao::teNormal || tipo == TpcnTipoEmissao::teSCAN ||
                        tipo == TpcnTipoEmissao::teSVCRS || tipo == TpcnTipoEmissao::teSVCSP;
    QString id, descricao, valor;
    // The function fills `id` through its argument. DPEC also gets a key here, although the value
    // it shows below is its registration number.
    if (!normal) NotaUtil::GerarChaveContingencia(DadosContingenciaDaNota(nfe), id);
    if (contingenciaProjeto(tipo)) {
      descricao = QStringLiteral("DADOS DA NF-E");
      valor = NotaUtil::FormatarChaveContingencia(id);
    } else if (tipo == TpcnTipoEmissao::teDPEC) {
      // The registration number can only come from the settings; the protocol on the note is not
      // tried in its place.
      if (c.ProtocoloNFe.isEmpty()) throw EVnlNFeException(QStringLiteral("Protocolo de Registro no DPEC não informado."));
      descricao = QStringLiteral("NÚMERO DE REGISTRO DPEC");
      valor = c.ProtocoloNFe;
    } else {
      // Cancellation is tested before denial, so a note flagged as cancelled by the caller gets
      // the cancellation label even if its status is 110.
      descricao = cancelada       ? QStringLiteral("PROTOCOLO DE HOMOLOGAÇÃO DO CANCELAMENTO")
                  : cStat == 110 ? QStringLiteral("PROTOCOLO DE DENEGAÇÃO DE USO")
                                 : QStringLiteral("PROTOCOLO DE AUTORIZAÇÃO DE USO");
      // A protocol from the settings is printed exactly as given, so it must already carry its
      // date if one is wanted. The note's own protocol gets the receipt time appended.
      if (!c.ProtocoloNFe.isEmpty())
        valor = c.ProtocoloNFe;
      else if (nfe.procNFe.nProt.isEmpty())
        valor = QStringLiteral("NFe sem Autorização de Uso da SEFAZ");
      else
        valor = nfe.procNFe.nProt + QLatin1Char(' ') + DataHoraDanfe(nfe.procNFe.dhRecbto);
    }
    // User and fax bring their own " - " with them, so an empty one leaves no loose dash in the
    // printed line.
    par.linha({resumo, mensagem, imagemProjeto(c.Logo),
               c.Sistema.isEmpty() ? QString::fromUtf8(kSistemaDanfePadrao) : c.Sistema,
               c.Usuario.isEmpty() ? QString() : QStringLiteral(" - ") + c.Usuario,
               c.Fax.isEmpty() ? QString() : QStringLiteral(" - FAX ") + c.Fax, c.Site, c.Email,
               c.ImprimirDescPorc ? QStringLiteral("DESC %") : QStringLiteral("V.DESC."),
               QStringLiteral("CHAVE DE ACESSO"), id, descricao, valor, c.ProdutosPorPagina});
  }

  {
    // The issuer always has exactly one row. The city goes through NormalizarTextoProjeto and is
    // printed in capitals without accents, while the other texts keep their spelling.
    const TEmit& e = nfe.Emit;
    const TEndereco& d = e.EnderEmit;
    TConstrutorConexao k("CustomEmitenteCXN");
    k.col("CNPJ", TTipoCol::Texto, 18).col("XNome", TTipoCol::Texto, 60).col("XFant", TTipoCol::Texto, 60);
    k.col("XLgr", TTipoCol::Texto, 60).col("Nro", TTipoCol::Texto, 60).col("XCpl", TTipoCol::Texto, 60);
    k.col("XBairro", TTipoCol::Texto, 60).col("CMun", TTipoCol::Texto, 7).col("XMun", TTipoCol::Texto, 60);
    k.col("UF", TTipoCol::Texto, 2).col("CEP", TTipoCol::Texto, 9).col("CPais", TTipoCol::Texto, 4);
    k.col("XPais", TTipoCol::Texto, 60).col("Fone", TTipoCol::Texto, 15).col("IE", TTipoCol::Texto, 14);
    k.col("IM", TTipoCol::Texto, 15).col("IEST", TTipoCol::Texto, 15);
    k.linha({NotaUtil::FormatarCNPJ(e.CNPJCPF), e.xNome, e.xFant, d.xLgr, d.nro, d.xCpl, d.xBairro,
             QString::number(d.cMun), NormalizarTextoProjeto(d.xMun), d.UF, cepProjeto(d.CEP), QString::number(d.cPais),
             d.xPais, NotaUtil::FormatarFone(d.fone), e.IE, e.IM, e.IEST});
    r.push_back(k.c);
  }
  {
    // The recipient may be a person or a company, so the document's format is chosen by its
    // length. This too is always one row.
    const TDest& e = nfe.Dest;
    const TEndereco& d = e.EnderDest;
    TConstrutorConexao k("CustomDestinatarioCXN");
    k.col("CNPJCPF", TTipoCol::Texto, 18).col("XNome", TTipoCol::Texto, 60).col("XLgr", TTipoCol::Texto, 60);
    k.col("Nro", TTipoCol::Texto, 60).col("XCpl", TTipoCol::Texto, 60).col("XBairro", TTipoCol::Texto, 60);
    k.col("CMun", TTipoCol::Texto, 7).col("XMun", TTipoCol::Texto, 60).col("UF", TTipoCol::Texto, 2);
    k.col("CEP", TTipoCol::Texto, 9).col("CPais", TTipoCol::Texto, 4).col("XPais", TTipoCol::Texto, 60);
    k.col("Fone", TTipoCol::Texto, 15).col("IE", TTipoCol::Texto, 14);
    k.linha({cnpjCpfProjeto(e.CNPJCPF), e.xNome, d.xLgr, d.nro, d.xCpl, d.xBairro, QString::number(d.cMun),
             NormalizarTextoProjeto(d.xMun), d.UF, cepProjeto(d.CEP), QString::number(d.cPais), d.xPais,
             NotaUtil::FormatarFone(d.fone), e.IE});
    r.push_back(k.c);
  }
  {
    TConstrutorConexao k("CustomIdentificacaoCXN");
    // All the columns here are text, even the numeric codes, so the values below are converted to
    // strings in the order of this table.
    const struct {
      const char* nome;
      int largura;
    } colunas[] = {{"Id", 44},   {"Chave", 60},  {"CUF", 2},     {"CNF", 9},    {"NatOp", 60},  {"IndPag", 1},
                   {"Mod_", 2},  {"Serie", 3},   {"NNF", 11},    {"DEmi", 10},  {"DSaiEnt", 10}, {"TpNF", 1},
                   {"CMunFG", 7}, {"TpImp", 1},  {"TpEmis", 1},  {"CDV", 1},    {"TpAmb", 1},   {"FinNFe", 1},
                   {"ProcEmi", 1}, {"VerProc", 20}, {"HoraSaida", 10}};
    for (const auto& col : colunas) k.col(col.nome, TTipoCol::Texto, col.largura);
    // The digits are extracted once and used twice: as they stand in "Id", and formatted for
    // reading in "Chave".
    const QString id = SomenteNumeros(nfe.infNFe.ID);
    // Some codes are reduced to two outcomes: "TpImp" is "1" for portrait and "2" for anything
    // else, and "TpEmis" is "1" for normal emission and "5" for every other type. "ProcEmi" is
    // empty unless the taxpayer's own application issued the note.
    k.linha({id, NotaUtil::FormatarChaveAcesso(id), QString::number(ide.cUF), QString::number(ide.cNF), ide.natOp,
             IndPagToStr(ide.indPag), QString::number(ide.modelo), QString::number(ide.serie),
             NotaUtil::FormatarNumeroDocumentoFiscal(QString::number(ide.nNF)), DataDanfe(ide.dEmi),
             DataDanfe(ide.dSaiEnt), TpNFToStr(ide.tpNF), QString::number(ide.cMunFG),
             ide.tpImp == TpcnTipoImpressao::tiRetrato ? QStringLiteral("1") : QStringLiteral("2"),
             tipo == TpcnTipoEmissao::teNormal ? QStringLiteral("1") : QStringLiteral("5"), QString::number(ide.cDV),
             TpAmbToStr(ide.tpAmb), FinNFeToStr(ide.finNFe),
             ide.procEmi == TpcnProcessoEmissao::peAplicativoContribuinte ? QStringLiteral("0") : QString(),
             ide.verProc, ide.hSaiEnt.isValid() ? ide.hSaiEnt.toString(QStringLiteral("hh:mm:ss")) : QString()});
    r.push_back(k.c);
  }
  {
    // The names and the totals below are two parallel lists; a total added to one needs its place
    // in the other. The values stay numeric, so formatting them is left to the project.
    TConstrutorConexao k("CustomCalculoImpostoCXN");
    const TICMSTot& t = nfe.Total.ICMSTot;
    for (const char* n : {"VBC", "VICMS", "VBCST", "VST", "VProd", "VFrete", "VSeg", "VDesc", "VII", "VIPI", "VPIS",
                          "VCOFINS", "VOutro", "VNF"})
      k.col(n, TTipoCol::Numero);
    k.linha({numeroProjeto(t.vBC), numeroProjeto(t.vICMS), numeroProjeto(t.vBCST), numeroProjeto(t.vST),
             numeroProjeto(t.vProd), numeroProjeto(t.vFrete), numeroProjeto(t.vSeg), numeroProjeto(t.vDesc),
             numeroProjeto(t.vII), numeroProjeto(t.vIPI), numeroProjeto(t.vPIS), numeroProjeto(t.vCOFINS),
             numeroProjeto(t.vOutro), numeroProjeto(t.vNF)});
    r.push_back(k.c);
  }
  {
    const TCobr& cobr = nfe.Cobr;
    TConstrutorConexao k("CustomFaturaCXN");
    k.col("Pagamento", TTipoCol::Texto, 20).col("nFat", TTipoCol::Texto, 60);
    k.col("vOrig", TTipoCol::Numero).col("vDesc", TTipoCol::Numero).col("vLiq", TTipoCol::Numero);
    const bool semDuplicatas = cobr.Dup.Count() == 0;
    // A row is written when there is an invoice number, or when there are no instalments and the
    // payment indicator is not "outras". A note with two instalments and no invoice number
    // therefore leaves this connection empty and fills only the next one.
    if (!cobr.Fat.nFat.isEmpty() || (semDuplicatas && ide.indPag != TpcnIndicadorPagamento::ipOutras)) {
      QString pagamento;
      // The payment phrase stands in for missing billing data, so it stays empty as soon as an
      // invoice number exists.
      if (cobr.Fat.nFat.isEmpty() && semDuplicatas)
        pagamento = ide.indPag == TpcnIndicadorPagamento::ipVista   ? QStringLiteral("PAGAMENTO À VISTA")
                    : ide.indPag == TpcnIndicadorPagamento::ipPrazo ? QStringLiteral("PAGAMENTO A PRAZO")
                                                                    : QString();
      k.linha({pagamento, cobr.Fat.nFat, numeroProjeto(cobr.Fat.vOrig), numeroProjeto(cobr.Fat.vDesc),
               numeroProjeto(cobr.Fat.vLiq)});
    }
    r.push_back(k.c);
    TConstrutorConexao d("CustomDuplicatasCXN");
    d.col("NDup", TTipoCol::Texto, 60).col("DVenc", TTipoCol::Texto, 10).col("VDup", TTipoCol::Numero);
    // One row per instalment, in the order of the note.
    for (int i = 0; i < cobr.Dup.Count(); ++i)
      d.linha({cobr.Dup.Items(i).nDup, DataDanfe(cobr.Dup.Items(i).dVenc), numeroProjeto(cobr.Dup.Items(i).vDup)});
    r.push_back(d.c);
  }
  {
    const TTransp& t = nfe.Transp;
    // Indexed by the numeric value of modFrete, so the order must follow the enumeration and a new
    // value needs a text here. The digit in the text is not the index: "9-SEM FRETE" is at
    // position 3.
    static const char* const fretes[] = {"0-EMITENTE", "1-DEST/REM", "2-TERCEIROS", "9-SEM FRETE"};
    TConstrutorConexao k("CustomTransportadorCXN");
    k.col("ModFrete", TTipoCol::Texto, 14).col("CNPJCPF", TTipoCol::Texto, 18).col("XNome", TTipoCol::Texto, 60);
    k.col("IE", TTipoCol::Texto, 14).col("XEnder", TTipoCol::Texto, 60).col("XMun", TTipoCol::Texto, 60);
    k.col("UF", TTipoCol::Texto, 2);
    k.linha({QLatin1String(fretes[int(t.modFrete)]), cnpjCpfProjeto(t.Transporta.CNPJCPF), t.Transporta.xNome,
             t.Transporta.IE, t.Transporta.xEnder, NormalizarTextoProjeto(t.Transporta.xMun), t.Transporta.UF});
    r.push_back(k.c);
    // The vehicle gets one row even when its fields are all blank, while the volumes below have
    // rows only for what the note lists.
    TConstrutorConexao v("CustomVeiculoCXN");
    v.col("PLACA", TTipoCol::Texto, 8).col("UF", TTipoCol::Texto, 2).col("RNTC", TTipoCol::Texto, 20);
    v.linha({t.veicTransp.placa, t.veicTransp.UF, t.veicTransp.RNTC});
    r.push_back(v.c);
    TConstrutorConexao vol("CustomVolumesCXN");
    vol.col("QVol", TTipoCol::Numero).col("Esp", TTipoCol::Texto, 60).col("Marca", TTipoCol::Texto, 60);
    vol.col("NVol", TTipoCol::Texto, 60).col("PesoL", TTipoCol::Numero).col("PesoB", TTipoCol::Numero);
    for (int i = 0; i < t.Vol.Count(); ++i) {
      const TVolCollectionItem& x = t.Vol.Items(i);
      vol.linha({double(x.qVol), x.esp, x.marca, x.nVol, numeroProjeto(x.pesoL), numeroProjeto(x.pesoB)});
    }
    r.push_back(vol.c);
  }
  // Both addresses use the same columns and differ only in the connection's name.
  conexaoLocalProjeto(r, "CustomLocalRetiradaCXN", nfe.Retirada);
  conexaoLocalProjeto(r, "CustomLocalEntregaCXN", nfe.Entrega);
  {
    TConstrutorConexao k("CustomISSQNCXN");
    k.col("vSERV", TTipoCol::Numero).col("vBC", TTipoCol::Numero).col("vISS", TTipoCol::Numero);
    const TISSQNtot& s = nfe.Total.ISSQNtot;
    k.linha({numeroProjeto(s.vServ), numeroProjeto(s.vBC), numeroProjeto(s.vISS)});
    r.push_back(k.c);
  }
  {
    // One row per item. Discount and tax situation are text because their content changes form;
    // the other amounts stay numeric, and the project applies the display masks set by
    // AjustesProjetoDanfe.
    TConstrutorConexao k("CustomDadosProdutosCXN");
    k.col("CProd", TTipoCol::Texto, 60).col("cEAN", TTipoCol::Texto, 60).col("XProd", TTipoCol::Memo, 120);
    k.col("infAdProd", TTipoCol::Memo, 500).col("NCM", TTipoCol::Texto, 8).col("EXTIPI", TTipoCol::Texto, 8);
    k.col("genero", TTipoCol::Texto, 8).col("CFOP", TTipoCol::Texto, 4).col("UCom", TTipoCol::Texto, 6);
    k.col("QCom", TTipoCol::Numero).col("VUnCom", TTipoCol::Numero).col("VProd", TTipoCol::Numero);
    k.col("cEANTrib", TTipoCol::Texto, 60).col("UTrib", TTipoCol::Texto, 6).col("QTrib", TTipoCol::Numero);
    k.col("VUnTrib", TTipoCol::Numero).col("vFrete", TTipoCol::Numero).col("vSeg", TTipoCol::Numero);
    k.col("vDesc", TTipoCol::Texto, 16).col("ORIGEM", TTipoCol::Texto, 1).col("CST", TTipoCol::Texto, 2);
    k.col("VBC", TTipoCol::Numero).col("PICMS", TTipoCol::Numero).col("VICMS", TTipoCol::Numero);
    k.col("VIPI", TTipoCol::Numero).col("PIPI", TTipoCol::Numero);
    // The issuer's tax regime decides, for all items alike, whether the CSOSN or the CST fills the
    // "CST" column. AjustesProjetoDanfe makes the same test to change the column's heading, so
    // both must stay in step.
    const bool simples = nfe.Emit.CRT == TpcnCRT::crtSimplesNacional;
    for (int i = 0; i < nfe.Det.Count(); ++i) {
      const TDetCollectionItem& det = nfe.Det.Items(i);
      const TProd& p = det.Prod;
      const TICMS& icms = det.Imposto.ICMS;
      const TIPI& ipi = det.Imposto.IPI;
      // Gross value from price and quantity, used as the base of the discount percentage: 10 units
      // at 5.00 with a discount of 2.50 give 2.50 / 50.00 * 100 = 5%. A zero gross value would
      // divide by zero, so in that case the discount is shown as an amount.
      const double bruto = p.vUnCom * p.qCom.Real();
      QString desconto;
      if (c.ImprimirDescPorc && p.vDesc.DezMilesimos > 0 && bruto != 0)
        desconto = NotaUtil::FormatarFloat(p.vDesc.Real() / bruto * 100, QStringLiteral(",0.00")) + QLatin1Char('%');
      else
        desconto = NotaUtil::FormatarFloat(p.vDesc.Real(), QStringLiteral(",0.00"));
      QString cst;
      double vbc = 0, picms = 0, vicms = 0;
      if (simples) {
        cst = CSOSNIcmsToStr(icms.CSOSN);
        vbc = icms.vBC.Real(), picms = icms.pICMS.Real(), vicms = icms.vICMS.Real();
      } else {
        cst = icms.CST == TpcnCSTIcms::cstVazio ? QStringLiteral(" ") : CSTICMSToStr(icms.CST);
        // Only the situations listed show base, rate and tax. For the others the three stay zero
        // even if the note has values in those fields, so a new situation that should print them
        // must be added here.
        switch (icms.CST) {
          case TpcnCSTIcms::cst00:
          case TpcnCSTIcms::cst10:
          case TpcnCSTIcms::cst20:
          case TpcnCSTIcms::cst51:
          case TpcnCSTIcms::cst70:
          case TpcnCSTIcms::cst90:
          case TpcnCSTIcms::cstPart10:
          case TpcnCSTIcms::cstPart90:
          case TpcnCSTIcms::cstRep41:
            vbc = icms.vBC.Real(), picms = icms.pICMS.Real(), vicms = icms.vICMS.Real();
            break;
          default: break;
        }
      }
      // For any other IPI situation both value and rate are reported as zero, whatever the item
      // holds.
      const bool comIpi = ipi.CST == TpcnCstIpi::ipi00 || ipi.CST == TpcnCstIpi::ipi49 ||
                          ipi.CST == TpcnCstIpi::ipi50 || ipi.CST == TpcnCstIpi::ipi99;
      // The net total takes off the item's discount: 100.00 less 10.00 gives 90.00.
      // AjustesProjetoDanfe changes the heading under the same setting.
      const double vprod = c.ImprimirTotalLiquido ? p.vProd.Real() - p.vDesc.Real() : p.vProd.Real();
      // The "genero" column is always empty but keeps its place; removing its value would shift
      // every later one by a column.
      k.linha({p.cProd, p.cEAN, linhasPorPontoEVirgulaProjeto(p.xProd),
               linhasPorPontoEVirgulaProjeto(c.ImprimirDetalhamentoEspecifico ? detalhesEspecificosProjeto(det)
                                                                              : det.infAdProd),
               p.NCM, p.EXTIPI, QString(), p.CFOP, p.uCom, p.qCom.Real(), p.vUnCom, vprod, p.cEANTrib, p.uTrib,
               p.qTrib.Real(), p.vUnTrib, numeroProjeto(p.vFrete), numeroProjeto(p.vSeg), desconto,
               OrigToStr(icms.orig), cst, vbc, picms, vicms, comIpi ? ipi.vIPI.Real() : 0.0,
               comIpi ? ipi.pIPI.Real() : 0.0});
    }
    r.push_back(k.c);
  }
  {
    TConstrutorConexao k("CustomInformacoesAdicionaisCXN");
    k.col("OBS", TTipoCol::Memo, 6900).col("LinhasOBS", TTipoCol::Inteiro).col("OBSFisco", TTipoCol::Memo, 6900);
    // Unlike the product texts, the pieces are not trimmed here, so spaces after a ";" remain at
    // the start of the line.
    const QString obs = observacoesProjeto(nfe).split(QLatin1Char(';')).join(QLatin1Char('\n'));
    // The count is taken on the text after the line breaks are in. Without a measuring function it
    // is breaks plus one, ignoring wrapping: "a;b;" has two breaks and counts as 3. "OBSFisco"
    // stays empty because the tax authority's text is already part of "OBS".
    k.linha({obs, c.LinhasOBS ? c.LinhasOBS(obs) : int(obs.count(QLatin1Char('\n')) + 1), QString()});
    r.push_back(k.c);
  }
  // Built first but appended last, so code that goes by position finds the settings at the end of
  // the list.
  r.push_back(par.c);
  return r;
}

// --- adjustments of the project -------------------------------------------------------

namespace {

// Accumulates the changes in call order without merging them. One component may get several, even
// for the same property, so the order in which they are applied can matter.
struct TAjustesProjeto {
  std::vector<TAjusteProjeto> a;
  void mudar(const QString& pagina, const QString& componente, const char* propriedade, const QVariant& valor) {
    a.push_back({pagina, componente, QLatin1String(propriedade), valor});
  }
  // Numbered components: stem + each number.
  void numerados(const QString& pagina, const char* raiz, std::initializer_list<std::pair<int, int>> faixas,
                 const char* propriedade, const QVariant& valor) {
    // Both ends of a range are included: {{9, 12}, {17, 17}} with "DataText" gives DataText9 to
    // DataText12 and DataText17. A single number is written as a range of itself.
    for (const auto& [de, ate] : faixas)
      for (int n = de; n <= ate; ++n) mudar(pagina, QLatin1String(raiz) + QString::number(n), propriedade, valor);
  }
};

}  // namespace

// Lists the changes to make to the project's components, mostly where a setting differs from the
// value compared with here. A setting equal to that value adds nothing, so the project's own
// design then stands; the constants must be kept in line with the project. The two number formats
// and the two margins are always sent.
std::vector<TAjusteProjeto> AjustesProjetoDanfe(const TNFe& nfe, const TConfiguracaoProjetoDanfe& c) {
  TAjustesProjeto j;
  const QString danfe = QStringLiteral("GlobalDANFE");
  const QString oculto = QStringLiteral("Ocultar");
  // The heading changes together with the column's content: under this regime the products
  // connection delivers the CSOSN. The new text also gets a smaller font and a slight move down.
  if (nfe.Emit.CRT == TpcnCRT::crtSimplesNacional) {
    j.mudar(QStringLiteral("GlobalDadosProdutos"), QStringLiteral("Text1"), "Texto", QStringLiteral("CSOSN"));
    j.mudar(QStringLiteral("GlobalDadosProdutos"), QStringLiteral("Text1"), "AlturaFonte", 5);
    j.mudar(QStringLiteral("GlobalDadosProdutos"), QStringLiteral("Text1"), "Descer", 0.02);
  }
  if (c.TamanhoFonte_RazaoSocial != 12) j.mudar(danfe, QStringLiteral("DataText4"), "AlturaFonte", c.TamanhoFonte_RazaoSocial);
  // TVnlNFeDANFERave starts with 10 here, so this change is sent unless the caller sets 8.
  if (c.TamanhoFonte_ANTT != 8)
    j.mudar(QStringLiteral("GlobalTransportador"), QStringLiteral("DataText16"), "AlturaFonte", c.TamanhoFonte_ANTT);
  if (c.TamanhoFonte_DemaisCampos != 8) {
    const int t = c.TamanhoFonte_DemaisCampos;
    // The gaps in the ranges are deliberate in effect: a field whose number is left out, such as
    // DataText8 of the recipient page, keeps its own size.
    j.numerados(danfe, "DataText", {{9, 12}, {17, 17}}, "AlturaFonte", t);
    j.numerados(QStringLiteral("GlobalDestinatario"), "DataText", {{1, 7}, {9, 21}}, "AlturaFonte", t);
    j.numerados(QStringLiteral("GlobalFatura"), "DataText", {{1, 1}, {5, 5}, {7, 7}, {11, 11}}, "AlturaFonte", t);
    for (const char* f : {"Fatura_nFat", "Fatura_vOrig", "Fatura_vDesc", "Fatura_vLiq"})
      j.mudar(QStringLiteral("GlobalFatura"), QLatin1String(f), "AlturaFonte", t);
    j.numerados(QStringLiteral("GlobalCalculoImposto"), "DataText", {{1, 6}, {8, 9}, {14, 16}}, "AlturaFonte", t);
    j.numerados(QStringLiteral("GlobalTransportador"), "DataText", {{1, 12}, {14, 14}, {17, 17}}, "AlturaFonte", t);
    j.numerados(QStringLiteral("GlobalCalculoISSQN"), "DataText", {{8, 8}, {14, 16}}, "AlturaFonte", t);
    // Red needs both the cancelled status and the production environment; a cancellation in
    // homologation stays grey.
    const bool vermelho = nfe.procNFe.cStat == 101 && nfe.procNFe.tpAmb == TpcnTipoAmbiente::taProducao;
    j.mudar(danfe, QStringLiteral("DataText8"), "Cor", vermelho ? QStringLiteral("#ff0000") : QStringLiteral("#c0c0c0"));
  }
  // The picture gets a new position and size, and the listed fields of the same page are hidden
  // along with it. With an empty logo the picture itself is hidden further down.
  if (c.ExpandirLogoMarca) {
    j.mudar(danfe, QStringLiteral("Bitmap1"), "Topo", 0.06);
    j.mudar(danfe, QStringLiteral("Bitmap1"), "Largura", 3.19);
    j.mudar(danfe, QStringLiteral("Bitmap1"), "Altura", 1.11);
    j.numerados(danfe, "DataText", {{2, 2}, {4, 4}, {8, 8}, {15, 16}, {18, 18}, {20, 20}}, "Ocultar", true);
    j.mudar(danfe, QStringLiteral("DataMemo1"), "Ocultar", true);
  }
  // Hides the receipt's listed parts and the frames, captions and logo of the main page, leaving
  // the fields not listed to print. Bitmap1 may already have been resized above; hiding comes
  // after and does not undo that.
  if (c.FormularioContinuo) {
    const QString recibo = QStringLiteral("GlobalRecibo");
    j.mudar(recibo, QStringLiteral("DataText1"), "Ocultar", true);
    j.numerados(recibo, "Text", {{1, 3}}, "Ocultar", true);
    for (const char* n : {"Rectangle1", "HLine1", "HLine2", "VLine1", "VLine2"})
      j.mudar(recibo, QLatin1String(n), "Ocultar", true);
    j.numerados(danfe, "Rectangle", {{1, 7}}, "Ocultar", true);
    j.mudar(danfe, QStringLiteral("Square1"), "Ocultar", true);
    j.mudar(danfe, QStringLiteral("Bitmap1"), "Ocultar", true);
    j.numerados(danfe, "VLine", {{1, 4}}, "Ocultar", true);
    j.numerados(danfe, "Text", {{1, 13}}, "Ocultar", true);
    j.mudar(danfe, QStringLiteral("DataMemo1"), "Ocultar", true);
    j.numerados(danfe, "DataText", {{2, 4}, {8, 8}, {10, 10}, {12, 12}, {14, 16}, {18, 18}, {20, 20}}, "Ocultar", true);
  }
  // Goes with the settings connection, which gives these two types the contingency key data
  // instead of a protocol.
  if (contingenciaProjeto(nfe.Ide.tpEmis)) {
    j.mudar(danfe, QStringLiteral("DataText_DANFE1"), "Ocultar", true);
    j.mudar(danfe, QStringLiteral("DataText_DANFE2"), "Ocultar", true);
  }
  // DPEC is treated like the ordinary types here: its bar code is hidden although
  // ConexoesProjetoDanfe fills "Contigencia_ID" for it.
  if (nfe.Ide.tpEmis == TpcnTipoEmissao::teNormal || nfe.Ide.tpEmis == TpcnTipoEmissao::teSCAN ||
      nfe.Ide.tpEmis == TpcnTipoEmissao::teDPEC)
    j.mudar(danfe, QStringLiteral("BarCode_Contigencia"), "Ocultar", true);
  // The invoice connection can have a row without an invoice number, just to carry the payment
  // phrase. Hiding these components keeps the empty number and the amounts off the page in that
  // case.
  if (nfe.Cobr.Fat.nFat.isEmpty())
    for (const char* n : {"Fatura_nFat_C", "Fatura_nFat", "Fatura_vOrig_C", "Fatura_vOrig", "Fatura_vDesc_C",
                          "Fatura_vDesc", "Fatura_vLiq_C", "Fatura_vLiq"})
      j.mudar(QStringLiteral("GlobalFatura"), QLatin1String(n), "Ocultar", true);
  if (c.ImprimirTotalLiquido)
    j.mudar(QStringLiteral("GlobalDadosProdutos"), QStringLiteral("Text_vTotal"), "Texto", QStringLiteral("V.LÍQUIDO"));
  // Sent on every run. A mask given by the user wins over the number of decimals; with none, 3
  // decimals give "#,###0.000". The unit value below follows the same rule.
  j.mudar(QStringLiteral("CustomDadosProdutosCX"), QStringLiteral("CustomDadosProdutosCXQCom"), "FormatoExibicao",
          c.MascaraQCom.isEmpty() ? MascaraCasasProjeto(c.CasasQCom) : c.MascaraQCom);
  j.mudar(QStringLiteral("CustomDadosProdutosCX"), QStringLiteral("CustomDadosProdutosCXVUnCom"), "FormatoExibicao",
          c.MascaraVUnCom.isEmpty() ? MascaraCasasProjeto(c.CasasVUnCom) : c.MascaraVUnCom);
  // May repeat a change already made for the continuous form; the value is the same, so the result
  // does not change.
  if (c.Logo.isEmpty()) j.mudar(danfe, QStringLiteral("Bitmap1"), "Ocultar", true);
  if (c.EspessuraBorda != 1) {
    // On these nine pages one entry with "*Linhas" in place of a component name is sent, and the
    // runner has to give it a meaning.
    for (const char* pagina : {"GlobalRecibo", "GlobalDANFE", "GlobalDestinatario", "GlobalFatura",
                               "GlobalCalculoImposto", "GlobalTransportador", "GlobalDadosProdutos",
                               "GlobalCalculoISSQN", "GlobalDadosAdicionais"})
      j.mudar(QLatin1String(pagina), QStringLiteral("*Linhas"), "EspessuraLinha", c.EspessuraBorda);
    // Here the lines are named one by one, 32 of each kind on two pages, which makes 128 changes.
    // The range is fixed and does not check which lines a page has, so a runner must cope with
    // names it can't find.
    for (const char* pagina : {"DANFE1.Page1", "DANFE1.Page2"}) {
      j.numerados(QLatin1String(pagina), "VLine", {{1, 32}}, "EspessuraLinha", c.EspessuraBorda);
      j.numerados(QLatin1String(pagina), "HLine", {{1, 32}}, "EspessuraLinha", c.EspessuraBorda);
    }
  }
  // Dividing by 2.54 turns centimetres into inches: a margin of 2.54 becomes 1. The bottom margin
  // is sent for a text component and the top one for the region, both on the first page only.
  j.mudar(QStringLiteral("DANFE1.Page1"), QStringLiteral("DataText1"), "MargemInferior", c.MargemInferior / 2.54);
  j.mudar(QStringLiteral("DANFE1.Page1"), QStringLiteral("Region1"), "MargemSuperior", c.MargemSuperior / 2.54);
  return j.a;
}
