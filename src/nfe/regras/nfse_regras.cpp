/*
 * Holds the rules behind issuing an NFS-e: it picks the mode, city and tables from plain text,
 * keeps the settings in an INI file, names blank fields, and writes and reads the XML exchanged.
 * For a web service request, AgruparItensNfse folds the items of a document into one service, the
 * form MontarEnviarLoteRps takes; MontarConsultarLoteRps then asks by protocol, and
 * TagRespostaNfse pulls single values out of an answer. Both requests are built in a TDocNfse that
 * lives only for the call. The padding helpers at the end serve the fixed-width files instead.
 */
#include "nfe/regras/nfse_regras.h"

#include <QRegularExpression>
#include <QSettings>
#include <libxml/tree.h>
#include <libxml/xmlsave.h>
#include <memory>

#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"

namespace {

// One checked field: whether it is blank, and the label to show if so. The label is a string
// literal, not owned, and carries its own comma.
struct TPiecaNfse {
  bool vazio;
  const char* texto;
};

// Labels come out in table order, each with its comma, so blank Cnpj and UF give "Cnpj,UF,". An
// empty result means nothing in the table is missing.
QString juntarFaltasNfse(std::initializer_list<TPiecaNfse> pecas) {
  QString r;
  for (const TPiecaNfse& p : pecas)
    if (p.vazio) r += QString::fromUtf8(p.texto);
  return r;
}

// A field holding only spaces counts as missing.
bool vazioNfse(const QString& s) { return s.trimmed().isEmpty(); }

// A libxml2 document built element by element.
struct TDocNfse {
  // The document owns every node hung under it, and the destructor frees them together, so node
  // pointers must not outlive this object. It must not be copied either, since both copies would
  // free the same tree.
  xmlDocPtr doc = xmlNewDoc(BAD_CAST "1.0");
  ~TDocNfse() { xmlFreeDoc(doc); }
  // xmlNewNs only declares the namespace, here without a prefix; xmlSetNs is what puts the root in
  // it. Filho and Valor then pass on the parent's `ns`, so the whole tree shares it. Raiz
  // therefore has to run before any child is added.
  xmlNodePtr Raiz(const char* nome) {
    xmlNodePtr r = xmlNewDocNode(doc, nullptr, BAD_CAST nome, nullptr);
    xmlDocSetRootElement(doc, r);
    xmlSetNs(r, xmlNewNs(r, BAD_CAST NamespaceAbrasf().toUtf8().constData(), nullptr));
    return r;
  }
  static xmlNodePtr Filho(xmlNodePtr pai, const char* nome) { return xmlNewChild(pai, pai->ns, BAD_CAST nome, nullptr); }
  // xmlNewTextChild escapes the value.
  static xmlNodePtr Valor(xmlNodePtr pai, const char* nome, const QString& valor) {
    // The temporary from toUtf8() lasts until the call returns, and libxml2 keeps its own copy of
    // the text. An empty value still writes its element, so a caller that wants none must skip the
    // call.
    return xmlNewTextChild(pai, pai->ns, BAD_CAST nome, BAD_CAST valor.toUtf8().constData());
  }
  // Dumping from the root node instead of the document leaves out the XML declaration. The output
  // is indented (last argument 1).
  QString Texto(xmlNodePtr raiz) const {
    xmlBufferPtr buffer = xmlBufferCreate();
    xmlNodeDump(buffer, doc, raiz, 0, 1);
    // The text is copied into the QString here, before the buffer that holds it is freed.
    const QString r = QString::fromUtf8(reinterpret_cast<const char*>(xmlBufferContent(buffer)), xmlBufferLength(buffer));
    xmlBufferFree(buffer);
    return r;
  }
};

QString digitosNfse(const QString& texto) { return RotinasTexto::SoNumeros(texto).trimmed(); }

}  // namespace

