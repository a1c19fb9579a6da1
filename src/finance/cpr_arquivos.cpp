/*
 * Carries one financial title from opening to saving. `Incluir` or `Editar` fills the working copy
 * `RecPag` and keeps the stored state in `m_gravado`; `Definir` puts typed values into the copy,
 * and `Cancelar` puts the stored state back. `Gravar` then runs the checks and completions of
 * `RecPagBeforePost`, the transaction in `escrever` and the logging and relisting of
 * `RecPagAfterPost`, in that order. `Tela` is shared with the screen: the rules read its kind,
 * permissions and visible panels, and leave focus, status texts and counters in it. A step that
 * refuses returns false and stops the chain.
 */
#include "finance/cpr_arquivos.h"

#include <QColor>
#include <cmath>

#include "shared/escrita_rede.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"
#include "shared/vizinhos.h"

// Nothing in this unit assigns it, so code that uses it before it is set finds null.
TCprArquivos* CprArquivos = nullptr;

namespace {

// Closes the refusals about mandatory fields. It starts in lower case because it follows a
// sentence already begun by the caller.
const QString kH = QStringLiteral("você pode definir em [Utilitários + Config] se esse campo deve continuar sendo "
                                  "obrigatório.");

QString agrupado(double v) { return RotinasNumero::TextoAgrupado(v, 2, 15); }
QString textoData(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

// The hub's dates: its working date, else the computer's.
QDate dataDoHub(const QString& texto) {
  // Only the first ten characters are parsed, so a text that carries a time after the date still
  // gives the date. Text that does not parse falls back to the computer's date, and the result is
  // therefore a valid date.
  const QDate d = QDate::fromString(texto.left(10), QStringLiteral("dd/MM/yyyy"));
  return d.isValid() ? d : QDate::currentDate();
}

}  // namespace

// Default behaviour of the replaceable hooks. `RatAutomatico` captures `this`, so a copied object
// would carry a hook that still works on the original one.
TCprArquivos::TCprArquivos() {
  EditarFormaPag = [](const QString&, const QString& modo) {
    if (Vizinhos().ChamarModulo) Vizinhos().ChamarModulo(QStringLiteral("TTabelasAdmin.EditarFormaPag"), {modo});
  };
  // Answers false when no module caller is installed, the same answer as a call that returned
  // false.
  AbrirModulo = [](const QString& entrada, const QStringList& argumentos) {
    return Vizinhos().ChamarModulo && Vizinhos().ChamarModulo(entrada, argumentos);
  };
  // Accepts the default company without asking. When that default is empty, `RecPagAfterInsert`
  // gives up the insertion, so a screen that lets the user choose has to replace this hook.
  EscolherEmpresa = [](const QString& padrao) { return padrao; };
  RatAutomatico = [this] { EfetivarRateioAutomatico(); };
}

TTitulosDados TCprArquivos::Dados() { return TTitulosDados(FormProceda->VarnelRede); }
// The payment forms are read over their own connection. Queries on `formapag` go through here and
// not through `Dados`, which works on the network connection.
TTitulosDados TCprArquivos::Formas() { return TTitulosDados(FormProceda->ConexaoFormas()); }

QString TCprArquivos::apelido() const { return FormProceda->ApelidoUsuario.Text; }
QDate TCprArquivos::hoje() const { return dataDoHub(FormProceda->DataDisplay.Text); }
// The login date, else the working date, else the computer's date. The retroactive payment rules
// measure from this date, while the defaults for new dates come from `hoje`.
QDate TCprArquivos::dataLogin() const {
  const QDate d = QDate::fromString(FormProceda->DataBase.Text.left(10), QStringLiteral("dd/MM/yyyy"));
  return d.isValid() ? d : hoje();
}
bool TCprArquivos::direito(const QString& chave) const { return FormProceda->TemDireito(chave); }
bool TCprArquivos::opcao(const QString& chave) const { return FormProceda->OpcaoAtiva(chave); }
// Picks the option by the kind the screen is listing, not by the title's own kind. A kind that is
// neither payable nor receivable answers false, so the mandatory-field checks built on this do not
// apply to it.
bool TCprArquivos::opcaoKind(const char* pagar, const char* receber) const {
  if (RegrasTitulo::TipoPagar(Tela.TipoConta)) return opcao(QString::fromLatin1(pagar));
  if (RegrasTitulo::TipoReceber(Tela.TipoConta)) return opcao(QString::fromLatin1(receber));
  return false;
}

// Shows the refusal and leaves where to put the focus; it neither stops nor undoes anything, so
// the caller must return false itself. Empty `foco` or `campo` leave the earlier value in `Tela`.
// The user's name is put directly before the text, which is why the messages start with a comma, a
// full stop or a space.
void TCprArquivos::recusar(const QString& texto, const QString& foco, const QString& campo, const QString& titulo,
                           const QString& tipo) {
  if (!campo.isEmpty()) Tela.CampoSelecionado = campo;
  if (!foco.isEmpty()) Tela.Foco = foco;
  MostrarMensagem(apelido() + texto, titulo, tipo);
}

// Only the answer SIM counts as yes; whatever else the message box returns is a no.
bool TCprArquivos::perguntar(const QString& texto, const QString& titulo) {
  return MostrarMensagem(apelido() + texto, titulo, QStringLiteral("?"), 0, CorMensagem::Amarelo) ==
         QLatin1String("SIM");
}

namespace {
// A lookup that cannot run finds nothing.
bool existeEm(TTitulosDados dados, const QString& sql, const QVariantMap& parametros) {
  // A failed query is logged with its SQL and then answered as not found. Callers cannot tell a
  // database error from a missing row, so a registration check refuses the value in both cases.
  try {
    return dados.Existe(sql, parametros);
  } catch (const ErroBanco& e) {
    FormProceda->RegistrarEvento(QStringLiteral("Localizar Financeiro"), sql + QStringLiteral("\r\n") + e.Mensagem);
    return false;
  }
}
}  // namespace

bool TCprArquivos::existe(const QString& sql, const QVariantMap& parametros) {
  return existeEm(Dados(), sql, parametros);
}

bool TCprArquivos::formaCadastrada(const QString& forma) {
  return existeEm(Formas(), QStringLiteral("select descricao from formapag where descricao=:f"),
                  {{QStringLiteral("f"), forma}});
}

// Counts a request and runs no query itself; the counter in `Tela` is the only trace that a new
// listing is wanted.
void TCprArquivos::relistar() { ++Tela.Relistagens; }

// --- the title's life --------------------------------------------------------

bool TCprArquivos::AborteInclusao() const { return Tela.ListagemVazia && Tela.IncluirAtivo; }

// Without the button, an insertion starts only on an empty listing with inserting enabled. The
// result is `Editando` and not a plain true, because `RecPagAfterInsert` can cancel the insertion
// when no company is chosen.
bool TCprArquivos::Incluir(bool viaBotao) {
  if (!viaBotao && !AborteInclusao()) return false;
  RecPag = TTitulo{};
  // The stored state is blanked as well, so that `Cancelar` returns to an empty title and not to
  // the one edited before.
  m_gravado = TTitulo{};
  Inclusao = true;
  Editando = true;
  RecPagAfterInsert();
  return Editando;
}

// Fills the defaults of a new title, and only while the grid is enabled. The order matters: the
// company comes before the automatic number, and the cost accounts come before the history that
// may copy them.
void TCprArquivos::RecPagAfterInsert() {
  LimparAntes();
  const QString tipo = Tela.TipoConta;
  if (Tela.GradeHabilitada) {
    if (FormProceda->MultiEmpresa.Text == QLatin1String("S")) {
      RecPag.Empresa = EscolherEmpresa(FormProceda->EmpresaPadrao.Text);
      if (RecPag.Empresa.isEmpty()) {
        // `Cancelar` clears `Editando`, which makes `Incluir` answer false. The early return also
        // keeps the insertion status from being set.
        Cancelar();
        recusar(QStringLiteral(", é necessário definir a empresa antes de efetivar a solicitação !!!"),
                QStringLiteral("DbgRecPag"), {}, QStringLiteral("Atenção..."));
        return;
      }
    }
    RecPag.DataDocumento = hoje();
    RecPag.DataVencimento = hoje();
    RecPag.Tipo = tipo;
    RecPag.Conciliado = kConciliadoNao;
    if (tipo != TipoTitulo::FundoPerdido) {
      // The number is requested for the title's company, so the company must already be chosen
      // here.
      if (opcao(QStringLiteral("NumeracaoAutomatica")))
        RecPag.Documento = FormProceda->ProximoNumero(RecPag.Empresa, QStringLiteral("DC"), QStringLiteral("recpag"));
      // Stays null for a kind outside the three groups; such a title keeps its blank accounts and
      // gets an empty history.
      const TPadraoGrupo* grupo = RegrasTitulo::TipoPagar(tipo)     ? &Padroes.Pagar
                                  : RegrasTitulo::TipoReceber(tipo)  ? &Padroes.Receber
                                  : RegrasTitulo::TipoComissao(tipo) ? &Padroes.Comissao
                                                                     : nullptr;
      QString historico;
      if (grupo) {
        RecPag.TipoLancamento = grupo->Lancamento;
        RecPag.CustoPrincipal = grupo->CustoPrincipal;
        RecPag.CustoSecundario = grupo->CustoSecundario;
        RecPag.FormaPagamento = grupo->FormaPagamento;
        RecPag.ClienteConta = grupo->ClienteConta;
        // Commission titles take no default party.
        if (grupo != &Padroes.Comissao) RecPag.Cliente = grupo->Cliente;
        historico = grupo->Historico;
      }
      // PRINCIPAL and SECUNDARIO are markers, not texts: with PRINCIPAL configured and the main
      // account set to VENDAS, the history becomes VENDAS. Another text is copied as it is.
      if (historico == QLatin1String("PRINCIPAL"))
        RecPag.Historico = RecPag.CustoPrincipal;
      else if (historico == QLatin1String("SECUNDARIO"))
        RecPag.Historico = RecPag.CustoSecundario;
      else
        RecPag.Historico = historico;
    }
  }
  // `RecPagAfterPost` compares this exact text to decide between logging an insertion and logging
  // a change, so the two places must keep the same wording.
  Tela.Status0 = QStringLiteral("Inclusão");
}

// Reads the row again instead of trusting the listing. A read error is told; a row that no longer
// exists returns false without a message. The title becomes the current one before the permission
// checks, so a refused edit still leaves it loaded and its hints refreshed.
bool TCprArquivos::Editar(qint64 recno) {
  std::optional<TTitulo> t;
  try {
    t = Dados().Ler(recno);
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, QStringLiteral("Atenção"), QStringLiteral("OK"));
    return false;
  }
  if (!t) return false;
  RecPag = *t;
  m_gravado = *t;
  m_posicao = recno;
  Inclusao = false;
  RecPagAfterScroll();
  if (!RecPagBeforeEdit()) return false;
  Editando = true;
  return true;
}

