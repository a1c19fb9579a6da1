// The ledger data module's work rows of the distribution panel and the runs
// that turn them into ledger rows: grouped settlement, apportionment,
// custody, their undo and the automatic apportionment after a save. Each run
// is one transaction: the settled titles and the rows inserted for them are
// written together or not at all.
#include <QDateTime>

#include "finance/cpr_arquivos.h"
#include "finance/dados/contas_dados.h"
#include "platform/aplicacao.h"
#include "shared/escrita_rede.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"

namespace {

// Panel totals are kept as text at the configured decimals. They are parsed back with
// TextoParaValor where a number is needed, and CalculaRestanteDistribuir compares them as text.
QString textoDistr(double v) {
  return RotinasNumero::TextoAgrupado(v, RotinasNumero::DecimaisConfigurados(), 10);
}

// The statement changed no row: another station (or a stale screen) got
// there first, and the whole run is undone.
void conferirLinhasDistr(quint64 linhas, const QString& texto) {
  // Throwing, not returning a flag, is what leaves the write callback early and reaches the
  // ErroBanco handler of the run.
  if (linhas == 0) throw ErroBanco(texto);
}

// The columns every row a run inserts takes from the run.
void carimbarLinhaDistr(TTitulo& n, const QString& numero, const QString& lancamento, const QString& usuario,
                        const QDateTime& quando, const QString& nf) {
  // The run's number goes into both document columns. DocumentoAuxiliar is the one the undo
  // searches by, so it must hold the bare number with no suffix.
  n.Documento = numero;
  n.Operador = usuario;
  n.DataHoraAtualizado = quando;
  n.TipoLancamento = lancamento;
  n.Anexado.clear();
  n.DocumentoAuxiliar = numero;
  n.Nf = nf;
}

}  // namespace

QDateTime TCprArquivos::agora() const {
  // The time comes from the text of the main form's clock; the computer's own clock is used only
  // when that text does not parse.
  QDateTime d = QDateTime::fromString(FormProceda->DataHoraDisplay.Text, QStringLiteral("dd/MM/yyyy hh:mm:ss"));
  if (!d.isValid()) d = QDateTime::currentDateTime();
  // Rebuilding the time from hour, minute and second drops the milliseconds that currentDateTime
  // carries, so both sources give whole seconds.
  d.setTime(QTime(d.time().hour(), d.time().minute(), d.time().second()));
  return d;
}

// Turns the counter's abort into an empty result, which callers test before they write anything.
std::optional<QString> TCprArquivos::proximoNumero(const QString& tipo) {
  try {
    return FormProceda->ProximoNumero(QString(), tipo, QStringLiteral("recpag"));
  } catch (const EAbort&) {
    return std::nullopt;  // told by the counter routine
  }
}

// The result is always false, so a caller can refuse and leave in a single return statement.
bool TCprArquivos::recusarTipo(const QString& tipo) {
  recusar(RegrasDistribuicao::RecusaTipo(tipo), QStringLiteral("DbgRecPag"), {}, QStringLiteral("Atenção"),
          QStringLiteral("ERRO"));
  return false;
}

// Null when no row is current, which includes an empty panel, where Atual is -1 after the last
// deletion. The pointer goes into a vector: adding or erasing a row can invalidate it, so fetch it
// again afterwards.
TTitulo* TCprArquivos::linhaDistr() {
  if (Distr.Atual < 0 || Distr.Atual >= int(Distr.Linhas.size())) return nullptr;
  return &Distr.Linhas[size_t(Distr.Atual)];
}

// --- work rows -----------------------------------------------------------------

void TCprArquivos::AbrirDistribuicao(ModoDistribuicao modo, const TTitulo& atual, double total) {
  // The customer label and the marks are set before the panel opens and must outlive the reset, so
  // they are copied out and put back.
  const QString rotulo = Distr.RotuloCliente;
  const std::vector<qint64> marcas = Distr.Marcas;
  Distr = TPainelDistribuir{};
  Distr.Modo = modo;
  Distr.Titulo = atual;
  Distr.Marcas = marcas;
  Distr.RotuloCliente = rotulo;
  Distr.FormaVisivel = modo == ModoDistribuicao::Distribuir;
  Distr.LBDistribuir = textoDistr(total);
  Distr.LBDistribuido = textoDistr(0);
  // The remainder has to be filled in before the first row is created, because ArqDistrAfterInsert
  // reads it as that row's amount. Custody gets no starting row here.
  Distr.LBRestante = Distr.LBDistribuir;
  if (modo != ModoDistribuicao::Custodia) ArqDistrAfterInsert();
}

void TCprArquivos::ArqDistrAfterInsert() {
  const TTitulo& t = Distr.Titulo;
  TTitulo r;
  // Within the panel this is just a running row number, not the key of a ledger row.
  r.Recno = Distr.ProximaLinha++;
  r.FormaPagamento = t.FormaPagamento;
  r.CustoPrincipal = t.CustoPrincipal;
  r.Empresa = t.Empresa;
  r.ClienteConta = t.ClienteConta;
  r.Conciliado = t.Conciliado;
  r.Cliente = t.Cliente;
  r.Documento = t.Documento;
  r.CustoSecundario = t.CustoSecundario;
  r.TipoLancamento = TipoLancamento::Distribuido;
  r.Tipo = Tela.TipoConta;
  // Each new row proposes whatever is still undistributed. With 1000.00 to distribute, the first
  // row starts at 1000.00; once it is lowered to 600.00 and saved, the next one starts at 400.00.
  r.ValorPrevisto = RotinasNumero::TextoParaValor(Distr.LBRestante);
  r.DataDocumento = t.DataDocumento;
  r.DataVencimento = t.DataVencimento;
  // When the source title already has a payment date, the row starts as paid in full on that date;
  // otherwise its paid amount stays zero.
  if (t.DataPagamento.isValid()) {
    r.DataPagamento = t.DataPagamento;
    r.ValorReal = r.ValorPrevisto;
  }
  Distr.Linhas.push_back(r);
  Distr.Atual = int(Distr.Linhas.size()) - 1;
  Distr.Editando = true;
  Distr.Status1 = QStringLiteral("Inclusão");
  Distr.Status3.clear();
  CalculaRestanteDistribuir();
}

