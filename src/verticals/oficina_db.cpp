/*
 * Drives one workshop document: its header in `Os`, its lines in `OsDetalhe` and the receipts tied
 * to it in `RecPag`. Opening goes header first, since the lines, the receipts and the customer's
 * price level are looked up with values read from it. Edits pass through the text rules and field
 * checks the constructor installs, and `atribuir` can silence a field's check for a value the
 * program sets itself. Saving validates in `OSBeforePost`, writes inside `RepetirEscrita`, then
 * rereads the header before `AfterPost` uses it. Open receipts lock most changes unless
 * `ServicoAlterarComPag` is set.
 */
#include "verticals/oficina_db.h"

#include <QMap>

#include "shared/dados/configuracao.h"
#include "shared/escrita_rede.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"
#include "stock/dados/entrada_item_dados.h"
#include "stock/dados/itens_dados.h"
#include "stock/dados/rotinas_movimento.h"
#include "stock/regras/itens_movimento.h"
#include "stock/regras/linha_movimento.h"
#include "verticals/dados/oficina_dados.h"
#include "verticals/regras/cabecalho_os.h"
#include "verticals/regras/linha_os.h"
#include "verticals/regras/tela_oficina.h"
#include "shared/contador.h"
#include "shared/rotinas_data.h"

TOficinaDb* OficinaDb = nullptr;

namespace {
using AtalhosHub::hub;
using N = RotinasNumero;

// The date the documents carry: the hub's working date.
QDate oficinaHoje() {
  // The working date is kept as display text, so it is parsed at each call. Text that gives no
  // valid date, or a year of 1900 or earlier, falls back to the computer's date.
  const QDate d = RotinasData::TextoParaData(hub().DataDisplay.Text);
  return d.isValid() && d.year() > 1900 ? d : QDate::currentDate();
}

bool oficinaMultiEmpresa() { return hub().MultiEmpresa.Text == QStringLiteral("S"); }

// MariaDB column type numbers of dates and date-times.
bool oficinaColunaData(int tipo) { return tipo == 10 || tipo == 14; }
// Kept apart from the plain dates because `camposDaLinha` parses typed text for these columns with
// the time included.
bool oficinaColunaDataHora(int tipo) { return tipo == 7 || tipo == 12; }

}  // namespace

// Without the main window there is no hub to ask: the level reads as empty, and the setter below
// does nothing.
QString IFormOficina::PrecoCliente() const { return FormProceda ? hub().PrecoCliente.Text : QString(); }

void IFormOficina::DefinirPrecoCliente(const QString& nivel) {
  if (FormProceda) hub().PrecoCliente.Text = nivel;
}

// The constructor looks each query up here by the name it has just given it, so the keys must
// match those names exactly, case included.
QString TOficinaDb::Sql(const QString& dataset) {
  static const QMap<QString, QString> sql{
      {QStringLiteral("Os"), QStringLiteral("select * from os")},
      {QStringLiteral("OsDetalhe"), QStringLiteral("select * from osdet")},
      {QStringLiteral("RecPag"), QStringLiteral("select * from recpag")},
      {QStringLiteral("Veiculos"), QStringLiteral("select * from veiculos order by placa")},
      {QStringLiteral("Estoque"), QStringLiteral("select * from estoque")},
      {QStringLiteral("Cliente"), QStringLiteral("select * from cliente")},
      {QStringLiteral("Vendedorx"), QStringLiteral("select * from vendedor")},
      {QStringLiteral("Empresa"), QStringLiteral("select * from empresa order by descricao")},
      {QStringLiteral("Unidade"), QStringLiteral("select * from unidade")},
      {QStringLiteral("Naturezax"), QStringLiteral("select * from natureza order by codigo")},
      {QStringLiteral("Tributo"), QStringLiteral("select * from tributo")},
      // The workshop's logo is kept with the workshop's settings.
      {QStringLiteral("LogoVerso"), QStringLiteral("select LogomarcaOficina from configoficina")},
      {QStringLiteral("Detalhe"), QStringLiteral("select * from detalhe")},
      {QStringLiteral("ItCupom"), QStringLiteral("select * from itcupom")},
  };
  // An unknown name gives an empty text, not an error.
  return sql.value(dataset);
}

// The rules installed at the end capture `this`, so the object has to stay at the same address for
// as long as its datasets can call them.
TOficinaDb::TOficinaDb(IFormOficina& form)
    : Form(form),
      Os(&hub().VarnelRede, QStringLiteral("os")),
      OsDetalhe(&hub().VarnelRede, QStringLiteral("osdet")),
      Veiculos(&hub().VarnelRede, QStringLiteral("veiculos")) {
  // The third value picks the connection: `Detalhe` and `ItCupom` are on the hub's `Tmp`, the
  // others on the network connection.
  const struct {
    TConsulta* consulta;
    const char* nome;
    bool tmp;
  } consultas[] = {{&RecPag, "RecPag", false},     {&Estoque, "Estoque", false},     {&Cliente, "Cliente", false},
                   {&Vendedorx, "Vendedorx", false}, {&Empresa, "Empresa", false},     {&Unidade, "Unidade", false},
                   {&Naturezax, "Naturezax", false}, {&Tributo, "Tributo", false},     {&LogoVerso, "LogoVerso", false},
                   {&Detalhe, "Detalhe", true},      {&ItCupom, "ItCupom", true}};
  for (const auto& c : consultas) {
    // The name is set before the SQL because the lookup two steps below uses it.
    c.consulta->Name = QString::fromLatin1(c.nome);
    c.consulta->Connection = c.tmp ? &hub().Tmp : &hub().VarnelRede;
    c.consulta->SetSQL(Sql(c.consulta->Name));
  }
  instalarRegrasCabecalho();
  instalarRegrasLinhas();
}

// Builds captions from the hub's settings, so those must be loaded first. With the currency "R$"
// the captions become "R$ Custo", "R$", "Total R$" and "Valor R$". The country is compared trimmed
// and in upper case, so " Angola" also hides the IPI.
void TOficinaDb::CaixaDbCreate() {
  if (Variaveis) Variaveis->SistemaAtivo = QStringLiteral("Oficina");
  IpiVisivel = hub().GlobalPais.Text.trimmed().toUpper() != QStringLiteral("ANGOLA");
  const QString moeda = hub().Moeda.Text;
  RotuloCusto = moeda + QStringLiteral(" Custo");
  RotuloComissao = moeda;
  RotuloTotal = QStringLiteral("Total ") + moeda;
  RotuloValorPrevisto = RotuloValorReal = QStringLiteral("Valor ") + moeda;
  AcrescimoVisivel = hub().VersaoEspecial.Text != QStringLiteral("PAF");
}

