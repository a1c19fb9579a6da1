// The Daruma driver's coupon road: return codes and status, opening, items,
// cancellations, the closing with its payments and footer, linked receipts,
// drawer, cutter, cash in and out, and the driver interface over them.
#include <QRegularExpression>

#include "fiscal_printer/apoio_cupom.h"
#include "fiscal_printer/cupom_fiscal.h"
#include "fiscal_printer/daruma/daruma_imp.h"
#include "fiscal_printer/emulador/daruma32.h"
#include "fiscal_printer/emulador/fachada_ecf.h"
#include "fiscal_printer/apoio_dia_fiscal.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/identidade_ecf.h"
#include "fiscal_printer/pagamentos_cupom.h"
#include "platform/banco.h"
#include "shared/dados/configuracao.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"
#include "shared/variaveis.h"

namespace {

// The user's name that begins the messages. Without FormProceda it is empty, and a text such as ",
// Fim de Papel !!!" then starts at its comma.
QString apelidoDaruma() { return FormProceda ? FormProceda->ApelidoUsuario.Text : QString(); }
// The library takes byte strings. The array returned is a temporary that lives until the end of
// the calling expression, so its constData() may be passed straight into a call but must not be
// kept in a pointer.
QByteArray latin1Daruma(const QString& s) { return s.toLatin1(); }
QString edicaoDaruma() { return ApoioDiaFiscal::sistema(); }
// The program's number format: decimal comma, thousands point.
QString numeroDaruma(double v, int casas, int precisao) { return RotinasNumero::TextoAgrupado(v, casas, precisao).trimmed(); }
QString centavosDaruma(qint64 v) { return FachadaEcf::moeda(v); }

void avisoDaruma(const QString& texto, const QString& titulo = QStringLiteral("Atenção"),
                 int cor = CorMensagem::Vermelho) {
  MostrarMensagem(texto, titulo, QStringLiteral("OK"), 0, cor);
}

// The texts of the status bits, highest first.
const char* const kSt1Daruma[8] = {"O papel acabou",
                                   "O papel esta acabando",
                                   "Erro no relógio da impressora",
                                   "Impressora em erro",
                                   "Primeiro dado do método não foi ESC",
                                   "Método inexistente",
                                   "Cupom fiscal aberto",
                                   "Número de parâmetro(s) inválido(s)"};
// Both tables are indexed from the highest bit down: entry 0 belongs to bit 128 and entry 7 to bit
// 1. Moving an entry changes which bit it describes.
const char* const kSt2Daruma[8] = {"Tipo de parâmetro do método inválido",
                                   "Memória fiscal cheia",
                                   "Erro na memória RAM",
                                   "Alíquota não definida",
                                   "Capacidade de alíquotas esgotada",
                                   "Este cancelamento não é permitido",
                                   "CNPJ/IE do Proprietário não definidos",
                                   "Método não executado"};
// Only the highest set bit is reported. With byte 66 (64 + 2) and the ST1 table the result is
// entry 1, "O papel esta acabando"; entry 6, "Cupom fiscal aberto", is set too but not told. A
// byte of 0 gives an empty text.
QString bitMaisAlto(int byte, const char* const (&textos)[8]) {
  for (int i = 0; i < 8; ++i)
    if (byte & (128 >> i)) return QString::fromUtf8(textos[i]);
  return {};
}

}  // namespace

TDarumaImp::TDarumaImp(QString modelo) : m_modelo(std::move(modelo)) {
  // An empty configured port leaves the one the facade already holds.
  if (!IdentidadeEcf().PortaEcf.isEmpty()) FachadaEcf::PortaConfigurada() = IdentidadeEcf().PortaEcf;
  RegistrarReducaoZ_Automatica(QStringLiteral("0"));
}

// Keeps the raw library code in RetornoEcf before translating it, so UltimoCodigo can still give
// it after the caller has the answer.
TRespostaEcf TDarumaImp::resposta(int codigo) {
  RetornoEcf = codigo;
  return RespostaDoCodigo(codigo);
}

// ---------------------------------------------------------------------------
// Return codes and status

QString TDarumaImp::TextoRetornoDaruma(int codigo) {
  // The texts worded for this driver come first and every other code goes to the common vendor
  // table. An empty text means there is nothing to show, which RetornoDaruma relies on.
  switch (codigo) {
    case -3: return QStringLiteral(", Erro de Comunicação !!!");
    case -4:
      return QStringLiteral(", Arquivo BemaFI32.INI não encontrado, ele deve ficar no System do windows. Verifique !!!");
    case -110: return QStringLiteral(", Não há Informações para serem Geradas !!!");
    case -128: return QStringLiteral(", Fim de Papel !!!");
    default: return TextoRetornoVendor(codigo);
  }
}