// The code is compared as text after trimming. Any other code, an empty one included, goes to the
// web service.
TModoNfse ModoNfsePorCodigo(const QString& codigoIbge) {
  const QString c = codigoIbge.trimmed();
  if (c == QLatin1String("1302603")) return TModoNfse::Manaus;
  if (c == QLatin1String("2930709")) return TModoNfse::SimoesFilho;
  return TModoNfse::WebService;
}

// MANAUS and SALVADOR must match exactly, capitals included. Only the last test ignores case, and
// only for a to z: "Simoes Filho" matches, while "Simões Filho" does not, because the accented
// letter is left as it is.
TCidadeNfse CidadeNfse(const QString& cidade) {
  if (cidade == QLatin1String("MANAUS")) return TCidadeNfse::Manaus;
  if (cidade == QLatin1String("SALVADOR")) return TCidadeNfse::Salvador;
  QString ascii = cidade;
  for (QChar& c : ascii)
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 32);
  if (ascii == QLatin1String("SIMOES FILHO")) return TCidadeNfse::SimoesFilho;
  return TCidadeNfse::Nenhuma;
}

// The letters are looked for anywhere in the number, not just at its start, and "OS" is tested
// first, so a number containing both gets the `os` tables. Everything else, an empty number
// included, falls to the sales tables.
TTabelasNfse TabelasNfse(const QString& numeroDocumento) {
  if (numeroDocumento.contains(QLatin1String("OS"))) return {QStringLiteral("os"), QStringLiteral("osdet")};
  if (numeroDocumento.contains(QLatin1String("OP"))) return {QStringLiteral("producao"), QStringLiteral("produtos")};
  return {QStringLiteral("venda"), QStringLiteral("vendadet")};
}

// Compares the first two characters, case included; a shorter number matches none of the prefixes.
bool DocumentoDeFornecedorNfse(const QString& numeroDocumento) {
  static const QStringList prefixos{QStringLiteral("DF"), QStringLiteral("CP"), QStringLiteral("EI"),
                                    QStringLiteral("FR")};
  return prefixos.contains(numeroDocumento.left(2));
}

// Reading and writing both get their section here, so they meet in the same one. Blankness is
// judged on the trimmed name, but a name that is not blank is used exactly as given.
QString SecaoConfNfse(const QString& empresa) {
  return empresa.trimmed().isEmpty() ? QStringLiteral("monoempresa") : empresa;
}

// A missing file or key reads as empty text rather than an error. Only the waiting time has a
// default here, "3", which also replaces a blank stored value. The key names must stay the same as
// in GravarConfNfse.
TConfNfse LerConfNfse(const QString& arquivo, const QString& empresa) {
  QSettings ini(arquivo, QSettings::IniFormat);
  ini.beginGroup(SecaoConfNfse(empresa));
  TConfNfse c;
  c.NomeCertificado = ini.value(QStringLiteral("NomeCertificado")).toString();
  c.Ambiente = int(RotinasNumero::TextoParaInteiro(ini.value(QStringLiteral("Ambiente")).toString()));
  c.TempoEspera = ini.value(QStringLiteral("tempoespera")).toString();
  if (c.TempoEspera.trimmed().isEmpty()) c.TempoEspera = QStringLiteral("3");
  c.TipoRps = int(RotinasNumero::TextoParaInteiro(ini.value(QStringLiteral("tiporps")).toString()));
  c.CaminhoFramework = ini.value(QStringLiteral("caminhoframework")).toString();
  return c;
}

bool GravarConfNfse(const QString& arquivo, const QString& empresa, const TConfNfse& conf) {
  QSettings ini(arquivo, QSettings::IniFormat);
  ini.beginGroup(SecaoConfNfse(empresa));
  ini.setValue(QStringLiteral("NomeCertificado"), conf.NomeCertificado);
  ini.setValue(QStringLiteral("Ambiente"), QString::number(conf.Ambiente));
  ini.setValue(QStringLiteral("tempoespera"), conf.TempoEspera);
  ini.setValue(QStringLiteral("tiporps"), QString::number(conf.TipoRps));
  ini.setValue(QStringLiteral("caminhoframework"), conf.CaminhoFramework);
  ini.endGroup();
  // Without this, the values would be written later, and the status below would not yet show a
  // failed write.
  ini.sync();
  return ini.status() == QSettings::NoError;
}

