#include "fiscal_printer/apoio_cupom.h"

#include "fiscal_printer/cupom_fiscal.h"
#include "platform/banco.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"

TClienteCupom LerClienteCupom(const QString& nome) {
  TClienteCupom c;
  if (!FormProceda || nome.trimmed().isEmpty()) return c;
  try {
    TConsulta q(&FormProceda->VarnelRede);
    q.SetSQL(QStringLiteral("select endereco,numero,bairro,cidade,uf,cgc,cpf from cliente where fantasia=:nome limit 1"));
    q.ParamByName(QStringLiteral("nome")) = nome;
    q.Open();
    if (q.Eof()) return c;
    c.Achou = true;
    c.Endereco = q.FieldByName(QStringLiteral("endereco")).AsString();
    c.Numero = q.FieldByName(QStringLiteral("numero")).AsString();
    c.Bairro = q.FieldByName(QStringLiteral("bairro")).AsString();
    c.Cidade = q.FieldByName(QStringLiteral("cidade")).AsString();
    c.Uf = q.FieldByName(QStringLiteral("uf")).AsString();
    c.Cgc = q.FieldByName(QStringLiteral("cgc")).AsString();
    c.Cpf = q.FieldByName(QStringLiteral("cpf")).AsString();
  } catch (const ErroBanco&) {
  }
  return c;
}

QString EnderecoClienteCupom(const TClienteCupom& c) {
  return c.Endereco.left(48) + QLatin1Char(' ') + c.Numero + QLatin1Char(' ') + c.Bairro + QLatin1Char(' ') + c.Cidade;
}

std::optional<QList<TLinhaPagamentoCupom>> LinhasPagamentoCupom(const QString& sql) {
  QList<TLinhaPagamentoCupom> linhas;
  if (sql.trimmed().isEmpty() || !FormProceda) return linhas;
  try {
    TConsulta q(&FormProceda->VarnelRede);
    q.SetSQL(sql);
    q.Open();
    const auto valor = [&q](const char* campo) {
      const auto f = q.FindField(QLatin1String(campo));
      return f ? f->AsFloat() : 0.0;
    };
    for (; !q.Eof(); q.Next())
      linhas << TLinhaPagamentoCupom{CodigoFormaPagamentoEcf(q.FieldByName(QStringLiteral("formapagamento")).AsString()),
                                     valor("valorprevisto"), valor("valororiginal")};
  } catch (const ErroBanco&) {
    return std::nullopt;
  }
  return linhas;
}

std::optional<QString> LocalizarLocal(const QString& sql, const QString& chave) {
  if (!FormProceda) return std::nullopt;
  try {
    TConsulta q(&FormProceda->VarnelLocal);
    q.SetSQL(sql);
    q.ParamByName(QStringLiteral("chave")) = chave;
    q.Open();
    return q.Eof() ? QString() : q.Fields(0).AsString().trimmed();
  } catch (const ErroBanco&) {
    return std::nullopt;
  }
}

QString CodigoFormaPagamentoEcf(const QString& descricao) {
  const QString c =
      LocalizarLocal(QStringLiteral("select CodigoFormaPagamento from formapag where Descricao=:chave limit 1"), descricao)
          .value_or(QString());
  return c.isEmpty() ? descricao : c;
}

namespace {
// The situation and code the sale screen read with its item.
std::optional<std::pair<QString, QString>> g_codigoFiscalLidoCupom;
}  // namespace

void CodigoFiscalLidoDaSituacao(const QString& sitTrib, const QString& codigo) {
  if (sitTrib.isEmpty())
    g_codigoFiscalLidoCupom.reset();
  else
    g_codigoFiscalLidoCupom = std::make_pair(sitTrib, codigo);
}

