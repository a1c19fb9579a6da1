/*
 * Turns the portal page's plain text into the document model by walking forward through it once,
 * section by section. PaginaParaModelo swaps line ends for markers, cuts the remaining text at one
 * title after another and reads each cut with LerValor, which finds a value by the label before
 * it. The cuts must follow the page's order, because labels such as "CNPJ" and "UF" come back in
 * several sections. A title that is not found gives an empty cut and leaves the remaining text
 * whole for the next title. ConverterHtmlParaXml runs this on a fresh model and saves what the
 * writer makes of it.
 */
#include "nfe/regras/nfe_portal.h"

#include <QDate>
#include <QDir>
#include <QRegularExpression>
#include <QStringList>
#include <stdexcept>

#include "nfe/regras/nfe_codigos.h"
#include "nfe/regras/nfe_escrita.h"
#include "nfe/regras/nfe_modelo.h"

namespace NfePortal {

namespace {

// Just a to z are changed, one character for one, so a position found in the result is also valid
// in the original text. Accented letters keep their case: "Data de emissão" becomes "DATA DE
// EMISSãO", which does not match the title "EMISSÃO".
QString maiusculasAz(const QString& s) {
  QString r = s;
  for (QChar& c : r)
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 32);
  return r;
}

// Strips the punctuation of formatted numbers: "12.345.678/0001-95" gives "12345678000195". Text
// without digits gives an empty string.
QString digitosPortal(const QString& s) {
  QString r;
  for (const QChar c : s)
    if (c.isDigit()) r += c;
  return r;
}

// Letters stay, so a state registration written as a word such as "ISENTO" survives while dots,
// dashes and spaces go.
QString letrasEDigitosPortal(const QString& s) {
  QString r;
  for (const QChar c : s)
    if (c.isLetterOrNumber()) r += c;
  return r;
}

// The text before the label and the text from it on (the label absent:
// nothing before, the text unchanged).
void separarSecao(const QString& rotulo, QString& resto, QString& antes) {
  const qsizetype p = PosicaoRotulo(rotulo, resto);
  if (p < 0) {
    antes.clear();
    return;
  }
  // The title itself stays at the head of `resto`: cutting "A|&|EMITENTE|&|B" at "EMITENTE" leaves
  // "A|&|" in `antes` and "EMITENTE|&|B" in `resto`.
  antes = resto.left(p);
  resto = resto.mid(p);
}

// The text from the label on (folded search); unchanged when absent.
QString aPartirDe(const QString& texto, const QString& rotulo) {
  const qsizetype p = PosicaoRotulo(rotulo, texto);
  return p < 0 ? texto : texto.mid(p);
}

// The same, the letters' case kept.
QString aPartirDeExato(const QString& texto, const QString& rotulo) {
  const qsizetype p = texto.indexOf(rotulo);
  return p < 0 ? texto : texto.mid(p);
}

// The line at the start of the text, and the text moved past its marker.
QString proximaLinha(QString& texto) {
  const qsizetype p = texto.indexOf(kMarcaLinha);
  if (p < 0) {
    // Without a marker the rest counts as the last line and the text is emptied, so the loops that
    // eat lines come to an end.
    const QString linha = texto;
    texto.clear();
    return linha;
  }
  const QString linha = texto.left(p);
  texto = texto.mid(p + kMarcaLinha.size());
  return linha;
}

// Text that is not a number becomes a zero amount, with no error.
TMoeda moeda(const QString& texto) { return TMoeda::DeReal(TextoParaNumero(texto)); }

// The whole trimmed text must be a number that fits an int. "12 kg", an empty text or an
// overflowing value gives `padrao`.
int inteiro(const QString& texto, int padrao = 0) {
  bool ok = false;
  const int v = texto.trimmed().toInt(&ok);
  return ok ? v : padrao;
}

// Reads day, month and year from fixed places (0, 3 and 6), so "05/03/2011 14:20:00" gives 5 March
// 2011 at midnight and the time is dropped. Blank text gives a null date even when `rigorosa` is
// set; that flag makes only a filled-in but impossible date raise.
QDateTime data(const QString& texto, bool rigorosa) {
  const QString t = texto.trimmed();
  if (t.isEmpty()) return {};
  const QDate d(t.mid(6, 4).toInt(), t.mid(3, 2).toInt(), t.left(2).toInt());
  if (!d.isValid()) {
    if (rigorosa) throw std::invalid_argument("'" + t.toStdString() + "' is not a valid date");
    return {};
  }
  return QDateTime(d, QTime(0, 0));
}

// Passes the text through one of the code converters and keeps `atual` when the converter does not
// know it, so an absent or unlisted code leaves the model's present value in place.
template <class E>
E codigo(E (*conversao)(bool&, const QString&), const QString& texto, E atual) {
  bool ok = false;
  const E v = conversao(ok, texto.trimmed());
  return ok ? v : atual;
}

// The street and number of "Endereço": up to and after its first comma.
void lerEndereco(const QString& s, TEndereco& e) {
  const QString endereco = LerValor(s, QStringLiteral("Endereço"));
  const qsizetype virgula = endereco.indexOf(QLatin1Char(','));
  e.xLgr = virgula < 0 ? QString() : endereco.left(virgula).trimmed();
  // Ten characters are taken after the comma and then trimmed: "Rua A, 120 sala 3" gives street
  // "Rua A" and number "120 sala". Without a comma the street stays empty and the first ten
  // characters go to the number.
  e.nro = (virgula < 0 ? endereco.left(10) : endereco.mid(virgula + 1, 10)).trimmed();
}

// Postal code, municipality, phone, state and country, as both parties' details give them.
void lerLocalidade(const QString& s, TEndereco& e) {
  e.CEP = inteiro(digitosPortal(LerValor(s, QStringLiteral("CEP"))));
  // The municipality line holds code and name together. In "3550308 - São Paulo" the seven
  // characters next to the label are the code, and skipping nine passes the code and " -", leaving
  // the name after the trim.
  e.cMun = inteiro(LerValor(s, QStringLiteral("Município"), 7));
  e.xMun = LerValor(s, QStringLiteral("Município")).mid(9, 60).trimmed();
  e.fone = letrasEDigitosPortal(LerValor(s, QStringLiteral(" Fone/Fax")));
  e.UF = LerValor(s, QStringLiteral("UF"));
  // The country line works the same way with a four-digit code: "1058 - BRASIL" has its name at
  // position 7. A code that is not a number falls back to 1058.
  e.cPais = inteiro(LerValor(s, QStringLiteral("País"), 4), 1058);
  e.xPais = LerValor(s, QStringLiteral("País")).mid(7, 60).trimmed();
}

// Fills one item from its own slice of the page. PaginaParaModelo cuts the slices so that from the
// second item on each one opens with the line holding the item's number `k`.
void lerItem(QString t, int k, TDetCollectionItem& item) {
  TProd& p = item.Prod;
  p.nItem = k;
  // The number must stand alone on its line, between two markers, so digits inside other values do
  // not match. The description is the line right after it.
  const QString marca = kMarcaLinha + QString::number(k) + kMarcaLinha;
  const qsizetype m = t.indexOf(marca);
  if (m >= 0) {
    QString depois = t.mid(m + marca.size());
    p.xProd = proximaLinha(depois).trimmed();
  }
  // Quantity, unit and value follow the description in fixed places.
  QString pos = t.mid(7);
  // With a slice that opens "|&|12|&|", position 7 falls inside the second marker, which then no
  // longer matches. The first marker found is therefore the one that ends the description, for
  // numbers of one to three digits alike.
  QString campos[3];
  for (QString& c : campos) {
    const qsizetype a = pos.indexOf(kMarcaLinha);
    if (a < 0) break;
    pos = pos.mid(a + kMarcaLinha.size());
    // The closing marker is looked up but not consumed, since it is also the opening marker of the
    // next field. A missing field ends the loop and leaves the remaining entries empty.
    const qsizetype b = pos.indexOf(kMarcaLinha);
    c = (b < 0 ? pos : pos.left(b)).trimmed();
  }
  p.qCom = moeda(campos[0]);
  p.uCom = campos[1];
  p.vProd = moeda(campos[2]);

  p.cProd = LerValor(t, QStringLiteral("Código do Produto"));
  p.NCM = LerValor(t, QStringLiteral("Código NCM"));
  p.CFOP = LerValor(t, QStringLiteral("CFOP"));
  p.vFrete = moeda(LerValor(t, QStringLiteral("Valor Total do Frete")));
  p.cEAN = LerValor(t, QStringLiteral("Código EAN Comercial"));
  p.qCom = moeda(LerValor(t, QStringLiteral("Quantidade Comercial")));
  p.cEANTrib = LerValor(t, QStringLiteral("Código EAN Tributável"));
  p.uTrib = LerValor(t, QStringLiteral("Unidade Tributável"));
  p.qTrib = moeda(LerValor(t, QStringLiteral("Quantidade Tributável")));
  // Unit prices take the number as read, without the TMoeda conversion that the amounts go
  // through.
  p.vUnCom = TextoParaNumero(LerValor(t, QStringLiteral("Valor unitário de comercialização")));
  p.vUnTrib = TextoParaNumero(LerValor(t, QStringLiteral("Valor unitário de tributação")));
  p.vDesc = moeda(LerValor(t, QStringLiteral("Valor do Desconto")));
  p.vOutro = moeda(LerValor(t, QStringLiteral("Outras despesas acessórias")));

  // The chassis decides whether the item is a vehicle. Without one the vehicle group is not
  // touched.
  const QString chassi = LerValor(t, QStringLiteral("Chassi do veículo "));
  if (!chassi.isEmpty()) {
    TveicProd& v = p.veicProd;
    v.chassi = chassi;
    v.cCor = LerValor(t, QStringLiteral("Cor "));
    v.xCor = LerValor(t, QStringLiteral("Descrição da cor "));
    v.nSerie = LerValor(t, QStringLiteral("Serial (Série) "));
    v.tpComb = LerValor(t, QStringLiteral("Tipo de Combustível "));
    v.nMotor = LerValor(t, QStringLiteral("Número de Motor "));
    // For a vehicle both years are required: an absent label gives empty text, which fails the
    // conversion as well, and the exception ends the reading of the whole page.
    for (auto [ano, rotulo] : {std::pair{&v.anoMod, "Ano Modelo de Fabricação "}, std::pair{&v.anoFab, "Ano de Fabricação "}}) {
      const QString texto = LerValor(t, QString::fromUtf8(rotulo));
      bool ok = false;
      *ano = texto.toInt(&ok);
      if (!ok) throw std::invalid_argument("'" + texto.toStdString() + "' is not a valid integer value");
    }
  }

  TICMS& icms = item.Imposto.ICMS;
  icms.orig = codigo(StrToOrig, LerValor(t, QStringLiteral("Origem da Mercadoria"), 1), icms.orig);
  const QString cst = LerValor(t, QStringLiteral("Tributação do ICMS"), 3).trimmed();
  icms.CST = codigo(StrToCSTICMS, cst, icms.CST);
  // Moves to the tax block before the short labels are read, since "Base de Cálculo" or "Valor"
  // could match earlier text of the item. If "Modalidade" is absent, the whole slice is searched.
  QString m2 = aPartirDeExato(t, QStringLiteral("Modalidade"));
  // Tax code 70 is laid out with labels of its own, so it has a separate set of reads, including
  // the two reduction percentages.
  if (cst.contains(QLatin1String("70"))) {
    icms.pRedBC = moeda(LerValor(m2, QStringLiteral("Percentual Redução de BC do ICMS Normal")));
    icms.vBC = moeda(LerValor(m2, QStringLiteral("Base de Cálculo")));
    icms.pICMS = moeda(LerValor(m2, QStringLiteral("Alíquota")));
    // Plain "Valor" is too short to search for from the start of the block. Starting again at the
    // rate makes the first match the one that follows it.
    m2 = aPartirDe(m2, QStringLiteral("Alíquota"));
    icms.vICMS = moeda(LerValor(m2, QStringLiteral("Valor")));
    icms.pMVAST = moeda(LerValor(m2, QStringLiteral("Percentual da Margen de Valor Adicionado do ICMS ST")));
    icms.pRedBCST = moeda(LerValor(m2, QStringLiteral("Percentual da Redução de BC do ICMS ST")));
    icms.vBCST = moeda(LerValor(m2, QStringLiteral("Valor da BC do ICMS ST")));
    icms.pICMSST = moeda(LerValor(m2, QStringLiteral("Alíquota do Imposto do ICMS ST")));
    icms.vICMSST = moeda(LerValor(m2, QStringLiteral("Valor do ICMS ST")));
  } else {
    icms.vBC = moeda(LerValor(m2, QStringLiteral("Base de Cálculo do ICMS Normal")));
    icms.pICMS = moeda(LerValor(m2, QStringLiteral("Alíquota ICMS Normal")));
    m2 = aPartirDe(m2, QStringLiteral("Alíquota ICMS Normal"));
    icms.vICMS = moeda(LerValor(m2, QStringLiteral("Valor do ICMS Normal")));
    icms.vBCST = moeda(LerValor(m2, QStringLiteral("Base de Cálculo do ICMS ST")));
    icms.pICMSST = moeda(LerValor(m2, QStringLiteral("Alíquota do ICMS ST")));
    icms.vICMSST = moeda(LerValor(m2, QStringLiteral("Valor do ICMS ST")));
  }

  // The title carries its markers, so it matches only as a line of its own. LerValor then returns
  // the line after it, and a filled line there is taken as the sign that the item has an IPI
  // block.
  const QString ipiTitulo = kMarcaLinha + QStringLiteral("IMPOSTO SOBRE PRODUTOS INDUSTRIALIZADOS") + kMarcaLinha;
  if (!LerValor(t, ipiTitulo).isEmpty()) {
    // Reading starts at the title because "Base de Cálculo" and "Alíquota" also occur in the ICMS
    // part above it.
    const QString ti = aPartirDe(t, ipiTitulo);
    TIPI& ipi = item.Imposto.IPI;
    ipi.cEnq = LerValor(ti, QStringLiteral("Código de Enquadramento"));
    ipi.vBC = moeda(LerValor(ti, QStringLiteral("Base de Cálculo")));
    ipi.pIPI = moeda(LerValor(ti, QStringLiteral("Alíquota")));
    ipi.vIPI = moeda(LerValor(ti, QStringLiteral("Valor IPI")));
    ipi.CST = codigo(StrToCSTIPI, LerValor(ti, QStringLiteral("CST"), 2), ipi.CST);
  }
}

}  // namespace

