// The fuel sale screen's items: a launch as a sale document, the manual
// fuelling by nozzle, the product entry with its quantity multiplier, the
// function keys, kits, the product list, deleting a pending sale or line,
// the grids' keys, the item panel, and the controls' colours and exits.
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include "fiscal_printer/identidade_ecf.h"
#include "fuel/dados/bicos_lume.h"
#include "fuel/dados/lancamento_lume.h"
#include "fuel/regras/caixa_lume_regras.h"
#include "fuel/telas/lume_caixa.h"
#include "platform/aplicacao.h"
#include "pos/regras/itens_caixa.h"
#include "pos/telas/kit_tmp.h"
#include "pos/telas/lista_produtos_caixa.h"
#include "pos/telas/passos_venda.h"
#include "shared/dados/configuracao.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "stock/produto_venda.h"

using AtalhosHub::apelido;
using AtalhosHub::hub;

namespace {

// Background of read-only fields, used both when the focus enters them and when it leaves.
const QColor kPrataItensLume(0xC0, 0xC0, 0xC0);
// Background of an editable field while it has the focus; on leaving, eventFilter puts the
// window's own base colour back.
const QColor kEntradaItensLume(0xFF, 0xFF, 0x80);

// A message that puts the focus on a control and ends the operation.
[[noreturn]] void avisoComFocoLume(const QString& texto, QWidget* foco, const QString& tipo = QStringLiteral("OK")) {
  // The control goes along with the message, and the exception then unwinds every caller up to
  // eventFilter, which swallows it. Code after a call to this function therefore runs only when
  // the check passed.
  MostrarMensagem(texto, kAtencao, tipo, 0, CorMensagem::Vermelho, 0, 0, foco);
  throw EAbort{};
}

// Only informs: unlike avisoComFocoLume it returns, so the caller has to stop by itself if it
// wants to.
void avisoLume(const QString& texto, const QString& titulo = kAtencao, const QString& tipo = QStringLiteral("OK")) {
  MostrarMensagem(texto, titulo, tipo);
}

// Gives the key handlers one character to work on. Ctrl+Enter becomes 10 and plain Enter 13, which
// DEntradaKeyPress treats differently. Keys that produce no text, such as the arrows, give a null
// character, and eventFilter leaves those to the widget.
QChar caractereDaTeclaLume(const QKeyEvent* k) {
  switch (k->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return (k->modifiers() & Qt::ControlModifier) ? QChar(10) : QChar(13);
    case Qt::Key_Escape: return QChar(27);
    case Qt::Key_Backspace: return QChar(8);
    default: break;
  }
  return k->text().isEmpty() ? QChar() : k->text().at(0);
}

// ", não existe cadastrado em estoque o produto [código = c] [Empresa = e] !!!"
// (the company part left out when there is none), as each check words it.
QString produtoAusenteLume(const QString& inicio, const QString& codigo, const QString& empresa) {
  // The caller's text has to end with the opening bracket, as only the closing one is added here.
  // Code 123 and company 1 end the message with "123] [Empresa = 1] !!!".
  return apelido() + inicio + codigo + QLatin1Char(']') +
         (empresa.isEmpty() ? QString() : QStringLiteral(" [Empresa = ") + empresa + QLatin1Char(']')) +
         QStringLiteral(" !!!");
}

// The day and the moment of the hub's date and time displays ("dd/MM/yyyy",
// "hh:mm"; the moment not valid without a valid time), read again only when
// either text changed: the displays change by the minute, items come by the
// second.
std::pair<QDate, QDateTime> momentoDosDisplays(const QString& data, const QString& hora) {
  // The cache is shared by all callers and has no lock, so it belongs to the interface thread. Two
  // empty texts match its initial state and return an invalid pair, which lancar replaces with the
  // current date and time.
  static QString dataLida, horaLida;
  static std::pair<QDate, QDateTime> lido;
  if (data != dataLida || hora != horaLida) {
    dataLida = data;
    horaLida = hora;
    const QDate dia = QDate::fromString(data, QStringLiteral("dd/MM/yyyy"));
    const QTime momento = QTime::fromString(hora, QStringLiteral("hh:mm"));
    // A valid time with an unreadable day is placed on today's date: "14:30" alone becomes today
    // at 14:30. Without a valid time the moment stays invalid, even if the day is good.
    lido = {dia, momento.isValid() ? QDateTime(dia.isValid() ? dia : QDate::currentDate(), momento) : QDateTime()};
  }
  return lido;
}

void pintarCampoLume(QLineEdit* e, const QColor& cor) {
  QPalette p = e->palette();
  p.setColor(QPalette::Base, cor);
  e->setPalette(p);
}

}  // namespace

// ---------------------------------------------------------------------------
// Launching an item

TResultadoItemLume TLumeCaixa::lancar(const QString& bico, const QString& tipo, double qtde, double valor,
                                      const QString& codigo, bool precoDado, const std::optional<TProdutoLume>& produto,
                                      bool devolverLinha) {
  // Gathers what the screen and the hub know into one request and hands it to TLancamentoLume.
  // Nothing on screen changes here; showing the result is left to LancarItemLume and LancarKit.
  TFormProceda& p = hub();
  TPedidoItemLume pedido;
  pedido.Bico = bico;
  pedido.Tipo = tipo;
  pedido.Qtde = qtde;
  pedido.Valor = valor;
  pedido.Codigo = codigo;
  pedido.NumeroVenda = NumeroVenda();
  pedido.PrecoDado = precoDado;
  pedido.Produto = produto;
  pedido.DevolverLinha = devolverLinha;
  pedido.Empresa = p.EmpresaPadrao.Text;
  pedido.Maquina = p.NumeroCaixa.Text;
  pedido.Cliente = NomeCliente->text();
  pedido.Vendedor = NomeVendedor->text();
  pedido.Operador = p.ApelidoUsuario.Text;
  pedido.OperadorNome = p.NomeUsuarioCompleto.Text;
  pedido.Cupom = p.CupomFiscal.Text;
  const auto [data, emissao] = momentoDosDisplays(p.DataDisplay.Text, p.HoraDisplay.Text);
  // Day and moment fall back separately, so a readable day is kept even when the time beside it is
  // not.
  pedido.Data = data.isValid() ? data : QDate::currentDate();
  pedido.Emissao = emissao.isValid() ? emissao : QDateTime::currentDateTime();
  pedido.ModeloImpressora = Configuracao().Terminal.ImpressoraFiscal;
  pedido.MetodoAproximacao = Configuracao().Terminal.MetodoAproximacao;
  // The printer's identity goes along only on a terminal configured with a fiscal printer.
  // Elsewhere these fields keep their defaults.
  if (!pedido.ModeloImpressora.isEmpty()) {
    pedido.NumeroFabricacao = NumeroFabricacaoEcf;
    pedido.NumeroUsuario = NumeroUsuarioEcf;
    pedido.MfAdicional = MfAdicionalEcf;
    pedido.ModeloEcf = ModeloEcf;
  }
  try {
    return TLancamentoLume::Lancar(pedido);
  } catch (const ErroBanco& e) {
    // Nothing of the launch was kept.
    p.RegistraLog(QStringLiteral("Lançar Item Combustível"), e.Mensagem);
    // A database error is turned into a refusal, so callers have a single failure to test for. The
    // text starts with a comma because they put apelido() in front of it.
    TResultadoItemLume r;
    r.Recusa = QStringLiteral(", não foi possível gravar o lançamento, nada foi gravado: ") + e.Mensagem;
    return r;
  }
}

