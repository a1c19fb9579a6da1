// The Bematech driver's printing other than the coupon: the X reading and
// the Z reduction, the opening of the fiscal day and the pending Z, cash
// withdrawal and supply, the drawer, authentication, management reports, the
// Sintegra reports the printer keeps and the sales-support document (DAV).
#include "fiscal_printer/bematech/yanco_imp.h"
#include "fiscal_printer/catalogo_ecf.h"
#include "fiscal_printer/cupom_fiscal.h"
#include "fiscal_printer/emulador/bemafi32.h"
#include "platform/banco.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"

namespace {

using YancoInterno::latin1;

// "#,##0.00"
QString moeda(double v) { return RotinasNumero::TextoAgrupado(v, 2, 15); }
// Takes centavos: 123456 is divided by 100.0 to give 1234.56 before formatting, since an integer
// division would lose the cents. The argument must really be qint64 or double; a plain int literal
// would be ambiguous between the two overloads.
QString moeda(qint64 centavos) { return moeda(double(centavos) / 100.0); }

// The working date of the hub; the computer's date without a hub.
QDate dataDeTrabalho() {
  // Without a hub, or when its text does not parse as dd/MM/yyyy, the date is invalid and the
  // computer's date is returned, so callers can compare the result without a check.
  const QDate d =
      FormProceda ? QDate::fromString(FormProceda->DataDisplay.Text, QStringLiteral("dd/MM/yyyy")) : QDate();
  return d.isValid() ? d : QDate::currentDate();
}

// The MFD TH models open their management reports with a command of their own.
bool aberturaMfd(const QString& m) {
  // The comparison is on the whole configured name, case included; a model spelled in any other
  // way counts as one without the opening command.
  return m == QLatin1String("Bematech - MP2000 TH FI") || m == QLatin1String("Bematech - MP3000 TH FI") ||
         m == QLatin1String("Bematech - MP2100 TH FI") || m == QLatin1String("Bematech - MP4000 TH FI");
}

}  // namespace

// ---------------------------------------------------------------------------
// Readings and the fiscal day

TRespostaEcf TYancoImp::LeituraX() {
  // The code is kept in a local so that the user's message and the returned answer come from one
  // library call; calling again would ask for a second reading.
  const int codigo = Bematech_FI_LeituraX();
  RetornoYanco(codigo);
  return resposta(codigo);
}

TRespostaEcf TYancoImp::ReducaoZ() {
  // Without date and time the printer reduces by its own clock.
  const int codigo = Bematech_FI_ReducaoZ("", "");
  RetornoYanco(codigo);
  return resposta(codigo);
}

// Sends the same command as AbrirDiaFiscal but does not pass through RetornoYanco here; the caller
// gets the outcome as a value.
TRespostaEcf TYancoImp::AberturaDoDia() { return resposta(Bematech_FI_AberturaDoDia("", "")); }

bool TYancoImp::AbrirDiaFiscal() {
  const int codigo = Bematech_FI_AberturaDoDia("", "");
  return RetornoYanco(codigo);
}

QDate TYancoImp::dataBemaMovimentoZ() {
  // The library writes straight into this buffer, so it must already have its six characters. The
  // blanks do not parse as a date, so a buffer left untouched gives an invalid one.
  QByteArray d(6, ' ');
  RetornoBematech = Bematech_FI_DataMovimento(d.data());
  // ddmmyy; "000000" (or blanks) when no movement is open.
  const QDate data = QDate::fromString(QString::fromLatin1(d), QStringLiteral("ddMMyy"));
  // Qt reads a two-digit year as 19yy, hence the added century: "150324" parses as 15/03/1924 and
  // becomes 15/03/2024. A code other than 1 discards whatever the buffer holds.
  return RetornoBematech == 1 && data.isValid() ? data.addYears(100) : QDate();
}

bool TYancoImp::YancoZpendente() {
  // The date is read first because that call sets the RetornoBematech checked next. With a working
  // date of 15/03, a movement of 14/03 is pending and one of 15/03 is not; no open movement gives
  // false.
  const QDate movimento = dataBemaMovimentoZ();
  RetornoYanco(RetornoBematech);
  return movimento.isValid() && movimento < dataDeTrabalho();
}

// ---------------------------------------------------------------------------
// Cash, drawer and authentication

namespace {
// After a cash document: taken, and the printer answers its state.
bool aceitoEResponde(TYancoImp& y) {
  // Retorno_Impressora judges the last command, so it has to run before the state query below,
  // which is itself a new command.
  if (!y.Retorno_Impressora()) return false;
  int ack = 0, st1 = 0, st2 = 0;
  return Bematech_FI_VerificaEstadoImpressora(ack, st1, st2) != 0;
}
}  // namespace

