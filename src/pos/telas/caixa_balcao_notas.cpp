// The counter's printed documents: the note of a pre-sale just sent to the
// register (`NotaBalcao`) and the note of a quote (`NotaOrcamento`). The
// terminal's paper picks the simple A5 or A4 note, a raw-text roll or
// fast-letter note, or nothing; in the PAF edition a quote goes to the DAV
// print unless the paper is "A5".
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <memory>

#include "pos/caixa_db.h"
#include "pos/dados/transito_balcao.h"
#include "pos/ganchos_balcao.h"
#include "pos/regras/orcamento_balcao.h"
#include "pos/telas/caixa_balcao.h"
#include "printing/notas_simples.h"
#include "printing/pre_impressao_relatorio.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"

namespace {

QString dinheiroNotaBalcao(double v) {
  return RotinasNumero::TextoAgrupado(v, RotinasNumero::DecimaisConfigurados(), 15);
}


// One row of a query (bound parameters), or the query left at its end.
void abrirNotaBalcao(TConsulta& q, const QString& sql, const QStringList& valores) {
  q.SetSQL(sql);
  for (int i = 0; i < valores.size(); ++i) q.ParamByName(QStringLiteral("v%1").arg(i)) = valores[i];
  q.Open();
}

// The lines of a note from an item query, and the weight of their products.
struct LinhasNotaBalcao {
  std::vector<QStringList> Itens;
  std::vector<TPesoItemNota> Pesos;
};
LinhasNotaBalcao linhasNotaBalcao(TConsulta& q, const QString& empresaPadrao) {
  TFormProceda& p = *FormProceda;
  LinhasNotaBalcao r;
  for (q.First(); !q.Eof(); q.Next()) {
    const double qtde = NumeroLinhaBalcao(q, "qtde");
    r.Itens.push_back({TextoLinhaBalcao(q, "codigo"), TextoLinhaBalcao(q, "descricao"), RotinasNumero::TextoGeral(qtde),
                       TextoLinhaBalcao(q, "unidade"), dinheiroNotaBalcao(NumeroLinhaBalcao(q, "precovenda")),
                       dinheiroNotaBalcao(NumeroLinhaBalcao(q, "vldesconto")),
                       dinheiroNotaBalcao(NumeroLinhaBalcao(q, "total"))});
    const QString empresa = TextoLinhaBalcao(q, "empresa").trimmed();
    TConsulta produto(&p.VarnelRede);
    abrirNotaBalcao(produto, QStringLiteral("select peso from estoque where empresa=:v0 and codigo=:v1 limit 0,1"),
                    {empresa.isEmpty() ? empresaPadrao : empresa, TextoLinhaBalcao(q, "codigo")});
    r.Pesos.push_back({qtde, !produto.Eof(), NumeroLinhaBalcao(produto, "peso")});
  }
  return r;
}

// The customer's CPF and CGC by its name.
QPair<QString, QString> documentosNotaBalcao(const QString& cliente) {
  TConsulta q(&FormProceda->VarnelRede);
  abrirNotaBalcao(q, QStringLiteral("select cpf,cgc from cliente where fantasia=:v0 limit 0,1"), {cliente});
  return {TextoLinhaBalcao(q, "cpf"), TextoLinhaBalcao(q, "cgc")};
}

// The company block, the title and the date every note carries.
void cabecalhoNotaBalcao(TNotaSimplesVenda& r, const QString& titulo, const QString& memo) {
  TFormProceda& p = *FormProceda;
  r.QrMensagem = p.EnderecoEmpresa2.Text;
  r.QrDados = p.EnderecoEmpresa1.Text;
  r.EmpresaVenda = p.NomeEmpresa.Text;
  r.QrTipoNota = titulo;
  r.DataVenda = p.DataDisplay.Text;
  r.QrMemo1 = memo;
}

// The A4 note's count, seller and totals from the screen, the discount
// (hidden with its caption when there is none) and, on "PERSONALIZADO",
// the weight of the lines.
void totaisA4NotaBalcao(TNotaSimplesVenda& r, const QString& itens, const QString& vendedor, const QString& total,
                        double desconto, const QString& papel, const std::vector<TPesoItemNota>& pesos) {
  r.QtdeItens = itens;
  r.QrNomeVendedor = vendedor.trimmed();
  r.Soma = r.Liquido = total;
  r.DescontoVisivel = desconto > 0;
  r.Desconto = dinheiroNotaBalcao(desconto);
  if (papel == QLatin1String("PERSONALIZADO")) {
    const double peso = PesoNotaBalcao(pesos);
    r.PesoVisivel = peso > 0;
    r.QrPEso = RotinasNumero::TextoGeral(peso);
  }
}

void imprimirNotaBalcao(QWidget* pai, std::unique_ptr<TNotaSimplesVenda> r, const QString& modo) {
  PreImpressaoRelatorio(pai, r.get(), QString(), false, modo, QString());
  // A preview keeps the report it shows.
  if (modo != QLatin1String("P")) r.release()->setParent(pai, Qt::Window);
}

}  // namespace

