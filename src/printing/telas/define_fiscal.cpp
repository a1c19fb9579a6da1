/*
 * Runs the designer of the invoice layout kept in `confignf` and prints a test invoice from its
 * sample labels. One field table drives the work: the constructor creates the labels from it,
 * AssimilaConfigNF loads their places and GravaConfig stores them. Toolbar choices such as the
 * font name and the check boxes go into the editable row at once, while label places wait for
 * GravaConfig. The print buttons first ask for quantities; ImprimirClick then saves the layout,
 * fills the work tables and opens the preview. The maximum of products is kept apart from the
 * layout row, in the network database, with its own flags for loaded and edited.
 */
#include "printing/telas/define_fiscal.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QFrame>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/aplicacao.h"
#include "printing/dados/nota_fiscal_dados.h"
#include "printing/pre_impressao_relatorio.h"
#include "printing/telas/nota_fiscal.h"
#include "schema/layouts_padrao.h"
#include "shared/dados/configuracao.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/registro_editavel.h"

// Turns null when the window is destroyed, which is what lets AbrirDefineFiscal decide between
// reusing and creating.
QPointer<TDefineFiscal> DefineFiscal;

namespace {

// Help topic, passed as text to ChamaAjuda by both the Help button and Socorro.
constexpr int kAjudaDefineFiscal = 216;

// Declared ahead because the field table below needs it before its body appears.
QString amostraDefineFiscal(const char* modelo, int n);

// Every field of the product invoice: header, body, footer and service band.
std::vector<TCampoLayout> camposDefineFiscal() {
  // The order of this list is the order in which labels are created, loaded and saved.
  std::vector<TCampoLayout> v;
  const auto ltw = [&v](BandaDesenho banda, const char* nome, const char* dica, const char* amostra,
                        const char* prefixo) {
    // A prefix stands for three columns: "Num" gives NumLeft, NumTop and NumWidth.
    const QString p = QLatin1String(prefixo);
    v.push_back({QLatin1String(nome), QString::fromUtf8(dica), QString::fromUtf8(amostra), banda,
                 p + QStringLiteral("Left"), p + QStringLiteral("Top"), p + QStringLiteral("Width")});
  };
  // A family of slots: each its own left and top, slot 1's width for all.
  const auto familia = [&v](BandaDesenho banda, const char* nome, const char* dica, const char* amostra,
                            const char* prefixo, const char* sufixo, int quantos) {
    for (int n = 1; n <= quantos; ++n) {
      // The slot number sits between prefix and suffix. Slot 3 of the upper observations uses
      // Obs3CabLeft and Obs3CabTop, but takes its width from Obs1CabWidth.
      const QString p = QLatin1String(prefixo) + QString::number(n) + QLatin1String(sufixo);
      const QString p1 = QLatin1String(prefixo) + QStringLiteral("1") + QLatin1String(sufixo);
      TCampoLayout c{QLatin1String(nome) + QString::number(n), QString::fromUtf8(dica) + QString::number(n),
                     amostraDefineFiscal(amostra, n), banda, p + QStringLiteral("Left"), p + QStringLiteral("Top"),
                     p1 + QStringLiteral("Width")};
      // The slots share one width column, so just slot 1 may write it; otherwise the last slot
      // saved would overwrite the width set on the first.
      c.GravaWidth = n == 1;
      v.push_back(c);
    }
  };
  const BandaDesenho cab = BandaDesenho::Cabecalho, rod = BandaDesenho::Rodape,
                     serv = BandaDesenho::Servico;
  ltw(cab, "NumeroNF", "Número da Nota Fiscal", "12345678", "Num");
  ltw(cab, "Saida", "Nota de Saída", "XXX", "Sai");
  ltw(cab, "Entrada", "Nota de Entrada", "XXX", "Ent");
  ltw(cab, "Natureza", "Natureza da Operação", "VENDA DE MERCADORIAS", "Nat");
  ltw(cab, "CFOP", "Código da Natureza", "5102", "CFO");
  ltw(cab, "Cliente", "Nome do CLiente", "JOSÉ DA SILVA COMÉRCIO LTDA", "Cli");
  ltw(cab, "CPFCGC", "CPF / CGC", "12.345.678/0001-95", "CPF");
  ltw(cab, "Emissao", "Data de Emisssão", "01/01/2003", "Emt");
  ltw(cab, "DTES", "Data Saída / Entrada", "01/01/2003", "DtSE");
  ltw(cab, "HrES", "Hora Entrada / Saída", "12:00", "HrSE");
  ltw(cab, "Endereco", "Endereço", "RUA DAS FLORES, 100", "End");
  ltw(cab, "Bairro", "Bairro", "CENTRO", "Bai");
  ltw(cab, "CEP", "CEP", "49000-000", "CEP");
  ltw(cab, "Municipio", "Cidade do Cliente", "ARACAJU", "Mun");
  ltw(cab, "Fone", "Fone / Fax", "(79) 3222-0000", "Fax");
  ltw(cab, "UF", "UF - Estado", "SE", "UF");
  ltw(cab, "InscricaoEstadual", "Inscrição Estadual", "27.123.456-7", "Ins");
  // The renaming loop after this call must run before the footer family is added. It picks
  // four-character names that begin with "Obs", and the footer's Obs1 to Obs6 would match as well.
  // Without the new names, Campo could not tell the two families apart.
  familia(cab, "Obs", "Observação Superior ", "Observação Superior %1", "Obs", "Cab", 6);
  // The upper observations are named Obs1Cab ... Obs6Cab.
  for (TCampoLayout& c : v)
    if (c.Nome.startsWith(QLatin1String("Obs")) && c.Nome.size() == 4) c.Nome += QStringLiteral("Cab");
  familia(cab, "Fatura", "Fatura ", "VN-00000001/98-F0%1", "FT", "", 6);
  // The slot number becomes the month, so slot 3 shows 01/03/2003. The text has to stay a valid
  // dd/MM/yyyy date, because the test print converts it back.
  familia(cab, "VencimentoFatura", "Vencimento Fatura ", "01/0%1/2003", "VF", "", 6);
  familia(cab, "ValorFatura", "Valor Fatura ", "1548,52", "PF", "", 6);

  const struct {
    const char *nome, *dica, *amostra, *prefixo;
  } colunas[] = {{"Codigo", "Codigo do Produto", "00000000", "CCD"},
                 {"Descricao", "Descrição do Produto", "Descrição do Produto", "CDE"},
                 {"Tributaria", "Situação Tributária", "000", "CST"},
                 {"Unidade", "Unidade", "CX", "CUN"},
                 {"Quantidade", "Quantidade", "10", "CQT"},
                 {"ValorUnitario", "Valor Unitário", "20,00", "CUT"},
                 {"ValorTotal", "Valor Total", "190,00", "CVT"},
                 {"ClassificacaoFiscal", "ClassificacaoFiscal", "1,2", "CF"},
                 {"Icms", "Icms", "12", "CIC"},
                 {"Ipi", "IPI PErcentual", "10", "IPIP"},
                 {"IpiValor", "IPI Valor", "19,00", "IPIV"}};
  // Body columns get their layout columns from CampoCorpoDesenho, not from the Left/Top/Width rule
  // used by ltw.
  for (const auto& c : colunas) v.push_back(CampoCorpoDesenho(c.nome, c.dica, c.amostra, c.prefixo));

  ltw(rod, "BaseIcms", "Base de Cálculo ICMS", "1548,52", "Bic");
  ltw(rod, "ValorIcms", "Valor do Icms", "185,82", "Icm");
  ltw(rod, "BaseSubstituicao", "Base de Cálculo Icms Substituição", "0,00", "BIS");
  ltw(rod, "ValorSubstituicao", "Valor Icms Substituição", "0,00", "VIS");
  ltw(rod, "TotalProdutos", "Valor Total Produtos", "1548,52", "VLP");
  ltw(rod, "ValorFrete", "Valor do Frete", "10,00", "VLF");
  ltw(rod, "ValorSeguro", "Valor do Seguro", "5,00", "VLS");
  ltw(rod, "OutrasDespesas", "Outras Despesas", "2,00", "OUT");
  ltw(rod, "ValorIPI", "Valor do IPI", "38,00", "IPI");
  ltw(rod, "TotalNota", "Valor Total da Nota", "1603,52", "VLT");
  ltw(rod, "TransNome", "Nome Transportador", "TRANSPORTADORA RÁPIDA LTDA", "TNM");
  ltw(rod, "Frete", "Frete por Conta", "1", "TEM");
  ltw(rod, "Placa", "Placa do Veículo", "ABC1234", "TPL");
  ltw(rod, "UF1", "UF", "SE", "TUA");
  ltw(rod, "TransCGC", "Transportador CGC/CPF", "98.765.432/0001-10", "TCG");
  ltw(rod, "TransEnd", "Endereço Transportador", "AV. BRASIL, 2000", "TEN");
  ltw(rod, "TransMun", "Municipio", "ARACAJU", "TMN");
  ltw(rod, "UF2", "UF", "SE", "TUB");
  ltw(rod, "TransIns", "Inscrição Estadual", "27.654.321-0", "TIN");
  ltw(rod, "Qtde", "Quantidade", "10", "TQT");
  ltw(rod, "Especie", "Espécie", "CAIXA", "TES");
  ltw(rod, "Marca", "Marca", "VARNEL", "TMA");
  ltw(rod, "Numero", "Número", "1", "TNU");
  ltw(rod, "PesoBruto", "Peso Bruto", "10,5", "TPB");
  ltw(rod, "PesoLiquido", "Peso Líquido", "10,0", "TPS");
  familia(rod, "Obs", "Observação ", "Observação %1", "Ob", "", 6);
  ltw(rod, "NumeroNota2", "Número da Nota Fiscal", "12345678", "NNB");
  TCampoLayout rodEmi{QStringLiteral("DataEmissaoRodape"), QStringLiteral("Data de Emissão Rodapé"),
                      QStringLiteral("01/01/2003"), rod, QStringLiteral("RodEmiLeft"), QStringLiteral("RodEmiTop"),
                      QString()};
  // The empty width column above goes with this fixed width: the layout row holds a left and a top
  // for the field but no width.
  rodEmi.Width = 80;
  v.push_back(rodEmi);

  // The service lines: one top per line, the columns' left and width of line 1.
  const struct {
    const char *nome, *dica, *amostra, *prefixo;
    int largura;
  } servicos[] = {{"CodSer", "Codigo do Serviço ", "0000%1", "CodSer", 0},
                  {"DescSer", "Descrição do Serviço ", "Descrição do Serviço", "DescSer", 0},
                  {"ValUni", "Valor Unitário Serviço ", "50,00", "ValSer", 0},
                  {"ValTot", "Valor Total Serviço ", "50,00", "TotSer", 0},
                  {"Qtd", "Quantidade Serviço ", "1", "QtdSer", 34},
                  {"Und", "Unidade Serviço ", "UND", "UndSer", 39}};
  // Four lines of six columns make 24 labels that share few layout columns. DescSer3, for example,
  // takes its left and width from DescSer1Left and DescSer1Width, and its top from CodSer3Top.
  for (int n = 1; n <= 4; ++n)
    for (const auto& s : servicos) {
      const QString p1 = QLatin1String(s.prefixo) + QStringLiteral("1");
      TCampoLayout c{QLatin1String(s.nome) + QString::number(n), QString::fromUtf8(s.dica) + QString::number(n),
                     amostraDefineFiscal(s.amostra, n), serv, p1 + QStringLiteral("Left"),
                     QStringLiteral("CodSer%1Top").arg(n), s.largura ? QString() : p1 + QStringLiteral("Width")};
      c.Width = s.largura;
      c.GravaLeft = c.GravaWidth = n == 1;
      c.GravaTop = QLatin1String(s.nome) == QLatin1String("CodSer");
      v.push_back(c);
    }
  TCampoLayout aliq{QStringLiteral("AliqIss"), QStringLiteral("Aliquota ISS"), QStringLiteral("5,00"), serv,
                    QStringLiteral("AliqIssLeft"), QStringLiteral("AliqIssTop"), QString()};
  // Fixed width again, with no column behind it.
  aliq.Width = 43;
  v.push_back(aliq);
  ltw(serv, "BaseIss", "Base Iss", "50,00", "BaseIss");
  ltw(serv, "ValorIss", "Valor Iss", "2,50", "Iss");
  ltw(serv, "TotalServico", "Valor Total Serviços", "50,00", "TotalServico");
  return v;
}

// Fills the slot number into samples that ask for it: "Observação %1" with 4 gives "Observação 4",
// while "1548,52" comes back unchanged. The test avoids calling arg on a text without a place
// marker, for which Qt prints a warning.
QString amostraDefineFiscal(const char* modelo, int n) {
  const QString t = QString::fromUtf8(modelo);
  return t.contains(QLatin1String("%1")) ? t.arg(n) : t;
}

// A text that is empty or not in this format gives an invalid QDate, not an error.
QDate dataDefineFiscal(const QString& texto) { return QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy")); }

}  // namespace

// Takes FormProceda for granted further down, so callers must check it first, as AbrirDefineFiscal
// does.
TDefineFiscal::TDefineFiscal(QWidget* parent)
    : TDesenhoLayout(QStringLiteral("TDefineFiscal"), QStringLiteral("Definição do Formato da Nota Fiscal"),
                     QStringLiteral("confignf"), parent) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The toolbar, the quantity panel and the labels must exist before AssimilaConfigNF runs: it
  // fills the toolbar widgets directly and, through gravado, shows or hides the panel's service
  // line without testing for null.
  Montar();
  montarBarra();
  montarPainelQtde();
  Servico->show();
  m_campos = camposDefineFiscal();
  // Fetched once and handed to CriarCampo for each field, so the labels are created from the same
  // default row.
  const QMap<QString, QString> padrao = LinhaPadraoLayout(QStringLiteral("confignf"));
  for (const TCampoLayout& c : m_campos) CriarCampo(c, padrao);
  // Ties the visibility of optional parts to the base designer's signal, so it is refreshed from
  // the row and not from the clicked widget.
  connect(this, &TDesenhoLayout::Gravado, this, &TDefineFiscal::gravado);
  connect(Imprimir, &QPushButton::clicked, this, &TDefineFiscal::DefineQtde);
  connect(Preview, &QPushButton::clicked, this, &TDefineFiscal::DefineQtde);
  connect(Help, &QPushButton::clicked, this, [] {
    if (FormProceda) FormProceda->ChamaAjuda(QString::number(kAjudaDefineFiscal));
  });
  AssimilaConfigNF();
  // The products per page of the company (network-wide).
  try {
    m_qtdeItens = LerQtdeItensNota(FormProceda->VarnelRede);
    // A record number above zero is taken to mean the row was found. Without it the box is
    // disabled and GravaConfig leaves that value alone.
    m_qtdeItensLido = m_qtdeItens.Recno > 0;
  } catch (const ErroBanco&) {
    // A database error here does not stop the designer; just this one box becomes unavailable.
    m_qtdeItensLido = false;
  }
  // setText does not emit textEdited, so showing the loaded value does not mark it as edited.
  QtdeItens->setText(QString::number(m_qtdeItens.Valor));
  QtdeItens->setEnabled(m_qtdeItensLido);
  QApplication::restoreOverrideCursor();
}

