// The Elgin IF 500 driver: the return handler, the coupon road, readings,
// the supply, identity and fiscal memory, and the driver interface over them.
#include "fiscal_printer/elgin/elgin_imp.h"

#include <QDate>
#include <QDir>
#include <QMap>
#include <QThread>
#include <QWidget>

#include "fiscal_printer/apoio_cupom.h"
#include "fiscal_printer/cupom_fiscal.h"
#include "fiscal_printer/emulador/ecfafrac.h"
#include "fiscal_printer/emulador/fachada_ecf.h"
#include "fiscal_printer/emulador/sign_bema.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/identidade_ecf.h"
#include "fiscal_printer/pagamentos_cupom.h"
#include "platform/aplicacao.h"
#include "shared/dados/configuracao.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

namespace {

// A zero-terminated text of at most `tamanho` - 1 characters.
QByteArray textoAfrac(const QString& s, int tamanho) { return s.left(tamanho - 1).toLatin1(); }
// Two decimals with a point (12.50).
QByteArray pontoAfrac(double v) { return QString::number(v, 'f', 2).toLatin1(); }
// Pads with zeros on the left, so 12 becomes "00000012". A number of more than eight digits keeps
// all its digits, because the width is a minimum.
QByteArray oitoDigitosAfrac(int n) { return QStringLiteral("%1").arg(n, 8, 10, QLatin1Char('0')).toLatin1(); }
// The form pointer may be null, in which case the nickname is empty and the message in FecharCupom
// starts at its comma.
QString apelidoAfrac() { return FormProceda ? FormProceda->ApelidoUsuario.Text : QString(); }
// "dd/mm/yyyy" of the driver interface as the library's ddmmyyyy.
QByteArray dataAfrac(const QString& data) { return QString(data).remove(QLatin1Char('/')).toLatin1(); }

}  // namespace

// Changes the first comma and leaves any later one: "1,5,0" becomes "1.5,0". The text is taken by
// value, so the caller's string stays as it was.
QString TElginImp::PrimeiraVirgulaEmPonto(QString s) {
  if (const qsizetype i = s.indexOf(QLatin1Char(',')); i >= 0) s[i] = QLatin1Char('.');
  return s;
}

// The wait is a replaceable callable. By default it blocks the calling thread for the given
// milliseconds; FecharCupom tests it before use, so an empty one simply skips the wait.
TElginImp::TElginImp() : Esperar([](int ms) { QThread::msleep(ulong(ms)); }) {
  // An empty port in the identity leaves the facade's configured port untouched, so whatever was
  // set there before stays in force.
  if (!IdentidadeEcf().PortaEcf.isEmpty()) FachadaEcf::PortaConfigurada() = IdentidadeEcf().PortaEcf;
}

// Keeps the code as the last one and translates it on this library's own scale, where 0 is
// success. The shared RespostaDoCodigo must not be used here: it would read 0 as no answer and 1
// as done, the opposite of what this driver needs. Codes outside 0 to 2, negative ones included,
// become Recusado.
TRespostaEcf TElginImp::resposta(int codigo) {
  m_codigo = codigo;
  TRespostaEcf r;
  r.Codigo = codigo;
  r.Resultado = codigo == 0   ? TResultadoEcf::Ok
                : codigo == 1 ? TResultadoEcf::SemResposta
                : codigo == 2 ? TResultadoEcf::ParametroInvalido
                              : TResultadoEcf::Recusado;
  return r;
}

// ---------------------------------------------------------------------------
// The return handler and the information reading

bool TElginImp::TrataRetorno(int codigo, const char* funcao, bool mostrar) {
  // Turns a library code into true or false for the screen-side methods and, when asked to, shows
  // the library's own error text. The driver interface methods go through resposta instead, which
  // shows nothing.
  Q_UNUSED(funcao);
  if (codigo == 0) return true;
  if (!mostrar) return false;
  // The buffers hold 5, 80 and 6 characters plus the terminator. Their starting values are what
  // the message shows if the library fills none of them.
  char numero[6] = "0", mensagem[81] = " ", extra[7] = "0";
  // This return is tested on the spot and not passed through guardar, so the last code remains
  // that of the call that failed. If the error itself cannot be read, there is no message and the
  // result is still false.
  if (AFRAC_PegarCodigoErro(numero, mensagem, extra) != 0) return false;
  MostrarMensagem(QLatin1Char('[') + QString::fromLatin1(numero) + QStringLiteral("] , ") +
                      QString::fromLatin1(mensagem),
                  QStringLiteral("Atenção"), QStringLiteral("OK"));
  return false;
}