// A change to a row blocks the run until CalculaRestanteDistribuir has added up the rows again,
// which happens when the row is saved or deleted.
void TCprArquivos::ArqDistrBeforeEdit() {
  Distr.Editando = true;
  Distr.ExecutaHabilitado = false;
}

// Recomputes the totals from all rows instead of adjusting them, so inserting, saving and deleting
// can share it.
void TCprArquivos::CalculaRestanteDistribuir() {
  double soma = 0;
  for (const TTitulo& r : Distr.Linhas) soma += r.ValorPrevisto;
  Distr.LBDistribuido = textoDistr(soma);
  Distr.LBRestante = textoDistr(RotinasNumero::TextoParaValor(Distr.LBDistribuir) - soma);
  // The formatted texts are compared, not the doubles. A sum such as 0.1 + 0.2 is not exactly 0.3
  // in binary, yet at two decimals both read the same and the run is allowed.
  Distr.ExecutaHabilitado = Distr.LBDistribuido == Distr.LBDistribuir;
}

// Takes one typed cell and routes it to its column, ignoring the case of the column name. False
// means that there is no current row or the column is not editable here. In custody mode every
// edit is handed to CustodiaOnly instead.
bool TCprArquivos::ArqDistrDefinir(const QString& campo, const QString& texto) {
  if (Distr.Modo == ModoDistribuicao::Custodia) return CustodiaOnly(texto);
  TTitulo* r = linhaDistr();
  if (!r) return false;
  ArqDistrBeforeEdit();
  const QString f = campo.toLower();
  // The expected amount and the payment date have setters of their own because each of them can
  // also change the paid amount.
  if (f == QLatin1String("valorprevisto")) return ArqDistrValorPrevistoSetText(texto);
  if (f == QLatin1String("datapagamento")) return ArqDistrDataPagamentoSetText(texto);
  if (f == QLatin1String("empresa")) r->Empresa = Maiusculas(texto);
  else if (f == QLatin1String("cliente")) r->Cliente = Maiusculas(texto);
  else if (f == QLatin1String("formapagamento")) r->FormaPagamento = Maiusculas(texto);
  else if (f == QLatin1String("documento")) r->Documento = texto;
  else if (f == QLatin1String("datadocumento")) r->DataDocumento = texto.trimmed().isEmpty() ? QDate() : DataValida(texto);
  else if (f == QLatin1String("datavencimento")) r->DataVencimento = texto.trimmed().isEmpty() ? QDate() : DataValida(texto);
  else if (f == QLatin1String("valorreal")) r->ValorReal = RotinasNumero::TextoParaValor(texto);
  else if (f == QLatin1String("custoprincipal")) r->CustoPrincipal = texto;
  else if (f == QLatin1String("custosecundario")) r->CustoSecundario = texto;
  else if (f == QLatin1String("clienteconta")) r->ClienteConta = texto;
  else if (f == QLatin1String("numerodocumento")) r->NumeroDocumento = texto;
  else if (f == QLatin1String("historico")) r->Historico = texto;
  else return false;
  return true;
}

bool TCprArquivos::ArqDistrValorPrevistoSetText(const QString& texto) {
  TTitulo* r = linhaDistr();
  if (!r) return false;
  bool ok = false;
  const double valor = texto.trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
  // Text that is not a number counts as zero, which ArqDistrBeforePost then refuses when the row
  // is saved.
  const double novo = ok ? valor : 0;
  // The paid amount follows the expected one only on a row already paid. Going from 100 to 80
  // makes both 80 if 100 was paid, while an unpaid row keeps its paid amount at zero.
  if (novo != r->ValorReal && r->ValorReal > 0) r->ValorReal = novo;
  r->ValorPrevisto = novo;
  return true;
}

bool TCprArquivos::ArqDistrDataPagamentoSetText(const QString& texto) {
  TTitulo* r = linhaDistr();
  if (!r) return false;
  // Empty text, or text starting with a space, means no payment: date and paid amount are cleared
  // together, since one without the other would not describe an unpaid row.
  if (texto.isEmpty() || texto.at(0) == QLatin1Char(' ')) {
    r->DataPagamento = QDate();
    r->ValorReal = 0;
    return true;
  }
  r->DataPagamento = DataValida(texto);
  // Giving a date marks the row as paid, so a blank paid amount takes the expected one. An amount
  // already typed is kept.
  if (r->ValorReal == 0) r->ValorReal = r->ValorPrevisto;
  return true;
}

