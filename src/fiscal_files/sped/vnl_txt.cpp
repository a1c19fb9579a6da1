/*
 * Formats register fields in two ways that have to give the same text: the Campo operations return
 * a new string for each field, while TLinhaCamposSped appends to one growing line, using the
 * delimiter, trimming and mask of the writer it refers to. Finished lines pass through
 * AdicionarLinha into conteudo_, and GravarConteudo appends that buffer to nomeArquivo_, so the
 * name has to be set before the first append. Validation messages go separately to onError_ and do
 * not stop the caller by themselves. A change in one formatting path needs the same change in the
 * other.
 */
#include "fiscal_files/sped/vnl_txt.h"

#include <QFile>
#include <charconv>

#include "fiscal_files/sped/erro_sped.h"
#include "nfe/regras/nfe_texto.h"
#include "shared/regras/campo_fixo.h"
#include "shared/rotinas_numero.h"

QString SpedNumero(double valor, int decimais) {
  return RotinasNumero::TextoSimples(valor, decimais < 0 ? 0 : decimais);
}

namespace {
// The decimals of a mask: the zeros after its point.
int casasDaMascara(const QString& mascara) {
  // "#0.00" gives 2 and "#0" gives 0; counting stops at the first character that is not a zero, so
  // "0.0#" gives 1.
  const qsizetype ponto = mascara.indexOf(QLatin1Char('.'));
  int casas = 0;
  if (ponto >= 0)
    for (qsizetype i = ponto + 1; i < mascara.size() && mascara[i] == QLatin1Char('0'); ++i) ++casas;
  return casas;
}
// The amount under the mask, appended to `linha` (without a text of its own).
void acrescentarMoeda(QString& linha, TMoeda valor, const QString& mascara) {
  char texto[TMoeda::kTamanhoTexto];
  const int n = valor.Escrever(texto, casasDaMascara(mascara));
  for (int i = 0; i < n; ++i)
    if (texto[i] == '.') texto[i] = ',';
  linha += QLatin1StringView(texto, n);
}
}  // namespace

QString SpedMoedaMascara(TMoeda valor, const QString& mascara) {
  QString texto;
  acrescentarMoeda(texto, valor, mascara);
  return texto;
}

int TVnlTXTClass::AdicionarLinha(QString linha, bool fechar) {
  // A line of its own (not shared) is trimmed and closed in place.
  QString l = std::move(linha).trimmed();
  if (l.isEmpty()) return -1;
  if (fechar) l += delimitador_;
  conteudo_.append(std::move(l));
  // The index is taken before the buffer may be emptied on the next line, so it points into
  // Conteudo only while the buffer has not been written out.
  const int indice = int(conteudo_.size()) - 1;
  if (linhasBuffer_ > 0 && conteudo_.size() >= linhasBuffer_) GravarConteudo();
  return indice;
}

void TVnlTXTClass::GravarConteudo() {
  if (nomeArquivo_.isEmpty()) throw ErroSped(ConverteTexto(QStringLiteral("\"NomeArquivo\" não especificado")));
  QFile arquivo(nomeArquivo_);
  if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Append))
    throw ErroSped(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2")
                       .arg(nomeArquivo_, arquivo.errorString()));
  // The lines' Latin-1 bytes written straight into one block (a character
  // outside Latin-1 as "?", as QString::toLatin1 writes it).
  qsizetype tamanho = 0;
  // One byte per character plus two for CR LF; this sum has to match what the loop below writes,
  // since the block is allocated once and filled through a bare pointer.
  for (const QString& l : conteudo_) tamanho += l.size() + 2;
  QByteArray bloco(tamanho, Qt::Uninitialized);
  char* destino = bloco.data();
  for (const QString& l : conteudo_) {
    for (const QChar c : l) *destino++ = c.unicode() > 0xff ? '?' : char(c.unicode());
    *destino++ = '\r';
    *destino++ = '\n';
  }
  // The flush hands the bytes to the system here, so a full disk is reported as ErroSped and the
  // lines stay in the buffer, which is cleared only after a complete write.
  if (arquivo.write(bloco) != bloco.size() || !arquivo.flush())
    throw ErroSped(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2")
                       .arg(nomeArquivo_, arquivo.errorString()));
  arquivo.close();
  if (linhasBuffer_ > 0) conteudo_.clear();
}

void TVnlTXTClass::ApagarArquivo() {
  conteudo_.clear();
  if (!nomeArquivo_.isEmpty() && QFile::exists(nomeArquivo_)) QFile::remove(nomeArquivo_);
}

QString TVnlTXTClass::CampoTexto(const QString& valor, int tamanho, QChar preencher) const {
  const QString v = trimString_ ? valor.trimmed() : valor;
  // A sized field is filled on the left; a value longer than it is not cut
  // (CampoFixo refuses it with the register it lands in).
  return delimitador_ + (tamanho > 0 ? CampoFixo(v, tamanho, preencher) : v);
}

QString TVnlTXTClass::CampoInteiro(qint64 valor, int tamanho, bool nulo, QChar preencher) const {
  if (nulo && valor == 0) return delimitador_;
  return CampoTexto(QString::number(valor), tamanho, preencher);
}

QString TVnlTXTClass::CampoDecimal(double valor, int decimais, bool nulo) const {
  // The test looks at the value before rounding: with two decimals 0.001 is written as 0,00, and
  // only an exact zero leaves the field empty.
  if (nulo && valor == 0) return delimitador_;
  return delimitador_ + SpedNumero(valor, decimais);
}

