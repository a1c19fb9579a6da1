// The product register's own tools: the price calculations and the
// company's custom formulas, and the clone panel.
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "shared/dados/configuracao.h"
#include "shared/escrita_rede.h"
#include "shared/janelas_ajudas.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "stock/dados/clonagem_dados.h"
#include "stock/regras/cadastro_estoque.h"
#include "stock/regras/clonagem_estoque.h"
#include "stock/telas/estoque_cadastro.h"

namespace {

namespace FPC = RegrasFormulaPreco;

// Decimal places for formula substitution and results, taken from the hub's text: "2" gives 2, and
// a negative number becomes 0.
int decimaisCadastroFerramentas() {
  return std::max(0, int(RotinasNumero::TextoParaInteiro(AtalhosHub::hub().Decimais.Text)));
}

// The price tab's fields: caption, column, component.
const char* const kCamposCalculoPreco[][3] = {
    {"R$ Custo", "precocusto", "DbCusto"},
    {"R$ Compra", "precocompra", "DbCompraCalculo"},
    {"% Operacional", "custooperacional", "DbCustoOperacional"},
    {"% Frete", "custofrete", "DbCustoFrete"},
    {"% Comissão", "comissaoproduto", "DbComissaoCalculo"},
    {"Crédito Icms", "creditoicms", "DbCreditoIcms"},
    {"Débito Icms", "debitoicms", "DbDebitoIcms"},
    {"Impostos", "impostos", "DbImpostos"},
    {"IPI", "ipi", "DbIpiCalculo"},
    {"% Luc Consumidor", "margemlucro", "DbMargemCalculo"},
    {"% Luc Revendedor", "margemlucrorevenda", "DbMargemRevendaCalculo"},
    {"Adicionar este Valor ao Final", "valoradicional", "DbValorAdicional"},
    {"R$ Venda", "precovenda", "DbVendaCalculo"},
    {"R$ Revenda", "precorevenda", "DbRevendaCalculo"},
};

// A promotion formula tried on the product: the substituted text and the
// result.
void testarPromocaoCadastro(const QString& formula, const QString& marcador, QPlainTextEdit* transformado,
                            QLineEdit* resultado, const FPC::TValoresPreco& v) {
  const int d = decimaisCadastroFerramentas();
  // The letters are replaced by the product's values first, and the marked part is then cut from
  // the substituted text. Evaluation therefore works on the same numbers the user sees in
  // transformado.
  const QString t = FPC::SubstituirLetras(formula, v, d);
  transformado->setPlainText(t);
  resultado->setText(FPC::TextoResultado(FPC::AvaliarFormula(FPC::ParteMarcada(t, marcador), d), d));
}

}  // namespace

// ---------------------------------------------------------------------------
// Building

void TEstoqueCadastro::montarFormulas(QWidget* preco) {
  // Adds the calculation box to the price page. Its fields mirror columns of the product record,
  // so the same column can also be edited elsewhere on the form; the buttons beside them start the
  // calculations.
  auto* caixa = new QGroupBox(QStringLiteral("Calcular preço"), preco);
  caixa->setObjectName(QStringLiteral("GbCalcularPreco"));
  auto* g = new QGridLayout(caixa);
  int i = 0;
  // Each row unpacks into caption, column and component name, in the order of the table above.
  for (const auto& [rotulo, coluna, nome] : kCamposCalculoPreco) {
    auto* lb = new QLabel(QString::fromUtf8(rotulo), caixa);
    auto* e = new QLineEdit(caixa);
    e->setObjectName(QLatin1String(nome));
    e->setMaximumWidth(130);
    e->installEventFilter(this);
    const QString c = QLatin1String(coluna);
    // textEdited fires for the user's typing but not for setText, so refreshing the field from the
    // record does not mark it as pending.
    connect(e, &QLineEdit::textEdited, this, [this, e, c] { m_pendentes[e] = c; });
    // editingFinished may come twice, on Enter and again when the focus leaves. The pending mark
    // is removed before DigitarCampo, so the second signal finds nothing to do. The connection
    // lasts as long as the m_fim context object, not the form.
    connect(e, &QLineEdit::editingFinished, m_fim.Contexto(), [this, e, c] {
      if (!m_pendentes.contains(e)) return;
      m_pendentes.remove(e);
      DigitarCampo(c, e->text());
    });
    m_espelhos.insert(c, e);
    // Seven fields per column, each with its label above it. Field 9 (% Luc Consumidor) gets (9 %
    // 7) * 2 = 4 and 9 / 7 = 1: label in row 4, edit in row 5, column 1.
    const int linha = (i % 7) * 2, col = i / 7;
    g->addWidget(lb, linha, col);
    g->addWidget(e, linha + 1, col);
    ++i;
  }
  auto* botoes = new QVBoxLayout;
  const auto botao = [&](QPushButton*& b, const char* nome, const char* texto, const char* dica, auto acao) {
    b = new QPushButton(QString::fromUtf8(texto), caixa);
    b->setObjectName(QLatin1String(nome));
    b->setToolTip(QString::fromUtf8(dica));
    b->setMinimumWidth(160);
    connect(b, &QPushButton::clicked, this, acao);
    botoes->addWidget(b);
  };
  botao(CalcularPreco1, "CalcularPreco1", "Calcular 1", "Executar Calculo Especial Conforme Formula no Icone ao Lado",
        [this] { CalcularPreco1Click(); });
  CalcularPreco1->setIcon(QIcon(FiguraBmp(QStringLiteral("siga.bmp"))));
  botao(BtFormula, "BtFormula", "Fórmula", "Como é Feito o Cálculo", [this] { BtFormulaClick(); });
  botao(CalcularPreco2, "CalcularPreco2", "Fórmula 2", "Executar Calculo Padrao  ", [this] { CalcularPreco2Click(); });
  botao(FormulaPersonalizada, "FormulaPersonalizada", "Fórmula Person.", "Fórmula Personalizada",
        [this] { FormulaPersonalizadaClick(); });
  botoes->addStretch();
  // The 14 fields fill rows 0 to 13 of columns 0 and 1, so the buttons take column 2 over 14 rows.
  // More fields would change both numbers.
  g->addLayout(botoes, 0, 2, 14, 1);
  g->setColumnStretch(3, 1);
  // The cast is not checked at run time: the page must already have a QGridLayout when this method
  // is called, with row 2 free across four columns.
  static_cast<QGridLayout*>(preco->layout())->addWidget(caixa, 2, 0, 1, 4);
}

