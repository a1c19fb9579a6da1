// The first-generation MP-20 FI routines: the commands of the Mp20fi32
// library, the coupon road the layer sends there, readings, cash and
// non-fiscal documents, and the driver interface over them.
#include "fiscal_printer/bematech/mp20/mp20_imp.h"

#include <QDir>
#include <QFile>
#include <QWidget>
#include <cmath>

#include "fiscal_printer/apoio_cupom.h"
#include "fiscal_printer/cupom_fiscal.h"
#include "fiscal_printer/emulador/mp20fi32.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/identidade_ecf.h"
#include "fiscal_printer/pagamentos_cupom.h"
#include "platform/aplicacao.h"
#include "shared/dados/configuracao.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"
#include "fiscal_printer/apoio_dia_fiscal.h"

namespace {

constexpr int kMp20Feito = 0, kMp20SemResposta = 1;

QString apelidoMp20() { return FormProceda ? FormProceda->ApelidoUsuario.Text : QString(); }
int decimaisMp20() { return RotinasNumero::DecimaisConfigurados(); }
QString pastaMp20() { return FormProceda ? FormProceda->PastaPrograma() : Mp20fi32Pasta(); }
void avisoMp20(const QString& texto, int cor = 0) {
  MostrarMensagem(apelidoMp20() + texto, QStringLiteral("Atenção"), QStringLiteral("OK"), 0, cor);
}
bool portaMp20(const QString& operacao) { return !GrImpFiscal || GrImpFiscal->InicializaPorta(operacao); }
void cursorMp20() { ApoioDiaFiscal::cursorPadrao(); }
// Padded with blanks up to `n` (nothing when already longer).
QString ate(const QString& s, int n) { return s.leftJustified(n, QLatin1Char(' ')); }

}  // namespace

TMp20Imp::TMp20Imp() : TYancoImp(QStringLiteral("Bematech - MP20-FI")) {
  Mp20fi32DefinirPasta(pastaMp20());
}

// ---------------------------------------------------------------------------
// Commands and fields

QString TMp20Imp::Comando(const QString& numero, const QStringList& parametros) {
  QString c = QChar(27) + QLatin1Char('|') + numero + QLatin1Char('|');
  for (const QString& p : parametros) c += p + QLatin1Char('|');
  return c + QChar(27);
}

QString TMp20Imp::Fixo(double valor, int inteiros, int decimais) {
  return RotinasNumero::NumeroFixo(RotinasNumero::TextoAgrupado(valor, decimais, 8), inteiros, decimais);
}

QString TMp20Imp::Quantidade(double qtde) {
  const double inteira = std::trunc(qtde);
  if (inteira != 0 && qtde == inteira) return QStringLiteral("%1").arg(qint64(inteira), 4, 10, QLatin1Char('0'));
  return RotinasNumero::NumeroFixo(RotinasNumero::TextoAgrupado(qtde, 3, 8), 4, 3);
}

int TMp20Imp::enviar(const QString& comando) {
  const QByteArray c = comando.toLatin1();
  m_codigo = FormataTX(c.constData());
  RetornoBematech = m_codigo;
  return m_codigo;
}

QString TMp20Imp::resposta() const {
  QFile f(QDir(Mp20fi32Pasta()).filePath(QStringLiteral("mp20fi.ret")));
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromLatin1(f.readLine()).trimmed();
}

bool TMp20Imp::Mp20AbrePorta(const QString& porta) {
  const QByteArray p = porta.toLatin1();
  return IniPortaStr(p.constData()) != 0;
}

int TMp20Imp::Mp20FechaPorta() {
  try {
    return ::FechaPorta();
  } catch (...) {
    return 0;
  }
}

bool TMp20Imp::Mp20EnviaComando(const QString& comando) {
  const int r = enviar(comando);
  if (r == kMp20SemResposta) {
    avisoMp20(QStringLiteral(", Erro de Comunicação !!!"));
    return false;
  }
  // A command the printer refused is not told done.
  if (r != kMp20Feito) {
    avisoMp20(QStringLiteral(", a Impressora Fiscal recusou o comando, Código de Retorno (") + QString::number(r) +
              QStringLiteral(") !!!"));
    return false;
  }
  Mp20LeVariaveis();
  return true;
}