bool TLumeCaixa::LancarItemLume(const QString& bico, const QString& tipo, double qtde, double valor,
                                const QString& codigo, const std::optional<TProdutoLume>& produto) {
  // The number is read before the launch, as the comparison below needs the sale that was on
  // screen when the product was entered.
  const QString naTela = NumeroVenda();
  const bool produtoNaVenda = tipo == QLatin1String("produto") && !naTela.isEmpty();
  const TResultadoItemLume r = lancar(bico, tipo, qtde, valor, codigo, false, produto, produtoNaVenda);
  // A refusal ends the operation with an exception, so callers can clear their fields right after
  // this method without testing its result.
  if (!r.Lancado) avisoComFocoLume(apelido() + r.Recusa, EdBico, QStringLiteral("ERRO"));
  // A launch of type "bomba" leaves the screen as it is: no list is reloaded and no other sale is
  // selected.
  if (tipo == QLatin1String("bomba")) return true;
  // A product joining the sale on screen changes that sale only; a new
  // sale joins the nozzle's list, read again.
  if (produtoNaVenda && r.Numero == naTela && mostrarLinhaNaVenda(r)) return true;
  // The list has to be rebuilt before the selection, because a new sale is not in the old one.
  MontaVendaLume(EdBico->text());
  // The sale just written is the one shown.
  selecionarVendaDoBico(r.Numero);
  return true;
}

// ---------------------------------------------------------------------------
// The manual fuelling

void TLumeCaixa::LumeKeyPress(QWidget* remetente, QChar& tecla) {
  // Keys of the nozzle, quantity and value fields. Enter checks the whole chain from nozzle to
  // tank to stock product, whichever of the three fields it came from, and only then moves on or
  // launches. TanqueBico, PrecoBico and ProdutoCombustivel are thus read afresh just before a
  // launch.
  TFormProceda& p = hub();
  ReiniciarTimer(p.TempoFilme);
  if (tecla.unicode() == 27) {
    tecla = QChar();
    close();
    return;
  }
  if (tecla == QLatin1Char('.')) tecla = QLatin1Char(',');
  const bool campoBico = remetente == EdBico || remetente == EdQtde || remetente == EdValor;
  if (tecla.unicode() == 13 && campoBico) {
    tecla = QChar();
    TBicosLume bicos(p.VarnelRede);
    const QString bico = EdBico->text().trimmed();
    // 1. to 5.
    const TBicoLume b = bicos.Bico(bico);
    if (!b.Existe) avisoComFocoLume(apelido() + QStringLiteral(", Bico não Cadastrado !!!"), EdBico);
    TanqueBico = b.Tanque;
    PrecoBico = b.Preco;
    // A price of zero is stopped here, before QuantidadeManualLume further down is given it to
    // work litres out of an amount of money.
    if (PrecoBico == 0)
      avisoComFocoLume(apelido() + QStringLiteral(", preço do Bico [") + bico + QStringLiteral("] está Zerado !!!"), EdBico);
    if (TanqueBico.isEmpty())
      avisoComFocoLume(apelido() + QStringLiteral(", nome tanque do bico [") + bico + QStringLiteral("] está em Branco !!!"),
                       EdBico);
    const TTanqueLume t = bicos.Tanque(TanqueBico);
    if (!t.Existe)
      avisoComFocoLume(apelido() + QStringLiteral(", Tanque [") + TanqueBico + QStringLiteral("] Associado ao Bico [") +
                           bico + QStringLiteral("] não encontrado na tabela de tanque !!!"),
                       EdBico);
    if (t.Material.isEmpty())
      avisoComFocoLume(apelido() + QStringLiteral(", o combustível armazenado no tanque [") + TanqueBico +
                           QStringLiteral("] está em branco, Verifique !!!"),
                       EdBico);
    if (t.Codigo.isEmpty())
      avisoComFocoLume(apelido() + QStringLiteral(", O código do produto armazenado no tanque [") + TanqueBico +
                           QStringLiteral("] está em branco verifique !!!"),
                       EdBico);
    ProdutoCombustivel = t.Codigo;
    const QString empresa = p.EmpresaPadrao.Text;
    if (!bicos.ProdutoExiste(ProdutoCombustivel, empresa))
      avisoComFocoLume(
          produtoAusenteLume(QStringLiteral(", não existe cadastrado em estoque o produto [código = "), ProdutoCombustivel, empresa),
          EdBico);
    // 6.
    const double qtde = RotinasNumero::TextoParaValor(EdQtde->text());
    // Enter on the nozzle only moves to the quantity. Enter on an empty quantity moves to the
    // value. A filled quantity launches at once, without passing through the value field.
    if (remetente == EdBico) {
      if (EdQtde->isVisible()) TFormProceda::FocaControle(EdQtde);
      return;
    }
    if (remetente == EdQtde && qtde == 0) {
      TFormProceda::FocaControle(EdValor);
      return;
    }
    // 7.
    const double valor = RotinasNumero::TextoParaValor(EdValor->text());
    if (qtde == 0 && valor == 0)
      avisoComFocoLume(apelido() + QStringLiteral(", A quantidade de combustivel e valor não podem ser menores ou iguais a "
                                                  "zero !!!"),
                       EdQtde);
    const double litros = QuantidadeManualLume(qtde, valor, PrecoBico);
    // When only a value was typed, the litres worked out from it are shown before the launch.
    if (qtde == 0) EdQtde->setText(RotinasNumero::TextoGeral(litros));
    // The price per litre of the nozzle is passed, not the amount typed in EdValor. The fields are
    // cleared after this call, so a refused launch leaves the typed figures in place.
    LancarItemLume(bico, QStringLiteral("manual"), litros, PrecoBico, ProdutoCombustivel);
    EdQtde->clear();
    EdValor->clear();
    TFormProceda::FocaControle(EdBico);
    return;
  }
  // Without a seller the key is taken and the seller hook is called instead, if one is installed.
  if (NomeVendedor->text().trimmed().isEmpty()) {
    tecla = QChar();
    if (GanchosDaCaixaLume().Vendedor) GanchosDaCaixaLume().Vendedor(*this);
  }
}

// Runs when the focus leaves the nozzle field. It loads the nozzle's tank, price and product for
// the entry that follows, and sends the cashier back with a message when one of them cannot be
// used. An empty field may be left freely.
void TLumeCaixa::VerificarBicoSaida() {
  const QString bico = EdBico->text().trimmed();
  if (bico.isEmpty() || m_verificandoBico) return;
  // The messages and focus changes below can make the nozzle field lose the focus again while this
  // check is still running. The flag makes that inner call return at once, and the struct clears
  // it on every way out, including the exceptions thrown by avisoComFocoLume.
  m_verificandoBico = true;
  struct Fim {
    bool& f;
    ~Fim() { f = false; }
  } fim{m_verificandoBico};
  TFormProceda& p = hub();
  TBicosLume bicos(p.VarnelRede);
  const TBicoLume b = bicos.Bico(bico);
  if (!b.Existe) avisoComFocoLume(apelido() + QStringLiteral(", Bico [") + bico + QStringLiteral("] não Cadastrado !!!"), EdBico);
  TanqueBico = b.Tanque;
  PrecoBico = b.Preco;
  // BicoFoco keeps the nozzle last looked up here, and EstokClick reloads the sales from it. It is
  // set before the remaining checks, so it also holds a nozzle they refuse.
  BicoFoco->setText(bico);
  if (b.Status == QLatin1String("D"))
    avisoComFocoLume(apelido() + QStringLiteral(", Bico [") + bico +
                         QStringLiteral("] está definido com Desativado na tabela de Bicos tanque associado !!!"),
                     EdBico);
  if (TanqueBico.isEmpty())
    avisoComFocoLume(apelido() + QStringLiteral(", Bico [") + bico + QStringLiteral("] está sem tanque associado !!!"),
                     EdBico);
  if (PrecoBico == 0)
    avisoComFocoLume(apelido() + QStringLiteral(", Preço do Bico [") + bico + QStringLiteral("] está Zerado !!!"), EdBico);
  const TTanqueLume t = bicos.Tanque(TanqueBico);
  if (!t.Existe)
    avisoComFocoLume(apelido() + QStringLiteral(", Tanque Associado ao Bico [") + bico +
                         QStringLiteral("] não Cadastrado ou em Branco !!!"),
                     EdBico);
  if (t.Codigo.isEmpty())
    avisoComFocoLume(apelido() + QStringLiteral(", O Código do Produto Armazenado no Tanque [") + TanqueBico +
                         QStringLiteral("] está em Branco Verifique !!!"),
                     EdBico);
  ProdutoCombustivel = t.Codigo;
  if (t.Material.isEmpty())
    avisoComFocoLume(apelido() + QStringLiteral(", O Material Armazenado no Tanque [") + TanqueBico +
                         QStringLiteral("] está em Branco Verifique !!!"),
                     EdBico);
  const QString empresa = p.EmpresaPadrao.Text;
  if (!bicos.ProdutoExiste(ProdutoCombustivel, empresa)) {
    // A fuel missing from stock only warns and does not return the focus to the nozzle.
    // LumeKeyPress refuses the same case when Enter is pressed.
    if (QApplication::focusWidget() != DEntrada) TFormProceda::FocaControle(EdQtde);
    avisoLume(
        produtoAusenteLume(QStringLiteral(", Não Existe Cadastrado em Estoque o Produto [código = "), ProdutoCombustivel, empresa));
    return;
  }
  // Left for the product field, the focus stays there.
  if (EdQtde->isVisible() && QApplication::focusWidget() != DEntrada) TFormProceda::FocaControle(EdQtde);
}

