// The rules of the item rows of the sale being keyed: what a post checks and
// computes, what a quantity, price or total typed in the item grid changes,
// what a deletion gives back, the item line and the remaining credit, and
// the printing of each posted item on the open fiscal coupon.
#include <QCoreApplication>

#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/identidade_ecf.h"
#include "fiscal_printer/torre.h"
#include "pos/caixa_db.h"
#include "fiscal_printer/cupom_venda.h"
#include "pos/regras/itens_caixa.h"
#include "schema/carga_configuracao.h"
#include "schema/generico_db.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"
#include "stock/produto_venda.h"

namespace {

// True once a fiscal printer is configured. In this file that decides when the grid distribution
// is asked, which approximation the item total uses, whether the 99999 limit applies, and whether
// ItBalcaoAfterPost sells the row on the coupon.
bool modoPaf() { return !ImpressoraFiscal.isEmpty(); }
// A display's frame (60 a second).
constexpr qint64 kQuadroDaTelaMs = 16;
// Packs the colour with blue in the high byte and red in the low one: red 0x10, green 0x20, blue
// 0x30 become 0x302010. The grey stands in while Variaveis has not been created.
int corSolida() {
  const QColor c = Variaveis ? Variaveis->CorSolida.Color : QColor(0x57, 0x57, 0x57);
  return (c.blue() << 16) | (c.green() << 8) | c.red();
}
QString campoItem(const TConsulta& q, const char* nome) { return TCaixaDb::CampoTexto(q, nome); }
double numeroItem(const TConsulta& q, const char* nome) { return TCaixaDb::CampoNumero(q, nome); }

}  // namespace

// A closed query counts as one without a row, so a rule may ask Estoque before a product was ever
// read.
QString TCaixaDb::CampoTexto(const TConsulta& q, const char* nome) {
  if (!q.Active() || q.Eof()) return QString();
  const auto f = q.FindField(QString::fromUtf8(nome));
  return f ? f->AsString() : QString();
}

// The 0 for a missing value carries meaning to callers: a product without `precominimo` reads as
// having no minimum price.
double TCaixaDb::CampoNumero(const TConsulta& q, const char* nome) {
  if (!q.Active() || q.Eof()) return 0;
  const auto f = q.FindField(QString::fromUtf8(nome));
  return f ? f->AsFloat() : 0;
}

// Each rule captures this module, which cannot be copied, so the pointer stays good for as long as
// ItBalcao, its own member, exists. Of the item columns, only `qtde` gets its text rule here.
void TCaixaDb::InstalarRegrasLancamento() {
  ItBalcao.AntesGravar = [this] { return ItBalcaoBeforePost(); };
  ItBalcao.DepoisGravar = [this] { ItBalcaoAfterPost(); };
  ItBalcao.AntesExcluir = [this] { return ItBalcaoBeforeDelete(); };
  ItBalcao.RegraTexto[QStringLiteral("qtde")] = [this](const QString& texto) {
    LiberaAlteracao(QStringLiteral("qtde"), texto);
  };
}

// --- posting ---------------------------------------------------------------------

