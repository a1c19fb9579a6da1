/*
 * Carries the driver's commands to the BEMAFI32 library: port, identity, clock, status, simple
 * coupon documents, fiscal memory, payment forms and file signing. Texts come back in blank-filled
 * buffers that the methods trim or cut at fixed positions, and printer calls leave their code in
 * the shared RetornoBematech, where 1 is tested as success. Methods of the common interface turn
 * that code into a TRespostaEcf through resposta, while others hand back the raw code or a plain
 * yes or no. FechamentoEmCurso reads how far a closing went, which lets FecharCupom resume it.
 */
#include "fiscal_printer/bematech/yanco_imp.h"

#include <QThread>

#include "fiscal_printer/catalogo_ecf.h"
#include "fiscal_printer/emulador/bemafi32.h"
#include "fiscal_printer/emulador/sign_bema.h"
#include "fiscal_printer/identidade_ecf.h"
#include "shared/proceda.h"

// One variable serves the whole driver, so the next call overwrites it. Code that needs a result
// later must copy it first, as ImprimaItem does with the code of the sale.
int RetornoBematech = 0;

namespace {

// A buffer of blanks of the library's size.
QByteArray brancos(int tamanho) { return QByteArray(tamanho, ' '); }

QString texto(const QByteArray& b) { return QString::fromLatin1(b); }

using YancoInterno::latin1;

// Cents are sent as bare digits without a separator: 12.50 arrives as 1250 and leaves as "1250".
QString valorDigitos(qint64 centavos) { return QString::number(centavos); }

}  // namespace

// Only tells the library which port to use and opens nothing. With no port configured the library
// keeps its own setting.
TYancoImp::TYancoImp(QString modelo) : m_modelo(std::move(modelo)) {
  if (!IdentidadeEcf().PortaEcf.isEmpty()) Bemafi32DefinirPorta(IdentidadeEcf().PortaEcf);
}

// Stores the code as well as translating it, so routines that read RetornoBematech afterwards see
// the same result.
TRespostaEcf TYancoImp::resposta(int codigo) {
  RetornoBematech = codigo;
  return RespostaDoCodigo(codigo);
}

TRespostaEcf TYancoImp::AbrePorta(const QString& porta) {
  // The port must be set first, because the opening call takes no port argument.
  Bemafi32DefinirPorta(porta);
  return resposta(Bematech_FI_AbrePortaSerial());
}

void TYancoImp::FechaPorta() { RetornoBematech = Bematech_FI_FechaPortaSerial(); }

QString TYancoImp::PegaNumeroSerie() {
  // Belonging to the Th6 list decides for the MFD call even if the model is also named in curto;
  // the Yanco 8000 is excepted and keeps the short call.
  const bool mfd = MembroDaLista(m_modelo, ListasEcf::BematechTh6) && m_modelo != QLatin1String("Yanco 8000");
  const bool curto = m_modelo == QLatin1String("Bematech - MP20-FI") ||
                     m_modelo == QLatin1String("Bematech - MP20-FI 2") || m_modelo == QLatin1String("Yanco 8000");
  QByteArray b;
  int codigo = 0;
  if (curto && !mfd) {
    b = brancos(15);
    codigo = Bematech_FI_NumeroSerie(b.data());
  } else {
    b = brancos(20);
    codigo = Bematech_FI_NumeroSerieMFD(b.data());
  }
  RetornoBematech = codigo;
  // A failed call gives an empty text, not the blanks left in the buffer.
  return codigo == 1 ? texto(b).trimmed() : QString();
}

