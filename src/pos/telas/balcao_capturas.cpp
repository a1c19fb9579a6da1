// The register's captures of documents prepared at other stations: the
// entries that open the capture window for counter pre-sales, quotes or
// DAVs, pre-orders and service orders; one captured line posted through
// the item rules; the holds of the terminal released with the sale; and
// the product confirmation of the item entry.
#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QToolButton>

#include "pos/caixa_db.h"
#include "pos/dados/captura_dados.h"
#include "pos/dados/consultas_venda.h"
#include "pos/ganchos_itens_caixa.h"
#include "pos/telas/balcao.h"
#include "pos/telas/caixa_capturar.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "shared/dados/configuracao.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

namespace {

using AtalhosHub::apelido;
using AtalhosHub::hub;

void avisoBalcaoCaptura(const QString& texto, const QString& titulo = kAtencao) {
  MostrarMensagem(apelido() + texto, titulo, QStringLiteral("OK"));
}

bool existeBalcaoCaptura(const QString& sql, const ConsultaVenda::Valores& valores) {
  try {
    return !ConsultaVenda::Abrir(hub().VarnelRede, sql, valores).IsEmpty();
  } catch (const ErroBanco& e) {
    hub().RegistraLog(QStringLiteral("localizar free"), sql + QLatin1Char('\n') + e.Mensagem);
    return false;
  }
}

// On a terminal working on a replicated copy, the tables reloaded from the
// server when it answers; false after `falhou` when it does not.
bool recarregarTabelasCaptura(TBalcao* caixa, const QString& tabelas, const QString& falhou) {
  TFormProceda& p = hub();
  if (!p.ReplicacaoLigada) return true;
  if (caixa->ImReplicacao && caixa->ImReplicacao->property("Tag").toInt() == 1) {
    p.CargaDadosServidor(tabelas);
    return true;
  }
  avisoBalcaoCaptura(falhou);
  TFormProceda::FocaControle(caixa->DEntrada);
  return false;
}

// The company's pending documents of a table that no other register holds,
// listed in the window; false after `vazio` when there are none.
bool abrirPendentesCaptura(TCaixaCapturar& janela, const QString& tabela, const QString& condicao,
                           const QString& vazio) {
  TFormProceda& p = hub();
  if (!janela.AbrirLista(QStringLiteral("select * from ") + tabela + QStringLiteral(" where Empresa=") +
                         TextoSql(p.EmpresaPadrao.Text) + QStringLiteral(" and ") + condicao + QStringLiteral(" and ") +
                         TCapturaDados::LivresPara(tabela, p.NumeroCaixa.Text) + QStringLiteral(" order by recno")))
    return false;
  if (!janela.Lista().IsEmpty()) return true;
  avisoBalcaoCaptura(vazio);
  return false;
}

}  // namespace

// A capture that left nothing on screen holds nothing.
void TBalcao::capturaConcluida() {
  // The rows held say it when they are the whole table.
  const bool seguras = CaixaDb && CaixaDb->ItBalcao.LinhasDaTabela();
  if (seguras ? CaixaDb->ItBalcao.Vazio() : hub().TabelaVazia(QStringLiteral("itbalcao"), QStringLiteral("local")))
    LiberarCapturas();
  TFormProceda::FocaControle(DEntrada);
}

// ---------------------------------------------------------------------------
// The product confirmation

