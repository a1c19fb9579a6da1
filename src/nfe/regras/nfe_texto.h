// Text, number and file helpers of the NF-e machinery, the DANFE printers and
// the fiscal-file writers: XML text filters and decoders, marker and tag
// searches, digit extraction, zero filling, display masks, number reading
// independent of the workstation's separators and a few file helpers.
//
// Texts are single-byte Latin-1: each QChar holds the Latin-1 code of its
// character. Positions in comments and arguments count from 1.
//
// The searches of this file (ConteudoDaTag, TextoEntreMarcas) are text
// searches kept for the printers and the fiscal files; messages, answers and
// signatures are read with the XML reader, never through them.
#pragma once

#include <QString>
#include <QStringList>
#include <stdexcept>

// A text that does not read as the number asked for.
class ErroConversao : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// --- XML text filters and decoders ----------------------------------------

// The text made safe for an XML element: with `retirarAcentos` the accented
// letters are folded and every other character outside codes 32-126 becomes
// a blank; then & < > " ' are escaped; with `colapsarEspacos` runs of blanks
// become one; trimmed.
QString FiltrarTextoXml(bool colapsarEspacos, const QString& texto, bool retirarAcentos = true);
// The same without the escaping (for writers whose XML library escapes):
// characters that XML 1.0 does not allow are always blanked.
QString LimparTextoXml(bool colapsarEspacos, const QString& texto, bool retirarAcentos);
// The five standard escapes and the hexadecimal character references undone,
// trimmed; a reference with non-hexadecimal digits raises ErroConversao.
QString DesfazerEscapeXml(const QString& texto);
qint64 HexParaInteiro(const QString& texto);
// Each pair of hexadecimal digits as the character of that code.
QString HexParaTexto(const QString& texto);
// Decoding of the named references (and then, with `utf8`, from UTF-8 to
// Latin-1), or escaping of & < > " '.
QString ConverterEntidadesXml(const QString& texto, bool decodificar, bool utf8 = false);
// Accents folded (LetraSemAcento), then every character other than backspace,
// line feed, carriage return and codes 32-126 blanked.
QString RemoverAcentos(const QString& texto);
QChar LetraSemAcento(QChar letra);

// --- markers, tags and searches -------------------------------------------

// What stands between the first `inicio` and the first `fim` after it.
QString TextoEntreMarcas(const QString& texto, const QString& inicio, const QString& fim);
// The content (or with `manterTags` the whole element) of the first element
// of that name, also when written with the prefix "ns2:"; empty when absent.
QString ConteudoDaTag(const QString& texto, const QString& nome, bool manterTags = false);
// The first position of `trecho` at or after `inicio`; 0 when none.
int PosicaoAPartir(const QString& trecho, const QString& texto, int inicio = 1);
// True when the text begins with one of the items of a list written
// "|a|b|".
bool ComecaComItemDaLista(const QString& texto, const QString& lista);
// True when the text equals one of lista[0 .. maiorIndice].
bool TextoNaLista(const QString& texto, const QStringList& lista, int maiorIndice);

// --- digits and characters --------------------------------------------------

QString SomenteNumeros(const QString& texto);
inline QString ApenasNumeros(const QString& texto) { return SomenteNumeros(texto); }
QString ApenasLetrasNumeros(const QString& texto);
// Every character a digit (true for an empty text).
bool TodosDigitos(const QString& texto);
// Not empty and every character a digit.
bool TextoNumerico(const QString& texto);
bool CaractereLetra(QChar c);
bool CaractereDigito(QChar c);
bool CaractereLetraDigito(QChar c);

// --- zero filling -------------------------------------------------------------

// Left-padded with zeros and cut to its last `largura` characters.
QString NumeroComZeros(qint64 numero, int largura);
// With the flag, a number of one or two digits gets zeros to three.
QString AjustarNumeroEndereco(bool ajustar, const QString& texto);
// Shorter texts left-filled to `largura`, longer ones cut to their first
// `largura` characters.
QString CompletaComCaractere(const QString& texto, int largura, QChar caractere);
QString ZerosAEsquerda(const QString& texto, int largura);
QString InteiroComZeros(qint64 numero, int largura);

// --- files and texts ------------------------------------------------------------

// The trimmed folder with one "/" at the end; an empty text stays empty.
QString IncluiBarraFinal(const QString& pasta);
// True when a directory entry matches the mask (a file name or a name with
// * and ?), its name not holding "..". The entry "." counts.
bool ExisteArquivo(const QString& mascara);
// Deletes every entry matching the mask; with `gerarErro` a failed deletion
// raises std::runtime_error "Erro ao apagar: " + path.
void ApagaArquivos(const QString& mascara, bool gerarErro = true);
// The one place where a code-page conversion of output texts would go.
inline QString ConverteTexto(const QString& texto) { return texto; }

// Class-level helpers of the NF-e component (the signing, schema and
// service-address helpers join this namespace where they are built).
namespace NotaUtil {

// Escaped, accent-free text with runs of blanks reduced to one, trimmed.
QString TratarTextoXml(const QString& texto);
int PosicaoAPartir(const QString& trecho, const QString& texto, int inicio = 1);
int UltimaPosicao(const QString& trecho, const QString& texto);
inline QString LimpaNumero(const QString& texto) { return SomenteNumeros(texto); }

// The first `largura` characters, left-filled with `caractere` to `largura`.
QString CompletarEsquerda(const QString& texto, int largura, QChar caractere);
QString CompletarZeros(const QString& texto, int largura);
QString CompletarZerosInt(qint64 numero, int largura);

// Display masks.
QString FormatarCPF(const QString& texto);
QString FormatarCNPJ(const QString& texto);
QString FormatarCEP(const QString& texto);
QString FormatarFone(const QString& texto);
QString FormatarNumeroDocumentoFiscal(const QString& texto);
// A dd/mm/yyyy date text read and written back; empty for the zero date or
// a text that is not a date.
QString FormatarData(const QString& texto);
// "#,##0.00" masks: "," groups thousands with ".", the zeros after "." give
// the decimals, written with ",".
QString FormatarFloat(double valor, const QString& mascara = QStringLiteral("#,##0.00"));

bool EstaVazio(const QString& texto);
inline bool NaoEstaVazio(const QString& texto) { return !EstaVazio(texto); }
inline bool EstaZerado(double valor) { return valor == 0; }
inline bool NaoEstaZerado(double valor) { return valor != 0; }
template <class T>
T SeSenao(bool condicao, const T& primeiro, const T& segundo) {
  return condicao ? primeiro : segundo;
}

// The trimmed text read as a number, "." and "," both taken as the decimal
// separator; ErroConversao when it does not read.
double TextoParaFloat(const QString& texto);
double TextoParaFloatDef(const QString& texto, double padrao);
// Numbers are read and written without the workstation's separators here, so
// there is nothing to restore.
inline void RestaurarSeparadorDecimal() {}

// The running program's folder, with "/" at the end.
QString PastaAplicacao();

}  // namespace NotaUtil

template <class T>
T Condicional(bool condicao, const T& primeiro, const T& segundo) {
  return condicao ? primeiro : segundo;
}
