/*
 * Keeps one fixed table of movement kinds and answers questions about a caption from it.
 * NotaPorLegenda turns the caption into a record of the table, and the functions below it derive
 * tables, print key, window caption and title from that record. They hold no state besides the
 * table, which is built once and then only read, so they can be called in any order. Each of them
 * also has an answer for a caption that the table does not know.
 */
#include "stock/regras/notas_movimento.h"

namespace {
// Builds a record by position, so the arguments must follow the field order of NotaDoTipo. Six of
// them in a row are plain strings after the flag, and the compiler would accept two of them
// swapped. fromUtf8 is needed for the accented literals.
NotaDoTipo n(QStringList legendas, const char* codigo, bool os, const char* fixo, const char* config,
             const char* lateral, const char* inicio, const char* cliente, const char* direito) {
  return {legendas,
          QString::fromUtf8(codigo),
          os,
          QString::fromUtf8(fixo),
          QString::fromUtf8(config),
          QString::fromUtf8(lateral),
          QString::fromUtf8(inicio),
          QString::fromUtf8(cliente),
          QString::fromUtf8(direito)};
}
}  // namespace

// The list is created on the first call and lives until the program ends, which is why a reference
// to it, and pointers to its records, can be handed out without anyone owning them.
const QList<NotaDoTipo>& NotasMovimento() {
  static const QList<NotaDoTipo> notas = {
      n({"Venda"}, "1", false, "", "titulovenda", "VENDAS", "Venda de Produtos (Qtde Itens=", "Cliente [ F3 ]",
        "vendaver"),
      n({"Compra"}, "2", false, "", "titulocompra", "COMPRAS", "Compra de Produtos (Qtde Itens=", "Fornecedor [ F3 ]",
        "compraver"),
      n({"Orçamento"}, "3", true, "", "tituloorcamento", "ORÇAR", "Orçamento para Cliente (Qtde Itens=",
        "Cliente [ F3 ] Potencial [ F4 ]", "orcamentover"),
      n({"Ordem de Serviço", "Adesão"}, "0", true, "", "tituloordemservico", "SERVIÇO", "Ordem de Serviço (Qtde Itens=",
        "Cliente [ F3 ]", "osver"),
      n({"Entrada Interna", "Transferência Entrada"}, "4", false, "", "tituloentinterna", "INTERNO", "",
        "Fornecedor [ F3 ]", "InternoEntVer"),
      n({"Saída Interna", "Transferência Saída"}, "5", false, "", "titulosaiinterna", "INTERNO", "",
        "Cliente [ F3 ] Destino", "InternoSaiVer"),
      n({"Pré-Pedido", "Nova Versão"}, "D", false, "Pré-Pedido", "", "PRÉ-PEDIDO", "Pré-Pedido para Cliente (Qtde Itens=",
        "Cliente [ F3 ]", "prepedidover"),
      n({"Pedido Cliente", "Desenvolvimento"}, "6", false, "", "titulopedido", "PEDIDO", "Pedido de Cliente (Qtde Itens=",
        "Cliente [F3] Revenda [F4]", "pedidover"),
      n({"Pedido para Fornecedor"}, "9", false, "Pedido Fornecedor", "", "PED.FORN", "Pedido para Fornecedor (Qtde Itens=",
        "Fornecedor [ F3 ]", "PedidoFornVer"),
      n({"Devolução do Cliente"}, "7", false, "", "titulodevcliente", "DEVOLVE", "Devolução do Cliente (Qtde Itens=",
        "Cliente [ F3 ]", "DevClienteVer"),
      n({"Devolução para Fornecedor"}, "8", false, "", "titulodevfornecedor", "DEVOLVE",
        "Devolução pro Fornecedor (Qtde Itens=", "Fornecedor [ F3 ]", "DevFornecedorVer"),
      n({"Venda Consignada"}, "A", false, "Venda Consignada", "", "CONSIGNA", "Venda Consignada de Produtos (Qtde Itens=",
        "Cliente [ F3 ]", "consignacaover"),
      n({"Devolução Venda Consignada"}, "B", false, "Consignação Devolvida", "", "DEVOLVE",
        "Devolução de Consignação (Qtde Itens=", "Cliente", "DevConsignacaoVer"),
      n({"Compra Consignada"}, "F", false, "Compra Consignada", "", "CONSIGNA", "Compra Consignada de Produtos (Qtde Itens=",
        "Fornecedor [ F3 ]", "compraconsignadaver"),
      n({"Locação"}, "L", false, "Locação", "", "LOCAÇÃO", "Locação (Qtde Itens=", "Cliente [ F3 ]", "locacaover"),
      n({"Frete / Remessa"}, "S", false, "", "titulocompra", "FRETE", "Frete Sintegra (Qtde Itens=", "Fornecedor [ F3 ]",
        "fretever"),
      n({"Transportes"}, "T", false, "", "titulovenda", "TRANSPORTE", "Transportes (Qtde Itens=", "Cliente [ F3 ]",
        "transportesver"),
      n({"Consumo"}, "U", false, "Consumo", "", "CONSUMO", "Consumo (Qtde Itens=", "Cliente [ F3 ] Destino", "consumover"),
      n({"Perdas"}, "P", false, "Perda", "", "PERDA", "Perda (Qtde Itens=", "Cliente [ F3 ]", "perdaver"),
      n({"Grade Saída"}, "M", false, "Grade sáida", "", "GRADE\n\nSAI", "Grade Saída (Qtde Itens=", "", "gradesaidaver"),
      n({"Grade Entrada"}, "I", false, "Grade Entrada", "", "GRADE\n\nENT", "Grade Entrada (Qtde Itens=", "",
        "gradeentradaver"),
      n({"Expedição"}, "E", false, "Expedição", "", "EXPEDIR", "Expedição (Qtde Itens=", "Cliente", "ExpedicaoVer"),
      n({"Cancelada"}, "C", false, "Venda Cancelada", "", "CANCEL", "Vendas Canceladas (Qtde Itens=", "Cliente [ F3 ]",
        "canceladaver"),
      n({"Dav convertido"}, "V", true, "", "", "DAV.CON", "Dav convertido (Qtde Itens=", "Cliente [ F3 ] Destino",
        "davconvertidover"),
  };
  return notas;
}