// ---------------------------------------------------------------------------
// Product entry

std::optional<double> TLumeCaixa::comissaoSabida(const QString& empresa, const QString& vendedor) const {
  // The known percentage holds for one combination of sale, company and seller; a change in any of
  // them makes it unknown. An empty result tells produtoDaEntrada to read the percentage again. It
  // is not the same as a known commission of 0.
  if (!m_comissaoDaVenda || m_comissaoDaVenda->Venda != NumeroVenda() || m_comissaoDaVenda->Empresa != empresa ||
      m_comissaoDaVenda->Vendedor != vendedor)
    return std::nullopt;
  return m_comissaoDaVenda->Percentual;
}

// Finds the product behind a typed text, first by its code with the paddings of CodigosComZeros,
// then by the supplier's code. Given a query in linha, it leaves that query standing on the
// product's full row, so the caller needs no second read. Without one it returns just the code. A
// match by code is also written to DEntrada; a match by supplier's code is not.
bool TLumeCaixa::produtoDaEntrada(const QString& texto, QString& codigo, TConsulta* linha) {
  TFormProceda& p = hub();
  const QString empresa = p.EmpresaCaptura.Text.isEmpty() ? p.EmpresaPadrao.Text : p.EmpresaCaptura.Text;
  const QString vendedor = NomeVendedor->text().trimmed();
  const auto lerLinha = [&](const QStringList& codigos) {
    // One marker is made per code, so three codes give "in (:c0,:c1,:c2)". The codes themselves
    // are bound as parameters, with the colon cut off the marker's name.
    QStringList marcas;
    for (int i = 0; i < codigos.size(); ++i) marcas << QStringLiteral(":c%1").arg(i);
    // The seller's commission with the sale's first product only.
    const bool comissao = !comissaoSabida(empresa, vendedor);
    // Two extra columns travel with the stock row: tanquelume tells whether a tank holds this
    // product, and comissaovendedorlume, present only when asked for, is NULL when the seller is
    // not found.
    linha->SetSQL(QStringLiteral("select e.*,exists(select 1 from tanque t where t.codigo=e.codigo) as tanquelume") +
                  (comissao ? QStringLiteral(",(select v.percentual from vendedor v where v.empresa=:e and v.nome=:n "
                                             "limit 0,1) as comissaovendedorlume")
                            : QString()) +
                  QStringLiteral(" from estoque e where e.codigo in (") + marcas.join(QLatin1Char(',')) +
                  QStringLiteral(") and e.empresa=:e"));
    for (int i = 0; i < codigos.size(); ++i) linha->ParamByName(marcas[i].mid(1)) = codigos[i];
    linha->ParamByName(QStringLiteral("e")) = empresa;
    // The name is bound only when the subquery that uses it is part of the statement.
    if (comissao) linha->ParamByName(QStringLiteral("n")) = vendedor;
    linha->Open();
  };
  if (linha) {
    // Every padding at once; the first that names a product as long as it
    // wins, as when each was asked in turn.
    const QStringList candidatos = CodigosComZeros(texto);
    lerLinha(candidatos);
    // The candidates form the outer loop, so their order decides and not the order in which the
    // database returns the rows. Returning from inside the inner loop leaves the query on the
    // matching row, which the caller goes on to read.
    for (const QString& candidato : candidatos)
      for (linha->First(); !linha->Eof(); linha->Next()) {
        const QString achado = linha->FieldByName(QStringLiteral("codigo")).AsString();
        // Letter case is ignored but length is not, and the stored spelling is the one handed
        // back.
        if (achado.size() == candidato.size() && achado.compare(candidato, Qt::CaseInsensitive) == 0) {
          codigo = achado;
          DEntrada->setText(codigo);
          return true;
        }
      }
  }
  const auto achar = [&](const char* coluna, const QString& valor) {
    TConsulta q(&p.VarnelRede);
    // The column name is written into the statement, so it has to be a fixed name from the code,
    // as in both calls below. The typed value goes in as a parameter.
    q.SetSQL(QStringLiteral("select %1 from estoque where %1=:v and empresa=:e limit 0,1").arg(QLatin1String(coluna)));
    q.ParamByName(QStringLiteral("v")) = valor;
    q.ParamByName(QStringLiteral("e")) = empresa;
    q.Open();
    // A hit counts only when the stored code is as long as the one asked.
    return !q.Eof() && q.Fields(0).AsString().size() == valor.size() ? q.Fields(0).AsString() : QString();
  };
  if (!linha)
    for (const QString& candidato : CodigosComZeros(texto)) {
      codigo = achar("codigo", candidato);
      if (!codigo.isEmpty()) {
        DEntrada->setText(codigo);
        return true;
      }
    }
  const QString fabrica = achar("codigofornecedor", texto);
  if (fabrica.isEmpty()) return false;
  TConsulta q(&p.VarnelRede);
  q.SetSQL(QStringLiteral("select codigo from estoque where codigofornecedor=:v and empresa=:e limit 0,1"));
  q.ParamByName(QStringLiteral("v")) = fabrica;
  q.ParamByName(QStringLiteral("e")) = empresa;
  q.Open();
  codigo = q.Eof() ? QString() : q.Fields(0).AsString();
  if (codigo.isEmpty()) return false;
  if (!linha) return true;
  // Read again by the code found, so the caller gets the same columns whichever way the product
  // was recognised.
  lerLinha({codigo});
  linha->First();
  return !linha->Eof();
}