// --- helpers -------------------------------------------------------------------

QString TOficinaDb::usuario() const { return hub().ApelidoUsuario.Text; }

bool TOficinaDb::ordemServico() const { return Os.Texto(QStringLiteral("tipo")) == RegrasOs::kTipoOrdemServico; }

// Needs an open, non-empty `RecPag`: a closed one counts as having no payments. `MontaDetalhe`
// must therefore have run for the current document before this answer means anything.
bool TOficinaDb::bloqueadoPorPagamentos() const {
  return RecPag.Active() && !RecPag.IsEmpty() && !ServicoAlterarComPag;
}

void TOficinaDb::avisarPagamentos() {
  MostrarMensagem(RegrasOs::MensagemPagamentos(usuario(), Os.Texto(QStringLiteral("numero"))), kAtencao,
                  QStringLiteral("ERRO"), 0, CorMensagem::Vermelho);
}

// The colour is packed with red in the lowest byte, then green, then blue: pure red gives 255 and
// pure blue 16711680. When no colour function is set, the invalid QColor has zero components and
// packs to 0.
bool TOficinaDb::liberar(const QString& titulo, const QString& direito, const QString& motivo) {
  const QColor c = Vizinhos().CorSolida ? Vizinhos().CorSolida() : QColor();
  return PedirLiberacao(titulo, direito, motivo, false, (c.blue() << 16) | (c.green() << 8) | c.red(), 0, QString());
}

// Only the answer "SIM" is a yes; any other result of the message counts as a no.
bool TOficinaDb::perguntar(const QString& texto, const QString& titulo) {
  return MostrarMensagem(texto, titulo, QStringLiteral("?"), 0, CorMensagem::Amarelo) == QStringLiteral("SIM");
}

// Returns false on purpose, so that a check can refuse and leave in one statement. The column is
// selected before the message and the grid gets the focus after it.
bool TOficinaDb::recusarNaGrade(const QString& texto, const QString& coluna, const QString& titulo, bool amarelo) {
  if (!coluna.isEmpty()) Form.SelecionarColuna(coluna);
  MostrarMensagem(texto, titulo.isEmpty() ? kAtencao : titulo, QStringLiteral("OK"), 0,
                  amarelo ? CorMensagem::Amarelo : CorMensagem::Vermelho);
  Form.FocarGrade();
  return false;
}

// Sets a field from code. With `verificar` false, the key "table.field" stays in
// `m_semVerificacao` during the assignment, and the check wrapped by `instalarRegrasCabecalho`
// finds it and passes. For the seller of a header the key is "os.vendedor".
bool TOficinaDb::atribuir(TRegistroEditavel& r, const QString& campo, const QVariant& valor, bool verificar) {
  // A row a rule has just cancelled is not put back in edit by a later assignment.
  if (!r.Editando()) return false;
  if (verificar) return r.DefinirValor(campo, valor);
  const QString chave = r.Tabela + QLatin1Char('.') + campo.toLower();
  // A rule may assign the same field again while its check is already off. Only the call that
  // added the key removes it, otherwise the inner call would turn the check back on too early for
  // the outer one.
  const bool jaDesligada = m_semVerificacao.contains(chave);
  m_semVerificacao.insert(chave);
  const bool ok = r.DefinirValor(campo, valor);
  if (!jaDesligada) m_semVerificacao.remove(chave);
  return ok;
}

// The level starts empty, so an unknown customer or a failed read clears the previous customer's
// level instead of leaving it in force. A failure is only logged, because this also runs in the
// middle of field checks.
void TOficinaDb::atualizarPrecoCliente() {
  QString nivel;
  try {
    if (const auto c = TEntradaItemDados(hub().VarnelRede).Cliente(Os.Texto(QStringLiteral("cliente")))) nivel = c->Preco;
  } catch (const ErroBanco& e) {
    hub().RegistraLog(QStringLiteral("Oficina"), e.Mensagem);
  }
  Form.DefinirPrecoCliente(nivel);
}

// A closed query, one at its end or a column that does not exist gives 0, so callers can calculate
// without testing first. `estoqueTexto` follows the same rule with an empty text.
double TOficinaDb::estoqueNumero(const QString& campo) const {
  if (!Estoque.Active() || Estoque.Eof()) return 0;
  const auto f = Estoque.FindField(campo);
  return f ? f->AsFloat() : 0;
}

QString TOficinaDb::estoqueTexto(const QString& campo) const {
  if (!Estoque.Active() || Estoque.Eof()) return {};
  const auto f = Estoque.FindField(campo);
  return f ? f->AsString() : QString();
}

// Gives the columns a save has to write. A new row yields its non-null values; an existing one
// yields only what differs from the row in `r.Consulta`, which must still stand on the record
// being edited.
std::vector<std::pair<QString, QVariant>> TOficinaDb::camposDaLinha(const TRegistroEditavel& r) const {
  std::vector<std::pair<QString, QVariant>> campos;
  const TConsulta& q = r.Consulta;
  for (const QString& nome : q.FieldNames()) {
    const QString n = nome.toLower();
    // The record number identifies the row and is never written as data.
    if (n == QLatin1String("recno")) continue;
    const std::optional<TCampo> campo = q.FindField(nome);
    const TCampoInfo* info = campo ? campo->Info() : nullptr;
    QVariant v = r.Campo(n);
    // What a field took as typed goes to the server as its column's type.
    if (info && v.isValid() && !v.isNull() && v.typeId() == QMetaType::QString) {
      // Typed text is converted by column type. Blank text in a numeric column, or text that does
      // not parse as a date in a date column, becomes null. Text columns keep the value untrimmed,
      // since only this copy is trimmed.
      const QString t = v.toString().trimmed();
      if (info->Numerico || info->Decimais > 0) {
        v = t.isEmpty() ? QVariant() : QVariant(r.Numero(n));
      } else if (oficinaColunaData(info->Tipo)) {
        const auto d = RegrasOs::DataDigitada(t);
        v = d ? QVariant(*d) : QVariant();
      } else if (oficinaColunaDataHora(info->Tipo)) {
        const auto d = RegrasOs::DataHoraDigitada(t);
        v = d ? QVariant(*d) : QVariant();
      }
    }
    const bool nulo = !v.isValid() || v.isNull();
    // Null columns of a new row are left out of the insert instead of being sent as null.
    if (r.Novo()) {
      if (!nulo) campos.emplace_back(n, v);
      continue;
    }
    // When the query has no current row, the earlier value counts as null, and then every non-null
    // value is taken as changed.
    const QVariant antes = (q.Active() && !q.Eof() && campo) ? campo->Value() : QVariant();
    const bool antesNulo = !antes.isValid() || antes.isNull();
    // Nullness is compared first, because clearing a field is a change too. A value of 10 left at
    // 10 is skipped, 10 changed to 12 is sent as 12, and 10 cleared is sent as an empty variant.
    if (nulo != antesNulo || (!nulo && v != antes)) campos.emplace_back(n, nulo ? QVariant() : v);
  }
  return campos;
}