// Runs the checks, then the closing step. Focus is cleared first because ArqDistrAfterPost may set
// it again; clearing it later would lose that.
bool TCprArquivos::ArqDistrGravar() {
  if (!linhaDistr()) return false;
  Tela.Foco.clear();
  Tela.CampoSelecionado.clear();
  if (!ArqDistrBeforePost()) return false;
  ArqDistrAfterPost();
  return true;
}

bool TCprArquivos::ArqDistrBeforePost() {
  // Dereferenced without a test: the caller must have made sure that a current row exists, as
  // ArqDistrGravar does.
  TTitulo& r = *linhaDistr();
  const QString grade = QStringLiteral("DbgDistribuir");
  const auto existeEm = [this](const char* sql, const QString& valor) {
    return existe(QString::fromLatin1(sql), {{QStringLiteral("v"), valor}});
  };
  const QString tipo = Tela.TipoConta;
  // The label shown on the panel decides which register the name is looked up in, customers here
  // and suppliers below, and each lookup runs only if its own option is on.
  if (Distr.RotuloCliente == QLatin1String("Cliente [ F3 ]") && opcao(QStringLiteral("ClienteObrigatorioR")) &&
      !existeEm("select fantasia from cliente where fantasia=:v", r.Cliente)) {
    recusar(QStringLiteral(" Cliente ( ") + r.Cliente + QStringLiteral(" ) não Encontrado !!!"), grade,
            QStringLiteral("CLIENTE"), QStringLiteral("Atenção"), QStringLiteral("ERRO"));
    return false;
  }
  if (Distr.RotuloCliente == QLatin1String("Fornecedor [ F3 ]") && opcao(QStringLiteral("clienteobrigatoriop")) &&
      !existeEm("select fantasia from fornec where fantasia=:v", r.Cliente)) {
    recusar(QStringLiteral(" Fornecedor ( ") + r.Cliente + QStringLiteral(" ) não Encontrado !!!"), grade,
            QStringLiteral("CLIENTE"), QStringLiteral("Atenção"), QStringLiteral("ERRO"));
    return false;
  }
  r.Empresa = Maiusculas(r.Empresa);
  const auto erro = [this](const QString& texto, const QString& foco, const QString& coluna = QString()) {
    recusar(texto, foco, coluna, QStringLiteral("Atenção"), QStringLiteral("ERRO"));
    return false;
  };
  // A payment date with no paid amount is refused. The setters normally keep the two in step, but
  // the paid amount can also be typed directly.
  if (r.ValorReal == 0 && r.DataPagamento.isValid()) return erro(QStringLiteral(" Valor Realizado em Branco !!!"), grade);
  if (r.ValorPrevisto == 0) return erro(QStringLiteral(" Valor Previsto zerado !!!"), grade);
  if (r.ValorPrevisto < 0) return erro(QStringLiteral(" Valor Previsto não pode ser negativo !!!"), grade);
  const bool pagar = tipo == TipoTitulo::APagar || tipo == TipoTitulo::Pago;
  const bool receber = tipo == TipoTitulo::AReceber || tipo == TipoTitulo::Recebido;
  // Payables and receivables have separate options for the same field. A commission title is
  // neither, so none of the checks that go through this helper apply to it.
  const auto obrigatorio = [&](const char* p, const char* rec) {
    return (pagar && opcao(QString::fromLatin1(p))) || (receber && opcao(QString::fromLatin1(rec)));
  };
  if (r.CustoPrincipal.trimmed().isEmpty() && obrigatorio("principalobrigap", "PrincipalObrigaR"))
    return erro(QStringLiteral(" Centro de Resultado em Branco você pode definir na Configuração se este campo deve "
                               "ser Obrigatório !!!"),
                QStringLiteral("DistribuirPrincipal"));
  if (r.CustoSecundario.trimmed().isEmpty() && obrigatorio("secundarioobrigap", "SecundarioObrigaR"))
    return erro(QStringLiteral(" Plano de Contas em Branco você pode definir na Configuração se este campo deve ser "
                               "Obrigatório !!!"),
                QStringLiteral("DistribuirSecundario"));
  // The type is worked out afresh from the panel's type at each save. A row whose payment was
  // cleared thus returns to the open type, and one with a paid amount moves to the matching
  // settled type.
  r.Tipo = tipo;
  if (r.ValorReal > 0) {
    if (tipo == TipoTitulo::APagar) r.Tipo = TipoTitulo::Pago;
    else if (tipo == TipoTitulo::AReceber) r.Tipo = TipoTitulo::Recebido;
    else if (tipo == TipoTitulo::ComissaoAPagar) r.Tipo = TipoTitulo::ComissaoPaga;
  }
  if (r.Documento.trimmed().isEmpty() && obrigatorio("documentoobrigatoriop", "DocumentoObrigatorioR"))
    return erro(QStringLiteral(", Documento em Branco !!!"), grade, QStringLiteral("DOCUMENTO"));
  if (!r.DataDocumento.isValid() && obrigatorio("datadocumentoobrigatoriop", "DataDocumentoObrigatorioR"))
    return erro(QStringLiteral(", Data do Documento em Branco !!!"), grade, QStringLiteral("DATADOCUMENTO"));
  // The payment method is checked only when its column is shown, which AbrirDistribuicao arranges
  // for the distribution mode alone.
  if (Distr.FormaVisivel && !formaCadastrada(r.FormaPagamento))
    return erro(QStringLiteral(", Forma de Pagamento não Cadastrada !!!"), grade, QStringLiteral("FORMAPAGAMENTO"));
  return true;
}

