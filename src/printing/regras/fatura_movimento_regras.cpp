/*
 * Works out the texts and amounts of bills and customer labels from values handed in, without
 * touching the database or a page. TextoEtiquetaCliente takes its address from EnderecoCobranca,
 * and LinhasEtiquetasMovimento then arranges finished label texts in rows. An absent optional
 * stands for a document whose customer was not found.
 */
#include "printing/regras/fatura_movimento_regras.h"

#include <algorithm>
#include <cmath>

#include "shared/rotinas_numero.h"

namespace RegrasFaturaMovimento {

QString NumeroFatura(const QString& documento) {
  const qsizetype f = documento.indexOf(QLatin1String("-F"));
  return f < 0 ? documento : documento.left(f);
}

TNumerosFatura NumerosFaturaCompleta(const QString& documento, const QString& tipoNome) {
  // "ABC12345678-F2" gives "12345678-F2" as NumeroFatura and "12345678" as Fatura.
  if (tipoNome == QStringLiteral("Ordem de Serviço") || tipoNome == QStringLiteral("Adesão"))
    return {documento.mid(3, 17),
            documento.contains(QLatin1String("-F")) ? documento.mid(3, 8) : documento};
  return {documento, NumeroFatura(documento)};
}

TImpostosFatura ImpostosFatura(double total, double impostoRetido, double csll, double pis, double cofins,
                               int decimais) {
  TImpostosFatura r;
  r.Imposto = RotinasNumero::Arredondar(decimais, impostoRetido);
  r.Csll = RotinasNumero::Arredondar(decimais, total * csll / 100);
  r.Pis = RotinasNumero::Arredondar(decimais, total * pis / 100);
  r.Cofins = RotinasNumero::Arredondar(decimais, total * cofins / 100);
  // The net amount subtracts the rounded taxes, so the printed figures add up: 1000 less 15
  // retained, 10 (1 %), 6.50 (0.65 %) and 30 (3 %) leaves 938.50.
  r.Liquido = RotinasNumero::Arredondar(decimais, total - r.Imposto - r.Csll - r.Pis - r.Cofins);
  return r;
}

TEnderecoCliente EnderecoCobranca(const TClienteEtiqueta& c) {
  // The billing street alone decides; the other four fields then come from the billing set too,
  // even when they are empty.
  if (!c.EnderecoCob.trimmed().isEmpty()) return {c.EnderecoCob, c.BairroCob, c.CidadeCob, c.UfCob, c.CepCob};
  return {(c.Logradouro + QLatin1Char(' ') + c.Endereco + QLatin1Char(' ') + c.Numero).trimmed(), c.Bairro, c.Cidade,
          c.Uf, c.Cep};
}

QString TextoEtiquetaCliente(const TClienteEtiqueta& c) {
  const TEnderecoCliente e = EnderecoCobranca(c);
  const QChar cr = QLatin1Char('\r');
  return c.Nome + QLatin1Char(' ') + cr + QStringLiteral("Atenção de:") + c.Apelido + cr + e.Endereco + cr + e.Bairro +
         cr + e.Cidade + QStringLiteral(" - ") + e.Uf + QStringLiteral(" - Cep:") + e.Cep;
}

std::vector<std::array<QString, 6>> LinhasEtiquetasMovimento(const std::vector<std::optional<QString>>& etiquetas,
                                                             int colunas) {
  // The upper limit is the size of the row array, so the index below stays inside it.
  colunas = std::clamp(colunas, 1, 6);
  std::vector<std::array<QString, 6>> linhas;
  size_t i = 0;
  while (i < etiquetas.size()) {
    // With two columns, {none, A, none, B} gives the rows {A, empty} and {B, empty}: the first gap
    // is skipped, the second takes a cell.
    if (!etiquetas[i]) {
      ++i;
      continue;
    }
    std::array<QString, 6> linha;
    for (int c = 0; c < colunas && i < etiquetas.size(); ++c, ++i) linha[size_t(c)] = etiquetas[i].value_or(QString());
    linhas.push_back(linha);
  }
  return linhas;
}

}  // namespace RegrasFaturaMovimento
