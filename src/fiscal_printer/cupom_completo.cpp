// A stored document printed as one whole coupon: its lines sold on the
// printer, the coupon closed with its payment forms or its payment rows and,
// on a terminal with TEF, the card transactions with their receipts in one
// linked receipt.
#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "fiscal_printer/cupom_fiscal.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "platform/aplicacao.h"
#include "platform/banco.h"
#include "platform/nome_sql.h"
#include "schema/carga_configuracao.h"
#include "shared/carimbo_fiscal.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "fiscal_printer/apoio_dia_fiscal.h"

namespace {

using AtalhosHub::apelido;
using ApoioDiaFiscal::aviso;
using ApoioDiaFiscal::avisoDePasso;

// One value of the local payment-form register by the form's description.
QString daFormaPag(const char* coluna, const QString& descricao) {
  if (!FormProceda) return {};
  try {
    TConsulta q(&FormProceda->VarnelLocal);
    q.SetSQL(QStringLiteral("select ") + QLatin1String(coluna) +
             QStringLiteral(" from formapag where descricao=:descricao limit 1"));
    q.ParamByName(QStringLiteral("descricao")) = descricao;
    q.Open();
    return q.Eof() ? QString() : q.Fields(0).AsString().trimmed();
  } catch (const ErroBanco& e) {
    FormProceda->RegistraLog(QStringLiteral("Executa Sql Local"), e.Mensagem);
    return {};
  }
}
QString codigoImpressora(const QString& forma) { return daFormaPag("codigoformapagamento", forma); }

// A pre-sale line cancelled at the counter ("E") or of goods taken back
// ("T") is no sale: only the other lines go on the coupon.
bool linhaVendidaNoCupomCompleto(const QString& tabelaItens, const QString& tipo) {
  if (tabelaItens.compare(QLatin1String("ittrans"), Qt::CaseInsensitive) != 0) return true;
  const QString t = tipo.trimmed().toUpper();
  return t != QLatin1String("E") && t != QLatin1String("T");
}

void semCodigoNaImpressora(const QString& forma) {
  MostrarMensagem(apelido() + QStringLiteral(", a forma de [") + forma +
                      QStringLiteral("] está sem [código da forma de pagamento na Imp Fiscal] ") +
                      QStringLiteral("Solução: [1-vá no Menu Principal] ,[2-vá em Forma de Pagamento], ") +
                      QStringLiteral("[3-Coloque o Código Imp Fiscal], essa configuração tem que ser no micro local "
                                     "onde está instalada a impressora fiscal não pode ser feita em outro "
                                     "micro.Verifique !!!"),
                  QStringLiteral("Atenção"), QStringLiteral("OK"));
}

// A query of the network database with its values bound.
TConsulta abrirRede(const QString& sql, std::initializer_list<std::pair<const char*, QVariant>> valores) {
  TConsulta q(&FormProceda->VarnelRede);
  q.SetSQL(sql);
  for (const auto& [nome, valor] : valores) q.ParamByName(QLatin1String(nome)) = valor;
  q.Open();
  return q;
}

// The payment forms of the document's payment rows (network database), in
// the query's order; nothing when the query cannot be read.
QStringList formasDosPagamentos(const QString& sql) {
  QStringList formas;
  if (!FormProceda || sql.trimmed().isEmpty()) return formas;
  TConsulta q(&FormProceda->VarnelRede);
  if (!FormProceda->AbreQuery(q, &FormProceda->VarnelRede, sql, true)) return formas;
  for (; !q.Eof(); q.Next()) formas << q.FieldByName(QStringLiteral("formapagamento")).AsString();
  return formas;
}

}  // namespace

