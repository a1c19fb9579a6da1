#include "pos/telas/cx_trocar_produto.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "pos/dados/consultas_venda.h"
#include "pos/regras/manutencao_caixa.h"
#include "pos/telas/balcao.h"
#include "pos/telas/lista_produtos_caixa.h"
#include "shared/janelas_ajudas.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"
#include "stock/produto_venda.h"
#include "stock/telas/grade_lancamento.h"

namespace {

using ConsultaVenda::Numero;
using ConsultaVenda::Texto;

QString dinheiroTroca(double v) { return RotinasNumero::TextoAgrupado(v, 2, 15); }

// One row of `estoque` of the default company by a column, or an empty
// query; a failure reads as not found.
TConsulta produtoTroca(const QString& campos, const QString& coluna, const QString& valor) {
  TFormProceda& p = AtalhosHub::hub();
  try {
    return ConsultaVenda::Abrir(p.VarnelRede,
                                QStringLiteral("select ") + campos + QStringLiteral(" from estoque where ") +
                                    (coluna == QLatin1String("codigo") ? QStringLiteral("codigo")
                                                                       : QStringLiteral("codigofornecedor")) +
                                    QStringLiteral("=:v and empresa=:e limit 0,1"),
                                {{QStringLiteral("v"), valor}, {QStringLiteral("e"), p.EmpresaPadrao.Text}});
  } catch (const ErroBanco&) {
    return TConsulta();
  }
}

qint64 contarTroca(TConexao& c, const QString& sql, const ConsultaVenda::Valores& v = {}) {
  try {
    return ConsultaVenda::Abrir(c, sql, v).Fields(0).AsInteger();
  } catch (const ErroBanco&) {
    return 0;
  }
}

double somaLocalTroca(const QString& condicao) {
  try {
    return ConsultaVenda::Abrir(AtalhosHub::hub().VarnelLocal,
                                QStringLiteral("select coalesce(sum(total),0) from itbalcao where ") + condicao)
        .Fields(0)
        .AsFloat();
  } catch (const ErroBanco&) {
    return 0;
  }
}

}  // namespace

TCxTrocarProduto::TCxTrocarProduto(QWidget* parent)
    : TJanelaManutencao(QStringLiteral("CxTrocarProduto"), QStringLiteral(" Trocar Produto"),
                        QStringLiteral("Trocar Produto"), parent) {
  auto* g = new QGridLayout;
  const auto campo = [&](const char* nome, const char* rotulo, int linha, int coluna, bool leitura) {
    auto* e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(nome));
    e->setReadOnly(leitura);
    auto* l = new QLabel(QString::fromUtf8(rotulo), this);
    l->setBuddy(e);
    g->addWidget(l, linha, coluna);
    g->addWidget(e, linha + 1, coluna);
    Vigiar(e);
    return e;
  };
  CodigoTroca = campo("CodigoTroca", "Código produto [ F2 - ver produtos ]", 0, 0, false);
  EdPrecoVenda = campo("EdPrecoVenda", "R$ uni", 0, 1, true);
  QtdeTroca = campo("QtdeTroca", "Qtde", 0, 2, false);
  TrocaDesconto = campo("TrocaDesconto", "Desconto ítem R$", 2, 0, false);
  EdTotal = campo("EdTotal", "R$ Total", 2, 1, true);
  QtdeTroca->setText(QStringLiteral("1"));
  DigitacaoEmMaiusculas(CodigoTroca);
  CodigoTroca->setMinimumWidth(220);
  Corpo->addLayout(g);
  Corpo->addWidget(new QLabel(QStringLiteral("Descrição"), this));
  MemoDescricao = new QPlainTextEdit(this);
  MemoDescricao->setObjectName(QStringLiteral("MemoDescricao"));
  MemoDescricao->setReadOnly(true);
  MemoDescricao->setMaximumHeight(60);
  Vigiar(MemoDescricao);
  Corpo->addWidget(MemoDescricao);
  auto* botoes = new QHBoxLayout;
  BtSiga = Botao(QStringLiteral("BtSiga"), QStringLiteral("&Siga"), QString(), QStringLiteral("siga.bmp"));
  BtSair = Botao(QStringLiteral("BtSair"), QStringLiteral("Sair"), QString(), QStringLiteral("saida.bmp"));
  botoes->addStretch();
  botoes->addWidget(BtSiga);
  botoes->addWidget(BtSair);
  Corpo->addLayout(botoes);
  connect(BtSiga, &QPushButton::clicked, this, [this] { LancarTroca(); });
  connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);
  connect(CodigoTroca, &QLineEdit::textEdited, this, [this] { m_gradeBarra.clear(); });
  // What was sold in this sale, once: the ceiling of the exchanges.
  if (FormProceda) m_vendido = somaLocalTroca(QStringLiteral("tipo<>'D' and (imprimiu is null or imprimiu<>'E')"));
}

