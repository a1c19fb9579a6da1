// Cash movements that are not sales on the fiscal printer, and the PAF copy
// of every payment received on a fiscal document.
#include <QApplication>
#include <QDateTime>
#include <QDialog>

#include "fiscal_printer/apoio_dia_fiscal.h"
#include "fiscal_printer/bematech/mp20/mp20_imp.h"
#include "fiscal_printer/bematech/yanco_imp.h"
#include "fiscal_printer/catalogo_ecf.h"
#include "fiscal_printer/daruma/daruma_imp.h"
#include "fiscal_printer/elgin/elgin_imp.h"
#include "fiscal_printer/elgin/elgin_termica_imp.h"
#include "fiscal_printer/epson/epson_imp.h"
#include "fiscal_printer/sweda/sweda_imp.h"
#include "fiscal_printer/schalter/schalter_imp.h"
#include "fiscal_printer/urano/urano_imp.h"
#include "fiscal_printer/urano/urano_termica_imp.h"
#include "fiscal_printer/apoio_cupom.h"
#include "fiscal_printer/cupom_fiscal.h"
#include "shared/rotinas_texto.h"
#include <QThread>
#include "fiscal_printer/caixa_paf.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/identidade_ecf.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"

namespace {

// The printer's counters of the last PAF cash row: read again before each
// row in the PAF edition, kept as they were otherwise.
struct {
  QString Coo, Ccf, Gnf, Grg, Cdc;
} g_contadores;

}  // namespace

// Gathers the row from the session's fields, the printer's counters and the three arguments, then
// hands it to InserirCaixaPaf. Without the main form there is no session to read, and nothing is
// recorded.
void TGrImpFiscal::LancarCaixaPaf(const QString& formaPagamento, const QString& denominacao, double valor) {
  TFormProceda* p = FormProceda;
  if (!p) return;
  // Both conditions must hold for the printer to be asked. Otherwise the row carries whatever
  // g_contadores already holds, which is empty text until a first reading.
  if (p->VersaoEspecial.Text == QLatin1String("PAF") &&
      IdentidadeEcf().ImpressoraFiscal != QLatin1String("Bematech - MP20-FI 2")) {
    g_contadores.Coo = RetornaInformacao(QStringLiteral("coo"));
    g_contadores.Ccf = RetornaInformacao(QStringLiteral("ccf"));
    g_contadores.Gnf = RetornaInformacao(QStringLiteral("gnf"));
    g_contadores.Grg = RetornaInformacao(QStringLiteral("grg"));
    g_contadores.Cdc = RetornaInformacao(QStringLiteral("cdc"));
  }
  TLinhaCaixaPaf l;
  l.Empresa = p->EmpresaPadrao.Text;
  // The issue date is the one displayed by the session and the next field is the clock's, so the
  // two can name different days. Text that does not fit dd/MM/yyyy gives an invalid QDate.
  l.DataEmissao = QDate::fromString(p->DataDisplay.Text, QStringLiteral("dd/MM/yyyy"));
  // RelogioComputador is an optional hook; the system clock stands in when it is not set.
  l.DataHoraEmissao = RelogioComputador ? RelogioComputador() : QDateTime::currentDateTime();
  l.FormaPagamento = formaPagamento;
  l.Valor = valor;
  l.Operador = p->ApelidoUsuario.Text;
  l.NumeroFabricacao = NumeroFabricacaoEcf.trimmed();
  l.Coo = g_contadores.Coo;
  l.Ccf = g_contadores.Ccf;
  l.Gnf = g_contadores.Gnf;
  l.Grg = g_contadores.Grg;
  l.Cdc = g_contadores.Cdc;
  l.Denominacao = denominacao;
  // The result is not read: a row that could not be inserted does not interrupt the payment being
  // recorded.
  InserirCaixaPaf(l);
}

using namespace ApoioDiaFiscal;

