/*
 * Recognises the request files that tablets leave in the server's folder and builds the text that
 * answers them. A directory listing line is matched against a constant table of request kinds,
 * which gives the prefix, status text and answer prefix used from then on. Loads and the stock
 * query are answered with fixed-width lines, the configuration with tag lines, and a customer sent
 * in is checked for missing fields. Values and options come in as arguments or callbacks, so apart
 * from constant tables the functions keep nothing between calls.
 */
#include "exchange/regras/tablet_protocolo.h"

#include <cmath>
#include <cstdlib>

#include "platform/transferencia.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"

const QList<TTipoPedidoTablet>& TiposPedidoTablet() {
  using T = TPedidoTabletTipo;
  // Built on the first call and handed out by reference, so the list lives until the program ends.
  // ReconhecerPedidoTablet looks for the prefixes in a lower-cased line and takes the first hit: a
  // new prefix must be in lower case and must not contain, or be contained in, another one.
  static const QList<TTipoPedidoTablet> tipos = {
      {T::CargaCliente, QStringLiteral("tbpcc"), QStringLiteral("  CaixaCargaCliente ["), QStringLiteral("tbrcc")},
      {T::CargaProduto, QStringLiteral("tbpcp"), QStringLiteral("  Carga Produto ["), QStringLiteral("tbrcp")},
      {T::CargaFuncionario, QStringLiteral("tbpcf"), QStringLiteral("  Carga Funcionario ["), QStringLiteral("tbrcf")},
      {T::Orcamento, QStringLiteral("cxpgo"), QStringLiteral("  Gerar Orçamento ["), QStringLiteral("cxrgo")},
      {T::CargaAtividade, QStringLiteral("tbpca"), QStringLiteral("  Carga de atividade ["), QStringLiteral("tbrca")},
      {T::CargaIndicacao, QStringLiteral("tbpci"), QStringLiteral("  Carga de indicacao ["), QStringLiteral("tbrci")},
      {T::CargaMidia, QStringLiteral("tbpcm"), QStringLiteral("  Carga de midia ["), QStringLiteral("tbrcm")},
      {T::IncluirCliente, QStringLiteral("tbpincl"), QStringLiteral("  Incluir cliente ["), QStringLiteral("tbrincl")},
      {T::SaldoProduto, QStringLiteral("tbpps"), QStringLiteral("  Saldo produto ["), QStringLiteral("tbrps")},
      {T::IncluirPotencial, QStringLiteral("tbpincp"), QStringLiteral("  Incluir cliente potencial ["),
       QStringLiteral("tbrincp")},
      {T::Venda, QStringLiteral("tbpgv"), QStringLiteral("  Gerando venda ["), QStringLiteral("tbrgv")},
      {T::SaidaInterna, QStringLiteral("tbpgs"), QStringLiteral("  Gerando saída interna ["), QStringLiteral("tbrgs")},
      {T::Configuracao, QStringLiteral("tbpcg"), QStringLiteral("  Configuração global ["), QStringLiteral("tbrcg")},
  };
  return tipos;
}

std::optional<TPedidoTablet> ReconhecerPedidoTablet(const QString& linhaListagem) {
  // A file still being stored under its temporary name is no request yet.
  if (const auto e = LerLinhaListagemFtp(linhaListagem); e && e->Nome.startsWith(QLatin1Char('.'))) return std::nullopt;
  const QString linha = linhaListagem.toLower();
  for (const TTipoPedidoTablet& t : TiposPedidoTablet()) {
    // The prefix is looked for anywhere in the line, because permissions, size and date stand
    // before the file name.
    const qsizetype i = linha.indexOf(t.Prefixo);
    if (i < 0) continue;
    const qsizetype inicio = i + t.Prefixo.size();
    const qsizetype fim = linha.indexOf(QLatin1String(".txt"));
    // In "-rw-r--r-- 1 f f 9 Dec 1 10:00 tbpcc7.txt" the prefix starts at 31, so inicio is 36, fim
    // is 37 and the id is "7". With "tbpcc.txt", or with no ".txt" in the line, fim is not past
    // inicio: the request still counts, with an empty id.
    return TPedidoTablet{t, fim > inicio ? linha.mid(inicio, fim - inicio) : QString()};
  }
  return std::nullopt;
}

