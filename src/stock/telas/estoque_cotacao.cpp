/*
 * Links quotations and seller commissions to the current product. The constructor runs instalar,
 * which hands both loaders to the product module and sets hooks and text rules on Cotacao,
 * VendedorCom and the module's own Estoque. Those lambdas point back to this object or to the
 * module, so this object must stay at its address for as long as they may be called. The loaders
 * ask produto for the product's fields at the moment they run.
 */
#include "stock/telas/estoque_cotacao.h"

#include <QDate>

#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "stock/telas/estoque_arquivos.h"

namespace {

using AtalhosHub::apelido;

}  // namespace

TEstoqueCotacaoComissao::TEstoqueCotacaoComissao(TEstoqueArquivos& modulo)
    : Cotacao(FormProceda ? &FormProceda->VarnelRede : nullptr, QStringLiteral("cotacao")),
      VendedorCom(FormProceda ? &FormProceda->VarnelRede : nullptr, QStringLiteral("vendedorcom")),
      m_modulo(modulo) {
  // Reads m_modulo.Janela and keeps that pointer in the hooks, so the module's window must be set
  // before this object is built.
  instalar();
}

QString TEstoqueCotacaoComissao::produto(const char* campo) const {
  return m_modulo.Estoque.Texto(QString::fromLatin1(campo));
}

namespace {

// Opens a list; a failure leaves it empty and is logged (an installation
// without the table has no quotations).
void abrirRegistro(TRegistroEditavel& r, const QString& sql) {
  try {
    // Only ErroBanco is caught, so after a database failure the loaders still go on to AoMontar
    // and the grid is redrawn without rows.
    r.Abrir(sql);
  } catch (const ErroBanco& e) {
    r.Fechar();
    if (FormProceda) FormProceda->RegistraLog(QStringLiteral("Cadastro de Estoque"), sql + QLatin1Char('\n') + e.Mensagem);
  }
}

}  // namespace

void TEstoqueCotacaoComissao::MontaCotacao() {
  abrirRegistro(Cotacao, QStringLiteral("select * from cotacao where Codigo=") + TextoSql(produto("Codigo")) +
                     QStringLiteral(" order by Data,recno"));
  if (AoMontar) AoMontar();
}

void TEstoqueCotacaoComissao::MontaComissao() {
  QString sql = QStringLiteral("select * from vendedorcom where ");
  if (m_modulo.Janela->ColunaEmpresaVisivel())
    sql += QStringLiteral("Empresa=") + TextoSql(produto("Empresa")) + QStringLiteral(" and ");
  sql += QStringLiteral("Codigo=") + TextoSql(produto("Codigo")) + QStringLiteral(" order by nome");
  abrirRegistro(VendedorCom, sql);
  if (AoMontar) AoMontar();
}

void TEstoqueCotacaoComissao::instalar() {
  m_modulo.MontaCotacao = [this] { MontaCotacao(); };
  m_modulo.MontaComissao = [this] { MontaComissao(); };
  IJanelaEstoque* janela = m_modulo.Janela;

  // Quotations.
  Cotacao.AntesInserir = [this, janela] {
    if (!produto("Codigo").isEmpty()) return true;
    MostrarMensagem(QStringLiteral("Código do Produto não pode Ficar em Branco !!!"), kAtencao, QStringLiteral("OK"));
    janela->Focar(QStringLiteral("Grade.Codigo"));
    return false;
  };
  // Codigo is filled in because MontaCotacao selects by it; a row without it would not come back
  // at the next load.
  Cotacao.DepoisInserir = [this, janela] {
    janela->Painel(0, QStringLiteral("Inclusão"));
    Cotacao.DefinirValor(QStringLiteral("Codigo"), produto("Codigo"));
    Cotacao.DefinirValor(QStringLiteral("Data"), QDate::currentDate());
  };
  Cotacao.DepoisEditar = [janela] { janela->Painel(0, QStringLiteral("Alteração")); };
  Cotacao.DepoisGravar = [janela] { janela->Painel(0, QStringLiteral("Gravado")); };
  // The supplier comes only from the F3 search (which sets the value).
  Cotacao.RegraTexto[QStringLiteral("fornecedor")] = [](const QString&) {
    MostrarMensagem(apelido() + QStringLiteral(", este campo só pode ser alterado com [F3] !!!"), kAtencao,
                    QStringLiteral("OK"));
  };
  // Takes day, month and four-digit year. A date such as "31/02/2024" does not exist, so it brings
  // the message and leaves the stored value as it was.
  Cotacao.RegraTexto[QStringLiteral("data")] = [this](const QString& t) {
    const QDate d = QDate::fromString(t.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) {
      MostrarMensagem(QStringLiteral("Data Invalida !!!"), kAtencao, QStringLiteral("OK"));
      return;
    }
    Cotacao.DefinirValor(QStringLiteral("Data"), d);
  };
  for (const char* campo : {"peso", "precovenda", "precotonelada", "qtde", "custoliquido", "custobruto"}) {
    const QString c = QString::fromLatin1(campo);
    // c is captured by value because it goes out of scope at the end of each pass, long before the
    // rule runs.
    Cotacao.RegraTexto[c] = [this, c](const QString& t) {
      Cotacao.DefinirValor(c, RotinasNumero::TextoParaValor(t));
    };
  }

  // Seller commissions.
  VendedorCom.DepoisInserir = [this] {
    VendedorCom.DefinirValor(QStringLiteral("empresa"), produto("Empresa"));
    VendedorCom.DefinirValor(QStringLiteral("codigo"), produto("Codigo"));
  };
  // Looks the seller's name up on the record set's own connection. A missing vendedor table counts
  // as a name not found and ends in the same message; another database error is thrown on to
  // whoever is saving.
  VendedorCom.AntesGravar = [this, janela] {
    TConsulta q(VendedorCom.Consulta.Connection);
    q.SetSQL(QStringLiteral("select recno from vendedor where nome=:nome limit 1"));
    q.ParamByName(QStringLiteral("nome")) = VendedorCom.Texto(QStringLiteral("nome"));
    bool achou = false;
    try {
      q.Open();
      achou = !q.Eof();
    } catch (const ErroBanco& e) {
      if (e.Codigo != CodigoErro::TabelaInexistente) throw;
    }
    if (achou) return true;
    MostrarMensagem(QStringLiteral("Nome de Vendedor não Existe !!!"), kAtencao, QStringLiteral("ERRO"));
    janela->Focar(QStringLiteral("Comissao"));
    return false;
  };
  VendedorCom.RegraTexto[QStringLiteral("comper")] = [this](const QString& t) {
    VendedorCom.DefinirValor(QStringLiteral("comper"), RotinasNumero::TextoParaValor(t));
  };

  // A product's own commission: a percentage or a value, not both.
  TRegistroEditavel& e = m_modulo.Estoque;
  const std::pair<QString, QString> pares[] = {{QStringLiteral("ComissaoProduto"), QStringLiteral("ComissaoValorProduto")},
                                               {QStringLiteral("ComissaoValorProduto"), QStringLiteral("ComissaoProduto")}};
  // Typing 5 in ComissaoProduto sets ComissaoValorProduto to null and then stores 5; typing 0
  // stores the 0 and leaves the other field alone. The two names are copied into the lambda
  // because pares is gone once instalar returns.
  for (const auto& [campo, outro] : pares) {
    e.RegraTexto[campo.toLower()] = [&e, campo = campo, outro = outro](const QString& t) {
      const double v = RotinasNumero::TextoParaValor(t);
      if (v > 0) e.DefinirValor(outro, QVariant());
      e.DefinirValor(campo, v);
    };
  }
}
