#include "restaurant/regras/salao_regras.h"

#include <algorithm>

#include "shared/rotinas_data.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"

namespace RegrasSalao {

namespace {

double naoNegativo(double v) { return std::max(v, 0.0); }

}  // namespace

const std::vector<TChaveAjuste>& OpcoesLocaisSalao() {
  using A = TAjustesSalao;
  static const std::vector<TChaveAjuste> chaves = {
      {"melvoraativarbalanca", &A::AtivarBalanca},
      {"melvoraimpressoraguilhotina", &A::ImpressoraGuilhotina},
      {"lancarautomatico", &A::LancarAutomatico},
      {"gerarrelatorio", &A::GerarRelatorio},
      {"mousevisivel", &A::MouseVisivel},
      {"comprovantepagamento", &A::ComprovantePagamento},
      {"precontacomissaogarcon", &A::PreContaComissaoGarcon},
      {"permitidorepique", &A::PermitidoRepique},
      {"precontadesconto", &A::PrecontaDesconto},
      {"dadoscheque", &A::OcultarDadosCheque},
      {"alertasaldonegativo", &A::AlertaSaldoNegativo},
  };
  return chaves;
}

const std::vector<TChaveAjuste>& OpcoesRedeSalao() {
  using A = TAjustesSalao;
  static const std::vector<TChaveAjuste> chaves = {
      {"impressaoautomatica", &A::ImpressaoAutomatica},
      {"melvorafocarmesa", &A::FocarMesa},
      {"melvoraabaterservico", &A::AbaterServico},
      {"fracaopizza", &A::FracaoPizza},
      {"desativarservicoopcional", &A::DesativarServicoOpcional},
      {"imprimepermanencia", &A::ImprimePermanencia},
      {"melvoraexibirmateriaprimabuscaproduto", &A::ExibirMateriaPrima},
      {"mensagemservicoopcional", &A::MensagemServicoOpcional},
      {"qtdepessoasobrigatorio", &A::QtdePessoasObrigatorio},
      {"garcomgeral", &A::GarcomGeral},
      {"impgrupoautomatico", &A::ImpGrupoAutomatico},
      {"garcomporproduto", &A::GarcomPorProduto},
      {"maiorvalorpizza", &A::MaiorValorPizza},
      {"imprimecancelamento", &A::ImprimeCancelamento},
      {"fecharmesasempreconta", &A::FecharMesaSemPreConta},
      {"garcomporprodutobranco", &A::GarcomPorProdutoBranco},
      {"garcompadraomesa", &A::GarcomPadraoMesa},
      {"exibirzeradofast", &A::ExibirZeradoFast},
      {"fastpainelrandomica", &A::FastPainelRandomica},
  };
  return chaves;
}

const std::vector<TChaveAjuste>& DireitosSalao() {
  using A = TAjustesSalao;
  static const std::vector<TChaveAjuste> chaves = {
      {"melvoraperifericaver", &A::VerPeriferica},     {"melvoralinearver", &A::VerLinear},
      {"melvoradeliveryver", &A::VerDelivery},         {"melvoraefetivarpagamento", &A::EfetivarPagamento},
      {"melvoraemitirpreconta", &A::EmitirPreConta},   {"melvoraalterarpreco", &A::AlterarPreco},
      {"melvoraalterarqtde", &A::AlterarQtde},         {"melvoradesconto", &A::Desconto},
      {"melvoraalteradescricao", &A::AlteraDescricao}, {"melvorarelatoriotela", &A::RelatorioTela},
      {"melvoraclientever", &A::ClienteVer},
  };
  return chaves;
}

qint64 LimiteOcioso(qint64 minutos) { return minutos > 0 ? minutos * 60 : 0; }

int LinhasEmBranco(qint64 configuradas) { return configuradas < 1 ? 1 : int(configuradas); }

QString MesaDoCampo(const QString& mesaFixa, const QString& mesaPadrao) {
  return mesaFixa.trimmed().isEmpty() ? mesaPadrao : mesaFixa;
}

QString MesaDigitada(const QString& texto) {
  const QString t = texto.trimmed();
  if (t.isEmpty()) return {};
  if (t.compare(QLatin1String("BLC"), Qt::CaseInsensitive) == 0) return QStringLiteral("BLC");
  return RotinasNumero::ZerosEsquerda(RotinasNumero::TextoParaInteiro(t), 3);
}

bool MesaDefinida(const QString& mesa) {
  return mesa.trimmed() == QLatin1String("BLC") || RotinasNumero::TextoParaInteiro(mesa) > 0;
}

QString RotuloProdutos(const QString& mesaFocada) {
  return mesaFocada.trimmed().isEmpty() ? QStringLiteral("&Produtos")
                                        : QStringLiteral("Mesa ") + mesaFocada.trimmed() + QStringLiteral(" &Produtos");
}

int IconeMesa(const QString& situacao) {
  switch (situacao.isEmpty() ? QChar().unicode() : situacao.at(0).toUpper().unicode()) {
    case 'F':
      return 0;
    case 'C':
      return 1;
    case 'L':
      return 2;
    case 'D':
      return 3;
    default:
      return -1;
  }
}

bool MesaFicaOciosa(const QString& situacao, const QDateTime& ultimoPedido, const QDateTime& agora, qint64 limite) {
  if (limite <= 0 || !situacao.startsWith(QLatin1Char('F')) || !ultimoPedido.isValid()) return false;
  return RotinasData::SegundosData(agora) - RotinasData::SegundosData(ultimoPedido) > limite;
}

bool AntesNoMapa(const TLugarNoMapa& a, const TLugarNoMapa& b) {
  if (const int c = CompararComoOServidor(a.Situacao, b.Situacao); c != 0) return c < 0;
  if (a.UltimoPedido.isValid() != b.UltimoPedido.isValid()) return !a.UltimoPedido.isValid();
  if (a.UltimoPedido != b.UltimoPedido) return a.UltimoPedido < b.UltimoPedido;
  return CompararComoOServidor(a.Mesa, b.Mesa) < 0;
}

void TContagemMesas::Contar(int icone) {
  switch (icone) {
    case 0:
      ++Ativas;
      break;
    case 1:
      ++PreConta;
      break;
    case 2:
      ++Livres;
      break;
    case 3:
      ++Inativas;
      break;
    default:
      break;
  }
}

std::array<QString, 4> TContagemMesas::Legendas() const {
  return {QStringLiteral("Ativo=%1").arg(Ativas), QStringLiteral("Conta=%1").arg(PreConta),
          QStringLiteral("Livre=%1").arg(Livres), QStringLiteral("Inativo=%1").arg(Inativas)};
}

std::optional<int> DeslocamentoFumante(int larguraTela) {
  if (larguraTela >= 800) return 10;
  if (larguraTela == 640) return 3;
  return std::nullopt;
}

QString NotaCozinha(const QString& detalhada) {
  const qsizetype inicio = detalhada.indexOf(QLatin1Char('{'));
  if (inicio < 0) return {};
  QString nota = detalhada.mid(inicio + 1, 500);
  nota.remove(QLatin1Char('}'));
  return nota.trimmed();
}

bool QuantidadeAceita(double qtde) { return qtde > 0; }

bool ContraValeAceito(double valor, double total) {
  return RotinasNumero::Arredonda2(valor) <= RotinasNumero::Arredonda2(total);
}

int PessoasDigitadas(const QString& texto) { return RotinasNumero::ParteInteira(texto); }

std::array<double, 12> CascataPagamento(double total, std::array<double, 12> v, double repique, int k) {
  if (k < 1 || k > 11) return v;
  // Value k is v[k-1]; the next one is v[k].
  if (k == 1 || v[size_t(k - 1)] > 0) {
    double resto = total - repique;
    for (int i = 0; i < k; ++i) resto -= v[size_t(i)];
    resto = naoNegativo(resto);
    v[size_t(k)] = k + 1 <= 4 ? RotinasNumero::Arredonda2(resto) : resto;
  }
  if (v[size_t(k)] < 0.001) v[size_t(k)] = 0;
  return v;
}

TDescontoFast DescontoFast(double total, double desconto) {
  TDescontoFast r;
  r.Desconto = desconto;
  if (desconto >= total) {
    r.Recusado = true;
    return r;
  }
  r.Pagamento1 = RotinasNumero::Arredonda2(naoNegativo(total - desconto));
  return r;
}

TDescontoFast PercentualFast(double total, double percentual) {
  if (percentual >= 100) {
    TDescontoFast r;
    r.Recusado = true;
    return r;
  }
  return DescontoFast(total, RotinasNumero::Arredonda2(percentual * total / 100));
}

std::array<double, 4> CascataFast(double total, double desconto, std::array<double, 4> p, int campo) {
  const auto resto = [&](int ate) {
    double r = total - desconto;
    for (int i = 0; i < ate; ++i) r -= p[size_t(i)];
    return RotinasNumero::Arredonda2(naoNegativo(r));
  };
  switch (campo) {
    case 1:
      p[1] = resto(1);
      break;
    case 2:
      if (p[1] > 0) p[2] = resto(2);
      for (size_t i : {size_t(2), size_t(3)})
        if (p[i] < 0.001) p[i] = 0;
      break;
    case 3:
      if (p[2] > 0) p[3] = resto(3);
      break;
    default:
      break;
  }
  return p;
}

QStringList CodigosPizza(const QString& codigo) {
  QStringList r{codigo};
  for (int zeros = 1; zeros <= 5; ++zeros) r << QString(zeros, QLatin1Char('0')) + codigo;
  return r;
}

}  // namespace RegrasSalao
