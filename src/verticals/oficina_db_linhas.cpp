// The rules of the item lines of a service order or quote (`OsDetalhe`):
// what a typed code, supplier code or serial, description, quantity,
// amount, seller or service time makes of the line, the checks before a
// line is saved, and the save and removal with the stock, serial and
// document total they move.
#include "verticals/oficina_db.h"

#include "shared/dados/configuracao.h"
#include "shared/escrita_rede.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "stock/dados/consulta_dados.h"
#include "stock/dados/entrada_item_dados.h"
#include "stock/dados/itens_dados.h"
#include "stock/dados/rotinas_movimento.h"
#include "stock/produto_venda.h"
#include "stock/regras/itens_movimento.h"
#include "stock/regras/linha_movimento.h"
#include "verticals/dados/importacao_abcfarma_dados.h"
#include "verticals/dados/oficina_dados.h"
#include "verticals/regras/cabecalho_os.h"
#include "verticals/regras/linha_os.h"

namespace {

// The line stored holds that product and unit: its stock moves by the
// quantity stored (another product's is left as the screen had it).
bool mesmoProduto(const TEscritaOficina::TLinhaGuardada& guardada, const QString& codigo, const QString& unidade) {
  // Both sides are trimmed, so padding in a stored column does not make the same product look
  // different; upper and lower case still count.
  return guardada.Codigo.trimmed() == codigo.trimmed() && guardada.Unidade.trimmed() == unidade.trimmed();
}

using AtalhosHub::hub;
using N = RotinasNumero;

// These two texts are compared with the product's `tipoproduto`, accent and case included, and
// their first letters, "S" and "P", are what a line keeps in `converte`.
const QString kLinhaServico = QStringLiteral("Serviço");
const QString kLinhaProduto = QStringLiteral("Produto");

// The working date is the one the hub displays. A text that is no date, or one of the year 1900 or
// earlier, gives way to the computer's date, so 30/12/1899 is not stamped on a stock row.
QDate linhaHoje() {
  const QDate d = RotinasData::TextoParaData(hub().DataDisplay.Text);
  return d.isValid() && d.year() > 1900 ? d : QDate::currentDate();
}

// The letter kept in the line's `converte`: "Serviço" gives "S", "Produto" gives "P", and an empty
// type gives an empty text.
QString linhaPrimeiraLetra(const QString& tipoProduto) { return tipoProduto.left(1); }

// For reads a rule can do without: the failure goes to the log under "Oficina", the user sees no
// message from here, and the caller goes on with what it has.
void linhaRegistrarFalha(const ErroBanco& e) { hub().RegistraLog(QStringLiteral("Oficina"), e.Mensagem); }

}  // namespace

// Binds the line dataset to this class. A text rule receives what was typed and stores the result
// itself through `atribuir`, so a rule that returns early leaves the field as it was; a check then
// accepts or refuses a value assigned. One assignment can therefore set off further rules, such as
// the description's check filling in the price.
void TOficinaDb::instalarRegrasLinhas() {
  const auto verificar = [this](const QString& campo, std::function<bool()> regra) {
    // The key is made here from the table name, so `OsDetalhe.Tabela` has to be set before the
    // rules are installed. While the key stands in `m_semVerificacao` the check passes without
    // running, which lets one rule write a field without starting that field's own rule.
    const QString chave = OsDetalhe.Tabela + QLatin1Char('.') + campo;
    OsDetalhe.Verificacao[campo] = [this, chave, regra] { return m_semVerificacao.contains(chave) || regra(); };
  };
  // Wraps a member function as the rule of a field, so the list below reads as field and handler.
  const auto texto = [this](const char* campo, void (TOficinaDb::*regra)(const QString&)) {
    OsDetalhe.RegraTexto[QString::fromLatin1(campo)] = [this, regra](const QString& t) { (this->*regra)(t); };
  };
  OsDetalhe.AntesInserir = [this] { return AntesIncluir(); };
  OsDetalhe.DepoisInserir = [this] { OsDetalheAfterInsert(); };
  OsDetalhe.AntesEditar = [this] { return OsDetalheBeforeEdit(); };
  OsDetalhe.DepoisEditar = [this] { OsDetalheAfterEdit(); };
  texto("codigo", &TOficinaDb::OsDetalheCodigoSetText);
  texto("codigofornecedor", &TOficinaDb::OsDetalheCodigoFornecedorSetText);
  texto("descricao", &TOficinaDb::OsDetalheDescricaoSetText);
  texto("qtde", &TOficinaDb::OsDetalheQtdeSetText);
  texto("desconto", &TOficinaDb::OsDetalheDescontoSetText);
  texto("acrescimo", &TOficinaDb::OsDetalheAcrescimoSetText);
  texto("vldesconto", &TOficinaDb::OsDetalheVLDESCONTOSetText);
  texto("precovenda", &TOficinaDb::TotalProduto);
  texto("unidade", &TOficinaDb::OsDetalheUnidadeSetText);
  // The record number and the total cannot be typed: their rule only shows a message. The total
  // still changes through `atribuir`, which the amount rules use.
  texto("recno", &TOficinaDb::ReadOnly);
  texto("total", &TOficinaDb::ReadOnly);
  texto("vendedor", &TOficinaDb::OsDetalheVendedorSetText);
  texto("vlcomissao", &TOficinaDb::OsDetalheVlComissaoSetText);
  // The two service times share one handler, which needs the field's name to know where to store
  // the value, so they do not fit the `texto` helper.
  OsDetalhe.RegraTexto[QStringLiteral("inicioservico")] = [this](const QString& t) {
    DataHoraValida(QStringLiteral("inicioservico"), t);
  };
  OsDetalhe.RegraTexto[QStringLiteral("terminoservico")] = [this](const QString& t) {
    DataHoraValida(QStringLiteral("terminoservico"), t);
  };
  // Own code and supplier code share one check; the flag tells them apart, since the question
  // about a code already entered is asked for the own code alone.
  verificar(QStringLiteral("codigo"), [this] { return OsDetalheCodigoValidate(true); });
  verificar(QStringLiteral("codigofornecedor"), [this] { return OsDetalheCodigoValidate(false); });
  verificar(QStringLiteral("descricao"), [this] { return OsDetalheDescricaoValidate(); });
  // The percentage is read from the row when the check runs, so the check judges the value just
  // assigned and not the text typed.
  verificar(QStringLiteral("desconto"),
            [this] { return OsDetalheDESCONTOValidate(OsDetalhe.Numero(QStringLiteral("desconto"))); });
  verificar(QStringLiteral("vendedor"), [this] { return OsDetalheVendedorValidate(); });
  verificar(QStringLiteral("comissao"), [this] { return OsDetalheComissaoValidate(); });
  verificar(QStringLiteral("inicioservico"), [this] { return servicoValidate(true); });
  verificar(QStringLiteral("terminoservico"), [this] { return servicoValidate(false); });
}

// --- lifecycle ----------------------------------------------------------------------

bool TOficinaDb::AntesIncluir() {
  if (!bloqueadoPorPagamentos()) return true;
  avisarPagamentos();
  return false;
}

// Prepares a fresh line. The product read for the line before is forgotten, so the first lookup on
// this one goes to the database.
void TOficinaDb::OsDetalheAfterInsert() {
  m_produtoLidoNaLinha = false;
  // A filled conclusion time is what marks the service as concluded. The row exists already at
  // this step, so refusing means cancelling it; without the return the header's columns would be
  // written to a row that is gone.
  const bool concluida = !Os.Texto(QStringLiteral("conclusaoservico")).isEmpty();
  if (concluida && !ServicoAlterarComPag) {
    OsDetalhe.Cancelar();
    MostrarMensagem(usuario() + QStringLiteral(" não é possível alterar uma Ordem de Serviço que já tenha sido "
                                               "preenchida a Data/Hora da conclusão dos serviços."),
                    kAtencao, QStringLiteral("ERRO"), 0, CorMensagem::Vermelho);
    Form.FocarGrade();
    return;
  }
  Form.SelecionarColuna(QStringLiteral("codigo"));
  // These columns tie the line to its document and are copied from the header with their checks
  // off. Later rules read company, number and type from the line itself, so they must be there
  // before a code is typed.
  for (const char* campo : {"maquina", "empresa", "data", "numero", "tipo"})
    atribuir(OsDetalhe, QString::fromLatin1(campo), Os.Campo(QString::fromLatin1(campo)), false);
}

// Refuses an edit before it starts, in this order: the fiscal edition allows none, then the right
// for the line's own type (order or quote), then payments on the document. Conclusion of the
// service is checked in `OsDetalheAfterEdit`.
bool TOficinaDb::OsDetalheBeforeEdit() {
  if (hub().VersaoEspecial.Text == QStringLiteral("PAF"))
    return recusarNaGrade(usuario() + QStringLiteral(", a logística do PAF-ECF inviabiliza alteração de ítem, proceda "
                                                     "uma nova inclusão ou exclusão !!!"));
  const QString tipo = OsDetalhe.Texto(QStringLiteral("tipo"));
  if ((tipo == RegrasOs::kTipoOrdemServico && !OficinaOrdemServicoAlterar) ||
      (tipo == RegrasOs::kTipoOrcamento && !OficinaOrcamentoAlterar))
    return recusarNaGrade(usuario() + QStringLiteral(" você não tem direito a alterar esse lançamento"));
  if (bloqueadoPorPagamentos()) {
    avisarPagamentos();
    Form.FocarGrade();
    return false;
  }
  return true;
}

