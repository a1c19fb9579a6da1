/*
 * Drives the header of a stock document (sale, purchase, service order and the like) from
 * insertion to saving, with the form and the tables reached through interfaces. The current header
 * sits in Venda, next to a copy of what was last read or saved and the `...Anterior` values that
 * tell a save what changed. A save validates first, then writes the header and its effects on
 * instalments, costs and items inside one network write, and leaves questions and screen refreshes
 * for afterwards. Typed amounts recompute the total from item sums read at that moment. The
 * instalments found for a document are remembered together with the query that found them, because
 * a later save runs that query again.
 */
#include "stock/estoque_arq.h"

#include <QScopeGuard>
#include <QSet>
#include <cmath>
#include <stdexcept>

#include "platform/aplicacao.h"
#include "platform/nome_sql.h"
#include "schema/carga_configuracao.h"
#include "schema/generico_db.h"
#include "shared/escrita_rede.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_data.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_validacao.h"
#include "shared/variaveis.h"
#include "stock/custo_kit.h"
#include "stock/produto_venda.h"
#include "stock/regras/grade_venda_regras.h"

TEstoqueArq* EstoqueArq = nullptr;

namespace {
// The edition whose documents carry a recipient (the ceding customer); it is
// told by its module name.
const QString kEdicaoDestinatario = QStringLiteral("CEDENTE");

using AtalhosHub::hub;
using AtalhosHub::apelido;
// The working day comes from the date shown by the hub, not from the system clock, so a document
// entered under another working date carries that date.
QDate diaDeTrabalho() { return RotinasData::TextoParaData(hub().DataDisplay.Text); }
bool multiEmpresa() { return hub().MultiEmpresa.Text == QStringLiteral("S"); }
bool edicaoDestinatario() { return Variaveis && Variaveis->NomeModulo == kEdicaoDestinatario; }
QString numeroTexto(double v, int decimais) { return RotinasNumero::TextoAgrupado(v, decimais, 15); }
// A text that is not a number reads as 0 and a negative one is raised to 0, so the result can go
// straight to the number formatting.
int decimais() { return std::max(0, hub().Decimais.Text.toInt()); }

// Builds the default hooks. GenericoDb is tested when a hook runs and not when it is stored, so
// the set may be built before that object exists.
GanchosMovimento padroes() {
  GanchosMovimento g;
  g.CalcularIcms = [](const QString& tabelaItens, const TCabecalhoMovimento& c) {
    if (!GenericoDb) return TotaisIcms{};
    return GenericoDb->CalcularIcms(tabelaItens, c.Cliente, c.Empresa, c.Numero,
                                    RotinasNumero::NumeroSql(c.AcrescimoTotal),
                                    RotinasNumero::NumeroSql(c.Importacao));
  };
  g.VerificarLimiteCredito = [](const QString& cliente, const std::function<double()>& valor,
                                const std::optional<CadastroCredito>& lido) {
    // With no GenericoDb there is nothing to check the limit against, and the credit counts as
    // granted. The amount arrives as a function, so the item sums behind it are read when the
    // check calls for them.
    return GenericoDb ? GenericoDb->VerificarLimiteCredito(cliente, valor, lido) : true;
  };
  g.CalculaCustoItem = [](const TCabecalhoMovimento& h, const TItemCompra& i, const TProdutoCusto& p, double base,
                          std::optional<double> relacao) {
    try {
      return CustoDoItem({h.Frete, h.Importacao, h.AcrescimoTotal, h.DescontoTotal},
                         {i.Qtde, i.Total, i.PrecoVenda, i.Ipi, i.Mva, i.Icms, i.IcmsSubstituicao, i.VlDesconto,
                          i.VlAcrescimo},
                         {p.Pis, p.Cofins}, base, i.Mva, relacao);
    } catch (const std::domain_error&) {
      return 0.0;  // a cost that cannot be computed
    }
  };
  g.AtualizaCustoKitPrima = [](const QString& empresa, const QString& codigo, const QString& custo) {
    ::AtualizaCustoKitPrima(empresa, codigo, custo);
  };
  g.CalculaPisCofinsItem = [](qint64 recno, const QString& tipo) { ::CalculaPisCofinsItem(recno, tipo); };
  g.VerificarMargemGrupo = [](const QString& codigo, const QString& empresa, double preco) {
    // Does nothing without GenericoDb.
    if (GenericoDb) GenericoDb->VerificarMargemGrupo(codigo, empresa, preco);
  };
  return g;
}
}  // namespace

// The set is built on the first call and handed out by reference, so assigning to one of its
// members replaces that routine for every later caller until RestaurarGanchos runs.
GanchosMovimento& Ganchos() {
  static GanchosMovimento ganchos = padroes();
  return ganchos;
}

void RestaurarGanchos() { Ganchos() = padroes(); }

TEstoqueArq::TEstoqueArq(IFormMovimento& form) : Form(form) {}

// Shows the message, prefixed with the user's nickname, and returns false, so that a check can
// refuse and leave in one statement: `return recusar(...)`.
bool TEstoqueArq::recusar(const QString& texto, const QString& titulo, const QString& tipo) {
  MostrarMensagem(apelido() + texto, titulo, tipo, 0, CorMensagem::Vermelho);
  return false;
}

// Any answer other than "SIM", closing the dialog included, counts as no.
bool TEstoqueArq::perguntar(const QString& texto) {
  return MostrarMensagem(apelido() + texto, QStringLiteral("Responda-me"), QStringLiteral("?"), 0,
                         CorMensagem::Amarelo) == QStringLiteral("SIM");
}

// Reads the settings that shape the screen once; a later change in the hub shows here when this
// runs again.
void TEstoqueArq::EstoqueArqCreate() {
  FormatoDataCabecalho = hub().FormatoData.Text.isEmpty() ? QStringLiteral("dd/mm/yyyy") : hub().FormatoData.Text;
  FormatoDinheiro = hub().DisplayFinanceiro.Text;
  EmissaoEditavel = hub().TemDireito(QStringLiteral("movimentoemissaoalterar"));
  const QString moeda = hub().Moeda.Text;
  RotuloComissao = moeda;
  RotuloIpi = QStringLiteral("Ipi ") + moeda;
  RotuloTotal = QStringLiteral("Total ") + moeda;
  RotuloValor = QStringLiteral("Valor ") + moeda;
}

// --- a new header ---------------------------------------------------------

bool TEstoqueArq::VendaAfterInsert() {
  // Starts from an empty header and drops the saved copy, so that nothing of the document shown
  // before is compared with, or saved into, the new one.
  Venda = TCabecalhoMovimento{};
  m_cabecalhoGuardado.reset();
  if (multiEmpresa()) {
    Venda.Empresa = Form.EscolherEmpresa(hub().EmpresaPadrao.Text);
    // Without a company the insertion stops here: Editando is not raised, and Venda stays the
    // blank header made above.
    if (Venda.Empresa.isEmpty()) {
      Inserindo = false;
      MostrarMensagem(apelido() + QStringLiteral(", é necessário definir a empresa antes de efetivar a solicitação !!!"),
                      QStringLiteral("Atenção..."), QStringLiteral("OK"));
      return false;
    }
  } else {
    Venda.Empresa = hub().EmpresaPadrao.Text;
  }
  Inserindo = true;
  Editando = true;
  UltimoVendedorItem.clear();
  UltimaComissaoItem = 0;
  const QString l = legenda();
  if (l == QStringLiteral("Venda") || l == QStringLiteral("Devolução para Fornecedor")) {
    // A fresh header has no invoice number yet: its digits read as zero.
    if (SerieNotaFiscal == QStringLiteral("D1")) {
      // Six digits filled with zeros: a ProximaNotaD1 of 42 gives "000042". Gravar moves the
      // counter on after each document saved in this series.
      Venda.Nf = QStringLiteral("%1").arg(ProximaNotaD1, 6, 10, QLatin1Char('0'));
    } else if (SerieNotaFiscal != QStringLiteral("C1") && hub().OpcaoAtiva(QStringLiteral("notafiscalsugerirnumero")) &&
               DigitosComoInteiro(Venda.Nf) == 0) {
      // The suggestion depends on the company chosen above, which is why the company has to be
      // settled first.
      Venda.Nf = hub().ProximoNumero(Venda.Empresa, QStringLiteral("NFP"), Form.TabelaMovimento());
    }
  }
  RecPag.clear();
  // With this query empty, efeitosGravados skips the instalment step. Left over from the previous
  // document, it would make the first save of the new one rewrite that document's instalments.
  m_debitosSql.clear();
  Form.MostrarStatus(QStringLiteral("Inclusão"));
  Venda.Operador = apelido();
  Venda.Data = diaDeTrabalho();
  Venda.Maquina = hub().NumeroCaixa.Text;
  // The caption selects which of the remembered texts become the type code, customer and note of
  // the new header.
  const PadraoCabecalho padrao =
      PadraoDoCabecalho(l, {VendaClientePadrao, VendaMemo, ServicoMemo, OrcamentoMemo, PrePedidoMemo, PedidoMemo});
  Venda.Tipo = padrao.Codigo;
  Venda.Cliente = padrao.Cliente;
  Venda.Observacao = padrao.Observacao;
  // SerieNotaFiscal holds the series of the last document saved, so consecutive documents continue
  // in it. A purchase does not take it over.
  if (l != QStringLiteral("Compra")) Venda.Serie = SerieNotaFiscal;
  return true;
}

