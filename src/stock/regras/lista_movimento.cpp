#include "stock/regras/lista_movimento.h"

#include "platform/banco.h"
#include "shared/rotinas_data.h"
#include "shared/rotinas_validacao.h"

namespace RegrasListaMovimento {
namespace {

using RegrasTipoMovimento::ContextoTipo;

// 'x' with x escaped.
QString aspas(const QString& x) { return QLatin1Char('\'') + EscaparSql(x) + QLatin1Char('\''); }
QString comeca(const QString& x) { return QLatin1Char('\'') + EscaparSql(x) + QStringLiteral("%'"); }

QString semBrancosFinais(QString t) {
  while (!t.isEmpty() && t.back().isSpace()) t.chop(1);
  return t;
}

// When a kind of the list is offered.
enum class Oferta { Sempre, ForaDaPaf, SoPaf };
struct TipoOferecido {
  const char* Direito;
  const char* Legenda;
  const char* Alternativa;   // caption in the alternate-vocabulary module
  Oferta Quando;
  bool RetaguardaComImpressora;  // with a printer model only in the back office
};
const TipoOferecido kTipos[] = {
    {"InternoEntVer", "Entrada Interna", "Transferência Entrada", Oferta::Sempre, false},
    {"InternoSaiVer", "Saída Interna", "Transferência Saída", Oferta::Sempre, false},
    {"gradesaidaver", "Grade Saída", nullptr, Oferta::Sempre, false},
    {"gradeentradaver", "Grade Entrada", nullptr, Oferta::Sempre, false},
    {"transportesver", "Transportes", nullptr, Oferta::Sempre, false},
    {"consumover", "Consumo", nullptr, Oferta::Sempre, false},
    {"canceladaver", "Cancelada", nullptr, Oferta::Sempre, false},
    {"compraver", "Compra", nullptr, Oferta::Sempre, false},
    {"prepedidover", "Pré-Pedido", "Nova Versão", Oferta::Sempre, false},
    {"pedidover", "Pedido Cliente", "Desenvolvimento", Oferta::Sempre, false},
    {"osver", "Ordem de Serviço", "Adesão", Oferta::Sempre, false},
    {"fretever", "Frete / Remessa", nullptr, Oferta::Sempre, false},
    {"compraconsignadaver", "Compra Consignada", nullptr, Oferta::Sempre, false},
    {"orcamentover", "Orçamento", nullptr, Oferta::Sempre, false},
    {"DevConsignacaoVer", "Devolução Venda Consignada", nullptr, Oferta::Sempre, false},
    {"locacaover", "Locação", nullptr, Oferta::ForaDaPaf, true},
    {"orcamentocanceladover", "Orçamento Cancelado", nullptr, Oferta::ForaDaPaf, false},
    {"davconvertidover", "Dav convertido", nullptr, Oferta::SoPaf, false},
    {"PedidoFornVer", "Pedido para Fornecedor", nullptr, Oferta::Sempre, false},
    {"DevClienteVer", "Devolução do Cliente", nullptr, Oferta::Sempre, false},
    {"DevFornecedorVer", "Devolução para Fornecedor", nullptr, Oferta::Sempre, false},
    {"ExpedicaoVer", "Expedição", nullptr, Oferta::Sempre, false},
    {"consignacaover", "Venda Consignada", nullptr, Oferta::Sempre, true},
    {"perdaver", "Perdas", nullptr, Oferta::Sempre, false},
    {"vendaver", "Venda", nullptr, Oferta::Sempre, false},
};

// Number prefixes, tested in this order.
const std::pair<const char*, const char*> kPrefixos[] = {
    {"VN-", "Venda"},
    {"CP-", "Compra"},
    {"SI-", "Saída Interna"},
    {"OR-", "Orçamento"},
    {"OC-", "Orçamento Cancelado"},
    {"OS-", "Ordem de Serviço"},
    {"EI-", "Entrada Interna"},
    {"PP-", "Pré-Pedido"},
    {"PD-", "Pedido Cliente"},
    {"PF-", "Pedido para Fornecedor"},
    {"DF-", "Devolução para Fornecedor"},
    {"DV-", "Devolução do Cliente"},
    {"VC-", "Venda Consignada"},
    {"FR-", "Frete / Remessa"},
    {"TR-", "Transportes"},
    {"CC-", "Compra Consignada"},
    {"GE-", "Grade Entrada"},
    {"GS-", "Grade Saída"},
    {"PE-", "Perdas"},
};

}  // namespace

QStringList TiposVisiveis(const ContextoTipo& c) {
  QStringList tipos;
  for (const TipoOferecido& t : kTipos) {
    if (t.Quando == Oferta::ForaDaPaf && c.VersaoPaf) continue;
    if (t.Quando == Oferta::SoPaf && !c.VersaoPaf) continue;
    if (t.RetaguardaComImpressora && !c.RegraPaf()) continue;
    if (!c.Direito(QString::fromLatin1(t.Direito))) continue;
    tipos << QString::fromUtf8(t.Alternativa && c.Alternativo() ? t.Alternativa : t.Legenda);
  }
  return tipos;
}

QString TipoInicial(const QStringList& tipos) {
  for (const char* preferido : {"Venda", "Orçamento", "Orçamento Cancelado", "Compra", "Ordem de Serviço", "Adesão"})
    if (tipos.contains(QString::fromUtf8(preferido))) return QString::fromUtf8(preferido);
  return tipos.value(0);
}

QString LegendaDoNumero(const QString& numero) {
  for (const auto& [prefixo, legenda] : kPrefixos)
    if (numero.contains(QLatin1String(prefixo))) return QString::fromUtf8(legenda);
  return {};
}

bool DataPreenchida(const QString& texto) {
  for (const QChar c : texto)
    if (!c.isSpace() && c != QLatin1Char('/') && c != QLatin1Char(':')) return true;
  return false;
}

std::optional<DataRecusada> DataInvalida(const TFiltroMovimento& f) {
  const auto valida = [](const QString& t) { return !DataPreenchida(t) || RotinasValidacao::LeData(t.trimmed()); };
  if (!valida(f.Inicio)) return DataRecusada{QStringLiteral("InicioFiltro"), QStringLiteral("a data Inicial")};
  if (DataPreenchida(f.DataDevolucaoConsignacao) &&
      !RotinasValidacao::LeData(f.DataDevolucaoConsignacao.trimmed().left(10)))
    return DataRecusada{QStringLiteral("FtDataDevolucaoConsignacao"), QStringLiteral("a data Inicial")};
  if (!valida(f.Fim)) return DataRecusada{QStringLiteral("FimFiltro"), QStringLiteral("a data Final")};
  return std::nullopt;
}

FiltroMontado MontarFiltro(const TFiltroMovimento& f, const QString& T, const QString& I, const QString& tipo,
                           bool venda) {
  FiltroMontado r;
  QStringList condicoes;
  const auto simples = [&](const char* fragmento, const QString& literal) {
    condicoes << T + QLatin1String(fragmento) + literal;
  };
  if (!semBrancosFinais(f.Documento).isEmpty()) simples(".Numero like ", comeca(f.Documento));
  if (!semBrancosFinais(f.Maquina).isEmpty()) simples(".maquina=", aspas(f.Maquina));
  if (!semBrancosFinais(f.Recno).isEmpty()) simples(".recno=", aspas(f.Recno));
  if (!semBrancosFinais(f.NotaFiscal).isEmpty()) simples(".NF like ", comeca(f.NotaFiscal));
  if (DataPreenchida(f.Inicio)) simples(".Data>=", RotinasData::DataSql(f.Inicio.trimmed()));
  if (DataPreenchida(f.Fim)) simples(".Data<=", RotinasData::DataSql(f.Fim.trimmed()));
  if (!f.CliFor.isEmpty()) simples(".Cliente like ", comeca(f.CliFor));
  if (!f.Funcionario.isEmpty()) simples(".Vendedor like ", comeca(f.Funcionario));
  if (!f.Empresa.isEmpty()) simples(".Empresa like ", comeca(f.Empresa));
  if (f.PlacaVisivel && !f.Placa.isEmpty()) simples(".Placa like ", comeca(f.Placa));
  if (!f.CupomFiscal.isEmpty()) simples(".CupomFiscal like ", comeca(f.CupomFiscal));
  if (!f.Obs.isEmpty()) simples(".Observacao like ", QStringLiteral("'%") + EscaparSql(f.Obs) + QStringLiteral("%'"));
  if (!f.Operador.isEmpty()) simples(".Operador like ", comeca(f.Operador));

  // Special criteria: the last one filled gives the statement.
  const QString K = aspas(tipo);
  const auto porItens = [&](const QString& juncao, const QString& valor) {
    return QStringLiteral("select distinct ") + T + QStringLiteral(".* from ") + T + QStringLiteral(" inner join ") + I +
           QStringLiteral(" on ") + I + juncao + valor + QStringLiteral(" where ") + T + QStringLiteral(".numero=") + I +
           QStringLiteral(".numero and ") + T + QStringLiteral(".tipo=") + K;
  };
  if (!f.AtividadePotencial.isEmpty()) {
    condicoes << QStringLiteral("clipot.atividade like ") + comeca(f.AtividadePotencial);
    r.Consulta = QStringLiteral(" join clipot on ") + T + QStringLiteral(".cliente=clipot.fantasia");
  }
  if (!f.CodigoProduto.isEmpty()) {
    condicoes << I + QStringLiteral(".codigo like ") + comeca(f.CodigoProduto);
    r.Consulta = porItens(QStringLiteral(".codigo="), aspas(f.CodigoProduto));
  }
  if (!f.CodigoFabrica.isEmpty()) {
    condicoes << I + QStringLiteral(".codigofabrica like ") + comeca(f.CodigoFabrica);
    r.Consulta = porItens(QStringLiteral(".codigofornecedor="), aspas(f.CodigoFabrica));
  }
  if (DataPreenchida(f.DataDevolucaoConsignacao)) {
    const QString quando = RotinasData::DataHoraSql(f.DataDevolucaoConsignacao.trimmed());
    condicoes << I + QStringLiteral(".TerminoServico=") + quando;
    r.Consulta = porItens(QStringLiteral(".TerminoServico="), quando);
  }
  if (!f.SerialCompra.isEmpty()) {
    const QString serie = venda ? QStringLiteral("serievn") : QStringLiteral("seriecp");
    r.Consulta = QStringLiteral("select distinct ") + T + QStringLiteral(".* from ") + T + QStringLiteral(" inner join ") +
                 serie + QStringLiteral(" on ") + T + QStringLiteral(".numero=") + serie + QStringLiteral(".numero where ") +
                 serie + QStringLiteral(".codigobarra=") + aspas(f.SerialCompra);
  }
  r.PorItens = !f.CodigoProduto.isEmpty() || !f.CodigoFabrica.isEmpty() || !f.SerialCompra.isEmpty() ||
               DataPreenchida(f.DataDevolucaoConsignacao);
  r.Condicao = condicoes.join(QStringLiteral(" and "));
  return r;
}

QString SqlMovimento(const PedidoLista& p) {
  const QString T = p.Tabela;
  const QString L = p.Limitar ? QStringLiteral(" limit 0,") + QString::number(p.Limite) : QString();
  const QString K = aspas(p.Tipo);
  const QString& consulta = p.Filtro.Consulta;
  QString B = consulta.contains(QStringLiteral("select"))
                  ? QStringLiteral("select * from ") + T + QStringLiteral(" where Tipo=") + K
                  : QStringLiteral("select distinct ") + T + QStringLiteral(".* from ") + T + consulta +
                        QStringLiteral(" where Tipo=") + K;
  if (!p.Filtro.Condicao.isEmpty()) B += QStringLiteral(" and ") + p.Filtro.Condicao;
  if (!p.Incluidos.isEmpty()) B += QStringLiteral(" or (") + p.Incluidos + QLatin1Char(')');
  const QString O = QStringLiteral(" order by ");
  const QString simples = B + O + p.Ordem + QLatin1Char(' ') + p.Sentido + L;
  const QString inteira = consulta + O + T + QLatin1Char('.') + p.Ordem + QLatin1Char(' ') + p.Sentido + L;
  if (p.FiltroAtivo) return p.Filtro.PorItens ? inteira : simples;
  if (T.toLower() == QStringLiteral("os")) return simples;
  return p.Filtro.PorItens && !consulta.isEmpty() ? inteira : simples;
}

QString SqlContagem(const QString& sqlLista, const QString& tabela) {
  const int de = sqlLista.indexOf(QStringLiteral("from"));
  if (de < 0) return {};
  int ate = sqlLista.indexOf(QStringLiteral("order"), de);
  if (ate < 0) ate = sqlLista.size();
  // Distinct: a document holding the product twice is one document.
  return QStringLiteral("select count(distinct ") + tabela + QStringLiteral(".recno) ") + sqlLista.mid(de, ate - de);
}

const QStringList& RotulosOrdem() {
  static const QStringList r = {"Documento", "Data", "Usuário", "Funcionário", "Cliente",
                                "N. Fiscal", "Cupom",  "Objeto",  "Total",        "Recno"};
  return r;
}

QString CampoDaOrdem(const QString& rotulo) {
  static const QStringList campos = {"numero", "data",        "operador", "vendedor", "cliente",
                                     "nf",     "cupomfiscal", "placa",    "total",    "recno"};
  const int i = RotulosOrdem().indexOf(rotulo);
  return i < 0 ? QString() : campos.at(i);
}

bool ItensDeOs(const QString& legenda) {
  return legenda == QStringLiteral("Orçamento") || legenda == QStringLiteral("Ordem de Serviço") ||
         legenda == QStringLiteral("Adesão") || legenda == QStringLiteral("Dav convertido");
}

QString OrdemDetalhe(const QString& ordem, const QString& legenda, bool ordemEscolhida) {
  if (!ordem.isEmpty()) return QStringLiteral(" order by ") + ordem;
  if (legenda != QStringLiteral("Orçamento") && !ordemEscolhida) return QStringLiteral(" order by Recno");
  return {};
}

QString SqlItens(const QString& tabelaItens, const QString& empresa, const QString& numero, const QString& maquina,
                 const QString& ordem, const QString& legenda) {
  if (!ordem.isEmpty() && !numero.isEmpty())
    return QStringLiteral("select * from ") + tabelaItens + QStringLiteral(" where empresa=") + aspas(empresa) +
           QStringLiteral(" and numero=") + aspas(numero) + QStringLiteral(" and (maquina=") + aspas(maquina) +
           QStringLiteral(" or maquina='' or maquina is null) ") + ordem;
  return ItensDeOs(legenda) ? QStringLiteral("select * from osdet limit 0,0")
                            : QStringLiteral("select * from vendadet limit 0,0");
}

}  // namespace RegrasListaMovimento
