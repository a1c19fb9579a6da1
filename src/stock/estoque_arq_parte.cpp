// The party of a movement document (customer, supplier, recipient) with the
// credit and overdue-debt blocks and their supervisor releases, and the
// header's seller, company, object, invoice number and observation.
#include "platform/aplicacao.h"
#include "schema/carga_configuracao.h"
#include "shared/escrita_rede.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_data.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"
#include "shared/vizinhos.h"
#include "stock/dados/rotinas_movimento.h"
#include "stock/estoque_arq.h"
#include "stock/rotinas_estoque.h"
#include "stock/regras/linha_movimento.h"
#include "stock/regras/notas_movimento.h"

namespace {
// Dereferences the global form on each call, so FormProceda must be set before any method here
// runs. User name, rights, display date and the ClienteLiberado flag are all read through it.
TFormProceda& ProcedaParte() { return *FormProceda; }
QString usuarioParte() { return ProcedaParte().ApelidoUsuario.Text; }
const QString kAtencaoParte = QStringLiteral("Atenção");
const QString kIncorretaParte = QStringLiteral("Operação Incorreta !!!");

void avisarParte(const QString& texto, const QString& titulo = kAtencaoParte,
                 const QString& tipo = QStringLiteral("OK")) {
  // The answer is dropped: a notice never decides anything, so callers must return false
  // themselves when they refuse.
  MostrarMensagem(texto, titulo, tipo, 0, CorMensagem::Vermelho);
}

// Only the answer "SIM" counts as consent; whatever else the dialog returns is treated as a
// refusal.
bool perguntarParte(const QString& texto, const QString& titulo = QStringLiteral("Responda-me")) {
  return MostrarMensagem(texto, titulo, QStringLiteral("?"), 0, CorMensagem::Amarelo) == QStringLiteral("SIM");
}

// A lookup of the party rules: a database error counts as nothing found.
template <class T, class F>
T buscarParte(F&& f, T nada) {
  // The reader is built inside the try, so an ErroBanco raised while constructing it is absorbed
  // just like one from the query. Other exception types still reach the caller.
  try {
    TEntradaItemDados d(ProcedaParte().VarnelRede);
    return f(d);
  } catch (const ErroBanco&) {
    // The fallback also fixes the result type, because T is deduced from it. That is why callers
    // pass a typed empty optional; a bare std::nullopt would deduce the wrong T.
    return nada;
  }
}

std::optional<TClienteParte> clienteParte(const QString& nome) {
  return buscarParte([&](TEntradaItemDados& d) { return d.Cliente(nome); }, std::optional<TClienteParte>());
}
}  // namespace

// --- the party ------------------------------------------------------------------

bool TEstoqueArq::ValidarParte(const QString& nome) {
  // Routes on the legend. A consigned return takes the name unchecked, a type whose note labels
  // the party "Fornecedor..." goes to the supplier check, and everything else, including a legend
  // with no note entry, is treated as a customer.
  const QString l = legenda();
  if (l == QStringLiteral("Devolução Venda Consignada")) {
    // The party of a return is the consigned sale's.
    Venda.Cliente = nome;
    return true;
  }
  const NotaDoTipo* nota = NotaPorLegenda(l);
  if (nota && nota->RotuloCliente.startsWith(QStringLiteral("Fornecedor"))) return CompraFornecedorValidate(nome);
  return VendaClienteValidate(nome);
}