// Decides whether the loaded title may be edited. The outright refusals come first and the
// question about a reconciled title last, so the user is not asked to confirm something that would
// be refused anyway.
bool TCprArquivos::RecPagBeforeEdit() {
  const TTitulo& t = RecPag;
  // Only the pieces of an automatic apportionment are locked here. The title that generated them
  // has another entry type and stays editable; saving it is what replaces the pieces.
  if (t.DocumentoAuxiliar.startsWith(QLatin1String("RTA")) && t.TipoLancamento == TipoLancamento::Distribuido) {
    recusar(QStringLiteral(" esse lançamento foi feito por um rateio automático e só pode ser alterado pelo "
                           "ditribuidor que o originou !!!"));
    return false;
  }
  if (t.TipoLancamento == TipoLancamento::Distribuido && t.NumeroDocumento.contains(QLatin1String("Ref:"))) {
    recusar(QStringLiteral(" não é possível alterar um lançamento (Distribuído), será necessário desfazer o "
                           "rateio !!!"));
    return false;
  }
  if (t.Conciliada() && !direito(QStringLiteral("CprAlterarConciliado"))) {
    recusar(QStringLiteral(" você não tem direito a alterar lançamentos conciliados !!!"));
    return false;
  }
  if (!Tela.AlterarAtivo) {
    recusar(QStringLiteral(" você não tem direito a alterar este arquivo, operação Abortada !!!"));
    ++Tela.Cancelamentos;
    return false;
  }
  if (t.Conciliada() &&
      !perguntar(QStringLiteral(" você tem certeza de que quer alterar um lançamento conciliado !!!"),
                 QStringLiteral("Responda !!! ")))
    return false;
  // Taken only after the edit is accepted. `conferirDiferenca` compares positions 4 and 6 of this
  // snapshot with the expected and paid amounts, so the order of its items matters there.
  Antes = RegrasTitulo::Instantaneo(t);
  return true;
}

// Returns to the last stored state, which is blank for a new title. Clearing the status in
// `RecPagAfterCancel` also keeps a later save from being logged as an insertion.
void TCprArquivos::Cancelar() {
  RecPag = m_gravado;
  Editando = false;
  Inclusao = false;
  RecPagAfterCancel();
}

void TCprArquivos::RecPagAfterCancel() {
  LimparAntes();
  Tela.Status0.clear();
}

// --- typed values --------------------------------------------------------------

bool TCprArquivos::Definir(const QString& campo, const QString& texto) {
  // Column names are matched without regard to case, so callers may pass DATAPAGAMENTO or
  // datapagamento.
  const QString f = campo.toLower();
  // Fields that pass through the lock in `NaoPodeAlterar`. The others accepted below, such as the
  // history, the kind and the fiscal note, are changed without it. A new column that must respect
  // reconciliation has to be added here and also to the chain below.
  static const QStringList vigiados = {
      QStringLiteral("empresa"),        QStringLiteral("cliente"),        QStringLiteral("documento"),
      QStringLiteral("datadocumento"),  QStringLiteral("datavencimento"), QStringLiteral("valorprevisto"),
      QStringLiteral("datapagamento"),  QStringLiteral("valorreal"),      QStringLiteral("conciliado"),
      QStringLiteral("custosecundario"), QStringLiteral("custoprincipal"), QStringLiteral("formapagamento"),
      QStringLiteral("clienteconta"),   QStringLiteral("tipolancamento"), QStringLiteral("numerodocumento")};
  if (f == QLatin1String("recno")) {
    recusar(QStringLiteral(" os Campos em Cinza não podem ser Alterados !!!"));
    return false;
  }
  // The lock looks at the value the field gets, so the flag is set first.
  const TTitulo antes = RecPag;
  if (f == QLatin1String("conciliado")) RecPag.Conciliado = texto;
  // There is no need to restore `antes` on refusal: the lock has already cancelled the whole edit
  // and put `m_gravado` back into `RecPag`. Restoring it would bring the dropped values back.
  if (vigiados.contains(f) && !NaoPodeAlterar(f)) return false;
  // Takes back the trial value of the flag before the real assignment. The setters called below
  // therefore see the title as it was, and when one of them refuses, the old value stays.
  RecPag = antes;
  if (f == QLatin1String("empresa")) RecPag.Empresa = Maiusculas(texto);
  else if (f == QLatin1String("documento")) return RecPagDocumentoSetText(texto);
  else if (f == QLatin1String("datadocumento")) RecPag.DataDocumento = DataValida(texto);
  else if (f == QLatin1String("datavencimento")) RecPag.DataVencimento = DataValida(texto);
  else if (f == QLatin1String("valorprevisto")) return RecPagValorPrevistoSetText(texto);
  else if (f == QLatin1String("datapagamento")) return RecPagDataPagamentoSetText(texto);
  else if (f == QLatin1String("valorreal")) return RecPagValorRealSetText(texto);
  else if (f == QLatin1String("numerodocumento")) return RecPagNUMERODOCUMENTOSetText(texto);
  else if (f == QLatin1String("cliente")) RecPag.Cliente = texto;
  else if (f == QLatin1String("conciliado")) RecPag.Conciliado = texto;
  else if (f == QLatin1String("custosecundario")) RecPag.CustoSecundario = texto;
  else if (f == QLatin1String("custoprincipal")) RecPag.CustoPrincipal = texto;
  else if (f == QLatin1String("formapagamento")) RecPag.FormaPagamento = texto;
  else if (f == QLatin1String("clienteconta")) RecPag.ClienteConta = texto;
  else if (f == QLatin1String("tipolancamento")) RecPag.TipoLancamento = texto;
  else if (f == QLatin1String("historico")) RecPag.Historico = texto;
  else if (f == QLatin1String("tipo")) RecPag.Tipo = texto;
  else if (f == QLatin1String("documentoauxiliar")) RecPag.DocumentoAuxiliar = texto;
  else if (f == QLatin1String("anexado")) RecPag.Anexado = texto;
  else if (f == QLatin1String("nf")) RecPag.Nf = texto.left(10);
  else if (f == QLatin1String("numeroprotocolo")) RecPag.NumeroProtocolo = texto.left(90);
  else return false;
  return true;
}