QString RemoverTags(const QString& html) {
  QString t = html;
  for (;;) {
    const qsizetype a = t.indexOf(QLatin1Char('<'));
    if (a < 0) break;
    // The search for ">" starts at the "<", so a stray ">" earlier in the text is never paired
    // with it. Each pass shortens the text, which ends the loop.
    const qsizetype b = t.indexOf(QLatin1Char('>'), a);
    if (b < 0) break;
    t.remove(a, b - a + 1);
  }
  return t;
}

QString TextoDaPagina(const QString& html) {
  // The body's text only.
  static const QRegularExpression corpo(QStringLiteral("<body[^>]*>(.*)</body>"),
                                        QRegularExpression::CaseInsensitiveOption |
                                            QRegularExpression::DotMatchesEverythingOption);
  // The match is greedy and reaches the last closing body tag. A page without a body is taken
  // whole.
  const QRegularExpressionMatch m = corpo.match(html);
  QString t = RemoverTags(m.hasMatch() ? m.captured(1) : html);
  // No other entity is handled: "&amp;" stays in the text as it is written.
  t.remove(QStringLiteral("&nbsp;"), Qt::CaseInsensitive);
  // CR LF comes first among the alternatives so that the pair counts as one break and not two.
  QStringList linhas = t.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
  QStringList ficam;
  for (qsizetype i = 0; i < linhas.size(); ++i) {
    const QString& l = linhas[i];
    const bool descartar = l.trimmed().isEmpty() || l.contains(QLatin1String("function")) ||
                           l.contains(QLatin1String("document")) || l.contains(QLatin1Char('{')) ||
                           l.contains(QLatin1Char('}'));
    // Keeping a blank last line puts a CR LF after the line before it. That becomes the marker
    // LerValor needs to find the end of the last value.
    if (!descartar || i == linhas.size() - 1) ficam << l;
  }
  return ficam.join(QStringLiteral("\r\n"));
}