TDefineFiscal::~TDefineFiscal() = default;

void TDefineFiscal::montarBarra() {
  QHBoxLayout* l1 = LinhaBarra(1);
  l1->addWidget(new QLabel(QStringLiteral("Fonte Letra"), Barra));
  FonteLetra = new QComboBox(Barra);
  FonteLetra->setObjectName(QStringLiteral("FonteLetra"));
  FonteLetra->addItems({QStringLiteral("Arial"), QStringLiteral("MS Sans Serif"), QStringLiteral("MS Serif")});
  l1->addWidget(FonteLetra);
  l1->addWidget(new QLabel(QStringLiteral(" Tamanho"), Barra));
  FontSize = new QLineEdit(Barra);
  FontSize->setObjectName(QStringLiteral("FontSize"));
  // The validator allows up to two digits; the lower limit of 5 is applied when GravaConfig stores
  // the size.
  FontSize->setValidator(new QIntValidator(0, 99, FontSize));
  FontSize->setMaximumWidth(40);
  l1->addWidget(FontSize);
  l1->addWidget(new QLabel(QStringLiteral(" Qtde Faturas"), Barra));
  QtdeFat = new QComboBox(Barra);
  QtdeFat->setObjectName(QStringLiteral("QtdeFat"));
  // Entries run from 0 to 6 so that the index equals the number, which AssimilaConfigNF relies on
  // when it selects by index.
  for (int n = 0; n <= 6; ++n) QtdeFat->addItem(QString::number(n));
  l1->addWidget(QtdeFat);
  LbQtdeItens = new QLabel(QStringLiteral("Qtde Máxima Produtos"), Barra);
  l1->addWidget(LbQtdeItens);
  QtdeItens = new QLineEdit(Barra);
  QtdeItens->setObjectName(QStringLiteral("QtdeItens"));
  QtdeItens->setValidator(new QIntValidator(0, 999, QtdeItens));
  QtdeItens->setMaximumWidth(50);
  l1->addWidget(QtdeItens);
  l1->addStretch(1);

  QHBoxLayout* l2 = LinhaBarra(2);
  // The object name is kept as an ASCII literal and the widget belongs to the toolbar, which
  // deletes it.
  const auto caixa = [&](const char* nome, const QString& texto) {
    auto* c = new QCheckBox(texto, Barra);
    c->setObjectName(QLatin1String(nome));
    l2->addWidget(c);
    return c;
  };
  ImprimeDocumentoNFiscal = caixa("ImprimeDocumentoNFiscal", QStringLiteral("Imprima Doc do pagamento na Nota"));
  ImprimeObservacaoSuperior = caixa("ImprimeObservacaoSuperior", QStringLiteral("Use Observação Superior na Nota"));
  ImprimeServico = caixa("ImprimeServico", QStringLiteral("Imprima Serviços"));
  l2->addWidget(Status, 1);

  // These widgets pass their keys through eventFilter, where Enter moves the focus on and Esc
  // closes.
  for (QWidget* w : std::initializer_list<QWidget*>{CbPapel, CbZoom, FonteLetra, FontSize, QtdeFat, QtdeItens})
    w->installEventFilter(this);
  // activated fires for a choice by the user, not for setCurrentIndex, so loading a row does not
  // write the font back.
  connect(FonteLetra, &QComboBox::activated, this, &TDefineFiscal::FonteLetraChange);
  connect(FontSize, &QLineEdit::textEdited, this, &TDefineFiscal::FontSizeExit);
  // Bound to the context object of m_fim and not to the window: Qt drops the connection when that
  // object is destroyed, after which a late editingFinished no longer reaches FontSizeExit.
  connect(FontSize, &QLineEdit::editingFinished, m_fim.Contexto(), [this] { FontSizeExit(); });
  connect(QtdeFat, &QComboBox::activated, this, &TDefineFiscal::QtdeFatChange);
  connect(QtdeItens, &QLineEdit::textEdited, this, [this](const QString& t) {
    // Typing changes the value in memory and raises the flag; the database is written later, by
    // GravaConfig.
    m_qtdeItens.Valor = int(RotinasNumero::TextoParaInteiro(t));
    m_qtdeItensEditado = true;
  });
  // clicked is not emitted by setChecked, so these handlers answer the user and not the loading of
  // a row.
  connect(ImprimeDocumentoNFiscal, &QCheckBox::clicked, this,
          [this] { chave(ImprimeDocumentoNFiscal, "ImprimeDocumentoNFiscal"); });
  connect(ImprimeObservacaoSuperior, &QCheckBox::clicked, this,
          [this] { chave(ImprimeObservacaoSuperior, "ImprimeObservacaoSuperior"); });
  connect(ImprimeServico, &QCheckBox::clicked, this, [this] { chave(ImprimeServico, "ImprimeServico"); });
}