// Answers one item of printer data by its key, in any letter case. Each branch makes the call for
// its key and cuts the answer; the common end clears the value if the call failed.
QString TYancoImp::BematechRetornaInformacao(const QString& chaveOriginal) {
  const QString chave = chaveOriginal.toLower();
  RetornoBematech = Bematech_FI_HabilitaDesabilitaRetornoEstendidoMFD("1");
  QString valor;
  // Covers the calls that fill a single buffer. The size must be at least what the library writes
  // for that function, since the library is not told how large the buffer is.
  const auto um = [&](int tamanho, int (*f)(char*)) {
    QByteArray b = brancos(tamanho);
    RetornoBematech = f(b.data());
    return texto(b);
  };
  if (chave == QLatin1String("numerousuario")) {
    // The last two of four digits are used: "0012" gives "12".
    valor = um(4, Bematech_FI_NumeroCaixa).mid(2, 2);
  } else if (chave == QLatin1String("ccf")) {
    valor = um(6, Bematech_FI_ContadorCupomFiscalMFD);
  } else if (chave == QLatin1String("numeroserie") || chave == QLatin1String("numfab")) {
    valor = um(20, Bematech_FI_NumeroSerieMFD);
  } else if (chave == QLatin1String("marcaecf") || chave == QLatin1String("modeloecf") ||
             chave == QLatin1String("tipoecf")) {
    // One call fills all three texts, so the three keys share it and choose their buffer
    // afterwards.
    QByteArray marca = brancos(15), modelo = brancos(20), tipo = brancos(7);
    RetornoBematech = Bematech_FI_MarcaModeloTipoImpressoraMFD(marca.data(), modelo.data(), tipo.data());
    valor = texto(chave == QLatin1String("marcaecf") ? marca : chave == QLatin1String("modeloecf") ? modelo : tipo);
  } else if (chave == QLatin1String("mfadicional") || chave == QLatin1String("horasb") ||
             chave == QLatin1String("datasb")) {
    QByteArray usuario = brancos(20), sb = brancos(20), mf = brancos(1);
    // The second buffer is cut as "dd/mm/yyyy hh:mm:ss": from "05/03/2027 14:25:36", "datasb"
    // gives "05032027" and "horasb" gives "142536".
    RetornoBematech = Bematech_FI_DataHoraGravacaoUsuarioSWBasicoMFAdicional(usuario.data(), sb.data(), mf.data());
    const QString s = texto(sb);
    if (chave == QLatin1String("mfadicional"))
      valor = texto(mf);
    else if (chave == QLatin1String("horasb"))
      valor = s.mid(11, 2) + s.mid(14, 2) + s.mid(17, 2);
    else
      valor = s.mid(0, 2) + s.mid(3, 2) + s.mid(6, 4);
  } else if (chave == QLatin1String("cnpjusuario")) {
    valor = um(20, Bematech_FI_CNPJMFD);
  } else if (chave == QLatin1String("ieusuario")) {
    valor = um(20, Bematech_FI_InscricaoEstadualMFD);
  } else if (chave == QLatin1String("versaosb")) {
    valor = um(4, Bematech_FI_VersaoFirmware);
  } else if (chave == QLatin1String("gt")) {
    QByteArray b = brancos(20);
    RetornoBematech = Bematech_FI_GrandeTotal(b.data());
    valor = texto(b).left(18);
  } else if (chave == QLatin1String("crz")) {
    // The text is trimmed before the cut, so positions 8 to 11 count from its first character that
    // is not blank.
    const QString dados = um(1278, Bematech_FI_DadosUltimaReducaoMFD).trimmed();
    valor = dados.mid(8, 4);
  } else if (chave == QLatin1String("cro")) {
    // Not among the library's identity keys, but the layer reads it for the
    // printer register and the grand-total recomposition.
    valor = um(4, Bematech_FI_NumeroIntervencoes);
  } else if (chave == QLatin1String("cer")) {
    valor = um(660, Bematech_FI_VerificaRelatorioGerencialMFD);
  } else if (chave == QLatin1String("coo")) {
    valor = um(6, Bematech_FI_NumeroCupom);
  } else if (chave == QLatin1String("cdc")) {
    valor = um(4, Bematech_FI_ContadorComprovantesCreditoMFD).trimmed();
  } else if (chave == QLatin1String("gnf")) {
    valor = um(6, Bematech_FI_NumeroOperacoesNaoFiscais).trimmed();
  } else {
    // An unknown key leaves here, with RetornoBematech still holding the code of the
    // extended-return call above.
    return QString();
  }
  // A failed call answers nothing, not the blanks of its buffer.
  if (RetornoBematech != 1) valor.clear();
  // Runs after the value has been settled, because it replaces the code: afterwards
  // RetornoBematech speaks of the status question, not of the data call.
  if (RetornoBematech == 1) {
    int ack = 0, st1 = 0, st2 = 0, st3 = 0;
    RetornoBematech = Bematech_FI_RetornoImpressoraMFD(ack, st1, st2, st3);
  }
  return valor;
}