// Runs with the row already in edit. On a concluded service without the right to change it the
// edit is cancelled and `QtdeAntesEdicao` keeps its former value.
void TOficinaDb::OsDetalheAfterEdit() {
  m_produtoLidoNaLinha = false;
  if (!Os.Texto(QStringLiteral("conclusaoservico")).isEmpty() && !ServicoAlterarComPag) {
    OsDetalhe.Cancelar();
    MostrarMensagem(usuario() + QStringLiteral(" não é possível alterar uma Ordem de Serviço que já tenha sido "
                                               "preenchida a Data/Hora da conclusão dos serviços. "),
                    kAtencao, QStringLiteral("ERRO"), 0, CorMensagem::Vermelho);
    Form.FocarGrade();
    return;
  }
  // Taken before anything is typed: `GravarLinha` needs the quantity the line had in order to move
  // only the difference in stock. Read any later, it could already hold the new quantity.
  QtdeAntesEdicao = OsDetalhe.Numero(QStringLiteral("qtde"));
}

// The last gate before the write, called by `GravarLinha`. Checks run first and derived values
// (hours as quantity, total, commission) are set at the end. A failed check leaves the row in edit
// for correction, while a missing right cancels it.
bool TOficinaDb::OsDetalheBeforePost() {
  const QString u = usuario();
  const QString tipoDocumento = Os.Texto(QStringLiteral("tipo"));
  // The two types differ: on an order the right is needed only to change a saved line, so a new
  // one passes, but on a quote a new line needs it too.
  if ((tipoDocumento == RegrasOs::kTipoOrdemServico && !OsDetalhe.Novo() && !OficinaOrdemServicoAlterar) ||
      (tipoDocumento == RegrasOs::kTipoOrcamento && !OficinaOrcamentoAlterar)) {
    OsDetalhe.Cancelar();
    MostrarMensagem(u + QStringLiteral(", você não tem autorização para alterar este registro, fale com seu Supervisor "
                                       "!!!"),
                    QStringLiteral("Operação Incorreta"), QStringLiteral("ERRO"), 0, CorMensagem::Vermelho);
    Form.FocarGrade();
    return false;
  }
  // Company and date are copied from the header again, because the header may have changed since
  // the line was inserted.
  atribuir(OsDetalhe, QStringLiteral("empresa"), Os.Campo(QStringLiteral("empresa")), false);
  atribuir(OsDetalhe, QStringLiteral("data"), Os.Campo(QStringLiteral("data")), false);
  const QString empresa = Os.Texto(QStringLiteral("empresa"));
  const QString codigo = OsDetalhe.Texto(QStringLiteral("codigo")).trimmed();
  const QString descricao = OsDetalhe.Texto(QStringLiteral("descricao"));
  const double qtde = OsDetalhe.Numero(QStringLiteral("qtde"));
  // A database failure during these checks becomes a refusal in the grid, so a line that could not
  // be checked is not saved.
  try {
    TOficinaDados dados(hub().VarnelRede);
    if (codigo.isEmpty())
      return recusarNaGrade(QStringLiteral("código do produto / serviço não pode ficar em branco !!!"),
                            QStringLiteral("codigo"));
    // Usually answered from `Estoque` without a query, since typing the code has read the product.
    // It leaves `Estoque` on the code's product, which the description test below relies on.
    if (!produtoDaLinha(codigo, empresa))
      return recusarNaGrade(QStringLiteral("Código do Produto / Serviço não Existe !!!"), QStringLiteral("codigo"));
    if (descricao.trimmed().isEmpty())
      return recusarNaGrade(QStringLiteral("Descrição do Produto / Serviço não pode Ficar em Branco !!!"),
                            QStringLiteral("descricao"));
    // The code's product carries the description (the usual line) or another
    // product of the company is looked for by it.
    TConsulta produto(&hub().VarnelRede);
    // With the description and company of the product already at hand no query is needed.
    // Otherwise the search opens a local dataset, so that `Estoque` stays on the product of the
    // code.
    const bool descricaoDoProduto = estoqueTexto(QStringLiteral("descricao")) == descricao &&
                                    estoqueTexto(QStringLiteral("empresa")) == OsDetalhe.Texto(QStringLiteral("empresa"));
    if (!descricaoDoProduto &&
        !dados.AbrirProduto(produto, QStringLiteral("descricao"), descricao, OsDetalhe.Texto(QStringLiteral("empresa"))))
      return recusarNaGrade(QStringLiteral("Descrição de Produto [") + descricao + QLatin1Char(' ') + empresa +
                                QStringLiteral("] não Existe !!!"),
                            QStringLiteral("descricao"));
    if (qtde < 0)
      return recusarNaGrade(QStringLiteral("Quantidade do Produto / Serviço tem que ser Maior ou Igual a 0 !!!"),
                            QStringLiteral("qtde"));
    // Zero is accepted once the user confirms it. Filling in a product sets the quantity to 0, so
    // a line whose quantity was not typed stops here; answering no puts the cursor on that column.
    if (qtde == 0 && !perguntar(QStringLiteral("Quantidade do Produto / Serviço está igual a Zero isto está correto ?"))) {
      Form.SelecionarColuna(QStringLiteral("qtde"));
      Form.FocarGrade();
      return false;
    }
    // Serials are enforced on orders and only when the configuration asks for them; a quote passes
    // without one.
    if (ObrigatorioLancarSerial && tipoDocumento == RegrasOs::kTipoOrdemServico) {
      const QString serial = OsDetalhe.Texto(QStringLiteral("codigofornecedor")).trimmed();
      // A serial given must be available and stands for a single unit, so a quantity of 2 is
      // refused. With none given, the line passes only if the product is not one kept by serial.
      if (!serial.isEmpty()) {
        if (!dados.SerialDisponivel(empresa, codigo, serial))
          return recusarNaGrade(u + QStringLiteral(", esse número de série não está disponivel !!!"),
                                QStringLiteral("codigofornecedor"), QStringLiteral("Atenção !!!"));
        if (qtde != 1)
          return recusarNaGrade(u + QStringLiteral(", a quantidade de saída para utilização de Número de Série só pode "
                                                   "ser = 1 !!!"),
                                QStringLiteral("qtde"));
      } else if (dados.ProdutoComSerial(OsDetalhe.Texto(QStringLiteral("empresa")), codigo)) {
        return recusarNaGrade(u + QStringLiteral(", esse código deve ter o número do serial informado no campo Cód Forn "
                                                 "!!!"),
                              QStringLiteral("codigofornecedor"));
      }
    }
    // The seller is looked up only when the grid shows that column; with the column hidden the
    // user could not correct a name refused here.
    const QString vendedor = OsDetalhe.Texto(QStringLiteral("vendedor"));
    if (Form.VendedorVisivel() && !vendedor.trimmed().isEmpty() &&
        !TEntradaItemDados(hub().VarnelRede).Vendedor(vendedor))
      return recusarNaGrade(u + QStringLiteral(", funcionário não cadastrado !!!"), QStringLiteral("vendedor"));
  } catch (const ErroBanco& e) {
    return recusarNaGrade(e.Mensagem);
  }
  if (ServicoFuncionarioExige && OsDetalhe.Texto(QStringLiteral("vendedor")).trimmed().isEmpty())
    return recusarNaGrade(u + QStringLiteral(", funcionário comissionado não pode ficar em branco, você pode definir na "
                                             "configuração se este campo deve ser obrigatório."),
                          QStringLiteral("vendedor"));
  // The service times replace the typed quantity when `QtdeDasHoras` can give one; without a
  // result the typed quantity stays. The total has to follow in the same step, as it was worked
  // out from the old quantity.
  if (CalculeQtde) {
    const QDateTime inicio = OsDetalhe.Campo(QStringLiteral("inicioservico")).toDateTime();
    const QDateTime termino = OsDetalhe.Campo(QStringLiteral("terminoservico")).toDateTime();
    if (const std::optional<double> horas = RegrasOs::QtdeDasHoras(inicio, termino)) {
      atribuir(OsDetalhe, QStringLiteral("qtde"), *horas, false);
      atribuir(OsDetalhe, QStringLiteral("total"),
               RegrasOs::TotalDaLinha(OsDetalhe.Numero(QStringLiteral("precovenda")), *horas,
                                      OsDetalhe.Numero(QStringLiteral("desconto")),
                                      OsDetalhe.Numero(QStringLiteral("acrescimo"))),
               false);
    }
  }
  // The commission is worked out last because the total may just have changed with the hours. A
  // line without seller keeps its commission fields untouched.
  if (!OsDetalhe.Texto(QStringLiteral("vendedor")).trimmed().isEmpty())
    atribuir(OsDetalhe, QStringLiteral("vlcomissao"),
             RegrasOs::ValorDaComissao(OsDetalhe.Numero(QStringLiteral("total")),
                                       OsDetalhe.Numero(QStringLiteral("comissao"))),
             false);
  return true;
}

// Puts `Estoque` on the product and avoids a second read while one line is typed. The flag alone
// is not enough: other rules open `Estoque` by description or supplier code, so code and company
// must match as well.
bool TOficinaDb::produtoDaLinha(const QString& codigo, const QString& empresa) {
  if (m_produtoLidoNaLinha && estoqueTexto(QStringLiteral("codigo")) == codigo &&
      estoqueTexto(QStringLiteral("empresa")) == empresa && !codigo.isEmpty())
    return true;
  const bool achou = TOficinaDados(hub().VarnelRede).AbrirProduto(Estoque, QStringLiteral("codigo"), codigo, empresa);
  // Set after the read even when nothing was found. That is harmless, since a later call still
  // compares code and company before trusting the dataset; if the read throws, the flag stays as
  // it was.
  m_produtoLidoNaLinha = true;
  return achou;
}

