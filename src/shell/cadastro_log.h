// The activity-log viewer: gathers the event rows of any range of months
// into a private work table, filtered by operation, user, company, text,
// system and date-time; lists them sorted by any column with the detail of
// the current row, and prints the list.
#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/banco.h"
#include "shell/log_atividades.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

class TCadastroLog : public QWidget {
  Q_OBJECT
public:
  explicit TCadastroLog(QWidget* parent = nullptr);
  ~TCadastroLog() override;

  QPushButton *Busca, *Preview, *Total, *Saida, *Filtro;
  QTableWidget* DbgLog;
  QPlainTextEdit* Detalhe;
  QLabel *LbEmpresa, *Maiusculas, *Numerico;
  QFrame* PnFiltro;
  QComboBox *CbOperacao, *CbSistema;
  QLineEdit *EdUsuario, *EdEmpresa, *EdTexto, *EdInicio, *EdFim;
  QPushButton *SigaFiltroLog, *SaidaFiltro, *CancelarFiltro;

  void EditarLog();
  void FiltroClick();
  // Runs the filter; false when a date could not be read.
  bool SigaFiltroLogClick();
  void CancelarFiltroClick();
  void TituloClick(int coluna);
  void ImprimirClick();

  int Linhas() const;
  QString Celula(int linha, const QString& campo) const;
  QString DescricaoFiltro() const { return m_descricao; }
  QString OrdemAtual() const { return m_ordem; }
  const QStringList& TabelasLidas() const { return m_lidas; }

protected:
  void paintEvent(QPaintEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;

private:
  void preencherGrade();
  void mostrarDetalhe();
  void pintarTitulos();
  QStringList camposGrade() const;

  TConexao m_privada{QStringLiteral("LogPrivada")};
  TConsulta m_lista;
  QString m_tabela;
  QString m_ordem = QStringLiteral("data");
  QString m_descricao;
  QStringList m_lidas;
  int m_destaque = 1;
  bool m_avisou = false;
};

extern QPointer<TCadastroLog> CadastroLog;
bool EntradaEditarLog(const QStringList& argumentos);
