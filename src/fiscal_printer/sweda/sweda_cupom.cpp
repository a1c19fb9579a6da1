// The Sweda driver's coupon road: return codes, status and the clock check,
// opening, items, cancellations, the closing with its payments and footer,
// linked receipts, drawer, authentication, cash in and out, and the driver
// interface over them.
#include <QDir>

#include "fiscal_printer/apoio_cupom.h"
#include "fiscal_printer/cupom_fiscal.h"
#include "fiscal_printer/emulador/convecf.h"
#include "fiscal_printer/emulador/fachada_ecf.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/identidade_ecf.h"
#include "fiscal_printer/pagamentos_cupom.h"
#include "fiscal_printer/sweda/sweda_imp.h"
#include "platform/banco.h"
#include "shared/dados/configuracao.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "shared/variaveis.h"

namespace {

// These helpers also work without the main form: the nickname is then empty and the amounts take
// two decimals.
QString apelidoSweda() { return FormProceda ? FormProceda->ApelidoUsuario.Text : QString(); }
// The result is a temporary. Its constData() may be used inside the call it is written in, where
// it lives until the end of the full expression, but must not be kept in a pointer. Characters
// outside Latin-1 do not survive the conversion.
QByteArray latin1Sweda(const QString& s) { return s.toLatin1(); }
int decimaisSweda() { return FormProceda ? FormProceda->Decimais.Text.toInt() : 2; }
QString numeroSweda(double v, int casas, int precisao) { return RotinasNumero::TextoAgrupado(v, casas, precisao).trimmed(); }

// The position in the table is the printer's error code, from 0 to 24: code 11 gives "IMPRESSORA
// SEM PAPEL". An entry inserted or removed in the middle would shift the texts of all the codes
// after it.
const char* const kTextosErroSweda[] = {
    "COMANDO OK", "COMANDO INVÁLIDO", "ERRO DESCONHECIDO", "NÚMERO DE PARÂMETRO INVÁLIDO",
    "TIPO DE PARÂMETRO INVÁLIDO", "TODAS ALÍQUOTAS JÁ PROGRAMADAS", "TOTALIZADOR NÃO FISCAL JÁ PROGRAMADO",
    "CUPOM FISCAL ABERTO", "CUPOM FISCAL FECHADO", "ECF OCUPADO", "IMPRESSORA EM ERRO", "IMPRESSORA SEM PAPEL",
    "IMPRESSORA COM CABEÇA LEVANTADA", "IMPRESSORA OFF LINE", "ALÍQUOTA NÃO PROGRAMADA",
    "TERMINADOR DE STRING FALTANDO", "ACRÉSCIMO OU DESCONTO MAIOR QUE O TOTAL DO CUPOM FISCAL",
    "CUPOM FISCAL SEM ITEM VENDIDO", "COMANDO NÃO EFETIVADO", "SEM ESPAÇO PARA NOVAS FORMAS DE PAGAMENTO",
    "FORMA DE PAGAMENTO NÃO PROGRAMADA", "ÍNDICE MAIOR QUE NÚMERO DE FORMA DE PAGAMENTO",
    "FORMAS DE PAGAMENTO ENCERRADAS", "CUPOM NÃO TOTALIZADO", "COMANDO MAIOR QUE 7Fh (127d)"};

// Starts with a comma because the user's nickname is put in front of it.
const QString kFalhaComunicacaoSweda = QStringLiteral(
    ", Não foi possível estabelecer comunicação com a impressora, a Venda não será efetuada, Verifique o que está "
    "acontecendo !!!");

}  // namespace

TSwedaImp::TSwedaImp(QString modelo) : m_modelo(std::move(modelo)) {
  // The port lives in the shared facade, not in this object. An empty configured port leaves the
  // one already there in place.
  if (!IdentidadeEcf().PortaEcf.isEmpty()) FachadaEcf::PortaConfigurada() = IdentidadeEcf().PortaEcf;
}