// A failed read is shown and not passed on, so callers carry on with whatever `Os` then holds.
void TOficinaDb::abrirCabecalho(const QString& empresa, const QString& numero) {
  try {
    Os.Abrir(TOficinaDados::SqlCabecalho(empresa, numero));
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, kAtencao, QStringLiteral("ERRO"));
  }
}

// --- the document --------------------------------------------------------------------

void TOficinaDb::CarregarDocumento(const QString& empresa, const QString& numero) {
  // A release for overdue debts holds for one document only. `AbrirDocumento` does not touch it,
  // so rereading the same document through that method keeps the release.
  PendenciaLiberada = false;
  AbrirDocumento(empresa, numero);
}

// The header must come first: both following steps take the company, number or customer from `Os`.
void TOficinaDb::AbrirDocumento(const QString& empresa, const QString& numero) {
  abrirCabecalho(empresa, numero);
  MontaDetalhe(0, QStringLiteral("recno"));
  atualizarPrecoCliente();
}

// Reads the lines and then the receipts of the header now in `Os`. Each read has its own error
// handling, so a failure in one does not prevent the other, and the form is notified after each in
// either case.
void TOficinaDb::MontaDetalhe(int colunaOrdem, const QString& ordem) {
  const QString empresa = Os.Texto(QStringLiteral("empresa")), numero = Os.Texto(QStringLiteral("numero"));
  try {
    OsDetalhe.Abrir(TOficinaDados::SqlLinhas(empresa, numero, Os.Texto(QStringLiteral("maquina")), ordem));
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, kAtencao, QStringLiteral("ERRO"));
  }
  Form.ItensMontados(colunaOrdem);
  try {
    // The read also returns the name of the table the receipts came from. `ExcluirDocumento`
    // deletes from that table, so the name and the rows in `RecPag` must be changed together.
    TabelaRecPag = TOficinaDados(hub().VarnelRede)
                       .AbrirRecebimentos(RecPag, empresa, Os.Texto(QStringLiteral("cliente")), Form.NumeroMostrado(),
                                          Os.Texto(QStringLiteral("nf")));
  } catch (const ErroBanco& e) {
    // Name and query are dropped together, so that a later removal cannot pair old rows with a
    // table name or the reverse.
    TabelaRecPag.clear();
    RecPag.Close();
    hub().RegistraLog(QStringLiteral("Oficina"), e.Mensagem);
  }
  Form.RecebimentosMontados();
}

double TOficinaDb::totalizar(TRotinasMovimento& rotinas, const QString& empresa, const QString& numero,
                             double desconto, double acrescimo) {
  return TEscritaOficina(rotinas).Totalizar(empresa, numero, desconto, acrescimo, oficinaMultiEmpresa());
}

// Takes the discount and surcharge from the header in `Os`, while `totalizar` is given them by its
// caller because they may be new values not stored yet.
void TOficinaDb::totalizarLinha(TEscritaOficina& escrita, const QString& empresa, const QString& numero,
                                double variacao) {
  escrita.TotalizarLinha(empresa, numero, variacao, Os.Numero(QStringLiteral("descontototal")),
                         Os.Numero(QStringLiteral("acrescimototal")), oficinaMultiEmpresa());
}

// Writes the document's totals with the given discount and surcharge, both as text. The result
// tells whether the write succeeded; the reread that follows shows its own errors and does not
// change the result.
bool TOficinaDb::TotalizaOrdemServico(const QString& empresa, const QString& numero, const QString& descontoTotal,
                                      const QString& acrescimoTotal) {
  bool ok = true;
  try {
    RepetirEscrita([&](EscritaRede& escrita) {
      TRotinasMovimento rotinas(escrita, oficinaHoje(), hub().NumeroCaixa.Text);
      totalizar(rotinas, empresa, numero, N::TextoParaValor(descontoTotal), N::TextoParaValor(acrescimoTotal));
    });
  } catch (const ErroBanco& e) {
    MostrarMensagem(usuario() + QStringLiteral(", não foi possível gravar o total do documento: ") + e.Mensagem, kAtencao,
                    QStringLiteral("ERRO"));
    ok = false;
  }
  // Done after a failure as well, so the header shows what is stored and not the refused value.
  // Cancelling first means that other header changes not saved yet are dropped.
  Os.Cancelar();
  abrirCabecalho(empresa, numero);
  return ok;
}