void TMp20Imp::Mp20LeVariaveis() {
  int a = 0, b = 0, c = 0, d = 0;
  Status_Mp20FI(a, b, c, d);
  QByteArray buffer(3001, ' ');
  Le_Variaveis(buffer.data());
}

// ---------------------------------------------------------------------------
// The coupon

bool TMp20Imp::Mp20AbrirCupom() {
  if (!portaMp20(QStringLiteral("Abrir Cupom"))) {
    MostrarMensagem(apelidoMp20() + QStringLiteral(", não foi possível estabelecer comunicação com a impressora Fiscal ") +
                        QStringLiteral("verifique se ela está ligada, se os cabos estão corretamente Conectados. "),
                    QStringLiteral("Erro de Comunicação com Impressora"), QStringLiteral("OK"));
    cursorMp20();
    return false;
  }
  if (enviar(Comando(QStringLiteral("00"))) != kMp20Feito) {
    MostrarMensagem(QStringLiteral("Erro de Comunicação Física com a Impressora !!!"), QStringLiteral("Atenção"),
                    QStringLiteral("OK"));
    return false;
  }
  if (Mp20FechaPorta() == 0) avisoMp20(QStringLiteral(", Erro ao tentar liberar porta !!!"));
  Mp20LeCupom();
  return true;
}

void TMp20Imp::Mp20LeCupom() {
  if (!Mp20AbrePorta(IdentidadeEcf().PortaEcf)) return;
  if (enviar(Comando(QStringLiteral("30"))) == kMp20SemResposta) avisoMp20(QStringLiteral(", Erro de Comunicação !!!"));
  Mp20FechaPorta();
  const QString numero = resposta();
  if (numero.isEmpty()) return;
  NumeroCupomFiscal = numero;
  if (FormProceda) FormProceda->CupomFiscal.Text = numero;
}

bool TMp20Imp::Mp20ImprimaItem(const QString& codigo, const QString& codigoFornecedor, const QString& descricao,
                               const QString& aliquota, const QString& sitTrib, double qtde, double precoVenda,
                               double desconto, double acrescimo) {
  portaMp20(QStringLiteral("Lancar Item Bematech"));
  QString taxa = aliquota.trimmed();
  if (taxa.isEmpty()) taxa = CodigoFiscalDaSituacao(sitTrib).value_or(QString()).trimmed();
  if (taxa.isEmpty()) taxa = QStringLiteral("II");
  const QString texto = ate(RotinasTexto::TirarAcento(descricao).left(29), 29);
  const bool fabricante = usecodigofabricante && !codigoFornecedor.isEmpty();
  const QString item =
      fabricante ? RotinasNumero::NumeroFixo(codigoFornecedor.left(13), 13, 0) : RotinasNumero::NumeroFixo(codigo, 13, 0);
  const QString preco = RotinasNumero::NumeroFixo(
      RotinasNumero::TextoAgrupado(precoVenda + acrescimo, fabricante ? decimaisMp20() : 2, 8), 6, 2);
  const QString valorDesconto =
      desconto != 0
          ? RotinasNumero::NumeroFixo(RotinasNumero::TextoAgrupado(desconto * qtde, decimaisMp20(), 10), 6, 2)
          : QStringLiteral("00000000");
  return Mp20EnviaComando(Comando(QStringLiteral("09"), {item, texto, taxa, Quantidade(qtde), preco, valorDesconto}));
}

void TMp20Imp::Mp20CancelaItem(const QString& item) {
  if (!portaMp20(QStringLiteral("Cancela Item"))) {
    avisoMp20(QStringLiteral(", Erro ao Inicializar Porta da Impressora !!!"));
    cursorMp20();
    return;
  }
  enviar(Comando(QStringLiteral("31"), {QStringLiteral("0") + item}));
}

