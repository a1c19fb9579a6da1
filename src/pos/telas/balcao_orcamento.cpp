// The register's sale saved as a quote (`BtEmitirOrcamentoClick`, "F3 -
// Emitir Orçamento"): a header in `os` of type "3" and one `osdet` line per
// item, written as one business write, after which the register is cleared
// for the next customer. Nothing is printed.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "pos/caixa_db.h"
#include "pos/dados/captura_dados.h"
#include "pos/dados/consultas_venda.h"
#include "pos/regras/captura_caixa.h"
#include "pos/telas/balcao.h"
#include "pos/telas/caixa_capturar.h"
#include "shared/dados/configuracao.h"
#include "shared/escrita_rede.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

namespace {

using AtalhosHub::apelido;
using AtalhosHub::hub;

// Binds the values by name and runs the statement through the write it is given. Using that
// write's own connection is what makes the header, the lines and the captured documents succeed or
// fail together.
void executarOrcamento(EscritaRede& w, const QString& sql, const ConsultaVenda::Valores& valores,
                       const TCarimboFiscal& carimbo = {}) {
  TConsulta c(&w.Conexao());
  c.SetSQL(sql);
  for (const auto& [nome, valor] : valores) c.ParamByName(nome) = valor;
  w.Executar(c, carimbo);
}

}  // namespace

