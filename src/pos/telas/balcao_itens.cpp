// Item entry at the register: the keys of the entry field `DEntrada`, the
// look-up of a typed or scanned code, the checks and the price of the
// product, the item row appended to `itbalcao` and posted (the posting rules
// and the printing on the coupon are the sale data module's), the stock
// check, the running total, the factory-code panel, the function keys, and
// the picture of the current item.
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <optional>

#include "fiscal_printer/apoio_cupom.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "pos/caixa_db.h"
#include "pos/ganchos_itens_caixa.h"
#include "pos/regras/itens_caixa.h"
#include "pos/telas/balcao.h"
#include "pos/telas/caixa_balcao.h"
#include "pos/telas/figura_venda.h"
#include "pos/telas/lista_produtos_caixa.h"
#include "pos/telas/passos_venda.h"
#include "schema/carga_configuracao.h"
#include "schema/generico_db.h"
#include "shared/entrada_recusada.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/teclas_adiante.h"
#include "shared/variaveis.h"
#include "shared/vizinhos.h"
#include "pos/telas/caixa_capturar.h"
#include "stock/produto_venda.h"
#include "stock/telas/grade_lancamento.h"

double QtdeMultiplicar = 1;
double DescontoItensVenda = 0;
double TotalTroca = 0;
bool LancandoKitSerial = false;

GanchosItensCaixa& GanchosDosItens() {
  // The register's own steps stand in their slots from the start.
  static GanchosItensCaixa g = [] {
    GanchosItensCaixa n;
    n.Desconto = [](TBalcao* b) { b->DescontoClick(); };
    n.ExcluirItem = [](TBalcao* b) { b->BtCxExcluirClick(); };
    n.Pagamento = [](TBalcao* b) { b->ComoPagarClick(); };
    n.Vendedor = [](TBalcao* b) { b->VendedorClick(); };
    n.VerCliente = [](TBalcao* b) { b->VerClienteClick(); };
    n.LancarKit = [](TBalcao* b, const QString& kit, const QString& empresa) { b->LancarKit(kit, empresa); };
    n.LancarSerial = [](TBalcao* b, const QString& primeiro, const QString& ultimo) {
      b->LancarSerial(primeiro, ultimo);
    };
    n.Troca = [](TBalcao* b) { b->BtTrocaClick(); };
    n.CapturarPreVenda = [](TBalcao* b) { b->CapturarBalcaoClick(); };
    n.CapturarDav = [](TBalcao* b) { b->BtCaixaCapturarOrcamentoClick(); };
    n.ConfirmaProduto = ConfirmarProdutoCaptura;
    n.Utilitarios = [](TBalcao*) {
      if (Vizinhos().ChamarModulo) Vizinhos().ChamarModulo(QStringLiteral("TCaixaGeralUtilitario.Executar"), {});
    };
    n.PesoBalanca = [](const QString& modelo) { return Balcao ? Balcao->PesoDaEntrada(modelo) : 0.0; };
    n.ListaProdutos = [](QWidget* b, const QString& empresa, const QString& modulo, const QString& condicao,
                         bool precoPercentual) {
      MostrarListaProdutosCaixa(b, empresa, modulo, QString(), condicao, precoPercentual);
    };
    return n;
  }();
  return g;
}

namespace {

using AtalhosHub::hub;
using AtalhosHub::apelido;
bool comImpressoraFiscal() { return !ImpressoraFiscal.isEmpty(); }
int decimaisItens() { return TFormProceda::DecimaisConfigurados(); }

void aviso(const QString& texto, const QString& titulo = QStringLiteral("Atenção"),
           const QString& tipo = QStringLiteral("OK")) {
  MostrarMensagem(texto.startsWith(QLatin1Char(',')) ? apelido() + texto : texto, titulo, tipo);
}

// Working values of the entry in progress.
QString empresaEntrada;
double precoItem = 0;
// The product row the entry in progress has just read (its balance is the
// one the stock check would read again), or none.
const TConsulta* produtoDaEntradaCaixa = nullptr;
// What the entry in progress has read of the terminal's tables for its
// product (for the stock check's company); not read: nothing.
TCaixaDb::TLidoDoItem localDaEntradaCaixa;

// The company the stock check counts in (`SaldoDisponivel`).
QString empresaDoSaldoCaixa() {
  const TFormProceda& p = hub();
  return p.EmpresaCaptura.Text.trimmed().isEmpty() ? p.EmpresaPadrao.Text : p.EmpresaCaptura.Text;
}

void lerLocalDaEntradaCaixa(const QString& codigo, const QString& tributaria) {
  localDaEntradaCaixa = CaixaDb->LerLidoDoItem(codigo, empresaDoSaldoCaixa(), tributaria);
  // The printer names the item's rate by the same tax code.
  if (comImpressoraFiscal() && localDaEntradaCaixa.Lido)
    CodigoFiscalLidoDaSituacao(tributaria, localDaEntradaCaixa.CodigoFiscal);
}

// A text column compared as the database compares it (case and trailing
// blanks aside); a null column is never equal nor different.
std::optional<bool> iguaisNaTabelaCaixa(const std::optional<TCampo>& c, const char* valor) {
  if (!c || c->IsNull()) return std::nullopt;
  QString v = c->AsString();
  while (v.endsWith(QLatin1Char(' '))) v.chop(1);
  return v.compare(QLatin1String(valor), Qt::CaseInsensitive) == 0;
}
std::optional<bool> iguaisNaTabelaCaixa(const TConsulta& q, const char* nome, const char* valor) {
  return iguaisNaTabelaCaixa(q.FindField(QString::fromLatin1(nome)), valor);
}

// The row appended and not yet posted, with what its posting must settle:
// the one-time reference or serial barcode it was read from (removed from
// stock once the row is in the sale) and the grid movement recorded for it
// (removed when the row never makes it into the sale).
struct ItemPendente {
  QString Origem, CodigoLido, Empresa, ChaveGrade;
} pendente;

// One row of a bound query on the network database; empty when none (a
// failed query counts as none, logged).
struct Linha {
  bool Achou = false;
  QStringList Valores;
  QString operator[](int i) const { return i < Valores.size() ? Valores[i] : QString(); }
};
Linha umaLinha(const QString& sql, const QList<QPair<QString, QVariant>>& parametros, TConexao* conexao = nullptr) {
  Linha l;
  try {
    TConsulta q(conexao ? conexao : &hub().VarnelRede);
    q.SetSQL(sql);
    for (const auto& [nome, valor] : parametros) q.ParamByName(nome) = valor;
    q.Open();
    if (q.Eof()) return l;
    l.Achou = true;
    for (int i = 0; i < q.FieldCount(); ++i) l.Valores << q.Fields(i).AsString();
  } catch (const ErroBanco& e) {
    hub().RegistraLog(QStringLiteral("localizar free"), sql + QLatin1Char('\n') + e.Mensagem);
  }
  return l;
}

double numeroDe(const QString& texto) { return QString(texto).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); }

QString campoBalcaoItens(const TConsulta& q, const char* nome) { return TCaixaDb::CampoTexto(q, nome); }
double valor(const TConsulta& q, const char* nome) { return TCaixaDb::CampoNumero(q, nome); }

}  // namespace

QChar TBalcao::CaractereDaTecla(const QKeyEvent* k) {
  switch (k->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return QLatin1Char('\r');
    case Qt::Key_Escape: return QChar(0x1b);
    case Qt::Key_Backspace: return QLatin1Char('\b');
    default: break;
  }
  return k->text().isEmpty() ? QChar() : k->text().at(0);
}

