/*
 * Prints a bill for each title of the form by describing it as bands and handing the description
 * to a report engine. Monta builds the description and collects the texts in a map, and the fields
 * refer to them by bracketed names. PrepararPaginas creates one engine per title and must run
 * before PintarFolha, which finds the engine that owns the requested page. The customer, the
 * service rows, the footer memo and the total belong to the form, so all titles share them.
 */
#include "printing/fatura_especial.h"

#include "shared/dados/configuracao.h"
#include "shared/proceda.h"


TFaturaEspecial::TFaturaEspecial(QWidget* parent) : TRelatorio(parent), m_figuras(std::make_unique<TRelatorioLayout>()) {
  setObjectName(QStringLiteral("FaturaEspecial"));
  TamanhoPapel = QPageSize(QPageSize::A4);
}

// Defined here because deleting what the unique_ptr members own needs the complete types.
TFaturaEspecial::~TFaturaEspecial() = default;

// Builds the layout of one title and fills `valores` as it goes, so the two results belong
// together and must reach the engine as a pair. Paper and orientation are left for the caller to
// set.
TLayoutRelatorio TFaturaEspecial::Monta(const TTituloFaturaEspecial& t, QMap<QString, QString>& valores) const {
  // Without a main form the bill falls back to "R$" and to the layout used outside Angola.
  const QString moeda = FormProceda ? FormProceda->Moeda.Text : QStringLiteral("R$");
  const bool angola = FormProceda && FormProceda->GlobalPais.Text == QLatin1String("ANGOLA");
  // Stores a text under a name and returns the reference to place in a field: v("QrCNPJ", x) keeps
  // x under "QrCNPJ" and gives "[QrCNPJ]". Names must be unique within a layout, since a second
  // insert under the same name replaces the first text in both places.
  const auto v = [&valores](const char* nome, const QString& texto) {
    valores.insert(QString::fromLatin1(nome), texto);
    return QLatin1Char('[') + QString::fromLatin1(nome) + QLatin1Char(']');
  };
  const auto c = [this](const char* campo) { return Cliente.value(QString::fromLatin1(campo)); };
  TLayoutRelatorio l;
  l.Nome = QStringLiteral("FaturaEspecial");
  l.MargemEsquerda = 35;   // 9.26 mm
  l.MargemDireita = 21;    // 5.56 mm
  l.MargemTopo = 5;        // 1.32 mm
  l.MargemInferior = 65;   // 17.2 mm
  l.Tamanho = 8;
  TBandaRelatorio cab;
  cab.Tipo = TipoBandaRelatorio::CabecalhoPagina;
  cab.Nome = QStringLiteral("QrCabecalho");
  // Must reach past the column captions at 410, which close this band just above the service rows.
  cab.Altura = 430;
  const QString logo = m_figuras->ArquivoFigura(QStringLiteral("logo"), Imagem);
  // Without a logo file only the picture is left out; the heading texts keep their place from x
  // 130.
  if (!logo.isEmpty()) {
    TCampoRelatorio f = CampoRelatorio(TipoCampoRelatorio::Imagem, 0, 0, 120, QString());
    f.Height = 70;
    f.Imagem = logo;
    cab.Campos.push_back(f);
  }
  cab.Campos.push_back(RotuloRelatorio(130, 4, 380, v("QrDados", QrDados), 9, true));
  cab.Campos.push_back(RotuloRelatorio(130, 24, 380, v("QrMensagem", QrMensagem)));
  cab.Campos.push_back(RotuloRelatorio(130, 44, 40, QStringLiteral("CNPJ:")));
  cab.Campos.push_back(RotuloRelatorio(170, 44, 200, v("QrCNPJ", QrCNPJ)));
  cab.Campos.push_back(RotuloRelatorio(530, 2, 200, QStringLiteral("Fatura"), 12, true, Qt::AlignHCenter));
  cab.Campos.push_back(RotuloRelatorio(530, 24, 56, QStringLiteral("Número:")));
  cab.Campos.push_back(RotuloRelatorio(586, 24, 150, v("QrFatura", t.QrFatura), 9, true));
  // These two references are not put in `valores` here, unlike the ones made with `v`.
  cab.Campos.push_back(RotuloRelatorio(530, 42, 200, QStringLiteral("Emissão: [Data] [Hora]")));
  cab.Campos.push_back(RotuloRelatorio(530, 60, 56, QStringLiteral("Natureza:")));
  cab.Campos.push_back(RotuloRelatorio(586, 60, 150, v("QrNatureza", QrNatureza)));
  // The bill table.
  cab.Campos.push_back(RotuloRelatorio(0, 90, 240, QStringLiteral("Fatura Número"), 8, true));
  cab.Campos.push_back(RotuloRelatorio(250, 90, 150, QStringLiteral("Vencimento"), 8, true));
  cab.Campos.push_back(RotuloRelatorio(420, 90, 150, QStringLiteral("Valor"), 8, true, Qt::AlignRight));
  cab.Campos.push_back(RotuloRelatorio(0, 108, 240, v("QrNumeroFatura", t.QrNumeroFatura)));
  cab.Campos.push_back(RotuloRelatorio(250, 108, 150, v("QrVencimento", t.QrVencimento)));
  // The amounts' column holds millions at the form's size.
  cab.Campos.push_back(RotuloRelatorio(450, 108, 20, moeda));
  // The cell ends at 470 + 100 = 570, the same right edge as the "Valor" caption at 420 + 150, so
  // the amounts align under it.
  cab.Campos.push_back(RotuloRelatorio(470, 108, 100, v("QrValorFatura", t.QrValorFatura), 8, false, Qt::AlignRight));
  struct Linha {
    const char* rotulo;
    const char* nome;
    QString valor;
  };
  std::vector<Linha> linhas;
  // The four withholding rows are left out for Angola, where the net amount then moves up to the
  // first row.
  if (!angola)
    linhas = {{"Imposto de Renda Retido na Fonte", "QrImposto", t.QrImposto},
              {"C.S.L.L.", "QrCSLL", t.QrCSLL},
              {"P.I.S.", "QrPIS", t.QrPIS},
              {"COFINS", "QrCOFINS", t.QrCOFINS}};
  // In Angola the net amount is the bill's value.
  linhas.push_back({"Líquido a Receber", "QrLiquido", angola ? t.QrValorFatura : t.QrLiquido});
  // Rows step by 18: the full list stands at 130, 148, 166, 184 and 202. A sixth row would start
  // at 220 and run into the customer block at 230.
  int y = 130;
  for (const Linha& x : linhas) {
    cab.Campos.push_back(RotuloRelatorio(250, y, 190, QString::fromUtf8(x.rotulo)));
    cab.Campos.push_back(RotuloRelatorio(450, y, 20, moeda));
    cab.Campos.push_back(RotuloRelatorio(470, y, 100, v(x.nome, x.valor), 8, false, Qt::AlignRight));
    y += 18;
  }
  // The customer.
  const QString rotuloCpf = angola ? (NomeNif.isEmpty() ? QStringLiteral("NIF") : NomeNif) : QStringLiteral("CPF/CNPJ:");
  const QString rotuloCep = angola ? QStringLiteral("C.P.") : QStringLiteral("CEP:");
  // The customer rows are offsets from this one height, so the block moves as a whole; the
  // services captions at 410 do not follow it.
  const int yc = 230;
  cab.Campos.push_back(RotuloRelatorio(0, yc, 50, QStringLiteral("Cliente:")));
  cab.Campos.push_back(RotuloRelatorio(50, yc, 300, v("Fantasia", c("fantasia")), 8, true));
  cab.Campos.push_back(RotuloRelatorio(360, yc, 50, QStringLiteral("R.Social")));
  cab.Campos.push_back(RotuloRelatorio(410, yc, 320, v("Nome", c("nome"))));
  cab.Campos.push_back(RotuloRelatorio(0, yc + 18, 60, rotuloCpf));
  cab.Campos.push_back(RotuloRelatorio(60, yc + 18, 140, v("CpfCnpj", CpfCnpj)));
  // The state and municipal registrations are printed only outside Angola. Their cells stay empty
  // there and the other fields do not shift.
  if (!angola) {
    cab.Campos.push_back(RotuloRelatorio(210, yc + 18, 60, QStringLiteral("Insc.Est.:")));
    cab.Campos.push_back(RotuloRelatorio(270, yc + 18, 120, v("QrInscricaoEstadual", c("inscricaoestadual"))));
    cab.Campos.push_back(RotuloRelatorio(0, yc + 72, 90, QStringLiteral("Insc.Municipal:")));
    cab.Campos.push_back(RotuloRelatorio(90, yc + 72, 150, v("QrInscricaoMunicipal", c("inscricaomunicipal"))));
  }
  cab.Campos.push_back(RotuloRelatorio(400, yc + 18, 60, QStringLiteral("Fone Com.")));
  cab.Campos.push_back(RotuloRelatorio(460, yc + 18, 100, v("FoneCom", c("fonecomercial"))));
  cab.Campos.push_back(RotuloRelatorio(570, yc + 18, 30, QStringLiteral("Res:")));
  cab.Campos.push_back(RotuloRelatorio(600, yc + 18, 130, v("FoneRes", c("foneresidencial"))));
  cab.Campos.push_back(RotuloRelatorio(0, yc + 36, 60, QStringLiteral("Endereço:")));
  cab.Campos.push_back(RotuloRelatorio(
      60, yc + 36, 670, v("Endereco", c("endereco") + QStringLiteral(" - ") + c("bairro") + QStringLiteral(" - ") + c("cidade"))));
  cab.Campos.push_back(RotuloRelatorio(0, yc + 54, 50, QStringLiteral("Estado:")));
  cab.Campos.push_back(RotuloRelatorio(50, yc + 54, 60, v("Estado", c("estado"))));
  cab.Campos.push_back(RotuloRelatorio(120, yc + 54, 40, rotuloCep));
  cab.Campos.push_back(RotuloRelatorio(160, yc + 54, 100, v("Cep", c("cep"))));
  cab.Campos.push_back(RotuloRelatorio(0, yc + 100, 150, QStringLiteral("Valor por Extenso"), 8, true));
  TCampoRelatorio extenso = RotuloRelatorio(0, yc + 118, 730, v("QrExtenso", t.QrExtenso));
  // The amount in words can be long, so it is a memo field; it has from y 348 to the captions at
  // 410.
  extenso.Tipo = TipoCampoRelatorio::Memo;
  cab.Campos.push_back(extenso);
  cab.Campos.push_back(RotuloRelatorio(0, 410, 500, QStringLiteral("Descrição dos Serviços"), 8, true));
  cab.Campos.push_back(RotuloRelatorio(600, 410, 130, QStringLiteral("Preço Total"), 8, true, Qt::AlignRight));
  TBandaRelatorio detalhe;
  detalhe.Tipo = TipoBandaRelatorio::Detalhe;
  detalhe.Nome = QStringLiteral("A4Band");
  detalhe.Altura = 16;
  // The column names here and in the total below must match the ones PrepararPaginas gives the
  // data table. The total's cell has the same x and width as its caption, 600 and 130.
  TCampoRelatorio d = CampoRelatorio(TipoCampoRelatorio::Memo, 0, 0, 580, QString(), QStringLiteral("DETALHADA"));
  detalhe.Campos.push_back(d);
  TCampoRelatorio tot = CampoRelatorio(TipoCampoRelatorio::Texto, 600, 0, 130, QString(), QStringLiteral("TOTAL"));
  tot.Alinhamento = Qt::AlignRight;
  detalhe.Campos.push_back(tot);
  TBandaRelatorio rodape;
  rodape.Tipo = TipoBandaRelatorio::RodapePagina;
  rodape.Nome = QStringLiteral("Rodape");
  rodape.Altura = 90;
  TCampoRelatorio memo = RotuloRelatorio(0, 0, 480, v("QRMemo1", QRMemo1));
  memo.Tipo = TipoCampoRelatorio::Memo;
  memo.Height = 80;
  rodape.Campos.push_back(memo);
  rodape.Campos.push_back(RotuloRelatorio(490, 0, 150, QStringLiteral("Total  dos Serviços ") + moeda + QStringLiteral(" :"), 9));
  rodape.Campos.push_back(RotuloRelatorio(640, 0, 90, v("Total", Total), 9, true, Qt::AlignRight));
  // The bands are copied into the layout, so a field added to one of them after this point would
  // not be printed.
  l.Bandas = {cab, detalhe, rodape};
  return l;
}