// Keys of the product field, shared with the nozzle strip. Ordinary characters are changed to
// capitals, and Enter interprets the text in a fixed order: empty, then a multiplier starting with
// "*", then a product, then a kit. A product passes its checks, sets the tax and commission values
// for the item and is launched through LancarItemLume.
void TLumeCaixa::DEntradaKeyPress(QChar& tecla) {
  TFormProceda& p = hub();
  const QString empresa = p.EmpresaCaptura.Text.isEmpty() ? p.EmpresaPadrao.Text : p.EmpresaCaptura.Text;
  // A captured company serves one call only. The struct below clears it on every way out,
  // exceptions included, but not before produtoDaEntrada has read the same field during this call.
  if (!p.EmpresaCaptura.Text.isEmpty()) p.EmpresaBaixa.Text.clear();
  struct FimCaptura {
    ~FimCaptura() {
      if (FormProceda) FormProceda->EmpresaCaptura.Text.clear();
    }
  } fimCaptura;
  // 1.
  if (tecla.unicode() == 10 && ModeloLeitor.trimmed().isEmpty()) {
    tecla = QChar();
    return;
  }
  // 2.
  HabilitarItens();
  ComissaoItem = 0;
  // 3.
  if (tecla.unicode() == 27) {
    tecla = QChar();
    close();
    return;
  }
  // 4.
  if (NomeVendedor->text().trimmed().isEmpty()) {
    tecla = QChar();
    if (GanchosDaCaixaLume().Vendedor) GanchosDaCaixaLume().Vendedor(*this);
    return;
  }
  // 5.
  if (tecla == QLatin1Char('.') && DEntrada->text().startsWith(QLatin1Char('*'))) tecla = QLatin1Char(',');
  if (tecla == QLatin1Char(' ')) {
    tecla = QChar();
    return;
  }
  // Enter, backspace and "*" go on unchanged. Any other character is returned in capitals, and
  // eventFilter inserts it in place of the one typed.
  if (tecla.unicode() != 13 && tecla.unicode() != 8 && tecla != QLatin1Char('*') && !tecla.isNull()) {
    const QString m = RotinasTexto::TextoMaiusculo(QString(tecla));
    tecla = m.isEmpty() ? QChar() : m.at(0);
    return;
  }
  if (tecla.unicode() != 13) return;
  tecla = QChar();
  const QString texto = DEntrada->text().trimmed();
  const bool fiscal = !Configuracao().Terminal.ImpressoraFiscal.isEmpty();
  // 6.
  if (texto.isEmpty()) {
    TFormProceda::FocaControle(EdBico);
    return;
  }
  // 7.
  if (texto.startsWith(QLatin1Char('*'))) {
    // "*3" followed by Enter sets the quantity to 3 and empties the field, and the next product is
    // launched three times over. A zero or negative multiplier only gives a message and leaves
    // both text and quantity as they were.
    const Multiplicador m = LerMultiplicador(texto);
    if (m.Estado == Multiplicador::Zero)
      avisoLume(apelido() + QStringLiteral(", Informe a Quantidade a multiplicar !!!"));
    else if (m.Estado == Multiplicador::Negativo)
      avisoLume(apelido() + QStringLiteral(", a quantidade a multiplicar não pode ser negativa !!!"));
    else {
      QuantidadeMultiplicar = m.Valor;
      DEntrada->clear();
    }
  } else {
    // 8.
    QString codigo;
    TConsulta e(&p.VarnelRede);
    // A text that names no product is tried as a kit code, so a product wins when both share a
    // code.
    if (!produtoDaEntrada(texto, codigo, &e)) {
      TConsulta kit(&p.VarnelRede);
      kit.SetSQL(QStringLiteral("select recno from kit where kitcodigo=:k limit 0,1"));
      kit.ParamByName(QStringLiteral("k")) = texto;
      kit.Open();
      if (!kit.Eof()) {
        DEntrada->clear();
        LancarKit(texto);
      } else {
        avisoLume(apelido() + QStringLiteral(", código do produto não existe, verifique !!!"));
      }
    } else {
      // A missing column or row reads as empty text or zero, so the checks below need no test of
      // their own for either.
      const auto txt = [&e](const char* c) {
        const auto f = e.FindField(QString::fromLatin1(c));
        return f && !e.Eof() ? f->AsString() : QString();
      };
      const auto num = [&e](const char* c) {
        const auto f = e.FindField(QString::fromLatin1(c));
        return f && !e.Eof() ? f->AsFloat() : 0.0;
      };
      // The sale of a tank's fuel has to go through a nozzle. The field is emptied before the
      // message, since the exception ends the method there.
      if (num("tanquelume") != 0) {
        DEntrada->clear();
        avisoComFocoLume(apelido() + QStringLiteral(", esse código de produto é utilizado para comercialização de "
                                                    "combustivel e só pode ser lançado pelo Bico, Verifique !!!"),
                         EdBico);
      }
      if (txt("ativo") == QLatin1String("N"))
        avisoComFocoLume(apelido() + QStringLiteral(", Produto Inativo. Verifique no Cadastro de Estoque !!!"), DEntrada);
      // The note of the product is shown for information and does not hold the sale up.
      if (!txt("observacao").trimmed().isEmpty()) avisoLume(txt("observacao"), QStringLiteral("Informativo"));
      {
        // The stock check takes the type and balance just read (of the
        // company it checks).
        struct FimSaldo {
          std::optional<TSaldoLido>& s;
          ~FimSaldo() { s.reset(); }
        } fimSaldo{m_saldoLido};
        if (empresa == p.EmpresaPadrao.Text) m_saldoLido = TSaldoLido{codigo, txt("tipoproduto"), num("saldo")};
        // The quantity checked is the one about to be launched. Recno 0 is passed because the
        // product has no stored line yet, whereas DbCodigoKeyPress passes the recno of its line.
        if (!SaldoDisponivel(codigo, 0, QuantidadeMultiplicar)) {
          TFormProceda::FocaControle(DEntrada);
          return;
        }
      }
      const double minimo = num("minimo"), saldo = num("saldo");
      const QString tipoProduto = txt("tipoproduto");
      // A warning only, for goods and raw materials: with a minimum of 10, a balance of 4 warns
      // and a balance of 10 does not. The AlertaSaldoNegativo setting turns it off.
      if (minimo > 0 && !p.EhConfigLocal(QStringLiteral("AlertaSaldoNegativo")) &&
          (tipoProduto == QStringLiteral("Produto") || tipoProduto == QStringLiteral("Matéria Prima")) && minimo > saldo)
        avisoLume(apelido() + QStringLiteral(", Estoque abaixo do mínimo. Saldo [ ") + RotinasNumero::TextoGeral(saldo) +
                  QStringLiteral(" ] Estoque Mínimo [ ") + RotinasNumero::TextoGeral(minimo) + QStringLiteral(" ] !!!"));
      // 5. The tax values for payment.
      auto tributo = m_tributos.find(txt("tributaria"));
      if (tributo == m_tributos.end()) {
        TConsulta trib(&p.VarnelLocal);
        trib.SetSQL(QStringLiteral("select icms,reducao from tributo where codigo=:c limit 0,1"));
        trib.ParamByName(QStringLiteral("c")) = txt("tributaria");
        trib.Open();
        tributo = m_tributos
                      .emplace(txt("tributaria"),
                               trib.Eof() ? std::nullopt
                                          : std::optional(std::pair(trib.Fields(0).AsFloat(), trib.Fields(1).AsFloat())))
                      .first;
      }
      const auto& aliquota = tributo->second;
      const IcmsItem icms = IcmsDoItem(txt("cobraricms"), num("icms"), num("reducaobase"), aliquota.has_value(),
                                       aliquota ? aliquota->first : 0, aliquota ? aliquota->second : 0,
                                       IcmsEstadoCliente);
      AliquotaIcmsItem = icms.Icms;
      ReducaoBaseItem = icms.ReducaoBase;
      // 6. The seller's commission.
      const QString vendedor = NomeVendedor->text().trimmed();
      // The percentage comes from the sale's first product or from the row just read. If neither
      // has it, the cashier is told, and the item still goes in with the commission of 0 set at
      // the top of the method.
      std::optional<double> percentual = comissaoSabida(empresa, vendedor);
      const auto lida = e.FindField(QStringLiteral("comissaovendedorlume"));
      const bool lidaAgora = lida && !lida->IsNull();
      if (lidaAgora) percentual = lida->AsFloat();
      if (percentual)
        ComissaoItem = ComissaoDoItem(*percentual, num("comissaoproduto"), num("comissaovalorproduto")).Percentual;
      else
        MostrarMensagem(QStringLiteral("Vendedor [") + vendedor + QLatin1Char(']') +
                            (empresa.isEmpty() ? QString() : QStringLiteral(" Empresa [") + empresa + QLatin1Char(']')) +
                            QStringLiteral(" não Encontrado !!! Cadestre na Tabela de Vendedores !!!"),
                        kAtencao, QStringLiteral("ERRO"));
      // 7.
      PrecoProduto = num("precovenda");
      // The row already read is passed along as the product. A refusal throws from here, so the
      // typed code and the multiplier survive it and the lines below do not run.
      LancarItemLume(EdBico->text().trimmed(), QStringLiteral("produto"), QuantidadeMultiplicar, PrecoProduto, codigo,
                     ProdutoLumeDaConsulta(e));
      // Kept for the sale the line went into (a new sale has its number
      // only now).
      if (lidaAgora) m_comissaoDaVenda = TComissaoDaVenda{NumeroVenda(), empresa, vendedor, *percentual};
      DEntrada->clear();
      // The multiplier counts for one product. The next one starts from 1 again.
      QuantidadeMultiplicar = 1;
      TFormProceda::FocaControle(EdBico);
    }
  }
  // 9.
  if (fiscal && Configuracao().Terminal.MetodoAproximacao != QLatin1String("A"))
    QuantidadeMultiplicar = RotinasNumero::Arredondar(3, QuantidadeMultiplicar);
  QtdeDisplay->setText(RotinasNumero::TextoGeral(QuantidadeMultiplicar));
}