namespace {

// The keys of the entry field, the item grid and the factory-code edit.
class TeclasDosItens : public TFiltroDaJanela<TBalcao> {
public:
  using TFiltroDaJanela::TFiltroDaJanela;

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(evento);
    TBalcao* b = Janela();
    if (!b) return false;
    if (objeto == b->EdCodigoFabrica) {
      QChar c = TBalcao::CaractereDaTecla(k);
      if (c.isNull()) return false;
      b->EdCodigoFabricaKeyPress(c);
      return c.isNull();
    }
    if (objeto != b->DEntrada && objeto != b->DbgVenda) return false;
    if (b->DEntradaKeyDown(objeto, k->key(), k->modifiers())) return true;
    if (objeto != b->DEntrada) return false;
    QChar c = TBalcao::CaractereDaTecla(k);
    if (c.isNull()) return false;
    b->DEntradaKeyPress(objeto, c);
    if (c.isNull()) return true;
    if (c == QLatin1Char('\b')) return false;
    b->DEntrada->insert(QString(c));
    return true;
  }
};

}  // namespace

// ---------------------------------------------------------------------------
// Wiring

void TBalcao::ligarItens() {
  if (!m_teclasItens) {
    m_teclasItens = new TeclasDosItens(this, m_fim);
    DEntrada->installEventFilter(m_teclasItens);
    DbgVenda->installEventFilter(m_teclasItens);
    // The factory-code panel.
    auto* l = new QVBoxLayout(PnCodigoFabrica);
    l->addWidget(new QLabel(QStringLiteral("Código de fábrica do ítem"), PnCodigoFabrica));
    EdCodigoFabrica = new QLineEdit(PnCodigoFabrica);
    EdCodigoFabrica->setObjectName(QStringLiteral("EdCodigoFabrica"));
    EdCodigoFabrica->installEventFilter(m_teclasItens);
    EdCodigoFabrica->installEventFilter(this);
    l->addWidget(EdCodigoFabrica);
    auto* siga = new QPushButton(QStringLiteral("Siga"), PnCodigoFabrica);
    siga->setObjectName(QStringLiteral("SigaCodigoFabrica"));
    connect(siga, &QPushButton::clicked, this, [this] { SigaCodigoFabricaClick(); });
    l->addWidget(siga);
    // The serial panel, whose code edit feeds the entry like the field itself.
    montarPainelSerie();
    connect(BtCxProduto, &QToolButton::clicked, this, [this] { EstokClick(); });
  }
  if (!CaixaDb) return;
  TCaixaDb& db = *CaixaDb;
  db.InstalarRegrasLancamento();
  // A posted item joins the rows held as the server returns it, without
  // the whole sale read again. The routes that write the sale's rows by
  // statements of their own (an item cancelled on the coupon, goods taken
  // back, a kit, a capture) read them again after; a row that came another
  // way (the counter window beside it writes the same table) is found by
  // the next item's insert, which checks that the table still holds the
  // rows held: no read of the terminal's tables before it.
  db.ItBalcao.SoEscritaPorAqui = true;
  db.ItBalcao.ConferirNaInsercao = true;
  TCaixaDb::TelaDosItens& t = db.Tela;
  t.SaldoDisponivel = [this](const QString& codigo, qint64 excluido, double qtde) {
    return SaldoDisponivel(codigo, excluido, qtde);
  };
  t.SomaTotal = [this] {
    // The grid is filled from the item rows: the current row stays current.
    TRegistroEditavel& itens = CaixaDb->ItBalcao;
    const qint64 atual = itens.Editando() ? 0 : itens.Recno();
    preencherGrade();
    if (atual > 0) itens.IrPara(atual);
    // The rows hold the row just posted (taken in as stored, or read again).
    SomaTotal(!itens.Editando() && itens.Ativo());
    QtdeDisplay->setText(QStringLiteral("1"));
  };
  t.MostrarLinhaItem = [this](const QString& linha) { PnProduto->setText(linha); };
  t.SaldoVisivel = [this] { return !PnSaldo->isHidden(); };
  t.MostrarSaldo = [this](const QString& texto) { PnSaldo->setText(texto); };
  t.MostraFigura = [this] { MostraFigura(); };
  t.HabilitarPagar = [this](bool sim) { BtCxPagar->setEnabled(sim); };
  // While the printer sells an item the register refuses the user's input,
  // keeping its look: disabling and enabling it around every item repainted
  // the whole window after each one.
  t.HabilitarTela = [this](bool sim) { RecusarEntrada(this, !sim); };
  t.FocarEntrada = [this] { TFormProceda::FocaControle(PnDesconto->isVisible() ? DbQtde : DEntrada); };
  t.NomeCliente = [this] { return ClienteDoCupom(); };
  t.AbrirCamposGrade = [this](const QString& prefixo, const QString& codigo, const QString& qtde,
                              const QString& empresa) {
    TGradeLancamento janela(this);
    return janela.AbrirCamposGrade(prefixo, codigo, empresa, QString(), qtde, QStringLiteral("1"),
                                   QStringLiteral("caixa"));
  };
}

// ---------------------------------------------------------------------------
// Keys of the entry field

void TBalcao::LancarTexto(const QString& texto) {
  DEntrada->setText(texto);
  QChar enter(QLatin1Char('\r'));
  DEntradaKeyPress(DEntrada, enter);
}

void TBalcao::DEntradaKeyPress(QObject* remetente, QChar& tecla) {
  TFormProceda& p = hub();
  ReiniciarTimer(p.TempoFilme);
  // 1.
  if (tecla == QChar(0x1b)) {
    tecla = QChar();
    return;
  }
  // 3. Without a serial reader a line feed is no key of the entry.
  if (tecla == QLatin1Char('\n') && m_config.Ajustes.LeitorSerial.isEmpty()) {
    tecla = QChar();
    return;
  }
  // 4. The company the item is taken from.
  if (!p.EmpresaCaptura.Text.isEmpty()) {
    p.EmpresaBaixa.Text.clear();
    empresaEntrada = p.EmpresaCaptura.Text;
  } else {
    empresaEntrada = p.EmpresaPadrao.Text;
  }
  DbgVenda->setEnabled(true);
  precoItem = 0;
  // 5. A sale always has a customer and a seller; when none was chosen the
  // cashier is told where to set them.
  // The keys typed on after this one, before the window it brings has the
  // keys, were typed for the entry: they come back to it once the sale has
  // its customer and seller.
  if (NomeCliente->text().trimmed().isEmpty()) {
    tecla = QChar();
    TeclasDoCampoAteAVolta(DEntrada);
    GanchosDosItens().VerCliente(this);
    if (NomeCliente->text().trimmed().isEmpty())
      MostrarMensagem(p.ApelidoUsuario.Text + QStringLiteral(", escolha o cliente desta venda (F3) ou defina o Cliente "
                                                             "Padrão do caixa na Configuração !!!"),
                      QStringLiteral("Atenção"), QStringLiteral("OK"));
    TFormProceda::FocaControle(DEntrada);
    return;
  }
  if (NomeVendedor->text().trimmed().isEmpty()) {
    tecla = QChar();
    TeclasDoCampoAteAVolta(DEntrada);
    GanchosDosItens().Vendedor(this);
    if (NomeVendedor->text().trimmed().isEmpty())
      MostrarMensagem(p.ApelidoUsuario.Text + QStringLiteral(", escolha o vendedor desta venda (F8) ou defina o "
                                                             "Vendedor Padrão na Venda do Caixa na Configuração !!!"),
                      QStringLiteral("Atenção"), QStringLiteral("OK"));
    TFormProceda::FocaControle(DEntrada);
    return;
  }
  // 2, 3, 6, 7.
  bool enter = false;
  if (tecla == QLatin1Char('\r')) {
    enter = true;
    tecla = QChar();
    entradaEnter(remetente);
  } else if (FiltrarTeclaEntrada(tecla, !m_config.Ajustes.LeitorSerial.isEmpty()) == TeclaEntrada::Descartar) {
    tecla = QChar();
  }
  // 8.
  if (comImpressoraFiscal() && MetodoAproximacao != QLatin1String("A"))
    QtdeMultiplicar = TFormProceda::Arredondar(3, QtdeMultiplicar);
  // 9.
  QtdeDisplay->setText(TextoQuantidade(QtdeMultiplicar));
  p.EmpresaCaptura.Text.clear();
  if (enter && DEntrada->text().isEmpty() && !pagamentoNaTela()) TFormProceda::FocaControle(DEntrada);
}