// Filters and renames keys before BematechRetornaInformacao. Four of them are answered only for
// models on the Th5 list and come back empty for the others, without a call to the printer.
QString TYancoImp::RetornaInformacao(const QString& chaveOriginal) {
  const QString chave = chaveOriginal.toLower();
  const bool th5 = MembroDaLista(m_modelo, ListasEcf::BematechTh5Informacao);
  if (chave == QLatin1String("versaosb") || chave == QLatin1String("cnpjusuario") ||
      chave == QLatin1String("ieusuario") || chave == QLatin1String("gt"))
    return th5 ? BematechRetornaInformacao(chave) : QString();
  if (chave == QLatin1String("coofinal")) return BematechRetornaInformacao(QStringLiteral("coo")).left(6);
  // The coupon's counter as the sale recording asks it.
  if (chave == QLatin1String("ccf_cvc_cbp")) return BematechRetornaInformacao(QStringLiteral("ccf"));
  // "cer" keeps just the first 4 characters of its 660-character report; the other two keep up to
  // 20.
  if (chave == QLatin1String("modeloecf") || chave == QLatin1String("numfab") || chave == QLatin1String("cer"))
    return BematechRetornaInformacao(chave).left(chave == QLatin1String("cer") ? 4 : 20);
  return BematechRetornaInformacao(chave);
}

// Shared by both DataHora versions, one returning text and one a QDateTime. The buffers are
// refilled with blanks here, so old contents never survive a failed call.
bool TYancoImp::lerDataHora(QByteArray& data, QByteArray& hora) {
  data = brancos(6);
  hora = brancos(6);
  RetornoBematech = Bematech_FI_DataHoraImpressora(data.data(), hora.data());
  return RetornoBematech == 1;
}

QDateTime TYancoImp::DataHora() {
  QByteArray d, h;
  // An invalid QDateTime is the sign of a failed read; callers should test it with isValid.
  if (!lerDataHora(d, h)) return {};
  return DataHoraDosBuffers(d, h);
}

TStatusEcf TYancoImp::Status() {
  int ack = 0, st1 = 0, st2 = 0;
  // The state asked of the printer, not the status of the last command.
  RetornoBematech = Bematech_FI_VerificaEstadoImpressora(ack, st1, st2);
  return StatusDosBytes(RetornoBematech, ack, st1, st2);
}

bool TYancoImp::VerificaImpressoraLigada() {
  RetornoBematech = Bematech_FI_VerificaImpressoraLigada();
  return RetornoBematech == 1;
}

// The extended status packs several states in one number, and the methods here each test their own
// bit: 1, 2 and 8, with 16 and 32 in FechamentoEmCurso. False also covers a call that failed.
bool TYancoImp::retornocupomnaofiscalaberto() {
  int estado = 0;
  RetornoBematech = Bematech_FI_StatusEstendidoMFD(estado);
  return RetornoBematech == 1 && (estado & 1);
}

bool TYancoImp::retornarfinalpapel() { return Status().FimDePapel; }

int TYancoImp::VerificaStatusComprovanteNaoFiscalVinculado() {
  int estado = 0;
  RetornoBematech = Bematech_FI_StatusEstendidoMFD(estado);
  // The && binds before the ?:, so 1 needs both a successful call and bit 2.
  return RetornoBematech == 1 && (estado & 2) ? 1 : 0;
}

bool TYancoImp::ReducaoZPendente() {
  int estado = 0;
  RetornoBematech = Bematech_FI_StatusEstendidoMFD(estado);
  return RetornoBematech == 1 && (estado & 8);
}

// Despite the name, 1 means that the printer answers without error and 0 covers both an error and
// no answer.
int TYancoImp::RetornaErroExtendido() {
  const TStatusEcf s = Status();
  return s.Responde && !s.Erro ? 1 : 0;
}

// ---------------------------------------------------------------------------
// Documents

TRespostaEcf TYancoImp::AbrirCupom(const QString& documentoConsumidor) {
  // Sends only the opening. The coupon number, the customer lookup and the clearing of remembered
  // rates belong to the overload with two texts.
  return resposta(Bematech_FI_AbreCupom(latin1(documentoConsumidor).constData()));
}

