#include "finance/telas/cpr_doc.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "finance/dados/contas_bancarias_dados.h"
#include "shared/localizar.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

TFrmCprDoc::TFrmCprDoc(QWidget* parent)
    : TJanelaContaBancaria(QStringLiteral("FrmCprDoc"), QStringLiteral("DOC - Transferência entre Contas"),
                           QStringLiteral(" Doc -Transferência entre contas "), parent) {
  auto* g = new QGridLayout;
  Corpo->addLayout(g);
  const auto combo = [this](QComboBox*& c, const char* nome) {
    c = new QComboBox(Painel);
    c->setObjectName(QString::fromLatin1(nome));
    c->setMinimumWidth(200);
    Vigiar(c);
  };
  const auto rotulo = [this, g](const QString& texto, int linha, int coluna) {
    auto* l = new QLabel(texto, Painel);
    g->addWidget(l, linha, coluna);
    return l;
  };
  combo(ContaSaque, "ContaSaque");
  ChequeTransferencia = Campo("ChequeTransferencia");
  combo(CbConciliado, "CbConciliado");
  CbConciliado->addItems({kConciliadoNao, kConciliadoSim});
  combo(ContaDeposito, "ContaDeposito");
  DataTransferencia = CampoData("DataTransferencia", &ImDataTransferencia, "ImDataTransferencia");
  ValorTransferencia = Campo("ValorTransferencia");
  combo(CbForma, "CbForma");
  combo(CbEmpresaOrigem, "CbEmpresaOrigem");
  combo(CbEmpresaDestino, "CbEmpresaDestino");

  rotulo(QStringLiteral("Conta Saque"), 0, 0);
  g->addWidget(ContaSaque, 0, 1, 1, 2);
  rotulo(QStringLiteral("Chq / Crt / Bol / Banco / Agência"), 1, 0);
  g->addWidget(ChequeTransferencia, 1, 1, 1, 2);
  rotulo(QStringLiteral("Conciliado"), 2, 0);
  g->addWidget(CbConciliado, 2, 1);
  rotulo(QStringLiteral("Conta Depósito"), 3, 0);
  g->addWidget(ContaDeposito, 3, 1, 1, 2);
  rotulo(QStringLiteral("Data"), 4, 0);
  g->addWidget(DataTransferencia, 4, 1);
  g->addWidget(ImDataTransferencia, 4, 2, Qt::AlignLeft);
  rotulo(QStringLiteral("Valor"), 5, 0);
  g->addWidget(ValorTransferencia, 5, 1);
  rotulo(QStringLiteral("Forma de Pagamento"), 6, 0);
  g->addWidget(CbForma, 6, 1, 1, 2);
  LbEmpresaOrigem = rotulo(QStringLiteral("Empresa Origem"), 7, 0);
  g->addWidget(CbEmpresaOrigem, 7, 1, 1, 2);
  LbEmpresaDestino = rotulo(QStringLiteral("Empresa Destino"), 8, 0);
  g->addWidget(CbEmpresaDestino, 8, 1, 1, 2);

  QHBoxLayout* botoes = LinhaBotoes();
  Siga = SigaDoc = Botao("SigaDoc", QStringLiteral("&Siga"), "siga.bmp");
  DocCalculadora = Botao("DocCalculadora", QStringLiteral("&Total"), "maquina.bmp");
  DocHelp = Botao("DocHelp", QStringLiteral("F1 Help"), "help.bmp");
  SaidaDoc = Botao("SaidaDoc", QStringLiteral("Esc"), "saida.bmp");
  for (QToolButton* b : {SigaDoc, DocCalculadora, DocHelp, SaidaDoc}) botoes->addWidget(b);
  connect(SigaDoc, &QToolButton::clicked, this, [this] { SigaDocClick(); });
  connect(DocCalculadora, &QToolButton::clicked, this, [] { FormProceda->ChamaCalculadora(QStringLiteral("N")); });
  connect(DocHelp, &QToolButton::clicked, this, [] { FormProceda->ChamaAjuda(QStringLiteral("COMOUSAR")); });
  connect(SaidaDoc, &QToolButton::clicked, this, &QWidget::close);
  setTabOrder(ContaSaque, ChequeTransferencia);
  setTabOrder(ChequeTransferencia, CbConciliado);
  setTabOrder(CbConciliado, ContaDeposito);
  setTabOrder(ContaDeposito, DataTransferencia);
  setTabOrder(DataTransferencia, ValorTransferencia);
  setTabOrder(ValorTransferencia, CbForma);
  setTabOrder(CbForma, CbEmpresaOrigem);
  setTabOrder(CbEmpresaOrigem, CbEmpresaDestino);
  setTabOrder(CbEmpresaDestino, SigaDoc);
}