bool TCaixaDb::ItBalcaoBeforePost() {
  TFormProceda& p = m_proceda;
  const GrupoTela grupo = m_grupo;
  // Narrower than the group test: the group can cover screens of other names, while this one asks
  // for the register's exact name.
  const bool caixa = m_sistema == QLatin1String("Frente de Caixa");
  // Cancels the edit and returns false, so a check can end with `return recusar(...)`. An empty
  // text refuses without showing a message from here.
  auto recusar = [&](const QString& texto) {
    if (!texto.isEmpty()) MostrarMensagem(apelido() + texto, QStringLiteral("Alerta"), QStringLiteral("ERRO"));
    ItBalcao.Cancelar();
    return false;
  };
  // 1.
  if (caixa && Tela.HabilitarPagar) Tela.HabilitarPagar(false);
  const QString codigo = ItBalcao.Texto(QStringLiteral("codigo"));
  const QString empresaItem = ItBalcao.Texto(QStringLiteral("empresa"));
  // A row without a company is treated as the default company's. The row itself only receives it
  // in step 6, so the checks before that must use this local and not the column.
  const QString empresa = empresaItem.isEmpty() ? p.EmpresaPadrao.Text : empresaItem;
  // The product checked is the item's own: a row posted by another route
  // than the entry (a capture, a kit) reopens it before its kind is tested.
  if (!codigo.isEmpty() && campoItem(Estoque, "codigo") != codigo) {
    // Estoque is reopened itself, not a private query, because the later steps read `tipoproduto`,
    // `precominimo` and `descricao` from its current row.
    try {
      Estoque.SetSQL(QStringLiteral("select * from estoque where codigo=:c and empresa=:e limit 0,1"));
      Estoque.ParamByName(QStringLiteral("c")) = codigo;
      Estoque.ParamByName(QStringLiteral("e")) = empresa;
      Estoque.Open();
    } catch (const ErroBanco& e) {
      p.RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
    }
  }
  // 2. Kinds that are never sold.
  const QString tipo = campoItem(Estoque, "tipoproduto");
  // The names are compared as UTF-8 because two of them carry accents; the match is exact, case
  // included.
  for (const char* proibido : {"Consumo", "Patrimônio", "Locação"})
    if (tipo == QString::fromUtf8(proibido))
      return recusar(QStringLiteral(", não é possível lançar ítem do tipo [ ") + tipo +
                     QStringLiteral(" ] para comercializar !!!"));
  const int decimais = TFormProceda::DecimaisConfigurados();
  // 3.
  if (!LancandoKitSerialBalcao) {
    // While the counter posts kit or serial lines itself, this whole block is skipped: no minimum
    // price, no whole-quantity check, no total or commission computed. Such a row must arrive with
    // its total filled, since step 4 still refuses a zero one.
    const double q = ItBalcao.Numero(QStringLiteral("qtde")), pr = ItBalcao.Numero(QStringLiteral("precovenda")),
                 d = ItBalcao.Numero(QStringLiteral("vldesconto")), a = ItBalcao.Numero(QStringLiteral("vlacrescimo"));
    // The minimum is tested against the price both before and after the discount, and 0 turns the
    // test off. With a minimum of 10.00, a price of 10.50 and a discount of 0.80, the price alone
    // passes but 9.70 does not, so a release is asked and the message shows 9.70.
    const double minimo = numeroItem(Estoque, "precominimo");
    if (minimo > 0 && (minimo > pr || minimo > pr - d)) {
      const QString motivo = QStringLiteral("Preço de Venda do Produto [") + codigo + QLatin1Char(' ') +
                             campoItem(Estoque, "descricao") + QStringLiteral("] Menor Preço [") +
                             TextoDinheiro(minimo, 2) + QStringLiteral("] Preço de Venda [") +
                             TextoDinheiro(std::min(pr - d, pr), decimais) + QLatin1Char(']');
      // A granted release lets the post go on with the price as typed; a denied one cancels the
      // edit with no further message.
      if (!PedirLiberacao(QStringLiteral("Preço abaixo do Mínimo"), QStringLiteral("CaixaLiberaPrecoMenorMinimo"),
                          motivo, false, corSolida(), 0, QString()))
        return recusar(QString());
    }
    if (!VerificaQuantidadeInteira(p.EmpresaPadrao.Text, codigo, TextoQuantidade(q))) return recusar(QString());
    // A code beginning with one of the scale prefixes keeps the total already on the row instead
    // of having it worked out again from quantity and price.
    if (!ComecaComPrefixoBalanca(codigo, CodigoFilizola, CodigoToledo)) {
      const double total = TotalItemCaixa(q, pr, d, a, ModoTotalDoCaixa(MetodoAproximacao, modoPaf()), decimais);
      ItBalcao.DefinirValor(QStringLiteral("total"), total);
    }
    // Must follow the total, which it is a percentage of: a commission of 3 on a total of 50.00
    // gives 1.50.
    ItBalcao.DefinirValor(QStringLiteral("vlcomissao"),
                          RotinasNumero::Arredondar(decimais, ItBalcao.Numero(QStringLiteral("comissao")) *
                                                                  ItBalcao.Numero(QStringLiteral("total")) / 100));
    // Drawn only now so that the line shows the total just computed.
    MostrarLinhaAtual();
  }
  // 4.
  if (grupo != GrupoTela::Expedicao && ItBalcao.Numero(QStringLiteral("total")) == 0)
    return recusar(QStringLiteral(", não é possível Total Zerado !!!"));
  // 5. The size/colour distribution of the item, keyed by the terminal and
  // the item's own record number (a new row takes the next number now, so
  // the key and the row agree even after a deletion).
  auto grade = [&]() -> bool {
    // The lambda returns true when the post may go on and false once the edit was cancelled. Rows
    // marked E, captured documents and screens outside the register's group are never asked for a
    // distribution.
    const QString imprimiu = ItBalcao.Texto(QStringLiteral("imprimiu"));
    if (grupo != GrupoTela::Caixa || imprimiu == QLatin1String("E") || CapturandoDocumento) return true;
    if (modoPaf() && caixa && imprimiu == QLatin1String("T")) return true;
    // Zero or less means the row is not in the table yet. If the highest number there is 7, the
    // row is given 8 before the window opens, so that the distribution can be stored under it.
    qint64 recno = ItBalcao.Recno();
    if (recno <= 0) {
      recno = UltimoValor(QStringLiteral("itbalcao"), QStringLiteral("local")) + 1;
      ItBalcao.DefinirValor(QStringLiteral("recno"), recno);
    }
    // Terminal "3" and record 12 give the key "312". descartarItem and ItBalcaoBeforeDelete build
    // the same text to remove the grid rows, so the three must change together.
    const QString chave = p.NumeroCaixa.Text + QString::number(recno);
    // A product without a grid has nothing to distribute, whatever rows
    // its key has.
    if (!ProdutoSemGrade.isEmpty() && ProdutoSemGrade == codigo) return true;
    try {
      // Both questions in one read: the item's grid rows already there,
      // else whether its product has a grid.
      TConsulta q(&p.VarnelRede);
      // Two subqueries in a select without a table yield one row whatever they find, so the fields
      // are read without an end-of-data test; a null field means nothing was found.
      q.SetSQL(QStringLiteral("select (select recno from grademovimento where id_vendadet=:k limit 0,1),"
                              "(select g.recno from grade g join estoque e on e.recno=g.id_estoque "
                              "where e.codigo=:c and e.empresa=:e limit 0,1)"));
      q.ParamByName(QStringLiteral("k")) = chave;
      q.ParamByName(QStringLiteral("c")) = codigo;
      q.ParamByName(QStringLiteral("e")) = p.EmpresaPadrao.Text;
      q.Open();
      // Rows already under this key mean the item was distributed before, as when a posted row is
      // edited, so the window is not opened again.
      if (!q.Fields(0).IsNull()) return true;
      if (q.Fields(1).IsNull() || !Tela.AbrirCamposGrade) return true;
    } catch (const ErroBanco& e) {
      p.RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
      // When the read fails, the item goes on without a distribution instead of blocking the sale.
      return true;
    }
    // The window answers with the key it wrote under. Taking the terminal's prefix off leaves the
    // record number: for terminal "3", "312" leaves "12" and is accepted, while "30" leaves "0"
    // and refuses the item, as does an empty answer.
    const QString escrita = Tela.AbrirCamposGrade(chave, codigo, TextoQuantidade(ItBalcao.Numero(QStringLiteral("qtde"))),
                                                  p.EmpresaPadrao.Text);
    const QString parte = escrita.mid(p.NumeroCaixa.Text.size());
    if (escrita.isEmpty() || parte == QLatin1String("0")) return recusar(QString());
    return true;
  };
  // Exactly one of the two grade() calls runs in a post: with a fiscal printer before the row
  // receives its company, without one after it.
  if (modoPaf() && !grade()) return false;
  // 6.
  if (empresaItem.isEmpty()) ItBalcao.DefinirValor(QStringLiteral("empresa"), p.EmpresaPadrao.Text);
  if (!modoPaf() && !grade()) return false;
  // Cleared only when the post is accepted, so that what descartarItem sets afterwards speaks of
  // this row and not of an earlier one.
  m_itemDescartado = false;
  return true;
}

