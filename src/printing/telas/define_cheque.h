// "Configuração de Impressão de Cheque": the designer of a bank's cheque
// positions. Eight sample texts over a cheque-shaped panel are dragged to
// their places (a drag on a text's right edge narrows it, for the display
// only) and saved into the chosen bank's row of `banco`; a bank without
// positions gets the defaults, stored at once. Opened modally, for the bank
// of a bank account or for the first bank.
#pragma once

#include <QPointer>
#include <QWidget>
#include <vector>

#include "printing/dados/cheque_dados.h"

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

class TDefineCheque : public QWidget {
  Q_OBJECT
public:
  explicit TDefineCheque(QWidget* parent = nullptr);
  ~TDefineCheque() override;

  QPushButton *Gravar = nullptr, *Imprimir = nullptr, *Sair = nullptr, *Help = nullptr;
  QLabel *LbAtualizado = nullptr, *Status = nullptr, *Coordenadas = nullptr;
  QComboBox* NomeBanco = nullptr;
  QFrame* ModeloCheque = nullptr;
  QLabel *Valor = nullptr, *Extenso1 = nullptr, *Extenso2 = nullptr, *Nominal = nullptr, *Cidade = nullptr,
         *Dia = nullptr, *Mes = nullptr, *Ano = nullptr;

  // Chooses the bank of the account (empty: the first bank) and applies it;
  // false, after telling the user, when the account's bank is not in the
  // register (the designer then closes).
  bool Preparar(const QString& conta);
  // Preparar, then shows the designer modally.
  void MostraConfiguracaoCheque(const QString& conta);

  void AssimilaBanco();
  void GravaBanco();
  void ImprimirClick();
  bool Alterado() const { return m_alterado; }
  // The places the sample texts show.
  TPosicoesCheque Posicoes() const;
  const TBancoCheque* BancoAtual() const;

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;

private:
  void carregarBancos();
  void mostrarAtualizado();
  std::vector<TBancoCheque> m_bancos;
  std::vector<QLabel*> m_textos;
  bool m_alterado = false;
  bool m_fechando = false;
  // The drag under way: the text, whether it narrows, the last pointer place.
  QPointer<QLabel> m_arrastado;
  bool m_estreitando = false;
  QPoint m_pega;
};

extern QPointer<TDefineCheque> DefineCheque;
// The entry "TDefineCheque.MostraConfiguracaoCheque" (argument: the bank
// account's name, or empty).
bool AbrirDefineCheque(const QStringList& argumentos);
