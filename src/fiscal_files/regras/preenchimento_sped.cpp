/*
 * Holds the SPED rules that need no database: tax amounts per item, code choices, the block 0
 * registers and the settling of ICMS and ICMS-ST. Item taxes are worked out in double and become
 * TMoeda, in ten-thousandths, through ValorSped. TCadastrosSped writes a block 0 record the first
 * time its key appears and skips it afterwards. SomarAnalitico gathers whole cents, and the two
 * Apurar functions derive balances from totals passed to them, so they belong after the documents
 * are added up.
 */
#include "fiscal_files/regras/preenchimento_sped.h"

#include "fiscal_files/sped/bloco_e.h"

#include <cmath>

#include "fiscal_files/sped/bloco_0.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"

TMoeda ValorSped(double valor) {
  // nearbyint rounds halves to even in the default rounding mode.
  return TMoeda::DeDezMilesimos(qint64(std::nearbyint(valor * 10000.0)));
}

// Nothing is rounded until the results are returned. Rates and reductions are percentages, but Mva
// is a fraction: 0.4 adds 40%.
ImpostosSped ImpostosItemSped(const LinhaImpostoSped& l, double importacao, double totalDocumento, bool icmsRetido) {
  double base = 0, aliquota = 0;
  if (importacao > 0) {
    const double liquido = totalDocumento - importacao;
    const double parte = liquido != 0 ? (l.Total + l.Ipi) / liquido * 100.0 : 0;
    // The item takes its share of the import amount, and the base is then raised to contain its
    // own ICMS. With Total 1000, no IPI or reduction, importacao 200, totalDocumento 1200 and a
    // rate of 20, the sum is 1200 and the base 1200 / 80 * 100 = 1500, whose tax of 300 leaves
    // 1200. A rate of 100 or more skips the raise, which would divide by zero or turn negative.
    const double semGrossUp = l.Total + l.Ipi + importacao * parte / 100.0 - l.Total * l.ReducaoBase / 100.0;
    base = l.Icms < 100 ? semGrossUp / (100.0 - l.Icms) * 100.0 : semGrossUp;
    aliquota = l.Icms;
  } else if (l.Icms > 0) {
    base = l.Total - l.Total * l.ReducaoBase / 100.0;
    aliquota = l.Icms;
  }
  const double icms = base * aliquota / 100.0;
  double baseSt = 0, st = 0;
  if (l.IcmsSt > 0) {
    baseSt = l.Total + l.Total * l.Mva - l.Total * l.ReducaoSt / 100.0;
    st = l.IcmsSt * baseSt / 100.0;
    // Without reductions, Total 1000, Mva 0.4 and both rates 18 give 1400 * 18% = 252; less the
    // item's own 180, 72 remains.
    if (icmsRetido && st > 0) st -= icms;
  }
  return {ValorSped(base), ValorSped(aliquota), ValorSped(icms), ValorSped(baseSt),
          ValorSped(l.IcmsSt > 0 ? l.IcmsSt : 0), ValorSped(st)};
}

// Groups before the last get their own sum plus a share of acrescimo in proportion to Total; the
// last gets what remains, so the parts add up to the document to the cent. For 100.00 with
// acrescimo 10 and Totals 30 and 60 alone, the first is 33.33 and the last 66.67.
std::vector<TMoeda> ValoresOperacaoSped(TMoeda valorDocumento, double acrescimo,
                                        const std::vector<GrupoOperacaoSped>& grupos) {
  std::vector<TMoeda> r;
  if (grupos.empty()) return r;
  double somaTotais = 0;
  for (const GrupoOperacaoSped& g : grupos) somaTotais += g.Total;
  qint64 centavosUsados = 0;
  for (std::size_t i = 0; i + 1 < grupos.size(); ++i) {
    const GrupoOperacaoSped& g = grupos[i];
    const double parte = somaTotais != 0 ? acrescimo * g.Total / somaTotais : 0;
    const double valor = RotinasNumero::Arredonda2(g.Total + g.Ipi + g.Frete + g.IcmsSt + parte);
    const qint64 centavos = qint64(std::llround(valor * 100.0));
    centavosUsados += centavos;
    r.push_back(TMoeda::DeDezMilesimos(centavos * 100));
  }
  const qint64 documento = qint64(std::llround(valorDocumento.Real() * 100.0));
  r.push_back(TMoeda::DeDezMilesimos((documento - centavosUsados) * 100));
  return r;
}

