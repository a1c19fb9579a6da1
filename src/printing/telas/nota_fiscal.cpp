/*
 * Turns one invoice row and its item and service lines into positioned print fields, for two
 * report classes that share the placing helpers of the first anonymous namespace. In both, Monta
 * reads the database and calls ConfigNota, which builds the bands, the text map m_valores and the
 * row table m_dados. PrepararPaginas then hands these to m_motor and PintarFolha paints a prepared
 * page, so the calls must come in that order. Hooks on the bands count pages in m_pagina and
 * decide which masks show. The first class lets the engine break pages; the second builds each
 * page as one full-height row.
 */
#include "printing/telas/nota_fiscal.h"

#include <QPainter>
#include <algorithm>

#include "platform/banco.h"
#include "platform/folha_relatorio.h"
#include "printing/dados/nota_fiscal_dados.h"
#include "printing/telas/campos_nota.h"
#include "shared/dados/configuracao.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

namespace {

const QString kMascaraNf = QStringLiteral("XXXXXXXXXXXX");
// Height of the narrow item columns and of the ICMS mask; the wider ones take kAlturaCampoNota.
constexpr int kAlturaColunaNf = 12;

// A datum of the invoice row: the print field, the `impnf` column, the
// layout prefix and whether it is an amount.
struct CampoImpNf {
  const char* nome;
  const char* coluna;
  const char* prefixo;
  bool valor = false;
};

// The prefix is completed with Left, Top and Width to form the layout keys, so "Sai" reads
// SaiLeft, SaiTop and SaiWidth.
const CampoImpNf kCabecalhoNf[] = {
    {"QrSaida", "saida", "Sai"},         {"QrEntrada", "entrada", "Ent"},    {"QrNatureza", "natureza", "Nat"},
    {"QrCFOP", "cfop", "CFO"},           {"QrCliente", "cliente", "Cli"},    {"QrCpfCgc", "cpfcgc", "CPF"},
    {"QrEmissao", "emissao", "Emt"},     {"QrEndereco", "endereco", "End"},  {"QrBairro", "bairro", "Bai"},
    {"QrCep", "cep", "CEP"},             {"QrMunicipio", "municipio", "Mun"}, {"QrFoneFax", "fonefax", "Fax"},
    {"QrUF", "uf", "UF"},                {"QrInscricaoEstadual", "inscricaoestadual", "Ins"},
};

// The eleven item columns: print field, layout prefix, alignment.
struct ColunaItemNf {
  const char* nome;
  const char* prefixo;
  Qt::Alignment alinhamento;
};
// The order is a contract: both ConfigNota methods push the row values in this sequence, and the
// services form addresses the fiscal classification as index 7. A column moved here must move in
// those places too.
const ColunaItemNf kColunasItemNf[11] = {
    {"QrCodigo", "CCD", Qt::AlignLeft},      {"QrDescricao", "CDE", Qt::AlignLeft},
    {"QrTributaria", "CST", Qt::AlignLeft},  {"QrUnidade", "CUN", Qt::AlignLeft},
    {"QrQtde", "CQT", Qt::AlignRight},       {"QrPrecoVenda", "CUT", Qt::AlignRight},
    {"QrPrecoTotal", "CVT", Qt::AlignRight}, {"QrClassificacaoFiscal", "CF", Qt::AlignRight},
    {"QrIcms", "CIC", Qt::AlignRight},       {"QrIPIP", "IPIP", Qt::AlignRight},
    {"QrIpiValor", "IPIV", Qt::AlignRight}};

// The ten totals in the order of their masks `Ast1` to `Ast10`.
const CampoImpNf kTotaisNf[10] = {
    {"QrBaseIcms", "baseicms", "Bic", true},         {"QrValorIcms", "valoricms", "Icm", true},
    {"QrBaseIcmsSubs", "baseicmssubs", "BIS", true}, {"QrValorIcmsSubs", "valoricmssubs", "VIS", true},
    {"QrValorProdutos", "valorprodutos", "VLP", true}, {"QrValorFrete", "valorfrete", "VLF", true},
    {"QrValorSeguro", "valorseguro", "VLS", true},   {"QrOutrasDespesas", "outrasdespesas", "OUT", true},
    {"QrValorIpi", "valoripi", "IPI", true},         {"QrValorTotal", "valortotal", "VLT", true},
};

const CampoImpNf kTransporteNf[] = {
    {"QrTransNome", "transnome", "TNM"},   {"QrFrete", "frete", "TEM"},         {"QrPlaca", "placa", "TPL"},
    {"QrUF1", "uf1", "TUA"},               {"QrTRansCgc", "transcgc", "TCG"},   {"QrTransEnd", "transend", "TEN"},
    {"QrTransMun", "transmun", "TMN"},     {"QrUF2", "uf2", "TUB"},             {"QrTransInsc", "transinsc", "TIN"},
    {"QrQuantidade", "transqtde", "TQT"},  {"QrEspecie", "transespecie", "TES"}, {"QrMarca", "transmarca", "TMA"},
    {"QrNumero", "transnumero", "TNU"},    {"QrPesoBruto", "transpesobruto", "TPB"},
    {"QrPesoLiquido", "transpesoliquido", "TPS"},
};

// The masks and the fields they cover; the ISS box's are `Qrx1` to `Qrx4`.
const char* const kCobertosNf[14] = {"QrBaseIcms",   "QrValorIcms",     "QrBaseIcmsSubs", "QrValorIcmsSubs",
                                     "QrValorProdutos", "QrValorFrete", "QrValorSeguro",  "QrOutrasDespesas",
                                     "QrValorIpi",   "QrValorTotal",    "QrAliqIss",      "QrBaseIss",
                                     "QrIss",        "QrTotalServico"};
// Maps a position in kCobertosNf to its mask: 0 to 9 give Ast1 to Ast10, and 10 to 13 give Qrx1 to
// Qrx4, so 12 gives Qrx3, the mask over QrIss.
QString nomeMascaraNf(int i) {
  return i < 10 ? QStringLiteral("Ast%1").arg(i + 1) : QStringLiteral("Qrx%1").arg(i - 9);
}
// Never printed for a company under the simplified regime: the ICMS and IPI
// totals and the ISS rate, base and tax.
bool cobertoNoSimplesNf(int i) { return i <= 3 || i == 8 || (i >= 10 && i <= 12); }

// Shows or hides the masks of a band; a shown mask takes its field's place.
void aplicarMascarasNf(TBandaRelatorio& banda, bool totais, bool iss, bool simples) {
  for (int i = 0; i < 14; ++i) {
    // `totais` rules the first ten masks and `iss` the last four; the simplified regime adds its
    // own on top, whatever the page. With both flags false and `simples` true, the products total
    // (index 4) stays readable while the ICMS base (index 0) is masked.
    const bool mostrar = (i < 10 ? totais : iss) || (simples && cobertoNoSimplesNf(i));
    // A band need not hold all fourteen pairs: a name it lacks is skipped, which lets the same
    // function serve the footer, the service band and the full-page band.
    if (TCampoRelatorio* m = banda.Campo(nomeMascaraNf(i))) m->Visivel = mostrar;
    // The field is only ever switched off here, never back on, so the band handed in must come
    // with its fields visible.
    if (mostrar)
      if (TCampoRelatorio* c = banda.Campo(QLatin1String(kCobertosNf[i]))) c->Visivel = false;
  }
}

// Joins prefix and axis into one layout key: "Cli" with "Top" reads CliTop.
int posNf(const TLayoutNotaFiscal& l, const QString& prefixo, const char* eixo) {
  return l.Inteiro(prefixo + QLatin1String(eixo));
}

// The header band's fields at `y`: the number, the invoice row's data, the
// exit date and time, the upper observations and the instalments.
void cabecalhoNf(const TLayoutNotaFiscal& l, int y, const QMap<QString, QString>& impnf, const QString& numero,
                 const QString& dtse, const QString& hrse, std::vector<TCampoRelatorio>& campos,
                 QMap<QString, QString>& valores) {
  // `numero` is not the plain number but a text with bracketed placeholders, which are resolved
  // when the page is printed; this is how the page count or page label gets into it.
  campos.push_back(CampoNota(QStringLiteral("QrNumeroNota"), numero, l.Inteiro(QStringLiteral("NumLeft")),
                           y + l.Inteiro(QStringLiteral("NumTop")), l.Inteiro(QStringLiteral("NumWidth"))));
  for (const CampoImpNf& c : kCabecalhoNf) {
    const QString p = QLatin1String(c.prefixo);
    campos.push_back(ValorCampoNota(valores, QLatin1String(c.nome), impnf.value(QLatin1String(c.coluna)), posNf(l, p, "Left"),
                             y + posNf(l, p, "Top"), posNf(l, p, "Width")));
  }
  campos.push_back(ValorCampoNota(valores, QStringLiteral("QrDtSE"), dtse, l.Inteiro(QStringLiteral("DtSELeft")),
                           y + l.Inteiro(QStringLiteral("DtSETop")), l.Inteiro(QStringLiteral("DtSEWidth"))));
  campos.push_back(ValorCampoNota(valores, QStringLiteral("QrHrSE"), hrse, l.Inteiro(QStringLiteral("HrSELeft")),
                           y + l.Inteiro(QStringLiteral("HrSETop")), l.Inteiro(QStringLiteral("HrSEWidth"))));
  // One string serves three uses: Obs3Cab is the field name and the layout prefix, and in lower
  // case, obs3cab, the `impnf` column. All six lines share the width of the first.
  for (int n = 1; n <= 6; ++n) {
    const QString p = QStringLiteral("Obs%1Cab").arg(n);
    campos.push_back(ValorCampoNota(valores, p, impnf.value(p.toLower()), posNf(l, p, "Left"), y + posNf(l, p, "Top"),
                             l.Inteiro(QStringLiteral("Obs1CabWidth"))));
  }
  // This switch governs only the document numbers of the instalments; due dates and amounts are
  // placed either way.
  const bool documento = l.Ligado(QStringLiteral("ImprimeDocumentoNFiscal"));
  // The layout, not the invoice, sets how many instalments are placed; a count of zero places
  // none.
  for (int n = 1; n <= l.QtdeFaturas(); ++n) {
    const QString ft = QStringLiteral("FT%1").arg(n), vf = QStringLiteral("VF%1").arg(n),
                  pf = QStringLiteral("PF%1").arg(n);
    if (documento)
      campos.push_back(ValorCampoNota(valores, QStringLiteral("QrFatura%1").arg(n), impnf.value(QStringLiteral("fatura%1").arg(n)),
                               posNf(l, ft, "Left"), y + posNf(l, ft, "Top"), l.Inteiro(QStringLiteral("FT1Width"))));
    // The due date at its natural width from its left edge.
    campos.push_back(ValorCampoNota(valores, QStringLiteral("QrVencimentoFatura%1").arg(n),
                             impnf.value(QStringLiteral("vencimentofatura%1").arg(n)), posNf(l, vf, "Left"),
                             y + posNf(l, vf, "Top"), 100));
    // MontanteNota takes a char pointer, so the bytes are held in a named array that outlives the
    // call.
    const QByteArray coluna = QStringLiteral("valorfatura%1").arg(n).toLatin1();
    campos.push_back(ValorCampoNota(valores, QStringLiteral("QrValorFatura%1").arg(n), MontanteNota(impnf, coluna.constData()),
                             posNf(l, pf, "Left"), y + posNf(l, pf, "Top"), l.Inteiro(QStringLiteral("PF1Width")),
                             Qt::AlignRight));
  }
}

// The footer band's fields at `y`: the ten totals with their masks, the
// carrier and volumes, the observations and the receipt stub.
void rodapeNf(const TLayoutNotaFiscal& l, int y, const QMap<QString, QString>& impnf, const QString& numero,
              std::vector<TCampoRelatorio>& campos, QMap<QString, QString>& valores) {
  // Each total is pushed together with a mask of the same place and width. The mask starts hidden,
  // and aplicarMascarasNf swaps the two just before the band prints.
  for (int i = 0; i < 10; ++i) {
    const CampoImpNf& c = kTotaisNf[i];
    const QString p = QLatin1String(c.prefixo);
    const int left = posNf(l, p, "Left"), top = y + posNf(l, p, "Top"), width = posNf(l, p, "Width");
    campos.push_back(ValorCampoNota(valores, QLatin1String(c.nome), MontanteNota(impnf, c.coluna), left, top, width, Qt::AlignRight));
    TCampoRelatorio m = CampoNota(nomeMascaraNf(i), kMascaraNf, left, top, width);
    m.Visivel = false;
    campos.push_back(m);
  }
  for (const CampoImpNf& c : kTransporteNf) {
    const QString p = QLatin1String(c.prefixo);
    campos.push_back(ValorCampoNota(valores, QLatin1String(c.nome), impnf.value(QLatin1String(c.coluna)), posNf(l, p, "Left"),
                             y + posNf(l, p, "Top"), posNf(l, p, "Width")));
  }
  // Position is read for each line, but the width comes from the first line for all six.
  for (int n = 1; n <= 6; ++n) {
    const QString p = QStringLiteral("Ob%1").arg(n);
    campos.push_back(ValorCampoNota(valores, QStringLiteral("QrObs%1").arg(n), impnf.value(QStringLiteral("obs%1").arg(n)),
                             posNf(l, p, "Left"), y + posNf(l, p, "Top"), l.Inteiro(QStringLiteral("Ob1Width"))));
  }
  campos.push_back(CampoNota(QStringLiteral("QrNumeroNota2"), numero, l.Inteiro(QStringLiteral("NNBLeft")),
                           y + l.Inteiro(QStringLiteral("NNBTop")), l.Inteiro(QStringLiteral("NNBWidth"))));
  // The stub repeats the issue date from the header's `emissao` column, at a fixed width because
  // the layout is only asked for its position.
  campos.push_back(ValorCampoNota(valores, QStringLiteral("QrDataEmissaoRodape"), impnf.value(QStringLiteral("emissao")),
                           l.Inteiro(QStringLiteral("RodEmiLeft")), y + l.Inteiro(QStringLiteral("RodEmiTop")), 80));
}

// The ISS box at the given places (rate, base, tax, total), with its masks.
struct LugarNf {
  // Coordinates already include the top of the band or section, so code that takes a LugarNf adds
  // nothing more. The height is not kept here.
  int left, top, width;
};
void caixaIssNf(const LugarNf (&lugar)[4], const QString (&textos)[4], std::vector<TCampoRelatorio>& campos,
                QMap<QString, QString>& valores) {
  // Names come from kCobertosNf[10 + i], so `lugar` and `textos` must both be in the order rate,
  // base, tax, total; another order would print values under the wrong names and masks.
  for (int i = 0; i < 4; ++i) {
    campos.push_back(ValorCampoNota(valores, QLatin1String(kCobertosNf[10 + i]), textos[i], lugar[i].left, lugar[i].top,
                             lugar[i].width, Qt::AlignRight));
    TCampoRelatorio m = CampoNota(nomeMascaraNf(10 + i), kMascaraNf, lugar[i].left, lugar[i].top, lugar[i].width);
    m.Visivel = false;
    campos.push_back(m);
  }
}

// The ISS box of the layout's service band.
void lugaresIssNf(const TLayoutNotaFiscal& l, int y, LugarNf (&lugar)[4]) {
  // The rate is set apart from the loop below because its width is fixed at 43, while the other
  // three read theirs from the layout.
  lugar[0] = {l.Inteiro(QStringLiteral("AliqIssLeft")), y + l.Inteiro(QStringLiteral("AliqIssTop")), 43};
  int i = 1;
  for (const char* p : {"BaseIss", "Iss", "TotalServico"}) {
    const QString prefixo = QLatin1String(p);
    lugar[i++] = {posNf(l, prefixo, "Left"), y + posNf(l, prefixo, "Top"), posNf(l, prefixo, "Width")};
  }
}

// The six columns of a service line: code, description, unit value, line
// total, quantity, unit.
struct ColunasServicoNf {
  // The index order is shared with kNomesServicoNf, kAlinhamentoServicoNf, textosServicoNf and
  // kServicoFixoNf; change one and the others must follow.
  LugarNf lugar[6];
};
ColunasServicoNf colunasServicoLayoutNf(const TLayoutNotaFiscal& l, int linha, int y) {
  const int top = y + l.Inteiro(QStringLiteral("CodSer%1Top").arg(linha));
  return {{{l.Inteiro(QStringLiteral("CodSer1Left")), top, l.Inteiro(QStringLiteral("CodSer1Width"))},
           {l.Inteiro(QStringLiteral("DescSer1Left")), top, l.Inteiro(QStringLiteral("DescSer1Width"))},
           {l.Inteiro(QStringLiteral("ValSer1Left")), top, l.Inteiro(QStringLiteral("ValSer1Width"))},
           {l.Inteiro(QStringLiteral("TotSer1Left")), top, l.Inteiro(QStringLiteral("TotSer1Width"))},
           {l.Inteiro(QStringLiteral("QtdSer1Left")), top, 34},
           {l.Inteiro(QStringLiteral("UndSer1Left")), top, 39}}};
}
// The line number is appended without padding, giving names such as QrCodSer1; in the services
// form these are also the data column names.
const char* const kNomesServicoNf[6] = {"QrCodSer", "QrDescSer", "QrValSer", "QrTotSer", "QrQtdSer", "QrUndSer"};
const Qt::Alignment kAlinhamentoServicoNf[6] = {Qt::AlignLeft,  Qt::AlignLeft,  Qt::AlignRight,
                                                Qt::AlignRight, Qt::AlignRight, Qt::AlignLeft};

// The texts of a service line; the unit value of line 2 always has 2 decimals.
QStringList textosServicoNf(const TItemNota& s, int linha, int decimais) {
  return {s.Codigo,
          s.Descricao,
          ValorNota(s.PrecoVenda, linha == 2 ? 2 : decimais),
          ValorNota(s.Total, decimais),
          RotinasNumero::TextoGeral(s.Qtde),
          s.Unidade};
}

// The report: no margins, every field in the layout's font.
TLayoutRelatorio relatorioNf(const TLayoutNotaFiscal& l) {
  TLayoutRelatorio r;
  r.Nome = QStringLiteral("PrNotaFiscal");
  // With zero margins the layout's coordinates count from the edge of the sheet.
  r.MargemEsquerda = r.MargemTopo = r.MargemDireita = r.MargemInferior = 0;
  r.Fonte = l.Texto(QStringLiteral("FonteLetra"));
  r.Tamanho = l.Inteiro(QStringLiteral("FonteSize"));
  return r;
}

// Without the main form the fallback is 2 decimals, and simplesNf likewise falls back to the
// normal regime.
int decimaisNf() { return FormProceda ? int(RotinasNumero::TextoParaInteiro(FormProceda->Decimais.Text)) : 2; }
bool simplesNf() { return FormProceda && FormProceda->OpcaoAtiva(QStringLiteral("empresasimplesnacional")); }

void mostrarFalhaNf(const ErroBanco& e) {
  MostrarMensagem(QStringLiteral("Não foi possível ler a nota fiscal: ") + e.Mensagem, kAtencao, QStringLiteral("ERRO"));
}

}  // namespace