// Builds the formula page and returns it without a parent, so the caller has to place it. The
// editors are filled from the three formula members, which must hold the stored formulas by then
// to show them.
QWidget* TEstoqueCadastro::montarPaginaFormula() {
  auto* pagina = new QWidget;
  pagina->setObjectName(QStringLiteral("PgFormula"));
  auto* l = new QVBoxLayout(pagina);
  auto* abas = new QTabWidget(pagina);
  abas->setObjectName(QStringLiteral("PgFormulas"));
  l->addWidget(abas);
  const auto memo = [](QWidget* pai, const char* nome) {
    auto* m = new QPlainTextEdit(pai);
    m->setObjectName(QLatin1String(nome));
    return m;
  };
  // Puts a caption in column 2 of the tab's grid and a read-only field in the row below it; linha
  // is the caption's row.
  const auto resultado = [](QWidget* pai, QGridLayout* g, QLineEdit*& e, const char* nome, const char* rotulo,
                            int linha) {
    g->addWidget(new QLabel(QString::fromUtf8(rotulo), pai), linha, 2);
    e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    g->addWidget(e, linha + 1, 2);
  };
  // Builds one formula tab, with the editable text on the left and the substituted text,
  // read-only, beside it. Page and grid are returned so that the result fields can be added to the
  // tab afterwards.
  const auto aba = [&](const char* titulo, QPlainTextEdit*& editor, const char* nomeEditor, QPlainTextEdit*& trans,
                       const char* nomeTrans, const char* gravar, QPushButton*& testar, const char* nomeTestar) {
    auto* p = new QWidget;
    auto* g = new QGridLayout(p);
    editor = memo(p, nomeEditor);
    trans = memo(p, nomeTrans);
    trans->setReadOnly(true);
    g->addWidget(new QLabel(QStringLiteral("Fórmula"), p), 0, 0);
    g->addWidget(editor, 1, 0, 5, 1);
    g->addWidget(new QLabel(QStringLiteral("Transformando"), p), 0, 1);
    g->addWidget(trans, 1, 1, 5, 1);
    auto* b = new QPushButton(QStringLiteral("Salvar"), p);
    b->setObjectName(QLatin1String(gravar));
    b->setToolTip(QStringLiteral("Gravar"));
    // The Save buttons of the three tabs share this handler, which stores the three formulas
    // together, not just the one on the visible tab.
    connect(b, &QPushButton::clicked, this, [this] { GravarFormulaClick(); });
    testar = new QPushButton(QStringLiteral("Testar Fórmula"), p);
    testar->setObjectName(QLatin1String(nomeTestar));
    auto* linha = new QHBoxLayout;
    linha->addWidget(b);
    linha->addWidget(testar);
    linha->addStretch();
    g->addLayout(linha, 6, 0, 1, 2);
    g->setColumnStretch(0, 2);
    g->setColumnStretch(1, 2);
    abas->addTab(p, QString::fromUtf8(titulo));
    return std::pair{p, g};
  };
  auto [venda, gv] = aba("Canculando Venda e Revenda", MemoFormula, "MemoFormula", Transformado, "Transformado",
                         "GravarFormula", TestarFormula, "TestarFormula");
  resultado(venda, gv, ResultadoVenda, "ResultadoVenda", "R$ Venda", 0);
  resultado(venda, gv, ResultadoRevenda, "ResultadoRevenda", "R$ Revenda", 2);
  auto [pro, gp] = aba("Calculando Promoção", MemoFormulaPro, "MemoFormulaPro", TransformadoPro, "TransformadoPro",
                       "GravarFormulaPro", TestarFormulaPro, "TestarFormulaPro");
  resultado(pro, gp, ResultadoPromocao, "ResultadoPromocao", "R$ Promoção", 0);
  auto [rev, gr] = aba("Calculando Promoção Revenda", MemoFormulaProRev, "MemoFormulaProRev", TransformadoProRev,
                       "TransformadoProRev", "GravarFormulaProRev", TestarFormulaProRev, "TestarFormulaProRev");
  resultado(rev, gr, ResultadoPromocaoRevenda, "ResultadoPromocaoRevenda", "R$ Promoção Revenda", 0);
  // Each test button passes itself, so the handler can tell a click on it from a call made by
  // FormulaPersonalizadaClick. The connections come after the tabs because aba is what creates
  // these buttons.
  connect(TestarFormula, &QPushButton::clicked, this, [this] { TestarFormulaClick(TestarFormula); });
  connect(TestarFormulaPro, &QPushButton::clicked, this, [this] { TestarFormulaProClick(TestarFormulaPro); });
  connect(TestarFormulaProRev, &QPushButton::clicked, this, [this] { TestarFormulaProRevClick(TestarFormulaProRev); });
  // Created without a parent because addTab below hands it to the tab widget.
  MemoPersona = memo(nullptr, "MemoPersona");
  MemoPersona->setReadOnly(true);
  MemoPersona->setPlainText(FPC::ComoMontarFormula().join(QLatin1Char('\n')));
  abas->addTab(MemoPersona, QStringLiteral("Como montar a fórmula"));
  MemoFormula->setPlainText(FormulaCalculo);
  MemoFormulaPro->setPlainText(FormulaCalculoPro);
  MemoFormulaProRev->setPlainText(FormulaCalculoProRev);
  return pagina;
}

