// Rules of the NF-e issuing screen that depend only on the movement's texts:
// which tables hold a document, when it is an import or a supplier's document,
// the recipient's key in the note list and when the export fields apply.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace NfeEmissao {

// "os" for a document numbered with "OS" anywhere, else "venda"; the item
// table is this name followed by "det".
QString TabelaDoDocumento(const QString& numero);
// A document beginning with "CP", "CC" or "DF" shows the import page.
bool DocumentoDeImportacao(const QString& numero);
// A document beginning with "FR", "DF", "CP", "EI" or "CC" is addressed to a
// supplier (`fornec`); any other to a customer (`cliente`).
bool DestinatarioFornecedor(const QString& numero);
// The recipient as the note list keeps it: the short name trimmed, with its
// first "&" written "%" (the text after it kept up to 200 characters).
QString ClienteBase(const QString& fantasia);
// A CFOP beginning with "7" (sale abroad) asks for the shipping state and place.
bool CfopDeExportacao(const QString& cfop);
// The volume count of the note: the quantities summed, cut to a whole number.
double QuantidadeVolumes(double quantidade);

// --- settings of the issuing screen -------------------------------------------

// The ini section of a company: its code, or "monoempresa" without one.
QString SecaoEmpresa(const QString& empresa);
// Decimals of item quantities on the DANFE: the number read, at least 0.
int CasasQuantidade(double lido);
// Decimals of item unit values on the DANFE: the number read, at least 2.
int CasasValorUnitario(double lido);
// Emission-form choices (items of the screen's group): 0 normal,
// 1 contingency on security paper, 2 SCAN, 3 DPEC, 4 FS-DA. The first two
// are not offered by this program: saving refuses them.
bool FormaEmissaoRecusada(int item);
// The certificate's expiry is near (within 10 days) or unknown (invalid).
bool VencimentoProximo(const QDateTime& agora, const QDateTime& vencimento);

// --- checks before sending ------------------------------------------------------

// The questions of the item tax-code check, in the order they are asked;
// each answered "SIM" ends the send. `icmsRetido` is the company's option
// of computing the retained ICMS. Texts without the user's name.
struct TPerguntaTributaria {
  QString Texto;
  bool FocarLista = false;  // the answer "SIM" puts the focus on the list
};
QList<TPerguntaTributaria> PerguntasCodigoTributario(const QString& aliquotaIcms, const QString& aliquotaIcmsSt,
                                                     const QString& situacao, const QString& produto,
                                                     const QString& cfop, const QString& tipoOperacao,
                                                     bool icmsRetido);

// The status an authority's answer gives: "Autorizado", "Cancelada", or
// "0" with the reason of the answer (empty when it has none): the note's
// own reason (its protocol's) when the answer holds one.
struct TRespostaNfe {
  QString Status = QStringLiteral("0");
  QString Motivo;
};
TRespostaNfe AnalisarResposta(const QString& texto);

// --- recording in `danfe` ---------------------------------------------------------

// "Homologação" for the homologation environment, else "Produção".
QString TextoAmbiente(bool homologacao);
// The status recorded after a send: the reason says authorised, or the
// emission form is not normal (item as above): "DPEC" (item 3), "FSDA"
// (item 4) or "Autorizado"; else "Cancelada" for a cancellation, else
// "Pendente Autorização".
QString StatusDoEnvio(const QString& motivo, int formaEmissao);
// An NF-e number as the list keeps it: the integer, eight digits.
QString NumeroNotaOitoDigitos(const QString& numero);
// The invoice number a row reloads its movement with: the digits as an
// integer, eight digits, then the rest of the text without digits and
// slashes, trimmed.
QString NumeroNotaRecarga(const QString& notafiscal);
// The status and environment of a filed note, from its lines: the last line
// holding "cstat" decides the status (100 "Autorizado", 101 "Cancelada",
// 102 "Inutilizada", 110 "Denegada", any other "Pendente Autorização"; none
// leaves it empty), the last one holding "tpamb" the environment ("1"
// "Produção", "2" "Homologação", any other leaves it).
struct TStatusArquivo {
  QString Autorizacao;
  QString Ambiente;
};
TStatusArquivo StatusDoArquivo(const QStringList& linhas);

// The recipient and number of a note's XML first line, for finding its
// movement: the column (`cgc` or `cpf`) and its formatted value, whether the
// note is an entry (`fornec` first), and the six characters before "</cNF>".
struct TMovimentoXml {
  QString Coluna;
  QString Documento;
  bool Entrada = false;
  QString Nf;
};
TMovimentoXml MovimentoDoXml(const QString& linha);

// --- the note list -------------------------------------------------------------------

enum class TIconeNfe { Emitida, Pendente, Contingencia, Cancelada };
TIconeNfe IconeDoStatus(const QString& autorizacao);
// A row shows when each filter text is empty or occurs in its value (the
// recipient in capitals); case counts.
bool LinhaNoFiltro(const QString& filtroStatus, const QString& filtroEmpresa, const QString& filtroCliente,
                   const QString& autorizacao, const QString& empresa, const QString& cliente);
// A movement is marked electronically invoiced only for a note that stands
// issued: "Autorizado", "DPEC" or "FSDA".
bool MarcaMovimentoEmitido(const QString& autorizacao);
// The statuses that print without asking.
bool ImprimeSemPerguntar(const QString& autorizacao);

}  // namespace NfeEmissao
