#include "shared/contador.h"

#include <QDate>
#include <QMap>
#include <utility>

#include "platform/aplicacao.h"
#include "shared/dados/notificador.h"
#include "shared/escrita_rede.h"
#include "shared/dados/nucleo.h"
#include "shared/rotinas_data.h"

namespace {

using F = FormaNumero;

const TipoDocumento kTipos[] = {
    {"VN", "Venda", "numerovenda", F::A},
    {"CP", "Compra", "numerocompra", F::A},
    {"CC", "CompraConsignada", "numeroCompraConsignada", F::A},
    {"VC", "VendaConsignada", "numerovendaconsignada", F::A},
    {"CV", "VendaCancelada", "numerovendacancelada", F::A},
    {"DV", "DevolucaoCliente", "numeroDevolucaoCliente", F::A},
    {"DF", "DevolucaoFornecedor", "numeroDevolucaoFornecedor", F::A},
    {"CD", "DevolucaoConsignacao", "numeroDevolucaoConsignacao", F::A},
    {"EI", "EntradaInterna", "numeroEntradaInterna", F::A},
    {"SI", "SaidaInterna", "numeroSaidaInterna", F::A},
    {"PD", "pedido", "numeropedido", F::A},
    {"PF", "PedidoFornecedor", "numeroPedidoFornecedor", F::A},
    {"PP", "PrePedido", "numeroPrePedido", F::A},
    {"EX", "Expedicao", "numeroexpedicao", F::A},
    {"OS", "Os", "numeroordemservico", F::A},
    {"OR", "Orcamento", "numeroorcamento", F::A},
    {"OC", "orcamentocancelado", "numeroorcamentocancelado", F::A},
    {"OP", "Producao", "numeroproducao", F::A},
    {"GE", "gradeentrada", "numerogradeentrada", F::A},
    {"GS", "gradesaida", "numerogradesaida", F::A},
    {"PE", "Perda", "numeroPerda", F::A},
    {"FR", "Frete", "numerofrete", F::A},
    {"TR", "Transporte", "numerotransporte", F::A},
    {"US", "Consumo", "numeroconsumo", F::A},
    {"LO", "Locacao", "numerolocacao", F::A},
    {"BE", "bens", "numerobens", F::A},
    {"HR", "HomeReserved", "numerohomereserved", F::A},
    {"PR", "projeto", "numeroprojeto", F::A},
    {"CO", "cobranca", "numeroCobranca", F::A},
    {"RT", "Rateio", "numerorateio", F::A},
    {"DT", "Distribuir", "numerodistribuir", F::A},
    {"DC", "NumDocumento", "numeronumdocumento", F::A},
    {"TA", "Tessara", "numerotessara", F::A},
    {"SP", "Orvisel", "numeroorvisel", F::A},
    {"AT", "Atendimento", "numeroatendimento", F::A},
    {"RTA", "RateioAutomatico", "numerorateioautomatico", F::B},
    {"DOC", "doc", "numerodoc", F::B},
    {"PV", "Prevenda", "numeroprevenda", F::C},
    {"DAV", "dav", "numerodav", F::C},
    {"NFP", "NumNotaFiscal", "NumNotaFiscal", F::D},
    {"NFS", "NumNotaFiscalServico", "NumNotaFiscalServico", F::D},
    {"NFE", "NumNotaFiscalEletronica", "NumNotaFiscalEletronica", F::D},
    {"NFES", "NumNotaFiscalEletronicaServico", "NumNotaFiscalEletronicaServico", F::D},
    {"RPS", "rps", "numerorps", F::D},
};

QString q(const char* s) { return QString::fromLatin1(s); }

}  // namespace

const TipoDocumento* TipoDeDocumento(const QString& tipo) {
  for (const auto& t : kTipos)
    if (tipo == QLatin1String(t.Tipo)) return &t;
  return nullptr;
}

QString ColunaDoContador(const TipoDocumento& tipo, const QString& tabela) {
  const QString t = q(tipo.Tipo);
  if (t == QLatin1String("OR") && tabela == QLatin1String("Producao")) return QStringLiteral("ProducaoOrcamento");
  if (t == QLatin1String("AT") && tabela.toLower() == QLatin1String("concluid")) return QStringLiteral("Kelvar");
  return q(tipo.Coluna);
}

QString ColunaDaEmpresa(const TipoDocumento& tipo, const QString& tabela) {
  const QString t = q(tipo.Tipo);
  if (tabela == QLatin1String("Producao")) {
    if (t == QLatin1String("OR")) return QStringLiteral("numeroproducaoorcamento");
    if (t == QLatin1String("OC")) return QStringLiteral("numeroproducaoorcamentocancelado");
  }
  if (t == QLatin1String("AT") && tabela.toLower() == QLatin1String("concluid")) return QStringLiteral("numerokelvar");
  return q(tipo.ColunaEmpresa);
}