// The text must match exactly; another one, or an empty one, counts as goods for resale.
int TipoItemSped(const QString& tipoProduto) {
  static const std::pair<const char*, TTipoItem> kTipos[] = {{"Matéria Prima", tiMateriaPrima},
                                                             {"Produto", tiProdutoAcabado},
                                                             {"Consumo", tiMaterialConsumo},
                                                             {"Serviço", tiServicos},
                                                             {"Locação", tiOutras}};
  for (const auto& [tipo, codigo] : kTipos)
    if (tipoProduto == QString::fromUtf8(tipo)) return codigo;
  return tiMercadoriaRevenda;
}

bool TipoComClienteSped(const QString& tipo) {
  static const QStringList kTiposCliente = {"1", "5", "6", "A", "U", "P", "L", "H", "0", "7"};
  return kTiposCliente.contains(tipo.trimmed());
}

// Kind C joins kinds 1 and 0: "15" becomes "15C", while "5" stays as it is.
QString TiposDocumentosSped(const QString& tipos) {
  if (tipos.contains(QLatin1Char('C'))) return tipos;
  return tipos.contains(QLatin1Char('1')) || tipos.contains(QLatin1Char('0')) ? tipos + QLatin1Char('C') : tipos;
}

int IndPgtoDosTitulosSped(int quantidadeTitulos, const QString& tipoPrimeiro) {
  if (quantidadeTitulos >= 2) return 1;
  return quantidadeTitulos == 1 && tipoPrimeiro.trimmed() == QLatin1String("2") ? 1 : 0;
}

// The document's nature is used when the line's has no digits. "5.102" gives "5102"; passing
// through a number drops zeros at the left.
QString CfopSped(const QString& naturezaLinha, const QString& naturezaDocumento) {
  QString d = RotinasTexto::SoNumeros(naturezaLinha);
  if (d.isEmpty()) d = RotinasTexto::SoNumeros(naturezaDocumento);
  return d.isEmpty() ? QString() : QString::number(d.toLongLong());
}

// The coupon number stands in when the invoice number is missing or zero. Number 123 and item 45
// give "NF000000123 -> ITEM 45".
QString DescricaoItemSped(const QString& nf, const QString& cupom, const QString& codigo) {
  const qint64 numero = RotinasTexto::SoNumeros(nf).toLongLong();
  const qint64 usado = numero != 0 ? numero : RotinasTexto::SoNumeros(cupom).toLongLong();
  return QStringLiteral("NF%1 -> ITEM %2").arg(usado, 9, 10, QLatin1Char('0')).arg(codigo);
}

QString TCadastrosSped::CodPart(const QString& nome) const {
  const auto i = participantes_.constFind(nome.trimmed());
  return i == participantes_.constEnd() ? QStringLiteral("-1") : QString::number(*i + 1);
}

QString TCadastrosSped::AdicionarParticipante(const ParticipanteSped& p, QStringList& criticas) {
  const QString nome = p.Nome.trimmed();
  if (participantes_.contains(nome)) return CodPart(nome);
  // The size before the insertion is the new entry's position, and CodPart adds one, so the first
  // participant is "1". The name must be in the map before CodPart is called below, or the code
  // would be "-1".
  participantes_.insert(nome, int(participantes_.size()));
  TRegistro0150& r = bloco0_->NovoRegistro0150();
  r.COD_PART = CodPart(nome);
  r.NOME = nome;
  r.COD_PAIS = p.CodigoPais.trimmed().isEmpty() ? QStringLiteral("1058") : p.CodigoPais.trimmed();
  r.CNPJ = RotinasTexto::SoNumeros(p.Cnpj).trimmed();
  r.CPF = RotinasTexto::SoNumeros(p.Cpf).trimmed();
  r.IE = RotinasTexto::SoNumeros(p.InscricaoEstadual).trimmed();
  r.COD_MUN = p.CodigoMunicipio;
  r.END = p.Endereco.trimmed();
  r.NUM = p.Numero.trimmed();
  r.COMPL = p.Complemento.trimmed();
  r.BAIRRO = p.Bairro.trimmed();
  if (!r.CNPJ.isEmpty() && !r.CPF.isEmpty())
    criticas << nome + QStringLiteral(" - Registro com CPF(") + r.CPF + QStringLiteral(") e CNPJ(") + r.CNPJ +
                    QStringLiteral(") preeenchido ");
  return r.COD_PART;
}