void TCaixaDb::MostrarLinhaAtual() {
  if (!Tela.MostrarLinhaItem) return;
  // A new row being typed into a table that has none yet is not an empty line, so its values are
  // still shown.
  const bool vazia = ItBalcao.Vazio() && !ItBalcao.Novo();
  Tela.MostrarLinhaItem(LinhaDoItem(ItBalcao.Texto(QStringLiteral("detalhada")), ItBalcao.Texto(QStringLiteral("descricao")),
                                    ItBalcao.Numero(QStringLiteral("qtde")), ItBalcao.Numero(QStringLiteral("total")),
                                    vazia, campoItem(Estoque, "descricao"), TFormProceda::DecimaisConfigurados()));
}

// The sign belongs to the caller: a sold item passes its total as negative, an item given back
// passes it as positive. The balance is kept as the text of LimiteRestante, which is parsed,
// changed and formatted again on each call.
void TCaixaDb::MostraLimite(double x) {
  TEditTexto& limite = m_proceda.LimiteRestante;
  const double atual = RotinasNumero::TextoParaValor(limite.Text);
  // A balance that reads 0 is never changed; its text is only shown as it stands.
  if (atual != 0) limite.Text = TextoDinheiro(LimiteAposItem(atual, x), TFormProceda::DecimaisConfigurados());
  if (Tela.MostrarSaldo) Tela.MostrarSaldo(QStringLiteral("Saldo = ") + limite.Text);
}