TConfirmaProduto::TConfirmaProduto(QWidget* pai) : QDialog(pai) {
  setObjectName(QStringLiteral("ConfirmaProduto"));
  setWindowTitle(QStringLiteral("Confirmação de Produto"));
  setWindowFlag(Qt::WindowStaysOnTopHint);
  auto* g = new QGridLayout(this);
  const auto rotulo = [this](const char* nome) {
    auto* l = new QLabel(this);
    l->setObjectName(QString::fromLatin1(nome));
    l->setFrameShape(QFrame::Panel);
    l->setMinimumWidth(320);
    return l;
  };
  EdEmpresa = rotulo("EdEmpresa");
  PnEscolhaProduto = rotulo("PnEscolhaProduto");
  PnEscolhaCodigo = rotulo("PnEscolhaCodigo");
  PnEscolhaPreco = rotulo("PnEscolhaPreco");
  PnEscolhaCodigoFornecedor = rotulo("PnEscolhaCodigoFornecedor");
  LbCodigoFornecedor = new QLabel(QStringLiteral("Código Fábrica  :  "), this);
  const std::pair<QString, QLabel*> linhas[] = {{QStringLiteral("Empresa  :  "), EdEmpresa},
                                                {QStringLiteral("Produto  :  "), PnEscolhaProduto},
                                                {QStringLiteral("Código  :  "), PnEscolhaCodigo},
                                                {QStringLiteral("Preço  :  "), PnEscolhaPreco}};
  int r = 0;
  for (const auto& [texto, campo] : linhas) {
    g->addWidget(new QLabel(texto, this), r, 0);
    g->addWidget(campo, r++, 1);
  }
  g->addWidget(LbCodigoFornecedor, r, 0);
  g->addWidget(PnEscolhaCodigoFornecedor, r++, 1);
  Aceito = new QPushButton(QStringLiteral("&Aceito"), this);
  Aceito->setObjectName(QStringLiteral("Aceito"));
  Aceito->setDefault(true);
  Rejeitado = new QPushButton(QStringLiteral("&Rejeitado"), this);
  Rejeitado->setObjectName(QStringLiteral("Rejeitado"));
  auto* botoes = new QHBoxLayout;
  botoes->addStretch(1);
  botoes->addWidget(Aceito);
  botoes->addWidget(Rejeitado);
  g->addLayout(botoes, r, 0, 1, 2);
  connect(Aceito, &QPushButton::clicked, this, &QDialog::accept);
  connect(Rejeitado, &QPushButton::clicked, this, &QDialog::reject);
}

bool ConfirmarProdutoCaptura(const QString& codigo, const QString& descricao, const QString& empresa,
                             const QString& preco, const QString& fabricante) {
  TConfirmaProduto janela(QApplication::activeWindow());
  janela.EdEmpresa->setText(empresa);
  janela.PnEscolhaProduto->setText(QLatin1Char(' ') + descricao.trimmed());
  janela.PnEscolhaCodigo->setText(QLatin1Char(' ') + codigo.trimmed());
  janela.PnEscolhaPreco->setText(QStringLiteral(" R$ ") + preco.trimmed());
  const bool comFabricante = !fabricante.trimmed().isEmpty();
  janela.PnEscolhaCodigoFornecedor->setText(QLatin1Char(' ') + fabricante.trimmed());
  janela.PnEscolhaCodigoFornecedor->setVisible(comFabricante);
  janela.LbCodigoFornecedor->setVisible(comFabricante);
  janela.adjustSize();
  janela.resize(janela.width(), janela.height() + 25);
  if (const QScreen* tela = QGuiApplication::primaryScreen())
    janela.move((tela->size().width() - janela.width()) / 2, (tela->size().height() - janela.height()) / 2);
  return janela.exec() == QDialog::Accepted;
}

bool TBalcao::ConfirmaProdutoCaptura(const QString& codigo, const QString& descricao, const QString& empresa,
                                     const QString& preco, const QString& fabricante) {
  return ConfirmarProdutoCaptura(codigo, descricao, empresa, preco, fabricante);
}

// ---------------------------------------------------------------------------
// The entries

void TBalcao::ligarCapturas() {
  connect(BtPreVenda, &QToolButton::clicked, this, [this] { GanchosDosItens().CapturarPreVenda(this); });
  connect(BtDav, &QToolButton::clicked, this, [this] { GanchosDosItens().CapturarDav(this); });
  connect(BtCapturarPrePedido, &QToolButton::clicked, this, [this] { BtCapturarPrePedidoClick(); });
  connect(BtCapturarOrdemServico, &QToolButton::clicked, this, [this] { BtCapturarOrdemServicoClick(); });
}