bool TMp20Imp::Mp20CancelaCupomAberto() {
  if (!portaMp20(QStringLiteral("Cancela Cupom"))) {
    MostrarMensagem(QStringLiteral("Erro ao Inicializar Porta da Impressora."), QStringLiteral("Atenção"),
                    QStringLiteral("OK"));
    return false;
  }
  // Cancelled only when the printer carried it out.
  return enviar(Comando(QStringLiteral("14"))) == kMp20Feito;
}

bool TMp20Imp::Mp20CancelaCupom() { return enviar(Comando(QStringLiteral("14"))) == kMp20Feito; }

QString TMp20Imp::Mp20Rodape(const QString& cliente, const QString& vendedor, const QString& texto) {
  const TClienteCupom c = LerClienteCupom(cliente);
  const QString endereco = ate((QStringLiteral("End:") + c.Endereco.trimmed()).left(48), 48);
  const QString bairro = ate((QStringLiteral("Bai:") + c.Bairro.trimmed()).left(48), 48);
  const QString cidade = c.Cidade.trimmed(), cpf = c.Cpf.trimmed(), cnpj = c.Cgc.trimmed();
  const bool comCnpj = !cnpj.left(1).trimmed().isEmpty();
  const QString nota = ObservacaoCupomFiscal.trimmed().isEmpty() ? Fiscal01 : ObservacaoCupomFiscal;
  const QString versao = QStringLiteral("Frente de Caixa - Versao ") + (FormProceda ? FormProceda->VersaoPaf.Text : QString()) +
                         QString(19, QLatin1Char(' '));
  const QString produto = LinhaProdutoCupom();
  const QString finais = ate(nota, 48) + ate(Fiscal02, 48) + produto + versao + ate(Fiscal03, 48) +
                         ate(ObservacaoCupomFiscal, 48);
  const QString orcamento = NumeroOrcamentoCapturado.rightJustified(11);
  const QString campoCliente = ate(cliente.left(40), 40);
  const QString campoVendedor39 = ate(vendedor.left(39), 39);
  const QString cpfDireita = cpf.rightJustified(14) + QString(qMax(0, 32 - int(cpf.size())), QLatin1Char(' '));
  if (ApoioDiaFiscal::sistema() == QLatin1String("LUMENEGRO")) {
    const QString cidadeUf = QStringLiteral("CID.:") + ate(cidade.left(40).trimmed(), 40) + QLatin1Char('-') + c.Uf;
    if (comCnpj)
      return QStringLiteral("Vendedor:") + campoVendedor39 + QStringLiteral("Cliente:") + campoCliente +
             QStringLiteral("CNPJ:") + ate(cnpj, 43) + endereco + bairro + cidadeUf + produto + versao + ate(nota, 48) +
             ate(Fiscal02, 48) + ate(Fiscal03, 48) + ate(ObservacaoCupomFiscal, 48);
    return QStringLiteral("Vendedor:") + campoVendedor39 + QStringLiteral("Cliente:") + campoCliente +
           QStringLiteral("CPF:") + cpfDireita + QLatin1Char(' ') + texto.rightJustified(11) + endereco + bairro +
           cidadeUf + ate(nota, 48) + ate(Fiscal02, 48) + produto + versao + ate(Fiscal03, 48) +
           ate(ObservacaoCupomFiscal, 48);
  }
  if (ImprimeNumVenCupom) {
    const QString documento = comCnpj ? QStringLiteral("CNPJ:") + ate(cnpj, 31) + QLatin1Char(' ') + orcamento
                                      : ate(QStringLiteral("CPF: ") + cpf + QLatin1Char(' ') + NumeroOrcamentoCapturado, 48);
    return (FormProceda ? FormProceda->LastBuy.Text : QString()) + QStringLiteral("  Vendedor:") +
           ate(vendedor.left(24).trimmed(), 23) + QStringLiteral("Cliente:") + campoCliente + documento + endereco +
           bairro + finais;
  }
  const QString documento = comCnpj ? QStringLiteral("CNPJ:") + ate(cnpj, 31) + QLatin1Char(' ') + orcamento
                                    : QStringLiteral("CPF: ") + cpfDireita + QLatin1Char(' ') + orcamento;
  return QStringLiteral("Vendedor:") + campoVendedor39 + QStringLiteral("Cliente:") + campoCliente + documento +
         endereco + bairro + finais;
}