// The message and the result are independent: the text decides whether something is shown, the
// sign of the code decides success. Zero is a failure, and a code with no text fails silently.
bool TDarumaImp::RetornoDaruma(int codigo) {
  const QString texto = TextoRetornoDaruma(codigo);
  if (!texto.isEmpty()) avisoDaruma(apelidoDaruma() + texto);
  return codigo > 0;
}

// The status query replaces the code in RetornoEcf. A caller that needs the code of the operation
// before it must test or copy that code first, as ImprimaItem does. The ST2 bit tested is the one
// the table calls "Método não executado".
bool TDarumaImp::Retorno_Impressora() {
  int ack = 0, st1 = 0, st2 = 0;
  RetornoEcf = Daruma_FI_RetornoImpressora(ack, st1, st2);
  return ack == 6 && !(st2 & 1);
}

int TDarumaImp::RetornaErroExtendido(QString& texto1, QString& texto2) {
  int ack = 0, st1 = 0, st2 = 0;
  const int codigo = Daruma_FI_VerificaEstadoImpressora(ack, st1, st2);
  QByteArray erro(4, ' ');
  Daruma_FI_RetornaErroExtendido(erro.data());
  texto1 = bitMaisAlto(st1, kSt1Daruma);
  texto2 = bitMaisAlto(st2, kSt2Daruma);
  RetornoEcf = codigo;
  // Paper out is recognised by its text, so this literal and the first entry of kSt1Daruma must
  // stay equal. Being the highest bit, it cannot be hidden by another one. RetornoEcf keeps the
  // code of the state query even when -128 is returned.
  return texto1.trimmed() == QLatin1String("O papel acabou") ? -128 : codigo;
}

bool TDarumaImp::VerificaImpressoraLigada() {
  RetornoEcf = Daruma_FI_VerificaImpressoraLigada();
  // Zero counts as switched on here, and no message is shown.
  return RetornoEcf >= 0;
}

bool TDarumaImp::VerificaStatusComprovanteNaoFiscalVinculado() {
  QByteArray b(2, ' ');
  RetornoEcf = Daruma_FI_StatusComprovanteNaoFiscalVinculado(b.data());
  const QString r = QString::fromLatin1(b).trimmed();
  // The printer's own answer wins. When the buffer holds neither "1" nor "0", the flag kept by
  // AbrirCupomVinculado and the closing methods decides.
  return r == QLatin1String("1") ? true : r == QLatin1String("0") ? false : VinculadoAberto;
}

bool TDarumaImp::VerificaStatusRelatorioGerencial() {
  QByteArray b(2, ' ');
  RetornoEcf = Daruma_FI_StatusRelatorioGerencial(b.data());
  const QString r = QString::fromLatin1(b).trimmed();
  // The same rule as for the linked receipt, falling back on the flag that ImprimirGerencial sets.
  return r == QLatin1String("1") ? true : r == QLatin1String("0") ? false : RelatorioGerencialAberto;
}

// ---------------------------------------------------------------------------
// The coupon road

bool TDarumaImp::AbrirCupom(const QString& cliente, const QString& documento) {
  // The rates are remembered for one coupon only, so a rate changed between two sales is looked up
  // again.
  m_taxasCupom.clear();
  // Refused before anything is sent: the coupon number and the payments of the previous coupon are
  // left as they were.
  if (GrImpFiscal && !GrImpFiscal->InicializaPorta(QStringLiteral("Abrir Cupom"))) return false;
  QString doc = documento, endereco;
  if (!cliente.isEmpty() && documento.isEmpty()) {
    // The consumer by the exact name the sale carries.
    const TClienteCupom c = LerClienteCupom(cliente);
    // A customer who is not found does not stop the sale; the coupon opens with the name alone,
    // without address or document.
    if (c.Achou) {
      // The street is cut before the number is added, so a long street cannot push the number out.
      endereco = c.Endereco.left(48) + QLatin1Char(' ') + c.Numero;
      // The CPF is preferred and the CNPJ is used only when the CPF is blank.
      doc = c.Cpf.trimmed().isEmpty() ? c.Cgc.trimmed() : c.Cpf.trimmed();
    }
  }
  // The consumer goes to the printer before the coupon is opened. The code of this call is
  // replaced by that of the opening, which alone decides the result.
  RetornoEcf = Daruma_FI_IdentificaConsumidor(latin1Daruma(cliente).constData(), latin1Daruma(endereco).constData(),
                                              latin1Daruma(doc).constData());
  RetornoEcf = Daruma_FI_AbreCupom(latin1Daruma(IdentidadeEcf().PortaEcf).constData());
  const bool abriu = RetornoDaruma(RetornoEcf);
  // The number is the coupon's once it is open (read before, it would be the
  // document printed last).
  QByteArray coo(6, '\0');
  if (Daruma_FI_NumeroCupom(coo.data()) == 1) NumeroCupomFiscal = QString::fromLatin1(coo).trimmed();
  if (FormProceda) FormProceda->CupomFiscal.Text = NumeroCupomFiscal;
  for (int i = 0; i < 10; ++i) PagamentosCupom[size_t(i)] = 0;
  return abriu;
}

