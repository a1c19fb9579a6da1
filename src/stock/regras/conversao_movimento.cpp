/*
 * Decides what a document conversion, a copy or an errata letter looks like, from values passed
 * in. The path functions all read one static catalogue, either as structures or as "[caption]
 * path" lines that are filtered by caption. The title and cost functions take the state before the
 * conversion and return the new one, leaving their input untouched. The letter is built as a list
 * of ready lines laid out with blanks.
 */
#include "stock/regras/conversao_movimento.h"

namespace RegrasConversao {

namespace {

// The captions hold accented letters, so the literals must be read as UTF-8 to compare equal to
// the captions passed in.
QString textoConversao(const char* t) { return QString::fromUtf8(t); }

}  // namespace

// The list is built on the first call and then kept for the life of the program, which is what
// lets CaminhoPorNome hand out pointers into it.
const QList<CaminhoConversao>& Catalogo() {
  static const QList<CaminhoConversao> catalogo = [] {
    struct Linha {
      const char *Legenda, *Caminho, *Tipo, *Prefixo, *Tabela;
      bool Consignacao;
    };
    // Legenda is the key for filtering and Caminho the key for lookup, and the two may word the
    // source differently: "Pedido para Fornecedor" owns "Pedido Fornecedor -> Compra". "Pré-Pedido
    // -> Venda" and "Pré-Pedido -> Venda Única" share kind, prefix and table, so just the path
    // text tells them apart.
    static const Linha linhas[] = {
        {"Devolução Venda Consignada", "Devolução de Venda Consignada -> Saída Interna", "", "", "", false},
        {"Devolução Venda Consignada", "Devolução de Venda Consignada -> Venda", "", "", "", false},
        {"Orçamento", "Orçamento -> Consignação", "A", "VC", "venda", false},
        {"Orçamento", "Orçamento -> Ordem de Serviço", "0", "OS", "os", false},
        {"Orçamento", "Orçamento -> Pedido", "6", "PD", "venda", false},
        {"Orçamento", "Orçamento -> Pedido de Fornecedor", "9", "PF", "venda", false},
        {"Orçamento", "Orçamento -> Pré-Pedido", "D", "PP", "venda", false},
        {"Orçamento", "Orçamento -> Saída Interna", "5", "SI", "venda", false},
        {"Orçamento", "Orçamento -> Venda", "1", "VN", "venda", false},
        {"Pedido Cliente", "Pedido Cliente -> Simples Remessa", "", "", "", false},
        {"Pedido para Fornecedor", "Pedido Fornecedor -> Compra", "2", "CP", "venda", false},
        {"Pedido para Fornecedor", "Pedido Fornecedor -> Entrada Interna", "4", "EI", "venda", false},
        {"Pré-Pedido", "Pré-Pedido -> Ordem de Serviço", "0", "OS", "os", false},
        {"Pré-Pedido", "Pré-Pedido -> Pedido", "6", "PD", "venda", false},
        {"Pré-Pedido", "Pré-Pedido -> Venda", "1", "VN", "venda", false},
        {"Pré-Pedido", "Pré-Pedido -> Venda Única", "1", "VN", "venda", false},
        {"Venda Consignada", "Venda Consignada -> Pedido", "6", "PD", "venda", true},
        {"Venda Consignada", "Venda Consignada -> Venda", "1", "VN", "venda", true},
        {"Venda Consignada", "Venda Consignada -> Venda e Entrada Interna", "", "", "", false},
        {"Venda", "Venda -> Simples Remessa", "S", "FR", "venda", false},
    };
    QList<CaminhoConversao> l;
    for (const Linha& x : linhas)
      l << CaminhoConversao{textoConversao(x.Legenda), textoConversao(x.Caminho), QString::fromLatin1(x.Tipo),
                            QString::fromLatin1(x.Prefixo), QString::fromLatin1(x.Tabela), x.Consignacao};
    return l;
  }();
  return catalogo;
}

QStringList TotalConversao() {
  QStringList l;
  for (const CaminhoConversao& c : Catalogo()) l << QLatin1Char('[') + c.Legenda + QStringLiteral("] ") + c.Caminho;
  return l;
}

// The match is exact, including accents and the blanks around the arrow. The pointer belongs to
// the catalogue and must not be deleted.
const CaminhoConversao* CaminhoPorNome(const QString& caminho) {
  for (const CaminhoConversao& c : Catalogo())
    if (c.Caminho == caminho) return &c;
  return nullptr;
}

QStringList CaminhosOferecidos(const QString& legenda, const QStringList& gravaConversao, const QString& fixo) {
  // A fixed path is returned as given, without checking it against the catalogue or the caption.
  if (!fixo.isEmpty()) return {fixo};
  const QStringList fonte = gravaConversao.isEmpty() ? TotalConversao() : gravaConversao;
  // The closing bracket is part of the mark, so "[Venda]" does not pick up the lines of "[Venda
  // Consignada]".
  const QString marca = QLatin1Char('[') + legenda + QLatin1Char(']');
  QStringList l;
  for (const QString& linha : fonte) {
    if (!linha.contains(marca)) continue;
    const int fecha = linha.indexOf(QLatin1Char(']'));
    // Skips the bracket and the blank after it: in "[Venda] Venda -> Simples Remessa" the bracket
    // is at 6 and the path starts at 8. A stored line must keep that single blank.
    l << linha.mid(fecha + 2, 200);
  }
  return l;
}

QString NumeroOsSimilar(const QString& numeroOrcamento) { return QStringLiteral("OS-") + numeroOrcamento.mid(3, 11); }

QString SufixoParcela(const QString& documento, bool pedidoFornecedor) {
  const int f = documento.indexOf(QStringLiteral("-F"));
  // A number such as "PF-00000123/24" is 14 characters long, so the suffix begins at index 14. A
  // document without a suffix gives an empty text.
  if (pedidoFornecedor || f < 0) return documento.mid(14, 4);
  return documento.mid(f, 4);
}

TituloConversao TituloConvertido(const TituloConversao& antes, const QString& novoNumero, const QDate& hoje,
                                 bool pedidoFornecedor) {
  TituloConversao t = antes;
  t.Documento = novoNumero + SufixoParcela(antes.Documento, pedidoFornecedor);
  // An optional that holds a null date counts as unpaid, just like an empty one.
  const bool pago = antes.Pagamento.has_value() && antes.Pagamento->isValid();
  // Supplier orders leave here with a new kind and code; their three dates stay as they were read.
  if (pedidoFornecedor) {
    t.Tipo = pago ? QStringLiteral("3") : QStringLiteral("1");
    return t;
  }
  t.Tipo = pago ? QStringLiteral("4") : QStringLiteral("2");
  // A settled title keeps the dates it was settled under; an open one is
  // issued again today with the same term.
  if (pago) return t;
  // Keeps the term in days: issued on 1 March and due on 31 March is 30 days, so a conversion on
  // 10 April falls due on 10 May. When either date is missing the old due date stays.
  if (antes.Vencimento && antes.Vencimento->isValid() && antes.DataDocumento && antes.DataDocumento->isValid())
    t.Vencimento = hoje.addDays(antes.DataDocumento->daysTo(*antes.Vencimento));
  t.DataDocumento = hoje;
  return t;
}

std::optional<double> CustoMedioConvertido(const CustoProduto& p, double custo, double quantidade, bool ponderado,
                                           bool linhaDeHoje) {
  // The weighted mean divides by the balance, so a zero or negative balance goes to the simple
  // rule below even when weighting is on.
  if (ponderado && p.Saldo > 0) return CustoMedioPonderado(p, custo, quantidade);
  ContextoCustoSimples c;
  c.LinhaDeHojeRateando = linhaDeHoje;
  return CustoMedioDaLinha(p, custo, quantidade, false, c);
}

double FaltaParaPedido(double saldoAntes, double quantidade) {
  // With a quantity of 5, a balance of 3 leaves 2 to order, a balance of 8 leaves 0, and a balance
  // of -2 leaves 5, because the old debt is not added.
  const double falta = saldoAntes < 0 ? quantidade : quantidade - saldoAntes;
  return falta > 0 ? falta : 0;
}

// The texts are returned with "%1" and "%2" still unfilled. The PAF edition changes the budget's
// counter alone, from "OR" to "DAV".
std::optional<ClonagemTipo> ClonagemDoTipo(const QString& legenda, bool edicaoPaf) {
  const auto texto = textoConversao;
  if (legenda == texto("Orçamento"))
    return ClonagemTipo{edicaoPaf ? QStringLiteral("DAV") : QStringLiteral("OR"), QStringLiteral("Os"),
                        texto(", Deseja Clonar este Orçamento ?"), texto("Orçamento (%1) Clonado para (%2)")};
  if (legenda == texto("Pedido para Fornecedor"))
    return ClonagemTipo{QStringLiteral("PF"), QStringLiteral("venda"), texto(", Deseja Clonar este Pedido de Fornecedor ?"),
                        texto("Pedido para Fornecedor (%1) Clonado para (%2)")};
  if (legenda == texto("Ordem de Serviço") || legenda == texto("Adesão"))
    return ClonagemTipo{QStringLiteral("OS"), QStringLiteral("Os"), texto(", Deseja Clonar esta Ordem de Serviço ?"),
                        texto("Ordem de Serviço (%1) Clonado para (%2)")};
  if (legenda == texto("Venda Consignada"))
    return ClonagemTipo{QStringLiteral("VC"), QStringLiteral("venda"), texto(", Deseja Clonar esta Venda Consignada ?"),
                        texto("Venda Consignada (%1) Clonada para (%2)")};
  if (legenda == texto("Locação"))
    return ClonagemTipo{QStringLiteral("LO"), QStringLiteral("venda"), texto(", Deseja Clonar esta Locação ?"),
                        texto("Locação (%1) Clonada para (%2)")};
  return std::nullopt;
}

bool ErrataParaFornecedor(const QString& legenda) {
  return legenda == QStringLiteral("Entrada Interna") || legenda == textoConversao("Transferência Entrada");
}

QStringList LinhasErrata(const QString& cidade, const QDate& hoje, const QString& nomeMes, const DestinatarioErrata& d,
                         const QString& nf, const QString& dataDocumento, const QString& correcoes) {
  const auto t = textoConversao;
  const auto brancos = [](int n) { return QString(n, QLatin1Char(' ')); };
  QStringList l;
  l << QStringLiteral(" ");
  // Day and year come from `hoje` but the month name is passed in, so `nomeMes` must belong to the
  // same date.
  l << brancos(47) + cidade + QLatin1Char(',') + hoje.toString(QStringLiteral("dd")) + QStringLiteral(" de ") + nomeMes +
           QStringLiteral(" de ") + hoje.toString(QStringLiteral("yyyy"));
  l << QStringLiteral(" ") << QStringLiteral("A");
  // The name is printed, with the document's client in brackets, when it differs from the trade
  // name; when both are equal the client text stands alone.
  l << (d.Nome != d.Fantasia ? d.Nome + QLatin1Char('(') + d.ClienteDocumento + QLatin1Char(')') : d.ClienteDocumento);
  l << (d.Fornecedor ? t("Endereço: ") + d.Endereco
                     : t("Endereço: ") + d.Logradouro + d.Endereco + QLatin1Char(' ') + d.Numero);
  l << QStringLiteral("Bairro  : ") + d.Bairro + brancos(18) + QStringLiteral("Cep:") + d.Cep;
  l << QStringLiteral("Cidade  : ") + d.Cidade + brancos(9) + QStringLiteral("Estado:") + d.Estado;
  l << QStringLiteral("CGC     : ") + d.Cgc + brancos(18) + t("Inscrição:") + d.Inscricao;
  l << QString() << QStringLiteral("Prezado(s) Senhor(es)") << QString() << QString();
  l << t("Ref.: Conferência de Documento Fiscal e Comunicação de Incorreções");
  l << QStringLiteral("Nossa Nota Fiscal No.:") + nf + t(" Série Única de ") + dataDocumento;
  l << QString() << QString();
  l << t("  Em Face o que determina a legislação vigente, vimos pela presente comunicar-les");
  l << t("que a nota Fiscal em referência contém a(s)  irregularidade(s) que abaixo citamos");
  l << t("cuja correção solicitamos seja providenciada imediatamente.") << QString();
  l << brancos(10) + t("CÓDIGOS COM IRREGULARIDADES / RETIFICAÇÕES A SEREM CONSIDERADAS") << QString();
  QString memo = correcoes;
  // Line ends are unified before the split, otherwise each corrected line would carry a carriage
  // return into the printout. An empty text still gives one blank line.
  memo.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  l << memo.split(QLatin1Char('\n'));
  l << QString() << QString() << QString() << QString();
  l << brancos(19) + QStringLiteral("PEDIMOS A GENTILEZA DE CONSIDERAR O CORRETO");
  l << brancos(19) + QString(44, QLatin1Char('-'));
  l << t("  Para evitar-se qualquer sanção fiscal solicitamos  acusarem o recebimento desta");
  l << t("na Cópia que acompanha devendo a via de V.S(as) ficar arquivada  juntamente com a");
  l << t("nota Fiscal em questão.") << QString() << QString();
  l << QStringLiteral("    DATA_____/_____/_____") + brancos(31) + QStringLiteral("Atenciosamente,") + brancos(11);
  l << QString() << QString();
  l << brancos(3) + QString(33, QLatin1Char('_')) + brancos(6) + QString(39, QLatin1Char('_'));
  l << brancos(3) + QStringLiteral("Acusamos o recebimento da 1a. via") + brancos(18) + QStringLiteral("Carimbo e Assinatura ");
  l << QString() << QString() << QString();
  return l;
}

}  // namespace RegrasConversao
