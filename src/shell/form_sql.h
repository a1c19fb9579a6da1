// The SQL console: an administration window in which a user with the right
// types one statement and runs it as typed on the network, local or scratch
// database. Every attempt is logged; a coloured history keeps what ran.
#pragma once

#include <QPointer>
#include <QWidget>

class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTextEdit;
class TConexao;

class TFormSql : public QWidget {
  Q_OBJECT
public:
  explicit TFormSql(QWidget* parent = nullptr);

  QTabWidget* Paginas;
  QPlainTextEdit *SqlRede, *SqlLocal, *SqlTmp;
  QTextEdit* Historico;
  QPushButton *ComandoSql, *Saida;

  void FormShow();
  void ComandoSqlClick();
  bool ExecutaSqlRedeX(const QString& sql);
  bool ExecutaSqlLocalX(const QString& sql);
  bool ExecutaSqlTmpX(const QString& sql);

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  bool executar(const QString& pagina, TConexao& conexao, const QString& sql);
};

extern QPointer<TFormSql> FormSql;
bool EntradaFormSql(const QStringList& argumentos);
