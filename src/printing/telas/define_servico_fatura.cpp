/*
 * Gives the designer base the fields of the service invoice-bill and moves them between the
 * `confignsf` row and the screen. One field table, m_campos, drives creation, loading and saving,
 * so it must be filled before AssimilaConfigNS or GravaConfig runs. The base window does the
 * dragging, the zoom, the paper and the row's edit mode. The test print goes the other way: it
 * reads the captions back from the labels into a sample row, saves the layout and hands a print
 * form to the main window. A single guarded pointer holds the open window and empties itself when
 * that window is deleted.
 */
#include "printing/telas/define_servico_fatura.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "platform/aplicacao.h"
#include "printing/dados/desenho_layout_dados.h"
#include "printing/dados/nota_fiscal_dados.h"
#include "printing/telas/servico_fatura.h"
#include "schema/layouts_padrao.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/registro_editavel.h"

QPointer<TDefineServicoFatura> DefineServicoFatura;

namespace {

// The amount in words matches the sample instalment value 1548,52 in the footer; change the two
// together.
const char* const kExtensoDsf = "UM MIL E QUINHENTOS E QUARENTA E OITO REAIS E CINQUENTA E DOIS CENTAVOS";

// The fields of the invoice-bill: header, body and footer.
std::vector<TCampoLayout> camposDefineServicoFatura() {
  std::vector<TCampoLayout> v;
  // One prefix gives the three column names: "CFO" becomes CFOLeft, CFOTop and CFOWidth. A prefix
  // must therefore match the table's columns exactly, since nothing here checks it.
  const auto ltw = [&v](BandaDesenho banda, const char* nome, const char* dica, const char* amostra,
                        const char* prefixo) {
    const QString p = QLatin1String(prefixo);
    v.push_back({QLatin1String(nome), QString::fromUtf8(dica), QString::fromUtf8(amostra), banda,
                 p + QStringLiteral("Left"), p + QStringLiteral("Top"), p + QStringLiteral("Width")});
  };
  const BandaDesenho cab = BandaDesenho::Cabecalho, rod = BandaDesenho::Rodape;
  ltw(cab, "Natureza", "Natureza da Operação", "Natureza da Operação", "CFO");
  ltw(cab, "PrestacaoServico", "Prestação de Serviço", "Prestação de Serviço", "Nom");
  ltw(cab, "NumeroNF", "Número da Nota Fiscal", "12345678", "Num");
  ltw(cab, "Emissao", "Data de Emisssão", "01/01/98", "Emt");
  ltw(cab, "Cliente", "Nome do CLiente", "TRANSPORTADORA MODELO LTDA", "Cli");
  ltw(cab, "Municipio", "Cidade do Cliente", "ARACAJU", "Mun");
  ltw(cab, "UF", "UF - Estado", "SE", "UF");
  ltw(cab, "Endereco", "Endereço", "AV. BEIRA MAR, 1500", "End");
  ltw(cab, "Bairro", "Bairro", "ATALAIA", "Bai");
  ltw(cab, "CEP", "CEP", "49037-000", "CEP");
  const char* const dicasObs[] = {"Observação Superior 1", "Observação 2", "Observação Superior 3",
                                  "Observação Superior 4", "Observação Superior 5", "Observação Superior 6"};
  for (int k = 1; k <= 6; ++k) {
    const QString n = QString::number(k);
    v.push_back({QStringLiteral("Obs") + n, QString::fromUtf8(dicasObs[k - 1]), QStringLiteral("Obs") + n, cab,
                 QStringLiteral("Obs%1CabLeft").arg(k), QStringLiteral("Obs%1CabTop").arg(k),
                 QStringLiteral("Obs%1CabWidth").arg(k)});
  }

  // The body columns have no Top column, so they share a fixed height in the band and only their
  // left side and width are stored.
  for (const TCampoLayout& c : ColunasServicoDesenho("Descrição do Serviço")) v.push_back(c);

  ltw(rod, "TotalServicos", "Valor Total Serviços", "1579,49", "VLS");
  ltw(rod, "Aliquota", "Aliquota do ISS", "5,00 %", "Ali");
  ltw(rod, "Iss", "Valor do ISS", "150,00", "Iss");
  ltw(rod, "Irrf", "Imposto de Renda ", "9291,12", "Irrf");
  ltw(rod, "TotalNota", "Valor Total da Nota", "9891,12", "VLT");
  ltw(rod, "Juros", "Juros por atraso", "Juros por dia de Atraso: 79,49", "Jur");
  ltw(rod, "NumeroRodape", "Número da Nota Fiscal", "12345678", "NumRod");
  ltw(rod, "FatNumeroNota", "Número da Fatura", "000001", "FTN");
  ltw(rod, "FatValorDuplicata", "Valor Duplicata", "1548,52", "DPV");
  ltw(rod, "FatDuplicata", "Número Duplicata", "000001-F1", "DPN");
  ltw(rod, "FatVencimento", "Vencimento", "01/01/98", "FTD");
  ltw(rod, "FatCliente", "Nome do CLiente", "TRANSPORTES MODELO DE SERGIPE LTDA", "CliFat");
  ltw(rod, "FatEndereco", "Endereço", "RUA DA COBRANÇA, 10", "EndFat");
  ltw(rod, "FatBairro", "Bairro", "CENTRO", "BaiFat");
  ltw(rod, "FatCidade", "Cidade do Cliente", "ARACAJU", "MunFat");
  ltw(rod, "FatUf", "UF - Estado", "SE", "UFFat");
  ltw(rod, "FatCep", "CEP", "49010-000", "CEPFat");
  ltw(rod, "FatInscricaoEstadual", "Inscrição Estadual", "27.111.222-3", "InsFat");
  ltw(rod, "FatCpf", "CPF / CGC", "11.222.333/0001-81", "CPFFat");
  ltw(rod, "FatExtenso", "Valor por Extenso", kExtensoDsf, "ExtFat");
  return v;
}

// Qt reads a two-digit year as 19xx, so years before 1950 are moved a century on: "01/01/98" stays
// 1998, while "01/01/05" is read as 1905 and becomes 2005. Text that is no date gives an invalid
// QDate, which the caller must test.
QDate dataDsf(const QString& texto) {
  QDate d = QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yy"));
  if (d.isValid() && d.year() < 1950) d = d.addYears(100);
  return d;
}

}  // namespace

