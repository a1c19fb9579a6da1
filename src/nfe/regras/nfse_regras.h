// The service invoice (NFS-e) of a service document: which municipality and
// which way (the ABRASF batch of Salvador's web service, or the import text
// files of Manaus and Simões Filho), the settings file `ConfNFSe.ini`, the
// completeness of issuer and recipient, the RPS batch and query documents,
// the reading of the municipality's answers and the text files' lines.
// Plain values; no database, no window.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>

// The mode of the form, by the issuer's IBGE city code.
enum class TModoNfse { WebService, Manaus, SimoesFilho };
TModoNfse ModoNfsePorCodigo(const QString& codigoIbge);

// The branch of "Gerar Nota", by the issuer's city name: "MANAUS" and
// "SALVADOR" exactly, "SIMOES FILHO" with its ASCII letters in capitals.
enum class TCidadeNfse { Nenhuma, Salvador, Manaus, SimoesFilho };
TCidadeNfse CidadeNfse(const QString& cidade);

// The header and item tables of a document number: "OS" anywhere gives
// os/osdet, "OP" producao/produtos, anything else venda/vendadet.
struct TTabelasNfse {
  QString Cabecalho, Itens;
};
TTabelasNfse TabelasNfse(const QString& numeroDocumento);
// Supplier documents ("DF", "CP", "EI", "FR") take their recipient from
// `fornec`.
bool DocumentoDeFornecedorNfse(const QString& numeroDocumento);

// --- ConfNFSe.ini --------------------------------------------------------

struct TConfNfse {
  QString NomeCertificado;
  int Ambiente = 0;  // 0 homologation, 1 production
  QString TempoEspera = QStringLiteral("3");
  int TipoRps = 0;  // 0 RPS, 1 RPS-M
  QString CaminhoFramework;
};
// The section of a company: its name, or "monoempresa" when empty.
QString SecaoConfNfse(const QString& empresa);
// The company's section; missing keys keep the defaults (numbers read
// tolerantly, an empty waiting time becomes "3").
TConfNfse LerConfNfse(const QString& arquivo, const QString& empresa);
// False when the file could not be written.
bool GravarConfNfse(const QString& arquivo, const QString& empresa, const TConfNfse& conf);

// --- issuer, recipient and items -------------------------------------------

struct TEmitenteNfse {
  QString Cnpj, Ie, Im, Razao, Fantasia, Logradouro, Numero, Complemento, Bairro, Cidade, CodCidade, Uf, Cep, Fone,
      Cnae;
};

struct TDestinatarioNfse {
  QString Cnpj, Cpf, Inscricao, InscricaoMunicipal, RazaoSocial, Fantasia, TipoEndereco, Endereco, Numero,
      Complemento, Bairro, Cidade, CodigoCidade, Uf, Cep, Telefone, Email;
};

// The missing pieces in the fixed order ("Cnpj,Inscrição Municipal,..."),
// empty when complete.
QString FaltasEmitenteNfse(const TEmitenteNfse& e);
QString FaltasDestinatarioNfse(const TDestinatarioNfse& d);

struct TItemNfse {
  QString Codigo, Descricao, Unidade, Detalhada, CodigoServico;
  // The ISS rate as stored; empty when the column is null or blank.
  QString Iss;
  double Qtde = 0, Total = 0;
  // Discount per unit, as the register records it.
  double VlDesconto = 0;
  double Deducao() const { return Qtde * VlDesconto; }
  double Aliquota() const;
};

// The items of a document as one service of the RPS: items of one service
// code and one ISS rate are summed (totals, deductions, quantities) and their
// descriptions joined by " - ". False with the codes of the items that differ
// from the first in `divergentes` (comma separated) otherwise, or when there
// is no item.
bool AgruparItensNfse(const QList<TItemNfse>& itens, TItemNfse& servico, QString& divergentes);

// --- the ABRASF batch --------------------------------------------------------

QString NamespaceAbrasf();

struct TLoteRps {
  QString NumeroLote, NumeroRps;
  QDateTime Emissao;
  int QuantidadeRps = 1;
  bool SimplesNacional = false;
  TItemNfse Servico;
  TEmitenteNfse Emitente;
  TDestinatarioNfse Destinatario;
};

// The `EnviarLoteRpsEnvio` document (no declaration), written by libxml2 so
// that every value is escaped. `LoteRps` carries the id "lote" + batch and
// `InfRps` the id "rps" + RPS, so that the two signatures name different
// elements.
QString MontarEnviarLoteRps(const TLoteRps& lote);
// The `ConsultarLoteRpsEnvio` document (no declaration); `Cnpj` is left out
// when the issuer CNPJ is empty.
QString MontarConsultarLoteRps(const QString& cnpj, const QString& inscricaoMunicipal, const QString& protocolo);

// The text of the first element of that name in an answer, with or without
// a namespace prefix, its entities decoded; empty when absent.
QString TagRespostaNfse(const QString& xml, const QString& tag);

// Amounts as the batch writes them: "0.00" and the rate "0.0000".
QString ValorNfse(double valor);
QString AliquotaNfse(double aliquota);

// --- the text files ----------------------------------------------------------

// Z(n): digits right-aligned, zero-filled; never cut.
QString ZerosNfse(const QString& texto, int largura);
// B(n): trimmed, blank-filled on the right; never cut.
QString BrancosNfse(const QString& texto, int largura);
// An amount in centavos ("#,##0.00" digits), Z(largura).
QString CentavosNfse(double valor, int largura);