bool TDarumaImp::ImprimaItem(const QString& codigo, const QString& codigoFabricante, const QString& descricao,
                             const QString& aliquota, const QString& sitTrib, const QString& unidade, double qtde,
                             double precoVenda, double vlDesconto, double vlAcrescimo) {
  Q_UNUSED(unidade);
  if (GrImpFiscal && !GrImpFiscal->VerificaImpressoraFiscal()) return false;
  // The kind of quantity follows the model here, not the quantity itself; VenderItem chooses it by
  // the fraction.
  const char* tipoQuantidade = fs345() ? "F" : "I";
  const QString quantidade = numeroDaruma(qtde, 3, 8);
  // The item's discount in full: at five significant digits 1.234,56
  // would go as 1.234,60.
  const QString desconto = vlDesconto > 0 ? numeroDaruma(RotinasNumero::Arredonda2(vlDesconto * qtde), 2, 10)
                                          : numeroDaruma(RotinasNumero::Arredonda2(vlDesconto), 2, 10);
  double preco = precoVenda;
  // The surcharge is per unit and goes inside the price: 10,00 with 0,50 is sold at 10,50. The
  // discount is per unit too but goes as the total of the line: 0,50 on 3 units is sent as 1,50.
  if (vlAcrescimo > 0) preco += vlAcrescimo;
  // A blank manufacturer's code falls back to the product's own. The cut to six characters applies
  // to whichever was chosen.
  const QString codigoItem =
      (usecodigofabricante && !codigoFabricante.trimmed().isEmpty() ? codigoFabricante : codigo).left(6).trimmed();
  QString taxa;
  // The rate comes from the coupon's memory, else from CodigoFiscalDaSituacao, which is then
  // remembered for the next items of the same sitTrib.
  if (const auto lida = m_taxasCupom.constFind(sitTrib); lida != m_taxasCupom.cend()) {
    taxa = *lida;
  } else if (const std::optional<QString> t = CodigoFiscalDaSituacao(sitTrib)) {
    taxa = *t;
    m_taxasCupom.insert(sitTrib, taxa);
  }
  // A rate given by the caller beats the one found by sitTrib, and is not remembered. Only when
  // both are blank does the item go with "II".
  if (!aliquota.trimmed().isEmpty()) taxa = aliquota;
  if (taxa.trimmed().isEmpty()) taxa = QStringLiteral("II");
  taxa = taxa.left(2).trimmed();
  const QString edicao = edicaoDaruma();
  const bool casasDoSistema = edicao == QLatin1String("Lume Negro") || edicao == QLatin1String("Melvora");
  // This count goes to the library beside the price text, so the two must agree. With three
  // decimals a price of 2,899 goes as "2,899" and 3; in the other editions it is rounded to "2,90"
  // and goes with 2.
  const int decimais = casasDoSistema && FormProceda ? FormProceda->Decimais.Text.toInt() : 2;
  const QString unitario = casasDoSistema ? RotinasNumero::TextoAgrupado(preco, decimais, 10)
                                          : numeroDaruma(RotinasNumero::Arredonda2(preco), 2, 10);
  RetornoEcf = Daruma_FI_VendeItem(latin1Daruma(codigoItem).constData(), latin1Daruma(descricao.trimmed()).constData(),
                                   latin1Daruma(taxa).constData(), tipoQuantidade, latin1Daruma(quantidade).constData(),
                                   decimais, latin1Daruma(unitario).constData(), "$", latin1Daruma(desconto).constData());
  // Only shows the message; the verdict is taken in the next step.
  RetornoDaruma(RetornoEcf);
  // The order of the two tests matters, because Retorno_Impressora overwrites RetornoEcf. The item
  // counts only when the library took it and the printer confirms that the command was executed.
  const bool aceito = RetornoEcf > 0 && Retorno_Impressora();
  // A refused item may have been refused for its rate, so the remembered one is dropped and the
  // next attempt looks it up again.
  if (!aceito) m_taxasCupom.remove(sitTrib);
  return aceito;
}

int TDarumaImp::CancelaItem(const QString& item) {
  RetornoEcf = Daruma_FI_CancelaItemGenerico(latin1Daruma(item).constData());
  return RetornoEcf;
}