void TMp20Imp::Mp20FecharCupom(const QString& cliente, const QString& vendedor, const QStringList& formasDadas,
                               const QString& texto, double desconto, QWidget* controleFoco,
                               const QString& sqlPagamentos) {
  QStringList formas = formasDadas.mid(0, 4);
  while (formas.size() < 4) formas << QString();
  const auto parar = [controleFoco] {
    MostrarMensagem(apelidoMp20() + QStringLiteral(", Não foi possível estabelecer comunicação com a ") +
                        QStringLiteral("impressora, a Venda não será efetuada, Verifique o que está acontecendo !!!"),
                    QStringLiteral("Erro na Impressora"), QStringLiteral("OK"));
    if (controleFoco) controleFoco->setFocus();
    throw EAbort();
  };
  const int casas = decimaisMp20();
  const auto pagar = [&](const QString& forma, double valor) {
    if (!Mp20EnviaComando(Comando(QStringLiteral("33"), {ate(forma.left(22), 22), Fixo(valor, 12, casas)}))) parar();
  };
  // 1.
  const bool comFormas = !(formas[0] + formas[1] + formas[2] + formas[3]).isEmpty();
  if (comFormas) CarregarPagamentosCupom();
  // 2.
  portaMp20(QStringLiteral("Fechar Cupom Bematech"));
  // 3. The drawer opens before the closing.
  if (ExisteGaveta && enviar(Comando(QStringLiteral("22"), {QStringLiteral("200")})) == kMp20SemResposta)
    avisoMp20(QStringLiteral(", Erro de Comunicação Física com a Impressora !!!"));
  // 4.
  if (!Mp20EnviaComando(Comando(QStringLiteral("32"), {QStringLiteral("d"), Fixo(desconto, 12, casas)}))) parar();
  // 5.
  const auto quanto = [](int k) { return PagamentosCupom[size_t(k - 1)]; };
  if (comFormas) {
    if (quanto(1) + quanto(2) + quanto(3) + quanto(4) > 0) {
      if (ValorTroca > 0) pagar(QStringLiteral("TROCA DE PRODUTOS"), ValorTroca);
      if (quanto(1) > TotalVenda && quanto(2) > 0 && TotalVenda > 0) {
        // Cash with change and a second form: the second first.
        pagar(formas[1], quanto(2));
        pagar(formas[0], quanto(1));
      } else {
        for (int k = 1; k <= 4; ++k)
          if (quanto(k) > 0) pagar(formas[k - 1], quanto(k));
      }
    } else {
      pagar(QStringLiteral("TROCA DE PRODUTOS"), TotalVenda);
    }
  } else if (const auto linhas = LinhasPagamentoCupom(sqlPagamentos)) {
    for (const TLinhaPagamentoCupom& l : *linhas)
      if (l.Previsto > 0) pagar(l.Forma, l.Previsto);
  }
  // 6. and 7.
  Mp20EnviaComando(Comando(QStringLiteral("34"), {Mp20Rodape(cliente, vendedor, texto) + QStringLiteral("\r\n")}));
  if (GrImpFiscal) GrImpFiscal->GravaGrandeTotal();
}

// ---------------------------------------------------------------------------
// Readings, cash, drawer, non-fiscal documents, identity

bool TMp20Imp::Mp20LeituraX() {
  if (enviar(Comando(QStringLiteral("06"))) != kMp20Feito) return false;
  Mp20FechaPorta();
  return true;
}

bool TMp20Imp::Mp20ReducaoZ() {
  const int r = enviar(Comando(QStringLiteral("05")));
  if (r == kMp20SemResposta) Mp20FechaPorta();
  // A reduction the printer refused is not told done; the port stays open
  // after one it carried out.
  return r == kMp20Feito;
}

bool TMp20Imp::Mp20MemoriaFiscalReducao(int inicio, int fim, bool resumida) {
  return enviar(Comando(QStringLiteral("08"), {QStringLiteral("00") + QStringLiteral("%1").arg(inicio, 4, 10, QLatin1Char('0')),
                                               QStringLiteral("00") + QStringLiteral("%1").arg(fim, 4, 10, QLatin1Char('0')),
                                               resumida ? QStringLiteral("R") : QStringLiteral("I")})) == kMp20Feito;
}

