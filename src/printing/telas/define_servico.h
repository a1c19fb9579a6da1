// "Definição do Formato da Nota Fiscal de Serviços": the drag-and-drop
// designer of the workstation's service invoice layout (`configns`), with
// its header, body and footer bands, four instalment slots in the header and
// four duplicate slots in the footer governed by the instalment count, the
// retention block, and a test print through the service invoice print form.
// Its font is the product invoice layout's.
#pragma once

#include <QPointer>
#include <array>
#include <vector>

#include "printing/telas/desenho_layout.h"

class TDefineServico : public TDesenhoLayout {
  Q_OBJECT
public:
  explicit TDefineServico(QWidget* parent = nullptr);
  ~TDefineServico() override;

  QComboBox* QtdeFat = nullptr;

  void AssimilaConfigNS();
  // "Gravar": the whole layout at 100 %, every slot whether shown or not.
  void GravaConfig() override;
  void QtdeFatChange();
  // The test print: "P" to the printer, "V" to the preview.
  void ImprimirClick(const QString& modo);

protected:
  void Socorro(QWidget* componente) override;
  int BordaRodape() const override { return 3; }

private:
  void mostrarSlots(int quantidade, bool rodape);
  std::vector<TCampoLayout> m_campos;
  // The three fields of each header slot and of each footer slot.
  std::array<std::vector<TCampoLayout>, 4> m_faturas, m_duplicatas;
};

extern QPointer<TDefineServico> DefineServico;
// The configuration window's entry "TDefineServico": opens the designer, or
// brings the open one to the front.
bool AbrirDefineServico(const QStringList& argumentos);
