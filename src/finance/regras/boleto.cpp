/*
 * Implements the boleto model in memory, the fitting of texts into fixed-width fields, the writing
 * of the remittance file and the lookup of bank rules. A bank is known by its code: it is brought
 * to three digits, joined to a class name and looked up in a shared table of factories, filled on
 * the first lookup. The class is asked whether it publishes the operation before it is handed out,
 * so a missing class and a missing operation give different messages. `GerarRemessa` lets the
 * first title's bank build the lines, checks them and only then writes to disk.
 */
#include "finance/regras/boleto.h"

#include <QSaveFile>
#include <QHash>
#include <cmath>

#include "finance/regras/boleto_codigo.h"
#include "shared/regras/campo_fixo.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"

TMoedaBoleto::TMoedaBoleto(double valor) : m_decimos(std::llround(valor * 10000.0)) {}

std::int64_t TMoedaBoleto::Centavos() const { return std::llround(RotinasNumero::Arredonda2(Valor()) * 100.0); }

namespace {

// Capitals of the Latin-1 letters (the system's texts are Latin-1).
QChar maiusculaBoleto(QChar c) {
  const char16_t u = c.unicode();
  // Latin-1 capitals sit 0x20 below their small letters, so 0xE7 becomes 0xC7. 0xF7 is the
  // division sign, and 0xFF is left out because its capital lies outside Latin-1.
  if ((u >= 'a' && u <= 'z') || (u >= 0xE0 && u <= 0xFE && u != 0xF7)) return QChar(char16_t(u - 0x20));
  return c;
}

QString maiusculasBoleto(const QString& texto) {
  QString r = texto;
  for (QChar& c : r) c = maiusculaBoleto(c);
  return r;
}

bool sinalPermitidoBoleto(char16_t u) {
  static const QString sinais = QStringLiteral("`~'\"!@#$%^&*()_-+=|/\\{}[]:;,.<>");
  return u == ' ' || (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') ||
         sinais.contains(QChar(u));
}

// An accented capital as its letter; any other character out of the allowed
// set as a blank.
QChar caractereCampoBoleto(QChar c) {
  // Knows only capitals: 0xC3 gives 'A', while the small 0xE3 would fall to the blank, so the text
  // has to pass through `maiusculasBoleto` first.
  const char16_t u = c.unicode();
  if (sinalPermitidoBoleto(u)) return c;
  if (u >= 0xC0 && u <= 0xC4) return QLatin1Char('A');
  if (u == 0xC7) return QLatin1Char('C');
  if (u >= 0xC8 && u <= 0xCB) return QLatin1Char('E');
  if (u >= 0xCC && u <= 0xCF) return QLatin1Char('I');
  if (u == 0xD1) return QLatin1Char('N');
  if (u >= 0xD2 && u <= 0xD6) return QLatin1Char('O');
  if (u >= 0xD9 && u <= 0xDC) return QLatin1Char('U');
  return QLatin1Char(' ');
}

}  // namespace

QString FormatarCampo(const QString& texto, int largura, bool esquerda, QChar preenchimento) {
  const char16_t p = preenchimento.unicode();
  const bool preenchimentoValido = (p >= '0' && p <= '9') || (p >= 'a' && p <= 'z') || (p >= 'A' && p <= 'Z');
  const QChar fill = preenchimentoValido ? preenchimento : QLatin1Char(' ');
  QString t = maiusculasBoleto(texto).trimmed();
  const int n = int(t.size());
  for (QChar& c : t) c = caractereCampoBoleto(c);
  // Either the cut or the fill acts, never both. "7" fitted to the right of 3 positions gets d = 2
  // and becomes "007"; "12345" gets d = 0 and keeps "345", losing its leading digits; an empty
  // text becomes all fill.
  const int d = std::max(largura - n, 0);
  const QString r = esquerda ? t.left(largura) + QString(d, fill) : QString(d, fill) + t.right(largura);
  return maiusculasBoleto(r);
}

// ---------------------------------------------------------------------------
// The model

void TrlEndereco::Assign(const TrlEndereco& o) {
  Rua = o.Rua;
  Numero = o.Numero;
  Complemento = o.Complemento;
  Bairro = o.Bairro;
  Cidade = o.Cidade;
  EMail = o.EMail;
  Estado = o.Estado.left(2);
  CEP = o.CEP.left(8);
}

void TRLBanco::SetCodigo(const QString& codigo) {
  const QString c = CampoN(codigo, 3);
  // "1" becomes "001", while an empty text also becomes "000" and is cleared, so an empty code is
  // the one form of no bank.
  m_codigo = c == QLatin1String("000") ? QString() : c;
}

QString TRLBanco::Digito() const { return m_codigo.isEmpty() ? QString() : Modulo11(m_codigo, 9); }

QString TRLBanco::Nome() {
  auto classe = ClasseBanco(m_codigo, QStringLiteral("GetNomeBanco"), "O banco %s não está disponível",
                            "O nome do banco %s não está disponível");
  // `ImagemBanco` gives 0, or the index of an earlier code, until this runs, so read the name
  // first after a change of code.
  m_imagem = classe->GetImagem();
  return classe->GetNomeBanco();
}

void TRLContaBancaria::Assign(const TRLContaBancaria& o) {
  Banco.Assign(o.Banco);
  CodigoAgencia = o.CodigoAgencia;
  DigitoAgencia = o.DigitoAgencia;
  NumeroConta = o.NumeroConta;
  DigitoConta = o.DigitoConta;
  Convenio = o.Convenio;
  Tipo = o.Tipo;
  NomeCliente = o.NomeCliente;
}

void TrlPessoa::Assign(const TrlPessoa& o) {
  TipoInscricao = o.TipoInscricao;
  NumeroCPFCGC = o.NumeroCPFCGC;
  Nome = o.Nome;
  Endereco.Assign(o.Endereco);
  ContaBancaria.Assign(o.ContaBancaria);
}

void TrlCedente::Assign(const TrlCedente& o) {
  // The qualified call is needed: a plain `Assign(o)` here would find this same method and recurse
  // without end.
  TrlPessoa::Assign(o);
  CodigoCedente = o.CodigoCedente;
  DigitoCodigoCedente = o.DigitoCodigoCedente;
}

TRLBTitulo::TRLBTitulo() = default;
TRLBTitulo::~TRLBTitulo() = default;

void TRLBTitulo::Assign(const TRLBTitulo& o) {
  // Copying is deleted for this class, so fields travel one by one: a field added to the class
  // reaches copies only when listed here, and an unlisted one keeps the target's value.
  PrintDialog = o.PrintDialog;
  OcorrenciaOriginal = o.OcorrenciaOriginal;
  DescricaoOcorrenciaOriginal = o.DescricaoOcorrenciaOriginal;
  TipoOcorrencia = o.TipoOcorrencia;
  MotivoRejeicaoComando = o.MotivoRejeicaoComando;
  DescricaoMotivoRejeicaoComando = o.DescricaoMotivoRejeicaoComando;
  Cedente.Assign(o.Cedente);
  Sacado.Assign(o.Sacado);
  LocalPagamento = o.LocalPagamento;
  SeuNumero = o.SeuNumero;
  NossoNumero = o.NossoNumero;
  NumeroDocumento = o.NumeroDocumento;
  Carteira = o.Carteira;
  AceiteDocumento = o.AceiteDocumento;
  EspecieDocumento = o.EspecieDocumento;
  DataProcessamento = o.DataProcessamento;
  DataDocumento = o.DataDocumento;
  DataVencimento = o.DataVencimento;
  DataOcorrencia = o.DataOcorrencia;
  DataCredito = o.DataCredito;
  DataAbatimento = o.DataAbatimento;
  DataDesconto = o.DataDesconto;
  DataMoraJuros = o.DataMoraJuros;
  DataProtesto = o.DataProtesto;
  DataBaixa = o.DataBaixa;
  Referencia = o.Referencia;
  ValorDocumento = o.ValorDocumento;
  ValorDocumentoVarnel = o.ValorDocumentoVarnel;
  ValorDespesaCobranca = o.ValorDespesaCobranca;
  PercentualMoraJuros = o.PercentualMoraJuros;
  ValorMulta = o.ValorMulta;
  ValorAbatimento = o.ValorAbatimento;
  ValorMoraJuros = o.ValorMoraJuros;
  ValorDesconto = o.ValorDesconto;
  ValorIOF = o.ValorIOF;
  ValorOutrasDespesas = o.ValorOutrasDespesas;
  ValorOutrosCreditos = o.ValorOutrosCreditos;
  Instrucoes = o.Instrucoes;
  EmissaoBoleto = o.EmissaoBoleto;
  ImagemEmpresa = o.ImagemEmpresa;
  VarnelSacador = o.VarnelSacador;
  VarnelDiasProtesto = o.VarnelDiasProtesto;
}

QString TRLBTitulo::CalcularDigitoNossoNumero() const {
  return ClasseBancoDoTitulo(*this, QStringLiteral("CalcularDigitoNossoNumero"), MensagemBanco::BoletosIndisponiveis,
                             "O cálculo do dígito do nosso número para o banco %s não está disponível")
      ->CalcularDigitoNossoNumero(*this);
}

TRLBTitulo* TRLTituloList::AdicionarCopia(const TRLBTitulo& titulo) {
  // The list owns the copy through a pointer, so the returned address stays good as the vector
  // grows, until `Clear` or the end of the list.
  auto novo = std::make_unique<TRLBTitulo>();
  novo->Assign(titulo);
  m_itens.push_back(std::move(novo));
  return m_itens.back().get();
}

bool TRLBRemessa::GerarRemessa() {
  // Has to come before `Items(0)`, whose `at` would raise `std::out_of_range` on an empty list
  // instead of the user's message.
  if (Titulos.Count() == 0)
    throw ErroBoleto(QStringLiteral("Não há títulos para gerar arquivo remessa. A coleção de títulos está vazia"));
  QStringList linhas;
  // A new object starts as `tmRetorno`; it is turned into a normal remittance, a test one is kept,
  // and the change stays on the object.
  if (TipoMovimento != tmRemessa && TipoMovimento != tmRemessaTeste) TipoMovimento = tmRemessa;
  auto classe = ClasseBancoDoTitulo(*Titulos.Items(0), QStringLiteral("GerarRemessa"),
                                    "Processamento de arquivos remessa / retorno para o banco %s não está disponível",
                                    "A geração de arquivo remessa para o banco %s não está disponível");
  bool gravar = false;
  {
    // A number wider than its field keeps the file from being written: its
    // record (the line's type, or segment) and its position are told.
    TLinhasCampoFixo linhasFixas;
    gravar = classe->GerarRemessa(*this, linhas);
    try {
      for (qsizetype i = 0; i < linhas.size(); ++i) {
        const QString& l = linhas[i];
        // In 240-column lines the record type is the 8th character and the segment the 14th: type
        // "3" with "P" there on the third line reads "segmento P (linha 3)". Other lines carry the
        // type first.
        const QString tipo = l.size() == 240 && l.mid(7, 1) == QLatin1String("3")
                                 ? QStringLiteral("segmento ") + l.mid(13, 1)
                                 : QStringLiteral("tipo ") + l.mid(l.size() == 240 ? 7 : 0, 1);
        TLinhasCampoFixo::ConferirPosicao(tipo + QStringLiteral(" (linha %1)").arg(i + 1), l);
      }
      linhasFixas.Concluir();
    } catch (const ErroCampoFixo& e) {
      throw ErroBoleto(e.Mensagem());
    }
  }
  if (gravar) {
    // Written under a temporary name and put in place whole: a failing
    // write leaves no file behind.
    QSaveFile arquivo(NomeArquivo);
    QByteArray dados;
    // Latin-1 takes one byte per character, so columns stay aligned; in UTF-8 an accented letter
    // would take two and shift the rest of its record.
    for (const QString& linha : linhas) dados += linha.toLatin1() + kNl.toLatin1();
    // The order counts: the target name is replaced only by `commit`, so after a failed open or a
    // short write an existing file of that name is left as it was.
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(dados) != dados.size() || !arquivo.commit())
      throw ErroBoleto(QStringLiteral("Não foi possível gravar o arquivo remessa %1: %2")
                           .arg(NomeArquivo, arquivo.errorString()));
  }
  return gravar;
}