void TDefineFiscal::montarPainelQtde() {
  PnQtde = new QFrame(this);
  PnQtde->setObjectName(QStringLiteral("PnQtde"));
  PnQtde->setFrameShape(QFrame::Panel);
  PnQtde->setFrameShadow(QFrame::Raised);
  PnQtde->setAutoFillBackground(true);
  auto* v = new QVBoxLayout(PnQtde);
  // Builds one question with its number box. The label pointer is optional: just the services
  // label is kept, because gravado hides it together with its box.
  const auto linha = [&](const QString& texto, const char* nome, const QString& valor, QLabel** rotulo) {
    auto* h = new QHBoxLayout;
    auto* l = new QLabel(texto, PnQtde);
    h->addWidget(l, 1);
    auto* e = new QLineEdit(valor, PnQtde);
    e->setObjectName(QLatin1String(nome));
    e->setValidator(new QIntValidator(0, 999, e));
    e->setMaximumWidth(50);
    e->installEventFilter(this);
    h->addWidget(e);
    v->addLayout(h);
    if (rotulo) *rotulo = l;
    return e;
  };
  // The default of 2 is also the minimum ImprimirClick applies to products; services start at 0
  // and may stay there.
  QtdeProdutos = linha(QStringLiteral("Quantidade de Produtos Teste a imprimir ?"), "QtdeProdutos", QStringLiteral("2"),
                       nullptr);
  QtdeServicos = linha(QStringLiteral("Quantidade de Serviços Teste a imprimir ?"), "QtdeServicos", QStringLiteral("0"),
                       &LbQtdeServicos);
  auto* botoes = new QHBoxLayout;
  QtdeSiga = new QPushButton(QStringLiteral("Siga"), PnQtde);
  QtdeSiga->setObjectName(QStringLiteral("QtdeSiga"));
  QtdeSaida = new QPushButton(QStringLiteral("Esc"), PnQtde);
  QtdeSaida->setObjectName(QStringLiteral("QtdeSaida"));
  botoes->addStretch(1);
  botoes->addWidget(QtdeSiga);
  botoes->addWidget(QtdeSaida);
  v->addLayout(botoes);
  PnQtde->adjustSize();
  // Stays hidden until DefineQtde centres and shows it.
  PnQtde->hide();
  connect(QtdeSiga, &QPushButton::clicked, this, &TDefineFiscal::QtdeSigaClick);
  connect(QtdeSaida, &QPushButton::clicked, PnQtde, &QWidget::hide);
}