void TBalcao::CapturarBalcaoClick() {
  TFormProceda& p = hub();
  // 1., 2.
  RelogioTimer();
  if (!recarregarTabelasCaptura(this, QStringLiteral("transito ittrans"),
                                QStringLiteral(", o servidor de replicação está fora não é possível fazer carga dos das "
                                               "pré-vendas, verifique !!!")))
    return;
  // 3.
  if (!existeBalcaoCaptura(QStringLiteral("select recno from transito where empresa=:e limit 0,1"),
                           {{QStringLiteral("e"), p.EmpresaPadrao.Text}})) {
    avisoBalcaoCaptura(QStringLiteral(", não existe nenhuma nota de balcão pendente para Capturar !!!"));
    TFormProceda::FocaControle(DEntrada);
    return;
  }
  // 4.
  {
    TCaixaCapturar janela(this);
    janela.CapturarBalcao(m_config.Terminal.BalcaoVerOrcamentoCapturar);
  }
  // 5. The pre-sale number of the items now on screen.
  // The window read the rows after it wrote them; another route's row is
  // found by the next item's insert.
  TRegistroEditavel& it = CaixaDb->ItBalcao;
  if (!it.Ativo()) CaixaDb->AbrirItens(m_ordemItens);
  it.Primeiro();
  const QString numero = it.Vazio() ? QString() : it.Texto(QStringLiteral("numero"));
  PnNumeroVenda->setText(numero);
  NumeroCapturado = numero;
  PnNumeroVenda->setVisible(!numero.trimmed().isEmpty());
  capturaConcluida();
}

void TBalcao::BtCaixaCapturarOrcamentoClick() {
  TFormProceda& p = hub();
  // 1.
  if (!ImpressoraFiscal.isEmpty() && GrImpFiscal && !GrImpFiscal->VerificaImpressoraFiscal()) return;
  // 2.
  RelogioTimer();
  if (!recarregarTabelasCaptura(this, QStringLiteral("os osdet"),
                                QStringLiteral(", o servidor de replicação está fora de serviço, não é possível fazer "
                                               "carga dos Orçamentos/Davs, verifique !!!")))
    return;
  // 3., 4. DAVs in the PAF edition, quotes in the others.
  const bool paf = p.VersaoEspecial.Text == QLatin1String("PAF");
  const QString prefixo = paf ? QStringLiteral("DAV") : QStringLiteral("OR");
  const QString empresa = p.EmpresaPadrao.Text;
  const QString inicio =
      QStringLiteral("substring(numero,1,") + QString::number(prefixo.size()) + QStringLiteral(")='") + prefixo + "'";
  if (!existeBalcaoCaptura(QStringLiteral("select recno from os where empresa=:e and tipo='3' and ") + inicio +
                               QStringLiteral(" limit 0,1"),
                           {{QStringLiteral("e"), empresa}})) {
    avisoBalcaoCaptura(paf ? QStringLiteral(", não existe DAV pendente para capturar !!!")
                           : QStringLiteral(", não existe orçamento pendente para capturar !!!"));
    TFormProceda::FocaControle(DEntrada);
    return;
  }
  const QString livres = TCapturaDados::LivresPara(QStringLiteral("os"), p.NumeroCaixa.Text);
  const QString sql =
      p.MultiEmpresa.Text == QLatin1String("S")
          ? QStringLiteral("select * from os where Empresa=") + TextoSql(empresa) + QStringLiteral(" and ") + inicio +
                QStringLiteral(" and Tipo='3' and ") + livres + QStringLiteral(" order by recno")
          : QStringLiteral("select * from os where Tipo='3' and ") + inicio + QStringLiteral(" and ") + livres +
                QStringLiteral(" order by recno");
  // 5.
  {
    TCaixaCapturar janela(this);
    if (janela.AbrirLista(sql)) {
      janela.LbOrcamento->setText(paf ? QStringLiteral("Escolha o DAV a capturar e Tecle ( Enter )")
                                      : QStringLiteral("Escolha o Orçamento a Capturar e Tecle ( Enter )"));
      janela.CapturarOrcamento(QStringLiteral("Orçamento"), m_config.Terminal.BalcaoVerOrcamentoCapturar);
    }
  }
  capturaConcluida();
}

void TBalcao::BtCapturarPrePedidoClick() {
  TCaixaCapturar janela(this);
  if (!abrirPendentesCaptura(janela, QStringLiteral("venda"), QStringLiteral("Tipo='D'"),
                             QStringLiteral(", Não existe Nenhum Pré-Pedido Pendente para Capturar !!!")))
    return;
  janela.LbOrcamento->setText(QStringLiteral("Escolha o Pré-Pedido a Capturar e Tecle ( Enter )"));
  janela.CapturarOrcamento(QStringLiteral("Pré-Pedido"), true);
  capturaConcluida();
}