// Runs its checks from the right to change, through identity, to credit, and returns false once
// one refuses. The name is stored only at the exits that accept it, so a refusal on credit leaves
// the header without the new party. Seller, state and company follow after that, since they depend
// on the customer record.
bool TEstoqueArq::VendaClienteValidate(const QString& nome) {
  const QString l = legenda();
  const QString u = usuarioParte();
  // 1. The change right.
  if (!Form.PodeAlterar() && !Inserindo) {
    avisarParte(
        u + QStringLiteral(" você não tem direito a alterar esta tabela ou está tabela não pode ser alterada por "
                           "imposições fiscais, operação Abortada !!!"),
        kIncorretaParte);
    Form.CancelarClick();
    return false;
  }
  // 2.
  if (nome.isEmpty()) {
    Venda.Cliente.clear();
    return true;
  }
  // 3. A potential client of a quote brings his seller.
  std::optional<QString> potencial;
  // When the name is not a potential client, value_or empties both seller fields. A quote that
  // goes on to step 13 therefore takes the customer's seller or, failing that, the default one,
  // never the seller it had before.
  if (l == QStringLiteral("Orçamento") || l == QStringLiteral("Dav convertido")) {
    potencial = buscarParte([&](TEntradaItemDados& d) { return d.VendedorPotencial(nome); }, std::optional<QString>());
    VendedorAnterior = potencial.value_or(QString());
    Venda.Vendedor = VendedorAnterior;
  }
  // 4. An invoice already issued.
  if (!Venda.Nf.isEmpty() && Venda.Tipo.size() == 1 && QStringLiteral("01568A").contains(Venda.Tipo)) {
    avisarParte(u + QStringLiteral(" não é possível alterar o nome do cliente com nota fiscal associado !!!"),
                kAtencaoParte, QStringLiteral("ERRO"));
    // The record number is copied before the cancel and the filter run, so the same document can
    // be positioned again afterwards. Zero or less means there is no stored record to return to.
    const qint64 recno = Venda.Recno;
    Cancelar();
    Form.FiltroSigaClick();
    if (recno > 0) Posicionar(recno);
    return false;
  }
  // 5, 6.
  if (potencial || RegrasLinha::ParteSemCadastroDeCliente(l)) {
    Venda.Cliente = nome;
    return true;
  }
  // 7. A name that is neither a customer nor a reseller.
  std::optional<TClienteParte> cliente = clienteParte(nome);
  // Resellers are looked up only when no customer matches. A reseller skips this block and
  // continues with an empty customer record.
  if (!cliente && !buscarParte([&](TEntradaItemDados& d) { return d.Revenda(nome); }, false)) {
    if (perguntarParte(u + QStringLiteral(", cliente [") + nome +
                       QStringLiteral("] não Encontrado. Deseja Cadastra-lo "))) {
      Form.CadastrarCliente(nome, Venda.Empresa);
      // The registry is read again instead of relying on the registration form, because the user
      // may leave it without saving.
      if (!clienteParte(nome)) {
        Venda.Cliente.clear();
        avisarParte(u + QStringLiteral(", cliente não cadastrado, Operacao Abortada !!!"));
        Form.FocarDocumentos();
        return false;
      }
    } else if (ClienteVendaObrigaCadastro) {
      avisarParte(u + QStringLiteral(", cadastro do cliente é Obrigatório, você pode definir na configuração se deve "
                                     "continuar sendo obrigatório, porém a operação não pode ser continuada até que "
                                     "você realize o cadastro do Cliente !!!"));
      Form.FocarDocumentos();
      return false;
    } else {
      // Registration is optional here, so declining it only leaves a log entry and the name is
      // still accepted.
      ProcedaParte().RegistraLog(QStringLiteral("Aviso"),
                                 QStringLiteral("Foi informado para o usuário que deveria ser cadastrado o cliente [") +
                                     nome + QStringLiteral("] porém ele não fez o cadastro !!!"));
    }
    // Reached by a customer registered just now and by a tolerated unregistered name. Both return
    // here, before the price, credit and seller steps.
    Venda.Cliente = nome;
    return true;
  }
  // For a reseller this is a default-constructed record, so the steps below find no seller, note
  // or company in it and fall back to the defaults.
  const TClienteParte c = cliente.value_or(TClienteParte{});
  // 8.
  ProcedaParte().PrecoCliente.Text = c.Preco;
  // 9. A blocked customer.
  if (RegrasLinha::ClienteBloqueado(c.LimiteCredito)) {
    // Unlike overdue debt, a blocked customer gets no offer of a supervisor release.
    avisarParte(u + QStringLiteral(" Cliente Bloqueado !!!"), kIncorretaParte);
    Form.FocarDocumentos();
    return false;
  }
  // 10. Titles overdue beyond the limit: a release for each.
  const QString liberada = QStringLiteral("Liberada Venda / Pedido para o Cliente(a) ") + nome;
  // A limit of 0 turns the overdue check off, and quotes are exempt. The flag must still be "F",
  // so a customer already released is not asked about again.
  if (DiasAtrasoBloqueio > 0 && ProcedaParte().ClienteLiberado.Text == QStringLiteral("F") &&
      l != QStringLiteral("Orçamento") && l != QStringLiteral("Dav convertido")) {
    const QList<QDate> vencimentos =
        buscarParte([&](TEntradaItemDados& d) { return d.VencimentosEmAberto(nome); }, QList<QDate>());
    // Lateness is measured against the date shown on the main form, not the system clock.
    const int atrasados = RegrasLinha::TitulosEmAtraso(
        vencimentos, RotinasData::TextoParaData(ProcedaParte().DataDisplay.Text), DiasAtrasoBloqueio);
    // The count is fixed before the loop, so three overdue titles ask for three releases even
    // though the first one already sets the flag to "T".
    for (int i = 0; i < atrasados; ++i) {
      avisarParte(
          u +
              QStringLiteral(" Cliente com pendência Financeira em aberto maior que a qtde de dias Suportavel "
                             "que é = ") +
              QString::number(DiasAtrasoBloqueio) +
              QStringLiteral(". Será necessário entrar com a Senha do Supervisor ou desistir da Operação. Tecle "
                             "(Enter) !!!"),
          QStringLiteral("Cliente em Débito !!!"));
      // Refusing any release ends the validation before Venda.Cliente is assigned.
      if (!liberar(QStringLiteral("Liberação de Cliente"), QStringLiteral("Supervisor"), liberada)) return false;
      ProcedaParte().ClienteLiberado.Text = QStringLiteral("T");
    }
  } else if (buscarParte([&](TEntradaItemDados& d) { return d.FundosPerdidos(nome); }, false)) {
    // 11. Bad debts.
    avisarParte(
        u + QStringLiteral(" Cliente com pendência financeira em Fundos Perdidos . Será necessário entrar com a "
                           "Senha do Supervisor ou desistir da Operação. Tecle (Enter) !!!"),
        QStringLiteral("Cliente em Débito !!!"));
    // This is the else of the whole overdue condition, so it is reached when the day limit is 0,
    // when the customer is already released, or on a quote.
    if (!liberar(QStringLiteral("Liberação de Cliente"), QStringLiteral("Supervisor"),
                 liberada + QStringLiteral(" Fundos Perdidos !!!"))) {
      // Puts the flag back to "F", so the next validation goes through the overdue check again.
      ProcedaParte().ClienteLiberado.Text = QStringLiteral("F");
      return false;
    }
  }
  Venda.Cliente = nome;
  // 12.
  EstadoParte = c.Estado;
  // The customer's zone only fills an empty field; a value already entered is kept.
  if (Venda.Placa.isEmpty()) Venda.Placa = c.Zona;
  // 13. The customer's seller, else the company's default.
  if (!c.Vendedor.isEmpty()) {
    // Both names are set together so that VendaVENDEDORChange sees no difference and asks for no
    // release when the seller comes from the customer record.
    VendedorAnterior = c.Vendedor;
    Venda.Vendedor = c.Vendedor;
    VendaVendedorValidate();
    VendaVENDEDORChange();
  } else if (Venda.Vendedor.isEmpty()) {
    // An empty previous name has the same effect for the default seller: VendaVENDEDORChange skips
    // its release when there is nothing to compare with.
    VendedorAnterior.clear();
    Venda.Vendedor = VendaVendedor;
    VendaVendedorValidate();
    VendaVENDEDORChange();
  }
  // 14. Sales: the customer's note and company.
  if (RegrasLinha::VendaComHistorico(l)) {
    if (!c.Historico.trimmed().isEmpty()) avisarParte(c.Historico, kAtencaoParte, QStringLiteral("ERRO"));
    // The question comes last in the condition, so the user sees it only with multi-company on and
    // a customer company that differs from the header's.
    if (ProcedaParte().MultiEmpresa.Text == QStringLiteral("S") && !c.Empresa.isEmpty() && Venda.Empresa != c.Empresa &&
        perguntarParte(QStringLiteral("deseja alterar a empresa para a empresa de cadastro do cliente que é [") +
                           c.Empresa + QStringLiteral("] ?"),
                       QStringLiteral("Atenção !!!")))
      VendaEMPRESAChange(c.Empresa);
  }
  return true;
}