// ---------------------------------------------------------------------------
// Function keys

bool TLumeCaixa::DEntradaKeyDown(QWidget* remetente, int tecla, Qt::KeyboardModifiers mods) {
  // Handles the keys that act the same in the listed fields and grids. True means the key is used
  // up, and eventFilter then passes nothing on to the widget or to the character handlers.
  GanchosCaixaLume& g = GanchosDaCaixaLume();
  // Tested before the switch, where F4 alone deletes. Alt+F4 is used up without doing anything.
  if (tecla == Qt::Key_F4 && (mods & Qt::AltModifier)) return true;
  if (tecla == Qt::Key_B && (mods & Qt::AltModifier)) {
    TFormProceda::FocaControle(EdBico);
    return true;
  }
  // Up and Down on the nozzle: the one before or after it in the strip,
  // selected as a click on its picture selects it.
  if ((tecla == Qt::Key_Up || tecla == Qt::Key_Down) && remetente == EdBico && !(mods & Qt::AltModifier)) {
    const QList<QListWidgetItem*> atual = ListaBicos->findItems(EdBico->text().trimmed(), Qt::MatchExactly);
    const int linha = atual.isEmpty() ? -1 : ListaBicos->row(atual.front());
    // A nozzle missing from the strip counts as row -1, so Down selects the first and Up the last.
    // There is no wrapping: Up on row 0 gives -1 and Down on the last row gives the count, and
    // both are turned away by the range check.
    const int proxima = tecla == Qt::Key_Down ? linha + 1 : (linha < 0 ? ListaBicos->count() - 1 : linha - 1);
    if (proxima >= 0 && proxima < ListaBicos->count()) {
      ListaBicos->setCurrentRow(proxima);
      ListaBicosSelectItem(ListaBicos->item(proxima));
      TFormProceda::FocaControle(EdBico);
    }
    return true;
  }
  switch (tecla) {
    // Returning true keeps Delete and Insert from reaching the field at all.
    case Qt::Key_Control:
    case Qt::Key_Delete:
    case Qt::Key_Insert: return true;
    case Qt::Key_Tab:
      // Tab goes from the nozzles' grid to the items' grid, and from anywhere else to the product
      // field.
      TFormProceda::FocaControle(remetente == DbgBicos ? static_cast<QWidget*>(DbgLume) : DEntrada);
      return true;
    case Qt::Key_F1: MouseHelpClick(); return true;
    case Qt::Key_F2: EstokClick(); return true;
    case Qt::Key_F3:
      if (g.VerCliente) g.VerCliente(*this);
      return true;
    case Qt::Key_F4:
      // The key obeys the button's state, so disabling BtExcluir also disables F4. F10 follows
      // BtDesconto in the same way.
      if (BtExcluir->isEnabled()) ExcluirClick();
      return true;
    case Qt::Key_F5: g.ComoPagar(*this); return true;
    case Qt::Key_F6: BtCalculadoraClick(); return true;
    case Qt::Key_F8:
      if (g.Vendedor) g.Vendedor(*this);
      return true;
    case Qt::Key_F10:
      if (BtDesconto->isEnabled()) g.Desconto(*this);
      return true;
    case Qt::Key_F11: BtUtilClick(); return true;
    case Qt::Key_F12:
      if (BtPaf->isVisible() && g.MenuPaf) g.MenuPaf(*this);
      return true;
    default: return false;
  }
}

// ---------------------------------------------------------------------------
// Kits, the product list and deleting

void TLumeCaixa::LancarKit(const QString& kit) {
  // Launches the components of a kit one by one, in the order of their records, into a single
  // sale. A component missing from stock is reported and skipped, while a refused launch ends the
  // kit with an exception.
  TFormProceda& p = hub();
  const double multiplicador = QuantidadeMultiplicar;
  const bool fiscal = !Configuracao().Terminal.ImpressoraFiscal.isEmpty();
  TConsulta k(&p.VarnelRede);
  k.SetSQL(QStringLiteral("select codigoproduto,kitqtde,valor,tipopreco from kit where kitcodigo=:k order by recno"));
  k.ParamByName(QStringLiteral("k")) = kit;
  k.Open();
  // Marks the kit as running until the method is left by any way, exceptions included.
  m_lancandoKit = true;
  struct Fim {
    bool& f;
    ~Fim() { f = false; }
  } fim{m_lancandoKit};
  for (; !k.Eof(); k.Next()) {
    p.PrecoEscolhido.Text.clear();
    const QString codigo = k.Fields(0).AsString();
    const double kitQtde = k.Fields(1).AsFloat(), valor = k.Fields(2).AsFloat();
    TConsulta e(&p.VarnelRede);
    e.SetSQL(QStringLiteral("select precovenda,precopromocao,precorevenda,precopromocaorevenda,ativo from estoque where "
                            "codigo=:c and empresa=:e limit 0,1"));
    e.ParamByName(QStringLiteral("c")) = codigo;
    e.ParamByName(QStringLiteral("e")) = p.EmpresaPadrao.Text;
    e.Open();
    if (e.Eof()) {
      avisoLume(apelido() + QStringLiteral(", código do produto não existe, verifique !!! [") + codigo + QLatin1Char(']'));
      continue;
    }
    // The component's price by the kit row: its own value, the product's
    // price of the kit's tier, or nothing charged.
    double preco = valor, qtde = multiplicador * kitQtde;
    // A value above zero is the price itself. With a value of 0, the first character of tipopreco
    // picks one of the four price columns, 1 being precovenda and 3 precorevenda; anything outside
    // 1 to 4 falls back to precovenda.
    if (valor == 0 || (valor < 0 && fiscal)) {
      const int tier = valor < 0 ? 1 : k.Fields(3).AsString().left(1).toInt();
      preco = tier >= 1 && tier <= 4 ? e.Fields(tier - 1).AsFloat() : e.Fields(0).AsFloat();
    } else if (valor < 0) {
      // A negative value without a fiscal printer costs nothing, and its quantity is not
      // multiplied: 2 kits with 3 such units give 3. With a fiscal printer the branch above
      // charges precovenda instead.
      preco = 0;
      qtde = kitQtde;
    }
    const TResultadoItemLume r = lancar(EdBico->text().trimmed(), QStringLiteral("produto"), qtde, preco, codigo, true);
    if (!r.Lancado) avisoComFocoLume(apelido() + r.Recusa, EdBico, QStringLiteral("ERRO"));
    // The components after the first join the sale the first opened.
    if (NumeroVenda().isEmpty()) {
      MontaVendaLume(EdBico->text());
      TConsulta& q = Db().VendaBico.Consulta;
      for (q.First(); !q.Eof(); q.Next())
        if (q.FieldByName(QStringLiteral("numero")).AsString() == r.Numero) {
          Db().VendaBico.IrPara(q.FieldByName(QStringLiteral("recno")).AsInteger());
          break;
        }
    }
  }
  QuantidadeMultiplicar = 1;
  MontaVendaLume(EdBico->text());
  SomaTotal();
}

