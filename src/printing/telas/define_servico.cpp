/*
 * Runs the designer window for the service invoice layout held under `configns` and makes its test
 * print. Lists of TCampoLayout tie a label's name, hint, sample and band to its Left, Top and
 * Width columns, and the same lists drive creating, loading and storing, so the three steps agree.
 * The constructor has to create the labels before AssimilaConfigNS places them from Registro();
 * GravaConfig takes the opposite path, from labels to record. ImprimirClick saves first, turns the
 * captions into an invoice row and passes a TQrNotaServico form on for printing or preview.
 */
#include "printing/telas/define_servico.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "platform/aplicacao.h"
#include "printing/dados/desenho_layout_dados.h"
#include "printing/dados/nota_fiscal_dados.h"
#include "printing/pre_impressao_relatorio.h"
#include "printing/telas/nota_servico.h"
#include "schema/layouts_padrao.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/registro_editavel.h"

// A QPointer turns null by itself when the window is destroyed, which AbrirDefineServico relies on
// to decide between creating and reusing.
QPointer<TDefineServico> DefineServico;

namespace {

// Spells out 3535,89, the same amount as the sample totals, so a change to one calls for a change
// to the other.
const QString kExtensoDs =
    QStringLiteral("TRÊS MIL QUINHENTOS E TRINTA E CINCO REAIS E OITENTA E NOVE CENTAVOS");

// Derives the three column names from the prefix: "Num" gives NumLeft, NumTop and NumWidth. Names
// and prefixes are read as Latin-1 and so stay plain ASCII, while hints and samples carry accents
// and go through fromUtf8.
TCampoLayout campoDs(BandaDesenho banda, const char* nome, const char* dica, const QString& amostra,
                     const QString& prefixo) {
  return {QLatin1String(nome), QString::fromUtf8(dica), amostra, banda, prefixo + QStringLiteral("Left"),
          prefixo + QStringLiteral("Top"), prefixo + QStringLiteral("Width")};
}

// The fields placed at every load: header, body, footer and retention block.
std::vector<TCampoLayout> camposDefineServico() {
  std::vector<TCampoLayout> v;
  const auto ltw = [&v](BandaDesenho banda, const char* nome, const char* dica, const char* amostra,
                        const char* prefixo) {
    v.push_back(campoDs(banda, nome, dica, QString::fromUtf8(amostra), QLatin1String(prefixo)));
  };
  const BandaDesenho cab = BandaDesenho::Cabecalho, rod = BandaDesenho::Rodape;
  ltw(cab, "NumeroNF", "Número da Nota Fiscal", "12345678", "Num");
  ltw(cab, "Vendedor", "Nome do Vendedor", "VENDEDOR EXEMPLO", "Ven");
  ltw(cab, "Emissao", "Data de Emisssão", "01/03/2006", "Emt");
  ltw(cab, "FormaPagamento", "Forma de Pagamento", "DINHEIRO", "FPF1");
  ltw(cab, "ImpostoRetido", "Imposto Retido na Fonte", "548,52", "Ret");
  ltw(cab, "ValorLiquido", "Valor Líquido", "1579,49", "Liq");
  ltw(cab, "Cliente", "Nome do CLiente", "OFICINA MODELO SERVIÇOS LTDA", "Cli");
  ltw(cab, "Endereco", "Endereço", "AV. BEIRA MAR, 1500", "End");
  ltw(cab, "Bairro", "Bairro", "ATALAIA", "Bai");
  ltw(cab, "CEP", "CEP", "49037-000", "CEP");
  ltw(cab, "Municipio", "Cidade do Cliente", "ARACAJU", "Mun");
  ltw(cab, "UF", "UF - Estado", "SE", "UF");
  ltw(cab, "CPFCGC", "CPF / CGC", "11.222.333/0001-81", "CPF");
  ltw(cab, "InscricaoEstadual", "Inscrição Estadual", "27.111.222-3", "Ins");
  ltw(cab, "InscricaoMunicipal", "Inscrição Municipal", "123456", "Inm");
  ltw(cab, "Extenso", "Valor por Extenso", "", "Ext");
  // Overwrites the empty sample of the entry just pushed, so it has to stay directly below the
  // Extenso line.
  v.back().Amostra = kExtensoDs;

  for (const TCampoLayout& c : ColunasServicoDesenho("Descrição do Produto")) v.push_back(c);

  ltw(rod, "TotalServicos", "Valor Total Serviços", "3535,89", "VLS");
  ltw(rod, "Irrf", "Imposto de Renda ", "53,04", "Irrf");
  ltw(rod, "IrrfNome", "Nome Imposto Renda Retido na Fonte", "IRRF", "IrrfNome");
  ltw(rod, "Iss", "Valor do ISS", "176,79", "Iss");
  ltw(rod, "DescontoTotal", "Desconto Total", "0,00", "Desc");
  ltw(rod, "TotalNota", "Valor Total da Nota", "3535,89", "VLT");
  ltw(rod, "NumeroNota2", "Número da Nota Fiscal", "12345678", "Num1");
  ltw(rod, "FormaPagamento1", "Forma de Pagamento", "DINHEIRO", "FPD1");
  ltw(rod, "Observacao", "Observação", "Observação ( Campo livre da Nota de Serviço )", "Obs");
  ltw(rod, "TotalCanhoto", "Total Canhoto", "3535,89", "Tot");
  // The retention block.
  ltw(rod, "BaseIss", "Base de Cálculo ISS", "3535,89", "Issbase");
  // The sample amounts match their rates on the 3535,89 base: 1,50 % gives the 53,04 of Irrf,
  // 11,00 % gives 388,95 and 0,65 % gives 22,98.
  ltw(rod, "IrrfAliquota", "Aliquota do Imposto de Renda", "1,50", "Irrfal");
  ltw(rod, "AliquotaIss", "Aliquota ISS", "5,00", "issal");
  ltw(rod, "AliquotaInss", "Aliquota Inss", "11,00", "inssal");
  ltw(rod, "ValorInss", "Valor Inss", "388,95", "inssvl");
  ltw(rod, "AliquotaPis", "Aliquota Pis", "0,65", "Pisal");
  ltw(rod, "ValorPis", "Valor Pis", "22,98", "Pisvl");
  ltw(rod, "AliquotaCofins", "Aliquota Cofins", "3,00", "Cofinsal");
  ltw(rod, "ValorCofins", "Valor Cofins", "106,08", "Cofinsvl");
  ltw(rod, "AliquotaCSLL", "Aliquota CSLL", "1,00", "Csllal");
  ltw(rod, "ValorCSLL", "Valor CSLL", "35,36", "Csllvl");
  return v;
}

// Names of the retention fields that the constructor paints orange. They are matched by exact text
// against camposDefineServico, so a field renamed in one place only would silently lose its
// colour.
const char* const kRetencaoDs[] = {"BaseIss",     "IrrfAliquota", "AliquotaIss",    "AliquotaInss",
                                   "ValorInss",   "AliquotaPis",  "ValorPis",       "AliquotaCofins",
                                   "ValorCofins", "AliquotaCSLL", "ValorCSLL"};
// Added to the layout later: at least 10 units wide when loaded.
const char* const kLargosDs[] = {"ImpostoRetido", "ValorLiquido", "Observacao", "TotalCanhoto"};

// Accepts day/month/year with leading zeros only, as in "01/04/2006"; an empty or different text
// gives an invalid QDate, not an error.
QDate dataDs(const QString& texto) { return QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy")); }

}  // namespace

TDefineServico::TDefineServico(QWidget* parent)
    : TDesenhoLayout(QStringLiteral("TDefineServico"), QStringLiteral("Definição do Formato da Nota Fiscal de Serviços"),
                     QStringLiteral("configns"), parent) {
  // Override cursors form a stack, so this call needs the matching restore at the end of the
  // constructor.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  Montar();
  QHBoxLayout* l1 = LinhaBarra(1);
  l1->addWidget(new QLabel(QStringLiteral("Faturas"), Barra));
  QtdeFat = new QComboBox(Barra);
  // The object name is also the help topic: Socorro passes it to ChamaAjuda as it stands.
  QtdeFat->setObjectName(QStringLiteral("QtdeFat"));
  for (int n = 0; n <= 4; ++n) QtdeFat->addItem(QString::number(n));
  l1->addWidget(QtdeFat);
  l1->addStretch(1);
  LinhaBarra(2)->addWidget(Status, 1);

  m_campos = camposDefineServico();
  // Default values by column name, used while the labels are created; the stored layout is applied
  // afterwards by AssimilaConfigNS.
  const QMap<QString, QString> padrao = LinhaPadraoLayout(QStringLiteral("configns"));
  for (const TCampoLayout& c : m_campos) {
    QLabel* l = CriarCampo(c, padrao);
    if (std::find_if(std::begin(kRetencaoDs), std::end(kRetencaoDs),
                     [&c](const char* n) { return c.Nome == QLatin1String(n); }) != std::end(kRetencaoDs)) {
      // Changes a copy of the label's palette and sets it back, so the other colour roles stay as
      // they were.
      QPalette p = l->palette();
      p.setColor(QPalette::Window, QColor(255, 165, 0));
      l->setPalette(p);
    }
  }
  for (int n = 1; n <= 4; ++n) {
    const QString s = QString::number(n);
    // The name and hint are left blank here and filled in the loop below. For n = 2 the samples
    // read VN-00000001/98-2/4 and 01/05/2006; the month n + 3 runs from 4 to 7, so the fixed
    // leading zero always fits.
    m_faturas[size_t(n - 1)] = {
        campoDs(BandaDesenho::Cabecalho, "", "", QStringLiteral("VN-00000001/98-%1/4").arg(n), QStringLiteral("FT") + s),
        campoDs(BandaDesenho::Cabecalho, "", "", QStringLiteral("548,52"), QStringLiteral("PF") + s),
        campoDs(BandaDesenho::Cabecalho, "", "", QStringLiteral("01/0%1/2006").arg(n + 3), QStringLiteral("VF") + s)};
    m_duplicatas[size_t(n - 1)] = {
        campoDs(BandaDesenho::Rodape, "", "", QStringLiteral("VN-00000001/98-%1/4").arg(n), QStringLiteral("DP") + s),
        campoDs(BandaDesenho::Rodape, "", "", QStringLiteral("01/0%1/2006").arg(n + 3), QStringLiteral("VD") + s),
        campoDs(BandaDesenho::Rodape, "", "", QStringLiteral("548,52"), QStringLiteral("PD") + s)};
    // These lists must follow the order of the arrays above, which differs by band: amount before
    // due date in the header, due date before amount in the footer. A mismatch would tie a label
    // to another field's columns.
    const char* const nomesFatura[] = {"Fatura", "ValorFatura", "VencimentoFatura"};
    const char* const dicasFatura[] = {"Fatura ", "Valor Fatura ", "Vencimento Fatura "};
    const char* const nomesDuplicata[] = {"Duplicata", "VencimentoDuplicata", "ValorDuplicata"};
    const char* const dicasDuplicata[] = {"Duplicata ", "Vencimento Duplicata ", "Valor Duplicata "};
    for (int k = 0; k < 3; ++k) {
      // A reference, not a copy: the name has to reach the member array, because loading, showing
      // and storing later find the label through it.
      TCampoLayout& f = m_faturas[size_t(n - 1)][size_t(k)];
      f.Nome = QLatin1String(nomesFatura[k]) + s;
      f.Dica = QString::fromUtf8(dicasFatura[k]) + s;
      CriarCampo(f, padrao);
      TCampoLayout& d = m_duplicatas[size_t(n - 1)][size_t(k)];
      d.Nome = QLatin1String(nomesDuplicata[k]) + s;
      d.Dica = QString::fromUtf8(dicasDuplicata[k]) + s;
      CriarCampo(d, padrao);
    }
  }
  // `activated` fires only when the user picks an item, so setting the index from code does not
  // run QtdeFatChange.
  connect(QtdeFat, &QComboBox::activated, this, &TDefineServico::QtdeFatChange);
  connect(Imprimir, &QPushButton::clicked, this, [this] { ImprimirClick(QStringLiteral("P")); });
  connect(Preview, &QPushButton::clicked, this, [this] { ImprimirClick(QStringLiteral("V")); });
  connect(Help, &QPushButton::clicked, this, [] {
    if (FormProceda) FormProceda->ChamaAjuda(QStringLiteral("COMOUSAR"));
  });
  LimparAlterado();
  AssimilaConfigNS();
  QApplication::restoreOverrideCursor();
}

TDefineServico::~TDefineServico() = default;

// Places the labels from the current record. The labels must already exist, since the slot loops
// use the result of Campo directly.
void TDefineServico::AssimilaConfigNS() {
  TRegistroEditavel& r = *Registro();
  MostrarAtualizado();
  TipoPapel();
  FonteDaNotaFiscal();
  for (const TCampoLayout& c : m_campos) CarregarCampo(c);
  for (const char* nome : kLargosDs)
    if (QLabel* l = Campo(QLatin1String(nome))) {
      QRect real = Real(l);
      // Runs after the loading loop so the minimum applies to the loaded width: 0 becomes 10,
      // while 45 stays 45.
      real.setWidth(std::max(10, real.width()));
      DefinirReal(l, real);
    }
  // Kept unclamped for the slot tests below, which compare it with 1 to 4 only. A stored 7 shows
  // all four slots and selects 4 in the combo.
  const int quantidade = int(RotinasNumero::TextoParaInteiro(r.Texto(QStringLiteral("QtdeFaturas"))));
  {
    // Silences the combo just for this block, so restoring the stored count does not reach
    // listeners as a change.
    const QSignalBlocker b(QtdeFat);
    QtdeFat->setCurrentIndex(std::clamp(quantidade, 0, 4));
  }
  // A slot beyond the count is neither shown nor placed; footer slot 1 always is.
  for (int n = 1; n <= 4; ++n) {
    // With a count of 0 the header shows no slot and the footer shows slot 1; with 2, both bands
    // show slots 1 and 2.
    const bool cabecalho = quantidade >= n, rodape = n == 1 || quantidade >= n;
    for (const TCampoLayout& c : m_faturas[size_t(n - 1)]) {
      Campo(c.Nome)->setVisible(cabecalho);
      if (cabecalho) CarregarCampo(c);
    }
    for (const TCampoLayout& c : m_duplicatas[size_t(n - 1)]) {
      Campo(c.Nome)->setVisible(rodape);
      if (rodape) CarregarCampo(c);
    }
  }
  // Comes last, once the real positions and widths are all set.
  AplicarZoom();
}

// Switches visibility in one band without moving a label: with 2, slots 1 and 2 show and 3 and 4
// are hidden.
void TDefineServico::mostrarSlots(int quantidade, bool rodape) {
  for (int n = 1; n <= 4; ++n)
    for (const TCampoLayout& c : rodape ? m_duplicatas[size_t(n - 1)] : m_faturas[size_t(n - 1)])
      Campo(c.Nome)->setVisible(n <= quantidade);
}

// Puts the new count in the record at once but does not post it; that happens in GravaConfig.
void TDefineServico::QtdeFatChange() {
  Registro()->DefinirValor(QStringLiteral("QtdeFaturas"), QtdeFat->currentText());
  const int quantidade = int(RotinasNumero::TextoParaInteiro(QtdeFat->currentText()));
  mostrarSlots(quantidade, false);
  mostrarSlots(quantidade, true);
}

void TDefineServico::GravaConfig() {
  TRegistroEditavel& r = *Registro();
  // Has to precede the GravarCampo calls, so that positions are stored at real size and not at the
  // zoom on screen.
  ZoomReal();
  r.DefinirValor(QStringLiteral("QtdeFaturas"), QtdeFat->currentText());
  GravarPapel(false);
  for (const TCampoLayout& c : m_campos) GravarCampo(c);
  // All four slots are written in both bands, hidden ones included, whatever the count.
  for (int n = 0; n < 4; ++n) {
    for (const TCampoLayout& c : m_faturas[size_t(n)]) GravarCampo(c);
    for (const TCampoLayout& c : m_duplicatas[size_t(n)]) GravarCampo(c);
  }
  // Set before Postar so the time stamp is saved together with the layout it belongs to.
  r.DefinirValor(QStringLiteral("Atualizado"), QDateTime::currentDateTime());
  // The changed mark is cleared only when posting succeeds; after a failure the window still
  // counts as edited.
  if (Postar()) LimparAlterado();
}

// `modo` is "P" from the Imprimir button and "V" from Preview; it only matters at the final
// PreImpressaoRelatorio call, so both buttons save the layout and rebuild the test data.
void TDefineServico::ImprimirClick(const QString& modo) {
  TFormProceda& p = *FormProceda;
  // With no invoice printer configured, the current printer selection is left alone.
  if (!p.ImpressoraNotaFiscal.Text.isEmpty()) p.SelecionarImpressora(p.ImpressoraNotaFiscal.Text);
  // Reads a caption by field name, also from a hidden label; an unknown name gives an empty text.
  const auto texto = [this](const QString& nome) {
    const QLabel* l = Campo(nome);
    return l ? l->text() : QString();
  };
  const auto valor = [&texto](const QString& nome) { return RotinasNumero::TextoParaValor(texto(nome)); };

  // The invoice row from the sample captions, so the print shows what the
  // screen shows.
  QMap<QString, QVariant> nota;
  // Pairs each column of the print row with the designer field that supplies it: `inssvalor`, for
  // example, takes the number in ValorInss, 388,95. A field renamed in the layout must be renamed
  // here too, or its column gets the value of an empty text.
  const struct {
    const char *coluna, *campo;
  } numeros[] = {{"baseiss", "BaseIss"},         {"irrfaliquota", "IrrfAliquota"}, {"issaliquota", "AliquotaIss"},
                 {"inssvalor", "ValorInss"},     {"inssaliquota", "AliquotaInss"}, {"pisvalor", "ValorPis"},
                 {"pisaliquota", "AliquotaPis"}, {"cofinsvalor", "ValorCofins"},   {"cofinsaliquota", "AliquotaCofins"},
                 {"csllaliquota", "AliquotaCSLL"}, {"csllvalor", "ValorCSLL"},     {"retido", "ImpostoRetido"},
                 {"liquido", "ValorLiquido"},    {"totalcanhoto", "TotalCanhoto"}, {"precovenda", "ValorUnitario"},
                 {"qtde", "Quantidade"},         {"total", "ValorTotal"},          {"iss", "Iss"},
                 {"irrf", "Irrf"},               {"valorservicos", "TotalServicos"}, {"valortotal", "TotalNota"},
                 {"descontototal", "DescontoTotal"}};
  for (const auto& n : numeros) nota.insert(QLatin1String(n.coluna), valor(QLatin1String(n.campo)));
  const struct {
    const char *coluna, *campo;
  } textos[] = {{"cliente", "Cliente"},     {"cpfcgc", "CPFCGC"},
                {"endereco", "Endereco"},   {"bairro", "Bairro"},
                {"inscricaomunicipal", "InscricaoMunicipal"}, {"cep", "CEP"},
                {"municipio", "Municipio"}, {"uf", "UF"},
                {"inscricaoestadual", "InscricaoEstadual"},   {"extenso", "Extenso"},
                {"observacao", "Observacao"}, {"descricao", "Descricao"},
                {"unidade", "Unidade"}};
  for (const auto& t : textos) nota.insert(QLatin1String(t.coluna), texto(QLatin1String(t.campo)));
  // The issue date is today's and the payment form is fixed text; neither is read from its label.
  nota.insert(QStringLiteral("emissao"), QDate::currentDate());
  nota.insert(QStringLiteral("formapagamento"), QStringLiteral("DINHEIRO"));
  nota.insert(QStringLiteral("formapagamento1"), QStringLiteral("DINHEIRO"));
  // Fills the columns of all four slots regardless of the chosen count.
  for (int n = 1; n <= 4; ++n) {
    const QString s = QString::number(n);
    nota.insert(QStringLiteral("fatura") + s, texto(QStringLiteral("Fatura") + s));
    nota.insert(QStringLiteral("vencimentofatura") + s, dataDs(texto(QStringLiteral("VencimentoFatura") + s)));
    nota.insert(QStringLiteral("valorfatura") + s, valor(QStringLiteral("ValorFatura") + s));
    nota.insert(QStringLiteral("duplicata") + s, texto(QStringLiteral("Duplicata") + s));
    nota.insert(QStringLiteral("vencimentoduplicata") + s, dataDs(texto(QStringLiteral("VencimentoDuplicata") + s)));
    nota.insert(QStringLiteral("valorduplicata") + s, valor(QStringLiteral("ValorDuplicata") + s));
  }

  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The layout is saved first, so the print uses exactly what is on screen.
  GravaConfig();
  // Being a child of this window, the form is destroyed with it at the latest.
  auto* form = new TQrNotaServico(this);
  form->QrNumeroNota = form->QrNumeroNota2 = QStringLiteral("012345678");
  form->QrVendedor = QStringLiteral("Vendedor");
  form->TestePrint = true;
  // Stays false both when the database fails and when Monta itself returns false, so one check
  // below covers the two cases.
  bool montado = false;
  try {
    // Both sets of rows are written before Monta runs, so the form is assembled with the test data
    // in place.
    GravarLinhasNota(p.VarnelLocal, QStringLiteral("impnfs"), {nota});
    GravarLinhasNota(p.VarnelLocal, QStringLiteral("tstnf"), LinhasTesteNota(2, 200, QStringLiteral("descricao")));
    montado = form->Monta();
  } catch (const ErroBanco& e) {
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", não foi possível preparar a impressão de teste: ") + e.Mensagem,
                    kAtencao, QStringLiteral("ERRO"));
  }
  QApplication::restoreOverrideCursor();
  if (!montado) {
    // The form is of no further use, and without this it would stay in memory until the window
    // closes.
    delete form;
    return;
  }
  // Prepared here, so the masks follow this print's own page count.
  try {
    // An EAbort raised in here ends the print without a message; other exceptions are passed on.
    PreImpressaoRelatorio(this, form, QStringLiteral("S"), false, modo, QString());
  } catch (const EAbort&) {
  }
}

void TDefineServico::Socorro(QWidget* componente) {
  if (FormProceda && componente) FormProceda->ChamaAjuda(componente->objectName());
}

// Refuses to open without the main form, which the test print dereferences. At most one designer
// is held in DefineServico: a second call brings the existing window forward, and the arguments
// are ignored.
bool AbrirDefineServico(const QStringList&) {
  if (!FormProceda) return false;
  if (!DefineServico) DefineServico = new TDefineServico;
  TrazerDesenho(DefineServico);
  return true;
}