// A copy of what the stock movement needs, independent of the dataset's later changes. `Antes`
// stays 0 here and is for the caller to fill. The serial is trimmed because an empty one means no
// serial is moved.
TOficinaDb::LinhaEstoqueOs TOficinaDb::linhaAtual() const {
  LinhaEstoqueOs l;
  l.Empresa = OsDetalhe.Texto(QStringLiteral("empresa"));
  l.Numero = OsDetalhe.Texto(QStringLiteral("numero"));
  l.Tipo = OsDetalhe.Texto(QStringLiteral("tipo"));
  l.Codigo = OsDetalhe.Texto(QStringLiteral("codigo"));
  l.Unidade = OsDetalhe.Texto(QStringLiteral("unidade"));
  l.CodigoFornecedor = OsDetalhe.Texto(QStringLiteral("codigofornecedor")).trimmed();
  l.Qtde = OsDetalhe.Numero(QStringLiteral("qtde"));
  return l;
}

// Used by the removal, which moves the balance by a difference and so reads the product without
// holding its row. A number that moves no stock returns before the query.
void TOficinaDb::moverEstoque(TRotinasMovimento& rotinas, const LinhaEstoqueOs& l, bool estorno) {
  if (!RegrasOs::NumeroMoveEstoque(l.Numero)) return;
  const std::optional<TProdutoLinhaOs> produto = TEscritaOficina(rotinas).ProdutoDaLinha(l.Codigo, l.Empresa, false);
  moverEstoque(rotinas, l, estorno, produto ? &*produto : nullptr);
}

// Decided before the product is read, because that read is what takes the row's lock. It must
// agree with the branch in `moverEstoque` that sets the balance outright: a balance written there
// from an unlocked read could undo another station's sale.
bool TOficinaDb::FixaSaldo(const LinhaEstoqueOs& l) {
  return RegrasOs::NumeroMoveEstoque(l.Numero) && DirecaoEstoque(RegrasOs::LegendaDoTipo(l.Tipo)) < 0;
}

// Moves balance and serial inside the caller's write. A posted outgoing line sets the balance
// outright; other postings and all reversals move it by a difference.
void TOficinaDb::moverEstoque(TRotinasMovimento& rotinas, const LinhaEstoqueOs& l, bool estorno,
                              const TProdutoLinhaOs* produto) {
  // Without a registered product nothing moves, the serial included.
  if (!RegrasOs::NumeroMoveEstoque(l.Numero) || !produto) return;
  // The item commands are passed back to `rotinas`, so they run in this same write with their
  // fiscal stamp and are undone together with it.
  TItensDados itens(rotinas.Conexao(), [&rotinas](const QString& sql, const TCarimboFiscal& carimbo) {
    return rotinas.Executar(sql, {}, carimbo);
  });
  // Types that move no stock skip the balance but still reach the serial step below.
  if (RegrasOs::TipoMoveEstoque(produto->TipoProduto)) {
    LinhaEstoque linha;
    linha.Legenda = RegrasOs::LegendaDoTipo(l.Tipo);
    linha.Qtde = l.Qtde;
    linha.QtdeAnterior = l.Antes;
    linha.UnidadeLinha = l.Unidade;
    linha.UnidadeProduto = produto->Unidade;
    // The factor of the line's own unit.
    linha.Relacao = itens.Relacao(l.Unidade);
    if (!estorno && DirecaoEstoque(linha.Legenda) < 0) {
      // A posted line of an order: the balance less what the line takes out
      // since its last post, the result truncated, read (FixaSaldo) and
      // written under the row's lock.
      if (!linha.Relacao) throw LinhaRecusada{};
      // The factor counts only when line and product use different units. A line in CX of a
      // product kept in UND, with a factor of 12, uses 12; a line in UND uses 1.0. The unit must
      // be registered in both cases, as the test above comes first.
      const double relacao = linha.UnidadeLinha != linha.UnidadeProduto ? *linha.Relacao : 1.0;
      // Writes the finished balance instead of adding to it, so `Saldo` must be the value read
      // under the lock in this same write.
      rotinas.Executar(QStringLiteral("update estoque set saldo=:s,atualizado=:h where recno=:r"),
                       {{QStringLiteral("s"), RegrasOs::SaldoAposLinha(produto->Saldo, relacao, l.Qtde, l.Antes)},
                        {QStringLiteral("h"), linhaHoje()},
                        {QStringLiteral("r"), produto->Recno}},
                       TCarimboFiscal::Registros(QStringLiteral("estoque"), {produto->Recno}));
    } else {
      // The reversal works from the quantity the line holds, the posting from the change since
      // `Antes`. Both give a signed difference that `MoverSaldo` applies.
      const MovimentoEstoque m = estorno ? EstornoDaLinha(linha) : MovimentoDaLinha(linha);
      // Throwing, not returning, is what makes the surrounding write undo everything done so far;
      // the caller turns it into the message about the unit. Any result other than `Move` leaves
      // the balance alone.
      if (m.Resultado == ResultadoEstoque::UnidadeNaoCadastrada) throw LinhaRecusada{};
      if (m.Resultado == ResultadoEstoque::Move) {
        rotinas.MoverSaldo(produto->Recno, m.Delta);
        // The product's update date is stamped by a posting and left alone by a removal.
        if (!estorno)
          rotinas.Executar(QStringLiteral("update estoque set atualizado=:h where recno=:r"),
                           {{QStringLiteral("h"), linhaHoje()}, {QStringLiteral("r"), produto->Recno}},
                           TCarimboFiscal::Registros(QStringLiteral("estoque"), {produto->Recno}));
      }
    }
  }
  // The serial of the line leaves the stock of serials, and comes back with
  // the line's removal.
  if (l.CodigoFornecedor.isEmpty()) return;
  // Returning a serial needs the product code as well, to enter it again under its product; taking
  // it out needs just company and serial.
  if (estorno)
    itens.DevolverSerie(l.Empresa, l.Codigo, l.CodigoFornecedor);
  else
    itens.ExcluirSerie(l.Empresa, l.CodigoFornecedor);
}

// Checks the line, writes it with everything that depends on it as one unit, then refreshes the
// screen. The edit is cancelled only after the write has succeeded, so on a failure the typed
// values are still there for another try.
bool TOficinaDb::GravarLinha() {
  if (!OsDetalhe.Editando()) return false;
  if (!OsDetalheBeforePost()) return false;
  // Taken after `OsDetalheBeforePost`, which may have changed the quantity from the service times;
  // taken earlier, the stock would move by the old one.
  LinhaEstoqueOs linha = linhaAtual();
  // A new line has taken nothing out yet, so its whole quantity moves; an edited one starts from
  // the quantity noted when the edit began.
  linha.Antes = OsDetalhe.Novo() ? 0 : QtdeAntesEdicao;
  const QString empresa = Os.Texto(QStringLiteral("empresa")), numero = Os.Texto(QStringLiteral("numero"));
  // The number read stays fixed while `recno` receives the one written. If the write is repeated,
  // a new line is therefore still treated as new and not as an update of a row that was undone.
  const qint64 recnoLido = OsDetalhe.Recno();
  qint64 recno = recnoLido;
  // The line as the write stored it: what it adds to the total, its PIS and
  // COFINS, and the row the screen shows.
  TConsulta gravada;
  try {
    RepetirEscrita([&](EscritaRede& escrita) {
      TRotinasMovimento rotinas(escrita, linhaHoje(), hub().NumeroCaixa.Text);
      TEscritaOficina w(rotinas);
      // The order's total moves by what this line changes in it, and its
      // stock by the quantity stored (another station may have changed it
      // since this screen read the line).
      LinhaEstoqueOs movida = linha;
      // A new line has no stored version, so it had no share in the total and `antes` is 0.
      const auto guardada = recnoLido > 0 ? w.LinhaGuardada(recnoLido) : std::nullopt;
      const double antes = guardada ? guardada->Parcela : 0;
      // Example in one unit: the screen read 2, another station has stored 5, and this save says
      // 6. `Antes` becomes 5 and 1 more leaves the stock; the screen's 2 would take out 4. With
      // another product or unit stored, that quantity would not compare, so the screen's stays.
      if (guardada && mesmoProduto(*guardada, linha.Codigo, linha.Unidade)) movida.Antes = guardada->Qtde;
      // The row is saved first and read back, because its share of the total and its taxes are
      // worked out from the values as stored and not from those on the screen.
      recno = w.Gravar(QStringLiteral("osdet"), recnoLido, camposDaLinha(OsDetalhe));
      gravada = w.Linha(recno);
      // Its product read once, by the line's stored company and code: its
      // stock, its share of the total and its taxes.
      const std::optional<TProdutoLinhaOs> produto =
          gravada.IsEmpty() ? std::nullopt
                            : w.ProdutoDaLinha(LerTexto(gravada, QStringLiteral("codigo")),
                                               LerTexto(gravada, QStringLiteral("empresa")), FixaSaldo(linha));
      // Receives the product read just above with the lock that `FixaSaldo` asked for. Calling the
      // overload without product here would read it again unlocked.
      moverEstoque(rotinas, movida, false, produto ? &*produto : nullptr);
      // The total moves by the difference alone: a line that added 100 and now adds 130 raises it
      // by 30, and a new line raises it by its whole share.
      totalizarLinha(w, empresa, numero, TEscritaOficina::ParcelaDaLinha(gravada, produto) - antes);
      // Without a product there are no tax codes to apply. The line stays saved and the total has
      // moved already.
      if (!produto) return;
      const QStringList pisCofins = ComandosPisCofinsItem(
          recno, RegrasOs::kTipoOrdemServico,
          TValoresLinhaPisCofins{LerTexto(gravada, QStringLiteral("piscst")), LerNumero(gravada, QStringLiteral("qtde")),
                                 LerNumero(gravada, QStringLiteral("precovenda")),
                                 LerNumero(gravada, QStringLiteral("total"))},
          TSituacoesPisCofins{produto->PisCst, produto->CofCst});
      // These commands change the line just saved, which is why it is read again below; otherwise
      // the grid would show it without its taxes.
      for (const QString& comando : pisCofins) ExecutaSql(comando);
      if (!pisCofins.isEmpty()) gravada = w.Linha(recno);
    });
  } catch (const ErroBanco& e) {
    return recusarNaGrade(usuario() + QStringLiteral(", não foi possível gravar o ítem, nada foi alterado: ") +
                          e.Mensagem);
  } catch (const LinhaRecusada&) {
    // Raised by `moverEstoque` when the unit has no factor. The write is undone as a whole, so
    // neither line, stock nor total has changed.
    return recusarNaGrade(usuario() + QStringLiteral(" unidade não cadastrada !!!"));
  }
  // From here on the write has succeeded. The edit's state is cleared first, then line and header
  // leave edit, and the header is reopened to show its new total.
  QtdeAntesEdicao = 0;
  m_produtoLidoNaLinha = false;
  OsDetalhe.Cancelar();
  Os.Cancelar();
  abrirCabecalho(empresa, numero);
  try {
    // The line written, as the write read it back, takes its place among
    // the lines shown (in record-number order a new one goes last): the
    // order's other lines are not read again, nor shown again.
    const QString sql = OsDetalhe.Consulta.SQL();
    // Placing the single row works only while the lines are ordered by record number. If the user
    // sorted by another column, its place is unknown and the whole query runs again; either way
    // the cursor ends on the saved line.
    const bool junta =
        OsDetalhe.Ativo() && sql.endsWith(QLatin1String(" order by recno")) && OsDetalhe.TomarLinha(gravada);
    if (!junta) OsDetalhe.Abrir(sql);
    OsDetalhe.IrPara(recno);
  } catch (const ErroBanco& e) {
    // The line is already stored, so a failure to refresh is only logged and the method still
    // answers true; a refusal here would invite the user to enter the line twice.
    linhaRegistrarFalha(e);
  }
  return true;
}