// ---------------------------------------------------------------------------
// Price calculations

FPC::TValoresPreco TEstoqueCadastro::valoresPreco() const {
  // Takes the numbers from the product record and not from the screen, so callers run
  // lerCamposPendentes first to include text still being typed.
  const TRegistroEditavel& e = Modulo->Estoque;
  const auto n = [&e](const char* c) { return e.Numero(QLatin1String(c)); };
  FPC::TValoresPreco v;
  v.PrecoCompra = n("precocompra");
  v.PrecoCusto = n("precocusto");
  v.CustoMedio = n("customedio");
  v.CustoOperacional = n("custooperacional");
  v.CustoFrete = n("custofrete");
  v.ComissaoProduto = n("comissaoproduto");
  v.CreditoIcms = n("creditoicms");
  v.DebitoIcms = n("debitoicms");
  v.Impostos = n("impostos");
  v.Ipi = n("ipi");
  v.MargemLucro = n("margemlucro");
  v.MargemLucroRevenda = n("margemlucrorevenda");
  v.ValorAdicional = n("valoradicional");
  v.PrecoVenda = n("precovenda");
  v.PrecoRevenda = n("precorevenda");
  return v;
}

// Shared by both calculations: saves the product as it stands, computes the two prices from the
// saved values, writes them and saves again. The hooks set aside on the way are put back before
// the screen is refreshed.
void TEstoqueCadastro::aplicarCalculo(bool calculo2) {
  TRegistroEditavel& e = Modulo->Estoque;
  // An empty list has nothing to calculate, unless a new product is being entered.
  if (e.Vazio() && !e.Novo()) return;
  // Must come before the first save, or text still being typed would be left out of the
  // calculation.
  lerCamposPendentes();
  // Set aside while the calculation edits the record: the edit question,
  // the price checks and (calculation 2) the after-save step.
  const QString confirmacao = m_confirmacao;
  m_confirmacao = QStringLiteral("100");
  // Keeps only the checks that exist. Testing with count first matters, since reading a missing
  // key with [] would add an empty check to the map.
  std::map<QString, std::function<bool()>> verificacoes;
  for (const char* c : {"precovenda", "precorevenda"}) {
    const QString k = QLatin1String(c);
    if (e.Verificacao.count(k)) {
      verificacoes[k] = e.Verificacao[k];
      e.Verificacao.erase(k);
    }
  }
  // Copied in both cases so that the restore below needs no condition; only calculation 2 actually
  // switches the step off.
  const auto depoisGravar = e.DepoisGravar;
  if (calculo2) e.DepoisGravar = nullptr;
  // Turns a refused edit, a refused save or a database error into false. As the error is logged
  // and shown here and not thrown on, the code that restores the hooks is still reached.
  const auto gravar = [&] {
    try {
      if (!e.Editando() && !e.Editar()) return false;
      return e.Gravar();
    } catch (const ErroBanco& erro) {
      AtalhosHub::hub().RegistraLog(QStringLiteral("Cadastro de Estoque"), erro.Mensagem);
      mensagem(erro.Mensagem, QStringLiteral("ERRO"));
      return false;
    }
  };
  // The first save stores what the user had changed. The prices are calculated only if it
  // succeeded and the record could be opened for editing again.
  if (gravar() && e.Editar()) {
    const FPC::TValoresPreco v = valoresPreco();
    // Both prices come from the one set of values read above, so writing the sale price does not
    // influence the resale price.
    const FPC::TPrecosCalculados r = calculo2 ? FPC::CalcularPreco2(v) : FPC::CalcularPreco1(v);
    e.DefinirValor(QStringLiteral("PrecoVenda"), r.PrecoVenda);
    e.DefinirValor(QStringLiteral("PrecoRevenda"), r.PrecoRevenda);
    gravar();
  }
  // Reached whether or not the saves succeeded; without it the price checks and the edit question
  // would stay off for the user's next edits.
  for (auto& [k, f] : verificacoes) e.Verificacao[k] = f;
  e.DepoisGravar = depoisGravar;
  m_confirmacao = confirmacao;
  preencherGrade();
  mostrarLinha();
}

