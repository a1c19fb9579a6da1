#include "fuel/regras/movimento_lume_regras.h"

#include <cmath>

#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"

namespace RegrasMovimentoLume {

namespace {
std::optional<qint64> inteiroMovLume(const QString& texto) {
  bool ok = false;
  const qint64 v = texto.trimmed().toLongLong(&ok);
  return ok ? std::optional<qint64>(v) : std::nullopt;
}
}  // namespace

QString SeisDigitos(const QString& texto) {
  if (texto.trimmed().isEmpty()) return QString();
  return RotinasNumero::ZerosEsquerda(inteiroMovLume(texto).value_or(0), 6);
}

std::optional<QString> SeisZerosFiltro(const QString& texto) {
  if (texto.trimmed().isEmpty()) return QStringLiteral("000000");
  const auto v = inteiroMovLume(texto);
  if (!v) return std::nullopt;
  return RotinasNumero::ZerosEsquerda(*v, 6);
}

std::optional<QString> NumeroNotaImpressa(const QString& nf) {
  const auto v = inteiroMovLume(RotinasTexto::SoNumeros(nf).left(10));
  if (!v) return std::nullopt;
  return RotinasNumero::ZerosEsquerda(*v, 8) + RotinasTexto::TiraNumeros(nf.trimmed());
}

double TotalPista(double litros, double preco, double desconto, double acrescimo) {
  return RotinasNumero::Arredonda2(litros * preco - desconto + acrescimo);
}

double LitrosDoTotal(double total, double preco, double desconto, double acrescimo) {
  return preco > 0 ? (total + desconto - acrescimo) / preco : 0;
}

double PrecoDoCliente(double precoAtual, double precoTabela, double descontoTabela) {
  if (precoTabela > 0) return precoTabela;
  if (descontoTabela > 0) return RotinasNumero::Arredonda4(precoAtual - precoAtual * descontoTabela / 100);
  return precoAtual;
}

double PrecoMedio(double total, double litros) { return litros > 0 ? total / litros : 0; }

QString ComplementoBoletoPista(const TPagadorPista& p) {
  const QString pagador = !p.Cgc.trimmed().isEmpty()
                              ? p.Nome + QStringLiteral(" (") + p.Fantasia + QStringLiteral(")   CNPJ:") + p.Cgc
                              : p.Nome + QStringLiteral("   CPF:") + p.Cpf;
  const bool cobranca = !p.EnderecoCob.trimmed().isEmpty();
  const QString endereco =
      cobranca ? p.EnderecoCob + QStringLiteral("    ") + p.BairroCob + QStringLiteral(" - Cep:") + p.CepCob +
                     QStringLiteral(" - ") + p.CidadeCob + QStringLiteral(" - ") + p.UfCob
               : p.Endereco + QStringLiteral("    ") + p.Bairro + QStringLiteral(" - Cep:") + p.Cep +
                     QStringLiteral(" - ") + p.Cidade + QStringLiteral(" - ") + p.Uf;
  return pagador + QStringLiteral("\r\n") + endereco;
}

}  // namespace RegrasMovimentoLume
