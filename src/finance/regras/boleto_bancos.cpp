// The ten bank classes: each bank's name and logo, its nosso-número digit,
// the 25-position free field of its barcode and the printed forms of its
// boleto fields.

#include "finance/regras/boleto.h"
#include "finance/regras/boleto_cnab400_real.h"
#include "finance/regras/boleto_cnab_001.h"
#include "finance/regras/boleto_cnab_104.h"
#include "finance/regras/boleto_cnab_237.h"
#include "finance/regras/boleto_cnab_341.h"
#include "finance/regras/boleto_cnab_409.h"
#include "finance/regras/boleto_codigo.h"

namespace {

// The title's account and assignor fields the rules read.
struct CamposContaBoleto {
  // The texts are copied as typed, neither trimmed nor padded; the rules below fit them to their
  // own widths, so a length tested on them, as with `Conv`, counts every character.
  QString Ag, DAg, Cc, DCc, Conv, Cod, DCod;
  explicit CamposContaBoleto(const TRLBTitulo& t)
      : Ag(t.Cedente.ContaBancaria.CodigoAgencia),
        DAg(t.Cedente.ContaBancaria.DigitoAgencia),
        Cc(t.Cedente.ContaBancaria.NumeroConta),
        DCc(t.Cedente.ContaBancaria.DigitoConta),
        Conv(t.Cedente.ContaBancaria.Convenio),
        Cod(t.Cedente.CodigoCedente),
        DCod(t.Cedente.DigitoCodigoCedente) {}
};

// A whole number read from digits only (64 bits).
qint64 inteiroBoleto(const QString& digitos) {
  // The digits are checked one by one because `toLongLong` alone would take a sign or surrounding
  // blanks. An empty text is refused, and so is a value beyond 64 bits, since `ok` comes back
  // false.
  bool ok = !digitos.isEmpty();
  for (QChar c : digitos) ok = ok && c.unicode() >= '0' && c.unicode() <= '9';
  const qint64 r = ok ? digitos.toLongLong(&ok) : 0;
  if (!ok) throw ErroConversaoBoleto(digitos);
  return r;
}

// Document kind abbreviations: table A (001, 104, 453) leaves any other kind
// empty, table B (356, 033) prints it "DM".
QString especieBoleto(TEspecieDocumento especie, bool tabelaB) {
  switch (especie) {
    case edApoliceSeguro: return QStringLiteral("AP");
    case edCheque: return QStringLiteral("CH");
    case edDuplicataMercantil: return QStringLiteral("DM");
    case edDuplicataMercantialIndicacao: return QStringLiteral("DMI");
    case edDuplicataRural: return QStringLiteral("DR");
    case edDuplicataServico: return QStringLiteral("DS");
    case edDuplicataServicoIndicacao: return QStringLiteral("DSI");
    case edFatura: return QStringLiteral("FAT");
    case edLetraCambio: return QStringLiteral("LC");
    case edMensalidadeEscolar: return QStringLiteral("ME");
    case edNotaCreditoComercial: return QStringLiteral("NCC");
    case edNotaCreditoExportacao: return QStringLiteral("NCE");
    case edNotaCreditoIndustrial: return QStringLiteral("NCI");
    case edNotaCreditoRural: return QStringLiteral("NCR");
    case edNotaDebito: return QStringLiteral("ND");
    case edNotaPromissoria: return QStringLiteral("NP");
    case edNotaPromissoriaRural: return QStringLiteral("NPR");
    case edNotaSeguro: return QStringLiteral("NS");
    case edParcelaConsorcio: return QStringLiteral("PC");
    case edRecibo: return QStringLiteral("RC");
    case edTriplicataMercantil: return QStringLiteral("TM");
    case edTriplicataServico: return QStringLiteral("TS");
    default: return tabelaB ? QStringLiteral("DM") : QString();
  }
}

// The operations of a bank that writes and reads CNAB files.
bool operacaoArquivoBoleto(const QString& operacao) {
  return operacao == QLatin1String("GerarRemessa") || operacao == QLatin1String("LerRetorno");
}

// A bank's name and logo index.
class BancoBoletoBase : public TRLBancoClasse {
public:
  // The source literals are UTF-8 and "Banco Itaú S.A." has an accent, so reading them as Latin-1
  // would garble the name.
  BancoBoletoBase(const char* nome, int imagem) : m_nome(QString::fromUtf8(nome)), m_imagem(imagem) {}
  QString GetNomeBanco() const override { return m_nome; }
  int GetImagem() const override { return m_imagem; }

private:
  QString m_nome;
  int m_imagem;
};

// Banco do Brasil and Banco Rural share their rules; Rural's digit is the
// one the issue screen stores with the assignor.
class TRLBanco001 : public BancoBoletoBase {
public:
  TRLBanco001() : BancoBoletoBase("BANCO DO BRASIL", 0) {}
  bool Publica(const QString& operacao) const override {
    // `ClasseBanco` asks this before handing out the class, so without the two file operations
    // here the overrides below would be refused, though they exist.
    return operacaoArquivoBoleto(operacao) || BancoBoletoBase::Publica(operacao);
  }
  bool GerarRemessa(TRLBRemessa& remessa, QStringList& linhas) const override {
    // `arquivoCnab` is virtual: `TRLBanco453` inherits this method and the return reader, and only
    // swaps the bank description they pass on.
    return Cnab001::GerarRemessa(arquivoCnab(), remessa, linhas);
  }
  bool LerRetorno(TRLBRemessa& remessa, const QStringList& linhas) const override {
    return Cnab001::LerRetorno(arquivoCnab(), remessa, linhas);
  }
  // A nosso número longer than 11 digits enters with its last 11, a shorter one with zeros in
  // front; the convênio takes no part.
  QString CalcularDigitoNossoNumero(const TRLBTitulo& t) const override { return Modulo11(CampoN(t.NossoNumero, 11)); }
  QString GetCampoLivreCodigoBarra(const TRLBTitulo& t) const override {
    const CamposContaBoleto c(t);
    const QString carteira = CampoA(t.Carteira, 2);
    // For carteiras 16, 17 and 18 the convênio's length picks how the number is split: "123456"
    // with nosso número "789" gives "123456" + "00789". Other carteiras use 11 digits of nosso
    // número alone, whatever the convênio.
    const qsizetype l = c.Conv.size();
    QString numero;
    if (carteira != QLatin1String("16") && carteira != QLatin1String("17") && carteira != QLatin1String("18"))
      numero = CampoN(t.NossoNumero, 11);
    else if (l <= 4)
      numero = CampoN(c.Conv, 4) + CampoN(t.NossoNumero, 7);
    else if (l <= 6)
      numero = CampoN(c.Conv, 6) + CampoN(t.NossoNumero, 5);
    else if (l == 7)
      numero = CampoN(c.Conv, 7) + CampoN(t.NossoNumero, 10);
    // Both shapes add up to 25: 6 + 17 + 2 with a 7-character convênio, 11 + 4 + 8 + 2 otherwise.
    // The check below catches the rest: carteira 11 with a 7-character convênio gives 6 + 11 + 2 =
    // 19, and carteira 18 with 8 characters leaves `numero` empty and gives 14.
    const QString r = l == 7 ? QStringLiteral("000000") + numero + carteira
                             : numero + CampoN(c.Ag, 4) + CampoN(c.Cod, 8) + carteira;
    // The bank reads no other length; such a title is refused, never printed short.
    if (r.size() != 25)
      throw ErroBoleto(QStringLiteral("O banco %1 não aceita boletos da carteira %2 com o convênio %3: o campo livre "
                                      "do código de barras ficaria com %4 posições em vez de 25.")
                           .arg(CampoN(t.Banco().Codigo(), 3), t.Carteira, c.Conv)
                           .arg(r.size()));
    return r;
  }
  void FormatarBoleto(const TRLBTitulo& t, QString& agencia, QString& nn, QString& carteira,
                      QString& especie) const override {
    const CamposContaBoleto c(t);
    // With an agency digit the text reads like "1234-5/00000012345.6"; without one it is
    // "1234.00000012345.6", so no lone hyphen is printed.
    if (!c.DAg.trimmed().isEmpty())
      agencia = CampoN(c.Ag, 4) + QLatin1Char('-') + c.DAg + QLatin1Char('/') + CampoN(c.Cod, 11) + QLatin1Char('.') +
                c.DCod;
    else
      agencia = CampoN(c.Ag, 4) + QLatin1Char('.') + CampoN(c.Cod, 11) + QLatin1Char('.') + c.DCod;
    // A virtual call: for `TRLBanco453`, which inherits this method, it yields the digit stored
    // with the assignor.
    const QString dv = CalcularDigitoNossoNumero(t);
    // `lnN16` leaves in `nn` what the caller prepared, `lnC7_N10` carries no digit and `lnC6_N5`
    // ends in a fixed ".X"; the other layouts append `dv`.
    switch (t.LayoutNN) {
      case lnN11: nn = CampoN(t.NossoNumero, 11) + QLatin1Char('.') + dv; break;
      case lnN16: break;
      case lnN17: nn = CampoN(t.NossoNumero, 17) + QLatin1Char('.') + dv; break;
      case lnC7_N10: nn = CampoN(c.Conv, 7) + CampoN(t.NossoNumero, 10); break;
      case lnC4_N7: nn = CampoN(c.Conv, 4) + CampoN(t.NossoNumero, 7) + QLatin1Char('.') + dv; break;
      case lnC6_N5: nn = CampoN(c.Conv, 6) + CampoN(t.NossoNumero, 5) + QStringLiteral(".X"); break;
    }
    carteira = CampoA(t.Carteira, 2);
    especie = especieBoleto(t.EspecieDocumento, false);
  }

protected:
  TRLBanco001(const char* nome, int imagem) : BancoBoletoBase(nome, imagem) {}
  virtual Cnab001::Banco arquivoCnab() const { return Cnab001::BancoDoBrasil(); }
};

class TRLBanco453 : public TRLBanco001 {
public:
  TRLBanco453() : TRLBanco001("BANCO RURAL", 18) {}
  QString CalcularDigitoNossoNumero(const TRLBTitulo& t) const override { return t.Cedente.DigitoCodigoCedente; }

protected:
  Cnab001::Banco arquivoCnab() const override { return Cnab001::BancoRural(); }
};

class TRLBanco104 : public BancoBoletoBase {
public:
  TRLBanco104() : BancoBoletoBase("Caixa Econ. Federal", 4) {}
  bool Publica(const QString& operacao) const override {
    return operacaoArquivoBoleto(operacao) || BancoBoletoBase::Publica(operacao);
  }
  bool GerarRemessa(TRLBRemessa& remessa, QStringList& linhas) const override {
    return Cnab104::GerarRemessa(remessa, linhas);
  }
  bool LerRetorno(TRLBRemessa& remessa, const QStringList& linhas) const override {
    return Cnab104::LerRetorno(remessa, linhas);
  }
  QString CalcularDigitoNossoNumero(const TRLBTitulo& t) const override { return Modulo11(CampoN(t.NossoNumero, 10)); }
  QString GetCampoLivreCodigoBarra(const TRLBTitulo& t) const override {
    const CamposContaBoleto c(t);
    // 10 + 4 + 11 = 25. `CampoN` returns its exact width for any input, so the total cannot vary
    // and needs no length check here.
    return CampoN(t.NossoNumero, 10) + CampoN(c.Ag, 4) + CampoN(c.Cod, 11);
  }
  void FormatarBoleto(const TRLBTitulo& t, QString& agencia, QString& nn, QString& carteira,
                      QString& especie) const override {
    const CamposContaBoleto c(t);
    agencia = CampoN(c.Ag, 4) + QLatin1Char('.') + CampoN(c.Cod, 11) + QLatin1Char('.') + c.DCod;
    nn = CampoN(t.NossoNumero, 10) + QLatin1Char('.') + CalcularDigitoNossoNumero(t);
    carteira = CampoA(t.Carteira, 2);
    especie = especieBoleto(t.EspecieDocumento, false);
  }
};

class TRLBanco237 : public BancoBoletoBase {
public:
  TRLBanco237() : BancoBoletoBase("BRADESCO", 6) {}
  bool Publica(const QString& operacao) const override {
    return operacaoArquivoBoleto(operacao) || BancoBoletoBase::Publica(operacao);
  }
  bool GerarRemessa(TRLBRemessa& remessa, QStringList& linhas) const override {
    return Cnab237::GerarRemessa(remessa, linhas);
  }
  bool LerRetorno(TRLBRemessa& remessa, const QStringList& linhas) const override {
    return Cnab237::LerRetorno(remessa, linhas);
  }
  QString CalcularDigitoNossoNumero(const TRLBTitulo& t) const override {
    // The result is taken as a remainder, which the next lines turn into the digit: 4 gives 11 - 4
    // = 7, 0 gives "0", and 1 would give 10, two positions, so it is written "P". The carteira is
    // part of the sum, so the same number can have another digit in another carteira.
    const int r = Modulo11(CampoN(t.Carteira, 2) + CampoN(t.NossoNumero, 11), 7, true).toInt();
    if (r == 1) return QStringLiteral("P");
    return QString::number(r == 0 ? 0 : 11 - r);
  }
  QString GetCampoLivreCodigoBarra(const TRLBTitulo& t) const override {
    const CamposContaBoleto c(t);
    return CampoN(c.Ag, 4) + CampoN(t.Carteira, 2) + CampoN(t.NossoNumero, 11) + CampoN(c.Cc, 7) +
           QLatin1Char('0');
  }
  void FormatarBoleto(const TRLBTitulo& t, QString& agencia, QString& nn, QString& carteira,
                      QString& especie) const override {
    const CamposContaBoleto c(t);
    agencia = CampoN(c.Ag, 4) + QLatin1Char('/') + CampoN(c.Cod, 7) + QLatin1Char('-') + c.DCod;
    nn = t.NossoNumero + QLatin1Char('-') + c.DCod;
    carteira = CampoN(t.Carteira, 3);
    // The caller hands in a text already prepared, so it has to be cleared for the kind to be left
    // out; doing nothing would keep that text.
    especie.clear();
  }
};

// Banco Real: the digit over nosso número, agency and account. Real, Real
// ABN AMRO and Santander write and read the same CNAB 400 files.
class TRLBanco275 : public BancoBoletoBase {
public:
  TRLBanco275() : BancoBoletoBase("Banco Real S.A.", 8) {}
  bool Publica(const QString& operacao) const override {
    return operacaoArquivoBoleto(operacao) || BancoBoletoBase::Publica(operacao);
  }
  bool GerarRemessa(TRLBRemessa& remessa, QStringList& linhas) const override {
    // The three banks of this family run the same file code; what tells them apart is the
    // `BancoCnab400Real` that each one's `arquivoCnab` returns.
    return GerarRemessaCnab400Real(arquivoCnab(), remessa, linhas);
  }
  bool LerRetorno(TRLBRemessa& remessa, const QStringList& linhas) const override {
    return LerRetornoCnab400Real(arquivoCnab(), remessa, linhas);
  }
  QString CalcularDigitoNossoNumero(const TRLBTitulo& t) const override {
    const CamposContaBoleto c(t);
    return Modulo10(CampoN(t.NossoNumero, 15) + CampoN(c.Ag, 4) + CampoN(c.Cc, 7));
  }
  QString GetCampoLivreCodigoBarra(const TRLBTitulo& t) const override {
    const CamposContaBoleto c(t);
    // 4 + 7 + 1 + 13 = 25. Fitting the digit to one position makes an empty one "0" and keeps the
    // length; the nosso número enters with its last 13 digits, while the digit rule reads 15.
    return CampoN(c.Ag, 4) + CampoN(c.Cc, 7) + CampoN(digitoCampoLivre(t), 1) + CampoN(t.NossoNumero, 13);
  }
  void FormatarBoleto(const TRLBTitulo& t, QString& agencia, QString& nn, QString& carteira,
                      QString& especie) const override {
    const CamposContaBoleto c(t);
    agencia = CampoN(c.Ag, 4) + QLatin1Char('/') + CampoN(c.Cc, 7) + QLatin1Char('-') + c.DCc;
    nn = CampoN(t.NossoNumero, 15) + QLatin1Char('-') + CalcularDigitoNossoNumero(t);
    carteira = CampoN(t.Carteira, 1);
    especie.clear();
  }

protected:
  TRLBanco275(const char* nome, int imagem) : BancoBoletoBase(nome, imagem) {}
  // The digit inside the free field: the account's.
  virtual QString digitoCampoLivre(const TRLBTitulo& t) const { return t.Cedente.ContaBancaria.DigitoConta; }
  virtual BancoCnab400Real arquivoCnab() const { return {QStringLiteral("275"), GetNomeBanco(), true}; }
};

class TRLBanco356 : public TRLBanco275 {
public:
  TRLBanco356() : TRLBanco275("Banco Real ABN AMRO", 8) {}
  void FormatarBoleto(const TRLBTitulo& t, QString& agencia, QString& nn, QString& carteira,
                      QString& especie) const override {
    const CamposContaBoleto c(t);
    // The position after the account holds the nosso-número digit, and `nn` below is printed with
    // its last 7 digits and no digit of its own.
    agencia = CampoN(c.Ag, 4) + QLatin1Char('/') + CampoN(c.Cc, 7) + QLatin1Char('-') + CalcularDigitoNossoNumero(t);
    nn = CampoN(t.NossoNumero, 7);
    carteira = CampoN(t.Carteira, 2);
    especie = especieBoleto(t.EspecieDocumento, true);
  }

protected:
  TRLBanco356(const char* nome, int imagem) : TRLBanco275(nome, imagem) {}
  // Changes one position of the inherited free field: the calculated digit takes the place of the
  // account's. The call is virtual, so `TRLBanco033` puts its own digit there.
  QString digitoCampoLivre(const TRLBTitulo& t) const override { return CalcularDigitoNossoNumero(t); }
  BancoCnab400Real arquivoCnab() const override { return {QStringLiteral("356"), GetNomeBanco(), false}; }
};

class TRLBanco341 : public BancoBoletoBase {
public:
  TRLBanco341() : BancoBoletoBase("Banco Itaú S.A.", 10) {}
  bool Publica(const QString& operacao) const override {
    return operacaoArquivoBoleto(operacao) || BancoBoletoBase::Publica(operacao);
  }
  bool GerarRemessa(TRLBRemessa& remessa, QStringList& linhas) const override {
    return Cnab341::GerarRemessa(remessa, linhas);
  }
  bool LerRetorno(TRLBRemessa& remessa, const QStringList& linhas) const override {
    return Cnab341::LerRetorno(remessa, linhas);
  }
  QString CalcularDigitoNossoNumero(const TRLBTitulo& t) const override {
    const CamposContaBoleto c(t);
    // Covers agency, account and carteira besides the number, 4 + 5 + 3 + 8 = 20 digits, so the
    // same nosso número can get another digit in another carteira or account.
    return Modulo10(CampoN(c.Ag, 4) + CampoN(c.Cc, 5) + CampoN(t.Carteira, 3) + CampoN(t.NossoNumero, 8));
  }
  QString GetCampoLivreCodigoBarra(const TRLBTitulo& t) const override {
    const CamposContaBoleto c(t);
    // 3 + 8 + 1 + 4 + 5 + 1 + 3 = 25, counting one position for each digit. The first digit covers
    // all four fields, the second only agency and account; carteira "109" and number "123" open
    // the text as "10900000123".
    return CampoN(t.Carteira, 3) + CampoN(t.NossoNumero, 8) + CalcularDigitoNossoNumero(t) + CampoN(c.Ag, 4) +
           CampoN(c.Cc, 5) + Modulo10(CampoN(c.Ag, 4) + CampoN(c.Cc, 5)) + QStringLiteral("000");
  }
  void FormatarBoleto(const TRLBTitulo& t, QString& agencia, QString& nn, QString& carteira,
                      QString& especie) const override {
    const CamposContaBoleto c(t);
    agencia = CampoN(c.Ag, 4) + QLatin1Char('/') + CampoN(c.Cod, 5) + QLatin1Char('-') + c.DCod;
    nn = CampoN(t.Carteira, 3) + QLatin1Char('/') + CampoN(t.NossoNumero, 8) + QLatin1Char('-') +
         CalcularDigitoNossoNumero(t);
    carteira = CampoN(t.Carteira, 3);
    especie.clear();
  }
};

class TRLBanco399 : public BancoBoletoBase {
public:
  TRLBanco399() : BancoBoletoBase("HSBC", 14) {}
  // The bank's files are offered and refused, both ways.
  bool Publica(const QString& operacao) const override {
    // Answering yes makes `ClasseBanco` hand out the class, so the user reads the messages below,
    // which name HSBC, instead of the general one for a missing operation.
    return operacaoArquivoBoleto(operacao) || BancoBoletoBase::Publica(operacao);
  }
  bool GerarRemessa(TRLBRemessa&, QStringList&) const override {
    throw ErroBoleto(QStringLiteral("Geração de arquivo remessa não está disponível para o banco 399 - HSBC"));
  }
  bool LerRetorno(TRLBRemessa&, const QStringList&) const override {
    throw ErroBoleto(QStringLiteral("Processamento de arquivo retorno não está disponível para o banco 399 - HSBC"));
  }
  // Two digits around the kind "4" (with a due date) or "5" (without),
  // computed in 64 bits.
  QString CalcularDigitoNossoNumero(const TRLBTitulo& t) const override {
    const QString numero = CampoN(t.NossoNumero, 13);
    const QString d1 = Modulo11(numero);
    const bool comVencimento = t.DataVencimento.isValid();
    const QString tipo = comVencimento ? QStringLiteral("4") : QStringLiteral("5");
    // The number, its first digit and the kind are read as one value of up to 15 digits, too large
    // for 32 bits, and the assignor's code is added to it. `CampoN` lets letters through, so
    // `inteiroBoleto` is what refuses them here.
    qint64 x = inteiroBoleto(numero + d1 + tipo) + inteiroBoleto(CampoN(t.Cedente.CodigoCedente, 7));
    // 15 March 2024 adds 150324, so changing the due date can change the last digit, and the
    // suffix has to be worked out again.
    if (comVencimento) x += inteiroBoleto(t.DataVencimento.toString(QStringLiteral("ddMMyy")));
    return d1 + tipo + Modulo11(QString::number(x));
  }
  QString GetCampoLivreCodigoBarra(const TRLBTitulo& t) const override {
    const QDate v = t.DataVencimento;
    // Day of the year in three positions and the last digit of the year: 15 March 2024 is day 75
    // and gives "0754". Without a due date four zeros keep the length.
    const QString juliana = v.isValid() ? CampoN(QString::number(v.dayOfYear()), 3) + QString::number(v.year() % 10)
                                        : QStringLiteral("0000");
    return CampoN(t.Cedente.CodigoCedente, 7) + CampoN(t.NossoNumero, 13) + juliana + QLatin1Char('2');
  }
  void FormatarBoleto(const TRLBTitulo& t, QString& agencia, QString& nn, QString& carteira,
                      QString& especie) const override {
    const CamposContaBoleto c(t);
    agencia = c.Ag + QLatin1Char('/') + c.Cod;
    nn = CampoN(t.NossoNumero, 13) + QLatin1Char('-') + CalcularDigitoNossoNumero(t);
    carteira = CampoA(t.Carteira, 3);
    especie.clear();
  }
};

class TRLBanco409 : public BancoBoletoBase {
public:
  TRLBanco409() : BancoBoletoBase("UNIBANCO", 15) {}
  bool Publica(const QString& operacao) const override {
    return operacaoArquivoBoleto(operacao) || BancoBoletoBase::Publica(operacao);
  }
  bool GerarRemessa(TRLBRemessa& remessa, QStringList& linhas) const override {
    return Cnab409::GerarRemessa(remessa, linhas);
  }
  bool LerRetorno(TRLBRemessa& remessa, const QStringList& linhas) const override {
    return Cnab409::LerRetorno(remessa, linhas);
  }
  QString CalcularDigitoNossoNumero(const TRLBTitulo& t) const override { return Modulo11(CampoN(t.NossoNumero, 14)); }
  QString GetCampoLivreCodigoBarra(const TRLBTitulo& t) const override {
    const CamposContaBoleto c(t);
    // 1 + 7 + 2 + 15 = 25. Number and digit are joined before the fit, so the zeros go in front
    // and the digit stays last: "123" with digit 4 ends in "1234". The same holds for the
    // assignor's code and its digit.
    return QLatin1Char('5') + CampoN(c.Cod + c.DCod, 7) + QStringLiteral("00") +
           CampoN(t.NossoNumero + CalcularDigitoNossoNumero(t), 15);
  }
  void FormatarBoleto(const TRLBTitulo& t, QString& agencia, QString& nn, QString& carteira,
                      QString& especie) const override {
    const CamposContaBoleto c(t);
    agencia = c.Ag + QLatin1Char('/') + c.Cod;
    nn = CampoN(t.NossoNumero, 15) + QLatin1Char('-') + CalcularDigitoNossoNumero(t);
    carteira = CampoA(t.Carteira, 3);
    // Fixed for this bank: neither the title's kind nor the caller's text is used.
    especie = QStringLiteral("DM");
  }
};

// Santander: the free field of the class is the Real one; the barcode builds
// its own (boleto_codigo.cpp).
class TRLBanco033 : public TRLBanco356 {
public:
  TRLBanco033() : TRLBanco356("SANTANDER", 19) {}

protected:
  BancoCnab400Real arquivoCnab() const override { return {QStringLiteral("033"), GetNomeBanco(), false}; }

public:
  // Takes the place of the `Modulo10` rule inherited from `TRLBanco275`. Through the virtual calls
  // this digit also reaches the free field of the class and the text `FormatarBoleto` prints after
  // the assignor's code.
  QString CalcularDigitoNossoNumero(const TRLBTitulo& t) const override { return Modulo11(CampoN(t.NossoNumero, 12)); }
  void FormatarBoleto(const TRLBTitulo& t, QString& agencia, QString& nn, QString& carteira,
                      QString& especie) const override {
    const CamposContaBoleto c(t);
    // The assignor's code stands here where `TRLBanco356` prints the account; that is the one
    // difference from the inherited method.
    agencia = CampoN(c.Ag, 4) + QLatin1Char('/') + CampoN(c.Cod, 7) + QLatin1Char('-') + CalcularDigitoNossoNumero(t);
    nn = CampoN(t.NossoNumero, 7);
    carteira = CampoN(t.Carteira, 2);
    especie = especieBoleto(t.EspecieDocumento, true);
  }
};

template <class Classe>
void registrarBancoBoleto(const char* nome) {
  // A lambda without captures, so each call builds a fresh `Classe`; it is deleted through the
  // base pointer, which the virtual destructor of `TRLBancoClasse` allows.
  RegistrarClasseBanco(QString::fromLatin1(nome), [] { return std::unique_ptr<TRLBancoClasse>(new Classe); });
}

}  // namespace

void RegistrarBancosBoleto() {
  // Each name must be "TRLBanco" and the three-digit code, since `ClasseBanco` builds exactly that
  // text; a bank left out, and not registered elsewhere, is answered with the missing-class
  // message.
  registrarBancoBoleto<TRLBanco001>("TRLBanco001");
  registrarBancoBoleto<TRLBanco104>("TRLBanco104");
  registrarBancoBoleto<TRLBanco237>("TRLBanco237");
  registrarBancoBoleto<TRLBanco275>("TRLBanco275");
  registrarBancoBoleto<TRLBanco341>("TRLBanco341");
  registrarBancoBoleto<TRLBanco356>("TRLBanco356");
  registrarBancoBoleto<TRLBanco399>("TRLBanco399");
  registrarBancoBoleto<TRLBanco409>("TRLBanco409");
  registrarBancoBoleto<TRLBanco453>("TRLBanco453");
  registrarBancoBoleto<TRLBanco033>("TRLBanco033");
}
