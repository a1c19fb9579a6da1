/*
 * Holds the datasets of the sale screens and the rules that run when their fields are edited,
 * saved or deleted. The constructor ties each dataset to the local, temporary or network database
 * and installs the rules as lambdas; the edited rows then call them with the typed text or before
 * a save. The second half serves the entry of items: it works out how much of a product is already
 * on the sale and remembers tax, price table and seller data in LidoDaVenda, so that later items
 * ask the databases for less. Those shortcuts hold only while the rows in memory match the
 * itbalcao table, which ConferirLinhas checks.
 */
#include "pos/caixa_db.h"

#include <map>

#include "fiscal_printer/apoio_cupom.h"
#include "platform/nome_sql.h"
#include "platform/tef_troca.h"
#include "schema/carga_configuracao.h"
#include "stock/produto_venda.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"

// The constructor does not set this pointer; the destructor clears it, and only when it points to
// the object being destroyed.
TCaixaDb* CaixaDb = nullptr;

namespace {

// Keyed by dataset name, which is not always the table's: EstoqueImagem reads estoque, Detalhe and
// OrDet read vendadet, DetTmp and DetalheTmp read detalhe. The lookup is case-sensitive, so a key
// must be spelled exactly like the name given in the constructor.
const std::map<QString, QString>& sqlsDeProjeto() {
  static const std::map<QString, QString> s = {
      {"ItBalcao", "select * from itbalcao"},
      {"CfBalcao", "select * from cfbalcao"},
      {"PagarTmp", "select * from pagartmp"},
      {"SerialTmp", "select * from serialtmp"},
      {"FormaPag", "select * from formapag order by descricao"},
      {"Tributo", "select * from tributo"},
      {"Conta", "select * from conta order by clienteconta"},
      {"FPagar", "select * from fpagar"},
      {"Empresa", "select * from empresa order by descricao"},
      {"Cliente", "select * from cliente order by fantasia"},
      {"Vendedor", "select * from vendedor order by Nome"},
      {"Unidade", "select * from unidade"},
      {"RecPag", "select * from recpag order by documento"},
      {"Estoque", "select * from estoque"},
      {"EstoqueImagem", "select * from estoque"},
      {"VendaX", "select * from venda"},
      {"VendaDetX", "select * from vendadet"},
      {"Detalhe", "select * from vendadet"},
      {"OrDet", "select * from vendadet"},
      {"Serie", "select * from serie"},
      {"Kit", "select * from kit"},
      {"Grupo", "select * from grupo"},
      {"SubGrupo", "select * from subgrupo"},
      {"Dolar", "select * from dolar"},
      {"Caixa", "select * from caixa"},
      {"Transito", "select * from transito"},
      {"ItTrans", "select * from ittrans"},
      {"Apurado", "select * from apurado"},
      {"ApuradoDet", "select * from apuradodet"},
      {"Tanque", "select * from tanque"},
      {"Estado", "select * from estado"},
      {"FimDia", "select * from fimdia"},
      {"Sangria", "select * from sangria"},
      {"ReceTmp", "select * from recetmp"},
      {"Moviment", "select * from moviment"},
      {"MoviTot", "select * from movitot"},
      {"ServicoTmp", "select * from servico"},
      {"DetTmp", "select * from detalhe"},
      {"DetalheTmp", "select * from detalhe"},
  };
  return s;
}

}  // namespace

// A name that is not in the map gives a null string, not an error.
QString TCaixaDb::Sql(const QString& dataset) {
  const auto& s = sqlsDeProjeto();
  const auto i = s.find(dataset);
  return i == s.end() ? QString() : i->second;
}

// Each dataset gets its connection and the name by which Sql finds its statement. The lambdas
// installed at the end capture this, so the object has to stay at one address for as long as its
// datasets are used.
TCaixaDb::TCaixaDb(TFormProceda& p, const QString& sistema)
    : ItBalcao(&p.VarnelLocal, QStringLiteral("itbalcao")),
      CfBalcao(&p.VarnelLocal, QStringLiteral("cfbalcao")),
      PagarTmp(&p.Tmp, QStringLiteral("pagartmp")),
      SerialTmp(&p.Tmp, QStringLiteral("serialtmp")),
      VendaX(&p.VarnelRede, QStringLiteral("venda")),
      VendaDetX(&p.VarnelRede, QStringLiteral("vendadet")),
      FormaPag(&p.VarnelRede, QStringLiteral("FormaPag")),
      Tributo(&p.VarnelLocal, QStringLiteral("Tributo")),
      Conta(&p.VarnelRede, QStringLiteral("Conta")),
      FPagar(&p.Tmp, QStringLiteral("FPagar")),
      Empresa(&p.VarnelRede, QStringLiteral("Empresa")),
      Cliente(&p.VarnelRede, QStringLiteral("Cliente")),
      Vendedor(&p.VarnelRede, QStringLiteral("Vendedor")),
      Unidade(&p.VarnelRede, QStringLiteral("Unidade")),
      RecPag(&p.VarnelRede, QStringLiteral("RecPag")),
      Estoque(&p.VarnelRede, QStringLiteral("Estoque")),
      EstoqueImagem(&p.VarnelRede, QStringLiteral("EstoqueImagem")),
      Detalhe(&p.VarnelRede, QStringLiteral("Detalhe")),
      OrDet(&p.VarnelRede, QStringLiteral("OrDet")),
      Serie(&p.VarnelRede, QStringLiteral("Serie")),
      Kit(&p.VarnelRede, QStringLiteral("Kit")),
      Grupo(&p.VarnelRede, QStringLiteral("Grupo")),
      SubGrupo(&p.VarnelRede, QStringLiteral("SubGrupo")),
      Dolar(&p.VarnelRede, QStringLiteral("Dolar")),
      Caixa(&p.VarnelRede, QStringLiteral("Caixa")),
      Transito(&p.VarnelRede, QStringLiteral("Transito")),
      ItTrans(&p.VarnelRede, QStringLiteral("ItTrans")),
      Apurado(&p.VarnelRede, QStringLiteral("Apurado")),
      ApuradoDet(&p.VarnelRede, QStringLiteral("ApuradoDet")),
      Tanque(&p.VarnelRede, QStringLiteral("Tanque")),
      Estado(&p.VarnelRede, QStringLiteral("Estado")),
      FimDia(&p.Tmp, QStringLiteral("FimDia")),
      Sangria(&p.Tmp, QStringLiteral("Sangria")),
      ReceTmp(&p.Tmp, QStringLiteral("ReceTmp")),
      Moviment(&p.Tmp, QStringLiteral("Moviment")),
      MoviTot(&p.Tmp, QStringLiteral("MoviTot")),
      ServicoTmp(&p.Tmp, QStringLiteral("ServicoTmp")),
      DetTmp(&p.Tmp, QStringLiteral("DetTmp")),
      DetalheTmp(&p.Tmp, QStringLiteral("DetalheTmp")),
      Server(&p.ZComparador, QStringLiteral("Server")),
      Local(&p.VarnelLocal, QStringLiteral("Local")),
      m_proceda(p),
      m_sistema(sistema),
      m_grupo(GrupoDaTela(sistema)) {
  // 1. The folders of the card-payment exchange under the program folder,
  // where the card payment looks for them (never the filesystem's root,
  // which a register not run as root cannot write).
  for (const QString& pasta : TrocaTef::PastasTroca()) p.CriaPasta(p.PastaPrograma() + QLatin1Char('/') + pasta);
  // 2, 3. Money and quantity formats.
  FormatoDinheiro = p.DisplayFinanceiro.Text;
  // Any other setting leaves FormatoQuantidade at its default.
  if (p.Decimais.Text == QLatin1String("4")) FormatoQuantidade = QStringLiteral("0.0000");
  // 4. Payment forms where the terminal's configuration puts them (the
  // local copy with a fiscal printer in the PAF edition); tax codes always
  // local.
  FormaPag.Connection = &p.ConexaoFormas();
  // The payment forms and tax codes are redirected before the loop below gives the datasets their
  // statements. Server and Local are not in that loop and receive no statement here.
  Tributo.Connection = &p.VarnelLocal;
  for (TConsulta* q : {&FormaPag, &Tributo, &Conta, &FPagar, &Empresa, &Cliente, &Vendedor, &Unidade, &RecPag,
                       &Estoque, &EstoqueImagem, &Detalhe, &OrDet, &Serie, &Kit, &Grupo, &SubGrupo, &Dolar, &Caixa,
                       &Transito, &ItTrans, &Apurado, &ApuradoDet, &Tanque, &Estado, &FimDia, &Sangria, &ReceTmp,
                       &Moviment, &MoviTot, &ServicoTmp, &DetTmp, &DetalheTmp})
    q->SetSQL(Sql(q->Name));
  instalarRegrasItens();
  instalarRegrasCabecalho();
  instalarRegrasParcelas();
  instalarRegrasSeriais();
  instalarRegrasMovimento();
}