bool TBalcao::pagamentoNaTela() const { return !PnForma->isHidden() || !PnTroco->isHidden(); }

void TBalcao::entradaEnter(QObject* remetente) {
  const QString texto = DEntrada->text().trimmed();
  if (texto.isEmpty()) {
    lancarPendente();
    return;
  }
  // The terminal's scratch tables hold one sale at a time: the counter
  // window beside the register keeps its sale until it is handed over.
  if (CaixaBalcao && CaixaBalcao->VendaEmAndamento()) {
    aviso(QStringLiteral(", o balcão deste terminal tem uma venda em andamento: conclua ou exclua a venda "
                                     "do balcão antes de vender no caixa !!!"),
          QStringLiteral("Atenção"));
    return;
  }
  // 2. The printer is checked before anything is read.
  if (comImpressoraFiscal() && GrImpFiscal) {
    if (!GrImpFiscal->VerificaErroImpressora()) {
      aviso(QStringLiteral("A impressora fiscal está em erro, favor verificar os cabos e tentar novamente"),
            QStringLiteral("Impressora Fiscal"));
      return;
    }
    if (!GrImpFiscal->VerificaImpressoraFiscal()) return;
  }
  // 3. A quantity multiplier.
  if (texto.contains(QLatin1Char('*'))) {
    const Multiplicador m = LerMultiplicador(texto);
    if (m.Estado == Multiplicador::Valido) {
      QtdeMultiplicar = m.Valor;
      DEntrada->clear();
    } else if (m.Estado == Multiplicador::Zero) {
      aviso(QStringLiteral(", informe a quantidade a multiplicar !!!"));
    } else {
      aviso(QStringLiteral(", a quantidade a multiplicar não pode ser negativa !!!"));
    }
    lancarPendente();
    return;
  }
  // 4. A code; the row is posted unless the factory-code panel holds it.
  if (!lancarCodigo(remetente, texto)) lancarPendente();
}

// Posts the row left appended (step 11) and settles what it was read from.
void TBalcao::lancarPendente() {
  if (!CaixaDb || !CaixaDb->ItBalcao.Editando()) return;
  TCaixaDb& db = *CaixaDb;
  const ItemPendente item = pendente;
  pendente = ItemPendente{};
  bool entrou = false;
  try {
    entrou = db.ItBalcao.Gravar() && !db.ItemDescartado();
  } catch (const ErroBanco& e) {
    MostrarMensagem(apelido() + QStringLiteral(", não foi possível gravar o ítem: ") + e.Mensagem,
                    QStringLiteral("Atenção"), QStringLiteral("ERRO"));
    db.ItBalcao.Cancelar();
  }
  db.ProdutoSemGrade.clear();
  CodigoFiscalLidoDaSituacao(QString(), QString());
  if (entrou) {
    // The one-time barcode leaves stock with the item.
    if (item.Origem == QLatin1String("serie"))
      ExecutaSql(QStringLiteral("delete from serie where CodigoBarra=") + TextoSql(item.CodigoLido) +
                 QStringLiteral(" and (empresa=") + TextoSql(item.Empresa) +
                 QStringLiteral(" or empresa is null or empresa='')"));
    else if (item.Origem == QLatin1String("referencia"))
      ExecutaSql(QStringLiteral("delete from estoquereferencia where CodigoBarra=") + TextoSql(item.CodigoLido));
  } else if (!item.ChaveGrade.isEmpty()) {
    // A refused item leaves no grid movement behind.
    ExecutaSql(QStringLiteral("delete from grademovimento where id_vendadet=") + TextoSql(item.ChaveGrade));
  }
  preencherGrade();
}

