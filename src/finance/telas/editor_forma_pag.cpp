#include "finance/telas/editor_forma_pag.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "platform/impressora_sistema.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"

TEditorFormaPag::TEditorFormaPag(const QString& forma, QWidget* pai) : QDialog(pai) {
  setWindowTitle(QStringLiteral("Forma de Pagamento"));
  auto* formulario = new QFormLayout(this);
  EDescricao = new QLineEdit(forma, this);
  EDescricao->setMaxLength(30);
  EAdministracao = new QLineEdit(QStringLiteral("0,00"), this);
  formulario->addRow(QStringLiteral("Descrição"), EDescricao);
  formulario->addRow(QStringLiteral("Administração %"), EAdministracao);
  auto* botoes = new QHBoxLayout;
  auto* gravar = new QPushButton(QStringLiteral("&Gravar"), this);
  auto* sair = new QPushButton(QStringLiteral("Esc"), this);
  botoes->addWidget(gravar);
  botoes->addWidget(sair);
  formulario->addRow(botoes);
  connect(gravar, &QPushButton::clicked, this, [this] { BtGravarClick(); });
  connect(sair, &QPushButton::clicked, this, &QDialog::reject);
}

bool TEditorFormaPag::BtGravarClick() {
  const QString descricao = EDescricao->text().trimmed();
  const double taxa = RotinasNumero::TextoParaValor(EAdministracao->text());
  if (descricao.isEmpty() || taxa < 0 || taxa >= 100) {
    MostrarMensagem(FormProceda->ApelidoUsuario.Text +
                        QStringLiteral(", informe a descrição e um percentual de administração entre 0 e 100 !!!"),
                    QStringLiteral("Atenção"), QStringLiteral("OK"));
    return false;
  }
  if (!ExecutaSql(QStringLiteral("insert into formapag (descricao,administracao) values (") + TextoSql(descricao) +
                  QLatin1Char(',') + RotinasNumero::NumeroSql(taxa) + QLatin1Char(')')))
    return false;
  accept();
  return true;
}

void EditarFormaPagSimples(const QString& forma) {
  TEditorFormaPag editor(forma);
  ExecutarModal(editor);
}
