// The Elgin IF 500 driver (`TElginImp`): the model "Elgin ECF IF 500 1E"
// over the ECFAFRAC library. It keeps no state between calls: each
// operation fills its texts, calls the library and hands every code to
// `TrataRetorno`. The library answers 0 for done. The model has no
// withdrawal, no linked receipt, no management report and no
// authentication: those answer `NaoSuportado` and print nothing.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "fiscal_printer/driver_ecf.h"

class QWidget;

class TElginImp : public TDriverEcf {
public:
  TElginImp();

  // --- driver interface ----------------------------------------------------
  QString Marca() const override { return QStringLiteral("Elgin"); }
  int UltimoCodigo() const override { return m_codigo; }
  TRespostaEcf AbrePorta(const QString& porta) override;
  void FechaPorta() override;
  QString PegaNumeroSerie() override;
  QString RetornaInformacao(const QString& chave) override;
  QDateTime DataHora() override;
  TStatusEcf Status() override;
  TRespostaEcf AbrirCupom(const QString& documentoConsumidor) override;
  TRespostaEcf VenderItem(const QString& codigo, const QString& descricao, const QString& aliquota,
                          qint64 quantidade, qint64 unitario, qint64 desconto = 0) override;
  TRespostaEcf FecharCupom(const QString& forma, qint64 valorPago, const QString& rodape) override;
  TRespostaEcf CancelarCupom() override;
  TRespostaEcf LeituraX() override;
  TRespostaEcf ReducaoZ() override;
  TRespostaEcf MemoriaFiscalData(const QString& inicio, const QString& fim, const QString& tipo,
                                 bool emArquivo) override;
  TRespostaEcf MemoriaFiscalReducao(const QString& inicio, const QString& fim, const QString& tipo,
                                    bool emArquivo) override;
  TRespostaEcf AssinarArquivo(const QString& caminho) override;
  TRespostaEcf AberturaDoDia() override;
  QDate DataMovimento() override;
  TRespostaEcf RetiradaCaixa(qint64 valor) override;
  TRespostaEcf ReforcoCaixa(qint64 valor, const QString& forma) override;
  TRespostaEcf AcionarGaveta() override;
  TRespostaEcf Autenticar() override;
  TRespostaEcf AbrirVinculado(const QString& forma, qint64 valor, const QString& coo) override;
  TRespostaEcf ImprimirVinculado(const QString& texto) override;
  TRespostaEcf FecharVinculado() override;
  TRespostaEcf ImprimirGerencial(const QString& texto) override;
  TRespostaEcf FecharGerencial() override;

  // --- the return handler and the information reading ------------------------
  // 0 is true; otherwise false, and with `mostrar` the printer's code and
  // text ("[code] , text") when the library gives them.
  bool TrataRetorno(int codigo, const char* funcao, bool mostrar = true);
  // One information by its index; none when the printer refused it.
  std::optional<QString> LerInformacao(const QString& indice, const QString& descricao);

  // --- the operations the layer and the fiscal menu call ---------------------
  bool AbrePortaElgin(const QString& porta);
  bool FechaPortaElgin();
  // Opens the port ("Abrir Cupom"), the coupon, and reads its number.
  bool AbrirCupom();
  bool ImprimaItem(const QString& codigo, const QString& codigoFabricante, const QString& descricao,
                   const QString& sitTrib, const QString& unidade, double qtde, double precoVenda, double desconto,
                   double acrescimo);
  // The exchange credit joins payment 1 under the terminal's exchange form;
  // the discount; the payments (the forms are the printer's indexes); the
  // drawer; the end. A refused discount or first payment ends the sale
  // (EAbort) after its message, with the focus on `controleFoco`.
  bool FecharCupom(const QString& cliente, const QString& vendedor, const QStringList& formas, double desconto,
                   QWidget* controleFoco);
  bool CancelaCupom();
  bool AbrirGaveta();
  bool LeituraXElgin();
  // The date ddmmyyyy; any other text sends today's.
  bool ReducaoZElgin(const QString& data);
  // The amount with a decimal point (see `PrimeiraVirgulaEmPonto`).
  bool Suprimento(const QString& valor, const QString& finalidade);
  // Empty (after its message) when it could not be read.
  QString NumeroSerie();
  QString DataHoraElgin();
  bool MemoriaFiscalData(const QString& inicio, const QString& fim);
  bool MemoriaFiscalReducao(int inicio, int fim);
  bool MemoriaFiscalArquivoData(const QString& inicio, const QString& fim, const QString& caminho);
  bool MemoriaFiscalArquivoReducao(int inicio, int fim, const QString& caminho);

  // The text with its first comma turned into a point, as the library
  // takes amounts and units.
  static QString PrimeiraVirgulaEmPonto(QString s);

  // The wait after the discount on the subtotal, before it is closed.
  std::function<void(int ms)> Esperar;
  int EsperaDescontoMs = 500;

private:
  int m_codigo = 0;
  int guardar(int codigo) { return m_codigo = codigo; }
  TRespostaEcf resposta(int codigo);
  bool numeroCupom();
  bool formaPagamento(const QString& indice, const QString& descricao, double valor);
  bool acrescimoDesconto(const QString& tipo, double valor);
  bool fechaAcrescimoDesconto();
  bool fechaCupom(bool naoFiscal);
  bool gravarLeitura(const char* tipo, const QString& inicio, const QString& fim, const QString& caminho);
};