bool TBalcao::lancarCodigo(QObject* remetente, QString codigo) {
  TFormProceda& p = hub();
  TCaixaDb& db = *CaixaDb;
  const QString empresa = empresaEntrada;
  const auto& ajustes = m_config.Ajustes;
  const auto& terminal = m_config.Terminal;
  // A row still waiting (the factory-code panel) goes in first.
  lancarPendente();
  QString chaveGrade;
  auto terminar = [&](const QString& mensagem, bool limpar) {
    if (limpar) DEntrada->clear();
    if (!mensagem.isEmpty()) aviso(mensagem);
    TFormProceda::FocaControle(DEntrada);
    if (!chaveGrade.isEmpty())
      ExecutaSql(QStringLiteral("delete from grademovimento where id_vendadet=") + TextoSql(chaveGrade));
    return false;
  };
  using P = QList<QPair<QString, QVariant>>;
  const QString porCodigo = QStringLiteral("select recno from estoque where codigo=:c and empresa=:e limit 0,1");
  const QString vendedor = NomeVendedor->text().trimmed();
  const QString cliente = NomeCliente->text().trimmed();
  const bool conferirSerial = ExisteSerie && remetente != CodigoSerial && !m_config.Rede.caixavendasemserial;

  // --- 3. look-up of the code ---------------------------------------------------
  // Steps 1 to 5 in one read: the size/colour cell, the one-time reference
  // and then the scale label's keys, or the factory code and the padded
  // product codes, each giving its product row whole with what the item
  // reads next of the product (the customer's table price, the seller's
  // commission, whether it has a grid, the day's dollar rate, whether it is
  // sold by serial); the first that the order of the steps accepts is the
  // product. A cell found changes the code, which is looked up again.
  QString recno, origem, fornecedorItem;
  TConsulta& estoque = db.Estoque;
  bool produtoLido = false, etiqueta = false;
  // Whether the product's row came with the columns of the other reads (a
  // read that fails with them, a table missing, is made without them, and
  // each is then read on its own).
  bool comExtras = true;
  // The columns read with the product besides its row: the customer's
  // price and the seller's commission as far as the sale does not know
  // them, whether it has a grid, the day's dollar rate, whether it is sold
  // by serial.
  const auto colunasExtras = [&] {
    return db.ColunasDaVenda(QStringLiteral("estoque.codigo"), cliente, p.EmpresaPadrao.Text, vendedor) +
           QStringLiteral(",(select g.recno from grade g where g.id_estoque=estoque.recno limit 0,1) as grade_produto") +
           (ConverterDolar ? QString()
                           : QStringLiteral(",(select d.valor from dolar d where d.data=:dd limit 0,1) as cotacao_dolar")) +
           (conferirSerial ? QStringLiteral(",(select s.recno from serie s where s.codigo=:c and s.empresa=:ep limit 0,1) "
                                            "as serial_do_produto")
                           : QString());
  };
  // The usual entry first, in one read through the product's own indexes:
  // the code typed as a product code (up to four zeros in front) or a
  // factory code, or the scale label's keys, each row saying which it
  // matched, with whether a size/colour cell or a one-time reference has the
  // code (those come first). Only when neither does and a product matched is
  // it taken from here; otherwise the look-up below decides, step by step.
  {
    etiqueta = EhEtiquetaBalanca(codigo, CodigoFilizola, CodigoToledo, CodigoPesagemAutomatico);
    const QString c5 = codigo.left(5), c7 = codigo.left(7);
    const QStringList codigos = CodigosComZeros(codigo);
    const QString ordem =
        etiqueta ? QStringLiteral("case when estoque.codigo=:c5 then 2 when estoque.codigo=:c7 then 3 when "
                                  "estoque.codigofornecedor=:c5 then 4 when estoque.codigofornecedor=:c7 then 5 end")
                 : QStringLiteral("null");
    const QString onde = etiqueta ? QStringLiteral("(estoque.codigo in (:c5,:c7) or estoque.codigofornecedor in (:c5,:c7))")
                                  : QStringLiteral("(estoque.codigofornecedor=:c or estoque.codigo in (:z0,:z1,:z2,:z3,:z4))");
    try {
      estoque.SetSQL(QStringLiteral("select (select grade.recno from grade inner join estoque e on "
                                    "grade.id_estoque=e.recno where grade.codigofornecedor=:c and "
                                    "e.empresa=:grade_empresa limit 0,1) as celula_grade,(select r.id_estoque from "
                                    "estoquereferencia r where r.codigobarra=:c limit 0,1) as id_referencia,") +
                     ordem + QStringLiteral(" as ordem_busca,") +
                     (etiqueta ? QStringLiteral("0") : QStringLiteral("estoque.codigofornecedor=:c")) +
                     QStringLiteral(" as por_fabrica,estoque.*") + colunasExtras() +
                     QStringLiteral(" from estoque where estoque.empresa=:e and ") + onde);
      estoque.ParamByName(QStringLiteral("c")) = codigo;
      estoque.ParamByName(QStringLiteral("e")) = empresa;
      estoque.ParamByName(QStringLiteral("grade_empresa")) = p.EmpresaPadrao.Text;
      estoque.ParamByName(QStringLiteral("dd")) = RotinasData::DataIso(p.DataDisplay.Text);
      estoque.ParamByName(QStringLiteral("c5")) = c5;
      estoque.ParamByName(QStringLiteral("c7")) = c7;
      for (int i = 0; i < codigos.size(); ++i) estoque.ParamByName(QStringLiteral("z%1").arg(i)) = codigos[i];
      db.VincularDaVenda(estoque, cliente, p.EmpresaPadrao.Text, vendedor);
      estoque.Open();
      // The steps' order: the label's keys (2 to 5), else the factory code
      // (its first product by record number, taken only when as long as the
      // entry), then the padded codes (the code typed first); within a step
      // the first product by record number.
      int escolhida = 0, fabrica = 0;
      qint64 melhor = 0, recnoFabrica = 0;
      int posto = 999;
      bool outraBusca = false;
      for (estoque.First(); !estoque.Eof(); estoque.Next()) {
        if (!estoque.FieldByName(QStringLiteral("celula_grade")).IsNull() ||
            !estoque.FieldByName(QStringLiteral("id_referencia")).IsNull()) {
          outraBusca = true;
          break;
        }
        const qint64 r = estoque.FieldByName(QStringLiteral("recno")).AsInteger();
        if (estoque.FieldByName(QStringLiteral("por_fabrica")).AsInteger() == 1 && (!fabrica || r < recnoFabrica)) {
          fabrica = estoque.RecNo();
          recnoFabrica = r;
        }
        // A padded code counts as it is stored, the code typed first.
        const TCampo o = estoque.FieldByName(QStringLiteral("ordem_busca"));
        const int i = etiqueta ? -1 : int(codigos.indexOf(campoBalcaoItens(estoque, "codigo")));
        if (o.IsNull() && i < 0) continue;
        const int n = etiqueta ? int(o.AsInteger()) : 70 + i;
        if (n < posto || (n == posto && r < melhor)) {
          posto = n;
          melhor = r;
          escolhida = estoque.RecNo();
        }
      }
      if (!outraBusca && fabrica) {
        estoque.SetRecNo(fabrica);
        if (campoBalcaoItens(estoque, "codigofornecedor").trimmed().size() == codigo.size() && 60 < posto)
          escolhida = fabrica;
      }
      if (!outraBusca && escolhida) {
        estoque.SetRecNo(escolhida);
        db.GuardarDaVenda(estoque, cliente, p.EmpresaPadrao.Text, vendedor);
        recno = campoBalcaoItens(estoque, "recno");
        produtoLido = true;
      }
    } catch (const ErroBanco& e) {
      p.RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
    }
  }
  for (int volta = 0; volta < 2 && recno.isEmpty(); ++volta) {
    if (!comExtras) {
      // The steps one by one: 1. the cell, 2. the reference.
      if (volta == 0 && LancaGradeCaixa(codigo, p.EmpresaPadrao.Text, QtdeDisplay->text(), QStringLiteral("caixa"))) {
        chaveGrade = p.NumeroCaixa.Text +
                     QString::number(UltimoValor(QStringLiteral("itbalcao"), QStringLiteral("local")) + 1);
        codigo = p.Produto.Text;
        DEntrada->setText(codigo);
        continue;
      }
      if (const Linha ref = umaLinha(QStringLiteral("select id_estoque from estoquereferencia where codigobarra=:c "
                                                    "limit 0,1"),
                                     P{{QStringLiteral("c"), codigo}});
          ref.Achou) {
        const Linha produto =
            umaLinha(QStringLiteral("select recno from estoque where recno=:r"), P{{QStringLiteral("r"), ref[0]}});
        if (!produto.Achou) return terminar(QString(), false);
        recno = produto[0];
        origem = QStringLiteral("referencia");
        fornecedorItem = codigo;
        break;
      }
    }
    etiqueta = EhEtiquetaBalanca(codigo, CodigoFilizola, CodigoToledo, CodigoPesagemAutomatico);
    const QString extras = !comExtras ? QString() : colunasExtras();
    const QString c5 = codigo.left(5), c7 = codigo.left(7);
    const QStringList codigos = CodigosComZeros(codigo);
    QString sql;
    auto montar = [&](const QString& colunas) {
      QStringList buscas;
      if (volta == 0 && comExtras) buscas << ParteCelulaGradeCaixa(0);
      if (comExtras)
        buscas << QStringLiteral("(select 1,null,r.id_estoque from estoquereferencia r where r.codigobarra=:c "
                                 "limit 0,1)");
      if (etiqueta) {
        int ordem = 2;
        for (const char* coluna : {"codigo", "codigofornecedor"})
          for (const char* chave : {"c5", "c7"})
            buscas << QStringLiteral("(select %1,null,recno from estoque where %2=:%3 and empresa=:e limit 0,1)")
                          .arg(ordem++)
                          .arg(QLatin1String(coluna), QLatin1String(chave));
      } else {
        buscas << QStringLiteral("(select 6,null,recno from estoque where codigofornecedor=:c and empresa=:e "
                                 "limit 0,1)")
               << QStringLiteral("(select 7,null,recno from estoque where empresa=:e and codigo in "
                                 "(:z0,:z1,:z2,:z3,:z4))");
      }
      sql = ProdutosDasBuscas(buscas, colunas);
    };
    montar(extras);
    int escolhida = 0, melhor = 99, celula = 0, referencia = 0;
    auto vincular = [&] {
      estoque.SetSQL(sql);
      estoque.ParamByName(QStringLiteral("c")) = codigo;
      estoque.ParamByName(QStringLiteral("e")) = empresa;
      db.VincularDaVenda(estoque, cliente, p.EmpresaPadrao.Text, vendedor);
      estoque.ParamByName(QStringLiteral("grade_empresa")) = p.EmpresaPadrao.Text;
      estoque.ParamByName(QStringLiteral("dd")) = RotinasData::DataIso(p.DataDisplay.Text);
      estoque.ParamByName(QStringLiteral("c5")) = c5;
      estoque.ParamByName(QStringLiteral("c7")) = c7;
      for (int i = 0; i < codigos.size(); ++i) estoque.ParamByName(QStringLiteral("z%1").arg(i)) = codigos[i];
    };
    bool refazer = false;
    try {
      vincular();
      try {
        estoque.Open();
      } catch (const ErroBanco& e) {
        if (!comExtras) throw;
        p.RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
        comExtras = false;
        refazer = true;
      }
      for (estoque.First(); !refazer && !estoque.Eof(); estoque.Next()) {
        const int ordem = int(estoque.Fields(0).AsInteger());
        if (ordem == 0) {
          celula = estoque.RecNo();
          continue;
        }
        if (ordem == 1) {
          referencia = estoque.RecNo();
          continue;
        }
        // The padded codes rank after one another, the code typed first.
        int posto = ordem * 10;
        if (ordem == 6 && campoBalcaoItens(estoque, "codigofornecedor").trimmed().size() != codigo.size()) continue;
        if (ordem == 7) {
          const int i = codigos.indexOf(campoBalcaoItens(estoque, "codigo"));
          if (i < 0) continue;
          posto += i;
        }
        if (posto < melhor) {
          melhor = posto;
          escolhida = estoque.RecNo();
        }
      }
    } catch (const ErroBanco& e) {
      p.RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
    }
    if (refazer) {
      --volta;
      continue;
    }
    // 1. A size/colour cell records its movement for the item about to be
    // added; the look-up goes on with its product's code.
    if (celula > 0) {
      estoque.SetRecNo(celula);
      if (LancaCelulaGradeCaixa(campoBalcaoItens(estoque, "celula_grade"), campoBalcaoItens(estoque, "codigo"),
                                p.EmpresaPadrao.Text, QtdeDisplay->text(), QStringLiteral("caixa"))) {
        chaveGrade = p.NumeroCaixa.Text +
                     QString::number(UltimoValor(QStringLiteral("itbalcao"), QStringLiteral("local")) + 1);
        codigo = p.Produto.Text;
        DEntrada->setText(codigo);
        continue;
      }
    }
    // 2. A one-time reference barcode; nothing is added when its product
    // is gone.
    if (referencia > 0) {
      estoque.SetRecNo(referencia);
      if (campoBalcaoItens(estoque, "recno").isEmpty()) return terminar(QString(), false);
      recno = campoBalcaoItens(estoque, "recno");
      origem = QStringLiteral("referencia");
      fornecedorItem = codigo;
      produtoLido = true;
    } else if (escolhida > 0) {
      estoque.SetRecNo(escolhida);
      if (comExtras) db.GuardarDaVenda(estoque, cliente, p.EmpresaPadrao.Text, vendedor);
      recno = campoBalcaoItens(estoque, "recno");
      produtoLido = true;
    } else if (etiqueta) {
      return terminar(QStringLiteral(", Código de balança do produto [") + c7 + QStringLiteral("] e [") + c5 +
                          QStringLiteral("] não Existe."),
                      false);
    }
    break;
  }
  if (recno.isEmpty()) {
    // 6. A kit.
    if (umaLinha(QStringLiteral("select recno from kit where kitcodigo=:c and empresa=:e limit 0,1"),
                 P{{QStringLiteral("c"), codigo}, {QStringLiteral("e"), empresa}})
            .Achou) {
      GanchosDosItens().LancarKit(this, codigo, empresa);
      return false;
    }
    // 7. A range of serial numbers.
    if (ExisteSerie && codigo.contains(QLatin1Char('-'))) {
      const auto faixa = LerFaixaSerial(codigo);
      GanchosDosItens().LancarSerial(this, faixa->Primeiro, faixa->Ultimo);
      return false;
    }
    // 8. A serial number.
    const Linha serie =
        umaLinha(QStringLiteral("select codigo,codigobarra from serie where empresa=:e and codigobarra=:c limit 0,1"),
                 P{{QStringLiteral("e"), empresa}, {QStringLiteral("c"), codigo}});
    if (serie.Achou) {
      const Linha produto = umaLinha(porCodigo, P{{QStringLiteral("c"), serie[0]}, {QStringLiteral("e"), empresa}});
      if (!produto.Achou)
        return terminar(QStringLiteral(", código indentificado como sérial mas o código do produto associado [") +
                            serie[0] + QLatin1Char(' ') + empresa +
                            QStringLiteral("] não foi encontrado no cadastro de estoque, verifique !!!"),
                        true);
      recno = produto[0];
      origem = QStringLiteral("serie");
      fornecedorItem = serie[1];
    }
  }
  // 9.
  if (recno.isEmpty())
    return terminar(QStringLiteral(", código do produto [") + codigo + QStringLiteral("] não existe, verifique !!!"),
                    true);

  struct ProdutoDaEntrada {
    explicit ProdutoDaEntrada(const TConsulta* q) { produtoDaEntradaCaixa = q; }
    ~ProdutoDaEntrada() {
      produtoDaEntradaCaixa = nullptr;
      if (CaixaDb) CaixaDb->SituacaoLida.clear();
      localDaEntradaCaixa = TCaixaDb::TLidoDoItem{};
    }
  } produtoDaEntrada(&estoque);
  // --- 4. checks on the product -------------------------------------------------
  // 1. A product with serial numbers is sold by its serials.
  const bool extrasLidos = produtoLido && comExtras;
  if (conferirSerial &&
      (extrasLidos ? !campoBalcaoItens(estoque, "serial_do_produto").isEmpty()
                   : umaLinha(QStringLiteral("select recno from serie where codigo=:c and empresa=:e limit 0,1"),
                              P{{QStringLiteral("c"), DEntrada->text().trimmed()}, {QStringLiteral("e"), p.EmpresaPadrao.Text}})
                         .Achou))
    return terminar(QStringLiteral(", este produto [") + codigo +
                        QStringLiteral("] só pode ser lançado pelo código de serial, verifique !!!"),
                    true);
  // 2. (A product found by its serial is read now.)
  if (!produtoLido) {
    try {
      estoque.SetSQL(QStringLiteral("select * from estoque where recno=:r"));
      estoque.ParamByName(QStringLiteral("r")) = recno;
      estoque.Open();
    } catch (const ErroBanco& e) {
      p.RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
    }
  }
  if (!estoque.Active() || estoque.Eof()) return terminar(QString(), true);
  const QString codigoProduto = campoBalcaoItens(estoque, "codigo");
  // What the item reads of the terminal's own tables, in one read: the
  // product's quantity already on the coupon (the stock check), the tax
  // code's rate and reduction and the highest item number.
  lerLocalDaEntradaCaixa(codigoProduto, campoBalcaoItens(estoque, "tributaria"));
  // 3.
  if (campoBalcaoItens(estoque, "ativo") == QLatin1String("N"))
    return terminar(QStringLiteral(", produto [") + codigo + QStringLiteral("] inativo. verifique no cadastro de estoque !!!"),
                    true);
  // 4.
  if (!campoBalcaoItens(estoque, "observacao").trimmed().isEmpty())
    MostrarMensagem(campoBalcaoItens(estoque, "observacao"), QStringLiteral("Informativo"), QStringLiteral("OK"));
  // 5.
  if (!ComecaComPrefixoBalanca(codigo, CodigoFilizola, CodigoToledo) &&
      !SaldoDisponivel(codigoProduto, 0, QtdeMultiplicar)) {
    DEntrada->clear();
    return terminar(QString(), false);
  }
  // 6.
  const QString tipoProduto = campoBalcaoItens(estoque, "tipoproduto");
  const double minimo = valor(estoque, "minimo"), saldo = valor(estoque, "saldo");
  if (minimo > 0 && !p.EhConfigLocal(QStringLiteral("AlertaSaldoNegativo")) &&
      (tipoProduto == QLatin1String("Produto") || tipoProduto == QStringLiteral("Matéria Prima")) && minimo > saldo)
    aviso(QStringLiteral(", estoque abaixo do mínimo. Saldo [ ") + TextoQuantidade(saldo) +
          QStringLiteral(" ] Estoque Mínimo [ ") + TextoQuantidade(minimo) + QStringLiteral(" ] !!!"));

  // --- 5. tax values ------------------------------------------------------------
  const TCaixaDb::TLidoDoItem& local = localDaEntradaCaixa;
  const IcmsItem icms = IcmsDoItem(campoBalcaoItens(estoque, "cobraricms"), valor(estoque, "icms"), valor(estoque, "reducaobase"),
                                   local.TributoAchou, local.Icms, local.Reducao, IcmsCliente);

  // --- 6. commission -------------------------------------------------------------
  Comissao comissao;
  // An employee of no company sells for every company; the logged user
  // who sells (the operator as seller) is found by the nickname he logs in
  // with when no employee has it as name.
  const QVariant percentualLido =
      extrasLidos ? db.PercentualVendedor(estoque, p.EmpresaPadrao.Text, vendedor) : QVariant();
  const Linha linhaVendedor =
      extrasLidos ? Linha{!percentualLido.isNull(), {percentualLido.toString()}}
                  : umaLinha(QStringLiteral("select percentual from vendedor where (empresa=:e or empresa is null or "
                                            "empresa='') and (nome=:n or apelido=:n) order by nome=:n desc limit 0,1"),
                             P{{QStringLiteral("e"), p.EmpresaPadrao.Text}, {QStringLiteral("n"), vendedor}});
  if (!linhaVendedor.Achou)
    AvisarVendedorNaoEncontrado(vendedor, p.EmpresaPadrao.Text);
  else
    comissao = ComissaoDoItem(numeroDe(linhaVendedor[0]), valor(estoque, "comissaoproduto"),
                              valor(estoque, "comissaovalorproduto"));

  // --- 7. price -------------------------------------------------------------------
  const double catalogo = valor(estoque, "precovenda");
  double cotacao = 0;
  if (!ConverterDolar) {
    const Linha dolar =
        extrasLidos ? Linha{true, {campoBalcaoItens(estoque, "cotacao_dolar")}}
                    : umaLinha(QStringLiteral("select valor from dolar where data=:d limit 0,1"),
                               P{{QStringLiteral("d"), RotinasData::DataIso(p.DataDisplay.Text)}});
    if (dolar.Achou) cotacao = numeroDe(dolar[0]);
  }
  precoItem = cotacao > 0 ? TFormProceda::Arredonda2(catalogo * cotacao)
                          : (ConverterDolar ? catalogo : TFormProceda::Arredonda2(catalogo));
  // The customer's price: his table's, else a promotion in force, else the
  // price given; from the product's row when the look-up read it.
  const auto precoDoCliente = [&](double padrao) {
    if (!extrasLidos) return PrecoVendaCliente(cliente, codigoProduto, campoBalcaoItens(estoque, "empresa"), padrao);
    return PrecoVendaClienteLido(TCaixaDb::PrecoTabelaLido(estoque),
                                 estoque.FieldByName(QStringLiteral("promocaoinicio")).AsDateTime(),
                                 estoque.FieldByName(QStringLiteral("promocaofim")).AsDateTime(),
                                 valor(estoque, "precopromocao"), padrao);
  };
  precoItem = TFormProceda::Arredonda2(precoDoCliente(precoItem));
  if (terminal.caixaexigeconfirmacao &&
      !GanchosDosItens().ConfirmaProduto(codigoProduto, campoBalcaoItens(estoque, "descricao"), p.EmpresaCaptura.Text,
                                         TextoDinheiro(precoItem, 2), campoBalcaoItens(estoque, "codigofornecedor"))) {
    TFormProceda::FocaControle(DEntrada);
    return terminar(QString(), false);
  }
  // The header's sale kind is emptied, the item appended.
  if (!db.CfBalcao.Vazio() && !db.CfBalcao.Texto(QStringLiteral("tipovenda")).isEmpty()) {
    db.CfBalcao.DefinirValor(QStringLiteral("tipovenda"), QString());
    try {
      db.CfBalcao.Gravar();
    } catch (const ErroBanco& e) {
      p.RegistraLog(QStringLiteral("Executa Sql Local"), e.Mensagem);
    }
  }
  TRegistroEditavel& it = db.ItBalcao;
  if (!it.Inserir()) return terminar(QString(), false);
  // The row takes the number its grid movement was keyed with.
  it.DefinirValor(QStringLiteral("recno"), local.Ultimo + 1);
  // The data module's posting asks no grid of a product without one.
  db.ProdutoSemGrade = extrasLidos && empresa == p.EmpresaPadrao.Text &&
                               estoque.FieldByName(QStringLiteral("grade_produto")).IsNull()
                           ? codigoProduto
                           : QString();
  it.DefinirValor(QStringLiteral("codigo"), codigoProduto);
  it.DefinirValor(QStringLiteral("codigofornecedor"),
                  fornecedorItem.isEmpty() ? campoBalcaoItens(estoque, "codigofornecedor") : fornecedorItem);
  if (origem == QLatin1String("referencia"))
    it.DefinirValor(QStringLiteral("checado"), QString::fromLatin1(TCaixaDb::MarcaReferencia));
  it.DefinirValor(QStringLiteral("empresa"), p.EmpresaCaptura.Text);
  it.DefinirValor(QStringLiteral("empresabaixa"), p.EmpresaCaptura.Text);
  for (const char* c : {"classificacaofiscal", "indic_producao", "descricao", "detalhada", "ipi", "unidade"})
    it.DefinirValor(QString::fromUtf8(c), campoBalcaoItens(estoque, c));
  it.DefinirValor(QStringLiteral("indic_arrend_truc"), campoBalcaoItens(estoque, "indic_arredondamento"));
  it.DefinirValor(QStringLiteral("tipoproduto"), tipoProduto.left(1));
  it.DefinirValor(QStringLiteral("icms"), icms.Icms);
  it.DefinirValor(QStringLiteral("reducaobase"), icms.ReducaoBase);
  const bool truncar = MetodoAproximacao == QLatin1String("T");
  if (etiqueta) {
    // --- 8. priced scale label ---------------------------------------------------
    it.DefinirValor(QStringLiteral("precovenda"), precoItem);
    const auto total = ValorEtiquetaBalanca(codigo);
    if (!total) {
      it.Cancelar();
      return terminar(QStringLiteral(", etiqueta de balança [") + codigo + QStringLiteral("] sem valor legível !!!"),
                      true);
    }
    const bool multiplicado = QtdeDisplay->text() != QLatin1String("1");
    double qtde = multiplicado ? TFormProceda::TextoParaValor(QtdeDisplay->text())
                               : TFormProceda::QuantidadePorValor(*total, precoItem);
    QtdeMultiplicar = qtde;
    if (!SaldoDisponivel(codigoProduto, 0, qtde)) {
      it.Cancelar();
      return terminar(QString(), false);
    }
    double totalItem = TotalDeEntrada(qtde, precoItem, truncar);
    if (totalItem == 0) {
      qtde = QtdeMultiplicar = TFormProceda::TextoParaValor(QtdeDisplay->text());
      totalItem = precoItem;
    }
    it.DefinirValor(QStringLiteral("qtde"), qtde);
    it.DefinirValor(QStringLiteral("total"), totalItem);
  } else {
    // --- 9. ordinary item --------------------------------------------------------
    it.DefinirValor(QStringLiteral("precovenda"), precoItem);
    if (campoBalcaoItens(estoque, "pesavel") == QLatin1String("S")) {
      if (ajustes.Balanca == QLatin1String("C&F P15")) {
        if (PesoLiquido->text() != QLatin1String("0,000"))
          QtdeMultiplicar = TFormProceda::TextoParaValor(PesoLiquido->text());
        PesoLiquido->setText(QStringLiteral("0,000"));
      } else if (!ajustes.Balanca.trimmed().isEmpty()) {
        const double peso = GanchosDosItens().PesoBalanca(ajustes.Balanca);
        if (peso > 0) QtdeMultiplicar = peso;
      }
    }
    it.DefinirValor(QStringLiteral("qtde"), QtdeMultiplicar);
    it.DefinirValor(QStringLiteral("total"), TotalDeEntrada(QtdeMultiplicar, precoItem, truncar));
  }
  // --- 10. completing the row -----------------------------------------------------
  const double qtde = it.Numero(QStringLiteral("qtde"));
  it.DefinirValor(QStringLiteral("sittrib"), campoBalcaoItens(estoque, "tributaria"));
  it.DefinirValor(QStringLiteral("tipo"), QStringLiteral("C"));
  it.DefinirValor(QStringLiteral("comissao"), comissao.Percentual);
  auto comissaoPorValor = [&] {
    const double vl = TFormProceda::Arredondar(decimaisItens(), qtde * comissao.ValorUnitario);
    it.DefinirValor(QStringLiteral("vlcomissao"), vl);
    const double total = it.Numero(QStringLiteral("total"));
    it.DefinirValor(QStringLiteral("comissao"), total != 0 ? vl * 100 / total : 0.0);
  };
  if (comissao.ValorUnitario > 0) comissaoPorValor();
  it.DefinirValor(QStringLiteral("vendedor"), vendedor);
  it.DefinirValor(QStringLiteral("formapagamento"), p.FormaPagamento.Text);
  // 2. The day's dollar rate.
  double fatorDolar = 1;
  if (!ConverterDolar) {
    if (cotacao > 0)
      fatorDolar = cotacao;
    else
      MostrarMensagem(QStringLiteral("Data sem Valor do Dolar não Cadastrada !!!"), QStringLiteral("Atenção"),
                      QStringLiteral("ERRO"));
  }
  // 3, 4. Alternative prices.
  p.PrecoEscolhido.Text = TextoDinheiro(precoItem, 2);
  if (!LancandoKitSerial && !terminal.GrPagamentoPrecoPercentual &&
      (valor(estoque, "precopromocao") > 0 || valor(estoque, "precorevenda") > 0 ||
       valor(estoque, "precopromocaorevenda") > 0)) {
    // The price already in the row is converted; a price chosen from the
    // catalogue is converted here, once.
    double escolhido = precoItem, fator = 1;
    if (p.VersaoEspecial.Text != QLatin1String("PAF")) {
      const double doCliente = TFormProceda::Arredonda2(precoDoCliente(0));
      if (doCliente != 0) {
        escolhido = doCliente;
      } else {
        p.EscolherPreco(campoBalcaoItens(estoque, "recno"), QStringLiteral("0"));
        escolhido = TFormProceda::TextoParaValor(p.PrecoEscolhido.Text);
      }
      fator = fatorDolar;
      p.PrecoEscolhido.Text = TextoDinheiro(escolhido, 2);
    }
    if (escolhido > 0) it.DefinirValor(QStringLiteral("precovenda"), escolhido * fator);
  }
  // 5.
  if (it.Numero(QStringLiteral("comissao")) > 0) {
    if (comissao.ValorUnitario > 0)
      comissaoPorValor();
    else
      it.DefinirValor(QStringLiteral("vlcomissao"),
                      TFormProceda::Arredondar(decimaisItens(), it.Numero(QStringLiteral("total")) * comissao.Percentual / 100));
  }
  // 6.
  DEntrada->clear();
  PnProduto->setText(LinhaDoProduto(campoBalcaoItens(estoque, "descricao"), QtdeMultiplicar, catalogo, decimaisItens()));
  QtdeMultiplicar = 1;
  pendente = ItemPendente{origem, fornecedorItem, empresa, chaveGrade};
  // 7. The factory code of the item is asked before it is posted.
  if (terminal.CaixaPedeCodFab) {
    EdCodigoFabrica->clear();
    TFormProceda::CentralizaPainel(PnCodigoFabrica, EdCodigoFabrica, 360, 120, true);
    PnCodigoFabrica->show();
    PnCodigoFabrica->raise();
    TFormProceda::FocaControle(EdCodigoFabrica);
    return true;
  }
  return false;
}