// Every field listed has to be filled. With only the CNAE and the postal code blank the result is
// "Código CNAE,Cep,".
QString FaltasEmitenteNfse(const TEmitenteNfse& e) {
  return juntarFaltasNfse({{vazioNfse(e.Cnpj), "Cnpj,"},
                           {vazioNfse(e.Im), "Inscrição Municipal,"},
                           {vazioNfse(e.Cnae), "Código CNAE,"},
                           {vazioNfse(e.Logradouro), "Endereço,"},
                           {vazioNfse(e.Numero), "Número,"},
                           {vazioNfse(e.Razao), "Razão social,"},
                           {vazioNfse(e.Bairro), "Bairro,"},
                           {vazioNfse(e.Fantasia), "Nome Fantasia,"},
                           {vazioNfse(e.CodCidade), "Código da Cidade,"},
                           {vazioNfse(e.Cidade), "Cidade,"},
                           {vazioNfse(e.Fone), "Telefone,"},
                           {vazioNfse(e.Cep), "Cep,"},
                           {vazioNfse(e.Uf), "UF,"}});
}

// Cnpj and Cpf are not in this table, so an empty result says nothing about them.
QString FaltasDestinatarioNfse(const TDestinatarioNfse& d) {
  return juntarFaltasNfse({{vazioNfse(d.Endereco), "Endereço,"},
                           {vazioNfse(d.Numero), "Número,"},
                           {vazioNfse(d.RazaoSocial), "Razão social,"},
                           {vazioNfse(d.Bairro), "Bairro,"},
                           {vazioNfse(d.Fantasia), "Nome Fantasia,"},
                           {vazioNfse(d.CodigoCidade), "Código da Cidade,"},
                           {vazioNfse(d.Cidade), "Cidade,"},
                           {vazioNfse(d.Telefone), "Telefone,"},
                           {vazioNfse(d.Cep), "Cep,"},
                           {vazioNfse(d.Uf), "UF,"},
                           {vazioNfse(d.InscricaoMunicipal), "Inscrição Municipal,"},
                           {vazioNfse(d.Email), "Email,"}});
}

// The rate as a percentage; "2.5" and "2,5" both give 2.5.
double TItemNfse::Aliquota() const { return RotinasNumero::TextoParaValor(QString(Iss).replace(QLatin1Char('.'), QLatin1Char(','))); }