// Applies a discount on the whole document. Locked documents and negative values are refused. Zero
// removes the discount and needs neither items nor a release, so it skips the reads below.
bool TOficinaDb::OSDescontoTotalSetText(const QString& texto) {
  if (bloqueadoPorPagamentos()) {
    avisarPagamentos();
    return false;
  }
  const double desconto = N::TextoParaValor(texto);
  if (desconto < 0) return false;
  // Copies are taken now because `TotalizaOrdemServico` cancels and reopens `Os`.
  const QString empresa = Os.Texto(QStringLiteral("empresa")), numero = Os.Texto(QStringLiteral("numero"));
  if (desconto > 0) {
    TOficinaDados::Somas somas;
    try {
      somas = TOficinaDados(hub().VarnelRede).SomasDoDocumento(empresa, numero);
    } catch (const ErroBanco& e) {
      MostrarMensagem(e.Mensagem, kAtencao, QStringLiteral("ERRO"));
      return false;
    }
    // The limit is a percentage while the user types an amount, so the amount is converted using
    // the sums of the lines. No result means there is nothing to spread the discount over.
    const std::optional<double> percentual = RegrasOs::PercentualDoDescontoTotal(desconto, somas.VlDesconto, somas.Total);
    if (!percentual) {
      MostrarMensagem(usuario() + QStringLiteral(", o documento não tem ítens para receber desconto !!!"), kAtencao,
                      QStringLiteral("OK"), 0, CorMensagem::Amarelo);
      return false;
    }
    // Above the configured maximum the message only announces the limit; what decides is the
    // release requested after it. Refusing it leaves before anything is written.
    if (RegrasLinha::PedeLiberacaoDesconto(DescontoMaximo, *percentual)) {
      MostrarMensagem(usuario() + QStringLiteral(" desconto superior ao máximo permitido na configuração que é de (") +
                          N::TextoAgrupado(DescontoMaximo, 2, 15) +
                          QStringLiteral(" %). Será necessário entrar com a Senha do Supervisor ou desistir da "
                                         "Operação. Tecle (Enter) !!!"),
                      QStringLiteral("Liberação de Desconto !!!"), QStringLiteral("OK"), 0, CorMensagem::Amarelo);
      if (!liberar(QStringLiteral("Liberação de Desconto"), QStringLiteral("oficinaliberadesconto"),
                   QStringLiteral("Liberada desconto superior ao configurado para cliente(a) ") +
                       Os.Texto(QStringLiteral("cliente")) + QStringLiteral(" Número:") + numero +
                       QStringLiteral(" Desconto de ") + N::TextoAgrupado(*percentual, 2, 15)))
        return false;
    }
  }
  // The surcharge stored in the header is passed along unchanged, because the totals are always
  // written from both values.
  const bool ok = TotalizaOrdemServico(empresa, numero, N::TextoGeral(desconto),
                                       N::TextoGeral(Os.Numero(QStringLiteral("acrescimototal"))));
  Form.FocarGrade();
  return ok;
}

// The counterpart of the discount, without limit or release. A negative amount is told to the user
// and the focus goes back to the field. The current discount is passed on so that it survives the
// new total.
bool TOficinaDb::OsacrescimototalSetText(const QString& texto) {
  if (bloqueadoPorPagamentos()) {
    avisarPagamentos();
    return false;
  }
  const double acrescimo = N::TextoParaValor(texto);
  if (acrescimo < 0) {
    MostrarMensagem(usuario() + QStringLiteral(" não são permitidos valores negativos !!!"), QStringLiteral("Atenção !!!"),
                    QStringLiteral("OK"), 0, CorMensagem::Amarelo);
    Form.Focar(QStringLiteral("DbAcrescimoTotal"));
    return false;
  }
  return TotalizaOrdemServico(Os.Texto(QStringLiteral("empresa")), Os.Texto(QStringLiteral("numero")),
                              N::TextoGeral(Os.Numero(QStringLiteral("descontototal"))), N::TextoGeral(acrescimo));
}

// True while the dataset is empty and the form still offers its include action.
bool TOficinaDb::AborteInclusao(const TRegistroEditavel& dataset) const {
  return dataset.Vazio() && Form.IncluirUsavel();
}

// --- header rules ----------------------------------------------------------------------

void TOficinaDb::instalarRegrasCabecalho() {
  // Wraps a check so that `atribuir` can switch it off. The key here keeps the field name as
  // given, while `atribuir` lowers it, so the names installed below must be in lower case or the
  // two never match.
  const auto verificar = [this](TRegistroEditavel& r, const QString& campo, std::function<bool()> regra) {
    const QString chave = r.Tabela + QLatin1Char('.') + campo;
    r.Verificacao[campo] = [this, chave, regra] { return m_semVerificacao.contains(chave) || regra(); };
  };
  // The hooks run in the order of an edit: defaults after an insert, rights and payments before a
  // change, then the check of each field.
  Os.DepoisInserir = [this] { OSAfterInsert(); };
  Os.AntesEditar = [this] { return OsBeforeEdit(); };
  for (const char* campo : {"data", "cliente", "descontototal", "nf", "observacao", "vlcomissao", "previsaoservico",
                            "defeitoreclamado", "tiposervico", "acrescimototal"})
    verificar(Os, QString::fromLatin1(campo), [this] { return NaoPodeAlterar(); });
  verificar(Os, QStringLiteral("placa"), [this] { return OsPLACAValidate(); });
  verificar(Os, QStringLiteral("vendedor"), [this] { return OSVendedorValidate(); });
  verificar(Os, QStringLiteral("comissao"), [this] { return OSComissaoValidate(); });
  // The text rules receive what was typed and store the parsed value themselves. The one for
  // `cliente` only shows a message and stores nothing, so a customer is set from code, not by
  // typing.
  Os.RegraTexto[QStringLiteral("data")] = [this](const QString& t) { DataValida(t); };
  Os.RegraTexto[QStringLiteral("previsaoservico")] = [this](const QString& t) {
    dataHoraDoCabecalho(QStringLiteral("previsaoservico"), t);
  };
  Os.RegraTexto[QStringLiteral("conclusaoservico")] = [this](const QString& t) {
    dataHoraDoCabecalho(QStringLiteral("conclusaoservico"), t);
  };
  Os.RegraTexto[QStringLiteral("cliente")] = [this](const QString& t) { OSClienteSetText(t); };
  Os.RegraTexto[QStringLiteral("descontototal")] = [this](const QString& t) { OSDescontoTotalSetText(t); };
  Os.RegraTexto[QStringLiteral("acrescimototal")] = [this](const QString& t) { OsacrescimototalSetText(t); };
  Os.RegraTexto[QStringLiteral("vlcomissao")] = [this](const QString& t) { OSVlComissaoSetText(t); };
  // These vehicle columns refuse typing with a message: they are changed in their own register.
  for (const char* campo : {"marca", "modelo", "ano", "cor", "cliente", "chassi", "descricao"})
    Veiculos.RegraTexto[QString::fromLatin1(campo)] = [this](const QString& t) { ReadOnlyTabela(t); };
  // A vehicle without a plate is dropped instead of saved.
  Veiculos.AntesGravar = [this] {
    if (!Veiculos.Texto(QStringLiteral("placa")).trimmed().isEmpty()) return true;
    Veiculos.Cancelar();
    return false;
  };
}