// The way out of the driver interface methods: it records the code in the shared RetornoEcf and
// converts it, showing no message. The coupon methods use SwedaRetorno instead, which talks to the
// user.
TRespostaEcf TSwedaImp::resposta(int codigo) {
  RetornoEcf = codigo;
  return RespostaDoCodigo(codigo);
}

// The library's own folder comes first, then the program's, and the current directory only when
// there is no main form.
QString TSwedaImp::pastaLocal() const {
  const QString pasta = ConvecfPasta();
  return pasta.isEmpty() ? (FormProceda ? FormProceda->PastaPrograma() : QDir::currentPath()) : pasta;
}

// ---------------------------------------------------------------------------
// Return codes, status and clock

QString TSwedaImp::TextoSwedaRetorno(int codigo) {
  // Only these two codes have a text of their own here; the others take the one shared with the
  // other drivers.
  switch (codigo) {
    case -3: return QStringLiteral(", Alíquota não programada. Verifique !!!");
    case -4: return QStringLiteral(", identificador de isento inválido deve ser (I, F, N). Verifique !!!");
    default: return TextoRetornoVendor(codigo);
  }
}

// Records the code, shows its text when it has one, and answers true only for a code above zero.
// The operation goes between brackets after the nickname: -3 during "sangria" shows the nickname
// followed by "[sangria], Alíquota não programada. Verifique !!!" and returns false. A code
// without a text fails in silence.
bool TSwedaImp::SwedaRetorno(const QString& operacao, int codigo) {
  RetornoEcf = codigo;
  const QString texto = TextoSwedaRetorno(codigo);
  if (!texto.isEmpty())
    MostrarMensagem(apelidoSweda() + QLatin1Char('[') + operacao + QLatin1Char(']') + texto, QStringLiteral("Atenção"),
                    QStringLiteral("OK"), 0, CorMensagem::Vermelho);
  return codigo > 0;
}

// Judges the last command by the status bytes: `ack` must be 6 and the lowest bit of `st2` clear,
// so an `st2` of 2 passes and one of 3 does not. The bytes start at zero, so a call that fills
// nothing counts as a failure. RetornoEcf now holds the code of this query; whoever needs the code
// of the command must test it before.
bool TSwedaImp::SwedaRetornoImpressora() {
  int ack = 0, st1 = 0, st2 = 0;
  RetornoEcf = ECF_RetornoImpressora(ack, st1, st2);
  return ack == 6 && !(st2 & 1);
}

QString TSwedaImp::TextoErroSweda(int codigo) {
  // The range is checked before indexing. A code outside the table, negative ones included,
  // becomes "ERRO " and its number, except 208.
  if (codigo >= 0 && codigo < int(std::size(kTextosErroSweda))) return QString::fromUtf8(kTextosErroSweda[codigo]);
  if (codigo == 208) return QStringLiteral("DATA DE EMBARQUE ANTERIOR A DATA DE EMISSÃO");
  return QStringLiteral("ERRO ") + QString::number(codigo);
}

bool TSwedaImp::SwedaVerificaErro() {
  int ack = 0, st1 = 0, st2 = 0, erro = 0;
  RetornoEcf = ECF_RetornoImpressoraMFD(ack, st1, st2, erro);
  // An error the printer reports is an error, whatever the call returned.
  if (RetornoEcf != 1) return false;
  // Up to here a failed query has returned false without a message; from here on the printer did
  // answer, and an error other than zero is shown before the false.
  if (erro == 0) return true;
  MostrarMensagem(apelidoSweda() + QStringLiteral(", ") + TextoErroSweda(erro) + QStringLiteral(" !!!"),
                  QStringLiteral("Atenção"), QStringLiteral("OK"), 0, CorMensagem::Vermelho);
  return false;
}

bool TSwedaImp::SwedaVerificaImpressoraLigada() { return SwedaRetorno(QString(), ECF_VerificaImpressoraLigada()); }
void TSwedaImp::SwedaAbrePorta() { SwedaRetorno(QString(), ECF_AbrePortaSerial()); }
void TSwedaImp::SwedaFechaPorta() { ECF_FechaPortaSerial(); }