// A second object created meanwhile keeps its place in the global pointer, because only the
// object's own address is cleared.
TCaixaDb::~TCaixaDb() {
  if (CaixaDb == this) CaixaDb = nullptr;
}

QString TCaixaDb::apelido() const { return m_proceda.ApelidoUsuario.Text; }

// Returns true when the value was refused, and the caller must then stop: the message has been
// shown and the row's edit cancelled. False means nothing was touched and the text may be stored.
bool TCaixaDb::recusarNegativo(TRegistroEditavel& r, const QString& texto, const QString& titulo, bool comApelido) {
  if (!ValorNegativo(texto)) return false;
  MostrarMensagem(comApelido ? apelido() + QStringLiteral(", não são permitidos valores negativos !!!")
                             : QStringLiteral("Não são permitidos valores negativos !!!"),
                  titulo, QStringLiteral("ERRO"));
  r.Cancelar();
  return true;
}

// --- items -----------------------------------------------------------------------

void TCaixaDb::instalarRegrasItens() {
  // A RegraTexto entry receives the text typed in a column and is itself responsible for storing
  // the value. A rule that does nothing therefore makes the column read-only, as for the four
  // below.
  TRegistroEditavel& it = ItBalcao;
  // The grid never changes these columns.
  for (const char* c : {"codigo", "descricao", "precovenda", "total"})
    it.RegraTexto[QString::fromUtf8(c)] = [](const QString&) {};
  it.RegraTexto[QStringLiteral("qtde")] = [this](const QString& texto) {
    if (recusarNegativo(ItBalcao, texto, QStringLiteral("Atenção"), false)) {
      // The refused edit has been cancelled; the rows are then refreshed.
      ItBalcao.Atualizar();
      return;
    }
    ItBalcao.DefinirValor(QStringLiteral("qtde"), RotinasNumero::TextoParaValor(texto));
  };
  for (const char* c : {"desconto", "vldesconto"}) {
    // Copied into a QString so that each of the two lambdas carries its own column name after the
    // loop has ended.
    const QString campo = QString::fromUtf8(c);
    it.RegraTexto[campo] = [this, campo](const QString& texto) {
      if (recusarNegativo(ItBalcao, texto, QStringLiteral("Alerta"), true)) return;
      // The decision depends on the price tier of the current line, so tipopreco must already be
      // filled when a discount is typed.
      if (DescontoRecusadoPeloPreco(RestricaoDescontoPromocao, ItBalcao.Texto(QStringLiteral("tipopreco")))) {
        MostrarMensagem(apelido() + QStringLiteral(", não é permitido dar desconto, nesse Item, pois o valor é de "
                                                   "Revenda ou de Promoção !!!"),
                        QStringLiteral("Alerta"), QStringLiteral("ERRO"));
        ItBalcao.Cancelar();
        return;
      }
      ItBalcao.DefinirValor(campo, RotinasNumero::TextoParaValor(texto));
    };
  }
  it.RegraTexto[QStringLiteral("acrescimo")] = [this](const QString& texto) {
    if (recusarNegativo(ItBalcao, texto, QStringLiteral("Alerta"), true)) return;
    ItBalcao.DefinirValor(QStringLiteral("acrescimo"), RotinasNumero::TextoParaValor(texto));
  };
  it.RegraTexto[QStringLiteral("vlacrescimo")] = [this](const QString& texto) {
    if (recusarNegativo(ItBalcao, texto, QStringLiteral("Alerta"), true)) return;
    ItBalcao.DefinirValor(QStringLiteral("vlacrescimo"), RotinasNumero::TextoParaValor(texto));
  };
  // An increase typed as an amount also fills the percentage, worked out against precovenda. When
  // it cannot be worked out (Ok is false) the old percentage stays, and the field is accepted all
  // the same.
  it.Verificacao[QStringLiteral("vlacrescimo")] = [this] {
    const Percentual p =
        PercentualAcrescimo(ItBalcao.Numero(QStringLiteral("vlacrescimo")), ItBalcao.Numero(QStringLiteral("precovenda")));
    if (p.Ok) ItBalcao.DefinirValor(QStringLiteral("acrescimo"), p.Valor);
    return true;
  };
  // Accepts a tax code in order of cost: an empty one, the one LerLidoDoItem has just read, one
  // already confirmed during this sale, and only then a search in the tributo table.
  it.Verificacao[QStringLiteral("sittrib")] = [this] {
    const QString codigo = ItBalcao.Texto(QStringLiteral("sittrib"));
    if (codigo.isEmpty()) return true;
    // SituacaoLida is good for one check only. It is cleared on use, so a code typed by hand later
    // goes through the normal tests.
    if (!SituacaoLida.isEmpty() && codigo == SituacaoLida) {
      SituacaoLida.clear();
      return true;
    }
    // A code found here skips the search, so the Tributo dataset is not moved to its row; code
    // after this must not count on Tributo standing on the item's tax code.
    if (LidoDaVenda.TributosConferidos.count(codigo)) return true;
    if (m_proceda.LocalizarUnico(Tributo, QStringLiteral("tributo"), QStringLiteral("codigo"), codigo)) {
      LidoDaVenda.TributosConferidos.insert(codigo);
      // The printer names the item's rate by the row just read.
      if (!ImpressoraFiscal.isEmpty() && !Tributo.Eof())
        CodigoFiscalLidoDaSituacao(codigo, CampoTexto(Tributo, "codigofiscal").trimmed());
      return true;
    }
    MostrarMensagem(QStringLiteral("Situação Tributária do Produto não existe na tabela de Tributos, Verifique !!!"),
                    QStringLiteral("Atenção !!!"), QStringLiteral("OK"));
    // The unknown code is erased from the line whether or not the edit goes on.
    ItBalcao.DefinirValor(QStringLiteral("sittrib"), QString());
    // In the PAF edition the edit stops here.
    return ImpressoraFiscal.isEmpty();
  };
  it.RegraTexto[QStringLiteral("unidade")] = [this](const QString& texto) { ItBalcaoUnidadeSetText(texto); };
  it.DepoisInserir = [this] { ItBalcao.DefinirValor(QStringLiteral("imprimiu"), QStringLiteral("N")); };
  // The callback is tested when the cancel happens, not when the rule is installed, so the screen
  // may set AoCancelarItem at any time after construction.
  it.DepoisCancelar = [this] {
    if (m_grupo == GrupoTela::Caixa && AoCancelarItem) AoCancelarItem();
  };
}