// An empty optional means the reading failed; a text, even a blank one, means the library answered
// 0. The description is used only in the message for an exception.
std::optional<QString> TElginImp::LerInformacao(const QString& indice, const QString& descricao) {
  try {
    const QByteArray i = textoAfrac(indice, 4);
    // Room for 300 characters and the terminator. Because every byte starts as zero, the
    // conversion below ends where the library's text ends.
    QByteArray resposta(301, '\0');
    // If the library answers 0 without writing anything, the result is one space and not an empty
    // text, so callers that compare the value should trim it first.
    resposta[0] = ' ';
    if (!TrataRetorno(guardar(AFRAC_LerInformacaoImpressora(i.constData(), resposta.data())),
                      "AFRAC_LerInformacaoImpressora"))
      return std::nullopt;
    return QString::fromLatin1(resposta.constData());
  } catch (const std::exception&) {
    MostrarMensagem(QStringLiteral("Houve algum problema ao obter %1 do ECF").arg(descricao), QStringLiteral("Atenção"),
                    QStringLiteral("OK"), 0, CorMensagem::Amarelo);
    return std::nullopt;
  }
}

// ---------------------------------------------------------------------------
// Port and the coupon

bool TElginImp::AbrePortaElgin(const QString& porta) {
  // The array is a named local so that the pointer given to the library stays valid for the whole
  // call; the other methods keep their arguments the same way. The port is cut to 255 characters.
  const QByteArray p = textoAfrac(porta, 256);
  return TrataRetorno(guardar(AFRAC_AbrirPorta(p.constData())), "AFRAC_AbrirPorta");
}
bool TElginImp::FechaPortaElgin() { return TrataRetorno(guardar(AFRAC_FecharPorta()), "AFRAC_FecharPorta"); }

bool TElginImp::AbrirCupom() {
  // With the layer present the port is opened through it; without it the driver opens the facade's
  // configured port directly.
  const bool porta = GrImpFiscal ? GrImpFiscal->InicializaPorta(QStringLiteral("Abrir Cupom"))
                                 : AbrePortaElgin(FachadaEcf::PortaConfigurada());
  if (!porta) {
    MostrarMensagem(QStringLiteral("Erro ao Inicializar Porta da Impressora."), QStringLiteral("Atenção"),
                    QStringLiteral("OK"));
    return false;
  }
  TrataRetorno(guardar(AFRAC_AbrirCupom()), "AFRAC_AbrirCupom");
  // Read after the opening command, so that the number taken is the one the printer holds at that
  // point.
  numeroCupom();
  return true;
}

// Copies the printer's counter to NumeroCupomFiscal and, if the form exists, to its field. On a
// failed reading both keep their earlier values, so the result must be tested before the number is
// relied on.
bool TElginImp::numeroCupom() {
  const std::optional<QString> coo = LerInformacao(QLatin1String(IndiceAfrac::Coo), QStringLiteral("o Número do Cupom"));
  if (!coo) return false;
  NumeroCupomFiscal = *coo;
  if (FormProceda) FormProceda->CupomFiscal.Text = NumeroCupomFiscal;
  return true;
}