namespace {

// A refusal told: the message, the cursor back; the caller stops.
bool falhou(const QString& texto) {
  // The constant false at the end lets callers write `return falhou(...)`, or `feito ||
  // falhou(...)`, where the message appears only if the left side was false.
  erro(texto);
  cursorPadrao();
  return false;
}

// Adjacent literals are joined by the compiler, so the blank before a closing quote belongs to the
// name: "TH " and "FI" make "Bematech - MP4000 TH FI". Losing it would stop that model from
// matching.
const char* const kCaixaBematech =
    "Bematech - MP2000 TH FI,Bematech - MP25-FI 2,Bematech - MP3000 TH FI,Yanco 8000,Bematech - MP4000 TH "
    "FI,Bematech - MP2100 TH FI,Bematech - MP6000 TH FI";

// A non-fiscal code of the terminal's configuration (`padrao` when empty).
QString codigoNaoFiscal(const char* coluna, const char* padrao) {
  // `coluna` is joined into the SQL text as it stands, so it must be a column name fixed in the
  // code, never something typed.
  QString c;
  if (FormProceda) {
    try {
      TConsulta q(&FormProceda->VarnelLocal);
      q.SetSQL(QStringLiteral("select ") + QLatin1String(coluna) + QStringLiteral(" from configgrl limit 1"));
      q.Open();
      if (!q.Eof()) c = q.Fields(0).AsString().trimmed();
    } catch (const ErroBanco&) {
    }
  }
  return c.isEmpty() ? QLatin1String(padrao) : c;
}

// The digits of a value typed ("100,00"), filled with blanks to 20.
QString digitosCaixa(const QString& valor) { return RotinasTexto::SoNumeros(valor).leftJustified(20, QLatin1Char(' ')); }

// The Urano 1EFC's and the Schalter's supply or withdrawal: the port (no
// operation name), the document, the port released. False when the printer
// did not print it.
template <class Documento>
bool caixaComPorta(Documento documento) {
  if (GrImpFiscal) GrImpFiscal->InicializaPorta(QString());
  const bool feito = documento();
  // The port is released before the result is returned, whether the document was printed or not.
  if (GrImpFiscal) GrImpFiscal->FecharPorta();
  return feito;
}
bool caixaUrano1Efc(TUranoImp& u, const QString& finalidade, const QString& valor, bool suprimento) {
  // The lambda captures by reference, which holds because caixaComPorta runs it before returning
  // and does not keep it.
  return caixaComPorta([&] { return suprimento ? u.Suprimento(finalidade, valor) : u.Sangria(finalidade, valor); });
}
bool caixaSchalter(TSchalterImp& s, const QString& finalidade, const QString& valor, bool suprimento) {
  return caixaComPorta(
      [&] { return suprimento ? s.SuprimentoCaixa(finalidade, valor) : s.SangriaCaixa(finalidade, valor); });
}

}  // namespace

