// The fiscal printer (ECF) as this installation reaches it: an emulated
// printer that behaves like the device. It keeps what a real printer keeps
// (identity of its model, counters, coupon state, programmed rates and
// payment forms, movement date, a fiscal memory of every Z, the journal of
// everything printed, its own clock, its paper) and can be told to fail the
// way a device fails. Its state lives in files of the program folder,
// written after every command, so a restart or a crash finds the printer as
// it was.
//
// Drivers never call it directly: each brand driver talks to the thin
// facade of its vendor library (bemafi32.h for Bematech), which answers in
// that vendor's codes. Amounts are integer centavos.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>

// The document the printer has open.
enum class TEstadoCupom { Fechado, Vendendo, Totalizando, Pagando, Rodape };
enum class TPapelEcf { Ok, Pouco, Acabou };

// One item of the open coupon.
struct TItemEcf {
  QString Codigo, Descricao, Aliquota;  // rate "T1700", "S0500", "FF", "II", "NN"
  qint64 Quantidade = 1000;             // thousandths
  // The unit price in units of its last decimal (centavos; thousandths of
  // the currency when `DecimaisUnitario` is 3, as a fuel's price is given
  // and printed); the amount in centavos, after the item's discount.
  qint64 Unitario = 0, Total = 0;
  bool Cancelado = false;
  int DecimaisUnitario = 2;
  // The discount on the item, in centavos: printed under the item, taken
  // from its amount and counted in the day's discounts.
  qint64 Desconto = 0;
};

// One Z reduction as the fiscal memory keeps it.
struct TReducaoEcf {
  QDate DataMovimento;
  QDateTime Emissao;
  int Crz = 0, Cro = 0, CooInicial = 0, CooFinal = 0;
  qint64 GrandeTotal = 0, VendaBruta = 0, Cancelamentos = 0, Descontos = 0;
  QMap<QString, qint64> Totais;  // per rate ("T1700", "FF", ...)
};

// Status bits of the last command, in the form serial printers report them.
namespace StatusEcf {
// First status byte.
constexpr int FimDePapel = 128, PoucoPapel = 64, ErroRelogio = 32, ImpressoraEmErro = 16,
              ComandoInexistente = 4, CupomAberto = 2, ParametrosInvalidos = 1;
// Second status byte.
constexpr int TipoParametroInvalido = 128, MemoriaLotada = 64, AliquotaNaoProgramada = 16,
              CancelamentoNaoPermitido = 4, ComandoNaoExecutado = 1;
}  // namespace StatusEcf

class TEcfEmulada {
public:
  TEcfEmulada();
  ~TEcfEmulada();
  TEcfEmulada(const TEcfEmulada&) = delete;
  TEcfEmulada& operator=(const TEcfEmulada&) = delete;

  // --- identity (per model; see DefinirModelo) ---------------------------
  QString Marca, Modelo, Tipo, NumeroSerie, NumeroFabricacao, NumeroUsuario, MfAdicional, Cnpj, Ie, VersaoSb;
  QDateTime GravacaoUsuario, GravacaoSb;
  // Gives the printer the identity of a configured model ("Bematech - MP4000
  // TH FI" ...); any other model gets a generic identity. `unidade` is the
  // device's own number within its model, the last digits of its serial
  // ("BE032101000000000001" for 1, "BE032101000000004711" for 4711): two
  // printers of one model never share it.
  void DefinirModelo(const QString& impressoraFiscal, quint32 unidade = 1);
  // The unit number of the printer of an installation: derived from its
  // folder, so that each program folder's printer has a serial of its own
  // and keeps it (1 to 999999; the same folder, the same number).
  static quint32 UnidadeDaPasta(const QString& pasta);

  // --- state file ---------------------------------------------------------
  // Keeps the state in this file from now on: loads it when it exists,
  // writes it otherwise. Empty: state in memory only.
  void UsarArquivo(const QString& caminho);
  QString Arquivo() const { return m_arquivo; }
  // Forgets everything in memory and reads the file again, as the device
  // does when it is switched on (no file: a new printer).
  void Religar();
  // Back to a printer fresh from the factory (file removed).
  void Zerar();

  // --- port ----------------------------------------------------------------
  // Opens the port ("Emul" or "COMn"); false when already connected elsewhere.
  bool Conectar(const QString& porta);
  void Desconectar();
  bool Conectada() const { return !m_porta.isEmpty(); }
  QString Porta() const { return m_porta; }