bool TElginImp::ImprimaItem(const QString& codigo, const QString& codigoFabricante, const QString& descricao,
                            const QString& sitTrib, const QString& unidade, double qtde, double precoVenda,
                            double desconto, double acrescimo) {
  Q_UNUSED(acrescimo);
  // The manufacturer's code replaces the item's code only when the setting is on and the product
  // has one.
  const QString item = usecodigofabricante && !codigoFabricante.isEmpty() ? codigoFabricante : codigo;
  // The rate: "MI00" without a code; I, F and N as "M?00"; any other "M" and
  // the code (MT18).
  const QString fiscal = CodigoFiscalDaSituacao(sitTrib).value_or(QString());
  // The empty case has to be tested first: `contains` is true for an empty text, so without that
  // test a missing code would give "M00". As examples, "F" gives "MF00" and "T18" gives "MT18".
  const QString aliquota = fiscal.isEmpty()                          ? QStringLiteral("MI00")
                           : QStringLiteral("IFN").contains(fiscal) ? QLatin1Char('M') + fiscal + QStringLiteral("00")
                                                                     : QLatin1Char('M') + fiscal;
  // Each text is cut to the room its field has: 20 characters for the code, 200 for the
  // description, 5 for the rate and 3 for the unit. The discount comes in per unit and goes out
  // for the whole line: 0.50 on 3 units is sent as "1.50". Without a discount the field is an
  // empty text, not "0.00".
  const QByteArray c = textoAfrac(item.left(21).trimmed(), 21), d = textoAfrac(descricao.left(201).trimmed(), 201),
                   q = pontoAfrac(qtde), p = pontoAfrac(precoVenda),
                   descontoLinha = desconto > 0 ? pontoAfrac(desconto * qtde) : QByteArray(),
                   a = textoAfrac(aliquota, 6), u = textoAfrac(PrimeiraVirgulaEmPonto(unidade), 4);
  return TrataRetorno(guardar(AFRAC_VenderItem(c.constData(), d.constData(), q.constData(), p.constData(), "1", "1",
                                               descontoLinha.constData(), "0", a.constData(), u.constData(), "0", 1)),
                      "AFRAC_VenderItem");
}

bool TElginImp::formaPagamento(const QString& indice, const QString& descricao, double valor) {
  // The description is cut to 30 characters and the index to 2. The amount goes with a point and
  // two decimals, so 20 is sent as "20.00".
  const QByteArray d = textoAfrac(descricao, 31), i = textoAfrac(indice, 3), v = pontoAfrac(valor),
                   t = textoAfrac(QStringLiteral("Pagamento no indice ") + indice, 81);
  return TrataRetorno(guardar(AFRAC_FormaPagamento(d.constData(), i.constData(), v.constData(), t.constData())),
                      "AFRAC_FormaPagamento");
}

bool TElginImp::acrescimoDesconto(const QString& tipo, double valor) {
  // A zero amount answers false without reaching the printer. FecharCupom takes false as a
  // communication failure, so it calls this only when the discount is above zero.
  if (valor == 0) return false;
  // "D" or "d" is a discount; any other type is sent as a surcharge.
  const bool desconto = tipo.toUpper() == QLatin1String("D");
  const QByteArray v = pontoAfrac(valor);
  return TrataRetorno(guardar(AFRAC_AcrescimoDescontoCupom(desconto ? "1" : "0", "1", v.constData(),
                                                           desconto ? "Desconto" : "Acrescimo")),
                      "AFRAC_AcrescimoDescontoCupom");
}

// Second half of the pair begun by acrescimoDesconto. FecharCupom calls it after the wait and
// before the first payment.
bool TElginImp::fechaAcrescimoDesconto() {
  return TrataRetorno(guardar(AFRAC_FecharAcrescimoDesconto("Desconto", "Acrescimo", "DescontoAcrescimo")),
                      "AFRAC_FecharAcrescimoDesconto");
}

// The same command closes both kinds of document: "1" for the non-fiscal one that Suprimento
// opens, "0" for the coupon.
bool TElginImp::fechaCupom(bool naoFiscal) {
  return TrataRetorno(guardar(AFRAC_FecharCupom(naoFiscal ? "1" : "0", "0")), "AFRAC_FecharCupom");
}