// Suppliers must already be registered; there is no offer to create one. An unknown name clears
// the party, and the default purchase seller is used only when the header has none.
bool TEstoqueArq::CompraFornecedorValidate(const QString& nome) {
  if (nome.isEmpty()) {
    Venda.Cliente.clear();
    return true;
  }
  // The optional separates an unknown supplier from a registered one whose state is blank, which
  // is accepted.
  const std::optional<QString> estado =
      buscarParte([&](TEntradaItemDados& d) { return d.EstadoFornecedor(nome); }, std::optional<QString>());
  if (!estado) {
    avisarParte(QStringLiteral("Fornecedor não cadastrado, Verifique !!!"));
    Venda.Cliente.clear();
    return false;
  }
  Venda.Cliente = nome;
  EstadoParte = *estado;
  if (Venda.Vendedor.isEmpty()) {
    Venda.Vendedor = CompraVendedor;
    VendaVendedorValidate();
    VendaVENDEDORChange();
  }
  return true;
}

bool TEstoqueArq::VendadestinatarioValidate(const QString& nome) {
  // The question is asked only for a non-empty name missing from the customers. Declining it still
  // stores the name; only agreeing and then not registering clears the field and refuses.
  if (!nome.isEmpty() && !clienteParte(nome) &&
      perguntarParte(usuarioParte() + QStringLiteral(", cliente destinatário [") + nome +
                     QStringLiteral("] não encontrado. Deseja cadastra-lo ?"))) {
    Form.CadastrarCliente(nome, Venda.Empresa);
    if (!clienteParte(nome)) {
      Venda.Destinatario.clear();
      avisarParte(usuarioParte() + QStringLiteral(" cliente destinatário não cadastrado, operacao abortada !!!"));
      Form.FocarDocumentos();
      return false;
    }
  }
  Venda.Destinatario = nome;
  return true;
}