void TEstoqueCadastro::CalcularPreco1Click() { aplicarCalculo(false); }

void TEstoqueCadastro::CalcularPreco2Click() { aplicarCalculo(true); }

void TEstoqueCadastro::BtFormulaClick() {
  MostrarMensagem(FPC::ExplicacaoCalculo1(AtalhosHub::hub().Moeda.Text).join(QStringLiteral("\r\n")),
                  QStringLiteral(" Fórmula de Cálculo de Preço !!!"), QStringLiteral("OK"), 0, CorMensagem::Amarelo);
}

// Stores the three formulas in one update and brings members and editors to the same normalized
// text. The test methods evaluate the members, so text typed in an editor has no effect until this
// has run.
void TEstoqueCadastro::GravarFormulaClick() {
  const QString venda = FPC::NormalizarFormula(MemoFormula->toPlainText()),
                pro = FPC::NormalizarFormula(MemoFormulaPro->toPlainText()),
                proRev = FPC::NormalizarFormula(MemoFormulaProRev->toPlainText());
  try {
    // The query is created inside the lambda, on the connection it is given, so a repeated run
    // starts with a fresh query.
    RepetirEscrita([&](EscritaRede& escrita) {
      TConsulta q(&escrita.Conexao());
      q.SetSQL(QStringLiteral("update configgeral set FormulaCalculo=:venda,FormulaCalculoPro=:pro,"
                              "FormulaCalculoProRev=:prorev"));
      // The formulas travel as parameters, so quotes inside them cannot break the SQL text.
      q.ParamByName(QStringLiteral("venda")) = venda;
      q.ParamByName(QStringLiteral("pro")) = pro;
      q.ParamByName(QStringLiteral("prorev")) = proRev;
      escrita.Executar(q);
    });
  } catch (const ErroBanco& erro) {
    AtalhosHub::hub().RegistraLog(QStringLiteral("Cadastro de Estoque"), erro.Mensagem);
  }
  FormulaCalculo = venda;
  FormulaCalculoPro = pro;
  FormulaCalculoProRev = proRev;
  // The editors get the normalized text back, so the user sees exactly what the tests will
  // evaluate.
  MemoFormula->setPlainText(venda);
  MemoFormulaPro->setPlainText(pro);
  MemoFormulaProRev->setPlainText(proRev);
}

// A click on the test button saves the editors first. FormulaPersonalizadaClick passes a different
// button, so its run uses the formulas already held in the members and leaves unsaved editor text
// alone.
void TEstoqueCadastro::TestarFormulaClick(QObject* botao) {
  if (botao == TestarFormula) GravarFormulaClick();
  lerCamposPendentes();
  const int d = decimaisCadastroFerramentas();
  const QString t = FPC::SubstituirLetras(FormulaCalculo, valoresPreco(), d);
  Transformado->setPlainText(t);
  // The formula text can hold a sale part and an optional resale part, evaluated separately.
  // Without a resale part its result field is left as it was.
  const FPC::TPartesFormula partes = FPC::PartesVendaRevenda(t);
  ResultadoVenda->setText(FPC::TextoResultado(FPC::AvaliarFormula(partes.Venda, d), d));
  if (partes.Revenda) ResultadoRevenda->setText(FPC::TextoResultado(FPC::AvaliarFormula(*partes.Revenda, d), d));
}