// The gate in front of both cancellations: false, after a message, when the printer's date or hour
// disagrees with the computer's. DataImpressora and HoraImpressora are filled before the
// comparisons, so they hold the printer's reading even when the answer is false.
bool TSwedaImp::SwedaVerificaDataHora() {
  if (FormProceda) FormProceda->AcertarDataHora();
  // Two fields of six characters, ddmmyy and the hour. If the call fills nothing, the blanks make
  // a date text that cannot equal the program's, and the check ends in a refusal.
  QByteArray d(6, ' '), h(6, ' ');
  RetornoEcf = ECF_DataHoraImpressora(d.data(), h.data());
  const QString ds = QString::fromLatin1(d), hs = QString::fromLatin1(h);
  // The century is fixed: "050324" becomes "05/03/2024". The dates are compared as text below, so
  // both sides must keep this dd/MM/yyyy form.
  DataImpressora = ds.left(2) + QLatin1Char('/') + ds.mid(2, 2) + QStringLiteral("/20") + ds.mid(4, 2);
  const QTime horaImpressora(hs.left(2).toInt(), hs.mid(2, 2).toInt(), 0);
  HoraImpressora = hs.left(2) + QLatin1Char(':') + hs.mid(2, 2);
  const QString dataPrograma =
      FormProceda ? FormProceda->DataDisplay.Text : QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
  const QString titulo = QStringLiteral("Operação Incorreta");
  if (DataImpressora != dataPrograma) {
    MostrarMensagem(apelidoSweda() + QStringLiteral(", A data da Impressora [") + DataImpressora +
                        QStringLiteral("] está diferente da Data do Micro [") + dataPrograma +
                        QStringLiteral("] não é possível continuar !!!"),
                    titulo, QStringLiteral("OK"), 0, CorMensagem::Amarelo);
    return false;
  }
  // A clock supplied through RelogioComputador takes the place of the system's. It is read once,
  // so the hour compared and the hour shown in the message are the same.
  const QDateTime computador =
      GrImpFiscal && GrImpFiscal->RelogioComputador ? GrImpFiscal->RelogioComputador() : QDateTime::currentDateTime();
  const QTime agora = computador.time();
  if (!HoraImpressoraConfere(DataImpressora, horaImpressora, computador)) {
    MostrarMensagem(apelidoSweda() +
                        QStringLiteral(", Existe uma diferença de + de 15 minutos permitida por lei entre a hora da "
                                       "Impressora Fiscal [") +
                        HoraImpressora + QStringLiteral("] e o Computador [") + agora.toString(QStringLiteral("hh:mm:ss")) +
                        QStringLiteral("], resolva este conflito, não é possível continuar !!!"),
                    titulo, QStringLiteral("OK"), 0, CorMensagem::Amarelo);
    return false;
  }
  return true;
}

// ---------------------------------------------------------------------------
// The coupon road

bool TSwedaImp::SwedaAbrirCupom(const QString& cliente, const QString& documento) {
  // The port is prepared first, and its refusal ends the opening before anything is sent to the
  // printer.
  if (GrImpFiscal && !GrImpFiscal->InicializaPorta(QStringLiteral("Abrir Cupom"))) return false;
  // With no client name the three fields go empty, and `documento` is not used either. With one,
  // they go blank-filled to fixed widths of 20, 30 and 80.
  QString doc, nome, endereco;
  if (!cliente.isEmpty()) {
    // The consumer by the exact name the sale carries.
    const TClienteCupom c = LerClienteCupom(cliente);
    nome = cliente;
    if (c.Achou) {
      // The CPF has preference over the CGC when the register has both. A document given by the
      // caller replaces either one below.
      doc = c.Cpf.trimmed().isEmpty() ? c.Cgc.trimmed() : c.Cpf.trimmed();
      endereco = c.Endereco.left(48) + QLatin1Char(' ') + c.Numero + QLatin1Char(' ') + c.Bairro + QLatin1Char(' ') +
                 c.Cidade;
    }
    if (!documento.isEmpty()) doc = documento.left(14);
    doc = doc.leftJustified(20, QLatin1Char(' '), true);
    nome = nome.leftJustified(30, QLatin1Char(' '), true);
    // The last argument also cuts what is too long: the street is limited to 48 first, so the end
    // of the city name is what a long address loses.
    endereco = endereco.leftJustified(80, QLatin1Char(' '), true);
  }
  return SwedaRetorno(QString(), ECF_AbreCupomMFD(latin1Sweda(doc).constData(), latin1Sweda(nome).constData(),
                                                  latin1Sweda(endereco).constData()));
}