// ---------------------------------------------------------------------------
// The product invoice

TQrNotaFiscal::TQrNotaFiscal(QWidget* parent) : TRelatorio(parent) {}
TQrNotaFiscal::~TQrNotaFiscal() = default;

// Needs FormProceda, whose connections it reads. On a database error it returns nullptr without
// reaching ConfigNota, though the layout and row read before the error stay replaced. Unlike the
// services form, it leaves the work tables' lines where they are.
TQrNotaFiscal* TQrNotaFiscal::Monta() {
  try {
    TConexao& local = FormProceda->VarnelLocal;
    // A layout the caller read already for this print is kept.
    if (Layout.Vazio) Layout = LerLayoutNotaFiscal(local);
    m_impnf = LerLinhaImpNF(local);
    // Emptied first so that a second Monta on the same object does not add to the lines of the
    // first.
    m_itens.clear();
    // The test print wins: with TestePrint set, lines passed in Itens are ignored and the sample
    // table is read.
    if (Itens && !TestePrint) {
      m_itens = *Itens;
    } else {
      // The sample lines come from the local connection, the real ones from the temporary one.
      const auto linhas = TestePrint
                              ? LerItensTrabalhoNota(local, QStringLiteral("tstnf"), QStringLiteral("Descricao"))
                              : LerItensTrabalhoNota(FormProceda->Tmp, QStringLiteral("detalhe"), QStringLiteral("DETALHADA"));
      for (const auto& l : linhas) m_itens.push_back(l.Item);
    }
    // Services are read only when the layout prints the service band; otherwise the list stays
    // empty and no band is built for it.
    m_servicos.clear();
    if (Layout.Ligado(QStringLiteral("ImprimeServico")))
      for (const auto& l : LerServicosNota(FormProceda->Tmp)) m_servicos.push_back(l.Item);
  } catch (const ErroBanco& e) {
    mostrarFalhaNf(e);
    return nullptr;
  }
  ConfigNota();
  return this;
}

