/*
 * Brings the fiscal printer and the payment mark kept in the local database back into agreement,
 * and prints a document's coupon before its payment is written. `Acertar` reads the mark, asks the
 * printer, lets `VidaCupom::AcaoSobreCupom` choose the action and returns a result the screen must
 * carry out. `TCupomAntesDaGravacao` builds on it: `Retomar` settles an earlier stop, `Imprimir`
 * prints, the caller writes the payment, and `Gravou` then drops the mark. A mark is written
 * before the printer acts, so that a stop at a later step can still be settled.
 */
#include "fiscal_printer/cupom_venda.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "fiscal_printer/cupom_fiscal.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "platform/banco.h"
#include "shared/dados/configuracao.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"

namespace CupomVenda {

namespace {

using FechamentoPendente::TMarca;
using VidaCupom::TAcao;

// Fills with zeros to six digits, 123 giving "000123"; a longer number is not cut.
QString seis(int coo) { return QStringLiteral("%1").arg(coo, 6, 10, QLatin1Char('0')); }

// The printer's side of the rule's question.
VidaCupom::TSituacao lerImpressora(const TMarca& marca, const QString& origem, bool cupomDaTela) {
  // The mark's side is filled first and survives the early returns below. `Responde` is set only
  // once both the open state and the counter were read, so a half-answered question counts as no
  // answer.
  VidaCupom::TSituacao s;
  s.CupomDaTela = cupomDaTela;
  s.Marca = marca.Vazia() ? QString() : marca.Estado;
  // An empty or non-numeric number gives 0.
  s.CooMarcado = marca.Coo.trimmed().toInt();
  s.MarcaDeOutraTela = !marca.Vazia() && marca.Origem != origem;
  if (!GrImpFiscal || !GrImpFiscal->Driver()) return s;
  const std::optional<bool> aberto = GrImpFiscal->CupomEmAberto();
  if (!aberto) return s;
  // A failed conversion also gives 0, so the flag is what tells an unreadable counter from a real
  // one.
  bool lido = false;
  s.CooAtual = GrImpFiscal->RetornaInformacao(QStringLiteral("coo")).trimmed().toInt(&lido);
  if (!lido) return s;
  s.Responde = true;
  s.CupomAberto = *aberto;
  s.Pago = *aberto && GrImpFiscal->FechamentoEmCurso().Pago;
  return s;
}

}  // namespace

// The mark is changed before the printer is asked. An `ErroBanco` raised there leaves the function
// with the coupon untouched, which `TCupomAntesDaGravacao::cancelar` relies on.
bool CancelarCupomMarcado(TConexao& local) {
  FechamentoPendente::MarcarCancelamento(local);
  return GrImpFiscal && GrImpFiscal->CancelarCupomEmAberto();
}

// Decides what became of the marked coupon, and ends or cancels it on the printer where the rule
// says so. It never removes the mark: the caller does that after recording the sale or putting it
// back.
TAcerto Acertar(TConexao& local, const QString& origem, bool cupomDaTela) {
  TAcerto a;
  // This copy keeps the state read here; the writes to the mark further down do not refresh it.
  a.Marca = FechamentoPendente::Ler(local);
  // The screen's own sale in hand, no payment pending: its coupon is its own.
  if (cupomDaTela && a.Marca.Vazia()) return a;
  // Without a printer only the screen that made the mark gets an answer; a mark of another origin
  // leaves the result untouched.
  if (ImpressoraFiscal.isEmpty() || !GrImpFiscal || !GrImpFiscal->Driver()) {
    // No printer: the mark alone tells a recording cut off.
    if (a.Marca.Vazia() || a.Marca.Origem != origem) return a;
    a.Coo = a.Marca.Coo.trimmed().toInt();
    // A closed coupon still has to be recorded and a cancellation under way is taken as done,
    // while a mark still pending cannot be decided without the printer.
    a.Resultado = a.Marca.Estado == FechamentoPendente::Fechado      ? TResultado::Gravar
                  : a.Marca.Estado == FechamentoPendente::Cancelando ? TResultado::Desfazer
                                                                     : TResultado::Esperar;
    return a;
  }
  // A closed mark is recorded first; a coupon left open after it is the
  // next question, asked again once the sale is recorded.
  const VidaCupom::TSituacao s = lerImpressora(a.Marca, origem, cupomDaTela);
  // An open coupon is named by the printer's counter, otherwise by the mark: with counter 124 and
  // mark "000123", the text speaks of 124 while the coupon is open and of 123 when it is not.
  a.Coo = s.CupomAberto ? s.CooAtual : s.CooMarcado;
  a.DeOutraTela = s.MarcaDeOutraTela;
  switch (VidaCupom::AcaoSobreCupom(s)) {
    case TAcao::Nada:
      return a;
    case TAcao::Esperar:
      a.Resultado = TResultado::Esperar;
      return a;
    case TAcao::Gravar:
      // The mark is raised to closed before the screen records the sale, so a stop in between is
      // answered with `Gravar` again, even without a printer. Number, coupon and kept payments are
      // carried over unchanged.
      if (a.Marca.Estado != FechamentoPendente::Fechado)
        FechamentoPendente::Marcar(local, a.Marca.Numero, a.Marca.Coo, FechamentoPendente::Fechado, a.Marca.Guardado);
      a.Resultado = TResultado::Gravar;
      return a;
    case TAcao::Terminar:
      // Only a closing the printer confirms is marked closed; `Terminado` just changes the wording
      // of the message.
      if (GrImpFiscal->TerminarFechamentoEmCurso()) {
        a.Terminado = true;
        FechamentoPendente::Marcar(local, a.Marca.Numero, a.Marca.Coo, FechamentoPendente::Fechado, a.Marca.Guardado);
        a.Resultado = TResultado::Gravar;
        return a;
      }
      // A model that cannot end the closing alone: the coupon is cancelled.
      [[fallthrough]];
    case TAcao::Cancelar:
      // A refused cancellation ends in `Esperar`, because undoing the sale while its coupon may
      // still be open would separate the two.
      a.Cancelado = CancelarCupomMarcado(local);
      if (!a.Cancelado) {
        a.Resultado = TResultado::Esperar;
        return a;
      }
      // The coupon is gone but the sale still carries its payment, so a cancellation also ends as
      // `Desfazer`, with `Cancelado` kept for the message.
      [[fallthrough]];
    case TAcao::Desfazer:
      // The mark stays until the screen has put its sale back.
      a.Resultado = TResultado::Desfazer;
      return a;
  }
  // Reached only by a value outside the listed actions, since the cases above all return.
  return a;
}

// The mark's number wins over `venda`, because the mark may belong to another sale than the one on
// the screen. With neither, the text says just "a venda".
QString TextoDoAcerto(const TAcerto& a, const QString& venda) {
  const QString numero = a.Marca.Numero.trimmed().isEmpty() ? venda.trimmed() : a.Marca.Numero.trimmed();
  const QString daVenda = numero.isEmpty() ? QStringLiteral("a venda") : QStringLiteral("a venda ") + numero;
  const QString cupom = QStringLiteral("o cupom fiscal ") + seis(a.Coo);
  const QString nome = AtalhosHub::apelido();
  switch (a.Resultado) {
    case TResultado::Nada:
      return QString();
    case TResultado::Esperar:
      // The "d" joins the article in `daVenda`: "o pagamento d" + "a venda 45" reads "o pagamento
      // da venda 45".
      if (a.DeOutraTela)
        return nome + QStringLiteral(", o pagamento d") + daVenda +
               QStringLiteral(" espera a impressora fiscal em outra tela deste terminal: abra aquela tela para "
                              "concluí-lo !!!");
      return nome + QStringLiteral(", a impressora fiscal não respondeu: ") + daVenda +
             QStringLiteral(" espera a impressora para ser concluída ou desfeita !!!");
    case TResultado::Gravar:
      return nome + QStringLiteral(", ") + cupom +
             (a.Terminado ? QStringLiteral(" estava pago e foi encerrado na impressora; ")
                          : QStringLiteral(" foi fechado na impressora; ")) +
             daVenda + QStringLiteral(" foi gravada uma vez !!!");
    case TResultado::Desfazer:
      return nome + QStringLiteral(", ") + cupom +
             (a.Cancelado ? QStringLiteral(" ficou aberto na impressora sem ser pago e foi cancelado; ")
                          : QStringLiteral(" não foi fechado na impressora; ")) +
             daVenda + QStringLiteral(" voltou a ficar como estava, sem pagamento !!!");
  }
  return QString();
}

// Called before a new coupon opens. Only `Esperar` stops the caller; the other results show their
// text, if there is one, and let it go on.
bool LiberarImpressora(TConexao& local) {
  // Every mark is a sale screen's: this routine settles none of them.
  const TAcerto a = Acertar(local, QStringLiteral("-"));
  const QString texto = TextoDoAcerto(a);
  if (a.Resultado == TResultado::Esperar) {
    MostrarMensagem(texto, QStringLiteral("Atenção"), QStringLiteral("ERRO"));
    return false;
  }
  if (!texto.isEmpty()) MostrarMensagem(texto, QStringLiteral("Atenção"), QStringLiteral("OK"));
  return true;
}

bool PagarNoMesmoCupom(TConexao& local, const QString& emCurso, const QString& numero) {
  // An empty `emCurso` is refused first, otherwise it would equal an empty `numero` and pass for
  // the same sale.
  if (emCurso.isEmpty() || emCurso != numero || !GrImpFiscal) return false;
  const TMarca marca = FechamentoPendente::Ler(local);
  // Mark and printer must both agree: the mark is still pending for this very number, and the
  // printer is inside a closing.
  return marca.Numero == numero && marca.Estado == FechamentoPendente::Pendente &&
         GrImpFiscal->FechamentoEmCurso().EmCurso();
}

// Only the answer "SIM" cancels, as `Imprimir` reads it; an empty `recebido` is worded as no
// payment taken.
QString PerguntaDoCupomEmCurso(const QString& recebido) {
  return AtalhosHub::apelido() + QStringLiteral(", o cupom fiscal continua aberto na impressora, que já recebeu ") +
         (recebido.isEmpty() ? QStringLiteral("nenhum pagamento") : recebido) +
         QStringLiteral(". Deseja cancelar o cupom ? Responda NÃO para pagar o restante em outra forma e confirmar "
                        "de novo (F2).");
}

// Returns the first refusal found, so later forms are not asked about. Empty means that no form
// was refused or that there is no printer; blank forms are skipped.
QString RecusaDasFormas(const QStringList& formas) {
  if (!GrImpFiscal) return QString();
  for (const QString& f : formas) {
    if (f.trimmed().isEmpty()) continue;
    const QString recusa = GrImpFiscal->RecusaFormaPagamento(f);
    if (!recusa.isEmpty()) return recusa;
  }
  return QString();
}

namespace {

// The kept values of a document's mark: the screen, the document's company
// and the coupon's payments.
QString guardarPagamentos(const QString& origem, const QString& empresa, const TPagamentos& pagamentos) {
  // Each payment becomes a pair in an array, which keeps order and repeated forms: DINHEIRO 50 and
  // CARTAO 20.5 are kept as [["DINHEIRO",50],["CARTAO",20.5]]. `pagamentosGuardados` reads the
  // same key and positions, so both must change together.
  QJsonArray linhas;
  for (const auto& [forma, valor] : pagamentos) linhas.append(QJsonArray{forma, valor});
  return QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("Origem"), origem},
                                                     {QStringLiteral("Empresa"), empresa},
                                                     {QStringLiteral("Pagamentos"), linhas}})
                               .toJson(QJsonDocument::Compact));
}