void TSwedaImp::SwedaNumeroCupom() {
  QByteArray b(6, ' ');
  SwedaRetorno(QString(), ECF_NumeroCupom(b.data()));
  // Always six digits: "123   " becomes "000123". A buffer without a readable number becomes
  // "000000".
  NumeroCupomFiscal = QStringLiteral("%1").arg(QString::fromLatin1(b).trimmed().toInt(), 6, 10, QLatin1Char('0'));
  if (FormProceda) FormProceda->CupomFiscal.Text = NumeroCupomFiscal;
}

bool TSwedaImp::SwedaImprimaItem(const QString& codigo, const QString& codigoFabricante, const QString& descricao,
                                 const QString& quantidade, const QString& preco, const QString& desconto,
                                 const QString& acrescimo, const QString& aliquota, const QString& sitTrib) {
  const double qtde = RotinasNumero::TextoParaValor(quantidade);
  // The quantity goes in thousandths, as a whole number: 1.5 is sent as "1500".
  const QString textoQuantidade = QString::number(qRound64(qtde * 1000.0));
  // The surcharge has no field of its own in the call and is added to the unit price. The discount
  // is given per unit and sent for the whole line: 0,50 on 3 units goes as 1,50.
  const QString textoPreco = numeroSweda(RotinasNumero::TextoParaValor(preco) + RotinasNumero::TextoParaValor(acrescimo),
                                         decimaisSweda(), 10);
  const QString textoDesconto = numeroSweda(RotinasNumero::TextoParaValor(desconto) * qtde, 2, 10);
  // The rate is chosen in three steps: the item's own `aliquota` wins, then the code of the tax
  // situation, and "I" when both are empty.
  QString taxa = CodigoFiscalDaSituacao(sitTrib).value_or(QString());
  if (!aliquota.isEmpty()) taxa = aliquota;
  if (taxa.isEmpty()) taxa = QStringLiteral("I");
  const QString codigoItem = usecodigofabricante && !codigoFabricante.isEmpty() ? codigoFabricante : codigo;
  return SwedaRetorno(QString(), ECF_VendeItem(latin1Sweda(codigoItem).constData(), latin1Sweda(descricao.left(29)).constData(),
                                               latin1Sweda(taxa).constData(), "F", latin1Sweda(textoQuantidade).constData(),
                                               decimaisSweda(), latin1Sweda(textoPreco).constData(), "$",
                                               latin1Sweda(textoDesconto).constData()));
}

bool TSwedaImp::SwedaCancelaItem(const QString& item) {
  if (!SwedaVerificaDataHora()) return false;
  // The code is recorded but no message is shown for the library's refusal; telling the user is
  // left to the caller.
  RetornoEcf = ECF_CancelaItemGenerico(latin1Sweda(item).constData());
  return RetornoEcf > 0;
}

bool TSwedaImp::SwedaCancelaCupom() {
  if (!SwedaVerificaDataHora()) return false;
  SwedaRetorno(QString(), ECF_CancelaCupomMFD("", "", ""));
  // The order of the two tests matters: SwedaRetornoImpressora overwrites RetornoEcf, so the code
  // of the cancellation must be looked at first.
  if (RetornoEcf <= 0 || !SwedaRetornoImpressora()) {
    MostrarMensagem(apelidoSweda() + QStringLiteral(", Erro de Comunicação !!!"), QStringLiteral("Atenção"),
                    QStringLiteral("OK"), 0, CorMensagem::Vermelho);
    return false;
  }
  return true;
}