// Same order as the sale test: save on a direct click, take in pending fields, then evaluate. "X="
// selects the part of the formula that gives the promotion price.
void TEstoqueCadastro::TestarFormulaProClick(QObject* botao) {
  if (botao == TestarFormulaPro) GravarFormulaClick();
  lerCamposPendentes();
  testarPromocaoCadastro(FormulaCalculoPro, QStringLiteral("X="), TransformadoPro, ResultadoPromocao, valoresPreco());
}

// The resale promotion's counterpart, with its own formula and "Z=" as the marker.
void TEstoqueCadastro::TestarFormulaProRevClick(QObject* botao) {
  if (botao == TestarFormulaProRev) GravarFormulaClick();
  lerCamposPendentes();
  testarPromocaoCadastro(FormulaCalculoProRev, QStringLiteral("Z="), TransformadoProRev, ResultadoPromocaoRevenda,
                         valoresPreco());
}

// Applies the company's formulas to the current product. The three tests refresh the results on
// the formula page; the prices to be stored are then evaluated again as numbers and not read back
// from those text fields.
void TEstoqueCadastro::FormulaPersonalizadaClick() {
  TRegistroEditavel& e = Modulo->Estoque;
  if (e.Vazio()) return;
  TestarFormulaClick(FormulaPersonalizada);
  TestarFormulaProClick(FormulaPersonalizada);
  TestarFormulaProRevClick(FormulaPersonalizada);
  // The resale price is written only when the sale formula has a resale
  // part: a result left from an earlier product's test is not this one's.
  const FPC::TResultadosFormula r = FPC::AvaliarFormulas(FormulaCalculo, FormulaCalculoPro, FormulaCalculoProRev,
                                                         valoresPreco(), decimaisCadastroFerramentas());
  // Pairs each column with its result. A missing resale part becomes 0, which the positive-value
  // test below leaves out, so the stored resale price stays.
  const std::pair<const char*, double> precos[] = {{"precovenda", r.Venda},
                                                   {"precorevenda", r.Revenda.value_or(0)},
                                                   {"precopromocao", r.Promocao},
                                                   {"precopromocaorevenda", r.PromocaoRevenda}};
  bool algum = false;
  for (const auto& [coluna, valor] : precos) algum = algum || valor > 0;
  // Without a positive result there is nothing to write, and a new product has no stored row yet
  // for the update by recno to find.
  if (!algum || e.Novo()) return;
  const qint64 recno = e.Recno();
  for (const auto& [coluna, valor] : precos) {
    // Written as a negated comparison so that a NaN result is skipped as well as zero and negative
    // ones.
    if (!(valor > 0)) continue;
    try {
      // The two bindings are copied into captures of their own, since C++17 does not let a lambda
      // capture structured bindings directly.
      RepetirEscrita([&, coluna = coluna, valor = valor](EscritaRede& escrita) {
        TConsulta q(&escrita.Conexao());
        // The column name can be joined into the SQL because it comes from the fixed list above;
        // the value and the key go in as parameters.
        q.SetSQL(QStringLiteral("update estoque set ") + QLatin1String(coluna) + QStringLiteral("=:valor where recno=:recno"));
        q.ParamByName(QStringLiteral("valor")) = valor;
        q.ParamByName(QStringLiteral("recno")) = recno;
        // The sale price is in the product's digest.
        escrita.Executar(q, qstrcmp(coluna, "precovenda") == 0
                                ? TCarimboFiscal::Registros(QStringLiteral("estoque"), {recno})
                                : TCarimboFiscal());
      });
    } catch (const ErroBanco& erro) {
      // An error affects just this price: it is logged and the loop goes on to the next column.
      AtalhosHub::hub().RegistraLog(QStringLiteral("Cadastro de Estoque"), erro.Mensagem);
    }
  }
  // The updates went straight to the table, past the open record. The edit is dropped so that a
  // later save does not put the old prices back, and the record is then read again.
  if (e.Editando()) e.Cancelar();
  e.Atualizar();
  preencherGrade();
  mostrarLinha();
}

// ---------------------------------------------------------------------------
// Clone panel