void TCprArquivos::ArqDistrAfterPost() {
  Distr.Editando = false;
  CalculaRestanteDistribuir();
  Distr.Status1 = QStringLiteral("Gravado");
  Distr.Status3.clear();
  double soma = 0;
  for (const TTitulo& r : Distr.Linhas) soma += r.ValorPrevisto;
  // Both sides are rounded to cents so that binary residue raises no warning: against 1000.00, a
  // sum of 1000.004 passes and 1000.01 warns. The row is already saved by now, so this is a notice
  // and not a refusal.
  if (RotinasNumero::Arredondar(2, soma) > RotinasNumero::Arredondar(2, RotinasNumero::TextoParaValor(Distr.LBDistribuir))) {
    Tela.Foco = QStringLiteral("DbgDistribuir");
    MostrarMensagem(QStringLiteral("Valor distribuído maior que o a distribuir !!!"), QStringLiteral("Atenção"),
                    QStringLiteral("OK"));
  }
}

void TCprArquivos::ArqDistrExcluir() {
  if (!linhaDistr()) return;
  Distr.Linhas.erase(Distr.Linhas.begin() + Distr.Atual);
  // Deleting the last row moves the cursor to the one before it. Deleting the sole row leaves -1,
  // which linhaDistr reads as no current row.
  if (Distr.Atual >= int(Distr.Linhas.size())) Distr.Atual = int(Distr.Linhas.size()) - 1;
  Distr.Editando = false;
  CalculaRestanteDistribuir();
}

// --- custody ---------------------------------------------------------------------

bool TCprArquivos::SimularCustodia(const QString& data, const QString& taxa, const QString& conta,
                                   const QString& forma) {
  // All four inputs are checked before any row or total changes, so a refused simulation leaves
  // the previous figures standing.
  const QDate dia = QDate::fromString(data.trimmed(), QStringLiteral("dd/MM/yyyy"));
  const auto aviso = [this](const QString& texto, const char* foco) {
    Tela.Foco = QString::fromLatin1(foco);
    MostrarMensagem(texto, QStringLiteral("Atenção"), QStringLiteral("OK"));
    return false;
  };
  if (!dia.isValid())
    return aviso(apelido() + QStringLiteral(", a Data da Custódia está Incorreta !!!"), "DataCustodia");
  const double t = RotinasNumero::TextoParaValor(taxa);
  // Written as a negation so that zero, negative and not-a-number rates are all refused.
  if (!(t > 0)) return aviso(QStringLiteral("Taxa de Juros diária da Custódia não pode ser menor que zero !!!"), "TaxaCustodia");
  if (conta.trimmed().isEmpty())
    return aviso(QStringLiteral("Conta da Custódia não pode Ficar em Branco !!!"), "ContaCustodia");
  if (forma.trimmed().isEmpty())
    return aviso(QStringLiteral("Forma de Pagamento da Custódia não pode Ficar em Branco !!!"), "FormaCustodia");
  double liquido = 0;
  for (TTitulo& r : Distr.Linhas) {
    r.DataPagamento = dia;
    // Each row is discounted from its own due date to the custody date at the given rate. The
    // result is stored in the row, and executarCustodia later writes it as the paid amount.
    r.ValorReal = RegrasDistribuicao::ValorCustodiado(r.ValorPrevisto, r.DataVencimento, dia, t);
    liquido += r.ValorReal;
  }
  Distr.DataCustodia = dia;
  Distr.TaxaCustodia = t;
  Distr.ContaCustodia = conta;
  Distr.FormaCustodia = forma;
  Distr.CustodiaLiquido = RotinasNumero::Arredondar(2, liquido);
  // The loss is the gathered total less the net: 1000.00 gathered and 985.50 net gives 14.50. The
  // net is rounded first, so the displayed figures agree with each other.
  Distr.CustodiaPerda = RotinasNumero::Arredondar(2, Distr.CustodiaTotal - Distr.CustodiaLiquido);
  // The run becomes available only with the date, account and payment method stored above, because
  // executarCustodia takes them from the panel and asks for nothing.
  Distr.ExecutaHabilitado = true;
  return true;
}

// --- the runs ------------------------------------------------------------------------

std::optional<QString> TCprArquivos::ExecutaDistribuicao() {
  const TTitulo& t = Distr.Titulo;
  if (Distr.Modo == ModoDistribuicao::Custodia) {
    if (!executarCustodia()) return std::nullopt;
    MostrarMensagem(QStringLiteral("Todos os valores foram custódiados."), QStringLiteral("Sucesso"), QStringLiteral("OK"));
    // Custody draws no number, so success is an empty string. Callers must tell it apart from the
    // empty optional, which means failure.
    return QString();
  }
  // Every kind the run maps must be one it knows, before a number is drawn.
  if (!RegrasDistribuicao::TipoBaixado(t.Tipo)) {
    recusarTipo(t.Tipo);
    return std::nullopt;
  }
  const bool rateio = Distr.Modo == ModoDistribuicao::Ratiar;
  // The number is drawn before the write starts, and it ties the rows of the run together so that
  // the undo can find them.
  const std::optional<QString> numero = proximoNumero(rateio ? QStringLiteral("RT") : QStringLiteral("DT"));
  if (!numero) return std::nullopt;
  if (!(rateio ? executarRateio(*numero) : executarDistribuicao(*numero))) return std::nullopt;
  try {
    // The ledger has been written by this point, so a failure to clear the marks is logged and
    // does not turn the run into a failure.
    TMarcasDados(FormProceda->Tmp).Limpar();
  } catch (const ErroBanco& e) {
    FormProceda->RegistrarEvento(QStringLiteral("Marcas"), e.Mensagem);
  }
  Distr.Marcas.clear();
  if (rateio)
    MostrarMensagem(QStringLiteral("Todos os valores foram ratiados. Número ") + *numero, QStringLiteral("Sucesso"),
                    QStringLiteral("OK"));
  else
    MostrarMensagem(QStringLiteral("Todos os Valores Foram Distribuidos. Número ") + *numero, QStringLiteral("Sucesso"),
                    QStringLiteral("OK"));
  relistar();
  return numero;
}

