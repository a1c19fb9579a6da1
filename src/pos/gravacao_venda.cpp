#include "pos/gravacao_venda.h"

#include <QHash>
#include <QScopeGuard>

#include "pos/dados/consultas_venda.h"

#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/identidade_ecf.h"
#include "platform/aplicacao.h"
#include "schema/carga_configuracao.h"
#include "shared/escrita_rede.h"
#include "shared/integridade_fiscal.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "stock/produto_venda.h"
#include "stock/rotinas_estoque.h"

std::function<void()> TGravacaoVenda::AntesDoPasso;

void TGravacaoVenda::Passo() {
  if (AntesDoPasso) AntesDoPasso();
}

using namespace ConsultaVenda;

namespace {

// Queue rows of a recording whose commit is not known yet: the replay skips
// a row whose `escreveuservidor` is set, and this date marks them apart
// from rows really sent.
const QString kPendente = QStringLiteral("1000-01-01 00:00:00");
const QString kPrefixoMarcador = QStringLiteral("venda:");
// Connections a sale's recording may lose before it is refused: the first
// new one may still reach the node that died, until the proxy drops it.
constexpr int kQuedasVenda = 3;
// The widths of the header's printer counters (the sale table's declaration,
// schema/tabelas_movimento.cpp): the server cuts a longer value so.
constexpr int kLarguraCoo = 10, kLarguraFabricacao = 20;

void passo() { TGravacaoVenda::Passo(); }

// The goods of a line as an item row carries them.
TItemGravacao itemGravacaoDaLinha(const TLinhaVenda& l) {
  TItemGravacao i;
  i.Codigo = l.Codigo;
  i.Descricao = l.Descricao;
  i.CodigoFornecedor = l.CodigoFornecedor;
  i.Detalhada = l.Detalhada;
  i.ClassificacaoFiscal = l.ClassificacaoFiscal;
  i.PrecoVenda = l.PrecoVenda;
  i.Total = l.Total;
  i.Qtde = l.Qtde;
  i.SitTrib = l.SitTrib;
  i.Unidade = l.Unidade;
  i.Totalizador = l.Totalizador;
  return i;
}

// Money in the company's decimals, a final 5 rounding up (the rounding's
// mode 2, whatever the number of decimals).
double arredondarMoeda(double v) { return RotinasNumero::Arredondar(2, v); }

}  // namespace

TVendaGravar VendaDaSessao() {
  TFormProceda& p = *FormProceda;
  TVendaGravar v;
  v.Numero = p.LastBuy.Text;
  v.Empresa = p.EmpresaPadrao.Text;
  v.Maquina = p.NumeroCaixa.Text;
  v.Operador = p.ApelidoUsuario.Text;
  v.Data = QDate::fromString(p.DataDisplay.Text, QStringLiteral("dd/MM/yyyy"));
  v.Emissao = QDateTime::fromString(p.DataHoraDisplay.Text, QStringLiteral("dd/MM/yyyy hh:mm:ss"));
  v.EnvelopeObrigatorio = p.EhConfigLocal(QStringLiteral("caixanumeroenvelopeobriga"));
  v.ComissaoProduto = ComissaoProduto;
  v.Paf = p.VersaoEspecial.Text == QLatin1String("PAF");
  v.MultiEmpresa = p.MultiEmpresa.Text == QLatin1String("S");
  v.CupomFiscal = p.CupomFiscal.Text;
  v.Moeda = p.Moeda.Text;
  v.Decimais = int(RotinasNumero::TextoParaInteiro(p.Decimais.Text));
  v.Ecf = {NumeroSerieEcf.trimmed(), NumeroFabricacaoEcf.trimmed(), NumeroUsuarioEcf.trimmed(),
           MfAdicionalEcf.trimmed(), ModeloEcf.trimmed(), QString(), QString()};
  if (v.Paf && !ImpressoraFiscal.isEmpty() && ImpressoraFiscal != QLatin1String("Bematech - MP20-FI 2") &&
      GrImpFiscal) {
    v.Ecf.Ccf = GrImpFiscal->RetornaInformacao(QStringLiteral("ccf_cvc_cbp")).trimmed();
    v.Ecf.Coo = GrImpFiscal->RetornaInformacao(QStringLiteral("coofinal")).trimmed();
  }
  return v;
}

// ---------------------------------------------------------------------------

