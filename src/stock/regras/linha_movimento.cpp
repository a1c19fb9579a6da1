#include "stock/regras/linha_movimento.h"

#include <cmath>

#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"

namespace RegrasLinha {

namespace {
bool naListaLinha(const QString& legenda, std::initializer_list<const char*> kinds) {
  for (const char* k : kinds)
    if (legenda == QString::fromUtf8(k)) return true;
  return false;
}
QString numeroLinha(double v) { return RotinasNumero::TextoGeral(v); }
QString precoLinha(double v, int decimais) {
  return RotinasNumero::TextoAgrupado(v, std::max(0, decimais), 15).trimmed();
}
}  // namespace

bool EntradaSemSaldo(const QString& l) {
  return naListaLinha(l, {"Compra", "Frete / Remessa", "Compra Consignada", "Entrada Interna", "Transferência Entrada",
                          "Devolução Venda Consignada", "Devolução do Cliente"});
}

bool AceitaSemSaldo(const QString& l) {
  return naListaLinha(l, {"Orçamento", "Pré-Pedido", "Nova Versão", "Pedido para Fornecedor"});
}

bool SaidaNoPreenchimento(const QString& l) {
  return !naListaLinha(
      l, {"Compra", "Frete / Remessa", "Compra Consignada", "Pedido para Fornecedor", "Entrada Interna",
          "Transferência Entrada", "Devolução para Fornecedor", "Devolução Venda Consignada", "Devolução do Cliente"});
}

bool SaidaNaQuantidade(const QString& l) {
  return !naListaLinha(l,
                       {"Compra", "Frete / Remessa", "Compra Consignada", "Pedido para Fornecedor", "Entrada Interna",
                        "Transferência Entrada", "Devolução Venda Consignada", "Cancelada", "Devolução do Cliente"});
}

bool SemTesteDeSaldo(const QString& l) { return naListaLinha(l, {"Orçamento", "Pré-Pedido", "Nova Versão"}); }

bool SaidaInterna(const QString& l) { return naListaLinha(l, {"Saída Interna", "Perdas", "Transferência Saída"}); }

bool LimitaDescontoPercentual(const QString& l) {
  return naListaLinha(
      l, {"Venda", "Ordem de Serviço", "Adesão", "Pedido Cliente", "Desenvolvimento", "Pré-Pedido", "Nova Versão",
          "Venda Consignada", "Dav convertido", "Locação", "Orçamento", "Saída Interna", "Transferência Saída"});
}

bool LimitaDescontoValor(const QString& l) {
  return l != QStringLiteral("Dav convertido") && LimitaDescontoPercentual(l);
}

bool ParteClienteNoIcms(const QString& l) {
  return naListaLinha(
      l, {"Venda", "Venda Consignada", "Locação", "Desenvolvimento", "Pedido Cliente", "Saída Interna",
          "Devolução do Cliente", "Pré-Pedido", "Nova Versão", "Transferência Saída", "Orçamento", "Perdas"});
}

bool IcmsDeSaida(const QString& l) {
  return naListaLinha(l, {"Venda", "Venda Consignada", "Locação", "Pedido Cliente", "Desenvolvimento", "Saída Interna",
                          "Transferência Saída", "Orçamento", "Devolução do Cliente", "Pré-Pedido", "Nova Versão",
                          "Ordem de Serviço", "Adesão"});
}

bool EscolhePreco(const QString& l) {
  return naListaLinha(
      l, {"Pedido Cliente", "Desenvolvimento", "Devolução do Cliente", "Saída Interna", "Transferência Saída", "Venda",
          "Ordem de Serviço", "Adesão", "Venda Consignada", "Locação", "Pré-Pedido", "Nova Versão", "Orçamento"});
}

bool OfereceUltimoPreco(const QString& l) {
  return !naListaLinha(l, {"Devolução do Cliente", "Frete / Remessa", "Compra", "Compra Consignada", "Entrada Interna",
                           "Transferência Entrada", "Devolução Venda Consignada", "Devolução para Fornecedor",
                           "Pedido para Fornecedor"});
}

bool NaturezaDeEntrada(const QString& l) {
  return naListaLinha(l, {"Compra", "Devolução do Cliente", "Pedido para Fornecedor", "Entrada Interna"});
}

bool ParteSemCadastroDeCliente(const QString& l) {
  return naListaLinha(l, {"Compra", "Compra Consignada", "Pedido para Fornecedor", "Devolução Venda Consignada",
                          "Entrada Interna", "Transferência Entrada", "Devolução do Cliente"});
}

bool VendaComHistorico(const QString& l) {
  return naListaLinha(l, {"Venda", "Pedido Cliente", "Desenvolvimento", "Locação", "Venda Consignada"});
}

// --- line total ----------------------------------------------------------------

std::optional<double> TotalDaLinha(double preco, double acrescimo, std::optional<double> vlDesconto,
                                   const QString& dias, double qtde, double importacao) {
  if (!vlDesconto) return std::nullopt;
  const qint64 n = RotinasNumero::TextoParaInteiro(RotinasTexto::TextoOuPadrao(dias, QStringLiteral("1")));
  return RotinasNumero::Arredonda2((preco + preco * acrescimo / 100 - *vlDesconto) * double(n) * qtde) + importacao;
}

QString DiasDoPeriodo(const QDateTime& inicio, const QDateTime& termino) {
  if (!inicio.isValid() || !termino.isValid()) return {};
  return QString::number(inicio.date().daysTo(termino.date()));
}

// --- prices ----------------------------------------------------------------------

double PrecoSaidaInterna(const PrecosProduto& p, bool porCusto, bool porVenda, int decimais) {
  const auto corte = [decimais](double v) { return RotinasNumero::TruncarDecimais(decimais, v); };
  if (porCusto) return corte(p.Custo);
  if (porVenda) return corte(p.Venda);
  if (p.CustoMedio > 0) return corte(p.CustoMedio);
  if (p.Compra > 0) return corte(p.Compra);
  return p.Venda;
}

// --- quantity ------------------------------------------------------------------------

double LerQuantidade(const QString& texto) {
  QString t = texto.trimmed();
  if (t.startsWith(QLatin1Char(','))) t.prepend(QLatin1Char('0'));
  return RotinasNumero::TextoParaValor(t);
}

DecisaoQtde DecidirQtde(const EntradaQtde& e) {
  DecisaoQtde d;
  const double q = e.Digitada;
  const auto corte = [&e](double v) { return RotinasNumero::TruncarDecimais(e.Decimais, v); };
  const QString preco = QStringLiteral("  (Preço de Venda: ") + precoLinha(e.PrecoVenda, e.Decimais);
  if (q <= 0) return d;
  if (!(SaidaNaQuantidade(e.Legenda) && !e.Servico)) {
    if (e.LinhaNova && !e.Servico && e.Legenda != QStringLiteral("Frete / Remessa") && e.AvisoSaldo) {
      QString aviso = QStringLiteral("Saldo Ficará = ") + numeroLinha(corte(e.Saldo + q)) + preco;
      if (e.PrecoPromocao > 0) aviso += QStringLiteral("   Promoção: ") + precoLinha(e.PrecoPromocao, e.Decimais);
      d.Avisos << aviso + QLatin1Char(')');
    }
    d.Grava = true;
    return d;
  }
  const double diferenca = corte(q - e.Atual);
  // Only a minimum set (above 0) can be fallen below.
  if (e.Minimo > 0 && e.Minimo > e.Saldo && e.AvisoAbaixoMinimo)
    d.Avisos << QStringLiteral("Produto com Saldo Abaixo do mínimo Definido !!!");
  const QString ficara =
      QStringLiteral("Saldo do Produto Ficará = ") + numeroLinha(corte(e.Saldo - q)) + preco + QLatin1Char(')');
  if (e.EstoqueNegativo) {
    if (e.AvisoSaldo) {
      if (!e.LinhaNova && e.Saldo < diferenca)
        d.Avisos << QStringLiteral("Saldo do Produto Ficará Negativo = ") + numeroLinha(corte(e.Saldo - diferenca));
      else if (e.LinhaNova)
        d.Avisos << ficara;
    }
    d.Grava = true;
    return d;
  }
  if (!SemTesteDeSaldo(e.Legenda)) {
    if (e.Saldo == 0 && e.Atual < q) {
      d.Avisos << QStringLiteral("Produto com Saldo Zerado !!!");
      return d;
    }
    if (e.Saldo < diferenca) {
      d.Avisos << QStringLiteral("Saldo de Estoque Insuficiente. Disponível apenas: ") + numeroLinha(e.Saldo);
      return d;
    }
  }
  if (e.LinhaNova && e.AvisoSaldo) d.Avisos << ficara;
  d.Grava = true;
  return d;
}

// --- discount --------------------------------------------------------------------------

DescontoValor AvaliarDescontoValor(double valor, double qtde, double preco) {
  DescontoValor d;
  if (preco == 0 && valor != 0) {
    // No percent stands for a value on a line without price.
    d.Erro = ErroDesconto::SemPreco;
  } else if (valor < 0) {
    d.Erro = ErroDesconto::Negativo;
  } else if (valor > qtde * preco) {
    d.Erro = ErroDesconto::MaiorQueTotal;
  } else {
    d.Valor = valor;
  }
  d.Percentual = preco != 0 ? d.Valor * 100 / preco : 0;
  return d;
}

bool PedeLiberacaoDesconto(double descontoMaximo, double percentual) {
  return descontoMaximo > 0 && percentual > descontoMaximo;
}

// --- IPI -------------------------------------------------------------------------------

ParIpi IpiDoPercentual(double percentual, double total) {
  if (percentual <= 0 || percentual > 100) return {};
  return {percentual, percentual * total / 100};
}

std::optional<double> PercentualDoValorIpi(double valor, double total) {
  if (total > 0) return valor / total * 100;
  return std::nullopt;
}

// --- ICMS ------------------------------------------------------------------------------

ResultadoIcms CalcularIcmsLinha(const EntradaIcms& e) {
  ResultadoIcms r;
  const QString u = e.Usuario;
  const QString estado = QStringLiteral(" [ ") + e.Estado + QStringLiteral(" ]");
  const QString semEstado = u + QStringLiteral(" o estado") + estado +
                            QStringLiteral(" não está cadastrado, não posso definir ICMS verifique !!!");
  if (e.EstadoEmpresa.trimmed().isEmpty())
    r.Avisos << u +
                    QStringLiteral(
                        " o Estado da sua empresa está em branco, entre em configuração e cadastre-o, vou "
                        "assumir o estado do cliente") +
                    estado + QStringLiteral(" !!!");
  const auto reducao = [&e]() -> QString {
    if (e.ReducaoProduto > 0) return numeroLinha(e.ReducaoProduto);
    return e.ReducaoTributo ? numeroLinha(*e.ReducaoTributo) : QString();
  };
  if (!IcmsDeSaida(e.Legenda)) {
    if (!e.DoEstado)
      r.Avisos << semEstado;
    else if (e.DoEstado->IcmsCompra > 0)
      r.Icms = e.DoEstado->IcmsCompra;
    else
      r.Avisos << u + QStringLiteral(" o Icms de compra do estado") + estado +
                      QStringLiteral(" está zerado verifique !!!");
    if (e.Legenda == QStringLiteral("Compra")) {
      r.Mva = e.MvaProduto;
      r.ReducaoBase = reducao();
    }
    return r;
  }
  if (!e.CobraIcms) return r;
  if (e.SubstituicaoVisivel) {
    if (!e.DoEstado) {
      r.Avisos << u + QStringLiteral(" o Estado") + estado +
                      QStringLiteral(" não está cadastrado, não posso definir ICMS substituição, verifique !!!");
    } else if (e.DoEstado->IcmsSubstituicao == 0) {
      r.Avisos << u + QStringLiteral(" o Icms substituição do estado") + estado +
                      QStringLiteral(" está zerado verifique !!!");
    } else {
      r.IcmsSubstituicao = e.DoEstado->IcmsSubstituicao;
      if (e.Legenda != QStringLiteral("Orçamento")) r.LucroPresumido = e.DoEstado->MargemLucroPresumida;
    }
  }
  double icms = e.IcmsLinha;
  const auto doEstado = [&] {
    if (e.DoEstado)
      icms = e.DoEstado->IcmsVenda;
    else
      r.Avisos << semEstado;
  };
  const auto doTributo = [&] {
    if (icms == 0 && e.TemTributo && e.IcmsTributo) icms = *e.IcmsTributo;
  };
  if (e.EstadoPrimeiro) doEstado();
  doTributo();
  if (icms == 0) icms = e.IcmsProduto;
  r.Mva = e.MvaProduto;
  r.ReducaoBase = reducao();
  if (icms == 0) doEstado();
  doTributo();
  if (icms == 0)
    r.Avisos << u + QStringLiteral(
                        " não foi encontrado valor de icms pra atribuir ao produto nem no estoque, tabela de "
                        "estado, tabela de tributo !!!");
  r.Icms = icms;
  return r;
}

// --- header --------------------------------------------------------------------------

QString NumeroNotaDigitado(const QString& texto) {
  QString digitos;
  for (const QChar c : texto)
    if (c.isDigit()) digitos += c;
  digitos = digitos.left(10).trimmed();
  if (digitos.isEmpty()) return {};
  return RotinasNumero::ZerosEsquerda(digitos.toLongLong(), 6);
}

bool NotaDeTerceiros(const QString& tipo) { return tipo.size() == 1 && QStringLiteral("2479BCF").contains(tipo); }

bool ClienteBloqueado(const QString& limiteCredito) { return RotinasNumero::TextoParaInteiro(limiteCredito) < 0; }

int TitulosEmAtraso(const QList<QDate>& vencimentos, const QDate& hoje, int dias) {
  int n = 0;
  for (const QDate& v : vencimentos)
    if (v.isValid() && v.daysTo(hoje) >= dias) ++n;
  return n;
}

}  // namespace RegrasLinha