// Folds items sharing service code and rate into one. False with `divergentes` empty means there
// were no items, and `servico` is untouched; false with codes in it means they could not be
// merged, and `servico` then holds partial sums that must not be used.
bool AgruparItensNfse(const QList<TItemNfse>& itens, TItemNfse& servico, QString& divergentes) {
  divergentes.clear();
  if (itens.isEmpty()) return false;
  servico = itens.first();
  servico.VlDesconto = 0;
  // The deduction is summed as an amount, since unit discounts cannot be added across quantities.
  // Two units at 1.00 off and three at 2.00 off give 2 + 6 = 8; over the 5 units that is 1.60
  // each, and 5 x 1.60 is 8 again.
  double deducao = itens.first().Deducao();
  QStringList outros;
  // The detailed description is preferred, and the short one stands in when it is blank.
  QStringList descricoes{itens.first().Detalhada.trimmed().isEmpty() ? itens.first().Descricao.trimmed()
                                                                     : itens.first().Detalhada.trimmed()};
  for (qsizetype i = 1; i < itens.size(); ++i) {
    const TItemNfse& it = itens[i];
    // A blank rate and a stored "0" are kept apart, because MontarEnviarLoteRps fills the tax
    // fields differently for them. The 1.0 is added because qFuzzyCompare does not work reliably
    // against zero.
    const bool mesmaAliquota = it.Iss.trimmed().isEmpty() == servico.Iss.trimmed().isEmpty() &&
                               qFuzzyCompare(1.0 + it.Aliquota(), 1.0 + servico.Aliquota());
    if (it.CodigoServico.trimmed() != servico.CodigoServico.trimmed() || !mesmaAliquota) {
      // The loop goes on after a mismatch, so that every differing item is named and not just the
      // first.
      outros << it.Codigo.trimmed();
      continue;
    }
    servico.Total += it.Total;
    servico.Qtde += it.Qtde;
    deducao += it.Deducao();
    descricoes << (it.Detalhada.trimmed().isEmpty() ? it.Descricao.trimmed() : it.Detalhada.trimmed());
  }
  if (!outros.isEmpty()) {
    // The first item's code leads, as it is the one the others were compared with. If only C
    // differs among A, B and C, the text is "A, C"; B matched and is left out.
    divergentes = (QStringList{itens.first().Codigo.trimmed()} + outros).join(QStringLiteral(", "));
    return false;
  }
  servico.Detalhada = descricoes.join(QStringLiteral(" - "));
  // One unit of the whole: the deduction stays exact.
  servico.VlDesconto = servico.Qtde > 0 ? deducao / servico.Qtde : deducao;
  // With no positive quantity the unit discount above is the whole deduction, so a quantity of 1
  // makes their product come out right.
  if (servico.Qtde <= 0) servico.Qtde = 1;
  return true;
}

QString NamespaceAbrasf() { return QStringLiteral("http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd"); }

// FormatFloat "0.00" (or "0.0000") with the decimal comma turned into a point.
QString ValorNfse(double valor) { return RotinasNumero::TextoSimples(valor, 2).replace(QLatin1Char(','), QLatin1Char('.')); }
// Four places because the rate arrives as a fraction: 2.5 percent is 0.025 and is written
// "0.0250", which two places could not hold.
QString AliquotaNfse(double aliquota) {
  return RotinasNumero::TextoSimples(aliquota, 4).replace(QLatin1Char(','), QLatin1Char('.'));
}