void TCaixaDb::ItBalcaoAfterPost() {
  TFormProceda& p = m_proceda;
  const GrupoTela grupo = m_grupo;
  if (grupo != GrupoTela::Caixa && grupo != GrupoTela::Balcao) return;
  // How this file treats the mark: '*' is written once the printer took the row, E and T rows are
  // never sent to it, and anything else, blank or N included, is still to be sold. E also makes
  // the credit go up instead of down.
  const QString imprimiu = ItBalcao.Texto(QStringLiteral("imprimiu"));
  const double qtde = ItBalcao.Numero(QStringLiteral("qtde")), total = ItBalcao.Numero(QStringLiteral("total"));
  // The row just posted (a new one has the highest number).
  const qint64 recno =
      ItBalcao.Recno() > 0 ? ItBalcao.Recno() : UltimoValor(QStringLiteral("itbalcao"), QStringLiteral("local"));
  // 1. The customer pole display.
  if (p.EhConfigLocal(QStringLiteral("displaytorregertec")))
    EscreveTorre(1, 1, LinhaTorre(ItBalcao.Texto(QStringLiteral("descricao")),
                                  ItBalcao.Numero(QStringLiteral("precovenda")), qtde, total));
  // 2. A sale below the group's margin.
  if (GenericoDb && p.OpcaoAtiva(QStringLiteral("vendaexibirmargemabaixo")) && qtde != 0)
    GenericoDb->VerificarMargemGrupo(ItBalcao.Texto(QStringLiteral("codigo")), p.EmpresaPadrao.Text, total / qtde);
  // 3.
  if (Tela.SomaTotal) Tela.SomaTotal();
  // 4.
  if (Tela.SaldoVisivel && Tela.SaldoVisivel()) MostraLimite(imprimiu == QLatin1String("E") ? total : -total);
  // 5.
  if (Tela.MostraFigura && p.EhConfigLocal(QStringLiteral("mostrefotoproduto"))) Tela.MostraFigura();
  // 6.
  if (grupo == GrupoTela::Caixa && Tela.HabilitarPagar) Tela.HabilitarPagar(true);
  // 7. The item sold on the open coupon (a row already on it is not sold twice).
  if (!modoPaf() || imprimiu == QLatin1String("E") || imprimiu == QLatin1String("T") ||
      imprimiu == QLatin1String("*") || grupo != GrupoTela::Caixa)
    return;
  // ImpressaoConcumitante takes the item's data from the current row, so the posted row has to be
  // the current one before anything is sold.
  ItBalcao.IrPara(recno);
  // The sale's first item on a coupon opens it, and sells with it the rows
  // a coupon lost earlier left unprinted.
  bool vendido = m_cupomDaVenda && ItBalcao.Quantidade() > 1 ? ImpressaoConcumitante(recno, CapturandoDocumento)
                                                             : ImprimirItensPendentes(recno);
  // The comparison with false holds only when the printer really answered that no coupon is open.
  // When it gives no answer, the coupon is not taken as gone and no second one is opened for the
  // same rows.
  if (!vendido && !m_itemDescartado && m_cupomDaVenda && GrImpFiscal && GrImpFiscal->CupomEmAberto() == false) {
    // The sale's coupon is gone (cancelled from the fiscal functions): a
    // new one takes the sale's rows.
    m_cupomDaVenda = false;
    // The failed attempt may have left another row current.
    ItBalcao.IrPara(recno);
    vendido = ImprimirItensPendentes(recno);
  }
  if (!vendido) {
    // ImprimirItensPendentes has already removed the row when the coupon could not be opened; the
    // flag prevents a second removal, which would give the credit back twice.
    if (!m_itemDescartado) descartarItem(recno, false);
    if (Tela.FocarEntrada) Tela.FocarEntrada();
  }
}

void TCaixaDb::marcarImpresso(qint64 recno) {
  // Marked printed without running the post rules again; the row read
  // takes the mark without reading the rows again.
  if (ExecutaSqlLocal(QStringLiteral("update itbalcao set imprimiu='*' where recno=") + QString::number(recno), true) &&
      ItBalcao.IrPara(recno) && ItBalcao.TomarValor(QStringLiteral("imprimiu"), QStringLiteral("*")))
    return;
  // Reached when the update failed or the row held could not take the mark. Reading the rows again
  // makes them agree with the table before the row is looked up.
  ItBalcao.Atualizar();
  ItBalcao.IrPara(recno);
}

// Both ways remove the row. With `pelaTabela` the deletion goes through ItBalcao.Excluir and so
// through ItBalcaoBeforeDelete; otherwise direct statements delete it and that rule does not run.
void TCaixaDb::descartarItem(qint64 recno, bool pelaTabela) {
  // Set before the screen's steps below are called, so that they and ItBalcaoAfterPost already see
  // the row as gone.
  m_itemDescartado = true;
  LidoDaVenda.Tributos.clear();
  LidoDaVenda.TributosConferidos.clear();
  if (pelaTabela) {
    // Through the table, so the deletion rules give everything back.
    if (ItBalcao.IrPara(recno)) ItBalcao.Excluir();
  } else {
    // Read before the delete, because afterwards there is no row to tell how much credit to give
    // back. A row that cannot be found gives back 0.
    const double total = ItBalcao.IrPara(recno) ? ItBalcao.Numero(QStringLiteral("total")) : 0;
    ExecutaSqlLocal(QStringLiteral("delete from itbalcao where recno=") + QString::number(recno), true);
    // The deletion rule does not run on this path, so the grid rows stored under the terminal and
    // record number are removed here.
    ExecutaSql(QStringLiteral("delete from grademovimento where id_vendadet=") +
                   TextoSql(m_proceda.NumeroCaixa.Text + QString::number(recno)),
               &m_proceda.VarnelRede, true);
    if (Tela.SaldoVisivel && Tela.SaldoVisivel()) MostraLimite(total);
    // The rows held do not know of a direct delete until they are read again.
    ItBalcao.Atualizar();
  }
  if (Tela.SomaTotal) Tela.SomaTotal();
  if (ItBalcao.Ativo()) ItBalcao.Ultimo();
}