bool TGrImpFiscal::EmitirCupomCompleto(const QString& TabelaItens, const QString& Numero, const QString& Empresa,
                                       const QString& CodigoIgnorado, const QStringList& Formas,
                                       const QString& TabelaCabecalho, bool MostrarAviso, QWidget* ControleFoco,
                                       const QString& SqlPagamentos, const QString& PerguntarCpf) {
  // Table names come from the callers' code; anything else is refused.
  if (!FormProceda || !NomeSqlSimples(TabelaItens) || !NomeSqlSimples(TabelaCabecalho)) return false;
  TFormProceda& p = *FormProceda;
  // A document always belongs to one company: without one given, the
  // terminal's, so that no other company's document of the same number is
  // touched.
  const QString empresa = Empresa.trimmed().isEmpty() ? p.EmpresaPadrao.Text : Empresa;
  const bool semServicos =
      p.EhConfigLocal(QStringLiteral("naoimprimirservicoecf")) && TabelaCabecalho == QLatin1String("os");

  // Every payment form must be known to the terminal and to the printer
  // itself before anything prints: a form the printer lacks is refused with
  // the printer's forms listed, and no coupon opens.
  QStringList codigos = Formas;
  if (!semServicos && !SqlPagamentos.isEmpty()) {
    for (const QString& forma : formasDosPagamentos(SqlPagamentos)) {
      const QString codigo = codigoImpressora(forma);
      if (codigo.isEmpty()) {
        semCodigoNaImpressora(forma);
        return false;
      }
      codigos << codigo;
    }
  }
  for (const QString& codigo : codigos) {
    const QString recusa = RecusaFormaPagamento(codigo);
    if (!recusa.isEmpty()) {
      MostrarMensagem(recusa, QStringLiteral("Atenção"), QStringLiteral("ERRO"));
      return false;
    }
  }

  QString cliente, vendedor;
  try {
    TConsulta q = abrirRede(QStringLiteral("select cliente,vendedor from ") + TabelaCabecalho +
                                QStringLiteral(" where empresa=:empresa and numero=:numero limit 1"),
                            {{"empresa", empresa}, {"numero", Numero}});
    if (!q.Eof()) {
      cliente = q.Fields(0).AsString().trimmed();
      vendedor = q.Fields(1).AsString().trimmed();
    }
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("Executa Sql Rede"), e.Mensagem);
  }

  if (!AbrirCupom(cliente, PerguntarCpf)) {
    aviso(QString());
    return false;
  }
  // A service order takes its coupon's number in its payment's write, once
  // the coupon closed; the other documents here, at the opening.
  if (TabelaCabecalho.compare(QLatin1String("os"), Qt::CaseInsensitive) != 0)
    ExecutaSql(QStringLiteral("update ") + TabelaCabecalho + QStringLiteral(" set cupomfiscal=") +
                   TextoSql(p.CupomFiscal.Text) + QStringLiteral(" where numero=") + TextoSql(Numero) +
                   QStringLiteral(" and empresa=") + TextoSql(empresa),
               TCarimboFiscal(), nullptr, true);

  // The lines in the order they were written.
  struct Linha {
    QString Recno, Codigo, Descricao, Tipo;
    double Total = 0;
  };
  QList<Linha> linhas;
  try {
    TConsulta q = abrirRede(QStringLiteral("select recno,codigo,descricao,total,tipo from ") + TabelaItens +
                                QStringLiteral(" where numero=:numero and empresa=:empresa order by recno"),
                            {{"numero", Numero}, {"empresa", empresa}});
    for (; !q.Eof(); q.Next())
      linhas << Linha{q.FieldByName(QStringLiteral("recno")).AsString(), q.FieldByName(QStringLiteral("codigo")).AsString(),
                      q.FieldByName(QStringLiteral("descricao")).AsString(),
                      q.FieldByName(QStringLiteral("tipo")).AsString(), q.FieldByName(QStringLiteral("total")).AsFloat()};
  } catch (const ErroBanco& e) {
    // No line printed; the coupon is still closed below.
    p.RegistraLog(QStringLiteral("Executa Sql Rede"), e.Mensagem);
  }

  bool servicoDeixado = false;
  double totalImpresso = 0;
  int posicao = 0;
  for (const Linha& l : linhas) {
    if (l.Codigo == CodigoIgnorado || !(l.Total > 0) || !linhaVendidaNoCupomCompleto(TabelaItens, l.Tipo)) continue;
    if (semServicos) {
      QString tipo;
      try {
        TConsulta q = abrirRede(
            QStringLiteral("select tipoproduto from estoque where empresa=:empresa and codigo=:codigo limit 1"),
            {{"empresa", empresa}, {"codigo", l.Codigo}});
        if (!q.Eof()) tipo = q.Fields(0).AsString().trimmed();
      } catch (const ErroBanco& e) {
        p.RegistraLog(QStringLiteral("Executa Sql Rede"), e.Mensagem);
      }
      if (tipo == QStringLiteral("Serviço")) {
        servicoDeixado = true;
        continue;
      }
    }
    if (MostrarAviso) avisoDePasso(QStringLiteral("Imprimindo Item ") + l.Descricao);
    ++posicao;
    totalImpresso += l.Total;
    if (!ImprimaItem(TabelaItens, l.Recno, QString(), QString(), QString(), QString(), QString(), QString(), 0, 0, 0,
                     0, 0, 0, QString::number(posicao))) {
      // The coupon stays open on the printer for the open-coupon cancellation.
      aviso(QString());
      return false;
    }
  }

  const QString clienteCupom = cliente.left(30);
  if (semServicos && servicoDeixado) {
    // The goods alone, paid with one payment of their total.
    QString forma = QStringLiteral("dinheiro");
    const QStringList formas = formasDosPagamentos(SqlPagamentos);
    if (formas.size() == 1) {
      const QString codigo = codigoImpressora(formas.first());
      if (codigo.isEmpty())
        semCodigoNaImpressora(formas.first());
      else
        forma = codigo;
    }
    QString sql = QStringLiteral("update cfbalcao set pagamento1=") + TFormProceda::NumeroSql(totalImpresso) +
                  QStringLiteral(",pagamento2=0,pagamento3=0,pagamento4=0");
    for (int k = 2; k <= 12; ++k) sql += QStringLiteral(",forma%1=''").arg(k);
    ExecutaSqlLocal(sql, true);
    FecharCupom(Numero, clienteCupom, vendedor, {forma}, TabelaCabecalho, ControleFoco, QString(), QString(),
                QString());
    ExecutaSqlLocal(QStringLiteral("update configgrl set ultimavenda=") + TextoSql(Numero), true);
  } else {
    bool comCartoes = false;
    if (!TipoTef.trimmed().isEmpty()) {
      try {
        comCartoes = FecharCupomTef(Numero, clienteCupom, vendedor, SqlPagamentos, TabelaCabecalho);
      } catch (...) {
        aviso(QString());
        throw;
      }
    }
    // Without card payments first (also on a TEF terminal), the plain
    // closing, so that no coupon is left open.
    if (!comCartoes)
      FecharCupom(Numero, clienteCupom, vendedor, Formas, TabelaCabecalho, ControleFoco, SqlPagamentos, QString(),
                  QString());
  }
  avisoDePasso(QString());
  return true;
}