// Removes the current line with its effects in one write. A line still in edit, or an empty grid,
// is refused without a message.
bool TOficinaDb::ExcluirLinha() {
  if (OsDetalhe.Editando() || OsDetalhe.Vazio()) return false;
  // A line already kept as removed has nothing left to give back.
  if (OsDetalhe.Texto(QStringLiteral("tipo")) == RegrasOs::kTipoRemovido) return false;
  const bool paf = hub().VersaoEspecial.Text == QStringLiteral("PAF");
  const QString empresa = Os.Texto(QStringLiteral("empresa")), numero = Os.Texto(QStringLiteral("numero"));
  try {
    RepetirEscrita([&](EscritaRede& escrita) {
      TRotinasMovimento rotinas(escrita, linhaHoje(), hub().NumeroCaixa.Text);
      TEscritaOficina w(rotinas);
      const qint64 recno = OsDetalhe.Recno();
      // The stored line is read inside the write because the screen may be behind. If the row no
      // longer exists its share counts as 0 and the total does not move.
      const auto guardada = w.LinhaGuardada(recno);
      const double antes = guardada ? guardada->Parcela : 0;
      // What the line holds now goes back to the stock; nothing when another
      // station deleted it or kept it as removed meanwhile (it gave it back).
      LinhaEstoqueOs devolvida = linhaAtual();
      // Example: the screen shows 2 but the line stored has 3. The 3 that left the stock go back,
      // not 2.
      if (guardada && mesmoProduto(*guardada, devolvida.Codigo, devolvida.Unidade)) devolvida.Qtde = guardada->Qtde;
      // Removed as the server tells it in the line's share: without case.
      if (guardada && guardada->Tipo.trimmed().compare(RegrasOs::kTipoRemovido, Qt::CaseInsensitive) != 0)
        moverEstoque(rotinas, devolvida, true);
      // The fiscal edition keeps the row and marks it as removed; elsewhere it is deleted.
      if (paf)
        w.MarcarRemovida(recno);
      else
        w.Excluir(QStringLiteral("osdet"), recno);
      // Removed or kept as removed, the line adds nothing now.
      totalizarLinha(w, empresa, numero, -antes);
    });
  } catch (const ErroBanco& e) {
    return recusarNaGrade(usuario() + QStringLiteral(", não foi possível excluir o ítem, nada foi alterado: ") +
                          e.Mensagem);
  } catch (const LinhaRecusada&) {
    return recusarNaGrade(usuario() + QStringLiteral(" unidade não cadastrada !!!"));
  }
  // The header is reopened for the new total and the lines are read again. An empty document sends
  // the focus back to its number.
  Os.Cancelar();
  abrirCabecalho(empresa, numero);
  OsDetalhe.Atualizar();
  if (OsDetalhe.Vazio()) Form.Focar(QStringLiteral("EdNumero"));
  return true;
}

// Stores the total anew with the header's present discount and surcharge, where saving or removing
// a line moves it by a difference. It also serves after a kit was expanded, when several lines
// have changed at once. The amounts go as texts because `TotalizaOrdemServico` takes them in the
// local number format.
void TOficinaDb::OsDetalheAfterDelete() {
  TotalizaOrdemServico(Os.Texto(QStringLiteral("empresa")), Os.Texto(QStringLiteral("numero")),
                       N::TextoGeral(Os.Numero(QStringLiteral("descontototal"))),
                       N::TextoGeral(Os.Numero(QStringLiteral("acrescimototal"))));
  OsDetalhe.Atualizar();
  if (OsDetalhe.Vazio()) Form.Focar(QStringLiteral("EdNumero"));
}

// --- amounts ----------------------------------------------------------------------------

namespace {
// A snapshot of the line's amounts for the calculation rules, which return a new set without
// touching the row. The callers below then store only the fields that changed.
RegrasOs::ValoresLinha valoresDa(const TRegistroEditavel& r) {
  RegrasOs::ValoresLinha l;
  l.Preco = r.Numero(QStringLiteral("precovenda"));
  l.Qtde = r.Numero(QStringLiteral("qtde"));
  l.Desconto = r.Numero(QStringLiteral("desconto"));
  l.Acrescimo = r.Numero(QStringLiteral("acrescimo"));
  l.VlDesconto = r.Numero(QStringLiteral("vldesconto"));
  l.Total = r.Numero(QStringLiteral("total"));
  return l;
}

// A cleared field counts as 0, so deleting the text removes the discount or surcharge.
double linhaValorDigitado(const QString& texto) {
  return texto.trimmed().isEmpty() ? 0 : RegrasLinha::LerQuantidade(texto);
}
}  // namespace

// Turns a typed percentage into the line's discount, its amount and the new total, all worked out
// before the first field is written.
void TOficinaDb::OsDetalheDescontoSetText(const QString& texto) {
  const double d = linhaValorDigitado(texto);
  // A percentage outside the accepted range is dropped without a message and the line keeps its
  // values.
  if (!RegrasOs::PercentualAceito(d)) return;
  const RegrasOs::ValoresLinha r = RegrasOs::ComDesconto(valoresDa(OsDetalhe), d);
  // The percentage first: refused, the amounts stay as they were.
  if (!atribuir(OsDetalhe, QStringLiteral("desconto"), r.Desconto)) return;
  atribuir(OsDetalhe, QStringLiteral("vldesconto"), r.VlDesconto, false);
  atribuir(OsDetalhe, QStringLiteral("total"), r.Total, false);
}

// The surcharge has no limit to be released, so its three fields are stored without a check.
void TOficinaDb::OsDetalheAcrescimoSetText(const QString& texto) {
  const double a = linhaValorDigitado(texto);
  if (!RegrasOs::PercentualAceito(a)) return;
  const RegrasOs::ValoresLinha r = RegrasOs::ComAcrescimo(valoresDa(OsDetalhe), a);
  atribuir(OsDetalhe, QStringLiteral("vldesconto"), r.VlDesconto, false);
  atribuir(OsDetalhe, QStringLiteral("total"), r.Total, false);
  atribuir(OsDetalhe, QStringLiteral("acrescimo"), r.Acrescimo, false);
}