void TCadastrosSped::AdicionarItem(const ItemSped& item) {
  if (itens_.contains(item.Codigo)) return;
  itens_.insert(item.Codigo);
  TRegistro0200& r = bloco0_->NovoRegistro0200();
  r.COD_ITEM = item.Codigo;
  r.DESCR_ITEM = item.Descricao.trimmed();
  r.COD_BARRA = item.CodigoBarras;
  r.UNID_INV = item.CodigoUnidade;
  r.TIPO_ITEM = TipoItemSped(item.TipoProduto);
  r.COD_ZIZ = item.Ncm.left(2);
  r.ALIQ_ICMS = ValorSped(item.Icms);
  r.COD_NCM = item.Ncm;
  r.EX_IPI = item.ExIpi;
  if (!item.CodigoAnp.trimmed().isEmpty()) bloco0_->NovoRegistro0206().COD_COMB = item.CodigoAnp.trimmed();
  // Units are told apart by their text, so a second item in the same unit stops here and adds no
  // second 0190.
  if (unidades_.contains(item.Unidade)) return;
  unidades_.insert(item.Unidade);
  TRegistro0190& u = bloco0_->NovoRegistro0190();
  u.UNID = item.CodigoUnidade;
  u.DESCR = item.Unidade;
}

void TCadastrosSped::AdicionarNatureza(const QString& cfop, const QString& descricao) {
  if (cfop.isEmpty() || naturezas_.contains(cfop)) return;
  naturezas_.insert(cfop);
  TRegistro0400& r = bloco0_->NovoRegistro0400();
  r.COD_NAT = cfop;
  r.DESCR_NAT = descricao;
}

// The line's cfop decides where the ICMS goes, the document's nature where the ICMS-ST goes. The
// nature is compared whole, so it must come as four plain digits: "1.411" would match neither
// list.
void AcumuladoresSped::SomarAnalitico(const QString& cfop, const QString& naturezaDocumento, const TMoeda& icms,
                                      const TMoeda& icmsSt) {
  // Halves away from zero, on the exact ten-thousandths.
  const auto centavos = [](const TMoeda& m) { return (m.DezMilesimos + (m.DezMilesimos < 0 ? -50 : 50)) / 100; };
  const QChar primeiro = cfop.isEmpty() ? QChar() : cfop.at(0);
  if (primeiro == QLatin1Char('1') || primeiro == QLatin1Char('2') || primeiro == QLatin1Char('3'))
    IcmsEntradas += centavos(icms);
  else if (primeiro == QLatin1Char('5') || primeiro == QLatin1Char('6') || primeiro == QLatin1Char('7'))
    IcmsSaidas += centavos(icms);
  static const QStringList kDevolucoes = {"1410", "1411", "1414", "1415", "1660", "1661", "1662",
                                          "2410", "2411", "2414", "2415", "2660", "2661", "2662"};
  static const QStringList kRessarcimentos = {"1603", "2603"};
  if (kDevolucoes.contains(naturezaDocumento))
    StDevolvido += centavos(icmsSt);
  else if (kRessarcimentos.contains(naturezaDocumento))
    StRessarcido += centavos(icmsSt);
}

