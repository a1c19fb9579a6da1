#include "pos/regras/expedicao_regras.h"

#include <cmath>

#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"

TResultadoConferencia ConferirItemExpedicao(const std::vector<TLinhaConferencia>& linhas, int atual,
                                            double quantidade) {
  TResultadoConferencia r;
  if (atual < 0 || atual >= int(linhas.size())) return r;
  const double inteira = std::trunc(quantidade);
  r.Linha = atual;
  for (int i = atual; i < int(linhas.size()); ++i) {
    const TLinhaConferencia& l = linhas[size_t(i)];
    if (l.Codigo == linhas[size_t(atual)].Codigo && l.Qtde - l.Entregue >= inteira) {
      r.Linha = i;
      break;
    }
  }
  const TLinhaConferencia& escolhida = linhas[size_t(r.Linha)];
  r.Entregue = escolhida.Entregue;
  if (escolhida.Qtde == escolhida.Entregue) return r;
  if (quantidade > escolhida.Qtde - escolhida.Entregue) {
    r.Situacao = SituacaoConferencia::MaiorQueDevido;
    return r;
  }
  r.Situacao = SituacaoConferencia::Entregue;
  r.Entregue += quantidade;
  r.Completo = r.Entregue == escolhida.Qtde;
  return r;
}

TBuscaCapturaExpedicao PlanoBuscaCaptura(const QString& digitado, bool soRomaneio, const QString& numeroCaixa,
                                         const QString& ano) {
  TBuscaCapturaExpedicao b;
  const QString t = digitado.trimmed();
  const bool temVn = t.contains(QLatin1String("VN")), temBarra = t.contains(QLatin1Char('/'));
  const QString prefixo = soRomaneio ? QStringLiteral("EX-") : QStringLiteral("VN-");
  b.Texto = t;
  if (!temVn && temBarra) {
    const qsizetype p = t.indexOf(QLatin1Char('/'));
    b.Texto = prefixo + t.left(p).rightJustified(8, QLatin1Char('0')) + QLatin1Char('/') + t.mid(p + 1, 2);
    // A dispatch document typed with its year is looked up by that number.
    if (soRomaneio) b.PendenteInicio = b.Texto;
  } else if (!temVn) {
    const QString oito = t.rightJustified(8, QLatin1Char('0'));
    b.PendenteInicio = QStringLiteral("EX-") + oito;
    b.Texto = prefixo + oito + QLatin1Char('/') + (numeroCaixa.trimmed().isEmpty() ? ano : numeroCaixa.trimmed());
  }
  b.PorPlacaENumero = !soRomaneio;
  return b;
}

QString ReferenciaCapturaExpedicao(const QString& placa, const QString& numero) {
  return placa.contains(QLatin1String("DV")) ? numero : placa;
}

bool ReferenciaDeCustodia(const QString& referencia) {
  return !referencia.isEmpty() && !referencia.contains(QLatin1String("VN")) &&
         !referencia.contains(QLatin1String("OR"));
}

bool ItemDeTroca(const QString& detalhada) { return detalhada.contains(QLatin1String("[Troca]")); }

// --- raw notes --------------------------------------------------------------------------