bool TDarumaImp::DeleteCupom() {
  RetornoEcf = Daruma_FI_CancelaCupom();
  // A code that is not positive already fails, and the status is then not queried. Every failure
  // gives the same message, whatever the code.
  if (RetornoEcf == -1 || RetornoEcf <= 0 || !Retorno_Impressora()) {
    avisoDaruma(apelidoDaruma() + QStringLiteral(", Erro de Comunicação !!!"));
    return false;
  }
  return true;
}

QString TDarumaImp::formasDisponiveis() {
  // The library writes into this buffer, so it must keep room for the whole list of 275
  // characters. The list is upper-cased because FecharCupom searches it for upper-cased names.
  QByteArray b(275, ' ');
  RetornoEcf = Daruma_FI_VerificaDescricaoFormasPagamento(b.data());
  return QString::fromLatin1(b).toUpper();
}

// Works in two halves. Up to IniciaFechamento everything is reading and checking, and a false
// leaves the coupon with nothing of its closing sent. After it the printer may already hold the
// discount and some payments when false is returned, so new checks belong in the first half.
bool TDarumaImp::FecharCupom(const QString& cliente, const QString& vendedor, const QStringList& formasDadas,
                             const QString& documento, double desconto, QWidget* foco, const QString& sqlPagamentos) {
  // Padded to twelve names, so that formas[k - 1] is valid for each k from 1 to 12 in the loops
  // below.
  QStringList formas = formasDadas;
  while (formas.size() < 12) formas << QString();
  // Used only by the FS345 footers.
  const QString identificacao =
      FormProceda ? FormProceda->SistemaHomologadoPaf.Text + QStringLiteral(" - ") + FormProceda->VersaoPaf.Text : QString();
  // 2. The amounts of an earlier coupon must never be paid again: a header
  // that cannot be read refuses the close.
  if (!formas.join(QString()).isEmpty() && !CarregarPagamentosCupom() && sqlPagamentos.isEmpty()) {
    // With sqlPagamentos the amounts come from its rows, so a header that cannot be read does not
    // refuse the close in that case.
    avisoDaruma(apelidoDaruma() +
                QStringLiteral(", não foi possível ler os pagamentos da venda, o cupom fiscal não foi fechado !!!"));
    return false;
  }
  // Counts from 1 like the payment slots: quanto(k) is the amount paid with formas[k - 1].
  const auto quanto = [](int k) { return PagamentosCupom[size_t(k - 1)]; };
  // 3.
  if (!RetornoDaruma(Daruma_FI_VerificaImpressoraLigada())) return false;
  // 4, 5. Every form paid must be on the printer before anything prints.
  const QString disponiveis = formasDisponiveis();
  // Shows the missing form, then the printer's list in yellow. It returns false in every case, so
  // a check can leave the method with its result.
  const auto formaAusente = [&](const QString& forma) {
    avisoDaruma(apelidoDaruma() + QStringLiteral(", Forma de Pagamento [") + forma.toUpper() +
                QStringLiteral("] não configurada na impressora fiscal Verifique !!!"));
    avisoDaruma(QStringLiteral("Disponível = ") + disponiveis, QStringLiteral("Atenção"), CorMensagem::Amarelo);
    return false;
  };
  if (ValorTroca > 0 && !disponiveis.contains(FormaPagamentoTroca.toUpper())) return formaAusente(FormaPagamentoTroca);
  // Slots without an amount are skipped: a form that was not used need not exist on the printer.
  // The search is for a part of the list's text, not for a whole entry.
  for (int k = 1; k <= 12; ++k)
    if (quanto(k) > 0 && !disponiveis.contains(formas[k - 1].toUpper())) return formaAusente(formas[k - 1]);
  // The payment rows of a stored document, checked the same way.
  QList<QPair<QString, double>> linhas;
  // Both values are doubles, so they are compared with a relative tolerance. The test above zero
  // is needed because qFuzzyCompare also finds 0 and 0 equal, and a sale of zero without credit
  // must not take this road.
  const bool trocaPagaTudo = qFuzzyCompare(TotalVenda, ValorTroca) && ValorTroca > 0;
  if (!trocaPagaTudo && !sqlPagamentos.isEmpty() && FormProceda) {
    try {
      // The rows are read to the end and kept in linhas before the closing starts, so neither a
      // database error nor a missing form can interrupt a closing already begun.
      TConsulta q(&FormProceda->VarnelRede);
      q.SetSQL(sqlPagamentos);
      q.Open();
      for (; !q.Eof(); q.Next()) {
        const QString forma = CodigoFormaPagamentoEcf(q.FieldByName(QStringLiteral("formapagamento")).AsString());
        // The form is checked even when the row's amount is zero; such a row is only skipped
        // later, when paying.
        if (!disponiveis.contains(forma.toUpper())) return formaAusente(forma);
        // The original amount is preferred and the expected one replaces it when the field is
        // absent or not positive: 50,00 original and 48,00 expected pays 50,00, while 0 and 48,00
        // pays 48,00.
        const double original = q.FindField(QStringLiteral("valororiginal"))
                                    ? q.FieldByName(QStringLiteral("valororiginal")).AsFloat()
                                    : 0;
        linhas << qMakePair(forma, original > 0 ? original : q.FieldByName(QStringLiteral("valorprevisto")).AsFloat());
      }
    } catch (const ErroBanco& e) {
      avisoDaruma(apelidoDaruma() + QStringLiteral(", ") + e.Mensagem);
      return false;
    }
  }

  // 6.
  RetornoEcf = Daruma_FI_IniciaFechamentoCupom("D", "$", latin1Daruma(numeroDaruma(desconto, 2, 10)).constData());
  // Judged by the printer's status, not by the code of the call, which this query replaces.
  if (!Retorno_Impressora()) {
    MostrarMensagem(apelidoDaruma() + QStringLiteral(", Não foi possível estabelecer comunicação com a ") +
                        QStringLiteral("impressora, a Venda não será efetuada, Verifique o que está acontecendo !!!"),
                    QStringLiteral("Erro na Impressora"), QStringLiteral("OK"), 0, CorMensagem::Vermelho);
    TFormProceda::FocaControle(foco);
    return false;
  }

  // 7. The payments.
  const auto pagar = [&](const QString& forma, double v) {
    const QString texto = numeroDaruma(v, 2, 10);
    RetornoEcf = Daruma_FI_EfetuaFormaPagamento(latin1Daruma(forma).constData(), latin1Daruma(texto).constData());
    // On failure the user gets the text of the code, if it has one, and then the form and amount
    // that were refused.
    if (RetornoDaruma(RetornoEcf)) return true;
    avisoDaruma(apelidoDaruma() + QStringLiteral(", Forma de Pagamento [") + forma + QStringLiteral("] valor [") + texto +
                QStringLiteral("] não foi possível imprimir, favor verificar o motivo !!!"));
    return false;
  };
  // The credit covers the sale, so it is the only payment sent; the amounts of the header and of
  // the rows are ignored.
  if (trocaPagaTudo) {
    if (!pagar(FormaPagamentoTroca, TotalVenda)) return false;
  } else if (!sqlPagamentos.isEmpty()) {
    for (const auto& [forma, v] : linhas)
      if (v > 0 && !pagar(forma, v)) return false;
  } else {
    // The credit goes first, then the other forms for what remains.
    if (ValorTroca > 0 && !pagar(FormaPagamentoTroca, ValorTroca)) return false;
    bool segundaPaga = false;
    if (quanto(1) > 0) {
      // With a total of 80,00, cash 100,00 and 30,00 in the second form, the 30,00 is sent first
      // and the cash after it, which leaves 50,00 of change. Sent first, the cash would already
      // cover the total before the second form arrived.
      if (quanto(1) > TotalVenda && quanto(2) > 0 && TotalVenda > 0) {
        // Cash above the total with a second form: the second first.
        if (!pagar(formas[1], quanto(2))) return false;
        // Keeps the loop below from paying the second form twice.
        segundaPaga = true;
      }
      if (!pagar(formas[0], quanto(1))) return false;
    }
    for (int k = 2; k <= 12; ++k)
      if (quanto(k) > 0 && !(k == 2 && segundaPaga) && !pagar(formas[k - 1], quanto(k))) return false;
  }

  // 8.
  if (ExisteGaveta) RetornoDaruma(Daruma_FI_AcionaGaveta());

  // 9. The footer.
  const QChar lf(0x0A);
  const auto linha = [](const QString& t) { return LinhaColunas(t); };
  // A footer line holds 48 characters; the cut is made before the line break is added, so the
  // break is never lost.
  const auto cortada = [](const QString& t) { return t.left(48); };
  const QString md5 = QStringLiteral("MD-5:") + Md5ArquivoExecutaveis;
  const QString edicao = edicaoDaruma();
  QString referencia = DocumentoCapturadoCupom();
  // The document captured for the coupon wins; the caller's is used only when there is none.
  if (referencia.isEmpty()) referencia = documento;
  QString rodape;
  // The edition is tested before the model and before ImprimeNumVenCupom, so this footer is the
  // same on all models.
  if (edicao == QLatin1String("Lume Negro")) {
    rodape = md5 + lf + LinhaMinasLegal + QStringList{linha(Fiscal01), linha(Fiscal02), linha(Fiscal03),
                                                      linha(ObservacaoCupomFiscal)}
                                              .join(lf);
  } else if (ImprimeNumVenCupom) {
    const TClienteCupom c = LerClienteCupom(cliente);
    if (c.Achou) {
      // From here each line carries its own break, so an empty address, district or city leaves no
      // blank line in the footer.
      const QString linhaReferencia = cortada(referencia) + lf;
      const QString linhaVendedor = cortada(QStringLiteral("Vendedor :") + vendedor) + lf;
      const QString linhaNome = cortada(QStringLiteral("Nome:") + RotinasTexto::TirarAcento(cliente).trimmed()) + lf;
      const QString linhaEndereco = c.Endereco.isEmpty() ? QString() : cortada(QStringLiteral("End:") + c.Endereco) + lf;
      const QString linhaBairro = c.Bairro.isEmpty() ? QString() : cortada(QStringLiteral("Bai:") + c.Bairro) + lf;
      QString digitos = c.Cgc;
      digitos.remove(QRegularExpression(QStringLiteral("[^0-9]")));
      // The digits decide, not the text: a mask filled with zeros, "00.000.000/0000-00", counts as
      // no CNPJ and the CPF is printed. When both are filled the CNPJ wins here, while AbrirCupom
      // prefers the CPF.
      const QString documentoCliente = digitos.toLongLong() > 0 ? QStringLiteral("CNPJ:") + c.Cgc.trimmed()
                                                                : QStringLiteral("CPF:") + c.Cpf.trimmed();
      // Lays the state at the right edge: "CID.:" takes 5, the city 40 with its blanks, the hyphen
      // 1 and the state 2, together 48. "Santos" gets 34 blanks; a city of 40 or more gets none.
      const QString linhaCidade =
          c.Cidade.isEmpty()
              ? QString()
              : cortada(QStringLiteral("CID.:") + c.Cidade.left(40).trimmed() +
                        QString(qMax(0, 40 - int(c.Cidade.size())), QLatin1Char(' ')) + QLatin1Char('-') + c.Uf) +
                    lf;
      // The observation shares the line of the document and takes what is left of it: after
      // "CPF:", a CPF of 14 characters and " Obs:", 25 characters remain.
      const QString meio = linhaNome + linhaVendedor + (documentoCliente + QStringLiteral(" Obs:") + ObservacaoCupomFiscal).left(48) +
                           lf + linhaCidade + linhaEndereco + linhaBairro;
      if (!fs345())
        rodape = md5 + lf + LinhaMinasLegal + linhaReferencia + meio + linha(Fiscal01) + lf + linha(Fiscal02);
      else
        rodape = linhaReferencia + meio + LinhaProdutoCupom() + identificacao;
    } else {
      // Only a warning: the payments are already on the printer, so the coupon is still closed,
      // with a footer without the customer's lines.
      avisoDaruma(apelidoDaruma() + QStringLiteral(", Cliente = ") + cliente +
                  QStringLiteral(" não encontrado no Arquivo de Clientes Verifique !!!"));
      if (!fs345())
        rodape = md5 + lf + LinhaMinasLegal + cortada(referencia) + lf + linha(Fiscal01) + lf + linha(Fiscal02) + lf +
                 linha(Fiscal03);
      else
        rodape = md5 + lf + LinhaMinasLegal + NumeroDavCapturado.left(13) + lf + linha(Fiscal01) + lf + linha(Fiscal02) +
                 lf + linha(Fiscal03) + lf + LinhaProdutoCupom() + lf + identificacao;
    }
  } else if (!fs345()) {
    // The caller's own document goes as it is, while a captured reference is laid out by
    // LinhaColunas.
    rodape = md5 + lf + (referencia == documento ? referencia : linha(referencia)) + lf +
             QStringList{linha(Fiscal01), linha(Fiscal02), linha(Fiscal03), linha(ObservacaoCupomFiscal)}.join(lf);
  } else {
    rodape = QStringList{linha(Fiscal01), linha(Fiscal02), linha(Fiscal03)}.join(lf) + lf + LinhaProdutoCupom() +
             identificacao;
  }

  // 10, 11.
  RetornoEcf = Daruma_FI_TerminaFechamentoCupom(latin1Daruma(rodape).constData());
  // The grand total is recorded only after the printer has accepted the end of the closing.
  if (!RetornoDaruma(RetornoEcf)) return false;
  if (GrImpFiscal) GrImpFiscal->GravaGrandeTotal();
  return true;
}