// Works only from members and reads no table, so it can run again after a change to Layout or the
// public fields. It rebuilds the value map, the bands and the data table from scratch each time.
void TQrNotaFiscal::ConfigNota() {
  const TLayoutNotaFiscal& l = Layout;
  m_simples = simplesNf();
  const int decimais = decimaisNf();
  m_valores.clear();
  m_valores.insert(QStringLiteral("nf_numero"), FormProceda ? FormProceda->NumeroNota.Text : QString());
  // The invoice number comes from m_valores and the page figures are filled in at print time:
  // number 1234 on page 2 of 3 prints as 1234(2/3).
  const QString numero = QStringLiteral("[nf_numero]([Pagina]/[TotalPaginas])");

  TLayoutRelatorio& r = m_relatorio;
  // Assigning a fresh report also drops the bands of an earlier run, which would otherwise print
  // twice.
  r = relatorioNf(l);

  TBandaRelatorio cabecalho;
  cabecalho.Tipo = TipoBandaRelatorio::CabecalhoPagina;
  cabecalho.Nome = QStringLiteral("QrCabecalho");
  cabecalho.Altura = l.Inteiro(QStringLiteral("CabecalhoTam"));
  cabecalhoNf(l, 0, m_impnf, numero, QrDtSE, QrHrSE, cabecalho.Campos, m_valores);
  // The header opens each page, so counting here gives the footer's hook the number of the page it
  // is on. The hook captures `this` and reads the members when it runs, not when it is set.
  cabecalho.AntesImprimir = [this](TBandaRelatorio&) {
    ++m_pagina;
    return true;
  };
  r.Bandas.push_back(std::move(cabecalho));

  // The item lines: the eleven columns and the mask over the ICMS rate.
  TBandaRelatorio corpo;
  corpo.Tipo = TipoBandaRelatorio::Detalhe;
  corpo.Nome = QStringLiteral("QrCorpo");
  corpo.Altura = kAlturaCampoNota;
  QStringList nomes;
  for (const ColunaItemNf& c : kColunasItemNf) {
    const QString p = QLatin1String(c.prefixo);
    const bool largo = p == QLatin1String("CDE") || p == QLatin1String("CUT") || p == QLatin1String("CVT");
    TCampoRelatorio campo;
    // The description alone is a memo, so it is the field that can wrap over several lines.
    campo.Tipo = p == QLatin1String("CDE") ? TipoCampoRelatorio::Memo : TipoCampoRelatorio::Texto;
    campo.Nome = QLatin1String(c.nome);
    // The field name is also its column name in the data table; `nomes` collects the same names in
    // the same order.
    campo.Campo = campo.Nome;
    campo.Left = posNf(l, p, "Left");
    // A negative width in the layout becomes zero.
    campo.Width = std::max(0, posNf(l, p, "Width"));
    campo.Height = largo ? kAlturaCampoNota : kAlturaColunaNf;
    campo.Alinhamento = c.alinhamento;
    // Under the simplified regime the ICMS column gives way to AstIcms, which is added below at
    // the same left edge and width.
    campo.Visivel = !(m_simples && p == QLatin1String("CIC"));
    corpo.Campos.push_back(campo);
    nomes << campo.Nome;
  }
  // This mask is fixed text repeated on every item line, so it gets no column in `nomes`.
  TCampoRelatorio astIcms = CampoNota(QStringLiteral("AstIcms"), kMascaraNf, l.Inteiro(QStringLiteral("CICLeft")), 0,
                                    l.Inteiro(QStringLiteral("CICWidth")), Qt::AlignLeft, kAlturaColunaNf);
  astIcms.Visivel = m_simples;
  corpo.Campos.push_back(astIcms);
  std::vector<QStringList> linhas;
  for (const TItemNota& i : m_itens) {
    // With InverterIcms the column takes its figure from PrecoUnitario. IcmsEmDinheiro then only
    // changes how that figure is written, with 2 decimals instead of the general format.
    const double icms = InverterIcms ? i.PrecoUnitario : i.Icms;
    // Eleven values in the order of kColunasItemNf. Unit price and line total follow the
    // configured decimals; the IPI amount always has 2.
    linhas.push_back({i.Codigo, i.Descricao, i.SitTrib, i.Unidade, RotinasNumero::TextoGeral(i.Qtde),
                      ValorNota(PrecoComAcrescimo(i), decimais), ValorNota(i.Total, decimais), i.Classificacao,
                      IcmsEmDinheiro ? ValorNota(icms, 2) : RotinasNumero::TextoGeral(icms),
                      RotinasNumero::TextoGeral(i.Ipi), ValorNota(i.VlIpi, 2)});
  }
  m_dados = std::make_unique<TDadosTabelaRelatorio>(nomes, std::move(linhas));
  r.Bandas.push_back(std::move(corpo));

  const auto mascaras = [this](TBandaRelatorio& b) {
    // Compares the running page with the total known at print time: with m_total 3, page 2 shows
    // the masks and page 3 the real totals. A page count still at 0 is taken as page 1.
    const bool ultima = std::max(1, m_pagina) == m_total;
    aplicarMascarasNf(b, !ultima, !ultima, m_simples);
    return true;
  };
  if (l.Ligado(QStringLiteral("ImprimeServico"))) {
    TBandaRelatorio servico;
    servico.Tipo = TipoBandaRelatorio::Sumario;
    servico.AlinharNaBase = true;
    servico.Nome = QStringLiteral("QrServico");
    servico.Altura = l.Inteiro(QStringLiteral("ServicoTam"));
    // All the slots are placed even when there are fewer services; the spare ones get six empty
    // texts. Services beyond kLinhasServicoPagina get no slot on this form.
    for (int linha = 1; linha <= kLinhasServicoPagina; ++linha) {
      const ColunasServicoNf colunas = colunasServicoLayoutNf(l, linha, 0);
      const QStringList textos = linha <= int(m_servicos.size())
                                     ? textosServicoNf(m_servicos[size_t(linha - 1)], linha, decimais)
                                     : QStringList(6, QString());
      for (int k = 0; k < 6; ++k)
        servico.Campos.push_back(ValorCampoNota(m_valores, QLatin1String(kNomesServicoNf[k]) + QString::number(linha),
                                         textos[k], colunas.lugar[k].left, colunas.lugar[k].top,
                                         colunas.lugar[k].width, kAlinhamentoServicoNf[k]));
    }
    LugarNf lugar[4];
    lugaresIssNf(l, 0, lugar);
    // These texts are printed as the caller set them; the services form computes its own from the
    // lines.
    const QString iss[4] = {QrAliqIss, QrBaseIss, QrIss, QrTotalServico};
    caixaIssNf(lugar, iss, servico.Campos, m_valores);
    // The service band prints once, on the last page.
    servico.AntesImprimir = [this](TBandaRelatorio& b) {
      // Both page flags are off, so just the simplified regime can mask here: rate, base and tax
      // are covered and the service total stays visible.
      aplicarMascarasNf(b, false, false, m_simples);
      return true;
    };
    r.Bandas.push_back(std::move(servico));
  }

  TBandaRelatorio rodape;
  rodape.Tipo = TipoBandaRelatorio::RodapePagina;
  rodape.Nome = QStringLiteral("QrRodape");
  rodape.Altura = l.Inteiro(QStringLiteral("RodapeTam"));
  rodapeNf(l, 0, m_impnf, numero, rodape.Campos, m_valores);
  rodape.AntesImprimir = mascaras;
  r.Bandas.push_back(std::move(rodape));
}