bool TYancoImp::Sangria(const QString& valor) {
  // The library's own code is not used here; success is decided by aceitoEResponde. The Latin-1
  // temporary lives until the end of the full expression, so its pointer is valid for the whole
  // call.
  Bematech_FI_Sangria(latin1(valor).constData());
  return aceitoEResponde(*this);
}

bool TYancoImp::Suprimento(const QString& valor, const QString& forma) {
  Bematech_FI_Suprimento(latin1(valor).constData(), latin1(forma).constData());
  return aceitoEResponde(*this);
}

TRespostaEcf TYancoImp::RetiradaCaixa(qint64 valor) { return resposta(Bematech_FI_Sangria(latin1(moeda(valor)).constData())); }

TRespostaEcf TYancoImp::ReforcoCaixa(qint64 valor, const QString& forma) {
  return resposta(Bematech_FI_Suprimento(latin1(moeda(valor)).constData(), latin1(forma).constData()));
}

int TYancoImp::AbrirGaveta() { return Bematech_FI_AcionaGaveta(); }

TRespostaEcf TYancoImp::AcionarGaveta() { return resposta(Bematech_FI_AcionaGaveta()); }

bool TYancoImp::AutenticaDocumento() {
  const int codigo = Bematech_FI_Autenticacao();
  RetornoYanco(codigo);
  // A negative code ends here, after its message; with other codes the printer's own answer
  // decides the result.
  if (codigo < 0) return false;
  return Retorno_Impressora();
}

TRespostaEcf TYancoImp::Autenticar() { return resposta(Bematech_FI_Autenticacao()); }

// ---------------------------------------------------------------------------
// Linked receipts through the driver interface

TRespostaEcf TYancoImp::AbrirVinculado(const QString& forma, qint64 valor, const QString& coo) {
  const TRespostaEcf r = resposta(Bematech_FI_AbreComprovanteNaoFiscalVinculadoMFD(
      latin1(forma).constData(), latin1(moeda(valor)).constData(), latin1(coo).constData(), "", "", ""));
  // Set even when the opening was refused, as AbreComprovanteNaoFiscalVinculado does, so the flag
  // alone does not prove that a receipt is open.
  VinculadoAberto = true;
  return r;
}

TRespostaEcf TYancoImp::ImprimirVinculado(const QString& texto) { return resposta(UsaComprovanteNaoFiscalVinculado(texto)); }

TRespostaEcf TYancoImp::FecharVinculado() { return resposta(FechaComprovanteNaoFiscalVinculado()); }

void TYancoImp::EstornoNaoFiscalVinculado(const QString& cpf, const QString& nome, const QString& endereco) {
  RetornoBematech = Bematech_FI_EstornoNaoFiscalVinculadoMFD(latin1(cpf).constData(), latin1(nome).constData(),
                                                             latin1(endereco).constData());
}

// ---------------------------------------------------------------------------
// Management reports

void TYancoImp::AbreRelatorioGerencial() {
  // On the other models no command is sent and RetornoBematech keeps the code of an earlier call.
  if (aberturaMfd(m_modelo)) RetornoBematech = Bematech_FI_AbreRelatorioGerencialMFD("1");
  RelatorioGerencialAberto = true;
}

void TYancoImp::RelatorioGerencial(const QString& texto) {
  RetornoBematech = Bematech_FI_RelatorioGerencial(latin1(texto).constData());
  FechaRelatorioGerencial();
}

TRespostaEcf TYancoImp::ImprimirGerencial(const QString& texto) {
  // The line break is added here, so callers pass the text without a final one; RelatorioGerencial
  // sends its text unchanged.
  return resposta(Bematech_FI_RelatorioGerencial(latin1(texto + QStringLiteral("\r\n")).constData()));
}

TRespostaEcf TYancoImp::FecharGerencial() {
  // The closing returns nothing, so the answer is built from RetornoBematech, read after it.
  FechaRelatorioGerencial();
  return resposta(RetornoBematech);
}

void TYancoImp::RelatorioCompleto(const QStringList& memo) {
  RetornoBematech = Bematech_FI_AbreRelatorioGerencialMFD("1");
  // The number is read once the report has been opened and before its lines are sent. Every step
  // overwrites RetornoBematech, which ends with the code of the closing.
  LeCupomYanco();
  for (const QString& linha : memo)
    RetornoBematech = Bematech_FI_RelatorioGerencial(latin1(linha + QStringLiteral("\r\n")).constData());
  RetornoBematech = Bematech_FI_FechaRelatorioGerencial();
}