qint64 MaiorValorDaForma(FormaNumero forma) {
  switch (forma) {
    case F::A: return 99999999LL;
    case F::B: return 99999LL;
    case F::C: return 9999999999LL;
    case F::D: return 0;
  }
  return 0;
}

qint64 ValorSeguinte(qint64 atual, qint64 maior) {
  const qint64 v = atual + 1;
  return maior > 0 && v > maior ? 1 : v;
}

QString TextoDoNumero(const TipoDocumento& tipo, qint64 valor, const QString& ano) {
  const auto digitos = [valor](int largura) { return QStringLiteral("%1").arg(valor, largura, 10, QLatin1Char('0')); };
  switch (tipo.Forma) {
    case F::A: return q(tipo.Tipo) + QLatin1Char('-') + digitos(8) + QLatin1Char('/') + ano;
    case F::B: return q(tipo.Tipo) + QLatin1Char('-') + digitos(5) + QLatin1Char('/') + ano;
    case F::C: return q(tipo.Tipo) + digitos(10);
    case F::D: return digitos(6);
  }
  return {};
}

// ---------------------------------------------------------------------------

void TNumerador::acertarAno() {
  TConsulta c(&m_conexao);
  c.SetSQL(QStringLiteral("select anoatual from contador limit 0,1"));
  c.Open();
  if (!c.Eof() && c.Fields(0).AsString() == Ano) return;
  m_conexao.Executar(QStringLiteral("update contador set anoatual=%1").arg(TextoSql(Ano)));
}

qint64 TNumerador::avancar(const QString& tabela, const QString& coluna, qint64 maior, const QString& tambem,
                           const QString& onde, qint64 passos) {
  // One statement reads and advances the counter; the value it leaves is
  // this connection's LAST_INSERT_ID, out of reach of other terminals, and
  // comes back in the statement's own answer. Past the form's largest value
  // the numbers start again at 1; a counter already at or past it gives
  // 1, 2, ... as single steps would.
  const QString atual = QStringLiteral("coalesce(%1,0)").arg(coluna);
  QString novo = QStringLiteral("%1+%2").arg(atual).arg(passos);
  if (maior > 0)
    novo = QStringLiteral("if(%1>=%3,%2,if(%4>%3,%4-%3,%4))").arg(atual).arg(passos).arg(maior).arg(novo);
  const QString sql =
      QStringLiteral("update %1 set %2=last_insert_id(%3)%4%5").arg(tabela, coluna, novo, tambem, onde);
  // Terminals drawing numbers at once on the nodes of a cluster meet at the
  // counter's row: outside a transaction the refused statement changed
  // nothing and runs again by itself; inside one, the whole write does.
  quint64 linhas = 0;
  for (int tentativa = 1;; ++tentativa) {
    try {
      linhas = m_conexao.Executar(sql);
      break;
    } catch (const ErroBanco& e) {
      if (!ConflitoDeEscrita(e.Codigo) || m_conexao.EmTransacao() || tentativa >= kTentativasEscrita) throw;
      if (Registrar)
        Registrar(QStringLiteral("Escrita Repetida"),
                  QStringLiteral("tentativa %1 de %2: ").arg(tentativa).arg(kTentativasEscrita) + e.Mensagem);
      PausarAposConflito(tentativa);
    }
  }
  if (linhas == 0) throw ErroBanco(QStringLiteral("%1: contador %2 não encontrado").arg(tabela, coluna));
  // The answer carries the value; a statement whose row has a trigger may
  // not (the server resets it after the trigger's own statements): then it
  // is read (never 0: a counter's value starts at 1).
  if (const qint64 valor = qint64(m_conexao.LastInsertId()); valor > 0) return valor;
  TConsulta c(&m_conexao);
  c.SetSQL(QStringLiteral("select last_insert_id()"));
  c.Open();
  if (c.Eof() || c.Fields(0).AsInteger() <= 0)
    throw ErroBanco(QStringLiteral("%1: contador %2 sem valor").arg(tabela, coluna));
  return c.Fields(0).AsInteger();
}

bool TNumerador::existe(const QString& sql) {
  // A test that fails counts as "not found": the number is taken. Inside a
  // write a conflict or a lost connection undid the draw with it: the write
  // runs again whole instead.
  try {
    TConsulta c(&m_conexao);
    c.SetSQL(sql);
    c.Open();
    return !c.Eof();
  } catch (const ErroBanco& e) {
    RepassarFalhaDaEscrita(m_conexao, e);
    if (Registrar) Registrar(QStringLiteral("localizar free"), sql + QLatin1Char('\n') + e.Mensagem);
    return false;
  }
}