// Closes the open coupon in a fixed sequence: payments loaded, printer checked, closing started,
// payments registered, footer printed. A false on the way cancels nothing, so the coupon stays as
// the last accepted step left it.
bool TSwedaImp::SwedaFecharCupom(const QString& cliente, const QString& vendedor, const QStringList& formasDadas,
                                 double desconto, QWidget* foco, const QString& sqlPagamentos) {
  // The list is filled up to four names because the payments below index it by position, whatever
  // the caller passed.
  QStringList formas = formasDadas;
  while (formas.size() < 4) formas << QString();
  const QString identificacao =
      FormProceda ? FormProceda->SistemaHomologadoPaf.Text + QStringLiteral(" - ") + FormProceda->VersaoPaf.Text : QString();
  const QString lastBuy = FormProceda ? FormProceda->LastBuy.Text : QString();
  // 1. The reference: the last sale, or the captured pre-sale or DAV.
  QString referencia = DocumentoCapturadoCupom();
  if (referencia.isEmpty()) referencia = lastBuy;
  // The literal is split in two because B is also a hexadecimal digit: written together, the
  // escape would take it in as part of the number.
  const QString lider = QStringLiteral("\x10" "B");
  referencia = lider + referencia.left(48);
  const auto falhou = [&]() {
    MostrarMensagem(apelidoSweda() + kFalhaComunicacaoSweda, QStringLiteral("Erro na Impressora"), QStringLiteral("OK"),
                    0, CorMensagem::Vermelho);
    TFormProceda::FocaControle(foco);
    return false;
  };
  const auto formaAusente = [&](const QString& forma) {
    MostrarMensagem(apelidoSweda() + QStringLiteral(", Forma de Pagamento [") + forma +
                        QStringLiteral("] não configurada na impressora fiscal, será necessário ") +
                        QStringLiteral("cancelar o cupom aberto e configurar a forma de pagamento correta !!!"),
                    QStringLiteral("Atenção"), QStringLiteral("OK"), 0, CorMensagem::Vermelho);
    return false;
  };
  // 2. The amounts of an earlier coupon must never be paid again.
  if (!formas.mid(0, 4).join(QString()).isEmpty() && !CarregarPagamentosCupom() && sqlPagamentos.isEmpty()) {
    // Reached only when at least one form is named, the payments could not be loaded and there is
    // no query to supply them. With a query, the failed load is not fatal, since the amounts come
    // from its rows.
    MostrarMensagem(apelidoSweda() +
                        QStringLiteral(", não foi possível ler os pagamentos da venda, o cupom fiscal não foi fechado !!!"),
                    QStringLiteral("Atenção"), QStringLiteral("OK"), 0, CorMensagem::Vermelho);
    return false;
  }
  // Counts from 1, like the forms of the sale: quanto(1) is the first element.
  const auto quanto = [](int k) { return PagamentosCupom[size_t(k - 1)]; };
  // 3 - 5.
  int ack = 0, st1 = 0, st2 = 0;
  if (ECF_VerificaEstadoImpressora(ack, st1, st2) == 0) return falhou();
  ECF_HabilitaDesabilitaRetornoEstendidoMFD("1");
  if (!SwedaRetornoImpressora()) return falhou();
  // Only a discount is sent here, in money; the surcharge goes as "0". The outcome is judged by
  // the status bytes on the next line, which also replaces this code in RetornoEcf.
  RetornoEcf = ECF_IniciaFechamentoCupomMFD("D", "$", "0", latin1Sweda(numeroSweda(desconto, 2, 10)).constData());
  if (!SwedaRetornoImpressora()) return falhou();

  // 6. The payments.
  const auto pagar = [&](const QString& forma, double v) {
    return SwedaRetorno(QString(), ECF_EfetuaFormaPagamento(latin1Sweda(forma).constData(),
                                                            latin1Sweda(numeroSweda(v, 2, 8)).constData()));
  };
  const QString formaTroca = FormaPagamentoTroca;
  if (!sqlPagamentos.isEmpty() && FormProceda) {
    // The rows are all read before the first payment is sent, so a database error in the middle of
    // the query ends the closing with no payment registered.
    QList<QPair<QString, double>> linhas;
    try {
      TConsulta q(&FormProceda->VarnelRede);
      q.SetSQL(sqlPagamentos);
      q.Open();
      for (; !q.Eof(); q.Next())
        linhas << qMakePair(CodigoFormaPagamentoEcf(q.FieldByName(QStringLiteral("formapagamento")).AsString()),
                            q.FieldByName(QStringLiteral("valorprevisto")).AsFloat());
    } catch (const ErroBanco& e) {
      MostrarMensagem(apelidoSweda() + QStringLiteral(", ") + e.Mensagem, QStringLiteral("Atenção"), QStringLiteral("OK"));
      return false;
    }
    // Rows of zero or less are skipped. The first refused form stops the loop, with the earlier
    // ones already registered in the printer.
    for (const auto& [forma, v] : linhas)
      if (v > 0 && !pagar(forma, v)) return formaAusente(forma);
    if (ValorTroca > 0) pagar(formaTroca, ValorTroca);
  } else if (quanto(1) + quanto(2) + quanto(3) + quanto(4) > 0) {
    if (ValorTroca > 0) pagar(formaTroca, ValorTroca);
    if (quanto(1) > 0)
      SwedaRetorno(QString(), ECF_EfetuaFormaPagamentoMFD(latin1Sweda(formas[0]).constData(),
                                                          latin1Sweda(numeroSweda(quanto(1), 2, 8)).constData()));
    for (int k = 2; k <= 4; ++k)
      if (quanto(k) > 0 && !pagar(formas[k - 1], quanto(k))) return formaAusente(formas[k - 1]);
  } else {
    // No amount in any of the four positions: the whole total of the sale is registered under the
    // change form.
    pagar(formaTroca, TotalVenda);
  }

  // 7. The footer, each later line led by 0x10 "B".
  const QString crlf = QStringLiteral("\r\n");
  const QString md5 = LinhaColunas(QStringLiteral("MD5:") + Md5ArquivoExecutaveis);
  const auto linha = [&](const QString& t) { return lider + t + crlf; };
  QString rodape;
  if (ImprimeNumVenCupom) {
    const TClienteCupom c = LerClienteCupom(cliente);
    // A CGC field that is empty or begins with a blank counts as not filled, and the CPF is
    // printed instead. The emptiness test must come first, since at(0) needs a character.
    const QString documentoCliente = !c.Cgc.isEmpty() && c.Cgc.at(0) != QLatin1Char(' ')
                                         ? QStringLiteral("CNPJ:") + c.Cgc.trimmed()
                                         : QStringLiteral("CPF:") + c.Cpf.trimmed();
    rodape = lider + md5 + crlf + LinhaMinasLegal + referencia + crlf +
             linha(lastBuy + QStringLiteral("  Vendedor:") + vendedor.left(23).trimmed()) +
             linha(QStringLiteral("Cliente:") + cliente.left(40).trimmed()) +
             linha(documentoCliente + QStringLiteral("  ") + NumeroOrcamentoCapturado) +
             linha(QStringLiteral("End:") + c.Endereco) + linha(QStringLiteral("Bai:") + c.Bairro) +
             linha(ObservacaoCupomFiscal.left(48)) + linha(LinhaProdutoCupom()) + linha(identificacao) +
             linha(Fiscal01.left(48)) + lider + Fiscal02.left(48);
  } else {
    rodape = lider + md5 + LinhaMinasLegal + referencia + crlf + linha(Fiscal01.left(48)) + linha(Fiscal02.left(48)) +
             linha(Fiscal03.left(48)) + linha(ObservacaoCupomFiscal.left(48)) + linha(LinhaProdutoCupom()) +
             linha(identificacao);
  }

  // 8. Through the support memo, as the library's text.
  QString texto = rodape;
  if (FormProceda) {
    // Splitting and joining by the same separator gives back the same text; the form's memo is
    // left holding the footer's lines.
    FormProceda->MemoApoio = rodape.split(crlf);
    texto = FormProceda->MemoApoio.join(crlf);
  }
  // A footer the printer did not take leaves the coupon open: no sale.
  if (!SwedaRetorno(QString(), ECF_TerminaFechamentoCupom(latin1Sweda(texto).constData()))) return false;

  // 9.
  SwedaNumeroCupom();
  // The coupon is already closed in the printer, so neither this nor the drawer changes the
  // answer: the sale stands.
  if (GrImpFiscal) GrImpFiscal->GravaGrandeTotal();
  if (ExisteGaveta) ECF_AcionaGaveta();
  return true;
}