// Brings the screen in line with the layout row. It runs at start and again after each successful
// GravaConfig, so it must give the same result when repeated.
void TDefineFiscal::AssimilaConfigNF() {
  TRegistroEditavel& r = *Registro();
  MostrarAtualizado();
  const QString fonte = r.Texto(QStringLiteral("FonteLetra")).trimmed();
  const int pontos = ValorLinha(QStringLiteral("FonteSize"));
  // An empty font name falls back to Arial for the labels.
  DefinirFonte(fonte.isEmpty() ? QStringLiteral("Arial") : fonte, pontos);
  // findText gives -1 for a name outside the list; max turns that into index 0, so the box is not
  // left blank.
  FonteLetra->setCurrentIndex(std::max(0, FonteLetra->findText(fonte)));
  FontSize->setText(QString::number(pontos));
  TipoPapel();
  // The service band takes its stored height only when the row has a paper width; with a width of
  // 0 it keeps the height it has.
  if (ValorLinha(QStringLiteral("PapelLargura")) != 0) DefinirAlturaBanda(Servico, ValorLinha(QStringLiteral("ServicoTam")));
  const QSignalBlocker b1(ImprimeDocumentoNFiscal), b2(ImprimeObservacaoSuperior), b3(ImprimeServico);
  // Only the text "T" counts as on; "F", an empty text or anything else leaves the box unchecked.
  // gravado and ImprimirClick apply the same test to the row.
  ImprimeDocumentoNFiscal->setChecked(r.Texto(QStringLiteral("ImprimeDocumentoNFiscal")).trimmed() == QLatin1String("T"));
  ImprimeObservacaoSuperior->setChecked(r.Texto(QStringLiteral("ImprimeObservacaoSuperior")).trimmed() ==
                                        QLatin1String("T"));
  ImprimeServico->setChecked(r.Texto(QStringLiteral("ImprimeServico")).trimmed() == QLatin1String("T"));
  for (const TCampoLayout& c : m_campos) CarregarCampo(c);
  gravado();
  bool ok = false;
  // A text that is not a number counts as 0 bills. A stored 9 selects 6 in the box, and
  // mostrarFaturas(9) shows the six slots that exist.
  const int faturas = r.Texto(QStringLiteral("QtdeFaturas")).trimmed().toInt(&ok);
  {
    const QSignalBlocker b(QtdeFat);
    QtdeFat->setCurrentIndex(ok ? std::clamp(faturas, 0, 6) : 0);
  }
  mostrarFaturas(ok ? faturas : 0);
  // Applied last, over the font, bands and places just loaded.
  AplicarZoom();
}