// Takes the coupon number before the amount, while the library wants the amount first; both are
// texts, so swapping them would still compile.
int TDarumaImp::AbrirCupomVinculado(const QString& forma, const QString& coo, const QString& valor) {
  RetornoEcf = Daruma_FI_AbreComprovanteNaoFiscalVinculado(latin1Daruma(forma).constData(),
                                                            latin1Daruma(valor).constData(), latin1Daruma(coo).constData());
  // At most one of the two flags is set. They are what the status methods fall back on.
  VinculadoAberto = true;
  RelatorioGerencialAberto = false;
  return RetornoEcf;
}

int TDarumaImp::UsaComprovanteNaoFiscalVinculado(const QString& texto) {
  RetornoEcf = Daruma_FI_UsaComprovanteNaoFiscalVinculado(latin1Daruma(texto).constData());
  // Only a failed print asks for the printer's state, to tell the end of the paper from other
  // errors.
  if (RetornoEcf <= 0) {
    QString t1, t2;
    if (RetornaErroExtendido(t1, t2) == -128) return -128;
  }
  return RetornoEcf;
}

int TDarumaImp::FechaComprovanteNaoFiscalVinculado() {
  RetornoEcf = Daruma_FI_FechaComprovanteNaoFiscalVinculado();
  VinculadoAberto = RelatorioGerencialAberto = false;
  return RetornoEcf;
}