void TLumeCaixa::BtKitClick() {
  TFormProceda& p = hub();
  if (!BtKit->isEnabled()) return;
  // Emptied before the window opens, so an empty text afterwards means that nothing was chosen.
  p.Produto.Text.clear();
  TKitTmpForm janela;
  janela.MontarKit(p.EmpresaPadrao.Text, QString(), QString(), QString(), QString());
  if (p.Produto.Text.trimmed().isEmpty()) return;
  DEntrada->setText(p.Produto.Text);
  // The choice is entered as if it had been typed and confirmed, so it passes the same checks.
  // DEntradaKeyPress reads the text from the field, which is why the field is filled first.
  QChar enter(QLatin1Char('\r'));
  DEntradaKeyPress(enter);
}

void TLumeCaixa::EstokClick() {
  TFormProceda& p = hub();
  p.Produto.Text.clear();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  MostrarListaProdutosCaixa(this, p.EmpresaPadrao.Text, Modulo, QString(),
                            QStringLiteral("tipoproduto<>'Patrimônio' and tipoproduto<>'Consumo'"),
                            p.EhConfigLocal(QStringLiteral("PagamentoPrecoPercentual")));
  QApplication::restoreOverrideCursor();
  const QString codigo = p.Produto.Text.trimmed();
  // With the item panel open, the chosen product goes to the panel's code field and nothing is
  // launched. Enter in that field then loads it into the line.
  if (PnDesconto->isVisible()) {
    DbCodigo->setText(codigo);
    TFormProceda::FocaControle(DbCodigo);
    return;
  }
  if (!codigo.isEmpty()) {
    DEntrada->setText(codigo);
    QChar enter(QLatin1Char('\r'));
    DEntradaKeyPress(enter);
  }
  TFormProceda::FocaControle(EdBico);
  // The list is rebuilt for the nozzle kept by VerificarBicoSaida, which need not be the text now
  // in EdBico.
  MontaVendaLume(BicoFoco->text());
}

// Deletes the line selected in the grid, or the whole sale when it has no lines. Either way the
// cashier has to answer "SIM" first, and the screen is reloaded only if something was really
// deleted.
void TLumeCaixa::ExcluirClick() {
  TFormProceda& p = hub();
  TLumeCxDb& db = Db();
  const QString numero = NumeroVenda();
  if (numero.isEmpty()) {
    MostrarMensagem(apelido() + QStringLiteral(", não existem vendas lançados para excluir !!!"),
                    QStringLiteral("Operação Incorreta"), QStringLiteral("OK"));
    TFormProceda::FocaControle(EdBico);
    return;
  }
  bool excluiu = false;
  try {
    if (db.VendaDetX.Vazio()) {
      if (MostrarMensagem(apelido() + QStringLiteral(", Deseja excluir a venda [ ") + numero + QStringLiteral(" ] ?"),
                          kResponda, QStringLiteral("?")) != QLatin1String("SIM")) {
        MostrarMensagem(apelido() + QStringLiteral(", não existem vendas lançados para excluir !!!"),
                        QStringLiteral("Operação Incorreta"), QStringLiteral("OK"));
      } else {
        excluiu = TLancamentoLume::ExcluirVenda(p.EmpresaPadrao.Text, numero, p.ApelidoUsuario.Text);
      }
    } else {
      // The grid's row number is turned into a record by stepping from the first one, so row 2
      // takes two steps. This relies on the grid showing the records in the query's order. With no
      // row selected, the first line is taken.
      const int linha = std::max(0, DbgLume->currentRow());
      db.VendaDetX.Primeiro();
      for (int i = 0; i < linha; ++i) db.VendaDetX.Consulta.Next();
      if (MostrarMensagem(apelido() + QStringLiteral(", Deseja excluir o item [ ") +
                              db.VendaDetX.Texto(QStringLiteral("descricao")) + QStringLiteral(" ] ?"),
                          kResponda, QStringLiteral("?")) == QLatin1String("SIM"))
        excluiu = TLancamentoLume::ExcluirItem(p.EmpresaPadrao.Text, numero, db.VendaDetX.Recno(),
                                               p.ApelidoUsuario.Text);
    }
  } catch (const ErroBanco& e) {
    MostrarMensagem(apelido() + QStringLiteral(", não foi possível excluir, nada foi alterado: ") + e.Mensagem, kAtencao,
                    QStringLiteral("ERRO"));
  }
  if (excluiu) MontaVendaLume(EdBico->text());
  TFormProceda::FocaControle(EdBico);
}

// ---------------------------------------------------------------------------
// Grids and the item panel

void TLumeCaixa::DbgVendaKeyPress(QTableWidget* grade, QChar& tecla) {
  // Enter saves a line under edit and, in the sale's grid, moves to the next cell. The other grids
  // get the key back unchanged.
  TLumeCxDb& db = Db();
  if (tecla.unicode() == 27) {
    tecla = QChar();
    close();
    return;
  }
  if (tecla.unicode() == 13) {
    if (db.ItBalcao.Editando()) {
      // The record number is noted before saving, because SomaTotal may move the position and the
      // cashier has to return to the same line.
      const qint64 recno = db.ItBalcao.Recno();
      try {
        db.ItBalcao.Gravar();
      } catch (const ErroBanco& e) {
        hub().RegistraLog(QStringLiteral("Executa Sql Local"), e.Mensagem);
      }
      SomaTotal();
      db.ItBalcao.IrPara(recno);
      mostrarItens();
    }
    if (grade == DbgVenda) {
      tecla = QChar();
      const int coluna = DbgVenda->currentColumn();
      // Hidden columns are skipped. After the last visible one the focus leaves the grid for the
      // nozzle field.
      int proxima = coluna + 1;
      while (proxima < DbgVenda->columnCount() && DbgVenda->isColumnHidden(proxima)) ++proxima;
      if (proxima >= DbgVenda->columnCount())
        TFormProceda::FocaControle(EdBico);
      else
        DbgVenda->setCurrentCell(DbgVenda->currentRow(), proxima);
    }
  }
}

