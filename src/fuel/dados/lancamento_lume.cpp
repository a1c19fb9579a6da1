/*
 * Adds one item to a forecourt sale, and takes back a line or a whole sale while that sale is
 * pending. A launch prices the item, takes the litres from the tank or joins the pending sale, and
 * then writes header, nozzle, stock, line and, for a fuelling, the `moviment` row, all inside one
 * RepetirEscrita body. Its refusals come before any row has changed, so a refused item leaves
 * nothing behind. The undo path depends on what a launch stored: the nozzle in the sale's `placa`,
 * the kind of item in the line's `converte`, the tank in `moviment`.
 */
#include "fuel/dados/lancamento_lume.h"

#include <algorithm>

#include "fuel/regras/caixa_lume_regras.h"
#include "shared/dados/nucleo.h"
#include "shared/escrita_rede.h"
#include "stock/dados/rotinas_movimento.h"

// One hook shared by every launch, empty until something assigns it; Lancar tests it before
// calling, and without it the line is written with no extra tax columns.
TColunasPisCofinsLume TLancamentoLume::PisCofins;

namespace {

using ValoresLume = std::vector<std::pair<QString, QVariant>>;

// The query comes back already open, so callers go straight to Eof or to the field readers below.
// Values are bound by name, and each name in `valores` must match a parameter of `sql`.
TConsulta lerLume(TConexao& conexao, const QString& sql, const ValoresLume& valores) {
  TConsulta q(&conexao);
  q.SetSQL(sql);
  for (const auto& [nome, valor] : valores) q.ParamByName(nome) = valor;
  q.Open();
  return q;
}

// No row, no such column and a blank value all come back as empty text. A caller that must tell a
// missing row from a blank field has to test Eof itself, as the two delete methods do.
QString textoLume(const TConsulta& q, const char* campo) {
  if (q.Eof()) return QString();
  const auto f = q.FindField(QString::fromLatin1(campo));
  return f ? f->AsString() : QString();
}

// Like textoLume, a missing row or column reads as 0, so a misspelt column name shows up as a zero
// figure and not as an error.
double numeroLume(const TConsulta& q, const char* campo) {
  if (q.Eof()) return 0;
  const auto f = q.FindField(QString::fromLatin1(campo));
  return f ? f->AsFloat() : 0;
}

// The pending sale of a company, locked for the write; empty when it is
// paid, gone or not a sale.
TConsulta vendaPendenteLume(TConexao& conexao, const QString& empresa, const QString& numero) {
  // Blank and null `cupomfiscal` are tested apart because in SQL a null is not equal to ''.
  // `placa` is read along with the lock since the nozzle to be undone is worked out from it.
  return lerLume(conexao,
                 QStringLiteral("select recno,placa from venda where numero=:n and empresa=:e and tipo='1' and "
                                "(cupomfiscal='' or cupomfiscal is null) for update"),
                 {{QStringLiteral("n"), numero}, {QStringLiteral("e"), empresa}});
}

// The total is summed again from the lines that are left, so it must run after the line has been
// deleted. With no lines left the sum is null and coalesce turns it into 0.
void totalDaVendaLume(TRotinasMovimento& m, const QString& empresa, const QString& numero) {
  m.Executar(QStringLiteral("update venda set total=(select coalesce(sum(d.total),0) from vendadet d where "
                            "d.numero=:n and d.empresa=:e) where numero=:n and empresa=:e"),
             {{QStringLiteral("n"), numero}, {QStringLiteral("e"), empresa}},
             CarimboDocumento(QStringLiteral("venda"), numero, empresa));
}

// One line given back: stock, and for a fuelling the nozzle, the tank and
// its forecourt row.
void desfazerLinhaLume(TRotinasMovimento& m, const QString& empresa, const QString& numero, const QString& bico,
                       const TConsulta& linha) {
  // The quantity is the one stored in the line, which Lancar wrote after rounding, so what goes
  // back equals what was taken out.
  const double q = numeroLume(linha, "qtde");
  // The last argument is true here and false in Lancar: the same movement in the opposite
  // direction. It runs for products and fuels alike, before the early return for products.
  m.AtualizaSaldo(QString(), empresa, QStringLiteral("codigo"), textoLume(linha, "codigo"), q, QStringLiteral("1"), true);
  // Lancar marks a product line with "P" and leaves `converte` empty for a fuelling. A product
  // moved no nozzle or tank, so its undoing ends with the stock.
  if (textoLume(linha, "converte") == QLatin1String("P")) return;
  TConsulta mov = lerLume(m.Conexao(),
                          QStringLiteral("select tanque from moviment where numero=:n and empresa=:e limit 0,1"),
                          {{QStringLiteral("n"), numero}, {QStringLiteral("e"), empresa}});
  // The tank recorded at the fuelling comes first, since the nozzle may have been moved to another
  // tank afterwards. The nozzle's present tank serves only when there is no `moviment` row or its
  // tank is blank.
  QString tanque = textoLume(mov, "tanque");
  if (tanque.isEmpty())
    tanque = textoLume(lerLume(m.Conexao(), QStringLiteral("select tanque from bomba where nome=:b limit 0,1"),
                               {{QStringLiteral("b"), bico}}),
                       "tanque");
  // The reverse of the nozzle update in Lancar: after a fuelling of 20 litres that took
  // `encerrantefinal` from 1000 to 1020, this brings it back to 1000, and `marcalitros` falls by
  // the same 20.
  m.Executar(QStringLiteral("update bomba set marcalitros=marcalitros-:q,encerrantefinal=encerrantefinal-:q where "
                            "nome=:b"),
             {{QStringLiteral("q"), q}, {QStringLiteral("b"), bico}});
  m.Executar(QStringLiteral("update tanque set ocupacao=ocupacao+:q where nome=:t"),
             {{QStringLiteral("q"), q}, {QStringLiteral("t"), tanque}});
  // Deleting by sale number is enough because Lancar opens a new sale for each fuelling, so a sale
  // gets one `moviment` row from it. The row must go after its tank has been read above.
  m.Executar(QStringLiteral("delete from moviment where numero=:n and empresa=:e"),
             {{QStringLiteral("n"), numero}, {QStringLiteral("e"), empresa}});
}

}  // namespace