// Reads the row before touching any state: on a failure, or when the record is gone, the current
// document stays as it was and the result is false.
bool TEstoqueArq::Posicionar(qint64 recno) {
  std::optional<TCabecalhoMovimento> lido;
  try {
    lido = TMovimentoDados(hub().VarnelRede).Ler(Form.TabelaMovimento(), recno);
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, QStringLiteral("Atenção"), QStringLiteral("ERRO"));
    return false;
  }
  if (!lido) return false;
  Posicionar(*lido);
  return true;
}

// Refreshes the header from the table without the work of a scroll. It steps aside while the user
// is inserting or editing, since replacing Venda then would throw away what was typed.
void TEstoqueArq::RelerCabecalho() {
  if (Venda.Recno <= 0 || Inserindo || Editando) return;
  try {
    if (const auto lido = TMovimentoDados(hub().VarnelRede).Ler(Form.TabelaMovimento(), Venda.Recno)) {
      Venda = *lido;
      cabecalhoGuardado();
    }
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, QStringLiteral("Atenção"), QStringLiteral("ERRO"));
  }
}

void TEstoqueArq::PosicionarNaLista(const TCabecalhoMovimento& cabecalho) {
  // The flag lets Debitos use the instalments LerDebitosDe read for the whole page. The guard
  // lowers it on every way out, an exception included; left raised, later calls could be served
  // from that page reading as well.
  m_navegando = true;
  const auto fim = qScopeGuard([this] { m_navegando = false; });
  Posicionar(cabecalho);
}

void TEstoqueArq::Posicionar(const TCabecalhoMovimento& cabecalho) {
  // Leaving the previous row.
  EmpresaAnterior = Venda.Empresa;
  if (!Inserindo) ClienteAnterior = Venda.Cliente;
  Venda = cabecalho;
  cabecalhoGuardado();
  Inserindo = Editando = false;
  // The unit relations already dealt with belong to the document being left.
  m_relacaoFeita.clear();
  // From here the `...Anterior` values describe the row as loaded. The next save compares against
  // them to decide whether instalments and items must follow a changed invoice, customer or
  // company.
  EmpresaAnterior = Venda.Empresa;
  ClienteAnterior = Venda.Cliente;
  NotaFiscalAnterior = Venda.Nf;
  // Comes last because it looks up instalments and items by the fields of the new Venda.
  ScrollVenda();
}

// Remembers the values a save compares with. A second call during the same edit returns at once;
// otherwise half-typed values would replace the originals and the change would go unnoticed.
void TEstoqueArq::Editar() {
  if (Editando) return;
  Editando = true;
  TotalAnterior = Venda.Total;
  VendedorAntesEdicao = Venda.Vendedor;
  VendedorAnterior = Venda.Vendedor;
  EmpresaAnterior = Venda.Empresa;
}

void TEstoqueArq::totalGuardado(bool comDesconto) {
  // The screen's other changes, not saved yet, stay changes.
  if (!guardado()) return;
  // Only the total, and the discount when asked, move into the saved copy. The copy is what Gravar
  // hands over for comparison, so a total already written to the table does not look like a change
  // made on the screen.
  m_cabecalhoGuardado->Total = Venda.Total;
  if (comDesconto) m_cabecalhoGuardado->DescontoTotal = Venda.DescontoTotal;
}

void TEstoqueArq::Cancelar() {
  // A header with a record number goes back to its row in the table; one that was not inserted yet
  // has no row, and is emptied.
  if (Venda.Recno > 0) {
    const qint64 recno = Venda.Recno;
    Inserindo = Editando = false;
    if (auto lido = TMovimentoDados(hub().VarnelRede).Ler(Form.TabelaMovimento(), recno)) {
      Venda = *lido;
      cabecalhoGuardado();
    }
  } else {
    Venda = TCabecalhoMovimento{};
    m_cabecalhoGuardado.reset();
    Inserindo = Editando = false;
  }
}

// --- saving ---------------------------------------------------------------