// A discount typed as an amount is turned into its percentage, so the limit of
// `OsDetalheDESCONTOValidate` holds for both ways of typing it.
void TOficinaDb::OsDetalheVLDESCONTOSetText(const QString& texto) {
  const RegrasOs::ResultadoVlDesconto r = RegrasOs::ComVlDesconto(valoresDa(OsDetalhe), linhaValorDigitado(texto));
  // The two refusals differ: this one leaves the line as it was without a message, while an amount
  // on a line without a price is explained to the user.
  if (r.Resultado == RegrasOs::DescontoEmValor::Recusado) return;
  if (r.Resultado == RegrasOs::DescontoEmValor::SemBase) {
    recusarNaGrade(usuario() + QStringLiteral(", um produto / serviço sem preço não aceita desconto em valor !!!"),
                   QStringLiteral("vldesconto"));
    return;
  }
  // The percentage is stored first and with its check on; when the release is denied, total and
  // amount are not written.
  if (!atribuir(OsDetalhe, QStringLiteral("desconto"), r.Linha.Desconto)) return;
  atribuir(OsDetalhe, QStringLiteral("total"), r.Linha.Total, false);
  atribuir(OsDetalhe, QStringLiteral("vldesconto"), r.Linha.VlDesconto, false);
}

// The rule of the sale price: the total is worked out again from the price typed, then both are
// stored.
void TOficinaDb::TotalProduto(const QString& texto) {
  const RegrasOs::ValoresLinha r = RegrasOs::ComPreco(valoresDa(OsDetalhe), N::TextoParaValor(texto));
  atribuir(OsDetalhe, QStringLiteral("total"), r.Total, false);
  atribuir(OsDetalhe, QStringLiteral("precovenda"), r.Preco, false);
}

// Only the case is changed here. Whether the unit is registered comes out on saving, when
// `moverEstoque` looks for its factor.
void TOficinaDb::OsDetalheUnidadeSetText(const QString& texto) {
  atribuir(OsDetalhe, QStringLiteral("unidade"), texto.toUpper());
}

void TOficinaDb::ReadOnly(const QString&) {
  MostrarMensagem(usuario() + QStringLiteral(" os Campos em Cinza não podem ser Alterados !!!"), kAtencao,
                  QStringLiteral("OK"), 0, CorMensagem::Vermelho);
}

// Within the configured maximum the discount passes without a word. Above it the user is told the
// limit, and the answer is whether the release was granted; the reason passed along names
// customer, document, product and percentage.
bool TOficinaDb::OsDetalheDESCONTOValidate(double percentual) {
  if (!RegrasLinha::PedeLiberacaoDesconto(DescontoMaximo, percentual)) return true;
  MostrarMensagem(usuario() + QStringLiteral(" Desconto superior ao Máximo permitido na configuração que é de (") +
                      N::TextoAgrupado(DescontoMaximo, 2, 15) +
                      QStringLiteral(" %). Será necessário entrar com a Senha do Supervisor ou desistir da Operação. "
                                     "Tecle (Enter) !!!"),
                  QStringLiteral("Liberação de Desconto !!!"), QStringLiteral("OK"), 0, CorMensagem::Amarelo);
  return liberar(QStringLiteral("Liberação de Desconto"), QStringLiteral("oficinaliberadesconto"),
                 QStringLiteral("Liberada Desconto superior ao Configurado o Cliente(a) ") +
                     Os.Texto(QStringLiteral("cliente")) + QStringLiteral(" Número:") + Os.Texto(QStringLiteral("numero")) +
                     QStringLiteral(" Produto:") + OsDetalhe.Texto(QStringLiteral("codigo")) +
                     QStringLiteral(" Desconto de ") + N::TextoGeral(percentual) + QLatin1Char('%'));
}

// Collects what the decision needs, lets `DecidirQtde` choose quantity and warnings, then works
// out the amounts again.
void TOficinaDb::OsDetalheQtdeSetText(const QString& texto) {
  RegrasOs::EntradaQtde e;
  e.Nova = RegrasLinha::LerQuantidade(texto);
  e.Atual = OsDetalhe.Numero(QStringLiteral("qtde"));
  e.EstoqueNegativo = EstoqueNegativo;
  e.Orcamento = Os.Texto(QStringLiteral("tipo")) == RegrasOs::kTipoOrcamento;
  // A negative quantity is judged without looking at the stock, so the product is not read for it.
  if (e.Nova >= 0) {
    try {
      e.Achou = produtoDaLinha(OsDetalhe.Texto(QStringLiteral("codigo")), OsDetalhe.Texto(QStringLiteral("empresa")));
    } catch (const ErroBanco& ex) {
      linhaRegistrarFalha(ex);
    }
    e.TipoProduto = estoqueTexto(QStringLiteral("tipoproduto"));
    e.Saldo = estoqueNumero(QStringLiteral("saldo"));
    e.Minimo = estoqueNumero(QStringLiteral("minimo"));
  }
  const RegrasOs::DecisaoQtde d = RegrasOs::DecidirQtde(e);
  for (const RegrasOs::AvisoOs& a : d.Avisos)
    MostrarMensagem(a.Texto, kAtencao, QStringLiteral("OK"), 0, a.Vermelho ? CorMensagem::Vermelho : CorMensagem::Amarelo);
  // The quantity stored is the one decided, which need not be the one typed.
  if (d.Grava) atribuir(OsDetalhe, QStringLiteral("qtde"), d.Qtde);
  // Reads the quantity back from the row, so when the new one was not accepted the amounts still
  // match the quantity that remained.
  const RegrasOs::ValoresLinha r = RegrasOs::ComQtde(valoresDa(OsDetalhe), OsDetalhe.Numero(QStringLiteral("qtde")));
  atribuir(OsDetalhe, QStringLiteral("vldesconto"), r.VlDesconto, false);
  atribuir(OsDetalhe, QStringLiteral("total"), r.Total, false);
}

// --- product, supplier code, description -------------------------------------------------

bool TOficinaDb::precoDoProduto(double& preco) {
  const double nivel = QualPreco();
  // With `ConverterDolar` on, the tier price is used as it stands. With it off, the price is
  // multiplied by the rate of the document's date: 10.00 at a rate of 5.20 gives 52.00.
  if (ConverterDolar) {
    preco = N::Arredonda2(nivel);
    return true;
  }
  const QDate data = Os.Campo(QStringLiteral("data")).toDate();
  std::optional<double> dolar;
  try {
    dolar = TEntradaItemDados(hub().VarnelRede).Dolar(data);
  } catch (const ErroBanco& e) {
    linhaRegistrarFalha(e);
  }
  // A failed read ends here like a date without a rate, so no price is made up from a missing
  // rate.
  if (!dolar)
    return recusarNaGrade(usuario() + QStringLiteral(" não foi encontrada a Data [") +
                          data.toString(QStringLiteral("dd/MM/yyyy")) +
                          QStringLiteral("] na Tabela de Conversão do Dolar Operação Abortada !!!"));
  preco = N::Arredonda2(*dolar * nivel);
  return true;
}

double TOficinaDb::QualPreco(const QString& origem) {
  RegrasOs::PrecosNivel p;
  const bool comoTexto = origem == QStringLiteral("Free");
  const auto preco = [&](const char* campo) {
    const QString c = QString::fromLatin1(campo);
    // Read as text, the price carries a decimal point, while the conversion expects the local
    // comma: "12.50" becomes "12,50" before it is turned into a number.
    return comoTexto ? N::TextoParaValor(estoqueTexto(c).replace(QLatin1Char('.'), QLatin1Char(',')))
                     : estoqueNumero(c);
  };
  p.Venda = preco("precovenda");
  p.Promocao = preco("precopromocao");
  p.Revenda = preco("precorevenda");
  p.PromocaoRevenda = preco("precopromocaorevenda");
  return RegrasOs::PrecoDoNivel(Form.PrecoCliente(), p);
}

// Collects the rates that may apply (the product's tax code, the customer's state) and lets
// `IcmsDaLinha` choose. It needs `Estoque` on the line's product. A failed read is logged and the
// choice is made with what was collected.
void TOficinaDb::Icms() {
  RegrasOs::EntradaIcmsOs e;
  e.Usuario = usuario();
  // Read before any assignment below, so the rule sees the rate the line had and not the one from
  // the tax code.
  e.IcmsLinha = OsDetalhe.Numero(QStringLiteral("icms"));
  e.EstadoEmpresa = hub().EstadoEmpresa.Text;
  const QString cliente = Os.Texto(QStringLiteral("cliente"));
  try {
    TEntradaItemDados dados(hub().VarnelRede);
    const QString tributaria = estoqueTexto(QStringLiteral("tributaria")).trimmed();
    if (!tributaria.isEmpty())
      if (const auto t = dados.TributoDe(tributaria)) e.IcmsTributo = t->Icms;
    if (e.IcmsTributo) atribuir(OsDetalhe, QStringLiteral("icms"), *e.IcmsTributo, false);
    // Customer and state are looked up only when the tax code gives no rate or gives 0.
    if (!e.IcmsTributo || *e.IcmsTributo == 0) {
      Cliente.SetSQL(QStringLiteral("select * from cliente where fantasia=:f"));
      Cliente.ParamByName(QStringLiteral("f")) = cliente;
      Cliente.Open();
      if (const auto c = dados.Cliente(cliente)) e.EstadoCliente = c->Estado;
      if (const auto estado = dados.Estado(e.EstadoCliente)) e.IcmsVendaEstado = estado->IcmsVenda;
    }
  } catch (const ErroBanco& ex) {
    linhaRegistrarFalha(ex);
  }
  const RegrasOs::ResultadoIcmsOs r = RegrasOs::IcmsDaLinha(e);
  atribuir(OsDetalhe, QStringLiteral("icms"), r.Icms, false);
  for (const QString& aviso : r.Avisos)
    MostrarMensagem(aviso, kAtencao, QStringLiteral("OK"), 0, CorMensagem::Amarelo);
  if (r.FocarCliente) Form.Focar(QStringLiteral("DbNomeCliente"));
}