// Returns true when the field may be changed, the opposite of what the name suggests. A refusal
// does more than reject the value: `travar` drops all unsaved changes of the title, counts a
// cancellation and asks for a new listing.
bool TCprArquivos::NaoPodeAlterar(const QString& campo) {
  const TTitulo& t = RecPag;
  const auto travar = [this](const QString& texto) {
    recusar(texto, {}, {}, QStringLiteral("Atenção"), QStringLiteral("Erro"));
    // The whole edit is cancelled and the listing requeried at the same row.
    Cancelar();
    ++Tela.Cancelamentos;
    relistar();
    return false;
  };
  if (Tela.ConciliarAtivo) {
    // With reconciling enabled, the rule looks at the title and the field and gives one of three
    // results: refuse, allow, or look first at the other side of a transfer.
    const RegrasTitulo::TTravaCampo trava = RegrasTitulo::TravaCampo(t, campo);
    // Both sides of a transfer share `documentoauxiliar` and differ in kind. If the opposite side
    // is already reconciled, a change here would make the two disagree, so it is refused;
    // otherwise the change passes without consulting `Recusa`.
    if (trava.ConferirParceiro) {
      const bool parceiroConciliado =
          existe(QStringLiteral("select recno from recpag where documentoauxiliar=:aux and tipo=:tipo and "
                                "conciliado=:sim"),
                 {{QStringLiteral("aux"), t.DocumentoAuxiliar},
                  {QStringLiteral("tipo"), RegrasTitulo::TipoParceiroTransferencia(t.Tipo)},
                  {QStringLiteral("sim"), kConciliadoSim}});
      if (parceiroConciliado) {
        Tela.Foco = QStringLiteral("DbgRecPag");
        return travar(QStringLiteral(", o documento associado a esse doc está conciliado não poderá ser feita essa "
                                     "alteração !!!"));
      }
      return true;
    }
    if (trava.Recusa) return travar(QStringLiteral(", não é permitido alterar esse campo nesse evento específico !!!"));
    return true;
  }
  // Without the reconciling permission the flag in `RecPag` must equal the stored one. Typing
  // another flag finds no row and cancels the edit; other fields pass because the flag did not
  // change. A new title has no row to compare and passes. A query that fails also finds nothing,
  // and so refuses.
  if (!Inclusao && t.Recno > 0) {
    // Older and imported rows keep NULL here: the same as an empty value.
    const bool mesmo = existe(QStringLiteral("select recno from recpag where recno=:recno and coalesce(conciliado,'')=:c"),
                              {{QStringLiteral("recno"), t.Recno}, {QStringLiteral("c"), t.Conciliado}});
    if (!mesmo) return travar(QStringLiteral(", você não tem direito a conciliar conta !!!"));
  }
  return true;
}

// Quotes, percent, semicolon, backslash and backtick are dropped from the text. Trimming comes
// last because a removal can expose a space: "ABC ;" becomes "ABC " and then "ABC".
QString TCprArquivos::Maiusculas(const QString& texto) {
  QString r = RotinasTexto::TextoMaiusculo(texto);
  for (const QChar c : {QLatin1Char('\''), QLatin1Char('%'), QLatin1Char(';'), QLatin1Char('"'), QLatin1Char('\\'),
                        QLatin1Char('`')})
    r.remove(c);
  return r.trimmed();
}

// Text that is not a real date, such as 31 February, is told and returned as an invalid `QDate`.
// The title treats that as an empty date, so the caller stores an empty field and not the earlier
// value.
QDate TCprArquivos::DataValida(const QString& texto) {
  const QDate d = QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
  if (!d.isValid()) recusar(QStringLiteral(", Data Invalida !!!"));
  return d;
}

// The link is looked up for the number the title already has, not for the typed one. A title born
// from a sale, a service order or another source must keep its number, or the source could no
// longer be matched with it.
bool TCprArquivos::RecPagDocumentoSetText(const QString& texto) {
  using RegrasTitulo::Vinculo;
  const QString d = RecPag.Documento;
  const RegrasTitulo::TVinculoDocumento v = RegrasTitulo::VinculoDocumento(d);
  const QVariantMap p{{QStringLiteral("n"), v.Numero}, {QStringLiteral("c"), QStringLiteral("C")}};
  const auto achou = [&](const char* sql) { return existe(QString::fromLatin1(sql), p); };
  const auto sufixo = QStringLiteral(" e não pode ser alterado, será necessário Excluir e Lançar Novamente !!!");
  QString vinculo;
  // The form of the number only suggests an origin; the refusal needs the origin's row to exist. A
  // number that looks linked but whose source is gone can be changed.
  switch (v.Tipo) {
    case Vinculo::Movimento:
      // The explicit test for null is needed because in SQL a comparison with null is not true, so
      // rows without a type would otherwise be left out.
      if (achou("select numero from venda where numero=:n and (tipo is null or tipo<>:c)"))
        vinculo = QStringLiteral("uma Movimentação de Estoque");
      break;
    case Vinculo::OrdemServico:
      if (achou("select numero from os where numero=:n")) vinculo = QStringLiteral("uma Ordem de Serviço");
      break;
    case Vinculo::Atendimento:
      // The three tables are tried in turn and the first that has the number names the link in the
      // message.
      if (achou("select numero from radiog where numero=:n"))
        vinculo = QStringLiteral("uma Odontograma");
      else if (achou("select numero from concluid where numero=:n"))
        vinculo = QStringLiteral("uma Atendimento Concluído do Tessara");
      else if (achou("select numero from atendcli where numero=:n"))
        vinculo = QStringLiteral("uma Atendimento Aberto do Tessara");
      break;
    case Vinculo::Producao:
      if (achou("select numero from producao where numero=:n")) vinculo = QStringLiteral("uma Ordem de Produção");
      break;
    case Vinculo::NotaFiscal:
      if (achou("select nf from venda where nf=:n and (tipo is null or tipo<>:c)") ||
          achou("select nf from os where tipo='0' and nf=:n"))
        vinculo = QStringLiteral("uma Nota Fiscal na Movimentação de Estoque");
      break;
    case Vinculo::Nenhum:
      break;
  }
  if (!vinculo.isEmpty()) {
    recusar(QStringLiteral(", esse Documento está Vinculado a ") + vinculo + sufixo);
    RecPag.Documento = d;
    return false;
  }
  // A blank number is accepted without a lookup. A repeated one is only questioned, and a no keeps
  // the earlier number.
  if (!texto.trimmed().isEmpty() &&
      existe(QStringLiteral("select recno from recpag where documento=:d"), {{QStringLiteral("d"), texto}}) &&
      !perguntar(QStringLiteral(", Número de Documento já existe, confirma duplicação ?")))
    return false;
  RecPag.Documento = texto;
  return true;
}

// The rights apply to existing titles only; on an insertion the amount is free. The title's own
// kind chooses the right, and kinds not named here need none.
bool TCprArquivos::RecPagValorPrevistoSetText(const QString& texto) {
  if (!Inclusao) {
    const QString& k = RecPag.Tipo;
    QString recusa;
    if ((k == TipoTitulo::AReceber && !direito(QStringLiteral("CprMudaValorReceber"))) ||
        (k == TipoTitulo::ComissaoAPagar && !direito(QStringLiteral("CprComissaoPagarAlteraValor"))))
      recusa = QStringLiteral(" Você não tem Direito a Alterar o Valor a Receber, operação Abortada !!!");
    else if (k == TipoTitulo::Recebido && !direito(QStringLiteral("CprMudaValorRecebido")))
      recusa = QStringLiteral(" Você não tem Direito a Alterar o Valor de um evento já Recebido, operação Abortada !!!");
    else if (k == TipoTitulo::APagar && !direito(QStringLiteral("CprMudaValorPagar")))
      recusa = QStringLiteral(" Você não tem Direito a Alterar o Valor a Pagar, operação Abortada !!!");
    else if (k == TipoTitulo::Pago && !direito(QStringLiteral("CprMudaValorPago")))
      recusa = QStringLiteral(" Você não tem Direito a Alterar o Valor de um Evento já Pago, operação Abortada !!!");
    if (!recusa.isEmpty()) {
      recusar(recusa);
      return false;
    }
  }
  RecPag.ValorPrevisto = RotinasNumero::TextoParaValor(texto);
  return true;
}