bool TElginImp::FecharCupom(const QString& cliente, const QString& vendedor, const QStringList& formasDadas,
                            double desconto, QWidget* controleFoco) {
  // The printer is driven in a fixed order: discount, payments, drawer, closing, grand total. A
  // refused discount or first payment leaves through EAbort.
  Q_UNUSED(cliente);
  Q_UNUSED(vendedor);
  // Takes at most four forms and pads the list below, so that indexes 0 to 3 exist for the four
  // amounts even when fewer forms are given.
  QStringList formas = formasDadas.mid(0, 4);
  while (formas.size() < 4) formas << QString();
  // 1.
  CarregarPagamentosCupom();
  // A local copy, so that adding the exchange credit below does not change the shared
  // PagamentosCupom.
  double valores[4] = {PagamentosCupom[0], PagamentosCupom[1], PagamentosCupom[2], PagamentosCupom[3]};
  // 2. The exchange credit is paid with payment 1, in the exchange form.
  if (ValorTroca > 0) {
    // The credit is merged into the first payment and the whole sum takes the exchange form: 10.00
    // paid plus 5.00 of credit is sent as one payment of 15.00, and the form given for payment 1
    // is replaced.
    valores[0] += ValorTroca;
    formas[0] = FormaPagamentoTroca;
  }
  // Does not return: after the message and the focus change it throws EAbort, so none of the later
  // steps run, neither the closing nor the grand total.
  const auto interromper = [controleFoco] {
    MostrarMensagem(apelidoAfrac() + QStringLiteral(", Não foi possível estabelecer comunicação com a ") +
                        QStringLiteral("impressora, a Venda não será efetuada, Verifique o que está acontecendo !!!"),
                    QStringLiteral("Erro na Impressora"), QStringLiteral("OK"));
    if (controleFoco) controleFoco->setFocus();
    throw EAbort();
  };
  // 3.
  if (desconto > 0) {
    if (!acrescimoDesconto(QStringLiteral("D"), desconto)) interromper();
    // Gives the printer time between the discount and the command that ends the discount step.
    // Both come before the first payment, since the discount changes the total to be paid.
    if (Esperar) Esperar(EsperaDescontoMs);
    fechaAcrescimoDesconto();
  }
  // 4. and 5.
  if (valores[0] > 0 && !formaPagamento(formas[0], formas[0], valores[0])) interromper();
  // Payments 2 to 4 are sent only when above zero. Unlike the first, a refusal here does not go
  // through interromper, so the closing continues.
  for (int i = 1; i < 4; ++i)
    if (valores[i] > 0) formaPagamento(formas[i], formas[i], valores[i]);
  // 6.
  if (ExisteGaveta) AbrirGaveta();
  // 7.
  fechaCupom(false);
  // 8.
  if (GrImpFiscal) GrImpFiscal->GravaGrandeTotal();
  // The only normal way out. An interrupted sale reaches the caller as EAbort, not as false, so
  // callers must be ready for the exception.
  return true;
}

bool TElginImp::CancelaCupom() { return TrataRetorno(guardar(AFRAC_CancelarCupom()), "AFRAC_CancelarCupom"); }
bool TElginImp::AbrirGaveta() { return TrataRetorno(guardar(AFRAC_AbrirGaveta()), "AFRAC_AbrirGaveta"); }

// ---------------------------------------------------------------------------
// Readings, the supply, identity and fiscal memory

bool TElginImp::LeituraXElgin() {
  if (TrataRetorno(guardar(AFRAC_LeituraX()), "AFRAC_LeituraX")) return true;
  MostrarMensagem(QStringLiteral("Não Foi possível emitir a Leitura X, Problemas de Comunicação com a impressora !!!"),
                  QStringLiteral("Atenção"), QStringLiteral("OK"));
  return false;
}

bool TElginImp::ReducaoZElgin(const QString& data) {
  // An eight-character text is used as given, without checking that it is a date; any other
  // length, the empty text included, is replaced by today's date as ddmmyyyy.
  const QByteArray d =
      (data.size() == 8 ? data : QDate::currentDate().toString(QStringLiteral("ddMMyyyy"))).toLatin1();
  return TrataRetorno(guardar(AFRAC_ReducaoZ(d.constData())), "AFRAC_ReducaoZ");
}

