#include "pos/telas/cx_geral_estorna_venda.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "pos/caixa_db.h"
#include "pos/dados/manutencao_venda.h"
#include "pos/regras/manutencao_caixa.h"
#include "pos/telas/balcao.h"
#include "shared/escrita_rede.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "stock/rotinas_estoque.h"

TCxGeralEstornaVendaFrm::TCxGeralEstornaVendaFrm(QWidget* parent)
    : TJanelaManutencao(QStringLiteral("CxGeralEstornaVendaFrm"), QStringLiteral(" Estornar Operação"),
                        QStringLiteral("Estornar Venda"), parent) {
  auto* linha = new QHBoxLayout;
  LbEstorno = new QLabel(QStringLiteral("Número"), this);
  LbEstorno->setObjectName(QStringLiteral("LbEstorno"));
  NumVendaEstornar = new QLineEdit(this);
  NumVendaEstornar->setObjectName(QStringLiteral("NumVendaEstornar"));
  NumVendaEstornar->setInputMask(QStringLiteral(">XX-99999999/XX;_"));
  NumVendaEstornar->setMinimumWidth(180);
  AoEnter(NumVendaEstornar, [this] { SigaEstornarVendaClick(); });
  linha->addWidget(LbEstorno);
  linha->addWidget(NumVendaEstornar);
  Corpo->addLayout(linha);
  auto* botoes = new QHBoxLayout;
  SigaEstornarVenda = Botao(QStringLiteral("SigaEstornarVenda"), QStringLiteral("Enter"), QStringLiteral("Executar"),
                            QStringLiteral("siga.bmp"));
  EstornarSaida =
      Botao(QStringLiteral("EstornarSaida"), QStringLiteral("Esc"), QStringLiteral("Saída "), QStringLiteral("saida.bmp"));
  botoes->addStretch();
  botoes->addWidget(SigaEstornarVenda);
  botoes->addWidget(EstornarSaida);
  Corpo->addLayout(botoes);
  connect(SigaEstornarVenda, &QPushButton::clicked, this, [this] { SigaEstornarVendaClick(); });
  connect(EstornarSaida, &QPushButton::clicked, this, &QDialog::reject);
}

void TCxGeralEstornaVendaFrm::ExecutarEstorno() {
  TFormProceda& p = AtalhosHub::hub();
  const QDate hoje = QDate::fromString(p.DataDisplay.Text, QStringLiteral("dd/MM/yyyy"));
  NumVendaEstornar->setText(
      NumeroInicialEstorno(p.NumeroCaixa.Text, hoje.isValid() ? hoje.year() : QDate::currentDate().year()));
  NumVendaEstornar->setFocus();
  MostrarModal();
}

bool TCxGeralEstornaVendaFrm::SigaEstornarVendaClick() {
  TFormProceda& p = AtalhosHub::hub();
  const QString empresa = p.EmpresaPadrao.Text;
  const QString numero = NumVendaEstornar->text().trimmed();
  TVendaEstorno venda;
  try {
    venda = LerVendaEstorno(p.VarnelRede, empresa, numero);
  } catch (const ErroBanco& e) {
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", não foi possível ler a venda: ") + e.Mensagem, kAtencao,
                    QStringLiteral("ERRO"));
    return false;
  }
  if (!venda.Achada) {
    MostrarMensagem(QStringLiteral("A Venda de Número ") + numero + QStringLiteral(" não foi Encontrada ") +
                        QStringLiteral("no Movimento de Estoque + Venda, Portanto não vai ser possível o estorno."),
                    kAtencao, QStringLiteral("OK"));
    TFormProceda::FocaControle(NumVendaEstornar);
    return false;
  }
  if (MostrarMensagem(QStringLiteral("Deseja realmente estornar a venda de número ") + venda.Numero +
                          QStringLiteral(", ") + QStringLiteral("Cliente [ ") + venda.Cliente + QStringLiteral(" ]"),
                      kResponda, QStringLiteral("?")) == QLatin1String("NAO")) {
    reject();
    return false;
  }
  const QDate hoje = QDate::fromString(p.DataDisplay.Text, QStringLiteral("dd/MM/yyyy"));
  try {
    // The month's log table exists before the write opens.
    p.VarnelRede.Garantir();
    RepetirEscrita([&](EscritaRede& escrita) {
      const std::vector<TItemEstornado> itens =
          EstornarVenda(escrita, hoje, p.NumeroCaixa.Text, ListasTipoAtuais(), venda.Empresa, venda.Numero);
      // The items reach the register's local tables in a transaction of their
      // own, committed only once the server's write is. The item rows keep no
      // transaction (their table writes without a sync of its own): a server
      // write that fails takes them out again.
      const qint64 ultimoItem = UltimoValor(QStringLiteral("itbalcao"), QStringLiteral("local"));
      TTransacao local(p.VarnelLocal);
      GravarEstornoLocal(p.VarnelLocal, venda.Cliente.trimmed(), venda.Vendedor.trimmed(), itens);
      try {
        escrita.Confirmar();
      } catch (const ErroBanco&) {
        ExecutaSqlLocal(QStringLiteral("delete from itbalcao where recno>") + QString::number(ultimoItem));
        throw;
      }
      local.Confirmar();
    });
  } catch (const ErroBanco& e) {
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", não foi possível estornar a venda ") + venda.Numero +
                        QStringLiteral(", nada foi alterado: ") + e.Mensagem,
                    kAtencao, QStringLiteral("ERRO"));
    TFormProceda::FocaControle(NumVendaEstornar);
    return false;
  }
  if (Balcao) {
    Balcao->NomeCliente->setText(QLatin1Char(' ') + venda.Cliente);
    Balcao->NomeVendedor->setText(QLatin1Char(' ') + venda.Vendedor);
  }
  p.RegistraLog(QStringLiteral("ESTORNO"), QStringLiteral("Estorno de [") + venda.Numero + QLatin1Char(']'));
  accept();
  return true;
}
