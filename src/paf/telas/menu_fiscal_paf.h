// The PAF-ECF fiscal menu ("Menu Fiscal"): the panel of buttons the PAF-ECF
// rules ask for on every screen that drives a fiscal printer, each one a
// reading or report on the printer, a signed file, or another PAF form.
// The edition (`TVariaveis::SistemaAtivo`) decides the restaurant's and
// the fuel station's buttons.
#pragma once

#include <QDialog>
#include <functional>

class QFrame;
class QLabel;
class QPushButton;

class TMenuFiscalPAF : public QDialog {
  Q_OBJECT
public:
  explicit TMenuFiscalPAF(QWidget* parent = nullptr);
  // Prepares the buttons of the edition, centres the menu and shows it
  // modally (`texto` is not used).
  int Executar(const QString& texto);

  void BtnPafLeituraXClick();
  void BtnPafLmfcClick();
  void BtnPafLmfsClick();
  void BtnPafEspelhoMFDClick();
  void Button14Click();
  void Button1Click();
  void BtEstoqueClick();
  void Button4Click();
  void BtnRelDavClick();
  void BtMovimentoECFClick();
  void btnVendasdoPeriodoClick();
  void btnTabIndiceProducaoClick();
  void BtnIdentificacaoPafClick();
  void btnParametroConfiguracaoClick();
  void BtnEncerranteClick();
  // Without a sender (the fuel register) it prints at once.
  void BtnAbastecimentoPendenteClick(QObject* remetente = nullptr);
  void BtnBombaClick();
  void BtnTransferenciaClick();
  void BtnMesasClick();
  void BtnConferenciaClick();
  void SaidaClick() { close(); }

  QFrame* PnCupom = nullptr;
  QLabel *ImCupom = nullptr, *LbMenuFiscal = nullptr;
  QPushButton *Saida = nullptr, *BtnPafLeituraX = nullptr, *BtnPafLmfc = nullptr, *BtnPafLmfs = nullptr,
              *BtnPafEspelhoMFD = nullptr, *Button1 = nullptr, *Button14 = nullptr, *BtEstoque = nullptr,
              *Button4 = nullptr, *BtnRelDav = nullptr, *BtMovimentoECF = nullptr, *btnVendasdoPeriodo = nullptr,
              *btnTabIndiceProducao = nullptr, *BtnIdentificacaoPaf = nullptr, *btnParametroConfiguracao = nullptr,
              *BtnEncerrante = nullptr, *BtnAbastecimentoPendente = nullptr, *BtnBomba = nullptr,
              *BtnTransferencia = nullptr, *BtnMesas = nullptr, *BtnConferencia = nullptr;

  // The modal show of the menu and of the movement form (tests replace
  // them; the default runs the form's own loop).
  std::function<int()> MostrarModal;
  std::function<int(QDialog&)> MostrarSubFormulario;

protected:
  void keyPressEvent(QKeyEvent* evento) override;

private:
  void FormCreate();
  // Runs a sub-form; the menu stays where it was.
  void subFormulario(const std::function<void()>& abrir);
  void imprimirMemo(const QStringList& linhas);
};

// The files of the last fiscal-memory reading and of the last MFD file run,
// as their forms leave them.
extern QString NomeArquivoPaf, NomeArquivoMfdPaf;

// The menu entry "TMenuFiscalPAF.Executar": a fresh menu, shown on top of
// the screen that opened it (freed when it closes).
bool EntradaMenuFiscalPaf(const QStringList& argumentos);
