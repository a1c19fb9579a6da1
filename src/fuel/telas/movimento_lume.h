// The fuel movement document screens on one frame: the purchase screen
// `TCompraCombustivel` ("Compra de Combustíveis", documents "CP-") and the
// forecourt screen `TPistaMovimento` ("Venda de Combustíveis", documents
// "VN-"). The frame holds the 50 newest headers of the kind, the lines of
// the header chosen and its instalments (read-only, coloured by due date and
// payment), the icon bar, the filter panel, the payment hand-off, the
// printed invoice and the listing; each screen adds its field rules. Every
// save or delete is one business write (fuel/dados/movimento_lume_dados.h).
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <vector>

#include "fuel/dados/movimento_lume_dados.h"
#include "shared/fim_da_janela.h"

class QComboBox;
class QDate;
class TGenerico01;
class QFrame;
class QLabel;
class QLineEdit;
class QTableWidget;
class QToolButton;

// A grid column: the field, its title, how it shows, and its F3 search.
struct TColunaLume {
  QString Campo, Titulo;
  int Casas = -1;  // -1 text; -2 date "dd/mm/yyyy"; -3 date "dd/mm/yy"; >= 0 number with decimals
  bool SoLeitura = false, Virgula = false, Visivel = true, Maiuscula = false;
  QString TabelaF3, ColunaF3, TituloF3, ExtraF3;
  // The F4 search (the customer's price rows).
  QString TabelaF4, ColunaF4, TituloF4, ExtraF4;
  static TColunaLume De(const char* campo, const char* titulo, int casas = -1);
  // The same column with its F3 search (the value stored in capitals).
  TColunaLume ComF3(const char* tabela, const char* coluna, const char* titulo, const char* extra = "") const;
  TColunaLume Oculta() const {
    TColunaLume c = *this;
    c.Visivel = false;
    return c;
  }
  TColunaLume SoLer() const {
    TColunaLume c = *this;
    c.SoLeitura = true;
    return c;
  }
};

class TMovimentoLume : public QWidget {
  Q_OBJECT
public:
  TMovimentoLume(const QString& tipo, QWidget* parent = nullptr);

  void FormShow();
  void IncluirClick();
  void ExcluirClick();
  void GravarClick();
  void CancelarClick();
  void AlterarClick();
  void RefreshClick();
  void ComoPagarClick();
  void NotaFiscalClick();
  void ImprimirClick();
  void FiltroClick();
  void FiltrarClick();
  void FiltroCancelarClick();
  void FiltroSaidaClick();
  void SaidaClick();
  void DbgTitleClick(int coluna);

  bool CabecalhoEmEdicao() const { return m_editCab >= 0; }
  bool LinhaEmEdicao() const { return m_editLin >= 0; }
  bool LinhasAtuais() const { return m_naLinhas; }
  const std::vector<TCabecalhoLume>& Cabecalhos() const { return m_cab; }
  const std::vector<TLinhaLume>& Linhas() const { return m_lin; }
  const std::vector<TParcelaLume>& Parcelas() const { return m_parc; }
  TCabecalhoLume* Atual();
  // The header grid's column of a field (-1: none).
  int ColunaCab(const QString& campo) const;
  int ColunaLin(const QString& campo) const;

  QTableWidget *DbgMovimento = nullptr, *DbgMovDet = nullptr, *DbgRecPag = nullptr;
  QToolButton *Incluir = nullptr, *Excluir = nullptr, *Gravar = nullptr, *Cancelar = nullptr, *Alterar = nullptr,
              *BTRefresh = nullptr, *ComoPagar = nullptr, *NotaFiscal = nullptr, *Imprimir = nullptr,
              *FiltroOff = nullptr, *FiltroOn = nullptr, *Saida = nullptr, *BtMenuPaf = nullptr;
  QLabel* StatusPainel[4] = {};
  QLabel *LbPagtos = nullptr, *LbTeclas = nullptr;
  QFrame* PnFiltrar = nullptr;
  QLineEdit *FTDataIni = nullptr, *FTDataFim = nullptr, *FTEmpresa = nullptr, *FTBomba = nullptr, *FTCliente = nullptr,
            *FTFuncionario = nullptr, *FTNotaFiscalIni = nullptr, *FTNotaFiscalFim = nullptr, *FTSerie = nullptr,
            *FTNumero = nullptr;
  QToolButton *BtFiltrar = nullptr, *BtFiltroCancelar = nullptr, *BtFiltroSaida = nullptr;

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