// Settles every title that was marked and inserts the panel's rows in their place, all under one
// number. Amounts come from the panel, while the titles are read again from the ledger.
bool TCprArquivos::executarDistribuicao(const QString& numero) {
  const TTitulo& atual = Distr.Titulo;
  TTitulosDados dados = Dados();
  const QString usuario = apelido();
  const QDateTime quando = agora();
  try {
    // The marked titles as they are now, checked before anything is written.
    std::vector<TTitulo> titulos;
    for (qint64 recno : Distr.Marcas) {
      const std::optional<TTitulo> m = dados.Ler(recno);
      if (!m) continue;
      // Returning here leaves the ledger untouched. The check also guarantees the value that the
      // update further down takes from TipoBaixado without testing it.
      if (!RegrasDistribuicao::TipoBaixado(m->Tipo)) return recusarTipo(m->Tipo);
      if (m->TipoLancamento != TipoLancamento::Normal) {
        recusar(QStringLiteral(", o lançamento [") + m->Documento + QStringLiteral("] não é do tipo Normal e não pode "
                                                                                  "ser distribuído !!!"),
                QStringLiteral("DbgRecPag"), {}, QStringLiteral("Atenção"), QStringLiteral("ERRO"));
        return false;
      }
      titulos.push_back(*m);
    }
    RepetirEscrita([&](EscritaRede& escrita) {
      for (const TTitulo& m : titulos) {
        // Whether the title was already paid is recorded in its auxiliary document: number plus
        // {M}$ if paid, number plus {M} if not. DesfazerDistribuicao relies on this suffix to know
        // what to restore.
        const bool pago = m.ValorReal > 0;
        QVariantMap p{{QStringLiteral("tipo"), *RegrasDistribuicao::TipoBaixado(m.Tipo)},
                      {QStringLiteral("sim"), kConciliadoSim},
                      {QStringLiteral("aux"), numero + (pago ? QStringLiteral("{M}$") : QStringLiteral("{M}"))},
                      {QStringLiteral("operador"), usuario},
                      {QStringLiteral("quando"), quando},
                      {QStringLiteral("recno"), m.Recno},
                      {QStringLiteral("tipoLido"), m.Tipo},
                      {QStringLiteral("normal"), TipoLancamento::Normal}};
        QString sql = QStringLiteral("update recpag set tipolancamento='DISTRIBUIDO',tipo=:tipo,conciliado=:sim,"
                                     "documentoauxiliar=:aux,");
        // An unpaid title is settled at its expected amount with today's date. One already paid
        // keeps its own amount and date, so neither column is mentioned.
        if (!pago) {
          sql += QStringLiteral("valorreal=:previsto,");
          p.insert(QStringLiteral("previsto"), m.ValorPrevisto);
        }
        sql += QStringLiteral("operador=:operador,");
        if (!pago) {
          sql += QStringLiteral("datapagamento=:hoje,");
          p.insert(QStringLiteral("hoje"), hoje());
        }
        // Only a title still as it was read is settled: a second station's
        // settlement, or an edit since, undoes the run.
        sql += QStringLiteral("DataHoraAtualizado=:quando,anexado='' where recno=:recno and tipo=:tipoLido and "
                              "tipolancamento=:normal and ") +
               (pago ? QStringLiteral("valorreal>0") : QStringLiteral("(valorreal is null or valorreal=0)"));
        conferirLinhasDistr(escrita.Executar(dados.Sql(sql, p)),
                            QStringLiteral("o lançamento [") + QString::number(m.Recno) +
                                QStringLiteral("] foi alterado por outro usuário"));
      }
      for (const TTitulo& r : Distr.Linhas) {
        // Works on a copy, so the panel still shows the rows as typed if the write fails.
        TTitulo n = r;
        const double real = r.ValorReal;
        n.Tipo = *RegrasDistribuicao::TipoPagamento(atual.Tipo, real);
        n.Conciliado = kConciliadoNao;
        // Rows from a commission title are entered as paid and reconciled: with 200.00 expected
        // and nothing typed as paid, the row gets 200.00 paid. Other rows keep their paid amount
        // and go in unreconciled.
        if (RegrasTitulo::TipoComissao(atual.Tipo)) {
          n.ValorReal = real != 0 ? real : r.ValorPrevisto;
          n.Conciliado = kConciliadoSim;
        }
        carimbarLinhaDistr(n, numero, TipoLancamento::Distribuidor, usuario, quando, atual.Nf);
        escrita.Executar(dados.SqlInserirComNf(n));
      }
    });
  } catch (const ErroBanco& e) {
    MostrarMensagem(apelido() + QStringLiteral(", a distribuição não foi efetivada: ") + e.Mensagem,
                    QStringLiteral("Atenção"), QStringLiteral("ERRO"));
    return false;
  }
  return true;
}