// Adjustments, reversals, the previous credit, deductions and DEB_ESP must already be in `e`, as
// they enter the result. The returned amount includes DEB_ESP, which VL_ICMS_RECOLHER leaves out.
TMoeda ApurarIcmsSped(TRegistroE110& e, TMoeda debitos, TMoeda creditos) {
  e.VL_TOT_DEBITOS = debitos;
  e.VL_TOT_CREDITOS = creditos;
  const qint64 saldo =
      e.VL_TOT_DEBITOS.DezMilesimos + e.VL_AJ_DEBITOS.DezMilesimos + e.VL_TOT_AJ_DEBITOS.DezMilesimos +
      e.VL_ESTORNOS_CRED.DezMilesimos -
      (e.VL_TOT_CREDITOS.DezMilesimos + e.VL_AJ_CREDITOS.DezMilesimos + e.VL_TOT_AJ_CREDITOS.DezMilesimos +
       e.VL_ESTORNOS_DEB.DezMilesimos + e.VL_SLD_CREDOR_ANT.DezMilesimos);
  if (saldo >= 0) {
    // A debit balance drops the fraction below a cent: 1234567 ten-thousandths become 1234500, or
    // 123.45. A credit balance keeps it.
    e.VL_SLD_APURADO = TMoeda::DeDezMilesimos(saldo / 100 * 100);
    e.VL_SLD_CREDOR_TRANSPORTAR = TMoeda();
  } else {
    e.VL_SLD_APURADO = TMoeda();
    e.VL_SLD_CREDOR_TRANSPORTAR = TMoeda::DeDezMilesimos(-saldo);
  }
  e.VL_ICMS_RECOLHER = TMoeda::DeDezMilesimos(e.VL_SLD_APURADO.DezMilesimos - e.VL_TOT_DED.DezMilesimos);
  return TMoeda::DeDezMilesimos(e.VL_ICMS_RECOLHER.DezMilesimos + e.DEB_ESP.DezMilesimos);
}

// Incoming ICMS-ST counts as credit and outgoing as debit; the previous credit, adjustments and
// deductions must already be in `e`. The movement flag is 1 even when the amounts are zero.
void ApurarIcmsStSped(TRegistroE210& e, TMoeda devolvido, TMoeda ressarcido, TMoeda entradas, TMoeda saidas) {
  e.IND_MOV_ST = 1;
  e.VL_DEVOL_ST = devolvido;
  e.VL_RESSARC_ST = ressarcido;
  e.VL_OUT_CRED_ST = entradas;
  e.VL_RETENCAO_ST = saidas;
  const qint64 saldo = e.VL_RETENCAO_ST.DezMilesimos + e.VL_OUT_DEB_ST.DezMilesimos + e.VL_AJ_DEBITOS_ST.DezMilesimos -
                       (e.VL_SLD_CRED_ANT_ST.DezMilesimos + e.VL_DEVOL_ST.DezMilesimos + e.VL_RESSARC_ST.DezMilesimos +
                        e.VL_OUT_CRED_ST.DezMilesimos + e.VL_AJ_CREDITOS_ST.DezMilesimos);
  e.VL_SLD_DEV_ANT_ST = TMoeda::DeDezMilesimos(saldo >= 0 ? saldo : 0);
  e.VL_ICMS_RECOL_ST = TMoeda::DeDezMilesimos(e.VL_SLD_DEV_ANT_ST.DezMilesimos - e.VL_DEDUCOES_ST.DezMilesimos);
  // Here the credit is the side cut to whole cents: a saldo of -1234567 carries 1234500 forward.
  e.VL_SLD_CRED_ST_TRANSPORTAR = TMoeda::DeDezMilesimos(saldo >= 0 ? 0 : -saldo / 100 * 100);
}

// The first character alone decides, so "10" reads as "1"; an empty text or an unlisted character
// gives Sefaz.
TOrigemProcesso OrigemProcessoSped(const QString& texto) {
  const QString t = texto.trimmed();
  if (t.isEmpty()) return TOrigemProcesso::Sefaz;
  switch (t.at(0).unicode()) {
    case '1': return TOrigemProcesso::JusticaFederal;
    case '2': return TOrigemProcesso::JusticaEstadual;
    case '3': return TOrigemProcesso::Secex;
    case '9': return TOrigemProcesso::Outros;
    default: return TOrigemProcesso::Sefaz;
  }
}