int TYancoImp::RelatorioTipo60Analitico() { return Bematech_FI_RelatorioTipo60Analitico(); }
int TYancoImp::RelatorioTipo60Mestre() { return Bematech_FI_RelatorioTipo60Mestre(); }
int TYancoImp::MapaResumoMFD() { return Bematech_FI_MapaResumoMFD(); }

// ---------------------------------------------------------------------------
// The sales-support document (DAV)

namespace {

QString digitos(const QString& t) {
  QString d;
  for (const QChar c : t)
    if (c.isDigit()) d += c;
  return d;
}

// One row of a lookup by a bound key on the network database.
QStringList linhaPorChave(const QString& sql, const QString& chave, int colunas) {
  QStringList valores;
  TConsulta q(&FormProceda->VarnelRede);
  q.SetSQL(sql);
  if (sql.contains(QLatin1String(":chave"))) q.ParamByName(QStringLiteral("chave")) = chave;
  q.Open();
  // The list has `colunas` entries even when no row is found, the absent ones empty, so callers
  // may index it without checking its size. FormProceda must not be null here.
  for (int i = 0; i < colunas; ++i) valores << (q.Eof() ? QString() : q.Fields(i).AsString().trimmed());
  return valores;
}

}  // namespace

bool TYancoImp::ImpressaoDavBematech(const QString& numero, const QString& sqlCabecalho, const QString& sqlItens) {
  if (!FormProceda) return false;
  TFormProceda& p = *FormProceda;
  try {
    TConsulta cabecalho(&p.VarnelRede), itens(&p.VarnelRede);
    cabecalho.SetSQL(sqlCabecalho);
    cabecalho.Open();
    itens.SetSQL(sqlItens);
    itens.Open();
    // Gives an empty text for a column the query lacks or when there is no current row, so the
    // caller's SQL may omit these columns.
    const auto campo = [](const TConsulta& q, const char* nome) {
      const auto f = q.FindField(QLatin1String(nome));
      return f && !q.Eof() ? f->AsString() : QString();
    };

    const QStringList emitente =
        p.MultiEmpresa.Text != QLatin1String("S")
            ? linhaPorChave(QStringLiteral("select razaosocial,cnpjempresa from configgeral limit 1"), QString(), 2)
            : linhaPorChave(QStringLiteral("select razaosocial,cnpj from empresa where Descricao=:chave limit 1"),
                            p.EmpresaPadrao.Text, 2);
    const QString cliente = campo(cabecalho, "cliente");
    const QStringList documentos =
        linhaPorChave(QStringLiteral("select cpf,cgc from cliente where fantasia=:chave limit 1"), cliente, 2);
    // The CPF is preferred and the CNPJ taken only when the CPF has no digits; punctuation is
    // dropped, and with neither the document is empty.
    const QString documento = digitos(documentos[0]).isEmpty() ? digitos(documentos[1]) : digitos(documentos[0]);
    // Leading zeros and other characters go: "000123" becomes "123", and a number without digits
    // becomes "0". The `numero` argument is sent separately, unchanged.
    const QString dav = QString::number(digitos(campo(cabecalho, "numero")).toLongLong());
    const QString indice = QString::number(Bematech_FI_NomeiaRelatorioDocumentoAuxiliarDeVenda());

    RetornoYanco(Bematech_FI_AbreDocumentoAuxiliarVenda(
        latin1(indice).constData(), latin1(numero).constData(), latin1(dav).constData(),
        latin1(emitente[0].left(30).trimmed()).constData(), latin1(emitente[1]).constData(),
        latin1(cliente.left(30).trimmed()).constData(), latin1(documento).constData()));
    for (; !itens.Eof(); itens.Next()) {
      const auto valor = [&](const char* nome) { return moeda(itens.FieldByName(QLatin1String(nome)).AsFloat()); };
      RetornoBematech = Bematech_FI_UsaDocumentoAuxiliarVenda(
          latin1(campo(itens, "descricao").left(20).trimmed()).constData(), latin1(valor("precovenda")).constData(),
          latin1(valor("total")).constData());
    }
    // The total comes from the header query, not from adding up the items; an empty header gives
    // zero.
    const QString total = moeda(cabecalho.Eof() ? 0.0 : cabecalho.FieldByName(QStringLiteral("total")).AsFloat());
    RetornoBematech = Bematech_FI_FechaDocumentoAuxiliarVenda(latin1(total).constData());
  } catch (const ErroBanco& e) {
    // Database errors are logged and end in false, so ErroBanco does not reach the caller.
    p.RegistraLog(QStringLiteral("Impressão DAV"), e.Mensagem);
    return false;
  }
  return Retorno_Impressora();
}
