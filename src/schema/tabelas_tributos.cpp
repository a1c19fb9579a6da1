// The code tables of the federal taxes PIS, COFINS and IPI: tax situations,
// item genres, service codes, fuel product codes, kinds of withholding at
// source and bases of PIS/COFINS credits. Each declaration fills its table
// with the fixed list of codes when it finds the table empty; a table that
// holds any row is left as the user keeps it.
#include "schema/declaracao.h"
#include "schema/generico_db.h"

#include "shared/proceda.h"

namespace {

// 12 columns, in declared order.
const ColunaDeclarada kTribPisCofins[] = {
    {"Recno", "Int", ""},
    {"Codigo", "varchar", "4"},
    {"Descricao", "varchar", "70"},
    {"isento", "varchar", "1"},
    {"valorpis", "double", "10,4"},
    {"aliquotapis", "double", "10,4"},
    {"valorcofins", "double", "10,4"},
    {"aliquotacofins", "double", "10,4"},
    {"valorpisst", "double", "10,4"},
    {"aliquotapisst", "double", "10,4"},
    {"valorcofinsst", "double", "10,4"},
    {"aliquotacofinsst", "double", "10,4"},
};

// The code lists with a description of 100 characters share one layout.
const ColunaDeclarada kGeneroItem[] = {
    {"Recno", "Int", ""},
    {"Codigo", "varchar", "2"},
    {"Descricao", "varchar", "100"},
};

const ColunaDeclarada kPisServico[] = {
    {"Recno", "Int", ""},
    {"Codigo", "varchar", "5"},
    {"Descricao", "varchar", "100"},
};

const ColunaDeclarada kPisAnp[] = {
    {"Recno", "Int", ""},
    {"Codigo", "varchar", "22"},
    {"Descricao", "varchar", "100"},
};

const ColunaDeclarada kTribIpi[] = {
    {"Recno", "Int", ""},
    {"Codigo", "varchar", "4"},
    {"Descricao", "varchar", "70"},
};

const ColunaDeclarada kIpi[] = {
    {"Recno", "int", ""},
    {"CodigoIpi", "varchar", "2"},
    {"DescricaoIpi", "varchar", "50"},
};

struct Codigo {
  const char* codigo;
  const char* descricao;  // UTF-8
};

const Codigo kCodigosPisCofins[] = {
    {"01", "Operação Tributável - Base de Cálculo = valor da Operação Aliquota Normal (Culmutativo/Não Cumutativo)"},
    {"02", "Operação Tributável - Base de Cálculo = Valor da Operação (Aliquota Diferenciada)"},
    {"03", "Operação Tributável - Base de Cálculo = Quantidade Vendida X Aliquota por unidade de Produto"},
    {"04", "Operação Tributável - Tributação Monofásica - (Alíquota Zero)"},
    {"06", "Operação Tributável - Alíquota Zero"},
    {"07", "Operação Isenta da Contribuição"},
    {"08", "Operação sem incidência da Contribuição"},
    {"09", "Operação com suspensão da Contribuição"},
    {"49", "Outras Operações de Saída"},
    {"50", "Operação com Direito a Crédito - Vinculada Exclusivamente a Receita Tributada no Mercado Interno"},
    {"51", "Operação com Direito a Crédito - Vinculada Exclusivamente a Receita Não Tributada no Mercado Interno"},
    {"52", "Operação com Direito a Crédito - Vinculada Exclusivamente a Receita de Exportação"},
    {"53", "Operação com Direito a Crédito - Vinculada a Receitas tributadas e Não-Tributadas no mercado Interno"},
    {"54", "Operação com Direito a Crédito - Vinculada a Receitas Tributadas no mercado Interno e de exportação"},
    {"55", "Operação com Direito a Crédito - Vinculada a Receitas Não-Tributadas no mercado interno e de Exportação"},
    {"56", "Operação com Direito a Crédito - Vinculada a Receitas Tributadas e Não-Tributadas no Mercado Interno, e de "
           "Exportação"},
    {"60", "Crédito Presumido - Operação de Aquisição Vinculada Exclusivamente a Receita Tributada no Mercado Interno"},
    {"61", "Crédito Presumido - Operação de Aquisição Vinculada Exclusivamente a Receita Não-Tributada no Mercado "
           "Interno"},
    {"62", "Crédito Presumido - Operação de Aquisição Vinculada Exclusivamente a Receita de Exportação"},
    {"63", "Crédito Presumido - Operação de Aquisição Vinculada a Receitas Tributadas e Não-Tributadas no mercado "
           "interno"},
    {"64", "Crédito Presumido - Operação de Aquisição Vinculada a Receitas Tributadas no Mercado Interno e de "
           "Exportação"},
    {"65", "Crédito Presumido - Operações de Aquisição Vinculada a Receitas Não-Tributadas no mercado Interno e de "
           "exportação"},
    {"66", "Crédito Presumido - Operações de Aquisição Vinculada a Receitas Tributadas e Não-Tributadas no mercado "
           "Interno, e de exportação"},
    {"67", "Crédito Presumido - Outras Operações"},
    {"70", "Operação de aquisição sem Direito a Crédito"},
    {"71", "Operação de Aquisição com Isenção"},
    {"72", "Operação de Aquisição com Suspensão"},
    {"73", "Operação de Aquisição a Alíquota zero"},
    {"74", "Operações de Aquisição sem Incidência da Contribuição"},
    {"75", "Operações de Aquisição por Substituição Tributária"},
    {"98", "Outras operacões de entrada"},
    {"99", "Outras operações"},
};

const Codigo kGenerosItem[] = {
    {"00", "Serviço"},
    {"01", "Animais vivos"},
    {"02", "Carnes e miudezas, comestíveis"},
    {"03", "Peixes e crustáceos, moluscos e os outros invertebrados aquáticos"},
    {"04", "Leite e laticínios, ovos de aves, mel natural, produtos comestíveis de origem animal, não especificados"},
    {"05", "Outros produtos de origem animal, não especificados nem compreendidos em outros"},
    {"06", "Plantas vivas e produtos de floricultura"},
    {"07", "Produtos hortícolas, plantas, raízes e tubérculos, comestíveis"},
    {"08", "Frutas, cascas de cítricos e de melões"},
    {"09", "Café, chá, mate e especiarias"},
    {"17", "Açúcares e produtos de confeitaria"},
    {"26", "Minérios, escórias e cinzas"},
    {"31", "Adubos ou fertilizantes"},
    {"39", "Plásticos e suas obras"},
    {"48", "Papel e cartão, obras de pasta de celulose, de papel ou de cartão"},
    {"57", "Tapetes e outros revestimentos para pavimentos, de matérias têxteis"},
    {"83", "Obras diversas de metais comuns"},
    {"95", "Brinquedos, jogos, artigos para divertimento ou para esporte; suas partes e acessórios"},
    {"96", "Obras diversas"},
};

const Codigo kServicos[] = {
    {"1", "Serviços de informática e congêneres"},
    {"1.01", "Análise e desenvolvimento de sistemas"},
    {"1.02", "Programação"},
    {"1.03", "Processamento de dados e congêneres"},
    {"1.04", "Elaboração de programas de computadores, inclusive de jogos eletrônicos"},
    {"3.03", "Cessão de direito de uso de marcas e de sinais de propaganda"},
    {"4.04", "Instrumentação cirúrgica"},
    {"4.12", "Odontologia"},
    {"4.19", "Bancos de sangue, leite, pele, olhos, óvulos, sêmen e congêneres"},
    {"40", "Serviços relativos a obras de arte sob encomenda"},
};

const Codigo kProdutosAnp[] = {
    {"740101001", "Aditivos para Gasolina"},
    {"740101002", "Aditivos para Óleo diesel"},
};

const Codigo kRetencoes[] = {
    {"01", "Retenção por Órgãos, Autarquias e Fundações Federais"},
    {"02", "Retenção por outras Entidades da Administração Pública Federal"},
    {"03", "Retenção por Pessoas Jurídicas de Direito Privado"},
    {"04", "Recolhimento por Sociedade Cooperativa"},
    {"05", "Retenção por Fabricante de Máquinas e Veículos"},
    {"99", "Outras Retenções"},
};

const Codigo kCreditos[] = {
    {"01", "Aquisição de bens para revenda"},
    {"02", "Aquisição de bens utilizados como insumo"},
    {"03", "Aquisição de serviços utilizados como insumo"},
    {"04", "Energia elétrica e térmica, inclusive sob a forma de vapor"},
    {"05", "Aluguéis de prédios"},
    {"06", "Aluguéis de máquinas e equipamentos"},
    {"07", "Armazenagem de mercadoria e frete na operação de venda"},
    {"08", "Contraprestações de arrendamento mercantil"},
    {"09", "Máquinas, equipamentos e outros bens incorporados ao ativo imobilizado, depreciação"},
    {"10", "Máquinas, equipamentos e outros bens incorporados ao ativo imobilizado"},
    {"11", "Amortização e Depreciação de edificações e benfeitorias em imóveis"},
    {"12", "Devolução de Vendas Sujeitas à Incidência Não-Cumulativa"},
    {"13", "Outras Operações com Direito a Crédito"},
    {"14", "Atividade de Transporte de Cargas – Subcontratação"},
    {"15", "Atividade Imobiliária – Custo Incorrido de Unidade Imobiliária"},
    {"16", "Atividade Imobiliária – Custo Orçado de unidade não concluída"},
    {"17", "Atividade de Prestação de Serviços de Limpeza"},
    {"18", "Estoque de abertura de bens"},
};

const Codigo kSituacoesIpi[] = {
    {"00", "Entrada com recuperação de crédito"},
    {"01", "Entrada tributada com alíquota zero"},
    {"02", "Entrada isenta"},
    {"03", "Entrada não-Tributada"},
    {"04", "Entrada imune"},
    {"05", "Entrada com suspensão"},
    {"49", "Outras entradas"},
    {"50", "Saída tributada"},
    {"51", "Saída tributada com alíquota zero"},
    {"52", "Saída isenta"},
    {"53", "Saída não-Tributada"},
    {"54", "Saída imune"},
    {"55", "Saída com suspensão"},
    {"99", "Outras saídas"},
};

const Codigo kSituacoesIpiSegundaLista[] = {
    {"01", "Entrada tributada com alíquota zero"},
    {"02", "Entrada isenta"},
    {"03", "Entrada não tributada"},
    {"04", "Entrada imune"},
    {"05", "Entrada com suspensão"},
    {"51", "Saída tributada com alíquota zero"},
    {"52", "Saída isenta"},
    {"53", "Saída não tributada"},
    {"54", "Saída imune"},
    {"55", "Saída com suspensão"},
};

// The seed rows of a list: the code and the description cut to the width of
// the description column (the text the table can hold). The database keeps
// Latin-1 text, which has no en dash: a hyphen stands in for it.
template <size_t N>
QList<QStringList> linhasSemente(const Codigo (&lista)[N], int largura) {
  QList<QStringList> linhas;
  for (const Codigo& c : lista) {
    const QString texto = QString::fromUtf8(c.descricao).replace(QChar(0x2013), QLatin1Char('-')).left(largura);
    linhas << QStringList{QString::fromLatin1(c.codigo), texto};
  }
  return linhas;
}

// A code list of the usual layout: declared, then seeded when empty.
template <size_t C, size_t N>
void declararLista(const char* tabela, const ColunaDeclarada (&colunas)[C], const Codigo (&lista)[N]) {
  const QString nome = QString::fromLatin1(tabela);
  DeclararTabela(kRede, nome, colunas);
  SemearTabela(nome, QStringLiteral("codigo"), QStringLiteral("INSERT INTO %1 (Codigo,Descricao) VALUES").arg(nome),
               linhasSemente(lista, QString::fromLatin1(colunas[C - 1].tamanho).toInt()));
}

}  // namespace

