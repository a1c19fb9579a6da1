// "Definição do Formato da Nota Fiscal": the drag-and-drop designer of the
// workstation's product invoice layout (`confignf`), with its header, body,
// service and footer bands, the font, the instalment count, the three
// switches, the company's products per page, and a test print with sample
// data through the real invoice print forms.
#pragma once

#include <QPointer>
#include <vector>

#include "printing/dados/desenho_layout_dados.h"
#include "printing/telas/desenho_layout.h"
#include "shared/fim_da_janela.h"

class QCheckBox;

class TDefineFiscal : public TDesenhoLayout {
  Q_OBJECT
public:
  explicit TDefineFiscal(QWidget* parent = nullptr);
  ~TDefineFiscal() override;

  QComboBox *FonteLetra = nullptr, *QtdeFat = nullptr;
  QLineEdit *FontSize = nullptr, *QtdeItens = nullptr;
  QLabel* LbQtdeItens = nullptr;
  QCheckBox *ImprimeDocumentoNFiscal = nullptr, *ImprimeObservacaoSuperior = nullptr, *ImprimeServico = nullptr;
  // The test print's quantity panel.
  QFrame* PnQtde = nullptr;
  QLineEdit *QtdeProdutos = nullptr, *QtdeServicos = nullptr;
  QLabel* LbQtdeServicos = nullptr;
  QPushButton *QtdeSiga = nullptr, *QtdeSaida = nullptr;

  void AssimilaConfigNF();
  // "Gravar": the whole layout at 100 %.
  void GravaConfig() override;
  void DefineQtde();
  void QtdeSigaClick();
  // The test print (after saving the layout).
  void ImprimirClick();
  void FonteLetraChange();
  void FontSizeExit();
  void QtdeFatChange();

protected:
  void Socorro(QWidget* componente) override;
  bool CorpoRedimensiona() const override { return true; }
  int DecimaisPapel() const override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  void montarBarra();
  void montarPainelQtde();
  void gravado();
  void mostrarFaturas(int quantidade);
  void chave(QCheckBox* caixa, const char* coluna);
  std::vector<TCampoLayout> m_campos;
  TQtdeItensNota m_qtdeItens;
  bool m_qtdeItensLido = false, m_qtdeItensEditado = false;
  // The fields' connections, ended before its base's end moves the focus
  // (a field left then would reach the half-ended window).
  TFimDaJanela m_fim;
};

extern QPointer<TDefineFiscal> DefineFiscal;
// The configuration window's entry "TDefineFiscal": opens the designer, or
// brings the open one to the front.
bool AbrirDefineFiscal(const QStringList& argumentos);