// ---------------------------------------------------------------------------
// The factory-code panel

void TBalcao::EdCodigoFabricaKeyPress(QChar& tecla) {
  TeclaCodigoFabrica(tecla, [this] { SigaCodigoFabricaClick(); }, [this] { SaidaClick(); });
}

void TBalcao::SigaCodigoFabricaClick() {
  const QString codigo = EdCodigoFabrica->text().trimmed();
  if (CaixaDb && !codigo.isEmpty() && (CaixaDb->ItBalcao.Editando() || CaixaDb->ItBalcao.Editar()))
    CaixaDb->ItBalcao.DefinirValor(QStringLiteral("codigofornecedor"), codigo);
  lancarPendente();
  SaidaClick();
}

// ---------------------------------------------------------------------------
// Stock and totals

bool TBalcao::SaldoDisponivel(const QString& codigo, qint64 excluido, double qtde) {
  TFormProceda& p = hub();
  const QString empresa = empresaDoSaldoCaixa();
  if (CaixaDb && CaixaDb->ItBalcao.Texto(QStringLiteral("tipo")) == QLatin1String("D")) return true;
  struct Situacao {
    bool Conta = false;
    double Saldo = 0, NoCupom = 0;
  };
  auto ler = [&](bool doLido) {
    Situacao s;
    Linha produto;
    const TConsulta* lido = doLido ? produtoDaEntradaCaixa : nullptr;
    if (lido && !lido->Eof() && iguaisNaTabelaCaixa(*lido, "codigo", codigo.toLatin1().constData()) == true &&
        iguaisNaTabelaCaixa(*lido, "empresa", empresa.toLatin1().constData()) == true) {
      // The row the entry has just read by these keys.
      produto.Achou = true;
      produto.Valores << TCaixaDb::CampoTexto(*lido, "tipoproduto") << TCaixaDb::CampoTexto(*lido, "saldo");
    } else {
      produto = umaLinha(QStringLiteral("select tipoproduto,saldo from estoque where codigo=:c and empresa=:e limit 0,1"),
                         {{QStringLiteral("c"), codigo}, {QStringLiteral("e"), empresa}});
    }
    if (!produto.Achou || EstoqueNegativo ||
        (produto[0] != QLatin1String("Produto") && produto[0] != QStringLiteral("Matéria Prima")))
      return s;
    s.Conta = true;
    s.Saldo = numeroDe(produto[1]);
    const TCaixaDb::TLidoDoItem& local = localDaEntradaCaixa;
    if (doLido && local.Lido && excluido == 0 && local.Codigo == codigo && local.Empresa == empresa) {
      s.NoCupom = local.NoCupom;
      return s;
    }
    const Linha cupom = umaLinha(QStringLiteral("select ") + TCaixaDb::SqlNoCupom(true),
                                 {{QStringLiteral("e"), empresa}, {QStringLiteral("x"), excluido}, {QStringLiteral("c"), codigo}},
                                 &p.VarnelLocal);
    s.NoCupom = numeroDe(cupom[0]);
    return s;
  };
  Situacao s = ler(true);
  if (!s.Conta || qtde + s.NoCupom <= s.Saldo) return true;
  // What the rows held refuse, the table may allow.
  if (CaixaDb && localDaEntradaCaixa.Codigo == codigo && excluido == 0)
    if (const std::optional<double> noCupom = CaixaDb->NoCupomConferido(localDaEntradaCaixa)) {
      s.NoCupom = *noCupom;
      if (qtde + s.NoCupom <= s.Saldo) return true;
    }
  const QString falta = MensagemSaldoInsuficiente(qtde, s.Saldo - s.NoCupom);
  MostrarMensagem(apelido() + falta, QStringLiteral("Alerta Saldo"), QStringLiteral("OK"));
  if (MostrarMensagem(apelido() + QStringLiteral(", Deseja que reconte o código [") + codigo + QStringLiteral("] ?"),
                      QStringLiteral("Responda-me"), QStringLiteral("?")) != QLatin1String("SIM"))
    return false;
  p.Aviso(QStringLiteral("Recontando Produto código=") + codigo);
  if (GenericoDb) GenericoDb->ContagemCodigo(codigo, empresa, false, false);
  p.Aviso(QString());
  s = ler(false);
  if (!s.Conta || qtde + s.NoCupom <= s.Saldo) return true;
  MostrarMensagem(apelido() + MensagemSaldoInsuficiente(qtde, s.Saldo - s.NoCupom), QStringLiteral("Alerta Saldo"),
                  QStringLiteral("OK"));
  return false;
}

