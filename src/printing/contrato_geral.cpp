/*
 * Assembles a customer contract as a banded report and hands it to the print or preview step. The
 * entry functions read the contract's text, logo and customer, and fill a form with them. When
 * pages are prepared, the form turns these into bands, a table of named values and one data row
 * per paragraph. Fields refer to the values by bracketed names, so both sides must agree on the
 * spelling. Whatever is set on the form must be set before the pages are prepared.
 */
#include "printing/contrato_geral.h"

#include <QDate>
#include <QTextDocument>

#include "platform/banco.h"
#include "printing/dados/contrato_dados.h"
#include "printing/pre_impressao_relatorio.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_data.h"

namespace {

// A caption and the customer's field after it, on one heading row.
struct TCampoContrato {
  // `left` is where the value begins; the caption is placed to the left of it.
  const char* rotulo;
  const char* campo;
  int left, width;
};

void linhaContrato(TBandaRelatorio& banda, int top, std::initializer_list<TCampoContrato> campos,
                   double tamanhoValor = 9) {
  for (const TCampoContrato& c : campos) {
    // Decoded from UTF-8 before it is measured, so an accented letter counts as one character in
    // the width.
    const QString rotulo = QString::fromUtf8(c.rotulo);
    // The caption gets 5 pixels a character plus 4 and ends where the value starts: `CPF:` at 428
    // is 24 wide and begins at 404. It sits 2 pixels lower than the value.
    TCampoRelatorio r = CampoRelatorio(TipoCampoRelatorio::Rotulo, c.left - int(rotulo.size()) * 5 - 4, top + 2,
                                       int(rotulo.size()) * 5 + 4, rotulo, QString(), true);
    r.Tamanho = 7;
    banda.Campos.push_back(r);
    // The name in brackets is lowercased, so `FANTASIA` becomes `[c_fantasia]`, while `Nome` keeps
    // the spelling given. The value is pushed after its caption, and the notes field of the first
    // heading depends on that order.
    TCampoRelatorio v = CampoRelatorio(TipoCampoRelatorio::Rotulo, c.left, top, c.width,
                                       QStringLiteral("[c_") + QString::fromLatin1(c.campo).toLower() +
                                           QLatin1Char(']'));
    v.Nome = QString::fromLatin1(c.campo);
    v.Tamanho = tamanhoValor;
    banda.Campos.push_back(v);
  }
}

}  // namespace

TContratoGeral::TContratoGeral(QWidget* parent) : TRelatorioLayout(parent) {
  setObjectName(QStringLiteral("ContratoGeral"));
  TamanhoPapel = QPageSize(QPageSize::A4);
  // Without the main form `QrData` stays empty, and the footer has no place and date.
  if (FormProceda)
    QrData = FormProceda->CidadePadrao.Text + QStringLiteral(", ") +
             RotinasData::DataPorExtenso(QDate::fromString(FormProceda->DataDisplay.Text, QStringLiteral("dd/MM/yyyy")));
}