// Linear search by exact, case-sensitive match over both captions of a pair; the first record that
// holds the caption wins, so a caption should appear in one record only. "Adesão" finds the record
// that begins with "Ordem de Serviço". The pointer belongs to the static list and must not be
// deleted.
const NotaDoTipo* NotaPorLegenda(const QString& legenda) {
  for (const NotaDoTipo& nota : NotasMovimento())
    if (nota.Legendas.contains(legenda)) return &nota;
  return nullptr;
}

// An unknown caption counts as a kind without the `os` tables: it gets `venda`/`vendadet`, or
// `movihst`/`dethst` for history. "Orçamento" with historico true gives `oshst`/`osdethst`.
TabelasNota TabelasDaNota(const QString& legenda, bool historico) {
  const NotaDoTipo* nota = NotaPorLegenda(legenda);
  const bool os = nota && nota->TabelasOs;
  if (historico) return os ? TabelasNota{"oshst", "osdethst"} : TabelasNota{"movihst", "dethst"};
  return os ? TabelasNota{"os", "osdet"} : TabelasNota{"venda", "vendadet"};
}

// Both captions of a pair share one key: "Nova Versão" gives "Pré-Pedido". An unknown caption
// comes back unchanged. first() relies on every record having at least one caption.
QString ChaveImpressaoDe(const QString& legenda) {
  const NotaDoTipo* nota = NotaPorLegenda(legenda);
  return nota ? nota->Legendas.first() : legenda;
}

// An unknown caption gives an empty text, while a known kind with an empty InicioCaption builds it
// from the caption passed in, not from the first of the pair: "Transferência Entrada" gives
// "Transferência Entrada (Qtde Itens=".
QString InicioCaptionDe(const QString& legenda) {
  const NotaDoTipo* nota = NotaPorLegenda(legenda);
  if (!nota) return {};
  return nota->InicioCaption.isEmpty() ? legenda + QStringLiteral(" (Qtde Itens=") : nota->InicioCaption;
}

// The fixed title wins over the configured one. Definido stays false for an unknown caption and
// for a kind with neither title, such as "Dav convertido"; it is true with an empty Texto when the
// configuration's own title is empty.
TituloNota TituloDaNota(const QString& legenda, const TitulosConfig& c) {
  const NotaDoTipo* nota = NotaPorLegenda(legenda);
  if (!nota) return {};
  if (!nota->TituloFixo.isEmpty()) return {true, nota->TituloFixo};
  const QString& k = nota->TituloConfig;
  if (k.isEmpty()) return {};
  // These keys must match the TituloConfig texts of the table letter by letter. A new key in the
  // table needs its own branch here, or the kind ends at the last return with no title. Kinds may
  // share a key: "Transportes" also prints c.Venda.
  if (k == QStringLiteral("titulovenda")) return {true, c.Venda};
  if (k == QStringLiteral("titulocompra")) return {true, c.Compra};
  if (k == QStringLiteral("tituloorcamento")) return {true, c.Orcamento};
  if (k == QStringLiteral("tituloordemservico")) return {true, c.OrdemServico};
  if (k == QStringLiteral("tituloentinterna")) return {true, c.EntInterna};
  if (k == QStringLiteral("titulosaiinterna")) return {true, c.SaiInterna};
  if (k == QStringLiteral("titulopedido")) return {true, c.Pedido};
  if (k == QStringLiteral("titulodevcliente")) return {true, c.DevCliente};
  if (k == QStringLiteral("titulodevfornecedor")) return {true, c.DevFornecedor};
  return {};
}
