// The workshop's service-order screen (`TOficinaServico`, global
// `OficinaServico`, "Automação de Oficina / Assistência Técnica - Ordem de
// Serviço"): a clerk creates or finds a service order or a quote, ties it to
// the serviced object by its plate (a vehicle, or in other workshop kinds a
// printer, computer, phone ... whose serial is the plate), gives it its
// customer and types its lines. Everything it shows and writes passes
// through the workshop data module (`TOficinaDb`), which it creates when it
// is created and frees when it closes; the module's rules reach back here
// through `IFormOficina`.
//
// oficina_servico.cpp holds the frame (creation, options and configuration,
// rights, the state by the document's kind, the button bar, keys, colours,
// panels and the buttons to other modules); oficina_servico_entrada.cpp new
// documents, search, plate and customer, save, cancel and delete;
// oficina_servico_itens.cpp the item grid, the product search, the kit and
// the price-tier panel.
#pragma once

#include <QHash>
#include <QPointer>
#include <QVariant>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "shared/fim_da_janela.h"
#include "verticals/oficina_db.h"
#include "verticals/regras/impressao_os.h"

namespace CupomVenda {
class TCupomAntesDaGravacao;
}

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QTableWidget;
class QToolButton;
class TListaVeiculos;
class TFormaOficina;
class TNotaA5LetterAberto;
class TNotaA5Dupla;
class TPrintGarantia;
class TPrintCce;
class TA5MateriaPrima;
class TNotaSimplesA4Oficina;
namespace RegrasPendentesOs {
enum class CorParcela;
}

// The text colour of an instalment in the workshop's payment grids.
QColor CorDaParcelaOs(RegrasPendentesOs::CorParcela cor);

class TOficinaServico : public QWidget, public IFormOficina {
  Q_OBJECT
public:
  explicit TOficinaServico(QWidget* parent = nullptr);
  ~TOficinaServico() override;

  TOficinaDb& Db() { return *m_db; }

  // --- frame (oficina_servico.cpp) ---------------------------------------------
  void FormCreate();
  // "N" from the menu (shown with the focus on the number), "M" modal.
  void FormaAtende(const QString& modo);
  void AssimilaConfiguracao();
  void DefineDireitos();
  void HabilitaDesabilita(const QString& modo = QStringLiteral("Habilita"));
  void FormShow();
  // Closes the screen after the question (Esc in a field); true when closed.
  bool PerguntarSaida();
  void SaidaCupomClick();
  void SaidaPainel();
  void ResetaBotao(QToolButton* objeto);
  void BotaoMove(QWidget* sender);
  // A system-menu command ($F020 minimise, $F030 maximise, $F120 restore,
  // $F060 close); any other is swallowed.
  void WMSysCommand(int comando);
  void MouseHelpClick();
  // Side doors.
  void ImAgendaClick();
  void ImIntervencaoClick();
  void ImTessaraClick();
  void ImQuorelClick();
  void ImUtilitarioClick();
  void ImMenuFiscalClick();
  void ImHistoricoClick();
  void LbSituacaoClick();
  void LbNaturezaClick();
  void LbEmpresaClick();

  // --- entry (oficina_servico_entrada.cpp) ----------------------------------------
  void OSNovoClick();
  void ORNovoClick();
  void BuscaClick(QObject* sender);
  void BuscaClick() override;
  void DbPlacaEnter();
  void DbPlacaExit();
  // Enter in the plate field.
  void DbPlacaEnterKey();
  void AdicionaPlaca();
  void SugestaoPlacaClick();
  void ImTipoOficinaClick();
  void ImAlterarPlacaClick();
  void SigaAlterarPlacaClick();
  void SaidaAlterarPlacaClick();
  void VerClienteClick();
  void DbNomeClienteClick();
  // The shared entry of the header fields (pick lists, defaults, colour).
  void EdNumeroEnter(QWidget* campo);
  void DbPrevisaoDblClick();
  void DbConclusaoDblClick();
  void GravarClick();
  // The header being typed saved, its fields typed but not left taken
  // first; true when nothing is pending on it.
  bool GravarCabecalhoDigitado();
  // `doBotao`: from the button (a message when nothing is pending).
  void CancelarClick(bool doBotao);
  void BtExcluirClick();

  // --- items (oficina_servico_itens.cpp) --------------------------------------------
  void DbgVendaEnter();
  void InicioEnter();
  void IncluirClick();
  void VerProdutosClick();
  void EstokClick();
  void ImKitClick();
  void EscolherPreco() override;
  // A key typed into the price choice; true when it closed the panel.
  bool PrecoEscolhidoKeyPress(const QString& texto, bool esc);
  void SaidaEscolherPrecoClick();
  void DbgVendaTitleClick(int coluna);
  void DbInicioDblClick();
  void DbFimDblClick();
  // The cell colours of a line (`DbgVendaDrawColumnCell`): text and background.
  struct CorCelula {
    QColor Texto, Fundo;
    bool Riscado = false;
  };
  CorCelula CorDaCelula(int linha, int coluna) const;