bool TCxTrocarProduto::executar(const QString& cliente, const QString& vendedor, const QString& tipoPreco) {
  TFormProceda& p = AtalhosHub::hub();
  if (!p.TemDireito(QStringLiteral("CaixaTrocaProduto")) &&
      !PedirLiberacao(QStringLiteral("Troca de Produtos"), QStringLiteral("CaixaTrocaProduto"),
                      QStringLiteral("Troca de Produtos para Cliente: ") + cliente, false, CorSolidaManutencao(), 0,
                      QString()))
    return false;
  m_vendedor = vendedor;
  m_tipoPreco = tipoPreco;
  // The caller recomputes the exchanges once the window closed.
  TotalTroca = 0;
  CodigoTroca->setFocus();
  MostrarModal();
  return true;
}

double TCxTrocarProduto::totalLinha() const {
  return TotalItemTroca(m_preco, RotinasNumero::TextoParaValor(QtdeTroca->text()),
                        RotinasNumero::TextoParaValor(TrocaDesconto->text()));
}

void TCxTrocarProduto::mostrarTotal() { EdTotal->setText(dinheiroTroca(totalLinha())); }

void TCxTrocarProduto::limpar() {
  CodigoTroca->clear();
  EdPrecoVenda->clear();
  QtdeTroca->setText(QStringLiteral("1"));
  TrocaDesconto->clear();
  EdTotal->clear();
  MemoDescricao->clear();
  m_preco = 0;
  m_gradeBarra.clear();
  m_campo.clear();
}

bool TCxTrocarProduto::CodigoTrocaEnter() {
  const QString codigo = CodigoTroca->text().trimmed();
  if (codigo.isEmpty()) return false;
  if (!produtoTroca(QStringLiteral("recno"), QStringLiteral("codigofornecedor"), codigo).IsEmpty())
    return localizaProduto(codigo, QStringLiteral("codigofornecedor"));
  QString achado = codigo;
  for (const QString& zeros : {QString(), QStringLiteral("0"), QStringLiteral("00"), QStringLiteral("000"),
                               QStringLiteral("0000")}) {
    if (!produtoTroca(QStringLiteral("recno"), QStringLiteral("codigo"), zeros + codigo).IsEmpty()) {
      achado = zeros + codigo;
      CodigoTroca->setText(achado);
      break;
    }
  }
  return localizaProduto(achado, QStringLiteral("codigo"));
}

bool TCxTrocarProduto::localizaProduto(const QString& codigoDigitado, const QString& campoBusca) {
  TFormProceda& p = AtalhosHub::hub();
  QString codigo = codigoDigitado, campo = campoBusca;
  // A grid cell's barcode names its product; the cell is booked at posting.
  if (contarTroca(p.VarnelRede, QStringLiteral("select count(*) from grade")) > 0) {
    try {
      const TConsulta g = ConsultaVenda::Abrir(
          p.VarnelRede,
          QStringLiteral("select e.codigo from grade g join estoque e on g.id_estoque=e.recno where "
                         "g.codigofornecedor=:c and e.empresa=:e limit 0,1"),
          {{QStringLiteral("c"), codigoDigitado}, {QStringLiteral("e"), p.EmpresaPadrao.Text}});
      if (!g.IsEmpty()) {
        codigo = Texto(g, "codigo");
        campo = QStringLiteral("codigo");
        CodigoTroca->setText(codigo);
        m_gradeBarra = codigoDigitado;
      }
    } catch (const ErroBanco&) {
    }
  }
  const TConsulta q = produtoTroca(
      QStringLiteral("recno,descricao,precovenda,precopromocao,precorevenda,precopromocaorevenda"), campo, codigo);
  if (q.IsEmpty()) {
    MemoDescricao->clear();
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", código não encontrado !!!"), kAtencao,
                    QStringLiteral("OK"));
    TFormProceda::FocaControle(CodigoTroca);
    return false;
  }
  m_campo = campo;
  MemoDescricao->setPlainText(Texto(q, "descricao"));
  double preco = Numero(q, "precovenda");
  if (!p.EhConfigLocal(QStringLiteral("PagamentoPrecoPercentual")) &&
      (Numero(q, "precopromocao") > 0 || Numero(q, "precorevenda") > 0 || Numero(q, "precopromocaorevenda") > 0)) {
    p.EscolherPreco(Texto(q, "recno"), m_tipoPreco);
    preco = RotinasNumero::TextoParaValor(p.PrecoEscolhido.Text);
  }
  // The price shown is the price used.
  m_preco = RotinasNumero::Arredonda2(preco);
  EdPrecoVenda->setText(dinheiroTroca(m_preco));
  mostrarTotal();
  TFormProceda::FocaControle(QtdeTroca);
  return true;
}