// Text that is empty or not valid JSON gives an empty list, not an error.
TPagamentos pagamentosGuardados(const QString& guardado) {
  TPagamentos pagamentos;
  const QJsonArray linhas =
      QJsonDocument::fromJson(guardado.toUtf8()).object().value(QStringLiteral("Pagamentos")).toArray();
  for (const QJsonValue& l : linhas) pagamentos.append({l.toArray().at(0).toString(), l.toArray().at(1).toDouble()});
  return pagamentos;
}

}  // namespace

// Only keeps its arguments; the mark and the printer are first consulted by `Retomar` or
// `Imprimir`.
TCupomAntesDaGravacao::TCupomAntesDaGravacao(TConexao& local, const QString& origem, const QString& tabelaItens,
                                             const QString& tabelaCabecalho, const QString& empresa,
                                             const QString& numero)
    : m_local(local),
      m_origem(origem),
      m_itens(tabelaItens),
      m_cabecalho(tabelaCabecalho),
      m_empresa(empresa),
      m_numero(numero) {}

// Rebuilds the object for the document named in the mark, so a screen can resume a payment without
// knowing its number. The company kept in the mark wins over the one passed in. Returns null when
// there is no mark, it belongs to another screen or its number is blank.
std::unique_ptr<TCupomAntesDaGravacao> TCupomAntesDaGravacao::DaMarca(TConexao& local, const QString& origem,
                                                                       const QString& tabelaItens,
                                                                       const QString& tabelaCabecalho,
                                                                       const QString& empresa) {
  const TMarca marca = FechamentoPendente::Ler(local);
  if (marca.Vazia() || marca.Origem != origem || marca.Numero.trimmed().isEmpty()) return nullptr;
  const QString daMarca =
      QJsonDocument::fromJson(marca.Guardado.toUtf8()).object().value(QStringLiteral("Empresa")).toString();
  return std::make_unique<TCupomAntesDaGravacao>(local, origem, tabelaItens, tabelaCabecalho,
                                                 daMarca.isEmpty() ? empresa : daMarca, marca.Numero);
}

