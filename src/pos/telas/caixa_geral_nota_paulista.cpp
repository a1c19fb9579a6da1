#include "pos/telas/caixa_geral_nota_paulista.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "fiscal_printer/cupom_fiscal.h"
#include "platform/banco.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_texto.h"
#include "shared/rotinas_validacao.h"

TCaixaGeralNotaPaulista::TCaixaGeralNotaPaulista(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("CaixaGeralNotaPaulista"));
  setWindowTitle(QStringLiteral("CPF do Consumidor - Nota Fiscal Paulista"));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  LbCliente = new QLabel(QStringLiteral("Cliente:"), this);
  EdCliente = new QLineEdit(this);
  EdCliente->setMaxLength(30);
  EdCpf = new QLineEdit(this);
  EdCpf->setInputMask(QStringLiteral("999.999.999-99;_"));
  form->addRow(LbCliente, EdCliente);
  form->addRow(QStringLiteral("CPF:"), EdCpf);
  layout->addLayout(form);
  auto* botoes = new QHBoxLayout;
  BtConfirmar = new QPushButton(QStringLiteral("&Confirmar"), this);
  BtCancelar = new QPushButton(QStringLiteral("C&ancelar"), this);
  botoes->addStretch();
  botoes->addWidget(BtConfirmar);
  botoes->addWidget(BtCancelar);
  layout->addLayout(botoes);
  connect(BtConfirmar, &QPushButton::clicked, this, [this] {
    if (BtConfirmarClick()) accept();
  });
  connect(BtCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void TCaixaGeralNotaPaulista::Preparar(const QString& cliente) {
  EdCliente->setText(cliente.left(30));
  EdCpf->clear();
  EdCpf->setFocus();
}

bool TCaixaGeralNotaPaulista::Executar(const QString& cliente) {
  Preparar(cliente);
  return exec() == QDialog::Accepted;
}

bool TCaixaGeralNotaPaulista::BtConfirmarClick() {
  const QString apelido = FormProceda ? FormProceda->ApelidoUsuario.Text : QString();
  const QString cpf = RotinasTexto::SoNumeros(EdCpf->text());
  if (cpf.size() != 11 || !RotinasValidacao::ValidaCpf(cpf)) {
    MostrarMensagem(apelido + QStringLiteral(", CPF inválido, verifique os dígitos !!!"), QStringLiteral("Atenção"),
                    QStringLiteral("OK"), 0, CorMensagem::Amarelo);
    EdCpf->setFocus();
    return false;
  }
  if (!FormProceda) return false;
  try {
    TConexao& local = FormProceda->VarnelLocal;
    TTransacao transacao(local);
    TConsulta q(&local);
    q.SetSQL(QStringLiteral("update cfbalcao set cliente=:cliente, cpf=:cpf"));
    q.ParamByName(QStringLiteral("cliente")) = EdCliente->text().trimmed();
    q.ParamByName(QStringLiteral("cpf")) = cpf;
    q.ExecSQL();
    TConsulta conta(&local);
    conta.SetSQL(QStringLiteral("select count(*) from cfbalcao"));
    conta.Open();
    if (conta.Fields(0).AsInteger() == 0) {
      TConsulta novo(&local);
      novo.SetSQL(QStringLiteral("insert into cfbalcao (cliente,cpf) values (:cliente,:cpf)"));
      novo.ParamByName(QStringLiteral("cliente")) = EdCliente->text().trimmed();
      novo.ParamByName(QStringLiteral("cpf")) = cpf;
      novo.ExecSQL();
    }
    transacao.Confirmar();
  } catch (const ErroBanco& e) {
    MostrarMensagem(apelido + QStringLiteral(", não foi possível gravar o CPF do consumidor: ") +
                        QString::fromUtf8(e.what()),
                    QStringLiteral("Atenção"), QStringLiteral("OK"));
    return false;
  }
  return true;
}

void LigarNotaPaulista() {
  PedirDocumentoConsumidor = [](const QString& cliente) {
    TCaixaGeralNotaPaulista janela;
    janela.Executar(cliente);
  };
}