// Accepts a product code, or the code of a kit. A product's code and description are stored
// through their checks, which fill in the rest of the line.
void TOficinaDb::OsDetalheCodigoSetText(const QString& texto) {
  const QString codigo = texto.trimmed().toUpper();
  const QString atual = OsDetalhe.Texto(QStringLiteral("codigo"));
  // A line that already has a code keeps it, new lines included; typing the same code again
  // passes, as after a cell is left and entered once more.
  if (!atual.isEmpty() && codigo != atual) {
    recusarNaGrade(usuario() + QStringLiteral(", não é permitido alterar um código digitado !!! exclua o registro e "
                                              "inclua Outro."),
                   QString(), QString(), true);
    return;
  }
  const QString empresa = Os.Texto(QStringLiteral("empresa"));
  try {
    if (produtoDaLinha(codigo, empresa)) {
      const double saldo = estoqueNumero(QStringLiteral("saldo"));
      // Stops an order from selling what is not there: balance 0 or less, negative stock not
      // allowed, and the product anything but a service. The code is not stored; quotes are not
      // held back.
      if (ordemServico() && saldo <= 0 && !EstoqueNegativo && estoqueTexto(QStringLiteral("tipoproduto")) != kLinhaServico) {
        MostrarMensagem(usuario() + QStringLiteral(", produto com saldo insuficiente = ") + N::TextoGeral(saldo) +
                            QStringLiteral(" !!!"),
                        kAtencao, QStringLiteral("OK"), 0, CorMensagem::Amarelo);
        atribuir(OsDetalhe, QStringLiteral("precounitario"), estoqueNumero(QStringLiteral("precocusto")), false);
        return;
      }
      // Copied before the assignments, because the checks they set off may open `Estoque` again.
      const QString tipoProduto = estoqueTexto(QStringLiteral("tipoproduto"));
      const double iss = estoqueNumero(QStringLiteral("iss")), custo = estoqueNumero(QStringLiteral("precocusto"));
      const QString descricao = estoqueTexto(QStringLiteral("descricao"));
      // The check may cancel the whole line, for instance when the user declines to enter a code
      // twice. Writing on would then touch a row that is no longer in edit.
      if (!atribuir(OsDetalhe, QStringLiteral("codigo"), codigo)) return;
      atribuir(OsDetalhe, QStringLiteral("iss"), iss, false);
      // This assignment does most of the work: `OsDetalheDescricaoValidate` brings price, unit,
      // tax data and total.
      if (!atribuir(OsDetalhe, QStringLiteral("descricao"), descricao)) return;
      atribuir(OsDetalhe, QStringLiteral("converte"), linhaPrimeiraLetra(tipoProduto), false);
      atribuir(OsDetalhe, QStringLiteral("precounitario"), custo, false);
      return;
    }
    // Reached when no product has the code. The kit module receives the document's keys and writes
    // the lines itself; if it is not connected or answers false, the line is left as it is.
    if (TEntradaItemDados(hub().VarnelRede).KitExiste(codigo, empresa)) {
      const QString numero = Os.Texto(QStringLiteral("numero"));
      const bool montado = Vizinhos().ChamarModulo &&
                           Vizinhos().ChamarModulo(QStringLiteral("TKitTmpForm.MontarKit"),
                                                   {empresa, numero, Os.Texto(QStringLiteral("tipo")),
                                                    Os.Texto(QStringLiteral("maquina")), codigo});
      if (montado) {
        // The kit's components are lines of the document now.
        OsDetalhe.Cancelar();
        OsDetalheAfterDelete();
      }
      return;
    }
  } catch (const ErroBanco& e) {
    recusarNaGrade(e.Mensagem);
    return;
  }
  recusarNaGrade(usuario() + QStringLiteral(", código do produto / serviço não existe !!!"));
}

// Guards the identity of a line already saved: changing its code cancels the edit, because the
// product has to be removed and entered again.
bool TOficinaDb::OsDetalheCodigoValidate(bool codigoProprio) {
  if (OsDetalhe.Editando() && !OsDetalhe.Novo()) {
    OsDetalhe.Cancelar();
    MostrarMensagem(QStringLiteral("Não é possível alterar um Ítem já digitado será necessário Excluir e depois "
                                   "incluir outra vez."),
                    QStringLiteral("Operação Incorreta !!!"), QStringLiteral("ERRO"), 0, CorMensagem::Amarelo);
    return false;
  }
  // The supplier code passes here, and so does the own code when the option is off.
  if (!codigoProprio || !hub().OpcaoAtiva(QStringLiteral("movimentoitemjalancado"))) return true;
  const QString codigo = OsDetalhe.Texto(QStringLiteral("codigo"));
  bool lancado = false;
  try {
    lancado = TOficinaDados(hub().VarnelRede)
                  .CodigoLancado(OsDetalhe.Texto(QStringLiteral("empresa")), OsDetalhe.Texto(QStringLiteral("numero")),
                                 codigo);
  } catch (const ErroBanco& e) {
    // If the search fails, the code counts as not yet entered and typing goes on.
    linhaRegistrarFalha(e);
  }
  // Answering no drops the whole line, not just the code.
  if (lancado && !perguntar(usuario() + QStringLiteral(", código [") + codigo +
                            QStringLiteral("] já lançado, deseja lançar outra vez ?"))) {
    OsDetalhe.Cancelar();
    return false;
  }
  return true;
}

// The field has two uses. With a product on the line the text is a serial for it; without one it
// is searched for as a supplier code and then as the serial of a bought unit.
void TOficinaDb::OsDetalheCodigoFornecedorSetText(const QString& texto) {
  const QString typed = texto.toUpper();
  const QString u = usuario();
  // Nothing is looked up here. Whether the serial is available is tested on saving, in
  // `OsDetalheBeforePost`.
  if (!OsDetalhe.Texto(QStringLiteral("codigo")).isEmpty()) {
    // A serial attached to the product chosen.
    atribuir(OsDetalhe, QStringLiteral("codigofornecedor"), typed, false);
    atribuir(OsDetalhe, QStringLiteral("converte"), linhaPrimeiraLetra(estoqueTexto(QStringLiteral("tipoproduto"))),
             false);
    return;
  }
  const QString atual = OsDetalhe.Texto(QStringLiteral("codigofornecedor"));
  if (!atual.isEmpty() && atual != typed && !OsDetalhe.Novo()) {
    MostrarMensagem(QStringLiteral("Não é Permitido alterar um Código Digitado !!! Exclua o Registro e inclua Outro."),
                    QStringLiteral("Erro"), QStringLiteral("OK"), 0, CorMensagem::Amarelo);
    return;
  }
  const QString empresa = Os.Texto(QStringLiteral("empresa"));
  const auto naoExiste = [&] {
    MostrarMensagem(u + QStringLiteral(" Código de Produto do Fabricante não Existe"), kAtencao, QStringLiteral("OK"), 0,
                    CorMensagem::Vermelho);
  };
  try {
    TOficinaDados dados(hub().VarnelRede);
    QString chave = texto;
    // Labels may carry leading characters that are not part of the code: with 3 to discard,
    // "9991234" is searched for as "1234", and at most 30 characters are kept. In this mode an
    // unknown code ends here and is not tried as a serial.
    if (DescartarDigitos > 0) {
      chave = texto.mid(DescartarDigitos, 30);
      if (!dados.AbrirProduto(Estoque, QStringLiteral("codigofornecedor"), chave.toUpper(), empresa)) {
        naoExiste();
        return;
      }
    }
    // Fills the line from the product `Estoque` stands on. The supplier code comes last because
    // the description's check may write the register's own one over it. A return in here leaves
    // only this helper.
    const auto preencher = [&](const QString& codigoFornecedor) {
      const QString tipoProduto = estoqueTexto(QStringLiteral("tipoproduto"));
      const double iss = estoqueNumero(QStringLiteral("iss"));
      const QString codigo = estoqueTexto(QStringLiteral("codigo")), descricao = estoqueTexto(QStringLiteral("descricao"));
      if (!atribuir(OsDetalhe, QStringLiteral("codigo"), codigo)) return;
      if (!atribuir(OsDetalhe, QStringLiteral("descricao"), descricao)) return;
      atribuir(OsDetalhe, QStringLiteral("iss"), iss, false);
      atribuir(OsDetalhe, QStringLiteral("converte"), linhaPrimeiraLetra(tipoProduto), false);
      atribuir(OsDetalhe, QStringLiteral("codigofornecedor"), codigoFornecedor);
    };
    if (dados.AbrirProduto(Estoque, QStringLiteral("codigofornecedor"), chave.toUpper(), empresa)) {
      const double saldo = estoqueNumero(QStringLiteral("saldo"));
      // Only goods are held back for lack of balance, and not on a quote.
      if (saldo <= 0 && !EstoqueNegativo && estoqueTexto(QStringLiteral("tipoproduto")) == kLinhaProduto &&
          Os.Texto(QStringLiteral("tipo")) != RegrasOs::kTipoOrcamento) {
        MostrarMensagem(QStringLiteral("Produto com Saldo Insuficiente = ") + N::TextoGeral(saldo) + QStringLiteral(" !!!"),
                        kAtencao, QStringLiteral("OK"), 0, CorMensagem::Amarelo);
        return;
      }
      preencher(typed);
      return;
    }
    // A serial number of a bought unit.
    if (!dados.SerialComprado(typed)) {
      naoExiste();
      return;
    }
    const std::optional<QString> doSerial = dados.ProdutoDoSerial(empresa, typed);
    if (!doSerial) {
      MostrarMensagem(u + QStringLiteral(" Serial [") + texto + QStringLiteral("] não disponivel no estoque !!"), kAtencao,
                      QStringLiteral("OK"), 0, CorMensagem::Vermelho);
      return;
    }
    if (!dados.AbrirProduto(Estoque, QStringLiteral("codigo"), *doSerial, empresa)) {
      MostrarMensagem(u + QStringLiteral(" Código [") + *doSerial +
                          QStringLiteral("] do produto no cadastro do serial no existe !!!"),
                      kAtencao, QStringLiteral("OK"), 0, CorMensagem::Vermelho);
      return;
    }
    // The serial as typed, in capitals, goes into the supplier code field, where saving reads it
    // to take it out of stock.
    preencher(typed);
  } catch (const ErroBanco& e) {
    recusarNaGrade(e.Mensagem);
  }
}