void TBalcao::SomaTotal(bool pelasLinhas) {
  if (!CaixaDb) return;
  TFormProceda& p = hub();
  auto soma = [&p](const char* expressao, const char* condicao) {
    try {
      return p.SomarCampo(QStringLiteral("itbalcao"), QString::fromUtf8(expressao), QString::fromUtf8(condicao),
                          QStringLiteral("local"));
    } catch (const ErroBanco& e) {
      p.RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
      return 0.0;
    }
  };
  TSomasCaixa somas;
  if (pelasLinhas && SomasDaGrade(somas)) {
    // The shares of the lines the grid shows: an item costs its own line.
    DescontoItensVenda = somas.Desconto;
    TotalItensVenda = somas.Vendido;
    TotalTroca = somas.Devolvido;
  } else if (pelasLinhas) {
    // The same sums over the rows held, in their order; the columns are
    // found once, not on every row.
    TConsulta& q = CaixaDb->ItBalcao.Consulta;
    const int atual = q.RecNo();
    const TColunasSomas colunas(q);
    DescontoItensVenda = TotalItensVenda = TotalTroca = 0;
    for (q.First(); !q.Eof(); q.Next()) {
      const TSomasCaixa l = colunas.Parte(q);
      TotalItensVenda += l.Vendido;
      DescontoItensVenda += l.Desconto;
      TotalTroca += l.Devolvido;
    }
    q.SetRecNo(atual);
  } else {
    DescontoItensVenda = soma("vldesconto*qtde", " where imprimiu<>'E' and tipo<>'D' and vldesconto>0");
    TotalItensVenda = soma("total", " imprimiu<>'E' and tipo<>'D'");
    // Goods taken back, less the lines removed from the sale.
    TotalTroca = soma("total", "where tipo='D' and (imprimiu is null or imprimiu<>'E')");
  }
  const double base = DescontoItensVenda + TotalItensVenda;
  DescontoConcedido->setText(base != 0 ? TextoDinheiro(DescontoItensVenda * 100 / base, 2) : QStringLiteral("0,00"));
  TotalDisplay->setText(TextoDinheiro(TotalItensVenda - TotalTroca, decimaisItens()));
}

