// The field-sales tablets' exchange files: which request a file of the
// server's folder is, the answer and error names, the tag lines and the
// fixed-width lines of the loads and answers, the item lines of the quote,
// sale and internal exit, and the obligation checks of a customer sent by a
// tablet. Every file is prefix + id + ".txt" in lower case, Windows-1252
// with CR LF (shared/regras/cp1252). Nothing here raises, reads a database
// or touches a file.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// --- requests and their names ------------------------------------------------

enum class TPedidoTabletTipo {
  CargaCliente, CargaProduto, CargaFuncionario, Orcamento, CargaAtividade, CargaIndicacao, CargaMidia,
  IncluirCliente, SaldoProduto, IncluirPotencial, Venda, SaidaInterna, Configuracao
};

struct TTipoPedidoTablet {
  TPedidoTabletTipo Tipo;
  QString Prefixo;  // "tbpcc"
  QString Status;   // the status line before the id: "  CaixaCargaCliente ["
  QString Resposta; // "tbrcc"
};
// The kinds in the order a listing line is tested against them.
const QList<TTipoPedidoTablet>& TiposPedidoTablet();

struct TPedidoTablet {
  TTipoPedidoTablet Tipo;
  QString Id;  // between the prefix and the first ".txt" ("" when none)
  // The status line of the poll: "  CaixaCargaCliente [7]".
  QString LinhaStatus() const { return Tipo.Status + Id + QLatin1Char(']'); }
};
// The request a listing line names: "-rw-r--r-- 1 f f 9 Dec 1 10:00 tbpcc7.txt"
// gives CargaCliente with id "7" (the line lower-cased first); an answer
// ("tbrcc7.txt"), a file still being stored (".tbpcc7.txt.parcial") or any
// other file gives nothing.
std::optional<TPedidoTablet> ReconhecerPedidoTablet(const QString& linhaListagem);
// prefix + id + ".txt": ("tbrcc", "7") gives "tbrcc7.txt".
QString ArquivoTablet(const QString& prefixo, const QString& id);

// --- tag lines ---------------------------------------------------------------

// "<nome>JOSE</nome>".
QString LinhaTagTablet(const QString& tag, const QString& valor);
// The value of a tag in a request's first line, taken as it stands
// (case-sensitive tag; "" when the tag is absent).
QString ValorTagTablet(const QString& linha, const QString& tag);

// --- numbers as the tablet reads them ---------------------------------------

// Thousands points and two decimals after a comma: 1500 gives "1.500,00".
QString ValorTablet(double valor);
// Two decimals after a point, no grouping, right-aligned in 9: 1234.5 gives
// "  1234.50".
QString PrecoTablet(double valor);
// A stock balance as the database gives it as text, decimal comma: 2.5 gives "2,5".
QString SaldoTablet(double valor);

// --- the loads' lines ---------------------------------------------------------

// A customer: name filled to 60 (a longer one whole), phones cut to 25,
// e-mail cut to 40, limit filled to 10; nothing when the cleaned name has
// fewer than 3 characters.
std::optional<QString> LinhaClienteTablet(const QString& fantasia, const QString& foneResidencial,
                                          const QString& foneComercial, const QString& email, double limite);
// A product (131 characters); nothing when the cleaned description is empty.
std::optional<QString> LinhaProdutoTablet(const QString& codigo, const QString& codigoFornecedor,
                                          const QString& descricao, const QString& unidade, double saldo,
                                          double preco);
// An employee allowed on a tablet (150 characters); nothing without a name.
std::optional<QString> LinhaFuncionarioTablet(const QString& nome, const QString& senha, const QString& email);
// The configuration answer: nine lines always ("sim"/"nao"), six more only
// for the options that are on. `opcao` answers an option by its key.
QStringList LinhasConfiguracaoTablet(const std::function<bool(const QString& opcao)>& opcao);
// The stock query's answer for a product found.
QString LinhaSaldoTablet(const QString& codigo, const QString& descricao, const QString& unidade, double saldo,
                         double preco);
// ... and for one not found: " [P1] empresa [LOJA] nao encontrado".
QString LinhaSaldoNaoEncontrado(const QString& codigo, const QString& empresa);

// --- customers and prospects sent by a tablet ------------------------------------

// The tags of a customer request, in the order of the insert.
extern const char* const kTagsClienteTablet[16];
// The missing obligatory fields: ",falta cpf,falta email" (empty: none).
QString FaltasClienteTablet(const std::function<QString(const QString& tag)>& valor,
                            const std::function<bool(const QString& opcao)>& opcao);

// --- documents -----------------------------------------------------------------

struct TDocumentoTablet {
  QString Pedido, Resposta;    // "tbpgv", "tbrgv"
  QString Especie, Contador;   // "VN", "venda"
  QString Cabecalho, Itens;    // "venda", "vendadet"
  QString Tipo;                // "1"
  QString Atividade, TextoCrm; // the organizer's activity name and text
  QString Status;              // "  Venda gerado = ["
};
// The document a request kind makes (Orcamento, Venda, SaidaInterna).
const TDocumentoTablet& DocumentoTablet(TPedidoTabletTipo tipo);

// One item line of a quote, sale or internal exit, by character positions.
struct TLinhaDocumentoTablet {
  QString Codigo;       // 1-22, untrimmed
  double Quantidade = 0; // 23-28, "." removed, decimal comma; not a number: 0
  QString Cliente;      // 29-88
  QString Vendedor;     // 89-128
  QString Empresa;      // 129-143
  QString Operador;     // 144-183, untrimmed
};
TLinhaDocumentoTablet LerLinhaDocumentoTablet(const QString& linha);
