// The one interface every fiscal printer brand driver implements over its
// vendor library (through that library's facade), so that the layer and the
// contract tests drive every brand the same way. A driver keeps the vendor's
// own return code of its last call (`UltimoCodigo`) and turns it into one of
// the results below; the layer decides what to tell the user.
#pragma once

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

enum class TResultadoEcf {
  Ok,
  SemResposta,        // the printer did not answer (port, cable, power)
  Recusado,           // the printer answered and refused (state, paper, rate)
  ParametroInvalido,  // the call was refused by the library before the printer
  NaoSuportado,       // this model has no such operation
};

struct TRespostaEcf {
  TResultadoEcf Resultado = TResultadoEcf::Ok;
  int Codigo = 0;  // the vendor's return code
  bool Ok() const { return Resultado == TResultadoEcf::Ok; }
};

// What the printer's status says, in every brand's terms.
struct TStatusEcf {
  bool Responde = false;
  bool FimDePapel = false, PoucoPapel = false;
  bool CupomAberto = false;
  bool Erro = false;  // the last command was not carried out
};

// A coupon whose closing the printer holds part-way, after it refused a
// payment or the footer: totalised (payments may follow), paid whole (only
// the closing missing), and what it has taken in each of its forms.
struct TFechamentoEmCurso {
  bool Totalizado = false, Pago = false;
  QList<QPair<QString, qint64>> Recebido;  // the printer's form, centavos
  bool EmCurso() const { return Totalizado || Pago; }
  qint64 TotalRecebido() const {
    qint64 t = 0;
    for (const auto& r : Recebido) t += r.second;
    return t;
  }
  // "Dinheiro 20,00, Cartao 5,00".
  QString Texto() const;
};

// A vendor code as the drivers answer it: positive done, 0 no answer, -2 a
// parameter refused before the printer, any other the printer's refusal.
inline TRespostaEcf RespostaDoCodigo(int codigo) {
  TRespostaEcf r;
  r.Codigo = codigo;
  r.Resultado = codigo > 0     ? TResultadoEcf::Ok
                : codigo == 0  ? TResultadoEcf::SemResposta
                : codigo == -2 ? TResultadoEcf::ParametroInvalido
                               : TResultadoEcf::Recusado;
  return r;
}
// The status of a state query (its code, ACK and the two status bytes).
inline TStatusEcf StatusDosBytes(int codigo, int ack, int st1, int st2) {
  TStatusEcf s;
  s.Responde = codigo == 1 && ack == 6;
  s.FimDePapel = st1 & 128;
  s.PoucoPapel = st1 & 64;
  s.CupomAberto = st1 & 2;
  s.Erro = !s.Responde || (st2 & 1) || (st1 & 16);
  return s;
}
// The printer's clock from the libraries' buffers ddmmyy and hhmmss.
inline QDateTime DataHoraDosBuffers(const QByteArray& data, const QByteArray& hora) {
  QDateTime dh = QDateTime::fromString(QString::fromLatin1(data + hora), QStringLiteral("ddMMyyhhmmss"));
  return dh.isValid() ? dh.addYears(100) : dh;
}

// The vendor return code of the last call of the Daruma and Sweda drivers
// (the Bematech driver keeps its own, `RetornoBematech`).
extern int RetornoEcf;

class TDriverEcf {
public:
  virtual ~TDriverEcf() = default;

  // The brand's name ("Bematech").
  virtual QString Marca() const = 0;
  // The vendor return code of the last call.
  virtual int UltimoCodigo() const = 0;

  virtual TRespostaEcf AbrePorta(const QString& porta) = 0;
  virtual void FechaPorta() = 0;

  // --- identity, counters, clock, status -------------------------------
  // The serial number, trimmed; empty when it could not be read.
  virtual QString PegaNumeroSerie() = 0;
  // One identity value or counter by the layer's information keys ("coo",
  // "ccf", "gnf", "cdc", "crz", "cro", "gt", "numfab", "marcaecf" ...);
  // empty for a key the brand does not answer.
  virtual QString RetornaInformacao(const QString& chave) = 0;
  // The printer's clock (invalid when it could not be read).
  virtual QDateTime DataHora() = 0;
  virtual TStatusEcf Status() = 0;