  // --- what each screen gives the frame ---------------------------------
  virtual std::vector<TColunaLume> ColunasCabecalho() const = 0;
  virtual std::vector<TColunaLume> ColunasLinha() const = 0;
  // Rights: insert, delete, listing, alter.
  virtual QStringList Direitos() const = 0;
  // A header field typed (already stored by the frame's text rules); false
  // when the rule refused and the edit was undone.
  virtual bool CampoCabecalho(TCabecalhoLume& c, const QString& campo, const QString& texto) = 0;
  virtual bool CampoLinha(TLinhaLume& l, const QString& campo) = 0;
  // The save rules; false stops the save (the message shown).
  virtual bool AntesGravarCabecalho(TCabecalhoLume& c) = 0;
  virtual void DepoisGravarCabecalho(TCabecalhoLume& c, const TMovimentoLumeDados::Gravacao& g) = 0;
  virtual void NovoCabecalho(TCabecalhoLume& c) = 0;
  // The payment dialog's values: distribute caption, defaults, number.
  virtual bool Receber() const = 0;
  // The invoice's own refusals and unit; empty unit: refused.
  virtual QString UnidadeNota(const TCabecalhoLume& c) = 0;
  virtual void AntesNota(const TCabecalhoLume&) {}
  virtual void DepoisNota() {}
  virtual void Listagem(class TGenerico01& g) = 0;
  // The column Enter saves on (-1: the last).
  virtual int ColunaGravaCab() const { return -1; }
  virtual int ColunaGravaLin() const { return -1; }
  virtual void EntrarNasLinhas() {}
  // An invoice refusal (the whole text).
  virtual void RecusaNota(const QString& texto) = 0;
  // The current header was shown again (the forecourt's entry panel follows it).
  virtual void CabecalhoMostrado() {}

  // --- for the screens --------------------------------------------------
  // Builds the frame's widgets (the screen's constructor calls it first).
  void Montar();
  void Erro(const QString& texto, QWidget* foco = nullptr, bool comApelido = true);
  void MostrarCabecalho(int linha);
  void SelecionarCab(const QString& campo);
  void SelecionarLin(const QString& campo);
  void RelerParcelas();
  bool GravarCabecalho();
  bool GravarLinha();
  void DesfazerCabecalho();
  // The keys to the lines grid (the header saved first; a first line added
  // to a document that has none) or back to the header (the line saved).
  void IrParaLinhas();
  void IrParaCabecalho();
  QString m_tipo;
  TMovimentoLumeDados m_dados;
  std::vector<TColunaLume> m_colCab, m_colLin;
  std::vector<TCabecalhoLume> m_cab;
  std::vector<TLinhaLume> m_lin;
  std::vector<TParcelaLume> m_parc;
  int m_editCab = -1, m_editLin = -1;
  bool m_naLinhas = false, m_carregando = false, m_filtrado = false, m_todos = false;
  TFiltroLume m_filtro;
  TCabecalhoLume m_anterior;  // the header before the field being typed
  QString m_ordem = QStringLiteral("Numero");
  int m_colunaOrdem = 0;
  QFrame* m_corpo = nullptr;
  QWidget* m_barra = nullptr;

private:
  void listar();
  void seguir();
  void mostrarLinha(int linha);
  void mostrarParcelas();
  void celulaCab(int linha, int coluna);
  void celulaLin(int linha, int coluna);
  void enterNaGrade(QTableWidget* grade);
  bool pesquisar(QTableWidget* grade, bool f4 = false);
  void fecharFiltro();
  QList<bool> m_barraAntes;
  // The end of the movement's grids: their cells' connections end with the
  // base window, before its base's end closes an open cell's editor (the
  // screens built on it keep their own end for their fields).
  TFimDaJanela m_fimDasGrades;
};

