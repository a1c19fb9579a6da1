/*
 * Holds the restaurant's datasets and the rules that run when their fields are typed or their rows
 * saved, deleted or scrolled. The constructor ties each dataset to its table and binds the rules
 * as callbacks, so saving an item passes VendaDetBeforePost for its checks and VendaDetAfterPost
 * for the sale's total, stock and taxes. Saves of sales and items go through escrever, which joins
 * a write already open or repeats its own attempt, and holds back screen work and printing until
 * the commit. The form served is shared state set by DefinirForm, and Scroll fills it with the
 * focused table's or the delivery's sale.
 */
#include "restaurant/melv_arq.h"

#include <algorithm>

#include "fiscal_printer/identidade_ecf.h"

#include "fiscal_printer/torre.h"
#include "platform/aplicacao.h"
#include "restaurant/dados/salao_dados.h"
#include "restaurant/regras/melvora_regras.h"
#include "restaurant/telas/form_restaurante.h"
#include "shared/dados/configuracao.h"
#include "shared/escrita_rede.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "stock/produto_venda.h"
#include "stock/regras/saldo_estoque.h"
#include "stock/rotinas_estoque.h"

TMelvoraDb* MelvoraDb = nullptr;

namespace {

const QString kAlerta = QStringLiteral("Alerta");
const QString kCampoNaoAltera = QStringLiteral(", este Campo não pode ser Alterado !!!");
const QString kNegativo = QStringLiteral(", não são permitidos valores negativos !!!");
const QString kMenorIgualZero = QStringLiteral(", não são permitidos valores menores ou igual a zero !!!");

}  // namespace