bool TMp20Imp::Mp20MemoriaFiscalData(const QString& inicio, const QString& fim, bool resumida) {
  const auto ddmmyy = [](const QString& d) { return d.mid(0, 2) + d.mid(3, 2) + d.mid(8, 2); };
  return enviar(Comando(QStringLiteral("08"),
                        {ddmmyy(inicio), ddmmyy(fim), resumida ? QStringLiteral("R") : QStringLiteral("I")})) ==
         kMp20Feito;
}

void TMp20Imp::Mp20Sangria(const QString& valor, const QString& forma) {
  if (!portaMp20(QStringLiteral("Retirada"))) {
    avisoMp20(QStringLiteral(", Erro ao Inicializar Porta da Impressora !!!"));
    cursorMp20();
    return;
  }
  if (enviar(Comando(QStringLiteral("25"), {QStringLiteral("SA"),
                                            Fixo(RotinasNumero::TextoParaValor(valor), 6, decimaisMp20()),
                                            forma.left(14)})) == kMp20SemResposta) {
    avisoMp20(QStringLiteral(", Erro de Comunicação Física com a Impressora !!!"));
    cursorMp20();
    throw EAbort();
  }
}

bool TMp20Imp::Mp20Suprimento(const QString& valor, const QString& forma) {
  return Mp20EnviaComando(Comando(QStringLiteral("25"), {QStringLiteral("SU"),
                                                         Fixo(RotinasNumero::TextoParaValor(valor), 6, decimaisMp20()),
                                                         forma.left(14)}));
}

bool TMp20Imp::Mp20AbrirGaveta() { return enviar(Comando(QStringLiteral("22"), {QStringLiteral("200")})) == kMp20Feito; }
bool TMp20Imp::Mp20AutenticaDocumento() { return enviar(Comando(QStringLiteral("16"))) == kMp20Feito; }

bool TMp20Imp::Mp20AbreComprovanteNaoFiscalVinculado(const QString& forma) {
  const QString c = QChar(27) + QStringLiteral("|66|") + forma.left(16) + QChar(27);
  const int r = enviar(c);
  if (r == kMp20Feito) return true;
  MostrarMensagem(apelidoMp20() + QStringLiteral(", Não Consegui Abrir o Cupom Fiscal Vinculado. Informe a Varnel, "
                                                 "Código de Retorno (") +
                      QString::number(r) + QStringLiteral(") !!!"),
                  QStringLiteral("Atenção"), QStringLiteral("OK"), 0, 65535);
  return false;
}

bool TMp20Imp::Mp20UsaComprovanteNaoFiscalVinculado(const QString& texto) {
  return Mp20EnviaComando(QChar(27) + QStringLiteral("|67|") + texto + QLatin1Char('\n') + QChar(27));
}

bool TMp20Imp::Mp20FechaComprovanteNaoFiscal() {
  // Whether it was closed the caller learns from the printer; the
  // document is no longer taken as open when the printer did not answer.
  if (enviar(Comando(QStringLiteral("21"))) == kMp20SemResposta) ComprovanteVinculadoAberto = false;
  return m_codigo == kMp20Feito;
}

bool TMp20Imp::Mp20RelatorioGerencial(const QString& texto) {
  if (enviar(Comando(QStringLiteral("20"), {texto + QLatin1Char('\n')})) == kMp20SemResposta) {
    MostrarMensagem(apelidoMp20() + QStringLiteral(", Erro de Comunicação Física com a Impressora !!!"),
                    QStringLiteral("Atenção"), QStringLiteral("OK"));
    cursorMp20();
    throw EAbort();
  }
  const bool impresso = m_codigo == kMp20Feito;
  for (int i = 0; i < 3; ++i) enviar(Comando(QStringLiteral("21")));
  if (Mp20FechaPorta() == 0)
    MostrarMensagem(QStringLiteral("Erro ao tentar liberar porta."), QStringLiteral("Atenção"), QStringLiteral("OK"));
  return impresso;
}