// Paper and orientation are copied now rather than in ConfigNota, so a change made after Monta
// still counts. m_pagina and m_total go along because the mask hooks read them.
int TQrNotaFiscal::PrepararPaginas(QPainter&) {
  m_relatorio.Papel = TamanhoPapel;
  m_relatorio.Orientacao = Orientacao;
  return PrepararComUltimaPagina(m_motor, m_relatorio, m_dados.get(), m_valores, m_pagina, m_total);
}

void TQrNotaFiscal::PintarFolha(QPainter& pintor, int pagina) { m_motor.Pintar(pintor, pagina, NaoImpressos); }

// ---------------------------------------------------------------------------
// The products-and-services invoice

namespace {

// Built-in places of the service band (code, description, unit value, line
// total, quantity, unit) and of its ISS box, for layouts without it.
const ColunasServicoNf kServicoFixoNf[4] = {
    {{{30, 10, 65}, {102, 10, 277}, {386, 10, 103}, {546, 10, 71}, {630, 10, 34}, {668, 8, 39}}},
    {{{32, 32, 65}, {102, 32, 277}, {388, 32, 103}, {548, 34, 71}, {626, 36, 34}, {670, 34, 39}}},
    {{{32, 56, 65}, {102, 56, 277}, {388, 56, 103}, {548, 58, 71}, {628, 58, 34}, {670, 56, 39}}},
    {{{32, 80, 65}, {102, 80, 277}, {388, 80, 103}, {548, 84, 71}, {626, 82, 34}, {672, 80, 39}}},
};
// Tops are relative to the service section; PrepararPaginas adds the section's own top.
const LugarNf kIssFixoNf[4] = {{738, 2, 43}, {712, 24, 71}, {716, 52, 71}, {716, 78, 71}};
// Stands in for the layout's ServicoTam when the layout has no service band.
constexpr int kAlturaServicoFixaNf = 99;

int topoLinhaProdutoNf(int linha) { return 2 + 18 * (linha - 1); }

}  // namespace