// ---------------------------------------------------------------------------
// Product search and function keys

void TBalcao::EstokClick() {
  TFormProceda& p = hub();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  p.Produto.Text.clear();
  GanchosDosItens().ListaProdutos(this, p.EmpresaPadrao.Text, m_sistema,
                                  QStringLiteral("tipoproduto<>'Patrimônio' and tipoproduto<>'Consumo'"),
                                  m_config.Terminal.GrPagamentoPrecoPercentual);
  QApplication::restoreOverrideCursor();
  const QString codigo = p.Produto.Text.trimmed();
  if (PnDesconto->isVisible()) {
    if (auto* campoCodigo = PnDesconto->findChild<QLineEdit*>(QStringLiteral("DbCodigo")); campoCodigo && !codigo.isEmpty()) {
      campoCodigo->setText(codigo);
      TFormProceda::FocaControle(campoCodigo);
    }
    return;
  }
  if (!codigo.isEmpty()) LancarTexto(codigo);
  if (!pagamentoNaTela()) TFormProceda::FocaControle(DEntrada);
}

bool TBalcao::DEntradaKeyDown(QObject*, int tecla, Qt::KeyboardModifiers shift) {
  ReiniciarTimer(hub().TempoFilme);
  GanchosItensCaixa& g = GanchosDosItens();
  const auto visivel = [](QWidget* w) { return w && !w->isHidden(); };
  const Qt::KeyboardModifiers mods = shift & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
  switch (tecla) {
    case Qt::Key_Escape: close(); return true;
    case Qt::Key_Tab: TFormProceda::FocaControle(DEntrada); return true;
    case Qt::Key_Control: return true;
    default: break;
  }
  if (mods == Qt::ControlModifier) return true;
  if (mods == Qt::AltModifier && tecla == Qt::Key_F4) return true;
  if (mods == Qt::AltModifier && tecla == Qt::Key_U) {
    TFormProceda::FocaControle(CbTipoPreco);
    return true;
  }
  switch (tecla) {
    case Qt::Key_Insert: return true;
    case Qt::Key_F1: hub().ChamaAjuda(QStringLiteral("COMOUSAR")); return true;
    case Qt::Key_F2: EstokClick(); return true;
    case Qt::Key_F3: g.VerCliente(this); return true;
    case Qt::Key_F4:
      if (visivel(BtCxExcluir) && BtCxExcluir->isEnabled()) g.ExcluirItem(this);
      return true;
    case Qt::Key_F5:
      if (BtCxPagar->isEnabled()) g.Pagamento(this);
      return true;
    case Qt::Key_F6:
      if (visivel(BtTroca) && BtTroca->isEnabled()) g.Troca(this);
      return true;
    case Qt::Key_F7:
      if (visivel(BtDav)) g.CapturarDav(this);
      return true;
    case Qt::Key_F8:
      if (visivel(BtVendedor)) g.Vendedor(this);
      return true;
    case Qt::Key_F9:
      if (visivel(BtPreVenda)) g.CapturarPreVenda(this);
      return true;
    case Qt::Key_F10:
      if (visivel(BtCxDesconto)) g.Desconto(this);
      return true;
    case Qt::Key_F11:
      if (visivel(BtCxUtil)) BtCxUtilClick();
      return true;
    case Qt::Key_F12:
      if (visivel(BtPaf)) g.MenuFiscal(this);
      return true;
    default: break;
  }
  return false;
}

// ---------------------------------------------------------------------------
// Pictures

void TBalcao::MostraRarurevi() { MostrarLogoVenda({ImLogo, ImFigura, QString()}); }

void TBalcao::MostraFigura() {
  if (!CaixaDb) return;
  const TRegistroEditavel& it = CaixaDb->ItBalcao;
  MostrarFiguraVenda({ImLogo, ImFigura, QString()}, it.Texto(QStringLiteral("codigo")),
                     it.Texto(QStringLiteral("empresa")), m_config.Terminal.mostrefotoproduto,
                     m_config.Terminal.FiguraRandomica);
}