bool TCxTrocarProduto::LancarTroca() {
  TFormProceda& p = AtalhosHub::hub();
  const QString apelido = AtalhosHub::apelido();
  if (CodigoTroca->text().trimmed().isEmpty() || m_campo.isEmpty()) {
    MostrarMensagem(apelido + QStringLiteral(", informe primeiro o código do produto !!!"), kAtencao,
                    QStringLiteral("OK"));
    TFormProceda::FocaControle(CodigoTroca);
    return false;
  }
  const QString codigo = CodigoTroca->text().trimmed();
  TConsulta prod = produtoTroca(QStringLiteral("*"), QStringLiteral("codigo"), codigo);
  if (prod.IsEmpty()) prod = produtoTroca(QStringLiteral("*"), QStringLiteral("codigofornecedor"), codigo);
  if (prod.IsEmpty()) return false;
  const double qtde = RotinasNumero::TextoParaValor(QtdeTroca->text());
  const double desconto = RotinasNumero::TextoParaValor(TrocaDesconto->text());
  const double total = TotalItemTroca(m_preco, qtde, desconto);
  // The checks come before anything is booked: a refused row leaves no
  // grid movement behind.
  if (total <= 0) {
    MostrarMensagem(apelido + QStringLiteral(", o valor da troca não pode ser menor ou igual a zero !!!"), kAtencao,
                    QStringLiteral("OK"));
    TFormProceda::FocaControle(TrocaDesconto);
    return false;
  }
  const double trocas = somaLocalTroca(QStringLiteral("tipo='D'")) + total;
  if (!TrocaDentroDoVendido(trocas, m_vendido)) {
    MostrarMensagem(apelido + QStringLiteral(", valor total da Troca [") + dinheiroTroca(trocas) +
                        QStringLiteral("] esta maior que o ") + QStringLiteral("valor total de produtos vendidos [") +
                        dinheiroTroca(m_vendido) + QStringLiteral("] !!!"),
                    kAtencao, QStringLiteral("ERRO"));
    TFormProceda::FocaControle(CodigoTroca);
    return false;
  }
  QVariant recno;
  if (!m_gradeBarra.isEmpty()) {
    LancaGradeCaixa(m_gradeBarra, p.EmpresaPadrao.Text, QtdeTroca->text(), QStringLiteral("troca"));
    m_gradeBarra.clear();
  } else {
    const ConsultaVenda::Valores v{{QStringLiteral("c"), codigo}, {QStringLiteral("e"), p.EmpresaPadrao.Text}};
    const bool temGrade =
        contarTroca(p.VarnelRede,
                    QStringLiteral("select count(*) from grade g join estoque e on g.id_estoque=e.recno where "
                                   "(e.codigo=:c or e.codigofornecedor=:c) and e.empresa=:e"),
                    v) > 0;
    if (temGrade) {
      TGradeLancamento grade(this);
      const QString r = grade.AbrirCamposGrade(p.NumeroCaixa.Text, Texto(prod, "codigo"), p.EmpresaPadrao.Text,
                                               QString(), QtdeTroca->text(), QStringLiteral("7"),
                                               QStringLiteral("caixa"));
      if (r == QLatin1String("0")) return false;
      if (r.toLongLong() > 0) recno = r.toLongLong();
    }
  }
  try {
    ConsultaVenda::Executar(
        p.VarnelLocal,
        QStringLiteral("insert into itbalcao (recno,codigo,indic_arrend_truc,indic_producao,classificacaofiscal,"
                       "codigofornecedor,descricao,detalhada,icms,reducaobase,sittrib,unidade,tipo,comissao,"
                       "vlcomissao,imprimiu,vendedor,precovenda,qtde,vldesconto,total) values (:recno,:codigo,:arr,"
                       ":prod,:classe,:cf,:descricao,:detalhada,:icms,:reducao,:sittrib,:unidade,'D',0,0,'T',"
                       ":vendedor,:preco,:qtde,:desconto,:total)"),
        {{QStringLiteral("recno"), recno},
         {QStringLiteral("codigo"), Texto(prod, "codigo")},
         {QStringLiteral("arr"), Texto(prod, "indic_arredondamento")},
         {QStringLiteral("prod"), Texto(prod, "indic_producao")},
         {QStringLiteral("classe"), Texto(prod, "classificacaofiscal")},
         {QStringLiteral("cf"), Texto(prod, "codigofornecedor")},
         {QStringLiteral("descricao"), Texto(prod, "descricao")},
         {QStringLiteral("detalhada"), Texto(prod, "detalhada")},
         {QStringLiteral("icms"), Numero(prod, "icms")},
         {QStringLiteral("reducao"), Numero(prod, "reducaobase")},
         {QStringLiteral("sittrib"), Texto(prod, "tributaria")},
         {QStringLiteral("unidade"), Texto(prod, "unidade")},
         {QStringLiteral("vendedor"), m_vendedor},
         {QStringLiteral("preco"), m_preco},
         {QStringLiteral("qtde"), qtde},
         {QStringLiteral("desconto"), desconto},
         {QStringLiteral("total"), total}});
  } catch (const ErroBanco& e) {
    MostrarMensagem(apelido + QStringLiteral(", não foi possível lançar a troca: ") + e.Mensagem, kAtencao,
                    QStringLiteral("ERRO"));
    TFormProceda::FocaControle(CodigoTroca);
    return false;
  }
  limpar();
  MostrarMensagem(apelido + QStringLiteral(", ítem lançado !!!"), kAtencao, QStringLiteral("OK"));
  TFormProceda::FocaControle(CodigoTroca);
  return true;
}

