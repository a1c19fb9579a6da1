#include "pos/telas/caixa_geral_nota_paulista.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "fiscal_printer/cupom_fiscal.h"
#include "pos/dados/consultas_venda.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_validacao.h"

TCaixaGeralNotaPaulista::TCaixaGeralNotaPaulista(QWidget* parent)
    : TJanelaManutencao(QStringLiteral("CaixaGeralNotaPaulista"), QStringLiteral("Nota Fiscal Paulista"),
                        QStringLiteral("Nota Fiscal Paulista"), parent) {
  LbTitulo->setObjectName(QStringLiteral("LbSelecao"));
  auto* g = new QGridLayout;
  LbCpf = new QLabel(QStringLiteral(" CPF:"), this);
  LbNome = new QLabel(QStringLiteral(" Nome:"), this);
  DbCpf = new QLineEdit(this);
  DbCpf->setObjectName(QStringLiteral("DbCpf"));
  DbCpf->setInputMask(QStringLiteral("999.999.999-99;_"));
  DbNome = new QLineEdit(this);
  DbNome->setObjectName(QStringLiteral("DbNome"));
  DbNome->setMaxLength(60);
  DbNome->setMinimumWidth(320);
  AoEnter(DbCpf, [this] {
    if (CfBalcaocpfValidate()) TFormProceda::FocaControle(DbNome);
  });
  AoEnter(DbNome, [this] { BtSalvarClick(); });
  g->addWidget(LbCpf, 0, 0);
  g->addWidget(DbCpf, 0, 1);
  g->addWidget(LbNome, 1, 0);
  g->addWidget(DbNome, 1, 1);
  Corpo->addLayout(g);
  auto* botoes = new QHBoxLayout;
  BtSalvar = Botao(QStringLiteral("BtSalvar"), QStringLiteral("Salvar"), QStringLiteral("armazena as informações em arquivo"),
                   QStringLiteral("gravar.bmp"));
  BtSair = Botao(QStringLiteral("BtSair"), QStringLiteral("Sair"), QStringLiteral("saída"), QStringLiteral("saida.bmp"));
  botoes->addStretch();
  botoes->addWidget(BtSalvar);
  botoes->addWidget(BtSair);
  Corpo->addLayout(botoes);
  connect(BtSalvar, &QPushButton::clicked, this, [this] { BtSalvarClick(); });
  connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);
}

void TCaixaGeralNotaPaulista::Preparar(const QString& cliente) {
  TFormProceda& p = AtalhosHub::hub();
  try {
    if (!cliente.trimmed().isEmpty()) {
      const TConsulta c = ConsultaVenda::Abrir(p.VarnelRede,
                                               QStringLiteral("select cpf from cliente where fantasia=:n limit 0,1"),
                                               {{QStringLiteral("n"), cliente.trimmed()}});
      ConsultaVenda::Executar(p.VarnelLocal, QStringLiteral("update cfbalcao set cliente=:n, cpf=:c"),
                              {{QStringLiteral("n"), cliente.trimmed()}, {QStringLiteral("c"), ConsultaVenda::Texto(c, "cpf")}});
    }
    const TConsulta q = ConsultaVenda::Abrir(p.VarnelLocal, QStringLiteral("select cliente,cpf,recno from cfbalcao"));
    DbNome->setText(ConsultaVenda::Texto(q, "cliente"));
    DbCpf->setText(ConsultaVenda::Texto(q, "cpf"));
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("Executa Sql Local"), e.Mensagem);
  }
  DbCpf->setFocus();
}

void TCaixaGeralNotaPaulista::Executar(const QString& cliente) {
  Preparar(cliente);
  MostrarModal();
}

bool TCaixaGeralNotaPaulista::CfBalcaocpfValidate() {
  if (RotinasValidacao::ValidaCpf(DbCpf->text())) return true;
  MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", Dígito Verificador do CPF Incorreto. Verifique !!!"),
                  kAtencao, QStringLiteral("OK"));
  TFormProceda::FocaControle(DbCpf);
  return false;
}

bool TCaixaGeralNotaPaulista::BtSalvarClick() {
  if (!CfBalcaocpfValidate()) return false;
  TFormProceda& p = AtalhosHub::hub();
  try {
    TTransacao transacao(p.VarnelLocal);
    const TConsulta conta = ConsultaVenda::Abrir(p.VarnelLocal, QStringLiteral("select count(*) from cfbalcao"));
    ConsultaVenda::Executar(p.VarnelLocal,
                            conta.Fields(0).AsInteger() > 0
                                ? QStringLiteral("update cfbalcao set cliente=:n, cpf=:c")
                                : QStringLiteral("insert into cfbalcao (cliente,cpf) values (:n,:c)"),
                            {{QStringLiteral("n"), DbNome->text().trimmed()}, {QStringLiteral("c"), DbCpf->text()}});
    transacao.Confirmar();
  } catch (const ErroBanco& e) {
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", não foi possível gravar o CPF do consumidor: ") +
                        e.Mensagem,
                    kAtencao, QStringLiteral("ERRO"));
    return false;
  }
  accept();
  return true;
}

bool TCaixaGeralNotaPaulista::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(evento)->button() == Qt::RightButton &&
      (objeto == DbCpf || objeto == DbNome)) {
    AtalhosHub::hub().ChamaAjuda(objeto->objectName());
    return true;
  }
  return TJanelaManutencao::eventFilter(objeto, evento);
}

void LigarNotaPaulista() {
  PedirDocumentoConsumidor = [](const QString& cliente) {
    TCaixaGeralNotaPaulista janela;
    janela.Executar(cliente);
  };
}