qsizetype PosicaoRotulo(const QString& rotulo, const QString& texto) {
  const QString r = rotulo.trimmed();
  // An empty search text would match at position 0, so it is treated as absent instead.
  if (r.isEmpty()) return -1;
  return maiusculasAz(texto).indexOf(maiusculasAz(r));
}

// The first occurrence of the label wins, so callers narrow the text to one section first. In
// "CFOP5102|&|" the label ends at position 4 and the marker stands at 8, which gives "5102". With
// a length the marker is not looked for, and the cut can run past the end of the line.
QString LerValor(const QString& texto, const QString& rotulo, int tamanho) {
  const qsizetype p = PosicaoRotulo(rotulo, texto);
  if (p < 0) return QString();
  const qsizetype q = p + rotulo.trimmed().size();
  if (tamanho > 0) return texto.mid(q, tamanho).trimmed();
  const qsizetype fim = texto.indexOf(kMarcaLinha, q);
  // A line without its closing marker reads as empty, even when text follows the label.
  return fim < 0 ? QString() : texto.mid(q, fim - q).trimmed();
}

double TextoParaNumero(const QString& texto) {
  QString t = texto.trimmed();
  // Dots must go before the comma turns into one, or the decimal point would be removed too:
  // "1.234,56" becomes "1234,56" and then 1234.56. It also means that "12.50" reads as 1250.
  t.remove(QLatin1Char('.'));
  t.replace(QLatin1Char(','), QLatin1Char('.'));
  bool ok = false;
  const double v = t.toDouble(&ok);
  return ok ? v : 0;
}