// An empty result is kept apart from a product with blank fields: Lancar moves stock only when
// there is a product. Any query given here must select these column names, as one left out reads
// as blank or 0.
std::optional<TProdutoLume> ProdutoLumeDaConsulta(const TConsulta& q) {
  if (q.Eof()) return std::nullopt;
  TProdutoLume r;
  r.Descricao = textoLume(q, "descricao");
  r.CodigoFornecedor = textoLume(q, "codigofornecedor");
  r.Detalhada = textoLume(q, "detalhada");
  r.ClassificacaoFiscal = textoLume(q, "classificacaofiscal");
  r.Tributaria = textoLume(q, "tributaria");
  r.Unidade = textoLume(q, "unidade");
  r.IndicArredondamento = textoLume(q, "indic_arredondamento");
  r.IndicProducao = textoLume(q, "indic_producao");
  r.PisCst = textoLume(q, "piscst");
  r.CofinsCst = textoLume(q, "cofcst");
  r.TipoProduto = textoLume(q, "tipoproduto");
  r.PrecoVenda = numeroLume(q, "precovenda");
  r.Icms = numeroLume(q, "icms");
  return r;
}

// The first name that is not blank wins, in the order seller, operator's name, operator; a name
// made only of spaces is passed over. With Vendedor "  " and OperadorNome "ANA" the answer is
// "ANA". The result goes to `funcionario` in the fuelling's row.
QString AtendenteLume(const TPedidoItemLume& p) {
  for (const QString& nome : {p.Vendedor, p.OperadorNome, p.Operador})
    if (!nome.trimmed().isEmpty()) return nome.trimmed();
  return QString();
}