// Shows or hides the optional parts by the row's values, not by the check boxes. The services
// switch covers the band as well as the quantity controls in the toolbar and the panel.
void TDefineFiscal::gravado() {
  TRegistroEditavel& r = *Registro();
  const bool observacao = r.Texto(QStringLiteral("ImprimeObservacaoSuperior")).trimmed() == QLatin1String("T");
  for (int n = 1; n <= 6; ++n)
    if (QLabel* l = Campo(QStringLiteral("Obs%1Cab").arg(n))) l->setVisible(observacao);
  const bool servico = r.Texto(QStringLiteral("ImprimeServico")).trimmed() == QLatin1String("T");
  Servico->setVisible(servico);
  LbQtdeItens->setVisible(servico);
  QtdeItens->setVisible(servico);
  LbQtdeServicos->setVisible(servico);
  QtdeServicos->setVisible(servico);
  m_servicoPreenche = false;
  // Comes after the visibility changes, because the bands are arranged according to which of them
  // are shown.
  ArranjarBandas();
}

// Works on three families at once: with 2, slots 1 and 2 of number, due date and value are shown
// and slots 3 to 6 hidden. Zero hides them all.
void TDefineFiscal::mostrarFaturas(int quantidade) {
  for (int n = 1; n <= 6; ++n)
    for (const char* nome : {"Fatura", "VencimentoFatura", "ValorFatura"})
      if (QLabel* l = Campo(QLatin1String(nome) + QString::number(n))) l->setVisible(n <= quantidade);
}