namespace {

constexpr int kLarguraBobinaExpedicao = 62;

QString simplesBobinaExpedicao(const QString& texto) {
  return RotinasTexto::TiraEspacos(RotinasTexto::TirarAcento(texto));
}

// Centred on the text as given; printed in its plain form.
QString centroSimplesBobinaExpedicao(const QString& texto) {
  const QString cortado = texto.left(kLarguraBobinaExpedicao);
  return QString((kLarguraBobinaExpedicao - int(cortado.size())) / 2, QLatin1Char(' ')) +
         simplesBobinaExpedicao(texto).left(kLarguraBobinaExpedicao);
}

const QString kReguaBobinaExpedicao = QString(61, QLatin1Char('-'));

void cabecalhoBobinaExpedicao(QStringList& l, const TNotaBobinaExpedicao& n, const QString& titulo,
                              const QString& rotuloCliente) {
  l << QStringLiteral(" ") << QStringLiteral(" ") << QStringLiteral(" ");
  for (const QString& t : {n.Empresa, n.Endereco1, n.Endereco2}) l << centroSimplesBobinaExpedicao(t);
  l << QStringLiteral(" ");
  l << CentroBobinaExpedicao(titulo + n.Numero);
  l << kReguaBobinaExpedicao;
  l << rotuloCliente + simplesBobinaExpedicao(n.Cliente.left(53));
  l << QStringLiteral("Endereco:") + simplesBobinaExpedicao(n.Endereco).left(53) + QLatin1Char(' ') + n.NumeroEndereco;
  l << QStringLiteral("Compleme:") + simplesBobinaExpedicao(n.Referencia).left(53);
  l << QStringLiteral("Bairro  :") + simplesBobinaExpedicao(n.Bairro).left(53);
  l << QStringLiteral("Cidade  :") + simplesBobinaExpedicao(n.Cidade).left(45) + QStringLiteral(" UF:") + n.Uf;
  l << QStringLiteral("Contato :") + simplesBobinaExpedicao(n.Apelido).left(53);
  l << QStringLiteral("Telefone:") +
           simplesBobinaExpedicao(n.FoneComercial + QLatin1Char('/') + n.FoneResidencial).left(43);
  l << QStringLiteral("Venda   :") + n.Venda + QStringLiteral("  Data Hora:") + n.DataHora;
}

void assinaturaBobinaExpedicao(QStringList& l, int brancos) {
  for (int i = 0; i < brancos; ++i) l << QString();
  l << QStringLiteral("------------------ ------------------  ---------------------");
  l << QStringLiteral("   Despachante         Motorista       ( Cliente - Recebido )");
  for (int i = 0; i < 11; ++i) l << QString();
}

}  // namespace

QString CentroBobinaExpedicao(const QString& texto) {
  const QString cortado = texto.left(kLarguraBobinaExpedicao);
  return QString((kLarguraBobinaExpedicao - int(cortado.size())) / 2, QLatin1Char(' ')) + cortado;
}

QStringList BobinaExpedicao(const TNotaBobinaExpedicao& n) {
  QStringList l;
  cabecalhoBobinaExpedicao(l, n, QStringLiteral("Expedição Numero:"), QStringLiteral("Cliente :"));
  l << kReguaBobinaExpedicao << QStringLiteral("   Codigo   |          Descricao              |Und|   Qtde   ")
    << kReguaBobinaExpedicao;
  for (const auto& i : n.Linhas)
    l << i.Codigo.left(12).rightJustified(12) + QLatin1Char('|') + i.Descricao.left(33).leftJustified(33) +
             QLatin1Char('|') + i.Unidade.left(3).leftJustified(3) + QLatin1Char('|') +
             i.Qtde.left(10).rightJustified(10);
  l << kReguaBobinaExpedicao;
  l << QStringLiteral("Total de Itens: ") + RotinasNumero::TextoAgrupado(n.TotalItens, 2, 15);
  l << kReguaBobinaExpedicao;
  l << QStringLiteral("Total da Venda: ") + RotinasNumero::TextoAgrupado(n.TotalVenda, n.Decimais, 15);
  l << kReguaBobinaExpedicao << QStringLiteral("Forma de Pagamento");
  for (const auto& [forma, valor] : n.Pagamentos)
    l << QStringLiteral("  Em ") + simplesBobinaExpedicao(forma) + QLatin1Char(' ') + n.Moeda + QLatin1Char(':') +
             RotinasNumero::TextoAgrupado(valor, n.Decimais, 15).rightJustified(8);
  assinaturaBobinaExpedicao(l, 4);
  return l;
}

QStringList BobinaCustodia(const TNotaBobinaExpedicao& n) {
  QStringList l;
  cabecalhoBobinaExpedicao(l, n, QStringLiteral("Custódia Numero:"), QStringLiteral("Cliente:"));
  l << kReguaBobinaExpedicao << QStringLiteral("   Codigo   |        Descricao         |Und|Entregue|Custodia")
    << kReguaBobinaExpedicao;
  for (const auto& i : n.Linhas)
    l << i.Codigo.left(12).rightJustified(12) + QLatin1Char('|') + i.Descricao.left(26).leftJustified(26) +
             QLatin1Char('|') + i.Unidade.left(3).leftJustified(3) + QLatin1Char('|') +
             RotinasNumero::TextoGeral(i.Entregue).rightJustified(8) + QLatin1Char('|') +
             RotinasNumero::TextoAgrupado(i.Vendido - i.Entregue, 0, 15).rightJustified(8);
  l << kReguaBobinaExpedicao;
  l << QStringLiteral("Total de Itens: ") + RotinasNumero::TextoAgrupado(n.TotalItens, n.Decimais, 15);
  assinaturaBobinaExpedicao(l, 5);
  return l;
}