// Prepares every title in turn and returns the sum of their pages; with no titles the sum is zero.
int TFaturaEspecial::PrepararPaginas(QPainter&) {
  // Drops the engines of an earlier preparation, which would otherwise still be found first when
  // painting.
  m_motores.clear();
  int paginas = 0;
  for (const TTituloFaturaEspecial& t : Titulos) {
    // A fresh map for each title keeps one bill's texts out of the next. Monta has to fill it
    // before the engine receives it.
    QMap<QString, QString> valores;
    TLayoutRelatorio l = Monta(t, valores);
    l.Papel = TamanhoPapel;
    l.Orientacao = Orientacao;
    m_dados = std::make_unique<TDadosTabelaRelatorio>(QStringList{QStringLiteral("DETALHADA"), QStringLiteral("TOTAL")},
                                                      Itens);
    auto motor = std::make_unique<TMotorRelatorio>();
    paginas += motor->Preparar(l, m_dados.get(), valores);
    m_motores.push_back(std::move(motor));
  }
  return paginas;
}

// Turns a page number of the whole print, counted from zero, into a page of one title. With titles
// of 2 and 3 pages, page 3 is not below 2, so 2 is subtracted and the second engine paints its
// page 1. A number past the last page paints nothing.
void TFaturaEspecial::PintarFolha(QPainter& pintor, int pagina) {
  for (const auto& m : m_motores) {
    if (pagina < m->Paginas()) {
      m->Pintar(pintor, pagina, NaoImpressos);
      return;
    }
    pagina -= m->Paginas();
  }
}