bool TEstoqueArq::VendaBeforePost() {
  // The checks run in order and the first refusal ends the save with its message. Passing them
  // also changes Venda: the commission amount and the service-order freight are worked out here.
  // Numbering, step 11, waits for Gravar, so a document refused here uses up no number.
  const QString l = legenda();
  TMovimentoDados dados(hub().VarnelRede);
  // 1, 2. Nature, invoice number and series.
  if (hub().SistemaStatus.Text == QStringLiteral("PAD")) {
    // Under the "PAD" status nature, invoice number and series are all mandatory. Otherwise the
    // nature is demanded only when its column is shown and the `cfopobrigatorio` option is on.
    if (Venda.Natureza.trimmed().isEmpty()) return recusar(QStringLiteral(" a natureza não pode ficar em branco !!!"));
    if (Venda.Nf.trimmed().isEmpty()) return recusar(QStringLiteral(" nota fiscal não pode ficar em branco !!!"));
    if (Venda.Serie.trimmed().isEmpty())
      return recusar(QStringLiteral(" série da nota fiscal não pode ficar em branco !!!"));
  } else if (Form.ColunaVisivel(QStringLiteral("NATUREZA")) && hub().OpcaoAtiva(QStringLiteral("cfopobrigatorio")) &&
             Venda.Natureza.trimmed().isEmpty()) {
    return recusar(QStringLiteral(" a natureza não pode ficar em branco, você pode definir na configuração se esse "
                                  "campo deve ser obrigatório !!!"));
  }
  if (edicaoDestinatario() && Form.ColunaVisivel(QStringLiteral("SERIE")) && Venda.Serie.trimmed().isEmpty() &&
      !Venda.Nf.trimmed().isEmpty())
    return recusar(QStringLiteral(" série da nota fiscal não pode ficar em branco !!!"));
  // 3. History is read-only.
  if (Form.HistoricoVisivel()) {
    recusar(QStringLiteral(" não é permitido alterar histórico !!!"), QStringLiteral("Operação Incorreta !!!"),
            QStringLiteral("OK"));
    Cancelar();
    return false;
  }
  // 4. Date.
  if (!Venda.Data.isValid()) return recusar(QStringLiteral(" a data não pode ficar em branco !!!"));
  if (Venda.Data.year() < 1950)
    return recusar(QStringLiteral(", Ano [") + QString::number(Venda.Data.year()) +
                       QStringLiteral("] da data está incorreto !!! "),
                   QStringLiteral("Atenção"), QStringLiteral("OK"));
  try {
    // 5. Company and number.
    if (Form.ColunaVisivel(QStringLiteral("EMPRESA"))) {
      // Looked up in the group table kept in Tmp. This runs only when the company column is shown.
      if (!dados.EmpresaDoGrupo(hub().Tmp, Venda.Empresa))
        return recusar(QStringLiteral(", nome da empresa não cadastrado na tabela de grupo de empresas."),
                       QStringLiteral("Operação Incorreta !!!"), QStringLiteral("OK"));
      // Only a saved, numbered document can collide here: a new one gets its number later, in
      // Gravar.
      if (!Venda.Numero.isEmpty() && Venda.Recno > 0) {
        const qint64 outro = dados.RecnoDoNumero(TabelaDoCabecalho(l), Venda.Empresa, Venda.Numero);
        // Finding the document's own record is no duplicate. If this is record 15 and the search
        // returns 15 the save goes on; if it returns 22 the edit is undone.
        if (outro > 0 && outro != Venda.Recno) {
          recusar(QStringLiteral(", já existe um lançamento com esse número e empresa, impossível duplicar !!!"),
                  QStringLiteral("Operação Incorreta !!!"), QStringLiteral("OK"));
          Cancelar();
          return false;
        }
      }
    }
    // 6 to 8. Parties.
    if (ExigeFornecedor(l) && Venda.Cliente.trimmed().isEmpty())
      return recusar(QStringLiteral(" o nome do Fornecedor não pode Ficar em Branco !!!"),
                     QStringLiteral("Operação Incorreta !!!"), QStringLiteral("OK"));
    if (Form.ColunaVisivel(QStringLiteral("destinatario")) && edicaoDestinatario() &&
        Venda.Destinatario.trimmed().isEmpty())
      return recusar(QStringLiteral(" o nome do Cliente Cedente não pode Ficar em Branco !!!"),
                     QStringLiteral("Operação Incorreta !!!"), QStringLiteral("OK"));
    if (ExigeCliente(l) && Venda.Cliente.trimmed().isEmpty())
      return recusar(QStringLiteral(" nome do Cliente não pode Ficar em Branco !!!"),
                     QStringLiteral("Operação Incorreta !!!"), QStringLiteral("OK"));
    // 9. Seller.
    if (!Venda.Vendedor.trimmed().isEmpty() && !dados.VendedorExiste(Venda.Vendedor))
      return recusar(QStringLiteral(" funcionário/vendedor não cadastrado !!!"), QStringLiteral("Operação Incorreta !!!"),
                     QStringLiteral("OK"));
    // 10. Nature of operation.
    if (Form.ColunaVisivel(QStringLiteral("NATUREZA")) && !Venda.Natureza.trimmed().isEmpty()) {
      // The nature is trimmed before the lookup, so blanks around a valid code do not make it
      // unknown.
      if (!dados.NaturezaExiste(Venda.Natureza.trimmed()))
        return recusar(QStringLiteral(", Natureza da Operação não existe, verifique !!!"), QStringLiteral("Atenção"),
                       QStringLiteral("OK"));
    } else if (NaFamilia(Venda.Tipo, FamiliaTipo::NaturezaComNota) && !Venda.Nf.trimmed().isEmpty()) {
      // Reached when the nature is blank or its column is hidden: for these types an invoice
      // number cannot go without a nature.
      return recusar(QStringLiteral(", Natureza da Operação é obrigatório deve ser preenchido quando tiver nota fiscal "
                                    "associada, verifique !!!"),
                     QStringLiteral("Atenção"), QStringLiteral("OK"));
    }
    // 12. An invoice number already issued for another document.
    if (!NaFamilia(Venda.Tipo, FamiliaTipo::SemChecagemDanfe)) {
      // An empty result means there is no number to look for, and the check is skipped.
      const QString nota = NotaParaDanfe(Venda.Nf);
      if (!nota.isEmpty()) {
        if (auto achada = dados.DanfeDaNota(Venda.Empresa, nota);
            achada && (Venda.Numero.isEmpty() || achada->second != Venda.Numero)) {
          // The refused number is taken off the header, so the same save cannot be repeated with
          // it. An invoice found under this document's own number is accepted, while a document
          // that has no number yet accepts none.
          Venda.Nf.clear();
          return recusar(QStringLiteral(", este número de nota fiscal [") + achada->first +
                             QStringLiteral("] já existe no documento [") + achada->second +
                             QStringLiteral("], no arquivo de danfe, esse número não pode ser atribuído a essa "
                                            "movimentação !!!"),
                         QStringLiteral("Atenção !!!"), QStringLiteral("ERRO"));
        }
      }
    }
    // 13. Commission.
    const SomasItens atuais = dados.Somas(Form.DetalheAtual(), Venda.Empresa, Venda.Numero);
    // Recomputed at each save, because items may have changed since the percent was typed.
    Venda.VlComissao = ComissaoValor(Venda.Total, atuais.P, Venda.Comissao);
    // 14. Year of the date.
    if (Venda.Data.year() != QDate::currentDate().year() &&
        !perguntar(QStringLiteral(", O Ano da data está diferente do ano atual. Confirma ?"))) {
      // Emptying the date makes the next attempt stop at step 4 until the user enters one again.
      Venda.Data = QDate();
      return false;
    }
    // 15. Freight of service orders: a percent and its amount.
    if (l == QStringLiteral("Ordem de Serviço") || l == QStringLiteral("Adesão")) {
      // The amount wins when both are filled. With a total of 200, an IcmsFrete of 10 sets Frete
      // to 5 percent; with IcmsFrete at 0 and Frete at 5, IcmsFrete becomes 10.00. A zero total
      // leaves the percent alone, which avoids a division by zero.
      if (Venda.IcmsFrete > 0) {
        if (Venda.Total != 0) Venda.Frete = Venda.IcmsFrete * 100 / Venda.Total;
      } else {
        Venda.IcmsFrete = RotinasNumero::Arredondar(2, Venda.Total * Venda.Frete / 100);
      }
    }
    // 16.
    if (Inserindo) {
      // A new document has no earlier state. Emptying these keeps the values of the row shown
      // before from being taken for its own past.
      VendedorAnterior.clear();
      VendedorAntesEdicao.clear();
      NotaFiscalAnterior.clear();
      ClienteAnterior.clear();
      EmpresaAnterior.clear();
    }
    // 17. Credit limit of a credit document whose total changed.
    if (NaFamilia(Venda.Tipo, FamiliaTipo::ChecaCredito) && Venda.Total != TotalAnterior) {
      // Passed as a function so that the items are summed only if the credit check needs the
      // amount.
      const auto itens = [&] { return dados.Somas(Form.TabelaItens(), Venda.Empresa, Venda.Numero).I; };
      if (!Ganchos().VerificarLimiteCredito(Venda.Cliente, itens, std::nullopt)) {
        Cancelar();
        return false;
      }
    }
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, QStringLiteral("Atenção"), QStringLiteral("ERRO"));
    return false;
  }
  return true;
}

