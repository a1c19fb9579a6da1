#include "printing/regras/modelos_impressao.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

QStringList utf8Modelos(std::initializer_list<const char*> textos) {
  QStringList l;
  for (const char* t : textos) l << QString::fromUtf8(t);
  return l;
}

bool menorSemCaixaModelos(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; }

}  // namespace

namespace ModelosImpressao {

const QStringList& TiposCatalogo() {
  static const QStringList tipos = utf8Modelos(
      {"Cancelada", "Compra", "Compra Consignada", "Consumo", "Devolução do Cliente", "Devolução para Fornecedor",
       "Devolução Venda Consignada", "Entrada Interna", "Expedição", "Frete / Remessa", "Grade Entrada",
       "Grade Saída", "Locação", "Orçamento", "Ordem de Serviço", "Pedido Cliente", "Pedido para Fornecedor",
       "Perdas", "Pré-Pedido", "Saída Interna", "Transportes", "Venda", "Venda Consignada"});
  return tipos;
}

const QStringList& Catalogo() {
  static const QStringList catalogo = [] {
    const QStringList& tipos = TiposCatalogo();
    auto exceto = [&](const QStringList& fora) {
      QStringList l = tipos;
      for (const QString& f : fora) l.removeAll(f);
      return l;
    };
    const QStringList semExpedicao = exceto(utf8Modelos({"Expedição"}));
    // Each layout with the kinds that offer it.
    const std::vector<std::pair<const char*, QStringList>> modelos = {
        {"Nota Expedição", utf8Modelos({"Expedição"})},
        {"Nota Custódia", utf8Modelos({"Expedição"})},
        {"Nota de Locação", utf8Modelos({"Locação", "Venda Consignada"})},
        {"Contrato", utf8Modelos({"Venda Consignada"})},
        {"Nota Simples A4 com Foto", utf8Modelos({"Compra", "Entrada Interna"})},
        {"Nota Simples A4 com Unidade Relacionada",
         utf8Modelos({"Cancelada", "Compra", "Devolução do Cliente", "Entrada Interna", "Orçamento", "Saída Interna",
                 "Venda"})},
        {"Nota Simples A5", semExpedicao},
        {"Nota Simples A5 sem Preço", utf8Modelos({"Pré-Pedido"})},
        {"Nota Simples A5 Letter", semExpedicao},
        {"Nota Simples A4", semExpedicao},
        {"Nota Simples A4 sem Preços", utf8Modelos({"Locação", "Orçamento", "Venda Consignada"})},
        {"Nota Simples A4 sem Código de Fábrica", utf8Modelos({"Locação", "Orçamento", "Venda Consignada"})},
        {"Nota Simples A4 com Localização", utf8Modelos({"Orçamento", "Pedido para Fornecedor", "Venda"})},
        {"Nota Simples A4 com Localização Preço Venda", utf8Modelos({"Compra"})},
        {"Nota Simples Carta", semExpedicao},
        {"Nota Simples A4 sem Preço nos Itens", utf8Modelos({"Orçamento"})},
        {"Nota Simples Formulário Customizado", utf8Modelos({"Orçamento"})},
        {"Nota Simples A4 Preço de Custo", utf8Modelos({"Compra"})},
        {"Modelo Novo", utf8Modelos({"Orçamento"})},
        {"Nota Simples A4 Restante da Venda", utf8Modelos({"Locação", "Venda Consignada"})},
        {"Nota Simples sem Preço Formulário Customizado", utf8Modelos({"Pré-Pedido"})},
        {"Carta / A4 com Dolar", utf8Modelos({"Venda"})},
        {"Recibo", utf8Modelos({"Compra Consignada", "Locação", "Ordem de Serviço", "Venda Consignada", "Venda"})},
        {"Nota Fiscal de Produtos e Serviços",
         exceto(utf8Modelos({"Cancelada", "Consumo", "Devolução Venda Consignada", "Expedição", "Grade Entrada",
                        "Grade Saída", "Orçamento", "Perdas"}))},
        {"Nota Fiscal Serviço Fatura", utf8Modelos({"Ordem de Serviço"})},
        {"Nota Fiscal de Serviços", utf8Modelos({"Devolução para Fornecedor", "Ordem de Serviço", "Pré-Pedido", "Venda"})},
        {"Carta Rápida Comprimida", utf8Modelos({"Devolução do Cliente"})},
        {"Carta Rapido", utf8Modelos({"Orçamento", "Ordem de Serviço"})},
        {"Bobina 12 cm", utf8Modelos({"Compra", "Locação", "Orçamento", "Ordem de Serviço", "Pedido Cliente",
                                 "Saída Interna", "Venda Consignada", "Venda"})},
        {"Bobina 10 cm", utf8Modelos({"Compra", "Devolução do Cliente", "Orçamento", "Ordem de Serviço", "Pedido Cliente",
                                 "Saída Interna", "Venda"})},
        {"Fatura Pré Impressa", utf8Modelos({"Locação", "Ordem de Serviço", "Pedido Cliente", "Venda Consignada", "Venda"})},
        {"Fatura Completa", utf8Modelos({"Locação", "Ordem de Serviço", "Pedido Cliente", "Venda Consignada", "Venda"})},
        {"Etiqueta", utf8Modelos({"Ordem de Serviço"})},
        {"Carta de Correção de Nota Fiscal ( Errata )", utf8Modelos({"Entrada Interna", "Pedido Cliente", "Venda"})},
    };
    QStringList l;
    for (const auto& [modelo, donos] : modelos)
      for (const QString& tipo : donos) l << QLatin1Char('[') + tipo + QStringLiteral("] ") + QString::fromUtf8(modelo);
    std::sort(l.begin(), l.end(), menorSemCaixaModelos);
    return l;
  }();
  return catalogo;
}

QStringList ModelosDoTipo(const QStringList& gravadas, const ContextoLista& c) {
  const QStringList& fonte = gravadas.isEmpty() ? Catalogo() : gravadas;
  const QString marca = QLatin1Char('[') + c.Chave + QLatin1Char(']');
  // The three internal kinds keep their models in PAF-ECF mode, rolls aside.
  static const QStringList internos = utf8Modelos({"Saída Interna", "Entrada Interna", "Pedido para Fornecedor"});
  QStringList l;
  const auto acrescentar = [&l](const QString& modelo) {
    if (!modelo.isEmpty() && !l.contains(modelo)) l << modelo;
  };
  for (const QString& linha : fonte) {
    if (!linha.contains(marca)) continue;
    const QString modelo = linha.mid(linha.indexOf(QStringLiteral("] ")) + 2).trimmed().left(200);
    if (c.Tipo == QLatin1String("Compra") || c.Edicao == EdicaoFabricante || !c.Paf)
      acrescentar(modelo);
    else if (!internos.contains(c.Tipo)) {
      if (linha.contains(QStringLiteral("Fiscal"))) acrescentar(modelo);
    } else if (!linha.contains(QStringLiteral("Bobina")))
      acrescentar(modelo);
  }
  if (c.Edicao == EdicaoContratoFabricante && utf8Modelos({"Venda", "Adesão", "Nova Versão"}).contains(c.Tipo))
    acrescentar(ModeloContratoImplantacao);
  if (c.Paf && c.Tipo == QString::fromUtf8("Orçamento")) l = QStringList{ModeloUnicoPaf};
  acrescentar(ModeloFastReport);
  std::sort(l.begin(), l.end(), menorSemCaixaModelos);
  return l;
}

AcaoModelo AcaoDoModelo(const QString& modelo) {
  static const std::vector<std::pair<QString, AcaoModelo>> tabela = [] {
    std::vector<std::pair<QString, AcaoModelo>> t = {
        {ModeloFastReport, AcaoModelo::FastReportNota},
        {ModeloContratoImplantacao, AcaoModelo::FastReportContrato},
        {ModeloUnicoPaf, AcaoModelo::DavPaf},
    };
    const std::vector<std::pair<const char*, AcaoModelo>> nomes = {
        {"Nota Expedição", AcaoModelo::NotaExpedicao},
        {"Nota Custódia", AcaoModelo::NotaCustodia},
        {"Nota de Locação", AcaoModelo::NotaLocacao},
        {"Contrato", AcaoModelo::Contrato},
        {"Nota Simples A4 com Foto", AcaoModelo::NotaA4Foto},
        {"Nota Simples A4 com Unidade Relacionada", AcaoModelo::NotaA4UnidadeRelacionada},
        {"Nota Simples A5", AcaoModelo::NotaA5},
        {"Nota Simples A5 sem Preço", AcaoModelo::NotaA5},
        {"Nota Simples A5 Letter", AcaoModelo::NotaA5Letter},
        {"Nota Simples A4", AcaoModelo::NotaA4},
        {"Nota Simples A4 sem Preços", AcaoModelo::NotaA4},
        {"Nota Simples A4 sem Código de Fábrica", AcaoModelo::NotaA4},
        {"Nota Simples A4 com Localização", AcaoModelo::NotaA4},
        {"Nota Simples A4 com Localização Preço Venda", AcaoModelo::NotaA4},
        {"Nota Simples Carta", AcaoModelo::NotaA4},
        {"Nota Simples A4 sem Preço nos Itens", AcaoModelo::NotaA4},
        {"Nota Simples Formulário Customizado", AcaoModelo::NotaA4},
        {"Nota Simples A4 Preço de Custo", AcaoModelo::NotaA4},
        {"Modelo Novo", AcaoModelo::NotaA4},
        {"Nota Simples A4 Restante da Venda", AcaoModelo::NotaA4},
        {"Nota Simples sem Preço Formulário Customizado", AcaoModelo::NotaA4},
        {"Carta / A4 com Dolar", AcaoModelo::NotaA4},
        {"Recibo", AcaoModelo::Recibo},
        {"Nota Fiscal de Produtos e Serviços", AcaoModelo::NotaFiscal},
        {"Nota Fiscal Serviço Fatura", AcaoModelo::NotaFiscal},
        {"Nota Fiscal de Serviços", AcaoModelo::NotaFiscal},
        {"Carta Rápida Comprimida", AcaoModelo::CartaRapidaComprimida},
        {"Carta Rapido", AcaoModelo::CartaRapido},
        {"Bobina 12 cm", AcaoModelo::Bobina12},
        {"Bobina 10 cm", AcaoModelo::Bobina10},
        {"Fatura Pré Impressa", AcaoModelo::FaturaPreImpressa},
        {"Fatura Completa", AcaoModelo::FaturaCompleta},
        {"Etiqueta", AcaoModelo::Etiqueta},
        {"Carta de Correção de Nota Fiscal ( Errata )", AcaoModelo::Errata},
        {"Boleto Bancário", AcaoModelo::Boleto},
    };
    for (const auto& [nome, acao] : nomes) t.emplace_back(QString::fromUtf8(nome), acao);
    return t;
  }();
  for (const auto& [nome, acao] : tabela)
    if (nome == modelo) return acao;
  return AcaoModelo::Nenhuma;
}

int AlturaPainelImpressao(int modelos, int alturaFaixa) {
  return modelos == 1 ? 2 * alturaFaixa + 50 : 30 * modelos + 2 * alturaFaixa;
}

QString RecusaEntrega(AcaoModelo acao, double pedido, double entregue) {
  if (acao == AcaoModelo::NotaExpedicao && entregue == 0)
    return QString::fromUtf8(", não existem itens Entregues, impossível Imprimir nota de Expedição !!!");
  if (acao == AcaoModelo::NotaCustodia && entregue == pedido)
    return QString::fromUtf8(", todos os itens já foram entregues não é possível imprimir nota de custódia !!!");
  return {};
}

}  // namespace ModelosImpressao
