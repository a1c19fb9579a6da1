// The writes of the delivery orders: a new order for a registered
// customer, its preparation states, its conclusion once it has titles, its
// customer changed and what the customer pays it with.
#include "restaurant/dados/venda_mesa_dados.h"
#include "restaurant/regras/delivery_regras.h"
#include "shared/escrita_rede.h"

QString TVendaMesaDados::AbrirPedidoDelivery(const QString& cliente, const QString& entregador, bool* semEndereco) {
  TConsulta c = Abrir(QStringLiteral("select fantasia,FoneResidencial,FoneComercial,historico,endereco from cliente "
                                     "where fantasia=:c limit 0,1"),
                      {{QStringLiteral("c"), cliente}});
  if (!c.Active() || c.IsEmpty()) return {};
  if (semEndereco) *semEndereco = c.Fields(4).AsString().trimmed().isEmpty();
  const QString fantasia = c.Fields(0).AsString();
  const QString placa = RegrasDelivery::PlacaDelivery(c.Fields(1).AsString(), c.Fields(2).AsString());
  const QString historico = c.Fields(3).AsString();

  // The items of the customer's last three sales, of any company.
  std::vector<RegrasDelivery::TItemHistorico> itens;
  struct TVendaAnterior {
    QString Empresa, Numero, Data;
  };
  std::vector<TVendaAnterior> anteriores;
  {
    TConsulta v = Abrir(QStringLiteral("select empresa,numero,data from venda where cliente=:c and (tipo='6' or "
                                       "tipo='1') order by data desc, recno desc limit 0,3"),
                        {{QStringLiteral("c"), fantasia}});
    for (; !v.Eof(); v.Next())
      anteriores.push_back({v.Fields(0).AsString(), v.Fields(1).AsString(),
                            v.Fields(2).AsDate().toString(QStringLiteral("dd/MM/yyyy"))});
  }
  for (const TVendaAnterior& a : anteriores) {
    TConsulta d = Abrir(QStringLiteral("select descricao from vendadet where coalesce(empresa,'')=:e and numero=:n "
                                       "order by recno"),
                        {{QStringLiteral("e"), a.Empresa}, {QStringLiteral("n"), a.Numero}});
    for (; !d.Eof(); d.Next()) itens.push_back({a.Data, d.Fields(0).AsString()});
  }

  const QString numeroPedido = numero(m_ctx.Empresa, QStringLiteral("PD"));
  inserir(QStringLiteral("venda"), {{QStringLiteral("empresa"), m_ctx.Empresa},
                                    {QStringLiteral("operador"), m_ctx.Operador},
                                    {QStringLiteral("tipo"), QStringLiteral("6")},
                                    {QStringLiteral("data"), m_ctx.Hoje()},
                                    {QStringLiteral("numero"), numeroPedido},
                                    {QStringLiteral("placa"), placa},
                                    {QStringLiteral("cliente"), fantasia},
                                    {QStringLiteral("nf"), QString::fromLatin1(RegrasDelivery::kFazendo)},
                                    {QStringLiteral("vendedor"), entregador.trimmed()},
                                    {QStringLiteral("maquina"), m_ctx.Maquina},
                                    {QStringLiteral("observacao"), RegrasDelivery::HistoricoDelivery(historico, itens)}});
  return numeroPedido;
}

void TVendaMesaDados::EstadoDelivery(const QString& numero, const QString& empresa, const QString& estado) {
  Executar(QStringLiteral("update venda set nf=:s where numero=:n and coalesce(empresa,'')=:e and tipo='6'"),
           {{QStringLiteral("s"), estado}, {QStringLiteral("n"), numero}, {QStringLiteral("e"), empresa}});
}

bool TVendaMesaDados::ConcluirDelivery(const QString& numero, const QString& empresa, bool porEmpresa) {
  // The titles of this order only: "PD-1" does not take the titles of "PD-10".
  const QString titulos =
      QStringLiteral("exists (select 1 from recpag r where (r.documento=:n or left(r.documento,length(:n)+1)="
                     "concat(:n,'-'))") +
      (porEmpresa ? QStringLiteral(" and r.empresa=:e)") : QStringLiteral(")"));
  return Executar(QStringLiteral("update venda set nf='' where numero=:n and coalesce(empresa,'')=:e and tipo='6' "
                                 "and ") +
                      titulos,
                  {{QStringLiteral("n"), numero}, {QStringLiteral("e"), empresa}}) > 0 ||
         !Abrir(QStringLiteral("select 1 from venda where numero=:n and coalesce(empresa,'')=:e and tipo='6' and "
                               "coalesce(nf,'')='' and ") +
                    titulos,
                {{QStringLiteral("n"), numero}, {QStringLiteral("e"), empresa}})
              .IsEmpty();
}

void TVendaMesaDados::ClienteDoPedido(qint64 recnoVenda, const QString& cliente) {
  TConsulta c = Abrir(QStringLiteral("select FoneResidencial from cliente where fantasia=:c limit 0,1"),
                      {{QStringLiteral("c"), cliente}});
  const QString fone = c.Active() && !c.IsEmpty() ? c.Fields(0).AsString() : QString();
  Executar(QStringLiteral("update venda set cliente=:c,placa=:p where recno=:r"),
           {{QStringLiteral("c"), cliente}, {QStringLiteral("p"), fone}, {QStringLiteral("r"), recnoVenda}});
}

void TVendaMesaDados::PagoComDelivery(qint64 recnoVenda, double valor) {
  Executar(QStringLiteral("update venda set frete=:v where recno=:r and total>0"),
           {{QStringLiteral("v"), valor}, {QStringLiteral("r"), recnoVenda}});
}