TGravacaoVenda::TGravacaoVenda(TVendaGravar venda) : m_venda(std::move(venda)) {
  TFormProceda& p = *FormProceda;
  ResolverFilaPendente(p);
  lerLinhas();
  // The month's log table exists before the transaction opens: creating it
  // inside would commit the sale half-way.
  p.VarnelRede.Garantir();
  p.RegistraLog(QStringLiteral("Venda"), QString());
  passo();
  m_escrita = std::make_unique<EscritaRede>();
  m_rotinas = std::make_unique<TRotinasMovimento>(*m_escrita, m_venda.Data, m_venda.Maquina, ListasTipoAtuais());
}

TGravacaoVenda::~TGravacaoVenda() = default;

EscritaRede& TGravacaoVenda::Escrita() { return *m_escrita; }
TRotinasMovimento& TGravacaoVenda::Rotinas() { return *m_rotinas; }

QString TGravacaoVenda::marcador() const { return kPrefixoMarcador + m_venda.Empresa + QLatin1Char(':') + m_venda.Numero; }

void TGravacaoVenda::lerLinhas() {
  TConsulta q = Abrir(FormProceda->VarnelLocal, QStringLiteral("select * from itbalcao order by recno"));
  for (q.First(); !q.Eof(); q.Next()) {
    TLinhaVenda l;
    l.Recno = q.FieldByName(QStringLiteral("recno")).AsInteger();
    l.Codigo = Texto(q, "codigo");
    l.Descricao = Texto(q, "descricao");
    l.CodigoFornecedor = Texto(q, "codigofornecedor");
    l.Detalhada = Texto(q, "detalhada");
    l.ClassificacaoFiscal = Texto(q, "classificacaofiscal");
    l.SitTrib = Texto(q, "sittrib");
    l.Unidade = Texto(q, "unidade");
    l.Vendedor = Texto(q, "vendedor");
    l.Totalizador = Texto(q, "totalizador");
    l.IndicadorCancelado = Texto(q, "indicador_cancelado");
    l.TipoProduto = Texto(q, "tipoproduto");
    l.Empresa = Texto(q, "empresa");
    l.Imprimiu = Texto(q, "imprimiu");
    l.Tipo = Texto(q, "tipo");
    l.PrecoVenda = Numero(q, "precovenda");
    l.Total = Numero(q, "total");
    l.Icms = Numero(q, "icms");
    l.ReducaoBase = Numero(q, "reducaobase");
    l.Qtde = Numero(q, "qtde");
    l.Desconto = Numero(q, "desconto");
    l.Acrescimo = Numero(q, "acrescimo");
    l.VlDesconto = Numero(q, "vldesconto");
    l.VlAcrescimo = Numero(q, "vlacrescimo");
    l.Comissao = Numero(q, "comissao");
    l.VlComissao = Numero(q, "vlcomissao");
    l.QtdCancelado = Numero(q, "qtd_cancelado");
    l.ValorCancelado = Numero(q, "valor_cancelado");
    l.CancAcresItem = Numero(q, "canc_acres_item");
    m_linhas << l;
  }
  // The serial numbers of the lines, in order, in one read.
  m_seriais.clear();
  if (m_linhas.isEmpty()) return;
  QStringList condicoes;
  Valores valores;
  for (const TLinhaVenda& l : m_linhas) {
    const QString n = QString::number(condicoes.size());
    condicoes << QStringLiteral("(codigo=:c") + n + QStringLiteral(" and registro=:r") + n + QLatin1Char(')');
    valores.emplace_back(QStringLiteral("c") + n, l.Codigo);
    valores.emplace_back(QStringLiteral("r") + n, l.Recno);
  }
  TConsulta s = Abrir(FormProceda->Tmp, QStringLiteral("select registro,codigofornecedor from serialtmp where ") +
                                            condicoes.join(QStringLiteral(" or ")) +
                                            QStringLiteral(" order by codigofornecedor"),
                      valores);
  for (; !s.Eof(); s.Next()) m_seriais[s.Fields(0).AsInteger()] << s.Fields(1).AsString();
}

bool TGravacaoVenda::JaGravada() {
  lerDoServidor();
  return m_jaGravada;
}

// The company a line's product and stock are the line's company's, or the
// selling company's once the line has been brought into it (transferir).
QString TGravacaoVenda::empresaDaLinha(const TLinhaVenda& l) const {
  const TVendaGravar& v = m_venda;
  const bool transferida = v.MultiEmpresa && !l.Cancelada() && !l.Empresa.isEmpty() &&
                           l.Empresa.compare(v.Empresa, Qt::CaseInsensitive) != 0;
  return transferida ? v.Empresa : l.Empresa;
}