void TContratoGeral::PrContrato01BeforePrint() {
  using T = TipoBandaRelatorio;
  // Layout and values are rebuilt from nothing, so preparing the pages again, for instance to
  // print after a preview, does not double the bands.
  Layout = TLayoutRelatorio();
  Layout.Nome = QStringLiteral("PrContrato01");
  Layout.MargemEsquerda = Layout.MargemDireita = 19;
  Layout.MargemInferior = 4;
  Layout.Tamanho = 9;
  Valores.clear();
  // The `c_` prefix keeps customer columns apart from the report's own names, such as `QrData`, in
  // the same table.
  for (auto it = Cliente.cbegin(); it != Cliente.cend(); ++it) Valores.insert(QStringLiteral("c_") + it.key(), it.value());
  // The company heading: the CNPJ, or the CPF when the CGC holds no digit.
  const TDocumentoContrato doc = DocumentoContrato(Cliente.value(QStringLiteral("cgc")), Cliente.value(QStringLiteral("cpf")));
  Valores.insert(QStringLiteral("Cab3LbCnpjCpf"), doc.Rotulo);
  Valores.insert(QStringLiteral("Cab3QrCgc"), doc.Valor);
  Valores.insert(QStringLiteral("QrNumeroContrato"), QrNumeroContrato);
  Valores.insert(QStringLiteral("QrData"), QrData);

  TBandaRelatorio cab;
  cab.Tipo = T::CabecalhoPagina;
  cab.Nome = QStringLiteral("Cabecalho");
  cab.Altura = 80;
  const QString logo = ArquivoFigura(QStringLiteral("logo"), Imagem);
  // With no logo file the image field is left out, but the band keeps its height of 80 and the
  // contents below do not move up.
  if (!logo.isEmpty()) {
    TCampoRelatorio f = CampoRelatorio(TipoCampoRelatorio::Imagem, 0, 0, 756, QString());
    f.Nome = QStringLiteral("Imagem");
    f.Height = 80;
    f.Imagem = logo;
    cab.Campos.push_back(f);
  }
  // Makes the condition for one heading band. `Cabecalho` is read when the condition is called,
  // not here, and a number outside 1 to 3 matches none of the three bands.
  const auto mostrar = [this](int n) { return [this, n](TBandaRelatorio&) { return Cabecalho == n; }; };
  TBandaRelatorio cab1;
  cab1.Tipo = T::Filha;
  cab1.Nome = QStringLiteral("Cab1");
  cab1.Altura = 213;
  cab1.AntesImprimir = mostrar(1);
  linhaContrato(cab1, 8, {{"Cliente:", "FANTASIA", 54, 511}, {"Código:", "codigo", 628, 117}}, 10);
  linhaContrato(cab1, 27,
                {{"Agência:", "agencia", 58, 77}, {"Conta:", "conta", 180, 67}, {"RG:", "IDENTIDADE", 282, 105},
                 {"CPF:", "CPF", 428, 123}, {"Nascimento:", "NASCIMENTO", 624, 123}});
  linhaContrato(cab1, 43, {{"Nome do Pai:", "pai", 80, 321}, {"Nome da Mãe:", "mae", 487, 260}});
  linhaContrato(cab1, 61,
                {{"Estado Civil:", "civil", 82, 161}, {"Atividade:", "ATIVIDADE", 310, 179}, {"Cidade:", "CIDADE", 549, 173}});
  linhaContrato(cab1, 82, {{"Endereço:", "ENDERECO", 64, 407}, {"Bairro:", "BAIRRO", 517, 183}});
  linhaContrato(cab1, 104,
                {{"Perimetro:", "REFERENCIA", 66, 405}, {"Telefone:", "FONERESIDENCIAL", 524, 121}, {"Cep:", "CEP", 678, 70}});
  linhaContrato(cab1, 124,
                {{"Trabalho:", "EMPRESATRABALHO", 62, 323}, {"Cargo:", "PROFISSAO", 440, 121},
                 {"Telefone:", "FONECOMERCIAL", 614, 135}});
  linhaContrato(cab1, 146, {{"Endereço Trabalho:", "ENDERECOCOMERCIAL", 108, 445}, {"Renda:", "SALARIOBRUTO", 612, 135}});
  linhaContrato(cab1, 166, {{"Observações:", "HISTORICO", 80, 669}});
  // `back()` is the notes value, the last field that `linhaContrato` pushed. As a memo 41 high it
  // ends at 166 + 41 = 207, inside the band's 213.
  cab1.Campos.back().Tipo = TipoCampoRelatorio::Memo;
  cab1.Campos.back().Height = 41;
  TBandaRelatorio cab2;
  cab2.Tipo = T::Filha;
  cab2.Nome = QStringLiteral("Cab2");
  cab2.Altura = 60;
  cab2.AntesImprimir = mostrar(2);
  linhaContrato(cab2, 4, {{"Paciente:", "FANTASIA", 56, 483}, {"Cpf/Passaporte:", "CPF", 626, 123}});
  linhaContrato(cab2, 20, {{"Endereço:", "ENDERECO", 64, 407}, {"Cep:", "CEP", 502, 70}, {"Estado:", "UF", 621, 30}});
  linhaContrato(cab2, 39, {{"Cidade:", "CIDADE", 61, 173}, {"Bairro:", "BAIRRO", 281, 183}, {"País:", "PAIS", 502, 120}});
  TBandaRelatorio cab3;
  cab3.Tipo = T::Filha;
  cab3.Nome = QStringLiteral("Cab3");
  cab3.Altura = 60;
  cab3.AntesImprimir = mostrar(3);
  linhaContrato(cab3, 4, {{"Cliente", "NOME", 56, 499}});
  TCampoRelatorio rotuloNumero =
      CampoRelatorio(TipoCampoRelatorio::Rotulo, 556, 5, 52, QStringLiteral("Contrato:"), QString(), true);
  rotuloNumero.Tamanho = 8;
  cab3.Campos.push_back(rotuloNumero);
  TCampoRelatorio numero =
      CampoRelatorio(TipoCampoRelatorio::Rotulo, 609, 4, 124, QStringLiteral("[QrNumeroContrato]"), QString(), true);
  numero.Nome = QStringLiteral("QrNumeroContrato");
  numero.Alinhamento = Qt::AlignHCenter;
  cab3.Campos.push_back(numero);
  linhaContrato(cab3, 20, {{"Endereço:", "ENDERECO", 64, 407}, {"Cep:", "CEP", 502, 70}});
  // The caption is a named value too, because whether it announces a CNPJ or a CPF is known only
  // from the customer's data.
  TCampoRelatorio rotuloDoc =
      CampoRelatorio(TipoCampoRelatorio::Rotulo, 576, 22, 34, QStringLiteral("[Cab3LbCnpjCpf]"), QString(), true);
  rotuloDoc.Nome = QStringLiteral("Cab3LbCnpjCpf");
  rotuloDoc.Tamanho = 7;
  cab3.Campos.push_back(rotuloDoc);
  TCampoRelatorio valorDoc = CampoRelatorio(TipoCampoRelatorio::Rotulo, 610, 20, 143, QStringLiteral("[Cab3QrCgc]"));
  valorDoc.Nome = QStringLiteral("Cab3QrCgc");
  cab3.Campos.push_back(valorDoc);
  linhaContrato(cab3, 39,
                {{"Cidade:", "CIDADE", 61, 173}, {"Bairro:", "BAIRRO", 281, 183}, {"Estado:", "UF", 521, 30},
                 {"País:", "PAIS", 604, 120}});

  // The contract's text, one paragraph a line of the detail band.
  TBandaRelatorio corpo;
  corpo.Tipo = T::Detalhe;
  corpo.Nome = QStringLiteral("QrDetalhada");
  corpo.Altura = 19;
  // Bound to the `TEXTO` column of the table built below; the two names must match.
  TCampoRelatorio texto = CampoRelatorio(TipoCampoRelatorio::Memo, 0, 0, 756, QString(), QStringLiteral("TEXTO"));
  texto.Nome = QStringLiteral("Corpo1");
  corpo.Campos.push_back(texto);
  QTextDocument documento;
  // Formatted text is reduced to its plain characters further down; text that does not look like
  // markup is loaded as it stands, so its signs are not taken for tags.
  if (Qt::mightBeRichText(Corpo1))
    documento.setHtml(Corpo1);
  else
    documento.setPlainText(Corpo1);
  std::vector<QStringList> paragrafos;
  // Empty paragraphs are kept as empty rows, which preserves the blank lines: a text, a blank line
  // and another text give three rows.
  for (const QString& p : documento.toPlainText().split(QLatin1Char('\n'))) paragrafos.push_back({p});
  m_dados = std::make_unique<TDadosTabelaRelatorio>(QStringList{QStringLiteral("TEXTO")}, paragrafos);
  // `Dados` only points at the table that `m_dados` owns, so it must be set again each time the
  // table is replaced.
  Dados = m_dados.get();

  TBandaRelatorio rodape;
  rodape.Tipo = T::RodapePagina;
  rodape.Nome = QStringLiteral("RlRodape");
  rodape.Altura = 36;
  rodape.Campos.push_back(CampoRelatorio(TipoCampoRelatorio::Rotulo, 338, 0, 408,
                                         QStringLiteral("____________________________________________________________")));
  TCampoRelatorio data = CampoRelatorio(TipoCampoRelatorio::Rotulo, 18, 14, 298, QStringLiteral("[QrData]"));
  data.Nome = QStringLiteral("QrData");
  data.Alinhamento = Qt::AlignHCenter;
  rodape.Campos.push_back(data);
  // The customer's name is printed under the signature line, which has the same left edge and
  // width.
  TCampoRelatorio assinatura = CampoRelatorio(TipoCampoRelatorio::Rotulo, 338, 14, 408, QStringLiteral("[c_fantasia]"));
  assinatura.Nome = QStringLiteral("QrAssinatura");
  assinatura.Alinhamento = Qt::AlignHCenter;
  rodape.Campos.push_back(assinatura);
  // The bands are copied in here, so every field has to be in place before this line.
  Layout.Bandas = {cab, cab1, cab2, cab3, corpo, rodape};
}