// Works in three steps: the printer must be identified, a coupon still open on it settled, and
// only then is the new one opened. Any failure returns false with m_cupomDaVenda untouched, and
// the caller decides what becomes of the row.
bool TCaixaDb::abrirCupomDaVenda(std::optional<bool> aberto) {
  auto focar = [this] {
    if (Tela.FocarEntrada) Tela.FocarEntrada();
  };
  if (!GrImpFiscal) return false;
  // The serial number is the sign that the printer was reached. It is asked for once when missing,
  // and the second test below tells whether that worked.
  if (NumeroSerieEcf.isEmpty()) GrImpFiscal->InicializaImpressora();
  focar();
  if (NumeroSerieEcf.isEmpty()) {
    MostrarMensagem(apelido() + QStringLiteral(", não foi possível capturar as informações da impressora fiscal, "
                                               "verifique se está ligada e tente sair e entrar de novo no sistema !!!"),
                    QStringLiteral("Alerta"), QStringLiteral("ERRO"));
    return false;
  }
  // Before a new coupon, one the printer still holds open (no row of this
  // sale is on it) is settled: the one message says what was done.
  if (aberto != false) {
    // An answer without a value also comes here, since an empty optional differs from false; only
    // a clear "no coupon open" skips the settling.
    try {
      const CupomVenda::TAcerto acerto = CupomVenda::Acertar(m_proceda.VarnelLocal, QString());
      const QString texto = CupomVenda::TextoDoAcerto(acerto);
      // These two results mean that the earlier sale still has to be finished, so no coupon is
      // opened over it.
      if (acerto.Resultado == CupomVenda::TResultado::Esperar || acerto.Resultado == CupomVenda::TResultado::Gravar) {
        MostrarMensagem(acerto.Resultado == CupomVenda::TResultado::Esperar
                            ? texto
                            : apelido() + QStringLiteral(", a venda anterior ainda não foi concluída: confirme o "
                                                         "pagamento (F2) antes de lançar outro ítem !!!"),
                        QStringLiteral("Alerta"), QStringLiteral("ERRO"));
        return false;
      }
      // A sale put back: nothing of it was written, its mark goes.
      if (acerto.Resultado == CupomVenda::TResultado::Desfazer && !acerto.Marca.Vazia())
        FechamentoPendente::Limpar(m_proceda.VarnelLocal);
      if (!texto.isEmpty()) MostrarMensagem(texto, QStringLiteral("Atenção"), QStringLiteral("OK"));
    } catch (const ErroBanco& e) {
      m_proceda.RegistraLog(QStringLiteral("Executa Sql Local"), e.Mensagem);
      // If the settling could not be read or written, the state of the earlier sale is unknown and
      // the opening stops here.
      return false;
    }
  }
  if (Tela.HabilitarTela) Tela.HabilitarTela(false);
  // The form is disabled only around this call and enabled again before the result is tested, so a
  // failed opening does not leave the screen locked.
  const bool abriu =
      GrImpFiscal->AbrirCupom(Tela.NomeCliente ? Tela.NomeCliente().trimmed() : QString(), QStringLiteral("S"));
  if (Tela.HabilitarTela) Tela.HabilitarTela(true);
  focar();
  if (!abriu) return false;
  // Set only after the printer accepted the opening. From here on ItBalcaoAfterPost sells later
  // rows one at a time instead of going through the pending ones.
  m_cupomDaVenda = true;
  m_proceda.Relogio.stop();
  return true;
}

// First makes sure of a coupon, then sells what is not on it. With `atual` 0, as
// GarantirCupomDaVenda calls it, no row is discarded when the coupon cannot be opened.
bool TCaixaDb::ImprimirItensPendentes(qint64 atual) {
  auto esvaziarLinha = [this] {
    if (Tela.MostrarLinhaItem) Tela.MostrarLinhaItem(QString());
  };
  if (!GrImpFiscal) return false;
  // The sale's first row alone needs no read of the others.
  const bool soAtual = atual > 0 && ItBalcao.Quantidade() == 1;
  if (!m_cupomDaVenda) {
    // The printer's own state says whether this sale's coupon is open.
    const std::optional<bool> aberto = GrImpFiscal->CupomEmAberto();
    // Rows already marked while the printer has a coupon open show that the coupon is this sale's,
    // so it is adopted and not settled as a foreign one.
    const QList<qint64> impressos = soAtual ? QList<qint64>{} : recnosDaVenda(QStringLiteral("imprimiu='*'"));
    if (aberto == true && !impressos.isEmpty()) {
      m_cupomDaVenda = true;
    } else {
      // Rows of a coupon that is gone go on the new one.
      if (!impressos.isEmpty()) {
        // Clearing the marks puts those rows among the pending ones. With rows 1 and 2 marked '*',
        // row 3 new and no coupon open, 1 and 2 go back to N and all three are sold on the new
        // coupon.
        ExecutaSqlLocal(QStringLiteral("update itbalcao set imprimiu='N' where imprimiu='*'"), true);
        ItBalcao.Atualizar();
      }
      if (!abrirCupomDaVenda(aberto)) {
        // Only the row just posted is dropped; the older ones stay unmarked and are tried again at
        // the next opening.
        if (atual > 0) descartarItem(atual, true);
        esvaziarLinha();
        return false;
      }
    }
  }
  // The rows not on the coupon, in the order they were written.
  const QList<qint64> pendentes =
      soAtual ? QList<qint64>{atual} : recnosDaVenda(QStringLiteral("coalesce(imprimiu,'') not in ('*','E','T')"));
  // In the condition above, coalesce keeps rows whose mark is null, which `not in` alone would
  // leave out. The first row not sold ends the loop: those before it keep their '*', and the rest
  // stay pending for a later call.
  for (qint64 r : pendentes) {
    // Screen events handled between two sales can change the table, so a row no longer there is
    // passed over.
    if (!ItBalcao.IrPara(r)) continue;
    if (!ImpressaoConcumitante(r, CapturandoDocumento || pendentes.size() > 1)) return false;
  }
  // The loop leaves the last row sold as the current one; the caller expects the row it posted.
  if (atual > 0) ItBalcao.IrPara(atual);
  return true;
}