// What the write needs of the network, in one read inside its transaction:
// whether the sale is there already (a recording whose commit went through
// and whose answer was lost), the seller's commission, each line's product
// (the first row of its code and company, as a look-up by those keys finds
// it) and which lines have grid rows waiting for their item row.
void TGravacaoVenda::lerDoServidor() {
  if (m_lido) return;
  const TVendaGravar& v = m_venda;
  QList<QPair<QString, QString>> produtos;
  QStringList chaves, grades;
  for (const TLinhaVenda& l : m_linhas) {
    const QPair<QString, QString> produto{l.Codigo, empresaDaLinha(l)};
    grades << TextoSql(v.Maquina + QString::number(l.Recno));
    if (produtos.contains(produto)) continue;
    chaves << QLatin1Char('(') + QString::number(produtos.size()) + QLatin1Char(',') + TextoSql(produto.first) +
                  QLatin1Char(',') + TextoSql(produto.second) + QLatin1Char(')');
    produtos << produto;
  }
  // Columns: the part, the line's product (its place in `produtos`), then
  // the values each part reads.
  QString sql = QStringLiteral("(select 0,0,recno,null,null,null,null from venda where empresa=") + TextoSql(v.Empresa) +
                QStringLiteral(" and numero=") + TextoSql(v.Numero) +
                QStringLiteral(" limit 0,1) union all (select 1,0,null,null,percentual,null,null from vendedor where "
                               "nome=") +
                TextoSql(v.Vendedor.trimmed()) + QStringLiteral(" and empresa=") + TextoSql(v.Empresa) +
                QStringLiteral(" limit 0,1)");
  if (!produtos.isEmpty()) {
    sql = QStringLiteral("with linha(k,codigo,empresa) as (values ") + chaves.join(QLatin1Char(',')) +
          QStringLiteral(") ") + sql +
          QStringLiteral(" union all (select 2,linha.k,estoque.indic_arredondamento,estoque.indic_producao,"
                         "estoque.iss,estoque.piscst,estoque.cofcst from linha join estoque on "
                         "estoque.codigo=linha.codigo and estoque.empresa=linha.empresa) union all (select 3,0,"
                         "id_vendadet,null,null,null,null from grademovimento where id_vendadet in (") +
          grades.join(QLatin1Char(',')) + QStringLiteral("))");
  }
  m_produtos.clear();
  m_grades.clear();
  m_jaGravada = false;
  m_percentualVendedor = 0;
  TConsulta q = Abrir(m_rotinas->Conexao(), sql);
  for (; !q.Eof(); q.Next()) {
    switch (q.Fields(0).AsInteger()) {
      case 0:
        m_jaGravada = true;
        break;
      case 1:
        m_percentualVendedor = q.Fields(4).AsFloat();
        break;
      case 2: {
        const QPair<QString, QString> chave = produtos.value(int(q.Fields(1).AsInteger()));
        if (m_produtos.contains(chave)) break;  // the first row of its code and company
        TProdutoLinha p;
        p.Arredondamento = q.Fields(2).AsString().left(1);
        p.Producao = q.Fields(3).AsString().left(1);
        p.Iss = q.Fields(4).AsFloat();
        p.PisCst = q.Fields(5).AsString();
        p.CofCst = q.Fields(6).AsString();
        m_produtos.insert(chave, p);
        break;
      }
      default:
        m_grades.insert(q.Fields(2).AsString());
    }
  }
  m_lido = true;
}