void TCaixaBalcao::NotaBalcao() {
  TFormProceda& p = *FormProceda;
  const TEstadoBalcao& e = EstadoBalcao();
  const QString papel = PapelBalcao == m_ajustes.BalcaoPapel.trimmed() ? m_ajustes.BalcaoPapel : PapelBalcao;
  const TLayoutNotaBalcao layout = LayoutNotaBalcao(papel);
  if (layout.Forma == TLayoutNotaBalcao::Nenhum) return;
  if (layout.Forma == TLayoutNotaBalcao::Texto) {
    GanchosDoBalcao().NotaTexto(this, layout.Rotina, layout.Fonte, m_ajustes.TituloBalcao,
                                layout.Rotina == QLatin1String("ImprimirCartaRapidoComprimida")
                                    ? e.NumeroDocumentoBalcao
                                    : e.NumeroTransitoEnviado);
    TFormProceda::FocaControle(DEntrada);
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const QString memo = PreviaPagamento->toPlainText() + QStringLiteral("\r\n") + m_ajustes.ObsOrcamento +
                       QStringLiteral("\r\n");
  const QString numero = e.NumeroTransitoEnviado;
  try {
    // 1. The customer of the note; its header.
    TConsulta cab(&p.VarnelRede);
    abrirNotaBalcao(cab, QStringLiteral("select * from transito where numero=:v0 and empresa=:v1 limit 0,1"),
                    {e.NumeroDocumentoBalcao, p.EmpresaPadrao.Text});
    const QString cliente = TextoLinhaBalcao(cab, "cliente");
    TConsulta itens(&p.VarnelRede);
    abrirNotaBalcao(itens, QStringLiteral("select * from ittrans where Numero=:v0 order by ") + e.OrdemImpressao, {numero});
    const LinhasNotaBalcao linhas = linhasNotaBalcao(itens, p.EmpresaPadrao.Text);
    const auto [cpf, cgc] = documentosNotaBalcao(cliente);
    std::unique_ptr<TNotaSimplesVenda> r;
    if (layout.Forma == TLayoutNotaBalcao::A5) {
      // 2. The totals of the pre-sale's header.
      r = std::make_unique<TNotaSimplesVendaA5>();
      r->CpfCnpj = DocumentoNotaA5(cpf, cgc);
      const double desconto = NumeroLinhaBalcao(cab, "desconto"), total = NumeroLinhaBalcao(cab, "total");
      r->Soma = dinheiroNotaBalcao(total + desconto);
      r->Desconto = dinheiroNotaBalcao(desconto);
      r->Liquido = dinheiroNotaBalcao(total);
      r->QrNumero = numero;
    } else {
      // 3. The totals on the screen.
      r = std::make_unique<TNotaSimplesVendaA4>();
      r->QrNumero = numero.isEmpty() ? TextoLinhaBalcao(cab, "numero") : numero;
      r->CpfCnpj = DocumentoNotaA4(cpf, cgc);
      totaisA4NotaBalcao(*r, TotalItens->text(), NomeVendedor->text(), TotalDisplay->text(),
                         NumeroLinhaBalcao(cab, "desconto"), papel, linhas.Pesos);
    }
    r->Fantasia = cliente;
    r->Itens = linhas.Itens;
    cabecalhoNotaBalcao(*r, m_ajustes.TituloBalcao, memo);
    imprimirNotaBalcao(this, std::move(r), QStringLiteral("P"));
  } catch (const ErroBanco& erro) {
    p.RegistraLog(QStringLiteral("Nota Balcão"), numero + QLatin1Char('\n') + erro.Mensagem);
  }
  QApplication::restoreOverrideCursor();
  TFormProceda::FocaControle(DEntrada);
}

void TCaixaBalcao::NotaOrcamento(const QString& numero) {
  TFormProceda& p = *FormProceda;
  const TEstadoBalcao& e = EstadoBalcao();
  const QString papel = PapelBalcao == m_ajustes.BalcaoPapel.trimmed() ? m_ajustes.BalcaoPapel : PapelBalcao;
  const TLayoutNotaBalcao layout = LayoutNotaBalcao(papel);
  const QString empresa = p.EmpresaPadrao.Text;
  const QString modo = p.EhConfigLocal(QStringLiteral("PerguntaImprimeSimples")) ? QStringLiteral("V") : QStringLiteral("P");
  const bool paf = p.VersaoEspecial.Text == QLatin1String("PAF");
  // 2. A DAV goes to its own print, but on "A5".
  if (paf && layout.Forma != TLayoutNotaBalcao::A5) {
    const QString chave = QStringLiteral(" where numero='") + EscaparSql(numero) + QStringLiteral("' and empresa='") +
                          EscaparSql(empresa) + QLatin1Char('\'');
    GanchosDoBalcao().ImprimirDav(this, QStringLiteral("select * from os") + chave,
                                  QStringLiteral("select * from osdet") + chave, modo,
                                  PreviaPagamento->toPlainText() + QStringLiteral("\r\n") + m_ajustes.ObsOrcamento);
    TFormProceda::FocaControle(DEntrada);
    return;
  }
  if (layout.Forma == TLayoutNotaBalcao::Nenhum) return;
  // 4. The roll and fast-letter notes print the quote's own lines.
  if (layout.Forma == TLayoutNotaBalcao::Texto) {
    GanchosDoBalcao().NotaTexto(this, layout.Rotina, FonteOrcamentoBalcao(layout.Fonte), m_ajustes.TituloBalcao, numero);
    TFormProceda::FocaControle(DEntrada);
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const QString memo = PreviaPagamento->toPlainText() + QStringLiteral("\r\n") + m_ajustes.ObsOrcamento +
                       QStringLiteral("\r\n");
  try {
    std::unique_ptr<TNotaSimplesVenda> r;
    if (layout.Forma == TLayoutNotaBalcao::A5) {
      // 1. The quote as written.
      TConsulta cab(&p.VarnelRede);
      abrirNotaBalcao(cab, QStringLiteral("select * from os where empresa=:v0 and numero=:v1 limit 0,1"), {empresa, numero});
      TConsulta itens(&p.VarnelRede);
      abrirNotaBalcao(itens, QStringLiteral("select * from osdet where empresa=:v0 and numero=:v1 order by recno"),
                      {empresa, numero});
      r = std::make_unique<TNotaSimplesVendaA5>();
      r->Fantasia = TextoLinhaBalcao(cab, "cliente");
      const auto [cpf, cgc] = documentosNotaBalcao(r->Fantasia);
      r->CpfCnpj = DocumentoNotaA5(cpf, cgc);
      const double d = NumeroLinhaBalcao(cab, "descontototal"), total = NumeroLinhaBalcao(cab, "total");
      r->Soma = dinheiroNotaBalcao(total + d);
      r->Desconto = dinheiroNotaBalcao(d);
      r->Liquido = dinheiroNotaBalcao(total);
      r->Itens = linhasNotaBalcao(itens, empresa).Itens;
      r->QrNumero = numero;
      cabecalhoNotaBalcao(*r, m_ajustes.TituloBalcao, memo);
      imprimirNotaBalcao(this, std::move(r), QStringLiteral("P"));
    } else {
      // 3. The lines still on the screen.
      TConsulta itens(&p.VarnelLocal);
      abrirNotaBalcao(itens, QStringLiteral("select * from itbalcao order by ") + e.OrdemProdutos, {});
      const LinhasNotaBalcao linhas = linhasNotaBalcao(itens, empresa);
      r = std::make_unique<TNotaSimplesVendaA4>();
      r->QrNumero = numero;
      r->Fantasia = NomeCliente->text().trimmed();
      const auto [cpf, cgc] = documentosNotaBalcao(r->Fantasia);
      r->CpfCnpj = DocumentoNotaA4(cpf, cgc);
      totaisA4NotaBalcao(*r, TotalItens->text(), NomeVendedor->text(), TotalDisplay->text(),
                         CaixaDb ? CaixaDb->CfBalcao.Numero(QStringLiteral("desconto")) : 0, papel, linhas.Pesos);
      r->Itens = linhas.Itens;
      cabecalhoNotaBalcao(*r, m_ajustes.TituloBalcao, memo);
      imprimirNotaBalcao(this, std::move(r), modo);
    }
  } catch (const ErroBanco& erro) {
    p.RegistraLog(QStringLiteral("Nota Orçamento"), numero + QLatin1Char('\n') + erro.Mensagem);
  }
  QApplication::restoreOverrideCursor();
  TFormProceda::FocaControle(DEntrada);
}