QString TMp20Imp::Mp20NumeroSerie() {
  portaMp20(QStringLiteral("Identificacao Fiscal"));
  QFile::remove(QDir(Mp20fi32Pasta()).filePath(QStringLiteral("mp20fi.ret")));
  enviar(Comando(QStringLiteral("35"), {QStringLiteral("00")}));
  const QString serie = m_codigo == kMp20Feito ? resposta() : QString();
  Mp20FechaPorta();
  return serie;
}

bool TMp20Imp::Mp20DataHora(QString& data, QString& hora) {
  // An old reply is never read as the printer's clock.
  QFile::remove(QDir(Mp20fi32Pasta()).filePath(QStringLiteral("mp20fi.ret")));
  Mp20EnviaComando(Comando(QStringLiteral("35"), {QStringLiteral("23")}));
  const QString r = resposta();
  if (r.size() < 10) {
    MostrarMensagem(apelidoMp20() + QStringLiteral(", não foi possível comunicar com a Impressora, impossível continuar !!! !!!"),
                    QStringLiteral("Operação Incorreta"), QStringLiteral("OK"));
    return false;
  }
  data = r.mid(0, 2) + QLatin1Char('/') + r.mid(2, 2) + QStringLiteral("/20") + r.mid(4, 2);
  hora = r.mid(6, 2) + QLatin1Char(':') + r.mid(8, 2);
  return true;
}

// ---------------------------------------------------------------------------
// The driver interface

TRespostaEcf TMp20Imp::respostaMp20(int codigo) {
  m_codigo = codigo;
  TRespostaEcf r;
  r.Codigo = codigo;
  r.Resultado = codigo == kMp20Feito         ? TResultadoEcf::Ok
                : codigo == kMp20SemResposta ? TResultadoEcf::SemResposta
                                             : TResultadoEcf::Recusado;
  return r;
}

TRespostaEcf TMp20Imp::AbrePorta(const QString& porta) {
  TYancoImp::AbrePorta(porta);
  return respostaMp20(Mp20AbrePorta(porta) ? kMp20Feito : kMp20SemResposta);
}

QString TMp20Imp::PegaNumeroSerie() {
  QFile::remove(QDir(Mp20fi32Pasta()).filePath(QStringLiteral("mp20fi.ret")));
  return respostaMp20(enviar(Comando(QStringLiteral("35"), {QStringLiteral("00")}))).Ok() ? resposta() : QString();
}

QDateTime TMp20Imp::DataHora() {
  QFile::remove(QDir(Mp20fi32Pasta()).filePath(QStringLiteral("mp20fi.ret")));
  if (!respostaMp20(enviar(Comando(QStringLiteral("35"), {QStringLiteral("23")}))).Ok()) return {};
  // The printer answers to the minute.
  const QDateTime dh = QDateTime::fromString(resposta(), QStringLiteral("ddMMyyhhmm"));
  return dh.isValid() ? dh.addYears(100) : dh;
}

TStatusEcf TMp20Imp::Status() {
  int ack = 0, st1 = 0, st2 = 0, st3 = 0;
  const int r = Status_Mp20FI(ack, st1, st2, st3);
  return StatusDosBytes(r, ack, st1, st2);
}

TRespostaEcf TMp20Imp::AbrirCupom(const QString&) { return respostaMp20(enviar(Comando(QStringLiteral("00")))); }

TRespostaEcf TMp20Imp::VenderItem(const QString& codigo, const QString& descricao, const QString& aliquota,
                                  qint64 quantidade, qint64 unitario, qint64 desconto) {
  const double q = double(quantidade) / 1000.0, p = double(unitario) / 100.0;
  return respostaMp20(enviar(Comando(QStringLiteral("09"),
                                     {RotinasNumero::NumeroFixo(codigo, 13, 0), ate(descricao.left(29), 29), aliquota,
                                      Quantidade(q), Fixo(p, 6, 2), Fixo(double(desconto) / 100.0, 6, 2)})));
}