TDefineServicoFatura::TDefineServicoFatura(QWidget* parent)
    : TDesenhoLayout(QStringLiteral("TDefineServicoFatura"),
                     QStringLiteral("Definição do Formato da Nota Fiscal de Serviços e Fatura"),
                     QStringLiteral("confignsf"), parent) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Montar comes first because it creates the bands the fields are children of, the buttons
  // changed below and the opened row that AssimilaConfigNS reads.
  Montar();
  // "&Preview" is the test print; there is no help button here.
  Imprimir->setText(QStringLiteral("&Preview"));
  Imprimir->setToolTip(QStringLiteral("Pré Impressão na Tela"));
  Preview->hide();
  Help->hide();
  // The base creates the status label but puts it in no layout; without this line it would not
  // take its place in the toolbar.
  LinhaBarra(2)->addWidget(Status, 1);

  m_campos = camposDefineServicoFatura();
  const QMap<QString, QString> padrao = LinhaPadraoLayout(QStringLiteral("confignsf"));
  // The fields start from the default layout; AssimilaConfigNS then replaces those positions with
  // the ones in the row.
  for (const TCampoLayout& c : m_campos) CriarCampo(c, padrao);
  connect(Imprimir, &QPushButton::clicked, this, &TDefineServicoFatura::ImprimirClick);
  LimparAlterado();
  AssimilaConfigNS();
  QApplication::restoreOverrideCursor();
}