// To be called before a payment starts. False means the payment must not go on: the database
// failed, the printer did not answer, or another document's closed coupon has to be paid first.
bool TCupomAntesDaGravacao::Retomar() {
  if (!GrImpFiscal) return true;
  const QString nome = AtalhosHub::apelido();
  TMarca marca;
  TAcerto a;
  try {
    FechamentoPendente::Preparar(m_local);
    marca = FechamentoPendente::Ler(m_local);
    // A mark of another screen is left for that screen to settle.
    if (marca.Vazia() || marca.Origem != m_origem) return true;
    a = Acertar(m_local, m_origem);
  } catch (const ErroBanco& e) {
    MostrarMensagem(nome + QStringLiteral(", não foi possível ler o pagamento pendente do terminal: ") + e.Mensagem,
                    QStringLiteral("Atenção"), QStringLiteral("ERRO"));
    return false;
  }
  switch (a.Resultado) {
    case TResultado::Nada:
      return true;
    case TResultado::Esperar:
      MostrarMensagem(TextoDoAcerto(a), QStringLiteral("Atenção"), QStringLiteral("ERRO"));
      return false;
    case TResultado::Desfazer:
      // Nothing of the document was written: the mark goes.
      try {
        FechamentoPendente::Limpar(m_local);
      } catch (const ErroBanco& e) {
        MostrarMensagem(nome + QStringLiteral(", não foi possível ler o pagamento pendente do terminal: ") + e.Mensagem,
                        QStringLiteral("Atenção"), QStringLiteral("ERRO"));
        return false;
      }
      // The mark may name another document, and then this object's own coupon state is not
      // concerned.
      if (marca.Numero == m_numero) m_aberto = false;
      MostrarMensagem(TextoDoAcerto(a), QStringLiteral("Atenção"), QStringLiteral("OK"));
      return true;
    case TResultado::Gravar:
      break;
  }
  // From here on the marked coupon is closed on the printer, so the only open question is whether
  // its payment was written.
  const QString cupom = RotinasNumero::ZerosEsquerda(marca.Coo.trimmed().toInt(), 6);
  try {
    // Written before the stop, the mark left behind: nothing is owed.
    if (Gravado && Gravado(marca.Numero)) {
      FechamentoPendente::Limpar(m_local);
      return true;
    }
  } catch (const ErroBanco& e) {
    MostrarMensagem(nome + QStringLiteral(", não foi possível ler o pagamento pendente do terminal: ") + e.Mensagem,
                    QStringLiteral("Atenção"), QStringLiteral("ERRO"));
    return false;
  }
  const TPagamentos pagamentos = pagamentosGuardados(marca.Guardado);
  QStringList formas;
  for (const auto& [forma, valor] : pagamentos)
    formas << forma + QLatin1Char(' ') + RotinasNumero::TextoAgrupado(valor, 2, 15);
  const QString devido = nome + QStringLiteral(", o cupom fiscal ") + cupom + QStringLiteral(" do documento ") +
                         marca.Numero +
                         QStringLiteral(" foi fechado na impressora e o pagamento não foi gravado: pague-o com os "
                                        "mesmos pagamentos (") +
                         formas.join(QStringLiteral(", ")) + QStringLiteral("), sem novo cupom");
  // Only one mark is handled at a time, so a new document would take the place of the one still
  // owed.
  if (marca.Numero != m_numero) {
    MostrarMensagem(devido + QStringLiteral(", antes de outro documento !!!"), QStringLiteral("Atenção"),
                    QStringLiteral("ERRO"));
    return false;
  }
  // A filled `m_cupom` means "closed, payment not written". It makes `Imprimir` accept only the
  // payments in `m_pagos` and print nothing.
  m_aberto = false;
  m_cupom = cupom;
  m_pagos = pagamentos;
  MostrarMensagem(devido + QStringLiteral(" !!!"), QStringLiteral("Atenção"), QStringLiteral("OK"));
  return true;
}