TRespostaEcf TYancoImp::VenderItem(const QString& codigo, const QString& descricao, const QString& aliquota,
                                   qint64 quantidade, qint64 unitario, qint64 desconto) {
  // The quantity comes in thousandths. 2000 is whole and goes as "2" with type "I"; 1500 goes as
  // "1,500" and 250 as "0,250" with type "F".
  const bool inteira = quantidade % 1000 == 0;
  const QString qtde = inteira ? QString::number(quantidade / 1000)
                               : QStringLiteral("%1,%2").arg(quantidade / 1000).arg(quantidade % 1000, 3, 10,
                                                                                     QLatin1Char('0'));
  return resposta(Bematech_FI_VendeItem(latin1(codigo.left(13)).constData(), latin1(descricao.left(29)).constData(),
                                        latin1(aliquota).constData(), inteira ? "I" : "F",
                                        latin1(qtde).constData(), 2, latin1(valorDigitos(unitario)).constData(),
                                        "$", latin1(valorDigitos(desconto)).constData()));
}

// Closes with a zero discount and a single payment. Each step needs the one before, so the first
// failure is returned and the coupon stays at that stage on the printer.
TRespostaEcf TYancoImp::FecharCupom(const QString& forma, qint64 valorPago, const QString& rodape) {
  TRespostaEcf r = resposta(Bematech_FI_IniciaFechamentoCupom("D", "$", "0000"));
  if (!r.Ok()) return r;
  r = resposta(Bematech_FI_EfetuaFormaPagamento(latin1(forma).constData(), latin1(valorDigitos(valorPago)).constData()));
  if (!r.Ok()) return r;
  return resposta(Bematech_FI_TerminaFechamentoCupom(latin1(rodape).constData()));
}

TRespostaEcf TYancoImp::CancelarCupom() { return resposta(Bematech_FI_CancelaCupom()); }

// ---------------------------------------------------------------------------
// Fiscal memory

int TYancoImp::MemoriaFiscalImpData(const QString& inicio, const QString& fim, const QString& tipo) {
  RetornoBematech = Bematech_FI_LeituraMemoriaFiscalDataMFD(latin1(inicio).constData(), latin1(fim).constData(),
                                                            latin1(tipo).constData());
  return RetornoBematech;
}

int TYancoImp::MemoriaFiscalImpRedu(const QString& inicio, const QString& fim, const QString& tipo) {
  RetornoBematech = Bematech_FI_LeituraMemoriaFiscalReducaoMFD(latin1(inicio).constData(), latin1(fim).constData(),
                                                               latin1(tipo).constData());
  return RetornoBematech;
}

void TYancoImp::MemoriaFiscalSerial(const QString& inicio, const QString& fim, const QString& tipo) {
  // Shows a failure to the user through RetornoYanco, whereas the version by date only leaves the
  // code in RetornoBematech.
  RetornoYanco(MemoriaFiscalArqRedu(inicio, fim, tipo));
}

int TYancoImp::MemoriaFiscalArqRedu(const QString& inicio, const QString& fim, const QString& tipo) {
  RetornoBematech = Bematech_FI_LeituraMemoriaFiscalSerialReducaoMFD(
      latin1(inicio).constData(), latin1(fim).constData(), latin1(tipo).constData());
  return RetornoBematech;
}

void TYancoImp::MemoriaFiscalSerialData(const QString& inicio, const QString& fim, const QString& tipo) {
  RetornoBematech = Bematech_FI_LeituraMemoriaFiscalSerialDataMFD(latin1(inicio).constData(),
                                                                  latin1(fim).constData(), latin1(tipo).constData());
}

TRespostaEcf TYancoImp::MemoriaFiscalData(const QString& inicio, const QString& fim, const QString& tipo,
                                          bool emArquivo) {
  if (emArquivo) {
    MemoriaFiscalSerialData(inicio, fim, tipo);
    // MemoriaFiscalSerialData returns nothing, so its result has to be picked up from
    // RetornoBematech right after the call.
    return resposta(RetornoBematech);
  }
  return resposta(MemoriaFiscalImpData(inicio, fim, tipo));
}

TRespostaEcf TYancoImp::MemoriaFiscalReducao(const QString& inicio, const QString& fim, const QString& tipo,
                                             bool emArquivo) {
  return resposta(emArquivo ? MemoriaFiscalArqRedu(inicio, fim, tipo) : MemoriaFiscalImpRedu(inicio, fim, tipo));
}

