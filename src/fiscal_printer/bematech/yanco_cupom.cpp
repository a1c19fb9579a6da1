// The Bematech driver's coupon road: opening, items, cancellations, the
// closing with payments and footer, the coupon number, and the check of
// every return code and status byte.
#include <QHash>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <optional>

#include "fiscal_printer/apoio_cupom.h"
#include "fiscal_printer/bematech/yanco_imp.h"
#include "fiscal_printer/catalogo_ecf.h"
#include "fiscal_printer/cupom_fiscal.h"
#include "fiscal_printer/emulador/bemafi32.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/identidade_ecf.h"
#include "fiscal_printer/pagamentos_cupom.h"
#include "fiscal_printer/regras/codigos_ecf.h"
#include "fiscal_printer/regras/ordem_pagamentos.h"
#include "platform/banco.h"
#include "schema/carga_configuracao.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "shared/variaveis.h"
#include "fiscal_printer/apoio_dia_fiscal.h"

namespace {

using AtalhosHub::apelido;
using YancoInterno::latin1;
// Without FormProceda two decimals are used; a Decimais text that is not a number gives 0, because
// toInt answers 0 then.
int decimais() { return FormProceda ? FormProceda->Decimais.Text.toInt() : 2; }
using ApoioDiaFiscal::sistema;
QString valor(double v, int casas, int precisao) { return RotinasNumero::TextoAgrupado(v, casas, precisao); }
QString pagamento(double v) { return valor(v, 2, 8); }

void avisar(const QString& texto, int cor = 255) {
  MostrarMensagem(apelido() + QStringLiteral(", ") + texto, QStringLiteral("Atenção"), QStringLiteral("OK"), 0, cor);
}

// The names must match letter by letter. A model in this list opens with name and address and
// closes through the MFD commands with resumable payments; a new model left out of it takes the
// older commands.
bool grupoTh(const QString& m) {
  return m == QLatin1String("Bematech - MP2000 TH FI") || m == QLatin1String("Bematech - MP6000 TH FI") ||
         m == QLatin1String("Bematech - MP2100 TH FI") || m == QLatin1String("Bematech - MP3000 TH FI") ||
         m == QLatin1String("Bematech - MP4000 TH FI");
}

// The name is cut to 23 characters and filled with blanks back to 23, so what follows in the
// footer keeps its column: "Ana" gets 20 blanks, and with the 11 characters of the label the field
// is 34 long.
QString campoVendedor(const QString& vendedor) {
  return QStringLiteral("  Vendedor:") + vendedor.left(23).trimmed() +
         QString(qMax(0, 23 - int(vendedor.size())), QLatin1Char(' '));
}

}  // namespace

// ---------------------------------------------------------------------------
// Return codes and status

QString TYancoImp::TextoRetornoYanco(int codigo) {
  // Code 1, the success value, has no text here because RetornoYanco asks for one only when the
  // code differs from 1. A code without its own case gets the general text at the end.
  switch (codigo) {
    case 0: return QStringLiteral("Erro de Comunicação com a impressora fiscal !!!");
    case -1: return QStringLiteral("Erro de Execução na Função. Verifique !!!");
    case -2: return QStringLiteral("Parâmetro Inválido. Verifique !!!");
    case -3: return QStringLiteral("Alíquota não programada. Verifique !!!");
    case -4: return QStringLiteral("Arquivo BemaFI32.INI não encontrado, ele deve ficar no System do windows. Verifique !!!");
    case -5: return QStringLiteral("Erro ao Abrir a Porta de Comunicação !!!");
    case -6: return QStringLiteral("Impressora Desligada ou Desconectada !!!");
    case -7: return QStringLiteral("Banco Não Cadastrado no Arquivo BemaFI32.ini !!!");
    case -8: return QStringLiteral("Erro ao Criar ou Gravar no Arquivo Retorno.txt ou status.txt !!!");
    case -9: return QStringLiteral("Erro ao fechar a porta  de comunicação !");
    case -18: return QStringLiteral("Não foi possível abrir arquivo intpos.001 !!!");
    case -19: return QStringLiteral("Parâmetro diferente !!!");
    case -20: return QStringLiteral("Transação cancelada pelo Operador !!!");
    case -21: return QStringLiteral("A Transação não foi aprovada !!!");
    case -22:
    case -23: return QStringLiteral("Não foi possível terminal a Impressão !!!");
    case -24: return QStringLiteral("Forma de pagamento não programada !!!");
    case -25: return QStringLiteral("Totalizador não fiscal não programado !!!");
    case -26: return QStringLiteral("Transação já Efetuada !!!");
    case -27: return QStringLiteral("Status da impressora diferente de 6,0,0(ACK, ST1 ST2) !");
    case -28: return QStringLiteral("Não há Informações para serem Impressas !!!");
    default: return QStringLiteral("Erro desconhecido ou ECF desligado");
  }
}