bool TCaixaDb::GarantirCupomDaVenda() {
  if (!GrImpFiscal) return false;
  // The flag falls only on a clear answer that no coupon is open. ImprimirItensPendentes then
  // opens a new one and returns the '*' rows to it; with the flag still up and nothing pending, it
  // sells nothing and returns true.
  if (m_cupomDaVenda && GrImpFiscal->CupomEmAberto() == false) m_cupomDaVenda = false;
  return ImprimirItensPendentes(0);
}

// The numbers are collected in full before anything is sold, because selling changes the very mark
// the condition selects by. The condition is placed in the statement as given, so it has to be
// valid SQL.
QList<qint64> TCaixaDb::recnosDaVenda(const QString& condicao) {
  QList<qint64> r;
  try {
    TConsulta q(&m_proceda.VarnelLocal);
    q.SetSQL(QStringLiteral("select recno from itbalcao where ") + condicao + QStringLiteral(" order by recno"));
    q.Open();
    for (; !q.Eof(); q.Next()) r << q.Fields(0).AsInteger();
  } catch (const ErroBanco& e) {
    m_proceda.RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
  }
  return r;
}

// Does not look the row up: the item sent is the current row, and `recno` only says which one to
// mark. Callers must move to that row first.
bool TCaixaDb::ImpressaoConcumitante(qint64 recno, bool emSequencia) {
  auto focar = [this] {
    if (Tela.FocarEntrada) Tela.FocarEntrada();
  };
  auto habilitar = [this](bool sim) {
    if (Tela.HabilitarTela) Tela.HabilitarTela(sim);
  };
  focar();
  if (!GrImpFiscal) return false;
  habilitar(false);
  const bool vendido = GrImpFiscal->ImprimaItem(
      QString(), QString(), ItBalcao.Texto(QStringLiteral("tipo")), ItBalcao.Texto(QStringLiteral("codigo")),
      ItBalcao.Texto(QStringLiteral("codigofornecedor")), ItBalcao.Texto(QStringLiteral("descricao")),
      ItBalcao.Texto(QStringLiteral("sittrib")), ItBalcao.Texto(QStringLiteral("unidade")),
      ItBalcao.Numero(QStringLiteral("qtde")), ItBalcao.Numero(QStringLiteral("precovenda")),
      ItBalcao.Numero(QStringLiteral("desconto")), ItBalcao.Numero(QStringLiteral("acrescimo")),
      ItBalcao.Numero(QStringLiteral("vldesconto")), ItBalcao.Numero(QStringLiteral("vlacrescimo")), QString());
  // Marked the moment the printer took it, before the keys typed meanwhile
  // are handled: a payment confirmed by them must not sell it again.
  if (vendido) marcarImpresso(recno);
  habilitar(true);
  focar();
  // The screen's turn (what it shows, the keys typed meanwhile) at most
  // once a frame while rows are sold one after another: a capture sells its
  // lines faster than a display redraws, and the event loop has the rest
  // once the lines are sold. A row typed alone is shown once its key is
  // handled, not drawn in the middle of its sale and again after it.
  if (emSequencia && (!m_vezDaTela.isValid() || m_vezDaTela.elapsed() >= kQuadroDaTelaMs)) {
    // Handlers run inside this call, so the current row may differ afterwards; the loop over
    // pending rows moves to each row by number for that reason. At 5 ms a row, the first gives a
    // turn and then every fourth one does, at 20 ms, the first multiple past 16.
    QCoreApplication::processEvents();
    m_vezDaTela.start();
  }
  return vendido;
}

// --- deleting --------------------------------------------------------------------