void PaginaParaModelo(const QString& pagina, TNFe& nfe) {
  QString r = pagina;
  // From here on no CR LF is left in the text and each line end is a marker, which all the reads
  // below rely on.
  r.replace(QStringLiteral("\r\n"), kMarcaLinha);
  QString s;

  // The page header.
  separarSecao(QStringLiteral("Dados da NF-e"), r, s);
  const QString chave = digitosPortal(LerValor(s, QStringLiteral("Chave de acesso")));
  nfe.infNFe.ID = chave;
  nfe.Ide.nNF = inteiro(digitosPortal(LerValor(s, QStringLiteral("Número NF-e"))));
  nfe.procNFe.chNFe = chave;
  // Kept for later, as the page version decides how the items are read.
  const QString versao = LerValor(s, QStringLiteral("Versão"));
  // The eight digits before the check digit of the 44-digit access key are the note's random code.
  // As an int it loses its leading zeros.
  nfe.Ide.cNF = inteiro(chave.mid(35, 8));

  // The note.
  separarSecao(QStringLiteral("EMITENTE"), r, s);
  // A date that is filled in but invalid stops the reading here, while a blank one leaves the
  // emission date null.
  nfe.Ide.dEmi = data(LerValor(s, QStringLiteral("Data de emissão")), true);
  nfe.Total.ICMSTot.vNF = moeda(LerValor(s, QStringLiteral("Valor Total da Nota Fiscal")));
  // Model and series come from the key and not from labels: "55" at position 20 and "001" at 22
  // give model 55 and series 1.
  nfe.Ide.modelo = inteiro(chave.mid(20, 2));
  nfe.Ide.serie = inteiro(chave.mid(22, 3));

  // Issuer and recipient summaries.
  separarSecao(QStringLiteral("DESTINATÁRIO"), r, s);
  // Issuer and recipient use the same labels, so each party is read from its own cut.
  nfe.Emit.CNPJCPF = digitosPortal(LerValor(s, QStringLiteral("CNPJ")));
  nfe.Emit.xNome = LerValor(s, QStringLiteral("Nome/Razão Social"));
  nfe.Emit.IE = letrasEDigitosPortal(LerValor(s, QStringLiteral("Inscrição Estadual")));
  nfe.Emit.EnderEmit.UF = LerValor(s, QStringLiteral("UF"));
  separarSecao(QStringLiteral("EMISSÃO"), r, s);
  nfe.Dest.CNPJCPF = digitosPortal(LerValor(s, QStringLiteral("CNPJ")));
  nfe.Dest.xNome = LerValor(s, QStringLiteral("Nome/Razão Social"));
  nfe.Dest.IE = letrasEDigitosPortal(LerValor(s, QStringLiteral("Inscrição Estadual")));
  nfe.Dest.EnderDest.UF = LerValor(s, QStringLiteral("UF"));

  // The emission.
  separarSecao(QStringLiteral("Dados do Emitente"), r, s);
  TIde& ide = nfe.Ide;
  // Length 1 takes just the character next to the label: "Finalidade1 - NF-e normal" gives "1".
  ide.procEmi = codigo(StrToProcEmi, LerValor(s, QStringLiteral("Processo"), 1), ide.procEmi);
  ide.verProc = LerValor(s, QStringLiteral("Versão do Processo"));
  ide.tpEmis = codigo(StrToTpEmis, LerValor(s, QStringLiteral("Tipo de Emissão"), 1), ide.tpEmis);
  ide.finNFe = codigo(StrToFinNFe, LerValor(s, QStringLiteral("Finalidade"), 1), ide.finNFe);
  ide.natOp = LerValor(s, QStringLiteral("Natureza da Operação"));
  ide.tpNF = codigo(StrToTpNF, LerValor(s, QStringLiteral("Tipo da Operação"), 1), ide.tpNF);
  ide.indPag = codigo(StrToIndPag, LerValor(s, QStringLiteral("Forma de Pagamento"), 1), ide.indPag);
  nfe.procNFe.digVal = LerValor(s, QStringLiteral("Digest Value da NF-e"));
  nfe.procNFe.nProt = LerValor(s, QStringLiteral("Protocolo"));
  // Unlike the emission date, a bad date here is left null and does not raise.
  nfe.procNFe.dhRecbto = data(LerValor(s, QStringLiteral("Data/Hora")), false);

  // The issuer's details.
  separarSecao(QStringLiteral("Dados do destinatário"), r, s);
  // The details replace the name, tax number, registration and state that the summary gave, with
  // empty text too where a label is absent.
  TEmit& e = nfe.Emit;
  e.xNome = LerValor(s, QStringLiteral("Nome / Razão Social"));
  e.xFant = LerValor(s, QStringLiteral("Nome Fantasia"));
  e.CNPJCPF = digitosPortal(LerValor(s, QStringLiteral("CNPJ")));
  lerEndereco(s, e.EnderEmit);
  e.EnderEmit.xBairro = LerValor(s, QStringLiteral("Bairro/Distrito"));
  lerLocalidade(s, e.EnderEmit);
  // The first two digits of a municipality code are its state's code: 3550308 gives 35.
  ide.cUF = inteiro(LerValor(s, QStringLiteral("Município"), 2));
  e.IE = letrasEDigitosPortal(LerValor(s, QStringLiteral("Inscrição Estadual")));
  // No length is given, so the line must hold nothing but the number; anything else gives 0.
  ide.cMunFG = inteiro(LerValor(s, QStringLiteral("Município da Ocorrência do Fato Gerador do ICMS")));

  // The recipient's details.
  separarSecao(QStringLiteral("Dados dos Produtos e Serviços"), r, s);
  TDest& d = nfe.Dest;
  d.xNome = LerValor(s, QStringLiteral("Nome / Razão social"));
  d.CNPJCPF = digitosPortal(LerValor(s, QStringLiteral("CNPJ/CPF")));
  d.CNPJCPF = digitosPortal(LerValor(s, QStringLiteral("CNPJ")));
  lerEndereco(s, d.EnderDest);
  d.EnderDest.xBairro = LerValor(s, QStringLiteral("Bairro / Distrito"));
  lerLocalidade(s, d.EnderDest);
  d.IE = letrasEDigitosPortal(LerValor(s, QStringLiteral("Inscrição estadual")));

  // Items and totals.
  QString produtos = r, p;
  // The cut is made on a copy, because `r` is searched again for the transport title further down.
  separarSecao(QStringLiteral("Dados do Transporte"), produtos, p);
  QString ultimo;
  if (versao.trimmed() == QLatin1String("2.00")) {
    // Skips a fixed opening of 87 characters. A shorter section leaves nothing, and so no items.
    QString itens = p.mid(87);
    int quantos = 0;
    // An item begins with a line holding just its number. Counting those lines first tells the
    // loop below which item is the last, the one with no following number to stop at.
    for (int n = 1; n <= 990; ++n)
      if (itens.contains(kMarcaLinha + QString::number(n) + kMarcaLinha)) ++quantos;
    for (int k = 1; k <= quantos; ++k) {
      QString t;
      if (k < quantos) {
        // The slice ends where the next number's line begins, and that line stays at the head of
        // `itens`, where lerItem expects it.
        const qsizetype seguinte = itens.indexOf(kMarcaLinha + QString::number(k + 1) + kMarcaLinha);
        t = seguinte < 0 ? itens : itens.left(seguinte);
        if (seguinte >= 0) itens = itens.mid(seguinte);
      } else {
        t = itens;
      }
      lerItem(t, k, nfe.Det.Add());
      // The last slice runs on to the transport title, so it also contains the totals that follow
      // the items. They are looked up in it below.
      ultimo = t;
    }
  }
  const QString totais = aPartirDeExato(ultimo, QStringLiteral("Totais"));
  const bool v2 = versao.trimmed() == QLatin1String("2.00");
  TICMSTot& tot = nfe.Total.ICMSTot;
  // Labels are matched by first occurrence, and "Base de Cálculo ICMS" also opens "Base de Cálculo
  // ICMS ST", so the plain total has to come before the ST one on the page.
  const std::pair<TMoeda*, QString> valores[] = {
      {&tot.vBC, QStringLiteral("Base de Cálculo ICMS")},
      {&tot.vICMS, QStringLiteral("Valor do ICMS")},
      {&tot.vBCST, QStringLiteral("Base de Cálculo ICMS ST")},
      {&tot.vST, QStringLiteral("Valor ICMS Substituição")},
      {&tot.vProd, v2 ? QStringLiteral("Valor Total dos Produtos") : QStringLiteral("Valor dos Produtos")},
      {&tot.vFrete, QStringLiteral("Valor do Frete")},
      {&tot.vSeg, QStringLiteral("Valor do Seguro")},
      {&tot.vOutro, QStringLiteral("Outras Despesas Acessórias")},
      {&tot.vIPI, QStringLiteral("Valor do IPI")},
      {&tot.vNF, QStringLiteral("Valor Total da NFe")},
      {&tot.vDesc, v2 ? QStringLiteral("Valor Total dos Descontos") : QStringLiteral("Valor dos Descontos")},
      {&tot.vII, QStringLiteral("Valor do II")},
      {&tot.vPIS, QStringLiteral("Valor do PIS")},
      {&tot.vCOFINS, QStringLiteral("Valor da COFINS")}};
  for (const auto& [campo, rotulo] : valores) *campo = moeda(LerValor(totais, rotulo));

  // Transport.
  r = aPartirDe(r, QStringLiteral("Dados do Transporte"));
  // Transport, billing and observations are each cut from a fresh copy, so `r` keeps starting at
  // the transport title.
  QString copia = r;
  separarSecao(QStringLiteral("Dados de Cobrança"), copia, s);
  TTransp& tr = nfe.Transp;
  tr.modFrete = codigo(StrToModFrete, LerValor(s, QStringLiteral("Modalidade do Frete"), 1), tr.modFrete);
  tr.Transporta.CNPJCPF = digitosPortal(LerValor(s, QStringLiteral("CNPJ")));
  tr.Transporta.xNome = LerValor(s, QStringLiteral("Razão Social / Nome"));
  tr.Transporta.IE = LerValor(s, QStringLiteral("Inscrição Estadual"));
  tr.Transporta.xEnder = LerValor(s, QStringLiteral("Endereço Completo"));
  tr.Transporta.xMun = LerValor(s, QStringLiteral("Município"));
  tr.Transporta.UF = LerValor(s, QStringLiteral("UF"));
  tr.veicTransp.placa = LerValor(s, QStringLiteral("Placa"));
  tr.veicTransp.UF = LerValor(s, QStringLiteral("UF"));
  // The volumes title decides whether an entry is added, and one entry at most is read.
  if (PosicaoRotulo(QStringLiteral("VOLUMES"), s) >= 0) {
    TVolCollectionItem& v = tr.Vol.Add();
    v.qVol = inteiro(LerValor(s, QStringLiteral("Quantidade")));
    v.esp = LerValor(s, QStringLiteral("Espécie"));
    v.marca = LerValor(s, QStringLiteral("Marca"));
    v.nVol = LerValor(s, QStringLiteral("Numeração"));
    v.pesoL = moeda(LerValor(s, QStringLiteral("Peso Líquido")));
    v.pesoB = moeda(LerValor(s, QStringLiteral("Peso Bruto")));
  }

  // Billing.
  const bool semCobranca = s.trimmed().isEmpty();
  // The copy starts again from `r`, so this cut runs from the transport title to the additional
  // information, with the billing in between.
  copia = r;
  separarSecao(QStringLiteral("Informações Adicionais"), copia, s);
  const QString adicionais = aPartirDe(r, QStringLiteral("Informações Adicionais"));
  // The flag was taken from the transport cut before `s` was reused: that cut is empty when the
  // billing title is absent.
  if (!semCobranca) {
    TCobr& c = nfe.Cobr;
    c.Fat.nFat = LerValor(s, QStringLiteral("Número"));
    c.Fat.vOrig = moeda(LerValor(s, QStringLiteral("Valor Original")));
    c.Fat.vDesc = moeda(LerValor(s, QStringLiteral("Valor Desconto")));
    c.Fat.vLiq = moeda(LerValor(s, QStringLiteral("Valor Líquido")));
    const qsizetype dup = PosicaoRotulo(QStringLiteral("DUPLICATAS"), s);
    if (dup >= 0) {
      // Thirteen is the ten letters of "DUPLICATAS" plus the three characters of a marker. The
      // column headings are then passed by finding "VALOR" and skipping its five letters and four
      // more characters.
      QString linhas = s.mid(dup + 13);
      const qsizetype valor = PosicaoRotulo(QStringLiteral("VALOR"), linhas);
      linhas = valor < 0 ? QString() : linhas.mid(valor + 9);
      // Each duplicate takes three lines: number, due date and amount. A leftover of four
      // characters or fewer, such as a bare marker, is not read as another one.
      while (linhas.size() > 4) {
        TDupCollectionItem& du = c.Dup.Add();
        du.nDup = proximaLinha(linhas).trimmed();
        du.dVenc = data(proximaLinha(linhas), false);
        du.vDup = moeda(proximaLinha(linhas));
      }
    }
  }

  // Additional information.
  const QString fisco = QStringLiteral("INFORMAÇÕES COMPLEMENTARES DE INTERESSE DO FISCO");
  const QString contribuinte = QStringLiteral("INFORMAÇÕES COMPLEMENTARES DE INTERESSE DO CONTRIBUINTE");
  // `salto` counts from the start of the title and is its length plus four: 48 + 4 = 52 and 55 + 4
  // = 59. Changing a title means changing its number. The end marker is searched after the skip,
  // so the marker that closes the title line is not taken for the end of the text.
  auto informacao = [&adicionais](const QString& titulo, int salto) {
    const qsizetype p0 = PosicaoRotulo(titulo, adicionais);
    if (p0 < 0) return QString();
    const qsizetype fim = adicionais.indexOf(kMarcaLinha, p0 + salto);
    return fim < 0 ? QString() : adicionais.mid(p0 + salto, fim - p0 - salto);
  };
  nfe.InfAdic.infAdFisco = informacao(fisco, 52);
  nfe.InfAdic.infCpl = informacao(contribuinte, 59);

  // The taxpayer's observations.
  QString obs;
  copia = r;
  separarSecao(QStringLiteral("Dados de Nota Fiscal Avulsa"), copia, obs);
  const qsizetype o = PosicaoRotulo(QStringLiteral("OBSERVAÇÕES DO CONTRIBUINTE"), obs);
  if (o >= 0) {
    // Thirty is the 27 letters and spaces of the title plus a marker; "TEXTO" is then passed with
    // its five letters and four more characters.
    QString b = obs.mid(o + 30);
    const qsizetype texto = PosicaoRotulo(QStringLiteral("TEXTO"), b);
    b = texto < 0 ? QString() : b.mid(texto + 9);
    while (b.size() > 4) {
      // Lines come in pairs, the field's name and then its text, so the two reads must keep this
      // order.
      TObservacao& ob = nfe.InfAdic.obsCont.Add();
      ob.xCampo = proximaLinha(b);
      ob.xTexto = proximaLinha(b);
    }
  }
}

QString ConverterHtmlParaXml(const QString& pagina, const QString& pastaPrograma) {
  TNFe nfe;
  PaginaParaModelo(pagina, nfe);
  TNFeW escrita(nfe);
  escrita.schema = TpcnSchema::TsPL005c;
  // The writer's alerts do not stop the file: it holds what the page gave.
  escrita.GerarXml();
  const QString pasta = pastaPrograma + QStringLiteral("/txt");
  // The result is not looked at: a folder that could not be made shows up as a failed save below.
  QDir().mkpath(pasta);
  // Taking 44 characters from the right gives the access key alone, without any prefix the ID may
  // carry.
  const QString arquivo = pasta + QLatin1Char('/') + nfe.infNFe.ID.right(44) + QStringLiteral("-nfe.xml");
  if (!escrita.Gerador.SalvarArquivo(arquivo))
    throw std::runtime_error("não foi possível gravar " + arquivo.toStdString());
  return arquivo;
}

}  // namespace NfePortal