// Splits one title into the panel's rows. The pieces are inserted as settled, and the title itself
// is only relabelled as their source, keeping its amounts.
bool TCprArquivos::executarRateio(const QString& numero) {
  const TTitulo& t = Distr.Titulo;
  TTitulosDados dados = Dados();
  const QString usuario = apelido();
  const QDateTime quando = agora();
  // Holds the panel row being inserted, so that the error message can name it. It returns to zero
  // before the title is updated, which selects the general message instead.
  qint64 linha = 0;
  try {
    RepetirEscrita([&](EscritaRede& escrita) {
      for (const TTitulo& r : Distr.Linhas) {
        linha = r.Recno;
        TTitulo n = r;
        n.ValorReal = r.ValorReal != 0 ? r.ValorReal : r.ValorPrevisto;
        n.NumeroDocumento = QStringLiteral("Ref:[") + t.Documento + QLatin1Char(']');
        // A piece counts as paid on its own due date, whatever payment date was typed in the
        // panel.
        n.DataPagamento = r.DataVencimento;
        n.Conciliado = kConciliadoSim;
        // Safe to dereference because ExecutaDistribuicao has already refused any type without a
        // settled counterpart.
        n.Tipo = *RegrasDistribuicao::TipoBaixado(t.Tipo);
        carimbarLinhaDistr(n, numero, TipoLancamento::Distribuido, usuario, quando, t.Nf);
        escrita.Executar(dados.SqlInserirComNf(n));
      }
      linha = 0;
      // The update matches only while the title is still of the normal kind. If another station
      // has split it meanwhile, no row changes and the exception takes the pieces inserted above
      // with it.
      conferirLinhasDistr(
          escrita.Executar(dados.Sql(QStringLiteral("update recpag set tipolancamento='DISTRIBUIDOR',operador=:operador,"
                                                    "documentoauxiliar=:numero,DataHoraAtualizado=:quando where "
                                                    "recno=:recno and tipolancamento=:normal"),
                                     {{QStringLiteral("operador"), usuario},
                                      {QStringLiteral("numero"), numero},
                                      {QStringLiteral("quando"), quando},
                                      {QStringLiteral("recno"), t.Recno},
                                      {QStringLiteral("normal"), TipoLancamento::Normal}})),
          QStringLiteral("o lançamento [") + QString::number(t.Recno) + QStringLiteral("] foi alterado por outro usuário"));
    });
  } catch (const ErroBanco& e) {
    Tela.Foco = QStringLiteral("DbgDistribuir");
    MostrarMensagem(linha > 0 ? QStringLiteral("não foi possível incluir o lançamento [") + QString::number(linha) +
                                    QStringLiteral("] operação será abortada, Verifique !!!\r\n") + e.Mensagem
                              : apelido() + QStringLiteral(", o rateio não foi efetivado: ") + e.Mensagem,
                    QStringLiteral("Atenção"), QStringLiteral("OK"));
    return false;
  }
  return true;
}

bool TCprArquivos::executarCustodia() {
  TTitulosDados dados = Dados();
  try {
    RepetirEscrita([&](EscritaRede& escrita) {
      for (const TTitulo& r : Distr.Linhas) {
        // In custody mode the Empresa field of a work row carries the ledger key of the title,
        // which is why it is converted to a number for the where clause. Types 2 and 4 are both
        // accepted and both end as 4.
        const QString sql = dados.Sql(
            QStringLiteral("update recpag set tipo='4',datapagamento=:data,valorreal=:valor,clienteconta=:conta,"
                           "formapagamento=:forma,operador=:operador,DataHoraAtualizado=:quando,anexado='' "
                           "where recno=:recno and tipo in ('2','4')"),
            {{QStringLiteral("data"), r.DataPagamento},
             {QStringLiteral("valor"), r.ValorReal},
             {QStringLiteral("conta"), Distr.ContaCustodia},
             {QStringLiteral("forma"), Distr.FormaCustodia},
             {QStringLiteral("operador"), apelido()},
             {QStringLiteral("quando"), agora()},
             {QStringLiteral("recno"), r.Empresa.toLongLong()}});
        // A title deleted or moved out of the receivables since it was gathered
        // undoes the whole custody.
        conferirLinhasDistr(escrita.Executar(sql), QStringLiteral("o lançamento [") + r.Documento +
                                                       QStringLiteral("] foi alterado por outro usuário"));
      }
    });
  } catch (const ErroBanco& e) {
    MostrarMensagem(apelido() + QStringLiteral(", a custódia não foi efetivada: ") + e.Mensagem,
                    QStringLiteral("Atenção"), QStringLiteral("ERRO"));
    return false;
  }
  try {
    TMarcasDados(FormProceda->Tmp).Limpar();
  } catch (const ErroBanco& e) {
    FormProceda->RegistrarEvento(QStringLiteral("Marcas"), e.Mensagem);
  }
  // Reached only after the write succeeded; a failed custody returns earlier and leaves the list
  // and the marks as they were.
  relistar();
  return true;
}