QString TYancoImp::TextoStatusYanco(int st1, int st2) {
  // The position in each table is the bit, highest first: entry i belongs to 128 >> i. Entries
  // must keep their places, since Retorno_Impressora and FecharCupom test the same bits by number.
  static const char* const textos1[] = {"Fim do Papel !",
                                        "Pouco Papel !",
                                        "Erro no relógio interno !",
                                        "Impressora em erro !",
                                        "Primeiro dado do comando não ESC !",
                                        "Comando inexistente !",
                                        "Cupom aberto !",
                                        "Número de parâmetro do comando inválido !"};
  static const char* const textos2[] = {"Tipo de parâmetro de comando inválido !",
                                        "Memória fiscal lotada !",
                                        "Erro na memória RAM não volátil !",
                                        "Alíquota não programada !",
                                        "Capacidade de alíquotas esgotada !",
                                        "Canelamento não permitido !",
                                        "CNPJ/IE do proprietário não programados!",
                                        "Comando não executado !"};
  QString m;
  // Several bits may be set at once and each adds its own line. With st1 = 66, that is 64 + 2, the
  // text holds "Pouco Papel !" and "Cupom aberto !"; two zero bytes give an empty text.
  for (int i = 0; i < 8; ++i)
    if (st1 & (128 >> i)) m += QString::fromUtf8(textos1[i]) + QLatin1Char('\r');
  for (int i = 0; i < 8; ++i)
    if (st2 & (128 >> i)) m += QString::fromUtf8(textos2[i]) + QLatin1Char('\r');
  return m;
}

// Two questions in a row: first the code of the command itself, then the printer's status. True
// means that both calls answered 1, not that the printer carried the command out: status bits are
// only shown to the user. Callers that must know of a refusal ask Retorno_Impressora as well.
bool TYancoImp::RetornoYanco(int codigo) {
  RetornoBematech = codigo;
  if (codigo != 1) {
    avisar(TextoRetornoYanco(codigo));
    return false;
  }
  int ack = 0, st1 = 0, st2 = 0;
  const int r = Bematech_FI_RetornoImpressora(ack, st1, st2);
  if (r == 1) {
    // The status bytes are read only behind an ack of 6; with another ack nothing is shown and the
    // result is still true.
    if (ack == 6) {
      const QString m = TextoStatusYanco(st1, st2);
      if (!m.isEmpty()) avisar(m);
    }
    return true;
  }
  const QString m = r == 0    ? QStringLiteral("Erro de comunicação !")
                    : r == -8 ? QStringLiteral("Erro ao criar ou gravar no arquivo STATUS.TXT ou RETORNO.TXT")
                              : QString();
  avisar(m);
  return false;
}

// Silent counterpart of RetornoYanco, for decisions instead of messages. It fails on bit 1 of st2,
// "Comando não executado !" in the table above, and ignores warnings such as low paper. If the
// call leaves ack at its starting 0, the answer is false. It replaces RetornoBematech, so a caller
// needing the earlier code must copy it first.
bool TYancoImp::Retorno_Impressora() {
  int ack = 0, st1 = 0, st2 = 0;
  RetornoBematech = Bematech_FI_RetornoImpressora(ack, st1, st2);
  return ack == 6 && !(st2 & 1);
}

// ---------------------------------------------------------------------------
// Coupon

void TYancoImp::LeCupomYanco() {
  // The library writes into the caller's memory, so the buffer must have the six characters of the
  // number before the call.
  QByteArray b(6, ' ');
  RetornoYanco(Bematech_FI_NumeroCupom(b.data()));
  // The number is always stored with six digits: "42" becomes "000042", and a buffer still blank
  // after a failed call becomes "000000", since toInt gives 0.
  NumeroCupomFiscal = QStringLiteral("%1").arg(QString::fromLatin1(b).trimmed().toInt(), 6, 10, QLatin1Char('0'));
  if (FormProceda) FormProceda->CupomFiscal.Text = NumeroCupomFiscal;
}

QString TYancoImp::taxaDaSituacao(const QString& sitTrib) {
  // Rates are kept per tax situation for the length of one coupon, so that a sale with many items
  // of the same situation reads the rate once. AbrirCupom empties the table and ImprimaItem
  // removes entries that led to a refusal.
  const auto lida = m_taxasCupom.constFind(sitTrib);
  if (lida != m_taxasCupom.cend()) return *lida;
  const std::optional<QString> taxa = CodigoFiscalDaSituacao(sitTrib);
  // A read that failed is not kept: the next item asks again.
  if (taxa) m_taxasCupom.insert(sitTrib, *taxa);
  // A failed read and a situation without a code both reach the caller as an empty text.
  return taxa.value_or(QString());
}