QString TVnlTXTClass::CampoMoeda(TMoeda valor, int tamanho, int decimais, bool nulo, QChar preencher,
                                 const QString& mascara) const {
  const QString m = mascara.isEmpty() ? curMascara_ : mascara;
  if (nulo && valor.Zero()) return delimitador_;
  if (!m.isEmpty()) return delimitador_ + SpedMoedaMascara(valor, m);
  // Ten-thousandths to the requested decimals, the rest cut towards zero.
  qint64 inteiro = valor.DezMilesimos;
  int casas = decimais;
  for (; casas < 4; ++casas) inteiro /= 10;
  for (; casas > 4; --casas) inteiro *= 10;
  return CampoInteiro(inteiro, tamanho, nulo, preencher);
}

QString TVnlTXTClass::CampoData(const QDate& valor, const QString& mascara) const {
  if (!valor.isValid()) return delimitador_;
  // The masks are written with "mm" for the month.
  QString m = mascara;
  // Qt reads "MM" as the month and "mm" as minutes, so the mask is converted first: 5 March 2024
  // becomes 05032024.
  m.replace(QLatin1String("mm"), QLatin1String("MM"));
  return delimitador_ + valor.toString(m);
}

TLinhaCamposSped& TLinhaCamposSped::Texto(const QString& valor, int tamanho) {
  const QStringView v = formato_.TrimString() ? QStringView(valor).trimmed() : QStringView(valor);
  if (v.size() > tamanho && tamanho > 0) {
    // Does not fit: as the writer's own field refuses it.
    linha_ += formato_.CampoTexto(valor, tamanho);
    return *this;
  }
  linha_ += formato_.Delimitador();
  // A sized field filled with zeros on the left.
  if (tamanho > 0) linha_.resize(linha_.size() + tamanho - v.size(), QLatin1Char('0'));
  linha_ += v;
  return *this;
}

namespace {
void acrescentarInteiro(QString& linha, qint64 valor) {
  // A qint64 needs at most 20 characters with its sign, so the conversion always fits and its
  // error code need not be read.
  char texto[24];
  const auto fim = std::to_chars(texto, texto + sizeof texto, valor).ptr;
  linha += QLatin1StringView(texto, fim - texto);
}
}  // namespace

TLinhaCamposSped& TLinhaCamposSped::Inteiro(qint64 valor) {
  linha_ += formato_.Delimitador();
  acrescentarInteiro(linha_, valor);
  return *this;
}

TLinhaCamposSped& TLinhaCamposSped::Decimal(double valor, int decimais, bool nulo) {
  linha_ += formato_.Delimitador();
  if (!nulo || valor != 0) RotinasNumero::AcrescentarTextoSimples(linha_, valor, decimais);
  return *this;
}

TLinhaCamposSped& TLinhaCamposSped::Moeda(TMoeda valor, bool nulo) {
  linha_ += formato_.Delimitador();
  if (nulo && valor.Zero()) return *this;
  if (!formato_.CurMascara().isEmpty()) {
    acrescentarMoeda(linha_, valor, formato_.CurMascara());
    return *this;
  }
  // Without a mask, the cents as an integer field, the rest cut towards zero.
  const qint64 centavos = valor.DezMilesimos / 100;
  // The second zero test repeats what CampoMoeda does through CampoInteiro: 0.0050 is not a zero
  // amount but has no whole cent, so with `nulo` the field stays empty.
  if (!nulo || centavos != 0) acrescentarInteiro(linha_, centavos);
  return *this;
}

TLinhaCamposSped& TLinhaCamposSped::Data(const QDate& valor) {
  linha_ += formato_.Delimitador();
  if (!valor.isValid()) return *this;
  const int ano = valor.year();
  // The digit arithmetic below is valid only for four-digit years; others take the slower Qt
  // formatting.
  if (ano < 1000 || ano > 9999) {
    linha_ += valor.toString(QStringLiteral("ddMMyyyy"));
    return *this;
  }
  const int dia = valor.day(), mes = valor.month();
  const char texto[8] = {char('0' + dia / 10), char('0' + dia % 10),         char('0' + mes / 10),
                         char('0' + mes % 10), char('0' + ano / 1000),       char('0' + ano / 100 % 10),
                         char('0' + ano / 10 % 10), char('0' + ano % 10)};
  linha_ += QLatin1StringView(texto, 8);
  return *this;
}

void TVnlTXTClass::Verificar(bool condicao, const QString& mensagem) const {
  if (!condicao) RegistrarErro(mensagem);
}

void TVnlTXTClass::VerificarFmt(bool condicao, const QString& formato, const QStringList& argumentos) const {
  if (condicao) return;
  QString texto;
  qsizetype i = 0;
  int arg = 0;
  while (i < formato.size()) {
    // Inserted arguments are not scanned again, so a "%s" inside one stays as text; a "%s" without
    // an argument left is dropped.
    if (formato.mid(i, 2) == QLatin1String("%s")) {
      if (arg < argumentos.size()) texto += argumentos[arg];
      ++arg;
      i += 2;
    } else {
      texto += formato[i++];
    }
  }
  RegistrarErro(texto);
}

void TVnlTXTClass::RegistrarErro(const QString& mensagem) const {
  // Without a handler the message is discarded and the caller carries on.
  if (onError_) onError_(ConverteTexto(mensagem));
}