// Returns true once the header and its effects are written. On a failure Venda goes back to what
// the screen held and the edit stays open; when another station changed the document, the edit is
// dropped and the stored row is loaded instead.
bool TEstoqueArq::Gravar() {
  if (!VendaBeforePost()) return false;
  // Taken after the checks, so that it includes the commission and freight they worked out. Both a
  // repeated run of the write and a failed one start again from this copy.
  const TCabecalhoMovimento antes = Venda;
  const QString empresaAnterior = EmpresaAnterior;
  const bool inserindo = Inserindo;
  // These two carry results out of the write. Messages and questions wait until it has ended, so a
  // repeated run does not ask twice.
  bool perguntarFrete = false;
  bool alterado = false;
  try {
    escreverDocumento([&](EscritaRede& escrita) {
      // Run again after a conflict, from what the screen held.
      Venda = antes;
      EmpresaAnterior = empresaAnterior;
      perguntarFrete = false;
      alterado = false;
      TMovimentoDados dados(escrita.Conexao(), EscritorDe(escrita));
      // 11. Numbering.
      if (Venda.Numero.isEmpty()) {
        const QString l = legenda();
        // The prefix names the counter for this kind of document. An empty prefix means the kind
        // takes no number, and the document is saved without one.
        const QString prefixo = PrefixoDoNumero(l, hub().VersaoEspecial.Text == QStringLiteral("PAF"));
        if (!prefixo.isEmpty()) {
          const QString tabela = TabelaDoCabecalho(l) == QStringLiteral("os") ? QStringLiteral("Os") : QStringLiteral("Venda");
          Venda.Numero = hub().ProximoNumero(Venda.Empresa, prefixo, tabela);
          // Throwing inside the write abandons it as a whole, and the handler below tells the
          // user.
          if (Venda.Numero.isEmpty()) throw ErroBanco(QStringLiteral("sem número de documento"));
        }
      }
      if (inserindo) {
        Venda.Recno = dados.Inserir(Form.TabelaMovimento(), Venda);
        // The fiscal edition stamps the row's digest after the insert: the
        // record number is the one the write kept from the insert itself
        // (the document's first line writes its total by it).
        if (const quint64 id = escrita.UltimoId()) Venda.Recno = qint64(id);
      } else if (!dados.Atualizar(Form.TabelaMovimento(), Venda, guardado(),
                                  TMovimentoDados::TotalDoCabecalho::DaTela)) {
        // The total was worked from lines another station has changed since.
        alterado = true;
        // Gives the write up without an error; the return keeps the effects below from running on
        // a header that was not saved.
        escrita.Desistir();
        return;
      } else if (const auto lido = dados.Ler(Form.TabelaMovimento(), Venda.Recno)) {
        // The row as it stands: what another station wrote that this screen
        // did not change (a line's raise of the total among them) with it.
        Venda = *lido;
      } else {
        // The update left no row to read back, so the items and instalments must not be made to
        // follow it.
        throw ErroBanco(QStringLiteral("o documento foi excluído por outro terminal"));
      }
      DocumentoIncluido = inserindo;
      // Runs in the same write as the header, so header, instalments, costs and items are saved
      // together or not at all. The `...Anterior` values must still be those from before the edit
      // at this point.
      efeitosGravados(dados, true, perguntarFrete);
    });
  } catch (const ErroBanco& e) {
    // Takes back the number and record number assigned inside the write. If they stayed, the next
    // attempt would treat a document that does not exist as numbered and saved.
    Venda = antes;
    EmpresaAnterior = empresaAnterior;
    DocumentoIncluido = false;
    MostrarMensagem(apelido() + QStringLiteral(", não foi possível gravar o documento: ") + e.Mensagem,
                    QStringLiteral("Atenção"), QStringLiteral("ERRO"));
    return false;
  } catch (const EAbort&) {
    // The counter routine told the user why no number was given.
    Venda = antes;
    DocumentoIncluido = false;
    return false;
  }
  if (alterado) {
    // Cancelar below reads the row by Venda.Recno, so the header is first put back to a consistent
    // state.
    Venda = antes;
    EmpresaAnterior = empresaAnterior;
    DocumentoIncluido = false;
    recusar(QStringLiteral(", o documento foi alterado por outro terminal, verifique !!!"), QStringLiteral("Atenção"),
            QStringLiteral("ERRO"));
    // The document as it stands now.
    Cancelar();
    return false;
  }
  // The row just written becomes the copy that the next save is compared with.
  cabecalhoGuardado();
  Inserindo = Editando = false;
  // Only the save that gave the document its number is logged as an inclusion; later saves find
  // the number already filled.
  if (antes.Numero.isEmpty() && !Venda.Numero.isEmpty())
    hub().RegistraLog(QStringLiteral("Inclusão ") + Venda.Numero,
                    QStringLiteral("Inclusão de ") + Venda.Numero + QStringLiteral(" Fornecedor/Cliente=") +
                        Venda.Cliente + QStringLiteral(" Nota Fiscal=") + Venda.Nf);
  if (inserindo) {
    // 1. Inserted documents, by the record number the server gave.
    const QString condicao =
        Form.TabelaMovimento() + QStringLiteral(".recno='") + QString::number(Venda.Recno) + QLatin1Char('\'');
    // Grows into a filter over everything inserted so far. Records 15 and 16 of a table `venda`
    // give `venda.recno='15' or venda.recno='16'`.
    RecnosIncluidos = RecnosIncluidos.isEmpty() ? condicao : RecnosIncluidos + QStringLiteral(" or ") + condicao;
    Form.DocumentoIncluido();
  }
  // 2, 3. Series memory and status.
  SerieNotaFiscal = Venda.Serie;
  // The counter follows the number actually saved, even if the user typed over the suggestion:
  // "000050" makes the next one 51.
  if (SerieNotaFiscal == QStringLiteral("D1")) ProximaNotaD1 = DigitosComoInteiro(Venda.Nf) + 1;
  Form.MostrarStatus(QStringLiteral("Gravado"));
  // 6.
  NotaFiscalAnterior.clear();
  // Once emptied, these no longer match a filled header, so another save without repositioning
  // goes through the instalments again. The comparison with each instalment's own customer keeps
  // that from logging a change that did not happen.
  ClienteAnterior.clear();
  VendedorAntesEdicao.clear();
  VendedorAnterior.clear();
  // The save may have renamed instalments or moved them to another customer or company, so the
  // grid is read again.
  Debitos(Form.ColunaDebitos());
  // 11. Consignment and rental.
  if (legenda() == QStringLiteral("Venda Consignada") || legenda() == QStringLiteral("Locação"))
    Form.CriaRelacaoDevolucaoConsignacao(Venda.Empresa, Venda.Numero, QStringLiteral("x"));
  if (!Form.FiltroMovimento().isEmpty()) Form.FiltroSigaClick();
  // 8. The freight payable is offered once everything else is saved.
  if (perguntarFrete) perguntaFrete();
  return true;
}

// Applies the effects of a saved header without writing the header itself. With comDataset false,
// custosCompra recosts the items unconditionally and averages them into the stock; with true it
// follows the narrower rules of a header save.
void TEstoqueArq::VendaAfterPost(bool comDataset) {
  bool perguntarFrete = false;
  try {
    escreverDocumento([&](EscritaRede& escrita) {
      TMovimentoDados dados(escrita.Conexao(), EscritorDe(escrita));
      efeitosGravados(dados, comDataset, perguntarFrete);
    });
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, QStringLiteral("Atenção"), QStringLiteral("ERRO"));
    return;
  }
  Debitos(Form.ColunaDebitos());
  if (perguntarFrete) perguntaFrete();
}