// --- seller ------------------------------------------------------------------------

bool TEstoqueArq::VendaVendedorSetText(const QString& texto) {
  const QString u = usuarioParte();
  // The company is demanded first only when its column is visible, as otherwise the user could not
  // fill it in.
  if (Form.ColunaVisivel(QStringLiteral("EMPRESA")) && Venda.Empresa.isEmpty()) {
    avisarParte(u + QStringLiteral(" defina primeiro a Empresa !!!"), kAtencaoParte, QStringLiteral("ERRO"));
    return false;
  }
  // Kept for the case where VendaVendedorValidate refuses. VendaVENDEDORChange does its own
  // restoring, from VendedorAnterior.
  const QString antes = Venda.Vendedor;
  if (texto.isEmpty()) {
    // Commission is zeroed here because VendaVendedorValidate leaves it untouched when the seller
    // is empty.
    Venda.Vendedor.clear();
    Venda.Comissao = 0;
    Venda.VlComissao = 0;
  } else {
    // The upper-case form is used for the lookups and is also what gets stored.
    const QString nome = RotinasTexto::TextoMaiusculo(texto);
    const std::optional<TVendedorParte> vendedor =
        buscarParte([&](TEntradaItemDados& d) { return d.Vendedor(nome); }, std::optional<TVendedorParte>());
    if (vendedor && vendedor->Demitido) {
      avisarParte(u + QStringLiteral(", Funcionário/Vendedor foi demitido não será possível usar esse nome !!!"));
      return false;
    }
    // A reseller may act as seller without being in the seller register.
    if (!vendedor && !buscarParte([&](TEntradaItemDados& d) { return d.Revenda(nome); }, false)) {
      avisarParte(u + QStringLiteral(", Funcionário/Vendedor não Cadastrado !!!"));
      return false;
    }
    Venda.Vendedor = nome;
  }
  if (!VendaVendedorValidate()) {
    Venda.Vendedor = antes;
    return false;
  }
  return VendaVENDEDORChange();
}

bool TEstoqueArq::VendaVendedorValidate() {
  if (!Form.PodeAlterar() && !Inserindo) {
    avisarParte(usuarioParte() + QStringLiteral(" você não tem direito a alterar esta tabela, operação Abortada !!!"),
                kIncorretaParte);
    Form.CancelarClick();
    return false;
  }
  // Reloads the percentage from the register each time, so a commission typed earlier is replaced.
  // A seller without a record, such as a reseller, gets 0.
  if (!Venda.Vendedor.isEmpty())
    Venda.Comissao = buscarParte(
        [&](TEntradaItemDados& d) {
          const auto v = d.Vendedor(Venda.Vendedor);
          return v ? v->Percentual : 0.0;
        },
        0.0);
  return true;
}