// Enter in the panel's code field loads a product into the line, and Esc gives the line up. The
// keys of DbProduto and DbValorTotal come here as well, and they too act on the text of DbCodigo.
void TLumeCaixa::DbCodigoKeyPress(QChar& tecla) {
  TFormProceda& p = hub();
  TLumeCxDb& db = Db();
  const bool fiscal = !Configuracao().Terminal.ImpressoraFiscal.isEmpty();
  if (tecla.unicode() == 27) {
    tecla = QChar();
    if (fiscal && !db.ItBalcao.Vazio() && db.ItBalcao.Texto(QStringLiteral("imprimiu")) != QLatin1String("*")) {
      // The unprinted line goes without its save rules.
      db.LigarRegrasItens(false);
      db.ItBalcao.Cancelar();
      db.ItBalcao.Excluir();
      db.LigarRegrasItens(true);
    }
    // Outside the fiscal case this drops the edits and leaves the stored line untouched.
    db.ItBalcao.Cancelar();
    SomePanel();
    mostrarItens();
    return;
  }
  if (tecla.unicode() != 13) return;
  tecla = QChar();
  const QString texto = DbCodigo->text().trimmed();
  if (texto.isEmpty()) return;
  QString codigo;
  if (!produtoDaEntrada(texto, codigo))
    avisoComFocoLume(apelido() + QStringLiteral(", Código do produto não Existe."), DbCodigo);
  // The search wrote the code it found to DEntrada. Left there, the next Enter in that field would
  // launch the product as a separate item.
  DEntrada->clear();
  TConsulta e(&p.VarnelRede);
  e.SetSQL(QStringLiteral("select * from estoque where codigo=:c and empresa=:e limit 0,1"));
  e.ParamByName(QStringLiteral("c")) = codigo;
  e.ParamByName(QStringLiteral("e")) = p.EmpresaPadrao.Text;
  e.Open();
  const auto txt = [&e](const char* c) {
    const auto f = e.FindField(QString::fromLatin1(c));
    return f && !e.Eof() ? f->AsString() : QString();
  };
  const auto num = [&e](const char* c) {
    const auto f = e.FindField(QString::fromLatin1(c));
    return f && !e.Eof() ? f->AsFloat() : 0.0;
  };
  if (txt("ativo") == QLatin1String("N"))
    avisoComFocoLume(apelido() + QStringLiteral(", Produto Inativo. Verifique no Cadastro de Estoque !!!"), DbCodigo);
  // The line's own recno goes along with the check. On a negative answer the line has not been
  // touched yet.
  if (!SaldoDisponivel(codigo, db.ItBalcao.Recno(), QuantidadeMultiplicar)) return;
  TRegistroEditavel& it = db.ItBalcao;
  // A line already under edit is reused; otherwise a new one is opened, and nothing is written if
  // that fails.
  if (!it.Editando() && !it.Inserir()) return;
  const int decimais = db.Ajustes.Decimais;
  double preco = RotinasNumero::ArredondaDecimais(decimais, num("precovenda"));
  if (p.EhConfigLocal(QStringLiteral("PagamentoPrecoPercentual"))) {
    const double escolhido = RotinasNumero::TextoParaValor(p.PrecoEscolhido.Text);
    preco = escolhido > 0 ? escolhido : PrecoProduto;
  } else if (!fiscal && (num("precopromocao") > 0 || num("precorevenda") > 0 || num("precopromocaorevenda") > 0)) {
    double cambio = 1;
    if (!Configuracao().Empresa.ConverterDolar) {
      TConsulta d(&p.VarnelRede);
      d.SetSQL(QStringLiteral("select valor from dolar where data=:d limit 0,1"));
      d.ParamByName(QStringLiteral("d")) = QDate::currentDate();
      d.Open();
      if (d.Eof())
        MostrarMensagem(QStringLiteral("Data sem Valor do Dolar não Cadastrada !!!"), kAtencao, QStringLiteral("ERRO"));
      else
        cambio = d.Fields(0).AsFloat();
    }
    p.EscolherPreco(txt("recno"), QString());
    const double escolhido = RotinasNumero::TextoParaValor(p.PrecoEscolhido.Text);
    // A choice of zero or below keeps the sale price. The factor is 1 unless a rate was read
    // above.
    preco = (escolhido > 0 ? escolhido : preco) * cambio;
  }
  it.DefinirValor(QStringLiteral("codigo"), codigo);
  it.DefinirValor(QStringLiteral("codigofornecedor"), txt("codigofornecedor"));
  it.DefinirValor(QStringLiteral("descricao"), txt("descricao"));
  it.DefinirValor(QStringLiteral("detalhada"), txt("detalhada"));
  DbProduto->setText(txt("descricao"));
  it.DefinirValor(QStringLiteral("precovenda"), preco);
  it.DefinirValor(QStringLiteral("qtde"), QuantidadeMultiplicar);
  it.DefinirValor(QStringLiteral("total"), RotinasNumero::ArredondaDecimais(decimais, preco));
  it.DefinirValor(QStringLiteral("sittrib"), txt("tributaria"));
  it.DefinirValor(QStringLiteral("unidade"), txt("unidade"));
  it.DefinirValor(QStringLiteral("tipo"), QStringLiteral("C"));
  it.DefinirValor(QStringLiteral("comissao"), 0.0);
  it.DefinirValor(QStringLiteral("vlcomissao"), 0.0);
  // A blank marks the line as not printed. The removals on Esc test for "*" and keep a line that
  // has it.
  it.DefinirValor(QStringLiteral("imprimiu"), QStringLiteral(" "));
  it.DefinirValor(QStringLiteral("vendedor"), NomeVendedor->text().trimmed());
  double icms = num("icms");
  // The product's own rate comes first. The tax table is asked only when that rate is not above
  // zero, the product has a tax code and cobraricms is "T".
  if (icms <= 0 && !txt("tributaria").isEmpty() && txt("cobraricms") == QLatin1String("T"))
    icms = RotinasNumero::TextoParaValor(
        p.ValorSqlSeguro(QStringLiteral("select icms from tributo where codigo=") + TextoSql(txt("tributaria")) +
                             QStringLiteral(" limit 0,1"),
                         &p.VarnelLocal));
  it.DefinirValor(QStringLiteral("icms"), icms);
  DbQuantidade->setText(RotinasNumero::TextoGeral(QuantidadeMultiplicar));
  DbValorTotal->setText(RotinasNumero::TextoAgrupado(it.Numero(QStringLiteral("total")), 2, 15));
  TFormProceda::FocaControle(DbQuantidade);
}

void TLumeCaixa::DbProdutoExit() {
  TRegistroEditavel& it = Db().ItBalcao;
  // Outside an edit the text is just a display of the line, so leaving the field must not write to
  // the record.
  if (it.Editando()) it.DefinirValor(QStringLiteral("descricao"), DbProduto->text());
}

// ---------------------------------------------------------------------------
// Keys, colours and exits of the controls

void TLumeCaixa::corSaidaPagamento(int indice) {
  // Runs when one of the three payment fields is left. The amount is stored in the sale's header,
  // and the following payment is proposed from what has been entered so far.
  TRegistroEditavel& cf = Db().CfBalcao;
  if (cf.Vazio()) return;
  try {
    cf.DefinirTexto(QStringLiteral("pagamento%1").arg(indice), Valor[indice]->text());
    // Saved before the sum, which reads the payments back from the header: 60,00 and 30,00 in the
    // first two give 90,00 when the second is left.
    if (cf.Editando()) cf.Gravar();
    double anteriores = 0;
    for (int i = 1; i <= indice; ++i) anteriores += cf.Numero(QStringLiteral("pagamento%1").arg(i));
    // Net of the discount typed in the panel (the header keeps it only when
    // the payment is confirmed).
    const double proximo = ProximoPagamentoLume(TotalVenda, descontoDoPainel(), DescontoExtra, anteriores);
    cf.DefinirValor(QStringLiteral("pagamento%1").arg(indice + 1), proximo);
    cf.Gravar();
    // The header also receives a fourth payment after the third field, but the text is written to
    // fields 2 and 3 only.
    if (indice + 1 <= 3 && Valor[indice + 1])
      Valor[indice + 1]->setText(RotinasNumero::TextoAgrupado(proximo, 2, 15));
  } catch (const ErroBanco& e) {
    hub().RegistraLog(QStringLiteral("Executa Sql Local"), e.Mensagem);
  }
}