// Must run before the printer is used, since its failure message says nothing was printed. `m_coo`
// must already hold the coupon's number.
bool TCupomAntesDaGravacao::marcar(const QString& estado, const TPagamentos& pagamentos) {
  try {
    FechamentoPendente::Preparar(m_local);
    FechamentoPendente::Marcar(m_local, m_numero, m_coo, estado, guardarPagamentos(m_origem, m_empresa, pagamentos));
    return true;
  } catch (const ErroBanco& e) {
    MostrarMensagem(AtalhosHub::apelido() +
                        QStringLiteral(", não foi possível guardar o pagamento pendente do terminal, nada foi "
                                       "impresso: ") +
                        e.Mensagem,
                    QStringLiteral("Atenção"), QStringLiteral("ERRO"));
    return false;
  }
}

// Reads the mark again and removes it only when screen and number match, so another document's
// pending payment is not lost.
void TCupomAntesDaGravacao::limparMarca() {
  try {
    const TMarca marca = FechamentoPendente::Ler(m_local);
    if (!marca.Vazia() && marca.Origem == m_origem && marca.Numero == m_numero) FechamentoPendente::Limpar(m_local);
  } catch (const ErroBanco&) {
    // Left standing: the next opening of the payment settles it.
  }
}

// True means the coupon is closed with exactly these payments and the caller may now write them;
// on false nothing may be written.
bool TCupomAntesDaGravacao::Imprimir(const TPagamentos& pagamentos, QWidget* foco) {
  if (!GrImpFiscal) return false;
  const QString nome = AtalhosHub::apelido();
  // The lists are compared entry by entry, so the same payments in another order are refused too.
  if (!m_cupom.isEmpty()) {
    // The coupon closed and the write did not go through: the same
    // payments are written without a second coupon.
    if (pagamentos == m_pagos) return true;
    MostrarMensagem(nome + QStringLiteral(", o cupom fiscal ") + m_cupom + QStringLiteral(" do documento ") + m_numero +
                        QStringLiteral(" já foi fechado com outros pagamentos: informe os mesmos pagamentos do cupom e "
                                       "confirme de novo !!!"),
                    QStringLiteral("Atenção"), QStringLiteral("ERRO"));
    return false;
  }
  const QString consulta = ConsultaDosPagamentos(pagamentos);
  // `CupomEmAberto` has three answers, and `== true` also rejects "no answer"; a silent printer
  // then takes the other branch, where it is settled or refused.
  if (m_aberto && GrImpFiscal->CupomEmAberto() == true && GrImpFiscal->FechamentoEmCurso().EmCurso()) {
    // The rest of a payment the printer refused part-way, on the same coupon.
    if (!marcar(FechamentoPendente::Pendente, pagamentos)) return false;
    // The items are already on the coupon, so only the closing is repeated. What came of it is
    // read from the printer below.
    GrImpFiscal->FecharCupom(m_numero, QString(), QString(), {}, m_cabecalho, foco, consulta, QString(), QString());
  } else {
    m_aberto = false;
    // A coupon another screen or a stop left open is settled first.
    if (!LiberarImpressora(m_local)) return false;
    // The coupon about to open is numbered after the printer's counter and
    // marked before it opens: a printer that cannot tell prints nothing.
    bool lido = false;
    const int atual = GrImpFiscal->RetornaInformacao(QStringLiteral("coo")).trimmed().toInt(&lido);
    if (!lido) {
      MostrarMensagem(nome + QStringLiteral(", a impressora fiscal não respondeu: o pagamento do documento ") +
                          m_numero + QStringLiteral(" não foi feito !!!"),
                      QStringLiteral("Atenção"), QStringLiteral("ERRO"));
      return false;
    }
    // With the counter at 122 the coupon about to open is marked "000123".
    m_coo = RotinasNumero::ZerosEsquerda(atual + 1, 6);
    if (!marcar(FechamentoPendente::Pendente, pagamentos)) return false;
    const bool impresso = GrImpFiscal->EmitirCupomCompleto(m_itens, m_numero, m_empresa, QString(), {}, m_cabecalho,
                                                           true, foco, consulta, QString());
    // `!= false` counts a silent printer as possibly open, so the mark is kept unless the printer
    // says outright that no coupon is open.
    m_aberto = GrImpFiscal->CupomEmAberto() != false;
    // A form refused before the coupon opened: told, nothing printed.
    if (!impresso && !m_aberto) {
      limparMarca();
      return false;
    }
  }
  // Asked again for both branches: the printer's state, not the result of the print call, decides
  // whether the payment may be written.
  const std::optional<bool> aberto = GrImpFiscal->CupomEmAberto();
  if (aberto == false) {
    m_aberto = false;
    // The number shown on the main form is preferred, with the one computed before opening as the
    // fallback. It must not stay empty, or the next `Imprimir` would print a second coupon.
    m_cupom = FormProceda ? FormProceda->CupomFiscal.Text.trimmed() : QString();
    if (m_cupom.isEmpty()) m_cupom = m_coo;
    m_pagos = pagamentos;
    // Kept closed until the payment is written: a stop before the write
    // leaves the coupon to be paid, not printed again.
    try {
      // `marcar` is not used here because its message says nothing was printed, and a failure at
      // this point must not stop the payment from being written.
      FechamentoPendente::Marcar(m_local, m_numero, m_coo, FechamentoPendente::Fechado,
                                 guardarPagamentos(m_origem, m_empresa, pagamentos));
    } catch (const ErroBanco&) {
      // The mark stays pending; the printer's counter tells it closed.
    }
    return true;
  }
  // The mark stays pending and nothing is cancelled, since it is not known whether the coupon
  // closed.
  if (!aberto) {
    MostrarMensagem(nome + QStringLiteral(", a impressora fiscal não respondeu: o pagamento do documento ") + m_numero +
                        QStringLiteral(" não foi gravado e o cupom será acertado antes do próximo !!!"),
                    QStringLiteral("Atenção"), QStringLiteral("ERRO"));
    return false;
  }
  // A coupon that is open but not in its closing is cancelled without a question. Any answer but
  // "SIM" keeps both the coupon and `m_aberto`, so the next `Imprimir` goes on with the same
  // coupon.
  const TFechamentoEmCurso emCurso = GrImpFiscal->FechamentoEmCurso();
  // The printer holds the coupon in its closing with what it took: the
  // cashier pays the rest in another form, or cancels it.
  if (emCurso.EmCurso() && MostrarMensagem(PerguntaDoCupomEmCurso(emCurso.Texto()), QStringLiteral("Responda-me"),
                                           QStringLiteral("?"), 0, CorMensagem::Amarelo) != QLatin1String("SIM"))
    return false;
  cancelar(QStringLiteral(" não foi fechado na impressora e foi cancelado; o pagamento não foi gravado !!!"));
  return false;
}

