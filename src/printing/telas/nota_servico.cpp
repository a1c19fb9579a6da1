#include "printing/telas/nota_servico.h"

#include <QPainter>
#include <algorithm>
#include <tuple>

#include "platform/banco.h"
#include "printing/dados/nota_fiscal_dados.h"
#include "printing/telas/campos_nota.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

namespace {

const QString kMascaraNs = QStringLiteral("XXXXXXX");
constexpr int kAlturaMemoNs = 59;

enum class FormatoNs { Texto, Valor, Taxa, Data };

// A datum of the invoice row: the print field, the `impnfs` column, the
// layout prefix, its format and alignment.
struct CampoNs {
  const char* nome;
  const char* coluna;
  const char* prefixo;
  FormatoNs formato = FormatoNs::Texto;
  Qt::Alignment alinhamento = Qt::AlignLeft;
};

const CampoNs kCabecalhoNs[] = {
    {"QrRetido", "retido", "ret", FormatoNs::Valor, Qt::AlignRight},
    {"QrLiquido", "liquido", "liq", FormatoNs::Valor, Qt::AlignRight},
    {"QrEmissao", "emissao", "EMT", FormatoNs::Data, Qt::AlignHCenter},
    {"QrCliente", "cliente", "CLI"},
    {"QrCpfCgc", "cpfcgc", "CPF"},
    {"QrEndereco", "endereco", "END"},
    {"QrBairro", "bairro", "BAI"},
    {"QrCep", "cep", "CEP"},
    {"QrMunicipio", "municipio", "MUN"},
    {"QrUF", "uf", "UF"},
    {"QrInscricaoEstadual", "inscricaoestadual", "INS"},
    {"QrInscricaoMunicipal", "inscricaomunicipal", "INM"},
    {"QrFormaPagamento", "formapagamento", "FPF1"},
};

const CampoNs kRodapeNs[] = {
    {"QrDescontoTotal", "descontototal", "DESC", FormatoNs::Valor, Qt::AlignRight},
    {"QrTotalCanhoto", "totalcanhoto", "tot", FormatoNs::Valor, Qt::AlignRight},
    {"QrFormaPagamento1", "formapagamento1", "FPD1"},
    {"QrBaseIss", "baseiss", "issbase", FormatoNs::Valor, Qt::AlignRight},
    {"Qrissaliquota", "issaliquota", "issal", FormatoNs::Taxa, Qt::AlignRight},
    {"QrIrrfAliquota", "irrfaliquota", "irrfal", FormatoNs::Taxa, Qt::AlignRight},
    {"Qrinssvalor", "inssvalor", "inssvl", FormatoNs::Valor, Qt::AlignRight},
    {"Qrinssaliquota", "inssaliquota", "inssal", FormatoNs::Taxa, Qt::AlignRight},
    {"Qrpisvalor", "pisvalor", "pisvl", FormatoNs::Valor, Qt::AlignRight},
    {"Qrpisaliquota", "pisaliquota", "pisal", FormatoNs::Taxa, Qt::AlignRight},
    {"Qrcofinsvalor", "cofinsvalor", "cofinsvl", FormatoNs::Valor, Qt::AlignRight},
    {"Qrcofinsaliquota", "cofinsaliquota", "cofinsal", FormatoNs::Taxa, Qt::AlignRight},
    {"Qrcsllvalor", "csllvalor", "csllvl", FormatoNs::Valor, Qt::AlignRight},
    {"Qrcsllaliquota", "csllaliquota", "csllal", FormatoNs::Taxa, Qt::AlignRight},
};

// The four totals masked on every page but the last, with the decimals of
// their value (0: the company's).
const CampoNs kTotaisNs[] = {
    {"QrIss", "iss", "ISS", FormatoNs::Valor, Qt::AlignRight},
    {"QrIrrf", "irrf", "IRRF", FormatoNs::Valor, Qt::AlignRight},
    {"QrValorServicos", "valorservicos", "VLS", FormatoNs::Valor, Qt::AlignRight},
    {"QrValorTotal", "valortotal", "VLT", FormatoNs::Valor, Qt::AlignRight},
};

// The six columns of a service line.
const CampoNs kCorpoNs[] = {
    {"QrCodigo", "", "COD"},
    {"QrDescricao", "", "CDE"},
    {"QrUnidade", "", "CUN"},
    {"QrQtde", "", "CQT", FormatoNs::Texto, Qt::AlignRight},
    {"QrPrecoVenda", "", "CUT", FormatoNs::Valor, Qt::AlignRight},
    {"QrPrecoTotal", "", "CVT", FormatoNs::Valor, Qt::AlignRight},
};

QString textoNs(const QMap<QString, QString>& linha, const CampoNs& c) {
  switch (c.formato) {
    case FormatoNs::Valor:
      return MontanteNota(linha, c.coluna);
    case FormatoNs::Taxa: {
      const QString v = linha.value(QLatin1String(c.coluna)).trimmed();
      return v.isEmpty() ? QString() : QString::number(RotinasNumero::TextoParaValor(v), 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
    }
    case FormatoNs::Texto:
    case FormatoNs::Data:
      break;
  }
  return linha.value(QLatin1String(c.coluna));
}

int posNs(const TLayoutNotaFiscal& l, const QString& prefixo, const char* eixo) {
  return l.Inteiro(prefixo + QLatin1String(eixo));
}

TCampoRelatorio campoLayoutNs(const TLayoutNotaFiscal& l, QMap<QString, QString>& valores, const QString& nome,
                              const QString& prefixo, const QString& valor, Qt::Alignment alinhamento) {
  return ValorCampoNota(valores, nome, valor, posNs(l, prefixo, "Left"), posNs(l, prefixo, "Top"),
                        posNs(l, prefixo, "Width"), alinhamento);
}

void memoNs(TCampoRelatorio& c) {
  c.Tipo = TipoCampoRelatorio::Memo;
  c.Height = kAlturaMemoNs;
}

// An instalment group: the number, the due date and the value of each
// slot, named and placed by the slot's number.
struct GrupoSlotsNs {
  const char *numero, *vencimento, *valor;        // print fields ("QrFatura" ...)
  const char *colNumero, *colVencimento, *colValor;  // `impnfs` columns
  const char *preNumero, *preVencimento, *preValor;  // layout prefixes
};
const GrupoSlotsNs kFaturasNs = {"QrFatura", "QrVencimentoFatura", "QrValorFatura", "fatura", "vencimentofatura",
                                 "valorfatura", "FT", "VF", "PF"};
const GrupoSlotsNs kDuplicatasNs = {"QrDuplicata", "QrVencimentoDuplicata", "QrValorDuplicata", "duplicata",
                                    "vencimentoduplicata", "valorduplicata", "DP", "VD", "PD"};

void slotsNs(const TLayoutNotaFiscal& l, QMap<QString, QString>& valores, const QMap<QString, QString>& impnfs,
             int quantidade, const GrupoSlotsNs& g, std::vector<TCampoRelatorio>& campos) {
  for (int n = 1; n <= quantidade; ++n) {
    const QString s = QString::number(n);
    campos.push_back(campoLayoutNs(l, valores, QLatin1String(g.numero) + s, QLatin1String(g.preNumero) + s,
                                   impnfs.value(QLatin1String(g.colNumero) + s), Qt::AlignLeft));
    campos.push_back(campoLayoutNs(l, valores, QLatin1String(g.vencimento) + s, QLatin1String(g.preVencimento) + s,
                                   impnfs.value(QLatin1String(g.colVencimento) + s), Qt::AlignHCenter));
    const QByteArray coluna = (QLatin1String(g.colValor) + s).toLatin1();
    campos.push_back(campoLayoutNs(l, valores, QLatin1String(g.valor) + s, QLatin1String(g.preValor) + s,
                                   MontanteNota(impnfs, coluna.constData()), Qt::AlignRight));
  }
}

int decimaisNs() { return FormProceda ? int(RotinasNumero::TextoParaInteiro(FormProceda->Decimais.Text)) : 2; }

}  // namespace

TQrNotaServico::TQrNotaServico(QWidget* parent) : TRelatorio(parent) {}
TQrNotaServico::~TQrNotaServico() = default;

bool TQrNotaServico::Monta() {
  TLeituraNotaServico n;
  try {
    n = LerNotaServico(FormProceda->VarnelLocal, FormProceda->Tmp, QStringLiteral("configns"), TestePrint);
  } catch (const ErroBanco& e) {
    MostrarMensagem(QStringLiteral("Não foi possível ler a nota fiscal de serviços: ") + e.Mensagem, kAtencao, QStringLiteral("ERRO"));
    return false;
  }
  Layout = n.Layout;
  if (!ConfigNota(n.Fonte, n.ImpNFS)) return false;
  std::vector<QStringList> dados = CorpoServicoNota(n.Linhas, 2);
  QStringList nomes;
  for (const CampoNs& c : kCorpoNs) nomes << QLatin1String(c.nome);
  m_dados = std::make_unique<TDadosTabelaRelatorio>(nomes, std::move(dados));
  return true;
}

bool TQrNotaServico::ConfigNota(const TLayoutNotaFiscal& fonte, const QMap<QString, QString>& impnfs) {
  const TLayoutNotaFiscal& l = Layout;
  // The footer's instalment count is read strictly: a count that is no whole
  // number stops the print.
  bool inteiro = false;
  const QString qtde = l.Texto(QStringLiteral("QtdeFaturas")).trimmed();
  const int rodapeSlots = qtde.toInt(&inteiro);
  if (!inteiro) {
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", a quantidade de faturas do Lay-Out da Nota de Serviço ('") + qtde +
                        QStringLiteral("') não é um número inteiro !!!"),
                    kAtencao, QStringLiteral("ERRO"));
    return false;
  }
  const int cabecalhoSlots = int(RotinasNumero::TextoParaInteiro(qtde));

  TLayoutRelatorio& r = m_relatorio;
  r = TLayoutRelatorio();
  r.Nome = QStringLiteral("PrNotaServico");
  r.MargemEsquerda = r.MargemTopo = r.MargemDireita = r.MargemInferior = 0;
  r.Fonte = fonte.Texto(QStringLiteral("FonteLetra"));
  r.Tamanho = fonte.Inteiro(QStringLiteral("FonteSize"));
  const double alturaPapel = l.PapelAlt(), larguraPapel = l.PapelLargura();
  if (alturaPapel > 0 && larguraPapel > 0)
    TamanhoPapel = QPageSize(QSizeF(MmDeUnidades(larguraPapel), MmDeUnidades(alturaPapel)), QPageSize::Millimeter);
  m_valores.clear();

  TBandaRelatorio cabecalho;
  cabecalho.Tipo = TipoBandaRelatorio::CabecalhoPagina;
  cabecalho.Nome = QStringLiteral("QrCabecalho");
  cabecalho.Altura = l.Inteiro(QStringLiteral("CabecalhoTam"));
  auto& ch = cabecalho.Campos;
  ch.push_back(campoLayoutNs(l, m_valores, QStringLiteral("QrNumeroNota"), QStringLiteral("NUM"), QrNumeroNota,
                             Qt::AlignLeft));
  ch.push_back(campoLayoutNs(l, m_valores, QStringLiteral("QrVendedor"), QStringLiteral("VEN"), QrVendedor,
                             Qt::AlignLeft));
  for (const CampoNs& c : kCabecalhoNs)
    ch.push_back(campoLayoutNs(l, m_valores, QLatin1String(c.nome), QLatin1String(c.prefixo), textoNs(impnfs, c),
                               c.alinhamento));
  slotsNs(l, m_valores, impnfs, std::min(cabecalhoSlots, 4), kFaturasNs, ch);
  TCampoRelatorio extenso = campoLayoutNs(l, m_valores, QStringLiteral("QrExtenso"), QStringLiteral("EXT"),
                                          impnfs.value(QStringLiteral("extenso")), Qt::AlignLeft);
  memoNs(extenso);
  ch.push_back(extenso);
  for (const auto& [nome, texto, left] : {std::tuple{"Pagina", "[Pagina]", 630}, std::tuple{"Barra", "/", 668},
                                          std::tuple{"TotalPaginas", "[TotalPaginas]", 678}}) {
    TCampoRelatorio c = CampoNota(QLatin1String(nome), QLatin1String(texto), left, 10, 30);
    c.Tipo = TipoCampoRelatorio::Sistema;
    ch.push_back(c);
  }
  cabecalho.AntesImprimir = [this](TBandaRelatorio&) {
    ++m_pagina;
    return true;
  };
  r.Bandas.push_back(std::move(cabecalho));

  TBandaRelatorio corpo;
  corpo.Tipo = TipoBandaRelatorio::Detalhe;
  corpo.Nome = QStringLiteral("QrCorpo");
  corpo.Altura = kAlturaCampoNota + 2;
  for (const CampoNs& c : kCorpoNs) {
    const QString p = QLatin1String(c.prefixo);
    TCampoRelatorio campo;
    campo.Tipo = p == QLatin1String("CDE") ? TipoCampoRelatorio::Memo : TipoCampoRelatorio::Texto;
    campo.Nome = QLatin1String(c.nome);
    campo.Campo = campo.Nome;
    campo.Left = posNs(l, p, "Left");
    campo.Top = p == QLatin1String("CDE") ? 0 : 2;
    campo.Width = std::max(0, posNs(l, p, "Width"));
    campo.Height = kAlturaCampoNota;
    campo.Alinhamento = c.alinhamento;
    corpo.Campos.push_back(campo);
  }
  r.Bandas.push_back(std::move(corpo));

  TBandaRelatorio rodape;
  rodape.Tipo = TipoBandaRelatorio::RodapePagina;
  rodape.Nome = QStringLiteral("QrRodape");
  rodape.Altura = l.Inteiro(QStringLiteral("RodapeTam"));
  auto& rh = rodape.Campos;
  // The totals: services value in the company's decimals, the others in 2.
  const int decimais = decimaisNs();
  for (const CampoNs& c : kTotaisNs) {
    const QString v = impnfs.value(QLatin1String(c.coluna)).trimmed();
    const bool servicos = QLatin1String(c.coluna) == QLatin1String("valorservicos");
    rh.push_back(campoLayoutNs(l, m_valores, QLatin1String(c.nome), QLatin1String(c.prefixo),
                               v.isEmpty() ? QString() : ValorNota(RotinasNumero::TextoParaValor(v), servicos ? decimais : 2),
                               c.alinhamento));
  }
  rh.push_back(CampoNota(QStringLiteral("QrIrrfNome"), QStringLiteral("IRRF"), posNs(l, QStringLiteral("IRRFNOME"), "Left"),
                         posNs(l, QStringLiteral("IRRFNOME"), "Top"), posNs(l, QStringLiteral("IRRFNOME"), "Width")));
  for (const CampoNs& c : kRodapeNs)
    rh.push_back(campoLayoutNs(l, m_valores, QLatin1String(c.nome), QLatin1String(c.prefixo), textoNs(impnfs, c),
                               c.alinhamento));
  TCampoRelatorio observacao = campoLayoutNs(l, m_valores, QStringLiteral("QrObservacao"), QStringLiteral("obs"),
                                             impnfs.value(QStringLiteral("observacao")), Qt::AlignLeft);
  memoNs(observacao);
  rh.push_back(observacao);
  rh.push_back(campoLayoutNs(l, m_valores, QStringLiteral("QrNumeroNota2"), QStringLiteral("NUM1"), QrNumeroNota2,
                             Qt::AlignLeft));
  slotsNs(l, m_valores, impnfs, std::min(rodapeSlots, 4), kDuplicatasNs, rh);
  // On every page but the last the four totals are covered.
  rodape.AntesImprimir = [this](TBandaRelatorio& b) {
    if (std::max(1, m_pagina) != m_total)
      for (const CampoNs& c : kTotaisNs)
        if (TCampoRelatorio* campo = b.Campo(QLatin1String(c.nome))) campo->Texto = kMascaraNs;
    return true;
  };
  r.Bandas.push_back(std::move(rodape));
  return true;
}

int TQrNotaServico::PrepararPaginas(QPainter&) {
  m_relatorio.Papel = TamanhoPapel;
  m_relatorio.Orientacao = Orientacao;
  return PrepararComUltimaPagina(m_motor, m_relatorio, m_dados.get(), m_valores, m_pagina, m_total);
}

void TQrNotaServico::PintarFolha(QPainter& pintor, int pagina) { m_motor.Pintar(pintor, pagina, NaoImpressos); }