int TContratoGeral::PrepararPaginas(QPainter& pintor) {
  // Must come first, as the base class works from the layout and data built by this call.
  PrContrato01BeforePrint();
  return TRelatorioLayout::PrepararPaginas(pintor);
}

bool MostrarContratoGeral(QWidget* chamador, int contrato, TOrigemContrato origem, const QString& fantasia,
                          const QString& numeroContrato, int cabecalho, const QString& modo) {
  TFormProceda& p = AtalhosHub::hub();
  // Keeps the index `contrato - 1` between 0 and 2 for the texts and logos: 0 becomes contract 1
  // and 7 becomes contract 3.
  contrato = std::clamp(contrato, 1, 3);
  auto form = std::make_unique<TContratoGeral>();
  try {
    const TConfigContrato config = LerConfigContrato(p.VarnelRede);
    form->Corpo1 = config.Modelo[size_t(contrato - 1)];
    QPixmap logo;
    // Logo data that is empty or cannot be decoded leaves `Imagem` null, and the contract goes on
    // without it.
    if (logo.loadFromData(config.Logo[size_t(contrato - 1)])) form->Imagem = logo;
    // Zero or more is taken as the caller's choice of heading; a negative number leaves it to the
    // contract, its origin and the configuration.
    form->Cabecalho = cabecalho >= 0 ? cabecalho : CabecalhoContratoGeral(contrato, origem, config.TipoCabecalho);
    // A customer who is not found gives an empty map and no error, so the contract still opens,
    // without customer values.
    form->Cliente = LerClientePorFantasia(p.VarnelRede, fantasia).value_or(QMap<QString, QString>());
  } catch (const ErroBanco& e) {
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", não foi possível ler o contrato: ") + e.Mensagem +
                        QStringLiteral(" !!!"),
                    kAtencao, QStringLiteral("ERRO"));
    // The unfinished form is freed on leaving, and the caller learns of the failure from the
    // result.
    return false;
  }
  form->QrNumeroContrato = numeroContrato;
  // Ownership passes on here, so `form` must not be used after this line.
  EntregarRelatorio(chamador, std::move(form), modo);
  return true;
}

bool PreviewContratoGeral(const QStringList& argumentos) {
  // A missing or non-numeric argument becomes 0, which `MostrarContratoGeral` raises to contract
  // 1.
  const int contrato = argumentos.value(0).toInt();
  bool ok = false;
  const int cabecalho = argumentos.value(1).toInt(&ok);
  const QString modo = argumentos.value(2, QStringLiteral("V"));
  // A heading that is not a number is passed as -1, so the configured rule applies: `2` and `3`
  // show contract 2 with heading 3, while `2` alone leaves the heading to the rule. A mode given
  // but empty counts as `V`, the same as one left out.
  return MostrarContratoGeral(nullptr, contrato, TOrigemContrato::Configuracao, QString(), QString(),
                              ok ? cabecalho : -1, modo.isEmpty() ? QStringLiteral("V") : modo);
}
