// Reads and writes of the e-mail composer and the browser on the network
// database: the company's e-mail settings, the recipient suggestions and
// the address book, the stored document a note is made of, the user's
// allowed sites and his e-mail deposit. Every value is bound; failures
// throw ErroBanco.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include "internet/regras/email_regras.h"
#include "internet/regras/nota_email.h"

class TConexao;

// The kinds of the address book, in the order of its buttons.
inline const char* const kTiposListaEmail[] = {"cliente", "fornec", "vendedor", "clipot", "indica", "amigos"};

struct TLinhaListaEmail {
  QString Nome, Email;
};
struct TContatoEmail {
  QString Contato, Email, Fantasia;
};

// What the note's heading takes from the hub when the installation holds
// one company (`MultiEmpresa` not "S").
struct TEmpresaNotaEmail {
  bool MultiEmpresa = false;
  QString Nome, Endereco1, Endereco2, Moeda = QStringLiteral("R$");
  int Decimais = 2;
};

// The eleven arguments of a document e-mail.
struct TPedidoNotaEmail {
  QString Tabela, Empresa, Numero, OrdemCampo, Titulo, Atencao, Cliente, Tipo, Vendedor, Condicao, Placa;
};

struct TEmailDeposito {
  qint64 Recno = 0;
  QDateTime DataHora;
  QString Usuario, Destino, Assinatura, Copia, Assunto;
  QByteArray Corpo;
};

class TEmailDados {
public:
  explicit TEmailDados(TConexao& conexao) : m_c(conexao) {}

  // The settings row (empty values when there is none).
  TConfigEmail LerConfig();
  // An empty port becomes "25"; true when it was empty.
  bool PortaPadrao();
  // Stores the settings, the TLS mode included, as one write.
  void GravarConfig(const TConfigEmail& config);

  // The suggestion lines for the document's customer and seller, in the
  // order of their sources.
  QStringList Sugestoes(const QString& clienteEmail, const QString& vendedorEmail);
  // The address book: rows of a kind whose name begins as the pattern
  // ("AB%"), by name.
  QList<TLinhaListaEmail> Lista(const QString& tipo, const QString& padrao);
  QList<TContatoEmail> Contatos(const QString& fantasia);

  // The note of a stored document (header, customer, items, vehicle,
  // titles); rows not found leave their values empty.
  TNotaEmail LerNota(const TPedidoNotaEmail& pedido, const TEmpresaNotaEmail& empresa);

  // The user's allowed sites (`homepage` of his row, by nickname).
  QString Homepage(const QString& apelido);
  // The user's e-mail deposit: at most `limite` messages, newest first.
  QList<TEmailDeposito> Deposito(const QString& usuario, int limite = 500);

private:
  // The first row's columns of a bound lookup, empty when none.
  QStringList primeira(const QString& sql, const QString& valor, int colunas);
  TConexao& m_c;
};