void TCaixaDb::AbrirItens(const QString& ordem) {
  // ordem becomes part of the statement as it stands, so it must be a valid order-by list for
  // itbalcao; when empty, the rows come in the order of recno.
  ItBalcao.Abrir(QStringLiteral("select * from itbalcao order by ") + (ordem.isEmpty() ? QStringLiteral("recno") : ordem));
  // A sale without rows has no coupon of its own.
  if (ItBalcao.Vazio()) m_cupomDaVenda = false;
  const GrupoTela g = m_grupo;
  if ((g == GrupoTela::Caixa || g == GrupoTela::Expedicao) && AoAbrirItens) AoAbrirItens();
}

// Changes the unit of the current line and reprices it. The unit must exist in the unidade table
// and agree with the product's own unit; until both are checked nothing is stored, so a refusal
// leaves the unit and the price as they were.
void TCaixaDb::ItBalcaoUnidadeSetText(const QString& digitado) {
  const QString texto = RotinasTexto::TextoMaiusculo(digitado);
  TConsulta unidade(&m_proceda.VarnelRede);
  if (!m_proceda.LocalizarUnico(unidade, QStringLiteral("unidade"), QStringLiteral("descricao"), texto) ||
      unidade.Eof()) {
    MostrarMensagem(QStringLiteral("Unidade não Cadastrada na Tabela de Unidades !!!"),
                    QStringLiteral("Dados Incorretos !!!"), QStringLiteral("OK"));
    return;
  }
  // A line without a company is looked up under the default company.
  QString empresa = ItBalcao.Texto(QStringLiteral("empresa"));
  if (empresa.isEmpty()) empresa = m_proceda.EmpresaPadrao.Text;
  // Two key columns are searched together: the names and the values are both joined with ";" and
  // must be in the same order.
  const bool achou = m_proceda.LocalizarUnico(Estoque, QStringLiteral("estoque"), QStringLiteral("empresa;codigo"),
                                              empresa + QLatin1Char(';') + ItBalcao.Texto(QStringLiteral("codigo"))) &&
                     !Estoque.Eof();
  // A product missing from stock is reported, but the change goes on: doProduto is then empty and
  // the price falls back to the line's own.
  if (!achou)
    MostrarMensagem(apelido() + QStringLiteral(", produto não encontrado na arquivo de estoque !!!"),
                    QStringLiteral("Dados Incorretos !!!"), QStringLiteral("OK"));
  // Gives an empty text for a dataset without a row and for a missing column, so the comparison
  // below never reads a field that is not there.
  auto campo = [](const TConsulta& q, const char* nome) {
    if (q.Eof()) return QString();
    const auto c = q.FindField(QString::fromUtf8(nome));
    return c ? c->AsString() : QString();
  };
  const QString base = campo(unidade, "unidade");
  const QString doProduto = campo(Estoque, "unidade");
  if (UnidadeEmConflito(texto, base, doProduto)) {
    MostrarMensagem(QStringLiteral("A Unidade Relacionada na Tabela de Unidade é [") + base + QStringLiteral("] e ") +
                        QStringLiteral("está diferente da Unidade Padrão do Arquivo de Estoque que ") +
                        QStringLiteral("é [") + doProduto + QStringLiteral("] ") +
                        QStringLiteral("Corrija este Conflito !!!"),
                    QStringLiteral("Operação Incorreta !!!"), QStringLiteral("OK"));
    return;
  }
  ItBalcao.DefinirValor(QStringLiteral("unidade"), texto);
  // The price comes from the catalogue price of the line's tier and the
  // relation of the unit chosen, never from the line's current price: a
  // second change of unit gives the same price as the first.
  const QString tier = ItBalcao.Texto(QStringLiteral("tipopreco"));
  // Tier "P" takes precopromocao, "R" takes precorevenda, and anything else, an empty tier
  // included, takes precovenda.
  const char* coluna = tier == QLatin1String("P")   ? "precopromocao"
                       : tier == QLatin1String("R") ? "precorevenda"
                                                    : "precovenda";
  const auto preco = achou ? Estoque.FindField(QString::fromUtf8(coluna)) : std::nullopt;
  // The line's precovenda is used only when there is no stock row or the row lacks the tier's
  // column.
  const double catalogo = preco ? preco->AsFloat() : ItBalcao.Numero(QStringLiteral("precovenda"));
  const double relacao = unidade.FieldByName(QStringLiteral("relacao")).AsFloat();
  ItBalcao.DefinirValor(QStringLiteral("precovenda"), PrecoPelaUnidade(catalogo, relacao));
}