// Must run inside the caller's write, through its `dados`. It expects the `...Anterior` values
// from before the change and the query left by the last Debitos. perguntarFrete is assigned only
// when the freight conditions hold, so the caller must start it at false.
void TEstoqueArq::efeitosGravados(TMovimentoDados& dados, bool comDataset, bool& perguntarFrete) {
  TFormProceda& p = hub();
  // The date and time shown by the hub are preferred; the system clock serves when that text is
  // empty or cannot be read.
  const QDateTime agora = RotinasData::TextoParaDataHora(p.DataHoraDisplay.Text).isValid() &&
                                  !p.DataHoraDisplay.Text.isEmpty()
                              ? RotinasData::TextoParaDataHora(p.DataHoraDisplay.Text)
                              : QDateTime::currentDateTime();
  // 4. Seller of the sale's cash rows.
  if (Venda.Vendedor != VendedorAntesEdicao && Venda.Tipo == QStringLiteral("1"))
    dados.VendedorDoCaixa(Venda.Vendedor, Venda.Numero, Venda.Empresa, multiEmpresa());
  // 5. Instalments follow the header.
  if (!(Venda.Nf == NotaFiscalAnterior && Venda.Cliente == ClienteAnterior && Venda.Empresa == EmpresaAnterior) &&
      !m_debitosSql.isEmpty()) {
    // Runs the query that found the instalments, with the values bound at that time. The current
    // header may already hold a new customer or invoice, under which the old rows would not be
    // found.
    for (TParcelaMovimento parcela : dados.Parcelas(m_debitosSql, m_debitosValores)) {
      // Keeps the four characters from "-F" and changes what stands before them: in document 1051,
      // "1050-F02" becomes "1051-F02". A name without "-F" is left as it is.
      const int f = parcela.Documento.indexOf(QStringLiteral("-F"));
      if (f >= 0) {
        const QString sufixo = parcela.Documento.mid(f, 4);
        const QString novo = Venda.Numero + sufixo;
        if (!Venda.Nf.isEmpty()) {
          // With an invoice number the occurrences are renamed after the invoice, and only if the
          // option asks for it. The instalment itself keeps the document's number.
          if (p.OpcaoAtiva(QStringLiteral("movnotafiscalalterafinanceiro")))
            dados.DocumentoDasOcorrencias(parcela.Documento, Venda.Nf + sufixo);
        } else {
          dados.DocumentoDasOcorrencias(parcela.Documento, novo);
        }
        parcela.Documento = novo;
      }
      parcela.Nf = Venda.Nf;
      // The second comparison skips an instalment that already carries the new customer, so a
      // repeated save writes no second log entry.
      if (Venda.Cliente != ClienteAnterior && Venda.Cliente != parcela.Cliente) {
        p.RegistraLog(QStringLiteral("Alteração Cliente"), QStringLiteral("Alteração de Cliente [") + ClienteAnterior +
                                                                QStringLiteral("] para [") + Venda.Cliente +
                                                                QStringLiteral("] em ") + Venda.Numero);
        parcela.Cliente = Venda.Cliente;
      }
      if (Venda.Empresa != EmpresaAnterior && Venda.Empresa != parcela.Empresa) {
        p.RegistraLog(QStringLiteral("Alteração Empresa"), QStringLiteral("Alteração de Empresa [") + EmpresaAnterior +
                                                                QStringLiteral("] para [") + Venda.Empresa +
                                                                QStringLiteral("] em ") + Venda.Numero);
        // Needs the old company to find the occurrences, so it comes before the instalment takes
        // the new one.
        dados.EmpresaDasOcorrencias(parcela.Documento, parcela.Empresa, Venda.Empresa);
        parcela.Empresa = Venda.Empresa;
      }
      dados.GravarParcela(parcela, apelido(), agora);
    }
  }
  // 7. Cost of purchased products.
  custosCompra(dados, comDataset);
  // 8 is asked after the write; whether to ask is decided here.
  const QString l = legenda();
  if (Venda.Frete > 0 && l != QStringLiteral("Devolução para Fornecedor") && l != QStringLiteral("Ordem de Serviço") &&
      l != QStringLiteral("Adesão") && l != QStringLiteral("Venda")) {
    // The freight payable is recognised by this suffix: document 1050 has "1050-FR". The rows in
    // the grid are searched first, and the ledger only when they do not show it.
    const QString fr = Venda.Numero + QStringLiteral("-FR");
    bool existe = false;
    for (const TParcelaMovimento& parcela : RecPag) existe = existe || parcela.Documento == fr;
    if (!existe && !m_debitosSql.isEmpty())
      for (const TParcelaMovimento& parcela : dados.Parcelas(m_debitosSql, m_debitosValores))
        existe = existe || parcela.Documento == fr;
    perguntarFrete = !existe;
  }
  // 9. Items follow the header (always, so that no item keeps an old date or company).
  dados.ItensSeguemCabecalho(Form.DetalheAtual(), Venda, multiEmpresa(), EmpresaAnterior);
  // The detail is mounted again because its items have moved to another company. EmpresaAnterior
  // is updated only now, since the item update above needs the old value.
  if (multiEmpresa() && Venda.Empresa != EmpresaAnterior) {
    Form.MontaDetalhe();
    EmpresaAnterior = Venda.Empresa;
  }
  // 10. Selected records.
  const QString recnos = Form.FiltroRecnos();
  // A saved document outside the record filter would vanish from the list, so it is added. The
  // closing quote matters in the search: `Recno='12'` is not found inside `Recno='123'`.
  const QString proprio = QStringLiteral("Recno='") + QString::number(Venda.Recno) + QLatin1Char('\'');
  if (!recnos.isEmpty() && !recnos.contains(proprio))
    Form.DefinirFiltroRecnos(recnos + QStringLiteral(" or ") + proprio);
}

// Works out the cost of each purchased item and updates average, previous and current cost of its
// product. The order inside the loop counts: the average uses the old cost and date, and the old
// cost is set aside before the new one replaces it.
void TEstoqueArq::custosCompra(TMovimentoDados& dados, bool comDataset) {
  const bool ajustes = Venda.Frete > 0 || Venda.AcrescimoTotal > 0 || Venda.DescontoTotal > 0;
  // A header save recosts only for type "2", with CustoMudaValor on and a freight, surcharge or
  // discount to spread. Without such an adjustment the header adds nothing to the cost of the
  // lines.
  if (comDataset && !(CustoMudaValor && Venda.Tipo == QStringLiteral("2") && ajustes)) return;
  const QList<TItemCompra> itens = dados.ItensCompra(Venda.Empresa, Venda.Numero);
  if (itens.isEmpty()) return;
  double valorItens = 0;
  // The gross value of all lines, handed to the cost hook as its base. Two units at 10 and one at
  // 30 give 50.
  for (const TItemCompra& item : itens) valorItens += item.Qtde * item.PrecoVenda;
  const QDate hoje = diaDeTrabalho();
  for (const TItemCompra& item : itens) {
    // Read inside the loop, so a product bought on two lines starts the second from what the first
    // one saved. A line whose product is not found is skipped.
    std::optional<TProdutoCusto> lido = dados.ProdutoCusto(item.Codigo, item.Empresa);
    if (!lido) continue;
    TProdutoCusto produto = *lido;
    std::optional<double> relacao;
    // A unit relation is looked up only when the line was bought in another unit than the
    // product's; otherwise it stays nullopt.
    if (item.Unidade != produto.Unidade) relacao = dados.RelacaoUnidade(item.Unidade);
    const double c = Ganchos().CalculaCustoItem(Venda, item, produto, valorItens, relacao);
    if (comDataset) {
      // The lines entered the average when they were saved: the header's
      // save recosts them without averaging them again.
      if (produto.CustoMedio == 0) produto.CustoMedio = c;
    } else if (MetodoCalculoCustoMedio && produto.Saldo > 0) {
      // Weighted by the stock on hand, hence the test for a positive balance; without one the
      // simple rule below applies.
      produto.CustoMedio = CustoMedioPonderado({produto.PrecoCusto, produto.CustoMedio, produto.Saldo}, c, item.Qtde);
    } else {
      ContextoCustoSimples contexto;
      // Tells the simple rule that a line dated today is being saved while a discount is spread
      // over the items.
      contexto.LinhaDeHojeRateando = item.Data == hoje && Form.RateandoDesconto();
      // Must be evaluated before Atualizado is set to today further down, as it compares the
      // line's date with the product's last update.
      contexto.LinhaIgualUltimaCompra = item.PrecoVenda == produto.PrecoCompra && item.Data == produto.Atualizado;
      produto.CustoMedio = CustoMedioSimples({produto.PrecoCusto, produto.CustoMedio, produto.Saldo}, c, contexto);
    }
    // Sets the cost aside at most once a day. A cost of 10 followed by 12 keeps 10 as the old one;
    // a second purchase on the same day leaves that 10 alone. It is also skipped when an old cost
    // exists and the current cost equals the new one.
    if (!(produto.PrecoCustoAntigo != 0 && produto.PrecoCusto == c) && produto.Atualizado != hoje) {
      produto.PrecoCustoAntigo = produto.PrecoCusto;
      produto.Atualizado = hoje;
    }
    // With the option off the current cost stays, while the average worked out above is still
    // saved.
    if (CustoMudaValor) produto.PrecoCusto = c;
    Ganchos().AtualizaCustoKitPrima(item.Empresa, item.Codigo, RotinasNumero::NumeroSql(c));
    dados.GravarCusto(produto);
  }
}

