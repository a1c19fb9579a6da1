#include "fuel/regras/pagamento_lume_regras.h"

#include <algorithm>

#include "shared/rotinas_numero.h"

namespace {

double r2Lume(double v) { return RotinasNumero::Arredonda2(v); }
double centavosLume(qint64 c) { return double(c) / 100.0; }

}  // namespace

TResultadoPlanoCaixa PlanoPagamentoLume(const TEntradaPlano& e, const BuscaFormaPlano& forma) {
  TResultadoPlanoCaixa r;
  int contador = 0;
  const auto documento = [&contador] { return QStringLiteral("-F") + RotinasNumero::ZerosEsquerda(contador, 2); };
  const double devido = r2Lume(DevidoDaVenda(e));
  double soma = e.Dinheiro;
  for (const TLinhaPagamento& l : e.Linha) soma += l.Valor;
  const double pago = r2Lume(soma);
  if (Centavos(pago) > Centavos(devido)) r.Troco = r2Lume(pago - devido);

  // Cash.
  const double dinheiro = r2Lume(e.Dinheiro);
  if (Centavos(dinheiro) > 0) {
    const std::optional<TFormaPlano> f = forma(QStringLiteral("DINHEIRO"));
    TParcela p;
    p.Forma = QStringLiteral("DINHEIRO");
    p.ClienteConta = f && !f->Conta.isEmpty() ? f->Conta : e.ContaPadrao;
    p.Historico = QStringLiteral("Pg a Vista Ref.:");
    p.Conciliado.clear();
    p.Vencimento = p.Pagamento = e.Hoje;
    if (Centavos(devido) >= Centavos(dinheiro)) {
      ++contador;
      p.Documento = documento();
      p.ValorPrevisto = p.ValorReal = p.ValorOriginal = dinheiro;
    } else {
      // Change given: the row holds what is due.
      p.Documento = QStringLiteral("-F") + QString::number(contador);
      p.ValorPrevisto = p.ValorReal = p.ValorOriginal = devido;
    }
    r.Linhas.push_back(p);
  }

  // Forms 2, 3 and 4.
  for (int j = 0; j < 3; ++j) {
    const int n = j + 2;
    const TLinhaPagamento& l = e.Linha[j];
    const double valor = r2Lume(l.Valor);
    if (Centavos(valor) <= 0 || l.Forma.isEmpty()) continue;
    const std::optional<TFormaPlano> f = forma(l.Forma);
    const QString conta = f && !f->Conta.isEmpty() ? f->Conta : e.ContaPadrao;
    const int dias = f ? f->Dias : 0;
    const double a = f ? f->Taxa : 0;
    const int parcelas = std::max(1, l.Parcelas);
    const bool comTaxa = n == 2 ? a != 0 : a > 0;
    const double taxa = (n == 2 && a != 0) || (n == 3 && a > 0) || n == 4 ? a * valor / 100.0 : 0.0;
    const double u = comTaxa ? r2Lume(valor * (1.0 - a / 100.0) / parcelas) : r2Lume(valor / parcelas);
    // The remainder of a form without fee goes to the last instalment, so
    // its instalments add up to the amount typed.
    const double resto = comTaxa ? 0.0 : centavosLume(Centavos(valor) - Centavos(u) * parcelas);
    if (n == 2 && a < 0) r.Pagamento2 = u;
    const QDate hoje = n == 2 ? e.HojeComputador : e.Hoje;
    for (int i = 1; i <= parcelas; ++i) {
      TParcela p;
      ++contador;
      p.Forma = l.Forma;
      p.Documento = documento();
      p.ClienteConta = conta;
      p.Historico = QStringLiteral("Pag. Ref.:");
      p.Conciliado.clear();
      p.TaxaCartao = taxa / parcelas;
      p.ValorOriginal = r2Lume(valor / parcelas);
      p.ValorPrevisto = u;
      if (parcelas >= 2) {
        p.Vencimento = l.Contagem.addDays(DiasDaParcela(n, i, e.Parcela));
        if (i == parcelas) p.ValorPrevisto = r2Lume(u + resto);
      } else if (l.Contagem != hoje) {
        p.Vencimento = l.Contagem;
        if (n != 2) p.ValorPrevisto = valor;
      } else if (dias >= 1) {
        p.Vencimento = l.Contagem.addDays(dias);
      } else {
        p.Vencimento = p.Pagamento = e.Hoje;
        p.ValorReal = u;
      }
      r.Linhas.push_back(p);
    }
  }
  return r;
}