int TDarumaImp::AbrirGaveta() { return RetornoEcf = Daruma_FI_AcionaGaveta(); }
int TDarumaImp::AcionaGuilhotina() { return RetornoEcf = Daruma_FIMFD_AcionarGuilhotina(); }

// The amount is sent as given, so the caller must have formatted it.
bool TDarumaImp::Suprimento(const QString& valor, const QString& forma) {
  RetornoEcf = Daruma_FI_Suprimento(latin1Daruma(valor).constData(), latin1Daruma(forma).constData());
  return RetornoDaruma(RetornoEcf);
}

bool TDarumaImp::Sangria(const QString& valor) {
  RetornoEcf = Daruma_FI_Sangria(latin1Daruma(valor).constData());
  return RetornoDaruma(RetornoEcf);
}

int TDarumaImp::DataHora(QString& data, QString& hora) {
  QByteArray d(6, ' '), h(6, ' ');
  RetornoEcf = Daruma_FI_DataHoraImpressora(d.data(), h.data());
  const QString ds = QString::fromLatin1(d), hs = QString::fromLatin1(h);
  // Only code 1 means the buffers were filled. "250324" becomes "25/03/2024", the century being
  // fixed, and "143005" becomes "14:30". On any other code both texts are blank masks, which are
  // not empty strings.
  data = RetornoEcf == 1 ? ds.left(2) + QLatin1Char('/') + ds.mid(2, 2) + QStringLiteral("/20") + ds.mid(4, 2)
                         : QStringLiteral("  /  /    ");
  hora = RetornoEcf == 1 ? hs.left(2) + QLatin1Char(':') + hs.mid(2, 2) : QStringLiteral("  :  ");
  return RetornoEcf;
}