// Unlike chave, this does not call Postar: the number waits in the editable row for a later one.
void TDefineFiscal::QtdeFatChange() {
  Registro()->DefinirValor(QStringLiteral("QtdeFaturas"), QtdeFat->currentText());
  mostrarFaturas(QtdeFat->currentText().toInt());
}

// Stores one switch as "T" or "F" and posts it without waiting for a full save. It changes no
// visibility itself; gravado does that from the same columns.
void TDefineFiscal::chave(QCheckBox* caixa, const char* coluna) {
  Registro()->DefinirValor(QLatin1String(coluna), caixa->isChecked() ? QStringLiteral("T") : QStringLiteral("F"));
  Postar();
}

void TDefineFiscal::FonteLetraChange() {
  Registro()->DefinirValor(QStringLiteral("FonteLetra"), FonteLetra->currentText());
  Postar();
  // The size typed counts for the image; it is stored by a full save.
  DefinirFonte(Registro()->Texto(QStringLiteral("FonteLetra")), int(RotinasNumero::TextoParaInteiro(FontSize->text())));
  // The font has just been set at its plain size, so the zoom has to be applied again.
  AplicarZoom();
}

// Runs at each keystroke as well as at the end of editing, so the labels follow the size while it
// is typed.
void TDefineFiscal::FontSizeExit() { FonteLetraChange(); }

// Saves in a fixed order: the network value first, then the layout row, then a reload. A failure
// at either write returns early and leaves the change flag as it was.
void TDefineFiscal::GravaConfig() {
  TRegistroEditavel& r = *Registro();
  // The company's row is written only when its value was typed here.
  if (m_qtdeItensLido && m_qtdeItensEditado) {
    try {
      GravarQtdeItensNota(m_qtdeItens);
      // The global value and the edited flag change only after the write succeeded. After an error
      // the flag stays set, so the next save tries again, and the layout is not touched.
      NotaFiscalQtdeItens = m_qtdeItens.Valor;
      m_qtdeItensEditado = false;
    } catch (const ErroBanco& e) {
      MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", não foi possível gravar a Qtde Máxima Produtos: ") + e.Mensagem,
                      kAtencao, QStringLiteral("ERRO"));
      return;
    }
  }
  // Must come before the paper and the fields are stored, so that places are read at real size and
  // not as scaled by the zoom.
  ZoomReal();
  // isHidden looks at the band's own state; isVisible would also be false whenever the window
  // itself is not on screen.
  GravarPapel(!Servico->isHidden());
  // Sizes below 5 are raised: a typed 3 is stored as 5, while 12 stays 12.
  r.DefinirValor(QStringLiteral("FonteSize"),
                 std::max<qint64>(5, RotinasNumero::TextoParaInteiro(FontSize->text())));
  // The fields' GravaLeft, GravaTop and GravaWidth flags matter here, since several labels name
  // the same columns.
  for (const TCampoLayout& c : m_campos) GravarCampo(c);
  r.DefinirValor(QStringLiteral("Atualizado"), QDateTime::currentDateTime());
  if (!Postar()) return;
  LimparAlterado();
  // The reload shows what the row now holds and puts back the zoom that ZoomReal removed.
  AssimilaConfigNF();
}

void TDefineFiscal::DefineQtde() {
  // Sized anew each time, because gravado may have hidden or shown the services line since the
  // last use; the centring below depends on the size.
  PnQtde->adjustSize();
  PnQtde->move((width() - PnQtde->width()) / 2, (height() - PnQtde->height()) / 2);
  PnQtde->show();
  // Brings the panel above its sibling widgets, which could otherwise cover it.
  PnQtde->raise();
  QtdeProdutos->setFocus();
  QtdeProdutos->selectAll();
}