void TOficinaDb::OSAfterInsert() {
  // A release given for the previous document must not cover the new one.
  PendenciaLiberada = false;
  Form.Focar(QStringLiteral("DbData"));
  // The defaults of a new document are no change of the user's: no check runs.
  atribuir(Os, QStringLiteral("vendedor"), VendaVendedor, false);
  atribuir(Os, QStringLiteral("empresa"), hub().EmpresaPadrao.Text, false);
  atribuir(Os, QStringLiteral("operador"), usuario(), false);
  atribuir(Os, QStringLiteral("cliente"), ClientePadrao, false);
  atribuir(Os, QStringLiteral("maquina"), hub().NumeroCaixa.Text, false);
  // A date already in the new row is kept; only an empty one takes the working date.
  if (Os.Texto(QStringLiteral("data")).isEmpty()) atribuir(Os, QStringLiteral("data"), oficinaHoje(), false);
}

// Decides whether an edit may start. The right for the document's type is tested first, then the
// payments; a type that is neither a service order nor a quote passes the first test.
bool TOficinaDb::OsBeforeEdit() {
  const QString tipo = Os.Texto(QStringLiteral("tipo"));
  if ((tipo == RegrasOs::kTipoOrdemServico && !OficinaOrdemServicoAlterar) ||
      (tipo == RegrasOs::kTipoOrcamento && !OficinaOrcamentoAlterar)) {
    MostrarMensagem(usuario() + QStringLiteral(", você não tem autorização para alterar este Registro, fale com seu "
                                               "Supervisor !!!"),
                    QStringLiteral("Operação Incorreta"), QStringLiteral("ERRO"), 0, CorMensagem::Vermelho);
    Form.FocarGrade();
    return false;
  }
  if (bloqueadoPorPagamentos()) {
    avisarPagamentos();
    return false;
  }
  return true;
}

// Despite the name, true means the change may go ahead. When payments lock the document the whole
// edit is cancelled, not just this field, and a later `atribuir` on `Os` then returns false. The
// price level is refreshed in both cases, so a changed customer brings his own level.
bool TOficinaDb::NaoPodeAlterar() {
  const bool bloqueado = bloqueadoPorPagamentos();
  if (bloqueado) {
    avisarPagamentos();
    Os.Cancelar();
  }
  atualizarPrecoCliente();
  return !bloqueado;
}

void TOficinaDb::DataValida(const QString& texto) {
  const std::optional<QDate> data = RegrasOs::DataDigitada(texto);
  if (!data) {
    MostrarMensagem(QStringLiteral("Data Invalida !!!"), kAtencao, QStringLiteral("OK"), 0, CorMensagem::Vermelho);
    // An unreadable date empties the field. The check is skipped here, while a valid date below
    // goes through it.
    atribuir(Os, QStringLiteral("data"), QVariant(), false);
    return;
  }
  atribuir(Os, QStringLiteral("data"), *data);
}

void TOficinaDb::dataHoraDoCabecalho(const QString& campo, const QString& texto) {
  // The day's two positions decide: a text such as "  /  /    " starts with two blanks and clears
  // the field. An unreadable date and time only brings the message, and the field keeps its value.
  if (texto.left(2).trimmed().isEmpty()) {
    atribuir(Os, campo, QVariant());
    return;
  }
  const std::optional<QDateTime> valor = RegrasOs::DataHoraDigitada(texto);
  if (!valor) {
    MostrarMensagem(QStringLiteral("Data Invalida !!!"), kAtencao, QStringLiteral("OK"), 0, CorMensagem::Vermelho);
    return;
  }
  atribuir(Os, campo, *valor);
}

void TOficinaDb::OSClienteSetText(const QString&) {
  MostrarMensagem(usuario() + QStringLiteral(", use a Tecla [ F3 ] para escolher o Cliente !!!"), kAtencao,
                  QStringLiteral("OK"), 0, CorMensagem::Amarelo);
}

void TOficinaDb::ReadOnlyTabela(const QString&) {
  MostrarMensagem(usuario() + QStringLiteral(" Esse Campo só pode ser alterado entrando na tabela correspondente !!!"),
                  kAtencao, QStringLiteral("OK"), 0, CorMensagem::Vermelho);
}

// Warns about the contract linked to the plate but never refuses it: each path returns true. An
// expired contract is shown in red, a current one in green, and a failed read is only logged.
bool TOficinaDb::OsPLACAValidate() {
  const QString placa = Os.Texto(QStringLiteral("placa")).trimmed();
  if (placa.isEmpty()) return true;
  std::optional<QDate> vencimento;
  try {
    vencimento = TOficinaDados(hub().VarnelRede).VencimentoContrato(placa);
  } catch (const ErroBanco& e) {
    hub().RegistraLog(QStringLiteral("Oficina"), e.Mensagem);
  }
  if (vencimento) {
    const RegrasOs::AvisoContrato aviso = RegrasOs::AvisoDoContrato(*vencimento, oficinaHoje());
    MostrarMensagem(aviso.Texto, aviso.Titulo, QStringLiteral("OK"), 0,
                    aviso.Vencido ? CorMensagem::Vermelho : CorMensagem::Verde);
  }
  return true;
}

bool TOficinaDb::OSVendedorValidate() {
  if (bloqueadoPorPagamentos()) {
    avisarPagamentos();
    return false;
  }
  // A change of the seller needs the right or a release, also on a new
  // document not saved yet (its default seller is set without this check).
  {
    const QString numero = Os.Texto(QStringLiteral("numero"));
    bool liberado = true;
    // The user's own right is tested first, and the supervisor's release is requested only when it
    // is missing. Service orders and quotes have separate rights.
    if (ordemServico() && !hub().TemDireito(QStringLiteral("osalterarvendedor")))
      liberado = liberar(QStringLiteral("Alteração vendedor O.S."), QStringLiteral("osalterarvendedor"),
                         QStringLiteral("Alteração de vendedor Ordem de serviço número:") + numero);
    else if (Os.Texto(QStringLiteral("tipo")) == RegrasOs::kTipoOrcamento &&
             !hub().TemDireito(QStringLiteral("orcamentoalterarvendedor")))
      liberado = liberar(QStringLiteral("Alteração vendedor Orçamento"), QStringLiteral("orcamentoalterarvendedor"),
                         QStringLiteral("Alteração de vendedor Orçamento número:") + numero);
    if (!liberado) {
      // A new document keeps its default seller; a saved one drops the edit.
      if (Os.Novo()) return false;
      // Cancelling a new document would lose everything typed so far, so only the change is
      // refused. A saved document goes back to its stored values and is put in edit again.
      Os.Cancelar();
      Os.Editar();
      return false;
    }
  }
  const QString vendedor = Os.Texto(QStringLiteral("vendedor")).trimmed();
  if (vendedor.isEmpty()) return true;
  try {
    // The seller's percentage is set with its check on, so `OSComissaoValidate` runs and the
    // commission amount follows. A seller not found leaves the commission as it was.
    if (const auto v = TEntradaItemDados(hub().VarnelRede).Vendedor(vendedor))
      atribuir(Os, QStringLiteral("comissao"), v->Percentual);
  } catch (const ErroBanco& e) {
    hub().RegistraLog(QStringLiteral("Oficina"), e.Mensagem);
  }
  return true;
}