qint64 TGravacaoVenda::LancarVenda() {
  TVendaGravar& v = m_venda;
  const TotaisVenda totais = SomarLinhas(m_linhas);
  const ValoresCabecalhoVenda valores = ValoresDoCabecalho(totais, v.DescontoVenda);
  const QString vendedor = v.Vendedor.trimmed();
  lerDoServidor();
  const double percentual = m_percentualVendedor;
  const ComissaoVenda comissao =
      ComissaoDaVenda(valores.Total, percentual, totais.Troca > 0, v.ComissaoProduto, arredondarMoeda);
  const QString observacao =
      RotinasTexto::RetirarCaracteresSql(ObservacaoDaVenda(v.Ecf.Serie, v.Envelope, v.EnvelopeObrigatorio,
                                                           v.ObservacaoCupom.trimmed(), v.ObservacaoCupomVenda,
                                                           totais.Troca, v.Moeda, v.Decimais));
  // The programme's authorisation was kept under the captured number.
  if (v.FarmaciaPopular) {
    passo();
    m_rotinas->Executar(
        QStringLiteral("update farmaciapopular set numero=:n where empresa=:e and maquina=:m and numero=:c"),
        {{QStringLiteral("n"), v.Numero},
         {QStringLiteral("e"), v.Empresa},
         {QStringLiteral("m"), v.Maquina},
         {QStringLiteral("c"), v.NumeroCapturado}});
  }
  // The printer's counters as the header stores them (cut to its columns),
  // which its items' digests read.
  const QString coo = v.Ecf.Coo.left(kLarguraCoo), fabricacao = v.Ecf.Fabricacao.left(kLarguraFabricacao);
  m_cabecalhoDigesto = {{QStringLiteral("venda.coo"), coo}, {QStringLiteral("venda.numerofabricacao"), fabricacao}};
  passo();
  m_recnoCabecalho = m_rotinas->Inserir(
      QStringLiteral("venda"),
      {{QStringLiteral("Numero"), v.Numero},
       {QStringLiteral("emissao"), v.Emissao.isValid() ? QVariant(v.Emissao) : QVariant()},
       {QStringLiteral("modelo"), QStringLiteral("2D")},
       {QStringLiteral("serie"), QString()},
       {QStringLiteral("Empresa"), v.Empresa},
       {QStringLiteral("maquina"), v.Maquina},
       {QStringLiteral("Cliente"), v.Cliente.trimmed()},
       {QStringLiteral("Data"), v.Data.isValid() ? QVariant(v.Data) : QVariant()},
       {QStringLiteral("Tipo"), QStringLiteral("1")},
       {QStringLiteral("Operador"), v.Operador.trimmed()},
       {QStringLiteral("descontototal"), valores.DescontoTotal},
       {QStringLiteral("Total"), valores.Total},
       {QStringLiteral("comissao"), comissao.Percentual},
       {QStringLiteral("vlcomissao"), comissao.Valor},
       {QStringLiteral("NumeroFabricacao"), fabricacao},
       {QStringLiteral("Numero_Usuario"), v.Ecf.Usuario},
       {QStringLiteral("mf_adicional"), v.Ecf.MfAdicional},
       {QStringLiteral("Modelo_Ecf"), v.Ecf.Modelo},
       {QStringLiteral("observacao"), observacao},
       {QStringLiteral("placa"), v.NumeroCapturado},
       {QStringLiteral("CupomFiscal"), CupomDaVenda(v.CupomCapturado, v.CupomFiscal)},
       {QStringLiteral("ccf_cvc_cbp"), v.Ecf.Ccf},
       {QStringLiteral("coo"), coo},
       {QStringLiteral("Vendedor"), vendedor}});
  if (v.MultiEmpresa) transferir();
  return m_recnoCabecalho;
}

// Another company's goods sold here come first into the selling company:
// one internal entry here and one internal exit there per company.
void TGravacaoVenda::transferir() {
  const TVendaGravar& v = m_venda;
  const QString numeroVenda = v.Numero;
  for (const QString& empresa : EmpresasTransferidas(m_linhas, v.Empresa)) {
    double total = 0;
    for (const TLinhaVenda& l : m_linhas)
      if (!l.Cancelada() && l.Empresa.compare(empresa, Qt::CaseInsensitive) == 0) total += l.Total;
    const auto documento = [&](const QString& dono, const QString& tipo, const QString& especie, const QString& sentido) {
      TCabecalhoGravacao c;
      c.Empresa = dono;
      c.Maquina = v.Maquina;
      c.Placa = numeroVenda;
      c.Cliente = v.Cliente.trimmed();
      c.Operador = v.Operador;
      c.Tipo = tipo;
      c.Especie = especie;
      c.Vendedor = v.Vendedor.trimmed();
      c.Total = total;
      c.Observacao = QStringLiteral("Lançamento automático ") + sentido +
                     QStringLiteral(" de produto transferência entre empresas, referente a venda número:") +
                     numeroVenda + QStringLiteral(" Empresa:") + v.Empresa;
      passo();
      return m_rotinas->GravaCabecalho(c).Numero;
    };
    const QString entrada = documento(v.Empresa, QStringLiteral("4"), QStringLiteral("EI"), QStringLiteral("entrada interna"));
    const QString saida = documento(empresa, QStringLiteral("5"), QStringLiteral("SI"), QStringLiteral("saída interna"));
    for (TLinhaVenda& l : m_linhas) {
      if (l.Cancelada() || l.Empresa.compare(empresa, Qt::CaseInsensitive) != 0) continue;
      // A plain copy of the goods: no taxes, discounts, seller or commission.
      TItemGravacao i = itemGravacaoDaLinha(l);
      i.Converte = l.TipoProduto;
      i.Tipo = QStringLiteral("4");
      passo();
      m_rotinas->GravaItem(QStringLiteral("vendadet"), v.Empresa, entrada, i, true, true);
      i.Tipo = QStringLiteral("5");
      passo();
      m_rotinas->GravaItem(QStringLiteral("vendadet"), l.Empresa, saida, i, true, true);
      // From here on the line belongs to the selling company.
      l.Empresa = v.Empresa;
    }
  }
}