// Writes nothing to the ledger: it fills the panel with the freight, the document's customer and
// today's date as due date, and shows it for the user to complete.
void TEstoqueArq::perguntaFrete() {
  if (!perguntar(QStringLiteral(", Deseja Lançar o valor do Frete para Contas a Pagar ?"))) return;
  TPainelFrete painel;
  painel.Valor = numeroTexto(Venda.Frete, decimais());
  painel.Fornecedor = Venda.Cliente;
  painel.Vencimento = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
  painel.Historico = QStringLiteral("Pagamento Frete Doc.: ") + Venda.Numero;
  Form.MostrarPainelFrete(painel);
}

// --- totals ---------------------------------------------------------------

void TEstoqueArq::TotalizaMovimento(qint64 recno) {
  try {
    TCabecalhoMovimento c = Venda;
    // The document may be another one than that on the screen. The current one is totalled with
    // the amounts held in Venda, another with those of its row.
    if (c.Recno != recno) {
      auto lido = TMovimentoDados(hub().VarnelRede).Ler(Form.TabelaMovimento(), recno);
      if (!lido) return;
      c = *lido;
    }
    const double total = escreverDocumento([&](EscritaRede& escrita) {
      TMovimentoDados dados(escrita.Conexao(), EscritorDe(escrita));
      return totalizar(dados, c);
    });
    // The new total is also put into the saved copy, so the next save does not take it for a
    // change made by the user.
    if (Venda.Recno == recno) {
      Venda.Total = total;
      totalGuardado();
    }
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, QStringLiteral("Atenção"), QStringLiteral("ERRO"));
    return;
  }
  Form.FiltroSigaClick();
  DocumentoIncluido = false;
}

// Reads the sums and writes the total through the same `dados`, so both belong to the caller's
// write.
double TEstoqueArq::totalizar(TMovimentoDados& dados, const TCabecalhoMovimento& c) {
  const SomasItens s = dados.Somas(Form.TabelaItens(), c.Empresa, c.Numero);
  const double total = TotalMovimento(legenda(), s.I, {c.Importacao, c.AcrescimoTotal, c.DescontoTotal, c.Frete});
  dados.GravarTotal(Form.TabelaMovimento(), c.Recno, total);
  return total;
}

// Sums the items together with the header's stored total. A document not inserted yet has no
// stored total, and gets nullopt.
TMovimentoDados::SomasComTotal TEstoqueArq::somasDosCampos() {
  TMovimentoDados dados(hub().VarnelRede);
  if (Venda.Recno <= 0) return {dados.Somas(Form.TabelaItens(), Venda.Empresa, Venda.Numero), std::nullopt};
  return dados.SomasEOTotal(Form.TabelaItens(), Venda.Empresa, Venda.Numero, Form.TabelaMovimento(), Venda.Recno);
}

// Keeps the stored total that went with the sums just used. The save compares it with the row, and
// so notices when another station has changed the lines in between.
void TEstoqueArq::totalDasSomas(const TMovimentoDados::SomasComTotal& lidas) {
  if (lidas.TotalCabecalho && guardado()) m_cabecalhoGuardado->Total = *lidas.TotalCabecalho;
}

namespace {
// The validation routine's message for a bad number; its abort is taken
// here, and the caller returns.
void recusarValor(const QString& texto, const QString& rotulo) {
  try {
    RotinasValidacao::VerificaValor(texto, rotulo, nullptr);
  } catch (const EAbort&) {
  }
}

// A typed amount: empty is 0; nullopt after the message for a bad text.
std::optional<double> valorDigitado(const QString& texto, const QString& rotulo) {
  // Tells an emptied field, which is a valid zero, from a text that cannot be read, for which the
  // result is nullopt.
  if (texto.trimmed().isEmpty()) return 0.0;
  if (!RotinasValidacao::LeValor(texto.trimmed())) {
    recusarValor(texto.trimmed(), rotulo);
    return std::nullopt;
  }
  return RotinasNumero::TextoParaValor(texto.trimmed());
}
}  // namespace

// Returns true when the surcharge was taken and the total recomputed. A negative amount is refused
// without a message.
bool TEstoqueArq::VendaAcrescimoTotalSetText(const QString& texto) {
  const auto valor = valorDigitado(texto, QStringLiteral("Valor Acréscimo"));
  if (!valor || *valor < 0) return false;
  const double anterior = Venda.AcrescimoTotal;
  // Set before the tax calculation because the hook reads the surcharge from the header. This is
  // why the previous value is kept and put back on a refusal.
  Venda.AcrescimoTotal = *valor;
  try {
    const TMovimentoDados::SomasComTotal lidas = somasDosCampos();
    const SomasItens& s = lidas.Somas;
    const TotaisIcms icms = Ganchos().CalcularIcms(QStringLiteral("vendadet"), Venda);
    if (!icms.Calculado) {  // refused and told: the value is not taken
      Venda.AcrescimoTotal = anterior;
      return false;
    }
    Venda.Total = TotalAcrescimo(legenda(), s, {Venda.Importacao, Venda.AcrescimoTotal, Venda.DescontoTotal, Venda.Frete},
                                 icms.ValorIcmsSt, hub().OpcaoAtiva(QStringLiteral("CalcularIcmsRetido"), Venda.Empresa));
    // Done once the total has been worked out, so a refused value leaves the saved copy as it was.
    totalDasSomas(lidas);
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, QStringLiteral("Atenção"), QStringLiteral("ERRO"));
    return false;
  }
  return true;
}

// Takes a new discount and recomputes the total. Venda receives it only through totalCom, after
// the limit has been checked or released, so a refusal leaves both discount and total as they
// were.
bool TEstoqueArq::VendaDescontoTotalSetText(const QString& texto) {
  const QString t = texto.trimmed();
  const double digitado = RotinasValidacao::LeValor(t) ? RotinasNumero::TextoParaValor(t) : 0;
  try {
    const TMovimentoDados::SomasComTotal lidas = somasDosCampos();
    const SomasItens& s = lidas.Somas;
    const TotaisIcms icms = Ganchos().CalcularIcms(Form.TabelaItens(), Venda);
    if (!icms.Calculado) return false;  // refused and told
    const double stCalc = icms.ValorIcmsSt;
    // The recalculated tax stands in for the sum of the lines only when the company's option is on
    // and the result is above zero.
    const double stLinhas =
        hub().OpcaoAtiva(QStringLiteral("CalcularIcmsRetido"), Venda.Empresa) && stCalc > 0 ? stCalc : s.StSem060;
    const auto totalCom = [&](bool usarStCalculado) {
      Venda.DescontoTotal = digitado;
      Venda.Total = TotalDesconto(legenda(), s, {Venda.Importacao, Venda.AcrescimoTotal, Venda.DescontoTotal, Venda.Frete},
                                  stCalc, stLinhas, usarStCalculado);
      totalDasSomas(lidas);
    };
    if (DescontoMaximoSeAplica(Venda.Tipo, digitado, DescontoMaximo)) {
      const double percentual = PercentualDesconto(digitado, s);
      // Strictly above: with a maximum of 10, exactly 10 percent passes, and 10.5 asks for the
      // supervisor's release.
      if (percentual > DescontoMaximo) {
        MostrarMensagem(apelido() + QStringLiteral(" Desconto superior ao Máximo permitido na configuração que é de (") +
                            numeroTexto(DescontoMaximo, 2) +
                            QStringLiteral(" %). Será necessário entrar com a Senha do Supervisor ou desistir da "
                                           "Operação. Tecle (Enter) !!!"),
                        QStringLiteral("Liberação de Desconto !!!"), QStringLiteral("OK"));
        // The text records customer, document and percent with the release. If the user gives up,
        // the discount is not taken.
        if (!PedirLiberacao(QStringLiteral("Liberação de Desconto"), QStringLiteral("liberadescontomovimentosuperior"),
                            QStringLiteral("Liberada Desconto superior ao Configurado o Cliente(a) ") + Venda.Cliente +
                                QStringLiteral(" Número:") + Venda.Numero + QStringLiteral(" Desconto de ") +
                                numeroTexto(percentual, decimais()),
                            false, CorMensagem::Vermelho, percentual, QString()))
          return false;
        totalCom(false);
      } else {
        totalCom(true);
      }
      return true;
    }
    if (!t.isEmpty() && !RotinasValidacao::LeValor(t)) {
      recusarValor(t, QStringLiteral("Valor Desconto"));
      return false;
    }
    totalCom(false);
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, QStringLiteral("Atenção"), QStringLiteral("ERRO"));
    return false;
  }
  return true;
}