bool TOficinaDb::OSComissaoValidate() {
  if (bloqueadoPorPagamentos()) {
    avisarPagamentos();
    Os.Cancelar();
    return false;
  }
  // The amount is derived from the percentage, so its own check is skipped; with it on,
  // `NaoPodeAlterar` would run again for a value the user did not type.
  atribuir(Os, QStringLiteral("vlcomissao"),
           RegrasOs::ValorDaComissao(Os.Numero(QStringLiteral("total")), Os.Numero(QStringLiteral("comissao"))), false);
  return true;
}

void TOficinaDb::OSVlComissaoSetText(const QString& texto) {
  const double valor = N::TextoParaValor(texto);
  // The amount goes first and with its check: if the document is locked, the percentage must not
  // change either. The percentage is then set without its check, because `OSComissaoValidate`
  // would recompute the amount and overwrite what was typed.
  if (!atribuir(Os, QStringLiteral("vlcomissao"), valor)) return;
  // A document without a total keeps its percentage.
  if (const auto c = RegrasOs::ComissaoDoValor(valor, Os.Numero(QStringLiteral("total"))))
    atribuir(Os, QStringLiteral("comissao"), *c, false);
}

// Completes and validates the header before a save. Defaults come first so the tests see the final
// values. Each refusal returns false with nothing written to the document.
bool TOficinaDb::OSBeforePost() {
  const QString u = usuario();
  if (Os.Texto(QStringLiteral("total")).isEmpty()) atribuir(Os, QStringLiteral("total"), 0.0, false);
  if (Os.Texto(QStringLiteral("previsaoservico")).isEmpty())
    atribuir(Os, QStringLiteral("previsaoservico"),
             RegrasOs::PrevisaoPadrao(QDateTime::currentDateTime(), TempoPrevisaoConclusao), false);
  const auto parar = [this](const QString& texto, const char* controle) {
    MostrarMensagem(texto, kAtencao, QStringLiteral("OK"), 0, CorMensagem::Vermelho);
    Form.Focar(QString::fromLatin1(controle));
    return false;
  };
  // The company is tested only when its field is shown. An empty one first takes the form's
  // choice, and the save stops if that is empty too.
  if (Form.EmpresaVisivel()) {
    if (Os.Texto(QStringLiteral("empresa")).trimmed().isEmpty())
      atribuir(Os, QStringLiteral("empresa"), Form.EmpresaEscolhida(), false);
    if (Os.Texto(QStringLiteral("empresa")).trimmed().isEmpty())
      return parar(u + QStringLiteral(", empresa não pode ficar em branco !!!"), "CbEmpresa");
  }
  const QString cliente = Os.Texto(QStringLiteral("cliente"));
  if (cliente.trimmed().isEmpty())
    return parar(u + QStringLiteral(", nome do cliente não pode ficar em branco !!!"), "DbNomeCliente");
  const QString numero = Os.Texto(QStringLiteral("numero"));
  const bool orcamento = Os.Texto(QStringLiteral("tipo")) == RegrasOs::kTipoOrcamento;
  try {
    TOficinaDados dados(hub().VarnelRede);
    if (TEntradaItemDados(hub().VarnelRede).Cliente(cliente)) {
      // Overdue titles matter only for documents that are not quotes, with the setting on and no
      // release given yet. The conditions stand before the database read, so it is skipped when
      // any of them fails.
      if (!orcamento && !PendenciaLiberada && LiberaPendenciaFin && dados.TituloVencido(cliente, oficinaHoje())) {
        if (!perguntar(u + QStringLiteral(", cliente com pendência financeira deseja entrar com senha de Liberação ?"),
                       QStringLiteral("Responda-me..."))) {
          Form.Focar(QStringLiteral("DbNomeCliente"));
          return false;
        }
        if (!liberar(QStringLiteral("Liberação de Pendência"), QStringLiteral("LiberaPendenciaFinanceira"),
                     QStringLiteral("Liberação de Ordem de Serviço com pendência financeira [") + cliente +
                         QStringLiteral("] Documento [") + numero + QLatin1Char(']')))
          return false;
        // Remembered so that saving the same document again does not ask for the password again.
        PendenciaLiberada = true;
      }
    } else if (perguntar(u + QStringLiteral(", cliente não encontrado. deseja cadastra-lo ?"))) {
      // Even after the customer's register is opened this save stops; the user saves again and the
      // customer is then looked up afresh. Answering no lets a quote go on with an unregistered
      // name, while other documents are refused.
      if (Vizinhos().ChamarModulo)
        Vizinhos().ChamarModulo(QStringLiteral("TCadastroCliente.EditarCliente"),
                                {cliente, Os.Texto(QStringLiteral("empresa"))});
      return false;
    } else if (!orcamento) {
      return parar(u + QStringLiteral(", nome do cliente não cadastrado !!!"), "DbNomeCliente");
    }
    const QString nf = Os.Texto(QStringLiteral("nf"));
    if (!nf.trimmed().isEmpty() && Form.NotaFiscalVisivel()) {
      // A repeated invoice number is allowed once the user confirms it. The test runs only when
      // the number is filled in and its field is visible.
      if (const auto outro = dados.DocumentoComNota(Os.Texto(QStringLiteral("empresa")), nf, Os.Recno())) {
        if (!perguntar(QStringLiteral("número da nota fiscal já Existe no Documento [") + *outro +
                           QStringLiteral("], deseja duplicar ?"),
                       QStringLiteral("Atenção !!!"))) {
          Form.Focar(QStringLiteral("DbNotaFiscal"));
          return false;
        }
      }
    }
    // The seller may be left blank, but a name that is given must exist.
    const QString vendedor = Os.Texto(QStringLiteral("vendedor"));
    if (!vendedor.trimmed().isEmpty() && !TEntradaItemDados(hub().VarnelRede).Vendedor(vendedor))
      return parar(u + QStringLiteral(", funcionário não cadastrado !!!"), "DbNomeVendedor");
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, kAtencao, QStringLiteral("ERRO"));
    return false;
  }
  // Recomputed last, so that the stored amount agrees with the total and percentage being saved.
  atribuir(Os, QStringLiteral("vlcomissao"),
           RegrasOs::ValorDaComissao(Os.Numero(QStringLiteral("total")), Os.Numero(QStringLiteral("comissao"))), false);
  return true;
}