// --- header ------------------------------------------------------------------------

void TCaixaDb::instalarRegrasCabecalho() {
  // The discount and the four payments share one rule, because changing any of them alters a
  // payment already agreed at the counter.
  for (const char* c : {"desconto", "pagamento1", "pagamento2", "pagamento3", "pagamento4"}) {
    const QString campo = QString::fromUtf8(c);
    CfBalcao.RegraTexto[campo] = [this, campo](const QString& texto) { PagamentoVindoBalcao(campo, texto); };
  }
}

// Stores a discount or payment typed in the sale header. On the Caixa and Balcao screens, a header
// whose tipovenda is "Balcão" first needs the user's consent; once given, tipovenda is emptied, so
// the next field changed in that sale no longer asks.
void TCaixaDb::PagamentoVindoBalcao(const QString& campo, const QString& texto) {
  if (recusarNegativo(CfBalcao, texto, QStringLiteral("Alerta"), true)) return;
  const GrupoTela g = m_grupo;
  // A blank text is stored as zero through "0,00", so the column always receives a number.
  auto guardar = [&] {
    CfBalcao.DefinirValor(campo, RotinasNumero::TextoParaValor(texto.trimmed().isEmpty() ? QStringLiteral("0,00") : texto));
  };
  if (g != GrupoTela::Caixa && g != GrupoTela::Balcao) {
    guardar();
    return;
  }
  if (CfBalcao.Texto(QStringLiteral("tipovenda")) != QStringLiteral("Balcão")) {
    guardar();
    return;
  }
  const QString r = MostrarMensagem(QStringLiteral("Se você alterar este campo o sistema recalculará todos os dados do "
                                                   "Pagamento vindas do Balcão. Confirma ?"),
                                    QStringLiteral("Atenção !!!"), QStringLiteral("?"));
  // Any answer other than "SIM" leaves both the field and tipovenda as they were.
  if (r != QLatin1String("SIM")) return;
  CfBalcao.DefinirValor(QStringLiteral("tipovenda"), QString());
  // The emptied tipovenda is saved by itself and the row is put back in edit, so the value stored
  // next belongs to a new edit.
  CfBalcao.Gravar();
  CfBalcao.Editar();
  guardar();
}

// --- instalments ---------------------------------------------------------------------

void TCaixaDb::instalarRegrasParcelas() {
  PagarTmp.RegraTexto[QStringLiteral("datapagamento")] = [this](const QString& texto) {
    // Erasing the payment date also undoes the amount paid: valorreal goes to zero together with
    // the date.
    if (DataVaziaMascara(texto)) {
      PagarTmp.DefinirValor(QStringLiteral("datapagamento"), QVariant(QMetaType(QMetaType::QDate)));
      PagarTmp.DefinirValor(QStringLiteral("valorreal"), 0.0);
      return;
    }
    PagarTmp.DefinirValor(QStringLiteral("datapagamento"), RotinasData::TextoParaData(texto));
  };
  PagarTmp.AntesGravar = [this] { return PagarTmpBeforePost(); };
}

// Returns false to stop an instalment from being saved when it falls due later than its payment
// form allows. Cash ("DINHEIRO") is not limited, and a form not found in formapag passes too,
// since there is no limit to compare with.
bool TCaixaDb::PagarTmpBeforePost() {
  const QString forma = PagarTmp.Texto(QStringLiteral("formapagamento"));
  if (forma == QLatin1String("DINHEIRO")) return true;
  // The form is looked up where the register reads its payment forms.
  TConsulta busca(FormaPag.Connection ? FormaPag.Connection : &m_proceda.ConexaoFormas());
  if (!m_proceda.LocalizarUnico(busca, QStringLiteral("formapag"), QStringLiteral("descricao"), forma) || busca.Eof())
    return true;
  const int maxDias = int(busca.FieldByName(QStringLiteral("maxdias")).AsInteger());
  const QVariant v = PagarTmp.Campo(QStringLiteral("datavencimento"));
  // The due date may be held as a date or as text, depending on how the field was filled; both are
  // brought to a QDate before the comparison.
  const QDate vencimento =
      v.typeId() == QMetaType::QDate ? v.toDate() : RotinasData::TextoParaData(v.toString());
  // The days are counted against the machine's current date, so its clock decides whether an
  // instalment passes.
  if (!VencimentoAlemDoLimite(forma, maxDias, vencimento, QDate::currentDate())) return true;
  MostrarMensagem(QStringLiteral("A quantidade de Dias pra Receber esta maior que a Definida na Forma de Pagamento [ ") +
                      busca.FieldByName(QStringLiteral("descricao")).AsString() + QLatin1Char('=') +
                      QString::number(maxDias) + QStringLiteral(" dia(s) ] Impossível Continuar !!!"),
                  QStringLiteral("Atenção !!!"), QStringLiteral("OK"));
  return false;
}

// --- serial numbers --------------------------------------------------------------------

void TCaixaDb::instalarRegrasSeriais() {
  SerialTmp.DepoisGravar = [this] {
    if (RecalculaSerial) RecalculaSerial();
  };
  // This copies the function just assigned, so deleting a serial number recalculates as saving
  // does. Assigning DepoisGravar again later would not change DepoisExcluir.
  SerialTmp.DepoisExcluir = SerialTmp.DepoisGravar;
  SerialTmp.AntesExcluir = [this] { return SerialTmpBeforeDelete(); };
}

// Before a serial number leaves the sale, puts it back in the serie table if it is only in
// seriecp. Each return gives true: this step repairs data and does not decide whether the row may
// go.
bool TCaixaDb::SerialTmpBeforeDelete() {
  if (m_grupo == GrupoTela::Expedicao) return true;
  const QString empresa = m_proceda.EmpresaPadrao.Text;
  const QString serial = SerialTmp.Texto(QStringLiteral("codigofornecedor"));
  try {
    TConsulta q(&m_proceda.VarnelRede);
    q.SetSQL(QStringLiteral("select recno from serie where empresa=:e and codigobarra=:s limit 0,1"));
    q.ParamByName(QStringLiteral("e")) = empresa;
    q.ParamByName(QStringLiteral("s")) = serial;
    q.Open();
    // The serial number is still in serie, so inserting it again would duplicate it.
    if (!q.Eof()) return true;
    q.SetSQL(QStringLiteral("select recno,numero from seriecp where empresa=:e and codigobarra=:s limit 0,1"));
    q.ParamByName(QStringLiteral("e")) = empresa;
    q.ParamByName(QStringLiteral("s")) = serial;
    q.Open();
    // Found in neither table, it has no numero to restore, and the row is simply deleted.
    if (q.Eof()) return true;
    ExecutaSql(QStringLiteral("insert into serie (empresa,codigobarra,codigo,numero) values (") + TextoSql(empresa) +
                   QLatin1Char(',') + TextoSql(serial) + QLatin1Char(',') +
                   TextoSql(SerialTmp.Texto(QStringLiteral("codigo"))) + QLatin1Char(',') +
                   TextoSql(q.FieldByName(QStringLiteral("numero")).AsString()) + QLatin1Char(')'),
               &m_proceda.VarnelRede, false, true);
  } catch (const ErroBanco& e) {
    // A database failure is logged and the deletion still goes on.
    m_proceda.RegistraLog(QStringLiteral("Executa Sql Rede"), e.Mensagem);
  }
  return true;
}

