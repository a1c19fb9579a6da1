// The first-generation "Bematech - MP20-FI" (`TMp20Imp`): the Bematech
// driver opens its coupon over BEMAFI32, and the routines below carry its
// items, closing, cancellations, readings, cash and non-fiscal documents as
// raw commands through the Mp20fi32 library: ESC "|nn|" + parameters, each
// followed by "|", + ESC. The coupon number and the serial number come back
// in the first line of "mp20fi.ret" in the program folder.
#pragma once

#include <QString>
#include <QStringList>

#include "fiscal_printer/bematech/yanco_imp.h"

class QWidget;

class TMp20Imp : public TYancoImp {
public:
  TMp20Imp();

  // --- driver interface over the routines ---------------------------------------
  TRespostaEcf AbrePorta(const QString& porta) override;
  void FechaPorta() override { Mp20FechaPorta(); }
  QString PegaNumeroSerie() override;
  QDateTime DataHora() override;
  TStatusEcf Status() override;
  TRespostaEcf AbrirCupom(const QString& documentoConsumidor) override;
  TRespostaEcf VenderItem(const QString& codigo, const QString& descricao, const QString& aliquota,
                          qint64 quantidade, qint64 unitario, qint64 desconto = 0) override;
  TRespostaEcf FecharCupom(const QString& forma, qint64 valorPago, const QString& rodape) override;
  TRespostaEcf CancelarCupom() override;
  TRespostaEcf LeituraX() override;
  TRespostaEcf ReducaoZ() override;
  // Printed only: the library writes no reading to a file.
  TRespostaEcf MemoriaFiscalData(const QString& inicio, const QString& fim, const QString& tipo,
                                 bool emArquivo) override;
  TRespostaEcf MemoriaFiscalReducao(const QString& inicio, const QString& fim, const QString& tipo,
                                    bool emArquivo) override;
  // The day opens with its first document.
  TRespostaEcf AberturaDoDia() override { return {TResultadoEcf::NaoSuportado, m_codigo}; }
  TRespostaEcf RetiradaCaixa(qint64 valor) override;
  TRespostaEcf ReforcoCaixa(qint64 valor, const QString& forma) override;
  TRespostaEcf AcionarGaveta() override;
  TRespostaEcf Autenticar() override;
  TRespostaEcf AbrirVinculado(const QString& forma, qint64 valor, const QString& coo) override;
  TRespostaEcf ImprimirVinculado(const QString& texto) override;
  TRespostaEcf FecharVinculado() override;
  TRespostaEcf ImprimirGerencial(const QString& texto) override;
  TRespostaEcf FecharGerencial() override;
  int UltimoCodigo() const override { return m_codigo; }

  using TYancoImp::AbrirCupom;
  using TYancoImp::FecharCupom;

  // --- the routines ---------------------------------------------------------------
  // A command of the library: ESC "|nn|" + each parameter followed by "|" + ESC.
  static QString Comando(const QString& numero, const QStringList& parametros = {});
  // Digits of `texto` with `inteiros` integer and `decimais` decimal
  // positions (money is first formatted with the terminal's decimals).
  static QString Fixo(double valor, int inteiros, int decimais);
  // The quantity: four digits when whole ("0003"), else 4 + 3 ("0000500").
  static QString Quantidade(double qtde);

  bool Mp20AbrePorta(const QString& porta);
  int Mp20FechaPorta();
  // The command sent; a printer that did not answer (1) or refused it is
  // told and gives false.
  bool Mp20EnviaComando(const QString& comando);
  void Mp20LeVariaveis();
  bool Mp20AbrirCupom();
  void Mp20LeCupom();
  bool Mp20ImprimaItem(const QString& codigo, const QString& codigoFornecedor, const QString& descricao,
                       const QString& aliquota, const QString& sitTrib, double qtde, double precoVenda,
                       double desconto, double acrescimo);
  void Mp20CancelaItem(const QString& item);
  bool Mp20CancelaCupomAberto();
  bool Mp20CancelaCupom();
  // A refused discount or payment ends the sale (EAbort) after its message,
  // with the focus on `controleFoco`; the drawer opens before the closing.
  void Mp20FecharCupom(const QString& cliente, const QString& vendedor, const QStringList& formas,
                       const QString& texto, double desconto, QWidget* controleFoco, const QString& sqlPagamentos);
  // The footer's text for a customer read by name.
  QString Mp20Rodape(const QString& cliente, const QString& vendedor, const QString& texto);
  bool Mp20LeituraX();
  bool Mp20ReducaoZ();
  bool Mp20MemoriaFiscalReducao(int inicio, int fim, bool resumida);
  bool Mp20MemoriaFiscalData(const QString& inicio, const QString& fim, bool resumida);
  void Mp20Sangria(const QString& valor, const QString& forma);
  bool Mp20Suprimento(const QString& valor, const QString& forma);
  bool Mp20AbrirGaveta();
  bool Mp20AutenticaDocumento();
  bool Mp20AbreComprovanteNaoFiscalVinculado(const QString& forma);
  bool Mp20UsaComprovanteNaoFiscalVinculado(const QString& texto);
  bool Mp20FechaComprovanteNaoFiscal();
  bool Mp20RelatorioGerencial(const QString& texto);
  QString Mp20NumeroSerie();
  // The printer's clock: "dd/mm/yyyy" and "hh:mm"; false after its message
  // when no reply came.
  bool Mp20DataHora(QString& data, QString& hora);

private:
  int m_codigo = 0;
  // Sends a command; the library's code.
  int enviar(const QString& comando);
  TRespostaEcf respostaMp20(int codigo);
  // The first line of the reply file; empty when there is none.
  QString resposta() const;
};