void TGravacaoVenda::LancarDetalhe() {
  const TVendaGravar& v = m_venda;
  const TotaisVenda totais = SomarLinhas(m_linhas);
  QList<const TLinhaVenda*> linhas;
  for (const TLinhaVenda& l : m_linhas)
    if (LinhaVendaGravada(l, v.Empresa, v.Paf)) linhas << &l;
  if (linhas.isEmpty()) return;
  lerDoServidor();

  // The stock of every line in one relative statement: each row of a code
  // sold (of the selling company, with several companies) goes down by the
  // quantities of its lines, so that sales at other terminals are kept;
  // services never move. A row finds its quantity by one look-up of its
  // code in the list (elt over field), whatever the number of lines; the
  // lines of one code, as the server compares codes (case and trailing
  // spaces aside), add up into one entry.
  QStringList codigos, quantidades;
  QHash<QString, int> entrada;
  std::vector<double> somas;
  for (const TLinhaVenda* l : linhas) {
    if (!LinhaBaixaEstoque(*l)) continue;
    QString chave = l->Codigo.toCaseFolded();
    while (chave.endsWith(QLatin1Char(' '))) chave.chop(1);
    const auto achada = entrada.constFind(chave);
    if (achada != entrada.constEnd()) {
      somas[size_t(*achada)] += l->Qtde;
      continue;
    }
    entrada.insert(chave, int(somas.size()));
    somas.push_back(l->Qtde);
    codigos << TextoSql(l->Codigo);
  }
  if (!codigos.isEmpty()) {
    for (double q : somas) quantidades << LiteralSql(q);
    passo();
    const QString lista = codigos.join(QLatin1Char(','));
    const QString linhasEstoque = QStringLiteral("codigo in (") + lista + QLatin1Char(')') +
                                  (v.MultiEmpresa ? QStringLiteral(" and empresa=") + TextoSql(v.Empresa) : QString()) +
                                  QStringLiteral(" and coalesce(tipoproduto,'')<>'Serviço'");
    // The digests (PAF) assigned in the same statement, after the balance.
    const QString digesto = AtribuicaoDigesto(QStringLiteral("estoque"));
    m_rotinas->Executar(QStringLiteral("update estoque set saldo=coalesce(saldo,0)-coalesce(elt(field(codigo,") + lista +
                            QStringLiteral("),") + quantidades.join(QLatin1Char(',')) + QStringLiteral("),0)") +
                            digesto + QStringLiteral(" where ") + linhasEstoque,
                        {},
                        digesto.isEmpty() ? TCarimboFiscal::Antes(QStringLiteral("estoque"), linhasEstoque)
                                          : TCarimboFiscal());
  }

  // The rows go in order, as many together as can: a row whose grid rows
  // must point at it goes alone, to learn its record number.
  std::vector<Valores> lote;
  const auto gravarLote = [&] {
    if (lote.empty()) return;
    passo();
    // The items' digests read the header this unit has just written as it
    // wrote it; without it (a header of another unit) they read it.
    if (m_recnoCabecalho > 0)
      m_rotinas->InserirVarios(QStringLiteral("vendadet"), lote, m_cabecalhoDigesto);
    else
      m_rotinas->InserirVarios(QStringLiteral("vendadet"), lote);
    lote.clear();
  };
  QStringList vendidos;
  for (const TLinhaVenda* l : linhas) {
    const QStringList seriais = m_seriais.value(l->Recno);
    if (!seriais.isEmpty()) {
      // One row of quantity 1 per serial number, each sold serial out of stock.
      for (const QString& serial : seriais) lote.push_back(linhaDeSerial(*l, serial, totais));
      vendidos << seriais;
      continue;
    }
    Valores linha = linhaGeral(*l, totais);
    const QString provisorio = v.Maquina + QString::number(l->Recno);
    if (!m_grades.contains(provisorio)) {
      lote.push_back(std::move(linha));
      continue;
    }
    gravarLote();
    passo();
    // The row is known by the number the server gave it, never by the
    // highest record number of the table.
    const qint64 recno = m_rotinas->Inserir(QStringLiteral("vendadet"), linha);
    // The grid rows posted with the line now point at its item row.
    passo();
    m_rotinas->Executar(
        QStringLiteral("update grademovimento set id_vendadet=:novo,numero=:n where id_vendadet=:provisorio"),
        {{QStringLiteral("novo"), QString::number(recno)},
         {QStringLiteral("n"), v.Numero},
         {QStringLiteral("provisorio"), provisorio}});
  }
  gravarLote();
  if (!vendidos.isEmpty()) {
    QStringList marcas;
    Valores codigos;
    for (const QString& serial : vendidos) {
      marcas << QStringLiteral(":b%1").arg(codigos.size());
      codigos.emplace_back(QStringLiteral("b%1").arg(codigos.size()), serial);
    }
    passo();
    m_rotinas->Executar(QStringLiteral("delete from serie where codigobarra in (") + marcas.join(QLatin1Char(',')) +
                            QLatin1Char(')'),
                        codigos);
  }
}