TQrNotaFiscalServico::TQrNotaFiscalServico(QWidget* parent) : TRelatorio(parent) {}
TQrNotaFiscalServico::~TQrNotaFiscalServico() = default;

bool TQrNotaFiscalServico::Monta() {
  std::vector<TItemNota> produtos, servicos;
  // The same figure sets the page count and, in ConfigNota, how products are dealt out to pages;
  // the two must agree or lines would be lost or pages left empty.
  const int linhas = LinhasProdutoPorPagina(NotaFiscalQtdeItens);
  try {
    // The layout first: a layout that cannot be read stops the run before
    // the page list or the work tables are touched.
    Layout = LerLayoutNotaFiscal(FormProceda->VarnelLocal);
    m_impnf = LerLinhaImpNF(FormProceda->VarnelLocal);
    const auto itens = LerItensTrabalhoNota(FormProceda->Tmp, QStringLiteral("detalhe"), QStringLiteral("DETALHADA"));
    const auto servs = LerServicosNota(FormProceda->Tmp);
    const int n = PaginasNotaProdutosServicos(int(itens.size()), int(servs.size()), linhas);
    // Asked again with no products, this gives the pages that the services alone need. The print
    // hook uses it to decide whether the ISS box gets masks.
    m_paginasServico = PaginasNotaProdutosServicos(0, int(servs.size()), linhas);
    Paginas.clear();
    const QString numero = Numero.isEmpty() ? FormProceda->NumeroNota.Text : Numero;
    for (int k = 1; k <= n; ++k) Paginas << RotuloPaginaNota(numero, k, n);
    // The page list is written before any line is taken off its table, so an error here leaves
    // `detalhe` and `servico` as they were.
    GravarPaginasNota(FormProceda->Tmp, Paginas);
    std::vector<int> recnos;
    for (const auto& i : itens) {
      produtos.push_back(i.Item);
      recnos.push_back(i.Recno);
    }
    // The lines were copied to `produtos` above, so the layout no longer needs the table. Just the
    // record numbers read here are taken off.
    ConsumirLinhasNota(FormProceda->Tmp, QStringLiteral("detalhe"), recnos);
    // The list is reused for the other table, so it must be emptied: record numbers of `detalhe`
    // mean nothing in `servico`.
    recnos.clear();
    for (const auto& s : servs) {
      servicos.push_back(s.Item);
      recnos.push_back(s.Recno);
    }
    ConsumirLinhasNota(FormProceda->Tmp, QStringLiteral("servico"), recnos);
  } catch (const ErroBanco& e) {
    mostrarFalhaNf(e);
    return false;
  }
  ConfigNota(produtos, servicos, linhas);
  return true;
}