TRespostaEcf TMp20Imp::FecharCupom(const QString& forma, qint64 valorPago, const QString& rodape) {
  const TRespostaEcf r = respostaMp20(
      enviar(Comando(QStringLiteral("33"), {ate(forma.left(22), 22), Fixo(double(valorPago) / 100.0, 12, 2)})));
  if (!r.Ok()) return r;
  return respostaMp20(enviar(Comando(QStringLiteral("34"), {rodape + QStringLiteral("\r\n")})));
}

TRespostaEcf TMp20Imp::CancelarCupom() { return respostaMp20(enviar(Comando(QStringLiteral("14")))); }
TRespostaEcf TMp20Imp::LeituraX() { return respostaMp20(enviar(Comando(QStringLiteral("06")))); }
TRespostaEcf TMp20Imp::ReducaoZ() { return respostaMp20(enviar(Comando(QStringLiteral("05")))); }

TRespostaEcf TMp20Imp::MemoriaFiscalData(const QString& inicio, const QString& fim, const QString& tipo,
                                         bool emArquivo) {
  if (emArquivo) return {TResultadoEcf::NaoSuportado, m_codigo};
  if (!QDate::fromString(inicio, QStringLiteral("dd/MM/yyyy")).isValid() ||
      !QDate::fromString(fim, QStringLiteral("dd/MM/yyyy")).isValid())
    return {TResultadoEcf::ParametroInvalido, m_codigo};
  Mp20MemoriaFiscalData(inicio, fim, tipo == QLatin1String("s"));
  return respostaMp20(m_codigo);
}

TRespostaEcf TMp20Imp::MemoriaFiscalReducao(const QString& inicio, const QString& fim, const QString& tipo,
                                            bool emArquivo) {
  if (emArquivo) return {TResultadoEcf::NaoSuportado, m_codigo};
  const int de = inicio.toInt(), ate = fim.toInt();
  if (de <= 0 || de > ate) return {TResultadoEcf::ParametroInvalido, m_codigo};
  Mp20MemoriaFiscalReducao(de, ate, tipo == QLatin1String("s"));
  return respostaMp20(m_codigo);
}

TRespostaEcf TMp20Imp::RetiradaCaixa(qint64 valor) {
  if (valor <= 0) return {TResultadoEcf::ParametroInvalido, m_codigo};
  return respostaMp20(
      enviar(Comando(QStringLiteral("25"), {QStringLiteral("SA"), Fixo(double(valor) / 100.0, 6, 2), QStringLiteral("Dinheiro")})));
}

TRespostaEcf TMp20Imp::ReforcoCaixa(qint64 valor, const QString& forma) {
  if (valor <= 0) return {TResultadoEcf::ParametroInvalido, m_codigo};
  return respostaMp20(
      enviar(Comando(QStringLiteral("25"), {QStringLiteral("SU"), Fixo(double(valor) / 100.0, 6, 2), forma.left(14)})));
}

TRespostaEcf TMp20Imp::AcionarGaveta() {
  return respostaMp20(enviar(Comando(QStringLiteral("22"), {QStringLiteral("200")})));
}
TRespostaEcf TMp20Imp::Autenticar() { return respostaMp20(enviar(Comando(QStringLiteral("16")))); }

TRespostaEcf TMp20Imp::AbrirVinculado(const QString& forma, qint64, const QString&) {
  // The printer takes what the coupon paid in the form.
  return respostaMp20(enviar(QChar(27) + QStringLiteral("|66|") + forma.left(16) + QChar(27)));
}
TRespostaEcf TMp20Imp::ImprimirVinculado(const QString& texto) {
  return respostaMp20(enviar(QChar(27) + QStringLiteral("|67|") + texto + QLatin1Char('\n') + QChar(27)));
}
TRespostaEcf TMp20Imp::FecharVinculado() { return respostaMp20(enviar(Comando(QStringLiteral("21")))); }
TRespostaEcf TMp20Imp::ImprimirGerencial(const QString& texto) {
  return respostaMp20(enviar(Comando(QStringLiteral("20"), {texto + QLatin1Char('\n')})));
}
TRespostaEcf TMp20Imp::FecharGerencial() { return respostaMp20(enviar(Comando(QStringLiteral("21")))); }