TDefineServicoFatura::~TDefineServicoFatura() = default;

// Rebuilds the screen from the row. Paper, font, texts and positions are set first in 100 % units,
// and AplicarZoom comes last because it turns all of them into screen geometry in one go.
void TDefineServicoFatura::AssimilaConfigNS() {
  TRegistroEditavel& r = *Registro();
  MostrarAtualizado();
  TipoPapel();
  FonteDaNotaFiscal();
  // The texts the fill window keeps in the row stand in for the samples.
  const auto texto = [this, &r](const QString& coluna, const QString& campo) {
    // An empty column keeps the sample caption, so the field stays visible and can still be
    // grabbed.
    const QString t = r.Texto(coluna);
    if (!t.isEmpty()) Campo(campo)->setText(t);
  };
  texto(QStringLiteral("NomeServico"), QStringLiteral("PrestacaoServico"));
  for (int k = 1; k <= 6; ++k) texto(QStringLiteral("Obs%1").arg(k), QStringLiteral("Obs%1").arg(k));
  for (const TCampoLayout& c : m_campos) CarregarCampo(c);
  AplicarZoom();
}

// Brings the zoom back to 100 %, copies paper, bands and fields into the row, stamps the time and
// posts it. The false leaves out the service band's height, as this layout doesn't use that band.
void TDefineServicoFatura::GravaConfig() {
  TRegistroEditavel& r = *Registro();
  ZoomReal();
  GravarPapel(false);
  for (const TCampoLayout& c : m_campos) GravarCampo(c);
  r.DefinirValor(QStringLiteral("Atualizado"), QDateTime::currentDateTime());
  // The changed mark goes only when the row was really written; after a refused or failed save the
  // window still asks on closing.
  if (Postar()) LimparAlterado();
}