bool TYancoImp::AbrirCupom(const QString& cliente, const QString& documento) {
  // A new coupon starts with no remembered rates, so a change made in the tax table since the last
  // coupon takes effect here.
  m_taxasCupom.clear();
  TesteDataHora();
  // When the port cannot be prepared nothing has been sent yet, so the caller may simply try
  // again.
  if (GrImpFiscal && !GrImpFiscal->InicializaPorta(QStringLiteral("Abrir Cupom"))) return false;
  QString doc = documento, linhaEndereco;
  // The customer is looked up only when no document was given; a document passed in wins, and then
  // no address line is built either.
  if (!cliente.isEmpty() && documento.isEmpty()) {
    // The consumer by the exact name the sale carries.
    const TClienteCupom c = LerClienteCupom(cliente);
    if (c.Achou) {
      const QString endereco = c.Endereco.left(48) + QLatin1Char(' ') + c.Numero;
      // The CPF comes first and the CGC is taken only when the CPF is blank. The choice replaces
      // doc even if both are blank, which opens the coupon without a document.
      doc = c.Cpf.trimmed().isEmpty() ? c.Cgc.trimmed() : c.Cpf.trimmed();
      linhaEndereco = endereco + QLatin1Char(' ') + c.Bairro + QLatin1Char(' ') + c.Cidade;
    }
  }
  // The thermal group receives document, name (40 characters at most) and address in one command;
  // the other models receive the document alone.
  if (grupoTh(m_modelo))
    RetornoBematech = Bematech_FI_AbreCupomMFD(latin1(doc).constData(), latin1(cliente.left(40)).constData(),
                                               latin1(linhaEndereco).constData());
  else
    // The older-command models, the first-generation MP-20 FI among them
    // until its own routines exist.
    RetornoBematech = Bematech_FI_AbreCupom(latin1(doc).constData());
  // The code is told to the user here, but the outcome is not decided by it: LeCupomYanco sends
  // another command and overwrites RetornoBematech, and the last line asks the status again.
  RetornoYanco(RetornoBematech);
  LeCupomYanco();
  return Retorno_Impressora();
}