void TGenericoDb::declararTributosFiscais() {
  Declarar(QStringLiteral("tribpiscofins"), &TGenericoDb::CriaTribpiscofins);
  Declarar(QStringLiteral("generoitem"), &TGenericoDb::CriaGeneroItem);
  Declarar(QStringLiteral("pisservico"), &TGenericoDb::CriaPisServico);
  Declarar(QStringLiteral("pisanp"), &TGenericoDb::CriaPisAnp);
  Declarar(QStringLiteral("pisretencao"), &TGenericoDb::CriaPisRetencao);
  Declarar(QStringLiteral("piscredito"), &TGenericoDb::CriaPisCredito);
  Declarar(QStringLiteral("tribipi"), &TGenericoDb::CriaTribipi);
  Declarar(QStringLiteral("ipi"), &TGenericoDb::CriaIpi);
  declararFiscais();
}

void TGenericoDb::CriaTribpiscofins(QObject*) {
  DeclararTabela(kRede, QStringLiteral("tribpiscofins"), kTribPisCofins);
  // An item's product is read with its rules joined by their codes.
  IndiceTabela(kRede, QStringLiteral("tribpiscofins"), "Codigo", "Codigo");
  // The rates and the exemption flag stay empty until the user fills them.
  SemearTabela(QStringLiteral("tribpiscofins"), QStringLiteral("codigo"),
               QStringLiteral("INSERT INTO tribpiscofins (Codigo,Descricao) VALUES"), linhasSemente(kCodigosPisCofins, 70));
}

void TGenericoDb::CriaGeneroItem(QObject*) { declararLista("generoitem", kGeneroItem, kGenerosItem); }
void TGenericoDb::CriaPisServico(QObject*) { declararLista("pisservico", kPisServico, kServicos); }
void TGenericoDb::CriaPisAnp(QObject*) { declararLista("pisanp", kPisAnp, kProdutosAnp); }
void TGenericoDb::CriaPisRetencao(QObject*) { declararLista("pisretencao", kGeneroItem, kRetencoes); }
void TGenericoDb::CriaPisCredito(QObject*) { declararLista("piscredito", kGeneroItem, kCreditos); }
void TGenericoDb::CriaTribipi(QObject*) { declararLista("tribipi", kTribIpi, kSituacoesIpi); }

void TGenericoDb::CriaIpi(QObject*) {
  DeclararTabela(kRede, QStringLiteral("ipi"), kIpi);
  IndiceTabela(kRede, QStringLiteral("ipi"), "CodigoIpi", "CodigoIpi");
  SemearTabela(QStringLiteral("ipi"), QStringLiteral("recno"),
               QStringLiteral("insert into ipi (CodigoIpi,DescricaoIpi) VALUES "),
               linhasSemente(kSituacoesIpiSegundaLista, 50));
}