bool TNumerador::jaUsado(const TipoDocumento& tipo, const QString& numero, const QString& empresa,
                         const QString& tabela) {
  const QString t = q(tipo.Tipo);
  const QString tab = tabela.toLower();
  const QString num = TextoSql(numero);
  if (t == QLatin1String("NFE")) {
    QString sql = QStringLiteral("select notafiscal from danfe where notafiscal=%1").arg(TextoSql(QStringLiteral("00") + numero));
    if (PorEmpresa && !empresa.isEmpty()) sql += QStringLiteral(" and Empresa=%1").arg(TextoSql(empresa));
    return existe(sql + QStringLiteral(" limit 0,1"));
  }
  if (tab.isEmpty() || t == QLatin1String("DC")) return false;
  if (t == QLatin1String("DOC"))
    return existe(QStringLiteral("select DocumentoAuxiliar from %1 where DocumentoAuxiliar=%2 limit 0,1").arg(tab, num));
  if (t == QLatin1String("SP") || t == QLatin1String("AT")) {
    if (t == QLatin1String("AT") && tab == QLatin1String("concluid") &&
        existe(QStringLiteral("select Numero from atendcli where Numero=%1 limit 0,1").arg(num)))
      return true;
    return existe(QStringLiteral("select Numero from %1 where Numero=%2 limit 0,1").arg(tab, num));
  }
  QString sql = QStringLiteral("select Numero from %1 where ").arg(tab);
  if (!empresa.isEmpty()) sql += QStringLiteral("Empresa=%1 and ").arg(TextoSql(empresa));
  return existe(sql + QStringLiteral("Numero=%1 limit 0,1").arg(num));
}

QString TNumerador::Proximo(const QString& empresa, const QString& tipo, const QString& tabela) {
  const TipoDocumento* t = TipoDeDocumento(tipo);
  if (!t) return {};
  const bool daEmpresa = PorEmpresa && !empresa.isEmpty();
  // The shared counter's row takes the year with the value it gives.
  if (daEmpresa) acertarAno();
  for (;;) {
    QString numero;
    if (daEmpresa) {
      const QString coluna = ColunaDaEmpresa(*t, tabela);
      // The per-company DC counter never starts again.
      const qint64 maior = t->Tipo == QLatin1String("DC") ? 0 : MaiorValorDaForma(t->Forma);
      const qint64 v = avancar(QStringLiteral("empresa"), coluna, maior, QString(),
                               QStringLiteral(" where descricao=%1").arg(TextoSql(empresa)));
      numero = TextoDoNumero(*t, v, Ano);
      if (Replicar)
        Replicar(QStringLiteral("update empresa set %1='%2' where descricao=%3").arg(coluna).arg(v).arg(TextoSql(empresa)));
    } else {
      // Without a company there is no company row to draw on: the shared
      // counter keeps such numbers unique too.
      const qint64 v = avancar(QStringLiteral("contador"), ColunaDoContador(*t, tabela), MaiorValorDaForma(t->Forma),
                               QStringLiteral(",anoatual=") + TextoSql(Ano), {});
      numero = TextoDoNumero(*t, v, Ano);
      if (PorEmpresa && Registrar)
        Registrar(QStringLiteral("Contador Multi Empresa"), QStringLiteral("Tipo=%1  Valor=%2").arg(tipo).arg(v));
    }
    if (!jaUsado(*t, numero, empresa, tabela)) return numero;
  }
}

QStringList TNumerador::Proximos(const QStringList& empresas, const QString& tipo, const QString& tabela) {
  const TipoDocumento* t = TipoDeDocumento(tipo);
  if (!t) return QStringList(empresas.size(), QString());
  // A kind checked against its table's documents may skip numbers, and a
  // company's number drawn on the shared counter is logged number by
  // number: one at a time.
  const bool semConferencia = q(t->Tipo) == QLatin1String("DC") || (tabela.isEmpty() && q(t->Tipo) != QLatin1String("NFE"));
  const auto daEmpresa = [this](const QString& empresa) { return PorEmpresa && !empresa.isEmpty(); };
  bool umAUm = !semConferencia;
  for (const QString& e : empresas) umAUm = umAUm || (PorEmpresa && !daEmpresa(e) && Registrar);
  QStringList numeros;
  if (umAUm) {
    for (const QString& e : empresas) numeros << Proximo(e, tipo, tabela);
    return numeros;
  }
  if (empresas.isEmpty()) return numeros;
  acertarAno();
  // The entries of each counter drawn on (a company's own, or the shared
  // one), in order.
  QMap<QString, QList<qsizetype>> porContador;
  for (qsizetype i = 0; i < empresas.size(); ++i)
    porContador[daEmpresa(empresas[i]) ? empresas[i] : QString()] << i;
  numeros = QStringList(empresas.size(), QString());
  for (auto it = porContador.cbegin(); it != porContador.cend(); ++it) {
    const qint64 n = it.value().size();
    qint64 ultimo = 0, maior = 0;
    if (!it.key().isEmpty()) {
      const QString coluna = ColunaDaEmpresa(*t, tabela);
      maior = t->Tipo == QLatin1String("DC") ? 0 : MaiorValorDaForma(t->Forma);
      ultimo = avancar(QStringLiteral("empresa"), coluna, maior, {},
                       QStringLiteral(" where descricao=%1").arg(TextoSql(it.key())), n);
      if (Replicar)
        Replicar(QStringLiteral("update empresa set %1='%2' where descricao=%3").arg(coluna).arg(ultimo).arg(TextoSql(it.key())));
    } else {
      maior = MaiorValorDaForma(t->Forma);
      ultimo = avancar(QStringLiteral("contador"), ColunaDoContador(*t, tabela), maior, {}, {}, n);
    }
    // The block's first number, and each after it as single steps go.
    qint64 v = ultimo - n + 1;
    if (maior > 0 && v < 1) v += maior;
    for (qsizetype i : it.value()) {
      numeros[i] = TextoDoNumero(*t, v, Ano);
      v = ValorSeguinte(v, maior);
    }
  }
  return numeros;
}