class TCompraCombustivel : public TMovimentoLume {
  Q_OBJECT
public:
  explicit TCompraCombustivel(QWidget* parent = nullptr);
  QToolButton *BtPisCofins = nullptr, *BtHistorico = nullptr;
  void BtPisCofinsClick();

protected:
  std::vector<TColunaLume> ColunasCabecalho() const override;
  std::vector<TColunaLume> ColunasLinha() const override;
  QStringList Direitos() const override;
  bool CampoCabecalho(TCabecalhoLume& c, const QString& campo, const QString& texto) override;
  bool CampoLinha(TLinhaLume& l, const QString& campo) override;
  bool AntesGravarCabecalho(TCabecalhoLume& c) override;
  void DepoisGravarCabecalho(TCabecalhoLume&, const TMovimentoLumeDados::Gravacao&) override {}
  void NovoCabecalho(TCabecalhoLume& c) override;
  bool Receber() const override { return false; }
  QString UnidadeNota(const TCabecalhoLume& c) override;
  void Listagem(TGenerico01& g) override;
  void EntrarNasLinhas() override;
  void RecusaNota(const QString& texto) override;
};

class TPistaMovimento : public TMovimentoLume {
  Q_OBJECT
public:
  explicit TPistaMovimento(QWidget* parent = nullptr);
  QToolButton* BtBoleto = nullptr;
  QFrame* PNForm = nullptr;
  QLineEdit *EdNumero = nullptr, *EdInicioLitros = nullptr, *EdFimLitros = nullptr, *EdAcrescimo = nullptr,
            *EdClassificacao = nullptr, *EdCupom = nullptr;
  QComboBox *CbNatureza = nullptr, *CbVendedor = nullptr;
  // False when refused (no instalments).
  bool BtBoletoClick();

protected:
  std::vector<TColunaLume> ColunasCabecalho() const override;
  std::vector<TColunaLume> ColunasLinha() const override;
  QStringList Direitos() const override;
  bool CampoCabecalho(TCabecalhoLume& c, const QString& campo, const QString& texto) override;
  bool CampoLinha(TLinhaLume& l, const QString& campo) override;
  bool AntesGravarCabecalho(TCabecalhoLume& c) override;
  void DepoisGravarCabecalho(TCabecalhoLume& c, const TMovimentoLumeDados::Gravacao& g) override;
  void NovoCabecalho(TCabecalhoLume& c) override;
  bool Receber() const override { return true; }
  QString UnidadeNota(const TCabecalhoLume& c) override;
  void AntesNota(const TCabecalhoLume& c) override;
  void DepoisNota() override;
  void Listagem(TGenerico01& g) override;
  int ColunaGravaCab() const override;
  int ColunaGravaLin() const override;
  void RecusaNota(const QString& texto) override;
  void CabecalhoMostrado() override;

private:
  void painelDoCabecalho();
  void painelMudou(QWidget* campo);
  // The fields' connections, ended before its base's end moves the focus
  // (a field left then would reach the half-ended window).
  TFimDaJanela m_fim;
};

// The column list of a fuel listing made ready: cleared, its font size, the
// company's logo and name as second title.
TGenerico01& PrepararListagemLume(int tamanhoFonte);
// A date typed "dd/mm/yyyy" or "dd/mm/yy" (invalid when neither).
QDate DiaDigitadoLume(const QString& texto);

extern QPointer<TCompraCombustivel> CompraCombustivel;
extern QPointer<TPistaMovimento> PistaMovimento;
// The menu's buttons: the screen brought to the front or created and shown.
void AbrirCompraCombustivel();
void AbrirPistaMovimento();