bool TCaixaDb::ItBalcaoBeforeDelete() {
  // Runs while the row still exists, which the steps below depend on. It never refuses: every path
  // returns true, and for groups other than register and counter it does nothing.
  TFormProceda& p = m_proceda;
  const GrupoTela grupo = m_grupo;
  if (grupo != GrupoTela::Caixa && grupo != GrupoTela::Balcao) return true;
  const QString codigo = ItBalcao.Texto(QStringLiteral("codigo"));
  const QString serial = ItBalcao.Texto(QStringLiteral("codigofornecedor"));
  const qint64 recno = ItBalcao.Recno();
  // 1. The serial number back to stock.
  if (ExisteSerie && !serial.isEmpty()) {
    try {
      TConsulta q(&p.VarnelRede);
      q.SetSQL(QStringLiteral("select recno from serie where empresa=:e and codigo=:c and codigobarra=:s limit 0,1"));
      q.ParamByName(QStringLiteral("e")) = p.EmpresaPadrao.Text;
      q.ParamByName(QStringLiteral("c")) = codigo;
      q.ParamByName(QStringLiteral("s")) = serial;
      q.Open();
      // A serial already in `serie` is not inserted twice. Otherwise its company and number are
      // taken from `seriecp`, and a serial found in neither table is left alone.
      if (q.Eof()) {
        q.SetSQL(QStringLiteral("select empresa,numero from seriecp where codigobarra=:s and empresa=:e limit 0,1"));
        q.ParamByName(QStringLiteral("s")) = serial;
        q.ParamByName(QStringLiteral("e")) = p.EmpresaPadrao.Text;
        q.Open();
        if (!q.Eof())
          ExecutaSql(QStringLiteral("insert into serie (empresa,codigobarra,codigo,numero) values (") +
                         TextoSql(q.Fields(0).AsString()) + QLatin1Char(',') + TextoSql(serial) + QLatin1Char(',') +
                         TextoSql(codigo) + QLatin1Char(',') + TextoSql(q.Fields(1).AsString()) + QLatin1Char(')'),
                     &p.VarnelRede, false, true);
      }
    } catch (const ErroBanco& e) {
      // A failure here is logged and the deletion goes on.
      p.RegistraLog(QStringLiteral("Executa Sql Rede"), e.Mensagem);
    }
  }
  // 2. The serial numbers typed for the item.
  if (!p.TabelaVazia(QStringLiteral("serialtmp"), QStringLiteral("tmp"))) {
    // Code and record number together limit the deletion to this item's serials, leaving those of
    // another row of the same product.
    SerialTmp.Abrir(QStringLiteral("select * from serialtmp where codigo=") + TextoSql(codigo) +
                    QStringLiteral(" and registro=") + TextoSql(QString::number(recno)));
    // Each deletion brings the next row forward until none is left. A refused one has to break
    // out, or the loop would never end.
    while (!SerialTmp.Vazio())
      if (!SerialTmp.Excluir()) break;
    SerialTmp.Fechar();
  }
  // The references are found through the item row itself, so this must come before the row is
  // gone.
  if (ItBalcao.Texto(QStringLiteral("checado")) == QLatin1String(MarcaReferencia)) DevolverReferencias(recno);
  // 3.
  if (Tela.SaldoVisivel && Tela.SaldoVisivel()) MostraLimite(ItBalcao.Numero(QStringLiteral("total")));
  // 4.
  if (grupo == GrupoTela::Caixa)
    ExecutaSql(QStringLiteral("delete from grademovimento where id_vendadet=") +
                   TextoSql(p.NumeroCaixa.Text + QString::number(recno)),
               &p.VarnelRede, true);
  // 5.
  p.RegistraLog(QStringLiteral("Excluir Ítem"), QStringLiteral("Códido:") + codigo + QStringLiteral("\r\n") +
                                                  QStringLiteral("Descrição:") +
                                                  ItBalcao.Texto(QStringLiteral("descricao")));
  return true;
}

// --- a value typed in the item grid ----------------------------------------------