bool ParcelasRecusadas(const QString& texto) { return RotinasNumero::TextoParaInteiro(texto.trimmed()) < 1; }

bool ContagemNoPassado(const QDate& contagem, const QDate& hoje) { return contagem.isValid() && contagem < hoje; }

QString NomesDasFormas(const QString (&formas)[4]) {
  return formas[0] + QLatin1Char(' ') + formas[1] + QLatin1Char(' ') + formas[2] + QLatin1Char(' ') + formas[3];
}

bool FormaUsadaListada(const QString& lista, const QString (&formas)[4], const double (&valores)[4]) {
  if (lista.isEmpty()) return false;
  for (int i = 0; i < 4; ++i)
    if (valores[i] > 0 && !formas[i].isEmpty() && lista.contains(formas[i])) return true;
  return false;
}

bool FormaNomeadaListada(const QString& lista, const QString (&formas)[4]) {
  if (lista.isEmpty()) return false;
  for (const QString& f : formas)
    if (!f.isEmpty() && lista.contains(f)) return true;
  return false;
}

bool FormaDiferenteDaUsual(const QString& usual, const QString (&formas)[4], const double (&valores)[4]) {
  if (usual.isEmpty()) return false;
  if (valores[0] > 0 && usual != QLatin1String("DINHEIRO")) return true;
  for (int i = 1; i < 4; ++i)
    if (valores[i] > 0 && formas[i] != usual) return true;
  return false;
}

bool FormaPagaNaHora(int dias, const QDate& contagem, const QDate& hoje, int parcelas) {
  return dias <= 0 && contagem == hoje && parcelas < 2;
}

QStringList MensagensClienteLume(const TClienteCupomLume& c, const QString& placa, const QString& hodometro) {
  QStringList m;
  if (!c.Cgc.trimmed().isEmpty())
    m << QStringLiteral("R.Social:") + c.Nome << QStringLiteral("CNPJ:") + c.Cgc + QStringLiteral("  I.E.:") + c.InscricaoEstadual;
  else
    m << QStringLiteral("Nome:") + c.Fantasia << QStringLiteral("CPF:") + c.Cpf;
  m << QStringLiteral("Placa:") + placa + QStringLiteral(" Hodometro:") + hodometro;
  return m;
}

QString MensagemBombaLume(const QString& bombaMecanica, const QString& bico, double encerranteInicial,
                          double encerranteFinal) {
  return QStringLiteral("Bomba:") + bombaMecanica + QStringLiteral(" Bico:") + bico + QStringLiteral(" EI:") +
         RotinasNumero::TextoGeral(encerranteInicial) + QStringLiteral(" EF:") +
         RotinasNumero::TextoGeral(encerranteFinal);
}

bool ParcelaComComprovante(const QString& formasComprovante, const QString& forma, double valorReal) {
  return valorReal == 0 && !forma.isEmpty() && formasComprovante.contains(forma);
}

QString CreditoRestanteLume(double disponivel, double valorOriginal, int decimais) {
  return RotinasNumero::TextoAgrupado(disponivel - valorOriginal, decimais, 15);
}

TRotaComprovanteLume RotaComprovanteLume(const QString& identificacao) {
  if (identificacao == QLatin1String("BEMATECH - MP20MI")) return TRotaComprovanteLume::Raw;
  static const char* const modelos[] = {"Bematech - MP20-FI",      "Yanco 8000",
                                        "Bematech - MP2000 TH FI", "Bematech - MP3000 TH FI",
                                        "Bematech - MP25-FI 2",    "Bematech - MP4000 TH FI",
                                        "Bematech - MP2100 TH FI", "Bematech - MP6000 TH FI",
                                        "Bematech - MP20-FI 2"};
  for (const char* m : modelos)
    if (identificacao == QLatin1String(m)) return TRotaComprovanteLume::Vinculado;
  if (!identificacao.isEmpty() &&
      QStringLiteral("Sweda IF ST200,Sweda IF ST100,Sweda IF ST120,Sweda IF ST1000").contains(identificacao))
    return TRotaComprovanteLume::Vinculado;
  return TRotaComprovanteLume::Nenhuma;
}

QString TextoTrocoLume(double troco, int decimais) {
  return Centavos(troco) > 0 ? RotinasNumero::TextoAgrupado(troco, decimais, 15) : QStringLiteral("0,00");
}

QString TextoValorTotalLume(const QString& moeda, double valor, int decimais) {
  return QStringLiteral("Total ") + moeda + QLatin1Char(' ') + RotinasNumero::TextoAgrupado(valor, decimais, 15);
}
