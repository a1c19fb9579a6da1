// The pre-bill ("Pré conta"): the dialog the hall's pre-bill buttons and
// the fiscal menu's table check open for a table (people, a discount in
// percent or in money, confirm), and the printing of a table's pre-bill that
// the hall, the terminals and the handhelds ask without the dialog
// (`ImprimirPreContaGenerica`): the 48-column text shown on the screen,
// printed as a fiscal management report or drawn on paper, or one of the
// five raw printer layouts. Confirming records the discount, the people,
// the service charge and the pre-bill state in one write.
#pragma once

#include <QDateTime>
#include <QDialog>
#include <QPointer>
#include <functional>

#include "shared/janelas_botoes.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
namespace RegrasPreConta {
struct TPreConta;
enum class TLayout;
}  // namespace RegrasPreConta

class TMelvoraPreconta : public QDialog {
public:
  explicit TMelvoraPreconta(QWidget* pai = nullptr);
  ~TMelvoraPreconta() override;

  QFrame* PnPreConta;
  QLabel* ImPreConta;
  QLabel *LbMesa, *LbOcupantes, *LbDescontoPreConta, *LbDescontoReal;
  QLineEdit *EdMesaPreconta, *DbOcupantes, *EdDescontoPreConta, *EdDescontoReal;
  QCheckBox* CkTela;
  TBotaoImagem *PreContaSiga, *PreContaSaida;

  // The options the print reads (off, and no blank lines, until Executar
  // or LerConfiguracao reads them).
  bool MaiorValorPizza = false, PreContaAgruparItens = false, MensagemServicoOpcional = false,
       ImprimePermanencia = false;
  int LinhasTopo = 0, LinhasRodape = 0;
  // The client named in a discount release; the sale's client once printed.
  QString NomeCliente;

  // Opens the dialog modally for a table: table, people, client, waiter
  // (not used), company, the caller's service button caption and a
  // reserved text (not used). The dialog frees itself when closed.
  void Executar(const QString& mesa, const QString& pessoas, const QString& cliente, const QString& garcom,
                const QString& empresa, const QString& botaoServico, const QString& reservado);
  // The discount fields by the terminal option and the print's options
  // and blank lines from the settings.
  void LerConfiguracao();

  // Loads the table typed; false (after its message, the focus on the
  // table) when it has no sale or no items.
  bool EdMesaPrecontaExit();
  // Enter in the value field: false (the focus kept there) when refused.
  bool VerificarDescontoReal();
  void DbOcupantesChange();
  void EdDescontoPreContaChange();
  void PreContaSigaClick();
  void PreContaSaidaClick();
  void BotaoMove(QWidget* sobMouse);
  void ResetarBotao();

  // Prints the pre-bill of a table: table, sale number (empty: the
  // table's), operator, mode ("P" terminal, "S" screen), people, target
  // table, client lines ("S"), printer and layout. False when the table
  // has no sale or its sale no items.
  bool ImprimirPreContaGenerica(const QString& mesa, const QString& numero, const QString& operador,
                                const QString& modo, const QString& pessoas, const QString& mesaDestino,
                                const QString& linhasCliente, const QString& impressora, const QString& papel);

  // The clock of the stamps (the server's by default).
  static std::function<QDateTime()>& Relogio();
  // The origin's pre-bill printed before its table moves, when the shop
  // prints one at every move (`ImprimaPrecontaTrocaMesa`, a pre-bill
  // layout set): true when it was printed (the table is then in pre-bill).
  static bool PreContaDaTroca(const QString& origem, const QString& numero, const QString& destino);

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  QString m_empresa, m_numero, m_data, m_vendedor, m_maquina;
  qint64 m_recno = 0;
  // The bill a discount is taken on (items before service and discount).
  double m_base = 0;
  bool m_primeira = true;

  QString apelido() const;
  bool recusarMesa(const QString& texto);
  bool teclaEnter(QObject* objeto);
  void reverter(const QString& mesa);
  // Output of a pre-bill.
  void mostrarTexto(const QStringList& linhas, const QString& mesa);
  void imprimirGerencial(const QStringList& linhas, const QString& numero);
  void imprimirRaw(RegrasPreConta::TLayout layout, const RegrasPreConta::TPreConta& conta, const QString& impressora,
                   const QString& papel);
};

extern QPointer<TMelvoraPreconta> MelvoraPreconta;

// The text drawn on the default printer, a page after another: "Lucida
// Console" 12 from (30, 50), each line lower by the height of "Tg" plus 5.
// False (after the message) when the printer refused the job.
bool ImprimirMemoComCanvas(const QStringList& linhas);