// Each call appends its element, so the order of the calls is the order in the XML. Exactly one
// Rps is written, whatever QuantidadeRps says, so the caller has to pass a matching count.
QString MontarEnviarLoteRps(const TLoteRps& l) {
  TDocNfse d;
  xmlNodePtr raiz = d.Raiz("EnviarLoteRpsEnvio");
  xmlNodePtr lote = TDocNfse::Filho(raiz, "LoteRps");
  // BAD_CAST is a plain cast macro and applies to the result of the whole chain, the constData()
  // pointer, not to the string in parentheses.
  xmlNewProp(lote, BAD_CAST "id", BAD_CAST(QStringLiteral("lote") + l.NumeroLote).toUtf8().constData());
  TDocNfse::Valor(lote, "NumeroLote", l.NumeroLote);
  TDocNfse::Valor(lote, "Cnpj", digitosNfse(l.Emitente.Cnpj));
  TDocNfse::Valor(lote, "InscricaoMunicipal", l.Emitente.Im);
  TDocNfse::Valor(lote, "QuantidadeRps", QString::number(l.QuantidadeRps));
  xmlNodePtr rps = TDocNfse::Filho(TDocNfse::Filho(lote, "ListaRps"), "Rps");
  xmlNodePtr inf = TDocNfse::Filho(rps, "InfRps");
  xmlNewProp(inf, BAD_CAST "id", BAD_CAST(QStringLiteral("rps") + l.NumeroRps).toUtf8().constData());
  xmlNodePtr ident = TDocNfse::Filho(inf, "IdentificacaoRps");
  TDocNfse::Valor(ident, "Numero", l.NumeroRps);
  TDocNfse::Valor(ident, "Serie", QStringLiteral("1"));
  TDocNfse::Valor(ident, "Tipo", QStringLiteral("1"));
  TDocNfse::Valor(inf, "DataEmissao", l.Emissao.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
  const TItemNfse& s = l.Servico;
  // A blank rate writes "0" for tax, base and rate. A stored "0" counts as a rate: the base is
  // then the full total and the tax "0.00", though NaturezaOperacao is "3" in both cases.
  const bool comIss = !s.Iss.trimmed().isEmpty();
  TDocNfse::Valor(inf, "NaturezaOperacao", s.Aliquota() > 0 ? QStringLiteral("1") : QStringLiteral("3"));
  TDocNfse::Valor(inf, "OptanteSimplesNacional", l.SimplesNacional ? QStringLiteral("1") : QStringLiteral("2"));
  TDocNfse::Valor(inf, "IncentivadorCultural", QStringLiteral("2"));
  TDocNfse::Valor(inf, "Status", QStringLiteral("1"));
  xmlNodePtr servico = TDocNfse::Filho(inf, "Servico");
  xmlNodePtr valores = TDocNfse::Filho(servico, "Valores");
  const QString zero = QStringLiteral("0");
  TDocNfse::Valor(valores, "ValorServicos", ValorNfse(s.Total));
  TDocNfse::Valor(valores, "ValorDeducoes", ValorNfse(s.Deducao()));
  for (const char* t : {"ValorPis", "ValorCofins", "ValorIr", "ValorCsll"}) TDocNfse::Valor(valores, t, zero);
  TDocNfse::Valor(valores, "IssRetido", QStringLiteral("2"));
  // The rate is a percentage: 200.00 at 5 gives "10.00" here, and the Aliquota element below gets
  // the fraction, "0.0500".
  TDocNfse::Valor(valores, "ValorIss", comIss ? ValorNfse(s.Total * s.Aliquota() / 100) : zero);
  TDocNfse::Valor(valores, "ValorIssRetido", zero);
  TDocNfse::Valor(valores, "OutrasRetencoes", zero);
  TDocNfse::Valor(valores, "BaseCalculo", comIss ? ValorNfse(s.Total) : zero);
  TDocNfse::Valor(valores, "Aliquota", comIss ? AliquotaNfse(s.Aliquota() / 100) : zero);
  TDocNfse::Valor(valores, "ValorLiquidoNfse", ValorNfse(s.Total));
  TDocNfse::Valor(valores, "DescontoIncondicionado", zero);
  TDocNfse::Valor(valores, "DescontoCondicionado", zero);
  TDocNfse::Valor(servico, "ItemListaServico", s.CodigoServico.trimmed());
  TDocNfse::Valor(servico, "CodigoCnae", l.Emitente.Cnae);
  TDocNfse::Valor(servico, "Discriminacao", s.Detalhada);
  TDocNfse::Valor(servico, "CodigoMunicipio", l.Destinatario.CodigoCidade);
  xmlNodePtr prestador = TDocNfse::Filho(inf, "Prestador");
  TDocNfse::Valor(prestador, "Cnpj", digitosNfse(l.Emitente.Cnpj));
  TDocNfse::Valor(prestador, "InscricaoMunicipal", l.Emitente.Im);
  const TDestinatarioNfse& t = l.Destinatario;
  xmlNodePtr tomador = TDocNfse::Filho(inf, "Tomador");
  xmlNodePtr idTomador = TDocNfse::Filho(tomador, "IdentificacaoTomador");
  xmlNodePtr cpfCnpj = TDocNfse::Filho(idTomador, "CpfCnpj");
  // A CNPJ takes precedence over a CPF, exactly one of the two elements is written, and the
  // municipal registration goes only with a CNPJ.
  const bool comCnpj = !t.Cnpj.isEmpty();
  if (comCnpj)
    TDocNfse::Valor(cpfCnpj, "Cnpj", digitosNfse(t.Cnpj));
  else
    TDocNfse::Valor(cpfCnpj, "Cpf", digitosNfse(t.Cpf));
  if (comCnpj) TDocNfse::Valor(idTomador, "InscricaoMunicipal", t.InscricaoMunicipal);
  TDocNfse::Valor(tomador, "RazaoSocial", t.RazaoSocial);
  xmlNodePtr endereco = TDocNfse::Filho(tomador, "Endereco");
  TDocNfse::Valor(endereco, "Endereco", t.Endereco);
  TDocNfse::Valor(endereco, "Numero", t.Numero);
  TDocNfse::Valor(endereco, "Bairro", t.Bairro);
  TDocNfse::Valor(endereco, "CodigoMunicipio", t.CodigoCidade);
  TDocNfse::Valor(endereco, "Uf", t.Uf);
  TDocNfse::Valor(endereco, "Cep", digitosNfse(t.Cep));
  xmlNodePtr contato = TDocNfse::Filho(tomador, "Contato");
  TDocNfse::Valor(contato, "Telefone", t.Telefone);
  TDocNfse::Valor(contato, "Email", t.Email);
  return d.Texto(raiz);
}

QString MontarConsultarLoteRps(const QString& cnpj, const QString& inscricaoMunicipal, const QString& protocolo) {
  TDocNfse d;
  xmlNodePtr raiz = d.Raiz("ConsultarLoteRpsEnvio");
  xmlNodePtr prestador = TDocNfse::Filho(raiz, "Prestador");
  // A blank CNPJ leaves the element out altogether instead of sending it empty.
  if (!cnpj.trimmed().isEmpty()) TDocNfse::Valor(prestador, "Cnpj", digitosNfse(cnpj));
  TDocNfse::Valor(prestador, "InscricaoMunicipal", inscricaoMunicipal);
  TDocNfse::Valor(raiz, "Protocolo", protocolo.trimmed());
  return d.Texto(raiz);
}

// Returns the content of the first element with this name, under any namespace prefix or none. The
// name must be followed by white space or the closing bracket, so asking for Numero does not stop
// at NumeroLote. The capture is lazy, ending at the first closing tag of that name, and may span
// several lines.
QString TagRespostaNfse(const QString& xml, const QString& tag) {
  const QRegularExpression re(
      QStringLiteral("<(?:[\\w.-]+:)?%1(?:\\s[^>]*)?>(.*?)</(?:[\\w.-]+:)?%1\\s*>").arg(QRegularExpression::escape(tag)),
      QRegularExpression::DotMatchesEverythingOption);
  const QRegularExpressionMatch m = re.match(xml);
  // A missing element and an empty one both give an empty string, so the caller cannot tell them
  // apart.
  if (!m.hasMatch()) return {};
  QString v = m.captured(1);
  // One level of escaping is undone, which makes XML carried as text inside an answer readable.
  // The ampersand has to come last: decoded first, an escaped "&lt;" would go on to become a bare
  // "<".
  v.replace(QLatin1String("&lt;"), QLatin1String("<"))
      .replace(QLatin1String("&gt;"), QLatin1String(">"))
      .replace(QLatin1String("&quot;"), QLatin1String("\""))
      .replace(QLatin1String("&apos;"), QLatin1String("'"))
      .replace(QLatin1String("&amp;"), QLatin1String("&"));
  return v;
}

// Trims before measuring, so stray blanks do not use up width: " 123" at width 8 gives "00000123",
// and empty text gives all zeros. Longer text is kept whole.
QString ZerosNfse(const QString& texto, int largura) {
  const QString t = texto.trimmed();
  return RotinasTexto::RepeteTexto(QStringLiteral("0"), largura - int(t.size())) + t;
}

// Like ZerosNfse, this pads but does not cut: leftJustified returns longer text whole.
QString BrancosNfse(const QString& texto, int largura) { return texto.trimmed().leftJustified(largura, QLatin1Char(' ')); }

// The amount in hundredths without separators: 1234.5 becomes "1.234,50", then "123450", then
// zeros on the left up to the width.
QString CentavosNfse(double valor, int largura) {
  return ZerosNfse(RotinasTexto::SoNumeros(RotinasNumero::TextoAgrupado(valor, 2, 15)), largura);
}