TMelvoraDb::TMelvoraDb(TFormProceda& p)
    : Mesasx(&p.VarnelRede, QStringLiteral("mesas")),
      VendaX(&p.VarnelRede, QStringLiteral("venda")),
      VendaDet(&p.VarnelRede, QStringLiteral("vendadet")),
      DetFast(&p.VarnelRede, QStringLiteral("vendadet")),
      Pizza(&p.Tmp, QStringLiteral("pizza")),
      MesaPocket(&p.VarnelRede, QStringLiteral("mesas")),
      VendaPocket(&p.VarnelRede, QStringLiteral("venda")),
      ProdutoPocket(&p.VarnelRede, QStringLiteral("vendadet")),
      ItBalcao(&p.VarnelLocal, QStringLiteral("itbalcao")),
      CfBalcao(&p.VarnelLocal, QStringLiteral("cfbalcao")),
      PagarTmp(&p.Tmp, QStringLiteral("pagartmp")),
      EstoquePocket(&p.VarnelRede, QStringLiteral("EstoquePocket")),
      RecPag(&p.VarnelRede, QStringLiteral("RecPag")),
      Estoque(&p.VarnelRede, QStringLiteral("Estoque")),
      Vendedor(&p.VarnelRede, QStringLiteral("Vendedor")),
      Tributo(&p.VarnelRede, QStringLiteral("Tributo")),
      Cliente(&p.VarnelRede, QStringLiteral("Cliente")),
      KitPrima(&p.VarnelRede, QStringLiteral("KitPrima")),
      Venda(&p.VarnelRede, QStringLiteral("Venda")),
      FimDia(&p.Tmp, QStringLiteral("FimDia")),
      DetalheTmp(&p.Tmp, QStringLiteral("DetalheTmp")),
      m_p(p),
      m_semSalao(std::make_unique<IFormRestaurante>()),
      m_form(m_semSalao.get()) {
  // These datasets get their full select now, by the name that Sql knows them under; the others in
  // the list above are left without one here, and VendaDet and VendaX are opened by Scroll with
  // the sale's own condition.
  for (auto [consulta, nome] : {std::pair{&EstoquePocket, "EstoquePocket"}, {&RecPag, "RecPag"}, {&Estoque, "Estoque"},
                                {&Vendedor, "Vendedor"}, {&Tributo, "Tributo"}, {&Cliente, "Cliente"},
                                {&KitPrima, "KitPrima"}, {&Venda, "Venda"}, {&FimDia, "FimDia"},
                                {&DetalheTmp, "DetalheTmp"}})
    consulta->SetSQL(Sql(QString::fromLatin1(nome)));
  // The lambda keeps the last text and its parsed time between calls, so a run of items within one
  // second parses the date once.
  Relogio = [this, lido = QString(), lida = QDateTime()]() mutable {
    m_p.AcertarDataHora();
    // The clock's text changes once a second; items come faster.
    if (lido.isNull() || m_p.DataHoraDisplay.Text != lido) {
      // A null text is kept as an empty one, so that `lido` is null only before the first call;
      // otherwise a blank display would be parsed again at each call.
      lido = m_p.DataHoraDisplay.Text.isNull() ? QStringLiteral("") : m_p.DataHoraDisplay.Text;
      lida = QDateTime::fromString(lido, QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    }
    // A display text that does not parse as a date gives the computer's own clock instead of an
    // invalid time.
    return lida.isValid() ? lida : QDateTime::currentDateTime();
  };
  // A sale's items are read once; each saved item is taken into them (the
  // rest read again only when another terminal changed the sale meanwhile).
  VendaDet.ConferirAposGravar = true;
  // Counted by the after-save step: its read of the sale's rows, or its
  // total found as this screen held it (no other station moved the sale).
  VendaDet.ContagemDepoisDeGravar = true;
  // Numerar is what escrever calls when a write needs a number and none drawn ahead fits.
  // NumerarAdiante is called by escreverNumerandoAntes between attempts, with no write of its own
  // open.
  Numerar = [this](const QString& empresa, const QString& tipo) {
    return m_p.ProximoNumero(empresa, tipo, QString());
  };
  NumerarAdiante = [this](const QString& empresa, const QString& tipo) {
    return m_p.ProximoNumeroSemAviso(empresa, tipo, QString());
  };
  instalarRegras();
  CaixaDbCreate();
}

TMelvoraDb::~TMelvoraDb() {
  // Cleared only while it still points here, so destroying one instance does not take away another
  // that was put in its place.
  if (MelvoraDb == this) MelvoraDb = nullptr;
}

void TMelvoraDb::DefinirForm(IFormRestaurante* form) {
  // A null form brings back the object's own empty one, so m_form can be used without a null check
  // anywhere. The answer about kits is forgotten with the old screen, and the next item asks the
  // database again.
  m_form = form ? form : m_semSalao.get();
  m_temKitPrima.reset();
}

QString TMelvoraDb::Sql(const QString& dataset) {
  static const QMap<QString, QString> sql = {
      {QStringLiteral("Mesasx"), QStringLiteral("select * from mesas")},
      {QStringLiteral("VendaX"), QStringLiteral("select * from venda")},
      {QStringLiteral("VendaDet"), QStringLiteral("select * from vendadet")},
      {QStringLiteral("DetFast"), QStringLiteral("select * from vendadet")},
      {QStringLiteral("Pizza"), QStringLiteral("select * from pizza")},
      {QStringLiteral("MesaPocket"), QStringLiteral("select * from mesas")},
      {QStringLiteral("VendaPocket"), QStringLiteral("select * from venda")},
      {QStringLiteral("ProdutoPocket"), QStringLiteral("select * from vendadet")},
      {QStringLiteral("EstoquePocket"), QStringLiteral("select * from estoque")},
      {QStringLiteral("ItBalcao"), QStringLiteral("select * from itbalcao")},
      {QStringLiteral("CfBalcao"), QStringLiteral("select * from cfbalcao")},
      {QStringLiteral("PagarTmp"), QStringLiteral("select * from pagartmp")},
      {QStringLiteral("RecPag"), QStringLiteral("select * from recpag order by Documento")},
      {QStringLiteral("Estoque"), QStringLiteral("select * from estoque")},
      {QStringLiteral("Vendedor"), QStringLiteral("select * from vendedor")},
      {QStringLiteral("Tributo"), QStringLiteral("select * from tributo")},
      {QStringLiteral("Cliente"), QStringLiteral("select * from cliente order by fantasia")},
      {QStringLiteral("KitPrima"), QStringLiteral("select * from kitprima")},
      {QStringLiteral("Venda"), QStringLiteral("select * from venda")},
      {QStringLiteral("FimDia"), QStringLiteral("select * from fimdia")},
      {QStringLiteral("DetalheTmp"), QStringLiteral("select * from detalhe")},
  };
  // A name that is not in the map gives an empty string, so a dataset added to the constructor's
  // loop needs its line here too.
  return sql.value(dataset);
}

void TMelvoraDb::CaixaDbCreate() {
  // The money and date formats are the program's own (decimal comma,
  // thousands point, "/"). Sales and items an interrupted entry left
  // without a number go.
  ExecutaSql(QStringLiteral("delete from vendadet where (numero='' or numero is null) and recno<>''"));
  ExecutaSql(QStringLiteral("delete from venda where (numero='' or numero is null) and recno<>''"));
  // The default customer is read once from the local configuration. A read that fails or finds no
  // row leaves ClientePadrao as it was, and contexto still prefers the customer the form gives.
  TConsulta q(&m_p.VarnelLocal);
  if (m_p.AbreQueryAviso(q, &m_p.VarnelLocal, QStringLiteral("select caixacliente from configgrl limit 0,1"), false) &&
      !q.Eof())
    ClientePadrao = q.Fields(0).AsString().trimmed();
}

// ---------------------------------------------------------------------------
// Writes

QString TMelvoraDb::apelido() const { return m_p.ApelidoUsuario.Text; }

bool TMelvoraDb::mensagemParada(const QString& texto, const QString& titulo, const QString& tipo) {
  MostrarMensagem(apelido() + texto, titulo, tipo);
  return false;
}

// The facts a write needs, taken afresh for each attempt, so a repeated one carries its own time.
// m_empresaDaEscrita, when set, takes the place of the program's default company, and a blank
// customer on the form falls back to ClientePadrao.
TContextoMelvora TMelvoraDb::contexto() const {
  TContextoMelvora c;
  c.Empresa = m_empresaDaEscrita ? *m_empresaDaEscrita : m_p.EmpresaPadrao.Text;
  c.Operador = m_p.ApelidoUsuario.Text;
  c.Maquina = m_p.NumeroCaixa.Text;
  c.ClientePadrao = m_form->CaixaCliente().trimmed().isEmpty() ? ClientePadrao : m_form->CaixaCliente();
  c.Agora = Relogio ? Relogio() : QDateTime::currentDateTime();
  c.MultiEmpresa = m_p.MultiEmpresa.Text == QLatin1String("S");
  c.NumeroFabricacao = NumeroFabricacaoEcf.trimmed();
  c.NumeroUsuario = NumeroUsuarioEcf.trimmed();
  c.MfAdicional = MfAdicionalEcf.trimmed();
  c.ModeloEcf = ModeloEcf.trimmed();
  c.ModoTotal = modoTotal();
  return c;
}

TotalItemEcf::TModo TMelvoraDb::modoTotal() const {
  return RegrasMelvora::ModoTotalItem(MetodoAproximacao, !ImpressoraFiscal.isEmpty());
}

// Steps that must not happen for a write that is undone, such as printing or showing a new total.
// Inside a write they wait for the outermost commit; with m_escrevendo at 0 the step runs at once,
// so callers need not know which case they are in.
void TMelvoraDb::aposGravar(std::function<void()> passo) {
  if (m_escrevendo > 0)
    m_aposGravar.push_back(std::move(passo));
  else
    passo();
}

// Runs `passo` as one transaction, or as part of the one already open. True means that the write
// was kept, or, inside another write, that the step finished and the outer one decides. `guardada`
// is asked only when the connection fell during the commit, to find out whether the rows are
// there; without it that outcome stays unknown. Failures are told to the user here, so callers
// only need to stop.
bool TMelvoraDb::escrever(const std::function<void(TVendaMesaDados&)>& passo, const std::function<bool()>& guardada) {
  const bool juntada = EscritaRede::Atual() != nullptr;
  // The numbers drawn ahead that this attempt took: used up once it commits.
  std::vector<std::pair<QString, QString>> tomados;
  // Hands out a number drawn ahead at most once per attempt: `tomados` remembers the kinds already
  // used, while m_adiante keeps the number itself until the commit, so a repeated attempt can take
  // the same one.
  const auto numerar = [&](const QString& empresa, const QString& tipo) {
    const std::pair<QString, QString> chave{empresa, tipo};
    const bool tomado = std::find(tomados.cbegin(), tomados.cend(), chave) != tomados.cend();
    // Inside another write the number's fate is that write's: none is
    // handed out there.
    if (const auto it = m_adiante.find(chave); !juntada && !tomado && it != m_adiante.end()) {
      if (it->second.Dia == contexto().Agora.date()) {
        tomados.push_back(chave);
        return it->second.Numero;
      }
      // Drawn on another day, it may carry another year.
      m_adiante.erase(it);
    }
    // Leaves the attempt by an exception that escrever does not handle, so that
    // escreverNumerandoAntes can draw the number with no transaction open. JaTomado tells it that
    // the number drawn ahead was already used in this attempt.
    if (m_pararSemNumero && !juntada) throw TFaltaNumero{empresa, tipo, tomado};
    return Numerar ? Numerar(empresa, tipo) : QString();
  };
  const auto gastar = [&] {
    for (const auto& chave : tomados) m_adiante.erase(chave);
  };
  // The usual case is GravarItem: its write calls Gravar, whose after-save step calls escrever
  // again and lands here. No error is caught, so a failure reaches the outer write and undoes
  // both, and queued steps stay in m_aposGravar for the outer one to run.
  if (EscritaRede* aberta = EscritaRede::Atual()) {
    // Inside another write: its failure fails that one.
    ++m_escrevendo;
    // The counter goes down in a destructor, so it is right again also when `passo` throws; left
    // above 0, later steps would be queued with no write to run them.
    struct Saida {
      int& n;
      ~Saida() { --n; }
    } saida{m_escrevendo};
    TVendaMesaDados dados(*aberta, contexto(), numerar);
    passo(dados);
    return true;
  }
  std::vector<std::function<void()>> depois;
  try {
    // The month's log table is made sure of before the transaction opens:
    // creating it inside would commit the write half-way.
    m_p.RegistraLog(QStringLiteral("Melvora"), QString());
    RepetirEscrita([&](EscritaRede& escrita) {
      // What an earlier attempt queued or took belongs to work that was undone. Without this reset
      // a second attempt would, for example, print the same item twice.
      m_aposGravar.clear();
      tomados.clear();
      ++m_escrevendo;
      struct Saida {
        int& n;
        ~Saida() { --n; }
      } saida{m_escrevendo};
      TVendaMesaDados dados(escrita, contexto(), numerar);
      passo(dados);
    });
    // The steps are moved out before they run, so a step that opens a write of its own, which
    // clears m_aposGravar, cannot disturb the list being walked.
    depois.swap(m_aposGravar);
    gastar();
  } catch (const ErroConfirmacaoIncerta& e) {
    // Three outcomes: true when the rows were found, false when they were looked for and are not
    // there, and empty when nobody could tell, because `guardada` is missing or its read failed
    // too.
    std::optional<bool> ficou;
    try {
      if (guardada) ficou = guardada();
    } catch (const ErroBanco&) {
    }
    // A number the write took is never handed out again unless the write
    // is known not kept.
    if (ficou != false) gastar();
    if (ficou == true) {
      // The commit did go through, so this goes on like a normal success: the queued steps run and
      // the answer is true.
      depois.swap(m_aposGravar);
    } else {
      m_aposGravar.clear();
      MostrarMensagem(apelido() + (ficou == false ? QStringLiteral(", não foi possível gravar, nada foi alterado !!!\n")
                                                  : QStringLiteral(", a conexão caiu ao concluir a gravação e não foi "
                                                                   "possível saber se ela ficou no servidor: confira "
                                                                   "antes de lançar de novo !!!\n")) +
                          e.Mensagem,
                      kAtencao, QStringLiteral("ERRO"));
      return false;
    }
  } catch (const ErroBanco& e) {
    // Nothing was kept, so the queued steps are dropped. `tomados` is not spent either: the number
    // stays in m_adiante for the next write of the same day.
    m_aposGravar.clear();
    MostrarMensagem(apelido() + QStringLiteral(", não foi possível gravar, nada foi alterado !!!\n") + e.Mensagem,
                    kAtencao, QStringLiteral("ERRO"));
    return false;
  } catch (const EAbort&) {
    // An abort ends the write without a message from here, unlike the database errors above.
    m_aposGravar.clear();
    return false;
  }
  // Reached only with the write kept and m_escrevendo back at 0, so a step that calls aposGravar
  // runs it directly.
  for (const auto& f : depois) f();
  return true;
}

// Runs the write in the hope that it finds its numbers ready. When one is missing the attempt is
// given up, the number is drawn outside the transaction and the write starts over, so `passo` may
// run several times and must not leave effects outside the write. Inside another write there is no
// such choice, and it goes straight to escrever.
bool TMelvoraDb::escreverNumerandoAntes(const std::function<void(TVendaMesaDados&)>& passo,
                                        const std::function<bool()>& guardada) {
  if (EscritaRede::Atual()) return escrever(passo, guardada);
  // Puts the flag back on each way out, exceptions included; left on, a later plain escrever would
  // throw TFaltaNumero with nobody to catch it.
  struct Parada {
    bool& p;
    ~Parada() { p = false; }
  } parada{m_pararSemNumero};
  // A few numbers drawn ahead at most; then, or once a draw ahead failed,
  // the write draws what it needs itself.
  for (int adiantados = 0;;) {
    // With 0, 1 or 2 numbers drawn ahead a missing one still stops the attempt; at 3 the flag goes
    // off and Numerar is used inside the write, which bounds the repeats.
    m_pararSemNumero = adiantados < 3;
    try {
      return escrever(passo, guardada);
    } catch (const TFaltaNumero& falta) {
      // A write needing more numbers of a kind than the one drawn ahead
      // (that one refused as taken by a document) draws the rest itself.
      const QString numero = falta.JaTomado || !NumerarAdiante ? QString() : NumerarAdiante(falta.Empresa, falta.Tipo);
      if (numero.trimmed().isEmpty()) {
        adiantados = 3;
        continue;
      }
      // Stored with its day, because escrever uses the number only while the date is the same.
      m_adiante[{falta.Empresa, falta.Tipo}] = TNumeroAdiante{numero, contexto().Agora.date()};
      ++adiantados;
    }
  }
}

// Tells whether the kit table has any row at all, which lets a shop without kits skip the
// raw-material check. A failed read answers false but is not remembered, so the next item asks
// again.
bool TMelvoraDb::temKitPrima() {
  if (m_temKitPrima) return *m_temKitPrima;
  TConsulta q(&m_p.VarnelRede);
  if (!m_p.AbreQueryAviso(q, &m_p.VarnelRede, QStringLiteral("select recno from kitprima limit 0,1"), false))
    return false;
  guardarKitPrima(!q.Eof());
  return !q.Eof();
}

void TMelvoraDb::guardarKitPrima(bool tem) {
  // Kept only while a screen is served: a terminal's lines without one run
  // all day.
  if (m_form != m_semSalao.get()) m_temKitPrima = tem;
}

// Queues a printout as one text, name first and arguments after it, joined by bars: name A with
// arguments B and C becomes `A|B|C`. An argument that holds a bar would be split by whoever cuts
// the text there.
void TMelvoraDb::pedirImpressao(const QString& nome, const QStringList& argumentos) {
  ImpressoesPedidas << (QStringList{nome} + argumentos).join(QLatin1Char('|'));
}

QString TMelvoraDb::textoDecimais(double valor) const {
  return RotinasNumero::TextoAgrupado(valor, RotinasNumero::DecimaisConfigurados(), 18);
}

// ---------------------------------------------------------------------------
// The rules bound to the datasets

void TMelvoraDb::instalarRegras() {
  // Items of the hall.
  for (const char* campo : {"codigo", "descricao", "unidade", "total"})
    VendaDet.RegraTexto[QString::fromLatin1(campo)] = [this, campo](const QString& t) {
      // Typed text is answered with a message and not stored. Code that fills these fields uses
      // DefinirValor, which does not pass through the text rules; the rules themselves rely on
      // that when they store the field they guard.
      ReadOnly(VendaDet, QString::fromLatin1(campo), t);
    };
  for (const char* campo : {"desconto", "acrescimo", "comissao", "vldesconto", "vlacrescimo"})
    VendaDet.RegraTexto[QString::fromLatin1(campo)] = [this, campo](const QString& t) {
      ValorNegativo(VendaDet, QString::fromLatin1(campo), t);
    };
  VendaX.RegraTexto[QStringLiteral("descontototal")] = [this](const QString& t) {
    ValorNegativo(VendaX, QStringLiteral("descontototal"), t);
  };

  // The value is checked before the password is asked, so nobody is called to release a price that
  // would be refused anyway. A refused release returns with the old price in place and the row
  // still in edit.
  VendaDet.RegraTexto[QStringLiteral("precovenda")] = [this](const QString& t) {
    const double valor = RotinasNumero::TextoParaValor(t);
    if (valor <= 0) {
      MostrarMensagem(apelido() + kMenorIgualZero, kAlerta, QStringLiteral("ERRO"));
      VendaDet.Cancelar();
      return;
    }
    if (!m_p.TemDireito(QStringLiteral("melvoraalterarpreco")) &&
        !PedirLiberacao(QStringLiteral("Senha para Alterar Preço"), QStringLiteral("melvoraalterarpreco"),
                        QStringLiteral("Liberada alterar valor item Venda ") + VendaX.Texto(QStringLiteral("numero")) +
                            QLatin1Char(' ') + VendaX.Texto(QStringLiteral("placa")),
                        false, CorMensagem::Vermelho, 0, QString()))
      return;
    VendaDet.DefinirValor(QStringLiteral("precovenda"), valor);
  };

  // Checks run from the product to the right: a product with a kitchen printer, a quantity of zero
  // or less, the balance, then the password. The first three cancel the edit, while a refused
  // password only leaves the old quantity. An accepted one is saved at once, without waiting for
  // the user to post the row.
  VendaDet.RegraTexto[QStringLiteral("qtde")] = [this](const QString& t) {
    const QString empresa = VendaDet.Texto(QStringLiteral("empresa"));
    const QString codigo = VendaDet.Texto(QStringLiteral("codigo"));
    TConsulta produto(&m_p.VarnelRede);
    produto.SetSQL(QStringLiteral("select impressoramelvora from estoque where empresa=:e and codigo=:c limit 0,1"));
    produto.ParamByName(QStringLiteral("e")) = empresa;
    produto.ParamByName(QStringLiteral("c")) = codigo;
    try {
      produto.Open();
    } catch (const ErroBanco&) {
    }
    // When the read failed the query is not active, and the edit goes on to the other checks.
    if (produto.Active() && !produto.Eof() && !produto.Fields(0).AsString().trimmed().isEmpty()) {
      MostrarMensagem(apelido() + QStringLiteral(", não é permitido alterar a quantidade com impressora associada ao "
                                                 "produto, cancele e lance novamente !!!"),
                      kAlerta, QStringLiteral("ERRO"));
      VendaDet.Cancelar();
      return;
    }
    const double qtde = RotinasNumero::TextoParaValor(t);
    if (qtde <= 0) {
      MostrarMensagem(apelido() + kMenorIgualZero, kAlerta, QStringLiteral("ERRO"));
      VendaDet.Cancelar();
      return;
    }
    if (!VerificaSaldoProduto(QString(), empresa, codigo, t)) {
      VendaDet.Cancelar();
      return;
    }
    if (!m_p.TemDireito(QStringLiteral("melvoraalterarqtde")) &&
        !PedirLiberacao(QStringLiteral("Senha para Alterar Quantidade"), QStringLiteral("MelvoraAlterarQtde"),
                        QStringLiteral("Liberada Alterar Quantidade item Venda ") +
                            VendaX.Texto(QStringLiteral("numero")) + QLatin1Char(' ') +
                            VendaX.Texto(QStringLiteral("placa")),
                        false, CorMensagem::Vermelho, 0, QString()))
      return;
    VendaDet.DefinirValor(QStringLiteral("qtde"), qtde);
    // Worked out with no discount or surcharge just to have the row consistent; GravarItem passes
    // VendaDetBeforePost, which computes the total again with the row's `vldesconto` and
    // `vlacrescimo`.
    VendaDet.DefinirValor(QStringLiteral("total"), RegrasMelvora::TotalItem(qtde, VendaDet.Numero(QStringLiteral("precovenda")),
                                                                            0, 0, modoTotal()));
    GravarItem();
  };

  // The waiter's name is stored in each case; the commission follows only where this station is
  // configured for commission per product. A blank name clears both commission fields, and a
  // waiter not found, or a failed read, leaves them as they were.
  VendaDet.RegraTexto[QStringLiteral("vendedor")] = [this](const QString& t) {
    VendaDet.DefinirValor(QStringLiteral("vendedor"), t);
    if (!m_p.EhConfigLocal(QStringLiteral("comissaoproduto"))) return;
    if (t.trimmed().isEmpty()) {
      VendaDet.DefinirValor(QStringLiteral("comissao"), QVariant());
      VendaDet.DefinirValor(QStringLiteral("vlcomissao"), QVariant());
      return;
    }
    TConsulta garcom(&m_p.VarnelRede);
    garcom.SetSQL(QStringLiteral("select percentual from vendedor where nome=:n limit 0,1"));
    garcom.ParamByName(QStringLiteral("n")) = t;
    try {
      garcom.Open();
    } catch (const ErroBanco&) {
      return;
    }
    if (garcom.Eof()) return;
    const double percentual = garcom.Fields(0).AsFloat();
    VendaDet.DefinirValor(QStringLiteral("comissao"), percentual);
    VendaDet.DefinirValor(QStringLiteral("vlcomissao"),
                          RegrasMelvora::ComissaoItem(VendaDet.Numero(QStringLiteral("total")), percentual));
  };
  // The quantity the stock has already been moved by, which VendaDetAfterPost takes off the saved
  // one. A new item of 3 moves 3 - 0 = 3; an edit from 3 to 5 moves 2; an edit from 5 to 2 moves
  // -3, giving stock back.
  VendaDet.DepoisInserir = [this] { QtdeAntesEdicao = 0; };
  VendaDet.DepoisEditar = [this] { QtdeAntesEdicao = VendaDet.Numero(QStringLiteral("qtde")); };
  VendaDet.DepoisRolar = [this] {
    m_form->DefinirGarcomProduto(QStringLiteral("Garçom Produto = ") + VendaDet.Texto(QStringLiteral("vendedor")));
  };
  VendaDet.AntesGravar = [this] {
    // Noted before the save for VendaDetAfterPost, which adds the line's own total to the sale
    // only for a new row.
    m_itemNovo = VendaDet.Novo();
    return VendaDetBeforePost();
  };
  VendaDet.DepoisGravar = [this] { VendaDetAfterPost(); };
  VendaDet.AntesExcluir = [this] { return VendaDetBeforeDelete(); };
  VendaDet.DepoisExcluir = [this] { VendaDetAfterDelete(); };
  DetFast.AntesExcluir = [this] { return DetFastBeforeDelete(); };
  DetFast.DepoisExcluir = [this] { DetFastAfterDelete(); };
  // Rows of the items go through the open write.
  for (TRegistroEditavel* r : {&VendaDet, &DetFast, &VendaX})
    r->ExcluirLinha = [r](qint64 recno) {
      // With a write open the delete uses that write's connection, so it is undone together with
      // the total and stock changes if the write fails. With none open it runs alone on the
      // dataset's own connection.
      EscritaRede* escrita = EscritaRede::Atual();
      TConsulta q(escrita ? &escrita->Conexao() : r->Consulta.Connection);
      q.SetSQL(QStringLiteral("delete from ") + r->Tabela + QStringLiteral(" where recno=:r"));
      q.ParamByName(QStringLiteral("r")) = recno;
      if (escrita)
        escrita->Executar(q);
      else
        q.ExecSQL();
    };

  VendaX.AntesGravar = [this] { return VendaXBalcaoBeforePost(); };
  VendaX.AntesExcluir = [this] { return VendaXBeforeDelete(); };

  Mesasx.DepoisRolar = [this] { MesasxAfterScroll(); };

  ProdutoPocket.DepoisGravar = [this] { ProdutoPocketAfterPost(); };

  // Pizza.
  Pizza.RegraTexto[QStringLiteral("codigo")] = [this](const QString& t) { PizzaCODIGOSetText(t); };
  Pizza.Verificacao[QStringLiteral("codigo")] = [this] { return PizzaCODIGOValidate(); };
  Pizza.RegraTexto[QStringLiteral("fatias")] = [this](const QString& t) { PizzaFATIASSetText(t); };
  // An empty rule drops what is typed without a message, unlike ReadOnly; these columns are filled
  // by code.
  for (const char* campo : {"descricao", "qtde", "valor"})
    Pizza.RegraTexto[QString::fromLatin1(campo)] = [](const QString&) {};
  Pizza.AntesInserir = [this] { return PizzaBeforeInsert(); };
  Pizza.DepoisInserir = [this] { PizzaAfterInsert(); };
  Pizza.AntesGravar = [this] { return PizzaBeforePost(); };

  // Counter and fast food.
  ItBalcao.AntesGravar = [this] { return ItBalcaoBeforePost(); };
  ItBalcao.DepoisGravar = [this] { ItBalcaoAfterPost(); };
  for (const char* campo : {"codigo", "descricao", "precovenda", "total"})
    ItBalcao.RegraTexto[QString::fromLatin1(campo)] = [](const QString&) {};
  // The two discounts and `pagamento1` to `pagamento12` share one rule, 14 fields in all.
  QStringList pagamentos{QStringLiteral("descontototal"), QStringLiteral("desconto")};
  for (int i = 1; i <= 12; ++i) pagamentos << QStringLiteral("pagamento%1").arg(i);
  for (const QString& campo : pagamentos)
    CfBalcao.RegraTexto[campo] = [this, campo](const QString& t) { ValorNegativo(CfBalcao, campo, t); };
  // The step may act on the discount but does not refuse it: the verification answers true in each
  // case.
  CfBalcao.Verificacao[QStringLiteral("desconto")] = [this] {
    CfBalcaoDESCONTOValidate();
    return true;
  };
}

// ---------------------------------------------------------------------------
// Text rules

void TMelvoraDb::BrancoNao(TRegistroEditavel& r, const QString& campo, const QString& texto) {
  // A blank text is refused and the field keeps its value; other text is stored as typed, outer
  // spaces included.
  if (texto.trimmed().isEmpty()) {
    MostrarMensagem(apelido() + QStringLiteral(", este Campo não pode ficar em Branco !!!"), kAtencao,
                    QStringLiteral("OK"));
    return;
  }
  r.DefinirValor(campo, texto);
}

void TMelvoraDb::ReadOnly(TRegistroEditavel&, const QString&, const QString&) {
  MostrarMensagem(apelido() + kCampoNaoAltera, kAtencao, QStringLiteral("OK"));
}

void TMelvoraDb::NaoAltera(TRegistroEditavel&, const QString&, const QString&) {}

// A negative value empties the field instead of keeping the former one, and a blank text also
// stores null rather than zero: "-5" and "" give null, while "0" gives 0.
void TMelvoraDb::ValorNegativo(TRegistroEditavel& r, const QString& campo, const QString& texto) {
  if (RotinasNumero::TextoParaValor(texto) < 0) {
    MostrarMensagem(apelido() + kNegativo, kAlerta, QStringLiteral("ERRO"));
    r.DefinirValor(campo, QVariant());
    return;
  }
  r.DefinirValor(campo, texto.trimmed().isEmpty() ? QVariant() : QVariant(RotinasNumero::TextoParaValor(texto)));
}

// ---------------------------------------------------------------------------
// The table sale

QString TMelvoraDb::MesasxStatus() const { return RegrasMelvora::StatusMesa(Mesasx.Texto(QStringLiteral("situacao"))); }

void TMelvoraDb::MesasxAfterScroll() {
  // Moving through the tables loads a sale only on the linear page; elsewhere, or with no tables,
  // the focused table is left alone.
  if (m_form->Pagina() != IFormRestaurante::TPagina::Linear || Mesasx.Vazio()) return;
  m_form->DefinirMesaFocada(Mesasx.Texto(QStringLiteral("mesa")));
  Scroll();
}

// Notices that another station changed the bill on the screen, with one small read instead of
// loading the whole sale. True means that the sale was loaded again.
bool TMelvoraDb::AtualizarContaMudada() {
  const QString numero = m_form->NumeroVendaAtual().trimmed();
  // With a row in edit nothing is compared, because Scroll opens both datasets again and would
  // lose what is being typed.
  if (numero.isEmpty() || VendaX.Vazio() || VendaX.Editando() || VendaDet.Editando()) return false;
  try {
    TConsulta q(&m_p.VarnelRede);
    q.SetSQL(QStringLiteral("select v.total,(select count(*) from vendadet d where d.empresa=v.empresa and "
                            "d.numero=v.numero) from venda v where v.empresa=:e and v.numero=:n"));
    q.ParamByName(QStringLiteral("e")) = m_p.EmpresaPadrao.Text;
    q.ParamByName(QStringLiteral("n")) = numero;
    q.Open();
    if (q.Eof()) return false;
    const int linhas = VendaDet.Vazio() ? 0 : VendaDet.Consulta.RecordCount();
    // Totals are compared at two decimals, so noise in the floating values does not force a
    // reload. The line count catches what the total does not show: 3 lines of 45,00 held against 4
    // lines of 45,00 stored, after an item of no value came in, loads the sale again.
    if (RotinasNumero::Arredonda2(q.Fields(0).AsFloat()) ==
            RotinasNumero::Arredonda2(VendaX.Numero(QStringLiteral("total"))) &&
        q.Fields(1).AsInteger() == linhas)
      return false;
  } catch (const ErroBanco& e) {
    m_p.RegistraLog(QStringLiteral("Melvora"), e.Mensagem);
    return false;
  }
  Scroll();
  return true;
}

// Brings the form in line with the current sale. On the delivery page the sale is the row VendaX
// stands on; on the others it is the one the focused table's record names, and VendaX is opened
// for it. A database error is only logged, and the form keeps what was set up to that point.
void TMelvoraDb::Scroll() {
  IFormRestaurante& f = *m_form;
  const auto desconto = [](double d) {
    return d > 0 ? QStringLiteral("Desc ") + RotinasNumero::TextoSimples(d, 2) : QString();
  };
  try {
    if (f.Pagina() == IFormRestaurante::TPagina::Delivery) {
      const QString numero = VendaX.Texto(QStringLiteral("numero"));
      const QString empresa = VendaX.Texto(QStringLiteral("empresa"));
      f.DefinirNumeroVenda(numero);
      const QString cliente = VendaX.Texto(QStringLiteral("cliente"));
      f.DefinirNomeCliente(QLatin1Char(' ') + cliente);
      f.DefinirPerfil(QStringLiteral("Perfil de  ") + cliente);
      if (!VendaX.Texto(QStringLiteral("vendedor")).isEmpty())
        f.DefinirNomeVendedor(VendaX.Texto(QStringLiteral("vendedor")));
      VendaDet.Abrir(QStringLiteral("select * from vendadet where empresa=") + TextoSql(empresa) +
                     QStringLiteral(" and numero=") + TextoSql(numero) + QStringLiteral(" order by recno"));
      f.DefinirTotalDisplay(textoDecimais(VendaX.Numero(QStringLiteral("total"))));
      f.DefinirPnDescTot(desconto(VendaX.Numero(QStringLiteral("descontototal"))));
      f.MontaVenda();
      if (!numero.isEmpty()) {
        RecPag.Close();
        // Takes the receivables whose document begins with the sale's number, so entries that add
        // something after it are found too. An empty number would match every document of the
        // company, hence the other branch, which opens the query with no rows.
        RecPag.SetSQL(QStringLiteral("select * from recpag where empresa=:e and left(documento,length(:d))=:d"));
        RecPag.ParamByName(QStringLiteral("e")) = empresa;
        RecPag.ParamByName(QStringLiteral("d")) = numero;
      } else {
        RecPag.Close();
        RecPag.SetSQL(QStringLiteral("select * from recpag limit 0,0"));
      }
      RecPag.Open();
      return;
    }
    TConsulta mesa(&m_p.VarnelRede);
    // The company's own row of the table, else the shared one.
    mesa.SetSQL(DadosSalao::SqlMesa(false));
    mesa.ParamByName(QStringLiteral("m")) = f.MesaFocada();
    mesa.ParamByName(QStringLiteral("e")) = m_p.EmpresaPadrao.Text;
    mesa.Open();
    // A table without a record leaves the form and both datasets untouched.
    if (mesa.Eof()) return;
    const QString numero = mesa.FieldByName(QStringLiteral("NumeroVenda")).AsString().trimmed();
    f.DefinirNumeroVenda(numero);
    f.DefinirNomeCliente(QLatin1Char(' ') + mesa.FieldByName(QStringLiteral("cliente")).AsString());
    const QString garcom = mesa.FieldByName(QStringLiteral("garcom")).AsString();
    f.DefinirNomeVendedor(garcom.isEmpty() ? mesa.FieldByName(QStringLiteral("GarcomPadrao")).AsString() : garcom);
    // A free table has no number and is searched as "x"; searching for an empty one would bring in
    // rows whose number is still blank, such as those CaixaDbCreate deletes.
    const QString chave = QStringLiteral(" where empresa=") + TextoSql(m_p.EmpresaPadrao.Text) +
                          QStringLiteral(" and numero=") + TextoSql(numero.isEmpty() ? QStringLiteral("x") : numero);
    VendaDet.Abrir(QStringLiteral("select * from vendadet") + chave + QStringLiteral(" order by recno"));
    if (f.NomeCliente().trimmed().isEmpty()) f.DefinirNomeCliente(contexto().ClientePadrao);
    VendaX.Abrir(QStringLiteral("select * from venda") + chave);
    if (VendaDet.Vazio()) {
      f.DefinirTotalDisplay(QStringLiteral("0,00"));
      f.DefinirPnDescTot(QString());
    } else {
      f.DefinirTotalDisplay(textoDecimais(VendaX.Numero(QStringLiteral("total"))));
      f.DefinirPnDescTot(desconto(VendaX.Numero(QStringLiteral("descontototal"))));
    }
    f.DefinirDbPessoas(VendaX.Texto(QStringLiteral("frete")));
    f.MontaVenda();
    if (f.NomeCliente().trimmed().isEmpty()) f.DefinirNomeCliente(contexto().ClientePadrao);
    f.MudaTituloProdutos();
  } catch (const ErroBanco& e) {
    m_p.RegistraLog(QStringLiteral("Melvora"), e.Mensagem);
  }
}

// Sums the sale in a write and, when `consulta` is given, shows the result from it after the
// commit. A failed write also answers 0, so the value alone does not tell an empty sale from a
// failure. `consulta` is held by pointer and must live until the outermost write ends.
double TMelvoraDb::SomaTotal(const QString& numero, const QString& empresa, const QString& desconto,
                             TRegistroEditavel* consulta) {
  double total = 0;
  if (!escrever([&](TVendaMesaDados& d) { total = d.SomaTotal(numero, empresa, desconto); })) return 0;
  if (consulta) {
    aposGravar([this, consulta, numero] {
      consulta->Atualizar();
      m_form->DefinirTotalDisplay(textoDecimais(consulta->Numero(QStringLiteral("Total"))));
      const double d = consulta->Numero(QStringLiteral("DescontoTotal"));
      m_form->DefinirPnDescTot(d > 0 ? QStringLiteral("Desc ") + RotinasNumero::TextoSimples(d, 2) : QString());
      if (m_form->Pagina() == IFormRestaurante::TPagina::Delivery) {
        m_form->DestacarDbgDelivery();
        // The refresh above may leave VendaX on another row, so the delivery list is walked back
        // to the sale just summed; without it the following steps would act on another order.
        for (VendaX.Primeiro(); !VendaX.Consulta.Eof(); VendaX.Consulta.Next())
          if (VendaX.Texto(QStringLiteral("numero")) == numero) break;
      }
    });
  }
  return total;
}

// Last checks and values of an item before it is stored. False stops the save, and each refusal
// cancels the edit first. Stock checks come before the total is worked out, and the sale's number
// is checked last.
bool TMelvoraDb::VendaDetBeforePost() {
  const QString empresaItem = VendaDet.Texto(QStringLiteral("empresa"));
  // `empresabaixa` names the company whose stock the item leaves; blank means the item's own.
  const QString baixa = VendaDet.Texto(QStringLiteral("empresabaixa")).trimmed().isEmpty()
                            ? empresaItem
                            : VendaDet.Texto(QStringLiteral("empresabaixa"));
  const QString codigo = VendaDet.Texto(QStringLiteral("codigo"));
  const QString qtdeTexto = RotinasNumero::TextoGeral(VendaDet.Numero(QStringLiteral("qtde")));
  const auto recusar = [this] {
    VendaDet.Cancelar();
    m_form->FocarEntrada();
    return false;
  };
  // The product the screen read for this item, when it is the one the item
  // moves; otherwise read here once for the checks (its balance, or with
  // negative stock allowed only its active flag; whether any raw-material
  // kit exists) and for the save's own steps.
  m_produtoDoItem.reset();
  // The product handed over by the screen serves one item. It must match both code and stock
  // company, and it is dropped even when it does not match, so its balance is not used for a later
  // item.
  if (m_produtoDado && m_produtoDado->Codigo == codigo && m_produtoDado->Empresa == baixa)
    m_produtoDoItem = std::move(m_produtoDado);
  m_produtoDado.reset();
  const bool verificaSaldo = !CodigoSemVerificacaoSaldo(codigo);
  // Whether kits exist is asked only where the stock check needs it, and
  // while a screen is served only until it is known.
  if (verificaSaldo && !m_produtoDoItem) try {
      // The last argument asks for the kit answer in the same read, and is true only when negative
      // stock is forbidden and the answer is not yet known.
      m_produtoDoItem = LerProdutoDoItemSalao(m_p.VarnelRede, codigo, baixa, !EstoqueNegativo && !m_temKitPrima);
      if (m_produtoDoItem && m_produtoDoItem->TemKitPrima) guardarKitPrima(*m_produtoDoItem->TemKitPrima);
    } catch (const ErroBanco& e) {
      m_p.RegistraLog(QStringLiteral("Verifica Saldo"), e.Mensagem);
    }
  if (!EstoqueNegativo) {
    // Takes the answer that came with the product when there is one, and otherwise asks
    // temKitPrima; with no kits in the table the raw-material check is skipped.
    const bool kits =
        m_produtoDoItem && m_produtoDoItem->TemKitPrima ? *m_produtoDoItem->TemKitPrima : temKitPrima();
    if (kits && !VerificaSaldoMateriaPrima(baixa, codigo)) return recusar();
  }
  if (verificaSaldo &&
      !VerificaSaldoProdutoLido(m_produtoDoItem ? std::optional(m_produtoDoItem->Saldo) : std::nullopt, QString(),
                                baixa, codigo, qtdeTexto))
    return recusar();
  if (!VerificaQuantidadeInteira(empresaItem, codigo, qtdeTexto)) {
    VendaDet.Cancelar();
    return false;
  }
  // The quantity is brought to the form in which it is kept before the total is worked out, so the
  // stored total belongs to the stored quantity.
  const double qtde = RegrasMelvora::QuantidadeGuardada(VendaDet.Numero(QStringLiteral("qtde")));
  VendaDet.DefinirValor(QStringLiteral("qtde"), qtde);
  VendaDet.DefinirValor(QStringLiteral("total"),
                        RegrasMelvora::TotalItem(qtde, VendaDet.Numero(QStringLiteral("precovenda")),
                                                 VendaDet.Numero(QStringLiteral("vldesconto")),
                                                 VendaDet.Numero(QStringLiteral("vlacrescimo")), modoTotal()));
  // PIS and COFINS of a line of the product's own company are written with
  // it, from the rules read with the product (a line that has them keeps
  // them).
  if (m_produtoDoItem && baixa == empresaItem && VendaDet.Texto(QStringLiteral("piscst")).trimmed().isEmpty()) {
    TRegrasPisCofinsLidas regras = m_produtoDoItem->RegrasPisCofins;
    for (const auto& [coluna, valor] :
         ColunasPisCofins(m_produtoDoItem->Produto.PisCst, m_produtoDoItem->Produto.CofinsCst, qtde,
                          VendaDet.Numero(QStringLiteral("precovenda")), VendaDet.Numero(QStringLiteral("total")), regras))
      VendaDet.DefinirValor(coluna, valor);
  }
  // The number is taken from the sale held in VendaX; the second test is true only when that one
  // is blank too.
  if (VendaDet.Texto(QStringLiteral("numero")).trimmed().isEmpty())
    VendaDet.DefinirValor(QStringLiteral("numero"), VendaX.Texto(QStringLiteral("numero")));
  if (VendaDet.Texto(QStringLiteral("numero")).trimmed().isEmpty()) {
    // An item without its sale's number would be lost: it is not written.
    PedirLiberacao(QStringLiteral("Lançamento não efetivado"), QString(),
                   QStringLiteral("Lançamento não foi efetivado devido a número de venda em branco, ( Lançar "
                                  "Novamente ) !!!"),
                   false, CorMensagem::Vermelho, 0, QString());
    MostrarMensagem(apelido() + QStringLiteral(", Lançamento não foi efetivado devido a número de venda em branco, ( "
                                               "Lançar Novamente ) !!!"),
                    kAtencao, QStringLiteral("ERRO"));
    VendaDet.Cancelar();
    return false;
  }
  return true;
}

// Follows a stored item with the sale's total, the stock and the taxes in one write, then updates
// the screen once that write is kept. The row's values are copied first, because the queued step
// may run later, when VendaDet can stand on another row. Called from GravarItem it joins that
// write, so the item and its effects are kept or undone together.
void TMelvoraDb::VendaDetAfterPost() {
  const QString numero = VendaDet.Texto(QStringLiteral("numero"));
  const QString empresa = VendaDet.Texto(QStringLiteral("empresa"));
  const QString baixa = VendaDet.Texto(QStringLiteral("empresabaixa")).trimmed().isEmpty()
                            ? empresa
                            : VendaDet.Texto(QStringLiteral("empresabaixa"));
  const QString codigo = VendaDet.Texto(QStringLiteral("codigo"));
  const QString descricao = VendaDet.Texto(QStringLiteral("descricao"));
  const double qtde = VendaDet.Numero(QStringLiteral("qtde"));
  const double preco = VendaDet.Numero(QStringLiteral("precovenda"));
  const double totalItem = VendaDet.Numero(QStringLiteral("total"));
  const qint64 recno = VendaDet.Recno();
  const QString converte = VendaDet.Texto(QStringLiteral("converte"));
  const double antes = QtdeAntesEdicao;
  // The line as the save has just stored it.
  const TValoresLinhaPisCofins linha{VendaDet.Texto(QStringLiteral("piscst")), qtde, preco, totalItem};
  TVendaMesaDados::TTotalDoItem soma;
  std::optional<TProdutoItemSalao> produto;
  // Emptied before the write, so that after a failure nobody reads the sum of an earlier item as
  // this one's.
  SomaDoUltimoItem.reset();
  // A new item that counts moves the total by its own; an edit, a removed
  // item or the service row itself has the sale summed again.
  const bool somaPelaLinha = m_itemNovo && codigo != QLatin1String("TXSERVICO") &&
                             VendaDet.Texto(QStringLiteral("tipo")) != QLatin1String("R");
  // The header held, as this screen last stored or read it.
  std::optional<TVendaMesaDados::TTotalGuardado> guardado;
  // The stored total and discount are passed along only when VendaX holds this very sale and is
  // not in edit, since a value half typed there is not what the database has.
  if (somaPelaLinha && cabecalhoGuardado(numero, empresa))
    guardado = TVendaMesaDados::TTotalGuardado{VendaX.Numero(QStringLiteral("total")),
                                               VendaX.Numero(QStringLiteral("descontototal"))};
  const bool ok = escrever([&](TVendaMesaDados& d) {
    soma = d.SomaTotalDoItem(numero, empresa, somaPelaLinha ? std::optional(totalItem) : std::nullopt, guardado);
    // The product read once: its stock, printers and taxes (by the stock
    // check just before, when it read it).
    produto = m_produtoDoItem && m_produtoDoItem->Codigo == codigo && m_produtoDoItem->Empresa == baixa
                  ? std::optional(m_produtoDoItem->Produto)
                  : d.ProdutoItemSalao(codigo, baixa);
    // Used once: if this write is repeated, the product is read again inside it instead of
    // trusting what was read before the conflict.
    m_produtoDoItem.reset();
    // Only the difference moves, and an item without a product record, as a free line may be,
    // moves nothing.
    if (produto) d.MoverEstoque(*produto, codigo, baixa, qtde - antes);
    // PIS and COFINS of the item, within the same write, from the product
    // of the item's own company.
    const QStringList pisCofins =
        baixa != empresa ? ComandosPisCofinsItem(recno, QStringLiteral("1"))
        : produto        ? ComandosPisCofinsItem(recno, QStringLiteral("1"), linha, {produto->PisCst, produto->CofinsCst})
                         : QStringList();
    for (const QString& comando : pisCofins) d.Executar(comando);
  });
  // Alone (not through GravarItem) a failure was told and nothing follows.
  if (!ok) return;
  // The rows held against the sale's as the write's own read counted them:
  // read again only when another terminal added or removed one meanwhile.
  if (soma.LinhasLidas) VendaDet.ConferirLinhas(soma.Linhas, soma.UltimoRecno);
  aposGravar([=, this] {
    // The header held takes what the write stored instead of being read again.
    const bool semDesconto = RotinasNumero::TextoGeral(soma.Desconto) == QLatin1String("0");
    cabecalhoGravado(numero, empresa,
                     {{"total", soma.Total}, {"descontototal", semDesconto ? 0.0 : soma.Desconto}});
    if (semDesconto) cabecalhoGravado(numero, empresa, {{"serie", QString()}});
    // Set in the queued step, so it holds a value only for an item whose write was kept.
    SomaDoUltimoItem = TSomaDoItem{numero, empresa, soma.Total, soma.Itens, soma.Desconto};
    if (m_p.EhConfigLocal(QStringLiteral("displaytorregertec")))
      EscreveTorre(1, 1, RegrasMelvora::LinhaTorreItem(descricao, preco, qtde, totalItem));
    m_form->LimparEdObsCozinha();
    // The kitchen slip waits for the commit, so an item that was undone is not prepared. It also
    // needs automatic printing on, a product with a printer and a blank `converte`, away from the
    // delivery page and the counter panel.
    if (produto && descricao != QStringLiteral("TAXA DE SERVIÇOS") && m_form->Opcoes().ImpressaoAutomatica &&
        m_form->Pagina() != IFormRestaurante::TPagina::Delivery && !m_form->PnBalcaoVisivel() &&
        !produto->Impressora.isEmpty() && converte.isEmpty())
      m_form->ImprimirProduto(produto->Impressora, produto->ImpressoraRede, produto->Papel);
    m_form->DefinirTotalDisplay(textoDecimais(soma.Total));
    m_form->DefinirPnDescTot(soma.Desconto > 0 ? QStringLiteral("Desc ") + RotinasNumero::TextoSimples(soma.Desconto, 2)
                                               : QString());
  });
}

// True when VendaX stands on a stored row of exactly this sale and company, with no edit open.
bool TMelvoraDb::cabecalhoGuardado(const QString& numero, const QString& empresa) const {
  return !VendaX.Editando() && !VendaX.Vazio() && !VendaX.Consulta.Eof() &&
         VendaX.Texto(QStringLiteral("numero")) == numero && VendaX.Texto(QStringLiteral("empresa")) == empresa;
}

void TMelvoraDb::cabecalhoGravado(const QString& numero, const QString& empresa,
                                  std::initializer_list<std::pair<const char*, QVariant>> valores) {
  // With another sale on the screen there is nothing to bring up to date. The values go into the
  // row held in memory, sparing a read after each item.
  if (!cabecalhoGuardado(numero, empresa)) return;
  for (const auto& [campo, valor] : valores) VendaX.Consulta.SetValor(QString::fromLatin1(campo), valor);
}

// Saves the item in edit together with all that its save sets off, as one write. The typed values
// are copied beforehand, because a repeated attempt finds the dataset no longer in edit and the
// database without the row.
bool TMelvoraDb::GravarItem() {
  if (!VendaDet.Editando()) return false;
  // What is being saved, to save it again after a conflict.
  const bool novo = VendaDet.Novo();
  const qint64 recno = VendaDet.Recno();
  std::vector<std::pair<QString, QVariant>> valores;
  for (const QString& nome : VendaDet.Consulta.FieldNames())
    valores.emplace_back(nome, VendaDet.Campo(nome));
  const double antes = QtdeAntesEdicao;
  bool gravou = false;
  int tentativa = 0;
  const bool ok = escrever([&](TVendaMesaDados&) {
    if (tentativa++ > 0 && !VendaDet.Editando()) {
      // The write runs again: the row as it was typed.
      const auto antesInserir = VendaDet.AntesInserir;
      // The insert hook is taken off while the row is rebuilt, since this is the same item again
      // and not a new entry by the user.
      VendaDet.AntesInserir = nullptr;
      if (novo) {
        VendaDet.Atualizar();
        VendaDet.Inserir();
      } else {
        VendaDet.Atualizar();
        VendaDet.IrPara(recno);
        VendaDet.Editar();
      }
      VendaDet.AntesInserir = antesInserir;
      // A new row leaves `recno` out, so the one given in the undone attempt is not used again; an
      // edited row keeps its own.
      for (const auto& [nome, valor] : valores)
        if (nome.compare(QLatin1String("recno"), Qt::CaseInsensitive) != 0 || !novo) VendaDet.DefinirValor(nome, valor);
      // Inserir and Editar set this again, so the value from before the first attempt is put back:
      // an edit from 2 to 5 must still move 3.
      QtdeAntesEdicao = antes;
    }
    gravou = VendaDet.Gravar();
  });
  // The dataset may believe the row was saved although the write was undone; reading it again
  // shows what the database holds. A row still in edit is left for the user.
  if (!ok && !VendaDet.Editando()) VendaDet.Atualizar();
  // A refusal by VendaDetBeforePost makes Gravar answer false while the write itself ends well, so
  // both are needed to say that the item is stored.
  return ok && gravou;
}

bool TMelvoraDb::VendaXBalcaoBeforePost() {
  const QString tipo = VendaX.Texto(QStringLiteral("tipo"));
  if (!m_form->Opcoes().QtdePessoasObrigatorio && !m_form->PnFastFoodVisivel() &&
      VendaX.Numero(QStringLiteral("frete")) == 0 && tipo == QLatin1String("1")) {
    MostrarMensagem(apelido() + QStringLiteral(", preencha a quantidade de pessoas por Mesa, definido como obrigatório "
                                               "na configuração !!!"),
                    kAtencao, QStringLiteral("ERRO"));
    m_form->FocarDbPessoas();
    return false;
  }
  if (VendaX.Texto(QStringLiteral("operador")).isEmpty()) VendaX.DefinirValor(QStringLiteral("operador"), apelido());
  // A sale that has its number keeps it, so saving it again does not draw another.
  if (!VendaX.Texto(QStringLiteral("numero")).trimmed().isEmpty()) return true;
  // Type "1" draws from the "VN" sequence and type "6" from "PD"; other types pass without a
  // number being drawn here.
  const QString prefixo = tipo == QLatin1String("1")   ? QStringLiteral("VN")
                          : tipo == QLatin1String("6") ? QStringLiteral("PD")
                                                       : QString();
  if (prefixo.isEmpty()) return true;
  // An abort during the draw becomes an empty number, so that it leads to the supervisor's
  // question below instead of leaving the save by an exception.
  const auto desenhar = [&] {
    try {
      return m_p.ProximoNumero(VendaX.Texto(QStringLiteral("empresa")), prefixo, QStringLiteral("venda"));
    } catch (const EAbort&) {
      return QString();
    }
  };
  QString numero = desenhar();
  // A number that cannot be drawn: a supervisor may have it drawn again;
  // refused, nothing is written.
  while (numero.trimmed().isEmpty()) {
    // Each release granted gives one more draw; the loop ends with a number or with a refusal,
    // which stops the save.
    if (!PedirLiberacao(QStringLiteral("Venda não efetivada"), QString(),
                        QStringLiteral("Venda não foi efetivado devido a número de venda em branco, Tipo = [") + tipo +
                            QStringLiteral("] Lançar Novamente !!!"),
                        false, CorMensagem::Vermelho, 0, QString())) {
      MostrarMensagem(apelido() + QStringLiteral(", Venda não foi efetivada, o número da venda não pôde ser obtido, "
                                                 "nada foi gravado !!!"),
                      kAtencao, QStringLiteral("ERRO"));
      return false;
    }
    numero = desenhar();
  }
  VendaX.DefinirValor(QStringLiteral("numero"), numero);
  return true;
}

// Saves the sale's header in a write of its own or in the one open. False covers three cases: no
// edit in progress, a save refused by VendaXBalcaoBeforePost, and a write that failed.
bool TMelvoraDb::GravarVenda() {
  if (!VendaX.Editando()) return false;
  bool gravou = false;
  const bool ok = escrever([&](TVendaMesaDados&) { gravou = VendaX.Gravar(); });
  // After a failed write that closed the edit, the header is read again so the screen does not
  // keep values that were undone.
  if (!ok && !VendaX.Editando()) VendaX.Atualizar();
  return ok && gravou;
}

QString TMelvoraDb::QuantidadeFracionada(double quantidade) { return RegrasMelvora::QuantidadeFracionada(quantidade); }
