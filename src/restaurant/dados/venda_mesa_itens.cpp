// A table's sale opened for a waiter, its total brought up to date, and one
// item moved to another table or taken off its sale.
#include <QStringList>
#include <cmath>

#include "restaurant/dados/salao_dados.h"
#include "restaurant/dados/venda_mesa_dados.h"
#include "restaurant/regras/melvora_regras.h"
#include "shared/escrita_rede.h"
#include "shared/rotinas_numero.h"

namespace {

using ValoresItens = std::vector<std::pair<QString, QVariant>>;

QString textoItem(const TConsulta& q, const char* nome) { return TextoDaConsulta(q, nome); }
double numeroItem(const TConsulta& q, const char* nome) { return NumeroDaConsulta(q, nome); }

bool mesmaQuantidade(double a, double b) { return std::fabs(a - b) < 1e-9; }

// An item row's money split by the part of its quantity that leaves it:
// the discount is per unit (kept by both rows), the surcharge and the
// commission are the row's and go with their share, so both rows add up to
// what the row held.
struct TDivisaoItem {
  double Qtde = 0, Acrescimo = 0, Comissao = 0, Total = 0;
};

TDivisaoItem parteDoItem(const TConsulta& item, double qtde) {
  const double qtdeItem = numeroItem(item, "qtde");
  const double fracao = qtdeItem == 0 ? 1 : qtde / qtdeItem;
  TDivisaoItem d;
  d.Qtde = qtde;
  d.Acrescimo = RotinasNumero::Arredonda2(numeroItem(item, "vlacrescimo") * fracao);
  d.Comissao = RotinasNumero::Arredonda2(numeroItem(item, "vlcomissao") * fracao);
  d.Total = RegrasMelvora::TotalItem(qtde, numeroItem(item, "precovenda"), numeroItem(item, "vldesconto"), d.Acrescimo);
  return d;
}

TDivisaoItem restoDoItem(const TConsulta& item, const TDivisaoItem& parte) {
  TDivisaoItem d;
  d.Qtde = numeroItem(item, "qtde") - parte.Qtde;
  d.Acrescimo = RotinasNumero::Arredonda2(numeroItem(item, "vlacrescimo") - parte.Acrescimo);
  d.Comissao = RotinasNumero::Arredonda2(numeroItem(item, "vlcomissao") - parte.Comissao);
  d.Total = RegrasMelvora::TotalItem(d.Qtde, numeroItem(item, "precovenda"), numeroItem(item, "vldesconto"), d.Acrescimo);
  return d;
}

// What stays of a row: nothing (the row deleted) or the rest.
void gravarResto(TVendaMesaDados& d, qint64 recno, const TDivisaoItem& resto) {
  if (mesmaQuantidade(resto.Qtde, 0))
    d.Executar(QStringLiteral("delete from vendadet where recno=:r"), {{QStringLiteral("r"), recno}});
  else
    d.Executar(QStringLiteral("update vendadet set qtde=:q,vlacrescimo=:a,vlcomissao=:c,total=:t where recno=:r"),
               {{QStringLiteral("q"), resto.Qtde},
                {QStringLiteral("a"), resto.Acrescimo},
                {QStringLiteral("c"), resto.Comissao},
                {QStringLiteral("t"), resto.Total},
                {QStringLiteral("r"), recno}},
               TCarimboFiscal::Registros(QStringLiteral("vendadet"), {recno}));
}

// The columns a row taken from another keeps.
ValoresItens copiaDoItem(const TConsulta& item, std::initializer_list<const char*> colunas) {
  ValoresItens v;
  for (const char* c : colunas) v.emplace_back(QString::fromLatin1(c), item.FieldByName(QString::fromLatin1(c)).Value());
  return v;
}

}  // namespace

