// The register of the companies of the group: a grid of the companies with
// pages for the other columns of the current one, its saving (a rename or a
// new company carried into every table that stores the company, in the same
// transaction as the row), the delete guard and, on closing, whether the
// installation keeps several companies.
#pragma once

#include <QDialog>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "platform/banco.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

class TTabelaEmpresa : public QDialog {
  Q_OBJECT
public:
  explicit TTabelaEmpresa(QWidget* parent = nullptr);

  QTableWidget* DbgEmpresa;
  QTabWidget* Paginas;
  QTableWidget* Numeracao;
  QLineEdit* Localizar;
  QPushButton *Gravar, *Incluir, *Excluir, *Cancelar, *Saida, *LogoJPG, *LogoBMP;
  QLabel* Logomarca;
  QLabel* Status;

  enum class Estado { Navegar, Editar, Inserir };
  Estado EstadoAtual() const { return m_estado; }

  void FormShow();
  void IncluirClick();
  // Posts the pending change; false when a check refused it.
  bool GravarClick();
  void ExcluirClick();
  void CancelarClick();
  // Loads a picture file as the current company's logo (stored as JPEG).
  bool CarregarLogo(const QString& arquivo);
  // Puts the grid on the first company whose short name starts with the text.
  void LocalizarEmpresa(const QString& texto);

  // What the user typed: a column of the grid or of the pages ("T"/"F" for
  // the check boxes). Starts the edit of a browsed row.
  void DefinirCampo(const QString& coluna, const QString& valor);
  QString Campo(const QString& coluna) const;
  int Linhas() const;
  int LinhaAtual() const;

protected:
  void showEvent(QShowEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  void recarregar(const QString& posicionarEm = QString());
  void mostrarLinha(int linha);
  void comecarEdicao();
  QMap<QString, QString> valoresDaTela() const;
  QString mensagem(const QString& texto, const QString& titulo, const QString& tipo, QWidget* foco = nullptr);

  TConsulta m_empresa;
  QStringList m_colunas;  // the table's columns, lower case
  QMap<QString, QLineEdit*> m_edits;
  QMap<QString, QCheckBox*> m_checks;
  Estado m_estado = Estado::Navegar;
  QString m_nomeAntigo;
  qint64 m_recno = 0;
  bool m_semAlterar = false;
  bool m_incluiu = false;
  bool m_carregando = false;
  bool m_mostrada = false;
};

extern QPointer<TTabelaEmpresa> TabelaEmpresa;
// Opens the register modally (the main menu's entry).
bool EntradaTabelaEmpresa(const QStringList& argumentos);