void TFrmCprDoc::Doc() {
  TFormProceda& p = *FormProceda;
  PreencherCombo(ContaSaque, p.VarnelRede, QStringLiteral("conta"), QStringLiteral("clienteconta"),
                 QStringLiteral(" where ativa<>'N'"), QString(), false, true);
  PreencherCombo(ContaDeposito, p.VarnelRede, QStringLiteral("conta"), QStringLiteral("clienteconta"),
                 QStringLiteral(" where ativa<>'N'"), QString(), false, true);
  PreencherCombo(CbForma, p.ConexaoFormas(), QStringLiteral("formapag"), QStringLiteral("Descricao"), QString(),
                 QString(), false, true);
  for (QComboBox* c : {CbEmpresaOrigem, CbEmpresaDestino})
    PreencherCombo(c, p.Tmp, QStringLiteral("empresav"), QStringLiteral("Descricao"), QString(), QString(), false,
                   true);
  const bool varias = p.MultiEmpresa.Text != QLatin1String("N");
  for (QWidget* w : std::initializer_list<QWidget*>{CbEmpresaOrigem, CbEmpresaDestino, LbEmpresaOrigem,
                                                    LbEmpresaDestino})
    w->setVisible(varias);
  ChequeTransferencia->clear();
  ValorTransferencia->clear();
  DataTransferencia->setText(p.DataDisplay.Text.left(10));
  SigaDoc->setEnabled(true);
  Posicionar(0, 20);
  show();
  TFormProceda::FocaControle(ContaSaque);
}

bool TFrmCprDoc::ValorTransferenciaExit() {
  using namespace RegrasContaBancaria;
  const auto c = ConferirTransferencia(ValorTransferencia->text(), QStringLiteral("01/01/2000"));
  if (c.Recusa == RecusaTransferencia::ValorInvalido) {
    Recusar(QStringLiteral(", Valor Invalido !!!"), ValorTransferencia);
    return false;
  }
  if (c.Recusa == RecusaTransferencia::ValorNaoPositivo) {
    Recusar(QStringLiteral(", Valor não pode ser menor ou igual a Zero !!!"), ValorTransferencia);
    return false;
  }
  return true;
}

QString TFrmCprDoc::SigaDocClick() {
  using namespace RegrasContaBancaria;
  SigaDoc->setEnabled(false);
  const auto c = ConferirTransferencia(ValorTransferencia->text(), DataTransferencia->text());
  switch (c.Recusa) {
    case RecusaTransferencia::ValorInvalido:
      Recusar(QStringLiteral(", Valor Invalido !!!"), ValorTransferencia);
      return {};
    case RecusaTransferencia::DataIncorreta:
      Recusar(QStringLiteral(", Data Incorreta !!!"), DataTransferencia);
      return {};
    case RecusaTransferencia::ValorNaoPositivo:
      Recusar(QStringLiteral(", Valor não pode ser menor ou igual a Zero !!!"), ValorTransferencia);
      return {};
    case RecusaTransferencia::Nenhuma:
      break;
  }
  TFormProceda& p = *FormProceda;
  const bool varias = p.MultiEmpresa.Text != QLatin1String("N");
  TPedidoTransferencia pedido;
  pedido.ContaSaque = ContaSaque->currentText();
  pedido.ContaDeposito = ContaDeposito->currentText();
  pedido.Referencia = ChequeTransferencia->text();
  pedido.Conciliado = CbConciliado->currentText();
  pedido.Forma = CbForma->currentText();
  pedido.EmpresaOrigem = varias ? CbEmpresaOrigem->currentText() : QString();
  pedido.EmpresaDestino = varias ? CbEmpresaDestino->currentText() : QString();
  pedido.Usuario = p.ApelidoUsuario.Text;
  pedido.Data = c.Data;
  pedido.Hoje = Hoje();
  pedido.Agora = QDateTime::currentDateTime();
  pedido.Valor = c.Valor;
  const QString numero = p.ProximoNumero(pedido.EmpresaOrigem, QStringLiteral("DOC"), QStringLiteral("recpag"));
  try {
    TContasBancariasDados(p.VarnelRede, p.Tmp).GravarTransferencia(TitulosTransferencia(pedido, numero));
  } catch (const ErroBanco& e) {
    Recusar(QStringLiteral(", a transferência não foi gravada, nada foi lançado: ") + e.Mensagem, SigaDoc, "ERRO");
    return {};
  }
  p.RegistraLog(QStringLiteral("DOC"), QStringLiteral("Valor=") + ValorTransferencia->text() +
                                           QStringLiteral(" Forma de Pagamento=") + pedido.Forma +
                                           QStringLiteral(" Conta Origem=") + pedido.ContaSaque +
                                           QStringLiteral(" Conta Depósito=") + pedido.ContaDeposito);
  MostrarMensagem(p.ApelidoUsuario.Text + QStringLiteral(", DOC - Transferência entre contas foi efetivada com "
                                                         "Sucesso, número ") +
                      numero + QStringLiteral(" !!!"),
                  QStringLiteral("Informação"), QStringLiteral("OK"), 0, CorMensagem::Verde);
  close();
  return numero;
}

bool TFrmCprDoc::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == ValorTransferencia) {
    if (evento->type() == QEvent::KeyPress) {
      auto* tecla = static_cast<QKeyEvent*>(evento);
      if (tecla->text() == QLatin1String(".")) {
        ValorTransferencia->insert(QStringLiteral(","));
        return true;
      }
    } else if (evento->type() == QEvent::FocusOut) {
      const auto razao = static_cast<QFocusEvent*>(evento)->reason();
      if ((razao == Qt::TabFocusReason || razao == Qt::BacktabFocusReason) && !ValorTransferenciaExit()) return true;
    }
  }
  return TJanelaContaBancaria::eventFilter(objeto, evento);
}

bool EntradaDoc(const QStringList&) {
  if (!FormProceda) return false;
  (new TFrmCprDoc)->Doc();
  return true;
}