// Searches by description, then takes the text as a code, and at last offers to create a product.
// Each way that finds a product ends in the rules that fill in the line.
void TOficinaDb::OsDetalheDescricaoSetText(const QString& texto) {
  const QString descricao = texto.toUpper();
  const QString atual = OsDetalhe.Texto(QStringLiteral("descricao"));
  // The description of a saved line stays; on a new line it may still be typed over.
  if (!atual.isEmpty() && descricao != atual && !OsDetalhe.Novo()) {
    MostrarMensagem(QStringLiteral("Não é Permitido alterar um Descrição Digitada !!! Exclua o Registro e inclua Outro."),
                    kAtencao, QStringLiteral("OK"), 0, CorMensagem::Amarelo);
    return;
  }
  if (descricao.trimmed().isEmpty()) return;
  // A line that has no company yet is searched for under the header's.
  QString empresa = OsDetalhe.Texto(QStringLiteral("empresa"));
  if (empresa.isEmpty()) empresa = Os.Texto(QStringLiteral("empresa"));
  try {
    TOficinaDados dados(hub().VarnelRede);
    if (dados.AbrirProduto(Estoque, QStringLiteral("descricao"), descricao, empresa)) {
      const QString tipoProduto = estoqueTexto(QStringLiteral("tipoproduto"));
      const double iss = estoqueNumero(QStringLiteral("iss"));
      const QString proprio = estoqueTexto(QStringLiteral("descricao"));
      // The line takes code and description through their checks, so the question about repeated
      // codes and the balance test apply here too. Either may refuse, and then nothing more is
      // written.
      if (!atribuir(OsDetalhe, QStringLiteral("codigo"), estoqueTexto(QStringLiteral("codigo")))) return;
      atribuir(OsDetalhe, QStringLiteral("iss"), iss, false);
      if (!atribuir(OsDetalhe, QStringLiteral("descricao"), proprio)) return;
      atribuir(OsDetalhe, QStringLiteral("converte"), linhaPrimeiraLetra(tipoProduto), false);
      return;
    }
    // A product's code (or its factory code) typed where the cursor stands
    // is that product, not a new description.
    if (OsDetalhe.Texto(QStringLiteral("codigo")).isEmpty()) {
      // Goes through the code's own rule, so kits aside it behaves as if the text had been typed
      // in the code column. A supplier code is first changed into the product's own code.
      if (dados.AbrirProduto(Estoque, QStringLiteral("codigo"), descricao.trimmed(), empresa)) {
        OsDetalheCodigoSetText(descricao.trimmed());
        return;
      }
      if (dados.AbrirProduto(Estoque, QStringLiteral("codigofornecedor"), descricao.trimmed(), empresa)) {
        OsDetalheCodigoSetText(estoqueTexto(QStringLiteral("codigo")));
        return;
      }
    }
    // Answering no leaves the line without a description.
    if (!perguntar(usuario() + QStringLiteral(", Descrição de Produto / Serviço não Existe deseja Criar?"))) return;
    // The new product is a whole one: the next product code, a unit the
    // units table has, active; its price is then typed in the product
    // register, opened on it.
    QString codigoNovo;
    {
      const bool multi = hub().MultiEmpresa.Text == QLatin1String("S");
      // The product is stored in a write of its own, so it stays registered even if the line is
      // cancelled afterwards. Its code is taken in the same write that inserts it, and taken anew
      // if the write is repeated.
      RepetirEscrita([&](EscritaRede& escrita) {
        TRotinasMovimento rotinas(escrita, linhaHoje(), hub().NumeroCaixa.Text);
        codigoNovo = ProximoCodigoEstoque(escrita.Conexao(), Os.Texto(QStringLiteral("empresa")), multi);
        rotinas.Inserir(QStringLiteral("estoque"), {{QStringLiteral("codigo"), codigoNovo},
                                                    {QStringLiteral("descricao"), descricao},
                                                    {QStringLiteral("detalhada"), descricao},
                                                    {QStringLiteral("empresa"), Os.Texto(QStringLiteral("empresa"))},
                                                    {QStringLiteral("unidade"), QStringLiteral("UND")},
                                                    {QStringLiteral("precovenda"), 0.0},
                                                    {QStringLiteral("ativo"), QStringLiteral("S")},
                                                    {QStringLiteral("cobraricms"), QStringLiteral("F")},
                                                    {QStringLiteral("tipoproduto"), kLinhaProduto}});
      });
    }
    if (Vizinhos().ChamarModulo)
      Vizinhos().ChamarModulo(QStringLiteral("TEstoqueCadastro.MostrarProduto"),
                              {Os.Texto(QStringLiteral("empresa")), codigoNovo});
    // Stored with the check off, since `OsDetalheDescricaoValidate` would go on filling in the
    // line by its own rules; the fields wanted are set one by one below.
    atribuir(OsDetalhe, QStringLiteral("descricao"), descricao, false);
    // Read after the register was called, so unit and price are those stored by then.
    if (dados.AbrirProduto(Estoque, QStringLiteral("descricao"), descricao, empresa)) {
      atribuir(OsDetalhe, QStringLiteral("codigo"), estoqueTexto(QStringLiteral("codigo")), false);
      atribuir(OsDetalhe, QStringLiteral("codigofornecedor"), estoqueTexto(QStringLiteral("codigofornecedor")), false);
      atribuir(OsDetalhe, QStringLiteral("iss"), estoqueNumero(QStringLiteral("iss")), false);
      atribuir(OsDetalhe, QStringLiteral("detalhada"), estoqueTexto(QStringLiteral("detalhada")), false);
      atribuir(OsDetalhe, QStringLiteral("unidade"), estoqueTexto(QStringLiteral("unidade")), false);
      double preco = 0;
      // Without a dollar rate the line stops here, keeping code, description and unit but no price
      // from the product.
      if (!precoDoProduto(preco)) return;
      atribuir(OsDetalhe, QStringLiteral("precovenda"), preco, false);
      atribuir(OsDetalhe, QStringLiteral("converte"), linhaPrimeiraLetra(estoqueTexto(QStringLiteral("tipoproduto"))),
               false);
    }
    Form.SelecionarColuna(QStringLiteral("unidade"));
    Form.FocarGrade();
  } catch (const ErroBanco& e) {
    recusarNaGrade(e.Mensagem);
  }
}