void TEstoqueCadastro::montarClonar() {
  // Builds the clone panel hidden. The company lists stay empty here, because ClonarClick fills
  // them at each opening.
  PnClonar = new QFrame(this);
  PnClonar->setObjectName(QStringLiteral("PnClonar"));
  PnClonar->setFrameShape(QFrame::Panel);
  PnClonar->setAutoFillBackground(true);
  auto* g = new QGridLayout(PnClonar);
  auto* titulo = new QLabel(QStringLiteral("Clonar Produto"), PnClonar);
  titulo->setStyleSheet(QStringLiteral("font-weight:bold;"));
  g->addWidget(titulo, 0, 0, 1, 3);
  // The four options share PnClonar as parent and so exclude one another; SigaCloneClick relies on
  // this to run one mode per click.
  const auto opcao = [&](QRadioButton*& r, const char* nome, const char* texto, int linha) {
    r = new QRadioButton(QString::fromUtf8(texto), PnClonar);
    r->setObjectName(QLatin1String(nome));
    g->addWidget(r, linha, 0, 1, 2);
  };
  opcao(CkClonarUnico, "CkClonarUnico", "Informe Qtde de Clones", 1);
  EdClone = new QLineEdit(PnClonar);
  EdClone->setObjectName(QStringLiteral("EdClone"));
  EdClone->setMaximumWidth(60);
  g->addWidget(EdClone, 1, 2);
  g->addWidget(new QLabel(QStringLiteral("Código"), PnClonar), 2, 0);
  EdCodigoClone = new QLineEdit(PnClonar);
  EdCodigoClone->setObjectName(QStringLiteral("EdCodigoClone"));
  EdCodigoClone->setMaxLength(11);
  // setText does not emit textEdited, so the correction does not call itself. The comparison
  // avoids rewriting text already in capitals, which would send the cursor to the end of the
  // field.
  connect(EdCodigoClone, &QLineEdit::textEdited, EdCodigoClone, [this](const QString& t) {
    if (t != t.toUpper()) EdCodigoClone->setText(t.toUpper());
  });
  g->addWidget(EdCodigoClone, 2, 1, 1, 2);
  opcao(CkClonarTodas, "CkClonarTodas", "Clonar para Todas as Empresas o ítem em foco", 3);
  opcao(CkClonarEmpresa, "CkClonarEmpresa", "Clonar Todos os Itens para Empresa", 4);
  CbEmpresaClone = new QComboBox(PnClonar);
  CbEmpresaClone->setObjectName(QStringLiteral("CbEmpresaClone"));
  CbEmpresaClone->setEditable(true);
  CbEmpresaClone->setMaxVisibleItems(10);
  // Unlike the code field, setEditText does emit this signal again. The second call finds the text
  // already in capitals and stops there.
  connect(CbEmpresaClone, &QComboBox::editTextChanged, CbEmpresaClone, [this](const QString& t) {
    if (t != t.toUpper()) CbEmpresaClone->setEditText(t.toUpper());
  });
  connect(CbEmpresaClone, &QComboBox::activated, this, [this] { CbEmpresaPreco->setFocus(); });
  // Entering the destination company drops its pick list.
  CbEmpresaClone->installEventFilter(this);
  g->addWidget(CbEmpresaClone, 5, 0, 1, 3);
  opcao(CkIgualarPreco, "CkIgualarPreco",
        "Igualar os Preços, Grupo, SubGrupo, Fornecedor, Unidade em função da Empresa ", 6);
  CbEmpresaPreco = new QComboBox(PnClonar);
  CbEmpresaPreco->setObjectName(QStringLiteral("CbEmpresaPreco"));
  g->addWidget(CbEmpresaPreco, 7, 0, 1, 3);
  ClonarProgresso = new QProgressBar(PnClonar);
  ClonarProgresso->setObjectName(QStringLiteral("ClonarProgresso"));
  g->addWidget(ClonarProgresso, 8, 0, 1, 3);
  auto* botoes = new QHBoxLayout;
  SigaClone = new QPushButton(QStringLiteral("Enter"), PnClonar);
  SigaClone->setObjectName(QStringLiteral("SigaClone"));
  SigaClone->setToolTip(QStringLiteral("Executar"));
  SigaClone->setIcon(QIcon(FiguraBmp(QStringLiteral("siga.bmp"))));
  connect(SigaClone, &QPushButton::clicked, this, [this] { SigaCloneClick(); });
  SaidaClone = new QPushButton(QStringLiteral("Esc"), PnClonar);
  SaidaClone->setObjectName(QStringLiteral("SaidaClone"));
  SaidaClone->setToolTip(QStringLiteral("Saída"));
  SaidaClone->setIcon(QIcon(FiguraBmp(QStringLiteral("saida.bmp"))));
  connect(SaidaClone, &QPushButton::clicked, this, [this] { SaidaCloneClick(); });
  botoes->addStretch();
  botoes->addWidget(SigaClone);
  botoes->addWidget(SaidaClone);
  g->addLayout(botoes, 9, 0, 1, 3);
  CkClonarUnico->setChecked(true);
  PnClonar->hide();
}

