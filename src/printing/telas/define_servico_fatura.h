// "Definição do Formato da Nota Fiscal de Serviços e Fatura": the
// drag-and-drop designer of the workstation's service invoice-bill layout
// (`confignsf`): the header with the service name and the six observation
// lines (showing the texts the fill window keeps in the row), the service
// lines, and the footer with the totals and the bill. Its font is the
// product invoice layout's; its test print goes through the invoice-bill
// print form.
#pragma once

#include <QPointer>
#include <vector>

#include "printing/telas/desenho_layout.h"

class TDefineServicoFatura : public TDesenhoLayout {
  Q_OBJECT
public:
  explicit TDefineServicoFatura(QWidget* parent = nullptr);
  ~TDefineServicoFatura() override;

  void AssimilaConfigNS();
  // "&Salvar": every position at 100 %; the texts are left as they are.
  void GravaConfig() override;
  // "&Preview": one sample invoice-bill with two sample lines.
  void ImprimirClick();

protected:
  void Socorro(QWidget* componente) override;
  int BordaRodape() const override { return 3; }

private:
  std::vector<TCampoLayout> m_campos;
};

extern QPointer<TDefineServicoFatura> DefineServicoFatura;
// The configuration window's entry "TDefineServicoFatura": opens the
// designer, or brings the open one to the front.
bool AbrirDefineServicoFatura(const QStringList& argumentos);