bool TEstoqueArq::VendaFRETESetText(const QString& texto) {
  const auto valor = valorDigitado(texto, QStringLiteral("Valor Acréscimo"));
  if (!valor || *valor < 0) return false;
  try {
    const TMovimentoDados::SomasComTotal lidas = somasDosCampos();
    const SomasItens& s = lidas.Somas;
    const double anterior = Venda.Frete;
    // The hook receives the header with the new freight already in it; the old value is put back
    // if the calculation is refused.
    Venda.Frete = *valor;
    const TotaisIcms icms = Ganchos().CalcularIcms(Form.TabelaItens(), Venda);
    if (!icms.Calculado) {  // refused and told: the value is not taken
      Venda.Frete = anterior;
      return false;
    }
    Venda.Total = TotalFrete(s, {Venda.Importacao, Venda.AcrescimoTotal, Venda.DescontoTotal, Venda.Frete},
                             icms.ValorIcmsSt, icms.ValorIcms);
    totalDasSomas(lidas);
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, QStringLiteral("Atenção"), QStringLiteral("ERRO"));
    return false;
  }
  return true;
}

// Works from the percent to the amount; VendaVlComissaoSetText goes the other way. The items are
// summed each time, as the amount depends on them as well as on the total.
void TEstoqueArq::VendaComissaoValidate() {
  try {
    const SomasItens s = TMovimentoDados(hub().VarnelRede).Somas(Form.DetalheAtual(), Venda.Empresa, Venda.Numero);
    Venda.VlComissao = ComissaoValor(Venda.Total, s.P, Venda.Comissao);
  } catch (const ErroBanco&) {
    // The amount stays as it was.
  }
}

void TEstoqueArq::VendaVlComissaoSetText(const QString& texto) {
  // The typed amount is kept as it is and the percent follows: 25 on a total of 500 gives 5
  // percent. With a zero total the percent stays unchanged, since it cannot be derived.
  Venda.VlComissao = RotinasNumero::TextoParaValor(texto.trimmed());
  if (Venda.Total != 0) Venda.Comissao = Venda.VlComissao * 100 / Venda.Total;
}

// Turns a typed line total back into a unit price. The quantity must be above zero, because the
// price is derived from it; otherwise the user is told and the result is nullopt.
std::optional<double> TEstoqueArq::TotalInvertido(double totalDigitado, double quantidade, double descontoPercentual) {
  TotalDigitado = true;
  if (!(quantidade > 0)) {
    MostrarMensagem(apelido() + QStringLiteral(" é necessário definir a Quantidade Primeiro !!!"),
                    QStringLiteral("Atenção"), QStringLiteral("OK"));
    return std::nullopt;
  }
  return PrecoDoTotal(totalDigitado, quantidade, descontoPercentual, Form.MostraMargem());
}

// --- instalment grid ------------------------------------------------------

namespace {
// Where the instalments of a header are looked for on the ledger: the
// readings in the order they are tried (the first that finds rows wins) and
// the values they are bound to.
struct BuscaDebitos {
  // The position in the list is the priority: Classificada writes it as the rank and Debitos uses
  // it to rebuild the winning query.
  QList<QPair<QString, QString>> Candidatas;  // table, condition
  QMap<QString, QVariant> Valores;
  QString Ordem;
  QString Consulta(int i) const {
    return QStringLiteral("select * from ") + Candidatas.at(i).first + QStringLiteral(" where ") +
           Candidatas.at(i).second + QStringLiteral(" order by ") + Ordem;
  }
  // All on the live ledger: one reading ranks every candidate row
  // (`ordem_busca`); this is it without "select" and its order.
  QString Classificada() const {
    QStringList casos, condicoes;
    for (int i = 0; i < Candidatas.size(); ++i) {
      casos << QStringLiteral("when (") + Candidatas.at(i).second + QStringLiteral(") then ") + QString::number(i);
      condicoes << QLatin1Char('(') + Candidatas.at(i).second + QLatin1Char(')');
    }
    // Two conditions A and B give `case when (A) then 0 when (B) then 1 end as ordem_busca ...
    // where (A) or (B)`. A row meeting both gets 0, because a SQL case stops at its first match.
    // The parentheses keep each condition's own `and` and `or` together.
    return QStringLiteral("case ") + casos.join(QLatin1Char(' ')) +
           QStringLiteral(" end as ordem_busca, recpag.* from recpag where ") + condicoes.join(QStringLiteral(" or "));
  }
};

// `valor` writes where a value goes: ":" for a bound parameter (":c"), or a
// table's name and a dot for a column of the documents read together.
BuscaDebitos buscaDebitos(const TCabecalhoMovimento& v, const QString& ordem, bool historico,
                          const QString& valor = QStringLiteral(":")) {
  // Builds the readings for one header, from the most specific to the last resort. It reads no
  // table, so LerDebitosDe can call it for a whole page.
  BuscaDebitos b;
  // A column name cannot be bound as a parameter and goes into the SQL text itself, so anything
  // but a simple name is replaced by Documento.
  b.Ordem = NomeSqlSimples(ordem) ? ordem : QStringLiteral("Documento");
  const QString t = CondicaoTipoDebitos(v.Tipo);
  // Number and invoice carry a trailing `%` for the `like` conditions: "1050%" finds "1050-F01",
  // "1050-F02" and "1050-FR".
  b.Valores = {{"c", v.Cliente},         {"m", v.Maquina},
               {"e", v.Empresa},         {"n", v.Numero + QLatin1Char('%')},
               {"f", v.Nf + QLatin1Char('%')}, {"total", v.Total}};
  const QString c = valor + QLatin1Char('c'), m = valor + QLatin1Char('m'), e = valor + QLatin1Char('e'),
                n = valor + QLatin1Char('n'), f = valor + QLatin1Char('f'), total = valor + QStringLiteral("total");
  // The type condition is followed directly by the next one, so its text has to bring its own
  // trailing `and` whenever it is not empty.
  const QString cliente = QStringLiteral("cliente=") + c + QStringLiteral(" and (maquina=") + m +
                          QStringLiteral(" or maquina is null) and empresa=") + e + QStringLiteral(" and ") + t;
  const QString recpag = QStringLiteral("recpag");
  const bool comNota = !v.Nf.isEmpty();
  if (historico) {
    const QString documento = comNota ? QStringLiteral("(documento like ") + n + QStringLiteral(" or documento like ") +
                                            f + QLatin1Char(')')
                                      : QStringLiteral("(documento like ") + n + QLatin1Char(')');
    // In history mode the archived accounts are tried first, then the live ledger under the same
    // condition.
    b.Candidatas << qMakePair(QStringLiteral("hstconta"), cliente + documento) << qMakePair(recpag, cliente + documento);
  } else {
    // This edition looks for the number without the customer or the machine, the other by both.
    // Its second reading, below, does include them.
    if (edicaoDestinatario())
      b.Candidatas << qMakePair(recpag, QStringLiteral("empresa=") + e + QStringLiteral(" and ") + t +
                                            QStringLiteral("documento like ") + n);
    else
      b.Candidatas << qMakePair(recpag, cliente + QStringLiteral("documento like ") + n);
    // Without an invoice number the second reading would be the first again.
    if (comNota || edicaoDestinatario())
      b.Candidatas << qMakePair(recpag, cliente + QStringLiteral("(documento like ") + (comNota ? f : n) +
                                            QLatin1Char(')'));
  }
  // The last resort finds rows by amount instead of number: those named 'C.CLIENTE' whose expected
  // value equals the document's total.
  b.Candidatas << qMakePair(recpag, cliente + QStringLiteral("valorprevisto=") + total +
                                        QStringLiteral(" and documento='C.CLIENTE'"));
  return b;
}
}  // namespace