  // --- documents ------------------------------------------------------------
  // Each answers false, and changes nothing, when the printer does not answer
  // or is not in the state the command needs; the status bytes say why.
  // The consumer's document, and on the MFD models name and address, are
  // printed under the header.
  bool AbrirCupom(const QString& documento = QString(), const QString& nome = QString(),
                  const QString& endereco = QString());
  // The item with its discount (`Desconto`), which must be less than the
  // quantity times the price.
  bool VenderItem(const TItemEcf& item);
  // The item's quantity times its price, taken to the centavo as this
  // printer takes it (cut or rounded), before its discount.
  qint64 ValorBruto(const TItemEcf& item) const;
  bool VenderItem(qint64 valor) { return VenderItem(TItemEcf{{}, {}, QStringLiteral("T1700"), 1000, valor, 0, false}); }
  bool CancelarItem(int posicao);  // 1-based
  // A discount on the item just sold, for the libraries that give it in a
  // call of its own: refused when that item is cancelled or discounted
  // already, or the discount is not less than its amount.
  bool DescontarItem(qint64 desconto);
  bool IniciarFechamento(qint64 desconto = 0);
  bool Pagar(const QString& forma, qint64 valor);
  bool TerminarFechamento(const QString& mensagem = QString());
  // Totalises, pays the total in cash and closes.
  bool FecharCupom();
  // Cancels the open coupon, or the last one when none is open.
  bool CancelarCupom();
  bool AbrirVinculado(const QString& forma, qint64 valor) { return AbrirVinculado(forma, valor, QString()); }
  bool UsarVinculado(const QString& texto);
  bool FecharVinculado();
  bool RelatorioGerencial(const QString& texto);
  bool FecharRelatorioGerencial();
  // Cuts the paper; the journal shows the cut as the line `LinhaCorteEcf`.
  bool AcionarGuilhotina();
  bool LeituraX();
  bool ReducaoZ();
  // Fiscal memory reading between two dates or two reductions, printed on
  // the journal; returns the lines read. `tipo` "c" is the complete reading
  // (each reduction with its totals by rate), "s" the simplified one (the
  // period's totals only); any other both the reductions and the totals.
  // Either names the printer, its user and the period, and says when the
  // period has no reduction.
  QStringList LeituraMemoriaFiscal(const QDate& inicio, const QDate& fim, const QString& tipo = QString());
  QStringList LeituraMemoriaFiscal(int crzInicial, int crzFinal, const QString& tipo = QString());

  // --- programming ------------------------------------------------------------
  bool ProgramarAliquota(const QString& aliquota);  // "1700" ICMS, "S0500" ISS
  bool ProgramarFormaPagamento(const QString& forma);
  // How item totals are taken to the centavo: cut (true) or rounded half up
  // (false, the factory's). Refused while a document is open.
  bool ProgramarTruncamento(bool truncar);
  bool Truncamento() const { return m_truncar; }
  QStringList Aliquotas() const { return m_aliquotas; }
  QStringList FormasPagamento() const { return m_formas; }

  // --- state ------------------------------------------------------------------
  TEstadoCupom Estado() const { return m_estado; }
  bool CupomAberto() const { return m_estado != TEstadoCupom::Fechado; }
  bool VinculadoAberto() const { return m_vinculado; }
  bool RelatorioAberto() const { return m_relatorio; }
  int Coo() const { return m_coo; }
  int Ccf() const { return m_ccf; }
  int Gnf() const { return m_gnf; }
  int Grg() const { return m_grg; }
  int Cdc() const { return m_cdc; }
  int Crz() const { return m_crz; }
  int Cro() const { return m_cro; }
  int Cer() const { return m_cer; }
  qint64 GrandeTotal() const { return m_gt; }
  qint64 VendaBrutaDia() const { return m_vendaBruta; }
  // The day's totals per rate ("T1700", "FF", ...), cancellations and
  // discounts, as the next Z will keep them.
  QMap<QString, qint64> TotaisDia() const { return m_totaisDia; }
  qint64 CancelamentosDia() const { return m_cancelamentosDia; }
  qint64 DescontosDia() const { return m_descontosDia; }
  qint64 TotalCupom() const;
  qint64 PagoCupom() const { return m_pago; }
  QList<TItemEcf> Itens() const { return m_itens; }
  QDate DataMovimento() const { return m_dataMovimento; }
  // The day's movement was not closed by its Z and the day is over.
  bool ReducaoPendente() const;
  QList<TReducaoEcf> MemoriaFiscal() const { return m_memoria; }
  // Everything printed, line by line.
  QStringList Fita() const { return m_fita; }
  // The status of the last command. The open coupon is reported when the
  // command was refused because of it, or when the command asked the
  // printer's state; a sale command that went through reports no bit.
  int St1(bool perguntaDeEstado = false) const;
  int St2() const { return m_st2; }