bool TElginImp::Suprimento(const QString& valor, const QString& finalidade) {
  // The amount arrives as text and is sent as given, cut to 16 characters, with no change of
  // decimal separator; the purpose is cut to 80.
  const QByteArray v = textoAfrac(valor, 17), f = textoAfrac(finalidade, 81);
  // A supply the printer did not register is not told done, even when the
  // empty document then closes.
  bool ok = TrataRetorno(guardar(AFRAC_AbrirNaoFiscalNaoVinculado()), "AFRAC_AbrirNaoFiscalNaoVinculado");
  // The printer call stands to the left of `&& ok` on purpose of order: written the other way
  // round, a failed opening would skip the registration. The closing below follows the same
  // pattern, so all three commands are sent.
  ok = TrataRetorno(guardar(AFRAC_RegistrarNaoFiscal("16", v.constData(), f.constData())), "AFRAC_RegistrarNaoFiscal") &&
       ok;
  return fechaCupom(true) && ok;
}

QString TElginImp::NumeroSerie() {
  // The text is returned as the library wrote it, untrimmed. PegaNumeroSerie reads the same index,
  // but trims it and lacks the extra message below.
  if (const std::optional<QString> s = LerInformacao(QLatin1String(IndiceAfrac::Serie), QStringLiteral("o Número de Série")))
    return *s;
  MostrarMensagem(QStringLiteral("Não Foi possível Leitura do Serial, Problemas de Comunicação com a impressora !!!"),
                  QStringLiteral("Atenção"), QStringLiteral("OK"));
  return {};
}

QString TElginImp::DataHoraElgin() {
  // Gives the clock as the library's raw text; DataHora parses the same reading into a date and
  // time.
  if (const std::optional<QString> s = LerInformacao(QLatin1String(IndiceAfrac::DataHora), QStringLiteral("a Data e Hora")))
    return *s;
  MostrarMensagem(
      QStringLiteral("Não Foi possível Leitura da Data e Hora, Problemas de Comunicação com a impressora !!!"),
      QStringLiteral("Atenção"), QStringLiteral("OK"));
  return {};
}

bool TElginImp::MemoriaFiscalData(const QString& inicio, const QString& fim) {
  // Dates must already be ddmmyyyy. Slashes are not removed here, and "01/02/2024" would be cut to
  // "01/02/20"; the driver interface's overload strips them first.
  const QByteArray i = textoAfrac(inicio, 9), f = textoAfrac(fim, 9);
  return TrataRetorno(guardar(AFRAC_EmitirLeituraMemoriaFiscal("1", i.constData(), f.constData())),
                      "AFRAC_EmitirLeituraMemoriaFiscal");
}

bool TElginImp::MemoriaFiscalReducao(int inicio, int fim) {
  // "2" selects the range by reductions and "1" by dates. The padded temporaries live until the
  // whole statement ends, so their pointers are valid during the call.
  return TrataRetorno(guardar(AFRAC_EmitirLeituraMemoriaFiscal("2", oitoDigitosAfrac(inicio).constData(),
                                                               oitoDigitosAfrac(fim).constData())),
                      "AFRAC_EmitirLeituraMemoriaFiscal");
}

bool TElginImp::gravarLeitura(const char* tipo, const QString& inicio, const QString& fim, const QString& caminho) {
  // The path is converted in the system's local encoding, while the other texts use Latin-1. The
  // limits are cut to eight characters, the length of both a ddmmyyyy date and a padded reduction
  // number.
  const QByteArray i = textoAfrac(inicio, 9), f = textoAfrac(fim, 9), c = caminho.left(255).toLocal8Bit();
  if (!TrataRetorno(guardar(AFRAC_GravarLeituraMemoriaFiscal(tipo, i.constData(), f.constData(), c.constData())),
                    "AFRAC_GravarLeituraMemoriaFiscal"))
    return false;
  MostrarMensagem(QStringLiteral("Arquivo gravado em \r") + caminho, QStringLiteral("Informação"), QStringLiteral("OK"),
                  0, CorMensagem::Azul);
  return true;
}