bool TSwedaImp::SwedaAbreComprovanteNaoFiscalVinculado(const QString& forma, const QString& segundo,
                                                       const QString& terceiro) {
  const bool ok = SwedaRetorno(QString(), ECF_AbreComprovanteNaoFiscalVinculado(latin1Sweda(forma).constData(),
                                                                                latin1Sweda(segundo).constData(),
                                                                                latin1Sweda(terceiro).constData()));
  SwedaEcf.VinculadoAberto = true;
  return ok;
}

int TSwedaImp::SwedaUsaComprovanteNaoFiscalVinculado(const QString& texto) {
  // Returns the library's code as it comes, with no message and without touching RetornoEcf;
  // ImprimirVinculado records it through `resposta`.
  return ECF_UsaComprovanteNaoFiscalVinculadoTEF(latin1Sweda(texto).constData());
}

int TSwedaImp::SwedaFechaComprovanteNaoFiscalVinculado() {
  const int codigo = ECF_FechaComprovanteNaoFiscalVinculado();
  // The mark is lowered whatever the library answered, and before the message that SwedaRetorno
  // may show.
  SwedaEcf.VinculadoAberto = false;
  SwedaRetorno(QString(), codigo);
  return codigo;
}

void TSwedaImp::SwedaAbrirGaveta() { SwedaRetorno(QString(), ECF_AcionaGaveta()); }