QString TVendaMesaDados::CriaVendaMesa(const QString& garcom, const QString& mesaDada, const QString& cliente,
                                       const QString& empresa) {
  const QString mesa = RegrasMelvora::MesaTresDigitos(mesaDada);
  Log(QStringLiteral("Tablet Inclusao"), QStringLiteral("garcom=") + garcom + QStringLiteral(" mesa=") + mesa +
                                             QStringLiteral("  cliente=") + cliente + QStringLiteral(" empresa=") +
                                             empresa);
  // The table, held until the write ends, and an emptied header to reuse.
  const TConsulta mesaLida =
      Abrir(SqlMesaParaAbrir(),
            {{QStringLiteral("m"), mesa}, {QStringLiteral("e"), m_ctx.Empresa}, {QStringLiteral("ev"), empresa}});
  const auto lida = DadosSalao::MesaDaConsulta(mesaLida);
  if (!lida) return {};
  const QString placa = RegrasMelvora::PlacaMesa(mesa);
  const QString entrada = RegrasMelvora::CarimboEntrada(m_ctx.DataHora());
  const auto novoCabecalho = [&](const QString& numero) {
    inserirCabecalhoMesa(empresa, numero, mesa, cliente, garcom, QVariant(), true);
  };
  if (!lida->NumeroVenda.trimmed().isEmpty()) {
    const QString numero = lida->NumeroVenda.trimmed();
    // A table naming a sale whose header is gone gets the header again.
    if (vendaDaMesaTravada(QStringLiteral("recno"), numero, empresa).IsEmpty())
      novoCabecalho(numero);
    return numero;
  }
  qint64 recno = 0;
  QString numero = tomarCabecalhoVazio(empresa,
                                       {{QStringLiteral("placa"), placa},
                                        {QStringLiteral("data"), m_ctx.Hoje()},
                                        {QStringLiteral("vendedor"), garcom},
                                        {QStringLiteral("cliente"), cliente},
                                        {QStringLiteral("observacao"), entrada}},
                                       recno, &mesaLida);
  if (numero.isEmpty()) numero = inserirCabecalhoNumerado(empresa, mesa, cliente, garcom, QVariant(), true);
  ocuparMesa(lida->Recno, mesa, QString(), numero,
             {{QStringLiteral("ultimopedido"), m_ctx.Agora},
              {QStringLiteral("abertura"), m_ctx.Agora},
              {QStringLiteral("cliente"), cliente},
              {QStringLiteral("garcom"), garcom}});
  return numero;
}

double TVendaMesaDados::AtualizaTotalVenda(const QString& numero, const QString& empresa) {
  return SomaTotal(numero, empresa, QString());
}

TItemTransferido TVendaMesaDados::TransferirItem(const TTransferenciaItem& t) {
  using R = TItemTransferido::TResultado;
  TItemTransferido r;
  const QString& empresa = m_ctx.Empresa;
  const QString origem = t.Origem, destino = RegrasMelvora::MesaTresDigitos(t.Destino);
  if (origem == destino) {
    r.Resultado = R::MesmaMesa;
    return r;
  }
  auto [o, d] = lerDuasMesas(origem, destino);
  if (o && o->Situacao.startsWith(QLatin1Char('C'))) r.Resultado = R::OrigemEmPreConta;
  else if (!d) r.Resultado = R::DestinoInexistente;
  else if (d->Situacao.startsWith(QLatin1Char('C'))) r.Resultado = R::DestinoEmPreConta;
  if (r.Resultado != R::Falhou) return r;
  const TConsulta item =
      Abrir(QStringLiteral("select * from vendadet where recno=:r for update"), {{QStringLiteral("r"), t.Recno}});
  if (item.IsEmpty() || textoItem(item, "tipo") == QLatin1String("R") ||
      textoItem(item, "numero") != t.NumeroOrigem || numeroItem(item, "qtde") < t.Qtde - 1e-9 || t.Qtde <= 0) {
    r.Resultado = R::ItemMudou;
    return r;
  }

  // The destination's sale: its own (the header written again when it is
  // missing), or one opened for it.
  QString numeroDestino = d->NumeroVenda.trimmed();
  if (!numeroDestino.isEmpty()) {
    if (Abrir(QStringLiteral("select recno from venda where empresa=:e and numero=:n limit 0,1"),
              {{QStringLiteral("e"), empresa}, {QStringLiteral("n"), numeroDestino}})
            .IsEmpty())
      inserirCabecalhoMesa(empresa, numeroDestino, destino, t.Cliente,
                           o && !o->GarcomPadrao.trimmed().isEmpty() ? o->GarcomPadrao : t.Garcom, t.Ocupantes);
  } else {
    numeroDestino = CriaVendaMesa(t.Garcom, destino, t.Cliente, t.EmpresaItem);
  }
  r.VendaDestino = numeroDestino;

  // The copy at the destination keeps the item's kitchen state.
  const TDivisaoItem parte = parteDoItem(item, t.Qtde);
  ValoresItens copia = copiaDoItem(item, {"codigo", "codigofornecedor", "sittrib", "unidade", "converte", "vendedor",
                                          "empresa", "detalhada", "descricao", "precovenda", "icms", "desconto",
                                          "vldesconto", "acrescimo", "comissao"});
  copia.insert(copia.end(), {{QStringLiteral("numero"), numeroDestino},
                             {QStringLiteral("tipo"), QStringLiteral("1")},
                             {QStringLiteral("data"), m_ctx.Hoje()},
                             {QStringLiteral("qtde"), parte.Qtde},
                             {QStringLiteral("vlacrescimo"), parte.Acrescimo},
                             {QStringLiteral("vlcomissao"), parte.Comissao},
                             {QStringLiteral("total"), parte.Total},
                             {QStringLiteral("mesaorigem"), origem},
                             {QStringLiteral("indic_arrend_truc"), QStringLiteral("T")},
                             {QStringLiteral("indic_producao"), QStringLiteral("P")}});
  r.RecnoCopia = inserir(QStringLiteral("vendadet"), copia);

  // What stays at the origin.
  const TDivisaoItem resto = restoDoItem(item, parte);
  gravarResto(*this, t.Recno, resto);
  AtualizaTotalVenda(t.NumeroOrigem, t.EmpresaItem);

  // An origin left without items is freed, its header emptied for reuse.
  const ValoresItens chaveOrigem = {{QStringLiteral("n"), t.NumeroOrigem}, {QStringLiteral("e"), empresa}};
  if (Abrir(QStringLiteral("select recno from vendadet where numero=:n and empresa=:e limit 0,1"), chaveOrigem)
          .IsEmpty()) {
    Executar(QStringLiteral("update venda set placa='',vendedor='',operador='',descontototal=0,frete=0,icmsfrete=0 "
                            "where numero=:n and empresa=:e"),
             chaveOrigem);
    if (o)
      r.OrigemLiberada =
          Executar(QStringLiteral("update mesas set situacao='L',cliente='',garcom='',semcomissaotmp='N',"
                                  "abertura=null,numerovenda='',comissaoper=0,comissaors=0,total=0,ultimopedido=null "
                                  "where recno=:r and coalesce(numerovenda,'')=:n"),
                   {{QStringLiteral("r"), o->Recno}, {QStringLiteral("n"), t.NumeroOrigem}}) == 1;
  }
  AtualizaTotalVenda(numeroDestino, t.EmpresaItem);
  r.Resultado = R::Feito;
  return r;
}

