// What the stand-ins of the vendor libraries (BEMAFI32, Daruma32, CONVECF)
// share over the one emulated printer: the port they open, the buffers they
// fill, the amounts and dates they read, the reply files they write and the
// type-60 reports of the last reduction, each library with its own labels.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <initializer_list>

class TEcfEmulada;
struct TReducaoEcf;
struct TItemEcf;

namespace FachadaEcf {

// The port the libraries open (from their ini files on the real machine).
QString& PortaConfigurada();
// The library opens its port itself on the first call.
bool porta();
// Records a call of a library with its arguments: "<function>:<arg>|<arg>...".
void registrar(QStringList& destino, const char* funcao, std::initializer_list<const char*> argumentos);
// Fills the whole buffer: the text cut or blank-filled to its size.
void escrever(char* buffer, int tamanho, const QString& texto);
// A number zero-filled on the left to `largura` digits.
QString zeros(qint64 n, int largura);
// An amount "1234", "12,34" or "1.234,56" in centavos; -1 when it is not one.
qint64 valor(const char* texto);
// A date "dd/mm/yyyy", "ddmmyyyy" or "ddmmyy" (invalid when none of them).
QDate data(const char* texto);
// "#,##0.00" of centavos.
QString moeda(qint64 v);
// A report line: the label filled with points, ":" and the value from
// column 28 (from `coluna` when given).
QString linhaRelatorio(const QString& rotulo, const QString& valor, int coluna = 28);
// Writes Latin-1 lines ended by CR LF (folders made); false when it could not.
bool gravarLinhas(const QString& caminho, const QStringList& linhas);

// The item of a library's sale call: quantity "2", "1,500" or, of type "F"
// without a comma, thousandths ("1500"); unit price "12,34" or digits with
// `casas` decimals; the rate by its value ("1700", "T" implied), by its
// two-digit position among the programmed rates, or "FF", "II", "NN".
// False when the quantity, its type or the price is not one.
bool ItemVendido(const char* codigo, const char* descricao, const char* aliquota, const char* tipoQuantidade,
                 const char* quantidade, int casas, const char* valorUnitario, TItemEcf& item);

// The discount of a library's sale call put on its item: "$" (or an empty
// kind) an amount as `valor` reads it, "%" hundredths of a percent of the
// item's amount; an empty or zero text is none. False when it is not one.
bool DescontoDoItem(const char* tipo, const char* desconto, TItemEcf& item);

using TCodigoVendor = int (*)(bool ok);
// The payment form a library names by its text or by its number among the
// printer's forms (1 the first; 0 and below, as "-2", the first, cash).
QString FormaDoCodigo(const char* forma);
// Digits whose last `casas` digits are decimals, in centavos; -1 when the
// text is not all digits.
qint64 DigitosEmCentavos(const char* digitos, int casas);
// A payment that starts the closing itself when the coupon is still selling.
int PagamentoIniciandoFechamento(const QString& forma, qint64 valor, TCodigoVendor codigo);

// The commands every library gives the same way, each answered by the
// library's own `codigo` of the printer's outcome (-2 for a parameter that
// is not one): the start of the closing (discount "D" or increase "A",
// "$" amount or "%" hundredths of a percent), a payment, a withdrawal, a
// supply in a form, and the cancel of an item by its position.
int IniciarFechamento(const char* acrescimoDesconto, const char* tipo, const char* valor, TCodigoVendor codigo);
int Pagamento(const char* forma, const char* valor, TCodigoVendor codigo);
int Sangria(const char* valor, TCodigoVendor codigo);
int Suprimento(const char* valor, const char* forma, TCodigoVendor codigo);
int CancelarItem(const char* item, TCodigoVendor codigo);
// The receipt linked to a payment of the last coupon; without an amount it
// takes what the coupon paid in the form.
int AbrirVinculado(const char* forma, const char* valor, const char* coo, TCodigoVendor codigo);
// A text of the open linked receipt (CR dropped, the last line end too).
int UsarVinculado(const char* texto, TCodigoVendor codigo);
// A command without arguments, and a question the printer answers from its
// memory (1, or the failure's code).
int Comando(bool (TEcfEmulada::*comando)(), TCodigoVendor codigo);
int Consulta(const char* nome, TCodigoVendor codigo);
// The fiscal-memory reading between two dates or two reductions; no lines
// when the printer refused it.
QStringList Memoria(const char* inicio, const char* fim, bool porData);
// The printer's state asked (ACK 6, the status bytes with the open coupon);
// the status of the last command; the clock (ddmmyy, hhmmss); a text of
// the management report (opened when none is); the first coupon of the
// movement open and the last coupon (6 digits each).
int EstadoImpressora(int& ack, int& st1, int& st2, TCodigoVendor codigo);
int RetornoImpressora(int& ack, int& st1, int& st2);
int DataHoraImpressora(char* data, char* hora, TCodigoVendor codigo);
int RelatorioGerencial(const char* texto, TCodigoVendor codigo);
int CooDoDia(char* inicial, char* final, TCodigoVendor codigo);
// The code of the printer's outcome in the terms most libraries share: a
// failure forced on the call, 0 no answer, 1 done, `aliquota` for a rate
// not programmed, -2 a parameter of the wrong type, `recusa` otherwise.
int CodigoComum(bool ok, int aliquota, int recusa);

// How a library lays out its type-60 reports of the last reduction.
struct TEstiloTipo60 {
  const char* Reinicio;       // the restart counter's label
  int ColunaVendaBruta = 28;  // where the gross sale's value begins
  int ColunaCoo = 28;         // where the first and last COO begin
  int ColunaEquipamento = 28;  // where the equipment number begins (0: no such line)
};
// The analytic report (issue date, serial number, totals per rate, "I",
// "F", "N", "ISS", cancellations, discounts), the master report (grand
// total, gross sale, counters, first and last COO) and the summary map.
QStringList RelatorioAnalitico(const TEcfEmulada& e);
QStringList RelatorioMestre(const TEcfEmulada& e, const TEstiloTipo60& estilo);
QStringList RelatorioMapaResumo(const TEcfEmulada& e);

}  // namespace FachadaEcf
