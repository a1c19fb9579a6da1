// The Elgin FIT and K driver (`TElginTermicaImp`): the thermal printers
// "Elgin FIT" and "Elgin K" over the Elgin library. Almost every operation
// is one library call and one of three checks: the table check
// (`TrataRetorno`, the code's text in red), `ElginRetornoAviso` and
// `ElginRetornoErro` (the library's own error number and text). The library
// answers 1 for done.
#pragma once

#include <QString>
#include <QStringList>

#include "fiscal_printer/driver_ecf.h"

class TElginTermicaImp : public TDriverEcf {
public:
  explicit TElginTermicaImp(QString modelo);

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

  // --- the three checks ------------------------------------------------------
  // The code's text from the library's table, in red; true for a code
  // without text (1, 2, or not in the table).
  bool TrataRetorno(int codigo);
  // 1 is true; otherwise the library's error number and text (the user's
  // name first), false.
  bool ElginRetornoAviso(int codigo);
  // 1 is true; otherwise the library's error number and text in an error
  // box, false.
  bool ElginRetornoErro(int codigo);

  // --- the operations the layer and the fiscal menu call ---------------------
  bool AbrePortaElgin();
  bool FechaPortaElgin();
  bool VerificaImpressoraLigada();
  // The consumer: the caller's document unchanged (no address), or the
  // registered customer's CPF (else CNPJ) and address by the exact name.
  bool AbrirCupom(const QString& cliente, const QString& documento);
  bool NumeroCupom();
  bool ImprimaItem(const QString& codigo, const QString& codigoFabricante, const QString& descricao,
                   const QString& sitTrib, const QString& unidade, double qtde, double precoVenda, double vlDesconto,
                   double vlAcrescimo);
  int CancelaItem(const QString& item);
  // The discount, the exchange credit, the payments (forms handed, or the
  // payment rows of `sqlPagamentos`), the footer. A refused payment or a
  // failed end of the coupon ends the operation (EAbort) after its message.
  bool FecharCupom(const QString& vendedor, const QStringList& formas, const QString& numero, double desconto,
                   const QString& codigoFormaPadrao, const QString& sqlPagamentos);
  bool CancelaCupom();
  bool AbrirDiaFiscal(const QString& valor, const QString& forma);
  bool LeituraXElgin();
  bool ReducaoZElgin(const QString& data, const QString& hora);
  bool Sangria(const QString& valor);
  bool Suprimento(const QString& valor, const QString& forma);
  bool AbrirGaveta();
  bool AutenticaDocumento();
  bool AbreComprovanteNaoFiscalVinculado(const QString& forma, const QString& valor, const QString& coo,
                                         const QString& cpf = QString(), const QString& nome = QString(),
                                         const QString& endereco = QString());
  bool UsaComprovanteNaoFiscalVinculado(const QString& texto);
  bool FechaComprovanteNaoFiscalVinculado();
  bool AbreRelatorioGerencial(const QString& indice);
  bool FechaRelatorioGerencial();
  void NomeiaRelatorioGerencial(const QString& indice, const QString& nome);
  // ddmmyy, hhmmss.
  QString Data();
  QString Hora();
  bool GravaNumeroSerie();
  // Nothing to program on these models.
  void ProgramaMensagem(const QString&, const QString&) {}
  bool MemoriaFiscalData(const QString& inicio, const QString& fim, const QString& tipo);
  bool MemoriaFiscalReducao(const QString& inicio, const QString& fim, const QString& tipo);
  bool MapaResumoMFD();
  bool RelatorioTipo60Analitico();
  bool RelatorioTipo60Mestre();

  QString Modelo() const { return m_modelo; }

private:
  QString m_modelo;
  int m_codigo = 1;
  bool m_relatorio = false;
  int guardar(int codigo) { return m_codigo = codigo; }
  TRespostaEcf resposta(int codigo);
};