bool TEstoqueArq::VendaVENDEDORChange() {
  struct Liberacao {
    const char *Tipo, *Direito, *Titulo, *Motivo;
  };
  // Types "0" and "3" are the ones whose seller is protected, each by its own right. Titles and
  // reasons contain accents and are decoded as UTF-8.
  static const Liberacao liberacoes[] = {
      {"0", "osalterarvendedor", "Alteração vendedor O.S.", "Alteração de vendedor Ordem de serviço número:"},
      {"3", "orcamentoalterarvendedor", "Alteração vendedor Orçamento", "Alteração de vendedor Orçamento número:"},
  };
  for (const Liberacao& r : liberacoes) {
    // A release is needed only when the type matches, the user lacks the right and a previous
    // seller exists and differs. On type "3", going from seller A to B without the right asks for
    // one; going from empty to B does not.
    if (Venda.Tipo != QLatin1String(r.Tipo) || ProcedaParte().TemDireito(QString::fromLatin1(r.Direito)) ||
        VendedorAnterior.isEmpty() || VendedorAnterior == Venda.Vendedor)
      continue;
    if (!liberar(QString::fromUtf8(r.Titulo), QString::fromLatin1(r.Direito),
                 QString::fromUtf8(r.Motivo) + Venda.Numero)) {
      // Refused: the header keeps the seller it had.
      Venda.Vendedor = VendedorAnterior;
      return false;
    }
  }
  // The accepted seller becomes the baseline for the next comparison, so a released change is not
  // asked about twice.
  VendedorAnterior = Venda.Vendedor;
  return true;
}

// --- company, object, invoice number, observation ----------------------------------------

bool TEstoqueArq::VendaEMPRESAChange(const QString& empresa) {
  // The comparison uses the company in the stored header rather than Venda.Empresa, since the
  // items' stock was booked under the stored one.
  const QString tabela = Form.TabelaMovimento();
  const QString guardada =
      Venda.Recno > 0
          ? buscarParte([&](TEntradaItemDados& d) { return d.EmpresaDoCabecalho(tabela, Venda.Recno); }, QString())
          : QString();
  // A new document, one not being edited, or an unchanged company has no stock to move, so only
  // the field is set.
  if (!Editando || Inserindo || Venda.Recno <= 0 || empresa == guardada) {
    Venda.Empresa = empresa;
    return true;
  }
  // The choice first; then the items' stock and the header move together.
  const QString escolhida = Form.AtivarEmpresa(guardada, empresa, tabela, Venda.Numero);
  // An empty answer means the user gave up, and the whole edit is cancelled.
  if (escolhida.isEmpty()) {
    Cancelar();
    return false;
  }
  // The choice can also end on the stored company, in which case nothing is written to the
  // database.
  if (escolhida != guardada) {
    try {
      escreverDocumento([&](EscritaRede& escrita) {
        TRotinasMovimento rotinas(escrita, RotinasData::TextoParaData(ProcedaParte().DataDisplay.Text),
                                  ProcedaParte().NumeroCaixa.Text, ListasTipoAtuais());
        rotinas.MoverEmpresaDocumento(tabela, Form.DetalheAtual(), Venda.Recno, Venda.Numero, guardada, escolhida);
      });
    } catch (const ErroBanco& e) {
      // Unlike the lookups, a failed write is shown to the user and cancels the edit, and the new
      // company is not put in the header.
      MostrarMensagem(usuarioParte() + QStringLiteral(", ") + e.Mensagem, kAtencaoParte, QStringLiteral("ERRO"));
      Cancelar();
      return false;
    }
  }
  // Takes the company chosen in the dialog, which may differ from the one passed in.
  Venda.Empresa = escolhida;
  return true;
}