std::optional<QString> CodigoFiscalDaSituacao(const QString& sitTrib) {
  if (g_codigoFiscalLidoCupom && g_codigoFiscalLidoCupom->first == sitTrib) {
    const QString codigo = g_codigoFiscalLidoCupom->second;
    g_codigoFiscalLidoCupom.reset();
    return codigo;
  }
  return LocalizarLocal(QStringLiteral("select codigofiscal from tributo where codigo=:chave limit 1"), sitTrib);
}

QString DocumentoCapturadoCupom() {
  if (!NumeroPreVendaCapturada.trimmed().isEmpty()) return NumeroPreVendaCapturada.left(12);
  if (!NumeroDavCapturado.trimmed().isEmpty()) {
    if (Variaveis && QString(Variaveis->SistemaAtivo) == QLatin1String("Oficina"))
      return NumeroDavCapturado.left(3) + QStringLiteral("-OS") + NumeroDavCapturado.mid(2, 10);
    return NumeroDavCapturado.left(13);
  }
  return {};
}

bool HoraImpressoraConfere(const QString& dataImpressora, const QTime& horaImpressora, const QDateTime& computador) {
  // The tolerance, 0.0104 of a day.
  constexpr double kToleranciaSegundos = 0.0104 * 86400.0;
  if (!horaImpressora.isValid()) return false;
  if (qAbs(computador.time().msecsTo(horaImpressora)) / 1000.0 < kToleranciaSegundos) return true;
  const QDateTime impressora(QDate::fromString(dataImpressora, QStringLiteral("dd/MM/yyyy")), horaImpressora);
  return impressora.isValid() && qAbs(computador.msecsTo(impressora)) / 1000.0 < kToleranciaSegundos;
}

QTime HoraDaImpressora(const QString& texto) {
  const auto digito = [&texto](int i) { return texto[i] >= u'0' && texto[i] <= u'9'; };
  if (texto.size() == 5 && texto[2] == u':' && digito(0) && digito(1) && digito(3) && digito(4)) {
    const auto valor = [&texto](int i) { return (texto[i].unicode() - u'0') * 10 + (texto[i + 1].unicode() - u'0'); };
    // Past 23 hours or 59 minutes, no time, as the parser answers.
    return QTime(valor(0), valor(3));
  }
  return QTime::fromString(texto, QStringLiteral("hh:mm"));
}

QString LinhaProdutoCupom() { return LinhaColunas(QStringLiteral("Varnel Gestao Comercial - www.varnel.com.br")); }

QString TextoRetornoVendor(int codigo) {
  switch (codigo) {
    case 0: return QStringLiteral(", Erro de Comunicação !!!");
    case -1: return QStringLiteral(", Erro de Execução na Função. Verifique !!!");
    case -2: return QStringLiteral(", Parâmetro Inválido. Verifique !!!");
    case -5: return QStringLiteral(", Erro ao Abrir a Porta de Comunicação !!!");
    case -6: return QStringLiteral(", Impressora Desligada ou Desconectada !!!");
    case -7: return QStringLiteral(", Banco Não Cadastrado no Arquivo BemaFI32.ini !!!");
    case -8: return QStringLiteral(", Erro ao Criar ou Gravar no Arquivo Retorno.txt ou status.txt !!!");
    case -18: return QStringLiteral(", Não foi possível abrir arquivo intpos.001 !!!");
    case -19: return QStringLiteral(", Parâmetro diferente !!!");
    case -20: return QStringLiteral(", Transação cancelada pelo Operador !!!");
    case -21: return QStringLiteral(", A Transação não foi aprovada !!!");
    case -22:
    case -23: return QStringLiteral(", Não foi possível terminal a Impressão !!!");
    case -24: return QStringLiteral(", Forma de pagamento não programada !!!");
    case -25: return QStringLiteral(", Totalizador não fiscal não programado !!!");
    case -26: return QStringLiteral(", Transação já Efetuada !!!");
    case -28: return QStringLiteral(", Não há Informações para serem Impressas !!!");
    default: return {};
  }
}