void TQrNotaFiscalServico::ConfigNota(const std::vector<TItemNota>& produtos, const std::vector<TItemNota>& servicos,
                                      int linhas) {
  const TLayoutNotaFiscal& l = Layout;
  m_simples = simplesNf();
  const int decimais = decimaisNf();

  // The ISS box, from every service before any is placed.
  double montante = 0;
  // The box covers the whole invoice, not one page: services of 120 and 80 give a base and a total
  // of 200, even when they print on different pages.
  for (const TItemNota& s : servicos) montante += s.Total;
  // A copy is blanked when there are no services, so the caller's QrAliqIss survives for another
  // run.
  QString aliquota = QrAliqIss;
  QrBaseIss = QrIss = QrTotalServico = QString();
  if (montante > 0) {
    QrBaseIss = QrTotalServico = ValorNota(montante, decimais);
    QrIss = ValorNota(ImpostoIss(RotinasNumero::TextoParaValor(QrAliqIss), montante), decimais);
  } else {
    aliquota.clear();
  }

  const double alturaPapel = l.PapelAlt(), larguraPapel = l.PapelLargura();
  // The layout's paper replaces TamanhoPapel only when both measures are positive; otherwise the
  // size already set stays.
  if (alturaPapel > 0 && larguraPapel > 0)
    TamanhoPapel = QPageSize(QSizeF(MmDeUnidades(larguraPapel), MmDeUnidades(alturaPapel)), QPageSize::Millimeter);

  TLayoutRelatorio& r = m_relatorio;
  r = relatorioNf(l);
  m_valores.clear();

  // One band per page row holding the whole page; its places are laid out
  // for the page height when the report is prepared.
  TBandaRelatorio pagina;
  pagina.Tipo = TipoBandaRelatorio::Detalhe;
  pagina.Nome = QStringLiteral("QrRodape");
  // Pushed without fields or height. PrepararPaginas fetches it as the first band and fills in
  // both, so it must stay first.
  r.Bandas.push_back(std::move(pagina));

  // The page rows: the label and what changes from page to page.
  QStringList colunas{QStringLiteral("marca")};
  for (int k = 1; k <= kLinhasProdutoPagina; ++k) {
    // Products use a two-digit suffix, as in QrCodigo01, and PrepararPaginas must build the same
    // one or its fields would find no column. With 20 product and 4 service lines, a row has 1 +
    // 20 × 12 + 4 × 6 = 265 columns.
    const QString sufixo = QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
    for (const ColunaItemNf& c : kColunasItemNf) colunas << QLatin1String(c.nome) + sufixo;
    colunas << QStringLiteral("AstIcms") + sufixo;
  }
  for (int k = 1; k <= kLinhasServicoPagina; ++k)
    for (const char* c : kNomesServicoNf) colunas << QLatin1String(c) + QString::number(k);
  std::vector<QStringList> linhasPagina;
  int marcadores = m_simples ? 1 : 0;  // ICMS markers shown so far; they stay shown
  for (int p = 0; p < Paginas.size(); ++p) {
    QStringList v{Paginas[p]};
    for (int k = 1; k <= kLinhasProdutoPagina; ++k) {
      // Index of the product for this slot: with 15 lines a page, slot 3 of the second page (p =
      // 1) is 1 × 15 + 2 = 17.
      const size_t i = size_t(p) * size_t(linhas) + size_t(k - 1);
      TLinhaNota t;
      // Slots past `linhas` stay blank. Without that test, slot 16 of the first page in the same
      // example would give index 15, which belongs to the next page, and the product would print
      // twice.
      if (k <= linhas && i < produtos.size()) {
        t = LinhaProdutoServico(produtos[i], decimais);
        // The count never goes down: after a page with 15 products, a page with 3 still shows 15
        // markers.
        if (m_simples) marcadores = std::max(marcadores, k);
      }
      const bool marcado = k <= marcadores;
      // The sequence must follow `colunas`: the eleven item columns, then the marker. Here the
      // mask is row data, not a visibility switch, so a marked slot blanks the rate and carries
      // the mask text instead.
      v << t.Codigo << t.Descricao << t.SitTrib << t.Unidade << t.Qtde << t.PrecoUnitario << t.Total
        << t.Classificacao << (marcado ? QString() : t.Icms) << t.Ipi << t.IpiValor
        << (marcado ? kMascaraNf : QString());
    }
    for (int k = 1; k <= kLinhasServicoPagina; ++k) {
      const size_t i = size_t(p) * kLinhasServicoPagina + size_t(k - 1);
      v << (i < servicos.size() ? textosServicoNf(servicos[i], k, decimais) : QStringList(6, QString()));
    }
    linhasPagina.push_back(v);
  }
  m_dados = std::make_unique<TDadosTabelaRelatorio>(colunas, std::move(linhasPagina));

  m_aliquota = aliquota;
}