// Reverses a distribution from any title that carries its number: the inserted rows are deleted
// and the settled titles return to their earlier state, in one write.
bool TCprArquivos::DesfazerDistribuicao(const TTitulo& titulo) {
  if (!perguntar(QStringLiteral(", Deseja desfazer distribuição ?"))) {
    Tela.Foco = QStringLiteral("DbgRecPag");
    return false;
  }
  const QString numero = RegrasDistribuicao::NumeroDaBaixa(titulo.DocumentoAuxiliar);
  // Stop on an empty number: the delete below would otherwise match rows whose auxiliary document
  // is an empty string, a value that DesfazerRateio itself writes.
  if (numero.isEmpty()) return false;
  TTitulosDados dados = Dados();
  try {
    RepetirEscrita([&](EscritaRede& escrita) {
      // Equality matters here. Inserted rows hold the bare number and are deleted, while the
      // settled titles hold the number followed by {M} and survive for the loop below.
      escrita.Executar(dados.Sql(QStringLiteral("delete from recpag where documentoauxiliar=:n"),
                                 {{QStringLiteral("n"), numero}}));
      // The query uses the connection of the write, so it belongs to the same unit of work as the
      // delete and the updates.
      TConsulta c(&escrita.Conexao());
      c.SetSQL(QStringLiteral("select recno,tipo,documentoauxiliar from recpag where documentoauxiliar like :n"));
      c.ParamByName(QStringLiteral("n")) = numero + QStringLiteral("{M}%");
      c.Open();
      for (c.First(); !c.Eof(); c.Next()) {
        const QString tipo = c.FieldByName(QStringLiteral("tipo")).AsString();
        // The $ marks a title that was paid before the distribution. It keeps its type, amount and
        // date; any other loses amount and date and returns to the open type.
        const bool pagoAntes = c.FieldByName(QStringLiteral("documentoauxiliar")).AsString().contains(QLatin1Char('$'));
        QVariantMap p{{QStringLiteral("quando"), agora()},
                      {QStringLiteral("operador"), apelido()},
                      {QStringLiteral("nao"), kConciliadoNao},
                      {QStringLiteral("recno"), c.FieldByName(QStringLiteral("recno")).AsString()}};
        // If the stored type has no open counterpart, it is written back unchanged.
        p.insert(QStringLiteral("tipo"), pagoAntes ? tipo : RegrasDistribuicao::TipoAberto(tipo).value_or(tipo));
        escrita.Executar(dados.Sql(
            QStringLiteral("update recpag set tipolancamento='NORMAL',conciliado=:nao,tipo=:tipo,") +
                (pagoAntes ? QString() : QStringLiteral("datapagamento=null,valorreal=null,")) +
                QStringLiteral("operador=:operador,DataHoraAtualizado=:quando,documentoauxiliar=null where recno=:recno"),
            p));
      }
    });
  } catch (const ErroBanco& e) {
    MostrarMensagem(apelido() + QStringLiteral(", a distribuição não foi desfeita: ") + e.Mensagem,
                    QStringLiteral("Atenção"), QStringLiteral("ERRO"));
    return false;
  }
  relistar();
  Tela.Foco = QStringLiteral("DbgRecPag");
  return true;
}

// Returns the source title to the normal kind and removes its pieces. The title's amounts need no
// restoring, because executarRateio did not change them.
bool TCprArquivos::DesfazerRateio(const TTitulo& titulo) {
  if (!perguntar(QStringLiteral(", Deseja desfazer rateio ?"))) return false;
  TTitulosDados dados = Dados();
  try {
    RepetirEscrita([&](EscritaRede& escrita) {
      escrita.Executar(dados.Sql(QStringLiteral("update recpag set tipolancamento='NORMAL',operador=:operador,"
                                                "documentoauxiliar='',DataHoraAtualizado=:quando where recno=:recno"),
                                 {{QStringLiteral("operador"), apelido()},
                                  {QStringLiteral("quando"), agora()},
                                  {QStringLiteral("recno"), titulo.Recno}}));
      // The number comes from the title as passed in, so it is still known although the statement
      // above has just blanked the column.
      escrita.Executar(dados.SqlApagarPecas(titulo.DocumentoAuxiliar));
    });
  } catch (const ErroBanco& e) {
    MostrarMensagem(apelido() + QStringLiteral(", o rateio não foi desfeito: ") + e.Mensagem, QStringLiteral("Atenção"),
                    QStringLiteral("ERRO"));
    return false;
  }
  relistar();
  return true;
}

// --- automatic apportionment -----------------------------------------------------------