// Call it only after the payment is written: it drops what protects the closed coupon from being
// printed again. If the mark cannot be removed, `Retomar` finds the payment through `Gravado` and
// clears it then.
void TCupomAntesDaGravacao::Gravou() {
  limparMarca();
  m_cupom.clear();
  m_pagos.clear();
}

bool TCupomAntesDaGravacao::cancelar(const QString& porque) {
  // Read before the cancellation, so the message names this coupon whatever happens to the field
  // meanwhile.
  const QString cupom = FormProceda ? FormProceda->CupomFiscal.Text.trimmed() : QString();
  bool cancelado = false;
  try {
    cancelado = CancelarCupomMarcado(m_local);
  } catch (const ErroBanco&) {
    // The mark unchanged: nothing was cancelled; the coupon is settled before the next.
  }
  // After a failed cancellation `m_aberto` and the mark stay, so the coupon can still be settled
  // before the next one.
  if (cancelado) {
    m_aberto = false;
    limparMarca();
  }
  // `porque` continues the sentence after the document number, hence its leading blank; it is used
  // only when the cancellation worked.
  MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", o cupom fiscal ") + cupom + QStringLiteral(" do documento ") +
                      m_numero +
                      (cancelado ? porque
                                 : QStringLiteral(" não foi fechado na impressora e continua aberto: ele será cancelado "
                                                  "antes do próximo cupom; o pagamento não foi gravado !!!")),
                  QStringLiteral("Atenção"), QStringLiteral("ERRO"));
  return cancelado;
}