// Central point for the mouse, focus and keys of the watched controls. It turns events into calls
// to the methods above and in the discount file. Returning true uses the event up; otherwise the
// widget still handles it.
bool TLumeCaixa::eventFilter(QObject* objeto, QEvent* evento) {
  auto* w = qobject_cast<QWidget*>(objeto);
  // Events can arrive before the data object exists, and the handlers below need it, so until then
  // they pass straight through.
  if (!w || !m_db) return QWidget::eventFilter(objeto, evento);
  if (evento->type() == QEvent::KeyPress) ++m_teclasLidas;
  try {
    switch (evento->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        if (w == ImForma) {
          ImFormaClick();
          return true;
        }
        if (w == LbPagamento && static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
          // The panel dragged by its title.
          m_arrastando = true;
          m_inicioArrasto = static_cast<QMouseEvent*>(evento)->globalPosition().toPoint();
          return true;
        }
        if (w == DataNow || w == HoraNow || w == ImCalendario || w == ImMaquina || w == ImRelogioX) {
          CalendarioClick();
          return true;
        }
        break;
      case QEvent::MouseMove:
        if (w == LbPagamento && m_arrastando) {
          const QPoint agora = static_cast<QMouseEvent*>(evento)->globalPosition().toPoint();
          // Screen coordinates are used because the title moves along with the panel. Each move
          // adds the distance since the last event and then makes the current point the new start.
          PnForma->move(PnForma->pos() + agora - m_inicioArrasto);
          m_inicioArrasto = agora;
          return true;
        }
        break;
      case QEvent::MouseButtonRelease:
        if (w == LbPagamento) m_arrastando = false;
        break;
      case QEvent::FocusIn: {
        // The cash's proposal and the field's text selected once the focus
        // settled, unless the cashier typed on meanwhile: a key read first
        // keeps its place (selected after it, the next key replaced it).
        const auto semTeclas = [this, lidas = m_teclasLidas] { return lidas == m_teclasLidas; };
        if (w == Valor[1] && PnForma->isVisible())
          QTimer::singleShot(0, this, [this, semTeclas] {
            if (semTeclas()) Valor1Enter();
          });
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
          // The colour shows at a glance whether the field takes input: silver when it is
          // read-only, yellow when it can be typed in.
          pintarCampoLume(e, e->isReadOnly() ? kPrataItensLume : kEntradaItensLume);
          QTimer::singleShot(0, e, [e, semTeclas] {
            if (semTeclas()) e->selectAll();
          });
        }
        if (w == DbgBicos || w == DbgLume) SetaVendaLumeNegro();
        break;
      }
      case QEvent::FocusOut: {
        const auto motivo = static_cast<QFocusEvent*>(evento)->reason();
        if (auto* e = qobject_cast<QLineEdit*>(w))
          pintarCampoLume(e, e->isReadOnly() ? kPrataItensLume : palette().color(QPalette::Base));
        // A window of its own taking the focus is no exit of the field.
        if (motivo == Qt::ActiveWindowFocusReason || motivo == Qt::PopupFocusReason) break;
        if (w == EdBico) VerificarBicoSaida();
        for (int i = 1; i <= 3; ++i)
          if (w == Valor[i]) corSaidaPagamento(i);
        if (w == DbProduto) DbProdutoExit();
        // The exits write to the current line, so they run only while the panel is open. The
        // payment panel's exits below have the same condition.
        if (PnDesconto->isVisible()) {
          if (w == DescontoP) DescontoPExit();
          if (w == DescontoR) DescontoRExit();
          if (w == AcrescimoP) AcrescimoPExit();
        }
        if (PnForma->isVisible()) {
          if (w == DbDesconto) DbDescontoExit();
          if (w == DescontoPercentual) DescontoPercentualExit();
        }
        break;
      }
      case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(evento);
        const bool teclasDeFuncao = w == DEntrada || w == EdBico || w == EdQtde || w == EdValor || w == ListaBicos ||
                                    w == DbgVenda || w == DbgBicos || w == DbgLume;
        // Function keys come before the characters, so a key used up here does not reach the
        // handlers below.
        if (teclasDeFuncao && DEntradaKeyDown(w, k->key(), k->modifiers())) return true;
        // DbCodigo is not among the controls above, so its F2 is handled here. In the payment
        // panel the same key confirms the payment.
        if (w == DbCodigo && k->key() == Qt::Key_F2) {
          EstokClick();
          return true;
        }
        if (PnForma->isVisible() && PnForma->isAncestorOf(w) && k->key() == Qt::Key_F2) {
          ExecutarPagamentoClick();
          return true;
        }
        if (w == TrocoOk && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Space)) {
          TrocoOkClick();
          return true;
        }
        QChar c = caractereDaTeclaLume(k);
        if (c.isNull()) break;
        if (w == DescontoPercentual && c == QLatin1Char('q')) c = QLatin1Char('\r');
        if (w == DescontoPercentual || w == DbDesconto) {
          const QChar original = c;
          if (c == QChar(0x1b)) {
            if (w == DescontoPercentual) DescontoPercentual->setText(RotinasNumero::TextoAgrupado(0, 2, 15));
            SaidaFormaClick();
            return true;
          }
          if (c == QLatin1Char('\r')) {
            // Enter goes from the amount to the percentage and from there to the first payment.
            // Leaving the field runs its exit through FocusOut, which does the calculation.
            TFormProceda::FocaControle(w == DbDesconto ? static_cast<QWidget*>(DescontoPercentual) : Valor[1]);
            return true;
          }
          if (c == QLatin1Char('.')) {
            static_cast<QLineEdit*>(w)->insert(QStringLiteral(","));
            return true;
          }
          // At this point the field does not yet hold the typed character. The zero timer lets the
          // widget insert it first, so the calculation reads the complete text.
          if (w == DescontoPercentual && original.isPrint())
            QTimer::singleShot(0, this, [this] { DescontoPercentualChange(); });
          break;
        }
        if (PnForma->isVisible() && PnForma->isAncestorOf(w)) {
          // DocKeyPress follows the same contract as the other handlers: null means used up, and a
          // comma made from a typed dot is inserted here by hand.
          DocKeyPress(w, c);
          if (c.isNull()) return true;
          if (c == QLatin1Char(',') && k->text() == QLatin1String(".")) {
            if (auto* e = qobject_cast<QLineEdit*>(w)) e->insert(QString(c));
            return true;
          }
          break;
        }
        // Quantity and unit price belong to this group only while the item panel is visible. The
        // other five fields go to DescontoPKeyPress in any case.
        if (w == DescontoP || w == DescontoR || w == AcrescimoP || w == AcrescimoR || w == AcrescimoTotal ||
            ((w == DbQuantidade || w == DbDescontoUnitario) && PnDesconto->isVisible())) {
          const QChar original = c;
          DescontoPKeyPress(w, c);
          if (c.isNull()) return true;
          if (c != original) {
            if (auto* e = qobject_cast<QLineEdit*>(w)) e->insert(QString(c));
            return true;
          }
          break;
        }
        // The handlers receive the character by reference and answer through it. Null means used
        // up, a different character replaces the one typed, and an unchanged one goes on to the
        // widget.
        const QChar original = c;
        if (w == DEntrada || w == ListaBicos)
          DEntradaKeyPress(c);
        else if (w == EdBico || w == EdQtde || w == EdValor)
          LumeKeyPress(w, c);
        else if (w == DbgVenda || w == DbgBicos || w == DbgLume)
          DbgVendaKeyPress(static_cast<QTableWidget*>(w), c);
        else if (w == DbCodigo || w == DbProduto || w == DbValorTotal)
          DbCodigoKeyPress(c);
        else
          break;
        if (c.isNull()) return true;
        if (c != original) {
          // In the nozzle strip or a grid there is no text to insert into, so a changed character
          // is simply used up.
          if (auto* e = qobject_cast<QLineEdit*>(w)) e->insert(QString(c));
          return true;
        }
        break;
      }
      default: break;
    }
  } catch (const EAbort&) {
    // An aborted key press counts as used, so the refused character does not reach the field. For
    // other events false is returned, so the widget still receives its change of focus and stays
    // consistent.
    return evento->type() == QEvent::KeyPress;
  } catch (const ErroBanco& e) {
    hub().RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
    return evento->type() == QEvent::KeyPress;
  }
  return QWidget::eventFilter(objeto, evento);
}