// --- movement rows ------------------------------------------------------------------------

void TCaixaDb::instalarRegrasMovimento() {
  // Completes a sale row just before it is saved: a number when it has none, and a placa when that
  // is blank. A screen of group Nenhum saves the row as it is.
  VendaX.AntesGravar = [this] {
    const GrupoTela g = m_grupo;
    if (g == GrupoTela::Nenhum) return true;
    const QString tipo = VendaX.Texto(QStringLiteral("tipo"));
    // A row that already has a number keeps it, so saving the same sale twice does not use up a
    // second one.
    if (VendaX.Texto(QStringLiteral("numero")).trimmed().isEmpty()) {
      struct Numeracao {
        const char *Tipo, *Especie, *Tabela;
        bool UltimaVenda;
      };
      // For each tipo: the kind and the table passed to ProximoNumero, and whether the number also
      // goes to LastBuy. Tipo "3" asks for a "DAV" number of "Os" and sets LastBuy; tipo "7" asks
      // for "DV" of "Venda" and does not. A tipo outside the list gets no number.
      static const Numeracao kNumeracao[] = {{"7", "DV", "Venda", false}, {"E", "EX", "Venda", false},
                                             {"1", "VN", "Venda", true},  {"0", "OS", "Os", true},
                                             {"3", "DAV", "Os", true}};
      for (const Numeracao& n : kNumeracao) {
        if (tipo != QLatin1String(n.Tipo)) continue;
        // The Expedicao screen numbers only tipo "E"; its other rows keep an empty number.
        if (g == GrupoTela::Expedicao && tipo != QLatin1String("E")) break;
        const QString numero = m_proceda.ProximoNumero(VendaX.Texto(QStringLiteral("empresa")),
                                                       QString::fromUtf8(n.Especie), QString::fromUtf8(n.Tabela));
        VendaX.DefinirValor(QStringLiteral("numero"), numero);
        if (n.UltimaVenda) m_proceda.LastBuy.Text = numero;
      }
    }
    // This has to follow the numbering, because a blank placa takes the number just given.
    if (g != GrupoTela::Expedicao && tipo != QLatin1String("3") && VendaX.Texto(QStringLiteral("placa")).trimmed().isEmpty())
      VendaX.DefinirValor(QStringLiteral("placa"), VendaX.Texto(QStringLiteral("numero")));
    return true;
  };
  VendaDetX.AntesGravar = [this] {
    // The total is worked out again at each save from quantity, price, discount and increase, so a
    // value written to total by other code is replaced. The rounding method and the presence of a
    // fiscal printer both enter the calculation.
    const double q = VendaDetX.Numero(QStringLiteral("qtde")), p = VendaDetX.Numero(QStringLiteral("precovenda")),
                 d = VendaDetX.Numero(QStringLiteral("vldesconto")), a = VendaDetX.Numero(QStringLiteral("vlacrescimo"));
    VendaDetX.DefinirValor(QStringLiteral("total"),
                           TotalLinhaMovimento(q, p, d, a, MetodoAproximacao == QLatin1String("T"),
                                               !ImpressoraFiscal.isEmpty()));
    return true;
  };
  // A movement line leaves only with its stock given back.
  VendaDetX.AntesExcluir = [this] { return EstornaItemEstoque && EstornaItemEstoque(VendaDetX.Recno()); };
}

// Stores the typed date, or reports it and empties the column with a null date. It takes the
// user's name from the global FormProceda and copes with that being null, leaving the name out of
// the message.
void TCaixaDb::DataValida(TRegistroEditavel& r, const QString& campo, const QString& texto) {
  const QDate d = RotinasData::TextoParaData(texto);
  if (d.isValid()) {
    r.DefinirValor(campo, d);
    return;
  }
  MostrarMensagem((FormProceda ? FormProceda->ApelidoUsuario.Text : QString()) + QStringLiteral(", data invalida !!!"),
                  QStringLiteral("Alerta"), QStringLiteral("ERRO"));
  r.DefinirValor(campo, QVariant(QMetaType(QMetaType::QDate)));
}

// Stores the number typed, with a blank text counted as zero. Unlike the item rules it does not
// test for negative values.
void TCaixaDb::Zerar(TRegistroEditavel& r, const QString& campo, const QString& texto) {
  r.DefinirValor(campo, RotinasNumero::TextoParaValor(texto.trimmed().isEmpty() ? QStringLiteral("0,00") : texto));
}

void TCaixaDb::FecharConsultas() {
  for (TRegistroEditavel* r : {&ItBalcao, &CfBalcao, &PagarTmp, &SerialTmp, &VendaX, &VendaDetX}) {
    // A pending edit is dropped before closing, so a half-typed row is not saved.
    if (r->Editando()) r->Cancelar();
    r->Fechar();
  }
  // Queries outside this list, such as FimDia, Sangria and the others after them in the
  // constructor's list, are left as they are.
  for (TConsulta* q : {&FormaPag, &Tributo, &Conta, &FPagar, &Empresa, &Cliente, &Vendedor, &Unidade, &RecPag,
                       &Estoque, &EstoqueImagem, &Detalhe, &OrDet, &Serie, &Kit, &Grupo, &SubGrupo, &Dolar, &Caixa,
                       &Transito, &ItTrans, &Apurado, &ApuradoDet, &Tanque, &Estado})
    q->Close();
  m_proceda.QueryRede.Close();
}

// --- what an item reads of the terminal's tables ---------------------------------