QString ArquivoTablet(const QString& prefixo, const QString& id) { return prefixo + id + QStringLiteral(".txt"); }

QString LinhaTagTablet(const QString& tag, const QString& valor) {
  return QLatin1Char('<') + tag + QLatin1Char('>') + valor + QStringLiteral("</") + tag + QLatin1Char('>');
}

QString ValorTagTablet(const QString& linha, const QString& tag) { return LerTagXml(linha, tag); }

QString ValorTablet(double valor) {
  // Whole centavos, then the points every three digits (one line of a load
  // per customer: kept cheap).
  const qint64 centavos = std::llround(valor * 100);
  // The sign is left out here so that the grouping below counts digits only.
  const QString digitos = QString::number(std::llabs(centavos) / 100);
  QString inteiro;
  inteiro.reserve(digitos.size() + digitos.size() / 3);
  for (qsizetype i = 0; i < digitos.size(); ++i) {
    // A point goes in where the digits still to come are a multiple of three: for "1500" that is
    // at i = 1, giving "1.500". The test on i keeps "150" from becoming ".150".
    if (i > 0 && (digitos.size() - i) % 3 == 0) inteiro += QLatin1Char('.');
    inteiro += digitos[i];
  }
  // The sign comes from the rounded centavos. So -0.5 gives "-0,50" although its whole part is 0,
  // and -0.001 gives "0,00" without a minus.
  return (centavos < 0 ? QStringLiteral("-") : QString()) + inteiro + QLatin1Char(',') +
         QStringLiteral("%1").arg(std::llabs(centavos) % 100, 2, 10, QLatin1Char('0'));
}

// The padding fills but does not cut: 999999.99 takes exactly the nine positions, and a larger
// price makes the line longer.
QString PrecoTablet(double valor) { return QString::number(valor, 'f', 2).rightJustified(9); }

QString SaldoTablet(double valor) {
  // Four decimals are written and the idle ones taken off: 2.5 goes from "2.5000" to "2,5", and 10
  // from "10.0000" through "10." to "10". The loop stops once the point is gone, which saves the
  // zero of "10".
  QString t = QString::number(valor, 'f', 4);
  while (t.contains(QLatin1Char('.')) && (t.endsWith(QLatin1Char('0')) || t.endsWith(QLatin1Char('.')))) t.chop(1);
  return t.replace(QLatin1Char('.'), QLatin1Char(','));
}

namespace {

// Cut to `n`, trimmed, filled to `n`.
QString tabletCortado(const QString& texto, int n) { return texto.left(n).trimmed().leftJustified(n); }

}  // namespace

std::optional<QString> LinhaClienteTablet(const QString& fantasia, const QString& foneResidencial,
                                          const QString& foneComercial, const QString& email, double limite) {
  const QString nome = FiltrarCaracteres(fantasia);
  // The length is tested after the cleaning, so a name made up mostly of characters that
  // FiltrarCaracteres takes out yields no line.
  if (nome.size() < 3) return std::nullopt;
  QString fones = FiltrarCaracteres(foneResidencial);
  if (!foneComercial.isEmpty()) {
    // The comma goes in only when a home number stands before it: "1111" and "2222" give
    // "1111,2222", while a business number alone starts the column itself.
    if (!fones.isEmpty()) fones += QLatin1Char(',');
    fones += FiltrarCaracteres(foneComercial);
  }
  // The columns are 60, 25, 40 and 10 wide, 135 characters in all as long as name and limit fit
  // theirs.
  return nome.leftJustified(60) + tabletCortado(fones, 25) + tabletCortado(FiltrarCaracteres(email), 40) +
         ValorTablet(limite).leftJustified(10);
}

std::optional<QString> LinhaProdutoTablet(const QString& codigo, const QString& codigoFornecedor,
                                          const QString& descricao, const QString& unidade, double saldo,
                                          double preco) {
  const QString texto = FiltrarCaracteres(descricao.left(80));
  if (texto.isEmpty()) return std::nullopt;
  // The first column shows the supplier's code, or the product's own code when the supplier's is
  // blank. The own code follows in the second column in both cases.
  const QString referencia =
      codigoFornecedor.trimmed().isEmpty() ? FiltrarCaracteres(codigo) : FiltrarCaracteres(codigoFornecedor);
  // The widths add up as 22 + 11 + 80 + 3 + 6 + 9 = 131. leftJustified does not cut, so a balance
  // such as "1234,5678" would push the price to the right.
  return referencia.leftJustified(22) + FiltrarCaracteres(codigo).leftJustified(11) + texto.leftJustified(80) +
         unidade.left(3).leftJustified(3) + SaldoTablet(saldo).leftJustified(6) + PrecoTablet(preco);
}