QString TYancoImp::RetornaAliquotaImpressora() {
  QByteArray b = brancos(79);
  RetornoBematech = Bematech_FI_RetornoAliquotas(b.data());
  // The text is returned uncut even after a failure, so callers need RetornoBematech to tell an
  // answer from blanks.
  return texto(b);
}

QStringList TYancoImp::RetornaFormasPagamentoImpressora() {
  // Room for 52 forms of 58 characters: 52 * 58 = 3016.
  QByteArray b = brancos(3016);
  RetornoBematech = Bematech_FI_VerificaFormasPagamento(b.data());
  QStringList formas;
  if (RetornoBematech != 1) return formas;
  // 58 characters a form, its name in the first 16.
  for (int i = 0; i + 16 <= b.size(); i += 58) {
    const QString nome = texto(b.mid(i, 16)).trimmed();
    if (!nome.isEmpty()) formas << nome;
  }
  return formas;
}

bool TYancoImp::ProgramarModoTotal(bool truncar) {
  QByteArray flag = brancos(1);
  // When the printer already works in the wanted mode nothing is programmed and RetornoBematech is
  // left as it was. If the question fails, the mode is programmed anyway.
  if (Bematech_FI_VerificaTruncamento(flag.data()) == 1 && (flag == "1") == truncar) return true;
  RetornoBematech = truncar ? Bematech_FI_ProgramaTruncamento() : Bematech_FI_ProgramaArredondamento();
  return RetornoBematech == 1;
}

// Sends just the footer, so the coupon must already be totalised and paid.
bool TYancoImp::TerminarFechamento(const QString& rodape) {
  RetornoBematech = Bematech_FI_TerminaFechamentoCupom(latin1(rodape).constData());
  return RetornoBematech == 1;
}

TFechamentoEmCurso TYancoImp::FechamentoEmCurso() {
  TFechamentoEmCurso f;
  int estado = 0;
  RetornoBematech = Bematech_FI_StatusEstendidoMFD(estado);
  if (RetornoBematech != 1) return f;
  f.Totalizado = estado & 16;
  f.Pago = estado & 32;
  // The list of forms is read only during a closing; otherwise its amounts are of no use to the
  // caller.
  if (!f.EmCurso()) return f;
  QByteArray b = brancos(3016);
  RetornoBematech = Bematech_FI_VerificaFormasPagamento(b.data());
  // The stage is still reported if the list cannot be read, with Recebido left empty.
  if (RetornoBematech != 1) return f;
  // 58 characters a form: its name (16), the day's amount (20), the
  // coupon's (20).
  for (int i = 0; i + 56 <= b.size(); i += 58) {
    const QString nome = texto(b.mid(i, 16)).trimmed();
    // The coupon's amount starts at 16 + 20 = 36 within the record and is in cents: a field ending
    // in 5000 after zeros means 50.00. Blank or zero amounts are not listed.
    const qint64 centavos = texto(b.mid(i + 36, 20)).trimmed().toLongLong();
    if (!nome.isEmpty() && centavos > 0) f.Recebido << qMakePair(nome, centavos);
  }
  return f;
}

// ---------------------------------------------------------------------------
// Signing

int TYancoImp::AssinarEADArq(const QString& arquivo) {
  const TConfiguracaoEcf& c = ConfiguracaoEcf();
  // The signature text is received here and dropped on return; only the code goes back to the
  // caller.
  QByteArray ead = brancos(256);
  return generateEAD(arquivo.toLocal8Bit().constData(), latin1(c.ChaveEadPublica).constData(),
                     latin1(c.ChaveEadPrivada).constData(), ead.data(), 1);
}

// The signing code does not pass through RetornoBematech or RespostaDoCodigo: 1 is Ok and any
// other value is reported as an invalid parameter, with the original number in Codigo.
TRespostaEcf TYancoImp::AssinarArquivo(const QString& caminho) {
  const int r = AssinarEADArq(caminho);
  TRespostaEcf resposta;
  resposta.Codigo = r;
  resposta.Resultado = r == 1 ? TResultadoEcf::Ok : TResultadoEcf::ParametroInvalido;
  return resposta;
}