QString TCaixaDb::SqlNoCupom(bool daEmpresa) {
  // Builds the quantity of product :c on the sale as goods sold minus goods returned. With rows of
  // 5 sold, 2 marked "E" and 1 of tipo "D", the result is 5 - 1 = 4. The company :e and the
  // excluded row :x narrow the sold part only. NoCupomDasLinhas does the same sum in memory, so
  // the two must change together.
  return QStringLiteral("(select coalesce(sum(case when coalesce(tipo,'')<>'D' and coalesce(imprimiu,'')<>'E' and ") +
         (daEmpresa ? QStringLiteral("coalesce(empresa,'')=:e and ") : QString()) +
         QStringLiteral("recno<>:x then qtde else 0 end),0) - coalesce(sum(case when tipo='D' then qtde else 0 end),0) "
                        "from itbalcao where codigo=:c)");
}

namespace {

// Two texts as the server compares the item columns: case and trailing
// blanks aside.
bool iguaisNaTabela(QString a, QString b) {
  while (a.endsWith(QLatin1Char(' '))) a.chop(1);
  while (b.endsWith(QLatin1Char(' '))) b.chop(1);
  // Only trailing blanks are ignored: " A" and "A" remain different.
  return a.compare(b, Qt::CaseInsensitive) == 0;
}

}  // namespace

// Gives the recno column of the last row held, or 0 without rows. RecNo() and SetRecNo() are
// something else, the position in the result; it is saved and restored because the rest of the
// class reads the item at the current row.
qint64 TCaixaDb::ultimoDasLinhas() {
  TConsulta& itens = ItBalcao.Consulta;
  if (!itens.Active() || itens.IsEmpty()) return 0;
  const int atual = itens.RecNo();
  itens.Last();
  const qint64 ultimo = itens.FieldByName(QStringLiteral("recno")).AsInteger();
  itens.SetRecNo(atual);
  return ultimo;
}

namespace {

// A text as the server compares the item columns, as a key: trailing
// blanks aside, case folded.
QString chaveNaTabela(QString t) {
  while (t.endsWith(QLatin1Char(' '))) t.chop(1);
  // "Ab1 " and "AB1" both become "ab1". The rules must stay equal to those of iguaisNaTabela,
  // since the summed and the row-by-row paths have to agree on which rows match.
  return t.toCaseFolded();
}

// The columns of the item rows a quantity on the sale reads.
struct ColunasNoCupom {
  // An index of -1 means that the query has no such column.
  int Codigo = -1, Tipo = -1, Imprimiu = -1, Empresa = -1, Recno = -1, Qtde = -1;
  // Each name compared in place, whatever its case: the rows' sixty names
  // are not copied in lower case at every item.
  explicit ColunasNoCupom(const TConsulta& q) {
    const std::pair<int*, QLatin1String> procuradas[] = {
        {&Codigo, QLatin1String("codigo")},   {&Tipo, QLatin1String("tipo")},   {&Imprimiu, QLatin1String("imprimiu")},
        {&Empresa, QLatin1String("empresa")}, {&Recno, QLatin1String("recno")}, {&Qtde, QLatin1String("qtde")}};
    for (int i = 0; i < q.FieldCount(); ++i)
      for (const auto& [coluna, nome] : procuradas)
        if (MesmoNomeSql(q.FieldInfo(i).Nome, nome)) *coluna = i;
  }
  // Code and quantity are indispensable. Without the others a row still counts: it reads as not
  // returned, not removed, of an empty company, and cannot be excluded by recno.
  bool Lidas() const { return Codigo >= 0 && Qtde >= 0; }
};

// A column of the current row as the statement's coalesce takes it: a null
// one, or none, as empty.
QString textoNoCupom(const TConsulta& q, int coluna) { return coluna < 0 ? QString() : q.Fields(coluna).AsString(); }

// What the current row is to a quantity on the sale: goods taken back, a
// line removed from the sale, or goods sold.
enum class ParteNoCupom { Devolvida, Fora, Vendida };
// Returned goods are tested first, so a row with tipo "D" counts as returned even when imprimiu is
// "E", as in SqlNoCupom.
ParteNoCupom parteNoCupom(const TConsulta& q, const ColunasNoCupom& c) {
  if (c.Tipo >= 0 && !q.Fields(c.Tipo).IsNull() && iguaisNaTabela(textoNoCupom(q, c.Tipo), QStringLiteral("D")))
    return ParteNoCupom::Devolvida;
  if (iguaisNaTabela(textoNoCupom(q, c.Imprimiu), QStringLiteral("E"))) return ParteNoCupom::Fora;
  return ParteNoCupom::Vendida;
}

}  // namespace

// Keeps the quantities summed by product code, and brings them up to date only when the rows have
// changed. ItBalcao.Geracao() tells whether they did; if so, the changes are applied one by one
// where possible and otherwise everything is summed again. The reference returned is to the member
// itself, which the next call may alter.
const TCaixaDb::TQuantidadesDasLinhas& TCaixaDb::quantidadesDasLinhas() {
  TConsulta& q = ItBalcao.Consulta;
  TQuantidadesDasLinhas& s = m_quantidades;
  const quint64 geracao = ItBalcao.Geracao();
  if (s.Geracao == geracao) return s;
  const ColunasNoCupom c(q);
  using Linha = TQuantidadesDasLinhas::DaLinha;
  // The current row's share.
  const auto daLinha = [&] {
    // The share holds all that a row contributes: code, company, part and quantity. Changes to
    // other columns, such as the price, therefore leave the sums valid.
    return Linha{chaveNaTabela(textoNoCupom(q, c.Codigo)), chaveNaTabela(textoNoCupom(q, c.Empresa)),
                 int(parteNoCupom(q, c)), q.Fields(c.Qtde).AsFloat()};
  };
  // A share added, in the order the rows are summed.
  const auto somar = [&](const Linha& l) {
    TQuantidadesDasLinhas::DoCodigo& d = s.PorCodigo[l.Codigo];
    switch (ParteNoCupom(l.Parte)) {
      // Returned goods are not split by company, which matches the statement in SqlNoCupom.
      case ParteNoCupom::Devolvida: d.Devolvido += l.Qtde; break;
      case ParteNoCupom::Fora: break;
      case ParteNoCupom::Vendida:
        d.Vendido += l.Qtde;
        d.VendidoNaEmpresa[l.Empresa] += l.Qtde;
        break;
    }
    // Removed rows are recorded too, although they add nothing: Linhas[i] has to stand for row i +
    // 1.
    s.Linhas.push_back(l);
  };
  const int atual = q.RecNo();
  // The changes since the rows summed, when each is a row added at the end
  // or a row whose share is still the one summed (the rows' final values:
  // an added row is summed as it now stands, an earlier row compared so).
  const auto soAsMudadas = [&] {
    using Tipo = TRegistroEditavel::TMudanca::TTipo;
    // Generation 0 means that nothing was summed yet, so there is no base to apply changes to.
    const auto mudancas = s.Geracao != 0 && c.Lidas() ? ItBalcao.MudancasDesde(s.Geracao) : std::nullopt;
    if (!mudancas) return false;
    for (const auto& m : *mudancas) {
      const int quantas = int(s.Linhas.size());
      // With 3 rows summed, an insertion at row 4 is added to the sums; one at row 2 would shift
      // the later rows and forces a new sum.
      if (m.Tipo == Tipo::Insercao && m.Linha == quantas + 1 && m.Linha <= q.RecordCount()) {
        q.SetRecNo(m.Linha);
        somar(daLinha());
      } else if (m.Tipo == Tipo::Edicao && m.Linha >= 1 && m.Linha <= quantas) {
        q.SetRecNo(m.Linha);
        // An edited row may stay only if its share is unchanged; a new quantity or code sends
        // everything to a new sum.
        if (!(daLinha() == s.Linhas[size_t(m.Linha - 1)])) return false;
      } else {
        return false;
      }
    }
    // A last check: the number of shares must equal the number of rows, or something changed that
    // the list did not tell.
    return int(s.Linhas.size()) == q.RecordCount();
  };
  if (!soAsMudadas()) {
    // The attempt above may have added some rows before it gave up, so the sums are emptied before
    // the full pass.
    s.PorCodigo.clear();
    s.Linhas.clear();
    if (q.Active() && c.Lidas())
      for (q.First(); !q.Eof(); q.Next()) somar(daLinha());
  }
  // Both routes move the cursor; it goes back to the row it was on.
  q.SetRecNo(atual);
  s.Geracao = geracao;
  return s;
}