bool TSwedaImp::SwedaAutenticacao() {
  try {
    // An exception during the authentication counts as a refusal and does not reach the caller.
    return SwedaRetorno(QString(), ECF_AutenticacaoMFD("", ""));
  } catch (...) {
    return false;
  }
}

bool TSwedaImp::SwedaSuprimento(const QString& valor, const QString& forma) {
  return SwedaRetorno(QStringLiteral("suprimento"),
                      ECF_Suprimento(latin1Sweda(valor).constData(), latin1Sweda(forma).constData()));
}

bool TSwedaImp::SwedaSangria(const QString& valor) {
  return SwedaRetorno(QStringLiteral("sangria"), ECF_Sangria(latin1Sweda(valor).constData()));
}

// ---------------------------------------------------------------------------
// The driver interface

TRespostaEcf TSwedaImp::AbrePorta(const QString& porta) {
  // The opening call takes no port, so the chosen one must be in the shared configuration before
  // it.
  FachadaEcf::PortaConfigurada() = porta;
  return resposta(ECF_AbrePortaSerial());
}

QDateTime TSwedaImp::DataHora() {
  QByteArray d(6, ' '), h(6, ' ');
  // Only a code of exactly 1 lets the buffers be read; otherwise the answer is a null date and
  // time.
  if ((RetornoEcf = ECF_DataHoraImpressora(d.data(), h.data())) != 1) return {};
  return DataHoraDosBuffers(d, h);
}