void TCprArquivos::EfetivarRateioAutomatico() {
  // A working copy: RecPag itself is not updated until the write has succeeded.
  const TTitulo t = RecPag;
  // Pieces are themselves of the distributed kind, and without this test saving one could split it
  // again. A zero key means there is no ledger row to attach pieces to.
  if (t.TipoLancamento == TipoLancamento::Distribuido || t.Recno == 0) return;
  TTitulosDados dados = Dados();
  // The rules of the title's chart account that apply to its company.
  struct Regra {
    // Empresa is the company the piece is posted to. It is not the company that the query filters
    // on, which is the separate column empresarateio.
    QString Empresa, Principal, Secundario;
    double Percentual = 0;
  };
  std::vector<Regra> regras;
  try {
    TConsulta c(&FormProceda->VarnelRede);
    // A rule with a blank empresarateio applies whatever the title's company. Ordering by key
    // gives the pieces a stable sequence from one run to the next.
    c.SetSQL(QStringLiteral("select * from rateio where secundario=:s and (empresarateio is null or "
                            "trim(empresarateio)='' or empresarateio=:e) order by recno"));
    c.ParamByName(QStringLiteral("s")) = t.CustoSecundario;
    c.ParamByName(QStringLiteral("e")) = t.Empresa;
    c.Open();
    for (c.First(); !c.Eof(); c.Next())
      regras.push_back({c.FieldByName(QStringLiteral("empresa")).AsString(),
                        c.FieldByName(QStringLiteral("principalratiar")).AsString(),
                        c.FieldByName(QStringLiteral("secundarioratiar")).AsString(),
                        c.FieldByName(QStringLiteral("percentual")).AsFloat()});
  } catch (const ErroBanco& e) {
    // A failure to read the rules is logged without a message, and the title stays saved but
    // unsplit.
    FormProceda->RegistrarEvento(QStringLiteral("Rateio Automático"), e.Mensagem);
    return;
  }
  const std::optional<QString> sorteado = proximoNumero(QStringLiteral("RTA"));
  if (!sorteado) return;
  if (regras.empty()) return;
  const std::optional<QString> tipo = RegrasDistribuicao::TipoBaixado(t.Tipo);
  if (!tipo) {
    recusarTipo(t.Tipo);
    return;
  }
  // A title split before keeps its number, so its new pieces replace the old ones under the same
  // reference. The drawn number serves only a title that has none.
  const QString numero = t.DocumentoAuxiliar.trimmed().isEmpty() ? *sorteado : t.DocumentoAuxiliar;
  FormProceda->Aviso(QStringLiteral("Efetivando Rateio Automático"));
  const QDateTime quando = agora();
  try {
    RepetirEscrita([&](EscritaRede& escrita) {
      QString digitos;
      for (const QChar ch : t.Documento.trimmed())
        if (ch.isDigit()) digitos += ch;
      // Pieces of an earlier run are removed first, within the same write; otherwise every save of
      // the title would add another set beside them.
      escrita.Executar(dados.Sql(QStringLiteral("delete from recpag where documento=:d"),
                                 {{QStringLiteral("d"), QStringLiteral("RT-") + digitos}}));
      escrita.Executar(dados.Sql(QStringLiteral("delete from recpag where documento like :d"),
                                 {{QStringLiteral("d"), QStringLiteral("RT-") + RotinasNumero::ZerosEsquerda(t.Recno, 13) +
                                                            QLatin1Char('%')}}));
      if (!t.DocumentoAuxiliar.trimmed().isEmpty()) escrita.Executar(dados.SqlApagarPecas(t.DocumentoAuxiliar));
      // Declared inside the callback, so the numbering starts at 1 each time the callback runs.
      int sequencia = 1;
      for (const Regra& r : regras) {
        TTitulo p;
        p.Empresa = r.Empresa;
        p.Cliente = t.Cliente;
        p.Documento = RegrasDistribuicao::DocumentoPeca(numero, sequencia++, int(regras.size()));
        p.DataDocumento = hoje();
        p.DataVencimento = t.DataVencimento;
        // The percentage is a whole figure: 30 on a title of 500.00 gives 150.00. Nothing is
        // rounded at this point.
        p.ValorPrevisto = r.Percentual * t.ValorPrevisto / 100;
        p.DataPagamento = t.DataVencimento;
        p.ValorReal = r.Percentual * t.ValorReal / 100;
        // For an unpaid title the share of the paid amount is zero, so the piece is entered as
        // paid at its expected share.
        if (p.ValorReal == 0) p.ValorReal = p.ValorPrevisto;
        p.Conciliado = kConciliadoSim;
        p.Tipo = *tipo;
        p.CustoSecundario = r.Secundario;
        p.CustoPrincipal = r.Principal;
        p.FormaPagamento = t.FormaPagamento;
        p.Operador = apelido();
        p.DataHoraAtualizado = quando;
        p.ClienteConta = t.ClienteConta;
        p.TipoLancamento = TipoLancamento::Distribuido;
        p.NumeroDocumento = t.NumeroDocumento;
        p.DocumentoAuxiliar = numero;
        p.Historico = t.Historico;
        escrita.Executar(dados.SqlInserir(p));
      }
      // Unlike the update in executarRateio, this one does not require the normal kind, because a
      // title saved again is already labelled as a source from the previous run.
      escrita.Executar(dados.Sql(QStringLiteral("update recpag set tipolancamento='DISTRIBUIDOR',operador=:operador,"
                                                "DocumentoAuxiliar=:numero,DataHoraAtualizado=:quando where recno=:recno"),
                                 {{QStringLiteral("operador"), apelido()},
                                  {QStringLiteral("numero"), numero},
                                  {QStringLiteral("quando"), quando},
                                  {QStringLiteral("recno"), t.Recno}}));
    });
  } catch (const ErroBanco& e) {
    // The progress notice has to be cleared on both ways out, here before the error message and
    // below after success.
    FormProceda->Aviso(QString());
    MostrarMensagem(apelido() + QStringLiteral(", o rateio automático não foi efetivado: ") + e.Mensagem,
                    QStringLiteral("Atenção"), QStringLiteral("ERRO"));
    return;
  }
  FormProceda->Aviso(QString());
  // The record in memory now repeats what the update wrote, timestamp included. Copying it to
  // m_gravado keeps the saved copy equal to RecPag, so these columns do not differ between the
  // two.
  RecPag.TipoLancamento = TipoLancamento::Distribuidor;
  RecPag.DocumentoAuxiliar = numero;
  RecPag.Operador = apelido();
  RecPag.DataHoraAtualizado = quando;
  m_gravado = RecPag;
  relistar();
  Tela.Foco = QStringLiteral("DbgRecPag");
}
