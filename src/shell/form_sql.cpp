#include "shell/form_sql.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include "shared/mensagem.h"
#include "shared/proceda.h"

QPointer<TFormSql> FormSql;

TFormSql::TFormSql(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("TFormSql"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral(" Comando Sql"));
  auto* layout = new QVBoxLayout(this);
  Paginas = new QTabWidget(this);
  auto caixa = [this](const char* nome) {
    auto* e = new QPlainTextEdit;
    e->setObjectName(QString::fromLatin1(nome));
    e->installEventFilter(this);
    return e;
  };
  SqlRede = caixa("SqlRede");
  SqlLocal = caixa("SqlLocal");
  SqlTmp = caixa("SqlTmp");
  Paginas->addTab(SqlRede, QStringLiteral("&Rede"));
  Paginas->addTab(SqlLocal, QStringLiteral("Local"));
  Paginas->addTab(SqlTmp, QStringLiteral("&Tmp"));
  layout->addWidget(Paginas, 1);
  Historico = new QTextEdit(this);
  Historico->setObjectName(QStringLiteral("Historico"));
  Historico->setReadOnly(true);
  layout->addWidget(Historico, 1);
  auto* barra = new QHBoxLayout;
  ComandoSql = new QPushButton(QStringLiteral("&Executar"), this);
  ComandoSql->setToolTip(QStringLiteral("Executar Comando Sql (Ctrl + Enter)"));
  Saida = new QPushButton(QStringLiteral("Esc"), this);
  Saida->setToolTip(QStringLiteral("Saída"));
  if (FormProceda) {
    ComandoSql->setIcon(QIcon(FormProceda->PastaPrograma() + QStringLiteral("/bmp/sql.bmp")));
    Saida->setIcon(QIcon(FormProceda->PastaPrograma() + QStringLiteral("/bmp/saida.bmp")));
  }
  barra->addStretch();
  barra->addWidget(ComandoSql);
  barra->addWidget(Saida);
  layout->addLayout(barra);
  connect(ComandoSql, &QPushButton::clicked, this, &TFormSql::ComandoSqlClick);
  connect(Saida, &QPushButton::clicked, this, &QWidget::close);
  resize(640, 420);
}

void TFormSql::FormShow() {
  if (const QScreen* tela = QGuiApplication::primaryScreen()) {
    const int altura = FormProceda ? FormProceda->Altura.Text.toInt() : 0;
    const QRect r = tela->availableGeometry();
    move(r.x() + (r.width() - width()) / 2, (r.height() - altura - height()) / 2 + altura);
  }
  SqlRede->clear();
  SqlLocal->clear();
  SqlTmp->clear();
  // On a single machine the network database is the local one.
  const bool unico = FormProceda && FormProceda->TipoMicro.Text == QLatin1String("UNICO");
  Paginas->setTabVisible(0, !unico);
  Paginas->setCurrentIndex(unico ? 1 : 0);
  (unico ? SqlLocal : SqlRede)->setFocus();
}

bool TFormSql::executar(const QString& pagina, TConexao& conexao, const QString& sql) {
  FormProceda->RegistraLog(QStringLiteral("Comando Sql"), QLatin1Char('[') + pagina + QStringLiteral("] ") + sql);
  if (sql.trimmed().isEmpty()) return true;
  // The administrator's statement runs as typed: this window exists for it.
  TConsulta q(&conexao);
  q.SetSQL(sql);
  try {
    q.ExecSQL();
  } catch (const ErroBanco& e) {
    FormProceda->RegistraLog(QStringLiteral("Comando Sql"), e.Mensagem);
    Historico->append(QStringLiteral("<b><font color=\"#FF0000\">(") + pagina + QLatin1Char(')') +
                      e.Mensagem.toHtmlEscaped() + QStringLiteral(" [ erro ]</font></b>"));
    MostrarMensagem(e.Mensagem, QStringLiteral("Atenção !!!"), QStringLiteral("OK"));
    return false;
  }
  Historico->append(QStringLiteral("<b><font color=\"#0000FF\">(") + pagina + QLatin1Char(')') + sql.toHtmlEscaped() +
                    QStringLiteral(" [ok]</font></b>"));
  return true;
}

bool TFormSql::ExecutaSqlRedeX(const QString& sql) { return executar(QStringLiteral("Rede"), FormProceda->VarnelRede, sql); }
bool TFormSql::ExecutaSqlLocalX(const QString& sql) {
  return executar(QStringLiteral("Local"), FormProceda->VarnelLocal, sql);
}
bool TFormSql::ExecutaSqlTmpX(const QString& sql) { return executar(QStringLiteral("Tmp"), FormProceda->Tmp, sql); }

void TFormSql::ComandoSqlClick() {
  switch (Paginas->currentIndex()) {
    case 0: ExecutaSqlRedeX(SqlRede->toPlainText()); break;
    case 1: ExecutaSqlLocalX(SqlLocal->toPlainText()); break;
    default: ExecutaSqlTmpX(SqlTmp->toPlainText()); break;
  }
}

bool TFormSql::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(evento);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      if (k->modifiers() & Qt::ControlModifier) ComandoSqlClick();
      // Enter alone adds no line break.
      return true;
    }
    if (k->key() == Qt::Key_Escape) {
      close();
      return true;
    }
  }
  return QWidget::eventFilter(objeto, evento);
}

bool EntradaFormSql(const QStringList&) {
  if (!FormSql) {
    FormSql = new TFormSql;
    FormSql->show();
    FormSql->FormShow();
  }
  FormSql->raise();
  return true;
}