// Keeps payment date and paid amount together: clearing one clears the other, and filling one
// fills the other when it is missing. `RecPagValorRealSetText` does the same from the amount's
// side. Saving refuses a title that has only one of the two.
bool TCprArquivos::RecPagDataPagamentoSetText(const QString& texto) {
  if (RecPag.Transferencia() && RecPag.Conciliada()) {
    recusar(QStringLiteral(", não é permitido alterar esse evento específico !!!"), {}, {}, QStringLiteral("Atenção"),
            QStringLiteral("Erro"));
    return false;
  }
  // A first character that is a space counts as an empty date, which covers the blank text of a
  // masked field.
  if (texto.isEmpty() || texto.at(0) == QLatin1Char(' ')) {
    RecPag.DataPagamento = QDate();
    RecPag.ValorReal = 0;
    return true;
  }
  RecPag.DataPagamento = DataValida(texto);
  // A date typed on an unpaid title means payment in full: with 150.00 expected and 0 paid, the
  // paid amount becomes 150.00. An amount already typed is kept, and a date that did not parse
  // changes nothing.
  if (RecPag.DataPagamento.isValid() && RecPag.ValorReal == 0) RecPag.ValorReal = RecPag.ValorPrevisto;
  return true;
}

bool TCprArquivos::RecPagValorRealSetText(const QString& texto) {
  if (!Inclusao && ((RecPag.Tipo == TipoTitulo::Recebido && !direito(QStringLiteral("CprMudaValorRecebido"))) ||
                    (RecPag.Tipo == TipoTitulo::ComissaoPaga &&
                     !direito(QStringLiteral("CprComissaoPagasAlteraValor"))))) {
    recusar(QStringLiteral(" Você não tem Direito a Alterar o Valor de um evento já Recebido, operação Abortada !!!"));
    return false;
  }
  RecPag.ValorReal = RotinasNumero::TextoParaValor(texto);
  // An amount typed without a date is taken as paid on the working date, and zero reopens the
  // title by clearing the date. A negative amount gets no date here; it is refused at saving.
  if (RecPag.ValorReal > 0 && !RecPag.DataPagamento.isValid()) RecPag.DataPagamento = hoje();
  if (RecPag.ValorReal == 0) RecPag.DataPagamento = QDate();
  return true;
}

// Unlike the amounts, this right is also asked on an insertion, since `Inclusao` is not tested.
bool TCprArquivos::RecPagNUMERODOCUMENTOSetText(const QString& texto) {
  if ((RecPag.Tipo == TipoTitulo::AReceber && !direito(QStringLiteral("cpralterarreceberboleto"))) ||
      (RecPag.Tipo == TipoTitulo::Recebido && !direito(QStringLiteral("cpralterarrecebidoboleto")))) {
    recusar(QStringLiteral(", você não tem direito a Alterar o campo de Número do Cheque / Boleto !!!"),
            QStringLiteral("ECheque"), {}, QStringLiteral("Atenção"), QStringLiteral("ERRO"));
    return false;
  }
  RecPag.NumeroDocumento = texto;
  return true;
}

// The answer to an attempt on a read-only column. It cancels the whole edit, so other unsaved
// values are lost too.
void TCprArquivos::Trocar() {
  recusar(QStringLiteral(" os Campos em Cinza não podem ser Alterados !!!"));
  Cancelar();
  ++Tela.Cancelamentos;
}

// --- saving ---------------------------------------------------------------------

bool TCprArquivos::Gravar() {
  if (!Editando) return false;
  // Cleared first so that, after a refusal, the focus and column found in `Tela` belong to this
  // attempt and not to an earlier one.
  Tela.Foco.clear();
  Tela.CampoSelecionado.clear();
  // The copy must be taken before `RecPagBeforePost`, which fills dates, shifts the due date and
  // may reduce the amount. It is used only when the write fails; a refusal by the checks keeps the
  // completions made up to that point.
  const TTitulo digitado = RecPag;
  if (!RecPagBeforePost()) return false;
  if (!escrever()) {
    // Nothing was written: the title goes back to what the user typed, so a
    // second try does not complete it twice (the fee, the kind move).
    RecPag = digitado;
    return false;
  }
  RecPagAfterPost();
  return true;
}

// Checks first, then completes the title for writing. The tests of years, retroactive payment and
// repeated number run even with the grid disabled; the tests of the registers and amounts need it
// enabled.
bool TCprArquivos::RecPagBeforePost() {
  TTitulo& t = RecPag;
  if (!conferirAnos() || !conferirRetroativo()) return false;
  // (The transfer partner takes the paid amount in the save's own transaction.)
  if (Tela.GradeHabilitada) {
    if (t.TipoLancamento.trimmed().isEmpty()) {
      recusar(QStringLiteral(", o tipo de Lançamento não pode ficar em Branco !!!"), QStringLiteral("ELancamento"));
      return false;
    }
    if (t.ClienteConta == kContaInexistente) {
      recusar(QStringLiteral(", Esse evento foi alterado para Conta Corrente Inexistente por motivo de Distribuição "
                             "de Pagamento, não é possível alterar este tipo de lançamento !!! "),
              QStringLiteral("DbgRecPag"), {}, QStringLiteral("Atençao"));
      // The typed values are dropped here, unlike in the other refusals, which leave the title
      // open for correction.
      Cancelar();
      return false;
    }
    // The order is part of the rule: the dates and amounts are normalized before
    // `conferirDiferenca` compares them, and `conferirParte` may correct the company before
    // `conferirEmpresa` checks it. The first refusal ends the chain, so the user sees one message
    // at a time.
    if (!conferirCadastros() || !conferirClassificacao() || !conferirDatasEValores() || !conferirParte() ||
        !conferirEmpresa() || !conferirDiferenca())
      return false;
  }
  // The last step that can refuse. What follows changes the amount, the due date and the kind, so
  // a new refusal belongs above this line; below it, a second attempt would deduct the fee again.
  if (!conferirNumeroRepetido()) return false;
  if (Inclusao) {
    // Both copies are taken before the changes below. The original amount keeps its value without
    // the fee deduction, and the competence date keeps the due date as typed even when the weekend
    // rule moves it.
    t.ValorOriginal = t.ValorPrevisto;
    t.DataCompetencia = t.DataVencimento;
    if (t.Tipo == TipoTitulo::AReceber && !t.FormaPagamento.isEmpty()) {
      double taxa = 0;
      try {
        taxa = Formas()
                   .Valor(QStringLiteral("select administracao from formapag where descricao=:f"),
                          {{QStringLiteral("f"), t.FormaPagamento}})
                   .value_or(QString())
                   .toDouble();
      } catch (const ErroBanco&) {
      }
      // The question appears only for a positive rate. An unknown form, an empty rate or a failed
      // query leaves the rate at 0, and the title is saved with its full amount.
      if (taxa > 0 && perguntar(QStringLiteral(", Deseja abater o percentual de Administração da Forma de Pagamento ?")))
        t.ValorPrevisto = RegrasTitulo::ValorSemTaxa(t.ValorPrevisto, taxa);
    }
  }
  if (opcao(QStringLiteral("mudadiautil"))) {
    const QString resto = QStringLiteral("Gostaria que eu mudasse para a Segunda ? Se não quiser que volte a perguntar "
                                         "defina na Configuração !!!");
    // Sunday moves one day and Saturday two, both to Monday: Saturday the 8th becomes Monday the
    // 10th. Testing Sunday first is harmless, because a moved date is already a Monday and the
    // Saturday test does not match.
    if (t.DataVencimento.isValid() && t.DataVencimento.dayOfWeek() == Qt::Sunday &&
        perguntar(QStringLiteral(", A data de Vencimento ficou definida para um Domingo. ") + resto))
      t.DataVencimento = t.DataVencimento.addDays(1);
    if (t.DataVencimento.isValid() && t.DataVencimento.dayOfWeek() == Qt::Saturday &&
        perguntar(QStringLiteral(", A data de Vencimento ficou definida para um Sábado. ") + resto))
      t.DataVencimento = t.DataVencimento.addDays(2);
  }
  // The kind changes only now because the checks above, such as the retroactive rights, depend on
  // the kind the title had when it was opened.
  t.Tipo = RegrasTitulo::TipoAposGravar(t.Tipo, t.ValorReal);
  // Payments dated more than 10 days before the login date leave a log entry even when they were
  // authorized. Exactly 10 days is not logged, while `conferirRetroativo` already asks for a right
  // from the sixth day.
  if (t.DataPagamento.isValid() && t.DataPagamento.daysTo(dataLogin()) > 10)
    FormProceda->RegistraLog(QStringLiteral("Retroativo"),
                             QStringLiteral("Documento=") + t.Documento + QStringLiteral(" Histórico ") + t.Historico +
                                 QStringLiteral(" Data atual:") + textoData(dataLogin()) +
                                 QStringLiteral(" Pagamento:") + textoData(t.DataPagamento) +
                                 QStringLiteral(" Valor:") + RotinasNumero::TextoSimples(t.ValorPrevisto, 2) +
                                 QStringLiteral(" Conta:") + t.ClienteConta);
  // Runs after the checks because it may turn the title into an ordinary one, changing the entry
  // type they looked at.
  conferirRateio();
  t.Operador = apelido();
  t.DataHoraAtualizado = agora();
  return true;
}