bool TYancoImp::ImprimaItem(const QString& codigo, const QString& codigoFornecedor, const QString& descricao,
                            const QString& aliquota, const QString& sitTrib, double qtde, double precoVenda,
                            double vlDesconto, double vlAcrescimo, const QString& unidade) {
  if (GrImpFiscal && !GrImpFiscal->VerificaImpressoraFiscal()) return false;
  const bool combustivel = sistema() == QLatin1String("Lume Negro");
  // The quantity goes out in thousandths, rounded to three further decimals to drop floating-point
  // noise: 1.5 becomes 1500 and 0.25 becomes 250.
  const QString quantidade = RotinasNumero::TextoGeral(std::round(qtde * 1000.0 * 1000.0) / 1000.0);
  // For "Lume Negro" the price keeps three decimals. Elsewhere it is truncated to two places
  // before the surcharge is added, so 2.999 with a surcharge of 0.10 gives 2.99 + 0.10 = 3.09.
  const QString unitario = combustivel ? valor(precoVenda + vlAcrescimo, 3, 10)
                                       : valor(RotinasNumero::TruncarValor(2, precoVenda) + vlAcrescimo, decimais(), 10);
  // vlDesconto is per unit while the command takes the discount of the whole item: 0.10 on 3 units
  // is sent as 0.30.
  const QString desconto = valor(vlDesconto * qtde, 2, 10);
  // A rate given by the caller wins over the one read for the tax situation; only the latter goes
  // through the coupon's table.
  const QString codigoFiscal = aliquota.trimmed().isEmpty() ? taxaDaSituacao(sitTrib) : aliquota;
  // The code as the shop typed it ("T18", "F") in the printer's terms
  // ("1800", "FF"); a code the printer cannot read is not sold as exempt.
  QString taxa = CodigosEcf::AliquotaBematech(codigoFiscal);
  if (taxa.isEmpty() && !codigoFiscal.trimmed().isEmpty()) {
    MostrarMensagem(apelido() + QStringLiteral(", o código fiscal [") + codigoFiscal.trimmed() +
                        QStringLiteral("] da situação tributária [") + sitTrib +
                        QStringLiteral("] não é um código da impressora fiscal (use como T18, F, I ou N); corrija na "
                                       "Tabela de Tributos !!!"),
                    QStringLiteral("Atenção"), QStringLiteral("OK"));
    // The unreadable code is forgotten, so that once the tax table is corrected the same item can
    // be sold in this coupon without reopening it.
    m_taxasCupom.remove(sitTrib);
    return false;
  }
  // The unit has a command of its own and must go before the item it belongs to. It is cut to two
  // characters, and without a unit the command is left out.
  if (!unidade.isEmpty()) RetornoBematech = Bematech_FI_UsaUnidadeMedida(latin1(unidade.left(2)).constData());
  // Only a blank fiscal code gets this default, because a code that was filled in but not
  // understood has already returned above.
  if (taxa.isEmpty())
    taxa = m_modelo == QLatin1String("Yanco 8000") ? QStringLiteral("15") : QStringLiteral("II");
  // The manufacturer's code is printed only when the option is on and the product has one;
  // otherwise the shop's own code goes.
  QString codigoItem = usecodigofabricante && !codigoFornecedor.isEmpty() ? codigoFornecedor : codigo;
  if (codigoItem.size() > 13) {
    MostrarMensagem(QStringLiteral("Tamanho do código maior que o suportado pela impressora fiscal que é de 13, código "
                                   "foi ajustado, proceda mudança do tamanho depois no cadastro de estoque !!!"),
                    QStringLiteral("Atenção"), QStringLiteral("OK"), 0, 65535);
    // The item is still sold after the warning, with the first 13 characters. Two long codes that
    // begin alike therefore print the same code.
    codigoItem = codigoItem.left(13);
  }
  static const QStringList corta29{QStringLiteral("Bematech - MP2000 TH FI"), QStringLiteral("Bematech - MP2100 TH FI"),
                                   QStringLiteral("Yanco 8000"),              QStringLiteral("Bematech - MP4000 TH FI"),
                                   QStringLiteral("Bematech - MP3000 TH FI"), QStringLiteral("Bematech - MP25-FI 2"),
                                   QStringLiteral("Bematech - MP20-FI 2")};
  // Models on the list get 29 characters of the description; the others receive it whole.
  const QString texto = corta29.contains(m_modelo) ? descricao.left(29) : descricao;
  // The number of decimals sent here must agree with the one used to format unitario above: 3 for
  // "Lume Negro", decimais() for the rest. A change to one needs the same change to the other.
  RetornoBematech = Bematech_FI_VendeItem(latin1(codigoItem).constData(), latin1(texto).constData(),
                                          latin1(taxa).constData(), "F", latin1(quantidade).constData(),
                                          combustivel ? 3 : decimais(), latin1(unitario).constData(), "$",
                                          latin1(desconto).constData());
  // The code is copied because Retorno_Impressora below replaces RetornoBematech with the result
  // of its own question.
  const int codigoVenda = RetornoBematech;
  RetornoYanco(codigoVenda);
  // A negative code settles the matter without asking the printer. Otherwise the status decides,
  // since the library may accept a command that the printer then refuses.
  const bool aceito = codigoVenda >= 0 && Retorno_Impressora();
  // A refused item reads its rate again when it is sold next: the rate may
  // be what the printer refused, and may have been mended meanwhile.
  if (!aceito && aliquota.trimmed().isEmpty()) m_taxasCupom.remove(sitTrib);
  return aceito;
}

// Returns the library's raw code and shows no message, unlike CancelaCupom, which passes its code
// through RetornoYanco. The caller has to interpret it.
int TYancoImp::CancelaItemYanco(const QString& item) {
  RetornoBematech = Bematech_FI_CancelaItemGenerico(latin1(item).constData());
  return RetornoBematech;
}

bool TYancoImp::CancelaCupom() { return RetornoYanco(Bematech_FI_CancelaCupom()); }

bool TYancoImp::DataHora(QString& data, QString& hora) {
  QByteArray bd, bh;
  const bool lida = lerDataHora(bd, bh);
  const QString d = QString::fromLatin1(bd), h = QString::fromLatin1(bh);
  // The buffer holds day, month and a two-digit year, and the century is fixed: "050327" becomes
  // "05/03/2027". A failed read gives the blank mask, which keeps the separators, so callers must
  // test the result and not look for an empty text.
  data = lida ? d.left(2) + QLatin1Char('/') + d.mid(2, 2) + QStringLiteral("/20") + d.mid(4, 2) : QStringLiteral("  /  /    ");
  hora = lida ? h.left(2) + QLatin1Char(':') + h.mid(2, 2) : QStringLiteral("  :  ");
  // The wait follows a failed read too, and it blocks the calling thread for the whole time.
  if (EsperaDataHoraMs > 0) QThread::msleep(ulong(EsperaDataHoraMs));
  return lida;
}