bool TElginImp::MemoriaFiscalArquivoData(const QString& inicio, const QString& fim, const QString& caminho) {
  return gravarLeitura("1", inicio, fim, caminho);
}
bool TElginImp::MemoriaFiscalArquivoReducao(int inicio, int fim, const QString& caminho) {
  return gravarLeitura("2", QString::fromLatin1(oitoDigitosAfrac(inicio)), QString::fromLatin1(oitoDigitosAfrac(fim)),
                       caminho);
}

// ---------------------------------------------------------------------------
// The driver interface

TRespostaEcf TElginImp::AbrePorta(const QString& porta) {
  // Reports the outcome through the result alone, with no message, unlike AbrePortaElgin.
  const QByteArray p = textoAfrac(porta, 256);
  return resposta(AFRAC_AbrirPorta(p.constData()));
}
// The interface returns nothing here, but the code is still kept as the last one.
void TElginImp::FechaPorta() { guardar(AFRAC_FecharPorta()); }

QString TElginImp::PegaNumeroSerie() {
  // A failed reading and a blank serial number both end as an empty text.
  return LerInformacao(QLatin1String(IndiceAfrac::Serie), QString()).value_or(QString()).trimmed();
}

QString TElginImp::RetornaInformacao(const QString& chave) {
  // Built once, on the first call, and then reused. Keys are stored in lower case and the lookup
  // lowers the request, so "COO" and "coo" find the same index.
  static const QMap<QString, const char*> kIndicesAfrac{
      {QStringLiteral("coo"), IndiceAfrac::Coo},
      {QStringLiteral("ccf"), IndiceAfrac::Ccf},
      {QStringLiteral("gnf"), IndiceAfrac::Gnf},
      {QStringLiteral("cdc"), IndiceAfrac::Cdc},
      {QStringLiteral("crz"), IndiceAfrac::Crz},
      {QStringLiteral("cro"), IndiceAfrac::Cro},
      {QStringLiteral("cer"), IndiceAfrac::Cer},
      {QStringLiteral("gt"), IndiceAfrac::GrandeTotal},
      {QStringLiteral("numfab"), IndiceAfrac::NumeroFabricacao},
      {QStringLiteral("marcaecf"), IndiceAfrac::Marca},
      {QStringLiteral("modeloecf"), IndiceAfrac::Modelo},
      {QStringLiteral("tipoecf"), IndiceAfrac::Tipo},
      {QStringLiteral("numerousuario"), IndiceAfrac::NumeroUsuario},
      {QStringLiteral("datamovimento"), IndiceAfrac::DataMovimento},
      {QStringLiteral("cupomaberto"), IndiceAfrac::CupomAberto},
      {QStringLiteral("papel"), IndiceAfrac::Papel}};
  const char* indice = kIndicesAfrac.value(chave.toLower(), nullptr);
  // An unknown key returns before any library call, so the last code still belongs to an earlier
  // command. An empty result therefore does not by itself show that the printer failed.
  if (!indice) return {};
  QByteArray b(301, '\0');
  // Compares the code directly instead of using TrataRetorno, so a failed query shows no message
  // to the user.
  if (guardar(AFRAC_LerInformacaoImpressora(indice, b.data())) != 0) return {};
  return QString::fromLatin1(b.constData()).trimmed();
}

QDateTime TElginImp::DataHora() {
  QByteArray b(301, '\0');
  // An empty QDateTime is invalid, which is how the interface reports an unread clock. Text that
  // does not match the format exactly gives the same result.
  if (guardar(AFRAC_LerInformacaoImpressora(IndiceAfrac::DataHora, b.data())) != 0) return {};
  return QDateTime::fromString(QString::fromLatin1(b.constData()), QStringLiteral("dd/MM/yyyy hh:mm:ss"));
}