void TDefineFiscal::QtdeSigaClick() {
  PnQtde->hide();
  ImprimirClick();
}

// Prints the sample invoice through one of two forms, chosen by the services switch. The sample
// values are taken from the labels first, then the layout is saved, the work tables are filled and
// the form is built.
void TDefineFiscal::ImprimirClick() {
  TFormProceda& p = *FormProceda;
  const auto texto = [this](const QString& nome) {
    const QLabel* l = Campo(nome);
    // A field that does not exist gives an empty text instead of a null access.
    return l ? l->text() : QString();
  };
  const auto valor = [&texto](const QString& nome) { return RotinasNumero::TextoParaValor(texto(nome)); };
  const bool servico = Registro()->Texto(QStringLiteral("ImprimeServico")).trimmed() == QLatin1String("T");
  const bool observacao = Registro()->Texto(QStringLiteral("ImprimeObservacaoSuperior")).trimmed() == QLatin1String("T");

  // The invoice row from the sample labels.
  QMap<QString, QVariant> nota;
  // Pairs the print table's column with the designer's field, as the names can differ: fonefax is
  // filled from Fone, and transqtde from Qtde.
  const struct {
    const char *coluna, *campo;
  } textos[] = {{"saida", "Saida"},       {"entrada", "Entrada"},     {"natureza", "Natureza"},
                {"cfop", "CFOP"},         {"cliente", "Cliente"},     {"cpfcgc", "CPFCGC"},
                {"endereco", "Endereco"}, {"bairro", "Bairro"},       {"cep", "CEP"},
                {"municipio", "Municipio"}, {"fonefax", "Fone"},      {"uf", "UF"},
                {"inscricaoestadual", "InscricaoEstadual"},           {"horaes", "HrES"},
                {"transnome", "TransNome"}, {"frete", "Frete"},       {"placa", "Placa"},
                {"uf1", "UF1"},           {"transcgc", "TransCGC"},   {"transend", "TransEnd"},
                {"transmun", "TransMun"}, {"uf2", "UF2"},             {"transinsc", "TransIns"},
                {"transqtde", "Qtde"},    {"transespecie", "Especie"}, {"transmarca", "Marca"},
                {"transnumero", "Numero"}, {"transpesobruto", "PesoBruto"}, {"transpesoliquido", "PesoLiquido"}};
  for (const auto& t : textos) nota.insert(QLatin1String(t.coluna), texto(QLatin1String(t.campo)));
  const struct {
    const char *coluna, *campo;
  } valores[] = {{"baseicms", "BaseIcms"},         {"valoricms", "ValorIcms"},
                 {"baseicmssubs", "BaseSubstituicao"}, {"valoricmssubs", "ValorSubstituicao"},
                 {"valorprodutos", "TotalProdutos"}, {"valorfrete", "ValorFrete"},
                 {"valorseguro", "ValorSeguro"},   {"outrasdespesas", "OutrasDespesas"},
                 {"valoripi", "ValorIPI"},         {"valortotal", "TotalNota"}};
  for (const auto& v : valores) nota.insert(QLatin1String(v.coluna), valor(QLatin1String(v.campo)));
  nota.insert(QStringLiteral("emissao"), dataDefineFiscal(texto(QStringLiteral("Emissao"))));
  nota.insert(QStringLiteral("dataes"), dataDefineFiscal(texto(QStringLiteral("DTES"))));
  // The six slots are filled even when the layout shows fewer bills. obs1 comes from the footer
  // and obs1cab from the upper observations; the latter is left out of the row when that option is
  // off.
  for (int n = 1; n <= 6; ++n) {
    nota.insert(QStringLiteral("fatura%1").arg(n), texto(QStringLiteral("Fatura%1").arg(n)));
    nota.insert(QStringLiteral("vencimentofatura%1").arg(n),
                dataDefineFiscal(texto(QStringLiteral("VencimentoFatura%1").arg(n))));
    nota.insert(QStringLiteral("valorfatura%1").arg(n), valor(QStringLiteral("ValorFatura%1").arg(n)));
    nota.insert(QStringLiteral("obs%1").arg(n), texto(QStringLiteral("Obs%1").arg(n)));
    if (observacao) nota.insert(QStringLiteral("obs%1cab").arg(n), texto(QStringLiteral("Obs%1Cab").arg(n)));
  }

  // Override cursors are stacked by Qt, so each way out below has to restore this one exactly
  // once.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // What is on screen is what prints.
  GravaConfig();
  // At least two products are printed: an entry of 0 or 1 becomes 2, and 15 stays 15.
  const int produtos = std::max<int>(2, int(RotinasNumero::TextoParaInteiro(QtdeProdutos->text())));
  auto linhas = LinhasTesteNota(produtos, 190, servico ? QStringLiteral("detalhada") : QStringLiteral("descricao"));
  for (auto& l : linhas) {
    // The sample figures agree with each other: 10 percent of 190 is the 19 entered as the tax
    // value.
    l.insert(QStringLiteral("ipi"), 10);
    l.insert(QStringLiteral("vlipi"), 19);
    l.insert(QStringLiteral("classificacaofiscal"), QStringLiteral("1,2"));
    l.insert(QStringLiteral("desconto"), 2);
  }
  TRelatorio* relatorio = nullptr;
  try {
    // Both forms need this invoice row. Only the product lines differ in place: tstnf in the local
    // database without services, detalhe in Tmp with them.
    GravarLinhasNota(p.VarnelLocal, QStringLiteral("impnf"), {nota});
    if (!servico) {
      GravarLinhasNota(p.VarnelLocal, QStringLiteral("tstnf"), linhas);
      auto* form = new TQrNotaFiscal(this);
      form->TestePrint = true;
      form->QrDtSE = texto(QStringLiteral("DTES"));
      form->QrHrSE = QTime::currentTime().toString(QStringLiteral("hh:mm"));
      // The report is kept only if Monta succeeds; otherwise the pointer stays null and no preview
      // opens.
      if (form->Monta()) relatorio = form;
    } else {
      std::vector<QMap<QString, QVariant>> servicos;
      const int quantos = int(RotinasNumero::TextoParaInteiro(QtdeServicos->text()));
      for (int n = 1; n <= quantos; ++n)
        servicos.push_back({{QStringLiteral("codigo"), QStringLiteral("%1").arg(n, 5, 10, QLatin1Char('0'))},
                            {QStringLiteral("precovenda"), valor(QStringLiteral("ValUni1"))},
                            {QStringLiteral("qtde"), 1},
                            {QStringLiteral("total"), valor(QStringLiteral("ValTot1"))},
                            {QStringLiteral("descricao"), texto(QStringLiteral("DescSer1"))},
                            {QStringLiteral("unidade"), QStringLiteral("UND")}});
      GravarLinhasNota(p.Tmp, QStringLiteral("servico"), servicos);
      GravarLinhasNota(p.Tmp, QStringLiteral("detalhe"), linhas);
      auto* form = new TQrNotaFiscalServico(this);
      form->QrAliqIss = QStringLiteral("5,00");
      form->Numero = QStringLiteral("012345678");
      form->QrDtSE = texto(QStringLiteral("DTES"));
      form->QrHrSE = QTime::currentTime().toString(QStringLiteral("hh:mm"));
      if (form->Monta()) relatorio = form;
    }
  } catch (const ErroBanco& e) {
    // Restored before the message, so the user does not answer it under a wait cursor.
    QApplication::restoreOverrideCursor();
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", não foi possível preparar a impressão de teste: ") + e.Mensagem,
                    kAtencao, QStringLiteral("ERRO"));
    return;
  }
  QApplication::restoreOverrideCursor();
  if (!relatorio) return;
  // EAbort is taken as a quiet end of the preview, with no message; other exceptions pass on to
  // the caller.
  try {
    PreImpressaoRelatorio(this, relatorio, QStringLiteral("S"), servico, QStringLiteral("V"), QString());
  } catch (const EAbort&) {
  }
}

