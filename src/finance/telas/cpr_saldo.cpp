#include "finance/telas/cpr_saldo.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QToolButton>

#include "finance/dados/contas_bancarias_dados.h"
#include "schema/generico_db.h"
#include "shared/localizar.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_validacao.h"
#include "shared/vizinhos.h"

TFrmCprSaldo::TFrmCprSaldo(QWidget* parent)
    : TJanelaContaBancaria(QStringLiteral("FrmCprSaldo"), QStringLiteral("Saldo bancário"),
                           QStringLiteral(" Saldo de Conta Bancária"), parent) {
  setWindowFlag(Qt::FramelessWindowHint);
  auto* g = new QGridLayout;
  Corpo->addLayout(g);
  InicioSaldo = CampoData("InicioSaldo", &ImInicioSaldo, "ImInicioSaldo");
  FimSaldo = CampoData("FimSaldo", &ImFimSaldo, "ImFimSaldo");
  const auto combo = [this](QComboBox*& c, const char* nome) {
    c = new QComboBox(Painel);
    c->setObjectName(QString::fromLatin1(nome));
    c->setEditable(true);
    c->setMinimumWidth(220);
    Vigiar(c);
  };
  combo(DblConta, "DblConta");
  combo(DbEmpresa, "DbEmpresa");
  CkInvestimento = new QCheckBox(QStringLiteral("Conta Investimento"), Painel);
  CkInvestimento->setObjectName(QStringLiteral("CkInvestimento"));
  CkContaZerada = new QCheckBox(QStringLiteral("Contas  Zeradas"), Painel);
  CkContaZerada->setObjectName(QStringLiteral("CkContaZerada"));
  g->addWidget(new QLabel(QStringLiteral("Início"), Painel), 0, 0);
  g->addWidget(InicioSaldo, 0, 1);
  g->addWidget(ImInicioSaldo, 0, 2);
  g->addWidget(new QLabel(QStringLiteral("Fim"), Painel), 0, 3);
  g->addWidget(FimSaldo, 0, 4);
  g->addWidget(ImFimSaldo, 0, 5);
  g->addWidget(new QLabel(QStringLiteral("Conta"), Painel), 1, 0);
  g->addWidget(DblConta, 1, 1, 1, 5);
  g->addWidget(new QLabel(QStringLiteral("Empresa"), Painel), 2, 0);
  g->addWidget(DbEmpresa, 2, 1, 1, 5);
  g->addWidget(CkInvestimento, 3, 1, 1, 2);
  g->addWidget(CkContaZerada, 3, 3, 1, 3);
  Etapa = Progresso("Etapa");
  Etapa->setMaximum(15);
  QHBoxLayout* botoes = LinhaBotoes();
  Siga = SigaSaldo = Botao("SigaSaldo", QStringLiteral("&Siga"), "siga.bmp");
  SaidaSaldo = Botao("SaidaSaldo", QStringLiteral("Esc"), "saida.bmp");
  botoes->addWidget(SigaSaldo);
  botoes->addWidget(SaidaSaldo);
  connect(SigaSaldo, &QToolButton::clicked, this, [this] { SigaSaldoClick(); });
  connect(SaidaSaldo, &QToolButton::clicked, this, &QWidget::close);
  setTabOrder(InicioSaldo, FimSaldo);
  setTabOrder(FimSaldo, DblConta);
  setTabOrder(DblConta, DbEmpresa);
}

void TFrmCprSaldo::DadosEntradaSaldo() {
  TFormProceda& p = *FormProceda;
  const bool investimento = p.TemDireito(QStringLiteral("cpracessoinvestimento"));
  CkInvestimento->setChecked(false);
  CkInvestimento->setEnabled(investimento);
  SigaSaldo->setEnabled(true);
  PeriodoDoMes(InicioSaldo, FimSaldo);
  PreencherCombo(DblConta, p.VarnelRede, QStringLiteral("conta"), QStringLiteral("ClienteConta"),
                 investimento ? QStringLiteral(" where ativa<>'N'")
                              : QStringLiteral("where tipo<>'I' and tipo<>'S' and ativa<>'N'"),
                 QString(), true, true);
  PreencherCombo(DbEmpresa, p.Tmp, QStringLiteral("empresav"), QStringLiteral("Descricao"), QString(), QString(),
                 true, true);
  Posicionar(27, 0);
  show();
  TFormProceda::FocaControle(InicioSaldo);
}

void TFrmCprSaldo::Proximo(QWidget* atual) {
  if (atual == FimSaldo)
    TFormProceda::FocaControle(InicioSaldo);
  else
    TJanelaContaBancaria::Proximo(atual);
}

bool TFrmCprSaldo::SigaSaldoClick() {
  QDate inicio, fim;
  if (!RotinasValidacao::LeData(InicioSaldo->text(), &inicio)) {
    Recusar(QStringLiteral(", a data início do saldo está incorreta !!!"), InicioSaldo, QStringLiteral("Erro"));
    return false;
  }
  if (!RotinasValidacao::LeData(FimSaldo->text(), &fim)) {
    Recusar(QStringLiteral(", a data fim do saldo está incorreta !!!"), FimSaldo, QStringLiteral("Erro"));
    return false;
  }
  return ProcessaSaldoNovo(DblConta->currentText().trimmed());
}

bool TFrmCprSaldo::ProcessaSaldoNovo(const QString& conta) {
  TFormProceda& p = *FormProceda;
  TContasBancariasDados::TPedidoSaldo pedido;
  RotinasValidacao::LeData(InicioSaldo->text(), &pedido.Inicio);
  RotinasValidacao::LeData(FimSaldo->text(), &pedido.Fim);
  pedido.Hoje = Hoje();
  pedido.Conta = conta;
  pedido.Filtro.Empresa = DbEmpresa->currentText();
  pedido.Filtro.Investimento = CkInvestimento->isChecked();
  pedido.ContasZeradas = CkContaZerada->isChecked();
  Etapa->setValue(1);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  std::vector<RegrasContaBancaria::TSaldoConta> linhas;
  try {
    // Creates the work table when missing, then the archived balances.
    TConsulta criar;
    p.AbreQuery(criar, &p.Tmp, QStringLiteral("select * from saldo limit 0,0"), false);
    TGenericoDb* local = GenericoDb ? nullptr : new TGenericoDb;
    (GenericoDb ? GenericoDb : local)->SaldoHistorico(conta, QString(), QString());
    delete local;
    Etapa->setValue(3);
    linhas = TContasBancariasDados(p.VarnelRede, p.Tmp).RecalcularSaldos(pedido);
  } catch (const ErroBanco& e) {
    QApplication::restoreOverrideCursor();
    Etapa->setValue(0);
    p.RegistrarEvento(QStringLiteral("Saldo bancário"), e.Mensagem);
    Recusar(QStringLiteral(", os saldos não foram calculados, nada é mostrado: ") + e.Mensagem, SigaSaldo,
            QStringLiteral("ERRO"));
    return false;
  }
  QApplication::restoreOverrideCursor();
  Etapa->setValue(0);
  const int topo = y();
  move(x(), -50000);
  Vizinhos().TabelasAdmin(QStringLiteral("EditarSaldo"), QStringLiteral("M"),
                          QStringLiteral("select * from saldo order by clienteconta"),
                          InicioSaldo->text() + QStringLiteral(" até ") + FimSaldo->text());
  move(x(), topo);
  return true;
}

bool EntradaDadosEntradaSaldo(const QStringList&) {
  if (!FormProceda) return false;
  (new TFrmCprSaldo)->DadosEntradaSaldo();
  return true;
}