TStatusEcf TElginImp::Status() {
  TStatusEcf s;
  const QString papel = RetornaInformacao(QStringLiteral("papel"));
  // Must follow the paper query at once: the next RetornaInformacao call overwrites the last code.
  // It works because "papel" is a known key, so the query does reach the library.
  s.Responde = m_codigo == 0;
  if (!s.Responde) {
    s.Erro = true;
    return s;
  }
  // The paper value is graded: 0 sets neither flag, 1 sets low paper, and 2 sets both low and out.
  // Text that is not a number counts as 0.
  s.PoucoPapel = papel.toInt() >= 1;
  s.FimDePapel = papel.toInt() == 2;
  s.CupomAberto = RetornaInformacao(QStringLiteral("cupomaberto")) == QLatin1String("1");
  s.Erro = s.FimDePapel;
  return s;
}

TRespostaEcf TElginImp::AbrirCupom(const QString& documentoConsumidor) {
  Q_UNUSED(documentoConsumidor);  // the model prints no consumer on the opening
  // Sends the opening command alone. The overload without arguments also opens the port and reads
  // the coupon number; here the port must have been opened beforehand.
  return resposta(AFRAC_AbrirCupom());
}

TRespostaEcf TElginImp::VenderItem(const QString& codigo, const QString& descricao, const QString& aliquota,
                                   qint64 quantidade, qint64 unitario, qint64 desconto) {
  // Translates the interface's rate to the library's: "1700" loses its final zeros and becomes
  // "MT17", while "FF" becomes "MF00". The named rates are compared first, so they do not fall
  // into the "MT" cases.
  const QString taxa = aliquota == QLatin1String("FF")   ? QStringLiteral("MF00")
                       : aliquota == QLatin1String("II") ? QStringLiteral("MI00")
                       : aliquota == QLatin1String("NN") ? QStringLiteral("MN00")
                       : aliquota.endsWith(QLatin1String("00")) ? QStringLiteral("MT") + aliquota.left(2)
                                                                : QStringLiteral("MT") + aliquota;
  // Whole units become decimals: 1500 thousandths is sent as "1.50" and 990 centavos as "9.90".
  // The rate is cut to five characters, so "1250" is sent as "MT125". The discount is already for
  // the whole line and is not multiplied by the quantity.
  const QByteArray c = textoAfrac(codigo, 21), d = textoAfrac(descricao, 201), a = textoAfrac(taxa, 6),
                   q = pontoAfrac(double(quantidade) / 1000.0), p = pontoAfrac(double(unitario) / 100.0),
                   v = desconto > 0 ? pontoAfrac(double(desconto) / 100.0) : QByteArray();
  return resposta(AFRAC_VenderItem(c.constData(), d.constData(), q.constData(), p.constData(), "1", "1", v.constData(), "0",
                                   a.constData(), "UN", "0", 1));
}

TRespostaEcf TElginImp::FecharCupom(const QString& forma, qint64 valorPago, const QString& rodape) {
  Q_UNUSED(rodape);  // the model prints no footer
  // The form serves as both description and index, cut to 30 characters.
  const QByteArray f = textoAfrac(forma, 31), v = pontoAfrac(double(valorPago) / 100.0);
  const TRespostaEcf r = resposta(AFRAC_FormaPagamento(f.constData(), f.constData(), v.constData(), ""));
  // A refused payment is returned at once and the closing is not sent, so the caller gets the
  // payment's code and not that of a later command.
  if (!r.Ok()) return r;
  return resposta(AFRAC_FecharCupom("0", "0"));
}

TRespostaEcf TElginImp::CancelarCupom() { return resposta(AFRAC_CancelarCupom()); }
TRespostaEcf TElginImp::LeituraX() { return resposta(AFRAC_LeituraX()); }
TRespostaEcf TElginImp::ReducaoZ() {
  return resposta(AFRAC_ReducaoZ(QDate::currentDate().toString(QStringLiteral("ddMMyyyy")).toLatin1().constData()));
}

TRespostaEcf TElginImp::MemoriaFiscalData(const QString& inicio, const QString& fim, const QString& tipo,
                                          bool emArquivo) {
  Q_UNUSED(tipo);  // the library has one kind of reading
  // "05/03/2024" becomes "05032024", the form the library takes.
  const QByteArray i = dataAfrac(inicio), f = dataAfrac(fim);
  if (!emArquivo) return resposta(AFRAC_EmitirLeituraMemoriaFiscal("1", i.constData(), f.constData()));
  // Readings to file go to a fixed name in the library's folder; the reading by reductions uses
  // the same path.
  const QByteArray c = QDir(EcfafracPasta()).filePath(QStringLiteral("retorno.txt")).toLocal8Bit();
  return resposta(AFRAC_GravarLeituraMemoriaFiscal("1", i.constData(), f.constData(), c.constData()));
}