// An edited piece-maker of an automatic apportionment: its earlier pieces go
// (in the save's transaction), and it falls back to an ordinary title when
// its chart account lost the apportionment rule.
void TCprArquivos::conferirRateio() {
  TTitulo& t = RecPag;
  // Cleared on each save, because `escrever` deletes the pieces named here. A value left from an
  // earlier title would remove that title's pieces.
  m_pecasRateio.clear();
  if (!Tela.RateioComLinhas || Inclusao || !t.DocumentoAuxiliar.startsWith(QLatin1String("RTA"))) return;
  // Kept apart from the title, since the field may be cleared a few lines below and the deletion
  // still needs its old value.
  m_pecasRateio = t.DocumentoAuxiliar;
  const QVariantMap conta{{QStringLiteral("s"), t.CustoSecundario}};
  bool regra = existe(QStringLiteral("select secundario from rateio where secundario=:s"), conta);
  if (regra) {
    QString empresa;
    try {
      empresa = Dados()
                    .Valor(QStringLiteral("select empresarateio from rateio where secundario=:s limit 1"), conta)
                    .value_or(QString());
    } catch (const ErroBanco&) {
    }
    // A rule without a company serves all companies; a rule with one must have a row for the
    // title's own company. With a rule only for company A, a title of company B loses its
    // apportionment. If the company cannot be read, it counts as blank and the rule stands.
    if (!empresa.trimmed().isEmpty())
      regra = existe(QStringLiteral("select secundario from rateio where secundario=:s and empresarateio=:e"),
                     {{QStringLiteral("s"), t.CustoSecundario}, {QStringLiteral("e"), t.Empresa}});
  }
  // The mark and the entry type go together, as other checks recognize an automatic apportionment
  // by both. The earlier pieces are still deleted, and no new mark is given.
  if (!regra) {
    t.DocumentoAuxiliar.clear();
    t.TipoLancamento = TipoLancamento::Normal;
  }
}

// Catches years typed short: 0024 is a valid date for `QDate` but gives the year 24 and is
// refused. Empty dates pass; whether they are allowed is decided in `conferirDatasEValores`.
bool TCprArquivos::conferirAnos() {
  const struct {
    QDate data;
    const char* texto;
    const char* campo;
  } datas[] = {{RecPag.DataDocumento, "] da data de emissão incorreto !!! ", "DATADOCUMENTO"},
               {RecPag.DataVencimento, "] da data de vencimento incorreto !!! ", "DATAVENCIMENTO"},
               {RecPag.DataPagamento, "] da data de pagamento incorreto !!! ", "DATAPAGAMENTO"}};
  for (const auto& d : datas)
    if (d.data.isValid() && d.data.year() < 1950) {
      recusar(QStringLiteral(", Ano [") + QString::number(d.data.year()) + QString::fromUtf8(d.texto),
              QStringLiteral("DbgRecPag"), QString::fromLatin1(d.campo));
      return false;
    }
  return true;
}

bool TCprArquivos::conferirRetroativo() {
  const TTitulo& t = RecPag;
  // The difference is positive when the payment lies before the login date. Five days back passes
  // and six needs a right; a future date gives a negative number and also passes here.
  if (!t.DataPagamento.isValid() || t.DataPagamento.daysTo(dataLogin()) <= 5) return true;
  struct Linha {
    const char* tipo;
    const char* direito;
    const char* texto;
  };
  // Links each kind of title to its own right and to the opening words of the release request. A
  // kind missing from this table passes without a right.
  static const Linha linhas[] = {{"1", "cprpagamentoretroativopagar", "Contas a Pagar Fornecedor="},
                                 {"3", "cprpagamentoretroativopago", "Contas Pagas Fornecedor="},
                                 {"2", "cprpagamentoretroativoreceber", "Contas Recebidas Cliente="},
                                 {"4", "cprpagamentoretroativorecebido", "Contas Recebidas Cliente="},
                                 {"5", "cprpagamentoretroativocompagar", "Comissão Pagar Vendedor="},
                                 {"6", "cprpagamentoretroativocompagas", "Comissão Paga Vendedor="}};
  for (const Linha& l : linhas) {
    if (t.Tipo != QLatin1String(l.tipo)) continue;
    const QString chave = QString::fromLatin1(l.direito);
    if (direito(chave)) return true;
    const QString descricao = QString::fromUtf8(l.texto) + t.Cliente + QStringLiteral("  Documento=") + t.Documento +
                              QStringLiteral(" Vencimento=") + textoData(t.DataVencimento) +
                              QStringLiteral(" Valor Previsto=") + agrupado(t.ValorPrevisto) +
                              QStringLiteral(" Histórico ") + t.Historico;
    int cor = 0;
    if (Vizinhos().CorSolida) cor = int(Vizinhos().CorSolida().rgb() & 0xFFFFFF);
    // Without the right, the save depends on the answer to this release request. The description
    // carries the title's data so that whoever decides can recognize it.
    return PedirLiberacao(QStringLiteral("Data Retroativa"), chave, descricao, true, cor, 0, QString());
  }
  return true;
}

// Checks the document number, history, account and payment form. An option decides whether a field
// may be blank; a filled account must be registered even when the option is off.
bool TCprArquivos::conferirCadastros() {
  TTitulo& t = RecPag;
  const QString tipo = Tela.TipoConta;
  // An open receivable keeps its number blank until the boleto issue
  // numbers it (as the boleto screen asks); the number is needed once it is
  // received, and always for a payable.
  const bool numeroDoBoleto = RegrasTitulo::TipoReceber(tipo) && !t.DataPagamento.isValid();
  if (t.NumeroDocumento.trimmed().isEmpty() && !numeroDoBoleto &&
      opcaoKind("numerochequeobrigatoriop", "NumeroChequeObrigatorioR")) {
    recusar(QStringLiteral(", número do Cheque / Cartão / Banco em Branco !!! ") + kH, QStringLiteral("ECheque"));
    return false;
  }
  if (t.Historico.trimmed().isEmpty() && opcaoKind("historicoobrigatoriop", "HistoricoObrigatorioR")) {
    recusar(QStringLiteral(", Histórico em Branco !!! ") + kH, QStringLiteral("EHistorico"));
    return false;
  }
  // A title with a payment date needs an account whatever the options say. This comes before the
  // optional rule so that the settled case has its own message.
  if (t.DataPagamento.isValid() && t.ClienteConta.trimmed().isEmpty()) {
    recusar(QStringLiteral(", Conta Corrente de um evento concluído não pode ficar em Branco !!!"),
            QStringLiteral("EContaCorrente"));
    return false;
  }
  // Open commissions follow the account option of the payables, and for that reason the kinds are
  // listed here instead of calling `opcaoKind`.
  const bool contaObrigatoria =
      ((tipo == TipoTitulo::APagar || tipo == TipoTitulo::ComissaoAPagar) && opcao(QStringLiteral("contaobrigatoriop"))) ||
      (tipo == TipoTitulo::AReceber && opcao(QStringLiteral("ContaObrigatorioR")));
  if (t.ClienteConta.trimmed().isEmpty()) {
    if (contaObrigatoria) {
      recusar(QStringLiteral(", Conta Corrente em Branco !!! ") + kH, QStringLiteral("EContaCorrente"));
      return false;
    }
  } else if (!existe(QStringLiteral("select clienteconta from conta where clienteconta=:c"),
                     {{QStringLiteral("c"), t.ClienteConta}})) {
    recusar(QStringLiteral(", Conta Corrente não Cadastrada !!! você pode definir em [Utilitários + Config] se esse "
                           "campo deve continuar sendo obrigatório, ou dar um click na pasta ao lado do título da "
                           "conta e acessara tabela e fazer sua inclusão."),
            QStringLiteral("EContaCorrente"));
    return false;
  }
  if (t.FormaPagamento.trimmed().isEmpty()) {
    if (opcaoKind("formaobrigatoriop", "FormaObrigatorioR")) {
      recusar(QStringLiteral(", Forma de Pagamento em Branco !!! ") + kH, QStringLiteral("EformaPagamento"));
      return false;
    }
    return true;
  }
  // A function and not a stored result, because the lookup must run again after the registration
  // screen: the user may leave it without creating the form.
  const auto formaExiste = [&] { return formaCadastrada(t.FormaPagamento); };
  if (formaExiste()) return true;
  const QString naoCadastrada = QStringLiteral(", Forma de Pagamento não Cadastrada !!! ") + kH;
  if (!direito(QStringLiteral("CprIncluirFPagamento"))) {
    recusar(naoCadastrada, QStringLiteral("EformaPagamento"));
    return false;
  }
  if (perguntar(QStringLiteral(" Forma Pagamento (") + t.FormaPagamento +
                QStringLiteral(") não Encontrada. Deseja Cria-la ?"))) {
    if (EditarFormaPag) EditarFormaPag(t.FormaPagamento, QStringLiteral("M"));
    if (!formaExiste()) {
      recusar(naoCadastrada, QStringLiteral("EformaPagamento"));
      return false;
    }
  }
  return true;
}