std::optional<QString> LinhaFuncionarioTablet(const QString& nome, const QString& senha, const QString& email) {
  const QString n = FiltrarCaracteres(nome);
  if (n.isEmpty()) return std::nullopt;
  // The widths are 40 + 10 + 100 = 150, again filled and not cut.
  return n.leftJustified(40) + FiltrarCaracteres(senha).leftJustified(10) + FiltrarCaracteres(email).leftJustified(100);
}

QStringList LinhasConfiguracaoTablet(const std::function<bool(const QString& opcao)>& opcao) {
  // Each pair is the tag written and the option key asked for. The two differ, so a key cannot be
  // derived from its tag: "midia" asks for "clienteorigemindicacaoobriga".
  static const char* const sempre[][2] = {
      {"cep", "clientecepobriga"},
      {"incricao estadual", "clienteinscricaoestadualobriga"},
      {"telefone comercial", "clientetelefonecomercialobriga"},
      {"telefone residencial", "clientetelefoneresidencialobriga"},
      {"atividade", "clienteatividadeobriga"},
      {"midia", "clienteorigemindicacaoobriga"},
      {"indicacao", "clienteindicacaoobriga"},
      {"cpf", "clientecpfobriga"},
      {"cnpj", "clientecnpjobriga"},
  };
  static const char* const quandoLigada[][2] = {
      {"endereco", "clienteenderecoobriga"}, {"bairro", "clientebairroobriga"}, {"pais", "clientepaisobriga"},
      {"cidade", "clientecidadeobriga"},     {"email", "clienteemailobriga"},   {"estado", "clienteestadoobriga"},
  };
  QStringList linhas;
  for (const auto& [tag, chave] : sempre)
    linhas << LinhaTagTablet(QLatin1String(tag), opcao(QLatin1String(chave)) ? QStringLiteral("sim")
                                                                              : QStringLiteral("nao"));
  // An option that is off leaves no line at all here, so the answer has between 9 and 15 lines.
  for (const auto& [tag, chave] : quandoLigada)
    if (opcao(QLatin1String(chave))) linhas << LinhaTagTablet(QLatin1String(tag), QStringLiteral("sim"));
  return linhas;
}

QString LinhaSaldoTablet(const QString& codigo, const QString& descricao, const QString& unidade, double saldo,
                         double preco) {
  // The columns are 11, 80, 3, 6 and 10 wide. The price is written with ValorTablet, left-aligned
  // as "1.500,00", unlike the product load, which uses PrecoTablet. The texts are taken as given,
  // without FiltrarCaracteres.
  return codigo.leftJustified(11) + descricao.leftJustified(80) + unidade.leftJustified(3) +
         SaldoTablet(saldo).leftJustified(6) + ValorTablet(preco).leftJustified(10);
}

QString LinhaSaldoNaoEncontrado(const QString& codigo, const QString& empresa) {
  return QStringLiteral(" [") + codigo + QStringLiteral("] empresa [") + empresa + QStringLiteral("] nao encontrado");
}

// The header's extern declaration is what makes this const array visible to other sources. Its
// size of 16 is written in both places and must change in both.
const char* const kTagsClienteTablet[16] = {"nome",   "razaosocial", "inscricaoestadual", "cpf",
                                            "cnpj",   "email",       "endereco",          "cep",
                                            "bairro", "telefonecomercial", "telefoneresidencial", "atividade",
                                            "estado", "indicacao",   "midia",             "cidade"};