// Every kind of item other than Produto takes the fuel path. Fuel needs a nozzle and opens a new
// sale, whatever NumeroVenda holds; a product joins the sale in NumeroVenda, or opens one when
// that is blank. The order inside matters: checks, calculation, guarded update, header, stock,
// line.
TResultadoItemLume TLancamentoLume::Lancar(const TPedidoItemLume& p) {
  TResultadoItemLume r;
  const TipoItemLume tipo = TipoDoItemLume(p.Tipo);
  const bool combustivel = tipo != TipoItemLume::Produto;
  return RepetirEscrita([&](EscritaRede& escrita) {
    // The result lives outside the body, so it is cleared on entry; otherwise a second run would
    // start with the refusal or the returned line of the run before.
    r = TResultadoItemLume{};
    TRotinasMovimento m(escrita, p.Data, p.Maquina);
    TConexao& c = escrita.Conexao();

    // A caller that already holds the product passes it in `p.Produto` and spares this read.
    // Otherwise it is read on the connection of the write itself.
    const std::optional<TProdutoLume> lido =
        p.Produto ? p.Produto
                  : ProdutoLumeDaConsulta(lerLume(
                        c,
                        QStringLiteral("select precovenda,descricao,codigofornecedor,detalhada,classificacaofiscal,icms,"
                                       "tributaria,unidade,indic_arredondamento,indic_producao,piscst,cofcst,tipoproduto "
                                       "from estoque where codigo=:c and empresa=:e limit 0,1"),
                        {{QStringLiteral("c"), p.Codigo}, {QStringLiteral("e"), p.Empresa}}));
    // A product that is not found becomes one with blank texts and zero price. The line is still
    // written with it, and `lido` stays empty to tell the two cases apart further down.
    const TProdutoLume produto = lido.value_or(TProdutoLume{});

    // The tax situation of the line: a nozzle's own when it has one (a fuel
    // is taxed as its nozzle says), else the product's.
    QString numero, tanque, situacao = produto.Tributaria;
    // A new header is written with its one line's total; a pending sale's
    // total is raised by the line.
    double totalCabecalho = 0;
    // Working copies, because the request is const and a product joining a sale may have its
    // quantity and value replaced below.
    double qtde = p.Qtde, valor = p.Valor, precoBico = 0, encerrante = 0;
    // Captures by reference, so it must be called after `totalCabecalho` has received the item's
    // total, and it leaves the new number in `numero` for the rows that follow. Being called after
    // the tank check, it asks for no sale number when a fuelling is refused.
    const auto cabecalho = [&](const QString& bico) {
      numero = NucleoDados->ProximoNumero(p.Empresa, QStringLiteral("VN"), QStringLiteral("venda"));
      m.Inserir(QStringLiteral("venda"), {{QStringLiteral("Numero"), numero},
                                          {QStringLiteral("Empresa"), p.Empresa},
                                          {QStringLiteral("Maquina"), p.Maquina},
                                          {QStringLiteral("modelo"), QStringLiteral("2D")},
                                          {QStringLiteral("Cliente"), p.Cliente.trimmed()},
                                          {QStringLiteral("Data"), p.Data},
                                          {QStringLiteral("Tipo"), QStringLiteral("1")},
                                          {QStringLiteral("placa"), PlacaDoBico(bico)},
                                          {QStringLiteral("Operador"), p.Operador.trimmed()},
                                          {QStringLiteral("Total"), totalCabecalho},
                                          {QStringLiteral("NumeroFabricacao"), p.NumeroFabricacao.trimmed()},
                                          {QStringLiteral("Numero_Usuario"), p.NumeroUsuario.trimmed()},
                                          {QStringLiteral("mf_adicional"), p.MfAdicional.trimmed()},
                                          {QStringLiteral("Modelo_Ecf"), p.ModeloEcf.trimmed()},
                                          {QStringLiteral("Vendedor"), p.Vendedor.trimmed()}});
    };

    if (combustivel) {
      if (p.Bico.isEmpty()) {
        r.Recusa = QStringLiteral(", defina o bico !!!");
        return r;
      }
      // The nozzle row stays locked from this read to the end of the write, so the
      // `encerrantefinal` read here is still the one the update below adds to, and two fuellings
      // of a nozzle cannot start from the same reading.
      const TConsulta bomba = lerLume(
          c, QStringLiteral("select status,tanque,encerrantefinal,preco,sittrib from bomba where nome=:b limit 0,1 for "
                         "update"),
          {{QStringLiteral("b"), p.Bico}});
      // Only "D" refuses. A nozzle that is not registered reads as blanks and passes this test
      // with an empty tank name, which the tank update below then has to match.
      if (textoLume(bomba, "status") == QLatin1String("D")) {
        r.Recusa = QStringLiteral(", o Bico [") + p.Bico + QStringLiteral("] está desativado. Verifique !!!");
        return r;
      }
      tanque = textoLume(bomba, "tanque");
      encerrante = numeroLume(bomba, "encerrantefinal");
      precoBico = numeroLume(bomba, "preco");
      if (!textoLume(bomba, "sittrib").trimmed().isEmpty()) situacao = textoLume(bomba, "sittrib").trimmed();
    } else {
      numero = p.NumeroVenda.trimmed();
      // A product added to an existing sale without a given price is one unit at the registered
      // price: a request with Qtde 3 is still written from a quantity of 1. With PrecoDado, or
      // with no sale number, the quantity and value asked for stand.
      if (!numero.isEmpty() && !p.PrecoDado) {
        qtde = 1;
        valor = produto.PrecoVenda;
      }
    }
    // From here on the calculated Qtde, Preco and Total are what gets written; the raw `qtde` is
    // used once more, in the tank check.
    const TItemLumeCalculado item =
        CalcularItemLume(tipo, qtde, valor, precoBico, p.ModeloImpressora, p.MetodoAproximacao);
    totalCabecalho = item.Total;
    if (!combustivel && !numero.isEmpty()) {
      // The line joins the sale only while it is pending: the statement
      // that raises its total checks it (and holds the header to the end).
      if (m.Executar(QStringLiteral("update venda set total=coalesce(total,0)+:t where numero=:n and empresa=:e and "
                                    "tipo='1' and (cupomfiscal='' or cupomfiscal is null)"),
                     {{QStringLiteral("t"), item.Total}, {QStringLiteral("n"), numero}, {QStringLiteral("e"), p.Empresa}},
                     CarimboDocumento(QStringLiteral("venda"), numero, p.Empresa)) == 0) {
        // Reached when the update matched no row. It is the first write on the product path, so
        // returning here leaves no line or stock movement behind.
        r.Recusa = QStringLiteral(", a venda [ ") + numero + QStringLiteral(" ] não está mais pendente !!!");
        return r;
      }
    }
    // Asked 10.004 and rounded to 10.00, the check uses 10.004, so a tank holding 10.00 refuses;
    // asked 9.996 and rounded to 10.00, it uses 10.00. In both cases 10.00 is what leaves the
    // tank. Check and subtraction are one statement, so another sale cannot take the litres in
    // between.
    if (combustivel) {
      // The tank gives the litres only while it holds them (a tank that is
      // not there holds none): the quantity asked is checked before it is
      // rounded, and so is the rounded one taken out.
      if (m.Executar(QStringLiteral("update tanque set ocupacao=ocupacao-:q where nome=:t and ocupacao-:pedido>=0"),
                     {{QStringLiteral("q"), item.Qtde},
                      {QStringLiteral("pedido"), std::max(qtde, item.Qtde)},
                      {QStringLiteral("t"), tanque}}) == 0) {
        r.Recusa = QStringLiteral(", o tanque [") + tanque +
                   QStringLiteral("] não tem saldo suficiente para relizar abastecimento, operação não seré efetivada. "
                                  "Verifique !!!");
        return r;
      }
      cabecalho(p.Bico);
      // `EncerranteInicial` takes the reading from before this fuelling, so its assignment stands
      // ahead of the one that raises `EncerranteFinal`. From 1000 with 20 litres, the nozzle ends
      // with 1000 and 1020, the same pair the `moviment` row gets.
      m.Executar(QStringLiteral("update bomba set status='A',EncerranteInicial=EncerranteFinal,MarcaLitros=MarcaLitros+:q,"
                                "EncerranteFinal=EncerranteFinal+:q where nome=:b"),
                 {{QStringLiteral("q"), item.Qtde}, {QStringLiteral("b"), p.Bico}});
    } else if (numero.isEmpty()) {
      // A product with no sale number opens its own sale, whose header already carries this line's
      // total, so no later update raises it.
      cabecalho(p.Bico);
    }

    // Without a product read or handed in there is no stock row to move and no product type to
    // pass, so the step is skipped.
    if (lido)
      m.AtualizaSaldoLido(produto.TipoProduto, p.Empresa, QStringLiteral("codigo"), p.Codigo, item.Qtde,
                          QStringLiteral("1"), false);
    // The product's texts are copied into the line, so later changes to the product do not alter a
    // sale already written. Quantity, price and total are the calculated ones, in step with the
    // stock, the tank and the header.
    ValoresLume linha{{QStringLiteral("Numero"), numero},
                      {QStringLiteral("Empresa"), p.Empresa},
                      {QStringLiteral("Maquina"), p.Maquina},
                      {QStringLiteral("Data"), p.Data},
                      {QStringLiteral("Codigo"), p.Codigo},
                      {QStringLiteral("Tipo"), QStringLiteral("1")},
                      {QStringLiteral("Descricao"), produto.Descricao},
                      {QStringLiteral("CodigoFornecedor"), produto.CodigoFornecedor},
                      {QStringLiteral("Detalhada"), produto.Detalhada},
                      {QStringLiteral("ClassificacaoFiscal"), produto.ClassificacaoFiscal},
                      {QStringLiteral("Icms"), produto.Icms},
                      {QStringLiteral("SitTrib"), situacao},
                      {QStringLiteral("Unidade"), produto.Unidade},
                      {QStringLiteral("indic_arrend_truc"), produto.IndicArredondamento},
                      {QStringLiteral("indic_producao"), produto.IndicProducao},
                      {QStringLiteral("PrecoVenda"), item.Preco},
                      {QStringLiteral("Total"), item.Total},
                      {QStringLiteral("Qtde"), item.Qtde},
                      {QStringLiteral("Desconto"), 0.0},
                      {QStringLiteral("Acrescimo"), 0.0},
                      {QStringLiteral("VlDesconto"), 0.0},
                      {QStringLiteral("VlAcrescimo"), 0.0},
                      {QStringLiteral("converte"), combustivel ? QString() : QStringLiteral("P")}};
    // The hook gets the calculated figures, not those of the request, and its columns join the
    // same insert.
    if (PisCofins)
      for (auto& coluna : PisCofins(produto.PisCst, produto.CofinsCst, item.Qtde, item.Preco,
                                    item.Total))
        linha.push_back(std::move(coluna));
    // Tests the request's NumeroVenda and not `numero`, which by now is also filled for a sale
    // opened in this write. Only a product that joined an existing sale can have its line
    // returned.
    const bool devolver = p.DevolverLinha && !combustivel && !p.NumeroVenda.trimmed().isEmpty();
    if (devolver) {
      // The sale as this write leaves it comes back beside the line: a
      // screen holding its lines takes the one just written when they were
      // all the others. The other lines are counted by the new one's record
      // number, so whether the server reads them before or after the row
      // goes in gives the same answer. (The lines under a name of their
      // own: the server refuses the inserted table read by its own name.)
      const QString daVenda = QStringLiteral(" where s.numero=") + TextoSql(numero) +
                              QStringLiteral(" and s.empresa=") + TextoSql(p.Empresa);
      // Leaves the new line out of both the count and the highest record number; it is added back
      // when the results are read.
      const QString outras = daVenda + QStringLiteral(" and s.recno<>vendadet.recno");
      // Inside this block `escrita` is the returned row and hides the write of the same name;
      // further writes here would have to go through `m`.
      const TConsulta escrita = m.InserirDevolvendo(
          QStringLiteral("vendadet"), linha,
          QStringLiteral("(select s.total from venda s") + daVenda +
              QStringLiteral(" limit 0,1),(select count(*) from vendadet s") + outras +
              QStringLiteral("),(select coalesce(max(s.recno),0) from vendadet s") + outras + QLatin1Char(')'));
      // The three expressions come after the row's own columns. With 30 fields returned, 0 to 26
      // are the line, 27 the sale's total, 28 the count of other lines and 29 their highest record
      // number.
      const int colunas = escrita.FieldCount() - 3;
      r.Linha.emplace();
      r.Linha->TomarColunas(escrita, 0, colunas, QStringLiteral("recno"));
      r.RecnoItem = r.Linha->Eof() ? 0 : r.Linha->FieldByName(QStringLiteral("recno")).AsInteger();
      if (!escrita.Eof()) {
        r.TotalVenda = escrita.Fields(colunas).AsFloat();
        // The count covers the other lines only, so 2 others make 3 with the new one.
        r.LinhasVenda = escrita.Fields(colunas + 1).AsInteger() + 1;
        // With no other lines the query gives 0 and the new line's own number is the highest.
        r.UltimoRecno = std::max(escrita.Fields(colunas + 2).AsInteger(), r.RecnoItem);
      }
    } else {
      r.RecnoItem = m.Inserir(QStringLiteral("vendadet"), linha);
    }
    // The readings continue the nozzle's: `iniciolitros` is the value read under the lock, and
    // `fimlitros` adds the rounded litres. `tanque` is kept here because undoing the line looks
    // for it first.
    if (combustivel)
      m.Inserir(QStringLiteral("moviment"), {{QStringLiteral("Numero"), numero},
                                             {QStringLiteral("Empresa"), p.Empresa},
                                             {QStringLiteral("Maquina"), p.Maquina},
                                             {QStringLiteral("StatusAbastecimento"), QStringLiteral("PENDENTE")},
                                             {QStringLiteral("emissao"), p.Emissao},
                                             {QStringLiteral("Data"), p.Data},
                                             {QStringLiteral("cupom"), p.Cupom.left(6)},
                                             {QStringLiteral("Tipo"), QStringLiteral("1")},
                                             {QStringLiteral("cliente"), p.Cliente.trimmed()},
                                             {QStringLiteral("operador"), p.Operador},
                                             {QStringLiteral("placa"), QString()},
                                             {QStringLiteral("km"), 0},
                                             {QStringLiteral("funcionario"), AtendenteLume(p)},
                                             {QStringLiteral("bomba"), p.Bico},
                                             {QStringLiteral("tanque"), tanque},
                                             {QStringLiteral("PrecoLitro"), item.Preco},
                                             {QStringLiteral("Total"), item.Total},
                                             {QStringLiteral("totallitros"), item.Qtde},
                                             {QStringLiteral("iniciolitros"), encerrante},
                                             {QStringLiteral("fimlitros"), encerrante + item.Qtde}});
    // Reached only when all rows are in; each earlier return has set `Recusa` instead.
    r.Lancado = true;
    r.Numero = numero;
    r.Qtde = item.Qtde;
    r.Preco = item.Preco;
    r.Total = item.Total;
    return r;
  });
}