// Checks the chart account and the result centre, each against the side of the title. A register
// entry fits when its `tipox` is that side or A, and entries created from here get A, so they
// serve both sides. Transfers have no classification to check.
bool TCprArquivos::conferirClassificacao() {
  const TTitulo& t = RecPag;
  if (t.Transferencia()) return true;
  const QString lado = RegrasTitulo::Lado(t.Tipo);
  const QString outroContexto = QStringLiteral(" ) esta cadastrado, porém para outro Contexto, isto significa que ele "
                                               "já está definido como (Crédito) e você está digitando (Débitos) ou ao "
                                               "Contrário.");
  const QVariantMap lados{{QStringLiteral("lado"), lado}, {QStringLiteral("a"), QStringLiteral("A")}};
  const QString conta = t.CustoSecundario.trimmed();
  const QString centro = t.CustoPrincipal.trimmed();
  if (!conta.isEmpty()) {
    if (existe(QStringLiteral("select descricao from ccustos where descricao=:d"), {{QStringLiteral("d"), conta}})) {
      QVariantMap p = lados;
      p.insert(QStringLiteral("d"), conta);
      if (!existe(QStringLiteral("select descricao from ccustos where descricao=:d and (tipox=:lado or tipox=:a)"), p)) {
        recusar(QStringLiteral(", Plano de Contas ( ") + conta + outroContexto, QStringLiteral("ECustoSecundario"), {},
                QStringLiteral("Leia com Atenção..."), QStringLiteral("ERRO"));
        return false;
      }
      const QVariantMap par{{QStringLiteral("p"), centro}, {QStringLiteral("s"), conta}};
      // The pair is demanded only of a centre that already has pairs. A centre linked only to
      // FRETE accepts FRETE and questions LUZ, while a centre without links accepts any registered
      // account.
      if (!centro.isEmpty() && existe(QStringLiteral("select principal from prisec where principal=:p"), par) &&
          !existe(QStringLiteral("select principal from prisec where principal=:p and secundario=:s"), par)) {
        if (!direito(QStringLiteral("CprIncluirPriSec"))) {
          recusar(QStringLiteral(". Centro de Resultado x Plano de Contas não Cadastrado !!! "),
                  QStringLiteral("ECustoSecundario"));
          return false;
        }
        if (!perguntar(QStringLiteral(", Centro de Resultado x Plano de Contas não Cadastrado deseja que eu crie essa "
                                      "Relação ?"))) {
          Tela.Foco = QStringLiteral("ECustoSecundario");
          return false;
        }
        // Runs at once, before `escrever` opens its transaction. The new pair therefore stays even
        // if a later check refuses the title or the write fails; the same holds for the accounts
        // and centres created below.
        ExecutaSql(QStringLiteral("insert into prisec (Principal,Secundario)  VALUES (") + TextoSql(centro) +
                   QLatin1Char(',') + TextoSql(conta) + QLatin1Char(')'));
      }
    } else if (!direito(QStringLiteral("CprIncluirCSecundario"))) {
      recusar(QStringLiteral(", Plano de Contas não Cadastrado !!! ") + kH, QStringLiteral("ECustoSecundario"));
      return false;
    } else if (perguntar(QStringLiteral(", Plano de Contas ( ") + conta + QStringLiteral(" ) não encontrado. Deseja criar ?"))) {
      ExecutaSql(QStringLiteral("insert into ccustos (descricao,tipox) VALUES (") + TextoSql(conta) +
                 QStringLiteral(",'A')"));
    }
  } else if (opcaoKind("secundarioobrigap", "SecundarioObrigaR")) {
    recusar(QStringLiteral(", Plano de Contas em Branco !!! ") + kH, QStringLiteral("ECustoSecundario"));
    return false;
  }
  if (!centro.isEmpty()) {
    const auto centroExiste = [&] {
      return existe(QStringLiteral("select descricao from ccustop where descricao=:d"), {{QStringLiteral("d"), centro}});
    };
    if (centroExiste()) {
      QVariantMap p = lados;
      p.insert(QStringLiteral("d"), centro);
      if (!existe(QStringLiteral("select descricao from ccustop where descricao=:d and (tipox=:lado or tipox=:a)"), p)) {
        recusar(QStringLiteral(". Centro de Resultado ( ") + centro + outroContexto, QStringLiteral("ECustoPrincipal"),
                {}, QStringLiteral("Leia com Atenção..."), QStringLiteral("ERRO"));
        return false;
      }
    } else {
      if (direito(QStringLiteral("CprIncluirCPrincipal")) &&
          perguntar(QStringLiteral(". Centro de Resultado ( ") + centro + QStringLiteral(" ) não Encontrado. Deseja Criar ?")))
        ExecutaSqlSemReplicacao(QStringLiteral("insert into ccustop (descricao,ativo,tipox) VALUES (") +
                                TextoSql(centro) + QStringLiteral(",'S','A')"));
      // One lookup covers the different ways of not having the centre: no right, a no to the
      // question, or an insertion that did not store it. All of them end in the same refusal.
      if (!centroExiste()) {
        recusar(QStringLiteral(". Centro de Resultado não Cadastrado !!! ") + kH, QStringLiteral("ECustoPrincipal"));
        return false;
      }
    }
  } else if (opcaoKind("principalobrigap", "PrincipalObrigaR")) {
    recusar(QStringLiteral(". Centro de Resultado em Branco !!! ") + kH, QStringLiteral("ECustoPrincipal"));
    return false;
  }
  return true;
}

// Normalizes and checks in a fixed order, each step relying on the ones before. In particular, a
// payment date with a zero amount is refused early, so any date still present further down goes
// with a non-zero amount.
bool TCprArquivos::conferirDatasEValores() {
  TTitulo& t = RecPag;
  const QDate dia = hoje();
  const QString grade = QStringLiteral("DbgRecPag");
  // Anything other than the two known flags, an empty value included, becomes not reconciled.
  if (t.Conciliado != kConciliadoSim && t.Conciliado != kConciliadoNao) t.Conciliado = kConciliadoNao;
  if (t.ValorReal == 0 && t.DataPagamento.isValid()) {
    recusar(QStringLiteral(", Data Pagamento sem Valor Pago !!! "), grade, QStringLiteral("VALORREAL"));
    return false;
  }
  // A title without a paid amount cannot stay reconciled. Because of this, the line below that
  // fills a missing payment date for reconciled titles only reaches titles with an amount.
  if (t.Conciliada() && t.ValorReal == 0) t.Conciliado = kConciliadoNao;
  if (!t.DataDocumento.isValid()) t.DataDocumento = dia;
  // A no empties the date, and the next check then refuses the title and selects the due date
  // column for correction.
  if (RegrasTitulo::PerguntaAno(t.DataVencimento, dia) &&
      !perguntar(QStringLiteral(", O Ano da data de vencimento está diferente do ano atual. Confirma ?")))
    t.DataVencimento = QDate();
  if (!t.DataVencimento.isValid()) {
    recusar(QStringLiteral(", Data Vencimento em Branco !!! "), grade, QStringLiteral("DATAVENCIMENTO"));
    return false;
  }
  if (t.Documento.trimmed().isEmpty() && opcaoKind("documentoobrigatoriop", "DocumentoObrigatorioR")) {
    recusar(QStringLiteral(", Documento em Branco !!! ") + kH, grade, QStringLiteral("DOCUMENTO"));
    return false;
  }
  // Written as a negation so that a value that is not a number is refused too; a direct test for
  // zero or less would let it through.
  if (!(t.ValorPrevisto > 0)) {
    recusar(QStringLiteral(", Valor Previsto Menor ou Igual a 0 !!! "), grade, QStringLiteral("VALORPREVISTO"));
    return false;
  }
  if (t.Conciliada() && !t.DataPagamento.isValid()) t.DataPagamento = dia;
  // A no empties the date. As the paid amount is not zero at this point, the check for an amount
  // without a date then refuses the save and points to the payment date.
  if (RegrasTitulo::PerguntaAno(t.DataPagamento, dia) &&
      !perguntar(QStringLiteral(", O Ano da data do Pagamento está diferente do ano atual. Confirma ?")))
    t.DataPagamento = QDate();
  // The user has already answered a question, so a no only sets the focus and shows no further
  // message.
  if (t.DataPagamento.isValid() && t.DataPagamento > dia &&
      !perguntar(QStringLiteral(", a Data do Pagamento está maior que a data de hoje, isto está correto ?"),
                 QStringLiteral("Alerta"))) {
    Tela.CampoSelecionado = QStringLiteral("DATAPAGAMENTO");
    Tela.Foco = grade;
    return false;
  }
  if (t.ValorReal != 0 && !t.DataPagamento.isValid()) {
    recusar(QStringLiteral(", Valor Pago sem Data Pagamento !!! "), grade, QStringLiteral("DATAPAGAMENTO"));
    return false;
  }
  if (t.ValorReal < 0) {
    recusar(QStringLiteral(", Valores Negativos não são Permitidos !!! "), grade, QStringLiteral("VALORREAL"));
    return false;
  }
  return true;
}