// Opens the port already configured; the overload with a parameter changes it first.
bool TDarumaImp::AbrePorta() { return RetornoDaruma(RetornoEcf = Daruma_FI_AbrePortaSerial()); }
int TDarumaImp::EnviaTexto(const QString& texto) { return RetornoEcf = Daruma_FI_EnviarTextoCNF(latin1Daruma(texto).constData()); }

// ---------------------------------------------------------------------------
// The driver interface

TRespostaEcf TDarumaImp::AbrePorta(const QString& porta) {
  // The opening call takes no port, so the new one must be stored before it.
  FachadaEcf::PortaConfigurada() = porta;
  return resposta(Daruma_FI_AbrePortaSerial());
}

void TDarumaImp::FechaPorta() { Daruma_FI_FechaPortaSerial(); }

QDateTime TDarumaImp::DataHora() {
  QByteArray d(6, ' '), h(6, ' ');
  // Any code but 1 gives a null date, to be tested with isValid().
  if ((RetornoEcf = Daruma_FI_DataHoraImpressora(d.data(), h.data())) != 1) return {};
  return DataHoraDosBuffers(d, h);
}

TStatusEcf TDarumaImp::Status() {
  int ack = 0, st1 = 0, st2 = 0;
  RetornoEcf = Daruma_FI_VerificaEstadoImpressora(ack, st1, st2);
  return StatusDosBytes(RetornoEcf, ack, st1, st2);
}

// Looks up no customer and leaves NumeroCupomFiscal, PagamentosCupom and the remembered rates
// alone. VenderItem needs none of them, because its rate comes from the caller.
TRespostaEcf TDarumaImp::AbrirCupom(const QString& documentoConsumidor) {
  Daruma_FI_IdentificaConsumidor("", "", latin1Daruma(documentoConsumidor).constData());
  return resposta(Daruma_FI_AbreCupom(latin1Daruma(FachadaEcf::PortaConfigurada()).constData()));
}