  // --- clock ------------------------------------------------------------------
  // The printer's clock: the base clock plus its skew.
  QDateTime Agora() const;
  void DefinirDefasagem(qint64 segundos);
  // The clock the printer's runs beside (the computer's, unless a test sets one).
  std::function<QDateTime()> Relogio;

  // --- paper and faults ----------------------------------------------------------
  TPapelEcf Papel() const { return m_papel; }
  void DefinirPapel(TPapelEcf papel);
  // The roll ends once this many more lines are printed (0: it does not).
  void DefinirPapelRestante(int linhas);
  // The printer stops answering (true) or answers again.
  void DefinirSemResposta(bool semResposta);
  bool SemResposta() const { return m_semResposta; }
  // The n-th command from now (1 = the next) fails with this vendor code.
  void FalharNaChamada(int n, int codigo);
  // The next command whose record (see Chamadas) starts with `comando`
  // ("Pagar:Cartao", "TerminarFechamento") is refused, as the device refuses
  // a command it cannot carry out: nothing changes, the status says the
  // command was not executed and the open document stays where it was.
  void RecusarComando(const QString& comando) { m_recusar = comando; }
  // The code of a failure just forced on the last command (0: none).
  int CodigoForcado() const { return m_codigoForcado; }
  // Power lost between two commands: what the device had not kept is gone,
  // and it comes back as its state file left it.
  void QuedaDeEnergia() { Religar(); }

  // A question about the printer's memory (serial, counters, clock, status):
  // recorded like a command; false when the printer does not answer or a
  // failure is forced on it.
  bool Perguntar(const QString& consulta);

  // Every command received, in order: "<command>" or "<command>:<argument>".
  QStringList Chamadas;
  // Seconds the device has spent on the commands it carried out, from their
  // receipt to their end (its memory written), summed: the printer's share
  // of the time of a sale run on the emulated printer.
  double SegundosEmComandos = 0;