// Returns false, with nothing written, when the sale is no longer pending or the line does not
// belong to it. The sale's header stays even when its last line goes, with a total of 0.
bool TLancamentoLume::ExcluirItem(const QString& empresa, const QString& numero, qint64 recnoItem,
                                  const QString& operador) {
  return RepetirEscrita([&](EscritaRede& escrita) {
    TRotinasMovimento m(escrita, QDate::currentDate(), QString());
    // Locking the sale before anything else keeps it pending while its line is undone, so it
    // cannot be paid halfway through.
    const TConsulta venda = vendaPendenteLume(escrita.Conexao(), empresa, numero);
    if (venda.Eof()) return false;
    const TConsulta linha = lerLume(
        escrita.Conexao(),
        QStringLiteral("select codigo,qtde,converte,descricao from vendadet where recno=:r and numero=:n and empresa=:e"),
        {{QStringLiteral("r"), recnoItem}, {QStringLiteral("n"), numero}, {QStringLiteral("e"), empresa}});
    if (linha.Eof()) return false;
    // Must come before the delete and the new total. The nozzle comes from the sale's `placa`, as
    // the line itself does not hold it.
    desfazerLinhaLume(m, empresa, numero, BicoDaVenda(textoLume(venda, "placa")), linha);
    m.Executar(QStringLiteral("delete from vendadet where recno=:r"), {{QStringLiteral("r"), recnoItem}});
    totalDaVendaLume(m, empresa, numero);
    m.Log(QStringLiteral("Excluir Ítem"), QStringLiteral("Venda:") + numero + QStringLiteral(" Códido:") +
                                              textoLume(linha, "codigo") + QStringLiteral("\r\nDescrição:") +
                                              textoLume(linha, "descricao") + QStringLiteral(" Operador:") + operador);
    return true;
  });
}