// The identification is the program name and version joined by a space, or empty without
// FormProceda. Only RetornoBematech tells whether the printer took it.
void TYancoImp::ProgramaMensagem() {
  const QString id = FormProceda ? FormProceda->SistemaHomologadoPaf.Text + QLatin1Char(' ') + FormProceda->VersaoPaf.Text
                                 : QString();
  RetornoBematech = Bematech_FI_ProgramaIdAplicativoMFD(latin1(id).constData());
}

// Closes in fixed stages: load the amounts, totalise with the discount, pay each form, print the
// footer, then ask whether the coupon is really closed. The thermal group can resume a closing
// that stopped part-way; the older models run straight through. False means the sale must not be
// taken as closed.
bool TYancoImp::FecharCupom(const QString& cliente, const QString& vendedor, const QStringList& formasDadas,
                            double percentual, double desconto, QWidget* foco, const QString& sqlPagamentos) {
  // Forms and amounts are matched by position up to the twelfth, so a shorter list is filled with
  // empty names to let formas[k - 1] exist for each k.
  QStringList formas = formasDadas;
  while (formas.size() < 12) formas << QString();
  const QString linhaPaf = LinhaColunas(
      FormProceda ? FormProceda->SistemaHomologadoPaf.Text + QStringLiteral(" - ") + FormProceda->VersaoPaf.Text
                  : QString());
  LinhaMd5Cupom = LinhaColunas(QStringLiteral("MD-5:") + Md5ArquivoExecutaveis);
  const QString documento = DocumentoCapturadoCupom();
  // The amounts of an earlier coupon must never be paid again: a header that
  // cannot be read refuses the close.
  if (!CarregarPagamentosCupom() && sqlPagamentos.isEmpty()) {
    // This refusal applies only when sqlPagamentos is empty; with a query at hand the closing goes
    // on even if the header could not be read.
    avisar(QStringLiteral("não foi possível ler os pagamentos da venda, o cupom fiscal não foi fechado !!!"));
    TFormProceda::FocaControle(foco);
    return false;
  }
  // Payments are counted from 1 as on the screen, while the array starts at 0: quanto(1) reads
  // PagamentosCupom[0].
  const auto quanto = [](int k) { return PagamentosCupom[size_t(k - 1)]; };
  const QString formaTroca = FormaPagamentoTroca.trimmed().isEmpty() ? QStringLiteral("TROCA") : FormaPagamentoTroca;
  const QString lastBuy = FormProceda ? FormProceda->LastBuy.Text : QString();
  // The captured document and the sale, apart: "PV0000000001 VN-00000009/27".
  const QString documentoEVenda =
      documento + (documento.isEmpty() || lastBuy.isEmpty() ? QString() : QStringLiteral(" ")) + lastBuy;
  const bool th = grupoTh(m_modelo);

  // Amounts are sent with two decimals whatever the terminal's decimals are. A failure has already
  // been shown by RetornoYanco when this returns false.
  const auto pagar = [&](const QString& forma, double v) {
    return RetornoYanco(Bematech_FI_EfetuaFormaPagamento(latin1(forma).constData(), latin1(pagamento(v)).constData()));
  };
  const QString semForma = QStringLiteral("] não configurada na impressora fiscal, será necessário cancelar o cupom "
                                          "aberto e configurar a forma de pagamento correta !!!");
  // The line number appears in the message only when k is above zero. The lambda returns false so
  // that the caller can leave with its result.
  const auto formaRecusada = [&](int k, const QString& nome) {
    avisar(QStringLiteral("Forma de Pagamento ") + (k > 0 ? QString::number(k) + QLatin1Char(' ') : QString()) +
           QLatin1Char('[') + nome + semForma);
    TFormProceda::FocaControle(foco);
    return false;
  };
  // A payment refused part-way: the coupon stays open in its closing with
  // what the printer took; the rest may be paid in another form.
  const auto pagamentoRecusado = [&](int k, const QString& nome) {
    // The state is asked again instead of using the one read at the start, because forms paid
    // earlier in this same run have changed what the printer holds.
    const TFechamentoEmCurso agora = FechamentoEmCurso();
    // With no closing in progress there is nothing received to report, so the form itself is taken
    // as the cause.
    if (!agora.EmCurso()) return formaRecusada(k, nome);
    avisar(QStringLiteral("a impressora fiscal recusou a Forma de Pagamento ") +
           (k > 0 ? QString::number(k) + QLatin1Char(' ') : QString()) + QLatin1Char('[') + nome +
           QStringLiteral("]; o cupom continua aberto e ela já recebeu ") +
           (agora.Recebido.isEmpty() ? QStringLiteral("nada") : agora.Texto()) +
           QStringLiteral(": pague o restante em outra forma e confirme de novo, ou cancele o cupom !!!"));
    TFormProceda::FocaControle(foco);
    return false;
  };
  // The rows of the document's payments: form code and amount.
  const auto pagamentosDaConsulta = [&](int largura) {
    QList<QPair<QString, double>> linhas;
    if (!FormProceda || sqlPagamentos.isEmpty()) return linhas;
    try {
      TConsulta q(&FormProceda->VarnelRede);
      q.SetSQL(sqlPagamentos);
      q.Open();
      for (; !q.Eof(); q.Next())
        if (q.FieldByName(QStringLiteral("valorprevisto")).AsFloat() > 0)
          linhas << qMakePair(CodigoFormaPagamentoEcf(q.FieldByName(QStringLiteral("formapagamento")).AsString()).left(largura),
                              q.FieldByName(QStringLiteral("valororiginal")).AsFloat());
    } catch (const ErroBanco& e) {
      avisar(QString::fromUtf8(e.what()));
    }
    return linhas;
  };

  QString rodape;
  if (th) {
    const QString semComunicacao = QStringLiteral("Não foi possível estabelecer comunicação com a impressora, a Venda "
                                                  "não será efetuada, Verifique o que está acontecendo !!!");
    // Ends the attempt before any payment is sent. With an electronic payment pending (TipoTef
    // filled) its cancellation routine is called first, if one is installed.
    const auto falhou = [&]() {
      MostrarMensagem(apelido() + QStringLiteral(", ") + semComunicacao, QStringLiteral("Erro na Impressora"),
                      QStringLiteral("OK"), 0, 255);
      if (!TipoTef.isEmpty() && VerificarCancelamentoTef) VerificarCancelamentoTef(0);
      TFormProceda::FocaControle(foco);
      return false;
    };
    int ack = 0, st1 = 0, st2 = 0;
    // A printer that does not answer ends the closing here (the coupon stays
    // open on the printer and the sale is not recorded).
    // The printer answers the question of its state: the link works. Its
    // status still tells an earlier command's refusal (a payment refused
    // part-way), which is no reason to give the closing up.
    if (Bematech_FI_VerificaEstadoImpressora(ack, st1, st2) != 1 || ack != 6) return falhou();
    // Switched on before FechamentoEmCurso asks for the extended status just below.
    Bematech_FI_HabilitaDesabilitaRetornoEstendidoMFD("1");
    // A closing the printer refused part-way (a payment or the footer) goes
    // on where it stopped: the coupon is not totalised again and what the
    // printer already took in a form is not paid twice.
    const TFechamentoEmCurso emCurso = FechamentoEmCurso();
    if (!emCurso.EmCurso()) {
      // The discount travels in the last argument as an amount of money, and the argument before
      // it is fixed at "00,00". The percentual parameter plays no part for this group.
      RetornoBematech =
          Bematech_FI_IniciaFechamentoCupomMFD("D", "$", "00,00", latin1(valor(desconto, 2, 10)).constData());
      if (!Retorno_Impressora()) return falhou();
    }

    // The payments in the order the printer takes them: the form, the
    // amount and the line it came from (0 none shown, -1 a refusal ignored).
    struct TPagamentoCupom {
      QString Forma;
      double Valor;
      int Linha;
    };
    QList<TPagamentoCupom> lista;
    // Comparisons and subtractions are done in whole cents, because amounts held as double are not
    // exact: 19.99 * 100 falls just under 1999, and llround brings it to 1999.
    const auto centavos = [](double v) { return qint64(std::llround(v * 100)); };
    if (!sqlPagamentos.isEmpty()) {
      // The query has precedence over the amounts loaded from the header, which are not looked at
      // when it is given.
      for (const auto& [nome, v] : pagamentosDaConsulta(1000)) lista << TPagamentoCupom{nome, v, 0};
    } else if (quanto(1) + quanto(2) + quanto(3) + quanto(4) > 0) {
      // ValorTroca goes first in its own form, marked -1 so that a refusal does not stop the
      // closing.
      if (ValorTroca > 0) lista << TPagamentoCupom{formaTroca, ValorTroca, -1};
      // Cash with change beside other forms: the form the change comes out
      // of goes last, so that the printer takes every form and prints the
      // change the panel showed.
      QList<qint64> valores;
      for (int k = 1; k <= 12; ++k) valores << centavos(quanto(k));
      // The forms have to cover what ValorTroca leaves open: with TotalVenda 100.00 and ValorTroca
      // 30.00 the target is 7000 cents. Without a total the target is 0.
      const QList<int> ordem =
          OrdemPagamentos::Ordem(valores, TotalVenda > 0 ? centavos(TotalVenda - qMax(0.0, ValorTroca)) : 0);
      // An order that is no longer ascending means that some form was moved.
      const bool trocada = !std::is_sorted(ordem.cbegin(), ordem.cend());
      for (const int i : ordem) {
        const int k = i + 1;
        // i counts from 0 and k from 1. Once the order was changed, a line above the sixth is
        // carried as 0, so a refusal names the form without a number.
        lista << TPagamentoCupom{formas[i], quanto(k), !trocada || k <= 6 ? k : 0};
      }
    } else {
      // With nothing in the first four amounts the whole total is paid in the form for ValorTroca.
      lista << TPagamentoCupom{formaTroca, TotalVenda, -1};
      for (int k = 1; k <= 4; ++k)
        if (quanto(k) > 0) lista << TPagamentoCupom{formas[k - 1], quanto(k), 0};
    }
    // The printer reports names from a 16-character column, so both sides are reduced to 16
    // characters, trimmed and in lower case: "DINHEIRO" from the printer meets "Dinheiro" from the
    // sale.
    const auto chave = [](const QString& forma) { return forma.left(16).trimmed().toLower(); };
    QHash<QString, qint64> recebido, pedido;
    for (const auto& [forma, c] : emCurso.Recebido) recebido[chave(forma)] += c;
    // Lines with the same form are added up before the comparison, as the printer reports one
    // amount per form.
    for (const TPagamentoCupom& pg : lista) pedido[chave(pg.Forma)] += centavos(pg.Valor);
    // What the printer took stays paid: a new payment that leaves it out
    // would pay the coupon twice.
    for (auto r = recebido.cbegin(); r != recebido.cend(); ++r)
      if (pedido.value(r.key()) < r.value()) {
        // For example, with 50.00 already received in cash, a new list holding only 30.00 in cash
        // stops here: 3000 is less than 5000.
        avisar(QStringLiteral("a impressora fiscal já recebeu ") + emCurso.Texto() +
               QStringLiteral(" neste cupom: mantenha esses pagamentos e informe só o restante, ou cancele o cupom !!!"));
        TFormProceda::FocaControle(foco);
        return false;
      }
    for (const TPagamentoCupom& pg : lista) {
      qint64& ja = recebido[chave(pg.Forma)];
      // Only the missing part is sent, and ja is used up line by line. With 50.00 received and two
      // lines of 30.00 and 40.00 in that form, the first needs 0 and leaves 2000 in ja; the second
      // then sends 20.00.
      const qint64 falta = centavos(pg.Valor) - qMin(ja, centavos(pg.Valor));
      ja -= centavos(pg.Valor) - falta;
      // Skips lines already covered as well as forms with a zero amount, so no empty payment is
      // sent.
      if (falta <= 0) continue;
      // pagar runs for each line, and only afterwards does Linha decide whether a refusal counts.
      if (!pagar(pg.Forma, double(falta) / 100) && pg.Linha >= 0) return pagamentoRecusado(pg.Linha, pg.Forma);
    }

    const QString modulo = sistema();
    // Without a captured document the line is left out altogether.
    const QString docPad = documento.isEmpty() ? QString() : LinhaColunas(documento);
    if (modulo == QLatin1String("Lume Negro")) {
      rodape = LinhaMd5Cupom + LinhaColunas(Fiscal03) + LinhaMinasLegal + documento + LinhaColunas(Fiscal01) +
               LinhaColunas(Fiscal02) + LinhaColunas(ObservacaoCupomFiscal) + LinhaProdutoCupom();
    } else {
      // For "Oficina" Fiscal01 moves up to follow the MD-5 line, and the two branches below leave
      // it out, so that it is printed once.
      const bool oficina = modulo == QLatin1String("Oficina");
      rodape = docPad + LinhaMd5Cupom + (oficina ? LinhaColunas(Fiscal01) : QString()) + LinhaMinasLegal +
               documentoEVenda + campoVendedor(vendedor);
      if (ImprimeNumVenCupom) {
        const TClienteCupom c = LerClienteCupom(cliente);
        rodape += LinhaColunas(QStringLiteral("End:") + c.Endereco.left(44)) + LinhaColunas(QStringLiteral("Bai:") + c.Bairro) +
                  LinhaColunas(ObservacaoCupomFiscal) + LinhaProdutoCupom() + (oficina ? QString() : LinhaColunas(Fiscal01)) +
                  LinhaColunas(Fiscal02) + LinhaColunas(Fiscal03);
      } else {
        rodape += (oficina ? QString() : LinhaColunas(Fiscal01)) + LinhaColunas(Fiscal02) + LinhaColunas(Fiscal03) +
                  LinhaColunas(ObservacaoCupomFiscal) + LinhaProdutoCupom();
      }
    }
  } else {
    const TClienteCupom c = LerClienteCupom(cliente);
    const QString linhaEndereco = QStringLiteral("End:") + c.Endereco.left(44);
    const QString linhaBairro = QStringLiteral("Bai:") + c.Bairro;
    const bool yanco = m_modelo == QLatin1String("Yanco 8000");
    // The Yanco 8000 totalises with a percentage, never below zero; the other older models use the
    // discount as money.
    if (!yanco)
      RetornoYanco(Bematech_FI_IniciaFechamentoCupom("D", "$", latin1(valor(desconto, decimais(), 5)).constData()));
    else
      // Without a percentage the Yanco is still told to totalise: the
      // printer takes no payment of a coupon that was not totalised.
      RetornoYanco(Bematech_FI_IniciaFechamentoCupom("D", "%", latin1(valor(qMax(0.0, percentual), decimais(), 5)).constData()));

    // The query is used only when the first four form names are empty and ValorTroca is zero;
    // otherwise the header's amounts are paid.
    if (!(formas[0] + formas[1] + formas[2] + formas[3]).isEmpty() || ValorTroca != 0) {
      if (quanto(1) + quanto(2) + quanto(3) + quanto(4) > 0) {
        if (ValorTroca > 0) pagar(formaTroca, ValorTroca);
        // The first amount is always sent as "DINHEIRO", whatever name formas[0] carries.
        if (quanto(1) > 0) pagar(QStringLiteral("DINHEIRO"), quanto(1));
        for (int k = 2; k <= 12; ++k)
          if (quanto(k) > 0) pagar(formas[k - 1].left(16), quanto(k));
      } else {
        pagar(formaTroca, TotalVenda);
      }
    } else {
      for (const auto& [nome, v] : pagamentosDaConsulta(16)) pagar(nome, v);
    }

    // These two models get their footer in lines of 42 columns; the ones below use the default
    // width of LinhaColunas.
    if (yanco || m_modelo == QLatin1String("Bematech - MP20-FI")) {
      rodape = LinhaColunas(documento, 42) + LinhaColunas(LinhaMd5Cupom, 42) + LinhaColunas(LinhaMinasLegal, 42) +
               LinhaColunas(documento, 42) + LinhaColunas(Fiscal01, 42) + LinhaColunas(Fiscal02, 42) +
               LinhaColunas(Fiscal03, 42) + LinhaColunas(ObservacaoCupomFiscal, 42) + LinhaProdutoCupom() + linhaPaf;
    } else {
      rodape = LinhaColunas(documento);
      if (ImprimeNumVenCupom) {
        // The customer's name is filled up to 40 characters, which with "Cliente:" makes 48, so
        // the address starts on a line of its own in a 48-column footer.
        rodape += LinhaMd5Cupom + LinhaMinasLegal + documentoEVenda + campoVendedor(vendedor) +
                  QStringLiteral("Cliente:") + cliente.left(40).trimmed() +
                  QString(qMax(0, 40 - int(cliente.left(40).trimmed().size())), QLatin1Char(' ')) +
                  LinhaColunas(linhaEndereco) + LinhaColunas(linhaBairro) +
                  (m_modelo == QLatin1String("Bematech - MP20-FI 2") ? LinhaColunas(ObservacaoCupomFiscal) : QString()) +
                  LinhaProdutoCupom() + linhaPaf + LinhaColunas(Fiscal01) + LinhaColunas(Fiscal02);
      } else {
        rodape += LinhaMd5Cupom + LinhaMinasLegal + documento + LinhaColunas(Fiscal01) + LinhaColunas(Fiscal02) +
                  LinhaColunas(Fiscal03) + LinhaColunas(ObservacaoCupomFiscal) + LinhaProdutoCupom() + linhaPaf;
      }
    }
  }

  const bool terminou = RetornoYanco(Bematech_FI_TerminaFechamentoCupom(latin1(rodape).constData()));
  // Closed only when the printer says no coupon is open any more.
  int ack = 0, st1 = 0, st2 = 0;
  // Bit 2 of st1 is "Cupom aberto !" (128 >> 6). The status must be asked before the drawer or the
  // port is touched, since it speaks of the last command.
  const bool fechado = terminou && Bematech_FI_RetornoImpressora(ack, st1, st2) == 1 && ack == 6 && !(st1 & 2);
  // The grand total is stored and the drawer opened only for a coupon confirmed as closed.
  if (fechado && GrImpFiscal) GrImpFiscal->GravaGrandeTotal();
  if (fechado && ExisteGaveta) RetornoBematech = Bematech_FI_AcionaGaveta();
  // The port is closed after success and failure alike, though the early returns above do not come
  // this way. Since this call may replace RetornoBematech, callers must go by the value returned.
  FechaPorta();
  return fechado;
}