// Places are worked out here because the service section and footer hang from the bottom of the
// sheet, whose height depends on paper and orientation.
int TQrNotaFiscalServico::PrepararPaginas(QPainter&) {
  const TLayoutNotaFiscal& l = Layout;
  m_relatorio.Papel = TamanhoPapel;
  m_relatorio.Orientacao = Orientacao;
  const int altura = TamanhoFolha(TamanhoPapel, Orientacao).height();
  const bool servicoLayout = l.Ligado(QStringLiteral("ImprimeServico"));
  const int cabecalhoTam = l.Inteiro(QStringLiteral("CabecalhoTam"));
  const int rodapeTam = l.Inteiro(QStringLiteral("RodapeTam"));
  const int servicoTam = servicoLayout ? l.Inteiro(QStringLiteral("ServicoTam")) : kAlturaServicoFixaNf;
  // Measured up from the bottom edge: a height of 1000, a footer of 300 and the fixed 99 put the
  // services at 601 and the footer at 700.
  const int topoServico = altura - rodapeTam - servicoTam;
  const int topoRodape = altura - rodapeTam;

  TBandaRelatorio& banda = m_relatorio.Bandas.front();
  banda.Altura = altura;
  // Cleared so that preparing again does not stack a second set of fields on the band.
  banda.Campos.clear();
  // The number field prints the `marca` column of the page's row, that is, its label from Paginas.
  const QString rotulo = QStringLiteral("[marca]");
  cabecalhoNf(l, 0, m_impnf, rotulo, QrDtSE, QrHrSE, banda.Campos, m_valores);
  static const ColunaItemNf kAstIcms = {"AstIcms", "CIC", Qt::AlignLeft};
  // A local copy, because one alignment differs on this form and the shared table must keep its
  // own. The marker goes at the end, so index 7 still points at the classification.
  std::vector<ColunaItemNf> produtos(std::begin(kColunasItemNf), std::end(kColunasItemNf));
  produtos.push_back(kAstIcms);
  produtos[7].alinhamento = Qt::AlignLeft;  // the fiscal classification
  for (int k = 1; k <= kLinhasProdutoPagina; ++k) {
    const QString sufixo = QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
    for (const ColunaItemNf& c : produtos) {
      const QString p = QLatin1String(c.prefixo);
      TCampoRelatorio campo;
      // Plain text even for the description, since a slot has a fixed height and cannot grow as on
      // the other form.
      campo.Tipo = TipoCampoRelatorio::Texto;
      campo.Nome = QLatin1String(c.nome) + sufixo;
      campo.Campo = campo.Nome;
      campo.Left = posNf(l, p, "Left");
      campo.Top = cabecalhoTam + topoLinhaProdutoNf(k);
      campo.Width = std::max(0, posNf(l, p, "Width"));
      campo.Height = kAlturaCampoNota;
      campo.Alinhamento = c.alinhamento;
      banda.Campos.push_back(campo);
    }
  }
  for (int k = 1; k <= kLinhasServicoPagina; ++k) {
    // `lugar` is a copy, so shifting it does not alter the built-in table. The layout's places
    // already include topoServico, hence the shift below for the built-in ones alone.
    ColunasServicoNf lugar = servicoLayout ? colunasServicoLayoutNf(l, k, topoServico) : kServicoFixoNf[k - 1];
    for (int c = 0; c < 6; ++c) {
      if (!servicoLayout) lugar.lugar[c].top += topoServico;
      TCampoRelatorio campo;
      campo.Tipo = TipoCampoRelatorio::Texto;
      campo.Nome = QLatin1String(kNomesServicoNf[c]) + QString::number(k);
      campo.Campo = campo.Nome;
      campo.Left = lugar.lugar[c].left;
      campo.Top = lugar.lugar[c].top;
      campo.Width = std::max(0, lugar.lugar[c].width);
      campo.Height = kAlturaCampoNota;
      campo.Alinhamento = kAlinhamentoServicoNf[c];
      banda.Campos.push_back(campo);
    }
  }
  LugarNf iss[4];
  if (servicoLayout) {
    lugaresIssNf(l, topoServico, iss);
  } else {
    for (int i = 0; i < 4; ++i) iss[i] = {kIssFixoNf[i].left, topoServico + kIssFixoNf[i].top, kIssFixoNf[i].width};
  }
  // The rate comes from m_aliquota, which is blank without services, not from QrAliqIss.
  const QString textosIss[4] = {m_aliquota, QrBaseIss, QrIss, QrTotalServico};
  caixaIssNf(iss, textosIss, banda.Campos, m_valores);
  rodapeNf(l, topoRodape, m_impnf, rotulo, banda.Campos, m_valores);

  const int paginas = int(Paginas.size());
  // One row is one page, so each call of the hook is a new page. On an invoice of several pages,
  // all but the last mask the totals, and the ISS box too if there are services; without them the
  // box stays blank unless the simplified regime masks it. A single page is treated as the last.
  banda.AntesImprimir = [this, paginas](TBandaRelatorio& b) {
    const int atual = ++m_pagina;
    if (paginas > 1) {
      const bool ultima = atual == paginas;
      aplicarMascarasNf(b, !ultima, !ultima && m_paginasServico > 0, m_simples);
    } else {
      aplicarMascarasNf(b, false, false, m_simples);
    }
    return true;
  };
  // Reset before the engine runs the hooks; otherwise a second preparation would go on counting
  // from the first and miss the last page.
  m_pagina = 0;
  return m_motor.Preparar(m_relatorio, m_dados.get(), m_valores);
}

void TQrNotaFiscalServico::PintarFolha(QPainter& pintor, int pagina) { m_motor.Pintar(pintor, pagina, NaoImpressos); }
