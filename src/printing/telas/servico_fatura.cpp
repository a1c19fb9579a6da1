/*
 * Builds and prints the service invoice-bill from tables that pair each printed field with a
 * database column and a layout prefix. `Monta` reads the note, has `ConfigNota` turn the tables
 * into header, body and footer bands, and then stores the service lines as the body's data.
 * `PrepararPaginas` later gives bands, lines and values to the report engine, and `PintarFolha`
 * draws the pages prepared there. Hence the order is `Monta`, `PrepararPaginas`, `PintarFolha`.
 */
#include "printing/telas/servico_fatura.h"

#include <QPainter>
#include <algorithm>

#include "platform/banco.h"
#include "printing/dados/nota_fiscal_dados.h"
#include "printing/telas/campos_nota.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

namespace {

// Chooses how `ConfigNota` fetches a header or footer value: `Texto` takes the column as stored,
// `Dinheiro` passes it through `MontanteNota`.
enum class FormatoSf { Texto, Dinheiro };

// A datum of the invoice row: the print field, the `impnfs` column, the
// layout prefix, its format and alignment.
struct CampoSf {
  const char* nome;
  // Empty for the body columns, whose cells come from the service lines and not from the invoice
  // row.
  const char* coluna;
  // Start of the layout keys for this field: in the body, "CDE" reads `CDELeft` and `CDEWidth`.
  const char* prefixo;
  FormatoSf formato = FormatoSf::Texto;
  Qt::Alignment alinhamento = Qt::AlignLeft;
};

const CampoSf kCabecalhoSf[] = {
    {"QrNatureza", "natureza", "CFO"},    {"QrNomeServico", "nomeservico", "NOM"},
    {"QrObs1", "obs1", "OBS1CAB"},        {"QrObs2", "obs2", "OBS2CAB"},
    {"QrObs3", "obs3", "OBS3CAB"},        {"QrObs4", "obs4", "OBS4CAB"},
    {"QrObs5", "obs5", "OBS5CAB"},        {"QrObs6", "obs6", "OBS6CAB"},
    {"QrCliente", "cliente", "CLI"},      {"QrEmissao", "emissao", "EMT", FormatoSf::Texto, Qt::AlignHCenter},
    {"QrEndereco", "endereco", "END"},    {"QrBairro", "bairro", "BAI"},
    {"QrCep", "cep", "CEP"},              {"QrMunicipio", "municipio", "MUN"},
    {"QrUF", "uf", "UF"},
};

// The footer, printed whole on every page; the services value is placed
// apart, in the company's decimals.
const CampoSf kRodapeSf[] = {
    {"QrIss", "iss", "ISS", FormatoSf::Dinheiro, Qt::AlignRight},
    {"QrAliquota", "aliquotaiss", "ALI", FormatoSf::Dinheiro, Qt::AlignRight},
    {"QrJuros", "juros", "JUR"},
    {"QrValorTotal", "valortotal", "VLT", FormatoSf::Dinheiro, Qt::AlignRight},
    {"QrExtenso", "extenso", "EXTFAT"},
    {"QrCliFat", "clifat", "CLIFAT"},
    {"QrCpfFat", "cpffat", "CPFFAT"},
    {"QrEndFat", "endfat", "ENDFAT"},
    {"QrBaiFat", "baifat", "BAIFAT"},
    {"QrCepFat", "cepfat", "CEPFAT"},
    {"QrMunFat", "munfat", "MUNFAT"},
    {"QrUfFat", "uffat", "UFFAT"},
    {"QrInsFat", "inscricaoestadual", "INSFAT"},
    {"QrFatura", "numero", "FTN"},
    // Only the first instalment prints on this form.
    {"QrDuplicata", "fatura1", "DPN"},
    {"QrVencimentoFatura", "vencimentoduplicata1", "FTD", FormatoSf::Texto, Qt::AlignHCenter},
    {"QrValorFatura", "valorduplicata1", "DPV", FormatoSf::Dinheiro, Qt::AlignRight},
};

// The six columns of a service line.
const CampoSf kCorpoSf[] = {
    {"QrCodigo", "", "COD"},
    {"QrDescricao", "", "CDE"},
    {"QrUnidade", "", "CUN"},
    {"QrQtde", "", "CQT", FormatoSf::Texto, Qt::AlignRight},
    {"QrPrecoVenda", "", "CUT", FormatoSf::Dinheiro, Qt::AlignRight},
    {"QrPrecoTotal", "", "CVT", FormatoSf::Dinheiro, Qt::AlignRight},
};

// Decimals for prices, line totals and the services value, read anew from the company form at each
// call; 2 when that form does not exist.
int decimaisSf() { return FormProceda ? int(RotinasNumero::TextoParaInteiro(FormProceda->Decimais.Text)) : 2; }

}  // namespace

