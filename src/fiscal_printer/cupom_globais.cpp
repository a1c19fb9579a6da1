/*
 * Gives the coupon's shared values and hooks their single storage and starting values, and builds
 * the marker path and fixed-width footer text.
 */
#include <QDate>
#include <QDir>
#include <QFile>

#include "fiscal_printer/cupom_fiscal.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"

double ValorTroca = 0, TotalVenda = 0;
QString ObservacaoCupomFiscal, LinhaMinasLegal, LinhaMd5Cupom;
QString NumeroPreVendaCapturada, NumeroDavCapturado, NumeroOrcamentoCapturado;
QString NumeroCupomFiscal;
bool usecodigofabricante = false;
QString ParametroPortaFiscal;
int EsperaItemCupomMs = 500;
int EsperaDataHoraMs = 900;
int EsperaUranoMs = 1000;
std::function<void(const QString&)> PedirDocumentoConsumidor;
std::function<void(int)> VerificarCancelamentoTef;

// The object is built at the first call and shared by reference, so a module can set its functions
// whatever the start-up order.
TCartaoTefCupom& CartaoTefCupom() {
  static TCartaoTefCupom servicos;
  return servicos;
}

TRotinasEstornoVenda& RotinasEstornoVenda() {
  static TRotinasEstornoVenda rotinas;
  return rotinas;
}

QString ArquivoMarcaCupom() {
  const QString pasta = FormProceda ? FormProceda->PastaPrograma() : QDir::currentPath();
  return QDir(pasta).filePath(QStringLiteral("txt/cupom.txt"));
}

bool CupomMarcadoAberto() { return QFile::exists(ArquivoMarcaCupom()); }

QString LinhaColunas(const QString& texto, int largura) { return texto.left(largura).leftJustified(largura, QLatin1Char(' ')); }

// With a CNPJ of up to 14 digits the fixed part takes 12 + 14 + 1 + 8 + 1 = 36 columns, which
// leaves 12 of the 48 for the total.
QString MontarLinhaMinasLegal(const QString& cnpj, const QDate& data, double total) {
  return LinhaColunas(QStringLiteral("Minas Legal:") + RotinasTexto::SoNumeros(cnpj).leftJustified(14, QLatin1Char(' ')) +
                      QLatin1Char(' ') + data.toString(QStringLiteral("ddMMyyyy")) + QLatin1Char(' ') +
                      RotinasNumero::TextoAgrupado(total, 2, 15));
}