// Offers to replace the title's company with the employee's one, on insertions with the company
// column visible. Names that differ only in case count as equal, and an unknown employee or a
// failed query changes nothing.
void TCprArquivos::perguntaEmpresaFuncionario() {
  TTitulo& t = RecPag;
  if (!Tela.ColunaEmpresaVisivel || !Inclusao) return;
  std::optional<QString> empresa;
  try {
    empresa = Dados().Valor(QStringLiteral("select empresa from vendedor where nome=:n"), {{QStringLiteral("n"), t.Cliente}});
  } catch (const ErroBanco&) {
  }
  if (!empresa || empresa->toUpper() == t.Empresa.toUpper()) return;
  if (perguntar(QStringLiteral(" a Empresa [") + t.Empresa + QStringLiteral("] está diferente do que a do Funcionário(a) [") +
                *empresa + QStringLiteral("] Deseja que eu corrija isso ?")))
    t.Empresa = *empresa;
}

// Checks the party against the registers that suit the kind on screen. The lookups are functions,
// so each runs only when reached and gives a fresh answer after a registration screen has been
// opened.
bool TCprArquivos::conferirParte() {
  TTitulo& t = RecPag;
  const QString tipo = Tela.TipoConta;
  const QVariantMap p{{QStringLiteral("n"), t.Cliente}};
  const auto em = [&](const char* sql) { return existe(QString::fromLatin1(sql), p); };
  const auto vendedor = [&] { return em("select nome from vendedor where nome=:n"); };
  const auto revenda = [&] { return em("select fantasia from revenda where fantasia=:n"); };
  const auto fornecedor = [&] { return em("select fantasia from fornec where fantasia=:n"); };
  const auto indicador = [&] { return em("select indicacao from indica where indicacao=:n"); };
  const auto cliente = [&] { return em("select fantasia from cliente where fantasia=:n"); };
  const QString grade = QStringLiteral("DbgRecPag");
  const QString coluna = QStringLiteral("CLIENTE");
  const bool vazio = t.Cliente.trimmed().isEmpty();
  if (t.Transferencia()) return true;
  if (RegrasTitulo::TipoComissao(tipo)) {
    if (vazio) {
      recusar(QStringLiteral(", Nome do Funcionário em Branco !!! "), grade, coluna);
      return false;
    }
    if (vendedor()) {
      perguntaEmpresaFuncionario();
    } else if (!revenda() && direito(QStringLiteral("VendedorIncluir"))) {
      if (perguntar(QStringLiteral(" Funcionário(a) ( ") + t.Cliente + QStringLiteral(" ) não Encontrado(a). Deseja Criar ?"))) {
        AbrirModulo(QStringLiteral("TCadastroVendedor.EditarFuncionario"), {t.Cliente});
      } else if (!vendedor()) {
        recusar(QStringLiteral(", Funcionário não Cadastrado, use F3 para Pesquisar Funcionários. "), grade, coluna);
        return false;
      }
    }
  } else if (RegrasTitulo::TipoPagar(tipo) && (opcao(QStringLiteral("clienteobrigatoriop")) || !vazio)) {
    if (vazio && t.TipoLancamento != TipoLancamento::Distribuidor) {
      recusar(QStringLiteral(", Nome do Fornecedor em Branco !!! ") + kH, grade, coluna);
      return false;
    }
    // The label on the screen also selects the rule: with exactly this text only the supplier
    // register is accepted. Rewording the label would switch the check to the wider set of
    // registers.
    if (Tela.RotuloCliente == QLatin1String("Fornecedor[F3] Associado[F4]")) {
      if (!fornecedor()) {
        recusar(QStringLiteral(", Fornecedor / Associado não Cadastrado, use F3/F4 para Pesquisar. "), grade, coluna);
        return false;
      }
    } else if (!indicador() && !fornecedor()) {
      if (vendedor()) {
        perguntaEmpresaFuncionario();
      } else if (!revenda() && direito(QStringLiteral("AeiIncluirFornec")) &&
                 perguntar(QStringLiteral(" Fornecedor ( ") + t.Cliente + QStringLiteral(" ) não Encontrado. Deseja Criar ?"))) {
        AbrirModulo(QStringLiteral("TCadastroFornecedor.EditarFornecedor"), {t.Cliente, t.Empresa});
      }
      // Looks in all four registers again, because the supplier may have just been created. It
      // also catches the cases where creation was not permitted or not wanted.
      if (!fornecedor() && !indicador() && !revenda() && !vendedor()) {
        recusar(QStringLiteral(", Fornecedor / Funcionário / Indicador / Revenda não Cadastrado, use F3/F4/F5 para "
                               "Pesquisar. "),
                grade, coluna);
        return false;
      }
    }
  } else if ((RegrasTitulo::TipoReceber(tipo) || tipo == TipoTitulo::FundoPerdido) &&
             (opcao(QStringLiteral("ClienteObrigatorioR")) || !vazio)) {
    // A distributing title may stay without a customer even when the option demands one; the
    // lookups below are skipped for a blank name.
    if (vazio && t.TipoLancamento != TipoLancamento::Distribuidor) {
      recusar(QStringLiteral(", Nome do Cliente em Branco !!! ") + kH, grade, coluna);
      return false;
    }
    if (!vazio && !vendedor() && !revenda() && !cliente()) {
      if (direito(QStringLiteral("AeiIncluirCliente")) &&
          perguntar(QStringLiteral(" Cliente ( ") + t.Cliente + QStringLiteral(" ) não Encontrado. Deseja Criar ?"))) {
        AbrirModulo(QStringLiteral("TCadastroCliente.EditarCliente"), {t.Cliente, t.Empresa});
        if (!cliente()) {
          MostrarMensagem(QStringLiteral("Cliente não Cadastrado, Operacao Abortada !!!"), QStringLiteral("Atenção"),
                          QStringLiteral("OK"));
          // The name is emptied when the screen closed without registering it, so the next attempt
          // starts from a blank customer.
          t.Cliente.clear();
          return false;
        }
      }
      if (!cliente()) {
        recusar(QStringLiteral(", Cliente não Cadastrado, use F3 para Pesquisar Clientes. ") + kH, grade, coluna);
        return false;
      }
    }
  }
  return true;
}

// The company of any title the user edits, a transfer row's too, is one he sees.
bool TCprArquivos::conferirEmpresa() {
  const TTitulo& t = RecPag;
  // The name is looked up in upper case. A hidden company column or a blank company leaves nothing
  // to check.
  if (Tela.ColunaEmpresaVisivel && !t.Empresa.isEmpty() &&
      !FormProceda->EmpresaVisivel.contains(t.Empresa.toUpper())) {
    recusar(QStringLiteral(", Nome da Empresa não Cadastrado na Tabela de Grupo de Empresas !!! "),
            QStringLiteral("DbgRecPag"), QStringLiteral("EMPRESA"));
    return false;
  }
  return true;
}