// Undoes each line in turn and then removes the sale with all its rows; false means the sale was
// not pending and nothing was touched.
bool TLancamentoLume::ExcluirVenda(const QString& empresa, const QString& numero, const QString& operador) {
  return RepetirEscrita([&](EscritaRede& escrita) {
    TRotinasMovimento m(escrita, QDate::currentDate(), QString());
    const TConsulta venda = vendaPendenteLume(escrita.Conexao(), empresa, numero);
    if (venda.Eof()) return false;
    const QString bico = BicoDaVenda(textoLume(venda, "placa"));
    TConsulta linhas = lerLume(escrita.Conexao(),
                               QStringLiteral("select codigo,qtde,converte from vendadet where numero=:n and empresa=:e"),
                               {{QStringLiteral("n"), numero}, {QStringLiteral("e"), empresa}});
    // Each line gives back its own stock, and the fuelling also its litres. This has to finish
    // before the deletes below, which remove the lines and the `moviment` row it reads.
    for (linhas.First(); !linhas.Eof(); linhas.Next()) desfazerLinhaLume(m, empresa, numero, bico, linhas);
    // The header goes last, after the rows that carry its number. For a sale with a fuelling, the
    // `moviment` row is already gone by now and that delete simply matches nothing.
    for (const char* tabela : {"vendadet", "moviment", "venda"})
      m.Executar(QStringLiteral("delete from ") + QLatin1String(tabela) + QStringLiteral(" where numero=:n and empresa=:e"),
                 {{QStringLiteral("n"), numero}, {QStringLiteral("e"), empresa}});
    m.Log(QStringLiteral("Excluir Venda"), QStringLiteral("Venda:") + numero + QStringLiteral(" Operador:") + operador);
    return true;
  });
}