// Prepares and shows the clone panel. With no products listed it gives a message and the panel
// stays closed.
void TEstoqueCadastro::ClonarClick() {
  ClonarProgresso->reset();
  ClonarProgresso->setValue(0);
  if (Modulo->Estoque.Vazio()) {
    mensagem(apelido() + QStringLiteral(", não existem Produtos ") + QStringLiteral("Para Clonar !!!"));
    return;
  }
  // The companies of the group.
  const QString destino = CbEmpresaClone->currentText(), origem = CbEmpresaPreco->currentText();
  QStringList empresas = AtalhosHub::hub().EmpresaGrupo;
  empresas.sort();
  CbEmpresaClone->clear();
  CbEmpresaClone->addItems(empresas);
  CbEmpresaClone->setEditText(destino);
  CbEmpresaPreco->clear();
  // The blank first entry stands for no company chosen. This combo is not editable, so
  // setCurrentText selects only a name in the list; an earlier choice no longer there leaves the
  // blank entry selected.
  CbEmpresaPreco->addItem(QString());
  CbEmpresaPreco->addItems(empresas);
  CbEmpresaPreco->setCurrentText(origem);
  CkClonarTodas->setEnabled(m_multiEmpresa);
  // The quantity starts at 1 on each opening, while the destination code keeps its last text.
  EdClone->setText(QStringLiteral("1"));
  PnClonar->adjustSize();
  PnClonar->move(std::max(0, (width() - PnClonar->width()) / 2), std::max(0, (height() - PnClonar->height()) / 2));
  PnClonar->show();
  PnClonar->raise();
  EdClone->setFocus();
}

void TEstoqueCadastro::SaidaCloneClick() {
  PnClonar->hide();
  SaidaObjetosClick();
}