bool TEstoqueArq::VendaPlacaValidate(const QString& numero) {
  // On a consigned return this field carries the number of the consigned sale; for other legends,
  // or when blank, it is stored without a check.
  if (legenda() != QStringLiteral("Devolução Venda Consignada") || numero.trimmed().isEmpty()) {
    Venda.Placa = numero;
    return true;
  }
  const QString u = usuarioParte();
  // 1. Not once a line holds a product.
  bool comProduto = ItemEditando && !Item.Codigo.isEmpty();
  if (!comProduto)
    for (const TItemMovimento& linha : Itens()) comProduto = comProduto || !linha.Codigo.isEmpty();
  if (comProduto) {
    avisarParte(u + QStringLiteral(" Não é possível alterar o Número da Venda Consignada com Produtos Lançados !!!"));
    return false;
  }
  // 2. The consigned sale gives the return its company, party and seller.
  Venda.Placa = numero;
  const std::optional<TCabecalhoMovimento> consignada =
      buscarParte([&](TEntradaItemDados& d) { return d.VendaPorNumero(numero); }, std::optional<TCabecalhoMovimento>());
  if (!consignada) {
    avisarParte(u + QStringLiteral(" A Venda Consignada de Número [") + numero +
                QStringLiteral("] não Existe. Verifique !!!"));
    if (ItemEditando) CancelarItem();
    return false;
  }
  // These replace whatever the return held and are copied directly, without going through
  // ValidarParte or the seller checks.
  Venda.Empresa = consignada->Empresa;
  Venda.Cliente = consignada->Cliente;
  Venda.Vendedor = consignada->Vendedor;
  return true;
}

bool TEstoqueArq::VendaNFSetText(const QString& texto) {
  const QString u = usuarioParte();
  const QString numero = RegrasLinha::NumeroNotaDigitado(texto);
  // Remembers the number a stored document had before this change; a new document has none to
  // remember.
  if (!Inserindo) NotaFiscalAnterior = Venda.Nf;
  // Text that yields no number is kept as typed, trimmed, and skips both duplicate checks.
  if (texto.trimmed().isEmpty() || numero.isEmpty()) {
    Venda.Nf = texto.trimmed();
    return true;
  }
  // An electronic invoice of another document.
  if (!RegrasLinha::NotaDeTerceiros(Venda.Tipo)) {
    // The electronic invoice lookup takes the number padded to eight digits, 1234 becoming
    // 00001234, while the header lookup below takes it unpadded.
    const QString oito = RotinasNumero::ZerosEsquerda(numero.toLongLong(), 8);
    const std::optional<TDocumentoEntrada> danfe = buscarParte(
        [&](TEntradaItemDados& d) { return d.Danfe(Venda.Empresa, oito); }, std::optional<TDocumentoEntrada>());
    // An invoice belonging to this same document is accepted. A document still without a number
    // cannot match, so any invoice found refuses it.
    if (danfe && !(!Venda.Numero.isEmpty() && danfe->Numero == Venda.Numero)) {
      Venda.Nf.clear();
      avisarParte(u + QStringLiteral(", este número de nota fiscal [") + danfe->NotaFiscal +
                      QStringLiteral("] já existe no documento [") + danfe->Numero +
                      QStringLiteral("], no arquivo de danfe, esse número não pode ser atribuído a essa movimentação "
                                     "!!!"),
                  QStringLiteral("Atenção !!!"), QStringLiteral("ERRO"));
      Form.FocarDocumentos();
      return false;
    }
  }
  // Another header with the number.
  const std::optional<TDocumentoEntrada> outro = buscarParte(
      [&](TEntradaItemDados& d) { return d.DocumentoComNota(Venda.Empresa, numero); }, std::optional<TDocumentoEntrada>());
  // A repeat in another header is only questioned, whereas an electronic invoice clash is refused
  // outright. Either a matching record or a matching document number marks the header as this one.
  if (outro && outro->Recno != Venda.Recno && outro->Numero != Venda.Numero &&
      !perguntarParte(u + QStringLiteral(", número da nota fiscal já existe no documento [") + outro->Numero +
                          QStringLiteral("], tem certeza que quer repetir ?"),
                      QStringLiteral("Atenção !!!"))) {
    Venda.Nf.clear();
    return false;
  }
  Venda.Nf = numero;
  return true;
}

bool TEstoqueArq::VendaOBSERVACAOChange(const QString& texto) {
  // Only an existing sale under edit is protected. Refusal cancels the whole edit, not just this
  // field; a sale being inserted accepts the text freely.
  if (legenda() == QStringLiteral("Venda") && Editando && !Inserindo &&
      !ProcedaParte().TemDireito(QStringLiteral("vendaalteralivre"))) {
    avisarParte(usuarioParte() + QStringLiteral(", você não tem direito a alterar esse campo, a alteração será "
                                                "cancelada !!!"));
    Cancelar();
    return false;
  }
  Venda.Observacao = texto;
  return true;
}