// Fills RecPag with the instalments of the current document and keeps the query that found them
// for later saves. A database error is logged, not shown, and leaves the grid empty.
void TEstoqueArq::Debitos(const QString& ordem) {
  RecPag.clear();
  m_debitosSql.clear();
  m_debitosValores.clear();
  // What a page reading kept for this document serves once, and only while
  // the list is browsed: any other call reads the ledger again.
  const auto guardado = m_debitosLidos.constFind(Venda.Recno);
  std::optional<DebitosLidos> lidos;
  if (guardado != m_debitosLidos.constEnd()) {
    if (m_navegando) lidos = *guardado;
    // Removed whether used or not, so a kept reading cannot come back after the instalments have
    // changed.
    m_debitosLidos.erase(guardado);
  }
  if (Venda.Numero.isEmpty()) return;
  const bool historico = Form.HistoricoVisivel();
  const BuscaDebitos busca = buscaDebitos(Venda, ordem, historico);
  // Later saves look again with the reading that found the rows, or under
  // the document's own number when none did.
  m_debitosSql = busca.Consulta(0);
  m_debitosValores = busca.Valores;
  TMovimentoDados dados(hub().VarnelRede);
  // The live readings all use one table, so one query can rank them. History involves two tables
  // and tries its readings one at a time, further down.
  if (!historico) {
    QList<QPair<int, TParcelaMovimento>> achadas;
    // The kept rows count only if type, bound values and order are still the same. If, say, the
    // total or the customer has changed since the page was read, the ledger is read again.
    if (lidos && lidos->Tipo == Venda.Tipo && lidos->Valores == busca.Valores && lidos->Ordem == busca.Ordem) {
      achadas = lidos->Achadas;
    } else {
      const QString sql =
          QStringLiteral("select ") + busca.Classificada() + QStringLiteral(" order by ordem_busca,") + busca.Ordem;
      try {
        achadas = dados.ParcelasClassificadas(sql, busca.Valores);
      } catch (const ErroBanco& e) {
        hub().RegistrarEvento(QStringLiteral("Debitos"), sql + QStringLiteral("\r\n") + e.Mensagem);
        return;
      }
    }
    if (achadas.isEmpty()) return;
    // The rows come sorted by rank, so the first one carries the best. With ranks 1, 1, 2 the
    // first two rows are kept and the third, found by a weaker condition, is left out.
    const int vencedora = achadas.first().first;
    for (const auto& [ordemBusca, parcela] : achadas)
      if (ordemBusca == vencedora) RecPag << parcela;
    // Stores the plain query of the winning reading, so a save touches those rows and not the ones
    // found by weaker conditions.
    m_debitosSql = busca.Consulta(vencedora);
    return;
  }
  // Stops at the first reading that finds rows. A reading that fails is logged and the next one is
  // tried.
  for (int i = 0; i < busca.Candidatas.size(); ++i) {
    const QString sql = busca.Consulta(i);
    try {
      QList<TParcelaMovimento> parcelas = dados.Parcelas(sql, busca.Valores);
      if (parcelas.isEmpty()) continue;
      RecPag = parcelas;
      m_debitosSql = sql;
      return;
    } catch (const ErroBanco& e) {
      hub().RegistrarEvento(QStringLiteral("Debitos"), sql + QStringLiteral("\r\n") + e.Mensagem);
    }
  }
}

void TEstoqueArq::LerDebitosDe(const QList<TCabecalhoMovimento>& documentos) {
  // The recipient edition looks for a document's rows without its customer:
  // nothing to join the page on, each document reads its own.
  if (Form.HistoricoVisivel() || edicaoDestinatario()) return;
  // The same column Debitos is called with while scrolling; another order would make it reject the
  // kept readings.
  const QString ordem = Form.ColunaDebitos();
  // Documents whose readings differ only in their values are read together.
  struct Grupo {
    // The lists of record numbers, readings and values run in parallel: the same index in each
    // means the same document.
    QStringList Condicoes;
    QList<qint64> Recnos;
    QList<DebitosLidos> Lidos;
    QList<QMap<QString, QVariant>> Valores;
  };
  QMap<QString, Grupo> grupos;
  QSet<qint64> vistos;
  for (const TCabecalhoMovimento& v : documentos) {
    // Skips documents without a record or number, which have nothing to look up, and repeated
    // records, which would be read twice.
    if (v.Recno <= 0 || v.Numero.isEmpty() || vistos.contains(v.Recno)) continue;
    vistos.insert(v.Recno);
    // With the prefix `busca.` the conditions name columns of a joined list of values instead of
    // parameters, so one text serves many documents.
    const BuscaDebitos busca = buscaDebitos(v, ordem, false, QStringLiteral("busca."));
    QStringList condicoes;
    for (const auto& candidata : busca.Candidatas) condicoes << candidata.second;
    // The conditions themselves are the key. Documents with an invoice have one reading more than
    // those without, and types may differ in their condition, so such documents fall into separate
    // groups.
    Grupo& g = grupos[condicoes.join(QLatin1Char('\n'))];
    g.Condicoes = condicoes;
    g.Recnos << v.Recno;
    g.Lidos << DebitosLidos{v.Tipo, busca.Valores, busca.Ordem, {}};
    g.Valores << busca.Valores;
  }
  TMovimentoDados dados(hub().VarnelRede);
  for (Grupo& g : grupos) {
    try {
      // All readings come from the same `ordem`, so the order of the first one holds for the
      // group.
      const QList<QList<QPair<int, TParcelaMovimento>>> achadas = dados.ParcelasDeVarios(g.Condicoes, g.Valores, g.Lidos.first().Ordem);
      for (int i = 0; i < g.Recnos.size(); ++i) {
        // A position beyond the result yields an empty list, kept as "no instalments found" for
        // that document.
        g.Lidos[i].Achadas = achadas.value(i);
        m_debitosLidos.insert(g.Recnos.at(i), g.Lidos.at(i));
      }
    } catch (const ErroBanco& e) {
      // Each of these documents then reads its own when it is reached.
      hub().RegistrarEvento(QStringLiteral("Debitos"), e.Mensagem);
    }
  }
}

// Brings what depends on the current document up to date. Price, state tax and customer release
// belong to the row being left and are reset first, so they are not applied to the new customer.
void TEstoqueArq::ScrollVenda() {
  hub().PrecoCliente.Text.clear();
  m_precoLidoDe.reset();
  m_icmsEstadoCliente.reset();
  Debitos(Form.ColunaDebitos());
  hub().ClienteLiberado.Text = QStringLiteral("F");
  // Mounted before the caption is built, which counts the items of the detail.
  if (Form.ItensVisiveis()) Form.MontaDetalhe();
  QString caption = Form.Caption();
  // Cuts off the counts added by the previous scroll; without this the caption would grow with
  // each row. "Venda(Qtde Itens=3) (Total 40 registros use filtro)" goes back to "Venda" before
  // the new counts are added.
  const int corte = caption.indexOf(QStringLiteral("(Qtde Itens="));
  if (corte >= 0) caption = caption.left(corte);
  caption += QStringLiteral("(Qtde Itens=") + QString::number(Form.QtdeItensDetalhe()) +
             (Form.HistoricoVisivel() ? QStringLiteral(") [ Histórico ]") : QStringLiteral(")")) +
             QStringLiteral(" (Total ") + QString::number(Form.TotalRegistros()) +
             QStringLiteral(" registros use filtro)");
  Form.DefinirCaption(caption);
}