// The general row of a line: its goods, type, seller and commission, the
// product's indicators and ISS, PIS and COFINS.
TGravacaoVenda::Valores TGravacaoVenda::linhaGeral(const TLinhaVenda& l, const TotaisVenda& totais) {
  const TVendaGravar& v = m_venda;
  // A product missing from stock gives empty indicators and ISS 0.
  const TProdutoLinha produto = m_produtos.value({l.Codigo, l.Empresa});
  const VendedorItem vendedor = VendedorDoItem(l, v.Vendedor, totais.Troca != 0, v.ComissaoProduto);
  const TipoItemVenda tipo = TipoDoItem(l, v.Empresa);
  TItemGravacao i = itemGravacaoDaLinha(l);
  i.Tipo = tipo.Tipo;
  i.Detalhada = tipo.Detalhada;
  i.Icms = l.Icms;
  i.ReducaoBase = l.ReducaoBase;
  i.Desconto = l.Desconto;
  i.Acrescimo = l.Acrescimo;
  i.VlDesconto = l.VlDesconto;
  i.VlAcrescimo = l.VlAcrescimo;
  i.Vendedor = vendedor.Vendedor;
  i.IndicadorCancelado = l.IndicadorCancelado;
  i.QtdCancelado = l.QtdCancelado;
  i.ValorCancelado = l.ValorCancelado;
  i.CancAcresItem = l.CancAcresItem;
  i.Iss = produto.Iss;
  i.IndicArredondamento = produto.Arredondamento;
  i.IndicProducao = produto.Producao;
  i.Comissao = vendedor.Comissao;
  i.VlComissao = vendedor.VlComissao;
  Valores linha = m_rotinas->CamposItem(v.Empresa, v.Numero, i, false);
  for (auto& c : ColunasPisCofins(produto.PisCst, produto.CofCst, l.Qtde, l.PrecoVenda, l.Total, m_regrasPisCofins))
    linha.push_back(std::move(c));
  return linha;
}

// A row of one serial number of a line: quantity 1 at the unit price.
TGravacaoVenda::Valores TGravacaoVenda::linhaDeSerial(const TLinhaVenda& l, const QString& serial,
                                                      const TotaisVenda& totais) {
  const TVendaGravar& v = m_venda;
  const TProdutoLinha produto = m_produtos.value({l.Codigo, l.Empresa});
  const VendedorItem vendedor = VendedorDoItem(l, v.Vendedor, totais.Troca != 0, v.ComissaoProduto);
  Valores linha{{QStringLiteral("Numero"), v.Numero},
                {QStringLiteral("Empresa"), v.Empresa},
                {QStringLiteral("maquina"), v.Maquina},
                {QStringLiteral("Data"), v.Data.isValid() ? QVariant(v.Data) : QVariant()},
                {QStringLiteral("Codigo"), l.Codigo},
                {QStringLiteral("Tipo"), QStringLiteral("1")},
                {QStringLiteral("Descricao"), l.Descricao},
                {QStringLiteral("CodigoFornecedor"), serial},
                {QStringLiteral("detalhada"), l.Detalhada},
                {QStringLiteral("ClassificacaoFiscal"), l.ClassificacaoFiscal},
                {QStringLiteral("PrecoVenda"), l.PrecoVenda},
                {QStringLiteral("Total"), l.PrecoVenda},
                {QStringLiteral("Icms"), l.Icms},
                {QStringLiteral("ReducaoBase"), l.ReducaoBase},
                {QStringLiteral("Qtde"), 1.0},
                {QStringLiteral("desconto"), l.Desconto},
                {QStringLiteral("acrescimo"), l.Acrescimo},
                {QStringLiteral("vldesconto"), l.VlDesconto},
                {QStringLiteral("vlacrescimo"), l.VlAcrescimo},
                {QStringLiteral("sittrib"), l.SitTrib},
                {QStringLiteral("unidade"), l.Unidade},
                {QStringLiteral("Vendedor"), vendedor.Vendedor},
                {QStringLiteral("indic_arrend_truc"), QStringLiteral("T")},
                {QStringLiteral("indic_producao"), QStringLiteral("P")},
                {QStringLiteral("Comissao"), vendedor.Comissao},
                {QStringLiteral("VlComissao"), vendedor.VlComissao}};
  for (auto& c : ColunasPisCofins(produto.PisCst, produto.CofCst, 1.0, l.PrecoVenda, l.PrecoVenda, m_regrasPisCofins))
    linha.push_back(std::move(c));
  return linha;
}

