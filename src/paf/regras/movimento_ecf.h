// The records of the movement-by-ECF file: R01 the printer and the program,
// R02 a day's Z reduction, R03 its partial totalisers, R04 a fiscal coupon,
// R05 a coupon item, R06 another document the printer issued, R07 a means
// of payment. Each builder takes the values read from the database and
// answers one line of its fixed width; `alterado` puts "?" in the fill of
// the ECF model field.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

struct TR01Movimento {
  QString Serie, MfAdicional, TipoEcf, MarcaEcf, ModeloEcf, VersaoSb;
  QDate DataSb;
  QString HoraSb;  // "HHmm" as the printer answers it
  QString NumeroSequencial, CnpjUsuario, IeUsuario, NomePaf, VersaoPaf, Md5Paf;
  QDate Inicio, Fim;
  bool TabelaZAlterada = false;    // a sint60a row failed its digest
  bool PeriodoAlterado = false;    // the period check of the tables failed
};
QString RegistroR01(const TR01Movimento& r);

// One sint60a row of a day.
struct TReducaoMovimento {
  QString Serie, MfAdicional, NumeroUsuario, ContadorZ, PrimeiroCupom, UltimoCupom;
  QDate DataMovimento, Emissao;
  QString EmissaoHora;  // "hh:mm" or "hh:mm:ss"
  double VendaBruta = 0, TotalizadorGeral = 0;
  QString DescIssqn;
  // The partial totalisers: ICMS by rate ("1700" -> amount), substitution,
  // exempt, not taxed, discounts and cancellations.
  QList<QPair<QString, double>> Aliquotas;
  double Substituicao = 0, Isento = 0, NaoIncidente = 0, Desconto = 0, Cancelamento = 0;
};
QString RegistroR02(const TReducaoMovimento& z, const QString& modelo, bool alterado);
// One R03 per partial totaliser of the day that is not zero, coded as the
// published table: "xxTnnnn" (the rate's place in the printer's rate
// table `aliquotasEcf`, "T", the rate), "F1", "I1", "N1", "DT", "Can-T".
QStringList RegistrosR03(const TReducaoMovimento& z, const QString& modelo, bool alterado,
                         const QStringList& aliquotasEcf);
// The code of an ICMS rate ("1700") among the printer's rates ("1700",
// "T1700", "S0500" ...); a rate not there gets the place after the last.
QString CodigoTotalizadorAliquota(const QString& aliquota, const QStringList& aliquotasEcf);

struct TCupomMovimento {
  QString Serie, MfAdicional, NumeroUsuario, Ccf, Coo;
  QDate Data;
  double Total = 0, Desconto = 0, Acrescimo = 0;
  bool Cancelado = false;
  QString Cliente, DocumentoCliente;
};
QString RegistroR04(const TCupomMovimento& c, const QString& modelo, bool alterado);

struct TItemMovimentoEcf {
  int Numero = 0;  // position in the coupon, from 1
  QString Codigo, Descricao, Unidade, Totalizador, IndicadorArredondamento, IndicadorProducao;
  double Quantidade = 0, Unitario = 0, Desconto = 0, Acrescimo = 0, Total = 0;
  bool Cancelado = false;
  double QuantidadeCancelada = 0, ValorCancelado = 0, AcrescimoCancelado = 0;
};
QString RegistroR05(const TCupomMovimento& c, const TItemMovimentoEcf& i, const QString& modelo, bool alterado,
                    int decimais);

struct TDocumentoMovimento {
  QString Serie, MfAdicional, NumeroUsuario, Coo, Gnf, Grg, Cdc, Ccf, Denominacao, FormaPagamento;
  QDate DataEmissao;
  QDateTime DataHoraEmissao;
  double Valor = 0;
};
QString RegistroR06(const TDocumentoMovimento& d, const QString& modelo, bool alterado);
QString RegistroR07(const TDocumentoMovimento& d, const QString& modelo, bool alterado);

// The file's name without ".txt": the model's national code, the last 14
// characters of the configured printer's serial, the day "ddMMyyyy".
QString NomeArquivoMovimento(const QString& codigoModelo, const QString& serieConfigurada, const QDate& dia);