// The central step of a new line: once the description is accepted, the product's price, unit, tax
// data and supplier code are copied and the cursor goes to the unit. Most ways of choosing a
// product pass through it.
bool TOficinaDb::OsDetalheDescricaoValidate() {
  if (OsDetalhe.Editando() && !OsDetalhe.Novo()) {
    OsDetalhe.Cancelar();
    MostrarMensagem(QStringLiteral("Não é possível alterar um Ítem já digitado será necessário Excluir e depois "
                                   "incluir outra vez."),
                    QStringLiteral("Operação Incorreta !!!"), QStringLiteral("ERRO"), 0, CorMensagem::Amarelo);
    return false;
  }
  QString empresa = OsDetalhe.Texto(QStringLiteral("empresa"));
  if (empresa.isEmpty()) empresa = Os.Texto(QStringLiteral("empresa"));
  const QString codigo = OsDetalhe.Texto(QStringLiteral("codigo"));
  const QString descricao = OsDetalhe.Texto(QStringLiteral("descricao"));
  bool achou = false;
  try {
    TOficinaDados dados(hub().VarnelRede);
    // With no code yet the product is found by description and its code stored without the
    // repeated-code question; otherwise the code decides.
    if (codigo.isEmpty() && !descricao.isEmpty()) {
      achou = dados.AbrirProduto(Estoque, QStringLiteral("descricao"), descricao, empresa);
      if (achou) atribuir(OsDetalhe, QStringLiteral("codigo"), estoqueTexto(QStringLiteral("codigo")), false);
    } else {
      achou = produtoDaLinha(codigo, empresa);
    }
  } catch (const ErroBanco& e) {
    linhaRegistrarFalha(e);
  }
  // An unknown product is let through at this point, because `OsDetalheBeforePost` refuses it on
  // saving.
  if (!achou) return true;
  const double saldo = estoqueNumero(QStringLiteral("saldo"));
  const bool produto = estoqueTexto(QStringLiteral("tipoproduto")) == kLinhaProduto;
  // Unlike the test in the code's rule, this one cancels the line, as the code may already be on
  // it.
  if (saldo <= 0 && !EstoqueNegativo && Os.Texto(QStringLiteral("tipo")) != RegrasOs::kTipoOrcamento && produto) {
    OsDetalhe.Cancelar();
    return recusarNaGrade(QStringLiteral("Produto com Saldo Insuficiente = ") + N::TextoGeral(saldo) +
                          QStringLiteral(" !!!"));
  }
  // The price comes before the other fields, so a missing rate refuses the description before the
  // rest is copied.
  double preco = 0;
  if (!precoDoProduto(preco)) return false;
  atribuir(OsDetalhe, QStringLiteral("precovenda"), preco, false);
  if (saldo < estoqueNumero(QStringLiteral("minimo")) && produto)
    MostrarMensagem(QStringLiteral("Produto com Saldo Abaixo do mínimo Definido !!!"), kAtencao, QStringLiteral("OK"), 0,
                    CorMensagem::Amarelo);
  atribuir(OsDetalhe, QStringLiteral("detalhada"), estoqueTexto(QStringLiteral("detalhada")), false);
  atribuir(OsDetalhe, QStringLiteral("iss"), estoqueNumero(QStringLiteral("iss")), false);
  atribuir(OsDetalhe, QStringLiteral("unidade"), estoqueTexto(QStringLiteral("unidade")), false);
  atribuir(OsDetalhe, QStringLiteral("sittrib"), estoqueTexto(QStringLiteral("tributaria")), false);
  atribuir(OsDetalhe, QStringLiteral("converte"), linhaPrimeiraLetra(estoqueTexto(QStringLiteral("tipoproduto"))), false);
  // The quantity starts at 0 and has to be typed; until then the total worked out below is 0 as
  // well. Typing it runs `OsDetalheQtdeSetText`, which tests the balance for that quantity.
  atribuir(OsDetalhe, QStringLiteral("qtde"), 0.0, false);
  // When leading characters are discarded from supplier codes, the register's code is not copied
  // over the field.
  if (DescartarDigitos == 0)
    atribuir(OsDetalhe, QStringLiteral("codigofornecedor"), estoqueTexto(QStringLiteral("codigofornecedor")), false);
  // Only products marked "T" have their rate worked out; it uses the `Estoque` row opened above.
  if (estoqueTexto(QStringLiteral("cobraricms")) == QStringLiteral("T")) Icms();
  atribuir(OsDetalhe, QStringLiteral("total"),
           RegrasOs::TotalDaLinha(preco, OsDetalhe.Numero(QStringLiteral("qtde")),
                                  OsDetalhe.Numero(QStringLiteral("desconto")),
                                  OsDetalhe.Numero(QStringLiteral("acrescimo"))),
           false);
  Form.SelecionarColuna(QStringLiteral("unidade"));
  Form.FocarGrade();
  const RegrasOs::PrecosNivel precos{estoqueNumero(QStringLiteral("precovenda")),
                                     estoqueNumero(QStringLiteral("precopromocao")),
                                     estoqueNumero(QStringLiteral("precorevenda")),
                                     estoqueNumero(QStringLiteral("precopromocaorevenda"))};
  // The chooser opens when the product has more than one price and the customer has no tier that
  // would settle it. It comes last, so the price chosen is not overwritten by the one set above.
  if (RegrasOs::TemOutrosPrecos(precos) && Form.PrecoCliente().trimmed().isEmpty()) Form.EscolherPreco();
  return true;
}

// --- commission and service times ------------------------------------------------------

void TOficinaDb::OsDetalheVendedorSetText(const QString& texto) {
  if (texto.trimmed().isEmpty()) {
    // Clearing the seller clears the commission with it. The checks are off, as the seller's own
    // check would work out a commission again.
    for (const char* campo : {"vendedor", "comissao", "vlcomissao"})
      atribuir(OsDetalhe, QString::fromLatin1(campo), QVariant(), false);
    return;
  }
  std::optional<TVendedorParte> v;
  try {
    v = TEntradaItemDados(hub().VarnelRede).Vendedor(texto.trimmed());
  } catch (const ErroBanco& e) {
    linhaRegistrarFalha(e);
  }
  // A failed search ends here as well: the user is told the employee is not registered and the
  // former seller stays.
  if (!v) {
    MostrarMensagem(usuario() + QStringLiteral(", funcionário não cadastrado !!!"), kAtencao, QStringLiteral("OK"), 0,
                    CorMensagem::Vermelho);
    return;
  }
  // With the check on, `OsDetalheVendedorValidate` now sets the commission.
  atribuir(OsDetalhe, QStringLiteral("vendedor"), v->Nome);
}

// Chooses the commission from the product's own percentage or amount and the seller's percentage.
// It does not refuse anything; an unknown seller is turned away while typing and again on saving.
bool TOficinaDb::OsDetalheVendedorValidate() {
  const QString codigo = OsDetalhe.Texto(QStringLiteral("codigo"));
  const QString vendedor = OsDetalhe.Texto(QStringLiteral("vendedor")).trimmed();
  double percentual = 0;
  try {
    // The product's commission is read from `Estoque`, which may stand on another line's product
    // when a saved line is edited.
    if (estoqueTexto(QStringLiteral("codigo")) != codigo && !codigo.isEmpty())
      TOficinaDados(hub().VarnelRede)
          .AbrirProduto(Estoque, QStringLiteral("codigo"), codigo, OsDetalhe.Texto(QStringLiteral("empresa")));
    if (!vendedor.isEmpty())
      if (const auto v = TEntradaItemDados(hub().VarnelRede).Vendedor(vendedor)) percentual = v->Percentual;
  } catch (const ErroBanco& e) {
    linhaRegistrarFalha(e);
  }
  const RegrasOs::ComissaoLinha c = RegrasOs::ComissaoDoVendedor(
      estoqueNumero(QStringLiteral("comissaoproduto")), estoqueNumero(QStringLiteral("comissaovalorproduto")),
      OsDetalhe.Numero(QStringLiteral("total")), !vendedor.isEmpty(), percentual);
  // A commission fixed as an amount is stored with the checks off, because the percentage's check
  // would replace the amount with one worked out from it.
  if (c.VlComissao) {
    atribuir(OsDetalhe, QStringLiteral("vlcomissao"), *c.VlComissao, false);
    if (c.Comissao) atribuir(OsDetalhe, QStringLiteral("comissao"), *c.Comissao, false);
  } else if (c.Comissao) {
    // Here the check is wanted: `OsDetalheComissaoValidate` derives the amount from the
    // percentage.
    atribuir(OsDetalhe, QStringLiteral("comissao"), *c.Comissao);
  }
  return true;
}

// Keeps the amount in step with the percentage each time the percentage is assigned with its check
// on.
bool TOficinaDb::OsDetalheComissaoValidate() {
  atribuir(OsDetalhe, QStringLiteral("vlcomissao"),
           RegrasOs::ValorDaComissao(OsDetalhe.Numero(QStringLiteral("total")),
                                     OsDetalhe.Numero(QStringLiteral("comissao"))),
           false);
  return true;
}

// An amount typed is turned into a percentage of the line's total, so a line without a total
// cannot take one.
void TOficinaDb::OsDetalheVlComissaoSetText(const QString& texto) {
  const std::optional<double> c =
      RegrasOs::ComissaoDoValor(N::TextoParaValor(texto), OsDetalhe.Numero(QStringLiteral("total")));
  if (!c) {
    recusarNaGrade(usuario() + QStringLiteral(", não é possível calcular a comissão de um lançamento sem total !!!"),
                   QStringLiteral("vlcomissao"));
    return;
  }
  // Only the percentage is stored here. Its check then writes `vlcomissao`, so the amount kept is
  // the one derived from the percentage.
  atribuir(OsDetalhe, QStringLiteral("comissao"), *c);
}

// Stores a service time typed as text. Text that is no valid date and time empties the field; a
// valid one is assigned with its check, where `servicoValidate` looks at the user's right.
void TOficinaDb::DataHoraValida(const QString& campo, const QString& texto) {
  const std::optional<QDateTime> valor = RegrasOs::DataHoraDigitada(texto);
  if (!valor) {
    MostrarMensagem(QStringLiteral("Data hora invalida !!!"), kAtencao, QStringLiteral("OK"), 0, CorMensagem::Vermelho);
    atribuir(OsDetalhe, campo, QVariant(), false);
    return;
  }
  atribuir(OsDetalhe, campo, *valor);
}

// On a new line both times are free. On a saved one start and end have separate rights, so a user
// may be allowed to close a service without moving its start.
bool TOficinaDb::servicoValidate(bool inicio) {
  if (OsDetalhe.Novo() || (inicio ? OsAlterarInicioServico : OsAlterarFimServico)) return true;
  // The refusal cancels the whole edit, so other changes typed on the line since it was opened are
  // dropped too.
  OsDetalhe.Cancelar();
  MostrarMensagem(usuario() + (inicio ? QStringLiteral(", você não tem direito a alterar a início do serviço !!!")
                                      : QStringLiteral(", você não tem direito a alterar o final do serviço !!!")),
                  QStringLiteral("Atenção..."), QStringLiteral("OK"), 0, CorMensagem::Vermelho);
  Form.Focar(inicio ? QStringLiteral("DbInicio") : QStringLiteral("DbFim"));
  return false;
}