// Works in a fixed order: the refusals, the supervisor's release, the header values, the number,
// and then the single write. The register is cleared only after the write has ended without an
// error, so each refusal leaves the sale on the screen.
void TBalcao::BtEmitirOrcamentoClick() {
  TFormProceda& p = hub();
  TCaixaDb& db = *CaixaDb;
  // Only puts the focus back on the first payment value; it does not leave the method, so each use
  // needs its own return.
  const auto recusar = [this] { TFormProceda::FocaControle(Valor[1]); };
  // 1. Goods taken back never become a quote.
  bool devolvidos = false;
  try {
    devolvidos = !ConsultaVenda::Abrir(p.VarnelLocal, QStringLiteral("select recno from itbalcao where tipo='D' limit 0,1"))
                      .IsEmpty();
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
  }
  if (devolvidos) {
    MostrarMensagem(apelido() + QStringLiteral(", não é permitido gerar orçamento com itens devolvidos  !!! Verifique !!!"),
                    kAtencao, QStringLiteral("ERRO"));
    recusar();
    return;
  }
  // 3. Only after the payment preview.
  if (PnMemoBalcao->toPlainText().trimmed().isEmpty()) {
    MostrarMensagem(QStringLiteral("Não é possível gerar Orçamento sem gerar a previa primeiro !!! Verifique !!!"),
                    kAtencao, QStringLiteral("ERRO"));
    recusar();
    return;
  }
  // 4.
  SomaTotal();
  TRegistroEditavel& cf = db.CfBalcao;
  if (!cf.Ativo()) cf.Abrir(QStringLiteral("select * from cfbalcao"));
  // Read again after SomaTotal, so that the discount and the payment amounts used below are the
  // current ones.
  cf.Atualizar();
  const double desconto = cf.Numero(QStringLiteral("desconto"));
  // 5. A payment form that needs a supervisor.
  const QString senha = m_config.Ajustes.FormaPagamentoSenha;
  // Positions 1 to 4 are used and 0 stays empty, so that the index matches the field names
  // pagamento1 to pagamento4.
  QString formas[5];
  // The first payment form is a label found by its object name, while the others are combo boxes.
  // If the label is not found its text counts as empty.
  auto* forma1 = findChild<QLabel*>(QStringLiteral("Forma1"));
  formas[1] = forma1 ? forma1->text() : QString();
  for (int n = 2; n <= 4; ++n) formas[n] = Forma[n]->currentText();
  bool pedeSenha = false;
  // A form needs a release when its text occurs in the setting and its amount is above zero. With
  // the setting "CHEQUE" and form 2 also "CHEQUE", an amount of 50 asks for it and 0 does not. The
  // test for an empty form is essential, because every text contains the empty string.
  for (int n = 1; n <= 4; ++n)
    pedeSenha = pedeSenha || (!senha.trimmed().isEmpty() && !formas[n].trimmed().isEmpty() && senha.contains(formas[n]) &&
                              cf.Numero(QStringLiteral("pagamento%1").arg(n)) > 0);
  if (pedeSenha) {
    // One release covers all the payment forms together. If it is not given, the quote stops here,
    // before a number is taken.
    if (!PedirLiberacao(QStringLiteral("Liberação de Forma de Pagamento"), QStringLiteral("liberaformapagamentoespecial"),
                        QStringLiteral("Liberado Forma de Pagamento [ ") + formas[1] + QLatin1Char(' ') + formas[2] +
                            QLatin1Char(' ') + formas[3] + QLatin1Char(' ') + formas[4] + QStringLiteral(" ]"),
                        false, 0, 0, QString())) {
      recusar();
      return;
    }
    p.RegistraLog(QStringLiteral("Liberação Forma Pagamento"),
                  QStringLiteral("Liberado Pagamento Cliente:") + NomeCliente->text().trimmed() + QStringLiteral(" Forma:(") +
                      formas[2] + QLatin1Char(',') + formas[3] + QLatin1Char(',') + formas[4] +
                      QStringLiteral("), Liberado por:") + p.UsuarioLiberadorSenha.Text);
  }
  // 6. The header's values.
  const QString empresa = p.EmpresaPadrao.Text;
  const QString cliente = NomeCliente->text().trimmed(), vendedor = NomeVendedor->text().trimmed();
  // The commission is worked out on the value after the discount: items of 100.00 with a discount
  // of 10.00 give 90.00, and 5 percent of that is 4.50.
  const double total = TotalItensVenda - desconto;
  double comissao = 0, vlComissao = 0;
  bool comComissao = false;
  // The header carries a commission only when it is not set by product; in the other case each
  // line takes its own.
  if (!ComissaoProduto) {
    try {
      TConsulta v = ConsultaVenda::Abrir(p.VarnelRede,
                                         QStringLiteral("select percentual from vendedor where empresa=:e and nome=:n "
                                                        "limit 0,1"),
                                         {{QStringLiteral("e"), empresa}, {QStringLiteral("n"), vendedor}});
      if (!v.IsEmpty()) {
        // Separates a seller with zero percent from one not found. In the second case the
        // commission columns are left out of the insert altogether.
        comComissao = true;
        comissao = v.Fields(0).AsFloat();
        vlComissao = RotinasNumero::Arredondar(2, comissao * total / 100);
      }
    } catch (const ErroBanco& e) {
      p.RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
    }
  }
  // 7. A captured document emitted again keeps its number and date, or
  // takes a new quote number when the document is still there.
  QString numero;
  // The register's date is the starting value, replaced below by the captured document's date when
  // that one can be read.
  QDate data = QDate::fromString(p.DataDisplay.Text, QStringLiteral("dd/MM/yyyy"));
  try {
    // The captured number is reused only when the captured quote is not to be deleted. If a
    // document with that number is still in os a new "OR" number replaces it, otherwise the old
    // one is free to use. Every other sale takes a "DAV" number.
    if (!NumeroCapturado.isEmpty() && !ApagaOrcamentoCapturado) {
      const bool existe =
          !ConsultaVenda::Abrir(p.VarnelRede, QStringLiteral("select recno from os where empresa=:e and numero=:n limit 0,1"),
                                {{QStringLiteral("e"), empresa}, {QStringLiteral("n"), NumeroCapturado}})
               .IsEmpty();
      if (existe) NumeroCapturado = p.ProximoNumero(empresa, QStringLiteral("OR"), QStringLiteral("os"));
      numero = NumeroCapturado;
      const QDate capturada = QDate::fromString(DataCapturado, QStringLiteral("dd/MM/yyyy"));
      // A captured date that does not parse is ignored, and the register's date stays.
      if (capturada.isValid()) data = capturada;
    } else {
      numero = p.ProximoNumero(empresa, QStringLiteral("DAV"), QStringLiteral("Os"));
    }
  } catch (const ErroBanco& e) {
    MostrarMensagem(apelido() + QStringLiteral(", não foi possível numerar o orçamento: ") + e.Mensagem, kAtencao,
                    QStringLiteral("ERRO"));
    recusar();
    return;
  }
  // An empty number is refused as well as a failed one, since the number is what ties the lines to
  // their header.
  if (numero.trimmed().isEmpty()) {
    MostrarMensagem(apelido() + QStringLiteral(", não foi possível numerar o orçamento !!!"), kAtencao,
                    QStringLiteral("ERRO"));
    recusar();
    return;
  }
  p.LastBuy.Text = numero;
  // 8., 9. Header and lines, one write: all of it or nothing.
  const QDate hoje = QDate::fromString(p.DataDisplay.Text, QStringLiteral("dd/MM/yyyy"));
  // Passed on to the line total below, where it selects truncation instead of the other way of
  // rounding.
  const bool truncar = MetodoAproximacao == QLatin1String("T");
  try {
    // The items are read once, before the write begins, so the block below works from the same set
    // of rows however often it runs.
    TConsulta itens =
        ConsultaVenda::Abrir(p.VarnelLocal, QStringLiteral("select * from itbalcao order by ") + m_ordemItens);
    RepetirEscrita([&](EscritaRede& w) {
      // The header is built inside the block, so a repeated run starts with a fresh list and does
      // not add the commission values twice. A date that is not valid is bound as a null of date
      // type.
      ConsultaVenda::Valores cabecalho{{QStringLiteral("n"), numero},
                                       {QStringLiteral("e"), empresa},
                                       {QStringLiteral("c"), cliente},
                                       {QStringLiteral("o"), p.ApelidoUsuario.Text.trimmed()},
                                       {QStringLiteral("d"), data.isValid() ? QVariant(data) : QVariant(QMetaType(QMetaType::QDate))},
                                       {QStringLiteral("v"), vendedor},
                                       {QStringLiteral("dt"), desconto},
                                       {QStringLiteral("t"), total}};
      QString colunas = QStringLiteral("NUMERO,EMPRESA,CLIENTE,operador,DATA,TIPO,VENDEDOR,DESCONTOTOTAL,TOTAL");
      QString marcas = QStringLiteral(":n,:e,:c,:o,:d,'3',:v,:dt,:t");
      // The columns, the placeholders and the values must grow together, in the same order, or the
      // insert no longer matches.
      if (comComissao) {
        colunas += QStringLiteral(",COMISSAO,VLCOMISSAO");
        marcas += QStringLiteral(",:cm,:vc");
        cabecalho.emplace_back(QStringLiteral("cm"), comissao);
        cabecalho.emplace_back(QStringLiteral("vc"), vlComissao);
      }
      executarOrcamento(w, QStringLiteral("insert into os (") + colunas + QStringLiteral(") values (") + marcas +
                               QLatin1Char(')'),
                        cabecalho, TCarimboFiscal::Inseridos(QStringLiteral("os")));
      // Goes back to the first item explicitly, because a previous run of the block would have
      // left the reading position at the end.
      for (itens.First(); !itens.Eof(); itens.Next()) {
        const auto t = [&](const char* c) { return TCaixaDb::CampoTexto(itens, c); };
        const auto n = [&](const char* c) { return TCaixaDb::CampoNumero(itens, c); };
        // The total written for the line comes from this calculation on quantity, price, discount
        // and surcharge; the item's stored total is only one of its inputs.
        const double linha = CapturaCaixa::TotalLinhaOrcamento(n("qtde"), n("precovenda"), n("vldesconto"),
                                                               n("vlacrescimo"), truncar, n("total"));
        // The lines carry the register's date even when the header keeps a captured one. Seller
        // and commission are filled only when the commission is by product, otherwise the
        // commissions go in as 0, the counterpart of the rule used for the header.
        executarOrcamento(
            w,
            QStringLiteral("insert into osdet (Numero,Empresa,Data,Codigo,Tipo,Descricao,CodigoFornecedor,Detalhada,"
                           "ClassificacaoFiscal,PrecoVenda,Total,Icms,Qtde,Desconto,Acrescimo,VlDesconto,VlAcrescimo,"
                           "SitTrib,Unidade,comissao,vlcomissao,Vendedor) values (:n,:e,:d,:c,'3',:ds,:cf,:dh,:cl,:pv,"
                           ":t,:ic,:q,:de,:ac,:vd,:va,:st,:u,:cm,:vc,:v)"),
            {{QStringLiteral("n"), numero},
             {QStringLiteral("e"), empresa},
             {QStringLiteral("d"), hoje.isValid() ? QVariant(hoje) : QVariant(QMetaType(QMetaType::QDate))},
             {QStringLiteral("c"), t("codigo")},
             {QStringLiteral("ds"), t("descricao")},
             {QStringLiteral("cf"), t("codigofornecedor")},
             {QStringLiteral("dh"), t("detalhada")},
             {QStringLiteral("cl"), t("classificacaofiscal")},
             {QStringLiteral("pv"), n("precovenda")},
             {QStringLiteral("t"), linha},
             {QStringLiteral("ic"), n("icms")},
             {QStringLiteral("q"), n("qtde")},
             {QStringLiteral("de"), n("desconto")},
             {QStringLiteral("ac"), n("acrescimo")},
             {QStringLiteral("vd"), n("vldesconto")},
             {QStringLiteral("va"), n("vlacrescimo")},
             {QStringLiteral("st"), t("sittrib")},
             {QStringLiteral("u"), t("unidade")},
             {QStringLiteral("cm"), ComissaoProduto ? n("comissao") : 0.0},
             {QStringLiteral("vc"), ComissaoProduto ? n("vlcomissao") : 0.0},
             {QStringLiteral("v"), ComissaoProduto ? vendedor : QString()}},
            TCarimboFiscal::Inseridos(QStringLiteral("osdet")));
      }
      // The documents the sale was captured from are consumed by the quote.
      if (CapturasVenda.Reservou || !CapturasVenda.Vazio())
        ConcluirCapturas([&w](const QString& sql, const ConsultaVenda::Valores& v,
                              const TCarimboFiscal& carimbo) { executarOrcamento(w, sql, v, carimbo); },
                         CapturasVenda, p.NumeroCaixa.Text);
    });
  } catch (const ErroBanco& e) {
    // Nothing has been cleared at this point, so the operator can try again with the same items
    // and payments.
    MostrarMensagem(apelido() + QStringLiteral(", o orçamento não foi gravado, a venda continua na tela: ") + e.Mensagem,
                    kAtencao, QStringLiteral("ERRO"));
    recusar();
    return;
  }
  // The captures are dropped only after a successful write. Had they been cleared earlier, a
  // second attempt after a failure would not complete the documents the sale came from.
  CapturasVenda = TCapturasDaVenda{};
  // 10.
  MostrarMensagem(apelido() + QStringLiteral(", Número do Orçamento = [ ") +
                      CapturaCaixa::NumeroOrcamentoMostrado(numero, p.EstadoEmpresa.Text) + QStringLiteral(" ]."),
                  kAtencao, QStringLiteral("ERRO"));
  // 11.
  NumeroCapturado.clear();
  // Clears the register only now, with the number already shown to the operator; the steps after
  // it leave the payment area and make the entry field ready for the next sale.
  LimparDados();
  SaidaFormaClick();
  db.ItBalcao.Abrir(QStringLiteral("select * from itbalcao where Tipo='C' order by ") + m_ordemItens);
  TFormProceda::FocaControle(DEntrada);
}