// Handles a paid amount that differs from the expected one. It can return false without a message:
// `DiferencaAberta` tells the screen to open the difference panel, and a save made while that
// panel is visible passes straight through.
bool TCprArquivos::conferirDiferenca() {
  TTitulo& t = RecPag;
  if (t.ValorReal == 0 || Tela.PainelDiferencaVisivel || t.Transferencia() || t.ValorReal == t.ValorPrevisto)
    return true;
  // Neither amount changed since the edit began, so the difference was there before and is not
  // asked about again. The size test skips this shortcut when there is no complete snapshot, as
  // the positions could not be read.
  if (Antes.size() > 6 && Antes.at(4) == RotinasNumero::TextoGeral(t.ValorPrevisto) &&
      Antes.at(6) == RotinasNumero::TextoGeral(t.ValorReal))
    return true;
  const double d = std::fabs(t.ValorReal - t.ValorPrevisto);
  const QString moeda = FormProceda->Moeda.Text;
  const auto abrirPainel = [&] {
    Tela.DfDiferenca = moeda + QLatin1Char(' ') + agrupado(d);
    Tela.DiferencaAberta = true;
    return false;
  };
  // The option opens the panel without asking. With 100.00 expected and 90.00 paid, the panel
  // shows 10.00, and the sign is lost because the absolute value is used.
  if (opcao(QStringLiteral("ObrigatorioLancarDiferenca"))) return abrirPainel();
  if (perguntar(QStringLiteral(", Existe uma diferença de ( ") + agrupado(d) + QStringLiteral(" )") +
                QStringLiteral(" entre o valor ( ") + moeda + QStringLiteral(" previsto ) e ( ") + moeda +
                QStringLiteral(" pago ). Deseja lançar esta diferença ") + QStringLiteral(" para outra conta ?")))
    return abrirPainel();
  // Reached when the user declines to post the difference; the title is saved with its two amounts
  // and this mark.
  t.Anexado = QStringLiteral("D");
  return true;
}

// A repeated number matters only within the same account, and the title's own row is left out by
// its `recno`. The test is optional, covers receivables only, and a failed query lets the save go
// on.
bool TCprArquivos::conferirNumeroRepetido() {
  const TTitulo& t = RecPag;
  if (!(t.Tipo == TipoTitulo::AReceber || t.Tipo == TipoTitulo::Recebido) ||
      !opcao(QStringLiteral("recebermensagemexisteboleto")) || t.NumeroDocumento.trimmed().isEmpty())
    return true;
  std::optional<QString> outro;
  try {
    outro = Dados().Valor(QStringLiteral("select recno from recpag where numerodocumento=:n and clienteconta=:c and "
                                         "recno<>:r limit 1"),
                          {{QStringLiteral("n"), t.NumeroDocumento},
                           {QStringLiteral("c"), t.ClienteConta},
                           {QStringLiteral("r"), t.Recno}});
  } catch (const ErroBanco&) {
  }
  if (!outro) return true;
  if (!perguntar(QStringLiteral(", ") + Tela.RotuloDocumento + QStringLiteral(" já existe no registro [") + *outro +
                 QStringLiteral("] deseja duplicar ?"))) {
    Tela.Foco = QStringLiteral("ECheque");
    return false;
  }
  // An accepted duplicate is logged with the other title's number, which leaves a record of who
  // allowed it.
  FormProceda->RegistraLog(QStringLiteral("Duplicação Autorizada"),
                           QStringLiteral("Número de Documento:") + t.NumeroDocumento +
                               QStringLiteral(", foi autorizado pelo operador duplicação com o documento registro "
                                              "número:") +
                               *outro);
  return true;
}

// The title, the transfer partner and the operator stamp go in one
// transaction: a refused or failed save leaves every row as it was.
bool TCprArquivos::escrever() {
  TTitulo& t = RecPag;
  TTitulosDados dados = Dados();
  try {
    RepetirEscrita([&](EscritaRede& escrita) {
      // The old pieces go first, found by the value that `conferirRateio` kept. The automatic
      // apportionment started after the save can then create new ones without doubling them.
      if (!m_pecasRateio.isEmpty()) escrita.Executar(dados.SqlApagarPecas(m_pecasRateio));
      if (Inclusao) {
        escrita.Executar(t.Nf.isEmpty() && t.NumeroProtocolo.isEmpty() ? dados.SqlInserir(t) : dados.SqlInserirComNf(t));
        // Must be read right after the insertion and on the same connection, before another
        // statement runs. The log, the filter and the position used after the save all depend on
        // this number.
        t.Recno = qint64(escrita.Conexao().LastInsertId());
      } else {
        escrita.Executar(dados.SqlAtualizar(t));
      }
      // Copies the paid amount to the other side of the transfer. Being in the same transaction,
      // the two sides cannot end up with different amounts when one write fails.
      if (t.Transferencia()) escrita.Executar(dados.SqlTransferencia(t.DocumentoAuxiliar, t.ValorReal));
    });
  } catch (const ErroBanco& e) {
    MostrarMensagem(apelido() + QStringLiteral(", o lançamento não foi gravado: ") + e.Mensagem, QStringLiteral("Atenção"),
                    QStringLiteral("OK"));
    return false;
  }
  return true;
}

void TCprArquivos::RecPagAfterPost() {
  TTitulo& t = RecPag;
  if (t.Transferencia()) relistar();
  if (Tela.Status0 == QStringLiteral("Inclusão")) {
    TConsulta gravado(&FormProceda->VarnelRede, QStringLiteral("recpag"));
    FormProceda->RegistrarInclusao(gravado, QStringLiteral("recpag"), QString::number(t.Recno));
    ++Tela.QtdeEventos;
    // Only the part after the arrow is replaced: "Abertos => 12 Eventos" becomes "Abertos => 13
    // Eventos". A legend without an arrow gets the count added at its end.
    const int seta = Tela.Legenda.indexOf(QLatin1String("=>"));
    Tela.Legenda = (seta >= 0 ? Tela.Legenda.left(seta + 2) : Tela.Legenda) + QLatin1Char(' ') +
                   QString::number(Tela.QtdeEventos) + QStringLiteral(" Eventos");
  } else {
    // Must run before `m_gravado` is overwritten below, or the title would be compared with itself
    // and no change would be logged.
    QStringList linhas = RegrasTitulo::Diferencas(m_gravado, t);
    if (!linhas.isEmpty()) {
      linhas << QStringLiteral("Alteração Recpag (Registro=") + QString::number(t.Recno) + QLatin1Char(')');
      FormProceda->RegistraLog(QStringLiteral("Alteração Arquivo"), linhas.join(QStringLiteral("\r\n")));
    }
  }
  m_gravado = t;
  m_posicao = t.Recno;
  // Remembered before the flag is reset, since the listing step further down still needs to know
  // whether this was an edit.
  const bool editou = !Inclusao;
  Inclusao = false;
  Editando = false;
  Tela.Status0 = QStringLiteral("Gravado");
  RecPagAfterScroll();
  if (Tela.RateioComLinhas) {
    // An edited title stays in the listing the apportionment requeries.
    if (editou && !Tela.RefreshAutomatico)
      Tela.FiltroEventos += QStringLiteral(" or recno=") + TextoSql(QString::number(t.Recno));
    // Comes after the filter is extended, so the edited title is already part of what the
    // apportionment lists.
    if (RatAutomatico) RatAutomatico();
  } else if (Tela.RefreshAutomatico)
    relistar();
  else
    Tela.FiltroEventos += QStringLiteral(" or recno=") + TextoSql(QString::number(t.Recno));
}

// Refreshes the hint and the two button captions for the current title. The ordinary captions are
// set again in the else branches because `Tela` keeps the ones of the previous title.
void TCprArquivos::RecPagAfterScroll() {
  const TTitulo& t = RecPag;
  const QString dica = RegrasTitulo::Dica(t, Tela.TipoConta, hoje());
  // An empty hint leaves the earlier panel text in place.
  if (!dica.isEmpty()) Tela.Status3 = dica;
  // The button offers to undo only on the distributing title and with the right to do so. The
  // prefix RT also matches marks that begin with RTA, so automatic apportionments are included.
  if (direito(QStringLiteral("cprdesfazerrateio")) && t.TipoLancamento == TipoLancamento::Distribuidor &&
      t.DocumentoAuxiliar.startsWith(QLatin1String("RT"))) {
    Tela.RotuloRateio = QStringLiteral("Desfazer R&ateio");
    Tela.DicaRateio = QStringLiteral("Desfazer Rateio de valores por Centro de Resultados");
  } else {
    Tela.RotuloRateio = QStringLiteral("R&ateio");
    Tela.DicaRateio = QStringLiteral("Ratiar valores por Centro de Resultados");
  }
  // Here the distributed piece itself offers the undo, unlike the apportionment above, and only
  // when its mark contains {M}.
  if (direito(QStringLiteral("cprdesfazerdistribuir")) && t.TipoLancamento == TipoLancamento::Distribuido &&
      t.DocumentoAuxiliar.contains(QLatin1String("{M}"))) {
    Tela.RotuloDistribuir = QStringLiteral("Desfazer");
    Tela.DicaDistribuir = QStringLiteral("Desfazer distribuir valores Financeiros");
  } else {
    Tela.RotuloDistribuir = QStringLiteral("Distrib&uir");
    Tela.DicaDistribuir = QStringLiteral("Distribuir Valores Financeiros");
  }
}