// Tries the drivers one after another, and the first branch that matches the configured printer
// decides the result. DriverDe gives null for a driver that is not the current one. A model that
// matches no branch falls to the end and returns true with nothing printed.
bool TGrImpFiscal::Sangria(const QString& valor, const QString& forma, const QString& finalidade) {
  const QString& m = modelo();
  if (TUranoImp* u = DriverDe<TUranoImp>()) return caixaUrano1Efc(*u, finalidade, valor, false);
  if (TSchalterImp* s = DriverDe<TSchalterImp>()) return caixaSchalter(*s, finalidade, valor, false);
  TYancoImp* yanco = YancoImp();
  // In this method `th` only selects the wording of the port message; in Suprimento it also
  // decides the payment form sent.
  const bool th = MembroDaLista(m, kCaixaBematech);
  if ((th || m == QLatin1String("Bematech - MP20-FI 2")) && yanco) {
    // A port that does not open is told and the caller goes on.
    if (!InicializaPorta(QStringLiteral("Tef")))
      return !falhou(th ? QStringLiteral(", Erro ao inicializar porta da impressora !!!")
                        : QStringLiteral(", Erro ao Inicializar Porta da Impressora !!!"));
    if (!yanco->Sangria(valor)) return falhou(QStringLiteral(", não foi possível imprimir a Sangria !!!"));
    return true;
  }
  if (TMp20Imp* mp20 = DriverDe<TMp20Imp>()) {
    // What the printer made of it is not looked at.
    mp20->Mp20Sangria(valor, forma);
    return true;
  }
  // Refused by name, before the Sweda driver is asked for anything.
  if (m == QLatin1String("Sweda IFS-7000 I")) {
    erro(QStringLiteral(", esta impressora não foi configurada para emitir sangria !!!"));
    return false;
  }
  // Needs both the Sweda driver and a model in the Sweda4 list. A Sweda outside the list skips
  // this branch and goes on to the tests below.
  if (TSwedaImp* sw = DriverDe<TSwedaImp>(); sw && MembroDaLista(m, ListasEcf::Sweda4)) {
    if (!InicializaPorta(QStringLiteral("Tef"))) falhou(QStringLiteral(", Erro ao Inicializar Porta da Impressora !!!"));
    if (!sw->SwedaSangria(valor)) return falhou(QStringLiteral(", não foi possível imprimir a Sangria !!!"));
    return true;
  }
  if (TDarumaImp* d = DriverDe<TDarumaImp>()) {
    // The driver tells its own failure.
    return d->Sangria(valor);
  }
  if (m == QLatin1String("Elgin ECF IF 500 1E")) {
    erro(QStringLiteral(", A impressora não está configurada com a forma de pagamento de Sangria !!!"));
    return true;
  }
  const QString naoImprimiu = QStringLiteral(", não foi possível imprimir a Sangria !!!");
  if (TEpsonTermicaImp* epson = DriverDe<TEpsonTermicaImp>()) {
    if (!InicializaPorta(QStringLiteral("Tef"))) return falhou(QStringLiteral(", erro ao Inicializar Porta da Impressora !!!"));
    // A typed "100,00" is sent as "10000" followed by fifteen blanks. The `||` shows the message
    // only when the driver returned false.
    return epson->Sangria(digitosCaixa(valor)) || falhou(naoImprimiu);
  }
  // The withdrawal code is read from configgrl at each call, with "01" when none is configured.
  if (TUranoTermicaImp* urano = DriverDe<TUranoTermicaImp>())
    return urano->Sangria(codigoNaoFiscal("codigosangria", "01"), valor, QStringLiteral("Operador"), QString()) ||
           falhou(naoImprimiu);
  if (TElginTermicaImp* elgin = DriverDe<TElginTermicaImp>()) return elgin->Sangria(valor) || falhou(naoImprimiu);
  return true;
}