// Fills a sample invoice row from the captions on screen, stores it with two sample lines in the
// local database, saves the layout and then opens the print form. A database error shows a message
// and skips the report, but the clean-up at the end still runs.
void TDefineServicoFatura::ImprimirClick() {
  TFormProceda& p = *FormProceda;
  const auto texto = [this](const char* nome) {
    const QLabel* l = Campo(QLatin1String(nome));
    // An unknown field name gives an empty text instead of a crash, so a misspelt name in the
    // tables below shows up as a blank in the print.
    return l ? l->text() : QString();
  };
  const auto valor = [&texto](const char* nome) { return RotinasNumero::TextoParaValor(texto(nome)); };

  // The invoice row from the captions, so the print shows what the screen shows.
  QMap<QString, QVariant> nota;
  nota.insert(QStringLiteral("nomeservico"), texto("PrestacaoServico"));
  for (int k = 1; k <= 6; ++k)
    nota.insert(QStringLiteral("obs%1").arg(k), texto(QStringLiteral("Obs%1").arg(k).toLatin1().constData()));
  nota.insert(QStringLiteral("natureza"), QStringLiteral("6.94"));
  nota.insert(QStringLiteral("emissao"), QDate::currentDate());
  const struct {
    const char *coluna, *campo;
  } textos[] = {{"cliente", "Cliente"},         {"endereco", "Endereco"},
                {"bairro", "Bairro"},           {"cep", "CEP"},
                {"municipio", "Municipio"},     {"uf", "UF"},
                {"descricao", "Descricao"},     {"unidade", "Unidade"},
                {"inscricaoestadual", "FatInscricaoEstadual"}, {"extenso", "FatExtenso"},
                {"clifat", "FatCliente"},       {"cpffat", "FatCpf"},
                {"endfat", "FatEndereco"},      {"baifat", "FatBairro"},
                {"cepfat", "FatCep"},           {"munfat", "FatCidade"},
                {"uffat", "FatUf"},             {"insfat", "FatInscricaoEstadual"},
                {"fatura1", "FatDuplicata"}};
  // Pairs of print column and field name. A caption may feed two columns: FatInscricaoEstadual
  // fills both inscricaoestadual and insfat.
  for (const auto& t : textos) nota.insert(QLatin1String(t.coluna), texto(t.campo));
  const struct {
    const char *coluna, *campo;
  } numeros[] = {{"precovenda", "ValorUnitario"}, {"qtde", "Quantidade"},  {"total", "ValorTotal"},
                 {"iss", "Iss"},                  {"irrf", "Irrf"},        {"valorservicos", "TotalServicos"},
                 {"valortotal", "TotalNota"},     {"valorduplicata1", "FatValorDuplicata"}};
  // These columns take numbers, so their captions are converted from the comma form, such as
  // "1579,49", before they are stored.
  for (const auto& n : numeros) nota.insert(QLatin1String(n.coluna), valor(n.campo));
  nota.insert(QStringLiteral("aliquotaiss"), 5);
  nota.insert(QStringLiteral("juros"), QStringLiteral("Juros por dia de atraso: 59,00"));
  const QDate vencimento = dataDsf(texto("FatVencimento"));
  // An unreadable due date leaves the column out of the row altogether, rather than storing an
  // invalid date.
  if (vencimento.isValid()) nota.insert(QStringLiteral("vencimentoduplicata1"), vencimento);
  nota.insert(QStringLiteral("numero"), QStringLiteral("012345678"));

  QApplication::setOverrideCursor(Qt::WaitCursor);
  auto* form = new TQrServicoFatura(this);
  form->QrNumeroNota = form->QrNotaRodape = QStringLiteral("012345678");
  form->TestePrint = true;
  bool montado = false;
  try {
    GravarLinhasNota(p.VarnelLocal, QStringLiteral("impnfs"), {nota});
    // The layout is saved first, so the print uses exactly what is on screen.
    GravaConfig();
    auto linhas = LinhasTesteNota(2, 200, QStringLiteral("descricao"));
    for (auto& l : linhas) {
      l.insert(QStringLiteral("descricao"), QStringLiteral("Descrição do Serviço"));
      l.insert(QStringLiteral("sittrib"), QStringLiteral("Trib"));
      l.insert(QStringLiteral("icms"), 12);
    }
    GravarLinhasNota(p.VarnelLocal, QStringLiteral("tstnf"), linhas);
    // Stays false if any step above threw or if the form could not be built, and then no report is
    // opened.
    montado = form->Monta();
  } catch (const ErroBanco& e) {
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", não foi possível preparar a impressão de teste: ") + e.Mensagem,
                    kAtencao, QStringLiteral("ERRO"));
  }
  QApplication::restoreOverrideCursor();
  if (montado) p.PrepararRelatorio(this, form, nullptr, nullptr, nullptr, QStringLiteral("VNF"));
  // The form is a child of this window and would otherwise live until the designer closes, one
  // more for each test print.
  delete form;
  if (CbZoom) {
    const QSignalBlocker b(CbZoom);
    CbZoom->setCurrentIndex(2);
  }
  TFormProceda::FocaControle(CbZoom);
  TipoPapel();
}

// The base calls this on a right click over a band or one of the custom paper's buttons; whatever
// is not one of those two buttons gets the general topic of this designer.
void TDefineServicoFatura::Socorro(QWidget* componente) {
  // The help topics of the bands and of the custom paper's buttons.
  if (!FormProceda || !componente) return;
  const int topico = componente == Siga ? 163 : componente == SaidaCustom ? 150 : 216;
  FormProceda->ChamaAjuda(QString::number(topico));
}

bool AbrirDefineServicoFatura(const QStringList&) {
  if (!FormProceda) return false;
  // The window deletes itself on closing, which empties the pointer; the next call then builds a
  // new one that reads the row afresh.
  if (!DefineServicoFatura) DefineServicoFatura = new TDefineServicoFatura;
  TrazerDesenho(DefineServicoFatura);
  return true;
}