// ---------------------------------------------------------------------------
// Commit and queue

void TGravacaoVenda::enfileirarPendentes() {
  TFormProceda& p = *FormProceda;
  if (!p.ReplicacaoLigada || m_escrita->Escritos().isEmpty()) return;
  // All of the sale's rows or none: one local transaction.
  TTransacao local(p.VarnelLocal);
  for (const QString& sql : m_escrita->Escritos()) {
    const QString tabela = TFormProceda::NomeTabelaSql(sql).trimmed().toLower();
    if (p.TabelaSemReplicacao(tabela)) continue;
    passo();
    Executar(p.VarnelLocal,
             TFormProceda::InsercaoNaFila() +
                 QStringLiteral("('',:arquivo,'sql','',:comando,:quando,:micro,'',:marcador,:pendente)"),
             {{QStringLiteral("arquivo"), tabela.left(30)},
              {QStringLiteral("comando"), sql},
              {QStringLiteral("quando"), m_venda.Emissao.isValid() ? QVariant(m_venda.Emissao) : QVariant()},
              {QStringLiteral("micro"), m_venda.Maquina.left(3)},
              {QStringLiteral("marcador"), marcador()},
              {QStringLiteral("pendente"), kPendente}});
  }
  passo();
  local.Confirmar();
}

void TGravacaoVenda::Confirmar() {
  TFormProceda& p = *FormProceda;
  if (m_escrita) {
    enfileirarPendentes();
    passo();
    try {
      m_escrita->ConfirmarSemFila();
    } catch (const ErroBanco&) {
      // Not committed: its queue rows go too (or, should this fail, the
      // next recording settles them).
      try {
        Executar(p.VarnelLocal, QStringLiteral("delete from sincronia where microcapturou=:m and escreveuservidor=:p"),
                 {{QStringLiteral("m"), marcador()}, {QStringLiteral("p"), kPendente}});
      } catch (const ErroBanco&) {
      }
      throw;
    }
    passo();
    if (p.ReplicacaoLigada)
      Executar(p.VarnelLocal,
               QStringLiteral("update sincronia set escreveuservidor=null,microcapturou='' where microcapturou=:m and "
                              "escreveuservidor=:p"),
               {{QStringLiteral("m"), marcador()}, {QStringLiteral("p"), kPendente}});
  }
  concluirLocal();
}

// The terminal's own tables, once the sale is on the server: safe to run
// again when a recording stopped right after its commit.
void TGravacaoVenda::concluirLocal() {
  TFormProceda& p = *FormProceda;
  passo();
  Executar(p.VarnelLocal, QStringLiteral("update configgrl set ultimavenda=:n"), {{QStringLiteral("n"), m_venda.Numero}});
  if (m_venda.MultiEmpresa) {
    passo();
    Executar(p.VarnelLocal, QStringLiteral("update itbalcao set empresa=:e where (imprimiu<>'E' or imprimiu is null)"),
             {{QStringLiteral("e"), m_venda.Empresa}});
  }
  // The serials of the sale's lines left the scratch table with the sale.
  QStringList condicoes;
  Valores valores;
  for (const TLinhaVenda& l : m_linhas) {
    if (!m_seriais.contains(l.Recno)) continue;
    const QString n = QString::number(condicoes.size());
    condicoes << QStringLiteral("(codigo=:c") + n + QStringLiteral(" and registro=:r") + n + QLatin1Char(')');
    valores.emplace_back(QStringLiteral("c") + n, l.Codigo);
    valores.emplace_back(QStringLiteral("r") + n, l.Recno);
  }
  if (!condicoes.isEmpty()) {
    passo();
    Executar(p.Tmp, QStringLiteral("delete from serialtmp where ") + condicoes.join(QStringLiteral(" or ")), valores);
  }
  if (!m_venda.ObservacaoCupomVenda.isEmpty()) m_venda.ObservacaoCupomVenda.clear();
  m_venda.CupomCapturado.clear();
  m_venda.NumeroCapturado.clear();
  m_escrita.reset();
}