  // --- documents -----------------------------------------------------------
  virtual TRespostaEcf AbrirCupom(const QString& documentoConsumidor) = 0;
  // One item: quantity in thousandths, unit price in centavos; rate as the
  // printer knows it ("1700", "FF", "II", "NN"); the item's discount in
  // centavos, printed under it and taken from its amount.
  virtual TRespostaEcf VenderItem(const QString& codigo, const QString& descricao, const QString& aliquota,
                                  qint64 quantidade, qint64 unitario, qint64 desconto = 0) = 0;
  // Totalises, pays with one payment form and prints the footer.
  virtual TRespostaEcf FecharCupom(const QString& forma, qint64 valorPago, const QString& rodape) = 0;
  virtual TRespostaEcf CancelarCupom() = 0;
  virtual TRespostaEcf LeituraX() = 0;
  virtual TRespostaEcf ReducaoZ() = 0;
  // Fiscal memory by dates ("dd/mm/yyyy") or by reductions, complete ("c")
  // or simplified ("s"); printed, or written to the library's file.
  virtual TRespostaEcf MemoriaFiscalData(const QString& inicio, const QString& fim, const QString& tipo,
                                         bool emArquivo) = 0;
  virtual TRespostaEcf MemoriaFiscalReducao(const QString& inicio, const QString& fim, const QString& tipo,
                                            bool emArquivo) = 0;

  // --- files ---------------------------------------------------------------
  // Signs a PAF-ECF text file with the installation's key pair (an "EAD" line
  // is appended).
  virtual TRespostaEcf AssinarArquivo(const QString& caminho) = 0;

  // --- the fiscal day, cash, drawer and authentication ----------------------
  // Opens the fiscal day with its reading.
  virtual TRespostaEcf AberturaDoDia() = 0;
  // The date of the movement the printer holds open (invalid: none is open,
  // as after a Z).
  virtual QDate DataMovimento() = 0;
  // Cash withdrawal and supply, in centavos; the supply in a payment form.
  virtual TRespostaEcf RetiradaCaixa(qint64 valor) = 0;
  virtual TRespostaEcf ReforcoCaixa(qint64 valor, const QString& forma) = 0;
  virtual TRespostaEcf AcionarGaveta() = 0;
  // Authenticates the document inserted in the printer.
  virtual TRespostaEcf Autenticar() = 0;

  // --- non-fiscal documents ------------------------------------------------------
  // The receipt linked to a payment form of coupon `coo` (empty: the last),
  // an amount in centavos; one text at a time; the close.
  virtual TRespostaEcf AbrirVinculado(const QString& forma, qint64 valor, const QString& coo) = 0;
  virtual TRespostaEcf ImprimirVinculado(const QString& texto) = 0;
  virtual TRespostaEcf FecharVinculado() = 0;
  // One text of a management report (the first text opens it); the close.
  virtual TRespostaEcf ImprimirGerencial(const QString& texto) = 0;
  virtual TRespostaEcf FecharGerencial() = 0;
};

// A brand without authentication, linked receipts or management reports:
// those answer `NaoSuportado` and print nothing.
class TDriverEcfSemNaoFiscais : public TDriverEcf {
public:
  TRespostaEcf Autenticar() override { return naoSuportado(); }
  TRespostaEcf AbrirVinculado(const QString&, qint64, const QString&) override { return naoSuportado(); }
  TRespostaEcf ImprimirVinculado(const QString&) override { return naoSuportado(); }
  TRespostaEcf FecharVinculado() override { return naoSuportado(); }
  TRespostaEcf ImprimirGerencial(const QString&) override { return naoSuportado(); }
  TRespostaEcf FecharGerencial() override { return naoSuportado(); }

protected:
  TRespostaEcf naoSuportado() const { return {TResultadoEcf::NaoSuportado, UltimoCodigo()}; }
};
