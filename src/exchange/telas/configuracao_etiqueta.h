// The label sheet settings of this workstation ("Configuração de
// Etiqueta"): labels per row, their size and gaps, the margins and the
// paper; "Teste de Impressão" stores them and previews a page of sample
// labels with them; Esc leaves without storing.
#pragma once

#include <QDialog>
#include <array>

class QLineEdit;
class QPushButton;

class TConfiguracaoEtiqueta : public QDialog {
  Q_OBJECT
public:
  explicit TConfiguracaoEtiqueta(QWidget* pai = nullptr);

  // The customer register's "Configurar": shown modally.
  static int ConfigurarEtiqueta();
  // Reads the stored settings into the edits; false (the user told) when
  // they cannot be read.
  bool Carregar();
  // Stores the edits; false (the user told) when they were not stored.
  bool Gravar();
  void ImprimirMalaDiretaClick();

  // EtqColuna, EtqAltura, EtqComprimento, EtqDistLat, EtqDistAlt, EtqTopo,
  // EtqMargem, EtqAlturaPapel, EtqLarguraPapel.
  std::array<QLineEdit*, 9> Campos{};
  QPushButton *ImprimirMalaDireta, *SaidaConfiguracao;

protected:
  void keyPressEvent(QKeyEvent* evento) override;
};