// Same chain as Sangria, but in another order and with an amount check in several branches: there,
// zero or less returns true without touching the printer, so an empty supply does not hold up the
// caller. The Daruma, Urano 1EFC, Schalter, IF 500 and MP20 driver branches pass the amount on
// unchecked.
bool TGrImpFiscal::Suprimento(const QString& valor, const QString& forma, const QString& finalidade) {
  const QString& m = modelo();
  TYancoImp* yanco = YancoImp();
  const bool th = MembroDaLista(m, kCaixaBematech);
  if ((th || m == QLatin1String("Bematech - MP20-FI 2")) && yanco) {
    // Nothing is registered for a supply of nothing.
    if (RotinasNumero::TextoParaValor(valor) <= 0) return true;
    if (!InicializaPorta(QStringLiteral("Tef")))
      return falhou(QStringLiteral(", Erro ao Inicializar Porta da Impressora !!!"));
    // The MP20-FI 2 is always sent "Dinheiro"; only the models in kCaixaBematech receive the form
    // the caller chose.
    if (!yanco->Suprimento(valor, th ? forma : QStringLiteral("Dinheiro")))
      return falhou(QStringLiteral(", Não foi possível Fazer Suprimento, Erro ao Inicializar Porta da Impressora !!!"));
    return true;
  }
  if (TSwedaImp* sw = DriverDe<TSwedaImp>()) {
    if (RotinasNumero::TextoParaValor(valor) <= 0) return true;
    if (!InicializaPorta(QStringLiteral("Tef"))) falhou(QStringLiteral(", Erro ao Inicializar Porta da Impressora !!!"));
    if (!sw->SwedaSuprimento(valor, QStringLiteral("Dinheiro")))
      return falhou(QStringLiteral(", Não foi possível Fazer Suprimento, Erro ao Inicializar Porta da Impressora !!!"));
    return true;
  }
  if (TDarumaImp* d = DriverDe<TDarumaImp>()) {
    // Only the FS345 is checked before the supply, and a failed check ends the operation here.
    if (m == QLatin1String("Daruma FS345") && !VerificaImpressoraFiscal()) return false;
    return d->Suprimento(valor, forma);
  }
  // Worked out once for the branches below that skip an empty amount; the Bematech and Sweda
  // branches above make their own test.
  const bool comValor = RotinasNumero::TextoParaValor(valor) > 0;
  const QString naoFez = QStringLiteral(", Não foi possível Fazer Suprimento, Erro ao Inicializar Porta da Impressora !!!");
  if (TEpsonTermicaImp* epson = DriverDe<TEpsonTermicaImp>()) {
    if (!comValor) return true;
    return epson->Suprimento(digitosCaixa(valor)) ||
           falhou(QStringLiteral(", não foi possível Fazer suprimento, Erro ao Inicializar Porta da Impressora !!!"));
  }
  if (TUranoImp* u = DriverDe<TUranoImp>()) return caixaUrano1Efc(*u, finalidade, valor, true);
  if (TSchalterImp* s = DriverDe<TSchalterImp>()) return caixaSchalter(*s, finalidade, valor, true);
  if (TElginImp* if500 = DriverDe<TElginImp>()) {
    // The driver opens its own port and tells its own failure.
    if (!if500->AbrePortaElgin(IdentidadeEcf().PortaEcf)) return false;
    const bool feito = if500->Suprimento(TElginImp::PrimeiraVirgulaEmPonto(valor), finalidade);
    // The result is kept in `feito` so that the port is closed on success and on failure alike.
    if500->FechaPortaElgin();
    return feito;
  }
  if (TElginTermicaImp* elgin = DriverDe<TElginTermicaImp>()) {
    if (!comValor) return true;
    if (!InicializaPorta(QStringLiteral("Tef"))) return falhou(QStringLiteral(", Erro ao Inicializar Porta da Impressora !!!"));
    return elgin->Suprimento(valor, forma) || falhou(naoFez);
  }
  if (TUranoTermicaImp* urano = DriverDe<TUranoTermicaImp>()) {
    if (!comValor) return true;
    // Blocks the calling thread before the port is opened; a setting of zero or less means no
    // pause.
    if (EsperaUranoMs > 0) QThread::msleep(ulong(EsperaUranoMs));
    if (!InicializaPorta(QString())) return falhou(QStringLiteral(", Erro ao Inicializar Porta da Impressora !!!"));
    // The supply code comes from configgrl, or "00" when none is set, and `forma` is translated by
    // CodigoFormaPagamentoEcf before being sent.
    return urano->Suprimento(codigoNaoFiscal("codigosuprimento", "00"), valor, QStringLiteral("Operador"), QString(),
                             CodigoFormaPagamentoEcf(forma)) ||
           falhou(naoFez);
  }
  if (TMp20Imp* mp20 = DriverDe<TMp20Imp>()) {
    // Reached only when no earlier branch returned. Success falls through to the final `return
    // true`.
    if (!InicializaPorta(QStringLiteral("Entrada de Caixa")))
      return falhou(QStringLiteral(", Erro ao Inicializar Porta da Impressora !!!"));
    if (!mp20->Mp20Suprimento(valor, forma))
      return falhou(QStringLiteral(", Erro de Comunicação Física com a Impressora !!!"));
  }
  return true;
}

void TGrImpFiscal::SangriaImpClick() {
  // The panel stays on top: out of the report's way while it runs (hiding
  // it would end its modal show).
  const QPoint posicao = m_formulario ? m_formulario->pos() : QPoint();
  if (m_formulario) m_formulario->move(-10000, posicao.y());
  // The hook is tested before it is called, so an unset hook and a module that answers false lead
  // to the same message.
  const bool feito = Vizinhos().ChamarModulo && Vizinhos().ChamarModulo(QStringLiteral("TCaixaGeralRelatorio.executar"), {});
  if (!feito)
    erro(QStringLiteral(", o Relatório de Movimento de Caixa não está disponível neste terminal !!!"));
  // Put back after the report and after any message, whether or not the report ran.
  if (m_formulario) m_formulario->move(posicao);
}