  // --- a filled order (oficina_servico_totais.cpp) --------------------------------
  void DescPercentualExit();
  // "Distribuir Desconto Total": the whole discount shared over the products.
  void RatiarDescontoClick();
  // The five ICMS totals of the order's lines (the invoices print them).
  void CalculaIcms();
  void ComoPagarClick();
  // The order's payment a stop left pending settled against the printer
  // (called as the screen opens).
  void AcertarCupomPendente();
  void ConverterClick();
  void BtBoletoClick();
  void SigaEmailClick();
  void ImImprimirClick();
  void TipoImpressaoEnter();
  void TipoImpressaoBobinaEnter();
  void DefineImpressoraClick();
  // The print kind chosen on the panel (of either list); empty for none.
  QString TipoEscolhido() const;
  // --- printing (oficina_servico_impressao.cpp) ---------------------------------
  // The panel's "&Preview" ("V") and "&Imprimir" ("P"): the order saved,
  // then the kind chosen printed (`PreviewClick` by the button pressed).
  void Imprimir(const QString& modo);
  void PreviewClick(QObject* sender);
  // The order as the prints read it: its header, its lines in the grid's
  // order (without raw material when asked), customer, vehicle and
  // instalments, the screen's captions and the session's texts.
  RegrasImpressaoOs::TDocumentoOs DocumentoImpresso(bool semMateriaPrima);
  // The fill routines of the workshop's forms.
  void ColocaDadosOsAberta(TNotaA5LetterAberto& f);
  void ColocaDadosReciboEntrega(TNotaA5LetterAberto& f);
  void ColocaDadosOsAbertaDupla(TNotaA5Dupla& f);
  void ColocaDadosOsAbertaDuplaSemLinha(TNotaA5Dupla& f);
  void ColocaDadosOsAbertaDuplaProduto(TNotaA5Dupla& f);
  void ColocaDadosOsAbertaDupla2(TNotaA5Dupla& f);
  void ColocaDadosGarantia(TPrintGarantia& f);
  void ColocaDadosCce(TPrintCce& f);
  void ColocaDadosMateriaPrima(TA5MateriaPrima& f);
  void ColocaDadosNotaA4Oficina(TNotaSimplesA4Oficina& f);
  // A text ticket on the raw printer.
  void ImprimirTexto(RegrasImpressaoOs::TextoOs texto);
  void ImprimirNotaServicoVarnel();
  // An invoice kind of the order: number, checks and the work tables, then
  // the invoice form. False when refused.
  bool PrepararNotaFiscal(const QString& tipo);

  // --- what the data module asks (IFormOficina) ---------------------------------------
  void FocarGrade() override;
  void SelecionarColuna(const QString& campo) override;
  void Focar(const QString& controle) override;
  QString NumeroMostrado() const override;
  void DefinirNumeroMostrado(const QString& numero) override;
  bool EmpresaVisivel() const override;
  QString EmpresaEscolhida() const override;
  bool NotaFiscalVisivel() const override;
  bool IncluirUsavel() const override;
  QString LegendaPlaca() const override;
  void ItensMontados(int colunaOrdem) override;
  void RecebimentosMontados() override;

  // --- state ---------------------------------------------------------------------------
  enum class Tabela { Os, OsDetalhe };
  Tabela TabelaAtual = Tabela::Os;
  int ColunaOrdem = 0;
  QString CampoOrdem = QStringLiteral("recno");
  QString ServicoTitulo, OrcamentoTitulo, TipoOficina;
  double TotalIpi = 0, BaseIcms = 0, ValorIcms = 0, BaseIcmsSubstituicao = 0, ValorIcmsSubstituicao = 0;
  bool ServicoImprimeCodFab = false, OrcamentoImprimeCodFab = false, CaracteresEspeciais = false;
  bool ServicoItensExcluir = false, OficinaVeiculosVerContrato = false, OficinaOrcamentoExcluir = false,
       OficinaOrdemServicoExcluir = false;
  // The header field of each column of `os` shown (lower-case names).
  QHash<QString, QLineEdit*> CamposOs;
  // The grid's columns: field of `osdet`, title.
  struct ColunaGrade {
    QString Campo, Titulo;
  };
  QList<ColunaGrade> Colunas;
  int ColunaDoCampo(const QString& campo) const;
  QString CampoDaColuna(int coluna) const;
  // Shows the header, the vehicle, the lines and the payments as the data
  // module holds them.
  void MostrarCabecalho();
  void MostrarItens();
  void MostrarRecebimentos();