// For leaving the payment without writing it. True means the user was told about a coupon, even if
// its cancellation failed. A closed coupon is not cancelled here: it stays owed, with its mark.
bool TCupomAntesDaGravacao::Abandonar() {
  if (!m_cupom.isEmpty()) {
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", o cupom fiscal ") + m_cupom +
                        QStringLiteral(" do documento ") + m_numero +
                        QStringLiteral(" foi fechado na impressora e o pagamento não foi gravado: pague-o de novo com os "
                                       "mesmos pagamentos, sem novo cupom !!!"),
                    QStringLiteral("Atenção"), QStringLiteral("ERRO"));
    return true;
  }
  // A printer that does not answer gives false without a message, and the mark remains for the
  // next settlement.
  if (!m_aberto || !GrImpFiscal || GrImpFiscal->CupomEmAberto() != true) return false;
  cancelar(QStringLiteral(" não foi fechado na impressora e foi cancelado; o pagamento não foi gravado !!!"));
  return true;
}

// Names the current screen to the printer for as long as the object lives. The earlier name is put
// back at the end, so nested objects must end in reverse order.
TTelaDoCupom::TTelaDoCupom(const QString& modulo) {
  if (!GrImpFiscal) return;
  m_antes = GrImpFiscal->TelaDoCupom;
  GrImpFiscal->TelaDoCupom = modulo;
}