// Quantity of a product on the sale, from the rows in memory. With 5 sold in company 1, 3 in
// company 2 and 1 returned, company 1 gives 5 - 1 = 4 and no company gives 8 - 1 = 7. A row whose
// recno equals excluido is left out of the goods sold.
double TCaixaDb::NoCupomDasLinhas(const QString& codigo, const std::optional<QString>& empresa, qint64 excluido) {
  TConsulta& q = ItBalcao.Consulta;
  if (!q.Active() || q.IsEmpty()) return 0;
  // The sums kept by code answer for the rows as saved; a row being edited
  // (its new values in the rows held) or a row left out is summed here.
  if (excluido == 0 && !ItBalcao.Editando()) {
    const TQuantidadesDasLinhas& s = quantidadesDasLinhas();
    const auto d = s.PorCodigo.constFind(chaveNaTabela(codigo));
    // No row carries this code.
    if (d == s.PorCodigo.constEnd()) return 0;
    const double vendido = empresa ? d->VendidoNaEmpresa.value(chaveNaTabela(*empresa)) : d->Vendido;
    return vendido - d->Devolvido;
  }
  const ColunasNoCupom c(q);
  if (!c.Lidas()) return 0;
  double vendido = 0, devolvido = 0;
  const int atual = q.RecNo();
  for (q.First(); !q.Eof(); q.Next()) {
    if (!iguaisNaTabela(textoNoCupom(q, c.Codigo), codigo)) continue;
    const double qtde = q.Fields(c.Qtde).AsFloat();
    const ParteNoCupom parte = parteNoCupom(q, c);
    if (parte == ParteNoCupom::Devolvida) devolvido += qtde;
    // Returned and removed rows stop here, so the company and exclusion tests below touch goods
    // sold only.
    if (parte != ParteNoCupom::Vendida) continue;
    if (empresa && !iguaisNaTabela(textoNoCupom(q, c.Empresa), *empresa)) continue;
    if (c.Recno >= 0 && q.Fields(c.Recno).AsInteger() == excluido) continue;
    vendido += qtde;
  }
  q.SetRecNo(atual);
  return vendido - devolvido;
}

// Collects what a new item needs: the quantity already on the sale, the row count, the last recno
// and the tax data of its code. When the tax code was read earlier in the sale and the rows in
// memory can stand for the table, no query is made; otherwise a single statement brings
// everything.
TCaixaDb::TLidoDoItem TCaixaDb::LerLidoDoItem(const QString& codigo, const std::optional<QString>& empresa,
                                              const QString& tributaria) {
  TLidoDoItem l;
  l.Codigo = codigo;
  l.Empresa = empresa;
  const auto sabido = LidoDaVenda.Tributos.find(tributaria);
  if (sabido != LidoDaVenda.Tributos.end() && ItBalcao.ConferirNaInsercao && ItBalcao.LinhasDaTabela() &&
      !ItBalcao.Editando()) {
    // The rows held are the table's as the last insert found it; should
    // another route have changed it since, the next insert finds out.
    l.NoCupom = NoCupomDasLinhas(codigo, empresa, 0);
    l.Linhas = ItBalcao.Quantidade();
    l.Ultimo = ultimoDasLinhas();
    l.TributoAchou = sabido->second.Achou;
    l.Icms = sabido->second.Icms;
    l.Reducao = sabido->second.Reducao;
    l.CodigoFiscal = sabido->second.CodigoFiscal;
    l.Lido = l.DasLinhas = true;
    // Lets the sittrib check accept this code once without searching tributo again.
    if (l.TributoAchou) SituacaoLida = tributaria;
    return l;
  }
  try {
    TConsulta q(&m_proceda.VarnelLocal);
    // The one-row select joined on 1=1 guarantees a result row even when the tax code does not
    // exist; its columns then come null, and a null achou means not found.
    q.SetSQL(QStringLiteral("select ") + SqlNoCupom(empresa.has_value()) +
             QStringLiteral(",(select recno from itbalcao order by recno desc limit 0,1),t.icms,t.reducao,t.achou,"
                            "t.codigofiscal,(select count(*) from itbalcao) from (select 1) um left join (select "
                            "icms,reducao,1 as achou,codigofiscal from tributo where codigo=:t limit 0,1) t on 1=1"));
    if (empresa) q.ParamByName(QStringLiteral("e")) = *empresa;
    // With :x at 0, no row numbered from 1 is left out.
    q.ParamByName(QStringLiteral("x")) = 0;
    q.ParamByName(QStringLiteral("c")) = codigo;
    q.ParamByName(QStringLiteral("t")) = tributaria;
    q.Open();
    l.NoCupom = q.Fields(0).AsFloat();
    l.Ultimo = q.Fields(1).AsInteger();
    l.Icms = q.Fields(2).AsFloat();
    l.Reducao = q.Fields(3).AsFloat();
    l.TributoAchou = !q.Fields(4).IsNull();
    l.CodigoFiscal = q.Fields(5).AsString().trimmed();
    l.Linhas = q.Fields(6).AsInteger();
    l.Lido = true;
    // A tax code that was not found is remembered as well, so it is not searched for again at each
    // item.
    LidoDaVenda.Tributos[tributaria] = {l.TributoAchou, l.Icms, l.Reducao, l.CodigoFiscal};
  } catch (const ErroBanco& e) {
    m_proceda.RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
    // After a failure only the last recno is asked for separately; Lido is not set, so the rows
    // are not checked against values that were never read.
    l.Ultimo = UltimoValor(QStringLiteral("itbalcao"), QStringLiteral("local"));
  }
  // The count and last recno just read from the table are compared with the rows held.
  if (l.Lido) ItBalcao.ConferirLinhas(l.Linhas, l.Ultimo);
  if (l.TributoAchou) SituacaoLida = tributaria;
  return l;
}