  // --- the screen ------------------------------------------------------------------------
  QFrame *PnVenda = nullptr, *PnBack = nullptr, *PnBarra = nullptr, *PnLivre = nullptr, *PnProdutosGeral = nullptr,
         *PnPagamentos = nullptr, *PnImpressao = nullptr, *PnEscolherPreco = nullptr, *PnEmail = nullptr,
         *PnAlterarPlaca = nullptr;
  QLabel *LbNumero = nullptr, *LbEmpresa = nullptr, *LbSituacao = nullptr, *LbCliente = nullptr,
         *LbDefeitoReclamado = nullptr, *LbPlaca = nullptr, *LbData = nullptr, *LbNotaFiscal = nullptr,
         *LbResponsavel = nullptr, *LbFuncionario = nullptr, *LbPrevisao = nullptr, *LbKm = nullptr, *LbSerie = nullptr,
         *LbOperador = nullptr, *LbNatureza = nullptr, *LbCupom = nullptr, *LbPercentual = nullptr, *LbComissao = nullptr,
         *LbConclusao = nullptr, *JvLabel1 = nullptr, *LbNumeroPaf = nullptr, *LbMarca = nullptr, *LbChassi = nullptr,
         *LbAno = nullptr, *LbModelo = nullptr, *LbCor = nullptr, *LbDescricao = nullptr, *LbNomeUsuario = nullptr,
         *LbTotal = nullptr, *LbDesconto = nullptr, *LbAcrescimoTotal = nullptr, *LbTipoImpressaoBobina = nullptr,
         *PnLbPlaca = nullptr, *LbInicio = nullptr, *LbFim = nullptr;
  QLabel *PrecoVenda = nullptr, *PrecoRevenda = nullptr, *PrecoPromocaoVenda = nullptr, *PrecoPromocaoRevenda = nullptr;
  QLineEdit *EdNumero = nullptr, *CbEmpresa = nullptr, *DbSituacao = nullptr, *DbNomeCliente = nullptr,
            *DbDefeitoReclamado = nullptr, *DbPlaca = nullptr, *DbData = nullptr, *DbNotaFiscal = nullptr,
            *DbResponsavel = nullptr, *DbNomeVendedor = nullptr, *DbPrevisao = nullptr, *DbKm = nullptr,
            *DbSerie = nullptr, *DbOperador = nullptr, *DbNatureza = nullptr, *DbCupom = nullptr,
            *DbPercentual = nullptr, *DbComissao = nullptr, *DbConclusao = nullptr, *DBEdit1 = nullptr,
            *DbNumeroPaf = nullptr, *DbMarca = nullptr, *DbChassi = nullptr, *DbAno = nullptr, *DbModelo = nullptr,
            *DbCor = nullptr, *DbTotal = nullptr, *DbDescontoTotal = nullptr, *DbAcrescimoTotal = nullptr,
            *DescPercentual = nullptr, *DbInicio = nullptr, *DbFim = nullptr, *EdNovaPlaca = nullptr,
            *PrecoEscolhido = nullptr, *AtencaoDe = nullptr;
  QPlainTextEdit *DbDescricao = nullptr, *DbLivre = nullptr, *DBDetalhada = nullptr, *MemoServico = nullptr,
                 *MemoOrcamento = nullptr;
  QTableWidget *DbgVenda = nullptr, *DbgRecPag = nullptr;
  QListWidget *TipoImpressao = nullptr, *TipoImpressaoBobina = nullptr;
  QToolButton *ImTipoOficina = nullptr, *ImHelp = nullptr, *ImIncluir = nullptr, *ImProduto = nullptr,
              *ImIntervencao = nullptr, *ImCliente = nullptr, *ImCancelar = nullptr, *ImExcluir = nullptr,
              *ImGravar = nullptr, *ImPagar = nullptr, *ImBoleto = nullptr, *ImUtilitario = nullptr, *ImKit = nullptr,
              *ImBusca = nullptr, *ImAgenda = nullptr, *ImImprimir = nullptr, *ImHistorico = nullptr,
              *ImConverter = nullptr, *ImTessara = nullptr, *ImMenuFiscal = nullptr, *ImSair = nullptr,
              *ImQuorel = nullptr, *ImOs = nullptr, *ImOr = nullptr, *ImAlterarPlaca = nullptr,
              *SugestaoPlaca = nullptr, *SigaAlterarPlaca = nullptr, *SaidaAlterarPlaca = nullptr,
              *SaidaEscolherPreco = nullptr, *SaidaImpressao = nullptr, *DefineImpressora = nullptr,
              *Preview = nullptr, *BtImprimir = nullptr, *SaidaEmail = nullptr, *SigaEmail = nullptr,
              *RatiarDesconto = nullptr;
  // The bar's buttons in order, with their picture names at rest.
  QList<QPair<QToolButton*, QString>> Barra;

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  void showEvent(QShowEvent* evento) override;

private:
  std::unique_ptr<TOficinaDb> m_db;
  // The fiscal coupon of the order being paid, printed before its payment
  // is written and kept while the order is shown (a coupon that closed
  // whose payment was not written is not printed again).
  std::unique_ptr<CupomVenda::TCupomAntesDaGravacao> m_cupomDaOrdem;
  bool m_fechando = false;
  // The window the screen was opened from, given the keys back on closing.
  QPointer<QWidget> m_quemAbriu;
  // Rows of the grid being filled (no cell change is typed then).
  bool m_preenchendo = false;
  // The stored values (and colour keys) each row of the grid was last shown
  // with, as the server sent them; empty for a row shown from the line being
  // typed.
  std::vector<std::vector<std::optional<QByteArray>>> m_linhasMostradas;
  // The rows shown from a line being typed (their values above empty), and
  // the generation of the item rows the grid last showed (0: none yet).
  std::vector<int> m_linhasSemValores;
  quint64 m_geracaoMostrada = 0;
  // A cell edited: field and text, applied when the editor closes.
  QString m_campoDigitado, m_textoDigitado;
  bool m_digitou = false;
  // What a closed cell editor leaves to do (its cell applied, the walk on),
  // until done.
  std::function<void()> m_celulaFechada;
  // The grid's own insert allowed for the moment of the screen's append.
  bool m_incluindo = false;
  // The column a line starts on: 0 for a quote, 1 for an order.
  int m_colunaInicial = 1;