TRespostaEcf TElginImp::MemoriaFiscalReducao(const QString& inicio, const QString& fim, const QString& tipo,
                                             bool emArquivo) {
  Q_UNUSED(tipo);
  // Text that is not a number converts to 0 and is sent as "00000000".
  const QByteArray i = oitoDigitosAfrac(inicio.toInt()), f = oitoDigitosAfrac(fim.toInt());
  if (!emArquivo) return resposta(AFRAC_EmitirLeituraMemoriaFiscal("2", i.constData(), f.constData()));
  const QByteArray c = QDir(EcfafracPasta()).filePath(QStringLiteral("retorno.txt")).toLocal8Bit();
  return resposta(AFRAC_GravarLeituraMemoriaFiscal("2", i.constData(), f.constData(), c.constData()));
}

TRespostaEcf TElginImp::AssinarArquivo(const QString& caminho) {
  // The signing function reports success as 1, while resposta expects 0, so the result is
  // translated. Any failure becomes 7, which resposta turns into Recusado.
  return resposta(AssinarComChavesDaInstalacao(caminho) == 1 ? 0 : 7);
}

// The day opens with its first document.
TRespostaEcf TElginImp::AberturaDoDia() { return {TResultadoEcf::NaoSuportado, m_codigo}; }
QDate TElginImp::DataMovimento() {
  // When the reading fails or the text does not match the format, the date is invalid, which the
  // interface reads as no open movement.
  return QDate::fromString(RetornaInformacao(QStringLiteral("datamovimento")), QStringLiteral("ddMMyyyy"));
}

// Operations the model lacks answer without calling the library, so the code they carry is that of
// the last real command.
TRespostaEcf TElginImp::RetiradaCaixa(qint64) { return {TResultadoEcf::NaoSuportado, m_codigo}; }

TRespostaEcf TElginImp::ReforcoCaixa(qint64 valor, const QString& forma) {
  Q_UNUSED(forma);  // the supply is always in cash
  // 1050 centavos is sent as "10.50"; zero or less is sent as an empty text.
  const QByteArray v = valor > 0 ? pontoAfrac(double(valor) / 100.0) : QByteArray();
  TRespostaEcf r = resposta(AFRAC_AbrirNaoFiscalNaoVinculado());
  if (!r.Ok()) return r;
  r = resposta(AFRAC_RegistrarNaoFiscal("16", v.constData(), ""));
  if (!r.Ok()) {
    // Cancels the document just opened, so it is not left open without a registration. The call
    // bypasses resposta so that both the result and the last code still tell why the registration
    // was refused.
    AFRAC_CancelarCupom();
    return r;
  }
  return resposta(AFRAC_FecharCupom("1", "0"));
}

TRespostaEcf TElginImp::AcionarGaveta() { return resposta(AFRAC_AbrirGaveta()); }
TRespostaEcf TElginImp::Autenticar() { return {TResultadoEcf::NaoSuportado, m_codigo}; }
TRespostaEcf TElginImp::AbrirVinculado(const QString&, qint64, const QString&) {
  return {TResultadoEcf::NaoSuportado, m_codigo};
}
TRespostaEcf TElginImp::ImprimirVinculado(const QString&) { return {TResultadoEcf::NaoSuportado, m_codigo}; }
TRespostaEcf TElginImp::FecharVinculado() { return {TResultadoEcf::NaoSuportado, m_codigo}; }
TRespostaEcf TElginImp::ImprimirGerencial(const QString&) { return {TResultadoEcf::NaoSuportado, m_codigo}; }
TRespostaEcf TElginImp::FecharGerencial() { return {TResultadoEcf::NaoSuportado, m_codigo}; }