// Saves the header and returns true only once it is written. The write runs first, dialogs about a
// refusal come after it, and the header is then reread.
bool TOficinaDb::GravarCabecalho() {
  if (!Os.Editando()) return false;
  if (!OSBeforePost()) return false;
  // Kept in a variable because `Os` is cancelled and reopened below, after which it no longer
  // tells whether the document was new.
  const bool novo = Os.Novo();
  const QString empresa = Os.Texto(QStringLiteral("empresa")), numero = Os.Texto(QStringLiteral("numero"));
  RegrasOs::LogOs log =
      RegrasOs::LogDaGravacao(Os.Texto(QStringLiteral("tipo")), novo, Form.NumeroMostrado(), Os.Texto(QStringLiteral("cliente")));
  QString numeroGravado = numero;
  bool recusado = false;
  try {
    RepetirEscrita([&](EscritaRede& escrita) {
      TRotinasMovimento rotinas(escrita, oficinaHoje(), hub().NumeroCaixa.Text);
      TEscritaOficina w(rotinas);
      if (!novo) {
        // A column another station changed since this one read the
        // document refuses the save, told (see TRegistroEditavel::Gravar).
        Os.ConferirOutraEstacao(escrita.Conexao());
        w.Gravar(QStringLiteral("os"), Os.Recno(), camposDaLinha(Os));
      } else {
        // The numbers drawn inside the write: an abandoned or refused
        // document takes none.
        auto campos = camposDaLinha(Os);
        // Set again inside the body so that, should it run more than once, an earlier number is
        // not carried over.
        numeroGravado = numero;
        const auto numeros = NumerarAoGravar ? numerosDoContador(escrita, Os.Texto(QStringLiteral("tipo")), empresa, true)
                                             : std::vector<std::pair<QString, QString>>{};
        for (const auto& [coluna, valor] : numeros) {
          // The row may already hold a provisional number. It is removed before the drawn one is
          // added, so the column appears once: with "120" in the row and "121" drawn, only "121"
          // is inserted.
          std::erase_if(campos, [&coluna = coluna](const auto& c) { return c.first == coluna; });
          campos.emplace_back(coluna, valor);
          if (coluna == QLatin1String("numero")) numeroGravado = valor;
        }
        // A result of 0 is the refusal of a plate that already has an open document; the second
        // argument asks for that test unless two open documents are permitted.
        recusado = w.InserirCabecalho(campos, !PermiteDuasAbertas) == 0;
        if (recusado) {
          // Giving up the write also gives up the numbers drawn in it. The return leaves only this
          // body; the refusal is told further down.
          escrita.Desistir();
          return;
        }
      }
      escrita.Confirmar();
    });
  } catch (const ErroBanco& e) {
    MostrarMensagem(usuario() + QStringLiteral(", não foi possível gravar o documento, nada foi alterado: ") + e.Mensagem,
                    kAtencao, QStringLiteral("ERRO"));
    return false;
  }
  if (recusado) {
    const QString placa = Os.Texto(QStringLiteral("placa")).trimmed();
    // Read only to name the open document in the message. If this read fails, the refusal is still
    // shown, without the number.
    std::optional<QString> aberto;
    try {
      aberto = TOficinaDados(hub().VarnelRede).DocumentoAbertoDaPlaca(placa);
    } catch (const ErroBanco& e) {
      hub().RegistraLog(QStringLiteral("Oficina"), e.Mensagem);
    }
    MostrarMensagem(RegrasTelaOs::MensagemPlacaAberta(usuario(), Form.LegendaPlaca(), placa, aberto.value_or(QString())),
                    QStringLiteral("Atenção..."), QStringLiteral("ERRO"), 0, CorMensagem::Vermelho);
    Form.Focar(QStringLiteral("DbPlaca"));
    return false;
  }
  // Cleared only after success: a refused or failed save leaves it on, so the next attempt draws
  // numbers again.
  if (novo) NumerarAoGravar = false;
  // The first log entry was built before the number was drawn, so a new document's entry is
  // rebuilt with the stored one.
  if (novo) log = RegrasOs::LogDaGravacao(Os.Texto(QStringLiteral("tipo")), novo, numeroGravado,
                                          Os.Texto(QStringLiteral("cliente")));
  hub().RegistraLog(log.Operacao, log.Detalhe);
  // The changes are already stored, so cancelling only closes the edit. The header is reopened by
  // its final number because `AfterPost` needs the stored row and its record number.
  Os.Cancelar();
  abrirCabecalho(empresa, numeroGravado);
  AfterPost();
  return true;
}

// Draws one number for each column the document type needs; the PAF edition is passed on because
// it affects which ones. With `reter` false nothing is handed to `escrita.Reter` or logged, which
// is what a preview needs.
std::vector<std::pair<QString, QString>> TOficinaDb::numerosDoContador(EscritaRede& escrita, const QString& tipo,
                                                                      const QString& empresa, bool reter) {
  // The counter works on the write's own connection, so the numbers stand or fall with that write.
  TNumerador numerador(escrita.Conexao());
  numerador.PorEmpresa = hub().NumeracaoPorEmpresa;
  numerador.Ano = RotinasData::AnoDoisDigitos(oficinaHoje());
  if (reter) {
    numerador.Replicar = [&escrita](const QString& sql) { escrita.Reter(sql); };
    numerador.Registrar = [](const QString& operacao, const QString& detalhe) { hub().RegistraLog(operacao, detalhe); };
  }
  std::vector<std::pair<QString, QString>> numeros;
  for (const RegrasTelaOs::NumeroDocumento& n :
       RegrasTelaOs::NumerosDoDocumento(tipo, hub().VersaoEspecial.Text == QStringLiteral("PAF")))
    numeros.emplace_back(n.Coluna, numerador.Proximo(empresa, n.Tipo, n.Tabela));
  return numeros;
}