TRespostaEcf TDarumaImp::VenderItem(const QString& codigo, const QString& descricao, const QString& aliquota,
                                    qint64 quantidade, qint64 unitario, qint64 desconto) {
  // The quantity comes in thousandths: 1500 is "1,500" and 1005 is "1,005", the fraction being
  // padded with zeros to three digits. A multiple of 1000 goes as "I", anything else as "F".
  const QString qtde = QStringLiteral("%1,%2").arg(quantidade / 1000).arg(quantidade % 1000, 3, 10, QLatin1Char('0'));
  return resposta(Daruma_FI_VendeItem(latin1Daruma(codigo.left(14)).constData(), latin1Daruma(descricao).constData(),
                                      latin1Daruma(aliquota).constData(), quantidade % 1000 ? "F" : "I",
                                      latin1Daruma(qtde).constData(), 2, latin1Daruma(centavosDaruma(unitario)).constData(),
                                      "$", latin1Daruma(centavosDaruma(desconto)).constData()));
}

// Three commands in a fixed order, with no discount and a single payment. The first refusal ends
// the method and its code stays in RetornoEcf. Unlike the other overload, it does not check the
// form against the printer's list and does not record the grand total.
TRespostaEcf TDarumaImp::FecharCupom(const QString& forma, qint64 valorPago, const QString& rodape) {
  TRespostaEcf r = resposta(Daruma_FI_IniciaFechamentoCupom("D", "$", "0,00"));
  if (!r.Ok()) return r;
  r = resposta(Daruma_FI_EfetuaFormaPagamento(latin1Daruma(forma).constData(),
                                              latin1Daruma(centavosDaruma(valorPago)).constData()));
  if (!r.Ok()) return r;
  return resposta(Daruma_FI_TerminaFechamentoCupom(latin1Daruma(rodape).constData()));
}

TRespostaEcf TDarumaImp::CancelarCupom() { return resposta(Daruma_FI_CancelaCupom()); }
TRespostaEcf TDarumaImp::RetiradaCaixa(qint64 valor) {
  // An amount of zero or less goes as an empty text, not as "0,00"; ReforcoCaixa does the same.
  return resposta(Daruma_FI_Sangria(latin1Daruma(valor > 0 ? centavosDaruma(valor) : QString()).constData()));
}
TRespostaEcf TDarumaImp::ReforcoCaixa(qint64 valor, const QString& forma) {
  return resposta(Daruma_FI_Suprimento(latin1Daruma(valor > 0 ? centavosDaruma(valor) : QString()).constData(),
                                       latin1Daruma(forma).constData()));
}
TRespostaEcf TDarumaImp::AcionarGaveta() { return resposta(Daruma_FI_AcionaGaveta()); }
// The Daruma printers authenticate no document.
TRespostaEcf TDarumaImp::Autenticar() { return {TResultadoEcf::NaoSuportado, 0}; }
TRespostaEcf TDarumaImp::AbrirVinculado(const QString& forma, qint64 valor, const QString& coo) {
  // Goes through the named operation, so the open-receipt flags are kept up to date on this road
  // too.
  return resposta(AbrirCupomVinculado(forma, coo, centavosDaruma(valor)));
}
TRespostaEcf TDarumaImp::ImprimirVinculado(const QString& texto) {
  return resposta(Daruma_FI_UsaComprovanteNaoFiscalVinculado(latin1Daruma(texto).constData()));
}
TRespostaEcf TDarumaImp::FecharVinculado() { return resposta(FechaComprovanteNaoFiscalVinculado()); }
TRespostaEcf TDarumaImp::ImprimirGerencial(const QString& texto) {
  // The first text opens the report and the following ones are added to it until FecharGerencial.
  // The flag is set only once the opening was accepted, so after a refusal the next text tries to
  // open it again.
  if (!RelatorioGerencialAberto) {
    const TRespostaEcf r = resposta(Daruma_FI_AbreRelatorioGerencial());
    if (!r.Ok()) return r;
    RelatorioGerencialAberto = true;
  }
  return resposta(Daruma_FI_RelatorioGerencial(latin1Daruma(texto).constData()));
}
TRespostaEcf TDarumaImp::FecharGerencial() {
  // The flags are cleared whatever the printer answers, so the next ImprimirGerencial opens a new
  // report.
  RelatorioGerencialAberto = VinculadoAberto = false;
  return resposta(Daruma_FI_FechaRelatorioGerencial());
}