  QString usuario() const;
  // A saved document is open (not one being typed).
  bool documentoAberto() const;
  // The line and the header being edited saved first; false when refused.
  bool gravarPendente();
  QLineEdit* campo(const QString& nome) const;
  void criarTela();
  void criarBarra();
  void criarPaineis();
  void ligarCampos();
  // A header field typed: the text goes to the column through its rules.
  void campoDigitado(QLineEdit* campo);
  // The toolbar's keys (Alt+N, Alt+O, Alt+S, Alt+G, Insert); true when taken.
  bool teclaBarra(QKeyEvent* e);
  bool teclaCabecalho(QWidget* campo, QKeyEvent* tecla);
  bool teclaGrade(QKeyEvent* tecla);
  void centralizar(QWidget* painel);
  // The grid's line typed at a cell.
  void celulaDigitada(const QString& campo, const QString& texto);
  // Enter in the grid.
  void enterNaGrade();
  void aplicarCelulaFechada();
  // A new line appended by the screen (the insert guard switched).
  bool acrescentarLinha();
  void preencherLinhaComProduto();
  // The product search; true when a product was chosen (hub `Produto`).
  bool produtoDaLista();
  void mostrarVeiculo();
  // A plate typed for a new document: checked, taken from its vehicle or
  // created in the vehicle register. False when refused.
  bool tratarPlaca(const QString& placa);
  bool m_tratandoPlaca = false;
  // The vehicle register with this screen's captions and contract right.
  TListaVeiculos* prepararVeiculos();
  // No document at all in `os`.
  bool AbrirConsultaVazia();
  // The field whose pick list is open, and the one the focus came back to.
  QPointer<QWidget> m_listaDe, m_listaVoltou;
  void focarDepoisDoPainel();
  // A "?" question; true on "SIM".
  bool perguntar(const QString& texto, const QString& titulo);
  void avisar(const QString& texto, const QString& titulo, const QString& tipo, QWidget* foco = nullptr);
  bool direito(const QString& nome) const;
  void registrarMudanca(QWidget* w, const char* nome);
  // Printing helpers: the title, footer text and address option by type.
  QString TituloDoTipo(const QString& tipo) const;
  QString RodapeDoTipo(const QString& tipo) const;
  bool EnderecoDoTipo(const QString& tipo) const;
  void OcultarEndereco(TFormaOficina& f, const QString& sufixo, const QString& endereco);
  void OcultarCodigoFabrica(TFormaOficina& f);
  void ColocaDadosDupla(TNotaA5Dupla& f);
  void ImprimirForma(std::unique_ptr<TFormaOficina> forma, const QString& modo);
  // The window's end: the connections to its grids' cells and models end
  // with it, before its base's end closes an open cell's editor.
  TFimDaJanela m_fim;
};

extern QPointer<TOficinaServico> OficinaServico;