  // --- the fiscal day, cash and non-fiscal documents (ecf_dia.cpp) ----------------
  // Opens the day's movement with a reading (an X of the day's start), and
  // with a supply of `suprimento` centavos in `forma` when given. Refused
  // while a document is open, a reduction of an earlier day is pending, the
  // day was closed by its Z or its movement is already open.
  bool AberturaDoDia(qint64 suprimento = 0, const QString& forma = QString());
  // Cash withdrawal and supply: non-fiscal documents of their own (COO and
  // GNF), counted in the day's totals.
  bool Sangria(qint64 valor);
  bool Suprimento(qint64 valor, const QString& forma = QString());
  qint64 SangriasDia() const { return m_sangriasDia; }
  qint64 SuprimentosDia() const { return m_suprimentosDia; }
  // Authenticates a document inserted in the printer, up to five times per
  // document printed; refused while a document is open or before any.
  bool Autenticar();
  // The receipt linked to a payment of the last fiscal coupon: `coo` (empty:
  // the last coupon) must be that coupon's, the form one it was paid with and
  // the amount no more than what it paid in that form; only linked receipts
  // may have come between the coupon and this one.
  bool AbrirVinculado(const QString& forma, qint64 valor, const QString& coo);
  // The reversal of the linked receipt just printed (a receipt of its own,
  // closed with FecharVinculado).
  bool EstornarVinculado();
  // The COO of the last fiscal coupon closed (0: none).
  int CooUltimoCupom() const { return m_cooCupom; }
  // What the last fiscal coupon was paid in a form (any case).
  qint64 PagoNaForma(const QString& forma) const { return m_pagoPorForma.value(forma.toLower(), 0); }
  // Opens a management report with no text yet.
  bool AbrirRelatorioGerencial();
  // The sales-support document (DAV), printed as a management report: its
  // heading lines, one line per item, the total that closes it.
  bool AbrirDav(const QStringList& cabecalho);
  bool ImprimirItemDav(const QString& linha);
  bool FecharDav(qint64 total);
  bool DavAberto() const { return m_dav; }

private:
  QString m_arquivo, m_porta;
  // The state is kept in two copies written in turn, in place, each with its
  // generation: a program that dies while writing one leaves the other whole,
  // and no file is created or renamed per command (see salvar). The journal
  // only grows between resets: its new lines are appended to a file of its
  // own, and each copy records how many of that file's bytes are its journal.
  mutable int m_copias[2] = {-1, -1};
  mutable qint64 m_tamanhoCopia[2] = {0, 0};
  mutable qint64 m_geracao = 0;
  mutable int m_arquivoFita = -1;
  mutable qsizetype m_linhasFitaGravadas = 0;
  mutable qint64 m_bytesFita = 0;
  // When the command being carried out was received.
  std::chrono::steady_clock::time_point m_inicioComando;
  bool m_emComando = false;
  void fecharCopias() const;
  QString nomeDaCopia(int k) const;
  QString nomeDaFita() const;
  // Appends the journal lines not yet in its file; false when it could not.
  bool gravarFita() const;
  TEstadoCupom m_estado = TEstadoCupom::Fechado;
  bool m_vinculado = false, m_relatorio = false, m_ultimoCancelavel = false, m_truncar = false;
  int m_coo = 0, m_ccf = 0, m_gnf = 0, m_grg = 0, m_cdc = 0, m_crz = 0, m_cro = 1, m_cer = 0;
  qint64 m_gt = 0, m_vendaBruta = 0, m_cancelamentosDia = 0, m_descontosDia = 0, m_desconto = 0, m_pago = 0,
         m_ultimoTotal = 0;
  QMap<QString, qint64> m_totaisDia;
  // The last coupon's share of each rate, taken back when it is cancelled.
  QMap<QString, qint64> m_totaisUltimoCupom;
  QList<TItemEcf> m_itens;
  QDate m_dataMovimento, m_diaFechado;
  QStringList m_aliquotas, m_formas, m_fita, m_pagamentosCupom;
  QList<TReducaoEcf> m_memoria;
  qint64 m_defasagem = 0;
  TPapelEcf m_papel = TPapelEcf::Ok;
  bool m_semResposta = false;
  int m_falharEm = 0, m_codigoFalha = 0, m_codigoForcado = 0;
  QString m_recusar;
  int m_st2 = 0;
  int m_cooInicialDia = 0;
  int m_papelRestante = 0;
  // The fiscal day, cash and non-fiscal documents (ecf_dia.cpp).
  qint64 m_sangriasDia = 0, m_suprimentosDia = 0;
  int m_cooCupom = 0, m_cooVinculavel = 0, m_cooAutenticado = 0, m_autenticacoes = 0;
  QMap<QString, qint64> m_pagoPorForma;  // by the form in lower case
  bool m_dav = false;
  // Opens a management report: the counters and its heading.
  void abrirRelatorio(const QString& titulo);
  // A non-fiscal document of the day's movement (withdrawal, supply).
  bool naoFiscal(const QStringList& linhas);
  // A document of the day may begin: nothing open, paper in, no movement
  // left from an earlier day and the day not closed by its Z.
  bool diaLivre();

  // Records the command and decides whether the device takes it at all
  // (answers, no forced failure); false: the command must change nothing.
  bool receber(const QString& chamada);
  // Ends a command: sets the status, saves the state when it changed.
  bool concluir(bool ok, int st2Recusa = StatusEcf::ComandoNaoExecutado);
  bool podeImprimir();
  // The journal line of an item's discount; the discounts of the items not
  // cancelled.
  static QString linhaDesconto(int posicao, qint64 desconto);
  qint64 descontosDosItens() const;
  QStringList lerMemoria(const QString& chamada, bool valida, const QString& periodo, const QString& tipo,
                         const std::function<bool(const TReducaoEcf&)>& escolhida);
  void marcarMovimento();
  void imprimir(const QStringList& linhas);
  void salvar() const;
  void carregar();
  void estadoDeFabrica();
};

// The journal line of a paper cut.
extern const char* const LinhaCorteEcf;

// An amount of centavos as the printer prints it ("12,34").
QString TextoCentavosEcf(qint64 v);
// An item's unit price as the printer prints it, with its decimals ("5,879").
QString TextoUnitarioEcf(const TItemEcf& item);
// A quantity of thousandths as the printer prints it ("2", "1,500").
QString TextoQuantidadeEcf(qint64 milesimos);

// The printer of this machine (one for the whole run).
TEcfEmulada& EcfEmulada();