TItemCancelado TVendaMesaDados::CancelarItem(const TCancelamentoItem& c, QString* enviado) {
  if (!c.Mesa.isEmpty()) {
    const auto mesa = DadosSalao::MesaDaConsulta(
        Abrir(DadosSalao::SqlMesa(true), {{QStringLiteral("m"), c.Mesa}, {QStringLiteral("e"), m_ctx.Empresa}}));
    if (mesa && mesa->Situacao.startsWith(QLatin1Char('C'))) return TItemCancelado::MesaEmPreConta;
  }
  const TConsulta item =
      Abrir(QStringLiteral("select * from vendadet where recno=:r for update"), {{QStringLiteral("r"), c.Recno}});
  if (item.IsEmpty()) return TItemCancelado::ItemMudou;
  if (textoItem(item, "tipo") == QLatin1String("R")) return TItemCancelado::JaExcluido;
  const double qtdeItem = numeroItem(item, "qtde");
  if (c.Qtde <= 0 || qtdeItem < c.Qtde - 1e-9) return TItemCancelado::ItemMudou;
  const bool inteiro = mesmaQuantidade(qtdeItem, c.Qtde);
  // The cancellation sale of the part cancelled, as a removed row has it:
  // the period report's "Itens Cancelados" reads its cash marker.
  if (!RegrasMelvora::ItemSemDevolucao(textoItem(item, "codigo"), textoItem(item, "descricao")))
    CancelaVendaNovo(c.Numero, c.Recno, c.Qtde);
  const TDivisaoItem parte = parteDoItem(item, c.Qtde);
  const TDivisaoItem resto = restoDoItem(item, parte);
  const ValoresItens chave = {{QStringLiteral("r"), c.Recno}};
  if (c.Paf && inteiro) {
    Executar(QStringLiteral("update vendadet set tipo='R' where recno=:r"), chave);
  } else if (c.Paf) {
    // The row keeps the cancelled part as removed; a new row the rest.
    Executar(QStringLiteral("update vendadet set tipo='R',qtde=:q,vlacrescimo=:a,vlcomissao=:c,total=:t where "
                            "recno=:r"),
             {{QStringLiteral("q"), parte.Qtde},
              {QStringLiteral("a"), parte.Acrescimo},
              {QStringLiteral("c"), parte.Comissao},
              {QStringLiteral("t"), parte.Total},
              {QStringLiteral("r"), c.Recno}},
             TCarimboFiscal::Registros(QStringLiteral("vendadet"), {c.Recno}));
    ValoresItens novo = copiaDoItem(item, {"numero", "tipo", "codigo", "codigofornecedor", "sittrib", "unidade",
                                           "vendedor", "empresa", "detalhada", "descricao", "precovenda", "icms",
                                           "desconto", "vldesconto", "acrescimo", "comissao", "converte",
                                           "indic_arrend_truc", "indic_producao"});
    novo.insert(novo.end(), {{QStringLiteral("data"), m_ctx.Hoje()},
                             {QStringLiteral("qtde"), resto.Qtde},
                             {QStringLiteral("vlacrescimo"), resto.Acrescimo},
                             {QStringLiteral("vlcomissao"), resto.Comissao},
                             {QStringLiteral("total"), resto.Total}});
    inserir(QStringLiteral("vendadet"), novo);
  } else {
    gravarResto(*this, c.Recno, resto);
  }
  // The cancelled quantity back in stock (a service never moves).
  const QString baixa = textoItem(item, "empresabaixa").trimmed().isEmpty() ? textoItem(item, "empresa")
                                                                           : textoItem(item, "empresabaixa");
  MoverEstoque(textoItem(item, "codigo"), baixa, -c.Qtde);
  Log(QStringLiteral("Exclusão Ítem"), QStringLiteral("Ítem=") + textoItem(item, "descricao") +
                                           QStringLiteral("  Valor=") + RotinasNumero::TextoSimples(parte.Total, 2) +
                                           QLatin1Char(' ') + c.Mesa);
  AtualizaTotalVenda(c.Numero, c.Empresa);
  if (enviado)
    *enviado = textoItem(item, "converte").trimmed() == QLatin1String("C") ? textoItem(item, "codigo") : QString();
  return TItemCancelado::Feito;
}