void TCaixaDb::LiberaAlteracao(const QString& nome, const QString& texto) {
  TFormProceda& p = m_proceda;
  const GrupoTela grupo = m_grupo;
  // Lower case, so the column comparisons below work however the caller writes the name.
  const QString campoNome = nome.toLower();
  auto recusar = [&](const QString& mensagem) {
    MostrarMensagem(apelido() + mensagem, QStringLiteral("Alerta"), QStringLiteral("ERRO"));
    ItBalcao.Cancelar();
  };
  const double v = RotinasNumero::TextoParaValor(texto);
  // 1.
  if (modoPaf() && TFormProceda::TextoParaInteiro(texto) > 99999)
    return recusar(QStringLiteral(", Esta impressora Fiscal só está preparada para emitir até 99999 ítens, texte "
                                  "quebrar a venda !!!"));
  // 2.
  if (ItBalcao.Texto(QStringLiteral("imprimiu")) == QLatin1String("*"))
    return recusar(QStringLiteral(", Este item já foi impresso na Impressora Fiscal não é possível altera-lo será "
                                  "necessário excluir e incluir outra vez."));
  // 3.
  if (v < 0) return recusar(QStringLiteral(", não são permitidos valores negativos !!!"));
  const int decimais = TFormProceda::DecimaisConfigurados();
  const bool truncar = MetodoAproximacao == QLatin1String("T");
  // The row's values before the change; each branch replaces the one that was typed and keeps the
  // others.
  const double q = ItBalcao.Numero(QStringLiteral("qtde")), pr = ItBalcao.Numero(QStringLiteral("precovenda")),
               d = ItBalcao.Numero(QStringLiteral("vldesconto")), a = ItBalcao.Numero(QStringLiteral("vlacrescimo"));
  // 4. Quantity.
  if (campoNome == QLatin1String("qtde")) {
    if (grupo == GrupoTela::Caixa || grupo == GrupoTela::Balcao) {
      try {
        // The row's own number is left out of the check because its old quantity is being
        // replaced: with 10 in stock and 4 on this row, typing 9 must not be counted as 13.
        // Without a check from the screen, the quantity is accepted.
        if (!Tela.SaldoDisponivel ||
            Tela.SaldoDisponivel(ItBalcao.Texto(QStringLiteral("codigo")), ItBalcao.Recno(), v))
          ItBalcao.DefinirValor(QStringLiteral("qtde"), v);
        else if (Tela.FocarEntrada)
          Tela.FocarEntrada();
      } catch (...) {
      }
    }
    // Read back from the row and not taken from the typed value, so that after a refused quantity
    // the total still matches the one that stayed.
    const double qn = ItBalcao.Numero(QStringLiteral("qtde"));
    ItBalcao.DefinirValor(QStringLiteral("total"), TotalAposQuantidade(qn, pr, d, a, truncar, decimais));
    return;
  }
  // 5. Total.
  if (campoNome == QLatin1String("total")) {
    ItBalcao.DefinirValor(QStringLiteral("total"), v);
    // The quantity follows from the typed total: 25.00 at a price of 7.50 gives 3.333. A price of
    // 0 leaves the quantity alone and avoids the division.
    if (pr > 0) ItBalcao.DefinirValor(QStringLiteral("qtde"), RotinasNumero::Arredondar(3, v / pr));
    ItBalcao.DefinirValor(QStringLiteral("precovenda"), RotinasNumero::Arredondar(decimais, numeroItem(Estoque, "precovenda")));
    return;
  }
  // 6. Price.
  if (campoNome == QLatin1String("precovenda")) {
    // Without a product in Estoque the minimum reads 0, which no value getting this far is below,
    // as negatives were refused above.
    if (v < numeroItem(Estoque, "precominimo")) {
      const bool balcao = grupo == GrupoTela::Balcao;
      recusar(balcao ? QStringLiteral(", Valor não pode ser menor que o Mínimo definido no cadastro do Produto !!")
                     : QStringLiteral(", Valor não pode ser menor que o mínimo definido no cadastro do Produto !!"));
      if (Tela.FocarEntrada) Tela.FocarEntrada();
      return;
    }
    ItBalcao.DefinirValor(QStringLiteral("total"), TotalAposPreco(q, v, d, a, truncar, decimais));
  }
  // 7. The discount limit against the catalogue price.
  if (DescontoMaximo > 0) {
    const QString empresaItem = ItBalcao.Texto(QStringLiteral("empresa"));
    // Stays 0 when the product is not found or the read fails, and the limit is then not applied.
    double c = 0;
    try {
      TConsulta e(&p.VarnelRede);
      e.SetSQL(QStringLiteral("select precovenda from estoque where codigo=:c and empresa=:e limit 0,1"));
      e.ParamByName(QStringLiteral("c")) = ItBalcao.Texto(QStringLiteral("codigo"));
      e.ParamByName(QStringLiteral("e")) = empresaItem.isEmpty() ? p.EmpresaPadrao.Text : empresaItem;
      e.Open();
      if (!e.Eof()) c = e.Fields(0).AsFloat();
    } catch (const ErroBanco& e) {
      p.RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
    }
    // With a limit of 10 and a catalogue price of 20.00, typing 17.00 is a 15 percent discount and
    // is refused, while 18.00 is exactly 10 and passes. A price above the catalogue gives a
    // negative discount and passes too.
    if (c > 0 && (c - v) * 100 / c > DescontoMaximo) {
      if (grupo == GrupoTela::Caixa || grupo == GrupoTela::Balcao)
        MostrarMensagem(apelido() + QStringLiteral(", não é possível dar um desconto acima do Permitido !!!"),
                        QStringLiteral("Alerta"), QStringLiteral("ERRO"));
      return;
    }
  }
  // Quantity and total have returned before this point; what arrives here is a price that passed
  // the checks, or another column.
  ItBalcao.DefinirValor(campoNome, v);
}

// Works from the rows in the table, so it must be called before they are deleted. With `recno` 0
// it covers every marked row, otherwise the one given, and only if it carries the mark.
void TCaixaDb::DevolverReferencias(qint64 recno) {
  TFormProceda& p = m_proceda;
  try {
    TConsulta itens(&p.VarnelLocal);
    itens.SetSQL(QStringLiteral("select codigo,empresa,codigofornecedor from itbalcao where checado=:m") +
                 (recno ? QStringLiteral(" and recno=:r") : QString()));
    itens.ParamByName(QStringLiteral("m")) = QString::fromLatin1(MarcaReferencia);
    // Bound under the same condition that added `:r` to the statement.
    if (recno) itens.ParamByName(QStringLiteral("r")) = recno;
    itens.Open();
    for (; !itens.Eof(); itens.Next()) {
      const QString empresa = itens.Fields(1).AsString().isEmpty() ? p.EmpresaPadrao.Text : itens.Fields(1).AsString();
      TConsulta produto(&p.VarnelRede);
      produto.SetSQL(QStringLiteral("select recno from estoque where codigo=:c and empresa=:e limit 0,1"));
      produto.ParamByName(QStringLiteral("c")) = itens.Fields(0).AsString();
      produto.ParamByName(QStringLiteral("e")) = empresa;
      produto.Open();
      // A reference hangs on the product's record number, so a product no longer in the stock
      // table is skipped and the next rows go on.
      if (produto.Eof()) continue;
      // For marked rows, `codigofornecedor` holds the one-time barcode that was read; inserting it
      // again makes it available for another sale.
      ExecutaSql(QStringLiteral("insert into estoquereferencia (id_estoque,codigobarra) values (") +
                     TextoSql(produto.Fields(0).AsString()) + QLatin1Char(',') +
                     TextoSql(itens.Fields(2).AsString()) + QLatin1Char(')'),
                 &p.VarnelRede, false, true);
    }
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("Executa Sql Rede"), e.Mensagem);
  }
}