bool TGrImpFiscal::FecharCupomTef(const QString& Numero, const QString& Cliente, const QString& Vendedor,
                                  const QString& SqlPagamentos, const QString& TabelaCabecalho) {
  if (!FormProceda) return false;
  TFormProceda& p = *FormProceda;
  // The card payments among the first six rows, by their position.
  struct Cartao {
    QString Forma, Rede;
    double Valor = 0;
  };
  std::array<std::optional<Cartao>, 7> cartoes;
  bool existeCartao = false;
  if (!SqlPagamentos.trimmed().isEmpty()) {
    TConsulta q(&p.VarnelRede);
    if (p.AbreQuery(q, &p.VarnelRede, SqlPagamentos, true)) {
      for (int slot = 1; !q.Eof() && slot <= 6; q.Next(), ++slot) {
        const QString forma = q.FieldByName(QStringLiteral("formapagamento")).AsString();
        const QString rede = daFormaPag("TefRedeCartao", forma);
        if (rede.isEmpty()) continue;
        // Money to four decimals, as the card client takes it.
        const double valor = std::round(q.FieldByName(QStringLiteral("valororiginal")).AsFloat() * 10000.0) / 10000.0;
        cartoes[size_t(slot)] = Cartao{forma, rede, valor};
        existeCartao = true;
      }
    }
  }
  const TCartaoTefCupom& tef = CartaoTefCupom();
  if (!existeCartao || !tef.Cartao) return false;

  bool fechado = false;
  QString coo;
  for (size_t slot = 1; slot <= 5 && cartoes[slot]; ++slot) {
    const Cartao& c = *cartoes[slot];
    if (coo.isEmpty()) coo = RetornaInformacao(QStringLiteral("coofinal"));
    // The card's form lives until the card is done.
    const TCartaoTef cartao = tef.Cartao(c.Rede);
    // A card not approved (refused, or the card client not answering) ends
    // the operation; the receipt the earlier cards left open is closed, so
    // that the printer is not left inside it.
    const auto recusado = [&] {
      if (fechado && VerificaStatusComprovanteVinculado() == 1) FechaComprovanteNaoFiscalVinculado();
    };
    bool aprovado = false;
    try {
      aprovado = cartao.Transacao(NumeroCupomFiscal, c.Valor, c.Forma);
    } catch (const EAbort&) {
      recusado();
      throw;
    }
    if (!aprovado) {
      recusado();
      throw EAbort{};
    }
    const bool primeiro = !fechado;
    if (!fechado) {
      if (!FecharCupom(Numero, Cliente.trimmed(), Vendedor.trimmed(), QStringList(), TabelaCabecalho, nullptr,
                       SqlPagamentos, QString(), QString())) {
        // The card approved for a coupon that did not close is not confirmed.
        if (VerificarCancelamentoTef) VerificarCancelamentoTef(0);
        throw EAbort{};
      }
      fechado = true;
    }
    const QString codigo = codigoImpressora(c.Forma);
    const bool outroCartao = slot < 5 && cartoes[slot + 1].has_value();
    cartao.ImprimirComprovante(codigo.isEmpty() ? c.Forma : codigo, coo, c.Valor, outroCartao, primeiro);
  }
  return fechado;
}