void TBalcao::BtCapturarOrdemServicoClick() {
  {
    TCaixaCapturar janela(this);
    if (!abrirPendentesCaptura(janela, QStringLiteral("os"),
                               QStringLiteral("Tipo='0' and (CupomFiscal='' or CupomFiscal is null)"),
                               QStringLiteral(", Não existe Nenhum Ordem de Serviço Pendente de Impressão de Cupom "
                                              "Fiscal para Capturar !!!")))
      return;
    janela.CapturarOrdemServico();
  }
  capturaConcluida();
}

// ---------------------------------------------------------------------------
// The captured lines

bool TBalcao::LancarLinhasCapturadas(const QList<TLinhaCapturada>& linhas) {
  TCaixaDb& db = *CaixaDb;
  TRegistroEditavel& it = db.ItBalcao;
  if (!it.Ativo()) db.AbrirItens(m_ordemItens);
  bool mantidas = true;
  const auto erro = [](const ErroBanco& e) {
    MostrarMensagem(apelido() + QStringLiteral(", não foi possível gravar o ítem: ") + e.Mensagem, kAtencao,
                    QStringLiteral("ERRO"));
  };
  for (qsizetype i = 0; i < linhas.size();) {
    // The lines up to the next cancelled one, kept and written together.
    it.IniciarLote();
    db.CapturandoDocumento = true;
    bool remover = false, guardada = false;
    qint64 recno = 0;
    for (; i < linhas.size() && !remover; ++i) {
      if (it.Editando()) it.Cancelar();
      if (linhas[i].Antes) linhas[i].Antes();
      if (!it.Inserir()) continue;
      for (const auto& [campo, valor] : linhas[i].Valores) it.DefinirValor(campo, valor);
      const int antes = it.LinhasNoLote();
      bool entrou = false;
      try {
        entrou = it.Gravar();
      } catch (const ErroBanco& e) {
        erro(e);
        it.Cancelar();
      }
      if (entrou && it.LinhasNoLote() == antes) mantidas = false;
      if (!entrou || !linhas[i].Remover) continue;
      remover = true;
      guardada = it.LinhasNoLote() > antes;
      // Written at once (not kept): its row is the current one.
      if (!guardada && !db.ItemDescartado()) recno = it.Recno();
    }
    if (it.Editando()) it.Cancelar();
    try {
      const QList<qint64> escritas = it.GravarLote();
      // Kept, it is the last row written, unless the coupon refused it.
      if (guardada && !escritas.isEmpty() && it.IrPara(escritas.last())) recno = escritas.last();
    } catch (const ErroBanco& e) {
      erro(e);
    }
    db.CapturandoDocumento = false;
    preencherGrade();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (recno <= 0) continue;
    mantidas = false;
    // A line cancelled where the document was prepared leaves the sale again
    // through the item removal (on the coupon too).
    for (int r = 0; r < DbgVenda->rowCount(); ++r)
      if (DbgVenda->item(r, 0) && DbgVenda->item(r, 0)->text().toLongLong() == recno) DbgVenda->setCurrentCell(r, 0);
    RemovendoCapturado = true;
    BtCxExcluirClick(nullptr);
    RemovendoCapturado = false;
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
  return mantidas;
}

// ---------------------------------------------------------------------------
// Holds

void TBalcao::LiberarCapturas(bool sempre) {
  const bool reservou = CapturasVenda.Reservou;
  CapturasVenda = TCapturasDaVenda{};
  NumeroPreVendaCupom.clear();
  MaquinaCapturado.clear();
  DataCapturado.clear();
  CupomCapturado.clear();
  if (!reservou && !sempre) return;
  try {
    TCapturaDados(hub().VarnelRede).Liberar(hub().NumeroCaixa.Text);
  } catch (const ErroBanco& e) {
    if (!sempre) hub().RegistraLog(QStringLiteral("Capturas do Caixa"), e.Mensagem);
  }
}