void TGravacaoVenda::ResolverFilaPendente(TFormProceda& p) {
  TConsulta pendentes;
  try {
    pendentes = Abrir(p.VarnelLocal,
                      QStringLiteral("select distinct microcapturou from sincronia where escreveuservidor=:p and "
                                     "microcapturou like :prefixo"),
                      {{QStringLiteral("p"), kPendente}, {QStringLiteral("prefixo"), kPrefixoMarcador + QLatin1Char('%')}});
  } catch (const ErroBanco&) {
    return;  // no queue yet
  }
  for (pendentes.First(); !pendentes.Eof(); pendentes.Next()) {
    const QString m = pendentes.Fields(0).AsString();
    const QString resto = m.mid(kPrefixoMarcador.size());
    const qsizetype dois = resto.indexOf(QLatin1Char(':'));
    const QString empresa = resto.left(dois), numeroVenda = resto.mid(dois + 1);
    const bool gravada =
        !Abrir(p.VarnelRede, QStringLiteral("select recno from venda where empresa=:e and numero=:n limit 0,1"),
               {{QStringLiteral("e"), empresa}, {QStringLiteral("n"), numeroVenda}})
             .IsEmpty();
    Executar(p.VarnelLocal,
             gravada ? QStringLiteral("update sincronia set escreveuservidor=null,microcapturou='' where "
                                      "microcapturou=:m and escreveuservidor=:p")
                     : QStringLiteral("delete from sincronia where microcapturou=:m and escreveuservidor=:p"),
             {{QStringLiteral("m"), m}, {QStringLiteral("p"), kPendente}});
  }
}

// ---------------------------------------------------------------------------

bool GravarVenda(TVendaGravar& venda, const std::function<void(TGravacaoVenda&)>& completar) {
  TFormProceda& p = *FormProceda;
  QString erro;
  // A sale another terminal's write met on the same rows (a product's
  // stock, a counter) is recorded again whole, from its own reads. So is a
  // sale whose connection was lost while it was recorded (a cluster's node
  // gone, the proxy sending the next connection to another): looked for
  // first on the new connection, it is found when its commit went through
  // and only its answer was lost.
  int quedas = 0;
  ++p.EscritasQueRetomam;
  const auto retomando = qScopeGuard([&p] { --p.EscritasQueRetomam; });
  for (int tentativa = 1;; ++tentativa) {
    try {
      TGravacaoVenda unidade(venda);
      if (!unidade.JaGravada()) {
        if (!venda.SemDocumento) {
          unidade.LancarVenda();
          unidade.LancarDetalhe();
        }
        if (completar) completar(unidade);
      }
      unidade.Confirmar();
      venda = unidade.Venda();
      return true;
    } catch (ErroBanco& e) {
      if (RepetirAposConflito(e, tentativa)) continue;
      if (ErroDeConexao(e.Codigo) && ++quedas <= kQuedasVenda) {
        p.RegistrarEvento(QStringLiteral("Escrita Repetida"),
                          QStringLiteral("venda %1, conexão perdida %2 de %3: ").arg(venda.Numero).arg(quedas).arg(kQuedasVenda) +
                              e.Mensagem);
        PausarAposConflito(kTentativasEscrita);
        continue;
      }
      erro = e.Mensagem;
    } catch (const EAbort&) {
      erro = QStringLiteral("gravação interrompida");
    }
    break;
  }
  p.RegistraLog(QStringLiteral("Venda Não Gravada"), venda.Numero + QStringLiteral("\r\n") + erro);
  MostrarMensagem(p.ApelidoUsuario.Text + QStringLiteral(", a venda ") + venda.Numero +
                      QStringLiteral(" não foi gravada, nada dela ficou no servidor: ") + erro +
                      QStringLiteral(". Tente gravar de novo !!!"),
                  QStringLiteral("Atenção"), QStringLiteral("ERRO"));
  return false;
}