TTelaDoCupom::TTelaDoCupom(const QString& modulo, double total) : TTelaDoCupom(modulo) {
  // Filled only by this constructor, which is how the destructor knows whether `TotalVenda` has to
  // be restored; an earlier total of 0 is restored too.
  m_totalAntes = TotalVenda;
  TotalVenda = total;
}

TTelaDoCupom::~TTelaDoCupom() {
  if (m_totalAntes) TotalVenda = *m_totalAntes;
  if (GrImpFiscal) GrImpFiscal->TelaDoCupom = m_antes;
}

// Turns the payments into a query with one row each, so the printer calls receive them as SQL
// without a table being written. Both value columns carry the same amount.
QString ConsultaDosPagamentos(const TPagamentos& pagamentos) {
  QStringList linhas;
  for (const auto& [forma, valor] : pagamentos) {
    const QString v = RotinasNumero::NumeroSql(valor);
    linhas << QStringLiteral("select ") + TextoSql(forma) + QStringLiteral(" as formapagamento,") + v +
                  QStringLiteral(" as valororiginal,") + v + QStringLiteral(" as valorprevisto");
  }
  // No payments still give a valid query with the same three columns and no rows.
  if (linhas.isEmpty())
    return QStringLiteral("select '' as formapagamento,0 as valororiginal,0 as valorprevisto from dual where 1=0");
  // `union all` keeps equal rows: two payments of DINHEIRO 50 stay two, where a plain `union`
  // would merge them and lose 50.
  return linhas.join(QStringLiteral(" union all "));
}

}  // namespace CupomVenda