// ---------------------------------------------------------------------------
// The data core's routine

namespace {

// The hub's numerator, its settings and hooks.
TNumerador numeradorDoNucleo(TNucleoDados& p) {
  TNumerador numerador(p.VarnelRede);
  numerador.PorEmpresa = p.NumeracaoPorEmpresa;
  numerador.Ano = RotinasData::AnoDoisDigitos(RotinasData::LerDdMmAaaa(p.DataDisplay.Text));
  numerador.Registrar = [&p](const QString& operacao, const QString& detalhe) { p.RegistraLog(operacao, detalhe); };
  // Per-company counters reach the remote server through the queue.
  numerador.Replicar = [&p](const QString& sql) { p.EnfileirarReplicacao(sql, QStringLiteral("empresa")); };
  return numerador;
}

// The numbers `tirar` draws with the hub's numerator; a counter that cannot
// be read or advanced is logged and, with `avisar`, told, and the document
// waits (EAbort); without, empty numbers come back.
template <class F>
auto numerarNoNucleo(TNucleoDados& p, const QString& tipo, F&& tirar, bool avisar = true) {
  try {
    if (&p != NucleoDados || EscritaRede::Atual() || p.VarnelRede.EmTransacao()) {
      TNumerador numerador = numeradorDoNucleo(p);
      return tirar(numerador);
    }
    // Outside any write the draw is a write of its own. Alone on the
    // connection, a number whose statement met a lost connection may or may
    // not have been taken: drawn again it could leave a gap, refused it
    // cost the sale. In its own transaction a connection lost before the
    // commit was sent took nothing, so the draw runs again whole on a new
    // connection and gives the same number, and nobody is told; only a
    // loss at the commit itself (the number perhaps kept) is reported. A
    // per-company counter's value is queued for the remote server with the
    // commit (held by the transaction).
    return RepetirEscrita([&](EscritaRede&) {
      TNumerador numerador = numeradorDoNucleo(p);
      return tirar(numerador);
    });
  } catch (const ErroBanco& e) {
    // A conflict or a lost connection inside a write undid the write: the
    // write runs again whole on a new connection, its number with it
    // (RepetirEscrita), and the user hears of it only if every attempt fails.
    RepassarFalhaDaEscrita(p.VarnelRede, e);
    // Never restart a counter on a failed read: the document waits instead.
    p.RegistraLog(QStringLiteral("Contador"), tipo + QLatin1Char('\n') + e.Mensagem);
    if (!avisar) return decltype(tirar(std::declval<TNumerador&>())){};
    Notificar(QStringLiteral("Não foi possível obter o número do documento ") + tipo +
                  QStringLiteral(", tente novamente !!!"),
              QStringLiteral("Atenção"), QStringLiteral("ERRO"));
    throw EAbort{};
  }
}

}  // namespace

QString TNucleoDados::ProximoNumero(const QString& empresa, const QString& tipo, const QString& tabela) {
  return numerarNoNucleo(*this, tipo, [&](TNumerador& n) { return n.Proximo(empresa, tipo, tabela); });
}

QString TNucleoDados::ProximoNumeroSemAviso(const QString& empresa, const QString& tipo, const QString& tabela) {
  return numerarNoNucleo(*this, tipo, [&](TNumerador& n) { return n.Proximo(empresa, tipo, tabela); }, false);
}

QStringList TNucleoDados::ProximosNumeros(const QStringList& empresas, const QString& tipo, const QString& tabela) {
  return numerarNoNucleo(*this, tipo, [&](TNumerador& n) { return n.Proximos(empresas, tipo, tabela); });
}