// ---------------------------------------------------------------------------
// Bank classes

bool TRLBancoClasse::Publica(const QString& operacao) const {
  // Just the operations that are pure virtual in the class, which a bank cannot lack; one that
  // handles files has to add those names in its override.
  static const QStringList boleto{QStringLiteral("GetNomeBanco"), QStringLiteral("GetImagem"),
                                  QStringLiteral("CalcularDigitoNossoNumero"),
                                  QStringLiteral("GetCampoLivreCodigoBarra"), QStringLiteral("FormatarBoleto")};
  return boleto.contains(operacao);
}

bool TRLBancoClasse::GerarRemessa(TRLBRemessa&, QStringList&) const { return false; }
bool TRLBancoClasse::LerRetorno(TRLBRemessa&, const QStringList&) const { return false; }

namespace {

QHash<QString, FabricaClasseBanco>& classesBanco() {
  static QHash<QString, FabricaClasseBanco> classes;
  return classes;
}

}  // namespace

void RegistrarClasseBanco(const QString& nome, FabricaClasseBanco fabrica) {
  classesBanco().insert(nome, std::move(fabrica));
}

std::unique_ptr<TRLBancoClasse> CriarClasseBanco(const QString& nome) {
  // The comma expression runs the registration once, before the first lookup;
  // `RegistrarBancosBoleto` must not call back into this function, as the static would still be
  // initialising.
  static const bool registrados = (RegistrarBancosBoleto(), true);
  (void)registrados;
  const auto it = classesBanco().constFind(nome);
  return it == classesBanco().constEnd() ? nullptr : (*it)();
}

std::unique_ptr<TRLBancoClasse> ClasseBanco(const QString& codigoBanco, const QString& operacao,
                                            const char* semClasse, const char* semOperacao) {
  const QString codigo = CampoN(codigoBanco, 3);
  auto classe = CriarClasseBanco(QStringLiteral("TRLBanco") + codigo);
  if (!classe) throw ErroBoleto(QString::fromUtf8(semClasse).replace(QLatin1String("%s"), codigo));
  if (!classe->Publica(operacao)) throw ErroBoleto(QString::fromUtf8(semOperacao).replace(QLatin1String("%s"), codigo));
  return classe;
}

std::unique_ptr<TRLBancoClasse> ClasseBancoDoTitulo(const TRLBTitulo& titulo, const QString& operacao,
                                                    const char* semClasse, const char* semOperacao) {
  return ClasseBanco(titulo.Banco().Codigo(), operacao, semClasse, semOperacao);
}
