// What the workshop prints of a service order or quote, worked out from
// values: the lines of the letter and roll-printer text tickets, and the
// figures the note forms show (their totals by layout, the payment lines,
// the factory-code column, the raw-material note's profit and shares, the
// A4 note's tax-number label). The screen gathers the order into a
// `TDocumentoOs` and hands it here; nothing here reads the database or
// raises.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace RegrasImpressaoOs {

// A row by lower-case column name (a missing column reads empty).
struct Campos {
  QHash<QString, QString> Valores;
  QString operator[](const QString& campo) const { return Valores.value(campo.toLower()); }
  void Definir(const QString& campo, const QString& valor) { Valores.insert(campo.toLower(), valor); }
  bool Vazio() const { return Valores.isEmpty(); }
};

// The order as the prints read it.
struct TDocumentoOs {
  Campos Os;
  // The order's lines in the screen's order; each also carries its
  // product's "tipoproduto" and "localizacao" (empty when not registered).
  std::vector<Campos> Itens;
  Campos Cliente;  // empty when the customer is not in the register
  Campos Veiculo;  // empty when the plate is not in the vehicle register
  // The equipment's label and version of `intervencao` (empty: none).
  QString Etiqueta, Versao;
  // The order's instalments from the one the set stands on.
  std::vector<Campos> Parcelas;
  // The captions of the screen's vehicle labels.
  QString LbPlaca, LbMarca, LbModelo, LbAno, LbCor, LbChassi, LbDescricao;
  QString ServicoTitulo, OrcamentoTitulo, MemoServico, MemoOrcamento;
  // The session's company texts, currency and decimals, the date and the
  // times shown (the hub's, and the screen's own), the logged user.
  QString NomeEmpresa, EnderecoEmpresa1, EnderecoEmpresa2, Moeda = QStringLiteral("R$"), DataDisplay, HoraDisplay,
                                                           HoraTela, ApelidoUsuario;
  int Decimais = 2;
  // Options read when printing.
  bool ImprimeOrcamentoConfiguracao = false, ImprimeLivreConfiguracao = false, ImprimeLivreChamado = false;

  QString Tipo() const { return Os[QStringLiteral("tipo")]; }
  double Numero(const QString& campo) const;
};

// --- text tickets --------------------------------------------------------------------
enum class TextoOs {
  CartaRapido,          // "Carta Rápido": 80 columns, default printer
  BobinaDuasLinhas,     // "Ordem de Serviço ( Bobina ítem 2 linhas )": 52 columns
  Bobina,               // "Ordem de Serviço ( Bobina )": 54 columns
  RecebimentoBobina,    // "Recebimento de Equipamento ( Bobina )": 54 columns, default printer
  ChamadoTecnico,       // "Recibo de Chamado Técnico ( Bobina )": 58 columns
  ExternaBobina         // "Ordem de Serviço Externa ( Bobina )": 58 columns, default printer
};
// The ticket of a print kind's exact text.
std::optional<TextoOs> TextoDoTipo(const QString& tipo);
// The ticket goes to the default printer (else to the one already chosen).
bool ImpressoraPadrao(TextoOs texto);
// The ticket prints for the order's type ("0" and "3" only, or any).
bool TextoImprimeTipo(TextoOs texto, const QString& tipo);
// The ticket's lines, each one raw printer line; the condensed-print byte
// 15 opens the line that carries it. A line may hold line breaks of the
// observation.
QStringList LinhasTexto(TextoOs texto, const TDocumentoOs& d);

// Pieces of the helpers the tickets share, for the tests' tables. A text
// centred on `largura`, cut visibly to it (`cortar`) or whole.
QString Centralizado(const QString& texto, int largura, bool cortar = true);
// The observation as its memo's text (each line followed by CR LF) in
// pieces of `largura` characters.
QStringList PedacosObservacao(const QString& observacao, int largura);

// --- the note forms -----------------------------------------------------------------------
// The total box: captions shown and values (empty when emptied).
struct TotaisNota {
  bool LegendaTotalNota = true, LegendaOutrosDescontos = true, LegendaTotalPagar = true;
  QString Soma, Desconto, Liquido;
};
// The open note: the total to pay when the total is not zero; the sum and
// the discount only when there is a discount.
TotaisNota TotaisNotaAberta(double total, double desconto);
// The double note with products: all three, whatever their values.
TotaisNota TotaisSempre(double total, double desconto);
// The A4 note: no total lines when total and discount are both zero; the
// sum and discount only with a discount.
TotaisNota TotaisNotaA4(double total, double desconto);
// Money on the forms: two decimals, at most `precisao` significant digits.
QString Dinheiro(double valor, int precisao = 10);

// One payment line of an instalment row.
QString LinhaPagamento(const Campos& parcela);
// The payment lines of the order's instalments from the current one. With
// `soDaOrdem` the list stops at the first instalment of another company or
// whose document holds neither the order's number nor its invoice number
// followed by "-F".
QStringList LinhasPagamento(const TDocumentoOs& d, bool soDaOrdem);
// The footer memo: the observation, an empty line and the payment lines;
// the payment lines alone without an observation.
QString MemoPagamentos(const QString& observacao, const QStringList& pagamentos);

// The factory-code column prints for the order's type.
bool CodigoFabricaVisivel(const QString& tipo, bool servicoImprimeCodFab, bool orcamentoImprimeCodFab);

// The raw-material note's figures, each a text of the form (a percentage
// whose divisor is zero is empty).
struct FigurasMateriaPrima {
  double Lucro = 0, Materia = 0, Outros = 0;
  QString LucroTotal, PercentualMateriaPrima, MateriaPrima, Soma, Liquido, Desconto;
};
// A line is raw material when its product's type is "Matéria Prima".
bool LinhaDeMateriaPrima(const Campos& item);
FigurasMateriaPrima FigurasDaMateriaPrima(const TDocumentoOs& d);
// A raw-material line's profit and profit percentage as the item band
// shows them (the percentage empty with a zero sale price).
QString LucroDaLinha(const Campos& item);
QString PercentualLucroDaLinha(const Campos& item);

// The A4 note's sums of services ("S") and products (anything else but "M").
struct SomasNotaA4 {
  double Servicos = 0, Produtos = 0;
};
SomasNotaA4 SomasDaNotaA4(const std::vector<Campos>& itens);

// The A4 note's tax number: "CPF:" and the CPF when its first three
// characters read as a number above zero, else "Cnpj:" and the CGC.
struct NumeroFiscal {
  QString Rotulo, Numero;
};
NumeroFiscal DocumentoDoCliente(const Campos& cliente);

// The customer's address, phone and contact on the note forms (empty when
// the order's customer is not the located one).
struct BlocoCliente {
  QString Endereco, Telefone, Contato;
};
BlocoCliente BlocoDoCliente(const TDocumentoOs& d);

// The lines of a text, counted as a memo counts them (at least one).
int LinhasDoTexto(const QString& texto);

}  // namespace RegrasImpressaoOs