TQrServicoFatura::TQrServicoFatura(QWidget* parent) : TRelatorio(parent) {}
TQrServicoFatura::~TQrServicoFatura() = default;

bool TQrServicoFatura::Monta() {
  TLeituraNotaServico n;
  try {
    n = LerNotaServico(FormProceda->VarnelLocal, FormProceda->Tmp, QStringLiteral("confignsf"), TestePrint);
  } catch (const ErroBanco& e) {
    // Returning here leaves the previous `Layout`, bands and lines untouched, since nothing is
    // assigned until the read has succeeded.
    MostrarMensagem(QStringLiteral("Não foi possível ler a nota fiscal de serviços e fatura: ") + e.Mensagem, kAtencao, QStringLiteral("ERRO"));
    return false;
  }
  // Must precede `ConfigNota`, which takes positions, band heights and paper from `Layout`;
  // `n.Fonte` supplies only the font.
  Layout = n.Layout;
  ConfigNota(n.Fonte, n.ImpNFS);
  // The rows are plain lists of cells without names, so the cell order has to follow `kCorpoSf`,
  // from which the column names are taken.
  std::vector<QStringList> dados = CorpoServicoNota(n.Linhas, decimaisSf());
  QStringList nomes;
  for (const CampoSf& c : kCorpoSf) nomes << QLatin1String(c.nome);
  m_dados = std::make_unique<TDadosTabelaRelatorio>(nomes, std::move(dados));
  return true;
}