// Gives numbers to show before saving. They are not reserved, so the save may end up with others.
// A failure is logged and gives an empty list.
std::vector<std::pair<QString, QString>> TOficinaDb::NumerosPrevistos(const QString& tipo, const QString& empresa) {
  try {
    // Drawn in a write that is never confirmed: the counters stay.
    EscritaRede escrita;
    return numerosDoContador(escrita, tipo, empresa, false);
  } catch (const ErroBanco& e) {
    hub().RegistraLog(QStringLiteral("Contador"), e.Mensagem);
    return {};
  }
}

// Runs after a save, with the reread header in `Os`. A plate without a vehicle is either
// registered for this customer or, if the user declines, removed from the saved document.
void TOficinaDb::AfterPost() {
  const QString placa = Os.Texto(QStringLiteral("placa")).trimmed();
  if (!placa.isEmpty()) {
    try {
      if (!TOficinaDados(hub().VarnelRede).VeiculoExiste(placa)) {
        // Asked before the write begins, so that no write stays open while the user decides.
        const bool criar = perguntar(usuario() + QStringLiteral(", [") + Form.LegendaPlaca() + QLatin1Char('=') + placa +
                                         QStringLiteral("] não encontrado deseja criar ?"),
                                     QStringLiteral("Responda-me..."));
        RepetirEscrita([&](EscritaRede& escrita) {
          TRotinasMovimento rotinas(escrita, oficinaHoje(), hub().NumeroCaixa.Text);
          TEscritaOficina w(rotinas);
          if (criar)
            w.InserirVeiculo(placa, Os.Texto(QStringLiteral("cliente")));
          else
            w.Gravar(QStringLiteral("os"), Os.Recno(), {{QStringLiteral("placa"), QVariant()}});
        });
      }
    } catch (const ErroBanco& e) {
      MostrarMensagem(usuario() + QStringLiteral(", não foi possível gravar o veículo: ") + e.Mensagem, kAtencao,
                      QStringLiteral("ERRO"));
    }
  }
  // The stored number is put on the form before the search is triggered.
  Form.DefinirNumeroMostrado(Os.Texto(QStringLiteral("numero")));
  Form.BuscaClick();
}

// Removes the document with its receipts and lines in one write. Refused while the header is being
// edited or when there is no document. The receipts are listed first so that the confirmation
// shows what else will go.
bool TOficinaDb::ExcluirDocumento() {
  if (Os.Editando() || Os.Vazio()) return false;
  QList<QPair<QString, double>> recebimentos;
  if (RecPag.Active())
    for (RecPag.First(); !RecPag.Eof(); RecPag.Next())
      recebimentos.append({RecPag.FieldByName(QStringLiteral("documento")).AsString(),
                           RecPag.FieldByName(QStringLiteral("valorprevisto")).AsFloat()});
  const QString u = usuario();
  if (MostrarMensagem(u + QStringLiteral(" Você está prestes a Excluir um Orçamento/Ordem de Serviço, isso Fará com que "
                                         "todos os produtos abaixo relacionados e os lançamentos em Contas ") +
                          RegrasOs::ListaRecebimentos(recebimentos) +
                          QStringLiteral("referentes a este, Sejam Excluidos, Confirma ?"),
                      QStringLiteral("Operação Perigosa"), QStringLiteral("ERRO1"), 0, CorMensagem::Amarelo) !=
      QStringLiteral("SIM"))
    return false;
  // Number and customer are taken now for the log, since the header row is gone by the time it is
  // recorded.
  const QString numero = Os.Texto(QStringLiteral("numero"));
  const RegrasOs::LogOs log = RegrasOs::LogDaExclusao(numero, Os.Texto(QStringLiteral("cliente")));
  try {
    // The order is receipts, then lines with their stock, and the header last. An error at any
    // point leaves through the catches below, before the success log and the screen refresh.
    RepetirEscrita([&](EscritaRede& escrita) {
      TRotinasMovimento rotinas(escrita, oficinaHoje(), hub().NumeroCaixa.Text);
      TEscritaOficina w(rotinas);
      if (RecPag.Active() && !TabelaRecPag.isEmpty())
        for (RecPag.First(); !RecPag.Eof(); RecPag.Next())
          w.Excluir(TabelaRecPag, RecPag.FieldByName(QStringLiteral("recno")).AsInteger());
      if (OsDetalhe.Ativo()) {
        // Moving this query also moves the row that `OsDetalhe.Texto`, `OsDetalhe.Recno` and
        // `linhaAtual` read, so each pass handles its own line.
        TConsulta& linhas = OsDetalhe.Consulta;
        for (linhas.First(); !linhas.Eof(); linhas.Next()) {
          // Lines already marked as removed are deleted without a stock movement; the others go
          // through `moverEstoque` before their row disappears.
          if (OsDetalhe.Texto(QStringLiteral("tipo")) != RegrasOs::kTipoRemovido) moverEstoque(rotinas, linhaAtual(), true);
          w.Excluir(QStringLiteral("osdet"), OsDetalhe.Recno());
        }
      }
      w.Excluir(QStringLiteral("os"), Os.Recno());
    });
  } catch (const ErroBanco& e) {
    MostrarMensagem(u + QStringLiteral(", não foi possível excluir o documento, nada foi alterado: ") + e.Mensagem,
                    kAtencao, QStringLiteral("ERRO"));
    return false;
  } catch (const LinhaRecusada&) {
    MostrarMensagem(u + QStringLiteral(" unidade não cadastrada !!!"), kAtencao, QStringLiteral("OK"), 0,
                    CorMensagem::Vermelho);
    return false;
  }
  hub().RegistraLog(log.Operacao, log.Detalhe);
  Os.Atualizar();
  OsDetalhe.Atualizar();
  // Closing the receipts lifts the payment lock of the deleted document, and the table name is
  // cleared with them.
  RecPag.Close();
  TabelaRecPag.clear();
  Form.Focar(QStringLiteral("EdNumero"));
  return true;
}