int TDefineFiscal::DecimaisPapel() const {
  // Two decimals are used when the main form is absent.
  return FormProceda ? int(RotinasNumero::TextoParaInteiro(FormProceda->Decimais.Text)) : 2;
}

// The widget is ignored: the whole designer has one help topic.
void TDefineFiscal::Socorro(QWidget*) {
  if (FormProceda) FormProceda->ChamaAjuda(QString::number(kAjudaDefineFiscal));
}

// Handles Enter and Esc for the toolbar and quantity boxes; whatever it does not consume goes on
// to the base designer.
bool TDefineFiscal::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::KeyPress &&
      (objeto == CbPapel || objeto == CbZoom || objeto == FonteLetra || objeto == FontSize || objeto == QtdeFat ||
       objeto == QtdeItens || objeto == QtdeProdutos || objeto == QtdeServicos)) {
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
      // Returning false lets the quantity boxes handle Enter themselves, without the jump to the
      // next widget.
      if (objeto == QtdeProdutos || objeto == QtdeServicos) return false;
      // The key is consumed below, so the line edit does not see Enter and would not react to it;
      // the size is applied here first.
      if (objeto == FontSize) FontSizeExit();
      focusNextChild();
      return true;
    }
    if (tecla == Qt::Key_Escape) {
      // Esc closes one layer at a time: the quantity panel if it is open, otherwise the window.
      if (PnQtde->isVisible()) {
        PnQtde->hide();
      } else {
        close();
      }
      return true;
    }
  }
  return TDesenhoLayout::eventFilter(objeto, evento);
}

bool AbrirDefineFiscal(const QStringList&) {
  // The constructor and ImprimirClick use FormProceda without a test, so the designer is not
  // created while it is missing.
  if (!FormProceda) return false;
  // An open designer is reused, with its unsaved changes; a new one is built only after the old
  // one was destroyed.
  if (!DefineFiscal) DefineFiscal = new TDefineFiscal;
  TrazerDesenho(DefineFiscal);
  return true;
}