TCancelamentoHandheld TVendaMesaDados::CancelarItemHandheld(const QString& mesa, const QString& codigo, double qtde) {
  TCancelamentoHandheld r;
  // The table by its number alone, held until the write ends.
  const TConsulta lida = Abrir(QStringLiteral("select recno,situacao,numerovenda from mesas where mesa=:m order by "
                                              "recno limit 0,1 for update"),
                               {{QStringLiteral("m"), mesa}});
  if (textoItem(lida, "situacao").startsWith(QLatin1Char('C'))) {
    r.Resposta = QStringLiteral("Mesa ") + mesa + QStringLiteral(" pedindo conta !!!");
    return r;
  }
  r.Numero = textoItem(lida, "numerovenda").trimmed();
  if (r.Numero.isEmpty()) {
    r.Resposta = QStringLiteral("Mesa [") + mesa + QStringLiteral("] sem produtos ");
    return r;
  }
  const TConsulta item = Abrir(QStringLiteral("select * from vendadet where numero=:n and coalesce(tipo,'')<>'R' and "
                                              "codigo=:c order by recno limit 0,1 for update"),
                               {{QStringLiteral("n"), r.Numero}, {QStringLiteral("c"), codigo}});
  if (item.IsEmpty()) {
    r.Resposta = QStringLiteral(" Produto Inexistente ");
    return r;
  }
  if (numeroItem(item, "qtde") < qtde - 1e-9) {
    r.Resposta = QStringLiteral("Qtde Maior que o lançado na Mesa");
    return r;
  }
  if (qtde <= 0) {
    r.Resposta = QStringLiteral("Quantidade tem que ser maior que zero !!!");
    return r;
  }
  r.Recno = item.FieldByName(QStringLiteral("recno")).AsInteger();
  r.Codigo = codigo;
  r.Descricao = textoItem(item, "descricao");
  r.NumeroCv = CancelaVendaNovo(r.Numero, r.Recno, qtde);
  const TDivisaoItem parte = parteDoItem(item, qtde);
  const TDivisaoItem resto = restoDoItem(item, parte);
  const QString baixa = textoItem(item, "empresabaixa").trimmed().isEmpty() ? textoItem(item, "empresa")
                                                                           : textoItem(item, "empresabaixa");
  MoverEstoque(codigo, baixa, -qtde);
  Log(QStringLiteral("Exclusão Ítem"), QStringLiteral("Pocket Ítem=") + r.Descricao + QStringLiteral("  Valor=") +
                                           RotinasNumero::TextoAgrupado(numeroItem(item, "total"), 2, 18) +
                                           QLatin1Char(' ') + mesa);
  gravarResto(*this, r.Recno, resto);
  AtualizaTotalVenda(r.Numero, textoItem(item, "empresa"));
  r.Resposta = QStringLiteral("Sucesso na Exclusao !!!");
  r.Feito = true;
  return r;
}