// Rebuilds the whole report definition from `Layout` and the invoice row. Header and footer values
// are fixed here, while body fields only name a column to be filled line by line.
void TQrServicoFatura::ConfigNota(const TLayoutNotaFiscal& fonte, const QMap<QString, QString>& impnfs) {
  const TLayoutNotaFiscal& l = Layout;
  // A column absent from the row gives empty text in the `Texto` case, not an error.
  const auto texto = [&impnfs](const CampoSf& c) {
    return c.formato == FormatoSf::Dinheiro ? MontanteNota(impnfs, c.coluna) : impnfs.value(QLatin1String(c.coluna));
  };
  const auto colocar = [&](std::vector<TCampoRelatorio>& campos, const CampoSf& c) {
    campos.push_back(CampoLayoutNota(l, m_valores, QLatin1String(c.nome), QLatin1String(c.prefixo), texto(c),
                                     c.alinhamento));
  };

  TLayoutRelatorio& r = m_relatorio;
  // Starts from an empty layout, as the bands are appended below and a second `Monta` would
  // otherwise double them.
  r = TLayoutRelatorio();
  r.Nome = QStringLiteral("QrServicoFatura");
  r.MargemEsquerda = r.MargemTopo = r.MargemDireita = r.MargemInferior = 0;
  r.Fonte = fonte.Texto(QStringLiteral("FonteLetra"));
  r.Tamanho = fonte.Inteiro(QStringLiteral("FonteSize"));
  const double alturaPapel = l.PapelAlt(), larguraPapel = l.PapelLargura();
  // Both measures must be positive; with a height of 0, say, the page size stays invalid, which
  // `PrepararPaginas` takes as "keep the current paper".
  m_papel = alturaPapel > 0 && larguraPapel > 0
                ? QPageSize(QSizeF(MmDeUnidades(larguraPapel), MmDeUnidades(alturaPapel)), QPageSize::Millimeter)
                : QPageSize();
  // Cleared before the first field is placed, because every `CampoLayoutNota` call below receives
  // this map and the engine later reads it.
  m_valores.clear();

  TBandaRelatorio cabecalho;
  cabecalho.Tipo = TipoBandaRelatorio::CabecalhoPagina;
  cabecalho.Nome = QStringLiteral("QrCabecalho");
  cabecalho.Altura = l.Inteiro(QStringLiteral("CabecalhoTam"));
  cabecalho.Campos.push_back(
      CampoLayoutNota(l, m_valores, QStringLiteral("QrNumeroNota"), QStringLiteral("NUM"), QrNumeroNota));
  for (const CampoSf& c : kCabecalhoSf) colocar(cabecalho.Campos, c);
  r.Bandas.push_back(std::move(cabecalho));

  TBandaRelatorio corpo;
  corpo.Tipo = TipoBandaRelatorio::Detalhe;
  corpo.Nome = QStringLiteral("QrCorpo");
  corpo.Altura = 20;
  // Cells arrive already formatted by `CorpoServicoNota`, so only name, prefix and alignment are
  // used from the table here.
  for (const CampoSf& c : kCorpoSf) {
    const QString p = QLatin1String(c.prefixo);
    // The description alone is a memo field; the other five columns are plain text.
    const bool descricao = p == QLatin1String("CDE");
    TCampoRelatorio campo;
    campo.Tipo = descricao ? TipoCampoRelatorio::Memo : TipoCampoRelatorio::Texto;
    campo.Nome = QLatin1String(c.nome);
    // Must equal the column name given to `m_dados` in `Monta`; both come from `nome`, so renaming
    // in `kCorpoSf` keeps them together.
    campo.Campo = campo.Nome;
    campo.Left = l.Inteiro(p + QStringLiteral("Left"));
    campo.Top = 0;
    // A negative width in the layout counts as 0.
    campo.Width = std::max(0, l.Inteiro(p + QStringLiteral("Width")));
    campo.Height = kAlturaCampoNota;
    campo.Alinhamento = c.alinhamento;
    corpo.Campos.push_back(campo);
  }
  r.Bandas.push_back(std::move(corpo));

  TBandaRelatorio rodape;
  rodape.Tipo = TipoBandaRelatorio::RodapePagina;
  rodape.Nome = QStringLiteral("QrRodape");
  rodape.Altura = l.Inteiro(QStringLiteral("RodapeTam"));
  // A blank column prints blank, whereas a stored "0" is not empty and goes through `ValorNota`
  // like any other amount.
  const QString servicos = impnfs.value(QStringLiteral("valorservicos")).trimmed();
  rodape.Campos.push_back(CampoLayoutNota(
      l, m_valores, QStringLiteral("QrValorServicos"), QStringLiteral("VLS"),
      servicos.isEmpty() ? QString() : ValorNota(RotinasNumero::TextoParaValor(servicos), decimaisSf()), Qt::AlignRight));
  for (const CampoSf& c : kRodapeSf) colocar(rodape.Campos, c);
  rodape.Campos.push_back(
      CampoLayoutNota(l, m_valores, QStringLiteral("QrNotaRodape"), QStringLiteral("NUMROD"), QrNotaRodape));
  r.Bandas.push_back(std::move(rodape));
}

// The paper override comes before the copy into `m_relatorio`, so the engine paginates on the same
// size the report carries. Without a valid layout paper, `TamanhoPapel` stays as it was set.
int TQrServicoFatura::PrepararPaginas(QPainter&) {
  // The layout's paper, over the printer's the report set-up gave it.
  if (m_papel.isValid()) TamanhoPapel = m_papel;
  m_relatorio.Papel = TamanhoPapel;
  m_relatorio.Orientacao = Orientacao;
  return m_motor.Preparar(m_relatorio, m_dados.get(), m_valores);
}

void TQrServicoFatura::PintarFolha(QPainter& pintor, int pagina) { m_motor.Pintar(pintor, pagina, NaoImpressos); }
