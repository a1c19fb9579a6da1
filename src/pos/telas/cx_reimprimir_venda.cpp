#include "pos/telas/cx_reimprimir_venda.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "pos/dados/consultas_venda.h"
#include "pos/regras/manutencao_caixa.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

namespace {

// The number field, its label and the two buttons of both dialogs.
void montarNumeroReimpressao(TJanelaManutencao* j, const QString& mascara, QLineEdit*& numero, QLabel*& rotulo,
                             QPushButton*& siga, QPushButton*& sair, QVBoxLayout* corpo) {
  auto* linha = new QHBoxLayout;
  rotulo = new QLabel(QStringLiteral("Número"), j);
  rotulo->setObjectName(QStringLiteral("LbVenda"));
  numero = new QLineEdit(j);
  numero->setObjectName(QStringLiteral("NumVenda"));
  numero->setInputMask(mascara);
  numero->setMinimumWidth(180);
  linha->addWidget(rotulo);
  linha->addWidget(numero);
  corpo->addLayout(linha);
  auto* botoes = new QHBoxLayout;
  siga = j->Botao(QStringLiteral("BtSiga"), QStringLiteral("Enter"), QStringLiteral("Executar"), QStringLiteral("siga.bmp"));
  sair = j->Botao(QStringLiteral("BtSair"), QStringLiteral("Esc"), QStringLiteral("Saída "), QStringLiteral("saida.bmp"));
  botoes->addStretch();
  botoes->addWidget(siga);
  botoes->addWidget(sair);
  corpo->addLayout(botoes);
}


}  // namespace

TCxReimprimirVenda::TCxReimprimirVenda(QWidget* parent)
    : TJanelaManutencao(QStringLiteral("CxReimprimirVenda"), QStringLiteral(" Reimprimir Venda"),
                        QStringLiteral("Reimprimir Venda"), parent) {
  montarNumeroReimpressao(this, QStringLiteral(">99999999/XX;_"), NumVenda, LbVenda, BtSiga, BtSair, Corpo);
  AoEnter(NumVenda, [this] { BtSigaClick(); });
  connect(BtSiga, &QPushButton::clicked, this, [this] { BtSigaClick(); });
  connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);
}

void TCxReimprimirVenda::Executar() {
  TFormProceda& p = AtalhosHub::hub();
  const QDate hoje = QDate::fromString(p.DataDisplay.Text, QStringLiteral("dd/MM/yyyy"));
  NumVenda->setText(NumeroInicialReimpressao(p.NumeroCaixa.Text, hoje.isValid() ? hoje.year() : QDate::currentDate().year()));
  NumVenda->setFocus();
  MostrarModal();
}


bool TCxReimprimirVenda::BtSigaClick() {
  TFormProceda& p = AtalhosHub::hub();
  const QString digitado = NumVenda->text().trimmed();
  const QString numero = VendaReimpressao(digitado);
  QString achado, cliente;
  try {
    const TConsulta q = ConsultaVenda::Abrir(
        p.VarnelRede, QStringLiteral("select recno,numero,cliente from venda where empresa=:e and numero=:n limit 0,1"),
        {{QStringLiteral("e"), p.EmpresaPadrao.Text}, {QStringLiteral("n"), numero}});
    achado = ConsultaVenda::Texto(q, "numero");
    cliente = ConsultaVenda::Texto(q, "cliente");
  } catch (const ErroBanco&) {
  }
  if (achado.isEmpty()) {
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", a venda de número ") + numero +
                        QStringLiteral(" não foi encontrada no movimento de estoque+venda."),
                    kAtencao, QStringLiteral("OK"));
    TFormProceda::FocaControle(NumVenda);
    return false;
  }
  if (MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", deseja realmente re-imprimir a venda de número ") +
                          achado + QStringLiteral(", ") + QStringLiteral("Cliente [ ") + cliente + QStringLiteral(" ]"),
                      kResponda, QStringLiteral("?")) == QLatin1String("NAO")) {
    TFormProceda::FocaControle(NumVenda);
    return false;
  }
  if (!p.TemDireito(QStringLiteral("CaixaLiberaReimpressao")) &&
      !PedirLiberacao(QStringLiteral("Liberar Reimpressão"), QStringLiteral("CaixaLiberaReimpressao"),
                      QStringLiteral("Liberação de Reimpressão venda [") + numero + QLatin1Char(']'), false,
                      CorSolidaManutencao(), 0, QString()))
    return false;
  p.LastBuy.Text = numero;
  if (Vizinhos().ChamarModulo) Vizinhos().ChamarModulo(QStringLiteral("TCaixaImpressao.Executar"), {});
  p.RegistraLog(QStringLiteral("Reimpressão"), QStringLiteral("Reimpressão de Venda [") + numero + QLatin1Char(']'));
  TFormProceda::FocaControle(NumVenda);
  return true;
}

TCxNotaFiscal::TCxNotaFiscal(QWidget* parent)
    : TJanelaManutencao(QStringLiteral("CxNotaFiscal"), QStringLiteral(" Nota Fiscal"),
                        QStringLiteral("Emitir Nota Fiscal"), parent) {
  montarNumeroReimpressao(this, QStringLiteral(">XX-99999999/XX;_"), NumVenda, LbVenda, BtSiga, BtSair, Corpo);
  AoEnter(NumVenda, [this] { BtSigaClick(); });
  connect(BtSiga, &QPushButton::clicked, this, [this] { BtSigaClick(); });
  connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);
}

void TCxNotaFiscal::Executar() {
  NumVenda->setText(AtalhosHub::hub().LastBuy.Text);
  NumVenda->setFocus();
  MostrarModal();
}