bool TCxTrocarProduto::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() != QEvent::KeyPress) return TJanelaManutencao::eventFilter(objeto, evento);
  TJanelaManutencao::eventFilter(objeto, evento);
  auto* k = static_cast<QKeyEvent*>(evento);
  const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
  if (k->key() == Qt::Key_Escape) {
    reject();
    return true;
  }
  if (objeto == CodigoTroca) {
    if (enter) {
      CodigoTrocaEnter();
      return true;
    }
    if (k->key() == Qt::Key_F2) {
      TFormProceda& p = AtalhosHub::hub();
      p.Produto.Text.clear();
      MostrarListaProdutosCaixa(this, p.EmpresaPadrao.Text, Variaveis ? Variaveis->NomeModulo : QString(), QString(),
                                QStringLiteral("tipoproduto<>'Patrimônio' and tipoproduto<>'Consumo'"),
                                p.EhConfigLocal(QStringLiteral("GrPagamentoPrecoPercentual")));
      if (!p.Produto.Text.trimmed().isEmpty()) {
        CodigoTroca->setText(p.Produto.Text.trimmed());
        if (localizaProduto(CodigoTroca->text(), QStringLiteral("codigo"))) TFormProceda::FocaControle(TrocaDesconto);
      } else {
        MemoDescricao->clear();
        TFormProceda::FocaControle(CodigoTroca);
      }
      return true;
    }
    return false;
  }
  auto* campo = qobject_cast<QLineEdit*>(objeto);
  if ((objeto == QtdeTroca || objeto == TrocaDesconto) && k->text() == QLatin1String(".")) {
    campo->insert(QStringLiteral(","));
    return true;
  }
  if (!enter || (!campo && objeto != MemoDescricao)) return false;
  if (CodigoTroca->text().trimmed().isEmpty()) {
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", informe primeiro o código do produto !!!"), kAtencao,
                    QStringLiteral("OK"));
    TFormProceda::FocaControle(CodigoTroca);
    return true;
  }
  if (objeto == TrocaDesconto) {
    mostrarTotal();
    TFormProceda::FocaControle(EdTotal);
    return true;
  }
  mostrarTotal();
  LancarTroca();
  return true;
}