QString FaltasClienteTablet(const std::function<QString(const QString& tag)>& valor,
                            const std::function<bool(const QString& opcao)>& opcao) {
  // Each row holds the tag whose value is fetched, the option that makes it obligatory and the
  // text added when it is empty. The order of the rows is the order of the complaints. The tags
  // "nome" and "razaosocial" have no row.
  static const char* const regras[][3] = {
      {"inscricaoestadual", "clienteinscricaoestadualobriga", ",falta inscricao estadual"},
      {"cpf", "clientecpfobriga", ",falta cpf"},
      {"cnpj", "clientecnpjobriga", ",falta cnpj"},
      {"email", "clienteemailobriga", ",falta email"},
      {"endereco", "clienteenderecoobriga", ",falta endereco"},
      {"bairro", "clientebairroobriga", ",falta bairro"},
      {"cidade", "clientecidadeobriga", ",falta cidade"},
      {"cep", "clientecepobriga", ",falta cep"},
      {"telefonecomercial", "clientetelefonecomercialobriga", ",falta telefone comercial"},
      {"telefoneresidencial", "clientetelefoneresidencialobriga", ",falta telefone residencial"},
      {"atividade", "clienteatividadeobriga", ",falta atividade"},
      {"estado", "clienteestadoobriga", ",falta estado"},
      {"indicacao", "clienteindicacaoobriga", ",falta indicacao"},
      {"midia", "clienteorigemindicacaoobriga", ",falta midia indicacao"},
  };
  QString erro;
  // Each text brings its own leading comma, so the pieces are simply joined and a non-empty result
  // starts with one. The option is asked first, so the value of a field that is not obligatory is
  // not fetched.
  for (const auto& [tag, chave, texto] : regras)
    if (opcao(QLatin1String(chave)) && valor(QLatin1String(tag)).isEmpty()) erro += QString::fromUtf8(texto);
  return erro;
}

const TDocumentoTablet& DocumentoTablet(TPedidoTabletTipo tipo) {
  // The fields are filled by position and are all QString, so a change of their order in the
  // struct would swap texts without a compile error. The first two repeat the prefixes in
  // TiposPedidoTablet and must stay equal to them.
  static const TDocumentoTablet orcamento{
      QStringLiteral("cxpgo"), QStringLiteral("cxrgo"), QStringLiteral("OR"), QStringLiteral("os"),
      QStringLiteral("os"), QStringLiteral("osdet"), QStringLiteral("3"),
      QStringLiteral("Orçamento Talcor Venda externa"),
      QStringLiteral("Gerado Orçamento via Talcor Venda externa número =("), QStringLiteral("  Orçamento gerado = [")};
  static const TDocumentoTablet venda{
      QStringLiteral("tbpgv"), QStringLiteral("tbrgv"), QStringLiteral("VN"), QStringLiteral("venda"),
      QStringLiteral("venda"), QStringLiteral("vendadet"), QStringLiteral("1"),
      QStringLiteral("Venda Talcor Venda externa"), QStringLiteral("Gerado venda via Tablet Venda externa número =("),
      QStringLiteral("  Venda gerado = [")};
  // An internal exit uses the same counter, header table and item table as a sale; the kind "SI"
  // and the type "5" set it apart.
  static const TDocumentoTablet saida{
      QStringLiteral("tbpgs"), QStringLiteral("tbrgs"), QStringLiteral("SI"), QStringLiteral("venda"),
      QStringLiteral("venda"), QStringLiteral("vendadet"), QStringLiteral("5"), QStringLiteral("Saída Interna"),
      QStringLiteral("Gerado saida interna via Tablet Venda externa número =("), QStringLiteral("  Saída interna = [")};
  switch (tipo) {
    case TPedidoTabletTipo::Orcamento: return orcamento;
    case TPedidoTabletTipo::SaidaInterna: return saida;
    // Kinds other than Orcamento and SaidaInterna end here, the loads included, so the caller must
    // already know that the request makes a document.
    default: return venda;
  }
}

TLinhaDocumentoTablet LerLinhaDocumentoTablet(const QString& linha) {
  TLinhaDocumentoTablet l;
  // mid counts from 0, so position 23 of the layout is index 22. Past the end of the line it gives
  // a shorter or empty text, so a short line leaves its last fields empty instead of failing.
  l.Codigo = linha.mid(0, 22);
  l.Quantidade = RotinasNumero::TextoParaValor(linha.mid(22, 6).trimmed());
  l.Cliente = linha.mid(28, 60).trimmed();
  l.Vendedor = linha.mid(88, 40).trimmed();
  l.Empresa = linha.mid(128, 15).trimmed();
  l.Operador = linha.mid(143, 40);
  return l;
}