// Runs the chosen mode. Copying the list to a company and equalizing prices each end with their
// own return; what follows them handles the product in focus, copied to the other companies or to
// new codes within its own.
void TEstoqueCadastro::SigaCloneClick() {
  TFormProceda& p = AtalhosHub::hub();
  TRegistroEditavel& e = Modulo->Estoque;
  const QString nome = apelido();
  // Shows a warning and moves the focus to the field to correct; a null foco leaves the focus
  // where it is.
  const auto aviso = [](const QString& texto, const QString& titulo, QWidget* foco) {
    MostrarMensagem(texto, titulo, QStringLiteral("OK"));
    if (foco) foco->setFocus();
  };
  // One object serves the whole run and gathers the confirmed writes in Escritos, which must be
  // handed on before the method ends.
  TClonagemEstoque clonagem(p.VarnelRede, RegrasCadastroEstoque::Colunas());
  // Common ending of the modes, run after a failed copy too, because writes confirmed before the
  // error still have to be handed on. A failure to re-read the record is ignored so that the
  // cursor is restored and the panel closes all the same.
  const auto terminar = [&] {
    EscritaRede::EnfileirarConfirmados(clonagem.Escritos);
    try {
      e.Atualizar();
    } catch (const ErroBanco&) {
    }
    preencherGrade();
    mostrarLinha();
    ClonarProgresso->reset();
    QApplication::restoreOverrideCursor();
    SaidaCloneClick();
  };
  const auto falha = [&](const ErroBanco& erro) {
    p.RegistraLog(QStringLiteral("Clonar Produto"), erro.Mensagem);
    mensagem(erro.Mensagem, QStringLiteral("ERRO"));
  };

  if (CkClonarEmpresa->isChecked()) {
    const QString destino = CbEmpresaClone->currentText().trimmed();
    if (destino.isEmpty()) {
      aviso(nome + QStringLiteral(", para clonar uma empresa é necessário definir o nome da empresa destino !!!"),
            QStringLiteral("Falta nome da Empresa"), CbEmpresaClone);
      return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::vector<std::pair<qint64, QString>> lista;
    TConsulta& c = e.Consulta;
    // The loop moves the register's own query, so its position is remembered here and restored
    // afterwards.
    const int atual = c.RecNo();
    for (int linha : m_linhasGrade) {
      if (linha <= 0) continue;
      c.SetRecNo(linha);
      // Keys and codes are collected before any copying starts, so the copy does not depend on
      // where the query stands.
      lista.emplace_back(c.FieldByName(QStringLiteral("recno")).AsInteger(),
                         c.FieldByName(QStringLiteral("codigo")).AsString());
    }
    c.SetRecNo(atual);
    ClonarProgresso->setMaximum(std::max<int>(1, int(lista.size())));
    try {
      clonagem.CopiarParaEmpresa(lista, destino, [this](int n) { ClonarProgresso->setValue(n); });
    } catch (const ErroBanco& erro) {
      falha(erro);
    }
    terminar();
    FiltroSigaClick(true);
    MostrarMensagem(nome + QStringLiteral(", clonagem concluída com sucesso !!!"), QStringLiteral("Sucesso !!!"),
                    QStringLiteral("OK"), 0, CorMensagem::Verde);
    return;
  }

  if (CkIgualarPreco->isChecked()) {
    const QString origem = CbEmpresaPreco->currentText().trimmed();
    if (origem.isEmpty()) {
      aviso(nome + QStringLiteral(", para igualar preço é necessário definir o nome da empresa origem !!!"),
            QStringLiteral("Falta nome da Empresa"), CbEmpresaPreco);
      return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The program's displayed date is preferred; the computer's date is used only when that text
    // does not parse as dd/MM/yyyy.
    QDate hoje = QDate::fromString(p.DataDisplay.Text, QStringLiteral("dd/MM/yyyy"));
    if (!hoje.isValid()) hoje = QDate::currentDate();
    try {
      clonagem.Igualar(origem, hoje);
    } catch (const ErroBanco& erro) {
      falha(erro);
    }
    terminar();
    return;
  }

  const bool todas = CkClonarTodas->isChecked();
  // A destination code is needed only for clones within the same company; copies to the other
  // companies keep the product's code.
  if (!todas && EdCodigoClone->text().trimmed().isEmpty()) {
    aviso(nome + QStringLiteral(", informe o código destino !!!"), kAtencao, EdCodigoClone);
    return;
  }
  const qint64 quantidade = RotinasNumero::TextoParaInteiro(EdClone->text());
  // The quantity has no part in the all-companies mode, so a blank or zero field is accepted
  // there.
  if (quantidade <= 0 && !todas) {
    aviso(nome + QStringLiteral(", a quantidade de clones tem que ser maior que 0 !!!"), kAtencao, EdClone);
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The product's pending changes are saved first, without the edit question.
  lerCamposPendentes();
  const QString confirmacao = m_confirmacao;
  m_confirmacao = QStringLiteral("1");
  bool gravado = true;
  try {
    // A product not yet in edit is opened first so that Gravar can run. The row copied below is
    // then the saved one, with the user's latest changes.
    if (!e.Editando()) e.Editar();
    gravado = e.Gravar();
  } catch (const ErroBanco& erro) {
    falha(erro);
    gravado = false;
  }
  // Restored before the result is tested, so a failed save does not leave the edit question
  // switched off.
  m_confirmacao = confirmacao;
  // Without a saved product nothing is cloned. The panel stays open, so the user can correct the
  // product and try again.
  if (!gravado) {
    QApplication::restoreOverrideCursor();
    return;
  }
  // Read after the save, so key, code and company are those of the stored row.
  const qint64 recno = e.Recno();
  const QString codigo = e.Texto(QStringLiteral("Codigo")), empresa = e.Texto(QStringLiteral("Empresa"));
  try {
    if (todas) {
      QStringList empresas = p.EmpresaGrupo;
      empresas.sort();
      // A company that already has this code is passed over, which includes the product's own, so
      // running the mode twice adds no duplicates.
      for (const QString& destino : empresas)
        if (!clonagem.Existe(codigo, destino)) clonagem.Copiar(recno, QStringLiteral("Empresa"), destino);
    } else {
      // Expands the typed code into the list of codes for the requested quantity; each one is
      // checked before it is copied.
      const QStringList codigos = RegrasClonagemEstoque::CodigosClone(EdCodigoClone->text(), quantidade);
      for (const QString& novo : codigos) {
        if (clonagem.Existe(novo, empresa)) {
          const QString texto = nome + QStringLiteral(", Código ") + novo + QStringLiteral(" já existe !!!");
          // For a single clone a taken code ends the run with the panel open and the focus on the
          // code field. For several, the taken code is reported and the remaining ones are still
          // tried.
          if (quantidade == 1) {
            QApplication::restoreOverrideCursor();
            // This return bypasses terminar, so the hand-over and the cursor are dealt with here.
            EscritaRede::EnfileirarConfirmados(clonagem.Escritos);
            aviso(texto, QStringLiteral("Atenção !!!"), EdCodigoClone);
            return;
          }
          // No field gets the focus, since the loop carries on with the next code.
          aviso(texto, QStringLiteral("Atenção !!!"), nullptr);
          continue;
        }
        clonagem.Copiar(recno, QStringLiteral("Codigo"), novo);
      }
    }
  } catch (const ErroBanco& erro) {
    falha(erro);
  }
  terminar();
}