// Checks an answer that LerLidoDoItem took from the rows in memory. Returns the new quantity when
// it had to be taken again, and nullopt when the first answer stands.
std::optional<double> TCaixaDb::NoCupomConferido(TLidoDoItem& lido) {
  if (!lido.DasLinhas) return std::nullopt;
  // Cleared before the query, so a second call for the same item returns at once, even after a
  // failure.
  lido.DasLinhas = false;
  try {
    TConsulta q(&m_proceda.VarnelLocal);
    q.SetSQL(QStringLiteral("select count(*),coalesce(max(recno),0) from itbalcao"));
    q.Open();
    // Only when ConferirLinhas returns true are the count, the last recno and the quantity taken
    // again below.
    if (!ItBalcao.ConferirLinhas(q.Fields(0).AsInteger(), q.Fields(1).AsInteger())) return std::nullopt;
  } catch (const ErroBanco& e) {
    m_proceda.RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
    return std::nullopt;
  }
  // The item about to be written follows the rows as they are now.
  lido.Linhas = ItBalcao.Quantidade();
  lido.Ultimo = ultimoDasLinhas();
  lido.NoCupom = NoCupomDasLinhas(lido.Codigo, lido.Empresa, 0);
  return lido.NoCupom;
}

// --- what the items of one sale read once ---------------------------------------

namespace {
// The line break keeps the two parts apart: company "1" with seller "12" and company "11" with
// seller "2" would otherwise give the same key.
QString chaveVendedor(const QString& empresa, const QString& vendedor) { return empresa + QLatin1Char('\n') + vendedor; }
}  // namespace

// Adds to the product query only the columns this sale has not read yet. The first item asks for
// the customer's price table and the seller's percentage; a later one with the same customer and
// seller asks just for the price in the known table, or for nothing if the customer has none.
// VincularDaVenda must then fill the parameters.
QString TCaixaDb::ColunasDaVenda(const QString& colunaCodigo, const QString& cliente, const QString& empresa,
                                 const QString& vendedor) const {
  QString c;
  if (LidoDaVenda.Cliente != cliente)
    c += QStringLiteral(",") + SubconsultaPrecoTabelaCliente(colunaCodigo) +
         QStringLiteral(" as preco_tabela_cliente,(select nullif(trim(cl.tabelapreco),'') from cliente cl where "
                        "cl.fantasia=:cliente_tabela limit 0,1) as tabela_cliente");
  else if (!LidoDaVenda.Tabela.isNull())
    c += QStringLiteral(",(select ep.preco from estoquepreco ep where ep.codigo=") + colunaCodigo +
         QStringLiteral(" and ep.TabelaCodigo=:tabela_cliente limit 0,1) as preco_tabela_cliente");
  // A seller matches by name or nickname, and the descending order puts a match by name first.
  if (LidoDaVenda.Vendedor != chaveVendedor(empresa, vendedor))
    c += QStringLiteral(",(select coalesce(v.percentual,0) from vendedor v where (v.empresa=:ep or v.empresa is null "
                        "or v.empresa='') and (v.nome=:vn or v.apelido=:vn) order by v.nome=:vn desc limit 0,1) "
                        "as percentual_vendedor");
  return c;
}

// All four values are set whatever columns were added, so the caller need not know which parts
// ColunasDaVenda chose.
void TCaixaDb::VincularDaVenda(TConsulta& q, const QString& cliente, const QString& empresa,
                               const QString& vendedor) const {
  q.ParamByName(QStringLiteral("cliente_tabela")) = cliente;
  q.ParamByName(QStringLiteral("tabela_cliente")) = LidoDaVenda.Tabela.toString();
  q.ParamByName(QStringLiteral("ep")) = empresa;
  q.ParamByName(QStringLiteral("vn")) = vendedor;
}

// Remembers for the next items what this product row brought. The presence of a column shows that
// it was asked for; a column left out keeps the value already remembered.
void TCaixaDb::GuardarDaVenda(const TConsulta& produto, const QString& cliente, const QString& empresa,
                              const QString& vendedor) {
  // Without a product row nothing was learned, so the next item asks again.
  if (!produto.Active() || produto.Eof()) return;
  if (const std::optional<TCampo> tabela = produto.FindField(QStringLiteral("tabela_cliente"))) {
    LidoDaVenda.Cliente = cliente;
    // A null here records that the customer has no price table, which makes ColunasDaVenda leave
    // the price column out from then on.
    LidoDaVenda.Tabela = tabela->IsNull() ? QVariant() : QVariant(tabela->AsString());
  }
  if (const std::optional<TCampo> percentual = produto.FindField(QStringLiteral("percentual_vendedor"))) {
    LidoDaVenda.Vendedor = chaveVendedor(empresa, vendedor);
    LidoDaVenda.Percentual = percentual->IsNull() ? QVariant() : QVariant(percentual->AsString());
  }
}

// A missing column and a null price both give nullopt, so a price of 0 in the table can still be
// told from no price.
std::optional<double> TCaixaDb::PrecoTabelaLido(const TConsulta& produto) {
  const std::optional<TCampo> preco = produto.FindField(QStringLiteral("preco_tabela_cliente"));
  if (!preco || preco->IsNull()) return std::nullopt;
  return preco->AsFloat();
}

// The percentage in the row comes first, then the one remembered for the same company and seller;
// for any other pair the result is a null QVariant, so an old seller's rate is not applied to a
// new one.
QVariant TCaixaDb::PercentualVendedor(const TConsulta& produto, const QString& empresa,
                                      const QString& vendedor) const {
  if (const std::optional<TCampo> percentual = produto.FindField(QStringLiteral("percentual_vendedor")))
    return percentual->IsNull() ? QVariant() : QVariant(percentual->AsString());
  return LidoDaVenda.Vendedor == chaveVendedor(empresa, vendedor) ? LidoDaVenda.Percentual : QVariant();
}