TStatusEcf TSwedaImp::Status() {
  int ack = 0, st1 = 0, st2 = 0;
  RetornoEcf = ECF_VerificaEstadoImpressora(ack, st1, st2);
  return StatusDosBytes(RetornoEcf, ack, st1, st2);
}

TRespostaEcf TSwedaImp::AbrirCupom(const QString& documentoConsumidor) {
  return resposta(ECF_AbreCupomMFD(latin1Sweda(documentoConsumidor).constData(), "", ""));
}

TRespostaEcf TSwedaImp::VenderItem(const QString& codigo, const QString& descricao, const QString& aliquota,
                                   qint64 quantidade, qint64 unitario, qint64 desconto) {
  // The quantity goes as received, so it must already be in thousandths, the unit SwedaImprimaItem
  // sends with the same "F": 1500 for 1.5. The description is cut to the same 29 characters, and
  // the price always goes with 2 decimals.
  return resposta(ECF_VendeItem(latin1Sweda(codigo).constData(), latin1Sweda(descricao.left(29)).constData(),
                                latin1Sweda(aliquota).constData(), "F", QByteArray::number(quantidade).constData(), 2,
                                latin1Sweda(FachadaEcf::moeda(unitario)).constData(), "$",
                                latin1Sweda(FachadaEcf::moeda(desconto)).constData()));
}

TRespostaEcf TSwedaImp::FecharCupom(const QString& forma, qint64 valorPago, const QString& rodape) {
  // Three commands in a required order: start with no discount, one payment, footer. The first
  // refusal is returned as it is and the following commands are not sent.
  TRespostaEcf r = resposta(ECF_IniciaFechamentoCupomMFD("D", "$", "0", "0,00"));
  if (!r.Ok()) return r;
  r = resposta(ECF_EfetuaFormaPagamento(latin1Sweda(forma).constData(),
                                        latin1Sweda(FachadaEcf::moeda(valorPago)).constData()));
  if (!r.Ok()) return r;
  return resposta(ECF_TerminaFechamentoCupom(latin1Sweda(rodape).constData()));
}

TRespostaEcf TSwedaImp::CancelarCupom() { return resposta(ECF_CancelaCupomMFD("", "", "")); }
TRespostaEcf TSwedaImp::RetiradaCaixa(qint64 valor) {
  // A value of zero or less goes as an empty text, not as "0,00"; ReforcoCaixa does the same.
  return resposta(ECF_Sangria(latin1Sweda(valor > 0 ? FachadaEcf::moeda(valor) : QString()).constData()));
}
TRespostaEcf TSwedaImp::ReforcoCaixa(qint64 valor, const QString& forma) {
  return resposta(ECF_Suprimento(latin1Sweda(valor > 0 ? FachadaEcf::moeda(valor) : QString()).constData(),
                                 latin1Sweda(forma).constData()));
}
TRespostaEcf TSwedaImp::AcionarGaveta() { return resposta(ECF_AcionaGaveta()); }
TRespostaEcf TSwedaImp::Autenticar() { return resposta(ECF_AutenticacaoMFD("", "")); }
TRespostaEcf TSwedaImp::AbrirVinculado(const QString& forma, qint64 valor, const QString& coo) {
  const TRespostaEcf r = resposta(ECF_AbreComprovanteNaoFiscalVinculado(
      latin1Sweda(forma).constData(), latin1Sweda(FachadaEcf::moeda(valor)).constData(), latin1Sweda(coo).constData()));
  // The mark follows the printer's answer, so a refused opening also lowers it.
  SwedaEcf.VinculadoAberto = r.Ok();
  return r;
}
TRespostaEcf TSwedaImp::ImprimirVinculado(const QString& texto) {
  return resposta(SwedaUsaComprovanteNaoFiscalVinculado(texto));
}
TRespostaEcf TSwedaImp::FecharVinculado() {
  SwedaEcf.VinculadoAberto = false;
  return resposta(ECF_FechaComprovanteNaoFiscalVinculado());
}
